/*
 * Exercises a drawing document without rendering it: number formatting, the bytes a save writes,
 * unique block names, and the geometry of arcs, polylines, lines and inserts. Entities are made by
 * the static create functions or directly, handed to the document's entity block or to a named
 * block, and then inspected through the raw pointer that addEntity returns. Saves go to a
 * temporary folder and are read back either byte for byte, against text built by pairs, or through
 * DxfStructure, which splits the records by group code. Within a test the order of steps matters,
 * because names, links and relative coordinates depend on what the document already holds.
 */
#include "drawing/dxf/TDXF.h"

#include "core/guitests/GuiTestApp.h"
#include "drawing/dxf/TDXFObj.h"
#include "drawing/tests/DxfStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// with non-empty expected bytes still fails for a missing file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lines of a file as the writer documents them: group code right-aligned in
// three columns, then the value, each line ending in CR LF.
QByteArray pairs(const QList<std::pair<int, const char*>>& list)
{
    QByteArray out;
    // The pair {62, "2"} becomes " 62", CR LF, "2", CR LF, and code 0 becomes two spaces and a
    // zero. Values are taken as they stand, so numbers must already be in the form the writer
    // gives them.
    for (const auto& [code, value] : list)
        out += QByteArray::number(code).rightJustified(3, ' ') + "\r\n" + value + "\r\n";
    return out;
}

} // namespace

TEST(DXFReal, GeneralFormatOfFifteenDigits)
{
    struct Case { double value; const char* text; };
    // In binary 0.1 + 0.2 is slightly above 0.3, and fifteen digits drop the excess. The exponent
    // form begins below 0.00001 and at 1e15, whose sixteen digits no longer fit, while
    // 123456789012345 with fifteen is still written out. Negative zero loses its sign and a NaN
    // becomes "0", so neither reaches a file as text that is not a plain number.
    const Case cases[] = {
        {0.0, "0"},          {1.5, "1.5"},         {-2.25, "-2.25"},      {100.0, "100"},
        {0.1 + 0.2, "0.3"},  {0.00001, "0.00001"}, {0.000001, "1E-6"},    {-0.0000025, "-2.5E-6"},
        {1e15, "1E15"},      {123456789012345.0, "123456789012345"}, {1.0 / 3.0, "0.333333333333333"},
        {-0.0, "0"},         {std::nan(""), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DXFReal(c.value).toStdString(), c.text);
    }
}

TEST(DXFEntityClasses, NamesAndCodesLastMatchWins)
{
    // The two directions are not inverses: both spellings of polyline read as PolyLine, but
    // PolyLine is written one way. A block has no entity name, and the names that delimit or
    // belong to other records (BLOCK, VERTEX, SEQEND) give None. Matching ignores case.
    EXPECT_EQ(EntityName(oType::PolyLine), "PolyLine");
    EXPECT_EQ(EntityName(oType::Block), "None");
    EXPECT_EQ(EntityName(oType::TextEnt), "Text");
    struct Case { const char* name; oType code; };
    const Case cases[] = {{"LWPOLYLINE", oType::PolyLine}, {"polyline", oType::PolyLine}, {"LINE", oType::Line},
                          {"Insert", oType::Insert},       {"BLOCK", oType::None},        {"VERTEX", oType::None},
                          {"SEQEND", oType::None},         {"POINT", oType::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntityCode(c.name), c.code);
    }
    // None yields a null pointer, so a caller must test the result before using it. An object can
    // be made with no document behind it.
    EXPECT_EQ(createObj(oType::None, nullptr), nullptr);
    EXPECT_EQ(createObj(oType::Arc, nullptr)->objectType, oType::Arc);
}

