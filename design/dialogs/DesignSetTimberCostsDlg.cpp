/*
 * Shows the costs of one timber item in a grid and lets the user choose profile, item and grade,
 * type prices or have them worked out from a cube rate. m_rules holds the choices, lists and rows;
 * showLists and showGrid refill the widgets from it, and typed cells go back through SetCell.
 * While the widgets are refilled m_updating is set, so that the handlers ignore changes the dialog
 * makes itself. FormShow has to succeed before the dialog is run. OK closes it only when Save
 * succeeds, Escape and the title bar only when CanClose agrees.
 */
#include "design/dialogs/DesignSetTimberCostsDlg.h"

#include "core/controls/NumEditRules.h"
#include "core/controls/newkelvrawerr.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "printouts/TakeOffScheduleUnitBlocking.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// The function captures copies, since m_rules may call it after the constructor's arguments are
// gone.
SetTimberCostsRules::PieceNamer namer(MaterialCodeTypeSet Mct, const QString& SystemPath, TState State)
{
    return [=](const QString& Timber, const QString& Grade, const QString& Depth, const QString& Length) {
        return TakeOffScheduleUnit::SetCutToLengthBlockingSizeStr(Mct, SystemPath, Timber, Grade, Depth, Length, State);
    };
}

} // namespace

// Builds and connects the widgets but leaves them empty; FormShow fills them. ClientData is read
// here for the material code type and the state, and the dialog itself keeps no reference to it.
TSetTimberCostsDlg::TSetTimberCostsDlg(QWidget* Parent, const QString& SystemPath, const QString& WorkingDataPath,
                                       TLumoraClientdata& ClientData, const QString& SharedDataPath)
    : QDialog(Parent),
      m_rules(MaterialCodeTypeSet(ClientData.GetMaterialCodeType()), ClientData.GetState(false), SystemPath,
              WorkingDataPath, SharedDataPath,
              namer(MaterialCodeTypeSet(ClientData.GetMaterialCodeType()), SystemPath, ClientData.GetState(false)))
{
    setWindowTitle(QStringLiteral("Set Timber Costs"));
    setObjectName(QStringLiteral("SetTimberCostsDlg"));
    CostProfilePanel = new QFrame(this);
    CostProfileList = new QComboBox(CostProfilePanel);
    CostProfileList->setObjectName(QStringLiteral("CostProfileList"));
    CostProfileList->setEditable(true);
    // A typed profile name does not add itself to the list; the entries come from m_rules.Profiles
    // alone.
    CostProfileList->setInsertPolicy(QComboBox::NoInsert);
    auto* profileRow = new QHBoxLayout(CostProfilePanel);
    profileRow->addWidget(new QLabel(QStringLiteral("Cost Profile"), CostProfilePanel));
    profileRow->addWidget(CostProfileList, 1);
    TimbList = new QComboBox(this);
    TimbList->setObjectName(QStringLiteral("TimbList"));
    GradePanel = new QFrame(this);
    GradeSelect = new QComboBox(GradePanel);
    GradeSelect->setObjectName(QStringLiteral("GradeSelect"));
    auto* gradeRow = new QHBoxLayout(GradePanel);
    gradeRow->addWidget(new QLabel(QStringLiteral("Grade"), GradePanel));
    gradeRow->addWidget(GradeSelect, 1);
    CostGrid = new QTableWidget(this);
    CostGrid->setObjectName(QStringLiteral("CostGrid"));
    CostGrid->verticalHeader()->hide();
    // The headings are ordinary cells in grid row 0, so grid row r shows Rows.at(r - 1)
    // throughout.
    CostGrid->horizontalHeader()->hide();
    CalculateCostsBtn = new QPushButton(QStringLiteral("Calculate costs based on m3 rate"), this);
    CalculateCostsBtn->setObjectName(QStringLiteral("CalculateCostsBtn"));
    // Buttons in a QDialog are auto-default, and Enter pressed to finish an entry could otherwise
    // click one.
    CalculateCostsBtn->setAutoDefault(false);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CostProfilePanel);
    layout->addWidget(TimbList);
    layout->addWidget(GradePanel);
    layout->addWidget(CostGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CalculateCostsBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    layout->addLayout(buttons);

    // An empty optional means Cancel, which differs from an empty text confirmed with OK.
    m_askRate = [this](const QString& Title) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(this, Title, QStringLiteral("Enter Cube Rate"), QLineEdit::Normal,
                                                   QStringLiteral("0"), &ok);
        if (!ok)
            return std::nullopt;
        return text;
    };

    connect(TimbList, &QComboBox::activated, this, [this](int) { itemOrProfileChosen(); });
    connect(CostProfileList, &QComboBox::activated, this, [this](int) { itemOrProfileChosen(); });
    // editingFinished also comes when the field merely loses focus. Comparing with the current
    // profile keeps that from reloading the item and dropping the selected column.
    connect(CostProfileList->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!m_updating && CostProfileList->currentText().trimmed() != m_rules.CurrentProfile())
            itemOrProfileChosen();
    });
    connect(GradeSelect, &QComboBox::activated, this, [this](int) {
        if (m_updating)
            return;
        // On false the profile and item lists are refilled as well; the grid and its grade list
        // are refilled either way.
        if (!m_rules.GradeSelectClick(GradeSelect->currentText()))
            showLists();
        showGrid();
    });
    connect(CostGrid, &QTableWidget::cellChanged, this, [this](int r, int c) {
        // Filling the grid emits cellChanged for its cells too; without this test showGrid would
        // write each of them back through SetCell.
        if (m_updating)
            return;
        QTableWidgetItem* item = CostGrid->item(r, c);
        const QString text = item ? item->text() : QString();
        // a price that is no number would be stored and read back as 0
        if (item && c >= 1 && r >= 1 && !text.trimmed().isEmpty() && !NumEditRules::readReal(text)) {
            const QString heading = c < m_rules.Headings.size() ? m_rules.Headings.at(c) : QStringLiteral("cost");
            const QString size = r - 1 < m_rules.Rows.size() ? m_rules.Rows.at(r - 1).value(0) : QString();
            newkelvrawerr::KELVRAShowMessage(NumEditRules::unreadableMessage(
                text, size.isEmpty() ? heading : heading + QStringLiteral(" of ") + size));
            // SetCell was not reached, so m_rules still has the former price to put back. setText
            // emits cellChanged again, hence the flag around it.
            m_updating = true;
            item->setText(r - 1 < m_rules.Rows.size() ? m_rules.Rows.at(r - 1).value(c) : QString());
            m_updating = false;
            return;
        }
        // An emptied cell passes the number test and arrives here as empty text.
        m_rules.SetCell(r - 1, c, text);
    });
    // The signal gives row before column, while CostGrid_SelectCell takes the column first.
    connect(CostGrid, &QTableWidget::currentCellChanged, this,
            [this](int Row, int Column, int, int) { CostGrid_SelectCell(Column, Row); });
    connect(CalculateCostsBtn, &QPushButton::clicked, this, &TSetTimberCostsDlg::CalculateCostsBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        if (m_rules.Save())
            accept();
    });
}

