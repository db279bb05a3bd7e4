#include "engine/driver/FrameDesignInfo.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// Two members along X: 1 from joint 1 (0,0) to joint 2 (3000,0), free at
// joint 1; 2 given right to left from joint 3 (6000,0), restrained, to
// joint 2. A 45 degree member 3 from joint 2 to joint 4.
struct Frame {
    TKelvracompData comp;

    explicit Frame(int orientationOfThree = 45)
    {
        comp.GetFrameJointsList() = {"", "0 0", "3000 0", "6000 0", "5000 2000"};
        comp.GetFrameMembersList() = {"", "1 2", "3 2", "2 4"};
        comp.GetJointRestraints() = {"3 1 1 1"};
        comp.GetMemberSizes() = {"S1,0,1 2", QStringLiteral("S2,%1,3").arg(orientationOfThree)};
        comp.PutFrameElementsToDesign("1 2,3");
        comp.PutFrameLoads(1, "DEAD");
        comp.PutFrameLoads(2, "DEAD,LIVE");
    }
};

QStringList loadsOf(TKelvracompData& comp)
{
    QStringList out;
    for (int i = 1; i <= comp.GetNumberOfLoads(LA_Xaxis_); ++i) {
        const TBeamLoads& l = comp.GetLoadArrayRec(LA_Xaxis_, i);
        out << QStringList{l.LR_LCase, l.LR_LType, l.LR_UDLVarible, l.LR_Magnitude, l.LR_Locs}.join(u'|');
    }
    return out;
}

TEST(FrameDesignInfo, NodeLinesSpansAndLoadsOfAGroup)
{
    Frame f;
    f.comp.GetAppliedFrameLoads() = {
        "DEAD,1 2 14 0.5 0.5 2 3",    // distributed, member given right to left
        "DEAD,2 1 -13 1.0 0 4 4",     // point without the cosine
        "DEAD,3 1 -13 2.0 0 4 4",     // same load: locations merged
        "DEAD,4 1 7 1.0 0 9 9",       // a code that gives no load
        "LIVE,1 1 15 1.5 0 2 2",      // moment
    };
    f.comp.GetAppliedJointLoadsList() = {
        "DEAD,1 1 0 1 0 0 0 0 0 5",   // vertical at the free joint
        "DEAD,2 2 1 0 0 0 0 0 7 0",   // inner joint: not taken
        "LIVE,3 1 1 0 0 0 0 0 6 0",   // horizontal
    };
    FrameDesignInfo::FrameGroupBuilder b(f.comp, true);
    ScriptedPrompts prompts;
    bool tapered = true;
    ASSERT_TRUE(b.SetFrameDesignInfo(1, tapered));
    EXPECT_FALSE(tapered);
    EXPECT_FALSE(b.ReverseRestraints());
    EXPECT_EQ(b.Nodes(), (QStringList{"0 0 3000 0 1 S C 1 2", "3000 0 6000 0 2 E S 2 3"}));
    EXPECT_EQ(f.comp.GetBM_lengthXAxis(), "-3000 3000 ");
    const QStringList dead{
        "|U|NONE|3*COS(0.00)^2*-1 2*COS(0.00)^2*-1|3500 5500",
        "|P|NONE|4*-1|1000 2000",
        "|P|NONE|5*-1*COS(0.00)^2|0",
    };
    QStringList expected;
    for (const QString& l : dead)
        expected << "A" + l;
    for (const QString& l : dead)
        expected << "2" + l;
    expected << "2|M|NONE|2*COS(0.00)^2*-1|1500";
    expected << "2|P|NONE|6*SIN(0.00)^2|0";
    // loads of a combination in the order of its cases
    QStringList got = loadsOf(f.comp);
    EXPECT_EQ(got.mid(0, 3), expected.mid(0, 3));
    EXPECT_EQ(got.mid(3), expected.mid(3));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(FrameDesignInfo, ANegativeMemberReversesRestraintsAndAFreeRightEnd)
{
    Frame f;
    f.comp.GetJointRestraints() = {"1 1 1 1"};
    f.comp.PutFrameElementsToDesign("1 -2 2");
    FrameDesignInfo::FrameGroupBuilder b(f.comp, true);
    ScriptedPrompts prompts;
    bool tapered = false;
    ASSERT_TRUE(b.SetFrameDesignInfo(1, tapered));
    EXPECT_TRUE(b.ReverseRestraints());
    // joint 3 is free now: the last span is the cantilever
    EXPECT_EQ(f.comp.GetBM_lengthXAxis(), "3000 -3000 ");
}

TEST(FrameDesignInfo, AnInclinedMemberIsRefusedWithAMessageOnlyWhenDesigning)
{
    for (const bool design : {true, false}) {
        SCOPED_TRACE(design);
        Frame f;
        FrameDesignInfo::FrameGroupBuilder b(f.comp, design);
        ScriptedPrompts prompts;
        bool tapered = false;
        EXPECT_FALSE(b.SetFrameDesignInfo(2, tapered));
        if (design) {
            ASSERT_EQ(prompts.asked().size(), 1);
            EXPECT_EQ(prompts.asked().front().text,
                      "The selected members 3 have an orientation that is not parallel or perpendicular to the X "
                      "P_axis (i.e the member is orientated at a value other thn 0,90,180 or 270). KELVRAcomp is "
                      "unable to resolve loads on these members. These members will not be designed.");
        } else {
            EXPECT_TRUE(prompts.asked().isEmpty());
        }
    }
    // 90 degrees is accepted
    Frame upright(90);
    FrameDesignInfo::FrameGroupBuilder b(upright.comp, true);
    ScriptedPrompts prompts;
    bool tapered = false;
    EXPECT_TRUE(b.SetFrameDesignInfo(2, tapered));
    EXPECT_EQ(b.GetOrientation(3), 90);
    EXPECT_EQ(b.GetOrientation(7), 0);
}

TEST(FrameDesignInfo, MoreThanAHundredLoadsKeepTheFirstHundredAndWarn)
{
    Frame f;
    QStringList loads;
    for (int n = 1; n <= 101; ++n)
        loads << QStringLiteral("DEAD,%1 1 -13 1.0 0 %1 %1").arg(n);
    f.comp.GetAppliedFrameLoads() = loads;
    f.comp.PutFrameLoads(2, QString());
    FrameDesignInfo::FrameGroupBuilder b(f.comp, true);
    ScriptedPrompts prompts;
    bool tapered = false;
    ASSERT_TRUE(b.SetFrameDesignInfo(1, tapered));
    EXPECT_EQ(f.comp.GetNumberOfLoads(LA_Xaxis_), 100);
    EXPECT_EQ(b.LoadsOffered(), 101);
    EXPECT_EQ(f.comp.GetLoadArrayRec(LA_Xaxis_, 100).LR_Magnitude, "100*-1");
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked().front().text.contains("group 1 2")) << prompts.asked().front().text.toStdString();
}

} // namespace

