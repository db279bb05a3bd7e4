#include "drawing/dxf/TDXFCanvas.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXFObj.h"
#include "drawing/tests/DxfStructure.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DxfCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApp();
        NewKelvraGraf::ResetUnitState();
    }
    template <typename T>
    T* entity(int i) const
    {
        return dynamic_cast<T*>(canvas.DXF().entityBlock->entities().at(static_cast<size_t>(i)).get());
    }
    int count() const { return canvas.DXF().entityBlock->getNumItems(); }

    TDXFCanvas canvas{10000, 1000};
    QTemporaryDir dir;
};

// The primitives of a printed calculation page, drawn on any canvas.
void drawCalculationPage(KXCanvas& canvas)
{
    using namespace NewKelvraGraf;
    PrintLocRec loc;
    loc.TopX = 100;
    loc.TopY = 100;
    GotoTxy(canvas, loc, "Beam calculation B1");
    GotoTxy(canvas, loc, "Span = 4.5 m", "|=");
    GotoTxy(canvas, loc, "Load = 2.0 kPa", "=");
    PrintSpecialCharacter(canvas, loc, QString("Bending stress ") + SymbolMark + "s" + SymbolMark + " checked",
                          "Symbol");
    PrintNotes("Note: the member is checked for bending, shear and deflection.", true, canvas, 300, loc);
    DrawLine(canvas, {100, loc.TopY + 10}, {600, loc.TopY + 10}, Qt::red, 2, Qt::SolidLine);
    DrawRect(canvas, {100, loc.TopY + 20}, {200, loc.TopY + 80}, Qt::black, 1, Qt::SolidLine);
    DrawEllipse(canvas, {250, loc.TopY + 20}, {310, loc.TopY + 80}, Qt::black, 1, Qt::SolidLine);
    DrawArc(canvas, {350, loc.TopY + 20}, {410, loc.TopY + 80}, {410, loc.TopY + 50}, {380, loc.TopY + 20},
            Qt::black, 1, Qt::SolidLine);
    DrawArrow(canvas, 500, loc.TopY + 80, M_PI / 2, 4, 12, 20, 60);
    loc.TopY += 100;
    GotoTxy(canvas, loc, "End of calculation");
}

} // namespace

TEST_F(DxfCanvas, MoveToAndLineToRecordOnePolyline)
{
    canvas.LineTo(5, 5); // nothing to extend yet
    EXPECT_EQ(count(), 0);
    canvas.setPen(QPen(QColor(255, 0, 0), 3));
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 20);
    canvas.LineTo(30, 40);
    ASSERT_EQ(count(), 1);
    auto* poly = entity<TDXFPolyLineObj>(0);
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->Vert, (std::vector<XYZRec>{{10, -20, 0}, {30, -20, 0}, {30, -40, 0}}));
    EXPECT_EQ(poly->colour, 255); // the pen's colour value as it is (red in the low byte)
    EXPECT_EQ(poly->Thickness, 3);
}

TEST_F(DxfCanvas, TextRectangleAndEllipse)
{
    canvas.TextOut(100, 50, "Joist", -20, 0, 0, "STANDARD");
    auto* text = entity<TDXFTextObj>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->Height, 14);
    EXPECT_EQ(text->AlignPos, (XYZRec{100, -50, 0})); // top-left corner at the converted point
    EXPECT_EQ(text->Pos, (XYZRec{100, -64, 0}));
    // the most negative font height has no integer magnitude
    canvas.TextOut(0, 0, "Huge", std::numeric_limits<int>::min(), 0, 0, "STANDARD");
    EXPECT_DOUBLE_EQ(entity<TDXFTextObj>(1)->Height, 0.7 * 2147483648.0);
    canvas.DXF().entityBlock->deleteEntity(entity<TDXFTextObj>(1));

    canvas.Rectangle(0, 0, 10, 5);
    auto* rect = entity<TDXFPolyLineObj>(1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Vert, (std::vector<XYZRec>{{0, 0, 0}, {10, 0, 0}, {10, -5, 0}, {0, -5, 0}, {0, 0, 0}}));
    EXPECT_FALSE(rect->ClosedPoly);

    canvas.setPen(QPen(Qt::blue, 4));
    canvas.ellipse(10, 10, 30, 50);
    auto* circle = entity<TDXFCircleObj>(2);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Pos, (XYZRec{20, -30, 0}));
    EXPECT_DOUBLE_EQ(circle->Radius, 10);
    EXPECT_EQ(circle->colour, 0); // the pen is not applied to circles
    EXPECT_EQ(canvas.currCircleObj, circle);
}

