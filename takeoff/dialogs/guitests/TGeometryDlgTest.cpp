#include "takeoff/dialogs/TGeometryDlg.h"

#include "core/files/TKXWriter.h"
#include "core/guitests/GuiTestApp.h"
#include "engine/mark/MasterMark.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/KXImageInput.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "dialogs/TakeoffDialogServices.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "testsupport/ScriptedPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace KXImageInputLayout;

namespace {

ItemRecord field(const QString& name, int x)
{
    ItemRecord r;
    r.alignPointX = x;
    r.alignPointY = 100;
    r.width = 60;
    r.height = 21;
    r.varName = name;
    r.MaxValue = 100000;
    return r;
}

// The design program's filling of the fields, as it will be: spacing,
// pitch and spans from the mark, the rest from the member variables.
class FillingServices final : public TakeoffDesignServices {
public:
    bool SetImageInputFromDesignData(TKXImageInput& Panel, TDesignData& DesignData, TKelvracompData& Member,
                                     bool SpacingEditable) override
    {
        ++calls;
        spacingEditable = SpacingEditable;
        Panel.setVarValue(QStringLiteral("SPC"), DesignData.GetSpacing());
        Panel.setVarValue(QStringLiteral("PITCH"), DesignData.GetPitch());
        Panel.setVarValue(QStringLiteral("SPN1"), 4200);
        Panel.setVarValue(QStringLiteral("LW0"), Member.GetVariableArrayvalue(1));
        return true;
    }
    int calls = 0;
    bool spacingEditable = false;
};

struct GeometryJob {
    QTemporaryDir dir;
    QString system;
    TKelvracompData member;
    TDesignData design;
    FillingServices services;
    TakeoffDesignServices* previous = nullptr;
    GeometryJob()
    {
        ensureGuiApp();
        system = dir.path() + u'/';
        QDir().mkpath(system + QStringLiteral("BMP"));
        Layout l;
        l.baseWidth = 400;
        l.baseHeight = 300;
        ItemRecord caption = field(QString(), 10);
        caption.isCaption = true;
        caption.caption = QStringLiteral("Beam");
        l.items = {caption, field(QStringLiteral("SPC"), 50), field(QStringLiteral("PITCH"), 120),
                   field(QStringLiteral("SPN1"), 190), field(QStringLiteral("LW0"), 260)};
        QByteArray bytes;
        {
            TKXWriter writer(&bytes);
            writeLayout(writer, l);
        }
        QFile f(system + QStringLiteral("BMP/M1.PCT"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        member.PutVariableArrayCode(1, lw0);
        member.PutVariableArrayDescription(1, QStringLiteral("Roof Load Width"));
        member.PutVariableArrayUnits(1, m);
        member.PutVariableArrayvalue(1, 2.5);
        design.PutMasterMark(QStringLiteral("M1"));
        design.PutSpacing(350);
        design.PutPitch(22.5);
        previous = TakeoffDialogServices::install(&services);
    }
    ~GeometryJob() { TakeoffDialogServices::install(previous); }
};

void whenModal(std::function<void(TGeometryDlg*)> Answer)
{
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        auto* dialog = qobject_cast<TGeometryDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Answer(dialog);
    });
}

} // namespace

TEST(GeometryDlg, MissingLayoutIsReportedAndCountsAsCancel)
{
    GeometryJob job;
    job.design.PutMasterMark(QStringLiteral("NONE"));
    ScriptedPrompts prompts;
    EXPECT_FALSE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, true));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("File not found : ") + job.system
                                            + QStringLiteral("BMP/NONE.PCT\nRe-install LUMORA.")}));
    EXPECT_EQ(prompts.asked().at(0).type, mtError);
}

TEST(GeometryDlg, FieldsAreFilledLockedAndStoredRoundedHalvesToEven)
{
    struct Case { double spacing; int stored; bool changed; };
    const Case cases[] = {{350.5, 350, true}, {351.5, 352, true}, {350.0, 350, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        GeometryJob job;
        ScriptedPrompts prompts;
        job.design.PutDimensionValues(1, 7);
        whenModal([&](TGeometryDlg* dialog) {
            TKXImageInput& panel = *dialog->KXImageInput1;
            EXPECT_TRUE(dialog->RLWCalculateBtn->isVisibleTo(dialog)) << "the model has a roof load width";
            EXPECT_EQ(dialog->rlwList(), QStringList({QStringLiteral("4 1 Roof Load Width")}));
            EXPECT_TRUE(panel.getVarName(QStringLiteral("SPN1"))->disableEdit());
            EXPECT_FALSE(panel.getVarName(QStringLiteral("SPC"))->disableEdit());
            TKXImageInputItem* lw0 = panel.getVarName(QStringLiteral("LW0"));
            EXPECT_EQ(lw0->DecimalPlaces(), 2) << "a load width in m shows 2 decimals";
            EXPECT_EQ(lw0->text(), QStringLiteral("2.50"));
            panel.setVarValue(QStringLiteral("SPC"), c.spacing);
            dialog->OKBtn->click();
        });
        EXPECT_TRUE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, true));
        EXPECT_EQ(job.services.calls, 1);
        EXPECT_TRUE(job.services.spacingEditable);
        EXPECT_EQ(job.design.GetSpacing(), c.stored);
        EXPECT_EQ(job.design.GetDataChanged(), c.changed);
        EXPECT_DOUBLE_EQ(job.design.GetPitch(), 22.5);
        // the unchanged load width is written back all the same, in metres
        // as it was
        EXPECT_DOUBLE_EQ(job.design.GetDimensionValues(1), 2.5);
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
}

