/*
 * Saves whole jobs into a temporary folder, loads them back and checks both the records and the
 * bytes of the files. fill() makes the usual job, base() and load() name it JOB1, and
 * expectSameJob() compares two jobs floor by floor. A save writes the .TOF ini file and the .TOFN
 * stream together; a load takes the stream when it is there and the ini file when it is not, so
 * tests remove or damage one to reach the other path. A failed load sets the load error, after
 * which the job refuses to save.
 */
#include "model/takeoff/TakeoffJobFiles.h"

#include "bench/BenchThreeFloorJob.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXWriter.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCryptographicHash>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// A two-floor job holding every kind of record the job files carry.
void fill(TTakeoffData& job)
{
    // The number of floors comes first, as the calls below write to floor 2 as well.
    job.PutNumberOfFloors_(2);
    job.CacScale(600, 640, 20);
    job.PutDefaultLoad(fll, 1.5);
    job.PutWindSpeedUltimate(41);
    job.PutCyclonic(true);
    // "~" separates the fields of the stored texts. It stands inside labels, names and notes here
    // to show that it comes back as text and does not split a field.
    job.PutFloorLabel(2, QStringLiteral("Upper ~ level"));
    job.PutSubFloorPlan(1, true);
    job.PutPickingSlipNumber(2, QStringLiteral("PS-7"));
    job.PutDXFPlanShift(2, QPoint(-5, 9));
    for (int f = 1; f <= 2; ++f) {
        job.AddPostsData(QPoint(100 * f, 200), QStringLiteral("P%1").arg(f), -1, f, QStringLiteral("Post ~ 90"),
                         QStringLiteral("note 1\r\nnote ~ 2"), 90, 90);
        QStringList service{QStringLiteral("0 0"), QStringLiteral("1000 0"), QStringLiteral("1000 800")};
        job.AddNewServiceData(service, f);
        job.PutServicedataServiceName(QStringLiteral("Duct"));
        job.PutServiceServiceWidth(150);
        job.PutServicedataNotes(QStringLiteral("under\nthe stair"));
        QStringList points{QStringLiteral("0 0"), QStringLiteral("500 0"), QStringLiteral("900 0")};
        job.AddDimensionLineData(QPoint(0, 0), QPoint(900, 0), QPoint(0, -300), -1, f, TAligned, &points);
        job.AddOverRideOrderLengthPtr(f, QStringLiteral("MGP10 90x45"));
        job.PutGroupedOrderLength(QStringList{QStringLiteral("4.8"), QStringLiteral("6.0")});
        job.AddGirderTruss(QPoint(0, 3000), QPoint(6000, 3000), f, QStringLiteral("GT1"));
        job.AddToiletsData(QPoint(2000, 2000), -1, f);
        job.GetConstructData().AddConstructData(QPoint(0, 0), QPoint(0, 5000), job.LastMark, f, &job);
        job.GetTextData().AddNewLeader(QPoint(10, 10), QPoint(500, 500), f, KXFont());
        // Two spaces in a row, so that a reader or writer which closed them up would be noticed.
        job.GetTextData().PutLeaderText(QStringLiteral("Check  bearer"));
        job.AddInternalData(QPoint(1000, 0), QPoint(1000, 3000), f, QStringLiteral("Frame ~ 70"), QString(), QString(),
                            QString(), QStringLiteral("R"));
    }
    // Floor 1 is a sub-floor plan: its external walls are not stored.
    for (const auto& [s, e] : {std::pair{QPoint(0, 0), QPoint(0, 3000)}, {QPoint(0, 3000), QPoint(4000, 3000)},
                               {QPoint(4000, 3000), QPoint(4000, 0)}, {QPoint(4000, 0), QPoint(0, 0)}})
        job.AddExternalData(s, e, 2, QStringLiteral("Brick"), QString(), QString(), QString(), QStringLiteral("L"),
                            true);
}

// The path without an extension: Save puts .TOF, .TOFN and the other endings on it. Load takes the
// folder and the name apart instead.
QString base(const TestFolder& dir)
{
    return dir.file(QStringLiteral("JOB1"));
}

// With ask set, the load may put the autosave question; by default it does not. The three scale
// numbers are those fill() gives to CacScale, so both jobs work at the same scale.
bool load(TTakeoffData& job, const TestFolder& dir, bool ask = false)
{
    return job.Load(dir.path(), QStringLiteral("JOB1"), dir.path(), nullptr, 600, 640, 20, ask);
}

// Compares job b, as loaded, with job a, as saved. Neither is const, because the construction and
// leader records are reached by moving a current position inside the job. dimensionPoints is false
// for a job read from the ini file, where the points of a dimension line are not kept. An ASSERT
// that fails here ends this function only, and the calling test goes on.
void expectSameJob(TTakeoffData& a, TTakeoffData& b, bool dimensionPoints)
{
    ASSERT_EQ(b.GetNumberOfFloors(), 2);
    EXPECT_EQ(b.GetDefaultLoads(), a.GetDefaultLoads());
    EXPECT_EQ(b.GetFloorLabel(2), QStringLiteral("Upper ~ level"));
    EXPECT_TRUE(b.GetSubFloorPlan(1));
    EXPECT_EQ(b.GetPickingSlipNumber(2), QStringLiteral("PS-7"));
    EXPECT_EQ(b.GetDXFPlanShift(2), QPoint(-5, 9));
    // Marks are drawn upwards from LastMark, so the loaded job may stand higher than the saved one
    // but not lower, or a new element could be given a mark already taken.
    EXPECT_GE(b.LastMark, a.LastMark);
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE(f);
        const TStartData& x = *a.GetStartData(f);
        const TStartData& y = *b.GetStartData(f);
        EXPECT_EQ(y.StartPosts, x.StartPosts);
        EXPECT_EQ(y.StartServiceData, x.StartServiceData);
        EXPECT_EQ(y.StartOverRideOrderLengthData, x.StartOverRideOrderLengthData);
        EXPECT_EQ(y.startGirderTrussData, x.startGirderTrussData);
        EXPECT_EQ(y.StartToilets, x.StartToilets);
        // Checked first, as first() below must not be called on an empty list.
        ASSERT_EQ(y.StartDimensionLine.size(), 1);
        TDimensionLine dx = x.StartDimensionLine.first();
        // The expected copy loses its points, so that the rest of the record can still be compared
        // as a whole.
        if (!dimensionPoints) {
            dx.PointsActual.clear();
            dx.PointsScreen.clear();
        }
        TDimensionLine dy = y.StartDimensionLine.first();
        // screen points are derived: compare the stored ones
        for (TDimensionLine* d : {&dx, &dy}) {
            d->P1 = d->P2 = d->P3 = d->P4 = d->StartScreen = d->EndScreen = d->TextLineScreen = QPoint();
            d->PointsScreen.clear();
        }
        EXPECT_EQ(dy, dx);
        // Both jobs are set to the first construction record of the floor before their current
        // records are compared; the pointers read below mean nothing without this step.
        ASSERT_TRUE(a.GetConstructData().SetConstructToStart(f));
        ASSERT_TRUE(b.GetConstructData().SetConstructToStart(f));
        EXPECT_EQ(*b.GetConstructData().GetConstructDataPtr(), *a.GetConstructData().GetConstructDataPtr());
        ASSERT_TRUE(b.GetTextData().SetLeaderToStart(f));
        a.GetTextData().SetLeaderToStart(f);
        EXPECT_EQ(b.GetTextData().GetLeaderText_(), QStringLiteral("Check  bearer"));
        EXPECT_EQ(b.GetTextData().GetLeaderSearchMark(), a.GetTextData().GetLeaderSearchMark());
        EXPECT_EQ(b.GetTextData().GetLeaderEndPoint(), QPoint(500, 500));
        const TTakeoffWallData& wa = a.GetTakeoffWallData();
        const TTakeoffWallData& wb = b.GetTakeoffWallData();
        EXPECT_EQ(wb.GetStartInternalWall(f), wa.GetStartInternalWall(f));
        EXPECT_EQ(wb.GetStartExternalWall(f), wa.GetStartExternalWall(f));
        EXPECT_EQ(wb.internalCount(f), 1);
        // The four external walls are on floor 2. Floor 1 must come back with none.
        EXPECT_EQ(wb.externalCount(f), f == 2 ? 4 : 0);
    }
}

} // namespace

