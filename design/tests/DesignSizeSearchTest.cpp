/*
 * Tests the automatic search for a timber size and the button that opens the range dialog, both
 * run on a mark, a view and a job set up as the design window has them. A scripted calculation
 * notes each candidate and can pass, fail or cancel at a chosen place, so the order of tries and
 * the state left behind can be compared with lists built from the timber database. One test uses
 * the real calculation and confirms its choice by designing the earlier candidates again. The
 * dialog is answered by a script installed for the length of a test.
 */
#include "design/window/DesignSizeSearch.h"

#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "dialogs/DesignProgramDialogs.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/text/KelvraCompString.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace DesignMainFunctionUnit;
using namespace DesignSizeSearch;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// These names are used to look up the shipped timber lists, so they must match them exactly.
const QString Pine = QStringLiteral("Radiata Pine");
const QString IJoist = QStringLiteral("I-Joist");

struct Job {
    // The folder must be declared before the settings, because members are built in this order and
    // the settings take its path.
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    // The file name set here is the one the range dialog is later expected to receive as FName.
    Job() { system.PutLastFileName(folder.path(), QStringLiteral("JOB")); }
};

// The window as the search sees it: the cross-sections drawn are counted.
class CountingView : public DesignMainView {
public:
    int Drawn = 0;
    void DrawTimberCrossSection() override { ++Drawn; }
};

// The status window: the lines written, Cancel pressed from a chosen
// candidate on.
class ScriptedStatus : public SearchStatus {
public:
    // Stays empty if the window is never shown, which is how the refusal test tells that the
    // search did not start.
    QString Caption;
    QStringList Line2;
    // Set by the scripted calculation, so Cancel always arrives while a candidate is being
    // designed.
    bool Cancelled = false;
    int Pumped = 0;
    bool Freed = false;
    void Show(const QString& C, bool ShowCancel) override
    {
        Caption = C;
        EXPECT_TRUE(ShowCancel);
    }
    void WriteLine(int Line, const QString& Text) override
    {
        if (Line == 2)
            Line2 << Text;
    }
    bool CancelHit() override { return Cancelled; }
    void ProcessMessages() override { ++Pumped; }
    // Only noted, not deleted: the object is a member of the fixture and is destroyed with it.
    void Free() override { Freed = true; }
};

struct Candidate {
    int NumberOf;
    int Depth;
    int Width;
    QString Grade;
    QString Timber;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

// Lets a failed comparison print a readable size such as 2/190x45 MGP10 Radiata Pine.
std::ostream& operator<<(std::ostream& os, const Candidate& c)
{
    return os << c.NumberOf << '/' << c.Depth << 'x' << c.Width << ' ' << c.Grade.toStdString() << ' '
              << c.Timber.toStdString();
}

// A FJ1 mark of pine with the window's timber lists filled as the timber
// handler fills them.
struct Search {
    Job job;
    TNewLumoraTimberSize sizes{mct_Australia, shippedData()};
    TDesignData mark;
    TKelvracompData model;
    CountingView view;
    ScriptedStatus status;
    QList<Candidate> tried;
    // the candidate (by its place from 1) that passes, the one whose
    // calculation fails, and the one from which Cancel is pressed
    int PassAt = 0;
    int FailAt = 0;
    int CancelAt = 0;

