/*
 * Exercises the scene tree: boxes and matrices of nested nodes, child order, drawing through a
 * visitor, streaming, and the layout of tables. Most drawing tests use a context that only records
 * calls and measures text by its length, so expected strings and heights can be worked out by
 * hand; the last one paints on an image. Nodes created with new are handed to a group or table,
 * which then owns and frees them, and the raw pointers kept here are valid only as long as that
 * owner keeps the node. Tables must be laid out before their sizes mean anything, either by
 * UpdateLayout or by a visitor that draws them.
 */
#include "drawing/kit/KXScene2d.h"

#include "core/files/Extended80.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/guitests/GuiTestApp.h"
#include "testsupport/ScriptedPrompts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Gives the text of the kit's assertion raised by f. Exceptions of other types are not caught here
// and fail the test by themselves.
std::string kitError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KXAssertionError& e) {
        return e.what();
    }
    return "no error";
}

// One number as the stream holds it: the byte 0x05, then the ten bytes of the extended real. The
// length is given explicitly since those bytes may include zeros.
QByteArray fl(double v)
{
    const Extended80::Bytes b = Extended80::fromDouble(v);
    return QByteArray("\x05", 1) + QByteArray(reinterpret_cast<const char*>(b.data()), 10);
}

// A context without a device that records what it is asked to draw, in
// world coordinates, and measures text as one unit of height per character.
class RecordingDc : public TKXDC {
public:
    // There is no device behind this context; the overrides below only record or measure.
    RecordingDc() : TKXDC(nullptr) {}
    void DrawLine(double X1, double Y1, double X2, double Y2, const TKXPen&) override
    {
        // The coordinates are passed by value, so they can be mapped in place. A line under a
        // shift of (100, 0) is thus recorded 100 further right.
        worldTransform().TransformPoint(X1, Y1);
        worldTransform().TransformPoint(X2, Y2);
        calls << QString::asprintf("line %g %g %g %g", X1, Y1, X2, Y2);
    }
    void DrawRectangle(double X, double Y, double W, double H, const TKXPen&) override
    {
        // Unlike lines, rectangles are recorded as passed in, without the world matrix, so they
        // show the node's own frame.
        calls << QString::asprintf("rect %g %g %g %g", X, Y, W, H);
    }
    void DrawString(const QString& t, double X, double Y, double W, double H, const TKXFont&, const TKXBrush*,
                    const TKXStringFormat*) override
    {
        // Text too is recorded in the frame of the caller, not mapped to the world.
        calls << QString::asprintf("text %s %g %g %g %g", qPrintable(t), X, Y, W, H);
    }
    void DrawStringList(const QStringList& t, double X, double Y, double W, double H, const TKXFont& f,
                        const TKXBrush* b, const TKXStringFormat* s) override
    {
        // A list becomes one record with its lines joined by a bar, not one record per line.
        DrawString(t.join(QLatin1Char('|')), X, Y, W, H, f, b, s);
    }
    void MeasureString(TKXRect& box, const QString& t, double X, double Y, double W, double, const TKXFont&,
                       const TKXStringFormat*) override
    {
        // The height is the character count whatever the width, so nothing wraps. Place and width
        // are echoed back and the height passed in is ignored.
        box = TKXRect{X, Y, W, static_cast<double>(t.size())};
    }
    void MeasureString(TKXRect& box, const QStringList& t, double X, double Y, double W, double H, const TKXFont& f,
                       const TKXStringFormat* s) override
    {
        // The lines are joined with nothing between them, so "abc" and "de" measure 5, the sum of
        // their lengths.
        MeasureString(box, t.join(QString()), X, Y, W, H, f, s);
    }
    QStringList calls;
};

// The new node has no owner yet; the caller must put it in a group or table, or delete it.
TKXSceneRect* rect(double w, double h)
{
    auto* r = new TKXSceneRect;
    r->setWidth(w);
    r->setHeight(h);
    return r;
}

TKXSceneText* text(const QString& t)
{
    auto* n = new TKXSceneText;
    n->Text() = QStringList{t};
    return n;
}

