/*
 * Draws cross-sections of steel and timber members as blocks of DXF lines, arcs and circles, plus
 * a neutral axis marker. For steel, createSteelBeamBlock picks a Builder method by section type,
 * then mirrors and turns the finished block. Flanged shapes are put together from half flanges,
 * computed once in a local frame and mirrored into place. Timber goes through createSolidSection,
 * except round sections, which are plain rings. Most shapes have their lower left corner at the
 * origin, while circular ones are centred on it. A null result means that there is nothing to
 * draw.
 */
#include "design/outputs/DXFBeam16.h"

#include "drawing/dxf/TDXFObj.h"

#include <cmath>
#include <vector>

namespace DXFBeam16 {

namespace {

constexpr double Pi = 3.14159265358979323846;

double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

// An entity of a half flange in its own frame: u along the flange from
// the web face to the tip, v from the flange's outer face inwards.
struct FlangeEntity {
    // arc decides which group of values counts; the other stays at 0.
    bool arc = false;
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0; // a line
    // Centre, radius, and start and end angle in degrees, running anticlockwise as in DXF.
    double cu = 0, cv = 0, r = 0, s = 0, e = 0; // an arc
};

// Builds one block: every shape appends to it.
class Builder {
public:
    // Holds a reference only, so the block must outlive the builder. Each entity is moved into the
    // block, which owns it from then on.
    explicit Builder(TDXFBlockObj& block) : CurrentBlock(block) {}

    void createLine(const XYZRec& A, const XYZRec& B, int thickness = 1)
    {
        auto line = TDXFLineObj::createLine(nullptr, A, B);
        line->pixThickness = thickness;
        CurrentBlock.addEntity(std::move(line));
    }
    void line(double x1, double y1, double x2, double y2, int thickness = 1)
    {
        createLine(valueToXY(x1, y1), valueToXY(x2, y2), thickness);
    }
    void createArc(const XYZRec& Pos, double Radius, double SAngle, double EAngle)
    {
        auto arc = TDXFArcObj::createArc(nullptr, Pos, Radius, SAngle, EAngle);
        arc->pixThickness = 1;
        CurrentBlock.addEntity(std::move(arc));
    }
    void arc(double x, double y, double r, double s, double e) { createArc(valueToXY(x, y), r, s, e); }
    void circle(double x, double y, double r)
    {
        auto c = TDXFCircleObj::CreateCircle(nullptr, valueToXY(x, y), r);
        c->pixThickness = 1;
        CurrentBlock.addEntity(std::move(c));
    }

