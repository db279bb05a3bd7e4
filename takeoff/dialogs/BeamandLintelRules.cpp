/*
 * Holds the state and rules of the set-up dialog for one lintel, floor beam or roof beam, from
 * loading the plan element to storing or undoing the changes. FormShow must run first: it creates
 * the design, model and calculation objects that the handlers use without a null check. The
 * handlers then change the control values and lead to CalculateBeam, and storeMemberSize copies
 * the designed size to the plan element, its schedule entry and the cost. OKBtnClick checks and
 * saves, while CancelBtnClick puts back the copies taken on opening or deletes a new member. The
 * job's element data has one current position that other lookups can move, so position() is called
 * again after such calls.
 */
#include "takeoff/dialogs/BeamandLintelRules.h"

#include "dialogs/MemberLoadsRules.h"
#include "takeoff/dialogs/DetailedCalcsCase.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXCanvas.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/MarkCharacterCheck.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/MaterialRecords.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffMemberChecks.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/dialogs/MemberModelButtons.h"
#include "takeoff/dialogs/MemberSizeControls.h"
#include "takeoff/dialogs/MemberSupports.h"
#include "takeoff/dialogs/SupportPictures.h"

#include <QPen>

#include <algorithm>
#include <cmath>

using namespace TakeoffUtilities;

namespace {

// Keeps Text when the list offers it and otherwise takes the first entry: with items A and B, the
// text C becomes A. An empty Text also gives the first entry, and an empty list leaves the
// selection empty.
void selectOrFirst(TakeoffUtilities::TimberSelection& Box, const QString& Text)
{
    Box.text = !Text.isEmpty() && Box.items.contains(Text) ? Text : Box.items.value(0);
}

} // namespace

// Gives the controls a usable state before a job is read: one piece, the rectangular panel showing
// and design to 100% of capacity. FormShow replaces these with the member's own values.
BeamandLintelRules::BeamandLintelRules(BeamandLintelInputs Inputs) : m_in(std::move(Inputs))
{
    StructuralCategorySelect.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    StructuralCategorySelect.text = QStringLiteral("1");
    VanrNumberOfEdit.value = VanrNumOfIBeamEdit.value = 1;
    VanrLVLPanel.visible = true;
    VanrIBeamPanel.visible = false;
    StressRatioEdit.value = 100;
    ViewDetailedCalcsBtn.visible = false;
}

BeamandLintelRules::~BeamandLintelRules() = default;

// Without client data the Australian material code applies, so callers get a usable code set in
// either case.
MaterialCodeTypeSet BeamandLintelRules::mct() const
{
    return m_in.Context.ClientData ? m_in.Context.ClientData->GetMaterialCodeType() : mct_Australia;
}

// Moves the job's current lintel or floor beam to this member and returns false when LineMark is
// not on the floor. Although const, it changes a position shared by the whole job. Call it again
// after anything that may walk the elements, and before relying on a "Ptr" getter.
bool BeamandLintelRules::position() const
{
    TTakeoffElementData& E = job().GetElementData();
    return m_in.Lintel ? E.SetLintels(m_in.LineMark, m_in.Floor) : E.SetFloorBeam(m_in.LineMark, m_in.Floor);
}

// Searches afresh on each call and returns the job's own element, not a copy, so a write through
// it changes the plan at once. Null means that the member is not found.
TElemenData* BeamandLintelRules::element() const
{
    if (!position())
        return nullptr;
    TTakeoffElementData& E = job().GetElementData();
    return m_in.Lintel ? E.GetLintelsPtr() : E.GetFloorBeamPtr();
}

// Gives the next mark for this line type and floor, or an empty string without takeoff settings.
QString BeamandLintelRules::nextMark() const
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffSettings)
        return QString();
    return job().SetMark(lineType(), m_in.Floor, *c.TakeoffSettings, c.FPath, c.FName, false);
}

// Returns -1 both when the member is missing and when its ModelMark is not among the descriptions.
int BeamandLintelRules::modelIndex() const
{
    const TElemenData* e = element();
    return e ? int(m_in.Context.ModelDescriptions.indexOf(e->ModelMark)) : -1;
}

// DesignSpansOnly is passed twice, once negated, so the two flags of the span lookup are always
// opposite. Supports may be null when the caller has no use for the list. The position is set
// before and after, so the caller finds it on this member whatever the lookup visited.
QString BeamandLintelRules::memberSpans(bool DesignSpansOnly, QStringList* Supports, int& MinInternal)
{
    const TakeoffDialogContext& c = m_in.Context;
    TTakeoffElementData& E = job().GetElementData();
    position();
    const QString s = m_in.Lintel ? E.GetLintelsSpan(mct(), m_in.Floor, c.SystemPath, &job(), !DesignSpansOnly,
                                                     DesignSpansOnly, MinInternal, Supports)
                                  : E.GetFloorBeamSpan(mct(), m_in.Floor, c.SystemPath, &job(), !DesignSpansOnly,
                                                       DesignSpansOnly, MinInternal, Supports);
    position();
    return s.trimmed();
}

// Does nothing before FormShow has created m_sizes or without client data. Both panels are handed
// over with their controls, and the rest of the class looks at which panel is visible to tell a
// rectangular section from an I-beam.
void BeamandLintelRules::setTimberDisplay()
{
    if (!m_sizes || !m_in.Context.ClientData)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    VanrSetTimberDisplay(mct(), VanrSelectTimber, &StructuralCategorySelect, &TreatmentclassSelect, &LOSPTreatedEdit,
                         nullptr, *c.ClientData, c.TakeoffData, *m_sizes, m_design.get(),
                         c.OrigionalDataBaseSystemPath, c.DataBaseSystemPath, c.SystemPath, m_in.Floor,
                         m_in.Lintel ? tdkLintel : tdkFloorBeam, FinishGradeC, FinishGradeB, FinishGradeA,
                         &VanrNumberOfEdit, &VanrNumOfIBeamEdit, &FinishGradePanel, VanrLVLPanel, VanrIBeamPanel,
                         VanrDepthEdit, VanrWidthEdit, VanrGradeEdit, VanrIBeamCodeEdit);
}

// The depths depend on timber, grade, width and treatment, so this has to run after a change to
// one of them and before VanrDepthEdit.items is read.
void BeamandLintelRules::setDepthList()
{
    if (!m_sizes || !m_in.Context.ClientData)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    SetDepthList(mct(), true, VanrSelectTimber, VanrGradeEdit, VanrWidthEdit, VanrDepthEdit, *m_sizes, c.SystemPath,
                 c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, int(c.ClientData->GetState(false)),
                 LOSPTreatedEdit.checked, GetSelectedTreateMentNumber(TreatmentclassSelect));
}

void BeamandLintelRules::fillTimberList()
{
    // Cleared ahead of the early return, so that missing data gives an empty list and not the
    // timbers of an earlier fill. The selected text is left alone; callers choose an entry
    // afterwards.
    VanrSelectTimber.items.clear();
    if (!m_sizes || !m_in.Context.ClientData)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    // the timbers of the job's default beam list (roof beams on a roof plan)
    m_sizes->LoadMark(mct(), job().GetFloorPlan(m_in.Floor) ? m_sizes->GetDefaultBeams() : m_sizes->GetDefaultRoofBeams(),
                      c.SystemPath);
    m_sizes->GetTimbers(mct(), VanrSelectTimber.items, true, true, c.SystemPath, c.DataBaseSystemPath,
                        c.OrigionalDataBaseSystemPath, TState(int(c.ClientData->GetState(false))));
    VanrSelectTimber.items.sort();
}

