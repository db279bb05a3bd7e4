/*
 * Lets the user pick a species from another timber database and copy it into the current one
 * through the grade form. SetSourceFile turns the chosen file into a folder and a species list,
 * and the two grid methods show the source against m_destination. Each change of the current cell
 * in either grid runs updateActions, which enables the copy buttons for the present pair of names.
 * m_destination has to be up to date before the source grid is filled, because sorting and
 * colouring depend on it.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompImportTimberMaterialForm.h"

#include "legacy/KelvracompInputDialogs/KelvraCompImportTimberMaterialGradeForm.h"
#include "legacy/KelvracompInputDialogs/TimberImportGrids.h"
#include "legacy/KelvracompInputDialogs/TimberImportRules.h"
#include "legacy/common/LegacyDialogs.h"

#include "model/materials/KelvraCompTimber.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace KelvracompInputDialogs {

using namespace TimberImportRules;

using namespace TimberImportGrids;

TFormImportTimberMaterialData::TFormImportTimberMaterialData(QWidget* Parent, const QString& DataBaseSystemPath,
                                                             const LegacyDialogs::DialogHost& Host)
    : QDialog(Parent)
    , p_DataBaseSystemPath(DataBaseSystemPath)
    , m_host(Host)
{
    setObjectName(QStringLiteral("FormImportTimberMaterialData"));
    setWindowTitle(QStringLiteral("Import timber material"));
    setFixedSize(560, 400);
    auto* l1 = new QLabel(QStringLiteral("Current material name list"), this);
    l1->setGeometry(8, 6, 260, 18);
    auto* l2 = new QLabel(QStringLiteral("Material name list to import from"), this);
    l2->setGeometry(290, 6, 260, 18);
    for (QLabel* l : {l1, l2}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    StringGridDestination = grid(this, "StringGridDestination", 2, QRect(8, 26, 260, 320));
    StringGridSource = grid(this, "StringGridSource", 2, QRect(290, 26, 260, 320));
    for (QTableWidget* g : {StringGridDestination, StringGridSource}) {
        g->setHorizontalHeaderLabels({QString(), QStringLiteral("Material name")});
        connect(g, &QTableWidget::currentCellChanged, this, [this] { updateActions(); });
    }
    ButtonOpenFile = button(this, "ButtonOpenFile", QStringLiteral("Open file"), QRect(8, 360, 90, 26));
    btnCopyToNew = button(this, "btnCopyToNew", QStringLiteral("Copy to new"), QRect(104, 360, 100, 26));
    btnCopyToExisting = button(this, "btnCopyToExisting", QStringLiteral("Copy to existing"), QRect(210, 360, 110, 26));
    OKBtn = button(this, "OKBtn", QStringLiteral("OK"), QRect(366, 360, 86, 26));
    OKBtn->setDefault(true);
    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(460, 360, 86, 26));
    connect(ButtonOpenFile, &QPushButton::clicked, this, &TFormImportTimberMaterialData::ButtonOpenFileClick);
    connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopyData(true); });
    connect(btnCopyToExisting, &QPushButton::clicked, this, [this] { CopyData(false); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The destination comes first because the source is sorted and coloured against m_destination.
    // The source list is still empty here and fills once a file is opened.
    SetStringGridDestData();
    SetStringGridSourData();
}

// Reads the name in column 1 of the current row. With no current cell the row is -1, item gives
// null and the result is an empty string.
QString TFormImportTimberMaterialData::selected(const QTableWidget* Grid) const
{
    const QTableWidgetItem* item = Grid->item(Grid->currentRow(), 1);
    return item ? item->text() : QString();
}

void TFormImportTimberMaterialData::SetStringGridDestData()
{
    m_destination = DestinationSpecies(p_DataBaseSystemPath);
    fill(StringGridDestination, m_destination, 2 * StringGridDestination->lineWidth() + 20);
    updateActions();
}

void TFormImportTimberMaterialData::SetStringGridSourData()
{
    // The sorted list replaces p_SourList, so that row r of the grid and p_SourList[r] are the
    // same species in the colouring loop. That loop also relies on fill having put an item in
    // column 1 of each row.
    p_SourList = SortedSource(p_SourList, m_destination);
    fill(StringGridSource, p_SourList, 2 * StringGridSource->lineWidth() + 20);
    for (int r = 0; r < p_SourList.size(); ++r) {
        if (IsNew(p_SourList[r], m_destination))
            StringGridSource->item(r, 1)->setBackground(Yellow);
    }
    updateActions();
}

void TFormImportTimberMaterialData::SetSourceFile(const QString& File)
{
    p_SourceFile = File;
    // The folder is what counts as the source: /data/lib/TimbProp.dta gives /data/lib/.
    // absolutePath leaves off the closing slash, so it is added here.
    p_SourcePath = QFileInfo(File).absolutePath() + QLatin1Char('/');
    KelvraCompTimber::GetAllTimberSpecies(mct_Australia, p_SourcePath, p_SourList);
    SetStringGridSourData();
}

void TFormImportTimberMaterialData::ButtonOpenFileClick()
{
    QFileDialog dialog(this, QString(), p_DataBaseSystemPath, QStringLiteral("Timber material file(*.dta)"));
    dialog.selectFile(QStringLiteral("TimbProp.dta"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves the earlier source and its list in place.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SetSourceFile(dialog.selectedFiles().first());
}

void TFormImportTimberMaterialData::ActionCopyToNewUpdate()
{
    btnCopyToNew->setEnabled(CanCopyToNew(selected(StringGridSource), m_destination));
}

void TFormImportTimberMaterialData::ActionCopyToExistingUpdate()
{
    // p_SourcePath is empty until a file has been opened, and the test then stops before
    // CanCopyToExisting is called.
    btnCopyToExisting->setEnabled(!p_SourcePath.isEmpty()
                                  && CanCopyToExisting(p_SourcePath, selected(StringGridSource),
                                                       p_DataBaseSystemPath, selected(StringGridDestination)));
}

void TFormImportTimberMaterialData::updateActions()
{
    // The grids are connected to this method before the buttons are made, so a null btnCopyToNew
    // means there is nothing to enable yet.
    if (!btnCopyToNew)
        return;
    ActionCopyToNewUpdate();
    ActionCopyToExistingUpdate();
}

// Runs the grade form on the two selected names. After OK the destination is reread before the
// source is sorted and coloured again, so that a species just added is compared with the new list.
// After Cancel both grids keep their contents.
void TFormImportTimberMaterialData::CopyData(bool SaveToNew)
{
    TFormImportTimberMaterialGradeData form(this, p_DataBaseSystemPath, p_SourceFile, selected(StringGridSource),
                                            selected(StringGridDestination), SaveToNew);
    LegacyDialogs::placeOverHost(form, m_host);
    if (form.exec() == QDialog::Accepted) {
        SetStringGridDestData();
        SetStringGridSourData();
    }
}

bool ShowImportTimberMaterialForm(const QString& DataBaseSystemPath, const LegacyDialogs::DialogHost& Host)
{
    TFormImportTimberMaterialData form(Host.parent, DataBaseSystemPath, Host);
    LegacyDialogs::placeOverHost(form, Host);
    // The result tells how the form was closed, not whether a species was copied.
    return form.exec() == QDialog::Accepted;
}

} // namespace KelvracompInputDialogs
