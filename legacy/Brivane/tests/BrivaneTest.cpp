/*
 * Checks the connection schedule from its catalogue records up to printed pages. Job writes a
 * small "CONNECT.SYS" and "ConnCost.Dat" into a folder of its own and collects the selected
 * connections, so each test starts from known data. Screen layouts go to a recording canvas whose
 * texts and pictures are then examined. The printed form is reached through the shared library's
 * exported function, written to a PDF and read back as text with pdftotext, which must therefore
 * be installed.
 */
#include "legacy/Brivane/Brivane.h"
#include "legacy/Brivane/OlderBrivane.h"

#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QProcess>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

namespace {

// Qt keeps references to argc and argv for as long as the application object lives, so all three
// are static. The object is made once and left alive, since fonts and text measuring in later
// tests still need it.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "Brivane_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Stores a text as one length byte followed by its characters, with no terminator: "JH90.wmf" at
// offset 0 puts 8 in byte 0 and the characters in bytes 1 to 8. The text may hold at most 255
// bytes and must fit inside b, as nothing is checked here.
void putShort(QByteArray& b, int offset, const QByteArray& text)
{
    b[offset] = char(text.size());
    std::memcpy(b.data() + offset + 1, text.constData(), std::size_t(text.size()));
}

// Copies the four bytes in the byte order of the machine, at whatever offset is given.
void putInt(QByteArray& b, int offset, qint32 v)
{
    std::memcpy(b.data() + offset, &v, 4);
}

// One 1292-byte record of "CONNECT.SYS".
QByteArray oldest(const QByteArray& picture, const QByteArray& name, const QByteArray& notes, int nails,
                  bool nails40)
{
    // The zero fill makes every field not set below read as an empty text or 0.
    QByteArray b(1292, '\0');
    putShort(b, 0, picture);
    // A length byte and up to 255 characters fill 270 to 525, so the name can start at 526; the
    // name in turn has 100 characters before the flag at 627.
    putShort(b, 270, notes);
    putShort(b, 526, name);
    b[627] = nails40 ? 1 : 0;
    putInt(b, 628, nails);
    putInt(b, 632, 25);
    return b;
}

// Opening for writing empties an existing file, so a second call replaces the content. ASSERT_TRUE
// leaves only this helper when opening fails; the calling test runs on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The order of the members matters: settings is built from folder.path(), so folder must be
// declared first, and it is also destroyed last.
struct Job {
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    TSelectedDetails selected;
    Job()
    {
        ensureApp();
        // Two whole records and 700 more bytes give 3284 bytes, which hold 2 records of 1292 and a
        // rest that must be ignored.
        write(folder.file("CONNECT.SYS"), oldest("JH90.wmf", "JH90 joist hanger", "Fix to face of beam", 6, true)
                                              + oldest("TB45.wmf", "TB45 tie bracket", "", 4, false)
                                              + QByteArray(700, '\x7f')); // a cut record at the end
        // The bracket has a unit cost of 0 and no entry per box, so the tests can tell a zero cost
        // from a real one.
        write(folder.file("ConnCost.Dat"),
              "[Cost]\r\nJH90 joist hanger=4.5\r\nTB45 tie bracket=0\r\n[Cost Per Box]\r\nJH90 joist hanger=95\r\n");
        client.PutJobName(QStringLiteral("Hillside Duplex"));
    }
    void select(const QString& marks, const QString& name, const QString& notes = {})
    {
        // AddNewCD hands back the new entry inside selected, so filling it through the reference
        // is enough. The name may be a connection name or a picture file name.
        auto& d = selected.AddNewCD();
        d.SelectedMarks = marks;
        d.ConnectFName = name;
        d.Notes = notes;
    }
};

// Reports no printers at all, which keeps the print test independent of the machine; its output
// goes to a PDF file.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // A program that can't be started or takes over 60 seconds fails the test here, yet the output
    // read so far is still returned.
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(OlderBrivane, CatalogueCostsAndFixingLine)
{
    Job j;
    const auto catalogue = OlderBrivane::ReadCatalogue(j.folder.path());
    ASSERT_EQ(catalogue.size(), 2); // the cut record is not read
    EXPECT_EQ(QString(OlderBrivane::FindConnection(catalogue, "TB45.wmf").ConnectName), "TB45 tie bracket");
    EXPECT_EQ(QString(OlderBrivane::FindConnection(catalogue, "JH90 joist hanger").FName), "JH90.wmf");
    EXPECT_EQ(QString(OlderBrivane::FindConnection(catalogue, "nothing").ConnectName), "");
    // The two records differ in the flag at byte 627: set gives the 3.75x40 nail text, clear gives
    // 3.15x35.
    EXPECT_EQ(OlderBrivane::FixingLine(catalogue[0]), "Use 6 3.75x40 nails");
    EXPECT_EQ(OlderBrivane::FixingLine(catalogue[1]), "Use 4 3.15x35 nails");
    EXPECT_EQ(OlderBrivane::FixingLine(ConnectionsDataClass::TConnectRec{}), "");
    EXPECT_DOUBLE_EQ(OlderBrivane::UnitCost(j.folder.path(), "JH90 joist hanger"), 4.5);
    EXPECT_DOUBLE_EQ(OlderBrivane::CostPerBox(j.folder.path(), "JH90 joist hanger"), 95.0);
    EXPECT_DOUBLE_EQ(OlderBrivane::UnitCost(j.folder.path(), "missing"), 0.0);
    EXPECT_TRUE(OlderBrivane::ReadCatalogue(j.folder.file("none/")).isEmpty());
    // every cut of the file reads whole records only
    QFile f(j.folder.file("CONNECT.SYS"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole content is kept before the loop, because each pass overwrites the file with a
    // shorter piece of it.
    const QByteArray bytes = f.readAll();
    f.close();
    // The lengths lie on both sides of each record boundary: 1291 bytes give 0 records, 1292 and
    // 2583 give 1, and 2584 gives 2.
    for (int cut : {0, 1, 1291, 1292, 2583, 2584}) {
        write(j.folder.file("CONNECT.SYS"), bytes.left(cut));
        EXPECT_EQ(OlderBrivane::ReadCatalogue(j.folder.path()).size(), cut / 1292) << cut;
    }
}

TEST(OlderBrivane, ScreenRowsCostsOnlyWithTheFlagAndSize)
{
    // Each pass has a fresh Job, so the cost flag is the only difference between the two layouts.
    for (bool showCost : {false, true}) {
        Job j;
        j.settings.PutShowCost(showCost);
        j.select("B1,B2,", "JH90 joist hanger", "check beam depth");
        j.select("R4,", "TB45.wmf"); // found by its file name
        PrintoutRecordingCanvas c(KXCanvas::Target::Device, 96);
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        c.setFont(f);
        int width = 0, height = 0;
        OlderBrivane::PrintConnectionSchedule(c, height, 0, &j.settings, &j.client, nullptr, j.folder.path(),
                                              j.folder.path(), j.selected, u'S', width);
        for (const char* t : {"MARK", "CONNECTION", "CONNECTION PICTURE", "NOTES", "B1,B2", "R4",
                              "JH90 joist hanger", "TB45 tie bracket", "Use 6 3.75x40 nails", "Use 4 3.15x35 nails",
                              "Fix to face of beam", "check beam depth"})
            EXPECT_NE(c.firstText(t), nullptr) << t;
        EXPECT_EQ(c.firstText("Cost = $4.50") != nullptr, showCost);
        // The bracket costs 0, so it must have no cost line even when costs are shown.
        EXPECT_TRUE(c.textsWith("Cost = $0").isEmpty());
        EXPECT_TRUE(c.textsWith("Page").isEmpty()); // no title block on screen
        EXPECT_TRUE(c.firstText("MARK")->bold);
        int right = 0, bottom = 0;
        // Finds the furthest right end and the lowest start of the recorded texts, against which
        // the reported size is checked: at least three "W" widths and more than three "H" heights
        // must remain beyond them.
        for (const auto& t : c.texts) {
            right = std::max(right, t.x + NewKelvraGraf::GetMyTextWidth(c, t.text));
            bottom = std::max(bottom, t.y);
        }
        const int W = NewKelvraGraf::GetMyTextWidth(c, "W");
        EXPECT_GE(width, right + 3 * W);
        EXPECT_GT(height, bottom + 3 * NewKelvraGraf::GetMyTextHeight(c, "H"));
    }
}

TEST(OlderBrivane, NothingSelected)
{
    Job j;
    PrintoutRecordingCanvas c(KXCanvas::Target::Device, 96);
    int width = 0, height = 0;
    OlderBrivane::PrintConnectionSchedule(c, height, 0, &j.settings, &j.client, nullptr, j.folder.path(),
                                          j.folder.path(), j.selected, u'S', width);
    ASSERT_EQ(c.texts.size(), 1);
    EXPECT_EQ(c.texts[0].text, "No Connections Selected");
    EXPECT_TRUE(c.texts[0].bold);
    EXPECT_EQ(c.texts[0].pointSize, 12);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    // Without clearing, the notice recorded in mode 'S' would still be there when mode 'P' is
    // checked for drawing no text.
    c.clear();
    OlderBrivane::PrintConnectionSchedule(c, height, 0, &j.settings, &j.client, nullptr, j.folder.path(),
                                          j.folder.path(), j.selected, u'P', width);
    EXPECT_TRUE(c.texts.isEmpty());
}

TEST(BrivaneExports, PrintedPagesWithTitleBlockThroughDlopen)
{
    Job j;
    j.settings.PutUserDetailsCompany(QStringLiteral("Ridgeway Frames"));
    j.settings.PutShowCost(true);
    // Odd numbers take the hanger and even ones the bracket, 20 rows each, which is where the two
    // counts of 20 at the end come from.
    for (int i = 1; i <= 40; ++i)
        j.select(QStringLiteral("J%1,").arg(i), i % 2 ? "JH90 joist hanger" : "TB45.wmf");
    void* lib = dlopen(BRIVANE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using Print = bool(const DLL_Canvas*, const DLL_Canvas*, int*, int, const TLumoraSystemData*,
                       const TLumoraClientdata*, TKELVRAPrinter*, const char*, const char*, const TSelectedDetails*,
                       char, int*);
    // dlsym gives an untyped address, so Print must be kept equal to the exported signature by
    // hand; the compiler can't notice a difference.
    auto print = reinterpret_cast<Print*>(dlsym(lib, "PrintConnectionSchedule"));
    ASSERT_NE(print, nullptr);

    TKELVRAPrinter printer(std::make_unique<NoPrinters>());
    const QString file = j.folder.file("schedule.pdf");
    // The file name has to be set before BeginDoc, and EndDoc has to come before pdftotext reads
    // the file.
    printer.SetPDFFileName(file);
    printer.BeginDoc();
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    printer.GetCanvas().setFont(f);
    DLL_Canvas rec{};
    KelvraCompCanvasHandle::CanvasToDLL(&printer.GetCanvas(), rec);
    const QByteArray folder = j.folder.path().toLocal8Bit();
    int width = -1, height = -1;
    EXPECT_TRUE(print(&rec, nullptr, &height, 0, &j.settings, &j.client, &printer, folder.constData(),
                      folder.constData(), &j.selected, 'P', &width));
    // A null selection must be refused with false; rows printed by this call would also upset the
    // counts below.
    EXPECT_FALSE(print(&rec, nullptr, &height, 0, &j.settings, &j.client, &printer, folder.constData(),
                       folder.constData(), nullptr, 'P', &width));
    printer.EndDoc();
    dlclose(lib);

    const QByteArray keep = qgetenv("BRIVANE_PDF");
    // The variable's text is put directly before the name, so a folder needs its trailing
    // separator. QFile::copy doesn't replace a file that is already there.
    if (!keep.isEmpty())
        QFile::copy(file, QString::fromLocal8Bit(keep) + "schedule.pdf");
    const QString text = run("pdftotext", {"-layout", file, "-"});
    // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped
    // to get one entry per page.
    const QStringList pages = text.split(QChar(u'\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1").arg(p + 1))) << p;
        EXPECT_TRUE(pages[p].contains("Ridgeway Frames")) << p;
        EXPECT_TRUE(pages[p].contains("Job: Hillside Duplex")) << p;
        EXPECT_TRUE(pages[p].contains("CONNECTION PICTURE")) << p;
    }
    // The blank after "J1" keeps "J10" to "J19" from satisfying the check.
    EXPECT_TRUE(text.contains("J1 "));
    EXPECT_TRUE(text.contains("J40"));
    EXPECT_EQ(text.count("Cost = $4.50"), 20);
    EXPECT_EQ(text.count("Use 4 3.15x35 nails"), 20);
}

TEST(OlderBrivane, PicturesOnlyFromThePictureFolder)
{
    Job j;
    QDir(j.folder.path()).mkpath("CONNECT");
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(j.folder.file("CONNECT/TB45.jpg")));
    // This file does exist one level above the picture folder, so R2 stays without a picture
    // because of the folder rule and not for want of a file.
    ASSERT_TRUE(red.save(j.folder.file("secret.jpg")));
    ASSERT_TRUE(red.save(j.folder.file("CONNECT/plain.png")));
    j.select("R1,", "TB45.wmf");       // the ".jpg" of the name
    j.select("R2,", "../secret.wmf");  // leads out of the folder
    // No catalogue record has this name, yet its picture is expected.
    j.select("R3,", "plain.png");      // the file itself
    j.select("R4,", "gone.wmf");       // none there: the cell stays empty
    PrintoutRecordingCanvas c(KXCanvas::Target::Device, 96);
    int width = 0, height = 0;
    OlderBrivane::PrintConnectionSchedule(c, height, 0, &j.settings, &j.client, nullptr, j.folder.path(),
                                          j.folder.path(), j.selected, u'S', width);
    // Only R1 and R3 give a picture, recorded from the top row downwards.
    ASSERT_EQ(c.pictures.size(), 2);
    EXPECT_EQ(c.pictures[0].width(), c.pictures[0].height()); // the square cell
    EXPECT_LT(c.pictures[0].top(), c.pictures[1].top());
}
