// Default member models saved, listed, deleted and loaded in a folder of
// their own, with the questions answered by a script.
#include "legacy/KelvracompInputDialogs/KelvraCompDefaultModels.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <tuple>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using namespace KelvracompInputDialogs::KelvraCompDefaultModels;

namespace {

// Writes the records straight to the model file, past SaveDefaultModel, so that the numbers can
// have gaps such as 1 and 3.
void storeModels(const TestFolder& folder, const QList<int>& numbers)
{
    for (int n : numbers) {
        TBeamDetails m;
        KELVRAcompconstants::InitBeamDetails(m);
        m.BM_Mark = QStringLiteral("DM%1").arg(n);
        m.LD_Mark = m.BM_Mark;
        m.Description = QStringLiteral("Model %1").arg(n);
        m.MemberTypeMark = "R";
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), ModelFile, {}, m);
    }
}

// Fills the member's own record through a reference. The length of 3600 and spacing of 600 are the
// values that loading a model later has to leave alone.
void member(TKelvracompData& m, const QString& mark, const QString& description)
{
    TBeamDetails& r = m.GetBeamDataRecord();
    KELVRAcompconstants::InitBeamDetails(r);
    r.BM_Mark = mark;
    r.LD_Mark = mark;
    r.Description = description;
    r.BM_lengthXAxis = QStringLiteral("3600");
    r.Spacing = 600;
}

} // namespace

TEST(DefaultModels, NewModelsTakeTheSmallestFreeNumberFromTwo)
{
    struct Case {
        QList<int> stored;
        QString mark;
    };
    // DM1 is given when there are no models at all. Otherwise the search starts at 2: {2} gives
    // DM3 although 1 is free, and {1, 3} gives DM2.
    for (const Case& c : {Case{{}, "DM1"}, Case{{1, 3}, "DM2"}, Case{{1}, "DM2"}, Case{{2}, "DM3"},
                          Case{{1, 2, 3}, "DM4"}}) {
        TestFolder folder;
        storeModels(folder, c.stored);
        EXPECT_EQ(NewModelMark(folder.path(), {}), c.mark);
    }
}

// An existing description is matched to its model and, after a Yes, written under the same mark. A
// No makes the save return false.
TEST(DefaultModels, SavingAnExistingDescriptionOverwritesInPlaceOnYes)
{
    TestFolder folder;
    storeModels(folder, {1, 2});
    TKelvracompData m;
    member(m, QStringLiteral("B7"), QStringLiteral("Model 1"));
    // With this flag set the save also writes the load data, and the three base load cases set on
    // x are used to recognise it when it is read back.
    m.GetBeamDataRecord().UseKelvraDLDLoadStructure = true;
    TDynamicLoadData x;
    TDynamicLoadData y;
    x.PutNumOfBaseLoadCases(3);
    {
        ScriptedPrompts prompts({mrNo});
        EXPECT_FALSE(SaveDefaultModel(folder.path(), m, x, y, QStringLiteral("Model 1"), 1, {}));
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("A model \"Model 1\" already exists. Do you wish to overwrite this?")});
    }
    ScriptedPrompts prompts({mrYes});
    // The index 1 stands for the type letter W; elsewhere in these tests 0 gives R and 2 gives L.
    ASSERT_TRUE(SaveDefaultModel(folder.path(), m, x, y, QStringLiteral("Model 1"), 1, {}));
    // the member keeps its own mark and description but takes the letter
    EXPECT_EQ(m.GetBeamDataRecord().BM_Mark.toQString(), QStringLiteral("B7"));
    EXPECT_EQ(m.GetBeamDataRecord().Description, QStringLiteral("Model 1"));
    EXPECT_EQ(m.GetBeamDataRecord().MemberTypeMark.toQString(), QStringLiteral("W"));
    QStringList marks;
    QStringList shown;
    ModelList(folder.path(), QStringLiteral("W"), marks, shown, {});
    // The model stored as DM1 with type R is now listed under W with the same mark, so it was
    // overwritten and no DM3 was added.
    EXPECT_EQ(marks, QStringList{"DM1"});
    // Load data is found by mark and axis, here under the model's mark DM1, not under the member's
    // mark B7.
    TDynamicLoadData back;
    back.Load(folder.path(), LoadDataFile, QStringLiteral("DM1"), LA_Xaxis_);
    EXPECT_EQ(back.GetNumOfBaseLoadCases(), 3);

    ScriptedPrompts empty;
    // A description of blanks counts as empty and is refused before any question about
    // overwriting.
    EXPECT_FALSE(SaveDefaultModel(folder.path(), m, x, y, QStringLiteral("   "), 0, {}));
    EXPECT_EQ(empty.texts(), QStringList{QStringLiteral("Enter a description before saving.")});
}

