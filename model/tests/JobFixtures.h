#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The job-file fixtures, made by scripts/fixtures/make_job_fixtures.py from
// the documented layouts.
namespace JobFixtures {

inline QString folder()
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/");
}

inline QByteArray fixture(const QString& name)
{
    QFile f(folder() + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace JobFixtures
