/*
 * Drives the hole dialog and the timber cost dialog the way a user would and checks what they
 * leave in the design mark, the cost files and the job's costing. A dialog is either built
 * directly and its widgets worked, or opened through its real entry point, with a whenModal
 * callback registered beforehand because that call does not return until the dialog closes.
 * Prompts are answered from a script, and their texts are compared afterwards. Saved prices are
 * read back with Python's parser and with the take-off's own cost lookup. The hole drawing is a
 * hook that outlives a test, so a test that installs one removes it at its end.
 */
#include "design/dialogs/DesignMarkHolesDrawing.h"
#include "design/dialogs/DesignHoleDlg.h"
#include "design/dialogs/DesignSetTimberCostsDlg.h"

#include "testsupport/ModalScript.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/schedules/TScheduleDlg.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

// Loads the 240x45 I-Joist from the source tree's data folder. A failed load is recorded as a test
// failure, but the property is still returned, so the calling test carries on with whatever Load
// left in it.
TTimberProp joist()
{
    TTimberProp prop;
    EXPECT_TRUE(prop.Load(mct_Australia, QStringLiteral(LUMORA_SOURCE_DIR "/data/"), QStringLiteral("I-Joist"),
                          QStringLiteral("240x45"), 240, 45, 1, true));
    return prop;
}

// Types Text into a cell: the cell is made current and takes the text as
// a finished edit leaves it.
void typeCell(QTableWidget* Table, int Row, int Column, const QString& Text)
{
    // The cell is made current before its text changes, so code that looks at the current row and
    // column sees the edited cell. setText signals the change synchronously, so the dialog's
    // reaction, including a prompt, is over when this helper returns. The ASSERTs leave only this
    // helper; the calling test goes on.
    Table->setCurrentCell(Row, Column);
    QTableWidgetItem* item = Table->item(Row, Column);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->flags() & Qt::ItemIsEditable);
    item->setText(Text);
}

// Reads one value with Python's configparser, so a saved file is checked by a reader independent
// of the program's own. Key case is kept, repeated sections or keys are tolerated, and latin-1
// accepts any byte. A file, section or key that does not exist gives "missing" rather than an
// error.
QString configparser(const QString& file, const QString& section, const QString& key)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys\n"
                                 "c=configparser.RawConfigParser(strict=False)\n"
                                 "c.optionxform=str\n"
                                 "c.read(sys.argv[1], encoding='latin-1')\n"
                                 "print(c.get(sys.argv[2], sys.argv[3], fallback='missing'))"),
                  file, section, key});
    // The outcome of the wait is not looked at: if python3 cannot be started, the output is empty
    // and the caller's comparison fails on an empty text instead of "missing".
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Puts the data files into the program folder and the two default cost profile files into the
// shared one. Both arguments are joined to file names directly, so they must end in a slash.
void copyShippedData(const QString& Program, const QString& Shared)
{
    const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    for (const QString& f : source.entryList(QDir::Files)) {
        // QFile::copy refuses to overwrite, so a file already in the program folder is removed
        // first. The profile copies below have no such step: one already in the shared folder
        // stays as it is.
        QFile::remove(Program + f);
        QFile::copy(source.absoluteFilePath(f), Program + f);
    }
    // QFile::copy does not create folders, so the profile folder has to exist before the two
    // copies.
    QDir().mkpath(Shared + QStringLiteral("COST PROFILES"));
    for (const char* f : {"ZIDUZAZU.DTA", "ZIDUZAZUPROFILE.DTA"})
        QFile::copy(source.absoluteFilePath(QStringLiteral("COST PROFILES/") + QLatin1String(f)),
                    Shared + QStringLiteral("COST PROFILES/") + QLatin1String(f));
}

// Picks an entry as a user does. setCurrentIndex alone does not emit activated, which Qt reserves
// for user choices, so it is emitted by hand for handlers connected to it. The text must match an
// entry exactly, case included.
void choose(QComboBox* Box, const QString& Text)
{
    const int i = Box->findText(Text);
    ASSERT_GE(i, 0) << Text.toStdString();
    Box->setCurrentIndex(i);
    emit Box->activated(i);
}

} // namespace

