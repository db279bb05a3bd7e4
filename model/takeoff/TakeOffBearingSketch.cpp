#include "model/takeoff/TakeOffBearingSketch.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"

namespace TakeOffBearingSketch {

namespace {

// Section sizes drawn for a member whose size is not known yet, mm.
constexpr double DefaultWidth = 45.0;
constexpr double DefaultDepth = 240.0;

int round(double v)
{
    return RealToInt::roundHalfEvenToInt(v);
}

} // namespace

void DrawXSection(KXCanvas& Canvas, double Offset, double SectionWidth, int OriginX, int OriginY, int Direction,
                  double TopOffset, double SectionDepth, double Scale)
{
    if (SectionWidth <= 0.0)
        SectionWidth = DefaultWidth;
    if (SectionDepth <= 0.0)
        SectionDepth = DefaultDepth;
    const int x1 = OriginX + Direction * round(Offset * Scale);
    const int x2 = OriginX + round(Scale * Direction * (Offset + SectionWidth));
    const int y1 = OriginY + round(TopOffset * Scale);
    const int y2 = OriginY + round((TopOffset + SectionDepth) * Scale);
    Canvas.moveTo(x1, y1);
    Canvas.lineTo(x2, y1);
    Canvas.lineTo(x2, y2);
    Canvas.lineTo(x1, y2);
    Canvas.lineTo(x1, y1);
    Canvas.lineTo(x2, y2);
    Canvas.moveTo(x2, y1);
    Canvas.lineTo(x1, y2);
}

} // namespace TakeOffBearingSketch