// Reads the size from whichever panel is visible. For an I-beam the size code travels in Grade and
// both dimensions stay empty: two pieces of code X give Depth "", Width "", Grade X, Finish A and
// Number 2.
void BeamandLintelRules::readSize(QString& Depth, QString& Width, QString& Grade, QString& Finish,
                                  int& Number) const
{
    if (VanrLVLPanel.visible) {
        Depth = VanrDepthEdit.text;
        Width = VanrWidthEdit.text;
        Grade = VanrGradeEdit.text;
        Number = VanrNumberOfEdit.value;
        // The finish buttons count only while their panel shows. With it hidden, or with neither B
        // nor C checked, the finish is A.
        Finish = !FinishGradePanel.visible ? QStringLiteral("A")
                 : FinishGradeB.checked   ? QStringLiteral("B")
                 : FinishGradeC.checked   ? QStringLiteral("C")
                                          : QStringLiteral("A");
    } else {
        Depth.clear();
        Width.clear();
        Finish = QStringLiteral("A");
        Grade = VanrIBeamCodeEdit.text;
        Number = VanrNumOfIBeamEdit.value;
    }
}

// Never less than one, so a count of 0 cannot turn the total width, pieces() times pieceWidth(),
// into 0.
int BeamandLintelRules::pieces() const
{
    return std::max(1, MemberSizeControls::Count(*this));
}

// The width of a single piece. Bracket checks need the whole member: 2 pieces of 45 make 90.
int BeamandLintelRules::pieceWidth() const
{
    return MemberSizeControls::Width(*this, mct(), m_in.Context.SystemPath);
}

int BeamandLintelRules::memberDepth() const
{
    return MemberSizeControls::Depth(*this, mct(), m_in.Context.SystemPath);
}

// Shows the message and keeps the dialog from closing with OK. It always returns false, so a check
// can end with "return refuse(...)".
bool BeamandLintelRules::refuse(const QString& Message)
{
    newkelvrawerr::KELVRAShowMessage(Message);
    ModalResultOK = false;
    return false;
}

// Chooses between two labels. A beam by others on this member shows the "unable" text and hides
// the list of reactions; otherwise the list shows if there is at least one reaction from this
// level or another.
void BeamandLintelRules::showReactionsConsidered()
{
    const TElemenData* e = element();
    if (!e)
        return;
    UnableToDesignLabel.Shown = !e->AppliedReactionsByOthers.trimmed().isEmpty();
    if (UnableToDesignLabel.Shown)
        UnableToDesignLabel.Text = QStringLiteral(
            "LUMORA is unable to adopt the selected size, as the program has determined that the current element "
            "supports a beam by others. Seek engineering advice on a suitable size for this element");
    // The two strings hold references separated by spaces, so they can be joined and split as one
    // list. Skipping empty parts makes two empty strings give no references.
    const QStringList refs =
        (e->AppliedReactions + u' ' + e->AppliedReactionsAtSupport_).split(u' ', Qt::SkipEmptyParts);
    if (UnableToDesignLabel.Shown || (refs.isEmpty() && e->ApplyReactionFromOtherLevel_.isEmpty())) {
        ReactionsConsideredLabel.Shown = false;
        return;
    }
    QString text = QStringLiteral("Beam designed has allowed for the following reactions; \n");
    // Each reference has the form mark,reaction,location: "B3,2,1500" becomes "Reaction 2 from B3
    // at 1500mm." A field that is absent prints as nothing, because value() is used and not at().
    for (const QString& r : refs) {
        const QStringList f = r.split(u',');
        text += QStringLiteral("Reaction ") + f.value(1) + QStringLiteral(" from ") + f.value(0)
                + QStringLiteral(" at ") + f.value(2) + QStringLiteral("mm.\n");
    }
    // Reactions from other levels are records and name their level first: level 2 prints as "L2",
    // and a level below 1 as "KX".
    for (const TApplyReactionFromOtherLevelRecord& r : e->ApplyReactionFromOtherLevel_)
        text += (r.Level < 1 ? QStringLiteral("KX") : u'L' + QString::number(r.Level)) + QStringLiteral(" Reaction ")
                + QString::number(r.ReactionNumber) + QStringLiteral(" from ") + r.MemberMark
                + QStringLiteral(" at ") + QString::number(r.Location) + QStringLiteral("mm.\n");
    ReactionsConsideredLabel = {text, JoistResultLine::LineColour::Black, true};
    m_design->PutUnableToDesign(true);
}

// With Store set, copies the designed size to the plan element before the schedule entry is
// refreshed. Without it only the entry and the cost are refreshed, which is what a cancelled edit
// needs, as the restored element must not be overwritten by the design.
void BeamandLintelRules::storeMemberSize(bool Store)
{
    const TakeoffDialogContext& c = m_in.Context;
    TTakeoffData& J = job();
    TSchedulePointer* entry = nullptr;
    // The entry of the member itself has a FloorSheetingSearchMark of 0. Should several match, the
    // last one is used.
    for (TSchedulePointer& s : J.GetStartMemberSchedule())
        if (s.SearchMark == m_in.LineMark && s.FloorSheetingSearchMark == 0)
            entry = &s;
    if (entry && position()) {
        if (Store) {
            TElemenData* e = element();
            e->LOSPTreaded = LOSPTreatedEdit.visible && LOSPTreatedEdit.checked;
            // The treatment class is written only for treated timber, so an untreated member keeps
            // the class it had.
            if (e->LOSPTreaded)
                e->TreatmentClass = quint8(GetSelectedTreateMentNumber(TreatmentclassSelect));
            // Material, grade and size come from m_design and not from the controls, so a changed
            // control reaches the plan here only after CalculateBeam has taken it over. The finish
            // grade below is the exception and is read from its buttons.
            e->Material = m_design->GetTimber();
            e->Grade = m_design->GetGrade();
            e->Depth = QString::number(m_design->GetDepth());
            e->Width = QString::number(m_design->GetWidth());
            e->NumberOf_ = m_design->GetNumberOf();
            e->StructuralCategory = quint8(m_design->GetStructuralCategory());
            e->GlueLamFinishGrade = VanrLVLPanel.visible && FinishGradePanel.visible
                                        ? (FinishGradeB.checked   ? QStringLiteral("B")
                                           : FinishGradeC.checked ? QStringLiteral("C")
                                                                  : QStringLiteral("A"))
                                        : QStringLiteral("A");
        }
        if (TakeoffOutputs* outputs = takeoffOutputs()) {
            TakeoffOutputContext out = TakeoffOutputContext::forEdit(
                mct(), c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, c.ClientData, c.SystemData);
            out.TakeoffSystemData = c.TakeoffSettings;
            out.CostProfile = out.timberCostProfile(c.FPath, c.FName);
            if (m_in.Lintel)
                outputs->SetLintelMemberSchedulePtr(out, *entry, J, m_in.Floor, m_in.LineMark);
            else
                outputs->SetFloorBeamMemberSchedulePtr(out, *entry, J, m_in.Floor, m_in.LineMark);
        }
    }
    // Runs even if no schedule entry was found. When no cost can be given, the label keeps its
    // former text.
    if (const std::optional<double> cost = TakeoffDialogServices::orderDialogs().GetOverAllCost(c))
        CostLabel = QStringLiteral("Total Cost $") + QString::number(*cost, 'f', 2);
    position();
}

