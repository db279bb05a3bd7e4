/*
 * Opens the geometry dialog through ShowGeometryDlg, plays the user while it is modal and then
 * checks what reached the mark in TDesignData. ShowGeometryDlg returns once the dialog closes, so
 * a test hands its clicks and keystrokes to whenModal first and compares the results afterwards.
 * Some tests run on a GeometryJob, a temporary folder with one layout and a fixed filling of the
 * fields; others load shipped marks after TakeoffProgramSetup::SetUp. ScriptedPrompts collects the
 * messages, whose number and order are checked as well. Services installed by a GeometryJob or by
 * hand are put back, since the installation outlasts a single test.
 */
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
#include <QFileInfo>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace KXImageInputLayout;

namespace {

// Builds one layout record, with the fields side by side on one line: x is the only coordinate
// that varies. An empty name suits a caption, which holds no variable.
ItemRecord field(const QString& name, int x)
{
    ItemRecord r;
    r.alignPointX = x;
    r.alignPointY = 100;
    r.width = 60;
    r.height = 21;
    r.varName = name;
    // The refusal messages quote this limit, "between 0 and 100000", so changing it means changing
    // the texts the tests expect.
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
        // The count lets a test check that the dialog asks for the filling once per showing, and
        // the flag that the last argument of ShowGeometryDlg arrives here.
        ++calls;
        spacingEditable = SpacingEditable;
        Panel.setVarValue(QStringLiteral("SPC"), DesignData.GetSpacing());
        Panel.setVarValue(QStringLiteral("PITCH"), DesignData.GetPitch());
        // A fixed span, independent of mark and member; the tests only look at whether its field
        // is locked.
        Panel.setVarValue(QStringLiteral("SPN1"), 4200);
        // Taken from the member's variable 1 and not from the mark's dimension 1, so the field
        // shows 2.50 even when the mark holds another number.
        Panel.setVarValue(QStringLiteral("LW0"), Member.GetVariableArrayvalue(1));
        return true;
    }
    int calls = 0;
    bool spacingEditable = false;
};

// A complete small job: a system folder with the picture for mark M1, a member with one variable,
// a mark with spacing 350 and pitch 22.5, and the services that fill the fields. It has to outlive
// the ShowGeometryDlg call, because its services stay installed until the destructor runs.
struct GeometryJob {
    QTemporaryDir dir;
    QString system;
    TKelvracompData member;
    TDesignData design;
    FillingServices services;
    // What was installed before this job, kept for the destructor to put back.
    TakeoffDesignServices* previous = nullptr;
    GeometryJob()
    {
        ensureGuiApp();
        // The trailing slash is needed, since the sub-paths are appended to this string directly.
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
        // The layout goes through memory first. The inner block ends the writer's life before the
        // bytes are copied to the file.
        QByteArray bytes;
        {
            TKXWriter writer(&bytes);
            writeLayout(writer, l);
        }
        // The file name is the master mark plus .PCT, so M1 here must match the mark put into the
        // design below. The QFile closes, and thereby flushes, when the constructor ends, before a
        // test can open the dialog.
        QFile f(system + QStringLiteral("BMP/M1.PCT"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Variable 1 carries the load width: its code ties it to the LW0 field, its description
        // makes it a roof load width and names it in messages, and its unit m gives the field two
        // decimals.
        member.PutVariableArrayCode(1, lw0);
        member.PutVariableArrayDescription(1, QStringLiteral("Roof Load Width"));
        member.PutVariableArrayUnits(1, m);
        member.PutVariableArrayvalue(1, 2.5);
        design.PutMasterMark(QStringLiteral("M1"));
        design.PutSpacing(350);
        design.PutPitch(22.5);
        previous = TakeoffDialogServices::install(&services);
    }
    // The destructor body runs before the members are destroyed, so the installed pointer is
    // replaced while services still exists.
    ~GeometryJob() { TakeoffDialogServices::install(previous); }
};

// Arranges for Answer to run inside the next modal dialog. Call it before ShowGeometryDlg, which
// blocks from then on. Answer must end with a click that closes the dialog, or ShowGeometryDlg
// does not return.
void whenModal(std::function<void(TGeometryDlg*)> Answer)
{
    // A zero timer fires only once an event loop runs, which here is the dialog's own modal loop.
    // Answer is moved into the lambda because whenModal has long returned by then; what Answer
    // itself captures by reference must still be alive, as the locals of the waiting test are.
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
    // No whenModal here: the layout for NONE does not exist, so the call must report that and
    // return false without waiting for an answer.
    EXPECT_FALSE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, true));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("File not found : ") + job.system
                                            + QStringLiteral("BMP/NONE.PCT\nRe-install LUMORA.")}));
    EXPECT_EQ(prompts.asked().at(0).type, mtError);
}

