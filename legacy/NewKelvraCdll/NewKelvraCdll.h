#pragma once

// The exports of the older family's hub library.
//
// Strings: every const char* argument is zero-terminated Windows-1252 text;
// a null pointer counts as the empty text. Every char* result is a new
// zero-terminated Windows-1252 string owned by the caller, who releases it
// with KelvraFreeString (never with free() or delete). A null char* result
// means the routine failed (see each routine) or memory ran out.
// Booleans are C bools. No exception leaves the library: routines that
// raised in the older programs report through their result instead.

#include "NewKelvraCdll_export.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KelvraStringList KelvraStringList; // a list of strings owned by the library

typedef struct KelvraPoint
{
    int X;
    int Y;
} KelvraPoint;

NEWKELVRACDLL_EXPORT void KelvraFreeString(char* text);

// String lists handed to the sorting and completion routines.
NEWKELVRACDLL_EXPORT KelvraStringList* KelvraStringListCreate(void);
NEWKELVRACDLL_EXPORT void KelvraStringListFree(KelvraStringList* list);
// the new entry's index; -1 for a null list
NEWKELVRACDLL_EXPORT int KelvraStringListAdd(KelvraStringList* list, const char* text);
NEWKELVRACDLL_EXPORT int KelvraStringListCount(const KelvraStringList* list);
// null when index is out of range
NEWKELVRACDLL_EXPORT char* KelvraStringListGet(const KelvraStringList* list, int index);
// false, changing nothing, for a null list or an index out of range
NEWKELVRACDLL_EXPORT bool KelvraStringListSet(KelvraStringList* list, int index, const char* text);
NEWKELVRACDLL_EXPORT void KelvraStringListClear(KelvraStringList* list);

// Text and numbers: KelvraCompString's routines, except that Str_to_Int
// rounds halves to even, Real_to_str gives null for a value it cannot
// round, and the pad routines cut a longer text to width characters
// (PadRight and PadLeft its first ones, PadCenter its middle ones).
NEWKELVRACDLL_EXPORT double Str_to_Real(const char* text);
NEWKELVRACDLL_EXPORT char* Real_to_str(double value, double threshold, int decimals1, int decimals2);
NEWKELVRACDLL_EXPORT int Str_to_Int(const char* text);
NEWKELVRACDLL_EXPORT char* Int_to_Str(int value);
NEWKELVRACDLL_EXPORT char* GetBoolStr(bool value);
NEWKELVRACDLL_EXPORT char* Strip(char mode, char character, const char* text);
NEWKELVRACDLL_EXPORT int WordCnt(const char* text);
NEWKELVRACDLL_EXPORT int WordCount(const char* text, const char* separator);
NEWKELVRACDLL_EXPORT char* ExtractWords(int start, int count, const char* text);
NEWKELVRACDLL_EXPORT char* ExtractCommaWord(const char* text, int n);
NEWKELVRACDLL_EXPORT char* ExtractHyphenWord(const char* text, int n);
NEWKELVRACDLL_EXPORT char* PadRight(const char* text, int width, char fill);
NEWKELVRACDLL_EXPORT char* PadCenter(const char* text, int width, char fill);
NEWKELVRACDLL_EXPORT char* PadLeft(const char* text, int width, char fill);
NEWKELVRACDLL_EXPORT bool CompareTwoMarks(const char* a, const char* b);
// Sort in place; the parallel lists may be null. false, changing nothing,
// when a parallel list is shorter than the list (or the key list, for the
// second routine), when a sort value is not a number or a key is missing.
NEWKELVRACDLL_EXPORT bool SetStringListInOrder(KelvraStringList* list, KelvraStringList* p1, KelvraStringList* p2,
                                               KelvraStringList* p3, KelvraStringList* p4);
NEWKELVRACDLL_EXPORT bool SetStringListInOrderByDateTime(KelvraStringList* list, KelvraStringList* keys,
                                                         KelvraStringList* p1, KelvraStringList* p2,
                                                         KelvraStringList* p3, KelvraStringList* p4);
NEWKELVRACDLL_EXPORT double Kelvrastrtodate(const char* text);
NEWKELVRACDLL_EXPORT char* KelvraDateToStr(double value);
// Completion of a drop-down box's text from its items: true with the new
// text and its selection when an item matches.
NEWKELVRACDLL_EXPORT bool SearchForStringInList(const char* text, int caretPosition, const KelvraStringList* items,
                                                char** completedText, int* selectionStart, int* selectionLength);
NEWKELVRACDLL_EXPORT void ExtractReactionOffsetStrings(const char* text, char** face, char** position,
                                                       char** offset);

