/*
 * Shows the sizes of an existing steel material beside those of a source file and copies the
 * ticked ones. The caller fills in the paths and names, then FormShow reads the section letters
 * and the size lists, and accept works from the ticks in the source grid. FormShow has to run
 * before accept, which takes p_FileLetters and the rows from it. p_SaveToNew decides whether a new
 * section is stored first or an existing one receives the sizes.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelSectionSizeForm.h"

#include "model/materials/KelvraCompSteel.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace {

// Gives an empty string for a negative row or a cell without an item, so callers need no null
// check.
QString cell(const QTableWidget* grid, int r, int c)
{
    const QTableWidgetItem* item = r >= 0 ? grid->item(r, c) : nullptr;
    return item ? item->text() : QString();
}

QTableWidgetItem* fixed(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// sizes the destination lacks
const QColor Missing(255, 255, 0);

} // namespace

TFormImportSteelSectionSizeData::TFormImportSteelSectionSizeData(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import steel section size data"));
    auto* box = new QVBoxLayout(this);
    auto* grids = new QHBoxLayout;
    StringGridDestination = new QTableWidget(0, 1, this);
    StringGridDestination->setObjectName(QStringLiteral("StringGridDestination"));
    StringGridDestination->setHorizontalHeaderLabels({QStringLiteral("Material size")});
    StringGridDestination->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridSource = new QTableWidget(0, 2, this);
    StringGridSource->setObjectName(QStringLiteral("StringGridSource"));
    StringGridSource->setHorizontalHeaderLabels({QStringLiteral("Material size"), QStringLiteral("Import")});
    grids->addWidget(StringGridDestination);
    grids->addWidget(StringGridSource);
    box->addLayout(grids);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormImportSteelSectionSizeData::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TFormImportSteelSectionSizeData::FormShow()
{
    p_FileLetters = KelvraCompSteel::GetSteelSectionLetterFromFile(p_SectionSourceFile, p_SectionName);
    p_DestList.clear();
    // For a new material p_DestList stays empty, so every source size is coloured as missing. If
    // an existing one holds 100A and 150B, a source list of 100a and 200C colours only 200C, since
    // case is ignored.
    if (!p_SaveToNew)
        KelvraCompSteel::GetSteelSectionSizes(p_DataBaseSystemPath, p_DesSectionName, p_DestList);
    StringGridDestination->setRowCount(static_cast<int>(p_DestList.size()));
    for (int r = 0; r < p_DestList.size(); ++r)
        StringGridDestination->setItem(r, 0, fixed(p_DestList.at(r)));
    p_SourList.clear();
    KelvraCompSteel::GetSteelSectionSizesFromFile(p_SourceFile, p_SourList);
    StringGridSource->setRowCount(static_cast<int>(p_SourList.size()));
    for (int r = 0; r < p_SourList.size(); ++r) {
        auto* name = fixed(p_SourList.at(r));
        if (!p_DestList.contains(p_SourList.at(r), Qt::CaseInsensitive))
            name->setBackground(Missing);
        StringGridSource->setItem(r, 0, name);
        auto* tick = new QTableWidgetItem;
        // Editing is left out of the flags, so the user can only turn the tick on or off.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Checked);
        StringGridSource->setItem(r, 1, tick);
    }
}

void TFormImportSteelSectionSizeData::accept()
{
    QString target = p_DesSectionName;
    bool go = true;
    if (p_SaveToNew) {
        // A new section keeps the name it has in the source. Its shape comes from the type mark in
        // p_SectionSourceFile, while the sizes below are read from p_SourceFile.
        target = p_SectionName;
        const QString shape =
            KelvraCompSteel::steelShapeName(KelvraCompSteel::GetSteelTypeMarkFromFile(p_SectionSourceFile, p_SectionName));
        // The section is stored before its sizes, and a false result here skips the whole copying
        // loop.
        go = KelvraCompSteel::StoreNewSteelSection(p_DataBaseSystemPath, p_SectionName, p_FileLetters, shape);
    }
    if (go) {
        for (int r = 0; r < StringGridSource->rowCount(); ++r) {
            const QTableWidgetItem* tick = StringGridSource->item(r, 1);
            if (!tick || tick->checkState() != Qt::Checked)
                continue;
            const SECT_DATA rec = KelvraCompSteel::GetSteelSizePropertiesFromFile(p_SourceFile, cell(StringGridSource, r, 0));
            KelvraCompSteel::StoreSteelSizeProperties(p_DataBaseSystemPath, target, rec);
        }
    }
    QDialog::accept();
}

} // namespace KelvracompInputDialogs
