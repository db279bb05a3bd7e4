/*
 * Checks the member schedule that is built from a complete job: which entries appear, in what
 * order, and what each kind carries. ScheduleJob supplies the job, its schedule call returns the
 * list, and find picks entries out of it by mark or size. The later tests copy an entry, change
 * the job underneath and run a single Set...Schedule routine on the copy. This shows that a
 * rebuild replaces what the entry held and does not add to it.
 */
#include "takeoff/tests/ScheduleJobFixture.h"

#include "model/takeoff/TakeOffScheduleUnit.h"

#include <gtest/gtest.h>

using namespace ScheduleJobFixture;
using namespace TakeOffScheduleUnit;

namespace {

// Returns the first match, or null. An empty sizeStr matches any size; items without a mark all
// share the empty mark, so they have to be told apart by size. The result points into the caller's
// list, which must outlive it and stay unchanged.
const TSchedulePointer* find(const QList<TSchedulePointer>& list, const QString& mark,
                             const QString& sizeStr = QString())
{
    for (const TSchedulePointer& e : list)
        if (e.Mark == mark && (sizeStr.isEmpty() || e.SizeStr == sizeStr))
            return &e;
    return nullptr;
}

} // namespace

TEST(ScheduleJob, EveryKindIsScheduledInMarkOrderWithUnmarkedItemsLast)
{
    ScheduleJob f;
    bool penetrations = true;
    // The flag goes in as true so that the check below can show the call resets it. The numbers
    // inside marks sort by value, which puts B10 after B3 and not after B1.
    const QList<TSchedulePointer> list = f.schedule(penetrations);
    EXPECT_FALSE(penetrations);
    QStringList marks;
    for (const TSchedulePointer& e : list)
        marks << (e.Mark.isEmpty() ? QStringLiteral("(") + e.SizeStr + QLatin1Char(')') : e.Mark);
    // The timber item without a label is dropped, the hidden item never made.
    EXPECT_EQ(marks, QStringList({"B1-A", "B1-B", "B1-C", "B2", "B3", "B10", "J1", "L1", "L5", "L6", "P1", "S1",
                                  "T1", "(Joist hanger nails)", "(Packers 90x45)", "(Flooring adhesive)"}));

    // A null firstSupplyLength means the length is not checked, while an empty text demands that
    // the entry has none, as for sheets.
    struct Row {
        const char* mark;
        int floor;
        int firstCount;
        const char* firstSupplyLength;
    };
    const Row rows[] = {
        {"B1-A", 1, 2, nullptr}, {"B1-C", 1, 2, nullptr}, {"B3", 2, 1, nullptr}, {"B10", 1, 1, nullptr},
        {"S1", 1, 12, ""},       {"T1", 1, 4, "3.6"},     {"L5", 2, 2, "2.4"},   {"L6", 2, 1, "3.0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mark);
        const TSchedulePointer* e = find(list, QString::fromLatin1(r.mark));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Floor, r.floor);
        ASSERT_FALSE(e->NewSupplyList.isEmpty());
        EXPECT_EQ(e->NewSupplyList.first().Count, r.firstCount);
        if (r.firstSupplyLength) {
            EXPECT_EQ(e->NewSupplyList.first().SupplyLength, QString::fromLatin1(r.firstSupplyLength));
        }
    }
}

TEST(ScheduleJob, TheJoistAreaCarriesItsEndBlocking)
{
    ScheduleJob f;
    bool penetrations = false;
    const QList<TSchedulePointer> list = f.schedule(penetrations);
    const TSchedulePointer* joists = find(list, QStringLiteral("J1"));
    ASSERT_NE(joists, nullptr);
    // The end blocking hangs on the joist entry as an additional line with a mark of its own,
    // measured in lineal metres, and is kept apart from the joists in NewSupplyList.
    ASSERT_EQ(joists->NewAdditionalList.size(), 1);
    EXPECT_EQ(joists->NewAdditionalList.first().Add_Mark, QStringLiteral("J1-B1"));
    EXPECT_EQ(joists->NewAdditionalList.first().Add_SupplyLength_, QStringLiteral("3.00 lm"));
    EXPECT_FALSE(joists->NewSupplyList.isEmpty());
}

