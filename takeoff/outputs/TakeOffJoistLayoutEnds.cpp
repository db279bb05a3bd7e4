// The joists' ends as drawn, their texts and printout numbers, the
// additional joists beside parallel boundaries, the internal supports the
// joists cross, and every joist's lengths and the area's cost.

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TakeoffServiceHoles.h"
#include "model/takeoff/TakeoffSupportFamilies.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "takeoff/outputs/TakeOffJoistLayoutWork.h"
#include "takeoff/outputs/TakeOffOutPut1.h"

#include <QHash>

#include <cmath>

namespace TakeOffJoistLayout {

namespace Math = KelvraCompMath::HalfEvenRounding;
using KelvraCompMath::DCos;
using KelvraCompMath::DSin;
using KelvraCompMath::FindDistanceBetweenPoints;
using KelvraCompMath::GetLineAngle;

namespace {

// A support crossing a boundary joist this close to its end is the
// joist's own bearing, not an internal support.
constexpr double EndBearingZone = 200.0;

// The sums are made in 64 bits, so two coordinates near the integer limit cannot overflow before
// the halving. The division drops the fraction towards zero: 3 and 4 give 3, -3 and -4 give -3.
QPoint midpoint(const QPoint& a, const QPoint& b)
{
    return QPoint(int((qint64(a.x()) + b.x()) / 2), int((qint64(a.y()) + b.y()) / 2));
}

// The first record with the number wins, and null means the joist has none. The pointer leads into
// the area's own list, so it holds only while that list is left unchanged.
const TAdditionalJoistInfo* additionalInfo(const TJoistData& area, int JoistNumber)
{
    for (const TAdditionalJoistInfo& a : area.StartAdditionalJoistInfo)
        if (a.JoistNumber == JoistNumber)
            return &a;
    return nullptr;
}

// Only L and R trade places. Any other side, such as the C that CompleteJoists passes for ordinary
// joists, comes back as it was.
QString flipped(const QString& side)
{
    if (side == QLatin1String("L"))
        return QStringLiteral("R");
    if (side == QLatin1String("R"))
        return QStringLiteral("L");
    return side;
}

// The foot of the perpendicular from P3 on the line P1-P2; P3 itself when
// there is none.
QPoint ProjectLine(const QPoint& P1, const QPoint& P2, const QPoint& P3)
{
    // Turning the line's angle by 90 degrees gives the direction of the perpendicular, and a
    // second point 100 units along it fixes that line. The offsets are rounded to whole units: at
    // 30 degrees they are 87 and 50.
    const double square = GetLineAngle(P2, P1, true) - 90.0;
    const QPoint along(addMm(P3.x(), roundMm(100.0 * DCos(square))), addMm(P3.y(), roundMm(100.0 * DSin(square))));
    QPoint foot;
    return Math::FindLineIntersectPoint(P1, P2, P3, along, foot) ? foot : P3;
}

struct EndResult {
    QPoint Display;
    QString BearStr;
};

// The end of an ordinary joist as drawn, and its bearing text.
EndResult joistEnd(LayoutWork& w, const TJoistPointData& j, bool atStart, bool multiple)
{
    // The same code serves both ends: here is the end being worked and there is the opposite one,
    // which gives the joist's direction for the stretch.
    const int mark = atStart ? j.StartBearMark : j.EndBearMark;
    const QPoint here = atStart ? j.StartActualPoint : j.EndActualPoint;
    const QPoint there = atStart ? j.EndActualPoint : j.StartActualPoint;
    // The result starts as the actual point with no text, so an end whose mark has no boundary
    // record is drawn exactly where it lies.
    EndResult out{here, QString()};
    const TJoistBoundaryRecord* b = w.Boundary(mark);
    if (!b)
        return out;
    int bearing = 0;
    TakeoffUtilities::StretchCurrentPoint(w.mct, here, there, b->StartExtent, b->EndExtent, mark, b->BearingDistance,
                                          b->OHDistance, b->AddOH, b->OHToOutSideFace_, false, w.Angle, w.Floor,
                                          w.SystemPath, w.Job, bearing, out.Display);
    // Each call adds the strip the bearing covers to the area's total: a bearing of 90 at a
    // spacing of 450 adds 0.0405. Calling this twice for one end would therefore count its strip
    // twice.
    w.Area.JoistArea += double(bearing) * w.Area.Spacing / 1000000.0;
    // The double hanger and its bracket setting apply only where the joist has no bearing distance
    // and stands as more than one member. In every other case the single ones are used.
    const bool doubled = b->BearingDistance == 0 && multiple;
    out.BearStr = TakeoffUtilities::GetBearingStr(
        b->BearingDistance, b->OHDistance, doubled ? b->DoubleJoistHangerName : b->JoisthangerName,
        b->ConnectionsByOthersDescription, int(b->ConnectionsByOthersType), b->ConnectionsByOthers,
        b->StiffenRafterCut, b->AddRafterCut, b->OHToOutSideFace_, b->AddOH, false, b->SupplyBracket,
        doubled ? b->DoubleBracketByOther : b->BracketByOther);
    return out;
}

// The hole texts are worked from the display points, so both must be set before this is called.
// The flag is cleared first so that a result from an earlier layout cannot linger.
void setHoles(LayoutWork& w, TJoistPointData& j, bool manufactured, const QStringList& services)
{
    j.HoleTooBig = false;
    TakeoffUtilities::SetHoleStr_(QString(), j.StartActualDisplayPoint, j.EndActualDisplayPoint, w.Job, manufactured,
                                  services, w.Floor, j.SquareHoleStr, j.RoundHoleStrJ, j.OvalHoleStr, j.HoleTooBig);
}

// Works from the display centre line and fills the four left and right display points, so it too
// must follow the setting of the display ends. Depth and width are copies, which leaves the
// caller's texts alone whatever the call does with them.
void setSides(LayoutWork& w, TJoistPointData& j, const QString& material, const QString& grade, QString depth,
              QString width, const QString& side, int plies, int jointWidth)
{
    TakeOffOutPut1::SetJoistsLeftAndRight(w.mct, j.StartActualLeftDisplayPoint, j.EndActualLeftDisplayPoint,
                                          j.StartActualRightDisplayPoint, j.EndActualRightDisplayPoint,
                                          j.StartActualDisplayPoint, j.EndActualDisplayPoint, w.SystemPath, material,
                                          grade, depth, width, side, plies, jointWidth);
}

// Gives neighbouring joists that look alike one shared number. Two equal joists followed by a
// different one get 1, 1, 2, and only the first is flagged as the same as its next. It reads the
// bearing and hole texts, so those must be complete for every joist beforehand.
void numberPrintouts(TJoistData& area)
{
    QList<TJoistPointData>& joists = area.StartJoistPointData;
    if (joists.isEmpty())
        return;
    // Each pass finishes the previous joist, because its flag depends on the one after it. A joist
    // is compared only with its direct neighbour, so an equal one further along, after a different
    // joist, starts a new number.
    int counter = 1;
    for (qsizetype i = 1; i < joists.size(); ++i) {
        TJoistPointData& prev = joists[i - 1];
        const TJoistPointData& cur = joists.at(i);
        prev.PrintoutJoistNumber = counter;
        // Lengths must match exactly, while the midpoints may lie up to two spacings apart: 900 at
        // a spacing of 450. This keeps equal joists in separate parts of the area from sharing a
        // number. An additional joist never continues a run.
        const bool same =
            !cur.AdditionalJoist && cur.StartBearStr == prev.StartBearStr && cur.EndBearStr == prev.EndBearStr &&
            FindDistanceBetweenPoints(cur.StartActualPoint, cur.EndActualPoint) ==
                FindDistanceBetweenPoints(prev.StartActualPoint, prev.EndActualPoint) &&
            FindDistanceBetweenPoints(midpoint(cur.StartActualPoint, cur.EndActualPoint),
                                      midpoint(prev.StartActualPoint, prev.EndActualPoint)) <=
                2.0 * area.Spacing &&
            cur.SquareHoleStr == prev.SquareHoleStr && cur.OvalHoleStr == prev.OvalHoleStr &&
            cur.RoundHoleStrJ == prev.RoundHoleStrJ;
        prev.JoistSameAsNext_ = same;
        if (!same)
            ++counter;
    }
    // The last joist has no successor to be compared with, so the loop never writes to it. A
    // single joist skips the loop and gets number 1 here.
    joists.last().JoistSameAsNext_ = false;
    joists.last().PrintoutJoistNumber = counter;
}

// One end of an additional joist: where the joist line meets the
// neighbouring boundary, else the projection of the boundary's own end.
QPoint additionalEnd(LayoutWork& w, const Line& joist, int& mark, const QPoint& extentEnd)
{
    // The internal face is tried before the external one, so where the joist line meets both, the
    // internal crossing is the end.
    const ElementFaces& f = w.Faces(mark);
    QPoint p;
    if (Math::FindLineIntersectPoint(joist.Start, joist.End, f.IntStart, f.IntEnd, p) ||
        Math::FindLineIntersectPoint(joist.Start, joist.End, f.ExtStart, f.ExtEnd, p))
        return p;
    // With no crossing the joist does not bear on this neighbour. The mark is the caller's
    // variable, so clearing it here is also what the joist later stores as its bearing mark.
    mark = -1;
    const bool bothVertical = joist.Start.x() == joist.End.x() && f.ExtStart.x() == f.ExtEnd.x();
    const bool bothLevel = joist.Start.y() == joist.End.y() && f.ExtStart.y() == f.ExtEnd.y();
    // Two vertical or two level lines have no crossing, but the boundary may carry on from the
    // joist's end. With a vertical joist from y 0 to 4000 and a face from 4000 to 6000, the shared
    // 4000 selects the joist's own end point.
    if (bothVertical) {
        if (joist.Start.y() == f.ExtStart.y() || joist.Start.y() == f.ExtEnd.y())
            return joist.Start;
        if (joist.End.y() == f.ExtStart.y() || joist.End.y() == f.ExtEnd.y())
            return joist.End;
    } else if (bothLevel) {
        if (joist.Start.x() == f.ExtStart.x() || joist.Start.x() == f.ExtEnd.x())
            return joist.Start;
        if (joist.End.x() == f.ExtStart.x() || joist.End.x() == f.ExtEnd.x())
            return joist.End;
    }
    // The remaining case drops the boundary's own end square on to the joist line, so the joist
    // keeps its direction and only its length is decided here.
    return ProjectLine(joist.Start, joist.End, extentEnd);
}

// Works like joistEnd for an additional joist, but yields only the point: the bearing found is not
// added to the joist area and no text is made.
QPoint additionalDisplayEnd(LayoutWork& w, const QPoint& here, const QPoint& there, int mark)
{
    const TJoistBoundaryRecord* b = w.Boundary(mark);
    if (!b)
        return here;
    // The blocking width counts only when the end has a bearing, end blocking is applied and the
    // specific material is the one selected. It is then taken off the overhang: a width of 45 with
    // an overhang of 0 passes -45. The overhang is switched on for this even where the boundary
    // has none.
    const int H = b->BearingDistance != 0 && b->ApplyEndBlocking && b->NewBlockingMaterialSelection == 1
                      ? KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialWidth(w.mct, w.SystemPath,
                                                                                      b->SpecificBlocingMaterial)
                      : 0;
    QPoint crossing;
    // Whether the joist really meets the boundary's extent is tested with no tolerance, and the
    // opposite of the answer is handed to the stretch. joistEnd passes a plain false at that
    // place.
    const bool crosses = Math::FindLineCommonPoint(here, there, b->StartExtent, b->EndExtent, 0, crossing);
    int bearing = 0;
    QPoint out = here;
    TakeoffUtilities::StretchCurrentPoint(w.mct, here, there, b->StartExtent, b->EndExtent, mark, b->BearingDistance,
                                          b->OHDistance - H, b->AddOH || H != 0, b->OHToOutSideFace_, !crosses,
                                          w.Angle, w.Floor, w.SystemPath, w.Job, bearing, out);
    return out;
}

// Makes one joist for each boundary that runs parallel to the joists and is not ignored. The new
// joists are appended to the same list as the ordinary ones and told apart by their
// AdditionalJoist flag, which the later steps test.
void SetupAdditionalJoists(LayoutWork& w, int W, bool manufactured, const QStringList& services)
{
    TJoistData& area = w.Area;
    const qsizetype n = area.StartJoistBoundaryRecord.size();
    ushort letter = u'A';
    for (qsizetype i = 0; i < n; ++i) {
        TJoistBoundaryRecord& R = area.StartJoistBoundaryRecord[i];
        if (!R.ElementParallel || R.IgnoreBoundary)
            continue;
        const ElementFaces& f = w.Faces(R.SearchMark);
        // Both lines are copies of the element's faces, so the swap below changes only this
        // joist's view of them.
        Line outer{f.OuterStart(), f.OuterEnd()};
        Line inner{f.IntStart, f.IntEnd};
        QString side = w.Job.GetLineMarkWallOrientation(R.SearchMark, w.Floor);
        // When the points have to be swapped, the outer and inner lines trade roles and the side
        // must turn over with them. Changing one without the other would place the joist's
        // thickness on the wrong side of its line.
        if (SwapPointsIn(w, R.SearchMark, inner.Start, inner.End)) {
            std::swap(outer, inner);
            side = flipped(side);
        }
        Line joistLine;
        // 1 puts the joist on the outer line and 0 on the inner line with the side reversed. Any
        // other value uses a line derived from the inner one with an offset of W / 2, a
        // whole-number division, so a width of 45 gives 22.
        if (R.AlignJoistFromOutSide == 1) {
            joistLine = outer;
        } else if (R.AlignJoistFromOutSide == 0) {
            joistLine = inner;
            side = flipped(side);
        } else {
            QPoint s = inner.Start, e = inner.End, is, ie, c1s, c1e, c2s, c2e;
            TakeoffUtilities::SetSkinCo_ordinates(s, e, is, ie, c1s, c1e, c2s, c2e, side, W / 2, 0, 0);
            joistLine = Line{is, ie};
        }
        // The boundaries form a ring, so the neighbours wrap round: of four, the first has the
        // fourth before it and the fourth has the first after it. The marks are held in local
        // variables because additionalEnd may clear them.
        int prev = area.StartJoistBoundaryRecord.at(i == 0 ? n - 1 : i - 1).SearchMark;
        int next = area.StartJoistBoundaryRecord.at(i + 1 == n ? 0 : i + 1).SearchMark;

        TJoistPointData& j = *TTakeJoistData::AddJoistPointData(true, R.JoistOverSupport, R.AlignJoistFromOutSide == 2,
                                                                R.NumberOf_, area);
        // These fields are filled only when the boundary names its own timber. LengthsAndCost
        // reads an empty AdditionalMaterial as a sign to use the area's timber.
        if (!R.UseCurrentMaterial) {
            j.AdditionalMaterial = R.JBMaterial_;
            j.AdditionalGrade_ = R.JBGrade_;
            j.AdditionalDepth = R.JBDepth;
            j.AdditionalWidth = R.JBWidth;
            j.AdditionalLOSPTreated = R.JBLOSPTreated;
            j.AdditionalTreatmentClass = R.JBTreatmentClass;
        }
        j.AdditionalJoistOverElementNumber_ = R.SearchMark;
        j.AdditionalJoistOverAlignment = R.AlignJoistFromOutSide;

        QPoint start = additionalEnd(w, joistLine, prev, R.StartExtent);
        QPoint end = additionalEnd(w, joistLine, next, R.EndExtent);
        // Joists are stored in one direction only. The marks are swapped together with the points,
        // otherwise each end would be tied to the neighbour at the far end.
        if (GetLineAngle(start, end, false) < 180.0) {
            std::swap(start, end);
            std::swap(prev, next);
        }
        j.StartActualPoint = start;
        j.EndActualPoint = end;
        j.StartBearMark = prev;
        j.EndBearMark = next;
        // The span is measured between the actual ends, before bearings and overhangs move the
        // display ends below.
        R.DesignSpanStr = QString::number(roundMm(FindDistanceBetweenPoints(start, end)));

        j.StartActualDisplayPoint = additionalDisplayEnd(w, start, end, prev);
        j.EndActualDisplayPoint = additionalDisplayEnd(w, end, start, next);
        setSides(w, j, area.Material, area.Grade, area.Depth, area.Width, side, area.NumberOf, W);
        setHoles(w, j, manufactured, services);
        // Letters are used up only by boundaries that receive a joist, so skipped ones leave no
        // gap. LengthsAndCost appends the letter to the area's mark to find this joist's cutting
        // choice. The counter stops at the highest code unit rather than wrapping to zero.
        j.JoistLetter = QChar(letter);
        if (letter < 0xFFFF)
            ++letter;
    }
}

// The supports of the floor the joists can cross, in the order they are
// looked at: sub-floor boundaries, internal bearers, load-bearing external
// walls (external face), load-bearing internal walls (internal face),
// floor beams and lintels.
QList<ClipEdge> candidateSupports(LayoutWork& w)
{
    // The order matters to the caller: SetupInternalSupportList keeps marks in the order they are
    // first found, and new records are added in that order.
    QList<ClipEdge> out;
    const TakeoffJobSupports families = w.Job.GetSupportFamilies();
    for (const TSupportLines& s : families.SubFloorBoundaries(w.Floor))
        out.append({s.Start, s.End, s.SearchMark});
    for (const TSupportLines& s : families.InternalBearers(w.Floor))
        out.append({s.Start, s.End, s.SearchMark});
    for (const TSupportLines& s : families.ExternalWalls(w.Floor))
        if (s.LoadBearing)
            out.append({s.Start, s.End, s.SearchMark});
    for (const TSupportLines& s : families.InternalWalls(w.Floor))
        if (s.LoadBearing)
            out.append({s.IntStart, s.IntEnd, s.SearchMark});
    const TTakeoffElementData& elements = w.Job.GetElementData();
    for (const TElementList* list : {elements.floorBeams(w.Floor), elements.lintels(w.Floor)})
        if (list)
            for (const TElemenData& e : *list)
                out.append({e.StartActualCo_ord, e.EndActualCo_ord, e.SearchMark});
    return out;
}

// One ordinary joist crossing the support is enough, and the search stops there. Additional joists
// are passed over, since they lie along boundaries and would report crossings with their
// neighbours.
bool CheckPoints(LayoutWork& w, const ClipEdge& support)
{
    const bool boundary = w.Boundary(support.Mark) != nullptr;
    for (const TJoistPointData& j : w.Area.StartJoistPointData) {
        if (j.AdditionalJoist)
            continue;
        QPoint X;
        if (!Math::FindLineCommonPoint(j.StartActualPoint, j.EndActualPoint, support.Start, support.End, 0, X))
            continue;
        // The end zone applies only to supports that are also boundaries of this area. Such a
        // support crossing a 4000 long joist 150 from its start is skipped, while at 2000 it
        // counts. Any other support counts even close to an end.
        if (boundary && (FindDistanceBetweenPoints(X, j.StartActualPoint) <= EndBearingZone ||
                         FindDistanceBetweenPoints(X, j.EndActualPoint) <= EndBearingZone))
            continue;
        return true;
    }
    return false;
}

// Brings the area's support records into line with what the joists now cross, without rebuilding
// them. With records for marks 5 and 7 and crossings at 7 and 9, record 5 goes, 7 stays with
// whatever was set on it, and 9 is added from the defaults.
void SetupInternalSupportList(LayoutWork& w)
{
    QList<int> marks;
    // A mark can come up in several families. Once accepted it is not tested again, but if its
    // first line is not crossed a later line with the same mark still gets its chance.
    for (const ClipEdge& s : candidateSupports(w))
        if (!marks.contains(s.Mark) && CheckPoints(w, s))
            marks.append(s.Mark);
    QList<TInternalSupportRecord>& records = w.Area.StartInternalSupportRecord;
    records.removeIf([&](const TInternalSupportRecord& r) { return !marks.contains(r.SearchMark); });
    for (int mark : marks) {
        bool held = false;
        for (const TInternalSupportRecord& r : records)
            held = held || r.SearchMark == mark;
        if (!held)
            TTakeJoistData::AddInternalSupportRecord(&w.Defaults, w.Area)->SearchMark = mark;
    }
    // The current record is the first one, or -1 when the list is empty, so an index from before
    // the removal cannot point past the end.
    w.Area.InternalSupportRecord = records.isEmpty() ? -1 : 0;
}

// The length along the slope of a pitched member of plan length L: L over
// cos(pitch) plus the depth times tan(pitch), each rounded. A pitch whose
// slope cannot be worked (90 degrees or more) leaves the plan length.
int pitchedLength(int L, double pitch, int depth)
{
    // Written as a negated comparison so that a pitch that is not a number also leaves the plan
    // length, as do zero and negative pitches. For a length of 3000, a pitch of 30 and a depth of
    // 200 the steps below give 3464 plus 115, so 3579.
    if (!(pitch > 0.0))
        return L;
    const double c = DCos(pitch);
    if (!(c > 0.0))
        return L;
    const std::optional<std::int64_t> along = RealToInt::roundHalfEvenToInt64(L / c);
    const std::optional<std::int64_t> rise = RealToInt::roundHalfEvenToInt64(depth * (DSin(pitch) / c));
    if (!along || !rise)
        return L;
    return addMm(*along, *rise);
}

// Sets each joist's actual, order and stock length and sums the cost afresh. The display ends and
// the additional joists must be finished first, because additional joists are measured and priced
// from them.
void LengthsAndCost(LayoutWork& w)
{
    TJoistData& area = w.Area;
    const auto cost = [&](const QString& material, const QString& grade, const QString& depth, const QString& width,
                          int treatment, bool treated) {
        return TakeOffLookups::VanrGetCost(w.mct, w.SystemPath, material, grade, depth, width, w.TimberCostProfile,
                                           treatment, treated);
    };
    const double unitCost = cost(area.Material, area.Grade, area.Depth, area.Width, area.TreatmentClass,
                                 area.LOSPTreaded);
    TCutToType areaCut = Stock_Length;
    w.Job.GetCurrentMarkCutBySaw_(area.Mark, w.Floor, areaCut);
    TTakeJoistData& joists = w.Job.GetJoistData();
    // GetJoistSpans is handed the joist but not the area, and works through the job's joist data.
    // It is used only if selecting this mark leads to this very area object; for any other object
    // the length is measured between the display ends instead.
    const bool onFloor = joists.SetJoistData(area.SearchMark, w.Floor) && joists.GetJoistDataPtr() == &area;
    const int depth = KelvraCompString::Str_to_Int(area.Depth);
    area.TotalCost = 0.0;
    QHash<QString, QPair<int, int>> lengths;
    QHash<QString, double> prices;
    for (TJoistPointData& j : area.StartJoistPointData) {
        TCutToType cutTo = areaCut;
        int length = 0;
        if (j.AdditionalJoist || !onFloor) {
            length = roundMm(FindDistanceBetweenPoints(j.StartActualDisplayPoint, j.EndActualDisplayPoint));
            if (j.AdditionalJoist) {
                // Reset to stock length first, so the area's own cutting choice does not carry
                // over to a joist looked up under its lettered mark.
                cutTo = Stock_Length;
                w.Job.GetCurrentMarkCutBySaw_(area.Mark + j.JoistLetter, w.Floor, cutTo);
            }
        } else {
            const QString spans = joists.GetJoistSpans(w.mct, w.Job, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       w.Floor, w.SystemPath, w.DataBaseSystemPath, true, 0.0, false,
                                                       false, false, &j);
            qint64 sum = 0;
            const int words = KelvraCompString::WordCnt(spans);
            // The spans come as words in one text and their sizes are summed without sign: 3000
            // and 2400 make 5400. The sum is kept in 64 bits and brought into the integer range
            // afterwards.
            for (int k = 1; k <= words; ++k)
                sum += std::abs(qint64(KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(k, 1, spans))));
            length = addMm(sum, 0);
        }
        length = pitchedLength(length, area.MemberPitch_, depth);
        j.ActualLength = length;

        // Only an additional joist with a material of its own uses its own fields. The six values
        // are switched together, so a mix of the area's timber and the joist's cannot arise.
        const bool own = j.AdditionalJoist && !j.AdditionalMaterial.isEmpty();
        const QString& material = own ? j.AdditionalMaterial : area.Material;
        const QString& grade = own ? j.AdditionalGrade_ : area.Grade;
        const QString& d = own ? j.AdditionalDepth : area.Depth;
        const QString& wd = own ? j.AdditionalWidth : area.Width;
        const bool treated = own ? j.AdditionalLOSPTreated : area.LOSPTreaded;
        const int treatment = own ? j.AdditionalTreatmentClass : area.TreatmentClass;
        // Most joists of an area share their timber and length: each
        // lookup of the timber tables is made once per layout.
        const QString timber = material + u'|' + grade + u'|' + d + u'|' + wd + u'|' + QString::number(treated) +
                               u'|' + QString::number(treatment);
        // Lengths also depend on the cutting choice and the length itself, so those join the key,
        // whereas prices are remembered by the timber alone.
        const QString key = timber + u'|' + QString::number(int(cutTo)) + u'|' + QString::number(length);
        auto known = lengths.constFind(key);
        if (known == lengths.constEnd()) {
            // The two lookups differ only in the flag before the last: false gives the order
            // length and true the stock length.
            const int order = TakeoffUtilities::SetOrderLength(w.mct, length, w.SystemPath, material, grade, d, wd,
                                                               treated, treatment, cutTo, false, false);
            const int stock = TakeoffUtilities::SetOrderLength(w.mct, length, w.SystemPath, material, grade, d, wd,
                                                               treated, treatment, cutTo, true, false);
            known = lengths.insert(key, qMakePair(order, stock));
        }
        j.OrderLength = known->first;
        j.StockLength = known->second;
        // A joist of its own material is priced as that material.
        double price = unitCost;
        if (own) {
            auto priced = prices.constFind(timber);
            if (priced == prices.constEnd())
                priced = prices.insert(timber, cost(material, grade, d, wd, treatment, treated));
            price = *priced;
        }
        // Cost follows the stock length, not the length needed: 4200 at a price of 8.50 for two
        // members adds 4.2 * 8.5 * 2 = 71.40.
        area.TotalCost += j.StockLength / 1000.0 * price * j.NumberOf;
    }
}

} // namespace

