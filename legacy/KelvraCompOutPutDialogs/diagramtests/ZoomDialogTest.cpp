/*
 * Tests the zoom dialog with and without a 3-D model, the captions and switches of its view menu,
 * and the saving of pictures. Zoomed supplies the diagram description z.d, and whatever a test
 * sets in it must be there before the dialog is constructed. Blocking calls are checked from a
 * handler; the other tests show the dialog without blocking and process events before they look at
 * it. The last test needs no dialog and calls SavePicture directly, with a replaced write function
 * to imitate a full disk.
 */
#include "ZoomFixtures.h"

#include "core/files/AtomicSave.h"
#include "core/guitests/GuiTestApp.h"
#include "legacy/KelvraCompOutPutDialogs/FrameOrientationOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraComp3DModel.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompDiagramPaintBox.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomDialog.h"
#include "legacy/KelvraCompOutPutDialogs/TimberMemberProfile.h"
#include "model/objects/ViewOptionsClass.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>

using namespace KelvraCompOutPutDialogs;

TEST(ZoomDialog, WithoutAModelTheDiagramIsTheOnlyPageAndNoTabIsShown)
{
    Zoomed z(false, 2, 2);
    ModalWatchdog watchdog(20000);
    bool seen = false;
    whenModal<QDialog>([&](QDialog* dialog) {
        auto* zoom = dynamic_cast<TKelvraCompZoomDlg*>(dialog);
        ASSERT_NE(zoom, nullptr);
        seen = true;
        EXPECT_EQ(zoom->windowTitle(), QStringLiteral("Zoomed"));
        EXPECT_EQ(zoom->OkBtn->text(), QStringLiteral("Ok"));
        EXPECT_EQ(zoom->PageControl1->count(), 1);
        EXPECT_FALSE(zoom->PageControl1->tabBar()->isVisible());
        EXPECT_EQ(zoom->PageControl1->tabPosition(), QTabWidget::South);
        EXPECT_EQ(zoom->OpenGL3DViewMain, nullptr);
        // the moment fills the page: values in black on silver
        EXPECT_EQ(zoom->screenBitmap().size(), zoom->PaintBox1->size());
        EXPECT_GT(pixelsOf(zoom->screenBitmap(), Qt::black), 200);
        // a larger window draws again at its size
        const QSize before = zoom->PaintBox1->size();
        // The resize takes effect through events, so they are processed before the sizes are
        // compared again.
        zoom->resize(zoom->size() + QSize(100, 60));
        QApplication::processEvents();
        EXPECT_NE(zoom->PaintBox1->size(), before);
        EXPECT_EQ(zoom->screenBitmap().size(), zoom->PaintBox1->size());
        // a double click closes it, not as OK
        QTest::mouseDClick(zoom->PaintBox1, Qt::LeftButton, {}, QPoint(20, 20));
    });
    // Runs the handler above and returns when the double click has closed the dialog; false means
    // it was not accepted.
    EXPECT_FALSE(ShowKelvraCompZoomDlg(LegacyDialogs::DialogHost{}, z.d));
    EXPECT_TRUE(seen);
    // The second call needs a handler of its own, this time closing through the button so that the
    // result is true.
    whenModal<QDialog>([](QDialog* dialog) { dynamic_cast<TKelvraCompZoomDlg*>(dialog)->OkBtn->click(); });
    EXPECT_TRUE(ShowKelvraCompZoomDlg(LegacyDialogs::DialogHost{}, z.d));
}

TEST(ZoomDialog, TheAppliedLoadsOfTheCombinationAreDrawn)
{
    Zoomed z(true, 0, 2);
    TKelvraCompZoomDlg zoom(nullptr, z.d);
    zoom.resize(800, 600);
    zoom.show();
    QApplication::processEvents();
    // the loads of Dead+Live in red
    EXPECT_GT(pixelsOf(zoom.screenBitmap(), QColor(Qt::red)), 200);
    EXPECT_EQ(ZoomAxis(z.d), 1);
    zoom.close();
}

