// The dialogs a joist area's supports and blocking open, on their own
// with the shipped data, answered as the user would.

#include "core/guitests/GuiTestApp.h"
#include "dialogs/TBlockingMaterialDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "takeoff/dialogs/TMidSpanBlockingMaterialDlg.h"
#include "takeoff/dialogs/TParallelSupportDlg.h"
#include "takeoff/dialogs/tests/ParallelSupportJobFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The members are built in the order listed and before the constructor body runs, so the folder is
// there when the body copies files into it, and the scripted prompts are in place while a test
// shows its dialogs.
struct Shipped {
    TestFolder folder;
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    Shipped()
    {
        ensureGuiApp();
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        // entryList gives bare names of the plain files directly in the data folder, hence
        // absoluteFilePath for the source. The dialogs then work on the copies, and subfolders are
        // left out.
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        client.PutState(VIC);
    }
    QString path() const { return folder.path(); }
};

// Has to be called before the statement that opens the dialog, because that statement blocks until
// the dialog closes. The zero timer fires in the dialog's own event loop. An answer may call it
// again for a dialog opened from the first.
template <typename Dialog>
void whenModal(std::function<void(Dialog*)> Answer)
{
    // The closure owns Answer, as whenModal has returned by the time the timer fires.
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        // The cast gives null both when no modal dialog is up and when the one on top has another
        // type, so either case fails the test.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Answer(dialog);
    });
}

// The mid-span blocking values of a joist area, as the joist dialog hands them.
struct Blocking {
    QString material = QStringLiteral("Radiata Pine"), grade = QStringLiteral("MGP10"),
            depth = QStringLiteral("140"), width = QStringLiteral("45");
    bool treated = false;
    int treatmentClass = -1;
    // The index of the choice: 0 goes with CurrentMaterial, 1 with OtherMaterial and 2 with
    // CutToLengthBlocking, as the tests below check by opening on 2 and on 1 and by coming back
    // with 0.
    int selection = 2;

    // Blocks until the dialog is closed and returns true for OK, false for Cancel. The fields are
    // handed over to be written back, so after OK they hold the user's choice. One folder serves
    // for all three paths.
    bool show(const Shipped& data)
    {
        const QString p = data.path();
        return ShowMidSpanBlockingMaterialDlg(nullptr, p, p, p, QStringLiteral("Standard"), data.client, material,
                                              grade, depth, width, treated, treatmentClass, selection);
    }
};

// In the blocking material picker: the width 35 and OK.
void pickWidth35(TBlockingMaterialDlg* picker)
{
    // findText returns -1 when the shipped data has no such width, and the test then stops here
    // instead of selecting nothing.
    const int w35 = picker->VanrWidthEdit->findText(QStringLiteral("35"));
    ASSERT_GE(w35, 0);
    picker->VanrWidthEdit->setCurrentIndex(w35);
    // setCurrentIndex called from code does not emit activated, which Qt keeps for a choice made
    // by the user, so it is emitted by hand.
    emit picker->VanrWidthEdit->activated(w35);
    picker->OKBtn->click();
}

} // namespace