TEST(TakeoffJobFiles, TwoFloorJobComesBackFromTheStreamAndFromTheIni)
{
    TestFolder dir;
    ScriptedPrompts quiet;
    TTakeoffData job;
    fill(job);
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    EXPECT_TRUE(quiet.asked().isEmpty());
    for (const char* e : {"JOB1.TOF", "JOB1.TOFN", "JOB1.TVF", "JOB1.TAM"})
        EXPECT_TRUE(dir.exists(QString::fromLatin1(e))) << e;
    // The all-marks file lists the marks given to members; P2 is the post of floor 2, so the
    // second floor is covered as well.
    EXPECT_TRUE(dir.read(QStringLiteral("JOB1.TAM")).contains("P2=0"));
    // line breaks in ini values, written as the text fields write them
    const QByteArray ini = dir.read(QStringLiteral("JOB1.TOF"));
    // The carriage return and line feed become &#13;&#10; and the "~" becomes &#126;. A raw line
    // break would end the value early, as an ini value takes one line.
    EXPECT_TRUE(ini.contains("Notes=note 1&#13;&#10;note &#126; 2"));
    EXPECT_TRUE(ini.contains("Notes=under&#10;the stair"));

    TTakeoffData back;
    ASSERT_TRUE(load(back, dir)) << back.lastLoadError().toStdString();
    EXPECT_FALSE(back.GetLoadError());
    expectSameJob(job, back, true);

    // With the stream gone the load falls back on the ini file. The same job must come out, except
    // for the points of the dimension lines.
    QFile::remove(dir.file(QStringLiteral("JOB1.TOFN")));
    TTakeoffData fromIni;
    ASSERT_TRUE(load(fromIni, dir));
    expectSameJob(job, fromIni, false);
    EXPECT_TRUE(quiet.asked().isEmpty());
}

// Checks the layout of the stream against bytes written out by hand, so that an error made alike
// in writer and reader, which a round trip would not show, is still caught.
TEST(TakeoffJobFiles, FreshJobStreamStartsWithTheRootValues)
{
    TestFolder dir;
    TTakeoffData job;
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    const QByteArray stream = dir.read(QStringLiteral("JOB1.TOFN"));
    // A short string is the byte 6, one byte of length and the text. The length must fit that
    // single byte; the longest text used here, the default loads, has 68 characters.
    auto str = [](const char* s) { return QByteArray(1, 6) + QByteArray(1, char(qstrlen(s))) + QByteArray(s); };
    // The pieces with zero bytes in them are given their length, because a QByteArray made from a
    // plain literal would stop at the first zero.
    const QByteArray expected =
        str("0.00~0.00~0.00~0.00~0.00~0.00~0.00~0.00~0~0.00~0~0.00~0.00~0.00~0.00") + str("1~1~0~0~1~~~") +
        QByteArray("\x12\0\0\0\0", 5) +                 // no nails: the empty text
        str("~1~0~0~0~~0~~0 0~") + QByteArray("\x12\0\0\0\0", 5) +
        QByteArray("\x02\x00", 2) + QByteArray("\x12\0\0\0\0", 5);
    // Only the start is compared byte for byte; the reader below goes over the whole stream again
    // from its first value.
    EXPECT_EQ(stream.left(expected.size()), expected);
    // An independent read of the whole stream: every value in its kind.
    TKXReader r(stream);
    // Default loads, general values, nails, floor text and saw-cut items, already compared as
    // bytes above.
    for (int i = 0; i < 5; ++i)
        r.ReadString();
    EXPECT_EQ(r.ReadInteger(), 0);
    r.ReadString();
    EXPECT_EQ(r.ReadFloat(), 0.0);
    // Each empty block is just its count, a single 0. A block added to or dropped from the format
    // shifts the values behind it, and the checks below then fail.
    for (int block = 0; block < 10; ++block)
        EXPECT_EQ(r.ReadInteger(), 0) << block;   // leaders, walls .. beams, lintels .. override lengths of floor 1
    EXPECT_EQ(r.ReadString(), QStringLiteral("~~~~~"));   // joist areas: no setout points,
    EXPECT_EQ(r.ReadInteger(), 0);                         // no areas
    EXPECT_EQ(r.ReadInteger(), 0);                         // no floor sheeting areas
    EXPECT_EQ(r.ReadInteger(), 0);                // cost increases
    EXPECT_EQ(r.ReadFloat(), 0.0);
    EXPECT_EQ(r.ReadFloat(), 0.0);
    EXPECT_EQ(r.ReadString(), QString());
    EXPECT_EQ(r.ReadString(), QString());
    EXPECT_EQ(r.ReadFloat(), 0.0);
    EXPECT_EQ(r.ReadInteger(), 0);
    EXPECT_EQ(r.ReadInteger(), 0);
    // Nothing may follow the last value, or the walk has missed a part.
    EXPECT_TRUE(r.atEnd());
}

TEST(TakeoffJobFiles, TwoSavesKeepOneBackupPairOfTheFirst)
{
    TestFolder dir;
    ScriptedPrompts quiet;
    TTakeoffData job;
    fill(job);
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    // The first pair is read before the second save moves it to .TO_ and .TO_N.
    const QByteArray ini1 = dir.read(QStringLiteral("JOB1.TOF")), stream1 = dir.read(QStringLiteral("JOB1.TOFN"));
    // A leftover autosave pair. An ordinary save makes it out of date and has to remove both
    // files.
    dir.write(QStringLiteral("JOB1.ASV"), "[stale]\n");
    dir.write(QStringLiteral("JOB1.ASVN"), "x");
    // The label is changed so that the second .TOF differs from the first; with equal files the
    // check on the backup would prove nothing.
    job.PutFloorLabel(1, QStringLiteral("Ground"));
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    EXPECT_EQ(dir.read(QStringLiteral("JOB1.TO_")), ini1);
    EXPECT_EQ(dir.read(QStringLiteral("JOB1.TO_N")), stream1);
    EXPECT_NE(dir.read(QStringLiteral("JOB1.TOF")), ini1);
    EXPECT_FALSE(dir.exists(QStringLiteral("JOB1.ASV")));
    EXPECT_FALSE(dir.exists(QStringLiteral("JOB1.ASVN")));
    // Hidden files are listed too, so a temporary file left by the save would show. The sort is by
    // character code, which puts "_" after "F" and so .TO_ after .TOFN.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, QStringList({"JOB1.TAM", "JOB1.TOF", "JOB1.TOFN", "JOB1.TO_", "JOB1.TO_N", "JOB1.TVF"}));
}

