#pragma once

// The zoom of one diagram of the two-span member and a hand-built 3-D
// model, for the zoom dialog's tests.

#include "DiagramFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraComp3DModel.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomRules.h"
#include "legacy/KelvraCompOutPutDialogs/TimberMemberProfile.h"

#include <QColor>
#include <QImage>

#include <memory>

namespace KelvraCompOutPutDialogs {

inline int pixelsOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

// The zoom of one diagram of the two-span member, its lists put back into
// the container for the time of the test.
struct Zoomed {
    DiagramsMember m;
    TStressDiagrams view{m.objects(), m.calc};
    std::unique_ptr<TStressDiagrams::Attached> attached;
    ZoomDiagram d;

    Zoomed(bool appliedLoads, int type, int combination)
    {
        ensureGuiApp();
        view.CalculateAll();
        attached = std::make_unique<TStressDiagrams::Attached>(view, 1, combination);
        d.AppliedLoads = appliedLoads;
        d.Combination = combination;
        d.OtherCombination = attached->OtherCombination();
        d.DiagramType = type;
        d.MemData = m.calc.GetXPMDta();
        d.Title = QStringLiteral("Zoomed");
        d.SystemPath = m.jobFolder;
        d.Settings = &m.settings;
        d.Calc = &m.calc;
        d.Member = &m.comp;
        d.Timber = &m.timber;
        d.Steel = &m.steel;
    }
};

// One timber piece 3 m long, as the viewer's tests build models by hand.
inline std::unique_ptr<KelvraComp3DModelClass> handModel()
{
    auto model = std::make_unique<KelvraComp3DModelClass>();
    auto piece = std::make_unique<ComplexMemberProfileClass>();
    piece->setNode1(Point3D(0, 0, 0));
    piece->setNode2(Point3D(3000, 0, 0));
    auto profile = std::make_unique<TimberGeneralClass>();
    profile->SetDepth(300);
    profile->SetWidth(50);
    profile->SetNumberOf(1);
    profile->SetMemberLength(3000);
    model->AddMember(std::move(piece), std::move(profile));
    return model;
}

} // namespace KelvraCompOutPutDialogs
