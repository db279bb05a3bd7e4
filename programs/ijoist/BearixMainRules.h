#pragma once

#include "core/load/KelvraCommonTypes.h"

#include <QString>

// The plain rules of the details program's main window: link checks at the
// first paint, the program to start at close, the exchange answer, the hot
// spot scaling and the overlap test of a new hot spot.
namespace BearixMainRules {

// A hot spot drawn on a canvas of OrigDepth x OrigWidth, on a canvas of
// CanvasHeight x CanvasWidth; halves round to the even neighbour.
TRect ScaleRectangle(int CanvasHeight, int CanvasWidth, int OrigDepth, int OrigWidth, const TRect& CoOrd);

// The two rectangles share at least one point, edges included. Symmetric,
// so a rectangle crossing another like a plus sign overlaps it too.
bool RectanglesOverlap(const TRect& A, const TRect& B);

// "\"LUMORA\"" or "\"VELTRUM\"" for those hosts (letter case ignored),
// else empty.
QString HostDisplayName(const QString& HostName);

// What the first paint decides from the link files.
struct TLinkCheck {
    bool Refused = false;
    QString Message; // the message shown before closing
    bool ExchangeMode = false;
};
// LinkExists: "LumoraLink.Dta" is there, with Number and HostName;
// ExchangeExists: "ConnectionLink.Dta" is there.
TLinkCheck CheckLinks(bool LinkExists, int Number, const QString& HostName, bool ExchangeExists);

// The program (file name in the program folder) started at close, or
// empty for none.
QString ProgramAtClose(int Number, const QString& HostName, bool ExchangeExists);

} // namespace BearixMainRules
