/*
 * Draws the plan and the four wall elevations of a building and prints the racking force report
 * that contains them. Both drawings turn the current building of the shared design data into whole
 * millimetres and scale the outline into a given rectangle on screen, printer or PDF. The report
 * selects a building, runs its section on a canvas that measures but draws nothing, starts a new
 * page when the end would fall below the page area, and then runs the same section on the page.
 * One running position decides where each line goes, so the page header, which sets it, has to
 * come first.
 */
#include "programs/bracing/BracingOutPut.h"

#include "programs/bracing/BracingDesignData.h"

#include "core/files/KXFont.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeOffLookups.h"
#include "printouts/TakeOffPrintUnit.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <limits>

namespace BracingOutPut {

namespace {

using KelvraCompMath::DTan;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

// The drawings calculate in whole millimetres so that shared corners are equal integers: 2.4 m
// becomes 2400.
int mm(double metres)
{
    return RealToInt::roundToInt(metres * 1000.0);
}

// Of a run of roof over a pitch: its horizontal length, 0 when the
// tangent is 0.
int runOf(double riseMm, double pitch)
{
    // A rise of 2000 mm at 45 degrees gives a run of 2000 mm. The test for 0 avoids a division by
    // zero on a level roof.
    const double t = DTan(pitch);
    return t == 0 ? 0 : RealToInt::roundToInt(riseMm / t);
}

// A drawing on screen clears its area first; a printer page or PDF page
// is drawn on as it is.
bool onScreen(const KXCanvas& Canvas, const KXPdfDocument* PDF)
{
    // The printer canvas also has to be ruled out by its type, since the Device target alone does
    // not tell it from a screen. PageMeasure does count as a screen here, which is harmless
    // because its rectangle() does nothing.
    return !PDF && Canvas.target() == KXCanvas::Target::Device && !dynamic_cast<const TPrinterCanvas*>(&Canvas);
}

// Fills with the palette's window colour and puts pen and brush back, so the caller's drawing
// state survives. The far corner is left plus width and top plus height, because QRect::right()
// and bottom() lie one pixel short of that.
void clearRect(KXCanvas& Canvas, const QRect& Rect)
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    const QPen pen = Canvas.pen();
    const Qt::BrushStyle brush = Canvas.brushStyle();
    const QColor brushColour = Canvas.brushColor();
    Canvas.setPen(QPen(window));
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(window);
    Canvas.rectangle(Rect.left(), Rect.top(), Rect.left() + Rect.width(), Rect.top() + Rect.height());
    Canvas.setPen(pen);
    Canvas.setBrushStyle(brush);
    Canvas.setBrushColor(brushColour);
}

// Pen widths are device pixels on screen and 300 dpi pixels on paper.
int penWidth(const KXCanvas& Canvas, bool Screen, int Pixels)
{
    return Screen ? Pixels : NewKelvraGraf::SetPixelValue(Pixels, Canvas.logicalDpiY());
}

// With a PDF the canvas passed in is ignored and everything goes to the document's own canvas.
// Code that must not touch the PDF page therefore has to pass a null PDF.
KXCanvas& target(KXCanvas& Canvas, KXPdfDocument* PDF)
{
    return PDF ? static_cast<KXCanvas&>(PDF->canvas()) : Canvas;
}

// Works on its own copy of the font. Qt reports a point size of -1 for a font that was set in
// pixels, so the size is raised in whichever unit the font really uses.
QFont styled(QFont Font, bool Bold, bool Italic, bool Underline, int Larger = 0)
{
    Font.setBold(Bold);
    Font.setItalic(Italic);
    Font.setUnderline(Underline);
    if (Larger != 0) {
        if (Font.pointSizeF() > 0)
            Font.setPointSizeF(Font.pointSizeF() + Larger);
        else if (Font.pixelSize() > 0)
            Font.setPixelSize(Font.pixelSize() + Larger);
    }
    return Font;
}

QString oneDecimal(double v)
{
    return KelvraCompString::Real_to_str(v, 0, 1, 1);
}

QString twoDecimals(double v)
{
    return KelvraCompString::Real_to_str(v, 0, 2, 2);
}

// A wall that is not shown prints as 0.0kN whatever its stored force is, so the value itself need
// not be cleared.
QString force(double v, bool Shown)
{
    return Shown ? oneDecimal(v) + QStringLiteral("kN") : QStringLiteral("0.0kN");
}

} // namespace

// Level 1 is the ground floor, so the number in a name is one less than the level: level 2 is the
// 1st floor and level 5 would be the 4th. The carets enclose the part meant as superscript.
QString GetLevelName(int n)
{
    switch (n) {
    case 1: return QStringLiteral("Ground Floor");
    case 2: return QStringLiteral("1^st^ Floor");
    case 3: return QStringLiteral("2^nd^ Floor");
    case 4: return QStringLiteral("3^rd^ Floor");
    default: return QString::number(n - 1) + QStringLiteral("^th^ Floor");
    }
}

