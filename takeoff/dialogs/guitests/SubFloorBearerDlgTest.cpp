// The sub-floor bearer dialogs as the program window opens them: drawn,
// edited and recalculated, the design service and the model picker
// scripted.

#include "takeoff/editor/TMainform.h"

#include "core/load/TDynamicLoadData.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/TKelvraCompResultsDlg.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/TakeoffSubFloorExternalPropertiesDlg.h"
#include "takeoff/dialogs/TakeoffSubFloorInternalBearersPropertiesDlg.h"
#include "takeoff/editor/TPlanEditorState.h"
#include "takeoff/editor/guitests/PlanTyping.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Every mark calculates and passes; the calculations are counted.
class PassingBearerDesign final : public TakeoffDesignServices {
public:
    // Goes up by one for each CalculateCurrentMember call, so the difference between two readings
    // is the number of designs run in between.
    int Calculations = 0;
    bool Passes = true;   // false: every mark calculates and fails
    // install returns the services that were in place before, and the destructor puts them back.
    // Instances that overlap must therefore end in the reverse of the order they were made in.
    PassingBearerDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~PassingBearerDesign() override { TakeoffDialogServices::install(m_previous); }
    // Reads no file: it just gives the member the mark asked for and reports success, so the tests
    // need no master marks on disk.
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        K.PutBM_Mark(Mark);
        return true;
    }
    // Returns true for a failing mark too, since the calculation itself ran. The verdict is in
    // MemberOK, the labels and the stress ratio, which is 0.5 for a pass and 1.3, above 1, for a
    // fail.
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                                DesignStatusLabels& Labels) override
    {
        ++Calculations;
        D.PutMemberCalculated(true);
        D.PutStressRatio(Passes ? 0.5 : 1.3);
        D.PutMemberOK(Passes);
        Labels.Status = Passes ? QStringLiteral("OK TO USE") : QStringLiteral("NOT SUITABLE");
        Labels.StatusOK = Passes;
        return true;
    }
    // the results view's option counts the runs that add reactions
    int ReactionsAdded = 0;
    // Hands out a callback that does nothing but count, so a test can tell that the options it
    // finds in the results view came from this object. The callback holds this, so it must not be
    // run after the services are gone.
    MemberCalculation::CalculateOptions DetailedCalcsOptions(const TakeoffDialogContext&, const TDesignData&,
                                                             const BeamSpanSetInputs&) override
    {
        MemberCalculation::CalculateOptions options;
        options.AddGravityLoads = [this](TDynamicLoadData&, TKelvracompData&) { ++ReactionsAdded; };
        return options;
    }

private:
    TakeoffDesignServices* m_previous = nullptr;
};

// The model picker answers "BEARER".
class PickingModels final : public DesignProgramDialogs {
public:
    PickingModels() { m_previous = DesignProgramDialogServices::install(this); }
    ~PickingModels() override { DesignProgramDialogServices::install(m_previous); }
    // Ignores the names offered. The answer has to match the entry the tests put in
    // ModelDescriptions.
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList&, QString& ModelName, bool,
                                int) override
    {
        ModelName = QStringLiteral("BEARER");
        return true;
    }

private:
    DesignProgramDialogs* m_previous = nullptr;
};

// Answers the next modal dialog of type Dialog once it is up.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> answer, bool& shown)
{
    // Fires once, with no retry: nothing may run the event loop between this call and the opening
    // of the dialog, or no dialog is found and the assertion fails. shown is held by reference and
    // must outlive the timer. It is also how the caller learns that a dialog came up at all.
    QTimer::singleShot(0, [answer, &shown] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        answer(*dialog);
    });
}

