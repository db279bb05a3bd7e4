// The additional lines of a joist area's schedule entry: boundary joists
// and the blocking of the area.
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffOutPut1.h"
#include "printouts/TakeOffScheduleUnitWork.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace TakeOffScheduleUnit {

using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;
using Work::decimals;
using Work::roundHalfEven;

namespace {

// Without client data the code type falls back to mct_Australia, so the builders that take a
// ClientData pointer still have a code type for their size, cost and product lookups when it is
// null.
MaterialCodeTypeSet codeType(const TLumoraClientdata* ClientData)
{
    return ClientData ? ClientData->GetMaterialCodeType() : mct_Australia;
}

QString lineal(double Metres)
{
    return decimals(Metres, 2) + QStringLiteral(" lm");
}

// The coordinates become doubles before the subtraction, so points far apart cannot overflow an
// int. Points (0, 0) and (3000, 4000) give 5000.
double distance(const QPoint& a, const QPoint& b)
{
    return std::hypot(double(a.x()) - b.x(), double(a.y()) - b.y());
}

// The plan length of a sloping member: its slope length plus the cut
// across its depth.
int pitchedLength(int L, double Pitch, int Depth)
{
    // Written as a negated test so that a NaN pitch is caught together with zero and negative
    // ones; in those cases the length comes back unchanged, with no allowance for depth.
    if (!(Pitch > 0))
        return L;
    // The slope length and the depth allowance are rounded separately and then added. L 3000 at a
    // pitch of 30 degrees with Depth 200 gives 3464 + 115 = 3579.
    return roundHalfEven(L / std::cos(qDegreesToRadians(Pitch)))
           + roundHalfEven(std::tan(qDegreesToRadians(Pitch)) * Depth);
}

void sectionDimensions(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material,
                       const QString& Size, int& Depth, int& Width)
{
    // Both outputs are cleared before the lookup, so an old value in the caller's record cannot
    // survive if the lookup leaves them alone. The empty texts passed below stand in the places of
    // depth and width: the section is found from Size alone.
    Depth = 0;
    Width = 0;
    Work::dimensions(mct, SystemPath, Material, Size, QString(), QString(), Depth, Width);
}

// The number of the element a boundary joist lies over or beside: an
// external or internal load-bearing wall, a floor beam or a lintel.
QString elementNumber(TTakeoffData& TakeoffData, int SearchMark, int CurrFloor)
{
    // The order of the tests is the priority: external wall, internal wall, floor beam, lintel,
    // and the first hit wins. The getters take no mark, so each must follow the Set call that
    // found its element.
    TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    if (walls.SetExternalLBWall(SearchMark, CurrFloor))
        return walls.GetExternalWallnumberStr();
    if (walls.SetInternalLBWall(SearchMark, CurrFloor))
        return walls.GetInternalWallnumberStr();
    TTakeoffElementData& elements = TakeoffData.GetElementData();
    if (elements.SetFloorBeam(SearchMark, CurrFloor) && elements.GetFloorBeamPtr())
        return elements.GetFloorBeamPtr()->Mark;
    if (elements.SetLintels(SearchMark, CurrFloor) && elements.GetLintelsPtr())
        return elements.GetLintelsPtr()->Mark;
    // An empty result means that no element carries the mark; the caller then leaves the line's
    // description unset.
    return QString();
}

// Support text, bracket flag and fixing detail of a boundary joist's end:
// only an end hanging in a bracket (bearing 0) has them.
void hangerEnd(const TJoistData& Area, int BearMark, bool Doubled, QString& Support, bool& IsBracket, int& Fixing)
{
    // The outputs are cleared first because the function can leave in two ways without filling
    // them: no boundary record has the mark, or the end has a bearing.
    Support.clear();
    IsBracket = false;
    Fixing = 0;
    for (const TJoistBoundaryRecord& b : Area.StartJoistBoundaryRecord) {
        if (b.SearchMark != BearMark)
            continue;
        // The first record with the mark settles the matter. If it has a bearing distance the
        // search stops, even if a later record with the same mark has none.
        if (b.BearingDistance != 0)
            return;
        IsBracket = true;
        Support = TakeoffUtilities::AddSpaceCharacters(TakeoffUtilities::GetBearingStr(
            b.BearingDistance, b.OHDistance, Doubled ? b.DoubleJoistHangerName : b.JoisthangerName,
            b.ConnectionsByOthersDescription, b.ConnectionsByOthersType, b.ConnectionsByOthers, b.StiffenRafterCut,
            b.AddRafterCut, b.OHToOutSideFace_, b.AddOH, false, b.SupplyBracket,
            Doubled ? b.DoubleBracketByOther : b.BracketByOther));
        // Doubled has to switch the hanger name, the bracket-by-other value and the fixing number
        // together, or the line would pair the hanger of a double joist with the fixing of a
        // single one.
        Fixing = Doubled ? b.DoubleJoistHangerFixingNumber : b.JoistHangerFixingNumber;
        return;
    }
}

} // namespace