// Position 1 to 3 is North, East and South, any other value West; a rotation outside 1 to 3 counts
// as 4. Position 1 with rotation 2 gives row 0, column 1: Wall B. The table has to agree with the
// turn DrawBuildingPlan makes, because the plan's labels come from here and not from the rotated
// points.
QString GetWallLabel(int Position, int Rotation)
{
    static const std::array<std::array<const char*, 4>, 4> table{{
        {" Wall C", " Wall B", " Wall A", " Wall D"}, // North
        {" Wall B", " Wall A", " Wall D", " Wall C"}, // East
        {" Wall A", " Wall D", " Wall C", " Wall B"}, // South
        {" Wall D", " Wall C", " Wall B", " Wall A"}, // West
    }};
    const int row = Position >= 1 && Position <= 3 ? Position - 1 : 3;
    const int column = Rotation >= 1 && Rotation <= 3 ? Rotation - 1 : 3;
    return QString::fromLatin1(table[row][column]);
}

void DrawBuildingPlan(KXCanvas& CanvasIn, KXPdfDocument* PDF, const QRect& Rect, bool Labels,
                      TBracingDesignData& Data, const QColor& Colour)
{
    const TBuildingData* B = Data.GetBuildingData();
    if (!B)
        return;
    KXCanvas& Canvas = target(CanvasIn, PDF);
    const bool screen = onScreen(CanvasIn, PDF);

    // Labels take their margin off both sides, and 4 more pixels keep the lines off the edge: a
    // rectangle 300 wide without labels leaves 296.
    const int mx = Labels ? GetMyTextWidth(Canvas, QStringLiteral("Wall D")) : 0;
    const int my = Labels ? 2 * GetMyTextHeight(Canvas, QStringLiteral("H")) : 0;
    const int usableW = Rect.width() - 2 * mx - 4;
    const int usableH = Rect.height() - 2 * my - 4;

    // the outline in mm: wall C along y = 0, B along x = L, A along y = W, D along x = 0
    const int L = mm(B->Length);
    const int W = mm(B->Width);
    const double rise = B->RoofHeight * 1000.0;
    // The ridge's y is counted from wall C, which lies at y = 0. Equal side pitches put it
    // halfway; otherwise it is the run of C's pitch, so a rise of 3000 mm at 45 degrees puts it
    // 3000 mm in from C, whatever the width.
    int yr = W / 2;
    if (B->RoofType == Skillon)
        yr = B->RoofPitchA >= 90 ? 0 : W;
    else if (B->RoofPitchA != B->RoofPitchC) {
        const double t = DTan(B->RoofPitchC);
        yr = RealToInt::roundToInt(t == 0 ? rise : rise / t);
    }
    // A hip pulls the ridge end in from the wall, a valley pushes it out past the wall and a gable
    // leaves it on the wall. With a length of 12000 and a run of 2000, the end at wall B falls at
    // 10000, 14000 or 12000.
    const auto ridgeEnd = [&](TEndType Type, double Pitch, int Wall, int Inward) {
        const int run = runOf(rise, Pitch);
        if (Type == Hip)
            return Wall + Inward * run;
        if (Type == Valley)
            return Wall - Inward * run;
        return Wall;
    };
    // Points 0 to 3 are the wall corners, point 4 the ridge end at wall B and point 5 the one at
    // wall D. The line drawing below relies on these indexes.
    QPoint p[6] = {{0, 0}, {L, 0}, {L, W}, {0, W},
                   {ridgeEnd(B->EndTypeB, B->EndPitchB, L, -1), yr},
                   {ridgeEnd(B->EndTypeD, B->EndPitchD, 0, 1), yr}};
    const QPoint centre(L / 2, W / 2);
    // Any rotation other than 1, 2 or 3 turns by 270 degrees, the same fallback that GetWallLabel
    // uses for its last column.
    const int degrees = B->RotateBuilding == 1 ? 0 : B->RotateBuilding == 2 ? 90 : B->RotateBuilding == 3 ? 180 : 270;
    for (QPoint& q : p)
        KelvraCompMath::RotatePoint(q, centre, degrees);

    // Turning about the centre can make coordinates negative: 12000 by 6000 turned by 90 degrees
    // spans 3000 to 9000 across and -3000 to 9000 down. The ridge ends are included because a
    // valley reaches beyond the walls.
    int minX = std::numeric_limits<int>::max(), minY = minX, maxX = std::numeric_limits<int>::min(), maxY = maxX;
    for (const QPoint& q : p) {
        minX = std::min(minX, q.x());
        minY = std::min(minY, q.y());
    }
    // Once the smallest corner is moved to 0, the largest coordinates are the width and height of
    // the turned outline.
    for (QPoint& q : p) {
        q -= QPoint(minX, minY);
        maxX = std::max(maxX, q.x());
        maxY = std::max(maxY, q.y());
    }
    // Clearing comes before the size test, so a building without dimensions leaves an empty area
    // on screen and not the previous plan.
    if (screen)
        clearRect(Canvas, Rect);
    if (maxX <= 0 || maxY <= 0 || usableW <= 0 || usableH <= 0)
        return;
    // The tighter direction sets the scale, which keeps the proportions. In 296 by 196 pixels, a
    // 12000 by 6000 outline is limited by its width, is drawn 296 by 148, and the 48 rows left
    // over are split into 24 above and 24 below.
    const double scale = std::min(double(usableH) / maxY, double(usableW) / maxX);
    const int drawnW = RealToInt::roundToInt(maxX * scale);
    const int drawnH = RealToInt::roundToInt(maxY * scale);
    const QPoint offset(Rect.left() + mx + 2 + (usableW - drawnW) / 2, Rect.top() + my + 2 + (usableH - drawnH) / 2);
    for (QPoint& q : p)
        q = QPoint(RealToInt::roundToInt(q.x() * scale), RealToInt::roundToInt(q.y() * scale)) + offset;

    const int thin = penWidth(Canvas, screen, 1);
    const int thick = penWidth(Canvas, screen, 3);
    // An included wall is thick and others are thin, but a valley end is a thin dashed line even
    // when its wall is included.
    const auto wall = [&](QPoint a, QPoint b, bool Included, bool Valley) {
        if (Valley)
            NewKelvraGraf::DrawLine(Canvas, a, b, Colour, thin, Qt::DashLine);
        else
            NewKelvraGraf::DrawLine(Canvas, a, b, Colour, Included ? thick : thin, Qt::SolidLine);
    };
    wall(p[3], p[0], B->IncludeD, B->EndTypeD == Valley);
    wall(p[0], p[1], B->IncludeC, false);
    wall(p[1], p[2], B->IncludeB, B->EndTypeB == Valley);
    wall(p[2], p[3], B->IncludeA, false);
    const QPoint R0 = p[4], R1 = p[5];
    // The ridge comes first, then the lines from the corners to the ridge ends. At a gable the
    // ridge end lies on the wall, so its two corner lines simply run along that wall.
    for (const auto& [a, b] : {std::pair{R1, R0}, std::pair{p[1], R0}, std::pair{R0, p[2]}, std::pair{p[0], R1},
                               std::pair{R1, p[3]}})
        NewKelvraGraf::DrawLine(Canvas, a, b, Colour, thin, Qt::SolidLine);

    if (!Labels)
        return;
    // The labels are placed around everything drawn, not just the walls, so a ridge end that
    // sticks out at a valley moves them outwards too.
    QRect drawn;
    for (const QPoint& q : p)
        drawn = drawn.isNull() ? QRect(q, q) : drawn.united(QRect(q, q));
    const int line = GetMyTextHeight(Canvas, QStringLiteral("H"));
    const int wWidth = GetMyTextWidth(Canvas, QStringLiteral("W"));
    const int rotation = B->RotateBuilding;
    const QColor fontColour = Canvas.fontColor();
    Canvas.setFontColor(Colour);
    const auto centred = [&](const QString& Text, int y) {
        Canvas.textOut(drawn.center().x() - GetMyTextWidth(Canvas, Text) / 2, y, Text);
    };
    centred(QStringLiteral("North"), drawn.top() - 5 * line / 2);
    centred(GetWallLabel(1, rotation), drawn.top() - 3 * line / 2);
    centred(GetWallLabel(3, rotation), drawn.bottom() + line / 2);
    centred(QStringLiteral("South"), drawn.bottom() + 3 * line / 2);
    const int middle = drawn.center().y() - line;
    Canvas.textOut(drawn.right() + wWidth, middle, QStringLiteral("East"));
    Canvas.textOut(drawn.right() + wWidth, middle + line, GetWallLabel(2, rotation));
    const QString west = QStringLiteral("West");
    const QString westWall = GetWallLabel(4, rotation);
    Canvas.textOut(drawn.left() - wWidth - GetMyTextWidth(Canvas, west), middle, west);
    Canvas.textOut(drawn.left() - wWidth - GetMyTextWidth(Canvas, westWall), middle + line, westWall);
    Canvas.setFontColor(fontColour);
}

