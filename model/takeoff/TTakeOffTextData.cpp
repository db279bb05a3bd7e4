/*
 * Keeps the leader texts in one list per floor, moves them between memory, the ini file and the
 * job stream, and answers screen picks. Floors count from 1; slot 0 exists so that a floor number
 * is its own index, and it stays empty. One cursor, a floor and an index, names the current leader
 * that the getters, putters and MoveLeader work on. Adding a leader puts the cursor on it, while
 * resizing, disposing, copying from another object or deleting empties it. The stored points are
 * the actual ones; screen points are derived from them through PTOD and go stale when the actual
 * points change.
 */
#include "model/takeoff/TTakeOffTextData.h"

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

using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;

namespace {

// Floor 2 gives "Leader2". Load and Save both go through here, so they meet in the same section.
QString sectionName(int floor)
{
    return QStringLiteral("Leader") + Int_to_Str(floor);
}

// Word n of text, counted from 1: a start word and a count of one.
QString word(const QString& text, int n)
{
    return KelvraCompString::ExtractWords(n, 1, text);
}

// Passes the word count of the whole text as the number wanted, which is never less than what
// remains after from, so the tail is not cut short.
QString rest(const QString& text, int from)
{
    return KelvraCompString::ExtractWords(from, KelvraCompString::WordCnt(text), text);
}

// "f1 f2 mark x1 y1 x2 y2 text" in one piece: the stream's record of a
// leader after its two flags, whose ini value is the rest (a leader is
// saved once per job save, so the record is built once).
struct LeaderText {
    // Up to 128 characters sit inside the object itself; a longer note makes the array grow onto
    // the heap.
    QVarLengthArray<char16_t, 128> text;

    // Flags on and off, mark 7, points (100,200) and (300,400) and the text "Note" give "1 0 7 100
    // 200 300 400 Note".
    explicit LeaderText(const TLeaderData& d)
    {
        // Each flag takes exactly one character and a space. points() relies on this when it skips
        // the first 4 characters.
        text.append(d.ShowOnJoistPlan ? u'1' : u'0');
        text.append(u' ');
        text.append(d.ShowLeader ? u'1' : u'0');
        text.append(u' ');
        // The order here is the one Load counts words by; a field added or moved shifts the word
        // numbers of both its branches.
        for (const int v : {d.LeaderSearchMark, d.StartPoint.x(), d.StartPoint.y(), d.EndPoint.x(), d.EndPoint.y()}) {
            const IntegerText digits(v);
            text.append(digits.data(), digits.size());
            text.append(u' ');
        }
        // The note comes last because it may hold spaces itself. QChar and char16_t are both 16
        // bits wide, which makes the cast possible.
        text.append(reinterpret_cast<const char16_t*>(d.Text.constData()), d.Text.size());
    }
    // The QString copies the characters, so the result may outlive this object.
    QString withFlags() const { return QString(reinterpret_cast<const QChar*>(text.constData()), text.size()); }
    QString points() const { return QString(reinterpret_cast<const QChar*>(text.constData() + 4), text.size() - 4); }
};

// Any other attribute of the target font keeps its value.
void copyLook(const KXFont& from, KXFont& to)
{
    to.name = from.name;
    to.style = from.style;
    to.color = from.color;
    to.setSize(from.size());
}

} // namespace

// Floor 0 and floors beyond the list give nullptr, as does any floor before SetArraySizes has run.
// Callers use this as their range check.
QList<TLeaderData>* TTakeOffTextData::floor(int f)
{
    return (f >= 1 && f < StartLeaderData.size()) ? &StartLeaderData[f] : nullptr;
}

const QList<TLeaderData>* TTakeOffTextData::floor(int f) const
{
    return (f >= 1 && f < StartLeaderData.size()) ? &StartLeaderData[f] : nullptr;
}

// The record is looked up anew on each call, so an index left beyond a shortened list gives
// nullptr instead of a stray pointer.
TLeaderData* TTakeOffTextData::cursor()
{
    QList<TLeaderData>* list = floor(cursorFloor);
    return (list && cursorIndex >= 0 && cursorIndex < list->size()) ? &(*list)[cursorIndex] : nullptr;
}

const TLeaderData* TTakeOffTextData::cursor() const
{
    const QList<TLeaderData>* list = floor(cursorFloor);
    return (list && cursorIndex >= 0 && cursorIndex < list->size()) ? &list->at(cursorIndex) : nullptr;
}

int TTakeOffTextData::leaderCount(int CurrFloor) const
{
    const QList<TLeaderData>* list = floor(CurrFloor);
    return list ? static_cast<int>(list->size()) : 0;
}