// Keeps the last price column entered for CalculateCosts. Column 0, or -1 for no current cell,
// leaves the earlier choice standing.
void TSetTimberCostsDlg::CostGrid_SelectCell(int ACol, int /*ARow*/)
{
    // the item names are not selectable
    if (ACol >= 1)
        m_selectedColumn = ACol;
}

void TSetTimberCostsDlg::CalculateCostsBtnClick()
{
    const std::optional<QString> rate =
        m_askRate(QStringLiteral("Cube Rate for ") + m_rules.CurrentItem() + u' ' + m_rules.CurrentGrade());
    // Cancel leaves the costs as they are. Otherwise the rate goes on as the text typed, with no
    // number test here.
    if (!rate)
        return;
    m_rules.CalculateCosts(*rate, m_selectedColumn);
    showGrid();
}

// On false the widgets have not been filled, and the dialog should not be run.
bool TSetTimberCostsDlg::FormShow()
{
    m_selectedColumn = -1;
    if (!m_rules.FormShow())
        return false;
    showLists();
    showGrid();
    return true;
}

void TSetTimberCostsDlg::showLists()
{
    // showLists and showGrid both end by clearing the flag, not by restoring it, so they are
    // called one after the other; nested, the inner one would end the outer one's protection
    // early.
    m_updating = true;
    CostProfileList->clear();
    CostProfileList->addItems(m_rules.Profiles);
    CostProfileList->setCurrentText(m_rules.CurrentProfile());
    TimbList->clear();
    TimbList->addItems(m_rules.Items);
    TimbList->setCurrentText(m_rules.CurrentItem());
    m_updating = false;
}

