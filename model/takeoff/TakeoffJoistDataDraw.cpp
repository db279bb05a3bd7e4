// The joist drawings of TTakeJoistData that need QtGui, kept in the
// drawing library so the joist unit itself stays on QtCore.

#include "model/takeoff/TakeoffJoistDataClass.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffBearingSketch.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int NoDistance = -9999;

int round(double v)
{
    return RealToInt::roundHalfEvenToInt(v);
}

// The section view of one support: its outside face at StartX, its
// inside and its bearing face (BearingFace mm in) in the XMult direction;
// distances are mm from the outside face, positive inwards.
struct SectionView {
    KXCanvas& canvas;
    int startX;
    int startY;
    double width;
    double depth;
    int numOf;
    double scale;
    int xMult;

    int x(double mm) const { return startX + xMult * round(mm * scale); }

    // The group of sections side by side, centred on the joist at
    // Distance mm from the outside face, hanging down from StartY.
    void group(double Distance) const
    {
        const double first = Distance - width * numOf / 2.0;
        for (int k = 1; k <= numOf; ++k)
            TakeOffBearingSketch::DrawXSection(canvas, first + width * (k - 1), width, startX, startY, xMult, 0.0,
                                               depth, scale);
    }

    // The dimension from the bearing face to the near side of the group,
    // Below mm under StartY, ticked at both ends and labelled with the
    // whole mm from the face to the joist's centre line.
    void dimension(double Distance, double BearingFace, double Below) const
    {
        const double half = width * numOf / 2.0;
        const double nearSide = Distance < BearingFace ? Distance + half : Distance - half;
        const int x1 = startX + round(BearingFace * scale) * xMult;
        const int x2 = x(nearSide);
        const int y = startY + round(Below * scale);
        const QString text = QString::number(round(std::abs(Distance - BearingFace)));
        const int h = NewKelvraGraf::GetMyTextHeight(canvas, text);
        canvas.moveTo(x1, y);
        canvas.lineTo(x2, y);
        for (int tx : {x1, x2}) {
            canvas.moveTo(tx, y - h / 2);
            canvas.lineTo(tx, y - h / 2 + h);
        }
        const int w = NewKelvraGraf::GetMyTextWidth(canvas, text);
        canvas.textOut((x1 + x2) / 2 - w / 2, y + h / 2, text);
    }
};

} // namespace

void TTakeJoistData::DrawAdjacentJoistsTosupport(MaterialCodeTypeSet mct, KXCanvas& OutCanvas,
                                                 const TTakeoffData& PTOD, int SuppMark, int StartX, int StartY,
                                                 int FJWidth, int FJDepth, int NumOf, int FBDepth, int XMult,
                                                 int CurrFloor, double CurrScale, const QString& SystemPath,
                                                 const QString& /*DataBaseSystemPath*/) const
{
    if (!JoistData || JoistData->StartJoistPointData.isEmpty())
        return;
    const TJoistData& area = *JoistData;

    QPoint ext1, ext2, int1, int2;
    PTOD.GetLineMarkExternalActual(SuppMark, CurrFloor, ext1, ext2);
    if (!PTOD.GetLineMarkInternalActual(SuppMark, CurrFloor, int1, int2)) {
        int1 = ext1;
        int2 = ext2;
    }
    int extSkin = 0, cavity = 0, fbWidth = 0;
    PTOD.GetElementWidth(mct, SuppMark, CurrFloor, extSkin, cavity, fbWidth, SystemPath);
    const double bearingFace = cavity + extSkin;

    const SectionView view{OutCanvas, StartX, StartY, static_cast<double>(FJWidth), static_cast<double>(FJDepth),
                           std::max(NumOf, 1), CurrScale, XMult < 0 ? -1 : 1};

    // The view draws the support's inside in the XMult direction: a plan
    // distance on the side of the inside face keeps its sign, one on the
    // other side changes it.
    const int insideSide = TakeoffUtilities::FindPerpDistance(ext1, ext2, int1, int2);
    const int inward = insideSide < 0 && insideSide != NoDistance ? -1 : 1;

    const AdjacentJoists sides = FindClosestJoistLeftandRight(area, ext1, ext2, int1, int2);
    for (const auto& [joist, distance] : {std::pair{sides.First, sides.FirstDistance},
                                          std::pair{sides.Second, sides.SecondDistance}}) {
        if (!joist)
            continue;
        view.group(inward * distance);
        view.dimension(inward * distance, bearingFace, FBDepth);
    }

    // The joist standing on the support itself, drawn dashed.
    for (const TJoistPointData& p : area.StartJoistPointData) {
        if (p.AdditionalJoist)
            continue;
        const int a = TakeoffUtilities::FindPerpDistance(ext1, ext2, p.StartActualPoint, p.EndActualPoint);
        const int c = TakeoffUtilities::FindPerpDistance(int1, int2, p.StartActualPoint, p.EndActualPoint);
        if (a == NoDistance || c == NoDistance)
            continue;
        if (a == 0 || c == 0 || (a < 0) != (c < 0)) {
            const QPen callers = OutCanvas.pen();
            QPen dashed = callers;
            dashed.setWidth(1);
            dashed.setStyle(Qt::DashLine);
            OutCanvas.setPen(dashed);
            view.group(inward * (area.JoistAngle == 0 ? a : -a));
            OutCanvas.setPen(callers);
            break;
        }
    }
}
