/*
 * Edits the description and notes of one mark at a time, with the widgets acting as a view over a
 * rules object that holds the texts. toRules copies the widgets into the rules and fromRules
 * copies them back; changing the mark or inserting a note puts its step between these two calls,
 * so text just typed is not lost. OK may run a spell check, then collects the edits and saves
 * them, while Cancel closes without calling Save.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompEditScheduleNotesDialog.h"

#include "dialogs/VeskCommonDataModule.h"
#include "legacy/KelvracompInputDialogs/KelvraCompShortCutNotesDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace KelvraCompOutPutDialogs {

TKelvraCompEditScheduleNotes::TKelvraCompEditScheduleNotes(const QString& Mark, TKelvraSystemData& Settings,
                                                           const QString& DataBaseSystemPath,
                                                           const LegacyDialogs::DialogHost& Host, QWidget* parent) :
    QDialog(parent), m_rules(Mark, Settings, DataBaseSystemPath, Host)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Mark"), this), 0, 0);
    MarkListBox = new QComboBox(this);
    grid->addWidget(MarkListBox, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Description"), this), 1, 0);
    DescriptionEdit = new QLineEdit(this);
    DescriptionEdit->setMaxLength(ScheduleNotesRules::MaxDescriptionLength);
    grid->addWidget(DescriptionEdit, 1, 1, 1, 3);
    NotesLabel = new QLabel(QStringLiteral("Notes"), this);
    grid->addWidget(NotesLabel, 2, 0);
    NotesEdit = new QPlainTextEdit(this);
    grid->addWidget(NotesEdit, 2, 1, 1, 3);
    InsertNoteBtn = new QPushButton(QStringLiteral("Insert Short Cut Note"), this);
    btnSpellCheck = new QPushButton(QStringLiteral("ABC"), this);
    btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(InsertNoteBtn);
    buttons->addWidget(btnSpellCheck);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 3, 0, 1, 4);

    // Host is captured by value because this function object outlives the constructor's reference
    // parameter. The chooser gets this dialog as the window it opens over, not the one held in
    // Host.
    m_askNote = [this, DataBaseSystemPath, Host](QString& note) {
        return KelvracompInputDialogs::ShowShortCutNoteDlg(
            LegacyDialogs::DialogHost{this, Host.application, Host.screen}, DataBaseSystemPath, note);
    };
    connect(OkBtn, &QPushButton::clicked, this, &TKelvraCompEditScheduleNotes::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheck(true); });
    connect(InsertNoteBtn, &QPushButton::clicked, this, [this] {
        QString note;
        // An empty function can be installed through SetAskShortCutNote, and calling it would
        // throw, so it is tested first. Cancelling or choosing an empty note leaves the edits
        // untouched.
        if (!m_askNote || !m_askNote(note) || note.isEmpty())
            return;
        // The typed text has to reach the rules first, because fromRules replaces the whole
        // content of both edits.
        toRules();
        m_rules.InsertShortCutNote(note);
        fromRules();
    });

    m_rules.FormShow();
    m_filling = true;
    MarkListBox->addItems(m_rules.Marks());
    // indexOf gives -1 for a mark that is not in the list, which leaves the box without a
    // selection.
    MarkListBox->setCurrentIndex(int(m_rules.Marks().indexOf(m_rules.CurrentMark())));
    m_filling = false;
    // Connected only after the list is filled: otherwise choosing the first mark would run toRules
    // while the edits are still empty and wipe the texts held by the rules.
    connect(MarkListBox, &QComboBox::currentTextChanged, this, [this](const QString& mark) {
        if (m_filling)
            return;
        toRules();
        m_rules.Select(mark);
        fromRules();
    });
    // An ancillary mark shows its description only. The notes widgets are hidden, not left out, so
    // toRules and fromRules work the same for both kinds.
    if (m_rules.IsAncillary()) {
        NotesLabel->hide();
        NotesEdit->hide();
        InsertNoteBtn->hide();
        resize(332, 121);
    } else {
        resize(332, 226);
        // SetSpelling cannot have been called yet, so live spelling uses the program's checker;
        // one set later serves SpellCheck only.
        spelling().attachLiveSpelling(NotesEdit->document());
    }
    fromRules();
}

TVeskCommonDataModuleUnit& TKelvraCompEditScheduleNotes::spelling()
{
    return m_spelling ? *m_spelling : TVeskCommonDataModuleUnit::current();
}

void TKelvraCompEditScheduleNotes::toRules()
{
    m_rules.Description = DescriptionEdit->text();
    // Empty notes become a list of one empty line, not an empty list; joining it again gives the
    // empty text.
    m_rules.NotesLines = NotesEdit->toPlainText().split(QLatin1Char('\n'));
}

void TKelvraCompEditScheduleNotes::fromRules()
{
    DescriptionEdit->setText(m_rules.Description);
    NotesEdit->setPlainText(m_rules.NotesLines.join(QLatin1Char('\n')));
}

// The end message mode belongs to the checker, which other code may share, so it is put back to
// Never afterwards. The sequence is also stopped when the user cancels in the description, in
// which case the notes are skipped.
bool TKelvraCompEditScheduleNotes::SpellCheck(bool WithEndMessage)
{
    TVeskCommonDataModuleUnit& checker = spelling();
    if (WithEndMessage)
        checker.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::UnlessCanceled);
    checker.StartSequenceCheck();
    bool ok = checker.CheckWinControl(DescriptionEdit);
    if (ok && !m_rules.IsAncillary())
        ok = checker.CheckWinControl(NotesEdit);
    checker.StopSequenceCheck();
    checker.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::Never);
    return ok;
}

void TKelvraCompEditScheduleNotes::accept()
{
    // The check comes before toRules so that corrections made in the edits are saved too. Its
    // result is not used: cancelling the check does not stop the save.
    if (m_rules.SpellCheckOnOk())
        SpellCheck(false);
    toRules();
    m_rules.Save();
    QDialog::accept();
}

bool ShowKelvraCompEditScheduleNotes(const LegacyDialogs::DialogHost& Host, const QString& Mark,
                                     TKelvraSystemData& Settings, const QString& DataBaseSystemPath)
{
    return LegacyDialogs::ShowHostedDialog<TKelvraCompEditScheduleNotes>(
        Host, QStringLiteral("Schedule notes"),
        [&](QWidget* owner) {
            return std::make_unique<TKelvraCompEditScheduleNotes>(Mark, Settings, DataBaseSystemPath, Host, owner);
        },
        [](TKelvraCompEditScheduleNotes&) {});
}

} // namespace KelvraCompOutPutDialogs
