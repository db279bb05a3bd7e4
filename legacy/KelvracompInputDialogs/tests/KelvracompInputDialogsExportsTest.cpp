/*
 * Exercises the library's plain C calls, linked directly in the first three tests and looked up by
 * name after dlopen in the last. A member object is made, filled from one mark of a .NBM file in a
 * test folder, read, perhaps saved under another job, and freed. Strings handed out by the library
 * are copied and then given back to it. Where messages matter, a Prompts object collects them, so
 * a test can check silence or a report as well as the returned bool.
 */
#include "KelvracompInputDialogs.h"

#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

// Takes over a string from the library: the bytes are copied first, because the pointer must not
// be used once it is given back. Null comes out as an empty array, so a test that must tell null
// from "" compares the pointer itself.
QByteArray taken(char* text)
{
    QByteArray result(text ? text : "");
    KelvraInputFreeString(text);
    return result;
}

// Every message of the library, answered with OK.
struct Prompts {
    QList<QByteArray> texts;
    // The library is given the address of this object, so it must stay where it is until the
    // destructor takes the callback away; a later message would otherwise reach a dead object.
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        // QByteArray copies the characters, so the record does not depend on how long the request
        // lives.
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

// An unreadable fixture gives an empty array and no failure here, so a wrong path shows up only in
// the steps that need its records.
QByteArray memberFixture()
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/members.nbm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(KelvracompInputDialogsExports, EveryHandleIsMadeAndFreedAndNullIsRefused)
{
    TestFolder folder;
    const std::string f = folder.path().toStdString();
    TKelvracompData* member = KelvracompDataCreate();
    TKelvraSystemData* program = KelvraSystemDataCreate(f.c_str());
    TSystemData* system = SystemDataCreate(f.c_str());
    TDynamicLoadData* loads = DynamicLoadDataCreate();
    TKelvraCompCalcData* results = KelvraCompCalcDataCreate();
    TTimberProp* timber = TimberPropCreate();
    TSteelProp* steel = SteelPropCreate();
    // The casts give the seven unrelated pointer types one common type, which the braced list
    // needs.
    for (const void* handle : {static_cast<const void*>(member), static_cast<const void*>(program),
                               static_cast<const void*>(system), static_cast<const void*>(loads),
                               static_cast<const void*>(results), static_cast<const void*>(timber),
                               static_cast<const void*>(steel)})
        EXPECT_NE(handle, nullptr);
    // a new member starts as the defaults of a new mark: no mark yet
    EXPECT_EQ(taken(KelvracompDataGetMark(member)), "");
    KelvracompDataFree(member);
    KelvraSystemDataFree(program);
    SystemDataFree(system);
    DynamicLoadDataFree(loads);
    KelvraCompCalcDataFree(results);
    TimberPropFree(timber);
    SteelPropFree(steel);

    // freeing nothing is harmless; a routine without its object fails
    KelvracompDataFree(nullptr);
    TimberPropFree(nullptr);
    EXPECT_FALSE(KelvracompDataLoadMark(nullptr, f.c_str(), "JOB", "B1", nullptr, nullptr));
    EXPECT_FALSE(KelvracompDataSaveMark(nullptr, f.c_str(), "JOB", nullptr, nullptr));
    // Compared directly, since taken() would turn null into "" and hide the difference.
    EXPECT_EQ(KelvracompDataGetMark(nullptr), nullptr);
}

TEST(KelvracompInputDialogsExports, AMarkIsLoadedFromTheMemberFileAndSavedBack)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), memberFixture());
    const std::string f = folder.path().toStdString();
    Prompts prompts;
    TKelvracompData* member = KelvracompDataCreate();
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "F1", nullptr, nullptr));
    EXPECT_EQ(taken(KelvracompDataGetMark(member)), "F1");
    // a deleted mark is not loaded, and the member keeps no other record
    EXPECT_FALSE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "OLD", nullptr, nullptr));
    EXPECT_EQ(taken(KelvracompDataGetMark(member)), "");
    EXPECT_FALSE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "", nullptr, nullptr));

    // saved into a new job, read back by another object
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "B1", nullptr, nullptr));
    // Checked for content before the save, so that the comparison further down cannot pass on two
    // empty strings.
    const QByteArray description = taken(KelvracompDataGetDescription(member));
    EXPECT_FALSE(description.isEmpty());
    ASSERT_TRUE(KelvracompDataSaveMark(member, f.c_str(), "COPY", nullptr, nullptr));
    // A fresh object holds nothing from JOB, so a matching description must have come from the
    // COPY file.
    TKelvracompData* again = KelvracompDataCreate();
    ASSERT_TRUE(KelvracompDataLoadMark(again, f.c_str(), "COPY", "B1", nullptr, nullptr));
    EXPECT_EQ(taken(KelvracompDataGetDescription(again)), description);
    // Covers the refused loads too: a deleted mark and an empty mark give false without a message.
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join('|').toStdString();
    KelvracompDataFree(again);
    KelvracompDataFree(member);
}

