// Layout of a sub-floor: wall faces of the outline, boundary bearers and IG
// wall beams, internal bearers, their spans, piers and design pieces, and
// the footing types of the piers.
#include "model/takeoff/TSubFloorDataClass.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using KelvraCompMath::FindDistanceBetweenPoints;
using KelvraCompMath::FindLineIntersectPoint;
using KelvraCompMath::GetLineAngle;
using KelvraCompMath::StretchPoint;
using KelvraCompString::Int_to_Str;

namespace {

const QString Left = QStringLiteral("L");
const QString Right = QStringLiteral("R");

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int roundEven(double x)
{
    return RealToInt::roundHalfEvenToInt(x);
}

int length(const QPoint& a, const QPoint& b)
{
    return roundEven(FindDistanceBetweenPoints(a, b));
}

// The line A-B moved by d to side ("L" or "R"), as the wall-face routine
// moves a face.
void moveLine(QPoint& A, QPoint& B, int d, const QString& side)
{
    QPoint s = A, e = B, i1, i2, c1, c2, c3, c4;
    // d stands in for the internal skin and the other two skins are 0, so the internal face that
    // comes back is the moved line. The cavity points are thrown away.
    TakeoffUtilities::SetSkinCo_ordinates(s, e, i1, i2, c1, c2, c3, c4, side, d, 0, 0);
    A = i1;
    B = i2;
}

bool noCavity(const TSubExternalBoundary& s)
{
    // A first cavity line of zero length stands for a wall without a cavity. The corner joins and
    // StretchBearer choose their lines by this test, so both cavity points must be filled before
    // it is called.
    return s.StartCavity1 == s.EndCavity1;
}

// Span lists are blank-separated whole millimetres.
QList<int> spansOf(const QString& list)
{
    // Pier mark lists have the same form and are read through here too. An empty text gives an
    // empty list.
    QList<int> spans;
    const int n = KelvraCompString::WordCnt(list);
    // Words are counted from 1, not 0.
    for (int i = 1; i <= n; ++i)
        spans.append(KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(i, 1, list)));
    return spans;
}

QString spanText(const QList<int>& spans)
{
    // A blank follows each number, the last included: 1800 and 1600 give "1800 1600 ". spansOf
    // reads the text back.
    QString out;
    for (int s : spans)
        out += Int_to_Str(s) + u' ';
    return out;
}

// The spacing rule shared by boundary and internal bearers: the largest
// spacing wanted, or the length shared out evenly when that spacing leaves
// more than a hundredth of it over.
int pierSpacing(int L, int MaxPierSpacing, bool EquallySpacePiers)
{
    // MaxPierSpacing must not be 0; both callers come here only when it is above 100. With 5000
    // and 1800, two spacings fit.
    const int fits = RealToInt::truncToInt(double(L) / MaxPierSpacing);
    // At least one bay is assumed, so a length shorter than the spacing does not divide by 0
    // below.
    const int n = std::max(1, fits);
    // 3630 at 1800 gives two bays of 1815; the difference of 15 is within 18, so 1800 is kept.
    // 5000 gives 2500, which is 700 off, so an equal layout goes on to the next line.
    if (double(MaxPierSpacing) / 100.0 >= std::abs(MaxPierSpacing - double(L) / n) || !EquallySpacePiers)
        return MaxPierSpacing;
    // One bay more than fits brings the spacing under the maximum: 5000 / 3 = 1666. The division
    // drops 2 mm, which the callers' span loops put into the last span.
    return L / (fits + 1);
}

// The wall-type skins when the segment does not hold its own.
void readSkins(TSubExternalBoundary& s, const QString& SystemPath, const QString& DataBaseSystemPath,
               const QString& OrigionalDataBaseSystemPath, bool ShowError)
{
    // A wall with an internal skin and no external one is taken as complete. An external skin
    // without a cavity, or no internal skin, sends the segment to the wall-type lookup.
    if (s.IntSkin == 0 || (s.ExtSkin != 0 && s.Cavity == 0)) {
        QString grade;
        TakeoffUtilities::GetExtWallDimensions_(s.ExtSkin, s.Cavity, s.IntSkin, SystemPath, DataBaseSystemPath,
                                                OrigionalDataBaseSystemPath, s.WallType, ShowError, grade);
    }
}

void setFaces(TSubExternalBoundary& s, const QString& side)
{
    // The side is kept on the segment because the bearer and pier lines are later moved by the
    // same side.
    s.WallOrientation = side;
    TakeoffUtilities::SetSkinCo_ordinates(s.StartPlotPoint, s.EndPlotPoint, s.StartInt, s.EndInt, s.StartCavity1,
                                          s.EndCavity1, s.StartCavity2, s.EndCavity2, side, s.IntSkin, s.Cavity,
                                          s.ExtSkin);
}

bool meet(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2, QPoint& x)
{
    // Callers use x only after a true result. On false they keep the points they had.
    return FindLineIntersectPoint(a1, a2, b1, b2, x);
}

// The state of one run of the layout over a floor's outline.
struct Outline {
    // Borrowed pointers into the floor's boundary list, in list order. Writes through them change
    // the floor's own data, and neighbours in this order are taken as neighbours on the outline.
    std::vector<TSubExternalBoundary*> segs;

    int indexOf(int mark) const
    {
        // A linear search; the first segment with the mark wins, and -1 means there is none.
        for (std::size_t i = 0; i < segs.size(); ++i)
            if (segs[i]->SearchMark == mark)
                return static_cast<int>(i);
        return -1;
    }
    // The index wraps, so the last segment is followed by the first. The outline must not be
    // empty, since the remainder by 0 is undefined; DetermineSubFloorLayOut returns early in that
    // case.
    TSubExternalBoundary* next(std::size_t i) const { return segs[(i + 1) % segs.size()]; }
    TSubExternalBoundary* prev(std::size_t i) const { return segs[(i + segs.size() - 1) % segs.size()]; }
};

