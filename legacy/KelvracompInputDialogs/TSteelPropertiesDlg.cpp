/*
 * Lets the user browse, edit, add, delete, import and export the steel sections found under
 * SteelDataPath. Picking a material runs MembSelectEditClick, which reads its type and sizes and
 * passes on to SectionEditClick; that fits the editors to the type, loads the size through
 * SetDisplay and redraws the picture. Edits go back through StoreData, which validates them,
 * compares them with the stored record and asks before saving. The methods share the selection and
 * the Loading flag through file level variables, which ShowSteelPropertiesDlg sets before it
 * builds the dialog. Deletions and confirmed saves go to KelvraCompSteel at once and do not wait
 * for OK.
 */
#include "legacy/KelvracompInputDialogs/TSteelPropertiesDlg.h"

#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelDataForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelSectionForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompNewMarkDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompNewSteelSection.h"
#include "legacy/KelvracompInputDialogs/KelvraCompPrintSteelDataForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSortByStellDataForm.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/print/KXPainterCanvas.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompSteelResults.h"
#include "design/outputs/KelvraResults2.h"
#include "model/materials/KelvraCompSteel.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace KelvracompInputDialogs {

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;
using KelvraCompString::Strip;
using E = SteelEditor;

namespace {

// The unit's state, kept while the library is loaded; the dialog is modal,
// so at most one is open.
QString SteelDataPath;
// Until the first fill, this and CurrentSizeName hold the names to preselect; after that, the
// current selection.
QString CurrentMaterialName;
QString CurrentSizeName;
SteelType CurrentTypeMark = NotDef;
// True while code rather than the user fills the controls. StoreData then returns at once, so half
// filled editors are not saved. Methods that can be nested put the earlier value back instead of
// clearing it.
bool Loading = false;
// Set when the caller names a material. It makes the first fill look for the given names, and
// FormShow then clears it, so that later fills start at the first entry.
bool PreselectPending = false;
// Not owned; FormShow passes it on to find the decimal places of the editors.
const TKelvraSystemData* ProgramData = nullptr;
LegacyDialogs::DialogHost CurrentHost;

// Caption, unit and tooltip of one editor. An empty hint means no tooltip.
struct EditorText {
    SteelEditor editor;
    const char* caption;
    const char* unit;
    const char* hint;
};

// The order here is the order on screen, while the arrays of editors, labels and units are indexed
// by the SteelEditor value. FormShow and SetDisplayLabels walk those arrays without a null test,
// so each SteelEditor value needs an entry.
const EditorText EditorTexts[] = {
    {E::Depth, "Depth*", "mm", ""},
    {E::Width, "Width*", "mm", ""},
    {E::D, "D*", "mm", "Diameter"},
    {E::Lip, "Lip*", "mm", ""},
    {E::Mass, "Mass", "kg/m", "Mass"},
    {E::FlangeThk, "Flange Thickness", "mm", "Over all flange thickness"},
    {E::WebThk, " Web Thickness", "mm", " Web Thickness"},
    {E::YMod, "Youngs Modulus", "MPa", "Youngs Modulus"},
    {E::Csa, "CSA", "mm^2", ""},
    {E::Cost, "Cost", "$/m", "Cost"},
    {E::Ixx, "Ixx", "10^6mm^4", "Ixx for Full Section CSA"},
    {E::Iyy, "Iyy", "10^6mm^4", "Iyy for Full Section CSA"},
    {E::Zxx, "Zxx", "10^3mm^3", "Zxx of Full Section"},
    {E::Zyy, "Zyy", "10^3mm^3", "Zyy of Full Section"},
    {E::Sxx, "Sxx", "10^3mm^3", "Sxx plastic section modulus"},
    {E::Syy, "Syy", "10^3mm^3", "Syy plastic section modulus"},
    {E::Rxx, "Rxx", "mm", ""},
    {E::Ryy, "Ryy", "mm", ""},
    {E::Cx, "Cx", "mm", "Cxx centroid"},
    {E::Cy, "Cy", "mm", "Cyy centroid"},
    {E::Jxy, "Jxy", "10^3 mm^4", "Torsion constant"},
    {E::Iw, "Iw", "10^9mm^6", " Warping constant"},
    {E::Zmax, "Zmax", "10^3 mm^3", ""},
    {E::Zmin, "Zmin", "10^3 mm^3", ""},
    {E::Ro, "Ro", "mm", "Outside Flange Radius"},
    {E::Rw, "Rw", "mm", "Inside Web Radius"},
    {E::D1, "D1", "mm", "Web Flat Depth"},
    {E::Xs, "Xs", "mm", "X dist to shear centre"},
    {E::Aesa, "Aesa", "mm^2/m", "External Surface area  sq.m /m"},
    {E::GJf, "GJf", "10^6Nmm^2", "Torsional Rigidity of Flange"},
    {E::Ae, "Ae", "mm^2", "Effective Cross Section Area"},
    {E::Iefx, "Iefx", "10^6 mm^4", "Ixx for Effective CSA"},
    {E::Zefx, "Zefx", "10^3 mm^3", "Zxx of effective Section"},
    {E::IeyL, "IeyL", "10^6 mm^4", "Iyy for effective area - about NAyy on web side"},
    {E::ZeyL, "ZeyL", "10^3 mm^3", "Zyy about NAyy on web side"},
    {E::IeyR, "IeyR", "10^6 mm^4", "Iyy for effective area - about NAyy on Flange side"},
    {E::ZeyR, "ZeyR", "10^3 mm^3", "Zyy about NAyy on Flange side"},
};

// SetDisplay and StoreData address these rows by number, so the order must match theirs. The first
// three are the ones that remain when the layout cuts the grade rows.
const char* const GradeTitles[8] = {"Grade Labels", "Yield Stress (MPa)", "Yield Stress Web (MPa)", "Form Factor",
                                    "Compact X-X axis", "Zex (10^3mm^3)", "Compact Y-Y axis", "Zey (10^3mm^3)"};

// Looks for an exact match including case. If there is none it takes the first entry, or no entry
// in an empty box, so callers read the box afterwards to learn what was selected.
void selectText(QComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
}

// Any answer other than Yes counts as no.
bool ask(const QString& text, TMsgDlgType type)
{
    return newkelvrawerr::KELVRAMessageDlg(text, type, mbYes | mbNo, 0) == mrYes;
}

} // namespace

