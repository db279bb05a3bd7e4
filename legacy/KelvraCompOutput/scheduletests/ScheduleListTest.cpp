#include "legacy/KelvraCompOutput/scheduletests/ScheduleJob.h"

#include "model/member/TKelvracompData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "model/tests/AncillaryFixture.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace ScheduleTests;

namespace {

TBeamDetails grouped(const QString& mark, const QString& parent, int depth, const QString& notes)
{
    TBeamDetails r = timberMark(mark, QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), depth, 45, 1, notes);
    r.LD_Mark = parent;
    return r;
}

} // namespace

// Grouped marks share the entry of their parent mark, each adding a size;
// the options' notes are numbered; a plain mark always opens an entry.
TEST(ScheduleList, GroupedMarksShareOneEntryWithNumberedNotes)
{
    ScheduleJob job;
    job.add(grouped(QStringLiteral("B1-1"), QStringLiteral("B1"), 190, QStringLiteral("first note")));
    job.add(grouped(QStringLiteral("B1-2"), QStringLiteral("B1"), 240, QStringLiteral("second note")));
    job.add(timberMark(QStringLiteral("B1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 290, 45));
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 2u);
    const TMembSched& group = *all[0];
    EXPECT_EQ(group.Mark, QStringLiteral("B1"));
    EXPECT_EQ(group.Notes, QStringLiteral("^(1)^ first note\r\n^(2)^ second note"));
    const auto s = sizes(group);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0]->TempMark, QStringLiteral("B1-1"));
    EXPECT_EQ(s[0]->size, QStringLiteral("190x45"));
    EXPECT_EQ(s[1]->TempMark, QStringLiteral("B1-2"));
    EXPECT_EQ(s[1]->size, QStringLiteral("240x45"));
    EXPECT_EQ(group.Timb, s[1]);
    // a grouped entry carries no result lines
    EXPECT_TRUE(group.f_FString.isEmpty());
    EXPECT_EQ(all[1]->Mark, QStringLiteral("B1"));
    EXPECT_EQ(sizes(*all[1]).size(), 1u);
}

// A further option whose own notes are empty adds nothing to notes that
// have text, and opens the numbering all the same.
TEST(ScheduleList, OptionWithoutNotesAddsNoPart)
{
    ScheduleJob job;
    job.add(grouped(QStringLiteral("B2#1"), QStringLiteral("B2"), 190, QStringLiteral("only note")));
    job.add(grouped(QStringLiteral("B2#2"), QStringLiteral("B2"), 240, QString()));
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Notes, QStringLiteral("^(1)^ only note"));
    EXPECT_EQ(sizes(*all[0]).size(), 2u);
}

// The "*" cut and the trailing line break, on plain and grouped marks.
TEST(ScheduleList, NotesLoseTheirStarredTailAndTrailingLineBreak)
{
    const struct {
        const char* notes;
        const char* expected;
    } cases[] = {
        {"keep this*drop this", "keep this"},
        {"*all hidden", ""},
        {"line one\r\nline two\r\n", "line one\r\nline two"},
        {"no change", "no change"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        ScheduleJob job;
        job.add(timberMark(QStringLiteral("B1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45,
                           1, QString::fromLatin1(c.notes)));
        job.add(grouped(QStringLiteral("J1-1"), QStringLiteral("J1"), 190, QString::fromLatin1(c.notes)));
        const auto all = entries(job.build());
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0]->Notes, QString::fromLatin1(c.expected));
        EXPECT_EQ(all[1]->Notes, QString::fromLatin1(c.expected));
    }
}

