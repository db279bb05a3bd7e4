/*
 * Tests the text and drawings made from a design mark: span lookup, the fields of a model's
 * picture, the size string, the cross-section, the hole elevation and the support arrow. Marks
 * come from MarkOnModel and are changed through edit before each call, and the span text is parsed
 * by the load engine's own parser. Drawings are judged from what a recording canvas collected,
 * from the entities of a DXF block or from the pixels of an image. InstallForProgram has to run
 * before a test goes through the takeoff services or the hole preview, since it binds the
 * functions they call.
 */
#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/printouttests/PrintoutFixture.h"

#include "core/load/LoadVariables.h"
#include "core/load/NewKelvraApld.h"
#include "design/dialogs/DesignMarkHolesDrawing.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "dialogs/KXImageInput.h"
#include "dialogs/TakeoffDialogServices.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"

#include <QPainter>

using namespace DesignOutPut1;
using DesignMainFunctionUnit::PictureItemState;

namespace {

// Each field starts at -1, a value no test expects from a mark, so a field that was left alone can
// be told from one that was filled.
QList<PictureItemState> fields(const QStringList& names)
{
    QList<PictureItemState> list;
    for (const QString& n : names) {
        PictureItemState item;
        item.varName = n;
        item.Value = -1;
        list << item;
    }
    return list;
}

// Takes the first item of exactly this name, case included. A missing name gives -99, which
// differs from the -1 of an unfilled field. A second item of the same name is never reached, so
// the caption added at the end of a list has to be read directly.
double valueOf(const QList<PictureItemState>& list, const QString& name)
{
    for (const PictureItemState& item : list)
        if (item.varName == name)
            return item.Value;
    return -99;
}

// Turns span text such as "-450 3600" into the record the elevation takes. The context and the
// variables only serve the parser and are dropped. Empty text is passed too, to get the
// elevation's case without a span.
ContSpanRec spansOf(const QString& text)
{
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    bool error = false;
    NewKelvraApld::disect_spans(ctx, text, spans, vars, error, 0.0, 1, false);
    return spans;
}

} // namespace

// The number n counts from 1 and skips a leading negative span, the left cantilever. A right
// cantilever does count and keeps its sign: in "-450 3600 4200 -300" span 3 is -300. Past the last
// span, for empty text, or where the wanted span is not a number, the result is 0.
TEST(GetSpanFromString, CountsSpansAfterALeftCantilever)
{
    struct Case {
        const char* spans;
        int n;
        int expected;
    };
    const Case cases[] = {{"-450 3600 4200 -300", 1, 3600}, {"-450 3600 4200 -300", 2, 4200},
                          {"-450 3600 4200 -300", 3, -300}, {"-450 3600 4200 -300", 4, 0},
                          {"3600 4200", 1, 3600},           {"3600 4200", 2, 4200},
                          {"3600 4200", 3, 0},              {"", 1, 0},
                          {"abc 3600", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " " << c.n);
        EXPECT_EQ(GetSpanFromString(c.n, QString::fromLatin1(c.spans)), c.expected);
    }
}

