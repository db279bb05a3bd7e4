#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps a second copy of a program of the suite from running for the same
// user: the two would fight over the settings and the job files. The lock
// is a file in the temporary folder, dropped when its holder ends (also
// when it crashed, as the lock names a process that is gone).
class TakeoffProgramGuard {
public:
    // The lock file of the user for Program; Folder empty for the temporary
    // folder.
    explicit TakeoffProgramGuard(const QString& Folder = QString(),
                                 const QString& Program = QStringLiteral("LumoraTakeoff"));

    // True when this copy holds the lock (now or before), waiting up to
    // TimeoutMs for a holder that is about to end.
    bool tryAcquire(int TimeoutMs = 0);
    QString lockFile() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
