/*
 * Tests the chain that turns a folder of bracket pictures into clickable pages, and the rules
 * behind the picture order and cost dialogs. The pictures in CONNECT and the preferred order in
 * PORDER.SYS give the list cached in CONNDATA.SYS; the list gives the page bitmaps and, beside
 * each, a file of click areas. The tests build such folders by hand, run the code and read the
 * binary files back through short Python scripts, so a mistake shared by a C++ writer and its
 * reader would still show.
 */
#include "programs/connections/ConnectionPages.h"
#include "programs/connections/ConnectionPictureList.h"
#include "programs/connections/SetCostsRules.h"
#include "programs/connections/SetPicturesInOrderRules.h"

#include "core/guitests/GuiTestApp.h"
#include "core/load/ShortString.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

using namespace ConnectionPictureList;

namespace {

// Runs a script with its arguments and returns the trimmed output. A failed assert in the script
// gives a nonzero exit code, which is reported here together with Python's own error text.
QString runPython(const char* script, const QStringList& args)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// "CONNDATA.SYS" as struct reads it: "name:number" a line.
QString connData(const TestFolder& folder)
{
    // A record is 516 bytes: a name field of 512 bytes in UTF-16, read up to its first zero
    // character, then the picture's number as a little-endian 32-bit integer. The length check
    // catches a record cut short.
    return runPython(R"(
import struct, sys
d = open(sys.argv[1], 'rb').read()
assert len(d) % 516 == 0
for p in range(0, len(d), 516):
    name = d[p:p + 512].decode('utf-16-le').split('\0')[0]
    print('%s:%d' % (name, struct.unpack_from('<i', d, p + 512)[0]))
)",
                     {folder.file("CONNDATA.SYS")});
}

// A ".COR" file as struct reads it: "left,top,right,bottom=number" a line.
QString areas(const TestFolder& folder, int page)
{
    // A record is six little-endian 32-bit integers, 24 bytes: the four edges, the picture's
    // number and a last one that has to be zero.
    return runPython(R"(
import struct, sys
d = open(sys.argv[1], 'rb').read()
assert len(d) % 24 == 0
for p in range(0, len(d), 24):
    l, t, r, b, n, z = struct.unpack_from('<6i', d, p)
    assert z == 0
    print('%d,%d,%d,%d=%d' % (l, t, r, b, n))
)",
                     {folder.file(QStringLiteral("Screen%1.COR").arg(page))});
}

// Saves a 60 x 60 JPEG of a single colour, so that a test can tell by one pixel which picture was
// drawn in a cell.
void picture(const TestFolder& folder, const QString& name, const QColor& colour)
{
    QDir().mkpath(folder.file("CONNECT"));
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(folder.file("CONNECT/" + name), "JPG"));
}

// Writes the preferred order with one fixed-size record for each name, one after the other and
// without a header.
void porder(const TestFolder& folder, const QStringList& names)
{
    QByteArray bytes;
    for (const QString& n : names)
        bytes += ShortString<255>(n).toRecord();
    folder.write("PORDER.SYS", bytes);
}

// Saves a catalogue record that is tied to its picture by the file name. A depth limit of 0 stands
// for no limit.
void bracket(const TestFolder& folder, const QString& picture, const QString& name, int depthMin, int depthMax)
{
    TConnectionDesignData d;
    d.PutFName(picture);
    d.PutConnectName(name);
    d.PutBracketDepthMin(depthMin);
    d.PutBracketDepthMax(depthMax);
    ASSERT_TRUE(d.Save(folder.path()));
}

// JPEG storage and scaling shift colours a little, so each channel may differ by up to 23. Frames
// and blank paper are compared exactly instead.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

} // namespace

