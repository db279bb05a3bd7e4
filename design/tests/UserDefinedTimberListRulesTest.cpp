/*
 * Drives the rules behind the user's timber list without a window: timbers, grades and sizes are
 * selected and ticked by row, and the effects are read from the lists and from the saved files.
 * Each test works on its own temporary copy of the shipped data, so writing to it leaves the
 * source folder alone. One test follows unticked rows into the saved files of two folders, the
 * other compares the sizes offered with and without the office flag.
 */
#include "design/dialogs/UserDefinedTimberListRules.h"

#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The shipped data in a program folder, with a working and a configured
// data-base folder beside it.
struct Shipped {
    TestFolder program;
    TestFolder working;
    TestFolder configured;
    // The configured folder starts with a user list and the working folder starts empty, so a save
    // has to update an existing file in one and create it in the other.
    Shipped()
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), program.file(f));
        QFile::copy(source.absoluteFilePath(QStringLiteral("UserTimberList.DTA")),
                    configured.file(QStringLiteral("UserTimberList.DTA")));
    }
    // The arguments carry a bare pointer to the sizes, so the tests declare the sizes before the
    // rules object and they outlive it. The same holds for the folders, whose paths are passed as
    // text.
    UserDefinedTimberListRules::Args args(const TNewLumoraTimberSize* sizes, bool office) const
    {
        UserDefinedTimberListRules::Args a;
        a.SystemPath = program.path();
        a.DataBasePath = working.path();
        a.OrigionalDataBasePath = configured.path();
        a.State = VIC;
        a.TimberSize = sizes;
        a.UseInVantreesOffice = office;
        return a;
    }
};

// A key of the user's file as an independent ini reader sees it: "1", "0"
// or "missing".
QString readBack(const QString& file, const QString& section, const QString& key)
{
    QProcess python;
    // A separate parser keeps a fault shared by the program's own reader and writer from hiding.
    // strict=False accepts repeated sections and keys, optionxform=str stops keys being lowered in
    // case, and latin-1 can decode whatever byte the file holds.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys\n"
                                 "c=configparser.RawConfigParser(strict=False)\n"
                                 "c.optionxform=str\n"
                                 "c.read(sys.argv[1], encoding='latin-1')\n"
                                 "print(c.get(sys.argv[2], sys.argv[3]) if c.has_option(sys.argv[2], sys.argv[3]) "
                                 "else 'missing')"),
                  file, section, key});
    python.waitForFinished();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Trimming drops the newline that print adds, so the result compares directly with "0".
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Gives the first row with exactly this text, or -1 when there is none; callers check for -1
// before using the row as an index, or check the selection that results.
int rowOf(const UserDefinedTimberListRules::CheckList& list, const QString& text)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).text == text)
            return i;
    return -1;
}

// Looks the timbers up in list order, since the manufactured ones are known from the data base and
// not from the row itself. Returns -1 when there is none.
int firstManufactured(const UserDefinedTimberListRules& rules, const QString& systemPath)
{
    for (int i = 0; i < rules.Timbers().size(); ++i)
        if (KelvraCompTimber::GetTimberManufactured(mct_Australia, systemPath, rules.Timbers().at(i).text))
            return i;
    return -1;
}

} // namespace

TEST(UserDefinedTimberListRules, SwitchingTimbersSavesTicksThatAnIniReaderSeesInBothFolders)
{
    Shipped data;
    const TNewLumoraTimberSize sizes(mct_Australia, data.program.path());
    UserDefinedTimberListRules rules(data.args(&sizes, true));
    rules.Show();
    ASSERT_GE(rules.Timbers().size(), 2);
    EXPECT_EQ(rules.Saves(), 0) << "filling the lists saves nothing";
    ASSERT_TRUE(rules.GradesShown()) << rules.CurrentTimber().toStdString();
    ASSERT_FALSE(rules.Grades().isEmpty());
    ASSERT_FALSE(rules.Sizes().isEmpty());
    const QString timber = rules.CurrentTimber();
    const QString grade = rules.CurrentGrade();
    const QString size = rules.Sizes().first().text;
    EXPECT_EQ(rules.GradeLabel(), QStringLiteral("Available grades for ") + timber);
    EXPECT_EQ(rules.SizeLabel(), QStringLiteral("Available sizes for ") + grade + QLatin1Char(' ') + timber);

    // Unticked from the inside out: an unticked timber has its grades disabled, as the end of this
    // test shows, so the timber goes last.
    rules.SetSizeTicked(0, false);
    rules.SetGradeTicked(0, false);
    rules.SetTimberTicked(0, false);
    const int other = firstManufactured(rules, data.program.path());
    // Row 0 would be the timber already selected, and choosing it would be no switch; -1 would
    // mean no manufactured timber was found.
    ASSERT_GT(other, 0) << "the shipped data base has a manufactured timber";
    rules.SelectTimber(other);
    // Three changed ticks and one switch of timber come to a single save.
    EXPECT_EQ(rules.Saves(), 1);
    for (const QString& folder : {data.working.path(), data.configured.path()}) {
        const QString file = folder + QStringLiteral("UserTimberList.DTA");
        SCOPED_TRACE(folder.toStdString());
        // The three ticks sit at three levels: the timber under [Timber], the grade under the
        // timber's own section, and the size under a section named grade then timber, such as
        // [MGP10 Radiata Pine].
        EXPECT_EQ(readBack(file, QStringLiteral("Timber"), timber), QStringLiteral("0"));
        EXPECT_EQ(readBack(file, timber, grade), QStringLiteral("0"));
        EXPECT_EQ(readBack(file, grade + QLatin1Char(' ') + timber, size), QStringLiteral("0"));
    }

    // a manufactured timber: no grades, its products as sizes
    EXPECT_FALSE(rules.GradesShown());
    EXPECT_TRUE(rules.CurrentGrade().isEmpty());
    QStringList products;
    KelvraCompTimber::GetTimberIBeamSizeList(mct_Australia, data.program.path(), rules.CurrentTimber(), products);
    ASSERT_EQ(rules.Sizes().size(), products.size());
    EXPECT_EQ(rules.SizeLabel(), QStringLiteral("Available sizes for ") + rules.CurrentTimber());
    EXPECT_TRUE(rules.SizesEnabled());

    // back on the first timber: unticked, so its grades are disabled
    rules.SelectTimber(0);
    EXPECT_FALSE(rules.GradesEnabled());
    EXPECT_FALSE(rules.Timbers().at(0).checked);
    EXPECT_FALSE(rules.Grades().at(0).checked);
}

