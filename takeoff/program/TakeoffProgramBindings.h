#pragma once

class QWidget;

// What the takeoff program binds before its window opens: the conversion of
// older member, design-mark and detail files, what TakeoffProgramSetup sets
// up (the job model's outputs, the order and schedule dialogs, the design
// program's calculation, dialogs and printouts, the connection schedule),
// the element dialogs, the suite's job, client and system dialogs and file
// dialogs, the companion programs' printouts, the whole-job print report
// and the printout of the job's connection details. Runs its work once.
namespace TakeoffProgramBindings {

void SetUp();
// The program's window, over which the dialogs open.
void SetWindow(QWidget* Window);

} // namespace TakeoffProgramBindings
