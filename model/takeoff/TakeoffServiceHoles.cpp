/*
 * Works out where services pass through members and keeps the resulting holes as comma-separated
 * texts on the beams. Crossing each service's centre line with the member's line gives a position
 * and a size, which are written to a square, round or oval text. The beam update compares these
 * texts with the stored ones and flags the beams and schedule entries that changed. The
 * solid-timber check reads the stored texts of beams and joists and warns about marks with holes
 * over the limit. Writer and reader have to agree on the number and order of values per hole.
 */
#include "model/takeoff/TakeoffServiceHoles.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <cmath>

using KelvraCompString::ExtractWords;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;

namespace TakeoffUtilities {

namespace {

// Each value, the last included, is followed by a comma, so the text of one hole can be appended
// straight to another: 150, 200 and 1234 give "150,200,1234,".
QString values(std::initializer_list<int> list)
{
    QString text;
    for (int v : list)
        text += Int_to_Str(v) + u',';
    return text;
}

QPoint listPoint(const QStringList& list, int i)
{
    QPoint p;
    GetPointfromList(list, i, p);
    return p;
}

// Walks the holes of a text, each `perHole` values long, and fails on the
// first whose first `checked` values exceed the solid-timber limit.
bool holeTooLarge(const QString& text, int perHole, int checked)
{
    const QStringList v = text.split(u',');
    for (qsizetype at = 0; at < v.size(); at += perHole) {
        // The values after the checked ones are positions along the member and must not be
        // compared with a size limit. In "150,200,1234," with three values per hole and two
        // checked, 150 and 200 are tested and 1234 is passed over. The bound on at + k covers the
        // empty piece that the closing comma leaves.
        for (int k = 0; k < checked && at + k < v.size(); ++k) {
            QString value = v.at(at + k);
            if (value.startsWith(u'.'))
                value.prepend(u'0');
            if (Str_to_Int(value) > MaximumSolidTimberHole)
                return true;
        }
    }
    return false;
}

} // namespace

bool CheckSquareHole(const QString& HoleText)
{
    return holeTooLarge(HoleText, 3, 2);
}

bool CheckRoundHole(const QString& HoleText)
{
    // A round hole is stored as two values, diameter and position, against three for the other
    // shapes.
    return holeTooLarge(HoleText, 2, 1);
}

bool CheckOvalHole(const QString& HoleText)
{
    return holeTooLarge(HoleText, 3, 2);
}

void SetHoleStr_(const QString& LineText, const QPoint& Start, const QPoint& End, TTakeoffData& PTOD,
                 bool Manufactured, const QStringList& ServiceMarks, int CurrFloor, QString& SquareHoles,
                 QString& RoundHoles, QString& OvalHoles, bool& TooLarge)
{
    // Cleared before the early return, so solid timber, or a job without services, ends with empty
    // texts rather than old ones. TooLarge is not cleared here: it can just be raised, so the
    // caller has to start it at false.
    SquareHoles.clear();
    RoundHoles.clear();
    OvalHoles.clear();
    if (!Manufactured || ServiceMarks.isEmpty())
        return;
    QPoint ms = Start, me = End;
    // A line text takes the place of Start and End; its first four words are x and y of the start,
    // then x and y of the end.
    if (!LineText.isEmpty()) {
        ms = QPoint(Str_to_Int(ExtractWords(1, 1, LineText)), Str_to_Int(ExtractWords(2, 1, LineText)));
        me = QPoint(Str_to_Int(ExtractWords(3, 1, LineText)), Str_to_Int(ExtractWords(4, 1, LineText)));
    }
    for (const QString& mark : ServiceMarks) {
        if (!PTOD.SetServiceData(Str_to_Int(mark), CurrFloor))
            continue;
        // Refers to the record SetServiceData has just made current, so the current service must
        // not be moved while s is in use.
        const TServiceData& s = *PTOD.GetServiceDataPtr();
        const int shape = s.PenetrationShape;
        for (int i = 0; i + 1 < s.ActualCo_ord_CL.size(); ++i) {
            const QPoint a = listPoint(s.ActualCo_ord_CL, i), b = listPoint(s.ActualCo_ord_CL, i + 1);
            QPoint c;
            // Skips repeated points, which have no direction, and stretches of the service that do
            // not meet the member. A service that bends can cross the same member more than once
            // and then gives a hole for each crossing.
            if (a == b || !KelvraCompMath::FindLineCommonPoint(ms, me, a, b, 0, c))
                continue;
            // The position is measured from the member's start, so swapping its ends changes the
            // texts.
            const int p = KelvraCompMath::RoundReal(KelvraCompMath::FindDistanceBetweenPoints(ms, c));
            int w = shape == 0 ? s.ServiceDepth : s.ServiceWidth;
            bool elongated = false;
            if (!s.ServiceFlexible && i + 1 < s.ActualCo_ord_Left.size() && i + 1 < s.ActualCo_ord_Right.size()) {
                // a rigid duct crossing at a slant cuts a longer hole
                QPoint l, r;
                if (KelvraCompMath::FindLineIntersectPoint(ms, me, listPoint(s.ActualCo_ord_Left, i),
                                                           listPoint(s.ActualCo_ord_Left, i + 1), l) &&
                    KelvraCompMath::FindLineIntersectPoint(ms, me, listPoint(s.ActualCo_ord_Right, i),
                                                           listPoint(s.ActualCo_ord_Right, i + 1), r)) {
                    // The distance between the crossings of the two duct edges is the length cut
                    // along the member. A duct 200 wide crossing at 45 degrees cuts about 283,
                    // which replaces the 200. A square crossing leaves the nominal width, and a
                    // flexible service is not measured this way.
                    const int across = KelvraCompMath::RoundReal(KelvraCompMath::FindDistanceBetweenPoints(l, r));
                    if (across > w) {
                        w = across;
                        elongated = true;
                    }
                }
            }
            const bool fits = w <= MaximumManufacturedHole;
            // An oversized hole is reported through TooLarge and left out of the texts; the
            // remaining crossings are still worked out.
            if (!fits) {
                TooLarge = true;
                continue;
            }
            // A round duct lengthened by its slant is written as an oval, keeping its diameter as
            // the depth: 200 at 45 degrees gives 200, 283 and the position.
            if (shape == 1 || (shape == 0 && elongated))
                OvalHoles += values({s.ServiceDepth, w, p});
            else if (shape == 2)
                SquareHoles += values({s.ServiceDepth, w, p});
            else if (shape == 0)
                RoundHoles += values({w, p});
        }
    }
}

void UpdateFloorBeamHoleStrings(MaterialCodeTypeSet mct, const QString& SystemPath, int CurrFloor, QString& Marks,
                                TTakeoffData& PTOD)
{
    Marks.clear();
    // The marks are gathered before any beam is handled, because SetHoleStr_ moves the current
    // service itself and would upset a walk still in progress. With no services left on the floor
    // the list is empty, and beams that still store holes have them cleared below.
    QStringList services;
    for (bool more = PTOD.SetServicedataToStart(CurrFloor); more; more = PTOD.SetNextServiceData())
        services.append(Int_to_Str(PTOD.GetServiceDataPtr()->SearchMark));
    TElementList* beams = PTOD.GetElementData().GetFloorBeamstartPtr(CurrFloor);
    if (!beams)
        return;
    for (TElemenData& beam : *beams) {
        QString square, round, oval;
        bool tooLarge = false;
        SetHoleStr_(QString(), beam.StartActualCo_ord, beam.EndActualCo_ord, PTOD,
                    KelvraCompTimber::GetTimberManufactured(mct, SystemPath, beam.Material), services, CurrFloor,
                    square, round, oval, tooLarge);
        // An unchanged beam is left alone, so its MemberOK and its schedule entry keep their
        // state.
        if (square == beam.SquareHoleStr && round == beam.RoundHoleStr && oval == beam.OvalHoleStr)
            continue;
        beam.SquareHoleStr = square;
        beam.RoundHoleStr = round;
        beam.OvalHoleStr = oval;
        beam.MemberOK = false;
        for (TSchedulePointer& entry : PTOD.GetStartMemberSchedule()) {
            if (entry.SearchMark != beam.SearchMark)
                continue;
            // The schedule entry and its supply records carry their own copies of the hole texts,
            // so they are changed along with the beam. The first entry with the beam's search mark
            // is the one updated.
            entry.SizeOK = false;
            for (TSupplyListRecord& supply : entry.NewSupplyList) {
                supply.SquareHoleStr_ = square;
                supply.RoundHoleStr_ = round;
                supply.OvalHoleStr = oval;
            }
            break;
        }
        Marks += beam.Mark + u',';
    }
}

bool CheckServicesThroughSolidTimber(MaterialCodeTypeSet mct, TTakeoffData& PTOD, const QString& SystemPath)
{
    QString marks;
    for (int f = 1; f <= PTOD.GetNumberOfFloors(); ++f) {
        if (!PTOD.SetServicedataToStart(f))
            continue;
        if (const TElementList* beams = PTOD.GetElementData().GetFloorBeamstartPtr(f)) {
            for (const TElemenData& beam : *beams) {
                // Passes over a beam supplied by others unless it is to be designed here.
                if (!(beam.DesignBeam || !beam.BeamSuppliedByOthers))
                    continue;
                if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, beam.Material))
                    continue;
                if (CheckSquareHole(beam.SquareHoleStr) || CheckRoundHole(beam.RoundHoleStr) ||
                    CheckOvalHole(beam.OvalHoleStr))
                    marks += beam.Mark + u',';
            }
        }
        const TJoistAreaList* areas = PTOD.GetJoistData().GetJoistAreaList(f);
        if (!areas)
            continue;
        for (const TJoistData& area : *areas) {
            if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, area.Material))
                continue;
            for (const TJoistPointData& j : area.StartJoistPointData) {
                if (CheckSquareHole(j.SquareHoleStr) || CheckRoundHole(j.RoundHoleStrJ) ||
                    CheckOvalHole(j.OvalHoleStr)) {
                    // One joist with a large hole is enough to name the area, so the mark is added
                    // once and the rest of its joists are skipped.
                    marks += area.Mark + u',';
                    break;
                }
            }
        }
    }
    if (marks.isEmpty())
        return false;
    // Removes the comma after the last mark; the text is known not to be empty here.
    marks.chop(1);
    PromptRequest request;
    request.type = mtCustom;
    request.text = QStringLiteral("One or more penetrations were found to pass through the following marks.") +
                   u'\n' + marks + u'\n' +
                   QStringLiteral("These marks are solid timber. A penetration can only be a maximum of ") +
                   Int_to_Str(MaximumSolidTimberHole) + QStringLiteral("mm diameter/edge.") + u'\n' +
                   QStringLiteral("Please check the services that pass through these members and adjust the size "
                                  "of these services before continuing.");
    request.buttons = mbOK;
    showPrompt(request);
    // True means the warning was shown, not that the services passed.
    return true;
}

} // namespace TakeoffUtilities
