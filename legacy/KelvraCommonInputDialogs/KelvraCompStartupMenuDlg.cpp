/*
 * Implements a start menu that turns four radio buttons into a number from 1 to 4, and an editor
 * for one section of names in the front database file. The menu reads the settings while it is
 * being built, to decide whether the last job can be offered, and its number is collected after
 * the dialog has run. The editor works on m_entries in memory and mirrors it in a one-column grid,
 * where row i must stand for entry i. Cell edits, Add, Delete and spelling corrections change that
 * list, and the file is rewritten when OK is pressed and every entry passes the name check. Each
 * dialog has a free function that builds it through ShowHostedDialog.
 */
#include "legacy/KelvraCommonInputDialogs/KelvraCompStartupMenuDlg.h"

#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXIniFile.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvraCommonInputDialogs {

// Settings is used during construction and not kept, while the host is stored because OkBtnClick()
// needs it for its message.
TStartupMenuDlg::TStartupMenuDlg(const TKelvraSystemData& Settings, const LegacyDialogs::DialogHost& Host,
                                 QWidget* parent)
    : QDialog(parent), m_host(Host)
{
    setObjectName(QStringLiteral("StartupMenuDlg"));
    setWindowTitle(QStringLiteral("Select Option"));
    // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for
    // again, so the window shows no close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* grid = new QGridLayout(this);
    // Button, image and label are references to the member pointers, so each call fills three
    // members. The event filter goes on both image and label because a QLabel has no clicked
    // signal.
    const auto row = [&](int r, QRadioButton*& button, QLabel*& image, QLabel*& label, const QString& text,
                         QStyle::StandardPixmap icon) {
        button = new QRadioButton(this);
        image = new QLabel(this);
        image->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
        image->installEventFilter(this);
        label = new QLabel(text, this);
        label->installEventFilter(this);
        grid->addWidget(button, r, 0);
        grid->addWidget(image, r, 1);
        grid->addWidget(label, r, 2);
    };
    // Image numbers do not follow the rows: Image3 belongs to the last job and Image2 to opening a
    // job. eventFilter() relies on the same pairing, so change both places together.
    row(0, NewJobBtn, Image1, Label1, QStringLiteral("Create A New Job"), QStyle::SP_FileIcon);
    row(1, LastJobBtn, Image3, OpenLastJobLabel, QStringLiteral("Open Last Job"), QStyle::SP_DialogOpenButton);
    row(2, OpenJobBtn, Image2, Label2, QStringLiteral("Open A Job"), QStyle::SP_DirOpenIcon);
    row(3, ExitProgramBtn, Image4, Label3, QStringLiteral("Exit Program"), QStyle::SP_DialogCloseButton);
    ExitProgramBtn->setText(QStringLiteral("Exit Program"));
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setDefault(true);
    grid->addWidget(OkBtn, 4, 0, 1, 3, Qt::AlignRight);
    connect(OkBtn, &QPushButton::clicked, this, &TStartupMenuDlg::OkBtnClick);

    // The path is joined without adding a separator, so GetLastDataPath() has to end with one:
    // "D:/Jobs/" and "Bridge" give "D:/Jobs/Bridge.KJX". An empty name, a missing file or a folder
    // of that name disables the choice, and "Create A New Job" is preselected instead.
    const QString last = Settings.GetLastFileName();
    const bool lastExists = !last.isEmpty() && QFileInfo(Settings.GetLastDataPath() + last + QStringLiteral(".KJX")).isFile();
    LastJobBtn->setEnabled(lastExists);
    if (lastExists) {
        OpenLastJobLabel->setText(QStringLiteral("Open Last Job (") + last + QStringLiteral(".KJX)"));
        LastJobBtn->setChecked(true);
    } else {
        NewJobBtn->setChecked(true);
    }
    adjustSize();
}

// Makes the text and icon beside a radio button act like the button itself. The event is then
// handed to the base class rather than swallowed, so the labels still receive it.
bool TStartupMenuDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease) {
        if (Watched == Label1 || Watched == Image1)
            Label1Click();
        else if (Watched == OpenLastJobLabel || Watched == Image3)
            OpenLastJobLabelClick();
        else if (Watched == Label2 || Watched == Image2)
            Label2Click();
        else if (Watched == Label3 || Watched == Image4)
            Label3Click();
    }
    return QDialog::eventFilter(Watched, Event);
}

void TStartupMenuDlg::Label1Click() { NewJobBtn->setChecked(true); }

void TStartupMenuDlg::OpenLastJobLabelClick()
{
    // setChecked() also works on a disabled button, so without this test a click on the label
    // could choose a last job that does not exist.
    if (LastJobBtn->isEnabled())
        LastJobBtn->setChecked(true);
}

void TStartupMenuDlg::Label2Click() { OpenJobBtn->setChecked(true); }

void TStartupMenuDlg::Label3Click() { ExitProgramBtn->setChecked(true); }