TEST(DXFDocument, FileBytesOfOneLine)
{
    QTemporaryDir dir;
    TDXF dxf;
    const QString file = dir.filePath("line.dxf");
    EXPECT_EQ(dxf.save(file), -1); // nothing to save yet
    EXPECT_FALSE(QFile::exists(file));

    dxf.entityBlock->addEntity(TDXFLineObj::createLine(&dxf, {1.5, -2, 0}, {10, 20, 0}));
    // The document now holds a line, so this -1 comes from the empty file name and not from an
    // empty drawing as above.
    EXPECT_EQ(dxf.save(QString()), -1);
    ASSERT_EQ(dxf.save(file), 0);

    // The whole file is compared, so the order of sections and records counts as well as their
    // values. The line was given neither colour nor layer, and is written with colour 0 on
    // LAYER-0, a layer that also gets its own record in the LAYER table. Its thickness is zero,
    // and no code 39 appears.
    const QByteArray expected = pairs({
        {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1006"}, {0, "ENDSEC"},
        {0, "SECTION"}, {2, "TABLES"},
        {0, "TABLE"}, {2, "LTYPE"}, {70, "1"},
        {0, "LTYPE"}, {2, "CONTINUOUS"}, {70, "0"}, {3, "HI THERE"}, {72, "65"}, {73, "0"}, {40, "0"},
        {0, "ENDTAB"},
        {0, "TABLE"}, {2, "STYLE"}, {70, "1"}, {0, "ENDTAB"},
        {0, "TABLE"}, {2, "LAYER"}, {70, "1"},
        {0, "LAYER"}, {2, "LAYER-0"}, {62, "2"}, {6, "CONTINUOUS"}, {70, "64"},
        {0, "ENDTAB"}, {0, "ENDSEC"},
        {0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"},
        {0, "SECTION"}, {2, "ENTITIES"},
        {0, "LINE"}, {62, "0"}, {8, "LAYER-0"}, {6, "CONTINUOUS"},
        {10, "1.5"}, {20, "-2"}, {30, "0"}, {11, "10"}, {21, "20"}, {31, "0"},
        {0, "ENDSEC"}, {0, "EOF"},
    });
    EXPECT_EQ(readAll(file), expected);
}

TEST(DXFDocument, TextRecordStylesColoursAndThickness)
{
    QTemporaryDir dir;
    TDXF dxf;
    dxf.addTextStyle("STANDARD", "Arial.TTF", 1.0, 0.0, 0.0);
    auto text = TDXFTextObj::CreateText(&dxf, {100, 200, 0}, "Joist J1 mixed Case", 25, 0, "STANDARD");
    // CreateText takes the top of the text: the alignment point stays at y 200 and Pos drops by
    // the height, 200 - 25 = 175. Both points are saved, Pos under codes 10 and 20 and the
    // alignment point under 11 and 21.
    EXPECT_EQ(text->Pos, (XYZRec{100, 175, 0}));
    EXPECT_EQ(text->AlignPos, (XYZRec{100, 200, 0}));
    EXPECT_NE(text->TextStyle, nullptr);
    text->colour = 300; // not a colour index: written as 0
    dxf.entityBlock->addEntity(std::move(text));
    auto circle = TDXFCircleObj::CreateCircle(&dxf, {5, 5, 0}, 2.5);
    circle->colour = 7;
    circle->Thickness = 2;
    dxf.entityBlock->addEntity(std::move(circle));
    const QString file = dir.filePath("text.dxf");
    ASSERT_EQ(dxf.save(file), 0);

    const DxfStructure s = DxfStructure::read(readAll(file));
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    EXPECT_EQ(s.tables.value("STYLE"), QStringList({"STANDARD"}));
    EXPECT_TRUE(readAll(file).contains(pairs({{2, "STYLE"}, {70, "2"}}))); // one entry more than it holds
    // Checked with ASSERT because the lines below index both records.
    ASSERT_EQ(s.entities.size(), 2);
    const auto& t = s.entities[0];
    EXPECT_EQ(t.value(1), "Joist J1 mixed Case"); // the text keeps its case
    EXPECT_EQ(t.value(62), "0");
    EXPECT_EQ(t.value(72), "0");
    EXPECT_EQ(t.value(73), "3");
    EXPECT_EQ(t.value(11), "100");
    EXPECT_EQ(t.value(21), "200");
    EXPECT_EQ(t.value(20), "175");
    EXPECT_EQ(t.value(40), "25");
    const auto& c = s.entities[1];
    EXPECT_EQ(c.value(62), "7");
    EXPECT_EQ(c.value(39), "2");
    EXPECT_EQ(c.value(40), "2.5");
}

TEST(DXFDocument, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    TDXF dxf;
    // An entity is needed here, or the save would return -1 for an empty drawing before trying to
    // write.
    dxf.entityBlock->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {1, 1, 0}));
    EXPECT_EQ(dxf.save(dir.filePath("no such folder/plan.dxf")), TDXF::WriteFailed);
    ASSERT_TRUE(QDir(dir.path()).mkdir("plan.dxf")); // a folder where the file should go
    EXPECT_EQ(dxf.save(dir.filePath("plan.dxf")), TDXF::WriteFailed);
    EXPECT_TRUE(QFileInfo(dir.filePath("plan.dxf")).isDir());
}