// Loads the member, or first creates it, fills the controls and runs the first design. Returns
// false without a job or when the member cannot be found. With Recalculate set it designs and
// saves, then returns before any picture is drawn.
bool BeamandLintelRules::FormShow()
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffData)
        return false;
    TTakeoffData& J = job();
    // 1
    m_sizes = std::make_unique<TNewLumoraTimberSize>(mct(), c.SystemPath);
    m_member = std::make_unique<TKelvracompData>();
    m_calc = std::make_unique<TKelvraCompCalcData>();
    m_design = std::make_unique<TDesignData>();
    // 2
    ApplyReactionsBtn.visible = false;
    // Reactions can be brought only from another floor that is not a sub-floor plan. On floor 2 of
    // 3, either floor 1 or floor 3 is enough to show the button.
    for (int f = 1; f <= J.GetNumberOfFloors(); ++f)
        if (f != m_in.Floor && !J.GetSubFloorPlan(f) && J.GetNumberOfFloors() > 1)
            ApplyReactionsBtn.visible = true;
    // 3
    m_updating = true;
    // 4
    if (m_in.NewMember) {
        const QString mark = nextMark();
        TDefaultFloorBeamData defaults;
        if (c.ClientData)
            defaults = *c.ClientData->GetDefaultFloorBeamData();
        if (m_in.Lintel)
            m_in.LineMark = J.AddLintelsData(mct(), mark, m_in.Start, m_in.End, QString(), QString(), QString(),
                                             QString(), QString(), QString(), QString(), QStringLiteral("L"),
                                             c.SystemPath, m_in.Floor, true, defaults);
        else
            m_in.LineMark = J.AddFloorBeamData(mct(), mark, m_in.Start, m_in.End, QString(), QString(), QString(),
                                               QString(), QString(), QString(), QString(), QStringLiteral("L"),
                                               c.SystemPath, m_in.Floor, -1, true, true, defaults);
        // A floor beam that supports others takes over the lowest creation number among the
        // members it crosses: crossing 14, 9 and 22 gives it 9.
        if (!m_in.Lintel && m_in.SupportsOtherBeams && !m_in.CrossedMembers.isEmpty()) {
            int smallest = 99999999;
            for (const QString& m : m_in.CrossedMembers)
                smallest = std::min(smallest, m.trimmed().toInt());
            if (smallest < 99999999) {
                J.ChangeCreationNumber(m_in.LineMark, smallest);
                // position() searches by LineMark, so it has to follow the new number or the
                // member just added would not be found.
                m_in.LineMark = smallest;
            }
        }
    }
    // 5
    if (!position()) {
        // The lock set in step 3 must also be released on this way out, or the handlers that test
        // it would stay without effect.
        m_updating = false;
        return false;
    }
    // Only receives a value nobody reads. m_minInternal is filled by the second call, which asks
    // for the design spans.
    int minimum = 0;
    SpanLabel = memberSpans(false, nullptr, minimum);
    m_supports.clear();
    // The label above shows the full spans, while m_spans and m_supports hold those used for the
    // design.
    m_spans = memberSpans(true, &m_supports, m_minInternal);
    // 6
    showReactionsConsidered();
    // 7
    m_savedElement = std::make_unique<TElemenData>(*element());
    // 8
    ShowOnJoistPlanItems = J.GetFloorPlan(m_in.Floor)
                               ? QStringList{QStringLiteral("Joist"), QStringLiteral("Floor Beam/Lintel")}
                               : QStringList{QStringLiteral("Rafter"), QStringLiteral("Roof Beam/Lintel")};
    // 9
    TElemenData* e = element();
    MarkEdit = e->Mark;
    // Swapped spans make sense only with exactly two of them: "3000 2400" keeps the flag, "3000"
    // or three spans clear it.
    if (KelvraCompString::WordCnt(m_spans) != 2)
        e->SpansSwaped = false;
    // The index follows the order of ShowOnJoistPlanItems: 0 is the joist or rafter plan, 1 the
    // beam plan. OKBtnClick turns 0 back into true.
    ShowOnJoistPlanSelect = e->ShowOnJoistPlan ? 0 : 1;
    DescriptionEdit = e->Description;
    NotesEdit = QStringList{e->Notes};
    QString material = e->Material;
    // 10
    if (m_in.Lintel) {
        Caption = QStringLiteral("Lintel Setup");
        ElementLabel = QStringLiteral("LINTEL");
    } else if (J.GetFloorPlan(m_in.Floor)) {
        Caption = QStringLiteral("Floor Beam Setup");
        ElementLabel = QStringLiteral("FLOOR BEAM");
    } else {
        Caption = QStringLiteral("Roof Beam Setup");
        ElementLabel = QStringLiteral("ROOF BEAM");
    }
    // 11
    WallPositionEdit = e->WallOrientation_ == QLatin1String("L") ? 0 : e->WallOrientation_ == QLatin1String("R") ? 1 : 2;
    // 12
    if (MarkEdit.isEmpty()) {
        // A member without a mark receives one now, since its design is loaded and saved under the
        // mark.
        MarkEdit = nextMark();
        if (position())
            element()->Mark = MarkEdit;
    }
    position();
    // Remembers the mark under which the design is held. MarkExit and CancelBtnClick compare with
    // it to see whether a design has to be removed after a change of name.
    m_markAtOpening = MarkEdit;
    // 13
    m_design->LoadAllMarks(c.FPath, c.FName, nullptr, true);
    m_design->LoadMark(mct(), c.FPath, c.FName, c.SystemPath, MarkEdit);
    // Sets the mark again, so that the design carries this name whatever LoadMark left in it.
    m_design->PutMark(MarkEdit);
    if (!m_design->GetMasterMark().isEmpty())
        TakeoffDialogServices::designServices().LoadMasterMark(c, *m_design, m_design->GetMasterMark(), *m_member,
                                                               false);
    m_frameLabelKnown = false;
    // The copy that CancelBtnClick restores. It has to be taken before the steps below alter the
    // design.
    m_savedDesign = std::make_unique<TDesignData>();
    m_savedDesign->PutDesignDataRecord(m_design->GetDesignDataRecord());
    // 14
    if (m_in.NewMember && c.ClientData) {
        // A new member starts from the client's default material for its kind of plan, which
        // replaces the material that came with the loaded design.
        const TTimberPropertiesRecord m = J.GetFloorPlan(m_in.Floor) ? c.ClientData->GetFloorBeamDefaultMaterial()
                                                                     : c.ClientData->GetRoofBeamDefaultMaterial();
        m_design->PutLOSPTreated(m.LOSPTreaded);
        m_design->PutTreatmentclass(m.TreatmentClass);
        m_design->PutTimber(m.Material);
        m_design->PutGrade(m.Grade);
        m_design->PutDepth(KelvraCompString::Str_to_Int(m.Depth));
        m_design->PutWidth(KelvraCompString::Str_to_Int(m.Width));
        m_design->PutNumberOf(m.NumberOf);
        m_design->PutGlueLamFinishGrade(m.GlueLamFinishGrade);
        m_design->PutStructuralCategory(m.StructuralCategory);
    }
    // 15
    showDesignCapacity();
    // The warning about a low design capacity needs someone to read it, so a recalculation leaves
    // it out. The ratio must already have been loaded from the design.
    if (!m_in.Recalculate)
        StressRatioExit();
    // 16
    if (!m_design->GetMasterMark().isEmpty()) {
        fillTimberList();
        // The timber of the design takes precedence; the plan element's material serves only when
        // the design names none.
        if (!m_design->GetTimber().isEmpty())
            material = m_design->GetTimber();
        ShowModelButtons();
        selectOrFirst(VanrSelectTimber, material);
        setTimberDisplay();
        StressRatioEdit.enabled = VanrSelectTimber.enabled = VanrAutoSelTimb.enabled = true;
    } else {
        // Without a master mark there is no model to design, so the timber controls stay disabled
        // until MemberTypeChosen has loaded one.
        LoadsBtn.visible = GeomBtn.visible = false;
        StressRatioEdit.enabled = false;
        VanrSelectTimber.items.clear();
        VanrSelectTimber.text.clear();
        VanrSelectTimber.enabled = false;
        VanrAutoSelTimb.enabled = false;
    }
    // 17
    showDesignOptions();
    // 18: the schedule entry before the first design stores into it
    {
        // Uses the same test as storeMemberSize. Without an entry that method would skip both the
        // element and the schedule, so a missing one is added before the first design.
        bool found = false;
        for (const TSchedulePointer& s : J.GetStartMemberSchedule())
            found = found || (s.SearchMark == m_in.LineMark && s.FloorSheetingSearchMark == 0);
        if (!found)
            TakeOffScheduleUnit::AddSchedulePointer_(J.GetStartMemberSchedule(), m_in.Floor, m_in.LineMark, 0);
    }
    // The controls now hold consistent values, so their handlers may act again. The bearing length
    // is set next, ahead of the design that AnalyseLoadsOnlySelectClick runs.
    m_updating = false;
    SetEndBearingLength();
    AnalyseLoadsOnlySelectClick();
    // 20
    if (m_in.Recalculate) {
        if (position())
            element()->MemberOK = m_design->GetMemberOK();
        // the recalculated mark is kept, so that the job's design file
        // matches the plan
        m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
        ModalResultOK = true;
        return true;
    }
    DrawSupports(true);
    ShowBracketNames();
    // The brackets count as judged for the size found on opening, so CheckBracketsFit speaks up
    // only after the depth or total width has changed.
    m_bracketsJudgedFor = {memberDepth(), pieces() * pieceWidth()};
    // Taken after the opening design, so that OKBtnClick compares two calculated ratios when it
    // decides whether other members are affected.
    m_ratioAtOpening = m_design->GetStressRatio();
    m_shown = true;
    return true;
}

