/*
 * Drives the roof load width calculator as a user would, then checks the roof sketch and the
 * service that opens the dialog. A calculator test packs its inputs into a mark, queues a script
 * with whenModal and opens the dialog, whose event loop runs the script while the opening call
 * blocks. The script must therefore be queued before that call, and the results list and the
 * mark's changed flag are checked after it returns. The test of the results list builds the dialog
 * directly instead and clicks its buttons without an event loop.
 */
#include "design/dialogs/TRLWCalculateDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/RoofSketch.h"
#include "testsupport/ModalScript.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

TDesignData markWith(const RLWSettings& s)
{
    TDesignData mark;
    RLWCalculateRules::StoreRLWSettings(mark, s);
    // Clears the flag after the settings are stored, so that a changed mark at the end of a test
    // can only be the dialog's doing.
    mark.PutDataChanged(false);
    return mark;
}

// Counts by adding the comparison itself, 1 for a match and 0 otherwise. The limits admit strong
// reds only: (255, 0, 0) counts, a pale (255, 128, 128) does not.
int redPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

// Lightness is the mean of the largest and smallest channel, so pure red comes to about 127 and
// stays out of this count. Dimension lines thus cannot make up for missing walls.
int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).lightness() < 100;
    return n;
}

} // namespace

TEST(RLWCalculateDlg, OneVariableAcceptsWallBAndStoresTheInputs)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    RLWSettings s;
    s.RLWSelRoofType = 0;
    s.RLWSpan = 8000;
    s.RLWLHEave = 600;
    s.RLWRHEave = 300;
    TDesignData mark = markWith(s);
    QStringList results{QStringLiteral("stale")};
    // Runs inside the ShowRLWCalculateDlg call below. The first figures are half the span plus the
    // eave: 8000/2 + 600 = 4600 and 8000/2 + 300 = 4300.
    whenModal<TRLWCalculateDlg>([](TRLWCalculateDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("RLW Calculator"));
        EXPECT_EQ(d->WallALabel->text(), QStringLiteral("4600 mm"));
        EXPECT_EQ(d->WallBLabel->text(), QStringLiteral("4300 mm"));
        // isVisibleTo asks whether the control would show if the dialog did, so the answer does
        // not depend on the window itself being on screen.
        EXPECT_FALSE(d->WallCLabel->isVisibleTo(d));
        EXPECT_FALSE(d->AcceptBtn->isVisibleTo(d));
        EXPECT_TRUE(d->AcceptWallBBtn->isVisibleTo(d));
        EXPECT_FALSE(d->AcceptWallCBtn->isEnabled());
        EXPECT_FALSE(d->WallAVariableSelect->isVisibleTo(d));
        // the user makes it a coupled roof with a strutted ridge
        d->SelRoofTypeEdit->setCurrentIndex(2);
        EXPECT_TRUE(d->CoupleRoofPanel->isVisibleTo(d));
        EXPECT_TRUE(d->IsRidgeStructedSelect->isVisibleTo(d));
        d->IsRidgeStructedSelect->setChecked(true);
        // With the ridge strutted the wall takes a quarter of the span: 8000/4 + 300 = 2300. The
        // label must follow the change at once, before anything is accepted.
        EXPECT_EQ(d->WallBLabel->text(), QStringLiteral("2300 mm"));
        d->AcceptWallBBtn->click();
    });
    ASSERT_TRUE(ShowRLWCalculateDlg(nullptr, mark, {QStringLiteral("4 LW0 Roof load width")}, results));
    // Holds the bare number without the label's "mm", and the "stale" entry is gone.
    EXPECT_EQ(results, QStringList{QStringLiteral("2300")});
    EXPECT_TRUE(mark.GetDataChanged());
    // Reads the mark back to show that the choices made in the dialog, not the ones it was opened
    // with, were stored.
    const RLWSettings back = RLWCalculateRules::LoadRLWSettings(mark);
    EXPECT_EQ(back.RLWSelRoofType, 2);
    EXPECT_TRUE(back.RLWRidgeStruted);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The calculator's answer stands alone in the results list, however the
