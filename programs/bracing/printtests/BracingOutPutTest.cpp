/*
 * Checks the bracing drawings and printout in three ways: by recording what is drawn on a canvas,
 * by drawing the plan on a real image, and by printing a job to PDF and reading its text back.
 * Each test sets up a building, has CalaculateForces run, then calls the drawing or printing code
 * and compares the result with geometry worked out from the default 15 m by 7 m building.
 * PrintedJob carries the printout tests: its print() writes the PDF and returns the text, which
 * needs pdftotext, and one test also needs pdfinfo.
 */
#include "programs/bracing/BracingOutPut.h"

#include "programs/bracing/BracingDesignData.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Fonts and painting need a QGuiApplication, and a process may hold one, so the first call creates
// it and later calls find it. Qt refers to argc and argv for as long as the application lives,
// which is why they are static.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "bracing_outputs_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// A printer system without queues, so that the PDF file name is the one output left and the tests
// don't depend on the printers of the machine.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Starts the tool without a shell and returns its standard output. If it can't start or runs past
// 30 seconds the expectation fails, and the caller still gets whatever was written, possibly
// nothing.
QString run(const QString& Program, const QStringList& Arguments)
{
    QProcess p;
    p.start(Program, Arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<PrintoutRecordingCanvas::Line> linesOf(const PrintoutRecordingCanvas& c, Qt::PenStyle Style)
{
    QList<PrintoutRecordingCanvas::Line> found;
    for (const auto& l : c.lines)
        if (l.pen.style() == Style)
            found.append(l);
    return found;
}

// Smallest rectangle around the recorded lines, null when there are none. QRect counts both corner
// pixels, so a width is one more than the distance spanned; that is the 1 taken off in the size
// checks.
QRect extentOf(const PrintoutRecordingCanvas& c)
{
    QRect r;
    for (const auto& l : c.lines) {
        const QRect seg = QRect(l.from, l.to).normalized();
        r = r.isNull() ? seg : r.united(seg);
    }
    return r;
}

// A job printed by the printer object to PDF, no printer queue needed.
struct PrintedJob {
    // Members are initialised in this order, and settings takes the folder's path, so folder has
    // to stay first.
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    TBracingDesignData data{TBracingDefaults()};
    QString pdf;

    PrintedJob()
    {
        ensureApp();
        client.PutJobName(QStringLiteral("Hillside Duplex"));
        data.PutUltimateWS(50);
    }

    QString print(bool All)
    {
        data.CalaculateForces(-1);
        TKELVRAPrinter printer(std::make_unique<NoPrinters>());
        pdf = folder.file(QStringLiteral("bracing.pdf"));
        printer.SetPDFFileName(pdf);
        printer.BeginDoc();
        KXFont font;
        settings.GetFontRec(font);
        printer.GetCanvas().setFont(KXFontMap::toQFont(font));
        QImage image(8, 8, QImage::Format_RGB32);
        KXPainterCanvas measuring(&image);
        PrintLocRec area;
        const int current = data.GetCurrentBuildingNumber();
        BracingOutPut::PrintBracingForceSummary(printer.GetCanvas(), measuring, All, area, nullptr, &printer, 0,
                                                settings, client, folder.path(), data);
        // A run over several buildings moves the current building; the number saved above is put
        // back for the caller.
        data.PutCurrentBuildingNumber(current);
        // The document has to be finished before the copy and the text extraction read the file.
        printer.EndDoc();
        // BRACING_PDF names a place to keep the PDF for viewing. QFile::copy() doesn't overwrite,
        // so an earlier copy is removed first.
        const QByteArray keep = qgetenv("BRACING_PDF");
        if (!keep.isEmpty()) {
            QFile::remove(QString::fromLocal8Bit(keep));
            QFile::copy(pdf, QString::fromLocal8Bit(keep));
        }
        // The option -layout keeps table cells in their printed rows, and the dash sends the text
        // to standard output, with a form feed at the end of each page.
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }
};

QString forceText(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral("kN");
}

} // namespace

TEST(BracingPlan, ValleyEndIsDashedAndTheWholePlanIsCentred)
{
    ensureApp();
    TBracingDesignData data{TBracingDefaults()};
    TBuildingData& b = *data.GetBuildingData();
    b.EndTypeB = Valley;
    b.IncludeA = false;
    data.CalaculateForces(1);
    // a screen canvas: the drawing layer draws every line solid on PDF pages
    PrintoutRecordingCanvas canvas(KXCanvas::Target::Device, 96);
    const QRect rect(100, 50, 400, 300);
    BracingOutPut::DrawBuildingPlan(canvas, nullptr, rect, false, data, Qt::red);

    ASSERT_EQ(canvas.lines.size(), 9);
    const auto dashed = linesOf(canvas, Qt::DashLine);
    ASSERT_EQ(dashed.size(), 1);
    // wall B at the right: the valley's ridge end runs past it
    const QRect drawn = extentOf(canvas);
    EXPECT_EQ(dashed[0].from.x(), dashed[0].to.x());
    EXPECT_GT(drawn.right(), dashed[0].from.x());
    // fitted in the usable area (4 pixels smaller) and centred both ways
    EXPECT_TRUE(rect.contains(drawn));
    ASSERT_EQ(canvas.rectangles.size(), 1) << "the screen image is cleared first";
    EXPECT_EQ(canvas.rectangles[0].topLeft(), rect.topLeft());
    // The usable 396 by 296 pixels give 396 / 18.5 = 21.4 pixels per metre. The height then takes
    // about 150 pixels, so it is the width that fills the area.
    EXPECT_TRUE(drawn.width() - 1 == 396 || drawn.height() - 1 == 296) << drawn.width() << "x" << drawn.height();
    EXPECT_NEAR(drawn.center().x(), rect.center().x(), 2);
    EXPECT_NEAR(drawn.center().y(), rect.center().y(), 2);
    // 15 m by 7 m with the valley's run of 3.5 m: 18.5 by 7
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), 18.5 / 7, 0.02);
    // wall A (not included) thin, C included thick, in the colour asked
    for (const auto& l : canvas.lines)
        EXPECT_EQ(l.pen.color(), QColor(Qt::red));
    int thick = 0;
    for (const auto& l : canvas.lines)
        thick += l.pen.width() > 1;
    EXPECT_EQ(thick, 2); // walls C and D; B is the dashed valley
}