// Maths: KelvraCompMath's routines, with every real turned into a
// coordinate rounded to the nearest integer, halves to the even neighbour.
// pow and tan are exported as KelvraPow and KelvraTan: under their own
// names they would take the place of the C library's pow and tan in every
// program that loads this library. KelvraPow truncates the exponent of a
// non-positive base toward zero.
NEWKELVRACDLL_EXPORT int imax(int a, int b);
NEWKELVRACDLL_EXPORT double rmax(double a, double b);
NEWKELVRACDLL_EXPORT int imin(int a, int b);
NEWKELVRACDLL_EXPORT double rmin(double a, double b);
NEWKELVRACDLL_EXPORT double MaxAtPt(double x1, double x2, int flag);
NEWKELVRACDLL_EXPORT double KelvraPow(double base, double exponent);
NEWKELVRACDLL_EXPORT double KelvraTan(double degrees);
NEWKELVRACDLL_EXPORT double Atan(int y, int x);
NEWKELVRACDLL_EXPORT double DCos(double degrees);
NEWKELVRACDLL_EXPORT double DSin(double degrees);
NEWKELVRACDLL_EXPORT double DTan(double degrees);
NEWKELVRACDLL_EXPORT double DArcTan(double dy, double dx);
NEWKELVRACDLL_EXPORT bool NearEnough(double a, double b, double tolerance);
NEWKELVRACDLL_EXPORT double Interpolate(double x1, double x2, double x, double y1, double y2);
NEWKELVRACDLL_EXPORT void SolveLineEquations(KelvraPoint p, KelvraPoint q, bool* horizontal, bool* vertical,
                                             bool* point, double* slope, double* intercept);
NEWKELVRACDLL_EXPORT bool FindLineIntersectPoint(KelvraPoint a1, KelvraPoint a2, KelvraPoint b1, KelvraPoint b2,
                                                 KelvraPoint* point);
NEWKELVRACDLL_EXPORT bool FindLineCommonPoint(KelvraPoint a1, KelvraPoint a2, KelvraPoint b1, KelvraPoint b2,
                                              int tolerance, KelvraPoint* point);
NEWKELVRACDLL_EXPORT double GetLineAngle(KelvraPoint p1, KelvraPoint p2, bool fold);
NEWKELVRACDLL_EXPORT KelvraPoint StretchPoint(KelvraPoint p1, KelvraPoint p2, int distance);
NEWKELVRACDLL_EXPORT double FindDistanceBetweenPoints(KelvraPoint p1, KelvraPoint p2);
NEWKELVRACDLL_EXPORT bool PointsSame(KelvraPoint p1, KelvraPoint p2);
NEWKELVRACDLL_EXPORT void RotatePoint(KelvraPoint* point, KelvraPoint centre, int degrees);
NEWKELVRACDLL_EXPORT bool PointAlongLine(KelvraPoint a, KelvraPoint b, KelvraPoint p, int tolerance,
                                         double* offsetX, double* offsetY);

// Messages. The library shows its messages through a prompt callback that
// the host program installs (KelvraSetPromptCallback); without one they are
// written to the standard error stream and answered with the safest of
// their buttons: No, then Cancel, Abort, Close, and OK only for a plain
// notice; never Yes, Retry or Ignore (0 when the box offers nothing else). Answers are the modal
// results: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
// Dialog types: 0 warning, 1 error, 2 information, 3 confirmation,
// 4 custom. Buttons: a set of 0x1 Yes, 0x2 No, 0x4 OK, 0x8 Cancel,
// 0x10 Abort, 0x20 Retry, 0x40 Ignore.
typedef struct KelvraPromptRequest
{
    int DlgType;
    const char* Caption;   // empty: the program's title
    const char* Text;
    int Buttons;
    int HelpContext;
    int Icon;              // 0 none, 1 information, 2 warning, 3 error, 4 question
    // the host main window to centre over; all 0: centred on the screen
    int PlaceLeft;
    int PlaceTop;
    int PlaceWidth;
    int PlaceHeight;
} KelvraPromptRequest;
typedef int (*KelvraPromptCallback)(const KelvraPromptRequest* request, void* context);
// A null callback goes back to the standard error stream and the safest answer.
NEWKELVRACDLL_EXPORT void KelvraSetPromptCallback(KelvraPromptCallback callback, void* context);

// The host program's application and screen as the message helpers need
// them: whether it has a main window, where that is, and its title.
typedef struct KelvraHostApplication
{
    bool HasMainForm;
    int MainLeft;
    int MainTop;
    int MainWidth;
    int MainHeight;
    const char* Title;
} KelvraHostApplication;
typedef struct KelvraHostScreen
{
    int Reserved;
} KelvraHostScreen;

// Over the host's main window when both host objects are given, otherwise
// the program's plain message box.
NEWKELVRACDLL_EXPORT void KELVRAShowMessage(const char* text, const KelvraHostApplication* hostApplication,
                                            const KelvraHostScreen* hostScreen);
NEWKELVRACDLL_EXPORT int KELVRAMessageDlg(const char* text, int dlgType, int buttons, int helpContext,
                                          const KelvraHostApplication* hostApplication,
                                          const KelvraHostScreen* hostScreen);
// "Warning" with Abort, Retry, Ignore: 3, 4 or 5. The owner is not used.
NEWKELVRACDLL_EXPORT int DesignCheckWarn(void* owner, const char* text);
// "Error/Warning" with the error icon and OK; never fails.
NEWKELVRACDLL_EXPORT void DesignCheckErr(void* owner, const char* text);

// Reference-file scrambling: false when the source does not exist or the
// target cannot be written (the target then stays as it was). Source and
// target may be the same file.
NEWKELVRACDLL_EXPORT bool EncryptINIFile(const char* source, const char* target);
NEWKELVRACDLL_EXPORT bool DeEncryptINIFile(const char* source, const char* target);

#ifdef __cplusplus
}
#endif
