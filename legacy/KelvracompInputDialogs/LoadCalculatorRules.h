#pragma once

#include "model/member/MessageHost.h"

#include <QString>
#include <QStringList>

#include <functional>

class TKelvracompData;

namespace KelvracompInputDialogs {

// The rules of the "Load Magnitude" keypad, apart from its widgets.
namespace LoadCalculatorRules {

constexpr int EquationLength = 80;

// The formula and its caret (0 .. length).
struct Equation {
    QString Text;
    int Caret = 0;
};

// Text inserted at the caret (the formula kept to its 80 characters), the
// caret behind it.
void ModifyEquation(Equation& E, const QString& Insert);
// The character before the caret removed.
void Backspace(Equation& E);
// The caret at the end.
void SetFocusToEqn(Equation& E);

// What a key inserts: a function's caption with "(", any other its caption.
QString KeyText(const QString& Caption);

// The keys a member and a load type enable.
struct KeyEnables {
    bool Reaction = false;  // "REACTION" and "AXIAL LOAD"
    bool Spacing = false;   // "SPC"
    bool LW0 = false, LW1 = false, LW2 = false;
    bool LS0 = false, LS1 = false, LS2 = false;
    bool Wind = false;      // the wind keys shown
};
KeyEnables Enables(const TKelvracompData& CompData, const QString& LoadType);

// The reaction picker: Axial picks axial loads; Existing is the current
// formula (empty to pick new references). True on OK, Marks the picked
// marks separated by blanks.
using ReferencePicker = std::function<bool(bool Axial, const QString& Existing, QString& Marks)>;

inline const QString ReactionMessage = QStringLiteral(
    "When applying a reaction load from another member, the \"TYPE\" of load must be a point load (\"P\") or an "
    "axial load (\"A\").");
inline const QString AxialMessage = QStringLiteral(
    "When applying an axial load from another member, the \"TYPE\" of load must be a point load (\"P\") or an "
    "axial load (\"A\").");
inline const QString InvalidMessage = QStringLiteral("The equation entered is invalid or returns a zero result.");

// "R>" + first mark, "+R>" + each further one ("A>" for axial loads).
QString ReferenceText(const QString& Marks, bool Axial);

// The "REACTION" / "AXIAL LOAD" keys.
void InsertReference(Equation& E, bool Axial, const QString& LoadType, const ReferencePicker& Picker,
                     const MessageHost& Host = {});

// After the formula was typed into: a ">" just typed as the first ">" of
// the formula removed, refused or completed by the picker.
void EquationChange(Equation& E, const QString& LoadType, const ReferencePicker& Picker,
                    const MessageHost& Host = {});

// The formula with its references reviewed in the picker; the formula
// itself is not changed.
void Review(const Equation& E, const ReferencePicker& Picker);

// OK: true when the formula may be returned; each refused word told.
bool CheckFormula(const QString& Text, const MessageHost& Host = {});

} // namespace LoadCalculatorRules

} // namespace KelvracompInputDialogs
