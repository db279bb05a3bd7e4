/*
 * Holds the takeoff job: floor properties, the simple per-floor lists (posts, toilets, services,
 * dimension lines, girder trusses, order length overrides), the default loads and the plan's
 * scale. Walls, construction lines, leaders, elements, joists, sub-floor and sheeting live in
 * family objects that this class resizes, copies and disposes of along with its own lists. Floors
 * count from 1, and a change of NumberOfFloors must be followed by SetArraySizes before a floor is
 * indexed. Each simple list has one cursor that its getters and putters use. New records draw
 * their marks from LastMark, and screen points depend on the scale in force when they were
 * derived.
 */
#include "model/takeoff/TTakeoffData.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Search tolerance of the plan's line picks, screen units.
constexpr int PickTolerance = 10;
// Distance a search starts from, screen units.
constexpr double NoneFound = 9999.0;

// Init opens one of these two, chosen by the material code set.
const QString LoadProfileFile = QStringLiteral("LoadProfile.dta");
const QString LoadProfileNZFile = QStringLiteral("LoadProfileNZ.dta");

// Gives nothing for a value outside the int range, where a plain cast would change it.
std::optional<int> fitInt(std::int64_t v)
{
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

// round(v) (halves to even) + add, or nothing when it cannot be represented
std::optional<int> roundPlus(double v, std::int64_t add)
{
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const std::optional<std::int64_t> r = RealToInt::roundHalfEvenToInt64(v);
    // The rounded value must fit an int before add joins it, which keeps the 64-bit sum far from
    // overflowing. 2147483647 plus 10 passes this test and is then refused by fitInt.
    if (!r || *r > std::numeric_limits<int>::max() || *r < std::numeric_limits<int>::min())
        return std::nullopt;
    return fitInt(*r + add);
}

// A scale that is no number or zero counts as a failed computation.
bool usableScale(double s)
{
    // A negative scale passes; zero, infinity and NaN do not.
    return std::isfinite(s) && s != 0.0;
}

// 11 to 13 are tested on the last two digits before the last digit decides: 21 gives "st", but 11
// and 111 give "th".
QString ordinalSuffix(int n)
{
    const int lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return QStringLiteral("th");
    switch (n % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

// First record with the mark, or -1. Works for the list types whose records have a SearchMark
// field; order length overrides are found by material instead.
template <typename T>
qsizetype indexOfMark(const QList<T>& list, int mark)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).SearchMark == mark)
            return i;
    }
    return -1;
}

} // namespace

// The lists get their slots before anything can index them; SetArraySizes makes at least one floor
// even when the count is 0.
TTakeoffData::TTakeoffData()
{
    // the element families join here as they are built
    SetArraySizes();
    SetElementSearches(&TTakeoffElementData::ElementSearches());
}

// Turns a cursor into its record. The member pointer says which list of the floor is meant, so one
// body serves all six kinds. A floor outside the job or an index past the end gives nullptr. The
// pointer must not be kept across a change of that list.
template <typename T>
T* TTakeoffData::at(QList<T> TStartData::*list, const ListCursor& cursor)
{
    if (!validFloor(cursor.Floor))
        return nullptr;
    QList<T>& records = StartData[cursor.Floor].*list;
    return cursor.Index >= 0 && cursor.Index < records.size() ? &records[cursor.Index] : nullptr;
}

// Same lookup for const callers; reading through at() does not detach a list that shares its data
// with a copy.
template <typename T>
const T* TTakeoffData::at(QList<T> TStartData::*list, const ListCursor& cursor) const
{
    if (!validFloor(cursor.Floor))
        return nullptr;
    const QList<T>& records = StartData.at(cursor.Floor).*list;
    return cursor.Index >= 0 && cursor.Index < records.size() ? &records.at(cursor.Index) : nullptr;
}

// The cursor takes the new floor with no index before the test, so a failed call drops the old
// selection too.
template <typename T>
bool TTakeoffData::cursorToStart(QList<T> TStartData::*list, ListCursor& cursor, int floor)
{
    cursor = ListCursor{floor, -1};
    if (!validFloor(floor) || (StartData.at(floor).*list).isEmpty())
        return false;
    cursor.Index = 0;
    return true;
}

// Past the last record the cursor loses its index, and a further call returns false as well. The
// usual walk is the start method, then next until it returns false.
template <typename T>
bool TTakeoffData::cursorToNext(QList<T> TStartData::*list, ListCursor& cursor)
{
    if (!at(list, cursor))
        return false;
    if (cursor.Index + 1 < (StartData.at(cursor.Floor).*list).size()) {
        ++cursor.Index;
        return true;
    }
    cursor.Index = -1;
    return false;
}

// A mark that is not found leaves the cursor on the floor without a record, so getters then give
// their default values.
template <typename T>
bool TTakeoffData::cursorToMark(QList<T> TStartData::*list, ListCursor& cursor, int mark, int floor)
{
    cursor = ListCursor{floor, -1};
    if (!validFloor(floor))
        return false;
    cursor.Index = int(indexOfMark(StartData.at(floor).*list, mark));
    return cursor.Index >= 0;
}

// Default cursors select no record; callers have to position them again before using a getter or
// putter.
void TTakeoffData::resetCursors()
{
    Posts = Toilets = ServiceData = DimensionLine = GirderTrussData = OverRideOrderLengthData = ListCursor();
}

// A mark of 0 or more is used as given and does not raise LastMark, so whoever brings in stored
// marks must see to the counter. A negative one draws the next: with LastMark 12 the record gets
// 13.
qint32 TTakeoffData::takeSearchMark(qint32 LM)
{
    if (LM >= 0)
        return LM;
    return ++LastMark;
}

// Turns the object into an empty one-floor job, then reads the default loads of the named profile
// and the nail data.
void TTakeoffData::Init(const QString& DefaultLoadProfile, const QString& SystemPath,
                        const TLumoraSystemData* LumoraSystemData, MaterialCodeTypeSet MCT)
{
    LoadError = false;
    // Has to come before the lists are cleared and NumberOfFloors is set, as it walks the floors
    // of the old job.
    DisposeAllData();
    ExtentX = 1;
    ExtentY = 1;
    MinX = 0;
    MinY = 0;
    NumberOfFloors = 1;
    // A last count of 0 tells SetArraySizes that no floor is to be kept, so floor 1 is set to its
    // defaults.
    LastNumberOfFloors = 0;
    MinNumNails.clear();
    NailDescription.clear();
    FloorLabel.clear();
    FloorPlan.clear();
    SubFloorPlan.clear();
    TESSOROrderSent.clear();
    OrderSentToSaw.clear();
    PickingSlipNumber.clear();
    LevelItemsToBeCutBySaw.clear();
    BlockingItemsToBeCutBySaw.clear();
    EachLevelOrderScheduleCostIncrease.clear();
    DXFPlans.clear();
    DXFPlanShift.clear();
    StartData.clear();
    TakeOffdataVariables = TTakeOffdataVariables();
    SawCutPercentageCostIncrease = 0.0;
    // The lists are empty at this point; nothing may index a floor before this call.
    SetArraySizes();
    // The first record that draws a mark gets 1.
    LastMark = 0;
    ElementMct = MCT;

    const QString fileName = MCT == mct_NewZealand ? LoadProfileNZFile : LoadProfileFile;
    // Without system data both folders are SystemPath itself.
    const QString working = LumoraSystemData ? LumoraSystemData->GetDataBaseSystemPath(SystemPath, false) : SystemPath;
    const QString shared = LumoraSystemData ? LumoraSystemData->GetDataBaseSystemPath(SystemPath, true) : SystemPath;
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(working, shared, fileName);
    const TKXIniFile ini(SuitePaths::resolve(working, fileName));
    const QString& s = DefaultLoadProfile;
    // The header names a client profile, whose save keeps the loads under
    // the dialog's key names: a value is taken from them where the section
    // has it, else from the shipped load profile's key.
    const auto key = [&](const TLoadProfileKey& k) {
        // Decided value by value, so one section may mix both sets of key names.
        const QString client = QString::fromLatin1(k.ClientProfile);
        return ini.ValueExists(s, client) ? client : QString::fromLatin1(k.LoadProfile);
    };
    // The table pairs a member of DefaultLoads with its key names, so a load added there is read
    // without a change here. A missing load becomes 0.
    for (const TDefaultLoadKey& l : DefaultLoadKeys)
        DefaultLoads.*l.Field = ini.ReadFloat(s, key(l.Key), 0.0);
    // Unlike the loads, a missing wind speed becomes 50.
    DefaultLoads.WindSpeedUltimate = ini.ReadFloat(s, key(WindSpeedKey), 50.0);
    DefaultLoads.Cyclonic = ini.ReadBool(s, key(CyclonicKey), false);
    DefaultLoads.Temperature = ini.ReadBool(s, key(TemperatureKey), false);
    DefaultLoads.EMC = ini.ReadFloat(s, key(EMCKey), 0.0);

    CopyMinNumNailsFromSystemData(SystemPath, LumoraSystemData);
}

// Indexes the per-floor lists directly, so they must already have been resized to include f. A new
// floor starts as a floor plan, not a sub-floor plan, and with no records.
void TTakeoffData::defaultFloor(int f)
{
    FloorLabel[f].clear();
    FloorPlan[f] = true;
    SubFloorPlan[f] = false;
    TESSOROrderSent[f] = false;
    OrderSentToSaw[f] = false;
    PickingSlipNumber[f].clear();
    DXFPlans[f].clear();
    DXFPlanShift[f] = QPoint(0, 0);
    StartData[f] = TStartData();
    LevelItemsToBeCutBySaw[f] = TLevelItemsToBeCutBySaw();
    EachLevelOrderScheduleCostIncrease[f] = TEachLevelOrderScheduleCostIncrease();
    TakeOffdataVariables.OrderScheduleCost[f] = 0.0;
    TakeOffdataVariables.OrderScheduleShippingCost[f] = 0.0;
    TakeOffdataVariables.OrderScheduleDiscountCost[f] = 0.0;
    TakeOffdataVariables.FloorLabel_[f].clear();
    TakeOffdataVariables.JoistSpacings[f].clear();
    TakeOffdataVariables.JoistSizes[f].clear();
}

