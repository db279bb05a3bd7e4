/*
 * Lets the user pick a source floor level and tick which kinds of data to copy from it to the
 * target floor. The rules object decides which levels are offered, which boxes are enabled and
 * whether a choice is acceptable, and it does the copying; the window turns the selected row into
 * a floor number and the ticks into two plain structs. Each change of row resets the ticks and
 * shows one of two groups, for a subfloor or for any other level. OK runs the check, then the
 * copy, then closes.
 */
#include "takeoff/dialogs/TCopyFloorDataDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "model/takeoff/TTakeoffData.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a check box and puts it in the next free cell, filling columns of seven from top to
// bottom. The order of the calls is therefore the order on screen.
QCheckBox* box(QGroupBox* group, QGridLayout* grid, const QString& caption)
{
    auto* check = new QCheckBox(caption, group);
    // Read before the widget is added, so it is the zero-based index of the new box. The eighth
    // box has n = 7 and goes to row 0, column 1.
    const int n = grid->count();
    grid->addWidget(check, n % 7, n / 7);
    return check;
}

} // namespace

// Builds both groups up front and lets the choice of source decide which one shows.
// Context.TakeoffData must not be null, as it is dereferenced for the floor labels.
TCopyFloorDataDlg::TCopyFloorDataDlg(const TakeoffDialogContext& Context, int TargetFloor, QWidget* parent)
    : QDialog(parent)
    , m_rules(Context, TargetFloor)
{
    setWindowTitle(tr("Copy Data From"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Copy Data From Floor Level"), this));
    SelectLevelEdit = new QListWidget(this);
    SelectLevelEdit->setFlow(QListView::TopToBottom);
    layout->addWidget(SelectLevelEdit);

    CopyFloorDataBox = new QGroupBox(tr("Data To Copy"), this);
    auto* fg = new QGridLayout(CopyFloorDataBox);
    CopyExternalSelect = box(CopyFloorDataBox, fg, tr("External Walls"));
    CopyInternalSelect = box(CopyFloorDataBox, fg, tr("Internal Walls"));
    CopyFloorJoistsSelect = box(CopyFloorDataBox, fg, tr("Floor Joists"));
    CopyFloorBeamSelect = box(CopyFloorDataBox, fg, tr("Floor Beams"));
    CopyLintelsSelect = box(CopyFloorDataBox, fg, tr("Lintels"));
    CopyPostsSelect = box(CopyFloorDataBox, fg, tr("Posts"));
    CopyServicesSelect = box(CopyFloorDataBox, fg, tr("Services"));
    CopyConstructionSelect = box(CopyFloorDataBox, fg, tr("Construction Lines"));
    CopyLeadersSelect = box(CopyFloorDataBox, fg, tr("Leaders "));
    CopyDimensionLinesSelect = box(CopyFloorDataBox, fg, tr("Dimension Lines"));
    CopyToilets = box(CopyFloorDataBox, fg, tr("Toilets"));
    CopyFloorSheets = box(CopyFloorDataBox, fg, tr("Floor Sheets"));
    CopyAdditionalItems = box(CopyFloorDataBox, fg, tr("Additional Items"));
    layout->addWidget(CopyFloorDataBox);

    CopySubFloorDataBox = new QGroupBox(tr("Data To Copy"), this);
    auto* sg = new QGridLayout(CopySubFloorDataBox);
    CopySubFloorBuildingExtents1 = box(CopySubFloorDataBox, sg, tr("Building Extents"));
    CopySubFloorIntWalls = box(CopySubFloorDataBox, sg, tr("Internal Walls"));
    CopySubFloorBearers1 = box(CopySubFloorDataBox, sg, tr("Bearers / Floor Beams"));
    CopySubFloorJoists1 = box(CopySubFloorDataBox, sg, tr("Joists"));
    CopySubFloorPosts1 = box(CopySubFloorDataBox, sg, tr("Posts"));
    CopySubFloorLeaders1 = box(CopySubFloorDataBox, sg, tr("Leaders "));
    CopyDimensionLinesSelect1 = box(CopySubFloorDataBox, sg, tr("Dimension Lines"));
    CopySubFloorConstructionLines1 = box(CopySubFloorDataBox, sg, tr("Construction Lines"));
    CopySubFloorToilets = box(CopySubFloorDataBox, sg, tr("Toilets"));
    CopySubFloorFloorSheets = box(CopySubFloorDataBox, sg, tr("Floor Sheets"));
    CopySubFloorAdditionalItems = box(CopySubFloorDataBox, sg, tr("Additional Items"));
    layout->addWidget(CopySubFloorDataBox);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OkBtn, &QPushButton::clicked, this, &TCopyFloorDataDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before a row is selected below, so the first selection also runs sourceChosen.
    // That handler uses the check boxes of both groups, so they must exist by then.
    connect(SelectLevelEdit, &QListWidget::currentRowChanged, this, [this] { sourceChosen(); });

    const TTakeoffData& job = *Context.TakeoffData;
    // Row n of the list stands for m_floors[n]. Adding, sorting or removing rows on one side only
    // would make source() return the wrong floor.
    m_floors = m_rules.SourceFloors();
    for (int f : m_floors)
        SelectLevelEdit->addItem(job.GetFloorLabel(f));
    // With no level to copy from there is nothing to tick or confirm, so only Cancel is left
    // usable.
    if (m_floors.isEmpty()) {
        CopyFloorDataBox->hide();
        CopySubFloorDataBox->hide();
        OkBtn->setEnabled(false);
    } else {
        // Moves the current row from -1 to 0, which emits the signal and sets up the boxes for the
        // first level.
        SelectLevelEdit->setCurrentRow(0);
    }
}

// Runs after OK and Cancel alike. The body executes before the members are destroyed, so m_rules
// is still alive here.
TCopyFloorDataDlg::~TCopyFloorDataDlg()
{
    m_rules.Finish();
}

// Returns the floor number of the selected row, or 0 when no row is selected (currentRow() is -1).
// Callers take 0 as "nothing chosen", so it can't serve as a real source level.
int TCopyFloorDataDlg::source() const
{
    const int row = SelectLevelEdit->currentRow();
    return row >= 0 && row < m_floors.size() ? m_floors.at(row) : 0;
}

void TCopyFloorDataDlg::sourceChosen()
{
    const int from = source();
    if (from == 0)
        return;
    // The search is recursive and covers both groups, the hidden one too. Without this, ticks made
    // for the previous level would still be read by accept(), even from boxes now hidden or
    // disabled.
    for (QCheckBox* check : findChildren<QCheckBox*>())
        check->setChecked(false);
    const bool sub = m_rules.IsSubFloor(from);
    CopyFloorDataBox->setVisible(!sub);
    CopySubFloorDataBox->setVisible(sub);
    if (!sub) {
        const bool floorPlan = m_rules.IsFloorPlan(from);
        // The same two boxes serve floor plans and other plans; only the captions change, and the
        // ticks still go to Joists and Beams.
        CopyFloorJoistsSelect->setText(floorPlan ? tr("Floor Joists") : tr("Rafters"));
        CopyFloorBeamSelect->setText(floorPlan ? tr("Floor Beams") : tr("Beams"));
        const CopyFloorBox e = m_rules.FloorEnabled(from);
        const std::pair<QCheckBox*, bool> boxes[] = {
            {CopyExternalSelect, e.External},     {CopyInternalSelect, e.Internal},
            {CopyFloorJoistsSelect, e.Joists},    {CopyFloorBeamSelect, e.Beams},
            {CopyLintelsSelect, e.Lintels},       {CopyPostsSelect, e.Posts},
            {CopyServicesSelect, e.Services},     {CopyConstructionSelect, e.Construction},
            {CopyLeadersSelect, e.Leaders},       {CopyDimensionLinesSelect, e.DimensionLines},
            {CopyToilets, e.Toilets},             {CopyFloorSheets, e.FloorSheets},
            {CopyAdditionalItems, e.AdditionalItems},
        };
        // Only enables or disables. Every box was unticked above, so a disabled one stays false
        // when the ticks are read.
        for (const auto& [check, on] : boxes)
            check->setEnabled(on);
    } else {
        const CopySubFloorBox e = m_rules.SubFloorEnabled(from);
        const std::pair<QCheckBox*, bool> boxes[] = {
            {CopySubFloorBuildingExtents1, e.BuildingExtents}, {CopySubFloorIntWalls, e.IntWalls},
            {CopySubFloorBearers1, e.Bearers},                 {CopySubFloorJoists1, e.Joists},
            {CopySubFloorPosts1, e.Posts},                     {CopySubFloorLeaders1, e.Leaders},
            {CopyDimensionLinesSelect1, e.DimensionLines},     {CopySubFloorConstructionLines1, e.Construction},
            {CopySubFloorToilets, e.Toilets},                  {CopySubFloorFloorSheets, e.FloorSheets},
            {CopySubFloorAdditionalItems, e.AdditionalItems},
        };
        for (const auto& [check, on] : boxes)
            check->setEnabled(on);
    }
}

// Reads the ticks whether or not the group is visible. For a subfloor source these are all false,
// because sourceChosen cleared them and the user can't reach hidden boxes.
CopyFloorBox TCopyFloorDataDlg::floorChecks() const
{
    CopyFloorBox c;
    c.External = CopyExternalSelect->isChecked();
    c.Internal = CopyInternalSelect->isChecked();
    c.Joists = CopyFloorJoistsSelect->isChecked();
    c.Beams = CopyFloorBeamSelect->isChecked();
    c.Lintels = CopyLintelsSelect->isChecked();
    c.Posts = CopyPostsSelect->isChecked();
    c.Services = CopyServicesSelect->isChecked();
    c.Construction = CopyConstructionSelect->isChecked();
    c.Leaders = CopyLeadersSelect->isChecked();
    c.DimensionLines = CopyDimensionLinesSelect->isChecked();
    c.Toilets = CopyToilets->isChecked();
    c.FloorSheets = CopyFloorSheets->isChecked();
    c.AdditionalItems = CopyAdditionalItems->isChecked();
    return c;
}

// Counterpart of floorChecks for the subfloor group, all false when the source is not a subfloor.
CopySubFloorBox TCopyFloorDataDlg::subFloorChecks() const
{
    CopySubFloorBox c;
    c.BuildingExtents = CopySubFloorBuildingExtents1->isChecked();
    c.IntWalls = CopySubFloorIntWalls->isChecked();
    c.Bearers = CopySubFloorBearers1->isChecked();
    c.Joists = CopySubFloorJoists1->isChecked();
    c.Posts = CopySubFloorPosts1->isChecked();
    c.Leaders = CopySubFloorLeaders1->isChecked();
    c.DimensionLines = CopyDimensionLinesSelect1->isChecked();
    c.Construction = CopySubFloorConstructionLines1->isChecked();
    c.Toilets = CopySubFloorToilets->isChecked();
    c.FloorSheets = CopySubFloorFloorSheets->isChecked();
    c.AdditionalItems = CopySubFloorAdditionalItems->isChecked();
    return c;
}

void TCopyFloorDataDlg::accept()
{
    const int from = source();
    if (from == 0)
        return;
    // Both sets of ticks are passed, and the rules get the source floor to tell which applies. An
    // empty text means the copy may go ahead; otherwise it is shown and the dialog stays open with
    // the ticks kept.
    const QString why = m_rules.Check(from, floorChecks(), subFloorChecks());
    if (!why.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(why);
        return;
    }
    // Qt keeps override cursors on a stack, so each set needs its own restore, or the wait cursor
    // would remain after the dialog closes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_rules.Copy(from, floorChecks(), subFloorChecks());
    QApplication::restoreOverrideCursor();
    QDialog::accept();
}

// Runs the dialog modally and returns true only when it closed through accept(). The dialog is a
// local object, so its destructor, and with it Finish(), has run by the time the caller gets the
// result.
bool ShowCopyFloorDataDlg(QWidget* Parent, const TakeoffDialogContext& Context, int TargetFloor)
{
    TCopyFloorDataDlg dialog(Context, TargetFloor, Parent);
    return dialog.exec() == QDialog::Accepted;
}
