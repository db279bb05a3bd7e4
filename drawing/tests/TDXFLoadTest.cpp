#include "drawing/dxf/TDXF.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray crlf(const QStringList& lines)
{
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

class DxfLoad : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApp(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // A drawing made through the canvas: texts, lines, shapes, a block
    // with its insert and a rounded rectangle, all in black at width 1.
    QString givenCanvasDrawing()
    {
        TDXFCanvas canvas(2000, 2000);
        canvas.BeginBlock("SCHEDULE");
        PrintLocRec loc;
        loc.TopX = 100;
        loc.TopY = 100;
        NewKelvraGraf::GotoTxy(canvas, loc, "Span = 4.5 m", "|=");
        NewKelvraGraf::GotoTxy(canvas, loc, "Load = 2.0 kPa", "=");
        NewKelvraGraf::DrawRect(canvas, {100, 300}, {400, 500}, Qt::black, 1, Qt::SolidLine);
        NewKelvraGraf::DrawEllipse(canvas, {500, 300}, {560, 360}, Qt::black, 1, Qt::SolidLine);
        canvas.EndBlock();
        canvas.setPen(QPen(Qt::black, 1));
        canvas.MoveTo(0, 0);
        canvas.LineTo(1000, 0);
        canvas.LineTo(1000, 700.5);
        canvas.RoundRect(0, 0, 300, 200, 40, 20);
        const QString file = path("canvas.dxf");
        EXPECT_EQ(canvas.DXF().save(file), 0);
        return file;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(DxfLoad, ReadBackAndWrittenAgainGivesTheSameBytes)
{
    const QString first = givenCanvasDrawing();
    TDXF dxf;
    ASSERT_TRUE(dxf.load(first)) << dxf.lastError().toStdString();
    EXPECT_EQ(dxf.lastError(), QString());
    ASSERT_NE(dxf.getBlock("SCHEDULE"), nullptr);
    EXPECT_EQ(dxf.noTextRefs("= 4.5 m"), 1);
    // the POLYLINE record's own point is not taken as a vertex
    auto* poly = dynamic_cast<TDXFPolyLineObj*>(dxf.entityBlock->entities()[1].get());
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->Vert.size(), 3u);
    EXPECT_EQ(dxf.Layer_Names, QStringList({"", "LAYER-0"})); // inserts report an empty layer
    EXPECT_EQ(dxf.Layer_Visible, QStringList({"1", "1"}));

    const QString second = path("second.dxf");
    ASSERT_EQ(dxf.save(second), 0);
    EXPECT_EQ(readAll(second), readAll(first));
}

TEST_F(DxfLoad, ColoursLayersAndUnknownRecords)
{
    const QString file = path("mixed.dxf");
    writeAll(file, crlf({
        "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC",
        "  0", "SECTION", "  2", "ENTITIES",
        "  0", "LINE", "  8", "WALLS", " 62", "200", " 10", "1", " 20", "2", " 30", "0", " 11", "3", " 21", "4",
        " 31", "0",
        "  0", "POINT", " 10", "5", " 20", "5", " 30", "0",
        "  0", "LWPOLYLINE", "  8", "Joists", " 62", "red", " 70", "1", " 10", "0", " 20", "0", " 10", "10",
        " 20", "0", " 10", "10", " 20", "10",
        "  0", "TEXT", "  1", "Bearer B2 ", " 10", "7.5", " 20", "8.25", " 40", "2.5", " 72", "1", " 73", "2",
        " 11", "9", " 21", "10",
        "  0", "ENDSEC", "  0", "EOF"}));
    TDXF dxf;
    ASSERT_TRUE(dxf.load(file));
    const auto& e = dxf.entityBlock->entities();
    ASSERT_EQ(e.size(), 3u); // the POINT is skipped
    auto* line = dynamic_cast<TDXFLineObj*>(e[0].get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->colour, 15); // limited to 15
    EXPECT_EQ(line->Layer, "WALLS");
    EXPECT_EQ(line->LineB, (XYZRec{3, 4, 0}));
    auto* poly = dynamic_cast<TDXFPolyLineObj*>(e[1].get());
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->colour, -1); // not a number
    EXPECT_TRUE(poly->ClosedPoly);
    EXPECT_EQ(poly->Vert.size(), 3u);
    QStringList segments;
    poly->GetPoints(segments);
    EXPECT_EQ(segments, QStringList({"0 0 10 0", "10 0 10 10", "10 10 0 0"}));
    auto* text = dynamic_cast<TDXFTextObj*>(e[2].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextPtr, "Bearer B2 "); // verbatim
    EXPECT_EQ(text->AlignHoriz, 1);
    EXPECT_EQ(text->AlignVert, 4); // DXF middle
    EXPECT_EQ(text->AlignPos, (XYZRec{9, 10, 0}));
    EXPECT_EQ(dxf.Layer_Names, QStringList({"", "Joists", "WALLS"}));
}

// A colour is taken only when it is a whole number between blanks; the
// entity's name is read in any letter case.
TEST_F(DxfLoad, ColourTextsAndEntityNamesInAnyCase)
{
    struct Case { const char* entity; const char* colour; int expected; };
    const Case cases[] = {
        {"LINE", "3", 3},     {"line", "  7  ", 7}, {"Line", "+5", 5},      {"lInE", "-2", -2},
        {"LINE", "12a", -1},  {"LINE", "", -1},     {"LINE", "- 4", -1},    {"LINE", "+", -1},
        {"LINE", "1 2", -1},  {"LINE", "\t4", -1}, {"LINE", "99", 15},     {"LINE", "007", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entity) + " colour '" + c.colour + "'");
        const QString file = path("colour.dxf");
        writeAll(file, crlf({"  0", "SECTION", "  2", "ENTITIES", "  0", c.entity, " 62", c.colour, " 10", "1",
                             " 20", "2", " 30", "0", " 11", "3", " 21", "4", " 31", "0", "  0", "ENDSEC", "  0",
                             "EOF"}));
        TDXF dxf;
        ASSERT_TRUE(dxf.load(file));
        ASSERT_EQ(dxf.entityBlock->entities().size(), 1u);
        auto* line = dynamic_cast<TDXFLineObj*>(dxf.entityBlock->entities()[0].get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->colour, c.expected);
    }
}

