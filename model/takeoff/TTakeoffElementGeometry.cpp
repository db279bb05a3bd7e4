// Element ends at their supports, skin lines, screen points, and how the
// elements of a floor follow a mirror or rotation of the plan.
#include "model/takeoff/TTakeoffElementData.h"

#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSupportFamilies.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <utility>

namespace {

using KelvraCompMath::FindDistanceBetweenPoints;
using KelvraCompMath::FindLineCommonPoint;
using KelvraCompMath::FindLineIntersectPoint;

int actualWidth(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade,
                const QString& Depth, const QString& Width)
{
    // The depth is received only because the lookup returns both sizes together; only the width is
    // handed back.
    int d = 0;
    int w = 0;
    KelvraCompTimber::GetTimberDimensions(mct, SystemPath, Material, Grade, Depth, Width, d, w);
    return w;
}

// The pointer returned points into the caller's list, so the list must be a named variable that
// outlives it and stays unchanged while the pointer is in use. Null means the mark is not in this
// list, which lets the caller go on to the next family. The first match wins.
const TSupportLines* supportByMark(const QList<TSupportLines>& list, int mark)
{
    for (const TSupportLines& s : list)
        if (s.SearchMark == mark)
            return &s;
    return nullptr;
}

// Accepts a null list and treats it as empty, so the result of floorBeams or lintels can be passed
// straight in.
const TElemenData* elementByMark(const TElementList* list, int mark)
{
    if (list)
        for (const TElemenData& e : *list)
            if (e.SearchMark == mark)
                return &e;
    return nullptr;
}

bool isPost(const TTakeoffData& job, int mark, int floor)
{
    if (const TStartData* start = job.GetStartData(floor))
        for (const TPosts& p : start->StartPosts)
            if (p.SearchMark == mark)
                return true;
    return false;
}

// Gives the start of the skin line for a nominal 100 wide element. Only the side the point falls
// on matters to RotateImage, so the real timber width is not looked up. The ends are copied first
// so that the caller's points stay as they are.
QPoint skinStartOf(const QPoint& start, const QPoint& end, const QString& orientation)
{
    QPoint s = start;
    QPoint e = end;
    QPoint is, ie, c1, c2, c3, c4;
    TakeoffUtilities::SetSkinCo_ordinates(s, e, is, ie, c1, c2, c3, c4, orientation, 100, 0, 0);
    return is;
}

} // namespace

// Width of all plies together: two plies of 45 give 90. A ply count of zero or less counts as one,
// and the result is never below 1, so the skin offset handed to SetSkinCo_ordinates cannot be
// zero.
int TTakeoffElementData::totalWidth(MaterialCodeTypeSet mct, const TElemenData& P, const QString& SystemPath)
{
    const int w = actualWidth(mct, SystemPath, P.Material, P.Grade, P.Depth, P.Width) * std::max(1, P.NumberOf_);
    return std::max(1, w);
}

