// The sub-floor bearer dialogs' opening, OK, Cancel, mark and supports.
#include "takeoff/dialogs/SubFloorBearerRules.h"

#include "dialogs/MemberLoadsRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/MarkCharacterCheck.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "core/print/KXCanvas.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffWallTypes.h"
#include "model/takeoff/TakeoffMemberChecks.h"
#include "takeoff/dialogs/JoistPropertiesRules.h"
#include "takeoff/dialogs/SupportPictures.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

using namespace TakeoffUtilities;

namespace {

// The line type whose mark a sub-floor bearer takes.
constexpr int BearerLineType = 4;

// Straight-line distance between two plan points, rounded to the nearest whole millimetre. Points
// (0, 0) and (3000, 4000) give "5000 mm"; two equal points give "0 mm".
QString lengthText(const QPoint& A, const QPoint& B)
{
    return QString::number(qRound(QLineF(A, B).length())) + QStringLiteral(" mm");
}

} // namespace

// Keeps the box on one of its own entries: an empty or unlisted text falls back to the first item.
// With an empty list, value(0) returns an empty string, so the text is blank and nothing is read
// out of range.
void SubFloorBearerRules::selectIn(TimberSelection& Box, const QString& Text)
{
    Box.text = (!Text.isEmpty() && Box.items.contains(Text)) ? Text : Box.items.value(0);
}

// Sets the starting state of the controls without touching the job; records are read in FormShow.
// The body must use m_in, because Inputs has been moved from by the time it runs.
SubFloorBearerRules::SubFloorBearerRules(SubFloorBearerInputs Inputs) : m_in(std::move(Inputs))
{
    Caption = m_in.Outline ? QStringLiteral("Building Outline Properties")
                           : QStringLiteral("Internal Bearers Properties");
    StructuralCategorySelect.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    StructuralCategorySelect.text = QStringLiteral("1");
    StressRatioEdit.value = 100;
    VanrNumberOfEdit.value = 1;
    VanrNumOfIBeamEdit.value = 1;
    VanrLVLPanel.visible = false;
    VanrIBeamPanel.visible = false;
    FinishGradePanel.visible = false;
    FinishGradeAEdit.checked = true;
    LOSPTreatedEdit.visible = false;
}

// Defined here, where the headers of the types held by the unique_ptr members are included,
// because deleting them needs their complete types.
SubFloorBearerRules::~SubFloorBearerRules() = default;

TSubFloorDataClass& SubFloorBearerRules::subFloor() const
{
    return job().GetSubFloorData();
}

// Without client data the material code falls back to Australia, so helpers can call this without
// a null check of their own.
MaterialCodeTypeSet SubFloorBearerRules::mct() const
{
    return m_in.Context.ClientData ? m_in.Context.ClientData->GetMaterialCodeType() : mct_Australia;
}

int SubFloorBearerRules::state() const
{
    return m_in.Context.ClientData ? int(m_in.Context.ClientData->GetState(false)) : 0;
}

// Makes this dialog's record the current one in the sub-floor data, found by search mark and
// floor; false means there is no such record. The pointer getters hand out whichever record is
// current, so this has to run before them.
bool SubFloorBearerRules::position() const
{
    return m_in.Outline ? subFloor().SetSubExternalBoundarySearchMark(m_in.SearchMark, m_in.Floor)
                        : subFloor().SetInternalBearerRecordSearchMark(m_in.SearchMark, m_in.Floor);
}

// Finds the record again at each call, and gives null for an outline dialog or a missing record.
// Code that runs a layout should call this again afterwards rather than keep an earlier pointer,
// as OKRoutine does.
TInternalBearerRecord* SubFloorBearerRules::bearer() const
{
    return !m_in.Outline && position() ? subFloor().GetInternalBearerRecordPtr() : nullptr;
}

// The counterpart of bearer() for an outline segment. For one dialog at most one of the two
// returns a record, which is why callers can try them in turn.
TSubExternalBoundary* SubFloorBearerRules::boundary() const
{
    return m_in.Outline && position() ? subFloor().GetSubExternalBoundaryPtr() : nullptr;
}

QString SubFloorBearerRules::modelMark() const
{
    if (const TInternalBearerRecord* b = bearer())
        return b->ModelMark;
    if (const TSubExternalBoundary* s = boundary())
        return s->ModelMark;
    return QString();
}

// For an internal bearer the mark goes into both the job's record and the working copy m_bearer,
// so the two agree. A boundary segment has no working copy, so its record alone is written.
void SubFloorBearerRules::putModelMark(const QString& Model)
{
    if (TInternalBearerRecord* b = bearer()) {
        b->ModelMark = Model;
        m_bearer.ModelMark = Model;
    } else if (TSubExternalBoundary* s = boundary()) {
        s->ModelMark = Model;
    }
}

QStringList SubFloorBearerRules::pieces() const
{
    if (const TInternalBearerRecord* b = bearer())
        return b->DesignSpanStr;
    if (const TSubExternalBoundary* s = boundary())
        return s->DesignSpanStr1;
    return {};
}

// Position of the record's model in ModelDescriptions, or -1 when it has none or is not listed.
// The test for an empty mark stops a blank mark from matching a blank description.
int SubFloorBearerRules::modelIndex() const
{
    const QString model = modelMark();
    return model.isEmpty() ? -1 : int(m_in.Context.ModelDescriptions.indexOf(model));
}

