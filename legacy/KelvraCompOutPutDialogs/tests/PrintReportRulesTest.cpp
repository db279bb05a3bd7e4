// The print report dialog's rules on fixture jobs: which items a job's
// files allow, the marks grid, the template pages, the selection check
// and the hand-over to a recording pipeline.
#include "legacy/KelvraCompOutPutDialogs/KelvraCompPrintReportDialog.h"
#include "legacy/KelvraCompOutPutDialogs/PrintReportRules.h"

#include "OutputJobFixture.h"
#include "core/guitests/GuiTestApp.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompSelectDateDlg.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace KelvraCompOutPutDialogs;
using namespace OutputJobFixture;
using R = PrintReportRules;

namespace {

// Lives outside the pipeline because the pipeline is handed over in a unique_ptr and its owner may
// be gone by the time a test reads the result.
struct Recorded {
    int calls = 0;
    PrintReportRequest last;
};

// Stands in for the real output step. It answers true, so a Print that gets past the selection
// check succeeds without producing a page, and the number of calls shows whether the check let it
// through.
class RecordingPipeline final : public ReportPipeline
{
public:
    // Keeps a reference, so the Recorded must outlive the rules or the dialog that owns the
    // pipeline.
    explicit RecordingPipeline(Recorded& into) : m_into(into) {}
    bool PrintReport(const PrintReportRequest& Request) override
    {
        ++m_into.calls;
        // The lists in the request are copied, but its pointers to the settings and the job
        // details still lead to the test's own objects, which lets a test compare addresses.
        m_into.last = Request;
        return true;
    }

private:
    Recorded& m_into;
};

// One job with its folders and the objects the dialog is given.
struct JobSet {
    // Members are initialised in the order they are declared. The folders stand above settings
    // because settingsFor takes two of them, so moving settings up would hand it folders that do
    // not exist yet.
    TestFolder program;
    TestFolder jobFolder;
    TestFolder database;
    std::unique_ptr<TKelvraSystemData> settings = settingsFor(program, jobFolder);
    TClientData client;
    TSystemData system;
    Recorded recorded;

    // Makes rules ready for FormShow and leaves that call to the test, which can still install
    // callbacks or replace the printers first. The rules refer to members of this JobSet, so
    // declare the JobSet before the rules and let it go out of scope after them.
    std::unique_ptr<R> rules(bool autoSelect = false)
    {
        auto r = std::make_unique<R>(*settings, client, system, program.path(), database.path(), autoSelect,
                                     LegacyDialogs::DialogHost{});
        r->SetPipeline(std::make_unique<RecordingPipeline>(recorded));
        // A single printer without PDF in its name, in portrait. Tests about PDF printers or
        // landscape call SetPrinters again before FormShow.
        r->SetPrinters({QStringLiteral("Office")}, QStringLiteral("Office"), false);
        // A fixed day keeps the date expectations independent of the clock; it turns up again as
        // 29/12/2026 in the settings after a print.
        r->SetToday(QDate(2026, 12, 29));
        r->Create();
        return r;
    }
};

// Writes a grid row as its mark, a bar, then S for the schedule column and C for the comps column.
// A mark ticked in comps alone reads "B1|C", one ticked in neither reads "B1|", so one list
// comparison covers order and both columns.
QStringList marksOf(const R& rules)
{
    QStringList marks;
    for (const R::Row& row : rules.Rows())
        marks.append(row.mark + (row.sched ? "|S" : "|") + (row.comps ? "C" : ""));
    return marks;
}

} // namespace

// No member file is written here, so whatever is enabled comes from the other job files, and the
// marks group and the frame label must stay off throughout.
TEST(PrintReportRules, ItemsFollowTheJobsFiles)
{
    struct Case {
        QStringList files;
        QList<R::Item> enabled;
    };
    // Files on the left, and on the right the complete set of items they enable. ".3LDS" and
    // ".LDS" lead to the same item, and the last case also covers the item that is hidden without
    // its file.
    const QList<Case> cases = {
        {{}, {}},
        {{".3LDS"}, {R::Load}},
        {{".LDS"}, {R::Load}},
        {{".WND", ".RAM", ".BRK"}, {R::Wind, R::RammedEarth, R::Brick}},
        {{".BDX", ".FOT"}, {R::Slab, R::FootingSchedule, R::FootingCalculation}},
        {{".CON"}, {R::Connection}},
    };
    for (const Case& c : cases) {
        // A new job for each case, because files left from the case before would enable further
        // items.
        JobSet job;
        for (const QString& f : c.files)
            touch(job.jobFolder, f);
        auto rules = job.rules();
        rules->FormShow();
        // Runs over every item instead of the expected ones alone, so an item enabled by mistake
        // fails as well.
        for (int i = 0; i < R::ItemCount; ++i)
            EXPECT_EQ(rules->item(R::Item(i)).enabled, c.enabled.contains(R::Item(i)))
                << c.files.join(',').toStdString() << " item " << i;
        // Connection is hidden when its file is absent, not merely disabled.
        EXPECT_EQ(rules->item(R::Connection).visible, c.files.contains(".CON"));
        EXPECT_FALSE(rules->MarksGroupVisible());
        EXPECT_FALSE(rules->FrameSummaryLabelEnabled());
    }
}