TEST(GeometryDlg, FieldsAreFilledLockedAndStoredRoundedHalvesToEven)
{
    struct Case { double spacing; int stored; bool changed; };
    // The mark starts at 350. A typed 350.5 lies halfway and goes to the even 350, 351.5 goes to
    // the even 352. The first case still counts as changed although the stored number is 350
    // again, so the flag follows the edit in the field and not the rounded result.
    const Case cases[] = {{350.5, 350, true}, {351.5, 352, true}, {350.0, 350, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        GeometryJob job;
        ScriptedPrompts prompts;
        // 7 differs from the member's 2.5 on purpose: finding 2.5 in the mark afterwards proves
        // that OK wrote the load width. With spacing 350.0 the changed flag stays false all the
        // same, as the field itself was not altered.
        job.design.PutDimensionValues(1, 7);
        whenModal([&](TGeometryDlg* dialog) {
            TKXImageInput& panel = *dialog->KXImageInput1;
            EXPECT_TRUE(dialog->RLWCalculateBtn->isVisibleTo(dialog)) << "the model has a roof load width";
            EXPECT_EQ(dialog->rlwList(), QStringList({QStringLiteral("4 1 Roof Load Width")}));
            // Spans are shown but cannot be typed into, whereas the spacing is open here, with
            // true passed as the last argument.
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
// so does a load width of 2.45 m; the spacing takes whole millimetres only:
// "450." is refused on OK, the spacing keeps its 350 and the next OK
// stores that.
TEST(GeometryDlg, APitchOf22Point5TypedKeyByKeyIsStored)
{
    GeometryJob job;
    // The job's own pitch is already 22.5, so without this other start value the test would pass
    // even if the typing were lost.
    job.design.PutPitch(20);
    ScriptedPrompts prompts;
    QString pitchText;
    QString widthText;
    QString spacingText;
    whenModal([&](TGeometryDlg* dialog) {
        TKXImageInput& panel = *dialog->KXImageInput1;
        // Replaces the text as a user would, by selecting everything, deleting it and typing key
        // by key. The text is returned at once, while the field still has the focus, so it shows
        // what typing alone produces.
        const auto type = [](TKXImageInputItem* item, const char* keys) {
            item->setFocus();
            item->selectAll();
            QTest::keyClick(item, Qt::Key_Backspace);
            QTest::keyClicks(item, QString::fromLatin1(keys));
            return item->text();
        };
        pitchText = type(panel.getVarName(QStringLiteral("PITCH")), "22.5");
        widthText = type(panel.getVarName(QStringLiteral("LW0")), "2.45");
        // the point is no part of a whole number: refused with a message,
        // never dropped in silence
        TKXImageInputItem* spacing = panel.getVarName(QStringLiteral("SPC"));
        EXPECT_EQ(type(spacing, "450."), QStringLiteral("450."));
        // The first OK is refused and puts 350 back into the spacing. The text is read between the
        // two clicks to catch that, and the second OK then finds only valid fields and closes the
        // dialog.
        dialog->OKBtn->click();
        EXPECT_TRUE(dialog->isVisible());
        spacingText = spacing->text();
        dialog->OKBtn->click();
    });
    EXPECT_TRUE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, true));
    EXPECT_EQ(pitchText, QStringLiteral("22.5"));
    EXPECT_EQ(widthText, QStringLiteral("2.45"));
    EXPECT_EQ(spacingText, QStringLiteral("350"));
    EXPECT_DOUBLE_EQ(job.design.GetPitch(), 22.5);
    EXPECT_DOUBLE_EQ(job.design.GetDimensionValues(1), 2.45);
    EXPECT_EQ(job.design.GetSpacing(), 350);
    EXPECT_TRUE(job.design.GetDataChanged());
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Member spacing \"450.\": Value must be an integer between 0 and 100000")});
}