// ModelDescriptions and ModelMarks are read as parallel lists: a model found at index 2 takes the
// third entry of ModelMarks. A shorter marks list gives an empty string.
QString SubFloorBearerRules::modelEntry() const
{
    const int i = modelIndex();
    return i >= 0 ? m_in.Context.ModelMarks.value(i) : QString();
}

// Asks the job for a mark for this line type and floor. The result is empty when there are no
// takeoff settings, so callers can still end up with a blank mark.
QString SubFloorBearerRules::nextMark() const
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffSettings)
        return QString();
    return job().SetMark(BearerLineType, m_in.Floor, *c.TakeoffSettings, c.FPath, c.FName, false);
}

// The radio buttons count only while both panels around them are visible; otherwise the grade is
// A, whatever was ticked before. B is tested before C, and no tick also gives A.
QString SubFloorBearerRules::finishGrade() const
{
    if (!VanrLVLPanel.visible || !FinishGradePanel.visible)
        return QStringLiteral("A");
    if (FinishGradeBEdit.checked)
        return QStringLiteral("B");
    if (FinishGradeCEdit.checked)
        return QStringLiteral("C");
    return QStringLiteral("A");
}

// Common end of a failed check: tells the user, names the control to return to and withdraws the
// OK result. The caller must still return false itself.
void SubFloorBearerRules::refuse(const QString& Message, const QString& Focus)
{
    newkelvrawerr::KELVRAShowMessage(Message);
    FocusControl = Focus;
    ModalResultOK = false;
}

// Runs the sub-floor layout from the records as they stand, so edits must be stored first. Without
// client data the stock length override is 0 and the stock length switch is off. The closing
// position() makes this dialog's record current again, whichever one the layout left current.
void SubFloorBearerRules::layout(int MarkToCalculate, bool SetWallCavities)
{
    const TakeoffDialogContext& c = m_in.Context;
    const TLumoraClientdata* client = c.ClientData;
    subFloor().DetermineSubFloorLayOut(mct(), m_in.Floor, MarkToCalculate,
                                       client ? client->GetOverrideMaximumStockLength() : 0, SetWallCavities,
                                       m_in.Outline || MarkToCalculate < 0, true,
                                       client && client->GetUseMaximumStockLengths(), c.SystemPath,
                                       c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, &job(), false);
    position();
}

// Does nothing until FormShow has created m_sizes, and needs client data because it is passed by
// reference. The selected timber must already be in VanrSelectTimber when this is called.
void SubFloorBearerRules::setTimberDisplay()
{
    if (!m_sizes || !m_in.Context.ClientData)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    VanrSetTimberDisplay(mct(), VanrSelectTimber, &StructuralCategorySelect, &TreatmentclassSelect, &LOSPTreatedEdit,
                         nullptr, *c.ClientData, c.TakeoffData, *m_sizes, m_design.get(),
                         c.OrigionalDataBaseSystemPath, c.DataBaseSystemPath, c.SystemPath, m_in.Floor,
                         tdkSubFloorBearer, FinishGradeCEdit, FinishGradeBEdit, FinishGradeAEdit, &VanrNumberOfEdit,
                         &VanrNumOfIBeamEdit, &FinishGradePanel, VanrLVLPanel, VanrIBeamPanel, VanrDepthEdit,
                         VanrWidthEdit, VanrGradeEdit, VanrIBeamCodeEdit);
}

void SubFloorBearerRules::setDepthList()
{
    if (!m_sizes)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    SetDepthList(mct(), true, VanrSelectTimber, VanrGradeEdit, VanrWidthEdit, VanrDepthEdit, *m_sizes, c.SystemPath,
                 c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, state(), LOSPTreatedEdit.checked,
                 GetSelectedTreateMentNumber(TreatmentclassSelect));
}

// The list is cleared before the check on m_sizes, so a missing size table leaves it empty rather
// than stale. The sort at the end matters to selectIn, whose fallback is the first entry of the
// sorted list.
void SubFloorBearerRules::fillTimberList()
{
    VanrSelectTimber.items.clear();
    if (!m_sizes)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    // a bearer takes its timbers from the user's default beam list
    m_sizes->LoadMark(mct(), m_sizes->GetDefaultBeams(), c.SystemPath);
    m_sizes->GetTimbers(mct(), VanrSelectTimber.items, true, true, c.SystemPath, c.DataBaseSystemPath,
                        c.OrigionalDataBaseSystemPath, TState(state()));
    VanrSelectTimber.items.sort();
}

// The order counts: the list is filled before a timber is selected from it, and the display is set
// from that selection. The design's timber comes first; when it is blank, the material stored in
// the record is used.
void SubFloorBearerRules::fillMemberPanel()
{
    fillTimberList();
    QString timber = m_design->GetTimber();
    if (timber.isEmpty()) {
        if (const TInternalBearerRecord* b = bearer())
            timber = b->Material;
        else if (const TSubExternalBoundary* s = boundary())
            timber = s->Material;
    }
    ShowModelButtons();
    selectIn(VanrSelectTimber, timber);
    setTimberDisplay();
}

// Loads the design stored under MarkEdit, so that field must be set first. PutMark then makes the
// design carry this mark whatever the load left in it, and later saves go under it.
void SubFloorBearerRules::loadDesignMark()
{
    const TakeoffDialogContext& c = m_in.Context;
    m_design->LoadAllMarks(c.FPath, c.FName, nullptr, true);
    m_design->LoadMark(mct(), c.FPath, c.FName, c.SystemPath, MarkEdit);
    m_design->PutMark(MarkEdit);
}