// The frame reaction item hangs on two conditions: the job has an imported frame, and the imported
// frame item is ticked. The first job lacks the frame; the second meets the conditions one after
// the other.
TEST(PrintReportRules, MemberFileEnablesMemberItemsAndTheFrameBoxOnlyWithAFrame)
{
    JobSet job;
    // Without further arguments a beam is ticked for both the schedule and the comps. The second
    // and third arguments set these two ticks, and the fourth marks an imported frame.
    writeMembers(job.jobFolder, {beam("B1"), beam("B2")});
    auto rules = job.rules();
    rules->FormShow();
    EXPECT_TRUE(rules->MarksGroupVisible());
    for (R::Item i : {R::Schedule, R::Summary, R::DetailCalc, R::AllCalcs, R::MemberSummary})
        EXPECT_TRUE(rules->item(i).enabled) << i;
    EXPECT_FALSE(rules->item(R::ImportedFrame).enabled);
    EXPECT_FALSE(rules->item(R::FrameReaction).enabled);

    JobSet framed;
    writeMembers(framed.jobFolder, {beam("B1"), beam("F1", true, true, true)});
    auto withFrame = framed.rules();
    withFrame->FormShow();
    EXPECT_TRUE(withFrame->item(R::ImportedFrame).enabled);
    EXPECT_TRUE(withFrame->FrameSummaryLabelEnabled());
    // The frame is there, but its item is not ticked yet, so the reaction item has to wait.
    EXPECT_FALSE(withFrame->item(R::FrameReaction).enabled);
    withFrame->SetItemChecked(R::ImportedFrame, true);
    EXPECT_TRUE(withFrame->item(R::FrameReaction).enabled);
    withFrame->SetItemChecked(R::FrameReaction, true);
    // Unticking the frame item must also remove the reaction tick. Disabling alone would leave a
    // ticked item that the user can no longer untick.
    withFrame->SetItemChecked(R::ImportedFrame, false);
    EXPECT_FALSE(withFrame->item(R::FrameReaction).enabled);
    EXPECT_FALSE(withFrame->item(R::FrameReaction).checked);
}

// The summary needs calculated comps, and imported frames do not count as such. B1 is out of the
// comps and F1 is a frame, so the full comps list holds F1 while the calculated one is empty.
TEST(PrintReportRules, OnlyImportedFramesInCompsLeaveTheSummaryDisabled)
{
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1", true, false), beam("F1", true, true, true)});
    auto rules = job.rules();
    rules->FormShow();
    EXPECT_FALSE(rules->item(R::Summary).enabled);
    EXPECT_EQ(rules->AllCompsList(), QStringList{"F1"});
    EXPECT_TRUE(rules->CalculatedCompsList().isEmpty());
}

// Ticking everything has to deal with an item that becomes enabled on the way: the frame reaction
// opens up when the imported frame is ticked, and must end up ticked in the same call.
TEST(PrintReportRules, SelectAllTicksEveryEnabledItemWithTheFrameReaction)
{
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1"), beam("F1", true, true, true)});
    touch(job.jobFolder, ".WND");
    auto rules = job.rules();
    rules->FormShow();
    rules->ItemsSelectAll(true);
    // Compares the state after the call. Load has no file here, so it must be neither enabled nor
    // ticked, while the wind item must be both.
    for (int i = 0; i < R::ItemCount; ++i)
        EXPECT_EQ(rules->item(R::Item(i)).checked, rules->item(R::Item(i)).enabled) << i;
    EXPECT_TRUE(rules->item(R::FrameReaction).checked);
    EXPECT_FALSE(rules->item(R::Load).checked);
    rules->ItemsSelectAll(false);
    for (int i = 0; i < R::ItemCount; ++i)
        EXPECT_FALSE(rules->item(R::Item(i)).checked) << i;
    // With the imported frame unticked again, the reaction item falls back to disabled.
    EXPECT_FALSE(rules->item(R::FrameReaction).enabled);
}