// Finds what each end bears on and then puts the ends in a fixed order. A mark of -1 means no
// bearing, and setActualCoOrds then uses the entered point for that end.
void TTakeoffElementData::FindElementBearingMarks(TElemenData& P, const QString& SystemPath, int CurrFloor,
                                                  const TTakeoffData* PTOD)
{
    if (!PTOD)
        return;
    // the support under each end: looked for from the other end
    P.LeftBearMark = PTOD->FindElementBearMark(P.EnteredEndPoint, P.EnteredStartPoint, P.LeftIntSkin,
                                               P.LeftParallel, true, true, P.SearchMark, CurrFloor, SystemPath);
    // An element may not bear on a support with a higher mark than its own: for element 12, a find
    // of 15 is dropped to -1 and a find of 7 is kept. This also keeps two elements with different
    // marks from each bearing on the other.
    if (P.LeftBearMark > P.SearchMark)
        P.LeftBearMark = -1;
    P.RightBearMark = PTOD->FindElementBearMark(P.EnteredStartPoint, P.EnteredEndPoint, P.RightIntSkin,
                                                P.RightParallel, true, true, P.SearchMark, CurrFloor, SystemPath);
    if (P.RightBearMark > P.SearchMark)
        P.RightBearMark = -1;
    const QPoint& s = P.EnteredStartPoint;
    const QPoint& e = P.EnteredEndPoint;
    // The start must be the end with the smaller x, or the smaller y when x is equal, so (500,0)
    // to (100,0) is turned round. It comes after the bearing search so that the marks found travel
    // with their ends. Note that s and e are references into P and show the exchanged points after
    // the swap.
    if (s.x() > e.x() || (s.x() == e.x() && s.y() > e.y())) {
        // every per-end value goes with its end; the derived points are
        // worked out again from the entered ones
        const QPoint sa = P.StartActualCo_ord, ea = P.EndActualCo_ord;
        const QPoint si = P.StartIntActual, ei = P.EndIntActual;
        const QPoint ss = P.StartScreenCo_ord_, es = P.EndScreenCo_ord;
        const QPoint sis = P.StartIntScreen, eis = P.EndIntScreen;
        SwapStartandEndPoints(P);
        P.StartActualCo_ord = sa;
        P.EndActualCo_ord = ea;
        P.StartIntActual = si;
        P.EndIntActual = ei;
        P.StartScreenCo_ord_ = ss;
        P.EndScreenCo_ord = es;
        P.StartIntScreen = sis;
        P.EndIntScreen = eis;
    }
}

// Works out where the end E finishes on support M, with O as the opposite end. It takes the
// support face that the line from O reaches first, then moves along the line by a signed distance
// D set by the bearing type, the support's thickness and the overhang.
QPoint TTakeoffElementData::endAtSupport(MaterialCodeTypeSet mct, const QPoint& E, const QPoint& O, int M,
                                         bool Parallel, bool Overhang, bool OutsideFace, int OverhangLength,
                                         int BearingType, const QString& SystemPath, int CurrFloor,
                                         const TTakeoffData& PTOD) const
{
    // With a parallel support or a post no support faces are used: the entered end is lengthened
    // by the overhang alone, and the bearing type plays no part.
    if (Parallel || isPost(PTOD, M, CurrFloor))
        return KelvraCompMath::StretchPoint(E, O, Overhang ? OverhangLength : 0);
    QPoint is;
    QPoint ie;
    // Without an inner line for the mark there is nothing to measure from, so the end stays where
    // it was entered, with no overhang added.
    if (!PTOD.GetLineMarkInternalActual(M, CurrFloor, is, ie))
        return E;
    QPoint xs;
    QPoint xe;
    if (!PTOD.GetLineMarkExternalCavity2Actual(M, CurrFloor, xs, xe))
        PTOD.GetLineMarkExternalActual(M, CurrFloor, xs, xe);
    // b is the crossing with the outer line and d the crossing with the inner one. Both begin as
    // E, and go back to E when a crossing fails, so an element that touches neither line ends at
    // its entered point.
    QPoint b = E;
    QPoint d = E;
    QPoint common;
    if (FindLineCommonPoint(E, O, xs, xe, 0, common) || FindLineCommonPoint(E, O, is, ie, 0, common)) {
        if (!FindLineIntersectPoint(E, O, xs, xe, b))
            b = E;
        if (!FindLineIntersectPoint(E, O, is, ie, d))
            d = E;
    }
    // True when the outer line is met first. With O at 0, b at 1000 and d at 1250 it is true and
    // the end is 1000; with b at 1250 and d at 1000 it is false and the end is again 1000. Either
    // way the crossing nearer to O is chosen.
    bool outside = FindDistanceBetweenPoints(O, d) >= FindDistanceBetweenPoints(O, b) && b != d;
    const QPoint end = outside ? b : d;

    int ext = 0;
    int cav = 0;
    int T = 0;
    const TakeoffSupportFamilies& families = PTOD.GetSupportFamilies();
    // These lists are kept as locals because supportByMark returns pointers into them. The tests
    // below run in order and the first family holding the mark decides the thickness, so their
    // order matters if a mark appears in two.
    const QList<TSupportLines> externalWalls = families.ExternalWalls(CurrFloor);
    const QList<TSupportLines> internalWalls = families.InternalWalls(CurrFloor);
    const QList<TSupportLines> boundaries = families.SubFloorBoundaries(CurrFloor);
    const QList<TSupportLines> bearers = families.InternalBearers(CurrFloor);
    if (const TSupportLines* w = supportByMark(externalWalls, M)) {
        ext = w->ExtSkin;
        cav = w->Cavity;
        T = w->IntSkin;
    } else if (const TSupportLines* iw = supportByMark(internalWalls, M)) {
        // An internal wall has its thickness in ExtSkin, while ext and cav stay 0. The face was
        // already chosen in end, so clearing the flag does not move it.
        T = iw->ExtSkin;
        outside = false;
    } else if (const TSupportLines* sb = supportByMark(boundaries, M)) {
        if (sb->PlaceBearerAlongBoundary) {
            // A bearer laid along the boundary carries the element, so its total width replaces
            // the wall skins as the bearing thickness.
            T = actualWidth(mct, SystemPath, sb->Material, sb->Grade, sb->Depth, sb->Width) * sb->NumberOf;
        } else {
            ext = sb->ExtSkin;
            cav = sb->Cavity;
            T = sb->IntSkin;
        }
    } else if (const TSupportLines* br = supportByMark(bearers, M)) {
        T = actualWidth(mct, SystemPath, br->Material, br->Grade, br->Depth, br->Width) * br->NumberOf;
    } else if (const TElemenData* el = elementByMark(floorBeams(CurrFloor), M)) {
        T = actualWidth(mct, SystemPath, el->Material, el->Grade, el->Depth, el->Width) * el->NumberOf_;
    } else if (const TElemenData* li = elementByMark(lintels(CurrFloor), M)) {
        T = actualWidth(mct, SystemPath, li->Material, li->Grade, li->Depth, li->Width) * li->NumberOf_;
    } else {
        // The mark belongs to no known family, so no thickness is available and the end stops at
        // the face, without bearing or overhang.
        return end;
    }
    // D is measured from the chosen face, positive in the direction an overhang lengthens the
    // element. Take ext 110, cav 50 and T 90: type 0 gives -160 when the outer line was met first
    // and otherwise 0, type 1 gives 45, and type 2 gives 90. Any other type leaves the end on the
    // face.
    int D = 0;
    switch (BearingType) {
    case 0:
        D = outside ? -(ext + cav) : 0;
        break;
    case 1:
        // Integer division, so a 45 thick support gives 22.
        D = T / 2;
        break;
    case 2:
        D = T;
        // An overhang measured from the outside face must first cross the cavity and outer skin.
        // With the figures above and an overhang length of 300, D becomes 90 + 160 + 300 = 550.
        if (!outside && Overhang && OutsideFace)
            D += ext + cav;
        if (Overhang)
            D += OverhangLength;
        break;
    default:
        break;
    }
    return KelvraCompMath::StretchPoint(end, O, D);
}

