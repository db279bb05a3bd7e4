/*
 * Edits the costs of one cost profile at a time in a grid. The rules object holds the profiles and
 * rows; fillGrid copies its rows into the grid and shownRows reads them back as text. Those texts
 * go back to the rules at two moments, when another profile is chosen and when OK saves. A flag
 * keeps the dialog's own updates from being taken for a choice of profile.
 */
#include "programs/connections/TSetCostsDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TSetCostsDlg::TSetCostsDlg(QWidget* parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                           const QString& OrigionalDataBaseSystemPath, int VanrUserID)
    : QDialog(parent)
    , m_rules(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, VanrUserID)
{
    setWindowTitle(QStringLiteral("Set Costs"));
    StringGrid2 = new QTableWidget(0, 3, this);
    StringGrid2->setHorizontalHeaderLabels(SetCostsRules::Header);
    StringGrid2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    StringGrid2->verticalHeader()->hide();

    CostProfilePanel = new QWidget(this);
    auto* panel = new QHBoxLayout(CostProfilePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(new QLabel(QStringLiteral("Cost Profile"), CostProfilePanel));
    CostProfileSelect = new QComboBox(CostProfilePanel);
    CostProfileSelect->setEditable(true);
    // The combo box must not add typed text by itself; profileChosen adds a name once the rules
    // have taken it.
    CostProfileSelect->setInsertPolicy(QComboBox::NoInsert);
    CostProfileSelect->addItems(m_rules.Profiles());
    CostProfileSelect->setCurrentIndex(0);
    panel->addWidget(CostProfileSelect, 1);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    auto* side = new QVBoxLayout;
    // without the panel the buttons move up to its place
    side->addWidget(CostProfilePanel);
    side->addWidget(OKBtn);
    side->addWidget(CancelBtn);
    side->addStretch();
    CostProfilePanel->setVisible(m_rules.ProfilePanelVisible());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(StringGrid2, 1);
    layout->addLayout(side);
    resize(640, 520);
    fillGrid();

    connect(CostProfileSelect, &QComboBox::activated, this, [this](int) { profileChosen(true); });
    // This also fires when the focus merely leaves the edit, and a pick from the list can raise
    // both signals. The second call then finds the name already current and returns.
    connect(CostProfileSelect->lineEdit(), &QLineEdit::editingFinished, this, [this] { profileChosen(true); });
    connect(OKBtn, &QPushButton::clicked, this, &TSetCostsDlg::SaveBracketCosts);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetCostsDlg::fillGrid()
{
    m_filling = true;
    const auto& rows = m_rules.Rows();
    StringGrid2->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const SetCostsRules::Row& row = rows.at(r);
        const QString texts[] = {row.Name, row.Cost, row.PerBox};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // Names are fixed, costs can be typed in each row, and the cost per box only where the
            // row allows it.
            const bool editable = c == 1 || (c == 2 && row.PerBoxEditable());
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            StringGrid2->setItem(r, c, item);
        }
    }
    m_filling = false;
}

QList<SetCostsRules::Row> TSetCostsDlg::shownRows() const
{
    QList<SetCostsRules::Row> rows;
    for (int r = 0; r < StringGrid2->rowCount(); ++r) {
        const auto text = [&](int c) {
            const QTableWidgetItem* item = StringGrid2->item(r, c);
            // A cell without an item counts as an empty text.
            return item ? item->text() : QString();
        };
        rows.append(SetCostsRules::Row{text(0), text(1), text(2)});
    }
    return rows;
}

void TSetCostsDlg::profileChosen(bool byUser)
{
    if (m_filling)
        return;
    const QString typed = CostProfileSelect->currentText();
    if (typed.trimmed() == m_rules.CurrentProfile())
        return;
    // Looked up before ChooseProfile, which may itself add the new name to the profiles.
    const bool known = m_rules.Profiles().contains(typed.trimmed());
    // The rows go along as the grid shows them, so costs typed for the profile being left are not
    // lost when fillGrid replaces them below.
    m_rules.ChooseProfile(typed, shownRows(), byUser);
    m_filling = true;
    if (!known && m_rules.CurrentProfile() == typed.trimmed())
        CostProfileSelect->addItem(typed.trimmed());
    // The rules have the last word: if they kept the old profile, its name replaces the typed one.
    // Surrounding spaces go the same way.
    CostProfileSelect->setCurrentText(m_rules.CurrentProfile());
    m_filling = false;
    fillGrid();
}

// Taking the focus from an open cell editor commits its text, which has to happen before shownRows
// reads the grid. When the rules report that saving failed, the dialog stays open with the typed
// costs still in it.
void TSetCostsDlg::SaveBracketCosts()
{
    // a cell still being typed goes into the grid first
    if (QWidget* editor = StringGrid2->focusWidget(); editor && editor != StringGrid2)
        StringGrid2->setFocus();
    if (m_rules.SaveBracketCosts(shownRows()))
        accept();
}

bool ShowSetCostsDlg(QWidget* parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, int VanrUserID)
{
    TSetCostsDlg dialog(parent, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, VanrUserID);
    return dialog.exec() == QDialog::Accepted;
}
