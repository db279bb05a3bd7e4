/*
 * Carries the exported C calls over to the C++ text, maths, message and file routines in core.
 * Arguments become Qt types through in, the routine runs, and out or put hands the result back in
 * C form. Calls that convert text run inside guarded, whose first argument is the result the
 * caller gets when the routine throws; the maths calls pass plain numbers and points and go
 * straight through. Two kinds of state outlive a call: the string lists, which the caller creates,
 * fills, passes in and frees, and the prompt callback, which must be installed before a message is
 * raised if the host is to show it.
 */
#include "NewKelvraCdll.h"

#include "legacy/common/LegacyExports.h"

#include "core/controls/PromptHandler.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/maths/KelvraCommonMathFunctions.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCommonFormatFunctions.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"

#include <QPoint>
#include <QStringList>

#include <cstdlib>
#include <cstring>

// Callers hold just a pointer to this type, so its contents can change without touching their
// code. It is made with new and ended with delete in this library, which keeps both on the same
// heap.
struct KelvraStringList
{
    QStringList items;
};

namespace {

using LegacyExports::guarded;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;


// Converts one byte by the same code page as whole strings, so that '\xB0' becomes the degree sign
// and matches that character in converted text. A plain cast would go wrong where char is signed
// and the byte is above 0x7F.
QChar in(char c)
{
    const QString text = WinAnsi::toUnicode(QByteArray(1, c));
    return text.isEmpty() ? QChar() : text.at(0);
}

QPoint in(KelvraPoint p)
{
    return QPoint(p.X, p.Y);
}

KelvraPoint out(const QPoint& p)
{
    return KelvraPoint{p.x(), p.y()};
}

// Gives the address of the inner list, not a copy, because the sort routines reorder parallel
// lists in place. Null stays null and stands for an absent parallel list.
QStringList* items(KelvraStringList* list)
{
    return list ? &list->items : nullptr;
}

// Stores a result through an optional out-parameter; a null target is skipped. Both arguments must
// yield the same Value, so the local that is passed has to match the pointer's type exactly: a
// double for a double*.
template<typename Value>
void put(Value* target, const Value& value)
{
    if (target)
        *target = value;
}

// A path handed in: stored separators turned round, found case-insensitively,
// relative to the program folder.
QString filePath(const char* path)
{
    return SuitePaths::resolve(SuitePaths::programFolder(), in(path));
}

} // namespace

extern "C" {

void KelvraFreeString(char* text)
{
    // Any string given to callers must therefore come from malloc, not new. Freeing it here keeps
    // allocation and release in one C runtime, even when the caller is linked to another. Null
    // does nothing.
    std::free(text);
}

KelvraStringList* KelvraStringListCreate(void)
{
    return guarded<KelvraStringList*>(nullptr, [] { return new KelvraStringList; });
}

void KelvraStringListFree(KelvraStringList* list)
{
    // The caller's pointer is dead after this; null is accepted.
    delete list;
}

int KelvraStringListAdd(KelvraStringList* list, const char* text)
{
    if (!list)
        return -1;
    // Running out of memory while converting or appending also gives -1. Otherwise the index is
    // the last position: 0 for the first entry of an empty list.
    return guarded(-1, [&] {
        list->items.append(in(text));
        return static_cast<int>(list->items.size() - 1);
    });
}

int KelvraStringListCount(const KelvraStringList* list)
{
    return list ? static_cast<int>(list->items.size()) : 0;
}

char* KelvraStringListGet(const KelvraStringList* list, int index)
{
    if (!list || index < 0 || index >= list->items.size())
        return nullptr;
    // The caller gets a fresh copy to release, so later changes to the list do not affect it.
    return guarded<char*>(nullptr, [&] { return out(list->items.at(index)); });
}

double Str_to_Real(const char* text)
{
    return guarded(0.0, [&] { return KelvraCompString::Str_to_Real(in(text)); });
}

char* Real_to_str(double value, double threshold, int decimals1, int decimals2)
{
    return guarded<char*>(nullptr, [&] {
        return out(KelvraCommonFormatFunctions::Real_to_str(value, threshold, decimals1, decimals2));
    });
}

int Str_to_Int(const char* text)
{
    // Taken from KelvraCommonFormatFunctions, unlike its neighbours, for its treatment of halves:
    // "2.5" gives 2 and "3.5" gives 4.
    return guarded(0, [&] { return KelvraCommonFormatFunctions::Str_to_Int(in(text)); });
}

char* Int_to_Str(int value)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCompString::Int_to_Str(value)); });
}

