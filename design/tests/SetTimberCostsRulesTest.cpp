/*
 * Checks the timber cost window's rules, from sorting and price arithmetic up to the files they
 * write. FormShow loads the profiles and items, TimbListClick shows one item of one profile as a
 * grid, SetCell and CalculateCosts change the grid and mark it dirty, and Save or a switch to
 * another item writes it out. Results are read back by means outside the window: Python's ini
 * parser, the raw lines of the file and the takeoff's own price lookup. Each test has folders of
 * its own, and FormShow must come before the other window calls.
 */
#include "design/dialogs/SetTimberCostsRules.h"

#include "core/files/ReferenceFileScope.h"
#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/MaterialRecords.h"
#include "model/takeoff/TakeOffLookups.h"
#include "testsupport/FullDisk.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>

using namespace TimberCostProfiles;
namespace LTS = KelvraComp_LumoraTimberSize;

namespace {

// The shipped data in a program folder; a working and a shared data
// folder beside it, the shared one holding the shipped cost profiles.
struct Shipped {
    // Holds the timber data; some tests change its blocking or treatment settings before the
    // window opens.
    TestFolder program;
    // Starts empty; the profile files that the tests read here are put there by the rules
    // themselves.
    TestFolder working;
    TestFolder shared;
    // With false the shared folder has no COST PROFILES folder, the state of a first opening.
    explicit Shipped(bool profiles = true)
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), program.file(f));
        if (!profiles)
            return;
        // QFile::copy makes no folders, so the target has to exist before the loop.
        QDir().mkpath(shared.file(QStringLiteral("COST PROFILES")));
        for (const QString& f : {DefaultFile, ListFile})
            QFile::copy(source.absoluteFilePath(QStringLiteral("COST PROFILES/") + f),
                        shared.file(QStringLiteral("COST PROFILES/") + f));
    }
    // Country and state are fixed here, and settings made for a test must use the same ones to be
    // found. The namer is optional and matters for cut to length pieces.
    SetTimberCostsRules rules(SetTimberCostsRules::PieceNamer namer = nullptr) const
    {
        return SetTimberCostsRules(mct_Australia, VIC, program.path(), working.path(), shared.path(),
                                   std::move(namer));
    }
    QString sharedFile(const QString& name) const { return shared.file(QStringLiteral("COST PROFILES/") + name); }
    QString workingFile(const QString& name) const { return working.file(QStringLiteral("COST PROFILES/") + name); }
    // Asks the takeoff for the price instead of the window's rules, so a match shows that what one
    // side writes under a section and key the other side finds there.
    double cost(const QString& material, const QString& grade, const QString& depth, const QString& width,
                const QString& profileFile, int treatment = 0, bool treated = false) const
    {
        return TakeOffLookups::VanrGetCost(mct_Australia, program.path(), material, grade, depth, width, profileFile,
                                           treatment, treated);
    }
};

