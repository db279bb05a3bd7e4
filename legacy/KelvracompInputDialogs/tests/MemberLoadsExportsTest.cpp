/*
 * Checks the material check and the load dialogs through their exported functions, with handles
 * made by the matching create functions. The first test compares return values and prompt texts
 * and passes null handles; the second opens two dialogs, each worked by a script queued just
 * before the blocking call, and expects OK to return true and Cancel false.
 */
#include "KelvracompInputDialogs_members.h"

#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// Records prompt texts for as long as it lives. The callback holds this object's address, so the
// destructor has to unregister it.
struct Prompts {
    QList<QByteArray> texts;
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

// Kept at namespace scope so that the pointers from c_str() stay valid during the tests.
const std::string kDataBase = LUMORA_SOURCE_DIR "/data/";

} // namespace

TEST(MemberLoadsExports, TheMaterialCheckRunsOnTheHostsHandlesAndRefusesNull)
{
    TKelvracompData* member = KelvracompDataCreate();
    ASSERT_NE(member, nullptr);
    member->Putmat(QLatin1Char('T'));
    member->GetTimberRecord().Timber = QStringLiteral("I-Joist");
    member->GetTimberRecord().Grade = QStringLiteral("300x63");
    member->GetTimberRecord().NumberOf = 1;
    // Starts false, so the true found after the check was written by CheckMaterialData.
    bool limitState = false;
    {
        // The inner block ends the recording before the null calls below, which are judged by
        // their return values alone.
        Prompts prompts;
        EXPECT_TRUE(CheckMaterialData(true, false, 'T', member, "", kDataBase.c_str(), &limitState, nullptr, nullptr));
        EXPECT_TRUE(limitState);   // switched: no working-stress allowables for the shipped I-joist
        ASSERT_EQ(prompts.texts.size(), 1);
        EXPECT_TRUE(prompts.texts.first().endsWith("Limit State"));
        // The member still holds 'T'; the 'C' passed as argument is what leads to the concrete
        // refusal.
        EXPECT_FALSE(CheckMaterialData(true, false, 'C', member, "", kDataBase.c_str(), &limitState, nullptr, nullptr));
        EXPECT_EQ(prompts.texts.last(), QByteArray("Unable to design concrete at this stage"));
    }
    EXPECT_FALSE(CheckMaterialData(false, false, 'T', nullptr, "", kDataBase.c_str(), &limitState, nullptr, nullptr));
    // The place for the limit state result is required: null is refused even with a valid member.
    EXPECT_FALSE(CheckMaterialData(false, false, 'T', member, "", kDataBase.c_str(), nullptr, nullptr, nullptr));
    // This test does not call ensureGuiApp, so these three refusals have to come before a widget
    // is built.
    EXPECT_FALSE(ShowLoadHeadingsDlg(nullptr, nullptr, nullptr, true, true, ""));
    EXPECT_FALSE(ShowKelvraSetLoadsDlg(member, nullptr, nullptr, false, nullptr, nullptr, nullptr, ""));
    EXPECT_FALSE(ShowKelvraSelectMemberDlg(member, kDataBase.c_str(), nullptr, nullptr, nullptr, nullptr, false));
    KelvracompDataFree(member);
}

TEST(MemberLoadsExports, TheLoadDialogsRunThroughTheExports)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    TestFolder folder;
    const std::string f = folder.path().toStdString() + "/";
    TKelvracompData* member = KelvracompDataCreate();
    TKelvraSystemData* program = KelvraSystemDataCreate(f.c_str());
    TSystemData* system = SystemDataCreate(f.c_str());
    TKelvraCompCalcData* calc = KelvraCompCalcDataCreate();
    // Checks the four handles together before a dialog uses them. Each has its own free function,
    // called at the end once the dialogs have closed.
    ASSERT_TRUE(member && program && system && calc);
    // the library's own forms: their classes are not the test's
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Load Combination Data"));
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowLoadHeadingsDlg(member, nullptr, nullptr, true, true, f.c_str()));
    // Queued after the first dialog has returned, so each script meets the dialog it was written
    // for.
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Set Loads"));
        d->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(ShowKelvraSetLoadsDlg(member, nullptr, nullptr, true, system, calc, program, "ignored"));
    KelvraCompCalcDataFree(calc);
    SystemDataFree(system);
    KelvraSystemDataFree(program);
    KelvracompDataFree(member);
}
