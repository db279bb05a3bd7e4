#include "model/materials/KelvraCompTimber.h"

#include "core/files/AtomicSave.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

using namespace KelvraCompTimber;

namespace {

const char* const timberFile =
    "[Species List]\r\nPine=0\r\nJoist=0\r\nOdd=ERROR\r\n\r\n"
    "[AS1720 Properties]\r\nF7=20 12 2.5 18 7900 530\r\nF17=42 25 3.6 36 14000 930 10 4.2 S3\r\n"
    "[LS AS1720 Properties]\r\nF7=20 12 2.5 18 7900 530 8 3 SD6 0 0\r\n"
    "[LS AS1720 Properties Softwood]\r\nF17=0 0\r\n"
    "[Pine]\r\nSoftwood=1\r\nJ2=2\r\nGlueLam=1\r\n"
    "[Pine Depth]\r\n240=0\r\n90=0.9 1 1 1 1 1 1 1\r\n140=0\r\n"
    "[Pine Width]\r\n45=0\r\n35=0\r\n"
    "[Pine Ingrade Properties]\r\nMGP12=28 15 2.6 24 12700 847 10 4.2 SD5\r\nMGP10=17 7.7 2.6 18 10000 667 10 4.2 SD6\r\n"
    "[Joist]\r\nManufactured=1\r\nUse AS1720=0\r\n";

} // namespace

