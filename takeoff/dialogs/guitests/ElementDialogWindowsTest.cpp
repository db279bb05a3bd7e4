// The element dialogs' windows on their own: the controls follow the
// rules and the buttons keep the dialog open where the rules refuse.

#include "core/guitests/GuiTestApp.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/dialogs/TDefineBraktonExtWallDlg.h"
#include "takeoff/dialogs/TFloorSheetingDlg.h"
#include "takeoff/dialogs/TNumberOfFloorsDlg.h"
#include "takeoff/dialogs/TServicePropertiesDlg.h"
#include "takeoff/dialogs/TSetWallTypesDlg.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "takeoff/dialogs/tests/SheetingAreaFixture.h"
#include "takeoff/editor/TakeoffWindowImports.h"
#include "testsupport/CutCaptions.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const char* const WallTypes = "[Wall Types]\nBV=1\nFR=1\n[BV]\nSingle Skin=0\nDouble External=110\nCavity=50\n"
                              "Double Internal=90\n[FR]\nSingle Skin=1\nSingle Thickness=90\n";

// Each entry is a building number followed by x1 y1 x2 y2. Building 1 is a closed triangle of
// three lines, building 2 has two lines that do not meet up again. The different counts let a test
// tell which building is being drawn.
QStringList twoBuildings()
{
    return {QStringLiteral("1 0 0 6000 0"), QStringLiteral("1 6000 0 6000 6000"), QStringLiteral("1 6000 6000 0 0"),
            QStringLiteral("2 10000 0 16000 0"), QStringLiteral("2 16000 0 10000 5000")};
}

// The spell checker with the dictionaries beside the programs, installed as
// the program's, answering each misspelt word from a script.
class ScriptedSpelling final : public SpellCheckDecider {
public:
    // The decider is set before the module is installed as the program's, so a check started from
    // then on reaches this object. What install returns is the module that was there before, kept
    // for the destructor.
    ScriptedSpelling()
    {
        m_module.setDecider(this);
        m_previous = TVeskCommonDataModuleUnit::install(&m_module);
    }
    // The body runs before m_module is destroyed, so the program is pointed back at the earlier
    // module while this one still exists. Without it later tests would be left with a dangling
    // pointer.
    ~ScriptedSpelling() override { TVeskCommonDataModuleUnit::install(m_previous); }
    // Each word asked about is recorded, then the next scripted replacement is used up. With
    // replacements {"exhaust"}, the word "exhaustt" is appended to asked, Replacement becomes
    // "exhaust" and Change is returned. Once the script is empty the answer is Ignore and
    // Replacement is left as it came.
    SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString& Replacement) override
    {
        asked.append(Word);
        if (replacements.isEmpty())
            return SpellDecision::Ignore;
        Replacement = replacements.takeFirst();
        return SpellDecision::Change;
    }
    QStringList replacements;
    QStringList asked;

private:
    TVeskCommonDataModuleUnit m_module;
    TVeskCommonDataModuleUnit* m_previous = nullptr;
};

// Sends the focus-out event straight to the control, so the test does not depend on the window
// system having given the window real focus. sendEvent delivers before it returns and takes no
// ownership, which is why the event can live on the stack.
void leave(QWidget* Control)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Control, &out);
}

} // namespace

