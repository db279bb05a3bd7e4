/*
 * Compares the CSV files of calculated wind pressures with what the result records hold. A 1989
 * mark gets its rows from a hand-made output list, and Python's csv module reads the file back as
 * an independent reader. A 2002 mark is really calculated, and its expected lines are rebuilt by
 * walking the linked result records. SaveResultsToFile is called directly for the content and file
 * name tests, while CalcWindPressures covers a whole saving run, including one whose folder does
 * not exist.
 */
#include "WindPrintFixture.h"

#include "core/files/AtomicSave.h"
#include "core/text/SafeFileName.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace WindPrintFixture;
using RazadoDozoCalculateDataClass::TOutputRec;

namespace {

// The rows as Python's csv module reads them, one line per row with the
// fields joined by "|".
QStringList readByPythonCsv(const QString& file)
{
    // The marker row cannot be mistaken for file content, so the caller can skip the test instead
    // of failing it.
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        return {QStringLiteral("<no python3>")};
    QProcess p;
    // Opening with newline='' leaves the line ends to the csv module. A trailing comma in the file
    // becomes an empty last field, so the header row comes back ending in "|".
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import csv,sys\n"
                            "with open(sys.argv[1], newline='') as f:\n"
                            "    for row in csv.reader(f):\n"
                            "        print('|'.join(row))\n"),
             file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A 1989 output list of three side-wall zones and a windward roof that
// starts at 0, as the sheet and the file name them.
void sideWallsAndRoof(TRazadoDozoCalcData& calc)
{
    // Empties the list first, so that the rows below are the only ones in it.
    calc.DisposeOutPutRecData();
    struct R {
        const char* location;
        double coefficient;
        double extent;
        double p1;
    };
    // An extent of -3 comes out as "All", while 0 and above come out as a start such as "2.40>".
    // The Windward Roof row with coefficient 0 is there to be left out: the expected file goes
    // from WR2 straight to the leeward roof.
    const R rows[] = {
        {"Windward Wall", 0.8, -3, 0.72},  {"Leeward Wall", -0.5, -3, -0.45}, {"Side Wall", -0.65, 0, -0.586},
        {"Side Wall", -0.5, 2.4, -0.45},   {"Side Wall", -0.3, 4.8, -0.27},   {"Windward Roof", -0.9, 0, -0.81},
        {"Windward Roof", -0.5, 3, -0.45}, {"Windward Roof", 0, 5, 0},        {"Leeward Roof", -0.6, 0, -0.54},
        {"Internal Pressure", 0.2, -3, 0.18},
    };
    for (const R& r : rows) {
        TOutputRec* rec = calc.AddOutputRecData();
        rec->location = QLatin1String(r.location);
        rec->coefficient = r.coefficient;
        rec->extent = r.extent;
        // Element 0 is not written; 1 to 3 become the columns Vs, Vp and Vu. For p1 = -0.586 they
        // are -0.586, -1.172 and -1.758, written as -0.59, -1.17 and -1.76.
        rec->pressure = {0, r.p1, r.p1 * 2, r.p1 * 3};
    }
}

} // namespace

