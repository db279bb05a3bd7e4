/*
 * Runs the properties dialog of one joist or rafter area in a takeoff job: it fills the controls,
 * reruns the design as they change, and stores or undoes the result. FormShow comes first, because
 * it creates the size list, design, member and calculation objects that the handlers use. The
 * joist data works on a current area, so methods call positionOnArea before reading or writing it.
 * Handlers end in design(), whose outcome is read from CalcLabel. OKBtnClick checks before it
 * stores, while CancelBtnClick goes back to the copies taken in FormShow.
 */
#include "takeoff/dialogs/JoistPropertiesRules.h"

#include "dialogs/MemberLoadsRules.h"
#include "takeoff/dialogs/DetailedCalcsCase.h"
#include "takeoff/dialogs/MemberSizeControls.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/MarkCharacterCheck.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/MaterialRecords.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffMemberChecks.h"
#include "model/takeoff/TakeoffOutputs.h"

#include <QFile>

#include <cmath>

using namespace TakeoffUtilities;

namespace {

constexpr int JoistLineType = 3;

// Keeps Text when the list offers it and otherwise takes the first item. With items A and B, a
// Text of C selects A. An empty list gives an empty text, since value(0) returns a default string
// there.
void selectOrFirst(TakeoffUtilities::TimberSelection& Box, const QString& Text)
{
    if (!Text.isEmpty() && Box.items.contains(Text))
        Box.text = Text;
    else
        Box.text = Box.items.value(0);
}

} // namespace

// Sets the state the controls have before an area is read. DesignJoists starts ticked, and
// FormShow relies on this when it compares the box with the stored area. The design objects are
// not created here but in FormShow.
JoistPropertiesRules::JoistPropertiesRules(JoistPropertiesInputs Inputs)
    : m_in(std::move(Inputs))
{
    StructuralCategoryEdit.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    StructuralCategoryEdit.text = QStringLiteral("1");
    DesignJoists.checked = true;
    VanrNumberOfEdit.value = 1;
    VanrNumOfIBeamEdit.value = 1;
    StressRatioEdit.value = 100;
    FinishGradePanel.visible = false;
    VanrIBeamPanel.visible = false;
    LOSPTreatedEdit.visible = true;
    PreliminarySizeOnly.visible = false;
    PreliminarySizeOnly.text = QStringLiteral("Preliminary Size Only");
}

// Defaulted here rather than inline, because the headers of the classes held by the smart pointers
// are included in this file and deleting them needs complete types.
JoistPropertiesRules::~JoistPropertiesRules() = default;

// Falls back to mct_Australia when the context has no client data, so the result can be used
// without a null test.
MaterialCodeTypeSet JoistPropertiesRules::mct() const
{
    return m_in.Context.ClientData ? m_in.Context.ClientData->GetMaterialCodeType() : mct_Australia;
}

// Gives 0 without client data. StateName shows 0 as ALL, and endBlockingCheck treats it as a state
// where the blocking is available.
int JoistPropertiesRules::state() const
{
    return m_in.Context.ClientData ? int(m_in.Context.ClientData->GetState(false)) : 0;
}

// Makes this area the current one in the shared joist data; the getters and putters that follow
// act on it. It is const, yet it moves a position that other code shares, so call it again after
// anything that may have moved to another area. False means the area was not found.
bool JoistPropertiesRules::positionOnArea() const
{
    return job().GetJoistData().SetJoistData(m_in.AreaMark, m_in.Floor);
}

// Numbers outside 0 to 6 give an empty string instead of reading past the table. State 3, for
// example, gives QLD.
QString JoistPropertiesRules::StateName(int State)
{
    static const char* const names[] = {"ALL", "VIC", "NSW", "QLD", "SA", "WA", "TAS"};
    return State >= 0 && State <= 6 ? QLatin1String(names[State]) : QString();
}

// Needs the takeoff settings, and without them returns an empty mark. FormShow then goes on with
// an empty MarkEdit, which OKBtnClick refuses.
QString JoistPropertiesRules::nextMark() const
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffSettings)
        return QString();
    return job().SetMark(JoistLineType, m_in.Floor, *c.TakeoffSettings, c.FPath, c.FName, false);
}

// Finds the area's model in ModelDescriptions. The result is -1 when the area is not found, when
// it has no model, and also when its model is not in the list. As a side effect the area becomes
// the current one.
int JoistPropertiesRules::modelIndex() const
{
    if (!positionOnArea())
        return -1;
    const QString model = job().GetJoistData().GetJoistModelMark();
    if (model.isEmpty())
        return -1;
    return int(m_in.Context.ModelDescriptions.indexOf(model));
}

// ModelMarks and ModelDescriptions are parallel lists: the index found in one is used to read the
// other, so they must be kept in the same order. An entry holds comma-separated master marks,
// which FormShow and MemberTypeClick take apart.
QString JoistPropertiesRules::modelEntry() const
{
    const int i = modelIndex();
    return i >= 0 ? m_in.Context.ModelMarks.value(i) : QString();
}

bool JoistPropertiesRules::timberChosen() const
{
    return !VanrSelectTimber.text.trimmed().isEmpty();
}

int JoistPropertiesRules::CurrentJoistDepth()
{
    return MemberSizeControls::Depth(*this, mct(), m_in.Context.SystemPath);
}

int JoistPropertiesRules::CurrentJoistWidth()
{
    return MemberSizeControls::Width(*this, mct(), m_in.Context.SystemPath);
}

int JoistPropertiesRules::CurrentJoistCount() const
{
    return MemberSizeControls::Count(*this);
}

// The visible panel decides the source. With the LVL panel the depth is the number in the depth
// box; otherwise it is looked up in the I-section data from the timber name and beam code, as that
// panel has no depth box to read.
int JoistPropertiesRules::JoistDepthForPitch()
{
    if (VanrLVLPanel.visible)
        return KelvraCompString::Str_to_Int(VanrDepthEdit.text);
    TManufacturedDetails section;
    KelvraCompTimber::LoadISectionProperties(mct(), m_in.Context.SystemPath, VanrSelectTimber.text,
                                             VanrIBeamCodeEdit.text, false, section);
    return section.Depth;
}

// Refreshes the size, grade, treatment and finish controls for the selected timber. The test of
// m_sizes also covers ClientData, which is dereferenced below: FormShow creates m_sizes only after
// it has found client data.
void JoistPropertiesRules::setTimberDisplay()
{
    if (!m_sizes)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    VanrSetTimberDisplay(mct(), VanrSelectTimber, &StructuralCategoryEdit, &TreatmentclassSelect, &LOSPTreatedEdit,
                         nullptr, *c.ClientData, c.TakeoffData, *m_sizes, m_design.get(),
                         c.OrigionalDataBaseSystemPath, c.DataBaseSystemPath, c.SystemPath, m_in.Floor, tdkJoistArea,
                         FinishGradeC, FinishGradeB, FinishGradeA, &VanrNumberOfEdit, &VanrNumOfIBeamEdit,
                         &FinishGradePanel, VanrLVLPanel, VanrIBeamPanel, VanrDepthEdit, VanrWidthEdit, VanrGradeEdit,
                         VanrIBeamCodeEdit);
}

