// The design of a sub-floor bearer piece by piece, its footing type and
// cost line, and the member panel of the two bearer dialogs.
#include "takeoff/dialogs/SubFloorBearerRules.h"

#include "dialogs/MemberLoadsRules.h"

#include "takeoff/dialogs/DetailedCalcsCase.h"
#include "takeoff/dialogs/MemberModelButtons.h"
#include "takeoff/dialogs/MemberSizeControls.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/DesignProgramDialogs.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/dialogs/JoistPropertiesRules.h"

using namespace TakeoffUtilities;

namespace {

const QString SpanConditionsMessage = QStringLiteral(
    "The model you have selected does not contain the span conditions that you have drawn in.  Select another "
    "model of contact Vantree Timber for further information.");

// Turns a piece's span string into its numbers; runs of blanks count as one separator.
QList<int> words(const QString& Piece)
{
    QList<int> values;
    for (const QString& w : Piece.simplified().split(u' ', Qt::SkipEmptyParts))
        values << KelvraCompString::Str_to_Int(w);
    return values;
}

} // namespace

// Gives the position, in a model's comma separated entry, of the master mark that suits the piece.
// The count of numbers and the sign of the first decide it: "1800" gives 1, "-600 1800" gives 2,
// "1800 1800" gives 3, "-600 1800 1800" gives 4 and "1800 1800 1800" gives 5. Longer pieces share
// 4 and 5, and an empty piece gives 0, which no model covers.
int SubFloorBearerRules::PieceField(const QString& Piece)
{
    const QList<int> a = words(Piece);
    if (a.isEmpty())
        return 0;
    if (a.size() == 1)
        return 1;
    if (a.size() == 2)
        return a.first() < 0 ? 2 : 3;
    return a.first() < 0 ? 4 : 5;
}

// Index of the largest ratio, the first one when several are equal: 0.4, 0.9, 0.9 gives 1. When no
// ratio is above 0 the first piece governs, and an empty list gives -1.
int SubFloorBearerRules::GoverningPiece(const QList<double>& Ratios)
{
    int governing = Ratios.isEmpty() ? -1 : 0;
    double largest = 0;
    for (int i = 0; i < Ratios.size(); ++i)
        if (Ratios.at(i) > largest) {
            largest = Ratios.at(i);
            governing = i;
        }
    return governing;
}

BearerResultLine SubFloorBearerRules::FootingTypeText(int FootingType)
{
    // Types 1 to 5 are named; any other value, including the 0 passed when there is no record,
    // gets the advice text with the last flag set.
    if (FootingType >= 1 && FootingType <= 5)
        return {QStringLiteral("Footing Type ") + QString::number(FootingType), true, false};
    return {QStringLiteral("Seek Engineering advise for footing requirements."), true, true};
}

int SubFloorBearerRules::CurrentBearerDepth()
{
    return MemberSizeControls::Depth(*this, mct(), m_in.Context.SystemPath);
}

int SubFloorBearerRules::CurrentBearerWidth()
{
    return MemberSizeControls::Width(*this, mct(), m_in.Context.SystemPath);
}

int SubFloorBearerRules::CurrentBearerCount() const
{
    return MemberSizeControls::Count(*this);
}

// Puts the panel in its state without a model: both size panels hidden and the timber controls
// disabled. MemberTypeClick enables those controls again once a model is picked.
void SubFloorBearerRules::ClearDesignDisplay()
{
    CalcLabel = {QStringLiteral("NOT CALCULATED"), true, false};
    CalcLabel2.Text.clear();
    CalcLabel3.Text.clear();
    FootingTypeLabel.Text.clear();
    LoadsBtn.visible = false;
    GeomBtn.visible = false;
    VanrLVLPanel.visible = false;
    VanrIBeamPanel.visible = false;
    StressRatioEdit.enabled = false;
    VanrSelectTimber.enabled = false;
    VanrAutoSelTimb.enabled = false;
    DesignTimberBtn.enabled = false;
}

void SubFloorBearerRules::ShowModelButtons()
{
    GeomBtn.visible = MemberModelButtons::Geometry(*m_member);
    LoadsBtn.visible = MemberModelButtons::Loads(*m_member, m_calc.get());
}

