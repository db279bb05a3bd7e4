/*
 * Keeps the construction lines of each floor and loads, saves, copies, edits and snaps to them.
 * Floors are numbered from 1 and slot 0 of the outer list is unused. Editing goes through a cursor
 * of floor and index: adding or selecting a line places it, and the Get and Put methods then act
 * on that line. Deleting a line, replacing floor lists or finishing a screen search clears it. New
 * marks come from a LastMark counter owned by the caller. Screen points are derived from plan
 * points, so CalcConstructScreenCoordinates has to run before the screen search can be relied on
 * to match the view.
 */
#include "model/takeoff/TTakeConstructData.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/IntegerText.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>

using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;

namespace {

// The number joins the text without a space, so floor 2 gives "2Construction Lines". Load and Save
// share this name, and changing it would cut off lines already saved.
QString sectionName(int floor)
{
    return Int_to_Str(floor) + QStringLiteral("Construction Lines");
}

// "mark x1 y1 x2 y2 flag" in one piece: the stream's record of a line,
// whose ini value is the same without the mark (the key). A job save
// writes thousands of them.
struct LineText {
    // Big enough to stay off the heap: five numbers of up to 11 characters, five spaces and the
    // flag come to 61.
    QVarLengthArray<char16_t, 64> text;
    // Index of the first character after the mark and its space. In "12 0 0 3000 0 1" it is 3, so
    // mark() gives "12" and line() gives "0 0 3000 0 1".
    qsizetype afterMark = 0;

    explicit LineText(const TConstructData& d)
    {
        number(d.SearchMark);
        text.append(u' ');
        afterMark = text.size();
        for (const int v : {d.StartActualCo_ord.x(), d.StartActualCo_ord.y(), d.EndActualCo_ord.x(),
                            d.EndActualCo_ord.y()}) {
            number(v);
            text.append(u' ');
        }
        text.append(d.PrintOnJoistPlan ? u'1' : u'0');
    }
    void number(int v)
    {
        const IntegerText digits(v);
        text.append(digits.data(), digits.size());
    }
    QString part(qsizetype from, qsizetype to) const
    {
        // QChar has the same 16-bit layout as char16_t, which is what makes the cast valid. The
        // QString takes its own copy, so it may outlive this buffer.
        return QString(reinterpret_cast<const QChar*>(text.constData() + from), to - from);
    }
    QString mark() const { return part(0, afterMark - 1); }
    QString line() const { return part(afterMark, text.size()); }
    QString record() const { return part(0, text.size()); }
};

QString word(const QString& text, int n)
{
    return KelvraCompString::ExtractWords(n, 1, text);
}

// Converts without the view offsets, which CalcConstructScreenCoordinates adds afterwards. With a
// null PTOD the old screen points stay.
void toScreen(TConstructData& d, const TTakeoffData* PTOD)
{
    if (!PTOD)
        return;
    d.StartScreenCo_ord = PTOD->ConverttoScreen(d.StartActualCo_ord, true);
    d.EndScreenCo_ord = PTOD->ConverttoScreen(d.EndActualCo_ord, true);
}

} // namespace

// The one range check for floor numbers: 0, negative and too large values give null, which callers
// treat as a floor without lines. The pointer goes stale once StartConstructData is resized.
QList<TConstructData>* TTakeConstructData::floor(int f)
{
    return (f >= 1 && f < StartConstructData.size()) ? &StartConstructData[f] : nullptr;
}

const QList<TConstructData>* TTakeConstructData::floor(int f) const
{
    return (f >= 1 && f < StartConstructData.size()) ? &StartConstructData[f] : nullptr;
}

// The range is checked again on each call, so an index left beyond the end of a shortened list
// gives null rather than a bad reference.
TConstructData* TTakeConstructData::cursor()
{
    QList<TConstructData>* list = floor(cursorFloor);
    return (list && cursorIndex >= 0 && cursorIndex < list->size()) ? &(*list)[cursorIndex] : nullptr;
}

const TConstructData* TTakeConstructData::cursor() const
{
    const QList<TConstructData>* list = floor(cursorFloor);
    return (list && cursorIndex >= 0 && cursorIndex < list->size()) ? &list->at(cursorIndex) : nullptr;
}

int TTakeConstructData::lineCount(int CurrFloor) const
{
    const QList<TConstructData>* list = floor(CurrFloor);
    return list ? static_cast<int>(list->size()) : 0;
}