// Shows the panels of an outline segment according to the bearer tick. With the tick on and
// IGWallBeam set, the bearer panels show but the stump panel stays hidden; with the tick off all
// of them are hidden.
void SubFloorBearerRules::applyPanels()
{
    if (!m_in.Outline)
        return;
    const TSubExternalBoundary* s = boundary();
    const bool ig = s && s->IGWallBeam;
    BearerPanel = BearerDesignPanel = PlaceBearerAlongBoundaryEdit;
    StumpPanel = PlaceBearerAlongBoundaryEdit && !ig;
}

// Returns false before changing any control when the takeoff data, the client data or the record
// is missing. While the controls are filled m_updating is set, which makes OKRoutine return early,
// so a half-filled dialog is not written back. It is cleared before the first DesignBearer call.
bool SubFloorBearerRules::FormShow()
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffData || !c.ClientData || !position())
        return false;
    // 1, 2
    m_updating = true;
    CalculatedPierSpacingLabel = {QString(), false};
    m_sizes = std::make_unique<TNewLumoraTimberSize>(mct(), c.SystemPath);
    m_design = std::make_unique<TDesignData>();
    m_member = std::make_unique<TKelvracompData>();
    m_calc = std::make_unique<TKelvraCompCalcData>();

    // only a segment of the building outline has a wall
    WallTypeSelect.visible = m_in.Outline;
    if (m_in.Outline) {
        TakeoffWallTypes::GetAllWalls(c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, true, WallTypeSelect.items);
        TSubExternalBoundary& s = *boundary();
        // Snapshot for CancelBtnClick, which puts it back whole. OKRoutine also compares its wall
        // type with the selected one to see whether the wall has changed.
        m_boundaryShown = s;
        WallLengthLabel = lengthText(s.StartPlotPoint, s.EndPlotPoint);
        selectIn(WallTypeSelect, s.WallType);
        PlaceBearerAlongBoundaryEdit = s.PlaceBearerAlongBoundary;
        EquallySpacePiersSelect = s.EquallySpacePiers;
        // ReverseStumpLayoutClick runs OKRoutine(false) when the box changes; this flag keeps it
        // from doing so while the box is being filled from the record.
        m_fillingStumps = true;
        ReverseStumpLayoutSelect = s.ReverseStumpLayout;
        m_fillingStumps = false;
        PierSpacingEdit = QString::number(s.MaxPierSpacing);
        // Entry 0 of this list means shown on the joist plan and entry 1 means not shown;
        // OKRoutine turns it back with the test for 0.
        ShowOnJoistPlanSelect = s.ShowOnJoistPlan ? 0 : 1;
        applyPanels();
        MarkEdit = s.Mark;
        if (MarkEdit.isEmpty()) {
            MarkEdit = nextMark();
            s.Mark = MarkEdit;
        }
    } else {
        // 3 to 6
        TInternalBearerRecord& b = *bearer();
        WallLengthLabel = lengthText(b.StartControlPoint, b.EndControlPoint);
        // Two copies with different jobs: m_bearerShown stays as opened so Cancel can put it back,
        // while m_bearer collects the edits until OKRoutine stores it.
        m_bearerShown = b;
        m_bearer = b;
        PierSpacingEdit = QString::number(b.MaxPierSpacing);
        EquallySpacePiersSelect = b.EquallySpacePiers;
        DescriptionEdit = b.Description;
        NotesEdit = QStringList{b.Notes};
        MarkEdit = b.Mark;
        ShowOnJoistPlanSelect = b.ShowOnJoistPlan ? 0 : 1;
        ReferenceLineSelect = b.DrawnLineReferencePoint;
        // 7: the record takes the new mark, the two copies keep none
        if (MarkEdit.isEmpty()) {
            MarkEdit = nextMark();
            b.Mark = MarkEdit;
        }
    }
    // The last accepted mark. MarkExit removes the design saved under it when the mark changes,
    // and Cancel falls back to it for a bearer that opened without a mark.
    m_lastMark = MarkEdit;

    // 8
    loadDesignMark();
    // The design as loaded, kept for Cancel. It has to be copied here, before a model's master
    // mark, default loads or a design run alter m_design.
    m_designShown = std::make_unique<TDesignData>();
    m_designShown->PutDesignDataRecord(m_design->GetDesignDataRecord());

    if (m_in.Outline) {
        // 9: a model named but not loaded gets its first master mark
        const QString entry = modelEntry();
        if (m_design->GetMasterMark().isEmpty() && !entry.isEmpty()) {
            // Takes the first non-empty word among words 1 to 6 of the entry. If words 1 and 2 are
            // empty and word 3 is M3, M3 is loaded at f = 3 and the break leaves words 4 to 6
            // untried.
            for (int f = 1; f <= 6; ++f) {
                const QString master = KelvraCompString::ExtractCommaWord(entry, f);
                if (master.isEmpty())
                    continue;
                m_design->PutMasterMark(master);
                TakeoffDialogServices::designServices().LoadMasterMark(c, *m_design, master, *m_member, true);
                MemberLoadsRules::SetDefaultLoads(*m_member, *m_design, job());
                break;
            }
        }
    }

    // 9 / 10
    showDesignCapacity();
    if (!m_in.AutoCalc)
        StressRatioExit();

    // 10 / 11
    if (!m_design->GetMasterMark().isEmpty() || (m_in.Outline && modelMark().isEmpty())) {
        fillMemberPanel();
    } else {
        // Reached without a master mark, except for an outline segment that names no model, which
        // gets the normal panel. The timber, loads, geometry and design controls are shut off here
        // because there is no member type for them to act on.
        LoadsBtn.visible = false;
        GeomBtn.visible = false;
        StressRatioEdit.enabled = false;
        VanrSelectTimber.items.clear();
        VanrSelectTimber.text.clear();
        VanrSelectTimber.enabled = false;
        VanrAutoSelTimb.enabled = false;
        DesignTimberBtn.enabled = false;
    }

    if (m_in.Outline) {
        // 12, 13
        m_updating = false;
        DesignBearer();   // its pass result, not whether it was calculated
        if (m_in.AutoCalc) {
            // With AutoCalc nobody presses OK, so the design result is stored in the record here.
            // The dialog reports OK even when the member did not pass; the failure is carried by
            // MemberOK.
            if (TSubExternalBoundary* s = boundary())
                s->MemberOK = m_passed;
            ModalResultOK = true;
        }
        return true;
    }

    // 11
    LeftPierSelect = m_bearer.PlacePierAtEnd;
    // The left picture and tick box stand for the bearer's end and the right ones for its start.
    // This crossing holds throughout the class and is easy to reverse by mistake.
    RIghtPierSelect = m_bearer.PlacePierAtStart;
    // 12, 13
    m_updating = false;
    // The layout works out what lies under each end, so it has to run before the bearing fields
    // are read below.
    layout(m_in.SearchMark, false);
    // 14: the ends with nothing under them stand on piers
    if (const TInternalBearerRecord* b = bearer()) {
        // Copies just the spans and bearing fields the layout may have changed, leaving the rest
        // of the working copy alone. DrawSupport and the bracket labels read m_bearer, so this
        // must come before them.
        m_bearer.DesignSpanStr = b->DesignSpanStr;
        m_bearer.StartBearOntoBearer = b->StartBearOntoBearer;
        m_bearer.EndBearOntoBearer = b->EndBearOntoBearer;
        m_bearer.StartBearMark = b->StartBearMark;
        m_bearer.EndBearMark = b->EndBearMark;
        // An end that bears on no other bearer needs a pier. If the end rests on a bearer and the
        // start does not, the left side is free and the right side is forced.
        m_leftForced = !b->EndBearOntoBearer;
        m_rightForced = !b->StartBearOntoBearer;
    }
    if (m_leftForced)
        LeftPierSelect = true;
    if (m_rightForced)
        RIghtPierSelect = true;
    DrawSupport();
    ShowBracketNames();
    // 15
    DesignBearer();   // its pass result, not whether it was calculated
    // 16
    if (m_in.AutoCalc) {
        if (TInternalBearerRecord* b = bearer())
            b->MemberOK_ = m_passed;
        ModalResultOK = true;
    }
    return true;
}

