/*
 * Runs the settings, floor and cost commands of the takeoff window. Each click handler holds a
 * command scope for its whole run, opens its dialog or question, and then has the host renew what
 * the result made stale, the member schedule before the cost label. Session and host are held by
 * reference, so both must outlive the command object. Re-Calculate goes through the floors from 1
 * upward and designs joist areas, lintels, beams, bearers and boundaries again, stopping at the
 * first failure.
 */
#include "takeoff/editor/TakeoffSettingsCommands.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXIniFile.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/editor/TakeoffJobSession.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

// The hourglass for as long as it lives, so that a step that throws still
// gives the normal cursor back.
class BusyCursor {
public:
    explicit BusyCursor(TakeoffSettingsHost& host) : m_host(host) { m_host.SetBusyCursor(true); }
    ~BusyCursor() { restore(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void restore()
    {
        // The flag gives the cursor back once: after an early restore the destructor finds it
        // cleared and does not call the host again.
        if (m_on) {
            m_on = false;
            m_host.SetBusyCursor(false);
        }
    }

private:
    TakeoffSettingsHost& m_host;
    bool m_on = true;
};

// The search marks of a member list, the last member first.
template <typename List>
QList<int> marksLastFirst(const List* list)
{
    // The marks are copied out before any member is designed, so the caller's loop keeps no
    // iterator into the record list while the dialogs work on the job. A null list gives no marks,
    // and records 3, 5, 9 come out as 9, 5, 3.
    QList<int> marks;
    if (list)
        for (const auto& record : *list)
            marks.prepend(record.SearchMark);
    return marks;
}

const QString ResetCostsQuestion = QStringLiteral(
    "This will delete costs saved with the job and reset the costs to the selected cost profile. Do you wish to "
    "proceed?");

} // namespace

TakeoffSettingsCommands::TakeoffSettingsCommands(TakeoffJobSession& Session, TakeoffSettingsHost& Host)
    : m_session(Session), m_host(Host)
{
}

TakeoffDialogContext TakeoffSettingsCommands::context() const
{
    // Built anew for each use, so it carries the floor in view at that moment. The recalculation
    // passes the floor it works on separately, since that one may differ from the floor in view.
    return m_session.DialogContext(m_host.CurrentFloor());
}

void TakeoffSettingsCommands::SystemValues1Click()
{
    TakeoffCommandScope command(m_session);
    if (TakeoffDialogServices::jobDialogs().ShowSystemDataDlg(context()))
        m_session.TakeoffData.CopyMinNumNailsFromSystemData(m_session.SystemPath, m_session.SystemData.get());
    // a changed autosave delay applies at once, whatever the answer
    m_host.SetupAutoSaveTimer();
}

void TakeoffSettingsCommands::PrinterFont1Click()
{
    TakeoffCommandScope command(m_session);
    KXFont font;
    // The stored font is the dialog's starting choice; when no font comes back, the settings keep
    // it.
    m_session.SystemData->GetFontRec(font);
    if (const std::optional<KXFont> chosen = TakeoffSettingsDialogServices::dialogs().ChooseFont(font))
        m_session.SystemData->PutFontRec(*chosen);
}

void TakeoffSettingsCommands::UserDetails1Click()
{
    TakeoffCommandScope command(m_session);
    TakeoffDialogServices::jobDialogs().ShowUserDetailsDlg(context());
}

void TakeoffSettingsCommands::LineSetup1Click()
{
    TakeoffCommandScope command(m_session);
    if (TakeoffDialogServices::elementDialogs().ShowLineSetupDlg(context()))
        m_host.Repaint();
}

void TakeoffSettingsCommands::DefineWalls1Click()
{
    TakeoffCommandScope command(m_session);
    TakeoffDialogServices::elementDialogs().ShowSetWallTypesDlg(context(), false);
}

void TakeoffSettingsCommands::DefineDefaultWalls1Click()
{
    TakeoffCommandScope command(m_session);
    TakeoffDialogServices::elementDialogs().ShowSetWallTypesDlg(context(), true);
}

void TakeoffSettingsCommands::SetdisplayOrderofWalls1Click()
{
    TakeoffCommandScope command(m_session);
    TakeoffDialogServices::orderDialogs().ShowSetDisplayOrderDlg(context());
}

void TakeoffSettingsCommands::SetTimberCosts1Click()
{
    TakeoffCommandScope command(m_session);
    TakeoffDialogServices::designServices().ShowSetTimberCostsDlg(context());
    // prices saved in the window (also on its close question) reach the
    // schedule and the job's cost at once
    refreshCosts();
}

void TakeoffSettingsCommands::SetAvaliableListOfTimbers1Click()
{
    TakeoffCommandScope command(m_session);
    // the dialog builds the timber size lists of the header's material
    // code type from the context and frees them when it closes
    TakeoffDialogServices::designServices().ShowUserDefinedTimberListDlg(context());
}

void TakeoffSettingsCommands::SetCostsOfBrackets1Click()
{
    TakeoffCommandScope command(m_session);
    if (TakeoffSettingsDialogServices::dialogs().ShowSetCostsDlg(context()))
        refreshCosts();
}

void TakeoffSettingsCommands::refreshCosts()
{
    // Lasts until the label is updated, and also ends the hourglass if the rebuild throws.
    BusyCursor busy(m_host);
    // prices change no member: the penetration flag stays as it was
    m_host.RebuildMemberSchedule(false);
    m_host.UpdateCostLabel();
}

void TakeoffSettingsCommands::SetNumberofFloors1Click()
{
    TakeoffCommandScope command(m_session);
    if (!TakeoffDialogServices::elementDialogs().ShowNumberOfFloorsDlg(context()))
        return;
    // the floors added or removed are a state Undo goes back to, so a later
    // Undo does not take them away with the edit after them
    m_session.TakeSnapshot();
    // Has to follow the snapshot, because the menu reflects what the undo store holds.
    m_host.UpdateUndoMenu();
    m_host.SetFloorSelectRange();
    // Passes true, unlike the price commands, because here the members themselves may have changed
    // with the floors.
    m_host.RebuildMemberSchedule(true);
    m_host.UpdateCostLabel();
}

void TakeoffSettingsCommands::CopyFloorData1Click()
{
    TakeoffCommandScope command(m_session);
    // With a single level there is no second one to copy to or from, so the dialog is not opened
    // at all.
    if (m_session.TakeoffData.GetNumberOfFloors() <= 1) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("There is only one level in the job.\nUnable to copy data."));
        return;
    }
    if (!TakeoffSettingsDialogServices::dialogs().ShowCopyFloorDataDlg(context(), m_host.CurrentFloor()))
        return;
    // Taken after the dialog has returned true, so a cancelled copy adds no undo state.
    m_session.TakeSnapshot();
    m_host.UpdateUndoMenu();
    // Screen points are worked out from the plan data, so they must be renewed before the repaint
    // at the end draws the floor.
    m_host.RecalculateScreenCoordinates();
    m_host.RebuildMemberSchedule(true);
    m_host.UpdateCostLabel();
    m_host.Repaint();
}

