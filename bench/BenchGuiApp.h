#pragma once

#include <QGuiApplication>

// Benchmarks that paint need a GUI application (a QApplication where they
// build widgets); offscreen unless the caller chose a platform.
template <class Application = QGuiApplication>
inline void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static Application* app = new Application(argc, argv);
    (void)app;
}
