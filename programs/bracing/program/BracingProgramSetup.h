#pragma once

class QWidget;

// What the bracing program binds before its window opens: the suite's job,
// client and system dialogs and file dialogs, and the design program's
// dialogs that the client details and the bracing window open (wind speed,
// standard loads, member model). Runs its work once.
namespace BracingProgramSetup {

void SetUp();
// The program's window, over which the dialogs open.
void SetWindow(QWidget* Window);

} // namespace BracingProgramSetup