// Wall faces of every segment and their joins at the corners; false for an
// open outline.
bool CalculateWallCavaties(Outline& o, const QString& SystemPath, const QString& DataBaseSystemPath,
                           const QString& OrigionalDataBaseSystemPath, bool ShowError)
{
    // Each run starts again from the drawn points, so corner joins of an earlier run do not add
    // up.
    for (TSubExternalBoundary* s : o.segs) {
        s->StartPlotPoint = s->ActualStartPoint;
        s->EndPlotPoint = s->ActualEndPoint;
    }
    // Closure is judged by one comparison, the last end against the first start. On an open
    // outline there is no inside, so every face is laid on the drawn line and the false result
    // ends the caller's layout before any pier is disposed of.
    if (o.segs.back()->ActualEndPoint != o.segs.front()->ActualStartPoint) {
        for (TSubExternalBoundary* s : o.segs) {
            s->StartInt = s->StartControlPoint = s->StartCavity1 = s->StartCavity2 = s->ActualStartPoint;
            s->EndInt = s->EndControlPoint = s->EndCavity1 = s->EndCavity2 = s->ActualEndPoint;
        }
        return false;
    }
    // In a closed outline the start points alone are enough, as one segment's end is the next
    // one's start.
    QList<QPoint> polygon;
    for (const TSubExternalBoundary* s : o.segs)
        polygon.append(s->ActualStartPoint);
    // Fewer than three corners enclose nothing to test a side against, so the faces stay as they
    // were.
    if (polygon.size() < 3)
        return true;
    for (TSubExternalBoundary* s : o.segs) {
        readSkins(*s, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, ShowError);
        // The left side is tried first. If the middle of the resulting internal face falls outside
        // the outline, the faces are set again to the right. This makes the result independent of
        // the direction in which the outline was drawn.
        setFaces(*s, Left);
        // Taking the smaller coordinate plus half the distance works for both directions: a face
        // from 4000 to 1000 gives 1000 + 3000 / 2 = 2500.
        const QPoint mid(std::min(s->StartInt.x(), s->EndInt.x()) + std::abs(s->EndInt.x() - s->StartInt.x()) / 2,
                         std::min(s->StartInt.y(), s->EndInt.y()) + std::abs(s->EndInt.y() - s->StartInt.y()) / 2);
        if (!TakeoffUtilities::PointInPolygon(polygon, mid))
            setFaces(*s, Right);
    }
    // One pass per corner, joining the end of f to the start of g. The faces of all segments must
    // be set before this loop, because each corner needs the lines of both its walls.
    for (std::size_t i = 0; i < o.segs.size(); ++i) {
        TSubExternalBoundary& f = *o.segs[i];
        TSubExternalBoundary& g = *o.next(i);
        QPoint x;
        // The two lines are cut at their common point, which closes gaps and removes overlaps.
        // Where no crossing is found, both points stay put.
        if (meet(f.StartPlotPoint, f.EndPlotPoint, g.StartPlotPoint, g.EndPlotPoint, x))
            f.EndPlotPoint = g.StartPlotPoint = x;
        if (meet(f.StartInt, f.EndInt, g.StartInt, g.EndInt, x))
            f.EndInt = g.StartInt = x;
        // The flags are read before the joins below move this corner's cavity points. They choose
        // the control line, from which bearers and piers are laid: the plot line for a wall
        // without a cavity, the second cavity line for one with it.
        const bool fNone = noCavity(f), gNone = noCavity(g);
        if (fNone) {
            if (gNone) {
                g.StartControlPoint = g.StartPlotPoint;
            } else {
                // At a mixed corner the plot line of the plain wall meets the second cavity line
                // of the other, so the control lines touch. This replaces the end point set by the
                // plot line join above; the control points must therefore be copied afterwards.
                if (meet(g.StartCavity2, g.EndCavity2, f.StartPlotPoint, f.EndPlotPoint, x))
                    f.EndPlotPoint = g.StartCavity2 = x;
                g.StartControlPoint = g.StartCavity2;
            }
            f.EndControlPoint = f.EndPlotPoint;
        } else if (gNone) {
            if (meet(f.StartCavity2, f.EndCavity2, g.StartPlotPoint, g.EndPlotPoint, x))
                f.EndCavity2 = g.StartPlotPoint = x;
            g.StartControlPoint = g.StartPlotPoint;
            f.EndControlPoint = f.EndCavity2;
        } else {
            // With cavities on both sides, like is joined to like: first line with first, second
            // with second.
            if (meet(f.StartCavity1, f.EndCavity1, g.StartCavity1, g.EndCavity1, x))
                f.EndCavity1 = g.StartCavity1 = x;
            if (meet(f.StartCavity2, f.EndCavity2, g.StartCavity2, g.EndCavity2, x))
                f.EndCavity2 = g.StartCavity2 = x;
            g.StartControlPoint = g.StartCavity2;
            f.EndControlPoint = f.EndCavity2;
        }
    }
    return true;
}

