/*
 * Exercises the in-memory beam record, its job file and the frame import through TKelvracompData.
 * Most storage tests build records with mark(), put them into a temporary folder with writeFile(),
 * open one with LoadAMark, change it through the Put methods and call SaveCurrentMark. They then
 * read the result back with stored(), so what is checked is the file and not the object that wrote
 * it. A mark may name another mark as its load mark, and much of the expected behaviour is about
 * which of the two supplies or receives a value. Dialogs are observed through ScriptedPrompts, and
 * calls for dynamic loads through RecordingLoads.
 */
#include "model/member/DynamicLoadDataLink.h"
#include "model/member/KelvraCompDeflectionProfiles.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MarkLoadData.h"
#include "model/member/MemberFileImage.h"
#include "model/member/TKelvracompData.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraCompTimber.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDir>

namespace MDT = KelvraCompMemberDataTransfer;
using KELVRAcompconstants::InitBeamDetails;
using KELVRAcompconstants::lc12;
using KELVRAcompconstants::rectMult;

namespace {

// File names in the tests repeat this name as a literal, such as JOB.NBM and JOB.DLD, so a change
// here has to be made there too.
const QString Job = QStringLiteral("JOB");

// With one argument the mark is its own load mark. With two, as in mark("B2", "B1"), its load
// definition belongs to another record.
TBeamDetails mark(const char* name, const char* loadMark = nullptr)
{
    TBeamDetails m;
    // Comes before the assignments because it resets the record, which would wipe a description
    // set earlier.
    InitBeamDetails(m);
    m.BM_Mark = name;
    m.LD_Mark = loadMark ? loadMark : name;
    m.Description = QStringLiteral("member ") + QLatin1String(name);
    // Four zero words and a trailing space, which leaves the fifth word, the grade, empty.
    m.CrossingStr = QStringLiteral("0 0 0 0 ");
    return m;
}

// Lays down the whole member file in one write, with the records in list order.
void writeFile(const TestFolder& folder, const QList<TBeamDetails>& marks)
{
    // The header carries the record count, so it has to be made from the same list that is encoded
    // below it.
    QByteArray bytes = MemberFileWriting::header(static_cast<qint32>(marks.size()));
    for (const TBeamDetails& m : marks)
        bytes += MemberFileWriting::encodeMark(m);
    folder.write(QStringLiteral("JOB.NBM"), bytes);
}

// Uses EXPECT_TRUE because a fatal ASSERT can't be used in a function that returns a value. After
// a failed load the test goes on with whatever the record holds.
TBeamDetails stored(const TestFolder& folder, const QString& name)
{
    TBeamDetails m;
    EXPECT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, false, name, m));
    return m;
}

// Stands in for the dynamic load store of one axis. It touches no file, reports success and keeps
// a text line for each call, so a test can check both the order of calls and the mark they were
// made for.
class RecordingLoads final : public MarkLoadData
{
public:
    void ClearData() override { calls.append(QStringLiteral("clear")); }
    bool Load(const QString&, const QString&, LoadAxis axis, const QString& mark) override
    {
        // The axis is logged as its enum number: loading the X axis for B1 gives "load 1 B1", the
        // Y axis "load 2 B1".
        calls.append(QStringLiteral("load %1 %2").arg(int(axis)).arg(mark));
        return true;
    }
    bool Save(const QString&, const QString&, LoadAxis axis, const QString& mark) override
    {
        calls.append(QStringLiteral("save %1 %2").arg(int(axis)).arg(mark));
        return true;
    }
    void DeleteMark(const QString&, const QString&, const QString& mark) override
    {
        calls.append(QStringLiteral("delete ") + mark);
    }
    QStringList calls;
};

} // namespace

