/*
 * Checks the rammed earth wall check from its stored marks to the printed page. Input records are
 * written to a job file in a temporary folder, loaded into TRammedEarthData, run through
 * CalculateCurrent and printed by PrintResults onto a recording canvas or into a PDF. The
 * calculation is compared with a separately reduced closed form and with fixed results, and the
 * printout is compared as joined text lines, fonts and ruled lines. Helpers build a standard wall
 * that each test changes only where it needs to. The font unit state and the Qt application are
 * shared by the whole process, so the printing tests set them up before they draw.
 */
#include "FootingFixtures.h"

#include "core/files/KXFont.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/RammedDataClass.h"
#include "legacy/KelvraCompOutput/RammedOutPut.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QMap>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace RammedDataClass;
using namespace RammedOutPut;
using FootingFixtures::fixture;

namespace {

// The loader is given the folder and the bare job name, while the tests write and reopen the file
// under its full name, so these two constants must stay in step.
const QString Job = QStringLiteral("JOB");
const QString WallFile = QStringLiteral("JOB.RAM");

// Fonts and text measuring need a QGuiApplication. It is created once, on first need, and a later
// call finds the existing instance, so tests may call this in any order.
void ensureApp()
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // must be static and not locals of the call.
    static int argc = 1;
    static char name[] = "wall_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Builds a job file in memory: version, number of records, then the records. The version changes
// only the number at the head, since WriteMark is not told of it and writes the same layout each
// time.
QByteArray wallFile(const QList<TInputRecord>& records, qint32 version = 3)
{
    QByteArray bytes;
    {
        // The inner block ends the writer's life before the bytes are returned, so nothing it
        // might still hold back is missing from the result.
        TKXWriter writer(&bytes);
        writer.SetEightBitStrings(true);
        writer.WriteInteger(version);
        writer.WriteInteger(static_cast<qint32>(records.size()));
        for (const TInputRecord& r : records)
            WriteMark(writer, r);
    }
    return bytes;
}

// The standard wall: 20 kN/m3, 300 mm thick, 2400 mm high, stepped every 100 mm. P is a surcharge
// in kN/m and hs a surcharge height in mm. The wall type and the applied wind pressure stay at
// their defaults, so tests of the printed verdict must set a pressure themselves.
TInputRecord wall(const QString& mark, double P = 0, int hs = 0)
{
    TInputRecord r;
    r.Mark = mark;
    r.RammedEarthWeight = 20;
    r.WallThickness = 300;
    r.WallHeight = 2400;
    r.Increment = 100;
    r.SurchargeUniformLoad = P;
    r.SurchargeWallHeight = hs;
    return r;
}

// Puts a record straight into the data object, so the calculation can be tested without a file in
// between.
TRammedEarthData holding(const TInputRecord& r)
{
    TRammedEarthData d;
    d.InputRecord = r;
    return d;
}

// The strength in the form reduced by hand: the two crack terms of t cancel,
// and the rest of the crack terms collect over (S + X)^2.
double handStrength(double g, double t, double H, double S, double ab, double X)
{
    // X is the depth of the step below the top of the wall and S the surcharge as a height of
    // wall, both in metres. With g = 20, t = 0.3, H = 2.4, S = 0.8333, ab = 0 and X = 0.6 this is
    // 2.4 + 0.8333 * 2.5 = 4.483, and the result is 3.6 * 4.483 / (2.4 * 1.8) = 3.736 kPa.
    const double noCrack = H + S * ((H - X) / (2 * X) + 1);
    // Zero when ab is 0. Otherwise the first part lowers the strength and can outweigh noCrack, so
    // the result may be negative. X must lie strictly between 0 and H, or a division by zero
    // follows here or in the return.
    const double crack = -(ab / t) * (S + H) + ab * (S + X) * (S + X) * H / (t * (H + S) * X);
    return 2 * g * t * t * (noCrack + crack) / (H * (H - X));
}

} // namespace

