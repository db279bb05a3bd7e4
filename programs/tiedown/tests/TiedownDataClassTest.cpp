/*
 * Exercises TTieDowndata as the holder of one tie-down mark, of the job's default loads and of the
 * mark list kept in the job's .TTD file. Most tests use a temporary folder, fill a record through
 * its putters, save it, and then check the file, the list in memory or a record loaded back. Two
 * tests also have Python parse the saved file, so a mistake shared by the class's own writer and
 * reader still shows. The order of calls matters: Init starts a new mark, LoadAllMArks fetches
 * list and defaults, and LoadMark fetches one record before DeleteMark or a comparison.
 */
#include "programs/tiedown/TiedownDataClass.h"

#include "core/files/TKXIniFile.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace TiedownConstants;

namespace {

// The job name has no extension; the tests add .TTD to reach the tie-down file and .ASV for the
// takeoff's autosave. The space in it also sends a name of two words through every path built from
// it.
const QString Job = QStringLiteral("HOUSE 7");

// The tie-down file as Python's configparser reads it: every section with
// its keys in file order and their values, as JSON.
QJsonObject readWithConfigparser(const QString& path)
{
    // Without python3 the result is an empty object, which callers take as the signal to skip.
    // They must therefore do the checks that need no Python before they call this.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return {};
    // strict=True makes a repeated section or key an error, and optionxform = str keeps the case
    // of keys, which configparser would otherwise lower. Latin-1 gives every byte a character, so
    // decoding cannot fail. Keys go out as arrays of pairs because a QJsonObject sorts its keys
    // and would lose the file order.
    const char* script = R"(
import configparser, json, sys
p = configparser.ConfigParser(interpolation=None, strict=True)
p.optionxform = str
with open(sys.argv[1], encoding='latin-1') as f:
    p.read_file(f)
print(json.dumps({s: [[k, v] for k, v in p.items(s)] for s in p.sections()}))
)";
    QProcess run;
    // With -c the script is an argument of its own, so the path after it arrives as sys.argv[1].
    // No shell is involved, and the space in the job name needs no quoting.
    run.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
    EXPECT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(run.readAllStandardOutput()).object();
}

// Reads the first item of each pair, so the list keeps the order of the file. A section that is
// absent gives an empty list, not a failure.
QStringList keys(const QJsonObject& file, const QString& section)
{
    QStringList out;
    for (const QJsonValue& pair : file.value(section).toArray())
        out << pair.toArray().at(0).toString();
    return out;
}

// An absent key gives a marker text, so that it can be told from a key that is present with an
// empty value, as a mark without a description has.
QString value(const QJsonObject& file, const QString& section, const QString& key)
{
    for (const QJsonValue& pair : file.value(section).toArray())
        if (pair.toArray().at(0).toString() == key)
            return pair.toArray().at(1).toString();
    return QStringLiteral("<missing>");
}

// Init comes first so that nothing of an earlier mark remains, such as its error text. It keeps
// the joint group, which is why that is set here explicitly. The error text and the two flags for
// reduced pressure and building edge are left as Init leaves them.
void givenMark(TTieDowndata& d, const QString& mark, const QString& description)
{
    d.Init(false, nullptr, QString(), nullptr);
    d.PutMark(mark);
    d.PutDescription(description);
    d.PutTieDownLoc(joist_to_bearer);
    d.PutLowerLevel(true);
    d.PutTieDownForce(3.25);
    d.PutCalculatedOk(true);
    d.PutRafterTrussSpacing(600);
    d.PutBattenSpacing(330);
    d.PutWindLoadWidth(4500);
    d.PutFloorLoadWidth(1800);
    d.PutFixingSpacing(1200);
    d.PutIsSheetRoof(false);
    d.PutBattenDL(5.5);
    d.PutRoofDL(60.0);
    d.PutWallDL(30.0);
    d.PutUpperFloorDL(40.0);
    d.PutLowerFloorDL(35.0);
    d.PutJointGroup(JD5);
    d.PutSelectedTieDownLocation(joist_to_bearer);
    d.PutSelectedTieDownCode(QStringLiteral("TD12"));
    d.PutSelectedFixingDetails(QStringLiteral("2/M12 bolts"));
}

} // namespace

