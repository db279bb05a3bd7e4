/*
 * Exercises what a job does once its records are read, and how one floor is copied onto another.
 * FinishLoad is driven by a TakeoffLoadFinish whose fields select the steps: joist layouts, the
 * list of marks, the offer of updated timbers and the rebuilt schedule. The dialogs, layouts and
 * schedule are replaced by recording objects that the tests create but never pass to the job, so
 * they must be alive before the call they are to observe. Members are followed by search mark,
 * because a mark still finds its record after an update. Designs live in files beside the job, so
 * several tests check both the records in memory and the designs in the test folder.
 */
#include "model/takeoff/TTakeoffData.h"

#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeoffFloorCopy.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "model/tests/TakeoffOutputsStandIn.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString Job = QStringLiteral("JOB1");

// Returns a schedule chosen by the test and counts the requests; the layouts asked for are
// recorded in the base class.
class RecordingOutputs final : public TakeoffOutputsStandIn {
public:
    QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext&, const QList<TSchedulePointer>&,
                                            TTakeoffData&, bool&, bool) override
    {
        // Counting shows not only that a schedule was built, but also that it was not built twice
        // or when nobody asked.
        ++schedules;
        return schedule;
    }

    QList<TSchedulePointer> schedule;
    int schedules = 0;
};

// Takes the place of the timber update dialog for as long as it lives. It puts the earlier chooser
// back on destruction, so objects of this kind must end in the reverse order of their creation.
class ScriptedChooser final : public UpdatedTimberChooser {
public:
    // The previous chooser is stored in the body, after the member's own nullptr initialiser has
    // run, and so is not overwritten by it.
    explicit ScriptedChooser(bool accept) : accept(accept) { previous = setUpdatedTimberChooser(this); }
    ~ScriptedChooser() override { setUpdatedTimberChooser(previous); }
    bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString&, MaterialCodeTypeSet,
                              const TLumoraSystemData*) override
    {
        // A copy of the offer is kept, so the test can read it after the call has returned.
        shown.append(List);
        return accept;
    }
    bool accept;
    QList<TUpDatedTimberRecordArray> shown;
    UpdatedTimberChooser* previous = nullptr;
};

// A joist area on the floor with boundaries of new-blocking selections 0
// to 3; its search mark.
int addJoistArea(TTakeoffData& job, int floor, const QString& mark)
{
    TTakeJoistData& joists = job.GetJoistData();
    // The mark of -1 makes the store draw the next one from the job's counter.
    PJoistData area = joists.AddJoistData(floor, -1, job.LastMark, nullptr, nullptr);
    area->Mark = mark;
    area->Material = QStringLiteral("Radiata Pine");
    area->Grade = QStringLiteral("MGP10");
    area->Depth = QStringLiteral("190");
    area->Width = QStringLiteral("45");
    // Boundaries are added to the area under the cursor, so the loop steps along the floor until
    // that is the new area. All the work is in the loop's header; the body is meant to be empty.
    for (bool a = joists.SetJoistAreaToStart(floor); a && joists.GetJoistDataPtr() != area; a = joists.SetNextJoist()) {
    }
    for (int selection = 0; selection < 4; ++selection) {
        PJoistBoundaryRecord b = joists.AddJoistBoundaryRecord(nullptr, false, false);
        // Boundaries number themselves from the same counter as the area: if the area has mark n,
        // they get n + 1 to n + 4.
        b->SearchMark = ++job.LastMark;
        b->NewBlockingMaterialSelection = selection;
    }
    return area->SearchMark;
}

QList<int> selections(TTakeoffData& job, int floor)
{
    QList<int> out;
    // Collects the selections in storage order, area by area. Both the area and the boundary
    // cursor are moved on the way.
    TTakeJoistData& joists = job.GetJoistData();
    for (bool a = joists.SetJoistAreaToStart(floor); a; a = joists.SetNextJoist())
        for (bool b = joists.SetJoistBoundaryToStart(); b; b = joists.SetNextJoistBoundary())
            out.append(joists.GetNewBlockingMaterialSelection());
    return out;
}

