/*
 * Answers three modal dialogs (moving a line, picking a short cut note, editing a leader) as a
 * user would, then checks what their Show functions return and what they stored. A Show function
 * blocks until its dialog closes, so a test queues its answer with whenModal first and then makes
 * the call that opens the dialog; the answer itself has to close the dialog. ScriptedPrompts
 * answers the message boxes and keeps their texts for comparison. One test reaches the leader
 * dialog through mouse clicks in the main window instead of calling its Show function.
 */
#include "takeoff/dialogs/TLeaderTextDlg.h"
#include "takeoff/dialogs/TMoveLineDlg.h"
#include "takeoff/dialogs/TShortCutNoteDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeOffTextData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs Answer on the modal dialog as soon as it is shown.
void whenModal(std::function<void(QWidget*)> Answer)
{
    // A zero timer fires from the next event loop to run, which is the one the modal dialog
    // starts, so whenModal has to come before the blocking call. Answer is moved into the timer
    // because whenModal has returned by then; whatever it captures by reference must still exist.
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed ASSERT_ leaves this lambda alone: the test is marked failed, but the code that
        // called whenModal carries on.
        ASSERT_NE(modal, nullptr);
        Answer(modal);
    });
}

// Gives back the offset the dialog worked out from the keys, and in Moved whether it accepted
// them. Keys mixes plain characters with Qt::Key codes.
QPoint typedMove(const QList<int>& Keys, bool& Moved)
{
    QPoint offset;
    whenModal([Keys](QWidget* modal) {
        auto* dialog = qobject_cast<TMoveLineDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int key : Keys) {
            // Character codes lie below 0x100 and are sent as characters, while codes such as
            // Qt::Key_Up lie far above and are sent as keys. The blank goes as a key too, because
            // Space is what normally presses a focused button.
            if (key < 0x100 && key != ' ')
                QTest::keyClick(dialog->OKBtn, char(key));
            else
                QTest::keyClick(dialog->OKBtn, Qt::Key(key == ' ' ? Qt::Key_Space : key));
        }
        QTest::keyClick(dialog->OKBtn, Qt::Key_Return);
    });
    // Blocks until the Return queued above ends the dialog, so offset is final on the next line.
    Moved = ShowMoveLineDlg(nullptr, offset);
    return offset;
}

// "90" becomes the two codes 57 and 48; the end of the string is not added.
QList<int> keys(const char* text)
{
    QList<int> out;
    for (const char* c = text; *c; ++c)
        out.append(*c);
    return out;
}

} // namespace

TEST(MoveLineDlg, KeysTypedWithoutAnEditBox)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    bool moved = false;
    EXPECT_EQ(typedMove(keys("900,-150"), moved), QPoint(900, -150));
    EXPECT_TRUE(moved);
    // The 90 before the blank does not come back as an X distance: the result has X 0 and Y 250.
    EXPECT_EQ(typedMove(keys("90 250"), moved), QPoint(0, 250)) << "the blank does not press OK";
    EXPECT_TRUE(moved);
    // The arrow key gives the direction, so a single number is enough: Up and 300 give a Y
    // distance of 300.
    QList<int> up{Qt::Key_Up};
    up.append(keys("300"));
    EXPECT_EQ(typedMove(up, moved), QPoint(0, 300));
    EXPECT_TRUE(moved);
    // Nothing has been asked so far, so the list compared below holds just the two refusals.
    EXPECT_TRUE(prompts.asked().isEmpty());

    // A typed distance of zero and no typing at all are both refused, each with its own message.
    typedMove(keys("0,0"), moved);
    EXPECT_FALSE(moved);
    typedMove({}, moved);
    EXPECT_FALSE(moved);
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The X and Y distance was determined to be 0. Line not moved."),
                                            QStringLiteral("Unable to determine the move distance. Line not moved.")}));
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // The offset starts at (1, 1) rather than (0, 0), so that a cancelled dialog writing a zero
    // offset would show.
    QPoint offset(1, 1);
    EXPECT_FALSE(ShowMoveLineDlg(nullptr, offset));
    EXPECT_EQ(offset, QPoint(1, 1));
}

