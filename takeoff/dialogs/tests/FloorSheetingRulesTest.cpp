#include "takeoff/dialogs/FloorSheetingRules.h"

#include "core/print/KXPainterCanvas.h"
#include "takeoff/dialogs/AddSheetingMaterialRules.h"
#include "takeoff/dialogs/tests/SheetingAreaFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The sheets are drawn with their labels: painting text needs the GUI
// application (offscreen, as every test run here sets). It is destroyed
// when the run ends, so that the font configuration it holds is freed.
class PaintingApp final : public ::testing::Environment {
public:
    // Takes ownership of App, which TearDown deletes. The application is handed in ready made
    // because the environment is registered from inside a running test, when the set-up pass over
    // the environments is already past.
    explicit PaintingApp(QGuiApplication* App) : m_app(App) {}
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QGuiApplication* m_app;
};

// Does nothing when an application exists, whoever made it, so it can be called before each
// painting. Qt allows one application object at a time, and GoogleTest takes ownership of the
// environment registered here.
void ensurePaintingApp()
{
    if (QCoreApplication::instance())
        return;
    // Static because QGuiApplication keeps references to argc and argv for its whole life, which
    // goes on after this function returns. The name is a writable array since argv holds non-const
    // char pointers.
    static int argc = 1;
    static char name[] = "takeoff_dialogs_tests";
    static char* argv[] = {name, nullptr};
    ::testing::AddGlobalTestEnvironment(new PaintingApp(new QGuiApplication(argc, argv)));
}

// Paints into a picture that is thrown away: callers want what Paint does to the rules and the
// job, not the pixels.
void paint(FloorSheetingRules& rules, QSize size = QSize(500, 400))
{
    ensurePaintingApp();
    // The image is declared before its painter so that it is destroyed after it; a paint device
    // must outlive the painter working on it.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    KXPainterCanvas canvas(&picture, &painter);
    rules.Paint(canvas, size, true);
}

} // namespace

// Relayout is called with no PickSetout before it, so it has to leave the sheet list and the
// number text empty. Accept then fails with its message.
TEST(FloorSheetingRules, WithoutASetoutPointOkIsRefusedAndNothingIsLaid)
{
    SheetingAreaFixture f;
    FloorSheetingRules rules(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    ASSERT_TRUE(rules.Found());
    rules.Relayout();
    EXPECT_FALSE(rules.SetoutDefined());
    EXPECT_EQ(rules.NumberText(), QString());
    EXPECT_TRUE(f.area().SheetingList.isEmpty());
    ScriptedPrompts prompts;
    EXPECT_FALSE(rules.Accept(rules.Fields()));
    // The whole list of prompts is compared, so a second message would fail the test as well.
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("No setout point for the floor sheets has been defined.")}));
}

