// Adding, changing, moving and deleting floor beams and lintels, their
// creation numbers, and the point and line searches of the plan editor.
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"

#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

// Reach of the line pick, measured against screen points. The point search takes its reach from
// its caller as OffsetDist instead.
constexpr int LineTolerance = 10;

// The end ordering of every element: start at the smaller X, or at the
// same X at the smaller Y.
bool endsOutOfOrder(const QPoint& start, const QPoint& end)
{
    // A line from (900, 100) to (300, 100) is out of order, and so is one from (300, 400) to (300,
    // 100). Two equal points count as in order, so a line of no length is left as it is.
    return end.x() < start.x() || (end.x() == start.x() && end.y() < start.y());
}

// Writes the form pairMoves reads back: mark 12 becoming 13 gives "12 13".
QString markPair(int oldMark, int newMark)
{
    return KelvraCompString::Int_to_Str(oldMark) + QLatin1Char(' ') + KelvraCompString::Int_to_Str(newMark);
}

// The moves of an "old new" pair list; the first pair naming a mark is the
// one that counts. Read once, so that a whole floor's references follow a
// long list without reading it again for each.
QHash<int, int> pairMoves(const QStringList& pairs)
{
    // A pair with fewer than two fields, or with a field that is not a whole number, is passed
    // over and the rest are still read. Fields after the second are ignored.
    QHash<int, int> moves;
    moves.reserve(pairs.size());
    for (const QString& pair : pairs) {
        const QStringList f = pair.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 2)
            continue;
        bool okOld = false;
        bool okNew = false;
        const int oldMark = f[0].toInt(&okOld);
        const int newMark = f[1].toInt(&okNew);
        // The contains test is what lets the first pair win, because insert on a QHash replaces
        // the value already there. With "5 6" and then "5 9", mark 5 goes to 6.
        if (okOld && okNew && !moves.contains(oldMark))
            moves.insert(oldMark, newMark);
    }
    return moves;
}

// An entry of the point search's list for this kind at this actual point.
bool listed(const QStringList& list, const QString& label, const QPoint& actual)
{
    // The coordinates are compared as text, in the plain decimal form in which the point search
    // writes them.
    const QString x = QString::number(actual.x());
    const QString y = QString::number(actual.y());
    for (const QString& entry : list) {
        const QStringList f = entry.split(QLatin1Char(','));
        // Fields 2 and 3 are the actual X and Y. The mark in field 1 is not compared, so two beams
        // that end at the same point share one entry. Nor does the kind of line count, so a skin
        // end and a control line end at one point also share an entry.
        if (f.size() >= 4 && f[0].contains(label) && f[2] == x && f[3] == y)
            return true;
    }
    return false;
}

// Lets code that knows just the TakeoffElementSearches interface run the two element searches. It
// holds no state: the element data to search comes in with the call, and results go straight back
// through the caller's references.
class ElementSearchRoutines final : public TakeoffElementSearches {
public:
    bool SearchElementForPointMatch(const TTakeoffElementData& Elements, int X, int Y, int OffsetDist, int CurrFloor,
                                    bool SnapInternalLines, double& Dist, QPoint& CurrActualPoint,
                                    QPoint& CurrScreenPoint, QStringList* List, bool IsFloorPlan) const override
    {
        return Elements.SearchElementForPointMatch(X, Y, OffsetDist, CurrFloor, SnapInternalLines, Dist,
                                                   CurrActualPoint, CurrScreenPoint, List, IsFloorPlan);
    }
    bool SearchElementForLineMatch(const TTakeoffElementData& Elements, int X, int Y, int CurrFloor, double& Dist,
                                   QPoint& StartP1, QPoint& StartP2, QPoint& EndP1, QPoint& EndP2, int& LineMark,
                                   bool& IntSkin) const override
    {
        return Elements.SearchElementForLineMatch(X, Y, CurrFloor, Dist, StartP1, StartP2, EndP1, EndP2, LineMark,
                                                  IntSkin);
    }
};

} // namespace

const TakeoffElementSearches& TTakeoffElementData::ElementSearches()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. One object can serve every caller because it has no state of its own.
    static const ElementSearchRoutines routines;
    return routines;
}