// The depths offered depend on timber, grade, width, state and treatment, so this has to run after
// a change to any of them and before the design reads the depth.
void JoistPropertiesRules::setDepthList()
{
    if (!m_sizes)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    SetDepthList(mct(), true, VanrSelectTimber, VanrGradeEdit, VanrWidthEdit, VanrDepthEdit, *m_sizes, c.SystemPath,
                 c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, state(), LOSPTreatedEdit.checked,
                 GetSelectedTreateMentNumber(TreatmentclassSelect));
}

// Clears the list first, so it stays empty when no size data has been loaded. LoadMark picks the
// timber list and GetTimbers then reads from it, so their order matters. AllTimbers is used twice:
// to bypass "Floor Joists", and again as an argument of GetTimbers.
void JoistPropertiesRules::fillTimberList(bool AllTimbers)
{
    VanrSelectTimber.items.clear();
    if (!m_sizes)
        return;
    const TakeoffDialogContext& c = m_in.Context;
    // the list of a size specified by others is "Floor Joists"; a design
    // offers the timbers of the job's default joist (or rafter) list, as
    // does a list file without "Floor Joists"
    const QString floorJoists = QStringLiteral("Floor Joists");
    const QString defaultList = m_floorPlan ? m_sizes->GetDefaultJoist() : m_sizes->GetDefaultRafters();
    m_sizes->LoadMark(mct(), !AllTimbers && m_sizes->TimberListExists(floorJoists) ? floorJoists : defaultList,
                      c.SystemPath);
    m_sizes->GetTimbers(mct(), VanrSelectTimber.items, AllTimbers, true, c.SystemPath, c.DataBaseSystemPath,
                        c.OrigionalDataBaseSystemPath, TState(state()));
    // Sorting also settles the fallback of selectOrFirst: a timber that is not listed is replaced
    // by the first one in sort order.
    VanrSelectTimber.items.sort();
}

// Makes the same choice as fillTimberList with AllTimbers false. Change the two together, or the
// name returned will differ from the list shown.
QString JoistPropertiesRules::timberListName() const
{
    if (!m_sizes)
        return QString();
    const QString floorJoists = QStringLiteral("Floor Joists");
    if (m_sizes->TimberListExists(floorJoists))
        return floorJoists;
    return m_floorPlan ? m_sizes->GetDefaultJoist() : m_sizes->GetDefaultRafters();
}

void JoistPropertiesRules::selectTimberOf(const QString& Timber)
{
    selectOrFirst(VanrSelectTimber, Timber);
}

// The timber is selected before the display is refreshed, because the other size controls follow
// from it. m_filling is set meanwhile so that ApplyTreatmentClick ignores a tick made by the
// refresh and not by the user.
void JoistPropertiesRules::SelectDesignTimber()
{
    selectTimberOf(m_design->GetTimber());
    m_filling = true;
    setTimberDisplay();
    m_filling = false;
}

// Reads m_member, so a master mark has to be loaded first. The Loads button appears only when the
// first load variable lies in FPL to wdl or sl1 to sl3. These are range tests on the enum, so they
// depend on the order of its values.
void JoistPropertiesRules::ShowModelButtons()
{
    GeometryBtn.visible = true;
    // a model without load variables marks its first one as none
    const Variables code = m_member->GetLoadVariableArrayCode(1);
    LoadsBtn.visible = (code >= FPL && code <= wdl) || (code >= sl1 && code <= sl3);
}

