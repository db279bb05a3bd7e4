/*
 * Checks the member selection dialog from three sides: its cost text function alone, the dialog
 * object built directly, and the exported call in the library loaded with dlopen. Each test makes
 * its own Costs folder with small data files, so the expected costs can be worked out by hand.
 * ensureApp runs first, since widgets need an application object.
 */
#include "legacy/LumoraDesignDialogs/DesignSelectCalculatedMemeberDlg.h"
#include "legacy/LumoraDesignDialogs/LumoraDesignDialogs.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

void ensureApp()
{
    // QApplication keeps references to argc and argv, so they are static and outlive this call.
    // The object is made once and left alive for the later tests, as a process may hold one
    // application object at a time.
    static int argc = 1;
    static char name[] = "LumoraDesignDialogs_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

void write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A timber data folder with one manufactured timber, and a cost file that
// prices it by grade and a sawn timber by grade and size.
struct Costs {
    TestFolder folder;
    // Uses folder, so it has to be declared after it: members are initialised in the order of
    // declaration.
    QString costFile = folder.file("COSTS.DTA");
    Costs()
    {
        write(folder.file("TimbProp.dta"), "[HySpan]\r\nManufactured=1\r\n");
        write(costFile, "[HySpan]\r\nHS-240=30.25\r\n[Pine MGP10]\r\n90x45=8.4\r\n");
    }
};

} // namespace

TEST(SelectCalculatedMember, CostTextsOfBothSizeForms)
{
    ensureApp();
    Costs c;
    using DesignSelectCalculatedMemeberDlg::CostText;
    struct Case {
        const char* timber;
        const char* size;
        int length;
        const char* cost;
    } cases[] = {
        {"HySpan", "T:HS-240", 4200, "$127.05"},     // 30.25 a metre x 4.2 m
        {"Pine", "T:90x45 MGP10", 3600, "$30.24"},   // 8.40 x 3.6
        {"Pine", "T:90x45 MGP10", 0, "-"},           // no length
        {"Pine", "T:90x90 MGP10", 3600, "-"},        // no cost
        {"Pine", "T:9045 MGP10", 3600, "-"},         // size without "x"
        {"Pine", "T MGP10", 3600, "-"},              // first word shorter than the two stripped
        {"HySpan", "T", 3600, "-"},                  // one word shorter than the two stripped
        {"HySpan", "", 3600, "-"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CostText(c.folder.path(), c.costFile, k.timber, k.size, k.length), k.cost) << k.size;
}

TEST(SelectCalculatedMember, GridSizeByRowCountAndSelection)
{
    ensureApp();
    Costs c;
    const QStringList six{"Pine", "Pine", "Pine", "HySpan", "Pine", "Pine"};
    const QStringList sizes{"T:90x45 MGP10", "T:90x35 MGP10", "T:120x45 MGP10", "T:HS-240", "T:70x35 MGP10",
                            "T:140x45 MGP10"};
    // Five and six rows lie on either side of a change in the grid's size. Five rows and the
    // heading at 19 each, plus 3, make 117 high at width 317; six rows give a fixed 334 by 118.
    for (int n : {5, 6}) {
        TSelectCalculatedMemberDlg dlg(c.folder.path(), c.costFile, six.mid(0, n), sizes.mid(0, n), 3600);
        EXPECT_EQ(dlg.StringGrid1->rowCount(), n);
        EXPECT_EQ(dlg.StringGrid1->size(), n == 5 ? QSize(317, 6 * 19 + 3) : QSize(334, 118));
        EXPECT_EQ(dlg.StringGrid1->columnWidth(0), 143);
        EXPECT_EQ(dlg.StringGrid1->columnWidth(1), 104);
        EXPECT_EQ(dlg.StringGrid1->columnWidth(2), 64);
        // Pine 90x45 MGP10 costs 8.4 a metre, and 8.4 x 3.6 m = 30.24.
        EXPECT_EQ(dlg.StringGrid1->item(0, 2)->text(), "$30.24");
        EXPECT_EQ(dlg.StringGrid1->item(3, 2)->text(), "$108.90"); // 30.25 x 3.6
        // The cost file has no 90x35 entry for Pine MGP10, so the row stays in the grid with a
        // dash for its cost.
        EXPECT_EQ(dlg.StringGrid1->item(1, 2)->text(), "-");
        EXPECT_EQ(dlg.SelectedLabel->text(), "No timber selected");
    }
    TSelectCalculatedMemberDlg dlg(c.folder.path(), c.costFile, six, sizes, 3600);
    {
        // The scripted mrOk answers the message, so the test does not wait for a user. The result
        // staying 0 shows that OK without a selection does not accept the dialog.
        ScriptedPrompts prompts({mrOk});
        dlg.OkBtnClick();
        EXPECT_EQ(prompts.texts(), QStringList{"You have not selected a timber yet."});
        EXPECT_EQ(dlg.result(), 0);
    }
    dlg.SelectRow(0); // the heading row is no candidate
    EXPECT_EQ(dlg.SelectedLabel->text(), "No timber selected");
    // Grid cells count from 0 below the heading, so cell row 3 is the fourth timber, HySpan,
    // whereas row 0 of SelectRow is the heading.
    emit dlg.StringGrid1->cellClicked(3, 1);
    EXPECT_EQ(dlg.SelectedLabel->text(), "Selected : HySpan T:HS-240");
    dlg.OkBtnClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.SelectedTimber(), "HySpan");
    EXPECT_EQ(dlg.SelectedSize(), "T:HS-240");
}

