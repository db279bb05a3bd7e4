/*
 * Edits the short cut notes of one folder, with the rules in an editor object and the widgets in a
 * dialog around it. The dialog passes typed text down, the editor writes it to the notes store at
 * once, and showEditor then copies names, current name and text back into the widgets. An empty
 * current name means that no note is shown, and nothing is stored in that state. Typed text has to
 * be stored before another note becomes current, because selecting or adding a note replaces the
 * editor's text.
 */
#include "legacy/KelvracompInputDialogs/kelvracompSetShortcutnotesdialog.h"

#include "core/controls/newkelvrawerr.h"
#include "dialogs/VeskCommonDataModule.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompAddNewNameDialog.h"
#include "model/member/KelvraCompShortcutnotes.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

ShortCutNotesEditor::ShortCutNotesEditor(const QString& Folder, const LegacyDialogs::DialogHost& Host, AskName Ask)
    : m_folder(Folder), m_host(Host), m_ask(std::move(Ask))
{
}

// Line breaks are dropped with nothing put in their place, so "a \nb" is stored as "a b". The
// removal works on a copy, and the widget's own text stays as typed.
QString ShortCutNotesEditor::joinedLines(const QString& EditorText)
{
    QString joined = EditorText;
    joined.remove(u'\r');
    joined.remove(u'\n');
    return joined;
}

// Ignores case, as the duplicate checks on the names do.
void ShortCutNotesEditor::sortNames()
{
    m_names.sort(Qt::CaseInsensitive);
}

// Reloads everything from the store, both at opening and after a delete. The first note in sorted
// order becomes the current one.
void ShortCutNotesEditor::FormShow()
{
    // Cleared before loading, so that a folder without notes ends with no current name instead of
    // the name of a note just deleted.
    m_current.clear();
    m_text.clear();
    KelvraCompShortcutnotes::GetAllNotes(m_folder, m_names);
    sortNames();
    if (!m_names.isEmpty())
        NoteNameSelectClick(m_names.first());
}

// Replaces the text without storing the old one. The caller has to run NotesEditExit first if
// something was typed.
void ShortCutNotesEditor::NoteNameSelectClick(const QString& Name)
{
    KelvraCompShortcutnotes::GetNote(m_folder, Name, m_text);
    m_current = Name;
}

void ShortCutNotesEditor::NotesEditExit(const QString& EditorText)
{
    m_text = joinedLines(EditorText);
    if (!m_current.isEmpty())
        KelvraCompShortcutnotes::PutNote(m_folder, m_current, m_text);
}

// Name keeps the refused entry between rounds, so the next prompt starts from what the user typed.
bool ShortCutNotesEditor::askNewName(const QString& Caption, const QString& Prompt, QString& Name)
{
    for (;;) {
        if (!m_ask(Caption, Prompt, Name))
            return false;
        // "NORTH" is refused while "North" is in the list. The loop ends only with a new name or
        // with Cancel.
        if (!m_names.contains(Name, Qt::CaseInsensitive))
            return true;
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The note name '") + Name
                                             + QStringLiteral("' already exists.\nEnter a new name before "
                                                              "continuing."),
                                         m_host.application, m_host.screen);
    }
}

// Cancel leaves the list, the store and the current note as they were.
void ShortCutNotesEditor::AddBtnClick()
{
    QString name;
    if (!askNewName(QStringLiteral("Add new note"), QStringLiteral("New note name"), name))
        return;
    m_names.append(name);
    sortNames();
    // The empty note is stored straight away, so the name is in the store even if no text is ever
    // typed for it.
    KelvraCompShortcutnotes::PutNote(m_folder, name, QString());
    m_text.clear();
    m_current = name;
}

// Takes the text from the widget, so that words typed since the last store move along to the new
// name. The list and the store change only after a name has been accepted.
void ShortCutNotesEditor::btnRenameClick(const QString& EditorText)
{
    const QString old = m_current;
    if (old.isEmpty())
        return;
    QString name = old;
    for (;;) {
        if (!m_ask(QStringLiteral("Rename note"), QStringLiteral("New name"), name))
            return;
        // Must come before the duplicate test, since the old name is still in the list and would
        // be reported as existing. A name that differs only in outer blanks counts as unchanged.
        if (name.trimmed() == old.trimmed())
            return;
        if (!m_names.contains(name, Qt::CaseInsensitive))
            break;
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The note name '") + name
                                             + QStringLiteral("' already exists.\nEnter a new name before "
                                                              "continuing."),
                                         m_host.application, m_host.screen);
    }
    m_names.removeAll(old);
    m_names.append(name);
    sortNames();
    // The text is held here before the old note is deleted, so the new note is written from memory
    // and not from the store.
    m_text = joinedLines(EditorText);
    KelvraCompShortcutnotes::DeleteNote(m_folder, old);
    KelvraCompShortcutnotes::PutNote(m_folder, name, m_text);
    m_current = name;
}

// Any answer other than Yes leaves the note in place. After a delete the first remaining note is
// shown, or none if the list is empty.
void ShortCutNotesEditor::DeleteBtnClick()
{
    if (m_current.isEmpty())
        return;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to remove the note ") + m_current
                                            + QStringLiteral("?"),
                                        mtInformation, mbYes | mbNo, 0, m_host.application, m_host.screen)
        != mrYes)
        return;
    KelvraCompShortcutnotes::DeleteNote(m_folder, m_current);
    FormShow();
}