char* GetBoolStr(bool value)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCompString::GetBoolStr(value)); });
}

char* Strip(char mode, char character, const char* text)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCompString::Strip(in(mode), in(character), in(text))); });
}

int WordCnt(const char* text)
{
    return guarded(0, [&] { return KelvraCompString::WordCnt(in(text)); });
}

int WordCount(const char* text, const char* separator)
{
    // The failure result is 1 here, where WordCnt gives 0, so a caller cannot tell a failure from
    // a text with one field.
    return guarded(1, [&] { return KelvraCompString::WordCount(in(text), in(separator)); });
}

char* ExtractWords(int start, int count, const char* text)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCompString::ExtractWords(start, count, in(text))); });
}

char* ExtractCommaWord(const char* text, int n)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCompString::ExtractCommaWord(in(text), n)); });
}

char* ExtractHyphenWord(const char* text, int n)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCompString::ExtractHyphenWord(in(text), n)); });
}

char* PadRight(const char* text, int width, char fill)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCommonFormatFunctions::PadRight(in(text), width, in(fill))); });
}

char* PadCenter(const char* text, int width, char fill)
{
    return guarded<char*>(nullptr, [&] {
        const QString t = in(text);
        // Handled first because the cut below needs a positive width: mid treats a negative length
        // as "to the end" and would return too much.
        if (width <= 0)
            return out(QString());
        // For "abcdefg" and width 4 the cut starts at (7 - 4) / 2 = 1 and gives "bcde"; an odd
        // surplus loses its extra character on the right.
        if (t.size() > width)
            return out(t.mid((t.size() - width) / 2, width)); // the middle width characters
        return out(KelvraCompString::PadCenter(t, width, in(fill)));
    });
}

char* PadLeft(const char* text, int width, char fill)
{
    return guarded<char*>(nullptr, [&] {
        const QString t = in(text);
        // The text is cut before it is padded. first needs a length from 0 to the text's size,
        // which qBound ensures: for "abcdef", width 3 keeps 3 characters and width -1 keeps none,
        // while "ab" with width 5 keeps both and leaves three places to fill.
        return out(KelvraCompString::PadLeft(t.first(qBound(0, width, int(t.size()))), width, in(fill)));
    });
}

bool CompareTwoMarks(const char* a, const char* b)
{
    return guarded(false, [&] { return KelvraCompString::CompareTwoMarks(in(a), in(b)); });
}

bool SetStringListInOrder(KelvraStringList* list, KelvraStringList* p1, KelvraStringList* p2, KelvraStringList* p3,
                          KelvraStringList* p4)
{
    if (!list)
        return false;
    // The sort routine returns nothing and reports trouble by throwing, so reaching the return
    // means success and guarded turns a throw into false.
    return guarded(false, [&] {
        KelvraCompString::SetStringListInOrder(list->items, items(p1), items(p2), items(p3), items(p4));
        return true;
    });
}

bool SetStringListInOrderByDateTime(KelvraStringList* list, KelvraStringList* keys, KelvraStringList* p1,
                                    KelvraStringList* p2, KelvraStringList* p3, KelvraStringList* p4)
{
    // Unlike the parallel lists, the keys are passed on by reference and cannot be absent.
    if (!list || !keys)
        return false;
    return guarded(false, [&] {
        KelvraCompString::SetStringListInOrderByDateTime(list->items, keys->items, items(p1), items(p2), items(p3),
                                                         items(p4));
        return true;
    });
}

