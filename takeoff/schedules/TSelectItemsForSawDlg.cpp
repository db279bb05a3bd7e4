/*
 * Lets the user choose which members, blocking and additional timber items go to the saw, then
 * stores those choices in the job. The call that opens the window builds the order lists of every
 * floor, turns them into one SawSelection, and stores and saves only after OK. The dialog keeps a
 * copy of that selection and fills three grids from it. Reading back lays ticks and cut texts over
 * the copy by row number, so grid row r must stay list row r: sorting a grid or inserting rows
 * would put choices on the wrong items.
 */
#include "takeoff/schedules/TSelectItemsForSawDlg.h"

#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QFontMetrics>
#include <QVBoxLayout>

using namespace OrderItemsRules;

namespace {

// Leaving out ItemIsEditable means the cell can be selected but not typed over. The table owns the
// item once it is set.
QTableWidgetItem* fixed(const QString& text)
{
    auto* i = new QTableWidgetItem(text);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

// The cell has a check box and no text, so the column measuring below sees an empty string for it.
QTableWidgetItem* check(bool on)
{
    auto* i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return i;
}

// The "Cut To" drop-down: empty, then the three texts.
QComboBox* cutTo(QWidget* parent, const QString& text)
{
    auto* c = new QComboBox(parent);
    c->addItem(QString());
    c->addItems(CutToTexts());
    // findText gives -1 for a text that is not in the list, and max turns that into 0, the empty
    // entry.
    c->setCurrentIndex(std::max(0, c->findText(text)));
    return c;
}

// The "Cut To" choice lives in a cell widget, not in the table item, so item(r, c) would not find
// it. A cell without a drop-down reads as empty.
QString comboText(const QTableWidget* g, int r, int c)
{
    const auto* box = qobject_cast<const QComboBox*>(g->cellWidget(r, c));
    return box ? box->currentText() : QString();
}

// A cell without an item counts as not ticked.
bool ticked(const QTableWidget* g, int r, int c)
{
    return g->item(r, c) && g->item(r, c)->checkState() == Qt::Checked;
}

// A tick that leaves "Cut To" empty chooses "Stock Length".
void tickFillsCutTo(QTableWidget* g, int checkColumn, int cutColumn)
{
    // itemChanged reports changes made by code as well as by the user, and for every column, hence
    // the column test. The grid is also the context object, so the connection ends with it.
    QObject::connect(g, &QTableWidget::itemChanged, g, [g, checkColumn, cutColumn](QTableWidgetItem* item) {
        if (item->column() != checkColumn)
            return;
        auto* box = qobject_cast<QComboBox*>(g->cellWidget(item->row(), cutColumn));
        if (!box)
            return;
        QString text = box->currentText();
        // TickSawRow works on a local string, so its result has to be selected in the drop-down
        // afterwards.
        TickSawRow(item->checkState() == Qt::Checked, text);
        box->setCurrentIndex(std::max(0, box->findText(text)));
    });
}

} // namespace

TSelectItemsForSawDlg::TSelectItemsForSawDlg(const SawSelection& Selection, QWidget* Parent)
    : QDialog(Parent), m_selection(Selection)
{
    setWindowTitle(QStringLiteral("Items to be cut by the saw"));
    m_members = new QTableWidget(int(Selection.Members.size()), 4, this);
    m_members->setObjectName(QStringLiteral("AdvStringGrid1"));
    // Column positions are plain numbers throughout: here 2 is the tick and 3 the drop-down, and
    // selection(), OkBtnClick, tickFillsCutTo and measure rely on them. Moving a column means
    // changing all of these.
    m_members->setHorizontalHeaderLabels({"Mark", "Size", "Include in Saw", "Cut To"});
    for (int r = 0; r < Selection.Members.size(); ++r) {
        const SawMemberRow& m = Selection.Members.at(r);
        m_members->setItem(r, 0, fixed(m.Mark));
        m_members->setItem(r, 1, fixed(m.Size));
        m_members->setItem(r, 2, check(m.Ticked));
        m_members->setCellWidget(r, 3, cutTo(m_members, m.CutTo));
    }
    // Connected after the rows are filled, so a stored tick with an empty "Cut To" is shown as it
    // was loaded.
    tickFillsCutTo(m_members, 2, 3);

    auto* blockingPanel = new QWidget(this);
    blockingPanel->setObjectName(QStringLiteral("BlockingPanel"));
    auto* blockingLayout = new QVBoxLayout(blockingPanel);
    blockingLayout->addWidget(new QLabel(QStringLiteral("Blocking Material"), blockingPanel));
    m_blocking = new QTableWidget(int(Selection.Blocking.size()), 5, blockingPanel);
    m_blocking->setObjectName(QStringLiteral("BlockingMaterialGrid"));
    m_blocking->setHorizontalHeaderLabels(
        {"Material", "Level", "Required Length", "Include in Saw", "Cut in Lengths of (m)"});
    for (int r = 0; r < Selection.Blocking.size(); ++r) {
        const SawBlockingRow& b = Selection.Blocking.at(r);
        m_blocking->setItem(r, 0, fixed(b.Material));
        m_blocking->setItem(r, 1, fixed(b.Level));
        m_blocking->setItem(r, 2, fixed(b.RequiredLength));
        m_blocking->setItem(r, 3, check(b.Ticked));
        // A plain item is editable by default: the cut lengths are typed in freely, unlike the
        // drop-downs of the other two grids.
        m_blocking->setItem(r, 4, new QTableWidgetItem(b.CutLengths));
    }
    blockingLayout->addWidget(m_blocking);
    // A hidden panel still has its grid filled, so selection() hands its rows back with the values
    // they came with.
    blockingPanel->setVisible(Selection.BlockingShown);

    auto* timberPanel = new QWidget(this);
    timberPanel->setObjectName(QStringLiteral("AdditonalTimberItemPanel"));
    auto* timberLayout = new QVBoxLayout(timberPanel);
    timberLayout->addWidget(new QLabel(QStringLiteral("Additional Timber Items"), timberPanel));
    m_timber = new QTableWidget(int(Selection.Timber.size()), 5, timberPanel);
    m_timber->setObjectName(QStringLiteral("AdditonalTimberItemsGrid"));
    m_timber->setHorizontalHeaderLabels({"Label", "Material", "Length", "Include in Saw", "Cut To"});
    for (int r = 0; r < Selection.Timber.size(); ++r) {
        const SawTimberRow& t = Selection.Timber.at(r);
        m_timber->setItem(r, 0, fixed(t.Label));
        m_timber->setItem(r, 1, fixed(t.Material));
        m_timber->setItem(r, 2, fixed(t.Length));
        m_timber->setItem(r, 3, check(t.Ticked));
        m_timber->setCellWidget(r, 4, cutTo(m_timber, t.CutTo));
    }
    tickFillsCutTo(m_timber, 3, 4);
    timberLayout->addWidget(m_timber);
    timberPanel->setVisible(Selection.TimberShown);

    // each grid measures its texts: headings in bold, cells in normal type
    const auto measure = [](QTableWidget* g, int cutToColumn, int scrollAfter) {
        QFont bold = g->horizontalHeader()->font();
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        const QFontMetrics normalMetrics(g->font());
        QStringList headings;
        for (int c = 0; c < g->columnCount(); ++c)
            headings.append(g->horizontalHeaderItem(c) ? g->horizontalHeaderItem(c)->text() : QString());
        QList<QStringList> cells;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList row;
            // Drop-down cells have no item and measure as empty text, which is why the "Cut To"
            // column number is passed on separately.
            for (int c = 0; c < g->columnCount(); ++c)
                row.append(g->item(r, c) ? g->item(r, c)->text() : QString());
            cells.append(row);
        }
        const QList<int> widths = SawColumnWidths(
            headings, cells, cutToColumn,
            [&](const QString& t) { return boldMetrics.horizontalAdvance(t); },
            [&](const QString& t) { return normalMetrics.horizontalAdvance(t); });
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        for (int c = 0; c < widths.size(); ++c)
            g->setColumnWidth(c, widths.at(c));
        // The row number header lies outside the column widths and is added here. Its size hint is
        // used because the header is not laid out before the window is shown.
        g->setFixedWidth(SawGridWidth(widths, g->rowCount(), scrollAfter) + g->verticalHeader()->sizeHint().width());
    };
    measure(m_members, 3, 10);
    // Blocking has no drop-down column, so -1 is passed for it.
    measure(m_blocking, -1, 4);
    measure(m_timber, 4, 4);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* buttons = new QHBoxLayout;
    // the saw-cut cost increase is kept but not offered
    auto* applyLabel = new QLabel(QStringLiteral("Apply a "), this);
    auto* percentage = new QLineEdit(KelvraCompString::Real_to_str(Selection.SawCutPercentageCostIncrease, 0, 1, 1), this);
    percentage->setObjectName(QStringLiteral("PercentageCostIncreaseEdit"));
    auto* increaseLabel = new QLabel(QStringLiteral("% increase to items cut by the saw"), this);
    // Nothing reads this field back: the percentage travels unchanged in m_selection. Hidden
    // widgets take no room in the layout.
    for (QWidget* w : std::initializer_list<QWidget*>{applyLabel, percentage, increaseLabel}) {
        buttons->addWidget(w);
        w->hide();
    }
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_members);
    layout->addWidget(blockingPanel);
    layout->addWidget(timberPanel);
    layout->addLayout(buttons);
    // OK goes through the checks and may leave the window open, while Cancel closes it directly.
    connect(ok, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(700, 500);
}