// The first putter differs from the empty start and sets the flag. The next four repeat what the
// record already holds; 0.0, Batt and J2 are the values of a new record, so the flag has to stay
// down.
TEST(TiedownDataClass, PuttersMarkAChangeOnlyWhenTheValueDiffers)
{
    TTieDowndata d;
    d.PutMark(QStringLiteral("T1"));
    EXPECT_TRUE(d.GetDataChanged());
    d.PutDataChanged(false);
    d.PutMark(QStringLiteral("T1"));
    d.PutRoofDL(0.0);
    d.PutTieDownLoc(Batt);
    d.PutJointGroup(J2);
    EXPECT_FALSE(d.GetDataChanged());
    // job defaults never count as a change of the mark
    d.PutDefaultWindSpeed(61.0);
    d.PutDefaultCyclonic(true);
    d.PutDefaultRoofDL(55.0);
    EXPECT_FALSE(d.GetDataChanged());
    d.PutMark(QStringLiteral("t1")); // texts exactly
    EXPECT_TRUE(d.GetDataChanged());
    d.PutMark(QStringLiteral("T1")); // a putter never clears it
    EXPECT_TRUE(d.GetDataChanged());
    d.PutDataChanged(false);
    d.PutFixingSpacing(900);
    EXPECT_TRUE(d.GetDataChanged());
}

// The defaults are set before Init because with false as its first argument it takes the loads
// from those already in the object and reads no job.
TEST(TiedownDataClass, InitKeepsTheJointGroupAndCopiesTheJobDeadLoads)
{
    TTieDowndata d;
    d.PutDefaultIsSheetRoof(false);
    d.PutDefaultRoofDL(60.0);
    d.PutDefaultWallDL(30.0);
    d.PutDefaultUpperFloorDL(40.0);
    d.PutDefaultLowerFloorDL(35.0);
    d.PutDefaultBattenDL(5.0);
    d.PutDefaultWindSpeed(50.0);
    d.PutJointGroup(JD4);
    d.PutMark(QStringLiteral("OLD"));
    d.PutFixingSpacing(600);
    d.Init(false, nullptr, QString(), nullptr);
    EXPECT_FALSE(d.GetDataChanged());
    EXPECT_EQ(d.GetMark(), QString());
    EXPECT_EQ(d.GetFixingSpacing(), 0);
    EXPECT_EQ(d.GetJointGroup(), JD4);
    // The order is wind speed, cyclonic, sheet roof, then batten, roof, wall, upper floor and
    // lower floor loads. The mark's own wind speed stays 0.0 although the job default is 50: Init
    // copies the roof type and dead loads, while the wind speed remains with the defaults.
    const TTieDowndata::TDefaultLoads expected{0.0, false, false, 5.0, 60.0, 30.0, 40.0, 35.0};
    EXPECT_EQ(d.record().Loads, expected);
    EXPECT_EQ(d.GetDefaultWindSpeed(), 50.0);
}

