/*
 * Shows the sizes of one steel material in a table and saves that table as a comma-separated file.
 * FormShow fills the material list and calls cbSectionTypeChange, which reads the record of each
 * size and has rowOf turn it into 45 texts. saveTo writes the headings and then the texts found in
 * the table, so the file follows the table and not a new read of the data base.
 * p_DataBaseSystemPath must be set before FormShow, since the material list, the records and the
 * proposed file name all start from it.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompPrintSteelDataForm.h"

#include "legacy/KelvracompInputDialogs/KelvraCompSteelCsv.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSteelDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompSteel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;

namespace {

// Columns 3 to 25 and 34 to 46 of the table.
const double SECT_DATA::*const LeadingColumns[] = {
    &SECT_DATA::SD_depth, &SECT_DATA::SD_width, &SECT_DATA::SD_d, &SECT_DATA::sp1, &SECT_DATA::SD_Mass,
    &SECT_DATA::SD_Flange_thk, &SECT_DATA::SD_Web_thk, &SECT_DATA::sd_ymod, &SECT_DATA::SD_csa, &SECT_DATA::SD_Ixx,
    &SECT_DATA::SD_Iyy, &SECT_DATA::SD_Zxx, &SECT_DATA::SD_Zyy, &SECT_DATA::SD_Sxx, &SECT_DATA::SD_Syy,
    &SECT_DATA::SD_Rxx, &SECT_DATA::SD_ryy, &SECT_DATA::SD_Cx, &SECT_DATA::SD_cy, &SECT_DATA::SD_Jxy,
    &SECT_DATA::SD_Iw, &SECT_DATA::SD_Zmax, &SECT_DATA::SD_Zmin};
// The members are listed in heading order; moving one here without moving its text in
// steelExportHeadings puts values under the wrong heading.
const double SECT_DATA::*const TrailingColumns[] = {
    &SECT_DATA::SD_Ro, &SECT_DATA::SD_Rw, &SECT_DATA::SD_d1, &SECT_DATA::SD_Xs, &SECT_DATA::SD_Aesa,
    &SECT_DATA::SD_GJf, &SECT_DATA::SD_Ae, &SECT_DATA::SD_Iefx, &SECT_DATA::SD_Zefx, &SECT_DATA::SD_IeyL,
    &SECT_DATA::SD_ZeyL, &SECT_DATA::SD_IeyR, &SECT_DATA::SD_ZeyR};

QString real2(double v)
{
    return Real_to_str(v, 0, 2, 2);
}

// The record is cut into 1 name, 23 leading values, 8 texts of grade 0 and 13 trailing values, 45
// in all, matching steelExportHeadings entry by entry. SD_Ro, for example, follows 1 + 23 + 8 = 32
// cells, so it has index 32 here and column 34 in the table.
QStringList rowOf(const SECT_DATA& r)
{
    QStringList cells{r.SD_name};
    for (auto field : LeadingColumns)
        cells << real2(r.*field);
    cells << r.GradeLabels[0] << Int_to_Str(r.GradeValues[0]) << Int_to_Str(r.GradeValuesWeb[0]) << real2(r.SD_Kf[0])
          << r.CompactX[0] << real2(r.SD_Zex[0]) << r.CompactY[0] << real2(r.SD_Zey[0]);
    for (auto field : TrailingColumns)
        cells << real2(r.*field);
    return cells;
}

} // namespace

// Serves both the table header and the first line of the file, so the order must stay that of
// rowOf.
QStringList steelExportHeadings()
{
    return {QStringLiteral("Member Size"), QStringLiteral("Depth (mm)"), QStringLiteral("Width (mm)"),
            QStringLiteral("Diameter (mm)"), QStringLiteral("Sp1 (mm)"), QStringLiteral("Mass (kg/m)"),
            QStringLiteral("Flange thickness (mm)"), QStringLiteral("Web Thickness (mm)"),
            QStringLiteral("Youngs Modulas (MPa)"), QStringLiteral("CSA (mm^2)"), QStringLiteral("Ixx (10^6mm^4)"),
            QStringLiteral("Iyy (10^6mm^4)"), QStringLiteral("Zxx (10^3mm^3)"), QStringLiteral("Zyy (10^3mm^3)"),
            QStringLiteral("Sxx (10^3mm^3)"), QStringLiteral("Syy (10^3mm^3)"), QStringLiteral("Rx (mm)"),
            QStringLiteral("Ry (mm)"), QStringLiteral("Cx (mm)"), QStringLiteral("Cy (mm)"),
            QStringLiteral("Jxy (10^3mm^4)"), QStringLiteral("Iw (10^9mm^6)"), QStringLiteral("Zmax (10^3mm^3)"),
            QStringLiteral("Zmin (10^3mm^3)"), QStringLiteral("Grade Label"), QStringLiteral("Yield Stress (MPa)"),
            QStringLiteral("Yield Stress Web (MPa)"), QStringLiteral("Form Factor"),
            QStringLiteral("Compact X-X axis"), QStringLiteral("Zex (10^3mm^3)"), QStringLiteral("Compact Y-Y axis"),
            QStringLiteral("Zey (10^3mm^3)"), QStringLiteral("Ro (mm)"), QStringLiteral("Rw (mm)"),
            QStringLiteral("D1 (mm)"), QStringLiteral("Xs (mm)"), QStringLiteral("Aesa (mm^2/m)"),
            QStringLiteral("GJf (10^6Nmm^2)"), QStringLiteral("Ae (mm^2)"), QStringLiteral("Iex (10^6mm^4)"),
            QStringLiteral("Zefx (10^3mm^3)"), QStringLiteral("Ieyl (10^6mm^4)"), QStringLiteral("Zeyl (10^3mm^3)"),
            QStringLiteral("Ieyr (10^6mm^4)"), QStringLiteral("Zeyr (10^3mm^3)")};
}

TFormPrintSteelData::TFormPrintSteelData(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Steel Data"));
    auto* box = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    cbSectionType = new QComboBox(this);
    cbSectionType->setObjectName(QStringLiteral("cbSectionType"));
    ebStellType = new QLineEdit(this);
    ebStellType->setObjectName(QStringLiteral("ebStellType"));
    ebStellType->setReadOnly(true);
    head->addWidget(cbSectionType);
    head->addWidget(ebStellType);
    box->addLayout(head);
    StringGridData = new QTableWidget(1, 47, this);
    StringGridData->setObjectName(QStringLiteral("StringGridData"));
    StringGridData->setEditTriggers(QAbstractItemView::NoEditTriggers); // only the ticks change
    box->addWidget(StringGridData);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole keeps these buttons from accepting or rejecting the dialog, so it stays open
    // after ticking or saving.
    auto* all = buttons->addButton(QStringLiteral("Select All"), QDialogButtonBox::ActionRole);
    auto* none = buttons->addButton(QStringLiteral("UnSelect All"), QDialogButtonBox::ActionRole);
    auto* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("btnSave"));
    buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The tick item is missing on the blank row of a material without sizes, hence the null test.
    // The lambda is copied into the connections below, so it outlives the constructor.
    auto tickAll = [this](bool on) {
        for (int r = 0; r < StringGridData->rowCount(); ++r)
            if (QTableWidgetItem* item = StringGridData->item(r, 1))
                item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    connect(all, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
    connect(save, &QPushButton::clicked, this, &TFormPrintSteelData::btnSaveClick);
    connect(cbSectionType, &QComboBox::currentIndexChanged, this, [this] { cbSectionTypeChange(); });
}

void TFormPrintSteelData::FormShow()
{
    // The first column has no heading; with Process and the 45 others this makes the 47 labels of
    // the table.
    QStringList heads{QString(), QStringLiteral("Process")};
    heads << steelExportHeadings();
    StringGridData->setHorizontalHeaderLabels(heads);
    QStringList materials;
    KelvraCompSteel::GetAllSteelSizes(p_DataBaseSystemPath, materials);
    materials.sort(Qt::CaseInsensitive);
    // Clearing and filling the combo box would fire currentIndexChanged and load a material in
    // between; signals are blocked and the table is loaded once by the call at the end.
    cbSectionType->blockSignals(true);
    cbSectionType->clear();
    cbSectionType->addItems(materials);
    cbSectionType->setCurrentIndex(materials.isEmpty() ? -1 : 0);
    cbSectionType->blockSignals(false);
    cbSectionTypeChange();
}

void TFormPrintSteelData::cbSectionTypeChange()
{
    const QString material = cbSectionType->currentText();
    // Emptying the cells before the rows are cut to one makes sure row 0 holds nothing of the
    // previous material if the new one has no sizes.
    StringGridData->clearContents();
    StringGridData->setRowCount(1);
    ebStellType->setText(steelTypeName(KelvraCompSteel::GetSteelTypeMark(p_DataBaseSystemPath, material)));
    QStringList sizes;
    if (!material.isEmpty())
        KelvraCompSteel::GetSteelSectionSizes(p_DataBaseSystemPath, material, sizes);
    StringGridData->setRowCount(std::max<int>(1, static_cast<int>(sizes.size())));
    for (int r = 0; r < sizes.size(); ++r) {
        const SECT_DATA rec = KelvraCompSteel::GetSteelSizeProperties(p_DataBaseSystemPath, material, sizes.at(r));
        StringGridData->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        auto* tick = new QTableWidgetItem;
        // Leaving out the editable and selectable flags means the cell reacts to its check box
        // alone.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Checked);
        StringGridData->setItem(r, 1, tick);
        const QStringList cells = rowOf(rec);
        // Cells start at column 2, after number and tick: cells[0], the name, goes to column 2 and
        // cells[44] to column 46.
        for (int c = 0; c < cells.size(); ++c)
            StringGridData->setItem(r, c + 2, new QTableWidgetItem(cells.at(c)));
    }
}

bool TFormPrintSteelData::saveTo(const QString& FileName)
{
    QStringList lines{KelvraCompSteelCsv::joinRecord(steelExportHeadings())};
    for (int r = 0; r < StringGridData->rowCount(); ++r) {
        QStringList cells;
        // Columns 0 and 1 are screen aids and stay out of the file. A cell without an item is
        // written as empty text, so the record keeps its 45 fields.
        for (int c = 2; c <= 46; ++c) {
            const QTableWidgetItem* item = StringGridData->item(r, c);
            cells << (item ? item->text() : QString());
        }
        lines << KelvraCompSteelCsv::joinRecord(cells);
    }
    QString error;
    // Each record ends in CR LF, the last one included, and the text goes out in Latin-1, one byte
    // per character.
    if (!AtomicSave::saveFile(FileName, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(),
                              &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    return true;
}

void TFormPrintSteelData::btnSaveClick()
{
    // Path and material name are joined directly, so p_DataBaseSystemPath has to end in a
    // separator for the proposal to land in that folder. Cancel gives an empty name, and nothing
    // is written.
    const QString name = QFileDialog::getSaveFileName(
        this, QString(), p_DataBaseSystemPath + cbSectionType->currentText() + QStringLiteral(".CSV"),
        QStringLiteral("Microsoft Excel File (*.CSV)"));
    if (!name.isEmpty())
        saveTo(name);
}

} // namespace KelvracompInputDialogs