TEST(SizeFits, BracketsUpTo5mmLargerAtTheirMinimumFit)
{
    struct Case { int requested, min, max; bool fits; };
    // The lower limit gives way by 5 mm and the upper one not at all: 240 fits a minimum of 245
    // but not 246, and 300 fits a maximum of 300 while 301 does not. A requested size of 0 fits
    // everything, and a limit of 0 is not applied, so 90 fits 95..0 but not 0..80.
    const Case cases[] = {
        {240, 245, 300, true}, {240, 246, 300, false}, {301, 245, 300, false}, {300, 245, 300, true},
        {0, 245, 300, true},   {90, 0, 0, true},       {90, 0, 80, false},     {90, 100, 0, false},
        {90, 95, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in %2..%3").arg(c.requested).arg(c.min).arg(c.max).toStdString());
        EXPECT_EQ(SizeFits(c.requested, c.min, c.max), c.fits);
    }
}

TEST(LoadList, FollowsThePreferredOrderAndCachesTheList)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
        picture(folder, n, Qt::blue);
    folder.write("CONNECT/d.wmf", "not a picture Qt reads");
    folder.write("CONNECT/notes.txt", "no picture");
    // Only c.jpg and a.jpg can count here: missing.jpg is not in the folder and the third name
    // leads out of it. Both are passed over without a question to the user.
    porder(folder, {"c.jpg", "missing.jpg", "..\\..\\outside.jpg", "a.jpg"});
    // Pages left from an earlier list; building a new list has to remove them, since their numbers
    // would point at the wrong pictures.
    folder.write("Screen1.BMP", "old page");
    folder.write("Screen1.COR", "old areas");
    folder.write("Screen2.BMP", "old page");

    TConnectDataList list;
    ASSERT_TRUE(LoadList(folder.path(), list));
    // The two preferred pictures lead, then come the rest, the metafile ahead of b.jpg. The
    // metafile is listed although Qt cannot read it, and notes.txt is left out.
    EXPECT_EQ(connData(folder), "c.jpg:1\na.jpg:2\nd.wmf:3\nb.jpg:4");
    EXPECT_EQ(list.size(), 4);
    EXPECT_FALSE(folder.exists("Screen1.BMP"));
    EXPECT_FALSE(folder.exists("Screen1.COR"));
    EXPECT_FALSE(folder.exists("Screen2.BMP"));

    // the cache is read as it is while it stands
    picture(folder, "e.jpg", Qt::blue);
    TConnectDataList again;
    ASSERT_TRUE(LoadList(folder.path(), again));
    // e.jpg was added after the cache was written, so its absence shows that the folder was not
    // searched again.
    EXPECT_EQ(again, list);
    DisposeConnectData(again);
    EXPECT_TRUE(again.isEmpty());

    // a cache naming a file outside the picture folder is built again
    TConnectDataList hostile{{"../../../etc/passwd", 1}};
    ASSERT_TRUE(WriteConnData(folder.path(), hostile));
    ASSERT_TRUE(LoadList(folder.path(), again));
    // The rebuild searches the folder anew, which is why e.jpg now appears as number 5.
    EXPECT_EQ(connData(folder), "c.jpg:1\na.jpg:2\nd.wmf:3\nb.jpg:4\ne.jpg:5");
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(ConnectionPages, CellSizePerZoomStepAndArea)
{
    ensureGuiApp();
    TestFolder folder;
    struct Case { int width, height, zoom, cell; };
    // The results equal the height divided by 5 minus the zoom, in whole pixels: 600 / 4 = 150,
    // 600 / 3 = 200 and 600 / 2 = 300. With a height of 7 the division 7 / 4 still leaves a cell
    // of 1 pixel.
    const Case cases[] = {{800, 600, 1, 150}, {800, 600, 2, 200}, {800, 600, 3, 300}, {1000, 450, 2, 150},
                          {500, 7, 1, 1}};
    for (const Case& c : cases) {
        ConnectionPages pages(folder.path(), QSize(c.width, c.height));
        pages.ZoomFact = c.zoom;
        EXPECT_EQ(pages.cellSize(), c.cell) << c.width << "x" << c.height << " zoom " << c.zoom;
    }
}

TEST(ConnectionPages, PicturesThatFitAreLaidOutOnPagesWithTheirClickAreas)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    // One colour for each picture in list order, so the fourth picture is the cyan one and the
    // ninth the dark red one.
    const QColor colours[] = {Qt::blue, Qt::green, Qt::yellow, Qt::cyan, Qt::magenta, Qt::darkBlue, Qt::darkGreen,
                              Qt::gray, Qt::darkRed};
    QStringList names;
    for (int i = 0; i < 9; ++i) {
        names << QStringLiteral("P%1.jpg").arg(i + 1);
        picture(folder, names.last(), colours[i]);
    }
    porder(folder, names);
    // P3 is too shallow a bracket for the 240 joist, P5 too deep; P7 has no
    // record and shows for any timber
    for (int i = 0; i < 9; ++i) {
        if (i == 6)
            continue;
        // With a depth of 240, 120..150 fails at its maximum and 290..300 fails because 290 is
        // more than 5 above 240. The range 220..250 of the others fits.
        const int min = i == 2 ? 120 : i == 4 ? 290 : 220;
        const int max = i == 2 ? 150 : i == 4 ? 300 : 250;
        bracket(folder, names.at(i), QStringLiteral("Hanger %1").arg(i + 1), min, max);
    }
    // three cells of 75 across 225 pixels (the third fits exactly), two high
    ConnectionPages pages(folder.path(), QSize(225, 150));
    pages.ZoomFact = 3;
    pages.TimberDepth = 240;
    pages.RecreatePages1Click();
    // Nine pictures less two that do not fit leave seven; a page holds 3 x 2 = 6 cells, so the
    // seventh needs a second page.
    EXPECT_EQ(pages.PageCount, 2);
    EXPECT_EQ(pages.CurrentPage, 1);
    EXPECT_FALSE(pages.PreviousPageEnabled);
    EXPECT_TRUE(pages.NextPageEnabled);
    // the cells left free by P3 and P5 take the next picture
    EXPECT_EQ(areas(folder, 1), "0,0,75,75=1\n75,0,150,75=2\n150,0,225,75=4\n"
                                "0,75,75,150=6\n75,75,150,150=7\n150,75,225,150=8");
    // The area keeps the picture's number in the list, 9, and not its place among the pictures
    // shown, so a click finds the right record.
    EXPECT_EQ(areas(folder, 2), "0,0,75,75=9");

    const QImage& page = pages.Image1();
    EXPECT_TRUE(near(page.pixelColor(37, 37), Qt::blue));
    EXPECT_TRUE(near(page.pixelColor(187, 37), Qt::cyan));     // P4 in the third cell
    EXPECT_TRUE(near(page.pixelColor(112, 112), Qt::darkGreen));
    EXPECT_EQ(page.pixelColor(75, 30), QColor(Qt::red));        // the frame of the second cell
    EXPECT_EQ(pages.pictureAt(QPoint(160, 10)), 4);
    // The point (75, 75) touches four cells. Left and top edges belong to a cell and right and
    // bottom ones do not, so it falls to picture 7 at 75,75..150,150.
    EXPECT_EQ(pages.pictureAt(QPoint(75, 75)), 7);

    pages.NextPage1Click();
    EXPECT_EQ(pages.CurrentPage, 2);
    EXPECT_TRUE(pages.PreviousPageEnabled);
    EXPECT_FALSE(pages.NextPageEnabled);
    EXPECT_EQ(pages.pictureAt(QPoint(10, 10)), 9);
    // The second cell of the last page is free, and 0 means that no picture was hit.
    EXPECT_EQ(pages.pictureAt(QPoint(80, 10)), 0);
    EXPECT_TRUE(near(pages.Image1().pixelColor(37, 37), Qt::darkRed));
    EXPECT_EQ(pages.Image1().pixelColor(112, 37), QColor(Qt::white));

    // the page is brought back into range after a rebuild with fewer pages
    pages.TimberDepth = 0;
    // Without a depth all nine pictures show. At zoom 2 the cell is 150 / 3 = 50, which gives 4 x
    // 3 = 12 cells and so a single page.
    pages.ZoomOut1Click();   // cells of 50: four across, three high
    EXPECT_EQ(pages.ZoomFact, 2);
    EXPECT_EQ(pages.PageCount, 1);
    EXPECT_EQ(pages.CurrentPage, 1);
    // Zoom 2 lies between the ends 1 and 3, so both directions stay open.
    EXPECT_TRUE(pages.ZoomOutEnabled());
    EXPECT_TRUE(pages.ZoomInEnabled());
    // Page 5 of 1 cannot exist; the rebuild has to bring the number back and set the page buttons
    // to match.
    pages.CurrentPage = 5;
    pages.RecreatePages1Click();
    EXPECT_EQ(pages.CurrentPage, 1);
    EXPECT_FALSE(pages.NextPageEnabled);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(ConnectionPages, AMetafileKeepsItsCellAndAnEmptyListSaysSo)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    // A picture that cannot be drawn still gets its red frame and its click area, with the inside
    // left white, so that its bracket can be chosen.
    folder.write("CONNECT/OLD.WMF", QByteArray("\xD7\xCD\xC6\x9A not drawn", 14));
    ConnectionPages pages(folder.path(), QSize(300, 300));
    pages.RecreatePages1Click();
    EXPECT_EQ(areas(folder, 1), "0,0,75,75=1");
    EXPECT_EQ(pages.Image1().pixelColor(0, 40), QColor(Qt::red));
    EXPECT_EQ(pages.Image1().pixelColor(37, 37), QColor(Qt::white));

    TestFolder empty;
    ConnectionPages none(empty.path(), QSize(300, 300));
    none.RecreatePages1Click();
    // No cache is written for an empty list, so pictures added later are found at the next load.
    // The page itself is still made, with an area file of 0 bytes, and counts as page 1.
    EXPECT_FALSE(empty.exists("CONNDATA.SYS"));
    EXPECT_TRUE(empty.exists("Screen1.BMP"));
    EXPECT_EQ(QFileInfo(empty.file("Screen1.COR")).size(), 0);
    EXPECT_EQ(none.PageCount, 1);
    // some text is drawn on the white page
    const QImage& shown = none.Image1();
    // Looks for one dark pixel and stops at the first, which proves that a message was drawn
    // without depending on fonts or position.
    bool dark = false;
    for (int y = 0; y < shown.height() && !dark; ++y)
        for (int x = 0; x < shown.width() && !dark; ++x)
            dark = shown.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(dark);
    // a missing page bitmap shows a white page without click areas
    QFile::remove(empty.file("Screen1.BMP"));
    // Shows the page again without rebuilding it, so the deleted bitmap stays missing.
    none.ShowPage();
    EXPECT_EQ(none.pictureAt(QPoint(1, 1)), 0);
    EXPECT_EQ(none.Image1().pixelColor(150, 30), QColor(Qt::white));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(SetPicturesInOrderRules, MovesLinesAndWritesTheOrder)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    SetPicturesInOrderRules none;
    // An empty list leaves nothing to move: the buttons are off and the user is told to make a
    // list first.
    none.open(folder.path(), {});
    EXPECT_FALSE(none.ButtonsEnabled());
    EXPECT_EQ(prompts.texts(), QStringList{"Generate a list of pictures first"});

    bracket(folder, "A.jpg", "Hanger A", 0, 0);
    bracket(folder, "B, wide.jpg", "Hanger B", 0, 0);
    SetPicturesInOrderRules rules;
    rules.open(folder.path(), {{"A.jpg", 1}, {"B, wide.jpg", 2}, {"C.jpg", 3}});
    // Each line joins the picture's file name and the bracket's name. B, wide.jpg holds a comma
    // itself, so the file name cannot be recovered by cutting a line at its first comma; C.jpg has
    // no record and shows an empty name.
    EXPECT_EQ(rules.Lines(), QStringList({"A.jpg, Hanger A", "B, wide.jpg, Hanger B", "C.jpg, "}));
    EXPECT_EQ(rules.Selected, 0);
    // The selection follows the moved line and a move past either end returns false. Two steps
    // down turn A, B, C into B, C, A; then C is selected at index 1 and moved up, which gives C,
    // B, A.
    EXPECT_FALSE(rules.up());
    EXPECT_TRUE(rules.down());
    EXPECT_TRUE(rules.down());
    EXPECT_FALSE(rules.down());
    EXPECT_EQ(rules.Selected, 2);
    rules.Selected = 1;
    EXPECT_TRUE(rules.up());
    EXPECT_EQ(rules.Selected, 0);
    // A cached list in the old order. Accepting has to delete it, because a cache that stands is
    // read as it is and would hide the new order.
    folder.write("CONNDATA.SYS", QByteArray(516, '\0'));
    ASSERT_TRUE(rules.ok(folder.path()));
    EXPECT_FALSE(folder.exists("CONNDATA.SYS"));
    // Each record is 256 bytes: a length byte and then the name in code page 1252, of which only
    // that many bytes count.
    EXPECT_EQ(runPython(R"(
import sys
d = open(sys.argv[1], 'rb').read()
assert len(d) % 256 == 0
print('|'.join(d[p + 1:p + 1 + d[p]].decode('cp1252') for p in range(0, len(d), 256)))
)",
                        {folder.file("PORDER.SYS")}),
              "C.jpg|B, wide.jpg|A.jpg");
    EXPECT_EQ(ReadPictureOrder(folder.path()), QStringList({"C.jpg", "B, wide.jpg", "A.jpg"}));
}

