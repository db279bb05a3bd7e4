/*
 * Checks the dialog for beams and posts supplied by others, first its rules as plain functions,
 * then the dialog itself on a small job. Each dialog test queues its user actions, opens the
 * dialog modally and then looks the member up in the job by the line mark given back. Looking up
 * is two steps: SetFloorBeam or SetPosts makes a member current and the matching pointer call
 * reads it, so the order matters. The job lives as long as the test's fixture, so a second run of
 * the dialog sees what the first one saved.
 */
#include "takeoff/dialogs/TBeamByOthersDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/tests/TakeoffOutputsStandIn.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "takeoff/dialogs/BeamByOthersRules.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Has to be called before the dialog is opened: the timer fires inside the modal loop. Act may
// capture the test's locals by reference, since the modal call keeps them alive until the dialog
// has closed.
void whenShown(std::function<void(TBeamByOthersDlg&)> Act)
{
    QTimer::singleShot(0, [Act = std::move(Act)] {
        auto* dialog = qobject_cast<TBeamByOthersDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Act(*dialog);
    });
}

// The scripted prompts collect the messages that the tests compare later, and the job has a single
// floor, the 1 used in the lookups.
struct Fixture {
    Fixture() { ensureGuiApp(); }
    ScriptedPrompts prompts;
    DialogsJob job{1};
    TakeoffDialogContext context() { return job.context(1); }
    // Counts by trying each line mark up to one past LastMark. Every hit makes that beam the
    // current one, so a beam pointer needed afterwards has to be fetched again.
    int floorBeams()
    {
        int n = 0;
        TTakeoffElementData& e = job.job.GetTakeoffElementData();
        for (int lm = 1; lm <= job.job.LastMark + 1; ++lm)
            n += e.SetFloorBeam(lm, 1) ? 1 : 0;
        return n;
    }
};

TEST(BeamByOthersRules, LengthMarksAndCompletion)
{
    using namespace BeamByOthersRules;
    // 12000 mm already counts as long and 11000 does not.
    EXPECT_TRUE(LongBeam(12500));
    EXPECT_TRUE(LongBeam(12000));
    EXPECT_FALSE(LongBeam(11000));
    // An overhang is written as a negative span but counts by its size: 450 + 6000 + 6050 = 12500.
    EXPECT_EQ(BeamLength(QStringLiteral("-450 6000 6050")), 12500);
    // The smallest mark by number is taken, and an empty list gives NoLineMark instead of a mark.
    EXPECT_EQ(RenumberTarget({"23", "11", "40"}), 11);
    EXPECT_EQ(RenumberTarget({}), NoLineMark);
    EXPECT_EQ(NormaliseMark(QStringLiteral("b 1")), QStringLiteral("B1"));
    const QStringList items{"Glulam by builder", "Steel by builder", "Steel by engineer"};
    // Case is ignored and the first match in list order wins, so "st" gives the builder's entry,
    // not the engineer's. The caret stays at 2 and the remaining 16 - 2 = 14 characters are
    // selected.
    const Completion c = CompleteDescription(items, QStringLiteral("st"), 2);
    EXPECT_EQ(c.Text, QStringLiteral("Steel by builder"));
    EXPECT_EQ(c.Caret, 2);
    EXPECT_EQ(c.SelectionLength, 14);
    // the text up to the caret is matched; no match cuts the text back to it
    EXPECT_EQ(CompleteDescription(items, QStringLiteral("Stxy"), 2).Text, QStringLiteral("Steel by builder"));
    EXPECT_EQ(CompleteDescription(items, QStringLiteral("Qxy"), 2).Text, QStringLiteral("Qx"));
}

