/*
 * Checks the import of member actions from a frame analysis text file. SetupMultiFrameDataFile
 * reads the members and load cases to choose from, and ActionsFor gives the actions that go with a
 * load kind. MissingChoice names the first choice still open, and BuildResult then looks the
 * chosen values up in the same file and writes them as one load text with its source behind an
 * apostrophe. The tests write their files to a folder of their own, most of them from the one
 * sample text below or a damaged copy of it.
 */
#include "legacy/KelvracompInputDialogs/ImportActionsRules.h"

#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::ImportActionsRules;

namespace {

// A frame analysis of two members under two load cases. Member lines of
// the results: number, then axial, shear Y, shear Z, torsion, moment Y,
// moment Z at the start and the same at the end.
const QByteArray FrameText = "MULTI FRAME RESULTS\r\n"
                             "MEMBERS\r\n"
                             "2\r\n"
                             "1 1 2 0 0 0 0 0 RAFTER 90x45 F7 X\r\n"
                             "2 2 3 0 0 0 0 0 POST 90x90 F5 X\r\n"
                             "LOADS\r\n"
                             "  2\r\n"
                             "1\r\n"
                             "LOAD CASE\r\n"
                             "  DEAD LOAD  \r\n"
                             "2\r\n"
                             "LOAD CASE\r\n"
                             "WIND UP\r\n"
                             "RESULTS\r\n"
                             "DEAD LOAD\r\n"
                             "MEMBER ACTIONS\r\n"
                             "1 1.5 2.5 0.5 0 3.25 1 -1.5 -2.5 -0.5 0 -3.25 -1\r\n"
                             "2 4 0.1 0.2 0 0.3 0.4 -4 -0.1 -0.2 0 -0.3 -0.4\r\n"
                             "WIND UP\r\n"
                             "MEMBER ACTIONS\r\n"
                             "1 -0.75 -1.25 0 0 -2 0 0.75 1.25 0 0 2 0\r\n"
                             "2 -3 0 0 0 0 0 3 0 0 0 0 0\r\n";

} // namespace

TEST(ImportActionsRules, TheListsAreReadFromTheFrameFile)
{
    TestFolder folder;
    folder.write(QStringLiteral("FRAME.TXT"), FrameText);
    const std::optional<FrameLists> lists = SetupMultiFrameDataFile(folder.file(QStringLiteral("FRAME.TXT")));
    ASSERT_TRUE(lists.has_value());
    // An entry is the member's number and the words after its eight numeric columns, without the
    // last word, here X. Load case names lose the spaces around them, so they match the headings
    // in the results.
    EXPECT_EQ(lists->Members, (QStringList{QStringLiteral("1 RAFTER 90x45 F7"), QStringLiteral("2 POST 90x90 F5")}));
    EXPECT_EQ(lists->LoadCases, (QStringList{QStringLiteral("DEAD LOAD"), QStringLiteral("WIND UP")}));
    // Torsion stands in the results but is offered for neither kind.
    EXPECT_EQ(ActionsFor(QStringLiteral("M")), (QStringList{QStringLiteral("Moment - Y"), QStringLiteral("Moment - Z")}));
    EXPECT_EQ(ActionsFor(QStringLiteral("P")),
              (QStringList{QStringLiteral("Axial"), QStringLiteral("Shear - Y"), QStringLiteral("Shear - Z")}));
}

TEST(ImportActionsRules, AFileNotOfTheFormIsRefused)
{
    TestFolder folder;
    // The edits must match the sample byte for byte, line ends included. QByteArray::replace
    // leaves the text alone when nothing matches, and the still valid file would then be accepted
    // and fail the loop below.
    QByteArray twoWords = FrameText;
    twoWords.replace("MEMBERS\r\n2\r\n", "MEMBERS\r\n2 3\r\n");
    QByteArray noLoads = FrameText;
    noLoads.replace("LOADS\r\n", "LOAD\r\n");
    QByteArray zero = FrameText;
    zero.replace("LOADS\r\n  2", "LOADS\r\n0");
    // Cut off right after the second LOAD CASE heading, so that case has no name, and the first
    // heading is damaged as well.
    QByteArray shortCase = FrameText.left(FrameText.indexOf("WIND UP"));
    shortCase.replace("LOAD CASE\r\n  DEAD", "CASE\r\n  DEAD");
    // The count promises two billion members while the text ends after the first, so running out
    // of lines has to end in a refusal.
    QByteArray tooManyMembers = FrameText.left(FrameText.indexOf("2 2 3"));
    tooManyMembers.replace("MEMBERS\r\n2", "MEMBERS\r\n2000000000");
    const QByteArray files[] = {twoWords, noLoads, zero, shortCase, tooManyMembers, QByteArray()};
    for (const QByteArray& text : files) {
        folder.write(QStringLiteral("BAD.TXT"), text);
        EXPECT_FALSE(SetupMultiFrameDataFile(folder.file(QStringLiteral("BAD.TXT"))).has_value())
            << text.left(60).toStdString();
    }
    // A file that cannot be found gives the same empty result as a malformed one.
    EXPECT_FALSE(SetupMultiFrameDataFile(folder.file(QStringLiteral("MISSING.TXT"))).has_value());
}