// Warns only below 80%: 79 shows the message, 80 does not. The result tells whether it was shown;
// the value itself is left as typed.
bool BeamandLintelRules::StressRatioExit()
{
    if (StressRatioEdit.value >= 80)
        return false;
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("The current Beam will only be designed to ")
                                     + QString::number(StressRatioEdit.value)
                                     + QStringLiteral("% of its allowable strength. Change the \"Design To "
                                                      "Capacity\" if this is not correct."));
    return true;
}

// Normalises the mark (" b 12" becomes "B12"), refuses one that is in use and removes the design
// kept under the former name. When refused, the field goes back to the element's own mark, or to
// the next one if it has none.
bool BeamandLintelRules::MarkExit()
{
    const TakeoffDialogContext& c = m_in.Context;
    // 1
    MarkEdit = MarkEdit.toUpper().remove(u' ');
    // 2
    const QString own = position() ? element()->Mark : QString();
    QStringList marks;
    TDesignData list;
    list.LoadAllMarks(c.FPath, c.FName, &marks, true);
    // A mark counts as taken if either the design file or the job's takeoff has it, whatever its
    // case.
    const bool taken = std::any_of(marks.cbegin(), marks.cend(),
                                   [&](const QString& m) { return m.compare(MarkEdit, Qt::CaseInsensitive) == 0; })
                       || job().TakeOffMarkExists(MarkEdit, c.FPath, c.FName, false, nullptr);
    position();
    // The member's own mark can be in the list too, so finding it there is no conflict as long as
    // it is the one the element already bears.
    if (taken && MarkEdit.compare(own, Qt::CaseInsensitive) != 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The mark ") + MarkEdit + QStringLiteral(" already exists."));
        ModalResultOK = false;
        MarkEdit = own.isEmpty() ? nextMark() : own;
        return false;
    }
    // 3
    if (!MarkEdit.isEmpty() && MarkEdit != m_markAtOpening)
        VanrRemoveMark(m_markAtOpening, c.FPath, c.FName);
    // From here on the new name is the one to remove, should the mark be changed again or the
    // dialog cancelled.
    m_markAtOpening = MarkEdit;
    return true;
}