void TTakeoffData::SetArraySizes()
{
    // At least one floor is made, whatever NumberOfFloors says. The extra slot lets floor numbers
    // serve as indexes: 3 floors take 4 entries.
    const int N = std::max(NumberOfFloors, 1);
    // The count of the last call. The families need it to tell floors to keep from new ones, so it
    // may not be updated before they have run.
    const int L = LastNumberOfFloors;
    const qsizetype size = N + 1;
    // the lists keep their first entries when they change length
    FloorLabel.resize(size);
    FloorPlan.resize(size);
    SubFloorPlan.resize(size);
    TESSOROrderSent.resize(size);
    OrderSentToSaw.resize(size);
    PickingSlipNumber.resize(size);
    DXFPlans.resize(size);
    DXFPlanShift.resize(size);
    StartData.resize(size);
    LevelItemsToBeCutBySaw.resize(size);
    EachLevelOrderScheduleCostIncrease.resize(size);
    TakeOffdataVariables.OrderScheduleCost.resize(size);
    TakeOffdataVariables.OrderScheduleShippingCost.resize(size);
    TakeOffdataVariables.OrderScheduleDiscountCost.resize(size);
    TakeOffdataVariables.FloorLabel_.resize(size);
    TakeOffdataVariables.JoistSpacings.resize(size);
    TakeOffdataVariables.JoistSizes.resize(size);
    // the element families resize their own per-floor data here
    TakeoffWallData.SetArraySizes(L, N);
    ConstructData.SetArraySizes(L, N);
    TextData.SetArraySizes(L, N);
    ElementData.SetArraySizes(L, N);
    TakeoffSheetingData.SetArraySizes(L, N);
    JoistData.SetArraySizes(L, N);
    SubFloorData.SetArraySizes(L, N);

    // Going from 2 floors to 4 keeps 2 and sets floors 3 and 4 to defaults. With L at 0 nothing
    // counts as kept and all N floors are reset.
    const int kept = L > 0 ? std::min(N, L) : 0;
    // Brings the second copy of the labels back in line with FloorLabel.
    for (int f = 1; f <= kept; ++f)
        TakeOffdataVariables.FloorLabel_[f] = FloorLabel.at(f);
    for (int f = kept + 1; f <= N; ++f)
        defaultFloor(f);
    // A cursor on a dropped floor is reset; those on remaining floors keep their record.
    for (ListCursor* cursor : {&Posts, &Toilets, &ServiceData, &DimensionLine, &GirderTrussData,
                               &OverRideOrderLengthData}) {
        if (cursor->Floor > N)
            *cursor = ListCursor();
    }
    // Set last, so a repeated call with the same count sets no floor back to its defaults.
    LastNumberOfFloors = N;
}

// A count below 1 is ignored. A lower count drops the data of the floors above it for good.
void TTakeoffData::PutNumberOfFloors_(int S)
{
    if (S < 1)
        return;
    NumberOfFloors = S;
    SetArraySizes();
}

// Copies the plan's scale, the floors with their records and the families. The nail data, brackets
// and wall folders are left to CopyWholeJob. The source's lists must already match its
// NumberOfFloors.
void TTakeoffData::CopyFromClass(const TTakeoffData& source)
{
    // The list copies below would otherwise add the object's own records to themselves.
    if (&source == this)
        return;
    ExtentX = source.ExtentX;
    ExtentY = source.ExtentY;
    MinX = source.MinX;
    MinY = source.MinY;
    // The copied records keep their marks, so the counter comes along to stop new records from
    // repeating them.
    LastMark = source.LastMark;
    NumberOfFloors = source.NumberOfFloors;
    PlanScale = source.PlanScale;
    YCentre = source.YCentre;
    OffsetDist = source.OffsetDist;
    DefaultLoads = source.DefaultLoads;
    // Needs the new NumberOfFloors set above and must run before the loop, which indexes up to
    // that floor.
    SetArraySizes();
    for (int f = 1; f <= NumberOfFloors; ++f) {
        FloorLabel[f] = source.FloorLabel.at(f);
        FloorPlan[f] = source.FloorPlan.at(f);
        SubFloorPlan[f] = source.SubFloorPlan.at(f);
        TESSOROrderSent[f] = source.TESSOROrderSent.at(f);
        OrderSentToSaw[f] = source.OrderSentToSaw.at(f);
        PickingSlipNumber[f] = source.PickingSlipNumber.at(f);
        DXFPlans[f] = source.DXFPlans.at(f);
        DXFPlanShift[f] = source.DXFPlanShift.at(f);
        const TStartData& lists = source.StartData.at(f);
        CopyPostPointers(lists.StartPosts, f);
        CopyToiletPointers(lists.StartToilets, f);
        CopyServicePointers(lists.StartServiceData, f);
        CopyDimensionLinePointers(lists.StartDimensionLine, f);
        CopyGirderTrussPointers(lists.startGirderTrussData, f);
        CopyOverRideOrderLengthPointers(lists.StartOverRideOrderLengthData, f);
        EachLevelOrderScheduleCostIncrease[f] = source.EachLevelOrderScheduleCostIncrease.at(f);
        const TTakeOffdataVariables& v = source.TakeOffdataVariables;
        TakeOffdataVariables.OrderScheduleCost[f] = v.OrderScheduleCost.at(f);
        TakeOffdataVariables.OrderScheduleShippingCost[f] = v.OrderScheduleShippingCost.at(f);
        TakeOffdataVariables.OrderScheduleDiscountCost[f] = v.OrderScheduleDiscountCost.at(f);
        TakeOffdataVariables.JoistSpacings[f] = v.JoistSpacings.at(f);
        TakeOffdataVariables.JoistSizes[f] = v.JoistSizes.at(f);
        // Taken from the source's FloorLabel, so both label copies agree afterwards.
        TakeOffdataVariables.FloorLabel_[f] = source.FloorLabel.at(f);
    }
    // Walks from slot 0 and stops at the shorter of the two lists.
    for (qsizetype f = 0; f < source.LevelItemsToBeCutBySaw.size() && f < LevelItemsToBeCutBySaw.size(); ++f)
        LevelItemsToBeCutBySaw[f] = source.LevelItemsToBeCutBySaw.at(f);
    BlockingItemsToBeCutBySaw = source.BlockingItemsToBeCutBySaw;
    // the element families copy themselves here, in the order walls,
    // construction lines, leader texts, joist areas, elements, sub-floor,
    // sheeting
    TakeoffWallData.CopyFromClass(source.TakeoffWallData, NumberOfFloors);
    ConstructData.CopyFromClass(source.ConstructData, NumberOfFloors);
    TextData.CopyFromClass(source.TextData, NumberOfFloors);
    ElementData.CopyFromClass(source.ElementData, NumberOfFloors);
    JoistData.CopyFromClass(source.JoistData, NumberOfFloors);
    SubFloorData.CopyFromClass(source.SubFloorData, NumberOfFloors);
    TakeoffSheetingData.CopyFromClass(source.TakeoffSheetingData, NumberOfFloors);
}

// Adds the job-wide values to what CopyFromClass takes. The member schedule is not among them;
// RebuildMemberSchedule makes it from the job's data.
void TTakeoffData::CopyWholeJob(const TTakeoffData& Source)
{
    if (&Source == this)
        return;
    CopyFromClass(Source);
    // This list and NailDescription belong together entry by entry, so both must be copied.
    MinNumNails = Source.MinNumNails;
    NailDescription = Source.NailDescription;
    LastJoistBracket = Source.LastJoistBracket;
    LastJoistDoubleBracket = Source.LastJoistDoubleBracket;
    LastBeamBracket = Source.LastBeamBracket;
    SawCutPercentageCostIncrease = Source.SawCutPercentageCostIncrease;
    TakeoffDataMarkList = Source.TakeoffDataMarkList;
    WallSystemPath = Source.WallSystemPath;
    WallDataBaseSystemPath = Source.WallDataBaseSystemPath;
    WallOrigionalDataBaseSystemPath = Source.WallOrigionalDataBaseSystemPath;
}

// Empties the floors without changing their number, labels or plan flags. The design flag is
// false, hence the empty path and name.
void TTakeoffData::DisposeAllData()
{
    for (int f = 1; f <= NumberOfFloors; ++f)
        DisposeCurrentFloor(f, QString(), QString(), false);
    TakeOffScheduleUnit::DisposeScheduleList(StartMemberSchedule);
}

void TTakeoffData::DisposeCurrentFloor(int CurrFloor, const QString& FPath, const QString& FName,
                                       bool DeleteFromDesignFile)
{
    // the element families dispose of the floor here (walls, construction
    // lines, elements, sub-floor, sheeting, joist areas, leader texts); the
    // job and the design flag name the design-mark file they clean
    if (!validFloor(CurrFloor))
        return;
    TakeoffWallData.DisposeWallData(CurrFloor);
    ConstructData.DisposeConstructData(CurrFloor);
    TextData.DisposeData(CurrFloor);
    ElementData.DisposeElementdata(CurrFloor, FPath, FName, DeleteFromDesignFile);
    TakeoffSheetingData.DisposeSheetingData_(CurrFloor, -1);
    JoistData.DisposeJoistData(CurrFloor, FPath, FName, DeleteFromDesignFile);
    SubFloorData.DisposeCurrentFloor(CurrFloor, FPath, FName, DeleteFromDesignFile, true, true);
    // Drops the simple lists. Label, plan flags, DXF data and order state of the floor stay.
    StartData[CurrFloor] = TStartData();
    // All six cursors are reset, including those that stood on other floors.
    resetCursors();
}

// A floor without a label of its own gets a numbered one: 2 gives "2nd Floor" and 11 gives "11th
// Floor". A floor outside the job gives an empty text.
QString TTakeoffData::GetFloorLabel(int FloorNum) const
{
    if (!validFloor(FloorNum))
        return {};
    if (!FloorLabel.at(FloorNum).isEmpty())
        return FloorLabel.at(FloorNum);
    return QString::number(FloorNum) + ordinalSuffix(FloorNum) + QStringLiteral(" Floor");
}

