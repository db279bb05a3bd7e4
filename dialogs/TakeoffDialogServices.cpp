/*
 * Gives the built-in answers of the dialog services and hands out whichever service is in force.
 * Each Slot pairs a fallback object of a service's base class with a pointer set by install(); the
 * getters give the installed service or else the fallback, many of whose methods end in missing(),
 * which shows a message and gives false. A subclass that overrides just some methods keeps these
 * answers for the rest. The file chooser has no fallback, so its getter can give null. The slots
 * are program-wide and own nothing, so an installed service has to live until it is replaced.
 */
#include "dialogs/TakeoffDialogServices.h"

#include "core/controls/newkelvrawerr.h"

namespace {

// Gives false so that a dialog method can show the message and answer as cancelled in one return
// statement. "Line Setup" shows "Line Setup is not available yet."
bool missing(const char* operation)
{
    newkelvrawerr::KELVRAShowMessage(TakeoffDialogServices::NotAvailableMessage(QLatin1String(operation)));
    return false;
}

template <typename Service>
struct Slot {
    // Held by value, so that get() has an object to refer to before the first installation. This
    // needs a Service that can be default-constructed and has no pure virtual method.
    Service fallback;
    Service* installed = nullptr;
    Service& get() { return installed ? *installed : fallback; }
    // The result is null when the fallback was in force; passing it back to put() restores that
    // state. Nested installations have to be undone in reverse order, or an earlier service comes
    // back in force.
    Service* put(Service* service)
    {
        Service* previous = installed;
        installed = service;
        return previous;
    }
};

Slot<TakeoffElementDialogs> elementSlot;
Slot<TakeoffJobDialogs> jobSlot;
Slot<TakeoffOrderDialogs> orderSlot;
Slot<TakeoffDesignServices> designSlot;
Slot<TakeoffLauncherServices> launcherSlot;
Slot<TakeoffJoistDetailsServices> joistDetailsSlot;
// Kept outside Slot because TakeoffFileChooser has pure virtual methods and so cannot serve as a
// fallback object.
TakeoffFileChooser* chooser = nullptr;

} // namespace

bool TakeoffElementDialogs::ShowNumberOfFloorsDlg(const TakeoffDialogContext&)
{
    return missing("Set Number of Floors");
}

bool TakeoffElementDialogs::ShowLineSetupDlg(const TakeoffDialogContext&)
{
    return missing("Line Setup");
}

bool TakeoffElementDialogs::ShowSetWallTypesDlg(const TakeoffDialogContext&, bool)
{
    return missing("Set Wall Types");
}

QString TakeoffElementDialogs::ShowSelectWallDlg(const TakeoffDialogContext&, bool, QPoint)
{
    // The false from missing() is dropped here, as the answer for "nothing picked" is the empty
    // string.
    missing("Select Wall Type");
    return {};
}

bool TakeoffJobDialogs::ShowClientDataDlg(const TakeoffDialogContext&, bool)
{
    return missing("Client Details");
}

void TakeoffJobDialogs::ShowAboutDlg()
{
    missing("About");
}

bool TakeoffJobDialogs::ShowUserDetailsDlg(const TakeoffDialogContext&)
{
    return missing("User Details");
}

bool TakeoffJobDialogs::ShowLoadsDlg(const TakeoffDialogContext&)
{
    return missing("Set Default Loads");
}

bool TakeoffJobDialogs::ShowSystemDataDlg(const TakeoffDialogContext&)
{
    return missing("System Data");
}

bool TakeoffJobDialogs::ShowUpdatedTimberDlg(TUpDatedTimberRecordArray&, const QString&, MaterialCodeTypeSet,
                                             const TLumoraSystemData*)
{
    return missing("Updated Timber");
}

void TakeoffJobDialogs::CheckForUpdates(const TakeoffDialogContext&, bool Forced, int)
{
    // only the check the user asked for says so; the one at each start
    // stays quiet
    if (Forced)
        missing("Check for updates");
}

bool TakeoffOrderDialogs::ShowScheduleDlg(const TakeoffDialogContext&, bool)
{
    return missing("Member Schedule");
}

void TakeoffOrderDialogs::NoteScheduleViewerRecords(const TakeoffDialogContext&, TTakeoffData&) {}

bool TakeoffOrderDialogs::ShowA3Dlg(const TakeoffDialogContext&)
{
    return missing("Site Issue Plan Setup");
}

bool TakeoffOrderDialogs::ShowAdditionalItemsDlg(const TakeoffDialogContext&)
{
    return missing("Additional Order Items");
}

bool TakeoffOrderDialogs::ShowSetDisplayOrderDlg(const TakeoffDialogContext&)
{
    return missing("Display Order");
}

std::optional<double> TakeoffOrderDialogs::GetOverAllCost(const TakeoffDialogContext&)
{
    // No value rather than 0, which would read as a real cost. No message is shown either.
    return std::nullopt;
}

