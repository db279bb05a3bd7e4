#include "dialogs/LumoraSelectClientNumberDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "dialogs/CustomerListWorkbook.h"
#include "dialogs/DialogFilePicker.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TSelectClientNumberDlg::TSelectClientNumberDlg(QWidget* Parent, const QString& DefaultFolder, const QString& Workbook)
    : QDialog(Parent), m_defaultFolder(DefaultFolder)
{
    setWindowTitle(QStringLiteral("Select Client Number"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* selectFile = new QPushButton(QStringLiteral("Select File"), this);
    selectFile->setObjectName(QStringLiteral("SelectFileBtn"));
    m_source = new QLabel(Workbook, this);
    m_source->setObjectName(QStringLiteral("CurrentSourceFileLabel"));
    top->addWidget(selectFile);
    top->addWidget(m_source, 1);
    layout->addLayout(top);

    m_gridPanel = new QWidget(this);
    m_gridPanel->setObjectName(QStringLiteral("GridPanel"));
    auto* panel = new QVBoxLayout(m_gridPanel);
    m_grid = new QTableWidget(0, 4, m_gridPanel);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Customer Number"), QStringLiteral("Company Name"),
                                       QStringLiteral("Address 1"), QStringLiteral("Address 2")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {69, 188, 184, 162};
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, widths[c]);
    m_grid->setMinimumWidth(69 + 188 + 184 + 162 + 24);
    panel->addWidget(m_grid);
    panel->addWidget(
        new QLabel(QStringLiteral("Click onto the client number of details above that you wish to select."), m_gridPanel));
    layout->addWidget(m_gridPanel);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search for text"), this));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("SearchTextEdit"));
    search->addWidget(m_search, 1);
    auto* find = new QPushButton(QStringLiteral("Find"), this);
    find->setObjectName(QStringLiteral("FindBtn"));
    search->addWidget(find);
    layout->addLayout(search);

    auto* buttons = new QDialogButtonBox(this);
    m_selectNumber = buttons->addButton(QStringLiteral("Select Customer Number"), QDialogButtonBox::ActionRole);
    m_selectNumber->setObjectName(QStringLiteral("SelectNumberBtn"));
    m_selectDetails = buttons->addButton(QStringLiteral("Select Number and Details"), QDialogButtonBox::ActionRole);
    m_selectDetails->setObjectName(QStringLiteral("SelectNumberAndDetailsBtn"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::rejected, this, &TSelectClientNumberDlg::reject);
    layout->addWidget(buttons);

    connect(selectFile, &QPushButton::clicked, this, &TSelectClientNumberDlg::SelectFileBtnClick);
    connect(find, &QPushButton::clicked, this, &TSelectClientNumberDlg::FindBtnClick);
    connect(m_selectNumber, &QPushButton::clicked, this, &TSelectClientNumberDlg::SelectNumberBtnClick);
    connect(m_selectDetails, &QPushButton::clicked, this, &TSelectClientNumberDlg::SelectNumberAndDetailsBtnClick);
    LoadClientNumberSpreadsheet();
}

QString TSelectClientNumberDlg::Workbook() const
{
    return m_source->text();
}

void TSelectClientNumberDlg::LoadClientNumberSpreadsheet()
{
    m_rows.clear();
    m_grid->setRowCount(0);
    const QString file = m_source->text();
    const bool exists = !file.isEmpty() && QFileInfo(file).isFile();
    m_selectNumber->setEnabled(exists);
    m_selectDetails->setEnabled(exists);
    m_gridPanel->setVisible(exists);
    if (!exists)
        return;
    // an unreadable workbook is reported and gives an empty list
    if (!CustomerListWorkbook::Read(file, m_rows)) {
        m_rows.clear();
        newkelvrawerr::KELVRAShowMessage(CustomerListWorkbook::UnreadableMessage(file));
    }
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(m_rows.at(r).value(c)));
    // a workbook that gave no customer offers nothing to select
    m_selectNumber->setEnabled(!m_rows.isEmpty());
    m_selectDetails->setEnabled(!m_rows.isEmpty());
}

void TSelectClientNumberDlg::SelectFileBtnClick()
{
    const QFileInfo current(m_source->text());
    const bool folderExists = !m_source->text().isEmpty() && current.absoluteDir().exists();
    const QString chosen = dialogFilePicker().OpenFile(this, QStringLiteral("Select File"),
                                                       folderExists ? current.absolutePath() : m_defaultFolder,
                                                       folderExists ? current.fileName() : QString(),
                                                       QStringLiteral("*.XLS"));
    if (chosen.isEmpty())
        return;
    m_source->setText(chosen);
    LoadClientNumberSpreadsheet();
}

void TSelectClientNumberDlg::FindBtnClick()
{
    const QString text = m_search->text();
    if (QString(text).remove(QLatin1Char(' ')).isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NoSearchStringMessage);
        return;
    }
    int row = m_grid->currentRow();
    int column = row < 0 ? 0 : m_grid->currentColumn();
    if (!CustomerListWorkbook::FindNext(m_rows, text, row, column)) {
        newkelvrawerr::KELVRAShowMessage(text + QStringLiteral(" was not found."));
        return;
    }
    m_grid->setCurrentCell(row, column);
    m_grid->setFocus();
}

QStringList TSelectClientNumberDlg::currentRow() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QStringList{QString(), QString(), QString(), QString()};
}

// Without a customer row chosen the dialog stays open: OK hands back a
// number or nothing.
void TSelectClientNumberDlg::SelectNumberBtnClick()
{
    const QStringList row = currentRow();
    if (row.value(0).trimmed().isEmpty())
        return;
    m_result = {row.value(0), QString(), QString(), QString()};
    accept();
}

void TSelectClientNumberDlg::SelectNumberAndDetailsBtnClick()
{
    const QStringList row = currentRow();
    if (row.value(0).trimmed().isEmpty())
        return;
    m_result = {row.value(0), row.value(1), row.value(2), row.value(3)};
    accept();
}

bool ShowSelectClientNumberDlg(QWidget* Parent, const QString& DefaultFolder, QString& CustomerNumber,
                               QString& CompanyName, QString& Address1, QString& Address2, QString& Workbook)
{
    TSelectClientNumberDlg dialog(Parent, DefaultFolder, Workbook);
    if (dialog.exec() != QDialog::Accepted || dialog.Result().value(0).trimmed().isEmpty())
        return false;
    Workbook = dialog.Workbook();
    const QStringList r = dialog.Result();
    CustomerNumber = r.value(0);
    CompanyName = r.value(1);
    Address1 = r.value(2);
    Address2 = r.value(3);
    return true;
}