// Mind the argument order: the canvases come as A, B, C with D last, but the rectangles run D, C,
// B, A. They share a type, so the compiler will not notice a swap. Without a current building
// nothing is drawn or cleared.
void DrawBuildingElevations(KXCanvas& CanvasA, KXCanvas& CanvasB, KXCanvas& CanvasC, KXPdfDocument* PDF,
                            TKELVRAPrinter*, TBracingDesignData& Data, const QRect& RectD, const QRect& RectC,
                            const QRect& RectB, const QRect& RectA, const QColor& Colour, KXCanvas& CanvasD)
{
    const TBuildingData* B = Data.GetBuildingData();
    if (!B)
        return;
    const int N = std::clamp<int>(B->NumFloors, 1, 4);
    const int E = mm(B->RoofHeight);
    // Heights are measured downwards: 0 is the ridge, E the eaves and T the ground. A roof of 2.0
    // m, floors of 2.4 and 2.7 m and an upper floor depth of 0.3 m give T = 7400. The ground
    // floor's depth is left out.
    int T = E;
    for (int k = 1; k <= N; ++k)
        T += mm(B->FloorHeight[k]) + (k > 1 ? mm(B->FloorDepth[k]) : 0);
    const int L = mm(B->Length);
    const int W = mm(B->Width);
    const double rise = B->RoofHeight * 1000.0;
    const int runB = runOf(rise, B->EndPitchB);
    const int runD = runOf(rise, B->EndPitchD);
    // Places ridge ends by the same rule as ridgeEnd in DrawBuildingPlan; a change to one needs
    // the same change in the other, or plan and elevations disagree.
    const auto endAt = [](TEndType Type, int Wall, int Inward, int Run) {
        return Type == Hip ? Wall + Inward * Run : Type == Valley ? Wall - Inward * Run : Wall;
    };

    struct Elevation {
        KXCanvas* canvas;
        QRect rect;
        bool included;
        int width;
        QVector<QPoint> outline;
    };
    // outline orders: ground-left, eaves-left, roof point(s), eaves-right, ground-right
    const auto side = [&](int Left, int Right) {
        return QVector<QPoint>{{0, T}, {0, E}, {Left, 0}, {Right, 0}, {L, E}, {L, T}};
    };
    const auto end = [&](int Apex) { return QVector<QPoint>{{0, T}, {0, E}, {Apex, 0}, {W, E}, {W, T}}; };
    // The apex is counted from the left edge, with wall A's pitch in elevation B and wall C's in
    // elevation D. For a width of 9000 with runs of 3000 from A and 6000 from C, it stands at 3000
    // in B and 6000 in D.
    int apexB = runOf(rise, B->RoofPitchA);
    int apexD = runOf(rise, B->RoofPitchC);
    if (B->RoofType == Skillon) {
        apexB = B->RoofPitchA >= 90 ? W : 0;
        apexD = B->RoofPitchA >= 90 ? 0 : W;
    }
    std::array<Elevation, 4> e{{
        {&CanvasA, RectA, B->IncludeA, L,
         side(endAt(B->EndTypeB, 0, 1, runB), endAt(B->EndTypeD, L, -1, runD))},
        {&CanvasB, RectB, B->IncludeB, W, end(apexB)},
        {&CanvasC, RectC, B->IncludeC, L,
         side(endAt(B->EndTypeD, 0, 1, runD), endAt(B->EndTypeB, L, -1, runB))},
        {&CanvasD, RectD, B->IncludeD, W, end(apexD)},
    }};

    // All four elevations share the smallest scale, so their heights can be compared by eye. With
    // 200 by 100 usable pixels each, a side of 12000 by 5000 needs 200/12000, and the narrower end
    // walls are drawn at that scale too.
    double scale = std::numeric_limits<double>::max();
    std::array<QPoint, 4> shift;
    for (std::size_t i = 0; i < e.size(); ++i) {
        // The minimum starts at 0, so only a valley that reaches left of the wall shifts its
        // elevation: a ridge end at -2000 moves that outline 2000 to the right.
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (const QPoint& q : e[i].outline) {
            minX = std::min(minX, q.x());
            minY = std::min(minY, q.y());
        }
        shift[i] = QPoint(-minX, -minY);
        for (const QPoint& q : e[i].outline) {
            maxX = std::max(maxX, q.x() - minX);
            maxY = std::max(maxY, q.y() - minY);
        }
        if (maxX > 0 && maxY > 0)
            scale = std::min({scale, double(e[i].rect.height() - 4) / maxY, double(e[i].rect.width() - 4) / maxX});
    }
    // A scale of 0 marks that there is nothing to draw, because no outline has a size or a
    // rectangle is 4 pixels or less. The loop below still clears the screen areas in that case.
    if (scale == std::numeric_limits<double>::max() || scale <= 0)
        scale = 0;

    for (std::size_t i = 0; i < e.size(); ++i) {
        Elevation& el = e[i];
        KXCanvas& c = target(*el.canvas, PDF);
        const bool screen = onScreen(*el.canvas, PDF);
        if (screen)
            clearRect(c, el.rect);
        if (scale == 0)
            continue;
        const auto at = [&](int x, int y) {
            return QPoint(RealToInt::roundToInt((x + shift[i].x()) * scale),
                          RealToInt::roundToInt((y + shift[i].y()) * scale))
                + el.rect.topLeft();
        };
        QVector<QPoint> points;
        for (const QPoint& q : el.outline)
            points.append(at(q.x(), q.y()));
        const int thin = penWidth(c, screen, 1);
        c.setPen(QPen(Colour, thin));
        // Walls that count in the overall summary are hatched. The brush is put back to none after
        // the polygon.
        c.setBrushStyle(el.included ? Qt::BDiagPattern : Qt::NoBrush);
        c.setBrushColor(Qt::black);
        c.polygon(points);
        c.setBrushStyle(Qt::NoBrush);
        // the eaves, then the base of each upper level and the top of the one below
        int y = E;
        NewKelvraGraf::DrawLine(c, at(0, y), at(el.width, y), Colour, thin, Qt::SolidLine);
        // Goes down from the top level: its wall height leads to its floor, then the floor depth
        // to the top of the wall below. In the example above the eaves at 2000 are followed by
        // lines at 4700 and 5000, which leaves 2400 down to the ground.
        for (int k = N; k >= 2; --k) {
            y += mm(B->FloorHeight[k]);
            NewKelvraGraf::DrawLine(c, at(0, y), at(el.width, y), Colour, thin, Qt::SolidLine);
            y += mm(B->FloorDepth[k]);
            NewKelvraGraf::DrawLine(c, at(0, y), at(el.width, y), Colour, thin, Qt::SolidLine);
        }
    }
}

