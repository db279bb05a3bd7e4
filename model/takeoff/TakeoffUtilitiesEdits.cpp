/*
 * Moves an element of a floor, makes an offset copy of one, and asks before a supporting element
 * is moved or deleted. Elements are found by search mark: the kinds are tried in turn and the
 * first that holds the mark is taken. MoveCurrentLine shifts the element, then the joist corners
 * and member ends tied to it, and lastly has the screen coordinates worked out.
 * OffSetCurrentElement copies the source, runs that same move on the copy's new mark, and then
 * sees to hole warnings, bearing marks and schedule entries. The job PTOD is shared by all these
 * steps, and its Set calls choose the record that the following Get and Put calls work on.
 */
#include "model/takeoff/TakeoffUtilities.h"
#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/TakeoffServiceHoles.h"

#include <QList>

#include <cmath>
#include <vector>

namespace TakeoffUtilities {

namespace {

// Whether a floor beam, a lintel or an internal bearer of the floor bears
// on the element of that search mark.
bool CheckCurrentelement(int SearchMark, int CurrFloor, const TTakeoffData& PTOD)
{
    // Goes by the bearing marks stored at the two ends of each member and not by geometry, so the
    // answer is as current as those marks. Either list, and the sub-floor data, may be null for a
    // floor.
    const TTakeoffElementData& elements = PTOD.GetElementData();
    for (const TElementList* list : {elements.floorBeams(CurrFloor), elements.lintels(CurrFloor)})
        if (list)
            for (const TElemenData& e : *list)
                if (e.LeftBearMark == SearchMark || e.RightBearMark == SearchMark)
                    return true;
    if (const TStartSubFloorData* sub = PTOD.GetSubFloorData().floorLists(CurrFloor))
        for (const TInternalBearerRecord& b : sub->StartInternalBearerRecord)
            if (b.StartBearMark == SearchMark || b.EndBearMark == SearchMark)
                return true;
    return false;
}

// The wording for a list says "may be supporting", which holds however many of the selected
// elements carry something.
QString supportQuestion(bool Moving, bool List)
{
    if (Moving)
        return List ? QStringLiteral("The selected elements may be supporting other members.\n"
                                     "By moving these element the spans of overlying members may be calculated "
                                     "incorrect\n"
                                     "even though they may be drawn correct.  It is recommended that you first "
                                     "delete\n"
                                     "the members supported by the member you wish to move and then move the "
                                     "member.\n"
                                     "Do you wish to move the selected elements?")
                    : QStringLiteral("The selected element is supporting other members.\n"
                                     "By moving this element the spans of overlying members may be calculated "
                                     "incorrect\n"
                                     "even though they may be drawn correct.  It is recommended that you first "
                                     "delete\n"
                                     "the members supported by the member you wish to move and then move the "
                                     "member.\n"
                                     "Do you wish to move the selected element?");
    return List ? QStringLiteral("The selected elements may be supporting other members.\n"
                                 "By deleting these element the spans of overlying members may be calculated "
                                 "incorrect.\n"
                                 "Do you wish to delete the selected elements?")
                : QStringLiteral("The selected element is supporting other members.\n"
                                 "By deleting this element the spans of overlying members may be calculated "
                                 "incorrect.\n"
                                 "Do you wish to delete the selected element?");
}

// Both ends take the same offset, so the line keeps its length and direction.
void moveLine(QPoint& Start, QPoint& End, const QPoint& Offset)
{
    Start += Offset;
    End += Offset;
}

// The points are stored as text, so each one is read, shifted and written back in its place.
void movePointList(QStringList& points, const QPoint& Offset)
{
    for (int i = 0; i < points.size(); ++i) {
        QPoint p;
        GetPointfromList(points, i, p);
        points[i] = PointToString(p + Offset);
    }
}

// Gives the first record with the mark, or null when there is none or the list itself is null. The
// pointer leads into the list, so it must not be used after records are added or removed.
template <typename List>
auto* findMark(List* list, int SearchMark)
{
    using Record = typename List::value_type;
    Record* found = nullptr;
    if (list)
        for (Record& r : *list)
            if (r.SearchMark == SearchMark) {
                found = &r;
                break;
            }
    return found;
}

// Moves the element itself; true when one of the kinds held the mark.
bool moveElement(MaterialCodeTypeSet mct, const QPoint& Offset, int SearchMark, int CurrFloor,
                 int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                 const QString& SystemPath, const QString& DataBaseSystemPath,
                 const QString& OrigionalDataBaseSystemPath, TTakeoffData& PTOD, bool& ServiceMoved)
{
    // The Set call both tests for the mark and selects the truss, so the reads and writes inside
    // the branch concern that truss. The kinds selected this way further down work alike.
    if (PTOD.SetGirderTrussData(SearchMark, CurrFloor)) {
        PTOD.PutGirderTrussActualStartPoint(PTOD.GetGirderTrussActualStartPoint() + Offset);
        PTOD.PutGirderTrussActualEndPoint(PTOD.GetGirderTrussActualEndPoint() + Offset);
        return true;
    }
    TSubFloorDataClass& subFloor = PTOD.GetSubFloorData();
    TStartSubFloorData* sub = subFloor.floorLists(CurrFloor);
    // Bearers and boundary segments need their layout worked out anew after a move. This must run
    // once the points are shifted, since it starts from them.
    const auto layOut = [&] {
        subFloor.DetermineSubFloorLayOut(mct, CurrFloor, SearchMark, ClientDataOverrideMaximumStockLength, true, true,
                                         true, ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath,
                                         OrigionalDataBaseSystemPath, &PTOD, false);
    };
    // A floor without sub-floor data gives a null sub, which is treated as holding no such mark.
    // The control line and the six points at the bearer's ends shift together, so they agree when
    // the layout runs.
    if (TInternalBearerRecord* b = sub ? findMark(&sub->StartInternalBearerRecord, SearchMark) : nullptr) {
        moveLine(b->StartControlPoint, b->EndControlPoint, Offset);
        for (QPoint* p : {&b->StartPointLeft, &b->StartPointRight, &b->StartPointCenter, &b->EndPointLeft,
                          &b->EndPointRight, &b->EndPointCenter})
            *p += Offset;
        layOut();
        return true;
    }
    // A boundary segment of a sub-floor moves by its drawn line; the
    // layout gives it its faces again.
    if (TSubExternalBoundary* s = sub ? findMark(&sub->StartExternalBoundary, SearchMark) : nullptr) {
        moveLine(s->ActualStartPoint, s->ActualEndPoint, Offset);
        layOut();
        return true;
    }
    TTakeoffWallData& walls = PTOD.GetTakeoffWallData();
    if (TWallData* w = findMark(walls.ExternalList(CurrFloor), SearchMark)) {
        moveLine(w->StartActualCo_ord, w->EndActualCo_ord, Offset);
        moveLine(w->StartIntActual, w->EndIntActual, Offset);
        // A cavity line whose ends coincide is left alone. Shifting it would gain nothing, as the
        // ends would still coincide.
        if (w->StartCavity1Actual != w->EndCavity1Actual)
            moveLine(w->StartCavity1Actual, w->EndCavity1Actual, Offset);
        if (w->StartCavity2Actual != w->EndCavity2Actual)
            moveLine(w->StartCavity2Actual, w->EndCavity2Actual, Offset);
        return true;
    }
    if (TWallData* w = findMark(walls.InternalList(CurrFloor), SearchMark)) {
        moveLine(w->StartActualCo_ord, w->EndActualCo_ord, Offset);
        moveLine(w->StartIntActual, w->EndIntActual, Offset);
        return true;
    }
    TTakeoffElementData& elements = PTOD.GetElementData();
    // Entered and actual points shift separately, so a difference between them survives: an
    // entered start at 0 and an actual one at 50 become 100 and 150 after a move of 100.
    if (TElemenData* e = findMark(elements.GetFloorBeamstartPtr(CurrFloor), SearchMark)) {
        moveLine(e->EnteredStartPoint, e->EnteredEndPoint, Offset);
        moveLine(e->StartActualCo_ord, e->EndActualCo_ord, Offset);
        moveLine(e->StartIntActual, e->EndIntActual, Offset);
        return true;
    }
    if (TElemenData* e = findMark(elements.GetLintelsstartPtr(CurrFloor), SearchMark)) {
        // Unlike a beam, a lintel has its entered points set to the moved actual ones, so an
        // earlier difference between them is lost: entered 0 and actual 50, moved by 100, both
        // become 150.
        moveLine(e->StartActualCo_ord, e->EndActualCo_ord, Offset);
        e->EnteredStartPoint = e->StartActualCo_ord;
        e->EnteredEndPoint = e->EndActualCo_ord;
        moveLine(e->StartIntActual, e->EndIntActual, Offset);
        return true;
    }
    if (PTOD.SetPosts(SearchMark, CurrFloor)) {
        QPoint p;
        PTOD.GetPostsActual(p);
        PTOD.PutPostsActual(p + Offset);
        return true;
    }
    if (PTOD.SetToilets(SearchMark, CurrFloor)) {
        QPoint p;
        PTOD.GetToiletsActual(p);
        PTOD.PutToiletsActual(p + Offset);
        return true;
    }
    TTakeConstructData& lines = PTOD.GetConstructData();
    // The line is read out as two points and put back shifted, since it is held by the
    // construction data as its current record.
    if (lines.SetConstructData(SearchMark, CurrFloor)) {
        QPoint s;
        QPoint e;
        lines.GetConstructActual(s, e);
        lines.PutConstructActual(s + Offset, e + Offset);
        return true;
    }
    if (PTOD.SetServiceData(SearchMark, CurrFloor)) {
        TServiceData* service = PTOD.GetServiceDataPtr();
        movePointList(service->ActualCo_ord_CL, Offset);
        // on the screen Y runs down: the offset's screen image is the
        // difference of two converted points
        const QPoint screenOffset = PTOD.ConverttoScreen(Offset, false) - PTOD.ConverttoScreen(QPoint(0, 0), false);
        // The screen lists need an offset of their own, because model and screen differ in the
        // sense of Y. Subtracting the image of the zero point leaves the pure shift, without the
        // origin of the screen.
        movePointList(service->ScreenCentreCo_ord, screenOffset);
        movePointList(service->ScreenLeft, screenOffset);
        movePointList(service->ScreenRight, screenOffset);
        // Set here and nowhere cleared, so the caller must start it at false to learn whether this
        // move shifted a service.
        ServiceMoved = true;
        return true;
    }
    // No kind held the mark, so nothing has been moved.
    return false;
}

// The corners of the joist areas of the floor that lie on the element: the
// element's own boundary records and the neighbouring ends of the records
// before and after them (the boundary is a closed ring). Each corner moves
// once, however many of its records name the element.
void moveJoistCorners(TTakeoffData& PTOD, int SearchMark, int CurrFloor, const QPoint& Offset)
{
    // Works in two passes, first flagging the ends to move and then moving them. Shifting at once
    // would move a corner twice where two neighbouring records both name the element.
    TJoistAreaList* areas = PTOD.GetJoistData().GetJoistAreaList(CurrFloor);
    if (!areas)
        return;
    for (TJoistData& a : *areas) {
        QList<TJoistBoundaryRecord>& ring = a.StartJoistBoundaryRecord;
        const qsizetype n = ring.size();
        std::vector<bool> moveStart(std::size_t(n), false);
        std::vector<bool> moveEnd(std::size_t(n), false);
        bool found = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (ring.at(i).SearchMark != SearchMark)
                continue;
            found = true;
            moveStart[std::size_t(i)] = true;
            moveEnd[std::size_t(i)] = true;
            // The ring closes through the remainder: with four records and i = 0, the end of
            // record 3 and the start of record 1 are flagged. Adding n before taking 1 away keeps
            // the index from going negative.
            moveEnd[std::size_t((i + n - 1) % n)] = true;
            moveStart[std::size_t((i + 1) % n)] = true;
        }
        // Areas that do not touch the element keep their corners, and their layout flag is left as
        // it was.
        if (!found)
            continue;
        for (qsizetype i = 0; i < n; ++i) {
            if (moveStart[std::size_t(i)])
                ring[i].StartExtent += Offset;
            if (moveEnd[std::size_t(i)])
                ring[i].EndExtent += Offset;
        }
        // The corners have changed, so the area is flagged to have its layout calculated.
        a.CalculateLayout_ = true;
    }
}

// The ends of the members that bear on the element follow it.
void moveBearingEnds(TTakeoffData& PTOD, int SearchMark, int CurrFloor, const QPoint& Offset)
{
    // An end takes the whole offset. A member with both ends on the element therefore shifts as it
    // is, while one with a single end there can change in length and direction.
    TTakeoffElementData& elements = PTOD.GetElementData();
    for (TElementList* list : {elements.GetFloorBeamstartPtr(CurrFloor), elements.GetLintelsstartPtr(CurrFloor)})
        if (list)
            for (TElemenData& e : *list) {
                if (e.LeftBearMark == SearchMark)
                    e.StartActualCo_ord += Offset;
                if (e.RightBearMark == SearchMark)
                    e.EndActualCo_ord += Offset;
            }
    // Bearers follow by their control points, which are the ends that their bearing marks refer
    // to.
    if (TStartSubFloorData* sub = PTOD.GetSubFloorData().floorLists(CurrFloor))
        for (TInternalBearerRecord& b : sub->StartInternalBearerRecord) {
            if (b.StartBearMark == SearchMark)
                b.StartControlPoint += Offset;
            if (b.EndBearMark == SearchMark)
                b.EndControlPoint += Offset;
        }
}

// The kind of record that was copied, which decides the later steps. External and internal walls
// share one value because nothing after the copy treats them differently; None means that no kind
// held the mark.
enum class CopiedKind { None, Boundary, Bearer, Wall, FloorBeam, Lintel, Construct, Service, GirderTruss };

} // namespace

