/*
 * Draws timber members: sawn rectangles, round poles that may taper, and I-joists. Outlines follow
 * one order, with the base step first, then the points, then the calculated flag. Sawn and I-joist
 * outlines are given in millimetres as one shape for the section, whereas a pole writes its front
 * and back faces separately in metres. Setters call SetModified only on a real change, and pasting
 * uses them for the pole diameters and joist dimensions.
 */
#include "legacy/KelvraCompOutPutDialogs/TimberMemberProfile.h"

#include "core/maths/KelvraCompMath.h"
#include "model/objects/ViewOptionsClass.h"

#include <algorithm>
#include <limits>

namespace KelvraCompOutPutDialogs {

// The three timber types sit side by side below SimpleMemberProfileClass, so none of them passes
// the isA test of another when properties are pasted.
const ZMClassInfo TimberGeneralClass::ClassInfo{
    "TimberGeneralClass", &SimpleMemberProfileClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new TimberGeneralClass(p); }};
const ZMClassInfo TimberRoundClass::ClassInfo{
    "TimberRoundClass", &SimpleMemberProfileClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new TimberRoundClass(p); }};
const ZMClassInfo TimberManufacturedClass::ClassInfo{
    "TimberManufacturedClass", &SimpleMemberProfileClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new TimberManufacturedClass(p); }};

// ---------------------------------------------------------------- sawn

quint32 TimberGeneralClass::Get3DColor(const ViewOptionsClass& v) const
{
    return static_cast<quint32>(v.options().SSTTimberColor);
}

void TimberGeneralClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    const double W = p_Width, D = p_Depth;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{{0, 0}, {-W, 0}, {-W, D}, {0, D}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// ---------------------------------------------------------------- round

void TimberRoundClass::SetDiameter1(double mm)
{
    if (mm == p_Diameter1)
        return;
    p_Diameter1 = mm;
    SetModified();
}

void TimberRoundClass::SetDiameter2(double mm)
{
    if (mm == p_Diameter2)
        return;
    p_Diameter2 = mm;
    SetModified();
}

// The larger diameter counts, as a tapered pole needs that much room. Pieces stack upwards when
// the width is at least the depth, and equal values count as stacking. Two poles of 200 with a gap
// of 10 are then 410 deep and 200 wide.
double TimberRoundClass::GetTotalDepth() const
{
    const double d = std::max(p_Diameter1, p_Diameter2);
    if (p_Width >= p_Depth)
        return d * p_NumberOf + (p_NumberOf - 1) * p_Gap;
    return d;
}

// Counterpart of GetTotalDepth with the same test the other way round. Both must keep the same
// condition, or the pieces would be counted in both directions or in neither.
double TimberRoundClass::GetTotalWidth() const
{
    const double d = std::max(p_Diameter1, p_Diameter2);
    if (p_Width >= p_Depth)
        return d;
    return d * p_NumberOf + (p_NumberOf - 1) * p_Gap;
}

quint32 TimberRoundClass::Get3DColor(const ViewOptionsClass& v) const
{
    return static_cast<quint32>(v.options().RTTimberColor);
}

void TimberRoundClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    // The larger radius sets a common centre for both ends, so a tapered pole keeps a straight
    // axis. With diameters 200 and 150 the front face spans y 0 to 0.2 m and the back face 0.025
    // to 0.175 m.
    const double R = std::max(p_Diameter1, p_Diameter2) / 2;
    // Both faces get a point at the same angle in each step, so points with equal position in the
    // two lists belong together. There are 37 per face, the last closing the circle.
    for (int a = 360; a >= 0; a -= 10) {
        AddFacePoint(TPoint3D{0, (R + p_Diameter1 / 2 * KelvraCompMath::DSin(a)) * 0.001, (-R + p_Diameter1 / 2 * KelvraCompMath::DCos(a)) * 0.001});
        AddBackFacePoint(TPoint3D{p_Length * 0.001, (R + p_Diameter2 / 2 * KelvraCompMath::DSin(a)) * 0.001,
                                  (-R + p_Diameter2 / 2 * KelvraCompMath::DCos(a)) * 0.001});
    }
    setCalculated(true);
}

// Twice the larger diameter, so a 200 mm pole gets a default length of 400 mm.
void TimberRoundClass::SetDefaultLength()
{
    SetMemberLength(2 * std::max(p_Diameter1, p_Diameter2));
}