    // The half flange's entities and its web start v.
    double createHalfFlange(std::vector<FlangeEntity>& out, double Bo, double tf, double r1)
    {
        // Outer face, inner face and tip. The inner face starts at r1 to leave room for the root
        // arc, which runs from (0, tf + r1) on the web to (r1, tf) on the flange. With tf 10 and
        // r1 12 the web's straight part starts at v = 22; with r1 0 it starts at the flange
        // itself.
        out.push_back({false, 0, 0, Bo, 0});
        out.push_back({false, r1 > 0 ? r1 : 0.0, tf, Bo, tf});
        out.push_back({false, Bo, 0, Bo, tf});
        if (r1 > 0) {
            FlangeEntity a;
            a.arc = true;
            a.cu = r1;
            a.cv = tf + r1;
            a.r = r1;
            a.s = 180;
            a.e = 270;
            out.push_back(a);
        }
        return tf + r1;
    }
    double createHalfFlangeTaper(std::vector<FlangeEntity>& out, double Bo, double tf, double r1, double r2,
                                 double alpha)
    {
        // alpha is the angle in degrees between web and inner flange face, and 90 means no slope.
        // tf is the thickness halfway along the flange; a1 and a2 are the distances from there to
        // the ends of the straight inner face. With Bo 50, tf 10, r1 10 and alpha 98, k is about
        // 0.14 and a1 about 16.4, so the flange is about 12.3 thick where the root arc begins.
        const double k = std::tan(rad(alpha - 90));
        const double ca = std::cos(rad(alpha));
        const double sa = std::sin(rad(alpha));
        const double a1 = Bo / 2 - r1 * (1 + ca);
        const double a2 = Bo / 2 - r2 * (1 + ca);
        // This is only reported; the shape is still built with the radius as given.
        if (r2 > tf)
            printDebug(QStringLiteral(
                "DXFBEAM: WARNING!: createHalfFlangeTaper: Toe Radius is larger than the flange thickness!"));
        out.push_back({false, 0, 0, Bo, 0});
        out.push_back({false, r1 * (1 + ca), tf + k * a1, Bo - r2 * (1 + ca), tf - k * a2});
        out.push_back({false, Bo, tf - k * a2 - r2 * sa, Bo, 0});
        FlangeEntity toe;
        toe.arc = true;
        toe.cu = Bo - r2;
        toe.cv = tf - k * a2 - r2 * sa;
        toe.r = r2;
        toe.s = 0;
        // The toe arc ends where the sloping face does. At alpha 98 it stops at 82 degrees, short
        // of the quarter circle that a parallel flange would get, so the two meet without a kink.
        toe.e = 180 - alpha;
        out.push_back(toe);
        if (r1 > 0) {
            FlangeEntity root;
            root.arc = true;
            root.cu = r1;
            root.cv = tf + k * a1 + r1 * sa;
            root.r = r1;
            root.s = 180;
            root.e = 360 - alpha;
            out.push_back(root);
        }
        return tf + k * a1 + r1;
    }

    // Places a half flange in a quadrant at (ox, oy); gives the web start y.
    double rotateFlange(const std::vector<FlangeEntity>& entities, double webStart, int quadrant, double ox,
                        double oy, double Bo, double tf)
    {
        // (ox, oy) is the lower left corner of the flange's Bo by tf box. Quadrant 4, lower right,
        // takes the local frame as it is; 3 mirrors it left to right, 2 top to bottom, and 1 does
        // both.
        auto map = [&](double u, double v) {
            switch (quadrant) {
            case 1:
                return valueToXY(ox + Bo - u, oy + tf - v);
            case 2:
                return valueToXY(ox + u, oy + tf - v);
            case 3:
                return valueToXY(ox + Bo - u, oy + v);
            default:
                return valueToXY(ox + u, oy + v);
            }
        };
        for (const FlangeEntity& f : entities) {
            if (!f.arc) {
                createLine(map(f.u1, f.v1), map(f.u2, f.v2));
                continue;
            }
            // A single mirroring reverses the direction of an arc, so start and end change places
            // to keep it anticlockwise. Quadrant 1 is a half turn and just adds 180. A root arc of
            // 180 to 270 becomes 90 to 180 in quadrant 2 and -90 to 0 in quadrant 3.
            double s = f.s, e = f.e;
            switch (quadrant) {
            case 1:
                s = f.s + 180;
                e = f.e + 180;
                break;
            case 2:
                s = 360 - f.e;
                e = 360 - f.s;
                break;
            case 3:
                s = 180 - f.e;
                e = 180 - f.s;
                break;
            default:
                break;
            }
            createArc(map(f.cu, f.cv), f.r, s, e);
        }
        // Top flanges measure the web start down from their outer face. With D 200, tf 10 and a
        // web start of 22, oy is 190 and the result 178; the bottom flange gives 22.
        return quadrant <= 2 ? oy + tf - webStart : oy + webStart;
    }

    // A toe radius r2 selects the tapered form. With r2 at 0 the flange is parallel and alpha is
    // not used.
    double halfFlange(int quadrant, double ox, double oy, double Bo, double tf, double r1, double r2, double alpha)
    {
        std::vector<FlangeEntity> e;
        const double v = r2 != 0.0 ? createHalfFlangeTaper(e, Bo, tf, r1, r2, alpha) : createHalfFlange(e, Bo, tf, r1);
        return rotateFlange(e, v, quadrant, ox, oy, Bo, tf);
    }

