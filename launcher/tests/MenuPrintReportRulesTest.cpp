/*
 * Drives the rules behind the print report dialog without the dialog itself. Each test fills in
 * the facts about a job, passes them to Show, which works out what is offered and ticked, then
 * changes options or boxes as a user would. PreparePrintReport then turns that state into the
 * inputs for the printing, and the tests compare those. Show has to come first, since the later
 * calls work on the state it sets.
 */
#include "launcher/MenuPrintReportRules.h"

#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// The plain case the tests start from: two floors with joist areas and no design marks, services
// or bearers. Tests that need more set the fields on their copy.
PrintReportJobFacts takeoffJob()
{
    PrintReportJobFacts f;
    f.Takeoff = true;
    f.FloorLabels = {QStringLiteral("Ground"), QStringLiteral("First")};
    f.JoistAreas = true;
    return f;
}

// Each box as a letter, in the order of the dialog: for comparing whole
// sets of boxes in one line.
QString boxes(const PrintReportItems& b)
{
    // The place in this array is the place in the expected strings below, 26 in all. A box added
    // here must be added at the same place in each of those strings.
    const bool all[] = {b.QDMemberSchedule, b.QDMemberSummary, b.ReactionSummaryFactored, b.ReactionSummaryUnfactored,
                        b.ConnectionDetails, b.SelectedBrackets, b.BracingCalculations, b.TieDownDetails,
                        b.CertificationPage, b.ShowSignatureGraphic, b.BearerPlan, b.FloorJoistPlan,
                        b.FloorSheetPlan, b.ServicePlan, b.TakeoffMemberSchedule, b.OrderCombined,
                        b.OrderFromVantrees, b.OrderFromYard, b.OrderUnCosted, b.OrderCostedBuy,
                        b.OrderCostedMarkedUp, b.OrderCostedAll, b.OrderScheduleByOthers, b.ServiceSchedule,
                        b.PenetrationSchedule, b.SiteIssuePlans};
    QString s;
    for (bool on : all)
        s += on ? u'1' : u'0';
    return s;
}

} // namespace

TEST(MenuPrintReportRules, JobFilesDecideWhatIsOffered)
{
    TestFolder folder;
    PrintReportJobFacts f;
    ReadPrintReportJobFiles(folder.path(), QStringLiteral("J1"), f);
    EXPECT_FALSE(f.DesignMarks || f.IJoistSelections || f.Takeoff || f.Bracing);
    // Only the presence of a file counts; its content here is a single letter.
    for (const char* name : {"J1.NVNR", "J1.WPZ", "J1.TOFN", "J1.TBD"})
        folder.write(QString::fromLatin1(name), "x");
    ReadPrintReportJobFiles(folder.path(), QStringLiteral("J1"), f);
    EXPECT_TRUE(f.DesignMarks && f.IJoistSelections && f.Takeoff && f.Bracing);
    // the old formats count too
    TestFolder old;
    old.write(QStringLiteral("J2.VNR"), "x");
    old.write(QStringLiteral("J2.TOF"), "x");
    // The same facts are used again with all four flags still true from the first job. The two
    // that must now be false show that the reading sets each flag anew and does not just add to
    // it.
    ReadPrintReportJobFiles(old.path(), QStringLiteral("J2"), f);
    EXPECT_TRUE(f.DesignMarks && f.Takeoff);
    EXPECT_FALSE(f.IJoistSelections || f.Bracing);
}

TEST(MenuPrintReportRules, DesignMarksOnlyOpensOnTheItems)
{
    MenuPrintReportRules r;
    PrintReportJobFacts f;
    f.DesignMarks = true;
    f.SignatureFileExists = true;
    // The certification is a box of its own, so its entry is taken out of the standard documents
    // and only "Cover" is left.
    r.Show(f, {QStringLiteral("Cover"), QStringLiteral("Lumora Certification")}, {}, QStringLiteral("Dee"));
    EXPECT_EQ(r.StandardDocuments, QStringList{QStringLiteral("Cover")});
    EXPECT_FALSE(r.LevelsVisible);
    EXPECT_TRUE(r.ItemsPanelShown);
    // Without a takeoff the order and plan options have nothing to print, so the dialog starts on
    // the single items instead of the quick options.
    EXPECT_EQ(r.Option, QuickPrintOption::SelectItems);
    EXPECT_FALSE(r.OptionEnabled[int(QuickPrintOption::CostedReport)]);
    EXPECT_FALSE(r.OptionEnabled[int(QuickPrintOption::NoCostedReport)]);
    EXPECT_FALSE(r.OptionEnabled[int(QuickPrintOption::CostedAndBarcode)]);
    EXPECT_FALSE(r.OptionEnabled[int(QuickPrintOption::SiteIssuePlansMemberSchedule)]);
    EXPECT_TRUE(r.OptionEnabled[int(QuickPrintOption::SiteIssuePlansComCer)]);
    EXPECT_TRUE(r.Enabled.QDMemberSchedule && r.Enabled.QDMemberSummary);
    EXPECT_FALSE(r.Enabled.FloorJoistPlan || r.Enabled.SiteIssuePlans || r.Enabled.OrderCombined);
    EXPECT_TRUE(r.Enabled.CertificationPage);
    EXPECT_TRUE(r.PrintEnabled);
    // the signature ticked, and usable only with the certification page
    EXPECT_TRUE(r.SignatureVisible);
    // Ticked and enabled are separate states: the signature is ticked from the start but stays
    // disabled until the certification page is ticked, and is disabled again when that tick goes.
    EXPECT_TRUE(r.Checked.ShowSignatureGraphic);
    EXPECT_FALSE(r.Enabled.ShowSignatureGraphic);
    r.SetCertification(true);
    EXPECT_TRUE(r.Enabled.ShowSignatureGraphic);
    r.SetCertification(false);
    EXPECT_FALSE(r.Enabled.ShowSignatureGraphic);
}

