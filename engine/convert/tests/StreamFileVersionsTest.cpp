#include "StreamFixtures.h"

#include "core/controls/PromptHandler.h"
#include "core/files/TKXWriter.h"
#include "engine/convert/MemberFileConverters.h"
#include "engine/convert/StreamFileVersions.h"
#include "model/member/KelvraCompConvertDataFile.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace ConversionFixtures;
using StreamFixtures::streamMember;

namespace {

const QString Job = QStringLiteral("JOB");
const QString Nbm = QStringLiteral("JOB.NBM");

// The fixture of version v converted by its converter, read back.
V32File converted(int v)
{
    TestFolder folder;
    folder.write(Nbm, fixture(QStringLiteral("V%1.NBM").arg(v)));
    if (!StreamFileVersions::updateStreamVersion(v, folder.path(), Job))
        return {};
    return readV32(folder.read(Nbm));
}

// Member m of the fixture of version v as the converter holds it.
StreamFileVersions::TOldBeamDetails holderOf(int v, int m)
{
    TKXReader reader(fixture(QStringLiteral("V%1.NBM").arg(v)));
    reader.ReadInteger();
    reader.ReadInteger();
    StreamFileVersions::TOldBeamDetails holder;
    for (int i = 1; i <= m; ++i)
        StreamFileVersions::ReadMember(v, reader, holder);
    return holder;
}

// The same member mapped, before it is written.
TBeamDetails mappedOf(int v, int m)
{
    TBeamDetails d;
    KELVRAcompconstants::InitBeamDetails(d);
    StreamFileVersions::MapMember(v, holderOf(v, m), d);
    return d;
}

} // namespace

TEST(StreamFileVersions, EveryStreamVersionConvertsThroughTheDispatcher)
{
    MemberFileConverters::InstallMemberFileConverters();
    for (int v = 7; v <= 26; ++v) {
        SCOPED_TRACE(v);
        TestFolder folder;
        const QByteArray old = fixture(QStringLiteral("V%1.NBM").arg(v));
        ASSERT_FALSE(old.isEmpty());
        folder.write(Nbm, old);
        ScriptedPrompts prompts({mrYes});
        bool refused = true;
        ASSERT_TRUE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_FALSE(refused);
        EXPECT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_%1.NBM").arg(v)), old);
        const V32File file = readV32(folder.read(Nbm));
        ASSERT_TRUE(file.whole);
        EXPECT_EQ(file.version, 32);
        ASSERT_EQ(file.count, 4);
        for (int m = 1; m <= 4; ++m) {
            SCOPED_TRACE(m);
            expectSameMember(file.members[m - 1], streamMember(v, m));
        }
    }
}