// The layer list holds each layer once whatever its letter case, in the
// spelling met first, in alphabetical order.
TEST_F(DxfLoad, LayersAreListedOnceInTheirFirstSpelling)
{
    QStringList lines = {"  0", "SECTION", "  2", "ENTITIES"};
    for (const char* layer : {"Walls", "Walls", "WALLS", "joists", "\u00c4rger", "walls", "JOISTS", "\u00e4rger", "Beams", "Walls"})
        lines << "  0" << "LINE" << "  8" << QString::fromUtf8(layer) << " 10" << "0" << " 20" << "0" << " 30" << "0"
              << " 11" << "1" << " 21" << "1" << " 31" << "0";
    lines << "  0" << "ENDSEC" << "  0" << "EOF";
    const QString file = path("layers.dxf");
    writeAll(file, (lines.join("\r\n") + "\r\n").toLatin1()); // the Windows code page
    TDXF dxf;
    ASSERT_TRUE(dxf.load(file));
    ASSERT_EQ(dxf.entityBlock->entities().size(), 10u);
    const QString umlaut = dxf.entityBlock->entities()[4]->GetLayer();
    EXPECT_EQ(dxf.Layer_Names, QStringList({"Beams", "joists", "Walls", umlaut}));
    EXPECT_EQ(dxf.Layer_Visible, QStringList({"1", "1", "1", "1"}));
}

TEST_F(DxfLoad, FailedLoadKeepsTheDrawingThatWasThere)
{
    const QString good = givenCanvasDrawing();
    TDXF dxf;
    ASSERT_TRUE(dxf.load(good));
    const int entities = dxf.numberOfEntities();

    EXPECT_FALSE(dxf.load(path("missing.dxf")));
    EXPECT_FALSE(dxf.lastError().isEmpty());
    EXPECT_EQ(dxf.numberOfEntities(), entities);

    const QString noEnd = path("no-endblk.dxf");
    writeAll(noEnd, crlf({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "B", "  0", "LINE", " 10", "1"}));
    EXPECT_FALSE(dxf.load(noEnd));
    EXPECT_EQ(dxf.numberOfEntities(), entities);
    EXPECT_TRUE(dxf.DXF_dataAvailable);
    EXPECT_EQ(dxf.save(path("still.dxf")), 0);
    EXPECT_EQ(readAll(path("still.dxf")), readAll(good));
}

