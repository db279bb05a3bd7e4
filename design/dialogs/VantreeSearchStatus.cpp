/*
 * Runs the shared status window during a long design and, while queued messages are handled, keeps
 * the user's input from reaching other windows. Show has to come first: until then the other calls
 * do nothing or report false. ProcessMessages installs this object as an application-wide filter
 * for one pass of the event loop only, and eventFilter sorts the events of that pass.
 */
#include "design/dialogs/VantreeSearchStatus.h"

#include "dialogs/TVantreeStatusDlg.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

VantreeSearchStatus::VantreeSearchStatus(QWidget* Owner) : m_owner(Owner) {}

VantreeSearchStatus::~VantreeSearchStatus()
{
    Free();
}

void VantreeSearchStatus::Show(const QString& Caption, bool ShowCancel)
{
    ShowVantreeStatusDlg(m_owner, Caption, ShowCancel);
    m_shown = true;
}

void VantreeSearchStatus::WriteLine(int Line, const QString& Text)
{
    if (m_shown)
        WriteVantreeStatusDlgLabel(Line, Text);
}

bool VantreeSearchStatus::CancelHit()
{
    return m_shown && GetVantreeCancelHit();
}

void VantreeSearchStatus::ProcessMessages()
{
    if (!m_shown)
        return;
    qApp->installEventFilter(this);
    QApplication::processEvents();
    qApp->removeEventFilter(this);
}

void VantreeSearchStatus::Free()
{
    if (!m_shown)
        return;
    // The flag drops before the window goes, so a second Free, such as the destructor's after an
    // explicit one, returns early.
    m_shown = false;
    FreeVantreeStatusDlg();
}

namespace {

bool isUserInput(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

bool VantreeSearchStatus::eventFilter(QObject* Watched, QEvent* Event)
{
    if (!isUserInput(Event->type()))
        return false;
    const TVantreeStatusDlg* status = currentVantreeStatusDlg();
    // Input reaches a native window first and its widgets afterwards, so both are checked; with no
    // status window, the listed input is dropped for either.
    if (auto* window = qobject_cast<QWindow*>(Watched))
        return !status || window != status->windowHandle();
    if (auto* widget = qobject_cast<QWidget*>(Watched))
        return !status || !(widget == status || status->isAncestorOf(widget));
    // a shortcut goes to its action or shortcut object, none of which is
    // the status window's
    return Event->type() == QEvent::Shortcut;
}
