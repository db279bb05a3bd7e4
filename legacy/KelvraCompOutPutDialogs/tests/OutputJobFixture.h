/*
 * Writes the files of a small design job into a test folder and makes settings that point at it. A
 * test builds its records with beam(), stores them with writeMembers() and passes the same folder
 * to settingsFor(), so that the code under test finds the job by folder and name. The helpers
 * share the default job name, and a test that gives another name has to give it to each of them.
 */
#pragma once

// A member-design job laid into a test folder: the member file written
// record by record (dates as given), ancillary marks, module files and
// page templates.
#include "core/files/TKXWriter.h"
#include "core/text/TDateTime.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace OutputJobFixture {

inline const QString Job = QStringLiteral("JOB");

// Both mark fields get the same name, and the edit date is fixed by default so that results do not
// depend on the clock.
inline TBeamDetails beam(const QString& mark, bool sched = true, bool comps = true, bool frame = false,
                         const QDate& edited = QDate(2024, 1, 1))
{
    TBeamDetails b;
    b.BM_Mark = mark;
    b.LD_Mark = mark;
    b.PrintToSched = sched;
    b.PrintToComps = comps;
    b.ImportFrame = frame;
    b.DateMarkLastEdited = DateTimeValue::fromDate(edited);
    b.Description = QStringLiteral("Beam ") + mark;
    return b;
}

inline void writeMembers(const TestFolder& folder, const QList<TBeamDetails>& marks, const QString& job = Job)
{
    QByteArray bytes;
    {
        // The inner block ends the writer's life before the bytes are used, so nothing it may
        // still hold is missing from the file.
        TKXWriter writer(&bytes);
        writer.SetEightBitStrings(true);
        // The order is the file's layout: version, number of marks, then the records. The count
        // has to match the records that follow, so two marks give a 2 and two records.
        writer.WriteInteger(KelvraCompMemberDataTransfer::MemberFileVersion);
        writer.WriteInteger(static_cast<qint32>(marks.size()));
        for (const TBeamDetails& m : marks)
            KelvraCompMemberDataTransfer::WriteMark(writer, m);
    }
    folder.write(job + QStringLiteral(".NBM"), bytes);
}

inline void writeAncillary(const TestFolder& folder, const QStringList& marks, const QString& job = Job)
{
    QList<KelvraCompAncillaryMemberTransfer::AncillaryMember> members;
    for (const QString& m : marks)
        members.append({m, QStringLiteral("90x45 MGP10"), QStringLiteral("Lintel ") + m, QString(), 0});
    KelvraCompAncillaryMemberTransfer::WriteAncillaryMembers(folder.path(), job, members);
}

// An empty module file of the job: its existence is all that counts.
inline void touch(const TestFolder& folder, const QString& extension, const QString& job = Job)
{
    folder.write(job + extension, QByteArray("x"));
}

// The name is joined straight on to the folder, so the folder must end in a slash: "pages/" and
// "A" give "pages/A.PLF", but "pages" would give "pagesA.PLF" beside it.
inline void templates(const QString& folder, const QStringList& names)
{
    QDir().mkpath(folder);
    for (const QString& n : names) {
        QFile f(folder + n + QStringLiteral(".PLF"));
        f.open(QIODevice::WriteOnly);
        f.write("layout");
    }
}

// Program settings pointing at the job.
inline std::unique_ptr<TKelvraSystemData> settingsFor(const TestFolder& programFolder, const TestFolder& jobFolder,
                                                      const QString& job = Job)
{
    auto settings = std::make_unique<TKelvraSystemData>(programFolder.path());
    // Names the job as the last file used, which is how the settings lead to it.
    settings->PutLastFileDetails(jobFolder.path(), job);
    return settings;
}

} // namespace OutputJobFixture
