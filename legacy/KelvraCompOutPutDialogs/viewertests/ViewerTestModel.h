#pragma once

#include "legacy/KelvraCompOutPutDialogs/KelvraComp3DModel.h"
#include "legacy/KelvraCompOutPutDialogs/SteelMemberProfile.h"

#include <memory>

namespace ViewerTestModel {

using namespace KelvraCompOutPutDialogs;

// 250UB25.7: d 248, bf 124, tf 8, tw 5 (mm).
inline std::unique_ptr<UniversalBeamsClass> beam250UB257(double length)
{
    auto beam = std::make_unique<UniversalBeamsClass>();
    beam->SetDepth(248);
    beam->SetWidth(124);
    beam->SetFlangeThickness(8);
    beam->SetWebThickness(5);
    beam->SetMemberLength(length);
    return beam;
}

constexpr quint32 SupportGreen = 0x00A000;

// A support bar pointing up at the underside of the member at x (mm).
inline std::unique_ptr<ArrowLineSquareClass> supportAt(double x, const QString& name)
{
    auto support = std::make_unique<ArrowLineSquareClass>();
    support->SetLength(150);
    support->SetWidth(60);
    support->SetDepth(60);
    support->head()->SetLength(60);
    support->head()->SetDepth(60);
    support->SetColor(SupportGreen);
    support->SetOrigin(TPoint3D{x, -124, 0});
    support->SetAngles(TPoint3D{0, 0, 90});
    support->setName(name);
    return support;
}

// One beam from (x0, 0, z) of the given length, row 1.
inline void addBeam(KelvraComp3DModelClass& model, double x0, double z, double length, const QString& name)
{
    auto member = std::make_unique<ComplexMemberProfileClass>();
    member->setNode1(TPoint3D{x0, 0, z});
    member->setNode2(TPoint3D{x0 + length, 0, z});
    member->setRowNumber(1);
    member->setName(name);
    model.AddMember(std::move(member), beam250UB257(length));
}

// The member of the view tests: one 250UB25.7 3 m long on two supports.
inline std::unique_ptr<KelvraComp3DModelClass> singleBeam()
{
    auto model = std::make_unique<KelvraComp3DModelClass>();
    model->setTypeOfBeam(bt_Steel);
    addBeam(*model, 0, 0, 3000, QStringLiteral("B1"));
    model->AddSupport(supportAt(0, QStringLiteral("S1")));
    model->AddSupport(supportAt(3000, QStringLiteral("S2")));
    return model;
}

} // namespace ViewerTestModel
