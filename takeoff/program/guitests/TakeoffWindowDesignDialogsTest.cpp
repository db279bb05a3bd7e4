/*
 * Drives two dialogs from the window's menus on real timber data and checks what each one leaves
 * behind. The wind speed choice is checked in the open job, the switched-off timber in the file on
 * disk. That file is read by a separate Python process, so the check does not depend on the
 * program's own reader. The job dialogs are installed for the length of the test and the earlier
 * ones put back at its end.
 */
#include "takeoff/editor/TMainform.h"
#include "design/dialogs/DesignDialogsService.h"

#include "design/dialogs/TSelectWindSpeedDlg.h"
#include "design/dialogs/TUserDefinedTimberListDlg.h"
#include "testsupport/ModalScript.h"
#include "dialogs/TakeOffLoadsDlg.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/WindowActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

namespace {

// Gives the value of a key as Python's configparser reads it. Keys are lower-cased by default
// there, so optionxform is replaced to keep their case, and strict=False accepts repeated sections
// and keys. Latin-1 decodes any byte, so no file fails on its encoding. An absent section or key
// gives "missing", which can't be confused with a stored 0; if Python does not start, the result
// is empty.
QString iniValue(const QString& file, const QString& section, const QString& key)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys\n"
                                 "c=configparser.RawConfigParser(strict=False)\n"
                                 "c.optionxform=str\n"
                                 "c.read(sys.argv[1], encoding='latin-1')\n"
                                 "print(c.get(sys.argv[2], sys.argv[3], fallback='missing'))"),
                  file, section, key});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(TakeoffWindowDesignDialogs, DefaultLoadsWindAndAvailableTimbersThroughTheRealDialogs)
{
    TakeoffProgramFolder program;
    // the real timber data base in the program folder
    for (const char* name : {"ZODURUDIV.IVA", "TimbProp.dta", "Timbprop.sys", "VANR TIMBER LIST.SYS",
                             "UserTimberList.DTA"}) {
        QFile shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name));
        // Stops at the first file that can't be read and names it, rather than going on with part
        // of the timber data.
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name;
        program.folder.write(QLatin1String(name), shipped.readAll());
    }
    program.link(1, "LUMORA.EXE");
    program.job(1);
    TakeoffProgramSetup::SetUp();
    // the set-up installs the design dialogs once per run; a test before
    // this one in the same run may have put the missing ones back
    DesignDialogsService::InstallDesignDialogs();
    // the job dialogs as the takeoff program installs them
    TakeoffWindowJobDialogs jobDialogs;
    // The installed object is a local of this test, so the one returned here must be put back
    // before the test ends.
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&jobDialogs);
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();

    // Loads > Set Default Loads > Wind Speed: the real wind dialog
    QAction* loads = windowAction(window, QStringLiteral("Set Default Loads"));
    ASSERT_NE(loads, nullptr);
    bool windSeen = false;
    // The wind dialog's script is registered inside the loads dialog's, just before the button
    // that opens it. That click returns once the wind dialog is closed, and only then is the loads
    // dialog accepted.
    whenModal<TLoadsDlg>([&windSeen](TLoadsDlg* d) {
        whenModal<TSelectWindSpeedDlg>([&windSeen](TSelectWindSpeedDlg* w) {
            windSeen = true;
            // Qt button texts write a plain ampersand as two, so this is the button shown as C &
            // D.
            TSelectWindSpeedDlg::item(w->RegionGroup, QStringLiteral("C && D"))->click();
            TSelectWindSpeedDlg::item(w->RegionCDGroup, QStringLiteral("C2"))->click();
            w->OkBtn->click();
        });
        d->findChild<QPushButton*>(QStringLiteral("WindBtn"))->click();
        d->accept();
    });
    loads->trigger();
    EXPECT_TRUE(windSeen);
    EXPECT_EQ(window.session().TakeoffData.GetWindSpeedUltimate(), 61);
    EXPECT_TRUE(window.session().TakeoffData.GetCyclonic());

    // System > Set Avaliable List Of Timbers: the first timber switched off
    QAction* timbers = windowAction(window, QStringLiteral("Set Avaliable List Of Timbers"));
    ASSERT_NE(timbers, nullptr);
    QString timber;
    whenModal<TUserDefinedTimberListDlg>([&timber](TUserDefinedTimberListDlg* d) {
        ASSERT_GT(d->AvaliableTimbersSelect->count(), 0);
        QListWidgetItem* first = d->AvaliableTimbersSelect->item(0);
        // The name is copied out while the dialog lives, as it is the key looked up in the file
        // afterwards.
        timber = first->text();
        first->setCheckState(Qt::Unchecked);
        d->OkBtn->click();
    });
    timbers->trigger();
    // Still empty if the dialog never opened, and the look-up below would then have no key.
    ASSERT_FALSE(timber.isEmpty());
    const TakeoffDialogContext context = window.session().DialogContext();
    // An unticked timber is written as 0 under its own name. A result of "missing" would mean the
    // dialog's OK had not stored it.
    EXPECT_EQ(iniValue(context.DataBaseSystemPath + QStringLiteral("UserTimberList.DTA"), QStringLiteral("Timber"),
                       timber),
              QStringLiteral("0"));
    EXPECT_EQ(prompts.texts(), QStringList()) << "no dialog says it is not available";
    TakeoffDialogServices::install(previous);
}