TEST(DefaultModels, ListsShowTheDescriptionUpToItsCommaAndDeleteAsks)
{
    TestFolder folder;
    TDynamicLoadData x;
    TDynamicLoadData y;
    TKelvracompData a;
    member(a, QStringLiteral("A"), QString());
    // The first model in an empty folder gets DM1 and the next DM2, which is the reverse of their
    // order in the sorted list.
    ASSERT_TRUE(SaveDefaultModel(folder.path(), a, x, y, QStringLiteral("Rafter, 600 centres"), 0, {}));
    ASSERT_TRUE(SaveDefaultModel(folder.path(), a, x, y, QStringLiteral("Hip"), 0, {}));
    QStringList marks;
    QStringList shown;
    ModelList(folder.path(), QStringLiteral("R"), marks, shown, {});
    // sorted by description: Hip (DM2) before Rafter (DM1)
    EXPECT_EQ(marks, QStringList({"DM2", "DM1"}));
    EXPECT_EQ(shown, QStringList({"Hip", "Rafter"}));
    ScriptedPrompts prompts({mrNo, mrYes});
    // The answers are used up in list order: No keeps Hip (DM2), Yes deletes Rafter (DM1). The
    // returned list holds the marks that were deleted.
    EXPECT_EQ(DeleteModels(folder.path(), marks, shown, {}), QStringList{marks.at(1)});
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Do you wish to delete \"") + shown.first() + "\"?");
    QStringList left;
    ModelList(folder.path(), QStringLiteral("R"), left, shown, {});
    EXPECT_EQ(left, QStringList{marks.at(0)});
}

// A model supplies description, note, bearing, material and type letter, while the target keeps
// what belongs to its own place in the job. The load data objects are replaced along with the
// record.
TEST(DefaultModels, LoadingKeepsTheMembersMarkLengthAndSpacing)
{
    TestFolder folder;
    TKelvracompData source;
    member(source, QStringLiteral("S1"), QString());
    TBeamDetails& s = source.GetBeamDataRecord();
    s.Note = QStringLiteral("model note");
    s.Bearing = QStringLiteral("50 90");
    s.WSU = 1.25;
    s.mat = u'S';
    // Differs from the target's 600, so a spacing copied from the model would be noticed.
    s.Spacing = 450;
    TDynamicLoadData x;
    TDynamicLoadData y;
    ASSERT_TRUE(SaveDefaultModel(folder.path(), source, x, y, QStringLiteral("Lintel A"), 2, {}));

    TKelvracompData target;
    member(target, QStringLiteral("L5"), QStringLiteral("old"));
    TDynamicLoadData tx;
    TDynamicLoadData ty;
    // Four base load cases, so that both outcomes can be seen: still 4 after the model that is not
    // found, 0 after the one that is.
    tx.PutNumOfBaseLoadCases(4);
    // Loading writes through this reference, straight into the target member.
    TBeamDetails& t = target.GetBeamDataRecord();
    LoadDefaultModel(folder.path(), QStringLiteral("DM9"), t, &tx, &ty); // not there: nothing changes
    EXPECT_EQ(t.Description, QStringLiteral("old"));
    EXPECT_EQ(tx.GetNumOfBaseLoadCases(), 4);

    LoadDefaultModel(folder.path(), QStringLiteral("DM1"), t, &tx, &ty);
    EXPECT_EQ(t.Description, QStringLiteral("Lintel A"));
    EXPECT_EQ(t.Note, QStringLiteral("model note"));
    EXPECT_EQ(t.Bearing, QStringLiteral("50 90"));
    EXPECT_EQ(t.WSU, 1.25);
    EXPECT_EQ(t.mat, u'S');
    EXPECT_EQ(t.MemberTypeMark.toQString(), QStringLiteral("L"));
    EXPECT_EQ(t.BM_Mark.toQString(), QStringLiteral("L5"));
    EXPECT_EQ(t.BM_lengthXAxis, QStringLiteral("3600"));
    EXPECT_EQ(t.Spacing, 600);
    EXPECT_EQ(tx.GetNumOfBaseLoadCases(), 0); // the model has no design load data: cleared
}

