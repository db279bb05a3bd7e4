/*
 * Edits the additional order items of one floor on six tabbed grids. The constructor loads the
 * job's data into m_data, turns the floor's part into text rows and lets fill() write them to the
 * grids; rows() reads the grids back, and OK checks, stores and saves the result. The two timber
 * pages show only part of each record, so m_loaded keeps the full records and syncTimber() copies
 * the typed cells into them. The other four pages live in their grids alone. Descriptions typed on
 * two pages also feed m_names, which done() saves however the window closes.
 */
#include "takeoff/schedules/TAdditionalItemsDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/outputs/TakeOffOrdanoOrder.h"
#include "takeoff/schedules/TSelectTimbeItemToAddDlg.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "core/text/KelvraCompString.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace OrderItemsRules;

namespace {

// The values index m_grids, PageTitles and the grid names, so all of them keep this order. Code
// also relies on the two timber pages coming before SuppliedPage, and on ByOthersPage directly
// following SuppliedPage, because the name lists are indexed by Page - SuppliedPage (0 and 1).
enum Page { TimberPage, AncillaryPage, SuppliedPage, ByOthersPage, PackingPage, FlooringPage };

const char* const PageTitles[] = {"Additional Timber Items To Be Supplied", "Additional Ancillaries To Be Supplied",
                                  "To Be Supplied", "Supplied By Others", "Packing To Steel Beams", "Flooring"};

// The number of headings sets the number of columns, and fill(), rows(), AddRow() and the column
// delegates address those columns by fixed numbers. A heading added or moved here has to be
// followed in all of them.
QStringList headings(int page)
{
    switch (page) {
    case TimberPage:
        return {"Timber Size", "Description", "Number Off", "Length", "Label", "Cost type", "Show on schedule"};
    case AncillaryPage:
        return {"Timber Size", "Description", "Number Off", "Label", "Cost type", "Show on schedule"};
    case SuppliedPage:
        return {"Description", "Order Length", "Quantity", "Unit Cost", "Product Code", "Show on Schedule"};
    case ByOthersPage:
        return {"Description", "Order Length", "Quantity"};
    case PackingPage:
        return {"Size & Description", "Order Length", "Quantity", "Unit Cost", "Product Code", "Show on Schedule"};
    default:
        // Flooring has no order length, so its later columns stand one to the left of those on the
        // packing page: the unit cost is column 2 here and column 3 there.
        return {"Size & Description", "Quantity", "Unit Cost", "Product Code", "Show on Schedule"};
    }
}

// A cell that was never set has no item, as in a row just made by AddRow(); it reads as empty
// text.
QString cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text() : QString();
}

bool ticked(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i && i->checkState() == Qt::Checked;
}

// The grid owns the new item and deletes the one it replaces. Flags set on the old item go with
// it, so a cell that must not be typed in needs its flags set again after each call.
void setCell(QTableWidget* g, int r, int c, const QString& text)
{
    g->setItem(r, c, new QTableWidgetItem(text));
}

void setCheck(QTableWidget* g, int r, int c, bool on)
{
    auto* i = new QTableWidgetItem;
    // Without the editable flag the cell can be ticked but no text editor opens in it.
    i->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    g->setItem(r, c, i);
}

