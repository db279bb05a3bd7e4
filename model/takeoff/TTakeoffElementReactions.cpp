// Element spans and the reactions of the members that bear on an element:
// the applied-reaction texts, the recalculation flag, renaming and removing
// marks in them, and reactions brought in from other levels.
#include "model/takeoff/TTakeoffElementData.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSupportFamilies.h"

#include <QHash>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// What the span search reads of a floor beam or lintel, as the member
// whose span is sought and as a support of others.
struct ElementInputs {
    // A crossing floor beam cuts a member's span just when its search mark is lower than the
    // member's own, so a changed mark alone can alter the supports found for others.
    qint32 SearchMark = 0;
    QPoint EnteredStart, EnteredEnd, Start, End, IntStart, IntEnd, Screen1, Screen2, IntScreen1, IntScreen2;
    QString Material, Depth, Width, Grade, WallOrientation;
    qint32 NumberOf = 0, LeftBearMark = 0, RightBearMark = 0, FullBearingLeft = 0, FullBearingRight = 0;
    qint32 OHLengthLeft = 0, OHLengthRight = 0, SpecificLeft = 0, SpecificRight = 0;
    bool DesignBeam = false, SpecifyByOthersSize = false, AddOHLeft = false, AddOHRight = false;
    bool OutsideLeft = false, OutsideRight = false, LeftIntSkin = false, RightIntSkin = false;
    bool LeftParallel = false, RightParallel = false;
    // Field by field equality decides whether supports found earlier still hold. A field that the
    // span search reads but that is absent here would let its change go unnoticed, and the old
    // supports would be served again.
    bool operator==(const ElementInputs&) const = default;
};

// Copies what DetermineMemberSpan is given or looks up from the element.
// SupportingMemberSearchMarks stays out because the search itself writes it, and Mark stays out
// because the reaction text reads it afresh from the element. A new input of the search needs a
// line here as well as a field in ElementInputs.
ElementInputs inputsOf(const TElemenData& e)
{
    ElementInputs i;
    i.SearchMark = e.SearchMark;
    i.EnteredStart = e.EnteredStartPoint;
    i.EnteredEnd = e.EnteredEndPoint;
    i.Start = e.StartActualCo_ord;
    i.End = e.EndActualCo_ord;
    i.IntStart = e.StartIntActual;
    i.IntEnd = e.EndIntActual;
    i.Screen1 = e.StartScreenCo_ord_;
    i.Screen2 = e.EndScreenCo_ord;
    i.IntScreen1 = e.StartIntScreen;
    i.IntScreen2 = e.EndIntScreen;
    i.Material = e.Material;
    i.Depth = e.Depth;
    i.Width = e.Width;
    i.Grade = e.Grade;
    i.WallOrientation = e.WallOrientation_;
    i.NumberOf = e.NumberOf_;
    i.LeftBearMark = e.LeftBearMark;
    i.RightBearMark = e.RightBearMark;
    i.FullBearingLeft = e.FullBearingLeft;
    i.FullBearingRight = e.FullBearingRight;
    i.OHLengthLeft = e.OHLengthLeft;
    i.OHLengthRight = e.OHLengthRight;
    i.SpecificLeft = e.SpecificBearingLengthLeft;
    i.SpecificRight = e.SpecificBearingLengthRight;
    i.DesignBeam = e.DesignBeam;
    i.SpecifyByOthersSize = e.SpecifyByOthersSize;
    i.AddOHLeft = e.AddOverHangLeft;
    i.AddOHRight = e.AddOverHangRight;
    i.OutsideLeft = e.OHToOutSideFaceLeft;
    i.OutsideRight = e.OHToOutSideFaceRight;
    i.LeftIntSkin = e.LeftIntSkin;
    i.RightIntSkin = e.RightIntSkin;
    i.LeftParallel = e.LeftParallel;
    i.RightParallel = e.RightParallel;
    return i;
}

// Everything of a floor the span search of a member reads.
struct FloorInputs {
    // The material set and the path belong to the inputs because the timber width comes from them,
    // and that width decides how far an end may be moved onto its support.
    MaterialCodeTypeSet mct = mct_Australia;
    QString SystemPath;
    int floor = 0;
    int floors = 0;
    QList<TSupportLines> boundaries, bearers, externalWalls, internalWalls;
    std::vector<ElementInputs> beams, lintels;
    QList<TPosts> posts;
    QList<TGirderTrussData> trusses;
    QList<TConstructData> lines;
    bool operator==(const FloorInputs&) const = default;
};