// Constructing the rules is enough to replace the material: "Gone" is not among the three listed
// names, so the area itself is changed to "Board A" before any other call.
TEST(FloorSheetingRules, AMaterialNoLongerListedTakesTheFirst)
{
    SheetingAreaFixture f;
    f.area().SheetingMaterial = QStringLiteral("Gone");
    FloorSheetingRules rules(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    EXPECT_EQ(rules.Materials(), QStringList({QStringLiteral("Board A"), QStringLiteral("Board B"), QStringLiteral("Mine")}));
    EXPECT_EQ(f.area().SheetingMaterial, QStringLiteral("Board A"));
}

// An order costing of 10 dollars a sheet of the area's current layout.
class SheetCosting final : public TakeoffOrderDialogs {
public:
    // Installs itself as the dialog service and keeps the one it displaces, which the destructor
    // puts back. Instances must therefore be destroyed in the reverse order of their creation.
    explicit SheetCosting(TTakeoffData& Job) : m_job(Job) { m_previous = TakeoffDialogServices::install(this); }
    ~SheetCosting() override { TakeoffDialogServices::install(m_previous); }
    std::optional<double> GetOverAllCost(const TakeoffDialogContext&) override
    {
        // The list is read at the time of the call, so the cost follows the latest layout: 8
        // entries give 80.0, shown as "Total Cost $80.00".
        return 10.0 * m_job.GetTakeoffSheetingData().GetSheetingList().size();
    }

private:
    // Not owned: the job must outlive this object, so the fixture is declared first.
    TTakeoffData& m_job;
    TakeoffOrderDialogs* m_previous = nullptr;
};

// Follows one session: fit the view, paint, pick the setout point, change the minimum width,
// cancel. The painting must come before the pick, which looks for its point among the supports
// collected there.
TEST(FloorSheetingRules, TheSetoutPickLaysTheSheetsAndAWidthStepLaysThemAgainUntilCancel)
{
    SheetingAreaFixture f;
    SheetCosting costing(f.job);
    // A copy, not a reference, because the rules change the area in place and Cancel is checked
    // against these values.
    const TSheetingData before = f.area();
    FloorSheetingRules rules(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    rules.FitView(QSize(500, 400));
    paint(rules);   // builds the support list
    ASSERT_FALSE(f.area().StartSheetingSupportList.isEmpty());
    // far from every support: the nearest support point all the same
    ASSERT_TRUE(rules.PickSetout(QPoint(-2000, -2000)));
    EXPECT_TRUE(rules.SetoutDefined());
    const int sheets = rules.NumberOfSheets();
    // 7200 x 3600 in 3600 x 900 sheets: at least the 8 the area takes
    EXPECT_GE(sheets, 8);
    // The 8 comes from two sheet lengths along 7200 (7200 / 3600) times four widths across 3600
    // (3600 / 900).
    EXPECT_EQ(rules.NumberText(), QStringLiteral("Number of sheets required = %1").arg(sheets));
    EXPECT_EQ(sheets, f.area().SheetingList.isEmpty() ? 0 : f.job.GetTakeoffSheetingData().CountNumberOfSheets());

    EXPECT_EQ(rules.CostText(), QStringLiteral("Total Cost $%1.00").arg(10 * f.area().SheetingList.size()));

    // Emptied by hand so that sheets found after the width step can only come from a new layout;
    // the old ones would otherwise satisfy the check.
    f.area().SheetingList.clear();
    rules.SetMinimumSheetWidth(450);
    EXPECT_EQ(f.area().MinimumSheetWidth, 450);
    EXPECT_FALSE(f.area().SheetingList.isEmpty()) << "laid out again at once";
    EXPECT_EQ(rules.CostText(), QStringLiteral("Total Cost $%1.00").arg(10 * f.area().SheetingList.size()))
        << "and costed again";

    // Cancel has to undo the pick as well as the width: the setout flag and the sheet list also
    // return to their state before the rules were built.
    rules.Cancel();
    EXPECT_EQ(f.area().MinimumSheetWidth, before.MinimumSheetWidth);
    EXPECT_FALSE(f.area().SetoutPointDefined);
    EXPECT_EQ(f.area().SheetingList, before.SheetingList);
}

TEST(FloorSheetingRules, AManualNumberBelowTheNeedIsAskedAndCloseRestoresThePlanView)
{
    SheetingAreaFixture f;
    // Read before the rules exist, because FitView changes the extent, border and scale held in
    // the job itself.
    const int extentX = f.job.GetExtentX();
    const int minY = f.job.GetMinY();
    const double scale = f.job.GetPlanScale();
    {
        FloorSheetingRules rules(f.context(), 1, f.mark, QSize(800, 600), 1.0);
        rules.FitView(QSize(300, 200));
        EXPECT_NE(f.job.GetExtentX(), extentX);
        paint(rules, QSize(300, 200));
        ASSERT_TRUE(rules.PickSetout(QPoint(0, 0)));
        FloorSheetingFields fields = rules.Fields();
        fields.ManualSetNumberOfSheets = true;
        // Zero is below what any laid floor needs, so Accept must ask before taking it.
        fields.ManualNumberOfSheets = 0;
        {
            // Answering No makes Accept return false. The inner scope ends this script before the
            // next one, with its Yes, is set up.
            ScriptedPrompts prompts({mrNo});
            EXPECT_FALSE(rules.Accept(fields));
            ASSERT_EQ(prompts.asked().size(), 1);
            EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("The number of floor sheets you have")));
        }
        ScriptedPrompts prompts({mrYes});
        EXPECT_TRUE(rules.Accept(fields));
        EXPECT_TRUE(f.area().ManualSetNumberOfSheets);
        // After Yes the user's own number is stored as entered, not raised to the calculated need.
        EXPECT_EQ(f.area().ManualNumberOfSheets, 0);
        rules.Close();
    }
    EXPECT_EQ(f.job.GetExtentX(), extentX);
    EXPECT_EQ(f.job.GetMinY(), minY);
    EXPECT_DOUBLE_EQ(f.job.GetPlanScale(), scale) << "the same plan size and border as before";
}

