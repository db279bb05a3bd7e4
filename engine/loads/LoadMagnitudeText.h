#pragma once

#include <QString>

class TDynamicLoadData;

// The text work that turns a load as the user typed it into the magnitude
// formula of a base load case. Nothing is evaluated here: factors, the
// pitch, the rotation, the axial sign and the wind pressures are written
// into the text for the formula parser to evaluate later.
namespace LoadMagnitudeText {

// True when some base case of the record carries the strength wind
// pressure "WPU" (letter case counts).
bool WindExists(const TDynamicLoadData& LoadData);

// Every "WIND" (letter case counts) replaced by Replacement.
void ReplaceWindVariable(const QString& Mag, const QString& Replacement, QString& Result);

// Every blank-separated word w becomes Prefix + w + Suffix; the words are
// joined by one blank.
void InsertStringIntoMagnitude(QString& Mag, const QString& Prefix, const QString& Suffix);

// "*(" + the factor with every blank removed + ")".
QString FactorText(const QString& Factor);

// ")*cos(" + pitch in degrees with 2 decimals + ")"; empty for no pitch.
QString MakePitchText(double Pitch);

// A distributed load's text made ready for its factors: "(" ... ")" round
// it, several words each in their own parentheses.
struct PreparedUDLText {
    QString Mag;          // the text the factors go into; they go at its end
    QString SourceText;   // the upper-cased load text, for the base case's source
    QString BracketPart;  // "[...]" cut out, put back at the very end
    bool SeveralWords = false;
};
PreparedUDLText PrepareUDLText(const QString& MagText);

// A point, axial or moment load's text made ready for its factors.
struct PreparedPointText {
    QString Mag;          // one word: the text the factors go at the end of
    QString SourceText;
    QString BracketPart;
    QString AtPart;       // "@..." of a one-word text, put after the factors
    QString TaperPrefix;  // "TAPERLOAD " for a taper axial variable
    int WordsBeforeAt = 0;
    bool Axial = false;   // written as -1*( ... ) and never pitched
};
// False for a text of blanks only.
bool PreparePointText(const QString& MagText, bool TaperAxial, bool Axial, PreparedPointText& Out);

// The distributed form: the factor after every word of a several-worded
// text, each word then pitched; one word: the factor at the end and the
// pitch when the combination's pitch flag is set.
void UpdateMagnitudeString(QString& Dest, const QString& Factor, const QString& PitchText, bool PitchFlag);

// The point form: factor at the end, pitch by the flag, then the axial sign.
void UpdateMagnitudeString(QString& Dest, const QString& Factor, const QString& PitchText, bool PitchFlag,
                           bool Axial);

// A wind field of a factor list: "*" + Variable ("WPU" or "WPS") in place
// of the factor, with the distributed pitch rule; no axial sign.
void UpdateMagnitudeWithWind(QString& Dest, const QString& Variable, const QString& PitchText, bool PitchFlag);

// The pitch put on every word of a text ("(" + w + PitchText).
void PitchEveryWord(QString& Mag, const QString& PitchText);
// "(" + Mag + PitchText when both the pitch and its flag are there.
void PitchWhole(QString& Mag, const QString& PitchText, bool PitchFlag);
// "-1*(" + Mag + ")" for an axial load.
void AxialSign(QString& Mag, bool Axial);

} // namespace LoadMagnitudeText
