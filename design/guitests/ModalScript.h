#pragma once

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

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
