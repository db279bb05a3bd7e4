/*
 * Opens the shared bearer dialog for an internal bearer, clearing Outline whatever the caller had
 * set in it.
 */
#include "takeoff/dialogs/TakeoffSubFloorInternalBearersPropertiesDlg.h"

TSubFloorinternalBearersDlg::TSubFloorinternalBearersDlg(const SubFloorBearerInputs& Inputs, QWidget* parent)
    : SubFloorBearerDlg(Inputs, parent)
{
}

bool ShowSubFloorinternalBearersDlg(QWidget* Parent, SubFloorBearerInputs Inputs)
{
    Inputs.Outline = false;
    return TSubFloorinternalBearersDlg(Inputs, Parent).run();
}
