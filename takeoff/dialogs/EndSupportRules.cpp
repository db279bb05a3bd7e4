/*
 * Holds the rules for setting how one end of a joist area, internal bearer, floor beam or lintel
 * rests on its support. Open() finds the member by its mark, loads the stored values into working
 * fields and replays the click handlers, so that a loaded state obeys the same rules as a clicked
 * one. The handlers keep controls and working fields in step, and Ok() runs checks() before a
 * store method for the kind of member writes the fields back. The job's cursors are shared, so
 * records are looked up again before use rather than kept between calls.
 */
#include "takeoff/dialogs/EndSupportRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/print/KXCanvas.h"
#include "dialogs/SuiteProgramHandOver.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TakeOffBearingSketch.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TakeoffWallTypes.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeConstructData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "programs/connections/ConnectionPictureList.h"

#include <QColor>
#include <QFileInfo>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

using E = TTakeoffElementData;
using KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists;

const QString ConnectionsProgram = QStringLiteral("LUMORACONNECTIONS.EXE");
const QString ConnectFolder = QStringLiteral("CONNECT/");

void message(const QString& Text)
{
    newkelvrawerr::KELVRAShowMessage(Text);
}

} // namespace

// These texts are keys as well as labels: list entries and bracket names are compared with them,
// so a change alters what is recognised as well as what is shown.
const QString EndSupportRules::NotDefined = QStringLiteral("not defined");
const QString EndSupportRules::CurrentMaterialItem = QStringLiteral("Current Material");
const QString EndSupportRules::CutToLengthItem = QStringLiteral("Cut to Length Blocking");
const QString EndSupportRules::OtherMaterialItem = QStringLiteral("Other Material");

EndSupportRules::EndSupportRules(EndSupportInputs Inputs)
    : m_in(std::move(Inputs))
    , m_selector(std::make_unique<SuiteProgramHandOver>())
{
}

// Defaulted here, where SuiteProgramHandOver is a complete type, which std::unique_ptr needs in
// order to delete it.
EndSupportRules::~EndSupportRules() = default;

// Does not go below MinimumBearingLength even when the input maximum does, because std::clamp,
// which uses both as its limits, requires the lower one not to exceed the upper.
int EndSupportRules::SpecificBearingLengthMax() const
{
    return std::max(m_in.MaximumBearingLength, int(MinimumBearingLength));
}

// Selects the joist area and then its boundary at the support. The boundary getters and setters
// take no mark and work on whatever is selected, so this must succeed before they are used. It is
// false without a job, without the joist area on this floor or without a boundary for BearingMark.
bool EndSupportRules::positionJoist()
{
    if (!m_in.Job)
        return false;
    TTakeJoistData& joists = m_in.Job->GetJoistData();
    if (!joists.SetJoistData(m_in.MemberMark, m_in.Floor))
        return false;
    // the first boundary at the support, wherever the cursor was left
    joists.SetJoistBoundaryToStart();
    return joists.SetJoistBoundary(m_in.BearingMark);
}

// Null when the mark is no internal bearer of this floor. The job is not tested here, so callers
// must have done so. The record is reached through the job's cursor and is fetched anew for
// loading and for storing.
TInternalBearerRecord* EndSupportRules::bearer()
{
    TSubFloorDataClass& subFloor = m_in.Job->GetSubFloorData();
    return subFloor.SetInternalBearerRecord(m_in.MemberMark, m_in.Floor) ? subFloor.GetInternalBearerRecordPtr()
                                                                            : nullptr;
}

// Tries the floor beams first and then the lintels; null when neither has the mark. As with
// bearer(), the caller must have made sure that there is a job.
TElemenData* EndSupportRules::beam()
{
    TTakeoffElementData& elements = m_in.Job->GetElementData();
    if (elements.SetFloorBeam(m_in.MemberMark, m_in.Floor))
        return elements.GetFloorBeamPtr();
    // the lintel the caller put the cursor on, found again by its mark so
    // that a cursor left elsewhere never edits another member
    const TElemenData* atCursor = elements.GetLintelsPtr();
    if (atCursor && atCursor->SearchMark == m_in.MemberMark)
        return elements.GetLintelsPtr();
    return elements.SetLintels(m_in.MemberMark, m_in.Floor) ? elements.GetLintelsPtr() : nullptr;
}

