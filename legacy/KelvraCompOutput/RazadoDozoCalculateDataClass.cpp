/*
 * Works out wind pressures on a building by two separate routes that share one object.
 * Calculate_AS1170_2_2002 runs calculateWall for winds 1 to 4; each fills a ResultRecord2002 entry
 * and its linked list of coefficients and pressures, and UpdateWindResultRecords then turns the
 * four lists into net records in p_WindResultRecordList. The older route is a set of Calc_ methods
 * called one by one, which leave coefficients in ResultRecord1989 and append through addRecord.
 * There the order matters: addRecord multiplies by whatever Qz holds at that moment, many steps
 * read Apex_Height from DetermineHeights, and Calc_Int_press may reuse wall and roof coefficients
 * stored earlier.
 */
#include "legacy/KelvraCompOutput/RazadoDozoCalculateDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace RazadoDozoCalculateDataClass {

using KelvraCompMath::DSin;
using KelvraCompMath::DTan;

namespace {

// y at x on the line through (x1, y1) and (x2, y2); y1 when x2 = x1; never
// clamped
double lin(double x, double x1, double x2, double y1, double y2)
{
    // Interpolate takes both keys before x, while lin takes x first, hence the reordering. lin(12,
    // 10, 15, -0.7, -0.5) gives -0.62. Callers that need a limit clamp x themselves.
    return KelvraCompMath::Interpolate(x1, x2, x, y1, y2);
}

// V_R = a - b R^k by region class
struct RegionalConstants {
    // k is negative, so b R^k shrinks as R grows and the speed climbs towards a.
    double a, b, k;
};
// The row order is the numbering returned by RegionClass, so the two must change together.
constexpr std::array<RegionalConstants, 5> RegionalSpeed = {{
    {67, 41, -0.1},
    {106, 92, -0.1},
    {122, 104, -0.1},
    {156, 142, -0.1},
    {104, 70, -0.045},
}};

// Md by region (A1 .. W) and direction value 0..8
constexpr double MdTable[11][9] = {
    {0.9, 0.95, 1, 0.95, 0.85, 0.8, 0.8, 0.8, 1},
    {0.8, 0.95, 1, 0.95, 0.9, 0.95, 0.8, 0.8, 1},
    {0.85, 1, 0.9, 0.85, 0.8, 0.8, 0.8, 0.8, 1},
    {0.9, 0.9, 0.95, 0.95, 0.95, 0.9, 0.9, 0.85, 1},
    {1, 0.95, 1, 0.9, 0.85, 0.8, 0.8, 0.85, 1},
    {0.85, 0.95, 1, 0.95, 0.85, 0.95, 1, 0.95, 1},
    {0.9, 1, 1, 0.9, 0.9, 0.9, 0.8, 0.9, 1},
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95},
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95},
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95},
    {1, 0.95, 0.9, 1, 1, 0.9, 0.8, 0.95, 1},
};

// Mz,cat rows z = 0, 3, 5, 10, 15, 20, 30 m; columns categories 1..4
constexpr double MzCatABW[7][4] = {
    {0.99, 0.91, 0.83, 0.75}, {0.99, 0.91, 0.83, 0.75}, {1.05, 0.91, 0.83, 0.75}, {1.12, 1.0, 0.83, 0.75},
    {1.16, 1.05, 0.89, 0.75}, {1.19, 1.08, 0.94, 0.75}, {1.22, 1.12, 1.0, 0.8},
};
// Used for region classes 2 and 3. Columns 1 and 2 are equal, as are 3 and 4, so in these regions
// the category matters only between 2 and 3.
constexpr double MzCatCD[7][4] = {
    {0.9, 0.9, 0.8, 0.8},     {0.9, 0.9, 0.8, 0.8},     {0.95, 0.95, 0.8, 0.8},   {1.0, 1.0, 0.89, 0.89},
    {1.07, 1.07, 0.95, 0.95}, {1.13, 1.13, 1.05, 1.05}, {1.2, 1.2, 1.15, 1.15},
};

// Table 5.3(A): zone 1..5, column h/d 0.5 / 1.0, value 1 / 2
constexpr double Table5_3A[5][2][2] = {
    {{-0.9, -0.4}, {-1.3, -0.6}}, {{-0.9, -0.4}, {-0.7, -0.3}}, {{-0.5, 0}, {-0.7, -0.3}},
    {{-0.3, 0.1}, {-0.7, 0.1}},   {{-0.2, 0.2}, {-0.7, 0.2}},
};

// Table 5.3(B): pitch 10..35 by 5, column h/d 0.25 / 0.5 / 1.0, value 1 / 2
constexpr double Table5_3BPitch[6] = {10, 15, 20, 25, 30, 35};
// In each cell value 1 lies below value 2. calculateWall scales value 1 for the local roof
// pressures, so swapping the pair would change those too.
constexpr double Table5_3B[6][3][2] = {
    {{-0.7, -0.3}, {-0.9, -0.4}, {-1.3, -0.6}}, {{-0.5, 0}, {-0.7, -0.3}, {-1.0, -0.5}},
    {{-0.3, 0.2}, {-0.4, 0}, {-0.7, -0.3}},     {{-0.2, 0.3}, {-0.3, 0.2}, {-0.5, 0}},
    {{-0.2, 0.4}, {-0.2, 0.3}, {-0.3, 0.2}},    {{0, 0.5}, {-0.2, 0.4}, {-0.2, 0.3}},
};

// Table 5.3(C): pitch 10, 15, 20, column h/d 0.25 / 0.5 / 1.0
constexpr double Table5_3CPitch[3] = {10, 15, 20};
// At 20 degrees the three columns agree on -0.6. That is why the steeper branch of
// CalculateTable5_3_C can start from a plain -0.6 without looking at h/d.
constexpr double Table5_3C[3][3] = {{-0.3, -0.5, -0.7}, {-0.5, -0.5, -0.6}, {-0.6, -0.6, -0.6}};
// The h/d value of each column of both tables; a ColumnPair indexes this array and the tables
// alike.
constexpr double HdKeys[3] = {0.25, 0.5, 1.0};

// A value of the 5.3(B) or (C) tables interpolated between two h/d columns
// (the same column twice takes it alone).
struct ColumnPair {
    // Zero-based columns with lower <= upper. Equal indices mean h/d lies outside the table and
    // its edge column is used unchanged.
    int lower, upper;
};

// Picks the columns around h/d without extrapolating: 0.2 gives {0, 0} and 1.4 gives {2, 2}.
// Exactly 0.5 gives {1, 2}, where the interpolation weight is 0 and column 1 results.
ColumnPair columnsOf5_3B(double hd)
{
    if (hd <= 0.25)
        return {0, 0};
    if (hd < 0.5)
        return {0, 1};
    if (hd < 1.0)
        return {1, 2};
    return {2, 2};
}

// Differs from columnsOf5_3B only at exactly 1.0, which here is the end of the pair {1, 2} instead
// of {2, 2}; both yield column 2.
ColumnPair columnsOf5_3C(double hd)
{
    if (hd <= 0.25)
        return {0, 0};
    if (hd < 0.5)
        return {0, 1};
    if (hd <= 1.0)
        return {1, 2};
    return {2, 2};
}

double inColumns(ColumnPair c, double hd, double lowerValue, double upperValue)
{
    // With h/d 0.4 and columns {0, 1} the weight is (0.4 - 0.25) / 0.25 = 0.6, so -0.7 and -0.9
    // give -0.82. Equal columns give equal keys, and lin then returns lowerValue.
    return lin(hd, HdKeys[c.lower], HdKeys[c.upper], lowerValue, upperValue);
}

// 1989 tables
constexpr double Z1989[7] = {0, 3, 5, 10, 15, 20, 30};
// Rows follow Z1989, columns are categories 1 to 4. The 0 and 3 m rows are the same, so the
// multiplier is constant up to 3 m.
constexpr double Mz1989[7][4] = {
    {0.99, 0.85, 0.75, 0.75}, {0.99, 0.85, 0.75, 0.75}, {1.05, 0.91, 0.75, 0.75}, {1.12, 1.00, 0.83, 0.75},
    {1.16, 1.05, 0.89, 0.75}, {1.19, 1.08, 0.94, 0.75}, {1.22, 1.12, 1.00, 0.80},
};
// regional speeds by zone A..D: serviceability, permissible, ultimate
constexpr double RegionalSpeed1989[4][3] = {{38, 41, 50}, {38, 49, 60}, {45, 57, 70}, {50, 69, 85}};
// A factor on pressure for the simple method, indexed by zoneIndex; RegionalSpeed1989 plays that
// part, as a speed, in the detailed method.
constexpr double ZoneFactor[4] = {1.0, 1.5, 2.3, 3.3};
// Columns run in the order of RegionalSpeed1989, so index j of Qz has the same meaning in both
// methods. The last column is 1.0, which leaves the ultimate pressure undivided.
constexpr double SimpleDivisor[4][3] = {{1.67, 1.5, 1.0}, {2.5, 1.5, 1.0}, {2.5, 1.5, 1.0}, {2.86, 1.5, 1.0}};
// Apex heights in m for the rows of SimpleHeightFactor. The first two rows there are equal, so
// heights up to 4 m share one factor.
constexpr double SimpleApex[5] = {0, 4, 7, 10, 15};
constexpr double SimpleHeightFactor[5][4] = {
    {1.1, 1.15, 0.85, 0.55}, {1.1, 1.15, 0.85, 0.55}, {1.2, 1.3, 0.9, 0.6}, {1.3, 1.45, 1.0, 0.65},
    {1.45, 1.6, 1.15, 0.75},
};
// roof pitch breakpoints P1..P9
constexpr double P[10] = {0, 10, 15, 20, 25, 30, 35, 45, 60, 90};

// simple windward roof: [ratio row r = 0.5 / 1.0][record 1 / 2][pitch 10..30]
constexpr double SimpleWindwardRoof[2][2][5] = {
    {{-0.95, -0.75, -0.45, -0.35, -0.25}, {0.0, 0.0, 0.25, 0.35, 0.35}},
    {{-1.4, -1.1, -0.75, -0.55, -0.35}, {0.0, 0.0, 0.0, 0.0, 0.25}},
};
// detailed windward roof, wind parallel or flat: zone 1..5, r <= 0.5 / r >= 1
constexpr double FlatRoofZones[5][2] = {{-0.9, -1.3}, {-0.9, -0.7}, {-0.5, -0.7}, {-0.3, 0.0}, {-0.2, 0.0}};
// detailed windward roof, perpendicular: [group key 0.25 / 0.5 / 1.0][record][P1..P7]
constexpr double RatioKeys[4] = {0, 0.25, 0.5, 1.0}; // groups 1..3
// Group 0 and the first entry of each row are padding, so that groups count from 1 like RatioKeys
// and columns line up with P1 to P7. The 45 degree column repeats the 35 degree one.
constexpr double PitchedWindward[4][2][8] = {
    {},
    {{0, -0.7, -0.5, -0.3, -0.2, -0.2, 0.0, 0.0}, {0, -0.3, 0.0, 0.2, 0.3, 0.4, 0.5, 0.5}},
    {{0, -0.9, -0.7, -0.4, -0.3, -0.2, -0.2, -0.2}, {0, -0.4, -0.3, 0.0, 0.2, 0.3, 0.4, 0.4}},
    {{0, -1.3, -1.0, -0.7, -0.5, -0.3, -0.2, -0.2}, {0, -0.6, -0.5, -0.3, 0.0, 0.2, 0.3, 0.3}},
};
// detailed leeward roof: [group][P1..P3]
constexpr double PitchedLeeward[4][4] = {{}, {0, -0.3, -0.5, -0.6}, {0, -0.5, -0.5, -0.6}, {0, -0.7, -0.6, -0.6}};