TEST(StreamFileVersions, KeptLengthsAndVersionChangesOfTheSequence)
{
    struct Case {
        int version;
        qsizetype bitMap;        // characters of BitMap kept
        const char* udl;         // LR_UDLVarible of an X load
        const char* caseText;    // LR_LCase of a "DL" load
        int variables, loadVariables;
        bool cpt34;              // CPT3Cyc .. CPT4NonCyc carried
        bool calculatedOk;       // member 1 stored CalculatedOk True
        bool calculatedOkY;      // and its Y axis (from 15 a flag of its own)
    };
    const Case cases[] = {
        {7, 100, "UDLVARIABLE12", "DL", 4, 5, false, false, false},
        {8, 100, "UDLVARIABL", "D", 4, 5, false, false, false},
        {9, 100, "UDLVARIABL", "D", 4, 5, false, false, false},
        {10, 120, "UDLVARIABL", "D", 6, 6, false, false, false},
        {11, 120, "UDLVARIABLE12", "D", 6, 6, true, true, true},
        {12, 120, "UDLVARIABL", "D", 6, 6, true, true, true},
        {14, 120, "UDLVARIABL", "D", 6, 6, true, true, true},
        {15, 120, "UDLVARIABL", "D", 6, 6, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const V32File file = converted(c.version);
        ASSERT_EQ(file.count, 4);
        const TBeamDetails& timber = file.members[0];
        EXPECT_EQ(timber.BM_Mark.toQString().size(), 10);   // a mark of 14 keeps 10
        EXPECT_EQ(timber.BitMap.size(), c.bitMap);
        EXPECT_EQ(timber.LoadData.XLoadArray[2].LR_UDLVarible.toQString(), QString::fromUtf8(c.udl));
        EXPECT_EQ(timber.LoadData.XLoadArray[2].LR_LCase.toQString(), QString::fromUtf8(c.caseText));
        // member 3 stored more beam variables than the holder takes
        int used = 0;
        for (int k = 1; k <= 18; ++k)
            used += file.members[2].VariableArray.VarArray[k].Code != Zspare11;
        EXPECT_EQ(used, c.variables);
        // member 1 stored as many load variables as the holder takes: the
        // last one keeps its code
        EXPECT_EQ(timber.LoadVariableArray.VarArray[c.loadVariables].Code, static_cast<Variables>(3 + c.loadVariables));
        EXPECT_EQ(timber.CPT4NonCyc, c.cpt34 ? 3.0 : 0.0);
        EXPECT_EQ(timber.CalculatedOkXAxis, c.calculatedOk);
        EXPECT_EQ(timber.CalculatedOkYAxis, c.calculatedOkY);
        EXPECT_EQ(timber.CalculationQuerry, !c.calculatedOk);
        // the slots after the stored count are empty, not "SPN" variables
        EXPECT_EQ(timber.VariableArray.VarArray[3].Code, Zspare11);
        EXPECT_EQ(file.members[1].VariableArray.VarArray[1].Code, Zspare11);
    }
}

TEST(StreamFileVersions, MappingTablesPlaceEachValueByItsElementNumber)
{
    const V32File v9 = converted(9);
    const V32File v14 = converted(14);
    ASSERT_EQ(v9.count, 4);
    ASSERT_EQ(v14.count, 4);
    const TBeamDetails& t = v9.members[0];
    // reaction row 2, combination 3 is element 15(r-1) + (c-1) = 17 of 150
    const double* gravity = &t.GravityActualReacts[1][1];
    EXPECT_EQ(gravity[17], 1000.0 + 20 + 3 + 0.25);
    EXPECT_EQ(t.GravityActualReacts[7][3], 0.0);
    EXPECT_EQ(t.GravityActualReacts[2][9], 0.0);
    // factor block 2, combination 3, pair member 2 is element 30 + 4 + 1 = 35 of 90
    const double* factors = &t.UserDefinedLoadModFactors[1][1][1];
    EXPECT_EQ(factors[35], 2 + 0.3 + 0.02 + 1);
    EXPECT_EQ(t.UserDefinedLoadModFactors[2][9][2], 1.5);   // InitData's default
    // headings: a blank one of combination 1 and 4, and InitData's from 9
    EXPECT_EQ(t.UserDefinedLoadCombHeading[1], QStringLiteral("DL"));
    EXPECT_EQ(t.UserDefinedLoadCombHeading[4], QStringLiteral("LC 4"));
    EXPECT_EQ(t.UserDefinedLoadCombHeading[9], QStringLiteral("LC9"));
    // K1 of a timber member: (LS, PS), applied (PS, PS); of steel (0.57, 1.0)
    EXPECT_EQ(t.UserDefinedK1[lc12(1, 1)], 0.81);
    EXPECT_EQ(t.UserDefinedK1[lc12(1, 2)], 0.91);
    EXPECT_EQ(t.AppliedK1[lc12(1, 1)], 0.91);
    EXPECT_EQ(v9.members[1].AppliedK1[lc12(1, 1)], 0.57);
    // the web stiffeners of the second row start at element 11
    const qint32* stiffeners = &v9.members[1].SteelRecord.WebStiffners[1][1];
    EXPECT_EQ(stiffeners[10], 101);
    EXPECT_EQ(stiffeners[16], 0);
    // version 14: the stored cantilever limit only for the user's combinations
    const TBeamDetails& t14 = v14.members[0];
    EXPECT_EQ(t14.UserDefinedCantDeflectionLimit[2], 152.0);
    EXPECT_EQ(t14.ReactionsCantDeflectionLimit[2], 11.0);
    EXPECT_EQ(t14.AppliedCantDeflectionLimit[2], 11.0);
    EXPECT_FALSE(t14.UserDefinedApplyLoadsToOtherMembers[3]);
    EXPECT_TRUE(v9.members[0].UserDefinedApplyLoadsToOtherMembers[3]);
    // old case "h": "A", not calculated; loads after the count are calculated
    const TBeamDetails m9 = mappedOf(9, 1);
    EXPECT_EQ(m9.LoadData.XLoadArray[1].LR_LCase.toQString(), QStringLiteral("A"));
    EXPECT_FALSE(m9.LoadData.XLoadArray[1].LR_Calculate);
    EXPECT_TRUE(m9.LoadData.XLoadArray[2].LR_Calculate);
    EXPECT_TRUE(m9.LoadData.YLoadArray[1].LR_Calculate);
    EXPECT_TRUE(m9.LoadData.YLoadArray[1].LR_Magnitude.isEmpty());
    EXPECT_EQ(t.LoadData.NumberOfLoadsX, 15);   // 17 stored: the first 15 kept
    // version 7 holds 100 loads a list, of which 15 are mapped
    EXPECT_EQ(holderOf(7, 1).XLoads.Loads.size(), 17);
    EXPECT_EQ(mappedOf(7, 1).LoadData.NumberOfLoadsX, 15);
    EXPECT_TRUE(mappedOf(7, 1).LoadData.XLoadArray[16] == m9.LoadData.XLoadArray[16]);
}

TEST(StreamFileVersions, Version15KeepsTheUserAndAppliedCombinationsApart)
{
    const V32File file = converted(15);
    ASSERT_EQ(file.count, 4);
    const TBeamDetails& t = file.members[0];
    // factor block 2, combination 5, pair member 2 is element 30 + 8 + 1 = 39,
    // the one beside it 38; each array keeps its own stored value
    const double* applied = &t.AppliedLoadModFactors[1][1][1];
    EXPECT_EQ(applied[39], 20.0 + 5 + 0.02 + 1 / 8.0);
    EXPECT_EQ(applied[38], 20.0 + 5 + 0.01 + 1 / 8.0);
    const double* user = &t.UserDefinedLoadModFactors[1][1][1];
    const double* reactions = &t.ReactionsLoadModFactors[1][1][1];
    EXPECT_EQ(user[39], 2 + 0.5 + 0.02 + 1);
    EXPECT_EQ(reactions[39], user[39]);   // the reactions take the user's factors
    EXPECT_EQ(user[30 + 2 * 8 + 1], 1.5);  // combination 9: InitData's default
    // a blank user heading gets its default, a blank applied one stays blank,
    // the reactions heading is empty
    EXPECT_EQ(t.UserDefinedLoadCombHeading[1], QStringLiteral("DL"));
    EXPECT_EQ(t.AppliedLoadCombHeading[1], QStringLiteral("   "));
    EXPECT_EQ(t.UserDefinedLoadCombHeading[4], QStringLiteral("LC 4"));
    EXPECT_EQ(t.AppliedLoadCombHeading[4], QStringLiteral("Applied4-1-head"));
    EXPECT_TRUE(t.ReactionsLoadCombHeading[2].isEmpty());
    // the two axes' calculation flags apart
    EXPECT_TRUE(t.CalculatedOkXAxis);
    EXPECT_FALSE(t.CalculatedOkYAxis);
    EXPECT_FALSE(file.members[2].CalculatedOkXAxis);
    EXPECT_TRUE(file.members[2].CalculatedOkYAxis);
    // the stored cantilever limit for the user's combinations only, the first
    // deflection value for the others; the stored "apply to others" for all
    EXPECT_EQ(t.UserDefinedCantDeflectionLimit[2], 152.0);
    EXPECT_EQ(t.AppliedCantDeflectionLimit[2], 11.0);
    EXPECT_FALSE(t.AppliedApplyLoadsToOtherMembers[3]);
    EXPECT_TRUE(t.ReactionsApplyLoadsToOtherMembers[2]);
    // K1: timber (LS, PS), applied (PS, PS); steel (0.57, 1.0)
    EXPECT_EQ(t.UserDefinedK1[lc12(2, 1)], 0.8 + 2 / 100.0);
    EXPECT_EQ(t.ReactionsK1[lc12(2, 2)], 0.9 + 2 / 100.0);
    EXPECT_EQ(t.AppliedK1[lc12(2, 1)], 0.9 + 2 / 100.0);
    EXPECT_EQ(file.members[1].UserDefinedK1[lc12(2, 1)], 0.57);
    // a member on the load-data structure: no loads, no counts, empty texts
    // (as mapped: the member file does not store them for such a member)
    const TBeamDetails onStructure = mappedOf(15, 4);
    EXPECT_EQ(onStructure.LoadData.NumberOfLoadsX, 0);
    EXPECT_TRUE(onStructure.LoadData.DefaultUdl1.isEmpty());
    EXPECT_TRUE(onStructure.LoadData.XLoadArray[1].LR_Calculate);
    EXPECT_TRUE(onStructure.LoadData.XLoadArray[1].LR_LCase.toQString().isEmpty());
    // the stored G13 equations are not carried
    EXPECT_TRUE(t.G13Equations.isEmpty());
    EXPECT_EQ(holderOf(15, 1).G13Equations, QStringLiteral("Y1"));
}

TEST(StreamFileVersions, Versions16And17CopyTheCombinationRecordsAsStored)
{
    TBeamDetails fresh;
    KELVRAcompconstants::InitBeamDetails(fresh);
    for (int v : {16, 17}) {
        SCOPED_TRACE(v);
        const TBeamDetails t = mappedOf(v, 1);
        // each array its own stored value: (2, 5, 2) is element 39, (2, 5, 1) 38
        EXPECT_EQ((&t.AppliedLoadModFactors[1][1][1])[39], 20.0 + 5 + 0.02 + 1 / 8.0);
        EXPECT_EQ((&t.AppliedLoadModFactors[1][1][1])[38], 20.0 + 5 + 0.01 + 1 / 8.0);
        EXPECT_EQ((&t.ReactionsLoadModFactors[1][1][1])[39], 100.0 + 2 + 0.5 + 0.02 + 1);
        // headings as stored: no default for a blank one
        EXPECT_EQ(t.UserDefinedLoadCombHeading[1], QStringLiteral("   "));
        EXPECT_TRUE(t.UserDefinedLoadCombHeading[4].isEmpty());
        EXPECT_EQ(t.ReactionsLoadCombHeading[3], QStringLiteral("R3-1"));
        EXPECT_EQ(t.ReactionMultiplier[KELVRAcompconstants::rectMult(15, 8, LA_Yaxis_)], -(15 + 0.8));
        EXPECT_EQ(t.ReactionMultiplier[KELVRAcompconstants::rectMult(15, 8, LA_bend_)],
                  fresh.ReactionMultiplier[KELVRAcompconstants::rectMult(15, 8, LA_bend_)]);
        EXPECT_EQ(t.ReactionMultiplier[KELVRAcompconstants::rectMult(16, 8, LA_Xaxis_)],
                  fresh.ReactionMultiplier[KELVRAcompconstants::rectMult(16, 8, LA_Xaxis_)]);
        // no InitData: combinations 9 to 15 and variable slots 7 on are the new member's
        EXPECT_EQ(t.UserDefinedLoadModFactors[2][9][2], fresh.UserDefinedLoadModFactors[2][9][2]);
        EXPECT_EQ(t.UserDefinedLoadCombHeading[9], fresh.UserDefinedLoadCombHeading[9]);
        EXPECT_TRUE(t.VariableArray.VarArray[7] == fresh.VariableArray.VarArray[7]);
        EXPECT_EQ(t.VariableArray.VarArray[3].Code, Zspare11);   // after the stored count
        // restraint axes never mixed, every stored field carried
        EXPECT_EQ(t.RestraintsXAxis.TopLeftOffSet, 101);
        EXPECT_EQ(t.RestraintsYAxis.TopLeftOffSet, 201);
        EXPECT_EQ(t.RestraintsYAxis.BottomInternalSpacing, 291);
        EXPECT_FALSE(t.RestraintsXAxis.BottomResLocatetAtTopResOnly);
        EXPECT_TRUE(t.RestraintsYAxis.BottomResLocatetAtTopResOnly);
        EXPECT_EQ(t.RestraintsYAxis.TopAdditional, QStringLiteral("TA21"));
        EXPECT_EQ(t.G13Equations, QStringLiteral("Y1"));
        // 62 loads stored, the holder's 60 kept
        EXPECT_EQ(t.LoadData.NumberOfLoadsX, 60);
        EXPECT_EQ(t.LoadData.XLoadArray[60].LR_Locs, QStringLiteral("6001"));
        EXPECT_TRUE(t.LoadData.XLoadArray[61] == fresh.LoadData.XLoadArray[61]);
        EXPECT_EQ(t.TimberRecord.EMC, 12);
        EXPECT_EQ(t.TimberRecord.FaciaGrade, QStringLiteral("FG"));
        EXPECT_EQ(mappedOf(v, 2).SteelRecord.AdditionalSteelSect[4].RotateXAxis, 90);
        EXPECT_EQ(mappedOf(v, 2).SteelRecord.InternalWebStiffners, QStringLiteral("IWS"));
        // on the load-data structure: no item 9, the flag is followed by the
        // first factor; the reactions data and loads stay the new member's
        const auto onStructure = holderOf(v, 4);
        EXPECT_EQ(onStructure.CombinationFactors[0], 1 + 0.1 + 0.01 + 4);
        EXPECT_EQ(onStructure.Combinations.ReactionsK1[0], 0.0);
        const TBeamDetails s = mappedOf(v, 4);
        EXPECT_TRUE(s.ReactionMultiplier == fresh.ReactionMultiplier);
        EXPECT_TRUE(s.ReactionsLoadModFactors == fresh.ReactionsLoadModFactors);
        EXPECT_TRUE(s.LoadData == fresh.LoadData);
        EXPECT_EQ(s.AppliedCantDeflectionLimit[2], 252.0);
    }
    // 17: the frame group whatever ImportFrame holds
    const TBeamDetails noFrame = mappedOf(17, 2);
    EXPECT_FALSE(noFrame.ImportFrame);
    EXPECT_EQ(noFrame.FrameSourceFile, QStringLiteral("frame2.std"));
    EXPECT_EQ(noFrame.FrameLoads[8], QStringLiteral("FL8-2"));
    EXPECT_TRUE(mappedOf(17, 1).ImportFrame);
    EXPECT_TRUE(mappedOf(16, 1).FrameSourceFile.isEmpty());
}

TEST(StreamFileVersions, From18ImportFrameChoosesTheFrameOrTheMembersOwnValues)
{
    TBeamDetails fresh;
    KELVRAcompconstants::InitBeamDetails(fresh);
    for (int v : {18, 19, 20}) {
        SCOPED_TRACE(v);
        // a frame member: no spacing, pitch, wind, variables or loads, even
        // off the load-data structure; the holder's zeros replace the new
        // member's values
        const TBeamDetails frame = mappedOf(v, 2);
        EXPECT_TRUE(frame.ImportFrame);
        EXPECT_FALSE(frame.UseKelvraDLDLoadStructure);
        EXPECT_EQ(frame.Spacing, 0);
        EXPECT_EQ(frame.Pitch, 0.0);
        EXPECT_EQ(frame.WSP, 0.0);
        EXPECT_EQ(frame.CPT4NonCyc, 0.0);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(frame.VariableArray.VarArray[k].Code, Zspare11);
        EXPECT_EQ(frame.LoadData.NumberOfLoadsX, 0);
        EXPECT_TRUE(frame.LoadData.XLoadArray[100].LR_Calculate);
        EXPECT_TRUE(frame.LoadData.XLoadArray[100].LR_LCase.toQString().isEmpty());
        EXPECT_EQ(frame.FrameCreepFactor, 3.5);
        EXPECT_EQ(frame.FrameLabel, QStringLiteral("FLB2"));
        EXPECT_EQ(frame.ShowHorzDeflection, v >= 19);
        // any other member: no frame values
        const TBeamDetails own = mappedOf(v, 1);
        EXPECT_FALSE(own.ImportFrame);
        EXPECT_TRUE(own.FrameSourceFile.isEmpty());
        EXPECT_EQ(own.FrameCreepFactor, 0.0);
        EXPECT_EQ(own.Spacing, 451);
        // marks of 15 characters, load variables of 15
        EXPECT_EQ(own.BM_Mark.toQString(), QStringLiteral("M1V%1-ABCDEFGHI").arg(v));
        EXPECT_EQ(own.LoadData.XLoadArray[3].LR_UDLVarible, QStringLiteral("UDLVARIABLE12"));
        // 103 loads stored, 100 kept
        EXPECT_EQ(own.LoadData.NumberOfLoadsX, 100);
        EXPECT_EQ(own.LoadData.XLoadArray[100].LR_Locs, QStringLiteral("10001"));
        EXPECT_EQ(holderOf(v, 1).XLoads.Loads.size(), 100);
        // a restraint whose flag is False holds eight values; the axes apart
        EXPECT_FALSE(own.RestraintsYAxis.SetRestraintatdescretelocations);
        EXPECT_EQ(own.RestraintsYAxis.TopLeftOffSet, 0);
        EXPECT_EQ(own.RestraintsXAxis.TopLeftOffSet, 101);
        EXPECT_EQ(own.RestraintsYAxis.G13Bend, 0.5);
        EXPECT_EQ(own.NumElementstoformGrid, 3);
        // a steel member of 20: SpareOverRide1 is OverRideBM
        EXPECT_EQ(frame.SteelRecord.OverRideBM, v >= 20 ? 1.4 : 0.0);
        EXPECT_EQ(frame.SteelRecord.SpareOverRide10, v >= 20 ? 1.0 + 13 / 10.0 : 0.0);
    }
    // the same text of 17 characters keeps 10 in 17
    EXPECT_EQ(holderOf(17, 1).BM_Mark.size(), 10);
}

TEST(StreamFileVersions, Versions21To26TableOfChanges)
{
    TBeamDetails fresh;
    KELVRAcompconstants::InitBeamDetails(fresh);
    struct Case {
        int version;
        bool studs;          // the stud stress list is read
        int rows;            // reaction rows and web-stiffener columns
        bool yLength;        // BM_lengthYAxis and MemberRotation
        bool deleted;        // MarkDeleted
        QChar topSource;     // the top restraint source converted
        bool tenValueLoads;  // LR_LocsY and LR_EndOffsets of the loads
    };
    const Case cases[] = {
        {21, false, 6, false, false, fresh.topRestraintSource, false},
        {22, true, 6, false, false, fresh.topRestraintSource, false},
        {23, true, 10, false, false, fresh.topRestraintSource, false},
        {24, true, 10, true, false, fresh.topRestraintSource, false},
        {25, true, 10, true, true, u'M', false},
        {26, true, 10, true, true, u'K', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const TBeamDetails t = mappedOf(c.version, 1);
        const TBeamDetails steelFrame = mappedOf(c.version, 2);
        const TBeamDetails none = mappedOf(c.version, 3);
        // stud stress lists of 3 and 0 reals; a frame member has none
        EXPECT_EQ(t.StudStressCriticalFactors.size(), c.studs ? 3u : 0u);
        if (c.studs) {
            EXPECT_EQ(t.StudStressCriticalFactors[2], 0.75 + 1);
            EXPECT_EQ(t.CriticalStud, 8);
        }
        EXPECT_TRUE(none.StudStressCriticalFactors.empty());
        EXPECT_TRUE(steelFrame.StudStressCriticalFactors.empty());
        EXPECT_EQ(steelFrame.CriticalStud, 0);
        // reaction row 2, combination 3 is element 17 of 150; rows 7 to 10
        // from the file from 23, combinations 9 to 15 the new member's
        EXPECT_EQ((&t.GravityActualReacts[1][1])[17], 1000.0 + 20 + 3 + 0.25);
        EXPECT_EQ(t.LateralElasticReacts[10][3],
                  c.rows == 10 ? 4000.0 + 100 + 3 + 0.25 : fresh.LateralElasticReacts[10][3]);
        EXPECT_EQ(t.GravityActualReacts[2][9], fresh.GravityActualReacts[2][9]);
        EXPECT_EQ(steelFrame.SteelRecord.WebStiffners[2][6], 106);
        EXPECT_EQ(steelFrame.SteelRecord.WebStiffners[2][10], c.rows == 10 ? 110 : fresh.SteelRecord.WebStiffners[2][10]);
        // the steel member's SpareOverRide1 is its OverRideBM
        EXPECT_EQ(steelFrame.SteelRecord.OverRideBM, 1.4);
        EXPECT_TRUE(steelFrame.ShowNodeActions);
        EXPECT_FALSE(steelFrame.ShowAxialAtNode);
        EXPECT_EQ(t.BM_lengthYAxis, c.yLength ? QStringLiteral("3000Y 1") : fresh.BM_lengthYAxis);
        EXPECT_EQ(t.MemberRotation, c.yLength ? 13.5 : fresh.MemberRotation);
        EXPECT_EQ(none.MarkDeleted, c.deleted);
        EXPECT_EQ(t.topRestraintSource, c.topSource);
        EXPECT_EQ(t.bottomRestraintSource, c.version == 26 ? QChar(u' ') : c.topSource);
        // the low 16 bits of a stored 65540
        EXPECT_EQ(t.MemberLocation, 4);
        // loads: "h" becomes "A" uncalculated; any other case is calculated,
        // whatever a ten-value record stored
        const TLoadArray& x = t.LoadData.XLoadArray;
        EXPECT_EQ(x[1].LR_LCase.toQString(), QStringLiteral("A"));
        EXPECT_FALSE(x[1].LR_Calculate);
        EXPECT_TRUE(x[3].LR_Calculate);   // stored False in 26
        EXPECT_TRUE(x[2].LR_Calculate);
        EXPECT_EQ(x[3].LR_LocsY, c.tenValueLoads ? QStringLiteral("LY3") : fresh.LoadData.XLoadArray[3].LR_LocsY);
        EXPECT_EQ(x[3].LR_EndOffsets, c.tenValueLoads ? QStringLiteral("EO3") : QString());
        EXPECT_EQ(x[3].LR_SpareBool, fresh.LoadData.XLoadArray[3].LR_SpareBool);   // stored True: dropped
        EXPECT_EQ(x[100].LR_Locs, QStringLiteral("10001"));
    }
    // the ten values of 26
    const TBeamDetails t = mappedOf(26, 1);
    EXPECT_EQ(t.topRestraintMark.toQString(), QStringLiteral("TRM1-abcdefghij"));   // 18 stored, 15 kept
    EXPECT_EQ(t.bottomRestraintMark.toQString(), QStringLiteral("BRM1"));
    EXPECT_EQ(t.SpacingY, 301);
    EXPECT_TRUE(mappedOf(26, 4).IsColumn);
    EXPECT_FALSE(t.IsColumn);
    EXPECT_EQ(t.NaturalFrequencyFactors, QStringLiteral("NFF1"));
    EXPECT_EQ(t.CrossingStr, QStringLiteral("CS1"));
    EXPECT_TRUE(t.Show_f_F_inSchedule);
    EXPECT_TRUE(t.ApplyRibbonPlate);
    EXPECT_FALSE(mappedOf(26, 3).ApplyRibbonPlate);
    EXPECT_FALSE(holderOf(26, 1).XLoads.Tails[0].LR_Calculate);   // read, not used
}

TEST(StreamFileVersions, TenValueLoadListsOf26ForTheNextConverter)
{
    // 101 records of ten values: every one read, the first 100 kept, the
    // magnitude rule after the tenth value of each
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        w.WriteInteger(101);
        for (int i = 1; i <= 101; ++i) {
            for (const QString& text : {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("UDL"),
                                        QStringLiteral("u"), QStringLiteral("5.5 2"), QString::number(i)})
                w.WriteString(text);
            w.WriteString(QStringLiteral("Y%1").arg(i));
            w.WriteBoolean(false);
            w.WriteBoolean(true);
            w.WriteString(QStringLiteral("E%1").arg(i));
        }
        w.WriteInteger(77);   // what follows the list
    }
    TKXReader reader(bytes);
    StreamFileVersions::TOldLoadList list;
    StreamFileVersions::ReadLoadList(26, reader, list);
    EXPECT_EQ(list.Count, 100);
    ASSERT_EQ(list.Loads.size(), 100);
    ASSERT_EQ(list.Tails.size(), 100);
    EXPECT_EQ(list.Loads[99].LR_Magnitude, QStringLiteral("AU 5.5 2"));
    EXPECT_EQ(list.Loads[99].LR_Locs, QStringLiteral("100"));
    EXPECT_EQ(list.Tails[99].LR_LocsY, QStringLiteral("Y100"));
    EXPECT_EQ(list.Tails[99].LR_EndOffsets, QStringLiteral("E100"));
    EXPECT_EQ(reader.ReadInteger(), 77);
    // a version-25 reader takes the same bytes as six-value records and
    // meets a Boolean where a text is due
    TKXReader six(bytes);
    EXPECT_THROW(StreamFileVersions::ReadLoadList(25, six, list), std::exception);
    // a list cut in its last record
    TKXReader cut(bytes.left(bytes.size() - 8));
    EXPECT_THROW(StreamFileVersions::ReadLoadList(26, cut, list), std::exception);
}

TEST(StreamFileVersions, BracketedMagnitudesAndUnknownNames)
{
    struct Case {
        int version;
        const char* bracketed;   // load 3: type "A", "[W] 3"
        const char* twoNumbers;  // load 2: type "P", "5.5 2"
    };
    const Case cases[] = {
        {10, "[W] 3", "5.5 2"},
        {12, "AU [W] 3", "AU 5.5 2"},
        {13, "[W] 3", "AU 5.5 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const auto loads = holderOf(c.version, 1).XLoads.Loads;
        ASSERT_EQ(loads.size(), 15);   // 17 read, the first 15 kept
        EXPECT_EQ(loads[2].LR_Magnitude, QString::fromUtf8(c.bracketed));
        EXPECT_EQ(loads[1].LR_Magnitude, QString::fromUtf8(c.twoNumbers));
        EXPECT_EQ(loads[3].LR_Magnitude, QStringLiteral("SU 4"));
        EXPECT_EQ(loads[0].LR_Magnitude, QStringLiteral("1.5"));
        EXPECT_EQ(loads[14].LR_Locs, QStringLiteral("1501"));
        const V32File file = converted(c.version);
        ASSERT_EQ(file.count, 4);
        // an unknown unit text reads as the reader's default
        EXPECT_EQ(file.members[3].VariableArray.VarArray[1].Units, mm_);
        EXPECT_EQ(file.members[3].LoadVariableArray.VarArray[1].Units, kPa);
        // an unknown variable name is an empty slot
        EXPECT_EQ(file.members[3].LoadVariableArray.VarArray[2].Code, Zspare11);
    }
}

TEST(StreamFileVersions, TheSequenceTableReadsEachVersionsOwnValues)
{
    // the members of each version take the bytes of the fixture exactly
    for (int v = 7; v <= 26; ++v) {
        SCOPED_TRACE(v);
        TKXReader reader(fixture(QStringLiteral("V%1.NBM").arg(v)));
        EXPECT_EQ(reader.ReadInteger(), v);
        ASSERT_EQ(reader.ReadInteger(), 4);
        StreamFileVersions::TOldBeamDetails holder;
        for (int m = 1; m <= 4; ++m) {
            StreamFileVersions::ReadMember(v, reader, holder);
            EXPECT_EQ(holder.Note, QStringLiteral("Note %1\r\nline").arg(m));
        }
        EXPECT_TRUE(reader.atEnd());
    }
    EXPECT_THROW(StreamFileVersions::rulesOf(27), std::out_of_range);
}

TEST(StreamFileVersions, HostileStreamsFailWholeAndChangeNothing)
{
    struct Case {
        int version;
        const char* file;
    };
    const Case cases[] = {{14, "V14_KIND.NBM"}, {14, "V14_VARIABLES.NBM"}, {14, "V14_LOADS.NBM"},
                          {14, "V14_SECTIONS.NBM"}, {14, "V14_TEXT.NBM"}, {20, "V20_KIND.NBM"},
                          {20, "V20_VARIABLES.NBM"}, {20, "V20_LOADS.NBM"}, {20, "V20_SECTIONS.NBM"},
                          {20, "V20_TEXT.NBM"}, {26, "V26_KIND.NBM"}, {26, "V26_VARIABLES.NBM"},
                          {26, "V26_LOADS.NBM"}, {26, "V26_SECTIONS.NBM"}, {26, "V26_TEXT.NBM"},
                          {26, "V26_STUDS.NBM"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestFolder folder;
        const QByteArray bytes = fixture(QString::fromUtf8(c.file));
        ASSERT_FALSE(bytes.isEmpty());
        folder.write(Nbm, bytes);
        EXPECT_FALSE(StreamFileVersions::updateStreamVersion(c.version, folder.path(), Job));
        EXPECT_EQ(folder.read(Nbm), bytes);
    }
    for (int v : {14, 16, 17, 18, 20, 22, 26}) {
        SCOPED_TRACE(v);
        // a file cut anywhere
        const QByteArray whole = fixture(QStringLiteral("V%1.NBM").arg(v));
        const qsizetype step = std::max<qsizetype>(97, whole.size() / 150);
        for (qsizetype cut = 0; cut < whole.size(); cut += step) {
            SCOPED_TRACE(cut);
            TestFolder folder;
            folder.write(Nbm, whole.left(cut));
            EXPECT_FALSE(StreamFileVersions::updateStreamVersion(v, folder.path(), Job));
            EXPECT_EQ(folder.read(Nbm), whole.left(cut));
        }
        // a member count of 2147483647
        QByteArray huge = whole;
        huge.replace(2, 2, QByteArray("\x04\xff\xff\xff\x7f", 5));
        TestFolder folder;
        folder.write(Nbm, huge);
        EXPECT_FALSE(StreamFileVersions::updateStreamVersion(v, folder.path(), Job));
        EXPECT_EQ(folder.read(Nbm), huge);
    }
}

TEST(StreamFileVersions, AHostileStreamReachesTheDispatcherAsAFailure)
{
    MemberFileConverters::InstallMemberFileConverters();
    TestFolder folder;
    const QByteArray bytes = fixture(QStringLiteral("V14_LOADS.NBM"));
    folder.write(Nbm, bytes);
    ScriptedPrompts prompts({mrYes, mrNo});
    bool refused = false;
    EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
    ASSERT_EQ(prompts.asked().size(), 2);   // convert?, then delete the file that failed?
    EXPECT_TRUE(prompts.texts()[1].contains(QStringLiteral("Error updating data structure")));
    EXPECT_EQ(folder.read(Nbm), bytes);
}
