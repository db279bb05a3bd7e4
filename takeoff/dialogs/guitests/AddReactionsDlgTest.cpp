/*
 * Drives the modal dialog that gathers reactions from other members through its real widgets, then
 * checks the list it leaves in the element. The modal call returns when the dialog closes, so a
 * test queues its clicks with whenShown first and checks the element afterwards. A click that
 * opens a second dialog needs its own action, queued from inside the first. The last test builds
 * the dialog without showing it and reads its sketch.
 */
#include "takeoff/dialogs/TAddReactionsDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "dialogs/DialogFilePicker.h"
#include "dialogs/TReactionDlg.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Takes over as file picker for its own lifetime and then puts back the picker it displaced, so it
// must outlive the dialog call and nested instances must end in reverse order.
class ScriptedFile final : public DialogFilePicker {
public:
    explicit ScriptedFile(QString file) : m_file(std::move(file)) { m_previous = setDialogFilePicker(this); }
    ~ScriptedFile() override { setDialogFilePicker(m_previous); }
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&, const QString& Filter) override
    {
        filter = Filter;
        return m_file;
    }
    QString filter;

private:
    QString m_file;
    DialogFilePicker* m_previous = nullptr;
};

// The zero timer fires once an event loop runs, here the dialog's own modal loop, so this has to
// be called before the dialog is opened. Act is moved into the lambda because this function has
// returned by then.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> Act)
{
    QTimer::singleShot(0, [Act = std::move(Act)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Act(*dialog);
    });
}

// A member with one reaction to pick. The heading, the flag that lets other members use it and the
// force share load combination index 1 and must stay together.
TBeamDetails reacting(const char* name, int reaction, double kN)
{
    TBeamDetails m;
    m.BM_Mark = QString::fromLatin1(name);
    m.LD_Mark = m.BM_Mark;
    m.AppliedLoadCombHeading[1] = QStringLiteral("Dead");
    m.AppliedApplyLoadsToOtherMembers[1] = true;
    m.GravityElasticReacts[reaction][1] = kN;
    return m;
}

struct Fixture {
    Fixture() { ensureGuiApp(); }
    DialogsJob job{3};
    TElemenData element;

    // All members are saved under the one name OTHER, which memberFile must match, so a single
    // picked file offers several members.
    void writeMarks(QList<TBeamDetails> marks)
    {
        for (TBeamDetails& m : marks)
            KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, job.jobFolder(), QStringLiteral("OTHER"), {},
                                                         m);
    }
    QString memberFile() const { return job.jobFolder() + QStringLiteral("OTHER.NBM"); }
};

TEST(AddReactionsDlg, PicksFromAMemberFileBecomeRowsAndTheElementsList)
{
    Fixture f;
    f.writeMarks({reacting("C1", 2, 4), reacting("C3", 1, 5)});
    ScriptedFile picker(f.memberFile());
    int level = -1;
    whenShown<TAddReactionsDlg>([&](TAddReactionsDlg& add) {
        // the level list leaves out the member's floor
        EXPECT_EQ(add.LevelSelect->count(), 2);
        // Queued before the click below, which does not return until the reactions dialog has
        // closed. The picks are reaction 2 of C1 and reaction 1 of C3.
        whenShown<TReactionDlg>([](TReactionDlg& reactions) {
            ASSERT_EQ(reactions.grid().RowCount(), 2);
            reactions.CellClick(1, 2);
            reactions.CellClick(2, 1);
            reactions.OKBtnClick();
        });
        add.AddKELVRACompReactionBtn->click();
        const auto rows = add.rows();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].Reaction, QStringLiteral("KX , React. 2, C1"));
        EXPECT_EQ(rows[1].Reaction, QStringLiteral("KX , React. 1, C3"));
        EXPECT_EQ(rows[1].Location, QStringLiteral("0"));
        // Column 1 holds the location, 0 for a fresh pick; the element must give the edited 1500
        // back.
        add.ReactionGrid->item(1, 1)->setText(QStringLiteral("1500"));
        add.OkBtn->click();
    });
    ASSERT_TRUE(ShowAddReactionsDlg(nullptr, f.job.job, f.element, f.job.folder.path(), level, 2,
                                    QStringLiteral("3000 -450")));
    EXPECT_EQ(picker.filter, QStringLiteral("*.NBM"));
    EXPECT_EQ(level, 0);
    ASSERT_EQ(TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(f.element), 2);
    int lv = -1, reaction = 0, location = 0;
    QString mark, file;
    // Entries count from 0, so 1 is C3; a pick from a file is stored with level 0.
    TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(f.element, 1, lv, reaction, location, mark, file);
    EXPECT_EQ(lv, 0);
    EXPECT_EQ(reaction, 1);
    EXPECT_EQ(location, 1500);
    EXPECT_EQ(mark, QStringLiteral("C3"));
    // Compared as files, not as text, so two spellings of one path still match.
    EXPECT_EQ(QFileInfo(file), QFileInfo(f.memberFile()));
}