// A pitch of 22.5 degrees typed key by key reaches the mark as typed, and
// so does a load width of 2.45 m; the spacing takes whole millimetres only.
TEST(GeometryDlg, APitchOf22Point5TypedKeyByKeyIsStored)
{
    GeometryJob job;
    job.design.PutPitch(20);
    ScriptedPrompts prompts;
    QString pitchText;
    QString widthText;
    QString spacingText;
    whenModal([&](TGeometryDlg* dialog) {
        TKXImageInput& panel = *dialog->KXImageInput1;
        const auto type = [](TKXImageInputItem* item, const char* keys) {
            item->setFocus();
            item->selectAll();
            QTest::keyClick(item, Qt::Key_Backspace);
            QTest::keyClicks(item, QString::fromLatin1(keys));
            return item->text();
        };
        pitchText = type(panel.getVarName(QStringLiteral("PITCH")), "22.5");
        widthText = type(panel.getVarName(QStringLiteral("LW0")), "2.45");
        // the point is no key of a whole number: refused with a message,
        // never dropped in silence
        spacingText = type(panel.getVarName(QStringLiteral("SPC")), "450.");
        dialog->OKBtn->click();
    });
    EXPECT_TRUE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, true));
    EXPECT_EQ(pitchText, QStringLiteral("22.5"));
    EXPECT_EQ(widthText, QStringLiteral("2.45"));
    EXPECT_EQ(spacingText, QStringLiteral("450"));
    EXPECT_DOUBLE_EQ(job.design.GetPitch(), 22.5);
    EXPECT_DOUBLE_EQ(job.design.GetDimensionValues(1), 2.45);
    EXPECT_EQ(job.design.GetSpacing(), 450);
    EXPECT_TRUE(job.design.GetDataChanged());
    ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompts.texts().first().contains(
        QStringLiteral("\"450.\" cannot be read: \".\" cannot be typed in a whole number.")))
        << prompts.texts().first().toStdString();
}

TEST(GeometryDlg, ZeroFieldsKeepTheDialogOpen)
{
    GeometryJob job;
    job.design.PutPitch(0);
    ScriptedPrompts prompts;
    QStringList seen;
    whenModal([&](TGeometryDlg* dialog) {
        dialog->OKBtn->click();
        seen = prompts.texts();
        EXPECT_TRUE(dialog->isVisible()) << "zero pitch refused";
        dialog->KXImageInput1->setVarValue(QStringLiteral("PITCH"), 30);
        // pasted text that is no number counts as not entered
        dialog->KXImageInput1->getVarName(QStringLiteral("LW0"))->setText(QStringLiteral("2,5"));
        dialog->OKBtn->click();
        EXPECT_TRUE(dialog->isVisible()) << "load width refused";
        dialog->KXImageInput1->setVarValue(QStringLiteral("SPC"), 0);
        dialog->OKBtn->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->CancelBtn->click();
    });
    EXPECT_FALSE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, false));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The pitch has not been entered."),
                                            QStringLiteral("The Roof Load Width has not been entered."),
                                            QStringLiteral("The member spacing has not been entered.")}));
    EXPECT_EQ(seen.size(), 1);
    EXPECT_FALSE(job.design.GetDataChanged()) << "nothing is stored unless OK passes";
    EXPECT_DOUBLE_EQ(job.design.GetPitch(), 0);
}

