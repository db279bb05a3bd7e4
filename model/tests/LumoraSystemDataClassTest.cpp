#include "model/settings/LumoraSystemDataClass.h"

#include "model/settings/PrinterSelection.h"

#include "SettingsFixtures.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace SettingsFixtures;

namespace {

class FakePrinters final : public PrinterSelection {
public:
    QStringList names;
    QString current;

    QStringList printerNames() const override { return names; }
    QString currentPrinterName() const override { return current; }
    void selectPrinter(const QString& name) override { current = name; }
};

} // namespace

TEST(LumoraSystemData, FirstStartDefaultsAndTheStandardNailsAfterARestart)
{
    TestFolder dir;
    FakePrinters printers;
    printers.names = {"Laser", "Plotter"};
    printers.current = "Laser";
    TLumoraSystemData first(dir.path(), &printers);
    KXFont font;
    first.GetFontRec(font);
    EXPECT_EQ(font.name, "Arial");
    EXPECT_EQ(font.size(), 8);
    KXFont a3;
    a3.name.clear();
    first.GetA3ScheduleFontRec(a3);   // no name yet: takes the print font first
    EXPECT_EQ(a3.name, "Arial");
    EXPECT_EQ(a3.size(), 8);
    EXPECT_EQ(first.GetCurrentPrinter(), "Laser");
    EXPECT_TRUE(first.GetCheckForUpdates());
    EXPECT_EQ(first.GetAutoUpdateNumberOfDaysEdit(), 7);
    EXPECT_EQ(first.GetSalesStaffUserID(), "Sales Staff");
    EXPECT_TRUE(first.SysData.NailDescription[0].isEmpty());
    EXPECT_EQ(first.GetFontRecord().FR_size, 8);
    EXPECT_EQ(first.SysData.A3ScheduleFontRec.FR_size, 8);

    ASSERT_TRUE(first.Save(dir.path()));
    ASSERT_EQ(dir.read("LumoraSystemData.sys").size(), 45772);
    TLumoraSystemData second(dir.path(), &printers);
    EXPECT_EQ(second.SysData.NailDescription[0].toQString(), "3.15x35 nails");
    EXPECT_EQ(second.SysData.NailDescription[3].toQString(), "3.75x50 nails");
    EXPECT_EQ(second.GetMinNumNails_("3.75x40 nails"), 0);
}

TEST(LumoraSystemData, A3ScheduleFontOfANewFileIsArialSeven)
{
    TestFolder dir;
    TLumoraSystemData s(dir.path(), nullptr);
    KXFont a3;   // a named font leaves the A3 record as it is
    s.GetA3ScheduleFontRec(a3);
    EXPECT_EQ(a3.name, "Arial");
    EXPECT_EQ(a3.size(), 7);
}

TEST(LumoraSystemData, FullRecordLoadsAtItsOffsetsAndSavesByteForByte)
{
    TestFolder dir;
    const QByteArray original = fixture("LumoraSystemData.sys");
    ASSERT_EQ(original.size(), 45772);
    dir.write("LumoraSystemData.sys", original);

    TLumoraSystemData s(dir.path(), nullptr);
    EXPECT_EQ(s.GetLastFileName(), "Job 7");
    EXPECT_EQ(s.GetLastFilePath(), "/jobs/current/");
    EXPECT_EQ(s.GetFontRecord().FR_name.toQString(), "Courier New");
    EXPECT_EQ(s.GetFontRecord().FR_style, 0b0101);
    EXPECT_EQ(s.GetUserDetailsUserStr_(), QString::fromUtf8("Renée"));
    EXPECT_EQ(s.GetUserDetailsPostCode(), "3000");
    EXPECT_EQ(s.GetSchedPictWidth(), 302);
    EXPECT_EQ(s.GetEmailaddress_(), "office@example.com");
    EXPECT_EQ(s.GetSuburb(), "Carlton");
    EXPECT_EQ(s.GetPrintScale(), 100);
    EXPECT_EQ(s.GetAutoSaveDelay(), 15);
    EXPECT_EQ(s.GetA3Printer(), "A3 Plotter");
    EXPECT_EQ(s.SysData.A3ScheduleFontRec.FR_size, 7);
    EXPECT_EQ(s.GetMinNumNails_("Screw 10g"), 500);
    EXPECT_EQ(s.GetMinNumNails_("3.15x35 nails"), 100);
    EXPECT_EQ(s.GetMinNumNails_("screw 10g"), 0);   // case counts
    EXPECT_EQ(s.GetVantreeCustomerNumber(), "C12345");
    EXPECT_EQ(s.GetDefaultCostIncreaseEdit_(), 12.5);
    EXPECT_EQ(s.GetUserFromList(10), "User 10");
    EXPECT_EQ(s.GetUserSignatureFileInList(3), "/sig/3.bmp");
    EXPECT_EQ(s.GetUserRegNoInList(10), "RN10");
    EXPECT_EQ(s.GetUserFromList(0), "");
    EXPECT_EQ(s.GetOrdano_Branch_ID(), "BR-01");
    EXPECT_EQ(s.GetUserDetailsEngineerRegNo(), "NPER-9");
    EXPECT_EQ(s.GetAutoUpdateNumberOfDaysEdit(), 14);
    EXPECT_FALSE(s.GetCheckForUpdates());
    EXPECT_EQ(s.GetSalesStaffUserID(), "Staff 1");
    EXPECT_EQ(s.GetPDFPrinter(), "PDF Writer");
    QString path;
    QString name;
    s.GetLastFile(10, path, name);
    EXPECT_EQ(path, "/jobs/10/");
    EXPECT_EQ(name, "Job 10");

    ASSERT_TRUE(s.Save(dir.path()));
    EXPECT_EQ(dir.read("LumoraSystemData.sys"), original);   // reserved areas included
}

