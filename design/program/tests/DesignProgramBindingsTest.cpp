#include "design/program/DesignProgramBindings.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ProgramBindings.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(DesignProgramBindings, BindsEveryServiceTheDesignProgramReaches)
{
    ensureGuiApp();
    DesignProgramBindings::SetUp();
    QWidget window;
    DesignProgramBindings::SetWindow(&window);
    // File, Client Details and loads (with their design dialogs), System,
    // the mark's calculation, its results view and printouts with the hole
    // elevation, the notes and size texts, and the window's timber picture
    EXPECT_EQ(ProgramBindings::Unbound({{"job dialogs", ProgramBindings::JobDialogs},
                                        {"file dialogs", ProgramBindings::FileChooser},
                                        {"settings dialogs", ProgramBindings::SettingsDialogs},
                                        {"design dialogs", ProgramBindings::DesignDialogs},
                                        {"design services", ProgramBindings::DesignServices},
                                        {"detailed calculations", ProgramBindings::DesignOutputsBound},
                                        {"hole elevation", ProgramBindings::HoleElevation},
                                        {"cross-section", ProgramBindings::CrossSection},
                                        {"member notes", ProgramBindings::MemberNotes},
                                        {"design size texts", ProgramBindings::DesignSizeTexts}}),
              QStringList());
}
