// The job table: records appended and edited through pxlib, read back by a
// reader of the Paradox format of its own.
#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/tests/CommonInputTestSupport.h"

#include "core/text/TDateTime.h"
#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/TestFolder.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace KelvraCommonInputDialogs;

namespace {

// Appends and edits jobs in a Paradox table on disk, then checks the result in two ways: through
// the library's own ReadJobIDs and through the Python reader, which shares no code with it. The
// job built here is the common input, and the expected rows below spell out its values, so a
// change to one needs a change to the other. Each test works in its own folder, which makeJobTable
// or a plain write fills before the library is called.
TClientData sampleJob()
{
    TClientData job;
    TClientRecord& r = job.ClientRec;
    r.ClientName = "Harbour Homes";
    r.ClientAddress = "1 Main St";
    r.ClientEmailAddress = "jo@harbour.com.au";
    r.JobAddress = "7 Bay Rd";
    r.RefNo = "12/3.A";
    r.Brief = "Two storey house";
    r.JobCreated = DateTimeValue::fromDate(QDate(2026, 3, 14));
    // Zero is the date not set: the first row read back has no JobDueDate, and the later edit
    // makes it appear.
    r.JobDueDate = 0;
    r.JobStatus = "In Progress";
    // The table's name for this value is BuildingSurveyorAddrMap. The record's name has 26
    // characters, and a Paradox field name can have 25 at most.
    r.BuildingSurveyorAddressMap = "Mel 12 C4";
    r.BuildingSurveyorEmailAddress = "bs@council.vic.gov.au";
    r.ArchitectCompanyName = "Lines & Co";
    // Job has no column, so this text must not turn up in the row. The comparison of the whole row
    // would show it.
    r.Job = "Not in the table";
    return job;
}

} // namespace

TEST(JobTable, FieldsComeInTheRegistersOrder)
{
    const QStringList& names = JobTable::FieldNames();
    // The sum is 79: three job fields, twelve for the client, nine for address and reference,
    // seven for dates and status, then four people with twelve each. The groups therefore start at
    // 0, 3, 15, 24 and 31.
    ASSERT_EQ(names.size(), 3 + 12 + 9 + 7 + 12 * 4);
    EXPECT_EQ(names.mid(0, 5), (QStringList{"JobID", "JobTitle", "JobDirectory", "ClientName", "ClientAddress"}));
    EXPECT_EQ(names.mid(10, 5),
              (QStringList{"ClientPhone", "ClientMobile", "ClientFax", "ClientEmailAddress", "ClientCompanyName"}));
    EXPECT_EQ(names.mid(15, 9), (QStringList{"JobAddress", "JobAddress2", "JobSuburb", "JobPostCode", "JobAddressMap",
                                             "JobState", "RefNo", "Brief", "Brief2"}));
    EXPECT_EQ(names.mid(24, 7), (QStringList{"JobCreated", "JobStatus", "JobInvoiceNumber", "JobCompletionDate",
                                             "JobDueDate", "ProjectType", "JobPhotoPath"}));
    // The people's blocks start at 31 + 12 * n, which gives 31, 43, 55 and 67.
    EXPECT_EQ(names[31], "BuilderName");
    EXPECT_EQ(names.mid(43, 12),
              (QStringList{"BuildingSurveyorName", "BuildingSurveyorAddress", "BuildingSurveyorAddress2",
                           "BuildingSurveyorSuburb", "BuildingSurveyorState", "BuildingSurveyorPostCode",
                           "BuildingSurveyorAddrMap", "BuildingSurveyorPhone", "BuildingSurveyorMobile",
                           "BuildingSurveyorFax", "BuildingSurveyorEmailAddr", "BuildingSurveyorCompName"}));
    EXPECT_EQ(names[55], "GeologistName");
    EXPECT_EQ(names[67], "ArchitectName");
    EXPECT_EQ(names.last(), "ArchitectCompanyName");
    // The list is searched for a whole name, so JobID or JobStatus does not count as a match.
    EXPECT_FALSE(names.contains("Job"));
}

