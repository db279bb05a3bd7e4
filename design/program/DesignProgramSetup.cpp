#include "design/program/DesignProgramSetup.h"

#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/DesignProgramServices.h"
#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/KelvraCompSteelResults.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/KelvraResults2.h"
#include "design/outputs/MemberDesignOutputs.h"
#include "design/window/DesignCrossSectionDrawing.h"

#include "dialogs/TakeoffJobDialogsTimberChooser.h"
#include "model/objects/ViewOptionsClass.h"

namespace DesignProgramSetup {

void SetUp()
{
    static const bool done = [] {
        ViewOptions::registerViewOptionsClass();
        // a job loaded with timbers that have updated replacements asks
        // through the job dialogs
        static TakeoffJobDialogsTimberChooser timberChooser;
        setUpdatedTimberChooser(&timberChooser);
        // the member dialogs design their marks with the design program's
        // calculation; the design program's dialogs (available timbers,
        // wind speed, standard loads, roof load widths) replace the
        // missing ones
        static DesignProgramServices designCalculation;
        TakeoffDialogServices::install(&designCalculation);
        DesignDialogsService::InstallDesignDialogs();
        // the member-design pages print the timber and steel blocks
        KelvraCompTimberResults::FillMemberPages(KelvraResults2::MemberPages());
        KelvraCompSteelResults::FillMemberPages(KelvraResults2::MemberPages());
        // the member results view draws and prints those pages
        TMemberDesignOutputs::InstallForProgram();
        // the design mark printouts: the picture fields of the member
        // dialogs (with the design services above), the hole elevation of
        // the hole dialog and the design window's size texts
        DesignOutPut1::InstallForProgram();
        // the design window's timber picture is the printouts' cross-section
        DesignCrossSectionDrawing::install([](QPainter& Painter, const QRect& Area, const TDesignData& Mark) {
            DesignOutPut1::DrawDesignCrossSection(Painter, Area, Mark);
            return true;
        });
        return true;
    }();
    (void)done;
}

} // namespace DesignProgramSetup