TSteelPropertiesDlg::TSteelPropertiesDlg(QWidget* parent) : QDialog(parent)
{
    auto* top = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    MembSelectEdit = new QComboBox(this);
    MembSelectEdit->setObjectName(QStringLiteral("MembSelectEdit"));
    MembSelectEdit->setMinimumWidth(220);
    SectionEdit = new QComboBox(this);
    SectionEdit->setObjectName(QStringLiteral("SectionEdit"));
    // Hidden and placed in no layout. It holds the name of the size now in the editors, under
    // which StoreData saves. When the user picks another size, SectionEdit already shows the new
    // name while this still has the old one.
    SectEdit = new QLineEdit(this);
    SectEdit->setObjectName(QStringLiteral("SectEdit"));
    SectEdit->setReadOnly(true);
    SectEdit->setVisible(false);
    SectEdit->setToolTip(QStringLiteral("This lable will appear on the schedule"));
    SectEdit->setMaxLength(20);
    EditSectionType = new QLineEdit(this);
    EditSectionType->setObjectName(QStringLiteral("EditSectionType"));
    EditSectionType->setReadOnly(true);
    lists->addWidget(MembSelectEdit);
    lists->addWidget(SectionEdit);
    lists->addWidget(EditSectionType);
    top->addLayout(lists);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const EditorText& t : EditorTexts) {
        auto* edit = new TKXNumEdit(this);
        edit->setObjectName(steelEditorName(t.editor));
        edit->setFormat(KXNum_Real);
        // The field itself sets no limits; steelSizeCheck judges the dimensions.
        edit->setBoundMinEnabled(false);
        edit->setBoundMaxEnabled(false);
        if (*t.hint)
            edit->setToolTip(QString::fromLatin1(t.hint));
        auto* label = new QLabel(QString::fromLatin1(t.caption), this);
        label->setBuddy(edit);
        m_editors[static_cast<std::size_t>(t.editor)] = edit;
        m_labels[static_cast<std::size_t>(t.editor)] = label;
        // Thirteen entries go below each other, and each block takes three grid columns for label,
        // field and unit. Counting from 0, entry 15 lands in row 15 % 13 = 2 and column (15 / 13)
        // * 3 = 3.
        const int r = row % 13, c = (row / 13) * 3;
        grid->addWidget(label, r, c);
        grid->addWidget(edit, r, c + 1);
        auto* unit = new QLabel(QString::fromLatin1(t.unit), this);
        m_units[static_cast<std::size_t>(t.editor)] = unit;
        grid->addWidget(unit, r, c + 2);
        ++row;
        // These six are the dimensions DrawCrossSection reads, so only they redraw the picture.
        if (t.editor == E::Depth || t.editor == E::Width || t.editor == E::D || t.editor == E::Lip ||
            t.editor == E::FlangeThk || t.editor == E::WebThk)
            connect(edit, &QLineEdit::editingFinished, this, [this] { DrawCrossSection(); });
    }
    top->addLayout(grid);

    auto* lower = new QHBoxLayout;
    // Column 0 holds the row titles and columns 1 to 3 hold the grades, so grade g of a record
    // sits in column g + 1.
    GradeGridEdit = new QTableWidget(8, 4, this);
    GradeGridEdit->setObjectName(QStringLiteral("GradeGridEdit"));
    GradeGridEdit->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Grd 1"), QStringLiteral("Grd 2"), QStringLiteral("Grd 3")});
    GradeGridEdit->verticalHeader()->setVisible(false);
    lower->addWidget(GradeGridEdit);
    CrossSectionImage = new QLabel(this);
    CrossSectionImage->setObjectName(QStringLiteral("CrossSectionImage"));
    CrossSectionImage->setFixedSize(200, 200);
    lower->addWidget(CrossSectionImage);
    top->addLayout(lower);

    auto* buttons = new QGridLayout;
    auto add = [&](QPushButton* b, int r, int c) { buttons->addWidget(b, r, c); };
    auto* eraseType = button("EraseTypeBtn", QStringLiteral("Delete"),
                             QStringLiteral("This will delete all of the size in the current member type as well as "
                                            "the type label"));
    auto* eraseSize =
        button("EraseSizeBtn", QStringLiteral("Delete Size"), QStringLiteral("Delte the current member size selected."));
    auto* update = button("btnImportMaterial", QStringLiteral("Update Props"),
                          QStringLiteral("Update and add properties from Steel properties files"));
    auto* sort = button("btnSotyBy", QStringLiteral("Sort"), QStringLiteral("Sort by..."));
    auto* newType = button("NewTypeBtn", QStringLiteral("New material"),
                           QStringLiteral("Click here to ADD an new type to the member type list"));
    auto* newSize =
        button("NewSizeBtn", QStringLiteral("New size"), QStringLiteral("Add a new size to the current Member Type"));
    auto* import =
        button("btnImport", QStringLiteral("Import data"), QStringLiteral("Import from Spread sheet data (Excel)"));
    btnCalculate = button("btnCalculate", QStringLiteral("Calculate*"), QString());
    auto* print = button("btnPrint", QStringLiteral("Export Data"),
                         QStringLiteral("Exports data to EXCEL style speadsheet"));
    OKBtn = button("OKBtn", QStringLiteral("OK"), QString());
    OKBtn->setDefault(true);
    auto* cancel = button("CancelBtn", QStringLiteral("Cancel"), QString());
    add(newType, 0, 0);
    add(eraseType, 0, 1);
    add(newSize, 0, 2);
    add(eraseSize, 0, 3);
    add(update, 0, 4);
    add(sort, 1, 0);
    add(import, 1, 1);
    add(print, 1, 2);
    add(btnCalculate, 1, 3);
    add(OKBtn, 2, 3);
    add(cancel, 2, 4);
    top->addLayout(buttons);

    // activated is sent only for a choice by the user. Code that changes a list therefore calls
    // the handlers itself, and passes false to SectionEditClick.
    connect(MembSelectEdit, &QComboBox::activated, this, [this] { MembSelectEditClick(); });
    connect(SectionEdit, &QComboBox::activated, this, [this] { SectionEditClick(true); });
    connect(eraseType, &QPushButton::clicked, this, &TSteelPropertiesDlg::EraseTypeBtnClick);
    connect(eraseSize, &QPushButton::clicked, this, &TSteelPropertiesDlg::EraseSizeBtnClick);
    connect(update, &QPushButton::clicked, this, &TSteelPropertiesDlg::btnImportMaterialClick);
    connect(sort, &QPushButton::clicked, this, &TSteelPropertiesDlg::btnSotyByClick);
    connect(newType, &QPushButton::clicked, this, &TSteelPropertiesDlg::NewTypeBtnClick);
    connect(newSize, &QPushButton::clicked, this, &TSteelPropertiesDlg::NewSizeBtnClick);
    connect(import, &QPushButton::clicked, this, &TSteelPropertiesDlg::btnImportClick);
    connect(btnCalculate, &QPushButton::clicked, this, &TSteelPropertiesDlg::btnCalculateClick);
    connect(print, &QPushButton::clicked, this, &TSteelPropertiesDlg::btnPrintClick);
    connect(OKBtn, &QPushButton::clicked, this, &TSteelPropertiesDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &TSteelPropertiesDlg::reject);

    FormShow();
}