// Writes the member panel into fields passed by reference, so a boundary record and the bearer's
// working copy share the same rules. The finish grade also goes into the design, which the callers
// save later.
void SubFloorBearerRules::storeMemberFields(QString& Mark, QString& Material, QString& Depth, QString& Width,
                                            QString& Grade, QString& Finish, qint32& NumberOf, bool& Treated,
                                            qint32& TreatmentClass)
{
    Mark = MarkEdit.toUpper();
    Material = VanrSelectTimber.text;
    if (VanrLVLPanel.visible) {
        Depth = VanrDepthEdit.text;
        Width = VanrWidthEdit.text;
        Grade = VanrGradeEdit.text;
        Finish = finishGrade();
        NumberOf = VanrNumberOfEdit.value;
    } else {
        // An I-beam has no separate depth and width here: both are cleared, its code goes into the
        // grade field, and the finish is always A. The count comes from the I-beam control instead
        // of the LVL one.
        Depth.clear();
        Width.clear();
        Grade = VanrIBeamCodeEdit.text;
        Finish = QStringLiteral("A");
        NumberOf = VanrNumOfIBeamEdit.value;
    }
    m_design->PutGlueLamFinishGrade(Finish);
    Treated = LOSPTreatedEdit.visible && LOSPTreatedEdit.checked;
    // The treatment class is written just for treated timber; an untreated member keeps the class
    // it had. A tick in a hidden LOSP box does not count as treated.
    if (Treated)
        TreatmentClass = GetSelectedTreateMentNumber(TreatmentclassSelect);
}