namespace {

// One run of the printout on one canvas: the real pages, or the
// measuring canvas that tells whether a building still fits its page.
class BracingPrint {
public:
    // The settings, client and design data are kept as references, so they must outlive the
    // object. Nothing is printed yet: PrintBracingPageHeader has to run first, or area, leftMargin
    // and loc must be copied from another run.
    BracingPrint(KXCanvas& Canvas, KXPdfDocument* PDF, TKELVRAPrinter* Printer, int Value,
                 const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData, const QString& SystemPath,
                 TBracingDesignData& Data)
        : m_canvas(&Canvas), m_pdf(PDF), m_printer(Printer), m_value(Value), m_system(SystemData),
          m_client(ClientData), m_systemPath(SystemPath), m_data(Data)
    {
    }

    // The code below reads TopX and TopY as the place of the next line and BotX as the right edge
    // of the text printed since it was last set to 0.
    PrintLocRec loc;
    PrintLocRec area;
    int leftMargin = 0;

    KXCanvas& canvas() { return *m_canvas; }
    void setCanvas(KXCanvas& Canvas, KXPdfDocument* PDF)
    {
        m_canvas = &Canvas;
        m_pdf = PDF;
    }
    int textHeight() { return GetMyTextHeight(*m_canvas, QStringLiteral("H")); }
    int width(const QString& Text) { return GetMyTextWidth(*m_canvas, Text); }