TEST(HoleDlg, OpeningsTypedAddedAndDeletedThenOK)
{
    ensureGuiApp();
    TDesignData mark;
    mark.PutRoundHole(QStringLiteral("100,1000,"));
    mark.PutSpanString(QStringLiteral("4000"));
    TTimberProp prop = joist();
    QStringList drawn;
    // Stands in for the mark's elevation drawing and notes what the preview was asked to draw as
    // round|square|width. It holds a reference to the local list, so it must be uninstalled before
    // the test ends.
    DesignMarkHolesDrawing::install([&](QPainter&, const QRect& Area, const TDesignData&, const QString& Square,
                                        const QString& Round) {
        drawn << Round + u'|' + Square + u'|' + QString::number(Area.width());
        return true;
    });
    ScriptedPrompts prompts({mrYes});
    bool accepted = false;
    whenModal<THoleDlg>([&](THoleDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("I Beam Holes"));
        // One hole gives two columns, because column 0 holds the captions. Hole n therefore sits
        // in column n, and a newly added hole in column 2 here.
        EXPECT_EQ(d->HoleGrid->columnCount(), 2);
        EXPECT_EQ(d->HoleGrid->item(0, 0)->text(), QStringLiteral("Diameter (mm)"));
        EXPECT_EQ(d->HoleGrid->item(0, 1)->text(), QStringLiteral("100"));
        EXPECT_EQ(d->RectGrid->rowCount(), 3);
        d->AddHoleBtn->click();
        ASSERT_EQ(d->HoleGrid->columnCount(), 3);
        typeCell(d->HoleGrid, 0, 2, QStringLiteral("80"));
        typeCell(d->HoleGrid, 1, 2, QStringLiteral("2500"));
        // The rectangular grid is typed into without pressing an add button: the mark has no such
        // hole, yet column 1 is already there and editable. Its three rows are saved in order,
        // giving "60,150,3200,".
        typeCell(d->RectGrid, 0, 1, QStringLiteral("60"));
        typeCell(d->RectGrid, 1, 1, QStringLiteral("150"));
        typeCell(d->RectGrid, 2, 1, QStringLiteral("3200"));
        // the first hole removed (answered Yes)
        d->HoleGrid->setCurrentCell(0, 1);
        // The current column decides which hole is deleted. Once 100 at 1000 is gone, the hole
        // typed as 80 at 2500 moves from column 2 to column 1.
        d->DeleteHoleBtn->click();
        EXPECT_EQ(d->HoleGrid->columnCount(), 2);
        EXPECT_EQ(d->HoleGrid->item(0, 1)->text(), QStringLiteral("80"));
        d->OKBtn->click();
        accepted = d->result() == QDialog::Accepted;
    });
    EXPECT_TRUE(ShowHoleDlg(nullptr, mark, prop, true));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to remove the Hole 100 at position 1000")});
    EXPECT_EQ(mark.GetRoundHole(), QStringLiteral("80,2500,"));
    EXPECT_EQ(mark.GetSquareHole(), QStringLiteral("60,150,3200,"));
    EXPECT_TRUE(mark.GetDataChanged());
    // the preview drew the openings entered so far, 10 pixels in
    ASSERT_FALSE(drawn.isEmpty());
    // The first drawing shows the mark as it was loaded, with an empty square part between the
    // bars. The later entry has both edits, which shows that the preview follows the grids before
    // OK is pressed.
    EXPECT_EQ(drawn.first(), QStringLiteral("100,1000,||290"));
    EXPECT_TRUE(drawn.contains(QStringLiteral("80,2500,|60,150,3200,|290")));
    // Removing the hook drops the reference to the list above and restores the state that the test
    // without a drawing relies on.
    DesignMarkHolesDrawing::install(nullptr);
}

TEST(HoleDlg, WithoutTheMarkDrawingThePreviewSaysSoAndCancelKeepsTheMark)
{
    ensureGuiApp();
    TDesignData mark;
    mark.PutSpanString(QStringLiteral("4000"));
    TTimberProp prop = joist();
    // The dialog is built directly and never run modally, so its buttons can be clicked from the
    // test body. No drawing is installed at this point: previewDrawn is false, yet the image label
    // still has a pixmap.
    THoleDlg dlg(nullptr, mark, prop, true, true);
    EXPECT_FALSE(dlg.previewDrawn());
    ASSERT_FALSE(dlg.MemberImage->pixmap().isNull());
    typeCell(dlg.HoleGrid, 0, 1, QStringLiteral("460"));
    typeCell(dlg.HoleGrid, 1, 1, QStringLiteral("2000"));
    {
        ScriptedPrompts prompts;
        // The 460 opening is refused with a single message and the dialog is not accepted, so
        // Cancel can then be tried with the bad entry still in the grid.
        dlg.OKBtn->click();
        EXPECT_EQ(prompts.texts(), QStringList{HoleDlgRules::PenetrationTooWide()});
        EXPECT_NE(dlg.result(), QDialog::Accepted);
    }
    dlg.CancelBtn->click();
    EXPECT_EQ(mark.GetRoundHole(), QString());
    EXPECT_FALSE(mark.GetDataChanged());
    EXPECT_EQ(DesignMarkHolesDrawing::NotAvailableText(), QStringLiteral("The hole elevation is not available yet."));
}

