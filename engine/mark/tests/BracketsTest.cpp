#include "engine/mark/Brackets.h"

#include "model/member/TDesignData.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace DesignCalc;

TEST(CheckBracketCapacityFormDesign, TakesTheFirstOptionCarryingBothEnds)
{
    TestFolder folder;
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/connect_checks.sys"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    folder.write(QStringLiteral("CONNECT DATA.SYS"), f.readAll());
    ScriptedPrompts prompts;
    TConnectionDesignData bracket;
    ASSERT_TRUE(bracket.Load(folder.path(), QString(), QStringLiteral("HD 240"), -1));
    double down[5] = {}, up[5] = {};
    for (int i = 1; i <= 4; ++i) {
        down[i] = bracket.GetMaxLoadDown(i, 1);
        up[i] = bracket.GetMaxLoadUp_(i, 1);
    }
    // the option after the first that carries more uplift
    int better = 0;
    for (int i = 2; i <= 4 && !better; ++i)
        if (up[i] > up[1] && down[i] > 0)
            better = i;
    ASSERT_GT(better, 0) << "the fixture's bracket has one uplift capacity";

    TDesignData D;
    D.InitDesignRecord();
    D.PutSpanString(QStringLiteral("3000"));
    EXPECT_TRUE(CheckBracketCapacityFormDesign(D, folder.path()));   // not on brackets
    TDesignRecord R = D.GetDesignDataRecord();
    R.EndsSupportedByBrackets = true;
    R.MemberOK = true;
    D.PutDesignDataRecord(R);
    EXPECT_FALSE(CheckBracketCapacityFormDesign(D, folder.path()));  // no bracket named
    EXPECT_TRUE(D.GetMemberOK());

    R.BracketName = QStringLiteral("HD 240");
    D.PutDesignDataRecord(R);
    // downward within both, uplift only within the better option: at the
    // end support for the downward, at the start for the uplift
    const double d = std::min(down[1], down[better]);
    D.PutReaction(2, 1, d);
    D.PutReaction(1, 2, -(up[1] + up[better]) / 2);
    EXPECT_TRUE(CheckBracketCapacityFormDesign(D, folder.path()));
    EXPECT_EQ(D.GetDesignDataRecord().BracketConnectionOption, better);

    // more than any option carries
    D.PutReaction(2, 3, 1.0e6);
    EXPECT_FALSE(CheckBracketCapacityFormDesign(D, folder.path()));
    EXPECT_FALSE(D.GetMemberOK());
}
