/*
 * Lays out one plan page of a floor and works out the scale the plan can be drawn at. PrintHeader
 * draws the frame and leaves a rectangle; DisplayPlan scales the plan into it, shifts it to the
 * rectangle's corner and draws it. Scale choices travel through the system settings:
 * CanPrintToScaleInRoom stores the best-fit flag and denominator there, and DisplayPlan reads them
 * back, so a fit test has to run before the pages that rely on it. PlanRoomMillimetres runs the
 * same PrintHeader on a throwaway canvas, so the measured room follows the layout that is printed.
 */
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/outputs/TakeOffOutPut1.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <QImage>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using NewKelvraGraf::GotoTxy;

namespace TakeOffPrintUnit {

using namespace TakeOffPrintUnitPages;

namespace {

constexpr TColor White = 0xFFFFFF;

// A null client gives the Australian material codes, so callers need no check of their own.
MaterialCodeTypeSet materialCodeType(const TLumoraClientdata* ClientData)
{
    return ClientData ? ClientData->GetMaterialCodeType() : mct_Australia;
}

// The page height of the output: the PDF page's, else the printer's; 0
// when neither can tell.
int outputPageHeight(TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument)
{
    if (PDFDocument)
        return PDFDocument->pageSizePixels().height();
    if (Printer) {
        // A printer that throws EPrinter counts as having no known height: the 0 below tells
        // PrintHeader to fall back on the bottom of the page area.
        try {
            return Printer->GetPageHeight();
        } catch (const EPrinter&) {
        }
    }
    return 0;
}

// Same order and same 0 as for the height. DisplayPlan asks for it when no DXF width is given, and
// takes the right edge of the page area on 0.
int outputPageWidth(TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument)
{
    if (PDFDocument)
        return PDFDocument->pageSizePixels().width();
    if (Printer) {
        try {
            return Printer->GetPageWidth();
        } catch (const EPrinter&) {
        }
    }
    return 0;
}

// The first flag that is set wins, in the order in which PrintHeader picks its legend. With no
// flag set the result is empty and PrintHeader skips the title; the floor label is added there,
// not here.
QString planTitle(bool JoistPlan, bool BeamPlan, bool ServicePlan, bool FloorSheetPlan, int Floor,
                  const TTakeoffData& job)
{
    if (JoistPlan)
        return job.GetFloorPlan(Floor) ? QStringLiteral("FLOOR JOIST PLAN") : QStringLiteral("RAFTER PLAN");
    if (FloorSheetPlan)
        return QStringLiteral("FLOOR SHEET PLAN");
    if (BeamPlan) {
        // The floor test comes before the sub floor test, so a level that is no floor plan is
        // titled as a roof whatever GetSubFloorPlan says.
        if (!job.GetFloorPlan(Floor))
            return QStringLiteral("ROOF BEAM PLAN");
        return job.GetSubFloorPlan(Floor) ? QStringLiteral("SUB FLOOR BEARER PLAN")
                                          : QStringLiteral("FLOOR BEAM PLAN");
    }
    if (ServicePlan)
        return QStringLiteral("SERVICE PLAN");
    return QString();
}

} // namespace

void PrintHeader(TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument, KXCanvas& Canvas, int DXFTop, int DXFBottom,
                 int DXFWidth, int PageNumberOffset, int Floor, const QString& SystemPath,
                 const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData, TTakeoffData& TakeoffData,
                 int& th, int& cw, bool JoistPlan, bool BeamPlan, bool ServicePlan, bool FloorSheetPlan,
                 PrintLocRec& PlanArea, PrintLocRec& LegendLoc, const TTakeoffSystemdata* TakeoffSystemdata,
                 PrintLocRec& PrintLoc)
{
    const bool dxf = Canvas.target() == KXCanvas::Target::Dxf;
    const MaterialCodeTypeSet mct = materialCodeType(ClientData);
    // Measured before growFont enlarges the font for the title: the margins here and the scale
    // note in DisplayPlan count in the size of the ordinary text, not of the title.
    th = textHeightH(Canvas);
    cw = textWidth(Canvas, QStringLiteral("H"));

    PrintLocRec page;
    if (dxf) {
        page.TopX = 0;
        page.TopY = DXFTop;
        page.BotX = DXFWidth;
        page.BotY = DXFBottom;
    } else {
        page = PrintOutBorder(Printer, PDFDocument, &Canvas, 0, 0, PageNumberOffset, SystemPath, ClientData,
                              SystemData);
    }
    PrintLoc = page;
    // BotY is filled in by the last lines only, once the legends are placed. Until then just the
    // top and the sides of PlanArea are meant to be used.
    PlanArea = PrintLocRec{};
    PlanArea.TopX = page.TopX;
    PlanArea.TopY = page.TopY;
    PlanArea.BotX = page.BotX;

    LegendLoc = PrintLocRec{};
    GotoTxy(Canvas, PlanArea, QString());
    LegendLoc.TopY = PlanArea.TopY;
    // Left margin of four character widths; the matching right margin comes off BotX near the end,
    // after the legends and the load table have taken their share.
    PlanArea.TopX += 4 * cw;

    const QFont outputFont = Canvas.font();
    growFont(Canvas, 4, 100);
    SetFontStyle(Canvas, 0, true, true);

    const QString kind = planTitle(JoistPlan, BeamPlan, ServicePlan, FloorSheetPlan, Floor, TakeoffData);
    if (!kind.isEmpty()) {
        const QString title = kind + LevelText(Floor, &TakeoffData, true);
        GotoTxy(Canvas, PlanArea, title);
        // The title's width is taken while the large font is still set, the gap in ordinary
        // character widths. A title starting at 100 and 900 wide, with cw 20, puts the plan's own
        // legend at 100 + 900 + 120 = 1120.
        LegendLoc.TopX = PlanArea.TopX + textWidth(Canvas, title) + 6 * cw;
    }

    Canvas.setFont(outputFont);
    SetFontStyle(Canvas, 0, false, false);
    const int wW = textWidth(Canvas, QStringLiteral("W"));
    bool loadTable = false;
    PrintLocRec C;
    int Bottom = PlanArea.TopY;
    if (JoistPlan) {
        // Copied before the legend is drawn, so that the load table starts from the full width
        // whatever the legend call does to PlanArea.
        C = PlanArea;
        ShowJoistLegend(mct, Canvas, PlanArea, TakeoffData, Floor, SystemPath, Bottom);
        loadTable = true;
    } else if (FloorSheetPlan) {
        ShowFloorSheetLegend(Canvas, PlanArea, th, cw, TakeoffData, Floor, TakeoffSystemdata);
    } else if (BeamPlan) {
        C = PlanArea;
        // Both tests are needed, as in planTitle: a sub floor level that is no floor plan is
        // titled as a roof beam plan and gets the wall legend.
        if (TakeoffData.GetSubFloorPlan(Floor) && TakeoffData.GetFloorPlan(Floor)) {
            const QString folder = SystemData ? SystemData->GetLastFilePath() : QString();
            const QString name = SystemData ? SystemData->GetLastFileName() : QString();
            const int below = ShowSubFloorLegend(mct, Canvas, PlanArea, TakeoffData, Floor, folder, name, SystemPath);
            // A result of 0 gives no bottom to continue from, so the load table then starts from
            // the top of the plan area.
            Bottom = below != 0 ? below : PlanArea.TopY;
        } else {
            PrintLocRec L;
            ShowWallLegend(&Canvas, nullptr, PlanArea, TakeoffData, Floor, L);
            // The max keeps the table from starting above the plan area when the wall legend
            // returns a smaller bottom.
            Bottom = std::max(L.BotY, PlanArea.TopY);
        }
        loadTable = true;
    }
    if (loadTable) {
        // The table goes under the legend with a gap of two widths of "W", a width used here as a
        // vertical distance.
        C.TopY = Bottom + 2 * wW;
        ShowLoadTable(Canvas, mct, true, TakeoffData, C);
        // C.TopX is read as the table's left edge, and the plan must end there: with BotX 3000 and
        // a table from 2600, the plan gets 2600. A TopX of 0 is passed over, since the min would
        // otherwise pull the plan's right edge to 0.
        if (C.TopX != 0)
            PlanArea.BotX = std::min(PlanArea.BotX, C.TopX);
    }

    // the scale note is written in this font
    SetFontStyle(Canvas, 0, true, false);
    PlanArea.BotX -= 4 * cw;
    PlanArea.TopY += (dxf ? 6 : 2) * th;
    if (dxf) {
        PlanArea.BotY = DXFBottom - 4 * th;
    } else {
        // The bottom margin is counted from the sheet's height, not from the page area: a height
        // of 7016 with th 100 gives 6616. Only when the height is unknown does the page area's
        // bottom serve, without a margin.
        const int pageHeight = outputPageHeight(Printer, PDFDocument);
        PlanArea.BotY = pageHeight > 0 ? pageHeight - 4 * th : page.BotY;
    }
}

void DisplayPlan(KXCanvas& Canvas, KXCanvas& MeasureCanvas, int Floor, int PageNumberOffset, bool FloorSheetPlan,
                 bool JoistPlan, bool BeamPlan, bool ServicePlan, bool ExternalBuildingDimensions,
                 bool InternalBuildingDimensions, bool ScaleConfirmed, TTakeoffData& TakeoffData,
                 const QString& SystemPath, TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument,
                 TLumoraClientdata* ClientData, TLumoraSystemData& SystemData,
                 TTakeoffSystemdata& TakeoffSystemdata, int DXFWidth, int DXFTop, int DXFBottom,
                 PrintLocRec& PrintLoc)
{
    PrinterInstalled installed(Printer);
    // The PDF's canvas takes precedence over Canvas. A caller that wants the drawing on Canvas has
    // to pass a null document, as PrintAll does for its trial drawing.
    KXCanvas& out = PDFDocument ? PDFDocument->canvas() : Canvas;
    CanvasKept kept(out);
    out.setBrushStyle(Qt::NoBrush);
    const bool dxf = out.target() == KXCanvas::Target::Dxf;

    // the plan drawing takes white for the page's background
    const TColor screenColor = TakeoffSystemdata.GetScreenColor();
    TakeoffSystemdata.PutScreenColor(White);
    // Puts the colour back from a destructor, so the setting is restored also when the drawing
    // below throws.
    struct ColourBack {
        TTakeoffSystemdata& settings;
        TColor colour;
        ~ColourBack() { settings.PutScreenColor(colour); }
    } colourBack{TakeoffSystemdata, screenColor};

    // The minimum and extent read further down belong to the floor last recalculated, so this
    // floor's have to be set before any scaling.
    TakeoffData.RecalcExtents_(Floor, true);

    int th = 0;
    int cw = 0;
    PrintLocRec PlanArea;
    PrintLocRec LegendLoc;
    PrintHeader(Printer, PDFDocument, out, DXFTop, DXFBottom, DXFWidth, PageNumberOffset, Floor, SystemPath,
                ClientData, &SystemData, TakeoffData, th, cw, JoistPlan, BeamPlan, ServicePlan, FloorSheetPlan,
                PlanArea, LegendLoc, &TakeoffSystemdata, PrintLoc);

    const double W = PlanArea.BotX - PlanArea.TopX;
    const double H = PlanArea.BotY - PlanArea.TopY;
    const double P = out.logicalDpiY();
    // A DXF band is scaled to its own height and width and skips the scale settings. On a page, a
    // stored best-fit scale is looked at before the print scale, which therefore counts only while
    // the best-fit flag is off or its denominator is below 1.
    if (dxf) {
        TakeoffData.CacScale(DXFBottom - DXFTop, DXFWidth, 0);
    } else if (SystemData.GetUseBestFitScale() && SystemData.GetBestFitScale() >= 1) {
        TakeoffData.CacScale(H, W, 0);
        // Dots per millimetre of paper divided by the denominator: at 600 dpi and 1 : 100 that is
        // 600 / 25.4 / 100, about 0.236 dots for each millimetre of the plan.
        TakeoffData.CacScale(P / 25.4 / SystemData.GetBestFitScale(), 0, 0);
    } else if (!SystemData.GetPrintToScale()) {
        TakeoffData.CacScale(H, W, 0);
    } else {
        // the room is that of this very page
        Q_UNUSED(MeasureCanvas);
        bool planToScale = true;
        const QSizeF room(W / P * 25.4, H / P * 25.4);
        // Print-to-scale is on in this branch and Interactive is false, so the test answers
        // without a question and never goes on to search a best fit. ScaleConfirmed skips it,
        // which lets a plan too large for the page be drawn at the chosen scale.
        const bool toScale =
            SystemData.GetPrintScale() >= 1 &&
            (ScaleConfirmed || CanPrintToScaleInRoom(room, SystemData, TakeoffData, Floor, false, planToScale));
        // the fit test measured the plans without their texts
        TakeoffData.RecalcExtents_(Floor, true);
        TakeoffData.CacScale(H, W, 0);
        if (toScale) {
            const int S = SystemData.GetPrintScale();
            TakeoffData.CacScale(P / 25.4 / S, 0, 0);
            const QString note = QStringLiteral("Scale 1 : ") + QString::number(S);
            const int y = PlanArea.BotY - RealToInt::roundHalfEvenToInt(1.5 * th);
            int R = DXFWidth != 0 ? DXFWidth : outputPageWidth(Printer, PDFDocument);
            if (R <= 0)
                R = PrintLoc.BotX;
            // The note starts two "W" right of the plan area, but is moved left where needed so
            // that six "W" stay free between its end and the right edge R.
            const int x = std::min(PlanArea.BotX + textWidth(out, QStringLiteral("WW")),
                                   R - textWidth(out, note + QStringLiteral("WWWWWW")));
            PrintLocRec loc = at(x, y);
            GotoTxy(out, loc, note);
        }
    }

    // The shift that brings the plan's minimum corner to the corner of PlanArea. It comes after
    // the scale is chosen and before the coordinates are calculated with it; note that the top of
    // the area is added for y, while the left edge is subtracted for x.
    const int offsetX = TakeoffData.ConvertPointtoScreen(TakeoffData.GetMinX()) - PlanArea.TopX;
    const int offsetY = TakeoffData.ConvertPointtoScreen(TakeoffData.GetMinY()) + PlanArea.TopY;
    TakeoffData.CalcScreenCoordinate_(materialCodeType(ClientData), offsetX, offsetY, Floor, SystemPath);

    QList<TSelectReactionPtr> reactions;
    bool loadBearing = false;
    bool scheduleRef = false;
    bool faceMount = false;
    bool topMount = false;
    // The reactions and the four flags are locals the call needs as arguments; nothing on this
    // page reads them afterwards.
    TakeOffOutPut1::DrawLines(out, nullptr, JoistPlan, BeamPlan, ServicePlan, false, false, false,
                              ExternalBuildingDimensions, InternalBuildingDimensions, false, false, true,
                              FloorSheetPlan, false, Floor, LegendLoc, TakeoffSystemdata, &SystemData, SystemPath,
                              TakeoffData, ClientData, reactions, 1, loadBearing, scheduleRef, faceMount, topMount);
}

namespace {

// The pages the room of a plan on a PDF page is measured on: one document
// per resolution, written to nowhere and kept, each measure on a fresh
// page. A document of its own for every measure would cost its set-up and
// the embedding of its fonts each time. The document is begun anew after
// a number of pages, and finished before the application goes.
class TrialPages {
public:
    // Returns a borrowed document that stands on its new page. The pointer must not be kept: a
    // later call may close the document on a change of resolution or at the page limit.
    static KXPdfDocument* page(int dpi, bool landscape)
    {
        std::unique_ptr<KXPdfDocument>& doc = document();
        static int s_dpi = 0;
        if (doc && (s_dpi != dpi || doc->pageCount() >= PagesPerDocument))
            finish();
        if (!doc) {
            doc = std::make_unique<KXPdfDocument>(QStringLiteral("/dev/null"), dpi);
            s_dpi = dpi;
            static bool s_registered = false;
            if (!s_registered) {
                // Registered once only, as finish can run many times and leaves the pointer null
                // for the next document. Running it when the application object goes closes the
                // document before static destruction.
                qAddPostRoutine(&TrialPages::finish);
                s_registered = true;
            }
        }
        // A document that refuses a page is dropped, so the next call begins with a new one.
        if (!doc->newPage(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait)) {
            finish();
            return nullptr;
        }
        return doc.get();
    }

private:
    static constexpr int PagesPerDocument = 200;