TEST(BeamDetails, FreshRecordDefaults)
{
    TBeamDetails d;
    // Two fields are dirtied first, to prove that InitBeamDetails resets a used record and does
    // not rely on a newly constructed one.
    d.Description = QStringLiteral("old");
    d.StudStressCriticalFactors = {1.0, 2.0};
    InitBeamDetails(d);
    EXPECT_TRUE(d.Description.isEmpty());
    EXPECT_TRUE(d.StudStressCriticalFactors.empty());
    EXPECT_EQ(d.UserDefinedLoadCombHeading[1], QStringLiteral("DL"));
    EXPECT_EQ(d.AppliedLoadCombHeading[15], QStringLiteral("LC15"));
    // The reaction headings and factors are left unset in the record. The getters of
    // TKelvracompData work out a value when they find none, as the next test shows.
    EXPECT_TRUE(d.ReactionsLoadCombHeading[2].isEmpty());
    struct Case {
        const TLoadModFactors* set;
        int design, lc, dload;
        double expected;
    };
    // Indices run design, load case, dload. For design 1, case 4, the user-defined set gives 1.0
    // and 0.0 while the applied set gives the reverse, so swapping the two sets would be caught.
    const Case cases[] = {
        {&d.UserDefinedLoadModFactors, 2, 1, 1, 1.35}, {&d.UserDefinedLoadModFactors, 2, 5, 1, 1.2},
        {&d.UserDefinedLoadModFactors, 2, 5, 2, 1.5},  {&d.UserDefinedLoadModFactors, 3, 7, 2, 1.0},
        {&d.UserDefinedLoadModFactors, 1, 4, 1, 1.0},  {&d.UserDefinedLoadModFactors, 1, 4, 2, 0.0},
        {&d.AppliedLoadModFactors, 1, 4, 1, 0.0},      {&d.AppliedLoadModFactors, 1, 4, 2, 1.0},
        {&d.ReactionsLoadModFactors, 2, 1, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.design << "," << c.lc << "," << c.dload);
        EXPECT_EQ((*c.set)[c.design][c.lc][c.dload], c.expected);
    }
    // ReactionMultiplier and the K1 tables are flat arrays; rectMult and lc12 turn several indices
    // into one position.
    EXPECT_EQ(d.ReactionMultiplier[rectMult(100, 15, LA_Yaxis_)], 1.0);
    EXPECT_EQ(d.ReactionMultiplier[rectMult(1, 1, LA_bend_)], 0.0);
    EXPECT_EQ(d.UserDefinedK1[lc12(3, 1)], 0.57);
    EXPECT_EQ(d.AppliedK1[lc12(3, 2)], 1.0);
    EXPECT_EQ(d.Bearing, QStringLiteral("35 70"));
    EXPECT_EQ(d.RestraintsYAxis.XRestAxis, QStringLiteral("SPN"));
    EXPECT_EQ(d.VariableArray.VarArray[18].Code, Zspare11);
    EXPECT_EQ(d.mat, QChar(u'T'));
}

TEST(MemberData, ComputedDefaultsOfAFreshMark)
{
    TKelvracompData data;
    // With true, the dead load is put in front of the case heading. Case 1 is itself "DL", so it
    // is not doubled, and case 16 lies past the last heading and gives an empty text.
    EXPECT_EQ(data.GetUserDefinedLoadCombHeading(3, true), QStringLiteral("DL+LC3"));
    EXPECT_EQ(data.GetUserDefinedLoadCombHeading(1, true), QStringLiteral("DL"));
    EXPECT_EQ(data.GetUserDefinedLoadCombHeading(16, false), QString());
    // The stored factor is 0.0 here, so 1.35 is the computed fallback.
    EXPECT_EQ(data.GetReactionsLoadModFactors(2, 1, 1), 1.35);
    EXPECT_EQ(data.GetReactionsLoadModFactors(2, 4, 1), 1.2);
    EXPECT_EQ(data.GetReactionsLoadModFactors(2, 4, 2), 1.5);
    EXPECT_EQ(data.GetReactionsLoadModFactors(1, 4, 2), 1.0);
    EXPECT_EQ(data.GetReactionsLoadModFactors(3, 9, 1), 1.0);
    // A user-defined factor of 0.0 is a real value and is returned as such. For reactions, 0.0
    // means "not set", so the same Put further down brings back the computed 1.2.
    data.PutUserDefinedLoadModFactors(2, 4, 1, 0.0);
    EXPECT_EQ(data.GetUserDefinedLoadModFactors(2, 4, 1), 0.0);
    data.PutReactionsLoadModFactors(2, 4, 1, 0.0);
    EXPECT_EQ(data.GetReactionsLoadModFactors(2, 4, 1), 1.2);
    // Without a profile name or database the built-in limits apply: 12.5 for case 1 and 9.0 for
    // case 2. A limit stored for the case takes precedence over them.
    EXPECT_EQ(data.GetUserDefinedDeflectionLimit(1, QString(), QString()), 12.5);
    EXPECT_EQ(data.GetUserDefinedDeflectionLimit(2, QString(), QString()), 9.0);
    EXPECT_EQ(data.GetUserDefinedDeflectionRatio(1, QString(), QString()), 300.0);
    EXPECT_EQ(data.GetUserDefinedDeflectionRatio(2, QString(), QString()), 360.0);
    data.PutUserDefinedDeflectionLimit(2, 20.0);
    EXPECT_EQ(data.GetUserDefinedDeflectionLimit(2, QString(), QString()), 20.0);
    EXPECT_EQ(data.GetAppliedCantDeflectionLimit(1), 12.5);
    // A case number out of range reads as 0.0.
    EXPECT_EQ(data.GetUserDefinedK1Val(16, true), 0.0);
    // Compared with a tolerance because the pressure is a floating-point result that may differ
    // from the literal in its last digits.
    EXPECT_NEAR(TKelvracompData::GetWindPressure(40), 0.96, 1e-12);
    EXPECT_EQ(data.GetNumberOfLoads(LA_Xaxis_), 1);
    EXPECT_EQ(data.GetNumberOfLoads(LA_Yaxis_), 1);
}

