// The mark dialogs through the library's exports, offscreen, with the
// questions answered through the library's prompt callback.
#include "KelvracompInputDialogs_marks.h"

// ModalScript.h uses the widget class without including it
#include <QWidget>

#include "core/controls/PromptHandler.h"
#include "core/guitests/GuiTestApp.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/TestFolder.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString Job = QStringLiteral("JOB");

// Answers each prompt with Yes and keeps its text. The callback is set for the life of the object
// only, because the library holds a bare pointer to it as the context.
struct YesToAll {
    QList<QByteArray> texts;
    YesToAll() { KelvraInputSetPromptCallback(&YesToAll::answer, this); }
    ~YesToAll() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<YesToAll*>(context)->texts.append(QByteArray(request->Text));
        return mrYes;
    }
};

// Checks the named marks and leaves the others as they are; a name that is not in the list is
// passed over. A failed ASSERT here leaves only this helper, not the calling test.
void check(QDialog* d, const QStringList& marks)
{
    auto* list = d->findChild<QListWidget*>();
    ASSERT_TRUE(list);
    for (int i = 0; i < list->count(); ++i)
        if (marks.contains(list->item(i)->text()))
            list->item(i)->setCheckState(Qt::Checked);
}

// Reads the file itself and not a dialog's list. A "*" marks a record flagged as deleted that
// still has its place, and a file that cannot be opened gives an empty list.
QStringList records(const TestFolder& folder)
{
    MemberFileImage image;
    bool refused = false;
    if (image.open(mct_Australia, folder.path(), Job, {}, refused) != MemberFileImage::OpenResult::Opened)
        return {};
    TBeamDetails work;
    image.readAll(work);
    QStringList out;
    for (const MemberFileImage::Record& r : image.records())
        out.append((r.deleted ? QStringLiteral("*") : QString()) + r.name);
    return out;
}

} // namespace

TEST(MarkExports, TwoMarksDeletedAndOneRecoveredKeepTheirPlaces)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder folder;
    for (const char* name : {"A", "B", "C", "D"}) {
        TBeamDetails m;
        KELVRAcompconstants::InitBeamDetails(m);
        m.BM_Mark = QString::fromLatin1(name);
        m.LD_Mark = m.BM_Mark;
        m.CrossingStr = QStringLiteral("0");
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), Job, {}, m);
    }
    TKelvraSystemData settings(folder.path());
    // The mark dialogs are given only the settings, so the folder and the job must come from
    // there.
    settings.SysData.SD.LastFileName = Job;
    settings.SysData.SD.LastDataPath1 = folder.path();

    YesToAll prompts;
    whenModal<QDialog>([](QDialog* d) {
        check(d, {"B", "D"});
        d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    EXPECT_TRUE(ShowDeleteMarkDlg(&settings, nullptr, nullptr));
    EXPECT_EQ(prompts.texts, (QList<QByteArray>{"Do you wish to delete \"B\"?", "Do you wish to delete \"D\"?"}));
    // Deleting only flags a record: all four are still there in the old order, which is what lets
    // B come back to its place.
    EXPECT_EQ(records(folder), QStringList({"A", "*B", "C", "*D"}));

    whenModal<QDialog>([](QDialog* d) {
        auto* list = d->findChild<QListWidget*>();
        // The recover dialog lists only the flagged marks, B and D.
        ASSERT_EQ(list->count(), 2);
        check(d, {"B"});
        // Recovering does not close the dialog, so the script can look at the list again and then
        // close it.
        d->findChild<QPushButton*>(QStringLiteral("btnRecover"))->click();
        EXPECT_EQ(list->count(), 1); // refreshed: only D is still deleted
        d->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    });
    EXPECT_TRUE(ShowRecoverDeletedMarkDlg(&settings, nullptr, nullptr));
    EXPECT_EQ(records(folder), QStringList({"A", "B", "C", "*D"}));

    // No script is set here, as no dialog is expected to open.
    EXPECT_FALSE(ShowDeleteMarkDlg(nullptr, nullptr, nullptr)); // no settings: nothing
}