void EndSupportRules::Open()
{
    // Stays set for the whole load. While it is set, conflicts between stored choices are settled
    // without a message, and a stored rafter cut does not switch on web reinforcement.
    m_opening = true;
    Caption = m_in.Left ? QStringLiteral("Left Bearing Setup") : QStringLiteral("Right Bearing Setup");
    RafterCutIJoistSelect = false;
    DoubleControlsVisible = false;
    EndOHBlockingPanelVisible = false;
    if (!m_in.Job) {
        m_opening = false;
        return;
    }
    TTakeoffData& job = *m_in.Job;
    const bool floorPlan = job.GetFloorPlan(m_in.Floor);

    // The first list that has the mark decides m_member, and with it the store method that Ok()
    // will use. Bearers and beams have no blocking, so their branches hide that panel.
    if (job.GetJoistData().SetJoistData(m_in.MemberMark, m_in.Floor)) {
        m_member = JoistArea;
        loadJoist();
    } else if (TInternalBearerRecord* r = bearer()) {
        m_member = InternalBearer;
        BlockingPanelVisible = false;
        ButtIntoPanelVisible = false;
        loadBearer(*r);
        Caption = QStringLiteral("End Bearing Setup");
    } else if (TElemenData* r = beam()) {
        m_member = FloorBeamOrLintel;
        BlockingPanelVisible = false;
        ButtIntoPanelVisible = false;
        loadBeam(*r);
    }

    // Must be known before the handlers run: OverhangeditClick() offers the outside face only for
    // a support that is not single skin.
    m_singleSkin = supportSingleSkin();

    ApplyBlockingEditClick();
    Panel2Visible = m_parallel;
    // At a parallel support m_ohLength holds the bearing length, so the flag simply follows from a
    // length other than 0. ButtIntoEdit can express just two states, butting or full bearing, so a
    // stored half bearing is turned into full bearing.
    if (m_parallel) {
        if (m_bearingType == HalfBearOnto)
            m_bearingType = FullBearing;
        m_addOverhang = m_ohLength != 0;
    }
    Panel1Visible = !Panel2Visible;

    // The support is a construction line: full bearing is forced and overhang, rafter cut and both
    // bearing panels are taken away. With Panel1Visible false the code continues in the else
    // branch below, where ButtIntoEdit comes out false and the bearing type stays full.
    if (job.GetConstructData().SetConstructData(m_in.BearingMark, m_in.Floor)) {
        BearLengthSelect = FullBearing;
        BearLengthSelectClick();
        m_addOverhang = false;
        m_rafterCut = false;
        RafterCutIJoistSelect = false;
        ButtIntoEdit = false;
        ButtIntoPanelVisible = false;
        Panel1Visible = false;
        Panel2Visible = false;
        // blocking belongs to joist areas only
        BlockingPanelVisible = m_member == JoistArea && !m_parallel;
    }

    if (Panel1Visible) {
        // A stored type outside the range opens as full bearing. The click has to come before
        // Overhangedit is set, because it decides OverhangeditVisible: a half bearing stored
        // together with an overhang opens with the overhang box clear.
        BearLengthSelect = m_bearingType >= ButtsInto && m_bearingType <= SpecificBearingLength ? m_bearingType
                                                                                                 : FullBearing;
        BearLengthSelectClick();
        Overhangedit = OverhangeditVisible && m_addOverhang;
        OHDistEdit = std::clamp(m_ohLength, 0, int(MaximumOverhang));
        // Comes after Overhangedit, so when an overhang and a rafter cut are both stored, the
        // handler clears the cut and the overhang stays.
        if (m_rafterCut && RafterCutIJoistSelectVisible) {
            RafterCutIJoistSelect = true;
            RafterCutIJoistSelectClick();
        }
        WebReinforcementSelect = m_stiffen;
        OutSideFaceEdit = m_outsideFace;
        OutSideFaceEditClick();
        OverhangeditClick();
    } else {
        ButtIntoEdit = m_bearingType == ButtsInto;
        // The control starts at 1, so a stored 0 is shown as 1 and 620 as 500. m_ohLength itself
        // is not changed here.
        BearLengthEdit = std::clamp(m_ohLength, 1, 500);
        ButtIntoEditClick();
    }

    // Both branches meet here. The visibility has to be settled before the stored end blocking is
    // read, since that is loaded only for a panel on show.
    overhangEndPanelRule();
    if (m_member == JoistArea) {
        // Item 0 is the current material, the choice that remains when no end blocking is loaded.
        EndOHBlockingMaterialEdit = 0;
        const TTakeJoistData& joists = job.GetJoistData();
        if (EndOHBlockingPanelVisible && m_boundaryExists) {
            EndOHBlockingSelect = joists.GetJoistBoundaryApplyOHEndEndBlocking();
            if (EndOHBlockingSelect)
                EndOHBlockingMaterialEdit = blockingItem(joists.GetJoistBoundaryNewOHEndBlockingMaterialSelection(),
                                                         joists.GetJoistBoundaryOHEndSpecificBlocingMaterial());
        } else {
            EndOHBlockingSelect = false;
        }
        EndOHBlockingSelectClick();
    }

    loadBrackets();
    Label4 = floorPlan ? QStringLiteral("Brackets for double joists") : QStringLiteral("Brackets for double rafters");

    // Follows loadBrackets() on purpose: if the member has both a bracket and connections by
    // others, this click unticks the bracket, so the connections by others win.
    ConnectionsByOthersSelect = m_connectionsByOthers;
    ConnectionsByOthersSelectClick();
    // Any stored type other than the two named here opens as the engineering specification.
    ConnectionType = m_connectionsType == ArchitecturalDetails || m_connectionsType == OtherDescription
                         ? m_connectionsType
                         : EngineeringSpecification;
    ConnectionTypeClick();
    OtherConnectionsEdit = m_connectionsDescription;

    if (floorPlan) {
        OverhangeditCaption = QStringLiteral("Add Cantilever");
        OHDistLabel = QStringLiteral("Cantilever distance");
        EndOHBlockingCaption = QStringLiteral("Apply End Cantilever Blocking");
    } else {
        OverhangeditCaption = QStringLiteral("Add Overhang");
        OHDistLabel = QStringLiteral("Overhang distance");
        EndOHBlockingCaption = QStringLiteral("Apply End Overhang Blocking");
    }
    m_opening = false;
}

void EndSupportRules::loadJoist()
{
    TTakeJoistData& joists = m_in.Job->GetJoistData();
    m_boundaryExists = positionJoist();
    m_parallel = false;
    // Filled before anything else is read, because blockingItem() turns stored choices into
    // positions in this list. The list is also there when no boundary was found and the method
    // returns early.
    fillBlockingMaterials();
    if (!m_boundaryExists)
        return;
    m_bearingType = joists.GetJoistBoundaryBearingDistance();
    m_addOverhang = joists.GetJoistBoundaryAddOH();
    m_ohLength = joists.GetJoistBoundaryOHDistance();
    m_outsideFace = joists.GetJoistBoundaryOHToOutSideFace_();
    m_rafterCut = joists.GetJoistAddRafterCut();
    m_stiffen = joists.GetJoistStiffenRafterCut_();
    SpecificBearingLengthEdit = std::clamp(joists.GetJoistBoundarySpecificBearingLength(), int(MinimumBearingLength),
                                           SpecificBearingLengthMax());
    m_connectionsByOthers = joists.GetJoistConnectionsByOthers();
    m_connectionsType = joists.GetJoistConnectionsByOthersType();
    m_connectionsDescription = joists.GetJoistConnectionsByOthersDescription();
    rbDolvane = joists.GetJoistUseDolvane();
    ebWebReinforcementMaterial = joists.GetJoistWebReinforcementMaterial();
    Caption = QStringLiteral("End Bearing Setup");
    ApplyBlockingEdit = joists.GetJoistBoundaryApplyEndBlocking();
    BlockingMaterialEdit = blockingItem(joists.GetNewBlockingMaterialSelection(), joists.GetSpecificBlocingMaterial());
    NumberOfBlockingEdit = std::clamp(joists.GetNumberofBlockingMaterial(), 1, 2);
    // Two stored flags become one choice: 2 for the 1800 flag, which goes first if both are set, 1
    // for every second joist and 0 for neither. storeJoist() splits the choice again.
    ApplyBolckingAt1800Edit = joists.GetBlockingAt1800() ? 2 : joists.GetBlockingEvery2ndJoist() ? 1 : 0;
    m_hanger = joists.GetJoistBoundaryJoisthangerName_();
    m_hangerFixing = joists.GetJoistBoundaryJoistHangerFixingNumber();
    m_doubleHanger = joists.GetJoistBoundaryDoubleJoistHangerName();
    m_doubleHangerFixing = joists.GetJoistBoundaryDoubleJoistHangerFixingNumber();
    m_bracketByOthers = joists.GetJoistBoundaryBracketByOther();
    m_doubleBracketByOthers = joists.GetJoistBoundaryDoubleBracketByOther();
    m_supplyBracket = joists.GetJoistBoundarySupplyBracket();
    DoubleControlsVisible = findDoubleJoist();
    // The search for double joists moves the cursor, so the boundary at the support is selected
    // again.
    positionJoist();
}

