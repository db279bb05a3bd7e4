/*
 * Drives form items directly and compares handles, sizes, rendered text and child order with
 * values worked out by hand. Input goes in through calls such as SetRect, DoMove and AddChild;
 * results are read from the handles' WorldPos, from the item's rect or from its scene node, so a
 * test fails when item and node drift apart. Positions handed to DoMove are page coordinates.
 * Fields and report tables get a local variable tree or data source, and are switched between
 * design view, which shows names, and data view, which shows values.
 */
#include "drawing/forms/KXEditFormItem.h"

#include "drawing/forms/KXEditFormVisitor.h"
#include "drawing/forms/KXVar.h"
#include "drawing/kit/KXScene2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance is absolute, since positions that went through a rotation carry rounding. A
// failure is reported at these lines and not at the caller's, so SCOPED_TRACE in the loops tells
// which case it was.
void expectNear(const TKXPoint2& a, const TKXPoint2& b, double tol = 1e-4)
{
    EXPECT_NEAR(a.X, b.X, tol);
    EXPECT_NEAR(a.Y, b.Y, tol);
}

// A rectangle at (x, y) of w x h, placed as the editor places one.
std::unique_ptr<TKXEditFormRect> rectAt(double x, double y, double w, double h)
{
    auto r = std::make_unique<TKXEditFormRect>();
    r->SetRect(x, y, w, h);
    // Brings the handles in line with the new rectangle, as callers read WorldPos and pick handles
    // right after this.
    r->UpdateHandles();
    return r;
}

// A cell's text spells its own row and column, so a swapped or shifted cell shows in the
// comparison. The counts are plain public members read at the time of the call, which lets a test
// empty the source after it has been attached.
class Rows : public TKXEditFormReportTableSource {
public:
    Rows(int rows, int columns) : m_rows(rows), m_columns(columns) { Name = QStringLiteral("NOTES"); }
    QString GetData(int AY, int AX) const override { return QStringLiteral("r%1c%2").arg(AY).arg(AX); }
    int GetColumnCount() const override { return m_columns; }
    int GetRowCount() const override { return m_rows; }
    int m_rows, m_columns;
};

QStringList nodeLines(const TKXEditFormField& f)
{
    // Reads what the scene node would draw; the field's own Text still holds the references as
    // typed.
    return f.GetTextNode()->Text();
}

} // namespace

