/*
 * Two GUI tests drive the bracket cost dialog and the schedule of selected connections, each on a
 * temporary program folder filled by copyConnectionData. A modal dialog holds up the call that
 * opens it, so the answers are queued first with whenModal and run inside the dialog's event loop.
 * What the answer captures is checked once that call has returned. The first test goes through the
 * main window's menu and then reads the profile from disk. The second opens the dialog directly
 * and draws the schedule again without it to compare the heights.
 */
#include "takeoff/editor/TMainform.h"

#include "core/files/TKXIniFile.h"
#include "core/print/KXFontMap.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/TSelectedConnectionsDlg.h"
#include "programs/connections/TSetCostsDlg.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/outputs/Brivane1.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Call this before the code that opens the dialog, since that code does not return until the
// dialog closes. Seen and whatever Answer captures by reference must live until the timer has
// fired.
template <typename D>
void whenModal(std::function<void(D*)> Answer, bool* Seen)
{
    // The timer fires once, on the first pass of an event loop. If events are processed before the
    // dialog is up, Seen becomes false and there is no second try.
    QTimer::singleShot(0, [Answer = std::move(Answer), Seen] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        *Seen = dialog != nullptr;
        // The cast gives null for a modal widget of another type too. That widget is closed so the
        // waiting call can return and the test fails on Seen instead of hanging.
        if (dialog)
            Answer(dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

// The shipped catalogue, nail list and bracket pictures in the program folder.
void copyConnectionData(TakeoffProgramFolder& program)
{
    program.copyShippedData();
    const QDir pictures(QStringLiteral(LUMORA_SOURCE_DIR "/data/CONNECT/"));
    QDir().mkpath(program.folder.file(QStringLiteral("CONNECT")));
    // QFile::copy does not create folders, hence the mkpath above.
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), program.folder.file(QStringLiteral("CONNECT/") + name));
}

} // namespace

TEST(TMainformConnections, SetCostsOfBracketsShowsTheDialogAndTheProfileKeepsTheCostTyped)
{
    TakeoffProgramFolder program;
    copyConnectionData(program);
    program.link(1, "LUMORA.EXE");
    program.job(1);
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();

    bool seen = false;
    QString title;
    QStringList names;
    whenModal<TSetCostsDlg>(
        [&](TSetCostsDlg* d) {
            title = d->windowTitle();
            // isVisibleTo asks whether the panel would show along with its dialog, so the result
            // does not depend on the dialog being on the screen.
            EXPECT_FALSE(d->CostProfilePanel->isVisibleTo(d));   // user 0: the default profile only
            for (int r = 0; r < d->StringGrid2->rowCount(); ++r)
                names << d->StringGrid2->item(r, 0)->text();
            // The names were gathered from row 0 without gaps, so an index in the list is also the
            // grid row; indexOf gives -1 for a missing name.
            const int row = int(names.indexOf(QStringLiteral("TMH 240/45")));
            ASSERT_GE(row, 0);
            // The third decimal is there to test the rounding: 12.345 is expected in the profile
            // as 12.35, and the 250 below as 250.00.
            d->StringGrid2->item(row, 1)->setText(QStringLiteral("12.345"));
            d->StringGrid2->item(row, 2)->setText(QStringLiteral("250"));
            d->OKBtn->click();
        },
        &seen);
    QAction* setCosts = windowAction(window, QStringLiteral("Set Costs Of Brackets"));
    ASSERT_NE(setCosts, nullptr);
    setCosts->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Set Costs"));
    // the seven brackets sorted by picture, then the priced nail and screw boxes
    ASSERT_GE(names.size(), 7);
    EXPECT_EQ(names.mid(0, 7), QStringList({"JH 140/45", "JH 190/45", "JH 240/45", "JH 290/45", "TMH 190/45",
                                            "TMH 240/45", "TMH 290/45"}));
    EXPECT_TRUE(names.contains(QStringLiteral("0.5 kg Box of 3.15x35 nails")));

    const QString db = window.session().SystemData->GetDataBaseSystemPath(program.folder.path(), false);
    const TKXIniFile profile(db + QStringLiteral("COST PROFILES/BRACKET COSTS/DEFAULT.DTA"));
    // The default passed is an empty string, so a missing key fails the comparison.
    EXPECT_EQ(profile.ReadString(QStringLiteral("Cost"), QStringLiteral("TMH 240/45"), QString()), "12.35");
    EXPECT_EQ(profile.ReadString(QStringLiteral("Cost Per Box"), QStringLiteral("TMH 240/45"), QString()), "250.00");
    EXPECT_EQ(profile.ReadString(QStringLiteral("Profile"), QStringLiteral("Profile"), QString()), "DEFAULT");
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
}

