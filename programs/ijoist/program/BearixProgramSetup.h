#pragma once

class QWidget;

// What the I-joist details program binds before its window opens: the
// conversion of detail lists and selections of older versions, the
// metafile twins of the details, the suite's job, client and system dialogs
// and file dialogs, and the design program's dialogs that the client
// details open (wind speed, standard loads, member model). Runs its work
// once.
namespace BearixProgramSetup {

void SetUp();
// The program's window, over which the dialogs open.
void SetWindow(QWidget* Window);

} // namespace BearixProgramSetup
