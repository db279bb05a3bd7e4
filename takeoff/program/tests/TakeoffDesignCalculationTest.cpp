#include "dialogs/TakeoffDesignCalculation.h"

#include "core/load/TKelvraCompCalcData.h"
#include "engine/mark/tests/JoistModelFixture.h"
#include "dialogs/KelvraCompResultsRules.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "testsupport/ScriptedPrompts.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Mark B1 of model J1: one 3000 mm span at 450 mm spacing, a 290 x 45 F17
// seasoned hardwood.
TDesignData hardwoodMark()
{
    TDesignData D;
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("B1"));
    D.PutMasterMark(QStringLiteral("J1"));
    D.PutSpanString(QStringLiteral("3000"));
    D.PutSpacing(450);
    D.PutTimber(QStringLiteral("Seasoned Hardwood"));
    D.PutGrade(QStringLiteral("F17"));
    D.PutDepth(290);
    D.PutWidth(45);
    D.PutNumberOf(1);
    return D;
}

} // namespace

TEST(TakeoffDesignCalculation, TheTakeoffProgramDesignsItsMarksForReal)
{
    TakeoffProgramSetup::SetUp();
    TakeoffDesignServices& services = TakeoffDialogServices::designServices();
    ASSERT_NE(dynamic_cast<TakeoffDesignCalculation*>(&services), nullptr);

    TakeoffDialogContext context;
    context.DataBaseSystemPath = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    TDesignData D = hardwoodMark();
    TKelvracompData K;
    PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("1"), QStringLiteral("3000"));

    ScriptedPrompts prompts;
    DesignStatusLabels labels;
    ASSERT_TRUE(services.CalculateCurrentMember(context, D, K, labels));
    EXPECT_TRUE(D.GetMemberCalculated());
    EXPECT_TRUE(D.GetMarkFromTakeoff());
    // 1.35 x 1 kN/m x 3 m / 2 on each end
    EXPECT_NEAR(D.GetReaction(1, 1), 2.025, 1e-9);
    EXPECT_EQ(labels.Status, "OK TO USE");
    EXPECT_TRUE(labels.StatusOK);
    EXPECT_EQ(labels.Load,
              QStringLiteral("Member loaded to %1% of capacity").arg(std::nearbyint(D.GetStressRatio() * 100)));
    EXPECT_TRUE(labels.Extra.startsWith("Max. deflection = ")) << labels.Extra.toStdString();
    EXPECT_EQ(services.GetMaxDeflectionString(D, K), labels.Extra);
    DesignStatusLabels again;
    services.SetDesignStatusLabels(D, again);
    EXPECT_EQ(again.Status, labels.Status);
    EXPECT_TRUE(services.VanrCalculateMark(context, D, K, false, 0));
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();

    // a model that is not in the library is not loaded
    EXPECT_FALSE(services.LoadMasterMark(context, D, QStringLiteral("NO SUCH MODEL"), K, true));
    EXPECT_EQ(K.GetBM_Mark(), "J1");
}