// A column edited by a drop-down list of fixed texts: the cell's text is
// chosen, or the first when it holds none of them.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QStringList Choices, QObject* Parent) : QStyledItemDelegate(Parent), m_choices(std::move(Choices)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->addItems(m_choices);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // findText gives -1 for a text that is not among the choices, and the clamp turns that
        // into index 0.
        box->setCurrentIndex(std::max(0, box->findText(index.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The text is stored, not the index, because syncTimber() finds the cost type again by its
        // text.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList m_choices;
};

} // namespace

// The grids and name lists are built and connected first, and the floor's rows are loaded and
// filled in last, since fill() needs all six grids in m_grids.
TAdditionalItemsDlg::TAdditionalItemsDlg(const TakeoffDialogContext& Context, QWidget* Parent)
    : QDialog(Parent), m_context(Context)
{
    m_names = LoadAdditionalItemNames(Context.DataBaseSystemPath, Context.OrigionalDataBaseSystemPath);
    // m_data is the base that OK copies and changes for the current floor.
    m_data.Load(Context.FPath, Context.FName, 0);
    const QString level = QStringLiteral(", ") + Context.TakeoffData->GetFloorLabel(Context.CurrentFloor);
    setWindowTitle(QStringLiteral("Additional Order Items") + level);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    const char* const gridNames[] = {"AdditionalTimberItemsGrid", "StringGridAdditionalAncillaries",
                                     "AdditionalItemsToBeSuppliedGrid", "AdditionalItemsByOthersGrid",
                                     "SteelBeamPackingGrid", "FlooringGrid"};
    // The count has to match the Page values and both title arrays.
    for (int p = 0; p < 6; ++p) {
        auto* page = new QWidget(m_pages);
        auto* layout = new QVBoxLayout(page);
        auto* g = new QTableWidget(0, int(headings(p).size()), page);
        g->setObjectName(QString::fromLatin1(gridNames[p]));
        g->setHorizontalHeaderLabels(headings(p));
        // the first column fills the grid; the others are as wide as their
        // headings and texts
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // This has to follow the call for the whole header, which sets the mode of all sections
        // and would undo the stretch of column 0.
        g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        layout->addWidget(g);
        if (p == SuppliedPage) {
            auto* note = new QLabel(QStringLiteral("Note : Total cost of each item is calculated as Unit Cost x Order "
                                                   "Length x Quantity. If the Order Length is 0 then the Total Cost is "
                                                   "Quantity x Unit Cost."),
                                    page);
            note->setWordWrap(true);
            layout->addWidget(note);
        }
        // Appending in loop order is what makes the page number the index that grid() uses.
        m_grids.append(g);
        auto* buttons = new QHBoxLayout;
        // Timber and ancillary rows get their timber from the picker dialog, hence the Edit
        // button; rows of the other pages are typed straight into the grid.
        if (p < SuppliedPage) {
            auto* add = new QPushButton(QStringLiteral("Add"), page);
            auto* edit = new QPushButton(QStringLiteral("Edit"), page);
            auto* remove = new QPushButton(QStringLiteral("Delete"), page);
            buttons->addWidget(add);
            buttons->addWidget(edit);
            buttons->addWidget(remove);
            // The page number is captured by value, as p is gone by the time the button is
            // clicked.
            connect(add, &QPushButton::clicked, this, [this, p] { AddTimberRow(p); });
            connect(edit, &QPushButton::clicked, this, [this, p] { EditTimberRow(p); });
            connect(remove, &QPushButton::clicked, this, [this, p] { DeleteTimberRow(p); });
        } else {
            auto* add = new QPushButton(QStringLiteral("Add Item"), page);
            auto* remove = new QPushButton(QStringLiteral("Remove"), page);
            buttons->addWidget(add);
            buttons->addWidget(remove);
            connect(add, &QPushButton::clicked, this, [this, p] { AddRow(p); });
            connect(remove, &QPushButton::clicked, this, [this, p] { RemoveRow(p); });
        }
        buttons->addStretch();
        layout->addLayout(buttons);
        m_pages->addTab(page, QString::fromLatin1(PageTitles[p]));
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    // reject() ends in done(), so cancelling still passes through the saving of the names there.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 440);

    // a name typed into either description column becomes a standard name,
    // kept in the names file at close (after Cancel too); each grid has its
    // list of the standard names, brought over the description cell chosen
    const char* const listNames[] = {"AddtionalItemsList", "AdditionalItemsByOtherList"};
    for (int page : {int(SuppliedPage), int(ByOthersPage)}) {
        QTableWidget* g = grid(page);
        g->verticalHeader()->hide();
        connect(g, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
            if (item->column() == 0)
                AddStandardName(m_names, item->text());
        });
        // The list is a child of the page, not of the grid, and is in no layout. It can therefore
        // float over a cell, and its position has to be given in page coordinates.
        auto* list = new QComboBox(g->parentWidget());
        list->setObjectName(QString::fromLatin1(listNames[page - SuppliedPage]));
        // The line edit exists only once the box is editable, so this comes before the uses of
        // lineEdit() below.
        list->setEditable(true);
        // Enter must not add the typed text to the box itself, whose items are rebuilt from
        // m_names each time it is shown.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->hide();
        // the list takes the focus for its line (either may be told it went)
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
        // Enter writes nothing directly: moving the focus to the grid makes the list lose it, and
        // eventFilter() then calls NameListExit() to store the text.
        connect(list->lineEdit(), &QLineEdit::returnPressed, this, [this, page] { grid(page)->setFocus(); });
        m_nameLists[page - SuppliedPage] = list;
        connect(g, &QTableWidget::currentCellChanged, this,
                [this, page](int row, int column) { DescriptionCellSelected(page, row, column); });
    }
    // the timber pages' cost type: a drop-down of the types they offer
    grid(TimberPage)->setItemDelegateForColumn(5, new ChoiceDelegate({QStringLiteral("Others")}, grid(TimberPage)));
    grid(AncillaryPage)
        ->setItemDelegateForColumn(4, new ChoiceDelegate({QStringLiteral("Others")}, grid(AncillaryPage)));
    // "Show on Schedule" of "To Be Supplied" toggles between "X" and empty
    connect(grid(SuppliedPage), &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != 5)
            return;
        QTableWidget* g = grid(SuppliedPage);
        // A click swaps the mark: "X" becomes empty, and any other text becomes "X". rows() takes
        // exactly "X" as shown on the schedule.
        setCell(g, row, 5, cell(g, row, 5) == QLatin1String("X") ? QString() : QStringLiteral("X"));
        // setCell() has just made a fresh, editable item, so typing is barred again here.
        g->item(row, 5)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    });
    m_loaded = LoadAdditionalItemsRows(m_data, Context.CurrentFloor, TakeOffOrdanoOrder::InSupplierOffice(),
                                       Context.ClientData->GetMaterialCodeType(), Context.SystemPath);
    fill(m_loaded);
}