bool TakeoffDesignServices::ShowSetTimberCostsDlg(const TakeoffDialogContext&)
{
    return missing("Set Timber Costs");
}

bool TakeoffDesignServices::ShowUserDefinedTimberListDlg(const TakeoffDialogContext&)
{
    return missing("Available Timbers");
}

bool TakeoffLauncherServices::ShowPrintReportDlg(const TakeoffDialogContext&, bool)
{
    return missing("Print Report");
}

bool TakeoffJoistDetailsServices::PrintSelectedSchedule(const TakeoffDialogContext&)
{
    return missing("Connection Details printout");
}

namespace TakeoffDialogServices {

// A reference kept from a getter goes on naming the service of that moment; a later install()
// shows only in a new call.
TakeoffElementDialogs& elementDialogs() { return elementSlot.get(); }
TakeoffJobDialogs& jobDialogs() { return jobSlot.get(); }
TakeoffOrderDialogs& orderDialogs() { return orderSlot.get(); }
TakeoffDesignServices& designServices() { return designSlot.get(); }
TakeoffLauncherServices& launcherServices() { return launcherSlot.get(); }
TakeoffJoistDetailsServices& joistDetailsServices() { return joistDetailsSlot.get(); }
TakeoffFileChooser* fileChooser() { return chooser; }

// The overloads are told apart by the pointer's type alone. A bare nullptr fits them all equally
// and does not compile, so going back to the default takes a typed null such as
// static_cast<TakeoffJobDialogs*>(nullptr).
TakeoffElementDialogs* install(TakeoffElementDialogs* service) { return elementSlot.put(service); }
TakeoffJobDialogs* install(TakeoffJobDialogs* service) { return jobSlot.put(service); }
TakeoffOrderDialogs* install(TakeoffOrderDialogs* service) { return orderSlot.put(service); }
TakeoffDesignServices* install(TakeoffDesignServices* service) { return designSlot.put(service); }
TakeoffLauncherServices* install(TakeoffLauncherServices* service) { return launcherSlot.put(service); }
TakeoffJoistDetailsServices* install(TakeoffJoistDetailsServices* service) { return joistDetailsSlot.put(service); }

TakeoffFileChooser* install(TakeoffFileChooser* service)
{
    TakeoffFileChooser* previous = chooser;
    chooser = service;
    return previous;
}

// The fallbacks of the settings dialogs build their texts here too, so a change of wording reaches
// both.
QString NotAvailableMessage(const QString& Operation)
{
    return Operation + QStringLiteral(" is not available yet.");
}

} // namespace TakeoffDialogServices

// The design program's mark calculation: missing until the design program
// offers it.
bool TakeoffDesignServices::LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString&,
                                           TKelvracompData&, bool)
{
    return missing("Load Master Mark");
}

bool TakeoffDesignServices::VanrCalculateMark(const TakeoffDialogContext&, TDesignData&, TKelvracompData&, bool, int)
{
    return missing("Design Mark Calculation");
}

bool TakeoffDesignServices::CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& DesignData,
                                                   TKelvracompData&, DesignStatusLabels& Labels)
{
    // Set before the message, so that the labels no longer show an earlier result while it is up.
    // The call is virtual: a subclass with its own labels has them used here.
    SetDesignStatusLabels(DesignData, Labels);
    return missing("Member Calculation");
}

MemberCalculation::CalculateOptions TakeoffDesignServices::DetailedCalcsOptions(const TakeoffDialogContext&,
                                                                                 const TDesignData&,
                                                                                 const BeamSpanSetInputs&)
{
    return {};
}

bool TakeoffDesignServices::CalculateBeamSpanSet(const TakeoffDialogContext&, TDesignData& DesignData,
                                                 TKelvracompData&, const BeamSpanSetInputs&,
                                                 DesignStatusLabels& Labels, BeamSpanSetResults& Out)
{
    // Clears reactions, headings and factors left from an earlier span set, so that a caller
    // reusing Out cannot pass them on after the false.
    Out = BeamSpanSetResults();
    SetDesignStatusLabels(DesignData, Labels);
    return missing("Member Calculation");
}

void TakeoffDesignServices::SetDesignStatusLabels(const TDesignData&, DesignStatusLabels& Labels)
{
    // The whole record is reset first, which makes StatusOK false and empties Load and Extra. Done
    // after the next line, it would wipe the status text.
    Labels = DesignStatusLabels();
    Labels.Status = QStringLiteral("NOT CALCULATED");
}

QString TakeoffDesignServices::GetMaxDeflectionString(const TDesignData&, const TKelvracompData&)
{
    return {};
}

bool TakeoffDesignServices::SetImageInputFromDesignData(TKXImageInput&, TDesignData&, TKelvracompData&, bool)
{
    // TakeoffDesignCalculation does not override this method or the two timber dialogs, so this
    // answer also applies while a plain object of that class is installed.
    return missing("Member Picture Values");
}