// zone 1..4 as an index 0..3; any other zone is region A
int zoneIndex(int zone)
{
    return zone >= 1 && zone <= 4 ? zone - 1 : 0;
}

// Multiplies the speed, so its effect on pressure is squared: importance 0 gives 1.1 on speed and
// 1.21 on pressure. Values not listed count as 1.0.
double importanceMultiplier(int importance)
{
    switch (importance) {
    case 0: return 1.1;
    case 2: return 0.9;
    case 3: return 0.8;
    default: return 1.0;
    }
}

// whole centimetres, toward zero; a value given to the centimetre stays it
double truncateToCentimetres(double metres)
{
    const double centimetres = metres * 100;
    // The small nudge makes up for binary rounding: 4.35 * 100 comes out just under 435 and would
    // otherwise be cut to 4.34. A true fraction is still dropped, so 4.357 becomes 4.35. The nudge
    // follows the sign so that negative values behave alike.
    return std::trunc(centimetres + (centimetres >= 0 ? 1e-7 : -1e-7)) / 100;
}

// a category as a whole column 1..4 of a table (NaN as 1)
int categoryColumn(double value)
{
    // Written as a negated test so that NaN lands in column 1 and never reaches the integer
    // conversion below.
    if (!(value >= 1))
        return 1;
    if (value >= 4)
        return 4;
    return static_cast<int>(value);
}

bool isHipGableOrDutch(TBuildingType t)
{
    return t == Hip || t == Gable || t == D_Gable;
}

QString pitchText(double pitch)
{
    return KelvraCompString::Real_to_str(pitch, 0, 1, 1);
}

bool isSkillionText(const QString& roofType)
{
    // Only the first letter is examined, in either case, so every roof type text starting with S
    // is treated as a skillion.
    return roofType.startsWith(QLatin1Char('S'), Qt::CaseInsensitive);
}

} // namespace

// ------------------------------------------------------------ free routines

TNewOutputRec* AddNewOutputRecData(TNewOutputRec*& head, TBuildingLocation location, const QString& label,
                                   double coefficient1, double coefficient2, double extentFrom, double extentTo)
{
    // The list owns the new record until DisposeNewOutputRecData frees it. Pressures are not set
    // here; calculateWall fills them in one pass once the wall's list is complete.
    auto* rec = new TNewOutputRec;
    rec->location = location;
    // Labels keep three characters at most, the length of marks such as WA1 or RA4.
    rec->AreaLabel = label.left(3);
    rec->coefficient[1] = coefficient1;
    rec->coefficient[2] = coefficient2;
    rec->extentfrom = extentFrom;
    rec->extentto = extentTo;
    if (!head) {
        // head is taken by reference, so the first record becomes the caller's list.
        head = rec;
    } else {
        // Records go to the end because order carries meaning: UpdateWindResultRecords recognises
        // a surface by neighbouring records with the same location.
        TNewOutputRec* last = head;
        while (last->next)
            last = last->next;
        last->next = rec;
    }
    return rec;
}

// Leaves head null, so calling it again does nothing and the same variable can start a new list.
void DisposeNewOutputRecData(TNewOutputRec*& head)
{
    while (head) {
        // The link has to be read before the record that holds it is deleted.
        TNewOutputRec* next = head->next;
        delete head;
        head = next;
    }
}

double RegionalWindSpeed(int regionClass, double years)
{
    // The clamp keeps at() from throwing on an unknown class; such a class takes the nearest end
    // row.
    const RegionalConstants& c = RegionalSpeed.at(std::clamp(regionClass, 0, 4));
    // Class 0 at 500 years: 500^-0.1 is about 0.537, so 67 - 41 * 0.537 is about 45 m/s. At 1 year
    // the power is 1 and 67 - 41 = 26, which the floor below lifts to 30.
    const double speed = c.a - c.b * std::pow(years, c.k);
    // the floor also takes the place of a speed that is no number
    return speed > 30 ? speed : 30.0;
}

// The result is an index into RegionalSpeed and also chooses between the two Mz,cat tables.
// Regions without a case of their own share class 0.
int RegionClass(RegionType region)
{
    switch (region) {
    case B: return 1;
    case C: return 2;
    case D: return 3;
    case WW: return 4;
    default: return 0;
    }
}

double RegionAddFact(RegionType region)
{
    // Applied to the speed, so 1.05 raises the pressure by about 10 percent and 1.1 by 21 percent.
    return region == C ? 1.05 : region == D ? 1.1 : 1.0;
}

double DirectionMultiplier(RegionType region, int direction)
{
    // The enumerator's number is the table row, so the order of RegionType must stay that of
    // MdTable.
    const int r = std::clamp(static_cast<int>(region), 0, 10);
    // A direction outside the table is treated as AnyDirection instead of being clamped to a
    // neighbouring sector, which would pick an unrelated multiplier.
    const int d = direction >= 0 && direction <= AnyDirection ? direction : AnyDirection;
    return MdTable[r][d];
}

double MzCatTable(int regionClass, int row, int category)
{
    // Row and category count from 1, in step with MzCatHeights and the category numbers, and are
    // shifted here for the zero-based tables.
    const int i = std::clamp(row, 1, 7) - 1;
    const int k = std::clamp(category, 1, 4) - 1;
    return regionClass == 2 || regionClass == 3 ? MzCatCD[i][k] : MzCatABW[i][k];
}

double rat(double a, double a1, double a2)
{
    // The fraction of the way from a1 to a2. The two must differ; interp checks this for x but
    // relies on its callers for y.
    return (a - a1) / (a2 - a1);
}

double inter_val(double r, double f1, double f2)
{
    // r is not limited to 0 to 1, so a value beyond its keys continues the straight line.
    return f1 + (f2 - f1) * r;
}

double interp(double x, double x1, double x2, double y, double y1, double y2, double f11, double f12, double f21,
              double f22)
{
    // In the f arguments the first digit is the x key and the second the y key: f12 belongs to x1
    // and y2. Mixing up f12 and f21 at a call would still compile and give plausible numbers.
    const double ry = rat(y, y1, y2);
    // Equal x keys leave only the y interpolation and f21 and f22 are ignored. Calc_net_pressures
    // uses this on purpose and passes zeros for them.
    if (x1 == x2)
        return inter_val(ry, f11, f12);
    const double rx = rat(x, x1, x2);
    const double a = inter_val(rx, f11, f21);
    const double b = inter_val(rx, f12, f22);
    return inter_val(ry, a, b);
}

// One wrap only, so the result is a sector 0 to 7 for n from -8 to 15. A sector's neighbours stay
// well inside that: -1 becomes 7 and 8 becomes 0.
int CheckSearchValue(int n)
{
    if (n < 0)
        return n + 8;
    if (n >= 8)
        return n - 8;
    return n;
}

int FindWindDirectionNumber(int label, int orientation, int direction)
{
    // A wall step or a wind step counts two of the eight sectors, a quarter turn. Orientation 7,
    // label 4 and direction 1 give 7 + 8 - 2 = 13, wrapped to 5. SetCurrentDirectionWindSpeed
    // applies a full modulo to the result because one wrap need not be enough.
    return CheckSearchValue(orientation + 2 * label - 2 * direction);
}

void DS(bool sheetForm, double value, QString& text)
{
    // Negative extents are codes and not distances, so they print as text. The negated test sends
    // NaN the same way.
    if (!(value >= 0)) {
        text = QStringLiteral("All");
        return;
    }
    text = KelvraCompString::Real_to_str(value, 0, 2, 0);
    if (sheetForm) {
        text += QLatin1Char('>');
        // Pads with blanks to six characters; a longer text is left whole.
        text = text.leftJustified(6, QLatin1Char(' '));
    } else {
        text += QStringLiteral(" <");
    }
}

// ------------------------------------------------------------ result records

const ZMClassInfo WindResultRecordClass::ClassInfo{
    "WindResultRecordClass", &ZMObjectClass::ClassInfo,
    [](ZMObjectClass* parent) -> ZMObjectClass* { return new WindResultRecordClass(parent); }};

WindResultRecordClass::WindResultRecordClass(ZMObjectClass* owner) : ZMObjectClass(owner)
{
    saveData.Uniform = false;
}

// Copies the name and the saved values but not the owner. UpdateWindResultRecords uses it to start
// a net record from an external one.
void WindResultRecordClass::PastePropertiesTo(WindResultRecordClass& target) const
{
    target.setName(name());
    target.saveData = saveData;
}

// ------------------------------------------------------------ the object

TRazadoDozoCalcData::TRazadoDozoCalcData() = default;

TRazadoDozoCalcData::~TRazadoDozoCalcData()
{
    // The result records hold plain owning pointers, so both 1989 lists and each wall's list must
    // be freed by hand here.
    DisposeOutPutRecData();
    for (T2002ResultRecord& rec : ResultRecord2002)
        DisposeNewOutputRecData(rec.StartOutputRec);
}

void TRazadoDozoCalcData::GetResultRecord2002(int index, T2002ResultRecord& rec) const
{
    // Walls count from 1. For an index outside 1 to 4 rec stays as the caller passed it.
    if (index >= 1 && index <= 4)
        rec = ResultRecord2002[index];
}

TBuildingType TRazadoDozoCalcData::GetApplicableRoofType(const T2002InputRecord& input, TBuildingType x)
{
    // A gable on either end decides the type for the whole roof, and a plain gable wins over
    // D_Gable. With B as Hip and D as Gable, winds 1 and 3 see a gable, while wind 2 uses B's own
    // type and wind 4 uses D's.
    if (input.RoofTypeB == Gable || input.RoofTypeD == Gable)
        return Gable;
    if (input.RoofTypeB == D_Gable || input.RoofTypeD == D_Gable)
        return D_Gable;
    return x;
}

double TRazadoDozoCalcData::DetermineMzCat(const T2002InputRecord& input, bool useDirectionCategory,
                                           int direction, int regionClass, double z, int upper, int lower) const
{
    // A separate category per direction applies only when it is asked for and the direction can
    // index the array; otherwise the single terrain category is used.
    const double t = useDirectionCategory && direction >= 0 && direction <= AnyDirection
                         ? input.CategoryArray[direction]
                         : input.TerrainCategory;
    const int k = categoryColumn(t);
    // For a whole category k2 equals k, both height results match and the last lin returns the
    // first. Category 4 and above stay in column 4.
    const int k2 = std::min(4, t > k ? k + 1 : k);
    const double zl = MzCatHeights[std::clamp(lower, 1, 7)];
    const double zu = MzCatHeights[std::clamp(upper, 1, 7)];
    // Height first, within each of two category columns, then category. For class 0 at 7 m with
    // category 2.5: column 2 gives 0.946 between 0.91 and 1.0, column 3 gives 0.83, and the mean
    // is 0.888.
    const double m1 = lin(z, zl, zu, MzCatTable(regionClass, lower, k), MzCatTable(regionClass, upper, k));
    const double m2 = lin(z, zl, zu, MzCatTable(regionClass, lower, k2), MzCatTable(regionClass, upper, k2));
    return lin(t, k, k2, m1, m2);
}