// dialog is started; a cancelled one leaves it empty.
TEST(RLWCalculateDlg, TheResultsListIsEmptiedAtItsStart)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    RLWSettings s;
    s.RLWSelRoofType = 0;
    s.RLWSpan = 8000;
    s.RLWLHEave = 600;
    s.RLWRHEave = 300;
    TDesignData mark = markWith(s);
    QStringList results{QStringLiteral("stale")};
    {
        // The list is emptied by the constructor already, before any button is pressed, and the
        // caller's own list is the one changed. It must therefore outlive the dialog.
        TRLWCalculateDlg dialog(nullptr, mark, {QStringLiteral("4 LW0 Roof load width")}, results);
        EXPECT_TRUE(results.isEmpty());
        dialog.AcceptWallBBtn->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(results, QStringList{QStringLiteral("4300")});
    // Filled again, so that the empty list after the cancel is due to the second dialog and not
    // left from the first.
    results = QStringList{QStringLiteral("stale")};
    {
        TRLWCalculateDlg dialog(nullptr, mark, {QStringLiteral("4 LW0 Roof load width")}, results);
        dialog.CanvelBtn->click();
    }
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(RLWCalculateDlg, SeveralVariablesRefuseAClashThenAssignEachWall)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    RLWSettings s;
    s.RLWSelRoofType = 3;
    s.RLWCombination = 0;
    s.RLWSpan = 6000;
    s.RLWLHEave = 300;
    s.RLWRHEave = 200;
    TDesignData mark = markWith(s);
    const QStringList variables = {QStringLiteral("4 LW0 Left wall width"), QStringLiteral("5 LW1 Right wall width"),
                                   QStringLiteral("6 LW2 Middle wall width")};
    QStringList results;
    whenModal<TRLWCalculateDlg>([](TRLWCalculateDlg* d) {
        EXPECT_TRUE(d->AcceptBtn->isVisibleTo(d));
        EXPECT_FALSE(d->AcceptWallABtn->isVisibleTo(d));
        EXPECT_TRUE(d->WallCLabel->isVisibleTo(d));
        // Three variables plus the leading "Not Used" make four entries, so index 1 is the first
        // variable and index 0 assigns none.
        EXPECT_EQ(d->WallAVariableSelect->count(), 4);
        EXPECT_EQ(d->WallAVariableSelect->currentText(), QStringLiteral("Not Used"));
        // wall C is the middle: 6000/2
        EXPECT_EQ(d->WallCLabel->text(), QStringLiteral("3000 mm"));
        d->WallAVariableSelect->setCurrentIndex(1);
        // Walls A and B now both point at the first variable, which the first Accept has to
        // refuse.
        d->WallBVariableSelect->setCurrentIndex(1);
        d->AcceptBtn->click();
        ASSERT_TRUE(d->isVisible()) << "a clash keeps the dialog open";
        d->WallBVariableSelect->setCurrentIndex(2);
        d->WallCVariableSelect->setCurrentIndex(3);
        d->AcceptBtn->click();
    });
    ASSERT_TRUE(ShowRLWCalculateDlg(nullptr, mark, variables, results));
    // Exactly one message: the clash raised it, and the second Accept, with three different
    // variables, raised none.
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral(
                  "You have assigned wall A and wall B to the same variable. Fix this before continuing.")});
    // The answers stand in the order of the variables. The outer walls fit a quarter of the span
    // plus their eave, 6000/4 + 300 = 1800 and 6000/4 + 200 = 1700.
    EXPECT_EQ(results, (QStringList{QStringLiteral("1800"), QStringLiteral("1700"), QStringLiteral("3000")}));
}

