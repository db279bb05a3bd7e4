/*
 * Draws the floor sheets of the current sheeting area on top of the joists they cover. A pending
 * layout is run first, because the rectangles and centre points drawn later come from the list it
 * leaves in the sheeting data. The joist areas named by the sheeting are then drawn one after
 * another through TakeOffJoistDrawing, and the sheets follow in list order. The first sheet has a
 * double role: its bottom edge gives the text angle for the whole list, and it carries the set-out
 * text. Pen and brush belong to the shared canvas, so temporary brush changes are put back before
 * the next sheet.
 */
#include "takeoff/outputs/TakeOffFloorSheetDrawing.h"

#include "core/maths/KelvraCompMath.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TakeoffSheetLayout.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffJoistDrawing.h"

#include <QStringList>

#include <cmath>

namespace TakeOffFloorSheetDrawing {

namespace {

// Ties go to the even neighbour under the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
// NaN, infinities and values at or beyond the int limits give 0, because converting those to int
// is undefined.
int roundHalfEven(double value)
{
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r >= 2147483647.0 || r <= -2147483648.0)
        return 0;
    return int(r);
}

// On a DXF target the angle is dropped and the text is written level at the same point.
void writeText(KXCanvas& canvas, const QString& text, int x, int y, int angle)
{
    if (canvas.target() == KXCanvas::Target::Dxf)
        NewKelvraGraf::ShowText(canvas, x, y, text);
    else
        NewKelvraGraf::PrintRotatedText(canvas, text, angle, x, y);
}

} // namespace