TEST(MidSpanBlockingMaterialDlg, OpensOnTheStoredChoiceAndCancelKeepsAMaterialChosenMeanwhile)
{
    Shipped data;
    Blocking b;
    whenModal<TMidSpanBlockingMaterialDlg>([](TMidSpanBlockingMaterialDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Midspan Blocking Material"));
        EXPECT_TRUE(d->choice(TMidSpanBlockingMaterialDlg::CutToLengthBlocking)->isChecked());
        EXPECT_FALSE(d->SelectBlockingMaterial->isVisibleTo(d));
        d->choice(TMidSpanBlockingMaterialDlg::OtherMaterial)->click();
        EXPECT_TRUE(d->SelectBlockingMaterial->isVisibleTo(d));
        // Armed before the click, which returns once the picker has been answered. The picked
        // width is then in the dialog's material(), while the caller's Blocking still holds 45.
        whenModal<TBlockingMaterialDlg>(pickWidth35);
        d->SelectBlockingMaterial->click();
        EXPECT_EQ(d->material().width, QStringLiteral("35"));
        d->CancelBtn->click();
    });
    EXPECT_FALSE(b.show(data));
    const Blocking unchanged;
    EXPECT_EQ(b.width, unchanged.width);
    EXPECT_EQ(b.selection, 2);
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(MidSpanBlockingMaterialDlg, OkHandsBackTheChosenMaterialWithTheChoiceShown)
{
    Shipped data;
    Blocking b;
    b.selection = 1;
    whenModal<TMidSpanBlockingMaterialDlg>([](TMidSpanBlockingMaterialDlg* d) {
        EXPECT_TRUE(d->SelectBlockingMaterial->isVisibleTo(d)) << "\"Other Material\" shows the button at once";
        whenModal<TBlockingMaterialDlg>(pickWidth35);
        d->SelectBlockingMaterial->click();
        d->choice(TMidSpanBlockingMaterialDlg::CurrentMaterial)->click();
        EXPECT_FALSE(d->SelectBlockingMaterial->isVisibleTo(d));
        d->OKBtn->click();
    });
    EXPECT_TRUE(b.show(data));
    EXPECT_EQ(b.selection, 0);
    EXPECT_EQ(b.material, QStringLiteral("Radiata Pine"));
    EXPECT_EQ(b.width, QStringLiteral("35")) << "the chosen material comes back with the current-material choice";
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(ParallelSupportDlg, ChangesReachTheAreaAtOnceAndCancelPutsThemBack)
{
    ensureGuiApp();
    ParallelSupportJob t;
    ScriptedPrompts prompts;
    const auto before = t.boundaries(t.singleSkin);
    whenModal<TParallelSupportDlg>([&t](TParallelSupportDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Parallel Support Conditions"));
        EXPECT_EQ(d->PlaceJoist->text(), QStringLiteral("Place Joist Over Support   "));
        // the wall and the joists beside it are drawn in black
        const QImage picture = d->Image1->pixmap().toImage();
        ASSERT_EQ(picture.size(), QSize(318, 209));
        int black = 0;
        // Counts exact black; the greys of smoothed edges do not add to it.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                black += picture.pixelColor(x, y) == Qt::black;
        EXPECT_GT(black, 100);
        d->PlaceJoist->click();
        EXPECT_TRUE(d->NumJoistsEdit->isEnabled());
        d->NumJoistsEdit->setValue(2);
        // Read while the dialog is still open. In the tuple, element 0 tells whether a joist is
        // placed over the support, 1 is the number of joists and 2 the alignment.
        for (const auto& b : t.boundaries(t.singleSkin))
            EXPECT_EQ(std::get<1>(b), 2) << "a change is stored at once";
        d->SetJoistsOutFromWallEdit->click();
        d->HalfJoistEdit->click();
        EXPECT_FALSE(d->FirstJoistSpacingEdit->isEnabled()) << "one joist spacing leaves no other distance";
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowParallelSupportDlg(nullptr, t.inputs(t.singleSkin)));
    const auto after = t.boundaries(t.singleSkin);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(std::get<1>(after[0]), std::get<1>(before[0]));
    // Makes the area the current one, which the set-out getter then reads. The set-out box was
    // clicked before Cancel, yet the mark reads -1.
    t.joists().SetJoistData(t.area, 1);
    EXPECT_EQ(t.joists().GetJoistSetoutfromElementMark(), -1);

    // The same area again, now closed with OK, so the changes must stay on its boundaries.
    whenModal<TParallelSupportDlg>([](TParallelSupportDlg* d) {
        d->PlaceJoist->click();
        d->JoistAlignmentEdit->button(ParallelSupportRules::External)->click();
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowParallelSupportDlg(nullptr, t.inputs(t.singleSkin)));
    for (const auto& b : t.boundaries(t.singleSkin)) {
        EXPECT_TRUE(std::get<0>(b));
        EXPECT_EQ(std::get<2>(b), int(ParallelSupportRules::External));
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}
