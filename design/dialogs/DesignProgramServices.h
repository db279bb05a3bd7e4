#pragma once

#include "dialogs/TakeoffDesignCalculation.h"

// What the design program offers the takeoff beside its mark calculation:
// System > "Set Avaliable List Of Timbers" and System > "Set Timber Costs".
class DesignProgramServices : public TakeoffDesignCalculation {
public:
    bool ShowUserDefinedTimberListDlg(const TakeoffDialogContext& Context) override;
    bool ShowSetTimberCostsDlg(const TakeoffDialogContext& Context) override;

    // Installs one program-wide instance (once) as the design service, for
    // the programs that do not set up the takeoff's services.
    static void InstallDesignServices();
};