TEST(LumoraSystemData, OlderShortFileGetsTheStandardNailsAndUpdateDefaults)
{
    TestFolder dir;
    dir.write("LumoraSystemData.sys", fixture("LumoraSystemData_old.sys"));
    TLumoraSystemData s(dir.path(), nullptr);
    EXPECT_EQ(s.GetLastFileName(), "Job 7");
    EXPECT_EQ(s.GetMinNumNails_("3.15x35 nails"), 10);
    EXPECT_EQ(s.GetMinNumNails_("3.75x35 nails"), 20);
    EXPECT_EQ(s.GetMinNumNails_("3.75x40 nails"), 30);
    EXPECT_EQ(s.GetMinNumNails_("3.75x50 nails"), 40);
    EXPECT_TRUE(s.SysData.NailDescription[4].isEmpty());
    EXPECT_TRUE(s.GetCheckForUpdates());
    EXPECT_EQ(s.GetAutoUpdateNumberOfDaysEdit(), 7);
    EXPECT_EQ(s.GetSalesStaffUserID(), "Sales Staff");
    EXPECT_TRUE(s.GetPDFPrinter().isEmpty());
}

TEST(LumoraSystemData, LastFileListMovesAJobToTheTop)
{
    TestFolder dir;
    dir.write("LumoraSystemData.sys", fixture("LumoraSystemData.sys"));
    TLumoraSystemData s(dir.path(), nullptr);

    s.PutLastFileName("/JOBS/8/", "job 8");   // the eighth, found without regard to case
    QString path;
    QString name;
    s.GetLastFile(1, path, name);
    EXPECT_EQ(path, "/JOBS/8/");
    EXPECT_EQ(name, "job 8");
    for (int i = 2; i <= 8; ++i) {
        SCOPED_TRACE(i);
        s.GetLastFile(i, path, name);
        EXPECT_EQ(name, QStringLiteral("Job %1").arg(i - 1));
    }
    for (int i : {9, 10}) {
        s.GetLastFile(i, path, name);
        EXPECT_EQ(name, QStringLiteral("Job %1").arg(i));
    }
    EXPECT_EQ(s.GetLastFileName(), "job 8");
    EXPECT_EQ(s.GetLastFilePath(), "/JOBS/8/");

    s.PutLastFileName("/new/", "New job");
    s.GetLastFile(10, path, name);
    EXPECT_EQ(name, "Job 9");   // the oldest dropped
    s.GetLastFile(0, path, name);
    EXPECT_TRUE(path.isEmpty() && name.isEmpty());
    s.GetLastFile(11, path, name);
    EXPECT_TRUE(path.isEmpty() && name.isEmpty());

    const QString longPath = QStringLiteral("/") + QString(300, QLatin1Char('p')) + QStringLiteral("/");
    s.PutLastFileName(longPath, "Deep");
    EXPECT_EQ(s.SysData.LastFilePath1.length(), 255);
    EXPECT_EQ(s.GetLastFilePath(), longPath);
    s.GetLastFile(1, path, name);
    EXPECT_EQ(path, longPath);
}

// A last job or a job of the last-file list whose stored name leads out of
// its folder is dropped with a message when the settings are read.
TEST(LumoraSystemData, StoredJobNamesLeadingOutOfTheirFoldersAreDropped)
{
    TestFolder dir;
    {
        TLumoraSystemData s(dir.path(), nullptr);
        s.PutLastFileName("/jobs/", "Kept");
        s.PutLastFileName("/jobs/", "/etc/passwd");
        s.PutLastFileName("/jobs/", "Also kept");
        s.PutLastFileName("/jobs/", "../../home/x");
        ASSERT_TRUE(s.Save(dir.path()));
    }
    ScriptedPrompts prompts;
    TLumoraSystemData s(dir.path(), nullptr);
    ASSERT_EQ(prompts.texts().size(), 3) << prompts.texts().join(u'|').toStdString(); // last job and two entries
    for (const QString& text : prompts.texts())
        EXPECT_TRUE(text.contains(QStringLiteral("so it is not used"))) << text.toStdString();
    EXPECT_TRUE(s.GetLastFileName().isEmpty());
    EXPECT_TRUE(s.GetLastFilePath().isEmpty());
    QStringList names;
    for (int i = 1; i <= 10; ++i) {
        QString path;
        QString name;
        s.GetLastFile(i, path, name);
        if (!name.isEmpty())
            names.append(path + name);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("/jobs/Also kept"), QStringLiteral("/jobs/Kept")}));
}