TEST(JobTable, AppendedAndEditedRecordsReadBackWhole)
{
    TestFolder folder;
    EXPECT_FALSE(JobTable::Exists(folder.path()));
    makeJobTable(folder.path(), {{"ZMJ10000000", "First"}, {"ZMJ10000001", "Second"}});
    ASSERT_TRUE(JobTable::Exists(folder.path()));
    QStringList ids;
    ASSERT_TRUE(JobTable::ReadJobIDs(folder.path(), ids));
    EXPECT_EQ(ids, (QStringList{"ZMJ10000000", "ZMJ10000001"}));

    const TClientData job = sampleJob();
    QString error;
    // The ID is not passed in: it follows from the two in the table, ...0 and ...1, giving
    // ZMJ10000002. The title is the file name "12_3_A", while RefNo keeps "12/3.A".
    ASSERT_TRUE(JobTable::AppendJob(folder.path(), "12_3_A", "/jobs/2026/", job, &error)) << error.toStdString();
    const QString file = JobTable::FileName(folder.path());
    QStringList lines = jobTableAsPythonReadsIt(file).split('\n');
    // One line of field names and three records.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], JobTable::FieldNames().join(','));
    EXPECT_EQ(lines[1], "JobID=ZMJ10000000|JobTitle=First");
    EXPECT_EQ(lines[2], "JobID=ZMJ10000001|JobTitle=Second");
    EXPECT_EQ(lines[3], "JobID=ZMJ10000002|JobTitle=12_3_A|JobDirectory=/jobs/2026/|ClientName=Harbour Homes|"
                        "ClientAddress=1 Main St|ClientEmailAddress=jo@harbour.com.au|JobAddress=7 Bay Rd|"
                        "RefNo=12/3.A|Brief=Two storey house|JobCreated=2026-03-14|JobStatus=In Progress|"
                        "BuildingSurveyorAddrMap=Mel 12 C4|BuildingSurveyorEmailAddr=bs@council.vic.gov.au|"
                        "ArchitectCompanyName=Lines & Co");

    TClientData edited = job;
    // Two values differ from the appended job. JobID and JobDirectory are not given to EditJob, so
    // the row must keep what it already holds there.
    edited.ClientRec.ClientName = "Bayside Builders";
    edited.ClientRec.JobDueDate = DateTimeValue::fromDate(QDate(2026, 12, 1));
    bool found = false;
    ASSERT_TRUE(JobTable::EditJob(folder.path(), "12_3_A", edited, found, &error)) << error.toStdString();
    EXPECT_TRUE(found);
    lines = jobTableAsPythonReadsIt(file).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], "JobID=ZMJ10000002|JobTitle=12_3_A|JobDirectory=/jobs/2026/|ClientName=Bayside Builders|"
                        "ClientAddress=1 Main St|ClientEmailAddress=jo@harbour.com.au|JobAddress=7 Bay Rd|"
                        "RefNo=12/3.A|Brief=Two storey house|JobCreated=2026-03-14|JobStatus=In Progress|"
                        "JobDueDate=2026-12-01|BuildingSurveyorAddrMap=Mel 12 C4|"
                        "BuildingSurveyorEmailAddr=bs@council.vic.gov.au|ArchitectCompanyName=Lines & Co");

    // a title matched only in another case is not the job's record
    ASSERT_TRUE(JobTable::EditJob(folder.path(), "12_3_a", edited, found, &error));
    // The earlier edit left this true, so the call has to clear it. A title without a match still
    // returns true; found alone tells the caller.
    EXPECT_FALSE(found);
    ASSERT_TRUE(JobTable::ReadJobIDs(folder.path(), ids));
    // Editing used up no number: the highest ID is still ...2.
    EXPECT_EQ(NextJobID(ids), "ZMJ10000003");
    // no work copy is left behind
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"JobTable.DB"});
}

TEST(JobTable, AnEmptyTableStartsTheNumbersAndADamagedOneIsReportedNotWritten)
{
    TestFolder folder;
    makeJobTable(folder.path());
    QString error;
    ASSERT_TRUE(JobTable::AppendJob(folder.path(), "First", "/jobs/", sampleJob(), &error)) << error.toStdString();
    QStringList ids;
    ASSERT_TRUE(JobTable::ReadJobIDs(folder.path(), ids));
    EXPECT_EQ(ids, QStringList{"ZMJ10000000"});

    // These 18 bytes end before the header fields that a reader of the format needs, so the table
    // must be refused before anything is written.
    TestFolder damaged;
    damaged.write("JobTable.DB", QByteArray("not a table at all"));
    EXPECT_FALSE(JobTable::AppendJob(damaged.path(), "First", "/jobs/", sampleJob(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(damaged.read("JobTable.DB"), "not a table at all");
}