// Splits one blocking run into whole blocks and a leftover length. With RunLength 5000, Spacing
// 450, Selection 2 and third points, n is 11, so Blocks is 22 and the leftover of 50 counts twice,
// giving RandomLength 100. With another selection the whole run, times the rows, is random length:
// 10000 here.
MidSpanBlocks MidSpanRunBlocks(int RunLength, int Spacing, int Selection, bool BlockingAtThirdPoints)
{
    MidSpanBlocks r;
    const qint64 rows = BlockingAtThirdPoints ? 2 : 1;
    qint64 rest = RunLength;
    // The test on Spacing also guards the division below; a zero or negative spacing sends the
    // whole run to the random length.
    if (Selection == 2 && Spacing > 0) {
        const qint64 n = RunLength / Spacing;
        // The product is formed in 64 bits and capped before the cast, so a huge run cannot wrap
        // to a negative count.
        r.Blocks = int(std::min<qint64>(n * rows, INT32_MAX));
        rest = RunLength - n * Spacing;
    }
    r.RandomLength = rest * rows;
    return r;
}

// Appends one line that is priced by the metre. The new line stays last in Additional, and the end
// blocking step relies on that when it adjusts the saw flag or product code through
// Additional.last() straight after the call.
void SetScheduleItem(AdditionalListArray& Additional, const TLumoraClientdata* ClientData, const QString& SystemPath,
                     const QString& Mark, const QString& CostProfile, const QString& Description,
                     const QString& Material, const QString& Depth, const QString& Width, const QString& Grade,
                     double Metres, bool TreatedForCost, bool LOSPTreated, int TreatmentClass)
{
    const MaterialCodeTypeSet mct = codeType(ClientData);
    AddNewAdditionalList(Additional);
    // The reference points into the list, so nothing may be appended to Additional while it is in
    // use.
    TAdditionalSupplyListRecord& line = Additional.last();
    line.Add_Mark = Mark;
    // Only a manufactured material can get a different size for its blocking. For others endSize
    // equals Grade, so they take the else branch below, where depth and width come from the texts
    // passed in.
    const QString endSize = Work::manufactured(mct, SystemPath, Material)
                                ? KelvraComp_LumoraTimberSize::GetIBeamEndBlockingMaterial(mct, SystemPath, Material,
                                                                                           Grade)
                                : Grade;
    if (endSize != Grade) {
        line.Add_SizeStr = Work::sizeStr(mct, Material, QString(), QString(), endSize, SystemPath, 1);
        sectionDimensions(mct, SystemPath, Material, endSize, line.Add_CurrDepth, line.Add_CurrWidth);
        line.Add_CurrKodrelProductCode_ =
            KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, Material, endSize);
        line.Add_UnitCost = Work::cost(mct, SystemPath, Material, endSize, QString(), QString(),
                                                        CostProfile, TreatmentClass, TreatedForCost);
        // The client's setting is consulted only if the flag is not already set, so it can raise
        // the flag but not clear it.
        if (!line.Add_ItemToBeCutBySaw && ClientData)
            line.Add_ItemToBeCutBySaw = ClientData->GetAutoSelectIBeamsToSaw_();
    } else {
        line.Add_SizeStr = Work::sizeStr(mct, Material, Depth, Width, Grade, SystemPath, 1);
        line.Add_CurrDepth = Str_to_Int(Depth);
        line.Add_CurrWidth = Str_to_Int(Width);
        line.Add_Grade_ = Grade;
        line.Add_CurrKodrelProductCode_ = KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, Material, Grade);
        line.Add_UnitCost = Work::cost(mct, SystemPath, Material, Grade, Depth, Width, CostProfile,
                                                        TreatmentClass, TreatedForCost);
    }
    line.Add_Material_ = Material;
    line.Add_LOSPString = TakeoffUtilities::GetLOSPString(LOSPTreated, TreatmentClass);
    line.Add_LOSPTreated = LOSPTreated;
    line.Add_TreatmentClass = TreatmentClass;
    line.Add_ActualLength = lineal(Metres);
    line.Add_SupplyLength_ = line.Add_ActualLength;
    // A count of 0 goes with a line measured by length: the total below comes from Metres and not
    // from a number of pieces.
    line.Add_Count = 0;
    // The unrounded Metres is used here, while the length text has two decimals. 5.3 m at a unit
    // cost of 4.00 gives 21.20.
    line.Add_Cost = Metres * line.Add_UnitCost;
    line.Add_Description = Description;
}