    void line(const QString& Text) { GotoTxy(*m_canvas, loc, Text); }
    // The canvas gets its previous font back, so a heading's style does not leak into the lines
    // after it.
    void line(const QString& Text, const QFont& Font)
    {
        const QFont saved = m_canvas->font();
        m_canvas->setFont(Font);
        GotoTxy(*m_canvas, loc, Text);
        m_canvas->setFont(saved);
    }
    QFont font() const { return m_canvas->font(); }

    void PrintBracingPageHeader()
    {
        // The border is printed first because it returns the area inside it, from which the margin
        // and the first line's position are taken.
        area = TakeOffPrintUnit::PrintOutBorder(m_printer, m_pdf, m_canvas, 0, 0, m_value, m_systemPath, &m_client,
                                                &m_system);
        leftMargin = area.TopX + 2 * width(QStringLiteral("W"));
        loc = PrintLocRec();
        loc.TopX = leftMargin;
        loc.TopY = area.TopY + textHeight();
        loc.BotY = loc.TopY;
    }

    void newPage()
    {
        // A new PDF page brings a canvas of its own, so m_canvas has to follow it and the font is
        // taken from the settings again; a printer keeps its canvas. A canvas reference fetched
        // before this call may no longer be the current page.
        if (m_pdf) {
            KXFont font;
            m_system.GetFontRec(font);
            KXCanvas& page = NewKelvraGraf::SetPDFNewPage(*m_pdf, false, font);
            m_canvas = &page;
        } else if (m_printer) {
            m_printer->NewPage();
        }
        PrintBracingPageHeader();
    }

    // A column of a force table beside what is printed so far, from the
    // row where the table began.
    void PrintForceColumn(int Top, const QString& Heading, int Count, bool Shown, bool BoldOnTie, bool BoldCompare,
                          const TFloorArray& Values, const TFloorArray& OtherValues)
    {
        // Starts one W to the right of the widest text so far and goes back up to the table's
        // first row, so the values line up with the level names.
        loc.TopX = loc.BotX + width(QStringLiteral("W"));
        loc.TopY = loc.BotY = Top;
        line(Heading);
        const QFont plain = font();
        for (int k = 1; k <= Count; ++k) {
            // BoldOnTie is set for only one column of an opposing pair. If North and South are
            // both 12.5, North is bold and South is not, so exactly one value of the pair stands
            // out.
            const bool bold = BoldCompare
                && (Values[k] > OtherValues[k] || (BoldOnTie && Values[k] == OtherValues[k]));
            line(force(Values[k], Shown), styled(plain, bold, plain.italic(), plain.underline()));
        }
    }

    // The columns leave the position at the right of the table; without this the next line would
    // go on there and not under the table.
    void backToLeftMargin(int Bottom)
    {
        loc.TopX = leftMargin;
        loc.TopY = loc.BotY = Bottom;
    }

