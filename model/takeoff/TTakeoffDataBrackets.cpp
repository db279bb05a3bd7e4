// The brackets that hang the members of a floor off their supports and the
// web stiffening of rafter-cut I-joist ends, as the order schedule lists
// them.

#include "model/takeoff/TTakeoffData.h"

#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffBracketEnds.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <utility>

using KelvraCompString::Int_to_Str;

namespace TakeoffBracketEnds {

namespace {

InternalBearerEnds& installed()
{
    static InternalBearerEnds function;
    return function;
}

} // namespace

InternalBearerEnds setInternalBearerEnds(InternalBearerEnds function)
{
    return std::exchange(installed(), std::move(function));
}

bool internalBearerEnds(const TTakeoffData& TakeoffData, int CurrFloor, QList<TBearerBracketEnd>& Ends)
{
    Ends.clear();
    return installed() ? installed()(TakeoffData, CurrFloor, Ends) : false;
}

} // namespace TakeoffBracketEnds

namespace {

// No hanger chosen (a blank in a hanger name is kept as "~").
const QString NotDefined = QStringLiteral("not~defined");
// Web stiffening per stiffened end, lineal metres.
constexpr double WebStiffeningLength = 1.2;

struct BracketWork {
    MaterialCodeTypeSet mct;
    QString SystemPath;
    QString TimberCostProfile;
    int CurrFloor = 0;
    TConnectCostData& costs;
    QList<TSchedulePointer>& list;

    void addBracket(const QString& name, int fixingDetail)
    {
        TSchedulePointer& b = TakeOffScheduleUnit::AddSchedulePointer_(list, CurrFloor, 0, 0);
        b.SizeStr = name;
        TConnectionDesignData bracket;
        bracket.Load(SystemPath, QString(), name, -1);
        bracket.GetKODRELProductNumber(b.KodrelProductCode);
        b.UnitCost_ = costs.GetCost(name);
        TakeOffScheduleUnit::AddNewSupplyList(b.NewSupplyList);
        b.NewSupplyList.last().Count = 1;
        b.NewSupplyList.last().Cost = b.UnitCost_;
        b.BracketFixingDetail_ = fixingDetail;
    }

    void addWebStiffening(int depth)
    {
        QStringList materials;
        KelvraComp_LumoraTimberSize::GetAllSpecificBlockingMaterial(mct, SystemPath, materials);
        const QString material = materials.value(0);
        const QString size = Int_to_Str(depth) + QStringLiteral(" deep ") + material + u' ' +
                             QStringLiteral("(for web stiffening)");
        for (TSchedulePointer& b : list) {
            if (b.SizeStr == size && !b.NewSupplyList.isEmpty()) {
                TSupplyListRecord& s = b.NewSupplyList.first();
                s.ActualLength1 = KelvraCompString::Real_to_str(
                    KelvraCompString::Str_to_Real(s.ActualLength1) + WebStiffeningLength, 0.0, 2, 2);
                s.SupplyLength = s.ActualLength1 + QStringLiteral(" lm");
                return;
            }
        }
        TSchedulePointer& b = TakeOffScheduleUnit::AddSchedulePointer_(list, CurrFloor, 0, 0);
        b.SizeStr = size;
        b.Material = material;
        b.Depth = depth;
        b.Width = KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialWidth(mct, SystemPath, material);
        b.UnitCost_ = TakeOffLookups::VanrGetCost(mct, SystemPath, material, QString(), Int_to_Str(b.Depth), Int_to_Str(b.Width),
                                  TimberCostProfile, 0, false);
        b.KodrelProductCode = KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, material, QString());
        TakeOffScheduleUnit::AddNewSupplyList(b.NewSupplyList);
        TSupplyListRecord& s = b.NewSupplyList.last();
        s.ActualLength1 = KelvraCompString::Real_to_str(WebStiffeningLength, 0.0, 2, 2);
        s.Count = 1;
        s.SupplyLength = s.ActualLength1 + QStringLiteral(" lm");
    }
};