void TRazadoDozoCalcData::CalculateTable5_3_A(TNewOutputRec*& head, TRoofArray& rows, TBuildingLocation location,
                                              double hd, double h, double length, double start)
{
    // h/d is held between 0.5 and 1. For zone 1 at h/d 0.75 the pair is halfway between the
    // columns: -1.1 and -0.5.
    auto value = [hd](int zone, int v) {
        const double at05 = Table5_3A[zone - 1][0][v];
        const double at10 = Table5_3A[zone - 1][1][v];
        if (hd <= 0.5)
            return at05;
        if (hd >= 1)
            return at10;
        return lin(hd, 0.5, 1.0, at05, at10);
    };
    double s = start;
    int i = 1;
    int m = 0;
    // Walks downwind through zones ending at 0.5h, h, 2h and 3h, with the rest as zone 5. With h =
    // 4, length 10 and start 0 the strips are 0-2, 2-4, 4-8 and 8-10. A start further in skips the
    // zones already passed: start 5 begins in zone 3 with 5-8. Because m only grows, each pass
    // moves on even when zones have no length, and at most five strips arise.
    while (s < length) {
        double end;
        if (s < 0.5 * h && m < 1) {
            m = 1;
            end = 0.5 * h;
        } else if (s < h && m < 2) {
            m = 2;
            end = h;
        } else if (s < 2 * h && m < 3) {
            m = 3;
            end = 2 * h;
        } else if (s < 3 * h && m < 4) {
            m = 4;
            end = 3 * h;
        } else {
            m = 5;
            end = length;
        }
        // The printed end is cut at the roof's length, while s below takes the uncut zone end,
        // which then stops the loop.
        const double to = std::min(length, end);
        const double v1 = value(m, 0);
        const double v2 = value(m, 1);
        if (i <= 5)
            rows[i] = {s, to, v1, v2};
        // rows keeps value 1 first but the list record takes value 2 first, so code reading one
        // must not assume the order of the other.
        AddNewOutputRecData(head, location, QString(), v2, v1, s, to);
        ++i;
        s = end;
    }
}

void TRazadoDozoCalcData::CalculateTable5_3_B(TNewOutputRec*& head, TRoofArray& rows, TBuildingLocation location,
                                              double hd, double a)
{
    const ColumnPair c = columnsOf5_3B(hd);
    auto atRow = [&](int row, int v) {
        return inColumns(c, hd, Table5_3B[row][c.lower][v], Table5_3B[row][c.upper][v]);
    };
    double q[2];
    if (a <= 35) {
        // Finds the first pitch row above a. At 22 degrees and h/d 0.25 that is the 25 degree row
        // with 20 below it, giving -0.26 and 0.24. Below 10 degrees both rows are the first, and
        // at 35 both are the last, so nothing is extrapolated.
        int upper = 5;
        for (int row = 0; row < 6; ++row)
            if (Table5_3BPitch[row] > a) {
                upper = row;
                break;
            }
        const int lower = a >= 35 ? 5 : std::max(0, upper - 1);
        if (a >= 35)
            upper = 5;
        for (int v = 0; v < 2; ++v)
            q[v] = lin(a, Table5_3BPitch[lower], Table5_3BPitch[upper], atRow(lower, v), atRow(upper, v));
    } else {
        // From 45 degrees on, value 1 is 0 and value 2 is 0.8 sin a, whatever h/d is. Between 35
        // and 45 the last table row is blended into the 45 degree values to avoid a jump: at 40
        // degrees and h/d 0.25 value 2 is midway between 0.5 and 0.566, about 0.533.
        const double steep[2] = {0.0, 0.8 * DSin(a)};
        const double at45[2] = {0.0, 0.8 * DSin(45)};
        for (int v = 0; v < 2; ++v)
            q[v] = a < 45 ? lin(a, 35, 45, atRow(5, v), at45[v]) : steep[v];
    }
    // The extents of -1 say that the coefficients hold for the whole roof face rather than a strip
    // of it.
    rows[1] = {-1, -1, q[0], q[1]};
    AddNewOutputRecData(head, location, QString(), q[0], q[1], -1, -1);
}

void TRazadoDozoCalcData::CalculateTable5_3_C(TNewOutputRec*& head, TRoofArray& rows, TBuildingLocation location,
                                              double hd, double bd, double a)
{
    const ColumnPair c = columnsOf5_3C(hd);
    auto atRow = [&](int row) { return inColumns(c, hd, Table5_3C[row][c.lower], Table5_3C[row][c.upper]); };
    double q1;
    if (a <= 20) {
        int lower, upper;
        // Below 10 degrees the first row holds. At 10 and at 20 both indices are the same, so the
        // row is taken alone.
        if (a <= 10) {
            lower = upper = 0;
        } else if (a < 15) {
            lower = 0;
            upper = 1;
        } else if (a < 20) {
            lower = 1;
            upper = 2;
        } else {
            lower = upper = 2;
        }
        q1 = lin(a, Table5_3CPitch[lower], Table5_3CPitch[upper], atRow(lower), atRow(upper));
    } else {
        // From 25 degrees b/d governs. The middle formula meets both limits, -0.06 * 10 = -0.6 at
        // b/d 3 and -0.06 * 15 = -0.9 at 8; b/d 5 gives -0.72. For 20 to 25 degrees the value runs
        // from -0.6 to that, so 22 degrees gives -0.648.
        double steep;
        if (bd <= 3)
            steep = -0.6;
        else if (bd >= 8)
            steep = -0.9;
        else
            steep = -0.06 * (7 + bd);
        q1 = a < 25 ? lin(a, 20, 25, -0.6, steep) : steep;
    }
    rows[1][0] = -1;
    rows[1][1] = -1;
    rows[1][2] = q1;
    // This table has one value per case. The 0 as second coefficient tells UpdateWindResultRecords
    // that there is no alternative to list.
    AddNewOutputRecData(head, location, QString(), q1, 0, -1, -1);
}

void TRazadoDozoCalcData::Calculate_AS1170_2_2002(TWindProcess& windProcess)
{
    // All four lists must be complete before the conversion below, which reads them together. The
    // call can be repeated, since each wall's list and the result list are emptied before being
    // refilled.
    for (int r = 1; r <= 4; ++r)
        calculateWall(windProcess, r);
    UpdateWindResultRecords(windProcess);
}