// Sets the two actual ends, then derives the inner skin line from them using the full ply width,
// so the ends must come first. With UseEnteredPoints the bearings and overhangs are ignored and
// the ends are exactly as entered.
void TTakeoffElementData::setActualCoOrds(MaterialCodeTypeSet mct, TElemenData& P, const QString& SystemPath,
                                          int CurrFloor, const TTakeoffData& PTOD, bool UseEnteredPoints)
{
    const int W = totalWidth(mct, P, SystemPath);
    if (UseEnteredPoints) {
        P.StartActualCo_ord = P.EnteredStartPoint;
        P.EndActualCo_ord = P.EnteredEndPoint;
    } else {
        // Only a negative mark means unsupported; mark 0 is still looked up as a support.
        P.StartActualCo_ord = P.LeftBearMark < 0
                                  ? P.EnteredStartPoint
                                  : endAtSupport(mct, P.EnteredStartPoint, P.EnteredEndPoint, P.LeftBearMark,
                                                 P.LeftParallel, P.AddOverHangLeft, P.OHToOutSideFaceLeft,
                                                 P.OHLengthLeft, P.FullBearingLeft, SystemPath, CurrFloor, PTOD);
        P.EndActualCo_ord = P.RightBearMark < 0
                                ? P.EnteredEndPoint
                                : endAtSupport(mct, P.EnteredEndPoint, P.EnteredStartPoint, P.RightBearMark,
                                               P.RightParallel, P.AddOverHangRight, P.OHToOutSideFaceRight,
                                               P.OHLengthRight, P.FullBearingRight, SystemPath, CurrFloor, PTOD);
    }
    QPoint c1, c2, c3, c4;
    TakeoffUtilities::SetSkinCo_ordinates(P.StartActualCo_ord, P.EndActualCo_ord, P.StartIntActual, P.EndIntActual,
                                          c1, c2, c3, c4, P.WallOrientation_, W, 0, 0);
}