// True when a joist that starts or ends at the support is doubled, which is what brings up the
// controls for a second bracket. Doubling is recorded in two places, the additional joists and the
// joist points themselves, and both are searched. The joist area must be selected on entry, as
// loadJoist() has done with positionJoist().
bool EndSupportRules::findDoubleJoist()
{
    TTakeJoistData& joists = m_in.Job->GetJoistData();
    const int mark = m_in.BearingMark;
    const auto atSupport = [mark](const TJoistPointData& p) {
        return p.StartBearMark == mark || p.EndBearMark == mark;
    };
    // The numbers are collected first, so the walk over the additional joists is finished before
    // the look-ups by number begin. An entry marked as removed does not count, nor does one with a
    // number of 1.
    QList<int> doubled;
    for (bool on = joists.SetAdditionalJoistToStart(); on; on = joists.SetNextAdditionalJoist())
        if (!joists.GetAdditionalJoistInfoRemove() && joists.GetAdditionalJoistInfoNumberOf() > 1)
            doubled.append(joists.GetAdditionalJoistInfoJoistNumber());
    for (int number : doubled)
        if (const TJoistPointData* p = joists.GetJoistPointDataPointer(m_in.MemberMark, m_in.Floor, number);
            p && atSupport(*p))
            return true;
    // Selects the joist area afresh before its points are read. Here a point is enough by itself:
    // one with NumberOf 2 and the support as its start or end mark gives true.
    joists.SetJoistData(m_in.MemberMark, m_in.Floor);
    if (const QList<TJoistPointData>* points = joists.GetStartJoistPointData())
        for (const TJoistPointData& p : *points)
            if (atSupport(p) && p.NumberOf > 1)
                return true;
    return false;
}

void EndSupportRules::loadBearer(const TInternalBearerRecord& R)
{
    // For a bearer, Left means the start of the record and its opposite the end; storeBearer()
    // uses the same mapping.
    const bool start = m_in.Left;
    m_bearingType = start ? R.FullBearingStart : R.FullBearingEnd;
    m_ohLength = start ? R.OHLengthStart : R.OHLengthEnd;
    m_outsideFace = start ? R.OHOutSideStart : R.OHOutSideEnd;
    // No overhang flag is read from the bearer record, so the flag is derived: a length other than
    // 0 or a measure to the outside face means an overhang. storeBearer() therefore has to write 0
    // and false when there is none.
    m_addOverhang = m_ohLength != 0 || m_outsideFace;
    SpecificBearingLengthEdit = std::clamp(start ? R.SpecificBearingLengthStart : R.SpecificBearingLengthEnd,
                                           int(MinimumBearingLength), SpecificBearingLengthMax());
    m_parallel = start ? R.StartSupportParallel : R.EndSupportParallel;
    // A bearer has neither rafter cut nor web reinforcement here. Both are cleared so that no
    // value from an earlier load remains.
    m_rafterCut = false;
    m_stiffen = false;
    m_hanger = start ? R.StartBracketName : R.EndBracketName;
    m_hangerFixing = start ? R.StartBracketFixingDetail : R.EndBracketFixingDetail;
    m_bracketByOthers = start ? R.StartBracketByOthers : R.EndBracketsByOthers;
    m_supplyBracket = start ? R.StartSupplyBracket : R.EndSupplyBracket;
    m_connectionsByOthers = start ? R.StartConnectionsByOthers : R.EndConnectionsByOthers;
    m_connectionsType = start ? R.StartConnectionsByOthersType : R.EndConnectionsByOthersType;
    m_connectionsDescription = start ? R.StartConnectionsByOthersDescription : R.EndConnectionsByOthersDescription;
}

// Reads through static accessors from the record passed in, so the job's cursor plays no part.
// Unlike a bearer, a beam or lintel has its own overhang flag, which is taken as stored, even with
// a length of 0.
void EndSupportRules::loadBeam(const TElemenData& R)
{
    const bool left = m_in.Left;
    m_bearingType = left ? E::GetElementFullBearingLeft(R) : E::GetElementFullBearingRight(R);
    m_addOverhang = left ? E::GetElementAddOverHangLeft(R) : E::GetElementAddOverHangRight(R);
    m_ohLength = left ? E::GetElementOHLengthLeft(R) : E::GetElementOHLengthRight(R);
    m_outsideFace = left ? E::GetElementOHToOutSideFaceLeft(R) : E::GetElementOHToOutSideFaceRight(R);
    const int specific = left ? E::GetSpecificBearingLengthLeft(R) : E::GetSpecificBearingLengthRight(R);
    SpecificBearingLengthEdit = std::clamp(specific, int(MinimumBearingLength), SpecificBearingLengthMax());
    m_parallel = left ? E::GetElementLeftParallel(R) : E::GetElementRightParallel(R);
    m_rafterCut = left ? E::GetElementAddRafterCutLeft(R) : E::GetElementAddRafterCutRight(R);
    m_stiffen = left ? E::GetElementStiffenRafterCutLeft(R) : E::GetElementStiffenRafterCutRight(R);
    m_hanger = left ? E::GetElementHangLeft(R) : E::GetElementHangRight(R);
    m_hangerFixing = left ? E::GetElementHangLeftConnectionDetail_(R) : E::GetElementHangRightConnectionDetail(R);
    m_bracketByOthers = left ? E::GetBracketByOthersLeft(R) : E::GetBracketByOthersRight(R);
    m_supplyBracket = left ? E::GetSupplyBracketLeft(R) : E::GetSupplyBracketRight(R);
    m_connectionsByOthers = left ? E::GetElementConnectionsByOthersLeft(R) : E::GetElementConnectionsByOthersRight(R);
    m_connectionsType = left ? E::GetElementConnectionsByOthersTypeLeft(R)
                             : E::GetElementConnectionsByOthersTypeRight(R);
    m_connectionsDescription = left ? E::GetElementConnectionsByOthersDescriptionLeft(R)
                                    : E::GetElementConnectionsByOthersDescriptionRight(R);
}

bool EndSupportRules::supportSingleSkin() const
{
    TTakeoffWallData& walls = m_in.Job->GetTakeoffWallData();
    // A support that is no external load-bearing wall counts as single skin, which keeps the
    // outside-face choice hidden.
    if (!walls.SetExternalLBWall(m_in.BearingMark, m_in.Floor))
        return true;
    const QString wallType = walls.GetExternalWallType();
    const QString notFound = QStringLiteral("Not Found");
    QString file = SuitePaths::resolve(m_in.SystemPath, TakeoffWallTypes::WallTypeFile);
    // The system file is asked first and the user's file only if the type is not listed there. The
    // default text doubles as the sign of a missing key.
    if (TKXIniFile(file).ReadString(QStringLiteral("Wall Types"), wallType, notFound) == notFound) {
        CheckIfDataBaseFileExists(m_in.DataBasePath, m_in.SharedDataBasePath, TakeoffWallTypes::UserWallTypeFile);
        file = SuitePaths::resolve(m_in.DataBasePath, TakeoffWallTypes::UserWallTypeFile);
    }
    // Read from the file in which the type was found. A type without the entry counts as single
    // skin.
    return TKXIniFile(file).ReadBool(wallType, QStringLiteral("Single Skin"), true);
}

