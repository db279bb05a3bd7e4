#include "launcher/program/LauncherProgramSetup.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ProgramBindings.h"

#include <gtest/gtest.h>

TEST(LauncherProgramSetup, BindsEveryServiceTheLauncherReaches)
{
    ensureGuiApp();
    LauncherProgramSetup::SetUp();
    // File and Client Details (with its wind speed, load and model
    // buttons), System (Set Timber Costs), Reports with the whole-job print
    // of the design marks and the companion programs' printouts
    EXPECT_EQ(ProgramBindings::Unbound({{"job dialogs", ProgramBindings::JobDialogs},
                                        {"file dialogs", ProgramBindings::FileChooser},
                                        {"design dialogs", ProgramBindings::DesignDialogs},
                                        {"design services", ProgramBindings::DesignServices},
                                        {"print report", ProgramBindings::LauncherServices},
                                        {"companion printouts", ProgramBindings::CompanionPrintoutsBound},
                                        {"detailed calculations", ProgramBindings::DesignOutputsBound},
                                        {"hole elevation", ProgramBindings::HoleElevation},
                                        {"member notes", ProgramBindings::MemberNotes},
                                        {"design size texts", ProgramBindings::DesignSizeTexts}}),
              QStringList());
}
