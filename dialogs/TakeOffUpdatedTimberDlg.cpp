/*
 * Lists replaced timbers in a grid with three tick boxes per mark, and turns the ticks into a
 * final list when the caller asks for it. The dialog works on its own copy of the list, whose
 * Force flags say which parts are compulsory, and boxChanged() ticks those again when the user
 * clears them. Decisions() reads the boxes and passes a further copy through
 * ApplyUpdatedTimberDecisions(), where the same flags come to mean "accepted".
 * ShowUpdatedTimberDlg() replaces the caller's list with that result on OK only. Printing takes
 * its text straight from the grid.
 */
#include "dialogs/TakeOffUpdatedTimberDlg.h"

#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace {

// The columns before this one hold text. Part 0, 1 or 2 of an entry sits in column 3, 4 or 5, and
// the code converts between the two by adding or subtracting this value.
constexpr int FirstBoxColumn = 3;
const char* const Headings[] = {"Mark", "Original Selection", "Recommended Selection", "Timber", "Grade", "Size"};

// Maps a part number to its Force flag: 0 is timber, 1 is grade and any other number gives size,
// so callers check the range first.
bool forced(const UpDatedTimberRecord& r, int part)
{
    return part == 0 ? r.ForceTimber : part == 1 ? r.ForceGrade : r.ForceSize;
}

} // namespace

QString UpdatedTimberText(const TimberRecord& T, const QString& SystemPath, MaterialCodeTypeSet MaterialCodeType)
{
    return TakeoffUtilities::SetSizeStr(MaterialCodeType, T.Timber, T.Depth, T.Width, T.Grade, SystemPath, 1) + QLatin1Char(' ')
           + TakeoffUtilities::GetLOSPString(T.LOSPTreated, T.TreatmentClass);
}

void ApplyUpdatedTimberDecisions(TUpDatedTimberRecordArray& List, const QList<std::array<bool, 3>>& Accepted)
{
    // Stops at the shorter of the two lists. An entry without a matching decision keeps its flags
    // and its recommended timber.
    for (int i = 0; i < List.size() && i < Accepted.size(); ++i) {
        UpDatedTimberRecord& r = List[i];
        r.ForceTimber = Accepted.at(i)[0];
        r.ForceGrade = Accepted.at(i)[1];
        r.ForceSize = Accepted.at(i)[2];
        TimberRecord& u = r.UpdatedTimber;
        const TimberRecord& c = r.CurrentTimber;
        // For example, take a current timber A, grade G1, 90 x 45 and a recommended B, grade G2,
        // 140 x 45. Declining only the grade gives B, G1, 140 x 45. Declining the timber gives A,
        // G1, 90 x 45 whatever the other two ticks say, because a grade or size chosen for B need
        // not exist for A.
        if (!r.ForceTimber) {
            u.Timber = c.Timber;
            u.Grade = c.Grade;
            u.Depth = c.Depth;
            u.Width = c.Width;
        }
        if (!r.ForceGrade)
            u.Grade = c.Grade;
        if (!r.ForceSize) {
            u.Depth = c.Depth;
            u.Width = c.Width;
        }
    }
}

