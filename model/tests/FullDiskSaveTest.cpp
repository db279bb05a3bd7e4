// Every writer of the model, on a disk that fills up part way: the save
// says so, the old file stays byte for byte, no temporary file is left.
#include "model/jobs/KelvraCompClientData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/settings/KelvraCompLineSetupDataClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/settings/TakeoffSystemDataClass.h"

#include "testsupport/FullDiskWriters.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace FullDiskWriters;

const QString Job = QStringLiteral("Job");

TBeamDetails mark(const char* name)
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = name;
    m.LD_Mark = name;
    m.Description = QStringLiteral("member ") + QLatin1String(name);
    m.CrossingStr = QStringLiteral("0 0 0 0 ");
    m.NaturalFrequencyFactors = QStringLiteral("0");
    return m;
}

SECT_DATA steelSize(const char* name, double depth)
{
    SECT_DATA r;
    r.SD_name = QLatin1String(name);
    r.SD_depth = depth;
    r.SD_width = 165;
    r.SD_Mass = 25.5;
    return r;
}

const QList<Writer>& writers()
{
    static const QList<Writer> table = {
        {"job header",
         [](const TestFolder& f) {
             TLumoraClientdata header;
             header.ClientdataRecord.DetailerName = QStringLiteral("First");
             EXPECT_TRUE(header.Save(f.path(), Job, f.path(), f.path(), f.path(), 0));
             return Job + QStringLiteral(".TCT");
         },
         [](const TestFolder& f) {
             TLumoraClientdata header;
             header.ClientdataRecord.DetailerName = QStringLiteral("Second, with a longer name");
             const bool saved = header.Save(f.path(), Job, f.path(), f.path(), f.path(), 0);
             return Outcome{saved, header.lastError()};
         },
         QStringLiteral("Job.TCT")},
        {"job details",
         [](const TestFolder& f) {
             TClientData details;
             details.PutClientName(QStringLiteral("First"));
             EXPECT_TRUE(details.Save(f.path(), Job));
             return Job + QStringLiteral(".KJX");
         },
         [](const TestFolder& f) {
             TClientData details;
             details.PutClientName(QStringLiteral("Second"));
             const bool saved = details.Save(f.path(), Job);
             return Outcome{saved, details.lastError()};
         },
         QStringLiteral("Job.KJX")},
        {"design settings",
         [](const TestFolder& f) {
             TSystemData settings;
             EXPECT_TRUE(settings.Save(f.path()));
             return QStringLiteral("Kelvrasys.sys");
         },
         [](const TestFolder& f) {
             TSystemData settings;
             const bool saved = settings.Save(f.path());
             return Outcome{saved, settings.lastError()};
         },
         QStringLiteral("Kelvrasys.sys")},
        {"program settings",
         [](const TestFolder& f) {
             TKelvraSystemData settings(f.path());
             settings.PutCompany(QStringLiteral("First"));
             EXPECT_TRUE(settings.Save(f.path(), QString()));
             return QStringLiteral("Kelvraprogram.sys");
         },
         [](const TestFolder& f) {
             TKelvraSystemData settings(f.path());
             settings.PutCompany(QStringLiteral("Second"));
             const bool saved = settings.Save(f.path(), QString());
             return Outcome{saved, settings.lastError()};
         },
         QStringLiteral("Kelvraprogram.sys")},
        {"takeoff settings record",
         [](const TestFolder& f) {
             TTakeoffSystemdata settings;
             settings.Load(f.path());
             EXPECT_TRUE(settings.Save(f.path()));
             return QStringLiteral("Takesys.sys");
         },
         [](const TestFolder& f) {
             TTakeoffSystemdata settings;
             settings.Load(f.path());
             const bool saved = settings.Save(f.path());
             return Outcome{saved, settings.lastError()};
         },
         QStringLiteral("Takesys.sys")},
        {"line set-ups",
         [](const TestFolder& f) {
             TLineSetupDataClass setups(f.path(), QStringLiteral("Default"));
             return QStringLiteral("LineData.sys");
         },
         [](const TestFolder& f) {
             ScriptedPrompts prompts;
             TLineSetupDataClass setups(f.path(), QStringLiteral("Default"));
             setups.GetPrinterSetupRecord().PrinterName = QStringLiteral("Plotter");
             const bool saved = setups.WriteData(f.path());
             return Outcome{saved, lastPrompt(prompts)};
         },
         QStringLiteral("Data has not been saved.")},
        {"ancillary members",
         [](const TestFolder& f) {
             EXPECT_TRUE(KelvraCompAncillaryMemberTransfer::SaveAncilMark(f.path(), Job, QStringLiteral("A1"),
                                                                          QStringLiteral("90x45"), QStringLiteral("lintel"),
                                                                          QString(), 0));
             return QFileInfo(KelvraCompAncillaryMemberTransfer::ancillaryFile(f.path(), Job)).fileName();
         },
         [](const TestFolder& f) {
             const bool saved = KelvraCompAncillaryMemberTransfer::SaveAncilMark(
                 f.path(), Job, QStringLiteral("A2"), QStringLiteral("140x45"), QStringLiteral("beam"), QString(), 1);
             return Outcome{saved, QStringLiteral("not reported")};
         },
         QStringLiteral("not reported")},
        {"member file",
         [](const TestFolder& f) {
             TBeamDetails first = mark("B1");
             KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, f.path(), Job, {}, first);
             return Job + QStringLiteral(".NBM");
         },
         [](const TestFolder& f) {
             ScriptedPrompts prompts;
             TBeamDetails second = mark("C1");
             const bool saved = KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, f.path(), Job, {}, second);
             return Outcome{saved, lastPrompt(prompts)};
         },
         QStringLiteral("Job.NBM\nData has not been saved.")},
        {"steel sizes",
         [](const TestFolder& f) {
             EXPECT_TRUE(KelvraCompSteel::StoreNewSteelSection(f.path(), QStringLiteral("Universal Beams"),
                                                               QStringLiteral("UB"), QStringLiteral("Universal Beam")));
             KelvraCompSteel::StoreSteelSizeProperties(f.path(), QStringLiteral("Universal Beams"),
                                                       steelSize("200UB25.4", 203));
             return QFileInfo(KelvraCompSteel::steelSizeFileName(f.path(), QStringLiteral("UB"))).fileName();
         },
         [](const TestFolder& f) {
             ScriptedPrompts prompts;
             KelvraCompSteel::StoreSteelSizeProperties(f.path(), QStringLiteral("Universal Beams"),
                                                       steelSize("250UB31.4", 252));
             return Outcome{std::nullopt, lastPrompt(prompts)};
         },
         QStringLiteral("Error Writing 250UB31.4 Universal Beams.")},
        {"timber lists",
         [](const TestFolder& f) {
             TNewLumoraTimberSize lists(mct_Australia, f.path());
             lists.PutMark(QStringLiteral("Stock"));
             lists.SaveMark(mct_Australia, f.path(), false);
             return QFileInfo(TNewLumoraTimberSize::listFileName(mct_Australia, f.path())).fileName();
         },
         [](const TestFolder& f) {
             ScriptedPrompts prompts;
             TNewLumoraTimberSize lists(mct_Australia, f.path());
             lists.PutMark(QStringLiteral("Special order"));
             lists.SaveMark(mct_Australia, f.path(), false);
             return Outcome{std::nullopt, lastPrompt(prompts)};
         },
         QStringLiteral("VANR TIMBER LIST.SYS")},
        {"short-cut notes copy",
         [](const TestFolder& f) {
             f.write(TakeoffShortCutNoteUnit::FileName, "[Notes]\r\nN1=first\r\n");
             return TakeoffShortCutNoteUnit::FileName;
         },
         [](const TestFolder& f) {
             // the working copy in the data-base folder goes to the program folder, quietly
             f.write(QStringLiteral("db/") + TakeoffShortCutNoteUnit::FileName, "[Notes]\r\nN1=second\r\n");
             TakeoffShortCutNoteUnit::CopyShortCutNoteToLocalComputerDrive(f.path(), f.file(QStringLiteral("db/")),
                                                                           f.file(QStringLiteral("db/")));
             return Outcome{std::nullopt, QStringLiteral("not reported")};
         },
         QStringLiteral("not reported")},
    };
    return table;
}

} // namespace

