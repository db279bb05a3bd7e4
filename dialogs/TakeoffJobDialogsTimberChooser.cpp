/*
 * Passes the updated timber question on to the job dialogs service, with its arguments and answer
 * unchanged.
 */
#include "dialogs/TakeoffJobDialogsTimberChooser.h"

#include "dialogs/TakeoffDialogServices.h"

bool TakeoffJobDialogsTimberChooser::ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List,
                                                          const QString& SystemPath,
                                                          MaterialCodeTypeSet MaterialCodeType,
                                                          const TLumoraSystemData* LumoraSystemData)
{
    // The service is looked up at each call, so one installed later is used too. The default
    // answers false: no replacements.
    return TakeoffDialogServices::jobDialogs().ShowUpdatedTimberDlg(List, SystemPath, MaterialCodeType,
                                                                    LumoraSystemData);
}
