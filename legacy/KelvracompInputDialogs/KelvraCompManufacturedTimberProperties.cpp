/*
 * Shows and edits the property tables of a manufactured I-beam in a fixed-size dialog. Load fills
 * an IBeamEdits from the path and species, ShowEdits puts it into the widgets, and edits() gathers
 * it again for the row buttons and OK. The working-stress and limit-state widgets lie on top of
 * each other with one set visible, yet both sets hold values and both are read back. m_lastRow and
 * m_lastColumn remember the last chart cell chosen, which drives both the copying of shared
 * columns between the charts and the choice of row to erase. m_showing holds that tracking back
 * while code refills the charts.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompManufacturedTimberProperties.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/controls/TKXNumEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace KelvracompInputDialogs {

using namespace ManufacturedIBeamRules;

namespace {

// In pixels. The K1 grid, its labels and SetHeight reckon with one more than this for each row, so
// a change here moves them together.
constexpr int RowHeight = 16;

// The parent owns the returned table, so callers keep a plain pointer and never delete it.
QTableWidget* grid(QWidget* parent, const char* name, int rows, int columns, const QRect& at)
{
    auto* g = new QTableWidget(rows, columns, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(at);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // The minimum is lowered along with the default size, so that the header's own minimum cannot
    // keep the rows taller than RowHeight.
    g->verticalHeader()->setMinimumSectionSize(RowHeight);
    g->verticalHeader()->setDefaultSectionSize(RowHeight);
    return g;
}

// A QTableWidget has no item in a cell that was never filled; such a cell reads as an empty string
// here instead of dereferencing null.
QString cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* item = g->item(r, c);
    return item ? item->text() : QString();
}

// An existing item is reused rather than replaced, so it keeps its flags. The fixed cells of
// FactorGrid stay uneditable through a later refill because of this.
void setCell(QTableWidget* g, int r, int c, const QString& text)
{
    if (QTableWidgetItem* item = g->item(r, c))
        item->setText(text);
    else
        g->setItem(r, c, new QTableWidgetItem(text));
}

// Each row comes out exactly Columns long, with empty strings for missing items, so two tables
// read this way can be compared directly, as EraseBtnClick does.
Table tableOf(const QTableWidget* g)
{
    Table t;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Columns; ++c)
            row.append(cell(g, r, c));
        t.append(row);
    }
    return t;
}

// Setting the row count first drops surplus rows and adds empty ones, which setCell then gives
// items. A source row shorter than Columns is filled up with empty text, since value(c) returns an
// empty string past the end.
void showTable(QTableWidget* g, const Table& t)
{
    g->setRowCount(int(t.size()));
    for (int r = 0; r < t.size(); ++r)
        for (int c = 0; c < Columns; ++c)
            setCell(g, r, c, t[r].value(c));
}

TKXNumEdit* numEdit(QWidget* parent, const QString& name, const QRect& at)
{
    auto* e = new TKXNumEdit(parent);
    e->setObjectName(name);
    e->setGeometry(at);
    e->setDecimalPlaces(2);
    return e;
}

// The wide range has to replace QSpinBox's default of 0 to 99, which would clamp a bearing length
// such as 120 to 99 when it is shown and then return 99 from edits().
QSpinBox* spin(QWidget* parent, const char* name, const QRect& at)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(-2147483647, 2147483647);
    s->setGeometry(at);
    return s;
}

} // namespace

// Builds the widgets first and loads the data last, because ShowEdits writes to nearly all of them
// without checking for null.
TManufacturedIBeamDlg::TManufacturedIBeamDlg(QWidget* Parent, const QString& Species, const QString& Path,
                                             const LegacyDialogs::DialogHost& Host)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_species(Species)
    , m_path(Path)
    , m_host(Host)
{
    setObjectName(QStringLiteral("ManufacturedIBeamDlg"));
    setFixedSize(780, 470);
    const QStringList headings{"Code", "Total Depth mm", "Flange Width mm", "Flange Depth mm", "Web Width mm",
                               "Self Weight kg/m", "Resistive Moment kN.m", "Vertical Shear kN", "EI", "GJ", "GAw",
                               "End Reaction kN", "Min. Bearing Length kN", "Max. Bearing Length kN",
                               "E Flange MPa", "F'b Flange MPa"};
    // Each label stands over its grid column: both are 46 pixels wide, so column 2 starts at 8 + 2
    // * 46 = 100. The heading list must have at least Columns entries, as it is indexed without a
    // check.
    for (int c = 0; c < Columns; ++c) {
        auto* l = new QLabel(headings[c], this);
        l->setWordWrap(true);
        QFont small = l->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        l->setFont(small);
        l->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
        l->setGeometry(8 + c * 46, 0, 46, 44);
    }
    ChartGridWS = grid(this, "ChartGridWS", 1, Columns, QRect(8, 44, 741, 20));
    ChartGridLS = grid(this, "ChartGridLS", 1, Columns, QRect(8, 44, 741, 20));
    // Both grids must exist before this loop, because the event filter and cellSelected tell them
    // apart by comparing pointers and then reach for the other one.
    for (QTableWidget* g : {ChartGridWS, ChartGridLS}) {
        for (int c = 0; c < Columns; ++c)
            g->setColumnWidth(c, 46);
        g->installEventFilter(this);
        connect(g, &QTableWidget::currentCellChanged, this, [this, g](int r, int c, int pr, int pc) {
            cellSelected(g, r, c, pr, pc);
        });
    }

    auto* view = new QGroupBox(QStringLiteral("View"), this);
    view->setGeometry(8, 172, 220, 64);
    ViewStressType = new QButtonGroup(view);
    auto* ls = new QRadioButton(QStringLiteral(" Limit State Properties"), view);
    ls->setGeometry(8, 18, 200, 18);
    auto* ws = new QRadioButton(QStringLiteral(" Working Stress Properties"), view);
    ws->setGeometry(8, 38, 200, 18);
    ViewStressType->addButton(ls, 0);
    ViewStressType->addButton(ws, 1);
    ls->setChecked(true);
    // idClicked comes only from a user's click, not from setChecked above, so the constructor has
    // to call ViewStressTypeClick itself to set the first view.
    connect(ViewStressType, &QButtonGroup::idClicked, this, [this] { ViewStressTypeClick(); });

    const auto labelled = [this](const QString& text, const QRect& at) {
        auto* l = new QLabel(text, this);
        l->setGeometry(at);
    };
    labelled(QStringLiteral("Min end bearing length (mm)"), QRect(236, 176, 200, 18));
    EndBearMinEdit = spin(this, "EndBearMinEdit", QRect(436, 174, 64, 22));
    labelled(QStringLiteral("Max end bearing length (mm)"), QRect(236, 200, 200, 18));
    EndBearMaxEdit = spin(this, "EndBearMaxEdit", QRect(436, 198, 64, 22));
    labelled(QStringLiteral("Min internal bearing length (mm)"), QRect(236, 224, 200, 18));
    InterBearMinEdit = spin(this, "InterBearMinEdit", QRect(436, 222, 64, 22));
    labelled(QStringLiteral("Max internal bearing length (mm)"), QRect(236, 248, 200, 18));
    InterBearMaxEdit = spin(this, "InterBearMaxEdit", QRect(436, 246, 64, 22));
    UseK1Edit = new QCheckBox(QStringLiteral("Use Test K1 for Shear Check"), this);
    UseK1Edit->setObjectName(QStringLiteral("UseK1Edit"));
    UseK1Edit->setGeometry(240, 274, 250, 20);

    labelled(QStringLiteral("Load Duration"), QRect(510, 172, 90, 16));
    labelled(QStringLiteral("K1"), QRect(610, 172, 40, 16));
    const QStringList durations{"5 seconds", "5 minutes", "5 hours", "5 days", "5 months", "50+ years"};
    for (int r = 0; r < 6; ++r)
        labelled(durations[r], QRect(510, 192 + r * (RowHeight + 1), 90, RowHeight));
    K1GridEditWS = grid(this, "K1GridEditWS", 6, 1, QRect(606, 190, 60, 6 * (RowHeight + 1) + 4));
    K1GridEditLS = grid(this, "K1GridEditLS", 6, 1, QRect(606, 190, 60, 6 * (RowHeight + 1) + 4));
    labelled(QStringLiteral("F't Web"), QRect(680, 172, 60, 16));
    FTWebWS = numEdit(this, QStringLiteral("FTWebWS"), QRect(680, 190, 70, 22));
    FtWebLS = numEdit(this, QStringLiteral("FtWebLS"), QRect(680, 190, 70, 22));

    labelled(QStringLiteral("K12"), QRect(8, 244, 40, 16));
    FactorGrid = grid(this, "FactorGrid", 1, 4, QRect(8, 262, 172, RowHeight + 4));
    FactorGrid->setToolTip(QStringLiteral("Enter 0 to calculate a value for K12"));
    for (int c = 0; c < 4; ++c)
        FactorGrid->setColumnWidth(c, 42);
    // Choosing column 0 or 2 sends the current cell back to the factor it came from, or to column
    // 1 if it came from elsewhere. A click on column 2 while in 3 returns to 3; a first click on
    // column 0, with pc at -1, goes to 1. The nested signal from setCurrentCell carries column 1
    // or 3 and so ends there.
    connect(FactorGrid, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (c == 0 || c == 2)   // only the two factors can be chosen
            FactorGrid->setCurrentCell(r, pc == 3 || pc == 1 ? pc : 1);
        (void)pr;
    });

    CapacityFactorPanel = new QGroupBox(QStringLiteral("Capacity Factor CHI"), this);
    CapacityFactorPanel->setGeometry(8, 300, 300, 96);
    const char* chiNames[6] = {"CHIEditShear1", "CHIEditBending1", "CHIEditShear2",
                               "CHIEditBending2", "CHIEditShear3", "CHIEditBending3"};
    for (int c = 0; c < 3; ++c) {
        auto* l = new QLabel(QStringLiteral("Case %1").arg(c + 1), CapacityFactorPanel);
        l->setGeometry(90 + c * 70, 18, 64, 16);
    }
    for (int k = 0; k < 2; ++k) {
        auto* l = new QLabel(k == 0 ? QStringLiteral("for shear") : QStringLiteral("for bending"), CapacityFactorPanel);
        l->setGeometry(8, 38 + k * 28, 80, 18);
    }
    // The edits run down each case before moving to the next: i / 2 picks the case and i % 2 the
    // row. For i = 3 that is Case 2, bending, at x = 90 + 70 = 160 and y = 36 + 28 = 64. chiNames
    // and IBeamEdits::Chi follow the same order.
    for (int i = 0; i < 6; ++i)
        ChiEdits[i] = numEdit(CapacityFactorPanel, QLatin1String(chiNames[i]),
                              QRect(90 + (i / 2) * 70, 36 + (i % 2) * 28, 64, 22));

    labelled(QStringLiteral("Notes"), QRect(320, 300, 60, 16));
    NotesEdit = new QPlainTextEdit(this);
    NotesEdit->setObjectName(QStringLiteral("NotesEdit"));
    NotesEdit->setGeometry(320, 318, 450, 72);

    AddBtn = new QPushButton(QStringLiteral("Add Row"), this);
    AddBtn->setGeometry(200, 430, 90, 26);
    EraseBtn = new QPushButton(QStringLiteral("Erase Row"), this);
    EraseBtn->setGeometry(300, 430, 90, 26);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(400, 430, 90, 26);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(500, 430, 90, 26);
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take the Enter key from OK.
    for (QPushButton* b : {AddBtn, EraseBtn, CancelBtn})
        b->setAutoDefault(false);
    connect(AddBtn, &QPushButton::clicked, this, &TManufacturedIBeamDlg::AddBtnClick);
    connect(EraseBtn, &QPushButton::clicked, this, &TManufacturedIBeamDlg::EraseBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TManufacturedIBeamDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // No chart cell counts as chosen after loading, so an erase before any selection passes row
    // -1.
    ShowEdits(Load(m_path, m_species));
    m_lastRow = -1;
    m_lastColumn = -1;
    ViewStressTypeClick();
}

// Puts a whole set of values into the widgets, both views included; edits() is its counterpart,
// and a new field has to be added to both.
void TManufacturedIBeamDlg::ShowEdits(const IBeamEdits& E)
{
    // Refilling can change the current cell, and cellSelected would then copy half-updated text
    // between the charts.
    m_showing = true;
    showTable(ChartGridWS, E.ChartGridWS);
    showTable(ChartGridLS, E.ChartGridLS);
    // Text that is not a whole number becomes 0 here, and edits() then returns "0" for it.
    EndBearMinEdit->setValue(E.EndBearMinEdit.toInt());
    EndBearMaxEdit->setValue(E.EndBearMaxEdit.toInt());
    InterBearMinEdit->setValue(E.InterBearMinEdit.toInt());
    InterBearMaxEdit->setValue(E.InterBearMaxEdit.toInt());
    UseK1Edit->setChecked(E.UseK1Edit);
    for (int r = 0; r < 6; ++r) {
        setCell(K1GridEditWS, r, 0, E.K1GridEditWS[r]);
        setCell(K1GridEditLS, r, 0, E.K1GridEditLS[r]);
    }
    for (int c = 0; c < 4; ++c) {
        setCell(FactorGrid, 0, c, E.FactorGrid[c]);
        // Enabled alone means neither editable nor selectable. setCell must come first, as it
        // creates the item whose flags are set.
        if (c == 0 || c == 2)
            FactorGrid->item(0, c)->setFlags(Qt::ItemIsEnabled);
    }
    for (int i = 0; i < 6; ++i)
        ChiEdits[i]->setText(E.Chi[i]);
    FTWebWS->setText(E.FTWebWS);
    FtWebLS->setText(E.FtWebLS);
    NotesEdit->setPlainText(E.NotesEdit.join(QLatin1Char('\n')));
    SetHeight();
    m_showing = false;
}

// Reads hidden widgets as well as visible ones, so the result does not depend on the chosen view.
// It changes nothing; the row buttons work on the returned copy.
IBeamEdits TManufacturedIBeamDlg::edits() const
{
    IBeamEdits E;
    E.ChartGridWS = tableOf(ChartGridWS);
    E.ChartGridLS = tableOf(ChartGridLS);
    E.EndBearMinEdit = QString::number(EndBearMinEdit->value());
    E.EndBearMaxEdit = QString::number(EndBearMaxEdit->value());
    E.InterBearMinEdit = QString::number(InterBearMinEdit->value());
    E.InterBearMaxEdit = QString::number(InterBearMaxEdit->value());
    E.UseK1Edit = UseK1Edit->isChecked();
    for (int r = 0; r < 6; ++r) {
        E.K1GridEditWS[r] = cell(K1GridEditWS, r, 0);
        E.K1GridEditLS[r] = cell(K1GridEditLS, r, 0);
    }
    for (int c = 0; c < 4; ++c)
        E.FactorGrid[c] = cell(FactorGrid, 0, c);
    for (int i = 0; i < 6; ++i)
        E.Chi[i] = ChiEdits[i]->text();
    E.FTWebWS = FTWebWS->text();
    E.FtWebLS = FtWebLS->text();
    // Empty parts are kept, so blank lines in the notes survive, and empty notes give a list
    // holding one empty string rather than an empty list.
    E.NotesEdit = NotesEdit->toPlainText().split(QLatin1Char('\n'));
    return E;
}

// Switches visibility only; no values are converted or cleared. The capacity factors belong to the
// limit-state view alone.
void TManufacturedIBeamDlg::ViewStressTypeClick()
{
    const bool ws = ViewStressType->checkedId() == 1;
    ChartGridWS->setVisible(ws);
    K1GridEditWS->setVisible(ws);
    FTWebWS->setVisible(ws);
    ChartGridLS->setVisible(!ws);
    K1GridEditLS->setVisible(!ws);
    FtWebLS->setVisible(!ws);
    CapacityFactorPanel->setVisible(!ws);
}

// Sizes both charts from the row count of ChartGridWS, which relies on the two having equally many
// rows. It must run again whenever rows are added or removed.
void TManufacturedIBeamDlg::SetHeight()
{
    const int rows = ChartGridWS->rowCount();
    for (QTableWidget* g : {ChartGridWS, ChartGridLS}) {
        // Seven rows take 17 * 7 + 4 = 123 pixels and end at y = 167, just above the View box at
        // 172. From eight rows on the height stays at 120, and 15 pixels of extra width make room
        // for the scroll bar.
        if (rows > 7) {
            g->resize(756, 120);
            g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        } else {
            g->resize(741, (RowHeight + 1) * rows + 4);
            g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
    }
}

// Runs after the current cell has moved, so it is the remembered cell, not the new one, whose text
// may need copying. If "A1" was entered at row 2 of a shared column in one chart, moving to
// another cell writes "A1" to row 2 of the other chart.
void TManufacturedIBeamDlg::cellSelected(QTableWidget* Grid, int Row, int Column, int, int)
{
    if (m_showing)
        return;
    QTableWidget* other = Grid == ChartGridWS ? ChartGridLS : ChartGridWS;
    // The row is checked because erasing can shrink the charts while m_lastRow keeps its old
    // number.
    if (m_lastColumn >= 0 && IsSharedColumn(m_lastColumn) && m_lastRow < other->rowCount()
        && cell(Grid, m_lastRow, m_lastColumn) != cell(other, m_lastRow, m_lastColumn))
        setCell(other, m_lastRow, m_lastColumn, cell(Grid, m_lastRow, m_lastColumn));
    m_lastRow = Row;
    m_lastColumn = Column;
}

// Does the same copy when a chart loses the focus, which brings no change of current cell. The
// remembered cell is kept, so Erase Row still knows its row after the click on the button has
// taken the focus.
void TManufacturedIBeamDlg::gridLeft(QTableWidget* Grid)
{
    QTableWidget* other = Grid == ChartGridWS ? ChartGridLS : ChartGridWS;
    if (m_lastColumn >= 0 && IsSharedColumn(m_lastColumn) && m_lastRow >= 0 && m_lastRow < other->rowCount()
        && cell(Grid, m_lastRow, m_lastColumn) != cell(other, m_lastRow, m_lastColumn))
        setCell(other, m_lastRow, m_lastColumn, cell(Grid, m_lastRow, m_lastColumn));
}

// Only watches: the event always goes on to QDialog's handling, so the grid still receives its own
// FocusOut.
bool TManufacturedIBeamDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut && (Watched == ChartGridWS || Watched == ChartGridLS))
        gridLeft(static_cast<QTableWidget*>(Watched));
    return QDialog::eventFilter(Watched, Event);
}

// AddRow works on a copy, and the charts are refilled only if it returns true. The other fields
// are not rewritten and keep what the user typed.
void TManufacturedIBeamDlg::AddBtnClick()
{
    IBeamEdits E = edits();
    if (AddRow(E, messages())) {
        m_showing = true;
        showTable(ChartGridWS, E.ChartGridWS);
        showTable(ChartGridLS, E.ChartGridLS);
        m_showing = false;
    }
    SetHeight();
}

void TManufacturedIBeamDlg::EraseBtnClick()
{
    IBeamEdits E = edits();
    const int before = int(E.ChartGridWS.size());
    // The row is the one last selected in either chart; -1 stands for no selection.
    EraseRow(E, m_lastColumn < 0 ? -1 : m_lastRow, messages());
    // The contents are compared as well as the size, so a change that leaves the number of rows as
    // it was is also shown.
    if (int(E.ChartGridWS.size()) != before || E.ChartGridWS != tableOf(ChartGridWS)) {
        m_showing = true;
        showTable(ChartGridWS, E.ChartGridWS);
        showTable(ChartGridLS, E.ChartGridLS);
        m_showing = false;
    }
    SetHeight();
}

void TManufacturedIBeamDlg::OKBtnClick()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // Any result but Refused closes the dialog as accepted. On Refused it stays open with the
    // entries intact, so the user can correct them.
    if (Ok(m_path, m_species, edits(), messages()) != OkResult::Refused)
        accept();
}

// The factory lambda builds the dialog with the owner that ShowHostedDialog supplies; the second,
// empty lambda adds no further step. The result is passed on unchanged.
bool ShowManufacturedIBeamDlg(const LegacyDialogs::DialogHost& Host, const QString& Species, const QString& Path)
{
    return LegacyDialogs::ShowHostedDialog<TManufacturedIBeamDlg>(
        Host, QStringLiteral("Manufactured Timber Properties"),
        [&](QWidget* owner) { return std::make_unique<TManufacturedIBeamDlg>(owner, Species, Path, Host); },
        [](TManufacturedIBeamDlg&) {});
}

} // namespace KelvracompInputDialogs
