/*
 * Drives the bracing main window as a user would, in a temporary program folder, and checks
 * labels, prompts, design data and files. The Bracing fixture replaces the program starter, the
 * job dialogs, the wind dialog and the printers, so no test opens a real dialog or launches a
 * program. A test normally writes the link file, calls start() and then types, chooses or clicks
 * through the helpers, which let the event loop run after each action. ScriptedPrompts supplies
 * the answers to message boxes in order and keeps their texts.
 */
#include "programs/bracing/BracingMain.h"

#include "core/controls/TKXNumEdit.h"
#include "core/files/TKXIniFile.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"
#include "testsupport/WindowActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The QApplication must exist before the first window. It holds references to argc and argv, so
// these are static.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "bracing_window_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// Runs the event loop for the whole of Ms, not just until it is idle, so that paints, timers and
// events posted by other events are handled before a test looks at the result.
void settle(int Ms = 50)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Reports no printers and opens no device, which makes the tests independent of the machine they
// run on. Printing to a PDF file remains possible.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Takes the place of the program starter for its lifetime and puts the previous one back when
// destroyed. Starts are only noted, and always reported as successful.
class RecordingStarter final : public ProgramStarter {
public:
    RecordingStarter() { m_previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(m_previous); }
    bool startDetached(const QString& Program, const QString&) override
    {
        // Only the file name is kept, as the temporary folder differs from run to run.
        started.append(QFileInfo(Program).fileName());
        return true;
    }
    QStringList started;

private:
    ProgramStarter* m_previous = nullptr;
};

// New jobs are made at once, as the client details dialog makes them on OK.
class ScriptedJobDialogs final : public TakeoffJobDialogs {
public:
    ScriptedJobDialogs() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedJobDialogs() override { TakeoffDialogServices::install(m_previous); }
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        // Counts calls for new and existing jobs alike; the tests read it to tell whether a job
        // was opened or a new one made.
        ++shown;
        if (NewJob) {
            // This name is why the tests find a new job's files as Jobs/JOB.TBD and Jobs/JOB.TCT.
            Context.SystemData->PutLastFileName(Context.SystemPath + QStringLiteral("Jobs/"), QStringLiteral("JOB"));
            Context.ClientData->PutJobName(QStringLiteral("JOB"));
        }
        return true;
    }
    bool Available() const override { return true; }
    int shown = 0;

private:
    TakeoffJobDialogs* m_previous = nullptr;
};

// Answers the wind speed dialog at once with speed, non-cyclonic. The 40 differs from the built-in
// default of 50, so a choice shows up as a change.
class ScriptedWind final : public DesignProgramDialogs {
public:
    ScriptedWind() { m_previous = DesignProgramDialogServices::install(this); }
    ~ScriptedWind() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowSelectWindSpeedDlg(double& WindSpeed, bool& Cyclonic, MaterialCodeTypeSet) override
    {
        WindSpeed = speed;
        Cyclonic = false;
        return true;
    }
    double speed = 40;

private:
    DesignProgramDialogs* m_previous = nullptr;
};

// A program folder with the launcher's link file, and the window on it.
struct Bracing {
    // Members are destroyed in reverse order: the window goes first, while the printer, the
    // installed services and the folder it uses still exist. Keep the window last and the folder
    // first.
    TestFolder folder;
    RecordingStarter starter;
    ScriptedJobDialogs jobs;
    ScriptedWind wind;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    std::unique_ptr<BracingMain::TMainForm> window;

    // The window is not made here but in start(), so a test can first prepare the link file,
    // settings and jobs that the window reads.
    Bracing() { ensureApp(); }