// The record is appended first, then filled, then placed, because placing works on the whole list
// and the record must already be in it. The result is the search mark, or -1 with nothing added
// when the floor is outside the job.
int TTakeoffElementData::AddNewFloorBeamData(MaterialCodeTypeSet mct, const QString& MK, const QPoint& StartP,
                                             const QPoint& EndP, const QString& D, const QString& Nt,
                                             const QString& Mat, const QString& DepthStr, const QString& WidthStr,
                                             const QString& GradeStr, const QString& GlueLamFinishGradeStr,
                                             const QString& WO, const QString& SystemPath, qint32& LastMark,
                                             int CurrFloor, int LineMark_, const TTakeoffData* PTOD, bool Design,
                                             bool DefaultData, const TDefaultFloorBeamData& DefaultFloorBeamData)
{
    if (!validFloor(CurrFloor))
        return -1;
    TElementList& list = StartElementData[CurrFloor].StartFloorBeam;
    TElemenData* P = AddElementPtr(list, nullptr, LineMark_, LastMark, Design, CurrFloor);
    // The texts and the size go in before the element is placed, since placing works out the skins
    // of the list with this record among them. The 1 is stored as NumberOf_.
    ModifyElementPtr(*P, MK, D, Nt, Mat, DepthStr, WidthStr, GradeStr, GlueLamFinishGradeStr, 1, CurrFloor);
    // Set before placing because the skin line depends on it. An empty WO is stored too, whereas a
    // lintel then keeps the orientation its new record came with.
    P->WallOrientation_ = WO;
    return placeNewElement(mct, list, *P, StartP, EndP, SystemPath, CurrFloor, PTOD, DefaultData,
                           DefaultFloorBeamData);
}

int TTakeoffElementData::AddNewLintelsData(MaterialCodeTypeSet mct, const QString& MK, const QPoint& StartP,
                                           const QPoint& EndP, const QString& D, const QString& Nt,
                                           const QString& Mat, const QString& DepthStr, const QString& WidthStr,
                                           const QString& GradeStr, const QString& GlueLamFinishGradeStr,
                                           const QString& WO, const QString& SystemPath, qint32& LastMark,
                                           int CurrFloor, const TTakeoffData* PTOD, bool DefaultData,
                                           const TDefaultFloorBeamData& DefaultFloorBeamData)
{
    if (!validFloor(CurrFloor))
        return -1;
    TElementList& list = StartElementData[CurrFloor].StartLintels;
    // The -1 asks for a new search mark: with LastMark at 41 the lintel becomes 42 and LastMark
    // follows. Passing true makes it a designed element.
    TElemenData* P = AddElementPtr(list, nullptr, -1, LastMark, true, CurrFloor);
    ModifyElementPtr(*P, MK, D, Nt, Mat, DepthStr, WidthStr, GradeStr, GlueLamFinishGradeStr, 1, CurrFloor);
    // the side drawn decides where the skin line lies, as for a floor beam
    if (!WO.isEmpty())
        P->WallOrientation_ = WO;
    return placeNewElement(mct, list, *P, StartP, EndP, SystemPath, CurrFloor, PTOD, DefaultData,
                           DefaultFloorBeamData);
}