TEST(KelvraCompTimber, ListsAndFlags)
{
    TestFolder folder;
    folder.write(QStringLiteral("TimbProp.dta"), timberFile);
    const QString p = folder.path();
    QStringList list;
    GetAllTimberSpecies(mct_Australia, p, list);
    EXPECT_EQ(list, (QStringList {QStringLiteral("Pine"), QStringLiteral("Joist"), QStringLiteral("Odd")}));
    GetTimberDepthList(mct_Australia, p, QStringLiteral("Pine"), list);
    EXPECT_EQ(list, (QStringList {QStringLiteral("90"), QStringLiteral("140"), QStringLiteral("240")}));
    GetTimberGradeList(mct_Australia, p, QStringLiteral("Pine"), list);
    EXPECT_EQ(list, (QStringList {QStringLiteral("F7"), QStringLiteral("F17"), QStringLiteral("MGP10"), QStringLiteral("MGP12")}));
    GetTimberGradeList(mct_Australia, p, QStringLiteral("Joist"), list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(GetTimberExists(mct_Australia, p, QStringLiteral("pine")));
    EXPECT_FALSE(GetTimberExists(mct_Australia, p, QStringLiteral("Odd"))); // literally "ERROR"
    EXPECT_FALSE(GetTimberManufactured(mct_Australia, p, QString()));
    EXPECT_TRUE(GetTimberManufactured(mct_Australia, p, QStringLiteral("Joist")));
    EXPECT_TRUE(GetTimberIsSoftWood(mct_Australia, p, QStringLiteral("Pine")));
    EXPECT_FALSE(GetTimberGlueLam(mct_Australia, p, QStringLiteral("Joist"))); // newer programs' default
    EXPECT_EQ(GetTimberDeflectionProfile(mct_Australia, p, QStringLiteral("Pine")), QStringLiteral("Standard"));
    EXPECT_EQ(GetTimberJ2(mct_Australia, p, QStringLiteral("Pine"), 120, true, false), QStringLiteral("2"));

    SetUserTimberFile();
    GetAllTimberSpecies(mct_Australia, p, list);
    ClearUserTimberFile();
    EXPECT_TRUE(list.isEmpty()); // "Timber.dta" does not exist
}

TEST(KelvraCompTimber, GradePropertiesAndLoaders)
{
    TestFolder folder;
    folder.write(QStringLiteral("TimbProp.dta"), timberFile);
    const QString p = folder.path();
    EXPECT_EQ(ReadFGradeProperties(mct_Australia, p, QStringLiteral("F7"), false, false),
        QStringLiteral("20 12 2.5 18 7900 530 0 0 0 0 0"));
    // softwood under limit states: a zero first value falls back to the plain table
    EXPECT_EQ(ReadFGradeProperties(mct_Australia, p, QStringLiteral("F17"), true, true),
        QStringLiteral("0 0 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(ReadFGradeProperties(mct_Australia, p, QStringLiteral("F7"), true, true),
        QStringLiteral("20 12 2.5 18 7900 530 8 3 SD6 0 0"));
    EXPECT_EQ(SolveCrossingGrade(mct_Australia, p, QStringLiteral("F17"), false), 14000);
    EXPECT_EQ(SolveCrossingGrade(mct_Australia, p, QStringLiteral("f17"), false), 0);
    EXPECT_EQ(SolveCrossingGrade(mct_Australia, p, QStringLiteral("9000"), false), 9000);
    EXPECT_EQ(ReadFGradeCapacityFactors(mct_NewZealand, p, QStringLiteral("Pine"), 1),
        QStringLiteral("0.80 0.80 0.80 0.80 0.80 0.80 0.80 0.80 0.80 "));

    TTimberDetails rec;
    LoadSolidSectionProperties(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP12"), 90, 35, true, false,
        true, rec);
    EXPECT_EQ(rec.E, QStringLiteral("12700"));
    EXPECT_EQ(rec.SG, QStringLiteral("SD5"));
    EXPECT_EQ(rec.DepthNF, QStringLiteral("0.9 1 1 1 1 1 1 1"));
    EXPECT_EQ(rec.WidthNF, QStringLiteral("0"));
    EXPECT_EQ(rec.Moisture, 15);
    EXPECT_EQ(rec.Thi, 1.0);
    LoadSolidSectionProperties(mct_NewZealand, p, QStringLiteral("Pine"), QStringLiteral("MGP12"), 70, 35, true, false,
        true, rec);
    EXPECT_EQ(rec.DepthNF, QStringLiteral("1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0"));
    EXPECT_EQ(rec.Thi, 0.8);

    TManufacturedDetails missing;
    LoadISectionProperties(mct_Australia, p, QStringLiteral("Joist"), QStringLiteral("none"), false, missing);
    EXPECT_EQ(missing.Depth, 0);
    EXPECT_EQ(missing.Y_Mod, 15200.0);
    EXPECT_EQ(missing.F_B, 18.0);
    EXPECT_EQ(missing.EndBearLengthMin, 35);
    EXPECT_EQ(missing.InterBearLengthMin, 70);
    EXPECT_EQ(missing.K1, (std::array<double, 6> {0.53, 0.88, 1.14, 1.40, 1.75, 1.75}));
    EXPECT_EQ(missing.G, 0.0);
    EXPECT_EQ(missing.CHIShear2, 1.0);
}

TEST(KelvraCompTimber, StoreDeleteAndTheScrambledFile)
{
    TestFolder folder;
    folder.write(QStringLiteral("TimbProp.dta"), timberFile);
    const QString p = folder.path();
    StoreTimber(mct_Australia, p, QStringLiteral("Oak"), true, false, false, false, false, true, false,
        QStringLiteral("2"), QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("F17"), QStringLiteral("240 90"), QStringLiteral("45"), 0, 1, 10, 18, 200000, 0);
    QStringList list;
    GetTimberDepthList(mct_Australia, p, QStringLiteral("Oak"), list);
    EXPECT_EQ(list, (QStringList {QStringLiteral("90"), QStringLiteral("240")}));
    EXPECT_EQ(GetDefaultTimberGrade(mct_Australia, p, QStringLiteral("Oak")), QStringLiteral("F17"));
    DeleteTimber(mct_Australia, p, QStringLiteral("Pine"));
    GetAllTimberSpecies(mct_Australia, p, list);
    EXPECT_EQ(list, (QStringList {QStringLiteral("Joist"), QStringLiteral("Odd"), QStringLiteral("Oak")}));
    GetTimberWidthList(mct_Australia, p, QStringLiteral("Pine"), list);
    EXPECT_TRUE(list.isEmpty());

    const QByteArray plain = folder.read(QStringLiteral("TimbProp.dta"));
    EncryptTimberDataFile(p);
    EXPECT_TRUE(folder.exists(QStringLiteral("Timbprop.sys")));
    EXPECT_NE(folder.read(QStringLiteral("Timbprop.sys")), plain);
    DeencryptTimberDataFile(p);
    EXPECT_EQ(folder.read(QStringLiteral("ZavuData.dta")), plain);
    QFile::remove(folder.file(QStringLiteral("TimbProp.dta")));
    DeencryptTimberDataFile(p); // the newer programs never rebuild a missing work file
    EXPECT_FALSE(folder.exists(QStringLiteral("TimbProp.dta")));
}

// The folder's times are kept in steps of the file system's clock: a file
// made in the same step as the last look leaves the folder's modification
// time as it was. Here the time is put back by hand, so the folder looks
// unchanged by its time whatever the clock's step.
TEST(KelvraCompTimber, AFileMadeWithinTheSameStepAsTheLastLookIsFound)
{
    struct Case {
        const char* name;
        bool settledBeforeTheLook;   // the folder was left alone long before
        bool throughTheSavePath;
    };
    const Case cases[] = {
        {"just changed, another program's write", false, false},
        {"just changed, the suite's save", false, true},
        {"left alone, another program's write", true, false},
        {"left alone, the suite's save", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write(QStringLiteral("TimbProp.dta"), timberFile);
        const QString p = folder.path();
        if (c.settledBeforeTheLook)
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const QByteArray dir = QFile::encodeName(p);
        struct stat before {};
        ASSERT_EQ(::stat(dir.constData(), &before), 0);
        SetUserTimberFile();
        {
            const TimberFileScope scope;
            EXPECT_FALSE(GetTimberExists(mct_Australia, p, QStringLiteral("Pine"))); // no "Timber.dta"
        }
        // the user's file, under another letter case
        const QString user = folder.file(QStringLiteral("TIMBER.DTA"));
        if (c.throughTheSavePath)
            ASSERT_TRUE(AtomicSave::saveFile(user, timberFile));
        else
            folder.write(QStringLiteral("TIMBER.DTA"), timberFile);
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.constData(), times, 0), 0);
        bool found = false;
        QString path;
        {
            const TimberFileScope scope;
            found = GetTimberExists(mct_Australia, p, QStringLiteral("Pine"));
            path = timberFilePath(p);
        }
        ClearUserTimberFile();
        EXPECT_TRUE(found);
        EXPECT_EQ(path, user);
    }
}

TEST(KelvraCompTimber, AScopeReadsTheFileOnceAndSeesItsOwnWrites)
{
    TestFolder folder;
    folder.write(QStringLiteral("TimbProp.dta"), timberFile);
    const QString p = folder.path();
    const QString pine = QStringLiteral("Pine");
    const QByteArray withoutPine = "[Species List]\r\nJoist=0\r\n";
    {
        const TimberFileScope scope;
        EXPECT_TRUE(GetTimberExists(mct_Australia, p, pine));
        // the scope keeps the document it read
        folder.write(QStringLiteral("TimbProp.dta"), withoutPine);
        EXPECT_TRUE(GetTimberExists(mct_Australia, p, pine));
        EXPECT_EQ(GetTimberMoisture(mct_Australia, p, pine), 15);
        // a write of its own goes to the file, and the file is read again
        WriteTimberMoisture(mct_Australia, p, pine, 20);
        EXPECT_EQ(GetTimberMoisture(mct_Australia, p, pine), 20);
        EXPECT_FALSE(GetTimberExists(mct_Australia, p, pine));
        // the user-file switch is a file of its own
        SetUserTimberFile();
        EXPECT_FALSE(GetTimberExists(mct_Australia, p, QStringLiteral("Joist")));
        ClearUserTimberFile();
        EXPECT_TRUE(GetTimberExists(mct_Australia, p, QStringLiteral("Joist")));
    }
    // out of the scope the file on disk is read, also under another case
    folder.write(QStringLiteral("TimbProp.dta"), timberFile);
    EXPECT_TRUE(GetTimberExists(mct_Australia, p, pine));
    ASSERT_TRUE(QFile::rename(folder.file(QStringLiteral("TimbProp.dta")), folder.file(QStringLiteral("timbprop.DTA"))));
    const TimberFileScope scope;
    EXPECT_TRUE(GetTimberExists(mct_Australia, p, pine));
    EXPECT_TRUE(timberFilePath(p).endsWith(QStringLiteral("/timbprop.DTA")));
    // a file that was missing is found once it is there
    folder.write(QStringLiteral("TIMBER.dta"), timberFile);
    SetUserTimberFile();
    const bool userPine = GetTimberExists(mct_Australia, p, pine);
    ClearUserTimberFile();
    EXPECT_TRUE(userPine);
}