TEST_F(DxfCanvas, RoundRectanglesBecomeBlocksOfLinesAndArcs)
{
    canvas.RoundRect(0, 0, 100, 50, 20, 10);
    canvas.RoundRect(0, 0, 100, 50, 20, 10);
    canvas.RoundRect(100, 0, 0, 50, 20, 10); // inverted: nothing
    canvas.RoundRect(0, 0, 10, 50, 20, 10);  // corners wider than the rectangle: nothing
    ASSERT_NE(canvas.DXF().getBlock("NONE"), nullptr);
    TDXFBlockObj* second = canvas.DXF().getBlock("Numb0");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(entity<TDXFInsertObj>(1)->BlockName, "Numb0");
    ASSERT_EQ(second->getNumItems(), 8);
    auto* top = dynamic_cast<TDXFLineObj*>(second->entities()[0].get());
    EXPECT_EQ(top->LineA, (XYZRec{10, 0, 0}));
    EXPECT_EQ(top->LineB, (XYZRec{90, 0, 0}));
    auto* corner = dynamic_cast<TDXFArcObj*>(second->entities()[7].get());
    EXPECT_EQ(corner->Pos, (XYZRec{90, -45, 0}));
    EXPECT_DOUBLE_EQ(corner->Radius, 5); // the vertical radius for both directions
    EXPECT_DOUBLE_EQ(corner->SAngle, 270);
    EXPECT_DOUBLE_EQ(corner->EAngle, 0);
}

TEST_F(DxfCanvas, NamedBlockIsShownOnceThroughAnInsert)
{
    canvas.MoveTo(0, 0);
    canvas.BeginBlock("SCHEDULE");
    canvas.LineTo(50, 0); // a LineTo right after BeginBlock still extends the previous polyline
    EXPECT_EQ(entity<TDXFPolyLineObj>(0)->Vert.size(), 2u);
    canvas.Rectangle(0, 0, 200, 100);
    NewKelvraGraf::ShowText(canvas, 10, 10, "Order schedule");
    canvas.EndBlock();
    canvas.BeginBlock("schedule"); // re-opened: appended, no second insert
    canvas.Rectangle(0, 0, 10, 10);
    canvas.EndBlock();
    EXPECT_EQ(canvas.currPolyLine, nullptr);

    const QString file = dir.filePath("schedule.dxf");
    ASSERT_EQ(canvas.DXF().save(file), 0);
    const DxfStructure s = DxfStructure::read(readAll(file));
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    EXPECT_EQ(s.blocks.keys(), QStringList({"SCHEDULE"}));
    EXPECT_EQ(s.blocks.value("SCHEDULE").size(), 3);
    int inserts = 0;
    for (const auto& e : s.entities)
        inserts += e.type == "INSERT" && e.value(2) == "SCHEDULE";
    EXPECT_EQ(inserts, 1);
}

TEST_F(DxfCanvas, BlockFitsIntoBoundsCentredAndInProportion)
{
    TDXF& dxf = canvas.DXF();
    TDXFBlockObj* square = dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "SECTION"));
    square->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {100, 100, 0}));
    PrintLocRec bounds;
    bounds.TopX = 0;
    bounds.TopY = 0;
    bounds.BotX = 200;
    bounds.BotY = 100;
    canvas.InsertBlockWithBounds(bounds, "SECTION", "SECTION", 0);
    auto* insert = entity<TDXFInsertObj>(0);
    ASSERT_NE(insert, nullptr);
    EXPECT_DOUBLE_EQ(insert->xScaleFactor, 1);
    EXPECT_DOUBLE_EQ(insert->yScaleFactor, 1);
    EXPECT_EQ(insert->InsertPos, (XYZRec{50, -100, 0}));

    // a block without height keeps its proportions, and an unknown block stays unscaled
    TDXFBlockObj* flat = dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "FLAT"));
    flat->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {50, 0, 0}));
    canvas.InsertBlockWithBounds(bounds, "FLAT", "FLAT", 0);
    auto* flatInsert = entity<TDXFInsertObj>(1);
    EXPECT_DOUBLE_EQ(flatInsert->xScaleFactor, 4);
    EXPECT_DOUBLE_EQ(flatInsert->yScaleFactor, 4);
    EXPECT_TRUE(std::isfinite(flatInsert->InsertPos.x) && std::isfinite(flatInsert->InsertPos.y));
    canvas.InsertBlockWithBounds(bounds, "MISSING", "MISSING", 0);
    auto* missing = entity<TDXFInsertObj>(2);
    EXPECT_DOUBLE_EQ(missing->xScaleFactor, 1);
    EXPECT_EQ(missing->getLinkedBlock(), nullptr);
}