TEST(BeamByOthersDlg, NewBeamOkKeepsItNotDesignedWithAScheduleEntry)
{
    Fixture f;
    BeamByOthersInputs in;
    in.New = true;
    // clear of the walls: nothing supports it, its whole line is its span
    in.Start = {0, 20000};
    in.End = {12500, 20000};
    BeamByOthersOutputs out;
    bool warned = false;
    QString length;
    // The label states are copied out here because the dialog can be inspected only while it is
    // open.
    whenShown([&](TBeamByOthersDlg& d) {
        warned = d.LongBeamLabel->isVisibleTo(&d);
        length = d.BeamLengthLabel->text();
        d.DescriptionEdit->setCurrentText(QStringLiteral("Steel by builder"));
        // a new beam has its size specified: the approximate size instead
        EXPECT_TRUE(d.SpecifySizeSelect->isChecked());
        // Unticks the specified size, so that the plain depth and width edits below supply the
        // beam's size.
        d.SpecifySizeSelect->click();
        d.DepthEdit->setValue(200);
        d.WidthEdit->setValue(100);
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
    EXPECT_TRUE(warned);
    EXPECT_EQ(length, QStringLiteral("Beam Length = 12500 mm"));
    TTakeoffElementData& e = f.job.job.GetTakeoffElementData();
    ASSERT_TRUE(e.SetFloorBeam(out.LineMark, 1));
    const TElemenData& b = *e.GetFloorBeamPtr();
    EXPECT_FALSE(b.DesignBeam);
    EXPECT_EQ(b.Description, QStringLiteral("Steel by builder"));
    EXPECT_EQ(b.Depth, QStringLiteral("200"));
    EXPECT_EQ(b.Width, QStringLiteral("100"));
    EXPECT_EQ(b.Mark, out.Mark);
    const auto& schedule = f.job.job.GetStartMemberSchedule();
    // A schedule entry belongs to its member through SearchMark, which equals the member's line
    // mark.
    EXPECT_TRUE(std::any_of(schedule.begin(), schedule.end(),
                            [&](const TSchedulePointer& s) { return s.SearchMark == out.LineMark; }));

    // 11000 mm does not warn; Cancel removes the new beam
    in.End = {11000, 20000};
    // Counted after the first beam was kept, so the cancelled run has to come back to exactly this
    // number.
    const int before = f.floorBeams();
    whenShown([&](TBeamByOthersDlg& d) {
        warned = d.LongBeamLabel->isVisibleTo(&d);
        length = d.BeamLengthLabel->text();
        d.CancelBtn->click();
    });
    EXPECT_FALSE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
    EXPECT_FALSE(warned);
    EXPECT_EQ(length, QStringLiteral("Beam Length = 11000 mm"));
    EXPECT_EQ(f.floorBeams(), before);
}

TEST(BeamByOthersDlg, CancelAndTheCloseBoxRestoreTheRecord)
{
    Fixture f;
    BeamByOthersInputs in;
    in.New = true;
    in.Start = {0, 4500};
    in.End = {6000, 4500};
    BeamByOthersOutputs out;
    whenShown([](TBeamByOthersDlg& d) { d.OKBtn->click(); });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
    TTakeoffElementData& e = f.job.job.GetTakeoffElementData();
    ASSERT_TRUE(e.SetFloorBeam(out.LineMark, 1));
    // A copy, not a reference: the dialog edits the live record, and a reference would compare
    // that record with itself.
    const TElemenData saved = *e.GetFloorBeamPtr();
    const auto schedule = f.job.job.GetStartMemberSchedule();

    BeamByOthersInputs edit;
    edit.LineMark = out.LineMark;
    // Both ways out are measured against the same saved state, so the second round also shows that
    // the first left nothing behind.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        whenShown([closeBox](TBeamByOthersDlg& d) {
            d.DescriptionEdit->setCurrentText(QStringLiteral("changed"));
            d.DepthEdit->setValue(555);
            d.DesignBeamBtn->setFocus();
            if (closeBox)
                d.close();
            else
                d.CancelBtn->click();
        });
        EXPECT_FALSE(ShowBeamByOthersDlg(nullptr, f.context(), edit, out));
        // Made current again before reading, since the dialog may have moved the current beam.
        ASSERT_TRUE(e.SetFloorBeam(edit.LineMark, 1));
        EXPECT_TRUE(*e.GetFloorBeamPtr() == saved);
        EXPECT_TRUE(f.job.job.GetStartMemberSchedule() == schedule);
    }
}

// The schedule builder writes the beam's size into its entry.
class SizeIntoEntry final : public TakeoffOutputsStandIn {
public:
    // Writes the size held by the record at the moment of the call, for example 240 and 90 as
    // "240x90", so a test can tell whether an entry was rebuilt after a change. A mark that is no
    // beam on the floor leaves the entry as it is.
    void SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& Entry, TTakeoffData& Job,
                                       int Floor, int SearchMark) override
    {
        TTakeoffElementData& e = Job.GetTakeoffElementData();
        if (e.SetFloorBeam(SearchMark, Floor))
            Entry.Description = e.GetFloorBeamPtr()->Depth + QStringLiteral("x") + e.GetFloorBeamPtr()->Width;
    }
    // The same for a post, whose depth and width are numbers where a beam's are text.
    void SetPostMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& Entry, TTakeoffData& Job, int Floor,
                                  int SearchMark) override
    {
        if (Job.SetPosts(SearchMark, Floor))
            Entry.Description = QStringLiteral("%1x%2").arg(Job.GetPostPtr()->Depth).arg(Job.GetPostPtr()->Width);
    }
};

