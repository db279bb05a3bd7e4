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
    explicit PaintingApp(QGuiApplication* App) : m_app(App) {}
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QGuiApplication* m_app;
};

void ensurePaintingApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "takeoff_dialogs_tests";
    static char* argv[] = {name, nullptr};
    ::testing::AddGlobalTestEnvironment(new PaintingApp(new QGuiApplication(argc, argv)));
}

void paint(FloorSheetingRules& rules, QSize size = QSize(500, 400))
{
    ensurePaintingApp();
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    KXPainterCanvas canvas(&picture, &painter);
    rules.Paint(canvas, size, true);
}

} // namespace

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
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("No setout point for the floor sheets has been defined.")}));
}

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
    explicit SheetCosting(TTakeoffData& Job) : m_job(Job) { m_previous = TakeoffDialogServices::install(this); }
    ~SheetCosting() override { TakeoffDialogServices::install(m_previous); }
    std::optional<double> GetOverAllCost(const TakeoffDialogContext&) override
    {
        return 10.0 * m_job.GetTakeoffSheetingData().GetSheetingList().size();
    }

private:
    TTakeoffData& m_job;
    TakeoffOrderDialogs* m_previous = nullptr;
};

TEST(FloorSheetingRules, TheSetoutPickLaysTheSheetsAndAWidthStepLaysThemAgainUntilCancel)
{
    SheetingAreaFixture f;
    SheetCosting costing(f.job);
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
    EXPECT_EQ(rules.NumberText(), QStringLiteral("Number of sheets required = %1").arg(sheets));
    EXPECT_EQ(sheets, f.area().SheetingList.isEmpty() ? 0 : f.job.GetTakeoffSheetingData().CountNumberOfSheets());

    EXPECT_EQ(rules.CostText(), QStringLiteral("Total Cost $%1.00").arg(10 * f.area().SheetingList.size()));

    f.area().SheetingList.clear();
    rules.SetMinimumSheetWidth(450);
    EXPECT_EQ(f.area().MinimumSheetWidth, 450);
    EXPECT_FALSE(f.area().SheetingList.isEmpty()) << "laid out again at once";
    EXPECT_EQ(rules.CostText(), QStringLiteral("Total Cost $%1.00").arg(10 * f.area().SheetingList.size()))
        << "and costed again";

    rules.Cancel();
    EXPECT_EQ(f.area().MinimumSheetWidth, before.MinimumSheetWidth);
    EXPECT_FALSE(f.area().SetoutPointDefined);
    EXPECT_EQ(f.area().SheetingList, before.SheetingList);
}

TEST(FloorSheetingRules, AManualNumberBelowTheNeedIsAskedAndCloseRestoresThePlanView)
{
    SheetingAreaFixture f;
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
        fields.ManualNumberOfSheets = 0;
        {
            ScriptedPrompts prompts({mrNo});
            EXPECT_FALSE(rules.Accept(fields));
            ASSERT_EQ(prompts.asked().size(), 1);
            EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("The number of floor sheets you have")));
        }
        ScriptedPrompts prompts({mrYes});
        EXPECT_TRUE(rules.Accept(fields));
        EXPECT_TRUE(f.area().ManualSetNumberOfSheets);
        EXPECT_EQ(f.area().ManualNumberOfSheets, 0);
        rules.Close();
    }
    EXPECT_EQ(f.job.GetExtentX(), extentX);
    EXPECT_EQ(f.job.GetMinY(), minY);
    EXPECT_DOUBLE_EQ(f.job.GetPlanScale(), scale) << "the same plan size and border as before";
}

TEST(AddSheetingMaterialRules, SizesAreCheckedAndProgramMaterialsAreReadOnlyForTheUser)
{
    SheetingAreaFixture f;
    AddSheetingMaterialRules rules(f.folder.path(), f.folder.path(), f.folder.path(), true);
    EXPECT_EQ(rules.Entries(), QStringList({QStringLiteral("Board A"), QStringLiteral("Board B"), QStringLiteral("Mine")}));
    EXPECT_EQ(rules.LoadedName(), QStringLiteral("Board A"));
    EXPECT_TRUE(rules.ReadOnly());
    ScriptedPrompts prompts;
    EXPECT_FALSE(rules.DeleteLoaded()) << "a program material is not the user's to delete";

    ASSERT_TRUE(rules.Exit(QStringLiteral("  New Board "), rules.Values()));
    EXPECT_EQ(rules.LoadedName(), QStringLiteral("New Board"));
    EXPECT_FALSE(rules.ReadOnly());
    SheetingMaterialFields sizes;
    sizes.Length = 2400;
    EXPECT_FALSE(rules.Exit(QStringLiteral("board b"), sizes));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The width of New Board has not been entered.")}));
    sizes.Width = 1200;
    sizes.Thickness = 25;
    ASSERT_TRUE(rules.Exit(QStringLiteral("board b"), sizes));
    EXPECT_EQ(rules.LoadedName(), QStringLiteral("Board B")) << "an existing name in other letter case";
    EXPECT_EQ(rules.Entries().size(), 4);
    ASSERT_TRUE(rules.Finish());

    const TDefaultSheetingData saved(f.folder.path(), f.folder.path(), f.folder.path());
    int length = 0, width = 0, depth = 0;
    QString code;
    bool fromUser = false;
    ASSERT_TRUE(saved.GetSheetingMaterialData(QStringLiteral("New Board"), length, width, depth, code, fromUser));
    EXPECT_TRUE(fromUser);
    EXPECT_EQ(QList<int>({length, width, depth}), QList<int>({2400, 1200, 25}));
}