// With the autoSelect flag, FormShow ticks a fixed choice of items. It leaves out both kinds of
// detailed calculations, which the selection check would refuse if they were ticked together.
TEST(PrintReportRules, AutoSelectTicksTheNamedItemsOnly)
{
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1"), beam("F1", true, true, true)});
    // The files for all these items exist, so the ones found unticked below were passed over by
    // the choice and not held back by a missing file.
    for (const char* f : {".WND", ".LDS", ".FOT", ".BDX", ".RAM", ".BRK", ".CON"})
        touch(job.jobFolder, f);
    auto rules = job.rules(true);
    rules->FormShow();
    for (R::Item i : {R::Wind, R::Load, R::Schedule, R::ImportedFrame, R::FrameReaction, R::Summary,
                      R::FootingCalculation, R::Slab, R::RammedEarth, R::Brick})
        EXPECT_TRUE(rules->item(i).checked) << i;
    for (R::Item i : {R::DetailCalc, R::AllCalcs, R::MemberSummary, R::FootingSchedule, R::Connection})
        EXPECT_FALSE(rules->item(i).checked) << i;
}

// Covers the order of the rows, the lists drawn from the two columns, and the clicks. Ancillary
// marks get a "~" in front, follow the member marks and have no comps tick.
TEST(PrintReportRules, GridListsMarksThenAncillaryMarksAlwaysOnTheSchedule)
{
    JobSet job;
    // Written out of name order on purpose: B2 comes first in the file, yet B1 must be the first
    // row once the settings ask for name order.
    writeMembers(job.jobFolder, {beam("B2", true, false), beam("B1", false, true), beam("F1", true, true, true)});
    writeAncillary(job.jobFolder, {"L1", "L2"});
    job.settings->PutPrintSetInOrder(KelvraCompMemberDataTransfer::OrderByName);
    auto rules = job.rules();
    rules->FormShow();
    EXPECT_EQ(marksOf(*rules), QStringList({"B1|C", "B2|S", "F1|SC", "~L1|S", "~L2|S"}));
    EXPECT_EQ(rules->ScheduleList(), QStringList({"B2", "F1", "~L1", "~L2"}));
    // B1 and F1 are both ticked in comps. F1 is an imported frame, so it stays in this list and
    // drops out of the calculated one checked next.
    EXPECT_EQ(rules->AllCompsList(), QStringList({"B1", "F1"}));
    EXPECT_EQ(rules->CalculatedCompsList(), QStringList({"B1"}));

    // a click in Comps of an ancillary row does nothing; in Sched it toggles
    rules->ClickCell(2, 3);
    // ClickCell takes the column, then the row: column 1 is the schedule, 2 the comps and 0 the
    // mark itself. Row 3 is ~L1, which loses its S here.
    rules->ClickCell(1, 3);
    // A click on the mark's own column changes nothing, so B1 still reads "B1|C" below.
    rules->ClickCell(0, 0);
    rules->ClickCell(2, 1);
    EXPECT_EQ(marksOf(*rules), QStringList({"B1|C", "B2|SC", "F1|SC", "~L1|", "~L2|S"}));
    // Selecting all comps passes over the ancillary rows, whereas selecting all for the schedule
    // includes them, which is why ~L1 gets its S back and no C.
    rules->SelectAllComps(true);
    rules->SelectAllSched(true);
    EXPECT_EQ(marksOf(*rules), QStringList({"B1|SC", "B2|SC", "F1|SC", "~L1|S", "~L2|S"}));
    rules->SelectAllComps(false);
    rules->SelectAllSched(false);
    EXPECT_EQ(marksOf(*rules), QStringList({"B1|", "B2|", "F1|", "~L1|", "~L2|"}));
}

// Checks the size calculation as a table first and then through a filled dialog, so a wrong row
// count handed over by the dialog shows up too.
TEST(PrintReportRules, GridSizeGrowsToItsLimitAndMakesRoomForTheScrollBar)
{
    struct Case {
        int marks;
        QSize size;
    };
    // Eight marks need 19 * 9 + 3 = 174 pixels and fit. Nine would need 193, over the limit of
    // 191, so the height stops there and the width grows by 16, from 142 to 158, for the scroll
    // bar.
    for (const Case& c : {Case{0, {142, 22}}, Case{5, {142, 117}}, Case{8, {142, 174}}, Case{9, {158, 191}},
                          Case{10, {158, 191}}, Case{200, {158, 191}}}) {
        // the heading row and the marks, each 18 pixels and its grid line
        const int height = std::min(191, 19 * (c.marks + 1) + 3);
        // Holds the table itself to the formula, so that a mistyped height is caught before it is
        // used as the expected value.
        EXPECT_EQ(c.size.height(), height);
        // GridSize counts rows with the heading included, hence one more than the marks.
        EXPECT_EQ(R::GridSize(c.marks + 1), c.size) << c.marks;
    }
    JobSet job;
    QList<TBeamDetails> marks;
    for (int i = 1; i <= 10; ++i)
        marks.append(beam(QStringLiteral("B%1").arg(i)));
    writeMembers(job.jobFolder, marks);
    auto rules = job.rules();
    rules->FormShow();
    EXPECT_EQ(rules->GridSize(), QSize(158, 191));
}

