#pragma once

#include "takeoff/dialogs/SubFloorBearerDlg.h"

// "Building Outline Properties": one boundary segment of a sub-floor and
// the bearer that may run along it.
class TSubFloorExternalPropertiesDlg final : public SubFloorBearerDlg {
    Q_OBJECT
public:
    explicit TSubFloorExternalPropertiesDlg(const SubFloorBearerInputs& Inputs, QWidget* parent = nullptr);
};

// Opens the dialog on the segment of the inputs' search mark; true when it
// closed with OK. However it closes, the whole floor is laid out again.
bool ShowSubFloorExternalPropertiesDlg(QWidget* Parent, SubFloorBearerInputs Inputs);
