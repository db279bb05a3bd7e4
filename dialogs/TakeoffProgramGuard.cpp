#include "dialogs/TakeoffProgramGuard.h"

#include <QDir>

TakeoffProgramGuard::TakeoffProgramGuard(const QString& Folder, const QString& Program)
{
    const QDir folder(Folder.isEmpty() ? QDir::tempPath() : Folder);
    QString user = qEnvironmentVariable("USER");
    user.remove(QLatin1Char('/'));
    m_path = folder.filePath(QStringLiteral("%1-%2.lock").arg(Program, user));
    m_lock = std::make_unique<QLockFile>(m_path);
    // a lock is never stale by age: a takeoff may run for days
    m_lock->setStaleLockTime(0);
}

bool TakeoffProgramGuard::tryAcquire(int TimeoutMs)
{
    return m_lock->isLocked() || m_lock->tryLock(TimeoutMs);
}