// The steps build on each other. Ordinary joists get display ends and texts first, numbering
// compares those texts, additional joists are appended after the numbering and so are not part of
// it, and lengths and cost come last because they cover both kinds.
void CompleteJoists(LayoutWork& w)
{
    TJoistData& area = w.Area;

    // Services that pass through the area.
    QStringList services;
    if (const TStartData* start = w.Job.GetStartData(w.Floor); start && !start->StartServiceData.isEmpty()) {
        QStringList corners;
        // The outline is the start of the first boundary followed by the end of each one, so four
        // boundaries give five points. It relies on the boundaries being stored in order round the
        // area.
        if (!area.StartJoistBoundaryRecord.isEmpty()) {
            corners << TakeoffUtilities::PointToString(area.StartJoistBoundaryRecord.first().StartExtent);
            for (const TJoistBoundaryRecord& r : area.StartJoistBoundaryRecord)
                corners << TakeoffUtilities::PointToString(r.EndExtent);
        }
        for (const TServiceData& s : start->StartServiceData)
            if (TakeoffUtilities::LineInJoistArea(s.ActualCo_ord_CL, corners))
                services << QString::number(s.SearchMark);
    }
    const bool manufactured = KelvraCompTimber::GetTimberManufactured(w.mct, w.SystemPath, area.Material);
    // The ply width of the area's timber, looked up once for all joists.
    int plyWidth = 0;
    {
        int plyDepth = 0;
        QString depth = area.Depth, width = area.Width;
        KelvraCompTimber::GetTimberDimensions(w.mct, w.SystemPath, area.Material, area.Grade, depth, width, plyDepth,
                                              plyWidth);
    }

    for (TJoistPointData& j : area.StartJoistPointData) {
        const TAdditionalJoistInfo* info = additionalInfo(area, j.JoistNumber);
        // Either count makes the joist a multiple one, which lets joistEnd choose the double
        // hanger. The plies below are the product of the two counts: 2 with an additional count of
        // 3 makes 6.
        const bool multiple = (info && info->NumberOf > 1) || j.NumberOf > 1;
        const EndResult s = joistEnd(w, j, true, multiple);
        const EndResult e = joistEnd(w, j, false, multiple);
        j.StartActualDisplayPoint = s.Display;
        j.StartBearStr = s.BearStr;
        j.EndActualDisplayPoint = e.Display;
        j.EndBearStr = e.BearStr;
        const int plies = j.NumberOf * (info ? info->NumberOf : 1);
        setSides(w, j, area.Material, area.Grade, area.Depth, area.Width, QStringLiteral("C"), plies, plyWidth);
        setHoles(w, j, manufactured, services);
    }
    numberPrintouts(area);

    // The width text serves for plain timber. For a manufactured section the looked-up width
    // replaces it, and this value then sets the offset and thickness of the additional joists.
    int W = KelvraCompString::Str_to_Int(area.Width);
    if (manufactured) {
        int depth = 0;
        TakeoffUtilities::GetIBeamDimensions(w.mct, depth, W, w.SystemPath, area.Material, area.Grade);
    }
    SetupAdditionalJoists(w, W, manufactured, services);
    area.CalculateScreenPoints_ = true;
    SetupInternalSupportList(w);
    LengthsAndCost(w);
}

} // namespace TakeOffJoistLayout