TElemenData& addBeam(TTakeoffData& job, int floor, const QString& mark, bool designed)
{
    TTakeoffElementData& e = job.GetElementData();
    // The caller gets a reference into the job's own list and goes on using it after more beams
    // are added, so the list must not move its elements.
    PElementData beam = e.AddElementPtr(*e.GetFloorBeamstartPtr(floor), nullptr, -1, job.LastMark, designed, floor);
    beam->Mark = mark;
    beam->Material = QStringLiteral("Radiata Pine");
    beam->Grade = QStringLiteral("MGP10");
    beam->Depth = QStringLiteral("190");
    beam->Width = QStringLiteral("45");
    // Starts as OK, so that a flag cleared later can only come from the step under test.
    beam->MemberOK = true;
    return *beam;
}

} // namespace

TEST(TakeoffLoadFinish, EndBlockingUpgradeIsOfferedOnlyForJobsOlderThanIt)
{
    // saved by this program: no question; an older job (no ".TOF" pair,
    // read from its autosave that has the flag set): Yes turns only the
    // boundaries of selection 0 into 3, No leaves them
    struct Case {
        bool older;
        TModalResult answer;
        QList<int> expected;
    };
    for (const Case& c : {Case{false, mrYes, {0, 1, 2, 3}}, Case{true, mrYes, {3, 1, 2, 3}},
                          Case{true, mrNo, {0, 1, 2, 3}}}) {
        // Folds both inputs of a case into one number, so a failure names the case it belongs to.
        SCOPED_TRACE(c.older * 10 + int(c.answer));
        TestFolder dir;
        {
            // This script ends with the block, before the prompts for the load are set up, so
            // questions asked while saving cannot use up the answers meant for loading.
            ScriptedPrompts quiet;
            TTakeoffData job;
            addJoistArea(job, 1, QStringLiteral("J1"));
            ASSERT_TRUE(job.Save(dir.file(Job), dir.path(), false));
        }
        if (c.older) {
            QByteArray ini = dir.read(Job + ".TOF");
            // Without this check a changed spelling of the key would make the replacement below do
            // nothing, and the test would no longer load an older job.
            ASSERT_TRUE(ini.contains("Init Cut To Length=0"));
            ini.replace("Init Cut To Length=0", "Init Cut To Length=1");
            dir.write(Job + ".ASV", ini);
            // The stream half of the pair moves along with the ini half, since the autosave is
            // read as a pair too.
            ASSERT_TRUE(QFile::rename(dir.file(Job + ".TOFN"), dir.file(Job + ".ASVN")));
            // With the normal job files gone, only the autosave is left to load.
            for (const QString& f : QDir(dir.path()).entryList({"*.TO*"}, QDir::Files))
                QFile::remove(dir.file(f));
        } else {
            dir.write(Job + ".ASVN", "stale");   // left behind by a crash, refused when asked
        }
        // The first answer accepts the autosave, the second goes to the blocking question. In the
        // case that is not older neither is used, as no question may be asked.
        ScriptedPrompts prompts({mrYes, c.answer});
        TTakeoffData back;
        back.Load(dir.path(), Job, dir.path(), nullptr, 600, 640, 20, c.older);
        EXPECT_EQ(selections(back, 1), c.expected);
        if (c.older) {
            ASSERT_EQ(prompts.asked().size(), 2);
            EXPECT_EQ(prompts.asked().at(1).text, QString::fromLatin1(CutToLengthBlockingQuestion));
            // The question text must contain a line break.
            EXPECT_TRUE(prompts.asked().at(1).text.contains('\n'));
        } else {
            EXPECT_TRUE(prompts.asked().isEmpty());
        }
        // After a load that worked, no autosave is left behind, whether it was the source of the
        // job or a stale leftover.
        EXPECT_FALSE(dir.exists(Job + ".ASV"));
        EXPECT_FALSE(dir.exists(Job + ".ASVN"));
    }
}