// Returns true when the edit may go ahead. With CheckFlag off it agrees at once, without looking
// for supported members or asking.
bool OKToDeleteLine_(int SearchMark, int CurrFloor, const QStringList* SelectionList, const TTakeoffData& PTOD,
                     bool Moving, bool CheckFlag)
{
    if (!CheckFlag)
        return true;
    // A selection list replaces SearchMark altogether, so an empty list leaves no marks to check
    // and the answer is true.
    QList<int> marks;
    if (SelectionList) {
        // The mark is the first word of an entry. Empty parts are skipped, so leading blanks do no
        // harm: "  17 abc" gives 17.
        for (const QString& entry : *SelectionList)
            marks.append(KelvraCompString::Str_to_Int(entry.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty)));
    } else {
        marks.append(SearchMark);
    }
    // The first supporting mark raises the question, and the answer stands for the whole
    // selection, so the user is asked at most once. Anything but Yes counts as a refusal.
    for (int mark : marks)
        if (CheckCurrentelement(mark, CurrFloor, PTOD))
            return newkelvrawerr::KELVRAMessageDlg(supportQuestion(Moving, SelectionList != nullptr), mtWarning,
                                                   mbYes | mbNo, 0) == mrYes;
    return true;
}

// Shifts the element of that mark together with what is tied to it. No question is asked here; a
// caller that wants one uses OKToDeleteLine_ beforehand.
void MoveCurrentLine(MaterialCodeTypeSet mct, const QPoint& Offset, int SearchMark, int CurrFloor,
                     int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                     const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, TTakeoffData& PTOD, bool& ServiceMoved)
{
    moveElement(mct, Offset, SearchMark, CurrFloor, ClientDataOverrideMaximumStockLength,
                ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD,
                ServiceMoved);
    // The corners and bearing ends are found by mark and not by position, so it does not matter to
    // them that the element has already moved.
    moveJoistCorners(PTOD, SearchMark, CurrFloor, Offset);
    moveBearingEnds(PTOD, SearchMark, CurrFloor, Offset);
    // Comes last, so that the screen coordinates are worked out from the points as they stand
    // after all three moves.
    PTOD.CalcScreenCoordinate_(mct, PTOD.ConvertPointtoScreen(PTOD.GetMinX()),
                               PTOD.ConvertPointtoScreen(PTOD.GetMinY()), CurrFloor, SystemPath);
}

