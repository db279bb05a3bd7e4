#pragma once

#include "dialogs/TakeoffDialogServices.h"

class QWidget;

// The job dialogs as the programs have them: "Client Details" of a new or
// the current job, the job's default loads, the system settings, the user
// details, the about box, the updated timbers and the update check.
class TakeoffWindowJobDialogs : public TakeoffJobDialogs {
public:
    // Owner: the window the dialogs are centred on (none: the active one).
    explicit TakeoffWindowJobDialogs(QWidget* Owner = nullptr) : m_owner(Owner) {}
    void setOwner(QWidget* Owner) { m_owner = Owner; }

    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override;
    bool ShowLoadsDlg(const TakeoffDialogContext& Context) override;
    void ShowAboutDlg() override;
    bool ShowUserDetailsDlg(const TakeoffDialogContext& Context) override;
    bool ShowSystemDataDlg(const TakeoffDialogContext& Context) override;
    bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString& SystemPath,
                              MaterialCodeTypeSet MaterialCodeType,
                              const TLumoraSystemData* LumoraSystemData) override;
    void CheckForUpdates(const TakeoffDialogContext& Context, bool Forced, int Days) override;
    // The design program checks for its own installer.
    void setDesignProgram(bool DesignProgram) { m_designProgram = DesignProgram; }
    bool Available() const override { return true; }

private:
    QWidget* owner() const;
    QWidget* m_owner = nullptr;
    bool m_designProgram = false;
};