QTableWidget* TAdditionalItemsDlg::grid(int Page) const
{
    // A page outside the list gives a null pointer.
    return m_grids.value(Page);
}

// The four pages without a list of standard names give a null pointer, which the callers test for.
QComboBox* TAdditionalItemsDlg::nameList(int Page) const
{
    return Page == SuppliedPage || Page == ByOthersPage ? m_nameLists[Page - SuppliedPage] : nullptr;
}

// Lays the page's name list over the description cell just entered, with that cell's text in it.
// NameListExit() is the other half and writes the text back. While fill() rebuilds the grids,
// current cell changes are ignored so that no list pops up.
void TAdditionalItemsDlg::DescriptionCellSelected(int Page, int Row, int Column)
{
    QComboBox* list = nameList(Page);
    if (m_filling || !list || !NameListOverCell(Page == SuppliedPage, Row, Column, m_listRow[Page - SuppliedPage]))
        return;
    QTableWidget* g = grid(Page);
    if (Row >= g->rowCount())
        return;
    // The row is kept because the grid's current cell may already be another one when the list
    // loses the focus.
    m_listRow[Page - SuppliedPage] = Row;
    // over the cell, as wide as the description column
    g->scrollToItem(g->item(Row, 0));
    // The rectangle is relative to the visible part of the grid, so it is taken after the
    // scrolling above and then mapped to the page that holds the list.
    const QRect cellRect = g->visualRect(g->model()->index(Row, 0));
    const QPoint at = g->viewport()->mapTo(g->parentWidget(), cellRect.topLeft());
    list->clear();
    list->addItems(m_names);
    // The text shown at the start is kept so that NameListExit() can tell an edit from a mere
    // visit.
    m_listShownText[Page - SuppliedPage] = cell(g, Row, 0);
    list->setCurrentText(m_listShownText[Page - SuppliedPage]);
    // The list is never lower than its own preferred height, even where the grid row is.
    list->setGeometry(at.x(), at.y(), g->columnWidth(0), std::max(cellRect.height(), list->sizeHint().height()));
    list->show();
    list->raise();
    // The list needs the focus, since losing it is what ends the edit.
    list->setFocus();
}

