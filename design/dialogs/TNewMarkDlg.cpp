/*
 * Holds two small dialogs on the design data, one that takes the name of a new mark and one that
 * edits the current mark's notes. Both leave the checking and storing to NewMarkNotesRules and
 * share one helper for their Ok and Cancel row. They keep a reference to the design data, which
 * must outlive them.
 */
#include "design/dialogs/TNewMarkDlg.h"

#include "design/dialogs/NewMarkNotesRules.h"
#include "model/member/TDesignData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Connects Cancel but not Ok, because each dialog has work to do before it accepts. Dialog owns
// the buttons; the layout has no parent until the caller adds it to its own.
QHBoxLayout* okCancel(QDialog* Dialog, QPushButton*& Ok, QPushButton*& Cancel)
{
    auto* buttons = new QHBoxLayout;
    Ok = new QPushButton(QStringLiteral("Ok"), Dialog);
    Ok->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Cancel"), Dialog);
    buttons->addStretch();
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    QObject::connect(Cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
    return buttons;
}

} // namespace

TNewMarkDlg::TNewMarkDlg(QWidget* Parent, const QString& Path, TDesignData& DesignData, MaterialCodeTypeSet mct,
                         bool LoadMark, const TLumoraSystemData& SystemData)
    : QDialog(Parent)
    , m_path(Path)
    , m_design(DesignData)
    , m_mct(mct)
    , m_loadMark(LoadMark)
    , m_system(SystemData)
{
    setWindowTitle(QStringLiteral("New Mark"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter New Mark"), this));
    MarkEdit = new QLineEdit(this);
    MarkEdit->setMaxLength(NewMarkNotesRules::MaxMarkLength);
    layout->addWidget(MarkEdit);
    layout->addLayout(okCancel(this, OkBtn, CancelBtn));
    connect(OkBtn, &QPushButton::clicked, this, &TNewMarkDlg::OkBtnClick);
}

void TNewMarkDlg::OkBtnClick()
{
    const QString mark = NewMarkNotesRules::NormaliseMarkName(MarkEdit->text());
    // The normalised name goes back into the edit, so after a refusal the user corrects the very
    // text that was tested.
    MarkEdit->setText(mark);
    // A refused name keeps the dialog open for another try.
    if (!NewMarkNotesRules::AcceptNewMark(mark, m_design, m_mct, m_loadMark, m_path, m_system)) {
        MarkEdit->setFocus();
        return;
    }
    accept();
}

namespace DesignNewMarkDlg {

bool ShowNewMarkDlg(QWidget* Owner, const QString& Path, TDesignData& DesignData, MaterialCodeTypeSet mct,
                    bool LoadMark, const TLumoraSystemData& SystemData)
{
    auto dialog = std::make_unique<TNewMarkDlg>(Owner, Path, DesignData, mct, LoadMark, SystemData);
    return dialog->exec() == QDialog::Accepted;
}

} // namespace DesignNewMarkDlg

TNotesDlg::TNotesDlg(QWidget* Parent, TDesignData& DesignData)
    : QDialog(Parent)
    , m_design(DesignData)
{
    setWindowTitle(QStringLiteral("Member Notes"));
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    // Lines are joined with newlines here and split on them again on Ok. An emptied memo is stored
    // as a list of one empty line, since split() returns that for empty text.
    Memo1->setPlainText(NewMarkNotesRules::NoteLines(DesignData.GetDesignDataRecord().Notes).join(u'\n'));
    layout->addWidget(Memo1);
    layout->addLayout(okCancel(this, OkBtn, CancelBtn));
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        NewMarkNotesRules::StoreNote(m_design, Memo1->toPlainText().split(u'\n'));
        accept();
    });
}

bool ShowNotesDlg(QWidget* Owner, TDesignData& DesignData)
{
    auto dialog = std::make_unique<TNotesDlg>(Owner, DesignData);
    return dialog->exec() == QDialog::Accepted;
}
