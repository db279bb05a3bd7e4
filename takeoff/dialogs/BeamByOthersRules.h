#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TTakeoffData;

// The rules of the beam by others dialog that need no window.
namespace BeamByOthersRules {

constexpr int LongBeamLength = 12000; // mm: the warning from here on
constexpr int NoLineMark = 99999999;

// The total of the span text's words, each taken positive (mm).
int BeamLength(const QString& SpanText);
bool LongBeam(int Length);
// The smallest whole number of the line marks; NoLineMark when none.
int RenumberTarget(const QStringList& LineMarks);
// A typed mark as stored: upper case without blanks.
QString NormaliseMark(const QString& Typed);
// The message when the mark is taken by another member (the design file
// read only when asked); empty when it is free or the member's own.
QString TakenMessage(const TTakeoffData& Job, const QString& Mark, const QString& OwnMark, const QString& FPath,
                     const QString& FName, bool ReadDesignFile);

// The completion of a typed description from the list: the text up to the
// caret matched, without regard to case, as the start of the first item.
struct Completion {
    QString Text;
    int Caret = 0;          // the caret: after the typed part
    int SelectionLength = 0; // the completed part after it
};
Completion CompleteDescription(const QStringList& Items, const QString& Text, int Caret);

inline const QString LongBeamWarning = QStringLiteral("WARNING : Beam longer than 12m");
inline const QString NoMarkMessage = QStringLiteral("No Mark has been entered.");

} // namespace BeamByOthersRules