// Checks that the drawn labels, GetWallLabel() and the plan agree for the four rotations. Rotation
// 2 puts wall B north, A east, D south and C west, the mapping that the racking force totals
// follow too.
TEST(BracingPlan, RotationTurnsThePlanAndItsWallLabels)
{
    ensureApp();
    struct Case { int rotation; const char* north; const char* south; const char* east; const char* west; };
    const Case cases[] = {{1, " Wall C", " Wall A", " Wall B", " Wall D"},
                          {2, " Wall B", " Wall D", " Wall A", " Wall C"},
                          {3, " Wall A", " Wall C", " Wall D", " Wall B"},
                          {4, " Wall D", " Wall B", " Wall C", " Wall A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        TBracingDesignData data{TBracingDefaults()};
        TBuildingData& b = *data.GetBuildingData();
        b.RotateBuilding = static_cast<quint8>(c.rotation);
        b.EndTypeB = Valley; // wall B found by its dashes
        data.CalaculateForces(1);
        PrintoutRecordingCanvas canvas(KXCanvas::Target::Device, 96);
        BracingOutPut::DrawBuildingPlan(canvas, nullptr, QRect(0, 0, 600, 600), true, data, Qt::black);
        const auto* north = canvas.firstText(QStringLiteral("North"));
        const auto* south = canvas.firstText(QStringLiteral("South"));
        ASSERT_TRUE(north && south);
        const auto under = canvas.textsWith(QString::fromLatin1(c.north));
        ASSERT_FALSE(under.isEmpty());
        // the label is the line under "North"
        bool found = false;
        // The label counts when it lies less than 3 * 38 = 114 pixels below the compass word, so
        // the same wall name elsewhere on the plan doesn't pass.
        for (const auto& t : under)
            found = found || (t.y > north->y && t.y < north->y + 3 * 38);
        EXPECT_TRUE(found);
        // the other three labels are where the rotation puts them
        const auto has = [&](const char* text) { return !canvas.textsWith(QString::fromLatin1(text)).isEmpty(); };
        EXPECT_TRUE(has(c.south) && has(c.east) && has(c.west));
        // Sides are numbered clockwise from north: 1 north, 2 east, 3 south, 4 west. The leading
        // space belongs to the label.
        EXPECT_EQ(BracingOutPut::GetWallLabel(1, c.rotation), QString::fromLatin1(c.north));
        EXPECT_EQ(BracingOutPut::GetWallLabel(2, c.rotation), QString::fromLatin1(c.east));
        EXPECT_EQ(BracingOutPut::GetWallLabel(3, c.rotation), QString::fromLatin1(c.south));
        EXPECT_EQ(BracingOutPut::GetWallLabel(4, c.rotation), QString::fromLatin1(c.west));
        // wall B lies at the side of the compass word its label sits under
        const auto dashed = linesOf(canvas, Qt::DashLine);
        ASSERT_EQ(dashed.size(), 1);
        const QRect drawn = extentOf(canvas);
        // The valley lengthens the plan to 18.5 m, so the middle of the extent is 9.25 m from wall
        // D. Wall B, 15 m from D, still lies on its own side, and its midpoint can tell the
        // direction.
        const QPoint mid = (dashed[0].from + dashed[0].to) / 2;
        const QString atB = QStringLiteral(" Wall B");
        if (QString::fromLatin1(c.north) == atB) {
            EXPECT_LT(mid.y(), drawn.center().y());
        } else if (QString::fromLatin1(c.south) == atB) {
            EXPECT_GT(mid.y(), drawn.center().y());
        } else if (QString::fromLatin1(c.east) == atB) {
            EXPECT_GT(mid.x(), drawn.center().x());
        } else {
            EXPECT_LT(mid.x(), drawn.center().x());
        }
    }
}

TEST(BracingPlan, RendersOnAnImageToLookAt)
{
    ensureApp();
    TBracingDesignData data{TBracingDefaults()};
    data.GetBuildingData()->EndTypeD = Valley;
    data.GetBuildingData()->RoofPitchC = 35;
    data.CalaculateForces(1);
    QImage image(500, 400, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the white fill the count of dark ones would
    // mean nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    KXPainterCanvas canvas(&image, &painter);
    canvas.setTarget(KXCanvas::Target::Pdf); // drawn on as it is, as on a page
    BracingOutPut::DrawBuildingPlan(canvas, nullptr, QRect(10, 10, 480, 380), true, data, Qt::black);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // A coarse check that the plan was drawn at all: more than 500 of the 200,000 pixels must be
    // darker than mid grey. Positions are checked by the tests with a recording canvas.
    EXPECT_GT(dark, 500);
    const QByteArray where = qgetenv("BRACING_PLAN_PNG");
    if (!where.isEmpty())
        image.save(QString::fromLocal8Bit(where));
}

TEST(BracingElevations, AllFourAtOneScaleWithTheirLevels)
{
    ensureApp();
    TBracingDesignData data{TBracingDefaults()};
    TBuildingData& b = *data.GetBuildingData();
    b.NumFloors = 2;
    b.IncludeC = false;
    data.CalaculateForces(1);
    PrintoutRecordingCanvas a(KXCanvas::Target::Pdf), bb(KXCanvas::Target::Pdf), c(KXCanvas::Target::Pdf),
        d(KXCanvas::Target::Pdf);
    // The usable area is 400 by 200 pixels. At 400 / 15000 pixels per mm the full height of 6550
    // mm takes about 175 pixels, so the width sets the scale.
    const QRect r(0, 0, 404, 204);
    BracingOutPut::DrawBuildingElevations(a, bb, c, nullptr, nullptr, data, r, r, r, r, Qt::black, d);
    ASSERT_EQ(a.polygons.size(), 1);
    ASSERT_EQ(bb.polygons.size(), 1);
    EXPECT_EQ(a.polygons[0].size(), 6);
    EXPECT_EQ(bb.polygons[0].size(), 5);
    // eaves, then the base of the upper level and the top of the ground floor
    EXPECT_EQ(a.lines.size(), 3);
    // heights in mm: roof 1450, 2400 + 300 + 2400; the side wall 15000 wide fills the width
    const double scale = 400.0 / 15000.0;
    QRect side;
    for (const QPoint& p : a.polygons[0])
        side = side.isNull() ? QRect(p, p) : side.united(QRect(p, p));
    EXPECT_NEAR(side.width() - 1, 400, 1);
    EXPECT_NEAR(side.height() - 1, (1450 + 5100) * scale, 1);
    QRect end;
    for (const QPoint& p : bb.polygons[0])
        end = end.isNull() ? QRect(p, p) : end.united(QRect(p, p));
    // The shared scale gives about 187 pixels. An end wall fitted on its own would be limited by
    // its height, 200 / 6550, and come out about 214 wide, which fails here.
    EXPECT_NEAR(end.width() - 1, 7000 * scale, 1); // the same scale for the end walls
    // Counted down from the ridge near y = 0, the three lines are due at about 38.7, 102.7 and
    // 110.7 pixels. The last two are 300 mm apart, the depth of the floor between the levels.
    EXPECT_NEAR(a.lines[0].from.y(), 1450 * scale, 1);
    EXPECT_NEAR(a.lines[1].from.y(), (1450 + 2400) * scale, 1);
    EXPECT_NEAR(a.lines[2].from.y(), (1450 + 2700) * scale, 1);
}

TEST(BracingPrintout, CurrentBuildingSummaryReadsBack)
{
    PrintedJob job;
    TBuildingData& b = *job.data.GetBuildingData();
    b.IncludeB = false;
    // With hips at both ends walls B and D would both carry 16.9kN, and D's figure would break the
    // check that B's is absent. The gable raises D to about 19.4kN.
    b.EndTypeD = Flat; // wall D's force differs from wall B's
    b.EndPitchD = 90;
    const QString text = job.print(false);
    const TBuildingData& r = *job.data.GetBuildingData();
    EXPECT_TRUE(text.contains(QStringLiteral("BUILDING/PART BUILDING 1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("OVERALL FORCE SUMMARY")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wind Speed N3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GEOMETRY")));
    EXPECT_TRUE(text.contains(QStringLiteral("Width = 7.0 m, Length = 15.0 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hip/Gable roof with pitch of 22.5")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Roof at end wall B is a hip with a pitch +of 22.5"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Roof at end wall D is a gable.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Building is 1 storey building.")));
    EXPECT_TRUE(text.contains(QStringLiteral("with a wall height of 2.40 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("Forces on Wall A included in overall force summary.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wall B not included in overall force summary.")));
    EXPECT_TRUE(text.contains(QStringLiteral("FORCE SUMMARY")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ground Floor")));
    EXPECT_TRUE(text.contains(forceText(r.RackingForceA[1]))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0.0kN")));
    EXPECT_FALSE(text.contains(forceText(r.RackingForceB[1])));
    EXPECT_FALSE(text.contains(QStringLiteral("AS1684")));
    // the plan with its compass words
    EXPECT_TRUE(text.contains(QStringLiteral("North")));
    EXPECT_TRUE(text.contains(QStringLiteral("West")));
}

TEST(BracingPrintout, AllBuildingsWithLevelsPitchWarningAndANewPage)
{
    PrintedJob job;
    job.settings.PutShowElevations(true);
    job.data.SetArraySize(3, -1, TBracingDefaults());
    TBuildingData& two = *job.data.buildingData(2);
    two.NumFloors = 3;
    two.RoofPitchA = two.RoofPitchC = 36;
    two.IncludeD = false;
    TBuildingData& three = *job.data.buildingData(3);
    three.NumFloors = 2;
    three.RoofType = Skillon;
    // The 90 degrees on wall A mark the high side of the skillion, so the printout gives the 12
    // degrees of wall C and describes the slope from there.
    three.RoofPitchA = 90;
    three.RoofPitchC = 12;
    three.EndTypeB = three.EndTypeD = Flat;
    const QString text = job.print(true);

    EXPECT_TRUE(text.contains(QStringLiteral("OVERALL FORCE SUMMARY")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("Bold values indicate bracing force to be resisted in the N-S and E-W direction.")));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("BUILDING/PART BUILDING %1").arg(n)));
    // the overall table is unmasked: the totals of every level
    const TFloorArray west = job.data.GetRackingForceWest();
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(text.contains(forceText(west[k]))) << k;
    EXPECT_TRUE(text.contains(QStringLiteral("-------")));
    EXPECT_TRUE(text.contains(QStringLiteral("Floor Height")));
    EXPECT_TRUE(text.contains(QStringLiteral("Floor Depth")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.30 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("Skillion roof with a pitch of 12.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("from wall C")));
    EXPECT_TRUE(text.contains(QStringLiteral("Roof at end wall B is a gable.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wall D not included in overall force summary.")));
    // One warning is due: the 36 degrees of building 2 raise it, while the 90 degree side of the
    // skillion doesn't count as too steep a pitch.
    EXPECT_EQ(text.count(QStringLiteral("Pitchs for this building exceed the maximium pitch allowed as defined in AS1684.")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Seek engineering advise as to the suitability of these bracing forces.")), 1);

    // three buildings with elevations do not fit one page: a new page with the header again
    const QString info = run(QStringLiteral("pdfinfo"), {job.pdf});
    EXPECT_FALSE(info.contains(QStringLiteral("Pages:           1\n"))) << info.toStdString();
    // A form feed follows the last page too. SkipEmptyParts drops the empty piece behind it, so
    // pages.last() is a real page.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Hillside Duplex"))) << pages.last().toStdString();
    // a building is never split over two pages
    for (const QString& page : pages) {
        const int opened = page.count(QStringLiteral("BUILDING/PART BUILDING"));
        // The overall heading also contains FORCE SUMMARY and is taken off: a page with the
        // overall table and two whole buildings counts 3 - 1 = 2 closings for 2 openings.
        const int closed = page.count(QStringLiteral("FORCE SUMMARY")) - page.count(QStringLiteral("OVERALL FORCE SUMMARY"));
        EXPECT_EQ(opened, closed) << page.toStdString();
    }
    // the building printed last is left current
    EXPECT_EQ(job.data.GetCurrentBuildingNumber(), 1) << "restored by the caller";
}