TEST(WallFile, EveryLayoutOfTheFreePascalWriterIsReadAndOldOnesUpgradedInPlace)
{
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        TestFolder folder;
        folder.write(WallFile, fixture(QStringLiteral("WALL%1.RAM").arg(version)));
        TRammedEarthData data;
        // Loading the list is what upgrades an old file, so the LoadMark below already reads the
        // rewritten one. The field checks therefore cover the upgrade as well as the reading.
        data.LoadAllMarks(folder.path(), Job);
        EXPECT_FALSE(data.GetLoadError()) << data.GetLoadErrorText().toStdString();
        EXPECT_EQ(data.AllMarks, (QStringList{"W1", "W2"}));
        EXPECT_EQ(data.AllDescriptions, (QStringList{"Garden wall 1", "Garden wall 2"}));
        // marks are matched without regard to the case of A-Z
        data.LoadMark(folder.path(), Job, QStringLiteral("w2"));
        const TInputRecord& r = data.InputRecord;
        EXPECT_EQ(r.Mark, QStringLiteral("W2"));
        // The degree sign lies outside ASCII, so a wrong decoding of the eight-bit strings would
        // show here.
        EXPECT_EQ(r.Notes, QStringLiteral("Note \u00B0 2"));
        EXPECT_DOUBLE_EQ(r.RammedEarthWeight, 20);
        EXPECT_DOUBLE_EQ(r.SurchargeUniformLoad, 5);
        EXPECT_DOUBLE_EQ(r.AppliedWindPressure, 1.2);
        EXPECT_EQ(r.WallThickness, 300);
        EXPECT_EQ(r.WallHeight, 2400);
        EXPECT_EQ(r.Increment, 100);
        EXPECT_EQ(r.SurchargeWallHeight, 300);
        // Version 1 has neither wall type nor bitmap name, and the dates come only with version 3.
        // Fields an old layout lacks must come out as 0 or empty after the upgrade.
        EXPECT_EQ(r.WallType, version == 1 ? 0 : 3);
        EXPECT_EQ(r.BitMapFileName, version == 1 ? QString() : QStringLiteral("wall2.bmp"));
        EXPECT_EQ(double(r.DateMarkCreated), version == 3 ? 45000.5 : 0.0);
        EXPECT_EQ(double(r.DateMarkLastEdited), version == 3 ? 45001.25 : 0.0);
        // the file is version 3 now, and the work file of the old form is gone
        QFile file(folder.file(WallFile));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        TKXReader reader(&file, 1024);
        EXPECT_EQ(reader.ReadInteger(), 3);
        EXPECT_EQ(reader.ReadInteger(), 2);
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("TEMP.RAM"))));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{WallFile});
    }
}

