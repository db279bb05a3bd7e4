/*
 * Shows the sizes, or for manufactured timber the codes, of one source species with a tick for
 * each, and hands the ticks to a GradeImport object that does the import. The constructor builds
 * that object first and takes the captions and both lists from it. On OK the ticks go back into
 * its Checked list before its own OKBtnClick runs, so the grid holds the choice only while the
 * form is open.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompImportTimberMaterialGradeForm.h"

#include "legacy/KelvracompInputDialogs/TimberImportGrids.h"
#include "legacy/KelvracompInputDialogs/TimberImportRules.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace KelvracompInputDialogs {

using namespace TimberImportRules;
using namespace TimberImportGrids;

// Keeps GradeImport behind a pointer, so the header can do without the import rules.
struct TFormImportTimberMaterialGradeData::Import {
    GradeImport rules;
};

TFormImportTimberMaterialGradeData::TFormImportTimberMaterialGradeData(QWidget* Parent,
                                                                       const QString& DataBaseSystemPath,
                                                                       const QString& SourceFile,
                                                                       const QString& SectionName,
                                                                       const QString& DesSectionName, bool SaveToNew)
    : QDialog(Parent)
{
    // SourceFile serves only to give the source folder, with the closing slash that absolutePath
    // leaves off.
    const QString sourcePath = QFileInfo(SourceFile).absolutePath() + QLatin1Char('/');
    // Built before the widgets, since IsManufactured picks their texts and the lists fill the
    // grids.
    m_import = new Import{GradeImport(DataBaseSystemPath, sourcePath, SectionName, DesSectionName, SaveToNew)};
    const bool codes = m_import->rules.IsManufactured();
    setObjectName(QStringLiteral("FormImportTimberMaterialGradeData"));
    setWindowTitle(codes ? QStringLiteral("Import timber manufactured code data")
                         : QStringLiteral("Import timber material grade data"));
    setFixedSize(560, 400);
    auto* LabelDestination = new QLabel(
        codes ? QStringLiteral("Current manufactured code list") : QStringLiteral("Current material size list"), this);
    LabelDestination->setObjectName(QStringLiteral("LabelDestination"));
    LabelDestination->setGeometry(8, 6, 260, 18);
    auto* LabelSource = new QLabel(codes ? QStringLiteral("Manufactured code list to import from")
                                         : QStringLiteral("Material size list to import from"),
                                   this);
    LabelSource->setObjectName(QStringLiteral("LabelSource"));
    LabelSource->setGeometry(290, 6, 260, 18);
    const QString heading = codes ? QStringLiteral("Manufactured code") : QStringLiteral("Material size");
    StringGridDestination = grid(this, "StringGridDestination", 2, QRect(8, 26, 260, 320));
    StringGridDestination->setHorizontalHeaderLabels({QString(), heading});
    StringGridSource = grid(this, "StringGridSource", 3, QRect(290, 26, 260, 320));
    StringGridSource->setHorizontalHeaderLabels({QString(), heading, QStringLiteral("Import")});
    StringGridSource->setColumnWidth(2, 50);
    // When copying to a new species the destination grid stays empty; the yellow marks below go by
    // DestList, not by this grid.
    if (!SaveToNew)
        fill(StringGridDestination, m_import->rules.DestList, 2 * 2 * StringGridDestination->lineWidth() + 20);
    const QStringList& source = m_import->rules.SourList;
    fill(StringGridSource, source, 2 * 2 * StringGridSource->lineWidth() + 70);
    for (int r = 0; r < source.size(); ++r) {
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Rows start ticked, so OK without further clicks takes the whole list.
        box->setCheckState(Qt::Checked);
        StringGridSource->setItem(r, 2, box);
        if (IsNew(source[r], m_import->rules.DestList)) {
            StringGridSource->item(r, 1)->setBackground(Yellow);
            box->setBackground(Yellow);
        }
    }
    OKBtn = button(this, "OKBtn", QStringLiteral("OK"), QRect(366, 360, 86, 26));
    OKBtn->setDefault(true);
    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(460, 360, 86, 26));
    connect(OKBtn, &QPushButton::clicked, this, &TFormImportTimberMaterialGradeData::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TFormImportTimberMaterialGradeData::~TFormImportTimberMaterialGradeData()
{
    // m_import is a plain pointer outside Qt's parent ownership, so the form has to delete it.
    delete m_import;
}

void TFormImportTimberMaterialGradeData::OKBtnClick()
{
    GradeImport& rules = m_import->rules;
    // Row r stands for SourList[r], so the grid must not be sorted or reordered, and Checked needs
    // an entry for each source row. With three sizes and the second unticked, Checked becomes
    // true, false, true. A row without a tick item counts as not chosen.
    for (int r = 0; r < rules.SourList.size(); ++r) {
        const QTableWidgetItem* box = StringGridSource->item(r, 2);
        rules.Checked[r] = box && box->checkState() == Qt::Checked;
    }
    rules.OKBtnClick();
    accept();
}

} // namespace KelvracompInputDialogs
