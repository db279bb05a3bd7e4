// Opening and saving a job through the plan window's session: a damaged
// file of the job is reported and never saved over, and a save writes all
// of the job's files or none.
#include "takeoff/editor/TakeoffJobSession.h"

#include "core/files/TKXReader.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeoffJobFiles.h"
#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString Job = QStringLiteral("House");

// Every file of the folder, by name.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder + f);
        files.insert(f, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

// A saved two-floor job of four walls a floor, a post and a dimension
// line, its header holding texts and the preferred floor dynamic.
void saveJob(const QString& program, const QString& folder)
{
    ScriptedPrompts quiet;
    TakeoffJobSession session(program);
    session.SystemData->PutLastFileName(folder, Job);
    session.StartNewModel();
    session.ClientData.PutJobName(QStringLiteral("Hill house"));
    session.ClientData.PutReference(QStringLiteral("REF-7"));
    session.ClientData.PutUseEuroCodeDynamicCheckEquations(false);
    TTakeoffData& job = session.TakeoffData;
    job.PutNumberOfFloors_(2);
    for (int f = 1; f <= 2; ++f) {
        for (const auto& [s, e] : {std::pair{QPoint(0, 0), QPoint(0, 3000)}, {QPoint(0, 3000), QPoint(4000, 3000)},
                                   {QPoint(4000, 3000), QPoint(4000, 0)}, {QPoint(4000, 0), QPoint(0, 0)}})
            job.AddExternalData(s, e, f, QStringLiteral("Brick"), QString(), QString(), QString(),
                                QStringLiteral("L"), true);
        job.AddPostsData(QPoint(100 * f, 200), QStringLiteral("P%1").arg(f), -1, f, QStringLiteral("Post"),
                         QStringLiteral("note"), 90, 90);
        job.AddDimensionLineData(QPoint(0, 0), QPoint(900, 0), QPoint(0, -300), -1, f, THorizontial, nullptr);
    }
    ASSERT_TRUE(session.Save()) << quiet.texts().join(u'|').toStdString();
}

QList<qsizetype> valueEnds(const QByteArray& stream)
{
    QList<qsizetype> ends;
    TKXReader r(stream);
    while (!r.atEnd()) {
        r.ReadVariant();
        ends.append(qsizetype(r.position()));
    }
    return ends;
}

struct Damage {
    std::string name;
    QString suffix;      // the file damaged
    QByteArray bytes;    // what it holds then
    bool dropStream = false;
};

} // namespace

