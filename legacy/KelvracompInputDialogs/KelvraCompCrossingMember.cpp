/*
 * Supplies the opening values, the defaults and the storing for the crossing member and facia
 * form. The Facia flag picks the source: facia sizes are kept as text in the timber record, while
 * crossing members go through the member's own getters and setters. Opening values are fitted to
 * the bounds, and the defaults start from them.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompCrossingMember.h"

#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

#include <algorithm>

namespace KelvracompInputDialogs {

namespace {

int atLeastOne(int value, int most)
{
    // Gives 1 for 0 or a negative size, and for 250 against a limit of 200 gives 200. The limit
    // must be at least 1, as std::clamp requires ordered bounds.
    return std::clamp(value, 1, most);
}

} // namespace

CrossingMemberBounds crossingMemberBounds(bool Facia)
{
    CrossingMemberBounds bounds;
    if (Facia)
        bounds.depthMax = 1000;
    return bounds;
}

CrossingMemberValues crossingMemberOpening(const TKelvracompData& CompData, bool Facia)
{
    const CrossingMemberBounds bounds = crossingMemberBounds(Facia);
    CrossingMemberValues values;
    values.spacingVisible = !Facia;
    if (Facia) {
        const TTimberRecord& timber = CompData.GetBeamDataRecord().TimberRecord;
        values.caption = QStringLiteral("Facia Details");
        values.depth = atLeastOne(KelvraCompString::Str_to_Int(timber.FaciaDepth), bounds.depthMax);
        values.width = atLeastOne(KelvraCompString::Str_to_Int(timber.FaciaWidth), bounds.widthMax);
        values.grade = timber.FaciaGrade;
    } else {
        values.caption = QStringLiteral("Crossing Members");
        values.depth = atLeastOne(CompData.GetCrossDepth(), bounds.depthMax);
        values.width = atLeastOne(CompData.GetCrossWidth(), bounds.widthMax);
        values.spacing = atLeastOne(CompData.GetCrossSpacing(), bounds.spacingMax);
        values.grade = CompData.GetCrossGrade();
    }
    return values;
}

CrossingMemberValues crossingMemberDefaults(const TKelvracompData& CompData, bool Facia)
{
    // Starting from the opening values keeps the caption, the visibility, the location and, for a
    // facia, the stored grade; only the fields below are replaced.
    CrossingMemberValues values = crossingMemberOpening(CompData, Facia);
    if (Facia) {
        values.depth = 170;
        values.width = 25;
    } else {
        values.depth = 19;
        values.width = 100;
        values.spacing = 100;
        values.grade = QStringLiteral("3000");
    }
    return values;
}

void crossingMemberStore(TKelvracompData& CompData, bool Facia, const CrossingMemberValues& Values)
{
    if (Facia) {
        TTimberRecord& timber = CompData.GetTimberRecord();
        const QString depth = QString::number(Values.depth);
        const QString width = QString::number(Values.width);
        // Compared as text and before anything is overwritten. A stored "0" opens as 1, so OK
        // without an edit still counts as a change, "1" against "0".
        if (depth != timber.FaciaDepth || width != timber.FaciaWidth || Values.grade != timber.FaciaGrade)
            CompData.PutDesignInfoChanged(true);
        timber.FaciaDepth = depth;
        timber.FaciaWidth = width;
        timber.FaciaGrade = Values.grade;
        return;
    }
    CompData.PutCrossDepth(Values.depth);
    CompData.PutCrossWidth(Values.width);
    CompData.PutCrossSpacing(Values.spacing);
    CompData.PutCrossLocation(Values.location);
    CompData.PutCrossGrade(Values.grade);
}

} // namespace KelvracompInputDialogs
