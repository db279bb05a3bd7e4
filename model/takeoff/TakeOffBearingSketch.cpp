/*
 * Draws the side view of a member's end on its support and works out the scale at which that view
 * fits a canvas. FindBearingScale and DrawBearing both look the support up through findSupport,
 * and the first gives the scale that the second takes. Distances stay in mm, measured from OriginX
 * along the member, until Sketch or the two section functions turn them into pixels. The support
 * is placed at the overhang, and the member starts where the bearing type puts its end. The
 * takeoff data is shared state: a lookup selects a record there, and the getters read that
 * selection.
 */
#include "model/takeoff/TakeOffBearingSketch.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeoffDataRecords.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <cmath>

namespace TakeOffBearingSketch {

namespace {

// Section sizes drawn for a member whose size is not known yet, mm.
constexpr double DefaultWidth = 45.0;
constexpr double DefaultDepth = 240.0;

// Halves go to the even neighbour: 22.5 gives 22 and 23.5 gives 24. Calls in this namespace find
// this function before a round from the maths headers.
int round(double v)
{
    return RealToInt::roundHalfEvenToInt(v);
}

// Support sizes (mm) a sketch needs.
constexpr int SupportDepth = 400;   // walls and posts are shown 400 deep
constexpr int PostOnlyWidth = 90;   // a support only forced to be a post
constexpr int PlateDepth = 45;

// After None, the kinds stand in the order in which findSupport tries them.
enum class SupportKind { None, Post, SubFloorBoundary, InternalBearer, ExternalWall, InternalWall, Beam };

// What the sketch needs of one support.
struct Support {
    SupportKind kind = SupportKind::None;
    // For a beam or bearer this is one ply, so the whole pack is N * SW. For external walls it
    // stays 0 and the skins below hold the sizes.
    int SW = 0;                // width across the sketch
    int SD = SupportDepth;     // depth
    int N = 1;                 // plies of a beam or bearer
    // With CV at 0 the wall is the single skin IS and ES is not drawn. Otherwise ES stands nearest
    // the origin, then CV, then IS.
    int ES = 0, CV = 0, IS = 0;   // wall skins and cavity
    bool bearerAlongBoundary = false;
};

void extWall(const QString& wallType, const QString& SystemPath, const QString& DataBaseSystemPath,
             const QString& OrigionalDataBaseSystemPath, Support& s)
{
    QString grade;
    TakeoffUtilities::GetExtWallDimensions_(s.ES, s.CV, s.IS, SystemPath, DataBaseSystemPath,
                                            OrigionalDataBaseSystemPath, wallType, false, grade);
    s.SD = SupportDepth;
}

// The first kind that matches wins. A Set call has to succeed before the Get calls that go with it
// are read, so each pair must stay together. When nothing matches, kind stays None, which both
// callers test before they use a size.
Support findSupport(MaterialCodeTypeSet mct, int CurrFloor, int LineMark, const QString& SystemPath,
                    const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                    TTakeoffData& TakeoffData)
{
    Support s;
    if (TakeoffData.SetPosts(LineMark, CurrFloor)) {
        s.kind = SupportKind::Post;
        s.SW = std::min(TakeoffData.GetPostsDepth(), TakeoffData.GetPostsWidth());
        s.SD = SupportDepth;
        return s;
    }
    TSubFloorDataClass& sub = TakeoffData.GetSubFloorData();
    if (sub.SetSubExternalBoundary(LineMark, CurrFloor)) {
        if (const TSubExternalBoundary* b = sub.GetSubExternalBoundaryPtr()) {
            s.kind = SupportKind::SubFloorBoundary;
            // Read even when a bearer runs along the boundary, as FindBearingScale sizes both
            // sorts from the skins.
            extWall(b->WallType, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, s);
            s.bearerAlongBoundary = b->PlaceBearerAlongBoundary;
            if (s.bearerAlongBoundary) {
                int depth = 0, width = 0;
                KelvraCompTimber::GetTimberDimensions(mct, SystemPath, b->Material, b->Grade_, b->Depth, b->Width,
                                                      depth, width);
                s.SW = width;
                s.SD = depth;
                s.N = std::max(1, int(b->NumberOf));
            }
            return s;
        }
    }
    if (sub.SetInternalBearerRecord(LineMark, CurrFloor)) {
        if (const TInternalBearerRecord* b = sub.GetInternalBearerRecordPtr()) {
            s.kind = SupportKind::InternalBearer;
            int depth = 0, width = 0;
            KelvraCompTimber::GetTimberDimensions(mct, SystemPath, b->Material, b->Grade_, b->Depth, b->Width, depth,
                                                  width);
            s.SW = width;
            s.SD = depth;
            s.N = std::max(1, int(b->NumberOf));
            return s;
        }
    }
    TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    if (walls.SetExternalLBWall(LineMark, CurrFloor)) {
        s.kind = SupportKind::ExternalWall;
        extWall(walls.GetExternalWallType(), SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, s);
        return s;
    }
    if (walls.SetInternalLBWall(LineMark, CurrFloor)) {
        s.kind = SupportKind::InternalWall;
        QString grade;
        TakeoffUtilities::GetIntWallDimensions_(s.SW, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                walls.GetInternalWallType(), false, grade);
        s.SD = SupportDepth;
        return s;
    }
    TTakeoffElementData& elements = TakeoffData.GetElementData();
    // Floor beams come before lintels, which are tried only when SetFloorBeam finds no match.
    // Without a record, kind stays None.
    const TElemenData* beam = nullptr;
    if (elements.SetFloorBeam(LineMark, CurrFloor))
        beam = elements.GetFloorBeamPtr();
    else if (elements.SetLintels(LineMark, CurrFloor))
        beam = elements.GetLintelsPtr();
    if (beam) {
        s.kind = SupportKind::Beam;
        int n = 1;
        TTakeoffElementData::GetElementDimensions(mct, *beam, s.SD, s.SW, n, SystemPath);
        s.N = std::max(1, n);
    }
    return s;
}

// A ratio of canvas size to drawing size; none (0) when the size to fit is
// not positive or the ratio is not finite.
double fit(double canvas, double size)
{
    if (size <= 0)
        return 0.0;
    // Three quarters leaves a margin: 400 pixels for 640 mm gives 0.46875 pixels per mm.
    const double r = 0.75 * canvas / size;
    return std::isfinite(r) ? r : 0.0;
}

// Sketch state: origin, scale and direction give x(m) and y(m).
struct Sketch {
    KXCanvas& canvas;
    int OX;
    int OY;
    int dir;
    double s;

