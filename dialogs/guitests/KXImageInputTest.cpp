/*
 * Drives a TKXImageInput panel through real files: a fixture writes a bitmap and a serialized
 * layout into a temporary folder, and the tests load them, then save, print, edit or damage them.
 * Helpers build item records and turn a Layout into bytes with the same writeLayout function, so
 * the expected content starts from m_layout rather than from a stored sample file. Tests that need
 * another layout change m_layout and write the file again before calling Load. Error messages are
 * collected by a ScriptedPrompts object, whose texts and counts are then checked.
 */
#include "dialogs/KXImageInput.h"

#include "core/files/TKXWriter.h"
#include "core/guitests/GuiTestApp.h"
#include "core/guitests/RecordingCanvas.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "testsupport/FullDisk.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace KXImageInputLayout;
using namespace Kelvraatyp;

namespace {

// Builds a 60 x 21 field whose anchor is (x, y). Its 0 to 20000 range is what the bound and focus
// tests rely on, and the size enters their position arithmetic: a left-aligned anchor at (100,
// 100) gives the rectangle (100, 90, 60, 21).
ItemRecord field(const QString& name, int x, int y, TKXAlignHoriz h = AH_Left)
{
    ItemRecord r;
    r.alignPointX = x;
    r.alignPointY = y;
    r.width = 60;
    r.height = 21;
    r.varName = name;
    r.units = QStringLiteral("mm");
    r.alignHoriz = h;
    r.baseFontHeight = -11;
    r.MinValue = 0;
    r.MaxValue = 20000;
    return r;
}

// Starts from a field with an empty variable name, so a caption record still carries the size,
// units and range set there; isCaption is what tells the two kinds apart.
ItemRecord caption(const QString& text, int x, int y)
{
    ItemRecord r = field(QString(), x, y);
    r.isCaption = true;
    r.caption = text;
    return r;
}

// A mouse move over the panel, delivered straight to it.
void moveMouse(QWidget* Panel, QPoint At, Qt::MouseButtons Buttons)
{
    // A move event names no button as its cause; buttons held during a drag go in the separate
    // Buttons argument. sendEvent delivers synchronously, so the panel has handled the move when
    // this helper returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(At), Panel->mapToGlobal(QPointF(At)), Qt::NoButton, Buttons,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(Panel, &move);
}

// The data is BMP whatever the extension of path, so a file named .JPG made here holds bitmap
// bytes. The function must return void because ASSERT_TRUE leaves it with a plain return, which
// ends this helper but not the calling test.
void writePicture(const QString& path, QColor colour, QSize size = QSize(400, 300))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

QByteArray layoutBytes(const Layout& l, int version = WrittenVersion)
{
    QByteArray bytes;
    TKXWriter writer(&bytes);
    writeLayout(writer, l, version);
    // The writer buffers, so bytes is complete only after this flush; returning earlier could hand
    // back a shortened layout.
    writer.FlushBuffer();
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate matters because the damage loops reuse one path: without it a shorter layout would
    // keep the tail of the longer one before it. The file is closed when f goes out of scope,
    // before the caller loads it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class ImageInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApp();
        ASSERT_TRUE(m_dir.isValid());
        writePicture(m_dir.filePath(QStringLiteral("B1.BMP")), Qt::red);
        // A folder that has nothing to do with the temporary one, so a load can find the picture
        // only by looking for its name beside the layout file.
        m_layout.pictureFile = QStringLiteral("C:\\Vanr\\BMP\\B1.BMP");
        m_layout.baseWidth = 400;
        m_layout.baseHeight = 300;
        // Four items with fixed indexes that the tests use directly: 0 is SPN1, 1 the caption, 2
        // and 3 two fields whose names differ only in case. That pair makes the lookup order
        // visible.
        m_layout.items = {field(QStringLiteral("SPN1"), 100, 100), caption(QStringLiteral("Span"), 100, 60),
                          field(QStringLiteral("spc"), 200, 200), field(QStringLiteral("SPC"), 300, 250)};
        m_file = m_dir.filePath(QStringLiteral("B1.PCT"));
        writeFile(m_file, layoutBytes(m_layout));
        m_panel.resize(400, 300);
    }

