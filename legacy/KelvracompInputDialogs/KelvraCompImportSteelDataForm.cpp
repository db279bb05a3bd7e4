/*
 * Imports steel section sizes from a CSV file into the size file of one steel material. The user
 * links destination fields to CSV columns, and that linkage lives in the cells of StringGridDest,
 * from which linkage() rebuilds it whenever it is needed. importRows turns the records and the
 * linkage into rows of text in StringGridData, where they can be edited, pasted over or unticked.
 * On OK, accept() hands the ticked rows to storeRows, which checks them, merges them into the
 * existing records by size name and writes the file. The linkage and its row settings can be kept
 * in a .lin file next to the CSV file and are read back with it.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelDataForm.h"

#include "legacy/KelvracompInputDialogs/KelvraCompSteelCsv.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "model/materials/KelvraCompSteel.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace KelvracompInputDialogs {

namespace SteelImport {

namespace {

using K = FieldKind;

// Field numbers are 1-based throughout, so field n is entry n - 1. The order is fixed: numberOf,
// hiddenFields, the switch in storeRows and the line order of .lin files all depend on it, so
// inserting an entry in the middle would shift the meaning of them all. The number after a Text
// kind equals the length to which storeRows cuts that field: 20, 10 or 1.
const Field Fields[FieldCount] = {
    {"Member Size", K::Text, 20},        {"Depth (mm)", K::Whole, 0},           {"Width (mm)", K::Whole, 0},
    {"Diameter (mm)", K::Real, 0},       {"Sp1 (mm)", K::Real, 0},              {"Mass (kg/m)", K::Real, 0},
    {"Flange thickness (mm)", K::Real, 0}, {"Web Thickness (mm)", K::Real, 0},  {"Youngs Modulas (MPa)", K::Real, 0},
    {"CSA (mm^2)", K::Real, 0},          {"Ixx (10^6mm^4)", K::Real, 0},        {"Iyy (10^6mm^4)", K::Real, 0},
    {"Zxx (10^3mm^3)", K::Real, 0},      {"Zyy (10^3mm^3)", K::Real, 0},        {"Sxx (10^3mm^3)", K::Real, 0},
    {"Syy (10^3mm^3)", K::Real, 0},      {"Rx (mm)", K::Real, 0},               {"Ry (mm)", K::Real, 0},
    {"Cx (mm)", K::Real, 0},             {"Cy (mm)", K::Real, 0},               {"Jxy (10^3mm^4)", K::Real, 0},
    {"Iw (10^9mm^6)", K::Real, 0},       {"C (10^3mm^3)", K::Real, 0},          {"Zmax (10^3mm^3)", K::Real, 0},
    {"Zmin (10^3mm^3)", K::Real, 0},     {"Grade Label", K::Text, 10},          {"Yield Stress (MPa)", K::WholeStored, 0},
    {"Yield Stress Web(MPa)", K::WholeStored, 0}, {"Form Factor", K::Real, 0},  {"Compact X-X axis", K::Text, 1},
    {"Zex (10^3mm^3)", K::Real, 0},      {"Compact Y-Y axis", K::Text, 1},      {"Zey (10^3mm^3)", K::Real, 0},
    {"Ro (mm)", K::Real, 0},             {"Rw (mm)", K::Real, 0},               {"D1 (mm)", K::Real, 0},
    {"Xs (mm)", K::Real, 0},             {"Aesa (mm^2/m)", K::Real, 0},         {"GJf (10^6Nmm^2)", K::Real, 0},
    {"Ae (mm^2)", K::Real, 0},           {"Iefx (10^6mm^4)", K::Real, 0},       {"Zefx (10^3mm^3)", K::Real, 0},
    {"IeyL (10^6mm^4)", K::Real, 0},     {"ZeyL (10^3mm^3)", K::Real, 0},       {"IeyR (10^6mm^4)", K::Real, 0},
    {"ZeyR (10^3mm^3)", K::Real, 0},
};

// The record's number of fields 2 to 25 and 34 to 46 (0 for the others).
double* numberOf(SECT_DATA& r, int n)
{
    // Fields 1 and 26 to 33 give null here because storeRows handles them itself: field 1 is the
    // name, and the others have a slot for each grade.
    switch (n) {
    case 2: return &r.SD_depth;
    case 3: return &r.SD_width;
    case 4: return &r.SD_d;
    case 5: return &r.sp1;
    case 6: return &r.SD_Mass;
    case 7: return &r.SD_Flange_thk;
    case 8: return &r.SD_Web_thk;
    case 9: return &r.sd_ymod;
    case 10: return &r.SD_csa;
    case 11: return &r.SD_Ixx;
    case 12: return &r.SD_Iyy;
    case 13: return &r.SD_Zxx;
    case 14: return &r.SD_Zyy;
    case 15: return &r.SD_Sxx;
    case 16: return &r.SD_Syy;
    case 17: return &r.SD_Rxx;
    case 18: return &r.SD_ryy;
    case 19: return &r.SD_Cx;
    case 20: return &r.SD_cy;
    case 21: return &r.SD_Jxy;
    case 22: case 23: return &r.SD_Iw;
    case 24: return &r.SD_Zmax;
    case 25: return &r.SD_Zmin;
    case 34: return &r.SD_Ro;
    case 35: return &r.SD_Rw;
    case 36: return &r.SD_d1;
    case 37: return &r.SD_Xs;
    case 38: return &r.SD_Aesa;
    case 39: return &r.SD_GJf;
    case 40: return &r.SD_Ae;
    case 41: return &r.SD_Iefx;
    case 42: return &r.SD_Zefx;
    case 43: return &r.SD_IeyL;
    case 44: return &r.SD_ZeyL;
    case 45: return &r.SD_IeyR;
    case 46: return &r.SD_ZeyR;
    default: return nullptr;
    }
}

// A number written by this form or a spreadsheet: "." whatever the locale.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// Formats a value as it will stand in the data grid, and storeRows later reads that text back, so
// rounding here reaches the stored record. A Whole field turns 203.2 into "203", fields from 6 on
// turn 12.34567 into "12.346", and fields 4 and 5 keep up to 15 significant digits. WholeStored
// fields still show three decimals and are rounded when stored.
QString cellText(int n, double v)
{
    const K kind = field(n).kind;
    if (kind == K::Whole)
        return QString::number(static_cast<long long>(std::nearbyint(v)));
    if (n >= 6)
        return QString::asprintf("%.3f", v);
    return QString::number(v, 'g', 15);
}

// Both ends are included: range(34, 46) gives 13 numbers. It is empty when from is greater than
// to.
QVector<int> range(int from, int to)
{
    QVector<int> v;
    for (int i = from; i <= to; ++i)
        v << i;
    return v;
}

} // namespace

// Clamping keeps the lookup inside the table: 0 gives the first field and 47 the last.
const Field& field(int Number)
{
    return Fields[std::clamp(Number, 1, FieldCount) - 1];
}

// The TH type shows its own captions for fields 4 and 5. The error text in storeRows uses the
// plain table name instead.
QString fieldName(int Number, SteelType Type)
{
    if (Type == TH && Number == 4)
        return QStringLiteral("Top Flange Width(mm)");
    if (Type == TH && Number == 5)
        return QStringLiteral("Bot Flange Width(mm)");
    return QString::fromLatin1(field(Number).name);
}

bool isTextField(int Number)
{
    return field(Number).kind == K::Text;
}

// Returns field numbers, not grid rows or columns; FormShow converts them. Hiding affects only the
// view: hidden fields still pass through linkage(), importRows and storeRows with whatever their
// cells hold.
QVector<int> hiddenFields(SteelType Type)
{
    // Most types have no use for fields 34 to 46. SP and LSB show them all, and TH hides just 34,
    // 38 and 39 of them.
    const QVector<int> tail = range(34, 46);
    switch (Type) {
    case EA: return QVector<int>{3, 4, 5, 8, 12, 14, 16, 18, 19, 20, 23, 24, 25} + tail;
    case UB: case UC: case CH: case TFB: return QVector<int>{4, 5, 23, 24, 25} + tail;
    case CHS: return QVector<int>{3, 4, 5, 7, 12, 14, 16, 18, 19, 20, 23, 24, 25} + tail;
    case PR: return QVector<int>{4, 5, 8, 23, 24, 25} + tail;
    case RHS: return QVector<int>{4, 5, 8, 22, 24, 25} + tail;
    case SHS: return QVector<int>{4, 5, 8, 12, 14, 16, 18, 19, 20, 22, 24, 25} + tail;
    case IT: return QVector<int>{4, 5, 21, 22, 23, 24, 25} + tail;
    case UA: return QVector<int>{4, 5, 8, 20, 23, 24, 25} + tail;
    case SP: case LSB: return {4, 5, 23, 24, 25};
    case MSF: return QVector<int>{4, 5, 7, 8, 21, 22, 23, 24, 25} + tail;
    case TH: return QVector<int>{15, 16, 23} + range(28, 34) + QVector<int>{38, 39};
    default: return QVector<int>{23} + tail;
    }
}

// Restores the neutral state. A number field gets Mult 1 and Add 0, so unlinked it imports as
// zero. A text field gets empty strings, so unlinked it imports as an empty cell, which storeRows
// passes over.
void unlink(Link& L, int Number)
{
    L.source.clear();
    L.sourceRow.clear();
    const bool text = isTextField(Number);
    L.mult = text ? QString() : QStringLiteral("1");
    L.add = text ? QString() : QStringLiteral("0");
}

Linkage defaultLinkage()
{
    Linkage links(FieldCount);
    for (int n = 1; n <= FieldCount; ++n)
        unlink(links[n - 1], n);
    return links;
}

// Swaps the last three characters for Extension, so "sizes.csv" with "lin" becomes "sizes.lin".
// The source name must therefore end in a three-letter extension, and Extension is given without
// its dot.
QString besideFile(const QString& SourceFile, const QString& Extension)
{
    return SourceFile.left(std::max<qsizetype>(0, SourceFile.size() - 3)) + Extension;
}

// Builds one name per CSV column by joining the heading rows downwards. With "Flange" above
// "Width" the result is "Flange Width ", including the trailing space that follows each part. The
// first heading row fixes the number of columns; longer rows below it are cut and shorter ones add
// nothing. Fewer records than heading rows simply end the loop.
QStringList sourceNames(const QList<QStringList>& Records, int RowsIgnore, int RowHeading)
{
    QStringList names;
    for (int h = 0; h < RowHeading; ++h) {
        const int r = RowsIgnore + h;
        if (r >= Records.size())
            break;
        const QStringList& items = Records.at(r);
        if (h == 0)
            names = QStringList(items.size(), QString());
        for (int i = 0; i < items.size() && i < names.size(); ++i)
            names[i] += items.at(i) + QLatin1Char(' ');
    }
    return names;
}

// Writes a line per field in field order, with seven items whose positions readLinkage relies on:
// source name, Mult, source column, font, rows to ignore, heading rows, Add. The three settings
// are repeated on each line although only the first line's are read back. The text is saved as
// Latin-1, so characters outside that set do not survive.
bool writeLinkage(const QString& FileName, const Linkage& Links, const LinkageSettings& S, QString* Error)
{
    QStringList lines;
    for (const Link& l : Links)
        lines << KelvraCompSteelCsv::joinRecord({l.source, l.mult, l.sourceRow, S.fontName,
                                                 QString::number(S.rowsIgnore), QString::number(S.rowHeading),
                                                 l.add});
    return AtomicSave::saveFile(FileName, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(),
                                Error);
}

// An unreadable file gives the default linkage and leaves S as the caller filled it. A file with
// fewer lines than fields leaves the remaining fields at their defaults.
Linkage readLinkage(const QString& FileName, LinkageSettings& S)
{
    Linkage links = defaultLinkage();
    bool ok = false;
    const QList<QStringList> records = KelvraCompSteelCsv::readFile(FileName, &ok);
    if (!ok)
        return links;
    for (int n = 0; n < FieldCount && n < records.size(); ++n) {
        const QStringList& items = records.at(n);
        // An item absent from a short line reads as an empty string and replaces the default of
        // that field.
        auto item = [&](int i) { return i < items.size() ? items.at(i) : QString(); };
        links[n].source = item(0);
        links[n].mult = item(1);
        links[n].sourceRow = item(2).trimmed();
        links[n].add = item(6).trimmed();
        if (n == 0) {
            S.fontName = item(3).trimmed();
            bool wholeIgnore = false, wholeHeading = false;
            const int ignore = item(4).trimmed().toInt(&wholeIgnore);
            const int heading = item(5).trimmed().toInt(&wholeHeading);
            // A setting that is not a whole number keeps the caller's value. No range is applied
            // here; ImportLinkageData clamps both values.
            if (wholeIgnore)
                S.rowsIgnore = ignore;
            if (wholeHeading)
                S.rowHeading = heading;
        }
    }
    return links;
}

// Produces FieldCount cells for each data record, in field order, so cell n - 1 belongs to field
// n. With 2 rows ignored and 1 heading row, the first data record is index 3.
QVector<QStringList> importRows(const QList<QStringList>& Records, int RowsIgnore, int RowHeading,
                                const Linkage& Links)
{
    QVector<QStringList> rows;
    const int skip = RowHeading + RowsIgnore;
    for (int r = skip; r < Records.size(); ++r) {
        const QStringList& items = Records.at(r);
        QStringList cells;
        for (int n = 1; n <= FieldCount; ++n) {
            const Link& l = Links.at(n - 1);
            bool linked = false;
            // The source is a 1-based CSV column number kept as text. Empty text, other
            // non-numbers and values below 1 count as not linked.
            const int source = l.sourceRow.toInt(&linked);
            const bool text = isTextField(n);
            if (linked && source >= 1) {
                // A record too short to reach the linked column gives an empty cell rather than an
                // error, and storeRows then leaves that property as it was.
                const QString item = source <= items.size() ? items.at(source - 1) : QString();
                double v = 0, m = 1;
                if (text)
                    cells << item;
                else if (readNumber(item, v) && readNumber(l.mult, m))
                    cells << cellText(n, v * m);
                else
                    cells << item.trimmed(); // left for the check before storing
            } else {
                double v = 0;
                if (text)
                    cells << l.add;
                else if (readNumber(l.add, v))
                    cells << cellText(n, v);
                else
                    cells << l.add.trimmed();
            }
        }
        rows << cells;
    }
    return rows;
}

// Merges the rows into the material's size file. The records are changed in memory and written by
// one call at the end, so an earlier return leaves out that write altogether. Error may be null,
// and is filled only when the result is false.
bool storeRows(const QString& Path, const QString& Material, const QVector<QStringList>& Rows, int Grade,
               QString* Error)
{
    // every cell checked before anything is stored
    for (int r = 0; r < Rows.size(); ++r) {
        for (int n = 1; n <= FieldCount && n <= Rows.at(r).size(); ++n) {
            const QString cell = Rows.at(r).at(n - 1).trimmed();
            double v = 0;
            // Empty cells are allowed and mean "leave this property alone". Text fields take
            // anything and are cut to length later.
            if (cell.isEmpty() || isTextField(n) || readNumber(cell, v))
                continue;
            if (Error)
                *Error = QStringLiteral("'") + cell + QStringLiteral("' is not a valid number (row ") +
                         QString::number(r + 1) + QStringLiteral(", ") + QString::fromLatin1(field(n).name) +
                         QStringLiteral("). No sizes have been stored.");
            return false;
        }
    }
    const QString letters = KelvraCompSteel::GetSteelSectionLetter(Path, Material);
    if (letters.isEmpty() || !KelvraCompSteel::UpdateSteelSizeProperties(Path, Material)) {
        if (Error)
            *Error = QStringLiteral("The material ") + Material + QStringLiteral(" is not in the steel data base.");
        return false;
    }
    const QString fileName = KelvraCompSteel::steelSizeFileName(Path, letters);
    QVector<SECT_DATA> records;
    QString why;
    if (!KelvraCompSteel::readSizeFile(fileName, records, &why)) {
        if (Error)
            *Error = why;
        return false;
    }
    // The grade picks the slot, 0 to 2, that fields 26 to 33 are written to. The other fields are
    // common to all grades, so importing the same sizes again under another grade adds to the same
    // records.
    const std::size_t g = static_cast<std::size_t>(std::clamp(Grade, 0, 2));
    for (const QStringList& row : Rows) {
        // The name is trimmed and cut to 20 characters before the search, just as it is when
        // stored; otherwise a longer name would never find its own record on the next import.
        const QString name = row.value(0).trimmed().left(20);
        // The match is exact, including case. The search covers records appended by earlier rows,
        // so two rows with one name end up in one record and the later row's non-empty cells win.
        auto it = std::find_if(records.begin(), records.end(), [&](const SECT_DATA& s) { return s.SD_name == name; });
        // Works on a copy, starting from the existing record so that properties with empty cells
        // keep their values. The iterator stays valid until it is used below, since nothing is
        // appended in between.
        SECT_DATA rec = it != records.end() ? *it : SECT_DATA{};
        for (int n = 1; n <= FieldCount && n <= row.size(); ++n) {
            const QString cell = row.at(n - 1).trimmed();
            if (cell.isEmpty())
                continue;
            double v = 0;
            // The result can be ignored: number cells passed the check at the top, and text fields
            // do not use v.
            readNumber(cell, v);
            // Yield stresses are kept as whole numbers, so "299.600" is stored as 300.
            switch (n) {
            case 1: rec.SD_name = cell.left(20); break;
            case 26: rec.GradeLabels[g] = cell.left(10); break;
            case 27: rec.GradeValues[g] = static_cast<std::int16_t>(std::nearbyint(v)); break;
            case 28: rec.GradeValuesWeb[g] = static_cast<std::int16_t>(std::nearbyint(v)); break;
            case 29: rec.SD_Kf[g] = v; break;
            case 30: rec.CompactX[g] = cell.left(1); break;
            case 31: rec.SD_Zex[g] = v; break;
            case 32: rec.CompactY[g] = cell.left(1); break;
            case 33: rec.SD_Zey[g] = v; break;
            default:
                if (double* f = numberOf(rec, n))
                    *f = (n == 2 || n == 3) ? std::nearbyint(v) : v;
            }
        }
        if (it != records.end())
            *it = rec;
        else
            records.append(rec);
    }
    if (!KelvraCompSteel::writeSizeFile(fileName, records)) {
        if (Error)
            *Error = QStringLiteral("Error Writing ") + Material + QLatin1Char('.');
        return false;
    }
    return true;
}

} // namespace SteelImport

using namespace SteelImport;

namespace {
// Columns of StringGridDest. ColSource is only the name shown to the user; the link itself is the
// 1-based CSV column number in the hidden ColLink, and the two must be changed together, as link()
// and showLinkage() do.
constexpr int ColName = 0, ColSource = 1, ColMult = 2, ColAdd = 3, ColLink = 4, ColData = 5;

QString text(const QTableWidget* grid, int r, int c)
{
    const QTableWidgetItem* item = grid->item(r, c);
    return item ? item->text() : QString();
}

// Creates the item when the cell has none, and otherwise keeps it, so flags set earlier on the
// item survive a change of text.
void setText(QTableWidget* grid, int r, int c, const QString& t)
{
    QTableWidgetItem* item = grid->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(r, c, item);
    }
    item->setText(t);
}
} // namespace

// Builds the widgets and connects them. Nothing here depends on the steel type or the saved
// settings; those p_ members are used by FormShow and by later clicks.
TFormImportSteelData::TFormImportSteelData(QWidget* parent) : QDialog(parent)
{
    auto* box = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    EditBtnSourceFile = new QLineEdit(this);
    EditBtnSourceFile->setObjectName(QStringLiteral("EditBtnSourceFile"));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    fileRow->addWidget(new QLabel(QStringLiteral("Source File "), this));
    fileRow->addWidget(EditBtnSourceFile);
    fileRow->addWidget(browse);
    SpinEditRowsIgnore = new QSpinBox(this);
    SpinEditRowsIgnore->setObjectName(QStringLiteral("SpinEditRowsIgnore"));
    SpinEditRowsIgnore->setRange(0, 100);
    SpinEditRowHeading = new QSpinBox(this);
    SpinEditRowHeading->setObjectName(QStringLiteral("SpinEditRowHeading"));
    SpinEditRowHeading->setRange(1, 100);
    fileRow->addWidget(new QLabel(QStringLiteral("Number of rows to ignore"), this));
    fileRow->addWidget(SpinEditRowsIgnore);
    fileRow->addWidget(new QLabel(QStringLiteral("Number of heading rows"), this));
    fileRow->addWidget(SpinEditRowHeading);
    box->addLayout(fileRow);

    Pages = new QTabWidget(this);
    auto* linkPage = new QWidget;
    auto* linkGrid = new QGridLayout(linkPage);
    StringGridDest = new QTableWidget(FieldCount, 6, linkPage);
    StringGridDest->setObjectName(QStringLiteral("StringGridDest"));
    StringGridDest->setHorizontalHeaderLabels({QStringLiteral("Destination field"), QStringLiteral("Source field"),
                                               QStringLiteral("Mult"), QStringLiteral("Add"), QString(), QString()});
    StringGridDest->setColumnHidden(ColLink, true);
    StringGridDest->setColumnHidden(ColData, true);
    StringGridSource = new QTableWidget(0, 2, linkPage);
    StringGridSource->setObjectName(QStringLiteral("StringGridSource"));
    StringGridSource->setHorizontalHeaderLabels({QStringLiteral("Source field"), QString()});
    StringGridSource->setColumnHidden(1, true);
    StringGridSource->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // a source name may be dragged onto a destination field: it links as a
    // double click does
    StringGridSource->setDragEnabled(true);
    StringGridDest->setAcceptDrops(true);
    StringGridDest->viewport()->setAcceptDrops(true);
    // Drag and drop events of a table reach its viewport, while key presses reach the table
    // itself. That is why StringGridDest has two filters, this one and the one installed further
    // down.
    StringGridDest->viewport()->installEventFilter(this);
    auto* toSource = new QPushButton(QStringLiteral("<----- to Source"), linkPage);
    auto* clear = new QPushButton(QStringLiteral("Clear"), linkPage);
    auto* clearAll = new QPushButton(QStringLiteral("Clear All"), linkPage);
    auto* saveLinks = new QPushButton(QStringLiteral("Save linkage"), linkPage);
    auto* importLinks = new QPushButton(QStringLiteral("Import linkage"), linkPage);
    auto* gridFont = new QPushButton(QStringLiteral("Grid Font"), linkPage);
    auto* importData = new QPushButton(QStringLiteral("Import Data"), linkPage);
    importData->setObjectName(QStringLiteral("btnImportData"));
    auto* gradeBox = new QVBoxLayout;
    gradeBox->addWidget(new QLabel(QStringLiteral(" Set grade "), linkPage));
    for (int g = 0; g < 3; ++g) {
        // The buttons share linkPage as parent, which makes them exclude one another. The index is
        // the 0-based grade that accept() passes on.
        rgGrade[g] = new QRadioButton(QStringLiteral("Grade %1").arg(g + 1), linkPage);
        gradeBox->addWidget(rgGrade[g]);
    }
    rgGrade[0]->setChecked(true);
    LabelBitmapFileName = new QLabel(linkPage);
    CrossSectionImage = new QLabel(linkPage);
    CrossSectionImage->setFixedSize(160, 160);
    linkGrid->addWidget(StringGridDest, 0, 0, 8, 1);
    linkGrid->addWidget(toSource, 0, 1);
    linkGrid->addWidget(clear, 1, 1);
    linkGrid->addWidget(clearAll, 2, 1);
    linkGrid->addWidget(saveLinks, 3, 1);
    linkGrid->addWidget(importLinks, 4, 1);
    linkGrid->addWidget(importData, 5, 1);
    linkGrid->addLayout(gradeBox, 6, 1);
    linkGrid->addWidget(gridFont, 7, 1);
    linkGrid->addWidget(StringGridSource, 0, 2, 6, 1);
    linkGrid->addWidget(LabelBitmapFileName, 6, 2);
    linkGrid->addWidget(CrossSectionImage, 7, 2);
    Pages->addTab(linkPage, QStringLiteral("Linkage"));

    auto* dataPage = new QWidget;
    auto* dataBox = new QVBoxLayout(dataPage);
    // Two columns come before the fields: the row number and the tick. Field n is therefore in
    // column n + 1.
    StringGridData = new QTableWidget(0, FieldCount + 2, dataPage);
    StringGridData->setObjectName(QStringLiteral("StringGridData"));
    StringGridData->installEventFilter(this);
    auto* selectRow = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("Select All"), dataPage);
    auto* none = new QPushButton(QStringLiteral("UnSelect All"), dataPage);
    selectRow->addWidget(all);
    selectRow->addWidget(none);
    dataBox->addWidget(StringGridData);
    dataBox->addLayout(selectRow);
    Pages->addTab(dataPage, QStringLiteral("Selected Data"));

    auto* originalPage = new QWidget;
    auto* originalBox = new QVBoxLayout(originalPage);
    StringGridOriginalData = new QTableWidget(0, 2, originalPage);
    StringGridOriginalData->setObjectName(QStringLiteral("StringGridOriginalData"));
    auto* refresh = new QPushButton(QStringLiteral("Refresh"), originalPage);
    originalBox->addWidget(StringGridOriginalData);
    originalBox->addWidget(refresh);
    Pages->addTab(originalPage, QStringLiteral("Original Data"));
    box->addWidget(Pages);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormImportSteelData::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(browse, &QPushButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QString(), p_SaveInitialData.FilePath,
                                                          QStringLiteral("Text File (*.csv)"));
        if (!name.isEmpty())
            readSourceFile(name);
    });
    // Heading names depend on both row counts, so a change re-reads them. The test keeps the spin
    // boxes from triggering a read while no file is chosen.
    auto refill = [this] {
        if (!sourceFile().isEmpty())
            SetStringGridSourceData();
    };
    connect(SpinEditRowsIgnore, &QSpinBox::valueChanged, this, refill);
    connect(SpinEditRowHeading, &QSpinBox::valueChanged, this, refill);
    auto linkCurrent = [this] { link(StringGridDest->currentRow(), StringGridSource->currentRow()); };
    connect(toSource, &QPushButton::clicked, this, linkCurrent);
    connect(StringGridSource, &QTableWidget::cellDoubleClicked, this, linkCurrent);
    connect(clear, &QPushButton::clicked, this, &TFormImportSteelData::btnClearClick);
    StringGridDest->installEventFilter(this);
    connect(gridFont, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, StringGridDest->font(), this);
        if (!ok)
            return;
        // Takes over only the family, so each table keeps its own size. The family of
        // StringGridDest is the one saved with the linkage.
        for (QTableWidget* grid : {StringGridDest, StringGridSource, StringGridData, StringGridOriginalData}) {
            QFont f = grid->font();
            f.setFamily(chosen.family());
            grid->setFont(f);
        }
    });
    connect(clearAll, &QPushButton::clicked, this, &TFormImportSteelData::btnClearAllClick);
    connect(saveLinks, &QPushButton::clicked, this, &TFormImportSteelData::SaveLinkageData);
    connect(importLinks, &QPushButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QString(), p_SaveInitialData.FilePath,
                                                          QStringLiteral("Linkage Text File (*.lin)"));
        if (!name.isEmpty())
            ImportLinkageData(name);
    });
    connect(importData, &QPushButton::clicked, this, &TFormImportSteelData::btnImportDataClick);
    auto tickAll = [this](bool on) {
        for (int r = 0; r < StringGridData->rowCount(); ++r)
            if (QTableWidgetItem* item = StringGridData->item(r, 1))
                item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    connect(all, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
    connect(refresh, &QPushButton::clicked, this, &TFormImportSteelData::SetStringGridOriginalData);
}

QString TFormImportSteelData::sourceFile() const
{
    return EditBtnSourceFile->text();
}

// Prepares the form for one section and needs the p_ members set beforehand. Rows and columns are
// hidden here and never shown again, so an instance serves a single steel type.
void TFormImportSteelData::FormShow()
{
    QStringList heads{QString(), QStringLiteral("Process")};
    for (int n = 1; n <= FieldCount; ++n) {
        setText(StringGridDest, n - 1, ColName, fieldName(n, p_CurrSteelTypeMark));
        StringGridDest->item(n - 1, ColName)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        heads << fieldName(n, p_CurrSteelTypeMark);
    }
    StringGridData->setHorizontalHeaderLabels(heads);
    showLinkage(defaultLinkage());
    // The same field has different offsets in the two tables: field 4 is row 3 of StringGridDest
    // and column 5 of StringGridData.
    for (int n : hiddenFields(p_CurrSteelTypeMark)) {
        StringGridDest->setRowHidden(n - 1, true);
        StringGridData->setColumnHidden(n + 1, true);
    }
    // The original data page stays hidden until SetStringGridOriginalData has a file to show.
    Pages->setTabVisible(2, false);
    LabelBitmapFileName->clear();
    setWindowTitle(QStringLiteral("Import Steel Data - '") + p_CurrSectionName + QStringLiteral("' type "));
    // These values must be in place before the last file is reopened below, because reading it
    // uses them for the headings and as the fallback when its linkage file gives none.
    SpinEditRowsIgnore->setValue(p_SaveInitialData.RowIgnore);
    SpinEditRowHeading->setValue(p_SaveInitialData.RowHeading);
    const QString last = p_SaveInitialData.FilePath + QLatin1Char('/') + p_SaveInitialData.FileName;
    if (!p_SaveInitialData.FileName.isEmpty() && QFileInfo(last).isFile())
        readSourceFile(last);
}

// The order matters. The path goes into the edit box first, since the later steps take it from
// sourceFile(). The linkage follows and may change the row counts, which refreshes the headings
// through the spin boxes. The original data comes after that, so it uses the final number of
// ignored rows. If the .lin file cannot be read, the default linkage replaces the links of the
// previous file.
void TFormImportSteelData::readSourceFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    p_SaveInitialData.FileName = info.fileName();
    p_SaveInitialData.FilePath = info.absolutePath();
    EditBtnSourceFile->setText(info.absoluteFilePath());
    SetStringGridSourceData();
    ImportLinkageData(besideFile(info.absoluteFilePath(), QStringLiteral("lin")));
    SetStringGridOriginalData();
    const QString bitmap = besideFile(info.absoluteFilePath(), QStringLiteral("bmp"));
    // A plain button-coloured square is used when there is no bitmap or it does not load. A loaded
    // one is stretched to the label without keeping its proportions.
    QPixmap picture(CrossSectionImage->size());
    picture.fill(palette().color(QPalette::Button));
    if (QFileInfo(bitmap).isFile()) {
        LabelBitmapFileName->setText(QFileInfo(bitmap).fileName());
        const QPixmap loaded(bitmap);
        if (!loaded.isNull())
            picture = loaded.scaled(CrossSectionImage->size());
    }
    CrossSectionImage->setPixmap(picture);
}

// Row i of StringGridSource stands for CSV column i + 1, the relation on which link() builds its
// number.
void TFormImportSteelData::SetStringGridSourceData()
{
    m_records = KelvraCompSteelCsv::readFile(sourceFile());
    const QStringList names = sourceNames(m_records, SpinEditRowsIgnore->value(), SpinEditRowHeading->value());
    StringGridSource->clearContents();
    StringGridSource->setRowCount(static_cast<int>(names.size()));
    for (int i = 0; i < names.size(); ++i)
        setText(StringGridSource, i, 0, names.at(i));
}

void TFormImportSteelData::SetStringGridOriginalData()
{
    Pages->setTabVisible(2, true);
    const QList<QStringList> records = KelvraCompSteelCsv::readFile(sourceFile());
    const int ignore = SpinEditRowsIgnore->value();
    StringGridOriginalData->clearContents();
    // The first record that is not ignored sets the width, plus one column for the row number: 5
    // items give 6 columns. Longer records are cut, and 2 columns is the minimum even for an empty
    // file.
    const int columns = ignore < records.size() ? std::max<int>(2, static_cast<int>(records.at(ignore).size()) + 1) : 2;
    StringGridOriginalData->setColumnCount(columns);
    StringGridOriginalData->setRowCount(std::max<int>(0, static_cast<int>(records.size()) - ignore));
    for (int r = ignore; r < records.size(); ++r) {
        setText(StringGridOriginalData, r - ignore, 0, QString::number(r - ignore + 1));
        for (int i = 0; i < records.at(r).size() && i + 1 < columns; ++i)
            setText(StringGridOriginalData, r - ignore, i + 1, records.at(r).at(i));
    }
}

// Ignores rows out of range, including the -1 that currentRow() gives when nothing is current.
// Mult and Add keep their values, so a factor typed before linking still applies.
void TFormImportSteelData::link(int DestinationRow, int SourceRow)
{
    if (DestinationRow < 0 || DestinationRow >= FieldCount || SourceRow < 0 ||
        SourceRow >= StringGridSource->rowCount())
        return;
    setText(StringGridDest, DestinationRow, ColSource, text(StringGridSource, SourceRow, 0));
    setText(StringGridDest, DestinationRow, ColLink, QString::number(SourceRow + 1));
}

SteelImport::Linkage TFormImportSteelData::linkage() const
{
    Linkage links(FieldCount);
    // The braces follow the member order of Link, which puts the source column before Add, unlike
    // the column order of the table.
    for (int n = 0; n < FieldCount; ++n)
        links[n] = Link{text(StringGridDest, n, ColSource), text(StringGridDest, n, ColMult),
                        text(StringGridDest, n, ColLink), text(StringGridDest, n, ColAdd)};
    return links;
}

// Writes the whole linkage into the table and sets what may be edited. The source name is locked,
// so it changes only together with its hidden number. Text fields have no Mult, but their Add can
// be typed as a constant text. Field 1, the size name, allows neither.
void TFormImportSteelData::showLinkage(const SteelImport::Linkage& Links)
{
    for (int n = 0; n < FieldCount; ++n) {
        setText(StringGridDest, n, ColSource, Links.at(n).source);
        setText(StringGridDest, n, ColMult, Links.at(n).mult);
        setText(StringGridDest, n, ColLink, Links.at(n).sourceRow);
        setText(StringGridDest, n, ColAdd, Links.at(n).add);
        setText(StringGridDest, n, ColData, QString::number(n + 2));
        const int number = n + 1;
        const bool textField = isTextField(number);
        auto flags = [](bool editable) {
            return editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        };
        StringGridDest->item(n, ColSource)->setFlags(flags(false));
        StringGridDest->item(n, ColMult)->setFlags(flags(number != 1 && !textField));
        StringGridDest->item(n, ColAdd)->setFlags(flags(number != 1));
    }
}

// A selected cell in the name, source or Mult column resets its whole row, Add included; a
// selection in the Add column alone resets nothing. Several selected cells in one row just repeat
// the same reset.
void TFormImportSteelData::btnClearClick()
{
    Linkage links = linkage();
    for (const QModelIndex& i : StringGridDest->selectionModel()->selectedIndexes())
        if (i.column() <= ColMult)
            unlink(links[i.row()], i.row() + 1);
    showLinkage(links);
}

void TFormImportSteelData::btnClearAllClick()
{
    showLinkage(defaultLinkage());
}

void TFormImportSteelData::ImportLinkageData(const QString& FileName)
{
    // Starts from the current settings, so whatever the file lacks or cannot express as a whole
    // number stays as it is on screen.
    LinkageSettings settings{StringGridDest->font().family(), SpinEditRowsIgnore->value(),
                             SpinEditRowHeading->value()};
    const Linkage links = readLinkage(FileName, settings);
    showLinkage(links);
    // A font family that is not installed on this machine is passed over and the tables keep
    // theirs.
    if (!settings.fontName.isEmpty() && QFontDatabase::families().contains(settings.fontName)) {
        for (QTableWidget* grid : {StringGridDest, StringGridSource, StringGridData, StringGridOriginalData}) {
            QFont f = grid->font();
            f.setFamily(settings.fontName);
            grid->setFont(f);
        }
    }
    // The limits match the ranges of the spin boxes. A changed value also re-reads the heading
    // names through their signal.
    SpinEditRowsIgnore->setValue(std::clamp(settings.rowsIgnore, 0, 100));
    SpinEditRowHeading->setValue(std::clamp(settings.rowHeading, 1, 100));
}

// Saves next to the source file under the same base name, which is where readSourceFile looks for
// it. Without a source file it returns false and shows nothing; a failed write shows its message.
bool TFormImportSteelData::SaveLinkageData()
{
    if (sourceFile().isEmpty())
        return false;
    QString error;
    const LinkageSettings settings{StringGridDest->font().family(), SpinEditRowsIgnore->value(),
                                   SpinEditRowHeading->value()};
    if (!writeLinkage(besideFile(sourceFile(), QStringLiteral("lin")), linkage(), settings, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    return true;
}

// Reads the file again, so changes made to it on disk since it was chosen are picked up. The grid
// is refilled completely, which discards hand edits and ticks, and all new rows start ticked.
void TFormImportSteelData::btnImportDataClick()
{
    m_records = KelvraCompSteelCsv::readFile(sourceFile());
    const QVector<QStringList> rows =
        importRows(m_records, SpinEditRowsIgnore->value(), SpinEditRowHeading->value(), linkage());
    StringGridData->clearContents();
    StringGridData->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        setText(StringGridData, r, 0, QString::number(r + 1));
        StringGridData->item(r, 0)->setFlags(Qt::ItemIsEnabled);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Checked);
        StringGridData->setItem(r, 1, tick);
        for (int n = 1; n <= FieldCount; ++n)
            setText(StringGridData, r, n + 1, rows.at(r).value(n - 1));
    }
}

// Copies the first selected range as lines of tab-separated cells, the form spreadsheets use.
// Hidden columns inside the range are included, and pasteClipboard counts them too, so a copied
// block pasted at the same column lands in the same fields.
void TFormImportSteelData::copySelection()
{
    const QList<QTableWidgetSelectionRange> ranges = StringGridData->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& s = ranges.first();
    QStringList lines;
    for (int r = s.topRow(); r <= s.bottomRow(); ++r) {
        QStringList cells;
        for (int c = s.leftColumn(); c <= s.rightColumn(); ++c)
            cells << text(StringGridData, r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TFormImportSteelData::pasteClipboard()
{
    // Pasting starts at the current cell but never left of column 2, which protects the row number
    // and the tick. It adds no rows or columns: three lines pasted at row index 8 of a 10-row grid
    // fill rows 8 and 9, and the third is dropped.
    const int top = std::max(0, StringGridData->currentRow());
    const int left = std::max(2, StringGridData->currentColumn());
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size() && top + i < StringGridData->rowCount(); ++i) {
        const QStringList cells = lines.at(i).split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && left + j < StringGridData->columnCount(); ++j)
            setText(StringGridData, top + i, left + j, cells.at(j).trimmed());
    }
}

// Position is in viewport coordinates, as both indexAt and the filtered events use. Any cell
// outside the source column gives -1, which callers treat as no target.
int TFormImportSteelData::dropTarget(const QPoint& Position) const
{
    const QModelIndex at = StringGridDest->indexAt(Position);
    return at.isValid() && at.column() == ColSource ? at.row() : -1;
}

// Looks for the name from the top and links the first match, so of several equal names the topmost
// row is taken. The trimmed comparison allows for the trailing space that sourceNames leaves.
bool TFormImportSteelData::dropSourceName(int DestinationRow, const QString& Name)
{
    if (DestinationRow < 0)
        return false;
    for (int r = 0; r < StringGridSource->rowCount(); ++r) {
        if (text(StringGridSource, r, 0) == Name || text(StringGridSource, r, 0).trimmed() == Name.trimmed()) {
            link(DestinationRow, r);
            return true;
        }
    }
    return false;
}

bool TFormImportSteelData::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == StringGridDest->viewport()) {
        if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove) {
            // Drag enter and drag move events both derive from QDropEvent, so one cast covers
            // them.
            auto* drag = static_cast<QDropEvent*>(Event);
            if (drag->source() == StringGridSource && dropTarget(drag->position().toPoint()) >= 0) {
                drag->acceptProposedAction();
                return true;
            }
            drag->ignore();
            // Returning true keeps the table from handling the event itself and accepting a drop
            // on another cell.
            return true;
        }
        if (Event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(Event);
            const QTableWidgetItem* dragged = StringGridSource->currentItem();
            if (drop->source() == StringGridSource && dragged &&
                dropSourceName(dropTarget(drop->position().toPoint()), StringGridSource->item(dragged->row(), 0)->text()))
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
    }
    if (Watched == StringGridDest && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Delete) {
        btnClearClick();
        return true;
    }
    if (Watched == StringGridData && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->matches(QKeySequence::Copy)) {
            copySelection();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            pasteClipboard();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

// Stores first and closes last. If storing fails, the message is shown and the form stays open
// with its data. With no row ticked, storing is skipped and the form still goes on to close.
void TFormImportSteelData::accept()
{
    QVector<QStringList> rows;
    for (int r = 0; r < StringGridData->rowCount(); ++r) {
        const QTableWidgetItem* tick = StringGridData->item(r, 1);
        if (!tick || tick->checkState() != Qt::Checked)
            continue;
        QStringList cells;
        // Hidden columns are read too, so cell n - 1 is always field n, as storeRows expects.
        for (int n = 1; n <= FieldCount; ++n)
            cells << text(StringGridData, r, n + 1);
        rows << cells;
    }
    int grade = 0;
    for (int g = 0; g < 3; ++g)
        if (rgGrade[g]->isChecked())
            grade = g;
    QString error;
    if (!rows.isEmpty() && !storeRows(p_DataBaseSystemPath, p_CurrSectionName, rows, grade, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return;
    }
    // Asked only once the sizes are stored. A failed save of the linkage does not keep the form
    // open.
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to save current linkage settings data?"),
                                        mtInformation, mbYes | mbNo, 0) == mrYes)
        SaveLinkageData();
    // The row counts are remembered only on this path, while the file name and folder were already
    // recorded when the file was read.
    p_SaveInitialData.RowIgnore = SpinEditRowsIgnore->value();
    p_SaveInitialData.RowHeading = SpinEditRowHeading->value();
    QDialog::accept();
}

} // namespace KelvracompInputDialogs
