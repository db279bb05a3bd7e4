#pragma once

#include "dialogs/DesignProgramDialogs.h"

// The design program's own dialogs behind the design-program dialogs
// service, each parented to the window that asks (the active window).
class DesignDialogsService : public DesignProgramDialogs {
public:
    // "Select Model" by model description, over the job's Australian model
    // library as the design dialogs library reads it.
    bool ShowLoadMasterMarkDlg2(const QString& SystemPath, const QStringList& MasterMarks, const QStringList& Names,
                                QString& ModelName, bool AskBracketEnds, int FloorPlanKind) override;
    bool ShowLoadMagnitudeSelectDlg(const QString& SystemPath, const QString& Title, double& Value,
                                    Variables Code) override;
    bool ShowSelectWindSpeedDlg(double& WindSpeed, bool& Cyclonic, MaterialCodeTypeSet MaterialCodeType) override;
    bool ShowRLWCalculateDlg(TDesignData& DesignData, const QStringList& RLWList, QStringList& Results) override;
    bool ShowDesignRangeOfTimberDlg(const DesignRangeOfTimberArgs& Args, TDesignData& DesignData,
                                    TKelvracompData& KelvracompData) override;

    // Installs one program-wide instance (once) in place of the missing
    // defaults.
    static void InstallDesignDialogs();
};
