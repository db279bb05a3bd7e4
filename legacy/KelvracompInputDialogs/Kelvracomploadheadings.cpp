/*
 * Moves load case rows between a member's data and the dialog's fixed array, in two modes that
 * differ only in how rows map to cases. loadHeadingsOpening builds the array through caseOf, the
 * dialog edits it, checkHeadings looks for repeated headings, and loadHeadingsStore hands the rows
 * to storeCase. The check and the store are separate calls: storing does not run the check, so a
 * caller that needs unique headings checks first. Nothing is kept between calls; the state lives
 * in the rows and in the member's data.
 */
#include "legacy/KelvracompInputDialogs/Kelvracomploadheadings.h"

#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddings.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

#include <algorithm>

namespace KelvracompInputDialogs {

using namespace KelvraCompString;

namespace {

// Lower bounds that caseOf puts on the two K1 values as it reads them. A stored limit state value
// of 0.5 comes out as 0.57, while 0.8 passes unchanged.
constexpr double K1LSFloor = 0.57;
constexpr double K1PSFloor = 1.0;

// The member's own load case LC (1..15) or reaction case LC (1..14).
LoadCaseRow caseOf(const TKelvracompData& CompData, bool UserDefined, int LC)
{
    // The factor getters count method and part from 1, the array from 0, hence the -1 on both
    // indexes: method 3, part 2 lands in factors[2][1].
    LoadCaseRow row;
    for (int method = 1; method <= 3; ++method) {
        for (int part = 1; part <= 2; ++part)
            row.factors[method - 1][part - 1] = UserDefined ? CompData.GetUserDefinedLoadModFactors(method, LC, part)
                                                            : CompData.GetReactionsLoadModFactors(method, LC, part);
    }
    if (UserDefined) {
        row.heading = CompData.GetUserDefinedLoadCombHeading(LC, false);
        row.pitch = CompData.GetUserDefinedModifyLCombByPitch(LC);
        row.limit = CompData.GetUserDefinedDeflectionLimit(LC, QString(), QString());
        row.ratio = CompData.GetUserDefinedDeflectionRatio(LC, QString(), QString());
        row.cantLimit = CompData.GetUserDefinedCantDeflectionLimit(LC);
        row.k1LS = CompData.GetUserDefinedK1Val(LC, true);
        row.k1PS = CompData.GetUserDefinedK1Val(LC, false);
        row.apply = CompData.GetUserDefinedApplyLoadsToOtherMembers(LC);
    } else {
        row.heading = CompData.GetReactionsLoadCombHeading(LC, false);
        row.pitch = CompData.GetReactionsModifyLCombByPitch(LC);
        row.limit = CompData.GetReactionsDeflectionLimit(LC, QString(), QString());
        row.ratio = CompData.GetReactionsDeflectionRatio(LC, QString(), QString());
        row.cantLimit = CompData.GetReactionsCantDeflectionLimit(LC);
        row.k1LS = CompData.GetReactionsK1Val(LC, true);
        row.k1PS = CompData.GetReactionsK1Val(LC, false);
        row.apply = CompData.GetReactionsApplyLoadsToOtherMembers(LC);
    }
    // Raised here for both modes, after either branch has filled the row. storeCase writes the
    // row's value back, so a raised K1 also reaches the member's data on a store.
    row.k1LS = std::max(row.k1LS, K1LSFloor);
    row.k1PS = std::max(row.k1PS, K1PSFloor);
    return row;
}

// Mirror of caseOf: a field added to one needs its counterpart in the other, in both branches, or
// it is lost between opening and storing. LC is the case number, already shifted by the caller in
// reaction mode.
void storeCase(TKelvracompData& CompData, bool UserDefined, int LC, const LoadCaseRow& row)
{
    for (int method = 1; method <= 3; ++method) {
        for (int part = 1; part <= 2; ++part) {
            // Leaves the stored part 2 factor of the member's case 1 as it was, for all three
            // methods, whatever the row holds. Reaction case 1 is an ordinary case and has both
            // parts written.
            if (UserDefined && LC == 1 && part == 2)
                continue;   // case 1 has no live-load factor of its own
            const double value = row.factors[method - 1][part - 1];
            if (UserDefined)
                CompData.PutUserDefinedLoadModFactors(method, LC, part, value);
            else
                CompData.PutReactionsLoadModFactors(method, LC, part, value);
        }
    }
    if (UserDefined) {
        CompData.PutUserDefinedLoadCombHeading(LC, row.heading);
        CompData.PutUserDefinedModifyLCombByPitch(LC, row.pitch);
        CompData.PutUserDefinedDeflectionLimit(LC, row.limit);
        CompData.PutUserDefinedDeflectionRatio(LC, row.ratio);
        CompData.PutUserDefinedCantDeflectionLimit(LC, row.cantLimit);
        CompData.PutUserDefinedK1Val(LC, true, row.k1LS);
        CompData.PutUserDefinedK1Val(LC, false, row.k1PS);
        // Case 1 of the member is stored as applied even if its row says otherwise; cases 2 to 15
        // store their own flag.
        CompData.PutUserDefinedApplyLoadsToOtherMembers(LC, LC == 1 ? true : row.apply);
    } else {
        CompData.PutReactionsLoadCombHeading(LC, row.heading);
        CompData.PutReactionsModifyLCombByPitch(LC, row.pitch);
        CompData.PutReactionsDeflectionLimit(LC, row.limit);
        CompData.PutReactionsDeflectionRatio(LC, row.ratio);
        CompData.PutReactionsCantDeflectionLimit(LC, row.cantLimit);
        CompData.PutReactionsK1Val(LC, true, row.k1LS);
        CompData.PutReactionsK1Val(LC, false, row.k1PS);
        CompData.PutReactionsApplyLoadsToOtherMembers(LC, row.apply);
    }
}

} // namespace

LoadCaseRows loadHeadingsOpening(const TKelvracompData& CompData, bool UserDefined)
{
    LoadCaseRows rows;
    if (UserDefined) {
        for (int n = 1; n <= LoadHeadingRows; ++n)
            rows[n - 1] = caseOf(CompData, true, n);
    } else {
        // Only the heading of row 1 is filled in reaction mode; its other fields keep the
        // LoadCaseRow defaults and are not data of a reaction case.
        rows[0].heading = CompData.GetUserDefinedLoadCombHeading(1, false);
        // Row n holds reaction case n - 1: row 2 is case 1 and row 15 is case 14.
        // loadHeadingsStore must use the same shift, or cases would move on each store.
        for (int n = 2; n <= LoadHeadingRows; ++n)
            rows[n - 1] = caseOf(CompData, false, n - 1);
    }
    return rows;
}

// Tests for an empty heading, not a blank one: a heading made of spaces still counts as text here.
bool reactionRowShown(const LoadCaseRow& Row)
{
    return !Row.heading.isEmpty();
}

// Compares the heading with all other rows, by exact text and case, so "Wind" and "wind" do not
// clash. With the same heading in rows 2, 5 and 7, the message for row 2 names "case 5, case 7".
// Numbers in the message are row numbers, in reaction mode too. Row must lie in 1..15, since it
// indexes the array without a check.
QString CheckHeading(const LoadCaseRows& Rows, int Row)
{
    const QString& heading = Rows[Row - 1].heading;
    if (heading.isEmpty())
        return {};
    QStringList others;
    for (int i = 1; i <= LoadHeadingRows; ++i) {
        if (i != Row && Rows[i - 1].heading == heading)
            others << QStringLiteral("case ") + QString::number(i);
    }
    if (others.isEmpty())
        return {};
    return QStringLiteral("The heading for case ") + QString::number(Row) + QStringLiteral(" is the same as the heading for ")
           + others.join(QStringLiteral(", ")) + QStringLiteral(".\nChange these headings so each heading is unique.");
}

// Stops at the first failing row, so a pair repeated in rows 2 and 5 is told once, for row 2, and
// not again for row 5.
bool checkHeadings(const LoadCaseRows& Rows, TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    for (int n = 1; n <= LoadHeadingRows; ++n) {
        const QString message = CheckHeading(Rows, n);
        if (!message.isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(message, Application, Screen);
            return false;
        }
    }
    return true;
}

void loadHeadingsStore(TKelvracompData& CompData, bool UserDefined, const LoadCaseRows& Rows)
{
    if (UserDefined) {
        for (int n = 1; n <= LoadHeadingRows; ++n)
            storeCase(CompData, true, n, Rows[n - 1]);
    } else {
        // Starts at 2 because row 1 shows the member's own case; starting at 1 would write to
        // reaction case 0.
        for (int n = 2; n <= LoadHeadingRows; ++n)
            storeCase(CompData, false, n - 1, Rows[n - 1]);
    }
}

// Trimming serves only the test for blankness; a heading with text goes in as it stands. "DL"
// gives "DL +", and a heading of three spaces gives one space.
QString caseOnePrefix(const QString& CaseOneHeading)
{
    return CaseOneHeading.trimmed().isEmpty() ? QStringLiteral(" ") : CaseOneHeading + QStringLiteral(" +");
}

bool SetLoadCase(LoadCaseRow& Row, const QString& FileName, const QString& Heading)
{
    // Checked before the first assignment, so a refused heading leaves the row untouched.
    if (!LoadHeadingListed(FileName, Heading))
        return false;
    const LoadHeadingValues v = ReadLoadHeading(FileName, Heading);
    Row.heading = Heading;
    // The first index follows the method numbers: 0 takes the WS pair, 1 the LSStrength pair, 2
    // the LSService pair. The second index is DL, then LL. Swapping either would hand storeCase
    // the wrong factors without any error.
    Row.factors[0][0] = Str_to_Real(v.WSDL);
    Row.factors[0][1] = Str_to_Real(v.WSLL);
    Row.factors[1][0] = Str_to_Real(v.LSStrengthDL);
    Row.factors[1][1] = Str_to_Real(v.LSStrengthLL);
    Row.factors[2][0] = Str_to_Real(v.LSServiceDL);
    Row.factors[2][1] = Str_to_Real(v.LSServiceLL);
    Row.limit = Str_to_Real(v.Limit);
    Row.ratio = v.Ratio;
    Row.cantLimit = Str_to_Real(v.CantLimit);
    Row.k1LS = Str_to_Real(v.K1LS);
    Row.k1PS = Str_to_Real(v.K1PS);
    Row.apply = v.ApplyLoadsToOther;
    return true;
}

} // namespace KelvracompInputDialogs