    void link(int Number, const QString& Host)
    {
        // Writes the link file the program looks for at start: the program number and the name of
        // the host that launched it.
        TKXIniFile ini(folder.file(QStringLiteral("LumoraLink.Dta")));
        ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), Number);
        ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), Host);
        folder.write(QStringLiteral("Lumora"), "launcher");
        // The launcher file holds only text but is marked executable, so that it looks like a
        // program on disk. RecordingStarter never runs it.
        QFile::setPermissions(folder.file(QStringLiteral("Lumora")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    BracingMain::TMainForm& start()
    {
        window = std::make_unique<BracingMain::TMainForm>(folder.path(), &printer);
        window->show();
        // Waits for the first paint for at most 50 rounds of 10 ms, about half a second. The limit
        // is needed because a window that refuses to run may never be painted.
        for (int i = 0; i < 50 && !window->firstPaintDone(); ++i)
            settle(10);
        settle();
        return *window;
    }

    template <typename T>
    T* child(const char* Name)
    {
        // Gives null for an unknown name, and the helpers below use the result directly, so names
        // must match the window's object names. Call it only after start().
        return window->findChild<T*>(QString::fromLatin1(Name));
    }
    QString text(const char* Name) { return child<QLabel>(Name)->text(); }

    // Types into an edit and leaves it as the user does.
    void type(const char* Name, const QString& Text)
    {
        auto* e = child<TKXNumEdit>(Name);
        e->setFocus();
        e->setText(Text);
        // Setting text from code does not emit editingFinished, the signal a user causes by
        // leaving the edit.
        emit e->editingFinished();
        settle(10);
    }
    void choose(const char* Name, int Index)
    {
        auto* box = child<QComboBox>(Name);
        box->setCurrentIndex(Index);
        // As with the edits, activated is sent only for a user's choice, so the helper emits it
        // after setting the index.
        emit box->activated(Index);
        settle(10);
    }
    void click(const char* Name)
    {
        child<QPushButton>(Name)->click();
        settle(10);
    }
};

} // namespace

TEST(BracingLink, StartsOnlyFromTheLauncherAndRestartsItOnClose)
{
    struct Case {
        const char* what;
        int number; // 0: no link file
        const char* host;
        bool alternative;
        const char* message; // empty: the window runs
        const char* started; // started at close
    };
    // The first three cases are refused, with the host's name shown in capitals and without its
    // extension. Number 5 is accepted whatever the host, and the case of the host's name does not
    // matter.
    const Case cases[] = {
        {"no link files", 0, "", false, "This program must be run from the  program.", ""},
        {"another program's number", 3, "LUMORA.EXE", false, "\"LUMORA\" is already running.", ""},
        {"the other host's name", 6, "Veltrum.exe", false, "\"VELTRUM\" is already running.", ""},
        {"the I-joist details' link file", 0, "", true, "", ""},
        {"the launcher's link in lower case", 5, "lumora.exe", false, "", "Lumora"},
        {"an unknown host", 5, "OTHER.EXE", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bracing b;
        if (c.number)
            b.link(c.number, QString::fromLatin1(c.host));
        // This file alone, without LumoraLink.Dta, is enough for the window to run.
        if (c.alternative)
            b.folder.write(QStringLiteral("ConnectionLink.Dta"), "[x]\n");
        // A refused start needs OK for its message; a running window needs No for the save
        // question at close.
        ScriptedPrompts prompts({*c.message ? mrOk : mrNo});
        BracingMain::TMainForm& w = b.start();
        if (*c.message) {
            ASSERT_FALSE(prompts.texts().isEmpty());
            EXPECT_EQ(prompts.texts().first(), QString::fromLatin1(c.message));
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(b.jobs.shown, 0) << "no job is opened";
        } else {
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(b.jobs.shown, 1) << "no last job: a new one";
            // after an edit the close box asks to save, and No lets it close
            b.click("RotatePlanBtn");
            w.close();
            settle();
            EXPECT_FALSE(w.isVisible());
            EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Do you wish to save changes?")));
            // The program's defaults are written at close even though saving the job was declined.
            EXPECT_TRUE(b.folder.exists(QStringLiteral("BracingSystemData.Sys")));
        }
        // Just one case restarts the launcher. An unknown host, the other link file and a refused
        // start leave the list empty.
        EXPECT_EQ(b.starter.started.join(u','), QString::fromLatin1(c.started));
    }
}

TEST(BracingWindow, CancelOnCloseKeepsTheWindowAndAPendingEditIsSaved)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    BracingMain::TMainForm& w = b.start();
    ScriptedPrompts prompts({mrCancel});
    // Turning the plan counts as a change, so closing has something to ask about.
    b.click("RotatePlanBtn");
    w.close();
    settle();
    EXPECT_TRUE(w.isVisible());
    // The launcher must not be started while the window stays open.
    EXPECT_TRUE(b.starter.started.isEmpty());

    // a width typed and not yet left is saved by the menu's Save
    auto* width = b.child<TKXNumEdit>("WidthEdit");
    width->setFocus();
    width->setText(QStringLiteral("9.5"));
    // No editingFinished has been sent for the 9.5, so it reaches the file only if Save takes over
    // the pending edit itself.
    windowAction(w, QStringLiteral("Save"))->trigger();
    settle();
    // Section 1 is building 1. The fallback of 0 in the read below cannot be mistaken for the
    // width typed.
    TKXIniFile saved(b.folder.file(QStringLiteral("Jobs/JOB.TBD")));
    EXPECT_EQ(saved.ReadReal(QStringLiteral("1"), QStringLiteral("Width"), 0), 9.5);
    EXPECT_FALSE(w.bracingData().DataChanged);
    EXPECT_TRUE(b.folder.exists(QStringLiteral("Jobs/JOB.TCT")));

    // saved: closing asks nothing and starts the launcher
    ScriptedPrompts none;
    w.close();
    settle();
    // The save above cleared DataChanged, so this close goes straight through.
    EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join(u'\n').toStdString();
    EXPECT_EQ(b.starter.started, QStringList{QStringLiteral("Lumora")});
}

