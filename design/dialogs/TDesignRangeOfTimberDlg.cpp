/*
 * Searches for timber sizes that suit the current mark and lets the user adopt one. Calculate
 * gathers the widgets into a RangeInputs, the rules return m_results, and showResults turns these
 * into checkable rows in the same order, so a row number is also an index into m_results. At most
 * one row stays ticked after a click, and OK parses that row's text into the mark. The search is
 * handed the caller's mark itself, so ShowDesignRangeOfTimberDlg saves its record first and puts
 * it back unless a size was adopted.
 */
#include "design/dialogs/TDesignRangeOfTimberDlg.h"

#include "design/dialogs/VantreeSearchStatus.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DesignRangeOfTimberRules;

TDesignRangeOfTimberDlg::TDesignRangeOfTimberDlg(QWidget* Parent, const DesignRangeOfTimberArgs& Args,
                                                 TDesignData& DesignData, TKelvracompData& CompData)
    : QDialog(Parent)
    , m_args(Args)
    , m_design(DesignData)
    , m_member(CompData)
{
    setWindowTitle(QStringLiteral("Design A Range Of Timbers"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Timbers To Design"), this));
    TimbersToDesign = new QListWidget(this);
    TimbersToDesign->setSortingEnabled(true);
    left->addWidget(TimbersToDesign);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Minimum"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Maximum"), this), 0, 3);
    addLimit(grid, 1, QStringLiteral("Depth"), MinDepthEdit, MinDepthChange, MaxDepthEdit, MaxDepthChange,
             DepthBounds);
    addLimit(grid, 2, QStringLiteral("Width"), MinWidthEdit, MinWidthChange, MaxWidthEdit, MaxWidthChange,
             WidthBounds);
    addLimit(grid, 3, QStringLiteral("Number Of"), MinNumberOfEdit, MinNumberOfChange, MaxNumberOfEdit,
             MaxNumberOfChange, NumberOfBounds);
    grid->addWidget(new QLabel(QStringLiteral("Options Per Timber"), this), 4, 0);
    NumberOfOptionsSelect = new QSpinBox(this);
    NumberOfOptionsSelect->setRange(1, 5);
    NumberOfOptionsSelect->setValue(1);
    grid->addWidget(NumberOfOptionsSelect, 4, 1);
    left->addLayout(grid);
    CalculateBtn = new QPushButton(QStringLiteral("Calculate"), this);
    left->addWidget(CalculateBtn);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Sizes That Work"), this));
    SelectedTimberSize = new QListWidget(this);
    SelectedTimberSize->setMinimumWidth(320);
    right->addWidget(SelectedTimberSize);
    SortResultBySelect = new QGroupBox(QStringLiteral("Sort Results In Order Of"), this);
    auto* sorts = new QHBoxLayout(SortResultBySelect);
    // sortChoice tests the buttons by index, so this order has to match it: 0 depth, 1 width, 2
    // cost, 3 any.
    const char* captions[4] = {"Depth", "Width", "Cost", "Any"};
    for (int i = 0; i < 4; ++i) {
        SortRadio[i] = new QRadioButton(QLatin1String(captions[i]), SortResultBySelect);
        sorts->addWidget(SortRadio[i]);
        // clicked comes from the user and not from setChecked, so the preset choice below starts
        // no sort while the dialog is still being built.
        connect(SortRadio[i], &QRadioButton::clicked, this, &TDesignRangeOfTimberDlg::SortRangeOfTimberResults);
    }
    SortRadio[3]->setChecked(true);
    right->addWidget(SortResultBySelect);
    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    // Stays disabled until a result row is ticked.
    OkBtn->setEnabled(false);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    right->addLayout(buttons);
    layout->addLayout(right);

    connect(CalculateBtn, &QPushButton::clicked, this, &TDesignRangeOfTimberDlg::Calculate);
    connect(OkBtn, &QPushButton::clicked, this, &TDesignRangeOfTimberDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SelectedTimberSize, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { SelectedTimberSizeClick(SelectedTimberSize->row(Item)); });

    const bool checkPenetrations = true;
    // A public member that Calculate reads at each run, so it can be replaced once the dialog has
    // been constructed.
    Calculation = DesignSizeSearch::MarkCalculation(m_args.SystemPath, *m_args.ClientData, m_args.FPath,
                                                    m_args.FName, checkPenetrations);
    FormShow();
}

TDesignRangeOfTimberDlg::~TDesignRangeOfTimberDlg() = default;

