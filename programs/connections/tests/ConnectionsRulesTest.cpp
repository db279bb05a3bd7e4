/*
 * Tests the rules behind the selector's windows without opening one: what is read from settings,
 * link and catalogue files, which bracket option carries a load, and what is written back. The
 * tests put their input into a temporary folder, call the rules and compare the results and often
 * the files left on disk. Questions to the user are answered by a scripted list in the order
 * given, and the texts asked are compared as well. Capacities and reactions are in kN; in the
 * design marks an uplift is a negative reaction.
 */
#include "programs/connections/ConnectionsMainRules.h"
#include "programs/connections/KodrelCodesRules.h"
#include "programs/connections/NewConnectionRules.h"
#include "programs/connections/SelectedConnectionRules.h"
#include "programs/connections/TConnectionSystemData.h"

#include "core/files/TKXIniFile.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TKodrelCodes.h"
#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// One way of nailing a bracket, with its stored uplift and downward capacities. These count for
// capacity case 1; the other cases are scaled from them.
struct Option {
    const char* nail;
    double up;
    double down;
};

// A bracket of picture Picture with its options and the default factors.
TConnectionDesignData bracket(const QString& Name, const std::vector<Option>& Options,
                              const QString& Picture = QStringLiteral("JH.jpg"))
{
    TConnectionDesignData d;
    d.PutFName(Picture);
    d.PutConnectName(Name);
    d.PutCapacityFactor1(0.85);
    d.PutCapacityFactor2(0.8);
    d.PutCapacityFactor3(0.75);
    // Options are numbered from 1 in the record and from 0 in the vector, so the first entry
    // becomes option 1. Each gets 8 nails, a number that NewConnectionRules later reads back as
    // text.
    for (std::size_t i = 0; i < Options.size(); ++i) {
        d.PutNail(int(i) + 1, QString::fromLatin1(Options[i].nail));
        d.PutNumberOfNails(int(i) + 1, 8);
        d.PutMaxLoadUp(int(i) + 1, Options[i].up);
        d.PutMaxLoadDown(int(i) + 1, Options[i].down);
    }
    return d;
}

// A design mark of job JOB with its spans and the reaction of each
// support under every combination (kN, downward positive).
void designMark(const TestFolder& Folder, const QString& Mark, const QString& Spans,
                const std::array<double, 10>& Reactions, int Combination = 0, double Other = 0)
{
    TDesignData design;
    design.LoadMark(mct_Australia, Folder.path(), QStringLiteral("JOB"), Folder.path(), Mark);
    TDesignRecord rec = design.GetDesignDataRecord();
    rec.Description = QStringLiteral("Floor joist ") + Mark;
    rec.SpanString = Spans;
    design.PutDesignDataRecord(rec);
    // Fills all 10 supports under all 15 combinations, so that no value is left unset.
    // Combinations start at 1, so the default of 0 matches none; U3 passes 2 and gets -2.5 at each
    // support under that combination only.
    for (int s = 1; s <= 10; ++s)
        for (int lc = 1; lc <= 15; ++lc)
            design.PutReaction(s, lc, lc == Combination ? Other : Reactions[std::size_t(s - 1)]);
    design.PutDataChanged(true);
    ASSERT_TRUE(design.SaveMark(Folder.path(), QStringLiteral("JOB"), Folder.path()));
}

QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Returns the output and does not check how the script ended. A script that fails prints nothing,
// and the comparison with the expected text then fails.
QString runPython(const QString& Script, const QStringList& Args)
{
    QProcess p;
    p.start(python(), QStringList{QStringLiteral("-c"), Script} + Args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(TConnectionSystemData, TheFileIsElevenLittleEndianIntegersAndTheZoomIsClamped)
{
    TestFolder folder;
    {
        // The inner block ends the object's life before the file is read. Free is the call that
        // writes it.
        TConnectionSystemData s(folder.path());
        EXPECT_EQ(s.GetZoomFact(), 1) << "no file: zero record, zoom raised to 1";
        s.PutZoomFact(2);
        for (int i = 1; i <= 5; ++i) {
            s.PutToolbarPosX(i, 10 * i);
            s.PutToolbarPosY(i, -i);
        }
        // In the file the first Y position follows the fifth X position, so a sixth X that was not
        // dropped would show up as 99 in the place of -1.
        s.PutToolbarPosX(6, 99);   // no sixth toolbar
        ASSERT_TRUE(s.Free(folder.path()));
    }
    const QByteArray bytes = folder.read(QStringLiteral("Connection.sys"));
    // Eleven integers of 4 bytes each: the zoom, five X positions and five Y positions.
    ASSERT_EQ(bytes.size(), 44);
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to read the file independently";
    EXPECT_EQ(runPython(QStringLiteral("import struct,sys\n"
                                       "print(struct.unpack('<11i', open(sys.argv[1],'rb').read()))"),
                        {folder.file(QStringLiteral("Connection.sys"))}),
              "(2, 10, 20, 30, 40, 50, -1, -2, -3, -4, -5)");

    struct Case {
        int stored;
        int zoom;
    };
    // Stored values outside 1..3 are brought to the nearer end when read: 0 and -7 become 1, and 9
    // becomes 3.
    for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{3, 3}, Case{9, 3}, Case{2, 2}}) {
        SCOPED_TRACE(c.stored);
        QByteArray record(44, '\0');
        record[0] = char(c.stored & 0xff);
        // The three upper bytes repeat the sign, so -7 is stored as F9 FF FF FF and a positive
        // number gets zeros.
        record[1] = record[2] = record[3] = char(c.stored < 0 ? 0xff : 0);
        // Bytes behind the 44 known ones have to survive loading and saving, so the file may be
        // longer than the record.
        record += "tail kept";
        folder.write(QStringLiteral("Connection.sys"), record);
        TConnectionSystemData s(folder.path());
        EXPECT_EQ(s.GetZoomFact(), c.zoom);
        ASSERT_TRUE(s.Free(folder.path()));
        EXPECT_TRUE(folder.read(QStringLiteral("Connection.sys")).endsWith("tail kept"));
    }
    // These three bytes would begin a zoom of 3. A file shorter than the record is ignored as a
    // whole, so the zoom is 1, as without a file.
    folder.write(QStringLiteral("Connection.sys"), QByteArray("\x03\0\0", 3));
    EXPECT_EQ(TConnectionSystemData(folder.path()).GetZoomFact(), 1) << "a short file is no record";
}

TEST(ConnectionsMainRules, LinkFilesDecideWhetherTheSelectorRunsAndWhatItStartsAtClose)
{
    // One start of the selector: which files are in the folder, the message expected at the first
    // paint, whether it is an error, and the program to start at close.
    struct Case {
        const char* what;
        int number;   // 0: no launcher link
        const char* host;
        bool brackets;
        bool catalogue;
        bool order;
        const char* message;
        bool error;
        const char* start;
    };
    // Either a launcher link with number 4 or a brackets link lets the selector run. With number 3
    // another program is already running, and with neither link the start is refused. Host names
    // match in any case and come back in capitals, while an unknown host starts nothing. A call
    // with a brackets link starts nothing at close either, and a missing catalogue or picture
    // order still lets the launcher's host start again.
    const Case cases[] = {
        {"no link files", 0, "", false, true, true, "This program must be run from the  program.", false, ""},
        {"another program", 3, "LUMORA.EXE", false, true, true, "\"LUMORA\" is already running.", false, ""},
        {"the launcher", 4, "lumora.exe", false, true, true, "", false, "LUMORA.EXE"},
        {"the other host", 4, "Veltrum.Exe", false, true, true, "", false, "VELTRUM.EXE"},
        {"an unknown host", 4, "OTHER.EXE", false, true, true, "", false, ""},
        {"the takeoff's call", 1, "LUMORA.EXE", true, true, true, "", false, ""},
        {"the design program's call", 0, "", true, true, true, "", false, ""},
        {"no catalogue", 4, "LUMORA.EXE", false, false, true,
         "File not found : CONNECT DATA.SYS\nRe-install \"LUMORA\".", true, "LUMORA.EXE"},
        {"no picture order", 4, "LUMORA.EXE", false, true, false,
         "File not found : PORDER.SYS\nRe-install \"LUMORA\".", true, "LUMORA.EXE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        if (c.number) {
            TKXIniFile ini(folder.file(QStringLiteral("LumoraLink.Dta")));
            ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), c.number);
            ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), QString::fromLatin1(c.host));
        }
        if (c.brackets)
            folder.write(QStringLiteral("BracketsLink.Dta"), "[Program]\nReactUp=0\nReactDown=0\n");
        if (c.catalogue)
            folder.write(QStringLiteral("CONNECT DATA.SYS"), QByteArray(2388, '\0'));
        if (c.order)
            folder.write(QStringLiteral("PORDER.SYS"), QByteArray(256, '\0'));
        const auto link = ConnectionsMainRules::ReadConnectionsLink(folder.path());
        // Set to the opposite of what is expected, so a check that forgets to write the flag
        // fails.
        bool error = !c.error;
        EXPECT_EQ(ConnectionsMainRules::FirstPaintCheck(folder.path(), link, &error), QString::fromLatin1(c.message));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(ConnectionsMainRules::ProgramToStart(link, c.brackets), QString::fromLatin1(c.start));
    }
}