// Going from 3 floors to 5 keeps floors 1 to 3 and clears 4 and 5; going from 5 to 2 drops 3 to 5.
// A LastNumberOfFloors of 0 keeps nothing, even where lists are still filled.
void TTakeOffTextData::SetArraySizes(int LastNumberOfFloors, int NumberOfFloors)
{
    const int keep = LastNumberOfFloors <= 0 ? 0 : std::min(LastNumberOfFloors, NumberOfFloors);
    // A negative count is taken as 0, so slot 0 exists for the clear below.
    StartLeaderData.resize(std::max(0, NumberOfFloors) + 1);
    for (int f = keep + 1; f < StartLeaderData.size(); ++f)
        StartLeaderData[f].clear();
    StartLeaderData[0].clear();
    cursorIndex = -1;
}

// LastLeader is left alone, so marks of disposed leaders are not drawn again until the counter is
// reset. The cursor is emptied even when it stood on another floor.
void TTakeOffTextData::DisposeData(int Floor)
{
    if (QList<TLeaderData>* list = floor(Floor))
        list->clear();
    cursorIndex = -1;
}

void TTakeOffTextData::CopyFromClass(const TTakeOffTextData& CopyFromTextData, int NumberOfFloors)
{
    // The copied leaders keep their marks, so the counter has to come along or new leaders would
    // repeat them.
    LastLeader = CopyFromTextData.LastLeader;
    StartLeaderData.resize(std::max(0, NumberOfFloors) + 1);
    for (int f = 1; f <= NumberOfFloors; ++f) {
        // A floor the source does not have ends up empty here.
        const QList<TLeaderData>* src = CopyFromTextData.floor(f);
        StartLeaderData[f] = src ? *src : QList<TLeaderData>();
    }
    cursorIndex = -1;
}

// Returns the new record, or nullptr for a floor outside the job. The pointer holds until the
// floor's list next changes. A positive Mark is taken as given: it is not checked for duplicates
// and does not raise LastLeader.
TLeaderData* TTakeOffTextData::AddLeader(int Floor, int Mark, const KXFont* Font)
{
    QList<TLeaderData>* list = floor(Floor);
    if (!list)
        return nullptr;
    TLeaderData d;
    if (Font) {
        d.Font = *Font;
    } else {
        d.Font = KXFont();
        d.Font.setSize(10);
    }
    if (Mark > 0) {
        d.LeaderSearchMark = Mark;
    } else {
        ++LastLeader;
        d.LeaderSearchMark = LastLeader;
    }
    list->append(d);
    // CopyLeader and CopyLeaderData rely on the cursor standing on the new record.
    cursorFloor = Floor;
    cursorIndex = static_cast<int>(list->size()) - 1;
    return &list->last();
}

void TTakeOffTextData::Load(const TKXIniFile& S, TKXReader* Reader, int CurrFloor, const TTakeoffData* PTOD)
{
    DisposeData(CurrFloor);
    if (!floor(CurrFloor))
        return;
    // Raises the counter to the highest mark loaded: with LastLeader at 2, a loaded mark 9 makes
    // the next new leader 10. A stored mark of 0 or less gets a fresh one. The pointer cannot be
    // null, as the floor was checked above.
    auto added = [&](int mark) {
        TLeaderData* d = AddLeader(CurrFloor, mark, nullptr);
        LastLeader = std::max(LastLeader, d->LeaderSearchMark);
        return d;
    };
    if (Reader) {
        const qint32 count = Reader->ReadInteger();
        for (qint32 i = 0; i < count; ++i) {
            // Text and font are both read before the record is added, so a read error leaves no
            // half-filled leader behind. Save writes them in this order.
            const QString text = Reader->ReadString();
            KXFont font;
            Reader->ReadTFont(font);
            // With the two flags in front, the mark is word 3, the points are words 4 to 7 and the
            // note starts at word 8.
            TLeaderData* d = added(Str_to_Int(word(text, 3)));
            d->ShowOnJoistPlan = Str_to_Int(word(text, 1)) == 1;
            d->ShowLeader = Str_to_Int(word(text, 2)) == 1;
            d->StartPoint = QPoint(Str_to_Int(word(text, 4)), Str_to_Int(word(text, 5)));
            d->EndPoint = QPoint(Str_to_Int(word(text, 6)), Str_to_Int(word(text, 7)));
            d->Text = rest(text, 8);
            d->Font = font;
        }
        // This branch derives no screen points; they stay (0,0) until CalculateLeaderScreenPoints
        // runs.
        return;
    }
    const QString section = sectionName(CurrFloor);
    // Keys run 1, 2, 3 without gaps; the first missing or empty value ends the list.
    for (int n = 1;; ++n) {
        const QString key = Int_to_Str(n);
        const QString v = S.ReadString(section, key, QString());
        if (v.isEmpty())
            break;
        // The ini value has no flags, so each word number is two lower than in the stream. The
        // flags have keys of their own, such as "3ShowLeader", and count as true when absent.
        TLeaderData* d = added(Str_to_Int(word(v, 1)));
        d->StartPoint = QPoint(Str_to_Int(word(v, 2)), Str_to_Int(word(v, 3)));
        d->EndPoint = QPoint(Str_to_Int(word(v, 4)), Str_to_Int(word(v, 5)));
        d->Text = rest(v, 6);
        d->ShowOnJoistPlan = S.ReadBool(section, key + QStringLiteral("ShowOnJoistPlan"), true);
        d->ShowLeader = S.ReadBool(section, key + QStringLiteral("ShowLeader"), true);
        if (PTOD) {
            d->StartScreenPoint = PTOD->ConverttoScreen(d->StartPoint, true);
            d->EndScreenPoint = PTOD->ConverttoScreen(d->EndPoint, true);
        }
        S.ReadFont(section, key + QStringLiteral("Font"), d->Font);
    }
}

