// The end support dialog on its own, answered as the user would, with a
// stub connection selector where it asks for a bracket.

#include "core/files/TKXIniFile.h"
#include "core/controls/TKELVRAWrapButton.h"
#include "core/guitests/GuiTestApp.h"
#include "dialogs/TBlockingMaterialDlg.h"
#include "takeoff/dialogs/TEndSupportDlg.h"
#include "takeoff/dialogs/tests/EndSupportJobFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using R = EndSupportRules;

// Answer runs on the dialog once it is up; a dialog that an answer left
// open is closed after a while, so that a failing test never hangs.
void whenModal(std::function<void(TEndSupportDlg*)> Answer)
{
    // Must be called before the dialog is opened, as opening it blocks the test. The answer is
    // moved into the lambda because this function returns long before it runs; what an answer
    // captures by reference has to live until the dialog closes.
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        auto* dialog = qobject_cast<TEndSupportDlg*>(QApplication::activeModalWidget());
        // Leaves the lambda if something other than the end support dialog is on top, so the
        // answer is never run on a null pointer.
        ASSERT_NE(dialog, nullptr);
        // The dialog is the timer's context object, so the pending call is dropped when the dialog
        // is destroyed. 15000 ms is longer than the two waits of 5000 ms that one answer makes
        // below, so a slow selector is not cut off.
        QTimer::singleShot(15000, dialog, &QDialog::reject);
        Answer(dialog);
    });
}

// Polls the condition while keeping the event loop alive, so that the dialog can notice the
// selector ending while the test waits inside it. A condition that already holds returns at once,
// and one last look is taken after the limit.
bool waitFor(const std::function<bool()>& Done, int Limit)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Limit) {
        if (Done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The pause keeps the loop from using a whole processor while there are no events to
        // handle.
        QThread::msleep(10);
    }
    return Done();
}