// Each crossing member's word keeps its place whatever the text held
// before: a member built in memory starts with an empty one.
TEST(MemberData, CrossingWordsKeepTheirPlacesFromAnEmptyText)
{
    TKelvracompData data;
    data.GetBeamDataRecord().CrossingStr.clear();
    data.PutCrossDepth(190);
    data.PutCrossWidth(35);
    data.PutCrossSpacing(450);
    data.PutCrossGrade(QStringLiteral("MGP10"));
    EXPECT_EQ(data.GetCrossDepth(), 190);
    EXPECT_EQ(data.GetCrossWidth(), 35);
    EXPECT_EQ(data.GetCrossSpacing(), 450);
    // The location was never written, yet the grade behind it was. The skipped word must therefore
    // be filled with something that reads as 0.
    EXPECT_EQ(data.GetCrossLocation(), 0);
    EXPECT_EQ(data.GetCrossGrade(), QStringLiteral("MGP10"));

    // a grade alone, and a location after it
    data.GetBeamDataRecord().CrossingStr.clear();
    // With nothing in front of it, an unpadded grade would become the first word and be found in
    // the wrong place.
    data.PutCrossGrade(QStringLiteral("F17"));
    EXPECT_EQ(data.GetCrossGrade(), QStringLiteral("F17"));
    EXPECT_EQ(data.GetCrossDepth(), 0);
    data.PutCrossLocation(1200);
    EXPECT_EQ(data.GetCrossLocation(), 1200);
    EXPECT_EQ(data.GetCrossGrade(), QStringLiteral("F17"));

    // a text of all five words is rebuilt as before
    data.GetBeamDataRecord().CrossingStr = QStringLiteral("0 0 0 0 ");
    // The empty fifth word is replaced and not appended to, so no second space appears before the
    // grade.
    data.PutCrossGrade(QStringLiteral("MGP12"));
    EXPECT_EQ(data.GetBeamDataRecord().CrossingStr, QStringLiteral("0 0 0 0 MGP12"));
}

