#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

class TDesignData;
class TDynamicLoadData;
class TKelvracompData;

// The reactions other marks put on a mark: turned back into unfactored
// base load cases of the member's gravity load data and into load
// combinations that match the other marks' combinations.
namespace DesignCalc {

// The three texts of the reaction groups (split by "~") that the marks
// named in `MarkToApplyString` give: for each item "P|A R|X mark support
// location" the other mark's published reactions (or axial loads) at that
// support, its headings and its factors. A mark not in the job's design
// file gives no group.
struct ReactionGroups {
    QString Reacts;
    QString Headings;
    QString Factors;
};
ReactionGroups GatherMarkReactions(MaterialCodeTypeSet mct, const QString& MarkToApplyString, const QString& FPath, const QString& FName,
                                   const QString& SystemPath);

struct AppliedReactionsResult {
    bool UnableToDesign = false;
    bool TooManyCombinations = false;
    // a group left out for a load factor of 0 it would divide by
    QStringList Refused;
};

// Adds the groups to Loads (base cases and their factors in the limit-state
// strength "LS1" and serviceability "LS2" combinations and in the
// permissible-stress "PS1" ones, dead parts with the member's dead case and
// live parts with its live case) and the member's headings. A group whose first factor of
// combination 1 or second factor of a later combination is 0 is left out,
// named in Refused with `Mark` and the heading.
AppliedReactionsResult ApplyAdditionalReactions(const QString& LoadType, const QString& ReactType,
                                                const QString& Reacts, const QString& Headings,
                                                const QString& Factors, TDynamicLoadData& Loads,
                                                TKelvracompData& Member, const QString& Mark);

} // namespace DesignCalc