bool hangerChosen(const QString& name)
{
    return !name.isEmpty() && name != NotDefined;
}

// The I-beam depth of a manufactured product, else 0.
int iBeamDepth(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade)
{
    if (!KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Material))
        return 0;
    int depth = 0, width = 0;
    TakeoffUtilities::GetIBeamDimensions(mct, depth, width, SystemPath, Material, Grade);
    return depth;
}

const TAdditionalJoistInfo* additionalInfo(const TJoistData& area, const TJoistPointData& joist)
{
    for (const TAdditionalJoistInfo& a : area.StartAdditionalJoistInfo)
        if (a.JoistNumber == joist.JoistNumber)
            return &a;
    return nullptr;
}

const TJoistBoundaryRecord* boundary(const TJoistData& area, int bearMark)
{
    for (const TJoistBoundaryRecord& b : area.StartJoistBoundaryRecord)
        if (b.SearchMark == bearMark)
            return &b;
    return nullptr;
}

// A joist whose ends count: not removed, and an additional joist only
// when it is drawn with its hangers.
bool joistCounts(const TJoistData& area, const TJoistPointData& joist)
{
    const TAdditionalJoistInfo* info = additionalInfo(area, joist);
    if (info && info->Remove)
        return false;
    return !joist.AdditionalJoist || joist.DrawAdditionalHanger;
}

} // namespace