QPushButton* TSteelPropertiesDlg::button(const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto default otherwise, and one with the focus would take
    // Enter away from OK.
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

bool TSteelPropertiesDlg::editorShown(SteelEditor Editor) const
{
    return m_layout.shown[static_cast<std::size_t>(Editor)];
}

// Starts the dialog from the material list. Besides the constructor, the erase methods use it when
// the material or its last size is gone.
void TSteelPropertiesDlg::FormShow()
{
    p_SaveInitialData = TSaveInitialData{0, 1, QString(), SteelDataPath};
    for (int i = 0; i < SteelEditorCount; ++i)
        m_editors[static_cast<std::size_t>(i)]->setDecimalPlaces(
            steelEditorPrecision(static_cast<SteelEditor>(i), ProgramData));
    // Keeps the StoreData call in MembSelectEditClick from acting on editors that are not filled
    // yet. Together with PreselectPending it also marks the opening fill.
    Loading = true;
    QStringList materials;
    KelvraCompSteel::GetAllSteelSizes(SteelDataPath, materials);
    materials.sort(Qt::CaseInsensitive);
    MembSelectEdit->clear();
    MembSelectEdit->addItems(materials);
    MembSelectEdit->setCurrentIndex(materials.isEmpty() ? -1 : 0);
    MembSelectEditClick();
    Loading = false;
    PreselectPending = false;
    DrawCrossSection();
}

// Saves first, while CurrentMaterialName and SectEdit still name the size being left, so that the
// edits go to the record they belong to.
void TSteelPropertiesDlg::MembSelectEditClick()
{
    StoreData();
    // Remembered because FormShow and the import call this with Loading already set, and it must
    // stay set when they continue.
    const bool was = Loading;
    Loading = true;
    // Only in the opening fill: CurrentMaterialName still holds the caller's name here and is
    // overwritten just below.
    if (was && PreselectPending)
        selectText(MembSelectEdit, CurrentMaterialName);
    CurrentMaterialName = MembSelectEdit->currentText().left(40);
    CurrentTypeMark = KelvraCompSteel::GetSteelTypeMark(SteelDataPath, CurrentMaterialName);
    QStringList sizes;
    if (!CurrentMaterialName.isEmpty())
        KelvraCompSteel::GetSteelSectionSizes(SteelDataPath, CurrentMaterialName, sizes);
    SectionEdit->clear();
    SectionEdit->addItems(sizes);
    SectionEdit->setCurrentIndex(sizes.isEmpty() ? -1 : 0);
    // A new material may need other editors, hence false, which rebuilds the layout. The saving
    // has already been done above.
    SectionEditClick(false);
    Loading = was;
}

// ByUser means another size of the same material: the edits are saved first and the layout stays.
// With false the caller has dealt with the old size, and the layout is set up again for the type.
void TSteelPropertiesDlg::SectionEditClick(bool ByUser)
{
    if (ByUser)
        StoreData();
    if (Loading && PreselectPending)
        selectText(SectionEdit, CurrentSizeName);
    CurrentSizeName = SectionEdit->currentText().left(20);
    const bool was = Loading;
    Loading = true;
    if (!ByUser)
        SetDisplayLabels();
    SetDisplay();
    Loading = was;
    DrawCrossSection();
}

// Fits captions, units, hints and visibility to CurrentTypeMark. It has to run before SetDisplay
// and ValidateInputData, since both work from the m_layout set here.
void TSteelPropertiesDlg::SetDisplayLabels()
{
    m_layout = steelEditorLayout(CurrentTypeMark);
    for (int i = 0; i < SteelEditorCount; ++i) {
        const bool on = m_layout.shown[static_cast<std::size_t>(i)];
        m_editors[static_cast<std::size_t>(i)]->setVisible(on);
        m_labels[static_cast<std::size_t>(i)]->setVisible(on);
        m_units[static_cast<std::size_t>(i)]->setVisible(on);
    }
    m_units[static_cast<std::size_t>(E::Iw)]->setText(m_layout.warpUnit);
    m_labels[static_cast<std::size_t>(E::Depth)]->setText(m_layout.depthCaption);
    m_labels[static_cast<std::size_t>(E::FlangeThk)]->setText(m_layout.flangeCaption);
    m_labels[static_cast<std::size_t>(E::WebThk)]->setText(m_layout.webCaption);
    m_labels[static_cast<std::size_t>(E::Iw)]->setText(m_layout.warpCaption);
    editor(E::Iw)->setToolTip(m_layout.warpHint);
    m_labels[static_cast<std::size_t>(E::D)]->setText(m_layout.dCaption);
    editor(E::D)->setToolTip(m_layout.dHint);
    m_labels[static_cast<std::size_t>(E::Lip)]->setText(m_layout.lipCaption);
    editor(E::Lip)->setToolTip(m_layout.lipHint);
    btnCalculate->setVisible(m_layout.calculate);
}

// QTableWidget has no item for a cell that was never set, so the item is created on first use.
void TSteelPropertiesDlg::gradeCell(int Row, int Column, const QString& Text)
{
    auto* item = GradeGridEdit->item(Row, Column);
    if (!item) {
        item = new QTableWidgetItem;
        GradeGridEdit->setItem(Row, Column, item);
    }
    item->setText(Text);
}

// A cell without an item reads as empty text, which StoreData takes as no grade.
QString TSteelPropertiesDlg::gradeText(int Row, int Column) const
{
    const QTableWidgetItem* item = GradeGridEdit->item(Row, Column);
    return item ? item->text() : QString();
}

void TSteelPropertiesDlg::SetDisplay()
{
    SECT_DATA r = KelvraCompSteel::GetSteelSizeProperties(SteelDataPath, CurrentMaterialName, CurrentSizeName);
    SectEdit->setText(r.SD_name);
    // For these two types the size name is used for the depth and width. This has to come before
    // the editors are filled from the record below.
    if (CurrentTypeMark == EA || CurrentTypeMark == UA)
        angleSizeFromName(CurrentSizeName, r.SD_depth, r.SD_width);
    const bool cut = m_layout.gradeRowsCut;
    // StoreData later tells from the row count whether the lower rows were on screen.
    GradeGridEdit->setRowCount(cut ? 3 : 8);
    for (int row = 0; row < GradeGridEdit->rowCount(); ++row) {
        // Blanked first, so that a size with fewer grades does not keep showing those of the size
        // before it.
        for (int c = 0; c < 4; ++c)
            gradeCell(row, c, QString());
        auto* title = GradeGridEdit->item(row, 0);
        title->setText(QString::fromLatin1(GradeTitles[row]));
        // Leaving out the editable flag keeps the user from changing the titles.
        title->setFlags(Qt::ItemIsEnabled);
    }
    for (std::size_t g = 0; g < 3; ++g) {
        // A grade without a label counts as absent and its column stays blank.
        if (r.GradeLabels[g].isEmpty())
            continue;
        const int c = static_cast<int>(g) + 1;
        gradeCell(0, c, r.GradeLabels[g]);
        gradeCell(1, c, Int_to_Str(r.GradeValues[g]));
        gradeCell(2, c, Int_to_Str(r.GradeValuesWeb[g]));
        if (!cut) {
            gradeCell(3, c, Real_to_str(r.SD_Kf[g], 0, 3, 3));
            gradeCell(4, c, r.CompactX[g]);
            gradeCell(5, c, Real_to_str(r.SD_Zex[g], 0, 3, 3));
            gradeCell(6, c, r.CompactY[g]);
            gradeCell(7, c, Real_to_str(r.SD_Zey[g], 0, 3, 3));
        }
    }
    EditSectionType->setText(steelTypeName(CurrentTypeMark));
    // Hidden editors are filled too, because StoreData reads them back with the rest. One left out
    // would carry the value of the previous size into this record.
    for (int i = 0; i < SteelEditorCount; ++i)
        m_editors[static_cast<std::size_t>(i)]->setValue(steelField(r, static_cast<SteelEditor>(i)));
}

// Collects the dimensions as typed for steelSizeCheck, with width and d read as whole numbers and
// the others as reals.
SteelSizeInput TSteelPropertiesDlg::shownInput() const
{
    SteelSizeInput in;
    in.name = SectEdit->text();
    in.depth = Str_to_Real(editor(E::Depth)->text());
    in.width = Str_to_Int(editor(E::Width)->text());
    in.d = Str_to_Int(editor(E::D)->text());
    in.lip = Str_to_Real(editor(E::Lip)->text());
    in.flange = Str_to_Real(editor(E::FlangeThk)->text());
    in.web = Str_to_Real(editor(E::WebThk)->text());
    return in;
}

// steelSizeCheck returns the message to show, or an empty string when the input passes.
// DrawCrossSection asks without messages, so an unfinished size just leaves the section out of the
// picture.
bool TSteelPropertiesDlg::ValidateInputData(bool ShowMessages)
{
    const QString failure = steelSizeCheck(m_layout, shownInput());
    if (failure.isEmpty())
        return true;
    if (ShowMessages)
        newkelvrawerr::KELVRAShowMessage(failure, CurrentHost.application, CurrentHost.screen);
    return false;
}

// True means the caller may go on: the size was saved, was unchanged, or the user declined to save
// it. False comes only from input that failed validation, after the message has been shown.
bool TSteelPropertiesDlg::StoreData()
{
    if (Loading)
        return true;
    if (!ValidateInputData(true))
        return false;
    const SECT_DATA old = KelvraCompSteel::GetSteelSizeProperties(SteelDataPath, CurrentMaterialName, SectEdit->text());
    // Starting from the stored record keeps the fields that have no editor and the grade rows that
    // are not on screen.
    SECT_DATA n = old;
    n.SD_name = SectEdit->text().left(20);
    for (int i = 0; i < SteelEditorCount; ++i)
        steelField(n, static_cast<SteelEditor>(i)) = Str_to_Real(m_editors[static_cast<std::size_t>(i)]->text());
    // A hidden y axis editor means the section is taken as equal about both axes. With Ixx typed
    // as 1.5 and Iyy hidden, SD_Iyy is stored as 1.5. These lines must follow the loop, which has
    // just written the hidden editor's own value.
    if (!editorShown(E::Iyy))
        n.SD_Iyy = n.SD_Ixx;
    if (!editorShown(E::Zyy))
        n.SD_Zyy = n.SD_Zxx;
    if (!editorShown(E::Ryy))
        n.SD_ryy = n.SD_Rxx;
    if (!editorShown(E::Cy))
        n.SD_cy = n.SD_Cx;
    for (std::size_t g = 0; g < 3; ++g) {
        // Cleared before the grid is read, so that emptying a label in the grid removes the grade.
        n.GradeLabels[g].clear();
        n.GradeValues[g] = 0;
        const int c = static_cast<int>(g) + 1;
        const QString label = gradeText(0, c);
        if (label.isEmpty())
            continue;
        n.GradeLabels[g] = label.left(10);
        n.GradeValues[g] = static_cast<std::int16_t>(Str_to_Int(Strip(u'A', u' ', gradeText(1, c))));
        n.GradeValuesWeb[g] = static_cast<std::int16_t>(Str_to_Int(Strip(u'A', u' ', gradeText(2, c))));
        // With the rows cut to three these values are not on screen, and the record keeps the
        // stored ones.
        if (GradeGridEdit->rowCount() > 3) {
            n.SD_Kf[g] = Str_to_Real(Strip(u'A', u' ', gradeText(3, c)));
            n.SD_Zex[g] = Str_to_Real(Strip(u'A', u' ', gradeText(5, c)));
            n.SD_Zey[g] = Str_to_Real(Strip(u'A', u' ', gradeText(7, c)));
            // The compact marks are kept as a single character.
            n.CompactX[g] = gradeText(4, c).left(1);
            n.CompactY[g] = gradeText(6, c).left(1);
        }
    }
    // The question is asked only if something differs, so stepping through sizes without editing
    // raises none.
    if (steelSizeChanged(old, n) && ask(steelSaveQuestion(SectEdit->text()), mtInformation))
        KelvraCompSteel::StoreSteelSizeProperties(SteelDataPath, CurrentMaterialName, n);
    return true;
}

// Works out properties from the depth, width and thicknesses on screen and puts them into the
// editors. Nothing is saved here; that is left to the next StoreData. Name is used only in the
// failure message.
bool TSteelPropertiesDlg::CalcSectionProperties(const QString& Name)
{
    const SteelType type = KelvraCompSteel::GetSteelTypeMark(SteelDataPath, MembSelectEdit->currentText());
    SteelCalcInput in;
    in.D = Str_to_Real(editor(E::Depth)->text());
    in.B = Str_to_Int(editor(E::Width)->text());
    in.tf = Str_to_Real(editor(E::FlangeThk)->text());
    in.tw = Str_to_Real(editor(E::WebThk)->text());
    const SteelCalcResult r = calcSectionProperties(type, in);
    // The label doubles as the yield stress of the first grade: a label of 300 puts 300 in both
    // rows.
    if (r.gradeLabel) {
        gradeCell(0, 1, *r.gradeLabel);
        gradeCell(1, 1, *r.gradeLabel);
    }
    // Values are shown before ok is looked at, so those that were worked out remain on screen
    // along with the failure message.
    for (auto it = r.values.cbegin(); it != r.values.cend(); ++it)
        editor(it.key())->setValue(it.value());
    if (!r.ok) {
        newkelvrawerr::KELVRAShowMessage(steelCalcFailure(Name), CurrentHost.application, CurrentHost.screen);
        return false;
    }
    return true;
}

void TSteelPropertiesDlg::btnCalculateClick()
{
    if (ValidateInputData(true))
        CalcSectionProperties(CurrentMaterialName);
}

void TSteelPropertiesDlg::DrawCrossSection()
{
    QImage picture(CrossSectionImage->size(), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Button));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // The block ends the painter before the image is turned into a pixmap, as the painting has
        // to be finished by then.
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        KelvraResults2::DrawMemberXSectionCoordinateSystem(canvas, picture.height(), picture.width());
        if (ValidateInputData(false)) {
            // A temporary record with just the fields wanted for drawing; it is not stored.
            SECT_DATA rec;
            rec.SD_name = SectEdit->text();
            rec.SD_depth = Str_to_Int(editor(E::Depth)->text());
            rec.SD_width = Str_to_Int(editor(E::Width)->text());
            rec.SD_d = Str_to_Int(editor(E::D)->text());
            rec.sp1 = Str_to_Real(editor(E::Lip)->text());
            rec.SD_Flange_thk = Str_to_Real(editor(E::FlangeThk)->text());
            rec.SD_Web_thk = Str_to_Real(editor(E::WebThk)->text());
            KelvraCompSteelResults::DrawSingleSteelCrossSection(&canvas, nullptr, CurrentTypeMark, rec,
                                                                QRect(0, 0, picture.width(), picture.height()),
                                                                nullptr);
        }
    }
    CrossSectionImage->setPixmap(QPixmap::fromImage(picture));
    QApplication::restoreOverrideCursor();
}