// Sender is true for the user's own OK, which adds the mark and member type checks, a new design
// and the notice about affected members. ApplyReactionsBtnClick passes false. A failed check
// clears ModalResultOK and returns false, and the size, notes and mark are written only after the
// bracket and rafter cut checks have passed.
bool BeamandLintelRules::OKBtnClick(bool Sender)
{
    const TakeoffDialogContext& c = m_in.Context;
    // Set first, because MarkExit and the checks below only ever clear it.
    ModalResultOK = true;
    // 1
    if (!MarkExit())
        return false;
    // 2
    if (c.SystemData && c.SystemData->GetDoSpellCheck() && Dialogs.SpellCheckNotes)
        Dialogs.SpellCheckNotes(NotesEdit);
    // 3
    if (Sender) {
        MarkEdit = MarkEdit.toUpper();
        if (MarkEdit.isEmpty()) {
            refuse(QStringLiteral("No Mark has been entered."));
            MarkEdit = position() && !element()->Mark.isEmpty() ? element()->Mark : nextMark();
            return false;
        }
        if (!CheckMarkForCharacters(MarkEdit)) {
            ModalResultOK = false;
            return false;
        }
        if (m_design->GetMasterMark().isEmpty())
            return refuse(QStringLiteral("No member type has been selected."));
    }
    // 4
    QString depth, width, grade, finish;
    int number = 1;
    readSize(depth, width, grade, finish, number);
    // The order matches WallPositionEdit as FormShow sets it: 0 is L, 1 is R, 2 is C. The index is
    // clamped where it is used, so 5 would give C and -1 would give L.
    static const char* const orientations[] = {"L", "R", "C"};
    if (!position())
        return refuse(QStringLiteral("The member is no longer on the plan."));
    TElemenData* e = element();
    // 5: each end hung in a bracket of ours, its fixing kept on its own end
    const bool left = e->FullBearingLeft == 0 && !e->ConnectionsByOthersLeft;
    const bool right = e->FullBearingRight == 0 && !e->ConnectionsByOthersRight;
    if (left || right) {
        // The check works on local fixings, which are written back only once it has passed, and
        // through a pointer fetched again after it.
        int leftFixing = e->HangLeftConnectionDetail_;
        int rightFixing = e->HangRightConnectionDetail;
        const QString mark = MarkEdit;
        const QString hangLeft = e->HangLeft, hangRight = e->HangRight;
        // The index in the list plus one equals the category: "2" stands at index 1 and gives 2. A
        // text that is not in the list gives 0.
        const int category = int(StructuralCategorySelect.items.indexOf(StructuralCategorySelect.text)) + 1;
        // Mind the order of arguments: the two flags go left before right, but fixings and hangers
        // go right before left.
        if (!CheckBracketCapacity(left, right, *m_design, 0, 0, rightFixing, leftFixing, category,
                                  pieces() * pieceWidth(), memberDepth(), mark, hangRight, hangLeft, c.SystemPath,
                                  c.FPath)) {
            ModalResultOK = false;
            return false;
        }
        if (!position())
            return refuse(QStringLiteral("The member is no longer on the plan."));
        e = element();
        e->HangLeftConnectionDetail_ = leftFixing;
        e->HangRightConnectionDetail = rightFixing;
    }
    // 6: an I-beam end on a rafter cut carries its end's reaction of this
    // design (the design file may not hold it yet)
    if (VanrIBeamPanel.visible) {
        // false stands for the left end and true for the right. An end without a rafter cut is
        // skipped and keeps its stiffener flag.
        for (const bool end : {false, true}) {
            if (!(end ? e->AddRafterCutRight : e->AddRafterCutLeft))
                continue;
            bool stiffen = end ? e->StiffenRafterCutRight : e->StiffenRafterCutLeft;
            double up = 0, down = 0;
            // Both reactions are fetched, but only the downward one loads the bearing on the cut.
            GetReactions(up, down, end, *m_design);
            if (!CheckRafterCutBearingCapacity(mct(), c.FPath, c.FName, c.SystemPath, MarkEdit, end, pieces(),
                                               stiffen, down)) {
                ModalResultOK = false;
                return false;
            }
            if (!position())
                return refuse(QStringLiteral("The member is no longer on the plan."));
            e = element();
            (end ? e->StiffenRafterCutRight : e->StiffenRafterCutLeft) = stiffen;
        }
    } else {
        // Stiffeners belong to I-beams, so a member changed to a rectangular section must not keep
        // flags from before.
        e->StiffenRafterCutLeft = e->StiffenRafterCutRight = false;
    }
    // 7
    e->WallOrientation_ = QLatin1String(orientations[std::clamp(WallPositionEdit, 0, 2)]);
    e->LOSPTreaded = LOSPTreatedEdit.visible && LOSPTreatedEdit.checked;
    e->MemberOK = m_design->GetMemberOK();
    if (LOSPTreatedEdit.checked)
        e->TreatmentClass = quint8(GetSelectedTreateMentNumber(TreatmentclassSelect));
    e->ShowOnJoistPlan = ShowOnJoistPlanSelect == 0;
    e->StructuralCategory = quint8(StructuralCategorySelect.items.indexOf(StructuralCategorySelect.text) + 1);
    const QString notes = NotesEdit.join(QString());
    TTakeoffElementData& E = job().GetElementData();
    // Neither call is given LineMark, so the job's current position must be on this member when
    // they are made.
    if (m_in.Lintel)
        E.ModifyLintelPtr(mct(), MarkEdit, DescriptionEdit, notes, VanrSelectTimber.text, depth, width, grade, finish,
                          c.SystemPath, number, m_in.Floor, &job());
    else
        E.ModifyFloorBeamPtr(mct(), MarkEdit, DescriptionEdit, notes, VanrSelectTimber.text, depth, width, grade,
                             finish, c.SystemPath, number, m_in.Floor, &job());
    position();
    // 8
    if (Sender)
        CalculateBeam();
    // 9
    m_design->PutGlueLamFinishGrade(finish);
    // Follows the new design on purpose, as the size stored here is taken from m_design.
    storeMemberSize(true);
    // 10: the members carrying this one's reactions
    if (Sender && m_design->GetStressRatio() != m_ratioAtOpening) {
        // A changed stress ratio stands for changed reactions, so the lintels and beams on this
        // floor that refer to this mark lose their OK and are named to the user. With MarkEdit B3,
        // a member holding "B3,2,1500" is one of them.
        QStringList affected;
        auto scan = [&](bool Lintels) {
            if (!(Lintels ? E.SetLintelsToStart(m_in.Floor) : E.SetFloorBeamToStart(m_in.Floor)))
                return;
            // The "ToStart" call already stands on the first member, so the loop handles it before
            // moving on.
            do {
                TElemenData* p = Lintels ? E.GetLintelsPtr() : E.GetFloorBeamPtr();
                for (const QString& r :
                     (p->AppliedReactions + u' ' + p->AppliedReactionsAtSupport_).split(u' ', Qt::SkipEmptyParts))
                    if (r.split(u',').value(0) == MarkEdit) {
                        p->MemberOK = false;
                        affected << p->Mark;
                    }
            } while (Lintels ? E.SetNextLintels() : E.SetNextFloorBeam());
        };
        scan(false);
        scan(true);
        // The scans have left the position on other members; the steps below need it back on this
        // one.
        position();
        if (!affected.isEmpty())
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Changes to this member have affected the design of marks ")
                                             + affected.join(u' ') + u' '
                                             + QStringLiteral(". Check the design of these marks."));
    }
    // 11
    if (position()) {
        // Copies the element's final values into the design, so that the plan and the design file
        // agree once SaveMark has run.
        e = element();
        m_design->PutLOSPTreated(e->LOSPTreaded);
        m_design->PutTreatmentclass(e->TreatmentClass);
        m_design->PutNumberOf(e->NumberOf_);
        m_design->PutStructuralCategory(e->StructuralCategory);
        m_design->PutMark(e->Mark);
    }
    m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
    return true;
}

// A capacity of 0 or less in the design means none was set and shows as 100.
void BeamandLintelRules::showDesignCapacity()
{
    StressRatioEdit.value = m_design->GetDesignCapacity() > 0 ? m_design->GetDesignCapacity() : 100;
}

void BeamandLintelRules::showDesignOptions()
{
    AnalyseLoadsOnlySelect = m_design->GetAnalyseMemberOnly();
    chbSteelToTimberDesign = m_design->GetSteelToTimberDesign();
    chbIgnoreIBeamPenetration = m_design->GetIgnoreIBeamPenetration();
}

// A new member is deleted from the plan. An existing one gets back its element, its design record
// and its mark, and is then designed and saved again.
void BeamandLintelRules::CancelBtnClick()
{
    const TakeoffDialogContext& c = m_in.Context;
    ModalResultOK = false;
    if (m_in.NewMember) {
        bool changeExtents = false, serviceDeleted = false;
        job().DeleteLine(m_in.LineMark, m_in.Floor, c.FPath, c.FName, false, false, changeExtents, c.SystemPath,
                         c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, c.ClientData, c.SystemData,
                         serviceDeleted);
    } else if (position() && m_savedElement) {
        *element() = *m_savedElement;
        // The mark was changed while the dialog was open, so the design under the new name goes
        // and the old name is saved again below.
        if (m_savedElement->Mark != m_markAtOpening)
            VanrRemoveMark(m_markAtOpening, c.FPath, c.FName);
        m_design->PutDesignDataRecord(m_savedDesign->GetDesignDataRecord());
        // the design below takes these from the controls: they go back too,
        // or the cancelled changes are stored again
        showDesignCapacity();
        showDesignOptions();
        selectOrFirst(VanrSelectTimber, m_savedElement->Material);
        setTimberDisplay();
        m_design->PutMark(m_savedElement->Mark);
        MarkEdit = m_savedElement->Mark;
        CalculateBeam(true);
        m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
    }
    // Stores nothing into the element and only refreshes the schedule and the cost. If position()
    // no longer finds a deleted member, the cost alone is updated.
    storeMemberSize(false);
}

// Ignored while m_updating is set, so that filling the controls from code does not start a design
// for each value.
void BeamandLintelRules::SizeChange()
{
    if (m_updating)
        return;
    // the pictures do not depend on the design: one design serves
    DrawSupports(false);
    VanrSelectTimberClick(false);
    CalculateBeam();
}