TEST(TiedownDataClass, InitFromTheTakeoffJobOnBothSidesOfTheSheetRoofLimit)
{
    struct Case {
        double roofDL;
        bool sheet;
    };
    for (const Case c : {Case{40.0, true}, Case{40.01, false}, Case{12.0, true}, Case{75.0, false}}) {
        SCOPED_TRACE(c.roofDL);
        TestFolder dir;
        ScriptedPrompts prompts;
        {
            TTakeoffData job;
            job.PutWindSpeedUltimate(61.0);
            job.PutCyclonic(true);
            job.PutDefaultLoad(rdl, c.roofDL);
            job.PutDefaultLoad(wdl, 30.0);
            job.PutDefaultLoad(ufdl, 40.0);
            job.PutDefaultLoad(lfdl, 45.0);
            ASSERT_TRUE(job.Save(dir.file(Job), dir.path(), false));
        }
        // unsaved work of the takeoff is not the tie-down program's to remove
        dir.write(Job + QStringLiteral(".ASV"), "autosave");
        TLumoraSystemData settings(dir.path(), nullptr);
        // Init is handed the folder but no job name, so the name has to reach it through these
        // settings.
        settings.PutLastFileName(dir.path(), Job);
        TTieDowndata d;
        d.PutJointGroup(JD6);
        d.Init(true, nullptr, dir.path(), &settings);
        EXPECT_EQ(d.GetDefaultWindSpeed(), 61.0);
        EXPECT_TRUE(d.GetDefaultCyclonic());
        EXPECT_EQ(d.GetDefaultIsSheetRoof(), c.sheet);
        EXPECT_EQ(d.GetDefaultRoofDL(), c.roofDL);
        EXPECT_EQ(d.GetDefaultWallDL(), 30.0);
        EXPECT_EQ(d.GetDefaultUpperFloorDL(), 40.0);
        EXPECT_EQ(d.GetDefaultLowerFloorDL(), 45.0);
        // The takeoff job above was given no batten load, so this default stays zero while the
        // other loads come across.
        EXPECT_EQ(d.GetDefaultBattenDL(), 0.0);
        EXPECT_EQ(d.GetIsSheetRoof(), c.sheet);
        EXPECT_EQ(d.GetRoofDL(), c.roofDL);
        EXPECT_EQ(d.GetLowerFloorDL(), 45.0);
        EXPECT_EQ(d.GetJointGroup(), JD6);
        EXPECT_EQ(dir.read(Job + QStringLiteral(".ASV")), QByteArray("autosave"));
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    // no takeoff job: zeros and a sheet roof, and nothing asked
    TestFolder empty;
    ScriptedPrompts prompts;
    TLumoraSystemData settings(empty.path(), nullptr);
    settings.PutLastFileName(empty.path(), Job);
    TTieDowndata d;
    // A speed left over from before shows that Init resets the defaults when it finds no job: the
    // 50 must become 0. The roof then counts as sheet, in line with a roof load of 0 being under
    // the limit.
    d.PutDefaultWindSpeed(50.0);
    d.Init(true, nullptr, empty.path(), &settings);
    EXPECT_EQ(d.defaultLoads(), (TTieDowndata::TDefaultLoads{0.0, false, true, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TiedownDataClass, SaveWritesTheKeysInTheirOrderAndReadsTheListBack)
{
    TestFolder dir;
    TTieDowndata d;
    d.PutDefaultWindSpeed(61.0);
    d.PutDefaultCyclonic(true);
    d.PutDefaultIsSheetRoof(false);
    d.PutDefaultRoofDL(60.0);
    d.PutDefaultLowerFloorDL(35.5);
    givenMark(d, QStringLiteral("WALL_3A"), QStringLiteral("Bearers to piers, grid B"));
    d.PutErrorString(QStringLiteral("No roof DL entered.") + QChar(10) + QStringLiteral("No wind speed has been selected."));
    // The name is given with a foreign extension here and with none in the second save. Both must
    // end up in the same .TTD file, or the list below would lack one of the marks.
    ASSERT_TRUE(d.Save(dir.path(), Job + QStringLiteral(".TCT"), dir.path(), nullptr, nullptr)) << d.lastError().toStdString();
    EXPECT_FALSE(d.GetDataChanged());
    givenMark(d, QStringLiteral("b2"), QString());
    ASSERT_TRUE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
    QStringList marks;
    d.GetAllMarks(marks);
    // The list in memory is sorted, b2 before WALL_3A, whereas the ALL MARKS section checked
    // further down keeps the order in which the marks were saved.
    EXPECT_EQ(marks, (QStringList{QStringLiteral("b2"), QStringLiteral("WALL_3A - Bearers to piers, grid B")}));

    const QJsonObject file = readWithConfigparser(dir.file(Job + QStringLiteral(".TTD")));
    if (file.isEmpty())
        GTEST_SKIP() << "python3 is needed to read the file independently";
    // Default Loads, ALL MARKS and one section for each of the two marks.
    EXPECT_EQ(file.keys().size(), 4);
    EXPECT_EQ(keys(file, QStringLiteral("Default Loads")),
              (QStringList{"WindSpeed", "Cyclonic", "IsSheetRoof", "BattenDL", "RoofDL", "WallDL", "UpperFloorDL",
                           "LowerFloorDL"}));
    EXPECT_EQ(value(file, QStringLiteral("Default Loads"), QStringLiteral("WindSpeed")), QStringLiteral("61"));
    EXPECT_EQ(value(file, QStringLiteral("Default Loads"), QStringLiteral("Cyclonic")), QStringLiteral("1"));
    EXPECT_EQ(value(file, QStringLiteral("Default Loads"), QStringLiteral("IsSheetRoof")), QStringLiteral("0"));
    EXPECT_EQ(value(file, QStringLiteral("Default Loads"), QStringLiteral("LowerFloorDL")), QStringLiteral("35.5"));
    EXPECT_EQ(keys(file, QStringLiteral("ALL MARKS")), (QStringList{"WALL_3A", "b2"}));
    EXPECT_EQ(value(file, QStringLiteral("ALL MARKS"), QStringLiteral("WALL_3A")),
              QStringLiteral("Bearers to piers, grid B"));
    const QStringList markKeys{"Description", "TieDownLoc", "LowerLevel", "TieDownForce", "CalculatedOk",
                               "ErrorString", "ReducedInternalPressure", "BattenAtEdgeOfBuilding",
                               "RafterTrussSpacing", "BattenSpacing", "WindLoadWidth", "FloorLoadWidth",
                               "FixingSpacing", "IsSheetRoof", "BattenDL", "RoofDL", "WallDL", "UpperFloorDL",
                               "LowerFloorDL", "JointGroup", "SelectedTieDownLocation", "SelectedTieDownCode",
                               "SelectedFixingDetails"};
    EXPECT_EQ(keys(file, QStringLiteral("WALL_3A")), markKeys);
    const QString s = QStringLiteral("WALL_3A");
    // Enumerations are stored as their numbers: joist_to_bearer is 9 and JD5 is 4. Reordering
    // either enumeration would change the meaning of files already saved.
    EXPECT_EQ(value(file, s, "TieDownLoc"), "9");
    EXPECT_EQ(value(file, s, "LowerLevel"), "1");
    EXPECT_EQ(value(file, s, "TieDownForce"), "3.25");
    // The line feed between the two messages is written as a space, since a value has to fit on
    // one line of the file.
    EXPECT_EQ(value(file, s, "ErrorString"), "No roof DL entered. No wind speed has been selected.");
    EXPECT_EQ(value(file, s, "WindLoadWidth"), "4500");
    EXPECT_EQ(value(file, s, "BattenDL"), "5.5");
    EXPECT_EQ(value(file, s, "JointGroup"), "4");
    EXPECT_EQ(value(file, s, "SelectedTieDownLocation"), "9");
    EXPECT_EQ(value(file, s, "SelectedFixingDetails"), "2/M12 bolts");

    // and the mark comes back whole
    TTieDowndata back;
    ASSERT_TRUE(back.LoadAllMArks(dir.path(), Job, dir.path(), nullptr, nullptr, false));
    ASSERT_TRUE(back.LoadMark(dir.path(), Job, QStringLiteral("WALL_3A")));
    // d holds b2 by now, so the first mark is built again for the comparison. Its error text is
    // put back with a space, because that is the form the file returns.
    givenMark(d, QStringLiteral("WALL_3A"), QStringLiteral("Bearers to piers, grid B"));
    d.PutErrorString(QStringLiteral("No roof DL entered. No wind speed has been selected."));
    EXPECT_EQ(back.record(), d.record());
    EXPECT_EQ(back.GetDefaultLowerFloorDL(), 35.5);
    EXPECT_TRUE(back.GetDefaultCyclonic());
    EXPECT_FALSE(back.GetDataChanged());
}

// An empty mark name is no error: Save succeeds and stores the job defaults, but adds neither a
// mark section nor a list entry.
TEST(TiedownDataClass, AMarkWithoutANameWritesOnlyTheDefaults)
{
    TestFolder dir;
    TTieDowndata d;
    d.PutDefaultRoofDL(20.0);
    d.PutRoofDL(20.0);
    ASSERT_TRUE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
    TKXIniFile ini(dir.file(Job + QStringLiteral(".TTD")));
    QStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections, QStringList{QStringLiteral("Default Loads")});
    // a name the file cannot hold as a section is refused, the file as it was
    const QByteArray before = dir.read(Job + QStringLiteral(".TTD"));
    // A name serves both as a section header and as a key under ALL MARKS. An equals sign would
    // split the key, brackets clash with the header, two of the names are sections the file
    // already uses, and a leading space may not survive reading.
    for (const char* bad : {"A=B", "[X]", "Default Loads", "ALL MARKS", " LEAD"}) {
        SCOPED_TRACE(bad);
        d.PutMark(QString::fromLatin1(bad));
        EXPECT_FALSE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
        EXPECT_FALSE(d.lastError().isEmpty());
        EXPECT_EQ(dir.read(Job + QStringLiteral(".TTD")), before);
    }
}

// Sorting goes character by character, not by number: Roof_10 comes before roof_2 because 1 sorts
// before 2. An entry reads "name - description", and the dash is left out when there is no
// description.
TEST(TiedownDataClass, TheMarkListIsSortedWithoutRegardToCase)
{
    TestFolder dir;
    dir.write(Job + QStringLiteral(".TTD"), "[ALL MARKS]\nroof_2=\nB1=Battens\nRoof_10=Top plate\nA7=\n"
                                            "[Default Loads]\nWindSpeed=40\nIsSheetRoof=0\nRoofDL=x\n");
    TTieDowndata d;
    // With 33 in place beforehand, the 0.0 expected after loading shows that the unreadable
    // RoofDL=x was replaced by the default and did not just leave the old value standing.
    d.PutDefaultRoofDL(33.0);
    ASSERT_TRUE(d.LoadAllMArks(dir.path(), Job, dir.path(), nullptr, nullptr, false));
    QStringList marks;
    d.GetAllMarks(marks);
    EXPECT_EQ(marks, (QStringList{"A7", "B1 - Battens", "Roof_10 - Top plate", "roof_2"}));
    EXPECT_EQ(d.GetDefaultWindSpeed(), 40.0);
    EXPECT_FALSE(d.GetDefaultIsSheetRoof());
    EXPECT_EQ(d.GetDefaultRoofDL(), 0.0); // not a number: the default
    // no file: false, the defaults as they were
    d.PutDefaultRoofDL(33.0);
    EXPECT_FALSE(d.LoadAllMArks(dir.path(), QStringLiteral("OTHER"), dir.path(), nullptr, nullptr, false));
    EXPECT_EQ(d.GetDefaultRoofDL(), 33.0);
    // a job name that leaves the folder names no file
    EXPECT_FALSE(d.LoadAllMArks(dir.path(), QStringLiteral("../") + Job, dir.path(), nullptr, nullptr, false));
}

TEST(TiedownDataClass, DeleteMarkRewritesTheListFromTheThirdWordOn)
{
    TestFolder dir;
    TTieDowndata d;
    // The uneven spacing is deliberate. In the list this becomes "T1 - Rafters  to   ridge", where
    // the description starts at the third word; splitting it and joining it again with single
    // spaces would alter the text when the list is rewritten.
    givenMark(d, QStringLiteral("T1"), QStringLiteral("Rafters  to   ridge"));
    ASSERT_TRUE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
    givenMark(d, QStringLiteral("T2"), QStringLiteral("Gone soon"));
    ASSERT_TRUE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
    givenMark(d, QStringLiteral("T3"), QString());
    ASSERT_TRUE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
    // DeleteMark takes no name and removes the mark held in the record. The last one saved was T3,
    // so T2 has to be loaded first.
    ASSERT_TRUE(d.LoadMark(dir.path(), Job, QStringLiteral("T2")));
    ASSERT_TRUE(d.DeleteMark(dir.path(), Job));
    QStringList marks;
    d.GetAllMarks(marks);
    EXPECT_EQ(marks, (QStringList{"T1 - Rafters  to   ridge", "T3"}));
    EXPECT_EQ(d.GetMark(), QStringLiteral("T2")); // the record in memory stays

    const QJsonObject file = readWithConfigparser(dir.file(Job + QStringLiteral(".TTD")));
    if (file.isEmpty())
        GTEST_SKIP() << "python3 is needed to read the file independently";
    EXPECT_FALSE(file.contains(QStringLiteral("T2")));
    EXPECT_TRUE(file.contains(QStringLiteral("T1")));
    EXPECT_TRUE(file.contains(QStringLiteral("T3")));
    EXPECT_EQ(keys(file, QStringLiteral("ALL MARKS")), (QStringList{"T1", "T3"}));
    EXPECT_EQ(value(file, QStringLiteral("ALL MARKS"), QStringLiteral("T1")), QStringLiteral("Rafters  to   ridge"));
    EXPECT_EQ(value(file, QStringLiteral("ALL MARKS"), QStringLiteral("T3")), QString());
}

// An enumeration number out of range makes LoadMark report failure, yet it still fills the record:
// the bad value becomes the first enumerator, the selected connection is cleared and sound values
// such as the load width are kept.
TEST(TiedownDataClass, NumbersOutsideTheEnumerationsReadAsTheFirstWithNoConnection)
{
    struct Case {
        const char* key;
        const char* value;
    };
    // The locations run from 0 to 10, so 11 is just past the end and -1 just before the start.
    const Case cases[] = {{"TieDownLoc", "11"}, {"TieDownLoc", "-1"}, {"JointGroup", "6"},
                          {"SelectedTieDownLocation", "99"}, {"JointGroup", "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestFolder dir;
        QByteArray text = "[ALL MARKS]\nM1=x\n[M1]\nTieDownLoc=9\nJointGroup=3\nSelectedTieDownLocation=9\n"
                          "SelectedTieDownCode=TD1\nSelectedFixingDetails=Row\nWindLoadWidth=3000\n";
        // Puts the bad value under the key and moves the good one to a key of another name.
        // JointGroup=3 becomes JointGroup=6 followed by IgnoredJointGroup=3, so the section has no
        // repeated key.
        text.replace(QByteArray(c.key) + "=", QByteArray(c.key) + "=" + c.value + "\nIgnored" + c.key + "=");
        dir.write(Job + QStringLiteral(".TTD"), text);
        const QByteArray before = dir.read(Job + QStringLiteral(".TTD"));
        TTieDowndata d;
        ASSERT_TRUE(d.LoadAllMArks(dir.path(), Job, dir.path(), nullptr, nullptr, false));
        EXPECT_FALSE(d.LoadMark(dir.path(), Job, QStringLiteral("M1")));
        EXPECT_TRUE(d.loadError());
        EXPECT_FALSE(d.lastError().isEmpty());
        EXPECT_TRUE(IsTiedownLocation(d.GetTieDownLoc()));
        EXPECT_TRUE(IsJointGroup(d.GetJointGroup()));
        EXPECT_TRUE(IsTiedownLocation(d.GetSelectedTieDownLocation()));
        // Code and details are emptied in every case, even when only the joint group was bad and
        // the selected location itself was valid.
        EXPECT_EQ(d.GetSelectedTieDownCode(), QString());
        EXPECT_EQ(d.GetSelectedFixingDetails(), QString());
        EXPECT_EQ(d.GetWindLoadWidth(), 3000);
        if (QByteArray(c.key) == "TieDownLoc") {
            EXPECT_EQ(d.GetTieDownLoc(), Batt);
        }
        if (QByteArray(c.key) == "JointGroup") {
            EXPECT_EQ(d.GetJointGroup(), J2);
        }
        // the mark that did not load whole is not saved over
        EXPECT_FALSE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
        EXPECT_EQ(dir.read(Job + QStringLiteral(".TTD")), before);
        // a new mark can be saved again
        d.Init(false, nullptr, QString(), nullptr);
        // The refusal belongs to the record that failed to load, not to the file: after Init the
        // same object can write M2 into the same .TTD.
        d.PutMark(QStringLiteral("M2"));
        EXPECT_TRUE(d.Save(dir.path(), Job, dir.path(), nullptr, nullptr));
    }
}
