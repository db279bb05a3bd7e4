/*
 * Tests the typed detail file reader and the exported drawing functions. The reader gets a
 * two-record Roofdata.sys fixture in whole, cut, damaged and mutated form. The export tests load
 * the library by name through Library, pass canvases as DLL_Canvas records and check the outcome
 * through the details object, through pixels, or by running pdfimages and pdftotext on a written
 * PDF. One test calls BearixResults1 directly with the older loader installed.
 */
#include "legacy/LumoraSpanzaOutPut/LumoraSpanzaOutPut.h"
#include "legacy/LumoraSpanzaOutPut/OlderDetailsFile.h"

#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "legacy/common/KelvraCompCanvasHandle.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "programs/ijoist/BearixDataClass.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "programs/ijoist/BearixResults1.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

void ensureApp()
{
    // QGuiApplication keeps references to these, so they must outlive the call. No widgets are
    // used here, so the GUI application is enough for fonts and painting.
    static int argc = 1;
    static char name[] = "LumoraSpanzaOutPut_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

QByteArray fixture()
{
    QFile f(QStringLiteral(FIXTURES "/Roofdata.sys"));
    // An ASSERT macro cannot be used in a function that returns a value, so a file that does not
    // open is reported as a failure and an empty array is returned.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The library as a host loads it, by name.
struct Library {
    void* handle = dlopen(LUMORASPANZAOUTPUT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    // Function pointers from get are invalid once this has run, so the Library object has to
    // outlive their use.
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
    // F is a plain function type such as int(const TDetailsData*), and the result is a pointer to
    // it. An unknown name is reported as a failure and gives null.
    template<typename F>
    F* get(const char* name) const
    {
        void* s = handle ? dlsym(handle, name) : nullptr;
        EXPECT_NE(s, nullptr) << name;
        return reinterpret_cast<F*>(s);
    }
};

// Counts the pixels that are not pure white, either inside or outside box, so the image has to be
// filled with white beforehand. The comparison includes alpha, which is 255 both in qRgb and in
// pixels of an RGB32 image.
int ink(const QImage& img, const QRect& box, bool inside)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255) && box.contains(x, y) == inside)
                ++n;
    return n;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // Fails if the program cannot be started or runs longer than 60 seconds, so the PDF tests need
    // the command line tools to be installed.
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(OlderDetailsFile, TwoRecordsWithEveryField)
{
    const QByteArray bytes = fixture();
    // Two records of 1568 bytes each.
    ASSERT_EQ(bytes.size(), 3136);
    const QList<TRectangleData> list = OlderDetailsFile::Decode(bytes);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].CoOrd, (TRect{10, 20, 110, 95}));
    EXPECT_EQ(list[0].OrigDepth, 600); // 0x00010258: the low 16 bits
    EXPECT_EQ(list[0].OrigWidth, 800);
    EXPECT_EQ(list[0].SearchNum, 1);
    EXPECT_EQ(list[0].DetailNum, 12);
    EXPECT_EQ(list[0].DetailName, "Rafter bearing on top plate");
    EXPECT_EQ(list[0].DXFFile, "r1.dxf");
    // The last text fills its slot completely: one length byte and 255 characters make 256 bytes.
    // The empty second text shows that a blank slot keeps its place in the list.
    EXPECT_EQ(list[0].Further, (QStringList{"note one", "", "third text", QString(255, u'x')}));
    // The -5 shows that coordinates are read as signed numbers.
    EXPECT_EQ(list[1].CoOrd, (TRect{-5, 0, 40, 30}));
    EXPECT_EQ(list[1].OrigWidth, 800); // 0xFFFF0320
    EXPECT_EQ(list[1].DetailNum, 7);   // 0x7FFF0007
    EXPECT_EQ(list[1].DXFFile, "R2.png");
    EXPECT_EQ(list[1].Further, (QStringList{"a", "b", "c", "d"}));
}

