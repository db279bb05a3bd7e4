#pragma once

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"
#include "takeoff/tests/JoistLayoutFixture.h"
#include "takeoff/tests/PlanFixture.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

// The plan fixture's floor (posts, beams, lintels, a service, a beam shown
// on the joist plan) and a second floor with a joist area and a service,
// both services with notes. The member schedule: a costed beam with holes
// hung in a bracket on floor 1, costed joists and a member supplied by
// others on floor 2.
struct PrintJob {
    TestFolder folder;
    PlanFixture fixture{folder.path()};
    TTakeoffData& job = fixture.job;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    PlanRecordingCanvas measure;

    static TSchedulePointer timber(const QString& mark, int floor, const QString& size, const QString& length,
                                   int count, double unitCost)
    {
        TSchedulePointer e = TakeOffScheduleUnit::AddSchedulePointer_(floor, 1, 0);
        e.Mark = mark;
        e.SizeStr = size;
        e.Material = QStringLiteral("Pine");
        e.Grade = QStringLiteral("F7");
        e.Depth = size.section(u'x', 0, 0).section(u'/', -1).toInt();
        e.Width = 45;
        e.IsTimber = true;
        e.ShowOnSchedule = true;
        e.UnitCost_ = unitCost;
        TSupplyListRecord line;
        line.SupplyLength = length;
        line.StockLength_ = length;
        line.Count = count;
        line.Cost = length.toDouble() * count * unitCost;
        e.NewSupplyList = {line};
        return e;
    }

    PrintJob()
    {
        ensureGuiApp();
        folder.write(QStringLiteral("CONNECT DATA.SYS"), JoistLayoutFixture::shipped(QStringLiteral("CONNECT DATA.SYS")));
        job.PutNumberOfFloors_(2);
        job.PutFloorPlan(2, true);
        job.SetServicedataToStart(1);
        job.PutServicedataNotes(QStringLiteral("Duct under the hall"));
        TJoistData* area = job.GetJoistData().AddJoistData(2, -1, job.LastMark, nullptr, nullptr);
        area->Mark = QStringLiteral("J1");
        PServiceData s = job.AddServiceDataPtr(2, -1);
        s->ServiceName = QStringLiteral("PIPE2");
        s->Notes = QStringLiteral("Waste pipe");
        s->ServiceDepth = 100;
        s->ServiceWidth = 150;
        s->PenetrationShape = 1;
        s->ActualCo_ord_CL = {QStringLiteral("1000 1000"), QStringLiteral("5000 1000")};
        job.PutExtentXY_(10000, 8000, 0, 0);

        TSchedulePointer beam = timber(QStringLiteral("FB1"), 1, QStringLiteral("240x45"), QStringLiteral("4.8"), 1, 5.0);
        beam.NewSupplyList[0].RoundHoleStr_ = QStringLiteral("50 dia @ 600");
        beam.NewSupplyList[0].RHIsBracket = true;
        beam.NewSupplyList[0].RHSupportStr = TakeoffUtilities::AddSpaceCharacters(QStringLiteral("HB9"));
        beam.NewSupplyList[0].RHFixingDetail = 1;
        TSchedulePointer joists = timber(QStringLiteral("J1"), 2, QStringLiteral("190x45"), QStringLiteral("3.6"), 10, 5.0);
        TSchedulePointer others = timber(QStringLiteral("BO1"), 2, QStringLiteral("2/240x45"), QStringLiteral("3.0"), 2, 0.0);
        others.ByOthers = true;
        job.PutStartMemberSchedule({beam, joists, others});
        settings.PutDetermineCuttingSchedule(true);
    }

    // Prints every floor with `schedules` into "job.pdf" of the folder as
    // landscape A4 pages numbered on from `pageNumber`, showing actual
    // lengths, and expects `pageNumber` to have grown to the pages written.
    // Keeps the file as `keptAs` and gives its pages read back: none when
    // pdftotext is missing.
    QList<PdfPage> printAllToPdf(const TakeOffPrintUnit::JobSchedulePrintouts& schedules, const QString& keptAs,
                                 int& pageNumber)
    {
        const QString file = folder.file(QStringLiteral("job.pdf"));
        {
            KXPdfDocument pdf(file);
            pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
            PrintLocRec area;
            TakeOffPrintUnit::PrintAll(measure, true, false, pageNumber, 0, folder.path(), job, settings,
                                       fixture.settings, &client, nullptr, &pdf, area, schedules);
            EXPECT_EQ(pageNumber, pdf.pageCount());
            pdf.close();
        }
        keepPdf(file, keptAs);
        return pdfWords(file);
    }
};