// The label is held twice; both places must change together.
void TTakeoffData::PutFloorLabel(int FloorNum, const QString& S)
{
    if (!validFloor(FloorNum))
        return;
    FloorLabel[FloorNum] = S;
    TakeOffdataVariables.FloorLabel_[FloorNum] = S;
}

// Outside the job the answer is false, the same as for a floor that is no floor plan.
bool TTakeoffData::GetFloorPlan(int FloorNum) const
{
    return validFloor(FloorNum) && FloorPlan.at(FloorNum);
}

void TTakeoffData::PutFloorPlan(int FloorNum, bool S)
{
    if (validFloor(FloorNum))
        FloorPlan[FloorNum] = S;
}

bool TTakeoffData::GetSubFloorPlan(int FloorNum) const
{
    return validFloor(FloorNum) && SubFloorPlan.at(FloorNum);
}

void TTakeoffData::PutSubFloorPlan(int FloorNum, bool S)
{
    if (validFloor(FloorNum))
        SubFloorPlan[FloorNum] = S;
}

// The plain floor getters and putters share one pattern: outside the job a getter returns the
// type's default and a putter does nothing.
QString TTakeoffData::GetDXFPlans(int FloorNum) const
{
    return validFloor(FloorNum) ? DXFPlans.at(FloorNum) : QString();
}

void TTakeoffData::PutDXFPlans(int FloorNum, const QString& S)
{
    if (validFloor(FloorNum))
        DXFPlans[FloorNum] = S;
}

QPoint TTakeoffData::GetDXFPlanShift(int FloorNum) const
{
    return validFloor(FloorNum) ? DXFPlanShift.at(FloorNum) : QPoint();
}

void TTakeoffData::PutDXFPlanShift(int FloorNum, const QPoint& S)
{
    if (validFloor(FloorNum))
        DXFPlanShift[FloorNum] = S;
}

// Level is a floor number here, checked and indexed in the same way.
bool TTakeoffData::GetTESSORorOrdanoOrderSent(int Level) const
{
    return validFloor(Level) && TESSOROrderSent.at(Level);
}

void TTakeoffData::PutTESSORorOrdanoOrderSent(int Level, bool S)
{
    if (validFloor(Level))
        TESSOROrderSent[Level] = S;
}

bool TTakeoffData::GetOrderSentToSaw(int Level) const
{
    return validFloor(Level) && OrderSentToSaw.at(Level);
}

void TTakeoffData::PutOrderSentToSaw(int Level, bool S)
{
    if (validFloor(Level))
        OrderSentToSaw[Level] = S;
}

QString TTakeoffData::GetPickingSlipNumber(int Level) const
{
    return validFloor(Level) ? PickingSlipNumber.at(Level) : QString();
}

void TTakeoffData::PutPickingSlipNumber(int Level, const QString& S)
{
    if (validFloor(Level))
        PickingSlipNumber[Level] = S;
}

// Points into StartData, so it holds only until the floors are resized or the job is initialised
// again.
const TStartData* TTakeoffData::GetStartData(int FloorNum) const
{
    return validFloor(FloorNum) ? &StartData.at(FloorNum) : nullptr;
}

// A variable not listed gives 0.0, which a caller cannot tell from a load of zero.
double TTakeoffData::GetDefaultLoad_(Variables I) const
{
    switch (I) {
    case FPL: return DefaultLoads.FloorPL;
    case fll: return DefaultLoads.FloorLL;
    case bll: return DefaultLoads.BalconyLL;
    case rdl: return DefaultLoads.RoofDL;
    case r2dl: return DefaultLoads.AltRoofDL;
    case bdl: return DefaultLoads.BalconyDL;
    case cdl: return DefaultLoads.CeilingDL;
    case ufdl: return DefaultLoads.UppFloorDL;
    case lfdl: return DefaultLoads.LowFloorDL;
    case wdl: return DefaultLoads.WallDL;
    case sl1: return DefaultLoads.SnowLoad;
    default: return 0.0;
    }
}

// Covers the same variables as GetDefaultLoad_; a load added to one switch needs its case in the
// other. Variables not listed are ignored.
void TTakeoffData::PutDefaultLoad(Variables I, double S)
{
    switch (I) {
    case FPL: DefaultLoads.FloorPL = S; break;
    case fll: DefaultLoads.FloorLL = S; break;
    case bll: DefaultLoads.BalconyLL = S; break;
    case rdl: DefaultLoads.RoofDL = S; break;
    case r2dl: DefaultLoads.AltRoofDL = S; break;
    case bdl: DefaultLoads.BalconyDL = S; break;
    case cdl: DefaultLoads.CeilingDL = S; break;
    case ufdl: DefaultLoads.UppFloorDL = S; break;
    case lfdl: DefaultLoads.LowFloorDL = S; break;
    case wdl: DefaultLoads.WallDL = S; break;
    case sl1: DefaultLoads.SnowLoad = S; break;
    default: break;
    }
}

// Fills two lists in step: entry i of MinNumNails belongs to entry i of NailDescription. Without
// system data both stay empty, and GetMinNumNails then answers 0.
void TTakeoffData::CopyMinNumNailsFromSystemData(const QString& SystemPath, const TLumoraSystemData* LumoraSystemData)
{
    MinNumNails.clear();
    NailDescription.clear();
    if (!LumoraSystemData)
        return;
    const TNailAndScrewDataClass nails(SystemPath);
    nails.GetAllDescriptions(NailDescription);
    for (const QString& nail : std::as_const(NailDescription))
        MinNumNails.append(LumoraSystemData->GetMinNumNails_(nail));
}

// Exact match including case; the first of equal names counts. An unknown nail gives 0.
int TTakeoffData::GetMinNumNails(const QString& Nail) const
{
    const qsizetype i = NailDescription.indexOf(Nail);
    return i >= 0 && i < MinNumNails.size() ? MinNumNails.at(i) : 0;
}

void TTakeoffData::GetAllMarks(QStringList& AllMarkList) const
{
    AllMarkList.clear();
    for (int f = 1; f <= NumberOfFloors; ++f) {
        // A list of its own for the floor, so empty marks can be dropped before the rest join the
        // result. Marks used twice appear twice.
        QStringList elements;
        ElementData.GetAllMarks(elements, f);
        JoistData.GetAllMarks(elements, f);
        SubFloorData.GetAllMarks(elements, f);
        for (const QString& mark : std::as_const(elements))
            if (!mark.isEmpty())
                AllMarkList.append(mark);
        for (const TPosts& post : StartData.at(f).StartPosts) {
            if (!post.Mark.isEmpty())
                AllMarkList.append(post.Mark);
        }
    }
}

// Builds a new mark from the code for the line type and the lowest free number. Nothing is
// reserved: until a record with the mark is added, a second call returns the same one.
QString TTakeoffData::SetMark(int LineType, int CurrFloor, const TTakeoffSystemdata& TakeoffSystemdata,
                              const QString& FPath, const QString& FName, bool BeamByOthers) const
{
    // A floor outside the job is treated as a floor plan, although GetFloorPlan answers false for
    // it.
    const bool floorPlan = !validFloor(CurrFloor) || FloorPlan.at(CurrFloor);
    QString prefix;
    // 3 is a joist or, on a roof plan, a rafter; 4 a beam, where the code for beams by others goes
    // before the floor or roof code; 5 a lintel and 6 a post. Other types get an empty mark.
    switch (LineType) {
    case 3:
        prefix = floorPlan ? TakeoffSystemdata.GetDefaultJoistCode() : TakeoffSystemdata.GetDefaultRafterCode_();
        break;
    case 4:
        prefix = BeamByOthers ? TakeoffSystemdata.GetDefaultBeamByOthersCode()
                 : floorPlan  ? TakeoffSystemdata.GetDefaultBeamCode()
                              : TakeoffSystemdata.GetDefaultRoofBeamCode_();
        break;
    case 5: prefix = TakeoffSystemdata.GetDefaultLintelCode(); break;
    case 6: prefix = TakeoffSystemdata.GetDefaultPostCode(); break;
    default: return QString();
    }
    QStringList inUse;
    // Called for the list and not for its answer. With a list given, the search does not stop at a
    // match, so the marks gathered are complete.
    TakeOffMarkExists(prefix + QLatin1Char('1'), FPath, FName, true, &inUse);
    QSet<QString> taken;
    taken.reserve(inUse.size());
    // Upper case on both sides makes the test ignore case: "b1" in use blocks "B1".
    for (const QString& mark : inUse)
        taken.insert(mark.toUpper());
    // At most one candidate per mark in use is taken, so this ends.
    qint64 number = 1;
    // Gaps are filled: with B1, B2 and B4 in use the result is B3.
    while (taken.contains((prefix + QString::number(number)).toUpper()))
        ++number;
    return prefix + QString::number(number);
}

// Works in two ways. Without ExistingMarkList it returns at the first match; with one it visits
// the design file and all floors, gathers the marks it meets and still reports whether Mark was
// among them.
bool TTakeoffData::TakeOffMarkExists(const QString& Mark, const QString& FPath, const QString& FName,
                                     bool CheckVanrFile, QStringList* ExistingMarkList) const
{
    bool found = false;
    if (CheckVanrFile) {
        TDesignData design;
        QStringList marks;
        design.LoadAllMarks(FPath, FName, &marks, true);
        // Marks of the design file are compared without regard to case, while the posts below need
        // an exact match.
        found = std::any_of(marks.cbegin(), marks.cend(),
                            [&](const QString& m) { return m.compare(Mark, Qt::CaseInsensitive) == 0; });
        if (ExistingMarkList)
            ExistingMarkList->append(marks);
        else if (found)
            return true;
    }
    for (int f = 1; f <= NumberOfFloors; ++f) {
        // sub-floor members come before the floor beams and lintels, joist
        // areas after them, as their families join
        if (SubFloorData.markInUse(Mark, f, ExistingMarkList)) {
            found = true;
            if (!ExistingMarkList)
                return true;
        }
        if (ElementData.markInUse(Mark, f, ExistingMarkList)) {
            found = true;
            if (!ExistingMarkList)
                return true;
        }
        // Serves here as the in-use test, like markInUse of the other two families.
        if (JoistData.SetJoistMark(Mark, f, ExistingMarkList)) {
            found = true;
            if (!ExistingMarkList)
                return true;
        }
        for (const TPosts& post : StartData.at(f).StartPosts) {
            // Posts without a mark add an empty text to the list.
            if (ExistingMarkList)
                ExistingMarkList->append(post.Mark);
            if (post.Mark == Mark) {
                found = true;
                if (!ExistingMarkList)
                    return true;
            }
        }
    }
    return found;
}

