// Screen points of the sub-floor (walls, bearer pieces, pier squares, IG
// beams) and the snap and pick searches of the plan editor over them.
#include "model/takeoff/TSubFloorDataClass.h"

#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

using KelvraCompMath::StretchPoint;
using KelvraCompString::Int_to_Str;
using TakeoffUtilities::PointToString;

namespace {

// Passed to SearchCurrLine along with screen points, so the reach of a line pick is in screen
// units and stays the same at any zoom.
constexpr int PickTolerance = 10;
constexpr int PieceGap = 100;       // mm each side of a joint between design pieces
// Applied by sideOf to points that are already on screen, unlike PieceGap, which is measured along
// the plan line before conversion.
constexpr int InternalPointReach = 200;
constexpr int PierHalfSide = 38;    // mm: piers are drawn as 76 mm squares

// Turns plan points into shifted screen points. It holds root by reference, so it must not outlive
// the takeoff data it was built from.
struct Screen {
    const TTakeoffData& root;
    int OffSetX;
    int OffSetY;

    // The horizontal offset is subtracted and the vertical one added: a converted point (500, 300)
    // with offsets 20 and 30 becomes (480, 330). Pier squares repeat the same signs by hand, so a
    // change here has to be made there too.
    QPoint operator()(const QPoint& p) const
    {
        const QPoint s = root.ConverttoScreen(p, true);
        return QPoint(s.x() - OffSetX, s.y() + OffSetY);
    }
    // a skin line kept visibly apart from the external line
    void skin(const QPoint& start, const QPoint& end, QPoint& s, QPoint& e, const QPoint& extStart,
              const QPoint& extEnd) const
    {
        // s and e go on unshifted together with the offsets, while extStart and extEnd arrive
        // already shifted. The external line's screen points must therefore be worked out before
        // this is called.
        s = root.ConverttoScreen(start, true);
        e = root.ConverttoScreen(end, true);
        TakeoffUtilities::ConvertIntSkinToScreens(s, e, extStart, extEnd, OffSetX, OffSetY);
    }
};

// The nearest line of a line search so far: a side of a two-sided record
// nearer to the point than Dist becomes it, with the record's other side
// and whether the inner side was picked.
struct NearestSide {
    // The cursor position is copied, but the fields from Dist down refer to the caller's own
    // variables, so a successful pick writes straight into the search's results.
    int X;
    int Y;
    // Both input and output: the value the caller starts with is the limit that the first pick has
    // to beat.
    double& Dist;
    QPoint& StartP1;
    QPoint& StartP2;
    QPoint& EndP1;
    QPoint& EndP2;
    int& LineMark;
    bool& IntSkin;

    // Takes the side start-end if it lies within tolerance and strictly nearer than Dist. With
    // Dist at 8 and sides at 5, 5 and 3 tried in turn, the first is taken, the second is refused
    // as a tie, and the third replaces the first. A refusal leaves the results untouched.
    bool pick(const QPoint& start, const QPoint& end, const QPoint& otherStart, const QPoint& otherEnd, int mark,
              bool inner)
    {
        double d = 0.0;
        if (!TakeoffUtilities::SearchCurrLine(X, Y, start, end, d, PickTolerance) || d >= Dist)
            return false;
        Dist = d;
        LineMark = mark;
        StartP1 = start;
        EndP1 = end;
        StartP2 = otherStart;
        EndP2 = otherEnd;
        IntSkin = inner;
        return true;
    }
};

// Runs the general skin calculation on copies of the line and keeps one of its results, i1. The
// other skin point and the four corner points are dropped.
QPoint sideOf(const QPoint& start, const QPoint& end, int d, const QString& side)
{
    QPoint s = start, e = end, i1, i2, c1, c2, c3, c4;
    TakeoffUtilities::SetSkinCo_ordinates(s, e, i1, i2, c1, c2, c3, c4, side, d, 0, 0);
    return i1;
}

// A piece is a row of span lengths separated by spaces, so "1200 1500 900" gives 3600. The words
// are counted from 1, not 0.
int spanSum(const QString& piece)
{
    int sum = 0;
    const int n = KelvraCompString::WordCnt(piece);
    for (int i = 1; i <= n; ++i)
        sum += KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(i, 1, piece));
    return sum;
}

