/*
 * Opens the material dialog twice through its blocking function, once cancelled and once
 * confirmed, and checks the caller's variables after each. They are passed by reference, so the
 * second run starts from what the cancelled first run left. The user's part is played by a timer
 * callback queued before each call.
 */
#include "dialogs/TBlockingMaterialDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Shipped {
    TestFolder folder;
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    Shipped()
    {
        ensureGuiApp();
        // The dialog reads copies in the test folder, which serves as each of the paths it is
        // given, so the source data stays untouched.
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        client.PutState(VIC);
    }
};

// Must be called before the dialog is opened. Answer has to end by pressing a button that closes
// the dialog, or the blocking call does not return.
void whenModal(std::function<void(TBlockingMaterialDlg*)> Answer)
{
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        auto* dialog = qobject_cast<TBlockingMaterialDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Answer(dialog);
    });
}

} // namespace

TEST(BlockingMaterialDlg, OkHandsBackWhatIsShownAndCancelKeepsTheCallersValues)
{
    Shipped data;
    const QString p = data.folder.path();
    QString material = QStringLiteral("Radiata Pine"), grade = QStringLiteral("MGP12"), depth = QStringLiteral("190"),
            width = QStringLiteral("45");
    bool treated = false;
    int treatment = 0;

    whenModal([](TBlockingMaterialDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parallel Support Material"));
        EXPECT_TRUE(dialog->VanrLVLPanel->isVisibleTo(dialog));
        EXPECT_FALSE(dialog->VanrIBeamPanel->isVisibleTo(dialog));
        EXPECT_EQ(dialog->VanrSelectTimber->currentText(), QStringLiteral("Radiata Pine"));
        EXPECT_EQ(dialog->VanrDepthEdit->currentText(), QStringLiteral("190"));
        // the user picks another width, then cancels
        dialog->VanrWidthEdit->setCurrentIndex(0);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand to make the dialog react as to a real pick.
        emit dialog->VanrWidthEdit->activated(0);
        dialog->CancelBtn->click();
    });
    EXPECT_FALSE(ShowBlockingMaterialDlg(nullptr, p, QStringLiteral("Standard"), p, p, data.client, false, material,
                                         grade, depth, width, treated, treatment));
    EXPECT_EQ(material, QStringLiteral("Radiata Pine"));
    EXPECT_EQ(width, QStringLiteral("45"));
    EXPECT_EQ(depth, QStringLiteral("190"));

    whenModal([](TBlockingMaterialDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Blocking Material"));
        const int w35 = dialog->VanrWidthEdit->findText(QStringLiteral("35"));
        ASSERT_GE(w35, 0);
        dialog->VanrWidthEdit->setCurrentIndex(w35);
        emit dialog->VanrWidthEdit->activated(w35);
        dialog->OKBtn->click();
    });
    // The flag before the material selects the title: true gives "Blocking Material", false
    // "Parallel Support Material".
    EXPECT_TRUE(ShowBlockingMaterialDlg(nullptr, p, QStringLiteral("Standard"), p, p, data.client, true, material,
                                        grade, depth, width, treated, treatment));
    EXPECT_EQ(material, QStringLiteral("Radiata Pine"));
    EXPECT_EQ(grade, QStringLiteral("MGP12"));
    EXPECT_EQ(width, QStringLiteral("35"));
    // The test fixes no depth for the new width, just that one is handed back.
    EXPECT_FALSE(depth.isEmpty());
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}