// Gathers by value the state that a span search on this floor depends on, so that a later call can
// compare the floor then with the floor now. The order of beams and lintels counts: the same
// members in another order compare as a different floor.
FloorInputs floorInputs(MaterialCodeTypeSet mct, const QString& SystemPath, int CurrFloor, const TTakeoffData& job,
                        const TElementList& beams, const TElementList& lintels)
{
    FloorInputs in;
    in.mct = mct;
    in.SystemPath = SystemPath;
    in.floor = CurrFloor;
    in.floors = job.GetNumberOfFloors();
    const TakeoffJobSupports families = job.GetSupportFamilies();
    in.boundaries = families.SubFloorBoundaries(CurrFloor);
    in.bearers = families.InternalBearers(CurrFloor);
    in.externalWalls = families.ExternalWalls(CurrFloor);
    in.internalWalls = families.InternalWalls(CurrFloor);
    in.beams.reserve(beams.size());
    for (const TElemenData& e : beams)
        in.beams.push_back(inputsOf(e));
    in.lintels.reserve(lintels.size());
    for (const TElemenData& e : lintels)
        in.lintels.push_back(inputsOf(e));
    // A floor without start data keeps empty posts and trusses, and one without construction lines
    // an empty line list. Two such snapshots still compare equal.
    if (const TStartData* start = job.GetStartData(CurrFloor)) {
        in.posts = start->StartPosts;
        in.trusses = start->startGirderTrussData;
    }
    if (const QList<TConstructData>* lines = job.GetConstructData().lines(CurrFloor))
        in.lines = *lines;
    return in;
}

struct Dimensions {
    int depth = 0;
    int width = 0;
};

// Turns the size texts of the element into numbers through the timber tables. Both numbers start
// at zero, so a lookup that sets neither yields a width of 0, which switches off the limit on
// moving an end in DetermineMemberSpan.
Dimensions dimensionsOf(MaterialCodeTypeSet mct, const QString& SystemPath, const TElemenData& e)
{
    Dimensions d;
    KelvraCompTimber::GetTimberDimensions(mct, SystemPath, e.Material, e.Grade, e.Depth, e.Width, d.depth,
                                          d.width);
    return d;
}

// The span of one member as the element searches work it.
QString memberSpan(MaterialCodeTypeSet mct, TElemenData& e, int CurrFloor, const QString& SystemPath,
                   const TTakeoffData& job, bool AddBearing, bool DesignSpansOnly, bool& flip, int& minBearing,
                   QStringList* BearMarkList)
{
    // The search starts from the entered points, not the actual ones, and runs with SearchAll off
    // and SearchBeamByOthers on: floor beams of lower marks and posts cut the span, crossing
    // lintels do not. Passing a list is what asks for the bearing marks. The element is not const
    // because the search writes its SupportingMemberSearchMarks.
    const Dimensions d = dimensionsOf(mct, SystemPath, e);
    return job.DetermineMemberSpan(mct, e.EnteredStartPoint, e.EnteredEndPoint, false, true, e.AddOverHangLeft,
                                   e.AddOverHangRight, e.OHToOutSideFaceLeft, e.OHToOutSideFaceRight, e.LeftIntSkin,
                                   e.RightIntSkin, e.LeftParallel, e.RightParallel, false, AddBearing, false, false,
                                   BearMarkList != nullptr, DesignSpansOnly, e.LeftBearMark, e.RightBearMark,
                                   e.FullBearingLeft, e.FullBearingRight, e.OHLengthLeft, e.OHLengthRight, d.width,
                                   CurrFloor, e.SearchMark, d.depth, SystemPath, nullptr, nullptr, BearMarkList, 0.0,
                                   flip, false, minBearing, e.SupportingMemberSearchMarks,
                                   e.SpecificBearingLengthLeft, e.SpecificBearingLengthRight);
}

