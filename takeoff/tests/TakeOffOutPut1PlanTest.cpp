/*
 * Draws whole floors through DrawLines and checks which elements, labels and extents come out for
 * each kind of page. PlanFixture supplies the job, the settings and the mapping from plan to
 * screen points, while Flags and draw turn the long argument list into named choices. Drawing
 * writes back into the job, for example label positions, so later draws in a test see what earlier
 * ones left. The last test sends one floor to an image, a PDF and a DXF file and reads the results
 * with outside tools where they are installed.
 */
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/tests/PlanFixture.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace TakeOffOutPut1;

namespace {

// Everything is off by default, so a test names only what it wants. DrawLines takes these as a row
// of plain booleans, where two swapped values would still compile.
struct Flags {
    bool joist = false;
    bool subFloor = false;
    bool service = false;
    bool onScreen = false;
    bool outline = false;
    bool memberMarks = false;
    bool externalDimensions = false;
    bool internalDimensions = false;
    bool selectReactions = false;
    bool floorSheets = false;
};

// Holds the returned extents together with what DrawLines passes back by reference: four flags for
// the legend and the list of pick points.
struct Drawing {
    TRect extents;
    bool loadBearing = false;
    bool scheduleRef = false;
    bool faceMount = false;
    bool topMount = false;
    QList<TSelectReactionPtr> reactions;
};

// The reaction list is taken by value and moved into the result, so DrawLines changes that copy
// and the caller's list stays as it was. The order of the arguments has to follow DrawLines
// exactly.
Drawing draw(KXCanvas& canvas, PlanFixture& f, const Flags& flags, QList<TSelectReactionPtr> reactions = {})
{
    Drawing d;
    d.reactions = std::move(reactions);
    PrintLocRec legend;
    legend.TopX = 50;
    legend.TopY = 1450;
    d.extents = DrawLines(canvas, nullptr, flags.joist, flags.subFloor, flags.service, flags.onScreen, flags.outline,
                          false, flags.externalDimensions, flags.internalDimensions, false, flags.memberMarks, true,
                          flags.floorSheets, flags.selectReactions, 1, legend, f.settings, nullptr, f.systemPath, f.job,
                          nullptr, d.reactions, 1, d.loadBearing, d.scheduleRef, d.faceMount, d.topMount);
    return d;
}

// Joins the error output to the normal output, so a failed check can print the reason. The missing
// module test for ezdxf also relies on this, because Python reports import errors on the error
// stream.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

void keep(const QString& file, const QString& name)
{
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS")) {
        const QString target = qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + u'/' + name;
        // QFile::copy does not overwrite, so without this a file kept from an earlier run would
        // stay in place.
        QFile::remove(target);
        QFile::copy(file, target);
    }
}

} // namespace

// Draws the same floor twice with all the same flags and changes only outline, so any difference
// comes from that one flag.
TEST(DrawLines, OutlineDrawsTheStructureAndEndsAtTheOutlets)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    PlanFixture f(folder.path());
    PlanRecordingCanvas full;
    Flags flags;
    flags.joist = flags.subFloor = flags.service = flags.onScreen = true;
    flags.memberMarks = flags.externalDimensions = flags.internalDimensions = true;
    draw(full, f, flags);
    PlanRecordingCanvas outline;
    flags.outline = true;
    const Drawing d = draw(outline, f, flags);
    EXPECT_TRUE(outline.texts.isEmpty()) << "no labels, dimension texts or leader texts";
    EXPECT_TRUE(outline.polygons.isEmpty()) << "no leader arrows";
    EXPECT_LT(outline.lines.size(), full.lines.size());
    // what an outline still draws, and in what pen
    auto drawnWith = [&](const PlanRecordingCanvas& c, QPoint a, QPoint b) -> const PlanRecordingCanvas::Line* {
        for (const auto& l : c.lines)
            if ((l.from == a && l.to == b) || (l.from == b && l.to == a))
                return &l;
        return nullptr;
    };
    struct Case {
        const char* what;
        QPoint a, b;
        bool drawn;
    };
    // Structure such as walls, beams and the sub-floor boundary must remain. The truss,
    // construction line and dimension line must be gone, although the flags for them are still on.
    const Case cases[] = {
        {"external wall", f.screen({0, 0}), f.screen({10000, 0}), true},
        {"internal wall", f.screen({5000, 280}), f.screen({5000, 7720}), true},
        {"floor beam", f.screen({5090, 2000}), f.screen({9730, 2000}), true},
        {"sub-floor boundary", f.screen({0, -600}), f.screen({10000, -600}), true},
        {"girder truss", f.screen({6000, 1000}), f.screen({9000, 1000}), false},
        {"construction line", f.screen({500, 500}), f.screen({4500, 3500}), false},
        {"dimension line", f.screen({0, -900}), f.screen({10000, -900}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drawnWith(outline, c.a, c.b) != nullptr, c.drawn);
    }
    const auto* beam = drawnWith(outline, f.screen({5090, 2000}), f.screen({9730, 2000}));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->pen.style(), Qt::DashLine);
    EXPECT_EQ(beam->pen.width(), 1);
    // Extents start out inverted, with left far greater than right, so this holds only once
    // something has widened them.
    EXPECT_GT(d.extents.Right, d.extents.Left);
}