// Designs one piece: loads the master mark for its span configuration, lays the dialog's own
// values over it and calculates. DesignBearer runs this for each distinct piece and once more for
// the governing one with LastRun set, and only that run touches the labels and the structural
// category. The result says that a calculation was made, not that the member passed.
bool SubFloorBearerRules::calculatePiece(const QString& Piece, const QString& Entry, bool LastRun)
{
    const TakeoffDialogContext& c = m_in.Context;
    TakeoffDesignServices& design = TakeoffDialogServices::designServices();
    const QString master = KelvraCompString::ExtractCommaWord(Entry, PieceField(Piece));
    m_design->PutMasterMark(master);
    design.LoadMasterMark(c, *m_design, master, *m_member, false);
    // Mark, spans, capacity and size are put after the master is loaded, so the calculation uses
    // the dialog's values whatever the load left in the design.
    m_design->PutMark(MarkEdit);
    m_design->PutSpanString(Piece);
    m_design->PutDesignCapacity(StressRatioEdit.value);
    // Without a timber in the box the design keeps the material it already has.
    if (VanrSelectTimber.text.trimmed().size() > 0) {
        m_design->PutTimber(VanrSelectTimber.text);
        int d = CurrentBearerDepth(), w = CurrentBearerWidth();
        m_design->PutDepth(d);
        m_design->PutWidth(w);
        // An I-beam has no separate grade; its code is stored in the grade's place.
        m_design->PutGrade(VanrLVLPanel.visible ? VanrGradeEdit.text : VanrIBeamCodeEdit.text);
        m_design->PutNumberOf(CurrentBearerCount());
        // The tick counts only while its box is shown, so a tick left behind on a hidden box does
        // not treat the timber.
        m_design->PutLOSPTreated(LOSPTreatedEdit.visible && LOSPTreatedEdit.checked);
        m_design->PutTreatmentclass(GetSelectedTreateMentNumber(TreatmentclassSelect));
    }
    // The category is stored counting from 1: the first item gives 1, and a text that is not in
    // the list gives 0.
    if (LastRun)
        m_design->PutStructuralCategory(int(StructuralCategorySelect.items.indexOf(StructuralCategorySelect.text))
                                        + 1);
    // Defaults are set only while this load value is 0, so loads already there are kept through
    // repeated designs.
    if (m_design->GetLoadValues(1) == 0)
        MemberLoadsRules::SetDefaultLoads(*m_member, *m_design, job());
    DesignStatusLabels labels;
    design.CalculateCurrentMember(c, *m_design, *m_member, labels);
    if (LastRun) {
        // The last flag marks a real failure: a status that is not OK, not empty and not merely
        // "NOT CALCULATED".
        CalcLabel = {labels.Status.isEmpty() ? QStringLiteral("NOT CALCULATED") : labels.Status, true,
                     !labels.StatusOK && !labels.Status.isEmpty() && labels.Status != QLatin1String("NOT CALCULATED")};
        CalcLabel2 = {labels.Load, !labels.Load.isEmpty(), !labels.StatusOK};
        CalcLabel3 = {labels.Extra, labels.StatusOK && !labels.Extra.isEmpty(), false};
    }
    return m_design->GetMemberCalculated();
}