// Two separate flags record edits: one for design data, one for the rest. The test clears a flag
// before each step that should raise it, since a flag left over from an earlier step would hide a
// failure.
TEST(MemberData, ChangeFlags)
{
    TKelvracompData data;
    data.GetBeamDataRecord().CrossingStr = QStringLiteral("190 45 450 1200 MGP10");
    data.PutCrossWidth(90);
    EXPECT_EQ(data.GetBeamDataRecord().CrossingStr, QStringLiteral("190 90 450 1200 MGP10"));
    EXPECT_EQ(data.GetCrossGrade(), QStringLiteral("MGP10"));
    EXPECT_TRUE(data.GetDesignInfoChanged());
    data.PutDesignInfoChanged(false);
    // Writing the value already held must not count as a change.
    data.PutCrossWidth(90);
    EXPECT_FALSE(data.GetDesignInfoChanged());

    EXPECT_FALSE(data.GetNonDesignInformationChanged());
    data.PutCalculatedOk(false);
    EXPECT_TRUE(data.GetNonDesignInformationChanged());

    data.PutDesignInfoChanged(false);
    // This getter has a side effect: asked with true, it sets the mark's design method to 2 and
    // raises the design flag.
    EXPECT_TRUE(data.GetDesignInLimitState(true));
    EXPECT_EQ(data.GetBeamDataRecord().MarkDeisgnMethod, 2);
    EXPECT_TRUE(data.GetDesignInfoChanged());

    // Twenty letters are cut to fifteen, and the load mark and current mark follow the shortened
    // name.
    data.PutBM_Mark(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(data.GetBM_Mark(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(data.GetLD_Mark(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(data.GetCurrentMark(), QStringLiteral("ABCDEFGHIJKLMNO"));

    data.PutNonDesignInformationChanged(false);
    data.PutDescription(data.GetDescription());
    EXPECT_FALSE(data.GetNonDesignInformationChanged());
    data.PutDisplayOnScheduleNumber(7);
    EXPECT_TRUE(data.GetNonDesignInformationChanged());
    EXPECT_EQ(data.GetDisplayOnScheduleNumber(), 7);
    // Written straight into the record, past the Put method, because the file can hold any text. A
    // negative number reads as 0.
    data.GetBeamDataRecord().DisplayOnScheduleNumber = QStringLiteral("-3");
    EXPECT_EQ(data.GetDisplayOnScheduleNumber(), 0);
}

TEST(MemberData, DeflectionProfilesAreLookedUpByTheLimitStateK1)
{
    TestFolder folder;
    const QString db = folder.path();
    KelvraCompDeflectionProfiles::PutDeflectionProfileDeflectionLimit(db, QStringLiteral("Floors"), 0.57, 15.0);
    KelvraCompDeflectionProfiles::PutDeflectionProfileDeflectionRatio(db, QStringLiteral("System"), 1, 500.0);
    // Keys hold K1 to two decimals, so 0.571 and 0.57 share the entry "0.57Limit", and small
    // floating-point differences do not lose a profile.
    EXPECT_EQ(KelvraCompDeflectionProfiles::k1Key(0.571, "Limit"), QStringLiteral("0.57Limit"));
    EXPECT_EQ(KelvraCompDeflectionProfiles::k1Key(1, "Ratio"), QStringLiteral("1.00Ratio"));
    EXPECT_EQ(KelvraCompDeflectionProfiles::GetDeflectionProfileDeflectionLimit(db, QStringLiteral("Floors"), 0.571),
              15.0);
    EXPECT_EQ(KelvraCompDeflectionProfiles::GetDeflectionProfileDeflectionRatio(db, QStringLiteral("System"), 1.0),
              500.0);
    // An unknown profile gives 0.0, which the member getters treat as "no value" and replace with
    // their built-in limit.
    EXPECT_EQ(KelvraCompDeflectionProfiles::GetDeflectionProfileDeflectionRatio(db, QStringLiteral("None"), 1.0), 0.0);
    // the timber database's readers of the profiles are the same routines
    EXPECT_EQ(KelvraCompTimber::GetDeflectionProfileDeflectionLimit(db, QStringLiteral("Floors"), 0.571), 15.0);
    EXPECT_EQ(KelvraCompTimber::GetDeflectionProfileDeflectionRatio(db, QStringLiteral("System"), 1.0), 500.0);

    TKelvracompData data;
    // Case 3 starts with K1 = 0.57, which matches the limit stored for "Floors". "Other" has no
    // entry and falls back to 9.0.
    EXPECT_EQ(data.GetUserDefinedDeflectionLimit(3, QStringLiteral("Floors"), db), 15.0);
    EXPECT_EQ(data.GetUserDefinedDeflectionLimit(3, QStringLiteral("Other"), db), 9.0);
    // Changing K1 moves the lookup to "1.00Ratio". Now "System" is found with 500, while "Floors"
    // has no ratio there and gets the built-in 360.
    data.PutUserDefinedK1Val(3, true, 1.0);
    EXPECT_EQ(data.GetUserDefinedDeflectionRatio(3, QStringLiteral("System"), db), 500.0);
    EXPECT_EQ(data.GetUserDefinedDeflectionRatio(3, QStringLiteral("Floors"), db), 360.0);
}

// B2 names B1 as its load mark. Length, loads, headings and even the description come from B1,
// while the note, the timber and the reactions stay those of B2.
TEST(CurrentMark, LoadingTakesTheLoadDefinitionOfTheLoadMark)
{
    TestFolder folder;
    TBeamDetails b1 = mark("B1");
    b1.BM_lengthXAxis = QStringLiteral("4200");
    b1.LoadData.NumberOfLoadsX = 1;
    b1.LoadData.XLoadArray[1].LR_Magnitude = QStringLiteral("1.5");
    b1.UserDefinedLoadCombHeading[2] = QStringLiteral("Live");
    TBeamDetails b2 = mark("B2", "B1");
    b2.Note = QStringLiteral("own note");
    b2.TimberRecord.Depth = 290;
    b2.GravityElasticReacts[1][1] = 7.5;
    writeFile(folder, {b1, b2});
    // Creates the file empty. The temporary QFile is destroyed at the end of the statement, which
    // closes it before the ini writer opens it by name.
    QFile(folder.file(QStringLiteral("JOB Alt Deflection Limits.DTA"))).open(QIODevice::WriteOnly);
    TKXIniFile(folder.file(QStringLiteral("JOB Alt Deflection Limits.DTA")))
        .WriteString(QStringLiteral("B2"), QStringLiteral("Floors"), QStringLiteral("15"));

    TKelvracompData data;
    ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("B2"), nullptr, nullptr));
    EXPECT_EQ(data.GetCurrentMark(), QStringLiteral("B2"));
    EXPECT_EQ(data.GetBM_lengthXAxis(), QStringLiteral("4200"));
    EXPECT_EQ(data.GetLoadArrayRec(LA_Xaxis_, 1).LR_Magnitude, QStringLiteral("1.5"));
    EXPECT_EQ(data.GetUserDefinedLoadCombHeading(2, false), QStringLiteral("Live"));
    // B2 has a description of its own in the file, but the one of the load mark replaces it.
    EXPECT_EQ(data.GetDescription(), QStringLiteral("member B1"));
    EXPECT_EQ(data.GetNotes(), QStringLiteral("own note"));
    EXPECT_EQ(data.GetTimberRecord().Depth, 290);
    EXPECT_EQ(data.GetElasticReacts(1, 1, LA_Xaxis_), 7.5);
    EXPECT_EQ(data.GetDeflectionProfile(QStringLiteral("Floors")), QStringLiteral("15"));
    // Copying values from the load mark is part of opening and must not look like an edit.
    EXPECT_FALSE(data.GetDesignInfoChanged());

    TKelvracompData empty;
    // An empty mark name is refused: the call returns false, no current mark is set and no change
    // is flagged.
    EXPECT_FALSE(empty.LoadAMark(mct_Australia, folder.path(), Job, QString(), nullptr, nullptr));
    EXPECT_TRUE(empty.GetCurrentMark().isEmpty());
    EXPECT_FALSE(empty.GetNonDesignInformationChanged());
    // a cleared record, not the defaults of a new mark
    const TBeamDetails& cleared = empty.GetBeamDataRecord();
    EXPECT_EQ(cleared.VariableArray.VarArray[1].Code, Variables{});
    EXPECT_EQ(cleared.LoadVariableArray.VarArray[8].Code, Variables{});
    EXPECT_EQ(cleared.NumElementstoformGrid, 0);
    EXPECT_TRUE(cleared.Bearing.isEmpty());
    EXPECT_TRUE(cleared.RestraintsXAxis.Top.isEmpty());
    EXPECT_FALSE(cleared.PrintToSched);
    EXPECT_EQ(cleared.UserDefinedK1[lc12(1, 1)], 0.0);
    EXPECT_EQ(cleared.UserDefinedLoadModFactors[2][1][1], 0.0);
    // Answers true even on a cleared record, unlike the fields above, which read as empty or zero.
    EXPECT_TRUE(empty.GetUserDefinedApplyLoadsToOtherMembers(15));
}

// The reverse of loading: an edit made while B2 is open is stored in B1 as well, description
// included. Other marks that share B1 as load mark will therefore see it.
TEST(CurrentMark, SavingWritesTheLoadsIntoTheLoadMark)
{
    TestFolder folder;
    writeFile(folder, {mark("B1"), mark("B2", "B1")});
    TKelvracompData data;
    ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("B2"), nullptr, nullptr));
    data.PutBM_lengthXAxis(QStringLiteral("5000"));
    data.PutDescription(QStringLiteral("edited B2"));
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, nullptr, nullptr);
    EXPECT_FALSE(data.GetDesignInfoChanged());
    const TBeamDetails b1 = stored(folder, QStringLiteral("B1"));
    EXPECT_EQ(b1.BM_lengthXAxis, QStringLiteral("5000"));
    EXPECT_EQ(b1.Description, QStringLiteral("edited B2"));
    EXPECT_EQ(stored(folder, QStringLiteral("B2")).BM_lengthXAxis, QStringLiteral("5000"));
}