// The tolerance covers the single-precision rounding of the matrices that boxes pass through.
void expectRect(const TKXRect& got, const TKXRect& expected)
{
    EXPECT_NEAR(got.X, expected.X, 1e-5);
    EXPECT_NEAR(got.Y, expected.Y, 1e-5);
    EXPECT_NEAR(got.Width, expected.Width, 1e-5);
    EXPECT_NEAR(got.Height, expected.Height, 1e-5);
}

template <typename T>
QByteArray written(const T& node)
{
    QByteArray bytes;
    TKXWriter w(&bytes);
    node.Write(w);
    // The writer is still alive when the result is returned, so what it has buffered must be
    // flushed first.
    w.FlushBuffer();
    return bytes;
}

} // namespace

TEST(KXScene2dBoxes, GroupBoxesFollowTheirChildren)
{
    TKXSceneGroup g;
    expectRect(g.GetBoundingBox(), {0, 0, 0, 0}); // new: clean and empty
    TKXSceneRect* r = rect(10, 5);
    r->Translate(3, 4);
    g.AddChild(r);
    expectRect(g.GetBoundingBox(), {3, 4, 10, 5});
    auto* emptied = new TKXSceneLine; // a line left without points has no box and adds nothing
    emptied->AddPoint(50, 50);
    emptied->RemovePoint(0);
    g.AddChild(emptied);
    expectRect(g.GetBoundingBox(), {3, 4, 10, 5});
    r->setWidth(20); // a child's setter reaches the group
    expectRect(g.GetBoundingBox(), {3, 4, 20, 5});
    // This frees r and the emptied line, so neither pointer may be used again. The emptied group
    // reports the invalid box with size -1, unlike a new group, whose box is zero in size.
    g.DeleteAllChildren();
    expectRect(g.GetBoundingBox(), {0, 0, -1, -1});

    // a quarter turn counter-clockwise puts the square above the x axis
    TKXSceneRect* sq = rect(10, 10);
    // The corner (10, 10) turns to (10, -10), so the box covers y from -10 to 0.
    sq->Rotate(M_PI / 2);
    g.AddChild(sq);
    expectRect(g.GetBoundingBox(), {0, -10, 10, 10});

    // line boxes and local-to-world matrices
    TKXSceneLine* l = new TKXSceneLine;
    l->AddPoint(2, 8);
    l->AddPoint(-1, 3);
    l->AddPoint(5, 4);
    expectRect(l->GetBoundingBox(), {-1, 3, 6, 5});
    TKXSceneGroup inner;
    inner.Translate(100, 0);
    g.Translate(0, 50);
    TKXSceneGroup* child = new TKXSceneGroup;
    child->Scale(2, 2);
    g.AddChild(child);
    child->AddChild(l);
    TKXMatrix32 world;
    // The matrix combines the line's own frame with those of its parents, innermost first: (1, 1)
    // is doubled to (2, 2) by child, then moved by (0, 50) to (2, 52) by g.
    l->GetLocalToWorld(world);
    double x = 1, y = 1;
    world.TransformPoint(x, y);
    EXPECT_NEAR(x, 2, 1e-6);
    EXPECT_NEAR(y, 52, 1e-6);
}