// Opens the dialog on an existing area or adds a new one. It returns false without takeoff or
// client data, or when the area cannot be found. The order of steps matters: flags go up before
// controls are filled, backups are taken before the size is changed, and the first design runs
// last.
bool JoistPropertiesRules::FormShow()
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffData || !c.ClientData)
        return false;
    TTakeoffData& J = job();
    TTakeJoistData& joists = J.GetJoistData();
    // 1
    PreliminarySizeOnly.visible = false;
    ZoomFactor = 1.0;
    // 2
    SetoutPointList.items.clear();
    for (int S = 1; S <= 5; ++S)
        if (joists.GetSetoutPointSet(m_in.Floor, S))
            SetoutPointList.items << QString::number(S);
    // Tested before "None" is appended; otherwise the list would never be empty and the button
    // would be enabled with no setout point to delete.
    DeleteSetoutPointBtn.enabled = !SetoutPointList.items.isEmpty();
    SetoutPointList.text.clear();
    SetoutPointList.items << QStringLiteral("None");
    // 3
    ShowAllWallsFromAbove.visible = m_in.Floor != J.GetNumberOfFloors();
    ShowPosts.checked = true;

    // 4
    m_busy = m_opening = m_loading = true;
    // The objects are replaced while m_busy holds back the size, grade, capacity and category
    // handlers, which would otherwise start a design on half-filled controls. m_loading makes
    // DesignJoistsClick act as if no user had clicked.
    m_sizes = std::make_unique<TNewLumoraTimberSize>(mct(), c.SystemPath);
    m_reactions.clear();
    m_design = std::make_unique<TDesignData>();
    m_member = std::make_unique<TKelvracompData>();
    m_calc = std::make_unique<TKelvraCompCalcData>();

    // 5
    m_floorPlan = J.GetFloorPlan(m_in.Floor);
    m_word = TakeoffJoistDataClass::GetJoistStr(m_floorPlan, true);
    Caption = m_word + QStringLiteral(" Properties");
    SpacingLabel = QStringLiteral("Maximium ") + m_word + QStringLiteral(" Spacing");
    RafterPitchEdit.visible = !m_floorPlan;

    // 6
    if (m_in.NewArea) {
        // A new area has no record yet, so there is nothing to read here. The record is added in
        // step 8, once the mark is known.
        DesignJoists.checked = true;
    } else {
        if (!positionOnArea()) {
            // The flags are lowered on this way out too; left set, they would keep the change
            // handlers silent.
            m_busy = m_opening = m_loading = false;
            return false;
        }
        MarkEdit = joists.GetJoistMark();
        showAreaDesignFields();
        LineColor = joists.GetLineColor();
        LineThickness = joists.GetLineThickness();
        const QString setout = QString::number(joists.GetSelectedSetoutPoint());
        // A stored point that is not among those found for this floor leaves the text blank.
        if (SetoutPointList.items.contains(setout))
            SetoutPointList.text = setout;
        // The record stores the opposite of the tick box: a size specified by others means the box
        // is unticked.
        const bool designed = !joists.GetSizeSpecifiedByOthers();
        if (DesignJoists.checked != designed) {
            DesignJoists.checked = designed;
            // Called by hand because setting the field does not run the handler. m_loading is
            // still true, so it switches the controls and, for a size given by others, fills the
            // timber list, but starts no design.
            DesignJoistsClick(true);
        }
    }

    // 7
    m_loading = false;
    if (MarkEdit.trimmed().isEmpty())
        MarkEdit = nextMark();
    // m_currentMark remembers the last accepted mark. MarkExit and CancelBtnClick compare with it
    // to decide which mark has to be removed.
    m_currentMark = MarkEdit;

    // 8
    if (m_in.NewArea) {
        TTimberPropertiesRecord material =
            m_floorPlan ? c.ClientData->GetJoistDefaultMaterial() : c.ClientData->GetRafterDefaultMaterial();
        const TDefaultJoistData defaults =
            m_floorPlan ? *c.ClientData->GetDefaultJoistData() : *c.ClientData->GetDefaultRafterData();
        // The returned mark identifies the new area from here on. positionOnArea fails without it,
        // and CancelBtnClick uses it to delete the area again.
        m_in.AreaMark = J.AddNewJoistArea(m_in.Floor, m_in.BoundaryList, defaults, material);
        if (!positionOnArea()) {
            m_busy = m_opening = false;
            return false;
        }
        SpacingEdit = QString::number(joists.GetJoistSpacing());
        joists.PutJoistMark(MarkEdit);
        StressRatioEdit.value = 100;
        if (c.TakeoffSettings) {
            LineColor = c.TakeoffSettings->GetJoistColor();
            joists.PutLineColor(LineColor);
        }
        LineThickness = joists.GetLineThickness();
    }

    // 9: the services whose centre line enters the area
    m_services.clear();
    QStringList boundary;
    joists.GetJoistBoundaries(boundary);
    // Walks the services with the job's own position, which both calls move; false ends the loop.
    // The area's boundary was read beforehand, so the test does not depend on what is current
    // during the walk.
    for (bool more = J.SetServicedataToStart(m_in.Floor); more; more = J.SetNextServiceData()) {
        const PServiceData s = J.GetServiceDataPtr();
        if (s && LineInJoistArea(s->ActualCo_ord_CL, boundary))
            m_services << QString::number(s->SearchMark);
    }

    // 10
    positionOnArea();
    m_backup = std::make_unique<TJoistData>();
    // Copies the record itself, not the pointer, so later edits leave the backup alone. It is
    // taken after a new area has received its mark and colour and before the first design can
    // write to it.
    TTakeJoistData::CopyJoistDataPointer(*joists.GetJoistDataPtr(), *m_backup);
    m_backupMark = m_currentMark;

    // 11
    if (DesignJoists.checked)
        VanrSelectTimber.items.clear();

    // 12
    m_design->LoadAllMarks(c.FPath, c.FName, nullptr, true);
    m_design->LoadMark(mct(), c.FPath, c.FName, c.SystemPath, MarkEdit);
    // Put again after loading, so that the design carries the mark shown in the dialog whatever
    // LoadMark left in the record.
    m_design->PutMark(MarkEdit);
    m_designBackup = std::make_unique<TDesignData>();
    // Taken between LoadMark and copySize: Cancel thus returns to the design as it was loaded, not
    // to the size copied in below.
    m_designBackup->PutDesignDataRecord(m_design->GetDesignDataRecord());

    // 13
    auto copySize = [this](bool Treated, int Class, const QString& Timber, const QString& Grade, const QString& Depth,
                           const QString& Width, int NumberOf, const QString& Finish) {
        // Brings a size into the design record, from which SelectDesignTimber fills the controls.
        // Depth and width are text in the source records but numbers in the design, hence the
        // conversion.
        m_design->PutLOSPTreated(Treated);
        m_design->PutTreatmentclass(Class);
        m_design->PutTimber(Timber);
        m_design->PutGrade(Grade);
        m_design->PutDepth(KelvraCompString::Str_to_Int(Depth));
        m_design->PutWidth(KelvraCompString::Str_to_Int(Width));
        m_design->PutNumberOf(NumberOf);
        m_design->PutGlueLamFinishGrade(Finish);
    };
    positionOnArea();
    // There are three cases. A new area starts from the client's default joist or rafter material,
    // an area sized by others takes the size in its own record, and a designed area keeps what
    // LoadMark read.
    if (m_in.NewArea) {
        const TTimberPropertiesRecord m =
            m_floorPlan ? c.ClientData->GetJoistDefaultMaterial() : c.ClientData->GetRafterDefaultMaterial();
        copySize(m.LOSPTreaded, m.TreatmentClass, m.Material, m.Grade, m.Depth, m.Width, m.NumberOf,
                 m.GlueLamFinishGrade);
        joists.PutLOSPTreaded(m.LOSPTreaded);
    } else if (!DesignJoists.checked) {
        copySize(joists.GetLOSPTreaded(), joists.GetTreatmentClass(), joists.GetJoistMaterial(),
                 joists.GetJoistGrade(), joists.GetJoistDepth(), joists.GetJoistWidth(), joists.GetJoistNumberOf(),
                 joists.GetGlueLamFinishGrade());
    }

    // 14
    showDesignOptions();
    // Gives the low-capacity warning on opening as well, for a design that was stored with less
    // than 80%.
    DesignCapacityExit();

    // 15
    const QString entry = modelEntry();
    positionOnArea();
    if (!joists.GetJoistModelMark().isEmpty()) {
        // The first word of the entry that is not blank becomes the master mark, and the search
        // stops there. If word 1 is blank and word 2 is B7, then B7 is loaded. When all five are
        // blank, no master mark is loaded.
        for (int f = 1; f <= 5; ++f) {
            const QString master = KelvraCompString::ExtractCommaWord(entry, f);
            if (master.isEmpty())
                continue;
            m_design->PutMasterMark(master);
            TakeoffDialogServices::designServices().LoadMasterMark(c, *m_design, master, *m_member, false);
            break;
        }
        fillTimberList(true);
        // Has to follow LoadMasterMark, because the buttons depend on the load variables in
        // m_member.
        ShowModelButtons();
        m_design->PutSpacing(0);
        SelectDesignTimber();
    } else {
        LoadsBtn.visible = false;
        GeometryBtn.visible = false;
        StressRatioEdit.enabled = false;
        // Without a member type there is nothing to design from, so the timber list is emptied and
        // its controls are disabled until MemberTypeClick enables them. A size specified by others
        // needs no member type and is shown straight away.
        if (DesignJoists.checked) {
            VanrSelectTimber.items.clear();
            VanrSelectTimber.text.clear();
            VanrSelectTimber.enabled = false;
            DesignMemberBtn.enabled = false;
            setTimberDisplay();
        } else {
            SelectDesignTimber();
        }
    }

    // 16: the area's member-schedule record
    QList<TSchedulePointer>& schedule = J.GetStartMemberSchedule();
    // The area's own schedule record has its search mark and a FloorSheetingSearchMark of 0.
    // Looking for it first keeps a reopened area from being listed twice.
    const bool listed = std::any_of(schedule.cbegin(), schedule.cend(), [this](const TSchedulePointer& e) {
        return e.SearchMark == m_in.AreaMark && e.FloorSheetingSearchMark == 0;
    });
    if (!listed)
        TakeOffScheduleUnit::AddSchedulePointer_(schedule, m_in.Floor, m_in.AreaMark, 0);

    // 17
    GoverningJoistNumber = 0;
    // Lowered only now that the controls are complete. The run that follows gives the first
    // result, which RunAccepted reads below.
    m_busy = m_opening = false;
    DesignJoistRun(nullptr, true);

    // 18
    if (m_in.RecalculateOnly) {
        // Stores the result without the user pressing OK. The area is selected again because the
        // run may have left another one current.
        if (positionOnArea())
            joists.PutJoistOk(RunAccepted());
        // the recalculated mark is kept, so that the job's design file
        // matches the plan
        if (!MarkEdit.isEmpty())
            m_design->SaveMark(m_in.Context.FPath, m_in.Context.FName, m_in.Context.SystemPath);
        ModalResultOK = true;
    }
    return true;
}