void TSteelPropertiesDlg::accept()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // The dialog stays open only when validation fails. Declining to save still closes it and
    // drops the edits.
    if (StoreData())
        QDialog::accept();
}

void TSteelPropertiesDlg::NewTypeBtnClick()
{
    QString name;
    if (!ShowNewSteelSectionDlg(CurrentHost, SteelDataPath, name))
        return;
    // Still under the old material name, so edits to the size on screen are offered for saving
    // before the selection moves.
    StoreData();
    // Uses the same match as selectText below, which therefore finds the name whether it was added
    // just now or was there before.
    if (MembSelectEdit->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        MembSelectEdit->addItem(name);
    selectText(MembSelectEdit, name);
    CurrentMaterialName = MembSelectEdit->currentText();
    CurrentTypeMark = KelvraCompSteel::GetSteelTypeMark(SteelDataPath, CurrentMaterialName);
    const bool was = Loading;
    Loading = true;
    // The size list starts empty for the new material, so the editors are laid out for its type
    // and filled with no size selected.
    SectionEdit->clear();
    CurrentSizeName.clear();
    SetDisplayLabels();
    SetDisplay();
    Loading = was;
    DrawCrossSection();
    // Goes straight on to ask for the first size.
    NewSizeBtnClick();
}

void TSteelPropertiesDlg::NewSizeBtnClick()
{
    StoreData();
    QString name;
    if (!ShowNewSteelSizeDlg(CurrentHost, KelvraCompSteel::GetSteelTypeMark(SteelDataPath, MembSelectEdit->currentText()),
                             name))
        return;
    // Without the case flag this match ignores case, so "100x50" and "100X50" count as the same
    // size.
    if (SectionEdit->findText(name, Qt::MatchFixedString) >= 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The size ") + name + QStringLiteral(" already exists."),
                                         CurrentHost.application, CurrentHost.screen);
        return;
    }
    SectionEdit->addItem(name);
    SectionEdit->setCurrentIndex(SectionEdit->count() - 1);
    // Passes false because StoreData has already run above.
    SectionEditClick(false);
    // Set after SectionEditClick, which loads the editors and would overwrite it. The size has not
    // been stored yet, and StoreData will save it under this name.
    SectEdit->setText(name);
    // A starting Youngs Modulus in MPa, which the user can change before saving.
    editor(E::YMod)->setValue(200000);
}