// Whether the corner of segment i at its end (AtEnd) or start turns into
// the building; the neighbour's mark and the corner flag (whether the
// corner is left to the neighbour's bearer) come back.
bool CheckReEntrantCorner(const Outline& o, std::size_t i, bool AtEnd, int d, int& Mark, bool& CornerFlag)
{
    const TSubExternalBoundary& s = *o.segs[i];
    const TSubExternalBoundary& n = AtEnd ? *o.next(i) : *o.prev(i);
    // Set before the early returns, so a caller that gets false sees no flag and no mark.
    CornerFlag = false;
    Mark = -1;
    // A neighbour running in the same direction makes no corner.
    if (GetLineAngle(n.StartPlotPoint, n.EndPlotPoint, true) == GetLineAngle(s.StartPlotPoint, s.EndPlotPoint, true))
        return false;
    QPoint t1, t2, t3, test;
    // t2 is the shared corner, t1 and t3 are the far ends of the two arms, and test is the
    // segment's internal face point at that corner.
    if (s.StartPlotPoint == n.EndPlotPoint) {
        t1 = n.StartPlotPoint;
        t2 = s.StartPlotPoint;
        t3 = s.EndPlotPoint;
        test = s.StartInt;
    } else {
        t1 = s.StartPlotPoint;
        t2 = s.EndPlotPoint;
        t3 = n.EndPlotPoint;
        test = s.EndInt;
    }
    // Short arms are lengthened so that the triangle is large against the wall thickness.
    // Otherwise the internal face point of an ordinary corner could lie beyond the triangle's
    // third side and be taken for a re-entrant one. With d = 195 the reach is 3900, and an arm of
    // 1000 becomes 4900.
    const double reach = 20.0 * d;
    const int step = RealToInt::truncToInt(reach);
    if (FindDistanceBetweenPoints(t1, t2) < reach)
        t1 = StretchPoint(t1, t2, step);
    if (FindDistanceBetweenPoints(t3, t2) < reach)
        t3 = StretchPoint(t3, t2, step);
    // Twice the signed area of the triangle; 0 means the points lie in one line. The 64-bit
    // product is needed, as two differences of 50000 already multiply to more than an int holds.
    const qint64 cross = qint64(t2.x() - t1.x()) * (t3.y() - t1.y()) - qint64(t2.y() - t1.y()) * (t3.x() - t1.x());
    if (cross == 0)
        return false;
    // The internal face lies between the arms at an ordinary corner. If it lies outside them, the
    // corner turns into the building.
    if (TakeoffUtilities::PointInPolygon({t1, t2, t3}, test))
        return false;
    Mark = n.SearchMark;
    // For two plain IG beams meeting at such a corner, the beam that ends there is flagged and the
    // one that starts there is not, so the caller sets one pier and not two.
    CornerFlag = !s.PlaceBearerAlongBoundary && (AtEnd || n.PlaceBearerAlongBoundary);
    return true;
}

// P on line P-Q moved to the internal line of the segment of mark m.
void StretchCurrentLine(const Outline& o, QPoint& P, const QPoint& Q, int m)
{
    const int i = o.indexOf(m);
    // An unknown mark, or a line that does not cross, leaves P where it is.
    if (i < 0)
        return;
    const TSubExternalBoundary& s = *o.segs[static_cast<std::size_t>(i)];
    QPoint x;
    if (meet(P, Q, s.StartInt, s.EndInt, x))
        P = x;
}

// Settings of one run, handed on together. DetermineSubFloorLayOut fills this by position, so a
// new or moved field must be matched there.
struct LayoutArgs {
    MaterialCodeTypeSet mct;
    int ClientDataOverRideOrderLength = 0;
    bool ClientDataUseMaximumStockLengths = false;
    QString SystemPath;
    QString DataBaseSystemPath;
    QString OrigionalDataBaseSystemPath;
    bool ShowError = false;
};

int singleWidth(const LayoutArgs& a, const QString& Material, const QString& Grade, const QString& Depth,
                const QString& Width)
{
    // A width still at 0 after the lookup tells the caller that the size is not known.
    int depth = 0, width = 0;
    KelvraCompTimber::GetTimberDimensions(a.mct, a.SystemPath, Material, Grade, Depth, Width, depth, width);
    return width;
}

// Serves boundary segments and internal bearers alike, which share the field names used here. On
// entry pieces holds one span list for the whole bearer; on return it holds one list per piece to
// order.
template <typename Rec>
void designPieces(const LayoutArgs& a, Rec& r, QStringList& pieces)
{
    // A copy is needed, because pieces is cleared before the new lists are written to it.
    const QString spans = pieces.isEmpty() ? QString() : pieces.first();
    const int depth = KelvraCompString::Str_to_Int(r.Depth), width = KelvraCompString::Str_to_Int(r.Width);
    // The factor of 1000 brings the stock length to the millimetres used for spans.
    const int stock = roundEven(TakeOffLookups::GetTimberMaxiumumStockLength(a.mct, a.SystemPath, r.Material, r.Grade_,
                                                                             depth, width, r.LOSPTreated,
                                                                             r.TreatmentClass) *
                                1000.0);
    TSubFloorDataClass::PieceTimber t;
    t.LocalMaximumOrderLengthSet = r.LocalMaximumOrderLengthSet;
    t.UseMaximumOrderLength_ = r.UseMaximumOrderLength_;
    TSubFloorDataClass::DetermineDesignSpanStrings(
        pieces, spans, t, a.ClientDataOverRideOrderLength, a.ClientDataUseMaximumStockLengths, stock, [&](int L) {
            return TakeoffUtilities::SetOrderLength(a.mct, L, a.SystemPath, r.Material, r.Grade_, r.Depth, r.Width,
                                                    r.LOSPTreated, r.TreatmentClass, 0, true, false);
        });
    // The label list only grows, so labels already placed stay when a bearer now needs fewer
    // pieces.
    if (r.LabelPositionRecord.size() < pieces.size())
        r.LabelPositionRecord.resize(pieces.size());
}

} // namespace