    explicit Search(const QString& Timber = Pine)
    {
        // The sizes have to be loaded before the timber handler runs below, since it is given them
        // to fill the window's lists.
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
        mark.InitDesignRecord();
        mark.PutMark(QStringLiteral("J1"));
        mark.PutMasterMark(QStringLiteral("FJ1"));
        EXPECT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ1"), model, true, mark));
        TDesignRecord R = mark.GetDesignDataRecord();
        R.SpanString = QStringLiteral("3600");
        R.Spacing = 450;
        mark.PutDesignDataRecord(R);
        // The list, its text and the mark must name the same timber before the handler is called.
        view.VanrSelectTimber.items = QStringList{Pine, IJoist};
        view.VanrSelectTimber.text = Timber;
        mark.PutTimber(Timber);
        TimberSelectionChanged(TimberSender::TimberSelect, mark, model, shippedData(), sizes, job.system, job.client,
                               view);
        // Setting up may draw the section too, so the count restarts here and covers only what a
        // test does.
        view.Drawn = 0;
    }
    // Bundles the fixture's parts for the search. The calculation captures this object, so the
    // fixture must outlive the job.
    SizeSearchJob searchJob()
    {
        SizeSearchJob j{shippedData(), mark, model, job.system, job.client, sizes, view, status, {}};
        j.Calculate = [this](TDesignData& D, TKelvracompData&) {
            // Noted before anything else, so a candidate that fails or is cancelled still counts
            // as tried.
            tried << Candidate{D.GetNumberOf(), D.GetDepth(), D.GetWidth(), D.GetGrade(), D.GetTimber()};
            // Places count from 1, so a switch left at 0 never matches.
            const int at = int(tried.size());
            // Cancel does not cut the calculation short: the candidate at hand is still finished
            // and can pass.
            if (at == CancelAt)
                status.Cancelled = true;
            // Returns before the record is marked, so the mark has no result for this candidate.
            if (at == FailAt)
                return false;
            TDesignRecord R = D.GetDesignDataRecord();
            R.MemberCalculated = true;
            R.MemberOK = at == PassAt;
            D.PutDesignDataRecord(R);
            return true;
        };
        return j;
    }
    // Every solid candidate in the order of the lists: numbers 1 to 6,
    // widths of the grade, the depths of each width.
    QList<Candidate> solidOrder(const QString& Grade) const
    {
        QList<Candidate> all;
        const QString db = job.system.GetDataBaseSystemPath(shippedData(), false);
        const QString odb = job.system.GetDataBaseSystemPath(shippedData(), true);
        QStringList widths;
        sizes.GetWidths(mct_Australia, Pine, Grade, shippedData(), db, odb, widths, true, ALL, false, -1);
        // The number of members changes slowest and the depth fastest. If two widths have 3 and 4
        // depths, each number covers 7 sizes and the whole list holds 42.
        for (int n = 1; n <= 6; ++n)
            for (const QString& w : widths) {
                // The depths are asked for again for each width, because they can differ from one
                // width to the next.
                QStringList depths;
                sizes.GetDepths(mct_Australia, Pine, Grade, shippedData(), db, odb, w.toInt(), depths, true, ALL,
                                false, -1);
                for (const QString& d : depths)
                    all << Candidate{n, d.toInt(), w.toInt(), Grade, Pine};
            }
        return all;
    }
};

} // namespace

