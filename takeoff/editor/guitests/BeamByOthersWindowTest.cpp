// The beam by others dialog and the post data as the window opens them:
// events sent to the plan, the dialog answered as the user would.
#include "takeoff/editor/TMainform.h"

#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "takeoff/dialogs/TBeamByOthersDlg.h"
#include "takeoff/editor/TPlanEditorState.h"
#include "takeoff/editor/TakeoffPlanEditorHost.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <QCheckBox>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Queues Act for the modal dialog that the next call opens. The zero timer fires only once an
// event loop runs, which is the dialog's own loop, so this has to be called before the click or
// command that opens the dialog. Act must also close the dialog, or the call that opened it never
// returns.
void whenShown(std::function<void(TBeamByOthersDlg&)> Act)
{
    QTimer::singleShot(0, [Act = std::move(Act)] {
        auto* dialog = qobject_cast<TBeamByOthersDlg*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda: Act is skipped, and the test itself goes on.
        ASSERT_NE(dialog, nullptr);
        Act(*dialog);
    });
}

// The window's own dialogs; the bearing question, another dialog, answered
// "does not support the beams".
class WindowDialogs final : public TakeoffPlanEditorDialogs {
public:
    using TakeoffPlanEditorDialogs::TakeoffPlanEditorDialogs;
    bool chooseBearing(const QStringList&, int& BearingChoice) override
    {
        BearingChoice = 0;
        return true;
    }
};

// The members go in reverse order, so the window is gone before the prompts and the program folder
// it works with.
struct Window {
    TakeoffProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainform> window;
    std::unique_ptr<WindowDialogs> dialogs;

    Window()
    {
        // The link and the job are written before the window is built, so whatever it reads at its
        // start is already there.
        program.link(1, "LUMORA.EXE");
        program.job(1, "BV");
        window = std::make_unique<TMainform>();
        window->resize(900, 700);
        window->show();
        window->FormPaint();
        // Leaves any drawing mode the window has put the editor in, so the first click of a test
        // is not taken as part of it.
        window->editor().escape();
        window->planWidget()->setFocus();
        dialogs = std::make_unique<WindowDialogs>(*window);
        window->setPlanEditorDialogs(dialogs.get());
    }
    // The window holds a plain pointer to dialogs, and dialogs is destroyed before window, so the
    // pointer is cleared first.
    ~Window() { window->setPlanEditorDialogs(nullptr); }
    TTakeoffData& job() { return window->session().TakeoffData; }
    // Turns a model point into a pixel of the plan widget. The two offsets have opposite signs:
    // the scaled minimum X is taken off x, the scaled minimum Y is added to y.
    QPoint screen(const QPoint& Model)
    {
        const QPoint p = job().ConverttoScreen(Model, true);
        return QPoint(p.x() - job().ConvertPointtoScreen(job().GetMinX()),
                      p.y() + job().ConvertPointtoScreen(job().GetMinY()));
    }
    void click(const QPoint& Model, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(window->planWidget(), Button, {}, screen(Model));
    }
    QList<TElemenData> floorBeams()
    {
        QList<TElemenData> beams;
        TTakeoffElementData& e = job().GetTakeoffElementData();
        // Marks are shared with other elements, so the loop tries every one up to LastMark and
        // keeps those that SetFloorBeam finds on floor 1. The beams are copied, as the pointer
        // follows the current element.
        for (int lm = 1; lm <= job().LastMark; ++lm)
            if (e.SetFloorBeam(lm, 1))
                beams.append(*e.GetFloorBeamPtr());
        return beams;
    }
    // Walks the posts of floor 1 with the job's own cursor, so the current post is another one
    // afterwards. The tolerance is the sum of both distances: (3012, 3007) is 19 from (3000, 3000)
    // and passes, (3012, 3010) is 22 and does not.
    bool postAt(const QString& Mark, const QPoint& At)
    {
        for (bool more = job().SetPostsToStart(1); more; more = job().SetNextPosts()) {
            QPoint p;
            job().GetPostsActual(p);
            // the click lands on the nearest pixel of the plan
            if (job().GetPostMark() == Mark && (p - At).manhattanLength() <= 20)
                return true;
        }
        return false;
    }
};

