#include "core/files/FileStamp.h"

#include "core/files/AtomicSave.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

// What the suite writes itself gives the file and its folder a stamp no
// earlier one had, also where the disk's own record would not tell: the
// count goes by the path, whichever way the path is spelt.
TEST(FileStamp, TheSuitesOwnWriteGivesTheFileAndItsFolderANewStamp)
{
    TestFolder folder;
    folder.write(QStringLiteral("Costs.DTA"), "[Cost]\nBracket=1.5\n");
    folder.write(QStringLiteral("Other.DTA"), "[Cost]\nBracket=2.5\n");
    const QString file = folder.file(QStringLiteral("Costs.DTA"));
    const FileStamp fileBefore = FileStamp::ofFile(file);
    const FileStamp folderBefore = FileStamp::ofFolder(folder.path());
    const FileStamp otherBefore = FileStamp::ofFile(folder.file(QStringLiteral("Other.DTA")));
    ASSERT_TRUE(fileBefore.exists);
    EXPECT_EQ(FileStamp::ofFile(file), fileBefore) << "a stamp taken again is the same";

    // nothing on disk changes: only the suite says it wrote the file
    FileStamp::noteWritten(folder.path() + QStringLiteral("sub/../Costs.DTA"));
    const FileStamp fileAfter = FileStamp::ofFile(file);
    EXPECT_NE(fileAfter, fileBefore);
    EXPECT_NE(FileStamp::ofFolder(folder.path()), folderBefore);
    EXPECT_EQ(FileStamp::ofFile(folder.file(QStringLiteral("Other.DTA"))), otherBefore) << "another file is as it was";
    EXPECT_EQ(FileStamp::ofFile(file), fileAfter);

    // a relative spelling of the path counts the same
    const QString kept = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    FileStamp::noteWritten(QStringLiteral("Costs.DTA"));
    QDir::setCurrent(kept);
    EXPECT_NE(FileStamp::ofFile(file), fileAfter);
}

// Every save of the atomic-save helper counts, twice within one clock step
// and with contents of the same size included.
TEST(FileStamp, EverySaveOfTheAtomicSaveHelperGivesANewStamp)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("Costs.DTA"));
    QList<FileStamp> stamps;
    for (const char* bytes : {"[Cost]\nBracket=1.5\n", "[Cost]\nBracket=2.5\n", "[Cost]\nBracket=1.5\n"}) {
        ASSERT_TRUE(AtomicSave::saveFile(file, bytes));
        stamps.append(FileStamp::ofFile(file));
    }
    for (int i = 0; i < stamps.size(); ++i)
        for (int j = i + 1; j < stamps.size(); ++j)
            EXPECT_NE(stamps.at(i), stamps.at(j)) << i << " and " << j;
    EXPECT_EQ(stamps.last().suiteWrites, stamps.first().suiteWrites + 2);
}