    static std::unique_ptr<KXPdfDocument>& document()
    {
        static std::unique_ptr<KXPdfDocument> s_doc;
        return s_doc;
    }
    static void finish()
    {
        std::unique_ptr<KXPdfDocument>& doc = document();
        if (doc) {
            doc->close();
            doc.reset();
        }
    }
};

} // namespace

// Measures with the joist flag set, so the room is the one left beside the joist legend and the
// load table. Landscape matters only without a PDF.
QSizeF PlanRoomMillimetres(KXCanvas& MeasureCanvas, const QString& SystemPath, const TLumoraSystemData& SystemData,
                           TTakeoffData& TakeoffData, TKELVRAPrinter* Printer, KXPdfDocument* PDF,
                           const TLumoraClientdata* ClientData, int HeaderFloor, bool Landscape)
{
    KXFont settingsFont;
    SystemData.GetFontRec(settingsFont);
    const QFont font = KXFontMap::toQFont(settingsFont);

    int th = 0;
    int cw = 0;
    PrintLocRec planArea;
    PrintLocRec legendLoc;
    PrintLocRec pageArea;
    int pageNumberOffset = 0;
    // Holds pageNumberOffset by reference, so the PDF branch has to set it before calling. The
    // null takeoff settings are enough, since PrintHeader passes them on only for a floor sheet
    // plan.
    auto layOut = [&](TKELVRAPrinter* printer, KXPdfDocument* pdf, KXCanvas& canvas) {
        canvas.setFont(font);
        // the legends number the walls of the floor as they would be printed
        PrintHeader(printer, pdf, canvas, 0, 0, 0, pageNumberOffset, HeaderFloor, SystemPath, ClientData, &SystemData,
                    TakeoffData,
                    th, cw, true, false, false, false, planArea, legendLoc, nullptr, pageArea);
        return canvas.logicalDpiY();
    };

    int dpi = 0;
    if (PDF) {
        // a page like the document's, so that nothing is drawn on its pages
        const QSize size = PDF->pageSizePixels();
        // a document without a page yet is printed in landscape
        const bool landscape = PDF->pageCount() == 0 || size.width() > size.height();
        KXPdfDocument* trial = TrialPages::page(PDF->canvas().logicalDpiY(), landscape);
        if (!trial)
            return QSizeF();
        // every trial page is numbered as the first
        pageNumberOffset = 1 - trial->pageCount();
        dpi = layOut(nullptr, trial, trial->canvas());
    } else {
        bool turned = false;
        if (Landscape && Printer) {
            try {
                Printer->SetOrientation(poLandscape);
                turned = true;
            } catch (const EPrinter&) {
            }
        }
        // a canvas at the printer's resolution that draws nothing
        int printerDpi = MeasureCanvas.logicalDpiY();
        // If the printer cannot be asked, the resolution of MeasureCanvas stays in use.
        if (Printer) {
            try {
                printerDpi = Printer->GetCanvas().logicalDpiY();
            } catch (const EPrinter&) {
            }
        }
        QImage device(1, 1, QImage::Format_RGB32);
        // Qt images hold their resolution in dots per metre: 600 dpi becomes 600 / 0.0254, rounded
        // to 23622, which reads back as 600 dpi.
        device.setDotsPerMeterX(RealToInt::roundHalfEvenToInt(printerDpi / 0.0254));
        device.setDotsPerMeterY(RealToInt::roundHalfEvenToInt(printerDpi / 0.0254));
        KXPainterCanvas measure(&device);
        dpi = layOut(Printer, nullptr, measure);
        // Turned back only if the first turn succeeded.
        if (turned) {
            try {
                Printer->SetOrientation(poPortrait);
            } catch (const EPrinter&) {
            }
        }
    }
    // The default QSizeF is -1 by -1, which CanPrintToScaleInRoom treats as no room.
    if (dpi <= 0)
        return QSizeF();
    // Dots to millimetres: 6400 dots at 600 dpi are 6400 / 600 * 25.4, about 270.9 mm.
    const double width = (planArea.BotX - planArea.TopX) / double(dpi) * 25.4;
    const double height = (planArea.BotY - planArea.TopY) / double(dpi) * 25.4;
    return QSizeF(width, height);
}

// Works must stay true once it is true, or the steps can pass over the smallest scale. If it holds
// from 73: 100, 90 and 80 work and 70 does not, 75 works, then 74 and 73, and 72 ends the search.
// Scale is written only on success.
bool FindBestFitScale(const std::function<bool(int)>& Works, int& Scale)
{
    // The bounds are tested before Works, so the steps down from 10 or 5 end by themselves and
    // Works is never called with 0.
    auto works = [&](int S) { return S >= 1 && S <= MaxBestFitScale && Works(S); };
    int S = 100;
    if (works(S)) {
        while (works(S - 10))
            S -= 10;
    } else {
        do {
            // Climbs in tens up to the limit. A test that never holds is called about 100,000
            // times, so Works has to be cheap.
            S += 10;
            if (S > MaxBestFitScale)
                return false;
        } while (!works(S));
    }
    if (works(S - 5))
        S -= 5;
    while (works(S - 1))
        --S;
    Scale = S;
    return true;
}

bool CanPrintToScale(KXCanvas& MeasureCanvas, const QString& SystemPath, TLumoraSystemData& SystemData,
                     TTakeoffData& TakeoffData, TKELVRAPrinter* Printer, KXPdfDocument* PDF,
                     const TLumoraClientdata* ClientData, int HeaderFloor, int Floor, bool Interactive,
                     bool& PlanToScale)
{
    PrinterInstalled installed(Printer);
    // The frame is measured for HeaderFloor while the plans tested are those of Floor, so one room
    // serves every floor when Floor is 0.
    const QSizeF room = PlanRoomMillimetres(MeasureCanvas, SystemPath, SystemData, TakeoffData, Printer, PDF,
                                            ClientData, HeaderFloor, Interactive);
    return CanPrintToScaleInRoom(room, SystemData, TakeoffData, Floor, Interactive, PlanToScale);
}

bool CanPrintToScaleInRoom(const QSizeF& Room, TLumoraSystemData& SystemData, TTakeoffData& TakeoffData, int Floor,
                           bool Interactive, bool& PlanToScale)
{
    PlanToScale = true;
    const QSizeF room = Room;
    // the plan sizes do not change with the scale: measured once
    QList<QSizeF> plans;
    const int first = Floor == 0 ? 1 : Floor;
    const int last = Floor == 0 ? TakeoffData.GetNumberOfFloors() : Floor;
    for (int f = first; f <= last; ++f) {
        // Leaves the job's extents at those of the last floor tested, without texts; a caller that
        // draws next has to recalculate them.
        TakeoffData.RecalcExtents_(f, false);
        plans.append(QSizeF(double(TakeoffData.GetExtentX()) - TakeoffData.GetMinX(),
                            double(TakeoffData.GetExtentY()) - TakeoffData.GetMinY()));
    }
    auto works = [&](int S) {
        if (S < 1)
            return false;
        // Plan sizes are compared as millimetres: a plan 20000 high at 1 : 100 needs 200 mm and
        // fails in a room of 190. With no plans in the list, each scale from 1 works.
        for (const QSizeF& plan : plans)
            if (plan.height() / S > room.height() || plan.width() / S > room.width())
                return false;
        return true;
    };

    if (SystemData.GetPrintToScale()) {
        // Cleared before the test, so that a best fit stored by an earlier run cannot override the
        // print scale in DisplayPlan.
        SystemData.PutUseBestFitScale(false);
        if (works(SystemData.GetPrintScale()))
            return true;
        if (!Interactive)
            return false;
        const TModalResult answer =
            newkelvrawerr::KELVRAMessageDlg(ScaleTooLargeQuestion, mtWarning, mbYes | mbNo | mbCancel, 0);
        // No keeps the chosen scale though it does not fit. DisplayPlan makes its own test again,
        // so the caller has to hand it ScaleConfirmed for that scale to be used.
        if (answer == mrNo)
            return true;
        if (answer != mrYes)
            return false;
        PlanToScale = false;
    }

    int scale = 0;
    // Reached when print-to-scale is off or the user answered Yes. The room is checked first,
    // which spares the long search where nothing could fit.
    if (room.width() <= 0.0 || room.height() <= 0.0 || !FindBestFitScale(works, scale)) {
        if (Interactive)
            newkelvrawerr::KELVRAShowMessage(NoRoomForPlanMessage);
        return false;
    }
    SystemData.PutUseBestFitScale(true);
    SystemData.PutBestFitScale(scale);
    return true;
}

} // namespace TakeOffPrintUnit
