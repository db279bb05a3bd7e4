/*
 * Declares a start menu whose answer is a number, and a list editor that works on a section of
 * names, each with a function that runs it. The menu is driven by its public radio buttons, and
 * clicks on the labels and images reach them through an event filter. The editor keeps its working
 * copy in m_entries and shows it in StringGrid, and the two must stay in the same order for edits
 * and deletions to hit the right name.
 */
#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTableWidget;
class TKelvraSystemData;

namespace KelvraCommonInputDialogs {

// "Select Option": the first choice of a member-design program.
class TStartupMenuDlg : public QDialog
{
    Q_OBJECT

public:
    TStartupMenuDlg(const TKelvraSystemData& Settings, const LegacyDialogs::DialogHost& Host,
                    QWidget* parent = nullptr);

    QRadioButton* NewJobBtn = nullptr;
    QRadioButton* LastJobBtn = nullptr;
    QRadioButton* OpenJobBtn = nullptr;
    QRadioButton* ExitProgramBtn = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* OpenLastJobLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QPushButton* OkBtn = nullptr;

    void Label1Click();
    void OpenLastJobLabelClick();
    void Label2Click();
    void Label3Click();
    void OkBtnClick();
    // 1 new job, 2 last job, 3 open a job, 4 exit.
    int result() const;

protected:
    // Must be an override of the QObject hook, because the labels and images are watched with
    // installEventFilter(this).
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    LegacyDialogs::DialogHost m_host;
};

// Gives the number described at result(), with 4 as the starting value if no choice is collected.
int ShowStartupMenuDlg(const LegacyDialogs::DialogHost& Host, const TKelvraSystemData& Settings);

// "Computation Type Editor": one list of the data folder's
// "KelvraFrontDataBase.dta" ("Comp Type", "Project Type" or another).
class TFormKelvraCompComputationTypeDialog : public QDialog
{
    Q_OBJECT

public:
    TFormKelvraCompComputationTypeDialog(const TKelvraSystemData& Settings, const QString& DataFolder,
                                         const QString& Section, const LegacyDialogs::DialogHost& Host,
                                         QWidget* parent = nullptr);

    QTableWidget* StringGrid = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void StringGridSetEditText(int Row, int Column);
    void AddBtnClick();
    void DeleteBtnClick();
    void btnSpellCheckClick();
    void OkBtnClick();

    // Returns the live list, not a copy: it changes with each edit, may hold blank entries, and
    // the reference ends with the dialog.
    const QStringList& entries() const { return m_entries; }

private:
    void refill();
    void spellCheck(bool EndMessage);

    // Index i is grid row i. Sort or resize it only together with a refill().
    QStringList m_entries;
    QString m_dataFolder;
    QString m_section;
    // Kept as a reference and read when OK is pressed, so the settings must outlive the dialog.
    const TKelvraSystemData& m_settings;
    LegacyDialogs::DialogHost m_host;
    // True while refill() writes to the grid, so that cell changes made by code are not taken for
    // typing.
    bool m_filling = false;
};

bool ShowComputationTypeDlg(const LegacyDialogs::DialogHost& Host, const TKelvraSystemData& Settings,
                            const QString& DataFolder, const QString& Section);

} // namespace KelvraCommonInputDialogs