// Follows one dialog through a refused OK, a Cancel answered No and a Cancel answered Yes. The
// dialog is shown with show() rather than run modally, so the test can press its buttons and look
// at it in between.
TEST(ElementDialogWindows, DefineExternalWallsRefusesOkWhileLinesAreOpenAndAsksBeforeCancel)
{
    // Qt widgets cannot be built without an application object, so this comes before the dialog.
    ensureGuiApp();
    TestFolder folder;
    folder.write(QStringLiteral("WallType.dta"), WallTypes);
    QStringList walls = twoBuildings();
    QStringList buildings;
    QStringList references;
    TDefineBraktonExtWallDlg dialog(folder.path(), folder.path(), folder.path(), buildings, &references, walls,
                                    true);
    dialog.show();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    EXPECT_TRUE(dialog.ListBox1->isVisible()) << "two buildings";
    EXPECT_EQ(dialog.WallTypeSelect->currentText(), QStringLiteral("BV"));
    EXPECT_TRUE(dialog.ReferenceLineSelect->isVisible()) << "a cavity wall of a wall-file import";
    // BV has Single Skin=0 and FR has Single Skin=1, so this switch takes the dialog from a cavity
    // wall to a single skin, which has no reference line to choose.
    dialog.WallTypeSelect->setCurrentText(QStringLiteral("FR"));
    EXPECT_FALSE(dialog.ReferenceLineSelect->isVisible()) << "a single skin";
    // Five lines were passed in but three are drawn, those of building 1. This is an ASSERT
    // because first() on an empty list below would be undefined.
    ASSERT_EQ(dialog.drawn().size(), 3);
    EXPECT_TRUE(dialog.drawn().first().Red);

    // a click on the first line of building 1 gives it FR, drawn black
    dialog.Image1Click(dialog.drawn().first().Line.center());
    EXPECT_EQ(dialog.rules().Types().first().section(u',', 0, 0), QStringLiteral("FR"));
    // The answers are used in the order the questions come: mrOk for the refusal at OK, mrNo for
    // the first Cancel, mrYes for the second.
    ScriptedPrompts prompts({mrOk, mrNo, mrYes});
    // Building 2 is unticked, yet the message still names it. The tick shows up in the buildings
    // list instead, as "1" for building 1 and "0" for building 2.
    dialog.ListBox1->item(1)->setCheckState(Qt::Unchecked);
    // One of building 1's three lines has a type by now, which is not enough: a building with a
    // line still open counts as undefined.
    dialog.OkBtn->click();
    EXPECT_EQ(prompts.texts().value(0),
              QStringLiteral("You have not defined all the walls for the following buildings: 1 2 "));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(buildings, QStringList({QStringLiteral("1"), QStringLiteral("0")}));

    dialog.CancelBtn->click();
    EXPECT_EQ(prompts.texts().value(1), QStringLiteral("Are you sure you wish to cancel the import of the job?"));
    EXPECT_TRUE(dialog.isVisible()) << "No keeps it open";
    dialog.CancelBtn->click();
    // The hidden window is the real proof of closing here, since Rejected is also the result a
    // QDialog holds before it is finished.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The lines form a closed 6000 by 6000 square, so each wall has an inside and an outside and a
// side can be given with its type.
TEST(ElementDialogWindows, DefineExternalWallsSetAllAndOkReturnsTypesWithSides)
{
    ensureGuiApp();
    TestFolder folder;
    folder.write(QStringLiteral("WallType.dta"), WallTypes);
    QStringList walls = {QStringLiteral("1 0 0 6000 0"), QStringLiteral("1 6000 0 6000 6000"),
                         QStringLiteral("1 6000 6000 0 6000"), QStringLiteral("1 0 6000 0 0")};
    QStringList buildings;
    // The reference list is null here, together with false for the last argument, so this path has
    // to work without a list to write references to.
    TDefineBraktonExtWallDlg dialog(folder.path(), folder.path(), folder.path(), buildings, nullptr, walls, false);
    dialog.show();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    EXPECT_FALSE(dialog.ListBox1->isVisible()) << "one building";
    EXPECT_FALSE(dialog.ReferenceLineSelect->isVisible()) << "the DXF import asks no reference";
    ScriptedPrompts prompts;
    // Button1 gives the selected type, still BV from the start, to the whole building at once, so
    // that OK finds no open line and asks nothing.
    dialog.Button1->click();
    dialog.OkBtn->click();
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The list passed in is rewritten in place: "1 0 0 6000 0" goes in and a type with its side,
    // "BV,L" or "BV,R", comes out. The test accepts either side and so does not fix which way the
    // square is walked.
    for (const QString& w : walls)
        EXPECT_TRUE(w == QStringLiteral("BV,L") || w == QStringLiteral("BV,R")) << w.toStdString();
    EXPECT_EQ(buildings, QStringList({QStringLiteral("1")}));
}

TEST(ElementDialogWindows, FloorSheetingRefusesOkUntilTheSetoutPointAndCancelRestoresTheArea)
{
    ensureGuiApp();
    SheetingAreaFixture f;
    // This is a copy taken before the dialog exists, so it keeps the old values while the dialog
    // edits the area itself.
    const TSheetingData before = f.area();
    TFloorSheetingDlg dialog(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    dialog.show();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    EXPECT_TRUE(dialog.DefineSetoutLabel->isVisible());
    EXPECT_TRUE(dialog.NumberOfSheetsUsedLabel->text().isEmpty());
    EXPECT_GE(dialog.width(), 540);
    EXPECT_GE(dialog.height(), 330);
    // No answers are scripted; the refusal is still recorded and can be read from texts().
    ScriptedPrompts prompts;
    dialog.OkBtn->click();
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("No setout point for the floor sheets has been defined.")}));
    EXPECT_TRUE(dialog.isVisible());

    // a right click with no support selected opens no menu
    dialog.Image1MouseDown(Qt::RightButton, QPoint(10, 10));
    EXPECT_FALSE(dialog.PopupMenu1->isVisible());

    // Placing the point takes two steps in this order: the button starts the definition, then the
    // next left press on the drawing sets the point. After that the hint disappears and the number
    // of sheets can be worked out.
    dialog.DefineSetoutPointBtn->click();
    dialog.Image1MouseDown(Qt::LeftButton, QPoint(1, 1));
    EXPECT_FALSE(dialog.DefineSetoutLabel->isVisible());
    EXPECT_TRUE(dialog.NumberOfSheetsUsedLabel->text().startsWith(QStringLiteral("Number of sheets required = ")));
    // The area is read again after the step and has already changed by one step of 50. The dialog
    // writes to the area while it is open, not at OK, so Cancel has something to undo.
    const int width = f.area().MinimumSheetWidth;
    dialog.MinSheetWidthEdit->stepUp();
    EXPECT_EQ(f.area().MinimumSheetWidth, width + 50);

    dialog.CancelBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Both the stepped width and the setout point must return to the copy taken at the start;
    // closing the window alone would leave them changed.
    EXPECT_EQ(f.area().MinimumSheetWidth, before.MinimumSheetWidth);
    EXPECT_EQ(f.area().SetoutPointDefined, before.SetoutPointDefined);
}

