/*
 * Checks that SetUp leaves none of the listed services unbound and that the schedule drawer it
 * installs really draws. The drawing test saves one bracket, selects it for two marks and runs the
 * drawer on recording canvases, whose texts it then searches. Each test calls SetUp itself and so
 * can run alone.
 */
#include "programs/connections/program/ConnectionsProgramSetup.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "takeoff/outputs/Brivane1.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ProgramBindings.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

TEST(ConnectionsProgramSetup, BindsEveryServiceTheSelectorReaches)
{
    ensureGuiApp();
    ConnectionsProgramSetup::SetUp();
    // File, Client Details (with its wind speed, load and model buttons),
    // System and Help, and View Selected Connections
    EXPECT_EQ(ProgramBindings::Unbound({{"job dialogs", ProgramBindings::JobDialogs},
                                        {"file dialogs", ProgramBindings::FileChooser},
                                        {"design dialogs", ProgramBindings::DesignDialogs},
                                        {"connection schedule", ProgramBindings::ConnectionSchedule}}),
              QStringList());
}

TEST(ConnectionsProgramSetup, ViewSelectedConnectionsDrawsTheJobsSchedule)
{
    ensureGuiApp();
    ConnectionsProgramSetup::SetUp();
    TestFolder program;
    // The picture file name joins the two records: the selection below names only JH140-45.jpg, so
    // the text "JH 140/45" can reach the schedule only through this saved bracket.
    TConnectionDesignData bracket;
    bracket.PutFName(QStringLiteral("JH140-45.jpg"));
    bracket.PutConnectName(QStringLiteral("JH 140/45"));
    ASSERT_TRUE(bracket.Save(program.path()));
    TLumoraSystemData settings(program.path(), nullptr);
    TLumoraClientdata client;
    TSelectedDetails selections;
    // Marks are held as one string with a comma after each, the last included.
    selections.PutConnectDetails(QStringLiteral("B1,B3,"), QStringLiteral("JH140-45.jpg"), QStringLiteral("kept"), 1);
    const QString folder = program.path();
    const ConnectionScheduleRequest request{folder, settings, 0, client, selections};

    PrintoutRecordingCanvas canvas;
    PrintoutRecordingCanvas measure;
    int maxY = 0;
    int maxX = 0;
    TSelectedConnectionsDlgServices::drawer()(canvas, measure, maxY, maxX, request);
    QStringList texts;
    for (const PrintoutRecordingCanvas::Text& t : canvas.texts)
        texts.append(t.text);
    // Joined into one string, so that a text is found wherever it was drawn and a failure prints
    // the whole schedule.
    const QString all = texts.join(u'|');
    EXPECT_FALSE(all.contains(TSelectedConnectionsDlgServices::ScheduleMissing)) << all.toStdString();
    EXPECT_FALSE(all.contains(Brivane1::NoConnectionsSelected)) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("JH 140/45"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("B1"))) << all.toStdString();
    // Both extents start at 0, so a positive value shows that the drawer reported the size it
    // used.
    EXPECT_GT(maxX, 0);
    EXPECT_GT(maxY, 0);
    selections.DisposeCD();
}