// Builds the list in a fixed order that blockingItem(), blockingChoice() and checks() rely on:
// current material, the named timbers, cut to length if offered, other material. With timbers A
// and B and cut to length, the items are 0 current, 1 A, 2 B, 3 cut to length, 4 other. A new
// entry in any other place would shift the meaning of the positions.
void EndSupportRules::fillBlockingMaterials()
{
    // Without a client the list is made for the Australian code and all states.
    const MaterialCodeTypeSet mct = m_in.Client ? m_in.Client->GetMaterialCodeType() : mct_Australia;
    const TState state = m_in.Client ? m_in.Client->GetState(false) : ALL;
    QStringList timbers;
    KelvraComp_LumoraTimberSize::GetAllSpecificBlockingMaterial(mct, m_in.SystemPath, timbers);
    m_cutToLength = false;
    if (KelvraComp_LumoraTimberSize::GetApplyCutToLengthBlocking(mct, m_in.SystemPath, m_in.Timber, m_in.Grade,
                                                                 state)) {
        const QStringList spacings = KelvraComp_LumoraTimberSize::GetApplyCutToLengthBlockingSpacings(
                                         mct, m_in.SystemPath, m_in.Timber, m_in.Grade, m_in.Size, state)
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& s : spacings) {
            bool whole = false;
            const int spacing = s.toInt(&whole);
            // Cut to length is offered only if the joist spacing is one of the listed whole
            // numbers: the list "450 600" accepts 450 but not 500. An entry that is no whole
            // number is passed over.
            if (whole && spacing == m_in.JoistSpacing) {
                m_cutToLength = true;
                break;
            }
        }
    }
    BlockingMaterialItems = QStringList{CurrentMaterialItem} + timbers;
    if (m_cutToLength)
        BlockingMaterialItems.append(CutToLengthItem);
    BlockingMaterialItems.append(OtherMaterialItem);
}

// Turns a stored selection into a position in BlockingMaterialItems: 0 is the current material, 2
// other material, 3 cut to length, and anything else a timber found by its name. With the items
// current, A, B, cut to length and other, selection 2 gives 4, 3 gives 3, and timber "B" gives 2.
int EndSupportRules::blockingItem(int Selection, const QString& Specific) const
{
    const int last = int(BlockingMaterialItems.size()) - 1;
    switch (Selection) {
    case 0:
        return 0;
    case 2:
        return last;
    case 3:
        // A stored cut to length falls back to the current material when the present size or
        // spacing no longer offers it.
        return m_cutToLength ? last - 1 : 0;
    default: {
        // a named blocking timber of the list
        const int end = m_cutToLength ? last - 1 : last;
        // Stops short of the closing entries, so their labels cannot be taken for timbers. A name
        // that is no longer in the list gives item 0.
        for (int i = 1; i < end; ++i)
            if (BlockingMaterialItems.at(i) == Specific)
                return i;
        return 0;
    }
    }
}

// The reverse of blockingItem(). With items current, A, B, cut to length and other, item 4 gives
// selection 2, item 3 gives 3, and item 2 gives 1 with the name "B". An item outside the list
// counts as the current material.
void EndSupportRules::blockingChoice(int Item, int& Selection, QString& Specific) const
{
    const int last = int(BlockingMaterialItems.size()) - 1;
    // Cleared first because just the named timbers carry a text; storeJoist() passes the same
    // variable in twice.
    Specific.clear();
    if (Item <= 0 || Item > last)
        Selection = 0;
    else if (Item == last)
        Selection = 2;
    else if (m_cutToLength && Item == last - 1)
        Selection = 3;
    else {
        Selection = 1;
        Specific = BlockingMaterialItems.at(Item);
    }
}

void EndSupportRules::BearLengthSelectClick()
{
    const int index = BearLengthSelect;
    OverhangeditVisible = index == FullBearing;
    RafterCutIJoistSelectVisible = index >= HalfBearOnto && index <= SpecificBearingLength;
    SpecificBearingLengthPanelVisible = index == SpecificBearingLength;
    // The order of this block and the next matters. Leaving full bearing with overhang and outside
    // face ticked clears the overhang, whose handler then hides the outside face, and so the next
    // block clears that as well. Going through the handlers brings m_addOverhang and m_outsideFace
    // along.
    if (!OverhangeditVisible && Overhangedit) {
        Overhangedit = false;
        OverhangeditClick();
    }
    if (!OutSideFaceEditVisible && OutSideFaceEdit) {
        OutSideFaceEdit = false;
        OutSideFaceEditClick();
    }
    // A negative index means that nothing is selected; the former bearing type is then kept.
    if (index >= 0)
        m_bearingType = index;
    BlockingPanelVisible = index != ButtsInto && m_member == JoistArea;
    ButtIntoPanelVisible = index == ButtsInto;
}

void EndSupportRules::OverhangeditClick()
{
    // Overhang and rafter cut exclude each other, and the tick made last is the one refused.
    // RafterCutIJoistSelectClick() holds the other half of the rule.
    if (RafterCutIJoistSelectVisible && RafterCutIJoistSelect && Overhangedit) {
        if (!m_opening)
            message(QStringLiteral("Overhangs can not be added when a rafter cut is at the end of an I-Joist"));
        Overhangedit = false;
    }
    m_addOverhang = Overhangedit;
    OHPanelVisible = Overhangedit;
    // An outside face can be measured to only where the support has more than one skin.
    OutSideFaceEditVisible = Overhangedit && !m_singleSkin;
    overhangEndPanelRule();
}

void EndSupportRules::OutSideFaceEditClick()
{
    m_outsideFace = OutSideFaceEdit;
    overhangEndPanelRule();
}

void EndSupportRules::OHDistEditChange()
{
    // m_ohLength serves two panels: here it is the overhang distance, in BearLengthEditChange()
    // the bearing length on a parallel support.
    m_ohLength = OHDistEdit;
    overhangEndPanelRule();
}

void EndSupportRules::ButtIntoEditClick()
{
    // A member that butts into its support has no bearing length to enter. This handler knows just
    // the two bearing types, so unticking gives full bearing whatever was set before.
    BearLengthEditEnabled = !ButtIntoEdit;
    m_bearingType = ButtIntoEdit ? ButtsInto : FullBearing;
    ButtIntoPanelVisible = ButtIntoEdit;
}

void EndSupportRules::BearLengthEditChange()
{
    m_ohLength = BearLengthEdit;
    // On a parallel support the flag says that a bearing length is present. storeBearer() relies
    // on it and writes 0 when it is false.
    m_addOverhang = BearLengthEdit != 0;
}

void EndSupportRules::RafterCutIJoistSelectClick()
{
    if (RafterCutIJoistSelect && Overhangedit) {
        if (!m_opening)
            message(QStringLiteral("Rafter cuts can not be placed when an overhang is present"));
        RafterCutIJoistSelect = false;
    }
    // at opening the stored web reinforcement is shown as it was
    if (RafterCutIJoistSelect && !m_opening) {
        WebReinforcementSelect = true;
        m_stiffen = true;
    }
    // The panel is for I-joists, but the cut itself is recorded for solid timber too.
    RafterCutPanelVisible = RafterCutIJoistSelect && m_in.IJoist;
    m_rafterCut = RafterCutIJoistSelect;
}

