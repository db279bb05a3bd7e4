#pragma once

#include "testsupport/QStringPrint.h"
#include "takeoff/editor/TPlanEditorState.h"
#include "takeoff/editor/tests/PlanEditorRecordingHost.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <ostream>


inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

// A fixture with the host, the state and a prompt script.
class PlanEditorTest : public ::testing::Test {
protected:
    FakeHost host;
    TPlanEditorState state{host};
    ScriptedPrompts prompts;

    void type(const QString& text)
    {
        for (QChar c : text) {
            state.keyPress(c);
            if (c == u' ')
                state.enterPressed(); // a blank also presses the focused button
        }
        state.enterPressed();
    }
    void click(QPoint model) { state.mouseDown(TPlanEditorState::Button::Left, host.screenOf(model)); }
    void clickScreen(QPoint screen) { state.mouseDown(TPlanEditorState::Button::Left, screen); }
};
