#pragma once

#include "dialogs/TakeoffDialogServices.h"

class QWidget;

// The job dialogs as the takeoff program has them: "Client Details" of a new
// or the current job and the job's default loads. The other operations keep
// the service's defaults.
class TakeoffWindowJobDialogs : public TakeoffJobDialogs {
public:
    // Owner: the window the dialogs are centred on (none: the active one).
    explicit TakeoffWindowJobDialogs(QWidget* Owner = nullptr) : m_owner(Owner) {}
    void setOwner(QWidget* Owner) { m_owner = Owner; }

    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override;
    bool ShowLoadsDlg(const TakeoffDialogContext& Context) override;
    bool Available() const override { return true; }

private:
    QWidget* owner() const;
    QWidget* m_owner = nullptr;
};