TEST(UserDefinedTimberListRules, OutsideTheOfficeOnlySizesOfTheJobsListsAreOffered)
{
    Shipped data;
    TNewLumoraTimberSize sizes(mct_Australia, data.program.path());
    sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), data.program.path());
    // one size the job's list stocks is not sold in Victoria
    const QString notSold = QStringLiteral("90x35");
    KelvraComp_LumoraTimberSize::StateFlags flags;
    // One flag per state, stored at the state's number less one. With just Victoria cleared, the
    // size stays on sale elsewhere, and Victoria is the state the arguments pass.
    flags.fill(true);
    flags[VIC - 1] = false;
    KelvraComp_LumoraTimberSize::PutSizeAvaliable(mct_Australia, data.program.path(), QStringLiteral("Radiata Pine"),
                                                  QStringLiteral("MGP10"), notSold, false, 0, flags);
    // Both rule objects are created after the size is withdrawn and differ in the office flag
    // alone, so a difference between their lists comes from that flag.
    UserDefinedTimberListRules office(data.args(&sizes, true));
    office.Show();
    UserDefinedTimberListRules elsewhere(data.args(&sizes, false));
    elsewhere.Show();
    // a timber and grade the job's lists stock
    for (UserDefinedTimberListRules* rules : {&office, &elsewhere}) {
        rules->SelectTimber(rowOf(rules->Timbers(), QStringLiteral("Radiata Pine")));
        rules->SelectGrade(rowOf(rules->Grades(), QStringLiteral("MGP10")));
    }
    ASSERT_EQ(elsewhere.CurrentTimber(), QStringLiteral("Radiata Pine"));
    ASSERT_EQ(elsewhere.CurrentGrade(), QStringLiteral("MGP10"));
    // every size offered elsewhere is one of the data base's, and one the
    // job's lists stock in that width and depth
    for (const auto& size : elsewhere.Sizes()) {
        SCOPED_TRACE(size.text.toStdString());
        EXPECT_GE(rowOf(office.Sizes(), size.text), 0);
        // A size reads depth x width: 90x35 splits into depth 90 and width 35. The width is looked
        // up first because the depths are stocked per width.
        const QStringList parts = size.text.split(QLatin1Char('x'));
        ASSERT_EQ(parts.size(), 2);
        QStringList widths, depths;
        sizes.GetWidths(mct_Australia, elsewhere.CurrentTimber(), elsewhere.CurrentGrade(), data.program.path(),
                        data.working.path(), data.configured.path(), widths, false, VIC, false, 0);
        EXPECT_TRUE(widths.contains(parts.at(1).trimmed()));
        sizes.GetDepths(mct_Australia, elsewhere.CurrentTimber(), elsewhere.CurrentGrade(), data.program.path(),
                        data.working.path(), data.configured.path(), parts.at(1).trimmed().toInt(), depths, false,
                        VIC, false, 0);
        EXPECT_TRUE(depths.contains(parts.at(0).trimmed()));
    }
    // a size switched off stays listed elsewhere, so it can be switched on
    // again
    ASSERT_FALSE(elsewhere.Sizes().isEmpty());
    // The text is kept rather than the row number, because the list is filled again before the
    // size is looked for.
    const QString off = elsewhere.Sizes().first().text;
    elsewhere.SetSizeTicked(0, false);
    // Going to another grade and back makes the size list be built anew, so the check covers the
    // stored tick and not just the row changed above.
    elsewhere.SelectGrade(rowOf(elsewhere.Grades(), QStringLiteral("MGP12")));
    elsewhere.SelectGrade(rowOf(elsewhere.Grades(), QStringLiteral("MGP10")));
    // This has to stop the test on -1, since the next line uses the row as an index.
    ASSERT_GE(rowOf(elsewhere.Sizes(), off), 0);
    EXPECT_FALSE(elsewhere.Sizes().at(rowOf(elsewhere.Sizes(), off)).checked);
    EXPECT_GE(rowOf(office.Sizes(), notSold), 0);
    EXPECT_LT(rowOf(elsewhere.Sizes(), notSold), 0);
    // The lists differ by exactly one size, the one not sold; the size switched off above still
    // counts.
    EXPECT_EQ(elsewhere.Sizes().size(), office.Sizes().size() - 1);
    EXPECT_GT(elsewhere.Sizes().size(), 0);
}