// Judges the latest run by the start of the first result line, so text after those words does no
// harm. Call it straight after a design, before the label changes again.
bool JoistPropertiesRules::RunAccepted() const
{
    // line 2 also shows a bearing failure: only a run that is OK to use is
    // OK; an area with no joists to design is not (the schedule and the
    // joist plan would show it as a good size)
    return CalcLabel[0].Text.startsWith(QLatin1String("OK TO USE"));
}

// Returns true only when the typed mark belongs to something else. It looks in the design file and
// in the takeoff, ignoring case. For an area marked J1, typing j1 is accepted as its own mark,
// while a J2 already in use brings a message and puts J1 back.
bool JoistPropertiesRules::MarkAlreadyUsed()
{
    const TakeoffDialogContext& c = m_in.Context;
    const bool found = positionOnArea();
    const QString areaMark = found ? job().GetJoistData().GetJoistMark() : QString();
    QStringList designMarks;
    // A separate object reads the marks, so the design being edited in m_design is not disturbed.
    TDesignData marks;
    marks.LoadAllMarks(c.FPath, c.FName, &designMarks, true);
    const QString typed = MarkEdit;
    const bool inDesign = std::any_of(designMarks.cbegin(), designMarks.cend(), [&](const QString& m) {
        return m.compare(typed, Qt::CaseInsensitive) == 0;
    });
    const bool used = inDesign || job().TakeOffMarkExists(typed, c.FPath, c.FName, false, nullptr);
    if (!used)
        return false;
    // The area's own mark is normally found in the search above, so a match with it is no clash.
    if (found && typed.compare(areaMark, Qt::CaseInsensitive) == 0)
        return false;
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("The mark ") + typed + QStringLiteral(" already exists."));
    // The refused text is replaced at once: by the area's stored mark or, if the area was not
    // found, by the next mark. Callers must therefore read MarkEdit again.
    MarkEdit = found ? areaMark : nextMark();
    ModalResultOK = false;
    return true;
}

// Fills the five out parameters from the controls and leaves the area unchanged; the callers store
// the values. For an I-beam, depth, width and finish come back empty, since the beam code in Grade
// identifies the section.
void JoistPropertiesRules::readSizeIntoArea(QString& Depth, QString& Width, QString& Grade, QString& Finish,
                                            int& Number)
{
    if (VanrLVLPanel.visible) {
        Depth = VanrDepthEdit.text;
        Width = VanrWidthEdit.text;
        Grade = VanrGradeEdit.text;
        Number = VanrNumberOfEdit.value;
        // B is tested first, then C, and A is what remains. A hidden finish panel overrides the
        // buttons: with C ticked but the panel hidden, the result is A.
        Finish = FinishGradeB.checked ? QStringLiteral("B") : FinishGradeC.checked ? QStringLiteral("C")
                                                                                   : QStringLiteral("A");
        if (!FinishGradePanel.visible)
            Finish = QStringLiteral("A");
    } else {
        Depth.clear();
        Width.clear();
        Finish.clear();
        Grade = VanrIBeamCodeEdit.text;
        Number = VanrNumOfIBeamEdit.value;
    }
}

// Rewrites the area's schedule record and refreshes the total cost. With Copy true the controls
// are first stored in the area. OKBtnClick and CancelBtnClick pass false, as they have already put
// the area in order. Without a schedule record only the cost is refreshed.
void JoistPropertiesRules::UpdateScheduleAndCost(bool Copy)
{
    const TakeoffDialogContext& c = m_in.Context;
    TTakeoffData& J = job();
    TTakeJoistData& joists = J.GetJoistData();
    QList<TSchedulePointer>& schedule = J.GetStartMemberSchedule();
    TSchedulePointer* entry = nullptr;
    for (TSchedulePointer& e : schedule)
        if (e.SearchMark == m_in.AreaMark && e.FloorSheetingSearchMark == 0)
            entry = &e;
    if (entry) {
        if (Copy && positionOnArea()) {
            QString depth, width, grade, finish;
            int number = 1;
            readSizeIntoArea(depth, width, grade, finish, number);
            joists.PutJoistMark(MarkEdit);
            joists.PutJoistMaterial(VanrSelectTimber.text);
            joists.PutJoistDepth(depth);
            joists.PutJoistWidth(width);
            joists.PutJoistGrade(grade);
            joists.PutJoistGlueLamFinishGrade(finish);
            joists.PutJoistNumberOf(number);
            // A hidden treatment box counts as unticked, whatever value it still holds.
            joists.PutLOSPTreaded(LOSPTreatedEdit.visible && LOSPTreatedEdit.checked);
            if (LOSPTreatedEdit.visible)
                joists.PutTreatmentClass(GetSelectedTreateMentNumber(TreatmentclassSelect));
            // The category is the position in the list plus one: "2" is at index 1 and gives 2.
            // Text that is not in the list has index -1 and gives 0.
            joists.PutJoistStructuralCategory(int(StructuralCategoryEdit.items.indexOf(StructuralCategoryEdit.text)) + 1);
        }
        if (TakeoffOutputs* outputs = takeoffOutputs()) {
            TakeoffOutputContext out = TakeoffOutputContext::forEdit(
                mct(), c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, c.ClientData, c.SystemData);
            out.TakeoffSystemData = c.TakeoffSettings;
            out.CostProfile = out.timberCostProfile(c.FPath, c.FName);
            // Remembers the job's penetration flag, so that filling this one record cannot clear a
            // flag that was already set. The flag can be turned on here but not off.
            const bool before = J.GetPenetrationFound();
            outputs->SetFloorJoistMemberSchedulePtr(out, *entry, J, m_in.Floor, m_in.AreaMark);
            if (before)
                J.PutPenetrationFound(true);
        }
    }
    // The cost is optional; when none is returned, the label keeps its last text.
    if (const std::optional<double> cost = TakeoffDialogServices::orderDialogs().GetOverAllCost(c))
        CostLabel = QStringLiteral("Total Cost $") + QString::number(*cost, 'f', 2);
    positionOnArea();
}

// A spacing of 0 is not stored, but the design still runs. A changed spacing drops the additional
// joist information, whose entries are tied to joist numbers. Leaving the box with the same value
// keeps them, so the comparison must come before the new spacing is stored.
void JoistPropertiesRules::SpacingExit()
{
    const int spacing = KelvraCompString::Str_to_Int(SpacingEdit);
    if (spacing != 0 && positionOnArea()) {
        TTakeJoistData& joists = job().GetJoistData();
        if (spacing != joists.GetJoistSpacing())
            TTakeJoistData::DisposeAdditionalJoistInfo(*joists.GetJoistDataPtr(), true);
        joists.PutJoistSpacing(spacing);
        // Marks the layout for recalculation, since the joist positions depend on the spacing.
        joists.PutCalculateLayout(true);
    }
    design();
}

// Brings the mark into its stored form, so that "fj 1" becomes FJ1. MarkAlreadyUsed may replace
// the text, hence the second conversion. The old mark is removed only if the new one is neither
// empty nor the same.
void JoistPropertiesRules::MarkExit()
{
    MarkEdit = MarkEdit.toUpper().remove(u' ');
    MarkAlreadyUsed();
    MarkEdit = MarkEdit.toUpper();
    if (!MarkEdit.isEmpty() && MarkEdit != m_currentMark) {
        VanrRemoveMark(m_currentMark, m_in.Context.FPath, m_in.Context.FName);
        m_currentMark = MarkEdit;
    }
}