// Serves both the OK button and live recalculation. With Validate true the input is checked, and a
// failed check returns false with ModalResultOK cleared. With Validate false the checks are
// skipped, the current controls are stored and laid out, and the result is false, so the dialog
// does not count as accepted.
bool SubFloorBearerRules::OKRoutine(bool Validate)
{
    const TakeoffDialogContext& c = m_in.Context;
    ModalResultOK = Validate;
    FocusControl.clear();
    // 1
    if (Validate && c.SystemData && c.SystemData->GetDoSpellCheck() && Dialogs.SpellCheckNotes && !m_in.Outline)
        Dialogs.SpellCheckNotes(NotesEdit);
    // 2
    if (m_updating || !m_design)
        return false;
    if (m_in.Outline) {
        TSubExternalBoundary* s = boundary();
        if (!s)
            return false;
        bool setCavities = false;
        if (Validate) {
            const bool ig = s->IGWallBeam;
            // A blank or zero spacing is allowed for a boundary bearer once the user confirms a
            // single span. Segments with IGWallBeam skip the question, as their stump panel is
            // hidden.
            if (PlaceBearerAlongBoundaryEdit && !ig && KelvraCompString::Str_to_Int(PierSpacingEdit) == 0
                && newkelvrawerr::KELVRAMessageDlg(
                       QStringLiteral("You have not entered a pier/stump spacing.  The program will place a single "
                                      "span bearer along the current boundary.  Is this how you want to install "
                                      "this bearer?"),
                       mtInformation, mbYes | mbNo, 0)
                       != mrYes) {
                ModalResultOK = false;
                return false;
            }
            if (PlaceBearerAlongBoundaryEdit) {
                MarkEdit = MarkEdit.toUpper();
                if (MarkEdit.isEmpty()) {
                    refuse(QStringLiteral("No Mark has been entered."), QStringLiteral("MarkEdit"));
                    // After the message the field gets the record's mark back, or the next free
                    // one if the record has none, so the user does not return to a blank field.
                    MarkEdit = !s->Mark.isEmpty() ? s->Mark : nextMark();
                    return false;
                }
                if (MarkEdit.contains(u',')) {
                    CheckMarkForCharacters(MarkEdit);
                    FocusControl = QStringLiteral("MarkEdit");
                    ModalResultOK = false;
                    return false;
                }
                if (m_design->GetMasterMark().isEmpty()) {
                    refuse(QStringLiteral("No member type has been selected."));
                    return false;
                }
            }
            if (ig) {
                bool differs = false;
                // Compares this segment with the other IGWallBeam segments on the same floor. One
                // that differs in the two-storey setting is enough to ask the user, and the
                // question appears once however many differ.
                if (const TStartSubFloorData* lists = subFloor().floorLists(m_in.Floor))
                    for (const TSubExternalBoundary& o : lists->StartExternalBoundary)
                        if (o.IGWallBeam && o.SearchMark != s->SearchMark
                            && o.IGIs2StoreyBuilding != s->IGIs2StoreyBuilding)
                            differs = true;
                if (differs
                    && newkelvrawerr::KELVRAMessageDlg(
                           QStringLiteral("There appears to be differnt settings for the external walls in regards "
                                          "to the building being a 2 storey building. Do you wish to set all of the "
                                          "external walls to have the same setting as the current wall?"),
                           mtInformation, mbYes | mbNo, 0)
                           == mrYes) {
                    // Copied to a local first, since the loop also writes to the record s points
                    // at. It writes every boundary segment on the floor, including those without
                    // IGWallBeam.
                    const bool twoStorey = s->IGIs2StoreyBuilding;
                    if (TStartSubFloorData* lists = subFloor().floorLists(m_in.Floor))
                        for (TSubExternalBoundary& o : lists->StartExternalBoundary)
                            o.IGIs2StoreyBuilding = twoStorey;
                }
            }
            // Compared with the wall type at opening, not with the record, because a recalculation
            // may already have stored the new type there. Changing from type X to Y sets the flag;
            // changing back to X before OK leaves it false.
            setCavities = WallTypeSelect.text != m_boundaryShown.WallType;
        }
        s = boundary();
        // 3
        if (PlaceBearerAlongBoundaryEdit) {
            // The edits go straight into the job's record, as a boundary has no working copy. Mark
            // and design are saved before the layout below runs.
            storeMemberFields(s->Mark, s->Material, s->Depth, s->Width, s->Grade_, s->GlueLamFinishGrade,
                              s->NumberOf, s->LOSPTreated, s->TreatmentClass);
            m_design->PutBeamSupportsBeamByOthers(false);
            m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
        } else {
            // The record loses its mark, but MarkEdit still holds it, and the removal of the saved
            // design further down relies on that.
            s->Mark.clear();
        }
        // 4
        s->WallType = WallTypeSelect.text;
        // A changed wall type makes the stored skin values out of date. They are zeroed before the
        // layout, which is told through the same flag to set the cavities.
        if (setCavities) {
            s->ExtSkin = 0;
            s->IntSkin = 0;
        }
        s->MaxPierSpacing = KelvraCompString::Str_to_Int(PierSpacingEdit);
        s->EquallySpacePiers = EquallySpacePiersSelect;
        s->PlaceBearerAlongBoundary = PlaceBearerAlongBoundaryEdit;
        s->ShowOnJoistPlan = ShowOnJoistPlanSelect == 0;
        s->ReverseStumpLayout = ReverseStumpLayoutSelect;
        // 5
        if (Validate && !PlaceBearerAlongBoundaryEdit)
            VanrRemoveMark(MarkEdit, c.FPath, c.FName);
        // 6
        layout(m_in.SearchMark, setCavities);
        // 7
        if (PlaceBearerAlongBoundaryEdit) {
            DesignBearer();   // its pass result, not whether it was calculated
            // The record is looked up again after the layout and the design run instead of using
            // s, and the fresh pass result goes into it.
            if (TSubExternalBoundary* after = boundary())
                after->MemberOK = m_passed;
        }
        // 8
        UpdateScheduleAndCost();
        return ModalResultOK;
    }

    // 3
    if (Validate) {
        // An internal bearer must have a real spacing: 99 is refused and 100 is accepted. Unlike a
        // boundary segment, it has no single-span answer for a zero spacing.
        if (KelvraCompString::Str_to_Int(PierSpacingEdit) < 100) {
            refuse(QStringLiteral("The pier spacing mist be greater than or equal to 100mm."),
                   QStringLiteral("PierSpacingEdit"));
            return false;
        }
        if (MarkEdit.trimmed().isEmpty()) {
            refuse(QStringLiteral("No Mark has been entered."), QStringLiteral("MarkEdit"));
            MarkEdit = !m_bearer.Mark.isEmpty() ? m_bearer.Mark : nextMark();
            return false;
        }
        if (MarkEdit.contains(u',')) {
            CheckMarkForCharacters(MarkEdit);
            FocusControl = QStringLiteral("MarkEdit");
            ModalResultOK = false;
            return false;
        }
        if (m_design->GetMasterMark().isEmpty()) {
            refuse(QStringLiteral("No member type has been selected."));
            return false;
        }
        // Fills the working copy before the bracket check, which reads the mark from it. The job's
        // record is not written yet, so a failed check leaves it as it was.
        storeMemberFields(m_bearer.Mark, m_bearer.Material, m_bearer.Depth, m_bearer.Width, m_bearer.Grade_,
                          m_bearer.GlueLamFinishGrade, m_bearer.NumberOf, m_bearer.LOSPTreated,
                          m_bearer.TreatmentClass);
        // 4
        const bool startTakes = m_bearer.FullBearingStart == 0 && !m_bearer.StartConnectionsByOthers;
        // An end is checked for bracket capacity when its full-bearing value is 0 and its
        // connection is not by others. If neither end qualifies, the check is skipped.
        const bool endTakes = m_bearer.FullBearingEnd == 0 && !m_bearer.EndConnectionsByOthers;
        // The category is passed as list position plus one, so "1" gives 1 and "3" gives 3. The
        // width is that of the whole built-up member: two pieces 45 wide are checked as 90.
        if ((startTakes || endTakes)
            && !CheckBracketCapacity(startTakes, endTakes, *m_design, 0, 0, m_bearer.EndBracketFixingDetail,
                                     m_bearer.StartBracketFixingDetail,
                                     int(StructuralCategorySelect.items.indexOf(StructuralCategorySelect.text)) + 1,
                                     CurrentBearerWidth() * CurrentBearerCount(), CurrentBearerDepth(),
                                     m_bearer.Mark, m_bearer.EndBracketName, m_bearer.StartBracketName,
                                     c.SystemPath, c.FPath)) {
            ModalResultOK = false;
            return false;
        }
    }
    // 5
    if (!PierSpacingEdit.isEmpty())
        m_bearer.MaxPierSpacing = KelvraCompString::Str_to_Int(PierSpacingEdit);
    m_bearer.EquallySpacePiers = EquallySpacePiersSelect;
    m_bearer.DrawnLineReferencePoint = ReferenceLineSelect;
    m_bearer.ShowOnJoistPlan = ShowOnJoistPlanSelect == 0;
    m_bearer.Description = DescriptionEdit;
    m_bearer.Notes = NotesEdit.join(QString());
    m_bearer.PlacePierAtEnd = LeftPierSelect;
    m_bearer.PlacePierAtStart = RIghtPierSelect;
    // This is still the result of the previous design run. It is replaced after the layout and the
    // new run below.
    m_bearer.MemberOK_ = m_passed;
    // 6: the layout keeps what it computes, the dialog what the user set
    if (!position())
        return false;
    {
        TInternalBearerRecord& b = *subFloor().GetInternalBearerRecordPtr();
        // The model mark is taken from the job's record before the whole record is overwritten
        // with m_bearer, so an older value in the copy cannot replace it.
        const QString model = b.ModelMark;
        m_bearer.ModelMark = model;
        subFloor().PutInternalBearerRecord(m_bearer);
    }
    layout(m_in.SearchMark, false);
    // Reads the record back, so the working copy has the new spans and supports before the design
    // run and any later drawing.
    if (const TInternalBearerRecord* b = bearer())
        m_bearer = *b;
    DesignBearer();   // its pass result, not whether it was calculated
    if (TInternalBearerRecord* b = bearer()) {
        b->MemberOK_ = m_passed;
        m_bearer.MemberOK_ = m_passed;
    }
    // 7
    m_design->PutBeamSupportsBeamByOthers(false);
    // Saved after DesignBearer, so what is stored under the mark is the design of the final
    // layout.
    m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
    return ModalResultOK;
}