TEST(TakeoffLoadFinish, LayoutsMarksAndScheduleFollowTheCallersWishes)
{
    TestFolder dir;
    ScriptedPrompts prompts;
    RecordingOutputs outputs;
    TTakeoffSystemdata settings;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // Two areas on floor 1 and one on floor 2, so that the first area of a floor can be told from
    // a later one.
    const int a = addJoistArea(job, 1, QStringLiteral("J1"));
    const int b = addJoistArea(job, 1, QStringLiteral("J2"));
    const int c = addJoistArea(job, 2, QStringLiteral("J3"));

    TakeoffLoadFinish finish;
    finish.Context.TakeoffSystemData = &settings;
    finish.Layouts = true;
    // Loading data only wins over the wish for layouts set just above.
    finish.LoadDataOnly = true;
    job.FinishLoad(dir.path(), Job, dir.path(), finish);
    EXPECT_TRUE(outputs.layouts.isEmpty());
    EXPECT_EQ(outputs.schedules, 0);   // no timber check asked: the load ends early

    finish.LoadDataOnly = false;
    QStringList marks;
    finish.AllMarkList = &marks;
    job.FinishLoad(dir.path(), Job, dir.path(), finish);
    // Each entry holds the floor, the area's mark and whether it is the first on its floor. The
    // flag starts again with each floor: true for a, false for b, true for c.
    EXPECT_EQ(outputs.layouts,
              QList<RecordingOutputs::Layout>({{1, a, true}, {1, b, false}, {2, c, true}}));
    EXPECT_TRUE(marks.contains(QStringLiteral("J1")) && marks.contains(QStringLiteral("J3")));

    // the rebuilt schedule: the size message once, none for by-others or
    // suitable entries
    finish.Layouts = false;
    finish.CheckUpdatedTimbers = true;
    finish.CheckSizesAreOK = true;
    // An entry left at its defaults counts as unsuitable, as it is neither marked OK nor supplied
    // by others.
    TSchedulePointer ok, byOthers, unsuitable;
    ok.SizeOK = true;
    byOthers.ByOthers = true;
    outputs.schedule = {ok, byOthers};
    job.FinishLoad(dir.path(), Job, dir.path(), finish);
    EXPECT_EQ(outputs.schedules, 1);
    // The list that came back has become the job's own member schedule.
    EXPECT_EQ(job.GetStartMemberSchedule().size(), 2);
    EXPECT_TRUE(prompts.asked().isEmpty());
    // Two unsuitable entries with a good one between them must still give a single message.
    outputs.schedule = {unsuitable, ok, unsuitable};
    job.FinishLoad(dir.path(), Job, dir.path(), finish);
    EXPECT_EQ(prompts.texts(), QStringList({QString::fromLatin1(UnsuitableSizesMessage)}));
}

namespace {

// A job folder whose update file turns grade F5 pine into MGP10 and whose
// timber tables are the shipped ones.
struct UpdateFolder {
    TestFolder dir;
    UpdateFolder()
    {
        // The shipped tables are copied into a folder of the test's own, so that what the tests
        // write never reaches the originals.
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), dir.file(f));
        // Written after the copying, so the test's own table is the one that counts.
        dir.write("UpdateTimbers.DTA", "[Timbers]\nRadiata Pine~F5=Radiata Pine~MGP10\n");
        // Both depths are made available in the new grade; the 240 deep beam needs its own size
        // there to keep its depth.
        for (const char* size : {"190x45", "240x45"})
            KelvraComp_LumoraTimberSize::PutSizeAvaliable(mct_Australia, path(), "Radiata Pine", "MGP10", size,
                                                          false, 0, {true, true, true, true, true, true});
    }
    QString path() const { return dir.path(); }
};

void saveDesign(const QString& folder, const QString& mark, bool ok)
{
    // Stores a design in the old grade, F5, so that a later MGP10 in the file proves the update
    // reached it. The helper returns void because ASSERT_TRUE leaves the function with a plain
    // return; a failure here therefore does not stop the calling test.
    TDesignData d;
    d.PutMark(mark);
    d.PutTimber(QStringLiteral("Radiata Pine"));
    d.PutGrade(QStringLiteral("F5"));
    d.PutDepth(190);
    d.PutWidth(45);
    d.PutMemberOK(ok);
    ASSERT_TRUE(d.SaveMark(folder, Job, folder));
}

} // namespace

