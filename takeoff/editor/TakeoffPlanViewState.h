#pragma once

#include <QSize>
#include <QString>

#include <optional>

class TTakeoffData;

// The zoom of the plan view: the factor (0.5 to 8), the margin round the
// plan's extents and the picture size, from the base size taken when the
// extents were last taken. The view applies what these give to its picture
// and the job model's scale.
class TakeoffPlanViewState {
public:
    static constexpr double MinZoom = 0.5;
    static constexpr double MaxZoom = 8.0;
    static constexpr int BaseMargin = 25;

    double ZoomFactor = 1.0;
    int ScreenOffsetDist = BaseMargin;
    int BasePlanWidth = 0;
    int BasePlanHeight = 0;

    // The extents: factor 1, margin 25, the base size := the scroll area's
    // client size; gives the picture size.
    QSize Extents(QSize ClientSize);
    // Factor 1 and margin 25 on the base size taken before.
    QSize ZoomAll();
    // Doubles (halves) the factor within 0.5 to 8 and sets the margin; the
    // picture never becomes smaller than the scroll area.
    QSize ZoomIn(QSize ScrollAreaSize);
    QSize ZoomOut(QSize ScrollAreaSize);
    // The factor a zoom window asks for (kept within 0.5 to 8) with its
    // margin, the factor times 25.
    QSize ZoomWindow(double Factor, QSize ScrollAreaSize);

    bool CanZoomIn() const { return ZoomFactor < MaxZoom; }
    bool CanZoomOut() const { return ZoomFactor > MinZoom; }

    // A scroll position after zooming in (times the new factor) or out
    // (divided by it); a position at the end of its range stays.
    int ScrollAfterZoomIn(int Position, int Range) const;
    int ScrollAfterZoomOut(int Position, int Range) const;

private:
    QSize picture(QSize ScrollAreaSize) const;
};

namespace TakeoffPlanViewRules {

// The floor typed into the floor selector: empty text is ignored (no
// value), a value outside Minimum..Maximum gives Current back.
std::optional<int> AcceptFloorText(const QString& Text, int Minimum, int Maximum, int Current);

// The floor label text shortened once for the footer: the drive part is
// kept, a leading "..\" of the rest dropped and the rest's first folder
// replaced by ".."; the text as it was when the rest holds no folder.
QString ShortenFileLabel(const QString& Text);

// "Total Cost $" + the cost with two decimals.
QString CostLabelText(double Cost);

// A floor with nothing to stand on yet: no external or internal wall,
// floor beam, lintel or post; on a sub-floor plan no boundary segment and
// no internal bearer.
bool FloorIsEmpty(TTakeoffData& TakeoffData, int Floor);

// Whether a joist area of the floor has mid-span blocking or additional
// (double or removed) joists, which a mirroring may spoil.
bool FloorHasJoistSettings(TTakeoffData& TakeoffData, int Floor);

} // namespace TakeoffPlanViewRules
