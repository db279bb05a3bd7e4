#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"

#include <QString>
#include <QStringList>

#include <array>

// The library of named load-case headings kept in "LoadHeadings.DTA" of the
// data-base folder: section [Headings] lists the names (keys with empty
// values), and each name has a section with the values a load case of that
// name normally takes. The values are kept as the edits show them.
namespace KelvracompInputDialogs {

inline const QString LoadHeadingsFileName = QStringLiteral("LoadHeadings.DTA");

struct LoadHeadingValues {
    QString WSDL = QStringLiteral("1");
    QString WSLL = QStringLiteral("1");
    QString LSStrengthDL = QStringLiteral("1.25");
    QString LSStrengthLL = QStringLiteral("1.5");
    QString LSServiceDL = QStringLiteral("1");
    QString LSServiceLL = QStringLiteral("1");
    QString Limit = QStringLiteral("9");
    double Ratio = 360;
    QString CantLimit = QStringLiteral("9");
    QString K1PS = QStringLiteral("1.0");
    QString K1LS = QStringLiteral("0.57");
    bool ApplyLoadsToOther = true;
};

// The names of [Headings] in their stored order (none without the file).
QStringList LoadHeadingNames(const QString& FileName);
bool LoadHeadingListed(const QString& FileName, const QString& Heading);
// The heading's values, the defaults for the keys it lacks.
LoadHeadingValues ReadLoadHeading(const QString& FileName, const QString& Heading);

// Saves the heading's values. A blank heading saves nothing and succeeds.
// A value that is not above 0, or a name holding "=", "[" or "]" (which the
// file cannot keep), is refused with its message and nothing is written.
// The ratio is stored as a whole number, halves to even.
bool SaveLoadHeading(const QString& FileName, const QString& Heading, const LoadHeadingValues& Values,
                     TKelvraApplication* Application = nullptr, const TKelvraScreen* Screen = nullptr);

// A name the file can keep: without "=", "[" and "]". The refusal's text.
bool loadHeadingNameAllowed(const QString& Heading);
QString loadHeadingNameRefusal();

// Erases the heading's section and takes it off [Headings], which is
// written again from the names left.
void DeleteLoadHeading(const QString& FileName, const QString& Heading);

// The load durations offered for K1, with their working-stress and
// limit-state values.
inline constexpr int K1DurationCount = 7;
extern const std::array<const char*, K1DurationCount> K1DurationTexts;
extern const std::array<double, K1DurationCount> K1DurationWorkingStress;
extern const std::array<double, K1DurationCount> K1DurationLimitState;
QStringList k1DurationTexts();
// The two K1 of a duration text; false for a text not in the table.
bool k1OfDuration(const QString& Duration, double& K1PS, double& K1LS);

} // namespace KelvracompInputDialogs