// Holds m_busy while the controls are refilled, so the changes cause one design at the end and not
// one per control. The number of members goes back to 1 for the newly chosen timber.
void JoistPropertiesRules::VanrSelectTimberClick(bool Sender)
{
    Q_UNUSED(Sender);
    m_busy = true;
    // Without this data file the size controls are left as they are, and only the count and the
    // design are renewed.
    if (QFile::exists(m_in.Context.SystemPath + QStringLiteral("ZavuData.dta"))) {
        m_filling = true;
        setTimberDisplay();
        m_filling = false;
    }
    if (VanrLVLPanel.visible)
        VanrNumberOfEdit.value = 1;
    else if (VanrIBeamPanel.visible)
        VanrNumOfIBeamEdit.value = 1;
    m_busy = false;
    design();
}

// Does nothing while the program itself fills the controls. A size changed by the user also ends
// the "Preliminary Size Only" notice.
void JoistPropertiesRules::SizeChange()
{
    if (m_busy)
        return;
    PreliminarySizeOnly.visible = false;
    design();
}

void JoistPropertiesRules::WidthChange()
{
    if (m_busy)
        return;
    // The depths on offer depend on the width, so the list is rebuilt before the design reads a
    // depth from it.
    setDepthList();
    design();
}

void JoistPropertiesRules::GradeChange()
{
    // Tested here as well as in WidthChange, because the return there would not stop the treatment
    // refresh below.
    if (m_busy)
        return;
    WidthChange();
    SetTreatementDisplay(mct(), m_in.Context.SystemPath, VanrSelectTimber.text, VanrGradeEdit.text, LOSPTreatedEdit,
                         TreatmentclassSelect, state());
    // the refilled list selects its first class; it stays blank and disabled
    // while "Apply Treatment" is unticked (the state may have ticked it)
    treatmentFollowsApplyBox();
}

// Keeps the treatment class in step with the apply box. Ticked, it keeps a class already chosen
// and takes the first one only if the text is blank; unticked, the class is cleared and disabled.
void JoistPropertiesRules::treatmentFollowsApplyBox()
{
    TreatmentclassSelect.enabled = LOSPTreatedEdit.checked;
    if (TreatmentclassSelect.enabled && TreatmentclassSelect.text.isEmpty())
        TreatmentclassSelect.text = TreatmentclassSelect.items.value(0);
    if (!TreatmentclassSelect.enabled)
        TreatmentclassSelect.text.clear();
}

// Treatment affects which sizes are offered. I-beams get a new list of beam codes; other timbers
// go through WidthChange, which rebuilds the depths. Both ways end in a design.
void JoistPropertiesRules::TreatmentChange()
{
    if (VanrIBeamPanel.visible) {
        const TakeoffDialogContext& c = m_in.Context;
        SetIBeamSizeList(mct(), c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, VanrSelectTimber,
                         VanrIBeamCodeEdit, TreatmentclassSelect, &LOSPTreatedEdit, *c.ClientData);
        design();
        return;
    }
    WidthChange();
}

void JoistPropertiesRules::ApplyTreatmentClick()
{
    // The box can also be changed by setTimberDisplay, and that must not start another refill.
    if (m_filling)
        return;
    treatmentFollowsApplyBox();
    TreatmentChange();
}

// Switches between a designed size and one specified by others. The controls change in both cases,
// but timber selection and design follow only for a real click.
void JoistPropertiesRules::DesignJoistsClick(bool Sender)
{
    const bool on = DesignJoists.checked;
    DesignControls.visible = on;
    MemberTypeBtn.visible = on;
    LoadsBtn.visible = on;
    StressRatioEdit.visible = on;
    StructuralCategoryEdit.visible = on;
    DesignMemberBtn.visible = on;
    // FormShow also calls this with Sender true, so m_loading is what tells its call from a click
    // by the user.
    const bool user = Sender && !m_loading;
    if (on) {
        if (user) {
            fillTimberList(true);
            selectTimberOf(m_design->GetTimber());
            VanrSelectTimberClick(true);
        }
    } else {
        // Filled even while loading, because FormShow later selects the stored timber from this
        // list.
        fillTimberList(false);
        VanrSelectTimber.enabled = true;
        if (user) {
            selectTimberOf(m_design->GetTimber());
            VanrSelectTimberClick(true);
        }
    }
    if (user)
        design();
}

// Lets the user choose the member type, loads its master mark into the design and member data, and
// then asks for geometry, sets default loads and designs. A cancelled selection leaves the area
// and the design as they were.
void JoistPropertiesRules::MemberTypeClick()
{
    if (!positionOnArea())
        return;
    const TakeoffDialogContext& c = m_in.Context;
    QString model = job().GetJoistData().GetJoistModelMark();
    if (!DesignProgramDialogServices::current().ShowLoadMasterMarkDlg2(c.SystemPath, c.ModelMarks,
                                                                       c.ModelDescriptions, model, true,
                                                                       m_floorPlan ? 0 : 1))
        return;
    positionOnArea();
    // Stored before modelEntry is called, since that method reads the model from the area and not
    // from the local variable.
    job().GetJoistData().PutJoistModelMark(model);
    // 1
    const QString entry = modelEntry();
    for (int f = 1; f <= 5; ++f) {
        const QString master = KelvraCompString::ExtractCommaWord(entry, f);
        if (master.isEmpty())
            continue;
        m_design->PutMasterMark(master);
        TakeoffDialogServices::designServices().LoadMasterMark(c, *m_design, master, *m_member, true);
        break;
    }
    // 2
    StressRatioEdit.enabled = true;
    VanrSelectTimber.enabled = true;
    DesignMemberBtn.enabled = true;
    ShowModelButtons();
    // 3
    const int first = int(m_member->GetVariableArrayCode(1));
    // Some member types need their geometry entered first. The limits are inclusive: code 13 opens
    // the geometry dialog and code 14 does not. With true as argument, GeometryClick neither
    // stores the spacing nor designs, as the timber click below runs the design.
    if ((first >= 4 && first <= 13) || (first >= 62 && first <= 71))
        GeometryClick(true);
    // 4
    fillTimberList(true);
    // Set once the master mark is loaded and the geometry entered, and before the timber click
    // starts the design.
    MemberLoadsRules::SetDefaultLoads(*m_member, *m_design, job());
    selectTimberOf(m_design->GetTimber());
    VanrSelectTimberClick(true);
    ShowModelButtons();
}

// The dialog is an optional callback. Without one, or when it returns false, no new design is run.
void JoistPropertiesRules::LoadsClick()
{
    if (Dialogs.Loads && Dialogs.Loads(*m_member, *m_design))
        design();
}

// The spacing makes a round trip: the area's value goes into the design for the dialog, and an
// accepted value comes back to the area and the spacing box. Nothing is written back when the
// dialog is missing or cancelled.
void JoistPropertiesRules::GeometryClick(bool FromMemberType)
{
    if (!positionOnArea())
        return;
    TTakeJoistData& joists = job().GetJoistData();
    m_design->PutSpacing(joists.GetJoistSpacing());
    if (!Dialogs.Geometry || !Dialogs.Geometry(*m_member, *m_design))
        return;
    if (FromMemberType)
        return;
    positionOnArea();
    joists.PutJoistSpacing(m_design->GetSpacing());
    SpacingEdit = QString::number(m_design->GetSpacing());
    joists.PutCalculateLayout(true);
    design();
}