TEST(KXScene2dNodes, LinePointsOrderAndPreconditions)
{
    TKXSceneLine line;
    line.AddPoint(0, 0);
    line.AddPoint(1, 1);
    line.AddPoint(2, 2);
    // The new point takes index 1 itself, and the points from there on move up by one: (1, 1) goes
    // from index 1 to index 2.
    line.AddPointAfter(1, 9, 9);
    const TKXPoint2 expected[] = {{0, 0}, {9, 9}, {1, 1}, {2, 2}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(line.GetPoint(i), expected[i]) << i;
    line.RemovePoint(0);
    EXPECT_EQ(line.GetPoint(0), (TKXPoint2{9, 9}));
    TKXSceneLine empty;
    EXPECT_EQ(kitError([&] { empty.RemovePoint(0); }), "Assertion failure");

    TKXSceneGroup g;
    TKXSceneRect* a = rect(1, 1);
    TKXSceneRect* b = rect(2, 2);
    TKXSceneRect* c = rect(3, 3);
    g.AddChild(a);
    g.AddChild(b);
    g.AddChild(c);
    // A node has one parent at a time; adding it again is refused even for the group it is already
    // in.
    EXPECT_EQ(kitError([&] { g.AddChild(a); }), "Assertion failure");
    EXPECT_EQ(kitError([&] { g.RemoveChild(nullptr); }), "Assertion failure");
    // The bytes are the node's own and well formed. What is refused is reading into a node that
    // already sits in a group.
    EXPECT_EQ(kitError([&] {
                  QByteArray bytes = written(*a);
                  TKXReader r(bytes);
                  a->Read(r);
              }),
              "Assertion failure");
    // The steps build on each other: each starts from the order the one before left. The front is
    // the end of the list, because later children are drawn over earlier ones.
    struct Step { std::function<void()> move; std::vector<TKXSceneNode*> order; };
    const Step steps[] = {
        {[&] { g.MoveToFront(a); }, {b, c, a}},
        {[&] { g.MoveForward(a); }, {b, c, a}}, // already last
        {[&] { g.MoveBack(a); }, {b, a, c}},
        {[&] { g.MoveToBack(c); }, {c, b, a}},
        {[&] { g.MoveBack(c); }, {c, b, a}},    // already first
        {[&] { g.MoveForward(c); }, {b, c, a}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        s.move();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(g.GetChild(k), s.order[static_cast<size_t>(k)]);
    }
    // The node's destructor takes it out of g, so the group does not free it a second time.
    delete b; // a freed node leaves its group
    EXPECT_EQ(g.GetChildCount(), 2);
    // Removing hands the node back to the caller with its parent cleared, hence the delete below;
    // c stays in g and is freed with it.
    g.RemoveChild(a);
    EXPECT_EQ(a->Parent(), nullptr);
    delete a;
}

TEST(KXScene2dDraw, VisitorDrawsEachNodeInItsOwnFrame)
{
    TKXSceneGroup root;
    root.Translate(100, 0);
    TKXSceneLine* one = new TKXSceneLine;
    // A single point makes no segment, so this line leaves nothing in the record.
    one->AddPoint(5, 5);
    TKXSceneLine* three = new TKXSceneLine;
    three->Translate(0, 5);
    three->AddPoint(0, 0);
    three->AddPoint(10, 0);
    three->AddPoint(10, 10);
    root.AddChild(one);
    root.AddChild(three);
    TKXSceneRect* r = rect(4, 2);
    // With round corners off the node draws through DrawRectangle, one of the calls the context
    // records.
    r->setRoundRect(false);
    root.AddChild(r);
    // A node of the base class has nothing to draw, but it is still visited and must leave the
    // transform stack balanced.
    TKXSceneNode* plain = new TKXSceneNode;
    root.AddChild(plain);

    RecordingDc dc;
    {
        TKXSceneDrawVisitor v(dc);
        root.Accept(v);
    }
    // The offsets add up: root's 100 and the line's own 5 put its first point at (100, 5). The
    // rectangle shows 0 0 because its coordinates are recorded unmapped.
    const QStringList expected = {QStringLiteral("line 100 5 110 5"), QStringLiteral("line 110 5 110 15"),
                                  QStringLiteral("rect 0 0 4 2")};
    EXPECT_EQ(dc.calls, expected);
    EXPECT_EQ(dc.stackPointer(), -1); // every push popped
    // The world matrix must be back at the identity too, or whatever is drawn next on this context
    // would be shifted.
    EXPECT_EQ(dc.worldTransform().GetElements(), TKXMatrix32().GetElements());
}

TEST(KXScene2dNotes, HeadingAndNumberedNotesStackByTheirMeasuredHeights)
{
    RecordingDc dc;
    TKXSceneText t;
    t.setMaxWidth(300);
    // Each note stands between ~CRS~ and ~CRE~, and the text before the first marker is the
    // heading.
    t.Text() = QStringList{QStringLiteral("Notes:~CRS~1.Brace wall~CRE~~CRS~2.Tie down every rafter~CRE~")};
    ASSERT_TRUE(t.IsNotesText());
    // For notes only the height is set; the sevens in X, Y and width show that the rest is left as
    // it came.
    TKXRect box{7, 7, 7, 7};
    t.CalcActualBound(box, &dc);
    // heading 6, notes 10 and 21 high (one unit per character)
    EXPECT_EQ(box, (TKXRect{7, 7, 7, 6 + 10 + 21}));
    EXPECT_TRUE(dc.calls.isEmpty());
    // Each number is drawn at x 0 and its note at x 20 on the same y. The tops are running sums of
    // the heights: 0 for the heading, 6 for the first note, 6 + 10 = 16 for the second.
    t.Draw(dc);
    const QStringList expected = {
        QStringLiteral("text Notes: 0 0 300 0"),  QStringLiteral("text 1. 0 6 300 0"),
        QStringLiteral("text Brace wall 20 6 300 0"), QStringLiteral("text 2. 0 16 300 0"),
        QStringLiteral("text Tie down every rafter 20 16 300 0"),
    };
    EXPECT_EQ(dc.calls, expected);

    // no heading: the notes alone; a note without its end marker is empty
    t.Text() = QStringList{QStringLiteral("~CRS~1.Nail plate~CRE~~CRS~2.open")};
    t.CalcActualBound(box, &dc);
    // "Nail plate" has 10 characters, and the open second note adds nothing.
    EXPECT_EQ(box.Height, 10);
    // plain text measures through the context
    t.Text() = QStringList{QStringLiteral("abc"), QStringLiteral("de")};
    // Plain text replaces the whole box, including the place and width that notes leave alone; the
    // height is 3 + 2 = 5.
    t.CalcActualBound(box, &dc);
    EXPECT_EQ(box, (TKXRect{0, 0, 300, 5}));
    // Without a context nothing can be measured: the height becomes 0, while the width is still
    // the maximum width.
    t.CalcActualBound(box, nullptr);
    EXPECT_EQ(box, (TKXRect{0, 0, 300, 0}));
}

TEST(KXScene2dStreams, RectangleBytesAndATreeRoundTrip)
{
    TKXSceneRect r;
    r.setWidth(10);
    r.setHeight(5);
    r.setRoundRect(true);
    r.Translate(3, 4);
    const QByteArray pen = fl(1) + QByteArray("\x13\x00\x00\x00\xFF\x00\x00\x00\x00", 9);
    // The shift (3, 4) appears only in the transform; the box after it is in the node's own frame
    // and starts at 0, 0.
    EXPECT_EQ(written(r), fl(1) + fl(0) + fl(0) + fl(1) + fl(3) + fl(4)        // transform
                              + fl(0) + fl(0) + fl(10) + fl(5)                 // box
                              + QByteArray("\x09", 1) + fl(10) + pen + fl(10) + fl(5));

    TKXSceneGroup root;
    root.Rotate(0.25);
    TKXSceneText* t = text(QStringLiteral("Lintel"));
    t->Text() << QStringLiteral("L1");
    t->setMaxWidth(80);
    t->setMaxHeight(20);
    t->setAlignHoriz(KXDc::TKXAlignHoriz_Centre);
    t->setWordWrap(false);
    t->setFontSize(9);
    t->setColour(0x0000FF);
    t->Translate(5, 6);
    root.AddChild(t);
    TKXSceneGroup* inner = new TKXSceneGroup;
    inner->Scale(2, 3);
    TKXSceneLine* l = new TKXSceneLine;
    l->AddPoint(1, 2);
    l->AddPoint(3, 5);
    l->setPenColour(0x00FF00);
    inner->AddChild(l);
    inner->AddChild(rect(7, 8));
    root.AddChild(inner);
    root.AddChild(new TKXSceneNode);

    const QByteArray bytes = written(root);
    TKXSceneGroup back;
    TKXReader reader(bytes);
    back.Read(reader);
    // Reading must use up exactly what was written; a field read too little or too much would also
    // throw off anything that follows in the same stream.
    EXPECT_TRUE(reader.atEnd());
    // Writing the copy again compares every streamed value at once, including those not looked at
    // one by one below.
    EXPECT_EQ(written(back), bytes);
    ASSERT_EQ(back.GetChildCount(), 3);
    const auto* bt = dynamic_cast<const TKXSceneText*>(back.GetChild(0));
    // The fatal form stops the test here, since the lines below use the pointer.
    ASSERT_NE(bt, nullptr);
    EXPECT_EQ(bt->Text(), (QStringList{QStringLiteral("Lintel"), QStringLiteral("L1")}));
    EXPECT_EQ(bt->AlignHoriz(), KXDc::TKXAlignHoriz_Centre);
    EXPECT_FALSE(bt->WordWrap());
    EXPECT_EQ(bt->FontSize(), 9);
    EXPECT_EQ(bt->Colour(), 0x0000FF);
    // Exact equality holds because the elements are already in single precision, which the wider
    // stream format keeps without loss.
    EXPECT_EQ(bt->Transform().GetElements(), t->Transform().GetElements());
    const auto* bi = dynamic_cast<const TKXSceneGroup*>(back.GetChild(1));
    ASSERT_NE(bi, nullptr);
    EXPECT_EQ(bi->GetChild(0)->className(), QStringLiteral("TKXSceneLine"));
    EXPECT_EQ(bi->GetChild(1)->className(), QStringLiteral("TKXSceneRect"));
    expectRect(bi->GetBoundingBox(), inner->GetBoundingBox());
    EXPECT_EQ(back.GetChild(2)->className(), QStringLiteral("TKXSceneNode"));
    expectRect(back.GetBoundingBox(), root.GetBoundingBox());
}

TEST(KXScene2dStreams, UnregisteredClassStopsWithAMessageKeepingWhatWasRead)
{
    TKXSceneGroup root;
    root.AddChild(rect(1, 2));
    // This class can write itself but is not known to the reader, which makes it the object at
    // which reading stops.
    auto* img = new TKXSceneImage;
    img->setWidth(5);
    img->setHeight(5);
    root.AddChild(img);
    root.AddChild(rect(3, 4));
    const QByteArray bytes = written(root);

    // Set up before the read, so that the message shown during it ends up in texts().
    ScriptedPrompts prompts;
    TKXSceneGroup back;
    back.AddChild(new TKXSceneLine); // replaced by what is read
    TKXReader r(bytes);
    back.Read(r);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(),
              QStringLiteral("Invalid object referenced in file. Class TKXSceneImage not found"));
    // Only the rectangle before the unknown object is kept. The one after it is not read, and the
    // line that was there beforehand is gone.
    ASSERT_EQ(back.GetChildCount(), 1);
    EXPECT_EQ(back.GetChild(0)->className(), QStringLiteral("TKXSceneRect"));

    // nested: one message, from the outermost group; both levels keep theirs
    TKXSceneGroup outer;
    outer.AddChild(rect(1, 1));
    auto* nested = new TKXSceneGroup;
    nested->AddChild(rect(2, 2));
    nested->AddChild(new TKXSceneTable);
    outer.AddChild(nested);
    const QByteArray more = written(outer);
    TKXSceneGroup back2;
    TKXReader r2(more);
    back2.Read(r2);
    // The list still holds the message from the first read, so 2 means that the nested failure
    // added just one.
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts().last().endsWith(QStringLiteral("Class TKXSceneTable not found")));
    ASSERT_EQ(back2.GetChildCount(), 2);
    EXPECT_EQ(dynamic_cast<TKXSceneGroup*>(back2.GetChild(1))->GetChildCount(), 1);

    // a stream cut short is a read error for the caller
    TKXSceneGroup cut;
    // Unlike an unknown class, which ends in a message and a normal return, missing bytes raise an
    // exception.
    TKXReader r3(bytes.left(bytes.size() / 3));
    EXPECT_THROW(cut.Read(r3), TKXReadError);
}