// Shares the spans out over as few pieces as the length limit allows, trying 2, 3 and more pieces
// in turn. A piece is made of whole spans, so its joints fall between spans. Pieces ends up empty
// when the spans add up to nothing.
void TSubFloorDataClass::DetermineDesignSpanStrings(QStringList& Pieces, const QString& SpanList,
                                                    const PieceTimber& Timber, int ClientDataOverRideOrderLength,
                                                    bool ClientDataUseMaximumStockLengths, int MaximumStockLength,
                                                    const std::function<int(int)>& OrderLength)
{
    bool useMaximum = ClientDataUseMaximumStockLengths;
    int override = ClientDataOverRideOrderLength;
    // A member with its own setting decides for itself whether the stock maximum rules. The
    // client's length is kept for it only if it is positive and the client does not ask for
    // maximum stock lengths.
    if (Timber.LocalMaximumOrderLengthSet) {
        useMaximum = Timber.UseMaximumOrderLength_;
        override = !ClientDataUseMaximumStockLengths && ClientDataOverRideOrderLength > 0
                       ? ClientDataOverRideOrderLength
                       : 0;
    }
    const QList<int> spans = spansOf(SpanList);
    const qsizetype n = spans.size();
    // The sum is kept in 64 bits and cut to the int range only for the OrderLength call.
    qint64 total = 0;
    for (int s : spans)
        total += s;
    Pieces.clear();
    if (total <= 0)
        return;
    const int whole = int(std::min<qint64>(total, INT_MAX));
    // The order length may be rounded by the callback, but the comparison never uses less than the
    // true length.
    const qint64 c = std::max<qint64>(total, OrderLength(whole));
    // 0 stands for no known stock length: the override then rules alone, and without one the
    // bearer stays in one piece. Otherwise the smaller of the two is the limit.
    int M = MaximumStockLength;
    if (!useMaximum && override > 0)
        M = M == 0 ? override : std::min(M, override);
    // A single span cannot be divided, so it stays whole even when it is over the limit.
    if (M == 0 || c <= M || n <= 1) {
        Pieces.append(SpanList);
        return;
    }
    for (qsizetype j = 2; j <= n; ++j) {
        // Each of the j pieces gets g spans, and the last r pieces get one more. Five spans of
        // 1800 in two pieces give 2 and 3 spans, that is 3600 and 5400; the longer one is tested
        // against the limit.
        const qsizetype g = n / j, r = n - j * g;
        QStringList trial;
        qint64 largest = 0;
        qsizetype at = 0;
        for (qsizetype group = 0; group < j; ++group) {
            const qsizetype count = group < j - r ? g : g + 1;
            qint64 sum = 0;
            QString text;
            for (qsizetype k = 0; k < count; ++k, ++at) {
                sum += spans.at(at);
                text += Int_to_Str(spans.at(at)) + u' ';
            }
            largest = std::max(largest, sum);
            trial.append(text);
        }
        // Stored before the test, so if even one span per piece is too long, that finest division
        // is what remains.
        Pieces = trial;
        const int e = int(std::min<qint64>(largest, INT_MAX));
        if (std::max<qint64>(e, OrderLength(e)) <= M)
            return;
    }
}

