/*
 * Builds a two-page dialog on one order item, with price and supply source on the first page and
 * the grouping of its spans on the second, and runs it modally. The constructor expands the
 * program's list into single spans, less those in groups stored earlier. A span then moves from
 * the available list to m_selected on a click, into a line of the grouped list on Add, and back on
 * Clear or Remove. Those lines are the sole record of the groups until OkBtnClick parses them.
 * Item and groups are written there, so Cancel leaves both as they were.
 */
#include "takeoff/schedules/TEditOrderScheduleLengthsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/schedules/LengthGrid.h"
#include "takeoff/schedules/OrderLengthRules.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace OrderLengthRules;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Real;
using newkelvrawerr::KELVRAMessageDlg;
using newkelvrawerr::KELVRAShowMessage;

namespace {

// Stands in the group label whenever m_selected is empty: at opening, after Clear and after a
// group was added.
const QString NoSpans = QStringLiteral("No spans selected to group together");

// Row order is kept. The result is a copy, so callers can take spans out of it first and then
// write it back with setTexts.
QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// values comes by value: SortLengths orders the copy in place, and a list just read from the same
// widget survives the clear() below.
void setTexts(QListWidget* list, QStringList values, bool sorted)
{
    if (sorted)
        SortLengths(values);
    list->clear();
    list->addItems(values);
}

QLineEdit* moneyEdit(QWidget* parent, const char* name, double value)
{
    auto* e = new QLineEdit(Real_to_str(value, 0, 1, 1), parent);
    e->setObjectName(QString::fromLatin1(name));
    // no validator: it would drop a stray character in silence and read
    // "12x5" as 125; OK reads each field whole (OkBtnClick)
    return e;
}

} // namespace

// Serves as the label at the top and, with the floor, as the key of the stored groups in the job.
// The constructor and OkBtnClick must use the same text, or groups saved by one opening are not
// found by the next. A label "A" with LOSP text "B" gives "A B"; without LOSP text there is no
// trailing blank.
QString TEditOrderScheduleLengthsDlg::materialText() const
{
    return m_item.LOSPString_.isEmpty() ? m_item.MaterialLabel_ : m_item.MaterialLabel_ + QLatin1Char(' ') + m_item.LOSPString_;
}

// Defaulted here and not in the header, because deleting m_programGrid needs the full LengthGrid
// type, which the header just forward declares.
TEditOrderScheduleLengthsDlg::~TEditOrderScheduleLengthsDlg() = default;

QTableWidget* TEditOrderScheduleLengthsDlg::programLengths() const
{
    return m_programGrid->grid();
}