// Tells a bare construction line from a real support by its search mark; a floor without
// construction lines answers false. The reaction count uses it, since such an end carries no
// reaction.
bool isConstructionLine(const TTakeoffData& job, int floor, int mark)
{
    if (const QList<TConstructData>* lines = job.GetConstructData().lines(floor))
        for (const TConstructData& c : *lines)
            if (c.SearchMark == mark)
                return true;
    return false;
}

// Splits a blank separated text and drops empty parts, so leading, doubled or trailing blanks in a
// span or reaction text make no entries of their own.
QStringList entriesOf(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Removes the first entry whose first comma field is the mark; the text
// before and after it are joined by one blank, blanks alone become empty.
bool removeEntry(QString& text, const QString& mark)
{
    // The walk goes entry by entry instead of searching for the text of the mark, so B1 does not
    // match inside B10. Removing A from "A,1,500 B,2,900 " leaves " B,2,900 ", whose leading blank
    // is skipped by entriesOf.
    qsizetype pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
            ++pos;
        if (pos >= text.size())
            break;
        qsizetype end = text.indexOf(QLatin1Char(' '), pos);
        if (end < 0)
            end = text.size();
        const QString entry = text.mid(pos, end - pos);
        if (KelvraCompString::ExtractCommaWord(entry, 1) == mark) {
            const QString before = text.left(pos).trimmed();
            const QString after = end < text.size() ? text.mid(end + 1) : QString();
            text = before + QLatin1Char(' ') + after;
            if (text.trimmed().isEmpty())
                text.clear();
            return true;
        }
        pos = end;
    }
    return false;
}

// Works on a plain comma list, where every field equal to the mark goes, not just the first.
// Removing B from "A,B,C" gives "A,C," with a closing comma. When nothing matches, the text is
// left exactly as it was.
bool removeField(QString& text, const QString& mark)
{
    const QStringList fields = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QString rebuilt;
    bool removed = false;
    for (const QString& f : fields) {
        if (f == mark) {
            removed = true;
            continue;
        }
        rebuilt += f + QLatin1Char(',');
    }
    if (removed)
        text = rebuilt;
    return removed;
}

// A matching entry is put together again from its first three fields, mark, reaction and distance;
// other entries are kept as they stand. Renaming B1 to B7 turns "B1,2,1200 " into "B7,2,1200", the
// closing blank being trimmed.
void renameEntries(QString& text, const QString& oldMark, const QString& newMark)
{
    if (text.isEmpty())
        return;
    QStringList entries = entriesOf(text);
    for (QString& entry : entries)
        if (KelvraCompString::ExtractCommaWord(entry, 1) == oldMark)
            entry = newMark + QLatin1Char(',') + KelvraCompString::ExtractCommaWord(entry, 2) + QLatin1Char(',') +
                    KelvraCompString::ExtractCommaWord(entry, 3);
    text = entries.join(QLatin1Char(' ')).trimmed();
}

} // namespace

// The supports each member of the floor was found to rest on (with its
// flip and the supporting marks the search left on it), while the floor
// reads as it did.
struct TTakeoffElementData::ReactionSpanCache {
    // What one search of a member gave. The supporting marks are stored beside the support list
    // because the search also writes them onto the element, and an answer from the cache has to
    // leave the element in the same state.
    struct Entry {
        QStringList supports;
        bool flip = false;
        QString supportingMarks;
    };
    FloorInputs inputs;
    // Keyed by the address of the element in the floor's own lists, so a copy of an element finds
    // no entry.
    QHash<const TElemenData*, Entry> members;
};

// The holder's special members are defined here, where ReactionSpanCache is a complete type and
// can be destroyed.
TTakeoffElementData::ReactionSpanCacheHolder::ReactionSpanCacheHolder() = default;
// A copy starts without a cache: the stored keys are addresses of the source's elements and mean
// nothing for the elements of the copy.
TTakeoffElementData::ReactionSpanCacheHolder::ReactionSpanCacheHolder(const ReactionSpanCacheHolder&) {}
TTakeoffElementData::ReactionSpanCacheHolder&
TTakeoffElementData::ReactionSpanCacheHolder::operator=(const ReactionSpanCacheHolder&)
{
    // Assignment drops the cache of the target instead of taking over the other one, for the same
    // reason as in copying; the next rebuild fills it again.
    cache.reset();
    return *this;
}
TTakeoffElementData::ReactionSpanCacheHolder::~ReactionSpanCacheHolder() = default;

