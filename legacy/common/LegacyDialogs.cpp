#include "legacy/common/LegacyDialogs.h"

#include "core/controls/FormPlacement.h"
#include "core/controls/newkelvrawerr.h"
#include "legacy/common/LegacyExports.h"

#include <QApplication>
#include <QWidget>

namespace LegacyDialogs {

bool canShowDialogs()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

DialogHost dialogHost(const LegacyExports::HostObjects& host)
{
    return DialogHost{QApplication::activeWindow(), host.app, host.scr};
}

QRect hostMainWindow(const DialogHost& host)
{
    if (host.application && host.application->hasMainForm && !host.application->mainForm.isEmpty())
        return host.application->mainForm;
    if (host.parent && host.parent->window())
        return host.parent->window()->frameGeometry();
    return QRect();
}

void placeOverHost(QWidget& form, const DialogHost& host)
{
    form.ensurePolished();
    const QRect main = hostMainWindow(host);
    if (main.isEmpty())
        centreOnScreen(&form);
    else
        placeForm(&form, main, KELVRACreateWindowUnit::CentreOnMainForm, wsNormal);
    // keep the place when the dialog is shown over its parent
    form.setAttribute(Qt::WA_Moved);
}

HostedApplication::HostedApplication(const DialogHost& host)
{
    const newkelvrawerr::TSavedApplication saved = newkelvrawerr::SetCurrScreen_and_application(
        newkelvrawerr::currentApplication(), host.application, host.screen);
    m_saved = saved.saved;
    m_previous = saved.application;
}

HostedApplication::~HostedApplication()
{
    newkelvrawerr::TSavedApplication saved;
    saved.saved = m_saved;
    saved.application = m_previous;
    newkelvrawerr::ResetCurrScreen_and_application(newkelvrawerr::currentApplication(), saved);
}

} // namespace LegacyDialogs
