/*
 * Lets the user reorder the marks of a member file, working on a list in memory and touching the
 * file only on OK. ManageMarkOrder keeps the order last read from the file, the order shown and
 * the selected row, and the dialog copies these into its list box after each move. A mark and the
 * alternative sizes below it move as one block. On OK, apply first tries to write all records in
 * one go, and falls back to single moves when the file no longer matches the list.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompManageMarksDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"
#include "model/member/MemberFileImage.h"
#include "model/member/MemberFileMaintenance.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace {

using KelvraCompDeleteMarksDialog::IsAlternativeSize;

// The 0-based record position of the live mark in the member file, -1
// when it is not there.
int filePosition(const QString& path, const QString& name, const QString& mark, const MessageHost& host)
{
    MemberFileImage image;
    bool refused = false;
    if (image.open(mct_Australia, path, name, host, refused) != MemberFileImage::OpenResult::Opened)
        return -1;
    TBeamDetails work;
    image.readAll(work);
    // Deleted records are counted too, so this is a place in the file and not in the list: with
    // records A, a deleted B and C, mark C gives 2 although the list shows it at row 1.
    const QList<MemberFileImage::Record>& records = image.records();
    for (qsizetype i = 0; i < records.size(); ++i)
        if (!records.at(i).deleted && records.at(i).name == mark)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void ManageMarkOrder::load(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host)
{
    setMarks(KelvraCompDeleteMarksDialog::LiveMarks(path, name, 0, host));
}

void ManageMarkOrder::setMarks(const QStringList& marks)
{
    // Both lists start out equal, so apply without any move finds nothing to do and leaves the
    // file alone.
    m_fileOrder = marks;
    m_list = marks;
    m_selected = -1;
}

void ManageMarkOrder::select(int index)
{
    // An index outside the list becomes -1, no selection; that covers the -1 a list widget reports
    // when it has no current row.
    m_selected = index >= 0 && index < m_list.size() ? index : -1;
}

// Finds the block around Index, which must be a valid row: upwards to the nearest mark that is not
// an alternative size, or to the top, then downwards over the alternative sizes that follow. In A,
// A1, A2, B, with A1 and A2 as alternative sizes, row 2 gives 0 to 2 and row 3 gives 3 to 3.
void ManageMarkOrder::GetMarkPosInList(int& StartPos, int& EndPos, int Index) const
{
    const int count = static_cast<int>(m_list.size());
    StartPos = Index;
    while (StartPos > 0 && IsAlternativeSize(m_list.at(StartPos)))
        --StartPos;
    EndPos = Index;
    while (EndPos + 1 < count && IsAlternativeSize(m_list.at(EndPos + 1)))
        ++EndPos;
}

bool ManageMarkOrder::canMoveUp() const
{
    if (m_selected < 0)
        return false;
    int start = 0;
    int end = 0;
    GetMarkPosInList(start, end, m_selected);
    return start > 0;
}

bool ManageMarkOrder::canMoveDown() const
{
    if (m_selected < 0)
        return false;
    int start = 0;
    int end = 0;
    GetMarkPosInList(start, end, m_selected);
    return end < m_list.size() - 1;
}

void ManageMarkOrder::MoveMarkUp()
{
    if (!canMoveUp())
        return;
    int start = 0;
    int end = 0;
    GetMarkPosInList(start, end, m_selected);
    int aboveStart = 0;
    int aboveEnd = 0;
    // Row start - 1 is the last of the block above, and the search widens from there. It cannot
    // run into the selected block, whose first row is not an alternative size when start is above
    // 0.
    GetMarkPosInList(aboveStart, aboveEnd, start - 1);
    const QStringList above = m_list.mid(aboveStart, aboveEnd - aboveStart + 1);
    const QStringList block = m_list.mid(start, end - start + 1);
    QStringList fresh = m_list.mid(0, aboveStart);
    fresh += block;
    fresh += above;
    fresh += m_list.mid(end + 1);
    m_list = fresh;
    // The selection follows its mark. In A, B, B1, C with C selected at row 3, the block B, B1 is
    // passed, the list becomes A, C, B, B1 and the selection 3 - 2 = 1.
    m_selected -= static_cast<int>(above.size());
}

void ManageMarkOrder::MoveMarkDown()
{
    if (!canMoveDown())
        return;
    int start = 0;
    int end = 0;
    GetMarkPosInList(start, end, m_selected);
    int belowStart = 0;
    int belowEnd = 0;
    // Row end + 1 starts the next block. In A, A1, B with A1 selected, B goes ahead of both and
    // the selection becomes 1 + 1 = 2.
    GetMarkPosInList(belowStart, belowEnd, end + 1);
    const QStringList below = m_list.mid(belowStart, belowEnd - belowStart + 1);
    const QStringList block = m_list.mid(start, end - start + 1);
    QStringList fresh = m_list.mid(0, start);
    fresh += below;
    fresh += block;
    fresh += m_list.mid(belowEnd + 1);
    m_list = fresh;
    m_selected += static_cast<int>(below.size());
}

int ManageMarkOrder::apply(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host)
{
    // the moves the shown order takes, one mark at a time from the top
    int moved = 0;
    {
        // A trial run on a copy, which yields the count to return. File order A, B, C shown as C,
        // A, B takes one move: C goes to the front and the rest already fits.
        QStringList order = m_fileOrder;
        for (int i = 0; i < m_list.size() && i < order.size(); ++i) {
            if (order.at(i) == m_list.at(i))
                continue;
            // Rows before i already agree, so the mark can only be further down.
            const qsizetype from = order.indexOf(m_list.at(i), i + 1);
            if (from < 0)
                break;
            order.move(from, i);
            ++moved;
        }
    }
    if (moved == 0)
        return 0;
    const MessageHost messages{host.application, host.screen};
    switch (rewriteInOrder(path, name, messages)) {
    case Rewrite::Written:
        // Read again so that a later apply compares with what the file now holds.
        m_fileOrder = KelvraCompDeleteMarksDialog::LiveMarks(path, name, 0, host);
        return moved;
    case Rewrite::Failed:
        // A failed read or write is not followed by single moves; only a mismatch between file and
        // list is.
        return 0;
    case Rewrite::Changed:
        break;
    }
    // the file no longer holds the marks shown: what can still be moved is
    // moved one mark at a time
    moved = 0;
    for (int i = 0; i < m_list.size() && i < m_fileOrder.size(); ++i) {
        if (m_fileOrder.at(i) == m_list.at(i))
            continue;
        // The target is looked up afresh each time, since an earlier move may have shifted the
        // records.
        const int target = filePosition(path, name, m_fileOrder.at(i), messages);
        if (target < 0)
            break; // the file changed under the dialog or cannot be read
        if (KelvraCompMemberDataTransfer::MoveMarkPosInFile(path, name, m_list.at(i), target, messages))
            ++moved;
        m_fileOrder = KelvraCompDeleteMarksDialog::LiveMarks(path, name, 0, host);
    }
    return moved;
}

ManageMarkOrder::Rewrite ManageMarkOrder::rewriteInOrder(const QString& path, const QString& name,
                                                         const MessageHost& host) const
{
    MemberFileImage image;
    bool refused = false;
    const MemberFileImage::OpenResult opened = image.open(mct_Australia, path, name, host, refused);
    // A missing file counts as a mismatch and gives no message here, unlike a file that is refused
    // or cannot be read.
    if (opened == MemberFileImage::OpenResult::Missing)
        return Rewrite::Changed;
    QString reason;
    auto work = KELVRAcompconstants::CreateBeamDetails();
    if (opened == MemberFileImage::OpenResult::Refused)
        reason = QObject::tr("it could not be brought to the current version");
    else if (opened == MemberFileImage::OpenResult::Failed)
        reason = image.error();
    else if (!image.readAll(*work))
        reason = QObject::tr("mark %1 of %2: %3").arg(image.failedAt()).arg(image.count()).arg(image.error());
    if (!reason.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(MemberFileWriting::refusedSaveText(image.file(), reason), host.application,
                                         host.screen);
        return Rewrite::Failed;
    }
    // the live records by name; the flagged ones keep their places and the
    // live places take the live marks in the order shown
    const QList<MemberFileImage::Record>& records = image.records();
    QHash<QString, int> live;
    // Two live records with one name also count as a mismatch, because a name would no longer tell
    // which record to take.
    for (int i = 0; i < records.size(); ++i)
        if (!records.at(i).deleted && live.contains(records.at(i).name))
            return Rewrite::Changed;
        else if (!records.at(i).deleted)
            live.insert(records.at(i).name, i);
    // Equal counts matter for the write below: it takes one list entry for each live record, so
    // next cannot run past the end of the list.
    if (live.size() != m_list.size())
        return Rewrite::Changed;
    for (const QString& mark : m_list)
        if (!live.contains(mark))
            return Rewrite::Changed;
    const QByteArray header = MemberFileWriting::header(static_cast<qint32>(records.size()));
    // The pieces are views and hold no copy, so header must stay alive until replaceFile is done.
    QList<QByteArrayView> pieces{header};
    qsizetype next = 0;
    for (int i = 0; i < records.size(); ++i) {
        // With records A, a deleted X, B, C and the shown order C, A, B, the file is written as C,
        // X, A, B.
        const int from = records.at(i).deleted ? i : live.value(m_list.at(next++));
        pieces.append(image.recordRange(from, from));
    }
    return MemberFileWriting::replaceFile(image.file(), pieces, host) ? Rewrite::Written : Rewrite::Failed;
}

TManageMarkDlg::TManageMarkDlg(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host,
                               QWidget* parent)
    : QDialog(parent), m_path(path), m_name(name), m_host(host)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Select a mark and use the up/down buttons to move the mark position in the list"),
                   this));
    auto* row = new QHBoxLayout;
    ListBox1 = new QListWidget(this);
    row->addWidget(ListBox1);
    auto* moves = new QVBoxLayout;
    MoveMarkUp = new QPushButton(QStringLiteral("\u25b2"), this);
    MoveMarkUp->setObjectName(QStringLiteral("MoveMarkUp"));
    MoveMarkDown = new QPushButton(QStringLiteral("\u25bc"), this);
    MoveMarkDown->setObjectName(QStringLiteral("MoveMarkDown"));
    moves->addWidget(MoveMarkUp);
    moves->addWidget(MoveMarkDown);
    moves->addStretch();
    row->addLayout(moves);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TManageMarkDlg::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        Order.select(row);
        SetButtons();
    });
    connect(MoveMarkUp, &QPushButton::clicked, this, [this] {
        Order.MoveMarkUp();
        showList();
    });
    connect(MoveMarkDown, &QPushButton::clicked, this, [this] {
        Order.MoveMarkDown();
        showList();
    });
    // Loaded after the widgets and connections exist, as showList fills the list box and sets the
    // buttons.
    Order.load(path, name, host);
    showList();
}

void TManageMarkDlg::showList()
{
    // Clearing the box would otherwise report row -1, and the connected handler would wipe the
    // selection in Order before it is put back below.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(Order.list());
    SetSelectedMarkPos();
    SetButtons();
}

void TManageMarkDlg::SetSelectedMarkPos()
{
    ListBox1->setCurrentRow(Order.selected());
}

void TManageMarkDlg::SetButtons()
{
    MoveMarkUp->setEnabled(Order.canMoveUp());
    MoveMarkDown->setEnabled(Order.canMoveDown());
}

void TManageMarkDlg::OkBtnClick()
{
    // The busy cursor lasts until the function returns. The dialog closes with OK whatever count
    // apply gives.
    const KelvraCompDeleteMarksDialog::BusyCursor busy;
    Order.apply(m_path, m_name, m_host);
    accept();
}

bool ShowManageMarkDlg(const LegacyDialogs::DialogHost& Host, const QString& Path, const QString& FileName)
{
    return LegacyDialogs::ShowHostedDialog<TManageMarkDlg>(
        Host, QString(),
        [&](QWidget* owner) { return std::make_unique<TManageMarkDlg>(Path, FileName, Host, owner); },
        [](TManageMarkDlg&) {});
}

} // namespace KelvracompInputDialogs
