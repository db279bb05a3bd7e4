/*
 * Lets the user pick a source of load values from a left grid and shows that source's values in a
 * right grid. The first show loads the last job's load model, builds m_choices from it and the
 * member's lists, and fills both grids; until then there is no choice to read. The current row of
 * VariableGrid is the index into m_choices and so carries the choice. Edits and menu marks go into
 * the last entry, the user's own list, and the results are read back from m_choices rather than
 * from the cells. While code fills cells, m_guard keeps the change handlers quiet.
 */
#include "legacy/KelvracompInputDialogs/KelvraSelectUDL.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace SelectUDLRules;

namespace {

// The one column of StringGridUDL that can be typed in or filled from the menu; headings and
// locations on either side stay fixed.
constexpr int ValueColumn = 1;

// Leaving out Qt::ItemIsEditable bars editing in this cell whatever edit triggers the grid has.
// The grid takes ownership of the item at setItem.
QTableWidgetItem* readOnly(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// Only builds widgets and connections; the data come later, in FormShow. Incoming texts are cut to
// their fixed lengths here, so later code can count on them. MemberData and ProgramData are kept
// as references and must outlive the dialog.
TSelectUDLDlg::TSelectUDLDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, const QString& UDLList1,
                             const QString& UDLList2, const QString& UserUDL, const QString& Choice,
                             TKelvracompData& MemberData, TKelvraSystemData& ProgramData)
    : QDialog(Parent), m_host(Host), m_list1(UDLList1.left(UDLTextLength)), m_list2(UDLList2.left(UDLTextLength)),
      m_userUDL(UserUDL.left(UDLTextLength)), m_choice(Choice.left(ChoiceLength)), m_memberData(MemberData),
      m_programData(ProgramData)
{
    setObjectName(QStringLiteral("SelectUDLDlg"));
    resize(680, 420);
    auto* layout = new QVBoxLayout(this);
    auto* grids = new QHBoxLayout;
    VariableGrid = new QTableWidget(0, 3, this);
    VariableGrid->setObjectName(QStringLiteral("VariableGrid"));
    VariableGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Variable"), QStringLiteral("Description")});
    VariableGrid->verticalHeader()->setVisible(false);
    VariableGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    VariableGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    VariableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grids->addWidget(VariableGrid, 1);
    StringGridUDL = new QTableWidget(UDLRows, 3, this);
    StringGridUDL->setObjectName(QStringLiteral("StringGridUDL"));
    StringGridUDL->verticalHeader()->setVisible(false);
    // Makes a right click send customContextMenuRequested, which is answered below with
    // LoadCalculateMenu.
    StringGridUDL->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGridUDL->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
    grids->addWidget(StringGridUDL, 1);
    layout->addLayout(grids);

    LoadCalculateMenu = new QMenu(this);
    LoadCalculateMenu->setObjectName(QStringLiteral("LoadCalculateMenu"));
    MenuItemCalculateRoofLiveLoad = LoadCalculateMenu->addAction(QStringLiteral("Place Roof Live Load Variable"));
    MenuItemCalculateRoofLiveLoad->setObjectName(QStringLiteral("MenuItemCalculateRoofLiveLoad"));
    MenuItemCalculateRoofLiveLoad->setToolTip(
        QStringLiteral("Calculates the roof live load based on the current span and spacing."));
    MenuItemPlaceWindVariable = LoadCalculateMenu->addAction(QStringLiteral("Place Wind Variable"));
    MenuItemPlaceWindVariable->setObjectName(QStringLiteral("MenuItemPlaceWindVariable"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    // With auto default off, a focused button leaves Return to keyPressEvent of the dialog, which
    // treats it as OK.
    OkBtn->setAutoDefault(false);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(OkBtn, &QPushButton::clicked, this, &TSelectUDLDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(VariableGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { VariableGridSelectCell(row); });
    connect(VariableGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { OkBtnClick(); });
    // itemChanged is sent for changes made by code as well as by the user, so code that writes to
    // this grid has to raise m_guard first.
    connect(StringGridUDL, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { StringGridUDLCellValidate(item->row(), item->column()); });
    // The actions are enabled or greyed before the menu opens. The position arrives in viewport
    // coordinates, so it is mapped from the viewport and not from the grid.
    connect(StringGridUDL, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        LoadCalculateMenuPopup();
        LoadCalculateMenu->popup(StringGridUDL->viewport()->mapToGlobal(at));
    });
    connect(MenuItemCalculateRoofLiveLoad, &QAction::triggered, this,
            &TSelectUDLDlg::MenuItemCalculateRoofLiveLoadClick);
    connect(MenuItemPlaceWindVariable, &QAction::triggered, this, &TSelectUDLDlg::MenuItemPlaceWindVariableClick);
}

// Defined here because the header only forward-declares VeroziZadiModelClass, and the unique_ptr
// needs the full type to delete it.
TSelectUDLDlg::~TSelectUDLDlg() = default;

void TSelectUDLDlg::showEvent(QShowEvent* Event)
{
    // A dialog can get several show events in its life. FormShow runs for the first alone, since
    // running it again would rebuild m_choices and drop what the user had typed.
    QDialog::showEvent(Event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TSelectUDLDlg::FormShow()
{
    // the last job of the settings, its name kept inside its folder
    QString job;
    QString error;
    // When the name can't be resolved inside its folder, loading is skipped without a message and
    // m_model stays null; BuildChoices is then called with a null model.
    if (SuitePaths::resolveInside(SuitePaths::fromStored(m_programData.GetLastDataPath()),
                                  m_programData.GetLastFileName(), &job, &error)) {
        m_model = VeroziZadiModel::LoadVeroziZadiModelFromFile(
            job, m_programData.GetDataBaseSystemPath(SuitePaths::programFolder()), false, &error);
        if (!m_model && !error.isEmpty())
            newkelvrawerr::KELVRAShowMessage(error, m_host.application, m_host.screen);
    }
    m_choices = BuildChoices(m_list1, m_list2, m_userUDL, m_model.get());
    SetVariableGridData();
    SetVariableGridSize();
    SetStringGridUDLHeaders();
    // Row 0 stands when no mark equals the incoming choice; if several do, the last one wins.
    int selected = 0;
    for (int i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].Mark == m_choice)
            selected = i;
    VariableGrid->setCurrentCell(selected, 1);
    // Called directly as well, so that the values are filled even if setCurrentCell changes
    // nothing and sends no signal.
    VariableGridSelectCell(selected);
    VariableGrid->setFocus();
}

// Row i has to show m_choices[i], because the rest of the form uses the row as index. Only the
// printed number counts from 1: row 0 shows "1".
void TSelectUDLDlg::SetVariableGridData()
{
    m_guard = true;
    VariableGrid->setRowCount(static_cast<int>(m_choices.size()));
    for (int i = 0; i < m_choices.size(); ++i) {
        VariableGrid->setItem(i, 0, readOnly(QString::number(i + 1)));
        VariableGrid->setItem(i, 1, readOnly(m_choices[i].Mark));
        VariableGrid->setItem(i, 2, readOnly(m_choices[i].Description));
    }
    m_guard = false;
}

void TSelectUDLDlg::SetVariableGridSize()
{
    VariableGrid->setColumnWidth(0, 20);
    VariableGrid->setColumnWidth(1, 100);
    VariableGrid->horizontalHeader()->setStretchLastSection(true);
}

void TSelectUDLDlg::SetStringGridUDLHeaders()
{
    m_guard = true;
    StringGridUDL->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("UDL Values (kPa)"), QStringLiteral("Locations (mm)")});
    // Headings are numbered from 1 and rows from 0, so row 0 asks for heading 1.
    for (int r = 0; r < UDLRows; ++r)
        StringGridUDL->setItem(r, 0, readOnly(m_memberData.GetUserDefinedLoadCombHeading(r + 1, false)));
    StringGridUDL->setColumnWidth(0, 60);
    StringGridUDL->setColumnWidth(1, 170);
    StringGridUDL->horizontalHeader()->setStretchLastSection(true);
    m_guard = false;
}

// Redraws values and locations from one choice. setItem deletes the item it replaces, so no
// pointer to a cell of these columns may be kept across this call.
void TSelectUDLDlg::SetStringGridUDLData(const UDLChoice& Choice)
{
    m_guard = true;
    const bool user = Choice.Mark == QLatin1String("USER");
    for (int r = 0; r < UDLRows; ++r) {
        auto* value = new QTableWidgetItem(Choice.Rows[r].Value);
        // A new item is editable by default; taking the flag away leaves only the values of "USER"
        // open to typing.
        if (!user)
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        StringGridUDL->setItem(r, 1, value);
        StringGridUDL->setItem(r, 2, readOnly(Choice.Rows[r].Location));
    }
    m_guard = false;
}

// Relies on BuildChoices putting the user's list last. Before FormShow the list is empty and this
// gives -1, which must not be used as an index.
int TSelectUDLDlg::userIndex() const
{
    return static_cast<int>(m_choices.size()) - 1;
}

bool TSelectUDLDlg::userChosen() const
{
    return VariableGrid->currentRow() == userIndex();
}

void TSelectUDLDlg::VariableGridSelectCell(int Row)
{
    // Qt sends row -1 when the grid has no current cell, hence the lower bound.
    if (m_guard || Row < 0 || Row >= m_choices.size())
        return;
    StringGridUDL->setVisible(m_choices[Row].Mark != QLatin1String("NONE"));
    SetStringGridUDLData(m_choices[Row]);
}

bool TSelectUDLDlg::StringGridUDLCanEditCell(int Row, int Column) const
{
    return userChosen() && Column == ValueColumn && Row >= 0 && Row < UDLRows;
}

// Handles one finished edit. An accepted value is stored in the form ValidateUserValue returns; a
// refused one gives way to the stored value and the editor opens again. Either way the cell and
// m_choices agree afterwards.
void TSelectUDLDlg::StringGridUDLCellValidate(int Row, int Column)
{
    if (m_guard || !StringGridUDLCanEditCell(Row, Column))
        return;
    QTableWidgetItem* item = StringGridUDL->item(Row, Column);
    QString value;
    UDLRow& stored = m_choices[userIndex()].Rows[Row];
    // Raised before the check because both setText calls below would otherwise start this handler
    // again. It must be lowered on both ways out, or later edits would be ignored.
    m_guard = true;
    // Value numbers count from 1, so an edit in row 0 is checked as value 1.
    if (ValidateUserValue(Row + 1, item->text(), value, MessageHost{m_host.application, m_host.screen})) {
        stored.Value = value;
        item->setText(value);
        m_guard = false;
        return;
    }
    // refused: back in edit
    item->setText(stored.Value);
    m_guard = false;
    StringGridUDL->setCurrentCell(Row, Column);
    StringGridUDL->editItem(item);
}

void TSelectUDLDlg::LoadCalculateMenuPopup()
{
    const bool on = userChosen() && StringGridUDL->currentColumn() == ValueColumn;
    MenuItemCalculateRoofLiveLoad->setEnabled(on);
    MenuItemPlaceWindVariable->setEnabled(on);
}

void TSelectUDLDlg::MenuItemCalculateRoofLiveLoadClick()
{
    // Works out the enabled state afresh, so a direct call obeys the same conditions as the menu.
    LoadCalculateMenuPopup();
    const int row = StringGridUDL->currentRow();
    if (!MenuItemCalculateRoofLiveLoad->isEnabled() || row < 0)
        return;
    // The mark replaces the whole value in m_choices first; the guarded redraw then brings it into
    // the cell.
    m_choices[userIndex()].Rows[row].Value = QStringLiteral("RLL");
    SetStringGridUDLData(m_choices[userIndex()]);
}

void TSelectUDLDlg::MenuItemPlaceWindVariableClick()
{
    LoadCalculateMenuPopup();
    const int row = StringGridUDL->currentRow();
    if (!MenuItemPlaceWindVariable->isEnabled() || row < 0)
        return;
    m_choices[userIndex()].Rows[row].Value = QStringLiteral("WIND");
    SetStringGridUDLData(m_choices[userIndex()]);
}

QString TSelectUDLDlg::ChosenMark() const
{
    const int row = VariableGrid->currentRow();
    return row >= 0 && row < m_choices.size() ? m_choices[row].Mark : QStringLiteral("NONE");
}

// Collects the user's values whichever row is current and leaves it to ReturnedUserUDL to decide
// by the mark. Needs m_choices filled, so the dialog must have been shown.
QString TSelectUDLDlg::ChosenUserUDL() const
{
    std::array<QString, UDLRows> values;
    for (int r = 0; r < UDLRows; ++r)
        values[r] = m_choices[userIndex()].Rows[r].Value;
    return ReturnedUserUDL(ChosenMark(), values);
}

void TSelectUDLDlg::OkBtnClick()
{
    accept();
}

void TSelectUDLDlg::keyPressEvent(QKeyEvent* Event)
{
    // Return on either keypad or main keys accepts the dialog; other keys, Escape among them, keep
    // QDialog's handling.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        OkBtnClick();
        return;
    }
    QDialog::keyPressEvent(Event);
}

bool ShowSelectUDLDlg(const LegacyDialogs::DialogHost& Host, const QString& UDLList1, const QString& UDLList2,
                      QString& UserUDL, QString& Choice, TKelvracompData& MemberData, TKelvraSystemData& ProgramData)
{
    return LegacyDialogs::ShowHostedDialog<TSelectUDLDlg>(
        Host, QStringLiteral("Select UDL"),
        [&](QWidget* owner) {
            // UserUDL and Choice serve as starting values here and are overwritten by the second
            // lambda with the form's result.
            return std::make_unique<TSelectUDLDlg>(owner, Host, UDLList1, UDLList2, UserUDL, Choice, MemberData,
                                                   ProgramData);
        },
        [&](TSelectUDLDlg& form) {
            Choice = form.ChosenMark();
            UserUDL = form.ChosenUserUDL();
        });
}

} // namespace KelvracompInputDialogs