// The screen pieces of a bearer whose faces run LS-LE and RS-RE: a gap of
// 100 each side of every joint. Returns the first piece's left screen line.
template <typename Rec>
void pieceLists(Rec& r, const QStringList& pieces, const QPoint& LS, const QPoint& LE, const QPoint& RS,
                const QPoint& RE, const Screen& screen, QPoint* firstLeftStart, QPoint* firstLeftEnd)
{
    // Emptied first so that a recalculation replaces the old pieces instead of adding to them.
    // Entry i of each of the four lists then belongs to piece i.
    r.BearerLeftStartScreenList.clear();
    r.BearerLeftEndScreenList.clear();
    r.BearerRightStartScreenList.clear();
    r.BearerRightEndScreenList.clear();
    // The label list is grown but not cut, which keeps the plan positions of existing labels and
    // makes index i valid further down.
    if (r.LabelPositionRecord.size() < pieces.size())
        r.LabelPositionRecord.resize(pieces.size());
    // Distance from the bearer's start to the latest joint. For pieces of 3000 and 2400, the first
    // runs from 0 to 2900 and the second from 3100 to the end of the bearer.
    int A = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // A negative stretch moves s towards e, so the same helper steps forward from a joint when
        // aimed at the end and back from it when aimed at the start.
        auto along = [&](const QPoint& s, const QPoint& e, int by) { return StretchPoint(s, e, -by); };
        QPoint ls = LS, rs = RS;
        if (i > 0) {
            ls = along(along(LS, LE, A), LE, PieceGap);
            rs = along(along(RS, RE, A), RE, PieceGap);
        }
        // Must stay between the two halves: the start of the piece uses the joint before it, the
        // end uses the joint after it.
        A += spanSum(pieces.at(i));
        // The last piece ends on the bearer's own end point rather than at the summed length, so a
        // sum that differs from the drawn length does not move the end.
        QPoint le = LE, re = RE;
        if (i + 1 < pieces.size()) {
            le = along(along(LS, LE, A), LS, PieceGap);
            re = along(along(RS, RE, A), RS, PieceGap);
        }
        const QPoint sls = screen(ls), sle = screen(le);
        r.BearerLeftStartScreenList.append(PointToString(sls));
        r.BearerLeftEndScreenList.append(PointToString(sle));
        r.BearerRightStartScreenList.append(PointToString(screen(rs)));
        r.BearerRightEndScreenList.append(PointToString(screen(re)));
        // Just the first pointer is tested, so a caller passes both or neither.
        if (i == 0 && firstLeftStart) {
            *firstLeftStart = sls;
            *firstLeftEnd = sle;
        }
        TLabelPositionRecord& label = r.LabelPositionRecord[i];
        label.LabelScrenPoint = screen(label.LabelActualPoint);
    }
}

QPoint firstOf(const QStringList& list)
{
    QPoint p;
    TakeoffUtilities::GetPointfromList(list, 0, p);
    return p;
}

// Reads the final entry, so for three pieces it returns the point at index 2, the far end of the
// whole bearer.
QPoint lastOf(const QStringList& list)
{
    QPoint p;
    TakeoffUtilities::GetPointfromList(list, int(list.size()) - 1, p);
    return p;
}

} // namespace