TEST_F(DxfLoad, FileEndingsThatStillLoad)
{
    struct Case { const char* name; QStringList lines; bool loads; int styles; };
    const Case cases[] = {
        {"ends inside a text style", {"  0", "TABLE", "  2", "STYLE", "  0", "STYLE", "  2", "NOTES", "  3", "x.ttf"},
         true, 0},
        {"a style closed by the next record", {"  0", "STYLE", "  2", "NOTES", " 41", "0.8", "  0", "ENDTAB"}, true, 1},
        {"nothing but a header", {"  0", "SECTION", "  2", "HEADER", "  0", "ENDSEC", "  0", "EOF"}, true, 0},
        {"a keyword with a trailing blank is no keyword",
         {"  0", "SECTION", "  2", "ENTITIES ", "  0", "LINE", "  0", "ENDSEC", "  0", "EOF"}, true, 0},
        {"ends inside the entities", {"  0", "SECTION", "  2", "ENTITIES", "  0", "CIRCLE", " 40", "5"}, false, 0},
        {"empty file", {}, true, 0},
        {"a code line without its value", {"  0"}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("case.dxf");
        writeAll(file, c.lines.isEmpty() ? QByteArray() : crlf(c.lines));
        TDXF dxf;
        EXPECT_EQ(dxf.load(file), c.loads);
        if (c.loads) {
            EXPECT_EQ(dxf.textStyles().size(), static_cast<size_t>(c.styles));
            EXPECT_EQ(dxf.numberOfEntities(), 0);
        }
    }
    // styles added before a drawing is loaded come first; the file's follow
    const QString styled = path("styled.dxf");
    writeAll(styled, crlf({"  0", "STYLE", "  2", "STANDARD", "  3", "file.ttf", "  0", "EOF"}));
    TDXF dxf;
    dxf.addTextStyle("STANDARD", "mine.ttf", 0, 1, 0);
    ASSERT_TRUE(dxf.load(styled));
    ASSERT_EQ(dxf.textStyles().size(), 2u);
    EXPECT_EQ(dxf.getTextStyle("standard")->fontFileName, "mine.ttf");
}

// Every cut of a valid file loads or fails cleanly, and a failed load
// leaves the document as it was.
TEST_F(DxfLoad, EveryTruncationIsReadSafely)
{
    const QByteArray bytes = readAll(givenCanvasDrawing());
    const QList<QByteArray> lines = bytes.split('\n');
    TDXF dxf;
    dxf.entityBlock->addEntity(TDXFCircleObj::CreateCircle(&dxf, {1, 1, 0}, 1));
    int loaded = 0;
    for (qsizetype n = 0; n < lines.size(); n += 3) {
        SCOPED_TRACE(n);
        const QString file = path("cut.dxf");
        writeAll(file, lines.mid(0, n).join('\n'));
        TDXF fresh;
        if (fresh.load(file))
            ++loaded;
        const int before = dxf.numberOfEntities();
        if (!dxf.load(file)) {
            EXPECT_EQ(dxf.numberOfEntities(), before);
        }
    }
    EXPECT_GT(loaded, 0);
    // garbage: codes that are no numbers and stray bytes put the pairs out
    // of step; nothing is taken from them
    writeAll(path("garbage.dxf"), QByteArray("x\r\n0\r\n\xff\xfe\r\n  2\r\nENTITIES\r\n0\r\nLINE\r\nabc\r\n", 40));
    TDXF garbage;
    EXPECT_TRUE(garbage.load(path("garbage.dxf")));
    EXPECT_EQ(garbage.numberOfEntities(), 0);
}

TEST_F(DxfLoad, FileReadAsABlockOfAnotherDrawing)
{
    const QString detail = givenCanvasDrawing();
    TDXF dxf;
    dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "NONE"));
    TDXFBlockObj* block = dxf.loadBlock(detail, false);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getBlockName(), "Numb0"); // NONE is taken
    EXPECT_NE(dxf.getBlock("SCHEDULE"), nullptr);
    EXPECT_EQ(block->getNumItems(), 3); // the file's top-level entities
    EXPECT_EQ(dxf.entityBlock->getNumItems(), 0);
    EXPECT_EQ(dxf.loadBlock(path("missing.dxf"), false), nullptr);
}

TEST_F(DxfLoad, BlocksThatInsertThemselvesAreRefused)
{
    // A inserts itself; B and C insert each other
    const QString file = path("cycle.dxf");
    writeAll(file, crlf({"  0", "SECTION", "  2", "BLOCKS",
                         "  0", "BLOCK", "  2", "A", " 10", "0", " 20", "0", " 30", "0",
                         "  0", "LINE", " 10", "0", " 20", "0", " 30", "0", " 11", "10", " 21", "5", " 31", "0",
                         "  0", "INSERT", "  2", "A", " 10", "1", " 20", "1", " 30", "0",
                         "  0", "ENDBLK",
                         "  0", "BLOCK", "  2", "B", " 10", "0", " 20", "0", " 30", "0",
                         "  0", "INSERT", "  2", "C", " 10", "0", " 20", "0", " 30", "0",
                         "  0", "ENDBLK",
                         "  0", "BLOCK", "  2", "C", " 10", "0", " 20", "0", " 30", "0",
                         "  0", "CIRCLE", " 10", "3", " 20", "4", " 30", "0", " 40", "2",
                         "  0", "INSERT", "  2", "B", " 10", "0", " 20", "0", " 30", "0",
                         "  0", "ENDBLK",
                         "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES",
                         "  0", "INSERT", "  2", "A", " 10", "100", " 20", "200", " 30", "0",
                         "  0", "INSERT", "  2", "B", " 10", "0", " 20", "0", " 30", "0",
                         "  0", "ENDSEC", "  0", "EOF"}));
    TDXF dxf;
    const QString good = givenCanvasDrawing();
    ASSERT_TRUE(dxf.load(good));
    const int entities = dxf.numberOfEntities();
    EXPECT_FALSE(dxf.load(file));
    EXPECT_TRUE(dxf.lastError().contains("The block A inserts itself.")) << dxf.lastError().toStdString();
    EXPECT_EQ(dxf.numberOfEntities(), entities); // the drawing that was there stays
    EXPECT_EQ(dxf.loadBlock(file, false), nullptr);
    EXPECT_EQ(dxf.numberOfEntities(), entities);
}