// Walks through three refusals in one showing, each put right before the next: a zero pitch, a
// load width that is no number, a zero spacing. Cancel then ends the dialog, and the mark must be
// as it was.
TEST(GeometryDlg, ZeroFieldsKeepTheDialogOpen)
{
    GeometryJob job;
    job.design.PutPitch(0);
    ScriptedPrompts prompts;
    QStringList seen;
    whenModal([&](TGeometryDlg* dialog) {
        dialog->OKBtn->click();
        // Copied now, because more messages follow; the size of 1 checked at the end shows that
        // the first OK complained about the pitch alone.
        seen = prompts.texts();
        EXPECT_TRUE(dialog->isVisible()) << "zero pitch refused";
        dialog->KXImageInput1->setVarValue(QStringLiteral("PITCH"), 30);
        // a text that is no number is refused naming the field, which
        // keeps the value it had
        TKXImageInputItem* width = dialog->KXImageInput1->getVarName(QStringLiteral("LW0"));
        const QString before = width->text();
        width->setFocus();
        width->selectAll();
        // Typing over the selection replaces it, so the field holds exactly "2,5". The comma is
        // not accepted as a decimal point.
        QTest::keyClicks(width, QStringLiteral("2,5"));
        dialog->OKBtn->click();
        EXPECT_TRUE(dialog->isVisible()) << "load width refused";
        EXPECT_EQ(width->text(), before);
        // The load width has its former value back and the pitch is 30, which leaves the spacing
        // as the one reason for the next refusal.
        dialog->KXImageInput1->setVarValue(QStringLiteral("SPC"), 0);
        dialog->OKBtn->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->CancelBtn->click();
    });
    EXPECT_FALSE(ShowGeometryDlg(nullptr, job.system, job.member, job.design, false));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The pitch has not been entered."),
                                            QStringLiteral("Roof Load Width \"2,5\": Value must be a real number "
                                                           "between 0 and 100000"),
                                            QStringLiteral("The member spacing has not been entered.")}));
    EXPECT_EQ(seen.size(), 1);
    EXPECT_FALSE(job.design.GetDataChanged()) << "nothing is stored unless OK passes";
    // The pitch of 30 stood in the panel when Cancel was clicked, yet the mark keeps its 0.
    EXPECT_DOUBLE_EQ(job.design.GetPitch(), 0);
}

// Calls the base class versions directly, without a dialog. Each must return false and name its
// feature in one message, in the order of the calls.
TEST(GeometryDlg, DesignServicesSayTheyAreMissing)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    TakeoffDesignServices defaults;
    TDesignData design;
    TKelvracompData member;
    DesignStatusLabels labels;
    // A favourable status to begin with, so that the check below shows it being overwritten and
    // not merely left empty.
    labels.Status = QStringLiteral("OK TO USE");
    EXPECT_FALSE(defaults.CalculateCurrentMember({}, design, member, labels));
    EXPECT_EQ(labels.Status, QStringLiteral("NOT CALCULATED"));
    EXPECT_FALSE(defaults.VanrCalculateMark({}, design, member, true, 0));
    EXPECT_FALSE(defaults.LoadMasterMark({}, design, QStringLiteral("M1"), member, true));
    // the defaults, whatever an earlier test of the run installed
    DesignProgramDialogs missing;
    // The list must come back empty, so that a caller cannot take old results for new ones; wind
    // speed and cyclonic flag, by contrast, must keep the values passed in.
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
            // One result for the one entry in the list. Returning true makes the dialog take the 3
            // over into LW0, and OK then stores it as dimension 1 in place of 2.5.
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
    // Put back before calculator, a local of this test, goes out of scope.
    DesignProgramDialogServices::install(previous);
    EXPECT_EQ(calculator.asked, QStringList({QStringLiteral("4 1 Roof Load Width")}));
    EXPECT_DOUBLE_EQ(job.design.GetDimensionValues(1), 3);
    EXPECT_TRUE(job.design.GetDataChanged());
}

