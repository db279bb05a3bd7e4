/*
 * Shows a job's ancillary members in an editable table and writes them back to the job's ancillary
 * file. LoadRows turns the stored members into rows, SetStringGridData puts these into the table,
 * and on OK rows() reads them out again for SaveData, which checks all of them before it writes.
 * AddBtnClick creates the cells and the heading box of a row for both the Add button and loading,
 * and the other methods count on them being there. When the file is found damaged, the dialog
 * opens locked and OK does nothing. The schedule heading is stored as an index into the heading
 * list, so loading and saving must use the same list in the same order.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompAncillaryMemberDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/MemberFileMaintenance.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace KelvraCompAncillaryMemberDlg {

namespace {

// Marks are cut to this many characters before they are checked and stored.
constexpr int MarkLength = 15;

// Text made up of blanks alone counts as empty.
bool filled(const QString& s)
{
    return !s.trimmed().isEmpty();
}

void show(const QString& text, const LegacyDialogs::DialogHost& host)
{
    newkelvrawerr::KELVRAShowMessage(text, host.application, host.screen);
}

// Splits a stored drawing file into its name and its folder (with the
// trailing separator, "\" or "/" as stored).
void splitFile(const QString& full, QString& name, QString& folder)
{
    // The later of the two separators wins. Without any, at is -1, so the folder is empty and the
    // name is the whole text. Folder and name joined again always give the stored text, which
    // SaveData depends on.
    const qsizetype at = std::max(full.lastIndexOf(u'\\'), full.lastIndexOf(u'/'));
    folder = full.left(at + 1);
    name = full.mid(at + 1);
}

} // namespace

// All six cells must be empty. A row with nothing but a heading chosen is therefore not blank, and
// SaveData will demand a mark for it.
bool AncillaryRow::blank() const
{
    return !filled(mark) && !filled(memberSize) && !filled(description) && !filled(file) && !filled(path)
        && !filled(heading);
}

// The order matters: a heading's position in this list is the number stored with a member.
QStringList ScheduleHeadings(TClientData& ClientData)
{
    QStringList headings;
    for (int i = 0; i < ClientData.GetNumberofMemberScheduleHeadings(); ++i)
        headings.append(ClientData.GetMemberScheduleHeading(i, false));
    return headings;
}

QList<AncillaryRow> LoadRows(const QString& Path, const QString& FileName, const QStringList& Headings,
                             QString* Refused)
{
    using KelvraCompAncillaryMemberTransfer::ReadState;
    QList<KelvraCompAncillaryMemberTransfer::AncillaryMember> members;
    QString why;
    // Refused is set for a damaged file only and is otherwise left as the caller passed it, so it
    // should start out empty.
    if (KelvraCompAncillaryMemberTransfer::ReadAncillaryFile(Path, FileName, members, &why) == ReadState::Damaged
        && Refused)
        *Refused = why;
    QList<AncillaryRow> rows;
    for (const auto& m : members) {
        AncillaryRow row;
        row.mark = m.mark;
        row.memberSize = m.memberSize;
        row.description = m.description;
        splitFile(m.drawingFile, row.file, row.path);
        // An index outside the list falls back to 0. With 4 headings, a stored 6 shows the first
        // one.
        const int index = m.scheduleHeading >= 0 && m.scheduleHeading < Headings.size() ? m.scheduleHeading : 0;
        // value() gives an empty string when there are no headings at all, where indexing would be
        // invalid.
        row.heading = Headings.value(index);
        rows.append(row);
    }
    // Keeps one row to type into when the file has no members.
    if (rows.isEmpty())
        rows.append(AncillaryRow{});
    return rows;
}

// Works in two stages: the loop checks the rows and collects the members, and only after the last
// row has passed is the file touched. Each failure returns false, which keeps the dialog open with
// the user's entries.
bool SaveData(const QList<AncillaryRow>& Rows, const QString& Path, const QString& FileName,
              const QStringList& Headings, const LegacyDialogs::DialogHost& Host)
{
    const MessageHost messages{Host.application, Host.screen};
    QSet<QString> seen;
    QList<KelvraCompAncillaryMemberTransfer::AncillaryMember> members;
    for (const AncillaryRow& row : Rows) {
        if (row.blank())
            continue; // an empty row is not written
        // The cut comes before the checks, so two marks that differ only after the 15th character
        // count as the same mark.
        const QString m = row.mark.left(MarkLength);
        if (!filled(m)) {
            show(QStringLiteral("Mark name can not be empty."), Host);
            return false;
        }
        // every row takes part in the repeat check, with or without a
        // drawing file, so that no row overwrites an earlier one
        if (seen.contains(m)) {
            show(QStringLiteral("The mark ") + m
                     + QStringLiteral(" already exists.\nPlease change this mark before contuing."),
                 Host);
            return false;
        }
        bool deleted = false;
        bool readError = false;
        // Looks the mark up in the job itself, after the repeat check among the rows; deleted then
        // selects the message that sends the user to the Deleted list.
        if (KelvraCompMemberDataTransfer::MarkExists(Path, FileName, m, deleted, false, messages, readError)) {
            show(deleted ? QStringLiteral("The mark ") + m
                               + QStringLiteral(" already exists (as is in Deleted list).\nYou should erase this "
                                                "mark from Deleted list if you wish to reuse.\nEnter a new mark "
                                                "before contuing.")
                         : QStringLiteral("The mark ") + m
                               + QStringLiteral(" already exists.\nPlease change this mark before contuing."),
                 Host);
            return false;
        }
        if (readError)
            return false; // reported; the mark may be taken
        // Nothing is put between the parts, so the path cell must end with a separator, as
        // splitFile and StringGridSelectCell leave it.
        const QString drawing = row.path + row.file;
        // The drawing is optional, but once given it must be an existing file; a path without a
        // file name fails, because a folder is not a file.
        if (filled(drawing) && !QFileInfo(QDir::fromNativeSeparators(drawing)).isFile()) {
            show(QStringLiteral("The file name and path for mark ") + m + QStringLiteral(" are not valid."), Host);
            return false;
        }
        seen.insert(m);
        // A heading that is empty or not in the list gives indexOf -1, which is raised to 0, so
        // such a row is stored under the first heading and shows it when loaded again.
        members.append({m, row.memberSize, row.description, filled(drawing) ? drawing : QString(),
                        static_cast<qint32>(std::max<qsizetype>(0, Headings.indexOf(row.heading)))});
    }
    {
        // the list replaces the file only when the file was read whole
        QList<KelvraCompAncillaryMemberTransfer::AncillaryMember> old;
        QString why;
        if (KelvraCompAncillaryMemberTransfer::ReadAncillaryFile(Path, FileName, old, &why)
            == KelvraCompAncillaryMemberTransfer::ReadState::Damaged) {
            show(why, Host);
            return false;
        }
    }
    // Created after the checks, so it is not yet in place while their messages are shown, and it
    // lasts until the function returns.
    const KelvraCompDeleteMarksDialog::BusyCursor busy;
    if (!KelvraCompAncillaryMemberTransfer::WriteAncillaryMembers(Path, FileName, members)) {
        show(QStringLiteral("The ancillary members could not be saved."), Host);
        return false;
    }
    return true;
}

} // namespace KelvraCompAncillaryMemberDlg

using KelvraCompAncillaryMemberDlg::AncillaryRow;

// Builds the widgets first and loads the rows last, because filling the table uses the Delete
// button and the headings.
TAncilliaryMemberDlg::TAncilliaryMemberDlg(const QString& Path, const QString& FileName, const QStringList& Headings,
                                           const LegacyDialogs::DialogHost& Host, QWidget* parent)
    : QDialog(parent), m_path(Path), m_name(FileName), m_headings(Headings), m_host(Host)
{
    auto* layout = new QVBoxLayout(this);
    StringGrid = new QTableWidget(0, 7, this);
    StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Mark"), QStringLiteral("Member size"),
                                           QStringLiteral("Description"), QStringLiteral("File"),
                                           QStringLiteral("Path"), QStringLiteral("Display on schedule")});
    StringGrid->verticalHeader()->hide();
    // Column 5, the path, has no width here, as it is stretched over the remaining space below.
    for (const auto& [column, width] : {std::pair{0, 20}, {1, 40}, {2, 100}, {3, 100}, {4, 100}, {6, 130}})
        StringGrid->setColumnWidth(column, width);
    StringGrid->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    layout->addWidget(StringGrid);
    auto* row = new QHBoxLayout;
    AddBtn = new QPushButton(QStringLiteral("&Add"), this);
    AddBtn->setToolTip(QStringLiteral("Add more members to the list"));
    btnDelete = new QPushButton(QStringLiteral("&Delete"), this);
    btnDelete->setToolTip(QStringLiteral("Delete the currently highlighted member from the list"));
    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setToolTip(QStringLiteral("Accept the list and return"));
    OKBtn->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setToolTip(QStringLiteral("Ignore changes and return"));
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    AddBtn->setObjectName(QStringLiteral("AddBtn"));
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* b : {AddBtn, btnDelete, OKBtn, cancel})
        row->addWidget(b);
    layout->addLayout(row);
    connect(AddBtn, &QPushButton::clicked, this, &TAncilliaryMemberDlg::AddBtnClick);
    connect(btnDelete, &QPushButton::clicked, this, &TAncilliaryMemberDlg::btnDeleteClick);
    connect(OKBtn, &QPushButton::clicked, this, &TAncilliaryMemberDlg::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(StringGrid, &QTableWidget::cellClicked, this, &TAncilliaryMemberDlg::StringGridSelectCell);
    resize(720, 360);
    QString refused;
    // A damaged file yields the one empty row together with the text in refused.
    SetStringGridData(KelvraCompAncillaryMemberDlg::LoadRows(Path, FileName, Headings, &refused));
    if (!refused.isEmpty()) {
        // nothing to edit: the damaged file is shown read-only and kept
        m_refused = true;
        newkelvrawerr::KELVRAShowMessage(refused, Host.application, Host.screen);
        StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        StringGrid->setEnabled(false);
        // Cancel stays enabled as the way out of the locked dialog.
        for (QPushButton* b : {AddBtn, btnDelete, OKBtn})
            b->setEnabled(false);
    }
}

// Replaces the whole table. Each row is made by AddBtnClick, so its items and heading box exist
// before they are filled.
void TAncilliaryMemberDlg::SetStringGridData(const QList<AncillaryRow>& Rows)
{
    StringGrid->setRowCount(0);
    for (const AncillaryRow& r : Rows) {
        AddBtnClick();
        const int at = StringGrid->rowCount() - 1;
        const QStringList cells{r.mark, r.memberSize, r.description, r.file, r.path};
        // The cells are shifted by one, since column 0 holds the row number.
        for (int c = 0; c < cells.size(); ++c)
            StringGrid->item(at, c + 1)->setText(cells.at(c));
        // The box is not editable, so a text missing from its list changes nothing and the row
        // stays without a heading.
        static_cast<QComboBox*>(StringGrid->cellWidget(at, 6))->setCurrentText(r.heading);
    }
    // AddBtnClick has enabled Delete for every row added, so the state is set anew here: a single
    // blank row leaves nothing to delete.
    btnDelete->setEnabled(StringGrid->rowCount() > 1 || !rows().value(0).blank());
}

// Reads the table in the field order of AncillaryRow. A heading box with no selection gives an
// empty heading, which lets an untouched row count as blank.
QList<AncillaryRow> TAncilliaryMemberDlg::rows() const
{
    QList<AncillaryRow> out;
    for (int r = 0; r < StringGrid->rowCount(); ++r) {
        const auto text = [&](int c) { return StringGrid->item(r, c) ? StringGrid->item(r, c)->text() : QString(); };
        const auto* combo = static_cast<const QComboBox*>(StringGrid->cellWidget(r, 6));
        out.append({text(1), text(2), text(3), text(4), text(5), combo ? combo->currentText() : QString()});
    }
    return out;
}

// Runs after each insertion or removal to keep column 0 counting from 1 without gaps; it needs an
// item in column 0 of every row.
void TAncilliaryMemberDlg::renumber()
{
    for (int r = 0; r < StringGrid->rowCount(); ++r)
        StringGrid->item(r, 0)->setText(QString::number(r + 1));
}

void TAncilliaryMemberDlg::AddBtnClick()
{
    const int at = StringGrid->rowCount();
    StringGrid->insertRow(at);
    // Columns 0 to 5 get items, while column 6 holds the heading box instead.
    for (int c = 0; c < 6; ++c)
        StringGrid->setItem(at, c, new QTableWidgetItem);
    // Enabled is the only flag set, so the row number can be neither edited nor selected.
    StringGrid->item(at, 0)->setFlags(Qt::ItemIsEnabled);
    auto* combo = new QComboBox(StringGrid);
    combo->addItems(m_headings);
    // Filling an empty box selects its first entry. Without this reset every new row would carry a
    // heading, never count as blank and be refused on saving for its missing mark.
    combo->setCurrentIndex(-1);
    StringGrid->setCellWidget(at, 6, combo);
    renumber();
    btnDelete->setEnabled(true);
}

void TAncilliaryMemberDlg::btnDeleteClick()
{
    // With no current row, currentRow() is -1 and the first row is meant; the question names its
    // mark before anything is removed.
    const int at = std::max(0, StringGrid->currentRow());
    const QString mark = StringGrid->item(at, 1) ? StringGrid->item(at, 1)->text() : QString();
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to delete mark ") + mark, mtWarning,
                                        mbYes | mbNo, 0, m_host.application, m_host.screen)
        != mrYes)
        return;
    // The only row is emptied instead of removed, so the table keeps at least one row. Delete is
    // then switched off, and AddBtnClick switches it on again.
    if (StringGrid->rowCount() < 2) {
        for (int c = 1; c < 6; ++c)
            StringGrid->item(at, c)->setText(QString());
        static_cast<QComboBox*>(StringGrid->cellWidget(at, 6))->setCurrentIndex(-1);
        btnDelete->setEnabled(false);
        return;
    }
    StringGrid->removeRow(at);
    renumber();
}

void TAncilliaryMemberDlg::StringGridSelectCell(int Row, int Column)
{
    // Only a click in the File column opens the drawing selection.
    if (Column != 4)
        return;
    // The current drawing is passed in as path plus name, and the same variable is read afterwards
    // as the choice. A cancelled or empty choice leaves both cells as they are.
    QString file = StringGrid->item(Row, 5)->text() + StringGrid->item(Row, 4)->text();
    if (!SiblingDialogServices::current().ShowDXFClass(m_host, file) || file.isEmpty())
        return;
    const QFileInfo picked(file);
    StringGrid->item(Row, 4)->setText(picked.fileName());
    // absolutePath() has no trailing separator below the root, so one is added to let path and
    // file be joined directly. On Windows, "C:/dwg/b1.dxf" fills the cells with "b1.dxf" and
    // "C:\dwg\".
    StringGrid->item(Row, 5)->setText(QDir::toNativeSeparators(picked.absolutePath()) + QDir::separator());
}

void TAncilliaryMemberDlg::OKBtnClick()
{
    // Second guard besides the disabled button: the empty row shown for a damaged file must not
    // reach SaveData.
    if (m_refused)
        return;
    // The dialog closes only after a successful save; otherwise it stays open so that the reported
    // row can be corrected.
    if (KelvraCompAncillaryMemberDlg::SaveData(rows(), m_path, m_name, m_headings, m_host))
        accept();
}

// Path, name and headings are fetched once before the dialog is made, so loading and saving work
// on the same file and heading order. The last callback is empty because OKBtnClick has already
// saved the list by the time the dialog is accepted.
bool ShowAncilliaryMemberDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData,
                             TClientData& ClientData)
{
    const QString path = SystemData.GetLastDataPath();
    const QString name = SystemData.GetLastFileName();
    const QStringList headings = KelvraCompAncillaryMemberDlg::ScheduleHeadings(ClientData);
    return LegacyDialogs::ShowHostedDialog<TAncilliaryMemberDlg>(
        Host, QStringLiteral("Ancilliary Members"),
        [&](QWidget* owner) { return std::make_unique<TAncilliaryMemberDlg>(path, name, headings, Host, owner); },
        [](TAncilliaryMemberDlg&) {});
}

} // namespace KelvracompInputDialogs
