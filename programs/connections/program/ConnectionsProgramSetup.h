#pragma once

class QWidget;

// What the connection selector binds before its window opens: the suite's
// job, client and system dialogs and file dialogs, the design program's
// dialogs that the client details open (wind speed, standard loads, member
// model), and the takeoff's connection schedule that View Selected
// Connections shows. Runs its work once.
namespace ConnectionsProgramSetup {

void SetUp();
// The program's window, over which the dialogs open.
void SetWindow(QWidget* Window);

} // namespace ConnectionsProgramSetup