TEST(CurrentMark, ChangedLoadsFlagTheFamilyForChecking)
{
    TestFolder folder;
    TBeamDetails b11 = mark("B1-1", "B1-1");
    // Only a mark that was calculated as passing can be put in doubt by new loads. B1-1 and B1-4
    // are set so, B1-2 is not.
    b11.CalculatedOkXAxis = true;
    TBeamDetails b12 = mark("B1-2", "B1-2");
    TBeamDetails b14 = mark("B1-4", "B1-4");
    b14.CalculatedOkXAxis = true;
    writeFile(folder, {mark("B1"), b11, b12, b14});
    TKelvracompData data;
    ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("B1"), nullptr, nullptr));
    // Spacing counts as part of the loading, so this edit is enough to reach the dash marks on
    // saving.
    data.PutSpacing(450);
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, nullptr, nullptr);
    const TBeamDetails s11 = stored(folder, QStringLiteral("B1-1"));
    const TBeamDetails s12 = stored(folder, QStringLiteral("B1-2"));
    const TBeamDetails s14 = stored(folder, QStringLiteral("B1-4"));
    EXPECT_TRUE(s11.CalculationQuerry);
    // B1-2 had no passing result to question, so it gets a new edit date but no query flag.
    EXPECT_FALSE(s12.CalculationQuerry);
    EXPECT_GT(s12.DateMarkLastEdited, 40000.0);
    // B1-3 is missing, so B1-4 is not looked at
    EXPECT_FALSE(s14.CalculationQuerry);
    EXPECT_EQ(s14.DateMarkLastEdited, 0.0);

    // a dash mark that is its own load mark touches no other mark
    ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("B1-2"), nullptr, nullptr));
    data.PutSpacing(900);
    // Read just before the second save, because B1 was itself saved earlier in this test.
    const TDateTime before = stored(folder, QStringLiteral("B1")).DateMarkLastEdited;
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, nullptr, nullptr);
    EXPECT_EQ(stored(folder, QStringLiteral("B1")).DateMarkLastEdited, before);
}

TEST(CurrentMark, DynamicLoadDataFollowsTheLoadMark)
{
    TestFolder folder;
    TBeamDetails b2 = mark("B2", "B1");
    // Both records have the flag on, so the result does not depend on which of the two supplies
    // it.
    b2.UseKelvraDLDLoadStructure = true;
    TBeamDetails b1 = mark("B1");
    b1.UseKelvraDLDLoadStructure = true;
    writeFile(folder, {b1, b2});
    RecordingLoads x, y;
    TKelvracompData data;
    ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("B2"), &x, &y));
    // Clearing comes first, so data of a previously opened mark cannot remain. The load is then
    // asked for under B1, the load mark, though B2 is the mark being opened.
    EXPECT_EQ(x.calls, QStringList({"clear", "load 1 B1"}));
    EXPECT_EQ(y.calls, QStringList({"clear", "load 2 B1"}));
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, &x, &y);
    EXPECT_EQ(x.calls.last(), QStringLiteral("save 1 B1"));
    // With the structure switched off, the next save deletes the stored data of the load mark
    // instead of leaving it behind.
    data.PutUseKelvraDLDLoadStructure(false);
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, &x, &y);
    EXPECT_EQ(x.calls.last(), QStringLiteral("delete B1"));
}