TEST(AutoSelectTimberSize, SolidCandidatesInOrderTheFirstPassKeptOrTheFormerSizeRestored)
{
    // This search is never run; it only supplies the grade and the full order that the table
    // needs.
    Search probe;
    const QString grade = probe.mark.GetGrade();
    ASSERT_FALSE(grade.isEmpty());
    const QList<Candidate> order = probe.solidOrder(grade);
    // Every number of members goes through the same sizes, so a sixth of the list belongs to each.
    const int perNumber = int(order.size()) / 6;
    ASSERT_GE(perNumber, 4) << "the pine of the shipped list has too few sizes";

    struct Case {
        const char* name;
        int passAt, failAt, cancelAt;
        int expectTried;   // 0: all
        bool found;
    };
    // With 20 sizes per number, place 23 is the third size with two members. Cancel at place 1
    // still leaves one try, since it is pressed during that calculation. In the last row the
    // failure at 3 ends the search, so the pass at 7 is never reached.
    const Case cases[] = {
        {"the first candidate passes", 1, 0, 0, 1, true},
        {"a candidate of two members passes", perNumber + 3, 0, 0, perNumber + 3, true},
        {"nothing passes", 0, 0, 0, 0, false},
        {"Cancel before the first candidate", 0, 0, 1, 1, false},
        {"Cancel at a candidate that does not pass", 0, 0, 5, 5, false},
        {"Cancel pressed at the passing candidate", 4, 0, 4, 4, true},
        {"a candidate that cannot be calculated", 7, 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh fixture, because a search changes the mark, the view and the
        // status.
        Search s;
        // a former size the lists show: the second width and its last depth
        s.view.VanrWidthEdit.text = s.view.VanrWidthEdit.items.value(1);
        s.mark.PutWidth(s.view.VanrWidthEdit.text.toInt());
        // The handler refills the depth list for the new width, so it must run before a depth is
        // picked from that list.
        TimberWidthChanged(TimberSender::WidthEdit, s.mark, s.model, shippedData(), s.job.system, s.sizes,
                           s.job.client, s.view);
        s.view.VanrDepthEdit.text = s.view.VanrDepthEdit.items.last();
        s.mark.PutDepth(s.view.VanrDepthEdit.text.toInt());
        s.mark.PutNumberOf(1);
        s.view.Current().VanrNumberOfEdit = 1;
        // Taken after the former size is in place, as this is what a search without a result has
        // to bring back.
        const TDesignRecord before = s.mark.GetDesignDataRecord();
        const QStringList depthsBefore = s.view.VanrDepthEdit.items;
        s.PassAt = c.passAt;
        s.FailAt = c.failAt;
        s.CancelAt = c.cancelAt;
        ScriptedPrompts prompts;
        SizeSearchJob job = s.searchJob();
        EXPECT_EQ(VanrAutoSelTimbClick(job), c.found);

        const int expected = c.expectTried ? c.expectTried : int(order.size());
        EXPECT_EQ(s.tried, order.mid(0, expected));
        EXPECT_EQ(s.status.Caption, "Calculating");
        // The status window must be released and the cursor put back however the search ended.
        EXPECT_TRUE(s.status.Freed);
        EXPECT_FALSE(s.view.BusyCursor);
        // One line is written for each candidate tried, so the last line can be compared with the
        // last candidate.
        ASSERT_EQ(s.status.Line2.size(), s.tried.size());
        const Candidate& last = s.tried.last();
        EXPECT_EQ(s.status.Line2.last(),
                  QStringLiteral("%1/%2x%3 %4 %5").arg(last.NumberOf).arg(last.Depth).arg(last.Width).arg(grade, Pine));
        const TDesignRecord after = s.mark.GetDesignDataRecord();
        EXPECT_EQ(after.Timber, Pine);
        EXPECT_EQ(after.Grade, grade);
        if (c.found) {
            // A successful search asks and says nothing; the new size simply appears in the mark
            // and the edits.
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
            EXPECT_EQ((Candidate{after.NumberOf, after.Depth, after.Width, after.Grade, after.Timber}), last);
            EXPECT_EQ(s.view.VanrDepthEdit.text, QString::number(last.Depth));
            EXPECT_EQ(s.view.VanrWidthEdit.text, QString::number(last.Width));
            EXPECT_EQ(s.view.Current().VanrNumberOfEdit, last.NumberOf);
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{"No sizes were found to work for Radiata Pine"});
            EXPECT_EQ(after.Depth, before.Depth);
            EXPECT_EQ(after.Width, before.Width);
            EXPECT_EQ(after.NumberOf, before.NumberOf);
            // the lists show the restored size too
            EXPECT_EQ(s.view.VanrWidthEdit.text, QString::number(before.Width));
            EXPECT_EQ(s.view.VanrDepthEdit.text, QString::number(before.Depth));
            // Searching other widths refills the depth list, so restoring the text alone would
            // leave the wrong depths to choose from.
            EXPECT_EQ(s.view.VanrDepthEdit.items, depthsBefore);
            EXPECT_EQ(s.view.Current().VanrNumberOfEdit, before.NumberOf);
        }
        // the mark is designed once more at the end, at the size it keeps
        EXPECT_FALSE(s.view.Current().MemberStatusBox.Lines.isEmpty());
    }
}

