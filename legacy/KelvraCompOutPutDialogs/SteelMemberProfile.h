/*
 * Declares the steel section types on top of one base that holds the thicknesses, flange widths
 * and lip length. The derived sections mainly supply a colour and an outline, while size, piece
 * placement and pasting come from the steel base unless a shape needs its own rule. Callers change
 * dimensions through the setters and work through the virtual methods, so a new section needs a
 * type record, a classInfo override and an outline.
 */
#pragma once

#include "legacy/KelvraCompOutPutDialogs/SimpleMemberProfile.h"

namespace KelvraCompOutPutDialogs {

// Steel sections: flange and web thicknesses (Tf, Tw), flange widths and lip.
class SteelMemberProfileClass : public SimpleMemberProfileClass {
public:
    // A separate record for each class. Both this and the classInfo override below have to be
    // repeated in a derived class, or its objects would report themselves as their base.
    static const ZMClassInfo ClassInfo;
    using SimpleMemberProfileClass::SimpleMemberProfileClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    double flangeThickness() const { return p_FlangeThickness; }
    double webThickness() const { return p_WebThickness; }
    double TopFlangeWidth() const { return p_TopFlangeWidth; }
    double BotFlangeWidth() const { return P_BotFlangeWidth; }
    double LipLen() const { return p_LipLen; }
    void SetFlangeThickness(double mm);
    void SetWebThickness(double mm);
    void SetTopFlangeWidth(double mm);
    void SetBotFlangeWidth(double mm);
    void SetLipLen(double mm);

    // Depth of one piece; the number of pieces does not enter, since steel pieces stand side by
    // side.
    double GetTotalDepth() const override;
    double GetTotalWidth() const override;
    quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;
    PiecePlacement piecePlacement(int piece) const override;
    void PastePropertiesTo(SimpleMemberProfileClass& target) const override;

protected:
    // All five are in millimetres and start at zero, so an outline built before they are set
    // collapses to lines or has no thickness.
    double p_FlangeThickness = 0;
    // Wall thickness for the hollow sections and sheet thickness for the top hat, as well as the
    // web of the open sections.
    double p_WebThickness = 0;
    // The two flange widths are read by the top hat outline: this one as the crown, the next as
    // each brim.
    double p_TopFlangeWidth = 0;
    double P_BotFlangeWidth = 0;
    // Used for the lips of the top hat. Purlins draw lips of a fixed length instead.
    double p_LipLen = 0;
};

// Declares a section that differs from its base only in type record, colour and outline. Every
// class made with it must have Get3DColor and RecalculateDrawingPoints defined in the source file,
// even where the outline just forwards to the base. Sections that override more are written out in
// full below.
#define KELVRA_STEEL_PROFILE(Name, Base)                                                                  \
    class Name : public Base {                                                                            \
    public:                                                                                               \
        static const ZMClassInfo ClassInfo;                                                               \
        using Base::Base;                                                                                 \
        const ZMClassInfo& classInfo() const override { return ClassInfo; }                               \
        quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;                           \
        void RecalculateDrawingPoints() override;                                                         \
    };

// Base is also the source of the inherited constructors, and it has to agree with the base named
// for the type record in the source file.
KELVRA_STEEL_PROFILE(EqualAnglesClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(UnEqualAnglesClass, EqualAnglesClass)
KELVRA_STEEL_PROFILE(UniversalBeamsClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(UniversalColumnsClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(ChannelsClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(RectangularHollowSectionsClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(SquareHollowSectionsClass, RectangularHollowSectionsClass)
KELVRA_STEEL_PROFILE(InvertTClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(MildSteelFlatPlatesClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(LSBSectionsClass, SteelMemberProfileClass)
KELVRA_STEEL_PROFILE(THSectionsClass, SteelMemberProfileClass)

#undef KELVRA_STEEL_PROFILE

class CirculiarHollowSectionsClass : public SteelMemberProfileClass {
public:
    // The round tube takes its diameter from the depth, so it replaces the width and placement
    // rules that are based on the width.
    static const ZMClassInfo ClassInfo;
    using SteelMemberProfileClass::SteelMemberProfileClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }
    quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;
    void RecalculateDrawingPoints() override;
    double GetTotalWidth() const override;
    PiecePlacement piecePlacement(int piece) const override;
};

class PurlinClass : public SteelMemberProfileClass {
public:
    static const ZMClassInfo ClassInfo;
    using SteelMemberProfileClass::SteelMemberProfileClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }
    bool isZType() const { return p_IsZType; }
    void SetIsZType(bool value);
    quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;
    void RecalculateDrawingPoints() override;
    double GetTotalWidth() const override;
    PiecePlacement piecePlacement(int piece) const override;
    void PastePropertiesTo(SimpleMemberProfileClass& target) const override;

private:
    // False draws a C, true a Z. The flag also switches the total width and the placement of the
    // second piece, so these three have to be changed together.
    bool p_IsZType = false;
};

// A section whose outline comes from a section drawing.
class DXFSectionsClass : public SteelMemberProfileClass {
public:
    static const ZMClassInfo ClassInfo;
    using SteelMemberProfileClass::SteelMemberProfileClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }
    void RecalculateDrawingPoints() override;
    // Takes the actual face points into account, because this outline is not bound to the width
    // and depth fields.
    TDoubleVolume GetBoundingVolume() const override;
};

} // namespace KelvraCompOutPutDialogs