void EndSupportRules::WebReinforcementSelectClick()
{
    m_stiffen = WebReinforcementSelect;
}

void EndSupportRules::ConnectionsByOthersSelectClick()
{
    // Connections by others and a hanging bracket exclude each other, and here the tick made last
    // wins. The two handlers call one another, which ends after one step because the other box is
    // cleared before its handler runs.
    if (ConnectionsByOthersSelect && HangingBracketRequiredSelect) {
        HangingBracketRequiredSelect = false;
        HangingBracketRequiredSelectClick();
    }
    ConnectionsByOthersPanelVisible = ConnectionsByOthersSelect;
}

void EndSupportRules::HangingBracketRequiredSelectClick()
{
    if (HangingBracketRequiredSelect && ConnectionsByOthersSelect) {
        ConnectionsByOthersSelect = false;
        ConnectionsByOthersSelectClick();
    }
    SupplyBracketSelectVisible = HangingBracketRequiredSelect;
    // Called even when the bracket has just been unticked, since it hides the two bracket panels
    // as well as showing them.
    SupplyBracketSelectClick();
}

void EndSupportRules::SupplyBracketSelectClick()
{
    HangingBracketPanelVisible = SupplyBracketSelectVisible && SupplyBracketSelect == SupplyBracket;
    BracketsByOtherPanelVisible = SupplyBracketSelectVisible && SupplyBracketSelect == BracketByOthers;
    if (HangingBracketPanelVisible) {
        // A label without a picture leaves the former picture in place.
        if (const QString picture = bracketPicture(SelectedLabel); !picture.isEmpty())
            HangBracketPicture = picture;
        if (const QString picture = bracketPicture(DoubleSelectedLabel); !picture.isEmpty())
            DoubleHangingPicture = picture;
    }
}

void EndSupportRules::ConnectionTypeClick()
{
    OtherConnectionsEditVisible = ConnectionType == OtherDescription;
}

void EndSupportRules::ApplyBlockingEditClick()
{
    // Has to be set before the next call, which shows the button for other material only while the
    // blocking controls are visible.
    BlockingControlsVisible = ApplyBlockingEdit;
    BlockingMaterialEditClick();
}

void EndSupportRules::BlockingMaterialEditClick()
{
    // The range is tested before at(), which must not be called with an index outside the list.
    // The entry is recognised by its text because its position depends on how many timbers there
    // are.
    SelectBlockingMaterial1Visible = BlockingControlsVisible && BlockingMaterialEdit >= 0
                                     && BlockingMaterialEdit < BlockingMaterialItems.size()
                                     && BlockingMaterialItems.at(BlockingMaterialEdit) == OtherMaterialItem;
}

void EndSupportRules::EndOHBlockingSelectClick()
{
    EndOHBlockingControlsVisible = EndOHBlockingSelect;
    EndOHBlockingMaterialEditClick();
}

void EndSupportRules::EndOHBlockingMaterialEditClick()
{
    EndOHSelectBlockingMaterialVisible = EndOHBlockingControlsVisible && EndOHBlockingMaterialEdit >= 0
                                         && EndOHBlockingMaterialEdit < BlockingMaterialItems.size()
                                         && BlockingMaterialItems.at(EndOHBlockingMaterialEdit) == OtherMaterialItem;
}

// Blocking at the end of an overhang needs a joist area and an overhang with some extent, given by
// a distance above 0 or by the outside face. It is called from each handler that changes one of
// these, so the panel follows at once.
void EndSupportRules::overhangEndPanelRule()
{
    EndOHBlockingPanelVisible = Overhangedit && m_member == JoistArea && (outsideFaceShowing() || OHDistEdit > 0);
    // Hiding the panel also takes its tick away, so that checks() does not refuse because of a box
    // that is out of sight.
    if (!EndOHBlockingPanelVisible && EndOHBlockingSelect) {
        EndOHBlockingSelect = false;
        EndOHBlockingSelectClick();
    }
}

void EndSupportRules::loadBrackets()
{
    TTakeoffData& job = *m_in.Job;
    // No flag is stored for the requirement: a bracket counts as required if a hanger or a bracket
    // by others has a name.
    HangingBracketRequiredSelect = !m_hanger.isEmpty() || !m_bracketByOthers.isEmpty();
    // The bracket chosen last in the job is the suggestion for an end that has none. Joists and
    // beams are remembered separately.
    const QString lastBracket = m_member == JoistArea ? job.GetLastJoistBracket() : job.GetLastBeamBracket();
    const QString lastDouble = job.GetLastJoistDoubleBracket();
    if (HangingBracketRequiredSelect) {
        SupplyBracketSelect = m_supplyBracket ? SupplyBracket : BracketByOthers;
        BracketNameEdit = m_bracketByOthers;
        DoubleBracketNameEdit = m_doubleBracketByOthers;
        SelectedLabel = m_hanger;
        if (const QString picture = bracketPicture(SelectedLabel); !picture.isEmpty())
            HangBracketPicture = picture;
        if (DoubleControlsVisible) {
            // The stored double hanger comes first, then the last one used in the job, then the
            // placeholder.
            DoubleSelectedLabel = !m_doubleHanger.isEmpty() ? m_doubleHanger
                                  : !lastDouble.isEmpty()   ? lastDouble
                                                            : NotDefined;
            if (const QString picture = bracketPicture(DoubleSelectedLabel); !picture.isEmpty())
                DoubleHangingPicture = picture;
        }
    } else {
        SelectedLabel = lastBracket.isEmpty() ? NotDefined : lastBracket;
        DoubleSelectedLabel = lastDouble.isEmpty() ? NotDefined : lastDouble;
    }
    // Runs last because it derives the visible panels and pictures from the values set above.
    HangingBracketRequiredSelectClick();
}

// The full path of a bracket's picture, or an empty text when there is no bracket name, the
// catalogue does not load it, its file name leads out of the folder or the file does not exist.
// Callers take the empty text as a sign to keep the picture they have.
QString EndSupportRules::bracketPicture(const QString& Name) const
{
    if (Name.isEmpty() || Name == NotDefined)
        return {};
    TConnectionDesignData catalogue;
    if (!catalogue.Load(m_in.SystemPath, QString(), Name, -1))
        return {};
    // the picture's name comes from the catalogue: it must stay in its folder
    QString path;
    // The folder is appended as it stands, so SystemPath has to end with a separator: "C:/App"
    // would give "C:/AppCONNECT/".
    if (!SuitePaths::resolveInside(m_in.SystemPath + ConnectFolder, catalogue.GetFName(), &path))
        return {};
    return QFileInfo(path).isFile() ? path : QString();
}

