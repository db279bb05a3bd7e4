/*
 * Offers the schedule printing as C functions with plain pointers and 8-bit texts. The schedule
 * call rebuilds its canvases, converts folders and mode, and hands over to OlderBrivane. Both
 * functions run inside a LegacyExports guard, with false as the schedule's fallback result.
 */
#include "Brivane.h"

#include "legacy/Brivane/OlderBrivane.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/print/KXCanvas.h"

namespace {

// Owns a rebuilt canvas for one call and frees it on every way out. Copying is barred, as two
// copies would free the same canvas. A null record gives a null canvas.
class RebuiltCanvas {
public:
    explicit RebuiltCanvas(const DLL_Canvas* rec) : canvas(rec ? KelvraCompCanvasHandle::DLLToCanvas(*rec) : nullptr) {}
    ~RebuiltCanvas() { KelvraCompCanvasHandle::FreeCanvas(canvas); }
    RebuiltCanvas(const RebuiltCanvas&) = delete;
    RebuiltCanvas& operator=(const RebuiltCanvas&) = delete;
    KXCanvas* canvas;
};

} // namespace

extern "C" {

void BrivaneSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

bool PrintConnectionSchedule(const DLL_Canvas* canvas, const DLL_Canvas* canvas2, int* height, int pageOffset,
                             const TLumoraSystemData* settings, const TLumoraClientdata* job,
                             TKELVRAPrinter* printer, const char* costFolder, const char* dataFolder,
                             const TSelectedDetails* selected, char mode, int* width)
{
    return LegacyExports::guarded(false, [&] {
        if (!selected)
            return false;
        const RebuiltCanvas out(canvas);
        const RebuiltCanvas second(canvas2);
        if (!out.canvas)
            return false;
        // Height and width may be null, so locals take the sizes. Printing leaves them at 0, and 0
        // is then what the caller gets.
        int h = 0, w = 0;
        OlderBrivane::PrintConnectionSchedule(*out.canvas, h, pageOffset, settings, job, printer,
                                              SuitePaths::fromStored(LegacyExports::in(costFolder)),
                                              SuitePaths::fromStored(LegacyExports::in(dataFolder)), *selected,
                                              QChar::fromLatin1(mode), w);
        if (height)
            *height = h;
        if (width)
            *width = w;
        return true;
    });
}

} // extern "C"