namespace {

// Separate program, working and shared folders for one cost dialog test, with a client in VIC. The
// working folder gets no files here, so a price read from it was put there by the dialog. The
// application is set up in the constructor, so a test must create this before any widget.
struct CostFolders {
    TestFolder program;
    TestFolder working;
    TestFolder shared;
    TLumoraClientdata client;
    CostFolders()
    {
        ensureGuiApp();
        copyShippedData(program.path(), shared.path());
        client.PutState(VIC);
    }
    QString workingFile(const QString& name) const { return working.file(QStringLiteral("COST PROFILES/") + name); }
};

} // namespace

// Two holes and the added empty column: the window has four columns and
// its messages name the fourth.
TEST(HoleDlg, MessagesCountTheCaptionColumn)
{
    ensureGuiApp();
    TDesignData mark;
    mark.PutRoundHole(QStringLiteral("100,1000,80,2500,"));
    mark.PutSpanString(QStringLiteral("4000"));
    // The flag is cleared after the mark is filled, so the final check speaks only about what the
    // dialog did.
    mark.PutDataChanged(false);
    TTimberProp prop = joist();
    DesignMarkHolesDrawing::install([](QPainter&, const QRect&, const TDesignData&, const QString&, const QString&) {
        return true;
    });
    // The answers are used in order: OK for the message on the second Add, then No for the
    // question on OK. With No the empty column is kept and the dialog stays open; Cancel then
    // closes it without a third prompt.
    ScriptedPrompts prompts({mrOk, mrNo});
    whenModal<THoleDlg>([&](THoleDlg* d) {
        d->AddHoleBtn->click();
        EXPECT_EQ(d->HoleGrid->columnCount(), 4);
        d->AddHoleBtn->click();
        d->OKBtn->click();
        EXPECT_TRUE(d->isVisible());
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowHoleDlg(nullptr, mark, prop, true));
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("Define the hole in col 4 before proceeding"),
                           QStringLiteral("The hole in col 4 has not been defined\nDo you wish to remove this hole")}));
    EXPECT_EQ(mark.GetRoundHole(), QStringLiteral("100,1000,80,2500,"));
    EXPECT_FALSE(mark.GetDataChanged());
    DesignMarkHolesDrawing::install(nullptr);
}