TEST(KelvracompInputDialogsExports, ADamagedMemberFileIsReportedAndNotSavedOver)
{
    TestFolder folder;
    const QByteArray whole = memberFixture();
    folder.write(QStringLiteral("JOB.NBM"), whole);
    folder.write(QStringLiteral("CUT.NBM"), whole.left(whole.size() / 2));
    const std::string f = folder.path().toStdString();
    Prompts prompts;
    TKelvracompData* member = KelvracompDataCreate();
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "B1", nullptr, nullptr));
    // F1 lies beyond the cut
    EXPECT_FALSE(KelvracompDataLoadMark(member, f.c_str(), "CUT", "F1", nullptr, nullptr));
    EXPECT_FALSE(prompts.texts.isEmpty());
    // Loaded again after the failed load, so the member has a record to save and the refusal below
    // is due to the damaged file.
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "B1", nullptr, nullptr));
    // Cleared so that the next check sees just what the save reports, not the message of the load.
    prompts.texts.clear();
    EXPECT_FALSE(KelvracompDataSaveMark(member, f.c_str(), "CUT", nullptr, nullptr));
    EXPECT_FALSE(prompts.texts.isEmpty());
    EXPECT_EQ(folder.read(QStringLiteral("CUT.NBM")), whole.left(whole.size() / 2));
    KelvracompDataFree(member);
}

TEST(KelvracompInputDialogsExports, ALoadedLibraryWorksOnTheHandlesItMade)
{
    // RTLD_NOW makes an unresolved function fail here and not at a later call; RTLD_LOCAL keeps
    // the library's symbols from serving other lookups.
    void* library = dlopen(KELVRACOMPINPUTDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Create = TKelvracompData* (*)();
    using Free = void (*)(TKelvracompData*);
    using Load = bool (*)(TKelvracompData*, const char*, const char*, const char*, const KelvraHostApplication*,
                          const KelvraHostScreen*);
    using Mark = char* (*)(const TKelvracompData*);
    using Release = void (*)(char*);
    // The casts are unchecked: if a signature changes in the header, the matching alias above must
    // be changed by hand.
    auto create = reinterpret_cast<Create>(dlsym(library, "KelvracompDataCreate"));
    // Hides the C library's free within this test, so the call at the end goes to the library's
    // own routine.
    auto free = reinterpret_cast<Free>(dlsym(library, "KelvracompDataFree"));
    auto load = reinterpret_cast<Load>(dlsym(library, "KelvracompDataLoadMark"));
    auto mark = reinterpret_cast<Mark>(dlsym(library, "KelvracompDataGetMark"));
    auto release = reinterpret_cast<Release>(dlsym(library, "KelvraInputFreeString"));
    ASSERT_TRUE(create && free && load && mark && release);

    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), memberFixture());
    const std::string f = folder.path().toStdString();
    TKelvracompData* member = create();
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(load(member, f.c_str(), "JOB", "B1-1", nullptr, nullptr));
    char* text = mark(member);
    EXPECT_STREQ(text, "B1-1");
    release(text);
    // a missing job is a plain false
    EXPECT_FALSE(load(member, f.c_str(), "NONE", "B1", nullptr, nullptr));
    // Freed before dlclose, after which the looked-up pointers may no longer be called.
    free(member);
    dlclose(library);
}
