/*
 * Declares three timber profiles that share the general profile interface but keep their own
 * dimensions where width and depth are not enough. The sawn type changes only colour and outline,
 * the pole adds two end diameters, and the I-joist adds flange and web sizes. Those extra
 * dimensions are private and change only through setters, and the two types that hold them extend
 * pasting to carry them over.
 */
#pragma once

#include "legacy/KelvraCompOutPutDialogs/SimpleMemberProfile.h"

namespace KelvraCompOutPutDialogs {

// Sawn timber: a rectangle; pieces stack upwards when wider than deep.
class TimberGeneralClass : public SimpleMemberProfileClass {
public:
    static const ZMClassInfo ClassInfo;
    using SimpleMemberProfileClass::SimpleMemberProfileClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }
    quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;
    void RecalculateDrawingPoints() override;
};

// A round pole, D1 at the front face and D2 at the back face.
class TimberRoundClass : public SimpleMemberProfileClass {
public:
    static const ZMClassInfo ClassInfo;
    using SimpleMemberProfileClass::SimpleMemberProfileClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }
    double diameter1() const { return p_Diameter1; }
    double diameter2() const { return p_Diameter2; }
    void SetDiameter1(double mm);
    void SetDiameter2(double mm);
    // Depth and width are overridden as a pair, since the stacking direction decides which of them
    // grows with the number of pieces.
    double GetTotalDepth() const override;
    double GetTotalWidth() const override;
    quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;
    void RecalculateDrawingPoints() override;
    void SetDefaultLength() override;
    // Derived from the diameters and the length alone, without looking at the outline points.
    TDoubleVolume GetBoundingVolume() const override;
    void PastePropertiesTo(SimpleMemberProfileClass& target) const override;

private:
    // Both in millimetres. Equal values give a cylinder, different ones a taper; sizes are taken
    // from the larger.
    double p_Diameter1 = 0;
    double p_Diameter2 = 0;
};

// An I-joist: flange width FW, flange depth FD, web thickness t.
class TimberManufacturedClass : public SimpleMemberProfileClass {
public:
    static const ZMClassInfo ClassInfo;
    using SimpleMemberProfileClass::SimpleMemberProfileClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }
    int flangeWidth() const { return p_FlangeWidth; }
    int flangeDepth() const { return p_FlangeDepth; }
    double webThick() const { return p_WebThick; }
    void SetFlangeWidth(int mm);
    void SetFlangeDepth(int mm);
    void SetWebThick(double mm);
    double GetTotalDepth() const override;
    double GetTotalWidth() const override;
    quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;
    void RecalculateDrawingPoints() override;
    PiecePlacement piecePlacement(int piece) const override;
    void PastePropertiesTo(SimpleMemberProfileClass& target) const override;

private:
    // Flange sizes are whole millimetres, while the web thickness may have a fraction. All start
    // at zero, so they must be set before the outline has any area.
    int p_FlangeWidth = 0;
    int p_FlangeDepth = 0;
    double p_WebThick = 0;
};

} // namespace KelvraCompOutPutDialogs