// A key as Python's configparser reads the file ("missing" when absent).
QString configparser(const QString& file, const QString& section, const QString& key)
{
    QProcess python;
    // Needs python3 on the path. optionxform=str keeps the case of the keys, which configparser
    // would otherwise lower; strict=False accepts a repeated section or key; the raw parser leaves
    // percent signs alone; and Latin-1 can decode every byte, so no file content stops the
    // reading.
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
    // Shows Python's own error text when the script fails, for instance on a file it cannot parse.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// The lines of one section of an ini file, its heading first.
QStringList sectionLines(const QString& file, const QString& section)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines;
    bool in = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        // Trimming also takes off the carriage return of a Windows line end.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'['))
            in = line == u'[' + section + u']';
        // The heading has just switched the flag on, so it is taken along as the first line; the
        // next heading switches it off.
        if (in && !line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace

TEST(TimberCostProfiles, SortSizeListOrdersByWidthThenDepth)
{
    QStringList list = {QStringLiteral("140x45"), QStringLiteral("90x35"), QStringLiteral("Custom"),
                        QStringLiteral("70x45"), QStringLiteral("240x45"), QStringLiteral("90x45"),
                        QStringLiteral("70x35"), QStringLiteral("100x100")};
    SortSizeList(list);
    // The second number is the width and sorts first, by value and not as text: 45 comes before
    // 100, and 90x45 before 140x45. Custom is no size and is dropped, so eight entries become
    // seven.
    EXPECT_EQ(list, QStringList({"70x35", "90x35", "70x45", "90x45", "140x45", "240x45", "100x100"}));
}

TEST(TimberCostProfiles, CubeRatesOnStockSizesAndTheIJoistSection)
{
    // The rate is per cubic metre, depth and width are in mm, and the price is per metre, rounded
    // to cents: 650 * 0.090 * 0.045 = 2.6325 gives 2.63.
    struct Case { double rate, depth, width, price; };
    const Case cases[] = {
        {650, 90, 45, 2.63},     // 2.6325
        {800, 140, 45, 5.04},    // 5.04
        {1200, 190, 35, 7.98},   // 7.98
        {975, 240, 45, 10.53},   // 10.53
        {650, 70, 35, 1.59},     // 1.5925
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CubeRatePrice(c.rate, c.depth, c.width), c.price) << c.rate << " " << c.depth;
    // (D - 2 tf) tw + 2 bf tf of a 240 deep joist, 38 mm flanges 45 wide, web 9.5
    EXPECT_DOUBLE_EQ(IBeamSectionArea(240, 38, 9.5, 45), ((240 - 76) * 9.5 + 2 * 45 * 38) / 1e6);
}

TEST(TimberCostProfiles, ProfileNamesThatWouldLeaveTheFolderAreRefused)
{
    // Beside both kinds of separator and the drive colon, a control character, blanks alone and an
    // empty name are refused too.
    for (const char* bad : {"..\\x", "../x", "a/b", "a\\b", "C:x", "..", "tab\there", "   ", ""})
        EXPECT_FALSE(ProfileNameRefusal(QString::fromLatin1(bad)).isEmpty()) << bad;
    // A dot within a name is allowed; just the bare parent folder name above is not.
    for (const char* good : {"Default", "Yard 2", "Smith & Co", "x.y"})
        EXPECT_TRUE(ProfileNameRefusal(QString::fromLatin1(good)).isEmpty()) << good;
    // The default profile has a fixed file name of its own, while other profiles put Cost.DTA
    // behind their name.
    EXPECT_EQ(ProfileFile(QStringLiteral("Default")), QStringLiteral("ZIDUZAZU.DTA"));
    EXPECT_EQ(ProfileFile(QStringLiteral("Yard")), QStringLiteral("YardCost.DTA"));
}

TEST(SetTimberCostsRules, TheFirstOpeningInAnEmptyFolderMakesTheListWithDefault)
{
    Shipped s(false);
    ScriptedPrompts prompts;
    // With no profile files to be found, FormShow has to make them in the shared and the working
    // folder and still succeed.
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    EXPECT_EQ(r.Profiles, QStringList{QStringLiteral("Default")});
    EXPECT_EQ(r.CurrentProfile(), QStringLiteral("Default"));
    EXPECT_EQ(configparser(s.sharedFile(ListFile), QStringLiteral("Profiles"), QStringLiteral("Default")),
              QStringLiteral("Default"));
    EXPECT_EQ(configparser(s.workingFile(ListFile), QStringLiteral("Profiles"), QStringLiteral("Default")),
              QStringLiteral("Default"));
    // the items: the user's timbers, the blocking timbers and the two lists,
    // alphabetical, the first shown
    EXPECT_TRUE(r.Items.contains(QStringLiteral("Floor Sheets")));
    EXPECT_TRUE(r.Items.contains(QStringLiteral("Cut to Length Blocking")));
    QStringList sorted = r.Items;
    // The order ignores case, so the comparison has to do so as well.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(r.Items, sorted);
    EXPECT_EQ(r.CurrentItem(), r.Items.first());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST(SetTimberCostsRules, GridLayoutsByItemKind)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Floor Sheets")));
    EXPECT_EQ(r.Headings, QStringList({"Sheet", "Cost"}));
    EXPECT_EQ(r.FixedWidth, 360);
    // The order of the sheets is left open here; just this row has to be among them.
    EXPECT_TRUE(r.Rows.contains(QStringList({"Plywood 17mm", "72.00"})));
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Cut to Length Blocking")));
    EXPECT_EQ(r.Headings, QStringList({"Material", "Cost", "H2S Cost/Pack", "H2 Cost/Pack", "H3 Cost/Pack"}));
    EXPECT_EQ(r.FixedWidth, 544);
    EXPECT_EQ(r.Rows.size(), 1);   // no pieces: one empty row
    // the blocking timber is one of the user's timbers too: its blocking
    // depths are an item of their own, its graded sizes under its name
    EXPECT_TRUE(r.Items.contains(QStringLiteral("Radiata Pine")));
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Radiata Pine (Blocking)")));
    EXPECT_EQ(r.Headings, QStringList({"Depth mm", "Cost/m", "H2S Cost/m", "H2 Cost/m", "H3 Cost/m"}));
    // The cells stand under their headings, so a missing H2S price is an empty cell and not a
    // shorter row.
    EXPECT_EQ(r.Rows.first(), QStringList({"90", "3.90", "", "4.37", "4.88"}));
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Radiata Pine")));
    EXPECT_TRUE(r.GradeVisible);
    EXPECT_TRUE(r.Grades.contains(QStringLiteral("MGP10")));
    // Just the first two headings are compared, as treatment columns may follow them.
    EXPECT_EQ(r.Headings.mid(0, 2), QStringList({"Size / Grade", "Cost/m"}));
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Seasoned Hardwood")));
    EXPECT_TRUE(r.GradeVisible);
    // No grade was chosen yet, so the first one of the timber is shown.
    EXPECT_EQ(r.CurrentGrade(), r.Grades.first());
    EXPECT_EQ(r.Headings.mid(0, 2), QStringList({"Size / Grade", "Cost/m"}));
    // the stock sizes by width, then depth
    QStringList sizes;
    for (const QStringList& row : std::as_const(r.Rows))
        sizes << row.first();
    QStringList sorted = sizes;
    // SortSizeList drops entries that are no sizes, so equality also shows that each row begins
    // with a proper one.
    SortSizeList(sorted);
    EXPECT_EQ(sizes, sorted);
    EXPECT_EQ(r.Rows.first(), QStringList({"75x38", "7.41"}));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST(SetTimberCostsRules, ATreatedIJoistWithoutPricesIsPricedFromItsCubeRate)
{
    Shipped s;
    const QString joist = QStringLiteral("I-Joist");
    // The H2 column appears for a timber that has this treatment switched on, so this has to be
    // set before the window reads the item.
    LTS::PutH2Treatment(mct_Australia, s.program.path(), joist, QString(), true);
    {
        // The rate goes into the shared profile before FormShow. The inner scope ends the ini
        // object first, so the test holds no open copy while the rules work on the file.
        TKXIniFile ini(s.sharedFile(DefaultFile));
        ASSERT_TRUE(ini.WriteString(QStringLiteral("H2"), joist, QStringLiteral("1200")));
    }
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), joist));
    ASSERT_EQ(r.Headings, QStringList({"Size / Grade", "Cost/m", "H2 Cost/m"}));
    ASSERT_FALSE(r.Rows.isEmpty());
    for (const QStringList& row : std::as_const(r.Rows)) {
        TManufacturedDetails d;
        KelvraCompTimber::LoadISectionProperties(mct_Australia, s.program.path(), joist, row.first(), true, d);
        // Without a loaded section the area would be worked out from zeros and the comparison
        // would mean nothing.
        ASSERT_GT(d.Depth, 0) << row.first().toStdString();
        // The section is worked out here once more and not taken from IBeamSectionArea. With the
        // 4978 mm2 of the joist above, a rate of 1200 would give 5.97 per metre.
        const double area = ((d.Depth - 2.0 * d.FlangeDepth) * d.WebThick + 2.0 * d.FlangeWidth * d.FlangeDepth) / 1e6;
        EXPECT_EQ(row.at(2), QString::number(1200 * area, 'f', 2)) << row.first().toStdString();
    }
}