    // Bo is the flange's reach on each side of the web: B 150 and tw 7 give 71.5. The half flanges
    // leave a gap of tw in both outer faces, which the first two lines close. The last two draw
    // the web sides between the heights returned by the flanges, so they stop where the root arcs
    // begin.
    void createBeamData(double D, double B, double tf, double tw, double r1, double r2, double alpha)
    {
        const double Bo = (B - tw) / 2;
        const double w1 = halfFlange(1, 0, D - tf, Bo, tf, r1, r2, alpha);
        const double w2 = halfFlange(2, B / 2 + tw / 2, D - tf, Bo, tf, r1, r2, alpha);
        const double w3 = halfFlange(3, 0, 0, Bo, tf, r1, r2, alpha);
        const double w4 = halfFlange(4, B / 2 + tw / 2, 0, Bo, tf, r1, r2, alpha);
        line(B / 2 - tw / 2, D, B / 2 + tw / 2, D);
        line(B / 2 - tw / 2, 0, B / 2 + tw / 2, 0);
        line(B / 2 - tw / 2, w1, B / 2 - tw / 2, w3);
        line(B / 2 + tw / 2, w2, B / 2 + tw / 2, w4);
    }

    // Only the lower half flanges are used, so the flange lies at y = 0 and the web stands up to
    // D, closed there by a short line.
    void createTBeamData(double D, double B, double tf, double tw, double r1, double r2, double alpha)
    {
        const double Bo = (B - tw) / 2;
        const double w3 = halfFlange(3, 0, 0, Bo, tf, r1, r2, alpha);
        const double w4 = halfFlange(4, B / 2 + tw / 2, 0, Bo, tf, r1, r2, alpha);
        line(B / 2 - tw / 2, D, B / 2 + tw / 2, D);
        line(B / 2 - tw / 2, 0, B / 2 + tw / 2, 0);
        line(B / 2 - tw / 2, D, B / 2 - tw / 2, w3);
        line(B / 2 + tw / 2, D, B / 2 + tw / 2, w4);
    }

    // Traces one closed outline with square corners, open to the right. The web thickness comes
    // before the flange thickness here, the other way round from createBeamData.
    void CreateCHData(double D, double B, double tw, double tf)
    {
        line(0, 0, 0, D);
        line(0, D, B, D);
        line(B, D, B, D - tf);
        line(B, D - tf, tw, D - tf);
        line(tw, D - tf, tw, tf);
        line(tw, tf, B, tf);
        line(B, tf, B, 0);
        line(B, 0, 0, 0);
    }

    // Both circles are centred on the origin: OD 114 and t 5 give radii of 52 and 57.
    void createCHSData(double OD, double t)
    {
        circle(0, 0, OD / 2 - t);
        circle(0, 0, OD / 2);
    }

    // The outer radius exceeds the inner one by t in both cases, so the wall keeps its thickness
    // round the corner. At t = 3 the radii are 7.5 and 4.5; at t = 2 they are 4 and 2.
    static void hollowRadii(double t, double& Ro, double& Ri)
    {
        Ro = t >= 3 ? 2.5 * t : 2 * t;
        Ri = t >= 3 ? 1.5 * t : t;
    }

    // The inner and outer arcs of a corner share a centre, Ro in from both sides. That is why the
    // straight parts of both faces stop at the same Ro.
    void createRHSData(double W, double H, double t)
    {
        double Ro = 0, Ri = 0;
        hollowRadii(t, Ro, Ri);
        for (double x : {0.0, t, W - t, W})
            line(x, Ro, x, H - Ro);
        for (double y : {0.0, t, H - t, H})
            line(Ro, y, W - Ro, y);
        const struct {
            double x, y, s, e;
        } corners[] = {{Ro, Ro, 180, 270}, {Ro, H - Ro, 90, 180}, {W - Ro, H - Ro, 0, 90}, {W - Ro, Ro, 270, 360}};
        for (const auto& c : corners) {
            arc(c.x, c.y, Ri, c.s, c.e);
            arc(c.x, c.y, Ro, c.s, c.e);
        }
    }

