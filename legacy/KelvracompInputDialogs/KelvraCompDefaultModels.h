#pragma once

#include "legacy/common/LegacyDialogs.h"
#include "model/member/KELVRAcompconstants.h"

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class TDynamicLoadData;
class TKelvracompData;

namespace KelvracompInputDialogs {

// Default member models: members kept as templates in "KelvraCompModel.SYS"
// (a member file) with their design load data in "DLDKelvraCompModel.SYS",
// both in one folder. A model's mark is "DM" and a number; its description
// is the name the user sees; its member type mark tells where it acts.
namespace KelvraCompDefaultModels {

inline const QString ModelFile = QStringLiteral("KelvraCompModel.SYS");
inline const QString LoadDataFile = QStringLiteral("DLDKelvraCompModel.SYS");

// The five places a model acts, in the order of the radio items and tabs,
// with their captions and member type letters.
struct ModelPlace {
    QString item;
    QString tab;
    QString letter;
};
const QList<ModelPlace>& Places();

// "DM1" for a new file; otherwise "DM" and the smallest number from 2 up
// that no live model uses.
QString NewModelMark(const QString& Folder, const LegacyDialogs::DialogHost& Host);

// Saves the member as a model of that description and place (its member
// type mark keeps the letter), asking before a model of the same
// description is overwritten in place. False when nothing was saved.
bool SaveDefaultModel(const QString& Folder, TKelvracompData& Member, TDynamicLoadData& XData,
                      TDynamicLoadData& YData, const QString& Description, int Place,
                      const LegacyDialogs::DialogHost& Host);

// The live models of one letter sorted by description, and the texts
// shown for them: each description up to its first comma.
void ModelList(const QString& Folder, const QString& Letter, QStringList& Marks, QStringList& Shown,
               const LegacyDialogs::DialogHost& Host);

// Asks "Do you wish to delete "<shown>"?" for each entry and erases the
// model and its load data on Yes. The marks erased.
QStringList DeleteModels(const QString& Folder, const QStringList& Marks, const QStringList& Shown,
                         const LegacyDialogs::DialogHost& Host);

} // namespace KelvraCompDefaultModels

// Copies the model's description, note, type, restraints, variables, load
// definitions, printing and wind settings, cross section and material into
// Details (its marks, lengths, spacing, pitch, reactions, results and dates
// stay), and its design load data into the two load data (cleared for a
// model without them). A mark not in the file changes nothing.
void LoadDefaultModel(const QString& Path, const QString& ModelName, TBeamDetails& Details,
                      TDynamicLoadData* DynamicLoadData1, TDynamicLoadData* DynamicLoadData2,
                      const LegacyDialogs::DialogHost& Host = {});

// " Default Model".
class TKelvraCompDefaultModelSaveDlg : public QDialog
{
    Q_OBJECT

public:
    TKelvraCompDefaultModelSaveDlg(const QString& Folder, TKelvracompData& Member, TDynamicLoadData& XData,
                                   TDynamicLoadData& YData, const LegacyDialogs::DialogHost& Host,
                                   QWidget* parent = nullptr);
    QLineEdit* DescriptionEdit = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    void SaveBtnClick();

private:
    QString m_folder;
    TKelvracompData& m_member;
    TDynamicLoadData& m_x;
    TDynamicLoadData& m_y;
    LegacyDialogs::DialogHost m_host;
};

// "Select A Default Model".
class TKelvraCompDefaultModelLoadDlg : public QDialog
{
    Q_OBJECT

public:
    TKelvraCompDefaultModelLoadDlg(const QString& Folder, const LegacyDialogs::DialogHost& Host,
                                   QWidget* parent = nullptr);
    QButtonGroup* RadioGroup1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QString ChosenMark;
    void RadioGroup1Click(int Place);
    void LoadBtnClick();

private:
    QList<QStringList> m_marks;
    QList<QStringList> m_shown;
    int m_place = 0;
    bool m_checking = false;
};

// "Select Models To Delete".
class TKelvraCompDefaultModelDeleteDlg : public QDialog
{
    Q_OBJECT

public:
    TKelvraCompDefaultModelDeleteDlg(const QString& Folder, const LegacyDialogs::DialogHost& Host,
                                     QWidget* parent = nullptr);
    QList<QListWidget*> Lists; // Roof, Wall, Lintel, Floor, Special
    void OkBtnClick();

private:
    QString m_folder;
    LegacyDialogs::DialogHost m_host;
    QList<QStringList> m_marks;
};

bool ShowKelvraCompDefaultModelSaveDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder,
                                       TKelvracompData& Member, TDynamicLoadData& XData, TDynamicLoadData& YData);
bool ShowKelvraCompDefaultModelDeleteDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder);
bool ShowKelvraCompDefaultModelLoadDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder,
                                       QString& ModelName);

} // namespace KelvracompInputDialogs