double Kelvrastrtodate(const char* text)
{
    return guarded(0.0, [&] { return KelvraCompString::Kelvrastrtodate(in(text)); });
}

char* KelvraDateToStr(double value)
{
    return guarded<char*>(nullptr, [&] { return out(KelvraCompString::KelvraDateToStr(value)); });
}

bool SearchForStringInList(const char* text, int caretPosition, const KelvraStringList* items,
                           char** completedText, int* selectionStart, int* selectionLength)
{
    if (!items)
        return false;
    return guarded(false, [&] {
        KelvraCompString::Completion completion;
        // Without a match this returns before any put, so the caller's three outputs keep their
        // old values.
        if (!KelvraCompString::SearchForStringInList(in(text), caretPosition, items->items, completion))
            return false;
        put(completedText, out(completion.text));
        put(selectionStart, completion.selectionStart);
        put(selectionLength, completion.selectionLength);
        return true;
    });
}

void ExtractReactionOffsetStrings(const char* text, char** face, char** position, char** offset)
{
    // The bool serves guarded, which needs a result type, and is dropped: the caller is not told
    // of a failure.
    guarded(false, [&] {
        QString f, p, o;
        KelvraCompString::ExtractReactionOffsetStrings(in(text), f, p, o);
        put(face, out(f));
        put(position, out(p));
        put(offset, out(o));
        return true;
    });
}

int imax(int a, int b)
{
    return KelvraCompMath::imax(a, b);
}

double rmax(double a, double b)
{
    return KelvraCompMath::rmax(a, b);
}

int imin(int a, int b)
{
    return KelvraCompMath::imin(a, b);
}

double rmin(double a, double b)
{
    return KelvraCompMath::rmin(a, b);
}

double MaxAtPt(double x1, double x2, int flag)
{
    return KelvraCompMath::MaxAtPt(x1, x2, flag);
}

double KelvraPow(double base, double exponent)
{
    // Uses KelvraCommonMathFunctions, not KelvraCompMath, for its handling of a non-positive base:
    // -2 to the power 2.96 is computed as -2 squared, 4.
    return KelvraCommonMathFunctions::pow(base, exponent);
}

double KelvraTan(double degrees)
{
    return KelvraCompMath::tan(degrees);
}

double Atan(int y, int x)
{
    return KelvraCompMath::Atan(y, x);
}

double DCos(double degrees)
{
    return KelvraCompMath::DCos(degrees);
}

double DSin(double degrees)
{
    return KelvraCompMath::DSin(degrees);
}

double DTan(double degrees)
{
    return KelvraCompMath::DTan(degrees);
}

double DArcTan(double dy, double dx)
{
    return KelvraCompMath::DArcTan(dy, dx);
}

bool NearEnough(double a, double b, double tolerance)
{
    return KelvraCompMath::NearEnough(a, b, tolerance);
}

double Interpolate(double x1, double x2, double x, double y1, double y2)
{
    return KelvraCompMath::Interpolate(x1, x2, x, y1, y2);
}

void SolveLineEquations(KelvraPoint p, KelvraPoint q, bool* horizontal, bool* vertical, bool* point, double* slope,
                        double* intercept)
{
    // The routine fills references, which cannot be null, so it works on locals and put then
    // copies out those results the caller asked for.
    bool h = false, v = false, pt = false;
    double m = 0.0, c = 0.0;
    KelvraCompMath::SolveLineEquations(in(p), in(q), h, v, pt, m, c);
    put(horizontal, h);
    put(vertical, v);
    put(point, pt);
    put(slope, m);
    put(intercept, c);
}

bool FindLineIntersectPoint(KelvraPoint a1, KelvraPoint a2, KelvraPoint b1, KelvraPoint b2, KelvraPoint* point)
{
    QPoint found;
    const bool ok = KelvraCompMath::HalfEvenRounding::FindLineIntersectPoint(in(a1), in(a2), in(b1), in(b2), found);
    // The point is written whatever the result, so on false the caller's old value is replaced
    // too; check the result before using the point.
    put(point, out(found));
    return ok;
}