// One long run in which later steps build on earlier ones: the outline carries the stump bearer, a
// second bearer is cancelled, an outline segment gets a bearer of its own, and the recalculation
// at the end must meet the two that were kept.
TEST(SubFloorBearerDlg, DrawnEditedAndRecalculatedThroughTheProgramWindow)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    PassingBearerDesign design;
    PickingModels models;
    // Declared after the program folder and the scripted services, so the window is destroyed
    // first, while they are still in place.
    std::unique_ptr<TMainform> owner;
    {
        // Takes the messages of the program's start. It is gone before the prompts below are made,
        // so the exact list of texts checked at the end starts after the window is built.
        ScriptedPrompts opening;
        owner = std::make_unique<TMainform>();
    }
    TMainform& window = *owner;
    ScriptedPrompts prompts;
    window.resize(900, 700);
    window.show();
    window.FormPaint();
    window.editor().escape();
    TakeoffJobSession& session = window.session();
    // The four lists run in parallel, one entry per model, so index 0 describes BEARER in each of
    // them.
    session.ModelDescriptions = {QStringLiteral("BEARER")};
    session.ModelMarks = {QStringLiteral("BR1,BR2,BR3,BR4,BR5,,,,")};
    session.ModelPictures = {QString()};
    session.ModelLocations = {QString()};
    TTakeoffData& job = session.TakeoffData;
    job.PutSubFloorPlan(1, true);
    TSubFloorDataClass& sub = job.GetSubFloorData();

    // a closed outline
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("&Building Outline"))->trigger();
    // After the start at 0,0 the steps are relative to the last point: 7200,0 then 7200,3600 then
    // 0,3600 and back to 0,0, which closes the outline.
    for (const char* step : {"0,0", "7200,0", "0,3600", "-7200,0", "0,-3600"})
        typeOnPlan(window, QLatin1String(step));
    ASSERT_TRUE(sub.SubExternalBoundaryCloses(1));

    // a stump bearer across it: model, spacing 1800, OK
    bool shown = false;
    whenShown<TSubFloorinternalBearersDlg>(
        [](TSubFloorinternalBearersDlg& d) {
            EXPECT_EQ(d.windowTitle(), "Internal Bearers Properties");
            // a stump bearer has no wall: no wall type box over its length
            EXPECT_FALSE(d.WallTypeSelect->isVisibleTo(&d));
            EXPECT_FALSE(d.PlaceBearerAlongBoundaryEdit->isVisibleTo(&d));
            EXPECT_FALSE(d.MarkEdit->text().isEmpty());
            d.MemberTypeBtn->click();
            d.PierSpacingEdit->setValue(1800);
            // while the sizes are tried only the status window is live
            SubFloorBearerRules& r = d.rules();
            // Leaves the I-beam list as the one to search, with two codes in it. The services pass
            // whatever they are given, and the hook below is expected to run once.
            r.VanrLVLPanel.visible = false;
            r.VanrIBeamPanel.visible = true;
            r.VanrIBeamCodeEdit.items = {QStringLiteral("X1"), QStringLiteral("X2")};
            int searched = 0;
            // The hook is copied before it is replaced, so the wrapper can still do the real work
            // after its checks. Calling r.Search.Line from inside the wrapper would call the
            // wrapper again.
            const auto line = r.Search.Line;
            r.Search.Line = [&, line](const QString& Text) {
                ++searched;
                EXPECT_FALSE(d.isEnabled());
                EXPECT_NE(currentVantreeStatusDlg(), nullptr);
                line(Text);
            };
            d.VanrAutoSelTimb->click();
            EXPECT_EQ(searched, 1);
            EXPECT_TRUE(d.isEnabled());
            EXPECT_EQ(currentVantreeStatusDlg(), nullptr);
            // "View Detailed Calcs", hidden until Ctrl+Shift+Alt+F, opens
            // the member results view on the bearer under its design mark
            EXPECT_TRUE(d.ViewDetailedCalcsBtn->isHidden());
            // a shortcut reaches only the active window
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            QTest::keyClick(&d, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
            EXPECT_FALSE(d.ViewDetailedCalcsBtn->isHidden());
            bool viewed = false;
            QString viewedMark;
            // the view calculates with the option the design services give
            // for the mark
            bool optionGiven = false;
            // Armed after the wait for the active window, which runs the event loop: set any
            // earlier, the timer would fire with no results view open.
            whenShown<TKelvraCompResultsDlg>(
                [&](TKelvraCompResultsDlg& v) {
                    viewedMark = v.view().member().Member->GetBM_Mark();
                    const MemberCalculation::CalculateOptions& options = v.view().member().CalculateOptions;
                    optionGiven = bool(options.AddGravityLoads);
                    if (optionGiven) {
                        // The cast holds because this test installed a PassingBearerDesign, and it
                        // is still the one in place.
                        auto& services = static_cast<PassingBearerDesign&>(TakeoffDialogServices::designServices());
                        const int before = services.ReactionsAdded;
                        TDynamicLoadData gravity;
                        options.AddGravityLoads(gravity, *v.view().member().Member);
                        // Running the callback must raise the count by exactly one, which shows
                        // that the view got its options from these services and not an empty or
                        // different set.
                        optionGiven = services.ReactionsAdded == before + 1;
                    }
                    v.close();
                },
                viewed);
            // Kept from before the view opens. The view shows the member under its design mark,
            // and the dialog's own member must still have its old mark afterwards.
            const QString ownMark = r.member().GetBM_Mark();
            d.ViewDetailedCalcsBtn->click();
            EXPECT_TRUE(viewed);
            EXPECT_TRUE(optionGiven);
            EXPECT_EQ(viewedMark, r.designData().GetMark());
            EXPECT_FALSE(viewedMark.isEmpty());
            EXPECT_EQ(r.member().GetBM_Mark(), ownMark);
            d.OKBtn->click();
        },
        shown);
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("S&tump Bearers"))->trigger();
    // The start point, halfway up the 3600 deep outline; the next entry goes 7200 across to the
    // other side. The dialog opens and is answered while the points are being entered, so shown
    // can be checked straight after.
    typeOnPlan(window, QStringLiteral("0,1800"));
    typeOnPlan(window, QStringLiteral("7200,0"));
    ASSERT_TRUE(shown);
    ASSERT_TRUE(sub.SetInternalBearerRecordToStart(1));
    // A copy, not the pointer, because more bearers are drawn and other records selected before
    // its mark is compared again.
    const TInternalBearerRecord bearer = *sub.GetInternalBearerRecordPtr();
    EXPECT_FALSE(bearer.Mark.isEmpty());
    EXPECT_EQ(bearer.ModelMark, "BEARER");
    EXPECT_EQ(bearer.MaxPierSpacing, 1800);
    EXPECT_TRUE(bearer.MemberOK_);
    int piers = 0;
    // The first call returns false when there are no piers, so the loop then counts 0. With 7200
    // between the ends and 1800 as the largest spacing there have to be some.
    for (bool more = sub.SetPierDataToStart(1); more; more = sub.SetNextPierData())
        ++piers;
    EXPECT_GT(piers, 0);
    // A fresh object that loads from the job's files, so it finds the mark only if OK has written
    // it there.
    TDesignData saved;
    EXPECT_TRUE(saved.LoadMark(mct_Australia, session.LastPath(), session.LastName(), session.SystemPath,
                               bearer.Mark));

    // a bearer drawn and cancelled leaves nothing in the design file
    shown = false;
    QString cancelledMark;
    whenShown<TSubFloorinternalBearersDlg>(
        [&](TSubFloorinternalBearersDlg& d) {
            cancelledMark = d.MarkEdit->text();
            // A model is chosen before Cancel, so the bearer has got as far as a design that could
            // have been left behind.
            d.MemberTypeBtn->click();
            d.CancelBtn->click();
        },
        shown);
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("S&tump Bearers"))->trigger();
    typeOnPlan(window, QStringLiteral("0,1000"));
    typeOnPlan(window, QStringLiteral("7200,0"));
    ASSERT_TRUE(shown);
    // With an empty mark the search below would find nothing and prove nothing.
    ASSERT_FALSE(cancelledMark.isEmpty());
    QStringList marks;
    TDesignData().LoadAllMarks(session.LastPath(), session.LastName(), &marks, true);
    EXPECT_FALSE(marks.contains(cancelledMark)) << marks.join(u',').toStdString();
    EXPECT_TRUE(marks.contains(bearer.Mark));

    // Properties of an outline segment: a bearer placed along it
    ASSERT_TRUE(sub.SetSubExternalBoundaryToStart(1));
    const int segment = sub.GetSubExternalBoundaryPtr()->SearchMark;
    shown = false;
    whenShown<TSubFloorExternalPropertiesDlg>(
        [](TSubFloorExternalPropertiesDlg& d) {
            EXPECT_EQ(d.windowTitle(), "Building Outline Properties");
            // without a bearer only the wall shows
            EXPECT_TRUE(d.WallTypeSelect->isVisibleTo(&d));
            EXPECT_TRUE(d.BearerPanel->isHidden());
            EXPECT_TRUE(d.StumpPanel->isHidden());
            d.PierSpacingEdit->setValue(1800);
            d.PlaceBearerAlongBoundaryEdit->click();
            EXPECT_FALSE(d.BearerPanel->isHidden());
            d.MemberTypeBtn->click();
            EXPECT_EQ(d.CalcLabel->text(), "OK TO USE");
            d.OKBtn->click();
        },
        shown);
    // properties() acts on the selected line, so the selection has to be set first. It returns
    // after the dialog has been answered.
    window.editor().SelectedLine = segment;
    window.editor().properties();
    ASSERT_TRUE(shown);
    // The getter reads the current record, so the segment is selected again by its mark before the
    // stored values are checked.
    ASSERT_TRUE(sub.SetSubExternalBoundarySearchMark(segment, 1));
    EXPECT_TRUE(sub.GetSubExternalBoundaryPtr()->PlaceBearerAlongBoundary);
    EXPECT_FALSE(sub.GetSubExternalBoundaryPtr()->Mark.isEmpty());

    // Re-Calculate designs both without showing them
    const int before = design.Calculations;
    QAction* recalculate = nullptr;
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        if (!recalculate)
            recalculate = actionOf(bar->actions(), QStringLiteral("Re-Calculate"));
    ASSERT_NE(recalculate, nullptr);
    recalculate->trigger();
    EXPECT_GE(design.Calculations, before + 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // nothing was refused on the way
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("Sub floor boundary successfully closed."),
                           QStringLiteral("All marks have been recalculated and member scheduled regenerated.")}));
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
}

} // namespace

