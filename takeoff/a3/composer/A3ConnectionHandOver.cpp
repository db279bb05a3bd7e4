#include "takeoff/a3/composer/A3ConnectionHandOver.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXIniFile.h"
#include "dialogs/SuiteProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The file Name in Folder whatever its letter case; Folder + Name when
// there is none.
QString folderFile(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return dir.absoluteFilePath(name);
}

} // namespace

A3ConnectionHandOver::A3ConnectionHandOver(const QString& systemPath, QObject* parent)
    : QObject(parent), m_systemPath(systemPath)
{
    m_timer.setInterval(AnswerInterval);
    connect(&m_timer, &QTimer::timeout, this, &A3ConnectionHandOver::Poll);
    connect(&m_handOver, &SuiteProgramHandOver::Finished, this, [this](bool answered) {
        if (!m_waiting)
            return;
        m_programDone = true;
        m_looksLeft = answered ? LooksAfterLink : 0;
        Poll();
    });
}

bool A3ConnectionHandOver::Start()
{
    if (m_waiting)
        return false;
    if (SuiteProgramStarter::FindProgram(m_systemPath, ProgramExe).isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(SuiteProgramStarter::MissingProgramMessage(ProgramExe));
        return false;
    }
    if (!m_handOver.Start(m_systemPath, ProgramExe, LinkFile, {{QStringLiteral("Program"), QStringLiteral("TakeOff"),
                                                                QStringLiteral("1")}},
                          AnswerFile)) {
        newkelvrawerr::KELVRAShowMessage(SuiteProgramStarter::MissingProgramMessage(ProgramExe));
        return false;
    }
    m_waiting = true;
    m_programDone = false;
    m_looksLeft = 0;
    m_timer.start();
    return true;
}

QStringList A3ConnectionHandOver::ReadAnswer(const QString& file)
{
    const TKXIniFile answer(file);
    QStringList names;
    // a damaged answer never makes more than a sheet can hold
    for (int key = 1; key <= 1000; ++key) {
        const QString value = answer.ReadString(QStringLiteral("Selected"), QString::number(key), QString()).trimmed();
        if (value.isEmpty())
            break;
        names << value;
    }
    return names;
}

void A3ConnectionHandOver::Poll()
{
    if (!m_waiting)
        return;
    const QString file = folderFile(m_systemPath, AnswerFile);
    // the answer is taken once the program has removed the link file (its
    // sign that the answer is complete), or once the program is over
    const bool linkGone = !QFileInfo::exists(folderFile(m_systemPath, LinkFile));
    if (QFileInfo(file).isFile() && (linkGone || m_programDone)) {
        const QStringList names = ReadAnswer(file);
        QFile::remove(file);
        finish(true, names);
        return;
    }
    if (!m_programDone)
        return;
    // the program is over: its answer may still be on its way for a few looks
    if (m_looksLeft-- > 0)
        return;
    QFile::remove(folderFile(m_systemPath, LinkFile));
    finish(false, {});
}

void A3ConnectionHandOver::finish(bool answered, const QStringList& names)
{
    m_waiting = false;
    m_timer.stop();
    if (answered)
        emit Answered(names);
    emit Ended();
}