// A stub connection selector: a shell script run in the program folder.
void writeSelector(EndSupportJob& t, const QByteArray& Body)
{
    // The script first changes to its own folder, so the plain file names in Body refer to the
    // program folder whatever directory it is started from.
    t.p.j.folder.write(QStringLiteral("LUMORACONNECTIONS"), "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + Body);
    // A newly written file does not normally carry the execute permission, and without it the
    // script could not be started as a program.
    QFile::setPermissions(t.p.j.folder.file(QStringLiteral("LUMORACONNECTIONS")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The selector choosing "HB190" with fixing 2, keeping what it was asked.
const QByteArray answeringSelector = "cp BracketsLink.Dta asked.txt\n"
                                     "printf '[1]\\n1=HB190\\n2=2\\n' > SelectedConnect.dta\n"
                                     "rm BracketsLink.Dta\n";

// Counts the pixels that are exactly black, so grey edge pixels from smoothed lines are left out.
// A label without a picture gives an image of size 0 and the count 0.
int blackPixels(const QLabel* Image)
{
    const QImage picture = Image->pixmap().toImage();
    int black = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            black += picture.pixelColor(x, y) == Qt::black;
    return black;
}

} // namespace

TEST(EndSupportDlg, OpensWithThePlansWordingAndTheSupportDrawnAndCancelKeepsTheJoist)
{
    ensureGuiApp();
    EndSupportJob t;
    ScriptedPrompts prompts;
    // A known starting value, so that the check after Cancel can tell an untouched joist from one
    // that took the dialog's choice.
    t.boundary().PutJoistBoundaryBearingDistance(R::FullBearing);
    struct Case { bool floorPlan; const char* add; const char* distance; };
    for (const Case c : {Case{false, "Add Overhang", "Overhang distance"},
                         Case{true, "Add Cantilever", "Cantilever distance"}}) {
        SCOPED_TRACE(c.add);
        // The plan flag of floor 1 decides the wording: false gives the overhang texts, true the
        // cantilever texts. The stored support is the same in both rounds.
        t.job().PutFloorPlan(1, c.floorPlan);
        whenModal([c](TEndSupportDlg* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("End Bearing Setup"));
            EXPECT_EQ(d->Overhangedit->text(), QString::fromLatin1(c.add));
            EXPECT_EQ(d->OHDistLabel->text(), QString::fromLatin1(c.distance));
            EXPECT_EQ(d->BearCanvas->pixmap().size(), QSize(238, 248));
            EXPECT_GT(blackPixels(d->BearCanvas), 100) << "the wall and the joist end are drawn";
            // isVisibleTo asks whether the panel would show inside the dialog, so it follows the
            // panel's own state and not whether the window is on screen.
            EXPECT_TRUE(d->BlockingPanel->isVisibleTo(d));
            EXPECT_FALSE(d->ButtIntoPanel->isVisibleTo(d));
            // The panels open step by step: the overhang choice shows its distance, and a distance
            // such as 600 brings up the blocking at the end of the overhang.
            d->Overhangedit->click();
            EXPECT_TRUE(d->OHPanel->isVisibleTo(d));
            EXPECT_FALSE(d->OutSideFaceEdit->isVisibleTo(d)) << "no outside face on a single-skin wall";
            d->OHDistEdit->setValue(600);
            EXPECT_TRUE(d->EndOHBlockingPanel->isVisibleTo(d));
            // A joist that butts into its support has neither an overhang nor blocking over the
            // wall, so both go, even though the overhang had just been chosen.
            d->BearLengthSelect->button(R::ButtsInto)->click();
            EXPECT_TRUE(d->ButtIntoPanel->isVisibleTo(d));
            EXPECT_FALSE(d->Overhangedit->isVisibleTo(d));
            EXPECT_FALSE(d->BlockingPanel->isVisibleTo(d));
            d->CancelBtn->click();
        });
        // Blocks until the queued answer has closed the dialog, and returns false for Cancel.
        EXPECT_FALSE(ShowEndSupportDlg(nullptr, t.joistInputs()));
        // The dialog stood at ButtsInto with an overhang when it was cancelled. Neither may have
        // reached the joist.
        EXPECT_EQ(t.boundary().GetJoistBoundaryBearingDistance(), R::FullBearing);
        EXPECT_FALSE(t.boundary().GetJoistBoundaryAddOH());
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The refusal comes at OK, not when the material is picked, and one dialog is used for both the
// refused and the accepted answer.
TEST(EndSupportDlg, TheRimBoardOfASolidTimberJoistIsRefusedAndTheDialogStaysOpen)
{
    ensureGuiApp();
    EndSupportJob t;
    t.boundary().PutJoistBoundaryBearingDistance(R::FullBearing);
    ScriptedPrompts prompts;
    whenModal([](TEndSupportDlg* d) {
        // The material choices belong to the end blocking, so it is switched on first. Their
        // button numbers are also the stored values: 1 is the rim board, 3 the blocking cut to
        // length.
        d->ApplyBlockingEdit->click();
        ASSERT_EQ(d->BlockingMaterialEdit->buttons().size(), 5);
        EXPECT_EQ(d->BlockingMaterialEdit->button(1)->text(), QStringLiteral("Vesk Rim"));
        EXPECT_EQ(d->BlockingMaterialEdit->button(3)->text(), QStringLiteral("Cut to Length Blocking"));
        d->BlockingMaterialEdit->button(1)->click();
        // The fixture's joist is solid timber, so the rim board is turned down with a message. The
        // choice falls back to button 0 and the dialog stays open for another one.
        d->OKBtn->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->BlockingMaterialEdit->button(0)->isChecked());
        d->BlockingMaterialEdit->button(3)->click();
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowEndSupportDlg(nullptr, t.joistInputs()));
    EXPECT_EQ(prompts.texts(), QStringList(QStringLiteral("DOLVANE blocking can only be used with Timber I-Joists.")));
    EXPECT_TRUE(t.boundary().GetJoistBoundaryApplyEndBlocking());
    // The stored 3 is the number of the button pressed after the refusal; nothing of the refused 1
    // is left.
    EXPECT_EQ(t.boundary().GetNewBlockingMaterialSelection(), 3);
}

TEST(EndSupportDlg, AMaximumBearingLengthBelow35GivesTheRange35To35)
{
    ensureGuiApp();
    EndSupportJob t;
    EndSupportInputs in = t.joistInputs();
    // A maximum of 10 lies below the smallest bearing length of 35. The upper end is raised to 35,
    // since a range from 35 down to 10 would have no valid value.
    in.MaximumBearingLength = 10;
    whenModal([](TEndSupportDlg* d) {
        d->BearLengthSelect->button(R::SpecificBearingLength)->click();
        EXPECT_TRUE(d->SpecificBearingLengthPanel->isVisibleTo(d));
        EXPECT_EQ(d->SpecificBearingLengthEdit->minimum(), 35);
        EXPECT_EQ(d->SpecificBearingLengthEdit->maximum(), 35);
        // The spin box holds a value to its range, so 80 becomes 35, and that is the length OK
        // stores.
        d->SpecificBearingLengthEdit->setValue(80);
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowEndSupportDlg(nullptr, in));
    EXPECT_EQ(t.boundary().GetJoistBoundaryBearingDistance(), R::SpecificBearingLength);
    EXPECT_EQ(t.boundary().GetJoistBoundarySpecificBearingLength(), 35);
}

TEST(EndSupportDlg, AnEmptyBracketByOthersNameIsRefused)
{
    ensureGuiApp();
    EndSupportJob t;
    // Bracket choices belong to a joist that butts into its support, so the boundary starts that
    // way and the panel is there when the dialog opens.
    t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
    ScriptedPrompts prompts;
    whenModal([](TEndSupportDlg* d) {
        ASSERT_TRUE(d->ButtIntoPanel->isVisibleTo(d));
        d->HangingBracketRequiredSelect->click();
        // The two ways of getting a bracket exclude each other: a bracket by others asks for a
        // description, and the panel for choosing a hanger goes away.
        d->SupplyBracketSelect->button(R::BracketByOthers)->click();
        EXPECT_TRUE(d->BracketsByOtherPanel->isVisibleTo(d));
        EXPECT_FALSE(d->HangingBracketPanel->isVisibleTo(d));
        // Two blanks count as no description, so a name made of spaces cannot slip past the check
        // for an empty field.
        d->BracketNameEdit->setText(QStringLiteral("  "));
        d->OKBtn->click();
        EXPECT_TRUE(d->isVisible());
        d->BracketNameEdit->setText(QStringLiteral("Hanger by builder"));
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowEndSupportDlg(nullptr, t.joistInputs()));
    EXPECT_EQ(prompts.texts(), QStringList(QStringLiteral("No bracket by other has been entered. Please enter a "
                                                          "description into this field.")));
    EXPECT_EQ(t.boundary().GetJoistBoundaryBracketByOther(), QStringLiteral("Hanger by builder"));
    // The description and the supply flag go together: with a bracket by others the flag must be
    // false.
    EXPECT_FALSE(t.boundary().GetJoistBoundarySupplyBracket());
}

TEST(EndSupportDlg, TheSelectorsBracketAndFixingAreTakenAndItsAnswerFileIsGone)
{
    ensureGuiApp();
    EndSupportJob t;
    t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
    // The doubled joist is what makes the second bracket panel appear, with its own button and
    // label.
    t.addDoubledJoist();
    // This stub copies the link file to asked.txt, writes HB190 and fixing 2 as its answer and
    // removes the link file last. A missing link file is how the dialog knows that a choice was
    // made, so by then the answer must already be there.
    writeSelector(t, answeringSelector);
    ScriptedPrompts prompts;
    EndSupportInputs in = t.joistInputs();
    in.IJoist = true;
    in.ReactUp = 1.5;
    in.ReactDown = 0.25;
    // Opens the file anew on each call, so after the second request it reads the second copy. The
    // default "none" shows a key that was not written at all.
    const auto asked = [&t](const char* key) {
        return TKXIniFile(t.p.j.folder.file(QStringLiteral("asked.txt")))
            .ReadString(QStringLiteral("Program"), QString::fromLatin1(key), QStringLiteral("none"));
    };
    whenModal([&](TEndSupportDlg* d) {
        d->HangingBracketRequiredSelect->click();
        d->SupplyBracketSelect->button(R::SupplyBracket)->click();
        ASSERT_TRUE(d->HangingBracketPanel->isVisibleTo(d));
        ASSERT_TRUE(d->DoubleJoistBracketPanel->isVisibleTo(d));
        d->SelectBracketBtn->click();
        // The dialog is disabled while the selector runs, so that it cannot be changed or closed
        // under the pending answer.
        EXPECT_FALSE(d->isEnabled()) << "the dialog waits for the selector";
        // The answer arrives through the event loop, so the test has to wait for it. The later
        // clicks depend on this too: a disabled button ignores click().
        ASSERT_TRUE(waitFor([d] { return d->isEnabled(); }, 5000));
        EXPECT_EQ(d->SelectedLabel->text(), QStringLiteral("HB190"));
        // The answer file must be gone once it is read, or it could be taken for the answer to the
        // next request.
        EXPECT_FALSE(t.p.j.folder.exists(QStringLiteral("SelectedConnect.dta")));
        EXPECT_FALSE(t.p.j.folder.exists(QStringLiteral("BracketsLink.Dta")));
        // Checks the request itself: the two reactions as given in the inputs, the 240 by 45
        // joist, and the folder and name of the job.
        EXPECT_EQ(asked("TakeOff"), QStringLiteral("1"));
        EXPECT_EQ(asked("ReactUp"), QStringLiteral("1.5"));
        EXPECT_EQ(asked("ReactDown"), QStringLiteral("0.25"));
        EXPECT_EQ(asked("TimberDepth"), QStringLiteral("240"));
        EXPECT_EQ(asked("TimberWidth"), QStringLiteral("45"));
        EXPECT_EQ(asked("LastFilePath"), t.p.j.jobFolder());
        EXPECT_EQ(asked("LastFileName"), QStringLiteral("House"));
        // the doubled joists' bracket is asked for twice the width
        d->DoubleSelectBracketBtn->click();
        ASSERT_TRUE(waitFor([d] { return d->isEnabled(); }, 5000));
        EXPECT_EQ(d->DoubleSelectedLabel->text(), QStringLiteral("HB190"));
        // Two joists of 45 side by side make 2 x 45 = 90, which is the width a bracket for the
        // pair has to hold.
        EXPECT_EQ(asked("TimberWidth"), QStringLiteral("90"));
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowEndSupportDlg(nullptr, in));
    EXPECT_EQ(t.boundary().GetJoistBoundaryJoisthangerName_(), QStringLiteral("HB190"));
    EXPECT_EQ(t.boundary().GetJoistBoundaryJoistHangerFixingNumber(), 2);
    EXPECT_EQ(t.boundary().GetJoistBoundaryDoubleJoistHangerName(), QStringLiteral("HB190"));
    EXPECT_EQ(t.boundary().GetJoistBoundaryDoubleJoistHangerFixingNumber(), 2);
    EXPECT_TRUE(t.boundary().GetJoistBoundarySupplyBracket());
    // Besides the joist's own data, the job remembers the last bracket chosen.
    EXPECT_EQ(t.job().GetLastJoistBracket(), QStringLiteral("HB190"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(EndSupportDlg, TheSelectorIsHandedTheSolidTimberMembersOwnSizeAndReactions)
{
    ensureGuiApp();
    struct Case {
        const char* what;
        bool beam;
        int depth, width;
        double up, down;
    };
    // a solid timber joist end at its wall, and a two-ply floor beam's left
    // end butting into its support
    const Case cases[] = {{"solid timber joist", false, 190, 45, 0, 3.5},
                          {"floor beam of two plies", true, 240, 90, -1.25, 12.75}};
    // Each case gets its own job and program folder, so an asked.txt left by the first case cannot
    // satisfy the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndSupportJob t;
        t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
        writeSelector(t, answeringSelector);
        ScriptedPrompts prompts;
        // The beam case builds its inputs from the fixture's beam and cavity wall, the other uses
        // the joist. Size and reactions are then set by hand, so the expected texts come from the
        // table.
        EndSupportInputs in = c.beam ? t.inputs(t.beam, t.p.cavity) : t.joistInputs();
        in.IJoist = false;
        in.MemberDepth = c.depth;
        in.MemberWidth = c.width;
        in.ReactUp = c.up;
        in.ReactDown = c.down;
        // Kept outside the lambda because they are compared after the dialog has closed. If an
        // ASSERT ends the answer early they stay empty, and the comparisons fail instead of
        // passing unseen.
        QString depth, width, up, down;
        whenModal([&](TEndSupportDlg* d) {
            // The boundary set to ButtsInto above is the joist's. For the beam the same choice is
            // made in the dialog.
            if (c.beam)
                d->BearLengthSelect->button(R::ButtsInto)->click();
            // Pressed only when it is not yet chosen, since pressing it again could switch the
            // bracket off.
            if (!d->HangingBracketRequiredSelect->isChecked())
                d->HangingBracketRequiredSelect->click();
            d->SupplyBracketSelect->button(R::SupplyBracket)->click();
            ASSERT_TRUE(d->HangingBracketPanel->isVisibleTo(d));
            d->SelectBracketBtn->click();
            ASSERT_TRUE(waitFor([d] { return d->isEnabled(); }, 5000));
            const TKXIniFile asked(t.p.j.folder.file(QStringLiteral("asked.txt")));
            const QString program = QStringLiteral("Program");
            depth = asked.ReadString(program, QStringLiteral("TimberDepth"), QStringLiteral("none"));
            width = asked.ReadString(program, QStringLiteral("TimberWidth"), QStringLiteral("none"));
            up = asked.ReadString(program, QStringLiteral("ReactUp"), QStringLiteral("none"));
            down = asked.ReadString(program, QStringLiteral("ReactDown"), QStringLiteral("none"));
            EXPECT_EQ(d->SelectedLabel->text(), QStringLiteral("HB190"));
            // Cancel is enough here: the test is about what the selector was asked, not about what
            // is stored.
            d->CancelBtn->click();
        });
        ShowEndSupportDlg(nullptr, in);
        EXPECT_EQ(depth, QString::number(c.depth)) << "never 0 for a solid timber member";
        EXPECT_EQ(width, QString::number(c.width));
        // The expected text is made by the ini file class itself, so both sides use one number
        // format. The sign must survive as well: the beam's upward reaction is -1.25.
        EXPECT_EQ(up, TKXIniFile::realText(c.up));
        EXPECT_EQ(down, TKXIniFile::realText(c.down));
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
}

TEST(EndSupportDlg, NoSelectorOrOneEndingWithoutAnAnswerNeverLeavesTheDialogDisabled)
{
    ensureGuiApp();
    EndSupportJob t;
    t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
    // A hanger chosen earlier. Neither failed attempt below may replace or clear it.
    t.boundary().PutJoistBoundaryJoisthangerName_(QStringLiteral("JH-45"));
    t.boundary().PutJoistBoundarySupplyBracket(true);
    ScriptedPrompts prompts;
    whenModal([&t](TEndSupportDlg* d) {
        ASSERT_TRUE(d->HangingBracketPanel->isVisibleTo(d));
        // no selector in the program folder: enabled again at once, silently
        d->SelectBracketBtn->click();
        EXPECT_TRUE(d->isEnabled());
        EXPECT_FALSE(t.p.j.folder.exists(QStringLiteral("BracketsLink.Dta")));

        // a selector that ends and leaves its link file behind has closed
        // without a choice, even with an answer file there
        writeSelector(t, "printf '[1]\\n1=HB190\\n2=2\\n' > SelectedConnect.dta\nsleep 0.2\nexit 0\n");
        QElapsedTimer clock;
        clock.start();
        // This stub writes an answer but leaves the link file. Its short sleep keeps it running
        // long enough for the disabled state to be seen before it ends.
        d->SelectBracketBtn->click();
        EXPECT_FALSE(d->isEnabled());
        ASSERT_TRUE(waitFor([d] { return d->isEnabled(); }, 2000));
        EXPECT_LT(clock.elapsed(), 2000);
        // Here the dialog does the clearing itself: the link file the stub left and the answer
        // that does not count are both removed, so neither can affect a later request.
        EXPECT_FALSE(t.p.j.folder.exists(QStringLiteral("BracketsLink.Dta")));
        EXPECT_FALSE(t.p.j.folder.exists(QStringLiteral("SelectedConnect.dta")));
        // HB190 stood in the answer file, but without a finished choice the label keeps JH-45, and
        // OK stores that name again.
        EXPECT_EQ(d->SelectedLabel->text(), QStringLiteral("JH-45"));
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowEndSupportDlg(nullptr, t.joistInputs()));
    EXPECT_EQ(t.boundary().GetJoistBoundaryJoisthangerName_(), QStringLiteral("JH-45"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(EndSupportDlg, TheHangersPictureComesFromTheCatalogue)
{
    ensureGuiApp();
    EndSupportJob t;
    // The catalogue is copied from the source tree into the job's program folder, where the dialog
    // looks up the picture for the hanger's name. "JH 190/45" leads to the file JH190-45.jpg in
    // the CONNECT folder.
    QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/CONNECT DATA.SYS"),
                t.p.j.folder.file(QStringLiteral("CONNECT DATA.SYS")));
    QDir().mkpath(t.p.j.folder.file(QStringLiteral("CONNECT")));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // the shipped pictures are JPEG; a lossless picture under the same name
    // keeps the colour exact
    ASSERT_TRUE(red.save(t.p.j.folder.file(QStringLiteral("CONNECT/JH190-45.jpg")), "BMP"));
    t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
    t.boundary().PutJoistBoundaryJoisthangerName_(QStringLiteral("JH 190/45"));
    t.boundary().PutJoistBoundarySupplyBracket(true);
    whenModal([](TEndSupportDlg* d) {
        EXPECT_EQ(d->SelectedLabel->text(), QStringLiteral("JH 190/45"));
        const QImage shown = d->HangBracketImage->pixmap().toImage();
        // A null image has no pixel to read, so the test stops here if no picture was loaded.
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::red));
        // a bracket without a picture leaves the image as it was
        d->rules().SelectedLabel = QStringLiteral("JH 140/45");
        d->SupplyBracketSelect->button(R::SupplyBracket)->click();
        EXPECT_EQ(d->HangBracketImage->pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowEndSupportDlg(nullptr, t.joistInputs()));
}

TEST(EndSupportDlg, ABlockingMaterialChosenIsStoredAtOnceAndStaysAfterCancel)
{
    ensureGuiApp();
    EndSupportJob t;
    // the shipped reference data, for the material picker's timber lists
    const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    // QFile::copy does not overwrite, so a file the fixture has already placed is removed first.
    // Otherwise the picker would work from the fixture's version of it.
    for (const QString& f : shipped.entryList(QDir::Files)) {
        QFile::remove(t.p.j.folder.file(f));
        QFile::copy(shipped.absoluteFilePath(f), t.p.j.folder.file(f));
    }
    TTakeJoistData& b = t.boundary();
    b.PutJoistBoundaryBearingDistance(R::FullBearing);
    b.PutJoistBoundaryApplyEndBlocking(true);
    // Choice 2 is "Other Material", which makes the button for the material picker appear. The
    // timber below gives the picker a valid starting point with a width of 45.
    b.PutNewBlockingMaterialSelection(2);
    b.PutJoistBoundaryMaterial(QStringLiteral("Radiata Pine"));
    b.PutJoistBoundaryGrade(QStringLiteral("MGP10"));
    b.PutJoistBoundaryDepth(QStringLiteral("140"));
    b.PutJoistBoundaryWidth(QStringLiteral("45"));
    ScriptedPrompts prompts;
    whenModal([](TEndSupportDlg* d) {
        ASSERT_TRUE(d->SelectBlockingMaterial1->isVisibleTo(d)) << "\"Other Material\" is the stored choice";
        // The picker is a second modal dialog opened from inside the first one's answer, so its
        // own answer has to be queued before the click that opens it. By the time the timer fires,
        // the picker is the active modal widget.
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<TBlockingMaterialDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            const int w35 = picker->VanrWidthEdit->findText(QStringLiteral("35"));
            // findText returns -1 when the width is not in the list, and going on with that would
            // clear the selection.
            ASSERT_GE(w35, 0);
            picker->VanrWidthEdit->setCurrentIndex(w35);
            // setCurrentIndex does not raise activated, which Qt keeps for a choice made by the
            // user, so the signal is sent by hand for the picker to take up the new width.
            emit picker->VanrWidthEdit->activated(w35);
            picker->OKBtn->click();
        });
        d->SelectBlockingMaterial1->click();
        // The picker's OK has already written to the boundary by now, and cancelling the support
        // dialog does not take it back.
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowEndSupportDlg(nullptr, t.joistInputs()));
    // The width went from 45 to 35 although the dialog returned false, while the material that was
    // not touched is still the same.
    EXPECT_EQ(t.boundary().GetJoistBoundaryWidth(), QStringLiteral("35"));
    EXPECT_EQ(t.boundary().GetJoistBoundaryMaterial(), QStringLiteral("Radiata Pine"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}