TEST(SetTimberCostsRules, CutToLengthPiecesAreListedOnceEach)
{
    Shipped s;
    const QString hw = QStringLiteral("Seasoned Hardwood");
    // two grades with the same pieces; one size cut from another
    for (const QString& g : {QStringLiteral("F17"), QStringLiteral("F22")}) {
        LTS::PutApplyCutToLengthBlocking(mct_Australia, s.program.path(), hw, g, VIC, true);
        // A piece is as long as the spacing less the width of the timber it fits between: 450 - 50
        // = 400 and 600 - 50 = 550.
        LTS::PutApplyCutToLengthBlockingSpacings(mct_Australia, s.program.path(), hw, g, QStringLiteral("100x50"),
                                                 QStringLiteral("450 600"), VIC);
        LTS::PutApplyCutToLengthBlockingSpacings(mct_Australia, s.program.path(), hw, g, QStringLiteral("150x50"),
                                                 QStringLiteral("450"), VIC);
        // The 150x50 size takes its blocking from 150x75, so the width to take off is 75 and the
        // piece is 450 - 75 = 375 long.
        LTS::PutApplyCutToLengthBlockingSizeToUse(mct_Australia, s.program.path(), hw, g, QStringLiteral("150x50"),
                                                  QStringLiteral("150x75"), VIC);
    }
    QStringList asked;
    // Notes each call before it makes the name, to show later which grades were asked for. It
    // holds a reference to the list, which therefore has to outlive the rules.
    auto namer = [&](const QString& t, const QString& g, const QString& d, const QString& l) {
        asked << t + u' ' + g + u' ' + d + u'/' + l;
        return d + QStringLiteral(" x ") + l;
    };
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules(namer);
    ASSERT_TRUE(r.FormShow());
    // Two grades with three pieces each would make six; equal names are merged into one.
    EXPECT_EQ(r.PieceNames(), QStringList({"100 x 400", "100 x 550", "150 x 375"}));
    // The second grade was named as well, so its pieces are dropped for having a known name and
    // not for being skipped.
    EXPECT_TRUE(asked.contains(QStringLiteral("Seasoned Hardwood F22 100/400")));
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), CutToLengthBlocking));
    ASSERT_EQ(r.Rows.size(), 3);
    EXPECT_EQ(r.Rows.at(0).first(), QStringLiteral("100 x 400"));
}