namespace {

// A frame analysis file: member 1 from joint 1 (free) to joint 2, member 2
// given from joint 3 (restrained) back to joint 2; end actions of both.
const char* const FrameText = R"(MULTI FRAME TEXT
 J O I N T S
3
1 0 0 0
2 3.0 0 0
3 6.0 0 0
MEMBERS
2
1 1 2 x x 0 S1 unused
2 3 2 x x 0 S1 unused
RESTRAINTS
1
1 3 1 1 0 0 0 0
LOADS
1
LOAD CASE
Dead load
JOINT LOAD
0
MEMBER LOAD
0
RESULTS
Dead load
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 0
2 0 0 0 0 0 0 0 0
3 0 0 0 0 0 0 0 0
MEMBER ACTIONS
1 -5 0 0 0 0 0 5 0 0 0 0 -2
2 3 0 0 0 0 0 -4 0 0 0 0 0
)";

TEST(FrameDesignInfo, EndActionsBecomeAxialsMomentsAndATaperedAxial)
{
    TestFolder folder;
    folder.write(QStringLiteral("frame.txt"), FrameText);
    TKelvracompData comp;
    comp.PutImportFrame(true);
    comp.PutFrameSourceFile(QStringLiteral("frame.txt"));
    ScriptedPrompts prompts;
    comp.LoadFrameDetails(mct_Australia, folder.path(), "JOB", false);
    comp.PutFrameElementsToDesign("1 2");
    comp.PutFrameLoads(1, "Dead load");
    FrameDesignInfo::FrameGroupBuilder b(comp, true);
    bool tapered = false;
    ASSERT_TRUE(b.SetFrameDesignInfo(1, tapered)) << comp.GetJointRestraints().join("|").toStdString();
    EXPECT_EQ(b.Nodes(), (QStringList{"0 0 3000 0 1 S C 1 2", "3000 0 6000 0 2 E S 2 3"}))
        << comp.GetFrameJointsList().join("|").toStdString() << " / " << comp.GetJointRestraints().join("|").toStdString();
    EXPECT_EQ(comp.GetBM_lengthXAxis(), "-3000 3000 ");
    // member 1 runs as given: its start axial at the left end, its far-end
    // axial 1 mm inside the right; member 2 runs reversed, so its far end
    // is on the left; unequal end axials also spread a tapered axial load
    EXPECT_EQ(loadsOf(comp), (QStringList{
                                 "A|M|NONE|2.0000*1|3000",
                                 "A|A|NONE|5.0000|0",
                                 "A|A|NONE|-5.0000|2999",
                                 "A|A|NONE|4.0000|3000",
                                 "A|A|NONE|-3.0000|5999",
                                 "A|A|TAPERAXIAL|-0.125000|3187,7@375",
                             }));
    EXPECT_TRUE(tapered);
}

} // namespace
