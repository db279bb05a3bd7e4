/*
 * Draws the cross-sections of steel members and works out their overall size, piece positions and
 * display colour. An outline builder runs the base step, appends (z, y) points in millimetres with
 * z running from 0 towards minus the width, and sets the calculated flag last. Piece placements
 * are in metres, hence the factor 0.001. The dimension setters call SetModified only when a value
 * really changes, and pasting goes through those same setters, so a paste of equal values leaves
 * the target's dimensions unmarked here.
 */
#include "legacy/KelvraCompOutPutDialogs/SteelMemberProfile.h"

#include "core/maths/KelvraCompMath.h"
#include "model/objects/ViewOptionsClass.h"

#include <algorithm>

namespace KelvraCompOutPutDialogs {

// Defines the static type record of a class: its name as text, the address of its base's record
// and a factory that creates an instance from a parent pointer. Base has to match the C++ base in
// the header, because code here does a static_cast after isA has accepted a record.
#define KELVRA_CLASS_INFO(Name, Base)                                                                     \
    const ZMClassInfo Name::ClassInfo{#Name, &Base::ClassInfo,                                            \
                                      [](ZMObjectClass* p) -> ZMObjectClass* { return new Name(p); }};

// UnEqualAnglesClass is chained to EqualAnglesClass, and SquareHollowSectionsClass to
// RectangularHollowSectionsClass, just as in the header. The other sections hang directly below
// the steel base.
KELVRA_CLASS_INFO(SteelMemberProfileClass, SimpleMemberProfileClass)
KELVRA_CLASS_INFO(EqualAnglesClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(UnEqualAnglesClass, EqualAnglesClass)
KELVRA_CLASS_INFO(UniversalBeamsClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(UniversalColumnsClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(ChannelsClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(CirculiarHollowSectionsClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(PurlinClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(RectangularHollowSectionsClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(SquareHollowSectionsClass, RectangularHollowSectionsClass)
KELVRA_CLASS_INFO(InvertTClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(MildSteelFlatPlatesClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(LSBSectionsClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(THSectionsClass, SteelMemberProfileClass)
KELVRA_CLASS_INFO(DXFSectionsClass, SteelMemberProfileClass)

#undef KELVRA_CLASS_INFO

namespace {

// View options hold colours as signed numbers. The cast keeps the bit pattern, so -1 becomes
// 0xFFFFFFFF.
quint32 colour(qint32 value)
{
    return static_cast<quint32>(value);
}

} // namespace

// ---------------------------------------------------------------- steel base

#define KELVRA_SETTER(Name, field)                                                                        \
    void SteelMemberProfileClass::Name(double mm)                                                         \
    {                                                                                                     \
        if (mm == field)                                                                                  \
            return;                                                                                       \
        field = mm;                                                                                       \
        SetModified();                                                                                    \
    }

// The comparison is exact, with no tolerance, so even a tiny difference stores the value and calls
// SetModified. Values are in millimetres and are not range checked.
KELVRA_SETTER(SetFlangeThickness, p_FlangeThickness)
KELVRA_SETTER(SetWebThickness, p_WebThickness)
KELVRA_SETTER(SetTopFlangeWidth, p_TopFlangeWidth)
KELVRA_SETTER(SetBotFlangeWidth, P_BotFlangeWidth)
KELVRA_SETTER(SetLipLen, p_LipLen)

#undef KELVRA_SETTER

double SteelMemberProfileClass::GetTotalDepth() const
{
    return p_Depth;
}

// Width of the pieces side by side with a gap between neighbours only. Two pieces of 75 with a gap
// of 10 give 2 * 75 + 1 * 10 = 160 mm. The formula expects at least one piece.
double SteelMemberProfileClass::GetTotalWidth() const
{
    return p_NumberOf * p_Width + (p_NumberOf - 1) * p_Gap;
}

// Fallback colour for a steel class without its own override, such as DXFSectionsClass.
quint32 SteelMemberProfileClass::Get3DColor(const ViewOptionsClass& viewOptions) const
{
    return colour(viewOptions.options().SteelColor);
}

// Places a piece, counted from 1, relative to the drawn outline. Pieces step towards negative z by
// width plus gap, except that the first of exactly two is turned round so that the backs face each
// other.
PiecePlacement SteelMemberProfileClass::piecePlacement(int piece) const
{
    PiecePlacement placement;
    // Only a pair is treated this way; with one piece or with three or more, piece 1 stays as
    // drawn. For width 75 and gap 10 the turned first piece has its back at z = -0.075 and the
    // second has its back at -0.085, which leaves the 10 mm gap between them.
    if (p_NumberOf == 2 && piece == 1) {
        // back to back: the first piece mirrored in place
        placement.translation = TPoint3D{p_Length * 0.001, 0, -p_Width * 0.001};
        // The half turn reverses x and z, so the translation adds the length and takes off the
        // width to bring the piece back over its old place. Changing the axis or the translation
        // alone would move the piece away.
        placement.rotationAxis = 1;
        placement.rotationDegrees = 180;
        return placement;
    }
    // Piece 1 gets a zero offset. With width 75 and gap 10, piece 3 lies at -2 * 85 * 0.001 =
    // -0.17 m.
    placement.translation = TPoint3D{0, 0, -(piece - 1) * (p_Gap + p_Width) * 0.001};
    return placement;
}

// Copies the common properties first, then the steel dimensions if the target is a steel profile
// too. A target of another kind, such as timber, receives only the common part.
void SteelMemberProfileClass::PastePropertiesTo(SimpleMemberProfileClass& target) const
{
    SimpleMemberProfileClass::PastePropertiesTo(target);
    // This test is what makes the static_cast below valid; it has to stay in front of it.
    if (target.isA(SteelMemberProfileClass::ClassInfo)) {
        auto& steel = static_cast<SteelMemberProfileClass&>(target);
        steel.SetFlangeThickness(p_FlangeThickness);
        steel.SetWebThickness(p_WebThickness);
        steel.SetTopFlangeWidth(p_TopFlangeWidth);
        steel.SetBotFlangeWidth(P_BotFlangeWidth);
        steel.SetLipLen(p_LipLen);
    }
}

// ---------------------------------------------------------------- colours

quint32 EqualAnglesClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().EASteelColor); }
// Needed although the class derives from EqualAnglesClass, since otherwise unequal angles would
// take the equal angle colour.
quint32 UnEqualAnglesClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().UASteelColor); }
quint32 UniversalBeamsClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().UBSteelColor); }
quint32 UniversalColumnsClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().UCSteelColor); }
quint32 ChannelsClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().CHSteelColor); }
quint32 CirculiarHollowSectionsClass::Get3DColor(const ViewOptionsClass& v) const
{
    return colour(v.options().CHSSteelColor);
}
quint32 PurlinClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().PRSteelColor); }
quint32 RectangularHollowSectionsClass::Get3DColor(const ViewOptionsClass& v) const
{
    return colour(v.options().RHSSteelColor);
}
// Overrides the rectangular hollow colour that would otherwise be inherited.
quint32 SquareHollowSectionsClass::Get3DColor(const ViewOptionsClass& v) const
{
    return colour(v.options().SHSSteelColor);
}
quint32 InvertTClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().ITSteelColor); }
quint32 MildSteelFlatPlatesClass::Get3DColor(const ViewOptionsClass& v) const
{
    return colour(v.options().MSFSteelColor);
}
quint32 LSBSectionsClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().LSBSteelColor); }
quint32 THSectionsClass::Get3DColor(const ViewOptionsClass& v) const { return colour(v.options().THSteelColor); }