// Draws the same beam and lintel on three kinds of page and checks that each page shows just the
// members meant for it.
TEST(DrawLines, PrintedPagesShowTheElementsOfTheirKind)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    PlanFixture f(folder.path());
    // Looks for a level line at exactly the given heights, longer than 100 pixels and inside the
    // span widened by 20 at each end. The slack allows for ends that stop a little short or run
    // past. Point a must be the left one.
    auto drawn = [&](const Flags& flags, QPoint a, QPoint b) {
        PlanRecordingCanvas c;
        draw(c, f, flags);
        for (const auto& l : c.lines)
            if (l.from.y() == a.y() && l.to.y() == b.y() && std::min(l.from.x(), l.to.x()) >= a.x() - 20 &&
                std::max(l.from.x(), l.to.x()) <= b.x() + 20 && std::abs(l.from.x() - l.to.x()) > 100)
                return true;
        return false;
    };
    Flags subFloorPage;
    subFloorPage.subFloor = true;
    Flags servicePage;
    servicePage.service = true;
    Flags joistPage;
    joistPage.joist = true;
    // FB2 and L2 are shown on the joist plan: drawn as one line between their faces
    const QPoint fb2a = (f.screen({5090, 6000}) + f.screen({5090, 6090})) / 2;
    const QPoint fb2b = (f.screen({9730, 6000}) + f.screen({9730, 6090})) / 2;
    const QPoint l2a = (f.screen({6500, 8000}) + f.screen({6500, 8090})) / 2;
    const QPoint l2b = (f.screen({8500, 8000}) + f.screen({8500, 8090})) / 2;
    struct Case {
        const char* what;
        Flags page;
        QPoint a, b;
        bool drawn;
    };
    // The service page shows the beam but not the lintel, so the two are not handled alike. The
    // last row is a beam that does appear on the sub-floor page, which shows that the page draws
    // beams at all.
    const Case cases[] = {
        {"beam on the joist plan, sub-floor page", subFloorPage, fb2a, fb2b, false},
        {"beam on the joist plan, service page", servicePage, fb2a, fb2b, true},
        {"beam on the joist plan, joist page", joistPage, fb2a, fb2b, true},
        {"lintel on the joist plan, sub-floor page", subFloorPage, l2a, l2b, false},
        {"lintel on the joist plan, service page", servicePage, l2a, l2b, false},
        {"lintel on the joist plan, joist page", joistPage, l2a, l2b, true},
        {"other beam, sub-floor page", subFloorPage, f.screen({5090, 2000}), f.screen({9730, 2000}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drawn(c.page, c.a, c.b), c.drawn);
    }
}