// The same primitives as on a printed page, recorded as a DXF drawing: the
// file passes the strict reader and an independent DXF library reads it.
TEST_F(DxfCanvas, PrimitivesMakeADrawingOtherReadersAccept)
{
    canvas.BeginBlock("SCHEDULE");
    drawCalculationPage(canvas);
    canvas.EndBlock();
    const QString file = dir.filePath("page.dxf");
    ASSERT_EQ(canvas.DXF().save(file), 0);

    const DxfStructure s = DxfStructure::read(readAll(file));
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    EXPECT_EQ(s.sections, QStringList({"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));
    EXPECT_EQ(s.tables.value("LAYER"), QStringList({"LAYER-0"}));
    QStringList texts;
    QMap<QString, int> kinds;
    for (const auto& e : s.blocks.value("SCHEDULE")) {
        ++kinds[e.type];
        if (e.type == "TEXT")
            texts.append(e.value(1));
    }
    const QStringList expected = {"Beam calculation B1", "Span ", "= 4.5 m", "Load ", "= 2.0 kPa",
                                  "Bending stress ", "s", " checked"};
    ASSERT_GE(texts.size(), expected.size() + 2);
    EXPECT_EQ(texts.mid(0, expected.size()), expected);
    EXPECT_EQ(texts.last(), "End of calculation");
    EXPECT_EQ(kinds.value("CIRCLE"), 1);
    EXPECT_EQ(kinds.value("ARC"), 0); // no arcs from the primitives
    EXPECT_EQ(kinds.value("POLYLINE"), 1 + 1 + 8); // the line, the rectangle and the arrow's eight sides

    // the Debian interpreter, which python3-ezdxf installs into, before any other on the path
    QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess probe;
    probe.start(python, {"-c", "import ezdxf"});
    probe.waitForFinished(30000);
    if (probe.exitCode() != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";

    // ezdxf reads the file and lists what it found; its audit reports no error
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
block = doc.blocks.get("SCHEDULE")
print("block", block is not None)
for e in doc.modelspace():
    print("model", e.dxftype(), e.dxf.get("name", ""))
for e in block:
    if e.dxftype() == "TEXT":
        print("text", e.dxf.text)
    else:
        print("entity", e.dxftype())
)";
    QProcess reader;
    reader.start(python, {"-c", script, file});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("errors 0")) << out.toStdString();
    EXPECT_TRUE(lines.contains("block True"));
    EXPECT_TRUE(lines.contains("model INSERT SCHEDULE"));
    QStringList readTexts;
    for (const QString& l : lines)
        if (l.startsWith("text "))
            readTexts.append(l.mid(5));
    EXPECT_EQ(readTexts.first(), "Beam calculation B1");
    EXPECT_TRUE(readTexts.contains("= 4.5 m"));
    EXPECT_EQ(readTexts.last(), "End of calculation");
    EXPECT_EQ(lines.filter("entity CIRCLE").size(), 1);
    EXPECT_EQ(lines.filter("entity POLYLINE").size(), 10);
}

TEST_F(DxfCanvas, SymbolRunsKeepTheirCodes)
{
    // the DXF text holds the code as given; the reader's own Symbol style shows it
    PrintLocRec loc;
    loc.TopX = 100;
    loc.TopY = 100;
    NewKelvraGraf::PrintSpecialCharacter(canvas, loc, QString(NewKelvraGraf::SymbolMark) + "\\" +
                                                          NewKelvraGraf::SymbolMark + " Hence OK",
                                         "Symbol");
    QStringList texts;
    for (const auto& e : canvas.DXF().entityBlock->entities()) {
        if (const auto* t = dynamic_cast<const TDXFTextObj*>(e.get()))
            texts.append(t->getTextString());
    }
    EXPECT_TRUE(texts.contains("\\")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(" Hence OK")) << texts.join('|').toStdString();
}
