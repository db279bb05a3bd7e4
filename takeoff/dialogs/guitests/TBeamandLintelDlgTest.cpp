// The beam and lintel dialog and the beam support conditions question as
// the program's window opens them.

#include "takeoff/dialogs/TBeamandLintelDlg.h"

#include "core/guitests/GuiTestApp.h"

#include "dialogs/DesignProgramDialogs.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/guitests/PlanTyping.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString BeamModel = QStringLiteral("Floor beam");

// Every span set passes at 60 % with 2 kN per support in one load case.
class PassingBeamDesign final : public TakeoffDesignServices {
public:
    int SpanSets = 0;
    PassingBeamDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~PassingBeamDesign() override { TakeoffDialogServices::install(m_previous); }
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        K.PutBM_Mark(Mark);
        return !Mark.isEmpty();
    }
    bool CalculateBeamSpanSet(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                              const BeamSpanSetInputs&, DesignStatusLabels& Labels, BeamSpanSetResults& Out) override
    {
        ++SpanSets;
        D.PutMemberCalculated(true);
        D.PutStressRatio(0.6);
        D.PutMemberOK(true);
        QString word;
        for (int s = 1; s <= BeamandLintelRules::SupportCount(D.GetSpanString()); ++s) {
            D.PutReaction(s, 1, 2.0);
            word += QStringLiteral("2.00,");
        }
        Out.Reactions = word;
        Out.Headings = QStringLiteral("G+Q,");
        Out.Factors = QStringLiteral("1.00 1.00,");
        Labels.Status = QStringLiteral("OK TO USE");
        Labels.StatusOK = true;
        return true;
    }

private:
    TakeoffDesignServices* m_previous = nullptr;
};

class PickingModel final : public DesignProgramDialogs {
public:
    PickingModel() { m_previous = DesignProgramDialogServices::install(this); }
    ~PickingModel() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList& Names, QString& Name, bool,
                                int) override
    {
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
    for (QString& mark : m.Marks)
        mark = QStringLiteral("FB1");
    QFile list(Folder + LumoraModelList::ModelListFile);
    list.remove();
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
        Shown = true;
        Answer(*dialog);
    });
}

// OK, and the dialog closed by it (else the failure, and Cancel).
void okCloses(TBeamandLintelDlg& d, const ScriptedPrompts& prompts)
{
    d.OKBtn->click();
    if (d.isVisible()) {
        ADD_FAILURE() << "OK refused: " << prompts.texts().join(u'|').toStdString();
        d.CancelBtn->click();
    }
}

} // namespace

TEST(TBeamBearingDlg, ContinueAnswersTheChoiceAndCancelAbandons)
{
    ensureGuiApp();
    bool supports = true;
    bool shown = false;
    whenShown<TBeamBearingDlg>([](TBeamBearingDlg& d) { d.ContinueBtn->click(); }, shown);
    EXPECT_TRUE(ShowBeamBearingDlg(nullptr, supports));
    EXPECT_FALSE(supports);
    whenShown<TBeamBearingDlg>(
        [](TBeamBearingDlg& d) {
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
    TTakeoffData& job = window->session().TakeoffData;
    ASSERT_EQ(window->session().ModelDescriptions, QStringList(BeamModel));
    TTakeoffElementData& elements = job.GetElementData();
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
            d.MemberTypeBtn->click();
            d.MarkEdit->setText(QStringLiteral("B1"));
            okCloses(d, prompts);
        },
        shown);
    window->beamAction()->trigger();
    typeOnPlan(*window, QStringLiteral("0,2000"));
    typeOnPlan(*window, QStringLiteral("12000,0"));
    EXPECT_TRUE(shown) << prompts.texts().join("|").toStdString();
    QList<TElemenData> beams = floorBeams();
    ASSERT_EQ(beams.size(), 1);
    EXPECT_EQ(beams.first().Mark, "B1");
    EXPECT_TRUE(beams.first().DesignBeam);
    EXPECT_EQ(beams.first().ModelMark, BeamModel);
    EXPECT_FALSE(beams.first().Reactions.isEmpty());
    bool scheduled = false;
    for (const TSchedulePointer& s : job.GetStartMemberSchedule())
        scheduled = scheduled || s.SearchMark == beams.first().SearchMark;
    EXPECT_TRUE(scheduled);
    TDesignData stored;
    EXPECT_TRUE(stored.LoadMark(mct_Australia, window->session().LastPath(), window->session().LastName(),
                                program.folder.path(), QStringLiteral("B1")));
    EXPECT_EQ(stored.GetMasterMark(), "FB1");

    // a second one across the first asks the support conditions first
    bool asked = false;
    shown = false;
    whenShown<TBeamBearingDlg>(
        [&shown, &prompts](TBeamBearingDlg& d) {
            whenShown<TBeamandLintelDlg>(
                [&prompts](TBeamandLintelDlg& b) {
                    b.MemberTypeBtn->click();
                    b.MarkEdit->setText(QStringLiteral("B2"));
                    okCloses(b, prompts);
                },
                shown);
            d.ContinueBtn->click();
        },
        asked);
    window->beamAction()->trigger();
    typeOnPlan(*window, QStringLiteral("6000,0"));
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

    // Re-Calculate designs every member without showing the dialog
    QAction* recalculate = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text() == QStringLiteral("Re-Calculate"))
                recalculate = a;
    ASSERT_NE(recalculate, nullptr);
    const int before = design.SpanSets;
    recalculate->trigger();
    EXPECT_GT(design.SpanSets, before);
    EXPECT_EQ(prompts.texts().last(), "All marks have been recalculated and member scheduled regenerated.");
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();
    window.reset();
}