TEST(TakeoffJobFiles, FailedSaveKeepsEveryFile)
{
    TestFolder dir;
    ScriptedPrompts prompts;
    TTakeoffData job;
    fill(job);
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    // Saved twice, so that the backup pair is there as well and a failed save can be seen to leave
    // it alone.
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QList<QByteArray> before;
    for (const QString& f : files)
        before.append(dir.read(f));
    job.PutFloorLabel(1, QStringLiteral("Changed"));
    // The room is nothing, then a little, then more, so that the save runs out at different points
    // of its work. Each round starts from the files the round before has left unchanged.
    for (long long room : {0LL, 100LL, 3000LL}) {
        SCOPED_TRACE(room);
        {
            // The full disk lasts for this block only; the files are listed and read back after it
            // has ended.
            FullDisk disk(room);
            EXPECT_FALSE(job.Save(base(dir), dir.path(), false));
        }
        ASSERT_FALSE(prompts.asked().isEmpty());
        EXPECT_TRUE(prompts.asked().last().text.startsWith(QStringLiteral("The job could not be saved: ")));
        // The same names, hidden ones included: a failed save leaves no half-written or temporary
        // file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
        for (int i = 0; i < files.size(); ++i)
            EXPECT_EQ(dir.read(files.at(i)), before.at(i)) << files.at(i).toStdString();
    }
}

TEST(TakeoffJobFiles, DamagedPostsBlockIsReportedOnceAndTheJobIsNotSavedOver)
{
    TestFolder dir;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.AddPostsData(QPoint(1, 2), QStringLiteral("P1"), -1, 1, QString(), QString(), 90, 90);
    {
        ScriptedPrompts quiet;
        ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    }
    // Cut the stream inside the post's notes.
    QByteArray stream = dir.read(QStringLiteral("JOB1.TOFN"));
    // The post at (1, 2) with mark P1 is found by its text. The text searched for is 7 bytes long,
    // so cutting at + 12 keeps 5 bytes beyond it.
    const qsizetype at = stream.indexOf("1 2~P1~");
    ASSERT_GT(at, 0);
    stream.truncate(at + 12);
    dir.write(QStringLiteral("JOB1.TOFN"), stream);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QList<QByteArray> before;
    for (const QString& f : files)
        before.append(dir.read(f));

    ScriptedPrompts prompts;
    TTakeoffData back;
    // The .TOF beside the damaged stream is whole, yet the load fails: a stream that is there but
    // damaged is reported, not quietly replaced by the ini file.
    EXPECT_FALSE(load(back, dir));
    EXPECT_TRUE(back.GetLoadError());
    ASSERT_EQ(prompts.texts(), QStringList({QString::fromLatin1(TakeoffJobFiles::PostsReadMessage)}));
    EXPECT_FALSE(back.Save(base(dir), dir.path(), false));
    EXPECT_EQ(prompts.texts().last(), QString::fromLatin1(TakeoffJobFiles::LoadErrorSaveMessage));
    // The autosave is refused too, as it would otherwise leave a pair that offers the half-read
    // job at the next opening.
    EXPECT_FALSE(back.Save(base(dir), dir.path(), true));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), files);
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(dir.read(files.at(i)), before.at(i));
}

TEST(TakeoffJobFiles, AutosaveQuestion)
{
    // The same steps with either answer. The ordinary save holds the default label of floor 1, and
    // the autosave made after it holds "Autosaved", so the label tells which pair was read.
    for (TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        TestFolder dir;
        TTakeoffData job;
        fill(job);
        {
            ScriptedPrompts quiet;
            ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
            job.PutFloorLabel(1, QStringLiteral("Autosaved"));
            ASSERT_TRUE(job.Save(base(dir), dir.path(), true));
        }
        EXPECT_TRUE(dir.exists(QStringLiteral("JOB1.ASVN")));
        ScriptedPrompts prompts({answer});
        TTakeoffData back;
        // The last argument lets the load ask; the question takes the one scripted answer.
        ASSERT_TRUE(load(back, dir, true));
        ASSERT_EQ(prompts.texts(), QStringList({QString::fromLatin1(TakeoffJobFiles::AutoSaveQuestion)}));
        EXPECT_EQ(back.GetFloorLabel(1), answer == mrYes ? QStringLiteral("Autosaved") : QStringLiteral("1st Floor"));
        // read or refused, the autosave pair is gone once the job is open
        EXPECT_FALSE(dir.exists(QStringLiteral("JOB1.ASV")));
        EXPECT_FALSE(dir.exists(QStringLiteral("JOB1.ASVN")));
    }
}