void TTakeConstructData::SetArraySizes(int LastNumberOfFloors, int NumberOfFloors)
{
    // Number of floors whose lines survive. Going from 3 to 5 floors keeps 1 to 3 and empties 4
    // and 5; going from 5 to 2 keeps 1 and 2; a previous count of 0 empties them all.
    const int keep = LastNumberOfFloors <= 0 ? 0 : std::min(LastNumberOfFloors, NumberOfFloors);
    // One slot more than the number of floors, since slot 0 is not a floor.
    StartConstructData.resize(std::max(0, NumberOfFloors) + 1);
    for (int f = keep + 1; f < StartConstructData.size(); ++f)
        StartConstructData[f].clear();
    StartConstructData[0].clear();
    cursorIndex = -1;
}

void TTakeConstructData::CopyFromClass(const TTakeConstructData& CopyFromConstructData, int NumberOfFloors)
{
    StartConstructData.resize(std::max(0, NumberOfFloors) + 1);
    for (int f = 1; f <= NumberOfFloors; ++f) {
        const QList<TConstructData>* src = CopyFromConstructData.floor(f);
        // A floor the source does not have becomes empty here, so no old lines remain. QList
        // shares its data until one side is changed, which makes the copy cheap.
        StartConstructData[f] = src ? *src : QList<TConstructData>();
    }
    cursorIndex = -1;
}

void TTakeConstructData::DisposeConstructData(int CurrFloor)
{
    if (QList<TConstructData>* list = floor(CurrFloor))
        list->clear();
    // Cleared even if the cursor was on another floor, so a line has to be selected again after
    // this call.
    cursorIndex = -1;
}

// Reads from the stream if there is a Reader and from the ini file otherwise. Lines are appended
// to those already on the floor, so a reload needs the floor emptied first.
void TTakeConstructData::Load(const TKXIniFile& S, TKXReader* Reader, int& LastMark, int CurrFloor,
                              const TTakeoffData* PTOD)
{
    // Checked once here so that AddConstructPtr cannot return null inside the loops below.
    if (!floor(CurrFloor))
        return;
    auto add = [&](int mark, const QString& text, bool flagFromInt) {
        // A mark of 0 or more is kept as read and does not raise LastMark. GetLastSearchMark finds
        // the highest mark in use on a floor.
        TConstructData* d = AddConstructPtr(CurrFloor, mark, LastMark);
        TakeoffUtilities::ConvertStringToPoint(word(text, 1), word(text, 2), d->StartActualCo_ord);
        TakeoffUtilities::ConvertStringToPoint(word(text, 3), word(text, 4), d->EndActualCo_ord);
        // The stream's flag is compared as a number, the ini file's as text that must be exactly
        // "1".
        d->PrintOnJoistPlan = flagFromInt ? Str_to_Int(word(text, 5)) == 1 : word(text, 5) == QLatin1String("1");
        toScreen(*d, PTOD);
    };
    if (Reader) {
        const qint32 count = Reader->ReadInteger();
        for (qint32 i = 0; i < count; ++i) {
            const QString text = Reader->ReadString();
            // A stream record starts with the mark, so words 2 to 6 are handed on, in the same
            // form as an ini value.
            add(Str_to_Int(word(text, 1)), KelvraCompString::ExtractWords(2, 5, text), true);
        }
        return;
    }
    const QString section = sectionName(CurrFloor);
    QStringList keys;
    S.ReadSection(section, keys);
    for (const QString& key : keys) {
        QString value = S.ReadString(section, key, QStringLiteral("0 0 0 0 0"));
        // For floor 1, a value of exactly four zeros is looked up again under the same key in the
        // section without a floor number. The five-zero default does not trigger this.
        if (CurrFloor == 1 && value == QLatin1String("0 0 0 0"))
            value = S.ReadString(QStringLiteral("Construction Lines"), key, QStringLiteral("0 0 0 0 0"));
        add(Str_to_Int(key), value, false);
    }
}

void TTakeConstructData::Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor) const
{
    const QList<TConstructData>* list = floor(CurrFloor);
    // Written even for an unknown floor, as 0, because Load starts by reading a count.
    Writer.WriteInteger(list ? static_cast<qint32>(list->size()) : 0);
    if (!list)
        return;
    const QString section = sectionName(CurrFloor);
    for (const TConstructData& d : *list) {
        const LineText text(d);
        // The mark is the ini key, so marks have to be unique within a floor or one line would
        // overwrite another.
        S.WriteString(section, text.mark(), text.line());
        Writer.WriteString(text.record());
    }
}

