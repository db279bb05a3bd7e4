#include "dialogs/LumoraClientDataDlg.h"
#include "dialogs/TakeOffLoadsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/guitests/GuiTestApp.h"
#include "core/load/KelvraProgramConstants.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Runs the event loop (the dialogs' one-second poll among it) until Done or
// Limit ms; true when Done.
bool waitFor(const std::function<bool()>& Done, int Limit)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Limit) {
        if (Done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return Done();
}

// Runs xdotool with Arguments while the event loop goes on; its output.
QString xdotool(const QStringList& Arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(XDOTOOL_PROGRAM), Arguments);
    waitFor([&] { return tool.state() == QProcess::NotRunning; }, 20000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// The calculator's window once it is up; empty when it did not come.
QString calculatorWindow()
{
    QString id;
    waitFor([&] {
        id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                      QStringLiteral("^Snow Load Calculator")})
                 .section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }, 20000);
    return id;
}

bool calculatorWindowGone()
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("^Snow Load Calculator")})
        .isEmpty();
}

// Types Keys into the calculator as its user would: the window gets the
// keyboard, then each key goes in a tenth of a second after the last.
void typeInto(const QString& Window, const QStringList& Keys)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Window});
    waitFor([] { return false; }, 500);
    xdotool(QStringList({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")}) + Keys);
}

// A program folder holding the calculator the build laid out.
struct ProgramFolder {
    ProgramFolder()
    {
        ensureGuiApp();
        QDir().mkpath(folder.path() + QStringLiteral("Jobs"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(NEVASKO_PROGRAM), folder.file(QStringLiteral("Nevasko"))));
        QFile::setPermissions(folder.file(QStringLiteral("Nevasko")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TestFolder folder;
    ScriptedPrompts prompts;
};

} // namespace

TEST(SnowHandOver, TheClientDetailsRowTakesTheLoadPickedInTheCalculator)
{
    ProgramFolder program;
    TLumoraClientdata client;
    TTakeoffData takeoff;
    TLumoraSystemData settings(program.folder.path(), nullptr);
    TVeskClientDataDlg::Arguments args;
    args.NewJob = true;
    args.ClientData = &client;
    args.SystemData = &settings;
    args.SystemPath = program.folder.path();
    args.DataBaseSystemPath = program.folder.path();
    args.OrigionalDataBaseSystemPath = program.folder.path();
    args.TakeoffData = &takeoff;
    TVeskClientDataDlg dialog(nullptr, args);
    dialog.show();
    dialog.findChild<QComboBox*>(QStringLiteral("StateSelect"))->setCurrentIndex(1);   // NSW
    auto* snow = dialog.findChild<TKXNumEdit*>(QStringLiteral("LoadEdit11"));
    ASSERT_TRUE(snow);
    dialog.findChild<QPushButton*>(QStringLiteral("LoadBtn11"))->click();
    EXPECT_EQ(program.folder.read(QStringLiteral("Countrycode.txt")), QByteArray("12\r\n"));

    const QString window = calculatorWindow();
    ASSERT_FALSE(window.isEmpty());
    // "NSW (Alpine)", its region, then the first place, Cabramurra at 1480 m;
    // back from the location list to Accept
    typeInto(window, {QStringLiteral("Down"), QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Tab"),
                      QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("shift+Tab"),
                      QStringLiteral("shift+Tab"), QStringLiteral("space")});
    // 1.5 x 1.3 x 1.48^4.4 = 10.944 kPa, which the row shows to its two places
    ASSERT_EQ(snow->DecimalPlaces(), 2);
    EXPECT_TRUE(waitFor([&] { return snow->text() == QStringLiteral("10.94"); }, 20000)) << snow->text().toStdString();
    // the answer was taken and removed, and the calculator has ended
    EXPECT_FALSE(program.folder.exists(QStringLiteral("Nevasko.txt")));
    EXPECT_TRUE(waitFor([] { return calculatorWindowGone(); }, 5000));
    EXPECT_TRUE(program.prompts.asked().isEmpty());
    dialog.reject();
}

TEST(SnowHandOver, CancelInTheCalculatorPutsZeroIntoTheDefaultLoadsRow)
{
    ProgramFolder program;
    TLumoraClientdata client;
    client.PutState(TAS);
    TTakeoffData takeoff;
    TLoadsDlg dialog(nullptr, program.folder.path(), takeoff, client);
    dialog.show();
    dialog.ValueEdit(11)->setValue(5);
    dialog.LoadBtn(11)->click();
    EXPECT_EQ(program.folder.read(QStringLiteral("Countrycode.txt")), QByteArray("16\r\n"));
    const QString window = calculatorWindow();
    ASSERT_FALSE(window.isEmpty());
    typeInto(window, {QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});
    EXPECT_TRUE(waitFor([&] { return dialog.ValueEdit(11)->Value() == 0; }, 20000)) << dialog.ValueEdit(11)->Value();
    EXPECT_FALSE(program.folder.exists(QStringLiteral("Nevasko.txt")));
    EXPECT_TRUE(waitFor([] { return calculatorWindowGone(); }, 5000));
    dialog.reject();
}