// With Sender true the user has picked a timber: its size controls are loaded, the count returns
// to 1 and DrawSupports designs. With false only the length, picture and bracket checks run, and
// the caller does the design.
void BeamandLintelRules::VanrSelectTimberClick(bool Sender)
{
    const TakeoffDialogContext& c = m_in.Context;
    // 1
    if (Sender) {
        m_updating = true;
        position();
        setTimberDisplay();
        if (VanrLVLPanel.visible)
            VanrNumberOfEdit.value = 1;
        else if (VanrIBeamPanel.visible)
            VanrNumOfIBeamEdit.value = 1;
        m_updating = false;
    }
    // 2
    int minimum = 0;
    int length = 0;
    // Adds the sizes without their signs, because timber is ordered by total length: "-450 3600
    // 450" gives 4500.
    for (const QString& w : memberSpans(false, nullptr, minimum).split(u' ', Qt::SkipEmptyParts))
        length += std::abs(KelvraCompString::Str_to_Int(w));
    // 3: warns when the member is longer than its timber is stocked
    if (c.ClientData && !VanrSelectTimber.text.isEmpty())
        TakeOffLookups::CheckTimberOrderLength(
            mct(), c.SystemPath, VanrSelectTimber.text, VanrGradeEdit.text, length, memberDepth(), pieceWidth(), true,
            LOSPTreatedEdit.checked, GetSelectedTreateMentNumber(TreatmentclassSelect),
            !c.ClientData->GetUseMaximumStockLengths(), c.ClientData->GetOverrideMaximumStockLength());
    // 4
    DrawSupports(Sender);
    // Comes last, when the controls hold the size to be judged.
    CheckBracketsFit();
}

void BeamandLintelRules::AnalyseLoadsOnlySelectClick()
{
    // With loads only there is no timber to choose and no end support to set up, so both panels
    // disappear before the design runs.
    TimberPanel.visible = EndSupportPanel.visible = !AnalyseLoadsOnlySelect;
    CalculateBeam();
}

void BeamandLintelRules::VanrWidthEditClick()
{
    if (m_updating)
        return;
    // The depths offered depend on the width, so the list is renewed before the checks and the
    // design read a depth.
    setDepthList();
    VanrSelectTimberClick(false);
    CalculateBeam();
}

void BeamandLintelRules::VanrGradeEditClick()
{
    if (m_updating)
        return;
    // Renews the depths and designs with the new grade. The treatment controls are then set for
    // that grade, and the last call repeats the length check with them.
    VanrWidthEditClick();
    SetTreatementDisplay(mct(), m_in.Context.SystemPath, VanrSelectTimber.text, VanrGradeEdit.text, LOSPTreatedEdit,
                         TreatmentclassSelect,
                         m_in.Context.ClientData ? int(m_in.Context.ClientData->GetState(false)) : 0);
    VanrSelectTimberClick(false);
}

void BeamandLintelRules::LOSPTreatedEditClick()
{
    TreatmentclassSelect.enabled = LOSPTreatedEdit.checked;
    // Switching treatment on picks the first class if none is selected; switching it off clears
    // the class, so that none is passed on from before.
    if (TreatmentclassSelect.enabled && TreatmentclassSelect.text.isEmpty())
        TreatmentclassSelect.text = TreatmentclassSelect.items.value(0);
    if (!TreatmentclassSelect.enabled)
        TreatmentclassSelect.text.clear();
    TreatmentclassSelectChange();
}

void BeamandLintelRules::TreatmentclassSelectChange()
{
    // For an I-beam the treatment decides which size codes are listed. A rectangular section goes
    // through the width handler, which renews its depths and designs.
    if (VanrIBeamPanel.visible) {
        const TakeoffDialogContext& c = m_in.Context;
        if (c.ClientData)
            SetIBeamSizeList(mct(), c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath,
                             VanrSelectTimber, VanrIBeamCodeEdit, TreatmentclassSelect, &LOSPTreatedEdit,
                             *c.ClientData);
        VanrSelectTimberClick(false);
        storeMemberSize(true);
        return;
    }
    VanrWidthEditClick();
}

// The finish grade needs no new design, since storeMemberSize reads it straight from the buttons.
void BeamandLintelRules::FinishGradeAClick()
{
    storeMemberSize(true);
}

void BeamandLintelRules::ShowModelButtons()
{
    GeomBtn.visible = MemberModelButtons::Geometry(*m_member);
    LoadsBtn.visible = MemberModelButtons::Loads(*m_member, m_calc.get());
}

// Sender decides whether a design follows. MemberTypeChosen passes false, as it designs later,
// once a timber has been selected.
void BeamandLintelRules::GeomBtnClick(bool Sender)
{
    // the picture shows the member's own spans, never the model's sample
    // span nor those of the member designed before
    if (!m_spans.isEmpty())
        m_design->PutSpanString(m_spans);
    if (!Dialogs.Geometry || !Dialogs.Geometry(*m_member, *m_design))
        return;
    // The dialog was handed the design itself, so the member's own spans are put in again before
    // they are used.
    m_design->PutSpanString(m_spans);
    if (Sender)
        CalculateBeam();
}

void BeamandLintelRules::LoadsBtnClick()
{
    if (Dialogs.Loads && Dialogs.Loads(*m_member, *m_design))
        CalculateBeam();
}

void BeamandLintelRules::selectDesignTimber()
{
    selectOrFirst(VanrSelectTimber, m_design->GetTimber());
}

void BeamandLintelRules::DesignTimberBtnClick()
{
    // The first result label tells whether there is a design to start from. Its exact text is
    // compared, so the wording must stay the same as where it is set.
    if (CalcLabel[0].Text == QLatin1String("NOT CALCULATED")) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("Not enough information has been entered to calculate the current member."));
        return;
    }
    if (!DesignProgramDialogServices::current().ShowDesignRangeOfTimberDlg(
            RangeOfTimberArgsOf(m_in.Context, m_sizes.get()), *m_design, *m_member))
        return;
    // The dialog leaves its choice in m_design, and the controls follow: first the timber, then
    // its size under the lock, and last the pictures with one design.
    selectDesignTimber();
    m_updating = true;
    setTimberDisplay();
    m_updating = false;
    DrawSupports(true);
}

