/*
 * Lets the user pick cells in a grid of marks and edit eight multipliers, then hands the picks
 * back as text and pairs. The grid model m_grid owns the picks; the table widget is only redrawn
 * from it after each click. Blank existing text opens the dialog for picking, while other text
 * shows those picks locked and leaves only the multipliers to edit. ShowReactionDlg wraps the
 * whole run: it switches the message context to the host, runs the dialog modally, copies the
 * results on OK and restores the context.
 */
#include "dialogs/TReactionDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

int designMethod(TKelvracompData& Member, const TKelvraSystemData&)
{
    return Member.GetDesignInLimitState(false) ? 2 : 1;
}

} // namespace

// Settings and Member are held by reference, so both must outlive the dialog. Existing counts as
// blank when it holds only spaces, which selects picking mode.
TReactionDlg::TReactionDlg(QWidget* Parent, int ReactionNumber, bool Axial, const TKelvraSystemData& Settings,
                           TKelvracompData& Member, const QString& Existing, const MessageHost& Host)
    : QDialog(Parent), m_settings(Settings), m_member(Member), m_host(Host), m_reaction(ReactionNumber),
      m_existing(!Existing.trimmed().isEmpty())
{
    setWindowTitle(QStringLiteral("Reactions"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    ReactionLabel = new QLabel(this);
    layout->addWidget(ReactionLabel);
    MarkGrid = new QTableWidget(this);
    MarkGrid->setObjectName(QStringLiteral("MarkGrid"));
    MarkGrid->verticalHeader()->hide();
    MarkGrid->horizontalHeader()->hide();
    MarkGrid->verticalHeader()->setDefaultSectionSize(18);
    MarkGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MarkGrid->setSelectionMode(QAbstractItemView::NoSelection);
    MarkGrid->setMouseTracking(true);
    // Mouse events over the cells go to the table's viewport, not to the table itself, so the
    // filter that feeds the flyover sits there.
    MarkGrid->viewport()->installEventFilter(this);
    MarkGrid->setMinimumWidth(28 * 10 + 160);
    layout->addWidget(MarkGrid);

    FlyoverPanel = new QWidget(this);
    auto* fly = new QVBoxLayout(FlyoverPanel);
    fly->addWidget(new QLabel(QStringLiteral("Reactions at Mouse Location"), FlyoverPanel));
    Label1 = new QLabel(FlyoverPanel);
    fly->addWidget(Label1);
    for (auto& l : LCReact) {
        l = new QLabel(FlyoverPanel);
        fly->addWidget(l);
    }
    layout->addWidget(FlyoverPanel);

    ReactionMultiplierPanel = new QWidget(this);
    auto* mult = new QGridLayout(ReactionMultiplierPanel);
    mult->addWidget(new QLabel(QStringLiteral("Reaction Multipliers"), ReactionMultiplierPanel), 0, 0, 1, 2);
    for (int k = 0; k < 8; ++k) {
        LCLabel[k] = new QLabel(ReactionMultiplierPanel);
        LCLabel[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ReactMultLC[k] = new QDoubleSpinBox(ReactionMultiplierPanel);
        ReactMultLC[k]->setObjectName(QStringLiteral("ReactMultLC%1").arg(k + 1));
        ReactMultLC[k]->setDecimals(4);
        // A spin box is limited to 0 to 99.99 by default and would clamp stored multipliers that
        // are negative or larger. Values are still rounded to four decimals, so 0.12344 is shown,
        // and stored on OK, as 0.1234.
        ReactMultLC[k]->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
        // Stays hidden until showTotals finds a label for this row.
        ReactMultLC[k]->hide();
        mult->addWidget(LCLabel[k], k + 1, 0);
        mult->addWidget(ReactMultLC[k], k + 1, 1);
    }
    layout->addWidget(ReactionMultiplierPanel);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TReactionDlg::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(MarkGrid, &QTableWidget::cellClicked, this, [this](int Row, int Column) { CellClick(Row, Column); });

    // filling the grid, before the dialog shows
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ReactionLabel->setText(Axial ? QStringLiteral("Select Mark") : QStringLiteral("Select Reaction Number"));
    Label1->setText(Axial ? QStringLiteral("Current Axial Load : ") : QStringLiteral("Current Reaction : "));
    m_grid.Fill(Axial, Settings, Member, Host);
    QGuiApplication::restoreOverrideCursor();
    // Must follow Fill, since the existing picks are marked on the rows that Fill loaded, and
    // precede fillGridCells, which copies the marks to the table.
    if (m_existing)
        m_grid.ShowExisting(Existing);
    fillGridCells();
    const auto values = ReactionRules::Multipliers(Member, m_reaction);
    for (int k = 0; k < 8; ++k)
        ReactMultLC[k]->setValue(values[static_cast<std::size_t>(k)]);
    // No click can trigger showTotals in this mode, so the labels and spin boxes are set up here.
    if (m_existing) {
        showTotals();
        MarkGrid->setEnabled(false);
        FlyoverPanel->hide();
    }
}

// Rebuilds the table from m_grid. Table row 0 holds the headings and column 0 the marks, so grid
// row r is table row r + 1, while pick columns carry the same number in both.
void TReactionDlg::fillGridCells()
{
    const int columns = m_grid.PickColumns() + 1;
    MarkGrid->setColumnCount(columns);
    MarkGrid->setRowCount(m_grid.RowCount() + 1);
    auto set = [this](int r, int c, const QString& text) {
        // Items from an earlier fill are reused; a new one belongs to the table after setItem.
        auto* item = MarkGrid->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            MarkGrid->setItem(r, c, item);
        }
        item->setText(text);
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    };
    set(0, 0, QStringLiteral("MARK"));
    for (int c = 1; c < columns; ++c) {
        set(0, c, m_grid.Axial() ? QString() : QString::number(c));
        MarkGrid->setColumnWidth(c, m_grid.Axial() ? 120 : 28);
    }
    MarkGrid->setColumnWidth(0, 160);
    for (int r = 0; r < m_grid.RowCount(); ++r) {
        set(r + 1, 0, m_grid.MarkCell(r));
        for (int c = 1; c < columns; ++c)
            set(r + 1, c, m_grid.Cell(r, c));
    }
    const int rows = MarkGrid->rowCount();
    // Grows by 19 pixels a row, heading included, and then stops: 3 rows give 61, 7 rows give 137,
    // and longer lists keep 137 and scroll.
    MarkGrid->setFixedHeight(rows < 8 ? rows * 19 + 4 : 137);
}

void TReactionDlg::showTotals()
{
    const QStringList labels = m_grid.TotalLabels(designMethod(m_member, m_settings), m_settings);
    for (int k = 0; k < 8; ++k) {
        LCLabel[k]->setText(labels.at(k));
        // An empty label hides its spin box, but the box keeps its value, and OK stores all eight,
        // hidden ones included.
        ReactMultLC[k]->setVisible(!labels.at(k).isEmpty());
    }
}

void TReactionDlg::showFlyover(int Row, int Column)
{
    // The heading row reaches the grid as -1 and the -1 sent on leaving the table as -2, so
    // Flyover has to accept rows that hold no mark and still return eight lines.
    const QStringList lines = m_grid.Flyover(Row - 1, Column, m_settings);
    for (int k = 0; k < 8; ++k)
        LCReact[k]->setText(lines.at(k));
}

void TReactionDlg::CellClick(int Row, int Column)
{
    // Headings, locked picks and clicks that arrive while an earlier one is being handled are
    // ignored. The last case can arise because the message below may process events before it
    // returns.
    if (m_inClick || m_existing || Row < 1 || Column < 1)
        return;
    m_inClick = true;
    const auto click = m_grid.Toggle(Row - 1, Column);
    if (click == ReactionRules::ReactionGrid::Click::Refused)
        newkelvrawerr::KELVRAShowMessage(ReactionRules::MismatchMessage, m_host.application, m_host.screen);
    fillGridCells();
    showTotals();
    m_inClick = false;
}

void TReactionDlg::OKBtnClick()
{
    // A refused confirmation leaves the dialog open with its picks intact. Existing picks cannot
    // have changed, so they are not confirmed again.
    if (!m_existing && !m_grid.ConfirmPairs(m_host))
        return;
    m_result = m_grid.ResultText();
    m_picks = m_grid.Picks();
    std::array<double, 8> values{};
    for (int k = 0; k < 8; ++k)
        values[static_cast<std::size_t>(k)] = ReactMultLC[k]->value();
    // The member is written only here, so Cancel leaves its multipliers as they were. This also
    // runs for existing picks, where the multipliers are what can be edited.
    ReactionRules::StoreMultipliers(m_member, m_reaction, values);
    accept();
}

void TReactionDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    for (auto* l : LCReact)
        l->clear();
    // With existing picks the constructor has already filled these labels, and clearing them would
    // leave the visible spin boxes unnamed.
    if (!m_existing)
        for (auto* l : LCLabel)
            l->clear();
    if (!m_shown) {
        m_shown = true;
        // An empty grid is reported once, on the first show. The zero timer postpones message and
        // reject until the event loop runs, after the show event is finished; with this as
        // context, the call is dropped if the dialog is destroyed first.
        if (m_grid.RowCount() == 0)
            QTimer::singleShot(0, this, [this] {
                newkelvrawerr::KELVRAShowMessage(ReactionRules::EmptyMessage(m_grid.Axial()), m_host.application,
                                                 m_host.screen);
                reject();
            });
    }
}

bool TReactionDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == MarkGrid->viewport()) {
        if (Event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
            showFlyover(MarkGrid->rowAt(at.y()), MarkGrid->columnAt(at.x()));
        } else if (Event->type() == QEvent::Leave) {
            showFlyover(-1, -1);
        }
    }
    // The event is only observed: passing it on lets the table go on handling it as usual.
    return QDialog::eventFilter(Watched, Event);
}

