#pragma once

class QWidget;

// What the launcher binds before its window opens: the conversion of older
// member, design-mark and detail files, the suite's job, client and system
// dialogs, its own file dialogs, the design program's dialogs that the
// client details open and its "Set Timber Costs", the design program's
// outputs the whole-job print uses, the companion programs' printouts and
// the whole-job print report itself. Runs its work once.
namespace LauncherProgramSetup {

void SetUp();
// The program's window, over which the dialogs open.
void SetWindow(QWidget* Window);

} // namespace LauncherProgramSetup