// ---------------------------------------------------------------- outlines (z, y) in mm

void EqualAnglesClass::RecalculateDrawingPoints()
{
    // The base step comes before the first point and the flag after the last one, so the profile
    // is not marked calculated while its outline is half built. The other builders keep the same
    // order.
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    // The upright leg has its back on z = 0 and is Tw thick, and the flat leg lies on y = 0 and is
    // Tf thick. With W 75, D 100, Tf 8 and Tw 6 the inner corner is at (-6, 8). The last point
    // repeats the first to close the outline.
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    addOutline(0, 0);
    addOutline(-W, 0);
    addOutline(-W, Tf);
    addOutline(-Tw, Tf);
    addOutline(-Tw, D);
    addOutline(0, D);
    addOutline(0, 0);
    setCalculated(true);
}

// Width and depth are separate values in the equal angle outline, so it serves unequal legs
// unchanged. The override must exist because the header macro declares one for each class it
// creates.
void UnEqualAnglesClass::RecalculateDrawingPoints()
{
    EqualAnglesClass::RecalculateDrawingPoints();
}


void UniversalBeamsClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    // The web is centred on the flanges: its faces lie at -(W + Tw) / 2 and -(W - Tw) / 2. For W
    // 200 and Tw 8 these are -104 and -96, which is 8 mm of web around -100. Both flanges are Tf
    // thick, and root fillets are not drawn.
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {-W, 0}, {-W, Tf}, {-(W + Tw) / 2, Tf}, {-(W + Tw) / 2, D - Tf}, {-W, D - Tf}, {-W, D},
             {0, D}, {0, D - Tf}, {-(W - Tw) / 2, D - Tf}, {-(W - Tw) / 2, Tf}, {0, Tf}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// Same twelve-cornered walk as the universal beam, kept as a separate copy. A change to one does