// Hides the list and, if its text was changed, puts it into the remembered row and among the
// standard names.
void TAdditionalItemsDlg::NameListExit(int Page)
{
    QComboBox* list = nameList(Page);
    if (!list || list->isHidden())
        return;
    // Hiding comes before the writing. The box and its line edit can each report the lost focus,
    // and hiding can cause another report; the second call then stops at the isHidden() test
    // above.
    list->hide();
    const int row = m_listRow[Page - SuppliedPage];
    QTableWidget* g = grid(Page);
    const QString text = list->currentText();
    // a list left as it came changes nothing
    if (row < 0 || row >= g->rowCount() || text == m_listShownText[Page - SuppliedPage])
        return;
    setCell(g, row, 0, text);
    AddStandardName(m_names, text);
}

// Turns the loss of focus by a name list, or by its line edit, into the end of that edit. Opening
// the drop-down also takes the focus, with the popup reason, and is left out, or the list would
// vanish before a name could be chosen. The event itself goes on to the base class.
bool TAdditionalItemsDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason) {
        for (int page : {int(SuppliedPage), int(ByOthersPage)})
            if (nameList(page) && (Watched == nameList(page) || Watched == nameList(page)->lineEdit()))
                NameListExit(page);
    }
    return QDialog::eventFilter(Watched, Event);
}