// Measures the texts while it fills the grid, then fixes the column widths and the grid's total
// width from them. The list is copied into m_list, so the caller's list stays as it is while the
// dialog is open.
TUpdatedTimberDlg::TUpdatedTimberDlg(QWidget* Parent, const TUpDatedTimberRecordArray& List, const QString& SystemPath,
                                     MaterialCodeTypeSet MaterialCodeType)
    : QDialog(Parent), m_list(List)
{
    setWindowTitle(QStringLiteral("Updated Timbers"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(QStringLiteral(" The following marks have their timber selections updated. Please "
                                                  "check each mark to ensure the recommended selection is adequate."),
                                   this);
    explanation->setObjectName(QStringLiteral("Label1"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    m_accept = new QLabel(QStringLiteral("ACCEPT"), this);
    m_accept->setObjectName(QStringLiteral("Label2"));
    // A plain widget without a layout, so the label inside it stays where move() puts it further
    // down. Placed in the layout directly, the label would be positioned by the layout instead.
    auto* acceptRow = new QWidget(this);
    m_accept->setParent(acceptRow);
    layout->addWidget(acceptRow);

    m_grid = new QTableWidget(int(List.size()), 6, this);
    m_grid->setObjectName(QStringLiteral("AdvStringGrid1"));
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics normal(font());
    QList<int> widths;
    QStringList headings;
    for (const char* h : Headings) {
        headings << QString::fromLatin1(h);
        // Each column starts at the width of its bold heading plus one "W" as padding. The three
        // text columns may grow with their contents below; the box columns keep this width.
        widths << boldMetrics.horizontalAdvance(headings.constLast() + QLatin1Char('W'));
    }
    m_grid->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < List.size(); ++row) {
        const UpDatedTimberRecord& r = List.at(row);
        const QString texts[] = {r.MarkStr, UpdatedTimberText(r.CurrentTimber, SystemPath, MaterialCodeType),
                                 UpdatedTimberText(r.UpdatedTimber, SystemPath, MaterialCodeType)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_grid->setItem(row, c, item);
            widths[c] = qMax(widths[c], normal.horizontalAdvance(texts[c] + QLatin1Char('W')));
        }
        for (int part = 0; part < 3; ++part) {
            auto* box = new QTableWidgetItem;
            box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // Every part starts as accepted, compulsory or not, so pressing OK at once takes all
            // recommendations.
            box->setCheckState(Qt::Checked);
            m_grid->setItem(row, FirstBoxColumn + part, box);
        }
    }
    // Starts with a small allowance on top of the column widths.
    int total = 5;
    for (int c = 0; c < 6; ++c) {
        m_grid->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    // the heading row counts as a row of the grid
    if (List.size() + 1 > 10)
        total += 20;
    m_grid->setFixedWidth(total);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    // Centres the label over the three box columns. With widths 40, 200, 220, 60, 50 and 50 the
    // boxes start at 460 and span 160, so their middle is 540 and a label 50 wide goes to 515.
    const int boxesLeft = widths[0] + widths[1] + widths[2];
    const int boxesWidth = widths[3] + widths[4] + widths[5];
    m_accept->adjustSize();
    m_accept->move(boxesLeft + boxesWidth / 2 - m_accept->width() / 2, 0);
    acceptRow->setFixedSize(total, m_accept->height());
    layout->addWidget(m_grid);
    // Connected after the grid is filled, as each change to an item would otherwise call
    // boxChanged() during the setup.
    connect(m_grid, &QTableWidget::itemChanged, this, &TUpdatedTimberDlg::boxChanged);

    auto* buttons = new QDialogButtonBox(this);
    auto* print = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("PrintBtn"));
    buttons->addButton(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn2"));
    connect(print, &QPushButton::clicked, this, &TUpdatedTimberDlg::PrintBtnClick);
    connect(buttons, &QDialogButtonBox::accepted, this, &TUpdatedTimberDlg::accept);
    layout->addWidget(buttons);
}

QTableWidgetItem* TUpdatedTimberDlg::AcceptBox(int Row, int Part) const
{
    return m_grid->item(Row, FirstBoxColumn + Part);
}

void TUpdatedTimberDlg::boxChanged(QTableWidgetItem* Item)
{
    // Negative for the text columns, which the range test then turns away along with rows that
    // have no entry in m_list.
    const int part = Item->column() - FirstBoxColumn;
    if (part < 0 || part > 2 || Item->row() >= m_list.size())
        return;
    // a compulsory part is ticked again
    if (forced(m_list.at(Item->row()), part) && Item->checkState() != Qt::Checked) {
        // Setting the tick emits itemChanged again, which would call this method from within
        // itself. The blocker holds back the grid's signals until the end of this block.
        const QSignalBlocker block(m_grid);
        Item->setCheckState(Qt::Checked);
    }
}

// Reads the boxes as they stand, so it can be called while the dialog is open or after it has
// closed, as often as needed.
TUpDatedTimberRecordArray TUpdatedTimberDlg::Decisions() const
{
    QList<std::array<bool, 3>> accepted;
    for (int row = 0; row < m_list.size(); ++row)
        accepted.append({AcceptBox(row, 0)->checkState() == Qt::Checked,
                         AcceptBox(row, 1)->checkState() == Qt::Checked,
                         AcceptBox(row, 2)->checkState() == Qt::Checked});
    // The flags are overwritten in this copy only. m_list must keep its own, since boxChanged()
    // goes on using them to tell which parts are compulsory.
    TUpDatedTimberRecordArray list = m_list;
    ApplyUpdatedTimberDecisions(list, accepted);
    return list;
}

// Prints a heading and then one line for each mark with its original and recommended timber. The
// ticks play no part, so a declined change is printed like an accepted one.
void TUpdatedTimberDlg::PrintBtnClick()
{
    PrintGuarded([this] {
        TKELVRAPrinter& printer = *KELVRAPrinter();
        printer.SetTitle(QStringLiteral("Updated Timber List"));
        printer.BeginDoc();
        KXCanvas& canvas = printer.GetCanvas();
        QFont font = canvas.font();
        PrintLocRec loc;
        // The margins follow the canvas font, three "W" wide and two lines high, and so scale with
        // the printer's resolution.
        const int left = 3 * GetMyTextWidth(canvas, QStringLiteral("W"));
        const int top = 2 * GetMyTextHeight(canvas, QStringLiteral("H"));
        loc.TopX = left;
        loc.TopY = top;
        font.setBold(true);
        canvas.setFont(font);
        GotoTxy(canvas, loc, QStringLiteral("Updated Timber List"));
        font.setBold(false);
        canvas.setFont(font);
        GotoTxy(canvas, loc, QString());
        // a list longer than a page goes on over as many pages as it needs
        const int bottom = printer.GetPageHeight() - top;
        // The position is set here only at the top of a page; between lines the loop relies on
        // GotoTxy() moving loc down.
        for (int row = 0; row < m_grid->rowCount(); ++row) {
            const QString line = m_grid->item(row, 0)->text() + QStringLiteral(" Change from ")
                                 + m_grid->item(row, 1)->text() + QStringLiteral(" to ")
                                 + m_grid->item(row, 2)->text();
        // Keeps two line heights free above the bottom margin. With a bottom of 1000 and a line
        // height of 20, a line at 960 is still printed, while one at 961 starts a new page.
        if (loc.TopY + 2 * GetMyTextHeight(canvas, line) > bottom) {
                printer.NewPage();
                // Clears whatever position the last page left behind before the margins are set
                // again, so the new page starts at the same place as the first.
                loc = PrintLocRec{};
                loc.TopX = left;
                loc.TopY = top;
            }
            GotoTxy(canvas, loc, line);
        }
        printer.EndDoc();
    });
}

bool ShowUpdatedTimberDlg(QWidget* Parent, TUpDatedTimberRecordArray& List, const QString& SystemPath,
                          MaterialCodeTypeSet MaterialCodeType)
{
    TUpdatedTimberDlg dialog(Parent, List, SystemPath, MaterialCodeType);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog is closed but still exists here, so its boxes can still be read.
    List = dialog.Decisions();
    return true;
}