TEST(WallFile, AnUnknownVersionIsNotReadAndLeftAsItIs)
{
    TestFolder folder;
    const QByteArray original = fixture(QStringLiteral("WALL9.RAM"));
    // Without this a fixture that could not be found would leave an empty file, and the comparison
    // at the end would hold for the wrong reason.
    ASSERT_FALSE(original.isEmpty());
    folder.write(WallFile, original);
    TRammedEarthData data;
    data.LoadAllMarks(folder.path(), Job);
    EXPECT_TRUE(data.AllMarks.isEmpty());
    EXPECT_EQ(data.GetLoadErrorText(), QStringLiteral("Unable to open the current file."));
    // Asking for a mark directly must be refused as well, not only listing the marks.
    data.LoadMark(folder.path(), Job, QStringLiteral("W1"));
    EXPECT_TRUE(data.GetMark().isEmpty());
    QFile file(folder.file(WallFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
}

TEST(WallFile, MarksEmptyMarksMissingMarksAndTheirOrder)
{
    TestFolder folder;
    TInputRecord a = wall("W10"), b = wall("W2"), c = wall("W1");
    a.Description = "ten";
    b.Description = "two";
    c.Description = "one";
    folder.write(WallFile, wallFile({a, b, c}));
    TRammedEarthData data;
    data.LoadAllMarks(folder.path(), Job);
    QStringList marks, descriptions;
    // Order 1 sorts by the number within the mark, so W2 comes before W10, where a plain text sort
    // would put it after. Order 0 keeps the order of the file. The descriptions must move together
    // with their marks.
    data.GetAllMarks(marks, &descriptions, 1);
    EXPECT_EQ(marks, (QStringList{"W1", "W2", "W10"}));
    EXPECT_EQ(descriptions, (QStringList{"one", "two", "ten"}));
    data.GetAllMarks(marks, &descriptions, 0);
    EXPECT_EQ(marks, (QStringList{"W10", "W2", "W1"}));
    // An empty mark asks for the first record in the file, here W10, and not for the first in
    // sorted order, which would be W1.
    data.LoadMark(folder.path(), Job, QString());
    EXPECT_EQ(data.GetMark(), QStringLiteral("W10"));
    // An unknown mark must clear the W10 record loaded just before, or its values would pass for
    // those of W7. The cleared increment is 1, not 0 like the other numbers.
    data.LoadMark(folder.path(), Job, QStringLiteral("W7"));
    EXPECT_TRUE(data.GetMark().isEmpty());
    EXPECT_EQ(data.GetIncrement(), 1);
    EXPECT_EQ(data.GetWallHeight(), 0);
    EXPECT_EQ(data.GetRammedEarthWeight(), 0);
    // an empty file and a missing file give the defaults
    folder.write(WallFile, wallFile({}));
    data.LoadMark(folder.path(), Job, QString());
    EXPECT_TRUE(data.GetMark().isEmpty());
    EXPECT_EQ(data.GetIncrement(), 1);
    // A job without a file counts as a job without marks and is no load error, unlike the damaged
    // files of the next test.
    data.LoadAllMarks(folder.path(), QStringLiteral("NONE"));
    EXPECT_TRUE(data.AllMarks.isEmpty());
    EXPECT_FALSE(data.GetLoadError());
}

TEST(WallFile, DamagedAndHostileFilesNeitherCrashNorPassAsWhole)
{
    TestFolder folder;
    const QByteArray good = wallFile({wall("W1"), wall("W2")});
    // a short file says so
    folder.write(WallFile, good.left(good.size() - 5));
    TRammedEarthData data;
    data.LoadAllMarks(folder.path(), Job);
    EXPECT_TRUE(data.GetLoadError());
    EXPECT_EQ(data.AllMarks, QStringList{"W1"});
    // a short old file is not upgraded over
    const QByteArray v1 = fixture(QStringLiteral("WALL1.RAM")).chopped(4);
    folder.write(WallFile, v1);
    data.LoadAllMarks(folder.path(), Job);
    EXPECT_TRUE(data.GetLoadError());
    QFile f(folder.file(WallFile));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), v1);
    f.close();
    MutationFuzzer fuzz({good}, 1151);
    // Nothing is compared in this loop: it passes if each call returns. The calculation is
    // included because altered numbers can load without an error and only then do harm, for
    // instance as a height or an increment.
    for (int i = 0; i < MutationFuzzer::iterations(300); ++i) {
        folder.write(WallFile, fuzz.next());
        TRammedEarthData d;
        d.LoadAllMarks(folder.path(), Job);
        d.LoadMark(folder.path(), Job, QStringLiteral("W2"));
        CalculateCurrent(false, d);
    }
}