void TakeoffSettingsCommands::SetDefaultLoads1Click()
{
    TakeoffCommandScope command(m_session);
    // Ends a drawing operation still under way before the dialog opens, whether or not the dialog
    // is then accepted.
    m_host.CloseSnapAssistant(true);
    if (TakeoffDialogServices::jobDialogs().ShowLoadsDlg(context()))
        m_session.MarkChanged();
}

void TakeoffSettingsCommands::AdditionalItems1Click()
{
    TakeoffCommandScope command(m_session);
    m_host.CloseSnapAssistant(true);
    if (TakeoffDialogServices::orderDialogs().ShowAdditionalItemsDlg(context())) {
        m_session.MarkChanged();
        // Lives to the end of this block, so the normal cursor is back before the label update
        // below, which runs for a refused dialog too.
        BusyCursor busy(m_host);
        m_host.RebuildMemberSchedule(true);
        m_host.UpdateCostLabel();
    }
    m_host.UpdateCostLabel();
}

void TakeoffSettingsCommands::FloorDynamicsSelectChange(int Item)
{
    TakeoffCommandScope command(m_session);
    m_session.ClientData.PutUseEuroCodeDynamicCheckEquations(Item == 1);
    // the designs follow the choice at the next Re-Calculate
    TakeoffSettingsDialogServices::dialogs().ShowFloorDynamicInfo(Item == 1 ? 1 : 0);
}

