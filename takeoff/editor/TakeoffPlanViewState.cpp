/*
 * Works out the zoom factor, margin, picture size and scroll positions of the plan view, and
 * answers separate questions about floors and label texts. A zoom step sets the factor first and
 * derives the margin and picture size from it, so the scroll functions belong after the step, when
 * the new factor is in place. Picture sizes rest on the base size, which Extents takes and the
 * other steps only read. The rules in the second namespace keep no state: they work on their
 * arguments and on what the job model returns.
 */
#include "takeoff/editor/TakeoffPlanViewState.h"

#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"

#include <algorithm>
#include <cmath>

namespace {

// halves to even, as every rounding of the view
int roundEven(double value)
{
    // nearbyint follows the current rounding mode, by default to even: 12.5 gives 12 and 37.5
    // gives 38.
    return int(std::nearbyint(value));
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

} // namespace

QSize TakeoffPlanViewState::picture(QSize ScrollAreaSize) const
{
    // Width and height are settled apart: a base of 800 by 600 at 0.5 in a 500 by 200 area gives
    // 500 by 300.
    return QSize(std::max(roundEven(BasePlanWidth * ZoomFactor), ScrollAreaSize.width()),
                 std::max(roundEven(BasePlanHeight * ZoomFactor), ScrollAreaSize.height()));
}

QSize TakeoffPlanViewState::Extents(QSize ClientSize)
{
    ZoomFactor = 1.0;
    BasePlanWidth = ClientSize.width();
    BasePlanHeight = ClientSize.height();
    ScreenOffsetDist = BaseMargin;
    return ClientSize;
}

QSize TakeoffPlanViewState::ZoomAll()
{
    ZoomFactor = 1.0;
    ScreenOffsetDist = BaseMargin;
    return QSize(BasePlanWidth, BasePlanHeight);
}

QSize TakeoffPlanViewState::ZoomIn(QSize ScrollAreaSize)
{
    // The cap can make a step uneven: from 5, set by a zoom window, this gives 8, and zooming out
    // then gives 4.
    ZoomFactor = std::max(MinZoom, std::min(2 * ZoomFactor, MaxZoom));
    ScreenOffsetDist = roundEven(ZoomFactor * BaseMargin);
    return picture(ScrollAreaSize);
}

QSize TakeoffPlanViewState::ZoomOut(QSize ScrollAreaSize)
{
    ZoomFactor = std::min(MaxZoom, std::max(ZoomFactor / 2, MinZoom));
    // A factor below 1 enters the branch below, not just 0.5: 0.8 gives 20 and so 160, while 1
    // keeps 25.
    ScreenOffsetDist = roundEven(ZoomFactor * BaseMargin);
    // a small picture keeps a wider margin: at 0.5, round(12.5) = 12 gives 96
    if (ScreenOffsetDist < BaseMargin)
        ScreenOffsetDist *= 8;
    return picture(ScrollAreaSize);
}

QSize TakeoffPlanViewState::ZoomWindow(double Factor, QSize ScrollAreaSize)
{
    ZoomFactor = std::clamp(Factor, MinZoom, MaxZoom);
    // Below 1 the plain product stays, so 0.5 gives 12 here.
    ScreenOffsetDist = roundEven(ZoomFactor * BaseMargin);
    return picture(ScrollAreaSize);
}

int TakeoffPlanViewState::ScrollAfterZoomIn(int Position, int Range) const
{
    return Position == Range ? Position : roundEven(Position * ZoomFactor);
}

int TakeoffPlanViewState::ScrollAfterZoomOut(int Position, int Range) const
{
    return Position == Range ? Position : roundEven(Position / ZoomFactor);
}

namespace TakeoffPlanViewRules {

std::optional<int> AcceptFloorText(const QString& Text, int Minimum, int Maximum, int Current)
{
    if (Text.trimmed().isEmpty())
        return std::nullopt;
    // With 1 to 3 allowed and 2 current, " 3 " gives 3, while "7" and "x" both give 2.
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    if (!ok || value < Minimum || value > Maximum)
        return Current;
    return value;
}

QString ShortenFileLabel(const QString& Text)
{
    qsizetype first = -1;
    for (qsizetype i = 0; i < Text.size(); ++i)
        if (isSeparator(Text.at(i))) {
            first = i;
            break;
        }
    if (first < 0)
        return Text;
    // The separator found first is used again in the result, so a path keeps its own kind of
    // slash.
    const QChar sep = Text.at(first);
    const QString head = Text.left(first + 1);
    QString rest = Text.mid(first + 1);
    // Dropping an earlier ".." lets a second call go one folder further: "C:/Jobs/House/Plan"
    // becomes "C:/../House/Plan", then "C:/../Plan", and stays there.
    if (rest.startsWith(QStringLiteral("..")) && rest.size() > 2 && isSeparator(rest.at(2)))
        rest = rest.mid(3);
    qsizetype next = -1;
    for (qsizetype i = 0; i < rest.size(); ++i)
        if (isSeparator(rest.at(i))) {
            next = i;
            break;
        }
    if (next < 0)
        return Text;
    return head + QStringLiteral("..") + sep + rest.mid(next + 1);
}

QString CostLabelText(double Cost)
{
    return QStringLiteral("Total Cost $") + KelvraCompString::Real_to_str(Cost, 0.0, 2, 2).trimmed();
}

bool FloorIsEmpty(TTakeoffData& TakeoffData, int Floor)
{
    if (TakeoffData.GetSubFloorPlan(Floor)) {
        const TStartSubFloorData* lists = TakeoffData.GetSubFloorData().floorLists(Floor);
        // Missing lists count as an empty floor, the same as lists without entries.
        return !lists || (lists->StartExternalBoundary.empty() && lists->StartInternalBearerRecord.empty());
    }
    TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    // A null list and an empty one mean the same here, so a floor that was never given a list is
    // not dereferenced.
    const auto none = [](const auto* list) { return !list || list->empty(); };
    const TStartData* start = TakeoffData.GetStartData(Floor);
    return none(walls.ExternalList(Floor)) && none(walls.InternalList(Floor))
        && none(TakeoffData.GetElementData().GetFloorBeamstartPtr(Floor))
        && none(TakeoffData.GetElementData().GetLintelsstartPtr(Floor)) && (!start || start->StartPosts.isEmpty());
}

bool FloorHasJoistSettings(TTakeoffData& TakeoffData, int Floor)
{
    const TJoistAreaList* areas = TakeoffData.GetJoistData().GetJoistAreaList(Floor);
    if (!areas)
        return false;
    for (const TJoistData& area : *areas)
        if (!area.MidSpanBlockingString.trimmed().isEmpty() || !area.StartAdditionalJoistInfo.isEmpty())
            return true;
    return false;
}

} // namespace TakeoffPlanViewRules