// Needs a member that could be calculated, which the first result line shows. An accepted choice
// arrives in m_design, so the controls are set from it before the design reads them.
void JoistPropertiesRules::DesignRangeOfTimberClick()
{
    if (CalcLabel[0].Text == QLatin1String("NOT CALCULATED")) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("Not enough information has been entered to calculate the current member."));
        return;
    }
    if (!DesignProgramDialogServices::current().ShowDesignRangeOfTimberDlg(RangeOfTimberArgsOf(m_in.Context, m_sizes.get()), *m_design,
                                                                           *m_member))
        return;
    SelectDesignTimber();
    design();
}

// Designs first so that the results shown match the controls. The member carries the design's mark
// only while the results are open; its own mark is put back and the design run again.
void JoistPropertiesRules::ViewDetailedCalcsClick()
{
    const QString mark = m_member->GetBM_Mark();
    design();
    m_member->PutBM_Mark(m_design->GetMark());
    DetailedCalcsCase::RecordGoverningCombination(*m_design, *m_calc);
    if (Dialogs.Results)
        Dialogs.Results(*m_member, *m_calc,
                        TakeoffDialogServices::designServices().DetailedCalcsOptions(m_in.Context, *m_design, {}));
    m_member->PutBM_Mark(mark);
    design();
}

void JoistPropertiesRules::DesignCapacityChange()
{
    if (!m_busy)
        design();
}

// Warns only: the value stays as entered and the design is not rerun. The limit itself gives no
// message, so 80 is silent and 79 warns.
void JoistPropertiesRules::DesignCapacityExit()
{
    if (StressRatioEdit.value < 80)
        newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The current Beam will only be designed to ")
                                            + QString::number(StressRatioEdit.value)
                                            + QStringLiteral("% of its allowable strength. Change the \"Design To "
                                                             "Capacity\" if this is not correct."),
                                        mtWarning, mbOK, 0);
}

void JoistPropertiesRules::StructuralCategoryChange()
{
    if (!m_busy)
        design();
}

void JoistPropertiesRules::RafterPitchExit()
{
    design();
}

void JoistPropertiesRules::IgnorePenetrationClick()
{
    design();
}

// Returns false in every case, so that a failed check can show its message, clear ModalResultOK
// and leave its method in one statement.
bool JoistPropertiesRules::refuse(const QString& Message)
{
    newkelvrawerr::KELVRAShowMessage(Message);
    ModalResultOK = false;
    return false;
}

// Checks the blocking products named on the area's boundaries. They are refused with LVL, and with
// I-beams they must be available for the joist depth in the job's state. Answering yes turns the
// blocking off and goes on; any other answer returns false and stops OK.
bool JoistPropertiesRules::endBlockingCheck()
{
    TTakeJoistData& joists = job().GetJoistData();
    if (!positionOnArea())
        return true;
    for (bool more = joists.SetJoistBoundaryToStart(); more; more = joists.SetNextJoistBoundary()) {
        PJoistBoundaryRecord b = joists.GetJoistBoundaryPtr();
        if (!b)
            continue;
        // Only a boundary that is not parallel to the joists, with end blocking applied and a
        // specific material selected, counts here.
        const bool endSpecific = !b->ElementParallel && b->ApplyEndBlocking && b->NewBlockingMaterialSelection == 1;
        if (VanrLVLPanel.visible) {
            if (!endSpecific)
                continue;
            const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
                QStringLiteral("It appears that you have selected to use ") + b->SpecificBlocingMaterial
                    + QStringLiteral(" as an end blocking material.  This product can only be used with timber "
                                     "I-Joists.  Do you wish for the program to turn off this blocking (yes) or do "
                                     "you wish to manually change this (no)."),
                mtInformation, mbYes | mbNo, 0);
            if (answer != mrYes) {
                ModalResultOK = false;
                return false;
            }
            // The pointer leads into the area's own record, so the change takes effect at once and
            // remains even if a later check refuses OK.
            b->ApplyEndBlocking = false;
            continue;
        }
        const bool overhangSpecific = b->ApplyOHEndEndBlocking && b->NewOHEndBlockingMaterialSelection == 1;
        if (!endSpecific && !overhangSpecific)
            continue;
        const QString material = endSpecific ? b->SpecificBlocingMaterial : b->OHEndSpecificBlocingMaterial;
        const int depth = CurrentJoistDepth();
        const int st = state();
        // State 0 needs no lookup. A state outside 0 to 6 skips the lookup as well and stays
        // unavailable.
        bool available = st == 0;
        if (st >= 1 && st <= 6) {
            const KelvraComp_LumoraTimberSize::StateFlags flags = KelvraComp_LumoraTimberSize::GetSizeAvaliable(
                mct(), m_in.Context.SystemPath, material, QString(), QString::number(depth), false, 0);
            // states 5 and 6 read each other's flag
            const int flag = st == 5 ? 6 : st == 6 ? 5 : st;
            // The flags are indexed from 0 and the states from 1: state 2 reads flags[1], state 5
            // reads flags[5] and state 6 reads flags[4].
            available = flags[flag - 1];
        }
        if (available)
            continue;
        const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
            QString::number(depth) + QStringLiteral(" deep ") + material
                + QStringLiteral(" end blocking is not avaliable in ") + StateName(st)
                + QStringLiteral(".  Do you wish for the program to turn off this blocking (yes) or do you wish to "
                                 "manually change this (no)."),
            mtInformation, mbYes | mbNo, 0);
        if (answer != mrYes) {
            ModalResultOK = false;
            return false;
        }
        if (endSpecific)
            b->ApplyEndBlocking = false;
        if (overhangSpecific)
            b->ApplyOHEndEndBlocking = false;
    }
    return true;
}