TEST(WallCheck, LowestStrengthAgainstTheClosedFormAtEveryStep)
{
    // P is in kN/m, hs and increment are in mm, and ab goes into TensionCrackDepth. Increments of
    // 1 and 7 give many steps, and 7 does not divide the height, so its last step is 2394.
    struct Case {
        double P;
        int hs;
        int ab;
        int increment;
    };
    for (const Case& k : {Case{0, 0, 0, 100}, Case{5, 0, 0, 100}, Case{5, 300, 0, 100}, Case{5, 300, 0, 1},
                          Case{2, 0, 1, 50}, Case{0, 200, 2, 7}}) {
        SCOPED_TRACE(k.P);
        SCOPED_TRACE(k.increment);
        TInputRecord r = wall("W", k.P, k.hs);
        r.TensionCrackDepth = k.ab;
        r.Increment = k.increment;
        TRammedEarthData d = holding(r);
        CalculateCurrent(false, d);
        const double g = 20, t = 0.3, H = 2.4;
        // Both surcharges become one height of wall in metres: for P = 5 and hs = 300 it is 5 /
        // (20 * 0.3) + 0.3 = 1.133.
        const double S = k.P / (g * t) + k.hs / 1000.0;
        double lowest = 0;
        int at = 0;
        // The wall's foot itself is left out, because H - X would be 0 there.
        for (int step = 1; step * k.increment < 2400; ++step) {
            const double X = step * k.increment / 1000.0;
            const double w = handStrength(g, t, H, S, k.ab, X);
            // A lowest of 0 means that no step has been taken yet. The strict comparison keeps the
            // first of equal steps, which decides the position compared below.
            if (lowest == 0 || w < lowest) {
                lowest = w;
                at = step * k.increment;
            }
        }
        // The lowest strength can be negative: P = 2 with ab = 1 gives about -1.33 at X = 0.5.
        // Without std::abs the tolerance would be negative too, and the comparison could never
        // pass.
        EXPECT_NEAR(d.GetCritAns(), lowest, 1e-9 * std::abs(lowest));
        EXPECT_EQ(d.GetCritX(), at);
    }
}

TEST(WallCheck, TheWallsOfThePublishedExamples)
{
    TRammedEarthData d = holding(wall("W"));
    CalculateCurrent(false, d);
    // Without surcharge the formula shrinks to 2 * g * t * t / (H - X), which grows with depth, so
    // the first step at 100 mm governs: 3.6 / 2.3 = 1.565.
    EXPECT_NEAR(d.GetCritAns(), 2 * 20 * 0.09 / 2.3, 1e-12);
    EXPECT_EQ(d.GetCritX(), 100);
    d = holding(wall("W", 5));
    CalculateCurrent(false, d);
    EXPECT_NEAR(d.GetCritAns(), 3.736, 5e-4);
    EXPECT_EQ(d.GetCritX(), 600);
    EXPECT_NEAR(S(5, 20, 0.3, 0), 5.0 / 6, 1e-12);
    d = holding(wall("W", 5, 300));
    CalculateCurrent(false, d);
    // S is 1.133 here, and at X = 0.7 the sum is 2.4 + 1.133 * 2.214 = 4.910, giving 3.6 * 4.910 /
    // (2.4 * 1.7) = 4.332. More surcharge moves the critical step further down.
    EXPECT_NEAR(d.GetCritAns(), 4.332, 5e-4);
    EXPECT_EQ(d.GetCritX(), 700);
}

TEST(WallCheck, MissingInputAndStepsOffTheWallCalculateNothing)
{
    ScriptedPrompts prompts;
    // Runs one changed wall and returns the message it raised, or an empty string. The prompts
    // gather texts over all calls, so the count beforehand tells a new message from an old one.
    auto messageOf = [&](auto change) {
        TInputRecord r = wall("W");
        change(r);
        TRammedEarthData d = holding(r);
        // Stale results are planted first, so the zeros below prove that the calculation cleared
        // them.
        d.PutCritAns(9);
        d.PutCritX(9);
        const int before = prompts.texts().size();
        CalculateCurrent(true, d);
        EXPECT_EQ(d.GetCritAns(), 0);
        EXPECT_EQ(d.GetCritX(), 0);
        return prompts.texts().size() > before ? prompts.texts().last() : QString();
    };
    // The height is missing too, yet the last message is about the weight. This fixes the order
    // weight, thickness, height, and that the first gap ends the check.
    EXPECT_EQ(messageOf([](TInputRecord& r) { r.RammedEarthWeight = 0; r.WallHeight = 0; }),
              QStringLiteral("No weight of rammed earth material has been entered."));
    EXPECT_EQ(messageOf([](TInputRecord& r) { r.WallThickness = -1; r.WallHeight = 0; }),
              QStringLiteral("No wall thickness has been entered."));
    EXPECT_EQ(messageOf([](TInputRecord& r) { r.WallHeight = 0; }), QStringLiteral("No wall height has been entered."));
    // An increment of 0 stops silently, and before the height is looked at: otherwise the missing
    // height would have raised its message.
    EXPECT_EQ(messageOf([](TInputRecord& r) { r.Increment = 0; r.WallHeight = 0; }), QString());
    // The first step would already be at the foot of the wall, so no step lies within it and the
    // results stay 0.
    EXPECT_EQ(messageOf([](TInputRecord& r) { r.Increment = 2400; }), QString());
    // without ShowMessages nothing is asked
    TInputRecord r = wall("W");
    r.WallHeight = 0;
    TRammedEarthData d = holding(r);
    const int before = prompts.texts().size();
    CalculateCurrent(false, d);
    EXPECT_EQ(prompts.texts().size(), before);
}