void TSetTimberCostsDlg::itemOrProfileChosen()
{
    if (m_updating)
        return;
    m_rules.TimbListClick(CostProfileList->currentText(), TimbList->currentText());
    // A new item can bring other headings, so a column number chosen under the old ones is not
    // carried over.
    m_selectedColumn = -1;
    // The lists are refilled from m_rules so that they show the profile and item it settled on,
    // whatever was typed.
    showLists();
    showGrid();
}

void TSetTimberCostsDlg::showGrid()
{
    m_updating = true;
    GradePanel->setVisible(m_rules.GradeVisible);
    CalculateCostsBtn->setVisible(m_rules.GradeVisible);
    GradeSelect->clear();
    GradeSelect->addItems(m_rules.Grades);
    GradeSelect->setCurrentText(m_rules.CurrentGrade());
    CostGrid->clear();
    CostGrid->setColumnCount(int(m_rules.Headings.size()));
    CostGrid->setRowCount(int(m_rules.Rows.size()) + 1);
    for (int c = 0; c < m_rules.Headings.size(); ++c) {
        auto* h = new QTableWidgetItem(m_rules.Headings.at(c));
        // Enabled alone makes the cell neither editable nor selectable; the item names below get
        // the same.
        h->setFlags(Qt::ItemIsEnabled);
        CostGrid->setItem(0, c, h);
    }
    for (int r = 0; r < m_rules.Rows.size(); ++r) {
        const QStringList& row = m_rules.Rows.at(r);
        auto* name = new QTableWidgetItem(row.value(0));
        name->setFlags(Qt::ItemIsEnabled);
        CostGrid->setItem(r + 1, 0, name);
        // value(c) gives an empty text where a row is shorter than the headings, so each price
        // cell gets an item.
        for (int c = 1; c < m_rules.Headings.size(); ++c)
            CostGrid->setItem(r + 1, c, new QTableWidgetItem(row.value(c)));
    }
    // Has to follow the filling: it looks up a heading for each grid column and counts the grid's
    // rows.
    sizeGrid();
    m_updating = false;
}

void TSetTimberCostsDlg::sizeGrid()
{
    const QFontMetrics fm(CostGrid->font());
    const int w = fm.horizontalAdvance(u'W');
    int total = 0;
    for (int c = 0; c < CostGrid->columnCount(); ++c) {
        // With a W 12 pixels wide the name column gets 288, the first price column 72, and a later
        // one with a heading of 80 gets 92.
        const int width = c == 0 ? 276 + w : (c == 1 ? 60 + w : w + fm.horizontalAdvance(m_rules.Headings.at(c)));
        CostGrid->setColumnWidth(c, width);
        total += width;
    }
    const int rows = CostGrid->rowCount();
    const int rowHeight = CostGrid->verticalHeader()->defaultSectionSize();
    // The headings row counts, so eight sizes make nine rows and already get the fixed minimum
    // height.
    if (rows > 8) {
        CostGrid->setMinimumSize(total + CostGrid->columnCount() + 20, 232);
    } else {
        // The minimum height fits all rows: five rows of 30 need 5 * 31 + 3 = 158. A FixedWidth
        // above 0 takes the place of the summed column widths.
        CostGrid->setMinimumSize(m_rules.FixedWidth > 0 ? m_rules.FixedWidth : total, rows * (rowHeight + 1) + 3);
    }
}

void TSetTimberCostsDlg::reject()
{
    // Escape and the title bar (QDialog's close event) both come here
    if (m_rules.CanClose())
        QDialog::reject();
}

// False means either that FormShow failed or that the dialog was left without OK; the caller
// cannot tell which.
bool ShowSetTimberCostsDlg(QWidget* Owner, const QString& SystemPath, const QString& WorkingDataPath,
                           TLumoraClientdata& ClientData, const QString& SharedDataPath)
{
    TSetTimberCostsDlg dlg(Owner, SystemPath, WorkingDataPath, ClientData, SharedDataPath);
    if (!dlg.FormShow())
        return false;
    return dlg.exec() == QDialog::Accepted;
}