TEST(TakeoffJobFiles, PostAndServiceNotesStandInTheStreamAsTheyAre)
{
    // The notes hold a "~", a line break and a typed "&#10;". The last must come back as those
    // five characters and not be turned into a line break.
    const QString postNotes = QStringLiteral("see ~detail~ 4\nnext line &#10; as typed");
    const QString serviceNotes = QStringLiteral("under\r\nthe ~ stair");
    // The bytes of one string as the stream holds it, with whatever stands before the text. The
    // writer is in a block of its own, so it is finished with the array before the array is
    // returned.
    const auto stringBytes = [](const QString& text) {
        QByteArray bytes;
        {
            TKXWriter w(&bytes);
            w.WriteString(text);
        }
        return bytes;
    };
    TestFolder dir;
    ScriptedPrompts quiet;
    {
        TTakeoffData job;
        job.PutNumberOfFloors_(1);
        job.CacScale(600, 640, 20);
        job.AddPostsData(QPoint(100, 200), QStringLiteral("P1"), -1, 1, QStringLiteral("Post"), postNotes, 90, 90);
        job.AddNewServiceData(QStringList{QStringLiteral("0 0"), QStringLiteral("1000 0")}, 1);
        job.PutServicedataNotes(serviceNotes);
        ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    }
    const QByteArray stream = dir.read(QStringLiteral("JOB1.TOFN"));
    // the post's notes are one string of the stream, as they are
    EXPECT_TRUE(stream.contains(stringBytes(postNotes)));
    // The post's notes are a string by themselves, with no fields to keep apart, so nothing in
    // them is escaped.
    EXPECT_FALSE(stream.contains("&#126;detail"));
    // the service's notes are field 7 of its "~" text: only the field
    // separator and "&#" are escaped there, the line break stands
    EXPECT_TRUE(stream.contains("~under\r\nthe &#126; stair~"));
    // the ini file keeps the references its values need
    EXPECT_TRUE(dir.read(QStringLiteral("JOB1.TOF")).contains("see &#126;detail&#126; 4&#10;next line &#38;#10;"));

    // Loads the job afresh and hands back the notes of its one post and one service. The lambda
    // returns nothing, as ASSERT needs.
    const auto notesRead = [&dir](QString& post, QString& service) {
        TTakeoffData job;
        ASSERT_TRUE(load(job, dir));
        EXPECT_FALSE(job.GetLoadError());
        const TStartData& d = *job.GetStartData(1);
        ASSERT_EQ(d.StartPosts.size(), 1);
        ASSERT_EQ(d.StartServiceData.size(), 1);
        post = d.StartPosts[0].Notes;
        service = d.StartServiceData[0].Notes;
    };
    QString post, service;
    notesRead(post, service);
    EXPECT_EQ(post, postNotes);
    EXPECT_EQ(service, serviceNotes);
    QString serviceText;
    {
        TTakeoffData job;
        ASSERT_TRUE(load(job, dir));
        // The service is turned into text from a loaded record. The check that the stream contains
        // this very string makes sure the replacement further down finds something to replace.
        serviceText = TakeoffJobFiles::ServiceText(job.GetStartData(1)->StartServiceData[0]);
    }
    ASSERT_TRUE(stream.contains(stringBytes(serviceText)));

    // a job saved before: the stream held the ini value of the notes
    QByteArray older = stream;
    // Whole strings are exchanged, not just their text, because the escaped text is longer and the
    // length stored with it has to change too.
    older.replace(stringBytes(postNotes),
                  stringBytes(QStringLiteral("see &#126;detail&#126; 4&#10;next line &#38;#10; as typed")));
    older.replace(stringBytes(serviceText),
                  stringBytes(QString(serviceText).replace(QStringLiteral("~under\r\nthe &#126; stair~"),
                                                           QStringLiteral("~under&#13;&#10;the &#126; stair~"))));
    // Had no replacement matched, the old bytes would be loaded a second time and the checks below
    // would pass for nothing.
    ASSERT_NE(older, stream);
    dir.write(QStringLiteral("JOB1.TOFN"), older);
    // The references are resolved once only: &#38;#10; gives the typed "&#10;", and a second pass
    // would make a line break of it. The load must also tell this form from the raw one read
    // above, which holds "&#10;" as plain text.
    notesRead(post, service);
    EXPECT_EQ(post, postNotes);
    EXPECT_EQ(service, serviceNotes);
}

TEST(TakeoffJobFiles, AutosaveIniIsWrittenFresh)
{
    TestFolder dir;
    ScriptedPrompts quiet;
    // A post section left by an earlier autosave. If the save added its keys to the file already
    // there, this post would stay in it and come back as a member the job does not have.
    dir.write(QStringLiteral("JOB1.ASV"), "[1Posts7]\nData=5 5~GHOST~77~~~0~0\n");
    TTakeoffData job;
    ASSERT_TRUE(job.Save(base(dir), dir.path(), true));
    EXPECT_FALSE(dir.read(QStringLiteral("JOB1.ASV")).contains("GHOST"));
}

namespace {

// The fixture is stored under the name JOB1.TOF whatever its own name is, with no stream beside
// it, so load() reads the ini file. If the fixture cannot be opened only this function ends; the
// load in the test then fails.
void copyFixture(const TestFolder& dir, const char* name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/takeoffjobs/") + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    dir.write(QStringLiteral("JOB1.TOF"), f.readAll());
}

} // namespace

// The expected values are those of the fixture, a file in an older layout whose keys name no
// floor; the records have to land on floor 1.
TEST(TakeoffJobFiles, OldestSingleFloorKeysLoadOntoFloorOne)
{
    TestFolder dir;
    copyFixture(dir, "OLDEST.TOF");
    ScriptedPrompts quiet;
    TTakeoffData job;
    ASSERT_TRUE(load(job, dir));
    EXPECT_FALSE(job.GetLoadError());
    EXPECT_EQ(job.GetNumberOfFloors(), 1);
    EXPECT_DOUBLE_EQ(job.GetDefaultLoad_(fll), 1.5);
    EXPECT_DOUBLE_EQ(job.GetDefaultLoads().RoofDL, 0.9);
    EXPECT_DOUBLE_EQ(job.GetWindSpeedUltimate(), 50.0);
    EXPECT_TRUE(job.GetCyclonic());
    EXPECT_DOUBLE_EQ(job.GetEMC(), 12.0);
    EXPECT_EQ(job.GetExtentX(), 12000);
    EXPECT_EQ(job.GetMinX(), -100);
    const TStartData& d = *job.GetStartData(1);
    ASSERT_EQ(d.StartPosts.size(), 2);
    EXPECT_EQ(d.StartPosts[0].SearchMark, 4);
    EXPECT_EQ(d.StartPosts[0].ActualCo_ord, QPoint(1200, 3400));
    EXPECT_EQ(d.StartPosts[0].Notes, QStringLiteral("galv stirrup"));
    EXPECT_EQ(d.StartPosts[0].Mark, QStringLiteral("P1"));
    EXPECT_EQ(d.StartPosts[1].Mark, QStringLiteral("P2"));
    ASSERT_EQ(d.StartServiceData.size(), 1);
    EXPECT_EQ(d.StartServiceData[0].ServiceDepth, 100);   // the width when no depth is stored
    EXPECT_EQ(d.StartServiceData[0].ActualCo_ord_Left, QStringList({"0 -50", "2000 -50"}));
    ASSERT_EQ(d.StartDimensionLine.size(), 1);
    EXPECT_EQ(d.StartDimensionLine[0].Alignment, TVertical);
    // Selects the construction record with mark 8 on floor 1; GetConstructActual then reads the
    // selected record.
    ASSERT_TRUE(job.GetConstructData().SetConstructData(8, 1));
    QPoint s, e;
    job.GetConstructData().GetConstructActual(s, e);
    EXPECT_EQ(e, QPoint(4000, 100));
    // The leader is selected by its mark 3 in the same way, and the two calls below read that one.
    ASSERT_TRUE(job.GetTextData().SetLeader(3, 1));
    EXPECT_EQ(job.GetTextData().GetLeaderText_(), QStringLiteral("Beam  over"));
    EXPECT_FALSE(job.GetTextData().GetShowLeader());
    const TTakeoffWallData& walls = job.GetTakeoffWallData();
    const QList<TWallData>& ext = walls.GetStartExternalWall(1);
    ASSERT_EQ(ext.size(), 2);
    EXPECT_EQ(ext[0].SearchMark, 5);
    EXPECT_EQ(ext[0].WallOrientation, QStringLiteral("L"));
    EXPECT_EQ(ext[0].WallType, QStringLiteral("Brick"));
    EXPECT_EQ(ext[1].WallNumber, 2);   // no number stored: the next one
    EXPECT_EQ(ext[1].WallOrientation, QStringLiteral("R"));
    EXPECT_EQ(ext[1].WallPosition, QStringLiteral("C"));
    EXPECT_EQ(ext[1].IntSkin, 90);      // an unknown type: a single skin of 90
    ASSERT_EQ(walls.internalCount(1), 1);
    EXPECT_FALSE(walls.GetStartInternalWall(1)[0].LoadBearing);
    EXPECT_EQ(walls.GetStartInternalWall(1)[0].WallPosition, QStringLiteral("X"));
    // the post that drew its mark came after the largest stored one
    EXPECT_EQ(d.StartPosts[1].SearchMark, 1);
    EXPECT_EQ(job.LastMark, 9);
}