TEST(DXFDocument, BlockNamesStayUnique)
{
    TDXF dxf;
    // insertBlock gets the pointer by reference: it takes the block when it succeeds and leaves it
    // with the caller when it refuses. The second argument says whether a taken name may be
    // replaced by a free one.
    auto make = [&](const QString& name) { return std::make_unique<TDXFBlockObj>(&dxf, name); };
    std::unique_ptr<TDXFBlockObj> b = make("Numb0");
    ASSERT_TRUE(dxf.insertBlock(b, false));
    b = make("Numb1");
    ASSERT_TRUE(dxf.insertBlock(b, false));
    b = make("DETAIL");
    ASSERT_TRUE(dxf.insertBlock(b, true));
    EXPECT_NE(dxf.getBlock("detail"), nullptr); // a free name is kept
    b = make("detail");
    ASSERT_TRUE(dxf.insertBlock(b, true));
    EXPECT_NE(dxf.getBlock("Numb2"), nullptr); // a taken name gets the next free Numb
    b = make("EntityBlock");
    ASSERT_TRUE(dxf.insertBlock(b, true));
    EXPECT_NE(dxf.getBlock("Numb3"), nullptr); // the entity block's name is never given away

    b = make("DETAIL");
    EXPECT_FALSE(dxf.insertBlock(b, false));
    EXPECT_NE(b, nullptr); // refused: the caller keeps it
    b = make("OTHER");
    // The name OTHER is free, so it is the flag that gets this block refused: a document does not
    // accept a second entity block.
    b->isEntityBlock = true;
    EXPECT_FALSE(dxf.insertBlock(b, false));

    TDXFBlockObj* detail = dxf.getBlock("DETAIL");
    // A rename is held to the same uniqueness as an insertion, ignoring case: Numb0 is already
    // held, so the block keeps its name.
    EXPECT_FALSE(detail->setBlockName("numb0"));
    auto insert = TDXFInsertObj::CreateInsert(&dxf, {}, "DETAIL", "DETAIL", 0);
    TDXFInsertObj* i = static_cast<TDXFInsertObj*>(dxf.entityBlock->addEntity(std::move(insert)));
    EXPECT_TRUE(detail->setBlockName("SECTION A"));
    EXPECT_EQ(i->BlockName, "SECTION A"); // inserts follow the new name
    EXPECT_EQ(i->getLinkedBlock(), detail);
}