// Checks that the chosen model covers every piece, designs the pieces, designs the governing one
// again, then saves the mark and works out footing, schedule and cost. The return value tells
// whether the governing piece was calculated; m_passed also needs the member to be OK, and that is
// what the size search looks at. Each early return still updates schedule and cost, except when
// the design or job is missing or no pier spacing is entered.
bool SubFloorBearerRules::DesignBearer()
{
    const TakeoffDialogContext& c = m_in.Context;
    // Reset before any early return, so the size search cannot take a pass left from the previous
    // size.
    m_passed = false;
    m_designed.clear();
    if (!m_design || !c.TakeoffData)
        return false;
    // 1
    CalculatedPierSpacingLabel = {QString(), false};
    position();
    m_design->PutAllowSpacingToBeEdited(true);
    CalcLabel2.Shown = false;
    CalcLabel3.Shown = false;
    FootingTypeLabel.Shown = false;
    if (m_in.Outline) {
        CalcLabel.Shown = false;
        // With no bearer wanted along the outline there is nothing to design; the call below
        // removes its schedule entry.
        if (!PlaceBearerAlongBoundaryEdit) {
            UpdateScheduleAndCost();
            return false;
        }
        CalcLabel = {QStringLiteral("NOT CALCULATED"), true, false};
        // An outline bearer needs a spacing of at least 1 before it is designed; the message also
        // sends the focus to the spacing box when the stump panel is in use.
        if (KelvraCompString::Str_to_Int(PierSpacingEdit) < 1) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("No pier spacing has been entered."));
            FocusControl = StumpPanel ? QStringLiteral("PierSpacingEdit") : QString();
            return false;
        }
    } else {
        CalcLabel = {QStringLiteral("NOT CALCULATED"), true, false};
    }
    // 2: every piece's configuration (the field it is designed with)
    const QStringList list = pieces();
    // Each configuration is listed once: the pieces "1800 1800", "1800 1800" and "-600 1800" need
    // fields 2 and 3 of the model.
    QList<int> required;
    for (const QString& p : list)
        if (!required.contains(PieceField(p)))
            required << PieceField(p);
    std::sort(required.begin(), required.end());
    // 3
    if (modelIndex() < 0) {
        // The outline keeps its model mark and tells the user when a mark is set but cannot be
        // found; an internal bearer drops the mark and clears its display without a message.
        if (m_in.Outline) {
            if (!modelMark().isEmpty())
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("LUMORA was unable to find the selected model. Please select another model."));
        } else {
            putModelMark(QString());
            ClearDesignDisplay();
        }
        UpdateScheduleAndCost();
        return false;
    }
    // 4
    const QString entry = modelEntry();
    // A bearer without pieces counts as not covered, so from here on the list holds at least one
    // piece.
    bool covered = !list.isEmpty();
    for (int f : required)
        if (f == 0 || KelvraCompString::ExtractCommaWord(entry, f).isEmpty())
            covered = false;
    if (!covered) {
        newkelvrawerr::KELVRAShowMessage(SpanConditionsMessage);
        if (!m_in.Outline) {
            putModelMark(QString());
            ClearDesignDisplay();
        }
        UpdateScheduleAndCost();
        return false;
    }
    // 5, 6: equal consecutive pieces are one design
    QList<double> ratios;
    QStringList designed;
    QString previous;
    for (int i = 0; i < list.size(); ++i) {
        const QString piece = list.at(i).trimmed();
        // Only neighbours are compared: pieces A, A, B, A are designed as A, B, A. The two lists
        // below grow together, so an index into the ratios is also an index into the designed
        // pieces.
        if (i > 0 && piece == previous)
            continue;
        previous = piece;
        calculatePiece(piece, entry, false);
        designed << piece;
        // A piece that could not be calculated enters as 0 and so cannot outrank one with a
        // positive ratio.
        ratios << (m_design->GetMemberCalculated() ? m_design->GetStressRatio() : 0.0);
    }
    m_designed = designed;
    // 7
    const QString governing = designed.value(GoverningPiece(ratios));
    // The loop leaves the last piece in the design, so the governing one is calculated again to
    // make the labels and the saved mark its own. With ratios 0.6, 0.9 and 0.7 the second piece is
    // designed twice.
    const bool result = calculatePiece(governing, entry, true);
    // 8
    int spacing = 0;
    // An internal bearer has its own record; otherwise the boundary supplies the value, and with
    // neither the label shows 0 mm.
    if (const TInternalBearerRecord* b = bearer())
        spacing = b->ActualPierSpacing;
    else if (const TSubExternalBoundary* s = boundary())
        spacing = s->ActualPierSpacing;
    CalculatedPierSpacingLabel = {QStringLiteral("Calculated pier/stump spacing = ") + QString::number(spacing)
                                      + QStringLiteral(" mm."),
                                  true, false};
    // An internal bearer is saved even when its calculation failed, an outline bearer only after a
    // successful one.
    if (result || !m_in.Outline) {
        // 9
        m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
        // 10
        subFloor().DetermineFootingType(mct(), m_in.Floor, m_in.SearchMark, c.FPath, c.FName);
        // 11
        int footing = 0;
        // Read only now, after the step above has had its chance to set the type in the record.
        if (const TInternalBearerRecord* b = bearer())
            footing = b->FootingType;
        else if (const TSubExternalBoundary* s = boundary())
            footing = s->FootingType;
        FootingTypeLabel = FootingTypeText(footing);
    } else {
        FootingTypeLabel.Shown = false;
    }
    // 12 (a size search costs the size it leaves selected, once)
    if (!m_searching)
        UpdateScheduleAndCost();
    // Calculated and OK are separate things: a member that was calculated but is overstressed
    // returns true here and leaves m_passed false.
    m_passed = result && m_design->GetMemberOK();
    return result;
}

