// The reference files the model reads for each candidate of a size search
// (bracket costs, product codes, the database copies of the shipped files)
// are read once while a ReferenceFileScope lives; a file changed between two
// scopes, or between two reads outside one, is read as it is.

#include "core/files/ReferenceFileScope.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TKodrelCodes.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString CostFile = QStringLiteral("COST PROFILES/BRACKET COSTS/DEFAULT.DTA");

double bracketCost(const QString& base)
{
    return TConnectCostData(base, base, QString(), QString(), QStringLiteral("DEFAULT"), false, 1)
        .GetCost(QStringLiteral("JH 45"));
}

TEST(ReferenceFileScopeModel, BracketCostsChangedBetweenScopesAreRead)
{
    TestFolder folder;
    const QString base = folder.path();
    folder.write(CostFile, "[Cost]\r\nJH 45=3.25\r\n");
    EXPECT_EQ(bracketCost(base), 3.25);
    folder.write(CostFile, "[Cost]\r\nJH 45=12.5\r\n");
    EXPECT_EQ(bracketCost(base), 12.5);
    {
        const ReferenceFileScope search;
        EXPECT_EQ(bracketCost(base), 12.5);
        folder.write(CostFile, "[Cost]\r\nJH 45=147.75\r\n");
        EXPECT_EQ(bracketCost(base), 12.5);
    }
    EXPECT_EQ(bracketCost(base), 147.75);
    {
        const ReferenceFileScope next;
        EXPECT_EQ(bracketCost(base), 147.75);
    }
}

QString barCodeOf(const QString& base)
{
    const TKodrelCodes codes(base);
    return codes.records().isEmpty() ? QString() : codes.records().first().Barcode;
}

void writeCodes(const QString& base, const char* bar)
{
    ScriptedPrompts prompts;
    TKodrelCodes codes;
    TKodrelRecord r;
    r.Product = QStringLiteral("PINE-MGP10");
    r.Barcode = QString::fromLatin1(bar);
    codes.records() = {r};
    ASSERT_TRUE(codes.Free(base));
}

TEST(ReferenceFileScopeModel, ProductCodesChangedBetweenScopesAreRead)
{
    TestFolder folder;
    const QString base = folder.path();
    writeCodes(base, "111");
    EXPECT_EQ(barCodeOf(base), QStringLiteral("111"));
    writeCodes(base, "2222");
    EXPECT_EQ(barCodeOf(base), QStringLiteral("2222"));
    {
        const ReferenceFileScope search;
        EXPECT_EQ(barCodeOf(base), QStringLiteral("2222"));
        // another program's copy of the file over it is not looked for
        const QByteArray bytes = folder.read(QStringLiteral("KODRELCODES.SYS"));
        writeCodes(base, "33333");
        const QByteArray changed = folder.read(QStringLiteral("KODRELCODES.SYS"));
        // (the suite's own save is seen at once)
        EXPECT_EQ(barCodeOf(base), QStringLiteral("33333"));
        folder.write(QStringLiteral("KODRELCODES.SYS"), bytes);
        EXPECT_EQ(barCodeOf(base), QStringLiteral("33333"));
        folder.write(QStringLiteral("KODRELCODES.SYS"), changed);
    }
    writeCodes(base, "444444");
    {
        const ReferenceFileScope next;
        EXPECT_EQ(barCodeOf(base), QStringLiteral("444444"));
    }
}

TEST(ReferenceFileScopeModel, ADatabaseFileRemovedBetweenScopesIsCopiedAgain)
{
    TestFolder folder;
    const QString original = folder.path() + QStringLiteral("Original/");
    const QString database = folder.path() + QStringLiteral("Database/");
    folder.write(QStringLiteral("Original/COST PROFILES/TIMBER COSTS/DEFAULT.DTA"), "[Cost]\r\nA=1\r\n");
    const QString name = QStringLiteral("COST PROFILES/TIMBER COSTS/DEFAULT.DTA");
    const QString copy = database + name;
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(database, original, name);
    EXPECT_TRUE(QFile::exists(copy));
    ASSERT_TRUE(QFile::remove(copy));
    // outside a scope every check looks
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(database, original, name);
    EXPECT_TRUE(QFile::exists(copy));
    {
        const ReferenceFileScope search;
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(database, original, name);
        ASSERT_TRUE(QFile::remove(copy));
        // found there once, it is not looked for again in the scope
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(database, original, name);
        EXPECT_FALSE(QFile::exists(copy));
    }
    {
        const ReferenceFileScope next;
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(database, original, name);
        EXPECT_TRUE(QFile::exists(copy));
        // one missing in a scope is copied, and then taken to be there
        ASSERT_TRUE(QFile::remove(copy));
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(database, original, name);
        EXPECT_TRUE(QFile::exists(copy));
    }
}

QString firstItem(const QString& jobs)
{
    TVantreeAdditionalData d;
    d.Load(jobs, QStringLiteral("House"), 1);
    return d.aditionalData().isEmpty() ? QString() : d.aditionalData().first().Description;
}

void saveItem(const QString& jobs, const QString& description)
{
    TVantreeAdditionalData d;
    d.AddPointer(description, QString(), QString(), 2, 1, 5.5, 0, false, false);
    ASSERT_TRUE(d.Save(jobs, QStringLiteral("House")));
}

TEST(ReferenceFileScopeModel, TheJobsAdditionalItemsChangedBetweenScopesAreRead)
{
    TestFolder folder;
    const QString jobs = folder.path();
    saveItem(jobs, QStringLiteral("Bolts"));
    EXPECT_EQ(firstItem(jobs), QStringLiteral("Bolts"));
    saveItem(jobs, QStringLiteral("Packers"));
    EXPECT_EQ(firstItem(jobs), QStringLiteral("Packers"));
    {
        const ReferenceFileScope search;
        EXPECT_EQ(firstItem(jobs), QStringLiteral("Packers"));
        // another program's change is not looked for within the scope
        const QByteArray packers = folder.read(QStringLiteral("House.TAD"));
        saveItem(jobs, QStringLiteral("Strapping"));
        const QByteArray strapping = folder.read(QStringLiteral("House.TAD"));
        folder.write(QStringLiteral("House.TAD"), packers);
        EXPECT_EQ(firstItem(jobs), QStringLiteral("Packers"));
        folder.write(QStringLiteral("House.TAD"), strapping);
        EXPECT_EQ(firstItem(jobs), QStringLiteral("Packers"));
    }
    EXPECT_EQ(firstItem(jobs), QStringLiteral("Strapping"));
    {
        const ReferenceFileScope next;
        EXPECT_EQ(firstItem(jobs), QStringLiteral("Strapping"));
    }
}

} // namespace