TEST(TakeoffLoadFinish, UpdatedTimbersAreOfferedAndAppliedToTheMembersChosen)
{
    UpdateFolder folder;
    ScriptedPrompts prompts;
    TTakeoffData job;
    TElemenData& designed = addBeam(job, 1, QStringLiteral("B1"), true);
    designed.Grade = QStringLiteral("F5");
    TElemenData& plain = addBeam(job, 1, QStringLiteral("B2"), false);   // neither designed nor by others
    plain.Grade = QStringLiteral("F5");
    TElemenData& byOthersSize = addBeam(job, 1, QStringLiteral("B3"), false);
    byOthersSize.Grade = QStringLiteral("F5");
    byOthersSize.SpecifyByOthersSize = true;
    TElemenData& unloadable = addBeam(job, 1, QStringLiteral("B4"), true);   // no design mark stored
    unloadable.Grade = QStringLiteral("F5");
    // the same timber in another depth keeps its own depth
    TElemenData& deeper = addBeam(job, 1, QStringLiteral("B5"), false);
    deeper.Grade = QStringLiteral("F5");
    deeper.Depth = QStringLiteral("240");
    deeper.SpecifyByOthersSize = true;
    // The marks are noted as plain numbers, so the members can be found again after the update
    // without relying on the references.
    const qint32 b1 = designed.SearchMark, b3 = byOthersSize.SearchMark, b5 = deeper.SearchMark;
    // Only B1 gets a stored design. B4 is flagged as designed as well but has none, which is the
    // case the later checks rely on.
    saveDesign(folder.path(), QStringLiteral("B1"), true);

    TakeoffLoadFinish finish;
    finish.CheckUpdatedTimbers = true;
    finish.ClientState = 1;
    {
        // nobody to accept: nothing changes
        job.FinishLoad(folder.path(), Job, folder.path(), finish);
        // The beam is looked up again by its mark, so the check reads what the job itself now
        // holds.
        ASSERT_TRUE(job.GetElementData().SetFloorBeam(b1, 1));
        EXPECT_EQ(job.GetElementData().GetFloorBeamPtr()->Grade, QStringLiteral("F5"));
    }
    // From here on there is a chooser that accepts, so the same call as before now applies its
    // changes.
    ScriptedChooser chooser(true);
    job.FinishLoad(folder.path(), Job, folder.path(), finish);
    ASSERT_EQ(chooser.shown.size(), 1);
    const TUpDatedTimberRecordArray& list = chooser.shown.first();
    QStringList offered;
    QList<qint32> marks;
    for (const UpDatedTimberRecord& r : list) {
        offered.append(r.MarkStr);
        marks.append(r.SearchMark);
        // These records concern the beams themselves, not a blocking material, and so they carry
        // -1 here.
        EXPECT_EQ(r.BlockingMaterialSearchMark, -1);
        EXPECT_EQ(r.UpdatedTimber.Grade, QStringLiteral("MGP10"));
        EXPECT_EQ(r.UpdatedTimber.Depth, r.MarkStr == QLatin1String("B5") ? QStringLiteral("240")
                                                                           : QStringLiteral("190"));
    }
    // B2 has the old grade too but is neither designed nor sized by others, so it is not offered.
    // B4 is offered, although accepting it changes nothing.
    EXPECT_EQ(offered, QStringList({"B1", "B3", "B4", "B5"}));
    EXPECT_EQ(list.at(0).SearchMark, b1);
    EXPECT_EQ(marks.at(1), b3);
    EXPECT_EQ(marks.at(3), b5);

    QStringList grades;
    QList<bool> oks;
    // The floor is read in the order the beams were added, B1 to B5, so each position in the two
    // lists belongs to the beam of that number.
    for (bool ok = job.GetElementData().SetFloorBeamToStart(1); ok; ok = job.GetElementData().SetNextFloorBeam()) {
        grades.append(job.GetElementData().GetFloorBeamPtr()->Grade);
        oks.append(job.GetElementData().GetFloorBeamPtr()->MemberOK);
    }
    // a grade change clears the OK flag; the designed beam whose mark the
    // design file lacks keeps its timber and flag
    EXPECT_EQ(grades, QStringList({"MGP10", "F5", "MGP10", "F5", "MGP10"}));
    EXPECT_EQ(oks, QList<bool>({false, true, false, true, false}));
    // An updated member keeps its search mark and can still be found by it.
    ASSERT_TRUE(job.GetElementData().SetFloorBeam(b3, 1));

    TDesignData d;
    ASSERT_TRUE(d.LoadMark(mct_Australia, folder.path(), Job, folder.path(), QStringLiteral("B1")));
    // The design was saved with grade F5 and the flag set; both values read here come from the
    // update, which therefore also reaches the file.
    EXPECT_EQ(d.GetGrade(), QStringLiteral("MGP10"));
    EXPECT_FALSE(d.GetMemberOK());
    // the member whose design could not be loaded is not written as a blank design
    EXPECT_FALSE(d.CheckMarkExists(folder.path(), Job, QStringLiteral("B4"), false));
}