void SubFloorBearerRules::showDesignCapacity()
{
    StressRatioEdit.value = m_design->GetDesignCapacity();
}

// Undoes more than the controls, because recalculations and mark changes may already have written
// to the job and the design files. It puts the records back, restores the design as loaded, sets
// the controls the design run reads, then designs and saves again under the old mark.
void SubFloorBearerRules::CancelBtnClick()
{
    const TakeoffDialogContext& c = m_in.Context;
    ModalResultOK = false;
    if (!m_design || !position())
        return;
    if (m_in.Outline) {
        // 1
        subFloor().PutSubExternalBoundaryRecord(m_boundaryShown);
        UpdateScheduleAndCost();
        // 2, 3
        if (!m_boundaryShown.PlaceBearerAlongBoundary) {
            // The segment had no bearer when the dialog opened, so a design saved under the last
            // mark is removed and there is nothing to design again.
            VanrRemoveMark(m_lastMark, c.FPath, c.FName);
            return;
        }
        m_design->PutDesignDataRecord(m_designShown->GetDesignDataRecord());
        // A timber that is no longer in the list leaves the box blank. selectIn is not used here,
        // as it would quietly choose the first timber instead of the one being restored.
        VanrSelectTimber.text = VanrSelectTimber.items.contains(m_design->GetTimber()) ? m_design->GetTimber()
                                                                                         : QString();
        setTimberDisplay();
        // the design below takes these from the controls: they go back too,
        // or the cancelled changes are stored again
        showDesignCapacity();
        PierSpacingEdit = QString::number(m_boundaryShown.MaxPierSpacing);
        // Design and field both get the opening mark before the run and the save below; otherwise
        // the restored design would be stored under the edited mark.
        m_design->PutMark(m_boundaryShown.Mark);
        MarkEdit = m_boundaryShown.Mark;
        PlaceBearerAlongBoundaryEdit = true;
        DesignBearer();
        m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
        return;
    }
    // 1: a new bearer's design runs saved under the mark last accepted
    TInternalBearerRecord shown = m_bearerShown;
    if (shown.Mark.isEmpty())
        shown.Mark = m_lastMark;
    // 2
    subFloor().PutInternalBearerRecord(shown);
    // The working copy goes back too, since later drawing and design code reads it rather than the
    // snapshot.
    m_bearer = shown;
    UpdateScheduleAndCost();
    // 3
    m_design->PutDesignDataRecord(m_designShown->GetDesignDataRecord());
    VanrSelectTimber.text =
        VanrSelectTimber.items.contains(m_design->GetTimber()) ? m_design->GetTimber() : QString();
    // Setting the timber display changes several controls; the flag makes OKRoutine return at once
    // if one of those changes reaches it, so the cancelled edits are not stored again.
    m_updating = true;
    setTimberDisplay();
    m_updating = false;
    // the design below takes these from the controls: they go back too, or
    // the cancelled changes are stored again
    showDesignCapacity();
    PierSpacingEdit = QString::number(shown.MaxPierSpacing);
    // 4
    m_design->PutMark(shown.Mark);
    MarkEdit = shown.Mark;
    // 5
    DesignBearer();
    m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
}