bool saysNotAvailable(const ScriptedPrompts& Prompts)
{
    for (const QString& t : Prompts.texts())
        if (t.contains(QStringLiteral("is not available yet")))
            return true;
    return false;
}

TEST(BeamByOthersWindow, DrawnBeamByOthersAndAPlacedPost)
{
    ensureGuiApp();
    Window w;
    QAction* draw = actionOf(w.window->drawMenu()->actions(), QStringLiteral("Beam By &Others"));
    ASSERT_NE(draw, nullptr);
    draw->trigger();
    bool shown = false;
    whenShown([&](TBeamByOthersDlg& d) {
        shown = true;
        d.DescriptionEdit->setCurrentText(QStringLiteral("Steel by builder"));
        // click() toggles, so it is used only when the box is checked; otherwise it would turn the
        // exact size on.
        if (d.SpecifySizeSelect->isChecked())
            d.SpecifySizeSelect->click(); // the approximate size
        d.DepthEdit->setValue(200);
        d.WidthEdit->setValue(100);
        d.OKBtn->click();
    });
    // The dialog is modal, so it is opened and answered inside these click calls, and the locals
    // captured by reference are still alive.
    w.click({0, 2000});
    w.click({12000, 2000});
    w.window->editor().escape();
    ASSERT_TRUE(shown) << w.prompts.texts().join("|").toStdString();
    const QList<TElemenData> beams = w.floorBeams();
    ASSERT_EQ(beams.size(), 1);
    EXPECT_FALSE(beams[0].DesignBeam);
    EXPECT_EQ(beams[0].Description, QStringLiteral("Steel by builder"));
    EXPECT_EQ(beams[0].Depth, QStringLiteral("200"));
    // A beam by others is not designed, yet it must have its entry in the member schedule under
    // the same SearchMark.
    const auto& schedule = w.job().GetStartMemberSchedule();
    EXPECT_TRUE(std::any_of(schedule.begin(), schedule.end(),
                            [&](const TSchedulePointer& s) { return s.SearchMark == beams[0].SearchMark; }));

    // a single post with the mark P9
    w.window->editor().selectTool(dmSinglePost);
    whenShown([](TBeamByOthersDlg& d) {
        d.MarkEdit->setText(QStringLiteral("P9"));
        d.DescriptionEdit->setCurrentText(QStringLiteral("Steel post"));
        d.OKBtn->click();
    });
    w.click({3000, 3000});
    w.window->editor().escape();
    // Collected only for the failure message, to show where the posts did land.
    QStringList posts;
    for (bool more = w.job().SetPostsToStart(1); more; more = w.job().SetNextPosts()) {
        QPoint p;
        w.job().GetPostsActual(p);
        posts << QStringLiteral("%1 %2,%3").arg(w.job().GetPostMark()).arg(p.x()).arg(p.y());
    }
    EXPECT_TRUE(w.postAt(QStringLiteral("P9"), {3000, 3000})) << posts.join("|").toStdString();

    // Properties of P9, changed and cancelled: as it was
    int p9 = -1;
    TPosts before;
    for (bool more = w.job().SetPostsToStart(1); more; more = w.job().SetNextPosts())
        if (w.job().GetPostMark() == QStringLiteral("P9")) {
            p9 = w.job().GetPostsSearchMark();
            // A copy by value, since the record itself is what the dialog could change.
            before = *w.job().GetPostPtr();
        }
    ASSERT_GT(p9, 0);
    whenShown([](TBeamByOthersDlg& d) {
        EXPECT_EQ(d.MarkEdit->text(), QStringLiteral("P9"));
        d.DescriptionEdit->setCurrentText(QStringLiteral("Changed"));
        d.WidthEdit->setValue(300);
        d.CancelBtn->click();
    });
    EXPECT_FALSE(w.dialogs->editProperties(PlanElementKind::Post, {p9}));
    // Selects P9 again by its search mark, as the loop above ran the cursor past the end. The
    // whole record is then compared, so a change to any field that == looks at would show, not
    // just the two typed in.
    ASSERT_TRUE(w.job().SetPosts(p9, 1));
    EXPECT_TRUE(*w.job().GetPostPtr() == before);
    EXPECT_FALSE(saysNotAvailable(w.prompts)) << w.prompts.texts().join("|").toStdString();
}

} // namespace