SawSelection TSelectItemsForSawDlg::selection() const
{
    // Starting from the kept copy carries over what the grids do not return, such as marks, sizes
    // and the cost percentage.
    SawSelection s = m_selection;
    for (int r = 0; r < s.Members.size(); ++r) {
        s.Members[r].Ticked = ticked(m_members, r, 2);
        s.Members[r].CutTo = comboText(m_members, r, 3);
    }
    for (int r = 0; r < s.Blocking.size(); ++r) {
        s.Blocking[r].Ticked = ticked(m_blocking, r, 3);
        s.Blocking[r].CutLengths = m_blocking->item(r, 4) ? m_blocking->item(r, 4)->text() : QString();
    }
    for (int r = 0; r < s.Timber.size(); ++r) {
        s.Timber[r].Ticked = ticked(m_timber, r, 3);
        s.Timber[r].CutTo = comboText(m_timber, r, 4);
    }
    return s;
}

void TSelectItemsForSawDlg::OkBtnClick()
{
    SawSelection s = selection();
    // The check may change s. When it fails, only ticks it switched on go back to the grid, and
    // the window stays open for another try.
    if (!CheckSawSelection(s)) {
        // a member with holes is ticked again
        for (int r = 0; r < s.Members.size(); ++r)
            if (s.Members.at(r).Ticked && !ticked(m_members, r, 2))
                m_members->item(r, 2)->setCheckState(Qt::Checked);
        return;
    }
    m_selection = s;
    accept();
}