// Searches floor by floor from the lowest and, within a floor, elements, joist areas, sub-floor
// and then posts; the first match wins. Returns -1 when nothing has the mark.
int TTakeoffData::GetMarkSearchMark(const QString& MarkToFind, int& Floor) const
{
    for (int f = 1; f <= NumberOfFloors; ++f) {
        // A negative result means not found; a search mark of 0 counts as found.
        const int element = ElementData.GetMarkSearchMark(MarkToFind, f, Floor);
        if (element >= 0)
            return element;
        const int joist = JoistData.GetMarkSearchMark(MarkToFind, f, Floor);
        if (joist >= 0)
            return joist;
        const int subFloor = SubFloorData.GetMarkSearchMark(MarkToFind, f, Floor);
        if (subFloor >= 0)
            return subFloor;
        for (const TPosts& post : StartData.at(f).StartPosts) {
            if (post.Mark == MarkToFind) {
                // For a post the floor is set here; the families are handed Floor to fill in
                // themselves.
                Floor = f;
                return post.SearchMark;
            }
        }
    }
    return -1;
}

void TTakeoffData::DeleteMemberSchedulePointer(qint32 SearchMark, qint32 FloorSheetSearchMark)
{
    qsizetype i = 0;
    // The index moves on only past an entry that stays, because a removal brings the next entry to
    // the same place.
    while (i < StartMemberSchedule.size()) {
        const TSchedulePointer& entry = StartMemberSchedule.at(i);
        // 0 means no member mark. Such entries are told apart by their sheeting mark: an entry
        // with marks 0 and 7 goes when FloorSheetSearchMark is 7, whatever SearchMark was passed.
        const bool byMark = SearchMark != 0 && entry.SearchMark == SearchMark;
        const bool bySheet = entry.SearchMark == 0 && entry.FloorSheetingSearchMark == FloorSheetSearchMark;
        if (byMark || bySheet)
            TakeOffScheduleUnit::DisposeScheduleList(StartMemberSchedule, i);
        else
            ++i;
    }
}

// GetElementWidth: TTakeoffMemberSpans.cpp, with the other support lookups.

bool TTakeoffData::RebuildMemberSchedule(const TakeoffOutputContext& context)
{
    TakeoffOutputs* outputs = takeoffOutputs();
    // On failure the present schedule and PenetrationFound stay as they were.
    if (!outputs || !context.TakeoffSystemData || !outputs->ScheduleBuildersPresent())
        return false;
    bool penetrations = false;
    // Built into a local list, because the builder is given this very job and could still read the
    // old schedule while it works.
    QList<TSchedulePointer> schedule = outputs->SetScheduleList(context, {}, *this, penetrations, true);
    StartMemberSchedule = std::move(schedule);
    PenetrationFound = penetrations;
    return true;
}

// True says that the layout was run, not that an area with this mark exists.
bool TTakeoffData::LayoutJoistArea(const TakeoffOutputContext& context, int CurrFloor, int JoistSearchMark,
                                   bool FirstAreaOfFloor)
{
    TakeoffOutputs* outputs = takeoffOutputs();
    if (!outputs || !context.TakeoffSystemData || !validFloor(CurrFloor))
        return false;
    outputs->DrawCurrentJoists(context, *this, CurrFloor, JoistSearchMark, FirstAreaOfFloor);
    return true;
}

// Does not touch PlanScale; CacScale has to run afterwards for the new extents to count.
void TTakeoffData::PutExtentXY_(int X, int Y, int MinX_, int MinY_)
{
    ExtentX = X;
    ExtentY = Y;
    MinX = MinX_;
    MinY = MinY_;
}

void TTakeoffData::CacScale(double Hid, double Wid, double OfDist)
{
    // A width of 0 is a signal: Hid is then the scale itself, and YCentre and OffsetDist keep
    // their values.
    if (Wid == 0.0) {
        PlanScale = Hid;
        return;
    }
    // Half the view height; ConverttoScreen and ConverttoActual mirror y about it.
    YCentre = RealToInt::roundHalfEvenToInt(Hid / 2.0);
    // Besides being the margin, this is the reach of SearchForToilet.
    OffsetDist = RealToInt::roundHalfEvenToInt(OfDist);
    // The margin is taken off on both sides. A view of 800 by 600 with margin 20 leaves 760 by
    // 560.
    const double W = Wid - 2.0 * OffsetDist;
    const double H = Hid - 2.0 * OffsetDist;
    // a plan of no size gets a size of 1 mm
    if (ExtentY == MinY)
        ExtentY = MinY + 1;
    if (ExtentX == MinX)
        ExtentX = MinX + 1;
    // Converting to double before subtracting avoids an int overflow for extents far apart.
    const double sx = W / (double(ExtentX) - MinX);
    const double sy = H / (double(ExtentY) - MinY);
    // The smaller scale lets the plan fit both ways. For 760 by 560 and an extent of 10000 by
    // 7000, sx is 0.076 and sy 0.08, so 0.076 is taken. If one of them is unusable the other
    // decides, and 1.0 stands in when both are.
    if (usableScale(sx) && usableScale(sy))
        PlanScale = std::min(sx, sy);
    else if (usableScale(sy))
        PlanScale = sy;
    else if (usableScale(sx))
        PlanScale = sx;
    else
        PlanScale = 1.0;
}

void TTakeoffData::SetDXFScale(const TRect& CurrentViewRect, const TRect& DisplayRect, double DXFScale)
{
    Q_UNUSED(DisplayRect);
    ExtentX = CurrentViewRect.Left;
    MinX = CurrentViewRect.Right;
    MinY = CurrentViewRect.Top;
    ExtentY = CurrentViewRect.Bottom;
    // Taken as given. OffsetDist and YCentre keep the values they had before.
    PlanScale = DXFScale;
}

// Scales, adds the margin if asked, then mirrors y, as screen y grows downwards. With scale 0.076,
// margin 20 and YCentre 300, the point (1000,2000) becomes x 76 + 20 = 96 and y 600 - (152 + 20) =
// 428.
QPoint TTakeoffData::ConverttoScreen(const QPoint& Co_Ord, bool AddOffSet) const
{
    const std::int64_t offset = AddOffSet ? OffsetDist : 0;
    // A coordinate that does not fit an int becomes 0 on its own; the other one is still
    // converted.
    const int x = roundPlus(Co_Ord.x() * PlanScale, offset).value_or(0);
    const int y = roundPlus(Co_Ord.y() * PlanScale, offset).value_or(0);
    // Twice YCentre is worked out in 64 bits so that the doubling cannot overflow.
    return QPoint(x, fitInt(2 * std::int64_t(YCentre) - y).value_or(0));
}

// Undoes the screen steps in reverse order. With scale 0.076, margin 20, YCentre 300 and minima of
// 0, (96,428) gives x 76 and y 600 - 428 - 20 = 152, which divide back to (1000,2000).
QPoint TTakeoffData::ConverttoActual(const QPoint& Co_ord, bool AddOffSet, bool FlipY) const
{
    // Guards the divisions below.
    if (PlanScale == 0.0)
        return QPoint(0, 0);
    std::int64_t x = Co_ord.x();
    if (AddOffSet)
        x -= OffsetDist;
    std::int64_t y = Co_ord.y();
    // The mirroring must be undone before the margin, since it was applied after it.
    if (FlipY)
        y = 2 * std::int64_t(YCentre) - y;
    if (AddOffSet)
        y -= OffsetDist;
    const std::optional<int> rx = roundPlus(double(x) / PlanScale, MinX);
    const std::optional<int> ry = roundPlus(double(y) / PlanScale, MinY);
    // If one coordinate fails, both become 0, unlike ConverttoScreen, which treats them
    // separately.
    if (!rx || !ry)
        return QPoint(0, 0);
    return QPoint(*rx, *ry);
}

// Converts a length, so there is no margin and no mirroring: 500 at scale 0.076 gives 38.
int TTakeoffData::ConvertPointtoScreen(int Point) const
{
    return RealToInt::roundHalfEvenToInt(Point * PlanScale);
}

// Girder trusses.

PGirderTrussData TTakeoffData::AddGirderTrussDataPtr(const QPoint& SPoint, const QPoint& EPoint, int CurrFloor,
                                                     int LM, const QString& TL)
{
    // A truss without length is refused before a mark is drawn, so LastMark does not move.
    if (SPoint == EPoint || !validFloor(CurrFloor))
        return nullptr;
    TGirderTrussData truss;
    truss.SearchMark = takeSearchMark(LM);
    truss.ActualStartPoint = SPoint;
    truss.ActualEndPoint = EPoint;
    truss.ScreenStartPoint = ConverttoScreen(SPoint, true);
    truss.ScreenEndPoint = ConverttoScreen(EPoint, true);
    truss.TrussLabel = TL;
    QList<TGirderTrussData>& list = StartData[CurrFloor].startGirderTrussData;
    list.append(truss);
    // Valid until this floor's list next changes. The cursor is not moved;
    // CopyCurrentGirderTrussData sets it itself.
    return &list.last();
}

// The cursor methods of the six lists pass their own list and cursor to the shared templates. A
// new kind of record needs a list in TStartData, a cursor and entries in resetCursors and
// SetArraySizes.
bool TTakeoffData::SetGirderTrussdataToStart(int CurrFloor)
{
    return cursorToStart(&TStartData::startGirderTrussData, GirderTrussData, CurrFloor);
}

bool TTakeoffData::SetNextGirderTrussData()
{
    return cursorToNext(&TStartData::startGirderTrussData, GirderTrussData);
}

