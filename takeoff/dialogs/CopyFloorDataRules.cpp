/*
 * Works out what one floor of a job can give to another, checks the boxes chosen and carries out
 * the copy. The expected order is FloorEnabled() or SubFloorEnabled() for the source, then
 * Check(), Copy() and Finish(): Copy() does not call Check() itself, and Finish() saves the
 * additional items that Copy() handled. The kind of the source floor decides which of the two box
 * structures counts, while the kind of the target decides whether bearers are offered and whether
 * a layout follows the copy.
 */
#include "takeoff/dialogs/CopyFloorDataRules.h"

#include "core/controls/newkelvrawerr.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffFloorCopy.h"
#include "model/takeoff/TakeoffOutputs.h"

namespace {

const QString NothingToCopy = QStringLiteral("You have not selected any data to copy.");
const QString SheetsNeedJoists = QStringLiteral("If copying floor sheets you must copy the floor joists as well.");

} // namespace

CopyFloorDataRules::CopyFloorDataRules(const TakeoffDialogContext& Context, int TargetFloor)
    : m_context(Context)
    , m_target(TargetFloor)
{
    // Fixed for the life of the object. SubFloorEnabled() uses it to decide on the bearers and
    // Copy() to decide on the layout.
    m_targetSubFloor = IsSubFloor(TargetFloor);
    const TTakeoffData& job = *m_context.TakeoffData;
    m_additional.Load(m_context.FPath, m_context.FName, job.GetNumberOfFloors());
    // The five lists are tested without a floor number, so this flag is the same for every source
    // floor. The tests stop at the first list that has an entry.
    m_anyAdditional = m_additional.SetToStart() || m_additional.SetByOthersToStart() ||
                      m_additional.SetAdditionalTimberItemsToStart() ||
                      m_additional.SetSteelBeamPackingTimberItemsToStart() || m_additional.SetFlooringItemsToStart();
}

QList<int> CopyFloorDataRules::SourceFloors() const
{
    QList<int> floors;
    // Floors count from 1. With three floors and target 2 the list is 1, 3; when the target is the
    // only floor it is empty.
    for (int f = 1; f <= m_context.TakeoffData->GetNumberOfFloors(); ++f)
        if (f != m_target)
            floors.append(f);
    return floors;
}

// Both flags are needed: a floor marked as a sub-floor plan but not as a floor plan is handled
// with the floor box.
bool CopyFloorDataRules::IsSubFloor(int Floor) const
{
    const TTakeoffData& job = *m_context.TakeoffData;
    return job.GetFloorPlan(Floor) && job.GetSubFloorPlan(Floor);
}

bool CopyFloorDataRules::IsFloorPlan(int Floor) const
{
    return m_context.TakeoffData->GetFloorPlan(Floor);
}

CopyFloorBox CopyFloorDataRules::FloorEnabled(int Source) const
{
    // the cursors of the job move, nothing else changes
    TTakeoffData& job = *m_context.TakeoffData;
    // Each call reports whether the kind has a first record on the source floor, and that answer
    // is the box. The additional items are the exception: they come from the flag set in the
    // constructor.
    CopyFloorBox b;
    b.External = job.GetTakeoffWallData().SetExternalToStart(Source);
    b.Internal = job.GetTakeoffWallData().SetInternalToStart(Source);
    b.Joists = job.GetJoistData().SetJoistAreaToStart(Source);
    b.Beams = job.GetElementData().SetFloorBeamToStart(Source);
    b.Lintels = job.GetElementData().SetLintelsToStart(Source);
    b.Posts = job.SetPostsToStart(Source);
    b.Services = job.SetServicedataToStart(Source);
    b.Construction = job.GetConstructData().SetConstructToStart(Source);
    b.Leaders = job.GetTextData().SetLeaderToStart(Source);
    b.DimensionLines = job.SetDimensionLineToStart(Source);
    b.Toilets = job.SetToiletsToStart(Source);
    b.FloorSheets = job.GetTakeoffSheetingData().SetSheetingAreaToStart(Source);
    b.AdditionalItems = m_anyAdditional;
    return b;
}

