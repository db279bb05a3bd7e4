// The report through the library's export, as the print-report dialog
// calls it: without a file dialog of the library's own the PDF goes to
// "<job> Report.pdf" beside the job.

#include "ReportFixtures.h"

#include "KelvraCompOutput.h"
#include "core/files/TKXWriter.h"
#include "legacy/KelvraCompOutput/windprinttests/WindPrintFixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace ReportFixtures;

// Runs one exported report call three times against a job on disk: with no module flag set, with
// one set, and with null settings. The order matters, since the PDF must be absent after the first
// call and present after the second. The last call has no check beyond returning.
TEST(PrintReportExport, TheWindPagesOfAJobGoToTheJobsReportFile)
{
    using namespace WindPrintFixture;
    ReportJob job;
    // The fixture's chooser would answer with this same path, so the name check below proves
    // something only once it is gone.
    job.chooser.reset();
    TWindProcess a;
    hip2002(a, QStringLiteral("H1"));
    QByteArray bytes;
    {
        // The inner scope destroys the writer before its bytes are saved.
        TKXWriter writer(&bytes);
        writer.WriteInteger(3);
        writer.WriteInteger(1);
        RazadodozoDataClass::WriteRecord(writer, a.GetWindInputData());
    }
    job.folder.write(QStringLiteral("JOB.WND"), bytes);
    // Named arrays keep the memory behind constData() alive through the calls.
    const QByteArray program = job.folder.path().toLocal8Bit();
    const QByteArray data = job.data.path().toLocal8Bit();
    // nothing chosen: nothing at all
    ::PrintReport(nullptr, nullptr, nullptr, nullptr, &job.design, &job.settings, &job.client, program.constData(),
                  data.constData(), 0, 0, false, false, false, false, false, false, false, false, false, false, false,
                  false, false, false, false, false, false, false, nullptr, nullptr);
    EXPECT_FALSE(QFileInfo::exists(job.pdfFile()));
    ::PrintReport(nullptr, nullptr, nullptr, nullptr, &job.design, &job.settings, &job.client, program.constData(),
                  data.constData(), 2, 0, false, false, true, false, false, false, false, false, false, false, false,
                  false, false, false, false, false, false, false, nullptr, nullptr);
    ASSERT_TRUE(QFileInfo::exists(job.pdfFile()));
    EXPECT_TRUE(qpdfClean(job.pdfFile()));
    const QString text = pdfText(job.pdfFile());
    EXPECT_TRUE(text.contains(QStringLiteral("Building Mark : H1"))) << text.toStdString();
    // The 2 passed after the data path makes the first page number 3; value(0) gives 0 if no pages
    // were read.
    EXPECT_EQ(borderPageNumbers(job.pdfFile()).value(0), 3);
    // The saved total counts the file's pages without that offset, and is empty if nothing was
    // saved.
    EXPECT_EQ(job.savedTotal(), QString::number(pdfPages(job.pdfFile())));
    // no settings: nothing
    ::PrintReport(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, false, false,
                  true, false, false, false, false, false, false, false, false, false, false, false, false, false,
                  false, false, nullptr, nullptr);
}
