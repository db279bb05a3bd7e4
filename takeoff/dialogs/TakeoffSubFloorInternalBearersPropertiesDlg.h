#pragma once

#include "takeoff/dialogs/SubFloorBearerDlg.h"

// "Internal Bearers Properties": one internal bearer of a sub-floor.
class TSubFloorinternalBearersDlg final : public SubFloorBearerDlg {
    Q_OBJECT
public:
    explicit TSubFloorinternalBearersDlg(const SubFloorBearerInputs& Inputs, QWidget* parent = nullptr);
};

// Opens the dialog on the bearer of the inputs' search mark (the sub-floor
// cursor is left on it); true when it closed with OK. With AutoCalc the
// bearer is designed, its pass flag stored and the dialog closes unseen.
bool ShowSubFloorinternalBearersDlg(QWidget* Parent, SubFloorBearerInputs Inputs);