    // Members are constructed in declaration order, and a QWidget needs the application object to
    // exist. m_app therefore has to stay above m_panel; the call in SetUp runs only after all
    // members are built and would be too late for it.
    struct AppFirst {
        AppFirst() { ensureGuiApp(); }
    } m_app;
    QTemporaryDir m_dir;
    Layout m_layout;
    QString m_file;
    TKXImageInput m_panel;
};

} // namespace

TEST_F(ImageInput, LoadsItemsInFileOrderAndFindsThemIgnoringCase)
{
    writePicture(m_dir.filePath(QStringLiteral("B1.JPG")), Qt::green);
    ASSERT_TRUE(m_panel.Load(m_file));
    EXPECT_EQ(m_panel.pictFilename(), m_dir.filePath(QStringLiteral("B1.JPG")))
        << "the stored folder is ignored and a JPEG of the same name wins";
    ASSERT_EQ(m_panel.numObjects(), 4);
    EXPECT_EQ(m_panel.getObject(0)->varName, QStringLiteral("SPN1"));
    EXPECT_TRUE(m_panel.getObject(1)->isCaption);
    EXPECT_EQ(m_panel.getVarName(QStringLiteral("spn1")), m_panel.getObject(0));
    EXPECT_EQ(m_panel.getVarName(QStringLiteral("SPC")), m_panel.getObject(2)) << "the first of one name wins";
    EXPECT_EQ(m_panel.getVarName(QStringLiteral("NONE")), nullptr);
    m_panel.setVarValue(QStringLiteral("Spn1"), 4200);
    // Setting an unknown name must be harmless: nothing is created and the known field keeps its
    // 4200.
    m_panel.setVarValue(QStringLiteral("NONE"), 1);
    EXPECT_EQ(m_panel.getObject(0)->ValueReal(), 4200);
    EXPECT_EQ(m_panel.getObject(0)->BoundMax(), 20000);
    EXPECT_TRUE(m_panel.getObject(0)->CheckOnExit());
    EXPECT_DOUBLE_EQ(m_panel.scale, 1.0);
    // anchor (100, 100), centred vertically on the edit's 21 pixels: 100 - 10.5 -> 90 (halves to even)
    EXPECT_EQ(m_panel.getObject(0)->bounds(), QRect(100, 90, 60, 21));

    m_panel.setMode(TKXIIM_Run);
    EXPECT_TRUE(m_panel.getObject(0)->isVisibleTo(&m_panel));
    EXPECT_FALSE(m_panel.getObject(1)->isVisibleTo(&m_panel)) << "captions are drawn, never live";
    // Disabling an edit while in run mode hides it at once, without another setMode call.
    m_panel.getObject(2)->setDisableEdit(true);
    EXPECT_FALSE(m_panel.getObject(2)->isVisibleTo(&m_panel));
    m_panel.setMode(TKXIIM_Edit);
    EXPECT_FALSE(m_panel.getObject(0)->isVisibleTo(&m_panel));
}