TEST(TakeoffLoadFinish, TheOkFlagStaysOnlyWhenTheSizeStays)
{
    // a treatment-only update (H3 not on offer, H2 is) keeps the OK flag; a
    // depth update clears it
    for (const bool treatmentOnly : {true, false}) {
        SCOPED_TRACE(treatmentOnly);
        UpdateFolder folder;
        ScriptedPrompts prompts;
        // An empty table offers no change of timber, which leaves the treatment as the only reason
        // for an update. The other table turns a depth of 190 into 240.
        folder.dir.write("UpdateTimbers.DTA",
                         treatmentOnly ? QByteArray()
                                       : QByteArray("[Depth or Width]\nA=Radiata Pine~MGP10~Depth~190~240~1\n"));
        using KelvraComp_LumoraTimberSize::PutTreatmentClassAvaliable;
        // Class 1 has nothing on offer and class 0 has everything, so a beam of class 1 has to
        // move to class 0.
        PutTreatmentClassAvaliable(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 1, {});
        PutTreatmentClassAvaliable(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 0,
                                   {true, true, true, true, true, true});
        TTakeoffData job;
        TElemenData& beam = addBeam(job, 1, QStringLiteral("B1"), true);
        // The beam is a designed one, so it needs a stored design for the update to be applied to
        // it.
        saveDesign(folder.path(), QStringLiteral("B1"), true);
        beam.LOSPTreaded = treatmentOnly;
        beam.TreatmentClass = treatmentOnly ? 1 : 0;
        const qint32 mark = beam.SearchMark;
        ScriptedChooser chooser(true);
        TakeoffLoadFinish finish;
        finish.CheckUpdatedTimbers = true;
        finish.ClientState = 1;
        job.FinishLoad(folder.path(), Job, folder.path(), finish);
        ASSERT_EQ(chooser.shown.size(), 1);
        ASSERT_TRUE(job.GetElementData().SetFloorBeam(mark, 1));
        const TElemenData& after = *job.GetElementData().GetFloorBeamPtr();
        // The same beam goes through the same call both times: with the size still 190 the flag
        // stays set, with the new depth of 240 it is cleared.
        EXPECT_EQ(after.MemberOK, treatmentOnly);
        EXPECT_EQ(after.Depth, treatmentOnly ? QStringLiteral("190") : QStringLiteral("240"));
        if (treatmentOnly) {
            EXPECT_EQ(after.TreatmentClass, 0);
        }
    }
}

