// The joist properties dialog: a real design of a joist run through the
// program's design services, and the dialog as the program's window opens
// it from the plan editor and the Re-Calculate command.

#include "takeoff/dialogs/TJoistPropertiesDlg.h"

#include "engine/mark/VanrCalculateMark.h"
#include "engine/mark/tests/JoistModelFixture.h"
#include "dialogs/DesignProgramDialogs.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffPlanEditorHost.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "takeoff/tests/WallExtents.h"
#include "testsupport/CutCaptions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One name ties the fixtures together: writeModel stores it as the Description in the model list,
// addJoistArea puts it in the area's ModelMark, and the tests pass it in ModelDescriptions. All of
// them have to use the same text.
const QString ModelName = QStringLiteral("Floor joist");

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// Copies the files at the top level of the data folder and does not descend into subfolders.
// Folder must end with a slash, because each file name is appended to it directly.
void copyShippedData(const QString& Folder)
{
    const QDir data(shippedData());
    for (const QString& name : data.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".md")))
            continue;
        // QFile::copy refuses to overwrite an existing file, so a file of the same name left by
        // the fixture has to go first; otherwise the old one would stay without any error.
        QFile::remove(Folder + name);
        QFile::copy(data.filePath(name), Folder + name);
    }
}

// The member library of the folder holds "FJ1": a joist under W kN/m of
// dead load in its one combination; every span configuration of the model
// "Floor joist" is FJ1.
void writeModel(const QString& Folder, const QString& W)
{
    TKelvracompData K;
    PutUniformJoistModel(K, QStringLiteral("FJ1"), W, QStringLiteral("3000"));
    K.SaveCurrentMark(mct_Australia, Folder, DesignCalc::ModelLibraryName(mct_Australia, false), nullptr, nullptr);
    LumoraModelList::TLumoraMemberList m;
    m.Description = ModelName;
    m.Location = QStringLiteral("F");
    for (QString& mark : m.Marks)
        mark = QStringLiteral("FJ1");
    QFile list(Folder + LumoraModelList::ModelListFile);
    list.remove();
    // A failed ASSERT in this void helper leaves only the helper. The calling test is marked as
    // failed but runs on.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Nothing closes the file explicitly: the QFile destructor flushes and closes it at the end of
    // the function, so the list is on disk before the caller goes on to read it.
    list.write(LumoraModelList::WriteModelList({m}));
}

// A joist area over the whole box, its joists at 450 centres spanning the
// 9 m of the box, its model "Floor joist".
int addJoistArea(TTakeoffData& job, int floor, const QString& Folder)
{
    // The boundary is taken from the external walls of the floor, so the walls must already be in
    // the job when this is called.
    const QStringList extents = externalWallExtents(job, floor);
    TDefaultJoistData defaults;
    TTimberPropertiesRecord material;
    const int mark = job.AddNewJoistArea(floor, extents, defaults, material);
    TTakeJoistData& data = job.GetJoistData();
    // SetJoistData makes the new area the current record, and GetJoistDataPtr then hands out that
    // current record. Swapping the two would fill in some other area or none.
    data.SetJoistData(mark, floor);
    PJoistData area = data.GetJoistDataPtr();
    area->Spacing = 450;
    area->JoistAngle = 90;
    // Half of the 450 spacing, so the first joist stands 225 mm in and the second at 675 mm.
    area->FirstJoistOffSetDistance = 225;
    area->Mark = QStringLiteral("J1");
    area->ModelMark = ModelName;
    // The layout comes last because it is worked out from the record passed in, which needs its
    // spacing, angle and offset by then.
    CalculateJoistLayOut(mct_Australia, job, floor, Folder, Folder, QString(), defaults, area);
    return mark;
}