TEST(KXScene2dTable, NewTableSizesAndOutline)
{
    RecordingDc dc;
    TKXSceneTable table;
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.ColumnCount(), 1);
    EXPECT_TRUE(table.ShowBorder());
    EXPECT_EQ(table.GetChild(0), &table.outline()); // drawn beneath the cells
    table.UpdateLayout(&dc);
    // A new table is one cell, 150 wide and 10 high.
    expectRect(table.GetBoundingBox(), {0, 0, 150, 10});
    ASSERT_EQ(table.outline().GetChildCount(), 1);
    // The border is one closed line: four corners with the first repeated at the end. A single
    // cell needs no inner lines.
    EXPECT_EQ(static_cast<TKXSceneLine*>(table.outline().GetChild(0))->GetPointCount(), 5);

    // Growing keeps the first column at 150, while an added column starts 10 wide and each row has
    // the height of 10.
    table.SetTableSize(3, 2);
    EXPECT_EQ(table.GetColumn(0).Width(), 150);
    EXPECT_EQ(table.GetColumn(1).Width(), 10);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(table.GetRow(r).Height(), 10);
    // Resizing only marks the layout as out of date; places and heights are worked out at the next
    // UpdateLayout or draw.
    EXPECT_TRUE(table.layoutStale());
    // A negative limit is raised to a tiny positive width, so it never reaches zero or below.
    table.setMaxWidth(-5);
    EXPECT_EQ(table.MaxWidth(), 1e-6);
}

