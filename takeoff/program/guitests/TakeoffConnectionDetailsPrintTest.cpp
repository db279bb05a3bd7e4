/*
 * Prints a job's chosen connection details from the window's own menu and reads the resulting PDF
 * back as text. The selection is saved to the Jobs folder before the window opens the job. The
 * print service and the printer are shared by the whole process, so the test swaps in its own for
 * the print and puts the earlier ones back afterwards. The PDF is read only after the window and
 * its printer are gone.
 */
#include "takeoff/editor/TMainform.h"

#include "core/print/TKELVRAPrinter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixTakeoffPrint.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/ScheduleFixture.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

// Print > "Connection Details" of the real window, with the service the
// program installs, prints the job's chosen details on the window's printer
// (here its PDF file).
TEST(TakeoffConnectionDetails, PrintsTheChosenDetailsGroupByGroup)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    for (const char* name : {"Roofdata.sys", "flordata.sys", "IvartaData.sys", "specialdata.sys"})
        QFile::copy(data + QLatin1String(name), program.folder.file(QLatin1String(name)));
    QDir(program.folder.path()).mkpath(QStringLiteral("DXF"));
    for (const QString& name : QDir(data + QStringLiteral("DXF")).entryList(QDir::Files))
        QFile::copy(data + QStringLiteral("DXF/") + name, program.folder.file(QStringLiteral("DXF/") + name));
    TSelectedData chosen;
    // The two details are told apart by which flag is set: the second for F8.DXF, the first for
    // R2.DXF. F8.DXF is added first, yet the pages checked below run roof and then floor, so the
    // print goes by group and not by the order of adding.
    chosen.AddConnection(QStringLiteral("F8.DXF"), QString(), false, true, false, false);
    chosen.AddConnection(QStringLiteral("R2.DXF"), QString(), true, false, false, false);
    ASSERT_TRUE(chosen.Save(program.folder.file(QStringLiteral("Jobs/")), QStringLiteral("House")));

    TBearixJoistDetailsPrint service;
    TakeoffJoistDetailsServices* previousService = TakeoffDialogServices::install(&service);
    const QString pdf = program.folder.file(QStringLiteral("details.pdf"));
    // release gives up the unique_ptr's ownership, so from here the PDF printer must be deleted by
    // hand. The call returns the printer that was set before, kept for putting back.
    TKELVRAPrinter* previous = SetKELVRAPrinter(ScheduleFixture::officePrinter(pdf).release());
    {
        // Takes the prompts raised while the window opens, so that the second ScriptedPrompts
        // below holds just those of the print itself.
        ScriptedPrompts none;
        TMainform window;
        window.show();
        window.FormPaint();
        QAction* item = nullptr;
        // Menu texts are compared with their mnemonic mark, hence the ampersand in "&Print".
        for (QAction* menu : window.menuBar()->actions())
            if (menu->text() == QStringLiteral("&Print"))
                for (QAction* a : menu->menu()->actions())
                    if (a->text() == QStringLiteral("Connection Details"))
                        item = a;
        ASSERT_NE(item, nullptr);
        ScriptedPrompts prompts;
        item->trigger();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    }
    // Putting the earlier printer back returns the PDF printer, which is deleted here. The window
    // that printed on it has already gone at the end of the block above.
    delete SetKELVRAPrinter(previous);
    TakeoffDialogServices::install(previousService);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QStringList pages = ScheduleFixture::pdfPages(pdf);
    // One page for each group. The count is asserted because both pages are indexed below.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("ROOF DETAILS"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Rafter to ridge beam hanger")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("FLOOR DETAILS"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Compression blocks under point load")));
}