// Reads the sizes again after an import or a sort. The current size stays selected if it is still
// listed, otherwise the first one is taken. The editors are overwritten from the library without a
// save, and the layout is kept because the material is the same.
void TSteelPropertiesDlg::reloadSizes()
{
    QStringList sizes;
    KelvraCompSteel::GetSteelSectionSizes(SteelDataPath, CurrentMaterialName, sizes);
    SectionEdit->clear();
    SectionEdit->addItems(sizes);
    selectText(SectionEdit, CurrentSizeName);
    CurrentSizeName = SectionEdit->currentText();
    const bool was = Loading;
    Loading = true;
    SetDisplay();
    Loading = was;
    DrawCrossSection();
}

void TSteelPropertiesDlg::EraseSizeBtnClick()
{
    if (!ask(QStringLiteral("Do you wish to erase the section size ") + CurrentSizeName, mtWarning))
        return;
    KelvraCompSteel::DeleteSteelSectionSize(SteelDataPath, CurrentMaterialName, CurrentSizeName);
    // Keeps StoreData from writing the deleted size back while the lists are refilled.
    Loading = true;
    CurrentSizeName.clear();
    QStringList sizes;
    KelvraCompSteel::GetSteelSectionSizes(SteelDataPath, CurrentMaterialName, sizes);
    SectionEdit->clear();
    SectionEdit->addItems(sizes);
    // With sizes left, the first one is shown. After the last one is gone, FormShow begins again
    // at the first material.
    if (!sizes.isEmpty()) {
        SectionEdit->setCurrentIndex(0);
        SectionEditClick(false);
    } else {
        FormShow();
    }
    Loading = false;
}

