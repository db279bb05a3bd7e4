#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Fails a test and closes the modal dialog open, every Ms milliseconds
// while it lives: a dialog a script leaves open would hold the test.
class ModalWatchdog
{
public:
    explicit ModalWatchdog(int Ms)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "left open: " << w->metaObject()->className() << " "
                              << w->windowTitle().toStdString();
                w->close();
            }
        });
        m_timer.start(Ms);
    }

private:
    QTimer m_timer;
};

// Runs Answer on the next modal dialog of type Dialog once it is open.
template <class Dialog>
void whenModal(std::function<void(Dialog*)> Answer)
{
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no dialog of the expected kind is open";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        Answer(dialog);
    });
}