void DrawCurrentFloorSheet(MaterialCodeTypeSet mct, KXCanvas& Canvas, const TTakeoffSystemdata& TOSysData,
                           TTakeoffData& TakeoffData, int CurrFloor, const QString& SystemPath, bool Outline,
                           bool OnScreen, bool PrintInColor, const TLumoraClientdata& ClientData,
                           const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath)
{
    TTakeoffSheetingData& sheeting = TakeoffData.GetTakeoffSheetingData();
    const TColor screen = TOSysData.Data.ScreenColor;
    QPen pen = Canvas.pen();
    pen.setColor(KXFontMap::toQColor(TOSysData.Data.JoistColor));
    Canvas.setPen(pen);
    if (!sheeting.GetSheetingData())
        return;
    // The screen rectangles must be recalculated after the new layout, as the drawing below reads
    // ScreenRect and not the plan positions.
    if (sheeting.GetSheetingCalculateLayout()) {
        TakeoffUtilities::LayoutCurrentFloorSheets(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                   TakeoffData, CurrFloor);
        sheeting.CalculateFloorSheetScreenCo_Ordinates(-1, -1, CurrFloor, TakeoffData);
    }

    // The joists under the sheets, their legends and blocking numbers kept
    // to this drawing.
    TTakeJoistData& joistAreas = TakeoffData.GetJoistData();
    const QStringList marks = sheeting.GetSheetingJoistAreaMarks().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& mark : marks) {
        bool ok = false;
        const int searchMark = mark.toInt(&ok);
        // SetJoistData has to succeed before GetJoistDataPtr is read, since it selects the area by
        // mark and floor. A word that is not a number, or a mark unknown on this floor, is passed
        // over and the remaining marks are still drawn.
        if (!ok || !joistAreas.SetJoistData(searchMark, CurrFloor))
            continue;
        TJoistData* area = joistAreas.GetJoistDataPtr();
        // Legend and schedule start empty for each area, so blocking numbers begin again at 1 in
        // every joist area.
        TJoistLegendFlags legend;
        TBlockingScheduleArray schedule;
        TakeOffJoistDrawing::DrawCurrentJoists(mct, true, &Canvas, CurrFloor, 0, TOSysData, SystemPath,
                                               DataBaseSystemPath, QString(), TakeoffData, legend, false, false, true,
                                               false, false, true, TakeoffData.GetPlanScale(), *area, ClientData,
                                               schedule);
    }

    QColor colour = KXFontMap::toQColor(TakeoffUtilities::SetColor(TOSysData.Data.SheetingColor, screen));
    if (!OnScreen && !PrintInColor)
        colour = Qt::black;
    Canvas.setFontColor(Qt::black);
    const TSheetingArray sheets = sheeting.GetSheetingList();
    if (sheets.isEmpty())
        return;
    const TSheetCo_Ordinates& first = sheets.first().ScreenRect;
    // The angle is cut to whole degrees, so an edge at 89.7 is treated as 89.
    const int A = int(std::trunc(KelvraCompMath::GetLineAngle(first.BotRight, first.BotLeft, true)));
    const double cosA = KelvraCompMath::DCos(A), sinA = KelvraCompMath::DSin(A);
    const bool plainCanvas = Canvas.target() == KXCanvas::Target::Device;
    const QString code = TOSysData.GetDefaultSheetingCode() + QString::number(sheeting.GetSheetingAreaNumber(CurrFloor));
    const int width = std::max(1, Canvas.pen().width());

    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const TSheetCo_Ordinates& r = sheets.at(i).ScreenRect;
        if (Outline) {
            NewKelvraGraf::DrawLine(Canvas, r.BotLeft, r.BotRight, colour, width, Qt::SolidLine);
            NewKelvraGraf::DrawLine(Canvas, r.BotRight, r.TopRight, colour, width, Qt::SolidLine);
            NewKelvraGraf::DrawLine(Canvas, r.TopRight, r.TopLeft, colour, width, Qt::SolidLine);
            NewKelvraGraf::DrawLine(Canvas, r.TopLeft, r.BotLeft, colour, width, Qt::SolidLine);
        } else {
            QColor stroke = colour;
            // On a device canvas a white filled rectangle goes down first and hides the joists
            // under the sheet. A white outline would vanish on that fill, so it is changed to
            // black.
            if (plainCanvas) {
                if (stroke == QColor(Qt::white))
                    stroke = Qt::black;
                const Qt::BrushStyle oldStyle = Canvas.brushStyle();
                const QColor oldBrush = Canvas.brushColor();
                Canvas.setBrushStyle(Qt::SolidPattern);
                Canvas.setBrushColor(Qt::white);
                NewKelvraGraf::DrawRect(Canvas, r.BotLeft, r.TopRight, Qt::white, 1, Qt::SolidLine);
                Canvas.setBrushStyle(oldStyle);
                Canvas.setBrushColor(oldBrush);
            }
            const Qt::BrushStyle oldStyle = Canvas.brushStyle();
            // Without a brush this second rectangle adds the outline alone and leaves what lies
            // inside it visible.
            Canvas.setBrushStyle(Qt::NoBrush);
            NewKelvraGraf::DrawRect(Canvas, r.BotLeft, r.TopRight, stroke, width, Qt::SolidLine);
            Canvas.setBrushStyle(oldStyle);
        }
        const TLocatedSheetingMaterial& sheet = sheets.at(i);
        const QString label = code + (sheet.IsFullSheet ? QStringLiteral("-FS")
                                                        : QLatin1Char('-') + QString::number(sheet.SheetCutNumber));
        const int w = NewKelvraGraf::GetMyTextWidth(Canvas, label);
        const int h = NewKelvraGraf::GetMyTextHeight(Canvas, label);
        // the set-out sheet's label sits a whole text height off the centre,
        // the others half of one
        const int k = i == 0 ? 1 : 2;
        int x = r.SheetCenterPoint.x(), y = r.SheetCenterPoint.y();
        // Upright text runs up the screen from its start, so it starts half its width below the
        // centre. Level text starts half its width to the left.
        if (cosA == 0) {
            x -= h / k;
            y += w / 2;
        } else if (cosA == 1) {
            x -= w / 2;
            y -= h / k;
        } else {
            x -= roundHalfEven((h / k) * cosA);
            y += roundHalfEven(sinA * (w / 2));
        }
        writeText(Canvas, label, x, y, A);
        if (i == 0) {
            const QString setout = QStringLiteral("Setout Sheet");
            const int sw = NewKelvraGraf::GetMyTextWidth(Canvas, setout);
            int sx = r.SheetCenterPoint.x(), sy = r.SheetCenterPoint.y();
            if (cosA == 0)
                sy += sw / 2;
            else if (cosA == 1)
                sx -= sw / 2;
            else
                sx -= roundHalfEven(cosA * (sw / 2));
            writeText(Canvas, setout, sx, sy, A);
        }
    }
}

} // namespace TakeOffFloorSheetDrawing