TEST(ScheduleJob, BearersGetOneEntryPerDesignSpan)
{
    ScheduleJob f;
    bool penetrations = false;
    const QList<TSchedulePointer> list = f.schedule(penetrations);
    // A bearer with several spans gets a letter per span, while SubFloorBearerNumber counts the
    // same spans from 0. The support text stands in front of the bearer's own note, separated by a
    // carriage return and line feed.
    const struct {
        const char* mark;
        int span;
        const char* length;
    } spans[] = {{"B1-A", 0, "3.600"}, {"B1-B", 1, "3.600"}, {"B1-C", 2, "2.700"}};
    for (const auto& s : spans) {
        SCOPED_TRACE(s.mark);
        const TSchedulePointer* e = find(list, QString::fromLatin1(s.mark));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->SubFloorBearerNumber, s.span);
        ASSERT_EQ(e->NewSupplyList.size(), 1);
        EXPECT_EQ(e->NewSupplyList.first().ActualLength1, QString::fromLatin1(s.length));
        EXPECT_EQ(e->Notes, QStringLiteral("Bearer supported on piers/stumps at 1800 c/c. max.\r\nOwn bearer note"));
        EXPECT_TRUE(e->IsTimber);
    }
    // One span keeps the plain mark; the boundary bearer has no support texts.
    const TSchedulePointer* b3 = find(list, QStringLiteral("B3"));
    ASSERT_NE(b3, nullptr);
    EXPECT_EQ(b3->Notes, QStringLiteral("Bearer supported on piers/stumps at 1500 c/c. max."));
    EXPECT_TRUE(b3->NewSupplyList.first().LHSupportStr_.isEmpty());
    EXPECT_EQ(b3->NewSupplyList.first().ActualLength1, QStringLiteral("3.000"));

    // An integrated wall beam keeps its own notes; a rebuild never adds the
    // pier spacing twice.
    TSubExternalBoundary& boundary = f.job.GetSubFloorData().floorLists(2)->StartExternalBoundary.front();
    // The boundary is a reference into the job, so the rebuild below sees these changes, whereas
    // the list made earlier keeps its entries. The copied entry still has the pier spacing in its
    // notes, which the rebuild must replace with the beam's own text.
    boundary.IGWallBeam = true;
    boundary.Notes = QStringLiteral("Wall beam");
    TSchedulePointer entry = *b3;
    SetSubFloorExternalBearersMemberSchedule(mct_Australia, entry, f.job, boundary, f.context.SystemPath, QString(),
                                             QString(), QString(), 2, 0);
    EXPECT_EQ(entry.Notes, QStringLiteral("Wall beam"));
    TSchedulePointer again = *find(list, QStringLiteral("B1-A"));
    SetSubFloorInternalBearersMemberSchedulePtr(mct_Australia, again, f.job,
                                                f.job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.front(),
                                                f.context.SystemPath, QString(), QString(), QString(), 1, 0);
    EXPECT_EQ(again.Notes, find(list, QStringLiteral("B1-A"))->Notes);
    // The copy already had one supply line, so a rebuild that appended would leave two.
    EXPECT_EQ(again.NewSupplyList.size(), 1);
}

TEST(ScheduleJob, SheetsItemsAndIGLintels)
{
    ScheduleJob f;
    bool penetrations = false;
    const QList<TSchedulePointer> list = f.schedule(penetrations);

    const TSchedulePointer* sheets = find(list, QStringLiteral("S1"));
    ASSERT_NE(sheets, nullptr);
    EXPECT_TRUE(sheets->IsFloorSheet);
    EXPECT_EQ(sheets->SizeStr, QStringLiteral("Particleboard 19mm"));
    EXPECT_EQ(sheets->Description, QStringLiteral("Floor Sheets over joist areas J1"));
    EXPECT_EQ(sheets->Width, 900);
    EXPECT_EQ(sheets->Depth, 19);
    // A sheet entry has no member of its own, hence the zero search mark. It is tied to the joist
    // area that owns the sheeting through a separate field.
    EXPECT_EQ(sheets->FloorSheetingSearchMark, f.job.GetTakeoffSheetingData().joistAreaOwner(1, f.floor.area->SearchMark)->SearchMark);
    EXPECT_EQ(sheets->SearchMark, 0);

    // Items by hand: priced per metre of order length, or per piece.
    const struct {
        const char* sizeStr;
        int count;
        double cost;
        const char* length;
        bool additional, packing, flooring;
    } items[] = {
        {"Joist hanger nails", 3, 3 * 4.5, "", true, false, false},
        {"Packers 90x45", 6, 6 * 2.0 * 1.2, "1.2", false, true, false},
        {"Flooring adhesive", 2, 2 * 15.0, "", false, false, true},
    };
    // Packers have an order length, so the price counts per metre: 6 x 2.0 x 1.2 = 14.40. Nails
    // and adhesive have none and are priced per piece, 3 x 4.5 and 2 x 15.0. The three length
    // fields must agree, because no separate stock or actual length is known for such items.
    for (const auto& i : items) {
        SCOPED_TRACE(i.sizeStr);
        const TSchedulePointer* e = find(list, QString(), QString::fromLatin1(i.sizeStr));
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->NewSupplyList.size(), 1);
        const TSupplyListRecord& line = e->NewSupplyList.first();
        EXPECT_EQ(line.Count, i.count);
        EXPECT_DOUBLE_EQ(line.Cost, i.cost);
        EXPECT_EQ(line.SupplyLength, QString::fromLatin1(i.length));
        EXPECT_EQ(line.StockLength_, line.SupplyLength);
        EXPECT_EQ(line.ActualLength1, line.SupplyLength);
        EXPECT_EQ(e->IsAdditionalItem, i.additional);
        EXPECT_EQ(e->SteelPackinItem, i.packing);
        EXPECT_EQ(e->IsFloorSheet, i.flooring);
        EXPECT_TRUE(e->ShowOnSchedule);
    }
    const TSchedulePointer* timber = find(list, QStringLiteral("T1"));
    ASSERT_NE(timber, nullptr);
    EXPECT_TRUE(timber->IsAdditionalTimberItem);
    EXPECT_EQ(timber->Description, QStringLiteral("Trimmers"));
    EXPECT_EQ(timber->Depth, 90);
    EXPECT_EQ(timber->Width, 45);

    // IG lintels: counted per mark, the length of the first, no cost.
    for (const char* mark : {"L5", "L6"}) {
        const TSchedulePointer* e = find(list, QString::fromLatin1(mark));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->SizeStr, QStringLiteral("INGAL Lintel"));
        EXPECT_DOUBLE_EQ(e->UnitCost_, 0.0);
        EXPECT_DOUBLE_EQ(e->NewSupplyList.first().Cost, 0.0);
    }
}