// Checks rafter cuts and brackets against the reactions held in m_reactions, then the hangers of
// doubled joists. The first failure clears ModalResultOK and returns false. Stiffening and fixing
// numbers accepted before that stay in the boundary records.
bool JoistPropertiesRules::supportChecks()
{
    const TakeoffDialogContext& c = m_in.Context;
    TTakeJoistData& joists = job().GetJoistData();
    if (!positionOnArea())
        return true;
    const int category = int(StructuralCategoryEdit.items.indexOf(StructuralCategoryEdit.text)) + 1;
    const int count = CurrentJoistCount();
    // Returns a pointer into the area's list, so values set through it are stored directly. Null
    // means that no boundary has this mark.
    auto boundaryOf = [&](int mark) -> PJoistBoundaryRecord {
        for (TJoistBoundaryRecord& b : joists.GetJoistDataPtr()->StartJoistBoundaryRecord)
            if (b.SearchMark == mark)
                return &b;
        return nullptr;
    };
    // 1: the supports the design gave reactions for
    for (const QString& entry : m_reactions) {
        // An entry is three values separated by spaces: support mark, downward reaction, upward
        // reaction. "12 8.5 3.2" means support 12 with 8.5 down and 3.2 up. Missing values read as
        // 0.
        const QStringList w = entry.simplified().split(u' ');
        PJoistBoundaryRecord b = boundaryOf(w.value(0).toInt());
        if (!b)
            continue;
        const double down = w.value(1).toDouble();
        const double up = w.value(2).toDouble();
        if (b->AddRafterCut) {
            // The bearing of a rafter cut is checked for I-beams only. For other timbers the
            // stiffening is switched off and no bracket check follows.
            if (!VanrIBeamPanel.visible) {
                b->StiffenRafterCut = false;
                continue;
            }
            // A local copy goes into the check, so the boundary keeps its old setting if the check
            // fails.
            bool stiffened = b->StiffenRafterCut;
            if (!CheckRafterCutBearingCapacity(mct(), c.FPath, c.FName, c.SystemPath, MarkEdit, false, count,
                                               stiffened, down)) {
                ModalResultOK = false;
                return false;
            }
            b->StiffenRafterCut = stiffened;
            continue;
        }
        // A bracket named as supplied by others is skipped unless this job supplies it.
        if (!b->BracketByOther.trimmed().isEmpty() && !b->SupplyBracket)
            continue;
        const bool supplied = b->BearingDistance == 0 && !b->ConnectionsByOthers;
        int fixing = b->JoistHangerFixingNumber;
        int unused = 0;
        // The bracket has to take the full width of the member: two joists of 45 side by side are
        // checked as 90.
        if (!CheckBracketCapacity(supplied, false, *m_design, down, up, unused, fixing, category,
                                  CurrentJoistWidth() * count, CurrentJoistDepth(), MarkEdit, QString(),
                                  b->JoisthangerName, c.SystemPath, c.FPath)) {
            ModalResultOK = false;
            return false;
        }
        b->JoistHangerFixingNumber = fixing;
    }
    // 2: doubled joists
    TJoistData& area = *joists.GetJoistDataPtr();
    // Only joists that remain and stand at least double at one position are checked. Their hanger
    // is chosen separately from that of single joists.
    for (const TAdditionalJoistInfo& info : area.StartAdditionalJoistInfo) {
        if (info.Remove || info.NumberOf < 2)
            continue;
        const TJoistPointData* point = nullptr;
        // The main joist of this number supplies the two supports. Additional joists are passed
        // over; if several points match, the last one is used.
        for (const TJoistPointData& p : area.StartJoistPointData)
            if (p.JoistNumber == info.JoistNumber && !p.AdditionalJoist)
                point = &p;
        if (!point)
            continue;
        for (const int mark : {point->StartBearMark, point->EndBearMark}) {
            PJoistBoundaryRecord b = boundaryOf(mark);
            // Only a support with no bearing distance whose connections belong to this job needs a
            // double hanger.
            if (!b || b->BearingDistance != 0 || b->ConnectionsByOthers)
                continue;
            // a support the design gave no reaction is checked for fit alone
            double down = 0, up = 0;
            for (const QString& entry : m_reactions) {
                const QStringList w = entry.simplified().split(u' ');
                if (w.value(0).toInt() == mark) {
                    down = w.value(1).toDouble();
                    up = w.value(2).toDouble();
                }
            }
            if (b->DoubleJoistHangerName.trimmed().isEmpty())
                return refuse(QStringLiteral("Brackets for double joist ") + QString::number(info.JoistNumber)
                              + QStringLiteral(" has not been selected."));
            int fixing = b->DoubleJoistHangerFixingNumber;
            int unused = 0;
            // The width counts both groupings: joists of 45, one per member and doubled, give 45 x
            // 1 x 2 = 90.
            if (!CheckBracketCapacity(true, false, *m_design, down, up, unused, fixing, category,
                                      CurrentJoistWidth() * count * info.NumberOf, CurrentJoistDepth(), MarkEdit,
                                      QString(), b->DoubleJoistHangerName, c.SystemPath, c.FPath)) {
                ModalResultOK = false;
                return false;
            }
        }
    }
    return true;
}

// Lists the beams and lintels that carry this area, as their loads follow from it. It only informs
// and cannot stop OK. Two passes put the beams before the lintels in the message.
void JoistPropertiesRules::bearingReminder()
{
    TTakeJoistData& joists = job().GetJoistData();
    if (!positionOnArea())
        return;
    QStringList supports;
    joists.GetJoistBearingList(supports);
    TTakeoffElementData& elements = job().GetElementData();
    QStringList beams, lintels;
    for (const QString& s : supports) {
        const int mark = s.toInt();
        if (elements.SetFloorBeam(mark, m_in.Floor) && elements.GetFloorBeamPtr())
            beams << elements.GetFloorBeamPtr()->Mark;
    }
    for (const QString& s : supports) {
        const int mark = s.toInt();
        if (elements.SetLintels(mark, m_in.Floor) && elements.GetLintelsPtr())
            lintels << elements.GetLintelsPtr()->Mark;
    }
    const QStringList marks = beams + lintels;
    if (!marks.isEmpty())
        newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Check the design parameters of members ")
                                            + marks.join(QStringLiteral(", "))
                                            + QStringLiteral(" before finishing the current job."),
                                        mtWarning, mbOK, 0);
    // The calls above go through other job data, so the area is made current again for the caller.
    positionOnArea();
}