TEST(AutoSelectTimberSize, IJoistsStopAtFourMembersOverTheCodeList)
{
    Search s(IJoist);
    ASSERT_TRUE(s.view.Current().VanrIBeamPanelVisible);
    const QStringList codes = s.view.VanrIBeamCodeEdit.items;
    ASSERT_FALSE(codes.isEmpty());
    const QString former = s.mark.GetGrade();
    ScriptedPrompts prompts;
    SizeSearchJob job = s.searchJob();
    EXPECT_FALSE(VanrAutoSelTimbClick(job));
    QList<Candidate> order;
    // Products stop at four members where solid timber goes to six. Only the code changes between
    // tries, so the mark's depth and width are the same in every candidate.
    for (int n = 1; n <= 4; ++n)
        for (const QString& code : codes)
            order << Candidate{n, s.mark.GetDepth(), s.mark.GetWidth(), code, IJoist};
    EXPECT_EQ(s.tried, order);
    // The status line names a product by number, timber and code, without a size.
    EXPECT_EQ(s.status.Line2.value(0), QStringLiteral("1/I-Joist ") + codes.first());
    EXPECT_EQ(prompts.texts(), QStringList{"No sizes were found to work for I-Joist"});
    EXPECT_EQ(s.mark.GetGrade(), former);
    EXPECT_EQ(s.mark.GetNumberOf(), 1);
    EXPECT_EQ(s.view.VanrIBeamCodeEdit.text, former);
    EXPECT_EQ(s.view.VanrNumOfIBeamEdit, 1);

    // a code of three members passes
    Search t(IJoist);
    // Two full rounds of codes come first, so with 10 codes this is place 22: the second code with
    // three members.
    t.PassAt = 2 * int(codes.size()) + 2;
    SizeSearchJob second = t.searchJob();
    EXPECT_TRUE(VanrAutoSelTimbClick(second));
    EXPECT_EQ(t.mark.GetNumberOf(), 3);
    EXPECT_EQ(t.mark.GetGrade(), codes.value(1));
    EXPECT_EQ(t.view.VanrIBeamCodeEdit.text, codes.value(1));
    EXPECT_EQ(t.view.VanrNumOfIBeamEdit, 3);
}

TEST(AutoSelectTimberSize, EmptyListsTryNothingAndEveryNumberGoesThroughTheEditsHandler)
{
    Search s;
    // Without widths there is nothing to calculate, but the loop over the numbers of members still
    // runs.
    s.view.VanrWidthEdit.items.clear();
    SizeSearchJob job = s.searchJob();
    ScriptedPrompts prompts;
    EXPECT_FALSE(AutoSelectTimberSize(job));
    EXPECT_TRUE(s.tried.isEmpty());
    // each number of members was stored, designed and drawn
    EXPECT_EQ(s.view.Drawn, 6);
    // Called directly, the search leaves the last number it set; restoring the former size belongs
    // to the click handler.
    EXPECT_EQ(s.mark.GetNumberOf(), 6);
    EXPECT_TRUE(s.mark.GetDataChanged());

    Search i(IJoist);
    i.view.VanrIBeamCodeEdit.items.clear();
    SizeSearchJob ijob = i.searchJob();
    EXPECT_FALSE(AutoSelectTimberSize(ijob));
    EXPECT_TRUE(i.tried.isEmpty());
    // One drawing for each of the four numbers that products go through.
    EXPECT_EQ(i.view.Drawn, 4);

    // the edit's handler does nothing while a mark is being shown
    Search shown;
    SizeSearchJob sjob = shown.searchJob();
    // The job refers to this view, so setting the flag after the job was made still takes effect.
    shown.view.SettingUpDisplay = true;
    NumberOfChanged(sjob, 3);
    EXPECT_EQ(shown.mark.GetNumberOf(), 1);
    EXPECT_EQ(shown.view.Drawn, 0);
}

