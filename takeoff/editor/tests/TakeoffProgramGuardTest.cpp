/*
 * Two guards on one folder share a lock file: the holder may ask again, the other is refused until
 * the holder is destroyed, which also removes the file.
 */
#include "dialogs/TakeoffProgramGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TakeoffProgramGuard, SecondCopyIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir folder;
    auto first = std::make_unique<TakeoffProgramGuard>(folder.path());
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->tryAcquire()) << "the holder keeps it";
    TakeoffProgramGuard second(folder.path());
    EXPECT_EQ(second.lockFile(), first->lockFile());
    EXPECT_FALSE(second.tryAcquire());
    first.reset();
    EXPECT_FALSE(QFile::exists(second.lockFile()));
    EXPECT_TRUE(second.tryAcquire());
}