TEST(DefaultModels, TheModelFileHoldsEightBitTextsOnly)
{
    TestFolder folder;
    TKelvracompData m;
    member(m, QStringLiteral("B1"), QString());
    m.GetBeamDataRecord().Note = QString(); // the empty text as 06 00
    TDynamicLoadData x;
    TDynamicLoadData y;
    ASSERT_TRUE(SaveDefaultModel(folder.path(), m, x, y, QString::fromUtf8("Rafter 22.5\u00b0"), 0, {}));
    const QByteArray bytes = folder.read(ModelFile);
    // 06 is the tag for a short text and 0c its length of 12: the eleven characters of "Rafter
    // 22.5" and the degree sign, which takes the single byte b0. In UTF-8 it would take two bytes.
    EXPECT_TRUE(bytes.contains(QByteArray("\x06\x0c" "Rafter 22.5\xb0")));
    // The length 2 has to be given, since a QByteArray made from a plain literal ends at the first
    // zero byte.
    EXPECT_TRUE(bytes.contains(QByteArray("\x06\x00", 2)));
    // no UTF-8 or UTF-16 text anywhere: every text tag is 6 or 12
    TKelvracompData back;
    TBeamDetails& r = back.GetBeamDataRecord();
    // Null for both load data objects loads the member record alone.
    LoadDefaultModel(folder.path(), QStringLiteral("DM1"), r, nullptr, nullptr);
    EXPECT_EQ(r.Description, QString::fromUtf8("Rafter 22.5\u00b0"));
}

// Three models have load data, but just the first record of the load file can be read. Loading
// reports this and goes on with what was read; saving would drop the unreadable rest, so it asks
// first.
TEST(DefaultModels, ADamagedLoadDataFileOffersWhatWasReadAndIsSavedOverOnlyOnYes)
{
    TestFolder folder;
    for (const char* mark : {"DM1", "DM2", "DM3"}) {
        TBeamDetails m;
        KELVRAcompconstants::InitBeamDetails(m);
        m.BM_Mark = QString::fromLatin1(mark);
        m.LD_Mark = m.BM_Mark;
        m.Description = QStringLiteral("Model ") + mark;
        m.MemberTypeMark = "R";
        m.UseKelvraDLDLoadStructure = true;
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), ModelFile, {}, m);
    }
    QFile fixture(QStringLiteral(LUMORA_SOURCE_DIR "/core/tests/fixtures/DLDKelvraCompModel_damaged.SYS"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray damaged = fixture.readAll();
    // The fixture is copied into the test folder, so the saves below change the copy.
    folder.write(LoadDataFile, damaged);
    // Both files are remembered as bytes, to show after the No that neither was touched.
    const QByteArray models = folder.read(ModelFile);

    // the first model's load data, read before the damage, is offered
    ScriptedPrompts prompts({mrOk});
    TBeamDetails details;
    KELVRAcompconstants::InitBeamDetails(details);
    TDynamicLoadData x;
    TDynamicLoadData y;
    LoadDefaultModel(folder.path(), "DM1", details, &x, &y);
    EXPECT_EQ(x.DLD.Mark.toQString(), QStringLiteral("DM1"));
    EXPECT_EQ(x.DLD.Axis, LA_Xaxis_);
    // Guards first() below and shows that loading both axes reports the damage once, not once for
    // each axis.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), "The file " + folder.file(LoadDataFile)
                                           + " is damaged: only the load data of its first 1 records could be read.");

    // No: nothing is saved, both files stay as they were
    TKelvracompData m;
    member(m, "B1", "Beam");
    m.GetBeamDataRecord().UseKelvraDLDLoadStructure = true;
    // Adds an answer to the same script. Its texts go on collecting, which is why the checks below
    // look at the last one.
    prompts.script(mrNo);
    EXPECT_FALSE(SaveDefaultModel(folder.path(), m, x, y, "Lintel", 2, {}));
    EXPECT_TRUE(prompts.texts().last().contains("the unreadable rest of the file will be lost"));
    EXPECT_EQ(prompts.asked().last().buttons, mbYes | mbNo);
    // The question has to come before either file is written. A model saved first would stay
    // behind without its load data.
    EXPECT_EQ(folder.read(LoadDataFile), damaged);
    EXPECT_EQ(folder.read(ModelFile), models);

    // Yes: the file keeps what was read and takes the new model's load data
    prompts.script(mrYes);
    // DM1 to DM3 are taken, so the new model becomes DM4. x was loaded with the mark DM1, yet its
    // data is filed under DM4.
    ASSERT_TRUE(SaveDefaultModel(folder.path(), m, x, y, "Lintel", 2, {}));
    // No prompt came up without a scripted answer, so the Yes was the one reply this save needed.
    EXPECT_EQ(prompts.unscripted(), 0);
    // DM1 was read before the damage and survives, DM4 has both its axes, and DM3 is gone with the
    // unreadable rest. Not finding DM3 leaves lastError empty, so the rewritten file reads without
    // damage.
    for (const auto& [mark, axis, found] : {std::tuple{"DM1", LA_Xaxis_, true}, std::tuple{"DM4", LA_Xaxis_, true},
                                            std::tuple{"DM4", LA_Yaxis_, true}, std::tuple{"DM3", LA_Xaxis_, false}}) {
        TDynamicLoadData read;
        EXPECT_EQ(read.Load(folder.path(), LoadDataFile, mark, axis), found) << mark;
        EXPECT_TRUE(read.lastError().isEmpty()) << read.lastError().toStdString();
    }
}