// The table of damaged jobs: each of the header, the model's stream and
// the model's ini file alone, cut at value or line boundaries and inside
// them, emptied or of random bytes. Opening the job says so, the window's
// floor dynamic and texts are not taken from a part-read header, and
// neither Save, Save As over it nor the autosave changes any file.
TEST(TakeoffJobSessionFiles, ADamagedJobIsReportedAndNoSaveWritesOverIt)
{
    TestFolder program, good;
    saveJob(program.path(), good.path());
    const QMap<QString, QByteArray> whole = snapshot(good.path());
    const QByteArray tct = whole.value(Job + QStringLiteral(".TCT"));
    const QByteArray tofn = whole.value(Job + QStringLiteral(".TOFN"));
    const QByteArray tof = whole.value(Job + QStringLiteral(".TOF"));
    ASSERT_FALSE(tct.isEmpty());
    ASSERT_FALSE(tofn.isEmpty());
    ASSERT_FALSE(tof.isEmpty());

    QByteArray random(1500, '\0');
    quint32 seed = 99;
    for (char& c : random) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    QList<Damage> cases;
    for (const auto& [suffix, bytes] : {std::pair{QStringLiteral(".TCT"), tct}, {QStringLiteral(".TOFN"), tofn}}) {
        const QList<qsizetype> ends = valueEnds(bytes);
        // a value boundary every so often, and the inside of the value after it
        for (qsizetype i = 0; i + 1 < ends.size(); i += std::max<qsizetype>(1, ends.size() / 12)) {
            cases.append({suffix.toStdString() + " cut after a value at " + std::to_string(ends.at(i)), suffix,
                          bytes.left(ends.at(i))});
            cases.append({suffix.toStdString() + " cut inside a value at " + std::to_string(ends.at(i) + 2), suffix,
                          bytes.left(ends.at(i) + 2)});
        }
        cases.append({suffix.toStdString() + " one byte short", suffix, bytes.chopped(1)});
        cases.append({suffix.toStdString() + " empty", suffix, QByteArray()});
        cases.append({suffix.toStdString() + " random", suffix, random});
    }
    for (qsizetype at = tof.indexOf('\n', tof.size() / 3); at >= 0 && at + 1 < tof.size();
         at = tof.indexOf('\n', at + tof.size() / 5 + 1)) {
        cases.append({".TOF alone cut after a line at " + std::to_string(at + 1), QStringLiteral(".TOF"),
                      tof.left(at + 1), true});
        cases.append({".TOF alone cut inside a line at " + std::to_string(at - 3), QStringLiteral(".TOF"),
                      tof.left(at - 3), true});
    }
    cases.append({".TOF alone cut before its last line", QStringLiteral(".TOF"),
                  tof.left(tof.lastIndexOf('\n', tof.size() - 2) + 1), true});
    cases.append({".TOF alone empty", QStringLiteral(".TOF"), QByteArray(), true});
    cases.append({".TOF alone random", QStringLiteral(".TOF"), random, true});

    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        TestFolder dir;
        for (auto it = whole.cbegin(); it != whole.cend(); ++it)
            dir.write(it.key(), it.value());
        if (d.dropStream)
            QFile::remove(dir.file(Job + QStringLiteral(".TOFN")));
        dir.write(Job + d.suffix, d.bytes);
        const QMap<QString, QByteArray> before = snapshot(dir.path());

        ScriptedPrompts prompts;
        TakeoffJobSession session(program.path());
        session.SystemData->PutLastFileName(dir.path(), Job);
        EXPECT_EQ(session.LoadJob(dir.path(), Job, QSize(640, 600), 20), TakeoffJobSession::JobLoad::Failed);
        EXPECT_TRUE(session.TakeoffData.GetLoadError());
        ASSERT_EQ(prompts.asked().size(), 1) << prompts.texts().join(u'|').toStdString();
        EXPECT_TRUE(prompts.texts().first().contains(Job + d.suffix) ||
                    prompts.texts().first().startsWith(QStringLiteral("An error has occured reading in")))
            << prompts.texts().first().toStdString();
        if (d.suffix == QStringLiteral(".TCT")) {
            // nothing of a part-read header is shown as the job's
            EXPECT_TRUE(session.ClientData.GetJobName().isEmpty());
            EXPECT_TRUE(session.ClientData.GetReference().isEmpty());
        }
        EXPECT_FALSE(session.Save());
        EXPECT_FALSE(session.AutoSave());
        EXPECT_FALSE(session.SaveAs(dir.file(Job + QStringLiteral(".TCT"))));
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

// A disk that fills part way through a save: the failure names the file
// being written, and every file of the job stays as it was, the header too.
TEST(TakeoffJobSessionFiles, AFullDiskLeavesEveryFileOfTheJobAsItWas)
{
    TestFolder program, dir;
    saveJob(program.path(), dir.path());
    ScriptedPrompts prompts;
    TakeoffJobSession session(program.path());
    session.SystemData->PutLastFileName(dir.path(), Job);
    ASSERT_EQ(session.LoadJob(dir.path(), Job, QSize(640, 600), 20), TakeoffJobSession::JobLoad::Loaded)
        << prompts.texts().join(u'|').toStdString();
    session.ClientData.PutJobName(QStringLiteral("Changed"));
    session.TakeoffData.AddPostsData(QPoint(5, 5), QStringLiteral("P9"), -1, 1, QString(), QString(), 90, 90);
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    long long total = 0;
    for (const QByteArray& b : before)
        total += b.size();
    // the disk fills in each of the files, the header (written last) too
    for (long long room : {0LL, 100LL, total / 3, total * 2 / 3, total - 200}) {
        SCOPED_TRACE(room);
        const qsizetype asked = prompts.asked().size();
        {
            FullDisk disk(room);
            EXPECT_FALSE(session.Save());
        }
        ASSERT_EQ(prompts.asked().size(), asked + 1);
        const QString text = prompts.asked().last().text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The job could not be saved: "))) << text.toStdString();
        EXPECT_TRUE(text.contains(dir.path() + Job + u'.')) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(".saving"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("cannot read"))) << text.toStdString();
        EXPECT_EQ(snapshot(dir.path()), before);
        EXPECT_EQ(snapshot(program.path()).keys(), QStringList()) << "nothing is staged in the program folder";
    }
    // with room again, the save writes both
    ASSERT_TRUE(session.Save());
    TakeoffJobSession again(program.path());
    ASSERT_EQ(again.LoadJob(dir.path(), Job, QSize(640, 600), 20), TakeoffJobSession::JobLoad::Loaded);
    EXPECT_EQ(again.ClientData.GetJobName(), QStringLiteral("Changed"));
    EXPECT_EQ(again.TakeoffData.GetStartData(1)->StartPosts.size(), 2);
}

// The same on a real file system too small for the job, where one can be
// mounted, with the program folder on another file system.
TEST(TakeoffJobSessionFiles, ARealFullFileSystemLeavesTheJobAsItWas)
{
    SmallFileSystem disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    TestFolder program;
    saveJob(program.path(), disk.path());
    ScriptedPrompts prompts;
    TakeoffJobSession session(program.path());
    session.SystemData->PutLastFileName(disk.path(), Job);
    ASSERT_EQ(session.LoadJob(disk.path(), Job, QSize(640, 600), 20), TakeoffJobSession::JobLoad::Loaded);
    const QMap<QString, QByteArray> before = snapshot(disk.path());
    const QStringList programFiles = snapshot(program.path()).keys();
    session.ClientData.PutNotes(QString(40000, u'n'));
    for (int i = 0; i < 400; ++i)
        session.TakeoffData.AddPostsData(QPoint(i, i), QStringLiteral("P%1").arg(i + 10), -1, 1,
                                         QString(60, u'd'), QString(60, u'n'), 90, 90);
    EXPECT_FALSE(session.Save());
    ASSERT_FALSE(prompts.asked().isEmpty());
    EXPECT_TRUE(prompts.asked().last().text.contains(disk.path() + Job + u'.')) << prompts.asked().last().text.toStdString();
    EXPECT_EQ(snapshot(disk.path()), before);
    EXPECT_EQ(snapshot(program.path()).keys(), programFiles);
    EXPECT_TRUE(saveTemporaries(disk.path()).isEmpty());
}