void TTakeoffData::AddHangingBrackets(MaterialCodeTypeSet mct, QList<TSchedulePointer>& Start,
                                      QList<TSchedulePointer>& Start2, int CurrFloor, int VanrUserID,
                                      const QString& SystemPath, const QString& DataBaseSystemPath,
                                      const QString& OrigionalDataBaseSystemPath, const QString& TimberCostProfile,
                                      const QString& BracketCostProfile, const QString& FPath, const QString& FName,
                                      bool ShowFileNotFoundError)
{
    Q_UNUSED(FPath);
    Q_UNUSED(FName);
    if (!validFloor(CurrFloor))
        return;
    const bool wasEmpty = Start2.isEmpty();
    TConnectCostData costs(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, QString(),
                           BracketCostProfile, ShowFileNotFoundError, VanrUserID);
    BracketWork work{mct, SystemPath, TimberCostProfile, CurrFloor, costs, Start2};

    // Internal bearers of the sub-floor.
    QList<TakeoffBracketEnds::TBearerBracketEnd> bearerEnds;
    TakeoffBracketEnds::internalBearerEnds(*this, CurrFloor, bearerEnds);
    for (const TakeoffBracketEnds::TBearerBracketEnd& e : std::as_const(bearerEnds))
        if (!e.ConnectionsByOthers && e.FullBearing == 0 && !e.BracketName.isEmpty())
            work.addBracket(e.BracketName, e.FixingDetail);

    // Floor beams, then lintels.
    for (const TElementList* elements : {ElementData.floorBeams(CurrFloor), ElementData.lintels(CurrFloor)}) {
        for (const TElemenData& e : *elements) {
            const int d = iBeamDepth(mct, SystemPath, e.Material, e.Grade);
            auto end = [&](bool byOthers, int fullBearing, const QString& hang, int detail, bool rafterCut,
                           bool stiffen) {
                if (byOthers)
                    return;
                if (fullBearing == 0 && hangerChosen(hang))
                    work.addBracket(hang, detail);
                else if (fullBearing != 0 && d != 0 && rafterCut && stiffen)
                    work.addWebStiffening(d);
            };
            end(e.ConnectionsByOthersLeft, e.FullBearingLeft, e.HangLeft, e.HangLeftConnectionDetail_,
                e.AddRafterCutLeft, e.StiffenRafterCutLeft);
            end(e.ConnectionsByOthersRight, e.FullBearingRight, e.HangRight, e.HangRightConnectionDetail,
                e.AddRafterCutRight, e.StiffenRafterCutRight);
        }
    }

    // Joist areas.
    if (const TJoistAreaList* areas = JoistData.GetJoistAreaList(CurrFloor)) {
        for (const TJoistData& area : *areas) {
            const int d = iBeamDepth(mct, SystemPath, area.Material, area.Grade);
            for (const TJoistPointData& joist : area.StartJoistPointData) {
                const TAdditionalJoistInfo* info = additionalInfo(area, joist);
                if (info && info->Remove)
                    continue;
                const bool hangs = !joist.AdditionalJoist || joist.DrawAdditionalHanger;
                const bool doubled = (info && info->NumberOf > 1) || joist.NumberOf > 1;
                for (const int bearMark : {joist.StartBearMark, joist.EndBearMark}) {
                    const TJoistBoundaryRecord* b = boundary(area, bearMark);
                    if (!b)
                        continue;
                    const bool stiffen = b->BearingDistance != 0 && d != 0 && b->AddRafterCut && b->StiffenRafterCut;
                    if (!hangs) {
                        if (stiffen)
                            work.addWebStiffening(d);
                        continue;
                    }
                    if (!b->ConnectionsByOthers && b->BearingDistance == 0 && hangerChosen(b->JoisthangerName)) {
                        if (doubled)
                            work.addBracket(TakeoffUtilities::StripSpaceCharacters(b->DoubleJoistHangerName),
                                            b->DoubleJoistHangerFixingNumber);
                        else
                            work.addBracket(TakeoffUtilities::StripSpaceCharacters(b->JoisthangerName),
                                            b->JoistHangerFixingNumber);
                    } else if (stiffen) {
                        work.addWebStiffening(d);
                    }
                }
            }
        }
    }

    // One record per bracket name and fixing detail.
    for (qsizetype i = 0; i < Start2.size(); ++i) {
        for (qsizetype j = i + 1; j < Start2.size();) {
            TSchedulePointer& first = Start2[i];
            const TSchedulePointer& later = Start2.at(j);
            if (later.SizeStr == first.SizeStr && later.BracketFixingDetail_ == first.BracketFixingDetail_) {
                if (!first.NewSupplyList.isEmpty() && !later.NewSupplyList.isEmpty()) {
                    first.NewSupplyList.first().Cost += later.NewSupplyList.first().Cost;
                    first.NewSupplyList.first().Count += later.NewSupplyList.first().Count;
                }
                Start2.removeAt(j);
            } else {
                ++j;
            }
        }
    }

    if (wasEmpty && !Start.isEmpty())
        Start.append(Start2);
}

bool TTakeoffData::RafterCutsToIJoistPresent(MaterialCodeTypeSet mct, const QString& SystemPath, int CurrFloor) const
{
    if (!validFloor(CurrFloor))
        return false;
    for (const TElementList* elements : {ElementData.floorBeams(CurrFloor), ElementData.lintels(CurrFloor)}) {
        for (const TElemenData& e : *elements) {
            if (((e.FullBearingLeft != 0 && e.AddRafterCutLeft) || (e.FullBearingRight != 0 && e.AddRafterCutRight)) &&
                KelvraCompTimber::GetTimberManufactured(mct, SystemPath, e.Material))
                return true;
        }
    }
    if (const TJoistAreaList* areas = JoistData.GetJoistAreaList(CurrFloor)) {
        for (const TJoistData& area : *areas) {
            if (!KelvraCompTimber::GetTimberManufactured(mct, SystemPath, area.Material))
                continue;
            for (const TJoistPointData& joist : area.StartJoistPointData) {
                if (!joistCounts(area, joist))
                    continue;
                for (const int bearMark : {joist.StartBearMark, joist.EndBearMark}) {
                    const TJoistBoundaryRecord* b = boundary(area, bearMark);
                    if (b && b->BearingDistance != 0 && b->AddRafterCut)
                        return true;
                }
            }
        }
    }
    return false;
}