// Size texts of laminated, round and steel sizes; the record's fields.
TEST(ScheduleList, SizeTextsOfTimberAndSteel)
{
    ScheduleJob job;
    job.add(timberMark(QStringLiteral("B1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45, 2));
    job.add(timberMark(QStringLiteral("P1"), QStringLiteral("Hardwood Pole"), QStringLiteral("F17"), 200, 150));
    const QString chs = QStringLiteral("Circular Hollow Sections");
    job.add(steelMark(QStringLiteral("S1"), chs, QStringLiteral("101.6 3.2"), QStringLiteral("300PLUS")));
    job.add(steelMark(QStringLiteral("S2"), chs, QStringLiteral("50 40"), QStringLiteral("300PLUS")));
    // the shipped catalogue names its sizes in one word
    job.add(steelMark(QStringLiteral("S3"), chs, QStringLiteral("101.6x3.2CHS"), QStringLiteral("C350L0")));
    job.add(steelMark(QStringLiteral("S4"), QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"),
                      QStringLiteral("300PLUS")));
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 6u) << marksOf(job.list).join(u' ').toStdString();
    EXPECT_TRUE(job.stopMark.isEmpty());
    struct Expected {
        const char* mark;
        const char* size;
        const char* grade;
        QChar type;
        int pieces;
    };
    const Expected expected[] = {
        {"B1", "2/190x45", "F17", u'T', 2},
        {"P1", "200-150", "F17", u'T', 1},
        {"S1", "101.6 x 3.2 thick CHS", "Grade 300PLUS", u'S', 1},
        {"S2", "50 dia ROD", "Grade 300PLUS", u'S', 1},
        {"S3", "101.6 x 3.2 thick CHS", "Grade C350L0", u'S', 1},
        {"S4", "310UB40.4", "Grade 300PLUS", u'S', 1},
    };
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].mark);
        EXPECT_EQ(all[i]->Mark, QLatin1String(expected[i].mark));
        const TMembSizes& s = *all[i]->StartTimb;
        EXPECT_EQ(s.size, QLatin1String(expected[i].size));
        EXPECT_EQ(s.grade, QLatin1String(expected[i].grade));
        EXPECT_EQ(s.SectType, expected[i].type);
        EXPECT_EQ(s.NumOf, expected[i].pieces);
        EXPECT_EQ(s.TempMark, QLatin1String(expected[i].mark));
    }
    const TMembSizes& beam = *all[0]->StartTimb;
    EXPECT_EQ(beam.species, QStringLiteral("Seasoned Hardwood"));
    EXPECT_EQ(beam.SectName, QStringLiteral("Seasoned Hardwood"));
    EXPECT_EQ(beam.SectDepth, QStringLiteral("190"));
    EXPECT_EQ(beam.SectWidth, QStringLiteral("45"));
    const TMembSizes& tube = *all[2]->StartTimb;
    EXPECT_EQ(tube.SectName, chs);
    EXPECT_EQ(tube.SectGrade, QStringLiteral("300PLUS"));
    EXPECT_EQ(tube.SectDepth, QStringLiteral("101.6 3.2"));
    EXPECT_TRUE(tube.SectWidth.isEmpty());
}

// The plate note of a built-up section: width and thickness from each
// word's integer part and decimals, each word with its own digit count.
TEST(ScheduleList, BuiltUpSectionGetsItsPlateNote)
{
    ScheduleJob job;
    job.add(steelMark(QStringLiteral("S1"), QStringLiteral("Built-up Sections"), QStringLiteral("90.8 300.12"),
                      QStringLiteral("300PLUS"), QStringLiteral("Weld all round")));
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 1u);
    // the thicknesses take the distance rounding of the settings
    auto mm = [&](double v) { return Kelvracompsystemdatadlg::GetDistanceString(job.settings, v); };
    const QString plate = QStringLiteral("Flange = 90 mm x ") + mm(8) + QStringLiteral(" mm, Web = 300 mm x ") + mm(12) +
                          QStringLiteral(" mm\r\n");
    EXPECT_TRUE(all[0]->Notes.startsWith(plate))
        << all[0]->Notes.toStdString();
    EXPECT_TRUE(all[0]->Notes.endsWith(QStringLiteral("Weld all round")));
    EXPECT_EQ(InsertITNote(QStringLiteral(" 200.10 350.16 "), job.settings),
              QStringLiteral("Flange = 200 mm x ") + mm(10) + QStringLiteral(" mm, Web = 350 mm x ") + mm(16) +
                  QStringLiteral(" mm"));
    EXPECT_EQ(mm(8), QStringLiteral("8.0")); // the default rounding: one decimal
    EXPECT_EQ(InsertITNote(QString(), job.settings), QString());
}