TEST(ConnectionsMainRules, TheBracketsLinkGivesMagnitudesAndTheAnswerIsWrittenOnceWhole)
{
    TestFolder folder;
    folder.write(QStringLiteral("BracketsLink.Dta"),
                 "[Program]\nDesign=1\nReactUp=-3.5\nReactDown=12.25\nTimberDepth=240\nTimberWidth=90\n"
                 "LastFilePath=C:\\Jobs\\\nLastFileName=SMITH\n");
    // An uplift arrives as a negative reaction, -3.5, and is read as its size, 3.5. The capacities
    // are positive numbers, so the two can then be compared directly.
    const auto link = ConnectionsMainRules::ReadBracketsLink(folder.path());
    EXPECT_TRUE(link.Exists);
    EXPECT_DOUBLE_EQ(link.ReactUp, 3.5);
    EXPECT_DOUBLE_EQ(link.ReactDown, 12.25);
    EXPECT_EQ(link.TimberDepth, 240);
    EXPECT_EQ(link.TimberWidth, 90);
    EXPECT_EQ(link.LastFileName, "SMITH");

    // closed without a choice: the answer that nothing was chosen
    ASSERT_TRUE(ConnectionsMainRules::FinishLinkMode(folder.path()));
    // An empty name with option 0 is the answer for no choice. The caller finds a complete file
    // either way, and the link file is gone afterwards.
    EXPECT_EQ(folder.read(QStringLiteral("SelectedConnect.dta")), "[1]\r\n1=\r\n2=0\r\n");
    EXPECT_FALSE(folder.exists(QStringLiteral("BracketsLink.Dta")));

    // an answer already written is kept
    ASSERT_TRUE(ConnectionsMainRules::WriteAnswer(folder.path(), QStringLiteral("JH 240/45"), 2));
    folder.write(QStringLiteral("BracketsLink.Dta"), "[Program]\n");
    // The link file is written again because the first finish removed it. This finish finds an
    // answer in place and must not replace it with the empty one.
    ASSERT_TRUE(ConnectionsMainRules::FinishLinkMode(folder.path()));
    EXPECT_EQ(folder.read(QStringLiteral("SelectedConnect.dta")), "[1]\r\n1=JH 240/45\r\n2=2\r\n");
    EXPECT_FALSE(folder.exists(QStringLiteral("BracketsLink.Dta")));
}