// The records of this fixture belong to floor 2, so a reader that ignored the floor in the keys
// would put them on floor 1, which the last check expects to be empty.
TEST(TakeoffJobFiles, DataKeysOfATwoFloorJobWithoutAStream)
{
    TestFolder dir;
    copyFixture(dir, "DATAKEYS.TOF");
    ScriptedPrompts quiet;
    TTakeoffData job;
    ASSERT_TRUE(load(job, dir));
    EXPECT_EQ(job.GetNumberOfFloors(), 2);
    const TDefaultLoads& l = job.GetDefaultLoads();
    EXPECT_DOUBLE_EQ(l.FloorLL, 2.0);
    EXPECT_DOUBLE_EQ(l.WindSpeedUltimate, 45.0);
    EXPECT_TRUE(l.Temperature);
    EXPECT_DOUBLE_EQ(l.SnowLoad, 0.25);
    EXPECT_EQ(job.GetLastBeamBracket(), QStringLiteral("BR3"));
    EXPECT_EQ(job.GetFloorLabel(2), QStringLiteral("Upper"));
    EXPECT_FALSE(job.GetFloorPlan(2));
    EXPECT_EQ(job.GetDXFPlanShift(2), QPoint(10, -20));
    const TStartData& d = *job.GetStartData(2);
    ASSERT_EQ(d.StartPosts.size(), 1);
    EXPECT_EQ(d.StartPosts[0].Notes, QStringLiteral("old notes"));   // field 5 of older files
    EXPECT_EQ(d.StartPosts[0].Width, 100);
    ASSERT_EQ(d.StartServiceData.size(), 1);
    EXPECT_TRUE(d.StartServiceData[0].ServiceFlexible);
    ASSERT_EQ(d.StartOverRideOrderLengthData.size(), 1);
    EXPECT_EQ(d.StartOverRideOrderLengthData[0].GroupedOrderLength, QStringList({"4.8", "5.4"}));
    // a missing truss text repeats the one before it
    ASSERT_EQ(d.startGirderTrussData.size(), 2);
    EXPECT_EQ(d.startGirderTrussData[1].TrussLabel, QStringLiteral("GT2"));
    ASSERT_EQ(d.StartToilets.size(), 1);
    EXPECT_EQ(d.StartToilets[0].SearchMark, 15);
    EXPECT_EQ(job.LastMark, 16);
    const TTakeoffWallData& walls = job.GetTakeoffWallData();
    ASSERT_EQ(walls.externalCount(2), 1);
    const TWallData& brick = walls.GetStartExternalWall(2)[0];
    EXPECT_EQ(brick.SearchMark, 13);
    EXPECT_EQ(brick.Cavity, 50);
    EXPECT_EQ(brick.TopPlateGrade_, QStringLiteral("MGP10"));
    EXPECT_TRUE(brick.ShowOutLineBelow);
    EXPECT_EQ(brick.StartIntActual, QPoint(0, -250));   // 110 + 50 + 90 on the "R" side of a level line
    ASSERT_EQ(walls.internalCount(2), 1);
    EXPECT_EQ(walls.GetStartInternalWall(2)[0].ExtSkin, 70);
    EXPECT_EQ(walls.GetLastWallNumber(), 9);
    // These arrays are indexed by the floor number itself, so 2 is the second floor.
    EXPECT_DOUBLE_EQ(job.GetTakeOffdataVariables()->OrderScheduleCost[2], 1234.5);
    EXPECT_EQ(job.GetTakeOffdataVariables()->JoistSizes[2], QStringLiteral("240x45"));
    EXPECT_TRUE(job.GetStartData(1)->StartPosts.isEmpty());
}

TEST(TakeoffJobFiles, AJobFileThatCannotBeReadIsNotTakenForAnEmptyJob)
{
    TestFolder dir;
    ScriptedPrompts prompts;
    // A folder that bears the name of the job file: it exists but cannot be opened as a file. A
    // load that treated this like a missing file would start an empty job and let it be saved.
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("JOB1.TOF"))));   // there, but no file to read
    TTakeoffData job;
    EXPECT_FALSE(load(job, dir));
    EXPECT_TRUE(job.GetLoadError());
    EXPECT_FALSE(job.Save(base(dir), dir.path(), false));
    // One message from the load and one from the refused save, in that order.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("Cannot read ") + dir.file(QStringLiteral("JOB1.TOF"))));
    EXPECT_TRUE(prompts.texts().first().endsWith(QString::fromLatin1(TakeoffJobFiles::JobReadAdvice)));
    EXPECT_EQ(prompts.texts().last(), QString::fromLatin1(TakeoffJobFiles::LoadErrorSaveMessage));
    // Only files are listed, so the folder made above does not count; the refused save has written
    // nothing.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(TakeoffJobFiles, TheAllMarksFileKeepsTheMarksOfEarlierSaves)
{
    TestFolder dir;
    ScriptedPrompts quiet;
    TTakeoffData job;
    job.AddPostsData(QPoint(1, 2), QStringLiteral("P1"), -1, 1, QString(), QString(), 90, 90);
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    // LastMark is the mark the post has just drawn, so this selects the post, and ModifyPostsPtr
    // then renames the selected one.
    ASSERT_TRUE(job.SetPosts(job.LastMark, 1));
    job.ModifyPostsPtr(QStringLiteral("P7"), QString(), QString(), 90, 90);
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    const QByteArray tam = dir.read(QStringLiteral("JOB1.TAM"));
    // No member is called P1 any more, yet its entry stays: the second save adds P7 to the marks
    // it finds in the file and does not start the file again.
    EXPECT_TRUE(tam.contains("P1=0"));
    EXPECT_TRUE(tam.contains("P7=0"));
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, QStringList({"JOB1.TAM", "JOB1.TOF", "JOB1.TOFN", "JOB1.TO_", "JOB1.TO_N", "JOB1.TVF"}));
}