TEST(OlderDetailsFile, CutAndDamagedFilesAreReadSafely)
{
    const QByteArray bytes = fixture();
    // a trailing part of a record is not read
    for (int cut : {0, 1, 1567, 1568, 1569, 3135})
        EXPECT_EQ(OlderDetailsFile::Decode(bytes.left(cut)).size(), cut / 1568) << cut;
    // 3136 + 700 = 3836 bytes hold two whole records, and the 700 bytes left over are too few for
    // a third.
    EXPECT_EQ(OlderDetailsFile::Decode(bytes + QByteArray(700, '\xff')).size(), 2);
    // every length byte at its largest: the texts stop at their slots
    QByteArray damaged = bytes;
    // These offsets lie in the first record. The second one must still decode as before, which the
    // detail number 7 checks below.
    for (int offset : {32, 288, 544, 800, 1056, 1312})
        damaged[offset] = char(0xff);
    const QList<TRectangleData> list = OlderDetailsFile::Decode(damaged);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].DetailName.size(), 255);
    EXPECT_EQ(list[0].DXFFile.size(), 255);
    EXPECT_EQ(list[1].DetailNum, 7);
}

TEST(LumoraSpanzaOutPutExports, DetailsOfAGroupAndAMissingGroup)
{
    TestFolder folder;
    // The roof file is the one group file in this folder, so the floor group loaded later finds
    // none.
    QFile::copy(QStringLiteral(FIXTURES "/Roofdata.sys"), folder.file("Roofdata.sys"));
    Library lib;
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    auto create = lib.get<TDetailsData*()>("SpanzaDetailsCreate");
    auto load = lib.get<bool(TDetailsData*, bool, bool, bool, bool, const char*)>("SpanzaDetailsLoad");
    auto count = lib.get<int(const TDetailsData*)>("SpanzaDetailsCount");
    auto release = lib.get<void(TDetailsData*)>("SpanzaDetailsFree");
    TDetailsData* d = create();
    const QByteArray path = folder.path().toLocal8Bit();
    EXPECT_TRUE(load(d, true, false, false, false, path.constData()));
    EXPECT_EQ(count(d), 2);
    // The test calls members directly on an object made inside the library, so both have to be
    // built with the same class layout.
    EXPECT_TRUE(d->GetRoofPict());
    // Makes detail 7, the second record of the fixture, the current one, and the name read next
    // belongs to it.
    EXPECT_TRUE(d->SetDetailNum(7));
    EXPECT_EQ(d->GetDetailName(), "Birdsmouth cut");
    // Loading again into the same object replaces the two roof records instead of adding to them.
    // The group flag changes to floor even though no records were found.
    EXPECT_TRUE(load(d, false, true, false, false, path.constData())); // no "flordata.sys"
    EXPECT_EQ(count(d), 0);
    EXPECT_TRUE(d->GetFloorPict());
    EXPECT_FALSE(load(nullptr, true, false, false, false, path.constData()));
    release(d);
}