// A design service whose calculation passes every mark: each support
// carries 2 kN down.
class PassingDesign final : public TakeoffDesignServices {
public:
    // install returns the service that was in force, and the destructor puts it back. Objects of
    // this kind therefore have to end in the reverse order of their creation, which scoped locals
    // do by themselves.
    PassingDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~PassingDesign() override { TakeoffDialogServices::install(m_previous); }
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        // No member library is read here: the mark is only written into K. An empty mark counts as
        // not found.
        K.PutBM_Mark(Mark);
        return !Mark.isEmpty();
    }
    bool VanrCalculateMark(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&, bool, int) override
    {
        pass(D);
        return true;
    }
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                                DesignStatusLabels& Labels) override
    {
        // Gives the same result as VanrCalculateMark and also fills the status label, which this
        // overload hands back for display.
        pass(D);
        Labels.Status = QStringLiteral("OK TO USE");
        return true;
    }
    QString GetMaxDeflectionString(const TDesignData&, const TKelvracompData&) override { return QStringLiteral("Max. deflection = 3mm"); }

private:
    // Writes a finished calculation straight into D. The stress ratio of 0.6 goes with the OK
    // flag, and supports are numbered from 1, so the loop covers supports 1 to 10 whatever the
    // number of spans.
    static void pass(TDesignData& D)
    {
        D.PutMemberCalculated(true);
        D.PutStressRatio(0.6);
        D.PutMemberOK(true);
        for (int s = 1; s <= 10; ++s)
            D.PutReaction(s, 1, 2.0);
    }
    TakeoffDesignServices* m_previous = nullptr;
};

// The model picker answers with the one model.
class PickingModel final : public DesignProgramDialogs {
public:
    PickingModel() { m_previous = DesignProgramDialogServices::install(this); }
    ~PickingModel() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList& Names, QString& Name, bool,
                                int) override
    {
        // value(0) gives an empty string when the list has no names, so an empty list returns
        // false, just as a picker closed without a choice would.
        Name = Names.value(0);
        return !Name.isEmpty();
    }

private:
    DesignProgramDialogs* m_previous = nullptr;
};

// Answers the joist dialog once it is up.
void whenJoistDialogShown(std::function<void(TJoistPropertiesDlg&)> Answer, bool& Shown)
{
    // A modal dialog blocks the code that opens it, so the answer has to be queued beforehand. The
    // zero timer fires at the first turn of an event loop, which must be the dialog's own; if no
    // joist dialog is up by then the assertion fails and Shown stays false. Answer is copied
    // because this function has returned by that time, while Shown is held by reference and must
    // outlive the dialog.
    QTimer::singleShot(0, [Answer, &Shown] {
        auto* dialog = qobject_cast<TJoistPropertiesDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Shown = true;
        Answer(*dialog);
    });
}

// A program folder with the shipped data and a job "House" of one floor
// walled by a 12 x 9 m box of "BV" walls.
struct BoxJob {
    // The order of these members matters: the session is built from the folder's path, and job is
    // a reference into the session. C++ initialises them in this order and destroys them in
    // reverse.
    TestFolder folder;
    TakeoffJobSession session{folder.path()};
    TTakeoffData& job = session.TakeoffData;

    BoxJob()
    {
        ensureGuiApp();
        copyShippedData(folder.path());
        // Written after the shipped files are copied, since copyShippedData would replace a file
        // of this name. "BV" is a double wall of 110 + 50 + 90 = 250 mm.
        folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                     "Cavity=50\nDouble Internal=90\n");
        QDir().mkpath(folder.path() + QStringLiteral("Jobs/"));
        session.ClientData.Init(false);
        session.StartNewModel();
        job.PutNumberOfFloors_(1);
        job.PutFloorPlan(1, true);
        const QPoint corners[] = {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}};
        // The modulo closes the box: for i = 3 the wall runs from corner 3 at (0, 9000) back to
        // corner 0 at (0, 0).
        for (int i = 0; i < 4; ++i)
            job.AddExternalData(corners[i], corners[(i + 1) % 4], 1, QStringLiteral("BV"), folder.path(),
                                folder.path(), folder.path(), QStringLiteral("L"), false);
    }
    // The context holds plain pointers into this object's session and job, so it must not be used
    // after the BoxJob has gone. The three system paths are all the one test folder.
    TakeoffDialogContext context()
    {
        TakeoffDialogContext c;
        c.SystemPath = c.DataBaseSystemPath = c.OrigionalDataBaseSystemPath = folder.path();
        c.FPath = folder.path() + QStringLiteral("Jobs/");
        c.FName = QStringLiteral("House");
        c.SystemData = session.SystemData.get();
        c.ClientData = &session.ClientData;
        c.TakeoffData = &job;
        c.TakeoffSettings = &session.TakeoffSettings;
        return c;
    }
};

} // namespace