TEST(CurrentMark, ALoadFileThatCannotBeReadIsReportedByNameWhenTheMarkOpens)
{
    // The lay function prepares the folder, and messages is the number of dialogs expected.
    struct Case { const char* name; std::function<void(const TestFolder&)> lay; int messages; };
    const Case cases[] = {
        {"no load file", [](const TestFolder&) {}, 0},
        {"a folder where the load file goes",
         [](const TestFolder& f) { ASSERT_TRUE(QDir(f.path()).mkdir(Job + QStringLiteral(".DLD"))); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        TBeamDetails b1 = mark("B1");
        b1.UseKelvraDLDLoadStructure = true;
        writeFile(folder, {b1});
        // Puts the obstacle in place before the mark opens. A folder named JOB.DLD exists under
        // the right name but cannot be read as a file, whereas an absent file is normal and stays
        // silent.
        c.lay(folder);
        ScriptedPrompts prompts;
        TDynamicLoadData xData, yData;
        DynamicLoadDataLink x(xData), y(yData);
        TKelvracompData data;
        // Opening the mark succeeds in both cases; an unreadable load file is reported but does
        // not stop the member from loading.
        ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("B1"), &x, &y));
        // Both axes read the same file, yet the user is told once and not once per axis.
        ASSERT_EQ(prompts.asked().size(), c.messages);
        // Guards the index below: without a message the list of texts is empty.
        if (c.messages) {
            EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("The load data of mark B1 could not be read from ")
                                                      + folder.file(Job + QStringLiteral(".DLD:\n"))))
                << prompts.texts()[0].toStdString();
            EXPECT_EQ(prompts.asked()[0].buttons, mbOK);
        }
    }
}

TEST(CurrentMark, SavingWithoutAMarkIsRefused)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TKelvracompData data;
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, nullptr, nullptr);
    // The doubled backslash makes the expected text contain a backslash followed by the letter n,
    // not a line break.
    EXPECT_EQ(prompts.texts(), QStringList({"No mark has been entered.\\nUnable to save data."}));
    EXPECT_FALSE(folder.exists(QStringLiteral("JOB.NBM")));
}

TEST(CurrentMark, FrameSettingsGoToTheMarksOfTheSameFrame)
{
    TestFolder folder;
    TBeamDetails f1 = mark("F1");
    f1.ImportFrame = true;
    f1.FrameSourceFile = QStringLiteral("portal.txt");
    // F2 starts as a copy of F1, so the load mark has to be renamed along with the mark, or F2
    // would take its loads from F1.
    TBeamDetails f2 = f1;
    f2.BM_Mark = "F2";
    f2.LD_Mark = "F2";
    TBeamDetails g1 = f1;
    g1.BM_Mark = "G1";
    g1.LD_Mark = "G1";
    // The source file is what sets G1 apart from F2. Since G1 also has ImportFrame set, the last
    // check shows that settings spread by source file.
    g1.FrameSourceFile = QStringLiteral("other.txt");
    writeFile(folder, {f1, f2, g1});
    TKelvracompData data;
    data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("F1"), nullptr, nullptr);
    data.PutShowMomentAtNode(true);
    data.PutFrameCreepFactor(2.5);
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, nullptr, nullptr);
    EXPECT_TRUE(stored(folder, QStringLiteral("F2")).ShowMomentAtNode);
    EXPECT_EQ(stored(folder, QStringLiteral("F2")).FrameCreepFactor, 2.5);
    EXPECT_FALSE(stored(folder, QStringLiteral("G1")).ShowMomentAtNode);
}

namespace {

// A small frame in the text layout the importer reads: a heading, a count, then that many rows.
// The values in the result rows differ from each other, so reading the wrong column gives a
// visibly wrong number.
const char* const PortalText = R"(MULTI FRAME TEXT
 J O I N T S
3
1 0 0 0
2 0 2.4005 0.5
3 6.0 2.4 0
MEMBERS
2
1 1 2 x x 3.0 100 PFC unused
2 2 3 x x 3.7 200UB25 extra unused
RESTRAINTS
1
1 1 1 1 0 0 0 0
LOADS
1
LOAD CASE
Dead load
JOINT LOAD
1
2 0 -1.5 0
MEMBER LOAD
0
RESULTS
Dead load
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 12.5
2 0 0 0 0 0 0 0 0
3 0 0 0 0 0 0 0 7.25
MEMBER ACTIONS
1 1.5 2 3 4 5 6.25 7 8 9 10 11 12
2 -1 -2 -3 -4 -5 -6 -7 -8 -9 -10 -11 -12
)";

} // namespace