TEST(ScheduleJob, IGLintelMarksGroupOnlyWhenEqual)
{
    ScheduleJob f;
    // A reference is essential here: a copy of the list would leave the job with its old beams.
    auto& beams = f.job.GetSubFloorData().floorLists(2)->StartIGBeamData;
    beams.clear();
    for (const char* mark : {"L1", "L10", "L1"}) {
        TIGBeamData ig;
        ig.Mark = QString::fromLatin1(mark);
        ig.BeamEnd = QPoint(1800, 0);
        beams.push_back(ig);
    }
    bool penetrations = false;
    const QList<TSchedulePointer> list = f.schedule(penetrations);
    ASSERT_NE(find(list, QStringLiteral("L10")), nullptr);
    EXPECT_EQ(find(list, QStringLiteral("L10"))->NewSupplyList.first().Count, 1);
    // An ordinary lintel of the job is also marked L1, so the size has to be given to reach the
    // right entry. The count of 2 shows that L10 was not taken in through its first two
    // characters.
    const TSchedulePointer* l1 = find(list, QStringLiteral("L1"), QStringLiteral("INGAL Lintel"));
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->NewSupplyList.first().Count, 2);
}

TEST(ScheduleJob, RebuiltEntriesShowTheMemberAsItIsNow)
{
    ScheduleJob f;
    bool penetrations = false;
    QList<TSchedulePointer> list = f.schedule(penetrations);
    // A failed lintel is not ordered as suitable; a rebuild after it passes is.
    TSchedulePointer lintel = *find(list, QStringLiteral("L1"));
    EXPECT_FALSE(lintel.SizeOK);
    TTakeoffElementData& elements = f.job.GetElementData();
    // This points at the fixture's own lintel, so changes made through it reach the rebuilds,
    // which are passed the same object.
    PElementData l1 = &f.lintels(1).front();
    l1->MemberOK = true;
    l1->AppliedReactionsByOthers = QStringLiteral("R1");
    ASSERT_TRUE(elements.SetLintels(l1->SearchMark, 1));
    SetLintelMemberSchedulePtr(mct_Australia, lintel, f.job, *l1, 1, f.context.SystemPath, QString(), QString(),
                               QString(), true, nullptr);
    EXPECT_TRUE(lintel.SizeOK);
    EXPECT_TRUE(lintel.UnableToSpecifySize);
    l1->AppliedReactionsByOthers.clear();
    l1->NeedsReCalculate_ = true;
    SetLintelMemberSchedulePtr(mct_Australia, lintel, f.job, *l1, 1, f.context.SystemPath, QString(), QString(),
                               QString(), true, nullptr);
    // MemberOK is still true at this point. A pending recalculation alone is enough to withdraw
    // the size, and the cleared reactions text withdraws the other flag.
    EXPECT_FALSE(lintel.SizeOK);
    EXPECT_FALSE(lintel.UnableToSpecifySize);

    // The joist area's size specified by others is a note only while it is.
    TSchedulePointer joists = *find(list, QStringLiteral("J1"));
    f.floor.area->SizeSpecifiedByOthers = true;
    // The rebuild is given the job and the floor but no joist area, so the area is picked by its
    // search mark first.
    ASSERT_TRUE(f.job.GetJoistData().SetJoistData(f.floor.area->SearchMark, 1));
    SetFloorJoistMemberSchedulePtr(mct_Australia, joists, f.job, 1, f.context.SystemPath, f.context.SystemPath,
                                   QString(), QString(), false, penetrations, nullptr);
    EXPECT_TRUE(joists.ShowN2);
    f.floor.area->SizeSpecifiedByOthers = false;
    SetFloorJoistMemberSchedulePtr(mct_Australia, joists, f.job, 1, f.context.SystemPath, f.context.SystemPath,
                                   QString(), QString(), false, penetrations, nullptr);
    EXPECT_FALSE(joists.ShowN2);
    // After two rebuilds the blocking is still listed once, as in the first schedule.
    EXPECT_EQ(joists.NewAdditionalList, find(list, QStringLiteral("J1"))->NewAdditionalList);
}