TEST(TakeoffFloorCopy, TheTargetFloorHoldsOnlyTheCopiesWithFreshMarks)
{
    TestFolder dir;
    ScriptedPrompts prompts;
    RecordingOutputs outputs;
    TTakeoffSystemdata settings;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    for (int n = 0; n < 2; ++n)
        job.AddPostsData(QPoint(100 * n, 0), QStringLiteral("P%1").arg(n + 1), -1, 1, QStringLiteral("Post"),
                         QStringLiteral("note"), 90, 90);
    job.AddToiletsData(QPoint(5, 5), -1, 1);
    QStringList points{QStringLiteral("0 0"), QStringLiteral("900 0")};
    job.AddDimensionLineData(QPoint(0, 0), QPoint(900, 0), QPoint(0, -300), -1, 1, TAligned, &points);
    // Noted straight after the line is added, while the counter still shows the mark it was given.
    const qint32 dimension = job.LastMark;
    TElemenData& beam = addBeam(job, 1, QStringLiteral("B1"), true);
    beam.EnteredStartPoint = QPoint(0, 0);
    beam.EnteredEndPoint = QPoint(3000, 0);
    const qint32 beamMark = beam.SearchMark;
    TTakeoffElementData& elements = job.GetElementData();
    // Flagged as designed but never given a stored design, so the copy must cope with a member
    // whose design does not exist.
    PElementData lintel =
        elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, -1, job.LastMark, true, 1);
    lintel->Mark = QStringLiteral("L1");
    lintel->Depth = QStringLiteral("240");
    const qint32 lintelMark = lintel->SearchMark;
    TDesignData design;
    design.PutMark(QStringLiteral("B1"));
    design.PutTimber(QStringLiteral("Radiata Pine"));
    ASSERT_TRUE(design.SaveMark(dir.path(), Job, dir.path()));
    // the target's own designed beam goes, and with it its design mark
    addBeam(job, 2, QStringLiteral("OLD"), true);
    // The same design object is saved a second time under another mark, so the two stored designs
    // differ only in their marks.
    design.PutMark(QStringLiteral("OLD"));
    ASSERT_TRUE(design.SaveMark(dir.path(), Job, dir.path()));
    job.AddPostsData(QPoint(7, 7), QStringLiteral("P9"), -1, 2, QString(), QString(), 90, 90);

    TakeoffFloorCopyKinds kinds;
    kinds.CopyPosts = kinds.CopyToilets = kinds.CopyDimensionLines = kinds.CopyLintels = true;
    // There is no separate choice for beams, so this one must be set for the beam checks further
    // down to have anything to look at.
    kinds.CopySubFloorBearers = true;   // beams travel with the bearers
    TakeoffOutputContext context;
    context.TakeoffSystemData = &settings;
    // Taken once both floors are filled: a mark above this value can only have been given out by
    // the copy.
    const qint32 before = job.LastMark;
    // The target floor, 2, comes before the source floor, 1; swapping them would empty the floor
    // that was meant to be copied.
    EXPECT_TRUE(job.CopyFloorData(2, 1, 0, dir.path(), dir.path(), dir.path(), dir.path(), Job, settings, kinds,
                                  false, context));

    const TStartData* to = job.GetStartData(2);
    const TStartData* from = job.GetStartData(1);
    ASSERT_EQ(to->StartPosts.size(), 2);
    for (int n = 0; n < 2; ++n) {
        const TPosts& p = to->StartPosts.at(n);
        EXPECT_EQ(p.ActualCo_ord, from->StartPosts.at(n).ActualCo_ord);
        EXPECT_EQ(p.Notes, QStringLiteral("note"));
        // The copies get names of their own: not empty, not those of the source posts and, as
        // checked below, not the same as each other.
        EXPECT_FALSE(p.Mark == QStringLiteral("P1") || p.Mark == QStringLiteral("P2") || p.Mark.isEmpty())
            << p.Mark.toStdString();
        EXPECT_GT(p.SearchMark, before);
    }
    EXPECT_NE(to->StartPosts.at(0).Mark, to->StartPosts.at(1).Mark);
    ASSERT_EQ(to->StartToilets.size(), 1);
    EXPECT_GT(to->StartToilets.at(0).SearchMark, before);
    ASSERT_EQ(to->StartDimensionLine.size(), 1);
    // Dimension lines are the exception: the copy has the same mark as its source, so this mark
    // alone does not tell which floor a line is on.
    EXPECT_EQ(to->StartDimensionLine.at(0).SearchMark, dimension);
    // two posts, a toilet, the beam and the lintel; the dimension line keeps its mark
    EXPECT_EQ(job.LastMark, before + 5);
    // Emptying the target also removes the stored designs of its beams, so no design is left
    // without a member.
    EXPECT_FALSE(design.CheckMarkExists(dir.path(), Job, QStringLiteral("OLD"), false));

    const TElementList* beams = elements.floorBeams(2);
    const TElementList* lintels = elements.lintels(2);
    // The target had one beam of its own before the copy; a size of 1 shows that it was replaced,
    // not added to.
    ASSERT_EQ(beams->size(), 1u);
    ASSERT_EQ(lintels->size(), 1u);
    const TElemenData& newBeam = beams->front();
    EXPECT_GT(newBeam.SearchMark, before);
    EXPECT_NE(newBeam.SearchMark, beamMark);
    EXPECT_TRUE(newBeam.DesignBeam);
    EXPECT_EQ(newBeam.EnteredEndPoint, QPoint(3000, 0));
    EXPECT_FALSE(newBeam.Mark.isEmpty());
    EXPECT_NE(newBeam.Mark, QStringLiteral("B1"));
    EXPECT_NE(lintels->front().SearchMark, lintelMark);
    EXPECT_EQ(lintels->front().Depth, QStringLiteral("240"));
    EXPECT_FALSE(lintels->front().Mark.isEmpty());
    EXPECT_NE(lintels->front().Mark, QStringLiteral("L1"));
    // The new names must also differ between kinds of member, since designs are stored by name in
    // one job file.
    EXPECT_NE(lintels->front().Mark, newBeam.Mark);
    // the copied beam has a design of its own; the source keeps its design;
    // the lintel had none and gets none
    TDesignData copied;
    EXPECT_TRUE(copied.CheckMarkExists(dir.path(), Job, newBeam.Mark, false));
    ASSERT_TRUE(copied.LoadMark(MaterialCodeTypeSet(), dir.path(), Job, dir.path(), newBeam.Mark));
    EXPECT_EQ(copied.GetTimber(), QStringLiteral("Radiata Pine"));
    EXPECT_TRUE(copied.CheckMarkExists(dir.path(), Job, QStringLiteral("B1"), false));
    EXPECT_FALSE(copied.CheckMarkExists(dir.path(), Job, lintels->front().Mark, false));
    // the source floor is untouched
    EXPECT_EQ(elements.floorBeams(1)->size(), 1u);
    EXPECT_EQ(elements.floorBeams(1)->front().Mark, QStringLiteral("B1"));
    // The schedule is rebuilt once for the whole copy, not once for each kind copied.
    EXPECT_EQ(outputs.schedules, 1);
}

