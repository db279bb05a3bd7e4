/*
 * Runs one form in two modes: entering a new mark, or editing the texts of an existing member. The
 * two entry routines fill a state that the form copies, but the copy points to the caller's
 * member, so changes reach that member directly. On OK the widgets' values are gathered and handed
 * to NewMarkRules::Accept, and its outcome decides whether the form closes or stays open. The
 * sorted description list is shared by the drop-down box and the completion while typing, so it is
 * replaced only through SetDescriptions.
 */
#include "legacy/KelvracompInputDialogs/kelvranewmarkform.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/text/KelvraCompString.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

namespace KelvracompInputDialogs {

namespace {

// Marks typed in capitals when the settings ask for it.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Changes the text in place and accepts everything, so typing "ab1" gives "AB1" and no key is
    // refused. The cursor position is left as it is.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press the
// one with the focus. Switching this off leaves Enter to the OK button, which is made the default.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(at);
    return c;
}

QLabel* label(QWidget* parent, const QString& caption, const QRect& at)
{
    auto* l = new QLabel(caption, parent);
    l->setGeometry(at);
    return l;
}

// Takes the list by value, so the caller's list keeps its order.
QStringList sortedAsTheBoxSorts(QStringList list)
{
    list.sort(Qt::CaseInsensitive);
    return list;
}

} // namespace

// All widgets are created before FormShow runs at the end, since it fills, hides and moves them.
TNewMarkDlg::TNewMarkDlg(QWidget* Parent, const NewMarkRules::NewMarkState& State)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_state(State)
{
    setObjectName(QStringLiteral("NewMarkDlg"));
    setFixedSize(332, 266);

    MarkLabel = label(this, QStringLiteral("Mark"), QRect(8, 12, 48, 16));
    MarkEdit = new QLineEdit(this);
    MarkEdit->setObjectName(QStringLiteral("MarkEdit"));
    MarkEdit->setGeometry(60, 8, 110, 22);
    MarkEdit->setMaxLength(NewMarkRules::MarkEditLength);
    MarkEdit->setToolTip(QStringLiteral("test message"));
    LoadDefaultModelBtn = button(this, "LoadDefaultModelBtn", QStringLiteral("Load A Default Model"),
                                 QRect(180, 6, 144, 25));

    // Holds everything apart from the mark, the default model button and the closing buttons, so
    // the mark-only form can hide it in one call. Positions of its children count from the panel's
    // corner and not from the form's.
    MainInputPanel = new QWidget(this);
    MainInputPanel->setObjectName(QStringLiteral("MainInputPanel"));
    MainInputPanel->setGeometry(0, 36, 332, 192);
    DescriptionLabel = label(MainInputPanel, QStringLiteral("Description"), QRect(8, 8, 70, 16));
    DescriptionEdit = new QComboBox(MainInputPanel);
    DescriptionEdit->setObjectName(QStringLiteral("DescriptionEdit"));
    DescriptionEdit->setGeometry(80, 4, 244, 22);
    DescriptionEdit->setEditable(true);
    // Enter in the field must not add the text to the box by itself. New entries go through
    // AdddescriptionBtnClick, which also updates the list used for completion.
    DescriptionEdit->setInsertPolicy(QComboBox::NoInsert);
    DescriptionEdit->setCompleter(nullptr); // the completion is the list search below
    AdddescriptionBtn = button(MainInputPanel, "AdddescriptionBtn", QStringLiteral("Add Description To List"),
                               QRect(80, 29, 160, 23));
    NotesLabel = label(MainInputPanel, QStringLiteral("Notes"), QRect(8, 60, 70, 16));
    NotesEdit = new QPlainTextEdit(MainInputPanel);
    NotesEdit->setObjectName(QStringLiteral("NotesEdit"));
    NotesEdit->setGeometry(80, 56, 244, 66);
    NotesEdit->setToolTip(
        QStringLiteral("Enter any notes that you wish to have displayed on the schedule and computations"));
    btnSpellCheck = button(MainInputPanel, "btnSpellCheck", QStringLiteral("ABC"), QRect(8, 82, 60, 23));
    btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
    InsertNoteBtn = button(MainInputPanel, "InsertNoteBtn", QStringLiteral("Insert Short Cut Note"),
                           QRect(80, 126, 160, 23));
    CopyCombinationSelect = checkBox(MainInputPanel, "CopyCombinationSelect",
                                     QStringLiteral("Copy Load Combination Data from Last Mark"),
                                     QRect(4, 152, 326, 18));
    ImportFrameSelect = checkBox(MainInputPanel, "ImportFrameSelect",
                                 QStringLiteral("Import Frame from Frame Analysis Package"), QRect(4, 172, 326, 18));

    OkBtn = button(this, "OkBtn", QStringLiteral("OK"), QRect(168, 234, 75, 25));
    OkBtn->setDefault(true);
    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(249, 234, 75, 25));

    TVeskCommonDataModuleUnit::current().attachLiveSpelling(NotesEdit->document());

    connect(OkBtn, &QPushButton::clicked, this, &TNewMarkDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(InsertNoteBtn, &QPushButton::clicked, this, &TNewMarkDlg::InsertNoteBtnClick);
    connect(AdddescriptionBtn, &QPushButton::clicked, this, &TNewMarkDlg::AdddescriptionBtnClick);
    connect(LoadDefaultModelBtn, &QPushButton::clicked, this, &TNewMarkDlg::LoadDefaultModelBtnClick);
    connect(btnSpellCheck, &QPushButton::clicked, this, &TNewMarkDlg::btnSpellCheckClick);
    // textEdited is sent for the user's edits only and not for setText, so a completion written
    // into the field doesn't start another one.
    connect(DescriptionEdit->lineEdit(), &QLineEdit::textEdited, this, &TNewMarkDlg::DescriptionEditChange);
    DescriptionEdit->lineEdit()->installEventFilter(this);

    FormShow();
}

