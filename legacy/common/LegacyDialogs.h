#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QRect>
#include <QString>

#include <memory>

class QWidget;

namespace LegacyExports {
struct HostObjects;
}

// The one way the older family's libraries show a dialog for a host
// program: the host's application and screen swapped in for the messages,
// the form made, captioned, placed centred over the host's main window and
// run modally, then freed, and the host's application restored, on every
// path.
namespace LegacyDialogs {

// The dialogs run in the host's Qt application, over its active window:
// none without a widget application.
bool canShowDialogs();
DialogHost dialogHost(const LegacyExports::HostObjects& host);

// The frame of the host's main window: the application's main form when it
// has one, else the window of the parent, else an empty rectangle (none).
QRect hostMainWindow(const DialogHost& host);

// Places the form centred over the host's main window in the normal state
// (centred on the screen without one).
void placeOverHost(QWidget& form, const DialogHost& host);

// Installs the host's application and screen for one dialog and puts the
// previous ones back when it goes, also when an exception passes.
class HostedApplication {
public:
    explicit HostedApplication(const DialogHost& host);
    ~HostedApplication();
    HostedApplication(const HostedApplication&) = delete;
    HostedApplication& operator=(const HostedApplication&) = delete;

private:
    bool m_saved = false;
    TKelvraApplication* m_previous = nullptr;
};

// make(owner) creates the form (owner: the host's parent widget, may be
// null); accepted(form) runs when it was closed with OK, before it is
// freed. True when it was. Whatever make, the dialog or accepted raise
// passes on to the caller after the form is freed and the host restored.
template<typename Form, typename Make, typename Accepted>
bool ShowHostedDialog(const DialogHost& host, const QString& caption, Make make, Accepted accepted)
{
    const HostedApplication hosted(host);
    std::unique_ptr<Form> form = make(host.parent);
    form->setWindowTitle(caption);
    placeOverHost(*form, host);
    const bool ok = form->exec() == QDialog::Accepted;
    if (ok)
        accepted(*form);
    return ok;
}

} // namespace LegacyDialogs