void TStartupMenuDlg::OkBtnClick()
{
    // Returning without accept() keeps the dialog open, so the user can choose and press OK again.
    if (!NewJobBtn->isChecked() && !LastJobBtn->isChecked() && !OpenJobBtn->isChecked() &&
        !ExitProgramBtn->isChecked()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Make a selection before continuing."), m_host.application,
                                         m_host.screen);
        return;
    }
    accept();
}

// Hides QDialog::result(), which is not virtual: a call through a QDialog pointer gives the
// accepted or rejected code, not this number. The value 4 stands for the exit button and also for
// no button being checked.
int TStartupMenuDlg::result() const
{
    if (NewJobBtn->isChecked())
        return 1;
    if (LastJobBtn->isChecked())
        return 2;
    if (OpenJobBtn->isChecked())
        return 3;
    return 4;
}

int ShowStartupMenuDlg(const LegacyDialogs::DialogHost& Host, const TKelvraSystemData& Settings)
{
    // Starting at 4 means that if the callback below is not run, the caller is told to exit. The
    // number is read inside the callback, while the form still exists.
    int choice = 4;
    LegacyDialogs::ShowHostedDialog<TStartupMenuDlg>(
        Host, QStringLiteral("Select Option"),
        [&](QWidget* owner) { return std::make_unique<TStartupMenuDlg>(Settings, Host, owner); },
        [&](TStartupMenuDlg& form) { choice = form.result(); });
    return choice;
}

// the type-list editor