// A bearer in several pieces gets a letter for each piece, and one with a single piece gets only
// its mark. The boundary is changed halfway through to test both.
TEST(DrawLines, BearerPiecesAreLabelledByLetterAndWallsByNumber)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    PlanFixture f(folder.path());
    PlanRecordingCanvas c;
    Flags page;
    page.subFloor = true;
    page.externalDimensions = true;
    const Drawing d = draw(c, f, page);
    const QStringList texts = c.allTexts();
    for (const char* mark : {"BB1-A", "BB1-B", "BB1-C", "B2", "FB1", "L1", "W1", "W4", "10000", "8000"})
        EXPECT_TRUE(texts.contains(QLatin1String(mark))) << mark;
    // The list is searched for a whole text, so BB1-A does not count as BB1 here.
    EXPECT_FALSE(texts.contains(QStringLiteral("BB1")));
    // the bearer labels are boxed: the positions are stored for the editor
    const auto& labels = f.job.GetSubFloorData().floorLists(1)->StartExternalBoundary.front().LabelPositionRecord;
    ASSERT_EQ(labels.size(), 3);
    EXPECT_GT(labels.at(0).LabelTWidth, 0);
    // one piece only: just the mark
    TSubExternalBoundary& b = f.job.GetSubFloorData().floorLists(1)->StartExternalBoundary.front();
    // All four lists describe the same pieces by index, so they are cut to one entry together.
    // Cutting only some would leave the sides with different numbers of pieces.
    b.BearerLeftStartScreenList = b.BearerLeftStartScreenList.mid(0, 1);
    b.BearerLeftEndScreenList = b.BearerLeftEndScreenList.mid(0, 1);
    b.BearerRightStartScreenList = b.BearerRightStartScreenList.mid(0, 1);
    b.BearerRightEndScreenList = b.BearerRightEndScreenList.mid(0, 1);
    PlanRecordingCanvas one;
    draw(one, f, page);
    EXPECT_TRUE(one.allTexts().contains(QStringLiteral("BB1")));
    // the hanger the catalogue lacks asks for the schedule reference in the legend
    EXPECT_TRUE(d.scheduleRef);
}

TEST(DrawLines, ReactionListComesBackWithOnlyTheNewPoints)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    PlanFixture f(folder.path());
    TSelectReactionPtr old;
    // The value -77 marks entries from an earlier drawing, so any that survive can be told from
    // new ones.
    old.SearchMark = -77;
    Flags flags;
    flags.onScreen = true;
    PlanRecordingCanvas c;
    // Two old entries go in with selection off, and an empty list must come back. The list is
    // cleared even when no new points are wanted.
    const Drawing without = draw(c, f, flags, {old, old});
    EXPECT_TRUE(without.reactions.isEmpty()) << "the old list is freed";
    flags.selectReactions = true;
    PlanRecordingCanvas c2;
    const Drawing with = draw(c2, f, flags, {old});
    for (const TSelectReactionPtr& r : with.reactions) {
        EXPECT_NE(r.SearchMark, -77);
        EXPECT_TRUE(r.Mark == QStringLiteral("FB1") || r.Mark == QStringLiteral("FB2") || r.Mark == QStringLiteral("L2"))
            << r.Mark.toStdString();
    }
}

// With nothing on the floor, the extents must come back just as they were set at the start.
TEST(DrawLines, EmptyFloorGivesTheStartExtents)
{
    ensureGuiApp();
    TestFolder folder;
    TTakeoffData job;
    job.CacScale(1.0, 0.0, 0.0);
    job.PutNumberOfFloors_(1);
    TTakeoffSystemdata settings;
    PlanRecordingCanvas c;
    QList<TSelectReactionPtr> reactions;
    // These start as true so that the check below proves DrawLines clears them. Starting from
    // false would prove nothing.
    bool a = true, b = true, d = true, e = true;
    const TRect r = DrawLines(c, nullptr, true, true, true, false, false, false, true, true, false, true, true, true,
                              true, 1, PrintLocRec{}, settings, nullptr, folder.path(), job, nullptr, reactions, 1, a, b,
                              d, e);
    // Left and top are huge and right and bottom hugely negative, so the first point drawn
    // replaces all four. A caller can recognise an empty drawing by left being greater than right.
    EXPECT_EQ(r, (TRect{999999, 9999999, -9999999, -999999}));
    EXPECT_FALSE(a || b || d || e) << "the legend flags start clear";
    EXPECT_TRUE(c.lines.isEmpty());
}

