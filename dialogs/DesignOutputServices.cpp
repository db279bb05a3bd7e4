#include "dialogs/DesignOutputServices.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/TKelvraCompCalcData.h"

namespace {

DesignOutputs* installed = nullptr;

} // namespace

QString DesignOutputs::GetHeading(const TNumKelvraLCBoolArray& LoadsX, const TNumKelvraLCBoolArray& LoadsY,
                                  int LoadCase, int Axis, const DesignOutputMember& Member)
{
    if (LoadCase < intlcFirst || LoadCase > intlcLast || !Member.Calc)
        return {};
    const bool applied = Axis == 1 ? LoadsX[LoadCase] : LoadsY[LoadCase];
    if (!applied)
        return {};
    const THeadLabelArray& labels = Axis == 1 ? Member.Calc->XHeadingLabel : Member.Calc->YHeadingLabel;
    const LoadLabels label = labels[LoadCase];
    if (label == NONE)
        return QStringLiteral("Load Case ") + QString::number(LoadCase);
    return label == DL ? QStringLiteral("DL") : QStringLiteral("LC") + QString::number(int(label) + 1);
}

void DesignOutputs::DisplayResultSummary(KXCanvas&, const DesignOutputMember&, int) {}

bool DesignOutputs::PrintDetailedCalcs(KXCanvas&, KXCanvas&, const DesignOutputMember&, DetailedCalcsRequest&)
{
    return false;
}

bool DesignOutputs::PrintCalcs(TKELVRAPrinter&, KXCanvas&, const DesignOutputMember&, const PrintCalcsRequest&)
{
    newkelvrawerr::KELVRAShowMessage(DesignOutputServices::PagesNotAvailable);
    return false;
}

namespace DesignOutputServices {

DesignOutputs& current()
{
    static DesignOutputs fallback;
    return installed ? *installed : fallback;
}

DesignOutputs* install(DesignOutputs* Service)
{
    DesignOutputs* previous = installed;
    installed = Service;
    return previous;
}

} // namespace DesignOutputServices
