#pragma once

#include "legacy/KelvraCompOutPutDialogs/ViewerTessellator.h"
#include "legacy/KelvraCompOutPutDialogs/ZMSelectableObject.h"
#include "model/objects/FacePoint1Class.h"

#include <QString>

#include <memory>
#include <vector>

namespace KelvraCompOutPutDialogs {

class SimpleMemberProfileClass;

// The further profiles of a built-up section; the list does not own them.
class SimpleMemberProfileListClass {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    SimpleMemberProfileClass* Items(int i) const { return m_items.at(static_cast<size_t>(i - 1)); }
    void add(SimpleMemberProfileClass* p) { m_items.push_back(p); }
    const std::vector<SimpleMemberProfileClass*>& items() const { return m_items; }

private:
    std::vector<SimpleMemberProfileClass*> m_items;
};

// Where piece k of a profile goes: a translation (drawing units), then an
// optional rotation about axis 0 = X, 1 = Y, 2 = Z.
struct PiecePlacement {
    TPoint3D translation;
    int rotationAxis = -1;
    double rotationDegrees = 0;
};

// A member section extruded along +X from 0 to its length; the outline
// lies in the Y-Z plane (y up, z from 0 to -width). Dimensions in mm.
class SimpleMemberProfileClass : public ZMSelectableObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit SimpleMemberProfileClass(ZMObjectClass* owner = nullptr);
    ~SimpleMemberProfileClass() override;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    double depth() const { return p_Depth; }
    double width() const { return p_Width; }
    int numberOf() const { return p_NumberOf; }
    double length() const { return p_Length; }
    double memberRotation() const { return p_MemberRotation; }
    double xOffset() const { return p_XOffset; }
    double yOffset() const { return p_YOffset; }
    bool flip() const { return p_Flip; }
    bool rotateXAxis() const { return p_RotateXAxis; }
    bool drawTransparent() const { return p_DrawTransparent; }
    bool allow2DDrawing() const { return p_Allow2DDrawing; }
    bool hasDXF() const { return GetHasDXF(); }
    QString DXFFileName() const { return p_DXFFileName; }
    double totalDepth() const { return GetTotalDepth(); }
    double totalWidth() const { return GetTotalWidth(); }
    double translateWidth() const { return GetTranslateWidth(); }
    double translateDepth() const { return GetTranslateDepth(); }
    int gap() const { return p_Gap; }

    void SetDepth(double mm);
    void SetWidth(double mm);
    void SetNumberOf(int n);
    void SetMemberLength(double mm);
    void setMemberRotation(double degrees) { p_MemberRotation = degrees; }
    void setXOffset(double mm) { p_XOffset = mm; }
    void setYOffset(double mm) { p_YOffset = mm; }
    void setFlip(bool v) { p_Flip = v; }
    void setRotateXAxis(bool v) { p_RotateXAxis = v; }
    void setDrawTransparent(bool v) { p_DrawTransparent = v; }
    void setAllow2DDrawing(bool v) { p_Allow2DDrawing = v; }
    void setDXFFileName(const QString& name) { p_DXFFileName = name; }

    void AddFacePoint(const TPoint3D& point);
    void AddBackFacePoint(const TPoint3D& point);
    // Adds a further profile of the built-up section (not owned).
    void AddAdditionalProfiles(SimpleMemberProfileClass* profile);
    // The same, owned by this profile.
    void adoptAdditionalProfile(std::unique_ptr<SimpleMemberProfileClass> profile);
    const SimpleMemberProfileListClass& additionalProfiles() const { return p_AdditionalProfiles; }
    const FacePointListClass& facePoints() const { return p_FacePoints; }
    const FacePointListClass& backFacePoints() const { return p_FacePoints1; }
    bool GetHasDXF() const;
    double GetTranslateWidth() const;
    double GetTranslateDepth() const;

    virtual double GetTotalDepth() const;
    virtual double GetTotalWidth() const;
    // The base clears both outlines and sets the gap between pieces.
    virtual void RecalculateDrawingPoints();
    virtual void Set3DColor(const ViewOptionsClass& viewOptions);
    virtual quint32 Get3DColor(const ViewOptionsClass& viewOptions) const;
    // Places piece k (1 .. numberOf) in the current matrix (piecePlacement).
    virtual void AdjustLocalPosition(int piece);
    virtual PiecePlacement piecePlacement(int piece) const;
    virtual void SetDefaultLength();
    virtual void PastePropertiesTo(SimpleMemberProfileClass& target) const;

    TDoubleVolume GetBoundingVolume() const override;
    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;
    void SetModified() override;

protected:
    // Adds an outline point (z, y) in mm to both faces.
    void addOutline(double z, double y);
    void setLengthDirect(double mm) { p_Length = mm; }
    void emitGeometry(bool twoD);

    double p_Depth = 0;
    double p_Width = 0;
    int p_NumberOf = 1;
    double p_Length = 0;
    double p_MemberRotation = 0;
    double p_XOffset = 0;
    double p_YOffset = 0;
    bool p_Flip = false;
    bool p_RotateXAxis = false;
    bool p_Allow2DDrawing = false;
    bool p_DrawTransparent = false;
    QString p_DXFFileName;
    SimpleMemberProfileListClass p_AdditionalProfiles;
    int p_Gap = 0;
    FacePointListClass p_FacePoints;
    FacePointListClass p_FacePoints1;

private:
    std::vector<std::unique_ptr<SimpleMemberProfileClass>> m_ownedAdditional;
    // the faces as the tessellator left them, made once per outline
    std::vector<ViewerTessellator::Primitive> m_frontFaces;
    std::vector<ViewerTessellator::Primitive> m_backFaces;
    int m_outlineGeneration = 0;
    int m_tessellatedGeneration = -1;
};

// Registers the profile classes (after the arrows), in the order the
// stored files number them; called by registerViewerClasses.
void registerProfileClasses();

} // namespace KelvraCompOutPutDialogs