    int x(double m) const { return OX + dir * round(m * s); }
    int y(double m) const { return OY + round(m * s); }
    void line(int x1, int y1, int x2, int y2) const
    {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    }

    // A wall along the member: a top plate running 300 mm away from the
    // member and a 45 mm stud below it.
    void parallelWall(double offset, double T, double SD) const
    {
        // Callers pass the offset negated: -100 means a wall face 100 mm along the member. That
        // puts x1 at x(100), the plate's end at x(-200) and the stud's other side at x(55).
        const int x1 = x(-offset);
        const int xPlate = x(-(offset + 300));
        const int xStud = x(-(offset + PlateDepth));
        line(x1, y(T), x1, y(T + PlateDepth));
        line(x1, y(T), xPlate, y(T));
        line(x1, y(T + PlateDepth), xPlate, y(T + PlateDepth));
        line(x1, y(T + PlateDepth), x1, y(T + SD));
        line(xStud, y(T + PlateDepth), xStud, y(T + SD));
    }

    // The member side-on from its end at Start, open at the far end.
    void joist(double Start, double Length, double TopOffset, double depth, bool rafterCut, int direction) const
    {
        // Takes the direction passed in instead of dir, so that drawBeam can run a parallel
        // support the opposite way from the member.
        const Sketch m{canvas, OX, OY, direction, s};
        QPen pen = canvas.pen();
        pen.setWidth(2);
        canvas.setPen(pen);
        const int xe = m.x(Start);
        const int xf = m.x(Start + Length);
        if (rafterCut) {
            // The cut takes half the depth both ways. For a 240 mm member starting at 0, the end
            // rises from 240 to 120 and then slopes to the top edge 120 mm along.
            const int xc = m.x(Start + depth / 2);
            line(xe, y(TopOffset + depth / 2), xe, y(TopOffset + depth));
            line(xe, y(TopOffset + depth / 2), xc, y(TopOffset));
            line(xc, y(TopOffset), xf, y(TopOffset));
        } else {
            line(xe, y(TopOffset), xe, y(TopOffset + depth));
            line(xe, y(TopOffset), xf, y(TopOffset));
        }
        line(xe, y(TopOffset + depth), xf, y(TopOffset + depth));
    }
};

// The member end's distance from the support's near face for a support X mm
// wide.
int endPosition(int BearingType, int X, int SpecificBearingLength)
{
    // For a 90 mm support, butting starts at 90, half bearing at 45, full bearing at 0 and a
    // specific bearing of 35 at 55. Values outside the enum are placed like a full bearing.
    switch (BearingType) {
    case ButtsInto:
        return X;
    case HalfBearing:
        return X / 2;
    case FullBearing:
        return 0;
    case SpecificBearing:
        return X - SpecificBearingLength;
    default:
        return 0;
    }
}

} // namespace

void DrawXSection(KXCanvas& Canvas, double Offset, double SectionWidth, int OriginX, int OriginY, int Direction,
                  double TopOffset, double SectionDepth, double Scale)
{
    if (SectionWidth <= 0.0)
        SectionWidth = DefaultWidth;
    if (SectionDepth <= 0.0)
        SectionDepth = DefaultDepth;
    // Both sides are rounded from their full distance to the origin, not by adding a rounded
    // width, so neighbouring plies share an edge. At scale 0.5, plies of 45 mm have edges at 0, 22
    // and 45, where adding widths of 22 would give 44.
    const int x1 = OriginX + Direction * round(Offset * Scale);
    const int x2 = OriginX + round(Scale * Direction * (Offset + SectionWidth));
    const int y1 = OriginY + round(TopOffset * Scale);
    const int y2 = OriginY + round((TopOffset + SectionDepth) * Scale);
    Canvas.moveTo(x1, y1);
    Canvas.lineTo(x2, y1);
    Canvas.lineTo(x2, y2);
    Canvas.lineTo(x1, y2);
    Canvas.lineTo(x1, y1);
    Canvas.lineTo(x2, y2);
    Canvas.moveTo(x2, y1);
    Canvas.lineTo(x1, y2);
}

void DrawSingleSkin(KXCanvas& Canvas, int OriginX, int OriginY, double TopOffset, int Direction, double Offset,
                    double SkinWidth, double SkinHeight, double Scale, bool WithTopPlate)
{
    const int x1 = OriginX + Direction * round(Offset * Scale);
    const int x2 = OriginX + round(Scale * Direction * (Offset + SkinWidth));
    const int top = OriginY + round(TopOffset * Scale);
    const int bottom = OriginY + round((TopOffset + SkinHeight) * Scale);
    Canvas.moveTo(x1, bottom);
    Canvas.lineTo(x1, top);
    Canvas.lineTo(x2, top);
    Canvas.lineTo(x2, bottom);
    if (WithTopPlate)
        DrawXSection(Canvas, Offset, SkinWidth, OriginX, OriginY, Direction, TopOffset, PlateDepth, Scale);
}

double FindBearingScale(MaterialCodeTypeSet mct, int CurrFloor, int CanvasHeight, int CanvasWidth, int LineMark,
                        int MemberDepth, int BearingType, int OverhangLength, bool AddOverhang, bool SupportParallel,
                        const QString& SystemPath, const QString& DataBaseSystemPath,
                        const QString& OrigionalDataBaseSystemPath, TTakeoffData& TakeoffData)
{
    double L = SupportParallel ? 600 : 300;
    // An overhang of 450 gives 450 + 300 + 10 = 760 mm.
    if (BearingType == FullBearing && AddOverhang)
        L = OverhangLength + L + 10;
    const Support sup = findSupport(mct, CurrFloor, LineMark, SystemPath, DataBaseSystemPath,
                                    OrigionalDataBaseSystemPath, TakeoffData);
    double across = 0, down = 0;   // the drawing's width and height, mm
    switch (sup.kind) {
    case SupportKind::None:
        return 1.0;
    case SupportKind::SubFloorBoundary:
    case SupportKind::ExternalWall:
        if (sup.CV != 0)
            L += sup.CV + sup.ES;
        across = L + sup.IS;
        down = double(MemberDepth) + SupportDepth;
        break;
    case SupportKind::InternalBearer:
        across = L;
        down = double(MemberDepth) + sup.SD;
        break;
    case SupportKind::InternalWall:
        across = L + sup.SW;
        down = double(MemberDepth) + SupportDepth;
        break;
    case SupportKind::Beam:
        across = L + double(sup.N) * sup.SW;
        down = double(MemberDepth) + sup.SD;
        break;
    case SupportKind::Post:
        across = L + PostOnlyWidth;
        down = double(MemberDepth) + SupportDepth;
        break;
    }
    // A size that is not positive cannot be fitted (it would give an
    // infinite or negative scale): the sketch is drawn at 1.0.
    const double a = fit(CanvasWidth, across), b = fit(CanvasHeight, down);
    if (a <= 0 || b <= 0)
        return 1.0;
    // The smaller ratio lets both directions fit. On a canvas of 400 x 300, a drawing 390 across
    // and 640 down gives 0.77 and 0.35, so about 0.35 is used.
    return std::min(a, b);
}

// Clears the canvas, settles the lengths, finds the support and then draws it and the member. The
// lambdas read ML and ov by reference when they are called, and some change them, so the order of
// the calls matters.
int DrawBearing(MaterialCodeTypeSet mct, KXCanvas& Canvas, int CurrFloor, int CanvasHeight, int CanvasWidth,
                int LineMark, int Direction, int OriginX, int BearingType, int OverhangLength, int MemberDepth,
                double Scale, bool AddOverhang, bool OverhangToOutsideFace, bool SupportParallel, bool ForcePost,
                bool RafterCut, TTakeoffData& TakeoffData, const QString& SystemPath,
                const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                int SpecificBearingLength)
{
    // The button face of the dialogs.
    const QColor face(0xF0, 0xF0, 0xF0);
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(face);
    // The outline takes the fill's colour too, so no frame shows. The empty brush set afterwards
    // keeps the shapes as plain outlines.
    Canvas.setPen(QPen(face, 1));
    Canvas.rectangle(0, 0, CanvasWidth, CanvasHeight);
    Canvas.setPen(QPen(Qt::black, 2));
    Canvas.setBrushStyle(Qt::NoBrush);

    // An eighth of the height stays above the member, half of the quarter that FindBearingScale
    // leaves free: 400 pixels give 50.
    const Sketch k{Canvas, OriginX, round(CanvasHeight * 0.25 / 2), Direction, Scale};
    const bool overhangCounts = (BearingType == FullBearing && AddOverhang) || SupportParallel;
    double ML = overhangCounts ? OverhangLength + 300.0 : 300.0;
    double ov = overhangCounts ? OverhangLength : 0.0;
    // The support's top, normally at the member's underside. When the member butts in, both tops
    // are level and no overhang shifts the support.
    double T = MemberDepth;
    if (BearingType == ButtsInto) {
        T = 0;
        ov = 0;
    }
    // The overhang taken off here is added back in the member's start, E + ov. With a full bearing
    // and an overhang of 450, E is -450, so the member starts at 0 and the support at 450.
    const auto endFrom = [&](int X) {
        double E = endPosition(BearingType, X, SpecificBearingLength);
        if (BearingType == FullBearing && AddOverhang)
            E -= ov;
        return E;
    };
    const auto member = [&](double start) { k.joist(start, ML, 0, MemberDepth, RafterCut, Direction); };

    Support sup = findSupport(mct, CurrFloor, LineMark, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                              TakeoffData);
    // A post that was found keeps its own size; anything else, even no support at all, becomes a
    // 90 mm post.
    if (ForcePost && sup.kind != SupportKind::Post) {
        sup = Support();
        sup.kind = SupportKind::Post;
        sup.SW = PostOnlyWidth;
    }

    // A beam or bearer of N plies.
    const auto drawBeam = [&](const Support& b) {
        double E = 0;
        // Butting and half bearing count all plies, so two of 45 put a butting member at 90. A
        // specific bearing is measured on one ply.
        if (!SupportParallel)
            E = endFrom(BearingType == SpecificBearing ? b.SW : b.N * b.SW);
        if (SupportParallel) {
            // With ov 450 and ML 750 the support runs from x(450) back to x(-300). ov is cleared
            // only after that, so the member starts at 0.
            k.joist(E - ov, ML, T, b.SD, false, -Direction);
            ov = 0;
        } else {
            for (int ply = 0; ply < b.N; ++ply)
                DrawXSection(Canvas, ov + double(ply) * b.SW, b.SW, k.OX, k.OY, Direction, T, b.SD, Scale);
        }
        member(E + ov);
    };
    // A single-skin or cavity wall.
    const auto drawExternalWall = [&](const Support& w) {
        // Has to come before the member is drawn, which reads ML: skins of 110, 50 and 90 lengthen
        // 300 to 550.
        ML += w.CV != 0 ? w.ES + w.CV + w.IS : w.IS;
        double E = SupportParallel ? 0.0 : endFrom(w.IS);
        // Otherwise the overhang counts from the inner skin. With ES 110, CV 50 and an overhang of
        // 450, the member starts at 160 and the inner skin at 610. Counted to the outside face, it
        // starts at 0 and the outer skin at 450.
        if (!SupportParallel && BearingType == FullBearing && AddOverhang && w.CV != 0 && OverhangToOutsideFace)
            E -= w.ES + w.CV;
        if (w.CV != 0) {
            if (SupportParallel) {
                // Along the member only the inner leaf is shown, and the member starts at ES + CV.
                k.parallelWall(-(w.ES + w.CV + ov), T, SupportDepth);
                ov = 0;
            } else {
                DrawSingleSkin(Canvas, k.OX, k.OY, T, Direction, ov, w.ES, SupportDepth, Scale, false);
                DrawSingleSkin(Canvas, k.OX, k.OY, T, Direction, w.ES + w.CV + ov, w.IS, SupportDepth, Scale, true);
            }
            member(w.ES + w.CV + E + ov);
        } else {
            if (SupportParallel) {
                k.parallelWall(-ov, T, SupportDepth);
                ov = 0;
            } else {
                DrawSingleSkin(Canvas, k.OX, k.OY, T, Direction, ov, w.IS, SupportDepth, Scale, true);
            }
            member(E + ov);
        }
        return w.IS;
    };

    switch (sup.kind) {
    case SupportKind::None:
        return 0;
    case SupportKind::Post: {
        const double E = endFrom(sup.SW);
        DrawSingleSkin(Canvas, k.OX, k.OY, T, Direction, ov, sup.SW, SupportDepth, Scale, false);
        member(E + ov);
        return sup.SW;
    }
    case SupportKind::SubFloorBoundary:
        if (sup.bearerAlongBoundary) {
            drawBeam(sup);
            return sup.SW;
        }
        return drawExternalWall(sup);
    case SupportKind::InternalBearer:
    case SupportKind::Beam:
        drawBeam(sup);
        return sup.SW;
    case SupportKind::ExternalWall:
        return drawExternalWall(sup);
    case SupportKind::InternalWall: {
        // A wall along the member has no width across the view, so the bearing type is not applied
        // and the start is 0.
        const double E = SupportParallel ? 0.0 : endFrom(sup.SW);
        if (SupportParallel) {
            k.parallelWall(-ov, T, SupportDepth);
            ov = 0;
        } else {
            DrawSingleSkin(Canvas, k.OX, k.OY, T, Direction, ov, sup.SW, SupportDepth, Scale, true);
        }
        member(E + ov);
        return sup.SW;
    }
    }
    return sup.SW;
}

} // namespace TakeOffBearingSketch
