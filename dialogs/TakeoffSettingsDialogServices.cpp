/*
 * Holds the default answers of the settings dialogs and the pointer that replaces them. The
 * dialogs show a message and answer as cancelled, while the recalculations hand the same kind of
 * text back to their caller. dialogs() chooses between the installed object and the fallback at
 * each call.
 */
#include "dialogs/TakeoffSettingsDialogServices.h"

#include "core/controls/newkelvrawerr.h"

namespace {

void missing(const char* operation)
{
    newkelvrawerr::KELVRAShowMessage(TakeoffDialogServices::NotAvailableMessage(QLatin1String(operation)));
}

// Builds the text without showing it, for the methods whose caller does the reporting.
QString missingText(const char* operation)
{
    return TakeoffDialogServices::NotAvailableMessage(QLatin1String(operation));
}

TakeoffSettingsDialogs fallbackDialogs;
TakeoffSettingsDialogs* installedDialogs = nullptr;

} // namespace

std::optional<KXFont> TakeoffSettingsDialogs::ChooseFont(const KXFont&)
{
    missing("Font");
    return std::nullopt;
}

bool TakeoffSettingsDialogs::ShowSetCostsDlg(const TakeoffDialogContext&)
{
    missing("Set Costs Of Brackets");
    return false;
}

bool TakeoffSettingsDialogs::ShowCopyFloorDataDlg(const TakeoffDialogContext&, int)
{
    missing("Copy Floor Data");
    return false;
}

// A value here means failure, the reverse of ChooseFont, where a value is the user's choice.
// Giving std::nullopt would claim that the member was designed and stored.
std::optional<QString> TakeoffSettingsDialogs::RecalculateJoistArea(const TakeoffDialogContext&,
                                                                    const TakeoffPlanGeometry&, int, int)
{
    return missingText("Joist Properties");
}

std::optional<QString> TakeoffSettingsDialogs::RecalculateBeamOrLintel(const TakeoffDialogContext&, int, int,
                                                                       bool Lintel)
{
    return missingText(Lintel ? "Lintel Properties" : "Beam Properties");
}

std::optional<QString> TakeoffSettingsDialogs::RecalculateInternalBearer(const TakeoffDialogContext&, int, int)
{
    return missingText("Sub-Floor Internal Bearers");
}

std::optional<QString> TakeoffSettingsDialogs::RecalculateExternalBoundary(const TakeoffDialogContext&, int, int)
{
    return missingText("Sub-Floor External Properties");
}

void TakeoffSettingsDialogs::ShowFloorDynamicInfo(int)
{
    missing("Floor Dynamic Informations");
}

namespace TakeoffSettingsDialogServices {

TakeoffSettingsDialogs& dialogs()
{
    return installedDialogs ? *installedDialogs : fallbackDialogs;
}

TakeoffSettingsDialogs* install(TakeoffSettingsDialogs* service)
{
    // The caller gets null when the fallback was in force, and can hand it back later to restore
    // that.
    TakeoffSettingsDialogs* previous = installedDialogs;
    installedDialogs = service;
    return previous;
}

} // namespace TakeoffSettingsDialogServices