    void PrintOverallSummary()
    {
        // The table has as many rows as the tallest building has levels.
        int levels = 1;
        for (int n = 1; n <= m_data.GetNumBuildings(); ++n)
            levels = std::max<int>(levels, m_data.buildingData(n)->NumFloors);
        const QFont plain = font();
        line(QStringLiteral("OVERALL FORCE SUMMARY"), styled(plain, true, false, true, 2));
        line(QString(), styled(plain, true, false, false));
        const int top = loc.TopY;
        // Forgets the width of the title, so the first force column is placed by the level names
        // alone. The empty line after it takes the row that the column headings use.
        loc.BotX = 0;
        line(QString());
        for (int k = 1; k <= levels; ++k)
            line(GetLevelName(k));
        const int bottom = loc.TopY;
        const TFloorArray north = m_data.GetRackingForceNorth(), south = m_data.GetRackingForceSouth();
        const TFloorArray east = m_data.GetRackingForceEast(), west = m_data.GetRackingForceWest();
        PrintForceColumn(top, QStringLiteral("North"), levels, true, true, true, north, south);
        PrintForceColumn(top, QStringLiteral("East"), levels, true, true, true, east, west);
        PrintForceColumn(top, QStringLiteral("South"), levels, true, false, true, south, north);
        PrintForceColumn(top, QStringLiteral("West"), levels, true, false, true, west, east);
        backToLeftMargin(bottom);
        line(QString());
        line(QStringLiteral("Bold values indicate bracing force to be resisted in the N-S and E-W direction."),
             styled(plain, false, true, false));
        line(QString());
        line(QString());
    }