// The stress-ratio, dynamic-ratio and deflection lines of a plain mark
// that shows them.
TEST(ScheduleList, ResultLinesOfAMarkThatShowsThem)
{
    ScheduleJob job;
    TKelvracompData m;
    m.PutBeamDataRecord(timberMark(QStringLiteral("B1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"),
                                   190, 45));
    m.PutShow_f_F_inSchedule(true);
    m.PutMaxf_F(0.85);
    m.PutMaxf_FFrom(QStringLiteral("Moment"));
    m.PutMaxDynamics(0.0);
    m.PutMaxDeflection(7.5);
    m.PutMaxDeflectionFrom(QStringLiteral("G+Q"));
    job.add(m.GetBeamDataRecord());
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 1u);
    const QString ratio = Kelvracompsystemdatadlg::GetStress_ratioString(job.settings, 0.85);
    EXPECT_EQ(all[0]->f_FString, QStringLiteral("Max stress ratio = ") + ratio + QStringLiteral(" Moment"));
    EXPECT_DOUBLE_EQ(all[0]->Maxf_F, 0.85);
    EXPECT_TRUE(all[0]->Dynamicstring.isEmpty()); // no dynamic ratio
    EXPECT_EQ(all[0]->DeflectionString,
              QStringLiteral("Max deflection   = ") + Kelvracompsystemdatadlg::GetDistanceString(job.settings, 7.5) +
                  QStringLiteral("mm from G+Q"));
    EXPECT_DOUBLE_EQ(all[0]->MaxDefection, 7.5);
}