TEST(WindResultsFile, A1989FileReadByPythonsCsvHasTheHeaderEveryRowTheLastRowAndTheLabels)
{
    TestFolder folder;
    TWindProcess wp;
    enclosed1989(wp, true);
    wp.windInputData().Mark = QStringLiteral("M1");
    TRazadoDozoCalcData calc;
    sideWallsAndRoof(calc);
    QString error;
    ASSERT_TRUE(SaveResultsToFile(folder.path(), 1, wp, calc, &error)) << error.toStdString();
    // wind on wall B of mark M1: the folder, "B", the mark, ".CSV"
    const QString file = folder.path() + QStringLiteral("BM1.CSV");
    ASSERT_TRUE(QFile::exists(file));
    const QByteArray bytes = folder.read(QStringLiteral("BM1.CSV"));
    EXPECT_TRUE(bytes.startsWith(",Cp,Extent,Vs,Vp,Vu,\r\n"));
    // The file closes with a line of plain zeros, not 0.00, that has no name and repeats the label
    // IP.
    EXPECT_TRUE(bytes.endsWith(",,All,0,0,0,IP\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));

    const QStringList rows = readByPythonCsv(file);
    if (rows == QStringList{QStringLiteral("<no python3>")})
        GTEST_SKIP() << "python3 is not installed";
    // A location's name appears on its first row only, and the labels number its zones: SW1, SW2,
    // SW3. The single Leeward Roof row still gets LR1, whereas the single wall rows are plain WW
    // and LW.
    const QStringList expected = {
        QStringLiteral("|Cp|Extent|Vs|Vp|Vu|"),
        QStringLiteral("Windward Wall|0.80|All|0.72|1.44|2.16|WW"),
        QStringLiteral("Leeward Wall|-0.50|All|-0.45|-0.90|-1.35|LW"),
        QStringLiteral("Side Wall|-0.65|0.00>|-0.59|-1.17|-1.76|SW1"),
        QStringLiteral("|-0.50|2.40>|-0.45|-0.90|-1.35|SW2"),
        QStringLiteral("|-0.30|4.80>|-0.27|-0.54|-0.81|SW3"),
        QStringLiteral("Windward Roof|-0.90|0.00>|-0.81|-1.62|-2.43|WR1"),
        QStringLiteral("|-0.50|3.00>|-0.45|-0.90|-1.35|WR2"),
        QStringLiteral("Leeward Roof|-0.60|0.00>|-0.54|-1.08|-1.62|LR1"),
        QStringLiteral("Internal Pressure|0.20|All|0.18|0.36|0.54|IP"),
        QStringLiteral("||All|0|0|0|IP"),
    };
    EXPECT_EQ(rows, expected);
}

TEST(WindResultsFile, A2002MarkWritesItsOwnRecordsOfTheDirectionWithTheAlternatives)
{
    TestFolder folder;
    TWindProcess wp;
    hip2002(wp);
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(wp);
    // the unused 1989 list holds something that must not reach the file
    calc.DisposeOutPutRecData();
    calc.AddOutputRecData()->location = QStringLiteral("Windward Wall");
    ASSERT_TRUE(SaveResultsToFile(folder.path(), 2, wp, calc));
    const QStringList lines = QString::fromLatin1(folder.read(QStringLiteral("CM1.CSV"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Ends the test before first() and last() could be called on a list that is too short.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), QStringLiteral(",Cp,Extent,Vs,Vp,Vu,"));

    // one line per record of wall C, and a further " (alt)" line for each
    // second coefficient, with the printed table's labels
    QStringList expected{QStringLiteral(",Cp,Extent,Vs,Vp,Vu,")};
    // No location has the value -1, so the first record is treated as a new location and gets its
    // name.
    int previous = -1;
    int counter = 1;
    // SaveResultsToFile was given direction 2, counted from 0; the result records count from 1, so
    // wall C is number 3.
    for (const TNewOutputRec* r = calc.resultRecord2002(3).StartOutputRec; r; r = r->next) {
        // Numbering starts again at each new location. The loop itself never raises the counter;
        // only GetPressureLabel, which is handed it, could do so.
        if (r->location != previous)
            counter = 1;
        // Asked for once per record, so the main line and its alternative carry the same label.
        const QString label = GetPressureLabel(counter, *r);
        const QString name = QString::fromLatin1(BuildingLocationStr[r->location]);
        auto f = [](double v) { return QString::number(v, 'f', 2); };
        auto line = [&](const QString& n, int k) {
            // A 2002 record gives the end of its zone, as in "2.40<", where the 1989 file gives
            // the start with ">". A negative end means the whole surface. The index k picks the
            // first or second coefficient and the pressures that belong to it.
            return QStringList{n, f(r->coefficient[k]), r->extentto < 0 ? QStringLiteral("All") : f(r->extentto) + u'<',
                               f(r->pressure[LSServiceability][k]), f(r->pressure[WS][k]), f(r->pressure[LSStrength][k]),
                               label}
                .join(u',');
        };
        expected << line(r->location != previous ? name : QString(), 1);
        // A second coefficient of 0 means there is no alternative. The extra line repeats the name
        // even where the main line left it empty.
        if (r->coefficient[2] != 0)
            expected << line(name + QStringLiteral(" (alt)"), 2);
        previous = r->location;
    }
    EXPECT_EQ(lines, expected);
    // Makes sure the calculated house has at least one alternative, without which that branch
    // would go untested.
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral(" (alt)")));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(",IP")));
}