// Called once, from the constructor. The texts come from the member, and the state decides which
// parts can be used or seen.
void TNewMarkDlg::FormShow()
{
    // The line edit doesn't own its validator, so the validator gets the field as parent and is
    // deleted with it.
    if (m_state.SystemData && m_state.SystemData->GetsaveMarkNameInUC())
        MarkEdit->setValidator(new UpperCaseValidator(MarkEdit));
    // An existing member's mark is shown but can't be edited.
    MarkEdit->setEnabled(m_state.NewMark);

    SetDescriptions(NewMarkRules::Descriptions(m_state.ProgramPath));
    MarkEdit->setText(m_state.CompData->GetBM_Mark());
    ShowMemberTexts();

    const bool copy = NewMarkRules::ShowsCopyCombination(m_state);
    CopyCombinationSelect->setVisible(copy);
    if (copy) {
        CopyCombinationSelect->setText(NewMarkRules::CopyCombinationCaption(m_state.LastMark));
        // a long last mark runs past the form's edge
        CopyCombinationSelect->setToolTip(CopyCombinationSelect->text());
    }

    // The small form has only the mark and two buttons. They are 75 wide, so OK spans 85 to 160
    // and Cancel 164 to 239, inside the new width of 250.
    if (m_state.MarkOnly) {
        LoadDefaultModelBtn->hide();
        MainInputPanel->hide();
        MainInputPanel->resize(235, 40);
        setFixedSize(250, 115);
        OkBtn->move(85, 52);
        CancelBtn->move(164, 52);
    }
}

// The first field the user can work in gets the focus. For an existing member that is the
// description, because a disabled mark field can't take it.
void TNewMarkDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (m_state.NewMark)
        MarkEdit->setFocus();
    else
        DescriptionEdit->setFocus();
}

// Replaces whatever is in the two fields with the member's texts. The mark field is not touched,
// so a typed mark survives the loading of a default model.
void TNewMarkDlg::ShowMemberTexts()
{
    DescriptionEdit->setEditText(m_state.CompData->GetDescription());
    NotesEdit->clear();
    NotesEdit->appendPlainText(m_state.CompData->GetNotes());
}

// Keeps the box and m_descriptions in the same order and content, as completion searches the list
// and not the box.
void TNewMarkDlg::SetDescriptions(const QStringList& List)
{
    m_descriptions = sortedAsTheBoxSorts(List);
    // Clearing the box also clears its edit field, and adding to an empty box selects the first
    // entry. The typed text is therefore saved here and put back at the end.
    const QString text = DescriptionEdit->currentText();
    DescriptionEdit->clear();
    DescriptionEdit->addItems(m_descriptions);
    DescriptionEdit->setEditText(text);
}

// Both fields are checked as one run between start and stop, the description before the notes.
void TNewMarkDlg::SpellCheckSequence()
{
    TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
    spelling.StartSequenceCheck();
    spelling.CheckWinControl(DescriptionEdit->lineEdit());
    spelling.CheckWinControl(NotesEdit);
    spelling.StopSequenceCheck();
}

void TNewMarkDlg::OkBtnClick()
{
    // Comes before the fields are read, so corrections reach the entries. In mark-only mode the
    // checked fields are hidden, so there is nothing to ask about.
    if (m_state.SystemData && m_state.SystemData->GetdoSpellCheck() && !m_state.MarkOnly)
        SpellCheckSequence();
    NewMarkRules::OkEntries entries;
    entries.Mark = MarkEdit->text();
    entries.Description = DescriptionEdit->currentText();
    // Empty lines are kept: "a\n\nb" gives three entries, and empty notes give one empty entry
    // rather than none.
    entries.NoteLines = NotesEdit->toPlainText().split(u'\n');
    entries.CopyCombination = CopyCombinationSelect->isChecked();
    entries.ImportFrame = ImportFrameSelect->isChecked();
    const NewMarkRules::OkOutcome outcome = NewMarkRules::Accept(m_state, entries);
    // Written back even when the entries are refused, so the field shows the mark as the rules
    // returned it.
    MarkEdit->setText(outcome.Mark);
    switch (outcome.FocusTo) {
    case NewMarkRules::Focus::Mark: MarkEdit->setFocus(); break;
    case NewMarkRules::Focus::Description: DescriptionEdit->setFocus(); break;
    case NewMarkRules::Focus::None: break;
    }
    // If the outcome is neither accepted nor cancelled, the form stays open with the focus on the
    // field chosen above.
    if (outcome.Accepted)
        accept();
    else if (outcome.Cancelled)
        reject();
}

