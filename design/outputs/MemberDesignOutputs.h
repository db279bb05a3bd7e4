#pragma once

#include "dialogs/DesignOutputServices.h"

// The member results view's outputs drawn by the member-design pages: the
// headings, the result summary, the detailed pages on screen and the
// printout of a member's calculation on the printer object.
class TMemberDesignOutputs final : public DesignOutputs {
public:
    QString GetHeading(const TNumKelvraLCBoolArray& LoadsX, const TNumKelvraLCBoolArray& LoadsY, int LoadCase,
                       int Axis, const DesignOutputMember& Member) override;
    void DisplayResultSummary(KXCanvas& Canvas, const DesignOutputMember& Member, int Axis) override;
    bool PrintDetailedCalcs(KXCanvas& Canvas, KXCanvas& Work, const DesignOutputMember& Member,
                            DetailedCalcsRequest& Request) override;
    bool PrintCalcs(TKELVRAPrinter& Printer, KXCanvas& Work, const DesignOutputMember& Member,
                    const PrintCalcsRequest& Request) override;

    // The program's one, installed once as the view's outputs.
    static void InstallForProgram();
};