TEST(BeamByOthersDlg, TheScheduleEntryFollowsTheSizeAndCancelPutsItBack)
{
    Fixture f;
    // Not handed to the dialog; it just has to exist before the dialog runs and stay alive until
    // the last check.
    SizeIntoEntry outputs;
    BeamByOthersInputs in;
    in.New = true;
    in.Start = {0, 2000};
    in.End = {6000, 2000};
    BeamByOthersOutputs out;
    whenShown([](TBeamByOthersDlg& d) {
        d.SpecifySizeSelect->click();
        d.DepthEdit->setValue(240);
        d.WidthEdit->setValue(90);
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
    // Reads the schedule afresh on each call, so it can be used while the dialog is open. A
    // missing entry gives "none", which cannot be mistaken for an empty description.
    const auto entryOf = [&](int lm) {
        for (const TSchedulePointer& e : f.job.job.GetStartMemberSchedule())
            if (e.SearchMark == lm)
                return e.Description;
        return QStringLiteral("none");
    };
    EXPECT_EQ(entryOf(out.LineMark), QStringLiteral("240x90"));

    BeamByOthersInputs edit;
    edit.LineMark = out.LineMark;
    whenShown([&](TBeamByOthersDlg& d) {
        d.DepthEdit->setValue(300); // applied live
        // The entry has changed although OK has not been pressed, which is why Cancel must put
        // back the entry as well as the record.
        EXPECT_EQ(entryOf(edit.LineMark), QStringLiteral("300x90"));
        d.CancelBtn->click();
    });
    EXPECT_FALSE(ShowBeamByOthersDlg(nullptr, f.context(), edit, out));
    EXPECT_EQ(entryOf(edit.LineMark), QStringLiteral("240x90"));
}

TEST(BeamByOthersDlg, ANewPostIsPlacedAndItsScheduleEntryFollowsItsSize)
{
    Fixture f;
    SizeIntoEntry outputs;
    BeamByOthersInputs in;
    in.New = true;
    in.Post = true;
    // A post stands at one point, so End is left unset.
    in.Start = {3000, 3000};
    BeamByOthersOutputs out;
    QString live;
    whenShown([&](TBeamByOthersDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Post By Others"));
        EXPECT_FALSE(d.EndSupportPanel->isVisibleTo(&d));
        d.MarkEdit->setText(QStringLiteral("P9"));
        d.DepthEdit->setValue(120);
        d.WidthEdit->setValue(90);
        // The post has its line mark and schedule entry while the dialog is still open, so the
        // entry can be found before OK.
        for (const TSchedulePointer& e : f.job.job.GetStartMemberSchedule())
            if (e.SearchMark == d.lineMark())
                live = e.Description;
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
    EXPECT_EQ(live, QStringLiteral("120x90"));
    ASSERT_TRUE(f.job.job.SetPosts(out.LineMark, 1));
    const TPosts& p = *f.job.job.GetPostPtr();
    EXPECT_EQ(p.Mark, QStringLiteral("P9"));
    EXPECT_EQ(p.ActualCo_ord, QPoint(3000, 3000));
    EXPECT_EQ(p.Depth, 120);
}

TEST(BeamByOthersDlg, RenumberTakesTheSmallestLineMark)
{
    Fixture f;
    // members up to line mark 40 and more, so the beam drawn last lies above them
    for (int i = 0; i < 40; ++i)
        f.job.job.AddPostsData(QPoint(100 * i, 100), QStringLiteral("Q%1").arg(i), -1, 1, QString(), QString(), 90, 90);
    BeamByOthersInputs in;
    in.New = true;
    in.Start = {0, 2000};
    in.End = {6000, 2000};
    in.Renumber = true;
    // The marks come as text and are compared as numbers; 11 lies below the marks used up by the
    // forty posts.
    in.LineMarks = {QStringLiteral("23"), QStringLiteral("11"), QStringLiteral("40")};
    BeamByOthersOutputs out;
    whenShown([](TBeamByOthersDlg& d) {
        d.OKBtn->click();
        // If OK was refused the dialog is closed here, so the test fails with the collected
        // prompts instead of hanging in the modal loop.
        if (d.isVisible())
            d.CancelBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out)) << f.prompts.texts().join("|").toStdString();
    EXPECT_EQ(out.LineMark, 11);
    EXPECT_TRUE(f.job.job.GetTakeoffElementData().SetFloorBeam(11, 1));
}

TEST(BeamByOthersDlg, DetachedModeGivesTheDataAndChangesNothing)
{
    Fixture f;
    // Taken before the run: a detached dialog hands its data back through the outputs and must use
    // up no line mark and add no schedule entry.
    const int lastMark = f.job.job.LastMark;
    const auto schedule = f.job.job.GetStartMemberSchedule();
    BeamByOthersInputs in;
    in.New = true;
    in.Post = true;
    in.Detached = true;
    in.Start = {3000, 3000};
    BeamByOthersOutputs out;
    whenShown([](TBeamByOthersDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Post By Others"));
        // Comes back as P9, with the blank removed and the letter made upper case.
        d.MarkEdit->setText(QStringLiteral("p 9"));
        d.DescriptionEdit->setCurrentText(QStringLiteral("Steel post"));
        d.DepthEdit->setValue(100);
        d.WidthEdit->setValue(90);
        d.NotesEdit->setPlainText(QStringLiteral("line one\nline two"));
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
    EXPECT_EQ(out.Mark, QStringLiteral("P9"));
    EXPECT_EQ(out.Description, QStringLiteral("Steel post"));
    // The line break is dropped and nothing is put in its place.
    EXPECT_EQ(out.Notes, QStringLiteral("line oneline two"));
    EXPECT_EQ(out.Depth, 100);
    EXPECT_EQ(out.Width, 90);
    EXPECT_EQ(f.job.job.LastMark, lastMark);
    EXPECT_TRUE(f.job.job.GetStartMemberSchedule() == schedule);
}

TEST(BeamByOthersDlg, ATakenMarkIsRefused)
{
    Fixture f;
    BeamByOthersInputs in;
    in.New = true;
    in.Start = {0, 2000};
    in.End = {6000, 2000};
    BeamByOthersOutputs out;
    whenShown([](TBeamByOthersDlg& d) {
        d.MarkEdit->setText(QStringLiteral("P11")); // a post of the job
        d.OKBtn->click();
        EXPECT_TRUE(d.isVisible());
        // The refusal also replaces the text in the edit, so the second OK goes through. The
        // single prompt checked at the end shows that it raised no further message.
        EXPECT_NE(d.MarkEdit->text(), QStringLiteral("P11"));
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
    EXPECT_EQ(f.prompts.texts(), QStringList({QStringLiteral("The mark P11 already exists.")}));
}

} // namespace

TEST(BeamByOthersDlg, ANewBeamTakesTheClientsDefaultMaterialAndTheChosenSize)
{
    Fixture f;
    // The shipped data files are copied into the job's folder before the dialog opens. QFile::copy
    // does not overwrite, so a file already there is kept.
    const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.absoluteFilePath(name), f.job.folder.file(name));
    // A reference into the session, so the state and default material set here are in place when
    // the dialog opens.
    TLumoraClientdata& client = f.job.session.ClientData;
    client.PutState(VIC);
    TTimberPropertiesRecord material;
    material.Material = QStringLiteral("Glulam");
    material.Grade = QStringLiteral("GL13");
    material.Depth = QStringLiteral("360");
    material.Width = QStringLiteral("85");
    material.NumberOf = 2;
    material.GlueLamFinishGrade = QStringLiteral("B");
    client.PutFloorBeamDefaultMaterial(material);
    BeamByOthersInputs in;
    in.New = true;
    in.Start = {0, 2000};
    in.End = {6000, 2000};
    BeamByOthersOutputs out;
    // Gathered just for the failure message, to show which timbers were on offer if the dialog was
    // not accepted.
    QStringList timbers;
    whenShown([&](TBeamByOthersDlg& d) {
        const TimberSelectionBinder::TimberPickerControls& t = d.Timber;
        for (int i = 0; i < t.VanrSelectTimber->count(); ++i)
            timbers << t.VanrSelectTimber->itemText(i);
        EXPECT_TRUE(d.SpecifySizeSelect->isChecked());
        // With the size specified the timber picker is shown in place of the plain depth edit.
        EXPECT_TRUE(d.TimberPanel->isVisibleTo(&d));
        EXPECT_FALSE(d.DepthEdit->isVisibleTo(&d));
        EXPECT_EQ(t.VanrSelectTimber->currentText(), QStringLiteral("Glulam"));
        EXPECT_TRUE(t.SizePanel->isVisibleTo(&d));
        EXPECT_FALSE(t.VanrIBeamPanel->isVisibleTo(&d));
        EXPECT_EQ(t.VanrGradeEdit->currentText(), QStringLiteral("GL13"));
        EXPECT_EQ(t.VanrWidthEdit->currentText(), QStringLiteral("85"));
        EXPECT_EQ(t.VanrDepthEdit->currentText(), QStringLiteral("360"));
        EXPECT_EQ(d.VanrNumberOfEdit->value(), 2);
        // The finish grade panel is shown for this glulam default, with its grade B already
        // chosen.
        EXPECT_TRUE(d.FinishGradePanel->isVisibleTo(&d));
        EXPECT_TRUE(d.FinishGradeBEdit->isChecked());
        // the user picks 405 deep
        const int deep = t.VanrDepthEdit->findText(QStringLiteral("405"));
        // findText gives -1 when the depth is not offered for this grade and width.
        EXPECT_GE(deep, 0);
        t.VanrDepthEdit->setCurrentIndex(deep);
        // Setting the index from code does not emit activated, which Qt sends for a user's choice,
        // so it is emitted by hand to make the dialog take the new depth.
        emit t.VanrDepthEdit->activated(deep);
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out)) << timbers.join('|').toStdString();
    TTakeoffElementData& e = f.job.job.GetTakeoffElementData();
    ASSERT_TRUE(e.SetFloorBeam(out.LineMark, 1));
    const TElemenData& b = *e.GetFloorBeamPtr();
    EXPECT_TRUE(b.SpecifyByOthersSize);
    EXPECT_EQ(b.Material, QStringLiteral("Glulam"));
    EXPECT_EQ(b.Grade, QStringLiteral("GL13"));
    EXPECT_EQ(b.Depth, QStringLiteral("405"));
    EXPECT_EQ(b.Width, QStringLiteral("85"));
    EXPECT_EQ(b.NumberOf_, 2);
    EXPECT_EQ(b.GlueLamFinishGrade, QStringLiteral("B"));
    EXPECT_FALSE(b.DesignBeam);
}

TEST(BeamByOthersDlg, ASizeLongerThanTheClientsStockIsSuppliedByOthers)
{
    Fixture f;
    const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.absoluteFilePath(name), f.job.folder.file(name));
    TLumoraClientdata& client = f.job.session.ClientData;
    client.PutState(VIC);
    // With the maximum stock lengths switched off, the override of 6000 mm is the limit that the
    // two beam lengths lie on either side of.
    client.PutUseMaximumStockLengths(false);
    client.PutOverrideMaximumStockLength(6000);
    TTimberPropertiesRecord material;
    material.Material = QStringLiteral("Glulam");
    material.Grade = QStringLiteral("GL13");
    material.Depth = QStringLiteral("360");
    material.Width = QStringLiteral("85");
    client.PutFloorBeamDefaultMaterial(material);
    BeamByOthersInputs in;
    in.New = true;
    in.Start = {0, 2000};
    BeamByOthersOutputs out;
    // The short beam has to come first: the prompts add up over both rounds, so after the 7000 mm
    // beam the message would be found in any later round.
    for (const int length : {5000, 7000}) {
        SCOPED_TRACE(length);
        in.End = {length, 2000};
        bool byOthers = false;
        whenShown([&](TBeamByOthersDlg& d) {
            // Read before OK, so the tick must have come from opening the dialog with the default
            // material: off at 5000, on at 7000.
            byOthers = d.ItemSuppliedByOthersSelect->isChecked();
            d.OKBtn->click();
        });
        ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, f.context(), in, out));
        EXPECT_EQ(byOthers, length > 6000);
        EXPECT_EQ(f.prompts.texts().contains(BeamByOthersRules::SuppliedByOthersNowMessage), length > 6000);
        TTakeoffElementData& e = f.job.job.GetTakeoffElementData();
        ASSERT_TRUE(e.SetFloorBeam(out.LineMark, 1));
        EXPECT_EQ(e.GetFloorBeamPtr()->BeamSuppliedByOthers, length > 6000);
    }
}