TEST(FullDiskSave, EveryWriterReportsTheFailureAndKeepsTheOldFile)
{
    FullDiskWriters::expectEachKeepsItsFile(writers());
}

// The same on a real file system too small for the file, where one can be
// mounted: the job header and the job details.
TEST(FullDiskSave, ARealFullFileSystemKeepsTheJobFiles)
{
    SmallFileSystem disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    TestFolder program;
    const QString folder = disk.path();

    TLumoraClientdata header;
    header.ClientdataRecord.DetailerName = QStringLiteral("First");
    ASSERT_TRUE(header.Save(folder, Job, folder, folder, folder, 0)) << header.lastError().toStdString();
    TClientData details;
    details.PutClientName(QStringLiteral("First"));
    ASSERT_TRUE(details.Save(folder, Job)) << details.lastError().toStdString();
    auto read = [&](const QString& name) {
        QFile f(folder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray tct = read(QStringLiteral("Job.TCT"));
    const QByteArray kjx = read(QStringLiteral("Job.KJX"));
    ASSERT_FALSE(tct.isEmpty());
    ASSERT_FALSE(kjx.isEmpty());

    // texts that make each file larger than the whole file system
    const QString longText(70000, u'x');
    header.ClientdataRecord.DetailerName = longText;
    EXPECT_FALSE(header.Save(folder, Job, folder, folder, folder, 0));
    EXPECT_TRUE(header.lastError().contains(QStringLiteral("Job.TCT"))) << header.lastError().toStdString();
    details.PutClientName(longText);
    EXPECT_FALSE(details.Save(folder, Job));
    EXPECT_TRUE(details.lastError().contains(QStringLiteral("Job.KJX"))) << details.lastError().toStdString();

    EXPECT_EQ(read(QStringLiteral("Job.TCT")), tct);
    EXPECT_EQ(read(QStringLiteral("Job.KJX")), kjx);
    EXPECT_TRUE(saveTemporaries(folder).isEmpty());
}