    // Two hollow flanges of height Df and wall t, joined on the left by a web of thickness t. The
    // flange cavities are closed rectangles, and the web's right face runs between the flanges
    // from Df to D - Df. Corners are drawn square.
    void createLSBData(double Bf, double D, double t, double Df)
    {
        auto AddLine = [&](double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2); };
        AddLine(0, 0, 0, D);
        AddLine(t, D - t, t, D - Df + t);
        AddLine(t, D - Df, t, Df);
        AddLine(t, t, t, Df - t);
        AddLine(Bf - t, D - t, Bf - t, D - Df + t);
        AddLine(Bf - t, t, Bf - t, Df - t);
        AddLine(Bf, D, Bf, D - Df);
        AddLine(Bf, 0, Bf, Df);
        AddLine(0, D, Bf, D);
        AddLine(t, D - t, Bf - t, D - t);
        AddLine(t, D - Df + t, Bf - t, D - Df + t);
        AddLine(t, D - Df, Bf, D - Df);
        AddLine(t, Df, Bf, Df);
        AddLine(t, Df - t, Bf - t, Df - t);
        AddLine(t, t, Bf - t, t);
        AddLine(0, 0, Bf, 0);
    }

    // Web, bottom flange and bottom lip are the same for both forms. L is the straight part of a
    // lip beyond the corner radius. Bt, the top flange's width, is used just for the Z form.
    void CreatePRData(double t, double D, double Bt, double B, double L, bool Z)
    {
        double Ro = 0, Ri = 0;
        hollowRadii(t, Ro, Ri);
        arc(Ro, Ro, Ri, 180, 270);
        arc(Ro, Ro, Ro, 180, 270);
        arc(B - Ro, Ro, Ri, 270, 360);
        arc(B - Ro, Ro, Ro, 270, 360);
        line(Ro, 0, B - Ro, 0);
        line(Ro, t, B - Ro, t);
        line(0, Ro, 0, D - Ro);
        line(t, Ro, t, D - Ro);
        line(B - t, Ro, B - t, Ro + L);
        line(B, Ro, B, Ro + L);
        line(B - t, Ro + L, B, Ro + L);
        if (!Z) {
            // a C section's top flange is as wide as its bottom one
            line(Ro, D, B - Ro, D);
            line(Ro, D - t, B - Ro, D - t);
            line(B - t, D - Ro, B - t, D - Ro - L);
            line(B, D - Ro, B, D - Ro - L);
            line(B - t, D - Ro - L, B, D - Ro - L);
            arc(Ro, D - Ro, Ri, 90, 180);
            arc(Ro, D - Ro, Ro, 90, 180);
            arc(B - Ro, D - Ro, Ri, 0, 90);
            arc(B - Ro, D - Ro, Ro, 0, 90);
        } else {
            // The top flange of a Z points away from the bottom one, from x = t - Bt to x = t, so
            // part of the block lies left of the origin. With t 2 and Bt 60 it runs from -58 to 2,
            // and its straight part from -54 to -2.
            line(t - Bt + Ro, D, t - Ro, D);
            line(t - Bt + Ro, D - t, t - Ro, D - t);
            line(t - Bt, D - Ro, t - Bt, D - Ro - L);
            line(2 * t - Bt, D - Ro, 2 * t - Bt, D - Ro - L);
            line(t - Bt, D - Ro - L, 2 * t - Bt, D - Ro - L);
            arc(t - Bt + Ro, D - Ro, Ri, 90, 180);
            arc(t - Bt + Ro, D - Ro, Ro, 90, 180);
            arc(t - Ro, D - Ro, Ri, 0, 90);
            arc(t - Ro, D - Ro, Ro, 0, 90);
        }
    }

