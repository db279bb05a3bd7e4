#include "takeoff/editor/TMainform.h"

#include "dialogs/LumoraAboutDlg.h"
#include "dialogs/LumoraSystemDataDlg.h"
#include "dialogs/LumoraUserDetailsDlg.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next modal dialog of type D from a zero-delay timer.
template <typename D>
void whenModal(std::function<void(D*)> Answer, bool* Seen)
{
    QTimer::singleShot(0, [Answer = std::move(Answer), Seen] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        *Seen = dialog != nullptr;
        if (dialog)
            Answer(dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

template <typename W>
W* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<W*>(QString::fromLatin1(name));
}

QAction* windowAction(TMainform& window, const QString& caption)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == caption)
            return action;
    return nullptr;
}

} // namespace

TEST(TMainformSystemDialogs, SystemValuesUserDetailsAndAboutThroughTheProgramsDialogs)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    TakeoffWindowJobDialogs jobDialogs;
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&jobDialogs);
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();

    bool seen = false;
    whenModal<TLumoraSystemDataDlg>(
        [](TLumoraSystemDataDlg* d) {
            child<QCheckBox>(d, "AutoSaveSelect")->setChecked(true);
            child<QSpinBox>(d, "AutoSaveDelayEdit")->setValue(5);
            child<QPushButton>(d, "OkBtn")->click();
        },
        &seen);
    QAction* systemValues = windowAction(window, QStringLiteral("&System Values"));
    ASSERT_NE(systemValues, nullptr);
    systemValues->trigger();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(window.session().SystemData->GetAutoSaveTakeoffData());
    EXPECT_EQ(window.session().SystemData->GetAutoSaveDelay(), 5);
    EXPECT_TRUE(window.autoSaveTimer().isActive());
    EXPECT_EQ(window.autoSaveTimer().interval(), 5 * 60 * 1000);

    seen = false;
    whenModal<TUserDetailsDlg>(
        [](TUserDetailsDlg* d) {
            child<QLineEdit>(d, "RegNoEdit")->setText(QStringLiteral("R-1"));
            child<QPushButton>(d, "OkBtn")->click();
        },
        &seen);
    windowAction(window, QStringLiteral("&User Details"))->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(window.session().SystemData->GetUserDetailsRegNo(), QStringLiteral("R-1"));

    seen = false;
    QString version;
    whenModal<TAboutDlg>(
        [&version](TAboutDlg* d) {
            version = d->VersionLabel()->text();
            d->accept();
        },
        &seen);
    window.About1Click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(version, QStringLiteral("Version : 14.04"));

    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
    TakeoffDialogServices::install(previous);
}
