#include "model/jobs/JobFileOperations.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace JobFileOperations;

TEST(JobFileOperations, IllegalCharactersBecomeBlanksAndTheLengthStays)
{
    EXPECT_EQ(CheckFileNameForIllegalCharacters(QStringLiteral("a/b:c")), QStringLiteral("a b c"));
    EXPECT_EQ(CheckFileNameForIllegalCharacters(QStringLiteral("\\*?<>|\"")), QString(7, QLatin1Char(' ')));
    EXPECT_EQ(CheckFileNameForIllegalCharacters(QStringLiteral("Lot 12")), QStringLiteral("Lot 12"));
}

TEST(JobFileOperations, SaveFileAsCopiesExactlyTheFilesTheJobHas)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    folder.write(QStringLiteral("J1.TCT"), "header");
    folder.write(QStringLiteral("J1.TOFN"), "model");
    folder.write(QStringLiteral("J1Cost.DTA"), "costs");
    folder.write(QStringLiteral("J1.TO_"), "a backup is not part of the job");

    EXPECT_EQ(SaveFileAs(folder.path(), QStringLiteral("J1"), folder.path(), QStringLiteral("J2")), 3);
    EXPECT_EQ(folder.read(QStringLiteral("J2.TCT")), QByteArray("header"));
    EXPECT_EQ(folder.read(QStringLiteral("J2.TOFN")), QByteArray("model"));
    EXPECT_EQ(folder.read(QStringLiteral("J2Cost.DTA")), QByteArray("costs"));
    EXPECT_FALSE(folder.exists(QStringLiteral("J2.TO_")));
    EXPECT_FALSE(folder.exists(QStringLiteral("J2.TOF")));

    // the same job: nothing is copied, nothing is touched
    EXPECT_EQ(SaveFileAs(folder.path(), QStringLiteral("J1"), folder.path(), QStringLiteral("J1")), 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 7);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(JobFileOperations, RecentFileCaptionsKeepTo29Characters)
{
    struct Case { const char* folder; const char* name; const char* current; const char* expected; };
    const Case cases[] = {
        // in the current job's folder: the name alone
        {"C:\\Jobs\\", "House", "C:\\Jobs\\", "House"},
        {"C:\\Jobs\\", "House", "D:\\", "C:\\Jobs\\House"},
        // the next folder up would pass 29 characters
        {"C:\\Work\\Clients\\North Site\\2021\\", "Lot 12 Main Street", "", "C:\\..\\2021\\Lot 12 Main Street"},
        {"C:\\Work\\Clients\\North Site\\2021\\", "A very long job name of 30 chs", "", "C:\\..\\A very long job name of 30 chs"},
        {"/home/kim/Work/Clients/North/2021/", "Lot 12 Main", "", "/../North/2021/Lot 12 Main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString caption = RecentFileCaption(QString::fromLatin1(c.folder), QString::fromLatin1(c.name),
                                                  QString::fromLatin1(c.current));
        EXPECT_EQ(caption, QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(QStringLiteral("C:\\..\\2021\\Lot 12 Main Street").size(), RecentFileCaptionLimit);
}

TEST(JobFileOperations, RecentFileItemsShowUpToTheFirstEmptyEntry)
{
    TestFolder folder;
    TLumoraSystemData settings(folder.path(), nullptr);
    TRecentFileItem separator;
    std::array<TRecentFileItem, 10> items;
    QList<TRecentFileItem*> pointers;
    for (auto& i : items) {
        i.Visible = true;
        pointers.append(&i);
    }
    SetLastFileMenuItems(settings, separator, pointers);
    EXPECT_FALSE(separator.Visible);
    for (const auto& i : items)
        EXPECT_FALSE(i.Visible);

    settings.PutLastFileName(QStringLiteral("/jobs/a/"), QStringLiteral("One"));
    settings.PutLastFileName(QStringLiteral("/jobs/b/"), QStringLiteral("Two"));
    settings.PutLastFileName(QStringLiteral("/jobs/a/"), QStringLiteral("Three"));
    SetLastFileMenuItems(settings, separator, pointers);
    EXPECT_TRUE(separator.Visible);
    const QStringList expected = {QStringLiteral("Three"), QStringLiteral("/jobs/b/Two"), QStringLiteral("One")};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[std::size_t(i)].Visible, i < 3);
        if (i < 3) {
            EXPECT_EQ(items[std::size_t(i)].Caption, expected.at(i));
        }
    }
}

TEST(JobFileOperations, OnlyAJobHeaderThatReadsWholeCanBeOpened)
{
    TestFolder folder;
    const QByteArray textLines = "Builder: Smith\r\nJob: Lot 12\r\nThis is a note, not a job.\r\n";
    QByteArray random;
    quint32 seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        random.append(char(seed >> 24));
    }
    struct Case {
        const char* file;
        QByteArray bytes;
        const char* says;
    };
    const QList<Case> refused{
        {"Notes.TCT", textLines, "is not a job"},
        {"Plan.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n", "is not a job"},
        {"Empty.TCT", QByteArray(), "damaged"},
        {"Random.TCT", random, "damaged"},
        {"Plan.tct.txt", textLines, "is not a job"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.file);
        folder.write(QString::fromLatin1(c.file), c.bytes);
        const QString reason = CheckJobToOpen(folder.file(QString::fromLatin1(c.file)));
        EXPECT_TRUE(reason.contains(QString::fromLatin1(c.file))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromLatin1(c.says))) << reason.toStdString();
    }
    EXPECT_TRUE(CheckJobToOpen(folder.file(QStringLiteral("Gone.TCT"))).contains(QStringLiteral("could not be found")));

    // a header the suite wrote opens, whatever the letter case of its suffix
    TLumoraClientdata header;
    header.Init(false);
    header.PutJobName(QStringLiteral("Lot 12"));
    ScriptedPrompts prompts;
    ASSERT_TRUE(header.Save(folder.path(), QStringLiteral("House"), folder.path(), folder.path(), folder.path(), 0))
        << header.lastError().toStdString();
    EXPECT_EQ(CheckJobToOpen(folder.file(QStringLiteral("House.TCT"))), QString());
    ASSERT_TRUE(QFile::rename(folder.file(QStringLiteral("House.TCT")), folder.file(QStringLiteral("House.tct"))));
    EXPECT_EQ(CheckJobToOpen(folder.file(QStringLiteral("House.tct"))), QString());
}