TEST(KXEditFormItem, RectangleHandlesComeInListOrderAtTheirCorners)
{
    auto r = rectAt(10, 20, 40, 30);
    struct Case { TKXHandleType type; TKXPoint2 at; };
    // Row by row from the top left, skipping the centre. The right edge is 10 + 40 = 50, the
    // bottom 20 + 30 = 50, and the middles are 30 and 35. The drag test below picks handles by
    // these indexes, so 7 is the bottom right.
    const Case cases[] = {
        {TKXHandleType_ResizeTL, {10, 20}},    {TKXHandleType_ResizeTop, {30, 20}},
        {TKXHandleType_ResizeTR, {50, 20}},    {TKXHandleType_ResizeLeft, {10, 35}},
        {TKXHandleType_ResizeRight, {50, 35}}, {TKXHandleType_ResizeBL, {10, 50}},
        {TKXHandleType_ResizeBottom, {30, 50}}, {TKXHandleType_ResizeBR, {50, 50}},
    };
    ASSERT_EQ(r->GetHandleCount(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r->GetHandle(i)->HandleType, cases[i].type);
        expectNear(r->GetHandle(i)->WorldPos, cases[i].at);
    }
    // A new rectangle is dragged out by its bottom right corner, with the opposite corner staying
    // put.
    EXPECT_EQ(r->GetNewObjectDefaultHandle(), r->HandleBR);

    // 90 degrees and back: the handles return within rounding
    r->SetRotationAngle(90);
    // The turn is about the origin (10, 20). The corner lies (40, 30) from it, and a turn by 90
    // takes an offset (x, y) to (y, -x), here (30, -40), giving (40, -20).
    expectNear(r->HandleBR->WorldPos, {10 + 30, 20 - 40});
    EXPECT_TRUE(r->GetModified());
    r->SetRotationAngle(0);
    for (int i = 0; i < 8; ++i)
        expectNear(r->GetHandle(i)->WorldPos, cases[i].at);

    TKXEditFormTable table;
    table.SetTableSize(2, 3);
    table.SetColumnWidth(0, 40);
    table.SetColumnWidth(1, 20);
    table.SetColumnWidth(2, 30);
    table.UpdateHandles();
    // One handle for the left edge comes first, then one for each of the three columns, so column
    // c is found at index c + 1.
    ASSERT_EQ(table.GetHandleCount(), 4);
    EXPECT_EQ(table.GetHandle(0), table.HandleLeft);
    const double rowsHigh = table.rect().Height;
    // Column handles sit on the right edge of their column: 40, 40 + 20 = 60, 60 + 30 = 90. Their
    // type is nevertheless ResizeLeft, so code that picks a column must compare the handle itself
    // and not its type.
    const double xs[3] = {40, 60, 90};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(table.GetHandle(c + 1), table.ColumnHandleArray[c]);
        EXPECT_EQ(table.GetHandle(c + 1)->HandleType, TKXHandleType_ResizeLeft);
        expectNear(table.GetHandle(c + 1)->WorldPos, {xs[c], rowsHigh / 2});
    }

    TKXEditFormLine line;
    // A new line has no length yet: its end lies on the placing point until HandleEnd is dragged.
    line.InitNewObject({5, 6});
    ASSERT_EQ(line.GetHandleCount(), 2);
    EXPECT_EQ(line.GetNewObjectDefaultHandle(), line.HandleEnd);
    expectNear(line.HandleEnd->WorldPos, {5, 6});
}

// The distances are squared. A line is measured to the segment and a rectangle to its outline,
// while a text counts as hit anywhere in its box.
TEST(KXEditFormItem, HitDistancesFollowEachClass)
{
    auto rect = rectAt(0, 0, 100, 100);
    TKXEditFormText text;
    text.SetRect(0, 0, 100, 100);
    TKXEditFormLine line;
    line.InitNewObject({0, 0});
    line.DoMove({100, 0}, 0, line.HandleEnd);
    struct Case { const char* what; const TKXEditFormItem* item; TKXPoint2 at; double expected; };
    // Past the line's end the nearest point is (100, 0), so (103, 4) gives 9 + 16 = 25. Inside the
    // rectangle, (50, 40) is nearest to the top edge, 40 away, hence 1600; the text gives 0 at the
    // same point.
    const Case cases[] = {
        {"line, 2 points off", &line, {50, 2}, 4.0},
        {"line, 2.5 points off", &line, {50, 2.5}, 6.25},
        {"line, past its end", &line, {103, 4}, 25.0},
        {"rectangle, deep inside", rect.get(), {50, 40}, 1600.0},
        {"rectangle, near the right edge", rect.get(), {99, 50}, 1.0},
        {"text, deep inside", &text, {50, 40}, 0.0},
        {"text, outside", &text, {103, 104}, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.item->DistSqToPoint(c.at), c.expected);
    }
    TKXEditFormGroup group;
    // A group without children has no distance to give and answers -1, which a caller must tell
    // apart from a very near hit.
    EXPECT_EQ(group.DistSqToPoint({0, 0}), -1.0);
    // release gives up ownership, so that the temporary pointer does not delete a rectangle that
    // is now a child of the group.
    group.AddChild(rectAt(0, 0, 10, 10).release());
    group.AddChild(rectAt(100, 0, 10, 10).release());
    // The nearest child decides: the second rectangle ends at x 110, so x 112 is 2 away and gives
    // 4.
    EXPECT_DOUBLE_EQ(group.DistSqToPoint({112, 5}), 4.0);
    TKXEditFormText negative;
    // A box of negative width cannot be hit and gives the same -1 as an empty group.
    negative.SetRect(0, 0, -1, 5);
    EXPECT_EQ(negative.DistSqToPoint({0, 0}), -1.0);
}

