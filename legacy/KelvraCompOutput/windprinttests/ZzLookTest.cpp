/*
 * Builds five wind marks, four on the 1989 input record and one on the 2002 record, stores them as
 * a job file in the fixture's folder and has CalcWindPressures print that job into a PDF. The
 * marks reach the print run through the file and the last-file details, not as arguments.
 */
#include "WindPrintFixture.h"
#include "core/files/TKXWriter.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "testsupport/ScriptedPrompts.h"
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
using namespace WindPrintFixture;
TEST(ZzLook, Write)
{
    ensureGuiApp();
    Settings settings;
    QList<TWindInputData> marks;
    { TWindProcess wp; enclosed1989(wp, false); auto& d = wp.windInputData(); d.Mark="CAN"; d.InputRecord1989.NewBuildingType = _Canopy; d.depth = 2.4; d.bredth = 3; d.wall_height = 3; marks << d; }
    { TWindProcess wp; enclosed1989(wp, false); auto& d = wp.windInputData(); d.Mark="FR"; d.InputRecord1989.NewBuildingType = _Free_Roof; d.InputRecord1989.Roof_type = "Monoslope"; d.InputRecord1989.PitchSkil = 10; d.InputRecord1989.PitchSideA = 60; d.wall_height = 4; marks << d; }
    { TWindProcess wp; enclosed1989(wp, true); auto& d = wp.windInputData(); d.Mark="FW"; d.InputRecord1989.NewBuildingType = _Free_Wall; d.depth = 10; d.wall_height = 2; marks << d; }
    { TWindProcess wp; enclosed1989(wp, false); auto& d = wp.windInputData(); d.Mark="SK"; d.InputRecord1989.Roof_type = "Skillion"; d.InputRecord1989.PitchSkil = 10; d.InputRecord1989.Bay_spacing = 3; marks << d; }
    { TWindProcess wp; hip2002(wp, "EL"); auto& in = *wp.GetInputRecord2002(); in.ElevatedBuilding = true; in.ElevatedBuildingHeightAB = in.ElevatedBuildingHeightBC = in.ElevatedBuildingHeightCD = in.ElevatedBuildingHeightDA = 0.6; in.RoofTypeB = in.RoofTypeD = Skillon; in.BuildingType = Skillon; in.RoofPitchA = 10; marks << wp.GetWindInputData(); }
    // The mark count precedes the records. The inner block destroys the writer before the bytes
    // are used on the next line.
    QByteArray bytes; { TKXWriter w(&bytes); w.WriteInteger(3); w.WriteInteger(marks.size()); for (auto& m : marks) RazadodozoDataClass::WriteRecord(w, m); }
    settings.folder.write("JOB.WND", bytes);
    settings.data->PutLastFileDetails(settings.folder.path(), "JOB");
    KXPdfDocument pdf("/tmp/h113look.pdf");
    KXFont font; settings.data->GetFontRec(font);
    KXCanvas& canvas = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
    // QImage takes its resolution in dots per metre, so 300 dots per inch becomes 300 / 0.0254,
    // rounded to 11811. The trial canvas paints on this 8 by 8 image, separate from the PDF page.
    QImage device(8, 8, QImage::Format_RGB32); device.setDotsPerMeterX(qRound(300 / 0.0254)); device.setDotsPerMeterY(qRound(300 / 0.0254));
    KXPainterCanvas trial(&device);
    TWindProcess wp; TRazadoDozoCalcData calc; TClientData client; PrintLocRec loc; ScriptedPrompts prompts;
    // Only the returned success is asserted; the drawn pages are not compared with anything.
    EXPECT_TRUE(CalcWindPressures(canvas, trial, &pdf, loc, u'P', wp, calc, *settings.data, client, true, false, nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
    pdf.close();
}
