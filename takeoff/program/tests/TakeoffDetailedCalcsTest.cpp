// The detailed calculations a take-off dialog opens for the member it has
// just designed, through the program's real mark calculation on the shipped
// joist models, checked against the closed forms of a simply supported
// uniformly loaded joist.

#include "takeoff/dialogs/JoistPropertiesRules.h"

#include "core/load/TKelvraCompCalcData.h"
#include "takeoff/program/tests/FixedOrderCost.h"
#include "takeoff/program/tests/FrontJoistArea.h"
#include "dialogs/DesignOutputServices.h"
#include "dialogs/KelvraCompResultsRules.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/editor/TakeoffProgramSetup.h"

#include "core/guitests/GuiTestApp.h"
#include "dialogs/TKelvraCompResultsDlg.h"
#include "dialogs/tests/ScriptedDrawingChooser.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The job model gives the area one joist of the test's span.
class OneJoist final : public JoistPropertiesRules {
public:
    using JoistPropertiesRules::JoistPropertiesRules;
    QString Span;

protected:
    void joistSpans(bool, bool, JoistSpanLists& Lists) override
    {
        Lists = JoistSpanLists();
        Lists.Spans << Span;
        Lists.Numbers << QStringLiteral("1");
        Lists.LeftBearings << QStringLiteral("1");
        Lists.RightBearings << QStringLiteral("2");
        Lists.Coordinates << QStringLiteral("0 1 0 0");
    }
};

// What the view of the detailed calculations shows first: the combination it
// opens at, and the critical results of that combination's calculation.
struct FirstPage {
    int Combination = -1;
    int Governing = -1;
    double StressRatio = 0;
    double Moment = 0;
    double Shear = 0;
    int Opened = 0;
};

// The sample house's front joist area: joists of one span of 4550 between
// the walls at 450 centres on the model "Floor joist", under the job's floor
// loads as the shipped client profile gives them (G 40 kg/m^2 = 0.392 kPa,
// Q 1.5 kPa), sized in Radiata Pine by "Design Member" as the sample was.
struct FrontJoists {
    // the program's services first, then the fixed cost over them
    struct ProgramServices {
        ProgramServices() { TakeoffProgramSetup::SetUp(); }
    } services;
    FixedCost cost;
    ScriptedPrompts prompts;
    DialogsJob job{1};
    JoistPropertiesInputs in;
    std::unique_ptr<OneJoist> rules;

    FrontJoists()
    {
        const int area = addFrontJoistArea(job);
        in.Context = job.context(1);
        in.Floor = 1;
        in.AreaMark = area;
    }

    // false with the reason when the area could not be opened or sized
    testing::AssertionResult openAndSize()
    {
        if (!LumoraModelList::LoadAllLumoraModels(job.folder.path(), in.Context.ModelMarks,
                                                  in.Context.ModelDescriptions, mct_Australia,
                                                  in.Context.ModelLocations, in.Context.ModelPictures, nullptr))
            return testing::AssertionFailure() << "no model list";
        rules = std::make_unique<OneJoist>(in);
        rules->Span = QStringLiteral("4550");
        if (!rules->FormShow())
            return testing::AssertionFailure() << "not shown";
        if (!rules->VanrSelectTimber.items.contains(QStringLiteral("Radiata Pine")))
            return testing::AssertionFailure() << "no Radiata Pine";
        rules->VanrSelectTimber.text = QStringLiteral("Radiata Pine");
        rules->VanrSelectTimberClick();
        if (!rules->VanrAutoSelTimbClick())
            return testing::AssertionFailure() << prompts.texts().join(u'|').toStdString();
        return testing::AssertionSuccess();
    }
};

// The sizes and loads of the closed forms (N, mm): 240x35 MGP10 as
// published (E 10000 MPa, f'b 17 MPa, taken 0.86 times at 240 mm deep by
// the depth factors of the MGP tables), the load over the spacing.
constexpr double Span = 4550;
constexpr double Depth = 240, Breadth = 35;
constexpr double E = 10000, Fb = 17 * 0.86;
constexpr double G = 0.392 * 0.45, Q = 1.5 * 0.45; // N/mm
constexpr double I = Breadth * Depth * Depth * Depth / 12;
constexpr double Z = Breadth * Depth * Depth / 6;

double midspanDeflection(double W) { return 5 * W * Span * Span * Span * Span / (384 * E * I); }

TEST(TakeoffDetailedCalcs, TheJoistsDeflectionLineNamesTheLoadOfItsCombination)
{
    FrontJoists f;
    ASSERT_TRUE(f.openAndSize());
    const TDesignRecord R = f.rules->designData().GetDesignDataRecord();
    ASSERT_TRUE(R.MemberOK);
    EXPECT_EQ(R.Timber, "Radiata Pine");
    EXPECT_EQ(R.Grade, "MGP10");
    EXPECT_EQ(R.Depth, 240);
    EXPECT_EQ(R.Width, 35);

    // 1.2 G + 1.5 Q governs the size: M* = w L^2 / 8 against
    // phi k1 k12 f'b Z with phi 0.9, k1 0.8 and the stability factor k12 at
    // most 1 and, for this joist restrained by its flooring, not under 0.9
    const double M = (1.2 * G + 1.5 * Q) * Span * Span / 8;
    const double unrestrained = M / (0.9 * 0.8 * Fb * Z);
    EXPECT_GE(R.StressRatio_, unrestrained - 0.005);
    EXPECT_LE(R.StressRatio_, unrestrained / 0.9);

    // the largest deflection is the live load's short-term part (psi_s 0.7)
    // of the dead plus live combination, larger than the dead load's
    // long-term one (j2 2): named "Live Load", not "Dead Load"
    const double live = 0.7 * midspanDeflection(Q);
    const double dead = 2 * midspanDeflection(G);
    ASSERT_GT(live, dead + 1);
    EXPECT_EQ(f.rules->CalcLabel[2].Text.toStdString(),
              QStringLiteral("Max. deflection = %1mm from Live Load").arg(std::lround(live)).toStdString());
    EXPECT_TRUE(f.rules->CalcLabel[2].Shown);
}