// The order of stages matters: wall faces give the control lines, old piers are removed, boundary
// bearers are laid, then internal bearers are cut against their faces. MarkToCalculate is -1 for
// the whole floor or the mark of one member.
void TSubFloorDataClass::DetermineSubFloorLayOut(MaterialCodeTypeSet mct, int CurrentFloor, int MarkToCalculate,
                                                 int ClientDataOverRideOrderLength, bool SetWallCavities,
                                                 bool SetExternalBearers, bool SetInternalBearers,
                                                 bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                                                 const QString& DataBaseSystemPath,
                                                 const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD,
                                                 bool ShowError)
{
    // A floor without a boundary is left untouched. This also guarantees the non-empty outline
    // that the helpers rely on.
    TStartSubFloorData* lists = floorLists(CurrentFloor);
    if (!lists || lists->StartExternalBoundary.empty())
        return;
    const LayoutArgs args{mct,        ClientDataOverRideOrderLength, ClientDataUseMaximumStockLengths,
                          SystemPath, DataBaseSystemPath,            OrigionalDataBaseSystemPath,
                          ShowError};
    Outline o;
    for (TSubExternalBoundary& s : lists->StartExternalBoundary)
        o.segs.push_back(&s);
    if (SetWallCavities && !CalculateWallCavaties(o, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                  ShowError))
        return;
    // Either flag lets the boundary loop run; SetInternalBearers then decides whether the internal
    // bearers follow.
    if (!SetExternalBearers && !SetInternalBearers)
        return;

    // For one member, only the piers it lists are removed. The list has to be read now, since the
    // layout below writes a new one over it.
    if (MarkToCalculate > 0) {
        QString piers;
        const int i = o.indexOf(MarkToCalculate);
        if (i >= 0) {
            piers = o.segs[static_cast<std::size_t>(i)]->SupportingPierString;
        } else {
            for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
                if (b.SearchMark == MarkToCalculate) {
                    piers = b.SupportingPierString_;
                    break;
                }
        }
        for (int mark : spansOf(piers))
            DisposePierDataNumber(CurrentFloor, mark);
    } else {
        DisposePierData(CurrentFloor);
    }
    // IG beam data goes for the whole floor, even when one mark is being calculated.
    DisposeIGBeamData(CurrentFloor);

    auto matches = [&](int mark) { return MarkToCalculate == -1 || MarkToCalculate == mark; };
    int w = 45; // the corner width: the single timber width of the last bearer laid
    for (std::size_t i = 0; i < o.segs.size(); ++i) {
        TSubExternalBoundary& s = *o.segs[i];
        if (!matches(s.SearchMark) || !(s.IGWallBeam || s.PlaceBearerAlongBoundary))
            continue;
        // Needed here as well, because the wall stage may have been switched off for this run.
        readSkins(s, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, ShowError);
        // A runs from the segment's start unless the beam is reversed; the
        // corner tests are those of the corners A and B lie at
        const bool reversed = s.ReverseIGBeam;
        QPoint A = reversed ? s.EndControlPoint : s.StartControlPoint;
        QPoint B = reversed ? s.StartControlPoint : s.EndControlPoint;
        moveLine(A, B, s.IntSkin / 2, s.WallOrientation);
        // The wall's depth beyond the internal skin plus the width of the last bearer sets the
        // scale of the corner test. Because w carries over, the order of the segments affects the
        // result.
        const int d = s.ExtSkin + s.Cavity + w;
        int markB = -1, markA = -1;
        bool flagB = false, flagA = false;
        const bool reB = CheckReEntrantCorner(o, i, !reversed, d, markB, flagB);
        const bool reA = CheckReEntrantCorner(o, i, reversed, d, markA, flagA);
        int L = 0;
        int startMark = -1, endMark = -1;
        if (s.IGWallBeam) {
            // At a re-entrant corner the beam runs on past its end by the corner width w, and the
            // longer line is the one divided into spans.
            if (reB)
                B = StretchPoint(B, A, w);
            if (reA)
                A = StretchPoint(A, B, w);
            s.ActualPierSpacing = s.IGIs2StoreyBuilding ? 2000 : 2700;
            L = length(A, B);
        } else {
            // A bearer is carried to the neighbour's internal line instead. The mark is kept so
            // that the pier line can be carried to the same wall below.
            if (reB) {
                StretchCurrentLine(o, B, A, markB);
                endMark = markB;
            }
            if (reA) {
                StretchCurrentLine(o, A, B, markA);
                startMark = markA;
            }
            // Spans are measured between the end piers, which stand 50 in from each end: a bearer
            // of 5100 gives L = 5000. A and B keep the full length for the bearer itself.
            QPoint S = A, E = B;
            E = StretchPoint(E, S, -50);
            S = StretchPoint(S, E, -50);
            L = length(S, E);
            // A maximum of 100 or less counts as not given, and 1800 is used.
            s.ActualPierSpacing =
                s.MaxPierSpacing <= 100 ? 1800 : pierSpacing(L, s.MaxPierSpacing, s.EquallySpacePiers);
            // A boundary bearer keeps the piers at both ends, whatever the corner test said.
            flagA = flagB = false;
        }
        // pier line
        QPoint D = reversed ? s.EndControlPoint : s.StartControlPoint;
        QPoint C = reversed ? s.StartControlPoint : s.EndControlPoint;
        moveLine(D, C, 50, s.WallOrientation);
        if (startMark != -1)
            StretchCurrentLine(o, D, C, startMark);
        if (endMark != -1)
            StretchCurrentLine(o, C, D, endMark);
        const double theta = GetLineAngle(C, D, false);
        // C is about to move, so its old place is kept as the reference for shortening the other
        // end.
        const QPoint C0 = C;
        // The end pier stands 50 in as a rule. For an IG beam at a re-entrant corner it stands 150
        // in, or is not moved when the corner is left to the neighbour, where no pier is set at
        // all.
        C = StretchPoint(C, D, s.IGWallBeam && reB ? (flagB ? 0 : -150) : -50);
        D = StretchPoint(D, C0, s.IGWallBeam && reA ? (flagA ? 0 : -150) : -50);
        // spans
        QList<int> spans;
        const int spacing = s.ActualPierSpacing;
        // Takes off full spacings; L is then the rest. A spacing of 0 must skip the loop, or it
        // would not end.
        while (spacing > 0 && L >= spacing) {
            spans.append(spacing);
            L -= spacing;
        }
        // A rest above 1800 is long enough for a span of its own: 7400 at 2700 gives 2700, 2700
        // and 2000.
        if (L > 1800) {
            spans.append(L);
            L = 0;
        }
        if (spans.isEmpty()) {
            // shorter than one spacing: one span of its length
            if (L > 0)
                spans.append(L);
        } else if (L > 100) {
            // A middling rest is evened out with the last full span: 6900 at 2700 leaves 1500, so
            // the spans become 2700, 2100 and 2100. An odd sum loses 1 mm here.
            const int half = (L + spacing) / 2;
            spans.last() = half;
            spans.append(half);
        } else if (L > 0) {
            // A rest of 100 or less is not worth a pier and lengthens the last span: 5460 at 2700
            // gives 2700 and 2760.
            spans.last() += L;
        }
        // Must come before the piers are set, as they are placed by walking through the spans.
        if (s.ReverseStumpLayout)
            std::reverse(spans.begin(), spans.end());
        // piers
        const bool ig = s.IGWallBeam || s.UseIGPiers;
        s.SupportingPierString.clear();
        // The text handed over names the member and the kind of support; DetermineFootingType
        // picks the reaction by an E in front of the comma. The returned number goes into the
        // member's list, by which the pier is found again later.
        if (!flagA)
            s.SupportingPierString = Int_to_Str(addPier(CurrentFloor, D, ig, QStringLiteral("E,") + s.Mark));
        QPoint P = D;
        for (qsizetype k = 0; k < spans.size(); ++k) {
            // Steps are rounded one by one, so P can drift by a fraction of a millimetre. The last
            // pier is therefore set at C and not at P.
            P += QPoint(roundEven(spans.at(k) * KelvraCompMath::DCos(theta)),
                        roundEven(spans.at(k) * KelvraCompMath::DSin(theta)));
            if (k + 1 < spans.size())
                s.SupportingPierString += u' ' + Int_to_Str(addPier(CurrentFloor, P, ig, QStringLiteral("I,") + s.Mark));
            else if (!flagB)
                s.SupportingPierString += u' ' + Int_to_Str(addPier(CurrentFloor, C, ig, QStringLiteral("I,") + s.Mark));
        }
        if (s.PlaceBearerAlongBoundary) {
            // One list for the whole bearer for now; designPieces divides it in the loop after
            // this one.
            s.DesignSpanStr1 = QStringList{spanText(spans)};
            s.BearerStartPoint = A;
            s.BearerEndPoint = B;
            const int width = singleWidth(args, s.Material, s.Grade_, s.Depth, s.Width);
            // An unknown width leaves the corner width of the previous bearer in force.
            if (width > 0)
                w = width;
            // At least one ply is counted, and 45 is used when the timber size is not known.
            s.BearerWidth = std::max(s.NumberOf, 1) * width;
            if (s.BearerWidth < 1)
                s.BearerWidth = 45;
            readSkins(s, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, ShowError);
            if (width > 0 && s.BearerWidth != width) {
                // the outer face of a bearer of several plies on the control line
                const int t = s.IntSkin / 2 - s.BearerWidth / 2;
                if (t != 0)
                    moveLine(A, B, -t, s.WallOrientation);
            }
            // Both faces are moved from the centre line by half the width in whole millimetres, 22
            // for a width of 45. Internal bearers that rest on this one are cut at these faces.
            s.BearerLeftStart_ = A;
            s.BearerLeftEnd = B;
            moveLine(s.BearerLeftStart_, s.BearerLeftEnd, s.BearerWidth / 2, Left);
            s.BearerRightStart = A;
            s.BearerRightEnd = B;
            moveLine(s.BearerRightStart, s.BearerRightEnd, s.BearerWidth / 2, Right);
        }
    }
    for (TSubExternalBoundary* s : o.segs)
        if (matches(s->SearchMark) && (s->IGWallBeam || s->PlaceBearerAlongBoundary) && !s->DesignSpanStr1.isEmpty())
            designPieces(args, *s, s->DesignSpanStr1);

    if (!SetInternalBearers)
        return;
    // Bearers are laid in list order. One that rests on another internal bearer is cut at that
    // bearer's faces as they stand at that moment.
    for (TInternalBearerRecord& b : lists->StartInternalBearerRecord) {
        if (!matches(b.SearchMark))
            continue;
        layoutInternalBearer(mct, CurrentFloor, b, SystemPath, PTOD);
        designPieces(args, b, b.DesignSpanStr);
    }
}