// P must already be a record of the given list, because the last step hands over the list and not
// P. The order matters: entered ends and bearing values first, then the supports, then the
// exchange of ends, then the placing.
int TTakeoffElementData::placeNewElement(MaterialCodeTypeSet mct, TElementList& list, TElemenData& P,
                                         const QPoint& StartP, const QPoint& EndP, const QString& SystemPath,
                                         int CurrFloor, const TTakeoffData* PTOD, bool DefaultData,
                                         const TDefaultFloorBeamData& DefaultFloorBeamData)
{
    P.EnteredStartPoint = StartP;
    P.EnteredEndPoint = EndP;
    // Both ends start at half bearing, with no overhang, no hanger and no connection by others,
    // until the defaults below replace some of it.
    P.FullBearingLeft = 1;
    P.FullBearingRight = 1;
    P.AddOverHangLeft = false;
    P.AddOverHangRight = false;
    P.HangLeft.clear();
    P.HangRight.clear();
    P.HangLeftConnectionDetail_ = 1;
    P.HangRightConnectionDetail = 1;
    P.ConnectionsByOthersLeft = false;
    P.ConnectionsByOthersRight = false;
    P.ConnectionsByOthersTypeLeft = EngineeringSpecification;
    P.ConnectionsByOthersTypeRight = EngineeringSpecification;
    P.ConnectionsByOthersDescriptionLeft.clear();
    P.ConnectionsByOthersDescriptionRight.clear();
    P.OHLengthLeft = 0;
    P.OHLengthRight = 0;
    // the defaults before the ends are worked out, so that they bear as set
    if (DefaultData) {
        // The default goes into the bearing type field, so it is read as one of the type codes 0
        // to 3 and not as a length. Both ends take the same bearing and the same hanger.
        P.FullBearingLeft = DefaultFloorBeamData.DefaultBearingDistance;
        P.FullBearingRight = DefaultFloorBeamData.DefaultBearingDistance;
        P.HangLeft = DefaultFloorBeamData.DefaultJoisthangerName;
        P.HangRight = DefaultFloorBeamData.DefaultJoisthangerName;
    }
    // the support under each end, looked for from the other end
    P.LeftBearMark = -1;
    // Both marks stay at -1 when no PTOD is given, since the support search belongs to it.
    P.RightBearMark = -1;
    if (PTOD) {
        // The first point is the far end and the second the end whose support is wanted, so this
        // call and the next mirror each other. The element's own search mark goes along with them.
        P.LeftBearMark = PTOD->FindElementBearMark(P.EnteredEndPoint, P.EnteredStartPoint, P.LeftIntSkin,
                                                   P.LeftParallel, true, true, P.SearchMark, CurrFloor, SystemPath);
        P.RightBearMark = PTOD->FindElementBearMark(P.EnteredStartPoint, P.EnteredEndPoint, P.RightIntSkin,
                                                    P.RightParallel, true, true, P.SearchMark, CurrFloor, SystemPath);
    }
    // This has to follow the support search, because the exchange takes the per-end values along.
    // For a beam drawn from (900, 100) to (300, 100), the support found at (300, 100) is first
    // held as the right one and becomes the left one here.
    if (endsOutOfOrder(P.EnteredStartPoint, P.EnteredEndPoint))
        SwapStartandEndPoints(P);
    const int mark = P.SearchMark;
    // The whole list is placed, not just P, because the new member may carry others in it, and
    // their ends are pulled back only when a list is given. The false asks for ends worked out at
    // their supports instead of at the entered points.
    SetElementSkinValues(mct, &list, nullptr, SystemPath, CurrFloor, PTOD, false);
    return mark;
}

// Changes the texts, size and count but no coordinates, so a caller that changes the size has to
// place the list again afterwards.
void TTakeoffElementData::ModifyElementPtr(TElemenData& EP, const QString& Mk, const QString& D, const QString& Nt,
                                           const QString& Mat, const QString& FBD, const QString& FBW,
                                           const QString& FBG, const QString& GlueLamFinishGrade_, int NumOf,
                                           int CurrFloor)
{
    // Kept before EP.Mark is overwritten, since the rename at the end needs both marks.
    const QString oldMark = EP.Mark;
    EP.Mark = Mk;
    EP.Description = D;
    EP.Notes = Nt;
    EP.Material = Mat;
    EP.Depth = FBD;
    EP.Width = FBW;
    EP.Grade = FBG;
    EP.GlueLamFinishGrade = GlueLamFinishGrade_;
    EP.NumberOf_ = NumOf;
    // The applied reactions refer to members by mark, so a change from B1 to B2 has to reach them
    // as well. A record that had no mark, such as a new one, has nothing there to rename.
    if (!oldMark.isEmpty() && oldMark != Mk)
        RenameMarkInAppliedReactions(oldMark, Mk, CurrFloor);
}

void TTakeoffElementData::ModifyFloorBeamPtr(MaterialCodeTypeSet mct, const QString& Mk, const QString& D,
                                             const QString& Nt, const QString& Mat, const QString& FBD,
                                             const QString& FBW, const QString& FBG,
                                             const QString& GlueLamFinishGradeStr, const QString& SystemPath,
                                             int NumOf, int CurrFloor, const TTakeoffData* PTOD)
{
    // The record comes from the cursor, but the reactions and the list to place come from
    // CurrFloor. The caller must therefore have set the cursor on that same floor.
    TElemenData* P = FloorBeam.record();
    if (!P || !validFloor(CurrFloor))
        return;
    ModifyElementPtr(*P, Mk, D, Nt, Mat, FBD, FBW, FBG, GlueLamFinishGradeStr, NumOf, CurrFloor);
    // A new size can shift the ends of beams that rest on this one, so the floor's whole beam list
    // is placed again.
    SetElementSkinValues(mct, &StartElementData[CurrFloor].StartFloorBeam, nullptr, SystemPath, CurrFloor, PTOD,
                         false);
}

