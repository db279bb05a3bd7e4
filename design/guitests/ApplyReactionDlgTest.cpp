/*
 * Runs the dialog that applies reactions of other marks to the current one, with the job's marks
 * supplied from a hash and the prompts recorded. Each test stores a mark, queues a script with
 * whenModal and then makes the blocking call, which returns once the script has pressed Ok or
 * Cancel. The stored apply string is a list of comma-ended entries such as "P R B3 2 1800,": load
 * kind, source kind, source mark, reaction number and location. The tests cover adding and
 * deleting, cancelling, and the layout on a fixed screen size.
 */
#include "design/dialogs/TApplyReactionFromAnotherMarkDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"
#include "model/member/TDesignData.h"
#include "testsupport/CutCaptions.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>

using namespace ApplyReactionRules;

namespace {

class JobMarks final : public MarkSource {
public:
    QHash<QString, MarkInfo> marks;
    MarkInfo Load(const QString& Mark) override
    {
        // A mark not in the hash comes back as a default MarkInfo, and the name is filled in from
        // the key, so the test entries can leave their first field empty.
        MarkInfo m = marks.value(Mark);
        m.Mark = Mark;
        return m;
    }
};

} // namespace

TEST(ApplyReactionDlg, BeamTakesAReactionAndAColumnLoadThenDeletesOne)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    JobMarks job;
    // B2 already takes a reaction of B1, the mark being edited, so choosing it would close a loop.
    job.marks[QStringLiteral("B2")] = {{}, QStringLiteral("P R B1 1 100,"), QStringLiteral("4 5,"), {}, {}, false};
    // The lengths 600 and 3000 before the second reaction put it at 3600, the figure its button
    // shows below.
    job.marks[QStringLiteral("B3")] = {{}, {}, QStringLiteral("2 2,"), {}, QStringLiteral("-600 3000 -400"), false};
    job.marks[QStringLiteral("C1")] = {{}, {}, {}, QStringLiteral("20,"), {}, true};
    TDesignData mark;
    TDesignRecord r = mark.GetDesignDataRecord();
    r.Mark = QStringLiteral("B1");
    // C9 is not among the job's marks, yet its entry must still be listed in the grid.
    r.MarkToApplyString = QStringLiteral("P A C9 1 50,");
    mark.PutDesignDataRecord(r);

    whenModal<TApplyReactionFromAnotherMarkDlg>([](TApplyReactionFromAnotherMarkDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Aply Reaction from Another Mark"));
        EXPECT_TRUE(d->PageControl->isTabVisible(PLFromReaction));
        EXPECT_TRUE(d->PageControl->isTabVisible(PLFromAxial));
        EXPECT_FALSE(d->PageControl->isTabVisible(ALFromReaction));
        ASSERT_EQ(d->ReactionsGrid->rowCount(), 1);
        EXPECT_EQ(d->ReactionsGrid->item(0, 2)->text(), QStringLiteral("C9"));
        auto& beams = d->Pages[PLFromReaction];
        // Of the four marks passed in, B1 is the one being edited and C1 is a column, which leaves
        // B2 and B3.
        ASSERT_EQ(beams.Marks->count(), 2);
        // Add with no source chosen
        beams.AddBtn->click();
        // B2 loads from B1: refused, selection cleared
        beams.Marks->setCurrentIndex(beams.Marks->findText(QStringLiteral("B2")));
        EXPECT_EQ(beams.Marks->currentIndex(), -1);
        beams.Marks->setCurrentIndex(beams.Marks->findText(QStringLiteral("B3")));
        EXPECT_FALSE(beams.ReactionGroup->isHidden());
        ASSERT_EQ(beams.Reactions->buttons().size(), 2);
        EXPECT_EQ(beams.Reactions->button(2)->text(), QStringLiteral("Reaction 2 (3600mm)"));
        beams.AddBtn->click();   // no reaction number chosen
        // The button ids are the reaction numbers, so button 2 becomes the 2 in "P R B3 2 1800,".
        beams.Reactions->button(2)->click();
        beams.LocationEdit->setText(QStringLiteral("1800"));
        beams.AddBtn->click();
        auto& columns = d->Pages[PLFromAxial];
        columns.AddBtn->click();
        columns.Marks->setCurrentIndex(0);
        EXPECT_FALSE(columns.Note->isHidden());
        columns.LocationEdit->setText(QStringLiteral("2400"));
        columns.AddBtn->click();
        ASSERT_EQ(d->ReactionsGrid->rowCount(), 3);
        // Row 0 is the C9 entry the mark came with; deleting it leaves just the two added ones in
        // the stored string.
        d->ReactionsGrid->setCurrentCell(0, 0);
        d->btnDelete->click();
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowApplyReactionFromAnotherMarkDlg(nullptr, mark, false, job,
                                                    {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3"),
                                                     QStringLiteral("C1")}));
    // The prompts must come in this order, one for each refused step: Add without a mark, the
    // circular choice, Add without a reaction number and Add without a column.
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("Select a mark to apply a reaction from."),
                           QStringLiteral("A circuliar loading pattern will be created by selecting the mark \"B2\". "
                                          "Loading pattern is \"B2 B1\"."),
                           QStringLiteral("You have not selected a reaction number to apply."),
                           QStringLiteral("Select a mark to apply axial reaction from.")}));
    EXPECT_EQ(mark.GetDesignDataRecord().MarkToApplyString, QStringLiteral("P R B3 2 1800,P A C1 1 2400,"));
    EXPECT_TRUE(mark.GetDataChanged());
}