TEST(AddReactionsDlg, NoReactionsClosesTheReactionsDialogAsCancelled)
{
    Fixture f;
    TBeamDetails none;
    none.BM_Mark = QStringLiteral("E1");
    f.writeMarks({none});
    ScriptedFile picker(f.memberFile());
    ScriptedPrompts prompts;
    int level = -1;
    whenShown<TAddReactionsDlg>([&](TAddReactionsDlg& add) {
        // The saved member has no reactions, so this click ends with a message and no second
        // action is queued for it.
        add.AddKELVRACompReactionBtn->click();
        EXPECT_EQ(add.rows().first().Reaction, QString());
        add.CancelBtn->click();
    });
    EXPECT_FALSE(ShowAddReactionsDlg(nullptr, f.job.job, f.element, f.job.folder.path(), level, 1,
                                     QStringLiteral("3000")));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("No reactions from other members were found.")}));
    EXPECT_EQ(TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(f.element), 0);
}

TEST(AddReactionsDlg, LevelButtonWritesTheListAndGivesTheLevel)
{
    Fixture f;
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(f.element, 3, 1, 200, QStringLiteral("B4"), QString());
    int level = -1;
    whenShown<TAddReactionsDlg>([&](TAddReactionsDlg& add) {
        EXPECT_EQ(add.rows().first().Reaction, QStringLiteral("L3, React. 1, B4"));
        // The member is on floor 1, which the list leaves out, so the entries are 2 and 3 and
        // index 1 means level 3.
        add.LevelSelect->setCurrentIndex(1);
        add.AddReactionFromOtherLevelBtn->click();
    });
    ASSERT_TRUE(ShowAddReactionsDlg(nullptr, f.job.job, f.element, f.job.folder.path(), level, 1,
                                    QStringLiteral("3000")));
    EXPECT_EQ(level, 3);
    EXPECT_EQ(TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(f.element), 1);
}

TEST(AddReactionsDlg, LocationsOfOneToTenMmKeepTheDialogOpen)
{
    Fixture f;
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(f.element, 2, 1, 300, QStringLiteral("B4"), QString());
    ScriptedPrompts prompts;
    int level = -1;
    whenShown<TAddReactionsDlg>([&](TAddReactionsDlg& add) {
        add.ReactionGrid->item(0, 1)->setText(QStringLiteral("7"));
        add.OkBtn->click();
        // The refused 7 leaves the dialog open, so Cancel has to follow or the modal call would
        // not return.
        EXPECT_TRUE(add.isVisible());
        add.CancelBtn->click();
    });
    EXPECT_FALSE(ShowAddReactionsDlg(nullptr, f.job.job, f.element, f.job.folder.path(), level, 1,
                                     QStringLiteral("3000")));
    EXPECT_EQ(prompts.texts(), QStringList({AddReactionsRules::LocationRangeMessage}));
    int lv = 0, reaction = 0, location = 0;
    QString mark, file;
    TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(f.element, 0, lv, reaction, location, mark, file);
    EXPECT_EQ(location, 300);
}

} // namespace

namespace {

TEST(AddReactionsDlg, ASpanTextAddingUpToZeroDrawsTheMemberOnly)
{
    Fixture f;
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(f.element, 2, 1, 300, QStringLiteral("B4"), QString());
    // Spans of 0 and 0 give no length on which to place the stored reaction at 300.
    TAddReactionsDlg dialog(nullptr, f.job.job, f.element, f.job.folder.path(), 1, QStringLiteral("0 0"));
    const QImage& sketch = dialog.sketch();
    ASSERT_FALSE(sketch.isNull());
    // the member line and nothing above it: no reaction arrow, no support
    const int h = QFontMetrics(dialog.font()).height();
    // Four text heights up from the bottom edge: with a text height of 15 and a sketch 200 high,
    // row 140.
    const int memberY = sketch.height() - 4 * h;
    EXPECT_EQ(sketch.pixelColor(sketch.width() / 2, memberY), QColor(Qt::black));
    const QColor face = sketch.pixelColor(1, 1);
    for (int y = 0; y < memberY - 1; ++y)
        for (int x = 0; x < sketch.width(); ++x)
            ASSERT_EQ(sketch.pixelColor(x, y), face) << x << "," << y;
}

} // namespace