// Loads the model behind a description and runs the first design with it. Returns false with
// nothing changed when the description is unknown or the member is not on the plan.
bool BeamandLintelRules::MemberTypeChosen(const QString& ModelDescription)
{
    const int index = int(m_in.Context.ModelDescriptions.indexOf(ModelDescription));
    if (index < 0 || !position())
        return false;
    // 2
    element()->ModelMark = ModelDescription;
    m_windows = false;
    chooseMasterMark(m_spans);
    if (m_design->GetMasterMark().isEmpty()) {
        // ModelMarks runs parallel to ModelDescriptions, so one index serves both. An entry lists
        // marks separated by commas, and the first that is not blank among five is taken: "
        // ,M2,M3" gives M2.
        const QString entry = m_in.Context.ModelMarks.value(index);
        for (int col = 1; col <= 5 && m_design->GetMasterMark().isEmpty(); ++col)
            m_design->PutMasterMark(KelvraCompString::ExtractCommaWord(entry, col).trimmed());
    }
    // 3: the model's defaults, but a value typed for a variable that the
    // model chosen has as well (the same model chosen again) is kept
    QList<std::pair<Variables, double>> typed;
    // Has to come before LoadMasterMark replaces the model. Values are kept by variable code and
    // not by slot, as another model may order them differently: 450 typed in slot 3 moves to slot
    // 5 if that is where the same code now stands. A value of 0 counts as not typed.
    if (!m_member->GetBM_Mark().isEmpty())
        for (int i = 1; i <= 18; ++i)
            if (m_design->GetDimensionValues(i) != 0.0)
                typed.append({m_member->GetVariableArrayCode(i), m_design->GetDimensionValues(i)});
    if (!m_spans.isEmpty())
        m_design->PutSpanString(m_spans);
    TakeoffDialogServices::designServices().LoadMasterMark(m_in.Context, *m_design, m_design->GetMasterMark(),
                                                           *m_member, true);
    for (int i = 1; i <= 18; ++i)
        for (const auto& [code, value] : typed)
            if (m_member->GetVariableArrayCode(i) == code) {
                m_design->PutDimensionValues(i, value);
                break;
            }
    m_frameLabelKnown = false;
    StressRatioEdit.enabled = VanrSelectTimber.enabled = VanrAutoSelTimb.enabled = true;
    // Needs the new model in place, so it follows LoadMasterMark.
    MemberLoadsRules::SetDefaultLoads(*m_member, *m_design, job());
    ShowModelButtons();
    if (GeomBtn.visible)
        GeomBtnClick(false);
    // 4: the timber change of the user designs
    fillTimberList();
    selectDesignTimber();
    // Acts as if the user had picked the timber, which resets the count to 1 and runs the design.
    VanrSelectTimberClick(true);
    return true;
}

// Tries sizes in turn and stops at the first that passes, leaving it in the controls. Fewer pieces
// come first: with widths 45 and 63 and depths 200 and 240 it tries 1/200x45, 1/240x45, 1/200x63
// and 1/240x63 before 2/200x45. Returns true only if a size was found.
bool BeamandLintelRules::VanrAutoSelTimbClick()
{
    if (Search.Show)
        Search.Show(true);
    // every size tried saves the mark (and its backup) again: the folder's
    // sync, which makes those renames last, is done once when the search ends
    const AtomicSave::FolderSyncRun saves;
    if (EnableDialog)
        EnableDialog(false);
    // Keeps the handlers that test this flag from starting designs of their own while the loops
    // set the controls.
    m_updating = true;
    bool found = false;
    bool cancelled = false;
    const QString timber = VanrSelectTimber.text;
    // Returns true when the search should end. Cancelling is asked about only after a size has
    // failed, so a size that passes is kept even if the user cancelled during its design.
    auto tryOne = [&](const QString& Status) {
        if (Search.Line)
            Search.Line(Status);
        found = CalculateBeam() && m_design->GetMemberOK();
        if (!found && Search.Cancelled && Search.Cancelled())
            cancelled = true;
        return found || cancelled;
    };
    if (VanrLVLPanel.visible) {
        for (int n = 1; n <= 4 && !found && !cancelled; ++n) {
            VanrNumberOfEdit.value = n;
            const QStringList widths = VanrWidthEdit.items;
            for (int w = 0; w < widths.size() && !found && !cancelled; ++w) {
                VanrWidthEdit.text = widths.at(w);
                // Each width has its own depths, so the list is renewed before the loop below
                // copies it.
                setDepthList();
                for (const QString& d : QStringList(VanrDepthEdit.items)) {
                    VanrDepthEdit.text = d;
                    if (tryOne(timber + u' ' + QString::number(n) + u'/' + d + u'x' + widths.at(w) + u' '
                               + VanrGradeEdit.text))
                        break;
                }
            }
        }
    } else {
        for (int n = 1; n <= 4 && !found && !cancelled; ++n) {
            VanrNumOfIBeamEdit.value = n;
            for (const QString& code : QStringList(VanrIBeamCodeEdit.items)) {
                VanrIBeamCodeEdit.text = code;
                if (tryOne(timber + u' ' + QString::number(n) + u'/' + code))
                    break;
            }
        }
    }
    // A cancelled search proves nothing about the timber, so the message appears only after all
    // combinations have failed.
    if (!found && !cancelled)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No combination for ") + timber
                                         + QStringLiteral(" will work.  Select another timber."));
    m_updating = false;
    if (EnableDialog)
        EnableDialog(true);
    if (Search.Show)
        Search.Show(false);
    return found;
}

// Stores the shorter of the two end bearings. Kind 0 counts as 90, kind 1 as half the support's
// width, kind 3 as the length entered and other kinds as the full width. A left end of kind 1 on a
// 110 support gives 55, a right end of kind 0 gives 90, and 55 is stored.
void BeamandLintelRules::SetEndBearingLength()
{
    TElemenData* e = element();
    if (!e)
        return;
    auto end = [&](int Kind, int Mark, int Specific) {
        const int width = supportWidth(Mark);
        switch (Kind) {
        case 0:
            return 90;
        case 1:
            return width / 2;
        case 3:
            return Specific;
        default:
            return width;
        }
    };
    // Works from a copy, so that looking up the support widths may move the job's position; the
    // result is written after finding the member again.
    const TElemenData copy = *e;
    const int left = end(copy.FullBearingLeft, copy.LeftBearMark, copy.SpecificBearingLengthLeft);
    const int right = end(copy.FullBearingRight, copy.RightBearMark, copy.SpecificBearingLengthRight);
    if (position())
        element()->EndBearingLength = std::min(left, right);
}

// Collects what the end support dialog needs for one end. The reactions come from the current
// design, so a design must have run before. A missing member gives default inputs.
EndSupportInputs BeamandLintelRules::EndSupportInputsFor(bool Right)
{
    const TakeoffDialogContext& c = m_in.Context;
    EndSupportInputs in;
    const TElemenData* e = element();
    if (!e)
        return in;
    in.Left = !Right;
    in.IJoist = VanrIBeamPanel.visible;
    in.Floor = m_in.Floor;
    in.BearingMark = Right ? e->RightBearMark : e->LeftBearMark;
    in.MemberMark = m_in.LineMark;
    in.MemberDepth = memberDepth();
    in.MemberWidth = pieces() * pieceWidth();
    double up = 0, down = 0;
    GetReactions(up, down, Right, *m_design);
    in.ReactUp = up;
    in.ReactDown = down;
    in.SystemPath = c.SystemPath;
    in.DataBasePath = c.DataBaseSystemPath;
    in.SharedDataBasePath = c.OrigionalDataBaseSystemPath;
    in.LastFilePath = c.FPath;
    in.LastFileName = c.FName;
    in.Job = c.TakeoffData;
    in.Client = c.ClientData;
    // the width the picture of that end was drawn with
    const int drawn = Right ? m_rightSupportWidth : m_leftSupportWidth;
    // The width drawn by DrawSupports is preferred, so that the limit agrees with the picture.
    // Before a drawing it is 0 or less, and the support's width is looked up instead.
    in.MaximumBearingLength = drawn > 0 ? drawn : supportWidth(in.BearingMark);
    position();
    return in;
}