// Keeps a reference to Item, so the item must outlive the dialog and stay where it is in its list
// while the dialog is open. The widgets are filled before the signals are connected, so none of
// the handlers runs on a half-built window.
TEditOrderScheduleLengthsDlg::TEditOrderScheduleLengthsDlg(const TakeoffDialogContext& Context, TOrderList& Item,
                                                           int Floor, QWidget* Parent)
    : QDialog(Parent), m_context(Context), m_item(Item), m_floor(Floor)
{
    setWindowTitle(QStringLiteral("Edit Order Lengths"));
    auto* material = new QLabel(materialText(), this);
    material->setObjectName(QStringLiteral("ScreenMaterialLabel"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // the first non-zero price of the item wins
    double pct = 0, sell = 0, unit = 0;
    // The three prices are alternatives, so at most one field starts non-zero. An item holding a
    // 10 % increase and an override cost of 500 opens with 10, 0 and 0.
    if (Item.PercentageIncrease != 0)
        pct = Item.PercentageIncrease;
    else if (Item.OverRideCost != 0)
        sell = Item.OverRideCost;
    else if (Item.OverRideUnitCost != 0)
        unit = Item.OverRideUnitCost;
    auto* costPage = new QWidget(m_pages);
    costPage->setObjectName(QStringLiteral("CostIncreasePage"));
    auto* costs = new QFormLayout(costPage);
    m_percentage = moneyEdit(costPage, "CostIncreaseTimberEdit", pct);
    m_sellCost = moneyEdit(costPage, "SellCostEdit", sell);
    m_unitCost = moneyEdit(costPage, "UnitCostEdit", unit);
    costs->addRow(QStringLiteral("% Cost increase"), m_percentage);
    costs->addRow(new QLabel(QStringLiteral("OR"), costPage));
    costs->addRow(QStringLiteral("Sell Cost $"), m_sellCost);
    costs->addRow(new QLabel(QStringLiteral("OR"), costPage));
    costs->addRow(QStringLiteral("Unit Cost $"), m_unitCost);
    m_unitCostLabel = new QLabel(costPage);
    m_unitCostLabel->setObjectName(QStringLiteral("UnitCostLabel"));
    m_sellCostLabel = new QLabel(costPage);
    m_sellCostLabel->setObjectName(QStringLiteral("SellCostLabel"));
    m_markupLabel = new QLabel(costPage);
    m_markupLabel->setObjectName(QStringLiteral("MarkupLabel"));
    costs->addRow(m_unitCostLabel);
    costs->addRow(m_sellCostLabel);
    costs->addRow(m_markupLabel);
    auto* source = new QWidget(costPage);
    source->setObjectName(QStringLiteral("ItemSourcedFromSelect"));
    auto* sourceLayout = new QVBoxLayout(source);
    sourceLayout->addWidget(new QLabel(QStringLiteral("Item Sourced from"), source));
    auto* fromVantrees = new QRadioButton(QStringLiteral("Order from Vantrees"), source);
    m_fromYard = new QRadioButton(QStringLiteral("Supply from Yard"), source);
    sourceLayout->addWidget(fromVantrees);
    sourceLayout->addWidget(m_fromYard);
    (Item.SuppliedByYard ? m_fromYard : fromVantrees)->setChecked(true);
    costs->addRow(source);
    m_pages->addTab(costPage, QStringLiteral("Cost Increase"));

    auto* groupPage = new QWidget(m_pages);
    groupPage->setObjectName(QStringLiteral("GroupedOrderLengthsPage"));
    auto* group = new QGridLayout(groupPage);
    m_available = new QListWidget(groupPage);
    m_available->setObjectName(QStringLiteral("AvaliableLengthsList"));
    m_grouped = new QListWidget(groupPage);
    m_grouped->setObjectName(QStringLiteral("GroupedList"));
    m_groupLabel = new QLabel(NoSpans, groupPage);
    m_groupLabel->setObjectName(QStringLiteral("GroupLengthsLabel"));
    m_intoLabel = new QLabel(groupPage);
    m_intoLabel->setObjectName(QStringLiteral("IntoOneLengthLabel"));
    m_numberOf = new QSpinBox(groupPage);
    m_numberOf->setObjectName(QStringLiteral("NumberOfSelect"));
    // The upper limit is merely a bound for the field; AddBtnClick compares the number with the
    // groups the remaining spans allow.
    m_numberOf->setRange(1, 999999);
    m_numberOf->setValue(1);
    auto* add = new QPushButton(QStringLiteral("Add Selection"), groupPage);
    auto* clear = new QPushButton(QStringLiteral("Clear Selection"), groupPage);
    auto* remove = new QPushButton(QStringLiteral("Remove Selected"), groupPage);
    // the program's lengths, beside the lengths left to group
    m_programGrid = std::make_unique<LengthGrid>(groupPage, "ProgramGeneratedOrderList",
                                                 QStringList{"Order Length", "Number Off"});
    QTableWidget* program = m_programGrid->grid();
    // Each line is read as "length,count". QStringList::value gives an empty text for an absent
    // field, so a short line leaves a blank cell instead of reading out of range.
    for (const QString& line : Item.ProgramGeneratedList) {
        const QStringList f = line.split(QLatin1Char(','));
        const int r = program->rowCount();
        program->insertRow(r);
        program->setItem(r, 0, new QTableWidgetItem(f.value(0).trimmed()));
        program->setItem(r, 1, new QTableWidgetItem(f.value(1).trimmed()));
    }
    m_programGrid->resize(ProgramLengthsGridSize(program->rowCount()), ProgramLengthsGridSize(1).Width);
    auto* programColumn = new QVBoxLayout;
    programColumn->addWidget(m_programGrid->headings());
    programColumn->addWidget(program);
    programColumn->addStretch();
    group->addLayout(programColumn, 0, 0, 5, 1);
    group->addWidget(new QLabel(QStringLiteral("Avaliable Lengths"), groupPage), 0, 1);
    group->addWidget(m_available, 1, 1, 4, 1);
    group->addWidget(m_groupLabel, 1, 2);
    group->addWidget(m_intoLabel, 2, 2);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(QStringLiteral("Number Of"), groupPage));
    numberRow->addWidget(m_numberOf);
    numberRow->addWidget(add);
    numberRow->addWidget(clear);
    group->addLayout(numberRow, 3, 2);
    group->addWidget(new QLabel(QStringLiteral("Grouped Lengths"), groupPage), 4, 2);
    group->addWidget(m_grouped, 5, 0, 1, 3);
    group->addWidget(remove, 6, 2);
    group->addWidget(new QLabel(QStringLiteral("Click onto spans above to group into a single order lengths"), groupPage),
                     7, 0, 1, 3);
    m_pages->addTab(groupPage, QStringLiteral("Group Order Lengths"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(material);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // the program's lengths, less the spans of the stored groups
    QStringList available;
    // One list entry per piece, as a click picks a single span: the line "3.6,4" becomes four
    // entries of 3.6, and a count of zero adds none.
    for (const QString& line : Item.ProgramGeneratedList) {
        const QStringList f = line.split(QLatin1Char(','));
        const int count = KelvraCompString::Str_to_Int(f.value(1));
        for (int i = 0; i < count; ++i)
            available.append(f.value(0).trimmed());
    }
    TTakeoffData& job = *Context.TakeoffData;
    // Groups saved earlier for this floor and material are shown again, and their spans leave the
    // available list so that a piece already used is not offered for a second group.
    if (job.SetOverRideOrderLengthPtr(Floor, materialText(), false)) {
        if (const QStringList* stored = job.GetGroupedOrderLength()) {
            for (const QString& line : *stored) {
                QStringList spans;
                QString length;
                int number = 1;
                // A stored line that cannot be read is passed over, and its spans stay available.
                if (!ReadGroupStoredLine(line, spans, length, number))
                    continue;
                m_grouped->addItem(GroupDisplayLine(spans, length, number));
                // Each group uses its own set of spans: two groups of 2.4 and 3.6 take out two
                // pieces of each length.
                for (int i = 0; i < number; ++i)
                    TakeSpans(available, spans);
            }
        }
    }
    setTexts(m_available, available, true);
    // Fills the three cost labels for the opening prices, since no textChanged signal is connected
    // yet.
    SellCostEditChange();

    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) { PageControl1Change(page); });
    connect(m_available, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { AvaliableLengthsListClick(m_available->row(item)); });
    connect(add, &QPushButton::clicked, this, [this] { AddBtnClick(); });
    connect(clear, &QPushButton::clicked, this, [this] { ClearSelectionBtnClick(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveSelectedBtnClick(); });
    for (QLineEdit* e : {m_percentage, m_sellCost, m_unitCost})
        connect(e, &QLineEdit::textChanged, this, [this] { SellCostEditChange(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads half-typed text as it stands, so the labels follow the typing; the strict reading waits
// for OkBtnClick. The entered prices go in as arguments, and m_item keeps its old ones meanwhile.
void TEditOrderScheduleLengthsDlg::SellCostEditChange()
{
    const CostLabels labels =
        ComputeCostLabels(m_item.UnitCost, m_item.TotLength, m_item.MaterialTotalCost_, Str_to_Real(m_percentage->text()),
                          Str_to_Real(m_sellCost->text()), Str_to_Real(m_unitCost->text()));
    m_unitCostLabel->setText(labels.UnitCost);
    m_sellCostLabel->setText(labels.SellCost);
    m_markupLabel->setText(labels.Markup);
}

void TEditOrderScheduleLengthsDlg::PageControl1Change(int Page)
{
    // Index 1 is the grouping page. The setCurrentIndex(0) at the end fires this handler again
    // with page 0, which leaves here.
    if (Page != 1)
        return;
    QString refusal;
    // Nails, brackets and additional items are turned away first, then timber that the saw cuts to
    // the nominated lengths; the first reason that fits is the one shown.
    if (m_item.IsBoxOfNails_ || m_item.IsBoxOfBrackets || m_item.IsBracket || m_item.IsAdditional_)
        refusal = QStringLiteral("You can only modify the order lengths for timber.");
    else if (m_item.IsItemToBeCutBySaw)
        refusal = QStringLiteral("Lengths for ") + m_item.Material_ +
                  QStringLiteral(" are being supplied at the nominated length. You can not group these lengths together.");
    if (refusal.isEmpty())
        return;
    KELVRAShowMessage(refusal);
    m_pages->setCurrentIndex(0);
}

// Takes the clicked span out of the available list at once, so a second click cannot pick the same
// piece, and shows the running total: 2.4 and then 3.6 announce an order length of 6 m.
void TEditOrderScheduleLengthsDlg::AvaliableLengthsListClick(int Row)
{
    if (Row < 0 || Row >= m_available->count())
        return;
    m_selected.append(m_available->item(Row)->text());
    // takeItem hands the item over to the caller, which has to delete it; its text was copied
    // before.
    delete m_available->takeItem(Row);
    QString spans;
    double sum = 0;
    for (const QString& s : m_selected) {
        spans += s + QLatin1Char(' ');
        sum += Str_to_Real(s);
    }
    m_groupLabel->setText(spans);
    m_intoLabel->setText(QStringLiteral("into order length of ") + Real_to_str(sum, 0, 2, 2) + QStringLiteral(" m."));
}

// Gives the picked spans back and resets the number to 1. AddBtnClick also comes here when the
// user declines a smaller number of groups.
void TEditOrderScheduleLengthsDlg::ClearSelectionBtnClick()
{
    if (!m_selected.isEmpty())
        setTexts(m_available, texts(m_available) + m_selected, true);
    m_selected.clear();
    m_groupLabel->setText(NoSpans);
    m_intoLabel->clear();
    m_numberOf->setValue(1);
}

// Turns the picked spans into one line of the grouped list, which stands for as many equal groups
// as were asked for or, with the user's consent, as can be made. The widgets are written at the
// end, so an early return loses no span.
void TEditOrderScheduleLengthsDlg::AddBtnClick()
{
    if (m_selected.isEmpty()) {
        KELVRAShowMessage(QStringLiteral("Click onto spans to group together first."));
        return;
    }
    if (m_selected.size() < 2) {
        KELVRAShowMessage(QStringLiteral("You need to select at least 2 spans to group together."));
        return;
    }
    QStringList available = texts(m_available);
    const int wanted = m_numberOf->value();
    const int groups = GroupsAvailable(available, m_selected, wanted);
    if (groups < wanted &&
        KELVRAMessageDlg(QStringLiteral("The program can only process ") + QString::number(groups) +
                             QStringLiteral(" groups of the selection. Do you wish to add these?"),
                         mtInformation, mbYes | mbNo, 0) != mrYes) {
        ClearSelectionBtnClick();
        return;
    }
    double combined = 0;
    for (const QString& s : m_selected)
        combined += Str_to_Real(s);
    const MaterialCodeTypeSet mct = m_context.ClientData->GetMaterialCodeType();
    // Metres to whole millimetres, less 110: spans adding up to 6 m ask for a member of 5890 mm.
    // Rounding comes before the cast, which would otherwise cut a value such as 5889.999 down to
    // 5889.
    const int memberMM = int(std::nearbyint(combined * 1000 - 110));
    // The answer is in millimetres and is divided by 1000 to be compared with combined, which is
    // in metres. Depth and width go in as text, in that order.
    const double stock =
        TakeoffUtilities::SetOrderLength(mct, memberMM, m_context.SystemPath, m_item.Material_, m_item.Grade,
                                         QString::number(m_item.MaterialDepth_), QString::number(m_item.MaterialWidth),
                                         m_item.LOSPTreated, m_item.TreatmentClass, 0, true, false) /
        1000.0;
    // The sum of the spans stands unless the user accepts the stock length; declining still adds
    // the group.
    double length = combined;
    if (NotAStockLength(combined, stock) &&
        KELVRAMessageDlg(QStringLiteral("The comined length of ") + Real_to_str(combined, 0, 2, 2) +
                             QStringLiteral(" m is not a standard stock length. The next stock length is ") +
                             Real_to_str(stock, 0, 2, 2) + QStringLiteral(" m. Do you wish to use the standard stock length?"),
                         mtInformation, mbYes | mbNo, 0) == mrYes)
        length = stock;
    // The first set left the list when it was clicked, so groups - 1 more are taken: three groups
    // of 2.4 and 3.6 remove two further pieces of each.
    for (int i = 1; i < groups; ++i)
        TakeSpans(available, m_selected);
    setTexts(m_available, available, true);
    // The line's text is what is kept of the group: RemoveSelectedBtnClick and OkBtnClick read
    // spans, length and number back out of it, so GroupDisplayLine and ReadGroupDisplayLine must
    // keep to one format.
    m_grouped->addItem(GroupDisplayLine(m_selected, Real_to_str(length, 0, 2, 2), groups));
    m_selected.clear();
    m_groupLabel->setText(NoSpans);
    m_intoLabel->clear();
    m_numberOf->setValue(1);
}

void TEditOrderScheduleLengthsDlg::RemoveSelectedBtnClick()
{
    QListWidgetItem* line = m_grouped->currentItem();
    // A line can be current without being selected, so both are asked for before a group is
    // removed.
    if (!line || !line->isSelected()) {
        KELVRAShowMessage(QStringLiteral("Select a grouped length to remove."));
        return;
    }
    if (KELVRAMessageDlg(QStringLiteral("Do you wish to remove the group \"") + line->text() + QStringLiteral("\"?"),
                         mtInformation, mbYes | mbNo, 0) != mrYes)
        return;
    QStringList spans;
    QString length;
    int number = 1;
    // The spans go back number times, the reverse of what adding took: a line for 2 groups of 2.4
    // and 3.6 returns four pieces.
    if (ReadGroupDisplayLine(line->text(), spans, length, number)) {
        QStringList available = texts(m_available);
        for (int i = 0; i < number; ++i)
            available += spans;
        setTexts(m_available, available, true);
    }
    // Frees line, so its text had to be read before this.
    delete m_grouped->takeItem(m_grouped->row(line));
}

// Checks the three prices and the rule on their combination before the first write, so a refusal
// leaves the item unchanged and the dialog open. Spans still picked but not yet added as a group
// are not stored.
void TEditOrderScheduleLengthsDlg::OkBtnClick()
{
    double pct = 0;
    double sell = 0;
    double unit = 0;
    if (!NumberFieldCheck::ReadReal(m_percentage, QStringLiteral("% Cost increase"), pct, false) ||
        !NumberFieldCheck::ReadReal(m_sellCost, QStringLiteral("Sell Cost $"), sell, false) ||
        !NumberFieldCheck::ReadReal(m_unitCost, QStringLiteral("Unit Cost $"), unit, false))
        return;
    const QString refusal = PriceOptionsMessage(pct, sell, unit);
    if (!refusal.isEmpty()) {
        KELVRAShowMessage(refusal);
        return;
    }
    m_item.PercentageIncrease = pct;
    m_item.OverRideCost = sell;
    m_item.OverRideUnitCost = unit;
    m_item.SuppliedByYard = m_fromYard->isChecked();
    // The display lines are rewritten in the job's own line form, the one the constructor reads
    // with ReadGroupStoredLine.
    QStringList stored;
    for (const QString& line : texts(m_grouped)) {
        QStringList spans;
        QString length;
        int number = 1;
        if (ReadGroupDisplayLine(line, spans, length, number))
            stored.append(GroupStoredLine(spans, length, number));
    }
    TTakeoffData& job = *m_context.TakeoffData;
    // With no group left, the record for the floor and material is deleted instead of being kept
    // empty.
    if (stored.isEmpty()) {
        job.DeleteOverRideOrderLengthPtr(m_floor, materialText());
    } else if (job.SetOverRideOrderLengthPtr(m_floor, materialText(), true)) {
        job.PutGroupedOrderLength(stored);
    }
    accept();
}

// Item is edited in place through the reference, so on true the caller's own item already has the
// new values.
bool ShowEditOrderScheduleLengthsDlg(const TakeoffDialogContext& Context, TOrderList& Item, int Floor,
                                     QWidget* Parent)
{
    TEditOrderScheduleLengthsDlg dialog(Context, Item, Floor, Parent);
    return dialog.exec() == QDialog::Accepted;
}