// Reads only actual coordinates, so setActualCoOrds must have run since the last change. The x
// offset is subtracted and the y offset added.
void TTakeoffElementData::setScreenCoOrds(TElemenData& P, const TTakeoffData& PTOD, int ox, int oy) const
{
    const auto screen = [&](const QPoint& p) {
        const QPoint s = PTOD.ConverttoScreen(p, true);
        return QPoint(s.x() - ox, s.y() + oy);
    };
    P.LabelPositionRecord.LabelScrenPoint = screen(P.LabelPositionRecord.LabelActualPoint);
    P.StartScreenCo_ord_ = screen(P.StartActualCo_ord);
    P.EndScreenCo_ord = screen(P.EndActualCo_ord);
    // The inner points are converted without the offsets here, because ConvertIntSkinToScreens is
    // given ox and oy along with the outer screen points, which must therefore be set already.
    P.StartIntScreen = PTOD.ConverttoScreen(P.StartIntActual, true);
    P.EndIntScreen = PTOD.ConverttoScreen(P.EndIntActual, true);
    TakeoffUtilities::ConvertIntSkinToScreens(P.StartIntScreen, P.EndIntScreen, P.StartScreenCo_ord_,
                                              P.EndScreenCo_ord, ox, oy);
}

// Goes through the elements that react on R and, where one no longer meets R, moves its nearer end
// to R's line. The elements are changed in place, so a call for R can alter others in the same
// list.
void TTakeoffElementData::checkSupportedBeams(MaterialCodeTypeSet mct, const TElemenData& R,
                                              const QString& SystemPath, int CurrFloor, const TTakeoffData& PTOD)
{
    if (R.AppliedReactions.isEmpty() && R.AppliedReactionsAtSupport_.isEmpty() &&
        R.AppliedReactionsByOthers.isEmpty())
        return;
    // Entries are separated by spaces, and comma word 1 of each is the mark looked up. Repeated
    // spaces produce no empty entries.
    const QStringList entries = R.AppliedReactions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QString mark = KelvraCompString::ExtractCommaWord(entry, 1);
        TElemenData* M = nullptr;
        // Floor beams are tried before lintels, so a mark used by both finds the beam. Each getter
        // relies on the selection made by the setter just before it.
        if (SetFloorBeamMark(mark, CurrFloor))
            M = GetFloorBeamPtr();
        else if (SetLintelsMark(mark, CurrFloor))
            M = GetLintelsPtr();
        if (!M || M == &R)
            continue;
        // Being listed as a reaction is not enough: the element must also have R as the bearing of
        // one of its ends, otherwise its ends are left alone.
        if (R.SearchMark != M->LeftBearMark && R.SearchMark != M->RightBearMark)
            continue;
        QPoint P;
        // R and the supported element each have two long edges, and contact between any pair of
        // them counts as meeting. P is reused and its value matters only in the branch below,
        // where it is found afresh.
        const bool meets = FindLineCommonPoint(R.StartActualCo_ord, R.EndActualCo_ord, M->StartActualCo_ord,
                                               M->EndActualCo_ord, 0, P) ||
                           FindLineCommonPoint(R.StartIntActual, R.EndIntActual, M->StartActualCo_ord,
                                               M->EndActualCo_ord, 0, P) ||
                           FindLineCommonPoint(R.StartActualCo_ord, R.EndActualCo_ord, M->StartIntActual,
                                               M->EndIntActual, 0, P) ||
                           FindLineCommonPoint(R.StartIntActual, R.EndIntActual, M->StartIntActual,
                                               M->EndIntActual, 0, P);
        if (!meets) {
            // If the crossing is 200 from the start and 3000 from the end, the start moves. On a
            // tie the end moves, since the comparison is strict.
            const auto startIsNearer = [&](const QPoint& at) {
                return FindDistanceBetweenPoints(M->EndActualCo_ord, at) >
                       FindDistanceBetweenPoints(M->StartActualCo_ord, at);
            };
            if (FindLineIntersectPoint(R.StartActualCo_ord, R.EndActualCo_ord, M->StartActualCo_ord,
                                       M->EndActualCo_ord, P)) {
                // The entered point is moved too, because the recalculation at the end of the loop
                // starts from entered points and would otherwise undo the change.
                if (startIsNearer(P))
                    M->StartActualCo_ord = M->EnteredStartPoint = P;
                else
                    M->EndActualCo_ord = M->EnteredEndPoint = P;
            } else if (FindLineIntersectPoint(R.StartIntActual, R.EndIntActual, M->StartActualCo_ord,
                                              M->EndActualCo_ord, P)) {
                if (startIsNearer(P))
                    M->StartActualCo_ord = P;
                else
                    M->EndActualCo_ord = P;
            }
        }
        // Passing a null list takes the single-element path, which does not call
        // checkSupportedBeams, so this does not recurse from beam to beam.
        SetElementSkinValues(mct, nullptr, M, SystemPath, CurrFloor, &PTOD, false);
    }
}

