#pragma once

#include "testsupport/QStringPrint.h"
#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// The widget tests need one application object. The first test that asks
// makes it; it is destroyed when the test run ends, before the leak check
// (the font configuration it holds is freed only with it).
class GuiAppEnvironment final : public ::testing::Environment {
public:
    explicit GuiAppEnvironment(QApplication* app) : m_app(app) {}
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app;
};

inline void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "lumora_gui_tests";
    static char* argv[] = {name, nullptr};
    // the environment is owned by the test framework
    ::testing::AddGlobalTestEnvironment(new GuiAppEnvironment(new QApplication(argc, argv)));
}