TEST(BracingWindow, SizesOfZeroAreRefused)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    BracingMain::TMainForm& w = b.start();
    // Cleared by hand, so that the check after the two refused edits shows whether they marked the
    // job as changed.
    w.bracingData().DataChanged = false;
    ScriptedPrompts prompts;
    b.type("WidthEdit", QStringLiteral("0"));
    b.type("LengthEdit", QStringLiteral("-3"));
    // One message for each refused edit, so a refusal must not ask twice.
    EXPECT_EQ(prompts.texts(), QStringList(2, QStringLiteral("The value must be greater than 0.")));
    // 7 and 15 are the built-in defaults, which apply because the new folder holds no defaults
    // file. The edit must show the old value again, not only the data keep it.
    EXPECT_EQ(b.child<TKXNumEdit>("WidthEdit")->Value(), 7.0);
    EXPECT_EQ(b.child<TKXNumEdit>("LengthEdit")->Value(), 15.0);
    EXPECT_EQ(w.bracingData().GetBuildingData()->Width, 7.0);
    EXPECT_FALSE(w.bracingData().DataChanged);

    // a level height of 0 in the grid likewise
    auto* grid = b.child<QTableWidget>("LevelGrid");
    // Row 0 of the grid is level 1, and the level arrays of a building count from 1, hence
    // FloorHeight[1] below.
    grid->item(0, 0)->setText(QStringLiteral("0"));
    settle(10);
    EXPECT_EQ(prompts.texts().size(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("2.40"));
    EXPECT_EQ(w.bracingData().GetBuildingData()->FloorHeight[1], 2.4);
    // a real width recalculates the forces shown
    b.type("WidthEdit", QStringLiteral("8"));
    const TBuildingData& B = *w.bracingData().GetBuildingData();
    EXPECT_EQ(B.Width, 8.0);
    // Force labels are named by level and wall, here level 1 and wall A. The text is compared with
    // the data, so the test holds whatever the calculated force is.
    EXPECT_EQ(b.text("Force1_1"), QString::number(B.RackingForceA[1], 'f', 1) + QStringLiteral("kN"));
    EXPECT_TRUE(w.bracingData().DataChanged);
}

