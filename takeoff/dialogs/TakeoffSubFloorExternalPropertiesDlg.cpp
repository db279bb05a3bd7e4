/*
 * Opens the shared bearer dialog for a boundary segment by setting Outline in its own copy of the
 * inputs.
 */
#include "takeoff/dialogs/TakeoffSubFloorExternalPropertiesDlg.h"

TSubFloorExternalPropertiesDlg::TSubFloorExternalPropertiesDlg(const SubFloorBearerInputs& Inputs, QWidget* parent)
    : SubFloorBearerDlg(Inputs, parent)
{
}

bool ShowSubFloorExternalPropertiesDlg(QWidget* Parent, SubFloorBearerInputs Inputs)
{
    Inputs.Outline = true;
    return TSubFloorExternalPropertiesDlg(Inputs, Parent).run();
}