// Rebuilds all six grids from Records, so whatever is only in the grids has to be read with rows()
// beforehand. The padding is done on a copy: the blank rows shown for empty lists do not get into
// m_loaded.
void TAdditionalItemsDlg::fill(const AdditionalItemsRows& Records)
{
    // every grid shows at least one data row; a blank one holds no record
    m_filling = true;
    // The destructor clears m_filling on every way out of the function, so the flag cannot stay
    // set and keep the name lists from opening.
    struct Filled {
        bool& filling;
        ~Filled() { filling = false; }
    } filled{m_filling};
    for (QComboBox* list : m_nameLists)
        if (list)
            list->hide();
    // The caller's records stay as they are; only this copy is padded.
    AdditionalItemsRows Rows = Records;
    const auto pad = [](auto& list) {
        while (list.size() < GridRows(int(list.size())))
            list.emplaceBack();
    };
    pad(Rows.Timber);
    pad(Rows.Ancillaries);
    pad(Rows.Supplied);
    pad(Rows.ByOthers);
    pad(Rows.Packing);
    pad(Rows.Flooring);
    // Serves both timber pages. The running column number takes up the missing length column: the
    // cost type lands in column 5 with a length and in column 4 without, the columns that have the
    // drop-down delegates.
    const auto timberRows = [](QTableWidget* g, const QList<TimberItemRow>& list, bool withLength) {
        g->setRowCount(int(list.size()));
        for (int r = 0; r < list.size(); ++r) {
            const TimberItemRow& t = list.at(r);
            int c = 0;
            setCell(g, r, c++, t.TimberSize);
            // The size text comes from the picker and cannot be typed over; Edit is the way to
            // change it.
            g->item(r, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setCell(g, r, c++, t.Description);
            setCell(g, r, c++, t.NumberOff);
            if (withLength)
                setCell(g, r, c++, t.Length);
            setCell(g, r, c++, t.Label);
            // A blank padding row has no timber and shows no cost type. Otherwise the enum value
            // picks the text by position, so this list and the one in syncTimber() have to keep
            // the same order.
            setCell(g, r, c++,
                    t.Timber.isEmpty() ? QString()
                                       : QStringList{"Others", "Steel packing", "Flooring"}.value(int(t.CostType)));
            setCheck(g, r, c, t.ShowOnSchedule);
        }
    };
    timberRows(grid(TimberPage), Rows.Timber, true);
    timberRows(grid(AncillaryPage), Rows.Ancillaries, false);
    QTableWidget* s = grid(SuppliedPage);
    s->setRowCount(int(Rows.Supplied.size()));
    for (int r = 0; r < Rows.Supplied.size(); ++r) {
        const SuppliedRow& d = Rows.Supplied.at(r);
        setCell(s, r, 0, d.Description);
        setCell(s, r, 1, d.OrderLength);
        setCell(s, r, 2, d.Quantity);
        setCell(s, r, 3, d.UnitCost);
        setCell(s, r, 4, d.ProductCode);
        setCell(s, r, 5, d.ShowOnSchedule ? QStringLiteral("X") : QString());
        s->item(r, 5)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    QTableWidget* b = grid(ByOthersPage);
    b->setRowCount(int(Rows.ByOthers.size()));
    for (int r = 0; r < Rows.ByOthers.size(); ++r) {
        setCell(b, r, 0, Rows.ByOthers.at(r).Description);
        setCell(b, r, 1, Rows.ByOthers.at(r).OrderLength);
        setCell(b, r, 2, Rows.ByOthers.at(r).Quantity);
    }
    QTableWidget* k = grid(PackingPage);
    k->setRowCount(int(Rows.Packing.size()));
    for (int r = 0; r < Rows.Packing.size(); ++r) {
        const SuppliedRow& d = Rows.Packing.at(r);
        setCell(k, r, 0, d.Description);
        setCell(k, r, 1, d.OrderLength);
        setCell(k, r, 2, d.Quantity);
        setCell(k, r, 3, d.UnitCost);
        setCell(k, r, 4, d.ProductCode);
        setCheck(k, r, 5, d.ShowOnSchedule);
    }
    QTableWidget* f = grid(FlooringPage);
    f->setRowCount(int(Rows.Flooring.size()));
    for (int r = 0; r < Rows.Flooring.size(); ++r) {
        const SuppliedRow& d = Rows.Flooring.at(r);
        setCell(f, r, 0, d.Description);
        setCell(f, r, 1, d.Quantity);
        setCell(f, r, 2, d.UnitCost);
        setCell(f, r, 3, d.ProductCode);
        setCheck(f, r, 4, d.ShowOnSchedule);
    }
}

// Gives the records themselves, not a copy. A blank row on the grid has no record here, which is
// why Edit and Delete compare the current row with this list's size.
QList<TimberItemRow>& TAdditionalItemsDlg::timberRows(int Page)
{
    return Page == TimberPage ? m_loaded.Timber : m_loaded.Ancillaries;
}

// Copies the typed cells of both timber grids into m_loaded, pairing grid row r with record r. The
// loop stops at the shorter of the two, so a blank row shown for an empty list makes no record.
void TAdditionalItemsDlg::syncTimber()
{
    for (int page : {int(TimberPage), int(AncillaryPage)}) {
        const QTableWidget* g = grid(page);
        QList<TimberItemRow>& list = timberRows(page);
        const bool withLength = page == TimberPage;
        for (int r = 0; r < g->rowCount() && r < list.size(); ++r) {
            TimberItemRow& t = list[r];
            // Column 0 is passed over, as the size text belongs to the picker's choice.
            int c = 1;
            t.Description = cell(g, r, c++);
            t.NumberOff = cell(g, r, c++);
            if (withLength)
                t.Length = cell(g, r, c++);
            t.Label = cell(g, r, c++);
            // The text is turned back into its position: "Flooring" gives 2. An empty or unknown
            // text gives -1, which the clamp makes 0, "Others".
            t.CostType = TCostType(std::max(0, int(QStringList{"Others", "Steel packing", "Flooring"}.indexOf(cell(g, r, c++)))));
            t.ShowOnSchedule = ticked(g, r, c);
        }
    }
}

namespace {

// A row's timber as the picker chose it; the saw choice starts again.
void takeChoice(TimberItemRow& Row, const TimberItemChoice& Choice, MaterialCodeTypeSet mct, const QString& SystemPath)
{
    // Description, number off, length, label, cost type and the schedule tick are not touched, so
    // a row being edited keeps what was typed in it.
    Row.Timber = Choice.Timber;
    Row.Depth = KelvraCompString::Str_to_Int(Choice.Depth);
    Row.Width = KelvraCompString::Str_to_Int(Choice.Width);
    Row.Grade = Choice.Grade;
    Row.FinishGrade = Choice.FinishGrade;
    Row.ApplyTreatment = Choice.ApplyTreatment;
    Row.TreatmentClass = Choice.TreatmentClass;
    Row.SendToSaw = false;
    Row.CutTo = Stock_Length;
    Row.TimberSize = TakeoffUtilities::SetSizeStr(mct, Choice.Timber, Choice.Depth, Choice.Width, Choice.Grade,
                                                  SystemPath, 1);
    // The treatment is added to the size text only when it applies, separated by a blank.
    if (Choice.ApplyTreatment)
        Row.TimberSize += QLatin1Char(' ') + TakeoffUtilities::GetLOSPString(true, Choice.TreatmentClass);
}

} // namespace

// Adds a record for the timber picked in the dialog. Cancelling, or a choice without timber, adds
// nothing.
void TAdditionalItemsDlg::AddTimberRow(int Page)
{
    syncTimber();
    TimberItemChoice choice;
    if (!ShowSelectTimbeItemToAddDlg(m_context, choice, this) || choice.Timber.isEmpty())
        return;
    TimberItemRow row;
    takeChoice(row, choice, m_context.ClientData->GetMaterialCodeType(), m_context.SystemPath);
    timberRows(Page).append(row);
    // rows() reads the other grids too, so their edits survive the rebuilding of all pages.
    fill(rows());
}

// Swaps the timber of the current row for a new choice, in the same place in the list.
void TAdditionalItemsDlg::EditTimberRow(int Page)
{
    syncTimber();
    const int r = grid(Page)->currentRow();
    // Covers both no current row (-1) and a blank row that stands for no record.
    if (r < 0 || r >= timberRows(Page).size())
        return;
    TimberItemChoice choice;
    if (!ShowSelectTimbeItemToAddDlg(m_context, choice, this) || choice.Timber.isEmpty())
        return;
    takeChoice(timberRows(Page)[r], choice, m_context.ClientData->GetMaterialCodeType(), m_context.SystemPath);
    // rows() copies the typed cells once more but skips the size column, so the new size text in
    // the record is what reaches the grid.
    fill(rows());
}

void TAdditionalItemsDlg::DeleteTimberRow(int Page)
{
    syncTimber();
    QTableWidget* g = grid(Page);
    const int r = g->currentRow();
    // With no row chosen, or on a blank row without a record, no question is asked.
    if (r < 0 || r >= timberRows(Page).size())
        return;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to remove ") + cell(g, r, 0) + QStringLiteral("?"),
                                        mtWarning, mbYes | mbNo, 0) != mrYes)
        return;
    RemoveGridRow(timberRows(Page), r, false);
    fill(rows());
}

