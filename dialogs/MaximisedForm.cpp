/*
 * Gives the form its full-screen size first and then adds the maximised flag to its other window
 * states.
 */
#include "dialogs/MaximisedForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void OpenMaximised(QWidget* Form)
{
    const QScreen* screen = Form->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // the window is made for its frame to be known
        Form->winId();
        const QRect frame = Form->frameGeometry();
        const QRect inner = Form->geometry();
        // Each margin is the frame's thickness on that side: a frame from x = 92 around contents
        // from x = 100 gives 8 on the left.
        Form->setGeometry(screen->availableGeometry().marginsRemoved(
            QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                     frame.bottom() - inner.bottom())));
    }
    Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
}