TFormKelvraCompComputationTypeDialog::TFormKelvraCompComputationTypeDialog(const TKelvraSystemData& Settings,
                                                                           const QString& DataFolder,
                                                                           const QString& Section,
                                                                           const LegacyDialogs::DialogHost& Host,
                                                                           QWidget* parent)
    : QDialog(parent), m_dataFolder(DataFolder), m_section(Section), m_settings(Settings), m_host(Host)
{
    setObjectName(QStringLiteral("FormKelvraCompComputationTypeDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(398, 216);
    auto* layout = new QHBoxLayout(this);
    StringGrid = new QTableWidget(this);
    StringGrid->setColumnCount(1);
    StringGrid->horizontalHeader()->hide();
    StringGrid->verticalHeader()->hide();
    StringGrid->verticalHeader()->setDefaultSectionSize(18);
    StringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(StringGrid);
    auto* buttons = new QVBoxLayout;
    AddBtn = new QPushButton(QStringLiteral("Add"), this);
    DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
    btnSpellCheck = new QPushButton(QStringLiteral("ABC"), this);
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setToolTip(QStringLiteral("|Do not accept changes to this window"));
    for (QPushButton* b : {AddBtn, DeleteBtn, btnSpellCheck, OkBtn, CancelBtn})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // The list is loaded and shown before cellChanged is connected, so the first fill cannot be
    // taken for user edits. Later fills depend on m_filling for that.
    m_entries = SectionKeys(FrontDataBaseFile(m_dataFolder), m_section);
    refill();
    connect(StringGrid, &QTableWidget::cellChanged, this,
            &TFormKelvraCompComputationTypeDialog::StringGridSetEditText);
    connect(AddBtn, &QPushButton::clicked, this, &TFormKelvraCompComputationTypeDialog::AddBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TFormKelvraCompComputationTypeDialog::DeleteBtnClick);
    connect(btnSpellCheck, &QPushButton::clicked, this, &TFormKelvraCompComputationTypeDialog::btnSpellCheckClick);
    connect(OkBtn, &QPushButton::clicked, this, &TFormKelvraCompComputationTypeDialog::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Sorts m_entries itself, not a copy, and rebuilds the grid from it, which restores the rule that
// row i shows entry i. setItem() emits cellChanged, so m_filling is raised for the duration to
// stop StringGridSetEditText() from writing back half-built rows.
void TFormKelvraCompComputationTypeDialog::refill()
{
    m_filling = true;
    m_entries.sort(Qt::CaseInsensitive);
    StringGrid->clearContents();
    // The grid keeps at least one row: no entries give 1 blank row, 3 entries give 3 rows. The
    // blank item set below is replaced by entry 0 when there is one.
    StringGrid->setRowCount(std::max<int>(static_cast<int>(m_entries.size()), 1));
    StringGrid->setColumnWidth(0, StringGrid->viewport()->width() - 1);
    StringGrid->setItem(0, 0, new QTableWidgetItem(QString()));
    for (int i = 0; i < m_entries.size(); ++i)
        StringGrid->setItem(i, 0, new QTableWidgetItem(m_entries[i]));
    DeleteBtn->setEnabled(!m_entries.isEmpty());
    m_filling = false;
}

void TFormKelvraCompComputationTypeDialog::StringGridSetEditText(int Row, int)
{
    // the single row of an empty list belongs to no entry until Add
    if (m_filling || Row < 0 || Row >= m_entries.size())
        return;
    // The list is not sorted again here, so rows stay put while the user types. With "Beam" and
    // "Slab", changing row 1 to "Arch" stores it as entry 1, and it moves to the top at the next
    // refill().
    m_entries[Row] = StringGrid->item(Row, 0) ? StringGrid->item(Row, 0)->text() : QString();
}

void TFormKelvraCompComputationTypeDialog::AddBtnClick()
{
    // An empty string sorts before any text, so the new entry appears in the first row after
    // refill(). Edits already made are kept because they are in m_entries.
    m_entries << QString();
    refill();
}

void TFormKelvraCompComputationTypeDialog::DeleteBtnClick()
{
    // currentRow() is -1 when no cell is current, and the blank row of an empty list is row 0 with
    // no entry behind it; both are turned away. Removing by index leaves other entries with the
    // same text alone.
    const int row = StringGrid->currentRow();
    if (row < 0 || row >= m_entries.size())
        return;
    m_entries.removeAt(row);
    refill();
}

// Runs one spelling sequence over all rows, ending early once the user cancels. EndMessage selects
// whether a closing message may appear: the ABC button asks for it, OK does not. The spelling
// object is reached through current(), so the message setting is put back to Never afterwards for
// other users of it.
void TFormKelvraCompComputationTypeDialog::spellCheck(bool EndMessage)
{
    TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
    spelling.setEndMessage(EndMessage ? TVeskCommonDataModuleUnit::EndMessage::UnlessCanceled
                                      : TVeskCommonDataModuleUnit::EndMessage::Never);
    spelling.StartSequenceCheck();
    for (int r = 0; r < StringGrid->rowCount() && !spelling.sequenceCancelled(); ++r) {
        QTableWidgetItem* item = StringGrid->item(r, 0);
        if (!item)
            continue;
        // The checker works on a control, so each text is put in a temporary line edit and its
        // corrected text copied back. Setting the item does not sort the list, so the loop's row
        // numbers stay valid.
        QLineEdit cell(item->text());
        spelling.CheckWinControl(&cell);
        if (cell.text() != item->text())
            item->setText(cell.text()); // reaches the entry through the cell's change
    }
    spelling.StopSequenceCheck();
    spelling.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::Never);
}

void TFormKelvraCompComputationTypeDialog::btnSpellCheckClick()
{
    spellCheck(true);
}

void TFormKelvraCompComputationTypeDialog::OkBtnClick()
{
    // Spelling comes first because it can change the entries, and the name check below must see
    // the final text.
    if (m_settings.GetdoSpellCheck())
        spellCheck(false);
    // Every entry is checked before the file is opened for changes, so one name that cannot be
    // stored leaves the section as it was and the dialog open.
    for (const QString& entry : m_entries) {
        const QString problem = UnstorableNameMessage(entry);
        if (!problem.isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(problem, m_host.application, m_host.screen);
            return;
        }
    }
    // Cell edits may have left m_entries out of order. A copy is sorted, so if saving fails and
    // the dialog stays open, the rows still match their entries.
    QStringList sorted = m_entries;
    sorted.sort(Qt::CaseInsensitive);
    TKXIniFile ini(FrontDataBaseFile(m_dataFolder));
    ini.beginUpdate();
    // The section is erased first, since otherwise deleted names and the old spelling of changed
    // ones would remain as keys.
    ini.EraseSection(m_section);
    for (const QString& entry : sorted) {
        // Blank entries are dropped here: a list of "", "Beam" and "  " writes just the key "Beam"
        // with the value 0.
        if (!entry.trimmed().isEmpty())
            ini.WriteString(m_section, entry, QStringLiteral("0"));
    }
    // The outcome of the whole batch is taken from endUpdate(), which is why the calls in between
    // are not checked. On failure the dialog stays open with the entries intact.
    if (!ini.endUpdate()) {
        newkelvrawerr::KELVRAShowMessage(ini.lastError(), m_host.application, m_host.screen);
        return;
    }
    accept();
}

bool ShowComputationTypeDlg(const LegacyDialogs::DialogHost& Host, const TKelvraSystemData& Settings,
                            const QString& DataFolder, const QString& Section)
{
    // The comparison is exact and case-sensitive; any other section name gets the computation
    // caption.
    const QString caption = Section == QStringLiteral("Project Type") ? QStringLiteral("Project Type Editor")
                                                                      : QStringLiteral("Computation Type Editor");
    // The callback is empty because OkBtnClick() has already written the file, so there is nothing
    // to fetch from the form.
    return LegacyDialogs::ShowHostedDialog<TFormKelvraCompComputationTypeDialog>(
        Host, caption,
        [&](QWidget* owner) {
            return std::make_unique<TFormKelvraCompComputationTypeDialog>(Settings, DataFolder, Section, Host,
                                                                          owner);
        },
        [](TFormKelvraCompComputationTypeDialog&) {});
}

} // namespace KelvraCommonInputDialogs
