// The core's writers on a disk that fills up part way: the ini files, the
// file copy and the scrambled copies of reference files.
#include "core/files/KelvraFileCopy.h"
#include "core/files/TKXIniFile.h"

#include "testsupport/FullDiskWriters.h"

#include <gtest/gtest.h>

using namespace FullDiskWriters;

TEST(FullDiskSave, CoreWritersReportTheFailureAndKeepTheOldFile)
{
    const QByteArray ini = "; settings\r\n[Main]\r\nName=first\r\n";
    expectEachKeepsItsFile({
        {"ini key",
         [&](const TestFolder& f) {
             f.write(QStringLiteral("Job.ini"), ini);
             return QStringLiteral("Job.ini");
         },
         [](const TestFolder& f) {
             TKXIniFile file(f.file(QStringLiteral("Job.ini")));
             const bool saved = file.WriteString(QStringLiteral("Main"), QStringLiteral("Name"), QStringLiteral("second"));
             return Outcome{saved, file.lastError()};
         },
         QStringLiteral("Job.ini")},
        {"ini written afresh",
         [&](const TestFolder& f) {
             f.write(QStringLiteral("Job.ini"), ini);
             return QStringLiteral("Job.ini");
         },
         [](const TestFolder& f) {
             TKXIniFile file(f.file(QStringLiteral("Job.ini")));
             file.beginFreshUpdate();
             file.WriteString(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("value"));
             const bool saved = file.endUpdate();
             return Outcome{saved, file.lastError()};
         },
         QStringLiteral("Job.ini")},
        {"ini written afresh on a thread of its own",
         [&](const TestFolder& f) {
             f.write(QStringLiteral("Job.ini"), ini);
             return QStringLiteral("Job.ini");
         },
         [](const TestFolder& f) {
             TKXIniFile file(f.file(QStringLiteral("Job.ini")));
             file.beginFreshUpdateInBackground();
             for (int n = 0; n < 2000; ++n)
                 file.WriteString(QStringLiteral("Other"), QString::number(n), QStringLiteral("a value of some length"));
             file.endUpdateInBackground();
             const bool saved = file.waitForUpdate();
             return Outcome{saved, file.lastError()};
         },
         QStringLiteral("Job.ini")},
        {"file copy",
         [](const TestFolder& f) {
             f.write(QStringLiteral("Job.bak"), "the backup");
             f.write(QStringLiteral("Job.NBM"), QByteArray(5000, 'm'));
             return QStringLiteral("Job.bak");
         },
         [](const TestFolder& f) {
             ScriptedPrompts prompts;
             const bool saved = KelvraFileCopy::CopyFile(f.file(QStringLiteral("Job.NBM")), f.file(QStringLiteral("Job.bak")));
             return Outcome{saved, lastPrompt(prompts)};
         },
         QStringLiteral("Error copying file")},
        {"scrambled copy",
         [](const TestFolder& f) {
             f.write(QStringLiteral("Notes.sys"), "scrambled before");
             f.write(QStringLiteral("Notes.dta"), "[Notes]\r\nN1=plain\r\n");
             return QStringLiteral("Notes.sys");
         },
         [](const TestFolder& f) {
             QString error;
             const bool saved = KelvraFileCopy::EncryptINIFile(f.file(QStringLiteral("Notes.dta")),
                                                               f.file(QStringLiteral("Notes.sys")), &error);
             return Outcome{saved, error};
         },
         QStringLiteral("Notes.sys")},
    });
}