// not reach the other.
void UniversalColumnsClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {-W, 0}, {-W, Tf}, {-(W + Tw) / 2, Tf}, {-(W + Tw) / 2, D - Tf}, {-W, D - Tf}, {-W, D},
             {0, D}, {0, D - Tf}, {-(W - Tw) / 2, D - Tf}, {-(W - Tw) / 2, Tf}, {0, Tf}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

void ChannelsClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    // The web's back is on z = 0 and both flanges point towards negative z. This is the side that
    // piecePlacement turns inwards for a pair, so two channels stand back to back.
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {-W, 0}, {-W, Tf}, {-Tw, Tf}, {-Tw, D - Tf}, {-W, D - Tf}, {-W, D}, {0, D}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// One single walk draws both the outer wall and the hole. After the outer rectangle it crosses
// from (0, 0) to the inner corner (-Tw, Tf), goes round the hole in the opposite direction and
// returns along the same seam. The seam encloses no area, and the reversed direction is what marks
// the inner loop as a hole. For W 100, D 50, Tf 4 and Tw 4 the hole runs from z -4 to -96 and from
// y 4 to 46.
void RectangularHollowSectionsClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {-W, 0}, {-W, D}, {0, D}, {0, 0}, {-Tw, Tf}, {-Tw, D - Tf}, {-(W - Tw), D - Tf},
             {-(W - Tw), Tf}, {-Tw, Tf}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// Uses the rectangular walk as it is; nothing here forces width and depth to be equal.
void SquareHollowSectionsClass::RecalculateDrawingPoints()
{
    RectangularHollowSectionsClass::RecalculateDrawingPoints();
}

void InvertTClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    // The flange lies at the bottom, Tf thick, and the centred web rises from it to the full depth
    // D.
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {-W, 0}, {-W, Tf}, {-(W + Tw) / 2, Tf}, {-(W + Tw) / 2, D}, {-(W - Tw) / 2, D},
             {-(W - Tw) / 2, Tf}, {0, Tf}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// A plain rectangle; the flange and web thicknesses play no part.
void MildSteelFlatPlatesClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    const double W = p_Width, D = p_Depth;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{{0, 0}, {-W, 0}, {-W, D}, {0, D}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// A web with a hollow box flange at each end. Here Tf is the overall height of a flange box and Tw
// the thickness of both its walls and the web, so a visible hole needs Tf and W each larger than 2
// * Tw. Both holes are walked as loops joined to the outer outline by seams that are traced there
// and back. With W 60, D 200, Tf 20 and Tw 2 the lower hole spans y 2 to 18 and the upper one 182
// to 198, both from z -2 to -58.
void LSBSectionsClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {0, 0},
             {-Tw, Tw},
             {-Tw, Tf - Tw},
             {-(W - Tw), Tf - Tw},
             {-(W - Tw), Tw},
             {-Tw, Tw},
             {0, 0},
             {-W, 0},
             {-W, Tf},
             {-Tw, Tf},
             {-Tw, D - Tf},
             {-W, D - Tf},
             {-W, D},
             {0, D},
             {-Tw, D - Tw},
             {-(W - Tw), D - Tw},
             {-(W - Tw), D - (Tf - Tw)},
             {-Tw, D - (Tf - Tw)},
             {-Tw, D - Tw},
             {0, D},
             {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// A top hat folded from sheet of thickness Tw: the walk follows the upper surface with its two
// lips, then comes back along the underside. B is the width of each brim, T the width of the crown
// and L the lip height; the flange thickness is not used. With W 120, B 25 and T 40 the brims
// cover z -120 to -95 and -25 to 0, and the crown -80 to -40. The brims are drawn below y = 0, so
// the outline reaches from -Tw to D.
void THSectionsClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    const double W = p_Width, D = p_Depth, Tw = p_WebThickness;
    const double B = P_BotFlangeWidth, T = p_TopFlangeWidth, L = p_LipLen;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {-W, 0},
             {-W, L},
             {-W + Tw, L},
             {-W + Tw, 0},
             {-W + B, 0},
             {-W / 2 - T / 2, D},
             {-W / 2 + T / 2, D},
             {-B, 0},
             {-Tw, 0},
             {-Tw, L},
             {0, L},
             {0, 0},
             {0, -Tw},
             {-B - Tw, -Tw},
             {-W / 2 + T / 2 - Tw, D - Tw},
             {-W / 2 - T / 2 + Tw, D - Tw},
             {-W + B + Tw, -Tw},
             {-W, -Tw},
             {-W, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// ---------------------------------------------------------------- circular hollow

void CirculiarHollowSectionsClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    // The depth serves as the outside diameter and the web thickness as the wall. For depth 100
    // and wall 5 the radii are 50 and 45 around the centre (-50, 50).
    const double R = p_Depth / 2;
    const double r = p_Depth / 2 - p_WebThickness;
    // The outer circle runs from 360 down to 0 degrees and the inner one back up from 0 to 360, so
    // the hole has the opposite direction. Both start and end at angle 0, where the seam joins
    // them. Steps of 10 degrees give 37 points a circle, the last on top of the first.
    for (int a = 360; a >= 0; a -= 10)
        addOutline(-R + R * KelvraCompMath::DCos(a), R + R * KelvraCompMath::DSin(a));
    for (int a = 0; a <= 360; a += 10)
        addOutline(-R + r * KelvraCompMath::DCos(a), R + r * KelvraCompMath::DSin(a));
    setCalculated(true);
}

// Uses the depth, because a tube's diameter is stored there and the width is not consulted.
double CirculiarHollowSectionsClass::GetTotalWidth() const
{
    return p_NumberOf * p_Depth + (p_NumberOf - 1) * p_Gap;
}

// A tube looks the same from both sides, so a pair needs no turned first piece and the pieces
// simply step by diameter plus gap.
PiecePlacement CirculiarHollowSectionsClass::piecePlacement(int piece) const
{
    PiecePlacement placement;
    placement.translation = TPoint3D{0, 0, -(piece - 1) * (p_Gap + p_Depth) * 0.001};
    return placement;
}

// ---------------------------------------------------------------- purlins

void PurlinClass::SetIsZType(bool value)
{
    if (value == p_IsZType)
        return;
    p_IsZType = value;
    SetModified();
}

// Draws either a lipped C or a Z, chosen by the flag. The C has its web on z = 0; in the Z the web
// lies between -(W - Tw) and -W, with the top flange on one side and the bottom flange on the
// other.
void PurlinClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    const double W = p_Width, D = p_Depth, Tf = p_FlangeThickness, Tw = p_WebThickness;
    constexpr double Lip = 16; // the lips are drawn 16 mm long whatever LipLen holds
    if (!p_IsZType) {
        for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
                 {0, 0},
                 {-W, 0},
                 {-W, Lip},
                 {-(W - Tw), Lip},
                 {-(W - Tw), Tf},
                 {-Tw, Tf},
                 {-Tw, D - Tf},
                 {-(W - Tw), D - Tf},
                 {-(W - Tw), D - Lip},
                 {-W, D - Lip},
                 {-W, D},
                 {0, D},
                 {0, 0}})
            addOutline(z, y);
    } else {
        // E is the outer edge of the Z's bottom flange and F the inner face of its lip, one Tw
        // less. With W 75, Tw 2 and no gap, E is 144 and F 142, so the bottom flange measures 71
        // from the web face at -73 against 75 for the top one. A gap shortens it further.
        const double E = 2 * W - 3 * Tw - p_Gap;
        const double F = 2 * W - 4 * Tw - p_Gap;
        for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
                 {0, D - Lip},
                 {-Tw, D - Lip},
                 {-Tw, D - Tf},
                 {-(W - Tw), D - Tf},
                 {-(W - Tw), 0},
                 {-E, 0},
                 {-E, Lip},
                 {-F, Lip},
                 {-F, Tf},
                 {-W, Tf},
                 {-W, D},
                 {0, D},
                 {0, D - Lip}})
            addOutline(z, y);
    }
    setCalculated(true);
}