// Works the span text of R, turns a flipped floor beam round, and then rebuilds the reactions
// applied to R from the final geometry. A flipped lintel is not turned; its flip is handed on so
// that the reaction distances are measured from the other end.
QString TTakeoffElementData::elementSpan(MaterialCodeTypeSet mct, TElemenData& R, bool floorBeam, int CurrFloor,
                                         const QString& SystemPath, const TTakeoffData& PTOD, bool AddBearing,
                                         bool DesignSpansOnly, int& MinInternalBearingLength,
                                         QStringList* BearMarkList)
{
    bool flip = false;
    // The marks are gathered in a list of their own for two reasons: the search removes marks by
    // position and so must begin with an empty list, and the marks of a first, flipped run can be
    // thrown away without touching what the caller's list already holds.
    QStringList supports;
    QString span = memberSpan(mct, R, CurrFloor, SystemPath, PTOD, AddBearing, DesignSpansOnly, flip,
                              MinInternalBearingLength, BearMarkList ? &supports : nullptr);
    if (floorBeam && flip) {
        // the beam is turned round and worked again from its new start
        SwapStartandEndPoints(R);
        flip = false;
        supports.clear();
        span = memberSpan(mct, R, CurrFloor, SystemPath, PTOD, AddBearing, DesignSpansOnly, flip,
                          MinInternalBearingLength, BearMarkList ? &supports : nullptr);
    }
    if (BearMarkList)
        BearMarkList->append(supports);
    // Overhangs stand in the span text as negative numbers but count with their length: "-450 3000
    // 2700" adds up to 6150. The sum runs in 64 bits and is clamped when it is handed on.
    qint64 total = 0;
    for (const QString& w : entriesOf(span))
        total += std::abs(qint64(KelvraCompString::Str_to_Int(w)));
    rebuildAppliedReactions(mct, R, floorBeam, clampedInt(total), flip, CurrFloor, SystemPath, PTOD);
    return span;
}