    void CreateMSData(double W, double H)
    {
        line(0, 0, W, 0);
        line(W, 0, W, H);
        line(W, H, 0, H);
        line(0, H, 0, 0);
    }

    void CreateAngleData(double Lh, double Lv, double t, double r1, double r2)
    {
        // The horizontal leg is a half flange placed beside the vertical leg, so it is t shorter
        // than Lh. At 90 degrees it has no slope, and the inner corner starts at t + r1: 18 for t
        // 8 and r1 10.
        const double web = halfFlange(4, t, 0, Lh - t, t, r1, r2, 90);
        double innerTop = Lv;
        if (r2 != 0.0) {
            line(t - r2, Lv, 0, Lv);
            arc(t - r2, Lv - r2, r2, 0, 90);
            arc(Lh - r2, t - r2, r2, 0, 90);
            // The inner face ends below the rounded toe; with r2 at 0 it runs up to the full
            // height Lv.
            innerTop = Lv - r2;
        } else {
            line(t, Lv, 0, Lv);
        }
        line(0, 0, 0, Lv);
        line(0, 0, t, 0);
        line(t, innerTop, t, web);
    }

    // One open line without thickness: a lip of height e, a foot of width b, a sloping side up to
    // h, and the same again mirrored. The crown of width c is centred, so w 100 and c 40 put it
    // between 30 and 70.
    void createTHData(double h, double w, double c, double b, double e)
    {
        auto AddLine = [&](double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2); };
        AddLine(0, e, 0, 0);
        AddLine(0, 0, b, 0);
        AddLine(b, 0, (w - c) / 2, h);
        AddLine((w - c) / 2, h, (w + c) / 2, h);
        AddLine((w + c) / 2, h, w - b, 0);
        AddLine(w - b, 0, w, 0);
        AddLine(w, 0, w, e);
    }

private:
    TDXFBlockObj& CurrentBlock;
};

} // namespace

// The meaning of Dim1 to Dim7 depends on the type, so each case maps them to its method's own
// order. The caller owns the block and must expect null for a type that is not drawn.
std::unique_ptr<TDXFBlockObj> createSteelBeamBlock(const SectBlockRec& Rec, int Direction, const QString& Name,
                                                   bool Rotate90)
{
    auto block = std::make_unique<TDXFBlockObj>(nullptr, Name);
    Builder b(*block);
    switch (Rec.Type) {
    case EA:
        // Both legs take Dim1, as they are equal. UA below passes two lengths, which moves its
        // remaining dimensions one place along.
        b.CreateAngleData(Rec.Dim1, Rec.Dim1, Rec.Dim2, Rec.Dim3, Rec.Dim4);
        break;
    case UB:
    case UC:
    case TFB:
        b.createBeamData(Rec.Dim1, Rec.Dim2, Rec.Dim3, Rec.Dim4, Rec.Dim5, Rec.Dim6, Rec.Dim7);
        break;
    case CH:
        b.CreateCHData(Rec.Dim1, Rec.Dim2, Rec.Dim3, Rec.Dim4);
        break;
    case CHS:
        b.createCHSData(Rec.Dim1, Rec.Dim2);
        break;
    case PR:
        // Dim7 acts as a switch here: any value but 0 draws the Z form. Dim5 is not used.
        b.CreatePRData(Rec.Dim1, Rec.Dim2, Rec.Dim3, Rec.Dim4, Rec.Dim6, Rec.Dim7 != 0.0);
        break;
    case RHS:
        b.createRHSData(Rec.Dim2, Rec.Dim3, Rec.Dim1);
        break;
    case SHS:
        b.createRHSData(Rec.Dim2, Rec.Dim2, Rec.Dim1);
        break;
    case IT:
        b.createTBeamData(Rec.Dim1, Rec.Dim2, Rec.Dim3, Rec.Dim4, Rec.Dim5, Rec.Dim6, Rec.Dim7);
        break;
    case UA:
        b.CreateAngleData(Rec.Dim1, Rec.Dim2, Rec.Dim3, Rec.Dim4, Rec.Dim5);
        break;
    case MSF:
        b.CreateMSData(Rec.Dim2, Rec.Dim1);
        break;
    case LSB:
        b.createLSBData(Rec.Dim3, Rec.Dim4, Rec.Dim2, Rec.Dim1);
        break;
    case TH:
        b.createTHData(Rec.Dim2, Rec.Dim3, Rec.Dim4, Rec.Dim5, Rec.Dim6);
        break;
    default:
        printDebug(QStringLiteral("createBeamMain: Unsupported beam specified"));
        return nullptr;
    }
    // Mirroring comes before turning; the other way round, a mirrored section would lean to the
    // opposite side. Rotate90 and Rotation do not exclude each other and are applied in turn.
    if (Direction < 0)
        block->flipHoriz();
    if (Rotate90)
        block->rotate2D(90);
    if (Rec.Rotation != 0.0)
        block->rotate2D(Rec.Rotation);
    return block;
}