TEST(SetTimberCostsDlg, PricesTypedProfileSwitchedCubeRateAndOK)
{
    CostFolders f;
    ScriptedPrompts prompts;
    TSetTimberCostsDlg dlg(nullptr, f.program.path(), f.working.path(), f.client, f.shared.path());
    // The dialog is never shown in this test, so FormShow is called directly to fill it. For the
    // same reason the panels are checked with isVisibleTo, since isVisible would be false for them
    // whatever their own setting.
    ASSERT_TRUE(dlg.FormShow());
    EXPECT_EQ(dlg.CostProfileList->currentText(), QStringLiteral("Default"));
    choose(dlg.TimbList, QStringLiteral("Floor Sheets"));
    EXPECT_FALSE(dlg.GradePanel->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.CostGrid->item(0, 1)->text(), QStringLiteral("Cost"));
    typeCell(dlg.CostGrid, 1, 1, QStringLiteral("40.25"));
    // a new profile typed: the sheets are saved into Default first
    dlg.CostProfileList->lineEdit()->setText(QStringLiteral("Yard"));
    // Setting the text from code does not emit editingFinished, so it is emitted here to make the
    // dialog take the typed name as a profile.
    emit dlg.CostProfileList->lineEdit()->editingFinished();
    EXPECT_EQ(dlg.rules().CurrentProfile(), QStringLiteral("Yard"));
    EXPECT_GE(dlg.CostProfileList->findText(QStringLiteral("Yard")), 0);
    const QString sheet = dlg.CostGrid->item(1, 0)->text();
    EXPECT_EQ(configparser(f.workingFile(QStringLiteral("ZIDUZAZU.DTA")), QStringLiteral("Floor Sheets"), sheet),
              QStringLiteral("40.25"));
    EXPECT_EQ(dlg.CostGrid->item(1, 1)->text(), QStringLiteral("40.25"));   // copied from Default
    // a sawn timber: the grade panel and the cube rate
    choose(dlg.TimbList, QStringLiteral("Seasoned Hardwood"));
    EXPECT_TRUE(dlg.GradePanel->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.CalculateCostsBtn->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.GradeSelect->currentText(), QStringLiteral("F17"));
    QString title;
    // Answers the cube rate question in place of an input window and keeps its title, which must
    // name both timber and grade. The confirmation that follows is a separate prompt, answered by
    // the mrYes scripted below.
    dlg.setRateAsker([&](const QString& t) -> std::optional<QString> {
        title = t;
        return QStringLiteral("1000");
    });
    prompts.script(mrYes);
    dlg.CalculateCostsBtn->click();
    EXPECT_EQ(title, QStringLiteral("Cube Rate for Seasoned Hardwood F17"));
    const QString size = dlg.CostGrid->item(1, 0)->text();
    const double d = size.section(u'x', 0, 0).toDouble();
    const double w = size.section(u'x', 1, 1).toDouble();
    // The rate is per cubic metre and the size in millimetres, so the cost per metre is rate x
    // depth x width / 1e6, rounded to cents. For 75x38 at 1000: 2850000 / 1e4 = 285, and 285 / 100
    // gives 2.85.
    EXPECT_EQ(dlg.CostGrid->item(1, 1)->text(), QString::number(std::nearbyint(1000 * d * w / 1e4) / 100, 'f', 2));
    dlg.OKBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A named profile is stored as its name followed by Cost.DTA, with graded timber under a
    // section of material and grade. The price is read from there twice: as text, then through the
    // lookup that costing uses.
    const QString yard = f.workingFile(QStringLiteral("YardCost.DTA"));
    EXPECT_EQ(configparser(yard, QStringLiteral("Seasoned Hardwood F17"), size), dlg.CostGrid->item(1, 1)->text());
    EXPECT_DOUBLE_EQ(TakeOffLookups::VanrGetCost(mct_Australia, f.program.path(), QStringLiteral("Seasoned Hardwood"),
                                                 QStringLiteral("F17"), size.section(u'x', 0, 0),
                                                 size.section(u'x', 1, 1), yard, 0, false),
                     dlg.CostGrid->item(1, 1)->text().toDouble());
    // The cube rate confirmation is the only prompt of the whole run: changing profile or timber
    // with edited prices saves them without asking.
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("The program will now set the Cost/m. Is this correct?")});
}

TEST(SetTimberCostsDlg, ClosingWithUnsavedEditsAsks)
{
    CostFolders f;
    ScriptedPrompts prompts;
    TSetTimberCostsDlg dlg(nullptr, f.program.path(), f.working.path(), f.client, f.shared.path());
    ASSERT_TRUE(dlg.FormShow());
    choose(dlg.TimbList, QStringLiteral("Floor Sheets"));
    // The window has to be visible before close, or the check that Cancel keeps it open would mean
    // nothing.
    dlg.show();
    typeCell(dlg.CostGrid, 1, 1, QStringLiteral("39.00"));
    const QString sheet = dlg.CostGrid->item(1, 0)->text();
    // The same edit is closed twice. Cancel leaves the window and its edit in place; Yes saves the
    // price into the default profile and lets the window close.
    prompts.script(mrCancel);
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    prompts.script(mrYes);
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(configparser(f.workingFile(QStringLiteral("ZIDUZAZU.DTA")), QStringLiteral("Floor Sheets"), sheet),
              QStringLiteral("39.00"));
}