TEST(SelectCalculatedMember, ExportThroughDlopen)
{
    ensureApp();
    Costs c;
    void* lib = dlopen(LUMORADESIGNDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using Show = bool(const KelvraHostApplication*, const char*, const char*, const KelvraStringList*,
                      const KelvraStringList*, int, char**, char**);
    auto show = reinterpret_cast<Show*>(dlsym(lib, "ShowSelectCalculatedMemberDlg"));
    auto release = reinterpret_cast<void (*)(char*)>(dlsym(lib, "LumoraDesignDialogsFreeString"));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(release, nullptr);
    // The two lists run in parallel: the size at an index belongs to the timber at the same index.
    KelvraStringList* timbers = KelvraStringListCreate();
    KelvraStringList* sizes = KelvraStringListCreate();
    KelvraStringListAdd(timbers, "Pine");
    KelvraStringListAdd(sizes, "T:90x45 MGP10");
    KelvraStringListAdd(timbers, "HySpan");
    KelvraStringListAdd(sizes, "T:HS-240");
    const QByteArray folder = c.folder.path().toLocal8Bit();
    const QByteArray costs = c.costFile.toLocal8Bit();

    // show does not return until the dialog is closed, so the timer is queued first and its
    // handler runs from the dialog's event loop. The first pass picks the second row and accepts,
    // the second pass rejects, and show has to return the same value as choose.
    for (bool choose : {true, false}) {
        // the dialog is the library's own: found among the top-level widgets
        QTimer::singleShot(0, [choose] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* grid = w->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
                if (!grid || !w->isVisible())
                    continue;
                EXPECT_EQ(grid->item(0, 2)->text(), "$30.24");
                if (choose) {
                    emit grid->cellClicked(1, 0);
                    static_cast<QDialog*>(w)->accept();
                } else {
                    static_cast<QDialog*>(w)->reject();
                }
            }
        });
        // Reset to null on each pass, so that the rejected pass can tell that timber was not
        // written.
        char* timber = nullptr;
        char* size = nullptr;
        EXPECT_EQ(show(nullptr, folder.constData(), costs.constData(), timbers, sizes, 3600, &timber, &size), choose);
        if (choose) {
            ASSERT_NE(timber, nullptr);
            EXPECT_STREQ(timber, "HySpan");
            EXPECT_STREQ(size, "T:HS-240");
        } else {
            EXPECT_EQ(timber, nullptr);
        }
        // The texts were allocated inside the library and go back to its own release function.
        // After a rejected dialog the pointer is null, which free accepts.
        release(timber);
        release(size);
    }
    KelvraStringListFree(timbers);
    KelvraStringListFree(sizes);
    // Closed last, because show and release point into the library.
    dlclose(lib);
}