// For an outline, runs one more layout with the mark -1 instead of this segment's search mark. The
// test on m_design skips it when FormShow stopped before creating the design.
void SubFloorBearerRules::FormClose()
{
    if (m_in.Outline && m_in.Context.TakeoffData && m_design) {
        layout(-1, false);
        position();
    }
}

// True when the mark is free or is this record's own. A mark taken elsewhere is replaced in
// MarkEdit by an earlier one and the user is told, so on return MarkEdit no longer holds the
// rejected text.
bool SubFloorBearerRules::CheckNewMark()
{
    const TakeoffDialogContext& c = m_in.Context;
    QStringList designMarks;
    // A separate design object reads the list of marks, so the design being edited in m_design is
    // not disturbed.
    TDesignData marks;
    marks.LoadAllMarks(c.FPath, c.FName, &designMarks, true);
    const bool inDesign = designMarks.contains(MarkEdit, Qt::CaseInsensitive);
    if (!inDesign && !job().TakeOffMarkExists(MarkEdit, c.FPath, c.FName, false, nullptr))
        return true;
    QString stored;
    if (const TInternalBearerRecord* b = bearer())
        stored = b->Mark;
    else if (const TSubExternalBoundary* s = boundary())
        stored = s->Mark;
    // its own mark, as the file already knows it
    if (MarkEdit.compare(stored, Qt::CaseInsensitive) == 0 || MarkEdit == m_lastMark)
        return true;
    // Kept for the message, because MarkEdit is overwritten first. If B2 is typed over a stored B1
    // and B2 is taken, the field returns to B1 while the message names B2.
    const QString typed = MarkEdit;
    const QString restore = m_in.Outline ? stored : m_bearer.Mark;
    MarkEdit = !restore.isEmpty() ? restore : m_lastMark;
    if (MarkEdit.isEmpty())
        MarkEdit = nextMark();
    refuse(QStringLiteral("The mark ") + typed + QStringLiteral(" already exists."), QStringLiteral("MarkEdit"));
    return false;
}

// Tidies the typed mark, so "b 7" becomes "B7", then checks it. The result of CheckNewMark can be
// ignored: on a clash it has already put an earlier mark back in MarkEdit, and the comparison
// below works on that.
void SubFloorBearerRules::MarkExit()
{
    // 1
    MarkEdit = MarkEdit.toUpper().remove(u' ');
    // 2
    CheckNewMark();
    // 3, 4
    if (!MarkEdit.isEmpty() && MarkEdit != m_lastMark) {
        // The design saved under the old mark is removed before m_lastMark moves on; after that
        // the old name would be lost and its entry would stay behind.
        VanrRemoveMark(m_lastMark, m_in.Context.FPath, m_in.Context.FName);
        m_lastMark = MarkEdit;
        if (m_design)
            m_design->PutMark(MarkEdit);
        // the record follows, so the mark the design runs save under is the
        // one the job shows
        if (TInternalBearerRecord* b = bearer())
            b->Mark = MarkEdit;
    }
    // A blank field does not wipe the last accepted mark, which is still needed to find and remove
    // the saved design.
    m_lastMark = MarkEdit.isEmpty() ? m_lastMark : MarkEdit;
}