TEST(TakeoffFloorCopy, SheetsFollowTheCopiedJoistAreasAndAreLaidOutOnlyWithThem)
{
    TestFolder dir;
    ScriptedPrompts prompts;
    RecordingOutputs outputs;
    TTakeoffSystemdata settings;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // Put on the source only to show, further down, that a beam stays behind when its kind is not
    // chosen.
    addBeam(job, 1, QStringLiteral("B1"), false);
    const int area = addJoistArea(job, 1, QStringLiteral("J1"));
    TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
    PSheetingData sheet = sheeting.AddSheetingDataPtr(1, -1, job.LastMark);
    // A sheet names its joist areas as a list of marks with a blank after each, so the copy has to
    // translate these marks into those of the copied areas.
    sheet->JoistAreaMarks = QString::number(area) + QLatin1Char(' ');
    sheet->SheetingMaterial = QStringLiteral("Particle board");
    job.AddPostsData(QPoint(7, 7), QStringLiteral("P9"), -1, 2, QString(), QString(), 90, 90);
    TakeoffOutputContext context;
    context.TakeoffSystemData = &settings;

    // nothing chosen: the target is emptied and nothing else is copied
    TakeoffFloorCopyKinds kinds;
    // The call succeeds with nothing chosen: emptying the target is part of every copy, not
    // something that depends on the kinds.
    EXPECT_TRUE(job.CopyFloorData(2, 1, 0, dir.path(), dir.path(), dir.path(), dir.path(), Job, settings, kinds,
                                  false, context));
    EXPECT_TRUE(job.GetStartData(2)->StartPosts.isEmpty());
    EXPECT_FALSE(job.GetJoistData().SetJoistAreaToStart(2));
    EXPECT_FALSE(job.GetElementData().SetFloorBeamToStart(2));
    EXPECT_FALSE(sheeting.SetSheetingAreaToStart(2));

    // sheets without joists: their joist areas are not on the target
    kinds.CopyFloorSheets = true;
    job.CopyFloorData(2, 1, 0, dir.path(), dir.path(), dir.path(), dir.path(), Job, settings, kinds, false,
                      context);
    ASSERT_TRUE(sheeting.SetSheetingAreaToStart(2));
    // The mark of the source area would point to an area on another floor, so the copied sheet
    // names none.
    EXPECT_TRUE(sheeting.GetSheetingData()->JoistAreaMarks.trimmed().isEmpty());
    EXPECT_EQ(sheeting.GetSheetingData()->SheetingMaterial, QStringLiteral("Particle board"));
    EXPECT_TRUE(outputs.layouts.isEmpty());

    // with the joists: the sheet names the copied area, which is laid out
    kinds.CopyFloorJoists = true;
    // Copies onto the same target once more. As the floor is emptied first, the sheet from the
    // call before is replaced and a single one remains, which the check on the next sheet
    // confirms.
    job.CopyFloorData(2, 1, 0, dir.path(), dir.path(), dir.path(), dir.path(), Job, settings, kinds, false,
                      context);
    ASSERT_TRUE(job.GetJoistData().SetJoistAreaToStart(2));
    const int copiedArea = job.GetJoistData().GetJoistDataPtr()->SearchMark;
    EXPECT_NE(copiedArea, area);
    ASSERT_TRUE(sheeting.SetSheetingAreaToStart(2));
    EXPECT_EQ(sheeting.GetSheetingData()->JoistAreaMarks.trimmed(), QString::number(copiedArea));
    EXPECT_FALSE(sheeting.SetNextSheetingArea());
    // The one layout recorded belongs to the copied area on floor 2; the source area is not laid
    // out again.
    ASSERT_EQ(outputs.layouts.size(), 1);
    EXPECT_EQ(outputs.layouts.at(0).floor, 2);
    EXPECT_EQ(outputs.layouts.at(0).mark, copiedArea);
    EXPECT_TRUE(outputs.layouts.at(0).first);

    // the source and the target must be two floors of the job
    EXPECT_FALSE(job.CopyFloorData(1, 1, 0, dir.path(), dir.path(), dir.path(), dir.path(), Job, settings, kinds,
                                   false, context));
    EXPECT_FALSE(job.CopyFloorData(3, 1, 0, dir.path(), dir.path(), dir.path(), dir.path(), Job, settings, kinds,
                                   false, context));
}

TEST(TakeoffLoadFinish, AnAutosaveIsKeptWhenTheJobDidNotRead)
{
    TestFolder dir;
    // The single answer accepts the autosave, so the load really tries to read it.
    ScriptedPrompts prompts({mrYes});
    dir.write(Job + ".ASV", "[General]\nData=1~1~0~0~1\n");
    // The length is given because the second byte is zero and would otherwise end the text early.
    dir.write(Job + ".ASVN", QByteArray("\x05\x00", 2));   // cut short
    TTakeoffData job;
    EXPECT_FALSE(job.Load(dir.path(), Job, dir.path(), nullptr, 600, 640, 20, true));
    EXPECT_TRUE(job.GetLoadError());
    // The folder has no other job files, so removing the autosave after a failed read would lose
    // the only copy of the work.
    EXPECT_TRUE(dir.exists(Job + ".ASV"));
    EXPECT_TRUE(dir.exists(Job + ".ASVN"));
}