TEST(SelectedConnectionRules, LinkModeTakesTheFirstOptionWhoseScaledCapacitiesCoverBothReactions)
{
    // capacities of case n are the stored (case 1) ones times factor n / factor 1
    const double f2 = 0.8 / 0.85;
    const double f3 = 0.75 / 0.85;
    struct Case {
        const char* what;
        std::vector<Option> options;
        double up, down;
        int capacityCase;
        int option;   // 0: refused
    };
    // An option is taken only if both its scaled capacities reach the reactions, and the first
    // such option wins. In case 2 the stored 12.5 becomes 12.5 x 0.8 / 0.85 = 11.76, below 12, so
    // it is refused; the second option is stored as 12.76 and gives 12.01. The row for case 3
    // scales to just 4 against 4, so an equal capacity is enough.
    const std::vector<Case> cases = {
        {"no reactions: any bracket, option 1", {{"N", 0, 0}}, 0, 0, 1, 1},
        {"down 12 against 10 and 15", {{"A", 5, 10}, {"B", 5, 15}}, 0, 12, 1, 2},
        {"case 2 scales 12.5 below 12", {{"A", 5, 12.5}}, 0, 12, 2, 0},
        {"case 2: the second option covers it", {{"A", 5, 12.5}, {"B", 5, 12 / f2 + 0.01}}, 0, 12, 2, 2},
        {"case 3 exactly covered", {{"A", 4 / f3, 0.1}}, 4, 0, 3, 1},
        {"uplift decides", {{"A", 1, 20}, {"B", 3, 20}, {"C", 6, 20}}, 5, 10, 1, 3},
        {"nothing covers both", {{"A", 1, 20}, {"B", 9, 2}}, 5, 10, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TConnectionDesignData b = bracket(QStringLiteral("JH 240/45"), c.options);
        for (int n = 1; n <= int(c.options.size()); ++n) {
            const double scale = c.capacityCase == 2 ? f2 : c.capacityCase == 3 ? f3 : 1.0;
            // Checks the scaling itself first, so that a wrong factor is not mistaken for a wrong
            // choice of option.
            EXPECT_NEAR(b.GetMaxLoadDown(n, c.capacityCase), c.options[std::size_t(n - 1)].down * scale, 1e-9);
        }
        const auto choice = SelectedConnectionRules::ChooseLinkOption(b, c.up, c.down, c.capacityCase);
        EXPECT_EQ(choice.Option, c.option);
        EXPECT_EQ(choice.Name, c.option ? QStringLiteral("JH 240/45") : QString());
    }
    const TConnectionDesignData unnamed = bracket(QString(), {{"A", 10, 10}});
    // The name is what the caller gets as its answer, so without one even a bracket strong enough
    // is refused.
    EXPECT_EQ(SelectedConnectionRules::ChooseLinkOption(unnamed, 0, 0, 1).Option, 0) << "a bracket without a name";
}

TEST(SelectedConnectionRules, JobModeChecksTheEndSupportsOfEveryTickedMark)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    // kN per support 1..10 for every combination
    designMark(folder, "J1", "3600", {4, 9, 500, 500, 0, 0, 0, 0, 0, 0});        // one span: supports 1, 2
    designMark(folder, "B2", "3000 2400", {2, 500, 11, 0, 0, 0, 0, 0, 0, 0});   // two spans: supports 1, 3
    designMark(folder, "U3", "2400", {3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 2, -2.5);  // uplift under combination 2
    designMark(folder, "Z4", "2400", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Option A has no uplift capacity, and the downward capacities rise from 5 through 10 to 12.
    // The option number returned therefore tells which reaction decided.
    const TConnectionDesignData b = bracket(QStringLiteral("JH"), {{"A", 0, 5}, {"B", 3, 10}, {"C", 3, 12}});
    TSelectedDetails sel;

    struct Case {
        const char* what;
        QStringList marks;
        bool served;
        int option;
        const char* message;
    };
    // Only the two end supports of a mark count: 1 and 2 for one span, 1 and 3 for two spans. J1
    // needs 9 and so option 2; the 500 at its support 3 is ignored. B2 needs 11 and so option 3,
    // its inner support 2 being left out. Several marks share one option, the largest needed.
    // Option -1 with Served true means that no mark was found to check.
    const std::vector<Case> cases = {
        {"single span: support 3 is not its end", {"J1"}, true, 2, ""},
        {"two spans: supports 1 and 3", {"B2"}, true, 3, ""},
        {"the option is the largest needed", {"J1", "B2"}, true, 3, ""},
        {"uplift needs an upward capacity", {"U3"}, true, 2, ""},
        {"zero reactions: the first option carrying down", {"Z4"}, true, 1, ""},
        {"a missing mark is not checked", {"NOPE"}, true, -1, ""},
        {"missing and found", {"NOPE", "Z4"}, true, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto check = SelectedConnectionRules::CheckMarks(sel, folder.path(), "JOB", b, 1, c.marks);
        EXPECT_EQ(check.Served, c.served);
        EXPECT_EQ(check.Option, c.option);
        EXPECT_EQ(check.Message, QString::fromLatin1(c.message));
    }

    designMark(folder, "B5", "3000 2400", {2, 0, 13, 0, 0, 0, 0, 0, 0, 0});
    // J1 alone would pass, but 13 at support 3 of B5 is more than the largest option's 12. One
    // mark that fails refuses the whole choice, and the message names that mark, support and
    // combination.
    auto check = SelectedConnectionRules::CheckMarks(sel, folder.path(), "JOB", b, 1, {"J1", "B5"});
    EXPECT_FALSE(check.Served);
    EXPECT_EQ(check.Message, "The reaction number 3, Load Combination 1 for B5 exceed the allowable force for the "
                             "selected connection. Select another connection");
    // no downward capacity at all: even a zero reaction is not carried
    const TConnectionDesignData upOnly = bracket(QStringLiteral("UP"), {{"A", 5, 0}});
    // The message names support 1 and combination 1, the first pair looked at. A downward capacity
    // of 0 counts as none and not as enough for a reaction of 0.
    check = SelectedConnectionRules::CheckMarks(sel, folder.path(), "JOB", upOnly, 1, {"Z4"});
    EXPECT_FALSE(check.Served);
    EXPECT_EQ(check.Message, SelectedConnectionRules::ExceedsMarkReaction(1, 1, "Z4"));
    // the uplift of U3 under combination 2 fails an option without upward capacity
    const TConnectionDesignData downOnly = bracket(QStringLiteral("DN"), {{"A", 0, 50}});
    // The 3 kN downward of combination 1 is well within 50, so the refusal first comes at
    // combination 2 with its -2.5.
    check = SelectedConnectionRules::CheckMarks(sel, folder.path(), "JOB", downOnly, 1, {"U3"});
    EXPECT_EQ(check.Message, SelectedConnectionRules::ExceedsMarkReaction(1, 2, "U3"));
}

TEST(SelectedConnectionRules, AMarkHeldByAnotherBracketMovesOnlyWhenTheUserSaysYes)
{
    TSelectedDetails sel;
    sel.PutConnectDetails("AB1,B1,", "OTHER.jpg", "other notes", 2);
    sel.PutConnectDetails("B3,", "THIRD.jpg", "", 1);
    // B4 belongs to no other bracket and so raises no question; only two answers are scripted
    // below.
    QStringList marks{"B1", "B3", "B4"};
    {
        ScriptedPrompts prompts({mrNo, mrYes});
        QList<bool> ticked{true, true, true};
        // Changes both arguments that describe the choice: a No takes the tick from the mark, and
        // a Yes takes the mark away from the bracket that held it.
        SelectedConnectionRules::ResolveOtherConnections(sel, "JH.jpg", marks, ticked);
        EXPECT_EQ(prompts.texts(),
                  QStringList({"The mark B1 already has another connection selected.\n"
                               "Do you wish to use this connection for B1?",
                               "The mark B3 already has another connection selected.\n"
                               "Do you wish to use this connection for B3?"}));
        EXPECT_EQ(ticked, QList<bool>({false, true, true}));
    }
    ASSERT_EQ(sel.entries().size(), 1) << "B3's bracket is left with no mark and goes";
    EXPECT_EQ(sel.entries()[0].SelectedMarks, "AB1,B1,") << "No changes nothing";
    {
        ScriptedPrompts prompts({mrYes});
        QList<bool> ticked{true, false, false};
        // Only ticked marks are asked about. B3 and B4 are not ticked, so the single scripted
        // answer goes to B1.
        SelectedConnectionRules::ResolveOtherConnections(sel, "JH.jpg", marks, ticked);
    }
    // B1 leaves as a whole mark: AB1 keeps its name
    ASSERT_EQ(sel.entries().size(), 1);
    EXPECT_EQ(sel.entries()[0].SelectedMarks, "AB1,");
    EXPECT_EQ(sel.entries()[0].Notes, "other notes");
    EXPECT_EQ(sel.entries()[0].ConnectionOption, 2);
}

TEST(NewConnectionRules, ChecksComeInOrderAndOptionsAreCompacted)
{
    using namespace NewConnectionRules;
    // A set of values that passes each check. The cases below change one thing in a copy of it, so
    // the message can come only from that change.
    TBracketValues good;
    good.Name = "JH 240/45";
    good.BracketsPerBox = 50;
    good.Factor1 = 0.85;
    good.Factor2 = 0.8;
    good.Factor3 = 0.75;
    // The columns are the nail or screw, its number, the uplift force and the downward force, kept
    // as typed text so that an empty cell differs from 0.
    good.Rows[0] = {"3.15 x 35 nails", "8", "1.5", "4.5"};
    EXPECT_TRUE(Check(good).Message.isEmpty());

    struct Case {
        const char* what;
        std::function<void(TBracketValues&)> change;
        const char* message;
    };
    // Fields of blanks count as empty. A row with 0 fixings is skipped, so its empty forces do no
    // harm. A box count of 0 means not given and passes, while 1 is refused. The last case breaks
    // two rules at once and shows that the name is checked before the factors.
    const std::vector<Case> cases = {
        {"blank name", [](TBracketValues& v) { v.Name = "   "; }, "No Connection Name has been entered."},
        {"no down force in row 4", [](TBracketValues& v) { v.Rows[3] = {"No.12 screws", "4", "1", ""}; },
         "No Max. Force Down has been entered for nail/screw No.12 screws."},
        {"no up force in row 2", [](TBracketValues& v) { v.Rows[1] = {"3.75 nails", "6", " ", "3"}; },
         "No Max. Force UpLift has been entered for nail/screw 3.75 nails."},
        {"a row of 0 fixings is not checked", [](TBracketValues& v) { v.Rows[2] = {"3.75 nails", "0", "", ""}; }, ""},
        {"one bracket per box", [](TBracketValues& v) { v.BracketsPerBox = 1; },
         "There must be more than one bracket per box."},
        {"no bracket count is taken", [](TBracketValues& v) { v.BracketsPerBox = 0; }, ""},
        {"factor 2", [](TBracketValues& v) { v.Factor2 = 0; }, "Capacity factor Case 2 has not been set"},
        {"the name before the factors", [](TBracketValues& v) { v.Factor1 = -1; v.Name.clear(); },
         "No Connection Name has been entered."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBracketValues v = good;
        c.change(v);
        EXPECT_EQ(Check(v).Message, QString::fromLatin1(c.message));
    }

    // three options edited down to the one in row 3
    TConnectionDesignData b = bracket("JH", {{"A", 1, 2}, {"B", 3, 4}, {"C", 5, 6}});
    // The record's options become text rows, with forces shown to two decimals. The rows count
    // from 0, so row 1 is option 2.
    TBracketValues v = FromRecord(b);
    EXPECT_EQ(v.Rows[1], (TCapacityRow{"B", "8", "3.00", "4.00"}));
    v.Rows[0].Number = "0";
    v.Rows[1].Number = "0";
    v.NotesLines = QStringList{"Fix to face.", "Use all holes", "."};
    // Rows with 0 fixings are dropped and the rest move up, so C in the third row becomes option
    // 1. The note lines are joined into one text, in which the last line adds only the full stop.
    Store(v, "JH.jpg", b);
    EXPECT_EQ(b.GetNail(1), "C");
    EXPECT_DOUBLE_EQ(b.GetMaxLoadDown(1, 1), 6);
    // The options behind the last one have to be cleared. Otherwise the old B and C would stay in
    // the record beside the moved one.
    for (int n = 2; n <= 4; ++n) {
        EXPECT_TRUE(b.GetNail(n).isEmpty());
        EXPECT_EQ(b.GetNumberOfNails(n), 0);
        EXPECT_EQ(b.GetMaxLoadUp_(n, 1), 0);
    }
    EXPECT_EQ(b.GetNotes(), "Fix to face. Use all holes. ");
}

TEST(NewConnectionRules, BoxRowsAreOrderedByNumberAndTheQuestionsDecide)
{
    using namespace NewConnectionRules;
    TestFolder folder;
    // The folder is empty, yet the object offers kinds of its own, which the assertion below
    // relies on. The three blocks share it and build on one another, with the deletion of the kind
    // last.
    TNailAndScrewDataClass nails(folder.path());
    QStringList kinds;
    nails.GetAllDescriptions(kinds);
    ASSERT_FALSE(kinds.isEmpty());
    const QString kind = kinds.first();
    {
        ScriptedPrompts prompts;
        // Given in falling order and with an empty box. Stored are two sizes, 125 before 250, the
        // row with 0 is left out, and the code loses the blanks around it.
        QList<TBoxRow> rows{{"250", "1 kg", " K250 "}, {"125", "500 g", "K125"}, {"0", "empty", "X"}};
        EXPECT_EQ(StoreBoxRows(nails, kind, rows), BoxOutcome::Stored);
        EXPECT_TRUE(prompts.texts().isEmpty());
        ASSERT_TRUE(nails.SetCurrentNailAndScrew(kind, -1));
        ASSERT_EQ(nails.GetNumberOfSizeofBox(), 2);
        EXPECT_EQ(nails.GetNumberPerBox(0), 125);
        EXPECT_EQ(nails.GetSizeofBox(0), "500 g");
        EXPECT_EQ(nails.GetNumberPerBox(1), 250);
        EXPECT_EQ(nails.GetKODRELCODE(1), "K250");
    }
    {
        // a number without a box text: Yes keeps it and the check fails
        ScriptedPrompts prompts({mrYes});
        QList<TBoxRow> rows{{"100", " ", ""}};
        // Yes keeps a number that has no box text, so the rows cannot be stored. The two sizes
        // from the block before must still be there.
        EXPECT_EQ(StoreBoxRows(nails, kind, rows), BoxOutcome::Failed);
        EXPECT_EQ(prompts.texts(), QStringList{"No description of the box for number of 100 has been entered.\n"
                                               "Do you wish to keep this number of nails/screws?"});
        EXPECT_EQ(nails.GetNumberOfSizeofBox(), 2) << "nothing stored";
    }
    {
        // No drops the number; no box is left, and No deletes the kind
        ScriptedPrompts prompts({mrNo, mrNo});
        // The first No sets the number to 0, which leaves no box size at all and so brings the
        // second question. The second No removes the whole kind from the list.
        QList<TBoxRow> rows{{"100", "", ""}};
        EXPECT_EQ(StoreBoxRows(nails, kind, rows), BoxOutcome::KindDeleted);
        EXPECT_EQ(rows[0].Number, "0");
        ASSERT_EQ(prompts.texts().size(), 2);
        EXPECT_EQ(prompts.texts()[1], "You have not defined any box sizes for " + kind
                                          + ".\nDo you wish to keep this size (Yes) or delete the size (No)");
        QStringList left;
        nails.GetAllDescriptions(left);
        EXPECT_FALSE(left.contains(kind));
    }
}

TEST(KodrelCodesRules, EachRowWritesIntoTheRecordOrBoxItCameFrom)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    // two records of one name (the shipped catalogue may hold such) and one other
    TConnectionDesignData a = bracket("JH 240/45", {{"A", 1, 2}}, "A.jpg");
    // Both records have the same name, so a code looked up or stored by name would reach the same
    // record twice. Their different numbers show which one was used.
    a.PutKODRELProductNumber("FIRST");
    ASSERT_TRUE(a.Save(folder.path()));
    TConnectionDesignData b = bracket("JH 240/45", {{"A", 1, 2}}, "B.jpg");
    b.PutKODRELProductNumber("SECOND");
    ASSERT_TRUE(b.Save(folder.path()));
    ASSERT_TRUE(bracket("TMH (1,0)", {{"A", 1, 2}}, "C.jpg").Save(folder.path()));

    TNailAndScrewDataClass nails(folder.path());
    const QList<KodrelCodesRules::TCodeRow> rows = KodrelCodesRules::BuildRows(folder.path(), nails);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0].Code, "FIRST");
    EXPECT_EQ(rows[1].Code, "SECOND") << "the second record shows its own number";
    // a copy: writing the list empties the object's
    const auto kinds = nails.NailAndScrewData();
    ASSERT_FALSE(kinds.isEmpty());
    ASSERT_GE(kinds[0].SizeofBox.size(), 2);
    // The three brackets fill rows 0 to 2, so row 3 is the first nail box. The pair in brackets
    // gives the kind and the size within it, both from 0.
    EXPECT_EQ(rows[3].Text, kinds[0].SizeofBox[0] + " " + kinds[0].Description + " (0,0)");

    // Changes the codes only. The rows keep the references to their source that BuildRows gave
    // them, and StoreRows has to go by these and not by the text: "TMH (1,0)" ends like the first
    // size of the second kind but is a bracket.
    QList<KodrelCodesRules::TCodeRow> typed = rows;
    typed[0].Code = "JH-A";
    typed[1].Code = "JH-B";
    typed[2].Code = "TM-C";   // its name looks like a nail box's
    typed[3].Code = "NB-00";
    ASSERT_TRUE(KodrelCodesRules::StoreRows(folder.path(), typed, nails));

    TConnectionDesignData read;
    QString code;
    // With name and picture left empty the record is fetched by its position, the only way to tell
    // the two of the same name apart.
    ASSERT_TRUE(read.Load(folder.path(), QString(), QString(), 0));
    read.GetKODRELProductNumber(code);
    EXPECT_EQ(code, "JH-A");
    ASSERT_TRUE(read.Load(folder.path(), QString(), QString(), 1));
    read.GetKODRELProductNumber(code);
    EXPECT_EQ(code, "JH-B");
    ASSERT_TRUE(read.Load(folder.path(), QString(), QString(), 2));
    read.GetKODRELProductNumber(code);
    EXPECT_EQ(code, "TM-C");
    // A fresh object reads the file, so the check covers what was saved and not what the first
    // object holds. The second size proves that only the typed box changed.
    const TNailAndScrewDataClass again(folder.path());
    EXPECT_EQ(again.NailAndScrewData()[0].KODRELCODE.value(0), "NB-00");
    EXPECT_EQ(again.NailAndScrewData()[0].KODRELCODE.value(1), kinds[0].KODRELCODE.value(1)) << "the others kept";
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(KodrelCodesRules, TheCheckMarksMissingCodesAndBarCodes)
{
    TestFolder folder;
    TKodrelCodes table(folder.path());
    // Two bar codes stand in this record; the check below expects the first of them to be
    // reported.
    table.records().append({"JH-240", QString(), "2001234567897", "2901234567894", "BRK", "Joist hanger", "1", false});
    ASSERT_TRUE(table.Free(folder.path()));
    // A row refers either to a bracket by its record number or to a nail box by kind and size,
    // with -1 in the fields that do not apply.
    const QList<KodrelCodesRules::TCodeRow> rows{
        {"JH 240/45", "JH-240", true, 0, -1, -1},
        {"JH 290/45", "  ", true, 1, -1, -1},
        {"500 g 3.15 x 35 nails (0,0)", "NOPE", false, -1, 0, 0},
    };
    const auto entries = KodrelCodesRules::CheckCodes(folder.path(), rows);
    ASSERT_EQ(entries.size(), 3);
    // The results keep the order of the rows. The three rows stand for the three outcomes: a code
    // with its bar code, a code of blanks that counts as not entered, and a code that the table
    // does not hold.
    EXPECT_EQ(entries[0], (KodrelCodesRules::TBracketRecord{"JH 240/45", "JH-240", "2001234567897", false, false}));
    EXPECT_TRUE(entries[1].NoProductCodeExists);
    EXPECT_EQ(KodrelCodesRules::CodeText(entries[1]), "No Product Code Entered");
    EXPECT_TRUE(entries[2].NoBarCodeFound);
    EXPECT_EQ(KodrelCodesRules::BarCodeText(entries[2]), "No Bar Code Found");
    // A code without a bar code is still shown as typed, so the user can see which one to look up.
    EXPECT_EQ(KodrelCodesRules::CodeText(entries[2]), "NOPE");
}

TEST(ConnectionsMainRules, AnAnswerThatCannotBeWrittenWholeIsNotLeftHalfWritten)
{
    TestFolder folder;
    {
        // The full disk lasts only as long as this object, so the block has to end before the next
        // answer can be written.
        const FullDisk disk(6);
        QString error;
        EXPECT_FALSE(ConnectionsMainRules::WriteAnswer(folder.path(), QStringLiteral("JH 240/45"), 2, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(folder.exists(QStringLiteral("SelectedConnect.dta"))) << "a caller would read half an answer";
    ASSERT_TRUE(ConnectionsMainRules::WriteAnswer(folder.path(), QStringLiteral("JH 190/45"), 1));
    {
        const FullDisk disk(6);
        EXPECT_FALSE(ConnectionsMainRules::WriteAnswer(folder.path(), QStringLiteral("TMH 290/45"), 3));
    }
    // A failed write leaves the earlier answer whole, byte for byte, instead of an empty or
    // shortened file.
    EXPECT_EQ(folder.read(QStringLiteral("SelectedConnect.dta")), "[1]\r\n1=JH 190/45\r\n2=1\r\n");
    // Hidden files are listed too, so a temporary file with a leading dot would also be found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SelectedConnect.dta"})
        << "no temporary file is left";
}

TEST(SelectedConnectionRules, TheCapacityShownIsEachOptionsAgainstTheMemberEndsReactions)
{
    // Formats a capacity with two decimals as the lines show it, for example 5 x 0.8 / 0.85 as
    // "4.71 kN".
    const auto kN = [](double v) { return QString::number(v, 'f', 2) + QStringLiteral(" kN"); };
    // down 12 kN against options of 10 and 15 kN: the second carries it
    const TConnectionDesignData two = bracket(QStringLiteral("JH 240/45"), {{"A", 5, 10}, {"B", 5, 15}});
    // In link mode, the true argument, the reactions come first and each option gets its verdict.
    // The one marked as taken has to be the option that ChooseLinkOption would return.
    EXPECT_EQ(SelectedConnectionRules::CapacityLines(two, true, 0, 12, 1),
              QStringList({"Reactions at the member end: uplift 0.00 kN, down 12.00 kN",
                           "Option 1: uplift 5.00 kN, down 10.00 kN: not enough",
                           "Option 2: uplift 5.00 kN, down 15.00 kN: carries them (taken)"}));
    // case 2 scales the stored 12.5 kN by 0.8 / 0.85 below 12 kN: refused,
    // as Accept refuses it
    const TConnectionDesignData one = bracket(QStringLiteral("JH 240/45"), {{"A", 5, 12.5}});
    ASSERT_EQ(SelectedConnectionRules::ChooseLinkOption(one, 0, 12, 2).Option, 0);
    EXPECT_EQ(SelectedConnectionRules::CapacityLines(one, true, 0, 12, 2),
              QStringList({"Reactions at the member end: uplift 0.00 kN, down 12.00 kN",
                           "Option 1: uplift " + kN(5 * 0.8 / 0.85) + ", down " + kN(12.5 * 0.8 / 0.85)
                               + ": not enough",
                           "No option carries the reactions."}));
    // uplift given as a negative reaction is judged by its size
    EXPECT_EQ(SelectedConnectionRules::CapacityLines(two, true, -4, 0, 1).at(1),
              QStringLiteral("Option 1: uplift 5.00 kN, down 10.00 kN: carries them (taken)"));
    // no reactions handed over, and job mode (the marks are checked on Accept)
    EXPECT_EQ(SelectedConnectionRules::CapacityLines(two, true, 0, 0, 1).first(),
              QStringLiteral("No reactions were handed over: option 1 is taken."));
    // In job mode there is no single pair of reactions to judge by, so the lines give bare
    // capacities without a heading or a verdict.
    EXPECT_EQ(SelectedConnectionRules::CapacityLines(two, false, 0, 0, 1),
              QStringList({"Option 1: uplift 5.00 kN, down 10.00 kN", "Option 2: uplift 5.00 kN, down 15.00 kN"}));
    // a bracket missing from the catalogue has no capacity
    EXPECT_EQ(SelectedConnectionRules::CapacityLines(TConnectionDesignData(), false, 0, 0, 1),
              QStringList({"The bracket has no capacity on file."}));
}

TEST(ConnectionsMainRules, LinkModeTellsOfAMemberWithoutDepthAndOfNoBracketFitting)
{
    struct Case {
        const char* what;
        bool exists;
        int depth, width, placed;
        QStringList notes;
    };
    // Shown when a width came without a depth. With both at 0 there is no member at all, as from
    // the client details, and nothing is said.
    const QString noDepth = QStringLiteral("No timber depth was handed over: the brackets of every depth are shown.");
    const auto none = [](const char* size) {
        return QStringLiteral("No bracket of the catalogue fits a member of ") + QString::fromLatin1(size)
            + QStringLiteral(" mm. Close the selector and check the member's size.");
    };
    // The placed number is how many brackets found a place on the pages, and 0 brings the note
    // that nothing fits. That note gives both sizes, as in "140 x 35", or the width alone when the
    // depth is missing; both notes can come together, the one on the depth first.
    const Case cases[] = {
        {"a member that fits", true, 240, 45, 2, {}},
        {"the client details: no member at all", true, 0, 0, 12, {}},
        {"a member without its depth", true, 0, 90, 5, {noDepth}},
        {"nothing fits", true, 140, 35, 0, {none("140 x 35")}},
        {"no depth and nothing fits its width", true, 0, 300, 0, {noDepth, none("300 wide")}},
        {"job mode says nothing", false, 0, 45, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionsMainRules::TBracketsLink link;
        link.Exists = c.exists;
        link.TimberDepth = c.depth;
        link.TimberWidth = c.width;
        EXPECT_EQ(ConnectionsMainRules::LinkModeTimberNotes(link, c.placed), c.notes);
    }
}