TEST(DXFEntities, ArcLimitsAndMirroring)
{
    struct Case { const char* name; double s, e; QList<XYZRec> points; };
    const double r = 10;
    auto at = [&](double deg) {
        return XYZRec{r * std::cos(deg * M_PI / 180), r * std::sin(deg * M_PI / 180), 0};
    };
    const Case cases[] = {
        {"45 to 135", 45, 135, {at(45), at(135), at(90)}},
        {"350 to 10", 350, 10, {at(350), at(10), at(360)}},
        {"start equals end", 30, 30, {at(30), at(30), at(90), at(180), at(270), at(360)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDXFArcObj arc(nullptr);
        arc.Radius = r;
        arc.SAngle = c.s;
        arc.EAngle = c.e;
        XYZRec points[6];
        // The return value is the index of the last point written, not the count. The start and
        // end come first, then the axis directions the arc passes: 350 to 10 crosses zero, which
        // is reported as 360.
        const int last = arc.GetLimits(points);
        ASSERT_EQ(last + 1, c.points.size());
        for (int i = 0; i <= last; ++i) {
            EXPECT_NEAR(points[i].x, c.points[i].x, 1e-9);
            EXPECT_NEAR(points[i].y, c.points[i].y, 1e-9);
        }
    }
    struct Flip { double angle, mirrored; };
    // Mirroring left to right turns an angle a into 180 - a, brought back into the range from 0 to
    // 360: 200 gives -20, hence 340.
    for (const Flip& f : {Flip{30, 150}, Flip{100, 80}, Flip{200, 340}, Flip{300, 240}}) {
        SCOPED_TRACE(f.angle);
        EXPECT_DOUBLE_EQ(TDXFArcObj::flipAngle(f.angle), f.mirrored);
    }
    TDXFArcObj arc(nullptr);
    arc.SAngle = 0;
    arc.EAngle = 90;
    // The mirrored ends are 180 and 90. They must also change places, since an arc runs
    // counter-clockwise from start to end; otherwise 180 to 90 would sweep the other three
    // quarters.
    arc.flipHoriz();
    EXPECT_DOUBLE_EQ(arc.SAngle, 90);
    EXPECT_DOUBLE_EQ(arc.EAngle, 180);
}

TEST(DXFEntities, TracingSegmentsAndExtents)
{
    TDXF dxf;
    TDXFPolyLineObj poly(&dxf);
    poly.addPoint({0, 0, 0});
    poly.addPoint({10.5, 0, 0});
    poly.addPoint({0, 0, 0});
    poly.ClosedPoly = true;
    QStringList segments;
    poly.GetPoints(segments);
    EXPECT_EQ(segments, QStringList({"0 0 10 0", "10 0 0 0"})); // no closing segment of length 0; 10.5 to even
    TDXFLineObj line(&dxf);
    line.LineA = {1, 2, 0};
    // The ends differ in z alone, so in plan the line has no length and yields no segment.
    line.LineB = {1, 2, 5};
    segments.clear();
    line.GetPoints(segments);
    EXPECT_TRUE(segments.isEmpty());

    dxf.entityBlock->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {100, 50, 0}));
    dxf.entityBlock->addEntity(TDXFTextObj::CreateText(&dxf, {500, 500, 0}, "far", 10, 0, "STANDARD"));
    dxf.calcExtents();
    EXPECT_EQ(dxf.GetMaxExt(), (XYZRec{100, 50, 0})); // a text never raises the maximum
    EXPECT_EQ(dxf.GetMinExt(), (XYZRec{0, 0, 0}));
    // The search ignores case: the text is "far".
    EXPECT_EQ(dxf.noTextRefs("FAR"), 1);
    // The polyline and line above were never added to the document, so the count covers the line
    // and the text in the entity block.
    EXPECT_EQ(dxf.numberOfEntities(), 2);
}

TEST(DXFEntities, InsertPlacesARotatedScaledCopy)
{
    TDXF dxf;
    TDXFBlockObj* block = dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "SQUARE"));
    block->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {10, 0, 0}));
    block->addEntity(TDXFLineObj::createLine(&dxf, {10, 0, 0}, {10, 10, 0}));
    auto insert = TDXFInsertObj::CreateInsert(&dxf, {100, 200, 0}, "SQUARE", "SQUARE", 90);
    // Each corner is turned about the block's origin, then scaled, then moved. The corner (10, 10)
    // turns to (-10, 10), doubles to (-20, 20) and lands on (80, 220).
    insert->xScaleFactor = 2;
    insert->yScaleFactor = 2;
    insert->calcBoundingBox();
    // turned by 90 degrees: x from -10 to 0, y from 0 to 10; doubled; moved
    EXPECT_NEAR(insert->MinExt.x, 80, 1e-9);
    EXPECT_NEAR(insert->MaxExt.x, 100, 1e-9);
    EXPECT_NEAR(insert->MinExt.y, 200, 1e-9);
    EXPECT_NEAR(insert->MaxExt.y, 220, 1e-9);
    // the linked block itself is untouched
    block->calcBoundingBox();
    EXPECT_EQ(block->MaxExt, (XYZRec{10, 10, 0}));

    // a copy holds its own block; its box does not drift from call to call
    auto copy = insert->copy();
    copy->calcBoundingBox();
    const XYZRec first = copy->MaxExt;
    // Called a second time on purpose: a copy that transformed its own block in place would turn
    // and scale it again, and its box would move.
    copy->calcBoundingBox();
    EXPECT_EQ(copy->MaxExt, first);
    EXPECT_NEAR(first.x, 100, 1e-9);
    EXPECT_EQ(static_cast<TDXFInsertObj*>(copy.get())->BlockName, "Local copy");
}