TEST(KXEditFormItem, HandleDragsResizeAndTurnRectanglesAround)
{
    struct Case { const char* what; int handle; TKXPoint2 to; TKXRect expected; };
    // the rectangle stands at (10, 20), 40 x 30; expected: origin on the page and size
    const Case cases[] = {
        {"BR out", 7, {60, 70}, {10, 20, 50, 50}},
        {"BR above and left of TL", 7, {0, 5}, {0, 5, 10, 15}},
        {"TL in", 0, {20, 25}, {20, 25, 30, 25}},
        {"Top down past the bottom", 1, {30, 60}, {10, 50, 40, 10}},
        {"Right onto the left edge", 4, {10, 35}, {10, 20, 0, 30}},
        {"Left", 3, {0, 99}, {0, 20, 50, 30}},
        {"Bottom", 6, {99, 30}, {10, 20, 40, 10}},
        {"BL", 5, {15, 40}, {15, 20, 35, 20}},
        {"TR", 2, {70, 10}, {10, 10, 60, 40}},
        {"no handle: moves", -1, {5, 6}, {5, 6, 40, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rectangle for each case, because a drag changes the position and size the next
        // one would start from.
        auto r = rectAt(10, 20, 40, 30);
        // A null handle means the item as a whole is moved, so its size must come out unchanged.
        r->DoMove(c.to, 0, c.handle < 0 ? nullptr : r->GetHandle(c.handle));
        expectNear(r->originOnPage(), {c.expected.X, c.expected.Y});
        EXPECT_NEAR(r->rect().Width, c.expected.Width, 1e-4);
        EXPECT_NEAR(r->rect().Height, c.expected.Height, 1e-4);
        EXPECT_TRUE(r->GetModified());
    }
}

TEST(KXEditFormItem, LineEndsSnapHorizontalOrVerticalWithShift)
{
    struct Case { const char* what; TKXPoint2 to; TShiftState shift; TKXPoint2 end; };
    // From (10, 10), the point (30, 14) is 20 across and 4 down, so Shift holds y at 10. Equal
    // distances go vertical, so the across distance has to be strictly larger to give a horizontal
    // line.
    const Case cases[] = {
        {"free", {30, 14}, 0, {30, 14}},
        {"mostly across: horizontal", {30, 14}, ssShift, {30, 10}},
        {"mostly down: vertical", {14, 30}, ssShift, {10, 30}},
        {"tie: vertical", {20, 20}, ssShift, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TKXEditFormLine line;
        line.InitNewObject({10, 10});
        line.DoMove(c.to, c.shift, line.HandleEnd);
        expectNear(line.HandleEnd->WorldPos, c.end);
        expectNear(line.HandleBegin->WorldPos, {10, 10});
    }
    TKXEditFormLine line;
    line.InitNewObject({10, 10});
    line.DoMove({40, 10}, 0, line.HandleEnd);
    // The whole line shifts by (-10, -10), which takes its end from (40, 10) to (30, 0); length
    // and direction stay.
    line.DoMove({0, 0}, 0, nullptr); // the placing point goes to the mouse
    expectNear(line.HandleBegin->WorldPos, {0, 0});
    expectNear(line.HandleEnd->WorldPos, {30, 0});
}

TEST(KXEditFormItem, TableColumnHandlesSetWidthsAndTheLeftEdgeFollows)
{
    TKXEditFormTable table;
    table.SetTableSize(1, 2);
    table.SetColumnWidth(0, 40);
    table.SetColumnWidth(1, 30);
    table.DoMove({20, 0}, 0, nullptr); // moves the table to x 20
    // Column 1 starts at 20 + 40 = 60 on the page, so a mouse at x 110 gives it a width of 50. The
    // y value plays no part.
    table.DoMove({20 + 40 + 50, 5}, 0, table.ColumnHandleArray[1]);
    EXPECT_DOUBLE_EQ(table.GetTableNode()->GetColumn(1).Width(), 50.0);
    // Here the mouse asks for a width of 2, and the column stops at the minimum.
    table.DoMove({20 + 40 + 2, 5}, 0, table.ColumnHandleArray[1]); // below the minimum cell width
    EXPECT_DOUBLE_EQ(table.GetTableNode()->GetColumn(1).Width(), table.GetTableNode()->MinCellWidth());
    // The left edge goes from 20 to 30 and column 0 gives up the same 10, from 40 to 30. Its right
    // edge thus stays at 30 + 30 = 60, and the columns after it do not move.
    table.DoMove({30, 5}, 0, table.HandleLeft);
    EXPECT_DOUBLE_EQ(table.GetTableNode()->GetColumn(0).Width(), 30.0);
    expectNear(table.originOnPage(), {30, 0});
    expectNear(table.ColumnHandleArray[0]->WorldPos, {60, table.rect().Height / 2});
}

TEST(KXEditFormItem, GroupsKeepPicturesOnTopAndReorderTheirNodes)
{
    TKXEditFormLayer layer;
    auto* picture1 = new TKXEditFormImage;
    auto* line = new TKXEditFormLine;
    auto* picture2 = new TKXEditFormImage;
    auto* rect = new TKXEditFormRect;
    layer.AddChild(picture1);
    layer.AddChild(line);
    layer.AddChild(picture2);
    layer.AddChild(rect);
    // Collects the children and checks on the way that the group node holds their nodes in the
    // same order. Both lists have to be changed together, or the drawing order would differ from
    // the order the editor works with.
    auto order = [&] {
        QList<TKXEditFormItem*> items;
        for (int i = 0; i < layer.GetChildCount(); ++i) {
            items << layer.GetChild(i);
            EXPECT_EQ(layer.GetGroupNode()->GetChild(i), layer.GetChild(i)->GetNode()) << i;
        }
        return items;
    };
    // Pictures go to the end of the list, and other items are put in before the first picture,
    // whatever the order of the AddChild calls.
    EXPECT_EQ(order(), (QList<TKXEditFormItem*>{line, rect, picture1, picture2}));
    // The front is the end of the list. An explicit move may take an item past the pictures; the
    // rule above applies when a child is added.
    layer.MoveToFront(line);
    EXPECT_EQ(order(), (QList<TKXEditFormItem*>{rect, picture1, picture2, line}));
    layer.MoveBack(line);
    EXPECT_EQ(order(), (QList<TKXEditFormItem*>{rect, picture1, line, picture2}));
    layer.MoveToBack(line);
    EXPECT_EQ(order(), (QList<TKXEditFormItem*>{line, rect, picture1, picture2}));
    layer.MoveForward(line);
    EXPECT_EQ(order(), (QList<TKXEditFormItem*>{rect, line, picture1, picture2}));
    layer.SetModified(false);
    layer.MoveForward(picture2); // already last: nothing moves, still a change
    EXPECT_TRUE(layer.GetModified());

    // a child added elsewhere leaves its first group; freeing one leaves too
    TKXEditFormGroup other;
    // AddChild moves the item over: its old group forgets it and Parent names the new one, so an
    // item has one parent at a time.
    other.AddChild(rect);
    EXPECT_EQ(layer.indexOf(rect), -1);
    EXPECT_EQ(rect->Parent(), &other);
    // The item takes itself out of its parent's child list and its node out of the group node, so
    // no dangling pointer is left in either.
    delete rect;
    EXPECT_EQ(other.GetChildCount(), 0);
    EXPECT_EQ(other.GetGroupNode()->GetChildCount(), 0);

    // a change deep down shows at the top; clearing reaches every depth
    auto* inner = new TKXEditFormGroup;
    auto* deep = new TKXEditFormRect;
    inner->AddChild(deep);
    other.AddChild(inner);
    other.SetModified(false);
    EXPECT_FALSE(other.GetModified());
    deep->DoMove({1, 1}, 0, nullptr);
    EXPECT_TRUE(other.GetModified());
}

TEST(KXEditFormItem, PicturesFitProportionsAndFallBackToThePlaceholder)
{
    struct Case { double w, h, pw, ph, ew, eh; };
    // The box shrinks on one side until it has the picture's proportions. A 200 x 100 picture in
    // 100 x 100 is scaled by 0.5 to 100 x 50. A picture side of 0 or 1e-7 gives no usable ratio
    // and leaves the box untouched.
    const Case cases[] = {
        {100, 100, 200, 100, 100, 50},
        {100, 100, 100, 200, 50, 100},
        {100, 50, 100, 100, 50, 50},
        {100, 100, 100, 0, 100, 100},   // no height: the box stays
        {100, 100, 1e-7, 10, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pw);
        double w = c.w, h = c.h;
        TKXEditFormImage::GetProportionalSize(w, h, c.pw, c.ph);
        EXPECT_DOUBLE_EQ(w, c.ew);
        EXPECT_DOUBLE_EQ(h, c.eh);
    }
    TKXEditFormImage image;
    ASSERT_NE(image.GetImageNode()->Image(), nullptr);
    ASSERT_NE(image.GetImageNode()->Image()->_GetTgpImage(), nullptr); // the placeholder resource
    EXPECT_EQ(image.GetImageNode()->Image()->Width(), 32.0);
    // The name is kept although nothing could be loaded from it, and the image stays the
    // placeholder, recognised here by its width of 32.
    image.SetFilename(QStringLiteral("/nonexistent/picture.png"));
    EXPECT_EQ(image.Filename(), QStringLiteral("/nonexistent/picture.png"));
    EXPECT_EQ(image.GetImageNode()->Image()->Width(), 32.0);
    image.SetRect(0, 0, 80, 40);
    // Locking refits the present box at once: 80 x 40 becomes 40 x 40, since the placeholder is
    // square.
    image.SetLockProportions(true);
    EXPECT_DOUBLE_EQ(image.rect().Width, 40.0);
    EXPECT_DOUBLE_EQ(image.rect().Height, 40.0);
}

TEST(KXEditFormItem, NewItemsHoldTheirDefaultsAndComeFromTheRegistry)
{
    TKXEditFormText text;
    EXPECT_EQ(text.Text, QStringList{QStringLiteral("TextBox\r")});
    EXPECT_EQ(text.GetTextNode()->FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(text.GetTextNode()->FontSize(), 12.0);
    TKXEditFormField field;
    EXPECT_FALSE(field.ShowFieldName());
    // A field starts out on the global variable tree; the rendering tests point RootVar at a tree
    // of their own instead.
    EXPECT_EQ(field.RootVar, KXVar::GlobalRootVar());
    for (const char* name : {"TKXEditFormItem", "TKXEditFormGroup", "TKXEditFormLayer", "TKXEditFormLine",
                             "TKXEditFormRect", "TKXEditFormText", "TKXEditFormImage", "TKXEditFormField",
                             "TKXEditFormTable", "TKXEditFormReportTable"}) {
        SCOPED_TRACE(name);
        // The caller owns the created item. Its className has to equal the registered name,
        // because that is the name stored in a template and looked up again when it is read.
        std::unique_ptr<TKXEditFormItem> item(KXEditFormBox::CreateRegistered(QString::fromLatin1(name)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->className(), QString::fromLatin1(name));
    }
    // Names that are not registered give null, so a caller has to check before using the result.
    EXPECT_EQ(KXEditFormBox::CreateRegistered(QStringLiteral("TKXEditFormBox")), nullptr);
    EXPECT_EQ(KXEditFormBox::CreateRegistered(QStringLiteral("TKXEditFormCircle")), nullptr);
}

TEST(KXEditFormField, RendersReferencesInBothViews)
{
    TKXVar root(QStringLiteral("Root"), nullptr);
    root.SetValue(QStringLiteral("A.B"), QStringLiteral("90x45"), true);
    // This variable exists but has no value, unlike A.X.Y below, which does not exist.
    root.CreateChild(QStringLiteral("A.C"));
    root.SetValue(QStringLiteral("Job Data.Total_Cost"), QStringLiteral("$1,200"), true);
    struct Case { const char* line; const char* design; const char* data; };
    // Design view drops the first component of a dotted name, so A.X.Y shows as X.Y while B stays.
    // Data view puts in the value and leaves unknown or unclosed references as typed. A null in
    // the data column means the line vanishes: the reference to the valueless A.C takes its comma
    // along, and an empty line goes too.
    const Case cases[] = {
        {"Size: $(A.B)", "Size: $(B)", "Size: 90x45"},
        {", $(A.C)", ", $(C)", nullptr},
        {"", "", nullptr},
        {"Size: $(A.B", "Size: $(A.B", "Size: $(A.B"},
        {"$(A.B) by $(A.B)!", "$(B) by $(B)!", "90x45 by 90x45!"},
        {"Total: $(Job Data.Total_Cost)", "Total: $(Total_Cost)", "Total: $1,200"},
        {"Missing: $(A.X.Y)", "Missing: $(X.Y)", "Missing: $(A.X.Y)"},
        {"Plain", "Plain", "Plain"},
        {"$(B)", "$(B)", "$(B)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TKXEditFormField field;
        field.RootVar = &root;
        field.Text = QStringList{QString::fromLatin1(c.line)};
        // The switch renders Text into the node, so RootVar and Text have to be set before it.
        field.SetShowFieldName(true);
        EXPECT_EQ(nodeLines(field), QStringList{QString::fromLatin1(c.design)});
        EXPECT_TRUE(field.GetTextNode()->DrawBoundingBox());
        field.SetShowFieldName(false);
        EXPECT_EQ(nodeLines(field), c.data ? QStringList{QString::fromLatin1(c.data)} : QStringList());
        EXPECT_FALSE(field.GetTextNode()->DrawBoundingBox());
    }
    // a plain text shows its lines as typed
    TKXEditFormText text;
    // Unlike a field, a plain text keeps both the reference and the empty line.
    text.Text = QStringList{QStringLiteral("$(A.B)"), QString()};
    text.UpdateTextNode();
    EXPECT_EQ(text.GetTextNode()->Text(), text.Text);
}

TEST(KXEditFormReportTable, ShowsSourcesNamesAndMessages)
{
    // Flattens the cells row by row and joins the lines of a cell with a bar, so contents and cell
    // count are compared in one go.
    auto cells = [](const TKXEditFormReportTable& t) {
        QStringList all;
        for (int r = 0; r < t.GetTableNode()->RowCount(); ++r)
            for (int c = 0; c < t.GetTableNode()->ColumnCount(); ++c)
                all << t.cellText(r, c).join(QLatin1Char('|'));
        return all;
    };
    TKXEditFormReportTable table;
    EXPECT_TRUE(table.GetShowBorder());
    EXPECT_EQ(cells(table), QStringList{QStringLiteral("[ No data source has been attached ]")});

    Rows source(3, 2);
    table.SetDataSource(&source);
    EXPECT_EQ(table.GetDataSourceName(), QStringLiteral("NOTES"));
    // Design view takes the column count from the source but shows a single row, with the source's
    // name in the first cell.
    EXPECT_EQ(cells(table), (QStringList{QStringLiteral("[NOTES]"), QString()}));
    table.SetShowFieldName(false);
    EXPECT_FALSE(table.GetShowBorder());
    EXPECT_EQ(cells(table), (QStringList{"r0c0", "r0c1", "r1c0", "r1c1", "r2c0", "r2c1"}));
    source.m_rows = 0;
    // Repeating the same setting reads the source again. With no rows to show, the table still has
    // three blank ones, 3 x 2 = 6 cells.
    table.SetShowFieldName(false);
    EXPECT_EQ(table.GetTableNode()->RowCount(), 3);
    EXPECT_EQ(cells(table), QStringList(6));

    struct Lookup : KXReportSourceLookup {
        TKXEditFormReportTableSource* found = nullptr;
        TKXEditFormReportTableSource* GetReportSource(const QString& n) const override
        {
            return found && found->Name == n ? found : nullptr;
        }
    } lookup;
    table.SetDataSource(nullptr);
    // Detaching clears the name too, hence the empty quotes. The two columns remain.
    EXPECT_EQ(cells(table), (QStringList{QStringLiteral("[Data source '' not currently available!]"), QString()}));

    // a table read without its source: by name until one registers
    TKXEditFormLayer layer;
    auto* stored = new TKXEditFormReportTable;
    stored->SetDataSource(&source);
    layer.AddChild(stored);
    TKXEditFormFieldUpdateVisitor(false).Apply(layer);
    stored->SetDataSource(nullptr);
    Rows notes(2, 1);
    notes.Name = QStringLiteral("NOTES");
    // SetDataSource(nullptr) dropped the name as well; a stored name comes back through Read
    EXPECT_EQ(stored->GetDataSourceName(), QString());
    lookup.found = &notes;
    TKXEditFormFieldUpdateReportSource(lookup).Apply(layer);
    EXPECT_EQ(stored->DataSource(), nullptr); // the empty name matches nothing
}

TEST(KXEditFormFieldUpdateVisitor, ReachesFieldsInsideNestedGroups)
{
    TKXVar root(QStringLiteral("Root"), nullptr);
    root.SetValue(QStringLiteral("Client.Name"), QStringLiteral("Smith"), true);
    TKXEditFormLayer layer;
    auto* group = new TKXEditFormGroup;
    auto* field = new TKXEditFormField;
    field->RootVar = &root;
    field->Text = QStringList{QStringLiteral("$(Client.Name)")};
    group->AddChild(field);
    layer.AddChild(group);
    TKXEditFormFieldUpdateVisitor names(true);
    // Accept carries the visitor from the layer through the group to the field; true selects
    // names, false values.
    layer.Accept(names);
    EXPECT_EQ(nodeLines(*field), QStringList{QStringLiteral("$(Name)")});
    TKXEditFormFieldUpdateVisitor values(false);
    layer.Accept(values);
    EXPECT_EQ(nodeLines(*field), QStringList{QStringLiteral("Smith")});
    // refreshed from the variables' current values though the view stays
    root.SetValue(QStringLiteral("Client.Name"), QStringLiteral("Jones"), true);
    layer.Accept(values);
    EXPECT_EQ(nodeLines(*field), QStringList{QStringLiteral("Jones")});
}

TEST(KXEditFormBox, TakeOffReferencesAreRecognisedByTheirLastComponent)
{
    struct Case { const char* line; bool expected; };
    // What counts is the part after the last dot, so Joist_Size followed by Note does not match,
    // and a name without a prefix does. The reference has to be a complete $(...), and a match in
    // the second reference of a line is enough.
    const Case cases[] = {
        {"Spacing: $(TakeOff.Joist_Spacing)", true},
        {"$(Floor_Level_String)", true},
        {"$(TakeOff.Floor.gst) incl.", true},
        {"$(TakeOff.Joist_Size.Note)", false},
        {"($Joist_Spacing)", false},
        {"$(TakeOff.Joist_Spacing", false},
        {"$(Client.Name) $(x.Total_Cost)", true},
        {"Cost", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(KXEditFormBox::RefersToTakeOffVariable(QString::fromLatin1(c.line)), c.expected);
    }
}