    // Prints the current building, which must exist. The measuring run and the page run both pass
    // through here, so the section's length may depend only on the data, the starting position and
    // text sizes; anything else would make the page break decision wrong.
    void PrintBuildingBracing()
    {
        const TBuildingData& B = *m_data.GetBuildingData();
        const int N = std::clamp<int>(B.NumFloors, 1, 4);
        const QFont plain = font();
        line(QStringLiteral("BUILDING/PART BUILDING ") + QString::number(m_data.GetCurrentBuildingNumber()),
             styled(plain, true, false, true, 2));
        // The plan is placed beside the text that follows, so its top row is noted here, and BotX
        // is reset so that the title's width does not push the plan to the right.
        const int planTop = loc.TopY;
        loc.BotX = 0;
        line(QString());
        line(TakeOffLookups::GetWindSpeedString(m_data.GetCyclonic(), m_client.GetMaterialCodeType(),
                                                m_data.GetUltimateWS()));
        line(QString());
        line(QStringLiteral("GEOMETRY"), styled(plain, plain.bold(), plain.italic(), true));
        line(QStringLiteral("Width = ") + oneDecimal(B.Width) + QStringLiteral(" m, Length = ") + oneDecimal(B.Length)
             + QStringLiteral(" m"));
        // A pitch of exactly 90 at wall A marks a skillion whose real pitch is the one held for
        // wall C.
        if (B.RoofType == Skillon) {
            line(B.RoofPitchA != 90
                     ? QStringLiteral("Skillion roof with a pitch of ") + oneDecimal(B.RoofPitchA)
                         + QStringLiteral("^o^ from wall A")
                     : QStringLiteral("Skillion roof with a pitch of ") + oneDecimal(B.RoofPitchC)
                         + QStringLiteral("^o^ from wall C"));
        } else if (B.RoofPitchA != B.RoofPitchC) {
            line(QStringLiteral("Hip/Gable roof with pitch of ") + oneDecimal(B.RoofPitchA)
                 + QStringLiteral("^o^ from wall A and ") + oneDecimal(B.RoofPitchC) + QStringLiteral("^o^ from wall C"));
        } else {
            line(QStringLiteral("Hip/Gable roof with pitch of ") + oneDecimal(B.RoofPitchA) + QStringLiteral("^o^"));
        }
        const auto endLine = [&](const QString& Wall, TEndType Type, double Pitch, const QString& Of) {
            QString text = QStringLiteral("Roof at end wall ") + Wall + QStringLiteral(" is a ");
            if (Type == Hip)
                text += QStringLiteral("hip with a pitch") + Of + oneDecimal(Pitch) + QStringLiteral("^o^.");
            else if (Type == Valley)
                text += QStringLiteral("valley with a pitch") + Of + oneDecimal(Pitch) + QStringLiteral("^o^.");
            else
                text += QStringLiteral("gable.");
            line(text);
        };
        endLine(QStringLiteral("B"), B.EndTypeB, B.EndPitchB, QStringLiteral("  of "));
        endLine(QStringLiteral("D"), B.EndTypeD, B.EndPitchD, QStringLiteral(" of "));
        line(QStringLiteral("Building is ") + QString::number(N) + QStringLiteral(" storey building."));
        if (N == 1) {
            line(QStringLiteral("with a wall height of ") + twoDecimals(B.FloorHeight[1]) + QStringLiteral(" m"));
        } else {
            // The level table resets BotX for its own columns, so the width of the text above is
            // kept and the larger of the two is used afterwards. Otherwise the plan could cover
            // the longer geometry lines.
            const int widest = loc.BotX;
            const int top = loc.TopY;
            loc.BotX = 0;
            line(QString());
            for (int k = 1; k <= N; ++k)
                line(GetLevelName(k));
            const int bottom = loc.TopY;
            const auto column = [&](const QString& Heading, const auto& Cell) {
                loc.TopX = loc.BotX + 2 * width(QStringLiteral("H"));
                loc.TopY = loc.BotY = top;
                line(Heading);
                for (int k = 1; k <= N; ++k)
                    line(Cell(k));
            };
            column(QStringLiteral("Floor Height"),
                   [&](int k) { return twoDecimals(B.FloorHeight[k]) + QStringLiteral(" m"); });
            column(QStringLiteral("Floor Depth"), [&](int k) {
                return k == 1 ? QStringLiteral("-------") : twoDecimals(B.FloorDepth[k]) + QStringLiteral(" m");
            });
            loc.BotX = std::max(loc.BotX, widest);
            backToLeftMargin(bottom);
        }

        // the plan beside the geometry
        const int h = textHeight();
        const int w = width(QStringLiteral("W"));
        // The plan reaches down to the end of the geometry text but is at least 14 text rows high,
        // so a single storey building with few lines still gets a readable drawing.
        const QRect plan(QPoint(loc.BotX + 2 * w, planTop),
                         QPoint(area.BotX - 2 * w, std::max(loc.TopY, planTop + 14 * h)));
        DrawBuildingPlan(*m_canvas, m_pdf, plan, true, m_data, Qt::black);
        backToLeftMargin(plan.bottom() + 1);

        const auto caption = [&](const QString& Wall, bool Included) {
            return Included ? QStringLiteral("Forces on Wall ") + Wall + QStringLiteral(" included in overall force summary.")
                            : QStringLiteral("Wall ") + Wall + QStringLiteral(" not included in overall force summary.");
        };
        if (m_system.GetShowElevations()) {
            loc.TopY += 2 * h;
            // Each storey gets four text rows, so two storeys give rectangles eight rows high.
            const int height = N * 4 * h;
            // Splits the page area into two equal columns. With an area from 100 to 1100 and a W
            // of 10, the middle is 600, the left column runs from 130 to 570 and the right one
            // from 630 to 1070.
            const int middle = (area.TopX + area.BotX) / 2;
            const int leftL = area.TopX + 3 * w, leftR = middle - 3 * w;
            const int rightL = leftR + 6 * w, rightR = area.BotX - 3 * w;
            // Three rows separate the upper and lower pair, and the lower captions stand halfway
            // in that gap, one and a half rows above their rectangles.
            const int upper = loc.TopY, lower = upper + height + 3 * h;
            const QRect rA(QPoint(leftL, upper), QPoint(leftR, upper + height));
            const QRect rB(QPoint(rightL, upper), QPoint(rightR, upper + height));
            const QRect rC(QPoint(leftL, lower), QPoint(leftR, lower + height));
            const QRect rD(QPoint(rightL, lower), QPoint(rightR, lower + height));
            const auto captionAt = [&](const QRect& r, const QString& Text) {
                // Uses a position of its own, so the captions do not move the running position of
                // the page.
                PrintLocRec at;
                at.TopX = r.left();
                at.TopY = at.BotY = r.top() - 3 * h / 2;
                GotoTxy(*m_canvas, at, Text);
            };
            captionAt(rA, caption(QStringLiteral("A"), B.IncludeA));
            captionAt(rB, caption(QStringLiteral("B"), B.IncludeB));
            captionAt(rC, caption(QStringLiteral("C"), B.IncludeC));
            captionAt(rD, caption(QStringLiteral("D"), B.IncludeD));
            // All four walls go on the same canvas, and the rectangles are passed in the order D,
            // C, B, A that the function expects.
            DrawBuildingElevations(*m_canvas, *m_canvas, *m_canvas, m_pdf, m_printer, m_data, rD, rC, rB, rA, Qt::black,
                                   *m_canvas);
            backToLeftMargin(rC.bottom() + 1 + h);
        } else {
            line(caption(QStringLiteral("A"), B.IncludeA));
            line(caption(QStringLiteral("B"), B.IncludeB));
            line(caption(QStringLiteral("C"), B.IncludeC));
            line(caption(QStringLiteral("D"), B.IncludeD));
        }

        line(QString());
        line(QStringLiteral("FORCE SUMMARY"), styled(plain, plain.bold(), plain.italic(), true));
        const int top = loc.TopY;
        loc.BotX = 0;
        line(QString());
        for (int k = 1; k <= N; ++k)
            line(GetLevelName(k));
        const int bottom = loc.TopY;
        // No comparison is wanted in these four columns, so each passes its own values as the
        // other side too. Walls left out of the overall summary print 0.0kN.
        PrintForceColumn(top, QStringLiteral("Wall A"), N, B.IncludeA, false, false, B.RackingForceA, B.RackingForceA);
        PrintForceColumn(top, QStringLiteral("Wall B"), N, B.IncludeB, false, false, B.RackingForceB, B.RackingForceB);
        PrintForceColumn(top, QStringLiteral("Wall C"), N, B.IncludeC, false, false, B.RackingForceC, B.RackingForceC);
        PrintForceColumn(top, QStringLiteral("Wall D"), N, B.IncludeD, false, false, B.RackingForceD, B.RackingForceD);
        backToLeftMargin(bottom);

        // The limit itself is still allowed: 35 gives no warning, 35.1 does. The figure repeats
        // AS1684PitchLimit of BracingMainRules, so the two must change together.
        const auto steep = [](double Pitch) { return Pitch > 35; };
        bool tooSteep = false;
        // A skillion is tested only on the pitch it really uses. With 90 at wall A and 20 at wall
        // C the 20 counts; testing both would warn about every such roof.
        if (B.RoofType == Skillon)
            tooSteep = steep(B.RoofPitchA != 90 ? B.RoofPitchA : B.RoofPitchC);
        else
            tooSteep = steep(B.RoofPitchA) || steep(B.RoofPitchC);
        // A flat end ignores its stored pitch, so a value left over from an earlier hip or valley
        // can't raise the warning.
        tooSteep = tooSteep || (B.EndTypeB != Flat && steep(B.EndPitchB)) || (B.EndTypeD != Flat && steep(B.EndPitchD));
        if (tooSteep) {
            line(QString());
            const QFont warning = styled(plain, true, true, true);
            line(QStringLiteral("Pitchs for this building exceed the maximium pitch allowed as defined in AS1684."),
                 warning);
            line(QStringLiteral("Seek engineering advise as to the suitability of these bracing forces."), warning);
        }
    }

private:
    KXCanvas* m_canvas;
    KXPdfDocument* m_pdf;
    TKELVRAPrinter* m_printer;
    int m_value;
    const TLumoraSystemData& m_system;
    const TLumoraClientdata& m_client;
    QString m_systemPath;
    TBracingDesignData& m_data;
};

// Measures as the page does and draws nothing: a section printed on it
// ends where it would end on the page, whatever resolution the caller's
// measuring canvas has.
class PageMeasure final : public KXCanvas {
public:
    // Starts with the page's font but then keeps its own, so font changes while measuring stay off
    // the page. The page must outlive this object.
    explicit PageMeasure(KXCanvas& Page) : m_page(Page) { setFont(Page.font()); }
    Target target() const override { return Target::Device; }
    int logicalDpiY() const override { return m_page.logicalDpiY(); }
    QSize textExtent(const QString& text) const override
    {
        // Lends the measuring font to the page for one measurement, since only the page knows its
        // own resolution, and then gives the page its font back.
        const QFont saved = m_page.font();
        m_page.setFont(font());
        const QSize size = m_page.textExtent(text);
        m_page.setFont(saved);
        return size;
    }
    void textOut(int, int, const QString&) override {}
    void rotatedTextOut(int, int, double, const QString&) override {}
    // Still records the pen position although no line is drawn, so code that reads the position
    // afterwards finds it where it would be on the page.
    void lineTo(int x, int y) override { m_penPos = QPoint(x, y); }
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void arc(int, int, int, int, int, int, int, int) override {}
    void polygon(const QVector<QPoint>&) override {}

private:
    KXCanvas& m_page;
};

} // namespace

