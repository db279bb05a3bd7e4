/*
 * Reads timber grade values as space-separated word lists, splits them into text fields, and joins
 * the fields into lists again for saving. Load fills a GradeValues; Changed rebuilds the lists
 * from it and compares them with a new read; Modify writes them once a difference is found and the
 * user agrees. The AS1720 flag, set in Load from the grade name, picks the F-grade or the in-grade
 * routines throughout. Values stay text from end to end, so word order and spelling both matter.
 */
#include "legacy/KelvracompInputDialogs/TimberGradeValuesRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"

namespace KelvracompInputDialogs {
namespace TimberGradeValuesRules {

namespace {

constexpr MaterialCodeTypeSet Code = mct_Australia;
using namespace KelvraCompTimber;
using KelvraCompString::ExtractWords;
using KelvraCompString::WordCnt;

// N counts from 1, and one word is taken.
QString word(const QString& Text, int N)
{
    return ExtractWords(N, 1, Text);
}

// Brings a stored list up to the length Changed compares: nine words gain " 0 0", while eleven or
// more are left alone.
QString paddedToEleven(QString Text)
{
    while (WordCnt(Text) < 11)
        Text += QStringLiteral(" 0");
    return Text;
}

// Words 5 and 6 are skipped because E and G are held once per grade, not per column; Load takes
// them from the working stress list.
void fillColumn(PropertyColumn& C, const QString& Text)
{
    C.FB = word(Text, 1);
    C.FT = word(Text, 2);
    C.FS = word(Text, 3);
    C.FC = word(Text, 4);
    C.FP = word(Text, 7);
    C.FSJ = word(Text, 8);
    C.SG = word(Text, 9);
}

QString joined(const QStringList& Words)
{
    return Words.join(QLatin1Char(' '));
}

QString storedCapacity(const QString& Path, const QString& Species, bool AS1720, int Case)
{
    return AS1720 ? ReadFGradeCapacityFactors(Code, Path, Species, Case)
                  : ReadInGradeCapacityFactors(Code, Path, Species, Case);
}

// Figures are strings so that they reach the fields exactly as spelled here, "5.0" and not "5".
struct GroupRow {
    const char* group;
    const char* fpLS;
    const char* fsjLS;
    const char* fpWS;
    const char* fsjWS;
};

// F'p and F'sj by strength group: seasoned (SD) and unseasoned (S) groups.
constexpr GroupRow GroupTable[] = {
    {"SD1", "31", "12", "10.4", "4.15"}, {"SD2", "27", "10", "9", "3.45"},   {"SD3", "23", "8.7", "7.8", "2.95"},
    {"SD4", "20", "7.2", "6.6", "2.45"}, {"SD5", "15", "6.1", "5.2", "2.05"}, {"SD6", "12", "5.0", "4.1", "1.7"},
    {"SD7", "9.7", "4.3", "3.3", "1.45"}, {"SD8", "7.7", "3.7", "2.6", "1.25"}, {"S1", "20", "7.2", "6.6", "2.45"},
    {"S2", "15", "6.1", "5.2", "2.05"},  {"S3", "12", "5.0", "4.1", "1.7"},   {"S4", "9.7", "4.3", "3.3", "1.45"},
    {"S5", "7.7", "3.7", "2.6", "1.25"}, {"S6", "6.2", "3.1", "2.1", "1.05"}, {"S7", "5.0", "2.5", "1.7", "0.85"},
};

} // namespace

// "F17" and "f17" both match; an empty grade gives false.
bool IsAS1720Grade(const QString& Grade)
{
    return Grade.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
}

GradeValues Load(const QString& Path, const QString& Species, const QString& Grade)
{
    GradeValues v;
    v.AS1720 = IsAS1720Grade(Grade);
    const QString ws = v.AS1720 ? ReadFGradeProperties(Code, Path, Grade, false, false)
                                : ReadInGradeGradeProperties(Code, Path, Species, Grade, false);
    fillColumn(v.WorkingStress, ws);
    v.E = word(ws, 5);
    v.G = word(ws, 6);
    // For F grades the flag pair selects the list: false, false is working stress; true, true is
    // limit state softwood; true, false is limit state hardwood.
    const QString ls = v.AS1720 ? ReadFGradeProperties(Code, Path, Grade, true, true)
                                : ReadInGradeGradeProperties(Code, Path, Species, Grade, true);
    fillColumn(v.LimitStateSoftWood, ls);
    // Just four hardwood values are kept; the rest of that list is shared with the softwood
    // column.
    if (v.AS1720) {
        const QString hw = ReadFGradeProperties(Code, Path, Grade, true, false);
        v.FBHW = word(hw, 1);
        v.FTHW = word(hw, 2);
        v.FSHW = word(hw, 3);
        v.FCHW = word(hw, 4);
    }
    for (int c = 0; c < 3; ++c) {
        const QString chi = storedCapacity(Path, Species, v.AS1720, c + 1);
        // Words 5, 6 and 8 are not kept, since ChiText puts a fixed 0.8 there. Slot 4 therefore
        // holds word 7 and slot 5 holds word 9.
        const int words[6] = {1, 2, 3, 4, 7, 9};
        for (int i = 0; i < 6; ++i)
            v.Chi[c][i] = word(chi, words[i]);
    }
    v.Density = GetTimberDensity(Code, Path, Species);
    v.Moisture = GetTimberMoisture(Code, Path, Species);
    return v;
}

// The order must mirror fillColumn, with E and G as words 5 and 6, or saved values would be read
// back into the wrong fields.
QString WorkingStressText(const GradeValues& V)
{
    const PropertyColumn& c = V.WorkingStress;
    return joined({c.FB, c.FT, c.FS, c.FC, V.E, V.G, c.FP, c.FSJ, c.SG});
}

// Uses the same E and G as the working stress list, so an edit to either reaches both.
QString LimitStateText(const GradeValues& V)
{
    const PropertyColumn& c = V.LimitStateSoftWood;
    return joined({c.FB, c.FT, c.FS, c.FC, V.E, V.G, c.FP, c.FSJ, c.SG});
}

QString HardWoodText(const GradeValues& V)
{
    const PropertyColumn& c = V.LimitStateSoftWood;
    return joined({V.FBHW, V.FTHW, V.FSHW, V.FCHW, V.E, V.G, c.FP, c.FSJ, c.SG});
}

// Case runs from 1 to 3. Slots a b c d e f become "a b c d 0.8 0.8 e 0.8 f".
QString ChiText(const GradeValues& V, int Case)
{
    const ChiCase& x = V.Chi[Case - 1];
    const QString e = QStringLiteral("0.8");
    return joined({x[0], x[1], x[2], x[3], e, e, x[4], e, x[5]});
}

// Returns false and leaves Values untouched when no row matches. "SD4" gives prefix "SD" and
// number "4", hence 20, 7.2, 6.6 and 2.45; "S8" has no row.
bool StrengthGroup(const QString& Group, StrengthGroupValues& Values)
{
    QString prefix;
    // "SD" must be tested first, because such a name also contains "S" and would otherwise pick an
    // unseasoned row.
    if (Group.contains(QStringLiteral("SD")))
        prefix = QStringLiteral("SD");
    else if (Group.contains(QLatin1Char('S')))
        prefix = QStringLiteral("S");
    else
        return false;
    const QString number = Group.right(1);
    for (const GroupRow& row : GroupTable) {
        if (QLatin1String(row.group) == prefix + number) {
            Values = {QLatin1String(row.fpLS), QLatin1String(row.fsjLS), QLatin1String(row.fpWS),
                      QLatin1String(row.fsjWS)};
            return true;
        }
    }
    return false;
}

// An unknown group still becomes the SG text of both columns, but FP and FSJ keep their former
// values.
void ApplyStrengthGroup(GradeValues& V, const QString& Group)
{
    StrengthGroupValues g;
    if (StrengthGroup(Group, g)) {
        V.LimitStateSoftWood.FP = g.FPLimitState;
        V.LimitStateSoftWood.FSJ = g.FSJLimitState;
        V.WorkingStress.FP = g.FPWorkingStress;
        V.WorkingStress.FSJ = g.FSJWorkingStress;
    }
    V.WorkingStress.SG = Group;
    V.LimitStateSoftWood.SG = Group;
}

// Compares against what is stored now, not what Load saw. The test is on text, so "5" against
// "5.0" counts as a change.
bool Changed(const QString& Path, const QString& Species, const QString& Grade, const GradeValues& V)
{
    // The joined texts have nine words; this brings them to the eleven that paddedToEleven gives.
    const QString pad = QStringLiteral(" 0 0");
    const bool f = V.AS1720;
    const QString ws = f ? ReadFGradeProperties(Code, Path, Grade, false, false)
                         : ReadInGradeGradeProperties(Code, Path, Species, Grade, false);
    if (WorkingStressText(V) + pad != paddedToEleven(ws))
        return true;
    const QString ls = f ? ReadFGradeProperties(Code, Path, Grade, true, true)
                         : ReadInGradeGradeProperties(Code, Path, Species, Grade, true);
    if (LimitStateText(V) + pad != paddedToEleven(ls))
        return true;
    if (f && HardWoodText(V) + pad != paddedToEleven(ReadFGradeProperties(Code, Path, Grade, true, false)))
        return true;
    // Capacity lists are compared without padding, so a stored list with anything but 0.8 in words
    // 5, 6 or 8 counts as changed.
    for (int c = 1; c <= 3; ++c) {
        if (ChiText(V, c) != storedCapacity(Path, Species, f, c))
            return true;
    }
    return V.Density != GetTimberDensity(Code, Path, Species) || V.Moisture != GetTimberMoisture(Code, Path, Species);
}

QString ChangedQuestion(const QString& Grade)
{
    return QStringLiteral("You have changed the properties for ") + Grade
        + QStringLiteral(". Do you wish to save these changes?");
}

// True means the values were written; false covers both no difference and any answer but yes. One
// difference is enough to rewrite every list.
bool Modify(const QString& Path, const QString& Species, const QString& Grade, const GradeValues& V,
            const MessageHost& Host)
{
    if (!Changed(Path, Species, Grade, V))
        return false;
    if (newkelvrawerr::KELVRAMessageDlg(ChangedQuestion(Grade), mtWarning, mbYes | mbNo, 0, Host.application,
                                        Host.screen)
        != mrYes)
        return false;
    // The flag pairs must match those in Load, or a list would land in another one's place.
    if (V.AS1720) {
        WriteFGradeProperties(Code, Path, Grade, false, false, WorkingStressText(V));
        WriteFGradeProperties(Code, Path, Grade, true, true, LimitStateText(V));
        WriteFGradeProperties(Code, Path, Grade, true, false, HardWoodText(V));
        for (int c = 1; c <= 3; ++c)
            WriteFGradeCapacityFactors(Code, Path, Species, ChiText(V, c), c);
    } else {
        WriteInGradeGradeProperties(Code, Path, Species, Grade, false, WorkingStressText(V));
        WriteInGradeGradeProperties(Code, Path, Species, Grade, true, LimitStateText(V));
        for (int c = 1; c <= 3; ++c)
            WriteInGradeCapacityFactors(Code, Path, Species, ChiText(V, c), c);
    }
    // Density and moisture, like the capacity factors, are written by species with no grade
    // passed, so the edit is not confined to this grade.
    WriteTimberDensity(Code, Path, Species, V.Density);
    WriteTimberMoisture(Code, Path, Species, V.Moisture);
    return true;
}

QString NormalisationCaption(const QString& Species, const QString& Grade, bool IsDepth)
{
    return (IsDepth ? QStringLiteral("Depth Normalisation factors for ")
                    : QStringLiteral("Width Normalisation factors for "))
        + Grade + QLatin1Char(' ') + Species;
}

// Builds one row per size: the size in cell 0, then eight factors in cells 1 to 8. Empty Sizes
// gives no rows.
QList<QStringList> NormalisationRows(const QString& Path, const QString& Species, const QString& Grade,
                                     const QString& Sizes, bool IsDepth)
{
    QList<QStringList> rows;
    for (int i = 1; i <= WordCnt(Sizes); ++i) {
        const QString size = word(Sizes, i);
        const QString factors = IsDepth ? GetDepthNormalisation(Code, Path, Species, Grade, size)
                                        : GetWidthNormalisation(Code, Path, Species, Grade, size);
        QStringList row{size};
        for (int k = 1; k <= 8; ++k)
            row.append(word(factors, k));
        rows.append(row);
    }
    return rows;
}

// Starts at cell 1 to pass over the size. QStringList::value yields an empty string past the end,
// so short rows are filled with 1: {"90", "0.9"} becomes "0.9" followed by seven 1s, with a
// trailing space.
QString FactorText(const QStringList& Row)
{
    QString text;
    for (int k = 1; k <= 8; ++k) {
        const QString cell = Row.value(k);
        text += (cell.isEmpty() ? QStringLiteral("1") : cell) + QLatin1Char(' ');
    }
    return text;
}

// Writes each row without comparing or asking, unlike Modify. Cell 0 must still hold the size, as
// it is the key for the write.
void SaveNormalisationRows(const QString& Path, const QString& Species, const QString& Grade,
                           const QList<QStringList>& Rows, bool IsDepth)
{
    for (const QStringList& row : Rows) {
        if (IsDepth)
            WriteDepthNormisationFactors(Code, Path, Species, Grade, row.value(0), FactorText(row));
        else
            WriteWidthNormisationFactors(Code, Path, Species, Grade, row.value(0), FactorText(row));
    }
}

} // namespace TimberGradeValuesRules
} // namespace KelvracompInputDialogs