// A Z purlin reports twice its width whatever the piece count or gap; a C uses the common side by
// side formula.
double PurlinClass::GetTotalWidth() const
{
    if (p_IsZType)
        return 2 * p_Width;
    return SteelMemberProfileClass::GetTotalWidth();
}

// A C purlin follows the common steel rule. For a Z only piece 2 is moved; any other piece number
// gets the default placement.
PiecePlacement PurlinClass::piecePlacement(int piece) const
{
    if (!p_IsZType)
        return SteelMemberProfileClass::piecePlacement(piece);
    PiecePlacement placement;
    // The half turn about the length reverses y and z before the shift. With D 200, W 75, Tf 2 and
    // Tw 2 the shift is 0.198 up and -0.146 across, which puts the second web at z -0.073 to
    // -0.071, flat against the first at -0.075 to -0.073.
    if (piece == 2) {
        // the second Z nests turned over into the first
        placement.translation =
            TPoint3D{0, (p_Depth - p_FlangeThickness) * 0.001, -(2 * p_Width - 2 * p_WebThickness) * 0.001};
        placement.rotationAxis = 0;
        placement.rotationDegrees = 180;
    }
    return placement;
}

// Adds the shape flag to the steel properties, but only when the target is a purlin as well.
void PurlinClass::PastePropertiesTo(SimpleMemberProfileClass& target) const
{
    SteelMemberProfileClass::PastePropertiesTo(target);
    if (target.isA(PurlinClass::ClassInfo))
        static_cast<PurlinClass&>(target).SetIsZType(p_IsZType);
}

// ---------------------------------------------------------------- section drawing

void DXFSectionsClass::RecalculateDrawingPoints()
{
    // Adds no points of its own, so no outline is derived from width, depth or thickness here.
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    setCalculated(true);
}

TDoubleVolume DXFSectionsClass::GetBoundingVolume() const
{
    // Starts from the base volume and only ever widens it. The length is converted to metres to
    // match the face points.
    TDoubleVolume v = SimpleMemberProfileClass::GetBoundingVolume();
    v.right = std::max(v.right, p_Length / 1000);
    v.left = std::min(v.left, 0.0);
    // The point list is counted from 1, so the loop runs up to and including the count.
    for (int i = 1; i <= p_FacePoints.count(); ++i) {
        const TPoint3D& p = p_FacePoints.GetItem(i)->Point();
        v.top = std::max(v.top, p.Y);
        v.bottom = std::min(v.bottom, -p.Y);
        v.front = std::max(v.front, p.Z);
        v.back = std::min(v.back, -p.Z);
    }
    return v;
}

} // namespace KelvraCompOutPutDialogs