TEST(ElementDialogWindows, WallTypesEditorKeepsANewNameWithoutThicknessLoaded)
{
    ensureGuiApp();
    TestFolder system;
    TestFolder data;
    system.write(QStringLiteral("WallType.dta"), WallTypes);
    // The system folder holds BV and FR, the data folder is empty. The name list starts empty, so
    // the types of the system folder's WallType.dta are not offered for editing here.
    TSetWallTypesDlg dialog(system.path(), data.path(), data.path(), false);
    dialog.show();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    EXPECT_EQ(dialog.WallNameEdit->count(), 0);
    EXPECT_FALSE(dialog.DeleteBtn->isEnabled()) << "nothing loaded";
    dialog.WallNameEdit->setEditText(QStringLiteral("NEW"));
    // Setting the text in code does not move the focus, so the handler for leaving the field is
    // called by hand. It takes the unknown name as a new type, external and single skin, which can
    // then be deleted.
    dialog.WallNameEditExit();
    EXPECT_TRUE(dialog.DeleteBtn->isEnabled());
    EXPECT_TRUE(dialog.ExternalSelect->isChecked());
    EXPECT_TRUE(dialog.SingleSkinPanel->isVisible());
    ScriptedPrompts prompts;
    // The new type is still a single skin without a thickness. The refusal must keep "NEW" loaded,
    // because the steps below go on editing it.
    dialog.OkBtn->click();
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The thickness of the wall has not been set.")}));
    EXPECT_TRUE(dialog.isVisible());
    // The skin choice decides which panel shows, and with it which thicknesses have to be filled
    // in: one for a single skin, and external, cavity and internal for a double one.
    dialog.DoubleSkinSelect->setChecked(true);
    EXPECT_TRUE(dialog.DoubleSkinPanel->isVisible());
    EXPECT_FALSE(dialog.SingleSkinPanel->isVisible());
    dialog.DoubleExternalThickEdit->setValue(110);
    dialog.CavityEdit->setValue(40);
    dialog.DoubleInternalThickEdit->setValue(90);
    dialog.OkBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The result is read back from the data folder's UserWallType.dta, so the test covers the
    // saving and not just the controls.
    EXPECT_TRUE(data.read(QStringLiteral("UserWallType.dta")).contains("Cavity=40"));
}

