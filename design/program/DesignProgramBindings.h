#pragma once

class QWidget;

// What the design program binds before its window opens: the suite's job,
// client and system dialogs and file dialogs, the design program's own
// dialogs and services (available timbers, timber costs), and what
// DesignProgramSetup sets up (calculation, member pages, results view,
// printouts, cross-section). Runs its work once.
namespace DesignProgramBindings {

void SetUp();
// The program's window: the dialogs open over it, and its font and floor
// dynamics dialogs are bound to it.
void SetWindow(QWidget* Window);

} // namespace DesignProgramBindings