// The files of the three-floor job the job-file bench saves, kept as their
// digests from a build whose save wrote every key in place: however the
// save is sped up, every byte of every file stays as it was, on the first
// save and on a second one over it (the all-marks file then starts from
// the first one's, and the first pair becomes the backup).
TEST(TakeoffJobFiles, TheBenchJobFilesKeepTheirBytes)
{
    TestFolder dir;
    ScriptedPrompts quiet;
    TTakeoffData job;
    fillThreeFloorJob(job);
    // The first 16 hex digits of the SHA-256, 64 bits, are enough to notice a change. A
    // std::string is returned so that the comparison with the table goes by content and not by
    // address.
    auto digest = [&](const char* name) {
        return QCryptographicHash::hash(dir.read(QString::fromLatin1(name)), QCryptographicHash::Sha256)
            .toHex()
            .left(16)
            .toStdString();
    };
    // the second save writes the same job: every file comes out the same
    const struct {
        const char* name;
        const char* digest;
    } files[] = {
        {"JOB1.TOF", "9e5bcda93452962f"},
        {"JOB1.TOFN", "f7680737296fc77a"},
        {"JOB1.TVF", "a741d60afdf7b422"},
        {"JOB1.TAM", "5d2f4e6c5c46833b"},
    };
    // The second round runs over existing files, so the backup and the all-marks file that is
    // carried on are covered as well.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
        for (const auto& f : files)
            EXPECT_EQ(digest(f.name), f.digest) << f.name;
    }
    // The backup pair holds what the first save wrote, and both saves write the same job, so the
    // digests of the main pair hold for it too.
    EXPECT_EQ(digest("JOB1.TO_"), files[0].digest);
    EXPECT_EQ(digest("JOB1.TO_N"), files[1].digest);
}

namespace {

// The stream bytes an element object writes for its part of a floor.
template <typename Save>
QByteArray objectBytes(const TestFolder& dir, Save save)
{
    // The two ini files only take what Save writes on that side; the caller gets the stream bytes
    // alone. The writer ends with the inner block, before the bytes are returned.
    QByteArray bytes;
    TKXIniFile ini(dir.file(QStringLiteral("scratch.ini")));
    TKXIniFile marks(dir.file(QStringLiteral("scratch.TAM")));
    {
        TKXWriter w(&bytes);
        save(ini, marks, w);
    }
    return bytes;
}

} // namespace

// One record of each kind is put on a single floor, so that the counts read in the walk are 1 and
// a block out of its place is noticed at once.
TEST(TakeoffJobFiles, OneFloorStreamFollowsTheFileOrderByteForByte)
{
    TestFolder dir;
    ScriptedPrompts quiet;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.CacScale(600, 640, 20);
    job.GetTextData().AddNewLeader(QPoint(10, 10), QPoint(500, 500), 1, KXFont());
    job.GetTextData().PutLeaderText(QStringLiteral("Check bearer"));
    job.AddInternalData(QPoint(1000, 0), QPoint(1000, 3000), 1, QStringLiteral("Frame"), QString(), QString(),
                        QString(), QStringLiteral("R"));
    job.AddExternalData(QPoint(0, 0), QPoint(0, 3000), 1, QStringLiteral("Brick"), QString(), QString(), QString(),
                        QStringLiteral("L"), true);
    job.GetConstructData().AddConstructData(QPoint(0, 0), QPoint(0, 5000), job.LastMark, 1, &job);
    int bearer = -1;
    job.GetSubFloorData().AddInternalBearerRecord(QPoint(0, 1000), QPoint(4000, 1000), job.LastMark, bearer, 1);
    job.AddPostsData(QPoint(100, 200), QStringLiteral("P1"), -1, 1, QStringLiteral("Post"), QStringLiteral("note"),
                     90, 90);
    TTakeoffElementData& elements = job.GetElementData();
    elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, -1, job.LastMark, true, 1)->Mark =
        QStringLiteral("B1");
    elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, -1, job.LastMark, true, 1)->Mark =
        QStringLiteral("L1");
    job.AddNewServiceData(QStringList{QStringLiteral("0 0"), QStringLiteral("1000 0")}, 1);
    job.PutServicedataServiceName(QStringLiteral("Duct"));
    QStringList points{QStringLiteral("0 0"), QStringLiteral("900 0")};
    job.AddDimensionLineData(QPoint(0, 0), QPoint(900, 0), QPoint(0, -300), -1, 1, TAligned, &points);
    job.AddOverRideOrderLengthPtr(1, QStringLiteral("MGP10 90x45"));
    job.PutGroupedOrderLength(QStringList{QStringLiteral("4.8")});
    PJoistData area = job.GetJoistData().AddJoistData(1, -1, job.LastMark, nullptr, nullptr);
    area->Mark = QStringLiteral("J1");
    // Ties the sheeting area to the joist area by its search mark, written as a number with a
    // space behind it.
    job.GetTakeoffSheetingData().AddSheetingDataPtr(1, -1, job.LastMark)->JoistAreaMarks =
        QString::number(area->SearchMark) + u' ';
    job.AddGirderTruss(QPoint(0, 3000), QPoint(6000, 3000), 1, QStringLiteral("GT1"));
    job.AddToiletsData(QPoint(2000, 2000), -1, 1);
    ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    const QByteArray stream = dir.read(QStringLiteral("JOB1.TOFN"));

    // An independent walk over the stream: the root's values read one by
    // one, each element object's part compared with the bytes it writes.
    qsizetype at = 0;
    auto read = [&](auto what) {
        // Each call reads from the current position with a new reader and then moves on by what
        // was read. An ASSERT that fails inside ends that part early, and the parts behind it fail
        // too, as the position is then short.
        TKXReader r(stream.mid(at));
        what(r);
        at += r.position();
    };
    // Compares the stream at the current position with the bytes the object writes alone. It moves
    // on by the length of those bytes, so a part of another length in the stream also upsets the
    // parts after it.
    auto object = [&](const char* name, const QByteArray& bytes) {
        EXPECT_EQ(stream.mid(at, bytes.size()), bytes) << name;
        at += bytes.size();
    };
    const TStartData& floor = *job.GetStartData(1);
    read([&](TKXReader& r) {
        for (int i = 0; i < 3; ++i)   // default loads, general, nails
            r.ReadString();
        EXPECT_TRUE(r.ReadString().startsWith(u'~'));   // floor text: no label
        r.ReadString();                                 // saw-cut items
        EXPECT_EQ(r.ReadInteger(), 0);                  // blocking items
        r.ReadString();
        EXPECT_EQ(r.ReadFloat(), 0.0);
    });
    object("leaders", objectBytes(dir, [&](TKXIniFile& s, TKXIniFile&, TKXWriter& w) {
               job.GetTextData().Save(s, w, 1);
           }));
    object("walls", objectBytes(dir, [&](TKXIniFile& s, TKXIniFile&, TKXWriter& w) {
               job.GetTakeoffWallData().Save(s, w, 1, job.GetSubFloorPlan(1));
           }));
    object("construction", objectBytes(dir, [&](TKXIniFile& s, TKXIniFile&, TKXWriter& w) {
               job.GetConstructData().Save(s, w, 1);
           }));
    object("sub-floor", objectBytes(dir, [&](TKXIniFile& s, TKXIniFile& m, TKXWriter& w) {
               job.GetSubFloorData().Save(s, m, w, 1, job.GetSubFloorPlan(1));
           }));
    read([&](TKXReader& r) {
        // The count comes first, then for each post its fields as one string and its notes as
        // another. Field 4, counted from 0, is therefore empty although the post has notes.
        ASSERT_EQ(r.ReadInteger(), 1);
        const QStringList data = r.ReadString().split(u'~');
        ASSERT_GE(data.size(), 7);
        EXPECT_EQ(data.at(1), QStringLiteral("P1"));
        EXPECT_EQ(data.at(2).toInt(), floor.StartPosts.at(0).SearchMark);
        EXPECT_EQ(data.at(3), QStringLiteral("Post"));
        EXPECT_EQ(data.at(4), QString());
        EXPECT_EQ(r.ReadString(), QStringLiteral("note"));
    });
    object("elements", objectBytes(dir, [&](TKXIniFile& s, TKXIniFile& m, TKXWriter& w) {
               elements.Save(s, m, w, 1);
           }));
    read([&](TKXReader& r) {
        ASSERT_EQ(r.ReadInteger(), 1);   // services
        const QStringList service = r.ReadString().split(u'~');
        ASSERT_GE(service.size(), 2);
        EXPECT_EQ(service.at(1), QStringLiteral("Duct"));
        // The service's two points follow its text, after a count of their own, each as one
        // string.
        ASSERT_EQ(r.ReadInteger(), 2);
        r.ReadString();
        r.ReadString();
        ASSERT_EQ(r.ReadInteger(), 1);   // dimension lines
        EXPECT_TRUE(r.ReadString().startsWith(QString::number(floor.StartDimensionLine.at(0).SearchMark) + u' '));
        ASSERT_EQ(r.ReadInteger(), 1);   // override order lengths
        // Each order length is closed by "~", the last one too.
        EXPECT_EQ(r.ReadString(), QStringLiteral("MGP10 90x45~4.8~"));
    });
    object("joist areas", objectBytes(dir, [&](TKXIniFile& s, TKXIniFile& m, TKXWriter& w) {
               job.GetJoistData().Save(s, m, w, 1);
           }));
    object("floor sheeting", objectBytes(dir, [&](TKXIniFile& s, TKXIniFile&, TKXWriter& w) {
               job.GetTakeoffSheetingData().Save(s, w, 1);
           }));
    read([&](TKXReader& r) {
        EXPECT_EQ(r.ReadInteger(), 0);   // cost increases
        EXPECT_EQ(r.ReadFloat(), 0.0);
        EXPECT_EQ(r.ReadFloat(), 0.0);
        r.ReadString();   // joist spacings
        r.ReadString();   // joist sizes
        EXPECT_EQ(r.ReadFloat(), 0.0);
        ASSERT_EQ(r.ReadInteger(), 1);   // girder trusses
        EXPECT_TRUE(r.ReadString().endsWith(QStringLiteral("~GT1~")));
        ASSERT_EQ(r.ReadInteger(), 1);   // toilets
        EXPECT_EQ(r.ReadString(),
                  QStringLiteral("2000 2000~") + QString::number(floor.StartToilets.at(0).SearchMark));
        EXPECT_TRUE(r.atEnd());
    });
    // The parts compared add up to the whole stream, so no byte has gone unchecked between them.
    EXPECT_EQ(at, stream.size());
}

