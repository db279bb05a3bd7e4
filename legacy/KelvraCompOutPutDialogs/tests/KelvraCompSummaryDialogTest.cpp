// The reaction summary dialog on a fixture job: both views drawn for the
// screen and the summary printed to a PDF file without a printer queue.
#include "legacy/KelvraCompOutPutDialogs/KelvraCompSummaryDialog.h"

#include "OutputJobFixture.h"
#include "core/guitests/GuiTestApp.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace KelvraCompOutPutDialogs;
using namespace OutputJobFixture;

namespace {

// A printer system with nothing in it: no queues, no default and null for every device. Printing
// can then succeed only by way of the PDF file name.
class NoPrinters final : public TPrinterSystem
{
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// A job with two marks and the objects that the summary works on. Members are built in the order
// they are declared, so the two folders must stay above settings, which is made from their paths.
struct SummaryJob {
    TestFolder program;
    TestFolder job;
    std::unique_ptr<TKelvraSystemData> settings = settingsFor(program, job);
    TSystemData system;
    TKelvraCompCalcData calc;
    TKelvracompData member;
    TClientData client;

    SummaryJob()
    {
        ensureGuiApp();
        TBeamDetails b1 = beam("RB1");
        b1.BM_lengthXAxis = "3000";
        TBeamDetails b2 = beam("RB2");
        b2.BM_lengthXAxis = "4200";
        // Both marks are on disk before the constructor ends, so a summary made from this job
        // finds them.
        writeMembers(job, {b1, b2});
    }
};

} // namespace

TEST(SummaryRules, BothViewsAreDrawnForTheJobsMarks)
{
    SummaryJob j;
    SummaryRules r(j.system, *j.settings, j.calc, j.member, j.client, j.program.path(), j.program.path(), {});
    // Runs before the list and the two images are looked at; the size given is the least that the
    // factored image must have.
    r.FormShow(400, 300);
    int marks = 0;
    for (const auto* m = r.List(); m; m = m->next)
        ++marks;
    EXPECT_EQ(marks, 2);
    EXPECT_GE(r.Factored().width(), 400);
    EXPECT_GE(r.Factored().height(), 300);
    EXPECT_FALSE(r.Unfactored().isNull());
    // something other than the white background was drawn
    bool drawn = false;
    // Looks at every second pixel both ways and stops at the first that is not white. For a 400 by
    // 300 image that is at most 30000 reads.
    for (int y = 0; y < r.Factored().height() && !drawn; y += 2)
        for (int x = 0; x < r.Factored().width() && !drawn; x += 2)
            drawn = r.Factored().pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn);
}

TEST(SummaryRules, PrintedToAPDFFileWithoutAPrinterQueue)
{
    SummaryJob j;
    SummaryRules r(j.system, *j.settings, j.calc, j.member, j.client, j.program.path(), j.program.path(), {});
    r.FormShow(400, 300);
    struct Case {
        SummaryRules::PrintChoice choice;
        const char* name;
    };
    // Each choice gets a printer and a file of its own, so the second run cannot pass on the first
    // one's output.
    for (const Case& c : {Case{SummaryRules::PrintChoice::Factored, "factored.pdf"},
                          Case{SummaryRules::PrintChoice::Both, "both.pdf"}}) {
        TKELVRAPrinter printer(std::make_unique<NoPrinters>());
        const QString pdf = j.job.file(c.name);
        printer.SetPDFFileName(pdf);
        ScriptedPrompts prompts;
        ASSERT_TRUE(r.Print(c.choice, &printer)) << c.name;
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
        // Starts at -1, so a check that never sets the code counts as a failure.
        int exitCode = -1;
        // Needs the qpdf program on the machine; it checks the file's structure, and the text is
        // checked separately below.
        const QString check = ScheduleFixture::run("qpdf", {"--check", pdf}, &exitCode);
        EXPECT_EQ(exitCode, 0) << check.toStdString();
        const QStringList pages = ScheduleFixture::pdfPages(pdf);
        const QString text = pages.join('\n');
        EXPECT_TRUE(text.contains("RB1")) << text.toStdString();
        EXPECT_TRUE(text.contains("RB2"));
        if (c.choice == SummaryRules::PrintChoice::Both) {
            // Only a lower limit, as a summary may run over more than one page.
            EXPECT_GE(pages.size(), 2) << "the unfactored summary on a page of its own";
        }
    }
}

TEST(SummaryDlg, OpensOnTheFactoredViewAndClosesWithOk)
{
    // Made first because its constructor also sets up the application, which the dialog needs.
    SummaryJob j;
    const ModalWatchdog watchdog(10000);
    whenModal<TKelvraCompSummaryDlg>([](TKelvraCompSummaryDlg* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Member Reaction Summary"));
        EXPECT_TRUE(form->FactoredBtn->isChecked());
        // Switches the view before closing, so the unfactored side is exercised in the live form
        // too.
        form->UnfactoredBtn->click();
        form->OkBtn->click();
    });
    EXPECT_TRUE(ShowKelvraCompSummaryDlg({}, j.program.path(), j.program.path(), j.system, *j.settings, j.calc,
                                         j.member, j.client));
}
