/*
 * Binds one shared set of job dialogs and file dialogs to the suite's dialog services and keeps
 * them pointed at the program's current window.
 */
#include "dialogs/SuiteProgramSetup.h"

#include "dialogs/TakeoffWindowFileChooser.h"
#include "dialogs/TakeoffWindowJobDialogs.h"

#include <QWidget>

namespace SuiteProgramSetup {

namespace {

TakeoffWindowJobDialogs& jobDialogs()
{
    static TakeoffWindowJobDialogs dialogs;
    return dialogs;
}

TakeoffWindowFileChooser& fileChooser()
{
    static TakeoffWindowFileChooser chooser;
    return chooser;
}

QWidget* window = nullptr;

} // namespace

void SetUp()
{
    // The initialiser of a local static runs once, so repeated calls do not install the services
    // again.
    static const bool done = [] {
        TakeoffDialogServices::install(&jobDialogs());
        TakeoffDialogServices::install(&fileChooser());
        return true;
    }();
    (void)done;
}

void SetWindow(QWidget* Window)
{
    window = Window;
    jobDialogs().setOwner(Window);
    fileChooser().setParent(Window);
    // a window that closes for good leaves the dialogs without an owner
    if (Window)
        QObject::connect(Window, &QObject::destroyed, [Window] {
            // When window A was replaced by B before A is destroyed, B stays the owner; only the
            // current window clears it.
            if (window == Window)
                SetWindow(nullptr);
        });
}

} // namespace SuiteProgramSetup
