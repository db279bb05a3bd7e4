// The detailed calculations a take-off dialog opens for the member it has
// just designed, through the program's real mark calculation on the shipped
// joist models, checked against the closed forms of a simply supported
// uniformly loaded joist.

#include "takeoff/dialogs/JoistPropertiesRules.h"

#include "core/load/TKelvraCompCalcData.h"
#include "design/tests/FixedOrderCost.h"
#include "dialogs/DesignOutputServices.h"
#include "dialogs/KelvraCompResultsRules.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/editor/TakeoffProgramSetup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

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

TEST(TakeoffDetailedCalcs, AJoistAreasCalculationsOpenAtTheCombinationThatGovernsItsSize)
{
    TakeoffProgramSetup::SetUp();
    FixedCost cost;
    ScriptedPrompts prompts;
    DialogsJob job(1);
    const QDir data(shippedData());
    for (const QString& name : data.entryList(QDir::Files))
        if (!name.endsWith(QLatin1String(".md")))
            QFile::copy(data.filePath(name), job.folder.path() + name);
    // the job's floor loads, as the shipped client profile gives them:
    // G 40 kg/m^2 (0.392 kPa), Q 1.5 kPa
    job.job.PutDefaultLoad(ufdl, 40);
    job.job.PutDefaultLoad(fll, 1.5);

    QStringList extents;
    for (const TWallData& w : job.job.GetTakeoffWallData().GetStartExternalWall(1))
        extents << QStringLiteral("%1 %2 %3 %4 %5 0")
                       .arg(w.SearchMark)
                       .arg(w.StartActualCo_ord.x())
                       .arg(w.StartActualCo_ord.y())
                       .arg(w.EndActualCo_ord.x())
                       .arg(w.EndActualCo_ord.y());
    TDefaultJoistData defaults;
    TTimberPropertiesRecord material;
    const int area = job.job.AddNewJoistArea(1, extents, defaults, material);
    TTakeJoistData& joists = job.job.GetJoistData();
    joists.SetJoistData(area, 1);
    joists.PutJoistMark(QStringLiteral("J1"));
    joists.PutJoistSpacing(450);
    joists.PutJoistModelMark(QStringLiteral("Floor joist"));

    JoistPropertiesInputs in;
    in.Context = job.context(1);
    ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(job.folder.path(), in.Context.ModelMarks,
                                                     in.Context.ModelDescriptions, mct_Australia,
                                                     in.Context.ModelLocations, in.Context.ModelPictures, nullptr));
    in.Floor = 1;
    in.AreaMark = area;
    OneJoist rules(in);
    // the sample house's front joists: one span of 4550 between the walls
    rules.Span = QStringLiteral("4550");
    ASSERT_TRUE(rules.FormShow());
    ASSERT_TRUE(rules.DesignJoistRun()) << prompts.texts().join(u'|').toStdString();
    const TDesignRecord designed = rules.designData().GetDesignDataRecord();
    ASSERT_TRUE(designed.MemberCalculated);
    ASSERT_FALSE(designed.FailYYAxis);
    ASSERT_GT(designed.FailCaseNum, 0);

    // the view as the take-off program opens it
    FirstPage page;
    rules.Dialogs.Results = [&](TKelvracompData& Member, TKelvraCompCalcData& Calc,
                                const MemberCalculation::CalculateOptions& Options) {
        const QString path = job.folder.path();
        TSystemData system;
        system.Load(path);
        system.PutDefaultDesignLimitState(true);
        system.PutLL_def(true);
        TKelvraSystemData settings(path);
        TSteelProp steel;
        TTimberProp timber;
        TClientData client;
        DesignOutputMember m;
        m.Member = &Member;
        m.Calc = &Calc;
        m.System = &system;
        m.Settings = &settings;
        m.Steel = &steel;
        m.Timber = &timber;
        m.Client = &client;
        m.SystemPath = path;
        m.CalculateOptions = Options;
        KelvraCompResultsRules::ResultsView view(m, nullptr, nullptr);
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
    const double L = 4.55;
    const double w = (1.2 * 0.392 + 1.5 * 1.5) * 0.45;
    const double M = w * L * L / 8;
    EXPECT_NEAR(page.Moment, M, 0.03 * M);
    EXPECT_LE(page.Shear, 1.001 * w * L / 2);
    EXPECT_GE(page.Shear, 0.8 * w * L / 2);
    // the size passes at that combination, so the ratio is the one the
    // dialog reports, not the dead load's alone (under a third of it)
    EXPECT_GT(page.StressRatio, 0.5);
    EXPECT_LE(page.StressRatio, 1.0);
}

} // namespace