BlockingMaterialValues EndSupportRules::BlockingMaterial(bool OverhangEnd)
{
    BlockingMaterialValues v;
    // Default values are returned for members other than joist areas and when the boundary cannot
    // be selected.
    if (m_member != JoistArea || !positionJoist())
        return v;
    const TTakeJoistData& j = m_in.Job->GetJoistData();
    if (OverhangEnd) {
        v.material = j.GetJoistBoundaryOHEndJBMaterial();
        v.grade = j.GetJoistBoundaryOHEndJBGrade_();
        v.width = j.GetJoistBoundaryOHEndJBWidth();
        v.depth = j.GetJoistBoundaryOHEndJBDepth();
        v.treated = j.GetJoistBoundaryOHEndJBLOSPTreated();
        v.treatmentClass = j.GetJoistBoundaryOHEndJBTreatmentClass();
    } else {
        v.material = j.GetJoistBoundaryMaterial();
        v.grade = j.GetJoistBoundaryGrade_();
        v.width = j.GetJoistBoundaryWidth();
        v.depth = j.GetJoistBoundaryDepth();
        v.treated = j.GetJoistBoundaryLOSPTreated();
        v.treatmentClass = j.GetJoistBoundaryTreatmentClass();
    }
    return v;
}

// Writes straight into the selected boundary, not into a working field, so the material is in the
// job before Ok() runs. checks() reads it back from there to see whether one was chosen.
void EndSupportRules::PutBlockingMaterial(bool OverhangEnd, const BlockingMaterialValues& v)
{
    if (m_member != JoistArea || !positionJoist())
        return;
    TTakeJoistData& j = m_in.Job->GetJoistData();
    if (OverhangEnd) {
        j.PutJoistBoundaryOHEndJBMaterial(v.material);
        j.PutJoistBoundaryOHEndJBGrade(v.grade);
        j.PutJoistBoundaryOHEndJBWidth(v.width);
        j.PutJoistBoundaryOHEndJBDepth(v.depth);
        j.PutJoistBoundaryOHEndJBLOSPTreated(v.treated);
        j.PutJoistBoundaryOHEndJBTreatmentClass(v.treatmentClass);
    } else {
        j.PutJoistBoundaryMaterial(v.material);
        j.PutJoistBoundaryGrade(v.grade);
        j.PutJoistBoundaryWidth(v.width);
        j.PutJoistBoundaryDepth(v.depth);
        j.PutJoistBoundaryLOSPTreated(v.treated);
        j.PutJoistBoundaryTreatmentClass(v.treatmentClass);
    }
}

bool EndSupportRules::SelectBracket(bool Double)
{
    const QString program = QStringLiteral("Program");
    // the member's own size, solid timber or I-joist: the selector shows
    // the brackets that fit it
    const int depth = m_in.MemberDepth;
    // A double joist is twice as wide for its bracket: a member 45 wide asks for 90. The depth
    // stays the same.
    const int width = Double ? 2 * m_in.MemberWidth : m_in.MemberWidth;
    const QList<SuiteProgramHandOver::LinkKey> keys{
        {program, QStringLiteral("TakeOff"), QStringLiteral("1")},
        {program, QStringLiteral("ReactUp"), TKXIniFile::realText(m_in.ReactUp)},
        {program, QStringLiteral("ReactDown"), TKXIniFile::realText(m_in.ReactDown)},
        {program, QStringLiteral("TimberDepth"), QString::number(depth)},
        {program, QStringLiteral("TimberWidth"), QString::number(width)},
        {program, QStringLiteral("LastFilePath"), m_in.LastFilePath},
        {program, QStringLiteral("LastFileName"), m_in.LastFileName},
    };
    // Remembered until SelectorFinished(), which has no other way to tell whether the answer is
    // for the single or the double bracket.
    m_doubleRequest = Double;
    return m_selector->Start(m_in.SystemPath, ConnectionsProgram,
                             QString::fromLatin1(SuiteProgramHandOverRoutines::ConnectionsLinkFile), keys,
                             QString::fromLatin1(SuiteProgramHandOverRoutines::ConnectionsAnswerFile));
}

void EndSupportRules::SelectorFinished(bool Answered)
{
    // read once and deleted, also when the selector ended without removing
    // its link file: that counts as closed without a choice
    const std::optional<QStringList> answer = m_selector->TakeIniAnswers(QStringLiteral("1"),
                                                                         {QStringLiteral("1"), QStringLiteral("2")});
    if (!Answered || !answer)
        return;
    // The answers come in the order of the keys asked for: the bracket name, then its fixing
    // number. An empty name leaves the present bracket as it is.
    const QString name = answer->at(0);
    if (name.isEmpty())
        return;
    bool whole = false;
    int fixing = answer->at(1).trimmed().toInt(&whole);
    if (!whole)
        fixing = 0;
    const QString picture = bracketPicture(name);
    if (m_doubleRequest) {
        DoubleSelectedLabel = name;
        m_doubleHangerFixing = fixing;
        // The name is taken even when its picture is missing. The choice reaches the job in Ok().
        if (!picture.isEmpty())
            DoubleHangingPicture = picture;
    } else {
        SelectedLabel = name;
        m_hangerFixing = fixing;
        if (!picture.isEmpty())
            HangBracketPicture = picture;
    }
}