TEST(DXFEntities, BlockEntitiesAreHeldRelativeToTheBasePoint)
{
    QTemporaryDir dir;
    TDXF dxf;
    TDXFBlockObj* block = dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "B"));
    // The base point is set before the line is added, because addEntity subtracts it from the
    // entity it receives: (5, 5) - (5, 5) = (0, 0).
    block->setBasePoint({5, 5, 0});
    auto* line = static_cast<TDXFLineObj*>(block->addEntity(TDXFLineObj::createLine(&dxf, {5, 5, 0}, {15, 5, 0})));
    EXPECT_EQ(line->LineA, (XYZRec{0, 0, 0}));
    dxf.entityBlock->addEntity(TDXFInsertObj::CreateInsert(&dxf, {}, "B", "B", 0));
    const QString file = dir.filePath("block.dxf");
    ASSERT_EQ(dxf.save(file), 0);
    EXPECT_EQ(line->LineA, (XYZRec{0, 0, 0})); // relative again after the save
    const DxfStructure s = DxfStructure::read(readAll(file));
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    ASSERT_EQ(s.blocks.value("B").size(), 1);
    EXPECT_EQ(s.blocks.value("B")[0].value(10), "5"); // written in absolute block coordinates
}

// A block inserted under a name already held gets the lowest "Numb<n>" that
// no block holds in any case; "Numb01" and "Numbx" are other names.
TEST(DXFBlockNames, RenamedToTheLowestFreeNumber)
{
    TDXF dxf;
    // Three of these names occupy the numbers 0, 1 and 3 in different cases. The last three occupy
    // none, though Numb01 would read as 1 if its digits were merely converted.
    for (const char* name : {"Numb0", "NUMB1", "numb3", "Numb01", "Numbx", "Wall"}) {
        std::unique_ptr<TDXFBlockObj> b = std::make_unique<TDXFBlockObj>(nullptr, QString::fromLatin1(name));
        ASSERT_TRUE(dxf.insertBlock(b, false)) << name;
    }
    // With 0, 1 and 3 held the lowest gap is 2. Once that is taken, 3 is skipped for 4, and then 5
    // follows. Each renamed block stays in the document, which is what moves the next one on.
    const char* expected[] = {"Numb2", "Numb4", "Numb5"};
    for (const char* want : expected) {
        std::unique_ptr<TDXFBlockObj> b = std::make_unique<TDXFBlockObj>(nullptr, QStringLiteral("Wall"));
        ASSERT_TRUE(dxf.insertBlock(b, true));
        EXPECT_EQ(dxf.blocks().back()->name, QString::fromLatin1(want));
    }
    // a name nobody holds is kept
    std::unique_ptr<TDXFBlockObj> b = std::make_unique<TDXFBlockObj>(nullptr, QStringLiteral("Joist"));
    ASSERT_TRUE(dxf.insertBlock(b, true));
    EXPECT_EQ(dxf.blocks().back()->name, QStringLiteral("Joist"));
    // Six names at first, three renamed blocks, Joist and the entity block: 6 + 3 + 1 + 1 = 11.
    EXPECT_EQ(dxf.blocks().size(), 11u); // with the drawing's own entity block
}