// The fixture's area with a wall of each kind round and across it, a
// lintel and a construction line among the joist area's internal supports,
// the second boundary beam by others, and a colour of its own for each kind.
struct DrawnArea : SheetingAreaFixture {
    int lintel = 0;
    int construct = 0;
    DrawnArea()
    {
        // Written before the walls are added, since they name the type BV and are given this
        // folder. Its skins of 110 and 90 with a cavity of 50 between them give the external wall
        // the cavity lines that the drawing test needs.
        folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                     "Cavity=50\nDouble Internal=90\n");
        const QString p = folder.path();
        job.LastMark = std::max(job.LastMark, 100);   // past the fixture's own marks
        // Runs 300 outside the 7200 x 3600 floor and past both its ends, while the internal wall
        // crosses the floor at x = 4800, so their strokes do not coincide.
        job.AddExternalData({-300, -300}, {7500, -300}, 1, QStringLiteral("BV"), p, p, p, QStringLiteral("L"), false);
        job.AddInternalData({4800, 0}, {4800, 3600}, 1, QStringLiteral("BV"), p, p, p, QStringLiteral("L"));
        TTakeoffElementData& elements = job.GetElementData();
        TElemenData l = TTakeoffElementData::newElementRecord(true);
        l.StartActualCo_ord = {1200, 0};
        l.EndActualCo_ord = {1200, 3600};
        // The second line of the lintel lies 45 to the side of the first (1245 - 1200), so the two
        // are drawn as separate strokes.
        l.StartIntActual = {1245, 0};
        l.EndIntActual = {1245, 3600};
        lintel = elements.AddElementPtr(*elements.GetLintelsstartPtr(1), &l, -1, job.LastMark, true, 1)->SearchMark;
        job.AddConstructionData({0, 900}, {2400, 900}, 1);
        // The line just added is the last in its floor's list; its mark is read from there for the
        // support record below.
        construct = job.GetConstructData().lines(1)->last().SearchMark;
        // Selects the joist area that GetJoistDataPtr then returns, so it must come first. The
        // support records added to it carry a mark, by which the lintel and the construction line
        // are found.
        job.GetJoistData().SetJoistAreaToStart(1);
        TJoistData& joists = *job.GetJoistData().GetJoistDataPtr();
        joists.StartInternalSupportRecord.append(TInternalSupportRecord{lintel});
        joists.StartInternalSupportRecord.append(TInternalSupportRecord{construct});
        joists.CalculateLayout_ = false;   // the joists' layout would find its own supports
        // SetFloorBeam selects the beam that GetFloorBeamPtr returns; clearing DesignBeam on it is
        // what makes beam 11 one by others.
        elements.SetFloorBeam(11, 1);
        elements.GetFloorBeamPtr()->DesignBeam = false;
        // These colours hold blue in the high byte and red in the low one: 0x0000FF is drawn as
        // QColor(255, 0, 0), and 0x00FFFF as yellow.
        settings.PutExtWallColor(0x0000FF);
        settings.PutIntWallColor(0x00FF00);
        settings.PutBeamColor(0xFF0000);
        settings.PutBeamOthersColor(0x00FFFF);
        settings.PutLintelColor(0xFF00FF);
        settings.PutConstructColor(0x808080);
        settings.PutScreenColor(0x202020);
    }
    // Changes the job's selected floor beam as a side effect. The result refers to the job's own
    // record, so it shows the screen points as they stand now; copy it to keep them.
    const TElemenData& beam(int Mark)
    {
        job.GetElementData().SetFloorBeam(Mark, 1);
        return *job.GetElementData().GetFloorBeamPtr();
    }
};

// Pixels are sampled halfway along a line, away from its ends, where other lines may meet it.
QPoint middle(const QPoint& a, const QPoint& b)
{
    return (a + b) / 2;
}