namespace {

// Owns the canvas. The text pointers the tests take from firstText point into it, so a Printed
// must outlive them.
struct Printed {
    std::unique_ptr<PrintoutRecordingCanvas> canvas;
    QStringList lines;
};

// The job's marks printed on the recording canvas as the screen's page.
Printed printJob(const QList<TInputRecord>& records, bool equation = false, int pageHeight = 3508)
{
    // One folder serves all calls, and each call overwrites the job file of the one before.
    static TestFolder folder;
    ensureApp();
    // The unit state outlives a single printout, so it is reset to keep an earlier test from
    // affecting this one.
    NewKelvraGraf::ResetUnitState();
    folder.write(WallFile, wallFile(records));
    TKelvraSystemData S(folder.path());
    S.PutLastFileDetails(folder.path(), Job);
    S.PutShowRammedEarthEquation(equation);
    TClientData client;
    Printed out;
    out.canvas = std::make_unique<PrintoutRecordingCanvas>();
    // The measuring canvas. It needs the same font as the output canvas, or widths measured on it
    // would not fit the text that is drawn.
    PrintoutRecordingCanvas m;
    QFont f = out.canvas->font();
    f.setPointSize(8);
    out.canvas->setFont(f);
    m.setFont(f);
    TRammedEarthData data;
    data.LoadAllMarks(folder.path(), Job);
    TWallPrintTarget target;
    PrintLocRec loc;
    loc.BotX = 2480;
    loc.BotY = pageHeight;
    KXCanvas* c = out.canvas.get();
    PrintResults(data, c, m, target, loc, S, client);
    // the pieces of one printed line (a superscript is a piece of its own)
    // joined in their order across the line
    QMap<int, QList<std::pair<int, QString>>> rows;
    // Pieces belong to one line only if their y is exactly equal. The map is ordered by y, so the
    // lines come out from top to bottom.
    for (const auto& t : out.canvas->texts)
        rows[t.y].append({t.x, t.text});
    for (auto& row : rows) {
        // Sorting by x alone, and stably, keeps pieces at the same x in the order they were
        // printed. The pieces are then joined without a separator, so a raised 3 gives "kN/m3".
        std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QString line;
        for (const auto& piece : row)
            line += piece.second;
        out.lines << line;
    }
    return out;
}

} // namespace

