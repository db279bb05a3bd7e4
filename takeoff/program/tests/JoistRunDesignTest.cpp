// A joist run designed by the joist properties dialog's rules through the
// program's real mark calculation, on the shipped joist models, checked
// against the closed forms of a uniformly loaded continuous beam.

#include "takeoff/dialogs/JoistPropertiesRules.h"

#include "takeoff/program/tests/FixedOrderCost.h"
#include "takeoff/program/tests/FrontJoistArea.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/editor/TakeoffProgramSetup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The job model gives the area the joists of the test, each pattern from
// support 1 to support 2.
class LaidOutJoists final : public JoistPropertiesRules {
public:
    using JoistPropertiesRules::JoistPropertiesRules;
    QStringList Patterns;

protected:
    void joistSpans(bool, bool, JoistSpanLists& Lists) override
    {
        Lists = JoistSpanLists();
        for (const QString& p : Patterns) {
            Lists.Spans << p;
            Lists.Numbers << QString::number(Lists.Spans.size());
            Lists.LeftBearings << QStringLiteral("1");
            Lists.RightBearings << QStringLiteral("2");
            Lists.Coordinates << QStringLiteral("0 %1 0 0").arg(Lists.Spans.size());
        }
    }
};

TEST(JoistRunDesign, AJoistContinuousOverFourSupportsDesignsWithTheShippedModel)
{
    TakeoffProgramSetup::SetUp();
    FixedCost cost;
    ScriptedPrompts prompts;
    DialogsJob job(1);
    const int area = addFrontJoistArea(job);

    JoistPropertiesInputs in;
    in.Context = job.context(1);
    ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(job.folder.path(), in.Context.ModelMarks,
                                                     in.Context.ModelDescriptions, mct_Australia,
                                                     in.Context.ModelLocations, in.Context.ModelPictures, nullptr));
    in.Floor = 1;
    in.AreaMark = area;
    LaidOutJoists rules(in);
    // joists over four supports 3000 apart: three continuous spans
    rules.Patterns = {QStringLiteral("3000 3000 3000")};
    ASSERT_TRUE(rules.FormShow());
    ASSERT_TRUE(rules.DesignJoistRun()) << prompts.texts().join(u'|').toStdString();
    EXPECT_FALSE(prompts.texts().join(u'|').contains(QLatin1String("span conditions")));

    // designed with the model's continuous-span mark: 0.4 wL at the ends,
    // 1.1 wL at the inner supports (three-moment equation) for 1.2 G + 1.5 Q
    // over the spacing
    const TDesignRecord& R = rules.designData().GetDesignDataRecord();
    EXPECT_EQ(R.MasterMark, "FJ3");
    EXPECT_EQ(R.SpanString.simplified(), "3000 3000 3000");
    const double L = 3.0;
    const double w = (1.2 * 0.392 + 1.5 * 1.5) * 0.45;
    const double k[] = {0.4, 1.1, 1.1, 0.4};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "support " << s);
        EXPECT_NEAR(R.Reaction1[s][1], k[s] * w * L, 2e-3 * w * L);
    }
    EXPECT_TRUE(R.MemberCalculated);
}

} // namespace