// Handles one kind of cost copy, timber or bracket. It acts only while the header still says that
// costs are saved with the job, so the caller must clear those flags afterwards, not before.
void TakeoffSettingsCommands::resetSavedCostFile(bool Timber)
{
    TLumoraClientdata& header = m_session.ClientData;
    const bool saved = Timber ? header.GetUseTimberCostProfileSavedWithFile()
                              : header.GetUseBracketCostProfileSavedWithFile();
    if (!saved || !m_session.HasJob())
        return;
    const QString file = m_session.JobFile(Timber ? LumoraClientDataClass::TimberCostCopySuffix : LumoraClientDataClass::BracketCostCopySuffix);
    if (!QFileInfo(file).isFile())
        return;
    QString profile;
    {
        // The inner block destroys the ini object before the file it was read from is removed.
        const TKXIniFile ini(file);
        profile = ini.ReadString(QStringLiteral("Profile"), QStringLiteral("Profile"), QString()).trimmed();
    }
    // a copy that names no profile leaves the header's profile alone rather
    // than pointing it at a file called only by its ending
    if (!profile.isEmpty()) {
        // The two kinds build their file names differently: a profile called Retail becomes
        // RetailCost.DTA for timber and Retail.DTA for brackets.
        if (Timber)
            header.PutTimberCostProfile_(profile + QStringLiteral("Cost.DTA"));
        else
            header.PutBracketCostProfile_(profile + QStringLiteral(".DTA"));
    }
    // Comes after the profile name has been read, as the copy is its only source here. A copy
    // without a name is removed as well.
    QFile::remove(file);
}

void TakeoffSettingsCommands::ResetCostsBtnClick()
{
    TakeoffCommandScope command(m_session);
    // Any answer but Yes, closing the box included, leaves the files and the header as they are.
    if (newkelvrawerr::KELVRAMessageDlg(ResetCostsQuestion, mtInformation, mbYes | mbNo, 0) != mrYes)
        return;
    // Both copies are dealt with while the header flags are still set; clearing the flags first
    // would make these calls return without doing anything.
    resetSavedCostFile(true);
    resetSavedCostFile(false);
    m_session.ClientData.PutUseTimberCostProfileSavedWithFile(false);
    m_session.ClientData.PutUseBracketCostProfileSavedWithFile(false);
    TTakeoffData& job = m_session.TakeoffData;
    // Floors count from 1, so the last one is the number of floors itself.
    for (int floor = 1; floor <= job.GetNumberOfFloors(); ++floor)
        job.ClearOrderScheduleCostIncreaseComponentOnly(floor);
    m_session.MarkChanged();
    m_host.RebuildMemberSchedule(false);
    m_host.UpdateCostLabel();
}

