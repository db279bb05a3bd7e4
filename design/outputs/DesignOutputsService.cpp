/*
 * Connects the results view's drawing interface to the KelvraResults1 and KelvraResults2
 * functions. The overrides pass their arguments on unchanged and hand back what those functions
 * return, so the class keeps no state. Callers reach the single object through
 * memberDesignOutputs(), as a reference to the base class.
 */
#include "design/outputs/DesignOutputsService.h"

namespace {

class MemberDesignOutputs final : public TDesignOutputsService {
public:
    void GetHeading(const TNumKelvraLCBoolArray& LoadsAppliedX, const TNumKelvraLCBoolArray& LoadsAppliedY, int LC,
                    QString& Text, const TKelvracompData& Member, int Axis) override
    {
        KelvraResults1::GetHeading(LoadsAppliedX, LoadsAppliedY, LC, Text, Member, Axis);
    }
    bool DisplayResultSummary(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, bool PerActionRatios,
                              bool Ignored, bool WarningsFirst, bool Display, const QString& Folder,
                              const TKelvraSystemData& Settings, TSystemData& SystemData, QChar Device,
                              TTimberProp* TimberProp, TKelvracompData& Member, TKelvraCompCalcData& CalcData,
                              int Axis) override
    {
        return KelvraResults1::DisplayResultSummary(Canvas, PDF, Position, PerActionRatios, Ignored, WarningsFirst,
                                                    Display, Folder, Settings, SystemData, Device, TimberProp, Member,
                                                    CalcData, Axis);
    }
    // Canvas is a reference to the caller's pointer, so a canvas replaced during printing reaches
    // the caller too.
    KelvraResults2::TDetailedCalcsResult PrintDetailedCalcs(KXCanvas*& Canvas,
                                                             const KelvraResults2::TDetailedCalcsInput& In,
                                                             PrintLocRec& PageRect) override
    {
        return KelvraResults2::PrintDetailedCalcs(Canvas, In, PageRect);
    }
};

} // namespace

TDesignOutputsService& memberDesignOutputs()
{
    // Built on the first call, and the same object afterwards. The function keeps ownership, so
    // callers must not delete it.
    static MemberDesignOutputs service;
    return service;
}