TEST(BracingWindow, PitchWarningOnceAndTheMatchingQuestion)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    BracingMain::TMainForm& w = b.start();
    // Compared in full, line break included, so this text and the program's must be changed
    // together.
    const QString warning = QStringLiteral(
        "AS1684 is limited to roof pitches upto 35 degrees. Seek engineering advise on the suitability\n"
        "of bracing forces generated by this program for pitches greater than 35 degrees.");
    {
        // pitch A from 22.5 to 40: the warning, then which pitch both sides take (Yes: A's)
        ScriptedPrompts prompts({mrOk, mrYes});
        // Going from 22.5 to 40 crosses the 35 degree limit, which brings the warning. The ends
        // are still hips, so unequal sides also bring the question.
        b.type("RoofPitchAEdit", QStringLiteral("40"));
        ASSERT_EQ(prompts.texts().size(), 2);
        EXPECT_EQ(prompts.texts()[0], warning);
        EXPECT_EQ(prompts.texts()[1], QStringLiteral("For hip or valley end roofs the pitches from Wall A and C must be "
                                                     "the same.\nWhich Pitch do you wish to adopt? 40.0 (Yes), 22.5 (No)"));
        EXPECT_EQ(prompts.asked()[1].type, mtWarning);
        // Yes carries A's 40 over to wall C.
        EXPECT_EQ(w.bracingData().GetBuildingData()->RoofPitchC, 40.0);
    }
    {
        // 45 after 40: no warning again; No takes C's pitch
        ScriptedPrompts prompts({mrNo});
        // Both 40 and 45 are above 35, so the limit is not crossed again. Answering No returns
        // wall A from 45 to C's 40, in the data and in the edit.
        b.type("RoofPitchAEdit", QStringLiteral("45"));
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("For hip or valley")));
        EXPECT_EQ(w.bracingData().GetBuildingData()->RoofPitchA, 40.0);
        EXPECT_EQ(b.child<TKXNumEdit>("RoofPitchAEdit")->Value(), 40.0);
    }
    {
        // both ends gables: the sides may differ
        b.choose("EndTypeBBox", Flat);
        b.choose("EndTypeDBox", Flat);
        // Made after the two end choices, so the check for no prompts covers the pitch edit alone.
        ScriptedPrompts prompts;
        // Wall A stays at 40 while C becomes 30, a difference that was questioned while the ends
        // were hips.
        b.type("RoofPitchCEdit", QStringLiteral("30"));
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
        EXPECT_EQ(w.bracingData().GetBuildingData()->RoofPitchC, 30.0);
        // A gable end is vertical, and the building holds it as a pitch of 90.
        EXPECT_EQ(w.bracingData().GetBuildingData()->EndPitchB, 90.0);
    }
}

TEST(BracingWindow, ValleyEndUnchecksItsWall)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    BracingMain::TMainForm& w = b.start();
    ScriptedPrompts prompts;
    auto* include = b.child<QCheckBox>("IncludeWallB");
    // The wall has to be included at first, or the unchecking below would prove nothing.
    ASSERT_TRUE(include->isChecked());
    b.choose("EndTypeBBox", Valley);
    EXPECT_FALSE(include->isChecked());
    EXPECT_FALSE(include->isEnabled());
    const TBuildingData& B = *w.bracingData().GetBuildingData();
    EXPECT_FALSE(B.IncludeB);
    EXPECT_EQ(B.EndTypeB, Valley);
    EXPECT_EQ(b.text("Force1_2"), QStringLiteral("0.0kN"));
    // In an unturned plan wall B faces east. With a single building the east total is wall B's
    // force alone, so it drops to zero with it.
    EXPECT_EQ(w.bracingData().GetRackingForceEast()[1], 0.0);
    b.choose("EndTypeBBox", Hip);
    // Going back to a hip makes the box usable again; whether it is then checked is not tested.
    EXPECT_TRUE(include->isEnabled());
}

