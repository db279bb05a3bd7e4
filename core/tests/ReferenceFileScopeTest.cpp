#include "core/files/ReferenceFileScope.h"

#include "core/files/IniFileCache.h"
#include "core/files/TKXIniFile.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString costOf(const QString& file)
{
    return TKXIniFile(file).ReadString(QStringLiteral("Cost"), QStringLiteral("Bracket"), QStringLiteral("none"));
}

// Outside a scope every read sees the file as it is; inside one the file is
// read once, and the next scope reads it again.
TEST(ReferenceFileScope, AnIniFileChangedOnDiskIsSeenOutsideAScopeAndByTheNextScope)
{
    TestFolder folder;
    const QString file = folder.path() + QStringLiteral("Costs.DTA");
    folder.write(QStringLiteral("Costs.DTA"), "[Cost]\nBracket=1.5\n");
    EXPECT_EQ(costOf(file), QStringLiteral("1.5"));
    folder.write(QStringLiteral("Costs.DTA"), "[Cost]\nBracket=22.75\n");
    EXPECT_EQ(costOf(file), QStringLiteral("22.75"));
    {
        const ReferenceFileScope scope;
        EXPECT_EQ(costOf(file), QStringLiteral("22.75"));
        // another program's change within the scope is not looked for
        folder.write(QStringLiteral("Costs.DTA"), "[Cost]\nBracket=333.125\n");
        EXPECT_EQ(costOf(file), QStringLiteral("22.75"));
        {
            const ReferenceFileScope inner;
            EXPECT_EQ(costOf(file), QStringLiteral("22.75"));
        }
        // the inner scope's end forgets nothing
        EXPECT_EQ(costOf(file), QStringLiteral("22.75"));
    }
    EXPECT_EQ(costOf(file), QStringLiteral("333.125"));
    {
        const ReferenceFileScope next;
        EXPECT_EQ(costOf(file), QStringLiteral("333.125"));
    }
}

// What the suite itself writes within a scope is read back at once.
TEST(ReferenceFileScope, TheSuitesOwnWriteIsSeenWithinTheScope)
{
    TestFolder folder;
    const QString file = folder.path() + QStringLiteral("Costs.DTA");
    folder.write(QStringLiteral("Costs.DTA"), "[Cost]\nBracket=1.5\n");
    const ReferenceFileScope scope;
    EXPECT_EQ(costOf(file), QStringLiteral("1.5"));
    TKXIniFile writer(file);
    ASSERT_TRUE(writer.WriteString(QStringLiteral("Cost"), QStringLiteral("Bracket"), QStringLiteral("4.25")));
    EXPECT_EQ(costOf(file), QStringLiteral("4.25"));
    // a file missing at first is looked for again when it is read next
    const QString later = folder.path() + QStringLiteral("Later.DTA");
    EXPECT_EQ(costOf(later), QStringLiteral("none"));
    folder.write(QStringLiteral("Later.DTA"), "[Cost]\nBracket=9\n");
    EXPECT_EQ(costOf(later), QStringLiteral("9"));
}

TEST(ReferenceFileScope, AFileFoundIsTakenToBeThereUntilTheScopeEnds)
{
    TestFolder folder;
    const QString file = folder.path() + QStringLiteral("Profile.DTA");
    EXPECT_FALSE(ReferenceFileScope::active());
    EXPECT_FALSE(ReferenceFileScope::isFile(file));
    folder.write(QStringLiteral("Profile.DTA"), "x");
    EXPECT_TRUE(ReferenceFileScope::isFile(file));
    ASSERT_TRUE(QFile::remove(file));
    // outside a scope each check goes to the disk
    EXPECT_FALSE(ReferenceFileScope::isFile(file));
    EXPECT_FALSE(ReferenceFileScope::exists(file));
    {
        const ReferenceFileScope scope;
        EXPECT_TRUE(ReferenceFileScope::active());
        EXPECT_FALSE(ReferenceFileScope::isFile(file));
        EXPECT_FALSE(ReferenceFileScope::exists(file));
        // one missing is looked for again
        folder.write(QStringLiteral("Profile.DTA"), "x");
        EXPECT_TRUE(ReferenceFileScope::isFile(file));
        EXPECT_TRUE(ReferenceFileScope::exists(file));
        // one found stays found
        ASSERT_TRUE(QFile::remove(file));
        EXPECT_TRUE(ReferenceFileScope::isFile(file));
        EXPECT_TRUE(ReferenceFileScope::exists(file));
        // a folder is there but is no file
        EXPECT_FALSE(ReferenceFileScope::isFile(folder.path()));
        EXPECT_TRUE(ReferenceFileScope::exists(folder.path()));
        // the suite's own write forgets what was found
        ReferenceFileScope::written(file);
        EXPECT_FALSE(ReferenceFileScope::isFile(file));
    }
    EXPECT_FALSE(ReferenceFileScope::active());
    EXPECT_FALSE(ReferenceFileScope::isFile(file));
}

struct Counter {
    int Value = 0;
};

TEST(ReferenceFileScope, KeptValuesLiveForTheOutermostScopeOrUntilAWrite)
{
    EXPECT_EQ(ReferenceFileScope::kept<Counter>(), nullptr);
    {
        const ReferenceFileScope scope;
        ASSERT_NE(ReferenceFileScope::kept<Counter>(), nullptr);
        ReferenceFileScope::kept<Counter>()->Value = 7;
        {
            const ReferenceFileScope inner;
            EXPECT_EQ(ReferenceFileScope::kept<Counter>()->Value, 7);
        }
        EXPECT_EQ(ReferenceFileScope::kept<Counter>()->Value, 7);
        const std::shared_ptr<Counter> held = ReferenceFileScope::keptShared<Counter>();
        ReferenceFileScope::written(QStringLiteral("/any/file"));
        // a holder keeps its value; the scope's next reader gets a new one
        EXPECT_EQ(held->Value, 7);
        EXPECT_EQ(ReferenceFileScope::kept<Counter>()->Value, 0);
    }
    {
        const ReferenceFileScope next;
        EXPECT_EQ(ReferenceFileScope::kept<Counter>()->Value, 0);
    }
}

} // namespace