// One folder serves as both notes folders, so the second dialog finds what the first one stored.
TEST(ShortCutNoteDlg, NewNoteIsCreatedUpperCaseAndHandedBack)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString notes = dir.path() + u'/';
    TLumoraSystemData settings(QString(), nullptr);
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TShortCutNoteDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->NoteEdit->isEnabled()) << "no notes yet";
        // The name is typed in lower case and SelectNote takes it up, which enables the memo; the
        // name handed back is in upper case.
        dialog->NoteNameSelect->setEditText(QStringLiteral("wet area"));
        dialog->SelectNote();
        EXPECT_TRUE(dialog->NoteEdit->isEnabled());
        dialog->NoteEdit->setPlainText(QStringLiteral("Joists at 300 crs"));
        dialog->OKBtn->click();
    });
    QString name;
    EXPECT_TRUE(ShowShortCutNoteDlg(nullptr, settings, notes, notes, QString(), name));
    EXPECT_EQ(name, QStringLiteral("WET AREA"));
    EXPECT_EQ(TakeoffShortCutNoteUnit::GetShortCutNote(notes, name), QStringLiteral("Joists at 300 crs"));

    // deleting the last note leaves an empty list and a disabled memo
    ScriptedPrompts prompts({mrYes});
    // The scripted mrYes answers the question that DeleteBtn raises while this dialog is open.
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TShortCutNoteDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->NoteEdit->toPlainText(), QStringLiteral("Joists at 300 crs"));
        dialog->DeleteBtn->click();
        EXPECT_EQ(dialog->NoteNameSelect->count(), 0);
        EXPECT_FALSE(dialog->NoteEdit->isEnabled());
        dialog->OKBtn->click();
    });
    // OK with an empty list returns false, as there is no note left to hand back.
    EXPECT_FALSE(ShowShortCutNoteDlg(nullptr, settings, notes, notes, QString(), name));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Do you wish to remove the short cut note WET AREA?")}));
}

TEST(LeaderTextDlg, OkStoresTheLeaderAndCancelOrCloseBoxTakesANewOneOut)
{
    ensureGuiApp();
    TTakeoffData job;
    TLumoraSystemData settings(QString(), nullptr);
    TTakeoffSystemdata takeoff;
    takeoff.PutArrowRatio(1.0);
    // The mark identifies the leader from here on. SetLeader makes it the current one, and the
    // getters such as GetLeaderText_ then read that current leader.
    const int mark = job.GetTextData().AddNewLeader(QPoint(0, 0), QPoint(100, 100), 1, KXFont());
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TLeaderTextDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->LeaderTextEdit->setPlainText(QStringLiteral("Deck over"));
        dialog->ShowLeaderEdit->setChecked(true);
        dialog->sebArrowRatio->setValue(0.1);
        EXPECT_DOUBLE_EQ(dialog->sebArrowRatio->value(), 0.5) << "not below 0.5";
        dialog->sebArrowRatio->setValue(1.2);
        dialog->OKBtn->click();
    });
    // The true after the 1 says that the leader is new. It matters on cancel: a new leader is
    // removed, an existing one stays as it was.
    EXPECT_TRUE(ShowLeaderTextDlg(nullptr, job, settings, takeoff, mark, 1, true, QString(), QString(), QString()));
    ASSERT_TRUE(job.GetTextData().SetLeader(mark, 1));
    EXPECT_EQ(job.GetTextData().GetLeaderText_(), QStringLiteral("Deck over"));
    EXPECT_TRUE(job.GetTextData().GetShowLeader());
    // The ratio is read from the takeoff settings and not from the leader, so it started at the
    // 1.0 put there above.
    EXPECT_DOUBLE_EQ(takeoff.GetArrowRatio(), 1.2);

    // Cancel on an existing leader changes nothing
    whenModal([](QWidget* modal) {
        static_cast<TLeaderTextDlg*>(modal)->LeaderTextEdit->setPlainText(QStringLiteral("changed"));
        static_cast<TLeaderTextDlg*>(modal)->CancelBtn->click();
    });
    EXPECT_FALSE(ShowLeaderTextDlg(nullptr, job, settings, takeoff, mark, 1, false, QString(), QString(), QString()));
    ASSERT_TRUE(job.GetTextData().SetLeader(mark, 1));
    EXPECT_EQ(job.GetTextData().GetLeaderText_(), QStringLiteral("Deck over"));

    // the close box of a new leader's dialog cancels it, so the leader goes
    const int second = job.GetTextData().AddNewLeader(QPoint(0, 0), QPoint(50, 50), 1, KXFont());
    whenModal([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(ShowLeaderTextDlg(nullptr, job, settings, takeoff, second, 1, true, QString(), QString(), QString()));
    // SetLeader returns false for a mark it cannot find, which shows that the second leader is
    // gone while the first is still there.
    EXPECT_FALSE(job.GetTextData().SetLeader(second, 1));
    EXPECT_TRUE(job.GetTextData().SetLeader(mark, 1));
}

TEST(LeaderTextDlg, DrawLeaderInTheTakeoffWindow)
{
    TakeoffProgramFolder program;
    ScriptedPrompts prompts;
    RecordingElementDialogs elements;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    TMainform window;
    window.resize(900, 700);
    window.show();
    window.FormPaint();
    window.editor().escape();
    TTakeoffData& job = window.session().TakeoffData;
    // Turns a model point into a position in the plan widget by shifting the converted point by
    // the job's minimum corner. The X shift is subtracted and the Y shift added.
    const auto screen = [&job](const QPoint& Model) {
        const QPoint p = job.ConverttoScreen(Model, true);
        return QPoint(p.x() - job.ConvertPointtoScreen(job.GetMinX()), p.y() + job.ConvertPointtoScreen(job.GetMinY()));
    };
    QAction* leader = nullptr;
    // The menu text may carry an & for its keyboard shortcut, so it is removed before comparing.
    for (QAction* a : window.drawMenu()->actions()) {
        if (a->text().remove(u'&') == QStringLiteral("Leader"))
            leader = a;
    }
    ASSERT_NE(leader, nullptr);

    leader->trigger();
    QTest::mouseClick(window.planWidget(), Qt::LeftButton, {}, screen({2000, 2000}));
    // Queued between the two clicks because the second one opens the dialog. That mouseClick
    // returns after the dialog has closed, so the leader can be read straight away.
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TLeaderTextDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->LeaderTextEdit->setPlainText(QStringLiteral("Deck over"));
        dialog->OKBtn->click();
    });
    QTest::mouseClick(window.planWidget(), Qt::LeftButton, {}, screen({5000, 7000}));
    TTakeOffTextData& texts = job.GetTextData();
    ASSERT_EQ(texts.leaderCount(1), 1);
    ASSERT_TRUE(texts.SetLeaderToStart(1));
    EXPECT_EQ(texts.GetLeaderText_(), QStringLiteral("Deck over"));
    EXPECT_TRUE(window.undoAction()->isEnabled());

    leader->trigger();
    QTest::mouseClick(window.planWidget(), Qt::LeftButton, {}, screen({2000, 4000}));
    whenModal([](QWidget* modal) { static_cast<TLeaderTextDlg*>(modal)->CancelBtn->click(); });
    QTest::mouseClick(window.planWidget(), Qt::LeftButton, {}, screen({6000, 8000}));
    // The count is still 1: cancelling takes out the leader that the last two clicks had started.
    EXPECT_EQ(window.session().TakeoffData.GetTextData().leaderCount(1), 1) << "no second leader";
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
}