namespace {

// The catalogue, pictures, nails and costs of a Set Costs test.
struct CostsJob {
    TestFolder program;
    TestFolder db;
    TestFolder master;

    // Prepares the cases that must not give a row of their own: a repeated bracket name, a name of
    // blanks and a picture without a record.
    CostsJob()
    {
        bracket(program, "JH190.jpg", "JH 190/45", 0, 0);
        bracket(program, "JH190 side.jpg", "JH 190/45", 0, 0);   // a second picture of the same bracket
        bracket(program, "AA.jpg", "TMH 240/45", 0, 0);
        bracket(program, "Blank.jpg", "  ", 0, 0);
        for (const char* p : {"JH190.jpg", "JH190 side.jpg", "AA.jpg", "Blank.jpg", "Unlisted.jpg"})
            picture(program, p, Qt::blue);
        // One kind of nail with three box sizes. The middle one holds 0 nails and is therefore
        // left out of the grid.
        program.write("Nail and Screw Data.DTA",
                      "[General]\nArraySize=1\n[0]\nDescription=3.15x35 nails\nNumberPerBox=3\nSizeofBox=3\n"
                      "KODRELCODE=3\nNumberPerBox0=180\nSizeofBox0=0.5 kg Box of\nNumberPerBox1=0\n"
                      "SizeofBox1=Empty box of\nNumberPerBox2=360\nSizeofBox2=1.0 kg Box of\n");
        // Prices for one bracket and one nail box only, so that the other rows must show 0.00.
        // TRADE below has no section for the price per box.
        db.write("COST PROFILES/BRACKET COSTS/DEFAULT.DTA",
                 "[Cost]\nJH 190/45=4.1\n0.5 kg Box of 3.15x35 nails=9.5\n[Cost Per Box]\nJH 190/45=180\n");
        db.write("COST PROFILES/BRACKET COSTS/TRADE.DTA", "[Cost]\nJH 190/45=3.9\n");
        db.write("COST PROFILES/BRACKET COSTS/Bracket Cost Profiles.DTA", "[Profiles]\nDEFAULT=\nTRADE=\n");
    }
};

using Row = SetCostsRules::Row;

} // namespace

