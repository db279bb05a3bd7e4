#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"

#include <QString>

#include <array>

class TKelvracompData;

// The rules of "Load Combination Data": the fifteen rows of load cases of
// a member, as the dialog shows them and as OK writes them back. In the
// member's own mode row n is load case n; in reaction mode rows 2 to 15 are
// the load cases 1 to 14 of the reactions the member receives, and row 1
// only shows the member's own case 1 heading.
namespace KelvracompInputDialogs {

inline constexpr int LoadHeadingRows = 15;

struct LoadCaseRow {
    QString heading;
    bool pitch = false;
    double limit = 0;
    double ratio = 0;
    double cantLimit = 0;
    // [method 1..3 - 1][0 dead, 1 live]
    double factors[3][2] = {{1, 1}, {1, 1}, {1, 1}};
    double k1LS = 0.57;
    double k1PS = 1.0;
    bool apply = true;
};
using LoadCaseRows = std::array<LoadCaseRow, LoadHeadingRows>;   // [row - 1]

// The rows the dialog opens with; K1 is shown at least 0.57 (limit state)
// and 1.0 (working stress).
LoadCaseRows loadHeadingsOpening(const TKelvracompData& CompData, bool UserDefined);

// A row of reaction mode is shown only when its heading holds text.
bool reactionRowShown(const LoadCaseRow& Row);

// The message for a row whose heading another row repeats exactly, else
// empty (an empty heading never fails). Row is 1..15.
QString CheckHeading(const LoadCaseRows& Rows, int Row);
// Rows 1 to 15 in order: false, after the message, at the first that fails.
bool checkHeadings(const LoadCaseRows& Rows, TKelvraApplication* Application = nullptr,
                   const TKelvraScreen* Screen = nullptr);

// Writes the rows back as shown (row 1's apply flag always set in the
// member's own mode; reaction mode writes rows 2 to 15).
void loadHeadingsStore(TKelvracompData& CompData, bool UserDefined, const LoadCaseRows& Rows);

// The text in front of the headings of rows 2 to 15: case 1's heading and
// " +", or one blank when case 1 has none.
QString caseOnePrefix(const QString& CaseOneHeading);

// Fills the row from the named heading of the headings file (its defaults
// for missing keys); the pitch flag is left. False, changing nothing, when
// the heading is not listed in the file.
bool SetLoadCase(LoadCaseRow& Row, const QString& FileName, const QString& Heading);

} // namespace KelvracompInputDialogs