// Brings the job's schedule and the total cost in line with the bearer as it now stands.
// DesignBearer calls it after most outcomes but leaves it out during a size search, which calls it
// once at the end.
void SubFloorBearerRules::UpdateScheduleAndCost()
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffData || !m_design)
        return;
    TTakeoffData& J = job();
    // An outline without a bearer must not stay in the schedule, so its entry is deleted and no
    // cost is worked out.
    if (m_in.Outline && !PlaceBearerAlongBoundaryEdit) {
        J.DeleteMemberSchedulePointer(m_in.SearchMark, 0);
        return;
    }
    // 1, 2
    if (!position())
        return;
    // The I-beam panel has no finish grade of its own in use here, so "A" is stored for it.
    m_design->PutGlueLamFinishGrade(VanrIBeamPanel.visible ? QStringLiteral("A") : finishGrade());
    // 3: one schedule record per piece of an internal bearer; the outline's
    // bearers are scheduled by the job's schedule rebuild, which has their
    // builder
    const int count = m_in.Outline ? 0 : int(pieces().size());
    QList<TSchedulePointer>& schedule = J.GetStartMemberSchedule();
    TakeoffOutputs* outputs = takeoffOutputs();
    for (int i = 0; i < count && outputs; ++i) {
        // Looked up anew for each piece, since adding an entry can move the list's elements in
        // memory and leave an older pointer dangling. An entry belongs to piece i when its search
        // mark and bearer number match and it has no floor sheeting mark.
        TSchedulePointer* entry = nullptr;
        for (TSchedulePointer& e : schedule)
            if (e.SearchMark == m_in.SearchMark && e.SubFloorBearerNumber == i && e.FloorSheetingSearchMark == 0)
                entry = &e;
        if (!entry) {
            entry = &TakeOffScheduleUnit::AddSchedulePointer_(schedule, m_in.Floor, m_in.SearchMark, 0);
            // The number ties the entry to its piece, so the next update finds it instead of
            // adding another.
            entry->SubFloorBearerNumber = i;
        }
        TakeoffOutputContext out = TakeoffOutputContext::forEdit(
            mct(), c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, c.ClientData, c.SystemData);
        out.TakeoffSystemData = c.TakeoffSettings;
        out.CostProfile = out.timberCostProfile(c.FPath, c.FName);
        outputs->SetSubFloorInternalBearersMemberSchedulePtr(out, *entry, J, m_in.Floor, m_in.SearchMark, i);
    }
    // 4
    if (const std::optional<double> cost = TakeoffDialogServices::orderDialogs().GetOverAllCost(c))
        CostLabel = QStringLiteral("Total Cost $") + QString::number(*cost, 'f', 2);
    // 5
    position();
}

void SubFloorBearerRules::StressRatioExit()
{
    // Only a warning: the value stays as entered, and exactly 80 passes without one.
    if (StressRatioEdit.value < 80)
        newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The current Beam will only be designed to ")
                                            + QString::number(StressRatioEdit.value)
                                            + QStringLiteral("% of its allowable strength. Change the \"Design To "
                                                             "Capacity\" if this is not correct."),
                                        mtWarning, mbOK, 0);
}

// Lets the user pick a model, loads it, fills the timber controls and designs the bearer.
// Cancelling the picker leaves everything as it was.
void SubFloorBearerRules::MemberTypeClick()
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!m_design)
        return;
    // 1, 2
    QString model = modelMark();
    if (!DesignProgramDialogServices::current().ShowLoadMasterMarkDlg2(
            c.SystemPath, c.ModelMarks, c.ModelDescriptions, model, false, job().GetFloorPlan(m_in.Floor) ? 0 : 1))
        return;
    // 3
    putModelMark(model);
    // 4
    const QString entry = modelEntry();
    // The first configuration the model has a master for is loaded, to give the controls something
    // to show; DesignBearer later loads the right master for each piece. An entry ",,M3,M4," loads
    // M3.
    for (int f = 1; f <= 5; ++f) {
        const QString master = KelvraCompString::ExtractCommaWord(entry, f);
        if (master.isEmpty())
            continue;
        m_design->PutMasterMark(master);
        TakeoffDialogServices::designServices().LoadMasterMark(c, *m_design, master, *m_member, true);
        break;
    }
    // 5
    StressRatioEdit.enabled = VanrSelectTimber.enabled = VanrAutoSelTimb.enabled = true;
    if (!m_in.Outline)
        DesignTimberBtn.enabled = true;
    ShowModelButtons();
    // Passed false because timber and sizes are not filled in yet; the design runs once at the end
    // of this method.
    if (GeomBtn.visible)
        GeometryClick(false);
    // 6
    fillTimberList();
    MemberLoadsRules::SetDefaultLoads(*m_member, *m_design, job());
    // 7
    if (m_design->GetTimber().isEmpty() && c.ClientData) {
        const TTimberPropertiesRecord m = c.ClientData->GetFloorBeamDefaultMaterial();
        m_design->PutLOSPTreated(m.LOSPTreaded);
        m_design->PutTreatmentclass(m.TreatmentClass);
        m_design->PutTimber(m.Material);
        m_design->PutGrade(m.Grade);
        m_design->PutDepth(KelvraCompString::Str_to_Int(m.Depth));
        m_design->PutWidth(KelvraCompString::Str_to_Int(m.Width));
        m_design->PutNumberOf(m.NumberOf);
        m_design->PutGlueLamFinishGrade(m.GlueLamFinishGrade);
        if (!m_in.Outline)
            m_design->PutStructuralCategory(c.ClientData->GetStructureType());
    }
    // 8
    selectIn(VanrSelectTimber, m_design->GetTimber());
    // While the flag is set the size, width and grade handlers return at once, so filling the
    // controls does not start a design for each of them.
    m_updating = true;
    setTimberDisplay();
    m_updating = false;
    DesignBearer();
}