bool ShowReactionDlg(int ReactionNumber, bool Axial, const TKelvraSystemData& Settings, TKelvracompData& Member,
                     TKelvraApplication* HostApplication, const TKelvraScreen* HostScreen, QString& Result,
                     const QString& Existing, QList<ReactionRules::Pick>* Picks)
{
    TKelvraApplication*& application = newkelvrawerr::currentApplication();
    // The saved state must go back on every way out, so both the normal path and the catch block
    // reset it; a return added in between would leave the host's context in place.
    const auto saved = newkelvrawerr::SetCurrScreen_and_application(application, HostApplication, HostScreen);
    bool ok = false;
    try {
        TReactionDlg dialog(QApplication::activeWindow(), ReactionNumber, Axial, Settings, Member, Existing,
                            MessageHost{HostApplication, HostScreen});
        ok = dialog.exec() == QDialog::Accepted;
        // On Cancel, Result and Picks keep what the caller had in them. Picks may be null when
        // only the text is wanted.
        if (ok) {
            Result = dialog.result();
            if (Picks)
                *Picks = dialog.picks();
        }
    } catch (...) {
        newkelvrawerr::ResetCurrScreen_and_application(application, saved);
        throw;
    }
    newkelvrawerr::ResetCurrScreen_and_application(application, saved);
    return ok;
}