// Builds one row of the grid: caption, minimum with its two arrows, maximum with its two arrows.
// The created widgets are stored in the dialog's members through the reference parameters.
void TDesignRangeOfTimberDlg::addLimit(QGridLayout* Grid, int Row, const QString& Caption, QLineEdit*& MinEdit,
                                       QToolButton* (&MinSpin)[2], QLineEdit*& MaxEdit, QToolButton* (&MaxSpin)[2],
                                       const LimitBounds& Bounds)
{
    Grid->addWidget(new QLabel(Caption, this), Row, 0);
    auto edit = [this](QLineEdit*& Edit) {
        // Both limits start with the text of Any.
        Edit = new QLineEdit(Any, this);
        // set by its spin button only
        Edit->setReadOnly(true);
        Edit->setFocusPolicy(Qt::NoFocus);
        Edit->setMaximumWidth(60);
    };
    auto spin = [this](QToolButton* (&Spin)[2]) {
        auto* box = new QVBoxLayout;
        box->setSpacing(0);
        for (int i = 0; i < 2; ++i) {
            Spin[i] = new QToolButton(this);
            Spin[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
            Spin[i]->setFixedSize(18, 11);
            box->addWidget(Spin[i]);
        }
        return box;
    };
    edit(MinEdit);
    edit(MaxEdit);
    Grid->addWidget(MinEdit, Row, 1);
    Grid->addLayout(spin(MinSpin), Row, 2);
    Grid->addWidget(MaxEdit, Row, 3);
    Grid->addLayout(spin(MaxSpin), Row, 4);
    QLineEdit* minEdit = MinEdit;
    QLineEdit* maxEdit = MaxEdit;
    // The lambda runs on later clicks, after this call has ended, so it holds copies of the edit
    // pointers and of Bounds. Both texts go to the rule together, which lets a step of one limit
    // change the other too; whatever the rule leaves is written back to both edits.
    auto apply = [minEdit, maxEdit, Bounds](void (*Rule)(Limits&, const LimitBounds&)) {
        Limits limits{minEdit->text(), maxEdit->text()};
        Rule(limits, Bounds);
        minEdit->setText(limits.Min);
        maxEdit->setText(limits.Max);
    };
    connect(MinSpin[0], &QToolButton::clicked, this, [apply] { apply(&MinimumUp); });
    connect(MinSpin[1], &QToolButton::clicked, this, [apply] { apply(&MinimumDown); });
    connect(MaxSpin[0], &QToolButton::clicked, this, [apply] { apply(&MaximumUp); });
    connect(MaxSpin[1], &QToolButton::clicked, this, [apply] { apply(&MaximumDown); });
}

// Called at the end of the constructor rather than from a show event, so the list is filled once
// and Calculate can run before the dialog is visible.
void TDesignRangeOfTimberDlg::FormShow()
{
    const MaterialCodeTypeSet mct = m_args.ClientData->GetMaterialCodeType();
    QStringList timbers;
    m_args.TimberSizes->GetTimbers(mct, timbers, true, true, m_args.SystemPath, m_args.DataBaseSystemPath,
                                   m_args.OrigionalDataBaseSystemPath, m_args.ClientData->GetState(false));
    for (const QString& timber : timbers) {
        auto* item = new QListWidgetItem(timber, TimbersToDesign);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(TickedAtShow(timber) ? Qt::Checked : Qt::Unchecked);
    }
    TimbersToDesign->sortItems();
}

// Reads the widgets afresh at each call, for the calculation and for the sort alike. The limits
// are passed as text, for the rules to interpret.
RangeInputs TDesignRangeOfTimberDlg::inputs() const
{
    RangeInputs in;
    in.mct = m_args.ClientData->GetMaterialCodeType();
    in.SystemPath = m_args.SystemPath;
    in.DataBaseSystemPath = m_args.DataBaseSystemPath;
    in.OrigionalDataBaseSystemPath = m_args.OrigionalDataBaseSystemPath;
    in.State = m_args.ClientData->GetState(false);
    in.TimberCostFile = m_args.TimberCostFile;
    in.TimberSizes = m_args.TimberSizes;
    // Only ticked timbers go in, in the order of the list; with none ticked, Timbers stays empty.
    for (int i = 0; i < TimbersToDesign->count(); ++i)
        if (TimbersToDesign->item(i)->checkState() == Qt::Checked)
            in.Timbers << TimbersToDesign->item(i)->text();
    in.Depth = {MinDepthEdit->text(), MaxDepthEdit->text()};
    in.Width = {MinWidthEdit->text(), MaxWidthEdit->text()};
    in.NumberOf = {MinNumberOfEdit->text(), MaxNumberOfEdit->text()};
    in.OptionsPerTimber = NumberOfOptionsSelect->value();
    return in;
}

void TDesignRangeOfTimberDlg::Calculate()
{
    // The old results go first: the list is empty and OK is disabled while the search runs, so no
    // row can stand for a result that is gone.
    m_results.clear();
    showResults();
    const RangeInputs in = inputs();
    VantreeSearchStatus status(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_results = DesignRangeOfTimberRules::Calculate(in, m_design, m_member, status, Calculation,
                                                    DatabaseProducts(in));
    showResults();
    // Applies the sort order already chosen and rebuilds the rows, which keeps row numbers in step
    // with m_results.
    SortRangeOfTimberResults();
    status.Free();
    // Qt keeps override cursors on a stack, so the one set above needs exactly one restore.
    QApplication::restoreOverrideCursor();
}

SortBy TDesignRangeOfTimberDlg::sortChoice() const
{
    if (SortRadio[0]->isChecked())
        return SortBy::Depth;
    if (SortRadio[1]->isChecked())
        return SortBy::Width;
    if (SortRadio[2]->isChecked())
        return SortBy::Cost;
    return SortBy::Any;
}

// Sorts m_results in place and lists it again. The rebuilt rows are unticked, so a row chosen
// before the sort has to be ticked again.
void TDesignRangeOfTimberDlg::SortRangeOfTimberResults()
{
    DesignRangeOfTimberRules::SortRangeOfTimberResults(m_results, sortChoice(), DatabaseProducts(inputs()));
    showResults();
}

// Every row starts unticked, which is why the hint is cleared and OK disabled as well. Code that
// changes m_results must call this, or the rows no longer match it.
void TDesignRangeOfTimberDlg::showResults()
{
    SelectedTimberSize->clear();
    for (const RangeResult& r : m_results) {
        auto* item = new QListWidgetItem(r.Entry, SelectedTimberSize);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    SelectedTimberSize->setToolTip(QString());
    OkBtn->setEnabled(false);
}

// Keeps the ticks exclusive. Say row 2 is ticked and the user ticks row 0: checked is true, rows
// other than 0 are unticked and OK is enabled. Unticking row 0 again makes checked false, so all
// rows are cleared and OK is disabled.
void TDesignRangeOfTimberDlg::SelectedTimberSizeClick(int Row)
{
    QListWidgetItem* clicked = SelectedTimberSize->item(Row);
    // item returns null for a row outside the list, which counts as not ticked. The comparison
    // with the size of m_results protects the at call below.
    const bool checked = clicked && clicked->checkState() == Qt::Checked && Row < m_results.size();
    for (int i = 0; i < SelectedTimberSize->count(); ++i)
        if (i != Row || !checked)
            SelectedTimberSize->item(i)->setCheckState(Qt::Unchecked);
    OkBtn->setEnabled(checked);
    SelectedTimberSize->setToolTip(checked ? ResultHint(m_results.at(Row)) : QString());
}

void TDesignRangeOfTimberDlg::OkBtnClick()
{
    for (int i = 0; i < SelectedTimberSize->count(); ++i) {
        if (SelectedTimberSize->item(i)->checkState() != Qt::Checked)
            continue;
        // The size is read back from the text of the row, so the form of RangeResult's Entry and
        // ParseAdoption have to change together.
        const AdoptedSize size = ParseAdoption(SelectedTimberSize->item(i)->text());
        // Text that yields no timber ends in reject, as does a list without a tick, and the mark's
        // earlier record is then put back.
        if (size.Timber.isEmpty())
            break;
        m_design.PutNumberOf(size.NumberOf);
        m_design.PutGrade(size.Grade);
        m_design.PutTimber(size.Timber);
        m_design.PutDepth(size.Depth);
        m_design.PutWidth(size.Width);
        accept();
        return;
    }
    reject();
}

bool ShowDesignRangeOfTimberDlg(QWidget* Owner, const DesignRangeOfTimberArgs& Args, TDesignData& DesignData,
                                TKelvracompData& CompData)
{
    DesignRangeOfTimberArgs args = Args;
    TLumoraClientdata freshClient;
    if (!args.ClientData)
        args.ClientData = &freshClient;
    const MaterialCodeTypeSet mct = args.ClientData->GetMaterialCodeType();
    std::unique_ptr<TLumoraSystemData> ownSystem;
    if (!args.SystemData) {
        ownSystem = std::make_unique<TLumoraSystemData>(args.SystemPath, nullptr);
        args.SystemData = ownSystem.get();
    }
    std::unique_ptr<TNewLumoraTimberSize> ownSizes;
    if (!args.TimberSizes) {
        // the sizes of the first stocked list
        ownSizes = std::make_unique<TNewLumoraTimberSize>(mct, args.SystemPath);
        QStringList lists;
        ownSizes->GetAllMarks(lists);
        // With no list to load, the sizes stay as constructed.
        if (!lists.isEmpty())
            ownSizes->LoadMark(mct, lists.first(), args.SystemPath);
        args.TimberSizes = ownSizes.get();
    }
    // The last file is used only if both parts are empty; a name without a folder, or a folder
    // without a name, is kept as given.
    if (args.FName.isEmpty() && args.FPath.isEmpty()) {
        args.FPath = args.SystemData->GetLastFilePath();
        args.FName = args.SystemData->GetLastFileName();
    }
    // Has to follow the step above, since the cost profile is looked up with the final folder and
    // file name.
    if (args.TimberCostFile.isEmpty())
        args.TimberCostFile = args.ClientData->GetTimberCostProfileToUse(args.DataBaseSystemPath,
                                                                        args.OrigionalDataBaseSystemPath, args.FPath,
                                                                        args.FName);
    // the mark as it was, size and calculated results alike
    const TDesignRecord before = DesignData.GetDesignDataRecord();
    bool adopted = false;
    {
        // The inner block destroys the dialog before the record is put back, so the dialog no
        // longer exists when the mark is reset.
        TDesignRangeOfTimberDlg dialog(Owner, args, DesignData, CompData);
        adopted = dialog.exec() == QDialog::Accepted;
    }
    if (!adopted)
        DesignData.PutDesignDataRecord(before);
    return adopted;
}
