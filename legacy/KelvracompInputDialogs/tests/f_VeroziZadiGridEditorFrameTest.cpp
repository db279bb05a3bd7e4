/*
 * Drives the grid frame as a user would, with cell moves, key strokes and button clicks, and
 * checks the table model, the member's records and the calculation signal. The table is a Qt model
 * over the grid rules: moving to another cell closes the open editor, which hands its text to the
 * model, and then commits the cell to the record. Model rows count from 0 without a header row and
 * load records from 1, so model row 0 is record 1.
 */
#include "legacy/KelvracompInputDialogs/f_VeroziZadiGridEditorFrame.h"

#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using namespace KelvracompInputDialogs::VeroziZadiGridColumns;

namespace {

class GridFrameTest : public ::testing::Test {
protected:
    GridFrameTest()
    {
        TBeamLoads& r = member.GetLoadArrayRec(LA_Xaxis_, 1);
        r.LR_LCase = QStringLiteral("A");
        r.LR_LType = QStringLiteral("P");
        r.LR_UDLVarible = QStringLiteral("NONE");
        r.LR_Magnitude = QStringLiteral("2");
        r.LR_Calculate = true;
        member.PutNumberOfLoadsX(1, false);
        frame.setKelvracompData(&member);
        frame.setAxisType(LA_Xaxis_);
        frame.resize(720, 300);
        frame.show();
        frame.DoShow();
        // Connected last, so that the counter starts at 0 whatever the setup above has signalled.
        QObject::connect(&frame, &TFrameVeroziZadiGridEditor::onCalculate, [this] { ++calculations; });
    }
    QAbstractItemModel* model() { return frame.grid()->model(); }

    // Members are built in the order of their declaration, and a widget cannot be made without a
    // QApplication.
    struct GuiFirst {
        GuiFirst() { ensureGuiApp(); }
    } gui;   // the application before the frame
    TKelvracompData member;
    // Declared after the member whose address it is given, so that it is destroyed first.
    TFrameVeroziZadiGridEditor frame;
    int calculations = 0;
};

} // namespace

TEST_F(GridFrameTest, TheTableShowsTheRowsWithTheirCheckBoxesAndHints)
{
    EXPECT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(model()->data(model()->index(0, Magnitude)).toString(), QStringLiteral("2"));
    EXPECT_EQ(model()->data(model()->index(0, Calculate), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model()->data(model()->index(0, UDLSource), Qt::ToolTipRole).toString(),
              QStringLiteral("Right click to open UDL Selector "));
    EXPECT_EQ(model()->headerData(LoadCase, Qt::Horizontal).toString(), QStringLiteral("LC"));
    EXPECT_TRUE(frame.grid()->isColumnHidden(UserUDL));
    EXPECT_FALSE(frame.btnReactionsLoadFactors->isVisible());
    frame.SetShowReactionsLF(true);
    // isVisible is true only when the parents are shown too, which is why the fixture shows the
    // frame.
    EXPECT_TRUE(frame.btnReactionsLoadFactors->isVisible());

    // unticking the box writes the calculate flag at once
    model()->setData(model()->index(0, Calculate), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(member.GetLoadArrayRec(LA_Xaxis_, 1).LR_Calculate);
    EXPECT_EQ(calculations, 1);
}

TEST_F(GridFrameTest, TheLoadCaseEditorIsAFixedListAndLeavingTheCellCommitsIt)
{
    frame.grid()->setCurrentIndex(model()->index(0, LoadCase));
    frame.grid()->edit(model()->index(0, LoadCase));
    auto* box = frame.grid()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 11);
    EXPECT_FALSE(box->isEditable());
    box->setCurrentIndex(box->findText(QStringLiteral("7")));
    frame.grid()->setCurrentIndex(model()->index(0, Magnitude));   // commits the editor, then the cell
    EXPECT_EQ(member.GetLoadArrayRec(LA_Xaxis_, 1).LR_LCase.toQString(), QStringLiteral("7"));
    // The header follows the row entered, here a point load.
    EXPECT_EQ(model()->headerData(Magnitude, Qt::Horizontal).toString(), QStringLiteral("Magnitude (kN)"));
}

TEST_F(GridFrameTest, TypingAReactionMarkerOpensThePickerAndTheButtonsAddRows)
{
    // Stands in for the real picker, so that no dialog waits for an answer.
    frame.rules()->reactionPicker = [](int, bool, const QString&, QString& selection) {
        selection = QStringLiteral("B7:2");
        return true;
    };
    frame.grid()->setCurrentIndex(model()->index(0, Magnitude));
    frame.grid()->edit(model()->index(0, Magnitude));
    QLineEdit* line = nullptr;
    // The table may contain other line edits; the visible one is the open editor.
    for (QLineEdit* each : frame.grid()->findChildren<QLineEdit*>()) {
        if (each->isVisible())
            line = each;
    }
    ASSERT_NE(line, nullptr);
    line->clear();
    // The marker is noticed while typing: the ">" calls the picker, and its answer replaces the
    // text in the editor, which stays open.
    QTest::keyClicks(line, QStringLiteral("r>"));
    EXPECT_EQ(line->text(), QStringLiteral("R>B7:2"));
    EXPECT_EQ(calculations, 1);
    // The calculation has already run, but the record gets the magnitude when the cell is left.
    frame.grid()->setCurrentIndex(model()->index(0, Locations));
    EXPECT_EQ(member.GetLoadArrayRec(LA_Xaxis_, 1).LR_Magnitude, QStringLiteral("R>B7:2"));

    ScriptedPrompts prompts;
    auto* add = frame.findChild<QPushButton*>(QStringLiteral("btnAddMom"));
    // One row is there already, so 14 clicks add a row and the fifteenth is refused with the
    // single message.
    for (int i = 0; i < 15; ++i)
        add->click();
    EXPECT_EQ(model()->rowCount(), 15);
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 15);
    EXPECT_EQ(prompts.texts(), QStringList(1, QStringLiteral("Only 15 loads can be entered.")));
    EXPECT_EQ(model()->data(model()->index(14, Type)).toString(), QStringLiteral("M"));
    // The current cell decides which row the button deletes.
    frame.grid()->setCurrentIndex(model()->index(3, Magnitude));
    frame.findChild<QPushButton*>(QStringLiteral("btnDeleteLoad"))->click();
    EXPECT_EQ(model()->rowCount(), 14);
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 14);
    // a Tab on the last cell asks for a new row, up to the fifteenth
    frame.grid()->setFocus();
    // The last column of the last of 14 rows, the place from which a Tab adds a row.
    frame.grid()->setCurrentIndex(model()->index(13, EndOffsets));
    QTest::keyClick(frame.grid(), Qt::Key_Tab);
    EXPECT_EQ(model()->rowCount(), 15);
    frame.grid()->setCurrentIndex(model()->index(14, EndOffsets));
    QTest::keyClick(frame.grid(), Qt::Key_Tab);
    EXPECT_EQ(model()->rowCount(), 15);
    // With 15 rows the Tab adds nothing and does so silently: the one message is still that of the
    // button.
    EXPECT_EQ(prompts.texts().size(), 1);
}