bool TTakeoffData::SetGirderTrussData(int LineMark, int CurrFloor)
{
    return cursorToMark(&TStartData::startGirderTrussData, GirderTrussData, LineMark, CurrFloor);
}

PGirderTrussData TTakeoffData::GetGirderTrussDataPtr()
{
    return at(&TStartData::startGirderTrussData, GirderTrussData);
}

// The getters give an empty text or (0,0) when no truss is current.
QString TTakeoffData::GetGirderTrussTrussLabel() const
{
    const TGirderTrussData* t = at(&TStartData::startGirderTrussData, GirderTrussData);
    return t ? t->TrussLabel : QString();
}

QPoint TTakeoffData::GetGirderTrussActualStartPoint() const
{
    const TGirderTrussData* t = at(&TStartData::startGirderTrussData, GirderTrussData);
    return t ? t->ActualStartPoint : QPoint();
}

QPoint TTakeoffData::GetGirderTrussActualEndPoint() const
{
    const TGirderTrussData* t = at(&TStartData::startGirderTrussData, GirderTrussData);
    return t ? t->ActualEndPoint : QPoint();
}

QPoint TTakeoffData::GetGirderTrussScreenStartPoint() const
{
    const TGirderTrussData* t = at(&TStartData::startGirderTrussData, GirderTrussData);
    return t ? t->ScreenStartPoint : QPoint();
}

QPoint TTakeoffData::GetGirderTrussScreenEndPoint() const
{
    const TGirderTrussData* t = at(&TStartData::startGirderTrussData, GirderTrussData);
    return t ? t->ScreenEndPoint : QPoint();
}

// The putters act on the current truss and do nothing when there is none.
void TTakeoffData::PutGirderTrussTrussLabel(const QString& S)
{
    if (TGirderTrussData* t = GetGirderTrussDataPtr())
        t->TrussLabel = S;
}

// The screen point is not derived again here and keeps its old place.
void TTakeoffData::PutGirderTrussActualStartPoint(const QPoint& S)
{
    if (TGirderTrussData* t = GetGirderTrussDataPtr())
        t->ActualStartPoint = S;
}

void TTakeoffData::PutGirderTrussActualEndPoint(const QPoint& S)
{
    if (TGirderTrussData* t = GetGirderTrussDataPtr())
        t->ActualEndPoint = S;
}

// The copy lies exactly over the old truss, has a new mark and becomes the current one. Returns -1
// if it was refused.
int TTakeoffData::CopyCurrentGirderTrussData(int CurrFloor, const TGirderTrussData& OldGirderTrussData)
{
    // the old truss may live in the list the copy joins
    const TGirderTrussData old = OldGirderTrussData;
    // The -1 asks for a new mark from the job's counter.
    const TGirderTrussData* copy =
        AddGirderTrussDataPtr(old.ActualStartPoint, old.ActualEndPoint, CurrFloor, -1, old.TrussLabel);
    if (!copy)
        return -1;
    GirderTrussData = ListCursor{CurrFloor, int(StartData.at(CurrFloor).startGirderTrussData.size() - 1)};
    return copy->SearchMark;
}

// Finds the truss nearest to the screen point within the pick tolerance. LineMark is written only
// on a hit.
bool TTakeoffData::SearchForGirderTrussData(int X, int Y, int CurrFloor, int& LineMark, double& Dist)
{
    // The caller's Dist is overwritten in every case, unlike in SearchForToilet.
    Dist = NoneFound;
    bool found = false;
    // The search drops the current truss; the caller selects the one found through
    // SetGirderTrussData.
    GirderTrussData = ListCursor{CurrFloor, -1};
    if (!validFloor(CurrFloor))
        return false;
    for (const TGirderTrussData& truss : std::as_const(StartData[CurrFloor].startGirderTrussData)) {
        double d = 0.0;
        // Only a strictly smaller distance replaces the best so far, so of two equally near
        // trusses the earlier one stays.
        if (TakeoffUtilities::SearchCurrLine(X, Y, truss.ScreenStartPoint, truss.ScreenEndPoint, d, PickTolerance)
            && d < Dist) {
            LineMark = truss.SearchMark;
            Dist = d;
            found = true;
        }
    }
    return found;
}

bool TTakeoffData::DeleteGirderTrussData(int LineMark, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return false;
    QList<TGirderTrussData>& list = StartData[CurrFloor].startGirderTrussData;
    const qsizetype i = indexOfMark(list, LineMark);
    if (i < 0)
        return false;
    list.removeAt(i);
    // The records behind the removed one move down, so an index on this floor could now name
    // another truss. Cursors on other floors are unaffected.
    if (GirderTrussData.Floor == CurrFloor)
        GirderTrussData = ListCursor();
    return true;
}

void TTakeoffData::DeleteAllGirderTrussData(int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    StartData[CurrFloor].startGirderTrussData.clear();
    if (GirderTrussData.Floor == CurrFloor)
        GirderTrussData = ListCursor();
}

// An empty source clears the floor's list; otherwise the source's trusses join those already
// there, with their marks unchanged.
void TTakeoffData::CopyGirderTrussPointers(const QList<TGirderTrussData>& StartPointer, int CurrentFloor)
{
    if (!validFloor(CurrentFloor))
        return;
    // StartPointer may be the floor's own list, which the loop below extends. The copy shares its
    // data until then, so it costs little.
    const QList<TGirderTrussData> source = StartPointer;
    QList<TGirderTrussData>& list = StartData[CurrentFloor].startGirderTrussData;
    if (source.isEmpty()) {
        list.clear();
        return;
    }
    for (const TGirderTrussData& truss : source) {
        // Keeps the rule of AddGirderTrussDataPtr that no truss has zero length.
        if (truss.ActualStartPoint != truss.ActualEndPoint)
            list.append(truss);
    }
}

// Returns the new mark, or -1 for equal points or a floor outside the job.
int TTakeoffData::AddGirderTruss(const QPoint& SPoint, const QPoint& EPoint, int CurrFloor, const QString& TL)
{
    const TGirderTrussData* truss = AddGirderTrussDataPtr(SPoint, EPoint, CurrFloor, -1, TL);
    return truss ? truss->SearchMark : -1;
}

// Dimension lines.

void TTakeoffData::AddDimensionLinePtr(int LM, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    TDimensionLine line;
    line.SearchMark = takeSearchMark(LM);
    // Starting values for a line; AddDimensionLineData then replaces the alignment but leaves the
    // two show flags on.
    line.Alignment = THorizontial;
    line.ShowOnJoistPlan = true;
    line.ShowOnBeamPlan = true;
    QList<TDimensionLine>& list = StartData[CurrFloor].StartDimensionLine;
    list.append(line);
    // AddDimensionLineData reaches the new line through this cursor.
    DimensionLine = ListCursor{CurrFloor, int(list.size() - 1)};
}

int TTakeoffData::AddDimensionLineData(const QPoint& SPoint, const QPoint& EPoint, const QPoint& LinePoint, int LMark,
                                       int CurrFloor, TDimensionAlignment Align, const QStringList* Points)
{
    if (!validFloor(CurrFloor))
        return -1;
    // Copied first, because Points may belong to a line of the same list, as
    // GetDimensionLinePointsActual returns it, and the append can move those records.
    const QStringList points = Points ? *Points : QStringList();
    AddDimensionLinePtr(LMark, CurrFloor);
    // Cannot be null: the floor was checked and the call above left the cursor on the new line.
    TDimensionLine* line = at(&TStartData::StartDimensionLine, DimensionLine);
    // Two or more points make a chain that takes the place of SPoint and EPoint, which are then
    // not stored. An empty list or a single point falls back to the two ends.
    if (points.size() > 1) {
        line->PointsActual = points;
    } else {
        line->StartActual = SPoint;
        line->EndActual = EPoint;
    }
    line->TextLineActual = LinePoint;
    line->Alignment = Align;
    return line->SearchMark;
}

void TTakeoffData::CopyDimensionLinePointers(const QList<TDimensionLine>& StartPointer, int CurrentFloor)
{
    if (!validFloor(CurrentFloor))
        return;
    const QList<TDimensionLine> source = StartPointer;
    if (source.isEmpty()) {
        StartData[CurrentFloor].StartDimensionLine.clear();
        DimensionLine = ListCursor();
        return;
    }
    for (const TDimensionLine& line : source) {
        // Passing the line's own mark keeps it, unless it is negative, when a new one is drawn.
        // The plot points are not carried over.
        AddDimensionLineData(line.StartActual, line.EndActual, line.TextLineActual, line.SearchMark, CurrentFloor,
                             line.Alignment, &line.PointsActual);
    }
}

bool TTakeoffData::SetDimensionLineToStart(int CurrFloor)
{
    return cursorToStart(&TStartData::StartDimensionLine, DimensionLine, CurrFloor);
}

bool TTakeoffData::SetNextDimensionLine()
{
    return cursorToNext(&TStartData::StartDimensionLine, DimensionLine);
}

bool TTakeoffData::SetDimensionLine(int LineMark, int CurrFloor)
{
    return cursorToMark(&TStartData::StartDimensionLine, DimensionLine, LineMark, CurrFloor);
}

// Without a current line the getters return (0,0), false or horizontal alignment.
QPoint TTakeoffData::GetDimensionLineStartActual() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->StartActual : QPoint();
}

QPoint TTakeoffData::GetDimensionLineEndActual() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->EndActual : QPoint();
}

QPoint TTakeoffData::GetDimensionLineTextLineActual() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->TextLineActual : QPoint();
}

QPoint TTakeoffData::GetDimensionLineStartScreen() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->StartScreen : QPoint();
}

QPoint TTakeoffData::GetDimensionLineEndScreen() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->EndScreen : QPoint();
}

QPoint TTakeoffData::GetDimensionLineTextLineScreen() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->TextLineScreen : QPoint();
}

TDimensionAlignment TTakeoffData::GetDimensionLineAlignment() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->Alignment : THorizontial;
}

bool TTakeoffData::GetDimensionLineShowOnJoistPlan() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->ShowOnJoistPlan : bool();
}

bool TTakeoffData::GetDimensionLineShowOnBeamPlan() const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? d->ShowOnBeamPlan : bool();
}