TEST(SetTimberCostsRules, TypedPricesAreWrittenInTheWindowsLayoutAndReadByTheTakeoff)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    const QString hw = QStringLiteral("Seasoned Hardwood");
    // There is no profile Yard yet: choosing the name makes it the current one, and its file is
    // looked for after Save.
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Yard"), hw));
    EXPECT_EQ(r.CurrentProfile(), QStringLiteral("Yard"));
    const QString grade = r.CurrentGrade();
    ASSERT_GE(r.Rows.size(), 3);
    // Column 0 holds the size, so the price per metre is column 1. Row 0 is 75x38, which the
    // lookup further down relies on.
    r.SetCell(0, 1, QStringLiteral("8.15"));
    r.SetCell(1, 1, QStringLiteral("10.5"));
    EXPECT_TRUE(r.Dirty);
    ASSERT_TRUE(r.Save());
    EXPECT_FALSE(r.Dirty);
    const QString file = s.workingFile(QStringLiteral("YardCost.DTA"));
    ASSERT_TRUE(QFile::exists(file));
    // One Save has to write both copies of the profile, in the working and in the shared folder.
    ASSERT_TRUE(QFile::exists(s.sharedFile(QStringLiteral("YardCost.DTA"))));
    // the section of the grade, line by line, as the grid holds it
    QStringList expected{u'[' + hw + u' ' + grade + u']'};
    for (const QStringList& row : std::as_const(r.Rows))
        expected << QString(row.at(0)).remove(u' ') + u'=' + row.at(1);
    // an existing key keeps its place in the file: compared in sorted order
    QStringList written = sectionLines(file, hw + u' ' + grade);
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(configparser(file, QStringLiteral("Profile"), QStringLiteral("Profile")), QStringLiteral("Yard"));
    // The profile must also be entered in the list file, or it would not be offered at the next
    // opening.
    EXPECT_EQ(configparser(s.workingFile(ListFile), QStringLiteral("Profiles"), QStringLiteral("Yard")),
              QStringLiteral("Yard"));
    for (const QStringList& row : std::as_const(r.Rows)) {
        const QString size = row.at(0);
        EXPECT_EQ(configparser(file, hw + u' ' + grade, size), row.at(1));
        // The size splits at the x into depth and width, 75x38 into 75 and 38, as the lookup takes
        // them apart.
        EXPECT_DOUBLE_EQ(s.cost(hw, grade, size.section(u'x', 0, 0), size.section(u'x', 1, 1), file),
                         row.at(1).toDouble())
            << size.toStdString();
    }
    EXPECT_DOUBLE_EQ(s.cost(hw, grade, QStringLiteral("75"), QStringLiteral("38"), file), 8.15);
    // the shipped default reads as before
    const QString shipped = s.workingFile(DefaultFile);
    EXPECT_DOUBLE_EQ(s.cost(hw, QStringLiteral("F17"), QStringLiteral("75"), QStringLiteral("38"), shipped), 7.41);
    // An I-joist is looked up with its size in the place of the grade, and with depth and width
    // left empty.
    EXPECT_DOUBLE_EQ(s.cost(QStringLiteral("I-Joist"), QStringLiteral("240x45"), QString(), QString(), shipped), 11.40);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST(SetTimberCostsRules, TheCubeRateSetsAColumnAfterAsking)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Seasoned Hardwood")));
    const QList<QStringList> before = r.Rows;
    // A zero and a text that is no number end with a message before the question is reached, so no
    // answer has to be scripted for them.
    r.CalculateCosts(QStringLiteral("0"), -1);
    r.CalculateCosts(QStringLiteral("abc"), -1);
    // The answer has to be set before the call that asks for it. A No must leave both the grid and
    // the dirty flag as they were.
    prompts.script(mrNo);
    r.CalculateCosts(QStringLiteral("650"), -1);
    EXPECT_EQ(r.Rows, before);
    EXPECT_FALSE(r.Dirty);
    prompts.script(mrYes);
    r.CalculateCosts(QStringLiteral("650"), -1);
    EXPECT_EQ(prompts.texts(), QStringList({"No cost entered.", "No cost entered.",
                                            "The program will now set the Cost/m. Is this correct?",
                                            "The program will now set the Cost/m. Is this correct?"}));
    for (const QStringList& row : std::as_const(r.Rows)) {
        const double d = row.at(0).section(u'x', 0, 0).toDouble();
        const double w = row.at(0).section(u'x', 1, 1).toDouble();
        // Worked in cents: mm2 to m2 divides by 1e6 and the cents multiply by 100, which leaves
        // 1e4. For 75x38 that is 650 * 2850 / 1e4 = 185.25, rounded to 185, so 1.85.
        EXPECT_EQ(row.at(1), QString::number(std::nearbyint(650 * d * w / 1e4) / 100, 'f', 2));
    }
    EXPECT_TRUE(r.Dirty);
}

