// The beam and lintel dialog and the beam support conditions question as
// the program's window opens them.

#include "takeoff/dialogs/TBeamandLintelDlg.h"
#include "takeoff/dialogs/TGeometryDlg.h"
#include "dialogs/KXImageInput.h"

#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "takeoff/dialogs/TAddReactionsDlg.h"
#include "takeoff/dialogs/TBeamByOthersDlg.h"
#include "takeoff/dialogs/TShortCutNoteDlg.h"
#include "takeoff/tests/WallExtents.h"

#include "core/guitests/GuiTestApp.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/TDynamicLoadData.h"
#include "engine/mark/VanrCalculateMark.h"
#include "engine/mark/tests/JoistModelFixture.h"
#include "engine/timber/ZAVU1720.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"

#include "dialogs/DesignProgramDialogs.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/guitests/PlanTyping.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the beam and lintel dialogs through their own buttons, then checks the job data and the
// marks saved to disk. A dialog call blocks until the dialog closes, so the answer is queued on a
// timer before the call or the plan typing that opens it. Most dialog tests install a fake design
// and a fake model picker for their lifetime. The real design tests skip the dialog, drive the
// rules object directly and compare its results with hand formulas, and one test calls the
// engine's bearing check alone.
const QString BeamModel = QStringLiteral("Floor beam");

// Every span set passes at 60 % with 2 kN per support in one load case.
class PassingBeamDesign final : public TakeoffDesignServices {
public:
    // Counts calls of CalculateBeamSpanSet. The Re-Calculate test compares the count before and
    // after, which shows that designs ran although no dialog appeared.
    int SpanSets = 0;
    bool TooManyCombinations = false;   // the span sets say so
    // Installs itself and remembers what was there before; the destructor puts that back. Several
    // such objects must therefore be destroyed in reverse order of creation, as locals in one
    // scope are.
    PassingBeamDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~PassingBeamDesign() override { TakeoffDialogServices::install(m_previous); }
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        // K receives the mark name and nothing else, so a test must not expect loads or spans from
        // the model. An empty mark is reported as not loaded.
        K.PutBM_Mark(Mark);
        return !Mark.isEmpty();
    }
    // joists pass as well
    bool VanrCalculateMark(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&, bool, int) override
    {
        pass(D);
        return true;
    }
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                                DesignStatusLabels& Labels) override
    {
        pass(D);
        Labels.Status = QStringLiteral("OK TO USE");
        return true;
    }
    QString GetMaxDeflectionString(const TDesignData&, const TKelvracompData&) override { return QStringLiteral("Max. deflection = 3mm"); }
    // Fills load case 1 at supports 1 to 10 whatever the spans are. CalculateBeamSpanSet differs
    // here: it writes just as many reactions as the span string has supports.
    static void pass(TDesignData& D)
    {
        D.PutMemberCalculated(true);
        D.PutStressRatio(0.6);
        D.PutMemberOK(true);
        for (int s = 1; s <= 10; ++s)
            D.PutReaction(s, 1, 2.0);
    }
    bool CalculateBeamSpanSet(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                              const BeamSpanSetInputs&, DesignStatusLabels& Labels, BeamSpanSetResults& Out) override
    {
        ++SpanSets;
        D.PutMemberCalculated(true);
        D.PutStressRatio(0.6);
        D.PutMemberOK(true);
        // Collects the reactions as text, one value and a comma per support. With two supports it
        // ends as "2.00,2.00,", a single word because there is one load case.
        QString word;
        for (int s = 1; s <= BeamandLintelRules::SupportCount(D.GetSpanString()); ++s) {
            D.PutReaction(s, 1, 2.0);
            word += QStringLiteral("2.00,");
        }
        Out.Reactions = word;
        Out.Headings = QStringLiteral("G+Q,");
        Out.Factors = QStringLiteral("1.00 1.00,");
        // The flag travels beside a passing status and a ratio of 0.6, so a message about too many
        // combinations can come from the flag alone and not from a failed design.
        Out.TooManyCombinations = TooManyCombinations;
        Labels.Status = QStringLiteral("OK TO USE");
        Labels.StatusOK = true;
        return true;
    }

private:
    TakeoffDesignServices* m_previous = nullptr;
};

// Stands in for the model list dialog and takes the first name offered. Like the fake design it is
// installed for its lifetime and restores its predecessor.
class PickingModel final : public DesignProgramDialogs {
public:
    PickingModel() { m_previous = DesignProgramDialogServices::install(this); }
    ~PickingModel() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList& Names, QString& Name, bool,
                                int) override
    {
        // value(0) gives an empty string for an empty list, so with no models the pick returns
        // false instead of reading out of range.
        Name = Names.value(0);
        return !Name.isEmpty();
    }

private:
    DesignProgramDialogs* m_previous = nullptr;
};

// The model list of the folder: "Floor beam", FB1 for every pattern.
void writeBeamModelList(const QString& Folder)
{
    LumoraModelList::TLumoraMemberList m;
    m.Description = BeamModel;
    m.Location = QStringLiteral("F");
    // The reference matters: the loop writes into the array itself, so each pattern slot names
    // FB1.
    for (QString& mark : m.Marks)
        mark = QStringLiteral("FB1");
    QFile list(Folder + LumoraModelList::ModelListFile);
    // Removing first means a new file is made, rather than writing into whatever stood at that
    // path, such as a link or a read-only copy.
    list.remove();
    // A failed ASSERT leaves just this helper, not the calling test. The caller's own check of the
    // model descriptions is what stops it then.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(LumoraModelList::WriteModelList({m}));
}

// Answers the next modal dialog of type Dialog once it is up (looked for
// until it is: typing on the plan runs the event loop before the dialog).
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> Answer, bool& Shown, int Tries = 300)
{
    QTimer::singleShot(10, [Answer, &Shown, Tries] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (Tries > 0)
                whenShown<Dialog>(Answer, Shown, Tries - 1);
            return;
        }
        // Set before the answer runs, so Shown means that the dialog appeared even if a check
        // inside the answer fails or returns early.
        Shown = true;
        Answer(*dialog);
    });
}