TEST(AutoSelectTimberSize, AMarkDrawnInTheTakeoffIsRefused)
{
    Search s;
    s.mark.PutMarkFromTakeoff(true);
    // Taken after the mark was flagged, so the comparison at the end covers the whole record,
    // including the flag.
    const TDesignRecord before = s.mark.GetDesignDataRecord();
    ScriptedPrompts prompts;
    SizeSearchJob job = s.searchJob();
    EXPECT_FALSE(VanrAutoSelTimbClick(job));
    EXPECT_EQ(prompts.texts(), QStringList{TakeoffMarkRefusal});
    EXPECT_TRUE(s.tried.isEmpty());
    // The refusal comes before the status window is shown, not after a search that found nothing.
    EXPECT_TRUE(s.status.Caption.isEmpty());
    EXPECT_EQ(s.mark.GetDesignDataRecord(), before);
}

TEST(AutoSelectTimberSize, TheRealCalculationKeepsTheFirstPassingSizeOfTheTwoSpanJoist)
{
    // two spans of 4.2 m at 600 centres: the smallest pine sections fail
    Search s;
    TDesignRecord R = s.mark.GetDesignDataRecord();
    R.SpanString = QStringLiteral("4200 4200");
    R.Spacing = 600;
    s.mark.PutDesignDataRecord(R);
    const QList<Candidate> order = s.solidOrder(s.mark.GetGrade());
    SizeSearchJob job = s.searchJob();
    // With an empty calculation the search falls back on the real design instead of the script.
    job.Calculate = {};
    ScriptedPrompts prompts;
    ASSERT_TRUE(VanrAutoSelTimbClick(job)) << prompts.texts().join("|").toStdString();
    const TDesignRecord found = s.mark.GetDesignDataRecord();
    EXPECT_TRUE(found.MemberOK);
    EXPECT_TRUE(s.view.Current().MemberStatusBox.Lines.value(0).endsWith(" is OK to use"))
        << s.view.Current().MemberStatusBox.Lines.join("|").toStdString();
    const Candidate kept{found.NumberOf, found.Depth, found.Width, found.Grade, found.Timber};
    // indexOf gives -1 for a size that is not in the list, so the check below rejects an unknown
    // size as well as the very first one.
    const int at = int(order.indexOf(kept));
    ASSERT_GT(at, 0) << "the first size should not pass";

    // every candidate before it fails on its own, the kept one passes
    DesignCalc::VanrCalculateInputs in;
    in.SystemPath = shippedData();
    in.CheckPenetrationLocation = true;
    auto passes = [&](const Candidate& c) {
        // Each candidate starts from a new copy of the found record with only number, depth and
        // width changed, so no result carries over from the one before.
        TDesignData D;
        D.PutDesignDataRecord(found);
        D.PutNumberOf(c.NumberOf);
        D.PutDepth(c.Depth);
        D.PutWidth(c.Width);
        bool tooMany = false;
        EXPECT_TRUE(DesignCalc::VanrCalculateMark(in, D, s.model, nullptr, nullptr, tooMany));
        return D.GetMemberOK();
    };
    // Together with the pass checked afterwards, this proves that the search kept the first
    // passing size and skipped none.
    for (int i = 0; i < at; ++i)
        EXPECT_FALSE(passes(order.at(i))) << order.at(i);
    EXPECT_TRUE(passes(kept));
}

