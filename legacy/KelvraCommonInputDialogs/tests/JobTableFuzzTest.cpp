// The job table cut short and mutated: every reading, edit and append
// through the library returns, a table it cannot trust is reported and left
// as it was, and a job ID is made only from a table read whole.
#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/tests/CommonInputTestSupport.h"

#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/HangGuard.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/TestFolder.h"

#include <optional>

#include <gtest/gtest.h>

using namespace KelvraCommonInputDialogs;
using namespace std::chrono_literals;

namespace {

QByteArray threeJobs()
{
    TestFolder folder;
    makeJobTable(folder.path(), {{"ZMJ10000000", "First"}, {"ZMJ10000001", "Second"}, {"ZMJ10000002", "Third"}});
    return folder.read("JobTable.DB");
}

// What the table in the folder gives: its IDs when read whole, else nothing.
std::optional<QStringList> idsIn(const TestFolder& folder)
{
    QStringList ids;
    const HangGuard guard(1s, "reading the job IDs");
    if (!JobTable::ReadJobIDs(folder.path(), ids))
        return std::nullopt;
    return ids;
}

std::optional<QStringList> idsOf(const QByteArray& table)
{
    TestFolder folder;
    folder.write("JobTable.DB", table);
    return idsIn(folder);
}

// Reads, edits and appends to the table: each call returns; refused, the
// table is byte-identical and the message says it is damaged; appended, the
// new ID follows on from the IDs read whole. The IDs read.
std::optional<QStringList> expectReadWholeOrKept(const QByteArray& table, const std::string& what)
{
    TestFolder folder;
    folder.write("JobTable.DB", table);
    const std::optional<QStringList> ids = idsIn(folder);
    TClientData job;
    job.ClientRec.ClientName = "Harbour Homes";
    QString error;
    bool found = false;
    {
        const HangGuard guard(1s, "editing " + what);
        JobTable::EditJob(folder.path(), "Nowhere", job, found, &error);
    }
    EXPECT_FALSE(found) << what;
    bool appended = false;
    {
        const HangGuard guard(10s, "appending to " + what);
        appended = JobTable::AppendJob(folder.path(), "Fourth", "/jobs/", job, &error);
    }
    if (!ids) {
        EXPECT_FALSE(appended) << what;
        EXPECT_EQ(folder.read("JobTable.DB"), table) << what;
        EXPECT_TRUE(error.startsWith("The job table " + QDir::toNativeSeparators(JobTable::FileName(folder.path()))
                                     + " is damaged ("))
            << what << ": " << error.toStdString();
        return ids;
    }
    if (!appended)
        return ids; // refused for another reason, as told
    const std::optional<QStringList> after = idsIn(folder);
    EXPECT_TRUE(after.has_value()) << what;
    if (!after)
        return ids;
    EXPECT_EQ(after->size(), ids->size() + 1) << what;
    EXPECT_EQ(after->value(after->size() - 1), NextJobID(*ids)) << what;
    EXPECT_EQ(after->mid(0, ids->size()), *ids) << what;
    return ids;
}

} // namespace

TEST(JobTableFuzz, TheSeedIsReadWholeAndAppendedTo)
{
    const QByteArray table = threeJobs();
    ASSERT_GT(table.size(), 2100);
    EXPECT_EQ(idsOf(table), (QStringList{"ZMJ10000000", "ZMJ10000001", "ZMJ10000002"}));
    expectReadWholeOrKept(table, "the seed");
}

TEST(JobTableFuzz, AHeaderCutAtAnyLengthIsReportedAndKept)
{
    const QByteArray table = threeJobs();
    for (qsizetype cut = 0; cut <= 2100; ++cut) {
        ASSERT_FALSE(expectReadWholeOrKept(table.left(cut), "cut at " + std::to_string(cut)).has_value()) << cut;
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(JobTableFuzz, MutatedTablesAreReadWholeOrReportedAndKept)
{
    TestFolder empty;
    makeJobTable(empty.path());
    MutationFuzzer fuzzer({threeJobs(), empty.read("JobTable.DB")}, 0x70B);
    const int runs = MutationFuzzer::iterations(100);
    int whole = 0;
    for (int i = 0; i < runs; ++i) {
        const std::optional<QStringList> ids = expectReadWholeOrKept(fuzzer.next(), "mutation " + std::to_string(i));
        if (ids && !ids->isEmpty()) {
            EXPECT_NE(NextJobID(*ids), "ZMJ1") << i;
        }
        whole += ids ? 1 : 0;
    }
    // both ways are taken: a change in a text is read, one in the header refused
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, runs);
}