TEST(SetTimberCostsRules, ANewProfileStartsAsACopyOfTheOneShownBefore)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    const QString hw = QStringLiteral("Seasoned Hardwood");
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Yard"), hw));
    // There is no call of Save in this test: the switch that follows has to write this price by
    // itself.
    r.SetCell(0, 1, QStringLiteral("8.15"));
    // switching saves the grid into Yard, then Yard 2 copies Yard
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Yard 2"), hw));
    // 8.15 and not the default's 7.41 shows that the copy was made from Yard, and after its grid
    // had been saved.
    EXPECT_EQ(r.Rows.first().at(1), QStringLiteral("8.15"));
    const QString grade = r.CurrentGrade();
    EXPECT_EQ(configparser(s.workingFile(QStringLiteral("Yard 2Cost.DTA")), hw + u' ' + grade, QStringLiteral("75x38")),
              QStringLiteral("8.15"));
    EXPECT_EQ(r.Profiles, QStringList({"Default", "Yard", "Yard 2"}));
    // the default is untouched
    EXPECT_DOUBLE_EQ(s.cost(hw, grade, QStringLiteral("75"), QStringLiteral("38"), s.workingFile(DefaultFile)), 7.41);
}

TEST(SetTimberCostsRules, AProfileNameLeadingOutOfTheFolderIsRefusedAndNothingWritten)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    const QString item = r.CurrentItem();
    // Lists paths with all subfolders, so a file written anywhere below the two folders would show
    // up.
    auto files = [](const QString& folder) {
        QStringList all;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        return all;
    };
    // Taken after FormShow, because the opening itself puts files into the working folder.
    const QStringList sharedBefore = files(s.shared.path());
    const QStringList workingBefore = files(s.working.path());
    EXPECT_FALSE(r.TimbListClick(QStringLiteral("..\\x"), QStringLiteral("Floor Sheets")));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("The cost profile name \"..\\x\" cannot be used: it holds a path separator.")});
    EXPECT_EQ(files(s.shared.path()), sharedBefore);
    EXPECT_EQ(files(s.working.path()), workingBefore);
    // With the backslash read as a separator, the name plus Cost.DTA would lead from the profile
    // folder up to this file in the shared folder.
    EXPECT_FALSE(QFile::exists(s.shared.file(QStringLiteral("xCost.DTA"))));
    // A refused click must also leave the shown profile and item as they were, or the next Save
    // would go to the wrong place.
    EXPECT_EQ(r.CurrentProfile(), QStringLiteral("Default"));
    EXPECT_EQ(r.CurrentItem(), item);
    EXPECT_FALSE(r.Profiles.contains(QStringLiteral("..\\x")));
}