// Hands out the record's own list, so a caller's edits change the line. Null without a current
// line; invalid once the floor's list changes.
QStringList* TTakeoffData::GetDimensionLinePointsActual()
{
    TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? &d->PointsActual : nullptr;
}

QStringList* TTakeoffData::GetDimensionLinePointsScreen()
{
    TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    return d ? &d->PointsScreen : nullptr;
}

void TTakeoffData::GetDimensionLinePlotPoints(QPoint& P1, QPoint& P2, QPoint& P3, QPoint& P4) const
{
    const TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine);
    // A default line supplies the four points when none is current, so the outputs are written in
    // either case.
    const TDimensionLine none;
    const TDimensionLine& line = d ? *d : none;
    P1 = line.P1;
    P2 = line.P2;
    P3 = line.P3;
    P4 = line.P4;
}

void TTakeoffData::PutDimensionLineShowOnJoistPlan(bool S)
{
    if (TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine))
        d->ShowOnJoistPlan = S;
}

void TTakeoffData::PutDimensionLineShowOnBeamPlan(bool S)
{
    if (TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine))
        d->ShowOnBeamPlan = S;
}

// SearchForDimensionLineMatch tests screen positions against these points, so they have to be put
// in screen units, and a line is found where they were last put.
void TTakeoffData::PutDimensionLinePlotPoints(const QPoint& P1, const QPoint& P2, const QPoint& P3, const QPoint& P4)
{
    if (TDimensionLine* d = at(&TStartData::StartDimensionLine, DimensionLine)) {
        d->P1 = P1;
        d->P2 = P2;
        d->P3 = P3;
        d->P4 = P4;
    }
}

bool TTakeoffData::SearchForDimensionLineMatch(int X, int Y, int CurrFloor, int& LineMark)
{
    if (!validFloor(CurrFloor))
        return false;
    double best = NoneFound;
    bool found = false;
    for (const TDimensionLine& line : std::as_const(StartData[CurrFloor].StartDimensionLine)) {
        // The plotted figure is an open path of three segments through the four points in turn.
        const std::pair<QPoint, QPoint> segments[] = {{line.P1, line.P2}, {line.P3, line.P2}, {line.P3, line.P4}};
        for (const auto& [from, to] : segments) {
            double d = 0.0;
            // Whichever segment is hit, the mark is the same, so the rest of this line is skipped.
            // Another line takes over only if it is strictly nearer.
            if (TakeoffUtilities::SearchCurrLine(X, Y, from, to, d, PickTolerance) && d < best) {
                LineMark = line.SearchMark;
                best = d;
                found = true;
                break;
            }
        }
    }
    return found;
}

void TTakeoffData::DeleteDimensionLine(int LineMark, int CurrFloor)
{
    if (validFloor(CurrFloor)) {
        QList<TDimensionLine>& list = StartData[CurrFloor].StartDimensionLine;
        const qsizetype i = indexOfMark(list, LineMark);
        if (i >= 0)
            list.removeAt(i);
    }
    // The cursor is reset even when the mark or the floor was not found.
    DimensionLine = ListCursor();
}

// Toilets.

void TTakeoffData::AddToiletsPtr(int LM, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    TToilet toilet;
    toilet.SearchMark = takeSearchMark(LM);
    QList<TToilet>& list = StartData[CurrFloor].StartToilets;
    list.append(toilet);
    // The new toilet becomes current, which AddToiletsData uses to fill it in.
    Toilets = ListCursor{CurrFloor, int(list.size() - 1)};
}

int TTakeoffData::AddToiletsData(const QPoint& Point, int LMark, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return -1;
    AddToiletsPtr(LMark, CurrFloor);
    TToilet* toilet = GetToiletPtr();
    toilet->ActualCo_ord = Point;
    // Derived with the present scale; a change of scale does not update it by itself.
    toilet->ScreenCo_ord = ConverttoScreen(Point, true);
    return toilet->SearchMark;
}

int TTakeoffData::CopyCurrentToiletToNew(int CurrFloor, const QPoint& NewPoint)
{
    // The current toilet is not read: the copy consists of a new place and a new mark.
    return AddToiletsData(NewPoint, -1, CurrFloor);
}

bool TTakeoffData::SetToiletsToStart(int CurrFloor)
{
    return cursorToStart(&TStartData::StartToilets, Toilets, CurrFloor);
}

bool TTakeoffData::SetNextToilets()
{
    return cursorToNext(&TStartData::StartToilets, Toilets);
}

bool TTakeoffData::SetToilets(int LineMark, int CurrFloor)
{
    return cursorToMark(&TStartData::StartToilets, Toilets, LineMark, CurrFloor);
}

// Point is written in either case and becomes (0,0) without a current toilet.
void TTakeoffData::GetToiletsActual(QPoint& Point) const
{
    const TToilet* t = at(&TStartData::StartToilets, Toilets);
    Point = t ? t->ActualCo_ord : QPoint();
}

void TTakeoffData::GetToiletsScreen(QPoint& Point) const
{
    const TToilet* t = at(&TStartData::StartToilets, Toilets);
    Point = t ? t->ScreenCo_ord : QPoint();
}

int TTakeoffData::GetToiletsSearchMark() const
{
    const TToilet* t = at(&TStartData::StartToilets, Toilets);
    return t ? t->SearchMark : 0;
}

PToilet TTakeoffData::GetToiletPtr()
{
    return at(&TStartData::StartToilets, Toilets);
}

// Leaves the screen position as it was.
void TTakeoffData::PutToiletsActual(const QPoint& Point)
{
    if (TToilet* t = GetToiletPtr())
        t->ActualCo_ord = Point;
}

// Dist goes in as well as out: the caller sets it to the largest distance it would accept, or to
// the best found so far among other items. StartP, LineMark and Dist change only on a nearer hit,
// and StartP is a screen point.
bool TTakeoffData::SearchForToilet(int X, int Y, int CurrFloor, QPoint& StartP, int& LineMark, double& Dist)
{
    if (!validFloor(CurrFloor))
        return false;
    bool found = false;
    const QPoint query(X, Y);
    for (const TToilet& toilet : std::as_const(StartData[CurrFloor].StartToilets)) {
        // Differences in 64 bits cannot overflow, whatever the two int positions are.
        const std::int64_t dx = std::int64_t(toilet.ScreenCo_ord.x()) - X;
        const std::int64_t dy = std::int64_t(toilet.ScreenCo_ord.y()) - Y;
        // A cheap square test before the real distance. With OffsetDist 20, a toilet at (100,100)
        // and a query at (115,110) differ by 15 and 10, pass, and are about 18.03 apart. A
        // difference of exactly 20 is out.
        if (std::abs(dx) >= OffsetDist || std::abs(dy) >= OffsetDist)
            continue;
        const double d = KelvraCompMath::FindDistanceBetweenPoints(toilet.ScreenCo_ord, query);
        if (d < Dist) {
            StartP = toilet.ScreenCo_ord;
            LineMark = toilet.SearchMark;
            Dist = d;
            found = true;
        }
    }
    return found;
}

void TTakeoffData::CopyToiletPointers(const QList<TToilet>& StartPointer, int CurrentFloor)
{
    if (!validFloor(CurrentFloor))
        return;
    // Guards against StartPointer being the list that is cleared or extended here.
    const QList<TToilet> source = StartPointer;
    QList<TToilet>& list = StartData[CurrentFloor].StartToilets;
    // An empty source clears the floor; a filled one is added behind the present toilets, with
    // marks and screen points unchanged.
    if (source.isEmpty())
        list.clear();
    else
        list.append(source);
}

// Override order lengths.

void TTakeoffData::AddOverRideOrderLengthPtr(int CurrFloor, const QString& Material)
{
    // These records have no mark and are known by their material. No check for an existing one is
    // made here; SetOverRideOrderLengthPtr looks first.
    if (!validFloor(CurrFloor))
        return;
    QList<TOverRideOrderLengthData>& list = StartData[CurrFloor].StartOverRideOrderLengthData;
    list.append(TOverRideOrderLengthData{Material, {}});
    OverRideOrderLengthData = ListCursor{CurrFloor, int(list.size() - 1)};
}

// Finds the record of a material, or makes it if CreateNew is set; true means that the cursor
// stands on it. Without CreateNew a miss leaves no current record.
bool TTakeoffData::SetOverRideOrderLengthPtr(int CurrFloor, const QString& Material, bool CreateNew)
{
    OverRideOrderLengthData = ListCursor{CurrFloor, -1};
    if (!validFloor(CurrFloor))
        return false;
    const QList<TOverRideOrderLengthData>& list = StartData.at(CurrFloor).StartOverRideOrderLengthData;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).Material == Material) {
            OverRideOrderLengthData.Index = int(i);
            return true;
        }
    }
    if (!CreateNew)
        return false;
    AddOverRideOrderLengthPtr(CurrFloor, Material);
    return true;
}

// Does not use cursorToStart, which would drop the present selection on failure.
bool TTakeoffData::SetOverRideOrderLengthtoStart(int CurrFloor)
{
    // without a record the cursor stays where it was
    if (!validFloor(CurrFloor) || StartData.at(CurrFloor).StartOverRideOrderLengthData.isEmpty())
        return false;
    OverRideOrderLengthData = ListCursor{CurrFloor, 0};
    return true;
}

bool TTakeoffData::SetNextOverRideOrderLength()
{
    return cursorToNext(&TStartData::StartOverRideOrderLengthData, OverRideOrderLengthData);
}

POverRideOrderLengthData TTakeoffData::GetOverRideOrderLengthPtr()
{
    return at(&TStartData::StartOverRideOrderLengthData, OverRideOrderLengthData);
}

QString TTakeoffData::GetOverRideMaterial() const
{
    const TOverRideOrderLengthData* o = at(&TStartData::StartOverRideOrderLengthData, OverRideOrderLengthData);
    return o ? o->Material : QString();
}

// The record's own list, open to changes by the caller; null when no override is current.
QStringList* TTakeoffData::GetGroupedOrderLength()
{
    TOverRideOrderLengthData* o = GetOverRideOrderLengthPtr();
    return o ? &o->GroupedOrderLength : nullptr;
}