void TTakeoffElementData::ModifyLintelPtr(MaterialCodeTypeSet mct, const QString& Mk, const QString& D,
                                          const QString& Nt, const QString& Mat, const QString& FBD,
                                          const QString& FBW, const QString& FBG,
                                          const QString& GlueLamFinishGradeStr, const QString& SystemPath, int NumOf,
                                          int CurrFloor, const TTakeoffData* PTOD)
{
    // As for a floor beam, the lintel cursor must stand on a record of CurrFloor before the call.
    TElemenData* P = Lintels.record();
    if (!P || !validFloor(CurrFloor))
        return;
    ModifyElementPtr(*P, Mk, D, Nt, Mat, FBD, FBW, FBG, GlueLamFinishGradeStr, NumOf, CurrFloor);
    // Places the lintels of the floor; its floor beams keep the ends they have.
    SetElementSkinValues(mct, &StartElementData[CurrFloor].StartLintels, nullptr, SystemPath, CurrFloor, PTOD,
                         false);
}

void TTakeoffElementData::MoveLintelToFloorBeam(int LMark, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& floor = StartElementData[CurrFloor];
    auto lintel = std::find_if(floor.StartLintels.begin(), floor.StartLintels.end(),
                               [LMark](const TElemenData& e) { return e.SearchMark == LMark; });
    if (lintel == floor.StartLintels.end())
        return;
    // A cursor pairs a list with an iterator into it. One left on the moved lintel would still
    // name the lintel list while its record sat among the floor beams, and its test against that
    // list's end would no longer hold.
    FloorBeam = Cursor();
    Lintels = Cursor();
    // With floor beams 2, 5 and 9, lintel 7 goes in before 9. When no beam has a greater mark the
    // search gives the end of the list and the lintel goes last.
    auto before = std::find_if(floor.StartFloorBeam.begin(), floor.StartFloorBeam.end(),
                               [LMark](const TElemenData& e) { return e.SearchMark > LMark; });
    // Relinks the list node without copying the record. The search mark does not change, so bear
    // marks that name this element still match it.
    floor.StartFloorBeam.splice(before, floor.StartLintels, lintel);
}

bool TTakeoffElementData::DeleteElementLine(int LineMark, int CurrFloor, QString& DeleteMark, const TTakeoffData*,
                                            QPoint& DeletedMarkStartCoord, QPoint& DeletedMarkEndCoord, bool)
{
    if (!validFloor(CurrFloor))
        return false;
    TStartElementData& floor = StartElementData[CurrFloor];
    // Floor beams are looked through first and the first match ends the search, so one call
    // removes at most one record.
    for (TElementList* list : {&floor.StartFloorBeam, &floor.StartLintels}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [LineMark](const TElemenData& e) { return e.SearchMark == LineMark; });
        if (it == list->end())
            continue;
        // Erasing makes iterators to the record invalid, and either cursor might stand on it, so
        // both are cleared first.
        FloorBeam = Cursor();
        Lintels = Cursor();
        // Copied out before the erase frees the record. DeleteMark is also needed afterwards to
        // clear the reactions. When nothing matches, the three results keep what the caller passed
        // in.
        DeleteMark = it->Mark;
        DeletedMarkStartCoord = it->StartActualCo_ord;
        DeletedMarkEndCoord = it->EndActualCo_ord;
        list->erase(it);
        // an element without a mark names nothing in the reactions
        if (!DeleteMark.isEmpty())
            RemoveMarkFromAppliedReactionsReactions(DeleteMark, CurrFloor);
        return true;
    }
    return false;
}