CopySubFloorBox CopyFloorDataRules::SubFloorEnabled(int Source) const
{
    TTakeoffData& job = *m_context.TakeoffData;
    // The kinds that both boxes share are tested once, in FloorEnabled(). Only the building
    // extents and the internal bearers need the sub-floor data.
    const CopyFloorBox f = FloorEnabled(Source);
    CopySubFloorBox b;
    b.BuildingExtents = job.GetSubFloorData().SetSubExternalBoundaryToStart(Source);
    b.IntWalls = f.Internal;
    // Internal bearers need a sub-floor as the target, floor beams do not. A source with bearers
    // and no beams therefore offers this box for a sub-floor target but not for a floor plan.
    b.Bearers = (job.GetSubFloorData().SetInternalBearerRecordToStart(Source) && m_targetSubFloor) || f.Beams;
    b.Joists = f.Joists;
    b.Leaders = f.Leaders;
    b.DimensionLines = f.DimensionLines;
    b.Construction = f.Construction;
    b.Posts = f.Posts;
    b.Toilets = f.Toilets;
    b.FloorSheets = f.FloorSheets;
    b.AdditionalItems = m_anyAdditional;
    return b;
}

// The tests run in order and the first failure is returned. A companion kind is demanded only when
// the source has it: with external walls but no lintels on the source, ticking the joists demands
// the walls and says nothing of lintels.
QString CopyFloorDataRules::Check(int Source, const CopyFloorBox& Checked, const CopySubFloorBox& SubChecked) const
{
    if (!IsSubFloor(Source)) {
        const CopyFloorBox e = FloorEnabled(Source);
        const CopyFloorBox& c = Checked;
        if (c.Joists) {
            const QString must = QStringLiteral("When copying floor joists, you must also copy the ");
            if (e.External && !c.External)
                return must + QStringLiteral("external walls");
            if (e.Internal && !c.Internal)
                return must + QStringLiteral("internal walls");
            if (e.Beams && !c.Beams)
                return must + QStringLiteral("floor beams");
            if (e.Lintels && !c.Lintels)
                return must + QStringLiteral("lintels");
            if (e.Construction && !c.Construction)
                return must + QStringLiteral("construction lines");
            // Joists with their companions are a valid choice, so the checks below see only
            // choices without joists.
            return {};
        }
        if (!(c.External || c.Internal || c.Beams || c.Lintels || c.Posts || c.Services || c.Construction ||
              c.Leaders))
            return NothingToCopy;
        if (c.FloorSheets)
            return SheetsNeedJoists;
        return {};
    }
    const CopySubFloorBox e = SubFloorEnabled(Source);
    const CopySubFloorBox& c = SubChecked;
    if (c.Joists) {
        const QString must = QStringLiteral("When copying the joists, you must alse copy the ");
        if (e.Bearers && !c.Bearers)
            return must + QStringLiteral("bearers.");
        if (e.BuildingExtents && !c.BuildingExtents)
            return must + QStringLiteral("building extents.");
        if (e.IntWalls && !c.IntWalls)
            return must + QStringLiteral("internal walls.");
        if (e.Construction && !c.Construction)
            return QStringLiteral("When copying floor joists, you must also copy the construction lines");
        return {};
    }
    // Bearers chosen without joists still need the extents and the internal walls, but not the
    // construction lines that joists ask for.
    if (c.Bearers) {
        if (e.BuildingExtents && !c.BuildingExtents)
            return QStringLiteral("When copying the bearers, you must alse copy the building extents.");
        if (e.IntWalls && !c.IntWalls)
            return QStringLiteral("When copying the bearers, you must alse copy the internal walls.");
        return {};
    }
    if (!(c.BuildingExtents || c.IntWalls || c.Leaders || c.Construction || c.Posts))
        return NothingToCopy;
    if (c.FloorSheets)
        return SheetsNeedJoists;
    return {};
}

// Floor and sub-floor kinds are both tested, whichever kind the target is. The chain stops at the
// first kind found, so which cursors have moved afterwards depends on the data.
bool CopyFloorDataRules::TargetHasData() const
{
    TTakeoffData& job = *m_context.TakeoffData;
    const int t = m_target;
    return job.SetServicedataToStart(t) || job.SetPostsToStart(t) ||
           job.GetTakeoffWallData().SetExternalToStart(t) || job.GetTakeoffWallData().SetInternalToStart(t) ||
           job.GetConstructData().SetConstructToStart(t) || job.GetElementData().SetFloorBeamToStart(t) ||
           job.GetElementData().SetLintelsToStart(t) || job.GetTextData().SetLeaderToStart(t) ||
           job.GetSubFloorData().SetSubExternalBoundaryToStart(t) ||
           job.GetSubFloorData().SetInternalBearerRecordToStart(t) || job.GetJoistData().SetJoistAreaToStart(t);
}