// Designs the members of one floor again and gives the text of the first step that fails, or none
// when all of them ran. Members done before a failure keep their new design, as nothing is rolled
// back here.
std::optional<QString> TakeoffSettingsCommands::recalculateFloor(int Floor)
{
    TTakeoffData& job = m_session.TakeoffData;
    TakeoffSettingsDialogs& dialogs = TakeoffSettingsDialogServices::dialogs();
    const TakeoffDialogContext ctx = context();

    TTakeJoistData& joists = job.GetJoistData();
    for (bool more = joists.SetJoistAreaToStart(Floor); more; more = joists.SetNextJoist()) {
        // Read before the dialog runs, because it is the key that puts the joist cursor back on
        // this area afterwards. Without that, the step to the next area would start from wherever
        // the dialog left the cursor.
        const int lineMark = joists.GetJoistLineMark();
        if (auto failure = dialogs.RecalculateJoistArea(ctx, m_host.PlanGeometry(), lineMark, Floor))
            return failure;
        // the dialog may have moved the cursor; go on from the area done
        if (!joists.SetJoistData(lineMark, Floor))
            break;
    }

    TTakeoffElementData& elements = job.GetElementData();
    for (const int mark : marksLastFirst(elements.GetLintelsstartPtr(Floor))) {
        // Makes the lintel the current record before it is designed; a mark no longer found on the
        // floor is skipped and does not count as a failure.
        if (!elements.SetLintels(mark, Floor))
            continue;
        // Lintels and floor beams share this call, and the last argument tells them apart: true
        // here, false for the beams below.
        if (auto failure = dialogs.RecalculateBeamOrLintel(ctx, mark, Floor, true))
            return failure;
    }
    for (const int mark : marksLastFirst(elements.GetFloorBeamstartPtr(Floor))) {
        if (!elements.SetFloorBeam(mark, Floor))
            continue;
        if (auto failure = dialogs.RecalculateBeamOrLintel(ctx, mark, Floor, false))
            return failure;
    }

    TSubFloorDataClass& subFloor = job.GetSubFloorData();
    QList<int> bearers;
    QList<int> boundaries;
    // A floor without sub-floor lists leaves both mark lists empty, so the two loops below do
    // nothing.
    if (const TStartSubFloorData* lists = subFloor.floorLists(Floor)) {
        for (const TInternalBearerRecord& bearer : lists->StartInternalBearerRecord)
            bearers.append(bearer.SearchMark);
        // Only a boundary with a bearer placed along it has a member to design, so the others are
        // left out.
        for (const TSubExternalBoundary& boundary : lists->StartExternalBoundary)
            if (boundary.PlaceBearerAlongBoundary)
                boundaries.append(boundary.SearchMark);
    }
    for (const int mark : bearers) {
        if (!subFloor.SetInternalBearerRecordSearchMark(mark, Floor))
            continue;
        if (auto failure = dialogs.RecalculateInternalBearer(ctx, mark, Floor))
            return failure;
    }
    for (const int mark : boundaries) {
        if (!subFloor.SetSubExternalBoundarySearchMark(mark, Floor))
            continue;
        if (auto failure = dialogs.RecalculateExternalBoundary(ctx, mark, Floor))
            return failure;
    }
    return std::nullopt;
}

std::optional<QString> TakeoffSettingsCommands::recalculateAll()
{
    try {
        // A failure leaves at once: later floors are not designed and the schedule is not rebuilt,
        // so it still shows its earlier state.
        for (int floor = 1; floor <= m_session.TakeoffData.GetNumberOfFloors(); ++floor)
            if (auto failure = recalculateFloor(floor))
                return failure;
        // Rebuilt once after the last floor rather than per floor, since it needs the finished
        // designs.
        m_host.RebuildMemberSchedule(false);
    } catch (const std::exception& e) {
        // Turns an exception into the same kind of failure text as a refused step, so the caller
        // has one path for both.
        return QString::fromLocal8Bit(e.what());
    }
    return std::nullopt;
}

void TakeoffSettingsCommands::RefreshBtnClick()
{
    TakeoffCommandScope command(m_session);
    std::optional<QString> failure;
    {
        // The block ends before the messages are shown, so the user answers them with the normal
        // cursor.
        BusyCursor busy(m_host);
        failure = recalculateAll();
        // Set on a failure too, because members designed before it may already have changed the
        // job.
        m_session.MarkChanged();
    }
    // on a failure the schedule is reported as it stands, then the failure
    newkelvrawerr::KELVRAShowMessage(RecalculationReport(m_session.TakeoffData.GetStartMemberSchedule()));
    if (failure)
        newkelvrawerr::KELVRAShowMessage(*failure);
}

// Lists the marks whose size does not suffice, leaving out members supplied by others. With J1 and
// B2 failing, the list reads "J1, B2, " and is followed by the request to choose other sizes.
QString TakeoffSettingsCommands::RecalculationReport(const QList<TSchedulePointer>& Schedule)
{
    QString marks;
    for (const TSchedulePointer& entry : Schedule)
        if (!entry.ByOthers && !entry.SizeOK)
            marks += entry.Mark + QStringLiteral(", ");
    // No marks means that no entry failed, which is also the case for an empty schedule.
    if (marks.isEmpty())
        return QStringLiteral("All marks have been recalculated and member scheduled regenerated.");
    return QStringLiteral("The following marks do not have suitable sizes : ") + marks + QStringLiteral("\n")
        + QStringLiteral("Please select another size for these marks.");
}