// Appends one line for blocks of equal length, carrying a count and a spacing where
// SetScheduleItem carries a total length. BlockLength is in metres; Spacing is stored as it comes,
// in the units of the plan.
void SetCutToLengthScheduleItem(AdditionalListArray& Additional, const TLumoraClientdata* ClientData,
                                const QString& SystemPath, const QString& Mark, const QString& CostProfile,
                                const QString& Description, const QString& Material, const QString& Depth,
                                const QString& Width, const QString& Grade, int NumberOfBlocks, int Spacing,
                                double BlockLength, bool LOSPTreated, int TreatmentClass)
{
    using namespace KelvraComp_LumoraTimberSize;
    const MaterialCodeTypeSet mct = codeType(ClientData);
    const bool manufactured = Work::manufactured(mct, SystemPath, Material);
    // The width rule and the product code of a manufactured material are looked up with an empty
    // grade. The size text, the section dimensions and the cost key still use the real Grade.
    const QString tableGrade = manufactured ? QString() : Grade;
    AddNewAdditionalList(Additional);
    TAdditionalSupplyListRecord& line = Additional.last();
    line.Add_Mark = Mark;
    line.Add_IsCutToLength = true;
    line.Add_IsCutToLength_UseAnyWidthForDepth = GetUseAnyWidthForSameDepth(mct, SystemPath, Material, tableGrade);
    line.Add_SizeStr = Work::sizeStr(mct, Material, Depth, Width, Grade, SystemPath, 1);
    line.Add_LOSPString = TakeoffUtilities::GetLOSPString(LOSPTreated, TreatmentClass);
    line.Add_LOSPTreated = LOSPTreated;
    line.Add_TreatmentClass = TreatmentClass;
    // Three decimals keep whole millimetres, and the cost key further down is read back from this
    // text: a block of 405 mm is "0.405" here and "405" there.
    line.Add_ActualLength = decimals(BlockLength, 3);
    line.Add_SupplyLength_ = line.Add_ActualLength;
    line.Add_Material_ = Material;
    line.Add_Grade_ = Grade;
    line.Add_CurrKodrelProductCode_ = GetApplyCutToLengthBlockingProductCode(mct, SystemPath, Material, tableGrade);
    if (manufactured) {
        // For a manufactured material the grade is what identifies the section, so depth and width
        // are looked up from it; other materials have them as texts.
        sectionDimensions(mct, SystemPath, Material, Grade, line.Add_CurrDepth, line.Add_CurrWidth);
        if (!line.Add_ItemToBeCutBySaw && ClientData)
            line.Add_ItemToBeCutBySaw = ClientData->GetAutoSelectIBeamsToSaw_();
    } else {
        line.Add_CurrDepth = Str_to_Int(Depth);
        line.Add_CurrWidth = Str_to_Int(Width);
    }
    // Has to come after the depth is filled in, because an empty Depth falls back on
    // Add_CurrDepth. It replaces the size text set earlier, leaving out the width since any width
    // will do: a Depth of "240" gives "240 Deep " and the material.
    if (line.Add_IsCutToLength_UseAnyWidthForDepth)
        line.Add_SizeStr = (Depth.isEmpty() ? QString::number(line.Add_CurrDepth) : Depth) + QStringLiteral(" Deep ")
                           + Material;
    line.Add_Spacing = Spacing;
    line.Add_Count = NumberOfBlocks;
    // The block length in whole millimetres keys its cost: 0.410 m is "410"
    // (a block of a metre or more keeps its metres: 1.2 m is "1200").
    const QString length = QString::number(roundHalfEven(Str_to_Real(line.Add_ActualLength) * 1000.0));
    // Without client data the key is built for ALL instead of one state.
    const TState state = ClientData ? ClientData->GetState(false) : ALL;
    // The price is filed under the common cut-to-length material, not the material of the block.
    // Material, grade, depth, length and state go into the size key instead, so a change in the
    // form of that key would miss the stored prices.
    line.Add_UnitCost = Work::cost(
        mct, SystemPath, TakeOffLookups::CutToLengthBlockingMaterial,
        SetCutToLengthBlockingSizeStr(mct, SystemPath, Material, Grade, Depth, length, state), QString(), QString(),
        CostProfile, TreatmentClass, LOSPTreated);
    line.Add_Cost = 0;
    line.Add_Description = Description;
}

