#pragma once

/* A canvas handed from one library of the older family to another: the
 * painter it draws with and the state of its brush, pen and font. The
 * receiving library builds a canvas of its own on the same painter, draws
 * with it and frees it again; only the painter is shared, so what it draws
 * lands on the sender's page or image. A record that is all zero stands
 * for no canvas.
 *
 * handle is the sender's QPainter*, brushBitmap a QImage* of the sender's
 * (borrowed, never freed by the receiver). Colours are 0x00BBGGRR; the
 * style fields are the ordinals of Qt's brush and pen styles, penMode 0
 * copy and 1 exclusive or, fontStyle bold, italic, underline and
 * strike-out as bits 0 to 3. The three object handles are recorded and
 * never applied. */

#include <stdint.h>

typedef struct DLL_Canvas {
    uint32_t brushHandle;
    int32_t brushColor;
    void* brushBitmap;
    uint8_t brushStyle;
    uint32_t penHandle;
    uint8_t penMode;
    uint8_t penStyle;
    int32_t penWidth;
    int32_t penColor;
    uint32_t fontHandle;
    int32_t fontHeight;
    int32_t fontSize;
    int32_t fontColor;
    uint8_t fontPitch;
    uint8_t fontStyle;
    uint8_t fontCharset;
    unsigned char fontName[32]; /* length byte, then at most 31 characters */
    int32_t fontpixelsperinch;
    uintptr_t handle;
} DLL_Canvas;

#ifdef __cplusplus

class KXCanvas;

namespace KelvraCompCanvasHandle {

// Fills Rec from Canvas; with no canvas (or one that does not draw through
// a painter) the record is all zero.
void CanvasToDLL(const KXCanvas* Canvas, DLL_Canvas& Rec);
// A new canvas on the record's painter with the record's state; none for a
// record without a painter. Freed with FreeCanvas.
KXCanvas* DLLToCanvas(const DLL_Canvas& Rec);
void setDLLCanvas(DLL_Canvas& Rec, const KXCanvas& Canvas);
void setCanvas(KXCanvas& Canvas, const DLL_Canvas& Rec);
// Null is ignored; nothing is raised.
void FreeCanvas(KXCanvas* Canvas);

} // namespace KelvraCompCanvasHandle

#endif