// Runs the checks first and stores the dialog's values only once they have passed. A false return
// comes with ModalResultOK false. The blocking and support checks may already have changed
// boundary records by then.
bool JoistPropertiesRules::OKBtnClick()
{
    const TakeoffDialogContext& c = m_in.Context;
    ModalResultOK = true;
    // 1
    if (MarkAlreadyUsed())
        return false;
    // 2
    if (c.SystemData && c.SystemData->GetDoSpellCheck() && Dialogs.SpellCheckNotes)
        Dialogs.SpellCheckNotes(NotesMemo);
    // 3
    if (!positionOnArea())
        return refuse(QStringLiteral("The ") + m_word.toLower() + QStringLiteral(" area has not been found."));
    TTakeJoistData& joists = job().GetJoistData();
    MarkEdit = MarkEdit.toUpper();
    // 4
    const int spacing = KelvraCompString::Str_to_Int(SpacingEdit);
    if (spacing == 0)
        return refuse(QStringLiteral("An invalid joist spacing has been entered."));
    // 5
    if (MarkEdit.trimmed().isEmpty()) {
        // The result of refuse is not returned directly, because the empty mark must first be
        // replaced by the area's own mark or the next one.
        refuse(QStringLiteral("No Mark has been entered."));
        const QString own = joists.GetJoistMark();
        MarkEdit = own.isEmpty() ? nextMark() : own;
        return false;
    }
    // 6
    if (!CheckMarkForCharacters(MarkEdit)) {
        ModalResultOK = false;
        return false;
    }
    // 7
    if (DesignJoists.checked && joists.GetJoistModelMark().isEmpty())
        return refuse(QStringLiteral("No member type has been selected."));
    // 8
    if (!endBlockingCheck())
        return false;
    // 9
    QString depth, width, grade, finish;
    int number = 1;
    // Read before anything is stored, as the visible panel decides which controls hold the size.
    readSizeIntoArea(depth, width, grade, finish, number);
    // 10, 11
    if (!supportChecks())
        return false;
    // 12
    bearingReminder();
    // 13
    positionOnArea();
    joists.PutJoistSpacing(spacing);
    joists.PutJoistMark(MarkEdit);
    joists.PutJoistDescription(DescriptionEdit);
    joists.PutJoistNotes(NotesMemo.join(QString()));
    joists.PutCalculateScreenPoints_(true);
    joists.PutJoistPitch(KelvraCompString::Str_to_Real(RafterPitchEdit.text));
    joists.PutJoistMaterial(VanrSelectTimber.text);
    joists.PutJoistDepth(depth);
    joists.PutJoistWidth(width);
    joists.PutJoistGrade(grade);
    joists.PutJoistGlueLamFinishGrade(finish);
    joists.PutJoistNumberOf(number);
    joists.PutJoistStructuralCategory(int(StructuralCategoryEdit.items.indexOf(StructuralCategoryEdit.text)) + 1);
    joists.PutSizeSpecifiedByOthers(!DesignJoists.checked);
    joists.PutLOSPTreaded(LOSPTreatedEdit.visible && LOSPTreatedEdit.checked);
    // With the box hidden, the treatment class already in the area is left as it is.
    if (LOSPTreatedEdit.visible)
        joists.PutTreatmentClass(GetSelectedTreateMentNumber(TreatmentclassSelect));
    // For a size specified by others the design record is filled from the area just stored, so
    // that the run below works with the same size.
    if (!DesignJoists.checked) {
        m_design->PutLOSPTreated(joists.GetLOSPTreaded());
        m_design->PutTreatmentclass(joists.GetTreatmentClass());
        m_design->PutTimber(joists.GetJoistMaterial());
        m_design->PutGrade(joists.GetJoistGrade());
        m_design->PutDepth(KelvraCompString::Str_to_Int(joists.GetJoistDepth()));
        m_design->PutWidth(KelvraCompString::Str_to_Int(joists.GetJoistWidth()));
        m_design->PutNumberOf(joists.GetJoistNumberOf());
        m_design->PutGlueLamFinishGrade(joists.GetGlueLamFinishGrade());
    }
    m_design->PutBeamSupportsBeamByOthers(false);
    // 14
    design();
    // Has to come after design(), whose result it reads. The area is selected again in case the
    // run moved away from it.
    if (positionOnArea())
        joists.PutJoistOk(RunAccepted());
    if (DesignJoists.checked)
        m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
    // False because the area already holds the values from the controls; only the schedule record
    // and cost are renewed.
    UpdateScheduleAndCost(false);
    ModalResultOK = true;
    return true;
}

// Reads the current area, so the caller must have positioned on it. FormShow uses it to open an
// area and CancelBtnClick to put the old values back.
void JoistPropertiesRules::showAreaDesignFields()
{
    TTakeJoistData& joists = job().GetJoistData();
    SpacingEdit = QString::number(joists.GetJoistSpacing());
    DescriptionEdit = joists.GetJoistDescription();
    NotesMemo = QStringList{joists.GetJoistNotes(false, m_in.Context.SystemPath)};
    RafterPitchEdit.text = QString::number(joists.GetJoistPitch());
}

// Takes its values from m_design, so the design must already be loaded or, on cancel, restored.
void JoistPropertiesRules::showDesignOptions()
{
    StressRatioEdit.value = m_design->GetDesignCapacity();
    IgnorePenetrationCheck = m_design->GetIgnoreIBeamPenetration();
}

// Asks first and returns false if the user stays. A new area is deleted together with its mark. An
// existing one gets its record, design, controls and mark back, and is then designed again so that
// the results match.
bool JoistPropertiesRules::CancelBtnClick()
{
    const TakeoffDialogContext& c = m_in.Context;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to exit the ") + m_word
                                            + QStringLiteral(" properties design window?"),
                                        mtInformation, mbYes | mbNo, 0)
        != mrYes)
        return false;
    TTakeoffData& J = job();
    if (m_in.NewArea) {
        bool changeExtents = false, serviceDeleted = false;
        J.DeleteLine(m_in.AreaMark, m_in.Floor, c.FPath, c.FName, false, false, changeExtents, c.SystemPath,
                     c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, c.ClientData, c.SystemData,
                     serviceDeleted);
        VanrRemoveMark(m_currentMark, c.FPath, c.FName);
        return true;
    }
    TTakeJoistData& joists = J.GetJoistData();
    if (positionOnArea() && m_backup) {
        QString deleted;
        // The pointer is taken before DeleteJoistArea and written through afterwards, so the code
        // relies on that call leaving the record itself in place when its last argument is true.
        PJoistData area = joists.GetJoistDataPtr();
        joists.DeleteJoistArea(m_in.AreaMark, m_in.Floor, deleted, area, true);
        TTakeJoistData::CopyJoistDataPointer(*m_backup, *area);
    }
    // Runs after the area has been restored, so the schedule and cost are taken from the old
    // values.
    UpdateScheduleAndCost(false);
    // A mark taken during editing is removed only if it differs from the original; otherwise the
    // original itself would be lost.
    if (m_backupMark != m_currentMark)
        VanrRemoveMark(m_currentMark, c.FPath, c.FName);
    if (m_designBackup)
        m_design->PutDesignDataRecord(m_designBackup->GetDesignDataRecord());
    // the design below takes these from the controls: they go back too, or
    // the cancelled edits are saved into the design mark again
    if (positionOnArea())
        showAreaDesignFields();
    showDesignOptions();
    // Unlike selectOrFirst, a timber that is not listed leaves the box blank, so that Cancel does
    // not choose another timber.
    if (!m_design->GetTimber().isEmpty() && VanrSelectTimber.items.contains(m_design->GetTimber()))
        VanrSelectTimber.text = m_design->GetTimber();
    else
        VanrSelectTimber.text.clear();
    m_filling = true;
    setTimberDisplay();
    m_filling = false;
    m_design->PutMark(m_backupMark);
    MarkEdit = m_backupMark;
    m_currentMark = m_backupMark;
    design();
    // the design writes the controls' size into the area: the area is put
    // back whole once more
    if (positionOnArea() && m_backup)
        TTakeJoistData::CopyJoistDataPointer(*m_backup, *joists.GetJoistDataPtr());
    // Saved again under the original mark, which MarkExit may have removed when the mark was
    // changed. An empty mark is not saved.
    if (!m_backupMark.isEmpty())
        m_design->SaveMark(c.FPath, c.FName, c.SystemPath);
    return true;
}

// Recalculates the floor's screen coordinates so that the plan shows the area as it now is. The
// scale is set first and the conversions follow. A plan with no height or width is skipped.
void JoistPropertiesRules::FormClose()
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffData)
        return;
    TTakeoffData& J = job();
    if (m_in.PlanHeight > 0 && m_in.PlanWidth > 0) {
        J.CacScale(m_in.PlanHeight * m_in.PlanZoom, m_in.PlanWidth * m_in.PlanZoom, m_in.PictureMargin);
        J.CalcScreenCoordinate_(mct(), J.ConvertPointtoScreen(J.GetMinX()), J.ConvertPointtoScreen(J.GetMinY()),
                                m_in.Floor, c.SystemPath);
    }
    // After this the area can no longer be restored, so it belongs at the very end of the dialog.
    m_backup.reset();
}