void TSteelPropertiesDlg::EraseTypeBtnClick()
{
    if (!ask(QStringLiteral("Do you wish to erase the section type ") + CurrentMaterialName, mtWarning))
        return;
    KelvraCompSteel::DeleteSteelSection(SteelDataPath, CurrentMaterialName);
    CurrentMaterialName.clear();
    CurrentSizeName.clear();
    // FormShow fills under Loading, so the editors, which still hold a size of the deleted
    // material, are not saved.
    FormShow();
}

void TSteelPropertiesDlg::btnImportMaterialClick()
{
    // Made before the form opens, so that cancelling can put the files back. Without a valid
    // backup the import is not started.
    SteelDataBackup backup(SteelDataPath);
    if (!backup.valid()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The steel data files could not be backed up."),
                                         CurrentHost.application, CurrentHost.screen);
        return;
    }
    TFormImportSteelSectionData form(this);
    form.p_DataBaseSystemPath = SteelDataPath;
    form.FormShow();
    if (form.exec() == QDialog::Accepted) {
        // MembSelectEditClick begins with StoreData, which could otherwise offer the old editor
        // contents for saving over the imported data.
        Loading = true;
        QStringList materials;
        KelvraCompSteel::GetAllSteelSizes(SteelDataPath, materials);
        materials.sort(Qt::CaseInsensitive);
        MembSelectEdit->clear();
        MembSelectEdit->addItems(materials);
        MembSelectEdit->setCurrentIndex(materials.isEmpty() ? -1 : 0);
        MembSelectEditClick();
        Loading = false;
    } else {
        backup.restore();
    }
}

