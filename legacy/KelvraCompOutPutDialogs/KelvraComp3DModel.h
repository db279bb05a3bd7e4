#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutPutDialogs/ComplexMemberProfile.h"
#include "legacy/KelvraCompOutPutDialogs/CoordinateSystem.h"

#include <QString>

#include <memory>
#include <vector>

class TKelvracompData;

namespace KelvraCompOutPutDialogs {

enum BeamType { bt_Timber, bt_RoundTimber, bt_ITimber, bt_Steel };

// The 3-D model of one designed member and its frame: member pieces,
// restraints, reactions, support symbols, free lines and global axes. Its
// owner fills it; BuildOpenGL draws it inside the main view's OnMakeModel.
class KelvraComp3DModelClass : public ZMSelectableObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit KelvraComp3DModelClass(ZMObjectClass* owner = nullptr);
    ~KelvraComp3DModelClass() override;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    int GetNumberOfMembers() const { return p_MemberList.count(); }
    ComplexMemberProfileClass* GetMember(int i) const { return p_MemberList.GetItem(i); }
    int GetNumberOfRestraints() const { return p_RestraintList.count(); }
    ComplexMemberProfileClass* GetRestraint(int i) const { return p_RestraintList.GetItem(i); }
    int GetNumberOfReactions() const { return p_ReactionList.count(); }
    ComplexMemberProfileClass* GetReaction(int i) const { return p_ReactionList.GetItem(i); }
    int GetNumberOfSupports() const { return p_SupportList.count(); }
    ArrowLineSquareClass* GetSupport(int i) const { return static_cast<ArrowLineSquareClass*>(p_SupportList.GetItem(i)); }
    int GetNumberOfLine3Ds() const { return p_Line3DList.count(); }
    Line3DClass* GetLine3DList(int i) const { return p_Line3DList.GetItem(i); }
    // The sum of the lengths (mm) of the members of row 1.
    double GetTotalLength() const;
    double totalLength() const { return GetTotalLength(); }
    ComplexMemberProfileClass* mainMember() const { return GetNumberOfMembers() > 0 ? GetMember(1) : nullptr; }

    // The model owns what is added; a profile handed with a member, restraint
    // or reaction becomes its simpleMemberProfile and is owned by the model.
    ComplexMemberProfileClass* AddMember(std::unique_ptr<ComplexMemberProfileClass> member,
                                         std::unique_ptr<SimpleMemberProfileClass> profile);
    ComplexMemberProfileClass* AddRestraint(std::unique_ptr<ComplexMemberProfileClass> restraint,
                                            std::unique_ptr<SimpleMemberProfileClass> profile);
    ComplexMemberProfileClass* AddReaction(std::unique_ptr<ComplexMemberProfileClass> reaction,
                                           std::unique_ptr<SimpleMemberProfileClass> profile);
    ArrowLineSquareClass* AddSupport(std::unique_ptr<ArrowLineSquareClass> support);
    Line3DClass* AddLine3D(std::unique_ptr<Line3DClass> line);
    CoordinateSystemClass& coordinateSystem() { return *p_CoordinateSystem; }

    TKelvracompData* kelvracompData() const { return p_KelvracompData; }
    void setKelvracompData(TKelvracompData* data) { p_KelvracompData = data; }
    QString dataBaseSystemPath() const { return p_DataBaseSystemPath; }
    void setDataBaseSystemPath(const QString& path) { p_DataBaseSystemPath = path; }
    const TResData& restraintData() const { return p_RestraintData; }
    void setRestraintData(const TResData& data) { p_RestraintData = data; }
    BeamType typeOfBeam() const { return p_TypeOfBeam; }
    void setTypeOfBeam(BeamType t) { p_TypeOfBeam = t; }
    const ContSpanRec& contSpan() const { return p_ContSpan; }
    void setContSpan(const ContSpanRec& c) { p_ContSpan = c; }
    bool isColumn() const { return p_IsColumn; }
    void setIsColumn(bool v) { p_IsColumn = v; }
    bool zeroLength() const { return p_ZeroLength; }
    void setZeroLength(bool v) { p_ZeroLength = v; }

    // The drawn extent in drawing units (metres), for the camera fit.
    TDoubleVolume GetBoundingVolume() const override;
    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;
    // The member's roof pitch in degrees (0 without member data).
    double pitch() const;

private:
    void drawLabel(TKELVRAOpenGLControl& control, const QString& text, const TDoubleVolume& v,
                   const TPoint3D& a, double size);

    ComplexMemberProfileListClass p_MemberList;
    ComplexMemberProfileListClass p_RestraintList;
    ComplexMemberProfileListClass p_ReactionList;
    ArrowLineListClass p_SupportList;
    std::unique_ptr<CoordinateSystemClass> p_CoordinateSystem;
    Line3DListClass p_Line3DList;
    TKelvracompData* p_KelvracompData = nullptr;
    QString p_DataBaseSystemPath;
    BeamType p_TypeOfBeam = bt_Timber;
    TResData p_RestraintData;
    bool p_ZeroLength = false;
    ContSpanRec p_ContSpan;
    bool p_IsColumn = false;
    std::vector<std::unique_ptr<SimpleMemberProfileClass>> m_profiles;
};

} // namespace KelvraCompOutPutDialogs
