#pragma once

#include "core/files/KXFont.h"
#include "core/load/CombinationTotals.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <list>

class KXCanvas;
class KXPdfDocument;

// The select rectangles of an on-screen result view, in the order added.
// Records keep their place while others are added, so a record found
// stays valid until DisposeRectData.
using TselectRectList = std::list<TselectRect>;

// The drawing and text primitives of the printouts. Every routine draws on
// a KXCanvas: a screen, image or printer canvas, a PDF page or a DXF
// drawing, each with its own rules where the target matters.
namespace NewKelvraGraf {

// The characters inside printed text that switch the output: "^" encloses
// superscript, "È" (code 200) subscript, "Þ" switches to the symbol font.
constexpr QChar SuperscriptMark = u'^';
constexpr QChar SubscriptMark = QChar(0x00C8);
constexpr QChar SymbolMark = QChar(0x00DE);

// Text metrics, with the fallback of the fixed character widths (at
// 8 points and 300 dpi) when the device cannot measure.
int GetMyTextHeight(const KXCanvas& canvas, const QString& text);
int GetMyTextWidth(const KXCanvas& canvas, const QString& text);
int SetPixelValue(int size, int dpi);
// The fallback width of one character.
int FallbackCharWidth(QChar c);

// Select rectangles (PrintLocRec and TselectRect are the shared records).
// A rectangle holds its left and top edges; Right and Bottom lie outside.
// AddSelectRectData gives the new record, which becomes the cursor.
TselectRect* AddSelectRectData(const TRect& rect, int number, const QString& text, TselectRectList& head);
void DisposeRectData(TselectRectList& head);
int FindRec(KXCanvas* canvas, QPoint point, TselectRectList& head, bool outline, const QColor& outlineColour,
            const QColor& eraseColour, TRect* found = nullptr);
// The same search from the record after the cursor (the next candidate of
// overlapping rectangles).
int FindRecAfterFirst(KXCanvas* canvas, QPoint point, TselectRectList& head, bool outline,
                      const QColor& outlineColour, const QColor& eraseColour, TRect* found = nullptr);
TselectRect* FindSelectRectByNumber(int number, TselectRectList& head);
void SetSelectRectData(int number, const TRect& rect, TselectRect* record);
void ClearShowRect(KXCanvas* canvas, const QColor& colour);

// Text output. GotoTxy prints one line at `loc` and returns the new Y.
// The alignment string "|=", "|:" or "|." sets the column of that
// character from this line; "=", ":" or "." aligns to a column set before.
int GotoTxy(KXCanvas& canvas, PrintLocRec& loc, const QString& text, const QString& align = QString());
int ShowText(KXCanvas& canvas, int x, int y, const QString& text);
int PrintSpecialCharacter(KXCanvas& canvas, PrintLocRec& loc, const QString& text, const QString& symbolFontName,
                          const QString& align = QString());
// Word-wraps `text` at `maxWidth` (0 or less: no limit) and prints it when
// `doPrint`; gives the number of lines either way.
int PrintNotes(const QString& text, bool doPrint, KXCanvas& canvas, int maxWidth, PrintLocRec& loc,
               QChar breakChar = u' ', const QString& align = QString());
// The lines PrintNotes prints, with super- and subscripts balanced per line.
QStringList WrapNoteLines(const QString& text, const KXCanvas& canvas, int maxWidth, QChar breakChar = u' ');
void PrintRotatedText(KXCanvas& canvas, const QString& text, double angleDegrees, int x, int y);
// Text on the current PDF page in the canvas font and its colour.
void PrintTextToPDF(KXCanvas& canvas, int x, int y, const QString& text);

// Lines and shapes, in the pen colour, width and style the caller gives.
void DrawLine(KXCanvas& canvas, QPoint p1, QPoint p2, const QColor& colour, int width, Qt::PenStyle style);
void DrawRect(KXCanvas& canvas, QPoint p1, QPoint p2, const QColor& colour, int width, Qt::PenStyle style);
void DrawEllipse(KXCanvas& canvas, QPoint p1, QPoint p2, const QColor& colour, int width, Qt::PenStyle style);
void DrawArc(KXCanvas& canvas, QPoint p1, QPoint p2, QPoint p3, QPoint p4, const QColor& colour, int width,
             Qt::PenStyle style);
// Points 0..n, closed back to point 0.
void DrawPolygon(KXCanvas& canvas, int n, const QPoint* points, const QColor& colour, int width,
                 Qt::PenStyle style);

// Arrows of the result views.
void RotatePt(QPoint centre, QPoint& point, double angle);
void DrawArrow(KXCanvas& canvas, int x0, int y0, double angle, int shaftWidth, int headWidth, int headBase,
               int tipDistance);

// Starts an A4 page in the orientation of a PDF document with the page
// font from `font`, and gives the page's canvas.
KXCanvas& SetPDFNewPage(KXPdfDocument& pdf, bool landscape, const KXFont& font);

// Images fitted into rectangles.
QSize FitSizeToRect(int imageWidth, int imageHeight, const QRect& rect);
QRect FitRectToImage(int imageWidth, int imageHeight, const QRect& rect, bool stretch, bool centre,
                     bool proportional);

// Result diagrams. The factored total of an action at a calculation point
// is the load engine's own routine (totals, and the axial values of a
// companion point at the same position).
using CombinationTotals::TotalPntActions;

// Walks the calculation points and gives in MaxVal the largest absolute
// TotalPntActions result (both counts being `count`), keeping the
// companion list in step with the points. PeakVal is the largest positive
// right-hand value (81..80 + count) of that kind among the points, from 0,
// and PeakDist the absolute position of its point.
void GetMaxVal(ActType kind, int count, const PointList& points, const PointList* companions,
               const BLC_array& creepFactors, const BLC_array& companionFactors, const BLC_array& factors,
               double& MaxVal, double& PeakVal, int& PeakDist);

// The alignment columns and the select cursor live as long as the program;
// tests start from a clean state.
void ResetUnitState();

// The small text of a superscript stands on the line's baseline. A printout
// whose texts are read with raised superscripts ("^o" the degree sign,
// "m^2" square metres) raises it to the top of the line while one of these
// lives.
class RaisedSuperscripts {
public:
    RaisedSuperscripts();
    ~RaisedSuperscripts();
    RaisedSuperscripts(const RaisedSuperscripts&) = delete;
    RaisedSuperscripts& operator=(const RaisedSuperscripts&) = delete;

private:
    bool m_kept;
};

} // namespace NewKelvraGraf