// Runs the real calculation without a window and compares reactions and deflection with the
// textbook formulas for a simply supported beam under uniform load.
TEST(JoistRunRealDesign, ASingleSpanRunMatchesTheSimplySupportedClosedForm)
{
    TakeoffProgramSetup::SetUp();
    BoxJob f;
    const double w = 1.5;   // kN/m
    writeModel(f.folder.path(), QString::number(w));
    const int area = addJoistArea(f.job, 1, f.folder.path());
    ScriptedPrompts prompts;

    {
        // the run's design as saved before: 290 x 45 F17 seasoned hardwood
        TDesignData before;
        // The design is saved under "J1", the mark addJoistArea gives the area, and under the same
        // job path and name as the context. That is how the run finds it, as the checks on timber
        // and grade below confirm.
        before.InitDesignRecord();
        before.PutMark(QStringLiteral("J1"));
        before.PutTimber(QStringLiteral("Seasoned Hardwood"));
        before.PutGrade(QStringLiteral("F17"));
        before.PutDepth(290);
        before.PutWidth(45);
        before.PutNumberOf(1);
        ASSERT_TRUE(before.SaveMark(f.context().FPath, f.context().FName, f.folder.path()));
    }
    JoistPropertiesInputs in;
    in.Context = f.context();
    // A list with a single entry, not nine: the marks of one model are kept together in one
    // comma-separated string, and this entry belongs to the description at the same index in
    // ModelDescriptions.
    in.Context.ModelMarks = QStringList(QStringLiteral("FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,"));
    in.Context.ModelDescriptions = QStringList(ModelName);
    in.AreaMark = area;
    // With this set, FormShow carries the design through by itself, so the results can be read
    // straight after it and no button has to be clicked.
    in.RecalculateOnly = true;
    JoistPropertiesRules rules(in);
    ASSERT_TRUE(rules.FormShow());
    const TDesignData& D = rules.designData();
    ASSERT_TRUE(D.GetMemberCalculated()) << prompts.texts().join("|").toStdString() << " / "
                                         << rules.CalcLabel[0].Text.toStdString() << " / "
                                         << rules.CalcLabel[1].Text.toStdString() << " / "
                                         << D.GetTimber().toStdString() << " " << D.GetDepth() << "x" << D.GetWidth()
                                         << " spans " << D.GetSpanString().toStdString() << " items "
                                         << rules.VanrSelectTimber.items.join(",").toStdString();
    ASSERT_EQ(D.GetTimber(), "Seasoned Hardwood");
    ASSERT_EQ(D.GetGrade(), "F17");
    // the nearest size the shipped size lists stock
    ASSERT_GT(D.GetDepth(), 0);
    ASSERT_GT(D.GetWidth(), 0);
    const QStringList spans = D.GetSpanString().simplified().split(u' ');
    // A single span is required, because the formulas below hold only for a beam on two supports.
    ASSERT_EQ(spans.size(), 1) << D.GetSpanString().toStdString();
    // The span is read back from the design instead of being taken as 9000, so that the formulas
    // use the length the program designed for.
    const double L = spans.first().toDouble();   // mm
    EXPECT_GT(L, 8000);
    EXPECT_LE(L, 9000);

    // the shipped limit states: 1.35 G for strength, 1.0 G for deflection
    const double R = 1.35 * w * L / 1000 / 2;   // kN
    // R carries half of the factored load. For a span of 8800 mm it would be 1.35 x 1.5 x 8.8 / 2
    // = 8.91 kN at each end.
    EXPECT_NEAR(D.GetReaction(1, 1), R, 1e-6 * R);
    EXPECT_NEAR(D.GetReaction(2, 1), R, 1e-6 * R);
    // both end walls carry it, to two decimals
    ASSERT_EQ(rules.bearingReactions().size(), 2) << rules.bearingReactions().join("|").toStdString();
    // The second word of each entry is the reaction. It is written to two decimals, so it may
    // differ from R by half of the last digit, 0.005. An entry without a second word reads as 0
    // and fails.
    for (const QString& entry : rules.bearingReactions())
        EXPECT_NEAR(entry.split(u' ').value(1).toDouble(), R, 0.005) << entry.toStdString();

    // deflection 5wL^4/384EI of the shipped timber, doubled for creep of a
    // permanent load
    TTimberProp timber;
    // Loaded for the size the design ended up with, which need not be the 290 x 45 saved above;
    // the stiffness has to belong to that section.
    ASSERT_TRUE(timber.Load(mct_Australia, f.folder.path(), D.GetTimber(), D.GetGrade(), D.GetDepth(), D.GetWidth(),
                            D.GetNumberOf(), true));
    timber.SetProperties(D.GetDepth(), D.GetWidth(), D.GetNumberOf(), false);
    const double EI = timber.GetE() * timber.GetIxx();
    ASSERT_GT(EI, 0);
    // No unit factor is needed: 1 kN/m is 1 N/mm, so with L in mm and EI in N mm² the result is in
    // mm. The leading 2 is the creep factor.
    const double deflection = 2 * 5 * w * std::pow(L, 4) / (384 * EI);
    EXPECT_NEAR(D.GetDesignDataRecord().Deflection_[0], deflection, 1e-6 * deflection);

    // the verdict is the capacity check's
    const bool ok = D.GetMemberOK();
    // The test does not assume that the joist passes. It checks that the flag, the label and the
    // area's own record all give the same verdict, whichever it is.
    EXPECT_EQ(ok, DesignCalc::WithinDesignCapacity(D.GetStressRatio(), D.GetDesignCapacity()));
    EXPECT_EQ(rules.CalcLabel[0].Text.startsWith("OK TO USE"), ok) << rules.CalcLabel[0].Text.toStdString();
    EXPECT_TRUE(rules.CalcLabel[0].Text.contains(" (Joist ")) << rules.CalcLabel[0].Text.toStdString();
    // GetJoistOk reads the current record, so the area has to be selected first.
    f.job.GetJoistData().SetJoistData(area, 1);
    EXPECT_EQ(f.job.GetJoistData().GetJoistOk(), ok);
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();
}