// With marks 3, 4, 6 and 7, moving 6 to 4 leaves 3 alone and gives 4 to 5, 6 to 4 and 7 to 8.
// Records keep their places in the lists, and bear marks are not touched here: they follow when
// the pairs go to CheckElementSupportsForNewSearchNumber.
void TTakeoffElementData::ChangeElementCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor,
                                                      QStringList& NewMarks)
{
    if (!validFloor(CurrentFloor))
        return;
    TStartElementData& floor = StartElementData[CurrentFloor];
    for (TElementList* list : {&floor.StartFloorBeam, &floor.StartLintels})
        for (TElemenData& e : *list) {
            // The old number is kept because the choice of the new one and the recorded pair both
            // depend on it.
            const int old = e.SearchMark;
            if (old < NewLineMark)
                continue;
            // the highest number a file may hold has nowhere further to go
            e.SearchMark = old == CurrentLineMark                   ? NewLineMark
                           : old == std::numeric_limits<int>::max() ? old
                                                                    : old + 1;
            // For the example above this adds "4 5", "6 4" and "7 8". A mark held at the highest
            // number is recorded too, as a pair of equal numbers.
            NewMarks.append(markPair(old, e.SearchMark));
        }
}

void TTakeoffElementData::CheckElementSupportsForNewSearchNumber(int CurrentFloor, const QStringList& NewMarkList)
{
    if (!validFloor(CurrentFloor))
        return;
    // A bear mark is looked up once, by its old value, so pairs that chain do not add up: with "4
    // 5" and "5 6", a support at 4 ends at 5 and not at 6. For the same reason a list of pairs
    // must be applied once, as a second run would move the marks again.
    const QHash<int, int> moves = pairMoves(NewMarkList);
    if (moves.isEmpty())
        return;
    TStartElementData& floor = StartElementData[CurrentFloor];
    for (TElementList* list : {&floor.StartFloorBeam, &floor.StartLintels})
        for (TElemenData& e : *list) {
            // A mark that no pair names is its own default and so keeps its value.
            e.LeftBearMark = moves.value(e.LeftBearMark, e.LeftBearMark);
            e.RightBearMark = moves.value(e.RightBearMark, e.RightBearMark);
        }
}

// Works in one of two ways. With a List it collects the points in reach and leaves Dist and the
// two result points alone; without one it keeps a single nearest point.
bool TTakeoffElementData::SearchElementForPointMatch(int X, int Y, int OffsetDist, int CurrFloor,
                                                     bool SnapInternalLines, double& Dist, QPoint& CurrActualPoint,
                                                     QPoint& CurrScreenPoint, QStringList* List,
                                                     bool IsFloorPlan) const
{
    if (!validFloor(CurrFloor))
        return false;
    bool found = false;
    const auto offer = [&](const QString& label, const QString& kind, int mark, const QPoint& screen,
                           const QPoint& actual) {
        // Reach is tested on the screen point, while the actual point is what the caller gets to
        // work with.
        if (!TakeoffUtilities::Match(screen, X, Y, OffsetDist))
            return;
        // Set for a point in reach even if Closest then turns it down. A true result can therefore
        // come with CurrActualPoint and CurrScreenPoint as the caller passed them.
        found = true;
        if (List) {
            // An entry reads label and kind, mark, actual X and Y, then screen X and Y, for
            // example "Beam-control line,12,1000,2500,40,95". The listed function finds the
            // coordinates by their position, so the two must change together.
            if (!listed(*List, label, actual))
                List->append(QStringLiteral("%1-%2,%3,%4,%5,%6,%7")
                                 .arg(label, kind)
                                 .arg(mark)
                                 .arg(actual.x())
                                 .arg(actual.y())
                                 .arg(screen.x())
                                 .arg(screen.y()));
        } else if (TakeoffUtilities::Closest(screen, X, Y, Dist)) {
            CurrActualPoint = actual;
            CurrScreenPoint = screen;
        }
    };
    // These texts go into the first field of a list entry and must not contain a comma, since
    // listed splits the entry on commas.
    const QString skin = QStringLiteral("non control line");
    const QString reference = QStringLiteral("control line");
    const auto searchList = [&](const TElementList& list, const QString& label) {
        for (const TElemenData& e : list) {
            // Skin ends are offered before the control line ends, so where both fall on one actual
            // point the list keeps the skin entry.
            if (SnapInternalLines) {
                offer(label, skin, e.SearchMark, e.StartIntScreen, e.StartIntActual);
                offer(label, skin, e.SearchMark, e.EndIntScreen, e.EndIntActual);
            }
            offer(label, reference, e.SearchMark, e.StartScreenCo_ord_, e.StartActualCo_ord);
            offer(label, reference, e.SearchMark, e.EndScreenCo_ord, e.EndActualCo_ord);
        }
    };
    const TStartElementData& floor = StartElementData.at(CurrFloor);
    // The labels must not contain one another, because listed looks for the label inside the first
    // field. As they differ, a beam and a lintel that end at one point are both listed.
    searchList(floor.StartFloorBeam, IsFloorPlan ? QStringLiteral("Beam") : QStringLiteral("Rafter"));
    searchList(floor.StartLintels, QStringLiteral("Lintel"));
    return found;
}

