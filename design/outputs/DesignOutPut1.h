#pragma once

#include "core/load/Kelvraatyp.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"

#include <QChar>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class KXCanvas;
class KXPdfDocument;
class QPainter;
class TDXFCanvas;
class TDesignData;
class TKELVRAPrinter;
class TKXImageInput;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTimberProp;
namespace DesignMainFunctionUnit {
struct PictureItemState;
}

// The printed and displayed calculation of a design mark: one block of
// text with the mark's cross-section and the picture of its member model,
// the text builders it shares with the design main window, the drawings,
// the one-mark and all-marks print runs and the reaction summary.
namespace DesignOutPut1 {

// The design dialog library prints the block with a few texts of its own
// (applied reactions, hole lines, supported beams) and no dynamics line;
// its deflection texts count a K1 of exactly 1 as live load and always
// read the Australian model library.
struct PrintDesignMarkOptions {
    bool LibraryEdition = false;
};

// "<SIZE>", "<WIDTH>", "<DEPTH>", "<GRADE>", "<SPECIES>" of the timber's
// display format; else "Timber Grade" for a manufactured product or
// "DxW Grade Timber"; "N/" in front for more than one piece.
QString GetDesignSizeString(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber, int NumberOf,
                            int Width, int Depth, const QString& Grade);

// "Dead Load" for K1 up to 0.57, "Wind Load" above 1, else "Live Load".
QString GetLoadDurationName(double K1);

// The dead and live maxima of the mark's combinations, split by the K1 of
// the model library's combination record; LiveShown tells whether the
// live line is there.
QString GetDeflectionSummary(const TDesignData& DesignData, const TKelvracompData& KelvracompData,
                             const QString& SystemPath, bool& LiveShown, bool NewZealand, bool RunFromRoofProgram,
                             const PrintDesignMarkOptions& Options = {});
QString GetDeflectionLimitSummary(MaterialCodeTypeSet mct, const TDesignData& DesignData,
                                  const TKelvracompData& KelvracompData, bool ShowLive, bool RunFromRoofProgram,
                                  const QString& SystemPath, const PrintDesignMarkOptions& Options = {});
// "Dynamic Response Ratio = 1.23"; empty without a ratio.
QString GetDynamicResponseString(const TDesignData& DesignData);

// The two standard notes of a designed member come from the member
// schedule's unit; until it is bound each says it is missing.
struct MemberNoteHooks {
    std::function<QString(MaterialCodeTypeSet mct, const TDesignData& DesignData, const QString& SystemPath,
                          bool IsFloor)>
        GetBearAndReioNotes;
    std::function<QString(const TDesignData& DesignData)> GetTiedownNotes;
};
MemberNoteHooks& memberNoteHooks();

// Writes the calculation block of the current mark from Loc (TopX, TopY)
// down; Loc comes back with TopY and BotY at the block's bottom and BotX
// at its right-most extent. OutputKind 'P' for printer and PDF pages, 'S'
// for the screen. WrapWidth 0: no wrapping of the heading and input
// lines. MemberPicture (may be none) already shows the mark's values.
void PrintDesignMark(KXCanvas& Canvas, KXPdfDocument* PDFDocument, const QString& SystemPath,
                     bool RunFromRoofProgram, TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData,
                     bool CheckPenetrations, QChar OutputKind, TKXImageInput* MemberPicture, int WrapWidth,
                     const TLumoraSystemData& SystemData, TKelvracompData& KelvracompData, TDesignData& DesignData,
                     PrintLocRec& Loc, const PrintDesignMarkOptions& Options = {});

// Span N of the span text, counted after a left cantilever; 0 when missing.
int GetSpanFromString(int N, const QString& SpanText);

// The picture's fields from the mark: spacing (editable only when
// SpacingEditable), spans and overhangs (fixed for a takeoff mark), pitch
// and the model's variables by their code names.
void SetImageInputFromDesignData(TKXImageInput& Picture, const TDesignData& DesignData,
                                 const TKelvracompData& KelvracompData, bool SpacingEditable);
// The same on the design main window's picture state.
void SetImageInputFromDesignData(QList<DesignMainFunctionUnit::PictureItemState>& Picture, const TDesignData& DesignData,
                                 const TKelvracompData& KelvracompData, bool SpacingEditable);

// How a cross-section is drawn: the section block's sizes and kind and
// where each piece is inserted (mm, y up).
struct CrossSectionLayout {
    bool Manufactured = false;
    bool Composite = false;
    bool Round = false;
    int Width = 0;
    int Depth = 0;
    int FlangeDepth = 0;
    double WebThick = 0;
    int LaminationKind = 0;   // 0 sawn, 1 vertical laminations, 2 horizontal
    int LamThickness = 10;
    int SteelDiameter = 18;
    QList<QPointF> Pieces;
};
CrossSectionLayout DesignCrossSectionLayout(MaterialCodeTypeSet mct, int NumberOf, int Width, int Depth,
                                            const QString& Grade, const QString& Timber, const QString& SystemPath);

// The size's cross-section in the box Rect (TopX, TopY, BotX, BotY): into
// the DXF canvas as a block when one is given, else drawn on the canvas.
void DrawDesignCrossSection(MaterialCodeTypeSet mct, KXCanvas& Canvas, TDXFCanvas* DXFCanvas, int NumberOf, int Width,
                            int Depth, const QString& Grade, const QString& Timber, const QString& SystemPath,
                            const PrintLocRec& Rect, KXPdfDocument* PDFDocument);
// The mark's own size drawn with a painter into a rectangle; the timber
// tables of SystemPath (empty: the program folder).
void DrawDesignCrossSection(QPainter& Painter, const QRect& Rect, const TDesignData& DesignData,
                            MaterialCodeTypeSet mct = mct_Australia, const QString& SystemPath = QString());

// The I-joist elevation with the mark's holes and spans.
void DrawDesignMarkHoles(KXCanvas& Canvas, const QString& RoundHoles, const QString& SquareHoles, const QRect& Rect,
                         const TTimberProp& TimberProp, const TDesignData& DesignData, const QString& OvalHoles);
void DrawHoleElevation(KXCanvas& Canvas, const QRect& Rect, int WebDepth,
                       const KelvraCompTimbIBeamModule::THoleTable& Holes, const ContSpanRec& Spans, bool ThickPen,
                       bool ColourMode);
void DrawSupportTick(int SupportNo, int SpanLength, KXCanvas& Canvas, const QRect& Rect, bool ColourMode,
                     int DimensionY, int Size, QPoint At);
void DrawSupportArrow(KXCanvas& Canvas, QPoint At, int Height, int ShaftWidth, int HeadWidth, int ShaftHeight);

// The current mark on one bordered page. False when nothing was printed
// (the reason has been shown, naming the mark).
bool PrintDesignMarkPage(KXCanvas& PrintCanvas, KXCanvas* MeasureCanvas, bool RunFromRoofProgram,
                         TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData, bool CheckPenetrations,
                         PrintLocRec& PageRect, TDesignData& DesignData, TKelvracompData& KelvracompData,
                         TKXImageInput* MemberPicture, KXPdfDocument* PDFDocument, TKELVRAPrinter* Printer,
                         const TLumoraSystemData& SystemData, const QString& SystemPath,
                         const PrintDesignMarkOptions& Options = {});

// Every mark of the job named by the settings' last file, in file order,
// without the floor beams marked not to be designed, several to a page
// with a rule between them; PageNumberOffset is added to the page numbers
// of their title blocks. False when the run stopped (the reason has
// been shown, naming the mark).
bool PrintDesignMarksOfTakeoff(KXCanvas& PrintCanvas, KXCanvas& MeasureCanvas, bool RunFromRoofProgram,
                               TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData,
                               bool CheckPenetrations, TKXImageInput* MemberPicture, KXPdfDocument* PDFDocument,
                               TKELVRAPrinter* Printer, const TLumoraSystemData& SystemData,
                               const QString& SystemPath, int PageNumberOffset = 0);

// The support reactions of every mark of the job, factored or unfactored,
// in a framed table with its head on every page.
void PrintReactionSummary(TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument, const TLumoraSystemData& SystemData,
                          bool Unfactored, KXCanvas& MeasureCanvas, TDesignData& DesignData,
                          const TLumoraClientdata& ClientData, const QString& SystemPath, int PageNumberOffset = 0);
// A reaction as the summary prints it: 2 decimals below 10, else 1.
QString ReactionText(double Value);

// Binds these printouts where the other programs wait for them: the
// design main window's printout services, the hole dialog's elevation
// and the takeoff's picture-field service. Runs once.
void InstallForProgram();

} // namespace DesignOutPut1