TEST(LumoraSystemData, PrinterSelectionFallsBackToTheCurrentPrinter)
{
    TestFolder dir;
    TLumoraSystemData s(dir.path(), nullptr);
    FakePrinters printers;
    EXPECT_FALSE(s.SetCurrentPrinter(&printers));   // no printers listed

    printers.names = {"Laser", "Plotter", "PDF"};
    printers.current = "Laser";
    s.PutCurrentPrinter("Plotter");
    EXPECT_TRUE(s.SetCurrentPrinter(&printers));
    EXPECT_EQ(printers.current, "Plotter");

    s.PutCurrentPrinter("Gone");
    EXPECT_FALSE(s.SetCurrentPrinter(&printers));
    EXPECT_EQ(s.GetCurrentPrinter(), "Plotter");

    s.PutPDFPrinter("PDF");
    EXPECT_TRUE(s.SetPDFPrinter(&printers));
    EXPECT_EQ(printers.current, "PDF");
    s.PutA3Printer("Missing A3");
    EXPECT_FALSE(s.SetA3Printer(&printers));
    EXPECT_EQ(printers.current, "Plotter");   // the stored ordinary printer
}

TEST(LumoraSystemData, NailMinimums)
{
    TestFolder dir;
    TLumoraSystemData s(dir.path(), nullptr);
    s.PutMinNumNails_("Nail A", 5);
    s.PutMinNumNails_("Nail B", 6);
    s.PutMinNumNails_("Nail A", 7);
    EXPECT_EQ(s.SysData.NailDescription[0].toQString(), "Nail A");
    EXPECT_EQ(s.SysData.NailDescription[1].toQString(), "Nail B");
    EXPECT_EQ(s.GetMinNumNails_("Nail A"), 7);
    EXPECT_EQ(s.GetMinNumNails_("Nail B"), 6);
    EXPECT_EQ(s.GetMinNumNails_("Nail C"), 0);

    for (int i = 2; i < LumoraSystemDataClass::NailCount; ++i)
        s.PutMinNumNails_(QStringLiteral("N%1").arg(i), i);
    EXPECT_EQ(s.GetMinNumNails_("N100"), 100);
    s.PutMinNumNails_("One too many", 1);   // the table is full: not added
    EXPECT_EQ(s.GetMinNumNails_("One too many"), 0);
    EXPECT_EQ(s.GetMinNumNails_("N100"), 100);
}

TEST(LumoraSystemData, DataBaseFolderAndItsLocalCopyOnAnotherFileSystem)
{
    TestFolder dir;
    TLumoraSystemData s(dir.path(), nullptr);
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path(), false), dir.path());   // none stored

    s.PutDataBaseSystemPath(dir.path() + "missing/");
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path(), false), dir.path());

    QDir(dir.path()).mkdir("db");
    s.PutDataBaseSystemPath(dir.path() + "db/");   // same file system
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path(), false), dir.path() + "db/");
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path(), true), dir.path() + "db/");

    // /proc is a file system of its own on every Linux system.
    ASSERT_TRUE(LumoraSystemDataClass::OnAnotherFileSystem("/proc/", dir.path()));
    s.PutDataBaseSystemPath("/proc/");
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path(), false), dir.path() + "Temp Database/");
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path(), true), "/proc/");
}

TEST(LumoraSystemData, EmptyingTheLocalCopyTouchesThatFolderOnly)
{
    TestFolder dir;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile keep(outside.path() + "/keep.dta");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("x");
    keep.close();

    dir.write("Temp Database/TimbProp.dta", "a");
    dir.write("Temp Database/COST PROFILES/BRACKET COSTS/p.dta", "b");
    ASSERT_TRUE(QFile::link(outside.path(), dir.file("Temp Database/COST PROFILES/link")));
    ASSERT_TRUE(QFile::link(outside.path() + "/keep.dta", dir.file("Temp Database/keep-link.dta")));

    EXPECT_TRUE(LumoraSystemDataClass::EmptyLocalDataBaseCopy(dir.path()));
    EXPECT_FALSE(QFileInfo::exists(dir.file("Temp Database")));
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/keep.dta"));

    // The copy itself a link to a folder elsewhere: nothing is removed.
    ASSERT_TRUE(QFile::link(outside.path(), dir.file("Temp Database")));
    LumoraSystemDataClass::EmptyLocalDataBaseCopy(dir.path());
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/keep.dta"));
    EXPECT_TRUE(QFileInfo(dir.file("Temp Database")).isSymLink());
}

TEST(LumoraSystemData, FileNamedInAnotherLetterCaseIsReadAndSavedOver)
{
    TestFolder dir;
    const QByteArray original = fixture("LumoraSystemData.sys");
    dir.write("lumorasystemdata.sys", original);
    TLumoraSystemData s(dir.path(), nullptr);
    EXPECT_EQ(s.GetLastFileName(), "Job 7");
    ASSERT_TRUE(s.Save(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lumorasystemdata.sys"});
    EXPECT_EQ(dir.read("lumorasystemdata.sys"), original);
}
