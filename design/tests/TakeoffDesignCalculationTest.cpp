/*
 * Runs the take-off program's installed design service on one real mark, a 3000 span joist under 1
 * kN/m, against the shipped data folder. The mark and its model are filled by hand, and one
 * calculation writes its results into the mark and the status labels. The later checks go through
 * the service's other entry points and reuse that mark and model, so they depend on the first
 * calculation having succeeded.
 */
#include "design/TakeoffDesignCalculation.h"

#include "design/tests/JoistModelFixture.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

TEST(TakeoffDesignCalculation, TheTakeoffProgramDesignsItsMarksForReal)
{
    // Setup has to come first: the cast below holds once the service installed is the real
    // calculation.
    TakeoffProgramSetup::SetUp();
    TakeoffDesignServices& services = TakeoffDialogServices::designServices();
    ASSERT_NE(dynamic_cast<TakeoffDesignCalculation*>(&services), nullptr);

    TakeoffDialogContext context;
    context.DataBaseSystemPath = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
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
    EXPECT_EQ(services.GetMaxDeflectionString(D), labels.Extra);
    // Fresh labels show that the status can be rebuilt from the calculated mark alone, without
    // calculating again.
    DesignStatusLabels again;
    services.SetDesignStatusLabels(D, again);
    EXPECT_EQ(again.Status, labels.Status);
    EXPECT_TRUE(services.VanrCalculateMark(context, D, K, false, 0));
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();

    // a model that is not in the library is not loaded
    EXPECT_FALSE(services.LoadMasterMark(context, D, QStringLiteral("NO SUCH MODEL"), K, true));
    // The failed load must leave the model already held untouched.
    EXPECT_EQ(K.GetBM_Mark(), "J1");
}