bool ShowSelectItemsForSawDlg(const TakeoffDialogContext& Context, int Floor, QWidget* Parent)
{
    // TakeoffData, ClientData and SystemData are dereferenced without a test, so the caller must
    // supply all three.
    TTakeoffData& job = *Context.TakeoffData;
    TLumoraClientdata& client = *Context.ClientData;
    TVantreeAdditionalData items;
    items.Load(Context.FPath, Context.FName, 0);
    QList<QList<TOrderList>> orders;
    // Floors count from 1 but the list from 0, so floor f is found at orders[f - 1]: with 3
    // floors, floor 3 is entry 2.
    for (int f = 1; f <= job.GetNumberOfFloors(); ++f) {
        QList<TOrderList> list;
        // The call needs somewhere to put the nail counts; they are dropped after each floor.
        TNewNumNails nails;
        TakeOffScheduleUnit::SetOrderScheduleList(list, Context.SystemPath, &job, client, *Context.SystemData,
                                                  job.GetStartMemberSchedule(), f, job.GetNumberOfFloors(), nails,
                                                  false, false, true, nullptr, Context.VanrUserID);
        orders.append(list);
    }
    SawDefaults defaults;
    defaults.AutoSelectIBeams = client.GetAutoSelectIBeamsToSaw_();
    defaults.CutIBeamsTo = client.GetCutIBeamsTo();
    defaults.mct = client.GetMaterialCodeType();
    defaults.SystemPath = Context.SystemPath;
    TSelectItemsForSawDlg dialog(LoadSawSelection(job.GetStartMemberSchedule(), job, items, orders, Floor, defaults),
                                 Parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // This has to come before Save, because it puts the choices into items, a local object that is
    // lost on return.
    StoreSawSelection(dialog.selection(), Floor, job, items);
    // the job's additional items change on OK only; a file that did not
    // load whole is not saved over (Save says so)
    items.Save(Context.FPath, Context.FName);
    return true;
}
