#pragma once

#include "design/TakeoffDesignCalculation.h"

// What the design program offers the takeoff beside its mark calculation:
// System > "Set Avaliable List Of Timbers".
class DesignProgramServices : public TakeoffDesignCalculation {
public:
    bool ShowUserDefinedTimberListDlg(const TakeoffDialogContext& Context) override;
};