TEST(WallPrintout, AnAdoptedAndAFailedWallWithTheirTexts)
{
    TInputRecord a = wall("W1", 5), b = wall("W2", 5), c = wall("W3", 0, 300);
    // W1 carries about 3.736 kPa against 1.2 and is adopted, W2 fails against 5, and W3 has no
    // applied pressure and gets no verdict.
    a.AppliedWindPressure = 1.2;
    a.WallType = 3;
    a.Description = "Courtyard wall";
    a.Notes = "Footing by others";
    b.AppliedWindPressure = 5;
    c.WallType = 7;
    const Printed p = printJob({a, b, c});
    const QStringList& t = p.lines;
    TKelvraSystemData S{QString()};
    // Expected numbers go through the same formatting calls as the printout, so the test does not
    // depend on how many decimals the settings give.
    const QString crit = Kelvracompsystemdatadlg::GetPressureString(S, 3.7363);
    EXPECT_TRUE(t.contains(QStringLiteral("ALLOWABLE WALL WIND PRESSURE")));
    EXPECT_TRUE(t.contains(QStringLiteral("NOTE : This program only analysis the allowable wind force on the wall.")));
    EXPECT_TRUE(t.contains(QStringLiteral("WALL MARK : W1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Courtyard wall")));
    EXPECT_TRUE(t.contains(QStringLiteral("Wall Geometry = 2400 mm high x 300 mm thick rammed earth wall")));
    EXPECT_TRUE(t.contains(QStringLiteral("Laterally restrainted at 2400 mm above base")));
    EXPECT_TRUE(t.contains(QStringLiteral("Use a rammed earth weight of ") +
                           Kelvracompsystemdatadlg::GetForceString(S, 20) +
                           QStringLiteral(" kN/m3 and an applied surcharge load of ") +
                           Kelvracompsystemdatadlg::GetMomentString(S, 5) + QStringLiteral(" kN/m.")))
        << t.join(u'\n').toStdString();
    EXPECT_FALSE(p.canvas->textsWith(QStringLiteral("ultimate lateral pressure of ") + crit + " kPa").isEmpty());
    // The calculation counts from the top and the printout from the base: 2400 - 600 = 1800.
    EXPECT_TRUE(t.contains(QStringLiteral("with a critical location of 1800 mm from the base.")));
    const QString ratio = Kelvracompsystemdatadlg::GetStress_ratioString(S, 3.7363 / 1.2);
    EXPECT_FALSE(p.canvas->textsWith(QStringLiteral("(F of S = ") + ratio + ")").isEmpty());
    const auto* adopt = p.canvas->firstText(
        QStringLiteral("ADOPT : 2400 mm high x 300 mm thick rammed earth wall restraint at 2400mm from base for W1"));
    ASSERT_NE(adopt, nullptr);
    EXPECT_TRUE(adopt->bold);
    EXPECT_TRUE(t.contains(QStringLiteral("Footing by others")));
    EXPECT_FALSE(
        p.canvas->textsWith(QStringLiteral("Allowable pressure less than the applied wind pressure of ")).isEmpty());
    const auto* failed = p.canvas->firstText(QStringLiteral("WALL FAILED"));
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->bold);
    // The failure line is set larger than the 8 point text around it.
    EXPECT_EQ(failed->pointSize, 10);
    // the third wall: an unnamed type, only a surcharge height, no applied pressure
    EXPECT_TRUE(t.contains(QStringLiteral("Wall Geometry = 2700 mm high x 300 mm thick wall wall")));
    EXPECT_TRUE(t.contains(QStringLiteral("Use a wall weight of ") + Kelvracompsystemdatadlg::GetForceString(S, 20) +
                           QStringLiteral(" kN/m3 and a height of wall surcharge of 300 mm.")));
    EXPECT_TRUE(t.contains(
        QStringLiteral("No applied wind pressure has been entered, therefore unable to determine wall suitability.")));
    // every mark after a separator line across the text rectangle
    int separators = 0;
    // Separators are told from other horizontal lines by their pen width of 2, as fraction bars
    // are drawn with width 1.
    for (const auto& l : p.canvas->lines)
        separators += l.pen.width() == 2 && l.from.y() == l.to.y() ? 1 : 0;
    EXPECT_GE(separators, 3);
}

