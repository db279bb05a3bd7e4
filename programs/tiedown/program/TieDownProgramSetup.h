#pragma once

class QWidget;

// What the tie-down program binds before its window opens: the suite's job,
// client and system dialogs and file dialogs, and the design program's
// dialogs that the client details and the dead-load buttons open (load
// magnitude list, wind speed, member model). Runs its work once.
namespace TieDownProgramSetup {

void SetUp();
// The program's window, over which the dialogs open.
void SetWindow(QWidget* Window);

} // namespace TieDownProgramSetup