// Joists of 9 m in Radiata Pine, whose longest stock length is 6.0 m: the
// size search refuses every size it tries for its length, and says so once,
// then that no size works.
TEST(JoistRunRealDesign, ASizeSearchSaysALengthRefusalOnce)
{
    TakeoffProgramSetup::SetUp();
    BoxJob f;
    writeModel(f.folder.path(), QStringLiteral("1.5"));
    JoistPropertiesInputs in;
    in.Context = f.context();
    in.Context.ModelMarks = QStringList(QStringLiteral("FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,"));
    in.Context.ModelDescriptions = QStringList(ModelName);
    in.AreaMark = addJoistArea(f.job, 1, f.folder.path());
    ScriptedPrompts prompts;
    JoistPropertiesRules rules(in);
    ASSERT_TRUE(rules.FormShow());
    rules.VanrSelectTimber.text = QStringLiteral("Radiata Pine");
    rules.VanrSelectTimberClick(true);
    int tried = 0;
    // These hooks take the place of the search's progress display. Line counts the sizes reported,
    // and Cancelled answers false so that the search runs through to its end.
    rules.Search.Show = [](bool) {};
    rules.Search.Line = [&](const QString&) { ++tried; };
    rules.Search.Cancelled = [] { return false; };
    // The second pass shows that the refusal is held back within one search only: a new search has
    // to say it again, once.
    for (int search = 1; search <= 2; ++search) {
        SCOPED_TRACE(search);
        // A new recorder for each pass, so that the messages counted below belong to this search
        // alone.
        ScriptedPrompts said;
        tried = 0;
        EXPECT_FALSE(rules.VanrAutoSelTimbClick());
        // Without this the single refusal would prove little, since a search that tried only one
        // size would also give just one.
        EXPECT_GT(tried, 4) << "the search tries the sizes of the lists";
        const QStringList refusals =
            said.texts().filter(QStringLiteral("The length of the current member exceeds the maximum"));
        EXPECT_EQ(refusals.size(), 1) << said.texts().join(u'|').toStdString();
        ASSERT_FALSE(said.texts().isEmpty());
        EXPECT_EQ(said.texts().last(),
                  QStringLiteral("No combination for Radiata Pine will work.  Select another timber."));
        EXPECT_EQ(rules.CalcLabel[0].Text, QStringLiteral("NOT SUITABLE"));
    }
}

