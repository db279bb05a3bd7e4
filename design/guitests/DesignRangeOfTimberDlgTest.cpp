/*
 * Exercises the range design from the status window's input filter up to the size adopted into the
 * mark, with the shipped data base and the real mark calculation except where a test replaces it.
 * RangeJob sets up a floor joist and the arguments the dialog needs, whenModal scripts press the
 * controls while the dialog is open, and ParseAdoption turns list entries back into sizes that can
 * be calculated on their own. Calculating changes the mark itself, so the tests also check what
 * the mark holds after Ok and after Cancel.
 */
#include "design/dialogs/TDesignRangeOfTimberDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/VantreeSearchStatus.h"
#include "testsupport/ModalScript.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace DesignRangeOfTimberRules;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// A click as the window system delivers one: queued, seen by the next
// pass of the event loop.
void postClick(QWidget* Widget)
{
    const QPointF at = QRectF(Widget->rect()).center();
    const QPointF global = Widget->mapToGlobal(at);
    // postEvent takes ownership of the event, so it has to be allocated with new and must not be
    // deleted here.
    QCoreApplication::postEvent(Widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    // The buttons argument holds those still down after the event, so it is the left button on
    // press and none on release.
    QCoreApplication::postEvent(Widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// The FJ1 floor joist of pine on one span, in a job folder.
struct RangeJob {
    // The folder is declared first because system is built from its path, and so it is also
    // destroyed last.
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    TNewLumoraTimberSize sizes{mct_Australia, shippedData()};
    TDesignData mark;
    TKelvracompData model;
    // Holds pointers to the members above, so a RangeJob must stay where it was built for as long
    // as args is in use.
    DesignRangeOfTimberArgs args;

    RangeJob()
    {
        system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
        mark.PutMark(QStringLiteral("J1"));
        mark.PutMasterMark(QStringLiteral("FJ1"));
        EXPECT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ1"), model, true, mark));
        TDesignRecord R = mark.GetDesignDataRecord();
        R.SpanString = QStringLiteral("3600");
        R.Spacing = 450;
        R.Timber = QStringLiteral("Radiata Pine");
        R.Grade = QStringLiteral("MGP10");
        R.Depth = 90;
        R.Width = 45;
        R.NumberOf = 1;
        R.MemberOK = false;
        mark.PutDesignDataRecord(R);
        args.SystemPath = shippedData();
        args.SystemData = &system;
        args.ClientData = &client;
        args.TimberSizes = &sizes;
        args.DataBaseSystemPath = system.GetDataBaseSystemPath(shippedData(), false);
        args.OrigionalDataBaseSystemPath = system.GetDataBaseSystemPath(shippedData(), true);
        args.FPath = system.GetLastFilePath();
        args.FName = system.GetLastFileName();
    }
    // Whether a size passes the real mark calculation on its own.
    bool passes(const AdoptedSize& Size)
    {
        // A separate design takes the mark's record, and the size under test then replaces its
        // timber, grade, depth, width and number, so the job's own mark stays as it is.
        TDesignData D;
        D.PutDesignDataRecord(mark.GetDesignDataRecord());
        D.PutTimber(Size.Timber);
        D.PutGrade(Size.Grade);
        D.PutDepth(Size.Depth);
        D.PutWidth(Size.Width);
        D.PutNumberOf(Size.NumberOf);
        DesignCalc::VanrCalculateInputs in;
        in.SystemPath = shippedData();
        bool tooMany = false;
        // Both are needed: the calculation may succeed and still find that the member fails.
        return DesignCalc::VanrCalculateMark(in, D, model, nullptr, nullptr, tooMany) && D.GetMemberOK();
    }
};

void tick(QListWidget* List, const QString& Text)
{
    const auto items = List->findItems(Text, Qt::MatchExactly);
    // One exact match is required before first() is used, since that call needs a list that is not
    // empty.
    ASSERT_EQ(items.size(), 1) << Text.toStdString();
    items.first()->setCheckState(Qt::Checked);
}

} // namespace

TEST(VantreeSearchStatus, OnlyItsCancelTakesInputWhileTheDesignLetsMessagesThrough)
{
    ensureGuiApp();
    QWidget owner;
    auto* other = new QPushButton(QStringLiteral("Other"), &owner);
    owner.show();
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    // a command of the window behind, on a shortcut
    auto* shortcut = new QAction(QStringLiteral("Save"), &owner);
    shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    owner.addAction(shortcut);
    int triggered = 0;
    QObject::connect(shortcut, &QAction::triggered, [&] { ++triggered; });
    {
        VantreeSearchStatus status(&owner);
        status.Show(QStringLiteral("Calculating"), true);
        TVantreeStatusDlg* window = currentVantreeStatusDlg();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Calculating");
        status.WriteLine(2, QStringLiteral("1/90x45 MGP10 Radiata Pine"));
        EXPECT_EQ(window->lineText(2), "1/90x45 MGP10 Radiata Pine");

        // The click is posted to a widget outside the status window and the shortcut to an action
        // that is neither a widget nor a window, so two different branches of the filter are
        // covered.
        postClick(other);
        QCoreApplication::postEvent(shortcut, new QShortcutEvent(shortcut->shortcut(), 0));
        status.ProcessMessages();
        EXPECT_EQ(otherClicks, 0);
        EXPECT_EQ(triggered, 0);
        EXPECT_FALSE(status.CancelHit());

        postClick(window->cancelButton());
        status.ProcessMessages();
        EXPECT_TRUE(status.CancelHit());
        // Freeing by hand first also checks that the destructor at the end of the block copes with
        // a window already gone.
        status.Free();
        EXPECT_EQ(currentVantreeStatusDlg(), nullptr);
        // CancelHit reports false once the window is freed, even though Cancel was pressed.
        EXPECT_FALSE(status.CancelHit());
    }
    // afterwards the window takes its clicks again
    postClick(other);
    QCoreApplication::postEvent(shortcut, new QShortcutEvent(shortcut->shortcut(), 0));
    QApplication::processEvents();
    // One and not two: the earlier click was dropped, not held back until the filter was removed.
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(triggered, 1);
}

TEST(TDesignRangeOfTimberDlg, TheRealRangeOfPineSortedAndOneSizeAdopted)
{
    ensureGuiApp();
    RangeJob job;
    ScriptedPrompts prompts;
    QStringList listed;
    AdoptedSize picked;
    bool shown = false;
    whenModal<TDesignRangeOfTimberDlg>([&](TDesignRangeOfTimberDlg* d) {
        shown = true;
        EXPECT_EQ(d->windowTitle(), "Design A Range Of Timbers");
        EXPECT_FALSE(d->OkBtn->isEnabled());
        EXPECT_TRUE(d->SortRadio[3]->isChecked());
        QStringList timbers;
        for (int i = 0; i < d->TimbersToDesign->count(); ++i) {
            timbers << d->TimbersToDesign->item(i)->text();
            // none of the shipped timbers is ticked at show
            EXPECT_EQ(d->TimbersToDesign->item(i)->checkState(), Qt::Unchecked);
        }
        QStringList sorted = timbers;
        sorted.sort();
        EXPECT_EQ(timbers, sorted);
        tick(d->TimbersToDesign, QStringLiteral("Radiata Pine"));
        // one member; options per timber 2
        d->MaxNumberOfChange[0]->click();
        EXPECT_EQ(d->MaxNumberOfEdit->text(), "1");
        EXPECT_EQ(d->MinNumberOfEdit->text(), Any);
        // Button 0 steps up and button 1 down: from Any, one step up gives a depth of 50, as it
        // gave 1 member above, and a step down returns to Any.
        d->MinDepthChange[0]->click();
        EXPECT_EQ(d->MinDepthEdit->text(), "50");
        d->MinDepthChange[1]->click();
        EXPECT_EQ(d->MinDepthEdit->text(), Any);
        d->NumberOfOptionsSelect->setValue(2);
        d->CalculateBtn->click();
        // The click returns only when the calculation is over, and the status window must be gone
        // by then.
        EXPECT_EQ(currentVantreeStatusDlg(), nullptr);
        ASSERT_GT(d->SelectedTimberSize->count(), 0) << prompts.texts().join("|").toStdString();
        ASSERT_EQ(d->SelectedTimberSize->count(), d->results().size());
        QHash<QString, int> perGrade;
        for (int i = 0; i < d->SelectedTimberSize->count(); ++i) {
            const QString entry = d->SelectedTimberSize->item(i)->text();
            EXPECT_EQ(entry, d->results().at(i).Entry);
            const AdoptedSize size = ParseAdoption(entry);
            EXPECT_TRUE(size.Solid);
            EXPECT_EQ(size.NumberOf, 1);
            EXPECT_EQ(size.Timber, "Radiata Pine");
            ++perGrade[size.Grade];
            // each size listed passes on its own
            EXPECT_TRUE(job.passes(size)) << entry.toStdString();
        }
        // The option count of 2 is checked for each grade, not for the timber as a whole.
        for (auto it = perGrade.cbegin(); it != perGrade.cend(); ++it)
            EXPECT_LE(it.value(), 2) << it.key().toStdString();

        // by depth, the details in step
        d->SortRadio[0]->click();
        int previous = 0;
        for (int i = 0; i < d->SelectedTimberSize->count(); ++i) {
            const AdoptedSize size = ParseAdoption(d->SelectedTimberSize->item(i)->text());
            EXPECT_GE(size.Depth, previous);
            previous = size.Depth;
            EXPECT_EQ(d->SelectedTimberSize->item(i)->text(), d->results().at(i).Entry);
        }
        const int last = d->SelectedTimberSize->count() - 1;
        // Setting the check mark in code is not a mouse click, so the click handler is called by
        // hand for the choice to take effect.
        d->SelectedTimberSize->item(last)->setCheckState(Qt::Checked);
        d->SelectedTimberSizeClick(last);
        EXPECT_TRUE(d->OkBtn->isEnabled());
        EXPECT_EQ(d->SelectedTimberSize->toolTip(), ResultHint(d->results().at(last)));
        EXPECT_TRUE(d->SelectedTimberSize->toolTip().startsWith("Stress Ratio of "));
        // a click on an unchecked entry clears the choice
        d->SelectedTimberSizeClick(0);
        // With a single entry, row 0 is the checked one and the choice stays.
        if (last != 0) {
            EXPECT_FALSE(d->OkBtn->isEnabled());
            EXPECT_TRUE(d->SelectedTimberSize->toolTip().isEmpty());
        }
        d->SelectedTimberSize->item(last)->setCheckState(Qt::Checked);
        d->SelectedTimberSizeClick(last);
        // The choice is read while the list still exists, for comparison with the mark after the
        // dialog has closed.
        picked = ParseAdoption(d->SelectedTimberSize->item(last)->text());
        for (int i = 0; i < d->SelectedTimberSize->count(); ++i)
            listed << d->SelectedTimberSize->item(i)->text();
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowDesignRangeOfTimberDlg(nullptr, job.args, job.mark, job.model));
    EXPECT_TRUE(shown);
    EXPECT_EQ(job.mark.GetTimber(), picked.Timber);
    EXPECT_EQ(job.mark.GetGrade(), picked.Grade);
    EXPECT_EQ(job.mark.GetDepth(), picked.Depth);
    EXPECT_EQ(job.mark.GetWidth(), picked.Width);
    EXPECT_EQ(job.mark.GetNumberOf(), 1);
}

TEST(TDesignRangeOfTimberDlg, CancelOrOkWithNothingCheckedPutsTheMarkBack)
{
    ensureGuiApp();
    for (const bool pressOk : {false, true}) {
        SCOPED_TRACE(pressOk ? "Ok with nothing checked" : "Cancel");
        RangeJob job;
        ScriptedPrompts prompts;
        // Taken before the dialog opens, because calculating writes candidates into the mark.
        const TDesignRecord before = job.mark.GetDesignDataRecord();
        whenModal<TDesignRangeOfTimberDlg>([&](TDesignRangeOfTimberDlg* d) {
            tick(d->TimbersToDesign, QStringLiteral("Radiata Pine"));
            d->MaxNumberOfChange[0]->click();
            d->CalculateBtn->click();
            EXPECT_GT(d->SelectedTimberSize->count(), 0);
            if (pressOk) {
                // Ok is disabled until an entry is checked, and click() on a disabled button does
                // nothing, so it is enabled by hand.
                d->OkBtn->setEnabled(true);
                d->OkBtn->click();
            } else {
                d->CancelBtn->click();
            }
        });
        EXPECT_FALSE(ShowDesignRangeOfTimberDlg(nullptr, job.args, job.mark, job.model));
        // the size and the results of its calculation as they were
        EXPECT_EQ(job.mark.GetDesignDataRecord(), before);
    }
}

TEST(TDesignRangeOfTimberDlg, CancelInTheStatusWindowIsAnsweredAfterOneCandidateAndNothingElseRuns)
{
    ensureGuiApp();
    RangeJob job;
    ScriptedPrompts prompts;
    // Built and shown directly, without a modal call, so that the test can replace Calculation and
    // call Calculate itself.
    TDesignRangeOfTimberDlg d(nullptr, job.args, job.mark, job.model);
    d.show();
    tick(d.TimbersToDesign, QStringLiteral("Radiata Pine"));
    tick(d.TimbersToDesign, QStringLiteral("I-Joist"));
    int candidates = 0;
    int running = 0;
    d.Calculation = [&](TDesignData& D, TKelvracompData&) {
        ++candidates;
        // The counter goes up on entry and down on exit, so a calculation started from inside this
        // one would see 2.
        EXPECT_EQ(++running, 1) << "a second design started inside the first";
        if (candidates == 2) {
            // while the second candidate is designed, Cancel and the
            // dialog's Calculate are pressed
            postClick(currentVantreeStatusDlg()->cancelButton());
            // Both clicks are only queued here; they are handled when the search next lets
            // messages through.
            postClick(d.CalculateBtn);
        }
        TDesignRecord R = D.GetDesignDataRecord();
        R.MemberCalculated = true;
        // Only the first candidate passes, so exactly one entry must remain listed after the
        // cancel.
        R.MemberOK = candidates == 1;
        D.PutDesignDataRecord(R);
        --running;
        return true;
    };
    d.Calculate();
    // Cancel is pressed during the second candidate and one more is designed before the search
    // stops, which makes three.
    EXPECT_EQ(candidates, 3);
    ASSERT_EQ(d.SelectedTimberSize->count(), 1);
    EXPECT_TRUE(d.SelectedTimberSize->item(0)->text().startsWith("1/"));
    EXPECT_EQ(currentVantreeStatusDlg(), nullptr);
    // the dropped click started nothing later either
    QApplication::processEvents();
    EXPECT_EQ(candidates, 3);
}

TEST(TDesignRangeOfTimberDlg, AProductAdoptedHasItsProductAsGradeAndNoSolidSize)
{
    ensureGuiApp();
    RangeJob job;
    ScriptedPrompts prompts;
    QString entry;
    whenModal<TDesignRangeOfTimberDlg>([&](TDesignRangeOfTimberDlg* d) {
        // the pine is designed after the product, so the mark is left
        // with a solid size
        tick(d->TimbersToDesign, QStringLiteral("I-Joist"));
        tick(d->TimbersToDesign, QStringLiteral("Radiata Pine"));
        d->MaxNumberOfChange[0]->click();
        d->CalculateBtn->click();
        // At least two entries are needed for the list to hold both the product and a pine size.
        ASSERT_GT(d->SelectedTimberSize->count(), 1) << prompts.texts().join("|").toStdString();
        // The mark now holds the pine designed last, so the product's zero depth checked at the
        // end has to come from Ok.
        EXPECT_GT(job.mark.GetDepth(), 0);
        entry = d->SelectedTimberSize->item(0)->text();
        d->SelectedTimberSize->item(0)->setCheckState(Qt::Checked);
        d->SelectedTimberSizeClick(0);
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowDesignRangeOfTimberDlg(nullptr, job.args, job.mark, job.model));
    const AdoptedSize size = ParseAdoption(entry);
    EXPECT_FALSE(size.Solid);
    EXPECT_TRUE(job.passes(size)) << entry.toStdString();
    EXPECT_EQ(job.mark.GetTimber(), "I-Joist");
    EXPECT_EQ(job.mark.GetGrade(), size.Grade);
    // An entry reads number, slash, timber, grade and then a dollar sign; for a product the grade
    // is the product's name.
    EXPECT_TRUE(entry.startsWith(QStringLiteral("1/I-Joist ") + size.Grade + " $")) << entry.toStdString();
    // as its candidate was designed, not the last candidate's solid size
    EXPECT_EQ(job.mark.GetDepth(), 0);
    // Neither the 90 x 45 the job began with nor a pine size may be left over.
    EXPECT_EQ(job.mark.GetWidth(), 0);
    EXPECT_EQ(job.mark.GetNumberOf(), 1);
}