bool CopyFloorDataRules::Copy(int Source, const CopyFloorBox& Checked, const CopySubFloorBox& SubChecked)
{
    // The question comes before any change, and an empty target is not asked about because the
    // first test already fails.
    if (TargetHasData() &&
        newkelvrawerr::KELVRAMessageDlg(
            QStringLiteral("There is already data on the floor you are copying to. Proceeding will erase ALL existing "
                           "information on the floor you are copying data to. Do you wish to proceed?"),
            mtWarning, mbYes | mbNo, 0) != mrYes)
        return false;
    // only the box on show counts
    const bool sub = IsSubFloor(Source);
    // The box that does not belong to the source is replaced by an empty one, so ticks left in it
    // cannot reach the copy. This is what allows f and s to be joined with || below: for a
    // sub-floor source, a tick left at Lintels still gives CopyLintels = false.
    const CopyFloorBox f = sub ? CopyFloorBox() : Checked;
    const CopySubFloorBox s = sub ? SubChecked : CopySubFloorBox();
    TakeoffFloorCopyKinds k;
    k.CopyExternal = f.External;
    k.CopyInternal = f.Internal || s.IntWalls;
    k.CopyFloorJoists = f.Joists || s.Joists;
    // The bearers box stands for floor beams and internal bearers alike, as in SubFloorEnabled(),
    // so it sets this flag and CopySubFloorBearers.
    k.CopyFloorBeam = f.Beams || s.Bearers;
    k.CopyLintels = f.Lintels;
    k.CopyPosts = f.Posts || s.Posts;
    k.CopyServices = f.Services;
    k.CopyConstruction = f.Construction || s.Construction;
    k.CopyLeaders = f.Leaders || s.Leaders;
    k.CopySubFloorExtents = s.BuildingExtents;
    k.CopySubFloorBearers = s.Bearers;
    k.CopyDimensionLines = f.DimensionLines || s.DimensionLines;
    k.CopyToilets = f.Toilets || s.Toilets;
    k.CopyFloorSheets = f.FloorSheets || s.FloorSheets;

    TTakeoffData& job = *m_context.TakeoffData;
    TLumoraClientdata& client = *m_context.ClientData;
    TakeoffOutputContext output = TakeoffOutputContext::forEdit(
        client.GetMaterialCodeType(), m_context.SystemPath, m_context.DataBaseSystemPath,
        m_context.OrigionalDataBaseSystemPath, m_context.ClientData, m_context.SystemData);
    output.TakeoffSystemData = m_context.TakeoffSettings;
    job.CopyFloorData(m_target, Source, client.GetOverrideMaximumStockLength(), m_context.SystemPath,
                      m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath, m_context.FPath,
                      m_context.FName, *m_context.TakeoffSettings, k, client.GetUseMaximumStockLengths(), output);
    // Works on the items held in m_additional, so Finish() has to follow for them to reach the
    // file.
    if (f.AdditionalItems || s.AdditionalItems)
        m_additional.CopyDataToFloor(Source, m_target);
    // Placed after the copy so that the layout is worked out with the copied records in place.
    if (m_targetSubFloor)
        job.GetSubFloorData().DetermineSubFloorLayOut(
            client.GetMaterialCodeType(), m_target, -1, client.GetOverrideMaximumStockLength(), true, true, true,
            client.GetUseMaximumStockLengths(), m_context.SystemPath, m_context.DataBaseSystemPath,
            m_context.OrigionalDataBaseSystemPath, &job, false);
    return true;
}

bool CopyFloorDataRules::Finish()
{
    if (m_context.FName.isEmpty())
        return true;   // a job never saved has no items file
    if (m_additional.Save(m_context.FPath, m_context.FName))
        return true;
    newkelvrawerr::KELVRAShowMessage(m_additional.lastError());
    return false;
}