// The dialog opens at the size the settings keep (580 x 580 on a fresh
// install), which is narrower than its captions: it takes the room they
// need, and keeps it when made smaller, but no less than its own least size.
TEST(TJoistPropertiesDlgLayout, EveryCaptionIsWholeAtTheSavedSizeAndWhenMadeSmaller)
{
    TakeoffProgramSetup::SetUp();
    BoxJob f;
    writeModel(f.folder.path(), QStringLiteral("1.5"));
    JoistPropertiesInputs in;
    in.Context = f.context();
    in.Context.ModelMarks = QStringList(QStringLiteral("FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,FJ1,"));
    in.Context.ModelDescriptions = QStringList(ModelName);
    in.AreaMark = addJoistArea(f.job, 1, f.folder.path());
    ScriptedPrompts prompts;
    // Guards the premise of the test: it means something only if the dialog starts from the narrow
    // saved width.
    ASSERT_EQ(f.session.TakeoffSettings.GetJoistDlgWidth(), 580);
    TJoistPropertiesDlg dialog(in);
    dialog.show();
    // Lets the pending layout and resize events run, so that the captions are measured at their
    // final sizes.
    QApplication::processEvents();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    EXPECT_GE(dialog.width(), 580);
    EXPECT_GE(dialog.height(), 580);
    // Far below anything the dialog can take, so the size it ends up with is its own minimum,
    // which the checks below read.
    dialog.resize(100, 100);
    QApplication::processEvents();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    EXPECT_GE(dialog.width(), 540);
    EXPECT_GE(dialog.height(), 580);
}