// A negative LMark asks for the next free number: with LastMark at 41 the line gets 42 and
// LastMark becomes 42. The cursor is not moved, and the returned pointer is good until the floor's
// list next changes.
PConstructData TTakeConstructData::AddConstructPtr(int CurrFloor, int LMark, int& LastMark)
{
    QList<TConstructData>* list = floor(CurrFloor);
    if (!list)
        return nullptr;
    TConstructData d;
    if (LMark >= 0) {
        d.SearchMark = LMark;
    } else {
        ++LastMark;
        d.SearchMark = LastMark;
    }
    list->append(d);
    return &list->last();
}

void TTakeConstructData::AddConstructData(const QPoint& StartP, const QPoint& EndP, int& LastMark, int CurrFloor,
                                          const TTakeoffData* PTOD)
{
    TConstructData* d = AddConstructPtr(CurrFloor, -1, LastMark);
    if (!d)
        return;
    d->StartActualCo_ord = StartP;
    d->EndActualCo_ord = EndP;
    toScreen(*d, PTOD);
    // The new line becomes the current one. CopyCurrentConstructdata relies on this to reach the
    // line it has just added.
    cursorFloor = CurrFloor;
    cursorIndex = lineCount(CurrFloor) - 1;
}

int TTakeConstructData::CopyCurrentConstructdata(int CurrFloor, int& LastMark, const TTakeoffData* PTOD,
                                                 const TConstructData& OldConstructData)
{
    const TConstructData old = OldConstructData; // the source may live in the list that grows
    AddConstructData(old.StartActualCo_ord, old.EndActualCo_ord, LastMark, CurrFloor, PTOD);
    TConstructData* d = cursor();
    if (!d)
        return -1;
    const qint32 mark = d->SearchMark;
    *d = old;
    d->SearchMark = mark;
    return mark;
}

void TTakeConstructData::CopyAllConstructdata(int CurrFloor, int FromFloor, int& LastMark, const TTakeoffData* PTOD,
                                              QStringList& CopySearchMarkList)
{
    const QList<TConstructData>* from = floor(FromFloor);
    // Copying a floor onto itself is refused, as it would double its lines.
    if (!from || CurrFloor == FromFloor || !floor(CurrFloor))
        return;
    const QList<TConstructData> source = *from;
    for (const TConstructData& d : source) {
        const int mark = CopyCurrentConstructdata(CurrFloor, LastMark, PTOD, d);
        // Records old and new mark as a pair such as "7 13", so that the caller can translate
        // references to the copied lines.
        CopySearchMarkList.append(Int_to_Str(d.SearchMark) + u' ' + Int_to_Str(mark));
    }
}

// Removes the first line with this mark and hands back its plan ends. If there is none, both
// output points keep their values.
bool TTakeConstructData::DeleteConstructLine(int LineMark, int CurrFloor, QPoint& DeletedMarkStartCoord,
                                             QPoint& DeletedMarkEndCoord)
{
    QList<TConstructData>* list = floor(CurrFloor);
    if (!list)
        return false;
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (list->at(i).SearchMark == LineMark) {
            DeletedMarkStartCoord = list->at(i).StartActualCo_ord;
            DeletedMarkEndCoord = list->at(i).EndActualCo_ord;
            list->removeAt(i);
            // Lines after the removed one move down by one, so an index kept from before could
            // point to a different line.
            cursorIndex = -1;
            return true;
        }
    }
    return false;
}

// Starts a walk over a floor that SetNextConstruct continues. False means the floor is empty or
// unknown, and there is then no current line.
bool TTakeConstructData::SetConstructToStart(int CurrFloor)
{
    cursorFloor = CurrFloor;
    cursorIndex = lineCount(CurrFloor) > 0 ? 0 : -1;
    return cursorIndex == 0;
}

bool TTakeConstructData::SetNextConstruct()
{
    // At the last line the cursor stays where it is: with three lines the index goes 0, 1, 2 and
    // the next call returns false with 2 still current.
    if (!cursor() || cursorIndex + 1 >= lineCount(cursorFloor))
        return false;
    ++cursorIndex;
    return true;
}

bool TTakeConstructData::SetConstructData(int LineMark, int CurrFloor)
{
    cursorFloor = CurrFloor;
    // Cleared before the search, so an unknown mark leaves no current line rather than the
    // previous one.
    cursorIndex = -1;
    if (const QList<TConstructData>* list = floor(CurrFloor)) {
        for (qsizetype i = 0; i < list->size(); ++i) {
            if (list->at(i).SearchMark == LineMark) {
                cursorIndex = static_cast<int>(i);
                return true;
            }
        }
    }
    return false;
}

// Null without a current line. The pointer leads into the floor's list, so adding or removing
// lines there makes it invalid.
PConstructData TTakeConstructData::GetConstructDataPtr() { return cursor(); }

