#pragma once

// The calling order a printing caller keeps with the detailed calculation
// pages, per load combination: border, measuring passes with the font
// lowered while the page overflows (down to 5 points), the real pass, a
// new page before the next combination. The tests and the benchmarks
// print through it.

#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "design/outputs/KelvraResults1.h"
#include "design/outputs/KelvraResults2.h"
#include "engine/loads/CombinationLabels.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QImage>
#include <QList>

struct CalcsPrintout {
    QList<int> firstPages;     // the page each combination starts on
    QList<int> fontSizes;      // the size each combination was printed at
    QList<KelvraResults2::TDetailedCalcsResult> results;
};

struct CalcsPrinting {
    TKelvracompData* member = nullptr;
    TKelvraCompCalcData* calc = nullptr;
    TKelvraSystemData* settings = nullptr;
    TSystemData* system = nullptr;
    TTimberProp* timber = nullptr;
    TSteelProp* steel = nullptr;
    QString dataFolder;
    QString programFolder;
    const KelvraResults2::TMemberPages* pages = nullptr;
    // the point the pages are printed at; none: the critical location
    const PointRec* location = nullptr;

    // the combinations with loads about X, in order
    QList<int> loadedCombinations() const
    {
        QList<int> list;
        for (int LC = 1; LC <= 15; ++LC)
            if (calc->LoadsAppliedXAxis[LC])
                list << LC;
        return list;
    }

    // With `output` the real pass of each combination is drawn onto that
    // canvas in place of the PDF page (a pass without a document: no
    // continuation page), at the font size the caller chose.
    CalcsPrintout print(KXPdfDocument& pdf, const QList<int>& combinations, KXCanvas* output = nullptr)
    {
        CalcsPrintout out;
        KXFont fontRec;
        settings->GetFontRec(fontRec);
        QImage device(8, 8, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(KXPdfDocument::DefaultResolution / 0.0254));
        device.setDotsPerMeterY(qRound(KXPdfDocument::DefaultResolution / 0.0254));
        KXPainterCanvas measure(&device);
        // the critical combination, from the summary on the measuring canvas
        PrintLocRec summary;
        KelvraResults1::DisplayResultSummary(measure, nullptr, summary, false, false, false, true, dataFolder,
                                             *settings, *system, u'S', timber, *member, *calc, 1);
        for (int LC : combinations) {
            KXCanvas* canvas = &NewKelvraGraf::SetPDFNewPage(pdf, false, fontRec);
            out.firstPages << pdf.pageCount();
            QFont font = KXFontMap::toQFont(fontRec);
            int size = font.pointSize() > 0 ? font.pointSize() : 8;
            const QSize page = pdf.pageSizePixels();
            PrintLocRec border;
            KelvraCompBorderUnit::PrintOutBorder(nullptr, *canvas, &pdf, 0, 0, page.height(), page.width(), 0, u'P',
                                                 true, true, QString(), QString(), programFolder, *settings, true,
                                                 border);
            KelvraResults2::TDetailedCalcsInput in;
            in.Measure = &measure;
            in.Axis = 1;
            in.Settings = settings;
            in.TimberProp = timber;
            in.SteelProp = steel;
            in.SystemData = system;
            in.DataFolder = dataFolder;
            in.ProgramFolder = programFolder;
            in.CalcData = calc;
            in.Member = member;
            in.Printing = true;
            in.PrintColour = settings->GetPrintColor();
            in.Device = u'P';
            in.OtherLC = CombinationLabels::GetYLCombNumber(calc->XHeadingLabel, calc->YHeadingLabel, LC);
            in.CriticalLC = calc->GetXCritCaseNumber();
            in.LC = LC;
            in.Page = page;
            in.Pages = pages;
            in.LocationPoint = location;
            in.AtCriticalLocation = location == nullptr;
            auto measureAt = [&](int points) {
                font.setPointSize(points);
                measure.setFont(font);
                PrintLocRec rect = border;
                KXCanvas* m = &measure;
                KelvraResults2::PrintDetailedCalcs(m, in, rect);
                return rect;
            };
            PrintLocRec rect = measureAt(size);
            while ((rect.BotX > border.BotX || rect.BotY > border.BotY) && size != 5)
                rect = measureAt(--size);
            font.setPointSize(size);
            KXCanvas* target = output ? output : canvas;
            target->setFont(font);
            measure.setFont(font);
            rect = border;
            in.PDF = output ? nullptr : &pdf;
            out.fontSizes << size;
            out.results << KelvraResults2::PrintDetailedCalcs(target, in, rect);
        }
        return out;
    }
};
