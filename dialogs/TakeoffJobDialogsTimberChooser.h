#pragma once

#include "model/takeoff/TakeoffLoadFinish.h"

// The job model's question about updated timbers, asked through the job
// dialogs service in force.
class TakeoffJobDialogsTimberChooser final : public UpdatedTimberChooser {
public:
    bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString& SystemPath,
                              MaterialCodeTypeSet MaterialCodeType, const TLumoraSystemData* LumoraSystemData) override;
};
