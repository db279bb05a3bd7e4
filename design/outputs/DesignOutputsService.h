#pragma once

#include "design/outputs/KelvraResults1.h"
#include "design/outputs/KelvraResults2.h"

// What the results view draws through: the combination heading, the result
// summary and the detailed calculation pages of a calculated member. The
// view holds a reference to one; memberDesignOutputs() is the one of these
// pages.
class TDesignOutputsService {
public:
    virtual ~TDesignOutputsService() = default;

    virtual void GetHeading(const TNumKelvraLCBoolArray& LoadsAppliedX, const TNumKelvraLCBoolArray& LoadsAppliedY,
                            int LC, QString& Text, const TKelvracompData& Member, int Axis) = 0;
    virtual bool DisplayResultSummary(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position,
                                      bool PerActionRatios, bool Ignored, bool WarningsFirst, bool Display,
                                      const QString& Folder, const TKelvraSystemData& Settings,
                                      TSystemData& SystemData, QChar Device, TTimberProp* TimberProp,
                                      TKelvracompData& Member, TKelvraCompCalcData& CalcData, int Axis) = 0;
    virtual KelvraResults2::TDetailedCalcsResult PrintDetailedCalcs(KXCanvas*& Canvas,
                                                                     const KelvraResults2::TDetailedCalcsInput& In,
                                                                     PrintLocRec& PageRect) = 0;
};

// The member-design pages' own service, living as long as the program.
TDesignOutputsService& memberDesignOutputs();