TEST(BracingWindow, ThumbnailsRotationAndUnmaskedTotals)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    BracingMain::TMainForm& w = b.start();
    ScriptedPrompts prompts;
    b.click("NewBuildingBtn");
    b.click("NewBuildingBtn");
    EXPECT_EQ(w.bracingData().GetNumBuildings(), 3);
    EXPECT_EQ(b.text("BuildingNumberLabel"), QStringLiteral("Building Number 3"));
    QWidget* strip = b.child<QWidget>("AvailableBuildingsStrip");
    // Each thumbnail takes a square of the strip's height plus 10 pixels. With a height of 60,
    // three buildings need 210 pixels.
    EXPECT_EQ(strip->width(), 3 * (strip->height() + 10));

    // the first thumbnail makes building 1 current, the third building 3
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(5, 5));
    settle(10);
    EXPECT_EQ(w.bracingData().GetCurrentBuildingNumber(), 1);
    EXPECT_EQ(b.text("BuildingNumberLabel"), QStringLiteral("Building Number 1"));
    // Aims 3 pixels into the third slot: with a height of 60, x is 2 * 70 + 3 = 143.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(2 * (strip->height() + 10) + 3, 5));
    settle(10);
    EXPECT_EQ(w.bracingData().GetCurrentBuildingNumber(), 3);

    // rotation labels: South, East, North, West
    struct Case { const char* south; const char* east; const char* north; const char* west; };
    const Case turns[] = {{" Wall D", " Wall A", " Wall B", " Wall C"},
                          {" Wall C", " Wall D", " Wall A", " Wall B"},
                          {" Wall B", " Wall C", " Wall D", " Wall A"},
                          {" Wall A", " Wall B", " Wall C", " Wall D"}};
    // Each click moves every wall on by one side. The fourth brings the plan back to its unturned
    // state, with wall A to the south, which the totals checked below rely on.
    for (const Case& c : turns) {
        b.click("RotatePlanBtn");
        EXPECT_EQ(b.text("SouthWallLabel"), QString::fromLatin1(c.south));
        EXPECT_EQ(b.text("EastWallLabel"), QString::fromLatin1(c.east));
        EXPECT_EQ(b.text("NorthWallLabel"), QString::fromLatin1(c.north));
        EXPECT_EQ(b.text("WestWallLabel"), QString::fromLatin1(c.west));
    }

    // building 3 leaves wall A out: the South total still shows buildings 1 and 2
    b.child<QCheckBox>("IncludeWallA")->click();
    settle(10);
    const TBracingDesignData& data = w.bracingData();
    const double south = data.GetRackingForceSouth()[1];
    // Buildings 1 and 2 have the same default sizes and both turn wall A to the south, so their
    // total is twice building 1's force. Building 3 is current and adds nothing.
    EXPECT_NEAR(south, 2 * data.buildingData(1)->RackingForceA[1], 1e-9);
    // The second number of an Overall label is the compass position, where 3 is south. The total
    // has to stay visible although the current building's own force for wall A reads 0.0kN.
    EXPECT_EQ(b.text("Overall1_3"), QString::number(south, 'f', 1) + QStringLiteral("kN"));
    EXPECT_EQ(b.text("Force1_1"), QStringLiteral("0.0kN"));

    // deleting the last building makes the new last one current
    b.click("DeleteBuildingBtn");
    EXPECT_EQ(data.GetNumBuildings(), 2);
    // Building 3 was current and is gone, so the number must move to 2 rather than point past the
    // end.
    EXPECT_EQ(data.GetCurrentBuildingNumber(), 2);
    EXPECT_EQ(b.text("BuildingNumberLabel"), QStringLiteral("Building Number 2"));
}

