// The library through its extern "C" exports, as a host program calls it.
#include "KelvraCommonInputDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <dlfcn.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Loads the built library and calls its C entry points with plain char pointers, handles and
// nulls, checking what crosses that boundary: exported names, path separators, failure values and
// who owns a returned string. The listing here is sorted by name, so a folder can be compared with
// an exact list of files. Tests that open a dialog need the GUI application first and must queue
// their answer before the call, because the call blocks until the dialog closes.
QStringList filesOf(const TestFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(KelvraCommonInputDialogsExports, TheNineDialogExportsAndNothingOfTheCppSideAreExported)
{
    // RTLD_NOW resolves the library's undefined functions at once, so a missing dependency fails
    // here and not at a later call. RTLD_LOCAL keeps its symbols out of the global lookup.
    void* library = dlopen(KELVRACOMMONINPUTDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : {"ShowClientDataDlg", "SaveKelvraFilesAs", "MergeJobs", "ShowSetClientDataDlg",
                             "ShowEditClientDetailsDlg", "ShowStartupMenuDlg", "ShowComputationTypeDlg",
                             "ShowKelvraCompAddNewNameDlg", "ShowPrintConfigureDlg", "KelvraCommonFreeString",
                             "KelvraCommonSetPromptCallback"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    // the rules' own symbol, present in the static side, stays inside
    EXPECT_EQ(dlsym(library, "_ZN24KelvraCommonInputDialogs9NextJobIDERK5QListI7QStringE"), nullptr);
    dlclose(library);
}

TEST(KelvraCommonInputDialogsExports, SaveKelvraFilesAsTakesStoredSeparatorsAndMergeJobsChangesNothing)
{
    TestFolder from;
    TestFolder to;
    from.write("A.KJX", "details");
    from.write("A.BRK", "[Wall]\n");
    // A has no .SLB, so this file must be gone afterwards: the copy replaces B's set and does not
    // merge into it.
    to.write("B.SLB", "old slab");
    QString stored = from.path();
    // A path such as /tmp/x/ becomes \tmp\x\, which names no folder here until the export turns
    // the separators back.
    stored.replace('/', '\\');
    SaveKelvraFilesAs(stored.toLatin1().constData(), "A", to.path().toLatin1().constData(), "B");
    EXPECT_EQ(filesOf(to), (QStringList{"B.BRK", "B.KJX"}));
    EXPECT_EQ(to.read("B.BRK"), "[Wall]\n");
    MergeJobs(to.path().toLatin1().constData());
    MergeJobs(nullptr);
    EXPECT_EQ(filesOf(to), (QStringList{"B.BRK", "B.KJX"}));
    // No check follows: returning at all is the result wanted.
    SaveKelvraFilesAs(nullptr, nullptr, nullptr, nullptr);
}

TEST(KelvraCommonInputDialogsExports, NullHandlesGiveTheFailureValues)
{
    ensureGuiApp();
    TestFolder program;
    TKelvraSystemData settings(program.path());
    TClientData job;
    // Starts as true, so the false below proves that the export writes it even when it fails.
    bool changed = true;
    EXPECT_FALSE(ShowClientDataDlg(nullptr, &settings, nullptr, nullptr, true, &changed, ""));
    EXPECT_FALSE(changed);
    // The settings are missing this time, and so is the place for the changed flag, which must not
    // be written through.
    EXPECT_FALSE(ShowClientDataDlg(&job, nullptr, nullptr, nullptr, false, nullptr, ""));
    EXPECT_FALSE(ShowSetClientDataDlg(nullptr, "", "", "Client", nullptr, nullptr));
    EXPECT_EQ(ShowStartupMenuDlg(nullptr, nullptr, nullptr), 0);
    EXPECT_FALSE(ShowComputationTypeDlg(nullptr, "", "Comp Type", nullptr, nullptr));
    // Two calls, first without the job and then without the settings, so that neither check can
    // stand in for the other.
    EXPECT_FALSE(ShowPrintConfigureDlg(nullptr, nullptr, nullptr, &settings, "", "", nullptr, nullptr, false,
                                       nullptr, nullptr, nullptr, false));
    EXPECT_FALSE(ShowPrintConfigureDlg(nullptr, nullptr, &job, nullptr, "", "", nullptr, nullptr, false, nullptr,
                                       nullptr, nullptr, false));
}

TEST(KelvraCommonInputDialogsExports, TheNameDialogGivesANewStringBothWays)
{
    ensureGuiApp();
    const auto answer = [](const char* typed, bool ok) {
        // The timer fires once the dialog's own event loop runs, so it has to be set before the
        // blocking call. The capture is by copy because answer has returned by then.
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Rename builder");
            dialog->findChild<QLineEdit*>()->setText(QString::fromLatin1(typed));
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text() == (ok ? "OK" : "Cancel")) {
                    b->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button";
            // Closes the dialog when no button matched; otherwise the export would never return.
            dialog->reject();
        });
    };
    char initial[] = " Old name ";
    char* name = initial;
    answer("  Bay Builders ", true);
    EXPECT_TRUE(ShowKelvraCompAddNewNameDlg(nullptr, nullptr, "Rename builder", "New builder name", &name, false,
                                            false));
    // The caller's array must be neither reused nor freed by the library. The pointer is replaced
    // with a new string.
    ASSERT_NE(name, initial);
    EXPECT_STREQ(name, "Bay Builders");
    KelvraCommonFreeString(name);
    name = initial;
    answer("ignored", false);
    EXPECT_FALSE(ShowKelvraCompAddNewNameDlg(nullptr, nullptr, "Rename builder", "New builder name", &name, true,
                                             true));
    // Cancel also hands back a new string, the trimmed initial name, so the caller has to free it
    // although the result was false.
    EXPECT_STREQ(name, "Old name");
    KelvraCommonFreeString(name);
}