// Checks the list of strokes first, then the painted pixels, then the change that selecting a
// support makes.
TEST(FloorSheetingRules, WallsAndEachSupportAreDrawnInTheColourOfTheirKind)
{
    DrawnArea f;
    FloorSheetingRules rules(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    rules.FitView(QSize(500, 400));
    // Copied after FitView, which sets the screen points; copies taken earlier would hold stale
    // ones.
    const TWallData ext = f.job.GetTakeoffWallData().GetStartExternalWall(1).first();
    const TWallData in = f.job.GetTakeoffWallData().GetStartInternalWall(1).first();
    ASSERT_NE(ext.StartCavity1Actual, ext.EndCavity1Actual) << "the wall type has a cavity";
    ASSERT_NE(f.beam(10).StartScreenCo_ord_, f.beam(10).EndScreenCo_ord) << "the view fit placed the floor";

    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0), magenta(255, 0, 255),
        grey(128, 128, 128);
    // The order matters, as the lists are compared entry by entry: external wall, internal wall,
    // boundary beams, then internal supports. That makes 4 + 2 + 8 + 2 + 1 = 17 strokes, the
    // construction line having a single one.
    QList<SheetingStroke> expected = {
        {ext.StartScreenCo_ord, ext.EndScreenCo_ord, red, 2},    {ext.StartIntScreen, ext.EndIntScreen, red, 1},
        {ext.StartCavity1Screen, ext.EndCavity1Screen, red, 1}, {ext.StartCavity2Screen, ext.EndCavity2Screen, red, 1},
        {in.StartScreenCo_ord, in.EndScreenCo_ord, green, 2},   {in.StartIntScreen, in.EndIntScreen, green, 1},
    };
    for (int mark = 10; mark <= 13; ++mark) {
        const TElemenData& b = f.beam(mark);
        const QColor colour = mark == 11 ? yellow : blue;   // 11 is by others
        expected.append({b.StartScreenCo_ord_, b.EndScreenCo_ord, colour, 2});
        expected.append({b.StartIntScreen, b.EndIntScreen, colour, 1});
    }
    f.job.GetElementData().SetLintels(f.lintel, 1);
    const TElemenData l = *f.job.GetElementData().GetLintelsPtr();
    expected.append({l.StartScreenCo_ord_, l.EndScreenCo_ord, magenta, 2});
    expected.append({l.StartIntScreen, l.EndIntScreen, magenta, 1});
    const TConstructData c = f.job.GetConstructData().lines(1)->last();
    expected.append({c.StartScreenCo_ord, c.EndScreenCo_ord, grey, 2});
    EXPECT_EQ(rules.Strokes(), expected);

    // the picture itself: the ground white, each line in its colour
    ensurePaintingApp();
    QImage picture(QSize(500, 400), QImage::Format_RGB32);
    // Black to begin with, so that a white pixel in the corner proves Paint fills the ground
    // itself.
    picture.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        rules.Paint(canvas, picture.size(), true);
    }
    EXPECT_EQ(f.settings.GetScreenColor(), TColor(0x202020)) << "the take-off screen colour put back";
    const auto at = [&](const QPoint& p) { return QColor(picture.pixel(p)); };
    EXPECT_EQ(at({2, 2}), QColor(Qt::white));
    EXPECT_EQ(at(middle(f.beam(10).StartScreenCo_ord_, f.beam(10).EndScreenCo_ord)), blue);
    EXPECT_EQ(at(middle(f.beam(11).StartScreenCo_ord_, f.beam(11).EndScreenCo_ord)), yellow);
    EXPECT_EQ(at(middle(l.StartScreenCo_ord_, l.EndScreenCo_ord)), magenta);
    EXPECT_EQ(at(middle(c.StartScreenCo_ord, c.EndScreenCo_ord)), grey);
    EXPECT_EQ(at(middle(in.StartScreenCo_ord, in.EndScreenCo_ord)), green);
    EXPECT_EQ(at(middle(ext.StartScreenCo_ord, ext.EndScreenCo_ord)), red);

    // a support picked on the drawing turns black and 4 pixels wide
    const TElemenData b12 = f.beam(12);
    // The click falls on the beam's first line, and the mark returned is the beam's own.
    ASSERT_EQ(rules.SelectSupport(middle(b12.StartScreenCo_ord_, b12.EndScreenCo_ord)), 12);
    const QList<SheetingStroke> selected = rules.Strokes();
    const SheetingStroke first{b12.StartScreenCo_ord_, b12.EndScreenCo_ord, QColor(Qt::black), 4};
    const SheetingStroke second{b12.StartIntScreen, b12.EndIntScreen, QColor(Qt::black), 4};
    EXPECT_TRUE(selected.contains(first));
    EXPECT_TRUE(selected.contains(second));
    // An equal count shows that the beam's two strokes were restyled, not drawn a second time over
    // the old ones.
    EXPECT_EQ(selected.size(), expected.size());
    EXPECT_EQ(selected.at(0), expected.at(0)) << "the rest as before";
}