void TTakeOffTextData::Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor) const
{
    const QString section = sectionName(CurrFloor);
    // Load reads until the first missing key, so keys left from a longer list would bring deleted
    // leaders back.
    S.EraseSection(section);
    const QList<TLeaderData>* list = floor(CurrFloor);
    // A count is written even for a floor without a list, so a reader finds a number here in
    // either case.
    Writer.WriteInteger(list ? static_cast<qint32>(list->size()) : 0);
    if (!list)
        return;
    int n = 0;
    QString key;
    for (const TLeaderData& d : *list) {
        key = Int_to_Str(++n);
        // Length of the bare number. Cutting the key back to it lets the next suffix follow:
        // "3ShowOnJoistPlan", then "3ShowLeader", then "3Font".
        const qsizetype number = key.size();
        const LeaderText text(d);
        S.WriteString(section, key, text.points());
        key += QLatin1StringView("ShowOnJoistPlan");
        S.WriteBool(section, key, d.ShowOnJoistPlan);
        key.truncate(number);
        key += QLatin1StringView("ShowLeader");
        S.WriteBool(section, key, d.ShowLeader);
        key.truncate(number);
        key += QLatin1StringView("Font");
        S.WriteFont(section, key, d.Font);
        Writer.WriteString(text.withFlags());
        Writer.WriteTFont(d.Font);
    }
}

// Draws a new mark and returns it, or -1 for a floor outside the job. The screen points stay (0,0)
// until they are put or calculated.
int TTakeOffTextData::AddNewLeader(const QPoint& SPoint, const QPoint& EPoint, int CurrFloor,
                                   const KXFont& DefaultFont)
{
    TLeaderData* d = AddLeader(CurrFloor, -1, &DefaultFont);
    if (!d)
        return -1;
    d->StartPoint = SPoint;
    d->EndPoint = EPoint;
    d->ShowLeader = true;
    d->Font.color = clBlack;
    return d->LeaderSearchMark;
}

bool TTakeOffTextData::CopyLeader(int CurrFloor, int CopyLeaderNumber, int& NewLeaderNumber)
{
    if (!SetLeader(CopyLeaderNumber, CurrFloor))
        return false;
    // Taken by value, because the append below may move the list's records and also moves the
    // cursor.
    const TLeaderData source = *cursor();
    NewLeaderNumber = AddNewLeader(source.StartPoint, source.EndPoint, CurrFloor, source.Font);
    TLeaderData* d = cursor();
    // The whole-record assignment overwrites the new mark, so it is saved first and put back. The
    // assignment also replaces the black set by AddNewLeader with the source's colour.
    const qint32 mark = d->LeaderSearchMark;
    *d = source;
    d->LeaderSearchMark = mark;
    return true;
}

// Adds to the leaders CurrFloor already has, with new marks. Copying a floor onto itself does
// nothing.
void TTakeOffTextData::CopyLeaderData(int CurrFloor, int FromFloor)
{
    const QList<TLeaderData>* from = floor(FromFloor);
    if (!from || CurrFloor == FromFloor || !floor(CurrFloor))
        return;
    const QList<TLeaderData> source = *from;
    for (const TLeaderData& s : source) {
        KXFont defaultFont;
        defaultFont.setSize(10);
        AddNewLeader(s.StartPoint, s.EndPoint, CurrFloor, defaultFont);
        TLeaderData* d = cursor();
        d->Text = s.Text;
        d->ShowOnJoistPlan = s.ShowOnJoistPlan;
        d->ShowLeader = s.ShowLeader;
        // Assigned after AddNewLeader, which had set the colour to black. Screen points are not
        // taken over.
        d->Font = s.Font;
    }
}

