/*
 * Shows the steel materials of the database beside those of an opened section file, and lets the
 * user copy one source material over an existing one or in as a new one. Filling the destination
 * grid also fills m_destinationNames, which the source grid needs for its order and highlighting,
 * so the destination is filled first. Which copy is possible follows from the current row of each
 * grid, and is worked out again after each refill or row change. The size data itself is handled
 * by a second dialog, TFormImportSteelSectionSizeData, which CopyData() sets up and runs.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelSectionForm.h"

#include "legacy/KelvracompInputDialogs/KelvraCompSteelDlg.h"

#include "model/materials/KelvraCompSteel.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace KelvracompInputDialogs {

namespace {

bool containsNoCase(const QStringList& list, const QString& name)
{
    return list.contains(name, Qt::CaseInsensitive);
}

// Gives an empty string when no row is current (r is -1) or the cell has no item, so callers can
// test the text without checking the row first.
QString cell(const QTableWidget* grid, int r, int c)
{
    const QTableWidgetItem* item = r >= 0 ? grid->item(r, c) : nullptr;
    return item ? item->text() : QString();
}

// The flags leave out Qt::ItemIsEditable. The item has no owner until setItem() hands it to a
// grid.
QTableWidgetItem* fixed(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Background of source materials that the database does not have yet.
const QColor Missing(255, 255, 0);

} // namespace

// Puts names absent from Destination first, then sorts each group without regard to case. Source
// {B, a, C} with Destination {b} gives a, C, B: only B is already there, so it goes last.
QStringList orderSourceMaterials(const QStringList& Source, const QStringList& Destination)
{
    QStringList sorted = Source;
    // The sort is stable, so names that differ only in case keep their order from Source.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QString& a, const QString& b) {
        const bool ma = !containsNoCase(Destination, a), mb = !containsNoCase(Destination, b);
        if (ma != mb)
            return ma;
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return sorted;
}

TFormImportSteelSectionData::TFormImportSteelSectionData(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import steel sections"));
    auto* box = new QVBoxLayout(this);
    auto* grids = new QHBoxLayout;
    StringGridDestination = new QTableWidget(0, 2, this);
    StringGridDestination->setObjectName(QStringLiteral("StringGridDestination"));
    StringGridDestination->setToolTip(QStringLiteral("Existing KELVRAcomp Data List"));
    StringGridSource = new QTableWidget(0, 2, this);
    StringGridSource->setObjectName(QStringLiteral("StringGridSource"));
    StringGridSource->setToolTip(QStringLiteral("Select section properties to transfer"));
    for (QTableWidget* g : {StringGridDestination, StringGridSource}) {
        g->setHorizontalHeaderLabels({QStringLiteral("Material name"), QStringLiteral("Material type")});
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        // updateActions() uses the two copy buttons, which are created further down. The grids
        // have no rows until they are filled, so no current cell can change before the buttons
        // exist.
        connect(g, &QTableWidget::currentCellChanged, this, [this] { updateActions(); });
    }
    grids->addWidget(StringGridDestination);
    grids->addWidget(StringGridSource);
    box->addLayout(grids);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* open = buttons->addButton(QStringLiteral("Open file"), QDialogButtonBox::ActionRole);
    open->setToolTip(QStringLiteral("Select existing section properties file to extract member properties from"));
    btnCopyToExisting = buttons->addButton(QStringLiteral("Copy to existing"), QDialogButtonBox::ActionRole);
    btnCopyToExisting->setToolTip(QStringLiteral("Select matching section type lists to transfer / update data."));
    btnCopyToNew = buttons->addButton(QStringLiteral("Copy to new"), QDialogButtonBox::ActionRole);
    btnCopyToNew->setToolTip(QStringLiteral("Add a new section prperties list to the exisitn data file"));
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(open, &QPushButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(
            this, QString(), p_DataBaseSystemPath,
            QStringLiteral("Updated Steel section file(*.dta_ss);;Updated Steel section file(*.dta)"));
        if (!name.isEmpty())
            openSourceFile(name);
    });
    // The click handlers below hold their own copy of this lambda, because the local one is gone
    // once the constructor returns.
    auto copy = [this](bool toNew) {
        const QString name = QFileDialog::getOpenFileName(
            this, QString(), p_DataBaseSystemPath,
            QStringLiteral("Steel section size file(*.dta_m);;Steel section size file(*.dta)"));
        if (!name.isEmpty())
            CopyData(toNew, name);
    };
    connect(btnCopyToExisting, &QPushButton::clicked, this, [copy] { copy(false); });
    connect(btnCopyToNew, &QPushButton::clicked, this, [copy] { copy(true); });
}

// Starts again with no source file and an empty source list. p_DataBaseSystemPath must be set
// before the call, since the destination list is read from it.
void TFormImportSteelSectionData::FormShow()
{
    p_SourceFile.clear();
    p_SourList.clear();
    SetStringGridDestData();
    SetStringGridSourData();
}

void TFormImportSteelSectionData::openSourceFile(const QString& FileName)
{
    p_SourceFile = FileName;
    p_SourList.clear();
    KelvraCompSteel::GetAllSteelSizesFromFile(FileName, p_SourList);
    SetStringGridSourData();
}

void TFormImportSteelSectionData::SetStringGridDestData()
{
    m_destinationNames.clear();
    KelvraCompSteel::GetAllSteelSizes(p_DataBaseSystemPath, m_destinationNames);
    m_destinationNames.sort(Qt::CaseInsensitive);
    StringGridDestination->setRowCount(static_cast<int>(m_destinationNames.size()));
    for (int r = 0; r < m_destinationNames.size(); ++r) {
        StringGridDestination->setItem(r, 0, fixed(m_destinationNames.at(r)));
        StringGridDestination->setItem(
            r, 1,
            fixed(steelTypeName(KelvraCompSteel::GetSteelTypeMark(p_DataBaseSystemPath, m_destinationNames.at(r)))));
    }
    // A refill can change the text under a current row that stays the same, which sends no
    // currentCellChanged, so the buttons are updated here as well.
    updateActions();
}

void TFormImportSteelSectionData::SetStringGridSourData()
{
    // Only the displayed order changes; p_SourList keeps its own. Grid rows therefore do not match
    // indexes in p_SourList, and a material must be looked up by the name in its cell.
    const QStringList names = orderSourceMaterials(p_SourList, m_destinationNames);
    StringGridSource->setRowCount(static_cast<int>(names.size()));
    for (int r = 0; r < names.size(); ++r) {
        auto* name = fixed(names.at(r));
        auto* type = fixed(steelTypeName(KelvraCompSteel::GetSteelTypeMarkFromFile(p_SourceFile, names.at(r))));
        if (!containsNoCase(m_destinationNames, names.at(r))) {
            name->setBackground(Missing);
            type->setBackground(Missing);
        }
        StringGridSource->setItem(r, 0, name);
        StringGridSource->setItem(r, 1, type);
    }
    updateActions();
}

// Needs a named source row and a destination row of the same material type; the names may differ.
// The test on d matters because cell() returns an empty string for a missing row, which would
// equal an empty source type.
bool TFormImportSteelSectionData::canCopyToExisting() const
{
    const int s = StringGridSource->currentRow(), d = StringGridDestination->currentRow();
    return !cell(StringGridSource, s, 0).isEmpty() && d >= 0 &&
           cell(StringGridSource, s, 1) == cell(StringGridDestination, d, 1);
}

// The comparison ignores case, so a source "abc" cannot be added as new beside an existing "ABC".
// No destination row has to be selected.
bool TFormImportSteelSectionData::canCopyToNew() const
{
    const QString name = cell(StringGridSource, StringGridSource->currentRow(), 0);
    return !name.isEmpty() && !containsNoCase(m_destinationNames, name);
}

void TFormImportSteelSectionData::updateActions()
{
    btnCopyToExisting->setEnabled(canCopyToExisting());
    btnCopyToNew->setEnabled(canCopyToNew());
}

// Returns true only when the size dialog was accepted. The rule behind the buttons is tested again
// here, so a direct call cannot get past it.
bool TFormImportSteelSectionData::CopyData(bool ToNew, const QString& SizeFile)
{
    if (ToNew ? !canCopyToNew() : !canCopyToExisting())
        return false;
    TFormImportSteelSectionSizeData form(this);
    form.p_DataBaseSystemPath = p_DataBaseSystemPath;
    // SizeFile is the size file just chosen, while the section file opened earlier goes into
    // p_SectionSourceFile below.
    form.p_SourceFile = SizeFile;
    form.p_SectionName = cell(StringGridSource, StringGridSource->currentRow(), 0);
    form.p_SectionSourceFile = p_SourceFile;
    // Empty when a new material is copied with no destination row selected.
    form.p_DesSectionName = cell(StringGridDestination, StringGridDestination->currentRow(), 0);
    form.p_SaveToNew = ToNew;
    form.FormShow();
    if (form.exec() != QDialog::Accepted)
        return false;
    // Both grids are refilled, destination first: a name that has just joined the database must
    // lose its highlight and move down among the existing ones in the source grid.
    SetStringGridDestData();
    SetStringGridSourData();
    return true;
}

} // namespace KelvracompInputDialogs