// Ancillary members: from the job's file in the all-marks form, from "~"
// entries in the mark-list form; marks as written, schedule numbers kept.
TEST(ScheduleList, AncillaryMembersFromTheJobFileOrTheMarkList)
{
    ScheduleJob job;
    job.add(timberMark(QStringLiteral("B1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45));
    job.addAncillary({{QStringLiteral("pl1"), QStringLiteral("10 mm plate"), QStringLiteral("Cleat plate"),
                       QStringLiteral("plate.dxf"), 3},
                      {QStringLiteral("Bolt2"), QStringLiteral("M12 bolt"), QStringLiteral("Bolt"), QString(), 0}});
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(marksOf(job.list), (QStringList{QStringLiteral("B1"), QStringLiteral("Bolt2"), QStringLiteral("pl1")}));
    const TMembSched& plate = *all[2];
    EXPECT_EQ(plate.StartTimb->size, QStringLiteral("10 mm plate"));
    EXPECT_EQ(plate.Description, QStringLiteral("Cleat plate"));
    EXPECT_EQ(plate.XSectFile, QStringLiteral("plate.dxf"));
    EXPECT_EQ(plate.ScheduleNum, 3);
    EXPECT_EQ(plate.StartTimb->SectType, QChar());
    EXPECT_EQ(job.count, 3);

    // the mark list: one member and one ancillary member named after "~"
    const auto listed = entries(job.build(true, {QStringLiteral("~Bolt2"), QStringLiteral("B1")}));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(marksOf(job.list), (QStringList{QStringLiteral("B1"), QStringLiteral("Bolt2")}));
    EXPECT_EQ(listed[1]->StartTimb->size, QStringLiteral("M12 bolt"));
    EXPECT_EQ(job.count, 1);
}

// Marks sort naturally and equal marks keep their order; the schedule
// count is the highest schedule number, at least 1.
TEST(ScheduleList, NaturalOrderAndScheduleCount)
{
    ScheduleJob job;
    for (const char* mark : {"J1", "B10", "B2", "b3"})
        job.add(timberMark(QLatin1String(mark), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45));
    job.build();
    EXPECT_EQ(marksOf(job.list), (QStringList{QStringLiteral("B2"), QStringLiteral("B3"), QStringLiteral("B10"),
                                              QStringLiteral("J1")}));
    EXPECT_EQ(job.count, 1);

    TKelvracompData m;
    m.PutBeamDataRecord(timberMark(QStringLiteral("R1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"),
                                   190, 45));
    m.PutDisplayOnScheduleNumber(2);
    job.add(m.GetBeamDataRecord());
    job.build();
    EXPECT_EQ(job.count, 2);

    // a stable sort: entries of one mark stay in the order they were made
    TMembSched* list = nullptr;
    for (const char* mark : {"B2", "A1", "B2", "A1"}) {
        TMembSched* e = CreateMembSched(list);
        e->Mark = QLatin1String(mark);
        e->Description = QString::number(entries(list).size());
    }
    SortList(list);
    QStringList order;
    for (const TMembSched* e : entries(list))
        order.append(e->Mark + u'/' + e->Description);
    EXPECT_EQ(order, (QStringList{QStringLiteral("A1/2"), QStringLiteral("A1/4"), QStringLiteral("B2/1"),
                                  QStringLiteral("B2/3")}));
    DisposeScheduleData(list);
    EXPECT_EQ(list, nullptr);
}

// Marks left off the schedule stay off in the all-marks form and are
// scheduled when the mark list names them.
TEST(ScheduleList, PrintFlagChoosesTheMarksOfTheJob)
{
    ScheduleJob job;
    TBeamDetails hidden = timberMark(QStringLiteral("B9"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"),
                                     190, 45);
    hidden.PrintToSched = false;
    job.add(hidden);
    job.add(timberMark(QStringLiteral("B1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45));
    job.build();
    EXPECT_EQ(marksOf(job.list), QStringList{QStringLiteral("B1")});
    job.build(true, {QStringLiteral("B9")});
    EXPECT_EQ(marksOf(job.list), QStringList{QStringLiteral("B9")});
}

// A size missing from a database stops the build with its warning; the
// entries before it come back unsorted and without ancillary members.
TEST(ScheduleList, MissingSizeStopsTheBuildWithItsMessage)
{
    ScheduleJob job;
    job.add(timberMark(QStringLiteral("B5"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45));
    job.add(timberMark(QStringLiteral("B2"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45));
    job.add(timberMark(QStringLiteral("B3"), QStringLiteral("Unobtainium"), QStringLiteral("F17"), 190, 45));
    job.add(timberMark(QStringLiteral("B4"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45));
    job.addAncillary({{QStringLiteral("PL1"), QStringLiteral("plate"), QString(), QString(), 1}});
    {
        ScriptedPrompts prompts;
        job.build();
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked()[0].text,
                  QStringLiteral("The selected timber \"Unobtainium\" selected for mark B3 was not found in the timber "
                                 "database. Please check the selection for this mark"));
        EXPECT_EQ(prompts.asked()[0].type, mtWarning);
        EXPECT_EQ(prompts.asked()[0].buttons, TMsgDlgButtons(mbOK));
    }
    EXPECT_EQ(job.stopMark, QStringLiteral("B3"));
    EXPECT_EQ(marksOf(job.list), (QStringList{QStringLiteral("B5"), QStringLiteral("B2")}));

    ScheduleJob steelJob;
    steelJob.add(steelMark(QStringLiteral("S1"), QStringLiteral("Universal Beams"), QStringLiteral("999UB1"),
                           QStringLiteral("300PLUS")));
    ScriptedPrompts prompts;
    steelJob.build();
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Size 999UB1 Universal Beams selected for mark S1 was not found in the steel database. "
                             "Please check the selection for this mark"));
    EXPECT_EQ(steelJob.stopMark, QStringLiteral("S1"));
    EXPECT_EQ(steelJob.list, nullptr);
}

// A mark without a section is reported and scheduled all the same.
TEST(ScheduleList, MarkWithoutSectionIsReportedAndKept)
{
    ScheduleJob job;
    job.add(timberMark(QStringLiteral("B1"), QString(), QStringLiteral("F17"), 190, 45));
    ScriptedPrompts prompts;
    const auto all = entries(job.build());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("No section has been selected for mark B1"));
    EXPECT_EQ(prompts.asked()[0].buttons, TMsgDlgButtons(mbOK));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(job.stopMark.isEmpty());
    EXPECT_EQ(all[0]->StartTimb->size, QStringLiteral("190x45"));
}

// With weights shown: the weight note leads a plain mark's notes, and each
// further option's part holds its weight and its own notes on lines of
// their own.
TEST(ScheduleList, WeightNotesOfPlainMarksAndOptions)
{
    ScheduleJob job;
    job.design.PutShowWeights(true);
    job.design.PutMinWeight(0);
    const QString beams = QStringLiteral("Universal Beams");
    job.add(steelMark(QStringLiteral("S1"), beams, QStringLiteral("310UB40.4"), QStringLiteral("300PLUS"),
                      QStringLiteral("Paint")));
    TBeamDetails first = steelMark(QStringLiteral("S5-1"), beams, QStringLiteral("310UB40.4"),
                                   QStringLiteral("300PLUS"), QStringLiteral("first"));
    first.LD_Mark = QStringLiteral("S5");
    TBeamDetails second = steelMark(QStringLiteral("S5-2"), beams, QStringLiteral("310UB40.4"),
                                    QStringLiteral("300PLUS"), QStringLiteral("second"));
    second.LD_Mark = QStringLiteral("S5");
    job.add(first);
    job.add(second);
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 2u);
    // 4 m of the section's mass per metre, in whole kilograms
    TSteelProp section;
    ASSERT_TRUE(section.Load(scheduleData(), beams, QStringLiteral("310UB40.4"), QStringLiteral("300PLUS"), 1, true));
    const QString weight = QStringLiteral("Total weight = ") +
                           QString::number(std::nearbyint(4.0 * section.GetSD_Mass()), 'f', 0) + QStringLiteral(" kg");
    EXPECT_EQ(all[0]->Notes, weight + QStringLiteral("\r\nPaint"));
    EXPECT_EQ(all[1]->Notes, QStringLiteral("^(1)^ first\r\n^(2)^ ") + weight + QStringLiteral("\r\nsecond"));
}

// An ancillary member file cut at every length or mutated: the schedule
// lists its members when it was read whole; otherwise it tells, naming the
// file, lists none of them, and the file stays as it was.
TEST(ScheduleList, ADamagedAncillaryFileIsToldAndLeftAsItIs)
{
    const QList<QByteArray> inputs = AncillaryFixture::cutsAndMutations() << AncillaryFixture::threeMembers();
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QByteArray& input = inputs[i];
        ScheduleJob job;
        job.add(timberMark(QStringLiteral("B1"), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45));
        const QString file = job.folder.file(QStringLiteral("JOB.ANC"));
        job.folder.write(QStringLiteral("JOB.ANC"), input);
        QList<KelvraCompAncillaryMemberTransfer::AncillaryMember> members;
        const bool readWhole =
            KelvraCompAncillaryMemberTransfer::ReadAncillaryMembers(job.folder.path(), QStringLiteral("JOB"), members);
        job.folder.write(QStringLiteral("JOB.ANC"), input);
        ScriptedPrompts prompts;
        const auto all = entries(job.build());
        const auto listed = entries(job.build(true, {QStringLiteral("B1"), QStringLiteral("~A2")}));
        if (readWhole) {
            EXPECT_EQ(all.size(), 1u + static_cast<size_t>(members.size())) << i;
            continue;
        }
        EXPECT_EQ(job.folder.read(QStringLiteral("JOB.ANC")), input) << i;
        EXPECT_EQ(marksOf(job.list), QStringList{QStringLiteral("B1")}) << i;
        EXPECT_EQ(all.size(), 1u) << i;
        EXPECT_EQ(listed.size(), 1u) << i;
        ASSERT_EQ(prompts.texts().size(), 2) << i;
        EXPECT_TRUE(prompts.texts().first().startsWith("The ancillary member file " + QDir::toNativeSeparators(file)))
            << i << ' ' << prompts.texts().first().toStdString();
    }
}