TEST(TakeoffDesignCalculation, TheDetailedCalcsOfASpanSetCarryTheReactionsItWasDesignedWith)
{
    // B1 spans L = 3000 mm under its own 1 kN/m and carries, at a = 1000 mm,
    // a member whose published reactions are 2.70 kN in "Dead" (1.35 G) and
    // 6.90 kN in "Dead+Live" (1.2 G + 1.5 Q). Every combination the results
    // view calculates again must give the reactions the span set's design
    // gave, and those are the member alone plus the statics of the point
    // load: P (L - a) / L at the first support, P a / L at the second.
    TakeoffProgramSetup::SetUp();
    TakeoffDesignServices& services = TakeoffDialogServices::designServices();
    TakeoffDialogContext context;
    context.DataBaseSystemPath = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    context.SystemPath = context.DataBaseSystemPath;
    const double L = 3000, a = 1000;
    const QMap<QString, double> P{{QStringLiteral("Dead"), 2.70}, {QStringLiteral("Dead+Live"), 6.90}};
    BeamSpanSetInputs carried;
    carried.AppliedLoads = QStringLiteral("1000,2.70,6.90,~");
    carried.AppliedHeadings = QStringLiteral("Dead,Dead+Live,~");
    carried.AppliedFactors = QStringLiteral("1.35 0.00,1.20 1.50,~");

    struct Viewed {
        QString Heading;
        double First = 0, Second = 0;
    };
    // the span set designed with In, then every combination of its results
    // view with the options the dialogs hand the view
    auto run = [&](const BeamSpanSetInputs& In, TDesignData& D, QList<Viewed>& View) {
        TKelvracompData K;
        PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("1"), QStringLiteral("3000"));
        ScriptedPrompts prompts;
        DesignStatusLabels labels;
        BeamSpanSetResults out;
        ASSERT_TRUE(services.CalculateBeamSpanSet(context, D, K, In, labels, out));
        ASSERT_TRUE(D.GetMemberCalculated());
        TSystemData system;
        system.Load(context.SystemPath);
        system.PutDefaultDesignLimitState(true);
        system.PutLL_def(true);
        TKelvraSystemData settings(context.SystemPath);
        TSteelProp steel;
        TTimberProp timber;
        TClientData client;
        TKelvraCompCalcData calc;
        DesignOutputMember m;
        m.Member = &K;
        m.Calc = &calc;
        m.System = &system;
        m.Settings = &settings;
        m.Steel = &steel;
        m.Timber = &timber;
        m.Client = &client;
        m.SystemPath = context.SystemPath;
        m.CalculateOptions = services.DetailedCalcsOptions(context, D, In);
        KelvraCompResultsRules::ResultsView view(m, nullptr, nullptr);
        // the view's first calculation gives it its combinations
        view.ChooseLoadCase(1);
        view.Calculate();
        const int n = view.NumberOfCombinations();
        for (int lc = 1; lc <= n; ++lc) {
            view.ChooseLoadCase(lc);
            view.Calculate();
            View.append({K.GetAppliedLoadCombHeading(lc, false).trimmed(), K.GetActualReacts(1, lc, LA_Xaxis_),
                         K.GetActualReacts(2, lc, LA_Xaxis_)});
        }
        for (const QString& text : prompts.texts())
            ADD_FAILURE() << text.toStdString();
    };
    TDesignData alone = hardwoodMark(), loaded = hardwoodMark();
    QList<Viewed> aloneView, loadedView;
    run(BeamSpanSetInputs(), alone, aloneView);
    run(carried, loaded, loadedView);
    ASSERT_EQ(aloneView.size(), 1);
    // the carried member's second heading is a combination of its own
    ASSERT_EQ(loadedView.size(), 2);
    // the member alone: 1.35 x 1 kN/m x 3 m / 2 on each end
    EXPECT_NEAR(aloneView.at(0).First, 2.025, 1e-9);
    EXPECT_NEAR(aloneView.at(0).Second, 2.025, 1e-9);
    for (int lc = 1; lc <= loadedView.size(); ++lc) {
        const Viewed& v = loadedView.at(lc - 1);
        SCOPED_TRACE(v.Heading.toStdString());
        ASSERT_TRUE(P.contains(v.Heading));
        // the view shows the reactions the span set was designed for
        EXPECT_NEAR(v.First, loaded.GetReaction(1, lc), 1e-6);
        EXPECT_NEAR(v.Second, loaded.GetReaction(2, lc), 1e-6);
        // the member's own uniform load in the combination, split evenly
        const double own = (loaded.GetReaction(1, lc) + loaded.GetReaction(2, lc) - P.value(v.Heading)) / 2;
        if (lc == 1) {
            EXPECT_NEAR(own, 2.025, 1e-6);
        }
        EXPECT_NEAR(v.First, own + P.value(v.Heading) * (L - a) / L, 1e-6);
        EXPECT_NEAR(v.Second, own + P.value(v.Heading) * a / L, 1e-6);
    }
}