bool EndSupportRules::checks(Focus* FocusOn)
{
    // Shows the text, reports the control that needs attention if the caller asked for it, and
    // returns false, so a failed check can end with a single return.
    const auto refuse = [FocusOn](const QString& Text, Focus On) {
        message(Text);
        if (FocusOn)
            *FocusOn = On;
        return false;
    };
    // A name is demanded only while the member butts into its support and the bracket is by
    // others.
    if (ButtIntoPanelVisible && BracketsByOtherPanelVisible) {
        if (BracketNameEdit.trimmed().isEmpty())
            return refuse(QStringLiteral("No bracket by other has been entered. Please enter a description into "
                                         "this field."),
                          Focus::BracketName);
        if (DoubleControlsVisible && DoubleBracketNameEdit.trimmed().isEmpty())
            return refuse(QStringLiteral("No double bracket by other has been entered. Please enter a description "
                                         "into this field."),
                          Focus::DoubleBracketName);
    }
    // The store methods read these fields, not the controls, so the copy has to be made before the
    // early return for bearers and beams.
    m_connectionsByOthers = ConnectionsByOthersSelect;
    m_connectionsType = ConnectionType;
    m_connectionsDescription = OtherConnectionsEdit;
    if (m_member != JoistArea)
        return true;

    // item 1 is the rim-board product, the first blocking timber (when the
    // list has one: else item 1 is another choice)
    const bool timbers = BlockingMaterialItems.size() > (m_cutToLength ? 3 : 2);
    const bool rimBoard = timbers && BlockingMaterialEdit == 1;
    const bool ohRimBoard = timbers && EndOHBlockingMaterialEdit == 1;
    const QString onlyIJoists = QStringLiteral("DOLVANE blocking can only be used with Timber I-Joists.");
    if (!m_in.IJoist && rimBoard) {
        // The refused choice is also set back to the current material, so pressing OK again passes
        // this check.
        BlockingMaterialEdit = 0;
        BlockingMaterialEditClick();
        return refuse(onlyIJoists, Focus::BlockingMaterial);
    }
    if (!m_in.IJoist && EndOHBlockingSelect && ohRimBoard) {
        EndOHBlockingMaterialEdit = 0;
        EndOHBlockingMaterialEditClick();
        return refuse(onlyIJoists, Focus::EndOHBlockingMaterial);
    }
    // The rim board at the support and blocking at the end of the overhang cannot be combined. It
    // is the choice at the support that is reset.
    if (EndOHBlockingSelect && rimBoard) {
        BlockingMaterialEdit = 0;
        BlockingMaterialEditClick();
        // The first word of the label names the end: "Cantilever distance" gives "Cantilever", so
        // the message fits floor and roof plans.
        const QString end = OHDistLabel.section(QLatin1Char(' '), 0, 0);
        return refuse(QStringLiteral("DOLVANE blocking can not be used at the end support when blocking is applied "
                                     "to the %1 end.")
                          .arg(end),
                      Focus::BlockingMaterial);
    }
    // The boundary is selected again because the material tests below read from it. Without a
    // boundary there is nothing to test.
    if (positionJoist()) {
        const TTakeJoistData& j = m_in.Job->GetJoistData();
        if (BlockingPanelVisible && SelectBlockingMaterial1Visible && j.GetJoistBoundaryMaterial().trimmed().isEmpty())
            return refuse(QStringLiteral("You have not selected any material for the end blocking. Please select the "
                                         "material to use as the end blocking."),
                          Focus::SelectBlockingMaterial);
        if (EndOHBlockingPanelVisible && EndOHSelectBlockingMaterialVisible
            && j.GetJoistBoundaryOHEndJBMaterial().trimmed().isEmpty())
            return refuse(QStringLiteral("You have not selected any material for the overhang end blocking. Please "
                                         "select the material to use as the overhang end blocking."),
                          Focus::EndOHSelectBlockingMaterial);
    }
    return true;
}

// False leaves the member's fields unwritten: there is no job or a check has refused. FocusOn may
// be null. When no member was found in Open() there is nothing to store and the result is still
// true.
bool EndSupportRules::Ok(Focus* FocusOn)
{
    if (FocusOn)
        *FocusOn = Focus::None;
    if (!m_in.Job || !checks(FocusOn))
        return false;
    switch (m_member) {
    case JoistArea: storeJoist(); break;
    case InternalBearer: storeBearer(); break;
    case FloorBeamOrLintel: storeBeam(); break;
    case NoMember: break;
    }
    return true;
}

void EndSupportRules::storeJoist()
{
    if (!positionJoist())
        return;
    TTakeoffData& job = *m_in.Job;
    TTakeJoistData& j = job.GetJoistData();
    // Without a selection in the list the working field, which keeps the last valid type, is
    // stored.
    j.PutJoistBoundaryBearingDistance(BearLengthSelect >= 0 ? BearLengthSelect : m_bearingType);
    j.PutJoistBoundaryAddOH(OverhangeditVisible && Overhangedit);
    j.PutJoistBoundaryOHDistance(OHDistEdit);
    j.PutJoistBoundaryOHToOutSideFace_(outsideFaceShowing());
    j.PutJoistBoundarySpecificBearingLength(SpecificBearingLengthEdit);
    j.PutJoistBoundaryApplyEndBlocking(ApplyBlockingEdit);
    j.PutJoistAddRafterCut(m_rafterCut);
    j.PutJoistStiffenRafterCut(m_stiffen);
    j.PutJoistConnectionsByOthers(m_connectionsByOthers);
    j.PutJoistConnectionsByOthersType(m_connectionsType);
    j.PutJoistConnectionsByOthersDescription(m_connectionsDescription);
    j.PutJoistUseDolvane(rbDolvane);
    j.PutJoistWebReinforcementMaterial(ebWebReinforcementMaterial);
    int selection = 0;
    QString specific;
    blockingChoice(BlockingMaterialEdit, selection, specific);
    j.PutNewBlockingMaterialSelection(selection);
    j.PutSpecificBlocingMaterial(specific);
    j.PutNumberofBlockingMaterial(std::max(1, NumberOfBlockingEdit));
    // The three-way choice becomes two flags: 2 sets the first, 1 the second and 0 neither, so the
    // two are not set together.
    j.PutBlockingAt1800(ApplyBolckingAt1800Edit == 2);
    j.PutBlockingEvery2ndJoist(ApplyBolckingAt1800Edit == 1);
    j.PutJoistBoundaryBracketByOther(BracketNameEdit);
    j.PutJoistBoundaryDoubleBracketByOther(DoubleBracketNameEdit);
    j.PutJoistBoundarySupplyBracket(supplyShowing() && SupplyBracketSelect == SupplyBracket);
    if (EndOHBlockingPanelVisible) {
        j.PutJoistBoundaryApplyOHEndEndBlocking(EndOHBlockingSelect);
        blockingChoice(EndOHBlockingMaterialEdit, selection, specific);
        j.PutJoistBoundaryNewOHEndBlockingMaterialSelection(selection);
        j.PutJoistBoundaryOHEndSpecificBlocingMaterial(specific);
    }
    // Names and fixing numbers are written together. The bracket is also noted in the job, from
    // where loadBrackets() suggests it for the next joist end without one.
    if (hangerChosen()) {
        j.PutJoistBoundaryJoisthangerName_(SelectedLabel);
        j.PutJoistBoundaryJoistHangerFixingNumber(m_hangerFixing);
        job.PutLastJoistBracket(SelectedLabel);
        if (DoubleControlsVisible) {
            // the placeholder is no bracket: it is never ordered
            const bool chosen = DoubleSelectedLabel != NotDefined;
            j.PutJoistBoundaryDoubleJoistHangerName(chosen ? DoubleSelectedLabel : QString());
            j.PutJoistBoundaryDoubleJoistHangerFixingNumber(chosen ? m_doubleHangerFixing : 0);
            if (chosen)
                job.PutLastJoistDoubleBracket(DoubleSelectedLabel);
        }
    } else {
        // An empty name is what marks an end without a hanger when it is loaded again.
        j.PutJoistBoundaryJoisthangerName_(QString());
        j.PutJoistBoundaryDoubleJoistHangerName(QString());
    }
}