// Checks the column side, asked for with the third argument of the call, and that Cancel discards
// a deletion made in the grid.
TEST(ApplyReactionDlg, ColumnShowsAxialPagesAndCancelKeepsTheString)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    JobMarks job;
    TDesignData mark;
    TDesignRecord r = mark.GetDesignDataRecord();
    r.Mark = QStringLiteral("C1");
    r.MarkToApplyString = QStringLiteral("A R B1 1 0,");
    mark.PutDesignDataRecord(r);
    whenModal<TApplyReactionFromAnotherMarkDlg>([](TApplyReactionFromAnotherMarkDlg* d) {
        EXPECT_FALSE(d->PageControl->isTabVisible(PLFromReaction));
        EXPECT_TRUE(d->PageControl->isTabVisible(ALFromReaction));
        EXPECT_TRUE(d->PageControl->isTabVisible(ALFromAxial));
        d->ReactionsGrid->setCurrentCell(0, 0);
        d->btnDelete->click();
        // The grid is expected to count one row even after Delete on its only entry, so a row
        // count of 1 does not prove that an entry is left.
        EXPECT_EQ(d->ReactionsGrid->rowCount(), 1);
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowApplyReactionFromAnotherMarkDlg(nullptr, mark, true, job, {}));
    EXPECT_EQ(mark.GetDesignDataRecord().MarkToApplyString, QStringLiteral("A R B1 1 0,"));
    // Storing the record above does not set the changed flag, so the true result after Ok in the
    // test before comes from the dialog.
    EXPECT_FALSE(mark.GetDataChanged());
}

// On an office's 1280 x 1024 screen the dialog opens within the screen with
// the grid's five columns whole and room for rows, its page captions and
// every caption whole; choosing a source shows its controls whole too, for
// a beam and for a column.
TEST(ApplyReactionDlg, OpensShowingTheGridAndEveryCaptionWhole)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    JobMarks job;
    // Four reaction values go with three spans, so four buttons are expected, the largest group in
    // these tests.
    job.marks[QStringLiteral("B3")] = {{}, {}, QStringLiteral("2 2 2 2,"), {}, QStringLiteral("3000 3000 3000"), false};
    job.marks[QStringLiteral("C1")] = {{}, {}, {}, QStringLiteral("20,"), {}, true};
    for (const bool column : {false, true}) {
        SCOPED_TRACE(column ? "a column" : "a beam");
        TDesignData mark;
        TDesignRecord r = mark.GetDesignDataRecord();
        r.Mark = QStringLiteral("M1");
        r.MarkToApplyString = QStringLiteral("P R B3 1 100,P A C1 1 2400,");
        mark.PutDesignDataRecord(r);
        // The checks sit in a callback, so this flag proves that it ran at all.
        bool checked = false;
        whenModal<TApplyReactionFromAnotherMarkDlg>([&](TApplyReactionFromAnotherMarkDlg* d) {
            checked = true;
            const auto whole = [d](const char* when) {
                SCOPED_TRACE(when);
                // Handling one pass of events can queue further layout work, so a second pass lets
                // the sizes settle before they are measured.
                QApplication::processEvents();
                QApplication::processEvents();
                const QRect screen = d->screen()->availableGeometry();
                // A failed ASSERT here leaves only this lambda; the rest of the script goes on.
                ASSERT_EQ(screen.size(), QSize(1280, 1024)) << "the office screen";
                EXPECT_TRUE(screen.contains(d->frameGeometry()))
                    << d->frameGeometry().width() << "x" << d->frameGeometry().height();
                QTableWidget* grid = d->ReactionsGrid;
                int columns = 0;
                for (int c = 0; c < grid->columnCount(); ++c)
                    columns += grid->columnWidth(c);
                // The viewport is the grid without its headers, frame and scroll bars, so the
                // summed column widths fit only if no column has to be scrolled to.
                EXPECT_GE(grid->viewport()->width(), columns) << "the grid's columns side by side";
                EXPECT_GE(grid->viewport()->height(), 4 * grid->verticalHeader()->defaultSectionSize())
                    << "room for four rows below the heading";
                QTabBar* tabs = d->PageControl->tabBar();
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->isTabVisible(i)) {
                        EXPECT_GT(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                            << tabs->tabText(i).toStdString();
                        // A tab scrolled out of the bar would lie partly outside its rectangle.
                        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
                    }
                EXPECT_TRUE(cutCaptions(*d).isEmpty()) << cutCaptions(*d).join(u'|').toStdString();
            };
            whole("as opened");
            EXPECT_EQ(d->ReactionsGrid->rowCount(), 2);
            const Page fromBeam = column ? ALFromReaction : PLFromReaction;
            const Page fromColumn = column ? ALFromAxial : PLFromAxial;
            d->PageControl->setCurrentIndex(fromBeam);
            auto& beams = d->Pages[fromBeam];
            beams.Marks->setCurrentIndex(beams.Marks->findText(QStringLiteral("B3")));
            ASSERT_FALSE(beams.ReactionGroup->isHidden());
            EXPECT_EQ(beams.Reactions->buttons().size(), 4);
            whole("a beam chosen");
            d->PageControl->setCurrentIndex(fromColumn);
            auto& columns = d->Pages[fromColumn];
            columns.Marks->setCurrentIndex(columns.Marks->findText(QStringLiteral("C1")));
            ASSERT_FALSE(columns.Note->isHidden());
            whole("a column chosen");
            d->CancelBtn->click();
        });
        EXPECT_FALSE(ShowApplyReactionFromAnotherMarkDlg(nullptr, mark, column, job,
                                                         {QStringLiteral("B3"), QStringLiteral("C1")}));
        EXPECT_TRUE(checked);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}
