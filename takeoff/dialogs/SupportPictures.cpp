/*
 * Turns the ends of a member into two small support pictures and picks the text shown under each.
 * ElementEnd copies one side of an element into an End, Draw settles one scale from both ends
 * before it paints either canvas, and ElementBracketLabel feeds one side's fields to BracketLabel.
 * No state is kept between calls, so a caller has to draw again after an end changes.
 */
#include "takeoff/dialogs/SupportPictures.h"

#include "core/print/KXCanvas.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TakeOffBearingSketch.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace SupportPictures {

End ElementEnd(const TElemenData& E, bool Left)
{
    // ForcePost is not taken from the element and stays false; a caller that wants a pier forced
    // sets it on the returned End.
    End e;
    e.BearMark = Left ? E.LeftBearMark : E.RightBearMark;
    e.Bearing = Left ? E.FullBearingLeft : E.FullBearingRight;
    e.OverhangLength = Left ? E.OHLengthLeft : E.OHLengthRight;
    e.SpecificBearingLength = Left ? E.SpecificBearingLengthLeft : E.SpecificBearingLengthRight;
    e.AddOverhang = Left ? E.AddOverHangLeft : E.AddOverHangRight;
    e.OutsideFace = Left ? E.OHToOutSideFaceLeft : E.OHToOutSideFaceRight;
    e.Parallel = Left ? E.LeftParallel : E.RightParallel;
    e.RafterCut = Left ? E.AddRafterCutLeft : E.AddRafterCutRight;
    return e;
}

Widths Draw(MaterialCodeTypeSet mct, const TakeoffDialogContext& c, TTakeoffData& Job, int Floor, int MemberDepth,
            const End& LeftEnd, const End& RightEnd, KXCanvas& Left, KXCanvas& Right, int Size)
{
    namespace S = TakeOffBearingSketch;
    const int size = Size;
    const auto scaleOf = [&](const End& e) {
        return S::FindBearingScale(mct, Floor, size, size, e.BearMark, MemberDepth, e.Bearing, e.OverhangLength,
                                   e.AddOverhang, e.Parallel, c.SystemPath, c.DataBaseSystemPath,
                                   c.OrigionalDataBaseSystemPath, Job);
    };
    // Each end may need a different scale to fit its picture. Sharing the smaller one lets both
    // fit and shows the same member depth equally tall on both sides.
    const double scale = std::min(scaleOf(LeftEnd), scaleOf(RightEnd));
    for (KXCanvas* canvas : {&Left, &Right}) {
        canvas->setBrushColor(QColor(240, 240, 240));
        canvas->setBrushStyle(Qt::SolidPattern);
        canvas->rectangle(0, 0, size, size);
        canvas->setBrushStyle(Qt::NoBrush);
        canvas->setPen(QPen(Qt::black, 1));
    }
    // An eighth of the picture at each outer edge: for 105 pixels 13.125 rounds to 13, so the left
    // member starts at x 13 and the right one at 92.
    const int margin = int(std::lround(size * 0.25 / 2));
    const auto draw = [&](KXCanvas& canvas, const End& e, int Direction, int X) {
        return S::DrawBearing(mct, canvas, Floor, size, size, e.BearMark, Direction, X, e.Bearing, e.OverhangLength,
                              MemberDepth, scale, e.AddOverhang, e.OutsideFace, e.Parallel, e.ForcePost, e.RafterCut,
                              Job, c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath,
                              e.SpecificBearingLength);
    };
    Widths w;
    w.Right = draw(Right, RightEnd, -1, size - margin);
    w.Left = draw(Left, LeftEnd, 1, margin);
    return w;
}

QString BracketLabel(bool ConnectionsByOthers, TConnectionsByOthers Type, int Bearing, bool SupplyBracket,
                     const QString& Hanger, const QString& BracketByOthers)
{
    // A connection by others wins over the bracket fields. A type other than the two named gives
    // an empty label, even when a hanger is set.
    if (ConnectionsByOthers) {
        switch (Type) {
        case EngineeringSpecification:
            return QStringLiteral("as per engineering details");
        case ArchitecturalDetails:
            return QStringLiteral("as per architectural details");
        default:
            return QString();
        }
    }
    if (Bearing != 0)
        return QString();
    return SupplyBracket ? Hanger : BracketByOthers;
}

QString ElementBracketLabel(const TElemenData& E, bool Left)
{
    return Left ? BracketLabel(E.ConnectionsByOthersLeft, E.ConnectionsByOthersTypeLeft, E.FullBearingLeft,
                               E.SupplyBracketLeft, E.HangLeft, E.BracketByOthersLeft)
                : BracketLabel(E.ConnectionsByOthersRight, E.ConnectionsByOthersTypeRight, E.FullBearingRight,
                               E.SupplyBracketRight, E.HangRight, E.BracketByOthersRight);
}

} // namespace SupportPictures