TEST(WallPrintout, TheWeightLineWithBothSurchargesAndTheMissingInput)
{
    TInputRecord a = wall("W1", 5, 300), b = wall("W2"), c = wall("W3");
    TRammedEarthData probe = holding(a);
    CalculateCurrent(false, probe);
    // A pressure equal to the strength must still be adopted. The value comes from the calculation
    // itself, since a rounded number could land on either side of the limit, and the mark must
    // also bring it back unchanged from the file.
    a.AppliedWindPressure = probe.GetCritAns(); // carried exactly by the wall
    b.RammedEarthWeight = 0;
    b.WallHeight = 0;
    c.Increment = 2400;
    const Printed p = printJob({a, b, c});
    TKelvraSystemData S{QString()};
    EXPECT_TRUE(p.lines.contains(QStringLiteral("Use a clay brick weight of ") +
                                 Kelvracompsystemdatadlg::GetForceString(S, 20) +
                                 QStringLiteral(" kN/m3, an applied surcharge load of ") +
                                 Kelvracompsystemdatadlg::GetMomentString(S, 5) +
                                 QStringLiteral(" kN/m and a height of wall surcharge of 300 mm.")));
    EXPECT_TRUE(p.lines.contains(QStringLiteral("No weight of clay brickmaterial has been entered.")));
    // W2 lacks both weight and height, and the printout names both, whereas the calculation's own
    // message stops at the first.
    EXPECT_TRUE(p.lines.contains(QStringLiteral("No wall height has been entered.")));
    EXPECT_FALSE(p.lines.contains(QStringLiteral("No wall thickness has been entered.")));
    // W2 counts for its missing input and W3 because its increment equals the height, leaving no
    // step to calculate.
    EXPECT_EQ(p.lines.count(QStringLiteral("Current Wall Not Calculated.")), 2);
    EXPECT_FALSE(p.canvas->textsWith(QStringLiteral("ADOPT : ")).isEmpty());
}

TEST(WallPrintout, TheEquationShrinksToFitAndTheTextAfterItReturnsToItsSize)
{
    const Printed p = printJob({wall("W1")}, true);
    const auto* head = p.canvas->firstText(QStringLiteral("(H-X)"));
    ASSERT_NE(head, nullptr);
    const auto heights = p.canvas->textsWith(QStringLiteral("Wall height (m)"));
    ASSERT_FALSE(heights.isEmpty());
    // The legend follows the equation, so a size of 8 here shows that the font was put back after
    // the equation was fitted.
    EXPECT_EQ(heights.first().pointSize, 8);
    EXPECT_LE(head->pointSize, 8);
    EXPECT_GE(head->pointSize, SmallestEquationFontSize);
    // the gamma of the numerator and of the legend in the symbol font
    int gammas = 0;
    for (const auto& t : p.canvas->texts)
        gammas += t.family == QStringLiteral("Symbol") && t.text.startsWith(u'g') ? 1 : 0;
    EXPECT_EQ(gammas, 2);
    // a bar under every one of the eight fractions
    int bars = 0;
    for (const auto& l : p.canvas->lines)
        bars += l.pen.width() == 1 && l.from.y() == l.to.y() ? 1 : 0;
    EXPECT_EQ(bars, 8);
    // on a narrow page the equation shrinks, on the narrowest it stops at the
    // smallest size and prints as it is
    ensureApp();
    PrintoutRecordingCanvas c, m;
    QFont f = c.font();
    f.setPointSize(12);
    c.setFont(f);
    m.setFont(f);
    PrintLocRec rect;
    // Only the right edge matters for the fit: the equation has to end before x = 1200.
    rect.BotX = 1200;
    PrintLocRec loc;
    DisplayEquation(c, m, nullptr, loc, rect);
    const auto* shrunk = c.firstText(QStringLiteral("(H-X)"));
    ASSERT_NE(shrunk, nullptr);
    EXPECT_LT(shrunk->pointSize, 12);
    PrintLocRec probe;
    QFont at = m.font();
    at.setPointSize(shrunk->pointSize);
    m.setFont(at);
    // PrintEquation returns how far right it reaches. The chosen size must fit while one point
    // more must not, which proves it is the largest fitting size and not just a small one.
    EXPECT_LT(PrintEquation(m, m, nullptr, probe), rect.BotX);
    at.setPointSize(shrunk->pointSize + 1);
    m.setFont(at);
    // The location is started afresh, so that the second measurement does not begin where the
    // first one ended.
    probe = PrintLocRec();
    EXPECT_GE(PrintEquation(m, m, nullptr, probe), rect.BotX);
    EXPECT_EQ(c.font().pointSize(), 12);
    // The recorded texts are dropped, or firstText would find the heading of the previous
    // equation.
    c.clear();
    rect.BotX = 10;
    loc = PrintLocRec();
    DisplayEquation(c, m, nullptr, loc, rect);
    ASSERT_NE(c.firstText(QStringLiteral("(H-X)")), nullptr);
    EXPECT_EQ(c.firstText(QStringLiteral("(H-X)"))->pointSize, SmallestEquationFontSize);
}