TKelvraCompSetShortCutNotesDlg::TKelvraCompSetShortCutNotesDlg(TKelvraSystemData& SystemData, const QString& Folder,
                                                               const LegacyDialogs::DialogHost& Host,
                                                               QWidget* parent)
    : QDialog(parent),
      Editor(Folder, Host,
             [Host](const QString& Caption, const QString& Prompt, QString& Name) {
                 // Host is captured by value because the editor keeps this function for as long as
                 // the dialog lives, while the parameter is only a reference.
                 return KelvraCommonInputDialogs::ShowKelvraCompAddNewNameDlg(Host, Caption, Prompt, Name, true,
                                                                              true);
             }),
      m_system(SystemData)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Note name"), this));
    NoteNameSelect = new QComboBox(this);
    NoteNameSelect->setToolTip(QStringLiteral("Set or select the shortcut name for insert or edit."));
    layout->addWidget(NoteNameSelect);
    NotesEdit = new QPlainTextEdit(this);
    // Lets eventFilter see the editor lose the focus, which is one of the moments when the text is
    // stored.
    NotesEdit->installEventFilter(this);
    TVeskCommonDataModuleUnit::current().attachLiveSpelling(NotesEdit->document());
    layout->addWidget(NotesEdit);
    auto* row = new QHBoxLayout;
    // Captures the local row by reference, so it can be used only inside this constructor.
    auto button = [&](const QString& caption, const char* objectName) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(objectName));
        row->addWidget(b);
        return b;
    };
    // The text of the current note is stored first, because AddBtnClick clears it and switches to
    // the new name.
    connect(button(QStringLiteral("Add"), "AddBtn"), &QPushButton::clicked, this, [this] {
        NotesEditExit();
        Editor.AddBtnClick();
        showEditor();
    });
    // No separate store is needed here, as the rename writes the text itself.
    connect(button(QStringLiteral("Rename"), "btnRename"), &QPushButton::clicked, this, [this] {
        Editor.btnRenameClick(NotesEdit->toPlainText());
        showEditor();
    });
    connect(button(QStringLiteral("Delete"), "DeleteBtn"), &QPushButton::clicked, this, [this] {
        Editor.DeleteBtnClick();
        showEditor();
    });
    QPushButton* spell = button(QStringLiteral("ABC"), "btnSpellCheck");
    spell->setToolTip(QStringLiteral("Spell check"));
    connect(spell, &QPushButton::clicked, this, &TKelvraCompSetShortCutNotesDlg::SpellCheck);
    connect(button(QStringLiteral("Close"), "OkBtn"), &QPushButton::clicked, this,
            &TKelvraCompSetShortCutNotesDlg::OkBtnClick);
    layout->addLayout(row);
    // Clearing the box reports index -1, and refilling it reports indexes the user didn't choose.
    // Both are ignored.
    connect(NoteNameSelect, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0)
            return;
        NotesEditExit(); // the note shown before keeps what was typed
        Editor.NoteNameSelectClick(NoteNameSelect->itemText(index));
        showEditor();
    });
    Editor.FormShow();
    showEditor();
}

// m_filling covers the whole refill. Without it, the box's signals would run NotesEditExit and
// select other notes while the widgets are half updated.
void TKelvraCompSetShortCutNotesDlg::showEditor()
{
    m_filling = true;
    NoteNameSelect->clear();
    NoteNameSelect->addItems(Editor.names());
    // Without a current name indexOf gives -1, which leaves the box with nothing selected.
    NoteNameSelect->setCurrentIndex(static_cast<int>(Editor.names().indexOf(Editor.currentName())));
    NotesEdit->setPlainText(Editor.text());
    m_filling = false;
}

// The event is always passed on, since the text widget still has to handle its own loss of focus.
bool TKelvraCompSetShortCutNotesDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == NotesEdit && Event->type() == QEvent::FocusOut)
        NotesEditExit();
    return QDialog::eventFilter(Watched, Event);
}

void TKelvraCompSetShortCutNotesDlg::NotesEditExit()
{
    if (Editor.currentName().isEmpty())
        return;
    // The check runs before the text is read, so whatever it changes in the widget is also what
    // gets stored.
    if (m_system.GetdoSpellCheck()) {
        TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
        spelling.StartSequenceCheck();
        spelling.CheckWinControl(NotesEdit);
        spelling.StopSequenceCheck();
    }
    Editor.NotesEditExit(NotesEdit->toPlainText());
}

void TKelvraCompSetShortCutNotesDlg::SpellCheck()
{
    TVeskCommonDataModuleUnit::current().CheckControl(NotesEdit);
}

// Stores the shown note once more before closing, so the last words are kept even if the editor
// never lost the focus.
void TKelvraCompSetShortCutNotesDlg::OkBtnClick()
{
    if (m_system.GetdoSpellCheck())
        SpellCheck();
    if (!Editor.currentName().isEmpty())
        Editor.NotesEditExit(NotesEdit->toPlainText());
    accept();
}

bool ShowKelvraCompSetShortCutNotesDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData,
                                       const QString& Folder)
{
    // The final function has nothing to copy out, because the notes are stored while the dialog is
    // open.
    return LegacyDialogs::ShowHostedDialog<TKelvraCompSetShortCutNotesDlg>(
        Host, QStringLiteral("Set Short Cut Notes"),
        [&](QWidget* owner) {
            return std::make_unique<TKelvraCompSetShortCutNotesDlg>(SystemData, Folder, Host, owner);
        },
        [](TKelvraCompSetShortCutNotesDlg&) {});
}

} // namespace KelvracompInputDialogs
