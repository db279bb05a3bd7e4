/*
 * Edits the base load cases of a member, their combinations under three methods and the system
 * factor lines, as text in tables. SetUpLoadData spreads a DldEntries over the widgets and Entries
 * gathers one back, so the two must agree on which cell holds which value. OK hands the gathered
 * entries to DldRules::Accept together with the load data, and the dialog closes only if that
 * succeeds; Cancel skips this step. The tables are filled on first show with m_guard raised, which
 * keeps the cell selection handlers from acting on moves made by code.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDldForm.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace DldRules;

namespace {

// Background that marks the caption cells the user cannot edit.
const QColor FixedColour(Qt::yellow);

// Makes a table with both headers hidden; tables that need captions or line numbers turn a header
// on again afterwards.
QTableWidget* grid(QWidget* parent, const char* name, int rows, int columns)
{
    auto* g = new QTableWidget(rows, columns, parent);
    g->setObjectName(QLatin1String(name));
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setDefaultSectionSize(44);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// A table has no item where none was set, and such a cell reads as empty text.
QString cell(const QTableWidget* g, int row, int column)
{
    const QTableWidgetItem* item = g->item(row, column);
    return item ? item->text() : QString();
}

// Puts a new item in the cell, and the table deletes the old one. Flags set on the old item go
// with it, so a cell that must stay read-only needs setReadOnly after each call.
void setCell(QTableWidget* g, int row, int column, const QString& text, bool fixed = false)
{
    auto* item = new QTableWidgetItem(text);
    if (fixed) {
        // Enabled alone, without the selectable and editable flags, so the caption cannot be typed
        // over.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(FixedColour);
    }
    g->setItem(row, column, item);
}

// Works on the item now in the cell, so it has to follow setCell; an empty position is left alone.
void setReadOnly(QTableWidget* g, int row, int column)
{
    if (QTableWidgetItem* item = g->item(row, column))
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

// A text cell that takes no more than the record holds: nothing typed is
// cut off unseen when it is stored.
class LimitedTextDelegate final : public QStyledItemDelegate {
public:
    LimitedTextDelegate(int Length, QObject* Parent) : QStyledItemDelegate(Parent), m_length(Length) { }
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        // The limit applies where the standard editor is a line edit, as it is for text; another
        // kind of editor is passed on unchanged.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(m_length);
        return editor;
    }

private:
    int m_length;
};

// Rows of fixed captions over a grid without a header row.
void setCaptions(QTableWidget* g, const QStringList& captions)
{
    // The header was hidden by grid(), so labels alone would not be seen.
    g->horizontalHeader()->setVisible(true);
    g->setHorizontalHeaderLabels(captions);
}

} // namespace

// Builds the widgets and connections; the data is filled in on first show. The load, member and
// system data are held by reference and must outlive the dialog.
TKelvraCompDlddlg::TKelvraCompDlddlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                     TDynamicLoadData& LoadData, TKelvracompData& CompData, TSystemData& SystemData,
                                     bool ShowSpanLoop)
    : QDialog(Parent), m_host(Host), m_loadData(LoadData), m_compData(CompData), m_systemData(SystemData),
      m_showSpanLoop(ShowSpanLoop)
{
    setObjectName(QStringLiteral("KelvraCompDlddlg"));
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    // Created without a parent because addTab below hands the page to the tab widget.
    LoadsPage = new QWidget;
    LoadsPage->setObjectName(QStringLiteral("LoadsPage"));
    auto* loads = new QVBoxLayout(LoadsPage);
    loads->addWidget(new QLabel(QStringLiteral("Base load case number"), LoadsPage));
    BaseCaseData = grid(LoadsPage, "BaseCaseData", BaseCases, 5);
    setCaptions(BaseCaseData, {QString(), QStringLiteral("Type"), QStringLiteral("Magnitude"),
                               QStringLiteral("Location"), QStringLiteral("Apply J2")});
    BaseCaseData->setToolTip(QStringLiteral("Enter the basic load cases for this member type"));
    BaseCaseData->setColumnWidth(0, 30);
    BaseCaseData->setColumnWidth(2, 360);
    BaseCaseData->setColumnWidth(3, 200);
    BaseCaseData->setColumnWidth(4, 64);
    BaseCaseData->horizontalHeader()->setStretchLastSection(true);
    loads->addWidget(BaseCaseData, 1);
    CombinationTabPage = new QTabWidget(LoadsPage);
    CombinationTabPage->setObjectName(QStringLiteral("CombinationTabPage"));
    CombinationTabPage->setToolTip(QStringLiteral("Enter the details for the analysis method selected."));
    // The call sets both table members through its reference parameters, so WSCData and
    // SysFactGridWS are valid only from here on. The connections at the end depend on that.
    WorkingStressPage = combinationPage(WSCData, SysFactGridWS, "WSCData", "SysFactGridWS");
    WorkingStressPage->setObjectName(QStringLiteral("WorkingStressPage"));
    LimitStateStrengthPage = combinationPage(LSStrengthCData, SysFactGridLSS, "LSStrengthCData", "SysFactGridLSS");
    LimitStateStrengthPage->setObjectName(QStringLiteral("LimitStateStrengthPage"));
    LimitStateservicePage = combinationPage(LSServiceCData, SysFactGridLSD, "LSServiceCData", "SysFactGridLSD");
    LimitStateservicePage->setObjectName(QStringLiteral("LimitStateservicePage"));
    CombinationTabPage->addTab(WorkingStressPage, QStringLiteral("Working Stress"));
    CombinationTabPage->addTab(LimitStateStrengthPage, QStringLiteral("Limit State Strength"));
    CombinationTabPage->addTab(LimitStateservicePage, QStringLiteral("Limit State Serviceability"));
    loads->addWidget(CombinationTabPage, 1);
    PageControl1->addTab(LoadsPage, QStringLiteral("Loads"));

    const QString factorHint = QStringLiteral("System factors may be real values or equations using the system "
                                              "variables which will be solved for each.");
    StrengthFactorsPage = new QWidget;
    StrengthFactorsPage->setObjectName(QStringLiteral("StrengthFactorsPage"));
    auto* strength = new QVBoxLayout(StrengthFactorsPage);
    // Column 0 holds the factor text, and columns 1 to 6 hold an X for each stress the line
    // applies to.
    SSfact = grid(StrengthFactorsPage, "SSfact", FactorLines, 7);
    setCaptions(SSfact, {QStringLiteral("Stress Modification Factor"), QStringLiteral("F'b"), QStringLiteral("F't"),
                         QStringLiteral("F's"), QStringLiteral("F'c"), QStringLiteral("F'p"),
                         QStringLiteral("F'sj")});
    // Shown again so that the factor lines carry Qt's default row numbers, starting from 1.
    SSfact->verticalHeader()->setVisible(true);
    SSfact->setColumnWidth(0, 420);
    // The table does not take ownership of a delegate, so it is given the table as parent to be
    // freed with it. The other columns are not typed into and need no limit.
    SSfact->setItemDelegateForColumn(0, new LimitedTextDelegate(FactorLineLength, SSfact));
    SSfact->setToolTip(QStringLiteral("Enter Strength System Factor\n") + factorHint);
    strength->addWidget(SSfact);
    PageControl1->addTab(StrengthFactorsPage, QStringLiteral("Strength System Factors"));

    DeflectionFactorsPage = new QWidget;
    DeflectionFactorsPage->setObjectName(QStringLiteral("DeflectionFactorsPage"));
    auto* deflection = new QVBoxLayout(DeflectionFactorsPage);
    DeflectionFactorStr = grid(DeflectionFactorsPage, "DeflectionFactorStr", FactorLines, 1);
    setCaptions(DeflectionFactorStr, {QStringLiteral("Modification Factor")});
    DeflectionFactorStr->verticalHeader()->setVisible(true);
    DeflectionFactorStr->setColumnWidth(0, 480);
    DeflectionFactorStr->setToolTip(QStringLiteral("Enter Deflection System Factor\n") + factorHint);
    deflection->addWidget(DeflectionFactorStr);
    PageControl1->addTab(DeflectionFactorsPage, QStringLiteral("Deflection System Factors"));

    AltSpanPanel = new QWidget(this);
    AltSpanPanel->setObjectName(QStringLiteral("AltSpanPanel"));
    auto* span = new QHBoxLayout(AltSpanPanel);
    UseVariableAsSpanEdit = new QCheckBox(QStringLiteral("Use Dimension Variable As SPAN"), AltSpanPanel);
    UseVariableAsSpanEdit->setObjectName(QStringLiteral("UseVariableAsSpanEdit"));
    LoopVariableLabel = new QLabel(QStringLiteral("Dimension Variable"), AltSpanPanel);
    LoopVariableToUseEdit = new QComboBox(AltSpanPanel);
    LoopVariableToUseEdit->setObjectName(QStringLiteral("LoopVariableToUseEdit"));
    ApplyToLoadCombinationsLabel = new QLabel(QStringLiteral("Apply to Load Combinations"), AltSpanPanel);
    ApplyToLoadCombinationsEdit = new QLineEdit(AltSpanPanel);
    ApplyToLoadCombinationsEdit->setObjectName(QStringLiteral("ApplyToLoadCombinationsEdit"));
    DesignForLabel = new QLabel(QStringLiteral("Design for "), AltSpanPanel);
    NumUpliftSpansEdit = new QSpinBox(AltSpanPanel);
    NumUpliftSpansEdit->setObjectName(QStringLiteral("NumUpliftSpansEdit"));
    // A spin box runs from 0 to 99 by default and would pull a loaded value into that range: 150
    // would show, and be gathered, as 99. The full int range lets the value through unchanged.
    NumUpliftSpansEdit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SpansOnlyLabel = new QLabel(QStringLiteral("spans only"), AltSpanPanel);
    for (QWidget* w : std::initializer_list<QWidget*>{UseVariableAsSpanEdit, LoopVariableLabel,
                                                      LoopVariableToUseEdit, ApplyToLoadCombinationsLabel,
                                                      ApplyToLoadCombinationsEdit, DesignForLabel,
                                                      NumUpliftSpansEdit, SpansOnlyLabel})
        span->addWidget(w);
    // The panel is built even when it is not shown, so Entries can read its widgets without
    // testing for them.
    AltSpanPanel->setVisible(ShowSpanLoop);
    layout->addWidget(AltSpanPanel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Push buttons in a dialog become the default on gaining focus. With this off, Cancel does not
    // take Enter over from OK.
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &TKelvraCompDlddlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Raised by keyboard moves as well as by the mouse, so moving into a cell with the arrow keys
    // has the same effect as clicking there.
    connect(BaseCaseData, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { BaseCaseDataSelectCell(row, column); });
    // Tied to clicks and not to the current cell, so a second click on the same cell takes the X
    // away and arrow keys change nothing.
    connect(SSfact, &QTableWidget::cellClicked, this, &TKelvraCompDlddlg::SSfactClick);
    // The limit state tables get a check on which column may be entered; the working stress table
    // has none.
    connect(SysFactGridLSS, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { SysFactGridLSSSelectCell(row, column); });
    connect(SysFactGridLSD, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { SysFactGridLSDSelectCell(row, column); });
    // The clicked signal is not raised by setChecked, which is why SetUpLoadData calls the handler
    // itself after setting the box.
    connect(UseVariableAsSpanEdit, &QCheckBox::clicked, this, &TKelvraCompDlddlg::UseVariableAsSpanEditClick);
}

// Builds one method's page and returns both tables through the reference parameters. The page has
// no parent until addTab takes it.
QWidget* TKelvraCompDlddlg::combinationPage(QTableWidget*& Grid, QTableWidget*& Factors, const char* GridName,
                                            const char* FactorsName)
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* combination = new QLabel(QStringLiteral("C\nO\nM\nB\nI\nN\nA\nT\nI\nO\nN"), page);
    layout->addWidget(combination);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(new QLabel(QStringLiteral("BASE CASE"), page));
    // One row and one column more than the data, because row 0 and column 0 of the table hold its
    // captions. The factor table below has its captions in a header, so its row 0 is already data.
    Grid = grid(page, GridName, Combinations + 1, BaseCases + 1);
    gridColumn->addWidget(Grid);
    layout->addLayout(gridColumn, 1);
    auto* factorColumn = new QVBoxLayout;
    factorColumn->addWidget(new QLabel(QStringLiteral("System Factors Number"), page));
    Factors = grid(page, FactorsName, Combinations, 2);
    setCaptions(Factors, {QStringLiteral("Strength"), QStringLiteral("Service")});
    Factors->setColumnWidth(0, 64);
    Factors->setColumnWidth(1, 64);
    Factors->setFixedWidth(150);
    factorColumn->addWidget(Factors);
    layout->addLayout(factorColumn);
    return page;
}

void TKelvraCompDlddlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A dialog can get further show events, for instance after being hidden. Filling once keeps
    // what the user has typed from being overwritten by the stored data.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TKelvraCompDlddlg::FormShow()
{
    SetUpLoadData();
    PageControl1->setCurrentWidget(LoadsPage);
    CombinationTabPage->setCurrentWidget(LimitStateStrengthPage);
}

// Copies the load data into the widgets. The cells are written as new items, so read-only flags
// are set again along the way.
void TKelvraCompDlddlg::SetUpLoadData()
{
    // Raised for the whole fill, so that a change of current cell cannot toggle a J2 mark or open
    // the magnitude dialog.
    m_guard = true;
    const DldEntries e = DldRules::SetUpLoadData(m_loadData, m_showSpanLoop);
    for (int r = 0; r < BaseCases; ++r) {
        const BaseCaseRow& row = e.Rows[r];
        // Cases are numbered from 1 on screen, so row 0 shows "1".
        setCell(BaseCaseData, r, 0, QString::number(r + 1), true);
        setCell(BaseCaseData, r, 1, row.Type);
        setCell(BaseCaseData, r, 2, row.Magnitude);
        setCell(BaseCaseData, r, 3, row.Location);
        setCell(BaseCaseData, r, 4, row.J2);
        // The J2 mark is switched by entering the cell and not typed, so the editor is kept out.
        setReadOnly(BaseCaseData, r, 4);
    }
    // The position in these arrays is the index into e.Methods. Entries lists the tables in the
    // same order; changing one alone would swap the methods' data.
    const std::array<QTableWidget*, MethodCount> grids{WSCData, LSStrengthCData, LSServiceCData};
    const std::array<QTableWidget*, MethodCount> factors{SysFactGridWS, SysFactGridLSS, SysFactGridLSD};
    for (int m = 0; m < MethodCount; ++m) {
        const MethodGrids& g = e.Methods[m];
        // Both loops include their upper limit because index 0 is the caption. The caption texts
        // come from Factors too, and those cells are made fixed.
        for (int c = 0; c <= Combinations; ++c)
            for (int b = 0; b <= BaseCases; ++b)
                setCell(grids[m], c, b, g.Factors[c][b], c == 0 || b == 0);
        for (int r = 0; r < Combinations; ++r) {
            setCell(factors[m], r, 0, g.Strength[r]);
            setCell(factors[m], r, 1, g.Service[r]);
        }
    }
    for (int r = 0; r < FactorLines; ++r) {
        setCell(DeflectionFactorStr, r, 0, e.DeflectionLines[r]);
        setCell(SSfact, r, 0, e.StrengthLines[r].Text);
        for (int k = 0; k < 6; ++k) {
            // Apply[k] sits in column k + 1, after the text: Apply[0] is under F'b in column 1 and
            // Apply[5] under F'sj in column 6.
            setCell(SSfact, r, k + 1, e.StrengthLines[r].Apply[k] ? QStringLiteral("X") : QString());
            setReadOnly(SSfact, r, k + 1);
        }
    }
    // isVisible is false while a parent is hidden, whatever the panel's own setting, so the flag
    // given to the constructor is tested as well.
    if (AltSpanPanel->isVisible() || m_showSpanLoop) {
        LoopVariableToUseEdit->clear();
        LoopVariableToUseEdit->addItems(DimensionVariables(m_compData));
        UseVariableAsSpanEdit->setChecked(e.UseVariableAsSpan);
        // A variable that is not in the list gives -1, which leaves the box without a choice;
        // Entries then gathers an empty name.
        LoopVariableToUseEdit->setCurrentIndex(LoopVariableToUseEdit->findText(e.LoopVariable));
        ApplyToLoadCombinationsEdit->setText(e.ApplyToCombinations);
        NumUpliftSpansEdit->setValue(e.NumUpliftSpans);
        // Shows or hides the span fields to suit the box. If the data asks for a variable and the
        // member has none, the message appears during the fill and the box is unticked.
        UseVariableAsSpanEditClick();
    }
    m_guard = false;
}

// Reads the widgets back in the layout SetUpLoadData wrote, caption cells included. Nothing is
// checked here; the texts are passed on as typed.
DldEntries TKelvraCompDlddlg::Entries() const
{
    DldEntries e;
    for (int r = 0; r < BaseCases; ++r)
        e.Rows[r] = BaseCaseRow{cell(BaseCaseData, r, 1), cell(BaseCaseData, r, 2), cell(BaseCaseData, r, 3),
                                cell(BaseCaseData, r, 4)};
    // Same order as in SetUpLoadData, so that a table's cells return to the method they came from.
    const std::array<const QTableWidget*, MethodCount> grids{WSCData, LSStrengthCData, LSServiceCData};
    const std::array<const QTableWidget*, MethodCount> factors{SysFactGridWS, SysFactGridLSS, SysFactGridLSD};
    for (int m = 0; m < MethodCount; ++m) {
        MethodGrids& g = e.Methods[m];
        for (int c = 0; c <= Combinations; ++c)
            for (int b = 0; b <= BaseCases; ++b)
                g.Factors[c][b] = cell(grids[m], c, b);
        for (int r = 0; r < Combinations; ++r) {
            g.Strength[r] = cell(factors[m], r, 0);
            g.Service[r] = cell(factors[m], r, 1);
        }
    }
    for (int r = 0; r < FactorLines; ++r) {
        e.DeflectionLines[r] = cell(DeflectionFactorStr, r, 0);
        e.StrengthLines[r].Text = cell(SSfact, r, 0);
        // A mark counts as set when its cell holds any text, which matches the X or empty text
        // written by SetUpLoadData and SSfactClick.
        for (int k = 0; k < 6; ++k)
            e.StrengthLines[r].Apply[k] = !cell(SSfact, r, k + 1).isEmpty();
    }
    // The span fields are read even when the panel is hidden and then hold what the widgets
    // started with; this flag goes along to say whether they were on offer.
    e.ShowSpanLoop = m_showSpanLoop;
    e.UseVariableAsSpan = UseVariableAsSpanEdit->isChecked();
    e.LoopVariable = LoopVariableToUseEdit->currentText();
    e.ApplyToCombinations = ApplyToLoadCombinationsEdit->text();
    e.NumUpliftSpans = NumUpliftSpansEdit->value();
    return e;
}

void TKelvraCompDlddlg::OKBtnClick()
{
    // The message host lets the rules report to the user. On refusal the widgets keep their
    // contents and the user can correct them.
    if (DldRules::Accept(Entries(), m_loadData, MessageHost{m_host.application, m_host.screen}))
        accept();
}

// Acts on the column just entered: the magnitude column may open the calculator, and the J2 column
// switches its mark.
void TKelvraCompDlddlg::BaseCaseDataSelectCell(int Row, int Column)
{
    // The row is -1 when the table has no current cell.
    if (m_guard || Row < 0)
        return;
    // Edit triggers belong to the whole table, and the J2 branch below turns them off, so they are
    // restored on each move before the column is looked at.
    BaseCaseData->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    if (Column == 2 && m_systemData.GetUseLoadMagintudecalculator()) {
        // Starts as the cell's text and is handed to the calculator for change; the cell is
        // rewritten only if that dialog reports success.
        QString equation = cell(BaseCaseData, Row, 2);
        if (SiblingDialogServices::current().ShowLoadMagintudeDlg(m_host, m_compData, equation, nullptr,
                                                                  cell(BaseCaseData, Row, 1), false, LA_bend_,
                                                                  Row))
            setCell(BaseCaseData, Row, 2, equation);
    } else if (Column == 4) {
        BaseCaseData->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The switch comes from entering the cell, so clicking again without leaving does nothing:
        // going from one J2 cell to another changes the one entered.
        setCell(BaseCaseData, Row, 4, ToggledJ2(cell(BaseCaseData, Row, 4)));
        // setCell has just put in a new, editable item, so the flag has to be cleared again.
        setReadOnly(BaseCaseData, Row, 4);
    }
}

void TKelvraCompDlddlg::SSfactClick(int Row, int Column)
{
    // Column 0 is the factor text and is left to normal editing.
    if (Column < 1 || Column > 6)
        return;
    // An empty cell gets an X, and a cell with text becomes empty.
    setCell(SSfact, Row, Column, cell(SSfact, Row, Column).isEmpty() ? QStringLiteral("X") : QString());
    setReadOnly(SSfact, Row, Column);
}

// When the rules refuse the column, the selection is sent back to column 0, Strength, in the same
// row.
void TKelvraCompDlddlg::SysFactGridLSSSelectCell(int Row, int Column)
{
    if (m_guard || Row < 0)
        return;
    if (!CanSelectSystemFactor(LimitStateStrength, Column, MessageHost{m_host.application, m_host.screen})) {
        // Moving the current cell raises the same signal again; the guard stops the handler from
        // asking about its own move.
        m_guard = true;
        SysFactGridLSS->setCurrentCell(Row, 0);
        m_guard = false;
    }
}

// The serviceability counterpart: a refused move ends in column 1, Service, with the same guard
// around it.
void TKelvraCompDlddlg::SysFactGridLSDSelectCell(int Row, int Column)
{
    if (m_guard || Row < 0)
        return;
    if (!CanSelectSystemFactor(LimitStateService, Column, MessageHost{m_host.application, m_host.screen})) {
        m_guard = true;
        SysFactGridLSD->setCurrentCell(Row, 1);
        m_guard = false;
    }
}

// Reached from a click and from SetUpLoadData, and it does not test m_guard, so the fields are
// brought into line during the fill too.
void TKelvraCompDlddlg::UseVariableAsSpanEditClick()
{
    // The option needs a variable to choose, so with an empty list it is explained and switched
    // off again. The setChecked below does not raise clicked, so the handler is not entered a
    // second time.
    if (UseVariableAsSpanEdit->isChecked() && LoopVariableToUseEdit->count() == 0) {
        newkelvrawerr::KELVRAShowMessage(NoDimensionVariablesMessage, m_host.application, m_host.screen);
        UseVariableAsSpanEdit->setChecked(false);
    }
    // Read after the test above, which may have cleared it. The tick box itself is not in the list
    // below, so the user can still turn the option on.
    const bool on = UseVariableAsSpanEdit->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LoopVariableLabel, ApplyToLoadCombinationsLabel, DesignForLabel,
                                                      SpansOnlyLabel, LoopVariableToUseEdit,
                                                      ApplyToLoadCombinationsEdit, NumUpliftSpansEdit})
        w->setVisible(on);
}

// The references are passed through to the dialog, so the load data given here is the object that
// Accept receives on OK.
bool ShowKelvraCompDlddlg(const LegacyDialogs::DialogHost& Host, TDynamicLoadData& LoadData,
                          TKelvracompData& MemberData, TSystemData& SystemData, bool ShowSpanLoop)
{
    // The last callback has nothing to fetch, since the load data is dealt with in OKBtnClick
    // before the dialog closes.
    return LegacyDialogs::ShowHostedDialog<TKelvraCompDlddlg>(
        Host, QStringLiteral("Load Magintudes and Combinations"),
        [&](QWidget* owner) {
            return std::make_unique<TKelvraCompDlddlg>(owner, Host, LoadData, MemberData, SystemData, ShowSpanLoop);
        },
        [](TKelvraCompDlddlg&) {});
}

} // namespace KelvracompInputDialogs