// Looks for the mark among the boundary segments, then the internal bearers, and finally asks
// Services about other elements. layoutInternalBearer uses the line just for its direction, to
// tell whether a support runs parallel.
bool TSubFloorDataClass::supportLine(const TTakeoffData* PTOD, int CurrFloor, int Mark, QPoint& Start,
                                     QPoint& End) const
{
    if (const TStartSubFloorData* lists = floorLists(CurrFloor)) {
        for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
            if (s.SearchMark == Mark) {
                Start = s.StartPlotPoint;
                End = s.EndPlotPoint;
                return true;
            }
        for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
            if (b.SearchMark == Mark) {
                Start = b.StartPointLeft;
                End = b.EndPointLeft;
                return true;
            }
    }
    return Services->GetLineMarkExternalActual(PTOD, Mark, CurrFloor, Start, End);
}

// Moves the end P of a bearer along the line from O to where it rests on the bearer of the given
// mark. With faces 2955 and 3045 from O, mode 0 ends at 2955, mode 1 at 3000 and mode 2 at 3045.
// An unknown mark leaves P unchanged.
void TSubFloorDataClass::ModifyBearerEndSpan(int CurrFloor, int Mark, int Mode, const QPoint& O, QPoint& P) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return;
    QPoint f1s, f1e, f2s, f2e;
    bool found = false;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
        if (s.SearchMark == Mark) {
            f1s = s.BearerLeftStart_;
            f1e = s.BearerLeftEnd;
            f2s = s.BearerRightStart;
            f2e = s.BearerRightEnd;
            found = true;
            break;
        }
    if (!found)
        for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
            if (b.SearchMark == Mark) {
                f1s = b.StartPointRight;
                f1e = b.EndPointRight;
                f2s = b.StartPointLeft;
                f2e = b.EndPointLeft;
                found = true;
                break;
            }
    if (!found)
        return;
    // If a face is not crossed, P itself takes its place in the comparison.
    QPoint x1 = P, x2 = P;
    if (!meet(O, P, f1s, f1e, x1))
        x1 = P;
    if (!meet(O, P, f2s, f2e, x2))
        x2 = P;
    // Which face is nearer depends on the side the bearer comes from, so it is decided by distance
    // from O and not by left or right.
    const double d1 = FindDistanceBetweenPoints(x1, O), d2 = FindDistanceBetweenPoints(x2, O);
    const QPoint nearFace = d1 <= d2 ? x1 : x2;
    P = nearFace;
    if (Mode == 2)
        P = d1 >= d2 ? x1 : x2;
    else if (Mode == 1)
        // half bearing ends on the support's centre line, half way across it
        P = StretchPoint(nearFace, O, length(x1, x2) / 2);
}

// Used for an end that does not rest on a bearer. The end is carried to the wall's internal line
// or its second cavity line, whichever is further from O. Marks that are not boundary segments
// leave P as it is.
void TSubFloorDataClass::StretchBearer(int CurrFloor, int Mark, QPoint& P, const QPoint& O) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary) {
        if (s.SearchMark != Mark)
            continue;
        QPoint xa, xb;
        // Without a cavity, that line has no length and cannot be crossed, so the internal line
        // alone counts.
        const bool a = !noCavity(s) && meet(P, O, s.StartCavity2, s.EndCavity2, xa);
        const bool b = meet(P, O, s.StartInt, s.EndInt, xb);
        if (a && b)
            P = FindDistanceBetweenPoints(xb, O) >= FindDistanceBetweenPoints(xa, O) ? xb : xa;
        else if (b)
            P = xb;
        else if (a)
            P = xa;
        return;
    }
}

