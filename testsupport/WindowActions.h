#pragma once

#include <QAction>
#include <QList>
#include <QString>
#include <QWidget>

// The first action of that caption among Actions, null when none has it.
inline QAction* actionOf(const QList<QAction*>& Actions, const QString& Caption)
{
    for (QAction* a : Actions)
        if (a->text() == Caption)
            return a;
    return nullptr;
}

// The window's action of that caption, wherever it sits in its menus and
// tool bars.
inline QAction* windowAction(QWidget& Window, const QString& Caption)
{
    return actionOf(Window.findChildren<QAction*>(), Caption);
}