// Writes the controls to the element without the checks of OKBtnClick and without a design.
// Nothing happens if the member is gone.
void BeamandLintelRules::modifyElement()
{
    const TakeoffDialogContext& c = m_in.Context;
    QString depth, width, grade, finish;
    int number = 1;
    readSize(depth, width, grade, finish, number);
    if (!position())
        return;
    TTakeoffElementData& E = job().GetElementData();
    const QString notes = NotesEdit.join(QString());
    if (m_in.Lintel)
        E.ModifyLintelPtr(mct(), MarkEdit, DescriptionEdit, notes, VanrSelectTimber.text, depth, width, grade, finish,
                          c.SystemPath, number, m_in.Floor, &job());
    else
        E.ModifyFloorBeamPtr(mct(), MarkEdit, DescriptionEdit, notes, VanrSelectTimber.text, depth, width, grade,
                             finish, c.SystemPath, number, m_in.Floor, &job());
    position();
}

void BeamandLintelRules::EndSupportClosed(bool Changed)
{
    // the supports may be other members or walls now
    m_supportWidths.clear();
    // Both caches are dropped even when nothing was reported as changed; the widths and bearings
    // are then looked up again.
    m_supportBearings.clear();
    if (Changed) {
        DrawSupports(false);
        ShowBracketNames();
        // a bracket chosen now was chosen for the size as it is
        m_bracketsJudgedFor = {memberDepth(), pieces() * pieceWidth()};
    }
    modifyElement();
    if (!position())
        return;
    int minimum = 0;
    // The spans depend on the supports, so the label is renewed first. Then come the bearing
    // length, the design and the storing of its result, in that order.
    SpanLabel = memberSpans(false, nullptr, minimum);
    SetEndBearingLength();
    CalculateBeam();
    storeMemberSize(true);
}

void BeamandLintelRules::DrawSupports(bool Design)
{
    const TakeoffDialogContext& c = m_in.Context;
    // 1
    if (!position())
        return;
    // A copy, because the drawing below receives the whole job and may move its position.
    const TElemenData e = *element();
    const int depth = memberDepth();
    // The function passed here captures local variables by reference, so it has to be called
    // before SupportPictures returns and must not be kept. Without a picture callback, the bearing
    // length and the optional design are still done.
    if (Dialogs.SupportPictures) {
        // 2 and 3: both ends at the smaller scale
        Dialogs.SupportPictures([&](KXCanvas& Left, KXCanvas& Right) {
            const SupportPictures::Widths widths =
                SupportPictures::Draw(mct(), c, job(), m_in.Floor, depth, SupportPictures::ElementEnd(e, true),
                                      SupportPictures::ElementEnd(e, false), Left, Right, SupportPictureSize);
            // EndSupportInputsFor later uses these widths as the greatest bearing length of each
            // end.
            m_leftSupportWidth = widths.Left;
            m_rightSupportWidth = widths.Right;
        });
    }
    // 4
    position();
    SetEndBearingLength();
    if (Design)
        CalculateBeam();
}

void BeamandLintelRules::ShowBracketNames()
{
    const TElemenData* e = element();
    if (!e)
        return;
    LeftBracketNameLabel = SupportPictures::ElementBracketLabel(*e, true);
    RightBracketNameLabel = SupportPictures::ElementBracketLabel(*e, false);
}

// Warns once for each new size when a supplied bracket no longer fits. It stays silent until
// FormShow has finished.
void BeamandLintelRules::CheckBracketsFit()
{
    const TElemenData* e = element();
    if (!e || !m_shown)
        return;
    // The depth and the total width: two pieces of 45 at depth 240 give {240, 90}.
    const std::pair<int, int> size{memberDepth(), pieces() * pieceWidth()};
    if (size == m_bracketsJudgedFor)
        return;
    // Noted before the check, so the same size is not reported again on the next call.
    m_bracketsJudgedFor = size;
    struct End {
        bool supplied;
        QString bracket;
        const char* name;
    };
    // An end counts only if it hangs in a bracket that is supplied with this member; full bearing
    // or a connection by others has none to judge.
    const End ends[] = {
        {!e->ConnectionsByOthersLeft && e->FullBearingLeft == 0 && e->SupplyBracketLeft, e->HangLeft, "left"},
        {!e->ConnectionsByOthersRight && e->FullBearingRight == 0 && e->SupplyBracketRight, e->HangRight, "right"},
    };
    QStringList told;
    for (const End& end : ends)
        if (end.supplied && !end.bracket.isEmpty()
            && !BracketFitsMember(m_in.Context.SystemPath, end.bracket, size.first, size.second))
            told.append(BracketNoLongerFitsMessage(end.bracket, QString::fromLatin1(end.name), size.first,
                                                   size.second));
    position();
    if (!told.isEmpty())
        newkelvrawerr::KELVRAShowMessage(told.join(u'\n'));
}

// Returns true only when the dialog should close. For reactions on this level (below 1) it designs
// again and stays open. For another level it keeps the level and leaves through OKBtnClick(false),
// which stores the member without a new design.
bool BeamandLintelRules::ApplyReactionsBtnClick()
{
    TElemenData* e = element();
    if (!e || !Dialogs.AddReactions)
        return false;
    int level = 0;
    if (!Dialogs.AddReactions(*e, SpanLabel, level))
        return false;
    if (level < 1) {
        CalculateBeam();
        showReactionsConsidered();
        return false;
    }
    // the dialog closes with OK and the plan editor picks on that level
    m_in.ReactionLevel = level;
    return OKBtnClick(false);
}

// Continues adding reactions when the dialog opens again with a level already set, and passes on
// whether it should close.
bool BeamandLintelRules::FormPaint()
{
    if (!m_shown || m_in.ReactionLevel <= 0)
        return false;
    // Both conditions are cleared before the call, so a repaint while the reactions dialog is open
    // cannot start it a second time.
    m_shown = false;
    m_in.ReactionLevel = 0;
    return ApplyReactionsBtnClick();
}

// Hands the beam over to others: a lintel becomes a floor beam, the member is no longer designed,
// and its mark is taken out of the reactions applied on this floor.
void BeamandLintelRules::BeamByOthersBtnClick()
{
    if (!position())
        return;
    TTakeoffElementData& E = job().GetElementData();
    if (m_in.Lintel) {
        E.MoveLintelToFloorBeam(m_in.LineMark, m_in.Floor);
        m_in.Lintel = false;
    }
    // m_in.Lintel has just changed, so position() now searches the floor beams, where the moved
    // member has to be found again.
    if (!position())
        return;
    element()->DesignBeam = false;
    const QString mark = element()->Mark;
    if (!mark.isEmpty())
        E.RemoveMarkFromAppliedReactionsReactions(mark, m_in.Floor);
    position();
    // ModalResultOK stays false, so this flag is what tells a conversion from an ordinary cancel.
    m_convert = true;
    ModalResultOK = false;
}

void BeamandLintelRules::ViewDetailedCalcsBtnClick()
{
    CalculateBeam(false, false);
    // The results show the design's mark in place of the model's. The model's own name is put back
    // afterwards, because MemberTypeChosen uses it to tell whether a model is loaded.
    const QString mark = m_member->GetBM_Mark();
    m_member->PutBM_Mark(m_design->GetMark());
    DetailedCalcsCase::RecordGoverningCombination(*m_design, *m_calc);
    // with the reactions of the members it carries, as its span set was
    // designed with them
    if (Dialogs.Results)
        Dialogs.Results(*m_member, *m_calc,
                        TakeoffDialogServices::designServices().DetailedCalcsOptions(m_in.Context, *m_design,
                                                                                     m_lastSpanSet));
    m_member->PutBM_Mark(mark);
    // The design at the top ran with both arguments false, so the usual one is run again to leave
    // its results in the dialog.
    CalculateBeam();
}