TEST(WallPrintout, ManyWallsToPdfOverNewPagesAndTheScreenStopsAtItsPage)
{
    ensureApp();
    TestFolder folder;
    QList<TInputRecord> walls;
    for (int i = 1; i <= 14; ++i) {
        TInputRecord r = wall(QStringLiteral("W%1").arg(i), i % 3);
        // Odd walls meet 1.0 kPa, below even the 1.565 of a wall without surcharge, and are
        // adopted. Even walls meet 9.0 and fail, which gives the 7 failures counted below.
        r.AppliedWindPressure = i % 2 ? 1.0 : 9.0;
        walls << r;
    }
    folder.write(WallFile, wallFile(walls));
    TKelvraSystemData S(folder.path());
    S.PutLastFileDetails(folder.path(), Job);
    S.PutShowRammedEarthEquation(true);
    S.PutPrintSetInOrder(1);
    TClientData client;
    client.PutJob(QStringLiteral("Hillside Pavilion"));
    const QString file = folder.file(QStringLiteral("walls.pdf"));
    {
        KXPdfDocument pdf(file);
        KXFont font;
        S.GetFontRec(font);
        KXCanvas* c = &NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        // Measures for the PDF target and with the PDF canvas's own font, so that line widths and
        // page breaks agree with what is drawn.
        PrintoutRecordingCanvas m(KXCanvas::Target::Pdf);
        m.setFont(c->font());
        TRammedEarthData data;
        data.LoadAllMarks(folder.path(), Job);
        TWallPrintTarget target;
        target.Pdf = &pdf;
        target.StartupPath = folder.path();
        ScriptedPrompts prompts;
        PrintResults(data, c, m, target, PrintLocRec(), S, client);
        // Printing to PDF must run through without stopping to ask the user anything.
        EXPECT_TRUE(prompts.texts().isEmpty());
        ASSERT_TRUE(pdf.close());
        EXPECT_GE(pdf.pageCount(), 2);
    }
    QProcess check;
    // An outside tool checks the structure of the finished PDF, and pdftotext then reads the text
    // back, so the test does not rely on the program's own view of its output.
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    check.waitForFinished(60000);
    EXPECT_EQ(check.exitCode(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    SCOPED_TRACE(out.toStdString());
    // Setting WALL_PDF to a path keeps a copy of the PDF for viewing. An older copy is removed
    // first, because QFile::copy does not overwrite.
    const QByteArray keep = qgetenv("WALL_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }
    EXPECT_TRUE(out.contains(QStringLiteral("ALLOWABLE WALL WIND PRESSURE")));
    EXPECT_TRUE(out.contains(QStringLiteral("Hillside Pavilion")));
    // The character after the number is part of the search, as "W1" alone would also be found in
    // W10 to W14.
    for (int i = 1; i <= 14; ++i)
        EXPECT_TRUE(out.contains(QStringLiteral("WALL MARK : W%1\n").arg(i)) ||
                    out.contains(QStringLiteral("WALL MARK : W%1 ").arg(i)))
            << i;
    EXPECT_LT(out.indexOf(QStringLiteral("WALL MARK : W2\n")), out.indexOf(QStringLiteral("WALL MARK : W10")));
    EXPECT_EQ(out.count(QStringLiteral("WALL FAILED")), 7);
    // the screen shows what fits on its page only
    const Printed screen = printJob(walls, false, 1500);
    EXPECT_LT(screen.lines.count(QStringLiteral("WALL FAILED")), 7);
    EXPECT_TRUE(screen.lines.contains(QStringLiteral("WALL MARK : W1")));
}