// Sender tells whether the timber itself was changed; if not, the bearer is only designed again.
// The flag's earlier value is put back at the end because the caller may already have it set.
void SubFloorBearerRules::VanrSelectTimberClick(bool Sender)
{
    const bool was = m_updating;
    m_updating = true;
    if (Sender) {
        m_design->PutTimber(VanrSelectTimber.text);
        setTimberDisplay();
        // A newly chosen timber starts again from a single member, whatever number the previous
        // one used.
        if (VanrLVLPanel.visible)
            VanrNumberOfEdit.value = 1;
        else if (VanrIBeamPanel.visible)
            VanrNumOfIBeamEdit.value = 1;
    }
    DesignBearer();
    m_updating = was;
}

void SubFloorBearerRules::SizeChange()
{
    if (!m_updating)
        DesignBearer();
}

void SubFloorBearerRules::WidthChange()
{
    if (m_updating)
        return;
    // The depths on offer depend on the width, so the list is renewed before the design reads a
    // depth from it.
    setDepthList();
    DesignBearer();
}

void SubFloorBearerRules::GradeChange()
{
    if (m_updating)
        return;
    // Goes through WidthChange so that the depth list and the design follow the grade, then brings
    // the treatment controls in line with it.
    WidthChange();
    SetTreatementDisplay(mct(), m_in.Context.SystemPath, VanrSelectTimber.text, VanrGradeEdit.text, LOSPTreatedEdit,
                         TreatmentclassSelect, state());
}

void SubFloorBearerRules::TreatmentChange()
{
    // I-beams are chosen by code, so their code list is rebuilt for the treatment; other timber
    // goes through its width and depth lists. Without client data the I-beam list cannot be built
    // and the second path is taken.
    if (VanrIBeamPanel.visible && m_in.Context.ClientData) {
        const TakeoffDialogContext& c = m_in.Context;
        SetIBeamSizeList(mct(), c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, VanrSelectTimber,
                         VanrIBeamCodeEdit, TreatmentclassSelect, &LOSPTreatedEdit, *c.ClientData);
        SizeChange();
        return;
    }
    WidthChange();
}

void SubFloorBearerRules::ApplyTreatmentClick()
{
    // The class box follows the tick: ticking with no class chosen takes the first one, unticking
    // clears it.
    TreatmentclassSelect.enabled = LOSPTreatedEdit.checked;
    if (TreatmentclassSelect.enabled && TreatmentclassSelect.text.isEmpty() && !TreatmentclassSelect.items.isEmpty())
        TreatmentclassSelect.text = TreatmentclassSelect.items.first();
    else if (!TreatmentclassSelect.enabled)
        TreatmentclassSelect.text.clear();
    TreatmentChange();
}

void SubFloorBearerRules::StructuralCategoryChange()
{
    if (!m_updating)
        DesignBearer();
}

void SubFloorBearerRules::LoadsClick()
{
    // A dialog callback that is not set counts as cancelled, so nothing is designed.
    if (Dialogs.Loads && Dialogs.Loads(*m_member, *m_design))
        DesignBearer();
}

