/*
 * Shows bracket and nail codes in a two-column grid, lets the user edit them, and either stores
 * them or checks them into a PDF. BuildRows supplies the rows once at opening, and grid row r
 * stays tied to m_rows[r] from then on. Both buttons go through rows(), which lays the typed codes
 * over that list, so the check works on codes that need not be stored yet.
 */
#include "programs/connections/TKODRELCodesDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "dialogs/SuiteProgramStarter.h"
#include "programs/connections/KodrelCodesPdf.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace KodrelCodesRules;

TKODRELCodesDlg::TKODRELCodesDlg(QWidget* Parent, const QString& SystemPath)
    : QDialog(Parent), m_systemPath(SystemPath), m_nails(SystemPath)
{
    setObjectName(QStringLiteral("KODRELCodesDlg"));
    setWindowTitle(QStringLiteral("KODREL Codes"));
    auto* layout = new QVBoxLayout(this);
    // The rows come first because their number sizes the grid.
    m_rows = BuildRows(m_systemPath, m_nails);
    StringGrid1 = new QTableWidget(int(m_rows.size()), 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Bracket / Nail"), QStringLiteral("KODREL Code")});
    StringGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int r = 0; r < m_rows.size(); ++r) {
        auto* name = new QTableWidgetItem(m_rows[r].Text);
        // Only the code column is open to typing, since rows() reads back nothing else.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(r, 0, name);
        StringGrid1->setItem(r, 1, new QTableWidgetItem(m_rows[r].Code));
    }
    layout->addWidget(StringGrid1);
    auto* buttons = new QHBoxLayout;
    CheckCodesBtn = new QPushButton(QStringLiteral("Check all codes and print to PDF"), this);
    CheckCodesBtn->setObjectName(QStringLiteral("CheckCodesBtn"));
    Finished = new QPushButton(QStringLiteral("OK"), this);
    Finished->setObjectName(QStringLiteral("Finished"));
    buttons->addWidget(CheckCodesBtn);
    buttons->addStretch();
    buttons->addWidget(Finished);
    layout->addLayout(buttons);
    resize(600, 500);
    connect(CheckCodesBtn, &QPushButton::clicked, this, [this] { CheckCodesBtnClick(); });
    connect(Finished, &QPushButton::clicked, this, &TKODRELCodesDlg::FinishedClick);
}

// Starts from a copy of m_rows, so m_rows keeps the codes as loaded. A cell without an item keeps
// its loaded code.
QList<TCodeRow> TKODRELCodesDlg::rows() const
{
    QList<TCodeRow> list = m_rows;
    for (int r = 0; r < list.size(); ++r)
        if (const QTableWidgetItem* item = StringGrid1->item(r, 1))
            list[r].Code = item->text();
    return list;
}

void TKODRELCodesDlg::FinishedClick()
{
    QString error;
    // A failed store shows its error and leaves the dialog open with the typed codes still in the
    // grid.
    if (!StoreRows(m_systemPath, rows(), m_nails, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return;
    }
    accept();
}

QString TKODRELCodesDlg::CheckCodesBtnClick()
{
    const QList<TBracketRecord> entries = CheckCodes(m_systemPath, rows());
    if (entries.isEmpty())
        return {};
    const QString file = SuitePaths::resolve(m_systemPath, CheckFileName);
    QString error;
    // The PDF is opened only after it was written. On failure the empty result tells the caller
    // there is no file.
    if (!KodrelCodesPdf::WriteCodeCheck(file, entries, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return {};
    }
    SuiteProgramStarter::OpenDocument(file);
    return file;
}

bool ShowKODRELCodesDlg(QWidget* Handle, const QString& SystemPath)
{
    TKODRELCodesDlg dialog(Handle, SystemPath);
    return dialog.exec() == QDialog::Accepted;
}