void SubFloorBearerRules::ReverseStumpLayoutClick()
{
    if (!m_fillingStumps)
        OKRoutine(false);
}

void SubFloorBearerRules::PlaceBearerAlongBoundaryClick()
{
    // Runs before the early return, so the panels follow the tick even while the dialog is being
    // filled.
    applyPanels();
    if (m_updating || !m_design)
        return;
    // Unticking does not remove the saved design until OK, so ticking again can load it back by
    // the mark still in MarkEdit. It must be loaded before OKRoutine stores and designs from it.
    loadDesignMark();
    OKRoutine(false);
}

// Draws when both canvases are given and takeoff data exists. Without them the pictures and
// support widths stay as they are, but the forced-pier flags are still brought up to date from
// m_bearer.
void SubFloorBearerRules::DrawSupport(KXCanvas* LeftCanvas, KXCanvas* RightCanvas)
{
    const TakeoffDialogContext& c = m_in.Context;
    const TInternalBearerRecord& b = m_bearer;
    if (LeftCanvas && RightCanvas && c.TakeoffData) {
        // the left picture shows the bearer's end, the right one its start
        const auto end = [](int Mark, int Bearing, int Overhang, bool OutSide, bool Forced, int Specific) {
            SupportPictures::End e;
            e.BearMark = Mark;
            e.Bearing = Bearing;
            e.OverhangLength = Overhang;
            // An overhang is drawn when the bearing value is 2 and the length is positive. Bearing
            // 2 with 150 adds one; bearing 1 with 150, or bearing 2 with 0, does not.
            e.AddOverhang = Bearing == 2 && Overhang > 0;
            e.OutsideFace = OutSide;
            e.ForcePost = Forced;
            e.SpecificBearingLength = Specific;
            return e;
        };
        const SupportPictures::Widths w = SupportPictures::Draw(
            mct(), c, job(), m_in.Floor, CurrentBearerDepth(),
            end(b.EndBearMark, b.FullBearingEnd, b.OHLengthEnd, b.OHOutSideEnd, m_leftForced,
                b.SpecificBearingLengthEnd),
            end(b.StartBearMark, b.FullBearingStart, b.OHLengthStart, b.OHOutSideStart, m_rightForced,
                b.SpecificBearingLengthStart),
            *LeftCanvas, *RightCanvas);
        // Kept because SupportDoubleClick hands the width of the clicked side to the end support
        // dialog.
        m_leftSupportWidth = w.Left;
        m_rightSupportWidth = w.Right;
    }
    m_leftForced = !b.EndBearOntoBearer;
    m_rightForced = !b.StartBearOntoBearer;
}

// Builds both labels from the working copy, so m_bearer must be refreshed from the record first,
// as FormShow and SupportDoubleClick do.
void SubFloorBearerRules::ShowBracketNames()
{
    const TInternalBearerRecord& b = m_bearer;
    LeftBracketNameLabel =
        SupportPictures::BracketLabel(b.EndConnectionsByOthers, b.EndConnectionsByOthersType, b.FullBearingEnd,
                                      b.EndSupplyBracket, b.EndBracketName, b.EndBracketsByOthers);
    RightBracketNameLabel =
        SupportPictures::BracketLabel(b.StartConnectionsByOthers, b.StartConnectionsByOthersType, b.FullBearingStart,
                                      b.StartSupplyBracket, b.StartBracketName, b.StartBracketByOthers);
}

void SubFloorBearerRules::PierSelectClick(bool Left)
{
    bool& box = Left ? LeftPierSelect : RIghtPierSelect;
    if (pierForced(Left) && !box) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral(
            "A pier/stump must be at this support as there is no underlying member to support this bearer."));
        // The box is a reference to the left or right tick, so this puts back the tick the user
        // has just removed. Ticking a forced side, or changing one that is not forced, passes
        // without a message.
        box = true;
    }
}

// Lets the user edit one support. A forced pier leaves nothing to choose, so it stops with a
// message. Otherwise the working copy is stored in the job before the end support dialog opens, so
// that dialog starts from the current edits.
void SubFloorBearerRules::SupportDoubleClick(bool Left)
{
    // 1
    if (pierForced(Left)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral(
            "This support is automatically set to sit on a pier as there is no underlying member to support this "
            "bearer."));
        return;
    }
    // 2: the reactions at the first (left picture) or last support
    double up = 0, down = 0;
    if (m_design)
        GetReactions(up, down, !Left, *m_design);
    // 3
    if (position())
        subFloor().PutInternalBearerRecord(m_bearer);
    // 4, 5
    if (Dialogs.EndSupport
        && Dialogs.EndSupport(Left, up, down, Left ? m_leftSupportWidth : m_rightSupportWidth)) {
        // After acceptance the record is read back, so changes the dialog made there reach
        // m_bearer before the pictures and labels are refreshed. After a cancel the working copy
        // is kept, though the cost is updated either way.
        if (const TInternalBearerRecord* b = bearer())
            m_bearer = *b;
        DrawSupport();
        ShowBracketNames();
    }
    // 6
    UpdateScheduleAndCost();
}
