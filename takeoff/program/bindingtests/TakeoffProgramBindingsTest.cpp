#include "takeoff/program/TakeoffProgramBindings.h"

#include "core/guitests/GuiTestApp.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/ProgramBindings.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

TEST(TakeoffProgramBindings, BindsEveryServiceTheTakeoffReaches)
{
    ensureGuiApp();
    TakeoffProgramBindings::SetUp();
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(2, "BV");
    ScriptedPrompts prompts;
    TMainform window;
    TakeoffProgramBindings::SetWindow(&window);
    // every menu of the window: the plan's element dialogs, the job and
    // system dialogs, the schedules and orders, the member dialogs' design
    // calculation with its results view and printouts, the reports, the
    // connection details printout, the settings dialogs the window binds,
    // and the connection schedule of System > View Selected Connections
    EXPECT_EQ(ProgramBindings::Unbound({{"element dialogs", ProgramBindings::ElementDialogs},
                                        {"job dialogs", ProgramBindings::JobDialogs},
                                        {"order dialogs", ProgramBindings::OrderDialogs},
                                        {"design services", ProgramBindings::DesignServices},
                                        {"print report", ProgramBindings::LauncherServices},
                                        {"connection details", ProgramBindings::JoistDetailsServices},
                                        {"file dialogs", ProgramBindings::FileChooser},
                                        {"settings dialogs", ProgramBindings::SettingsDialogs},
                                        {"companion printouts", ProgramBindings::CompanionPrintoutsBound},
                                        {"design dialogs", ProgramBindings::DesignDialogs},
                                        {"detailed calculations", ProgramBindings::DesignOutputsBound},
                                        {"hole elevation", ProgramBindings::HoleElevation},
                                        {"member notes", ProgramBindings::MemberNotes},
                                        {"design size texts", ProgramBindings::DesignSizeTexts},
                                        {"connection schedule", ProgramBindings::ConnectionSchedule}}),
              QStringList());
}