// The picture's span, overhang, spacing, pitch and model-variable fields
// from the mark; captions and names the mark does not fill keep theirs.
TEST(SetImageInputFromDesignData, FillsSpansOverhangsSpacingAndVariables)
{
    MarkOnModel m;
    m.edit([](TDesignRecord& R) {
        R.SpanString = QStringLiteral("-450 3600 4200 -300");
        R.Spacing = 600;
        R.Pitch = 22.5;
    });
    // Looks for a model variable other than span and spacing. Those two are filled from SpanString
    // and Spacing, so they would not show that DimensionValues is read.
    const int lwIndex = [&] {
        for (int i = 1; i <= 18; ++i)
            if (m.K.GetVariableArrayCode(i) != spn && m.K.GetVariableArrayCode(i) != spc)
                return i;
        return 0;
    }();
    // Without this stop an index of 0, meaning none was found, would write to DimensionValues[-1]
    // below.
    ASSERT_GT(lwIndex, 0);
    // Variable codes are numbered from 1 but DimensionValues from 0, so the value of variable 1
    // sits in slot 0.
    m.edit([&](TDesignRecord& R) { R.DimensionValues[lwIndex - 1] = 1800; });
    const QString lwName = LoadVariables::variableName(m.K.GetVariableArrayCode(lwIndex));
    // The variable's name is given in lower case to show that names match whatever their case, and
    // SPAN2 is there as a second spelling of SPN2.
    QList<PictureItemState> list =
        fields({"SPN1", "SPN2", "OHL", "OHR", "SPC", "PITCH", lwName.toLower(), "UNKNOWN", "SPAN2"});
    // Item 7 is UNKNOWN. It is an input field, so it must keep its -1 because of its name and not
    // because it is a caption.
    list[7].IsCaption = false;
    // Shares its name with the first field, so only IsCaption can keep the 3600 out of it.
    PictureItemState caption;
    caption.varName = QStringLiteral("SPN1");
    caption.IsCaption = true;
    caption.Value = -1;
    list << caption;
    SetImageInputFromDesignData(list, m.D, m.K, true);
    EXPECT_EQ(valueOf(list, "SPN1"), 3600);
    EXPECT_EQ(valueOf(list, "SPN2"), 4200);
    // Overhangs lose the sign that marks them as cantilevers in the span text: -450 arrives as 450
    // and -300 as 300.
    EXPECT_EQ(valueOf(list, "OHL"), 450);
    EXPECT_EQ(valueOf(list, "OHR"), 300);
    EXPECT_EQ(valueOf(list, "SPC"), 600);
    EXPECT_EQ(valueOf(list, "PITCH"), 22.5);
    EXPECT_EQ(valueOf(list, lwName.toLower()), 1800);
    EXPECT_EQ(valueOf(list, "UNKNOWN"), -1);
    EXPECT_EQ(valueOf(list, "SPAN2"), 4200);
    EXPECT_EQ(list.last().Value, -1);

    // With no cantilevers, OHL and OHR take the first and last spans, 3600 and 4200. The list is
    // used again, so values left from the first fill would show up as 450 and 300.
    m.edit([](TDesignRecord& R) { R.SpanString = QStringLiteral("3600 4200"); });
    SetImageInputFromDesignData(list, m.D, m.K, true);
    EXPECT_EQ(valueOf(list, "SPN1"), 3600);
    EXPECT_EQ(valueOf(list, "OHL"), 3600);
    EXPECT_EQ(valueOf(list, "OHR"), 4200);
}

