#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts the other programs of the suite and opens documents. A program the suite names
// "NAME.EXE" is the executable "NAME" in the program folder, whatever the
// letter case on disk; it is started detached, with no arguments, in the
// program folder, and the caller does not wait for it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the executable at Program; false when it could not be started.
    virtual bool startDetached(const QString& Program, const QString& WorkingFolder) = 0;
    // As startDetached, giving the started process's id in ProcessId so that
    // the caller can watch it end; 0 when the starter cannot tell.
    virtual bool startWatched(const QString& Program, const QString& WorkingFolder, qint64& ProcessId)
    {
        ProcessId = 0;
        return startDetached(Program, WorkingFolder);
    }
    // Opens a document (the user guide, a PDF just written) with the
    // desktop's viewer for its kind; false when it could not be handed to
    // the desktop. The default hands it to xdg-open and, when that ends with
    // an error (no viewer for the kind), says so naming the file.
    virtual bool openDocument(const QString& File);
};

// The starter in force: tests install one that records each start. Without
// one installed the programs are started with QProcess.
ProgramStarter* programStarter();
// Installs `starter` (not owned), nullptr for the default; gives back the
// previous one.
ProgramStarter* setProgramStarter(ProgramStarter* starter);

namespace SuiteProgramStarter {

// The executable of ExeName ("LUMORADESIGN.EXE") in SystemPath, found
// without regard to case; empty when there is none.
QString FindProgram(const QString& SystemPath, const QString& ExeName);

// The message shown when a program is missing or does not start.
QString MissingProgramMessage(const QString& ExeName);

// Starts ExeName from SystemPath through the starter in force; a missing
// program or a failed start is reported and gives false.
bool StartSuiteProgram(const QString& SystemPath, const QString& ExeName);

// Runs a desktop program (xdg-open, xdg-email) on its own: the caller does
// not wait for it. Failed is called with the reason ("xdg-open ended with
// code 3", "... stopped") when it ends with an error. False when it could
// not be started.
bool RunDesktopProgram(const QString& Program, const QStringList& Arguments,
                       const std::function<void(const QString& Reason)>& Failed);

// The message shown when the desktop could not open File: it names the
// file, so that the user can open it with a program of their own.
QString DocumentNotOpenedMessage(const QString& File);

// Opens File with the desktop through the starter in force: every "open
// with the desktop" command goes through here. A failure is told with
// DocumentNotOpenedMessage, at once when the file could not be handed over
// (then false), or when the desktop's opener ends with an error.
bool OpenDocument(const QString& File);

} // namespace SuiteProgramStarter
