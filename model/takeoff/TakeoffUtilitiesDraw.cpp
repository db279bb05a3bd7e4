/*
 * Sets one colour on the current PDF page, on a canvas or on both, passing over whichever is
 * absent.
 */
#include "model/takeoff/TakeoffUtilitiesDraw.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"

namespace TakeoffUtilities {

void SetDrawColor(TColor colour, KXCanvas* canvas, KXPdfDocument* pdf, int kind)
{
    const QColor qcolour = KXFontMap::toQColor(colour);
    // A document without pages has no current page to colour, so it is passed over like a null
    // one.
    if (pdf && pdf->pageCount() > 0) {
        KXCanvas& page = pdf->canvas();
        if (kind == dcFill) {
            page.setBrushColor(qcolour);
        } else {
            // The pen is copied, recoloured and set back, which keeps its width and style.
            QPen pen = page.pen();
            pen.setColor(qcolour);
            page.setPen(pen);
        }
    }
    if (canvas) {
        if (kind == dcFill) {
            canvas->setBrushColor(qcolour);
        } else if (kind == dcStroke) {
            QPen pen = canvas->pen();
            pen.setColor(qcolour);
            canvas->setPen(pen);
        } else {
            canvas->setFontColor(qcolour);
        }
    }
}

} // namespace TakeoffUtilities