// Each date command refills its own column from the edit dates and leaves the other column alone,
// ticks made by hand included. The day given counts as modified.
TEST(PrintReportRules, ModifiedAfterDateRefillsOneColumnAndKeepsTheOther)
{
    JobSet job;
    // The dates are picked around the two cut-offs: A was edited the day before B, and C a month
    // earlier. C also starts without a comps tick.
    writeMembers(job.jobFolder, {beam("A", true, true, false, {2024, 3, 1}), beam("B", true, true, false, {2024, 3, 2}),
                                 beam("C", true, false, false, {2024, 2, 1})});
    writeAncillary(job.jobFolder, {"L1"});
    auto rules = job.rules();
    QList<QDate> answers;
    // Captures answers by reference, so dates put in later are seen. An empty list stands for a
    // cancelled date dialog, which is what the last command of the test meets.
    rules->SetAskDate([&](TDateTime& date) {
        if (answers.isEmpty())
            return false;
        date = DateTimeValue::fromDate(answers.takeFirst());
        return true;
    });
    rules->FormShow();
    rules->ClickCell(2, 0); // A's Comps off by hand
    // a mark edited on the cut-off day is selected
    answers = {QDate(2024, 3, 2)};
    rules->SelectSchedModifiedAfterDate();
    // With 2 March as the cut-off, A and C leave the schedule and B stays. A still has no C, so
    // the tick removed by hand was not brought back.
    EXPECT_EQ(marksOf(*rules), QStringList({"A|", "B|SC", "C|", "~L1|S"}));
    answers = {QDate(2024, 3, 1)};
    rules->SelectCompsModifiedAfterDate();
    // With 1 March A qualifies again, now for the comps. Its schedule column stays empty from the
    // step before, and C with its February date is still out.
    EXPECT_EQ(marksOf(*rules), QStringList({"A|C", "B|SC", "C|", "~L1|S"}));
    // a late cut-off: the ancillary mark stays on the schedule
    answers = {QDate(2030, 1, 1)};
    rules->SelectSchedModifiedAfterDate();
    EXPECT_EQ(marksOf(*rules), QStringList({"A|C", "B|C", "C|", "~L1|S"}));
    // cancelled: nothing changes
    rules->SelectCompsModifiedAfterDate();
    EXPECT_EQ(marksOf(*rules), QStringList({"A|C", "B|C", "C|", "~L1|S"}));
}

// The two lists part ways on closing: standard ticks go back to what the front data held when the
// dialog opened, extra ticks are saved as they stand.
TEST(PrintReportRules, TemplateTicksFollowTheFrontDataAndCloseRestoresTheStandardOnes)
{
    JobSet job;
    // Standard templates come from the database folder, extra ones from the job folder. The lower
    // case "appendix" shows that sorting ignores case; by character code it would come last.
    templates(job.database.path(), {"Cover", "appendix", "Bracing"});
    templates(job.jobFolder.path(), {"Site", "Photos"});
    {
        TKelvraFrontData front;
        front.PutTemplatesToPrint("Cover");
        front.PutExtraTemplatesToPrint("Site");
        // The front data must be on disk before FormShow reads it, so a failed save ends the test
        // here.
        ASSERT_TRUE(front.Save(job.jobFolder.path(), Job));
    }
    {
        auto rules = job.rules();
        rules->FormShow();
        ASSERT_EQ(rules->StdTemplates().size(), 3);
        EXPECT_EQ(rules->StdTemplates()[0].name, QStringLiteral("appendix"));
        EXPECT_EQ(rules->StdTemplates()[1].name, QStringLiteral("Bracing"));
        // Cover is third after appendix and Bracing, and it is ticked because the saved front data
        // names it.
        EXPECT_TRUE(rules->StdTemplates()[2].checked);
        EXPECT_EQ(rules->ExtraTemplates()[1].name, QStringLiteral("Site"));
        EXPECT_TRUE(rules->ExtraTemplates()[1].checked);
        EXPECT_TRUE(rules->HandCalcEnabled());
        rules->SetStdTemplateChecked(2, false);
        rules->SetExtraTemplateChecked(1, false);
        // Hand calculation pages need at least one ticked template in either list, and the last
        // one has just been unticked.
        EXPECT_FALSE(rules->HandCalcEnabled());
        rules->SetStdTemplateChecked(0, true);
        rules->SetStdTemplateChecked(1, true);
        rules->SetExtraTemplateChecked(0, true);
        EXPECT_TRUE(rules->HandCalcEnabled());
        // The front data in memory follows the ticks at once, before anything is saved.
        EXPECT_EQ(rules->FrontData().GetTemplatestoPrint(0), QStringLiteral("appendix"));
        EXPECT_EQ(rules->FrontData().GetTemplatestoPrint(1), QStringLiteral("Bracing"));
        EXPECT_TRUE(rules->FrontData().GetDataChanged());
        // Puts Cover back in place of appendix and Bracing, keeps Photos as the extra tick and
        // writes the front data, which is then read afresh from disk below.
        rules->Close();
    }
    TKelvraFrontData after;
    ASSERT_TRUE(after.Load(job.jobFolder.path(), Job));
    ASSERT_EQ(after.GetNumberOfTemplatesToPrint(), 1);
    EXPECT_EQ(after.GetTemplatestoPrint(0), QStringLiteral("Cover"));
    ASSERT_EQ(after.GetNumberOfExtraTemplatesToPrint(), 1);
    EXPECT_EQ(after.GetExtraTemplatestoPrint(0), QStringLiteral("Photos"));
}