// Works on the joist area currently selected in TakeoffData and appends its lines to Additional in
// the order of the numbered steps. Entry is only read, for its product code. ItemToBeCutBySaw,
// HoleTooBig and HasPenetrations are raised but never cleared here, so the caller has to set their
// starting values.
void GetJoistAllAdditionalSpan(MaterialCodeTypeSet mct, AdditionalListArray& Additional,
                               QStringList& ProgramGenerated, int CurrFloor, int Depth, int Width,
                               const QString& CostProfile, bool ApplyPitch, bool LOSPTreated, int TreatmentClass,
                               TTakeoffData& TakeoffData, const QString& SystemPath, TSchedulePointer& Entry,
                               const TLumoraClientdata* ClientData, bool SpecifyIBeamHoles, bool& ItemToBeCutBySaw,
                               bool& HoleTooBig, bool& HasPenetrations)
{
    TTakeJoistData& joists = TakeoffData.GetJoistData();
    const TJoistData* areaPtr = joists.GetJoistDataPtr();
    // With no area selected the function returns before it touches any output.
    if (!areaPtr)
        return;
    const TJoistData& area = *areaPtr;
    const bool floorPlan = TakeoffData.GetFloorPlan(CurrFloor);
    const QString word = TakeoffJoistDataClass::GetJoistStr(floorPlan, false);
    const QString Word = TakeoffJoistDataClass::GetJoistStr(floorPlan, true);
    const bool areaManufactured = Work::manufactured(mct, SystemPath, area.Material);

    // 1. Boundary joists.
    for (const TJoistPointData& j : area.StartJoistPointData) {
        // The area's point list also holds joists that are not additional; only those both
        // additional and visible get a line.
        if (!j.AdditionalJoist || !j.AdditionalJoistVisible)
            continue;
        TAdditionalSupplyListRecord line;
        line.Add_Mark = area.Mark + j.JoistLetter;
        // The plan distance is rounded to a whole number before the pitch is applied, and
        // pitchedLength then rounds its own two terms.
        const int L = ApplyPitch ? pitchedLength(roundHalfEven(distance(j.StartActualDisplayPoint,
                                                                         j.EndActualDisplayPoint)),
                                                 area.MemberPitch_, Depth)
                                 : roundHalfEven(distance(j.StartActualDisplayPoint, j.EndActualDisplayPoint));
        // CutTo has to be settled before the order lengths are worked out, since both calculations
        // and the number of decimals depend on it. It starts as Stock_Length, and the client's
        // setting can replace it below.
        TCutToType CutTo = Stock_Length;
        line.Add_ItemToBeCutBySaw = TakeoffData.GetCurrentMarkCutBySaw_(line.Add_Mark, CurrFloor, CutTo);
        // A joist with a material of its own takes grade, depth, width and treatment from its own
        // record too; otherwise all of them come from the area or the arguments. The two sets are
        // never mixed, so an empty own grade stays empty.
        const bool own = !j.AdditionalMaterial.isEmpty();
        const QString material = own ? j.AdditionalMaterial : area.Material;
        const QString grade = own ? j.AdditionalGrade_ : area.Grade;
        const QString depth = own ? j.AdditionalDepth : area.Depth;
        const QString width = own ? j.AdditionalWidth : area.Width;
        const bool treated = own ? j.AdditionalLOSPTreated : LOSPTreated;
        const int treatment = own ? j.AdditionalTreatmentClass : TreatmentClass;
        const bool manufactured = own ? Work::manufactured(mct, SystemPath, material)
                                      : areaManufactured;
        line.Add_SizeStr = Work::sizeStr(mct, material, depth, width, grade, SystemPath, j.NumberOf);
        line.Add_LOSPString = TakeoffUtilities::GetLOSPString(treated, treatment);
        line.Add_Material_ = material;
        line.Add_Grade_ = grade;
        line.Add_LOSPTreated = treated;
        line.Add_TreatmentClass = treatment;
        // The client's cut-to choice applies only to a manufactured joist whose mark is not
        // already down for the saw; a mark that is keeps the CutTo it has.
        if (manufactured && !line.Add_ItemToBeCutBySaw && ClientData) {
            CutTo = ClientData->GetCutIBeamsTo();
            line.Add_ItemToBeCutBySaw = ClientData->GetAutoSelectIBeamsToSaw_();
        }
        // Order and stock lengths with the cut-to choice the line ends with.
        const double O = Work::orderLength(mct, L, SystemPath, material, grade, depth, width, treated,
                                                          treatment, CutTo, false, false)
                         / 1000.0;
        // Same call as for O except for the flag before the last, which asks for the stock length.
        // Both results are divided by 1000 to work in metres from here on.
        double S = Work::orderLength(mct, L, SystemPath, material, grade, depth, width, treated,
                                                    treatment, CutTo, true, false)
                   / 1000.0;
        if (own) {
            if (manufactured)
                sectionDimensions(mct, SystemPath, material, grade, line.Add_CurrDepth, line.Add_CurrWidth);
            else {
                line.Add_CurrDepth = Str_to_Int(depth);
                line.Add_CurrWidth = Str_to_Int(width);
            }
            line.Add_CurrKodrelProductCode_ =
                KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, material, grade);
        } else {
            // A joist of the area's own material can reuse the section and product code already
            // found for the schedule entry, so no further lookup is made.
            line.Add_CurrDepth = Depth;
            line.Add_CurrWidth = Width;
            line.Add_CurrKodrelProductCode_ = Entry.KodrelProductCode;
        }
        line.Add_UnitCost = Work::cost(mct, SystemPath, material, grade, depth, width, CostProfile,
                                                        treatment, treated);
        const int places = CutTo == Cut_To_Length ? 3 : 2;
        line.Add_ActualLength = decimals(L / 1000.0, places);
        // An override is kept per joist letter, in metres, and 0 means there is none. With O 4.2
        // and V 4.8, the supply length, stock length and cost all use 4.8.
        const double V = joists.GetOverRideOrderLength(QString(j.JoistLetter));
        const double E = V != 0 ? V : O;
        if (V != 0)
            S = V;
        line.Add_SupplyLength_ = decimals(E, 3);
        line.Add_StockLength = decimals(S, 2);
        // At least one piece is counted, so a NumberOf of 0 does not bring the cost to zero. Two
        // pieces of 4.8 m at 6.50 cost 62.40.
        line.Add_Count = std::max(1, int(j.NumberOf));
        line.Add_Cost = line.Add_Count * line.Add_UnitCost * E;
        // The flag compares lengths and does not test for an override as such: one equal to the
        // calculated length leaves it false.
        line.Add_UseOverRideOrderLength = E != O;
        const QString number = elementNumber(TakeoffData, j.AdditionalJoistOverElementNumber_, CurrFloor);
        if (!number.isEmpty()) {
            // Alignment 2 means beside the element and 1 means over it, aligned from outside;
            // other values are written as aligned from inside.
            if (j.AdditionalJoistOverAlignment == 2)
                line.Add_Description = Word + QStringLiteral("s next to ") + number;
            else
                line.Add_Description = Word + QStringLiteral("s over ") + number
                                       + (j.AdditionalJoistOverAlignment == 1
                                              ? QStringLiteral(", aligned from outside")
                                              : QStringLiteral(", aligned from inside"));
        }
        // This text records the calculated length O even where an override is in force. Letter A,
        // two members and 4.8 m at stock length give "A 2 4.80"; with Cut_To_Length it ends in
        // "4.800".
        ProgramGenerated << QString(j.JoistLetter) + QLatin1Char(' ') + QString::number(j.NumberOf)
                                + QLatin1Char(' ') + decimals(O, places);
        if (j.DrawAdditionalHanger) {
            int infoNumberOf = 0;
            // The first info record with the joist's number supplies the count; with no such
            // record it stays 0 and only NumberOf decides below.
            for (const TAdditionalJoistInfo& a : area.StartAdditionalJoistInfo)
                if (a.JoistNumber == j.JoistNumber) {
                    infoNumberOf = a.NumberOf;
                    break;
                }
            // Either count can make the joist double, and the same answer serves both ends, so the
            // left and right hangers suit the same number of members.
            const bool doubled = infoNumberOf > 1 || j.NumberOf > 1;
            hangerEnd(area, j.StartBearMark, doubled, line.Add_LHSupportStr, line.Add_LHIsBracket,
                      line.Add_LHFixingDetail);
            hangerEnd(area, j.EndBearMark, doubled, line.Add_RHSupportStr, line.Add_RHIsBracket,
                      line.Add_RHFixingDetail);
        }
        // The hole texts are filled only on request, and the test below reads those texts rather
        // than the joist's data. HoleTooBig is taken from the joist in either case.
        if (SpecifyIBeamHoles) {
            line.Add_SquareHoleStr = SetSquareHoleStr(j.SquareHoleStr);
            line.Add_RoundHoleStr = SetRoundHoleStr(j.RoundHoleStrJ);
            line.Add_OvalHoleStr = SetOvalHoleStr(j.OvalHoleStr);
        }
        const bool holes = !line.Add_SquareHoleStr.isEmpty() || !line.Add_RoundHoleStr.isEmpty()
                           || !line.Add_OvalHoleStr.isEmpty();
        if (holes) {
            ItemToBeCutBySaw = true;
            HasPenetrations = true;
        }
        if (j.HoleTooBig)
            HoleTooBig = true;
        Additional.append(line);
    }

    // 2. Mid-span blocking runs: blocks counted (cut-to-length sizes) and
    // the random length left over.
    qint64 blocks = 0;
    // Blocks and leftover lengths are summed over all runs in 64 bits, so that many long runs
    // cannot overflow; the block count is capped only when it is handed on as an int.
    qint64 J = 0;
    QPoint s, e, s2, e2;
    bool third = false;
    // Runs are numbered from 1 and the loop ends at the first number that has none. Each pass
    // reuses the same point variables and third flag, so a run's values must be used before the
    // next call.
    for (int n = 1; joists.GetMidSpanBlockingStartAndEndPoints_(mct, n, CurrFloor, SystemPath, TakeoffData, s, e, s2,
                                                                 e2, third);
         ++n) {
        const MidSpanBlocks run = MidSpanRunBlocks(roundHalfEven(distance(s, e)), area.Spacing,
                                                   area.MidSpanBlockingMaterialSelection, third);
        blocks += run.Blocks;
        J += run.RandomLength;
    }

    // 3. Blocking lines are marked in the order met.
    int counter = 0;
    // Each call uses up a number, so it may be made only once a line is certain to be added. For
    // an area marked J1 the lines become J1-B1, J1-B2 and so on, without gaps for skipped steps.
    auto nextMark = [&] { return area.Mark + QStringLiteral("-B") + QString::number(++counter); };
    // The clear space between neighbouring joists, which is the length of one block. A spacing of
    // 450 and a width of 45 leave 405, passed on as 0.405 m. The count is held to at least 1 for
    // the width lookup.
    const int gap = area.Spacing
                    - TakeoffUtilities::GetMaterialWidth(mct, SystemPath, area.Material, area.Width, area.Grade,
                                                         std::max(1, int(area.NumberOf)));
    const QString areaText = word + QStringLiteral("s ") + area.Mark;

    // 4. Cut-to-length end blocking.
    if (area.NumCutToLengthBlockingLengths_ > 0)
        SetCutToLengthScheduleItem(Additional, ClientData, SystemPath, nextMark(), CostProfile,
                                   QStringLiteral("Number of blocks for ") + areaText,
                                   area.CutToLengthBlockingMaterial_, area.CutToLengthBlockingDepth,
                                   area.CutToLengthBlockingWidth, area.CutToLengthBlockingGrade,
                                   area.NumCutToLengthBlockingLengths_, area.Spacing, gap / 1000.0, area.LOSPTreaded,
                                   area.TreatmentClass);

    // 5. Random-length end blocking, 300 mm added for the cuts.
    if (area.BlockingLength != 0) {
        // A blocking length of 5000 becomes 5.3 m. The outer test keeps an area without end
        // blocking from getting a line of nothing but the allowance.
        const double E = (area.BlockingLength + 300) / 1000.0;
        SetScheduleItem(Additional, ClientData, SystemPath, nextMark(), CostProfile,
                        QStringLiteral("Random lengths required for blocking for ") + areaText, area.Material,
                        area.Depth, area.Width, area.Grade, E, area.LOSPTreaded, area.LOSPTreaded,
                        area.TreatmentClass);
        // The line just added is adjusted in place: a manufactured area takes the client's saw
        // setting as it stands, and others take the product code of the schedule entry over the
        // one looked up.
        TAdditionalSupplyListRecord& line = Additional.last();
        if (areaManufactured) {
            if (ClientData)
                line.Add_ItemToBeCutBySaw = ClientData->GetAutoSelectIBeamsToSaw_();
        } else {
            line.Add_CurrKodrelProductCode_ = Entry.KodrelProductCode;
        }
    }

    // 6. Mid-span blocking items.
    if (J > 0 || blocks > 0) {
        // These variables live outside the lambda because it hands them to the cut-to-length
        // check, and the items below read the material and size from them after a successful
        // check.
        bool firstMatch = true;
        QString material;
        QString grade;
        QString depth;
        QString width;
        auto cutToLength = [&] {
            // Without client data the check fails at once, and the blocking is listed as random
            // lengths instead.
            return ClientData
                   && TakeOffOutPut1::CanApplyCutToLengthBlocking(mct, SystemPath, area, *ClientData, area.Spacing,
                                                                  material, grade, depth, width, firstMatch);
        };
        // Has to run before J is tested, because blocks that cannot be cut to length return to the
        // random length. In the run of 5000 with two rows, 22 blocks at 450 add 9900 to the
        // leftover 100 and restore the full 10000.
        if (blocks > 0) {
            if (cutToLength())
                SetCutToLengthScheduleItem(Additional, ClientData, SystemPath, nextMark(), CostProfile,
                                           QStringLiteral("Number of blocks for ") + areaText
                                               + QStringLiteral(" mid span blocking"),
                                           material, depth, width, grade, int(std::min<qint64>(blocks, INT32_MAX)),
                                           area.Spacing, gap / 1000.0, area.LOSPTreaded, area.TreatmentClass);
            else
                J += blocks * area.Spacing;
        }
        if (J > 0) {
            // The 300 mm is added once for the whole area, not per run: a J of 10000 gives 10.3 m.
            const double E = (J + 300) / 1000.0;
            const QString description = QStringLiteral("Random lengths required for mid span blocking for ") + areaText;
            const int selection = area.MidSpanBlockingMaterialSelection;
            // Selection 2 uses the size found by the cut-to-length check, and other non-zero
            // selections use the material and treatment chosen for mid-span blocking. Selection 0,
            // or 2 without a match, falls through to the area's own material.
            if (selection == 2 && cutToLength())
                SetScheduleItem(Additional, ClientData, SystemPath, nextMark(), CostProfile, description, material,
                                depth, width, grade, E, area.LOSPTreaded, area.LOSPTreaded, area.TreatmentClass);
            else if (selection != 0 && selection != 2)
                SetScheduleItem(Additional, ClientData, SystemPath, nextMark(), CostProfile, description,
                                area.MidSpanBlockingMaterial, area.MidSpanBlockingDepth, area.MidSpanBlockingWidth,
                                area.MidSpanBlockingGrade, E, area.MidSpanBlockingTreated, area.MidSpanBlockingTreated,
                                area.MidSpanBlockingTreatmentClass);
            else
                SetScheduleItem(Additional, ClientData, SystemPath, nextMark(), CostProfile, description,
                                area.Material, area.Depth, area.Width, area.Grade, E, area.LOSPTreaded,
                                area.LOSPTreaded, area.TreatmentClass);
        }
    }

    // 7. Blocking of specific materials, by the depth of the joists.
    for (const TBlockingMaterialRecord& r : area.SpecificBlockingMaterialsLengths) {
        // Tested before nextMark, so an empty record does not use up a mark number.
        if (!(r.BlockingLength > 0))
            continue;
        const double E = (r.BlockingLength + 300) / 1000.0;
        QString depth = area.Depth;
        TAdditionalSupplyListRecord line;
        line.Add_Mark = nextMark();
        // The depth of a manufactured joist comes from its section, not from the area's depth
        // text. It must be replaced before the size text, the stored depth and the cost lookup,
        // which all read it.
        if (areaManufactured) {
            int d = 0;
            int w = 0;
            sectionDimensions(mct, SystemPath, area.Material, area.Grade, d, w);
            depth = QString::number(d);
            if (ClientData)
                line.Add_ItemToBeCutBySaw = ClientData->GetAutoSelectIBeamsToSaw_();
        }
        line.Add_SizeStr = depth + QStringLiteral(" deep ") + r.Material + QStringLiteral(" (for blocking)");
        // Treatment here follows the function's arguments, while the next two steps read it from
        // each record.
        line.Add_LOSPString = TakeoffUtilities::GetLOSPString(LOSPTreated, TreatmentClass);
        line.Add_LOSPTreated = LOSPTreated;
        line.Add_TreatmentClass = TreatmentClass;
        line.Add_Material_ = r.Material;
        line.Add_AdditionalSupplyMaterial = r.Material;
        line.Add_ActualLength = lineal(E);
        line.Add_SupplyLength_ = line.Add_ActualLength;
        line.Add_CurrDepth = Str_to_Int(depth);
        line.Add_CurrWidth = KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialWidth(mct, SystemPath, r.Material);
        line.Add_CurrKodrelProductCode_ =
            KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, r.Material, QString());
        line.Add_Count = 0;
        line.Add_UnitCost = Work::cost(mct, SystemPath, r.Material, QString(), depth, QString(),
                                                        CostProfile, TreatmentClass, LOSPTreated);
        line.Add_Cost = line.Add_UnitCost * E;
        line.Add_Description = QStringLiteral("Required for blocking for ") + areaText;
        Additional.append(line);
    }

    // 8. Standard blocks of other sizes, counted.
    for (const TBlockingLegthsOtherRecord& r : area.NewNumStandardBlockingLengthsOther) {
        TAdditionalSupplyListRecord line;
        line.Add_Mark = nextMark();
        // These are counted blocks, so the length is that of a single block, the clear gap in
        // metres with three decimals; the number of blocks goes in the count.
        line.Add_ActualLength = decimals(gap / 1000.0, 3);
        line.Add_SupplyLength_ = line.Add_ActualLength;
        line.Add_SizeStr = r.SizeStr_;
        // the line's material is the record's material, as for the other
        // lengths below; a record without one keeps its size text there
        line.Add_Material_ = r.Material.isEmpty() ? r.SizeStr_ : r.Material;
        line.Add_LOSPString = TakeoffUtilities::GetLOSPString(r.LOSPTreated, r.TreatmentClass);
        line.Add_LOSPTreated = r.LOSPTreated;
        line.Add_TreatmentClass = r.TreatmentClass;
        line.Add_CurrDepth = Str_to_Int(area.Depth);
        line.Add_CurrWidth = Str_to_Int(area.Width);
        line.Add_CurrKodrelProductCode_ = Entry.KodrelProductCode;
        // In these records BlockingLength holds a number of blocks. The cast to a 32-bit integer
        // is defined only for values in range, so NaN, infinity and sizes from 2.0e9 up give 0. A
        // value of 12.7 counts as 12.
        line.Add_Count = std::isfinite(r.BlockingLength) && std::abs(r.BlockingLength) < 2.0e9
                             ? static_cast<qint32>(std::trunc(r.BlockingLength))
                             : 0;
        line.Add_UnitCost = r.Cost_;
        line.Add_Cost = r.Cost_;
        line.Add_Description = QStringLiteral("Number of blocks for ") + areaText;
        Additional.append(line);
    }

    // 9. Random lengths of other sizes.
    for (const TBlockingLegthsOtherRecord& r : area.NewBlockingLengthOther) {
        // Here BlockingLength is a real length again, in millimetres, so 2700 is listed as "3.00
        // lm".
        const double E = (r.BlockingLength + 300) / 1000.0;
        TAdditionalSupplyListRecord line;
        line.Add_Mark = nextMark();
        line.Add_SizeStr = r.SizeStr_;
        line.Add_Material_ = r.Material;
        line.Add_Grade_ = r.Grade_;
        line.Add_LOSPString = TakeoffUtilities::GetLOSPString(r.LOSPTreated, r.TreatmentClass);
        line.Add_LOSPTreated = r.LOSPTreated;
        line.Add_TreatmentClass = r.TreatmentClass;
        line.Add_ActualLength = lineal(E);
        line.Add_SupplyLength_ = line.Add_ActualLength;
        line.Add_CurrDepth = r.Depth_;
        line.Add_CurrWidth = r.Width;
        line.Add_CurrKodrelProductCode_ = KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, r.Material,
                                                                                      r.Grade_);
        line.Add_Count = 0;
        line.Add_UnitCost = r.Cost_;
        // The record brings its own price per metre, so there is no cost lookup; at 5.00 the 3.00
        // m cost 15.00.
        line.Add_Cost = r.Cost_ * E;
        line.Add_Description = QStringLiteral("Random lengths required for blocking for ") + areaText;
        Additional.append(line);
    }
}

} // namespace TakeOffScheduleUnit
