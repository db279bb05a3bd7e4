/*
 * Wraps the I-joist details code of BearixResults1 in C functions. A drawing call rebuilds a
 * KXCanvas from the caller's DLL_Canvas record, converts rectangles and texts, runs the matching
 * BearixResults1 function and frees the canvas on the way out. A details object is made by
 * SpanzaDetailsCreate, filled by SpanzaDetailsLoad, passed to the schedule calls and given to
 * SpanzaDetailsFree at the end.
 */
#include "LumoraSpanzaOutPut.h"

#include "legacy/LumoraSpanzaOutPut/OlderDetailsFile.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/print/KXCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

namespace {

using LegacyExports::guarded;
using LegacyExports::in;
using LegacyExports::folderOf;

// The canvas rebuilt from a record for one call, freed on the way out.
class RebuiltCanvas {
public:
    // A null record gives a null canvas, so callers test the canvas member before they draw.
    explicit RebuiltCanvas(const DLL_Canvas* rec) : canvas(rec ? KelvraCompCanvasHandle::DLLToCanvas(*rec) : nullptr) {}
    ~RebuiltCanvas() { KelvraCompCanvasHandle::FreeCanvas(canvas); }
    // Not copyable, since two owners would free the same canvas twice.
    RebuiltCanvas(const RebuiltCanvas&) = delete;
    RebuiltCanvas& operator=(const RebuiltCanvas&) = delete;
    KXCanvas* canvas;
};

// The groups of a call are read from the older typed files.
class OlderGroups {
public:
    // The loader is state shared with BearixResults1. The destructor sets it to null rather than
    // to an earlier loader, so two of these objects must not overlap: the first to go would take
    // the loader from the other.
    OlderGroups() { BearixResults1::setDetailsLoader(&OlderDetailsFile::Load); }
    ~OlderGroups() { BearixResults1::setDetailsLoader(nullptr); }
    OlderGroups(const OlderGroups&) = delete;
    OlderGroups& operator=(const OlderGroups&) = delete;
};

PrintLocRec toLoc(const SpanzaLocRec& r)
{
    // Filled by position, so the order here has to follow the fields of PrintLocRec.
    return PrintLocRec{r.TopX, r.TopY, r.BotX, r.BotY, r.tab};
}

SpanzaLocRec fromLoc(const PrintLocRec& r)
{
    return SpanzaLocRec{r.TopX, r.TopY, r.BotX, r.BotY, r.tab};
}

} // namespace

extern "C" {

void LumoraSpanzaOutPutSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

void DrawPicture(const DLL_Canvas* canvas, KXPdfDocument* pdf, SpanzaLocRec rect, const char* fileName,
                 bool keepProportions)
{
    LegacyExports::guardedVoid([&] {
        const RebuiltCanvas c(canvas);
        if (c.canvas)
            BearixResults1::DrawPicture(*c.canvas, pdf, toLoc(rect), in(fileName), keepProportions);
    });
}

bool PrintSelectedSchedule(bool allGroups, bool roof, bool floor, bool special, bool ivarta, bool office,
                           const DLL_Canvas* canvas, SpanzaLocRec* layout, char mode, const char* systemPath,
                           TSelectedData* selected, const TLumoraSystemData* settings, TDetailsData* details,
                           TKELVRAPrinter* printer, KXPdfDocument* pdf, int borderOption,
                           const TLumoraClientdata* client, SpanzaLocRec* pageRect)
{
    return guarded(false, [&] {
        // These four are dereferenced below, so a null one ends the call with false. printer, pdf
        // and client are passed on as pointers instead.
        if (!layout || !selected || !settings || !details)
            return false;
        const RebuiltCanvas c(canvas);
        if (!c.canvas)
            return false;
        const OlderGroups older;
        // The work is done on a copy. The caller's layout is written after the drawing has
        // returned normally, so an exception leaves it as it was.
        PrintLocRec loc = toLoc(*layout);
        PrintLocRec page;
        BearixResults1::PrintSelectedSchedule(allGroups, roof, floor, special, ivarta, office, *c.canvas, loc,
                                              QChar::fromLatin1(mode), folderOf(systemPath), *selected, *settings,
                                              *details, printer, pdf, borderOption, client, page);
        *layout = fromLoc(loc);
        if (pageRect)
            *pageRect = fromLoc(page);
        return true;
    });
}

bool PrintPZJoistSchedule(const DLL_Canvas* canvas, const DLL_Canvas* measureCanvas, TKELVRAPrinter* printer,
                          KXPdfDocument* pdf, const char* heading, const char* systemPath, TDetailsData* details,
                          const TLumoraClientdata* client, const TLumoraSystemData* settings)
{
    return guarded(false, [&] {
        if (!details || !settings)
            return false;
        const RebuiltCanvas c(canvas);
        const RebuiltCanvas m(measureCanvas);
        // The drawing canvas is required, but the measuring canvas may be null and is then passed
        // on as null.
        if (!c.canvas)
            return false;
        BearixResults1::PrintPZJoistSchedule(*c.canvas, m.canvas, printer, pdf, in(heading), folderOf(systemPath),
                                             *details, client, *settings);
        return true;
    });
}

TDetailsData* SpanzaDetailsCreate(void)
{
    // Allocated here and deleted in SpanzaDetailsFree, so both happen inside this library and the
    // host does not need matching new and delete operators.
    return guarded<TDetailsData*>(nullptr, [] { return new TDetailsData(); });
}

bool SpanzaDetailsLoad(TDetailsData* details, bool roof, bool floor, bool special, bool ivarta,
                       const char* systemPath)
{
    return LegacyExports::guardedOn(false, [&](TDetailsData& d) {
        OlderDetailsFile::Load(d, roof, floor, special, ivarta, folderOf(systemPath));
        // True means that the load ran, not that a file was found: a group without a file also
        // gives true, with a count of 0.
        return true;
    }, details);
}

int SpanzaDetailsCount(const TDetailsData* details)
{
    // Null gives 0 just like an empty group, so a count of 0 does not tell the two apart.
    return details ? details->GetNumRectangles() : 0;
}

void SpanzaDetailsFree(TDetailsData* details)
{
    // Deleting null does nothing, so a failed create may be passed here too.
    LegacyExports::guardedVoid([&] { delete details; });
}

} // extern "C"