void TTakeoffData::PutGroupedOrderLength(const QStringList& S)
{
    if (TOverRideOrderLengthData* o = GetOverRideOrderLengthPtr())
        o->GroupedOrderLength = S;
}

void TTakeoffData::DeleteOverRideOrderLengthPtr(int CurrFloor, const QString& Material)
{
    if (validFloor(CurrFloor)) {
        QList<TOverRideOrderLengthData>& list = StartData[CurrFloor].StartOverRideOrderLengthData;
        // Removes the first record of the material and stops, since the index no longer fits the
        // shortened list.
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).Material == Material) {
                list.removeAt(i);
                break;
            }
        }
    }
    // Reset even if nothing was removed.
    OverRideOrderLengthData = ListCursor();
}

void TTakeoffData::CopyOverRideOrderLengthPointers(const QList<TOverRideOrderLengthData>& StartPointer,
                                                   int CurrentFloor)
{
    if (!validFloor(CurrentFloor))
        return;
    // As in the other copies, this keeps the source intact while the list it may come from is
    // cleared or extended.
    const QList<TOverRideOrderLengthData> source = StartPointer;
    QList<TOverRideOrderLengthData>& list = StartData[CurrentFloor].StartOverRideOrderLengthData;
    if (source.isEmpty())
        list.clear();
    else
        list.append(source);
}

// Posts.

void TTakeoffData::AddPostsPtr(int LM, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    TPosts post;
    post.SearchMark = takeSearchMark(LM);
    QList<TPosts>& list = StartData[CurrFloor].StartPosts;
    list.append(post);
    // The new post becomes current; AddPostsData relies on that.
    Posts = ListCursor{CurrFloor, int(list.size() - 1)};
}

// The mark text M is stored without a check for duplicates; SetMark is the way to a free one.
// Returns the search mark, or -1 for a floor outside the job.
int TTakeoffData::AddPostsData(const QPoint& Point, const QString& M, int LMark, int CurrFloor, const QString& D,
                               const QString& NT, int Dep, int Wid)
{
    if (!validFloor(CurrFloor))
        return -1;
    AddPostsPtr(LMark, CurrFloor);
    TPosts* post = GetPostPtr();
    post->ActualCo_ord = Point;
    post->ScreenCo_ord = ConverttoScreen(Point, true);
    post->Mark = M;
    post->Description = D;
    post->Notes = NT;
    post->Depth = Dep;
    post->Width = Wid;
    return post->SearchMark;
}

// Copies the current post to NewPoint under a new mark; the copy becomes the current post. Without
// a current post nothing happens.
void TTakeoffData::CopyCurrentPostToNew(int CurrFloor, const QPoint& NewPoint,
                                        const TTakeoffSystemdata& TakeoffSystemdata, const QString& FPath,
                                        const QString& FName)
{
    const TPosts* source = GetPostPtr();
    if (!source || !validFloor(CurrFloor))
        return;
    // By value, because the append in AddPostsData may move the source.
    const TPosts copy = *source;
    // 6 is the line type of posts in SetMark. The mark is made before the copy is added, so the
    // copy cannot count as a mark in use.
    const QString mark = SetMark(6, CurrFloor, TakeoffSystemdata, FPath, FName, false);
    AddPostsData(NewPoint, mark, -1, CurrFloor, copy.Description, copy.Notes, copy.Depth, copy.Width);
}

bool TTakeoffData::SetPostsToStart(int CurrFloor)
{
    return cursorToStart(&TStartData::StartPosts, Posts, CurrFloor);
}

bool TTakeoffData::SetNextPosts()
{
    return cursorToNext(&TStartData::StartPosts, Posts);
}

bool TTakeoffData::SetPosts(int LineMark, int CurrFloor)
{
    return cursorToMark(&TStartData::StartPosts, Posts, LineMark, CurrFloor);
}

// Like the actual point below, this is (0,0) when no post is current.
void TTakeoffData::GetPostsScreen(QPoint& Point) const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    Point = p ? p->ScreenCo_ord : QPoint();
}

void TTakeoffData::GetPostsActual(QPoint& Point) const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    Point = p ? p->ActualCo_ord : QPoint();
}

QString TTakeoffData::GetPostsDescription() const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    return p ? p->Description : QString();
}

int TTakeoffData::GetPostsDepth() const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    return p ? p->Depth : 0;
}

int TTakeoffData::GetPostsWidth() const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    return p ? p->Width : 0;
}

int TTakeoffData::GetPostsSearchMark() const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    return p ? p->SearchMark : 0;
}

QString TTakeoffData::GetPostMark() const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    return p ? p->Mark : QString();
}

// Gives write access to the record. The pointer ends with the next change of the floor's post
// list.
PPosts TTakeoffData::GetPostPtr()
{
    return at(&TStartData::StartPosts, Posts);
}

void TTakeoffData::PutPostsActual(const QPoint& Point)
{
    if (TPosts* p = GetPostPtr())
        p->ActualCo_ord = Point;
}

QString TTakeoffData::GetPostsNotes(bool ConvertShortCutNotes, const QString& SystemPath) const
{
    const TPosts* p = at(&TStartData::StartPosts, Posts);
    if (!p)
        return {};
    // The short cuts are expanded in a copy, so the record keeps the notes as entered.
    QString notes = p->Notes;
    if (ConvertShortCutNotes)
        TakeoffShortCutNoteUnit::InsertShortCutNotes(SystemPath, notes);
    return notes;
}

// Replaces the descriptive fields of the current post; its place and its search mark stay. The new
// mark is not checked for duplicates.
void TTakeoffData::ModifyPostsPtr(const QString& Mk, const QString& D, const QString& NT, int DepthStr, int WidthStr)
{
    if (TPosts* p = GetPostPtr()) {
        p->Mark = Mk;
        p->Description = D;
        p->Notes = NT;
        p->Depth = DepthStr;
        p->Width = WidthStr;
    }
}

// Works like CopyToiletPointers: an empty source clears, a filled one is added with its marks.
void TTakeoffData::CopyPostPointers(const QList<TPosts>& StartPointer, int CurrentFloor)
{
    if (!validFloor(CurrentFloor))
        return;
    const QList<TPosts> source = StartPointer;
    QList<TPosts>& list = StartData[CurrentFloor].StartPosts;
    if (source.isEmpty())
        list.clear();
    else
        list.append(source);
}

// Services.

PServiceData TTakeoffData::AddServiceDataPtr(int CurrFloor, int LM)
{
    if (!validFloor(CurrFloor))
        return nullptr;
    TServiceData service;
    // Nothing but the mark is set here. The cursor stays where it was, so callers fill the record
    // through the returned pointer, which holds until the list changes.
    service.SearchMark = takeSearchMark(LM);
    QList<TServiceData>& list = StartData[CurrFloor].StartServiceData;
    list.append(service);
    return &list.last();
}

void TTakeoffData::AddNewServiceData(const QStringList& S, int CurrFloor)
{
    // S may be the point list of a service on this floor, which the append below can move.
    const QStringList centre = S;
    TServiceData* service = AddServiceDataPtr(CurrFloor, -1);
    if (!service)
        return;
    service->ActualCo_ord_CL = centre;
    // Points are held as texts, so each is parsed, converted and written back as text. Entry i of
    // the screen list therefore matches entry i of the actual one. The side lines stay empty until
    // a width is put or they are copied.
    for (qsizetype i = 0; i < centre.size(); ++i) {
        QPoint p;
        TakeoffUtilities::GetPointfromList(centre, int(i), p);
        service->ScreenCentreCo_ord.append(TakeoffUtilities::PointToString(ConverttoScreen(p, true)));
    }
    // AddServiceDataPtr does not move the cursor, so it is set here; CopyCurrentServiceData
    // depends on it.
    ServiceData = ListCursor{CurrFloor, int(StartData.at(CurrFloor).StartServiceData.size() - 1)};
}

int TTakeoffData::CopyCurrentServiceData(int CurrFloor, const TServiceData& OldServiceData)
{
    // the old service may live in the list the copy joins
    const TServiceData old = OldServiceData;
    AddNewServiceData(old.ActualCo_ord_CL, CurrFloor);
    TServiceData* service = GetServiceDataPtr();
    // For a floor outside the job nothing was added and the cursor still names the earlier
    // service. Comparing the floor keeps that one from being overwritten.
    if (!service || ServiceData.Floor != CurrFloor)
        return -1;
    service->ServiceName = old.ServiceName;
    service->ServiceWidth = old.ServiceWidth;
    service->ServiceDepth = old.ServiceDepth;
    service->PenetrationShape = old.PenetrationShape;
    service->ServiceType = old.ServiceType;
    service->ServiceFlexible = old.ServiceFlexible;
    service->Notes = old.Notes;
    // The lists of the new service are empty, so appending amounts to copying. The sides are taken
    // over as they are, not worked out from the width.
    service->ActualCo_ord_Left.append(old.ActualCo_ord_Left);
    service->ActualCo_ord_Right.append(old.ActualCo_ord_Right);
    service->ScreenLeft.append(old.ScreenLeft);
    service->ScreenRight.append(old.ScreenRight);
    return service->SearchMark;
}

bool TTakeoffData::SetServicedataToStart(int CurrFloor)
{
    return cursorToStart(&TStartData::StartServiceData, ServiceData, CurrFloor);
}

bool TTakeoffData::SetNextServiceData()
{
    return cursorToNext(&TStartData::StartServiceData, ServiceData);
}

bool TTakeoffData::SetServiceData(int LineMark, int CurrFloor)
{
    return cursorToMark(&TStartData::StartServiceData, ServiceData, LineMark, CurrFloor);
}

PServiceData TTakeoffData::GetServiceDataPtr()
{
    return at(&TStartData::StartServiceData, ServiceData);
}

// The service getters return an empty text, 0 or false without a current service, and the putters
// then do nothing.
QString TTakeoffData::GetServicedataServiceName() const
{
    const TServiceData* s = at(&TStartData::StartServiceData, ServiceData);
    return s ? s->ServiceName : QString();
}

void TTakeoffData::PutServicedataServiceName(const QString& S)
{
    if (TServiceData* s = GetServiceDataPtr())
        s->ServiceName = S;
}