// Finds what each end rests on, cuts the centre line there, sets the two side lines, divides the
// length into spans, places the piers and finally adds overhangs. Later steps measure the centre
// line left by earlier ones, so their order must be kept.
void TSubFloorDataClass::layoutInternalBearer(MaterialCodeTypeSet mct, int CurrFloor, TInternalBearerRecord& b,
                                              const QString& SystemPath, const TTakeoffData* PTOD)
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    // Starting from the control points keeps cuts and overhangs of an earlier run from adding up.
    b.StartPointCenter = b.StartControlPoint;
    b.EndPointCenter = b.EndControlPoint;
    const double theta = GetLineAngle(b.StartPointCenter, b.EndPointCenter, true);
    // A boundary segment counts only if a bearer is laid along it, another internal bearer always
    // does, and other elements do not. This decides how the end is cut and whether it needs a
    // pier.
    auto bearsOnBearer = [&](int mark) {
        if (mark < 0)
            return false;
        for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
            if (s.SearchMark == mark)
                return s.PlaceBearerAlongBoundary;
        for (const TInternalBearerRecord& other : lists->StartInternalBearerRecord)
            if (other.SearchMark == mark)
                return true;
        return false;
    };
    auto parallel = [&](int mark) {
        QPoint s, e;
        // A deviation of up to about 2.0 in the angle still passes as parallel.
        return mark >= 0 && supportLine(PTOD, CurrFloor, mark, s, e)
               && KelvraCompMath::NearEnough(GetLineAngle(s, e, true), theta, 2.0);
    };
    b.StartBearMark = Services->FindClosestElementToPoint(PTOD, CurrFloor, b.SearchMark, b.StartControlPoint,
                                                          b.EndControlPoint, theta, false, true, true);
    b.StartSupportParallel = parallel(b.StartBearMark);
    b.StartBearOntoBearer = bearsOnBearer(b.StartBearMark);
    // The same search with the two points exchanged, so that it is made from the other end.
    b.EndBearMark = Services->FindClosestElementToPoint(PTOD, CurrFloor, b.SearchMark, b.EndControlPoint,
                                                        b.StartControlPoint, theta, false, true, true);
    b.EndSupportParallel = parallel(b.EndBearMark);
    b.EndBearOntoBearer = bearsOnBearer(b.EndBearMark);
    if (b.StartBearOntoBearer)
        ModifyBearerEndSpan(CurrFloor, b.StartBearMark, b.FullBearingStart, b.EndPointCenter, b.StartPointCenter);
    else
        StretchBearer(CurrFloor, b.StartBearMark, b.StartPointCenter, b.EndPointCenter);
    if (b.EndBearOntoBearer)
        ModifyBearerEndSpan(CurrFloor, b.EndBearMark, b.FullBearingEnd, b.StartPointCenter, b.EndPointCenter);
    else
        StretchBearer(CurrFloor, b.EndBearMark, b.EndPointCenter, b.StartPointCenter);

    int depth = 0, width = 0;
    KelvraCompTimber::GetTimberDimensions(mct, SystemPath, b.Material, b.Grade_, b.Depth, b.Width, depth, width);
    // An unknown size or a ply count of 0 gives 45.
    int W = b.NumberOf * width;
    if (W < 1)
        W = 45;
    // The line comes in by value, so the source points stay intact while the results are written
    // to other fields of the same bearer.
    auto moved = [](QPoint s, QPoint e, int d, const QString& side, QPoint& os, QPoint& oe) {
        moveLine(s, e, d, side);
        os = s;
        oe = e;
    };
    // The drawn line may stand for the centre or for one side of the bearer. Drawn along a side, a
    // bearer of 90 has its centre 45 and its other side 90 from that line. The centre line is
    // valid in each case afterwards, and spans and piers use it.
    switch (b.DrawnLineReferencePoint) {
    case 1:
        b.StartPointLeft = b.StartPointCenter;
        b.EndPointLeft = b.EndPointCenter;
        moved(b.StartPointLeft, b.EndPointLeft, W / 2, Left, b.StartPointCenter, b.EndPointCenter);
        moved(b.StartPointLeft, b.EndPointLeft, W, Left, b.StartPointRight, b.EndPointRight);
        break;
    case 2:
        b.StartPointRight = b.StartPointCenter;
        b.EndPointRight = b.EndPointCenter;
        moved(b.StartPointRight, b.EndPointRight, W / 2, Right, b.StartPointCenter, b.EndPointCenter);
        moved(b.StartPointRight, b.EndPointRight, W, Right, b.StartPointLeft, b.EndPointLeft);
        break;
    default:
        moved(b.StartPointCenter, b.EndPointCenter, W / 2, Left, b.StartPointLeft, b.EndPointLeft);
        moved(b.StartPointCenter, b.EndPointCenter, W / 2, Right, b.StartPointRight, b.EndPointRight);
        break;
    }

    int L = length(b.StartPointCenter, b.EndPointCenter);
    b.ActualPierSpacing = 0;
    b.BearerSpanStr.clear();
    // Without a usable maximum the bearer is one span and gets no piers between its ends.
    if (b.MaxPierSpacing <= 100) {
        b.BearerSpanStr = Int_to_Str(L);
    } else {
        b.ActualPierSpacing = pierSpacing(L, b.MaxPierSpacing, b.EquallySpacePiers);
        // The last span may exceed the spacing by a tenth, which avoids a short stub: 5500 at 1800
        // gives 1800, 1800 and 1900, while 5200 gives 1800, 1800 and 1600.
        while (L > 1.1 * b.ActualPierSpacing) {
            b.BearerSpanStr += Int_to_Str(b.ActualPierSpacing) + u' ';
            L -= b.ActualPierSpacing;
        }
        b.BearerSpanStr += Int_to_Str(L) + u' ';
    }
    // The steps below use the absolute sine and cosine, so the direction comes from the
    // coordinates and does not depend on which way round the angle is given.
    const int sx = b.EndPointCenter.x() < b.StartPointCenter.x() ? -1 : 1;
    const int sy = b.EndPointCenter.y() < b.StartPointCenter.y() ? -1 : 1;
    QList<int> spans = spansOf(b.BearerSpanStr);
    if (b.ReverseStumpLayout) {
        std::reverse(spans.begin(), spans.end());
        b.BearerSpanStr = spanText(spans);
    }

    const QString end = QStringLiteral("E,") + b.Mark;
    b.SupportingPierString_.clear();
    // An end carried by another bearer needs no pier unless one is asked for. Otherwise the pier
    // stands 50 in from the end.
    if (!b.StartBearOntoBearer || b.PlacePierAtStart)
        b.SupportingPierString_ =
            Int_to_Str(addPier(CurrFloor, StretchPoint(b.StartPointCenter, b.EndPointCenter, -50), b.UseIGPiers, end));
    QPoint P = b.StartPointCenter;
    const double c = std::abs(KelvraCompMath::DCos(theta)), s = std::abs(KelvraCompMath::DSin(theta));
    for (qsizetype k = 0; k < spans.size(); ++k) {
        P += QPoint(roundEven(spans.at(k) * c) * sx, roundEven(spans.at(k) * s) * sy);
        // Piers between the ends stand where spans meet. The last one is measured from the
        // bearer's end, so rounding in P does not reach it.
        if (k + 1 < spans.size())
            b.SupportingPierString_ +=
                u' ' + Int_to_Str(addPier(CurrFloor, P, b.UseIGPiers, QStringLiteral("I,") + b.Mark));
        else if (!b.EndBearOntoBearer || b.PlacePierAtEnd)
            b.SupportingPierString_ +=
                u' ' + Int_to_Str(addPier(CurrFloor, StretchPoint(b.EndPointCenter, b.StartPointCenter, -50),
                                          b.UseIGPiers, end));
    }

    // overhangs past a supporting bearer, after the piers
    if (!spans.isEmpty()) {
        // Overhangs apply only to an end taken to the far face of its support. Added before the
        // piers, they would shift them; added here, they lengthen the outer span, 1800 with 300
        // becoming 2100, and all three lines of the bearer.
        bool grown = false;
        if (b.StartBearOntoBearer && b.FullBearingStart == 2 && b.OHLengthStart > 0) {
            spans.first() += b.OHLengthStart;
            b.StartPointCenter = StretchPoint(b.StartPointCenter, b.EndPointCenter, b.OHLengthStart);
            b.StartPointLeft = StretchPoint(b.StartPointLeft, b.EndPointLeft, b.OHLengthStart);
            b.StartPointRight = StretchPoint(b.StartPointRight, b.EndPointRight, b.OHLengthStart);
            grown = true;
        }
        if (b.EndBearOntoBearer && b.FullBearingEnd == 2 && b.OHLengthEnd > 0) {
            spans.last() += b.OHLengthEnd;
            b.EndPointCenter = StretchPoint(b.EndPointCenter, b.StartPointCenter, b.OHLengthEnd);
            b.EndPointLeft = StretchPoint(b.EndPointLeft, b.StartPointLeft, b.OHLengthEnd);
            b.EndPointRight = StretchPoint(b.EndPointRight, b.StartPointRight, b.OHLengthEnd);
            grown = true;
        }
        // A lone span receives both overhangs, since it is first and last at once.
        if (grown)
            b.BearerSpanStr = b.MaxPierSpacing <= 100 ? Int_to_Str(spans.first()) : spanText(spans);
    }
    b.DesignSpanStr = QStringList{b.BearerSpanStr};
}

