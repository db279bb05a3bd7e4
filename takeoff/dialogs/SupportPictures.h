#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QString>

class KXCanvas;
class TTakeoffData;
struct TakeoffDialogContext;

// The two pictures of a member's supports that the member dialogs show
// side by side, and the bracket label under each.
namespace SupportPictures {

constexpr int PictureSize = 105; // pixels, both ways

// One end of a member as its picture shows it.
struct End {
    int BearMark = -1;
    int Bearing = 0;             // the bearing kind
    int OverhangLength = 0;      // mm
    int SpecificBearingLength = 0;
    bool AddOverhang = false;
    bool OutsideFace = false;
    bool Parallel = false;
    bool RafterCut = false;
    bool ForcePost = false;      // a pier drawn whatever the support is
};

// The left (start) or right (end) end of a floor beam or lintel.
End ElementEnd(const TElemenData& Element, bool Left);

// The widths (mm) of the supporting elements as drawn.
struct Widths {
    int Left = 0;
    int Right = 0;
};

// Both pictures at the smaller of their two scales, each cleared to the
// button face first: the left one with the member running right from a
// quarter-margin, the right one running left to it; each picture Size
// pixels both ways.
Widths Draw(MaterialCodeTypeSet mct, const TakeoffDialogContext& Context, TTakeoffData& Job, int Floor,
            int MemberDepth, const End& LeftEnd, const End& RightEnd, KXCanvas& Left, KXCanvas& Right,
            int Size = PictureSize);

// The label under an end: the kind of a connection by others, else, for an
// end butting into its support, its bracket (the hanger when supplied).
QString BracketLabel(bool ConnectionsByOthers, TConnectionsByOthers Type, int Bearing, bool SupplyBracket,
                     const QString& Hanger, const QString& BracketByOthers);
// The same for an end of a floor beam or lintel.
QString ElementBracketLabel(const TElemenData& Element, bool Left);

} // namespace SupportPictures