// Without a current line both arguments keep what the caller put in them.
void TTakeConstructData::GetConstructActual(QPoint& StartP, QPoint& EndP) const
{
    if (const TConstructData* d = cursor()) {
        StartP = d->StartActualCo_ord;
        EndP = d->EndActualCo_ord;
    }
}

// Changes the plan points alone; the screen points stay old until CalcConstructScreenCoordinates
// runs.
void TTakeConstructData::PutConstructActual(const QPoint& StartP, const QPoint& EndP)
{
    if (TConstructData* d = cursor()) {
        d->StartActualCo_ord = StartP;
        d->EndActualCo_ord = EndP;
    }
}

void TTakeConstructData::GetConstructScreen(QPoint& StartP, QPoint& EndP) const
{
    if (const TConstructData* d = cursor()) {
        StartP = d->StartScreenCo_ord;
        EndP = d->EndScreenCo_ord;
    }
}

int TTakeConstructData::GetConstructSearchMark() const { return cursor() ? cursor()->SearchMark : 0; }
bool TTakeConstructData::GetPrintOnJoistPlan() const { return cursor() && cursor()->PrintOnJoistPlan; }

void TTakeConstructData::PutPrintOnJoistPlan(bool S)
{
    if (TConstructData* d = cursor())
        d->PrintOnJoistPlan = S;
}

// Measured on the plan points, so offsets and zoom have no effect. The result is 0.0 if there is
// no current line.
double TTakeConstructData::GetConstructLineAngle() const
{
    const TConstructData* d = cursor();
    return d ? KelvraCompMath::GetLineAngle(d->StartActualCo_ord, d->EndActualCo_ord, true) : 0.0;
}

// S is the highest mark known so far, so the result of one floor can be passed in for the next.
// With S at 10 and marks 4 and 12 it returns 12.
int TTakeConstructData::GetLastSearchMark(int S, int CurrFloor) const
{
    if (const QList<TConstructData>* list = floor(CurrFloor))
        for (const TConstructData& d : *list)
            S = std::max(S, int(d.SearchMark));
    return S;
}

// Gives a line an earlier number and moves the others up to make room. With marks 3, 4, 5 and 6,
// changing 6 to 4 leaves 3 alone and turns 4 into 5, 5 into 6 and 6 into 4. The order in the list
// does not change.
void TTakeConstructData::ChangeConstructCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor,
                                                       QStringList& NewMarks)
{
    QList<TConstructData>* list = floor(CurrentFloor);
    if (!list)
        return;
    for (TConstructData& d : *list) {
        const int m = d.SearchMark;
        if (m < NewLineMark)
            continue;
        const int next = m == CurrentLineMark ? NewLineMark : m + 1;
        d.SearchMark = next;
        // Each changed mark is reported as an "old new" pair, the same form CopyAllConstructdata
        // uses.
        NewMarks.append(Int_to_Str(m) + u' ' + Int_to_Str(next));
    }
}

void TTakeConstructData::CalcConstructScreenCoordinates(int OffSetX, int OffSetY, int CurrFloor,
                                                        const TTakeoffData* PTOD)
{
    QList<TConstructData>* list = floor(CurrFloor);
    if (!list)
        return;
    for (TConstructData& d : *list) {
        // Given a PTOD, this resets both points from the plan first, so the offsets added next do
        // not build up over repeated calls.
        toScreen(d, PTOD);
        d.StartScreenCo_ord += QPoint(-OffSetX, OffSetY);
        d.EndScreenCo_ord += QPoint(-OffSetX, OffSetY);
    }
}

