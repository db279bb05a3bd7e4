#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

// The standard loads of one load variable, offered from "VANRLOAD.DTA" of
// the program folder: an ini file with one section per variable (its name
// in the load variable table), each key the description of a load and its
// value the magnitude.
namespace LoadMagnitudeRules {

inline const QString StandardLoadsFile = QStringLiteral("VANRLOAD.DTA");
inline const QString NoLoadSelected = QStringLiteral("No load selected");
inline const QString NoLoadSelectedEmpty = QStringLiteral("No Load Selected");
inline const QString FormCaption = QStringLiteral("Select Load Magnitude");

// The dialog's caption for the variable; Title is the caller's (used for
// BPL), FormCaption for a variable the table does not name.
QString Caption(Variables Code, const QString& Title);

// "value, description" for each key of the variable's section, in file
// order; empty when the file or section is missing or has no keys.
QStringList StandardLoadLines(const QString& SystemPath, Variables Code);

// The magnitude of a line: the number before its first comma, 0 when that
// is not a number.
double LineMagnitude(const QString& Line);

inline const QString NoLoadsMessage =
    QStringLiteral("No loads were found for current load type.\nTry to re-install the program or contact Vantree Timber.");
inline const QString SelectLoadFirst = QStringLiteral("Select a load first.");

} // namespace LoadMagnitudeRules