void SubFloorBearerRules::ViewDetailedCalcsClick()
{
    // Designed first so that the results show the controls as they stand now.
    DesignBearer();
    const QString mark = m_member->GetBM_Mark();
    // The member carries the design's mark only while the results are shown; its own mark is put
    // back before the last design.
    m_member->PutBM_Mark(m_design->GetMark());
    if (m_calc)
        DetailedCalcsCase::RecordGoverningCombination(*m_design, *m_calc);
    if (Dialogs.Results && m_calc)
        Dialogs.Results(*m_member, *m_calc,
                        TakeoffDialogServices::designServices().DetailedCalcsOptions(m_in.Context, *m_design, {}));
    m_member->PutBM_Mark(mark);
    DesignBearer();
}

void SubFloorBearerRules::GeometryClick(bool Redesign)
{
    // Redesign is tested last, so the dialog opens even when the caller wants no design
    // afterwards, as MemberTypeClick does.
    if (Dialogs.Geometry && Dialogs.Geometry(*m_member, *m_design) && Redesign)
        DesignBearer();
}

void SubFloorBearerRules::DesignRangeOfTimberClick()
{
    // The label's exact text is the test, so this wording must stay the same as in DesignBearer,
    // calculatePiece and ClearDesignDisplay.
    if (CalcLabel.Text == QLatin1String("NOT CALCULATED")) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("Not enough information has been entered to calculate the current member."));
        return;
    }
    if (!DesignProgramDialogServices::current().ShowDesignRangeOfTimberDlg(RangeOfTimberArgsOf(m_in.Context, m_sizes.get()), *m_design,
                                                                           *m_member))
        return;
    selectIn(VanrSelectTimber, m_design->GetTimber());
    m_updating = true;
    setTimberDisplay();
    m_updating = false;
    DesignBearer();
}

// Tries sizes in order until one passes or the user cancels, designing the bearer for each. The
// first size that passes is kept, with no comparison of cost. At most four members side by side
// are tried.
bool SubFloorBearerRules::VanrAutoSelTimbClick()
{
    // 1
    if (Search.Show)
        Search.Show(true);
    // every size tried saves the mark (and its backup) again: the folder's
    // sync, which makes those renames last, is done once when the search ends
    const AtomicSave::FolderSyncRun saves;
    const bool was = m_updating;
    // The loops write to the controls themselves, so the change handlers are kept quiet; tryOne
    // calls DesignBearer directly, which does not look at this flag. m_searching holds back the
    // schedule and cost for each size.
    m_updating = true;
    m_searching = true;
    const QString timber = VanrSelectTimber.text;
    bool found = false;
    bool cancelled = false;
    auto tryOne = [&](const QString& Status) {
        if (Search.Line)
            Search.Line(Status);
        DesignBearer();
        // Returns true when the loops should stop. A pass is looked at before a cancel, so a size
        // that passes is kept even if the user cancelled during its design.
        found = m_passed;
        if (!found && Search.Cancelled && Search.Cancelled())
            cancelled = true;
        return found || cancelled;
    };
    if (VanrLVLPanel.visible) {
        // 2: one member through every width and depth before two
        for (int n = 1; n <= 4 && !found && !cancelled; ++n) {
            VanrNumberOfEdit.value = n;
            const QStringList widths = VanrWidthEdit.items;
            for (int w = 0; w < widths.size() && !found && !cancelled; ++w) {
                VanrWidthEdit.text = widths.at(w);
                // Each width has its own depths, so the list is renewed before it is copied for
                // the inner loop.
                setDepthList();
                const QStringList depths = VanrDepthEdit.items;
                for (const QString& d : depths) {
                    VanrDepthEdit.text = d;
                    if (tryOne(timber + u' ' + QString::number(n) + u'/' + d + u'x' + widths.at(w) + u' '
                               + VanrGradeEdit.text))
                        break;
                }
            }
        }
    } else {
        // 3
        for (int n = 1; n <= 4 && !found && !cancelled; ++n) {
            VanrNumOfIBeamEdit.value = n;
            // Runs over a copy of the codes, so a change to the control's list during a design
            // cannot upset the loop.
            for (const QString& code : QStringList(VanrIBeamCodeEdit.items)) {
                VanrIBeamCodeEdit.text = code;
                if (tryOne(timber + u' ' + QString::number(n) + u'/' + code))
                    break;
            }
        }
    }
    // 4
    if (!found)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No combination for ") + timber
                                         + QStringLiteral(" will work.  Select another timber."));
    // 5
    m_searching = false;
    // Without a pass the controls still hold the last size tried, and that is the one scheduled
    // and costed.
    UpdateScheduleAndCost();
    m_updating = was;
    if (Search.Show)
        Search.Show(false);
    return found;
}