// OK, and the dialog closed by it (else the failure, and Cancel).
void okCloses(TBeamandLintelDlg& d, const ScriptedPrompts& prompts)
{
    d.OKBtn->click();
    // A click on OK that is accepted hides the dialog before click() returns, so a dialog still
    // visible has refused its input. The recorded prompts then tell why.
    if (d.isVisible()) {
        ADD_FAILURE() << "OK refused: " << prompts.texts().join(u'|').toStdString();
        // Without this the modal loop would keep running and the test would hang instead of
        // failing.
        d.CancelBtn->click();
    }
}

} // namespace

TEST(TBeamBearingDlg, ContinueAnswersTheChoiceAndCancelAbandons)
{
    ensureGuiApp();
    // Starts as true so that the false after the first Continue must have been written by the
    // dialog and cannot be the starting value.
    bool supports = true;
    bool shown = false;
    whenShown<TBeamBearingDlg>([](TBeamBearingDlg& d) { d.ContinueBtn->click(); }, shown);
    EXPECT_TRUE(ShowBeamBearingDlg(nullptr, supports));
    EXPECT_FALSE(supports);
    whenShown<TBeamBearingDlg>(
        [](TBeamBearingDlg& d) {
            // Supports is chosen, left for Overlays and chosen again, so the answer has to follow
            // the last click and not the first.
            d.Supports->click();
            EXPECT_EQ(d.selectedItem(), 1);
            d.Overlays->click();
            d.Supports->click();
            d.ContinueBtn->click();
        },
        shown);
    EXPECT_TRUE(ShowBeamBearingDlg(nullptr, supports));
    EXPECT_TRUE(supports);
    whenShown<TBeamBearingDlg>([](TBeamBearingDlg& d) { d.CancelBtn->click(); }, shown);
    supports = false;
    EXPECT_FALSE(ShowBeamBearingDlg(nullptr, supports));
    EXPECT_FALSE(supports);
}

// Draws two crossing beams and a lintel, adds a joist area by code and then recalculates them all.
// The steps build on each other: the second beam is asked about supports because the first is
// already there.
TEST(TMainformBeamandLintel, FloorBeamsAndALintelAreDrawnDesignedAndRecalculated)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    writeBeamModelList(program.folder.path());
    ScriptedPrompts prompts;
    auto window = std::make_unique<TMainform>();
    window->resize(900, 700);
    window->show();
    window->FormPaint();
    PassingBeamDesign design;
    PickingModel picker;
    // Refers into the window's session, so it must not be used once the window is reset at the
    // end.
    TTakeoffData& job = window->session().TakeoffData;
    // Proves that the list file written above was read. Without it the picker would have no name
    // to return and later failures would be hard to explain.
    ASSERT_EQ(window->session().ModelDescriptions, QStringList(BeamModel));
    TTakeoffElementData& elements = job.GetElementData();
    // Returns copies of the beams on floor 1. The walk moves the element data's current floor
    // beam, so code that needs a certain beam must select it again afterwards.
    auto floorBeams = [&] {
        QList<TElemenData> out;
        for (bool more = elements.SetFloorBeamToStart(1); more; more = elements.SetNextFloorBeam())
            out << *elements.GetFloorBeamPtr();
        return out;
    };

    // Draw > Floor Beams across the box
    bool shown = false;
    whenShown<TBeamandLintelDlg>(
        [&prompts](TBeamandLintelDlg& d) {
            EXPECT_EQ(d.windowTitle(), "Floor Beam Setup");
            // Choosing the member type brings in the fake picker, which supplies the model. That
            // is where the ModelMark and the master mark FB1 checked below come from.
            d.MemberTypeBtn->click();
            d.MarkEdit->setText(QStringLiteral("B1"));
            okCloses(d, prompts);
        },
        shown);
    window->beamAction()->trigger();
    typeOnPlan(*window, QStringLiteral("0,2000"));
    // The second entry is an offset from the first point, not a position: 0,2000 followed by
    // 12000,0 draws a level line at y = 2000 that is 12000 long.
    typeOnPlan(*window, QStringLiteral("12000,0"));
    EXPECT_TRUE(shown) << prompts.texts().join("|").toStdString();
    QList<TElemenData> beams = floorBeams();
    ASSERT_EQ(beams.size(), 1);
    EXPECT_EQ(beams.first().Mark, "B1");
    EXPECT_TRUE(beams.first().DesignBeam);
    EXPECT_EQ(beams.first().ModelMark, BeamModel);
    EXPECT_FALSE(beams.first().Reactions.isEmpty());
    bool scheduled = false;
    // The schedule is matched by SearchMark, the number that ties an entry to its element, rather
    // than by the typed mark.
    for (const TSchedulePointer& s : job.GetStartMemberSchedule())
        scheduled = scheduled || s.SearchMark == beams.first().SearchMark;
    EXPECT_TRUE(scheduled);
    // A fresh record is loaded from the job's files, so this shows that OK saved the mark and did
    // not merely keep it in memory.
    TDesignData stored;
    EXPECT_TRUE(stored.LoadMark(mct_Australia, window->session().LastPath(), window->session().LastName(),
                                program.folder.path(), QStringLiteral("B1")));
    EXPECT_EQ(stored.GetMasterMark(), "FB1");

    // a second one across the first asks the support conditions first
    bool asked = false;
    shown = false;
    whenShown<TBeamBearingDlg>(
        [&shown, &prompts](TBeamBearingDlg& d) {
            // Queued from inside the answer to the question, so shown can become true only after
            // asked. Were the beam dialog to open first, the test would notice.
            whenShown<TBeamandLintelDlg>(
                [&prompts](TBeamandLintelDlg& b) {
                    b.MemberTypeBtn->click();
                    b.MarkEdit->setText(QStringLiteral("B2"));
                    okCloses(b, prompts);
                },
                shown);
            // Continue with no choice made answers "not supports", as the first test shows.
            d.ContinueBtn->click();
        },
        asked);
    window->beamAction()->trigger();
    typeOnPlan(*window, QStringLiteral("6000,0"));
    // Runs from 6000,0 to 6000,9000 and so crosses the first beam at 6000,2000, which is what
    // brings up the question.
    typeOnPlan(*window, QStringLiteral("0,9000"));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shown);
    EXPECT_EQ(floorBeams().size(), 2);

    // Draw > Lintels likewise, with no question
    QAction* lintels = nullptr;
    for (QAction* a : window->drawMenu()->actions())
        if (a->text().remove(u'&') == QStringLiteral("Lintels"))
            lintels = a;
    ASSERT_NE(lintels, nullptr);
    shown = false;
    whenShown<TBeamandLintelDlg>(
        [&prompts](TBeamandLintelDlg& d) {
            EXPECT_EQ(d.windowTitle(), "Lintel Setup");
            d.MemberTypeBtn->click();
            d.MarkEdit->setText(QStringLiteral("L1"));
            okCloses(d, prompts);
        },
        shown);
    lintels->trigger();
    typeOnPlan(*window, QStringLiteral("1000,6000"));
    typeOnPlan(*window, QStringLiteral("1800,0"));
    EXPECT_TRUE(shown);
    ASSERT_TRUE(elements.SetLintelsToStart(1));
    EXPECT_EQ(elements.GetLintelsPtr()->Mark, "L1");

    // a joist area over the box is recalculated with them
    {
        const QStringList extents = externalWallExtents(job, 1);
        TDefaultJoistData defaults;
        TTimberPropertiesRecord material;
        const int area = job.AddNewJoistArea(1, extents, defaults, material);
        TTakeJoistData& joists = job.GetJoistData();
        // Selects the new area first, because GetJoistDataPtr hands out the current one.
        joists.SetJoistData(area, 1);
        PJoistData a = joists.GetJoistDataPtr();
        a->Spacing = 450;
        a->JoistAngle = 90;
        // Half of the 450 spacing, so the first joist stands 225 in.
        a->FirstJoistOffSetDistance = 225;
        a->Mark = QStringLiteral("J1");
        a->ModelMark = BeamModel;
        // Lays out the joists now, so that the area is complete when Re-Calculate comes to it.
        CalculateJoistLayOut(mct_Australia, job, 1, program.folder.path(), program.folder.path(), QString(), defaults,
                             a);
    }
    // Re-Calculate designs every member without showing the dialog
    QAction* recalculate = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text() == QStringLiteral("Re-Calculate"))
                recalculate = a;
    ASSERT_NE(recalculate, nullptr);
    // Taken just before the trigger, so the designs made while drawing do not count. The check
    // asks for more than before and not for an exact number, which leaves the order and repeats of
    // the run free.
    const int before = design.SpanSets;
    // No answer is queued for a beam dialog here. If one opened, nothing would close it and the
    // test would stop at this line.
    recalculate->trigger();
    EXPECT_GT(design.SpanSets, before);
    EXPECT_EQ(prompts.texts().last(), "All marks have been recalculated and member scheduled regenerated.");
    // Goes through all prompts since the start of the test, so it covers the drawing steps as well
    // as the recalculation.
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();
    // One mark from a beam and one from the joist area, which reach the design services by
    // different calls. Both are read back from disk.
    for (const char* mark : {"B1", "J1"}) {
        TDesignData recalculated;
        EXPECT_TRUE(recalculated.LoadMark(mct_Australia, window->session().LastPath(), window->session().LastName(),
                                          program.folder.path(), QLatin1String(mark)))
            << mark;
        EXPECT_TRUE(recalculated.GetMemberCalculated()) << mark;
    }
    // Destroys the window while the fake services and the scripted prompts are still installed.
    // Left to the end of the scope, it would go after them, since it was declared before the fake
    // design and picker.
    window.reset();
}