// Finds the members that rest on R and writes an entry "mark,reaction,distance " for each of them:
// which of its reactions, counted along the member, comes down on R, and how far along R.
void TTakeoffElementData::rebuildAppliedReactions(MaterialCodeTypeSet mct, TElemenData& R, bool floorBeam,
                                                  int totalSpan, bool flip, int CurrFloor,
                                                  const QString& SystemPath, const TTakeoffData& PTOD)
{
    // Both texts are emptied before the floor is checked, so an invalid floor leaves R without
    // applied reactions. The text at the supports is cleared here and not filled again in this
    // method.
    R.AppliedReactions.clear();
    R.AppliedReactionsAtSupport_.clear();
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& f = StartElementData[CurrFloor];
    TElementList& own = floorBeam ? f.StartFloorBeam : f.StartLintels;
    TElementList& other = floorBeam ? f.StartLintels : f.StartFloorBeam;
    const QString rMark = QString::number(R.SearchMark);
    // Every member of the floor is asked for its supports; while the floor
    // stays as it was, the answers of the last search serve again.
    FloorInputs inputs = floorInputs(mct, SystemPath, CurrFloor, PTOD, f.StartFloorBeam, f.StartLintels);
    // One floor is held at a time, as the floor number is part of the inputs. When they differ,
    // the whole cache is replaced, because a change to one member may alter the supports of the
    // others.
    if (!SpanCache.cache || !(SpanCache.cache->inputs == inputs)) {
        SpanCache.cache = std::make_unique<ReactionSpanCache>();
        SpanCache.cache->inputs = std::move(inputs);
    }
    ReactionSpanCache& cache = *SpanCache.cache;
    // Asks one member for its supports, from the cache or by a new search, and adds an entry to R
    // when R is among them.
    const auto consider = [&](TElemenData& C) {
        bool cFlip = false;
        QStringList supports;
        const auto known = cache.members.constFind(&C);
        if (known != cache.members.cend()) {
            supports = known->supports;
            cFlip = known->flip;
            // Puts back what a real search would have written onto the element, so that cached and
            // fresh answers have the same effect.
            C.SupportingMemberSearchMarks = known->supportingMarks;
        } else {
            int minBearing = 0;
            memberSpan(mct, C, CurrFloor, SystemPath, PTOD, false, false, cFlip, minBearing, &supports);
            cache.members.insert(&C, {supports, cFlip, C.SupportingMemberSearchMarks});
        }
        // The list runs from the left end's mark through the crossings to the right end's mark, so
        // the index says where along C the support R stands.
        const qsizetype i = supports.indexOf(rMark);
        if (i < 0)
            return;
        // An end with a negative mark or on a construction line has no support under it and is not
        // counted as a reaction.
        const auto free = [&](const QString& entry) {
            const int m = KelvraCompString::Str_to_Int(entry);
            return m < 0 || isConstructionLine(PTOD, CurrFloor, m);
        };
        const bool firstFree = free(supports.first());
        int reaction = 0;
        // Reactions are numbered from 1. Unflipped, with supports -1 4 7 9 and R = 7, the index is
        // 2 and the free first end is not counted, giving reaction 2. Flipped, the count comes
        // from the right: with 4 7 9 -1 and R = 7, n is 3 and the index 1, giving reaction 2.
        if (cFlip) {
            int n = int(supports.size());
            if (firstFree)
                --n;
            if (free(supports.last()))
                --n;
            reaction = n - int(i);
        } else {
            reaction = firstFree ? int(i) : int(i) + 1;
        }
        QPoint at;
        // If the actual lines of R and C do not meet, no entry is made even though R is listed as
        // a support, since there is no distance to give.
        if (!KelvraCompMath::FindLineIntersectPoint(R.StartActualCo_ord, R.EndActualCo_ord, C.StartActualCo_ord,
                                                    C.EndActualCo_ord, at))
            return;
        int distance = RealToInt::roundHalfEvenToInt(
            KelvraCompMath::FindDistanceBetweenPoints(R.StartActualCo_ord, at), std::numeric_limits<int>::max());
        // For a flipped R the distance is taken from its other end: 1500 along a total of 6000
        // becomes 4500. It is held at 0 when the point lies beyond the total.
        if (flip)
            distance = std::max(0, totalSpan - distance);
        R.AppliedReactions += C.Mark + QLatin1Char(',') + QString::number(reaction) + QLatin1Char(',') +
                              QString::number(distance) + QLatin1Char(' ');
    };
    // Within R's own family just the members with a higher search mark are asked, in step with the
    // span search, where a crossing beam cuts only members of higher marks. The other family is
    // asked whatever its marks.
    for (TElemenData& C : own)
        if (&C != &R && C.SearchMark > R.SearchMark)
            consider(C);
    for (TElemenData& C : other)
        if (&C != &R)
            consider(C);
}

// Works on the currently selected floor beam. Without a selection or a job the answer is empty,
// and neither the minimum bearing nor the mark list is touched.
QString TTakeoffElementData::GetFloorBeamSpan(MaterialCodeTypeSet mct, int CurrFloor, const QString& SystemPath,
                                              const TTakeoffData* PTOD, bool AddBearing, bool DesignSpansOnly,
                                              int& MinInternalBearingLength, QStringList* BearMarkList)
{
    TElemenData* R = GetFloorBeamPtr();
    if (!R || !PTOD)
        return QString();
    const QString span = elementSpan(mct, *R, true, CurrFloor, SystemPath, *PTOD, AddBearing, DesignSpansOnly,
                                     MinInternalBearingLength, BearMarkList);
    SetFloorBeam(R->SearchMark, CurrFloor);
    return span;
}

// The lintel counterpart of GetFloorBeamSpan: passing false for floorBeam means the ends are not
// swapped on a flip, and that lintels count as R's own family when the reactions are rebuilt.
QString TTakeoffElementData::GetLintelsSpan(MaterialCodeTypeSet mct, int CurrFloor, const QString& SystemPath,
                                            const TTakeoffData* PTOD, bool AddBearing, bool DesignSpansOnly,
                                            int& MinInternalBearingLength, QStringList* BearMarkList)
{
    TElemenData* R = GetLintelsPtr();
    if (!R || !PTOD)
        return QString();
    const QString span = elementSpan(mct, *R, false, CurrFloor, SystemPath, *PTOD, AddBearing, DesignSpansOnly,
                                     MinInternalBearingLength, BearMarkList);
    SetLintels(R->SearchMark, CurrFloor);
    return span;
}

