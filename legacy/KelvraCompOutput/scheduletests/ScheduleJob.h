/*
 * Makes member records, stores them under one job name and turns them into a linked schedule list
 * that tests can compare as vectors or strings. A test fills a record with timberMark or
 * steelMark, passes it to ScheduleJob::add, and calls build once the marks are written. Each job
 * has its own folder object, while the reference data path is shared by all jobs in the program.
 * The helpers at the end only walk the list and take no ownership of it.
 */
#pragma once

// A member-design job in a test folder for the member schedule's tests:
// marks written to its member file, ancillary members to its ".ANC" file,
// and a copy of the shipped reference data with a few steel sizes added.

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/KelvraCompScheduleUnit.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ScheduleTests {

using namespace KelvraCompScheduleUnit;

// Depth comes before width, so 190, 45 is a member 190 deep and 45 wide. Both mark fields get the
// same text, and the record is returned by value because m is local.
inline TBeamDetails timberMark(const QString& mark, const QString& species, const QString& grade, int depth,
                               int width, int pieces = 1, const QString& notes = QString())
{
    TKelvracompData m;
    m.PutBM_Mark(mark);
    m.PutLD_Mark(mark);
    m.Putmat(u'T');
    TTimberRecord t;
    t.Timber = species;
    t.Grade = grade;
    t.Depth = depth;
    t.Width = width;
    t.NumberOf = pieces;
    m.PutTimberRecord(t);
    m.PutBM_lengthXAxis(QStringLiteral("3000"));
    m.PutSpacing(600);
    m.PutDescription(QStringLiteral("Beam ") + mark);
    m.PutNotes(notes);
    return m.GetBeamDataRecord();
}

inline TBeamDetails steelMark(const QString& mark, const QString& section, const QString& size,
                              const QString& grade, const QString& notes = QString())
{
    TKelvracompData m;
    m.PutBM_Mark(mark);
    m.PutLD_Mark(mark);
    m.Putmat(u'S');
    // This must stay a reference: the assignments below change the record inside m, and a copy
    // would leave m as it was. The timber version fills a separate record and puts it back
    // instead.
    TSteelRecord& s = m.GetSteelRecord();
    s.SectionName = section;
    s.SectSize = size;
    s.SectGrade = grade;
    s.NumberOf = 1;
    m.PutBM_lengthXAxis(QStringLiteral("4000"));
    m.PutSpacing(0);
    m.PutDescription(QStringLiteral("Steel ") + mark);
    m.PutNotes(notes);
    return m.GetBeamDataRecord();
}

// Only the name, dimensions and thickness vary; mass, area and the other properties are fixed
// fillers, so tests should not rely on them as real section values.
inline SECT_DATA steelSize(const QString& name, double depth, double width, double thickness)
{
    SECT_DATA r;
    r.SD_name = name;
    r.SD_depth = depth;
    r.SD_width = width;
    // Depth less both flanges: 308 with thickness 8 gives 292, and the 50 rod with thickness 25
    // gives 0.
    r.SD_d = depth - 2 * thickness;
    r.SD_Mass = 10;
    r.SD_Flange_thk = thickness;
    r.SD_Web_thk = thickness;
    r.SD_csa = 1000;
    r.SD_Ixx = 1;
    r.SD_Zxx = 10;
    // The grade arrays run in parallel with three slots each. Only the first is in use, pairing
    // 300PLUS with compactness C, value 300 and factor 1.
    r.GradeLabels = {QStringLiteral("300PLUS"), QString(), QString()};
    r.CompactX = {QStringLiteral("C"), QString(), QString()};
    r.GradeValues = {300, 0, 0};
    r.SD_Kf = {1, 0, 0};
    return r;
}

// The shipped data with solid rods and two-word CHS sizes and a built-up
// I and T section type added; made once for the test program.
inline const QString& scheduleData()
{
    // Declared before path, whose initialiser uses it, and static so that the folder object lasts
    // as long as the returned path.
    static TestFolder folder;
    static const QString path = [] {
        const QString p = folder.path();
        // The copy comes first because the sizes below are added to the copied data.
        copyShippedData(p);
        const QString chs = QStringLiteral("Circular Hollow Sections");
        KelvraCompSteel::StoreSteelSizeProperties(p, chs, steelSize(QStringLiteral("101.6 3.2"), 101.6, 101.6, 3.2));
        // A thickness of 25 is half the diameter of 50, which leaves no hollow and makes this a
        // solid rod.
        KelvraCompSteel::StoreSteelSizeProperties(p, chs, steelSize(QStringLiteral("50 40"), 50, 50, 25));
        // The new section is stored before the size that is filed under its name.
        KelvraCompSteel::StoreNewSteelSection(p, QStringLiteral("Built-up Sections"), QStringLiteral("BT"),
                                              KelvraCompSteel::steelShapeName(IT));
        KelvraCompSteel::StoreSteelSizeProperties(p, QStringLiteral("Built-up Sections"),
                                                  steelSize(QStringLiteral("90.8 300.12"), 308, 90, 8));
        return p;
    }();
    return path;
}

// Member order matters: folder is declared first because the constructor passes its path to
// settings.
struct ScheduleJob {
    TestFolder folder;
    TKelvraSystemData settings;
    TSystemData design;
    TKelvracompData member;
    TTimberProp timber;
    TSteelProp steel;
    QString stopMark;
    int count = 0;

    // Names the same folder and JOB that add and addAncillary write to; the three must agree.
    ScheduleJob() : settings(folder.path()) { settings.PutLastFileDetails(folder.path(), QStringLiteral("JOB")); }

    void add(TBeamDetails record)
    {
        // Starts false, so a save that never sets it fails the check. ASSERT_TRUE returns from
        // this function only, which is why it is void, and the calling test carries on after a
        // failure.
        bool written = false;
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), QStringLiteral("JOB"), MessageHost{},
                                                     record, &written);
        ASSERT_TRUE(written);
    }
    void addAncillary(const QList<KelvraCompAncillaryMemberTransfer::AncillaryMember>& members)
    {
        ASSERT_TRUE(KelvraCompAncillaryMemberTransfer::WriteAncillaryMembers(folder.path(), QStringLiteral("JOB"),
                                                                              members));
    }

    // The schedule list; owned by the job.
    TMembSched* build(bool useList = false, const QStringList& marks = {})
    {
        // Frees the list of an earlier build, so pointers taken from that list are invalid after a
        // second call. On the first call the pointer is still null.
        DisposeScheduleData(list);
        // count and stopMark are filled here and stay in the job for the test to read.
        list = SetUpScheduleList(useList, member, timber, design, steel, scheduleData(), marks, settings, count,
                                 nullptr, nullptr, stopMark);
        return list;
    }
    // Runs before the members are destroyed, so the list is freed while the folder and settings
    // still exist.
    ~ScheduleJob() { DisposeScheduleData(list); }

    TMembSched* list = nullptr;
};

// The pointers are borrowed from the list and last only until it is disposed; a null list gives an
// empty vector.
inline std::vector<const TMembSched*> entries(const TMembSched* list)
{
    std::vector<const TMembSched*> all;
    for (const TMembSched* e = list; e; e = e->Next)
        all.push_back(e);
    return all;
}

// Follows the size chain of one entry, which starts at StartTimb and links through next, not the
// Next that joins entries.
inline std::vector<const TMembSizes*> sizes(const TMembSched& e)
{
    std::vector<const TMembSizes*> all;
    for (const TMembSizes* s = e.StartTimb; s; s = s->next)
        all.push_back(s);
    return all;
}

// Keeps list order and repeats, so comparing the result checks the sorting as well as the marks.
inline QStringList marksOf(const TMembSched* list)
{
    QStringList marks;
    for (const TMembSched* e = list; e; e = e->Next)
        marks.append(e->Mark);
    return marks;
}

} // namespace ScheduleTests
