#include "programs/tiedown/program/TieDownProgramSetup.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ProgramBindings.h"

#include <gtest/gtest.h>

TEST(TieDownProgramSetup, BindsEveryServiceTheProgramReaches)
{
    ensureGuiApp();
    TieDownProgramSetup::SetUp();
    // File, Client Details (with its wind speed, load and model buttons),
    // System, Help and the window's own design dialogs
    EXPECT_EQ(ProgramBindings::Unbound({{"job dialogs", ProgramBindings::JobDialogs},
                                        {"file dialogs", ProgramBindings::FileChooser},
                                        {"design dialogs", ProgramBindings::DesignDialogs}}),
              QStringList());
}
