/*
 * Saves a floor joist model into a library in a temporary folder, then loads it back through
 * LoadMasterMark or LoadModelOfMark and designs marks with it. Loading fills both the member
 * record and the mark's defaults, and VanrCalculateMark then works on that pair. The tests cover
 * what a load sets or leaves alone, a search through depths for the smallest that passes, and the
 * headings being read from the library again at each calculation.
 */
#include "engine/mark/MasterMark.h"

#include "engine/mark/VanrCalculateMark.h"
#include "engine/mark/tests/JoistModelFixture.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace DesignCalc;

namespace {

// A model library holding a floor joist "FJ1": 3000 mm, 45 90 bearings,
// 1.5 kN/m of dead load in its one combination.
void writeLibrary(const TestFolder& folder, MaterialCodeTypeSet mct)
{
    TKelvracompData K;
    PutUniformJoistModel(K, QStringLiteral("FJ1"), QStringLiteral("1.5"), QStringLiteral("3000"));
    K.PutBearing(QStringLiteral("45 90"));
    // The library's name depends on the material code, so a load must use the code it was saved
    // with; this is why the New Zealand lookup of FJ1 below fails.
    K.SaveCurrentMark(mct, folder.path(), ModelLibraryName(mct, false), nullptr, nullptr);
}

} // namespace

TEST(LoadMasterMark, LoadsTheModelAndItsDefaults)
{
    TestFolder folder;
    writeLibrary(folder, mct_Australia);
    ScriptedPrompts prompts;
    TDesignData D;
    D.InitDesignRecord();
    // Values of an earlier model, put in so that the test can see the load clear them: spacing and
    // dimension 3 must both come back as 0.
    D.PutSpacing(600);
    D.PutDimensionValues(3, 12);
    TKelvracompData K;
    ASSERT_TRUE(LoadMasterMark(mct_Australia, folder.path(), QStringLiteral("FJ1"), K, true, D));
    EXPECT_EQ(K.GetBM_Mark(), "FJ1");
    EXPECT_EQ(D.GetSpanString(), "3000");
    EXPECT_EQ(D.GetSpacing(), 0);
    EXPECT_EQ(D.GetDimensionValues(3), 0.0);
    EXPECT_DOUBLE_EQ(D.GetLoadValues(2), K.GetLoadVariableArrayvalue(2));

    // an empty or unknown mark, or the other country's library, changes nothing
    TKelvracompData untouched;
    // The mark X shows whether a refused load has written to the member record.
    untouched.PutBM_Mark("X");
    EXPECT_FALSE(LoadMasterMark(mct_Australia, folder.path(), QString(), untouched, true, D));
    EXPECT_FALSE(LoadMasterMark(mct_Australia, folder.path(), QStringLiteral("NOPE"), untouched, true, D));
    EXPECT_FALSE(LoadMasterMark(mct_NewZealand, folder.path(), QStringLiteral("FJ1"), untouched, true, D));
    EXPECT_EQ(untouched.GetBM_Mark(), "X");
}

TEST(LoadMasterMark, AMarkOfTheModelDesignsAndTheSmallestPassingSizeIsFound)
{
    TestFolder folder;
    writeLibrary(folder, mct_Australia);
    ScriptedPrompts prompts;
    TDesignData D;
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("J1"));
    D.PutMasterMark(QStringLiteral("FJ1"));
    D.PutTimber(QStringLiteral("Seasoned Hardwood"));
    D.PutGrade(QStringLiteral("F17"));
    D.PutWidth(45);
    D.PutNumberOf(1);
    TKelvracompData K;
    // The model is found by the master mark FJ1, not by the mark's own name J1. Its bearing text
    // "45 90" is also split into the end length 45 and the internal length 90.
    ASSERT_TRUE(LoadModelOfMark(mct_Australia, folder.path(), D, K));
    EXPECT_EQ(D.GetDesignDataRecord().BearingString, "45 90");
    EXPECT_EQ(D.MinEndBearingLength, 45);
    EXPECT_EQ(D.MinIntBearingLength, 90);
    D.PutSpanString(QStringLiteral("3000"));
    D.PutSpacing(450);

    // the data folder with the shipped timber file, the library in the job's
    VanrCalculateInputs in;
    in.SystemPath = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    int chosen = 0;
    // Starts above any real ratio, so that the first depth passes the comparison.
    double lastRatio = 1e9;
    for (int depth : {90, 120, 140, 190, 240, 290}) {
        // The calculation writes into the member record, so each depth gets a newly loaded one and
        // nothing carries over from the size before.
        TKelvracompData member;
        ASSERT_TRUE(LoadModelOfMark(mct_Australia, folder.path(), D, member));
        D.PutDepth(depth);
        bool tooMany = false;
        ASSERT_TRUE(VanrCalculateMark(in, D, member, nullptr, nullptr, tooMany)) << depth;
        const double ratio = D.GetStressRatio();
        // a deeper section is never worse
        EXPECT_LT(ratio, lastRatio) << depth;
        lastRatio = ratio;
        // The depths rise, so the first that passes is the smallest; 0 means none has passed yet.
        // The bounds after the loop require 90 to fail and one of the deeper sizes to pass.
        if (D.GetMemberOK() && chosen == 0)
            chosen = depth;
        // The ratio is judged as a whole percentage: 1.004 rounds to 100 and passes, 1.006 rounds
        // to 101 and fails. The allowance of 0.005 follows that rounding.
        EXPECT_EQ(D.GetMemberOK(), ratio <= 1.0 + 0.005) << depth;
    }
    EXPECT_GT(chosen, 90);
    EXPECT_LE(chosen, 290);
}

TEST(LoadMasterMark, TheCalculationTakesTheModelsHeadingsAgain)
{
    TestFolder folder;
    writeLibrary(folder, mct_Australia);
    ScriptedPrompts prompts;
    TDesignData D;
    D.InitDesignRecord();
    D.PutMasterMark(QStringLiteral("FJ1"));
    D.PutTimber(QStringLiteral("Seasoned Hardwood"));
    D.PutGrade(QStringLiteral("F17"));
    D.PutDepth(240);
    D.PutWidth(45);
    D.PutNumberOf(1);
    TKelvracompData K;
    ASSERT_TRUE(LoadMasterMark(mct_Australia, folder.path(), QStringLiteral("FJ1"), K, true, D));
    // headings an earlier applied reaction added
    K.PutUserDefinedLoadCombHeading(1, QStringLiteral("Applied"));
    // One heading overwrites the model's own and one stands in a further combination, so both
    // replacing and dropping are tested.
    K.PutUserDefinedLoadCombHeading(2, QStringLiteral("Dead+Live"));
    VanrCalculateInputs in;
    // The headings are read from the library under SystemPath, so it must be the folder written
    // above and not the shipped data.
    in.SystemPath = folder.path();
    bool tooMany = false;
    // The result is not checked, because only the headings left in K matter here.
    VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany);
    EXPECT_EQ(K.GetUserDefinedLoadCombHeading(1, false), "Dead");
    TKelvracompData fresh;
    ASSERT_TRUE(LoadMasterMark(mct_Australia, folder.path(), QStringLiteral("FJ1"), fresh, false, D));
    // A newly loaded model is the reference for the other combinations; its text is trimmed
    // because surrounding blanks do not count.
    for (int LC = 2; LC <= 15; ++LC)
        EXPECT_EQ(K.GetUserDefinedLoadCombHeading(LC, false), fresh.GetUserDefinedLoadCombHeading(LC, false).trimmed());
}