TEST(LeaderTextDlg, DoubleClickOnTheTextAppendsAShortCutNoteReference)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString system = dir.path() + QStringLiteral("/system/"), working = dir.path() + QStringLiteral("/db/");
    QDir().mkpath(system);
    QDir().mkpath(working);
    TakeoffShortCutNoteUnit::WriteShortCutNote(system, working, QString(), QStringLiteral("Joists at 300 crs"),
                                               QStringLiteral("N1"));
    TTakeoffData job;
    TLumoraSystemData settings(QString(), nullptr);
    TTakeoffSystemdata takeoff;
    const int mark = job.GetTextData().AddNewLeader(QPoint(0, 0), QPoint(100, 100), 1, KXFont());
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TLeaderTextDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->LeaderTextEdit->setPlainText(QStringLiteral("Deck over"));
        // Queued from inside the first answer: the double click below opens the picker on top of
        // the leader dialog, so by then the picker is the active modal widget.
        whenModal([](QWidget* notes) {
            auto* picker = qobject_cast<TShortCutNoteDlg*>(notes);
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->NoteNameSelect->currentText(), QStringLiteral("N1"));
            picker->OKBtn->click();
        });
        QWidget* viewport = dialog->LeaderTextEdit->viewport();
        // The event goes to the viewport, since that is the widget of a QPlainTextEdit that
        // receives the mouse. sendEvent delivers it directly, so the text is complete on the next
        // line.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dbl);
        EXPECT_EQ(dialog->LeaderTextEdit->toPlainText(), QStringLiteral("Deck over~N1~"));
        dialog->OKBtn->click();
    });
    EXPECT_TRUE(ShowLeaderTextDlg(nullptr, job, settings, takeoff, mark, 1, false, system, working, QString()));
    ASSERT_TRUE(job.GetTextData().SetLeader(mark, 1));
    EXPECT_EQ(job.GetTextData().GetLeaderText_(), QStringLiteral("Deck over~N1~"));
}