TEST(FrameImport, ReadsJointsMembersLoadsAndResults)
{
    TestFolder folder;
    folder.write(QStringLiteral("portal.txt"), PortalText);
    TBeamDetails f1 = mark("F1");
    f1.ImportFrame = true;
    // The stored path points to a folder that need not exist here. Only its file name is used,
    // looked up in the job folder.
    f1.FrameSourceFile = QStringLiteral("C:\\Frames\\portal.txt");
    f1.FrameElementsToDesign = QStringLiteral("1,2");
    f1.FrameElementsStressValues = QStringLiteral("0.8,0.95");
    // "Snow" does not occur in the frame text, which is what causes the single prompt checked
    // below.
    f1.FrameLoads[1] = QStringLiteral("Dead load,Snow");
    writeFile(folder, {f1});
    ScriptedPrompts prompts;
    TKelvracompData data;
    ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("F1"), nullptr, nullptr));
    EXPECT_EQ(data.GetFrameSourceFile(folder.path()), folder.file(QStringLiteral("portal.txt")));
    // Entry 0 is left empty so that a joint number is also its index. Metres become whole
    // millimetres: 0.5 gives 500 and 2.4005 gives 2400.
    EXPECT_EQ(data.GetFrameJointsList(), QStringList({"", "0 0 0", "0 2400 500", "6000 2400 0"}));
    // Each distinct Z value is listed once, although two joints lie at 0.
    EXPECT_EQ(data.GetFrameZCo_Ordinates(), QStringList({"0", "500"}));
    EXPECT_EQ(data.GetFrameMembersList(), QStringList({"", "1 2", "2 3"}));
    // Two words of the row form the size and the trailing word is dropped. The last number is the
    // member's.
    EXPECT_EQ(data.GetMemberSizes(), QStringList({"100 PFC,3,1", "200UB25 extra,3,2"}));
    EXPECT_EQ(data.GetJointRestraints(), QStringList({"1 1 1 0 0 0 0"}));
    EXPECT_EQ(data.GetFrameLoadsList(), QStringList({"Dead load"}));
    EXPECT_EQ(data.GetAppliedJointLoadsList(), QStringList({"Dead load,2 0 -1.5 0"}));
    // Each stress value is filed under the element at the same position in the element list: 1
    // gets 0.8 and 2 gets 0.95.
    EXPECT_EQ(data.GetFrameElementDesignStressFactors(), QStringList({"", "0.8", "0.95"}));
    // The reaction is the last word of the joint's row in the results.
    EXPECT_EQ(data.GetMultiReaction(QStringLiteral("Dead load"), 3), QStringLiteral("7.25"));
    // moment "M" from the start: word 6, negated, four decimals
    EXPECT_EQ(data.GetMultiFrameActions(QStringLiteral("M"), QStringLiteral("Moment"), true, false, 1,
                                        {QStringLiteral("Dead load")}),
              QStringLiteral("-5.0000"));
    // Taken from the far end: word 8 of the row of member 2 is -7, negated to 7.0000. The second
    // flag adds the source text after the number.
    EXPECT_EQ(data.GetMultiFrameActions(QStringLiteral("A"), QStringLiteral("Axial"), false, true, 2,
                                        {QStringLiteral("Dead load")}),
              QStringLiteral("7.0000'Axial from memb. 2, M.Frame"));
    // the missing load case of the mark is reported
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("It appears that selected selected loads \"Snow\"")));

    data.CalculateFrameDisplayCo_Ordinates(QRect(0, 0, 620, 260));
    // Two members and an empty entry 0, as in the other lists.
    EXPECT_EQ(data.GetFrameDisplayCo_OrdinatesList().size(), 3);
}

TEST(FrameImport, AFrameWithoutResultsIsReported)
{
    TestFolder folder;
    // Cuts the text where the results begin. Joints, members and load cases are still complete, so
    // the load list is read and only the analysis is lacking.
    const QByteArray text = QByteArray(PortalText).left(QByteArray(PortalText).indexOf("RESULTS"));
    folder.write(QStringLiteral("portal.txt"), text);
    TBeamDetails f1 = mark("F1");
    f1.ImportFrame = true;
    f1.FrameSourceFile = QStringLiteral("portal.txt");
    writeFile(folder, {f1});
    ScriptedPrompts prompts;
    TKelvracompData data;
    data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("F1"), nullptr, nullptr);
    EXPECT_EQ(data.GetFrameLoadsList(), QStringList({"Dead load"}));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("has not been analysed")));
}

TEST(CurrentMark, DynamicLoadDataOfTheLoadEngineIsSavedUnderTheLoadMark)
{
    TestFolder folder;
    TBeamDetails b1 = mark("B1");
    b1.UseKelvraDLDLoadStructure = true;
    writeFile(folder, {b1});
    TDynamicLoadData x;
    TDynamicLoadData y;
    DynamicLoadDataLink xLink(x);
    DynamicLoadDataLink yLink(y);
    TKelvracompData data;
    // No JOB.DLD exists yet, so the file found after saving was created by the save.
    ASSERT_TRUE(data.LoadAMark(mct_Australia, folder.path(), Job, QStringLiteral("B1"), &xLink, &yLink));
    data.SaveCurrentMark(mct_Australia, folder.path(), Job, &xLink, &yLink);
    EXPECT_TRUE(folder.exists(QStringLiteral("JOB.DLD")));
    // A fresh object reads the file, which shows that B1 is stored there and not merely that a
    // file was created.
    TDynamicLoadData again;
    EXPECT_TRUE(again.Load(folder.path(), Job, QStringLiteral("B1"), LA_Xaxis_));
}