bool TTakeoffElementData::SearchElementForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1,
                                                    QPoint& StartP2, QPoint& EndP1, QPoint& EndP2, int& LineMark,
                                                    bool& IntSkin) const
{
    if (!validFloor(CurrFloor))
        return false;
    bool found = false;
    // one line of a record, the record's other line going with it
    const auto consider = [&](const TElemenData& e, const QPoint& start, const QPoint& end, const QPoint& otherStart,
                              const QPoint& otherEnd, bool skin) {
        double d = 0.0;
        // The comparison is strict, so of two lines equally far away the one met first stays:
        // floor beams before lintels, and within a record the skin before the reference line.
        if (!TakeoffUtilities::SearchCurrLine(X, Y, start, end, d, LineTolerance) || !(d < Dist))
            return;
        Dist = d;
        LineMark = e.SearchMark;
        // The points ending in 1 are the line that was hit and those ending in 2 the other line of
        // the same element. IntSkin tells which of the two the hit line is.
        StartP1 = start;
        EndP1 = end;
        StartP2 = otherStart;
        EndP2 = otherEnd;
        IntSkin = skin;
        found = true;
    };
    const TStartElementData& floor = StartElementData.at(CurrFloor);
    for (const TElementList* list : {&floor.StartFloorBeam, &floor.StartLintels})
        for (const TElemenData& e : *list) {
            consider(e, e.StartIntScreen, e.EndIntScreen, e.StartScreenCo_ord_, e.EndScreenCo_ord, true);
            consider(e, e.StartScreenCo_ord_, e.EndScreenCo_ord, e.StartIntScreen, e.EndIntScreen, false);
        }
    return found;
}

int TTakeoffData::AddFloorBeamData(MaterialCodeTypeSet mct, const QString& Mark, const QPoint& StartP,
                                   const QPoint& EndP, const QString& Description, const QString& Notes,
                                   const QString& Material, const QString& Depth, const QString& Width,
                                   const QString& Grade, const QString& GlueLamFinishGrade, const QString& WO,
                                   const QString& SystemPath, int CurrFloor, int LineMark_, bool Design,
                                   bool DefaultData, const TDefaultFloorBeamData& DefaultFloorBeamData)
{
    // Hands over the job's own LastMark by reference, so a number given out here is counted for
    // later elements, and the job itself as the place to look for supports.
    return ElementData.AddNewFloorBeamData(mct, Mark, StartP, EndP, Description, Notes, Material, Depth, Width,
                                           Grade, GlueLamFinishGrade, WO, SystemPath, LastMark, CurrFloor, LineMark_,
                                           this, Design, DefaultData, DefaultFloorBeamData);
}

int TTakeoffData::AddLintelsData(MaterialCodeTypeSet mct, const QString& Mark, const QPoint& StartP,
                                 const QPoint& EndP, const QString& Description, const QString& Notes,
                                 const QString& Material, const QString& Depth, const QString& Width,
                                 const QString& Grade, const QString& GlueLamFinishGrade, const QString& WO,
                                 const QString& SystemPath, int CurrFloor, bool DefaultData,
                                 const TDefaultFloorBeamData& DefaultFloorBeamData)
{
    // Takes neither a line mark nor a design choice from the caller, as a lintel gets a new number
    // and is designed in every case.
    return ElementData.AddNewLintelsData(mct, Mark, StartP, EndP, Description, Notes, Material, Depth, Width, Grade,
                                         GlueLamFinishGrade, WO, SystemPath, LastMark, CurrFloor, this, DefaultData,
                                         DefaultFloorBeamData);
}
