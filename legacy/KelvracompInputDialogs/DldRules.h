#pragma once

#include "model/member/MessageHost.h"

#include <QString>
#include <QStringList>

#include <array>

class TDynamicLoadData;
class TKelvracompData;

namespace KelvracompInputDialogs {

// The rules of the "Load Magintudes and Combinations" dialog, apart from
// its widgets: what its grids show of a load data object, the checks of
// OK, and the write-back of the grids into the load data.
namespace DldRules {

constexpr int BaseCases = 80;
constexpr int Combinations = 15;
constexpr int FactorLines = 15;   // system factor rows written back
constexpr int FactorLineLength = 60;

// The three design methods, in the order their grids are written back.
enum Method { WorkingStress, LimitStateStrength, LimitStateService };
constexpr int MethodCount = 3;
QString MethodCode(Method M); // "PS1", "LS1", "LS2"

struct BaseCaseRow {
    QString Type;
    QString Magnitude;
    QString Location;
    QString J2;   // "Y" or "N"
};

// One method's combination grid (row c 1..15, column b 1..80: the factor
// of base case b in combination c; row and column 0 are the numbers) and
// its system-factor grid (row r for combination r + 1).
struct MethodGrids {
    std::array<std::array<QString, BaseCases + 1>, Combinations + 1> Factors;
    std::array<QString, Combinations> Strength;
    std::array<QString, Combinations> Service;
};

struct StrengthLine {
    QString Text;
    std::array<bool, 6> Apply{};   // F'b, F't, F's, F'c, F'p, F'sj
};

// Everything the dialog shows and the user types.
struct DldEntries {
    std::array<BaseCaseRow, BaseCases> Rows;          // grid rows 1..80
    std::array<MethodGrids, MethodCount> Methods;      // PS1, LS1, LS2
    std::array<QString, FactorLines> DeflectionLines;  // rows 1..15
    std::array<StrengthLine, FactorLines> StrengthLines;
    bool ShowSpanLoop = false;
    bool UseVariableAsSpan = false;
    QString LoopVariable;
    QString ApplyToCombinations;
    int NumUpliftSpans = 0;
};

// The grids as the load data fills them: "~" shown as a blank, a "nil"
// location blank, factors with 2 decimals only when fractional, zero
// factors blank. Magnitudes are shown whole, however long.
DldEntries SetUpLoadData(const TDynamicLoadData& LoadData, bool ShowSpanLoop);

// A combination factor as its grid cell shows it.
QString FactorText(double Factor);

// The member's dimension variables offered as span: slots 1..8 of its
// variable array holding one of LW0..LW8, LS0..LS8, by their names (the
// other variables between them in the table, and the spare slot code of
// an unused slot, are no dimensions).
QStringList DimensionVariables(const TKelvracompData& CompData);

// The whole text accepted by the load formula parser, every variable 1.
bool CheckEquation(const QString& Text);

// A deflection factor line as it is checked and stored: no blanks, upper
// case, a closing ",".
QString NormalisedDeflectionLine(const QString& Line);

// The first refusal of OK (its message), or an empty text when every
// check passes. Row gets the base case or line number refused.
QString FirstRefusal(const DldEntries& Entries, int* Row = nullptr);

// OK: the checks in order; a refusal is told and nothing is written
// (false). Otherwise the load data is cleared and written back (true).
bool Accept(const DldEntries& Entries, TDynamicLoadData& LoadData, const MessageHost& Host = {});

// The write-back alone, for entries that passed the checks.
void WriteBack(const DldEntries& Entries, TDynamicLoadData& LoadData);

// The highest combination row holding a non-zero factor; 0 for none.
int CombinationCount(const MethodGrids& Grids);

inline const QString NoDimensionVariablesMessage = QStringLiteral("No dimension variables have been defined.");
inline const QString ServiceColumnMessage =
    QStringLiteral("Deflection system factors can not be set from the Limit State Strength Page.");
inline const QString StrengthColumnMessage =
    QStringLiteral("Strength system factors can not be set from the Limit State Serviceability Page.");

// The system-factor cell (Column 0 "Strength", 1 "Service") of a method's
// grid may be selected; otherwise its message is told and false.
bool CanSelectSystemFactor(Method M, int Column, const MessageHost& Host = {});

// "Apply J2": "Y" becomes "N", anything else "Y".
QString ToggledJ2(const QString& Cell);

} // namespace DldRules

} // namespace KelvracompInputDialogs