void TNewMarkDlg::InsertNoteBtnClick()
{
    QString note;
    // The note is added as a line of its own between tildes, so "N1" becomes "~N1~". Cancel or an
    // empty note leaves the field unchanged.
    if (SiblingDialogServices::current().ShowShortCutNoteDlg(m_state.Host, m_state.ProgramPath, note)
        && !note.isEmpty())
        NotesEdit->appendPlainText(u'~' + note + u'~');
}

void TNewMarkDlg::AdddescriptionBtnClick()
{
    QString text = DescriptionEdit->currentText();
    // Works on a copy, so the box and the completion list change only when the description was
    // really added.
    QStringList list = m_descriptions;
    const bool added = NewMarkRules::AddDescription(m_state.ProgramPath, text, list, m_state.messages());
    if (added)
        SetDescriptions(list);
    // Set in both cases, because SetDescriptions puts back the box's earlier text and not the one
    // held here.
    DescriptionEdit->setEditText(text);
}

// The model is loaded through the state's member, so the fields only need reading again, and only
// on success.
void TNewMarkDlg::LoadDefaultModelBtnClick()
{
    if (NewMarkRules::LoadDefaultModel(m_state))
        ShowMemberTexts();
}

void TNewMarkDlg::btnSpellCheckClick()
{
    TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
    // The end message is wanted only when the user asks for the check. It is set back to Never
    // afterwards because OkBtnClick uses the same shared service.
    spelling.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::UnlessCanceled);
    SpellCheckSequence();
    spelling.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::Never);
}

// Only notes the key and passes the event on. Any other key lowers the flag again, so a Delete
// that changed nothing doesn't block the next completion.
bool TNewMarkDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == DescriptionEdit->lineEdit() && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        m_skipCompletion = key == Qt::Key_Delete || key == Qt::Key_Backspace;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TNewMarkDlg::DescriptionEditChange(const QString& Text)
{
    // Completing after a deletion would put back the characters just removed. The flag counts for
    // one change and is then cleared.
    if (m_skipCompletion) {
        m_skipCompletion = false;
        return;
    }
    QLineEdit* edit = DescriptionEdit->lineEdit();
    KelvraCompString::Completion completion;
    if (!KelvraCompString::SearchForStringInList(Text, edit->cursorPosition(), m_descriptions, completion))
        return;
    edit->setText(completion.text);
    // Has to follow setText, which drops any selection and moves the cursor.
    edit->setSelection(completion.selectionStart, completion.selectionLength);
}

bool ShowNewMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& CompData, const QString& ProgramPath,
                    const QString& JobPath, const QString& MemberFileName, const QString& LastMark, bool MarkOnly,
                    bool DesignInLimitState, TDynamicLoadData* DynamicLoadData1, TDynamicLoadData* DynamicLoadData2,
                    TKelvraSystemData& SystemData)
{
    NewMarkRules::NewMarkState state;
    state.Host = Host;
    state.ProgramPath = ProgramPath;
    state.JobPath = JobPath;
    state.MemberFileName = MemberFileName;
    state.LastMark = LastMark;
    // Enables the mark field and gives it the first focus.
    state.NewMark = true;
    state.MarkOnly = MarkOnly;
    state.CompData = &CompData;
    state.SystemData = &SystemData;
    state.DynamicLoadData1 = DynamicLoadData1;
    state.DynamicLoadData2 = DynamicLoadData2;
    // The state holds the addresses of the caller's member and settings, so both have to live
    // until this call returns.
    const bool ok = LegacyDialogs::ShowHostedDialog<TNewMarkDlg>(
        Host, QStringLiteral("Enter A New Mark"),
        [&](QWidget* owner) { return std::make_unique<TNewMarkDlg>(owner, state); }, [](TNewMarkDlg&) {});
    if (ok)
        CompData.PutDesignInLimitState(DesignInLimitState);
    return ok;
}

bool ShowExistingMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& CompData,
                         const QString& ProgramPath, TKelvraSystemData& SystemData)
{
    // Only the values needed for editing are filled in; the remaining members of the state keep
    // their defaults.
    NewMarkRules::NewMarkState state;
    state.Host = Host;
    state.ProgramPath = ProgramPath;
    state.CompData = &CompData;
    state.SystemData = &SystemData;
    return LegacyDialogs::ShowHostedDialog<TNewMarkDlg>(
        Host, QStringLiteral("Edit Description and Type"),
        [&](QWidget* owner) { return std::make_unique<TNewMarkDlg>(owner, state); }, [](TNewMarkDlg&) {});
}

} // namespace KelvracompInputDialogs