TEST(GeometryDlg, DesignServicesSayTheyAreMissing)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    TakeoffDesignServices defaults;
    TDesignData design;
    TKelvracompData member;
    DesignStatusLabels labels;
    labels.Status = QStringLiteral("OK TO USE");
    EXPECT_FALSE(defaults.CalculateCurrentMember({}, design, member, labels));
    EXPECT_EQ(labels.Status, QStringLiteral("NOT CALCULATED"));
    EXPECT_FALSE(defaults.VanrCalculateMark({}, design, member, true, 0));
    EXPECT_FALSE(defaults.LoadMasterMark({}, design, QStringLiteral("M1"), member, true));
    // the defaults, whatever an earlier test of the run installed
    DesignProgramDialogs missing;
    QStringList results{QStringLiteral("stale")};
    EXPECT_FALSE(missing.ShowRLWCalculateDlg(design, {}, results));
    EXPECT_TRUE(results.isEmpty());
    double wind = 41;
    bool cyclonic = true;
    EXPECT_FALSE(missing.ShowSelectWindSpeedDlg(wind, cyclonic, mct_Australia));
    EXPECT_EQ(wind, 41);
    EXPECT_TRUE(cyclonic);
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Member Calculation is not available yet."),
                                            QStringLiteral("Design Mark Calculation is not available yet."),
                                            QStringLiteral("Load Master Mark is not available yet."),
                                            QStringLiteral("Roof Load Width Calculator is not available yet."),
                                            QStringLiteral("Select Wind Speed is not available yet.")}));
}

TEST(GeometryDlg, RoofLoadWidthCalculatorFillsItsFields)
{
    struct Calculator final : DesignProgramDialogs {
        bool ShowRLWCalculateDlg(TDesignData&, const QStringList& RLWList, QStringList& Results) override
        {
            asked = RLWList;
            Results = {QStringLiteral("3")};
            return true;
        }
        QStringList asked;
    } calculator;
    DesignProgramDialogs* previous = DesignProgramDialogServices::install(&calculator);
    GeometryJob job;
    whenModal([](TGeometryDlg* dialog) {
        dialog->RLWCalculateBtn->click();
        EXPECT_EQ(dialog->KXImageInput1->getVarName(QStringLiteral("LW0"))->ValueReal(), 3);
        dialog->OKBtn->click();
    });
    EXPECT_TRUE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, true));
    DesignProgramDialogServices::install(previous);
    EXPECT_EQ(calculator.asked, QStringList({QStringLiteral("4 1 Roof Load Width")}));
    EXPECT_DOUBLE_EQ(job.design.GetDimensionValues(1), 3);
    EXPECT_TRUE(job.design.GetDataChanged());
}

TEST(GeometryDlg, ModelWithoutARoofLoadWidthHasNoCalculator)
{
    GeometryJob job;
    job.member.PutVariableArrayDescription(1, QStringLiteral("Floor load width"));
    whenModal([](TGeometryDlg* dialog) {
        EXPECT_FALSE(dialog->RLWCalculateBtn->isVisibleTo(dialog));
        EXPECT_TRUE(dialog->rlwList().isEmpty());
        dialog->CancelBtn->click();
    });
    EXPECT_FALSE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, true));
}

// The program's own filling of the fields, on the shipped rafter model: the
// mark's span and spacing are shown, and a pitch of 22.5 degrees typed key
// by key into the picture goes into the mark.
TEST(GeometryDlg, TheShippedRaftersPitchTakes22Point5)
{
    ensureGuiApp();
    TakeoffProgramSetup::SetUp();
    ScriptedPrompts prompts;
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    TKelvracompData member;
    TDesignData design;
    design.PutMasterMark(QStringLiteral("RF1"));
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, data, QStringLiteral("RF1"), member, true, design, false));
    design.PutSpacing(900);
    design.PutMarkFromTakeoff(true);
    QString spanShown;
    QString spacingShown;
    QString pitchShown;
    QStringList names;
    bool spanLocked = false;
    whenModal([&](TGeometryDlg* dialog) {
        TKXImageInput& panel = *dialog->KXImageInput1;
        TKXImageInputItem* pitch = panel.getVarName(QStringLiteral("PITCH"));
        ASSERT_NE(pitch, nullptr);
        for (const TKXImageInputItem* item : panel.GetInputList())
            if (!item->isCaption)
                names.append(item->varName);
        // the layout names its one span "SPN"
        if (const TKXImageInputItem* span = panel.getVarName(QStringLiteral("SPN"))) {
            spanShown = span->text();
            spanLocked = span->disableEdit();
        }
        if (const TKXImageInputItem* spacing = panel.getVarName(QStringLiteral("SPC")))
            spacingShown = spacing->text();
        pitch->setFocus();
        pitch->selectAll();
        QTest::keyClick(pitch, Qt::Key_Backspace);
        QTest::keyClicks(pitch, QStringLiteral("22.5"));
        pitchShown = pitch->text();
        dialog->OKBtn->click();
    });
    EXPECT_TRUE(ShowGeometryDlg(nullptr, data, member, design, true));
    EXPECT_EQ(names, QStringList({QStringLiteral("SPN"), QStringLiteral("SPC"), QStringLiteral("PITCH")}));
    EXPECT_EQ(spanShown, QStringLiteral("3600"));
    EXPECT_TRUE(spanLocked) << "the span comes from the plan";
    EXPECT_EQ(spacingShown, QStringLiteral("900"));
    EXPECT_EQ(pitchShown, QStringLiteral("22.5"));
    EXPECT_DOUBLE_EQ(design.GetPitch(), 22.5);
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}
