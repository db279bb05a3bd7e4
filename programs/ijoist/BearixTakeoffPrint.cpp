/*
 * Prints the details chosen for a takeoff job as one document. The selection file is found and
 * loaded before the printer is touched, so a job with nothing to load returns false without
 * starting a document.
 */
#include "programs/ijoist/BearixTakeoffPrint.h"

#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QFileInfo>

bool TBearixJoistDetailsPrint::JoistDetailsAvailable(const TakeoffDialogContext& Context)
{
    return !Context.FName.isEmpty() && QFileInfo(Context.FPath + Context.FName + QStringLiteral(".WPZ")).isFile();
}

bool TBearixJoistDetailsPrint::PrintSelectedSchedule(const TakeoffDialogContext& Context)
{
    if (!Context.SystemData || !JoistDetailsAvailable(Context))
        return false;
    TSelectedData selected;
    if (!selected.Load(Context.FPath, Context.FName, Context.SystemPath))
        return false;
    TDetailsData details;
    details.Init();
    // The window's printer comes first; the suite's shared one stands in when the context has
    // none.
    TKELVRAPrinter* printer = Context.Printer ? Context.Printer : KELVRAPrinter();
    return PrintGuarded([&] {
        printer->SetTitle(QStringLiteral("Connection Details"));
        printer->BeginDoc();
        KXCanvas& canvas = printer->GetCanvas();
        KXFont font;
        Context.SystemData->GetFontRec(font);
        QFont f = KXFontMap::toQFont(font);
        // The user's font keeps its name and style, but the size is 8 points whatever was stored.
        f.setPointSize(8);
        canvas.setFont(f);
        PrintLocRec layout;
        PrintLocRec page;
        // The details object is only initialised above; no group has been loaded into it by this
        // method.
        BearixResults1::PrintSelectedSchedule(true, false, false, false, false, Context.UseInVantreesOffice, canvas,
                                              layout, u'P', Context.SystemPath, selected, *Context.SystemData,
                                              details, printer, nullptr, 0, Context.ClientData, page);
        printer->EndDoc();
    });
}