bool FindLineCommonPoint(KelvraPoint a1, KelvraPoint a2, KelvraPoint b1, KelvraPoint b2, int tolerance,
                         KelvraPoint* point)
{
    QPoint found;
    const bool ok =
        KelvraCompMath::HalfEvenRounding::FindLineCommonPoint(in(a1), in(a2), in(b1), in(b2), tolerance, found);
    put(point, out(found));
    return ok;
}

double GetLineAngle(KelvraPoint p1, KelvraPoint p2, bool fold)
{
    return KelvraCompMath::GetLineAngle(in(p1), in(p2), fold);
}

KelvraPoint StretchPoint(KelvraPoint p1, KelvraPoint p2, int distance)
{
    return out(KelvraCompMath::HalfEvenRounding::StretchPoint(in(p1), in(p2), distance));
}

double FindDistanceBetweenPoints(KelvraPoint p1, KelvraPoint p2)
{
    return KelvraCompMath::FindDistanceBetweenPoints(in(p1), in(p2));
}

bool PointsSame(KelvraPoint p1, KelvraPoint p2)
{
    return KelvraCompMath::PointsSame(in(p1), in(p2));
}

void RotatePoint(KelvraPoint* point, KelvraPoint centre, int degrees)
{
    if (!point)
        return;
    QPoint p = in(*point);
    // Works on a copy because the routine turns a QPoint in place, while the caller holds a
    // KelvraPoint.
    KelvraCompMath::HalfEvenRounding::RotatePoint(p, in(centre), degrees);
    *point = out(p);
}

bool PointAlongLine(KelvraPoint a, KelvraPoint b, KelvraPoint p, int tolerance, double* offsetX, double* offsetY)
{
    double x = 0.0, y = 0.0;
    const bool on = KelvraCompMath::PointAlongLine(in(a), in(b), in(p), tolerance, x, y);
    put(offsetX, x);
    put(offsetY, y);
    return on;
}

void KelvraSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    // The context is kept as a bare pointer and handed to the callback with each message. What it
    // points to must live until another callback, or null, is installed.
    LegacyExports::installPromptCallback(callback, context);
}

void KELVRAShowMessage(const char* text, const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    guarded<int>(0, [&] {
        HostObjects host(hostApplication, hostScreen);
        newkelvrawerr::KELVRAShowMessage(in(text), host.app, host.scr);
        return 0;
    });
}

int KELVRAMessageDlg(const char* text, int dlgType, int buttons, int helpContext,
                     const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    return guarded<int>(mrCancel, [&] {
        HostObjects host(hostApplication, hostScreen);
        // dlgType is a plain int from the caller, so the range is checked before the cast: 0 to 4
        // pass through, and a value such as 9 or -1 becomes mtCustom.
        const TMsgDlgType type = dlgType >= mtWarning && dlgType <= mtCustom ? static_cast<TMsgDlgType>(dlgType) : mtCustom;
        return static_cast<int>(newkelvrawerr::KELVRAMessageDlg(in(text), type, buttons, helpContext, host.app, host.scr));
    });
}

int DesignCheckWarn(void* owner, const char* text)
{
    // A failure counts as Abort (3), so the caller never takes it for a Retry or an Ignore.
    return guarded<int>(mrAbort, [&] { return static_cast<int>(newkelvrawerr::DesignCheckWarn(owner, in(text))); });
}

void DesignCheckErr(void* owner, const char* text)
{
    guarded<int>(0, [&] {
        newkelvrawerr::DesignCheckErr(owner, in(text));
        return 0;
    });
}

bool EncryptINIFile(const char* source, const char* target)
{
    // Both names go through filePath, so a relative target also lands under the program folder,
    // not the current directory.
    return guarded<bool>(false, [&] { return KelvraFileCopy::EncryptINIFile(filePath(source), filePath(target)); });
}

bool DeEncryptINIFile(const char* source, const char* target)
{
    return guarded<bool>(false, [&] { return KelvraFileCopy::DeEncryptINIFile(filePath(source), filePath(target)); });
}

} // extern "C"