TEST(WindResultsFile, AMarkNamedOutOfTheFolderStaysInItAndAFailedWriteIsReported)
{
    TestFolder folder;
    const QString job = folder.path() + QStringLiteral("job/");
    ASSERT_TRUE(QDir().mkpath(job));
    TWindProcess wp;
    enclosed1989(wp, true);
    // The C++ literal holds the four characters ..\x. Both dots and the backslash become
    // underscores, which gives A___x.CSV for direction 0.
    wp.windInputData().Mark = QStringLiteral("..\\x");
    TRazadoDozoCalcData calc;
    sideWallsAndRoof(calc);
    ASSERT_TRUE(SaveResultsToFile(job, 0, wp, calc));
    EXPECT_TRUE(QFile::exists(job + QStringLiteral("A___x.CSV")));
    EXPECT_EQ(QDir(job).entryList(QDir::Files), QStringList{QStringLiteral("A___x.CSV")});
    // Nothing was written one level up, where the mark's ".." points.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    // Six characters stand before the y, so six underscores follow the D of direction 3.
    wp.windInputData().Mark = QStringLiteral("../../y");
    ASSERT_TRUE(SaveResultsToFile(job, 3, wp, calc));
    EXPECT_TRUE(QFile::exists(job + QStringLiteral("D______y.CSV")));

    // a folder that is not there: false with the reason, and the run that
    // asked for the files says so and gives false
    QString error;
    // The missing folder is not created on the way.
    EXPECT_FALSE(SaveResultsToFile(folder.path() + QStringLiteral("missing/"), 0, wp, calc, &error));
    EXPECT_FALSE(error.isEmpty());

    Settings settings;
    settings.data->PutLastFileDetails(folder.path() + QStringLiteral("missing/"), QStringLiteral("JOB"));
    PrintoutRecordingCanvas canvas;
    PrintoutRecordingCanvas trial;
    startFont(canvas);
    TClientData client;
    PrintLocRec loc{0, 0, 2000, 0, 0};
    ScriptedPrompts prompts;
    // An ordinary mark again, so that the missing folder is the only cause of failure.
    wp.windInputData().Mark = QStringLiteral("M1");
    EXPECT_FALSE(CalcWindPressures(canvas, trial, nullptr, loc, u'S', wp, calc, *settings.data, client, false, true,
                                   nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
    // The first failure does not stop the run: the other three directions are still tried and
    // reported.
    EXPECT_EQ(prompts.texts().size(), 4); // one per direction
    EXPECT_TRUE(canvas.texts.isEmpty());
}

TEST(WindResultsFile, SaveToFileWritesEveryDirectionOfA1989MarkAndTheFourWallsOfA2002Mark)
{
    Settings settings;
    settings.data->PutLastFileDetails(settings.folder.path(), QStringLiteral("JOB"));
    PrintoutRecordingCanvas canvas;
    PrintoutRecordingCanvas trial;
    startFont(canvas);
    TClientData client;
    PrintLocRec loc{0, 0, 2000, 0, 0};
    ScriptedPrompts prompts;
    {
        TWindProcess wp;
        enclosed1989(wp, true);
        // Only the first direction is chosen for analysis, yet a file is expected for all four.
        wp.windInputData().InputRecord1989.AnalysWindDir = {true, false, false, false};
        TRazadoDozoCalcData calc;
        EXPECT_TRUE(CalcWindPressures(canvas, trial, nullptr, loc, u'S', wp, calc, *settings.data, client, false, true,
                                      nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
        for (const char* name : {"AS1.CSV", "BS1.CSV", "CS1.CSV", "DS1.CSV"})
            EXPECT_TRUE(settings.folder.exists(QLatin1String(name))) << name;
    }
    {
        TWindProcess wp;
        hip2002(wp, QStringLiteral("N2"));
        TRazadoDozoCalcData calc;
        EXPECT_TRUE(CalcWindPressures(canvas, trial, nullptr, loc, u'S', wp, calc, *settings.data, client, false, true,
                                      nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
        for (int d = 0; d < 4; ++d) {
            const QString name = ResultsFileName(d, QStringLiteral("N2"));
            ASSERT_TRUE(settings.folder.exists(name)) << name.toStdString();
            // The text is built again from wp and calc after the run, so both must still hold the
            // results of all four walls.
            EXPECT_EQ(settings.folder.read(name), ResultsFileText(d, wp, calc));
            // Two texts without any pressure rows would also be equal, so one real row is
            // required.
            EXPECT_TRUE(settings.folder.read(name).contains("Windward Wall,"));
        }
    }
    // A failed write would have left a message here.
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(canvas.texts.isEmpty());
}