// Grades a reaction into types 1 to 6. Upper limits belong to the lower type, so 9.0 gives 2 and
// 9.1 gives 3.
int TSubFloorDataClass::SetFootType(double R)
{
    // A reaction of exactly 0, as when a pier has no entries, gets the same type as the highest
    // loads and not the lowest.
    if (R == 0.0)
        return 6;
    if (R <= 4.5)
        return 1;
    if (R <= 9.0)
        return 2;
    if (R <= 12.0)
        return 3;
    if (R <= 18.0)
        return 4;
    if (R <= 22.0)
        return 5;
    return 6;
}

// Types the piers first and the members afterwards, since a member takes the largest type among
// its piers. A positive SearchMark limits the work to one member.
void TSubFloorDataClass::DetermineFootingType(MaterialCodeTypeSet mct, int CurrentFloor, int SearchMark,
                                              const QString& FPath, const QString& FName)
{
    TStartSubFloorData* lists = floorLists(CurrentFloor);
    if (!lists)
        return;
    // Gives null for a mark no longer in the list, and both users skip such piers.
    auto GetPier = [&](int mark) -> TPierData* {
        for (TPierData& p : lists->StartPierData)
            if (p.PierSearchMark == mark)
                return &p;
        return nullptr;
    };
    // one design per member mark for the whole step
    QHash<QString, TDesignData> designs;
    auto GetReaction = [&](const TPierData& p) {
        double R = 0.0;
        const int n = KelvraCompString::WordCnt(p.SupportingReactionStr);
        for (int i = 1; i <= n; ++i) {
            const QString entry = KelvraCompString::ExtractWords(i, 1, p.SupportingReactionStr).trimmed();
            const QString kind = KelvraCompString::ExtractCommaWord(entry, 1);
            // In an entry such as "E,B1" the kind is "E" and the mark is the rest after the comma,
            // "B1". Further commas stay in the mark.
            const QString mark = entry.mid(kind.size() + 1);
            auto it = designs.find(mark);
            // Loaded on first use and then shared by the piers of the same member.
            if (it == designs.end()) {
                it = designs.insert(mark, TDesignData());
                it->LoadMark(mct, FPath, FName, QString(), mark);
            }
            const int react = kind == QLatin1String("E") ? 1 : 2;
            // Starting from 0 means that negative reactions do not count. Each supported member
            // adds its own largest of the 15 cases, so the sum may combine different cases and is
            // not less than any single one gives.
            double largest = 0.0;
            for (int lc = 1; lc <= 15; ++lc)
                largest = std::max(largest, it->GetElasticReaction(react, lc));
            R += largest;
        }
        return R;
    };
    QString piers;
    if (SearchMark > 0) {
        for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
            if (s.SearchMark == SearchMark) {
                piers = s.SupportingPierString;
                break;
            }
        // Boundary segments come first; the internal bearers are searched when no pier list was
        // found there.
        if (piers.trimmed().isEmpty())
            for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
                if (b.SearchMark == SearchMark) {
                    piers = b.SupportingPierString_;
                    break;
                }
    }
    const QList<int> named = spansOf(piers);
    // With no piers named, either for the whole floor or for a member without any, every pier on
    // the floor is typed again.
    if (!named.isEmpty()) {
        for (int mark : named)
            if (TPierData* p = GetPier(mark))
                p->FootingType = SetFootType(GetReaction(*p));
    } else {
        for (TPierData& p : lists->StartPierData)
            p.FootingType = SetFootType(GetReaction(p));
    }
    auto largestOf = [&](const QString& pierString) {
        // A member without piers gets 0. Types 2, 3 and 6 give 6, so one pier with no reaction is
        // enough to raise the member to 6.
        int type = 0;
        for (int mark : spansOf(pierString))
            if (const TPierData* p = GetPier(mark))
                type = std::max(type, p->FootingType);
        return type;
    };
    if (SearchMark <= 0) {
        for (TSubExternalBoundary& s : lists->StartExternalBoundary)
            s.FootingType = largestOf(s.SupportingPierString);
        for (TInternalBearerRecord& b : lists->StartInternalBearerRecord)
            b.FootingType = largestOf(b.SupportingPierString_);
        return;
    }
    for (TSubExternalBoundary& s : lists->StartExternalBoundary)
        if (s.SearchMark == SearchMark) {
            s.FootingType = largestOf(s.SupportingPierString);
            return;
        }
    for (TInternalBearerRecord& b : lists->StartInternalBearerRecord)
        if (b.SearchMark == SearchMark) {
            b.FootingType = largestOf(b.SupportingPierString_);
            return;
        }
}