TEST(GeometryDlg, ModelWithoutARoofLoadWidthHasNoCalculator)
{
    GeometryJob job;
    // Only the description changes, the code stays lw0. The button and the list therefore depend
    // on the wording of the description.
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
    // Used in place of a GeometryJob, which would install its own filling of the fields.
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
    // Fixes the order of the fields in the input list as well as their names.
    EXPECT_EQ(names, QStringList({QStringLiteral("SPN"), QStringLiteral("SPC"), QStringLiteral("PITCH")}));
    EXPECT_EQ(spanShown, QStringLiteral("3600"));
    EXPECT_TRUE(spanLocked) << "the span comes from the plan";
    EXPECT_EQ(spacingShown, QStringLiteral("900"));
    EXPECT_EQ(pitchShown, QStringLiteral("22.5"));
    EXPECT_DOUBLE_EQ(design.GetPitch(), 22.5);
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// Every field of the shipped pictures that the user types into takes what is
// typed as it stands, a stray letter too, and refuses it as a whole when the
// field is left (Tab) and when OK is pressed, naming the field by the
// description of its variable, never by the variable's code; the field
// keeps the value it had before the typing and the dialog stays open.
TEST(GeometryDlg, AStrayCharacterIsRefusedOnLeavingAndOnOKNamingTheFieldWhichKeepsItsValue)
{
    ensureGuiApp();
    TakeoffProgramSetup::SetUp();
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    struct Case {
        const char* mark;
        const char* varName;
        const char* typed;
        const char* message;
    };
    // The rows cover a stray letter, a fraction or a comma, and a number out of range, such as
    // 30000 against a limit of 10000. The messages differ by field: spacing and load width want an
    // integer, pitch a real number.
    const Case cases[] = {
        {"FJ1", "SPC", "4x50", "Member spacing \"4x50\": Value must be an integer between 1 and 10000"},
        {"FJ2", "SPC", "4x50", "Member spacing \"4x50\": Value must be an integer between 1 and 10000"},
        {"FJ3", "SPC", "4x50", "Member spacing \"4x50\": Value must be an integer between 1 and 10000"},
        {"BR1", "LW1", "3a00", "Load width \"3a00\": Value must be an integer between 1 and 10000"},
        {"BR2", "LW1", "3a00", "Load width \"3a00\": Value must be an integer between 1 and 10000"},
        {"BR3", "LW1", "3a00", "Load width \"3a00\": Value must be an integer between 1 and 10000"},
        {"LN1", "LW1", "3a00", "Roof load width \"3a00\": Value must be an integer between 1 and 10000"},
        {"LN1", "LW1", "2.5", "Roof load width \"2.5\": Value must be an integer between 1 and 10000"},
        {"LN1", "LW1", "30000", "Roof load width \"30000\": Value must be an integer between 1 and 10000"},
        {"RF1", "SPC", "9O0", "Member spacing \"9O0\": Value must be an integer between 1 and 10000"},
        {"RF1", "PITCH", "2x.5", "Pitch \"2x.5\": Value must be a real number between 1 and 75"},
        {"RF2", "SPC", "9O0", "Member spacing \"9O0\": Value must be an integer between 1 and 10000"},
        {"RF2", "PITCH", "22,5", "Pitch \"22,5\": Value must be a real number between 1 and 75"},
    };
    // the table holds every field a user can type into
    QSet<QString> covered;
    // Mark and variable form the key. The three LN1 rows share one key, so the 13 rows give 11
    // entries.
    for (const Case& c : cases)
        covered.insert(QString::fromLatin1(c.mark) + u'/' + QString::fromLatin1(c.varName));
    // Collected from the pictures themselves, leaving out captions, lines, spans and the OHL and
    // OHR fields. A new picture with an open field makes the comparison fail until the table has a
    // row for it.
    QSet<QString> open;
    for (const QString& file : QDir(data + QStringLiteral("BMP")).entryList({QStringLiteral("*.PCT")})) {
        TKXImageInput panel;
        ASSERT_TRUE(panel.Load(data + QStringLiteral("BMP/") + file));
        for (const TKXImageInputItem* item : panel.GetInputList())
            if (!item->isCaption && !item->isLine && !item->varName.contains(QStringLiteral("SPN"))
                && !item->varName.startsWith(QStringLiteral("SPAN")) && item->varName != QStringLiteral("OHL")
                && item->varName != QStringLiteral("OHR"))
                open.insert(QFileInfo(file).completeBaseName() + u'/' + item->varName);
    }
    EXPECT_EQ(covered, open);

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " " + c.varName + " " + c.typed);
        TKelvracompData member;
        TDesignData design;
        design.PutMasterMark(QString::fromLatin1(c.mark));
        ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, data, design.GetMasterMark(), member, true, design,
                                               false));
        // Valid start values within the limits of the messages, 1 to 10000 and 1 to 75, so that
        // the field under test is the only one to be refused.
        design.PutSpacing(450);
        design.PutPitch(22.5);
        for (int i = 1; i <= 18; ++i)
            design.PutDimensionValues(i, member.GetVariableArrayvalue(i));
        // Both ways of leaving the field use the same design. That works because each showing ends
        // with Cancel.
        for (const bool onOK : {false, true}) {
            SCOPED_TRACE(onOK ? "on OK" : "on leaving the field");
            ScriptedPrompts prompts;
            QString before, whileTyping, after, focused;
            // Starts at -1 so that the later comparison with 0 fails if the answer never got that
            // far.
            qsizetype toldWhileTyping = -1;
            bool stayedOpen = false;
            whenModal([&](TGeometryDlg* dialog) {
                dialog->activateWindow();
                // Focus changes and focusWidget depend on the window being active, so the typing
                // waits for that.
                ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
                TKXImageInputItem* item = dialog->KXImageInput1->getVarName(QString::fromLatin1(c.varName));
                ASSERT_NE(item, nullptr);
                before = item->text();
                item->setFocus();
                item->selectAll();
                QTest::keyClicks(item, QString::fromLatin1(c.typed));
                whileTyping = item->text();
                toldWhileTyping = prompts.texts().size();
                // Unlike click(), a simulated mouse press can also move the focus to the button.
                // Leaving the field and pressing OK may then both ask for a check, yet the user
                // must see a single message.
                if (onOK)
                    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
                else
                    QTest::keyClick(item, Qt::Key_Tab);
                // State is read after the refusal and before Cancel, while the dialog is still
                // open.
                stayedOpen = dialog->isVisible();
                after = item->text();
                if (QApplication::focusWidget() == item)
                    focused = item->varName;
                dialog->CancelBtn->click();
            });
            EXPECT_FALSE(ShowGeometryDlg(nullptr, data, member, design, true));
            EXPECT_EQ(toldWhileTyping, 0) << "nothing is said while the user is typing";
            EXPECT_EQ(whileTyping, QString::fromLatin1(c.typed)) << "every character shows as typed";
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
            // value(0) gives an empty string when there is no message, where at(0) would assert.
            // The search respects case, so "Pitch" in the text does not count as the code PITCH.
            EXPECT_FALSE(prompts.texts().value(0).contains(QString::fromLatin1(c.varName)))
                << "the variable's code is not the field's name";
            EXPECT_EQ(after, before) << "the field keeps the value it had";
            EXPECT_FALSE(before.isEmpty());
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(focused, QString::fromLatin1(c.varName)) << "the refused field has the focus again";
        }
    }
}