void PrintBracingForceSummary(KXCanvas& Canvas, KXCanvas& MeasureCanvas, bool AllBuildings, PrintLocRec& PageArea,
                              KXPdfDocument* PDF, TKELVRAPrinter* Printer, int Value,
                              const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                              const QString& SystemPath, TBracingDesignData& Data)
{
    // a section is measured against the page itself (PageMeasure); the
    // caller's measuring canvas only takes the page's font
    MeasureCanvas.setFont(target(Canvas, PDF).font());
    // Stays alive until the function returns, so measuring and printing run under the same
    // superscript setting.
    const NewKelvraGraf::RaisedSuperscripts raised;
    BracingPrint print(target(Canvas, PDF), PDF, Printer, Value, SystemData, ClientData, SystemPath, Data);
    print.PrintBracingPageHeader();
    if (AllBuildings)
        print.PrintOverallSummary();

    // Without buildings an AllBuildings run has last = 0, so the loop is skipped and only the
    // header and the overall summary are printed.
    const int first = AllBuildings ? 1 : Data.GetCurrentBuildingNumber();
    const int last = AllBuildings ? Data.GetNumBuildings() : first;
    for (int n = first; n <= last; ++n) {
        // The section and both drawings read the current building, so it is selected before
        // measuring. The selection is not put back: after the loop the last printed building is
        // the current one.
        Data.PutCurrentBuildingNumber(n);
        // A single building is not measured and follows directly on the first page.
        if (last > first) {
            // Built anew for each building, because newPage may have replaced the canvas in the
            // meantime.
            PageMeasure measuring(print.canvas());
            // The PDF is passed as null on purpose: target() would otherwise send the measuring
            // run's drawings to the real PDF page.
            BracingPrint measure(measuring, nullptr, Printer, Value, SystemData, ClientData, SystemPath, Data);
            // The header is not run for the measurement, as that would print a second border; the
            // trial simply takes over the page's area, margin and present position.
            measure.area = print.area;
            measure.leftMargin = print.leftMargin;
            measure.loc = print.loc;
            measure.PrintBuildingBracing();
            // If the page area ends at 3300 and a section of 1500 starts at 2000, it would end at
            // 3500, so it moves to a new page as a whole.
            if (measure.loc.TopY > print.area.BotY)
                print.newPage();
        }
        print.PrintBuildingBracing();
        print.line(QString());
    }
    // The caller receives the area of the last page printed, not the first.
    PageArea = print.area;
}

} // namespace BracingOutPut
