#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>

// The program link file "LumoraLink.Dta" in the program folder, through
// which the launcher hands over to the program it starts: section
// "Program", key "Number" the number of that program; section
// "HostProgram", key "Name" the program to start again when it closes. The
// launcher alone writes it, just before a start, and deletes it when the
// start fails or when it finds it on its return.
namespace SuiteProgramLink {

inline const QString LinkFileName = QStringLiteral("LumoraLink.Dta");
inline const QString LauncherProgram = QStringLiteral("LUMORA.EXE");

bool LinkFileExists(const QString& SystemPath);
// Writes the number of the program about to start and the launcher as its
// host; the file is whole on disk when this returns. False, with the
// reason in Error, when it could not be written.
bool WriteProgramLink(const QString& SystemPath, int Number, QString* Error = nullptr);
void DeleteProgramLink(const QString& SystemPath);

} // namespace SuiteProgramLink

// The checks the takeoff program makes at its first paint and the choice of
// the program it starts when it closes.
namespace TakeoffStartup {

using SuiteProgramLink::LinkFileName;
inline const QString DesignProgram = QStringLiteral("LUMORADESIGN.EXE");
inline const QString JoistDetailsProgram = QStringLiteral("LUMORASPANZA.EXE");

// What the launcher's link file says.
struct TProgramLink {
    bool LinkFileExists = false;
    // the link file is missing or names another program
    bool OtherProgramRunning = true;
    QString HostProgramName;
    // "\"LUMORA\"" or "\"VELTRUM\"" for the two known hosts, else empty
    QString DisplayName;
    // key "Number" of the link file, 0 without one
    int Number = 0;
    // the program's own exchange file (a caller other than the launcher
    // started it) was there
    bool AlternativeExists = false;
};

// The link file as the takeoff (program number 1) reads it.
TProgramLink ReadProgramLink(const QString& SystemPath);
// The link file as the work program ProgramNumber reads it: the numbers of
// AcceptedNumbers count as its own too, and AlternativeFile (none: empty)
// is the exchange file through which another program may start it.
TProgramLink ReadProgramLink(const QString& SystemPath, int ProgramNumber, const QList<int>& AcceptedNumbers,
                             const QString& AlternativeFile);

// The host's quoted name for the messages, or empty for an unknown host.
QString DisplayNameOf(const QString& HostProgramName);

// The message of a failed link check, empty when the program may run:
// neither the link file nor the alternative file, or only a link file of
// another program.
QString LinkCheckMessage(const TProgramLink& Link);

// The first reference file missing from SystemPath, as the message that
// names it; empty when all are there. The timber size data base is that of
// the material code type.
QString CheckReferenceFiles(const QString& SystemPath, MaterialCodeTypeSet mct, const QString& DisplayName);

// The program to start when the window closes: the design program or the
// I-joist details program when one was asked for, else the host; empty when
// nothing is to be started.
QString ProgramToStart(const TProgramLink& Link, bool DesignRequested, bool JoistDetailsRequested);

// The host a work program starts again when it closes: "LUMORA.EXE" or
// "VELTRUM.EXE" (whatever the case of the link file) when the launcher
// started it for its own number; empty when it was started through its
// alternative file, for another number, or by an unknown host.
QString HostToStart(const TProgramLink& Link);

} // namespace TakeoffStartup