bool TTakeConstructData::SearchConstructForScreenPointMatch(int X, int Y, int OffsetDist, int CurrFloor,
                                                            bool /*SnapInternalLines*/, double& Dist,
                                                            QPoint& CurrActualPoint, QPoint& CurrScreenPoint,
                                                            QStringList* List)
{
    bool found = false;
    const QList<TConstructData>* list = floor(CurrFloor);
    if (!list)
        return false;
    auto take = [&](const QPoint& s, const QPoint& a, int mark) {
        // Set for any point that gets this far, whether or not TakeSnapPoint makes it the current
        // snap.
        found = true;
        static const QString kind = QStringLiteral("Construction Line");
        TakeoffUtilities::TakeSnapPoint(s, a, mark, kind, kind, X, Y, Dist, CurrActualPoint, CurrScreenPoint, List);
    };
    auto inBox = [&](const QPoint& p) { return TakeoffUtilities::Match(p, X, Y, OffsetDist); };

    // An end in the box, or a crossing accepted within both segments' boxes
    // and lying in the search box, needs each line concerned to reach the
    // search box; lines that do not are left out of the walk.
    const std::int64_t left = std::int64_t(X) - OffsetDist, right = std::int64_t(X) + OffsetDist;
    // Worked out in 64 bits so that adding the reach to an extreme coordinate cannot overflow.
    const std::int64_t top = std::int64_t(Y) - OffsetDist, bottom = std::int64_t(Y) + OffsetDist;
    // Pointers into the floor's list, which stay valid because the search does not change that
    // list.
    QVarLengthArray<const TConstructData*, 64> near;
    for (const TConstructData& L : *list) {
        const QPoint& p = L.StartScreenCo_ord;
        const QPoint& q = L.EndScreenCo_ord;
        // Tests whether the line's bounding box touches the search box. With X at 100 and a reach
        // of 10, a line from x 20 to 85 is dropped because 85 is below 90.
        if (std::max(p.x(), q.x()) >= left && std::min(p.x(), q.x()) <= right && std::max(p.y(), q.y()) >= top &&
            std::min(p.y(), q.y()) <= bottom)
            near.append(&L);
    }

    for (qsizetype i = 0; i < near.size(); ++i) {
        const TConstructData& L = *near[i];
        if (inBox(L.StartScreenCo_ord))
            take(L.StartScreenCo_ord, L.StartActualCo_ord, L.SearchMark);
        if (inBox(L.EndScreenCo_ord))
            take(L.EndScreenCo_ord, L.EndActualCo_ord, L.SearchMark);
        // Starting after i tests each pair of lines once.
        for (qsizetype j = i + 1; j < near.size(); ++j) {
            const TConstructData& K = *near[j];
            QPoint c;
            if (!KelvraCompMath::FindLineCommonPoint(L.StartScreenCo_ord, L.EndScreenCo_ord, K.StartScreenCo_ord,
                                                     K.EndScreenCo_ord, 0, c))
                continue;
            // A crossing that falls on a line's end is passed over, since ends are offered as snap
            // points in their own right.
            if (c == L.StartScreenCo_ord || c == L.EndScreenCo_ord || c == K.StartScreenCo_ord ||
                c == K.EndScreenCo_ord || !inBox(c))
                continue;
            QPoint a;
            // The plan point is found by crossing the plan lines, which avoids the rounding in the
            // screen point c.
            KelvraCompMath::FindLineIntersectPoint(L.StartActualCo_ord, L.EndActualCo_ord, K.StartActualCo_ord,
                                                   K.EndActualCo_ord, a);
            take(c, a, L.SearchMark);
            // At most one crossing is offered for each line L, the first that passes the tests in
            // list order.
            break;
        }
    }
    // A completed search leaves no current line, found or not, so the caller has to select one
    // again before using the Get and Put methods.
    cursorIndex = -1;
    return found;
}

// Compares plan points exactly, with no tolerance, and looks at line ends only, not at points
// along a line.
bool TTakeConstructData::SearchConstructForPointMatch(int CurrFloor, const QPoint& CurrActualPoint) const
{
    if (const QList<TConstructData>* list = floor(CurrFloor))
        for (const TConstructData& d : *list)
            if (d.StartActualCo_ord == CurrActualPoint || d.EndActualCo_ord == CurrActualPoint)
                return true;
    return false;
}

// Works on the plan ends of the whole floor. Screen points are not touched, so they have to be
// recalculated before drawing or searching.
void TTakeConstructData::MirrorConstructImage(int CurrFloor, int MirrorLine, bool AboutXXAxis)
{
    if (QList<TConstructData>* list = floor(CurrFloor)) {
        for (TConstructData& d : *list) {
            TakeoffUtilities::MirrorCurrentPoint(d.StartActualCo_ord, MirrorLine, AboutXXAxis, d.StartActualCo_ord);
            TakeoffUtilities::MirrorCurrentPoint(d.EndActualCo_ord, MirrorLine, AboutXXAxis, d.EndActualCo_ord);
        }
    }
}

void TTakeConstructData::RotateImage(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint)
{
    if (QList<TConstructData>* list = floor(CurrFloor)) {
        for (TConstructData& d : *list) {
            // Both ends turn about the same point by the same angle, in place. As with mirroring,
            // the screen points are left for the next recalculation.
            KelvraCompMath::RotatePoint(d.StartActualCo_ord, RotateByPoint, RotateAngle);
            KelvraCompMath::RotatePoint(d.EndActualCo_ord, RotateByPoint, RotateAngle);
        }
    }
}