TEST(TakeoffJobFiles, TheWallReaderTakesTheCallersFoldersShowerrorAndLoadDataOnly)
{
    // two internal walls whose thickness is to be looked up when read: one
    // of a type only the working database folder's table holds, one of a
    // type no table holds
    TestFolder database;
    TestFolder dir;   // the program folder
    database.write("UserWallType.dta", "[Wall Types]\nClad=1\n[Clad]\nInternal Thickness=120\n");
    {
        ScriptedPrompts quiet;
        TTakeoffData job;
        job.CacScale(600, 640, 20);
        for (const char* type : {"Clad", "Nowhere"})
            job.AddInternalData(QPoint(1000, 0), QPoint(1000, 3000), 1, QString::fromLatin1(type), dir.path(),
                                QString(), QString(), QStringLiteral("R"));
        TTakeoffWallData& walls = job.GetTakeoffWallData();
        // The loop variable is the result of each move: false at once when the floor has no
        // internal wall, and false after the last one.
        for (bool w = walls.SetInternalToStart(1); w; w = walls.SetNextInternal())
            walls.GetInternalWallPtr()->ExtSkin = 0;
        ASSERT_TRUE(job.Save(base(dir), dir.path(), false));
    }
    struct Case {
        bool folders, showerror, dataOnly;
        QList<int> thickness;
        int messages;
    };
    // A type that is found gives its own thickness, 120 for Clad, and one that is not found gives
    // 90. With messages on there is one for each wall not found: Nowhere alone when the database
    // folder is passed, both walls when it is not.
    const Case cases[] = {
        {true, false, false, {120, 90}, 0},
        {true, true, false, {120, 90}, 1},
        {false, true, false, {90, 90}, 2},   // the program's own table alone
        {true, true, true, {0, 0}, 0},       // values only: nothing looked up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.folders << c.showerror << c.dataOnly);
        ScriptedPrompts prompts;
        TakeoffLoadFinish finish;
        // Both paths point to the folder with the Clad table; in the case without folders they
        // keep their defaults.
        if (c.folders)
            finish.Context.DataBaseSystemPath = finish.Context.OrigionalDataBaseSystemPath = database.path();
        finish.Showerror = c.showerror;
        finish.LoadDataOnly = c.dataOnly;
        TTakeoffData back;
        ASSERT_TRUE(back.Load(dir.path(), QStringLiteral("JOB1"), dir.path(), nullptr, 600, 640, 20, false, &finish));
        QList<int> thickness;
        TTakeoffWallData& walls = back.GetTakeoffWallData();
        for (bool w = walls.SetInternalToStart(1); w; w = walls.SetNextInternal())
            thickness.append(walls.GetInternalWallPtr()->ExtSkin);
        EXPECT_EQ(thickness, c.thickness);
        int messages = 0;
        // Only the messages about a type not found are counted, so another prompt would not
        // disturb the number.
        for (const QString& t : prompts.texts())
            messages += t.contains(QLatin1String(" not found."));
        EXPECT_EQ(messages, c.messages);
    }
}

namespace {

// The stream positions after each value of a value stream.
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

// One damaged state of the saved folder: the good files are copied, the stream is removed if
// asked, and then this one file is overwritten.
struct Damage {
    std::string name;
    QString file;       // the file damaged
    QByteArray bytes;   // what it holds then
    bool dropStream;    // the ".TOFN" removed, so the ".TOF" is read alone
};

// Every file of the folder, by name.
QMap<QString, QByteArray> snapshot(const TestFolder& dir)
{
    QMap<QString, QByteArray> files;
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        files.insert(f, dir.read(f));
    return files;
}

} // namespace