// Fills the screen points that the searches below compare with the cursor, so it has to run again
// after a change of scale, offsets or plan points before they are used. An unknown floor or a null
// PTOD leaves the old values in place.
void TSubFloorDataClass::CalcScreenCoordinates(MaterialCodeTypeSet mct, int OffSetX, int OffSetY, int CurrFloor,
                                               const TTakeoffData* PTOD, const QString& SystemPath)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists || !PTOD)
        return;
    const Screen screen{*PTOD, OffSetX, OffSetY};
    for (TSubExternalBoundary& s : lists->StartExternalBoundary) {
        // The external line comes first because the internal and cavity lines are placed relative
        // to its screen points.
        s.StartPointScreen = screen(s.StartPlotPoint);
        s.EndPointScreen = screen(s.EndPlotPoint);
        screen.skin(s.StartInt, s.EndInt, s.StartIntScreen, s.EndIntScreen, s.StartPointScreen, s.EndPointScreen);
        screen.skin(s.StartCavity1, s.EndCavity1, s.StartCavity1Screen, s.EndCavity1Screen, s.StartPointScreen,
                    s.EndPointScreen);
        screen.skin(s.StartCavity2, s.EndCavity2, s.StartCavity2Screen, s.EndCavity2Screen, s.StartPointScreen,
                    s.EndPointScreen);
        int depth = 0, width = 0;
        KelvraCompTimber::GetTimberDimensions(mct, SystemPath, s.Material, s.Grade_, s.Depth, s.Width, depth, width);
        // A count below 1 is treated as one member: two members of width 45 give 90, and a count
        // of 0 gives 45. A width left at 0 gives 0, and then no pieces are drawn.
        s.BearerWidth = std::max(s.NumberOf, 1) * width;
        if (s.PlaceBearerAlongBoundary && s.BearerWidth > 0) {
            QPoint ls, le;
            pieceLists(s, s.DesignSpanStr1, s.BearerLeftStart_, s.BearerLeftEnd, s.BearerRightStart,
                       s.BearerRightEnd, screen, &ls, &le);
            // With no pieces, ls and le are never filled, so the internal point is left as it was
            // instead of being worked out from (0, 0).
            if (!s.DesignSpanStr1.isEmpty())
                s.BeamInternalPoint = sideOf(ls, le, InternalPointReach, s.WallOrientation);
        } else {
            // Drops the pieces of an earlier calculation, which would otherwise remain after the
            // bearer is taken off the boundary.
            s.BearerLeftStartScreenList.clear();
            s.BearerLeftEndScreenList.clear();
            s.BearerRightStartScreenList.clear();
            s.BearerRightEndScreenList.clear();
        }
    }
    // A length rather than a point, so no offset applies, and one conversion serves all the piers.
    const int h = PTOD->ConvertPointtoScreen(PierHalfSide);
    for (TPierData& p : lists->StartPierData) {
        const QPoint s = PTOD->ConverttoScreen(p.Location, true);
        // Opposite corners of the square. With h at 4 and a shifted centre of (200, 150) they are
        // (196, 146) and (204, 154).
        p.ScreenRect1 = QPoint(s.x() - h - OffSetX, s.y() + OffSetY - h);
        p.ScreenRect2 = QPoint(s.x() + h - OffSetX, s.y() + h + OffSetY);
    }
    for (TIGBeamData& g : lists->StartIGBeamData) {
        g.BeamStartScreen = screen(g.BeamStart);
        g.BeamEndScreen = screen(g.BeamEnd);
        // Works from the two screen points just set, so it has to follow them.
        g.BeamInternalPoint = sideOf(g.BeamStartScreen, g.BeamEndScreen, InternalPointReach, g.IGBeamWallOrientation);
    }
    for (TInternalBearerRecord& b : lists->StartInternalBearerRecord)
        pieceLists(b, b.DesignSpanStr, b.StartPointLeft, b.EndPointLeft, b.StartPointRight, b.EndPointRight, screen,
                   nullptr, nullptr);
}

bool TSubFloorDataClass::SearchSubWallForPointMatch(int X, int Y, int OffsetDist, int CurrFloor,
                                                    bool SnapInternalLines, bool SearchCavityLines, double& Dist,
                                                    QPoint& CurrActualPoint, QPoint& CurrScreenPoint,
                                                    QStringList* List) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    bool result = false;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary) {
        auto candidate = [&](const QPoint& screen, const QPoint& actual, const char* label) {
            if (!TakeoffUtilities::Match(screen, X, Y, OffsetDist))
                return;
            // Set before TakeSnapPoint and regardless of what that returns, so a point that merely
            // matches the search box counts as found. The pier search differs on this.
            result = true;
            static const QString kind = QStringLiteral("External Wall");
            TakeoffUtilities::TakeSnapPoint(screen, actual, s.SearchMark, kind, kind + u'-' + QLatin1String(label), X,
                                            Y, Dist, CurrActualPoint, CurrScreenPoint, List);
        };
        if (SearchCavityLines) {
            // Equal start and end points mean the wall has no such cavity line, so there is
            // nothing to snap to.
            if (s.StartCavity2 != s.EndCavity2) {
                candidate(s.StartCavity2Screen, s.StartCavity2, "outside face of internal skin");
                candidate(s.EndCavity2Screen, s.EndCavity2, "outside face of internal skin");
            }
            if (s.StartCavity1 != s.EndCavity1) {
                candidate(s.StartCavity1Screen, s.StartCavity1, "inside face of external skin");
                candidate(s.EndCavity1Screen, s.EndCavity1, "inside face of external skin");
            }
        }
        if (SnapInternalLines) {
            candidate(s.StartIntScreen, s.StartInt, "internal line");
            candidate(s.EndIntScreen, s.EndInt, "internal line");
        }
        candidate(s.StartPointScreen, s.StartPlotPoint, "external line");
        candidate(s.EndPointScreen, s.EndPlotPoint, "external line");
    }
    return result;
}