TEST(TMainformJoistProperties, AJoistAreaIsAddedEditedAndRecalculatedThroughTheDialog)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    copyShippedData(program.folder.path());
    // The folder has to be complete before the window is made, because the window reads the model
    // list from it, as the check on ModelDescriptions shows.
    writeModel(program.folder.path(), QStringLiteral("1.5"));
    ScriptedPrompts prompts;
    auto window = std::make_unique<TMainform>();
    window->resize(900, 700);
    window->show();
    window->FormPaint();
    PassingDesign design;
    PickingModel picker;
    TTakeoffData& job = window->session().TakeoffData;
    ASSERT_EQ(window->session().ModelDescriptions, QStringList(ModelName));

    // Draw > Floor Joist Boundaries: the four walls picked on the plan, then
    // Finish
    QAction* boundaries = nullptr;
    for (QAction* a : window->drawMenu()->actions())
        if (a->text() == QStringLiteral("Floor Joist Boundaries"))
            boundaries = a;
    ASSERT_NE(boundaries, nullptr);
    // Used for both areas. It returns only once the dialog opened by Finish has been closed, so
    // the answer must be queued before each call.
    auto drawBoundary = [&] {
        boundaries->trigger();
        for (const TWallData& w : job.GetTakeoffWallData().GetStartExternalWall(1)) {
            QPoint s, e;
            job.GetLineMarkExternalScreen(w.SearchMark, 1, s, e);
            // The middle of the wall is clicked, since at a corner two walls meet and the pick
            // could fall on either.
            QTest::mouseClick(window->planWidget(), Qt::LeftButton, {}, (s + e) / 2);
        }
        QTest::mouseClick(window->planWidget(), Qt::RightButton, {}, QPoint(300, 300));
        ASSERT_NE(window->editorMenu(), nullptr);
        QAction* finish = nullptr;
        for (QAction* a : window->editorMenu()->actions())
            if (a->text() == QStringLiteral("Finish"))
                finish = a;
        ASSERT_NE(finish, nullptr);
        finish->trigger();
    };
    bool shown = false;
    whenJoistDialogShown(
        [](TJoistPropertiesDlg& d) {
            EXPECT_EQ(d.windowTitle(), "Joist Properties");
            d.SpacingEdit->setText(QStringLiteral("600"));
            // PickingModel answers the picker with the first name, which is why the area's
            // ModelMark is expected to be "Floor joist".
            d.MemberTypeBtn->click();
            d.MarkEdit->setText(QStringLiteral("FJ1A"));
            d.OkBtn->click();
        },
        shown);
    drawBoundary();
    EXPECT_TRUE(shown) << prompts.texts().join("|").toStdString();
    const TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(1);
    ASSERT_EQ(areas->size(), 1u);
    const TJoistData& area = areas->front();
    EXPECT_EQ(area.Mark, "FJ1A");
    EXPECT_EQ(area.Spacing, 600);
    EXPECT_EQ(area.ModelMark, ModelName);
    EXPECT_EQ(area.StartJoistBoundaryRecord.size(), 4);
    TDesignData stored;
    QStringList marks;
    // Reads the marks back from the saved job, not from memory, to show that OK has stored the
    // design under the mark typed in the dialog.
    stored.LoadAllMarks(window->session().LastPath(), window->session().LastName(), &marks, true);
    EXPECT_EQ(marks, QStringList({"FJ1A"}));

    // a second area cancelled leaves the first alone
    shown = false;
    whenJoistDialogShown(
        [&prompts](TJoistPropertiesDlg& d) {
            // The reply has to be scripted before the click, because the question is asked while
            // the click is still being handled.
            prompts.script(mrYes);
            d.CancelBtn->click();
        },
        shown);
    drawBoundary();
    EXPECT_TRUE(shown);
    EXPECT_EQ(job.GetJoistData().GetJoistAreaList(1)->size(), 1u);

    // Properties opens the first one again
    shown = false;
    // The values expected here are those typed when the area was added, so the dialog must have
    // been filled from the stored record and not from defaults.
    whenJoistDialogShown(
        [](TJoistPropertiesDlg& d) {
            EXPECT_EQ(d.MarkEdit->text(), "FJ1A");
            EXPECT_EQ(d.SpacingEdit->text(), "600");
            d.OkBtn->click();
        },
        shown);
    TakeoffPlanEditorDialogs dialogs(*window);
    EXPECT_TRUE(dialogs.editProperties(PlanElementKind::JoistArea, {area.SearchMark}));
    EXPECT_TRUE(shown);

    // Re-Calculate designs the area without showing the dialog
    QAction* recalculate = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text() == QStringLiteral("Re-Calculate"))
                recalculate = a;
    ASSERT_NE(recalculate, nullptr);
    recalculate->trigger();
    EXPECT_EQ(prompts.texts().last(), "All marks have been recalculated and member scheduled regenerated.");
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();
    // The window was declared before the two service objects and would otherwise be destroyed
    // after them. Closing it here keeps the services and the prompts in place while it shuts down.
    window.reset();
}