// On a shipped model's picture through the takeoff's installed design
// services: the values land in the panel's fields, and a takeoff mark's
// span fields cannot be edited.
TEST(SetImageInputFromDesignData, ThroughTheTakeoffServicesOnAShippedPicture)
{
    MarkOnModel m(QStringLiteral("FJ2"));
    InstallForProgram();
    TKXImageInput panel;
    ASSERT_TRUE(panel.Load(shippedData() + QStringLiteral("BMP/FJ2.PCT")));
    m.edit([](TDesignRecord& R) {
        R.SpanString = QStringLiteral("3600 4200");
        R.Spacing = 450;
        R.MarkFromTakeoff = true;
    });
    // The last argument says whether the spacing may be edited. It is false here, which is why SPC
    // has to come back disabled; the rafter below passes true and finds it enabled.
    EXPECT_TRUE(TakeoffDialogServices::designServices().SetImageInputFromDesignData(panel, m.D, m.K, false));
    // Counts the span fields met, because the loop would also pass on a picture that has none.
    int spans = 0;
    for (int i = 0; i < panel.numObjects(); ++i) {
        TKXImageInputItem* item = panel.getObject(i);
        if (item->isCaption || item->isLine)
            continue;
        const QString name = item->varName.toUpper();
        SCOPED_TRACE(name.toStdString());
        if (name == QLatin1String("SPAN1") || name == QLatin1String("SPAN2")) {
            EXPECT_EQ(item->Value(), name.endsWith(u'1') ? 3600 : 4200);
            EXPECT_FALSE(item->isEnabled());
            ++spans;
        } else if (name == QLatin1String("SPC")) {
            EXPECT_EQ(item->Value(), 450);
            EXPECT_FALSE(item->isEnabled());   // the spacing was not editable
        }
    }
    EXPECT_EQ(spans, 2);
    // a mark of the design program keeps them editable
    m.edit([](TDesignRecord& R) { R.MarkFromTakeoff = false; });
    // Both locks are lifted together: the mark no longer comes from the takeoff and the spacing is
    // passed as editable, so each input field must be enabled again.
    SetImageInputFromDesignData(panel, m.D, m.K, true);
    for (int i = 0; i < panel.numObjects(); ++i)
        if (!panel.getObject(i)->isCaption && !panel.getObject(i)->isLine) {
            EXPECT_TRUE(panel.getObject(i)->isEnabled()) << panel.getObject(i)->varName.toStdString();
        }

    // the rafter with an eave: its overhang and its span
    MarkOnModel r(QStringLiteral("RF2"));
    TKXImageInput rafter;
    ASSERT_TRUE(rafter.Load(shippedData() + QStringLiteral("BMP/RF2.PCT")));
    // This picture has a single span field, SPN without a number. It must get 3600, the first span
    // after the cantilever, while the 450 goes to OHL.
    r.edit([](TDesignRecord& R) {
        R.SpanString = QStringLiteral("-450 3600");
        R.Spacing = 900;
    });
    EXPECT_TRUE(TakeoffDialogServices::designServices().SetImageInputFromDesignData(rafter, r.D, r.K, true));
    ASSERT_NE(rafter.getVarName(QStringLiteral("OHL")), nullptr);
    EXPECT_EQ(rafter.getVarName(QStringLiteral("OHL"))->Value(), 450);
    EXPECT_EQ(rafter.getVarName(QStringLiteral("SPN"))->Value(), 3600);
    EXPECT_EQ(rafter.getVarName(QStringLiteral("SPC"))->Value(), 900);
    EXPECT_TRUE(rafter.getVarName(QStringLiteral("SPC"))->isEnabled());

    // the design window's hooks are bound too
    EXPECT_EQ(DesignMainFunctionUnit::GetDesignSizeString(mct_Australia, shippedData(), QStringLiteral("Radiata Pine"),
                                                          2, 45, 240, QStringLiteral("MGP10")),
              "2/240x45 MGP10 Radiata Pine");
}

// Depth is written before width, so 45 wide and 240 deep reads 240x45, and the count appears as
// "2/" only above one piece. For a manufactured joist the grade already is the section, so it
// follows the timber's name and no separate size is written.
TEST(GetDesignSizeString, DisplayFormatManufacturedAndPlain)
{
    struct Case {
        const char* timber;
        int number;
        int width, depth;
        const char* grade;
        const char* expected;
    };
    const Case cases[] = {
        {"Radiata Pine", 1, 45, 240, "MGP10", "240x45 MGP10 Radiata Pine"},   // its display format
        {"Radiata Pine", 3, 35, 90, "MGP12", "3/90x35 MGP12 Radiata Pine"},
        {"I-Joist", 1, 45, 240, "240x45", "I-Joist 240x45"},                   // manufactured
        {"Seasoned Hardwood", 2, 50, 300, "F17", "2/300x50 F17 Seasoned Hardwood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(GetDesignSizeString(mct_Australia, shippedData(), QString::fromLatin1(c.timber), c.number, c.width,
                                      c.depth, QString::fromLatin1(c.grade)),
                  QString::fromLatin1(c.expected));
    }
}