// Moves the current leader as a whole, keeping its length and direction.
void TTakeOffTextData::MoveLeader(int /*CurrFloor*/, const QPoint& MoveToPoint, const QPoint& MoveToPointScreen,
                                  bool PointFromMiddle)
{
    TLeaderData* d = cursor();
    if (!d)
        return;
    // From the middle, a leader (0,0) to (100,40) moved to (200,100) has its reference at (50,20),
    // shifts by (150,80) and ends as (150,80) to (250,120).
    auto reference = [PointFromMiddle](const QPoint& a, const QPoint& b) {
        return PointFromMiddle ? QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2) : a;
    };
    const QPoint shift = MoveToPoint - reference(d->StartPoint, d->EndPoint);
    d->StartPoint += shift;
    d->EndPoint += shift;
    // The screen has its own scale and an inverted y, so it needs its own shift. Both targets must
    // name the same place.
    const QPoint screenShift = MoveToPointScreen - reference(d->StartScreenPoint, d->EndScreenPoint);
    d->StartScreenPoint += screenShift;
    d->EndScreenPoint += screenShift;
}

void TTakeOffTextData::DeleteLeader(int SMark, int CurrFloor)
{
    QList<TLeaderData>* list = floor(CurrFloor);
    if (!list)
        return;
    // Removal moves later records down one index, so the cursor is emptied. A mark that is not
    // found leaves it as it was.
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (list->at(i).LeaderSearchMark == SMark) {
            list->removeAt(i);
            cursorIndex = -1;
            return;
        }
    }
}

// Starts a walk that SetNextLeader continues until it returns false.
bool TTakeOffTextData::SetLeaderToStart(int CurrFloor)
{
    cursorFloor = CurrFloor;
    cursorIndex = leaderCount(CurrFloor) > 0 ? 0 : -1;
    return cursorIndex == 0;
}

bool TTakeOffTextData::SetNextLeader()
{
    if (!cursor())
        return false;
    // The emptied cursor makes a further call return false as well.
    if (cursorIndex + 1 >= leaderCount(cursorFloor)) {
        cursorIndex = -1;
        return false;
    }
    ++cursorIndex;
    return true;
}

// The previous selection is lost even when the mark is not found.
bool TTakeOffTextData::SetLeader(int SMark, int CurrFloor)
{
    cursorFloor = CurrFloor;
    cursorIndex = -1;
    if (const QList<TLeaderData>* list = floor(CurrFloor)) {
        for (qsizetype i = 0; i < list->size(); ++i) {
            if (list->at(i).LeaderSearchMark == SMark) {
                cursorIndex = static_cast<int>(i);
                return true;
            }
        }
    }
    return false;
}

// Without a current leader the getters return 0, false, an empty text or a default point or
// rectangle.
PLeaderData TTakeOffTextData::GetLeaderPtr() { return cursor(); }
int TTakeOffTextData::GetLeaderSearchMark() const { return cursor() ? cursor()->LeaderSearchMark : 0; }
QString TTakeOffTextData::GetLeaderText_() const { return cursor() ? cursor()->Text : QString(); }
bool TTakeOffTextData::GetLeaderShowOnJoistPlan() const { return cursor() && cursor()->ShowOnJoistPlan; }
bool TTakeOffTextData::GetShowLeader() const { return cursor() && cursor()->ShowLeader; }
QPoint TTakeOffTextData::GetLeaderStartPoint() const { return cursor() ? cursor()->StartPoint : QPoint(); }
QPoint TTakeOffTextData::GetLeaderEndPoint() const { return cursor() ? cursor()->EndPoint : QPoint(); }
QPoint TTakeOffTextData::GetLeaderStartScreenPoint() const { return cursor() ? cursor()->StartScreenPoint : QPoint(); }
QPoint TTakeOffTextData::GetLeaderEndScreenPoint() const { return cursor() ? cursor()->EndScreenPoint : QPoint(); }
TRect TTakeOffTextData::GetLeaderTextBoundingScreenRect() const
{
    return cursor() ? cursor()->TextBoundingScreenRect : TRect();
}