TEST(SetTimberCostsDlg, TheTakeoffsSystemMenuOpensItAndTheJobsCostingReadsThePrice)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    TakeoffProgramSetup::SetUp();
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    TakeoffDialogContext context = window.session().DialogContext();
    // The files go into the folders the open job's context names, and before the menu is used, so
    // that the dialog finds them when it opens.
    copyShippedData(program.folder.path(), context.OrigionalDataBaseSystemPath);
    QAction* costs = windowAction(window, QStringLiteral("Set Timber Costs"));
    ASSERT_NE(costs, nullptr);
    // Checks inside the callback are silently skipped if the dialog never appears; this flag turns
    // that case into a failure.
    bool opened = false;
    whenModal<TSetTimberCostsDlg>([&](TSetTimberCostsDlg* d) {
        opened = true;
        // The keys are added to the name already in the box, so "Default" becomes "Default Site"
        // and the profile file is "Default SiteCost.DTA".
        QTest::keyClicks(d->CostProfileList->lineEdit(), QStringLiteral(" Site"));   // "Default Site"
        emit d->CostProfileList->lineEdit()->editingFinished();
        choose(d->TimbList, QStringLiteral("Seasoned Hardwood"));
        typeCell(d->CostGrid, 1, 1, QStringLiteral("8.15"));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    costs->trigger();
    ASSERT_TRUE(opened);
    for (const QString& t : prompts.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("not available"))) << t.toStdString();
    // the job costed with the new profile
    TLumoraClientdata& client = *context.ClientData;
    // The client stores the profile by file name only; GetTimberCostProfileToUse turns it into the
    // path handed to the lookup. The lookup asks for 75 by 38 in F17, the row that was given 8.15
    // in the dialog.
    client.PutTimberCostProfile_(QStringLiteral("Default SiteCost.DTA"));
    const QString file = client.GetTimberCostProfileToUse(context.DataBaseSystemPath,
                                                          context.OrigionalDataBaseSystemPath, context.FPath,
                                                          context.FName);
    EXPECT_TRUE(file.endsWith(QStringLiteral("Default SiteCost.DTA"))) << file.toStdString();
    EXPECT_DOUBLE_EQ(TakeOffLookups::VanrGetCost(mct_Australia, context.SystemPath, QStringLiteral("Seasoned Hardwood"),
                                                 QStringLiteral("F17"), QStringLiteral("75"), QStringLiteral("38"),
                                                 file, 0, false),
                     8.15);
}

// The joists' timber is the blocking material too: "Set Timber Costs" lists
// its graded sizes under its own name and its blocking depths apart, and a
// graded price set there is what the take-off's order schedule charges for
// the job's 240 x 45 MGP10 joists and beam.
TEST(SetTimberCostsDlg, AGradedPriceOfTheBlockingTimberIsSetThereAndTheOrderScheduleUsesIt)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "", 0, true);
    TakeoffProgramSetup::SetUp();
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    TakeoffDialogContext context = window.session().DialogContext();
    copyShippedData(program.folder.path(), context.OrigionalDataBaseSystemPath);
    const QString pine = QStringLiteral("Radiata Pine");
    const QString price = QStringLiteral("23.45");
    QAction* costs = windowAction(window, QStringLiteral("Set Timber Costs"));
    ASSERT_NE(costs, nullptr);
    bool opened = false;
    QList<QStringList> blockingRows;
    // the window is closed with OK whatever the checks find
    const auto setPrice = [&](TSetTimberCostsDlg* d) {
        choose(d->TimbList, QStringLiteral("Radiata Pine (Blocking)"));
        // Row 0 of the cost grid is the heading, so prices start at row 1. That is also why a
        // found row must be greater than 0 further down.
        for (int r = 1; r < d->CostGrid->rowCount(); ++r)
            blockingRows << QStringList{d->CostGrid->item(r, 0)->text(), d->CostGrid->item(r, 1)->text()};
        choose(d->TimbList, pine);
        ASSERT_TRUE(d->GradePanel->isVisibleTo(d));
        choose(d->GradeSelect, QStringLiteral("MGP10"));
        int row = -1;
        for (int r = 1; r < d->CostGrid->rowCount(); ++r)
            if (d->CostGrid->item(r, 0)->text() == QStringLiteral("240x45"))
                row = r;
        ASSERT_GT(row, 0);
        // The price must differ beforehand, or finding 23.45 later would not show that the edit
        // was saved.
        EXPECT_NE(d->CostGrid->item(row, 1)->text(), price);
        typeCell(d->CostGrid, row, 1, price);
    };
    whenModal<TSetTimberCostsDlg>([&](TSetTimberCostsDlg* d) {
        opened = true;
        setPrice(d);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    // Prompts raised while the window and job were opened are left out by counting them first and
    // comparing only those after this point.
    const qsizetype before = prompts.texts().size();
    costs->trigger();
    ASSERT_TRUE(opened);
    EXPECT_EQ(prompts.texts().mid(before), QStringList()) << "the costs window asks nothing";
    // the blocking item shows the blocking prices by depth of the profile
    const QString profile = context.ClientData->GetTimberCostProfileToUse(
        context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath, context.FPath, context.FName);
    ASSERT_FALSE(blockingRows.isEmpty());
    // Blocking prices are kept under the plain timber name with the depth as key, graded ones
    // under the name with the grade added, such as "Radiata Pine MGP10" and "240x45". Setting a
    // graded price must leave the blocking section as it was listed.
    for (const QStringList& r : std::as_const(blockingRows))
        EXPECT_EQ(configparser(profile, pine, r[0]), r[1]) << r[0].toStdString();
    EXPECT_EQ(configparser(profile, QStringLiteral("Radiata Pine MGP10"), QStringLiteral("240x45")), price);

    // the order schedule of the job charges it per metre of every 240 x 45
    // MGP10 length ordered, and the job's order cost is that
    window.RebuildMemberSchedule(true);
    QList<TOrderList> ordered;
    whenModal<TScheduleDlg>([&](TScheduleDlg* d) {
        d->findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
        // The list is copied out while the dialog is open, and accept then ends the modal run. If
        // no "View Schedule" action exists, the list stays empty and the count of graded items
        // below fails.
        ordered = d->orderList();
        d->accept();
    });
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == QStringLiteral("View Schedule"))
            action->trigger();
    int graded = 0;
    double metres = 0;
    for (const TOrderList& item : std::as_const(ordered)) {
        // Only the pine may carry a price. The expected total relies on this, as it is worked out
        // from the pine's metres alone.
        EXPECT_TRUE(item.UnitCost == 0 || item.Material_ == pine) << item.Size.toStdString();
        if (item.Material_ != pine || item.Grade != QStringLiteral("MGP10") || item.MaterialDepth_ != 240
            || item.MaterialWidth != 45)
            continue;
        ++graded;
        EXPECT_DOUBLE_EQ(item.UnitCost, price.toDouble());
        // Each record adds its length times its number of pieces; 3 pieces of 4.8, for example,
        // would add 14.4 metres.
        for (const TOrderScheduleRecord& r : item.AdoptedListArray)
            metres += r.SupplyLength.toDouble() * r.NumberOf7;
    }
    ASSERT_EQ(graded, 1);
    ASSERT_GT(metres, 12.0);   // the joists and the beam
    TakeoffOrderCosting costing;
    const std::optional<double> total = costing.GetOverAllCost(window.session().DialogContext());
    ASSERT_TRUE(total.has_value());
    // The order cost is compared to within half a cent, which leaves room for rounding. For
    // example, 20 metres at 23.45 would be 469.00.
    EXPECT_NEAR(*total, price.toDouble() * metres, 0.005);
}