// No fake design is installed here, so the reactions come from the engine. A uniform load w on one
// span L must give wL/2 at each end.
TEST(BeamRunRealDesign, ASingleSpanFloorBeamMatchesTheSimplySupportedClosedForm)
{
    ensureGuiApp();
    TakeoffProgramSetup::SetUp();
    DialogsJob f(1);
    const QDir data(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
    for (const QString& name : data.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so a file of the same name already in the folder has to
        // go first.
        QFile::remove(f.folder.path() + name);
        QFile::copy(data.filePath(name), f.folder.path() + name);
    }
    const double w = 2.0;   // kN/m
    {
        TKelvracompData K;
        PutUniformJoistModel(K, QStringLiteral("FB1"), QString::number(w), QStringLiteral("3000"));
        // The model goes into the library before the mark that names it as its master is saved and
        // designed.
        K.SaveCurrentMark(mct_Australia, f.folder.path(), DesignCalc::ModelLibraryName(mct_Australia, false), nullptr,
                          nullptr);
        TDesignData mark;
        mark.InitDesignRecord();
        mark.PutMark(QStringLiteral("B1"));
        mark.PutMasterMark(QStringLiteral("FB1"));
        mark.PutTimber(QStringLiteral("Seasoned Hardwood"));
        mark.PutGrade(QStringLiteral("F17"));
        // Timber, grade and size repeat what AddFloorBeamData receives below, so the stored mark
        // and the drawn element describe the same member.
        mark.PutDepth(290);
        mark.PutWidth(45);
        mark.PutNumberOf(1);
        ASSERT_TRUE(mark.SaveMark(f.jobFolder(), QStringLiteral("House"), f.folder.path()));
    }
    TDefaultFloorBeamData defaults;
    const int beam = f.job.AddFloorBeamData(mct_Australia, QStringLiteral("B1"), QPoint(0, 2000), QPoint(12000, 2000),
                                            QString(), QString(), QStringLiteral("Seasoned Hardwood"),
                                            QStringLiteral("290"), QStringLiteral("45"), QStringLiteral("F17"),
                                            QStringLiteral("A"), QStringLiteral("L"), f.folder.path(), 1, -1, true,
                                            false, defaults);
    ASSERT_TRUE(f.job.GetElementData().SetFloorBeam(beam, 1));
    // Set through the current element, which is why the beam is selected in the line above. The
    // rules use this description to find the model.
    f.job.GetElementData().GetFloorBeamPtr()->ModelMark = BeamModel;
    ScriptedPrompts prompts;
    BeamandLintelInputs in;
    in.Context = f.context(1);
    // Entry 0 holds the marks of the model in entry 0 of ModelDescriptions, separated by commas,
    // one for each of nine patterns. The two lists must stay in step.
    in.Context.ModelMarks = {QStringLiteral("FB1,FB1,FB1,FB1,FB1,FB1,FB1,FB1,FB1")};
    in.Context.ModelDescriptions = {BeamModel};
    in.LineMark = beam;
    // With this set, FormShow loads the beam and designs it without a dialog or a button, so the
    // results can be read as soon as it returns.
    in.Recalculate = true;
    BeamandLintelRules rules(in);
    ASSERT_TRUE(rules.FormShow());
    const TDesignData& D = rules.designData();
    ASSERT_TRUE(D.GetMemberCalculated()) << prompts.texts().join("|").toStdString() << " / "
                                         << rules.CalcLabel[0].Text.toStdString() << " / "
                                         << rules.CalcLabel[1].Text.toStdString() << " / " << D.GetTimber().toStdString()
                                         << " " << D.GetDepth() << "x" << D.GetWidth() << " master "
                                         << D.GetMasterMark().toStdString() << " spans "
                                         << rules.designSpans().toStdString() << " items "
                                         << rules.VanrSelectTimber.items.join(",").toStdString();
    const QStringList spans = rules.designSpans().split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(spans.size(), 1) << rules.designSpans().toStdString();
    const double L = spans.first().toDouble();
    // Guards the formula below: with a span of zero, or the model's own short one, a matching
    // reaction would prove nothing. The beam is drawn 12000 long and loses a little at the walls.
    EXPECT_GT(L, 11000);
    // the shipped limit states: 1.35 G for strength
    const double R = 1.35 * w * L / 1000 / 2;
    EXPECT_NEAR(D.GetReaction(1, 1), R, 1e-6 * R);
    EXPECT_NEAR(D.GetReaction(2, 1), R, 1e-6 * R);
    // the element passes them on, one word per load case, one value per support
    ASSERT_TRUE(f.job.GetElementData().SetFloorBeam(beam, 1));
    const TElemenData& e = *f.job.GetElementData().GetFloorBeamPtr();
    // Words are separated by blanks and values by commas, so "16.20,16.20," gives two values. An
    // empty text gives an empty list, which the size check below catches before at() is used.
    const QStringList first = e.Reactions.split(u' ', Qt::SkipEmptyParts).value(0).split(u',', Qt::SkipEmptyParts);
    ASSERT_EQ(first.size(), 2) << e.Reactions.toStdString();
    // These values come from text, so the margin is absolute: 0.005 is half a unit in the second
    // decimal place. The stored reactions above are held to a much closer one.
    EXPECT_NEAR(first.at(0).toDouble(), R, 0.005);
    EXPECT_NEAR(first.at(1).toDouble(), R, 0.005);
    // the mark is kept calculated
    TDesignData stored;
    ASSERT_TRUE(stored.LoadMark(mct_Australia, f.jobFolder(), QStringLiteral("House"), f.folder.path(),
                                QStringLiteral("B1")));
    EXPECT_TRUE(stored.GetMemberCalculated());
}

namespace {

// The rules with the support bearing check open to the test.
class OpenBearingRules final : public BeamandLintelRules {
public:
    using BeamandLintelRules::BeamandLintelRules;
    using BeamandLintelRules::checkSupportBearing;
};

// N counts from 1, so wordOf("a b 7.5", 3) is 7.5. A missing word or one that is not a number
// gives 0 and no error, which is why the callers check that the products are above zero.
double wordOf(const QString& Line, int N)
{
    return Line.simplified().split(u' ', Qt::SkipEmptyParts).value(N - 1).toDouble();
}

} // namespace

TEST(BeamRunRealDesign, BearingAndTopPlateChecksTakeTheMembersOwnFactorsAndStrengths)
{
    ensureGuiApp();
    TakeoffProgramSetup::SetUp();
    // an F-grade and a glued-laminated grade, whose only strengths are the
    // limit-state ones
    struct Member {
        const char* timber;
        const char* grade;
        int depth, width;
        // Chooses which pair of property readers supplies the expected strength and capacity
        // factor, since the two kinds of grade are read by different functions.
        bool inGrade;
    };
    // The second width, 85, differs from the 45 of the top plate. A check that mixed up the two
    // widths could pass for the first member but not for this one.
    const Member members[] = {{"Seasoned Hardwood", "F17", 290, 45, false}, {"Glulam", "GL13", 360, 85, true}};
    for (const Member& mb : members) {
        // Adds the grade to each failure message, as both members run through the same lines.
        SCOPED_TRACE(mb.grade);
        DialogsJob f(1);
        const QDir data(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
        for (const QString& name : data.entryList(QDir::Files)) {
            QFile::remove(f.folder.path() + name);
            QFile::copy(data.filePath(name), f.folder.path() + name);
        }
        const QString timber = QString::fromLatin1(mb.timber), grade = QString::fromLatin1(mb.grade);
        const QString depth = QString::number(mb.depth), width = QString::number(mb.width);
        const double w = 2.0;   // kN/m
        {
            TKelvracompData K;
            PutUniformJoistModel(K, QStringLiteral("FB1"), QString::number(w), QStringLiteral("3000"));
            K.SaveCurrentMark(mct_Australia, f.folder.path(), DesignCalc::ModelLibraryName(mct_Australia, false),
                              nullptr, nullptr);
            TDesignData mark;
            mark.InitDesignRecord();
            mark.PutMark(QStringLiteral("B1"));
            mark.PutMasterMark(QStringLiteral("FB1"));
            mark.PutTimber(timber);
            mark.PutGrade(grade);
            mark.PutDepth(mb.depth);
            mark.PutWidth(mb.width);
            mark.PutNumberOf(1);
            ASSERT_TRUE(mark.SaveMark(f.jobFolder(), QStringLiteral("House"), f.folder.path()));
        }
        TDefaultFloorBeamData defaults;
        const int beam = f.job.AddFloorBeamData(mct_Australia, QStringLiteral("B1"), QPoint(0, 2000),
                                                QPoint(12000, 2000), QString(), QString(), timber, depth, width,
                                                grade, QStringLiteral("A"), QStringLiteral("L"), f.folder.path(), 1,
                                                -1, true, false, defaults);
        ASSERT_TRUE(f.job.GetElementData().SetFloorBeam(beam, 1));
        f.job.GetElementData().GetFloorBeamPtr()->ModelMark = BeamModel;
        ScriptedPrompts prompts;
        BeamandLintelInputs in;
        in.Context = f.context(1);
        in.Context.ModelMarks = {QStringLiteral("FB1,FB1,FB1,FB1,FB1,FB1,FB1,FB1,FB1")};
        in.Context.ModelDescriptions = {BeamModel};
        in.LineMark = beam;
        in.Recalculate = true;
        OpenBearingRules rules(in);
        ASSERT_TRUE(rules.FormShow());
        const TDesignData& D = rules.designData();
        ASSERT_TRUE(D.GetMemberCalculated()) << prompts.texts().join("|").toStdString();
        // The expected strengths are read for this grade, so the comparison holds only if the
        // design has kept it.
        EXPECT_EQ(D.GetGrade(), grade);
        // the design and its checks run without a halt
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
        const double L = rules.designSpans().split(u' ', Qt::SkipEmptyParts).value(0).toDouble();
        const double R = 1.35 * w * L / 1000 / 2;   // kN, wL/2 of 1.35G
        // An ASSERT, because the expected ratios below are built on R and would mislead if the
        // reaction itself were wrong.
        ASSERT_NEAR(D.GetReaction(1, 1), R, 1e-6 * R);

        // AS 1720.1 bearing: N*p <= phi k1 k4 k6 k7 f'p A; here k4 = k6 = 1
        // (seasoned, normal temperature), k7 = 1 at an end (150 mm), k1 =
        // 0.57 for the permanent action alone; f'p and phi of the grade's
        // own limit-state line in the shipped data
        const QString path = f.folder.path();
        const QString member = mb.inGrade
                                   ? KelvraCompTimber::ReadInGradeGradeProperties(mct_Australia, path, timber, grade, true)
                                   : KelvraCompTimber::ReadFGradeProperties(mct_Australia, path, grade, true, false);
        const QString memberPhi = mb.inGrade ? KelvraCompTimber::ReadInGradeCapacityFactors(mct_Australia, path, timber, 1)
                                             : KelvraCompTimber::ReadFGradeCapacityFactors(mct_Australia, path, timber, 1);
        const QString plate = KelvraCompTimber::ReadInGradeGradeProperties(mct_Australia, path, QStringLiteral("MGP"),
                                                                           QStringLiteral("MGP10"), true);
        const QString platePhi = KelvraCompTimber::ReadInGradeCapacityFactors(mct_Australia, path, QStringLiteral("MGP"), 1);
        // The bearing value is the seventh word of both the strength line and the capacity factor
        // line, for the member and for the plate alike.
        const double fp = wordOf(member, 7), phi = wordOf(memberPhi, 7);
        const double fpPlate = wordOf(plate, 7), phiPlate = wordOf(platePhi, 7);
        ASSERT_GT(fp * phi, 0);
        ASSERT_GT(fpPlate * phiPlate, 0);
        const int bearing = 45;
        const auto b = rules.checkSupportBearing(0, 1, true, 1, mb.width, bearing, QStringLiteral("MGP10"),
                                                 QStringLiteral("MGP"));
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(b.MemberCase, 1);
        // Reaction in N over the contact area, divided by the factored strength. With R = 16.2 kN
        // the 45 wide member has 16200 / (45 x 45) = 8.0 MPa and the 85 wide one 16200 / (85 x 45)
        // = 4.24 MPa.
        EXPECT_NEAR(b.MemberRatio, R * 1000 / (double(mb.width) * bearing) / (0.57 * phi * fp), 1e-6);
        // the top plate under it, 45 wide
        EXPECT_EQ(b.PlateCase, 1);
        // The same reaction, but spread over the plate's own width and set against the plate's own
        // strength and factor, so this ratio does not change with the member's width.
        EXPECT_NEAR(b.PlateRatio, R * 1000 / (45.0 * bearing) / (0.57 * phiPlate * fpPlate), 1e-6);
    }
}

TEST(BeamBearingCheck, StressIsTheReactionOverTheBearingArea)
{
    // the engine's bearing check: R x 1000 / (b x n x Lb) MPa
    const struct {
        // Worked for the second case: 22.5 x 1000 / (45 x 2 x 35) = 7.14 MPa, and with a capacity
        // of 8 MPa the ratio is 0.89. The cases vary the number of pieces as well as the sizes.
        double R;
        int b, n, Lb;
    } cases[] = {{10, 45, 1, 90}, {22.5, 45, 2, 35}, {7.2, 90, 1, 120}, {3, 35, 3, 150}};
    for (const auto& c : cases) {
        ZAVU1720::BasicStressParams P;
        P.Basic.F_p = 10;
        P.Capacity.F_p = 0.8;
        TMemData mem;
        // Sets each modification factor to 1, leaving the capacity at plain 0.8 x 10 = 8 MPa.
        for (double& k : mem.K_)
            k = 1.0;
        TDynamicLoadData loads;
        ZAVU1720::TimberAxis A;
        // The axis holds pointers to these locals and owns nothing, so they have to stay alive
        // until the check has returned.
        A.Mem = &mem;
        A.Loads = &loads;
        A.Basic = &P.Basic;
        A.Capacity = &P.Capacity;
        bool halt = false;
        const ZAVU1720::BearingResult r =
            ZAVU1720::CheckBearingStrength(A, 1, c.R, 150, c.n, c.Lb, c.b, halt);
        const double stress = c.R * 1000 / (double(c.b) * c.n * c.Lb);
        EXPECT_FALSE(halt);
        EXPECT_NEAR(r.Stress, stress, 1e-9);
        // every factor 1 at 150 mm: capacity phi x f'p
        EXPECT_NEAR(r.Ratio, stress / 8.0, 1e-9);
    }
}

namespace {

// A job of Floors floors with a lintel along y = 2000 across the box.
struct LintelJob : DialogsJob {
    explicit LintelJob(int Floors) : DialogsJob(Floors) {}
    BeamandLintelInputs inputs()
    {
        BeamandLintelInputs in;
        in.Context = context(1);
        in.Context.ModelMarks = {QStringLiteral("FB1,FB1,FB1,FB1,FB1,FB1,FB1,FB1,FB1")};
        in.Context.ModelDescriptions = {BeamModel};
        // A new member has no element number yet. The dialog call makes the lintel and hands its
        // number back through the pointer passed to it.
        in.NewMember = true;
        in.Lintel = true;
        in.Floor = 1;
        in.Start = QPoint(0, 2000);
        in.End = QPoint(12000, 2000);
        return in;
    }
};

// Dark pixels inside the picture's frame: the support and the member end.
int drawnPixels(const QLabel* Picture)
{
    const QImage image = Picture->pixmap().toImage();
    int drawn = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            drawn += qGray(image.pixel(x, y)) < 128;
    return drawn;
}

} // namespace

TEST(TBeamandLintelDlg, SupportsAreDrawnAndConvertingHandsTheMemberToTheBeamByOthersDialog)
{
    ensureGuiApp();
    LintelJob J(1);
    ScriptedPrompts prompts;
    PassingBeamDesign design;
    PickingModel picker;
    BeamandLintelInputs in = J.inputs();
    bool shown = false, byOthers = false;
    whenShown<TBeamandLintelDlg>(
        [&](TBeamandLintelDlg& d) {
            // Done first in these tests, as the model must be chosen before there is a design to
            // show.
            d.MemberTypeBtn->click();
            // both ends sit on the box's walls
            EXPECT_GT(drawnPixels(d.LeftBearCanvas), 0);
            EXPECT_GT(drawnPixels(d.RightBearCanvas), 0);
            EXPECT_EQ(d.LeftBearCanvas->pixmap().size(),
                      QSize(BeamandLintelRules::SupportPictureSize, BeamandLintelRules::SupportPictureSize));
            // one floor: no reactions from other levels
            EXPECT_FALSE(d.ApplyReactionsBtn->isVisible());
            EXPECT_FALSE(d.ViewDetailedCalcsBtn->isVisible());
            // The detailed calculations button stays hidden until this key combination is pressed,
            // so it is checked on both sides of the key press.
            QTest::keyClick(&d, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
            EXPECT_TRUE(d.ViewDetailedCalcsBtn->isVisible());
            // Must be queued before the click below, which does not return until the second dialog
            // has closed.
            whenShown<TBeamByOthersDlg>(
                [](TBeamByOthersDlg& o) { o.CancelBtn->click(); }, byOthers);
            d.BeamByOthersBtn->click();
        },
        shown);
    int lineMark = 0;
    // False does not mean that the job is unchanged: the checks below find the lintel already
    // turned into a floor beam, although the second dialog was cancelled.
    EXPECT_FALSE(ShowBeamandLintelDlg(nullptr, in, &lineMark));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(byOthers);
    TTakeoffElementData& E = J.job.GetElementData();
    // The element keeps its number while its kind changes. The same number is no longer found
    // among the lintels but is found among the floor beams, now marked as not designed here.
    EXPECT_FALSE(E.SetLintels(lineMark, 1));
    ASSERT_TRUE(E.SetFloorBeam(lineMark, 1));
    EXPECT_FALSE(E.GetFloorBeamPtr()->DesignBeam);
}

TEST(TBeamandLintelDlg, TooManyCombinationsAreSaidWhereTheSizeControlsWere)
{
    ensureGuiApp();
    LintelJob J(1);
    ScriptedPrompts prompts;
    PassingBeamDesign design;
    // Set before the dialog opens, since the fake design copies it into the results each time a
    // span set is calculated.
    design.TooManyCombinations = true;
    PickingModel picker;
    BeamandLintelInputs in = J.inputs();
    bool shown = false;
    whenShown<TBeamandLintelDlg>(
        [&](TBeamandLintelDlg& d) {
            d.MemberTypeBtn->click();
            EXPECT_TRUE(d.UnableToCalcLabel->isVisible());
            EXPECT_EQ(d.UnableToCalcLabel->text(),
                      "This beam is supporting other beams. There are too many load combinations applied to this "
                      "beam for LUMORA to calculate. Seek engineering advice on determining a suitable size for this "
                      "beam.");
            // The message takes the place of the result labels, so both must not be visible
            // together.
            EXPECT_FALSE(d.CalcLabel[0]->isVisible());
            d.CancelBtn->click();
        },
        shown);
    ShowBeamandLintelDlg(nullptr, in, nullptr);
    EXPECT_TRUE(shown);
}

TEST(TBeamandLintelDlg, ApplyReactionsOpensTheAddReactionsDialogOnTheMember)
{
    ensureGuiApp();
    // Two floors are needed: the button that applies reactions is hidden when the job has one.
    LintelJob J(2);
    ScriptedPrompts prompts;
    PassingBeamDesign design;
    PickingModel picker;
    BeamandLintelInputs in = J.inputs();
    bool shown = false, reactions = false;
    whenShown<TBeamandLintelDlg>(
        [&](TBeamandLintelDlg& d) {
            d.MemberTypeBtn->click();
            ASSERT_TRUE(d.ApplyReactionsBtn->isVisible());
            whenShown<TAddReactionsDlg>(
                [](TAddReactionsDlg& a) {
                    // The lintel is on floor 1 and its own floor is not offered, so with two
                    // floors a single level is left.
                    EXPECT_EQ(a.LevelSelect->count(), 1);   // floor 2
                    a.CancelBtn->click();
                },
                reactions);
            d.ApplyReactionsBtn->click();
            // click() returns after the reactions dialog has closed, so this shows that cancelling
            // it leaves the beam dialog open.
            EXPECT_TRUE(d.isVisible());
            d.CancelBtn->click();
        },
        shown);
    int lineMark = 0;
    EXPECT_FALSE(ShowBeamandLintelDlg(nullptr, in, &lineMark));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(reactions);
    // Cancel takes the new lintel out again
    EXPECT_FALSE(J.job.GetElementData().SetLintels(lineMark, 1));
}

TEST(TBeamandLintelDlg, ADoubleClickOnTheNotesAddsAShortCutNote)
{
    ensureGuiApp();
    LintelJob J(1);
    // The note has to be on file before the dialog is opened, for the list to have something to
    // offer.
    TakeoffShortCutNoteUnit::WriteShortCutNote(J.folder.path(), J.folder.path(), QString(),
                                               QStringLiteral("Lintel over a wet area"), QStringLiteral("N1"));
    ScriptedPrompts prompts;
    PassingBeamDesign design;
    PickingModel picker;
    bool shown = false, notes = false;
    whenShown<TBeamandLintelDlg>(
        [&](TBeamandLintelDlg& d) {
            d.MemberTypeBtn->click();
            d.MarkEdit->setText(QStringLiteral("L1"));
            d.NotesEdit->setPlainText(QStringLiteral("Deck over"));
            whenShown<TShortCutNoteDlg>([](TShortCutNoteDlg& n) { n.OKBtn->click(); }, notes);
            // A text edit receives its mouse events through the viewport, so the event is sent
            // there and not to the edit itself.
            QWidget* viewport = d.NotesEdit->viewport();
            QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // sendEvent runs the handler at once. The note dialog has been shown, answered and
            // closed by the time the text is compared in the next line.
            QCoreApplication::sendEvent(viewport, &dbl);
            EXPECT_EQ(d.NotesEdit->toPlainText(), QStringLiteral("Deck over\n~N1~"));
            okCloses(d, prompts);
        },
        shown);
    int lineMark = 0;
    EXPECT_TRUE(ShowBeamandLintelDlg(nullptr, J.inputs(), &lineMark));
    EXPECT_TRUE(notes);
    ASSERT_TRUE(J.job.GetElementData().SetLintels(lineMark, 1));
    // The editor shows the note on a line of its own, but the element stores the text without the
    // line break: "Deck over", break, "~N1~" becomes "Deck over~N1~".
    EXPECT_EQ(J.job.GetElementData().GetLintelsPtr()->Notes, QStringLiteral("Deck over~N1~"));
}

TEST(TBeamandLintelDlg, OpenedWithAReactionJustPickedItOpensTheAddReactionsDialogAtOnce)
{
    ensureGuiApp();
    LintelJob J(2);
    ScriptedPrompts prompts;
    PassingBeamDesign design;
    BeamandLintelInputs in = J.inputs();
    // Stands for a reaction picked on floor 2. No member type is chosen in this test, so no model
    // picker is installed.
    in.ReactionLevel = 2;
    bool reactions = false, closed = false;
    whenShown<TAddReactionsDlg>(
        [&closed](TAddReactionsDlg& a) {
            a.CancelBtn->click();
            // The beam dialog's answer is queued from here because the reactions dialog comes
            // first. The timer fires once this answer has returned to the event loop.
            whenShown<TBeamandLintelDlg>([](TBeamandLintelDlg& d) { d.CancelBtn->click(); }, closed);
        },
        reactions);
    // Starts at -1, a value the call must replace. The 0 expected afterwards shows that the level
    // was written even though the dialog was cancelled.
    int level = -1;
    EXPECT_FALSE(ShowBeamandLintelDlg(nullptr, in, nullptr, &level));
    EXPECT_TRUE(reactions);
    EXPECT_TRUE(closed);
    EXPECT_EQ(level, 0);
}

namespace {

// The model dialog answered as a user picks a row of the shipped list.
class PickingModelNamed final : public DesignProgramDialogs {
public:
    explicit PickingModelNamed(QString Row) : m_row(std::move(Row)) { m_previous = DesignProgramDialogServices::install(this); }
    ~PickingModelNamed() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList& Names, QString& Name, bool,
                                int) override
    {
        // A row that is not in the list gives an empty name and false, so a missing model is never
        // replaced by another.
        Name = Names.contains(m_row) ? m_row : QString();
        return !Name.isEmpty();
    }

private:
    QString m_row;
    DesignProgramDialogs* m_previous = nullptr;
};

// What the geometry window showed, and a load width typed into it.
struct GeometrySeen {
    QString span;
    QString loadWidth;
    QString loadWidthName;
    bool shown = false;
};

// Queue this before the click that opens the geometry window. With an empty Type the load width is
// read but left as it stands, which is how the second visit sees what the first one typed.
void answerGeometry(GeometrySeen& Seen, const QString& Type)
{
    whenShown<TGeometryDlg>(
        [&Seen, Type](TGeometryDlg& g) {
            TKXImageInput& panel = *g.KXImageInput1;
            if (const TKXImageInputItem* span = panel.getVarName(QStringLiteral("SPN")))
                Seen.span = span->text();
            TKXImageInputItem* width = panel.getVarName(QStringLiteral("LW1"));
            if (width) {
                // Read before anything is typed, so it records what the window showed on opening.
                Seen.loadWidth = width->text();
                Seen.loadWidthName = width->fieldName();
                if (!Type.isEmpty()) {
                    width->setFocus();
                    // Selecting the old text makes the typed digits replace it instead of being
                    // added to it.
                    width->selectAll();
                    QTest::keyClicks(width, Type);
                }
            }
            g.OKBtn->click();
            // If OK was refused the window is cancelled, so that the blocked click behind it can
            // return.
            if (g.isVisible())
                g.CancelBtn->click();
        },
        Seen.shown);
}

} // namespace

// A new 8,500 mm floor beam on the shipped models, as a user does it: its
// first Geometry window shows its own span (never the model's sample span
// of 1800 mm, which the lintel model has as well), a load width typed there
// is still there when the member type is chosen again, and a beam designed
// (Design Member) at structural category 1 opens again with 1 and the same
// total cost.
TEST(TMainformBeamandLintel, ANewFloorBeamsGeometryShowsItsOwnSpanAndKeepsWhatWasTyped)
{
    TakeoffProgramFolder program;
    // Sets up the program's own services. No fake design is used in this test, since the cost and
    // the stored span must come from a real design.
    TakeoffProgramSetup::SetUp();
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV", 0, false, false);
    program.copyShippedData();
    {
        const QDir pictures(QStringLiteral(LUMORA_SOURCE_DIR "/data/BMP/"));
        // The folder is made first because QFile::copy does not create missing folders.
        QDir().mkpath(program.folder.path() + QStringLiteral("BMP"));
        for (const QString& name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), program.folder.path() + QStringLiteral("BMP/") + name);
    }
    ScriptedPrompts prompts;
    auto window = std::make_unique<TMainform>();
    window->resize(900, 700);
    window->show();
    window->FormPaint();
    PickingModelNamed picker(QStringLiteral("Floor bearer"));
    // The picker returns nothing for a name that is not listed, and no geometry window would
    // follow. This stops the test with a clear cause.
    ASSERT_TRUE(window->session().ModelDescriptions.contains(QStringLiteral("Floor bearer")));
    GeometrySeen first, again;
    QString category, costShown, costAgain;
    bool shown = false;
    whenShown<TBeamandLintelDlg>(
        [&](TBeamandLintelDlg& d) {
            // Each click on the member type opens a geometry window and blocks until it is closed,
            // so the answer is queued ahead of each one. The first types 2000, the second only
            // looks.
            answerGeometry(first, QStringLiteral("2000"));
            d.MemberTypeBtn->click();
            answerGeometry(again, QString());
            d.MemberTypeBtn->click();
            // The category is set before the design runs, so that the cost read below belongs to
            // category 1.
            d.StructuralCategorySelect->setCurrentIndex(d.StructuralCategorySelect->findText(QStringLiteral("1")));
            d.VanrAutoSelTimb->click();
            // Copied while the dialog is still open, since OK closes it.
            costShown = d.CostLabel->text();
            d.MarkEdit->setText(QStringLiteral("B1"));
            okCloses(d, prompts);
        },
        shown);
    window->beamAction()->trigger();
    // across the box from the bottom wall to the top one
    typeOnPlan(*window, QStringLiteral("4500,0"));
    // The offset 0,9000 from 4500,0 ends at 4500,9000, so the beam runs straight up the plan.
    typeOnPlan(*window, QStringLiteral("0,9000"));
    ASSERT_TRUE(shown) << prompts.texts().join("|").toStdString();
    ASSERT_TRUE(first.shown) << prompts.texts().join("|").toStdString();
    ASSERT_TRUE(again.shown);
    // the beam's one span between the walls it was drawn to
    TTakeoffElementData& elements = window->session().TakeoffData.GetElementData();
    ASSERT_TRUE(elements.SetFloorBeamToStart(1));
    const int beam = elements.GetFloorBeamPtr()->SearchMark;
    int minimum = 0;
    // The expected span is asked of the element itself, since it depends on the walls. The limits
    // of 8000 and 9000 below make sure that it is a real length and not the model's 1800.
    const QString spans = elements.GetFloorBeamSpan(mct_Australia, 1, program.folder.path(),
                                                    &window->session().TakeoffData, false, true, minimum, nullptr)
                              .trimmed();
    ASSERT_EQ(spans.split(u' ', Qt::SkipEmptyParts).size(), 1) << spans.toStdString();
    EXPECT_GT(spans.toInt(), 8000);
    EXPECT_LE(spans.toInt(), 9000);
    EXPECT_EQ(first.span, spans) << "never the model's sample span of 1800";
    EXPECT_EQ(again.span, spans);
    EXPECT_EQ(first.loadWidthName, QStringLiteral("load width"));
    EXPECT_EQ(again.loadWidth, QStringLiteral("2000")) << "the load width typed is kept";
    TDesignData stored;
    ASSERT_TRUE(stored.LoadMark(mct_Australia, window->session().LastPath(), window->session().LastName(),
                                program.folder.path(), QStringLiteral("B1")));
    EXPECT_EQ(stored.GetSpanString().trimmed(), spans);
    EXPECT_EQ(stored.GetStructuralCategory(), 1);

    // opened again: category 1
    shown = false;
    whenShown<TBeamandLintelDlg>(
        [&](TBeamandLintelDlg& d) {
            category = d.StructuralCategorySelect->currentText();
            costAgain = d.CostLabel->text();
            d.CancelBtn->click();
        },
        shown);
    BeamandLintelInputs in;
    in.Context = window->session().DialogContext(1);
    // Giving the element's number without NewMember opens the existing beam instead of making
    // another.
    in.LineMark = beam;
    in.Floor = 1;
    ShowBeamandLintelDlg(window.get(), in);
    ASSERT_TRUE(shown);
    EXPECT_EQ(category, QStringLiteral("1"));
    // Also keeps the comparison below honest: two empty labels would be equal as well.
    EXPECT_TRUE(costShown.startsWith(QStringLiteral("Total Cost $")));
    EXPECT_EQ(costAgain, costShown) << "the job's total, as it was";
    window.reset();
}
