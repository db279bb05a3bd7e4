/*
 * Checks how stored reaction text becomes a table per member, how that table is printed, and how
 * the member list is gathered from a job. The printing tests build their members through the same
 * parsing call that the first tests check, so a parsing fault also shows up in the printed lines.
 * Layout is read from a recording canvas that keeps texts with their positions, while page breaks
 * are checked on a real PDF read back as words. The list tests save marks to a design file in a
 * temporary folder first, because the gathering call reads that file together with the plan.
 */
#include "printouts/TakeoffReactionSummaryUnit.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace TakeoffReactionSummaryUnit;

namespace {

// The first label stands alone and each later one is joined to it, so "G,Q,W" gives G, G+Q and
// G+W. The values are divided by the number of labels: six values over three labels gives two
// reactions per combination, taken in order.
TEST(SetStoredReactions, LabelsJoinedToTheFirstAndValuesSharedOut)
{
    struct Case {
        const char* name;
        const char* labels;
        const char* values;
        QStringList heads;
        QList<QList<double>> reactions;
    };
    const Case cases[] = {
        {"three combinations of two", "G,Q,W", "12.5,13,20.25,21,-3.5,-4",
         {"G", "G+Q", "G+W"}, {{12.5, 13}, {20.25, 21}, {-3.5, -4}}},
        {"labels end at the first empty field", "G,Q,,W", "1,2,3,4", {"G", "G+Q"}, {{1, 2}, {3, 4}}},
        {"blank value fields are not counted", "G,Q", "1, ,2,,3,4", {"G", "G+Q"}, {{1, 2}, {3, 4}}},
        {"values without labels divide nothing", "", "1,2,3", {}, {}},
        {"labels without values", "G,Q", "", {"G", "G+Q"}, {{}, {}}},
        // 5 / 2 rounds to 2 (halves to even): the fifth value has no place
        {"an odd count", "G,Q", "1,2,3,4,5", {"G", "G+Q"}, {{1, 2}, {3, 4}}},
        // 7 / 2 rounds to 4: the last place reads 0
        {"a short count", "G,Q", "1,2,3,4,5,6,7", {"G", "G+Q"}, {{1, 2, 3, 4}, {5, 6, 7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMember m;
        SetStoredReactions(m, QLatin1String(c.labels), QLatin1String(c.values));
        EXPECT_EQ(m.HeadLabel, c.heads);
        // The number of combinations follows the labels and not the values, so "1,2,3" with no
        // labels still counts as none.
        EXPECT_EQ(m.NumLoadCombs(), c.heads.size());
        EXPECT_EQ(m.Reactions, c.reactions);
    }
}

TEST(SetStoredReactions, HoldsAnyNumberOfCombinationsAndReactions)
{
    QStringList labels;
    QStringList values;
    for (int lc = 1; lc <= 20; ++lc) {
        labels << QStringLiteral("L%1").arg(lc);
        // Each value spells out its own place: 312 is combination 3, reaction 12. A value stored
        // in the wrong row or column therefore can't pass unnoticed.
        for (int r = 1; r <= 12; ++r)
            values << QString::number(lc * 100 + r);
    }
    TMember m;
    SetStoredReactions(m, labels.join(u','), values.join(u','));
    ASSERT_EQ(m.NumLoadCombs(), 20);
    EXPECT_EQ(m.HeadLabel.last(), QStringLiteral("L1+L20"));
    for (int lc = 1; lc <= 20; ++lc)
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(m.Reaction(r, lc), lc * 100 + r);
    // Reaction takes the reaction number first, then the combination, both counted from 1. Places
    // outside the 12 by 20 table, the zero indexes included, read as 0.
    EXPECT_EQ(m.Reaction(13, 1), 0.0);
    EXPECT_EQ(m.Reaction(1, 21), 0.0);
    EXPECT_EQ(m.Reaction(0, 0), 0.0);
}

// Builds a member for the printing tests. The reactions go in through SetStoredReactions, so
// labels and values use the same comma-separated form as above.
TMember member(const char* mark, const char* labels, const char* values, bool unable = false)
{
    TMember m;
    m.Mark = QLatin1String(mark);
    m.SizeString = QStringLiteral("2/240x45 GL8");
    m.UnableToDesign = unable;
    SetStoredReactions(m, QLatin1String(labels), QLatin1String(values));
    return m;
}

// Prints a list once on construction and keeps the result for checking. Members are initialised in
// the order they are declared, so folder must stay ahead of settings, which takes its path.
struct Report {
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    PrintLocRec area;
    PlanRecordingCanvas canvas;
    explicit Report(const TMemberList& list)
    {
        ensureGuiApp();
        // The null third argument stands where the PDF test passes its document, so here the
        // recording canvas is all there is to draw on.
        PrintReactionList(list, canvas, nullptr, area, &settings, &client, folder.path(), nullptr);
    }
    // The texts on the line of `text`, left to right.
    QList<PlanRecordingCanvas::Text> lineOf(const QString& text) const
    {
        QList<PlanRecordingCanvas::Text> found;
        // The first match fixes the line, and an unknown text gives an empty list rather than a
        // failure here.
        const auto anchor = canvas.textsWith(text);
        if (anchor.isEmpty())
            return found;
        // Heights are compared exactly, so texts count as one line only if they were drawn at the
        // very same y.
        for (const auto& t : canvas.texts)
            if (t.y == anchor.first().y && !t.text.isEmpty())
                found.append(t);
        // Texts are recorded in drawing order, which need not run from left to right.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        return found;
    }
};

QStringList textsOf(const QList<PlanRecordingCanvas::Text>& line)
{
    QStringList out;
    for (const auto& t : line)
        out << t.text;
    return out;
}

TEST(PrintReactionList, OneLinePerCombinationWithSignsLinedUp)
{
    Report r({member("FB1", "G,Q,W", "12.5,13,20.25,21,-3.5,4")});
    EXPECT_FALSE(r.canvas.textsWith(ReportTitle).isEmpty());
    EXPECT_FALSE(r.canvas.textsWith(QStringLiteral("Reactions (kN)")).isEmpty());
    // Mark and size appear on the member's first line only; the lines for G+Q and G+W begin at the
    // axis. Values print with two decimals, so 12.5 reads 12.50.
    EXPECT_EQ(textsOf(r.lineOf(QStringLiteral("FB1"))),
              (QStringList{"FB1", "2/240x45 GL8", "X-X", "G", "12.50", "13.00"}));
    EXPECT_EQ(textsOf(r.lineOf(QStringLiteral("G+Q"))), (QStringList{"X-X", "G+Q", "20.25", "21.00"}));
    const auto wind = r.lineOf(QStringLiteral("G+W"));
    // A fatal check, because the positions below are read by index from this line.
    ASSERT_EQ(textsOf(wind), (QStringList{"X-X", "G+W", "-3.50", "4.00"}));
    // the uplift keeps its sign and its digits stand under the others'
    const auto first = r.lineOf(QStringLiteral("FB1"));
    // -3.50 has to start one dash width to the left of 12.50, so that its 3 stands under the 1.
    // The unsigned 4.00 starts exactly where 13.00 does.
    const int dash = NewKelvraGraf::GetMyTextWidth(r.canvas, QStringLiteral("-"));
    EXPECT_EQ(wind[2].x + dash, first[4].x);
    EXPECT_EQ(wind[3].x, first[5].x);
    // headings: the reaction numbers over their columns
    EXPECT_FALSE(r.lineOf(QStringLiteral("Axis")).isEmpty());
    EXPECT_EQ(textsOf(r.lineOf(QStringLiteral("Axis"))), (QStringList{"Mark", "Size", "Axis", "LC", "1", "2"}));
}

TEST(PrintReactionList, MembersThatCannotBeCalculatedOrHaveNoFirstCombinationValues)
{
    // B1 holds 0,0 for its first combination, and that also suppresses the 5 and 6 of the second:
    // both lines show their label without axis or values. B2 is flagged as unable, so a message
    // takes the place of its size and reactions.
    Report r({member("B1", "G,Q", "0,0,5,6"), member("B2", "G", "7,8", true)});
    // labels but no values when the first combination holds none
    EXPECT_EQ(textsOf(r.lineOf(QStringLiteral("B1"))), (QStringList{"B1", "2/240x45 GL8", "G"}));
    EXPECT_EQ(textsOf(r.lineOf(QStringLiteral("G+Q"))), QStringList{"G+Q"});
    EXPECT_EQ(textsOf(r.lineOf(QStringLiteral("B2"))), (QStringList{"B2", UnableToCalculateText}));
    EXPECT_TRUE(r.canvas.textsWith(QStringLiteral("7.00")).isEmpty());
}

TEST(PrintReactionList, AnEmptyJobPrintsNothing)
{
    // With no members even the title and the frames are left out.
    Report r({});
    EXPECT_TRUE(r.canvas.texts.isEmpty());
    EXPECT_TRUE(r.canvas.roundRects.isEmpty());
    EXPECT_TRUE(r.canvas.lines.isEmpty());
}

TEST(SetupSummaryPointers, PlanMembersThenDesignFileMarksThatAreNoJoistMarks)
{
    ensureGuiApp();
    TestFolder folder;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    TTakeoffElementData& e = job.GetElementData();
    // Adds an element to floor 1 and returns it by reference, so fields set by the caller
    // afterwards are set on the job's own element.
    auto add = [&](bool lintel, const char* mark, bool design) -> TElemenData& {
        TElementList* list = lintel ? e.GetLintelsstartPtr(1) : e.GetFloorBeamstartPtr(1);
        PElementData p = e.AddElementPtr(*list, nullptr, -1, job.LastMark, design, 1);
        p->Mark = QLatin1String(mark);
        p->DesignBeam = design;
        p->Material = QStringLiteral("GL8");
        p->Depth = QStringLiteral("240");
        p->Width = QStringLiteral("45");
        p->NumberOf_ = 1;
        return *p;
    };
    TElemenData& fb1 = add(false, "FB1", true);
    fb1.LCStr = QStringLiteral("G,Q");
    // Two labels share four values, so G gets 1,2 and G+Q gets 3,4. That is why Reaction(2, 2) is
    // expected to be 4.
    fb1.Reactions = QStringLiteral("1,2,3,4");
    fb1.AppliedReactionsByOthers = QStringLiteral("FB9");
    // Not a design beam, so it has to be missing from the list.
    add(false, "FB2", false);
    add(true, "L1", true).AppliedReactions = QStringLiteral("FB1 1");
    TSubExternalBoundary b;
    b.Mark = QStringLiteral("BB1");
    // This flag decides whether a boundary is listed: BB1 has it and appears, BB2 lacks it and
    // doesn't.
    b.PlaceBearerAlongBoundary = true;
    TSubExternalBoundary plain;
    plain.Mark = QStringLiteral("BB2");
    job.GetSubFloorData().floorLists(1)->StartExternalBoundary = {b, plain};
    TJoistData* area = job.GetJoistData().AddJoistData(1, -1, job.LastMark, nullptr, nullptr);
    area->Mark = QStringLiteral("J1");

    // the design file: a joist mark, a mark already on the plan, a mark of its own
    TDesignData design;
    for (const char* mark : {"J1", "FB1", "R7"}) {
        // The record is started afresh for each mark, as one object is used to save all three.
        design.InitDesignRecord();
        design.PutMark(QLatin1String(mark));
        design.PutTimber(QStringLiteral("GL8"));
        design.PutDepth(300);
        design.PutWidth(63);
        design.PutNumberOf(1);
        // Only R7 is saved as not OK, which is what its UnableToDesign check below relies on.
        design.PutMemberOK(std::string(mark) != "R7");
        ASSERT_TRUE(design.SaveMark(folder.path(), QStringLiteral("JOB"), folder.path())) << mark;
    }

    const TMemberList list =
        SetupSummaryPointers(job, folder.path(), folder.path(), nullptr, QStringLiteral("JOB"), folder.path());
    QStringList marks;
    for (const TMember& m : list)
        marks << m.Mark;
    // Plan members come first, then the design file's own marks. J1 is dropped as a joist mark,
    // and FB1 isn't listed a second time.
    EXPECT_EQ(marks, (QStringList{"FB1", "L1", "BB1", "R7"}));
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].HeadLabel, (QStringList{"G", "G+Q"}));
    EXPECT_EQ(list[0].Reaction(2, 2), 4.0);
    EXPECT_TRUE(list[0].UnableToDesign);
    EXPECT_EQ(list[0].FloorNumber, 1);
    EXPECT_TRUE(list[1].EstimateOnly);
    EXPECT_FALSE(list[1].UnableToDesign);
    // A mark known only from the design file belongs to no floor and gets 0, where FB1 has floor
    // 1.
    EXPECT_EQ(list[3].FloorNumber, 0);
    EXPECT_TRUE(list[3].UnableToDesign);
    EXPECT_TRUE(MarkNotinList(QStringLiteral("J1"), list));
    EXPECT_FALSE(MarkNotinList(QStringLiteral("R7"), list));
}

// A mark designed on a model of the shipped library, which carries its
// loads in its own lists, is listed with a row per combination its design
// calculated, under the model's heading of the combination, with the
// reactions stored for it.
TEST(SetupSummaryPointers, AMarkOfTheDesignFileHasARowPerCombinationItsDesignCalculated)
{
    ensureGuiApp();
    TestFolder folder;
    // a program folder of the shipped reference data
    const QString program = folder.path() + QStringLiteral("program/");
    const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    QDir().mkpath(program);
    // Only files directly in the data folder are copied. The names are appended straight to
    // program, which therefore needs its trailing slash.
    for (const QString& file : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(file), program + file);
    TDesignData design;
    design.InitDesignRecord();
    design.PutMark(QStringLiteral("B1"));
    // Ties B1 to the library model FJ1, the same model the expected headings are read from below.
    design.PutMasterMark(QStringLiteral("FJ1"));
    design.PutTimber(QStringLiteral("Radiata Pine"));
    design.PutGrade(QStringLiteral("MGP10"));
    design.PutDepth(240);
    design.PutWidth(35);
    design.PutNumberOf(1);
    design.PutMemberOK(true);
    TDesignRecord R = design.GetDesignDataRecord();
    R.MemberCalculated = true;
    // the headings as the takeoff's design writes them
    R.LCHeadingStr = QStringLiteral("1.35G,1.2G+1.5Q,");
    // R is a copy, so its changes count only once put back. This comes before the reactions are
    // stored, so it can't overwrite them.
    design.PutDesignDataRecord(R);
    // a simply supported joist: the same reaction at both ends
    const double reactions[2] = {1.23, 3.46};
    for (int LC = 1; LC <= 2; ++LC)
        for (int r = 1; r <= 2; ++r)
            design.PutReaction(r, LC, reactions[LC - 1]);
    ASSERT_TRUE(design.SaveMark(folder.path(), QStringLiteral("JOB"), folder.path()));

    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    const TMemberList list =
        SetupSummaryPointers(job, program, program, nullptr, QStringLiteral("JOB"), folder.path());
    ASSERT_EQ(list.size(), 1);
    const TMember& m = list.first();
    EXPECT_EQ(m.Mark, QStringLiteral("B1"));
    EXPECT_FALSE(m.UnableToDesign);
    TKelvracompData model;
    ASSERT_TRUE(model.LoadAMark(mct_Australia, program, LumoraModelList::ModelLibraryName(mct_Australia, false),
                                QStringLiteral("FJ1"), nullptr, nullptr));
    const QStringList headings{model.GetUserDefinedLoadCombHeading(1, true),
                               model.GetUserDefinedLoadCombHeading(2, true)};
    // These two checks guard the comparison that follows. If the model's heading were blank or
    // equal to the stored text, a match wouldn't show which source the list had used.
    ASSERT_FALSE(headings.at(0).trimmed().isEmpty());
    ASSERT_NE(headings.at(1), QStringLiteral("1.2G+1.5Q"));
    EXPECT_EQ(m.HeadLabel, headings);
    for (int LC = 1; LC <= 2; ++LC) {
        EXPECT_DOUBLE_EQ(m.Reaction(1, LC), reactions[LC - 1]) << LC;
        EXPECT_DOUBLE_EQ(m.Reaction(2, LC), reactions[LC - 1]) << LC;
        // Two reactions were stored per combination, so the third reads 0.
        EXPECT_EQ(m.Reaction(3, LC), 0.0) << LC;
    }
}

TEST(PrintReactionList, ManyMembersGoOnToNewPagesWithTheirHeadings)
{
    ensureGuiApp();
    TMemberList list;
    // The temporary mark text lives until the end of this statement, and member copies it into a
    // QString before then.
    for (int i = 1; i <= 40; ++i)
        list.append(member(qPrintable(QStringLiteral("M%1").arg(i)), "G,Q,W", "10.5,-2.25,11,3,12,4"));
    TestFolder folder;
    TLumoraSystemData settings(folder.path(), nullptr);
    TLumoraClientdata client;
    // the caller's first page either way: every member on the pages that follow it
    for (QPageLayout::Orientation first : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(first == QPageLayout::Portrait ? "portrait first page" : "landscape first page");
        const QString file = folder.file(QStringLiteral("reactions.pdf"));
        // Both passes write to the same name, so the earlier file is removed to keep the second
        // pass from reading the first one's pages.
        QFile::remove(file);
        {
            // The inner block ends the document's life before the file is read back.
            KXPdfDocument pdf(file);
            pdf.newPage(QPageSize(QPageSize::A4), first);
            PrintLocRec area;
            PrintReactionList(list, pdf.canvas(), &pdf, area, &settings, &client, folder.path(), nullptr);
            EXPECT_GE(pdf.pageCount(), 2);
            pdf.close();
        }
        keepPdf(file, QStringLiteral("reactions.pdf"));
        const QList<PdfPage> pages = pdfWords(file);
        // No pages is taken to mean that the tool is missing. The skip leaves the whole test, so
        // the other orientation isn't tried either.
        if (pages.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        int members = 0;
        for (int p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p);
            const QString text = pageText(pages[p]);
            EXPECT_EQ(text.contains(QStringLiteral("MEMBER REACTION REPORT")), p == 0);
            EXPECT_TRUE(text.contains(QStringLiteral("Reactions (kN)")));
            for (const PdfWord& w : pages[p])
                if (w.text.startsWith(u'M') && w.text.mid(1).toInt() > 0)
                    ++members;
        }
        // Each mark is expected once in the whole document, though every member has three
        // combination lines.
        EXPECT_EQ(members, 40);
    }
}

} // namespace
