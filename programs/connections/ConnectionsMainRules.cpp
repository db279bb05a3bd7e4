/*
 * Reads the link files a caller leaves in the system folder, checks that the selector may run, and
 * passes the chosen bracket back through an answer file. FirstPaintCheck takes the link that
 * ReadConnectionsLink gives; the TBracketsLink of ReadBracketsLink feeds LinkModeTimberNotes. The
 * functions keep no state between calls: what they share is the files on disk, found through
 * SuitePaths::resolve. ReadBracketsLink has to run before FinishLinkMode, which deletes its file.
 */
#include "programs/connections/ConnectionsMainRules.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "programs/connections/ConnectionPictureList.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace ConnectionsMainRules {

namespace {

const QString ProgramSection = QStringLiteral("Program");
const QString AnswerSection = QStringLiteral("1");

bool exists(const QString& SystemPath, const QString& Name)
{
    return QFileInfo(SuitePaths::resolve(SystemPath, Name)).isFile();
}

QString notFound(const QString& Name, const QString& DisplayName)
{
    return QStringLiteral("File not found : ") + Name + QStringLiteral("\nRe-install ") + DisplayName
        + QStringLiteral(".");
}

} // namespace

TakeoffStartup::TProgramLink ReadConnectionsLink(const QString& SystemPath)
{
    return TakeoffStartup::ReadProgramLink(SystemPath, ProgramNumber, {}, BracketsLinkFile);
}

QString FirstPaintCheck(const QString& SystemPath, const TakeoffStartup::TProgramLink& Link, bool* Error)
{
    if (Error)
        *Error = false;
    const QString link = TakeoffStartup::LinkCheckMessage(Link);
    if (!link.isEmpty())
        return link;
    // Set ahead of the two file checks so that both of their returns leave it true; the link
    // message above returns with it false, and it is cleared again once the checks pass.
    if (Error)
        *Error = true;
    // Either catalogue name is enough to go on; when neither is there, the message names only
    // CatalogueFile.
    if (!exists(SystemPath, CatalogueFile) && !exists(SystemPath, OldestCatalogueFile))
        return notFound(CatalogueFile, Link.DisplayName);
    if (!exists(SystemPath, ConnectionPictureList::PictureOrderFile))
        return notFound(ConnectionPictureList::PictureOrderFile, Link.DisplayName);
    if (Error)
        *Error = false;
    return {};
}

TBracketsLink ReadBracketsLink(const QString& SystemPath)
{
    TBracketsLink link;
    const QString file = SuitePaths::resolve(SystemPath, BracketsLinkFile);
    link.Exists = QFileInfo(file).isFile();
    // Without the file the defaults stand: Exists false, sizes and reactions 0.
    // LinkModeTimberNotes then returns no notes.
    if (!link.Exists)
        return link;
    const TKXIniFile ini(file);
    // the sign of a reaction says nothing here: both are magnitudes
    link.ReactUp = std::fabs(ini.ReadReal(ProgramSection, QStringLiteral("ReactUp"), 0));
    link.ReactDown = std::fabs(ini.ReadReal(ProgramSection, QStringLiteral("ReactDown"), 0));
    // A negative size becomes 0, the value for "not given": -45 in the file reads as 0, so the
    // tests for a size above 0 treat it like a missing key.
    link.TimberDepth = std::max(0, ini.ReadInteger(ProgramSection, QStringLiteral("TimberDepth"), 0));
    link.TimberWidth = std::max(0, ini.ReadInteger(ProgramSection, QStringLiteral("TimberWidth"), 0));
    link.LastFilePath = ini.ReadString(ProgramSection, QStringLiteral("LastFilePath"), QString());
    link.LastFileName = ini.ReadString(ProgramSection, QStringLiteral("LastFileName"), QString());
    return link;
}

bool WriteAnswer(const QString& SystemPath, const QString& ConnectName, int Option, QString* Error)
{
    TKXIniFile ini(SuitePaths::resolve(SystemPath, AnswerFile));
    ini.beginFreshUpdate();
    ini.WriteString(AnswerSection, QStringLiteral("1"), ConnectName);
    ini.WriteInteger(AnswerSection, QStringLiteral("2"), Option);
    const bool ok = ini.endUpdate();
    if (!ok && Error)
        *Error = ini.lastError();
    return ok;
}

bool AnswerExists(const QString& SystemPath)
{
    return exists(SystemPath, AnswerFile);
}

bool FinishLinkMode(const QString& SystemPath, QString* Error)
{
    // The || keeps an answer already on disk: WriteAnswer runs only when there is none, so a
    // bracket chosen earlier is not overwritten by the empty name and option 0. The result tells
    // of the answer alone, not of the deletion below.
    const bool ok = AnswerExists(SystemPath) || WriteAnswer(SystemPath, QString(), 0, Error);
    QFile::remove(SuitePaths::resolve(SystemPath, BracketsLinkFile));
    return ok;
}

QStringList LinkModeTimberNotes(const TBracketsLink& Link, int Placed)
{
    QStringList notes;
    if (!Link.Exists)
        return notes;
    // a member handed over without its depth; a caller with no member at
    // all (the client details) gives neither and is not told
    if (Link.TimberDepth <= 0 && Link.TimberWidth > 0)
        notes.append(QStringLiteral("No timber depth was handed over: the brackets of every depth are shown."));
    // Independent of the note above, so both can appear: depth 0, width 45 and no picture placed
    // give the missing-depth note and then "45 wide". Depth 240 with width 45 gives "240 x 45".
    if (Placed == 0) {
        QString size;
        if (Link.TimberDepth > 0 && Link.TimberWidth > 0)
            size = QString::number(Link.TimberDepth) + QStringLiteral(" x ") + QString::number(Link.TimberWidth);
        else if (Link.TimberDepth > 0)
            size = QString::number(Link.TimberDepth) + QStringLiteral(" deep");
        else
            size = QString::number(Link.TimberWidth) + QStringLiteral(" wide");
        notes.append(QStringLiteral("No bracket of the catalogue fits a member of ") + size
                     + QStringLiteral(" mm. Close the selector and check the member's size."));
    }
    return notes;
}

QString ProgramToStart(const TakeoffStartup::TProgramLink& Link, bool BracketsLinkExists)
{
    if (BracketsLinkExists)
        return {};
    return TakeoffStartup::HostToStart(Link);
}

} // namespace ConnectionsMainRules