int TTakeoffData::GetServiceDepth() const
{
    const TServiceData* s = at(&TStartData::StartServiceData, ServiceData);
    return s ? s->ServiceDepth : int();
}

void TTakeoffData::PutServiceDepth(int S)
{
    if (TServiceData* s = GetServiceDataPtr())
        s->ServiceDepth = S;
}

int TTakeoffData::GetServiceType() const
{
    const TServiceData* s = at(&TStartData::StartServiceData, ServiceData);
    return s ? s->ServiceType : int();
}

void TTakeoffData::PutServiceType(int S)
{
    if (TServiceData* s = GetServiceDataPtr())
        s->ServiceType = S;
}

int TTakeoffData::GetServicePenetrationShape() const
{
    const TServiceData* s = at(&TStartData::StartServiceData, ServiceData);
    return s ? s->PenetrationShape : int();
}

void TTakeoffData::PutServicePenetrationShape(int S)
{
    if (TServiceData* s = GetServiceDataPtr())
        s->PenetrationShape = S;
}

bool TTakeoffData::GetServiceFlexible() const
{
    const TServiceData* s = at(&TStartData::StartServiceData, ServiceData);
    return s ? s->ServiceFlexible : bool();
}

void TTakeoffData::PutServiceFlexible(bool S)
{
    if (TServiceData* s = GetServiceDataPtr())
        s->ServiceFlexible = S;
}

QString TTakeoffData::GetServicedataNotes() const
{
    const TServiceData* s = at(&TStartData::StartServiceData, ServiceData);
    return s ? s->Notes : QString();
}

void TTakeoffData::PutServicedataNotes(const QString& S)
{
    if (TServiceData* s = GetServiceDataPtr())
        s->Notes = S;
}

int TTakeoffData::GetServiceServiceWidth() const
{
    const TServiceData* s = at(&TStartData::StartServiceData, ServiceData);
    return s ? s->ServiceWidth : 0;
}

// More than a setter: it also works out both side lines from the centre line, once on the screen
// and once in actual units.
void TTakeoffData::PutServiceServiceWidth(int S)
{
    TServiceData* s = GetServiceDataPtr();
    if (!s)
        return;
    // Half the width lies on either side. A width of 300 at scale 0.1 gives 15 on the screen and
    // 150 in actual units. The screen value is scaled before it is rounded, so it does not carry
    // the rounding of the actual half. Ties go to even: a width of 25 gives 12.
    s->ServiceWidth = S;
    TakeoffUtilities::CalculateServiceLeftAndRight(s->ScreenCentreCo_ord, s->ScreenLeft, s->ScreenRight,
                                                   RealToInt::roundHalfEvenToInt(S * PlanScale / 2.0));
    TakeoffUtilities::CalculateServiceLeftAndRight(s->ActualCo_ord_CL, s->ActualCo_ord_Left, s->ActualCo_ord_Right,
                                                   RealToInt::roundHalfEvenToInt(S / 2.0));
}

// These six accessors hand out the lists themselves, or null without a current service. Changing
// the centre line does not move the sides; PutServiceServiceWidth has to run again for that.
QStringList* TTakeoffData::GetServiceActualCo_Ord_CL()
{
    TServiceData* s = GetServiceDataPtr();
    return s ? &s->ActualCo_ord_CL : nullptr;
}

QStringList* TTakeoffData::GetServiceActualCo_ord_Left()
{
    TServiceData* s = GetServiceDataPtr();
    return s ? &s->ActualCo_ord_Left : nullptr;
}

QStringList* TTakeoffData::GetServiceActualCo_ord_Right()
{
    TServiceData* s = GetServiceDataPtr();
    return s ? &s->ActualCo_ord_Right : nullptr;
}

QStringList* TTakeoffData::GetServiceScreenCo_Ord()
{
    TServiceData* s = GetServiceDataPtr();
    return s ? &s->ScreenCentreCo_ord : nullptr;
}

QStringList* TTakeoffData::GetServiceScreenLeft()
{
    TServiceData* s = GetServiceDataPtr();
    return s ? &s->ScreenLeft : nullptr;
}

QStringList* TTakeoffData::GetServiceScreenRight()
{
    TServiceData* s = GetServiceDataPtr();
    return s ? &s->ScreenRight : nullptr;
}

void TTakeoffData::CopyServicePointers(const QList<TServiceData>& StartPointer, int CurrentFloor)
{
    if (!validFloor(CurrentFloor))
        return;
    // Appending to the floor's list while walking it would go wrong, so the walk uses its own
    // copy.
    const QList<TServiceData> source = StartPointer;
    if (source.isEmpty()) {
        StartData[CurrentFloor].StartServiceData.clear();
        return;
    }
    for (const TServiceData& old : source) {
        // The service's own mark is passed on and kept, unless negative. The floor was checked, so
        // the pointer is not null. The cursor does not move.
        TServiceData* service = AddServiceDataPtr(CurrentFloor, old.SearchMark);
        service->ServiceName = old.ServiceName;
        service->ServiceWidth = old.ServiceWidth;
        service->ServiceDepth = old.ServiceDepth;
        service->Notes = old.Notes;
        service->ServiceType = old.ServiceType;
        service->PenetrationShape = old.PenetrationShape;
        service->ServiceFlexible = old.ServiceFlexible;
        // the screen centre line follows at the next screen recalculation
        service->ActualCo_ord_CL.append(old.ActualCo_ord_CL);
        service->ActualCo_ord_Right.append(old.ActualCo_ord_Right);
        service->ActualCo_ord_Left.append(old.ActualCo_ord_Left);
        service->ScreenLeft.append(old.ScreenLeft);
        service->ScreenRight.append(old.ScreenRight);
    }
}

// Just stores the settings; no folder is opened or checked here.
void TTakeoffData::PutWallTypeFolders(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                      bool Showerror)
{
    WallDataBaseSystemPath = DataBaseSystemPath;
    WallOrigionalDataBaseSystemPath = OrigionalDataBaseSystemPath;
    WallTypeShowerror = Showerror;
}

// The wall family is handed the job's LastMark along with the job itself.
int TTakeoffData::AddExternalData(const QPoint& StartP, const QPoint& EndP, int CurrFloor, const QString& WallType,
                                  const QString& SystemPath, const QString& DataBaseSystemPath,
                                  const QString& OrigionalDataBaseSystemPath, const QString& WallOrientation,
                                  bool CheckIfClose)
{
    return TakeoffWallData.AddExternalData(StartP, EndP, LastMark, CurrFloor, WallType, SystemPath, DataBaseSystemPath,
                                           OrigionalDataBaseSystemPath, WallOrientation, this, CheckIfClose);
}

int TTakeoffData::AddInternalData(const QPoint& StartP, const QPoint& EndP, int CurrFloor, const QString& WallType,
                                  const QString& SystemPath, const QString& DataBaseSystemPath,
                                  const QString& OrigionalDataBaseSystemPath, const QString& WallOrientation)
{
    return TakeoffWallData.AddInternalData(StartP, EndP, LastMark, CurrFloor, WallType, SystemPath, DataBaseSystemPath,
                                           OrigionalDataBaseSystemPath, WallOrientation, this);
}

// LastMark goes in by reference, so construction lines draw from the same counter as posts,
// toilets and the other simple records. The job is passed for its screen conversion.
void TTakeoffData::AddConstructionData(const QPoint& StartP, const QPoint& EndP, int CurrFloor)
{
    ConstructData.AddConstructData(StartP, EndP, LastMark, CurrFloor, this);
}

int TTakeoffData::AddSheetingData(const QStringList& List, int CurrFloor)
{
    return TakeoffSheetingData.AddSheetingArea(List, LastMark, CurrFloor);
}

int TTakeoffData::AddNewJoistArea(int CurrFloor, const QStringList& JoistExtents,
                                  const TDefaultJoistData& DefaultJoistData,
                                  const TTimberPropertiesRecord& DefaultMaterial)
{
    // Local copies keep the defaults intact should the references lead into data that changes
    // while the area is added.
    const TDefaultJoistData defaults = DefaultJoistData;
    const TTimberPropertiesRecord material = DefaultMaterial;
    // For a floor outside the job the sub-floor flag passed is false.
    return JoistData.AddJoistArea(CurrFloor, &JoistExtents, LastMark, &defaults, GetSubFloorPlan(CurrFloor),
                                  &material);
}

bool TTakeoffData::AddSubFloorExternalData(MaterialCodeTypeSet mct, const QPoint& StartP, const QPoint& EndP,
                                           int CurrFloor, int ClientDataOverrideMaximumStockLength,
                                           bool ClientDataUseMaximumStockLengths, const QString& WallType,
                                           const QString& SystemPath, const QString& DataBaseSystemPath,
                                           const QString& OrigionalDataBaseSystemPath, bool DefaultData,
                                           const TLumoraClientdata* LumoraClientData)
{
    // Takes the new member's mark, which is not handed on: the caller learns only whether the call
    // succeeded.
    int newMark = -1;
    return SubFloorData.AddSubExternalData(mct, StartP, EndP, LastMark, newMark, CurrFloor,
                                           ClientDataOverrideMaximumStockLength, ClientDataUseMaximumStockLengths,
                                           WallType, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                           this, DefaultData, LumoraClientData);
}

bool TTakeoffData::AddSubFloorInternalBearerData(const QPoint& StartP, const QPoint& EndP, int CurrFloor,
                                                 int ClientDataOverrideMaximumStockLength,
                                                 bool ClientDataUseMaximumStockLengths, int& LineMark)
{
    Q_UNUSED(ClientDataOverrideMaximumStockLength);
    Q_UNUSED(ClientDataUseMaximumStockLengths);
    // A local mark keeps the caller's LineMark unchanged when the bearer is refused.
    int mark = -1;
    if (!SubFloorData.AddInternalBearerRecord(StartP, EndP, LastMark, mark, CurrFloor))
        return false;
    LineMark = mark;
    // Makes the new bearer the current one, so the caller can go on to set its details.
    SubFloorData.SetInternalBearerRecord(mark, CurrFloor);
    return true;
}
