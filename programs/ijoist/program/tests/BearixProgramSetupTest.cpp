#include "programs/ijoist/program/BearixProgramSetup.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ProgramBindings.h"

#include <gtest/gtest.h>

TEST(BearixProgramSetup, BindsEveryServiceTheProgramReaches)
{
    ensureGuiApp();
    BearixProgramSetup::SetUp();
    // File, Client Details (with its wind speed, load and model buttons),
    // System and Help
    EXPECT_EQ(ProgramBindings::Unbound({{"job dialogs", ProgramBindings::JobDialogs},
                                        {"file dialogs", ProgramBindings::FileChooser},
                                        {"design dialogs", ProgramBindings::DesignDialogs}}),
              QStringList());
}