// A price typed with a character that is not part of a number is refused
// with a message naming the cost and the item; the cell keeps its price.
TEST(SetTimberCostsDlg, APriceWithAStrayCharacterIsRefusedNamingTheField)
{
    CostFolders f;
    ScriptedPrompts prompts;
    TSetTimberCostsDlg dlg(nullptr, f.program.path(), f.working.path(), f.client, f.shared.path());
    ASSERT_TRUE(dlg.FormShow());
    choose(dlg.TimbList, QStringLiteral("Floor Sheets"));
    // A valid price goes in first, so there is a known value for the cell to return to after each
    // refusal.
    typeCell(dlg.CostGrid, 1, 1, QStringLiteral("40.25"));
    const QString sheet = dlg.CostGrid->item(1, 0)->text();
    // The cases are a letter between digits, a capital O in place of a zero, a currency sign and a
    // decimal comma. Each must be refused whole, not read as far as its leading digits.
    for (const char* typed : {"12x00", "4O.5", "$12", "1,5"}) {
        SCOPED_TRACE(typed);
        const qsizetype before = prompts.texts().size();
        typeCell(dlg.CostGrid, 1, 1, QString::fromLatin1(typed));
        // This is an ASSERT because the next check reads the last prompt, which must be the one
        // raised by this edit and not an earlier one.
        ASSERT_EQ(prompts.texts().size(), before + 1);
        EXPECT_EQ(prompts.texts().last(),
                  QStringLiteral("The Cost of %1 \"%2\" cannot be read as a number. Type digits with at most one "
                                 "decimal point, and a minus sign in front of a negative value.")
                      .arg(sheet, QString::fromLatin1(typed)));
        EXPECT_EQ(dlg.CostGrid->item(1, 1)->text(), QStringLiteral("40.25"));
        // The rules keep their own copy of the prices without the heading, so their row 0 is the
        // grid's row 1. Both must still hold 40.25, or the refused text could be saved although
        // the cell looks right.
        EXPECT_EQ(dlg.rules().Rows.at(0).value(1), QStringLiteral("40.25"));
    }
}