TEST(SelectedConnectionsDlg, TheScheduleOfTheSelectionsIsDrawnAndGrowsUntilItFits)
{
    TakeoffProgramFolder program;
    copyConnectionData(program);
    TakeoffProgramSetup::SetUp();
    ScriptedPrompts prompts;
    TLumoraSystemData settings(program.folder.path(), nullptr);
    TLumoraClientdata client;
    client.Init(false);
    client.PutJobName(QStringLiteral("Corner House"));
    TSelectedDetails selections;
    // a selection per picture and fixing option: 28 rows
    const QStringList pictures = QDir(program.folder.file(QStringLiteral("CONNECT"))).entryList(QDir::Files);
    // The row count below rests on this: 7 pictures times 4 options make 28 selections.
    ASSERT_EQ(pictures.size(), 7);
    // One counter runs through both loops, so the marks do not repeat: the first selection gets B0
    // and B100, the last B27 and B127.
    int i = 0;
    for (const QString& picture : pictures)
        for (int option = 1; option <= 4; ++option, ++i)
            selections.PutConnectDetails(QStringLiteral("B%1,B%2,").arg(i).arg(i + 100), picture,
                                         QStringLiteral("Selection %1").arg(i), option);
    ASSERT_EQ(selections.entries().size(), 28);
    const QString folder = program.folder.path();

    bool seen = false;
    QImage drawn;
    QSize viewport;
    whenModal<TSelectedConnectionsDlg>(
        [&](TSelectedConnectionsDlg* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Selected Connections"));
            // The image and the sizes are taken while the dialog is open, because its widgets
            // cannot be relied on after the call returns.
            drawn = d->schedule();
            viewport = d->ScrollBox1->viewport()->size();
            EXPECT_EQ(d->PaintBox1->size(), drawn.size());
            // LUMORA_TEST_SHOTS names a folder to keep a picture of the view in
            if (const QByteArray shots = qgetenv("LUMORA_TEST_SHOTS"); !shots.isEmpty())
                d->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/selected-connections.png"));
            d->OKBtn->click();
        },
        &seen);
    EXPECT_TRUE(ShowSelectedDlg(nullptr, folder, settings, 0, client, selections));
    ASSERT_TRUE(seen);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_GE(drawn.width(), viewport.width());
    // 28 selections need more than the window's height: the bitmap grew
    EXPECT_GT(drawn.height(), viewport.height());
    // measured alone, the schedule needs what the bitmap holds
    const ConnectionScheduleRequest request{folder, settings, 0, client, selections};
    KXFont printFont;
    settings.GetFontRec(printFont);
    // The start size of 10 by 10 is smaller than any schedule, so the height comes from the
    // content. Equal heights show that the dialog's bitmap has no spare rows.
    const QImage alone = DrawSelectedSchedule(request, QSize(10, 10), KXFontMap::toQFont(printFont));
    EXPECT_EQ(alone.height(), drawn.height());
    // something is drawn on the white bitmap
    int dark = 0;
    // Every third pixel in both directions is sampled, about one in nine, and each comparison adds
    // 0 or 1 to the count.
    for (int y = 0; y < drawn.height(); y += 3)
        for (int x = 0; x < drawn.width(); x += 3)
            dark += drawn.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 100);
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
}