TEST(LumoraSpanzaOutPutExports, DrawPictureLowerCaseDxfAndPdfBitmap)
{
    ensureApp();
    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    // Gives the drawing a lower-case extension, to show that DXF files are recognised in either
    // case.
    QFile::copy(folder.file("DXF/F1.DXF"), folder.file("f1.dxf"));
    Library lib;
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    auto draw = lib.get<void(const DLL_Canvas*, KXPdfDocument*, SpanzaLocRec, const char*, bool)>("DrawPicture");

    QImage img(300, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRect box(40, 30, 200, 160);
    {
        // The inner scope ends the painter before the pixels of the image are counted.
        QPainter painter(&img);
        KXPainterCanvas canvas(&img, &painter);
        DLL_Canvas rec{};
        KelvraCompCanvasHandle::CanvasToDLL(&canvas, rec);
        // The bottom right corner is left + width and top + height, here 240 and 190. QRect's own
        // right() and bottom() would give one less, 239 and 189.
        const SpanzaLocRec r{box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), 0};
        draw(&rec, nullptr, r, folder.file("f1.dxf").toLocal8Bit().constData(), true);
        // This call and the next have nothing to draw, one for want of a file and one for want of
        // a canvas, and both must simply return.
        draw(&rec, nullptr, r, folder.file("missing.dxf").toLocal8Bit().constData(), true);
        draw(nullptr, nullptr, r, folder.file("f1.dxf").toLocal8Bit().constData(), true);
    }
    EXPECT_GT(ink(img, box, true), 200);
    // No ink outside the box shows that the drawing was scaled to stay within its rectangle.
    EXPECT_EQ(ink(img, box, false), 0);

    // a picture into a PDF of 150 dpi: a 300 x 150 rectangle is a 600 x 300 bitmap
    const QString file = folder.file("picture.pdf");
    {
        KXPdfDocument pdf(file, 150);
        ASSERT_TRUE(pdf.newPage());
        DLL_Canvas rec{};
        KelvraCompCanvasHandle::CanvasToDLL(&pdf.canvas(), rec);
        // At 150 units an inch the rectangle measures 2 by 1 inches, and 300 pixels an inch then
        // make 600 by 300.
        draw(&rec, &pdf, SpanzaLocRec{100, 100, 400, 250, 0}, folder.file("DXF/F5.png").toLocal8Bit().constData(),
             false);
        // The PDF has to be complete on disk before pdfimages opens it.
        ASSERT_TRUE(pdf.close());
    }
    const QStringList lines = run("pdfimages", {"-list", file}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString(); // two heading lines, one image
    // Runs of spaces are folded into one, so the split gives one entry per column. The first
    // columns are page, number, type, width and height, which puts the size at indexes 3 and 4.
    const QStringList f = lines[2].simplified().split(' ');
    EXPECT_EQ(f[3], "600");
    EXPECT_EQ(f[4], "300");
}

TEST(OlderDetailsFile, MutatedFilesGiveWholeRecordsOnly)
{
    MutationFuzzer fuzz({fixture()});
    for (int i = 0; i < MutationFuzzer::iterations(2000); ++i) {
        const QByteArray bytes = fuzz.next();
        const QList<TRectangleData> list = OlderDetailsFile::Decode(bytes);
        // The number of records depends on the file's length alone, whatever its bytes hold. The
        // size is written out here, so a changed RecordSize would fail this check.
        ASSERT_EQ(list.size(), bytes.size() / 1568) << i;
        for (const TRectangleData& r : list) {
            ASSERT_LE(r.DetailName.size(), 255);
            ASSERT_EQ(r.Further.size(), 4);
        }
    }
}

TEST(OlderDetailsFile, SelectedDetailsOnScreenComeFromTheTypedFiles)
{
    ensureApp();
    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    // QFile::copy does not overwrite an existing file, so the roof file must be removed before the
    // fixture can take its place. Removing the other two leaves the floor and special groups
    // without a file.
    QFile::remove(folder.file("Roofdata.sys"));
    QFile::remove(folder.file("flordata.sys"));
    QFile::remove(folder.file("specialdata.sys"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FIXTURES "/Roofdata.sys"), folder.file("Roofdata.sys")));
    // The first fixture record names r1.dxf as its drawing, so a file of that name is put in the
    // DXF folder.
    QFile::copy(folder.file("DXF/F1.DXF"), folder.file("DXF/r1.dxf"));
    TLumoraSystemData settings(folder.path(), nullptr);
    TLumoraClientdata client;
    TDetailsData details;
    TSelectedData selected;
    selected.AddConnection("r1.dxf", "", true, false, false, false);
    selected.AddConnection("F1.DXF", "", false, true, false, false); // no floor file: not drawn

    // Installed by hand because BearixResults1 is called directly here. It is set back to null
    // below so that later tests do not run with it.
    BearixResults1::setDetailsLoader(&OlderDetailsFile::Load);
    PrintoutRecordingCanvas canvas;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    canvas.setFont(f);
    // The picture's width goes in as BotX, and BotY starts at 0 because the call fills in the
    // bottom.
    PrintLocRec layout{0, 0, 2400, 0, 0}, page;
    BearixResults1::PrintSelectedSchedule(false, true, false, false, false, false, canvas, layout, u'S',
                                          folder.path(), selected, settings, details, nullptr, nullptr, 0, &client,
                                          page);
    EXPECT_NE(canvas.firstText("Rafter bearing on top plate"), nullptr);
    // Cleared so that texts of the roof picture cannot satisfy the next check.
    canvas.clear();
    // A fresh layout is used, since the first call has written its result into the other one.
    PrintLocRec layout2{0, 0, 2400, 0, 0};
    // Asks for the special group alone. The two selected connections are roof and floor ones, so
    // the picture consists of the message that nothing was selected.
    BearixResults1::PrintSelectedSchedule(false, false, false, true, false, false, canvas, layout2, u'S',
                                          folder.path(), selected, settings, details, nullptr, nullptr, 0, &client,
                                          page);
    EXPECT_NE(canvas.firstText("No Special Details have been selected."), nullptr);
    BearixResults1::setDetailsLoader(nullptr);
    OlderDetailsFile::Load(details, false, false, true, false, folder.path());
    EXPECT_EQ(details.GetNumRectangles(), 0); // no "specialdata.sys": an empty group
    EXPECT_TRUE(details.GetSpecialPict());
}