TEST(MenuPrintReportRules, PreliminaryOrEmptyJobs)
{
    MenuPrintReportRules r;
    PrintReportJobFacts f = takeoffJob();
    // A preliminary job offers no certification page, though its takeoff can still be printed.
    f.Preliminary = true;
    r.Show(f, {}, {}, QString());
    EXPECT_FALSE(r.Enabled.CertificationPage);
    EXPECT_TRUE(r.PrintEnabled);
    // The same object is shown again with an empty job, so nothing of the takeoff job before it
    // may remain. With nothing to print, the print button is off.
    r.Show(PrintReportJobFacts(), {}, {}, QString());
    EXPECT_FALSE(r.Enabled.CertificationPage);
    EXPECT_FALSE(r.PrintEnabled);
}

TEST(MenuPrintReportRules, TakeoffDefaultsFromTheFloors)
{
    struct Case {
        bool joists, bearers, services, holes;
    };
    // The second case has services without holes and the third has services with holes but no
    // joists or bearers, which keeps the two groups of rules apart.
    for (const Case c : {Case{true, false, false, false}, Case{false, true, true, false}, Case{false, false, true, true},
                         Case{true, true, true, true}}) {
        MenuPrintReportRules r;
        PrintReportJobFacts f = takeoffJob();
        f.JoistAreas = c.joists;
        f.BearerPlanItems = c.bearers;
        f.Services = c.services;
        f.SpecifyIBeamHoles = c.holes;
        r.Show(f, {}, {}, QString());
        SCOPED_TRACE(testing::Message() << c.joists << c.bearers << c.services << c.holes);
        EXPECT_EQ(r.Checked.FloorJoistPlan, c.joists);
        EXPECT_EQ(r.Checked.BearerPlan, c.bearers);
        // Either kind of floor item is enough to tick the member schedule and the uncosted
        // combined order; with services alone all three stay unticked.
        const bool either = c.joists || c.bearers;
        EXPECT_EQ(r.Checked.TakeoffMemberSchedule, either);
        EXPECT_EQ(r.Checked.OrderUnCosted, either);
        EXPECT_EQ(r.Checked.OrderCombined, either);
        // Services make these boxes available, but they are ticked only when the beam holes are
        // specified too. In the second case they are enabled and unticked.
        EXPECT_EQ(r.Enabled.ServicePlan, c.services);
        EXPECT_EQ(r.Enabled.ServiceSchedule, c.services);
        EXPECT_EQ(r.Enabled.PenetrationSchedule, c.services);
        EXPECT_EQ(r.Checked.ServicePlan, c.services && c.holes);
        EXPECT_EQ(r.Checked.ServiceSchedule, c.services && c.holes);
        EXPECT_EQ(r.Checked.PenetrationSchedule, c.services && c.holes);
        EXPECT_EQ(r.Levels, f.FloorLabels);
        // One tick for each floor label, all set at first.
        EXPECT_EQ(r.LevelChecked, (QList<bool>{true, true}));
        EXPECT_FALSE(r.ItemsPanelShown);
    }
}