// The file checks come in order of what they need: the image needs only Qt, the PDF checks run if
// their tools are found, and the DXF part is last because a missing Python ends the test there.
TEST(DrawLines, FixtureFloorOnImagePdfAndDxf)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    PlanFixture f(folder.path());
    Flags page;
    page.subFloor = true;
    page.externalDimensions = true;
    page.internalDimensions = true;

    // image
    QImage image(1700, 1700, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must be gone before the image is saved, so drawing is kept in its own block.
        QPainter painter(&image);
        KXPainterCanvas canvas(&image, &painter);
        const Drawing d = draw(canvas, f, page);
        EXPECT_LE(d.extents.Left, f.screen({0, 0}).x());
        EXPECT_GE(d.extents.Right, f.screen({10000, 0}).x());
    }
    const QString png = folder.file(QStringLiteral("plan.png"));
    ASSERT_TRUE(image.save(png));
    keep(png, QStringLiteral("plan.png"));

    // PDF
    const QString pdfName = folder.file(QStringLiteral("plan.pdf"));
    {
        KXPdfDocument pdf(pdfName);
        // A page has to be started before its canvas is drawn on. The second page adds the service
        // plan, and the document is closed before any tool reads the file.
        ASSERT_TRUE(pdf.newPage());
        draw(pdf.canvas(), f, page);
        Flags servicePage;
        servicePage.service = true;
        servicePage.memberMarks = true;
        ASSERT_TRUE(pdf.newPage());
        draw(pdf.canvas(), f, servicePage);
        ASSERT_TRUE(pdf.close());
    }
    keep(pdfName, QStringLiteral("plan.pdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        // The dash makes pdftotext write to standard output, where run collects it. Text from both
        // pages arrives together, so a word may come from either of them.
        const QString text = run(pdftotext, {pdfName, QStringLiteral("-")});
        for (const char* word : {"FB1", "L1", "P1", "W1", "W3", "10000", "2000", "4000", "BB1-A", "REFER TO",
                                 "ENGINEER", "LEGEND", "Refer to member schedule", "DUCT1", "Waste Outlet"})
            EXPECT_TRUE(text.contains(QLatin1String(word))) << word << "\n" << text.toStdString();
    }
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (!qpdf.isEmpty()) {
        int exitCode = -1;
        // With this option qpdf checks the structure of the file, and it returns 0 only when it
        // has no errors or warnings to report.
        const QString out = run(qpdf, {QStringLiteral("--check"), pdfName}, &exitCode);
        EXPECT_EQ(exitCode, 0) << out.toStdString();
    }

    // DXF
    const QString dxfName = folder.file(QStringLiteral("plan.dxf"));
    {
        TDXFCanvas dxf(1700, 1700);
        draw(dxf, f, page);
        ASSERT_EQ(dxf.DXF().save(dxfName), 0);
    }
    keep(dxfName, QStringLiteral("plan.dxf"));
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "no Python to read the DXF";
    int exitCode = -1;
    // Entities placed through a block appear only as an INSERT, so the script goes into each one
    // and prints what it contains. Texts are printed with their style in front, which the checks
    // below match on.
    const QString out = run(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-c"),
                             QStringLiteral("import sys, ezdxf\n"
                                            "d = ezdxf.readfile(sys.argv[1])\n"
                                            "def walk(entities):\n"
                                            "    for e in entities:\n"
                                            "        if e.dxftype() == 'INSERT':\n"
                                            "            walk(e.virtual_entities())\n"
                                            "        elif e.dxftype() == 'TEXT':\n"
                                            "            print('TEXT|' + e.dxf.style + '|' + e.dxf.text)\n"
                                            "        else:\n"
                                            "            print(e.dxftype())\n"
                                            "walk(d.modelspace())\n"),
                             dxfName},
                            &exitCode);
    // Only a missing module skips the test. Any other failure, such as a file ezdxf can't read,
    // goes on to the next check and fails there with the output shown.
    if (exitCode != 0 && out.contains(QStringLiteral("No module named")))
        GTEST_SKIP() << "ezdxf is not available";
    ASSERT_EQ(exitCode, 0) << out.toStdString();
    for (const char* label : {"FB1", "L1", "BB1-A", "BB1-B", "BB1-C", "W1", "10000"})
        EXPECT_TRUE(out.contains(QStringLiteral("TEXT|STANDARD|") + QLatin1String(label))) << label;
    // The labels above prove only that those texts use the STANDARD style. This loop covers every
    // text the script printed.
    for (const QString& line : out.split(u'\n')) {
        if (line.startsWith(QStringLiteral("TEXT|"))) {
            EXPECT_TRUE(line.startsWith(QStringLiteral("TEXT|STANDARD|"))) << line.toStdString();
        }
    }
    // Counts the word wherever it occurs, so polylines add to the number too. It only has to show
    // that the drawing holds more than a handful of lines.
    EXPECT_GT(out.count(QStringLiteral("LINE")), 20);
}