// Two upright pieces side by side, the second one a width further right;
// flat pieces stacked; glued laminations turned on a flat section; an
// I-joist with the maker's section.
TEST(DrawDesignCrossSection, PiecesSideBySideOrStackedAndLaminationsTurned)
{
    const QString data = shippedData();
    // Width below depth means upright: the pieces advance in x by their width, from 1 to 1 + 45 =
    // 46.
    const CrossSectionLayout upright =
        DesignCrossSectionLayout(mct_Australia, 2, 45, 240, QStringLiteral("MGP10"), QStringLiteral("Radiata Pine"), data);
    EXPECT_EQ(upright.Pieces, (QList<QPointF>{QPointF(1, 0), QPointF(46, 0)}));
    EXPECT_EQ(upright.LaminationKind, 0);
    // With 240 wide and 45 deep the pieces lie flat and advance in y instead, by the depth of 45.
    const CrossSectionLayout flat =
        DesignCrossSectionLayout(mct_Australia, 2, 240, 45, QStringLiteral("MGP10"), QStringLiteral("Radiata Pine"), data);
    EXPECT_EQ(flat.Pieces, (QList<QPointF>{QPointF(0, 1), QPointF(0, 46)}));
    // the shipped glulam has horizontal laminations: drawn so when upright,
    // turned to vertical ones when it lies flat
    EXPECT_EQ(DesignCrossSectionLayout(mct_Australia, 1, 65, 360, "GL13", "Glulam", data).LaminationKind, 2);
    EXPECT_EQ(DesignCrossSectionLayout(mct_Australia, 1, 360, 65, "GL13", "Glulam", data).LaminationKind, 1);
    // Width and depth are passed as 0 on purpose: the section must come from the maker's data for
    // grade 240x45. For plain timber a zero width gives no pieces at all, as checked below.
    const CrossSectionLayout joist = DesignCrossSectionLayout(mct_Australia, 1, 0, 0, "240x45", "I-Joist", data);
    EXPECT_TRUE(joist.Manufactured);
    EXPECT_EQ(joist.Depth, 240);
    EXPECT_EQ(joist.Width, 45);
    EXPECT_EQ(joist.FlangeDepth, 36);
    EXPECT_DOUBLE_EQ(joist.WebThick, 9.5);
    EXPECT_TRUE(DesignCrossSectionLayout(mct_Australia, 1, 0, 90, "MGP10", "Radiata Pine", data).Pieces.isEmpty());

    // into a DXF canvas: one group block holding an insert per piece
    TDXFCanvas dxf(1000, 1000);
    PrintLocRec box;
    box.TopX = 100;
    box.TopY = 100;
    box.BotX = 400;
    box.BotY = 400;
    DrawDesignCrossSection(mct_Australia, dxf, &dxf, 2, 45, 240, "MGP10", "Radiata Pine", data, box, nullptr);
    const TDXFBlockObj* group = dxf.DXF().getBlock(QStringLiteral("NONE"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->entities().size(), 2u);

    // on an image the section is drawn inside its box only
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must be gone before the pixels are read, hence the block around it.
        QPainter painter(&image);
        MarkOnModel m;
        DrawDesignCrossSection(painter, QRect(100, 100, 300, 300), m.D, mct_Australia, data);
    }
    // The area counted as inside reaches 2 to 3 pixels beyond the box, which leaves room for the
    // thickness of lines drawn on its edge.
    int inside = 0, outside = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                (QRect(98, 98, 305, 305).contains(x, y) ? inside : outside)++;
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// The elevation: nothing for a zero span; a support arrow (eight black
// lines) at each supported end, none under a cantilever's free end, and
// the span lengths under the dimension line.
TEST(DrawHoleElevation, SupportsSpansAndHoles)
{
    PrintoutRecordingCanvas c;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    c.setFont(font);
    const QRect box(0, 0, 1000, 200);
    KelvraCompTimbIBeamModule::THoleTable holes;
    // The last argument turns colour on. The arrow count below depends on it, as only then do the
    // black arrow lines differ from the blue outline and the red dimensions.
    DrawHoleElevation(c, box, 168, holes, spansOf(QString()), false, true);
    EXPECT_TRUE(c.lines.isEmpty());
    EXPECT_TRUE(c.texts.isEmpty());

    auto arrows = [](const PrintoutRecordingCanvas& canvas) {
        int black = 0;
        for (const auto& l : canvas.lines)
            if (l.pen.color() == QColor(Qt::black))
                ++black;
        return black / 8;
    };
    struct Case {
        const char* spans;
        int arrows;
        QStringList texts;
    };
    const Case cases[] = {
        {"3600 4200", 3, {"3600", "4200"}},
        {"-450 3600", 2, {"450", "3600"}},        // no arrow at the free left end
        {"3600 -300", 2, {"3600", "300"}},        // nor past a right cantilever
        {"-450 3600 4200 -300", 3, {"450", "3600", "4200", "300"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.spans);
        // The canvas keeps collecting, so without this the arrows and texts of the previous case
        // would be counted again.
        c.clear();
        DrawHoleElevation(c, box, 168, holes, spansOf(QString::fromLatin1(k.spans)), false, true);
        EXPECT_EQ(arrows(c), k.arrows);
        QStringList texts;
        for (const auto& t : c.texts)
            texts << t.text;
        EXPECT_EQ(texts, k.texts);
        // the joist outline is blue, the dimensions red
        EXPECT_EQ(c.lines.first().pen.color(), QColor(Qt::blue));
        EXPECT_EQ(c.lines.last().pen.color(), QColor(Qt::red));
    }

    // a round hole of 100 at 1200 (start 1150) over a 4000 span: its
    // ellipse at the scale of the box
    holes.Count = 1;
    // Start is the hole's left edge, the centre less half the width: 1200 - 50 = 1150.
    holes.Entries[0].Start = 1150;
    holes.Entries[0].Centre = 1200;
    holes.Entries[0].Width = 100;
    holes.Entries[0].Depth = 100;
    holes.Entries[0].Kind = 1;
    c.clear();
    DrawHoleElevation(c, box, 168, holes, spansOf(QStringLiteral("4000")), false, false);
    ASSERT_EQ(c.ellipses.size(), 1);
    // The right edge of a 1000 wide QRect is 999, so with 10 kept free at each end the scale is
    // 979 / 4000 = 0.24475. The hole then starts at 1150 x 0.24475 + 10, rounded to 291, and is 24
    // wide.
    const double xs = (box.right() - 10.0 - 10.0) / 4000.0;
    const QRect e = c.ellipses.first();
    EXPECT_EQ(e.left(), static_cast<int>(std::lround(1150 * xs + 10)));
    EXPECT_EQ(e.right() - e.left(), static_cast<int>(std::lround(100 * xs)));
    // The elevation takes a quarter of the box height, here 50. The hole's depth becomes 100 x 50
    // / 168, rounded to 30, and centring it gives a top of (50 - 30) / 2 + 5 = 15.
    const int q = 200 / 4;
    const int h = static_cast<int>(std::lround(100.0 * q / 168));
    EXPECT_EQ(e.top(), (q - h) / 2 + 5);
    // without colour everything is black
    for (const auto& l : c.lines)
        EXPECT_EQ(l.pen.color(), QColor(Qt::black));
}

// Y grows downwards, so a tip 30 above the point (100, 200) lies at y 170. The outline starts and
// ends at x 95, half of the 10 to the left of the point.
TEST(DrawSupportArrow, ClosedOutlineWithItsTipAboveThePoint)
{
    PrintoutRecordingCanvas c;
    DrawSupportArrow(c, QPoint(100, 200), 30, 10, 30, 10);
    ASSERT_EQ(c.lines.size(), 8);
    EXPECT_EQ(c.lines.first().from, QPoint(95, 200));
    EXPECT_EQ(c.lines.last().to, QPoint(95, 200));
    // Accepts the tip as the end of whichever line reaches it, so the drawing order between the
    // first and last line stays free.
    bool tip = false;
    for (const auto& l : c.lines)
        tip = tip || l.to == QPoint(100, 170);
    EXPECT_TRUE(tip);
}

// The hole dialog's preview draws the elevation once the printouts are
// installed (before, it said the drawing was missing).
TEST(DrawDesignMarkHoles, TheHoleDialogsPreviewIsBound)
{
    MarkOnModel m;
    copyOfShippedData(m.folder.path());
    InstallForProgram();
    // The grade names the joist's section, so the size needs no width or depth from the mark.
    m.edit([](TDesignRecord& R) {
        R.Timber = QStringLiteral("I-Joist");
        R.Grade = QStringLiteral("240x45");
        R.NumberOf = 1;
        R.SpanString = QStringLiteral("4000");
    });
    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Declared outside the block so that the result outlives the painter, which has to finish
    // before the pixels are counted.
    bool drawn = false;
    {
        QPainter painter(&image);
        drawn = DesignMarkHolesDrawing::DrawDesignMarkHoles(painter, QRect(0, 0, 600, 200), m.D,
                                                             QStringLiteral("100,200,2000,"), QStringLiteral("80,1000,"));
    }
    EXPECT_TRUE(drawn);
    // The return value alone would not prove that anything was painted, so the pure blue pixels of
    // the outline are counted as well.
    int blue = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 600; ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 255))
                ++blue;
    EXPECT_GT(blue, 500);   // the joist outline
}