bool TSubFloorDataClass::SearchPierForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, double& Dist,
                                                 QPoint& CurrActualPoint, QPoint& CurrScreenPoint,
                                                 QStringList* List) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    bool result = false;
    for (const TPierData& p : lists->StartPierData) {
        // Halving the sum of the stored corners gives back the centre: 196 and 204 give 200.
        const QPoint c((p.ScreenRect1.x() + p.ScreenRect2.x()) / 2, (p.ScreenRect1.y() + p.ScreenRect2.y()) / 2);
        if (!TakeoffUtilities::Match(c, X, Y, OffsetDist))
            continue;
        // a listed pier does not count as found
        static const QString kind = QStringLiteral("Post");
        if (TakeoffUtilities::TakeSnapPoint(c, p.Location, p.PierSearchMark, kind, kind, X, Y, Dist, CurrActualPoint,
                                            CurrScreenPoint, List))
            result = true;
    }
    return result;
}

bool TSubFloorDataClass::SearchSubWallForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1,
                                                   QPoint& StartP2, QPoint& EndP1, QPoint& EndP2, int& LineMark,
                                                   bool& IntSkin) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    bool result = false;
    NearestSide nearest{X, Y, Dist, StartP1, StartP2, EndP1, EndP2, LineMark, IntSkin};
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary) {
        // The inner line is tried first and a tie does not replace it, so it wins when both are
        // equally near. Whichever side is picked goes into StartP1 and EndP1, and its partner into
        // StartP2 and EndP2.
        if (nearest.pick(s.StartIntScreen, s.EndIntScreen, s.StartPointScreen, s.EndPointScreen, s.SearchMark, true))
            result = true;
        if (nearest.pick(s.StartPointScreen, s.EndPointScreen, s.StartIntScreen, s.EndIntScreen, s.SearchMark, false))
            result = true;
    }
    return result;
}

bool TSubFloorDataClass::SearchInternalBearerForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, double& Dist,
                                                           QPoint& CurrActualPoint, QPoint& CurrScreenPoint) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    bool result = false;
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord) {
        // The four outer corners of the whole bearer, each paired with its stored plan point.
        // Piece ends at the joints between are not offered for snapping.
        const std::pair<QPoint, QPoint> corners[] = {
            {firstOf(b.BearerLeftStartScreenList), b.StartPointLeft},
            {lastOf(b.BearerLeftEndScreenList), b.EndPointLeft},
            {firstOf(b.BearerRightStartScreenList), b.StartPointRight},
            {lastOf(b.BearerRightEndScreenList), b.EndPointRight},
        };
        // Match is tested first, so a corner outside the search box never reaches the comparison
        // with Dist.
        for (const auto& [screen, actual] : corners)
            if (TakeoffUtilities::Match(screen, X, Y, OffsetDist) && TakeoffUtilities::Closest(screen, X, Y, Dist)) {
                CurrScreenPoint = screen;
                CurrActualPoint = actual;
                result = true;
            }
    }
    return result;
}

bool TSubFloorDataClass::SearchInternalBearerForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1,
                                                          QPoint& StartP2, QPoint& EndP1, QPoint& EndP2, int& LineMark,
                                                          bool& IntSkin) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    bool result = false;
    NearestSide nearest{X, Y, Dist, StartP1, StartP2, EndP1, EndP2, LineMark, IntSkin};
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord) {
        // Joining the first start to the last end makes one line per face, so a click on the gap
        // at a joint still picks the bearer.
        const QPoint ls = firstOf(b.BearerLeftStartScreenList), le = lastOf(b.BearerLeftEndScreenList);
        const QPoint rs = firstOf(b.BearerRightStartScreenList), re = lastOf(b.BearerRightEndScreenList);
        // For a bearer, IntSkin tells the faces apart: true for the left one, false for the right.
        if (nearest.pick(ls, le, rs, re, b.SearchMark, true))
            result = true;
        if (nearest.pick(rs, re, ls, le, b.SearchMark, false))
            result = true;
    }
    return result;
}
