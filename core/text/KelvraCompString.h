#pragma once

#include "core/text/TDateTime.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

// Turning numbers into text and back, words and fields of separated texts,
// padding, the natural order of mark names and dates. Stateless routines.
// Numbers are written and read with "." whatever the locale; text that is
// not a number reads as 0. A "blank" is the space character only.
// Fields and words are numbered from 1; a missing one is empty.
namespace KelvraCompString {

// One run of a mark name.
struct SubString
{
    QString Value;
    int StringType = 0; // 1: all digits, 2: no digit, 0: no run
};
using MarkRuns = std::array<SubString, 10>;

// Lenient reader: blanks trimmed, ".5", "-.5", "12." and "--5" accepted,
// only digits, "-" and "." allowed; anything else reads as 0.
double Str_to_Real(const QString& text);
// Str_to_Real's reading of 8-bit text (a file's bytes): any byte that is not
// an ASCII digit, "-" or "." makes it 0, as its character does above.
double Bytes_to_Real(QByteArrayView text);

// Fixed-point text; decimals2 is used at and above a non-zero threshold,
// decimals1 below it. The scaled value is rounded with halves to the even
// neighbour. 255 writes the shortest text that reads back as the same
// double, and a 255 in either count drops trailing decimal zeros. A value
// that cannot be rounded (its scaled form past the 64-bit range, NaN) gives "0".
QString Real_to_str(double value, double threshold, int decimals1, int decimals2);

// Blanks trimmed, read with Str_to_Real; whole values taken with TruncReal,
// others rounded with RoundReal; 0 outside the signed 32-bit range.
int Str_to_Int(const QString& text);
QString Int_to_Str(int value);
QString GetBoolStr(bool value);

// mode "A" every occurrence, "B" both ends, "L" leading, "R" trailing (either
// case); any other mode returns the text unchanged.
QString Strip(QChar mode, QChar character, const QString& text);
// fill in front up to width; a longer text unchanged
QString PadRight(const QString& text, int width, QChar fill);
// fill behind up to width; a longer text unchanged
QString PadLeft(const QString& text, int width, QChar fill);
// centred, the odd fill character in front; a longer text unchanged
QString PadCenter(const QString& text, int width, QChar fill);

// number of blank-separated words
int WordCnt(const QString& text);
// occurrences of separator plus one (matches may overlap); 1 without any
int WordCount(const QString& text, const QString& separator);
// words start .. start+count-1 with the blanks between them; a run of
// blanks after the last word taken is kept less one blank
QString ExtractWords(int start, int count, const QString& text);
// n-th field of a ","- / "~"- / separator-separated text; a field starting
// with "." gets "0" in front. ExtractSeparatedWord trims the rest of the
// text after each field skipped; the other two trim nothing.
QString ExtractCommaWord(const QString& text, int n);
QString ExtractHyphenWord(const QString& text, int n);
QString ExtractSeparatedWord(const QString& text, const QString& separator, int n);
// fields start .. start+count-1 with the separators between them
QString ExtractSeparatedWords(const QString& text, const QString& separator, int start, int count);

// Natural order of mark names: runs of digits compare by value and sort
// before runs of other characters, which compare by code unit; a shorter name
// sorts first, an empty name after every other.
void SplitMarkName(const QString& text, MarkRuns& runs);
// true when b sorts before a
bool CompareTwoMarks(const QString& a, const QString& b);
// Sorts list in mark order (equal marks keep their order) and makes the same
// moves in every parallel list given. Throws std::out_of_range, changing
// nothing, when a parallel list is shorter than list.
void SetStringListInOrder(QStringList& list, QStringList* p1 = nullptr, QStringList* p2 = nullptr,
                          QStringList* p3 = nullptr, QStringList* p4 = nullptr);
// Entries "number;key" sorted by number, largest first (no ";" counts as 0);
// then keys (matched without regard to letter case) is brought into the same
// order, and every parallel list moved with keys. Throws, changing nothing:
// TextConversionError for a number that cannot be read, std::out_of_range
// for a key missing from keys or a parallel list shorter than keys.
void SetStringListInOrderByDateTime(QStringList& list, QStringList& keys, QStringList* p1 = nullptr,
                                    QStringList* p2 = nullptr, QStringList* p3 = nullptr,
                                    QStringList* p4 = nullptr);

// Reads "dd/MM/yyyy" whatever the locale; a one-digit day or month is
// accepted, and a two-digit year falls within the hundred years that start
// 50 years before the current one. 0 when the text is not a valid date.
TDateTime Kelvrastrtodate(const QString& text);
// the date part as "dd/MM/yyyy"; empty when it is out of the years 1-9999
QString KelvraDateToStr(TDateTime value);

// Completion while typing into a drop-down box: when the text is not empty
// and the caret stands at its end, the first item starting with the text
// (letter case ignored) replaces it, with the typed part kept before the
// caret and the completed rest selected. false (nothing changed) otherwise.
struct Completion
{
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
};
bool SearchForStringInList(const QString& text, int caretPosition, const QStringList& items,
                           Completion& completion);

// Face ("Centroids", "Front", "Back"), position ("Centroids", "Top flush",
// "Top bearing", "Bottom flush", "Bottom bearing") and offset of a reaction
// offset text; defaults "Centroids", "Centroids", "0".
void ExtractReactionOffsetStrings(const QString& text, QString& face, QString& position, QString& offset);

} // namespace KelvraCompString