TEST(MenuPrintReportRules, EveryQuickOptionAgainstEveryBox)
{
    // boxes in the order of `boxes`: 4 design, 4 companions, certification
    // and signature, 4 plans, member schedule, 3 order types, 4 order
    // prints, by others, 2 service schedules, site issue plans
    struct Case {
        QuickPrintOption option;
        QString boxes;
        bool unitCost, barcodes;
    };
    // Written in the groups named above: in the uncosted schedule option, "100" is the combined
    // order, "1000" the uncosted print, and the single digits at the by-others and site issue
    // places are ticked as well. The costed and not costed reports have equal boxes and differ
    // only in the unit cost flag; the barcode report adds just the barcode flag.
    const Case cases[] = {
        {QuickPrintOption::SiteIssuePlansUncSch, QStringLiteral("00000000" "00" "0000" "0" "100" "1000" "1" "00" "1"), true,
         false},
        {QuickPrintOption::SiteIssuePlansMemberSchedule,
         QStringLiteral("00000000" "00" "0000" "1" "100" "0000" "0" "00" "1"), true, false},
        {QuickPrintOption::SiteIssuePlansComCer, QStringLiteral("11110000" "11" "0000" "0" "100" "0000" "0" "00" "1"), true,
         false},
        {QuickPrintOption::CostedReport, QStringLiteral("00000000" "00" "0000" "0" "100" "0001" "0" "00" "0"), true, false},
        {QuickPrintOption::NoCostedReport, QStringLiteral("00000000" "00" "0000" "0" "100" "0001" "0" "00" "0"), false,
         false},
        {QuickPrintOption::CostedAndBarcode, QStringLiteral("00000000" "00" "0000" "0" "100" "0001" "0" "00" "0"), true,
         true},
    };
    for (const Case& c : cases) {
        MenuPrintReportRules r;
        PrintReportJobFacts f = takeoffJob();
        // These facts tick as many default boxes as they can. A quick option must replace the
        // whole set, so a default that leaks through shows up as an extra 1.
        f.BearerPlanItems = f.Services = f.SpecifyIBeamHoles = true;
        r.Show(f, {}, {}, QString());
        // the items ticked by hand do not matter with the quick panel
        r.Checked.BracingCalculations = r.Checked.OrderFromYard = true;
        r.ClickOption(c.option);
        // The wrong panel would make PreparePrintReport pass the ticked boxes and every comparison
        // below would be misleading, so the test stops here.
        ASSERT_FALSE(r.ItemsPanelShown);
        // The printer flag and the date are passed through unchanged.
        const PrintReportInputs in = r.PreparePrintReport(true, 45000);
        SCOPED_TRACE(int(c.option));
        EXPECT_EQ(boxes(in.Items), c.boxes);
        EXPECT_EQ(in.ShowItemUnitCost, c.unitCost);
        EXPECT_EQ(in.Barcodes, c.barcodes);
        EXPECT_TRUE(in.PdfPrinter);
        EXPECT_EQ(in.PrintDate, 45000);
        EXPECT_EQ(in.LevelFlags, (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    }
}

TEST(MenuPrintReportRules, ComCerSetsTheDesignItemsEvenWhenDisabled)
{
    MenuPrintReportRules r;
    r.Show(takeoffJob(), {}, {}, QString());
    // The job has no design marks, so the box is disabled, yet the option below sets it all the
    // same. Enabled limits what can be clicked and does not filter what a quick option prints.
    ASSERT_FALSE(r.Enabled.QDMemberSchedule);
    r.ClickOption(QuickPrintOption::SiteIssuePlansComCer);
    const PrintReportInputs in = r.PreparePrintReport(false, 0);
    EXPECT_TRUE(in.Items.QDMemberSchedule && in.Items.QDMemberSummary && in.Items.CertificationPage);
}

TEST(MenuPrintReportRules, ItemsPanelPassesTheBoxesAsTicked)
{
    MenuPrintReportRules r;
    r.Show(takeoffJob(), {QStringLiteral("Cover"), QStringLiteral("Notes")}, {}, QString());
    r.ClickOption(QuickPrintOption::SelectItems);
    EXPECT_TRUE(r.ItemsPanelShown);
    // Clears the defaults ticked by Show, so the one box set next must be the only one to come
    // out.
    r.Checked = PrintReportItems();
    r.Checked.BracingCalculations = true;
    // These lists run parallel to the floor labels and the standard documents, one entry each in
    // the same order.
    r.LevelChecked = {false, true};
    r.StandardChecked = {false, true};
    const PrintReportInputs in = r.PreparePrintReport(false, 0);
    PrintReportItems only;
    only.BracingCalculations = true;
    EXPECT_EQ(boxes(in.Items), boxes(only));
    EXPECT_EQ(in.LevelFlags, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    // Chosen levels count from 1: the flags "0" and "1" give level 2.
    EXPECT_EQ(in.ChosenLevels(), QList<int>{2});
    EXPECT_EQ(in.StandardDocuments, QStringList{QStringLiteral("Notes")});
    // the costed options switch back to the quick panel; Return does too
    r.ClickOption(QuickPrintOption::CostedReport);
    EXPECT_FALSE(r.ItemsPanelShown);
    r.ClickOption(QuickPrintOption::SelectItems);
    // Goes back to the quick panel without picking one of its options.
    r.ReturnToQuickPrint();
    EXPECT_FALSE(r.ItemsPanelShown);
}

TEST(MenuPrintReportRules, DesignersWithTheJobsDetailer)
{
    MenuPrintReportRules r;
    // Empty and blank names are dropped. The job's detailer is added at the end when missing from
    // the list, and is the one selected.
    r.Show(takeoffJob(), {}, {QStringLiteral("Ann"), QString(), QStringLiteral("  "), QStringLiteral("Bob")},
           QStringLiteral("Dee"));
    EXPECT_EQ(r.Designers, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Dee")}));
    EXPECT_EQ(r.Designer, QStringLiteral("Dee"));
    // A detailer already in the list is selected without being added a second time.
    r.Show(takeoffJob(), {}, {QStringLiteral("Ann"), QStringLiteral("Bob")}, QStringLiteral("Bob"));
    EXPECT_EQ(r.Designers, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
    EXPECT_EQ(r.Designer, QStringLiteral("Bob"));
}