TEST(BracingWindow, WindSpeedRecalculatesAllAndPressuresAreShown)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    BracingMain::TMainForm& w = b.start();
    ScriptedPrompts prompts;
    b.click("NewBuildingBtn");
    // ScriptedWind answers the dialog behind this button with 40 m/s.
    b.click("SelectWindBtn");
    EXPECT_EQ(w.bracingData().GetUltimateWS(), 40.0);
    EXPECT_EQ(b.text("WindLabel"), QStringLiteral(" Wind Speed N2"));
    // Building 2 is current, but a new wind speed concerns both. The two have equal sizes, so
    // their level 1 values must agree after the change.
    EXPECT_NEAR(w.bracingData().buildingData(1)->CptD[1], w.bracingData().buildingData(2)->CptD[1], 1e-12);
    // The pressure is 0.6 times the speed squared in Pa, divided by 1000 for kPa: 0.6 * 1600 /
    // 1000 = 0.96.
    EXPECT_NEAR(w.bracingData().GetQz(), 0.6 * 40 * 40 / 1000, 1e-12);

    QAction* pressures = windowAction(w, QStringLiteral("Show Pressures on current building."));
    // Stops the test if no menu entry has this text, before the pointer is used.
    ASSERT_TRUE(pressures);
    pressures->trigger();
    settle(10);
    // The pressures are shown in a message box. Being the only prompt, it also proves that adding
    // a building and choosing a wind speed ask nothing.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("Ground Floor : A="))) << prompts.texts()[0].toStdString();
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral(", D=")));
}

TEST(BracingWindow, PrintsTheCurrentBuildingToPdf)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    BracingMain::TMainForm& w = b.start();
    // No answers the save question, which comes up because the new building below is an unsaved
    // change.
    ScriptedPrompts prompts({mrNo});
    b.click("NewBuildingBtn");
    // Naming the file beforehand sends the output to a PDF, as the fixture has no printer to open.
    b.printer.SetPDFFileName(b.folder.file(QStringLiteral("current.pdf")));
    windowAction(w, QStringLiteral("Current Building"))->trigger();
    settle();
    EXPECT_TRUE(b.folder.exists(QStringLiteral("current.pdf")));
    // Printing must leave the same building current as before.
    EXPECT_EQ(w.bracingData().GetCurrentBuildingNumber(), 2);
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Do you wish to save changes?"));
}

TEST(BracingWindow, ADamagedBracingJobIsReportedAndNotSavedOver)
{
    Bracing b;
    b.link(5, QStringLiteral("LUMORA.EXE"));
    const QString jobs = b.folder.path() + QStringLiteral("Jobs/");
    // The folder has to exist before the job header and the damaged file are saved into it.
    QDir().mkpath(jobs);
    {
        TLumoraSystemData settings(b.folder.path(), nullptr);
        // Makes HOUSE the last job used, so that the window opens it at start instead of asking
        // for a new one.
        settings.PutLastFileName(jobs, QStringLiteral("HOUSE"));
        ASSERT_TRUE(settings.Save(b.folder.path(), nullptr));
        TLumoraClientdata header;
        header.Init(false);
        header.PutJobName(QStringLiteral("House"));
        ASSERT_TRUE(header.Save(jobs, QStringLiteral("HOUSE"), b.folder.path(), b.folder.path(), b.folder.path(), 0));
    }
    // The file promises two buildings but has a section only for the first.
    const QByteArray damaged = "[General Data]\nNumBuildings=2\n[1]\nWidth=8\n";
    b.folder.write(QStringLiteral("Jobs/HOUSE.TBD"), damaged);
    // Made before start(), since the damage is reported while the window opens. The first OK is
    // for that report and the second for the refused save; No is left for a save question.
    ScriptedPrompts prompts({mrOk, mrOk, mrNo});
    BracingMain::TMainForm& w = b.start();
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("building 2 of 2 is missing"))) << prompts.texts()[0].toStdString();
    EXPECT_EQ(b.jobs.shown, 0) << "the job was opened, not a new one";
    // The title comes from the job header, which is intact, so the job stays recognisable although
    // its bracing data could not be read.
    EXPECT_EQ(b.text("JobLabel"), QStringLiteral("Job : House"));
    // Gives Save a change to store, so that the refusal below is really put to the test.
    b.click("RotatePlanBtn");
    windowAction(w, QStringLiteral("Save"))->trigger();
    settle();
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts()[1].contains(QStringLiteral("is not saved over")));
    // The damaged file must be unchanged byte for byte, so that its contents are still there to be
    // recovered.
    EXPECT_EQ(b.folder.read(QStringLiteral("Jobs/HOUSE.TBD")), damaged);
}