TEST(ImportActionsRules, TheResultCarriesTheCodesTheValuesAndTheSource)
{
    TestFolder folder;
    folder.write(QStringLiteral("FRAME.TXT"), FrameText);
    const QString file = folder.file(QStringLiteral("FRAME.TXT"));
    // FromStart, Factored and Combined keep their defaults for the first result, which therefore
    // reads the start of the member and gets the code SU.
    ActionChoice choice;
    choice.Member = QStringLiteral("1 RAFTER 90x45 F7");
    choice.LoadCases = {QStringLiteral("DEAD LOAD"), QStringLiteral("WIND UP")};
    choice.Action = QStringLiteral("Axial");
    // Member 1 has the axial values 1.5 under DEAD LOAD and -0.75 under WIND UP at its start. They
    // are written with four decimals in the order of the chosen load cases.
    EXPECT_EQ(BuildResult(file, QStringLiteral("P"), 0, choice),
              QStringLiteral("SU 1.5000 -0.7500'Axial from memb. 1, M.Frame"));
    // the order of the list, the end of the member, the answers No / No
    choice.LoadCases = {QStringLiteral("WIND UP"), QStringLiteral("DEAD LOAD")};
    choice.Action = QStringLiteral("Shear - Y");
    choice.FromStart = false;
    choice.Factored = false;
    choice.Combined = false;
    // The end of the member is read from the second six values: shear Y is 1.25 under WIND UP and
    // -2.5 under DEAD LOAD, now in that order. With both answers No the code turns from SU to AF.
    const QString result = BuildResult(file, QStringLiteral("P"), 0, choice);
    EXPECT_EQ(result, QStringLiteral("AF 1.2500 -2.5000'Shear - Y from memb. 1, M.Frame"));
    // The label stops at the apostrophe and leaves out the source.
    EXPECT_EQ(LabelText(result), QStringLiteral("AF 1.2500 -2.5000"));
    // moments change sign
    choice.Member = QStringLiteral("2 POST 90x90 F5");
    choice.LoadCases = {QStringLiteral("DEAD LOAD")};
    choice.Action = QStringLiteral("Moment - Z");
    choice.FromStart = true;
    // Combined is still false from above, so only the second letter of the code changes, from AF
    // to AU. The file holds 0.4 for this moment, and the result carries -0.4.
    choice.Factored = true;
    EXPECT_EQ(BuildResult(file, QStringLiteral("M"), 0, choice),
              QStringLiteral("AU -0.4000'Moment - Z from memb. 2, M.Frame"));
    // nothing found, another file type
    choice.Member = QStringLiteral("7 NOWHERE");
    EXPECT_EQ(BuildResult(file, QStringLiteral("M"), 0, choice), QString());
    // Member 2 has results in the file, yet file type 1 gives an empty text.
    choice.Member = QStringLiteral("2");
    EXPECT_EQ(BuildResult(file, QStringLiteral("M"), 1, choice), QString());
}

TEST(ImportActionsRules, MissingChoicesAndMovesOfTheLoadCases)
{
    ActionChoice choice;
    // The choices are checked in a fixed order: member, load case, action. Filling in one brings
    // up the message for the next, and an empty text means that nothing is missing.
    EXPECT_EQ(MissingChoice(choice), NoMemberMessage);
    choice.Member = QStringLiteral("1");
    EXPECT_EQ(MissingChoice(choice), NoLoadCaseMessage);
    choice.LoadCases = {QStringLiteral("A")};
    EXPECT_EQ(MissingChoice(choice), NoActionMessage);
    choice.Action = QStringLiteral("Axial");
    EXPECT_EQ(MissingChoice(choice), QString());

    QStringList list{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // MoveEntry returns the index where the entry ends up, so a caller can keep it selected. True
    // moves it up and false down; at either end of the list it stays, and the order checked
    // further down shows that these two calls changed nothing.
    EXPECT_EQ(MoveEntry(list, 0, true), 0);
    EXPECT_EQ(MoveEntry(list, 2, false), 2);
    EXPECT_EQ(MoveEntry(list, 0, false), 1);
    EXPECT_EQ(list, (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    // The entry at index 2 is now C. It changes places with A and ends up at index 1.
    EXPECT_EQ(MoveEntry(list, 2, true), 1);
    EXPECT_EQ(list, (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
}