TEST(SetTimberCostsRules, AFailedWriteIsSaidAndTheEditsStay)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Floor Sheets")));
    r.SetCell(0, 1, QStringLiteral("41.00"));
    // Read before the disk is full, to show afterwards that a failed save leaves the old file
    // whole.
    const QByteArray before = s.shared.read(QStringLiteral("COST PROFILES/") + DefaultFile);
    {
        // Writes fail for as long as this object lives; the closing brace gives the room back for
        // the second save.
        FullDisk full;
        EXPECT_FALSE(r.Save());
        // the switch to another item is refused too: the grid is kept
        EXPECT_FALSE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Seasoned Hardwood")));
    }
    // One message for the failed Save and one for the refused switch, so neither fails silently.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("The cost profile")));
    EXPECT_EQ(r.CurrentItem(), QStringLiteral("Floor Sheets"));
    EXPECT_EQ(r.Rows.first().at(1), QStringLiteral("41.00"));
    // The flag must stay set, or closing the window would drop the edit without a question.
    EXPECT_TRUE(r.Dirty);
    EXPECT_EQ(s.shared.read(QStringLiteral("COST PROFILES/") + DefaultFile), before);
    // with room again it saves
    EXPECT_TRUE(r.Save());
    EXPECT_EQ(configparser(s.workingFile(DefaultFile), FloorSheets, r.Rows.first().first()),
              QStringLiteral("41.00"));
}

