/*
 * Shows the short cut notes of a folder by name, with the text of the selected one below, and
 * hands the chosen name back to the caller. The constructor lists and sorts the names, and
 * NoteNameSelectClick fetches a note's text each time the selection changes.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompShortCutNotesDlg.h"

#include "model/member/KelvraCompShortcutnotes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

TShortCutNoteDlg::TShortCutNoteDlg(const QString& Folder, QWidget* parent) : QDialog(parent), m_folder(Folder)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Note name"), this));
    NoteNameSelect = new QComboBox(this);
    NoteNameSelect->setMaxVisibleItems(12);
    layout->addWidget(NoteNameSelect);
    NotesEdit = new QPlainTextEdit(this);
    // Disabled, so the text can be neither edited nor selected here.
    NotesEdit->setEnabled(false);
    layout->addWidget(NotesEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QStringList names;
    KelvraCompShortcutnotes::GetAllNotes(Folder, names);
    names.sort(Qt::CaseInsensitive);
    NoteNameSelect->addItems(names);
    NoteNameSelect->setCurrentIndex(names.isEmpty() ? -1 : 0);
    // Connected after the list is filled, so filling it fetches no text; the direct call below
    // shows the first note.
    connect(NoteNameSelect, &QComboBox::currentIndexChanged, this, &TShortCutNoteDlg::NoteNameSelectClick);
    NoteNameSelectClick();
}

void TShortCutNoteDlg::NoteNameSelectClick()
{
    QString text;
    // With no notes the index is -1, and the text box is cleared without a lookup.
    if (NoteNameSelect->currentIndex() >= 0)
        KelvraCompShortcutnotes::GetNote(m_folder, NoteNameSelect->currentText(), text);
    NotesEdit->setPlainText(text);
}

bool ShowShortCutNoteDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder, QString& Note)
{
    // Only the name is passed back, not the text. When the folder has no notes the name is empty,
    // so a caller should check for that even after OK.
    return LegacyDialogs::ShowHostedDialog<TShortCutNoteDlg>(
        Host, QStringLiteral("Select Short Cut Note"),
        [&](QWidget* owner) { return std::make_unique<TShortCutNoteDlg>(Folder, owner); },
        [&](TShortCutNoteDlg& form) { Note = form.NoteNameSelect->currentText(); });
}

} // namespace KelvracompInputDialogs