TEST(SetCostsRules, OneRowPerBracketThenThePricedNailBoxes)
{
    ensureGuiApp();
    CostsJob job;
    ScriptedPrompts prompts;
    SetCostsRules rules(job.program.path(), job.db.path(), job.master.path(), 7);
    EXPECT_FALSE(rules.ProfilePanelVisible());
    EXPECT_EQ(rules.CurrentProfile(), "DEFAULT");
    // The bracket of AA.jpg comes first although it was saved after the others. Nail boxes follow
    // the brackets and carry a dash, since they have no separate price per box.
    const QList<Row> expected = {{"TMH 240/45", "0.00", "0.00"},
                                 {"JH 190/45", "4.10", "180.00"},
                                 {"0.5 kg Box of 3.15x35 nails", "9.50", "-"},
                                 {"1.0 kg Box of 3.15x35 nails", "0.00", "-"}};
    EXPECT_EQ(rules.Rows(), expected);
    // users other than 1 work on the default profile whatever is chosen
    SetCostsRules staff(job.program.path(), job.db.path(), job.master.path(), 1);
    EXPECT_TRUE(staff.ProfilePanelVisible());
    EXPECT_EQ(staff.Profiles(), QStringList({"DEFAULT", "TRADE"}));
    EXPECT_EQ(staff.Rows(), expected);
    ASSERT_TRUE(staff.ChooseProfile("TRADE", staff.Rows(), false));
    // TRADE gives 3.9 and holds no box price, so 180.00 from DEFAULT must not remain in the row.
    EXPECT_EQ(staff.Rows().at(1), (Row{"JH 190/45", "3.90", "0.00"}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(SetCostsRules, ANewProfileTypedTakesTheGridIntoThePreviousOneFirst)
{
    ensureGuiApp();
    CostsJob job;
    ScriptedPrompts prompts;
    SetCostsRules rules(job.program.path(), job.db.path(), job.master.path(), 1);
    // A copy of the grid with two cells typed over, the state in which the dialog hands its rows
    // to the rules.
    QList<Row> shown = rules.Rows();
    shown[0].Cost = "7.25";
    shown[2].Cost = "11";
    // The last argument marks a name that was typed and not picked from the list. The blanks
    // around it are trimmed, and the edited rows are saved under DEFAULT before the change.
    ASSERT_TRUE(rules.ChooseProfile(" SPECIAL ", shown, true));
    EXPECT_EQ(rules.CurrentProfile(), "SPECIAL");
    EXPECT_EQ(rules.Profiles(), QStringList({"DEFAULT", "TRADE", "SPECIAL"}));
    // The new profile starts without prices, so 7.25 and 11 must not be carried over into it.
    for (const Row& row : rules.Rows())
        EXPECT_TRUE(row.Cost == "0.00" && (row.PerBox == "0.00" || row.PerBox == "-")) << row.Name.toStdString();
    // Read again from disk by a separate object, so the check does not rest on what the rules
    // still hold in memory.
    const TConnectCostData saved(job.program.path(), job.db.path(), QString(), QString(), "DEFAULT", false, 1);
    EXPECT_DOUBLE_EQ(saved.GetCost("TMH 240/45"), 7.25);
    EXPECT_DOUBLE_EQ(saved.GetCost("0.5 kg Box of 3.15x35 nails"), 11.0);
    // The list of profiles is written to the master folder too, which held no such list before.
    EXPECT_TRUE(job.master.read("COST PROFILES/BRACKET COSTS/Bracket Cost Profiles.DTA").contains("SPECIAL="));

    // a name leading out of the folder is refused; the profile stays
    EXPECT_FALSE(rules.ChooseProfile("..\\..\\x", rules.Rows(), true));
    // A refused name leaves both the current profile and the grid's source as they were.
    EXPECT_EQ(rules.CurrentProfile(), "SPECIAL");
    EXPECT_EQ(prompts.texts(), QStringList{"A cost profile name may not hold \\, / or .."});
}
