/*
 * Runs the connection dialogs against temporary folders and checks what they show and what they
 * leave on disk. A script for a modal dialog is registered before the call that opens it, since
 * that call blocks until the script closes the dialog. The seen flags prove that a script really
 * ran, and the scripted prompts record the messages asked. The schedule test needs no dialog and
 * swaps the installed drawer instead.
 */
#include "programs/connections/ConnectionPictureList.h"
#include "programs/connections/TSelectedConnectionsDlg.h"
#include "programs/connections/TSetCostsDlg.h"
#include "programs/connections/TSetPicturesInOrderDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Adds a catalogue record and a file for its picture under CONNECT; the file's content is plain
// text, not an image. A failed ASSERT_TRUE leaves only this helper, and the test calling it goes
// on.
void bracket(const TestFolder& folder, const QString& picture, const QString& name)
{
    TConnectionDesignData d;
    d.PutFName(picture);
    d.PutConnectName(name);
    ASSERT_TRUE(d.Save(folder.path()));
    folder.write("CONNECT/" + picture, "picture");
}

} // namespace

TEST(TSetCostsDlg, TypingANewProfileKeepsThePreviousOnesCostsAndOKSavesTheNewOne)
{
    ensureGuiApp();
    TestFolder program;
    TestFolder db;
    ScriptedPrompts prompts;
    bracket(program, "JH.jpg", "JH 190/45");
    bracket(program, "TM.jpg", "TMH 240/45");
    db.write("COST PROFILES/BRACKET COSTS/DEFAULT.DTA", "[Cost]\nJH 190/45=4.10\n");

    bool seen = false;
    whenModal<TSetCostsDlg>([&](TSetCostsDlg* d) {
        seen = true;
        EXPECT_TRUE(d->CostProfilePanel->isVisibleTo(d));
        EXPECT_EQ(d->CostProfileSelect->currentText(), "DEFAULT");
        // Only a minimum is checked, because the nail box rows follow the two brackets.
        ASSERT_GE(d->StringGrid2->rowCount(), 2);
        EXPECT_EQ(d->StringGrid2->item(0, 0)->text(), "JH 190/45");
        EXPECT_EQ(d->StringGrid2->item(0, 1)->text(), "4.10");
        EXPECT_FALSE(d->StringGrid2->item(0, 0)->flags() & Qt::ItemIsEditable);
        // the nail boxes have no box cost to type
        const int last = d->StringGrid2->rowCount() - 1;
        EXPECT_EQ(d->StringGrid2->item(last, 2)->text(), "-");
        EXPECT_FALSE(d->StringGrid2->item(last, 2)->flags() & Qt::ItemIsEditable);
        // This cost belongs to DEFAULT and is not saved by any click; the change of profile below
        // has to carry it over.
        d->StringGrid2->item(0, 1)->setText("4.50");
        d->CostProfileSelect->lineEdit()->setText("BUILDERS");
        // Setting the text from code does not emit editingFinished, so the test emits it to stand
        // for the user leaving the edit.
        emit d->CostProfileSelect->lineEdit()->editingFinished();
        EXPECT_EQ(d->rules().CurrentProfile(), "BUILDERS");
        EXPECT_NE(d->CostProfileSelect->findText("BUILDERS"), -1);
        // The new profile starts without costs; 4.50 here would mean that the old profile's rows
        // had leaked into it.
        EXPECT_EQ(d->StringGrid2->item(0, 1)->text(), "0.00");
        d->StringGrid2->item(1, 1)->setText("8");
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowSetCostsDlg(nullptr, program.path(), db.path(), QString(), 1));
    ASSERT_TRUE(seen);
    // Both profiles are read afresh from the folder, so the values come from the files and not
    // from the dialog. DEFAULT holds 4.5 although BUILDERS was current when OK was clicked.
    const TConnectCostData defaults(program.path(), db.path(), QString(), QString(), "DEFAULT", false, 1);
    EXPECT_DOUBLE_EQ(defaults.GetCost("JH 190/45"), 4.5);
    const TConnectCostData builders(program.path(), db.path(), QString(), QString(), "BUILDERS", false, 1);
    EXPECT_DOUBLE_EQ(builders.GetCost("TMH 240/45"), 8.0);
    // The 4.50 typed before the change must not turn up in the new profile.
    EXPECT_DOUBLE_EQ(builders.GetCost("JH 190/45"), 0.0);
    QStringList profiles;
    LoadBracketCostProfileList(db.path(), QString(), profiles);
    EXPECT_EQ(profiles, QStringList({"DEFAULT", "BUILDERS"}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TSetPicturesInOrderDlg, UpDownAndOKWriteTheOrder)
{
    ensureGuiApp();
    TestFolder program;
    ScriptedPrompts prompts;
    bracket(program, "A.jpg", "Hanger A");
    bracket(program, "B.jpg", "Hanger B");
    ConnectionPictureList::TConnectDataList list;
    ConnectionPictureList::LoadList(program.path(), list);
    bool seen = false;
    whenModal<TSetPicturesInOrderDlg>([&](TSetPicturesInOrderDlg* d) {
        seen = true;
        ASSERT_EQ(d->ListBox1->count(), 2);
        EXPECT_EQ(d->ListBox1->item(0)->text(), "A.jpg, Hanger A");
        EXPECT_EQ(d->ListBox1->currentRow(), 0);
        // Row 0 is selected, so A.jpg moves to row 1 and the selection follows it; the order is
        // then B.jpg, A.jpg.
        d->DownBtn->click();
        EXPECT_EQ(d->ListBox1->item(1)->text(), "A.jpg, Hanger A");
        EXPECT_EQ(d->ListBox1->currentRow(), 1);
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowSetPicturesInOrder(nullptr, program.path(), list));
    ASSERT_TRUE(seen);
    EXPECT_EQ(ConnectionPictureList::ReadPictureOrder(program.path()), QStringList({"B.jpg", "A.jpg"}));
    // Loading again shows that the saved order is also used, not just written.
    ConnectionPictureList::LoadList(program.path(), list);
    EXPECT_EQ(list.first().Name, "B.jpg");

    // with no pictures the buttons stay off and the dialog says why
    whenModal<TSetPicturesInOrderDlg>([&](TSetPicturesInOrderDlg* d) {
        EXPECT_FALSE(d->OKBtn->isEnabled());
        EXPECT_FALSE(d->UpBtn->isEnabled());
        // With OK off, Cancel is the script's way to end the modal call, which then returns false.
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowSetPicturesInOrder(nullptr, program.path(), {}));
    EXPECT_EQ(prompts.texts(), QStringList{"Generate a list of pictures first"});
}

TEST(DrawSelectedSchedule, TheBitmapGrowsToWhatTheDrawingNeeds)
{
    ensureGuiApp();
    TestFolder program;
    TLumoraSystemData settings(program.path(), nullptr);
    TLumoraClientdata client;
    TSelectedDetails selections;
    // The request stores a reference to the path, so the string is kept in a local that lives as
    // long.
    const QString folder = program.path();
    const ConnectionScheduleRequest request{folder, settings, 0, client, selections};

    // without the takeoff's schedule the view says it is missing
    const QImage missing = DrawSelectedSchedule(request, QSize(10, 10), QApplication::font());
    // The drawer asks for 40 more than the text on each axis. The checks require only the leading
    // 20, which leaves room for small differences between the two ways of measuring.
    const QSize text = QFontMetrics(QApplication::font()).size(0, TSelectedConnectionsDlgServices::ScheduleMissing);
    EXPECT_GE(missing.width(), 20 + text.width());
    EXPECT_GE(missing.height(), 20 + text.height());
    // A white bitmap of the right size would pass the checks above, so dark pixels are counted to
    // prove that text was painted.
    int dark = 0;
    for (int y = 0; y < missing.height(); ++y)
        for (int x = 0; x < missing.width(); ++x)
            dark += missing.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 20);

    // a drawing that needs more than the first size is drawn again larger
    QList<QSize> asked;
    // The drawer before is kept so that the test can put it back at its end.
    const auto before = TSelectedConnectionsDlgServices::install(
        [&](KXCanvas& Canvas, KXCanvas&, int& MaxY, int& MaxX, const ConnectionScheduleRequest&) {
            Canvas.rectangle(0, 0, 10, 10);
            MaxX = 900;
            MaxY = asked.isEmpty() ? 700 : 1500;   // the table needs more once it is wider
            asked << QSize(MaxX, MaxY);
        });
    const QImage grown = DrawSelectedSchedule(request, QSize(300, 200), QApplication::font());
    // The first pass at 300 x 200 is asked for 900 x 700, the second for 900 x 1500, and the third
    // asks for the same again and ends the loop: three calls.
    EXPECT_EQ(grown.size(), QSize(900, 1500));
    EXPECT_EQ(asked.size(), 3);
    // a drawing that always asks for more stops at a size a screen can hold
    TSelectedConnectionsDlgServices::install(
        [](KXCanvas&, KXCanvas&, int& MaxY, int& MaxX, const ConnectionScheduleRequest&) {
            MaxX = 5;
            MaxY = 1 << 30;
        });
    // The width of 5 is below the 300 given, so 300 stays. The height of 1073741824 is cut to
    // 16000, and the second pass finds nothing left to grow.
    EXPECT_EQ(DrawSelectedSchedule(request, QSize(300, 200), QApplication::font()).size(), QSize(300, 16000));
    // The slot is shared by the whole process, so a drawer left in it would also serve later
    // tests.
    TSelectedConnectionsDlgServices::install(before);
}