// A job file cut at any value or line, cut inside a value, emptied, or
// filled with other bytes is never read as a whole job: the load says so
// once, LoadError is set, and neither a save nor an autosave changes a file.
TEST(TakeoffJobFiles, ADamagedJobFileIsReportedAndNeverSavedOver)
{
    TestFolder good;
    TTakeoffData job;
    fill(job);
    {
        ScriptedPrompts quiet;
        ASSERT_TRUE(job.Save(base(good), good.path(), false));
    }
    const QByteArray stream = good.read(QStringLiteral("JOB1.TOFN"));
    const QByteArray ini = good.read(QStringLiteral("JOB1.TOF"));
    QList<Damage> cases;
    const QList<qsizetype> ends = valueEnds(stream);
    // The last value must end with the stream, or the cuts below would not cover all of it.
    ASSERT_EQ(ends.last(), stream.size());
    qsizetype previous = 0;
    for (qsizetype end : ends) {
        // A cut at the very end would leave the stream whole, so the last end is passed over.
        if (end != stream.size())
            cases.append({"stream cut after a value at " + std::to_string(end), QStringLiteral("JOB1.TOFN"),
                          stream.left(end), false});
        // The cut falls two bytes into the value. A value of two bytes, such as the integer 0, is
        // left out because that cut would be at its end and so repeat the case above.
        if (end - previous > 2)
            cases.append({"stream cut inside a value at " + std::to_string(previous + 2), QStringLiteral("JOB1.TOFN"),
                          stream.left(previous + 2), false});
        previous = end;
    }
    // The first value is added once more at the end: a stream with too much in it is refused as
    // well as one with too little.
    cases.append({"stream with a value more", QStringLiteral("JOB1.TOFN"), stream + stream.left(ends.first()), false});
    cases.append({"empty stream", QStringLiteral("JOB1.TOFN"), QByteArray(), false});
    QByteArray random(stream.size(), '\0');
    // A fixed seed gives the same bytes in every run, so a failure can be repeated. The unsigned
    // arithmetic wraps at 32 bits, and the top byte of each step is taken.
    quint32 seed = 12345;
    for (char& c : random) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    cases.append({"random stream", QStringLiteral("JOB1.TOFN"), random, false});
    // Each line is cut once with its line break and once without. The loop stops before a line
    // break that is the last byte, as keeping it would leave the file whole.
    for (qsizetype at = ini.indexOf('\n'); at >= 0 && at + 1 < ini.size(); at = ini.indexOf('\n', at + 1)) {
        cases.append({"ini alone cut after a line at " + std::to_string(at + 1), QStringLiteral("JOB1.TOF"),
                      ini.left(at + 1), true});
        cases.append({"ini alone cut inside a line at " + std::to_string(at), QStringLiteral("JOB1.TOF"),
                      ini.left(at), true});
    }
    cases.append({"empty ini alone", QStringLiteral("JOB1.TOF"), QByteArray(), true});
    cases.append({"random ini alone", QStringLiteral("JOB1.TOF"), random, true});

    int unreported = 0;
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        TestFolder dir;
        for (const QString& f : QDir(good.path()).entryList(QDir::Files))
            dir.write(f, good.read(f));
        if (d.dropStream)
            QFile::remove(dir.file(QStringLiteral("JOB1.TOFN")));
        dir.write(d.file, d.bytes);
        // Taken after the damage is done, so that the comparison below shows what the load and the
        // two saves change, and nothing else.
        const QMap<QString, QByteArray> before = snapshot(dir);
        ScriptedPrompts prompts;
        TTakeoffData back;
        EXPECT_FALSE(load(back, dir));
        EXPECT_TRUE(back.GetLoadError());
        // One message from the load, however many blocks the damage has made unreadable.
        EXPECT_EQ(prompts.asked().size(), 1) << prompts.texts().join(u'|').toStdString();
        if (prompts.asked().size() != 1)
            ++unreported;
        EXPECT_FALSE(back.Save(base(dir), dir.path(), false));
        EXPECT_FALSE(back.Save(base(dir), dir.path(), true));
        EXPECT_EQ(prompts.texts().last(), QString::fromLatin1(TakeoffJobFiles::LoadErrorSaveMessage));
        // Compared after the ordinary save and the autosave have both been refused; an autosave
        // pair would show here as new files.
        EXPECT_EQ(snapshot(dir), before);
        // Stops once more than five cases have given another number of messages than one, so that
        // a general failure does not fill the log with the same lines.
        if (unreported > 5)
            break;
    }
}

#include "model/jobs/LumoraClientDataClass.h"
#include "testsupport/MutationFuzzer.h"

// Mutated job files and headers: each is read whole or refused with one
// message and the load error, never read in part without a word.
TEST(TakeoffJobFiles, MutatedJobFilesAndHeadersAreReadOrRefused)
{
    TestFolder good;
    TTakeoffData job;
    fill(job);
    TLumoraClientdata header;
    header.Init(false);
    header.PutJobName(QStringLiteral("Fuzzed"));
    {
        ScriptedPrompts quiet;
        ASSERT_TRUE(job.Save(base(good), good.path(), false));
        ASSERT_TRUE(header.Save(good.path(), QStringLiteral("JOB1"), good.path(), good.path(), good.path(), 0));
    }
    const QByteArray stream = good.read(QStringLiteral("JOB1.TOFN"));
    const QByteArray ini = good.read(QStringLiteral("JOB1.TOF"));
    const QByteArray tct = good.read(QStringLiteral("JOB1.TCT"));
    const int runs = MutationFuzzer::iterations(150);
    // The first entry spells out std::pair, from which the type of the list is deduced; the other
    // two can then be plain braces.
    for (const auto& [name, seed] : {std::pair{QStringLiteral("JOB1.TOFN"), stream}, {QStringLiteral("JOB1.TOF"), ini},
                                     {QStringLiteral("JOB1.TCT"), tct}}) {
        MutationFuzzer fuzzer({seed});
        int refused = 0;
        for (int i = 0; i < runs; ++i) {
            const QByteArray input = fuzzer.next();
            SCOPED_TRACE(name.toStdString() + " input " + std::to_string(i));
            TestFolder dir;
            // The changed file is alone in its folder, so a changed ini file is read without a
            // stream and a changed stream without an ini file to fall back on.
            dir.write(name, input);
            ScriptedPrompts prompts;
            if (name == QStringLiteral("JOB1.TCT")) {
                TLumoraClientdata back;
                bool errorReadingDefaults = false;
                // The header gives its reason in lastError() and not in a prompt. Like the job, it
                // must refuse to save after a failed load.
                if (!back.QuickLoad(dir.path(), QStringLiteral("JOB1"), errorReadingDefaults)) {
                    ++refused;
                    ASSERT_FALSE(back.lastError().isEmpty());
                    ASSERT_FALSE(back.Save(dir.path(), QStringLiteral("JOB1"), dir.path(), dir.path(), dir.path(), 0));
                }
            } else {
                TTakeoffData back;
                const bool read = load(back, dir);
                // Either the job is read, with no load error and no message, or it is refused with
                // both; a partial read without a word would break one of these checks.
                ASSERT_EQ(read, !back.GetLoadError());
                ASSERT_EQ(prompts.asked().size(), read ? 0 : 1) << prompts.texts().join(u'|').toStdString();
                // Even a refused job keeps at least one floor with its data, so code that asks for
                // the last floor gets a valid pointer.
                ASSERT_GE(back.GetNumberOfFloors(), 1);
                ASSERT_NE(back.GetStartData(back.GetNumberOfFloors()), nullptr);
                if (!read)
                    ++refused;
            }
            ASSERT_EQ(dir.read(name), input) << "read, never written";
        }
        // If no input at all were refused, the changes would not have reached anything the reader
        // checks, and the test would show little.
        EXPECT_GT(refused, 0) << name.toStdString();
    }
}