// Each expected text is x and y of both ends, then the two joint numbers. The smaller scale wins,
// and screen y runs downwards: in "tall", joint 1 at height 0 lands at 250 and joint 2 at 10. The
// limiting direction starts 10 from the edge; the other starts at half the spare room, (600 - 300)
// / 2 = 150. A point has no extent to divide by, hence the fixed scale.
TEST(FrameImport, DisplayCoordinatesFitTheFrameIntoTheRectangle)
{
    struct Case {
        const char* name;
        QStringList joints;
        QRect bounds;
        QString expected;
    };
    const Case cases[] = {
        // a vertical line: scale (260 - 20) / 2400, centred across, 10 from the top
        {"vertical", {"", "0 0 0", "0 2400 0"}, QRect(0, 0, 620, 260), "300 250 300 10 1 2"},
        // a single point: scale 1 at the rectangle's corner
        {"one point", {"", "5 5 0", "5 5 0"}, QRect(0, 0, 620, 260), "0 0 0 0 1 2"},
        // the width limits: scale (620 - 20) / 6000 = 0.1, the height 240 centred in 280
        {"wide", {"", "0 0 0", "6000 2400 0"}, QRect(0, 0, 620, 300), "10 260 610 20 1 2"},
        // the height limits: scale (260 - 20) / 2400 = 0.1, the width 300 centred in 600
        {"tall", {"", "0 0 0", "3000 2400 0"}, QRect(0, 0, 620, 260), "150 250 450 10 1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKelvracompData data;
        // The getters return references, so the lists can be filled directly without a frame file.
        // The empty first entry keeps joint numbers and indices equal.
        data.GetFrameJointsList() = c.joints;
        data.GetFrameMembersList() = QStringList({"", "1 2"});
        data.CalculateFrameDisplayCo_Ordinates(c.bounds);
        ASSERT_EQ(data.GetFrameDisplayCo_OrdinatesList().size(), 2);
        EXPECT_EQ(data.GetFrameDisplayCo_OrdinatesList()[1], c.expected);
    }
}

TEST(MemberData, ReadersOfTheLoads)
{
    TKelvracompData data;
    data.PutDefaultUdl1(QStringLiteral("0.5,0.25"));
    EXPECT_TRUE(data.GetDesignInfoChanged());
    data.PutDesignInfoChanged(false);
    // The false argument keeps the design flag from being raised, as the next check confirms.
    data.PutNumberOfLoadsX(3, false);
    EXPECT_FALSE(data.GetDesignInfoChanged());
    // One load for each kind of source: a default text of the member, the load's own text, and a
    // named source that needs outside data.
    const char* sources[] = {"UDL1", "USER", "ROOF LOAD"};
    for (int i = 1; i <= 3; ++i) {
        TBeamLoads load;
        load.LR_UDLVarible = sources[i - 1];
        load.LR_UserUDL = QStringLiteral("1.2");
        // Load 2 is left out of the calculation, so two of the three loads count as active.
        load.LR_Calculate = i != 2;
        load.LR_LCase = i == 3 ? "m" : "DL";
        data.PutXLoadArray(i, load);
    }
    EXPECT_EQ(data.GetAxisUDLString(LA_Xaxis_, 1, QString(), QString()), QStringLiteral("0.5,0.25"));
    EXPECT_EQ(data.GetAxisUDLString(LA_Xaxis_, 2, QString(), QString()), QStringLiteral("1.2"));
    // The named source gives an empty text when no paths to its data are passed.
    EXPECT_EQ(data.GetAxisUDLString(LA_Xaxis_, 3, QString(), QString()), QString());
    EXPECT_FALSE(data.UsesVeroziZadiData(LA_Xaxis_, 2));
    EXPECT_TRUE(data.UsesVeroziZadiData(LA_Xaxis_, 3));
    EXPECT_EQ(data.GetNumberOfActiveLoads(LA_Xaxis_), 2);
    EXPECT_TRUE(data.GetDesignGroupOfStuds());
    // Only the X and Y axes are used with loads here; for bending the result is null, so a caller
    // has to check it.
    EXPECT_EQ(data.GetLoadArray(LA_bend_), nullptr);

    data.PutDesignInfoChanged(false);
    data.PutNonDesignInformationChanged(false);
    data.Putmat(u'S');
    EXPECT_TRUE(data.GetNonDesignInformationChanged());
    // The type is cut to two letters, and unlike the material above it counts as design data.
    data.PutMemberTypeMark(QStringLiteral("FJX"));
    EXPECT_EQ(data.GetMemberTypeMark(), QStringLiteral("FJ"));
    EXPECT_TRUE(data.GetDesignInfoChanged());
    // Clearing goes back to the single load of a fresh mark and also empties the entries beyond
    // it, so old text cannot reappear when the count is raised again.
    data.ClearLoads();
    EXPECT_EQ(data.GetNumberOfLoads(LA_Xaxis_), 1);
    EXPECT_TRUE(data.GetLoadArrayRec(LA_Xaxis_, 2).LR_UserUDL.isEmpty());
}