// Gathers the present state of all pages. Timber pages come from the synchronised records and the
// others from the cell texts as they stand, unchecked. Blank rows of those four pages are
// included, so users of the result have to allow for them.
AdditionalItemsRows TAdditionalItemsDlg::rows()
{
    syncTimber();
    AdditionalItemsRows out;
    out.Timber = m_loaded.Timber;
    out.Ancillaries = m_loaded.Ancillaries;
    const QTableWidget* s = grid(SuppliedPage);
    for (int r = 0; r < s->rowCount(); ++r)
        out.Supplied.append(SuppliedRow{cell(s, r, 0), cell(s, r, 1), cell(s, r, 2), cell(s, r, 3), cell(s, r, 4),
                                        cell(s, r, 5) == QLatin1String("X")});
    const QTableWidget* b = grid(ByOthersPage);
    for (int r = 0; r < b->rowCount(); ++r)
        out.ByOthers.append(ByOthersRow{cell(b, r, 0), cell(b, r, 1), cell(b, r, 2)});
    const QTableWidget* k = grid(PackingPage);
    for (int r = 0; r < k->rowCount(); ++r)
        out.Packing.append(SuppliedRow{cell(k, r, 0), cell(k, r, 1), cell(k, r, 2), cell(k, r, 3), cell(k, r, 4),
                                       ticked(k, r, 5)});
    const QTableWidget* f = grid(FlooringPage);
    // Flooring shares SuppliedRow with the other pages, so its missing order length is passed as
    // an empty text to keep the fields in step.
    for (int r = 0; r < f->rowCount(); ++r)
        out.Flooring.append(SuppliedRow{cell(f, r, 0), QString(), cell(f, r, 1), cell(f, r, 2), cell(f, r, 3),
                                        ticked(f, r, 4)});
    return out;
}