TEST(KXScene2dTable, RowsTakeTheirTallestCellAndCellsTheirPlaces)
{
    RecordingDc dc; // a text measures one unit per character
    // Each height is also the length of the text put in that cell, and 0 leaves the cell without
    // an item. The row is as high as its tallest cell but not lower than the minimum: {4, 25, 12}
    // gives 25 with a minimum of 10 and 30 with a minimum of 30.
    struct Case { std::vector<int> heights; double minCell; double row; };
    const Case cases[] = {
        {{4, 25, 12}, 10, 25},
        {{0, 0, 0}, 10, 10},  // empty cells
        {{0, 0, 0}, 15, 15},
        {{4, 25, 12}, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TKXSceneTable table;
        table.setMinCellHeight(c.minCell);
        table.SetTableSize(1, 3);
        for (int k = 0; k < 3; ++k)
            if (c.heights[k] > 0)
                table.SetTableItem(0, k, text(QString(c.heights[k], QLatin1Char('x'))));
        table.UpdateLayout(&dc);
        EXPECT_EQ(table.GetRow(0).Height(), c.row);
    }

    TKXSceneTable table;
    table.SetTableSize(2, 2);
    table.GetColumn(1).setWidth(50);
    table.SetTableItem(0, 0, text(QStringLiteral("Beam")));
    table.SetTableItem(1, 1, text(QString(20, QLatin1Char('y'))));
    TKXSceneDrawVisitor v(dc);
    table.Accept(v); // lays out, then draws
    // "Beam" measures only 4, so the minimum of 10 decides; the 20 characters in the other row
    // exceed it.
    EXPECT_EQ(table.GetRow(0).Height(), 10);
    EXPECT_EQ(table.GetRow(1).Height(), 20);
    auto* cell = static_cast<TKXSceneText*>(table.GetTableItem(1, 1));
    // Layout gives the cell the full size of its column and row as limits.
    EXPECT_EQ(cell->MaxWidth(), 50);
    EXPECT_EQ(cell->MaxHeight(), 20);
    // Elements 4 and 5 are the offset: the cell starts after column 0, which is 150 wide, and
    // below row 0, which is 10 high.
    EXPECT_EQ(cell->Transform().GetElements()[4], 150);
    EXPECT_EQ(cell->Transform().GetElements()[5], 10);
    const QStringList outline = dc.calls.filter(QStringLiteral("line"));
    // The first four lines run round the border, 150 + 50 = 200 wide and 10 + 20 = 30 high. Then
    // come the line between the rows at y 10 and the one between the columns at x 150.
    const QStringList expected = {
        QStringLiteral("line 0 0 200 0"),   QStringLiteral("line 200 0 200 30"), QStringLiteral("line 200 30 0 30"),
        QStringLiteral("line 0 30 0 0"),    QStringLiteral("line 0 10 200 10"),  QStringLiteral("line 150 0 150 30"),
    };
    EXPECT_EQ(outline, expected);
    expectRect(table.GetBoundingBox(), {0, 0, 200, 30});
    // The text shows 0 0 although its cell sits at (150, 10), because text is recorded in the
    // cell's own frame.
    EXPECT_TRUE(dc.calls.contains(QStringLiteral("text yyyyyyyyyyyyyyyyyyyy 0 0 50 20")));

    // a cell that is not text cannot be laid out
    table.SetTableItem(0, 1, rect(1, 1));
    // Putting the rectangle in was accepted; the type of an item is checked only when the table is
    // laid out.
    EXPECT_EQ(kitError([&] { table.UpdateLayout(&dc); }), "Invalid class typecast");
}

TEST(KXScene2dTable, FontsBorderAndShrinking)
{
    TKXSceneTable table;
    table.SetTableSize(2, 3);
    table.SetTableItem(0, 0, text(QStringLiteral("a")));
    auto* own = text(QStringLiteral("b"));
    table.SetTableItem(1, 2, own);
    own->setFontSize(30);
    // Setting the table's font size overwrites that of each cell, including the 30 given to one
    // cell directly.
    table.setFontSize(8);
    EXPECT_EQ(static_cast<TKXSceneText*>(table.GetTableItem(0, 0))->FontSize(), 8);
    EXPECT_EQ(own->FontSize(), 8);
    table.setFontColour(0x0000FF);
    EXPECT_EQ(own->Colour(), 0x0000FF);

    table.setShowBorder(false);
    EXPECT_FALSE(table.ShowBorder());
    // Showing the border again adds the outline as the last child, whereas in a new table it is
    // the first.
    table.setShowBorder(true);
    EXPECT_EQ(table.GetChild(table.GetChildCount() - 1), &table.outline()); // now drawn over the cells

    const int before = table.GetChildCount();
    // The cell at (1, 2) goes with its column, so own is dangling from here on.
    table.SetTableSize(2, 2); // frees the cell of column 2
    // Only filled cells count as children: two cells and the outline make 3, and 2 remain.
    EXPECT_EQ(table.GetChildCount(), before - 1);
    EXPECT_EQ(table.GetTableItem(0, 0)->className(), QStringLiteral("TKXSceneText"));
    table.ClearTable();
    // Clearing frees the cells but keeps the outline, the one child left.
    EXPECT_EQ(table.GetChildCount(), 1);
    auto* parented = text(QStringLiteral("c"));
    TKXSceneGroup g;
    g.AddChild(parented);
    // A cell's item must not have a parent yet; after the refusal the text still belongs to g,
    // which frees it.
    EXPECT_EQ(kitError([&] { table.SetTableItem(0, 0, parented); }), "Assertion failure");
}

TEST(KXScene2dDraw, TableAndShapesOnAnImage)
{
    // Drawing text with QPainter needs the application object.
    ensureGuiApp();
    QImage img(220, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    TKXSceneGroup root;
    root.Translate(10, 10);
    auto* table = new TKXSceneTable;
    table->SetTableSize(2, 2);
    table->GetColumn(1).setWidth(50);
    table->setFontName(QStringLiteral("Liberation Sans"));
    table->setFontSize(10);
    table->SetTableItem(0, 0, text(QStringLiteral("Member")));
    table->SetTableItem(0, 1, text(QStringLiteral("Size")));
    table->SetTableItem(1, 0, text(QStringLiteral("Ridge beam")));
    table->SetTableItem(1, 1, text(QStringLiteral("240x45")));
    root.AddChild(table);
    {
        // The painter must end before the image is read below. The visitor is declared after it
        // and so is destroyed first.
        QPainter p(&img);
        TKXSceneDrawVisitor v(&p);
        root.Accept(v);
    }
    // The box is taken after drawing, because the visit is what lays out the table.
    const TKXRect box = table->GetBoundingBox();
    EXPECT_EQ(box.Width, 200);
    // Row heights depend on real font metrics here, so the bottom edge is taken from the box, plus
    // the root's shift of 10, instead of being fixed.
    const int bottom = 10 + static_cast<int>(box.Height);
    // the outline at the table's edges, in the group's frame
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    // A thin line on a pixel boundary may be painted on either side of it, so both neighbours are
    // accepted. The left edge is at x 10, the right at 10 + 200 = 210 and the column line at 10 +
    // 150 = 160.
    EXPECT_TRUE(dark(10, 30) || dark(9, 30));
    EXPECT_TRUE(dark(210, 20) || dark(209, 20));
    EXPECT_TRUE(dark(160, bottom - 2) || dark(159, bottom - 2));
    // Five pixels beyond the right edge the image must still be white.
    EXPECT_FALSE(dark(215, 20));
}