// Roof type 3 with combination 2 is the verandah, where the right eave's field carries another
// caption. Leaving that roof type has to restore both the caption and its indent.
TEST(RLWCalculateDlg, VerandahCaptionNoSpanAndCancel)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    RLWSettings s;
    s.RLWSelRoofType = 3;
    s.RLWCombination = 2;
    TDesignData mark = markWith(s);
    QStringList results;
    whenModal<TRLWCalculateDlg>([](TRLWCalculateDlg* d) {
        EXPECT_EQ(d->RHEaveLabel->text(), QStringLiteral("Main RLW (mm)"));
        EXPECT_EQ(d->RHEaveLabel->indent(), 0);
        EXPECT_FALSE(d->CoupleRoofPanel->isVisibleTo(d));
        EXPECT_FALSE(d->AcceptWallABtn->isEnabled()) << "no span, nothing to accept";
        EXPECT_EQ(d->WallALabel->text(), QStringLiteral("0"));
        d->SelRoofTypeEdit->setCurrentIndex(1);
        EXPECT_EQ(d->RHEaveLabel->text(), QStringLiteral("RH Eave (mm)"));
        EXPECT_EQ(d->RHEaveLabel->indent(), 7) << "back at its place as laid out";
        d->CanvelBtn->click();
    });
    EXPECT_FALSE(ShowRLWCalculateDlg(nullptr, mark, {}, results));
    EXPECT_TRUE(results.isEmpty());
    // The roof type was changed in the dialog before the cancel, yet the mark must not count as
    // changed.
    EXPECT_FALSE(mark.GetDataChanged());
}

TEST(RoofSketch, EachRoofIsDrawnAndSavedForViewing)
{
    ensureGuiApp();
    const QString out = QDir::temp().filePath(QStringLiteral("lumora-roof-sketches"));
    QDir().mkpath(out);
    struct Case {
        const char* name;
        // These go to RLWSelRoofType, RLWNonCouple, RLWCombination and RLWNoUnderPurlin in that
        // order. Cathedral and skillion share type 1 and differ only in kind.
        int type, kind, combination, purlins;
    };
    const Case cases[] = {
        {"truss", 0, 0, 0, 0},     {"cathedral", 1, 0, 0, 0},  {"skillion", 1, 1, 0, 0},
        {"coupled", 2, 0, 0, 2},   {"cath-conv", 3, 0, 0, 1},  {"cath-truss", 3, 0, 1, 1},
        {"verandah", 3, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RLWSettings s;
        s.RLWSelRoofType = c.type;
        s.RLWNonCouple = c.kind;
        s.RLWCombination = c.combination;
        s.RLWNoUnderPurlin = c.purlins;
        s.RLWSpan = 7200;
        s.RLWPitch = 22.5;
        s.RLWLHEave = 600;
        s.RLWRHEave = 2400;
        // The new image's pixels are not initialised, so the sketch has to paint its own
        // background for the counts below to mean anything.
        QImage image(420, 260, QImage::Format_RGB32);
        ASSERT_TRUE(RoofSketch::DrawRoofSketch(image, s, RLWCalculateRules::PanelRules(s)));
        EXPECT_GT(redPixels(image), 100) << "dimension lines and captions";
        EXPECT_GT(darkPixels(image), 300) << "walls and rafters";
        // The PNG is for looking at; the verdict rests on the two pixel counts.
        image.save(out + QLatin1Char('/') + QString::fromLatin1(c.name) + QStringLiteral(".png"));
    }
    RLWSettings none;
    QImage blank(100, 80, QImage::Format_RGB32);
    // Starts black so that a white centre pixel proves the sketch cleared the image even though it
    // had no roof to draw and returned false.
    blank.fill(Qt::black);
    EXPECT_FALSE(RoofSketch::DrawRoofSketch(blank, none, RLWCalculateRules::PanelRules(none)));
    EXPECT_EQ(blank.pixelColor(50, 40), QColor(Qt::white));
}

TEST(DesignDialogsService, InstalledServiceOpensTheRealDialogs)
{
    ensureGuiApp();
    // Keeps whatever service was installed and puts it back at the end, so the tests that follow
    // find the state they had.
    DesignProgramDialogs* previous = DesignProgramDialogServices::install(nullptr);
    DesignDialogsService::InstallDesignDialogs();
    TDesignData mark;
    QStringList results;
    whenModal<TRLWCalculateDlg>([](TRLWCalculateDlg* d) { d->CanvelBtn->click(); });
    EXPECT_FALSE(DesignProgramDialogServices::current().ShowRLWCalculateDlg(mark, {}, results));
    DesignProgramDialogServices::install(previous);
}