// Adds an empty row at the end of a typed page without rebuilding the grids. A new row starts as
// shown on the schedule where the page has that column; "Supplied By Others" has none.
void TAdditionalItemsDlg::AddRow(int Page)
{
    QTableWidget* g = grid(Page);
    const int r = g->rowCount();
    g->insertRow(r);
    if (Page == SuppliedPage) {
        setCell(g, r, 5, QStringLiteral("X"));
        g->item(r, 5)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    else if (Page == PackingPage)
        setCheck(g, r, 5, true);
    else if (Page == FlooringPage)
        setCheck(g, r, 4, true);
    // Making the description the current cell also signals the change, which can bring up the name
    // list on the two pages that have one.
    g->setCurrentCell(r, 0);
}

void TAdditionalItemsDlg::RemoveRow(int Page)
{
    QTableWidget* g = grid(Page);
    const int r = g->currentRow();
    if (r < 0)
        return;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to remove ") + cell(g, r, 0) +
                                            QStringLiteral("?"),
                                        mtWarning, mbYes | mbNo, 0) != mrYes)
        return;
    // All grids are read before the removal, and the row is taken out of that copy, so unsaved
    // edits elsewhere are put back by fill().
    AdditionalItemsRows all = rows();
    if (Page == SuppliedPage)
        RemoveGridRow(all.Supplied, r, false);
    else if (Page == ByOthersPage)
        RemoveGridRow(all.ByOthers, r, false);
    else if (Page == PackingPage)
        RemoveGridRow(all.Packing, r, true);
    else if (Page == FlooringPage)
        RemoveGridRow(all.Flooring, r, true);
    fill(all);
    // The row that moved up becomes current, or the last one if the end was removed: with two rows
    // left after removing row 2, min(2, 1) gives row 1. fill() leaves at least one row, so the
    // index is not negative.
    g->setCurrentCell(std::min(r, g->rowCount() - 1), 0);
}

// A failed check or a failed save leaves the window open with the grids as typed.
void TAdditionalItemsDlg::OKBtnClick()
{
    const AdditionalItemsRows r = rows();
    if (!CheckAdditionalItems(r))
        return;
    // The changes go into a copy, so m_data still holds the earlier state if the save fails.
    TVantreeAdditionalData changed = m_data;
    StoreAdditionalItems(r, m_context.CurrentFloor, changed);
    // a file that did not load whole is never saved over (Save says so)
    if (!changed.Save(m_context.FPath, m_context.FName))
        return;
    m_data = changed;
    // Names are taken over only after a successful save. Blank descriptions and names already held
    // are skipped; the comparison is case-sensitive, so "Bolt" and "bolt" would both be kept.
    for (const SuppliedRow& s : r.Supplied)
        if (!BlankRow(s.Description) && !m_names.contains(s.Description))
            m_names.append(s.Description);
    for (const ByOthersRow& s : r.ByOthers)
        if (!BlankRow(s.Description) && !m_names.contains(s.Description))
            m_names.append(s.Description);
    accept();
}

// accept() and reject() both end here, which makes this the one place that saves the names. The
// save comes before the base call, which hides the window and reports the result.
void TAdditionalItemsDlg::done(int Result)
{
    SaveAdditionalItemNames(m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath, m_names);
    QDialog::done(Result);
}