namespace {

// The design-program dialogs with the range dialog answered by a script.
class RangeAnswer final : public DesignProgramDialogs {
public:
    int Asked = 0;
    DesignRangeOfTimberArgs Args;
    bool Ok = true;
    bool ShowDesignRangeOfTimberDlg(const DesignRangeOfTimberArgs& A, TDesignData& D, TKelvracompData&) override
    {
        ++Asked;
        Args = A;
        // Changes the mark only when the dialog is accepted, so the test can tell an adopted size
        // from a cancelled dialog.
        if (Ok)
            D.PutDepth(240);
        return Ok;
    }
};

// Installs the scripted dialogs and puts the previous ones back when it goes out of scope, even if
// an assertion leaves the test early. The dialogs passed in must outlive it, so they are declared
// first.
struct Installed {
    DesignProgramDialogs* previous;
    explicit Installed(DesignProgramDialogs* S) : previous(DesignProgramDialogServices::install(S)) {}
    ~Installed() { DesignProgramDialogServices::install(previous); }
};

} // namespace

TEST(DesignRangeTimberClick, RefusalsThenTheDialogWithTheJobsCostFileAndTheMarkShownAgain)
{
    Search s;
    RangeAnswer answer;
    Installed installed(&answer);
    QStringList roofLoadWidths;
    TKelvraCompCalcData calc;
    SizeSearchJob job = s.searchJob();
    {
        // Each block has its own prompts, so the texts of one refusal do not show up in the next.
        ScriptedPrompts prompts;
        s.mark.PutMarkFromTakeoff(true);
        EXPECT_FALSE(DesignRangeTimberClick(job, roofLoadWidths, calc));
        EXPECT_EQ(prompts.texts(), QStringList{TakeoffMarkRefusal});
        // Cleared so that the next refusal can only come from the status lines.
        s.mark.PutMarkFromTakeoff(false);
    }
    {
        // the line among others still refuses
        ScriptedPrompts prompts;
        s.view.Current().MemberStatusBox.Lines = QStringList{"No spacing has been entered.", NotCalculatedLine};
        EXPECT_FALSE(DesignRangeTimberClick(job, roofLoadWidths, calc));
        EXPECT_EQ(prompts.texts(), QStringList{NotEnoughInformation});
        // Neither refusal may have opened the dialog.
        EXPECT_EQ(answer.Asked, 0);
    }
    ScriptedPrompts prompts;
    s.view.Current().MemberStatusBox.Lines = QStringList{"A size is OK to use"};
    answer.Ok = false;
    EXPECT_FALSE(DesignRangeTimberClick(job, roofLoadWidths, calc));
    // After a cancelled dialog the old lines remain, which shows that the mark was not designed
    // again.
    EXPECT_EQ(s.view.Current().MemberStatusBox.Lines, QStringList{"A size is OK to use"});
    answer.Ok = true;
    EXPECT_TRUE(DesignRangeTimberClick(job, roofLoadWidths, calc));
    // Once for the cancelled dialog and once for the accepted one.
    EXPECT_EQ(answer.Asked, 2);
    EXPECT_EQ(answer.Args.SystemPath, shippedData());
    EXPECT_EQ(answer.Args.FName, "JOB");
    // The expected file is worked out from the paths the dialog itself received, so paths and cost
    // file have to agree.
    EXPECT_EQ(answer.Args.TimberCostFile,
              s.job.client.GetTimberCostProfileToUse(answer.Args.DataBaseSystemPath,
                                                     answer.Args.OrigionalDataBaseSystemPath, answer.Args.FPath,
                                                     "JOB"));
    EXPECT_FALSE(answer.Args.TimberCostFile.isEmpty());
    EXPECT_EQ(answer.Args.TimberSizes, &s.sizes);
    // shown again with the size adopted, and designed
    EXPECT_EQ(s.mark.GetDepth(), 240);
    // The line set by hand is gone, so the mark was designed anew at the adopted depth.
    EXPECT_NE(s.view.Current().MemberStatusBox.Lines, QStringList{"A size is OK to use"});
}