// With a list, updates every element in it and the elements they support; with a null list,
// updates only CurrPointer. When both are given, CurrPointer is ignored.
void TTakeoffElementData::SetElementSkinValues(MaterialCodeTypeSet mct, TElementList* Start,
                                               TElemenData* CurrPointer, const QString& SystemPath, int CurrFloor,
                                               const TTakeoffData* PTOD, bool UseEnteredPoints)
{
    if (!PTOD)
        return;
    TakeoffUtilities::CheckTimberPropertiesFileExists(mct, SystemPath);
    const int ox = PTOD->ConvertPointtoScreen(PTOD->GetMinX());
    const int oy = PTOD->ConvertPointtoScreen(PTOD->GetMinY());
    if (Start) {
        // All actual ends are set before any supported beam is checked, since that check compares
        // the actual lines of two elements and would otherwise mix new positions with old ones.
        for (TElemenData& e : *Start)
            setActualCoOrds(mct, e, SystemPath, CurrFloor, *PTOD, UseEnteredPoints);
        for (TElemenData& e : *Start) {
            checkSupportedBeams(mct, e, SystemPath, CurrFloor, *PTOD);
            setScreenCoOrds(e, *PTOD, ox, oy);
        }
        return;
    }
    if (CurrPointer) {
        setActualCoOrds(mct, *CurrPointer, SystemPath, CurrFloor, *PTOD, UseEnteredPoints);
        setScreenCoOrds(*CurrPointer, *PTOD, ox, oy);
    }
}

// Refreshes screen points only, for a floor's beams and lintels, with offsets chosen by the
// caller. Actual coordinates are taken as they stand.
void TTakeoffElementData::CalcElementScreenCoordinates(int OffSetX, int OffSetY, int CurrFloor, const QString&,
                                                       const TTakeoffData* PTOD)
{
    if (!PTOD || !validFloor(CurrFloor))
        return;
    for (TElementList* list : {&StartElementData[CurrFloor].StartFloorBeam, &StartElementData[CurrFloor].StartLintels})
        for (TElemenData& e : *list)
            setScreenCoOrds(e, *PTOD, OffSetX, OffSetY);
}