TEST(ZoomMenuRule, ShowBecomesHideWhenOnAndBackWhenOff)
{
    struct Case {
        const char* caption;
        bool on;
        const char* result;
    };
    // The first word is matched in either case and replaced by "Show" or "Hide". A caption that
    // already fits stays as it is, so applying the rule twice does no harm.
    const Case cases[] = {
        {"Show Member Numbers", true, "Hide Member Numbers"},
        {"Hide Member Numbers", false, "Show Member Numbers"},
        {"Show Supports", false, "Show Supports"},
        {"Hide Supports", true, "Hide Supports"},
        {"SHOW Reactions", true, "Hide Reactions"},
        {"hide Reactions", false, "Show Reactions"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowHideCaption(QString::fromLatin1(c.caption), c.on), QString::fromLatin1(c.result)) << c.caption;
}

TEST(ZoomMenuRule, EachItemFlipsItsOwnOptionAndTwoClicksRestoreIt)
{
    Zoomed z(false, 2, 1);
    ViewOptionsClass options;
    // One option starts switched off, so the test covers items going both ways: six begin with
    // "Hide" and this one with "Show".
    options.options().ShowSupports = false;
    z.d.ViewOptions = &options;
    TKelvraCompZoomDlg zoom(nullptr, z.d);
    zoom.show();
    QApplication::processEvents();
    ASSERT_EQ(zoom.MenuItems.size(), 7);
    const QStringList shown{"Hide Member Numbers", "Hide Reaction Numbers", "Hide Restraint Numbers",
                            "Hide Support Numbers", "Hide Reactions", "Hide Restraints", "Show Supports"};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(zoom.MenuItems[k]->text(), shown[k]);
    // the separator before "Show Reactions"
    const QList<QAction*> actions = zoom.PopupMenu3DView->actions();
    // Seven items and one separator. The separator is at index 4, so positions in the menu and in
    // MenuItems differ by one from there on.
    ASSERT_EQ(actions.size(), 8);
    EXPECT_TRUE(actions[4]->isSeparator());
    // Listed in the order of the menu items, so that flags[k] is the option MenuItems[k] must
    // flip. A new item needs its entry at the same position in both lists.
    bool ViewOptionsSaveDataType::* const flags[] = {
        &ViewOptionsSaveDataType::ShowMemberNumbers,   &ViewOptionsSaveDataType::ShowReactionNumbers,
        &ViewOptionsSaveDataType::ShowRestraintNumbers, &ViewOptionsSaveDataType::ShowSupportNumbers,
        &ViewOptionsSaveDataType::ShowReactions,        &ViewOptionsSaveDataType::ShowRestraints,
        &ViewOptionsSaveDataType::ShowSupports};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // A copy of all options, against which the other six are compared after the click.
        const ViewOptionsSaveDataType before = options.options();
        zoom.MenuItems[k]->trigger();
        EXPECT_EQ(options.options().*flags[k], !(before.*flags[k]));
        // The expected caption comes from the option's new value, which ties the text to the state
        // rather than to the number of clicks.
        EXPECT_EQ(zoom.MenuItems[k]->text(), ShowHideCaption(shown[k], options.options().*flags[k]));
        for (int j = 0; j < 7; ++j) {
            if (j != k) {
                EXPECT_EQ(options.options().*flags[j], before.*flags[j]);
            }
        }
        zoom.MenuItems[k]->trigger();
        EXPECT_EQ(options.options().*flags[k], before.*flags[k]);
        EXPECT_EQ(zoom.MenuItems[k]->text(), shown[k]);
    }
    zoom.close();
}

TEST(ZoomDialog, WithAModelOnADisplayWithoutOpenGLBothPagesAreThere)
{
    Zoomed z(false, 2, 1);
    // The options and the model are handed over as raw pointers, so both are declared before the
    // dialog and outlive it.
    ViewOptionsClass options;
    const auto model = handModel();
    z.d.ViewOptions = &options;
    z.d.Model = model.get();
    z.d.Show3DFirst = true;
    TKelvraCompZoomDlg zoom(nullptr, z.d);
    zoom.show();
    QApplication::processEvents();
    EXPECT_EQ(zoom.PageControl1->count(), 2);
    EXPECT_TRUE(zoom.PageControl1->tabBar()->isVisible());
    EXPECT_EQ(zoom.PageControl1->currentWidget(), zoom.TabSheet3DView);
    // the offscreen test platform has no OpenGL: the viewer is there and
    // draws nothing
    ASSERT_NE(zoom.OpenGL3DViewMain, nullptr);
    EXPECT_FALSE(zoom.OpenGL3DViewMain->hasContext());
    EXPECT_EQ(zoom.OpenGL3DViewMain->Buddy, zoom.FrameOrientationOpenGLControl->GL3DOrientation);
    // the menu still switches the options
    zoom.MenuItems[0]->trigger();
    EXPECT_FALSE(options.options().ShowMemberNumbers);
    // Resetting the view must also work when there is no context to draw in.
    zoom.ResetView();
    // no picture to save: said so, nothing written
    const QString file = z.m.folder.file(QStringLiteral("view.png"));
    // Stands in for the file dialog, which would otherwise wait for a user.
    zoom.pictureFileChooser = [&] { return file; };
    ScriptedPrompts prompts({mrOk});
    zoom.btnPicture->click();
    ASSERT_EQ(prompts.texts().size(), 1);
    // The message has to name the file that was not written.
    EXPECT_TRUE(prompts.texts().first().contains(file));
    EXPECT_FALSE(QFile::exists(file));
    zoom.close();
}

TEST(ZoomDialog, ThePictureWritesWholeOrNotAtAll)
{
    ensureGuiApp();
    TestFolder folder;
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QString error;
    const QString png = folder.file(QStringLiteral("view.png"));
    ASSERT_TRUE(SavePicture(picture, png, &error)) << qPrintable(error);
    QImage back(png);
    EXPECT_EQ(back.size(), QSize(100, 80));
    // PNG keeps colours exactly, so the pixel can be compared for equality.
    EXPECT_EQ(back.pixelColor(50, 40), QColor(Qt::blue));
    // without a known suffix: a bitmap
    const QString plain = folder.file(QStringLiteral("view"));
    ASSERT_TRUE(SavePicture(picture, plain, &error));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A Windows bitmap file begins with these two letters.
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    f.close();

    // a folder that is not there
    const QString missing = folder.file(QStringLiteral("none/view.png"));
    EXPECT_FALSE(SavePicture(picture, missing, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    // a full disk keeps the picture there was
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        // Fails the way a real write does, with -1 returned and the reason in errno.
        errno = ENOSPC;
        return -1;
    });
    // The missing folder left a text in here, which would make the check below pass whatever this
    // save reports.
    error.clear();
    QImage other(100, 80, QImage::Format_RGB32);
    other.fill(Qt::green);
    EXPECT_FALSE(SavePicture(other, png, &error));
    // Put back before the remaining checks, because the replacement would otherwise stay in force
    // for later saves in the same process.
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_FALSE(error.isEmpty());
    // Still blue, not green: the failed save touched neither the contents nor the existence of the
    // earlier file.
    EXPECT_EQ(QImage(png).pixelColor(50, 40), QColor(Qt::blue));
}