TEST(SetTimberCostsRules, ClosingWithUnsavedEditsAsks)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    EXPECT_TRUE(r.CanClose());   // nothing typed: no question
    EXPECT_TRUE(prompts.texts().isEmpty());
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), QStringLiteral("Floor Sheets")));
    r.SetCell(0, 1, QStringLiteral("40.00"));
    // Cancel keeps the window open and writes nothing.
    prompts.script(mrCancel);
    EXPECT_FALSE(r.CanClose());
    prompts.script(mrNo);
    EXPECT_TRUE(r.CanClose());
    // After No the window may close, yet the typed price must not be in the file.
    EXPECT_NE(configparser(s.workingFile(DefaultFile), FloorSheets, r.Rows.first().first()), QStringLiteral("40.00"));
    prompts.script(mrYes);
    // The No before neither cleared the flag nor the grid, so the question comes again and Yes
    // writes the same edit.
    EXPECT_TRUE(r.CanClose());
    EXPECT_EQ(configparser(s.workingFile(DefaultFile), FloorSheets, r.Rows.first().first()), QStringLiteral("40.00"));
    // Cancel, No and Yes were asked once each, while the first call with nothing typed adds no
    // question.
    EXPECT_EQ(prompts.texts().size(), 3);
}

// A price saved in the window reaches every reader at once, however quickly
// one save follows another: twice within one second, to a value of the same
// length, and inside a task that keeps the files it read (a size search).
TEST(SetTimberCostsRules, APriceSavedIsReadBackAtOnceEveryTime)
{
    Shipped s;
    ScriptedPrompts prompts;
    SetTimberCostsRules r = s.rules();
    ASSERT_TRUE(r.FormShow());
    const QString glulam = QStringLiteral("Glulam");
    ASSERT_TRUE(r.TimbListClick(QStringLiteral("Default"), glulam));
    ASSERT_TRUE(r.GradeSelectClick(QStringLiteral("GL13")));
    // Stays -1 when the size is not listed, and the ASSERT below then ends the test before the
    // value is used as a row.
    int row = -1;
    for (int i = 0; i < r.Rows.size(); ++i)
        if (QString(r.Rows.at(i).value(0)).remove(u' ') == QLatin1String("225x65"))
            row = i;
    ASSERT_GE(row, 0) << "GL13 225x65 is listed";
    const QString file = s.workingFile(DefaultFile);
    // The prices are equally long and go back to the first one, so neither the size of the file
    // nor a time in whole seconds is enough to notice the change.
    for (const char* price : {"30.00", "45.00", "30.00"}) {
        SCOPED_TRACE(price);
        r.SetCell(row, 1, QString::fromLatin1(price));
        ASSERT_TRUE(r.Save());
        EXPECT_DOUBLE_EQ(s.cost(glulam, QStringLiteral("GL13"), QStringLiteral("225"), QStringLiteral("65"), file),
                         QString::fromLatin1(price).toDouble());
    }
    {
        const ReferenceFileScope search;
        // This read is needed for the check: it makes the scope keep the file, so that the save
        // below has an old copy to replace.
        EXPECT_DOUBLE_EQ(s.cost(glulam, QStringLiteral("GL13"), QStringLiteral("225"), QStringLiteral("65"), file), 30.0);
        r.SetCell(row, 1, QStringLiteral("45.00"));
        ASSERT_TRUE(r.Save());
        // The scope is still alive, so the new price can be seen just when saving also renews what
        // the scope has kept.
        EXPECT_DOUBLE_EQ(s.cost(glulam, QStringLiteral("GL13"), QStringLiteral("225"), QStringLiteral("65"), file), 45.0);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}