// Flags the members that carry a reaction from CurrMark after that member has changed. The flag is
// only ever raised here, and just on design beams; AppliedReactionsByOthers is not consulted.
void TTakeoffElementData::SetRecalcFlag(const QString& CurrMark, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    // Compares the whole first field of an entry, so B1 is not found in an entry of B10.
    const auto names = [&CurrMark](const QString& text) {
        for (const QString& entry : entriesOf(text))
            if (KelvraCompString::ExtractCommaWord(entry, 1) == CurrMark)
                return true;
        return false;
    };
    TStartElementData& f = StartElementData[CurrFloor];
    for (TElementList* list : {&f.StartFloorBeam, &f.StartLintels})
        for (TElemenData& e : *list)
            if (!e.NeedsReCalculate_ && e.DesignBeam &&
                (names(e.AppliedReactions) || names(e.AppliedReactionsAtSupport_)))
                e.NeedsReCalculate_ = true;
}

// Used when a member goes: its entries are taken out of the three reaction texts, and a design
// beam that lost one is flagged, as its load has changed.
void TTakeoffElementData::RemoveMarkFromAppliedReactionsReactions(const QString& MarkToDelete, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& f = StartElementData[CurrFloor];
    for (TElementList* list : {&f.StartFloorBeam, &f.StartLintels})
        for (TElemenData& e : *list) {
            bool removed = removeEntry(e.AppliedReactions, MarkToDelete);
            // The call stands before the || on purpose. Written the other way round, a hit in the
            // first text would skip the call and leave the mark in the later texts.
            removed = removeEntry(e.AppliedReactionsAtSupport_, MarkToDelete) || removed;
            removed = removeField(e.AppliedReactionsByOthers, MarkToDelete) || removed;
            if (removed && e.DesignBeam)
                e.NeedsReCalculate_ = true;
        }
}

// Recalculation flags stay as they are, since a new name changes neither the reaction number nor
// the place where it acts.
void TTakeoffElementData::RenameMarkInAppliedReactions(const QString& OldMark, const QString& NewMark, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& f = StartElementData[CurrFloor];
    for (TElementList* list : {&f.StartFloorBeam, &f.StartLintels})
        for (TElemenData& e : *list) {
            renameEntries(e.AppliedReactions, OldMark, NewMark);
            renameEntries(e.AppliedReactionsAtSupport_, OldMark, NewMark);
            renameEntries(e.AppliedReactionsByOthers, OldMark, NewMark);
        }
}

void TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(TElemenData& P, int Level_, int ReactionNumber_,
                                                                 int Location_, const QString& MemberMark_,
                                                                 const QString& KelvraCompFile_)
{
    // The record is filled by position, three integers and then two texts. Two values of the same
    // type swapped here would still compile and be read back under the wrong names.
    P.ApplyReactionFromOtherLevel_.append({Level_, ReactionNumber_, Location_, MemberMark_, KelvraCompFile_});
}

void TTakeoffElementData::ElementClearSelectReactionFromOtherLevel(TElemenData& P)
{
    P.ApplyReactionFromOtherLevel_.clear();
}

int TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(const TElemenData& P)
{
    return int(P.ApplyReactionFromOtherLevel_.size());
}

// Positions run from 0 to one less than the number returned by
// ElementGetNumberOfSelectReactionFromOtherLevel. Outside that range the outputs keep the caller's
// values, and nothing reports it.
void TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(const TElemenData& P, int Position, int& Level_,
                                                                 int& ReactionNumber_, int& Location_,
                                                                 QString& MemberMark_, QString& KelvraCompFile_)
{
    if (Position < 0 || Position >= P.ApplyReactionFromOtherLevel_.size())
        return;
    const TApplyReactionFromOtherLevelRecord& r = P.ApplyReactionFromOtherLevel_.at(Position);
    Level_ = r.Level;
    ReactionNumber_ = r.ReactionNumber;
    Location_ = r.Location;
    MemberMark_ = r.MemberMark;
    KelvraCompFile_ = r.KelvraCompFile;
}
