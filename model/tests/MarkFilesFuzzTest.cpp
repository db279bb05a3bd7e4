#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/member/TDesignData.h"

#include "MemberFixtureMarks.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

// Mutated member files and design-mark files through the real entry
// points: each is read whole, or refused and left byte for byte as it was.
// A save that goes ahead writes a file that reads back to its end.

namespace MDT = KelvraCompMemberDataTransfer;

namespace {

const QString Job = QStringLiteral("JOB");

// Whether bytes are a member file that reads to its last byte: the count
// of marks, then exactly those marks.
bool readsWhole(const QByteArray& bytes)
{
    try {
        TKXReader reader(bytes);
        if (reader.ReadInteger() != MDT::MemberFileVersion)
            return false;
        const qint32 count = reader.ReadInteger();
        auto mark = KELVRAcompconstants::CreateBeamDetails();
        for (qint32 i = 0; i < count; ++i)
            MDT::ReadMark(reader, *mark);
        return reader.atEnd();
    } catch (const TKXReadError&) {
        return false;
    }
}

TBeamDetails freshMark()
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = "Z9";
    m.LD_Mark = "Z9";
    return m;
}

} // namespace

TEST(MarkFilesFuzz, MutatedMemberFilesAreReadWholeOrNeverSavedOver)
{
    const QByteArray seed = MemberFixtureMarks::fixtureBytes();
    ASSERT_TRUE(readsWhole(seed));
    MutationFuzzer fuzzer({seed});
    const int runs = MutationFuzzer::iterations(120);
    int saved = 0;
    int refused = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        const QByteArray input = fuzzer.next();
        TestFolder folder;
        folder.write(QStringLiteral("JOB.NBM"), input);
        ScriptedPrompts prompts(QList<TModalResult>(8, mrNo));
        QStringList marks;
        bool refusedOpen = false;
        const bool listed = MDT::GetAllMarks(mct_Australia, folder.path(), Job, {}, refusedOpen, false, false, 0,
                                             nullptr, nullptr, nullptr, nullptr, &marks);
        TBeamDetails fresh = freshMark();
        if (MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, fresh)) {
            ++saved;
            // only a file read to its end is rewritten, and it still is one
            ASSERT_TRUE(listed);
            ASSERT_TRUE(readsWhole(input));
            ASSERT_TRUE(readsWhole(folder.read(QStringLiteral("JOB.NBM"))));
        } else {
            ++refused;
            ASSERT_EQ(folder.read(QStringLiteral("JOB.NBM")), input);
            ASSERT_FALSE(listed && readsWhole(input)) << "a whole file was refused";
        }
    }
    EXPECT_GT(saved, 0);
    EXPECT_GT(refused, 0);
}

TEST(MarkFilesFuzz, MutatedDesignFilesAreReadWholeOrNeverSavedOver)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/design/v5.NVNR"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray seed = f.readAll();
    MutationFuzzer fuzzer({seed});
    const int runs = MutationFuzzer::iterations(200);
    int saved = 0;
    int damaged = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        const QByteArray input = fuzzer.next();
        TestFolder folder;
        folder.write(QStringLiteral("JOB.NVNR"), input);
        ScriptedPrompts prompts(QList<TModalResult>(8, mrNo));
        TDesignData d;
        const qsizetype read = d.LoadAllRecords(folder.path(), Job).size();
        const bool whole = d.LastLoadWasWhole();
        d.LoadMark(mct_Australia, folder.path(), Job, folder.path(), QStringLiteral("N1"));
        if (d.SaveMark(folder.path(), Job, folder.path())) {
            ++saved;
            ASSERT_TRUE(whole);
            // the saved file reads whole, with every record read before and the new one
            TDesignData again;
            ASSERT_EQ(again.LoadAllRecords(folder.path(), Job).size(), read + 1);
            ASSERT_TRUE(again.LastLoadWasWhole());
        } else {
            if (!whole)
                ++damaged;
            ASSERT_EQ(folder.read(QStringLiteral("JOB.NVNR")), input);
        }
    }
    EXPECT_GT(saved, 0);
    EXPECT_GT(damaged, 0);
}
