#pragma once

#include <QString>

class TKelvracompData;

// The rules of the crossing members and facia dialog: what it shows for a
// member, its "Chipboard Defaults" and what OK stores. One form serves both
// uses; Facia chooses the facia of the member.
namespace KelvracompInputDialogs {

struct CrossingMemberValues {
    QString caption;
    int depth = 1;
    int width = 1;
    int spacing = 1;
    int location = 3;      // always the third and subsequent member
    QString grade;
    bool spacingVisible = true;
};

// The bounds of the size boxes. A facia keeps its stored size however
// deep it is, so that OK never cuts it down.
struct CrossingMemberBounds {
    int depthMax = 200;
    int widthMax = 1000;
    int spacingMax = 10000;
};
CrossingMemberBounds crossingMemberBounds(bool Facia);

// The values the dialog opens with: the member's own, each at least 1.
CrossingMemberValues crossingMemberOpening(const TKelvracompData& CompData, bool Facia);

// The values "Chipboard Defaults" puts in.
CrossingMemberValues crossingMemberDefaults(const TKelvracompData& CompData, bool Facia);

// Stores the values on OK; a facia change marks the design changed.
void crossingMemberStore(TKelvracompData& CompData, bool Facia, const CrossingMemberValues& Values);

} // namespace KelvracompInputDialogs