TEST(LumoraSpanzaOutPutExports, ScheduleOfATypedGroupToPdf)
{
    ensureApp();
    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    QFile::remove(folder.file("Roofdata.sys"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FIXTURES "/Roofdata.sys"), folder.file("Roofdata.sys")));
    // The two fixture records name r1.dxf and R2.png, so both drawings are supplied under those
    // names.
    QFile::copy(folder.file("DXF/F1.DXF"), folder.file("DXF/r1.dxf"));
    QFile::copy(folder.file("DXF/F5.png"), folder.file("DXF/R2.png"));
    TLumoraSystemData settings(folder.path(), nullptr);
    TLumoraClientdata client;
    client.PutJobName(QStringLiteral("Hillside Duplex"));
    Library lib;
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    auto create = lib.get<TDetailsData*()>("SpanzaDetailsCreate");
    auto load = lib.get<bool(TDetailsData*, bool, bool, bool, bool, const char*)>("SpanzaDetailsLoad");
    auto release = lib.get<void(TDetailsData*)>("SpanzaDetailsFree");
    auto schedule = lib.get<bool(const DLL_Canvas*, const DLL_Canvas*, TKELVRAPrinter*, KXPdfDocument*, const char*,
                                 const char*, TDetailsData*, const TLumoraClientdata*, const TLumoraSystemData*)>(
        "PrintPZJoistSchedule");
    TDetailsData* d = create();
    const QByteArray path = folder.path().toLocal8Bit();
    ASSERT_TRUE(load(d, true, false, false, false, path.constData()));
    const QString file = folder.file("schedule.pdf");
    {
        KXPdfDocument pdf(file);
        ASSERT_TRUE(pdf.newPage());
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        pdf.canvas().setFont(f);
        DLL_Canvas rec{};
        KelvraCompCanvasHandle::CanvasToDLL(&pdf.canvas(), rec);
        // The measuring canvas and the printer are null here, which the export accepts. The second
        // call differs in its null details, and that alone makes it return false.
        EXPECT_TRUE(schedule(&rec, nullptr, nullptr, &pdf, "ROOF DETAILS", path.constData(), d, &client, &settings));
        EXPECT_FALSE(schedule(&rec, nullptr, nullptr, &pdf, "ROOF DETAILS", path.constData(), nullptr, &client,
                              &settings));
        ASSERT_TRUE(pdf.close());
    }
    release(d);
    // The dash sends the text to standard output, where run collects it. The fixture stores detail
    // 12 before detail 7, so finding 7 first in the text proves that the schedule sorts by number
    // and does not follow the file.
    const QString text = run("pdftotext", {"-layout", file, "-"});
    EXPECT_TRUE(text.contains("ROOF DETAILS")) << text.toStdString();
    EXPECT_TRUE(text.contains("Rafter bearing on top plate"));
    EXPECT_TRUE(text.contains("Birdsmouth cut"));
    // ascending detail numbers: 7 before 12
    EXPECT_LT(text.indexOf("Birdsmouth cut"), text.indexOf("Rafter bearing on top plate"));
}