TEST(TakeoffDetailedCalcs, AJoistAreasCalculationsOpenAtTheCombinationThatGovernsItsSize)
{
    FrontJoists f;
    ASSERT_TRUE(f.openAndSize());
    OneJoist& rules = *f.rules;
    const TDesignRecord designed = rules.designData().GetDesignDataRecord();
    ASSERT_TRUE(designed.MemberCalculated);
    ASSERT_FALSE(designed.FailYYAxis);
    ASSERT_GT(designed.FailCaseNum, 0);

    // the view as the take-off program opens it
    FirstPage page;
    rules.Dialogs.Results = [&](TKelvracompData& Member, TKelvraCompCalcData& Calc,
                                const MemberCalculation::CalculateOptions& Options) {
        // as the detailed calculations of the dialog view it
        const KelvraCompResultsRules::DetailedCalcsMember m(f.job.folder.path(), Member, Calc, Options);
        KelvraCompResultsRules::ResultsView view(m.member(), nullptr, nullptr);
        view.Open();
        page.Combination = view.CurrentLC;
        view.Calculate();
        const DetailedCalcsRequest request = view.PagesRequest();
        page.Governing = request.GoverningCombination;
        const CritRec* crit = Calc.GetXTDes_CritResults();
        ASSERT_NE(crit, nullptr);
        page.StressRatio = crit->CriticalValues.StressFactor_;
        page.Moment = std::abs(crit->SV[Moment].DesignValue);
        page.Shear = std::abs(crit->SV[Shear].DesignValue);
        ++page.Opened;
    };
    rules.ViewDetailedCalcsClick();
    ASSERT_EQ(page.Opened, 1);

    // the view opens at the combination the dialog's ratio comes from, and
    // says that one governs
    EXPECT_EQ(page.Combination, designed.FailCaseNum);
    EXPECT_EQ(page.Governing, designed.FailCaseNum);
    EXPECT_NEAR(page.StressRatio, designed.StressRatio_, 1e-6);

    // that combination is 1.2 G + 1.5 Q over the spacing: M* = w L^2 / 8 at
    // midspan, and the shear a little in from the support's w L / 2 (kN, m)
    const double L = Span / 1000;
    const double w = 1.2 * G + 1.5 * Q;
    const double M = w * L * L / 8;
    EXPECT_NEAR(page.Moment, M, 0.01 * M);
    EXPECT_LE(page.Shear, 1.001 * w * L / 2);
    EXPECT_GE(page.Shear, 0.8 * w * L / 2);
    // the size passes at that combination, so the ratio is the one the
    // dialog reports, not the dead load's alone (under a third of it)
    EXPECT_GT(page.StressRatio, 0.5);
    EXPECT_LE(page.StressRatio, 1.0);
}

} // namespace

// "View Detailed Calcs" > Print > All with no printer queue, as the take-off's
// member dialogs open it: the PDF's title block carries the job of the
// client details and the user of the suite as the engineer, where the
// program folder's own settings name no engineer (as a new folder's do).
TEST(TakeoffDetailedCalcs, ThePrintedCalculationsCarryTheJobAndTheEngineer)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer queue is installed; this is the path without one";
    ensureGuiApp();
    FrontJoists f;
    ASSERT_TRUE(f.openAndSize());
    TLumoraClientdata& client = *f.in.Context.ClientData;
    client.PutJobName(QStringLiteral("Corner House"));
    client.PutJobAddress(QStringLiteral("12 Hill Street"));
    client.PutReference(QStringLiteral("R-17"));
    f.in.Context.SystemData->PutUserDetailsUserStr(QStringLiteral("Sam Carter"));
    f.in.Context.SystemData->PutUserDetailsCompany(QStringLiteral("Carter Framing"));
    const QString pdf = f.job.folder.path() + QStringLiteral("calcs.pdf");
    ScriptedDrawingChooser chooser(pdf);
    bool printed = false;
    f.rules->Dialogs.Results = [&](TKelvracompData& Member, TKelvraCompCalcData& Calc,
                                   const MemberCalculation::CalculateOptions& Options) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TKelvraCompResultsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->PrintAll();
            printed = true;
            dialog->close();
        });
        const TakeoffDialogContext& c = f.in.Context;
        ShowDetailedCalcsOf(nullptr, c.SystemPath, c.FPath, c.FName, Member, Calc, Options, c.ClientData,
                            c.SystemData);
    };
    f.rules->ViewDetailedCalcsClick();
    ASSERT_TRUE(printed);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    ASSERT_FALSE(pages.isEmpty()) << f.prompts.texts().join(u'|').toStdString();
    const qsizetype count = pages.count(QStringLiteral("Engineer : Sam Carter"));
    EXPECT_GE(count, 1) << pages.left(3000).toStdString();
    EXPECT_EQ(count, pages.count(QStringLiteral("Page :"))) << "on every page";
    EXPECT_EQ(pages.count(QRegularExpression(QStringLiteral("Job\\s+:\\s+Corner House at 12 Hill Street"))), count);
    EXPECT_EQ(pages.count(QStringLiteral("Carter Framing")), count);
    EXPECT_EQ(pages.count(QRegularExpression(QStringLiteral("Reference : R-17"))), count);
}