void EndSupportRules::storeBearer()
{
    // Found again by its mark, as the cursor may have moved since Open(). If the bearer is no
    // longer there, nothing is written.
    TInternalBearerRecord* r = bearer();
    if (!r)
        return;
    const bool start = m_in.Left;
    // a parallel support keeps its bearing length in the overhang length
    const bool overhang = m_parallel ? m_addOverhang : Overhangedit;
    (start ? r->FullBearingStart : r->FullBearingEnd) = m_bearingType;
    (start ? r->OHLengthStart : r->OHLengthEnd) = overhang ? m_ohLength : 0;
    (start ? r->OHOutSideStart : r->OHOutSideEnd) = overhang && m_outsideFace;
    (start ? r->SpecificBearingLengthStart : r->SpecificBearingLengthEnd) = SpecificBearingLengthEdit;
    (start ? r->StartBracketByOthers : r->EndBracketsByOthers) = BracketNameEdit;
    (start ? r->StartSupplyBracket : r->EndSupplyBracket) = SupplyBracketSelect == SupplyBracket;
    if (hangerChosen()) {
        (start ? r->StartBracketName : r->EndBracketName) = SelectedLabel;
        (start ? r->StartBracketFixingDetail : r->EndBracketFixingDetail) = m_hangerFixing;
        m_in.Job->PutLastBeamBracket(SelectedLabel);
    } else {
        (start ? r->StartBracketName : r->EndBracketName).clear();
    }
    (start ? r->StartConnectionsByOthers : r->EndConnectionsByOthers) = m_connectionsByOthers;
    (start ? r->StartConnectionsByOthersType : r->EndConnectionsByOthersType) = m_connectionsType;
    (start ? r->StartConnectionsByOthersDescription : r->EndConnectionsByOthersDescription) = m_connectionsDescription;
}

void EndSupportRules::storeBeam()
{
    TElemenData* p = beam();
    if (!p)
        return;
    TElemenData& r = *p;
    const bool supply = supplyShowing() && SupplyBracketSelect == SupplyBracket;
    // Empty when no hanger is chosen, which clears the stored name below. The fixing number is
    // written only together with a hanger.
    const QString hanger = hangerChosen() ? SelectedLabel : QString();
    if (m_in.Left) {
        E::PutElementFullBearingLeft(r, m_bearingType);
        E::PutElementAddOverHangLeft(r, m_addOverhang);
        E::PutElementOHLengthLeft(r, m_ohLength);
        E::PutElementOHToOutSideFaceLeft(r, m_outsideFace);
        E::PutElementAddRafterCutLeft(r, m_rafterCut);
        E::PutElementStiffenRafterCutLeft(r, m_stiffen);
        E::PutBracketByOthersLeft(r, BracketNameEdit);
        E::PutSupplyBracketLeft(r, supply);
        E::PutElementConnectionsByOthersLeft(r, m_connectionsByOthers);
        E::PutElementConnectionsByOthersTypeLeft(r, m_connectionsType);
        E::PutElementConnectionsByOthersDescriptionLeft(r, m_connectionsDescription);
        E::PutElementHangLeft_(r, hanger);
        if (hangerChosen())
            E::PutElementHangLeftConnectionDetail(r, m_hangerFixing);
        E::PutSpecificBearingLengthLeft(r, SpecificBearingLengthEdit);
    } else {
        E::PutElementFullBearingRight(r, m_bearingType);
        E::PutElementAddOverHangRight(r, m_addOverhang);
        E::PutElementOHLengthRight(r, m_ohLength);
        E::PutElementOHToOutSideFaceRight(r, m_outsideFace);
        E::PutElementAddRafterCutRight(r, m_rafterCut);
        E::PutElementStiffenRafterCutRight(r, m_stiffen);
        E::PutBracketsByOthersRight(r, BracketNameEdit);
        E::PutSupplyBracketRight(r, supply);
        E::PutElementConnectionsByOthersRight(r, m_connectionsByOthers);
        E::PutElementConnectionsByOthersTypeRight(r, m_connectionsType);
        E::PutElementConnectionsByOthersDescriptionRight(r, m_connectionsDescription);
        E::PutElementHangRight_(r, hanger);
        if (hangerChosen())
            E::PutElementHangRightConnectionDetail(r, m_hangerFixing);
        E::PutSpecificBearingLengthRight(r, SpecificBearingLengthEdit);
    }
    if (hangerChosen())
        m_in.Job->PutLastBeamBracket(SelectedLabel);
}

// Draws the end from the present working fields, so changes not yet stored are visible. Without a
// job or a member the area is just cleared.
void EndSupportRules::DrawPicture(KXCanvas& Canvas, int Width, int Height)
{
    // cleared to the dialogs' button face, then drawn in black
    const QColor face(0xF0, 0xF0, 0xF0);
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(face);
    Canvas.setPen(QPen(face, 1));
    Canvas.rectangle(0, 0, Width, Height);
    Canvas.setBrushStyle(Qt::NoBrush);
    Canvas.setPen(QPen(Qt::black, 1));
    if (!m_in.Job || m_member == NoMember)
        return;
    const MaterialCodeTypeSet mct = m_in.Client ? m_in.Client->GetMaterialCodeType() : mct_Australia;
    const double scale = TakeOffBearingSketch::FindBearingScale(
        mct, m_in.Floor, Height, Width, m_in.BearingMark, m_in.MemberDepth, m_bearingType, m_ohLength, m_addOverhang,
        m_parallel, m_in.SystemPath, m_in.DataBasePath, m_in.SharedDataBasePath, *m_in.Job);
    // The support stands one eighth of the width in from its side: at a width of 400 the margin is
    // 50, so the origin is 50 for a left end and 350 for a right one. The direction 1 or -1 passed
    // below goes with it.
    const int margin = int(std::lround(Width * 0.25 / 2));
    const int originX = m_in.Left ? margin : Width - margin;
    TakeOffBearingSketch::DrawBearing(mct, Canvas, m_in.Floor, Height, Width, m_in.BearingMark, m_in.Left ? 1 : -1,
                                      originX, m_bearingType, m_ohLength, m_in.MemberDepth, scale, m_addOverhang,
                                      m_outsideFace, m_parallel, false, m_rafterCut, *m_in.Job, m_in.SystemPath,
                                      m_in.DataBasePath, m_in.SharedDataBasePath, SpecificBearingLengthEdit);
}

// Depth and width must both lie within the bracket's limits. A bracket that has no name or is not
// in the catalogue has no limits to compare with, and the answer is then true.
bool BracketFitsMember(const QString& SystemPath, const QString& BracketName, int Depth, int Width)
{
    TConnectionDesignData bracket;
    if (BracketName.isEmpty() || !bracket.Load(SystemPath, QString(), BracketName, -1))
        return true;
    return ConnectionPictureList::SizeFits(Depth, bracket.GetBracketDepthMin(), bracket.GetBracketDepthMax())
        && ConnectionPictureList::SizeFits(Width, bracket.GetBracketWidthMin(), bracket.GetBracketWidthMax());
}

// States the depth before the width: 240 and 45 give "240 x 45 mm". End is put into the sentence
// as it is, so it has to be a word that reads well before "end".
QString BracketNoLongerFitsMessage(const QString& BracketName, const QString& End, int Depth, int Width)
{
    return QStringLiteral("The bracket ") + BracketName + QStringLiteral(" at the ") + End
        + QStringLiteral(" end does not fit a member of ") + QString::number(Depth) + QStringLiteral(" x ")
        + QString::number(Width) + QStringLiteral(" mm. Select another bracket for that end.");
}