TEST(SubFloorBearerDlg, AFailingBearerIsShownAndStoredAsFailing)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    PassingBearerDesign design;
    // Set before the window exists, so no bearer can be designed as passing first.
    design.Passes = false;
    PickingModels models;
    std::unique_ptr<TMainform> owner;
    {
        ScriptedPrompts opening;
        owner = std::make_unique<TMainform>();
    }
    TMainform& window = *owner;
    ScriptedPrompts prompts;
    window.resize(900, 700);
    window.show();
    window.FormPaint();
    window.editor().escape();
    TakeoffJobSession& session = window.session();
    session.ModelDescriptions = {QStringLiteral("BEARER")};
    session.ModelMarks = {QStringLiteral("BR1,BR2,BR3,BR4,BR5,,,,")};
    session.ModelPictures = {QString()};
    session.ModelLocations = {QString()};
    TTakeoffData& job = session.TakeoffData;
    job.PutSubFloorPlan(1, true);
    TSubFloorDataClass& sub = job.GetSubFloorData();
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("&Building Outline"))->trigger();
    for (const char* step : {"0,0", "7200,0", "0,3600", "-7200,0", "0,-3600"})
        typeOnPlan(window, QLatin1String(step));
    ASSERT_TRUE(sub.SubExternalBoundaryCloses(1));

    bool shown = false;
    QString status;
    whenShown<TSubFloorinternalBearersDlg>(
        [&](TSubFloorinternalBearersDlg& d) {
            d.MemberTypeBtn->click();
            d.PierSpacingEdit->setValue(1800);
            // Copied out of the label, since the dialog may be gone when the text is checked.
            status = d.CalcLabel->text();
            EXPECT_TRUE(d.CalcLabel->isVisible());
            EXPECT_FALSE(d.rules().Passed());
            d.OKBtn->click();
            // If OK leaves the dialog open, Cancel ends it so that the test can go on. The record
            // looked up below must be there in either case.
            if (d.isVisible())
                d.CancelBtn->click();
        },
        shown);
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("S&tump Bearers"))->trigger();
    typeOnPlan(window, QStringLiteral("0,1800"));
    typeOnPlan(window, QStringLiteral("7200,0"));
    ASSERT_TRUE(shown);
    // Makes sure the status came from a calculation and was not just the label's opening text.
    EXPECT_GT(design.Calculations, 0);
    EXPECT_EQ(status, "NOT SUITABLE");
    ASSERT_TRUE(sub.SetInternalBearerRecordToStart(1));
    EXPECT_FALSE(sub.GetInternalBearerRecordPtr()->MemberOK_) << prompts.texts().join(u'|').toStdString();
}