void TSteelPropertiesDlg::btnImportClick()
{
    TFormImportSteelData form(this);
    form.p_DataBaseSystemPath = SteelDataPath;
    form.p_CurrSectionName = CurrentMaterialName;
    // The form gets the settings of the previous import and they are taken back only on OK, so a
    // cancelled import leaves them as they were. FormShow resets them.
    form.p_SaveInitialData = p_SaveInitialData;
    form.p_CurrSteelTypeMark = CurrentTypeMark;
    form.FormShow();
    if (form.exec() == QDialog::Accepted) {
        p_SaveInitialData = form.p_SaveInitialData;
        reloadSizes();
    }
}

void TSteelPropertiesDlg::btnPrintClick()
{
    TFormPrintSteelData form(this);
    form.p_DataBaseSystemPath = SteelDataPath;
    form.FormShow();
    form.exec();
}

void TSteelPropertiesDlg::btnSotyByClick()
{
    TFormSortByStellData form(this);
    form.p_DataBaseSystemPath = SteelDataPath;
    form.p_CurrSectionName = CurrentMaterialName;
    form.FormShow();
    // The order may have changed, so the list is read again with the same size selected if
    // possible.
    if (form.exec() == QDialog::Accepted)
        reloadSizes();
}

bool ShowSteelPropertiesDlg(const LegacyDialogs::DialogHost& Host, const TKelvraSystemData* Program,
                            const QString& SteelPath, const QString& MaterialName, const QString& SizeName)
{
    SteelDataPath = SteelPath;
    CurrentMaterialName = MaterialName.left(40);
    CurrentSizeName = SizeName.left(20);
    ProgramData = Program;
    // Without a material name nothing is preselected, even if a size name is given, and the dialog
    // opens on the first entries.
    PreselectPending = !MaterialName.isEmpty();
    CurrentHost = Host;
    return LegacyDialogs::ShowHostedDialog<TSteelPropertiesDlg>(
        Host, QStringLiteral("Steel Properties"),
        [](QWidget* owner) { return std::make_unique<TSteelPropertiesDlg>(owner); }, [](TSteelPropertiesDlg&) {});
}

} // namespace KelvracompInputDialogs