// A layout that does not exist counts as success: Load returns true and clears the items, file
// name and picture. This differs from a damaged file, which returns false and reports. The first
// Load makes sure there is something to clear.
TEST_F(ImageInput, MissingLayoutEmptiesThePanelWithoutAMessage)
{
    ASSERT_TRUE(m_panel.Load(m_file));
    ScriptedPrompts prompts;
    EXPECT_TRUE(m_panel.Load(m_dir.filePath(QStringLiteral("NONE.PCT"))));
    EXPECT_EQ(m_panel.numObjects(), 0);
    EXPECT_TRUE(m_panel.pictFilename().isEmpty());
    EXPECT_TRUE(m_panel.picture().isNull());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(ImageInput, DamagedLayoutSaysSoAndLeavesThePanelAsItWas)
{
    ASSERT_TRUE(m_panel.Load(m_file));
    // A value that is not in the layout file serves as a marker: if a failed load rebuilt the
    // items, the count could still be 4, but the 3600 would be gone.
    m_panel.setVarValue(QStringLiteral("SPN1"), 3600);
    const QByteArray whole = layoutBytes(m_layout);
    const QString damaged = m_dir.filePath(QStringLiteral("CUT.PCT"));
    // Tries every proper prefix, from the empty file up to one byte short of the whole, so a cut
    // inside any field or between two items must be refused with the same single message.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        writeFile(damaged, whole.left(cut));
        ScriptedPrompts prompts;
        EXPECT_FALSE(m_panel.Load(damaged));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Not a valid ImageInput file")});
        ASSERT_EQ(m_panel.numObjects(), 4);
        EXPECT_EQ(m_panel.getObject(0)->ValueReal(), 3600);
        EXPECT_EQ(m_panel.pictFilename(), m_dir.filePath(QStringLiteral("B1.BMP")));
    }

    // whole items after the counted ones: the count lost them
    for (const QByteArray& longer : {whole + QByteArray(1, '\x02'), whole + whole}) {
        writeFile(damaged, longer);
        ScriptedPrompts prompts;
        EXPECT_FALSE(m_panel.Load(damaged));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Not a valid ImageInput file")});
        ASSERT_EQ(m_panel.numObjects(), 4);
        EXPECT_EQ(m_panel.getObject(0)->ValueReal(), 3600);
    }

    // The inner block ends the writer's life before v3 is used. There is no FlushBuffer call here,
    // so the header and version have to reach v3 by the time the writer is destroyed.
    QByteArray v3;
    {
        TKXWriter writer(&v3);
        writer.WriteString(FileHeader);
        writer.WriteInteger(3);
    }
    writeFile(damaged, v3);
    ScriptedPrompts prompts;
    EXPECT_FALSE(m_panel.Load(damaged));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("This version of the file format (ver 3.0) cannot be read by this program")});
    EXPECT_EQ(m_panel.numObjects(), 0) << "a newer version still empties the panel";
}