// Mirrors the entered points, labels and skin sides, then rebuilds everything derived from them.
// Bearing marks are not searched for again. With a null PTOD the entered data is still mirrored
// but nothing is rebuilt.
void TTakeoffElementData::MirrorElementImage(MaterialCodeTypeSet mct, int CurrFloor, int MirrorLine,
                                             bool AboutXXAxis, const QString& SystemPath, const TTakeoffData* PTOD)
{
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& f = StartElementData[CurrFloor];
    for (TElementList* list : {&f.StartFloorBeam, &f.StartLintels})
        for (TElemenData& e : *list) {
            TakeoffUtilities::MirrorCurrentPoint(e.EnteredStartPoint, MirrorLine, AboutXXAxis, e.EnteredStartPoint);
            TakeoffUtilities::MirrorCurrentPoint(e.EnteredEndPoint, MirrorLine, AboutXXAxis, e.EnteredEndPoint);
            QPoint& label = e.LabelPositionRecord.LabelActualPoint;
            if (label.x() != 0 && label.y() != 0)
                TakeoffUtilities::MirrorCurrentPoint(label, MirrorLine, AboutXXAxis, label);
            // A centred element has no side to change.
            if (e.WallOrientation_ == QLatin1String("C"))
                continue;
            const bool turns = AboutXXAxis ? e.EnteredEndPoint.x() != e.EnteredStartPoint.x()
                                           : e.EnteredEndPoint.y() != e.EnteredStartPoint.y();
            // Any letter other than L becomes L here, so the result is always one of the two
            // sides.
            if (turns)
                e.WallOrientation_ = e.WallOrientation_ == QLatin1String("L") ? QStringLiteral("R")
                                                                               : QStringLiteral("L");
        }
    // Two passes are needed because a beam or lintel can itself be the support of another. The
    // first puts all of them at their mirrored entered points; the second then applies bearings
    // and overhangs against supports that have already moved.
    for (bool entered : {true, false}) {
        SetElementSkinValues(mct, &f.StartFloorBeam, nullptr, SystemPath, CurrFloor, PTOD, entered);
        SetElementSkinValues(mct, &f.StartLintels, nullptr, SystemPath, CurrFloor, PTOD, entered);
    }
}

// Rotates the entered points and labels about RotateByPoint, then rebuilds the derived points. The
// skin side is found again by comparing positions, not from the angle.
void TTakeoffElementData::RotateImage(MaterialCodeTypeSet mct, int CurrFloor, int RotateAngle,
                                      const QString& SystemPath, const TTakeoffData* PTOD,
                                      const QPoint& RotateByPoint)
{
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& f = StartElementData[CurrFloor];
    for (TElementList* list : {&f.StartFloorBeam, &f.StartLintels})
        for (TElemenData& e : *list) {
            const bool sided = e.WallOrientation_ != QLatin1String("C");
            QPoint reference;
            // The reference must be taken before the ends are turned, while the letter still
            // matches the geometry. It is then rotated like the ends and marks where the skin has
            // to lie afterwards.
            if (sided)
                reference = skinStartOf(e.EnteredStartPoint, e.EnteredEndPoint, e.WallOrientation_);
            KelvraCompMath::RotatePoint(reference, RotateByPoint, RotateAngle);
            KelvraCompMath::RotatePoint(e.EnteredStartPoint, RotateByPoint, RotateAngle);
            KelvraCompMath::RotatePoint(e.EnteredEndPoint, RotateByPoint, RotateAngle);
            QPoint& label = e.LabelPositionRecord.LabelActualPoint;
            // A label at exactly (0,0) counts as not placed and stays there; one lying on a single
            // axis is still turned.
            if (label.x() != 0 || label.y() != 0)
                KelvraCompMath::RotatePoint(label, RotateByPoint, RotateAngle);
            if (!sided)
                continue;
            // rotated points are rounded: the side whose skin lands within
            // a couple of millimetres of the turned reference is the one
            const QPoint right = skinStartOf(e.EnteredStartPoint, e.EnteredEndPoint, QStringLiteral("R"));
            e.WallOrientation_ = FindDistanceBetweenPoints(right, reference) <= 2.0 ? QStringLiteral("R")
                                                                                     : QStringLiteral("L");
        }
    // As for a mirror, entered positions come first for both lists, so that the bearings in the
    // second pass are measured against turned supports.
    for (bool entered : {true, false}) {
        SetElementSkinValues(mct, &f.StartFloorBeam, nullptr, SystemPath, CurrFloor, PTOD, entered);
        SetElementSkinValues(mct, &f.StartLintels, nullptr, SystemPath, CurrFloor, PTOD, entered);
    }
}