// Returns the mark of the copy, or -1 when no kind holds the mark or the copy fails. The source
// stays where it is, as only the copy is moved.
int OffSetCurrentElement(MaterialCodeTypeSet mct, int SearchMark, int CurrFloor, int Distance, int XFactor,
                         int YFactor, int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                         const QString& SystemPath, const QString& DataBaseSystemPath,
                         const QString& OrigionalDataBaseSystemPath, const QString& FPath, const QString& FName,
                         TTakeoffData& PTOD, const TTakeoffSystemdata& TakeoffSystemdata,
                         TLumoraClientdata* LumoraClientdata, TLumoraSystemData* LumoraSystemData, bool Schedule)
{
    // 1. the copy, of the first kind that holds the mark; the source is
    // copied out first, as the copy goes into the list it stands in
    CopiedKind kind = CopiedKind::None;
    // Stays negative until a copy succeeds, which is how a failed copy is told apart further down.
    int newMark = -1;
    // The source's line, kept for working out the direction of the offset after the copy has been
    // made.
    QPoint lineStart;
    QPoint lineEnd;
    TSubFloorDataClass& subFloor = PTOD.GetSubFloorData();
    TStartSubFloorData* sub = subFloor.floorLists(CurrFloor);
    TTakeoffWallData& walls = PTOD.GetTakeoffWallData();
    TTakeoffElementData& elements = PTOD.GetElementData();
    // The pointer from findMark leads into the list that is about to grow, so the record is taken
    // by value before the copy call. The branches below do the same for their own lists.
    if (const TSubExternalBoundary* s = sub ? findMark(&sub->StartExternalBoundary, SearchMark) : nullptr) {
        const TSubExternalBoundary source = *s;
        lineStart = source.ActualStartPoint;
        lineEnd = source.ActualEndPoint;
        newMark = subFloor.CopySubFloorExternalData(mct, CurrFloor, ClientDataOverrideMaximumStockLength,
                                                    ClientDataUseMaximumStockLengths, PTOD.LastMark, SystemPath,
                                                    DataBaseSystemPath, OrigionalDataBaseSystemPath, FPath, FName,
                                                    &PTOD, TakeoffSystemdata, source);
        kind = CopiedKind::Boundary;
    } else if (const TInternalBearerRecord* b = sub ? findMark(&sub->StartInternalBearerRecord, SearchMark)
                                                    : nullptr) {
        // The bearer's control points give the direction here, the same points that
        // MoveCurrentLine later shifts.
        const TInternalBearerRecord source = *b;
        lineStart = source.StartControlPoint;
        lineEnd = source.EndControlPoint;
        newMark = subFloor.CopySubFloorBearerData(mct, CurrFloor, PTOD.LastMark, SystemPath, FPath, FName, &PTOD,
                                                  TakeoffSystemdata, source);
        kind = CopiedKind::Bearer;
    } else if (const TWallData* w = findMark(walls.ExternalList(CurrFloor), SearchMark)) {
        // External walls are tried before internal ones. The last argument of the copy call tells
        // which of the two the wall is, and the copy is then handled as a plain wall.
        const TWallData source = *w;
        lineStart = source.StartActualCo_ord;
        lineEnd = source.EndActualCo_ord;
        newMark = walls.CopyWallData(CurrFloor, PTOD.LastMark, source, true);
        kind = CopiedKind::Wall;
    } else if (const TWallData* w = findMark(walls.InternalList(CurrFloor), SearchMark)) {
        const TWallData source = *w;
        lineStart = source.StartActualCo_ord;
        lineEnd = source.EndActualCo_ord;
        newMark = walls.CopyWallData(CurrFloor, PTOD.LastMark, source, false);
        kind = CopiedKind::Wall;
    } else if (const TElemenData* e = findMark(elements.GetFloorBeamstartPtr(CurrFloor), SearchMark)) {
        // Beams and lintels share one copy call and are told apart by its first flag. Their kinds
        // stay separate, because the supports and the schedule entry are handled by kind later on.
        const TElemenData source = *e;
        lineStart = source.StartActualCo_ord;
        lineEnd = source.EndActualCo_ord;
        newMark = elements.CopyCurrentElementData(mct, CurrFloor, PTOD.LastMark, TakeoffSystemdata, SystemPath, FPath,
                                                  FName, PTOD, true, false, source);
        kind = CopiedKind::FloorBeam;
    } else if (const TElemenData* e = findMark(elements.GetLintelsstartPtr(CurrFloor), SearchMark)) {
        const TElemenData source = *e;
        lineStart = source.StartActualCo_ord;
        lineEnd = source.EndActualCo_ord;
        newMark = elements.CopyCurrentElementData(mct, CurrFloor, PTOD.LastMark, TakeoffSystemdata, SystemPath, FPath,
                                                  FName, PTOD, false, false, source);
        kind = CopiedKind::Lintel;
    } else if (PTOD.GetConstructData().SetConstructData(SearchMark, CurrFloor)) {
        // The Set call in the condition has made this the current record, so the pointer may be
        // read here.
        const TConstructData source = *PTOD.GetConstructData().GetConstructDataPtr();
        lineStart = source.StartActualCo_ord;
        lineEnd = source.EndActualCo_ord;
        newMark = PTOD.GetConstructData().CopyCurrentConstructdata(CurrFloor, PTOD.LastMark, &PTOD, source);
        kind = CopiedKind::Construct;
    } else if (PTOD.SetServiceData(SearchMark, CurrFloor)) {
        const TServiceData source = *PTOD.GetServiceDataPtr();
        // a service is offset square to its first leg
        GetPointfromList(source.ActualCo_ord_CL, 0, lineStart);
        // Only the first two points count, so a service that turns a corner is still shifted as a
        // whole, square to its first leg.
        GetPointfromList(source.ActualCo_ord_CL, 1, lineEnd);
        newMark = PTOD.CopyCurrentServiceData(CurrFloor, source);
        kind = CopiedKind::Service;
    } else if (PTOD.SetGirderTrussData(SearchMark, CurrFloor)) {
        const TGirderTrussData source = *PTOD.GetGirderTrussDataPtr();
        lineStart = source.ActualStartPoint;
        lineEnd = source.ActualEndPoint;
        newMark = PTOD.CopyCurrentGirderTrussData(CurrFloor, source);
        kind = CopiedKind::GirderTruss;
    }
    // Leaves before anything is moved, asked or scheduled.
    if (kind == CopiedKind::None || newMark < 0)
        return -1;

    // 2. square to the source's line (folded angle a): X from sin a, Y from
    // cos a, the factors choosing the side
    const double a = KelvraCompMath::GetLineAngle(lineStart, lineEnd, true);
    // A line at angle 0 shifts in Y only: Distance 300 and YFactor -1 give (0, -300). At 90 it
    // shifts in X only, and at 45 a Distance of 1000 with factors 1 and -1 gives (707, -707). The
    // absolute value drops the sign of the sine, the cosine and Distance, so the side depends on
    // the factors alone.
    const QPoint offset(KelvraCompMath::RoundReal(std::fabs(KelvraCompMath::DSin(a) * Distance) * XFactor),
                        KelvraCompMath::RoundReal(std::fabs(KelvraCompMath::DCos(a) * Distance) * YFactor));

    // 3. the copy moves
    bool serviceMoved = false;
    // The new mark is passed and not SearchMark, so the copy moves away from the source it was
    // laid upon.
    MoveCurrentLine(mct, offset, newMark, CurrFloor, ClientDataOverrideMaximumStockLength,
                    ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                    PTOD, serviceMoved);

    // 4. beams the moved service crosses
    if (serviceMoved) {
        // The marks come back as one comma-separated text. A closing comma is cut off, "B1,B2,"
        // becoming "B1,B2", and an empty text means there is nothing to report.
        QString marks;
        UpdateFloorBeamHoleStrings(mct, SystemPath, CurrFloor, marks, PTOD);
        if (marks.endsWith(QLatin1Char(',')))
            marks.chop(1);
        if (!marks.isEmpty())
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The following beams may be affected by moving the "
                                                            "service : ") +
                                             marks +
                                             QStringLiteral(". Check that the size for these marks are still "
                                                            "suitable."));
    }

    // 5. a copied beam or lintel finds its supports at its new place
    TElemenData* copiedElement = nullptr;
    // Selects the copy by its new mark, so the pointer leads to it and not to the source. For
    // other kinds the pointer stays null and the search for supports is skipped.
    if (kind == CopiedKind::FloorBeam && elements.SetFloorBeam(newMark, CurrFloor))
        copiedElement = elements.GetFloorBeamPtr();
    else if (kind == CopiedKind::Lintel && elements.SetLintels(newMark, CurrFloor))
        copiedElement = elements.GetLintelsPtr();
    if (copiedElement)
        elements.FindElementBearingMarks(*copiedElement, SystemPath, CurrFloor, &PTOD);

    // 6. schedule entries of a copied member
    TakeoffOutputs* outputs = takeoffOutputs();
    // Without a schedule or an output object the work ends here; the copy is already made, moved
    // and valid as a result.
    if (!Schedule || !outputs)
        return newMark;
    TakeoffOutputContext context = TakeoffOutputContext::forEdit(
        mct, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, LumoraClientdata, LumoraSystemData);
    // Worked on as a separate list and put back at the end, so the returns in between leave the
    // job's schedule as it was.
    QList<TSchedulePointer> schedule = PTOD.GetStartMemberSchedule();
    if (kind == CopiedKind::Bearer) {
        // The record is looked up by its new mark, as the source belongs to another record. sub
        // cannot be null here, because the kind is Bearer only if the source was found in its
        // list.
        const TInternalBearerRecord* b = findMark(&sub->StartInternalBearerRecord, newMark);
        // A bearer without a mark text gets no schedule entry, though the copy itself stands.
        if (!b || b->Mark.isEmpty())
            return newMark;
        // One entry goes in per design span: three spans give entries with indexes 0, 1 and 2, all
        // under the same new mark.
        const qsizetype spans = b->DesignSpanStr.size();
        context.CostProfile = context.timberCostProfile(FPath, FName);
        for (qsizetype i = 0; i < spans; ++i) {
            // The reference is filled at once, before the next entry is added, because a growing
            // list can move its entries and leave an older reference hanging.
            TSchedulePointer& entry = TakeOffScheduleUnit::AddSchedulePointer_(schedule, CurrFloor, newMark, 0);
            outputs->SetSubFloorInternalBearersMemberSchedulePtr(context, entry, PTOD, CurrFloor, newMark, int(i));
        }
    } else if (kind == CopiedKind::FloorBeam || kind == CopiedKind::Lintel) {
        context.CostProfile = context.timberCostProfile(FPath, FName);
        // A beam or lintel gets a single entry, filled by the call that belongs to its kind.
        TSchedulePointer& entry = TakeOffScheduleUnit::AddSchedulePointer_(schedule, CurrFloor, newMark, 0);
        if (kind == CopiedKind::FloorBeam)
            outputs->SetFloorBeamMemberSchedulePtr(context, entry, PTOD, CurrFloor, newMark);
        else
            outputs->SetLintelMemberSchedulePtr(context, entry, PTOD, CurrFloor, newMark);
    } else {
        // Boundaries, walls, construction lines, services and girder trusses get no entry here, so
        // the schedule need not be written back.
        return newMark;
    }
    // Until this call the new entries exist only in the local list.
    PTOD.PutStartMemberSchedule(schedule);
    return newMark;
}

} // namespace TakeoffUtilities
