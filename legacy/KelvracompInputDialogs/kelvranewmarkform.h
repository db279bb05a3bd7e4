#pragma once

#include "legacy/KelvracompInputDialogs/NewMarkRules.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace KelvracompInputDialogs {

// "Enter A New Mark" and "Edit Description and Type": the mark of a new
// member with its description and notes, or the description and notes of
// the current one. Works on the caller's member; saves nothing but the
// list of descriptions.
class TNewMarkDlg : public QDialog {
    Q_OBJECT
public:
    TNewMarkDlg(QWidget* Parent, const NewMarkRules::NewMarkState& State);

    QLabel* MarkLabel = nullptr;
    QLineEdit* MarkEdit = nullptr;
    QPushButton* LoadDefaultModelBtn = nullptr;
    QWidget* MainInputPanel = nullptr;
    QLabel* DescriptionLabel = nullptr;
    QComboBox* DescriptionEdit = nullptr;
    QLabel* NotesLabel = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QPushButton* InsertNoteBtn = nullptr;
    QPushButton* AdddescriptionBtn = nullptr;
    QCheckBox* CopyCombinationSelect = nullptr;
    QCheckBox* ImportFrameSelect = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void OkBtnClick();
    void InsertNoteBtnClick();
    void AdddescriptionBtnClick();
    void LoadDefaultModelBtnClick();
    void btnSpellCheckClick();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormShow();
    void ShowMemberTexts();
    void DescriptionEditChange(const QString& Text);
    void SpellCheckSequence();
    void SetDescriptions(const QStringList& List);

    NewMarkRules::NewMarkState m_state;
    QStringList m_descriptions;
    // the change that follows Delete or Backspace is not completed
    bool m_skipCompletion = false;
};

// The entry routines: the dialog over the host's main window, true when
// closed with OK. A new mark's design method is set only then.
bool ShowNewMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& CompData, const QString& ProgramPath,
                    const QString& JobPath, const QString& MemberFileName, const QString& LastMark, bool MarkOnly,
                    bool DesignInLimitState, TDynamicLoadData* DynamicLoadData1, TDynamicLoadData* DynamicLoadData2,
                    TKelvraSystemData& SystemData);
bool ShowExistingMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& CompData,
                         const QString& ProgramPath, TKelvraSystemData& SystemData);

} // namespace KelvracompInputDialogs
