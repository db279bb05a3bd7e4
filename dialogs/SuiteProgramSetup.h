#pragma once

class QWidget;

// What every program of the suite binds before its window opens: the job,
// client and system dialogs (client details, system values, user details,
// about box, updated timbers, update check) and the desktop's file dialogs.
// Each program's setup unit calls it and binds its own services beside.
namespace SuiteProgramSetup {

// Binds the services once.
void SetUp();
// The program's window: the job dialogs are centred on it and the file
// dialogs open over it.
void SetWindow(QWidget* Window);

} // namespace SuiteProgramSetup