// Marks tie the records together: the joist area's boundary 200 and support 201 have to be found
// among the sub-floor's boundaries and bearers.
TEST(FloorSheetingRules, SubFloorBoundariesAndBearersAreDrawnAsWallsAndBeams)
{
    DrawnArea f;
    f.job.PutNumberOfFloors_(1);
    TStartSubFloorData* sub = f.job.GetSubFloorData().floorLists(1);
    ASSERT_NE(sub, nullptr);
    TSubExternalBoundary boundary;
    boundary.SearchMark = 200;
    boundary.StartCavity1 = {0, 60};
    boundary.EndCavity1 = {7200, 60};
    sub->StartExternalBoundary.push_back(boundary);
    TInternalBearerRecord bearer;
    bearer.SearchMark = 201;
    sub->StartInternalBearerRecord.push_back(bearer);
    f.job.GetJoistData().SetJoistAreaToStart(1);
    TJoistData& joists = *f.job.GetJoistData().GetJoistDataPtr();
    joists.StartJoistBoundaryRecord.append(TJoistBoundaryRecord{});
    joists.StartJoistBoundaryRecord.last().SearchMark = 200;
    // Assigned, not appended, so the lintel and construction line of the fixture drop out and the
    // bearer is the one internal support.
    joists.StartInternalSupportRecord = {TInternalSupportRecord{201}};

    FloorSheetingRules rules(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    // screen points of our own, as the sub-floor's layout is not run here
    TSubExternalBoundary& b = sub->StartExternalBoundary.back();
    // Set through references to the stored records, since push_back copied the local ones, and
    // after the rules are built: Strokes reads the points when it is called.
    b.StartPointScreen = {10, 20};
    b.EndPointScreen = {300, 20};
    b.StartIntScreen = {10, 30};
    b.EndIntScreen = {300, 30};
    b.StartCavity1Screen = {10, 24};
    b.EndCavity1Screen = {300, 24};
    b.StartCavity2Screen = {10, 26};
    b.EndCavity2Screen = {300, 26};
    TInternalBearerRecord& r = sub->StartInternalBearerRecord.back();
    // a bearer of two pieces: its lines run from the first piece's start to the last piece's end
    r.BearerLeftStartScreenList = {QStringLiteral("50 100"), QStringLiteral("150 100")};
    r.BearerLeftEndScreenList = {QStringLiteral("150 100"), QStringLiteral("250 100")};
    // The right side lies 10 below the left and gives the thin second line, from (50, 110) to
    // (250, 110).
    r.BearerRightStartScreenList = {QStringLiteral("50 110"), QStringLiteral("150 110")};
    r.BearerRightEndScreenList = {QStringLiteral("150 110"), QStringLiteral("250 110")};

    const QList<SheetingStroke> strokes = rules.Strokes();
    const QColor red(255, 0, 0), blue(0, 0, 255);
    const QList<SheetingStroke> boundaryLines = {
        {{10, 20}, {300, 20}, red, 2}, {{10, 30}, {300, 30}, red, 1},
        {{10, 24}, {300, 24}, red, 1}, {{10, 26}, {300, 26}, red, 1}};
    const QList<SheetingStroke> bearerLines = {{{50, 100}, {250, 100}, blue, 2}, {{50, 110}, {250, 110}, blue, 1}};
    // Keeps the positions counted back from the end from going negative: four boundary strokes and
    // two bearer strokes are looked for there.
    ASSERT_GE(strokes.size(), 6);
    EXPECT_EQ(strokes.mid(strokes.size() - 6, 4), boundaryLines) << "after the other boundaries";
    EXPECT_EQ(strokes.mid(strokes.size() - 2), bearerLines) << "the internal supports last";
}

TEST(FloorSheetingRules, TheWindowOpensAtItsKeptPlaceNeverSmallerOrOffTheScreen)
{
    struct Case {
        int width, height, left, top;
        QRect opens;
    };
    const QSize screen(1920, 1080);
    // A size of 300 x 200 grows to the least size, 540 x 330. A negative place, or one past the
    // screen such as 1921, 1081, goes to 0, 0; exactly 1920, 1080 still counts as kept.
    const Case cases[] = {
        {800, 600, 100, 50, QRect(100, 50, 800, 600)},
        {300, 200, 10, 20, QRect(10, 20, 540, 330)},
        {700, 500, -5, -1, QRect(0, 0, 700, 500)},
        {700, 500, 1921, 1081, QRect(0, 0, 700, 500)},
        {700, 500, 1920, 1080, QRect(1920, 1080, 700, 500)},
    };
    for (const Case& c : cases) {
        // New settings for each case, so that no value carries over from the one before.
        TTakeoffSystemdata settings;
        settings.PutSheetingDlgWidth(c.width);
        settings.PutSheetingDlgHeight(c.height);
        settings.PutSheetingDlgLeft(c.left);
        settings.PutSheetingDlgTop(c.top);
        EXPECT_EQ(FloorSheetingRules::WindowPlacement(settings, screen), c.opens) << c.left << "," << c.top;
    }

    // kept in the settings file and read back
    TestFolder folder;
    TTakeoffSystemdata settings;
    settings.Load(folder.path());
    FloorSheetingRules::StoreWindowPlacement(settings, QRect(120, 80, 900, 640));
    ASSERT_TRUE(settings.Save(folder.path()));
    // A second object, so the placement it gives must have come from the file and not from memory.
    TTakeoffSystemdata again;
    again.Load(folder.path());
    EXPECT_EQ(FloorSheetingRules::WindowPlacement(again, screen), QRect(120, 80, 900, 640));
}

// Exit stores the sizes of the loaded material and then moves to the named one, creating it if it
// is new; the steps below rely on that order.
TEST(AddSheetingMaterialRules, SizesAreCheckedAndProgramMaterialsAreReadOnlyForTheUser)
{
    SheetingAreaFixture f;
    AddSheetingMaterialRules rules(f.folder.path(), f.folder.path(), f.folder.path(), true);
    EXPECT_EQ(rules.Entries(), QStringList({QStringLiteral("Board A"), QStringLiteral("Board B"), QStringLiteral("Mine")}));
    EXPECT_EQ(rules.LoadedName(), QStringLiteral("Board A"));
    EXPECT_TRUE(rules.ReadOnly());
    ScriptedPrompts prompts;
    EXPECT_FALSE(rules.DeleteLoaded()) << "a program material is not the user's to delete";

    // The name is trimmed before use, and a new material belongs to the user, so it is no longer
    // read-only.
    ASSERT_TRUE(rules.Exit(QStringLiteral("  New Board "), rules.Values()));
    EXPECT_EQ(rules.LoadedName(), QStringLiteral("New Board"));
    EXPECT_FALSE(rules.ReadOnly());
    SheetingMaterialFields sizes;
    sizes.Length = 2400;
    // Refused because of the material being left, not the one asked for: New Board has a length
    // but no width. The list of prompts also shows that the refused deletion raised no message.
    EXPECT_FALSE(rules.Exit(QStringLiteral("board b"), sizes));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The width of New Board has not been entered.")}));
    sizes.Width = 1200;
    sizes.Thickness = 25;
    ASSERT_TRUE(rules.Exit(QStringLiteral("board b"), sizes));
    EXPECT_EQ(rules.LoadedName(), QStringLiteral("Board B")) << "an existing name in other letter case";
    // The three listed at the start plus New Board; "board b" found the existing entry and added
    // none.
    EXPECT_EQ(rules.Entries().size(), 4);
    ASSERT_TRUE(rules.Finish());

    // Reads the folder afresh after Finish, so the sizes checked are those written to file.
    const TDefaultSheetingData saved(f.folder.path(), f.folder.path(), f.folder.path());
    int length = 0, width = 0, depth = 0;
    QString code;
    // Starts as false, so the check below proves that the lookup set it.
    bool fromUser = false;
    ASSERT_TRUE(saved.GetSheetingMaterialData(QStringLiteral("New Board"), length, width, depth, code, fromUser));
    EXPECT_TRUE(fromUser);
    EXPECT_EQ(QList<int>({length, width, depth}), QList<int>({2400, 1200, 25}));
}
