#pragma once

#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffPlanWidget.h"

#include <QString>
#include <QTest>

// Types Text on the window's plan and presses Enter, as the user does.
inline void typeOnPlan(TMainform& Window, const QString& Text)
{
    QTest::keyClicks(Window.planWidget(), Text);
    QTest::keyClick(Window.planWidget(), Qt::Key_Return);
}