void createSolidSection(TDXFBlockObj& Block, const XYZRec& Pos, int GapWidth, double Width, double Height,
                        double Count, bool Vertical, bool SplitEndLines)
{
    const double W = Width;
    const double H = Height;
    // The outline's corners are cut by 1% of the larger side. A 45 by 200 section gives p = 2, and
    // m = 1 keeps the diagonals just inside the outline.
    const double p = std::max(H / 100, W / 100);
    const double m = p / 2;
    std::vector<std::unique_ptr<TDXFObj>> made;
    auto add = [&](double x1, double y1, double x2, double y2, int thickness) {
        auto l = TDXFLineObj::createLine(nullptr, valueToXY(x1, y1), valueToXY(x2, y2));
        l->pixThickness = thickness;
        made.push_back(std::move(l));
    };
    // Eight lines of thickness 2 form the outline; the lines inside it get thickness 1.
    add(0, p, 0, H - p, 2);
    add(W, p, W, H - p, 2);
    add(p, 0, W - p, 0, 2);
    add(p, H, W - p, H, 2);
    add(0, H - p, p, H, 2);
    add(W - p, H, W, H - p, 2);
    add(0, p, p, 0, 2);
    add(W - p, 0, W, p, 2);
    // A count of 0 means no layers, and the section is marked with two diagonals instead.
    if (Count == 0) {
        add(m, m, W - m, H - m, 1);
        add(m, H - m, W - m, m, 1);
    } else if (Vertical) {
        // Count is the number of pieces, so one line fewer is drawn: W 50 and Count 5 give lines
        // at 10, 20, 30 and 40.
        for (int k = 1; k * W / Count < W; ++k) {
            const double x = k * W / Count;
            // A line that falls within a cut corner is shortened at both ends to meet the cut.
            // With p = 2, a line at x = 1 starts 1 in from the edge.
            double inset = 0;
            if (x < p)
                inset = p - x;
            else if (x > W - p)
                inset = p - (W - x);
            add(x, inset, x, H - inset, 1);
        }
    } else {
        // The heights are collected first because the first and last lines have to be known before
        // drawing.
        std::vector<double> ys;
        for (int k = 1; k * H / Count < H; ++k)
            ys.push_back(k * H / Count);
        for (std::size_t k = 0; k < ys.size(); ++k) {
            const double y = ys[k];
            double inset = 0;
            if (y < p)
                inset = p - y;
            else if (y > H - p)
                inset = p - (H - y);
            // The end lines leave a gap in the middle for a bolt. With W 60 and GapWidth 12 they
            // stop at 24 and go on at 36. A single line counts as both first and last and is split
            // as well.
            if (SplitEndLines && (k == 0 || k + 1 == ys.size())) {
                add(inset, y, W / 2 - GapWidth / 2.0, y, 1);
                add(W / 2 + GapWidth / 2.0, y, W - inset, y, 1);
            } else {
                add(inset, y, W - inset, y, 1);
            }
        }
    }
    // Everything was drawn from (0, 0), so each line is moved to Pos before the block takes it
    // over.
    for (auto& e : made) {
        e->move(Pos);
        Block.addEntity(std::move(e));
    }
}

