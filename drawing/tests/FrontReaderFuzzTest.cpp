// Mutated page templates and front-data files: each is read or refused
// with a message; a refused template leaves the editor as it was, and
// what a front-data file gives can be saved again.
#include "drawing/forms/KXEditFormBoxRules.h"
#include "drawing/forms/KelvraFrontDataClass.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/kit/KXScene2d.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FrontReaderFuzz, MutatedTemplatesAreReadOrRefusedAndRefusedOnesLeaveNothing)
{
    KXEditFormBoxRules author;
    const char* classes[] = {"TKXEditFormLine", "TKXEditFormRect", "TKXEditFormField", "TKXEditFormTable",
                             "TKXEditFormImage"};
    for (int i = 0; i < 5; ++i) {
        TKXEditFormItem* item = KXEditFormBox::CreateRegistered(QString::fromLatin1(classes[i]));
        item->InitNewObject({10.0 * i + 20, 15.0 * i + 20});
        author.ActiveLayer()->AddChild(item);
    }
    QByteArray seed;
    {
        TKXWriter w(&seed);
        author.Write(w);
        w.FlushBuffer();
    }
    MutationFuzzer fuzzer({seed});
    const int runs = MutationFuzzer::iterations(400);
    int read = 0;
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        SCOPED_TRACE(i);
        ScriptedPrompts prompts;
        KXEditFormBoxRules box;
        auto* kept = new TKXEditFormRect;
        box.ActiveLayer()->AddChild(kept);
        bool takeOff = false;
        TKXReader r(input);
        if (box.Read(r, takeOff, QString())) {
            ++read;
            // a page the program can print
            ASSERT_TRUE(std::isfinite(box.PageWidth) && box.PageWidth > 0 && box.PageWidth < 1300);
            ASSERT_TRUE(std::isfinite(box.PageHeight) && box.PageHeight > 0 && box.PageHeight < 1300);
        } else {
            ASSERT_FALSE(box.lastError().isEmpty());
            ASSERT_EQ(box.ActiveLayer()->GetChildCount(), 1);
            ASSERT_EQ(box.ActiveLayer()->GetChild(0), kept);
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_LT(read, runs);
}

TEST(FrontReaderFuzz, MutatedFrontDataFilesLoadIntoListsThatSaveAgain)
{
    TestFolder folder;
    {
        TKelvraFrontData d;
        d.PutSelectedCodes(QStringLiteral("B1"));
        d.PutSelectedNotes(QStringLiteral("Note one"));
        d.PutTemplatesToPrint(QStringLiteral("Cover"));
        d.PutCompType(QStringLiteral("Floor"));
        ASSERT_TRUE(d.Save(folder.path(), QStringLiteral("Seed")));
    }
    MutationFuzzer fuzzer({folder.read(QStringLiteral("Seed.FNT"))});
    const int runs = MutationFuzzer::iterations(300);
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        SCOPED_TRACE(i);
        folder.write(QStringLiteral("Job.FNT"), input);
        ScriptedPrompts prompts;
        TKelvraFrontData d;
        ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("Job")));
        for (int k = 0; k < d.GetNumberOfSelectedCodes(); ++k)
            ASSERT_FALSE(d.GetSelectedCodes(k).trimmed().isEmpty());
        ASSERT_TRUE(d.Save(folder.path(), QStringLiteral("Again"))) << d.lastError().toStdString();
    }
}
