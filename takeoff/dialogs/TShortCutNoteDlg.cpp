/*
 * Runs the modal editor for named notes and the hooks through which other dialogs open it. A
 * change of name goes through SelectNote, which hands the memo text to m_rules before the next
 * note replaces it, so m_rules holds the current name and the widgets only mirror it. FormShow
 * rebuilds those widgets from m_rules at construction and after a deletion. OK stores the note on
 * screen, and ShowShortCutNoteDlg then passes the chosen name to the caller. NotesEvent wraps that
 * name in tildes and appends it to the notes of an element dialog.
 */
#include "takeoff/dialogs/TShortCutNoteDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Settings is kept as a reference, so it must outlive the dialog.
TShortCutNoteDlg::TShortCutNoteDlg(QWidget* Parent, const TLumoraSystemData& Settings, const QString& NotesFolder,
                                   const QString& CopyFolder, const QString& ThirdFolder)
    : QDialog(Parent)
    , m_settings(Settings)
    , m_rules(NotesFolder, CopyFolder, ThirdFolder)
{
    setWindowTitle(QStringLiteral("Short Cut Notes"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Note Name"), this), 0, 0);
    NoteNameSelect = new QComboBox(this);
    NoteNameSelect->setEditable(true);
    // Pressing Enter on a typed name must not add it to the list, which is filled from
    // m_rules.names() alone.
    NoteNameSelect->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(NoteNameSelect, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Note"), this), 1, 0);
    NoteEdit = new QPlainTextEdit(this);
    grid->addWidget(NoteEdit, 1, 1);
    auto* hint = new QLabel(QStringLiteral("To add a note type in a name for the note and then type in the note.  To "
                                           "edit an existing note select the note from the drop down list and the "
                                           "edit the note."),
                            this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: maroon"));
    grid->addWidget(hint, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    DeleteBtn = new QPushButton(QStringLiteral("Delect Current"), this);
    btnSpellCheck = new QPushButton(QStringLiteral("Spell Check"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(DeleteBtn);
    buttons->addWidget(btnSpellCheck);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 3, 0, 1, 2);
    TVeskCommonDataModuleUnit::current().attachLiveSpelling(NoteEdit->document());
    // a double click on the note does nothing else here
    TVeskCommonDataModuleUnit::current().attachThesaurus(NoteEdit);

    // activated comes from a choice by the user and not from setCurrentIndex or addItems, so
    // refilling the list in code does not run SelectNote again.
    connect(NoteNameSelect, &QComboBox::activated, this, [this](int) { SelectNote(); });
    NoteNameSelect->lineEdit()->installEventFilter(this);
    NoteEdit->installEventFilter(this);
    connect(DeleteBtn, &QPushButton::clicked, this, &TShortCutNoteDlg::DeleteBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TShortCutNoteDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSpellCheck, &QPushButton::clicked, this,
            [this] { TVeskCommonDataModuleUnit::current().CheckControl(NoteEdit); });
    // Comes last because it uses the widgets built above.
    FormShow();
}

TShortCutNoteDlg::~TShortCutNoteDlg() = default;

// An empty memo gives a list holding one empty string, not an empty list.
QStringList TShortCutNoteDlg::memoLines() const
{
    return NoteEdit->toPlainText().split(u'\n');
}

bool TShortCutNoteDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut) {
        if (Watched == NoteNameSelect->lineEdit())
            SelectNote();
        else if (Watched == NoteEdit && m_settings.GetDoSpellCheck())
            TVeskCommonDataModuleUnit::current().CheckControl(NoteEdit);
    }
    // The filter takes no focus event for itself, so the editors still do their own focus
    // handling.
    return QDialog::eventFilter(Watched, Event);
}

void TShortCutNoteDlg::FormShow()
{
    const QStringList names = m_rules.names();
    NoteNameSelect->clear();
    NoteNameSelect->addItems(names);
    // With no current note, the SelectNote call below cannot take its same-note branch and store
    // the emptied memo under the name shown before.
    m_rules.clearCurrent();
    NoteEdit->clear();
    // With no notes there is nothing to edit, so the memo stays disabled until SelectNote gets
    // enabled back for a typed name.
    if (names.isEmpty()) {
        NoteEdit->setEnabled(false);
        NoteNameSelect->setEditText(QString());
        return;
    }
    NoteNameSelect->setCurrentIndex(0);
    // Called directly because setCurrentIndex does not emit activated.
    SelectNote();
}

void TShortCutNoteDlg::SelectNote()
{
    const QString typed = NoteNameSelect->currentText();
    // The current name is compared in upper case, so typing "Lintel" while "LINTEL" is current
    // counts as the same note. The test for an empty name keeps a blank box from storing text when
    // no note is current.
    if (typed.toUpper() == m_rules.currentName() && !m_rules.currentName().isEmpty()) {
        // the same note again: keep the edit, store it
        m_rules.saveCurrent(memoLines());
        return;
    }
    bool enabled = false;
    // The old memo text has to be passed on here, before the clear below discards it; select
    // returns the text to show and sets enabled.
    const QString note = m_rules.select(memoLines(), typed, enabled);
    if (NoteNameSelect->findText(m_rules.currentName()) < 0) {
        // a saved new note joins the list
        const QStringList names = m_rules.names();
        NoteNameSelect->clear();
        NoteNameSelect->addItems(names);
    }
    // Refilling the list puts its first item in the edit box, so the current name is written back
    // afterwards.
    NoteNameSelect->setEditText(m_rules.currentName());
    NoteEdit->clear();
    NoteEdit->setEnabled(enabled);
    if (enabled && !note.isEmpty())
        NoteEdit->setPlainText(note);
}

// Acts on the current name in m_rules, not on text typed since. After a deletion FormShow moves to
// the first note left in the list.
void TShortCutNoteDlg::DeleteBtnClick()
{
    const QString name = m_rules.currentName();
    if (name.isEmpty())
        return;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to remove the short cut note ") + name + u'?',
                                        mtInformation, mbYes | mbNo, 0)
        != mrYes)
        return;
    m_rules.deleteCurrent();
    FormShow();
}

// The spelling check runs first so that what it changes in the memo is part of the text stored.
void TShortCutNoteDlg::OKBtnClick()
{
    if (m_settings.GetDoSpellCheck())
        TVeskCommonDataModuleUnit::current().CheckControl(NoteEdit);
    // a name typed and not yet left is taken as a change of note first
    if (NoteNameSelect->currentText().toUpper() != m_rules.currentName())
        SelectNote();
    // If SelectNote has just switched notes, the memo already shows the new one, and that is the
    // text stored here.
    m_rules.saveCurrent(memoLines());
    accept();
}

// A cancelled dialog leaves NoteName untouched. After OK it is overwritten even when result then
// returns false, so callers should use it only on true.
bool ShowShortCutNoteDlg(QWidget* Parent, const TLumoraSystemData& Settings, const QString& NotesFolder,
                         const QString& CopyFolder, const QString& ThirdFolder, QString& NoteName)
{
    TShortCutNoteDlg dialog(Parent, Settings, NotesFolder, CopyFolder, ThirdFolder);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    NoteName = dialog.NoteNameSelect->currentText().toUpper();
    return dialog.rules().result(NoteName);
}

bool NotesEvent(QWidget* Dialog, QPlainTextEdit* Notes, QObject* Watched, QEvent* Event,
                const TakeoffDialogContext& Context)
{
    // Mouse events of a text edit arrive at its viewport but focus events at the edit itself, so
    // the caller's filter must be installed on both. Without SystemData the double click is left
    // to the editor.
    if (Event->type() == QEvent::MouseButtonDblClick && Watched == Notes->viewport() && Context.SystemData) {
        QString name;
        // The name goes on a new last line, wherever the cursor is: LINTEL becomes "~LINTEL~".
        if (ShowShortCutNoteDlg(Dialog, *Context.SystemData, Context.SystemPath, Context.DataBaseSystemPath,
                                Context.OrigionalDataBaseSystemPath, name))
            Notes->appendPlainText(u'~' + name + u'~');
        // Taken even when the library was cancelled, so the editor does not also select a word.
        return true;
    }
    if (Event->type() == QEvent::FocusOut && Watched == Notes)
        CheckNotesSpelling(Notes, Context);
    return false;
}

// Without SystemData there is no setting to ask, and the check is skipped.
void CheckNotesSpelling(QPlainTextEdit* Notes, const TakeoffDialogContext& Context)
{
    if (Context.SystemData && Context.SystemData->GetDoSpellCheck())
        TVeskCommonDataModuleUnit::current().CheckControl(Notes);
}