// Counts the front data's entries and not the ticks, so it also proves that the command passes its
// change on for both lists, in both directions.
TEST(PrintReportRules, TemplateSelectAllTicksBothLists)
{
    JobSet job;
    templates(job.database.path(), {"Cover"});
    templates(job.jobFolder.path(), {"Site", "Photos"});
    auto rules = job.rules();
    rules->FormShow();
    rules->TemplatesSelectAll(true);
    EXPECT_EQ(rules->FrontData().GetNumberOfTemplatesToPrint(), 1);
    EXPECT_EQ(rules->FrontData().GetNumberOfExtraTemplatesToPrint(), 2);
    rules->TemplatesSelectAll(false);
    EXPECT_EQ(rules->FrontData().GetNumberOfTemplatesToPrint(), 0);
    EXPECT_EQ(rules->FrontData().GetNumberOfExtraTemplatesToPrint(), 0);
}

// SelectionCheckMessage works out the text, and SelectionCheck shows it and answers whether
// printing may go on. Both are run on the same selection and must agree.
TEST(PrintReportRules, SelectionCheckGivesEachMessageWordForWord)
{
    struct Case {
        const char* name;
        QList<TBeamDetails> marks;
        QList<R::Item> ticked;
        QString message;
        bool compsClearedAfter = false; // the Comps column emptied after ticking
    };
    // The order of the checks matters. With the comps emptied, "no calculated comps" breaks the
    // summary rule and the frame rule together and must report the summary one; the next case
    // leaves the summary unticked to reach the frame message.
    const QList<Case> cases = {
        {"nothing", {beam("B1")}, {}, PrintReportMessages::NoOptions},
        {"frame reaction alone", {beam("F1", true, true, true)}, {R::ImportedFrame}, QString()},
        {"no schedule marks", {beam("B1", false, true)}, {R::Schedule}, PrintReportMessages::NoScheduleMarks},
        {"no calculated comps", {beam("B1"), beam("F1", true, true, true)}, {R::Schedule, R::ImportedFrame, R::Summary},
         PrintReportMessages::NoCompsMarks, true},
        {"no frame comps", {beam("B1"), beam("F1", true, true, true)}, {R::Schedule, R::ImportedFrame},
         PrintReportMessages::NoFrameMarks, true},
        {"no detailed calcs", {beam("B1", true, false)}, {R::DetailCalc}, PrintReportMessages::NoDetailedCalcsMarks},
        {"both detailed calcs", {beam("B1")}, {R::DetailCalc, R::AllCalcs}, PrintReportMessages::BothDetailedCalcs},
        {"valid", {beam("B1")}, {R::Schedule, R::Summary, R::AllCalcs}, QString()},
    };
    for (const Case& c : cases) {
        JobSet job;
        writeMembers(job.jobFolder, c.marks);
        auto rules = job.rules();
        rules->FormShow();
        for (R::Item i : c.ticked)
            rules->SetItemChecked(i, true);
        // Makes sure the ticks were accepted. A disabled item would stay unticked, and the case
        // would then test another selection than the one it names.
        for (R::Item i : c.ticked)
            ASSERT_TRUE(rules->item(i).checked) << c.name << " " << i;
        // Emptied after ticking because the summary item is disabled when there are no calculated
        // comps, so the selection could not be built the other way round.
        if (c.compsClearedAfter)
            rules->SelectAllComps(false);
        EXPECT_EQ(rules->SelectionCheckMessage(), c.message) << c.name;
        ScriptedPrompts prompts;
        EXPECT_EQ(rules->SelectionCheck(), c.message.isEmpty()) << c.name;
        // A valid selection must raise no prompt at all, and a refused one exactly one.
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
    // the last check, with two blanks after the first full stop
    EXPECT_TRUE(PrintReportMessages::BothDetailedCalcs.contains("Calcs.  Select only one"));
}

// Both marks are in the comps and on the schedule, so the earlier checks pass and the clash
// between the two detailed calculations is what stops the print. The pipeline must not be reached.
TEST(PrintReportRules, BothDetailedCalcsFailEvenWithEverythingElseValid)
{
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1"), beam("F1", true, true, true)});
    auto rules = job.rules();
    rules->FormShow();
    rules->ItemsSelectAll(true);
    ScriptedPrompts prompts;
    EXPECT_FALSE(rules->Print(true, DLL_Canvas{}));
    EXPECT_EQ(prompts.texts(), QStringList{PrintReportMessages::BothDetailedCalcs});
    EXPECT_EQ(job.recorded.calls, 0);
}

// Follows one full selection into the request: the mark lists, the pointers, the paths, the page
// numbers and every item flag, then the values that Print stores in the settings.
TEST(PrintReportRules, PrintHandsTheListsAndFlagsToThePipelineInOrder)
{
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1"), beam("B2", true, false), beam("F1", true, true, true)});
    writeAncillary(job.jobFolder, {"L1"});
    touch(job.jobFolder, ".WND");
    touch(job.jobFolder, ".BRK");
    touch(job.jobFolder, ".CON");
    // Set to false here and to true through the rules further down, so the flag in the request can
    // be told apart from the system's starting value.
    job.system.PutPrintBorderAroundSched(false);
    auto rules = job.rules();
    rules->FormShow();
    // ImportedFrame stands before FrameReaction in this list because the reaction item is disabled
    // until the frame item is ticked.
    for (R::Item i : {R::Wind, R::Schedule, R::ImportedFrame, R::FrameReaction, R::Summary, R::AllCalcs, R::Brick,
                      R::Connection})
        rules->SetItemChecked(i, true);
    rules->SetPrintBorderAroundSched(true);
    rules->PageLetter = "A";
    rules->StartPageNumber = 5;
    rules->HandCalcPages = 3;
    rules->BothSides = true;
    rules->PrintSTDFormsToAssignedPrinter = true;
    ScriptedPrompts prompts;
    ASSERT_TRUE(rules->Print(false, DLL_Canvas{}));
    EXPECT_TRUE(prompts.texts().isEmpty());
    ASSERT_EQ(job.recorded.calls, 1);
    const PrintReportRequest& r = job.recorded.last;
    EXPECT_EQ(r.ScheduleMarks, QStringList({"B1", "B2", "F1", "~L1"}));
    EXPECT_EQ(r.AllCompsMarks, QStringList({"B1", "F1"}));
    // B2 is out of the comps and F1 is an imported frame, which leaves B1 alone.
    EXPECT_EQ(r.CalculatedCompsMarks, QStringList({"B1"}));
    // Compares addresses: the pipeline must receive the objects the dialog was given and not
    // copies of them.
    EXPECT_EQ(r.SystemSettings, &job.system);
    EXPECT_EQ(r.Settings, job.settings.get());
    EXPECT_EQ(r.JobDetails, &job.client);
    EXPECT_EQ(r.SystemPath, job.program.path());
    EXPECT_EQ(r.DataBaseSystemPath, job.database.path());
    // The request holds one less than the number entered, so 5 becomes 4. HandCalcPages goes
    // through unchanged.
    EXPECT_EQ(r.StartPageNumber, 4);
    EXPECT_EQ(r.HandCalcPages, 3);
    EXPECT_FALSE(r.ToPrinter);
    EXPECT_TRUE(r.PrintSTDFormsToAssignedPrinter);
    // Takes the flags in one fixed order, so that items left unticked, such as the load and the
    // slab, are checked as false along with the ticked ones.
    const QList<bool> flags = {r.Wind,           r.Load,          r.Schedule,        r.ImportedFrameSummary,
                               r.FrameReactionReport, r.CalculationSummary, r.CriticalDetailCalcs,
                               r.AllDetailedCalcs, r.MemberSummary, r.FootingSchedule, r.FootingCalculation,
                               r.Brick,          r.Slab,          r.RammedEarth,     r.Connections,
                               r.PrintBorderAroundSchedule};
    EXPECT_EQ(flags, QList<bool>({true, false, true, true, true, true, false, true, false, false, false, true, false,
                                  false, true, true}));
    // Print also writes these choices back to the settings, and the date is the day fixed in
    // JobSet::rules.
    EXPECT_EQ(job.settings->GetPageLetter(), QStringLiteral("A"));
    EXPECT_TRUE(job.settings->GetPrintBothSideOfPage());
    EXPECT_EQ(job.settings->GetPrintDate(), QStringLiteral("29/12/2026"));
}

// The first job has no PDF printer and can still print to PDF. The second one covers how the list
// is filtered and which chosen name is stored.
TEST(PrintReportRules, PrintToPDFNeedsNoPDFQueueAndTheListHoldsOnlyPDFPrinters)
{
    JobSet job;
    auto rules = job.rules();
    rules->FormShow();
    EXPECT_TRUE(rules->PDFPrinters().isEmpty());
    EXPECT_TRUE(rules->PrintToPDFEnabled());

    JobSet other;
    {
        TKelvraFrontData front;
        front.PutPDFPrinterName("Adobe Acrobat");
        ASSERT_TRUE(front.Save(other.jobFolder.path(), Job));
    }
    auto listed = other.rules();
    listed->SetPrinters({"Office", "Cute pdf", "Adobe Acrobat", "Laser"}, "Laser", true);
    listed->FormShow();
    // Office and Laser are left out and the rest is sorted. Adobe Acrobat belongs here although
    // its name does not contain "pdf".
    EXPECT_EQ(listed->PDFPrinters(), QStringList({"Adobe Acrobat", "Cute pdf"}));
    EXPECT_EQ(listed->PDFPrinter, QStringLiteral("Adobe Acrobat"));
    EXPECT_EQ(listed->PrinterLabel(), QStringLiteral("Selected Printer : Laser"));
    EXPECT_EQ(listed->OrientationLabel(), QStringLiteral("Orientation : Landscape"));
    // a name that is no installed printer is not stored
    touch(other.jobFolder, ".WND");
    // FormShow runs again to pick up the .WND file made a line earlier; without it the wind item
    // would stay disabled and Print would stop at the selection check.
    listed->FormShow();
    listed->SetItemChecked(R::Wind, true);
    listed->PDFPrinter = "Nowhere PDF";
    // An unknown name does not stop the print. It is just not taken over, so the stored name is
    // still the one saved at the start.
    ASSERT_TRUE(listed->Print(false, DLL_Canvas{}));
    EXPECT_EQ(listed->FrontData().GetPDFPrinterName(), QStringLiteral("Adobe Acrobat"));
    listed->PDFPrinter = "Cute pdf";
    ASSERT_TRUE(listed->Print(false, DLL_Canvas{}));
    EXPECT_EQ(listed->FrontData().GetPDFPrinterName(), QStringLiteral("Cute pdf"));
}

// Both pick commands write the day and month without leading zeros, so 5 March 2021 becomes
// 5/3/2021. The certification date goes into the front data file on closing.
TEST(PrintReportRules, DatesAreShownWithoutLeadingZerosAndTheCertificationDateIsStored)
{
    EXPECT_EQ(ShownDate(QDate(2021, 3, 5)), QStringLiteral("5/3/2021"));
    JobSet job;
    job.settings->PutPrintDate("1/1/2020");
    auto rules = job.rules();
    rules->SetAskDate([](TDateTime& date) {
        // Runs for both picks, so the print date's dialog starts on today as well, although
        // 1/1/2020 is the date stored.
        EXPECT_EQ(DateTimeValue::toDate(date), QDate(2026, 12, 29)); // starts on today
        date = DateTimeValue::fromDate({2021, 3, 5});
        return true;
    });
    rules->FormShow();
    EXPECT_EQ(rules->PrintDate(), QStringLiteral("1/1/2020"));
    rules->PickCertificationDate();
    EXPECT_EQ(rules->CertificationDate(), QStringLiteral("5/3/2021"));
    rules->PickPrintDate();
    EXPECT_EQ(rules->PrintDate(), QStringLiteral("5/3/2021"));
    rules->Close();
    TKelvraFrontData after;
    after.Load(job.jobFolder.path(), Job);
    EXPECT_EQ(after.GetCertificationDate(), QStringLiteral("5/3/2021"));
}

// B1 is in the comps but not on the schedule, so the first attempt ends in a message and the
// callback is not called. After ticking the column the callback gets the mark.
TEST(PrintReportRules, ConfigureScheduleNeedsScheduleMarks)
{
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1", false, true)});
    auto rules = job.rules();
    QStringList opened;
    rules->SetShowSchedule([&](const QStringList& marks) { opened = marks; });
    rules->FormShow();
    ScriptedPrompts prompts;
    rules->ConfigureSchedule();
    EXPECT_EQ(prompts.texts(), QStringList{PrintReportMessages::NoMarksToConfigure});
    EXPECT_TRUE(opened.isEmpty());
    rules->SelectAllSched(true);
    rules->ConfigureSchedule();
    EXPECT_EQ(opened, QStringList{"B1"});
}

// The form over a job: cancelled after changing the ticks of both template
// lists, the standard ticks are back and the extra ones kept.
TEST(PrintReportDlg, CancelRestoresStdFormsTicksAndKeepsExtraPages)
{
    // Widgets need a running Qt application, so this comes before the form is made.
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1")});
    templates(job.database.path(), {"Cover", "Bracing"});
    templates(job.jobFolder.path(), {"Site"});
    {
        TKelvraFrontData front;
        front.PutTemplatesToPrint("Cover");
        ASSERT_TRUE(front.Save(job.jobFolder.path(), Job));
    }
    // Installed before the form opens, because ShowPrintReportDlg does not return until the form
    // is closed. An ASSERT in here leaves the lambda alone and not the test, so the form would
    // stay open after it.
    whenModal<TPrintReportDlg>([](TPrintReportDlg* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Print Report"));
        ASSERT_EQ(form->TemplatesToIncludeSelect->count(), 2);
        // Sorted by name, Bracing is item 0 and Cover item 1, the one the saved front data ticks.
        EXPECT_EQ(form->TemplatesToIncludeSelect->item(1)->checkState(), Qt::Checked);
        form->TemplatesToIncludeSelect->item(0)->setCheckState(Qt::Checked);
        form->TemplatesToIncludeSelect->item(1)->setCheckState(Qt::Unchecked);
        form->ExtraTemplatesToIncludeSelect->item(0)->setCheckState(Qt::Checked);
        EXPECT_EQ(form->PrintMembList->rowCount(), 1);
        // Column 1 is the schedule, and a star stands for a tick.
        EXPECT_EQ(form->PrintMembList->item(0, 1)->text(), QStringLiteral("*"));
        EXPECT_TRUE(form->ToPDFBtn->isEnabled());
        EXPECT_TRUE(form->KelvraCompMembersBox->isVisible());
        form->CancelBtn->click();
    });
    // Needed separately here since ShowPrintReportDlg gets its pipeline directly and does not go
    // through JobSet::rules.
    Recorded recorded;
    EXPECT_FALSE(ShowPrintReportDlg(LegacyDialogs::DialogHost{}, *job.settings, job.client, job.program.path(),
                                    job.database.path(), false, std::make_unique<RecordingPipeline>(recorded)));
    EXPECT_EQ(recorded.calls, 0);
    TKelvraFrontData after;
    ASSERT_TRUE(after.Load(job.jobFolder.path(), Job));
    ASSERT_EQ(after.GetNumberOfTemplatesToPrint(), 1);
    // The form had ticked Bracing and unticked Cover. Cancelling undoes both, while Site, ticked
    // in the same visit, is saved.
    EXPECT_EQ(after.GetTemplatestoPrint(0), QStringLiteral("Cover"));
    ASSERT_EQ(after.GetNumberOfExtraTemplatesToPrint(), 1);
    EXPECT_EQ(after.GetExtraTemplatestoPrint(0), QStringLiteral("Site"));
}

// Clicks the button twice: the refused attempt must leave the form open for a correction, and the
// accepted one must close it with a true result.
TEST(PrintReportDlg, PrintButtonHandsOverAndCloses)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    JobSet job;
    writeMembers(job.jobFolder, {beam("B1")});
    whenModal<TPrintReportDlg>([](TPrintReportDlg* form) {
        // Catches the message of the first click; it lives until the lambda ends, so it covers the
        // second click too.
        ScriptedPrompts prompts;
        form->OKBtn->click(); // nothing ticked
        EXPECT_EQ(prompts.texts(), QStringList{PrintReportMessages::NoOptions});
        EXPECT_TRUE(form->isVisible());
        form->Items[R::Schedule]->click();
        form->OKBtn->click();
    });
    Recorded recorded;
    EXPECT_TRUE(ShowPrintReportDlg(LegacyDialogs::DialogHost{}, *job.settings, job.client, job.program.path(),
                                   job.database.path(), false, std::make_unique<RecordingPipeline>(recorded)));
    ASSERT_EQ(recorded.calls, 1);
    EXPECT_TRUE(recorded.last.ToPrinter);
    EXPECT_TRUE(recorded.last.Schedule);
    EXPECT_EQ(recorded.last.ScheduleMarks, QStringList{"B1"});
    // The form supplies a real canvas of its own, unlike the rules tests, which pass an empty one.
    EXPECT_NE(recorded.last.ReferenceCanvas.handle, 0u);
}