std::unique_ptr<TDXFBlockObj> createWoodBeamBlock(bool IsIBeam, bool Composite, bool IsRound, double Width,
                                                  double Depth, double WebWidth, double FlangeDepth, int FlangeKind,
                                                  int WebKind, int LamThickness, int BoltDiameter,
                                                  const QString& Name)
{
    // Without both dimensions there is no section, and the caller gets null.
    if (Width == 0.0 || Depth == 0.0)
        return nullptr;
    auto block = std::make_unique<TDXFBlockObj>(nullptr, Name);
    auto solid = [&](const XYZRec& at, double w, double h, int kind, int gap, bool split) {
        // Kind 1 gives 5 upright pieces, kind 2 gives 10 flat ones, and other kinds get the
        // diagonals. The split of the end lines has an effect on flat pieces only.
        const double count = kind == 1 ? 5 : kind == 2 ? 10 : 0;
        createSolidSection(*block, at, gap, w, h, count, kind == 1, split);
    };
    if (IsIBeam) {
        solid(valueToXY(0, Depth - FlangeDepth), Width, FlangeDepth, FlangeKind, 0, false);
        solid(valueToXY(0, 0), Width, FlangeDepth, FlangeKind, 0, false);
        solid(valueToXY(Width / 2 - WebWidth / 2, FlangeDepth), WebWidth, Depth - 2 * FlangeDepth, WebKind,
              BoltDiameter, Composite);
    } else if (IsRound) {
        Builder b(*block);
        const double d = std::max(Depth, Width);
        // Five rings, each a fifth of the diameter smaller: d = 100 gives radii 50, 40, 30, 20 and
        // 10. The small limit stops a rounding remainder from adding a sixth.
        for (double k = 0; d - k * d / 5 > 1e-9; ++k)
            b.circle(0, 0, (d - k * d / 5) / 2);
    } else if (Composite && LamThickness > 0) {
        // The layer count is rounded and the depth shared out evenly. Depth 240 and LamThickness
        // 40 give 6 layers, with the bolt circles at 40 and 200, on the split first and last
        // lines. A depth below half a layer rounds to 0 and gets the diagonals.
        const double count = std::round(Depth / LamThickness);
        createSolidSection(*block, valueToXY(0, 0), BoltDiameter, Width, Depth, count, false, true);
        Builder b(*block);
        b.circle(std::round(Width / 2), LamThickness, BoltDiameter / 2.0);
        b.circle(std::round(Width / 2), Depth - LamThickness, BoltDiameter / 2.0);
    } else {
        solid(valueToXY(0, 0), Width, Depth, FlangeKind, 0, false);
    }
    return block;
}

// One line at height Position with a letter at each end. The A starts 5 before the right end, so a
// Length of 100 puts it at 95.
std::unique_ptr<TDXFBlockObj> CreateNeutralAxis(double Length, double Position)
{
    auto block = std::make_unique<TDXFBlockObj>(nullptr, QStringLiteral("N_A"));
    block->setBlockName(QStringLiteral("NeutralAxis"));
    block->addEntity(TDXFLineObj::createLine(nullptr, valueToXY(0, Position), valueToXY(Length, Position)));
    block->addEntity(TDXFTextObj::CreateText(nullptr, valueToXY(0, Position), QStringLiteral("N"), 20, 0,
                                             QStringLiteral("ARIAL")));
    block->addEntity(TDXFTextObj::CreateText(nullptr, valueToXY(Length - 5, Position), QStringLiteral("A"), 20, 0,
                                             QStringLiteral("ARIAL")));
    return block;
}

} // namespace DXFBeam16