// Goes through the import interface instead of building the dialog itself, so it covers the
// passing of the lists in both directions: walls, references and buildings are all changed by the
// call.
TEST(ElementDialogWindows, TheWindowsImportsOpenDefineExternalWalls)
{
    ensureGuiApp();
    TestFolder folder;
    folder.write(QStringLiteral("WallType.dta"), WallTypes);
    QWidget window;
    TakeoffWindowImportDialogs imports(&window);
    // These lines carry a sixth number, 90, the frame width from the file. It equals BV's Double
    // Internal=90, so the dialog has no difference to ask about.
    QStringList walls = {QStringLiteral("1 0 0 6000 0 90"), QStringLiteral("1 6000 0 0 0 90")};
    QStringList references = {QStringLiteral("0"), QStringLiteral("0")};
    QStringList buildings;
    bool shown = false;
    // The import call below does not return until its dialog is closed, so the answers must be
    // queued first. The zero timer fires once the dialog's own event loop is running, when it is
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDefineBraktonExtWallDlg*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves this lambda and not the test, which is why shown is set after it
        // and checked at the end.
        ASSERT_NE(dialog, nullptr);
        shown = true;
        // Choosing the outside of the building is what turns the references from "0" into "1" for
        // both walls.
        dialog->OutsideOfBuildingSelect->setChecked(true);
        dialog->Button1->click();
        dialog->OkBtn->click();
    });
    ScriptedPrompts prompts;
    EXPECT_TRUE(imports.ShowDefineBraktonExtWallDlg(folder.path(), folder.path(), folder.path(), walls, &references,
                                                    buildings, true));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompts.asked().isEmpty()) << "the file's frame width 90 is the type's";
    EXPECT_EQ(walls.size(), 2);
    EXPECT_TRUE(walls.first().startsWith(QStringLiteral("BV,")));
    EXPECT_EQ(references, QStringList({QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(buildings, QStringList({QStringLiteral("1")}));
}

TEST(ElementDialogWindows, TypingANumberOfFloorsKeepsTheLabelsAndFlagCellsToggle)
{
    ensureGuiApp();
    TTakeoffData job;
    // Floor 2 gets a name that differs from the generated ones, so that a lost label would be
    // noticed.
    job.PutNumberOfFloors_(2);
    job.PutFloorLabel(2, QStringLiteral("Upper"));
    TNumberOfFloorsDlg dialog(job, QString(), QString());
    dialog.show();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    ASSERT_EQ(dialog.FloorNameGrid->rowCount(), 2);
    // With the old number selected, the typed digits replace it. On the way to "12" the field
    // reads "1" for a moment; if the grid followed that, floor 2 would be dropped and "Upper"
    // lost. The rows are checked after Return has finished the entry.
    dialog.NumFloorsEdit->selectAll();
    QTest::keyClicks(dialog.NumFloorsEdit, QStringLiteral("12"));
    QTest::keyClick(dialog.NumFloorsEdit, Qt::Key_Return);
    ASSERT_EQ(dialog.FloorNameGrid->rowCount(), 12);
    // Rows count from 0, so row 1 is floor 2 and row 11 is floor 12. Column 0 holds the floor
    // number and column 1 its label; new floors get a generated one such as "12th Floor".
    EXPECT_EQ(dialog.FloorNameGrid->item(1, 1)->text(), QStringLiteral("Upper"));
    EXPECT_EQ(dialog.FloorNameGrid->item(11, 1)->text(), QStringLiteral("12th Floor"));
    EXPECT_EQ(dialog.FloorNameGrid->item(11, 0)->text(), QStringLiteral("12"));
    // The signal is raised directly, which spares the test from finding the cell's place on the
    // screen; row 11 might be scrolled out of view.
    emit dialog.FloorNameGrid->cellClicked(11, 3);
    EXPECT_EQ(dialog.FloorNameGrid->item(11, 3)->text(), QStringLiteral("Y"));
    emit dialog.FloorNameGrid->cellClicked(11, 2);
    EXPECT_EQ(dialog.FloorNameGrid->item(11, 2)->text(), QStringLiteral("N"));
    ScriptedPrompts prompts;
    dialog.OkBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(job.GetNumberOfFloors(), 12);
    // The N in column 2 comes back as GetFloorPlan false and the Y in column 3 as GetSubFloorPlan
    // true. One cell does not reset the other.
    EXPECT_FALSE(job.GetFloorPlan(12));
    EXPECT_TRUE(job.GetSubFloorPlan(12)) << "a roof plan keeps the sub-floor cell it shows";
}

// The drawing fills the picture box as soon as the dialog shows: the area
// (7200 x 3600 with 500 round it) at the largest scale that fits the box
// less its border of 8, not a few pixels in a corner.
TEST(ElementDialogWindows, FloorSheetingDrawingFillsItsBoxWhenShown)
{
    ensureGuiApp();
    SheetingAreaFixture f;
    TFloorSheetingDlg dialog(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    dialog.show();
    // Lets the pending layout and resize events through, since the viewport has its final size
    // only after them.
    QCoreApplication::processEvents();
    const QSize box = dialog.ScrollBox->viewport()->size() - QSize(2, 2);
    // Guards the comparison itself: in a box of a few pixels the size and scale checks could pass
    // and prove nothing.
    ASSERT_GT(box.width(), 200);
    ASSERT_GT(box.height(), 200);
    EXPECT_EQ(dialog.Image1->size(), box);
    // The smaller of the two scales is the one at which both directions fit. The area with its
    // margins is 8200 by 4600, and 16 is the border of 8 on both sides. A box of 616 by 416 would
    // give 600/8200 = 0.073 across and 400/4600 = 0.087 down, so the width would decide.
    const double fits = std::min((box.width() - 16) / (7200.0 + 1000.0), (box.height() - 16) / (3600.0 + 1000.0));
    EXPECT_NEAR(dialog.rules().Scale(), fits, 1e-9);

    // and follows the box when the window grows
    dialog.resize(dialog.width() + 200, dialog.height() + 150);
    QCoreApplication::processEvents();
    const QSize bigger = dialog.ScrollBox->viewport()->size() - QSize(2, 2);
    EXPECT_EQ(dialog.Image1->size(), bigger);
    EXPECT_NEAR(dialog.rules().Scale(),
                std::min((bigger.width() - 16) / 8200.0, (bigger.height() - 16) / 4600.0), 1e-9);
    dialog.CancelBtn->click();
}

TEST(ElementDialogWindows, FloorSheetingOpensAtTheKeptSizeAndPlaceAndKeepsTheNewOnes)
{
    ensureGuiApp();
    SheetingAreaFixture f;
    // The settings are filled before the dialog is built, because it takes its size and place from
    // them in the constructor; both are checked below before show().
    f.settings.PutSheetingDlgWidth(700);
    f.settings.PutSheetingDlgHeight(450);
    f.settings.PutSheetingDlgLeft(40);
    f.settings.PutSheetingDlgTop(30);
    {
        TFloorSheetingDlg dialog(f.context(), 1, f.mark, QSize(800, 600), 1.0);
        EXPECT_EQ(dialog.size(), QSize(700, 450));
        EXPECT_EQ(dialog.pos(), QPoint(40, 30));
        const QAbstractItemView* list = dialog.SheetingMaterial->view();
        // The drop-down list must be wide enough for the whole material name plus 8 pixels, or the
        // name would be cut when the list is narrower than its text.
        EXPECT_GE(list->minimumWidth(), list->fontMetrics().horizontalAdvance(QStringLiteral("Board B")) + 8);
        dialog.show();
        EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
        // The new size and place differ from the stored ones in all four numbers, so a value that
        // was not saved again would show.
        dialog.resize(760, 480);
        dialog.move(60, 50);
        dialog.CancelBtn->click();
        EXPECT_EQ(f.settings.GetSheetingDlgWidth(), 760);
        EXPECT_EQ(f.settings.GetSheetingDlgHeight(), 480);
        EXPECT_EQ(f.settings.GetSheetingDlgLeft(), 60);
        EXPECT_EQ(f.settings.GetSheetingDlgTop(), 50);
    }
    // kept too when the window is shut without a button
    f.settings.PutSheetingDlgLeft(-20);
    TFloorSheetingDlg dialog(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    EXPECT_EQ(dialog.pos(), QPoint(0, 50)) << "never off the left of the screen";
    dialog.show();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    // close() takes the path of the window's own close button. The corrected left of 0 is stored,
    // not the -20 that was read.
    dialog.close();
    EXPECT_EQ(f.settings.GetSheetingDlgLeft(), 0);
    EXPECT_EQ(f.settings.GetSheetingDlgWidth(), 760);
}

TEST(ElementDialogWindows, ServiceNotesAreSpellCheckedOnLeavingThemAndOnOkWhenSwitchedOn)
{
    ensureGuiApp();
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    session.StartNewModel();
    session.TakeoffData.PutNumberOfFloors_(1);
    TTakeoffData& job = session.TakeoffData;
    // Declared before the dialogs, so it is destroyed after them and the scripted checker stays
    // installed for as long as a dialog can ask it.
    ScriptedSpelling spelling;
    TLumoraSystemData suite(QString(), nullptr);
    suite.PutDoSpellCheck(true);
    const QStringList line = {QStringLiteral("1000 1000"), QStringLiteral("5000 1000")};
    {
        TServicePropertiesDlg dialog(job, 1, true, line, folder.path(), mct_Australia, nullptr, &suite);
        dialog.show();
        EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
        dialog.ServiceNameEdit->setText(QStringLiteral("Duct"));
        dialog.NotesEdit->setPlainText(QStringLiteral("Kitchen exhaustt"));
        // One replacement for one misspelt word: "Kitchen" is known and is never put to the
        // decider, so asked holds "exhaustt" alone.
        spelling.replacements = {QStringLiteral("exhaust")};
        ScriptedPrompts prompts;
        leave(dialog.NotesEdit);
        EXPECT_EQ(spelling.asked, QStringList({QStringLiteral("exhaustt")}));
        EXPECT_EQ(dialog.NotesEdit->toPlainText(), QStringLiteral("Kitchen exhaust"));
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The spelling check is complete.")}));

        // and again on OK, where the corrected notes are stored
        dialog.NotesEdit->setPlainText(QStringLiteral("Kitchen exhaust fann"));
        spelling.asked.clear();
        spelling.replacements = {QStringLiteral("fan")};
        dialog.OkBtn->click();
        EXPECT_EQ(spelling.asked, QStringList({QStringLiteral("fann")}));
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(job.GetServicedataNotes(), QStringLiteral("Kitchen exhaust fan"));
    }
    // switched off: nothing is asked and the notes are stored as typed
    suite.PutDoSpellCheck(false);
    spelling.asked.clear();
    TServicePropertiesDlg dialog(job, 1, true, line, folder.path(), mct_Australia, nullptr, &suite);
    dialog.show();
    EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    dialog.ServiceNameEdit->setText(QStringLiteral("Pipe"));
    dialog.NotesEdit->setPlainText(QStringLiteral("Hott water"));
    leave(dialog.NotesEdit);
    ScriptedPrompts prompts;
    dialog.OkBtn->click();
    EXPECT_TRUE(spelling.asked.isEmpty());
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(job.GetServicedataNotes(), QStringLiteral("Hott water"));
}