// Each putter does nothing while the cursor is empty.
#define LEADER_PUT(Name, Field, Type)                                                                               \
    void TTakeOffTextData::Name(Type S)                                                                             \
    {                                                                                                               \
        if (TLeaderData* d = cursor())                                                                              \
            d->Field = S;                                                                                           \
    }
// The point putters set just their own field: a new actual point leaves the screen point
// unchanged.
LEADER_PUT(PutLeaderText, Text, const QString&)
LEADER_PUT(PutLeaderShowOnJoistPlan, ShowOnJoistPlan, bool)
LEADER_PUT(PutShowLeader, ShowLeader, bool)
LEADER_PUT(PutLeaderStartPoint, StartPoint, const QPoint&)
LEADER_PUT(PutLeaderEndPoint, EndPoint, const QPoint&)
LEADER_PUT(PutLeaderStartScreenPoint, StartScreenPoint, const QPoint&)
LEADER_PUT(PutLeaderEndScreenPoint, EndScreenPoint, const QPoint&)
LEADER_PUT(PutLeaderTextBoundingScreenRect, TextBoundingScreenRect, const TRect&)
#undef LEADER_PUT

void TTakeOffTextData::GetFont(KXFont& CurrentFont) const
{
    // Without a current leader the caller's font stays as passed in.
    if (const TLeaderData* d = cursor())
        copyLook(d->Font, CurrentFont);
}

void TTakeOffTextData::PutFont(const KXFont& CurrentFont)
{
    if (TLeaderData* d = cursor())
        copyLook(CurrentFont, d->Font);
}

void TTakeOffTextData::CalculateLeaderScreenPoints(int ScreenOffSetX, int ScreenOffSetY, int CurrFloor,
                                                   const TTakeoffData* PTOD)
{
    QList<TLeaderData>* list = floor(CurrFloor);
    if (!list)
        return;
    for (TLeaderData& d : *list) {
        // With PTOD the points are derived afresh, so repeated calls give the same result. Without
        // it the offset is added to the present screen points and adds up from call to call.
        if (PTOD) {
            d.StartScreenPoint = PTOD->ConverttoScreen(d.StartPoint, true);
            d.EndScreenPoint = PTOD->ConverttoScreen(d.EndPoint, true);
        }
        // Screen y runs against actual y, hence the opposite signs: offset (30,20) takes (100,200)
        // to (70,220).
        d.StartScreenPoint += QPoint(-ScreenOffSetX, ScreenOffSetY);
        d.EndScreenPoint += QPoint(-ScreenOffSetX, ScreenOffSetY);
        // The rectangle belongs to the last drawing, whose position no longer holds.
        d.TextBoundingScreenRect = TRect();
    }
}

// SMark is written only on a hit.
bool TTakeOffTextData::SearchForPointInLeader(int X, int Y, int CurrentFloor, int& SMark) const
{
    bool found = false;
    const QList<TLeaderData>* list = floor(CurrentFloor);
    if (!list)
        return false;
    for (const TLeaderData& d : *list) {
        const TRect& r = d.TextBoundingScreenRect;
        // The right and bottom edges lie outside: Left 10 and Right 20 accept X from 10 to 19.
        if (r.Left <= X && X < r.Right && r.Top <= Y && Y < r.Bottom) {
            SMark = d.LeaderSearchMark;
            return true;
        }
        double dist = 99999.0;   // a fixed bound: a later hit replaces an earlier one
        if (TakeoffUtilities::SearchCurrLine(X, Y, d.StartScreenPoint, d.EndScreenPoint, dist, 10)) {
            SMark = d.LeaderSearchMark;
            found = true;
        }
    }
    return found;
}

// Works on the actual points in place; the screen points are stale until they are calculated
// again.
void TTakeOffTextData::MirrorImage(int CurrFloor, int MirrorLine, bool AboutXXAxis)
{
    if (QList<TLeaderData>* list = floor(CurrFloor)) {
        for (TLeaderData& d : *list) {
            TakeoffUtilities::MirrorCurrentPoint(d.StartPoint, MirrorLine, AboutXXAxis, d.StartPoint);
            TakeoffUtilities::MirrorCurrentPoint(d.EndPoint, MirrorLine, AboutXXAxis, d.EndPoint);
        }
    }
}

// As with mirroring, the screen points have to be calculated again afterwards.
void TTakeOffTextData::RotateImage(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint)
{
    if (QList<TLeaderData>* list = floor(CurrFloor)) {
        for (TLeaderData& d : *list) {
            KelvraCompMath::RotatePoint(d.StartPoint, RotateByPoint, RotateAngle);
            KelvraCompMath::RotatePoint(d.EndPoint, RotateByPoint, RotateAngle);
        }
    }
}