TDoubleVolume TimberRoundClass::GetBoundingVolume() const
{
    // Dividing by 2000 halves the diameter and converts millimetres to metres in one step: 200
    // gives 0.1.
    double r = std::max(p_Diameter1, p_Diameter2) / 2000;
    // With no diameter set, the smallest positive number is used so that top stays above bottom
    // and front ahead of back.
    if (r <= 0)
        r = std::numeric_limits<double>::denorm_min();
    TDoubleVolume v;
    v.top = r;
    v.front = r;
    v.right = p_Length / 1000;
    v.back = -r;
    v.bottom = -r;
    v.left = 0;
    return v;
}

// The diameters are passed on only to another round pole; any other target gets just the common
// properties.
void TimberRoundClass::PastePropertiesTo(SimpleMemberProfileClass& target) const
{
    SimpleMemberProfileClass::PastePropertiesTo(target);
    if (target.isA(TimberRoundClass::ClassInfo)) {
        auto& round = static_cast<TimberRoundClass&>(target);
        round.SetDiameter1(p_Diameter1);
        round.SetDiameter2(p_Diameter2);
    }
}

// ---------------------------------------------------------------- I-joist

void TimberManufacturedClass::SetFlangeWidth(int mm)
{
    if (mm == p_FlangeWidth)
        return;
    p_FlangeWidth = mm;
    SetModified();
}

void TimberManufacturedClass::SetFlangeDepth(int mm)
{
    if (mm == p_FlangeDepth)
        return;
    p_FlangeDepth = mm;
    SetModified();
}

void TimberManufacturedClass::SetWebThick(double mm)
{
    if (mm == p_WebThick)
        return;
    p_WebThick = mm;
    SetModified();
}

double TimberManufacturedClass::GetTotalDepth() const
{
    return p_Depth;
}

// Built on the flange width, not the general width field. Three joists of 90 with gaps of 10 give
// 3 * 90 + 2 * 10 = 290 mm.
double TimberManufacturedClass::GetTotalWidth() const
{
    return p_NumberOf * p_FlangeWidth + (p_NumberOf - 1) * p_Gap;
}

quint32 TimberManufacturedClass::Get3DColor(const ViewOptionsClass& v) const
{
    return static_cast<quint32>(v.options().MIBTimberColor);
}

void TimberManufacturedClass::RecalculateDrawingPoints()
{
    SimpleMemberProfileClass::RecalculateDrawingPoints();
    // The web is centred between the flange edges. With FW 90, t 10, FD 45 and D 240 it runs from
    // z -50 to -40 and from y 45 to 195.
    const double FW = p_FlangeWidth, FD = p_FlangeDepth, t = p_WebThick, D = p_Depth;
    for (const auto& [z, y] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {-FW, 0}, {-FW, FD}, {-(FW + t) / 2, FD}, {-(FW + t) / 2, D - FD}, {-FW, D - FD}, {-FW, D},
             {0, D}, {0, D - FD}, {-(FW - t) / 2, D - FD}, {-(FW - t) / 2, FD}, {0, FD}, {0, 0}})
        addOutline(z, y);
    setCalculated(true);
}

// Joists step sideways by flange width plus gap, matching GetTotalWidth. Piece 1 stays at the
// origin, and with 90 and 10 piece 3 lies at -0.2 m.
PiecePlacement TimberManufacturedClass::piecePlacement(int piece) const
{
    PiecePlacement placement;
    placement.translation = TPoint3D{0, 0, -(piece - 1) * (p_FlangeWidth + p_Gap) * 0.001};
    return placement;
}

void TimberManufacturedClass::PastePropertiesTo(SimpleMemberProfileClass& target) const
{
    SimpleMemberProfileClass::PastePropertiesTo(target);
    // Guards the cast below; the joist fields exist only in this type.
    if (target.isA(TimberManufacturedClass::ClassInfo)) {
        auto& joist = static_cast<TimberManufacturedClass&>(target);
        joist.SetFlangeWidth(p_FlangeWidth);
        joist.SetFlangeDepth(p_FlangeDepth);
        joist.SetWebThick(p_WebThick);
    }
}

} // namespace KelvraCompOutPutDialogs
