/*
 * Lets the user set how many floors a job has and edit each floor's row in a grid. The rules
 * object, built from the job, holds the working rows: the spin box and grid clicks change it,
 * showRows then rebuilds the grid from it, and a typed label goes straight into its row. The job
 * is handed to Apply on OK, and Cancel closes without that call.
 */
#include "takeoff/dialogs/TNumberOfFloorsDlg.h"

#include "model/takeoff/TTakeoffData.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

TNumberOfFloorsDlg::TNumberOfFloorsDlg(TTakeoffData& Job, const QString& FPath, const QString& FName,
                                       QWidget* parent)
    : QDialog(parent)
    , m_job(Job)
    , m_path(FPath)
    , m_name(FName)
    , m_rules(Job)
{
    setWindowTitle(tr("Number Of Floors"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    NumFloorsEdit = new QSpinBox(this);
    NumFloorsEdit->setRange(1, 100);
    // typing "12" must not pass through 1 floor and lose the labels of the rest
    NumFloorsEdit->setKeyboardTracking(false);
    // Set before the signal is connected, so opening the dialog does not run SetNumber.
    NumFloorsEdit->setValue(Job.GetNumberOfFloors());
    form->addRow(tr("Number Of Floors"), NumFloorsEdit);
    layout->addLayout(form);

    FloorNameGrid = new QTableWidget(0, 4, this);
    FloorNameGrid->setHorizontalHeaderLabels({QString(), tr("Floor Label"), tr("Floor Plan"), tr("Sub Floor")});
    FloorNameGrid->verticalHeader()->hide();
    const int widths[] = {23, 120, 68, 64};
    for (int c = 0; c < 4; ++c)
        FloorNameGrid->setColumnWidth(c, widths[c]);
    FloorNameGrid->setMinimumWidth(283);
    layout->addWidget(FloorNameGrid);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(tr("Ok"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    OkBtn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(NumFloorsEdit, &QSpinBox::valueChanged, this, [this](int n) {
        if (NumFloorsEdit->text().isEmpty())
            return;
        m_rules.SetNumber(n);
        showRows();
    });
    connect(FloorNameGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // Number and label cells need no click handling. The rules count floors from 1, so a click
        // in the third grid row is passed on as row 3, not 2.
        if (column < 2)
            return;
        m_rules.ClickCell(row + 1, column);
        showRows();
    });
    connect(FloorNameGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Filling the grid raises this signal as well, and without the flag showRows would write
        // its own texts back into the rows.
        if (m_filling || item->column() != 1 || item->row() >= m_rules.Number())
            return;
        m_rules.Rows()[item->row()].Label = item->text();
    });
    connect(OkBtn, &QPushButton::clicked, this, &TNumberOfFloorsDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    showRows();
    NumFloorsEdit->setFocus();
}

void TNumberOfFloorsDlg::showRows()
{
    m_filling = true;
    FloorNameGrid->setRowCount(m_rules.Number());
    for (int r = 0; r < m_rules.Number(); ++r) {
        const FloorGridRow& row = m_rules.Rows().at(r);
        const QString texts[] = {QString::number(r + 1), row.Label, row.FloorPlan, row.SubFloor};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // The label column alone stays editable; the plan and sub-floor cells change through
            // ClickCell.
            if (c != 1)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            FloorNameGrid->setItem(r, c, item);
        }
    }
    m_filling = false;
}

void TNumberOfFloorsDlg::accept()
{
    // When Apply returns false the dialog closes as if cancelled, so ShowNumberOfFloorsDlg returns
    // false.
    if (!m_rules.Apply(m_job, m_path, m_name)) {
        reject();
        return;
    }
    QDialog::accept();
}

bool ShowNumberOfFloorsDlg(QWidget* Parent, TTakeoffData& Job, const QString& FPath, const QString& FName)
{
    TNumberOfFloorsDlg dialog(Job, FPath, FName, Parent);
    return dialog.exec() == QDialog::Accepted;
}