// A value typed whole is taken on leaving and stored by OK as typed.
TEST(GeometryDlg, AWholeNumberTypedIntoTheShippedLintelsRoofLoadWidthIsStored)
{
    ensureGuiApp();
    TakeoffProgramSetup::SetUp();
    ScriptedPrompts prompts;
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    TKelvracompData member;
    TDesignData design;
    design.PutMasterMark(QStringLiteral("LN1"));
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, data, QStringLiteral("LN1"), member, true, design, false));
    whenModal([&](TGeometryDlg* dialog) {
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        TKXImageInputItem* item = dialog->KXImageInput1->getVarName(QStringLiteral("LW1"));
        ASSERT_NE(item, nullptr);
        item->setFocus();
        item->selectAll();
        // A refused entry comes first, to show that the field still takes a good value afterwards.
        // That accounts for the one message expected below.
        QTest::keyClicks(item, QStringLiteral("3a00"));
        QTest::keyClick(item, Qt::Key_Tab);
        item->setFocus();
        item->selectAll();
        QTest::keyClicks(item, QStringLiteral("3000"));
        QTest::keyClick(item, Qt::Key_Tab);
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(ShowGeometryDlg(nullptr, data, member, design, true));
    ASSERT_EQ(prompts.texts().size(), 1);
    // 0 means not found, as the member's variables are numbered from 1.
    int lw = 0;
    for (int i = 1; i <= 18; ++i)
        if (member.GetVariableArrayCode(i) == lw1)
            lw = i;
    // Needed before the next line, where 0 would give the index -1. DimensionValues counts from 0,
    // so variable 4, for example, would be read from element 3.
    ASSERT_GT(lw, 0);
    EXPECT_DOUBLE_EQ(design.GetDesignDataRecord().DimensionValues[lw - 1], 3000);
}