void TRazadoDozoCalcData::calculateWall(TWindProcess& windProcess, int r)
{
    T2002ResultRecord& R = ResultRecord2002[r];
    const T2002InputRecord& I = *windProcess.GetInputRecord2002();

    // 1. pitches and roof type this wind sees
    double aU, aD, aR;
    TBuildingType t;
    // r is the wall facing the wind. aU is the pitch on that side, aD the pitch on the opposite
    // side, and aR the mean of the two sides lying along the wind.
    switch (r) {
    case 1:
        aU = I.RoofPitchA;
        aD = I.RoofPitchC;
        aR = (I.RoofPitchB + I.RoofPitchD) / 2;
        t = GetApplicableRoofType(I, I.RoofTypeB);
        break;
    case 2:
        aU = I.RoofPitchB;
        aD = I.RoofPitchD;
        aR = (I.RoofPitchA + I.RoofPitchC) / 2;
        t = I.RoofTypeB;
        break;
    case 3:
        aU = I.RoofPitchC;
        aD = I.RoofPitchA;
        aR = (I.RoofPitchB + I.RoofPitchD) / 2;
        t = GetApplicableRoofType(I, I.RoofTypeB);
        break;
    default:
        aU = I.RoofPitchD;
        aD = I.RoofPitchB;
        aR = (I.RoofPitchA + I.RoofPitchC) / 2;
        t = I.RoofTypeD;
        break;
    }
    // True when the wind blows from wall 1 or 3; the building's width is then its length along the
    // wind.
    const bool alongAC = r == 1 || r == 3;

    // 2. heights
    DisposeNewOutputRecData(R.StartOutputRec);
    const double wallHeight = windProcess.GetWallHeight();
    R.TotalHeight = wallHeight + windProcess.GetRoofHeight();
    // The reference height is midway between the wall top and the roof top: walls of 3 m with a 2
    // m roof give a total of 5 and a height of 4. A raised building lifts both figures by the same
    // amount.
    R.Height_z = wallHeight + (R.TotalHeight - wallHeight) / 2;
    if (I.ElevatedBuilding) {
        const double e = windProcess.GetAverageElevatedBuildingHeight();
        R.TotalHeight += e;
        R.Height_z += e;
    }
    // Rounding comes before h is copied, so the table lookups, zones and ratios below all work
    // with the height as reported.
    R.TotalHeight = truncateToCentimetres(R.TotalHeight);
    R.Height_z = truncateToCentimetres(R.Height_z);
    R.WindWardWall = r;
    const double h = R.Height_z;

    // 3. roof parts
    const bool gableLike = t == Gable || t == D_Gable;
    // A hip roof shows all three parts to each wind. A gable shows its two slopes to winds 1 and 3
    // only. A skillion has one slope, which is upwind when the wind comes from the wall named in
    // PitchSkilfromWall and downwind from the opposite one.
    R.CheckUpRoof = t == Hip || (alongAC && (gableLike || (t == Skillon && I.PitchSkilfromWall == r)));
    R.CheckDownRoof = t == Hip || (alongAC && (gableLike || (t == Skillon && I.PitchSkilfromWall != r)));
    R.CheckCrossRoof = t == Hip || !alongAC;

    // 4. - 6. region class, directions, region factor
    const int c = RegionClass(I.Region);
    R.CurrentDirections = {};
    const bool anyDirection = I.WallAOrientation == AnyDirection;
    // Without a known orientation there is one case to compute, held in slot 1. Otherwise slot 1
    // is the wall's own sector and slots 2 and 3 its neighbours.
    if (anyDirection) {
        R.CurrentDirections[1] = AnyDirection;
    } else {
        const int o = std::clamp(static_cast<int>(I.WallAOrientation), 0, DirectionCount - 1);
        R.CurrentDirections[1] = o;
        R.CurrentDirections[2] = PreviousDirection(o);
        R.CurrentDirections[3] = NextDirection(o);
        // Only wall A's orientation is given, so the three sectors are turned by 90 degrees r - 1
        // times: none for wall 1, twice for wall 3.
        for (int turn = 1; turn < r; ++turn)
            for (int i = 1; i <= 3; ++i)
                R.CurrentDirections[i] = RotateBy90(R.CurrentDirections[i]);
    }
    R.AddFact = RegionAddFact(I.Region);

    // 7. height rows of Mz,cat; past the table the 20 and 30 m rows extrapolate
    int firstAbove = 0;
    int firstAtLeast = 0;
    for (int row = 1; row <= 7; ++row)
        if (MzCatHeights[row] > h) {
            firstAbove = row;
            break;
        }
    for (int row = 1; row <= 7; ++row)
        if (MzCatHeights[row] >= h) {
            firstAtLeast = row;
            break;
        }
    // The message does not stop the calculation, so the row indices below need a value for the
    // case where nothing was found.
    if (firstAbove == 0)
        newkelvrawerr::KELVRAShowMessage(QString::fromLatin1(MzCatErrorText));
    if (firstAtLeast == 0)
        newkelvrawerr::KELVRAShowMessage(QString::fromLatin1(MzCatErrorText));
    const int lower = firstAbove == 0 ? 6 : std::max(1, firstAbove - 1);
    const int upper = firstAtLeast == 0 ? 7 : firstAtLeast;

    // 8. - 9. wind speeds
    R.Vrstrength = RegionalWindSpeed(c, I.ARIStrength);
    R.VrServiceability = RegionalWindSpeed(c, I.ARIServiceability);
    // Cleared so that slots 2 and 3 read as zero when only one direction is computed.
    R.Md = {};
    R.Mzcat_ = {};
    R.Ms = {};
    R.Mt = {};
    // Per-direction categories and multipliers cannot be looked up without an orientation, so the
    // single entered values are used even if separate ones are switched on.
    if (anyDirection) {
        R.Md[1] = DirectionMultiplier(I.Region, AnyDirection);
        R.Mzcat_[1] = DetermineMzCat(I, false, AnyDirection, c, h, upper, lower);
        R.Ms[1] = I.Ms_entered;
        R.Mt[1] = I.Mt_entered;
        const double m = R.Md[1] * R.Mzcat_[1] * R.Ms[1] * R.Mt[1] * R.AddFact;
        R.Vsit_strength = R.Vrstrength * m;
        R.Vsit_serviceability = R.VrServiceability * m;
    } else {
        // The loop keeps the largest speed, so both start from 0.
        R.Vsit_strength = 0;
        R.Vsit_serviceability = 0;
        // Multipliers are combined within one sector before the sectors are compared, so the
        // result is a speed that one sector really gives. SetCurrentDirectionWindSpeed instead
        // takes the maximum of each factor on its own.
        for (int i = 1; i <= 3; ++i) {
            const int d = R.CurrentDirections[i];
            R.Md[i] = DirectionMultiplier(I.Region, d);
            R.Mzcat_[i] = DetermineMzCat(I, I.UseDifferentTerrainCategory, d, c, h, upper, lower);
            R.Ms[i] = I.UseDifferentMs ? I.ShieldingArray[d] : I.Ms_entered;
            R.Mt[i] = I.UseDifferentMt ? I.Topog_MultArray[d] : I.Mt_entered;
            const double m = R.Md[i] * R.Mzcat_[i] * R.Ms[i] * R.Mt[i] * R.AddFact;
            R.Vsit_strength = std::max(R.Vsit_strength, R.Vrstrength * m);
            R.Vsit_serviceability = std::max(R.Vsit_serviceability, R.VrServiceability * m);
        }
    }

    // 10. air and the local zone size
    R.Qair = 1.2;
    const double width = windProcess.GetWidth();
    const double depth = windProcess.GetDepth();
    // The size of the edge zones with raised local pressure. A building of 20 by 10 m with h = 4
    // gives min(2, 4, 4) = 2 m whichever side is the longer, and localArea = 1 m2.
    const double a = std::min({0.2 * depth, 0.2 * width, h});
    R.LocalPressLength_a = a;
    const double localArea = 0.25 * a * a;

    // 11. windward wall
    R.Cpe_ww = I.ElevatedBuilding ? 0.8 : 0.7;
    // An extent to of -1 means the full face; UpdateWindResultRecords replaces it with the
    // building's size across the wind.
    AddNewOutputRecData(R.StartOutputRec, WindWall, QString(), R.Cpe_ww, 0, 0, -1);
    AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("WA1"), 1.25 * R.Cpe_ww, 0, 0, -1);

    // 12. ratios
    const double d = alongAC ? width : depth;
    // d is the plan length along the wind and b the one across it, so both swap between winds 1
    // and 3 and winds 2 and 4.
    const double b = alongAC ? depth : width;
    R.d_b_ratio = d / b;
    R.b_d_ratio = b / d;
    R.h_d_ratio = h / d;

    // 13. leeward wall
    const double q = R.d_b_ratio;
    // For a gable end or a flat upwind slope the leeward suction weakens as the building gets
    // longer along the wind: d/b 1.5 gives -0.4, and from 4 on it stays at -0.2.
    if ((!alongAC && gableLike) || aU < 10) {
        if (q <= 1)
            R.Cpe_lw = -0.5;
        else if (q <= 2)
            R.Cpe_lw = lin(q, 1, 2, -0.5, -0.3);
        else if (q < 4)
            R.Cpe_lw = lin(q, 2, 4, -0.3, -0.2);
        else
            R.Cpe_lw = -0.2;
    } else if (aU <= 15) {
        // From here the pitch governs. The pieces join at 15 and 20 degrees, so the value moves
        // from -0.3 to -0.5 without a step there.
        R.Cpe_lw = -0.3;
    } else if (aU <= 20) {
        R.Cpe_lw = lin(aU, 15, 20, -0.3, -0.4);
    } else if (aU < 25) {
        R.Cpe_lw = lin(aU, 20, 25, -0.4, -0.5);
    } else if (q <= 0.1) {
        // From 25 degrees d/b counts again, but only for very shallow plans: 0.2 gives -0.625 and
        // beyond 0.3 it is -0.5.
        R.Cpe_lw = -0.75;
    } else if (q <= 0.3) {
        R.Cpe_lw = lin(q, 0.1, 0.3, -0.75, -0.5);
    } else {
        R.Cpe_lw = -0.5;
    }
    AddNewOutputRecData(R.StartOutputRec, LeeWall, QString(), R.Cpe_lw, 0, 0, -1);

    // 14. side walls, zones of h along the wind
    constexpr double sideCpe[5] = {0, -0.65, -0.5, -0.3, -0.2};
    const double L = d;
    // Strips as long as h, measured from the windward edge, the fourth taking all that remains.
    // With h = 4 and L = 10: 0-4 at -0.65, 4-8 at -0.5 and 8-10 at -0.3.
    for (int i = 1; i <= 4; ++i) {
        const double from = (i - 1) * h;
        if (!(from < L))
            break;
        const double to = i == 4 ? L : std::min(L, i * h);
        R.Cpe_sw[i] = {from, to, sideCpe[i]};
        AddNewOutputRecData(R.StartOutputRec, SideWall, QString(), sideCpe[i], 0, from, to);
    }
    const double s = sideCpe[1];
    // In the local records the extents have another meaning: from carries the zone's area and to
    // its width. The factors act on the strongest side wall value, so SA1 is -0.975 and SA2 -1.3.
    // Buildings over 25 m use their own marks and add a factor of 3.
    if (h <= 25) {
        AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("SA1"), 1.5 * s, 0, localArea, a);
        AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("SA2"), 2.0 * s, 0, localArea,
                            0.5 * a);
    } else {
        AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("SA3"), 1.5 * s, 0, localArea, a);
        AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("SA4"), 2.0 * s, 0, localArea, a);
        AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("SA5"), 3.0 * s, 0, localArea,
                            0.5 * a);
    }

    // 15. underside of a raised floor
    const double e = windProcess.GetAverageElevatedBuildingHeight();
    if (I.ElevatedBuilding && e > 0) {
        R.el_h_ratio = e / h;
        // The coefficients grow in proportion to the clearance and are complete at a third of h.
        // With e = 0.6 and h = 4 the ratio is 0.15 and f is 0.45, giving 0.36 and -0.27.
        const double f = R.el_h_ratio < 1.0 / 3 ? R.el_h_ratio / (1.0 / 3) : 1.0;
        R.Cpe_uf[1] = 0.8 * f;
        R.Cpe_uf[2] = -0.6 * f;
        AddNewOutputRecData(R.StartOutputRec, UnderFloor, QString(), R.Cpe_uf[1], R.Cpe_uf[2], -1, -1);
    }

    // 16. upwind roof
    const double roofRise = R.TotalHeight - wallHeight;
    const bool pitchedRoof = isHipGableOrDutch(t);
    if (R.CheckUpRoof) {
        // Steep slopes get one pair of values for the face, flat ones the strips of table A. For
        // winds 1 and 3 on a pitched roof the strips stop at half the building's length, where the
        // downwind slope takes over.
        if (aU >= 10) {
            CalculateTable5_3_B(R.StartOutputRec, R.Cpe_upr, UpRoof, R.h_d_ratio, aU);
        } else {
            const double length = pitchedRoof ? (alongAC ? L / 2 : roofRise) : L;
            CalculateTable5_3_A(R.StartOutputRec, R.Cpe_upr, UpRoof, R.h_d_ratio, h, length, 0);
        }
        // Needs the call just made, as it reads the first row written there. A value of -0.9 gives
        // -1.35 for RA1 and -1.8 for RA2.
        const double u = R.Cpe_upr[1][2];
        AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("RA1"), 1.5 * u, 0, localArea, a);
        AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("RA2"), 2.0 * u, 0, localArea,
                            0.5 * a);
    }

    // 17. downwind roof
    if (R.CheckDownRoof) {
        if (aD >= 10) {
            CalculateTable5_3_C(R.StartOutputRec, R.Cpe_downr, DownRoof, R.h_d_ratio, R.b_d_ratio, aD);
            const double v = R.Cpe_downr[1][2];
            AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("RA3"), 1.5 * v, 0, localArea,
                                a);
            AddNewOutputRecData(R.StartOutputRec, LocalWallPressure, QStringLiteral("RA4"), 2.0 * v, 0, localArea,
                                0.5 * a);
        } else {
            double start = 0;
            double length = L;
            if (pitchedRoof && !alongAC) {
                start = width - roofRise;
                length = width;
            } else if (pitchedRoof) {
                // Zones are counted from the windward edge of the building and not from the ridge.
                // With L = 12 and h = 4 the downwind half starts at 6, inside the zone from h to
                // 2h.
                start = L / 2;
            }
            CalculateTable5_3_A(R.StartOutputRec, R.Cpe_downr, DownRoof, R.h_d_ratio, h, length, start);
        }
    }

    // 18. crosswind roof
    if (R.CheckCrossRoof) {
        // Winds 2 and 4 run the full depth, so strips apply. Winds 1 and 3 reach this only for a
        // hip roof, whose side slopes use the mean pitch aR.
        if (!alongAC)
            CalculateTable5_3_A(R.StartOutputRec, R.Cpe_crossr, CrossRoof, R.h_d_ratio, h, depth, 0);
        else
            CalculateTable5_3_C(R.StartOutputRec, R.Cpe_crossr, CrossRoof, R.h_d_ratio, R.b_d_ratio, aR);
    }

    // 19. internal pressure
    auto permeable = [&I](int w) { return w >= 1 && w <= 6 && I.PermeableWalls[w]; };
    const int W = r;
    // Zero stands for no second value. It is set before the switch because many cases assign only
    // the first.
    R.Cpi[2] = 0;
    switch (I.DominentOpeningCondition) {
    case 0:
        R.Cpi[1] = permeable(W) ? 0.6 : -0.3;
        break;
    case 1:
        if (permeable(W)) {
            R.Cpi[1] = -0.1;
            R.Cpi[2] = 0.2;
        } else {
            R.Cpi[1] = -0.3;
        }
        break;
    case 2:
        R.Cpi[1] = -0.3;
        break;
    case 3:
        R.Cpi[1] = -0.2;
        break;
    // A dominant opening passes the outside pressure at its wall to the inside. This needs the
    // wall coefficients from steps 11, 13 and 14, so the internal pressure cannot be moved ahead
    // of them.
    case 4: {
        const bool windward = permeable(W);
        double ce;
        if (windward) {
            ce = R.Cpe_ww;
            if (permeable(4))
                R.Cpi[2] = std::min({R.Cpe_upr[1][2], R.Cpe_downr[1][2], R.Cpe_crossr[1][2]});
        } else {
            // The wall opposite W, wrapped into 1 to 4: W = 3 gives 5 and then 1. If that wall is
            // open the leeward value counts, otherwise the strongest side wall value.
            int o = W + 2;
            if (o > 4)
                o -= 4;
            ce = permeable(o) ? R.Cpe_lw : R.Cpe_sw[1][2];
        }
        switch (I.DominentOpeningRatio) {
        case 0:
            R.Cpi[1] = -0.3;
            break;
        case 1:
            if (windward) {
                R.Cpi[1] = -0.1;
                R.Cpi[2] = 0.2;
            } else if (permeable(5)) {
                R.Cpi[1] = -0.3;
                R.Cpi[2] = 0.15 * ce;
            } else {
                R.Cpi[1] = -0.3;
            }
            break;
        // the reduction of ratios 2 and 3 belongs to an opening on the
        // windward wall; elsewhere the full external coefficient acts inside
        case 2:
            // A windward coefficient of 0.7 gives 0.49 here and 0.595 at ratio 3.
            R.Cpi[1] = windward ? 0.7 * ce : ce;
            break;
        case 3:
            R.Cpi[1] = windward ? 0.85 * ce : ce;
            break;
        case 4:
            R.Cpi[1] = ce;
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }

    // 20. internal records
    AddNewOutputRecData(R.StartOutputRec, Internal, QString(), R.Cpi[1], 0, 0, -1);
    AddNewOutputRecData(R.StartOutputRec, Internal, QString(), R.Cpi[2], 0, 0, -1);

    // 21. pressures: 0.5 rho V^2 C, working stress at V / sqrt(1.5)
    const double strength = 0.5 * R.Qair * R.Vsit_strength * R.Vsit_strength / 1000;
    const double workingSpeed = R.Vsit_strength / std::sqrt(1.5);
    const double working = 0.5 * R.Qair * workingSpeed * workingSpeed / 1000;
    const double service = 0.5 * R.Qair * R.Vsit_serviceability * R.Vsit_serviceability / 1000;
    // Runs after every record is in place; a record appended later would keep unset pressures.
    for (TNewOutputRec* rec = R.StartOutputRec; rec; rec = rec->next)
        for (int k = 1; k <= 2; ++k) {
            rec->pressure[LSStrength][k] = strength * rec->coefficient[k];
            rec->pressure[WS][k] = working * rec->coefficient[k];
            rec->pressure[LSServiceability][k] = service * rec->coefficient[k];
        }
}

void TRazadoDozoCalcData::UpdateWindResultRecords(TWindProcess& windProcess)
{
    p_WindResultRecordList.clear();
    const double width = windProcess.GetWidth();
    const double depth = windProcess.GetDepth();

    for (int r = 1; r <= 4; ++r) {
        const bool alongAC = r == 1 || r == 3;
        // Turns coefficient k of a list record into a result record. k = 2 marks the alternative
        // value, in the name and in the flag.
        auto add = [&](const TNewOutputRec& q, int k) {
            auto record = std::make_unique<WindResultRecordClass>();
            QString name = QString::fromLatin1(BuildingLocationStr[q.location]);
            if (k == 2)
                name += QStringLiteral(" (alt)");
            name += QStringLiteral(" (") + QString::fromLatin1(BuildingAreaStr[r - 1]) + QLatin1Char(')');
            record->setName(name);
            record->setAlternative(k == 2);
            record->setLocation(q.location);
            record->setCoefficient(q.coefficient[k]);
            record->setExtentfrom(q.extentfrom < 0 ? 0 : q.extentfrom);
            double to = q.extentto;
            if (to < 0) {
                // side walls and crosswind roofs are measured along the wind,
                // every other surface across it
                const bool alongTheWind = q.location == SideWall || q.location == CrossRoof;
                // Wind 1 runs along the width, so its side wall gets the width and its windward
                // wall the depth; for wind 2 both are exchanged. This matches d and b in
                // calculateWall.
                to = alongAC == alongTheWind ? width : depth;
            }
            record->setExtentto(to);
            record->setWindangle(q.windangle);
            for (TForceTypes f : {LSStrength, WS, LSServiceability})
                record->Setpressure(f, q.pressure[f][k]);
            record->setAreaType(static_cast<BuildingAreaType>(r - 1));
            // The flag serves below as a mark for internal records already used, so it must start
            // out false.
            record->setModifiedFlag(false);
            p_WindResultRecordList.add(std::move(record));
        };

        const TNewOutputRec* head = ResultRecord2002[r].StartOutputRec;
        if (!head)
            continue;
        // Starting from the first record's own location means that record never counts as new and
        // cannot open a run of alternatives. The list begins with the windward wall, which has no
        // second value.
        TBuildingLocation b = head->location;
        const TNewOutputRec* group = nullptr;
        for (const TNewOutputRec* current = head; current; current = current->next) {
            const bool newLocation = current->location != b;
            // A change of location closes the run: its records are walked again and their second
            // coefficients added. The output is thus all first values of a surface, then all
            // alternatives, then the next surface.
            if (newLocation && group) {
                for (const TNewOutputRec* walked = group; walked && walked->next && walked->location == group->location;
                     walked = walked->next)
                    add(*walked, 2);
                group = nullptr;
            }
            add(*current, 1);
            // The first record of a surface decides for the whole run; if its second coefficient
            // is 0, no alternatives are listed for that surface.
            if (newLocation && current->coefficient[2] != 0)
                group = current;
            b = current->location;
        }
    }

    // net pressures: each external record less each internal record of its wall
    std::vector<std::unique_ptr<WindResultRecordClass>> net;
    int n = 1;
    // Each pass takes the first unmarked internal record and marks it, which is what ends the
    // loop. Internal records keep their wall order, so walls 1 to 4 use numbers 1-2, 3-4, 5-6 and
    // 7-8.
    for (;;) {
        WindResultRecordClass* internal = nullptr;
        for (int i = 1; i <= p_WindResultRecordList.count(); ++i) {
            WindResultRecordClass* candidate = p_WindResultRecordList.GetItem(i);
            if (candidate->location() == Internal && !candidate->modified()) {
                internal = candidate;
                break;
            }
        }
        if (!internal)
            break;
        internal->setModifiedFlag(true);
        for (int i = 1; i <= p_WindResultRecordList.count(); ++i) {
            const WindResultRecordClass* external = p_WindResultRecordList.GetItem(i);
            if (external->areaType() != internal->areaType() || external->location() == Internal)
                continue;
            auto copy = std::make_unique<WindResultRecordClass>();
            external->PastePropertiesTo(*copy);
            // Suction inside adds to pressure outside: at 1.215 kPa a windward 0.7 gives 0.8505,
            // an internal -0.3 gives -0.3645, and the net is 1.215. The coefficient in the copy
            // remains the external one.
            for (TForceTypes f : {LSStrength, WS, LSServiceability})
                copy->Setpressure(f, external->Getpressure(f) - internal->Getpressure(f));
            copy->setInternal(n);
            copy->setModifiedFlag(false);
            net.push_back(std::move(copy));
        }
        ++n;
    }
    // The gross and internal records are dropped only now, since the loop above still read them
    // through plain pointers.
    p_WindResultRecordList.clear();
    for (auto& record : net)
        p_WindResultRecordList.add(std::move(record));
}

// ------------------------------------------------------------ both editions

void TRazadoDozoCalcData::DetermineHeights(TWindProcess& windProcess)
{
    const double wall = windProcess.GetWallHeight();
    if (windProcess.GetDesignTo2002Code()) {
        // The greatest elevation is used for these heights, while calculateWall works with the
        // average one.
        const double elevated = windProcess.GetMaxElevatedBuildingHeight();
        Eaves_Height = wall + elevated;
        Roof_Height = windProcess.GetRoofHeight();
        Apex_Height = wall + Roof_Height + elevated;
        Elev_Height = elevated;
        return;
    }
    Elev_Height = 0;
    switch (windProcess.GetNewBuildingType()) {
    case _Canopy:
    // Open structures define just the apex here, as the 1989 methods read their heights from it;
    // eaves and roof height keep their earlier values.
    case _Free_Roof:
        Apex_Height = windProcess.GetCanopyEavesHeight();
        return;
    case _Free_Wall:
        Apex_Height = windProcess.GetFreeWallHeight();
        return;
    case _Enclosed:
        break;
    }
    const double width = windProcess.GetWidth();
    if (isSkillionText(windProcess.GetRoofType())) {
        // A single slope rises over the full width: 10 m at 5 degrees adds about 0.875 m to the
        // wall. Eaves and apex are set to that same height, which leaves a roof height of 0.
        Eaves_Height = Apex_Height = width * DTan(windProcess.GetPitchSkil()) + wall;
        Roof_Height = 0;
        return;
    }
    const double a = windProcess.GetPitchSideA();
    const double c = windProcess.GetPitchSideC();
    const double tanA = DTan(a);
    const double tanC = DTan(c);
    // Equal pitches meet at mid-width. If one is 0 the other rises over the full width. For two
    // different ones, width = rise/tanA + rise/tanC is solved for the rise: tangents 0.5 and 0.25
    // over 10 m give 0.125 / 0.75 * 10, about 1.67 m. The separate zero cases keep the roof from
    // being computed flat.
    if (c == a)
        Apex_Height = width / 2 * tanA + wall;
    else if (a == 0)
        Apex_Height = width * tanC + wall;
    else if (c != 0)
        Apex_Height = tanA * tanC / (tanA + tanC) * width + wall;
    else
        Apex_Height = width * tanA + wall;
    Eaves_Height = wall;
    Roof_Height = Apex_Height - Eaves_Height;
}

double TRazadoDozoCalcData::GetPitch(bool leeward) const
{
    return leeward ? ResultRecord1989.LWpitch : ResultRecord1989.WWpitch;
}

void TRazadoDozoCalcData::PutPitch(bool leeward, TWindProcess& windProcess, double value)
{
    (leeward ? ResultRecord1989.LWpitch : ResultRecord1989.WWpitch) = value;
    // Storing a pitch also reruns the heights, so Apex_Height may change under a caller that has
    // already read it. Calc_roof_press calls this after its h and r are fixed.
    DetermineHeights(windProcess);
}

double TRazadoDozoCalcData::GetWW_Height(int d) const
{
    // An index outside 0 to 3 reads as 0, and the setter below ignores it.
    return d >= 0 && d <= 3 ? ResultRecord1989.WW_Height[d] : 0.0;
}

void TRazadoDozoCalcData::PutWW_Height(int d, double value)
{
    if (d >= 0 && d <= 3)
        ResultRecord1989.WW_Height[d] = value;
}

// ------------------------------------------------------------ 1989 lists

TOutputRec* TRazadoDozoCalcData::AddOutputRecData()
{
    auto* rec = new TOutputRec;
    // OutputRec points at the last record, so appending needs no walk through the list. A null
    // tail means an empty list, and the record then becomes its start.
    if (ResultRecord1989.OutputRec)
        ResultRecord1989.OutputRec->next = rec;
    else
        ResultRecord1989.StartOutputRec = rec;
    ResultRecord1989.OutputRec = rec;
    return rec;
}

TOutputRec* TRazadoDozoCalcData::AddFrictionOutPutRec()
{
    // Friction records have their own list because their pressure fields hold forces and must not
    // be mixed with the pressures.
    auto* rec = new TOutputRec;
    if (ResultRecord1989.FrictionOutputRec)
        ResultRecord1989.FrictionOutputRec->next = rec;
    else
        ResultRecord1989.StartFrictionOutPutRec = rec;
    ResultRecord1989.FrictionOutputRec = rec;
    return rec;
}

void TRazadoDozoCalcData::DisposeOutPutRecData()
{
    for (TOutputRec** head : {&ResultRecord1989.StartOutputRec, &ResultRecord1989.StartFrictionOutPutRec}) {
        while (*head) {
            TOutputRec* next = (*head)->next;
            delete *head;
            *head = next;
        }
    }
    // The tails must be cleared together with the heads; otherwise the next append would write
    // into a deleted record.
    ResultRecord1989.OutputRec = nullptr;
    ResultRecord1989.FrictionOutputRec = nullptr;
}

void TRazadoDozoCalcData::addRecord(const QString& location, double coefficient, double extent, double windAngle)
{
    // The pressures are fixed here from the Qz of this moment, so Qz must be set before the call,
    // and changing it later leaves the record as it is. Negative extents are codes for a whole
    // surface and not distances.
    TOutputRec* rec = AddOutputRecData();
    rec->location = location;
    rec->coefficient = coefficient;
    rec->extent = extent;
    rec->windangle = windAngle;
    for (int j = 1; j <= 3; ++j)
        rec->pressure[j] = ResultRecord1989.Qz[j] * coefficient;
}

// ------------------------------------------------------------ 1989 pressures

void TRazadoDozoCalcData::SetCurrentDirectionWindSpeed(TWindProcess& windProcess)
{
    T1989ResultRecord& R = ResultRecord1989;
    const int n = FindWindDirectionNumber(windProcess.GetWallOrientationLabel(), windProcess.GetWallOrientation(),
                                          windProcess.GetWindDirection());
    // a sector out of a damaged input still names one of the eight
    const int sector = ((n % 8) + 8) % 8;
    // The wind may come from the sector itself or either neighbour, wrapped round the circle:
    // sector 0 looks at 7 and 1.
    const int sectors[3] = {sector, CheckSearchValue(sector - 1), CheckSearchValue(sector + 1)};
    for (int j = 1; j <= 3; ++j) {
        R.vel[j] = windProcess.GetBasicWSArray(j, sectors[0]);
        for (int s : sectors)
            R.vel[j] = std::max<double>(R.vel[j], windProcess.GetBasicWSArray(j, s));
    }
    // Each factor takes its own maximum over the three sectors, so the combination may join values
    // from different sectors.
    R.CurrCategory = windProcess.GetCategoryArray(sectors[0]);
    R.CurrTopogMult = windProcess.GetTopog_MultArray(sectors[0]);
    R.CurrShielding = windProcess.GetShieldingArray(sectors[0]);
    for (int s : sectors) {
        R.CurrCategory = std::max(R.CurrCategory, windProcess.GetCategoryArray(s));
        R.CurrTopogMult = std::max(R.CurrTopogMult, windProcess.GetTopog_MultArray(s));
        R.CurrShielding = std::max(R.CurrShielding, windProcess.GetShieldingArray(s));
    }
}

void TRazadoDozoCalcData::setUserOrRegionalSpeeds(TWindProcess& windProcess)
{
    T1989ResultRecord& R = ResultRecord1989;
    // With neither user speeds nor multiple speeds nothing is set here, and Calc_net_pressures
    // fills vel from the zone table. Multiple speeds also set the category, topography and
    // shielding values, which is why this runs before those are read.
    if (windProcess.GetUseUserDefinedWindSpeed()) {
        if (windProcess.GetUseMultipleWindSpeed()) {
            SetCurrentDirectionWindSpeed(windProcess);
        } else {
            R.vel[1] = windProcess.GetBasicWSS();
            R.vel[2] = windProcess.GetBasicWSP();
            R.vel[3] = windProcess.GetBasicWSU();
        }
    } else if (windProcess.GetUseMultipleWindSpeed()) {
        SetCurrentDirectionWindSpeed(windProcess);
    }
}

void TRazadoDozoCalcData::Calc_net_pressures(TWindProcess& windProcess, double height)
{
    T1989ResultRecord& R = ResultRecord1989;
    const double mi = importanceMultiplier(windProcess.GetImportance());
    // rows z[i - 2] and z[i - 1]; heights below 0 take the 0 and 3 m rows
    int i = 7;
    for (int k = 1; k <= 6; ++k)
        if (Z1989[k - 1] > height) {
            i = k;
            break;
        }
    i = std::max(i, 2);
    setUserOrRegionalSpeeds(windProcess);
    if (!windProcess.GetUseMultipleWindSpeed()) {
        R.CurrCategory = windProcess.GetCategory();
        R.CurrTopogMult = windProcess.GetTopogMult();
        R.CurrShielding = windProcess.GetShielding();
    }
    // Acts on the speed, so 0.95 lowers the pressure to about 90 percent.
    R.WindReductionFactor = windProcess.GetApplyWindReductionFactor() ? 0.95 : 1.0;
    // categories below 1 take the 1 and 2 columns (a category that is no number as 1)
    const double category = R.CurrCategory == R.CurrCategory ? R.CurrCategory : 1.0;
    // f is the upper of the two categories to interpolate between: 2.5 gives 3, and 3 and 4 both
    // give 4, the latter with full weight. The table columns are f - 2 and f - 1 because they
    // count from 0.
    int f = category >= 1 ? static_cast<int>(std::min(std::floor(category), 3.0)) + 1 : 2;
    f = std::clamp(f, 2, 4);
    const int lowRow = i - 2;
    const int highRow = i - 1;
    // For 7 m and category 2.5: category 2 gives 0.946, category 3 gives 0.782 and the mean is
    // 0.864.
    const double mz = interp(height, Z1989[lowRow], Z1989[highRow], category, f - 1, f, Mz1989[lowRow][f - 2],
                             Mz1989[lowRow][f - 1], Mz1989[highRow][f - 2], Mz1989[highRow][f - 1]);
    // The multiplier at 3 m depends on category alone. Equal x keys make interp skip the height,
    // so the two zeros are never used.
    const double mz3 = interp(1, 1, 1, category, f - 1, f, Mz1989[0][f - 2], Mz1989[0][f - 1], 0, 0);
    const double m = mz * R.CurrTopogMult * R.CurrShielding * mi;
    const double m3 = mz3 * R.CurrTopogMult * R.CurrShielding * mi;
    setUserOrRegionalSpeeds(windProcess);
    const int zone = zoneIndex(windProcess.GetZone());
    for (int j = 1; j <= 3; ++j) {
        // User speeds stay as set above; otherwise the zone's speeds overwrite vel.
        if (!windProcess.GetUseUserDefinedWindSpeed())
            R.vel[j] = RegionalSpeed1989[zone][j - 1];
        const double v3 = R.vel[j] * m3 * R.WindReductionFactor;
        const double v = R.vel[j] * m * R.WindReductionFactor;
        // 0.6 is half the air density of 1.2 kg/m3 used in calculateWall, and the result is again
        // in kPa.
        R.Qz_at_3m[j] = v3 * v3 * 0.6 / 1000;
        R.Qz[j] = v * v * 0.6 / 1000;
    }
}

void TRazadoDozoCalcData::Calc_simple_Bs(QChar mode, TWindProcess& windProcess)
{
    T1989ResultRecord& R = ResultRecord1989;
    const int zone = zoneIndex(windProcess.GetZone());
    const double zf = ZoneFactor[zone];
    // Picks the height interval whose upper end reaches the apex: 8 m lies between 7 and 10 m, so
    // column 1 gives 1.2 + 0.1 / 3, about 1.233. Above 15 m the last interval is extended.
    int i = 4;
    for (int k = 1; k <= 3; ++k)
        if (SimpleApex[k] >= Apex_Height) {
            i = k;
            break;
        }
    int c;
    // Terrain 1 uses the two exposed columns, chosen by zone; other terrains use column 3 or 4,
    // chosen by exposure.
    if (windProcess.GetTerrain() == 1)
        c = zone <= 1 ? 2 : 1;
    else
        c = windProcess.GetExposure() == 1 ? 4 : 3;
    const double hf = lin(Apex_Height, SimpleApex[i - 1], SimpleApex[i], SimpleHeightFactor[i - 1][c - 1],
                          SimpleHeightFactor[i][c - 1]);
    double rr = 1.0;
    if (mode == QLatin1Char('R')) {
        // Mode R allows a reduction for roof area carried by one frame: none up to 10 m2, 0.9 at
        // 25 and 0.8 from 100. An area of 40 m2 gives 0.88. Other modes keep 1.
        const double area = std::clamp(windProcess.GetDepth() * windProcess.GetBaySpacing(), 10.0, 100.0);
        rr = area <= 25 ? lin(area, 10, 25, 1.0, 0.9) : lin(area, 25, 100, 0.9, 0.8);
    }
    // Gives pressures straight away without using speeds. For the first zone with a height factor
    // of 1.2 and topography 1 the ultimate value is 1.2 and the serviceability value 1.2 / 1.67,
    // about 0.72.
    for (int j = 1; j <= 3; ++j)
        R.Qz[j] = zf * hf * windProcess.GetTopogMult() * rr / SimpleDivisor[zone][j - 1];
}

void TRazadoDozoCalcData::Calc_WW_Wall_press_(TWindProcess& windProcess, double height)
{
    T1989ResultRecord& R = ResultRecord1989;
    double coefficient;
    if (windProcess.DetailMethod()) {
        // Both branches set Qz first, as addRecord needs it.
        Calc_net_pressures(windProcess, height);
        coefficient = windProcess.GetHighSet() || R.Z > 25 ? 0.8 : 0.7;
    } else {
        Calc_simple_Bs(QLatin1Char(' '), windProcess);
        coefficient = windProcess.GetHighSet() ? 0.85 : 0.75;
    }
    // Kept because Calc_Int_press uses it for an opening in the windward wall.
    R.WWpress = coefficient;
    addRecord(QStringLiteral("Windward Wall"), coefficient, -3);
}

void TRazadoDozoCalcData::Calc_LW_wall_press(TWindProcess& windProcess)
{
    T1989ResultRecord& R = ResultRecord1989;
    double coefficient;
    if (windProcess.DetailMethod()) {
        const bool perpendicular = windProcess.WindPerpen();
        double b = perpendicular ? windProcess.GetWidth() / windProcess.GetDepth()
                                 : windProcess.GetDepth() / windProcess.GetWidth();
        Calc_net_pressures(windProcess, windProcess.GetWallHeight());
        const double pitch = GetPitch(false);
        // Steeper roofs across the wind go by pitch. The clamps turn the line into steps at its
        // ends: 12 degrees counts as 15 and gives -0.3, 22 gives -0.44, and from 25 on it is -0.5.
        if (perpendicular && pitch >= 10) {
            if (pitch >= 20)
                coefficient = lin(std::min(pitch, 25.0), 20, 25, -0.4, -0.5);
            else
                coefficient = lin(std::max(pitch, 15.0), 15, 20, -0.3, -0.4);
        } else {
            // Wind along the ridge is judged at the apex, not the wall top. This second call
            // overwrites Qz and so decides the record's pressure.
            if (!perpendicular)
                Calc_net_pressures(windProcess, Apex_Height);
            // The same curve as the flat case of calculateWall, with clamps in place of end
            // branches: a ratio of 1.5 gives -0.4, below 1 it is -0.5 and above 4 it is -0.2.
            if (b >= 2)
                coefficient = lin(std::min(b, 4.0), 2, 4, -0.3, -0.2);
            else
                coefficient = lin(std::max(b, 1.0), 1, 2, -0.5, -0.3);
        }
    } else {
        Calc_simple_Bs(QLatin1Char(' '), windProcess);
        coefficient = -0.55;
    }
    R.LWpress = coefficient;
    addRecord(QStringLiteral("Leeward Wall"), coefficient, -3);
}

void TRazadoDozoCalcData::Calc_side_wall_press(TWindProcess& windProcess, double length)
{
    T1989ResultRecord& R = ResultRecord1989;
    const double h = windProcess.WindPerpen() ? windProcess.GetWallHeight() : Apex_Height;
    if (windProcess.DetailMethod()) {
        Calc_net_pressures(windProcess, h);
        constexpr double coefficients[5] = {0, -0.65, -0.5, -0.3, -0.2};
        for (int i = 1; i <= 4; ++i) {
            // The record stores where a strip starts, not where it ends. With h = 3 and length 10
            // the starts are 0, 3, 6 and 9; the loop stops once a strip reaches the end of the
            // wall.
            const double start = (i - 1) * h;
            R.SWdist[i] = start;
            R.SWpress[i] = coefficients[i];
            addRecord(QStringLiteral("Side Wall"), coefficients[i], start);
            if (start + h >= length)
                break;
        }
    } else {
        Calc_simple_Bs(QLatin1Char(' '), windProcess);
        R.SWdist[1] = -3;
        R.SWpress[1] = -0.7;
        addRecord(QStringLiteral("Side Wall"), -0.7, -3);
    }
}

void TRazadoDozoCalcData::Calc_roof_press(TWindProcess& windProcess, double length)
{
    T1989ResultRecord& R = ResultRecord1989;
    const bool detailed = windProcess.DetailMethod();
    const bool perpendicular = windProcess.WindPerpen();
    const double pitch = GetPitch(false);
    double h;
    if (perpendicular) {
        R.RoofWWpitch = QStringLiteral("Windward Roof @") + pitchText(pitch) + QStringLiteral("^0");
        // The wall height serves as reference until the roof is steep enough, at 60 degrees, to
        // act like a wall itself. The simple method replaces it by the apex height below.
        h = pitch >= 60 ? Apex_Height : windProcess.GetWallHeight();
    } else {
        R.RoofWWpitch = QStringLiteral("Windward Roof @0^0");
        h = Apex_Height;
    }
    if (!detailed)
        h = Apex_Height;
    // Capped at 1 because the tables end there.
    const double r = std::min(h / length, 1.0);
    // ratio group of the pitched tables: keys 0.25, 0.5, 1.0
    const int k = r <= 0.25 ? 1 : r <= 0.5 ? 2 : 3;

    if (!detailed) {
        if (pitch > 0) {
            Calc_simple_Bs(QLatin1Char('R'), windProcess);
            // The simple table stops at 30 degrees; for a steeper roof this method adds no record
            // at all, leeward included.
            if (pitch > 30)
                return;
            const int group = r > 0.5 && r <= 1 ? 2 : 1;
            // Pitches under 10 degrees use the 10 degree column, which makes g equal to 1.
            const double p = std::max(pitch, 10.0);
            int g = 5;
            for (int n = 1; n <= 5; ++n)
                if (P[n] >= p) {
                    g = n;
                    break;
                }
            for (int s = 1; s <= 2; ++s) {
                auto at = [&](int row, int n) { return SimpleWindwardRoof[row][s - 1][n - 1]; };
                double value;
                if (g == 1) {
                    value = group == 1 ? at(0, 1) : lin(r, 0.5, 1.0, at(0, 1), at(1, 1));
                } else if (group == 1) {
                    // For 22 degrees and r of 0.4 the columns are 20 and 25 degrees, giving -0.41
                    // for the first record and 0.29 for the second.
                    value = lin(p, P[g - 1], P[g], at(0, g - 1), at(0, g));
                } else {
                    value = interp(p, P[g - 1], P[g], r, 0.5, 1.0, at(0, g - 1), at(1, g - 1), at(0, g), at(1, g));
                }
                R.WWRpress[s] = value;
                R.Rdist[s] = -3;
                addRecord(R.RoofWWpitch, value, -3);
            }
        }
    } else if (!perpendicular || pitch < 10) {
        Calc_net_pressures(windProcess, h);
        double w = 0;
        for (int i = 1; i <= 5; ++i) {
            R.Rdist[i] = w;
            double value;
            if (r <= 0.5)
                value = FlatRoofZones[i - 1][0];
            else if (r >= 1)
                value = FlatRoofZones[i - 1][1];
            else
                value = lin(r, 0.5, 1.0, FlatRoofZones[i - 1][0], FlatRoofZones[i - 1][1]);
            R.WWRpress[i] = value;
            addRecord(R.RoofWWpitch, value, w);
            // The first two strips are half the apex height long and the rest a full one. With an
            // apex of 4 m they start at 0, 2, 4, 8 and 12, ending early when the next start lies
            // beyond the roof.
            w += w < Apex_Height ? Apex_Height / 2 : Apex_Height;
            if (w > length)
                break;
        }
    } else {
        Calc_net_pressures(windProcess, h);
        // 9 stands for pitches above 60 degrees, past the last breakpoint searched.
        int g = 9;
        for (int n = 1; n <= 8; ++n)
            if (pitch <= P[n]) {
                g = n;
                break;
            }
        for (int s = 1; s <= 2; ++s) {
            auto at = [&](int group, int n) { return PitchedWindward[group][s - 1][n]; };
            double value;
            if (g == 9) {
                // Continues from the 0.6 reached at 60 degrees, so the two pieces meet; 75 degrees
                // gives 0.75.
                value = 0.01 * pitch;
            } else if (k == 1) {
                if (g == 1 || g == 7)
                    value = at(1, g);
                else if (g == 8)
                    value = lin(pitch, 45, 60, at(1, 7), 0.6);
                else
                    value = lin(pitch, P[g - 1], P[g], at(1, g - 1), at(1, g));
            } else {
                // At least 2, so that there is a breakpoint below. Exactly 10 degrees then uses
                // the interval from 10 to 15 with weight 0. For 22 degrees and r of 0.4, ratio
                // 0.25 gives -0.26, ratio 0.5 gives -0.36, and six tenths of the way is -0.32.
                const int gg = std::max(g, 2);
                if (gg <= 7)
                    value = interp(pitch, P[gg - 1], P[gg], r, RatioKeys[k - 1], RatioKeys[k], at(k - 1, gg - 1),
                                   at(k, gg - 1), at(k - 1, gg), at(k, gg));
                else
                    value = interp(pitch, 45, 60, r, RatioKeys[k - 1], RatioKeys[k], at(k - 1, 7), at(k, 7), 0.6, 0.6);
            }
            R.WWRpress[s] = value;
            addRecord(R.RoofWWpitch, value, -3);
        }
    }

    // leeward roof
    if (!perpendicular)
        return;
    const QString roofType = windProcess.GetRoofType();
    const bool skillion = isSkillionText(roofType);
    if (skillion && GetPitch(false) < 0)
        PutPitch(true, windProcess, GetPitch(false));
    const double leewardPitch = GetPitch(true);
    // A leeward roof is listed for a known roof type only, and for roofs other than skillions from
    // 10 degrees up.
    const bool wanted = !roofType.isEmpty() && ((!skillion && leewardPitch >= 10) || (skillion && leewardPitch > 0));
    if (!wanted)
        return;
    R.RoofLWpitch = QStringLiteral("Leeward Roof @") + pitchText(leewardPitch);
    double value;
    if (!detailed) {
        Calc_simple_Bs(QLatin1Char('R'), windProcess);
        // Both keys are clamped, so the table's corners hold outside it. At 17 degrees and r of 1
        // the value is -0.75 + 0.4 * 0.1 = -0.71.
        const double p = std::clamp(leewardPitch, 15.0, 20.0);
        const double key = std::clamp(r, 0.5, 1.0);
        value = interp(p, 15, 20, key, 0.5, 1.0, -0.55, -0.75, -0.65, -0.65);
    } else {
        int g = 4;
        for (int n = 1; n <= 3; ++n)
            if (leewardPitch <= P[n]) {
                g = n;
                break;
            }
        // Above 20 degrees the ratio no longer matters, in line with the table's 20 degree column,
        // which is -0.6 in each group.
        if (g == 4) {
            value = -0.6;
        } else if (k == 1) {
            value = g == 2 ? lin(leewardPitch, 10, 15, PitchedLeeward[1][1], PitchedLeeward[1][2])
                           : PitchedLeeward[1][g];
        } else {
            const int gg = std::max(g, 2);
            // For 12 degrees and r of 0.75, ratio 0.5 gives -0.5 and ratio 1 gives -0.66, so the
            // result is -0.58.
            value = interp(leewardPitch, P[gg - 1], P[gg], r, RatioKeys[k - 1], RatioKeys[k],
                           PitchedLeeward[k - 1][gg - 1], PitchedLeeward[k][gg - 1], PitchedLeeward[k - 1][gg],
                           PitchedLeeward[k][gg]);
        }
    }
    R.LWRpress[1] = value;
    addRecord(R.RoofLWpitch, value, -3);
}

void TRazadoDozoCalcData::Calc_Int_press(TWindProcess& windProcess)
{
    T1989ResultRecord& R = ResultRecord1989;
    // Zero means unused, and the loop at the end skips such entries.
    R.Cpi = {};
    if (windProcess.DetailMethod()) {
        switch (windProcess.GetIntConditionComplex()) {
        case 1:
            R.Cpi[1] = 0.6;
            R.Cpi[2] = -0.3;
            break;
        case 2:
            R.Cpi[1] = 0.2;
            R.Cpi[2] = -0.3;
            break;
        case 3:
            R.Cpi[1] = -0.3;
            break;
        // An opening on one side takes over the outside coefficient there. These were stored by
        // the wall and roof methods, so those must have run for the same wind beforehand.
        case 4: {
            const QString side = R.Open_Side.left(1).toUpper();
            if (side == QLatin1String("L")) {
                R.Cpi[1] = R.LWpress;
            } else if (side == QLatin1String("R")) {
                R.Cpi[1] = R.WWRpress[1];
                R.Cpi[2] = R.LWRpress[1];
            } else if (side == QLatin1String("S")) {
                R.Cpi[1] = R.SWpress[1];
            } else if (side == QLatin1String("W")) {
                const double ratio = windProcess.GetOpenRatio();
                // The ratios are compared exactly. One that is not listed, 2.5 for instance, takes
                // the full windward coefficient.
                if (ratio == 0.5) {
                    R.Cpi[1] = -0.3;
                } else if (ratio == 1) {
                    R.Cpi[1] = 0.1;
                    R.Cpi[2] = -0.1;
                } else if (ratio == 1.5) {
                    R.Cpi[1] = 0.3;
                } else if (ratio == 2) {
                    R.Cpi[1] = 0.5;
                } else if (ratio == 3) {
                    R.Cpi[1] = 0.6;
                } else {
                    R.Cpi[1] = R.WWpress;
                }
            }
            break;
        }
        case 5:
            R.Cpi[1] = -0.2;
            break;
        default:
            break;
        }
    } else {
        Calc_simple_Bs(QLatin1Char(' '), windProcess);
        switch (windProcess.GetIntConditionSimple()) {
        case 1:
            R.Cpi[1] = -0.35;
            R.Cpi[2] = 0.25;
            break;
        case 2:
            R.Cpi[1] = -0.7;
            R.Cpi[2] = windProcess.GetHighSet() ? 0.85 : 0.75;
            break;
        default:
            break;
        }
    }
    // An entry of magnitude 1 or more is not recorded either, though it stays in Cpi.
    for (int i = 1; i <= 2; ++i)
        if (R.Cpi[i] != 0 && std::abs(R.Cpi[i]) < 1)
            addRecord(QStringLiteral("Internal Pressure"), R.Cpi[i], -3);
}

void TRazadoDozoCalcData::Calc_Local_press(QChar mode, TWindProcess& windProcess, double length)
{
    // Only the simple method has these records. Qz is not computed here, so the pressures rest on
    // the value left by the method called before.
    if (windProcess.DetailMethod())
        return;
    T1989ResultRecord& R = ResultRecord1989;
    const double area = windProcess.GetWidth() * windProcess.GetDepth();
    // The edge distance follows from the plan area: 20 by 10 m gives 0.2 * sqrt(200), about 2.83
    // m.
    const double e = 0.2 * std::sqrt(area);
    const double t = windProcess.GetBaySpacing() * windProcess.GetPurlinSpacing();
    // Small loaded areas take higher suction. With a plan of 200 m2 the limits are 2 and 8 m2, so
    // bays of 5 m with purlins at 1.2 m, 6 m2, fall in class 2.
    const int c = t < 0.01 * area ? 1 : t <= 0.04 * area ? 2 : 3;
    const double d = std::clamp(Apex_Height / length, 0.5, 1.0);
    if (mode == QLatin1Char('P')) {
        constexpr double roof[4][2] = {{}, {-1.9, -2.1}, {-1.45, -2.1}, {-0.95, -1.4}};
        R.LPRdist = e;
        // Class 2 with d of 0.75 lies midway between -1.45 and -2.1, giving -1.775.
        R.LPpress[1] = lin(d, 0.5, 1.0, roof[c][0], roof[c][1]);
        addRecord(QStringLiteral("Local Roof Pressure"), R.LPpress[1], e);
    } else if (mode == QLatin1Char('G')) {
        constexpr double wall[4] = {0, -1.4, -1.05, -0.7};
        R.LPWdist = e;
        R.LGpress[1] = wall[c];
        R.LGpress[2] = windProcess.GetHighSet() ? 1.05 : 0.9;
        addRecord(QStringLiteral("Local Wall Pressure"), R.LGpress[1], e);
        addRecord(QStringLiteral("Local Wall Pressure"), R.LGpress[2], e);
    }
}

// ------------------------------------------------------------ canopies, free roofs, free walls

void TRazadoDozoCalcData::Roof_out(const QString& text)
{
    const T1989ResultRecord& R = ResultRecord1989;
    // Writes the two values the caller has just placed in WWRpress and Rdist, at the Qz in force.
    for (int i = 1; i <= 2; ++i)
        addRecord(text, R.WWRpress[i], R.Rdist[i]);
}

void TRazadoDozoCalcData::Calc_Canopy_Press(TWindProcess& windProcess)
{
    T1989ResultRecord& R = ResultRecord1989;
    double d = windProcess.GetCanopyHeight() / windProcess.GetCanopyEavesHeight();
    double e = windProcess.GetCanopyHeight() / windProcess.GetCanopyWidth();
    if (!windProcess.DetailMethod()) {
        Calc_simple_Bs(QLatin1Char('R'), windProcess);
        // The simple tables cover d from 0.1 to 1 and e from 1 to 5, so values outside are moved
        // to the edge.
        d = std::clamp(d, 0.1, 1.0);
        e = std::clamp(e, 1.0, 5.0);
        constexpr double keys[5] = {0, 0.1, 0.5, 0.75, 1.0};
        constexpr double first[5][3] = {{}, {0.2, 0.2, 0.2}, {0.35, 0.35, 0.35}, {0.55, 0.75, 1.4}, {0.95, 1.6, 1.6}};
        constexpr double second[5] = {0, 1.25, 0.55, 0.45, 0.2};
        int i = 4;
        for (int n = 1; n <= 3; ++n)
            if (d < keys[n]) {
                i = n;
                break;
            }
        i = std::max(i, 2);
        // The e axis has two intervals, 1 to 2 and 2 to 5, and c1 is the left column of the one in
        // use. With d = 0.6 and e = 1.5 the first coefficient is 0.47 and the second, which
        // ignores e, is 0.51.
        const int c1 = e <= 2 ? 0 : 1;
        const double e1 = e <= 2 ? 1 : 2;
        const double e2 = e <= 2 ? 2 : 5;
        R.RoofWWpitch = QStringLiteral("Attached Canopy");
        R.Rdist[1] = -1;
        R.Rdist[2] = -2;
        R.WWRpress[1] = interp(d, keys[i - 1], keys[i], e, e1, e2, first[i - 1][c1], first[i - 1][c1 + 1],
                               first[i][c1], first[i][c1 + 1]);
        R.WWRpress[2] = lin(d, keys[i - 1], keys[i], second[i - 1], second[i]);
        Roof_out(QStringLiteral("Canopy"));
        return;
    }
    Calc_net_pressures(windProcess, windProcess.GetCanopyEavesHeight());
    // Cpi only carries the canopy's pair to Calc_Canopy_Press_Detailed2002, which is called at the
    // end and copies it into the roof coefficients. A d of 0.15 gives 0.95 and -0.2.
    if (d <= 0.1) {
        R.Cpi[1] = 1.2;
        R.Cpi[2] = -0.2;
    } else if (d <= 0.2) {
        R.Cpi[1] = lin(d, 0.1, 0.2, 1.2, 0.7);
        R.Cpi[2] = -0.2;
    } else if (d < 0.5) {
        R.Cpi[1] = lin(d, 0.2, 0.5, 0.7, 0.4);
        R.Cpi[2] = -0.2;
    } else if (d <= 0.75) {
        R.Cpi[1] = lin(d, 0.5, 0.75, 0.5, 0.4);
        // The suction is at least 1.5 in size and grows with e once e exceeds 6: e = 7 gives -1.7.
        R.Cpi[2] = std::min(-1.5, -0.3 - 0.2 * e);
    } else if (d <= 1.0) {
        R.Cpi[1] = lin(d, 0.75, 1.0, 0.4, 0.2);
        R.Cpi[2] = std::min(-1.5, -0.3 - 0.6 * e);
    } else {
        newkelvrawerr::KELVRAShowMessage(QString::fromLatin1(CanopyTooHighText));
    }
    Calc_Canopy_Press_Detailed2002(windProcess);
}

void TRazadoDozoCalcData::Calc_Canopy_Press_Detailed2002(TWindProcess& windProcess)
{
    if (!windProcess.DetailMethod())
        return;
    // the canopy's own pair of net coefficients, upper and lower surface
    T1989ResultRecord& R = ResultRecord1989;
    R.RoofWWpitch = QStringLiteral("Attached Canopy");
    // Relies on Cpi and Qz from Calc_Canopy_Press, so this has to follow it.
    R.WWRpress[1] = R.Cpi[1];
    R.WWRpress[2] = R.Cpi[2];
    R.Rdist[1] = -1;
    R.Rdist[2] = -2;
    Roof_out(QStringLiteral("Canopy"));
}

void TRazadoDozoCalcData::Calc_free_roof(TWindProcess& windProcess)
{
    // the detailed procedure has no free-roof coefficients: no records
    if (windProcess.DetailMethod())
        return;
    T1989ResultRecord& R = ResultRecord1989;
    Calc_simple_Bs(QLatin1Char('R'), windProcess);
    R.RoofWWpitch = QStringLiteral("Free Roof <5 deg");
    R.Rdist[1] = -1;
    R.Rdist[2] = -2;
    const QString type = windProcess.GetFreeRoofType().left(1).toUpper();
    if (type == QLatin1String("P") || type == QLatin1String("T")) {
        R.WWRpress[1] = 1.6;
        R.WWRpress[2] = 0.95;
    } else {
        const double a = windProcess.GetFreeRoofPitch();
        // Between 15 and 30 degrees both values run in a straight line to the steep ones: 20
        // degrees gives 2.0 and about 1.13.
        if (a <= 15) {
            R.WWRpress[1] = 1.6;
            R.WWRpress[2] = 0.85;
        } else if (a >= 30) {
            R.WWRpress[1] = 2.8;
            R.WWRpress[2] = 1.7;
        } else {
            R.WWRpress[1] = 1.6 + 0.08 * (a - 15);
            R.WWRpress[2] = 0.85 + 0.85 * (a - 15) / 15;
        }
    }
    // The pressure records must be written before WWRpress is reused for the friction coefficients
    // below.
    Roof_out(QStringLiteral("Free Roof"));

    // friction on the roof surface, kN
    Calc_simple_Bs(QLatin1Char('R'), windProcess);
    R.WWRpress[1] = 0.011;
    R.WWRpress[2] = windProcess.GetFreeRoofCladding() != 0 ? 0.042 : 0.021;
    const double area = windProcess.GetFreeRoofArea();
    for (int i = 1; i <= 2; ++i) {
        TOutputRec* rec = AddFrictionOutPutRec();
        rec->extent = R.Rdist[i];
        rec->coefficient = R.WWRpress[i];
        // Area times pressure times coefficient: 50 m2 at 1.2 kPa and 0.011 give 0.66 kN.
        for (int j = 1; j <= 3; ++j)
            rec->pressure[j] = area * R.Qz[j] * R.WWRpress[i];
    }
}

void TRazadoDozoCalcData::AddWall(double angle)
{
    const T1989ResultRecord& R = ResultRecord1989;
    addRecord(QStringLiteral("Free Wall"), R.WWRpress[1], R.Rdist[1], angle);
}

void TRazadoDozoCalcData::Calc_Free_Wall(TWindProcess& windProcess)
{
    T1989ResultRecord& R = ResultRecord1989;
    const double H = windProcess.GetFreeWallHeight();
    const double W = windProcess.GetFreeWallWidth();
    // AddWall reads its values from the result record, so each stretch is stored there first and
    // then listed; afterwards the record holds the last stretch only.
    auto put = [&R, this](double coefficient, double extent, double angle) {
        R.WWRpress[1] = coefficient;
        R.Rdist[1] = extent;
        AddWall(angle);
    };
    if (windProcess.DetailMethod()) {
        Calc_net_pressures(windProcess, 3);
        put(1.2, -3, 0);
        // Each row is a wind angle and the coefficients from the free end, from 2H and from 4H. A
        // wall 2 m high and 10 m long gets all three, starting at 0, 4 and 8 m; one no longer than
        // 2H gets a single record for its whole length.
        const double groups[2][4] = {{45, 2.4, 1.2, 0.6}, {90, 1.0, 0.5, 0.25}};
        for (const auto& g : groups) {
            if (2 * H >= W) {
                put(g[1], -3, g[0]);
            } else {
                put(g[1], 0, g[0]);
                put(g[2], 2 * H, g[0]);
                if (W >= 4 * H)
                    put(g[3], 4 * H, g[0]);
            }
        }
        return;
    }
    const int zone = zoneIndex(windProcess.GetZone());
    // The simple case puts everything into Qz and leaves the coefficient at 1. The first zone gets
    // 2.5 kPa ultimate and about 1.5 for serviceability.
    for (int j = 1; j <= 3; ++j)
        R.Qz[j] = 2.5 / SimpleDivisor[zone][j - 1];
    if (2 * H >= W) {
        put(1.0, -3, 0);
        return;
    }
    put(1.0, 0, 0);
    // Beyond 2H the pressure is halved. Qz may change here because the end stretch has already
    // been recorded with the higher value.
    for (int j = 1; j <= 3; ++j)
        R.Qz[j] = 1.25 / SimpleDivisor[zone][j - 1];
    put(1.0, 2 * H, 0);
}

} // namespace RazadoDozoCalculateDataClass