TEST_F(ImageInput, SaveKeepsFieldsAndCaptionsButNotLines)
{
    ASSERT_TRUE(m_panel.Load(m_file));
    // The line becomes the fifth object, at index 4 behind the loaded ones, so the first four
    // indexes still match between the two panels after saving.
    m_panel.AddNewLine(10, 10, 90, 90, QStringLiteral("L1"), KXPen(), false, true, true, true, false);
    ASSERT_EQ(m_panel.numObjects(), 5);
    const QString saved = m_dir.filePath(QStringLiteral("SAVED.PCT"));
    ASSERT_TRUE(m_panel.Save(saved));
    TKXImageInput other;
    other.resize(400, 300);
    ASSERT_TRUE(other.Load(saved));
    ASSERT_EQ(other.numObjects(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(other.getObject(i)->record(), m_panel.getObject(i)->record());
    }

    // a full disk: told, and the old layout stays whole
    {
        const QByteArray before = [&] {
            QFile f(saved);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        m_panel.RemoveSelectedItem(); // the line
        // Makes the panel differ from the file on disk, so that a save which went through by
        // mistake would show up in the byte comparison below.
        m_panel.getObject(0)->setToolTip(QStringLiteral("changed"));
        ScriptedPrompts full;
        {
            // The scope limits the simulated full disk to the one Save; it has ended before the
            // old file is opened and compared.
            FullDisk disk(40);
            EXPECT_FALSE(m_panel.Save(saved));
        }
        EXPECT_EQ(full.asked().size(), 1);
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }

    // a folder that cannot take the file: told, and the old layout stays
    ScriptedPrompts prompts;
    EXPECT_FALSE(m_panel.Save(m_dir.filePath(QStringLiteral("no/such/folder/X.PCT"))));
    EXPECT_EQ(prompts.asked().size(), 1);
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool refused = !m_panel.Save(saved);
    // Write permission is restored before anything is checked, so a failing assertion cannot leave
    // a read-only folder that QTemporaryDir is unable to empty.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (refused) { // root may write anywhere
        ASSERT_TRUE(other.Load(saved));
        EXPECT_EQ(other.numObjects(), 4);
    }
}

TEST_F(ImageInput, PrintingUsesThePrintPictureAndPutsEverythingBack)
{
    writePicture(m_dir.filePath(QStringLiteral("B1_P.BMP")), Qt::blue, QSize(400, 300));
    ASSERT_TRUE(m_panel.Load(m_file));
    m_panel.setMode(TKXIIM_Run);
    m_panel.setVarValue(QStringLiteral("SPN1"), 4200);
    // Snapshot of the screen state. Printing swaps the picture, scale and item layout on the same
    // panel object, so each of these has to be compared afterwards.
    const QString pict = m_panel.pictFilename();
    const double scale = m_panel.scale;
    const QRect drawRect = m_panel.drawRect;
    QList<QRect> bounds;
    QList<QString> texts;
    for (const TKXImageInputItem* item : m_panel.GetInputList()) {
        bounds.append(item->bounds());
        texts.append(item->text());
    }

    QImage out(600, 600, QImage::Format_RGB32);
    // QImage takes its resolution in dots per metre: 300 dots per inch / 0.0254 is about 11811.
    out.setDotsPerMeterX(qRound(300 / 0.0254));
    out.setDotsPerMeterY(qRound(300 / 0.0254));
    out.fill(Qt::white);
    {
        // The block destroys the canvas, then the painter, before the pixels are read; painting on
        // the image is finished only once its painter has ended.
        QPainter painter(&out);
        KXPainterCanvas canvas(&out, &painter);
        m_panel.PrintToOutPutcanvas(canvas, QRect(0, 0, 600, 600));
    }
    // 400 x 300 fitted proportionally into 600 x 600: 600 x 450, centred at y 75
    EXPECT_EQ(out.pixelColor(5, 300), QColor(Qt::blue)) << "the print variant was drawn";
    // The fitted picture covers y 75 to 525, so y 40 lies in the margin above it and must keep the
    // white fill.
    EXPECT_EQ(out.pixelColor(300, 40), QColor(Qt::white));
    bool valueDrawn = false;
    for (int x = 0; x < 600 && !valueDrawn; ++x) {
        for (int y = 100; y < 250 && !valueDrawn; ++y)
            valueDrawn = out.pixelColor(x, y) == QColor(Qt::black);
    }
    EXPECT_TRUE(valueDrawn) << "the field values are drawn as text";

    EXPECT_EQ(m_panel.pictFilename(), pict);
    // The screen picture is red and the print variant blue, so this pixel tells whether the right
    // one was put back, not merely some picture of the same size.
    EXPECT_EQ(m_panel.picture().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(m_panel.Mode(), TKXIIM_Run);
    EXPECT_FALSE(m_panel.printing);
    EXPECT_FALSE(m_panel.AltPict);
    EXPECT_DOUBLE_EQ(m_panel.scale, scale);
    EXPECT_EQ(m_panel.drawRect, drawRect);
    EXPECT_EQ(m_panel.numObjects(), 4);
    for (int i = 0; i < m_panel.numObjects(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_panel.getObject(i)->bounds(), bounds[i]);
        EXPECT_EQ(m_panel.getObject(i)->text(), texts[i]);
        EXPECT_EQ(m_panel.getObject(i)->alignHoriz(), AH_Left);
    }
    EXPECT_TRUE(m_panel.getObject(0)->isVisibleTo(&m_panel));
}

TEST_F(ImageInput, PrintedFieldsAreRightAlignedAndCaptionsWrapAtTildes)
{
    m_layout.items = {field(QStringLiteral("SPN1"), 100, 100), caption(QStringLiteral("X~YZ"), 50, 20)};
    writeFile(m_file, layoutBytes(m_layout));
    ASSERT_TRUE(m_panel.Load(m_file));
    m_panel.setVarValue(QStringLiteral("SPN1"), 4200);
    RecordingCanvas canvas;
    m_panel.PrintToOutPutcanvas(canvas, QRect(0, 0, 800, 600));
    // 400 x 300 into 800 x 600: scale 2 from the origin
    QStringList printed;
    // Stays -1 if the value with its units is never drawn; the assertion below then lists what was
    // printed instead.
    int valueX = -1;
    for (const RecordingCanvas::Text& t : canvas.texts) {
        printed.append(t.text);
        if (t.text == QStringLiteral("4200 mm"))
            valueX = t.x;
    }
    // The caption X~YZ is split at the tilde, and the character after it does not stay with the
    // rest: Z is drawn on its own, while YZ never appears as one text.
    EXPECT_TRUE(printed.contains(QStringLiteral("X")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Z")));
    EXPECT_FALSE(printed.contains(QStringLiteral("YZ")));
    ASSERT_GE(valueX, 0) << printed.join(u'|').toStdString();
    // the text ends at the output position of image x alignPointX + width / 2
    // (100 + 30), within the rounding of one image unit
    QFont f = canvas.font();
    const int w = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("4200 mm"));
    // The right edge should be at 2 * 130 = 260. The tolerance of 2 output pixels is one image
    // unit at scale 2, so 258 to 262 passes.
    EXPECT_LE(std::abs(valueX + w - 2 * 130), 2);
}

TEST_F(ImageInput, EditorHitsLinesAndStopsMovesAtTheLeftEdge)
{
    ASSERT_TRUE(m_panel.Load(m_file));
    m_panel.AddNewLine(0, 200, 100, 300, QStringLiteral("L"), KXPen(), false, true, true, true, false);
    TKXImageInputItem* line = m_panel.getObject(4);
    // At x 50 the line runs through y 250. A point 4 below is about 2.8 pixels away measured
    // across the line and hits; 12 below is about 8.5 away and misses.
    EXPECT_EQ(m_panel.ItemAtPoint(50, 254), line);
    EXPECT_EQ(m_panel.ItemAtPoint(50, 262), nullptr);
    EXPECT_EQ(m_panel.ItemAtPoint(130, 100), m_panel.getObject(0));
    m_panel.PlaceItemAdEndOfList(0);
    // An index past the end is ignored. The call before it moved SPN1 from index 0 to 4, and the
    // others each moved down by one.
    m_panel.PlaceItemAdEndOfList(99);
    EXPECT_EQ(m_panel.getObject(4)->varName, QStringLiteral("SPN1"));

    TKXImageInputItem* spn = m_panel.getObject(4);
    m_panel.show();
    QTest::mouseClick(&m_panel, Qt::LeftButton, {}, QPoint(130, 100));
    EXPECT_EQ(m_panel.selectedItem, spn);
    // the band along the top edge, away from its handles, moves the field
    moveMouse(&m_panel, QPoint(115, 90), Qt::NoButton);
    QTest::mousePress(&m_panel, Qt::LeftButton, {}, QPoint(115, 90));
    // Drags in single-pixel steps, 115 in all. Followed without a limit, the anchor would go from
    // 100 to -15; it has to stop at 1.
    for (int x = 114; x >= 0; --x)
        moveMouse(&m_panel, QPoint(x, 90), Qt::LeftButton);
    QTest::mouseRelease(&m_panel, Qt::LeftButton, {}, QPoint(0, 90));
    EXPECT_EQ(spn->alignPointX(), 1) << "the anchor stays above 0";
    EXPECT_TRUE(m_panel.RemoveSelectedItem());
    // The first removal also clears the selection, so the second finds nothing to remove, returns
    // false and leaves the other four objects alone.
    EXPECT_FALSE(m_panel.RemoveSelectedItem());
    EXPECT_EQ(m_panel.numObjects(), 4);

    m_panel.setMode(TKXIIM_Run);
    // Adding items belongs to edit mode; in run mode it is a programming error and throws instead
    // of being ignored.
    EXPECT_THROW(m_panel.AddNumEdit(1, 1, QStringLiteral("X")), std::logic_error);
}

TEST_F(ImageInput, MetafileShowsNoPictureAndKeepsItsFields)
{
    // With the bitmap gone, the metafile is the only picture of that name left in the folder for
    // Load to find.
    QFile::remove(m_dir.filePath(QStringLiteral("B1.BMP")));
    QFile wmf(m_dir.filePath(QStringLiteral("B1.WMF")));
    ASSERT_TRUE(wmf.open(QIODevice::WriteOnly));
    wmf.write(QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(40, '\0'));
    wmf.close();
    ASSERT_TRUE(m_panel.Load(m_file));
    EXPECT_EQ(m_panel.pictFilename(), m_dir.filePath(QStringLiteral("B1.WMF")));
    // The file is found and its name kept, yet no image comes from it. Field placement therefore
    // cannot depend on the size of a loaded picture, and the bounds below equal those of the
    // bitmap case.
    EXPECT_TRUE(m_panel.picture().isNull());
    EXPECT_EQ(m_panel.baseWidth, 400) << "the stored base size places the fields";
    ASSERT_EQ(m_panel.numObjects(), 4);
    EXPECT_EQ(m_panel.getObject(0)->bounds(), QRect(100, 90, 60, 21));
}

TEST_F(ImageInput, LeavingAFieldTellsThePanelsListenerOnlyForAValidValue)
{
    QStringList calls;
    m_panel.onExitEditBox = [&calls](const QString& VarName, double Value) {
        calls.append(VarName + u'=' + QString::number(Value));
    };
    ASSERT_TRUE(m_panel.Load(m_file));
    m_panel.setMode(TKXIIM_Run);
    TKXImageInputItem* spn = m_panel.getObject(0);
    spn->setText(QStringLiteral("4500"));
    // Sent straight to the edit, so the test needs neither a shown window nor real keyboard focus.
    // The same event object is sent again for the second value.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(spn, &out);
    EXPECT_EQ(calls, QStringList({QStringLiteral("SPN1=4500")}));

    ScriptedPrompts prompts;
    spn->setText(QStringLiteral("25000")); // above the bound of 20000
    QCoreApplication::sendEvent(spn, &out);
    EXPECT_EQ(calls.size(), 1) << "an invalid value is reported by the edit and goes no further";
    ASSERT_EQ(prompts.asked().size(), 1);
    // the field is named: by its caption, else by its hint, else by its
    // variable; and it keeps the value it had
    EXPECT_EQ(prompts.texts().at(0), QStringLiteral("SPN1 \"25000\": Value must be an integer between 0 and 20000"));
    EXPECT_EQ(spn->text(), QStringLiteral("4500"));
}

TEST_F(ImageInput, DamagedLayoutsNeitherCrashNorHang)
{
    m_layout.items.append(caption(QStringLiteral("Long~caption over the picture"), 20, 280));
    const QByteArray seed = layoutBytes(m_layout);
    // Seeds with the current format and with version 1, so mutations also reach the reading of the
    // older layout.
    MutationFuzzer fuzzer({seed, layoutBytes(m_layout, 1)});
    const QString damaged = m_dir.filePath(QStringLiteral("FUZZ.PCT"));
    QImage out(600, 600, QImage::Format_RGB32);
    // One object collects the messages of the whole loop. They are not checked, since a mutated
    // file may be refused or still be readable.
    ScriptedPrompts prompts;
    for (int i = 0, n = MutationFuzzer::iterations(150); i < n; ++i) {
        SCOPED_TRACE(i);
        writeFile(damaged, fuzzer.next());
        // A new panel for each round, so a failure depends only on the bytes of that round and not
        // on items left by an earlier one.
        TKXImageInput panel;
        panel.resize(400, 300);
        panel.setMode(TKXIIM_Run);
        panel.Load(damaged);
        QPainter painter(&out);
        KXPainterCanvas canvas(&out, &painter);
        // Printing runs whether or not Load succeeded, because a layout that loads with odd sizes
        // or texts must also survive being drawn.
        panel.PrintToOutPutcanvas(canvas, QRect(0, 0, 600, 600));
        // The seed holds five items, the fixture's four and the long caption; damage may not
        // inflate that to more than six.
        EXPECT_LE(panel.numObjects(), 6);
    }
}
