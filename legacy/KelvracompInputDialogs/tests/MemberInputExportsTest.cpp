/*
 * Drives the exported C functions the way a host program does: texts cross as char pointers and
 * string lists, members and settings as handles made and freed by the library's own functions. The
 * first three tests call the exports directly, the last reaches them through dlopen and dlsym.
 * Messages are caught by a callback that stays registered for the life of a Prompts object, so a
 * test declares one before the calls whose messages it compares. A dialog call blocks until the
 * dialog closes, so the script that works the dialog is queued before the call.
 */
#include "KelvracompInputDialogs.h"

// ModalScript.h uses the widget class without including it
#include <QWidget>

#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Takes over a text returned by an export: copies it, then gives the original back through
// KelvraInputFreeString. A null pointer yields an empty array, so a test that must tell null from
// an empty text compares the raw pointer instead.
QByteArray taken(char* text)
{
    QByteArray result(text ? text : "");
    KelvraInputFreeString(text);
    return result;
}

// Collects prompt texts while it is in scope. The object's own address is registered as the
// context, so it has to stay where it was built, and the destructor clears the callback before
// that address goes stale.
struct Prompts {
    QList<QByteArray> texts;
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        // QByteArray copies the characters, so the stored text does not depend on the request
        // after the callback returns.
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

using List = std::unique_ptr<KelvraStringList, void (*)(KelvraStringList*)>;

// Builds a list that frees itself through KelvraStringListFree, also when an ASSERT leaves the
// test early.
List makeList(std::initializer_list<const char*> texts)
{
    List list(KelvraStringListCreate(), KelvraStringListFree);
    for (const char* t : texts)
        KelvraStringListAdd(list.get(), t);
    return list;
}

// Reads a list into plain strings that can be compared whole. Each text from KelvraStringListGet
// is released with KelvraFreeString, not with the function that taken uses; a null entry reads as
// "".
std::vector<std::string> contents(const KelvraStringList* list)
{
    std::vector<std::string> result;
    for (int i = 0; i < KelvraStringListCount(list); ++i) {
        char* text = KelvraStringListGet(list, i);
        result.emplace_back(text ? text : "");
        KelvraFreeString(text);
    }
    return result;
}

// Gives an empty array when the fixture can't be opened. The dialog test would then write an empty
// JOB.NBM and stop at its first KelvracompDataLoadMark.
QByteArray memberFixture()
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/members.nbm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(MemberInputExports, TheUDLListsCrossAsStringListsOfTenTexts)
{
    Prompts prompts;
    // The starting entry "x" shows that BreakUDLString replaces the old contents rather than
    // adding to them.
    List boxes = makeList({"x"});
    ASSERT_TRUE(BreakUDLString("1.5,.5,RLL", boxes.get()));
    // Three items come in and ten come out: ".5" gains its leading zero, "RLL" stays, and the
    // seven missing places are filled with "0".
    EXPECT_EQ(contents(boxes.get()),
              (std::vector<std::string>{"1.5", "0.5", "RLL", "0", "0", "0", "0", "0", "0", "0"}));

    KelvraStringListSet(boxes.get(), 4, "wind");
    bool err = true;
    EXPECT_EQ(taken(CombineUDLString(boxes.get(), &err, true)), "1.5,0.5,RLL,0,WIND,0,0,0,0,0");
    EXPECT_FALSE(err);
    // CombineUDLString also writes to the list it reads: "wind" at index 4 comes back as "WIND" in
    // the box as well as in the joined text.
    EXPECT_EQ(contents(boxes.get())[4], "WIND");

    // a failing box: no list, the error set, the message through the callback
    List bad = makeList({"rll", "bogus"});
    EXPECT_EQ(CombineUDLString(bad.get(), &err, true), nullptr);
    EXPECT_TRUE(err);
    // The first box was already put in upper case when the call failed, while "bogus" is still as
    // typed. A failed call can therefore leave the list partly changed.
    EXPECT_EQ(contents(bad.get()).front(), "RLL");
    EXPECT_EQ(contents(bad.get())[1], "bogus");
    EXPECT_EQ(prompts.texts, QList<QByteArray>{"The variable \"RLL\" can not be used as the first UDL number."});

    // Cleared so that the true expected below can come only from the call with the null list.
    err = false;
    EXPECT_EQ(CombineUDLString(nullptr, &err, true), nullptr);
    EXPECT_TRUE(err);
    EXPECT_FALSE(BreakUDLString("1", nullptr));
}

TEST(MemberInputExports, TheChecksWorkOnTheHostsMember)
{
    Prompts prompts;
    TKelvracompData* member = KelvracompDataCreate();
    ASSERT_NE(member, nullptr);
    // a new member has no loads
    EXPECT_FALSE(CheckLoads(true, false, true, member, nullptr, nullptr));
    EXPECT_TRUE(CheckLoads(true, true, true, member, nullptr, nullptr));
    // The null handle is refused without a message: two CheckLoads calls fail in this test, but
    // the list at the end holds one text about loads.
    EXPECT_FALSE(CheckLoads(true, false, true, nullptr, nullptr, nullptr));

    // Starts empty, so the ten entries counted below all come from SetLCHeadingLabels.
    List labels = makeList({});
    EXPECT_TRUE(SetLCHeadingLabels(member, labels.get()));
    EXPECT_EQ(contents(labels.get()).size(), 10u);
    EXPECT_FALSE(SetLCHeadingLabels(nullptr, labels.get()));
    EXPECT_FALSE(SetLCHeadingLabels(member, nullptr));

    EXPECT_TRUE(CheckGeometryData(true, false, false, false, "4200", "", "SPN", "SPN/2", "0", "", 4, 61, 61, 61, 0.6,
                                  0, 0, 0, nullptr, nullptr));
    // Differs from the passing call above in the fourth text, "-1" for "SPN/2", and in the code 4
    // and the factor 0.6. The message names the bottom restraint, so the "-1" is what is refused.
    EXPECT_FALSE(CheckGeometryData(true, false, false, false, "4200", "", "SPN", "-1", "0", "", 61, 61, 61, 61, 0, 0,
                                   0, 0, nullptr, nullptr));
    // a code outside the table is an empty slot
    EXPECT_TRUE(CheckGeometryData(true, false, false, false, "4200", nullptr, nullptr, nullptr, nullptr, nullptr, 999,
                                  -3, 61, 61, 0, 0, 0, 0, nullptr, nullptr));
    // The whole list is compared, which also proves that the passing calls prompted nothing.
    EXPECT_EQ(prompts.texts,
              (QList<QByteArray>{"No loads have been defined about either axis.",
                                 "The bottom restraint is invalid or returns a zero or negative result."}));
    KelvracompDataFree(member);
}

TEST(MemberInputExports, TheDialogsRunOnTheHostsObjectsAndRefuseNullHandles)
{
    // Qt needs an application object before the first widget is built, so this comes ahead of the
    // dialogs.
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), memberFixture());
    const std::string f = folder.path().toStdString();
    TKelvracompData* member = KelvracompDataCreate();
    TKelvraSystemData* settings = KelvraSystemDataCreate(f.c_str());
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "B1", nullptr, nullptr));

    // Types new spans and presses OK. The script runs inside the Show call below, which returns
    // true because the dialog was accepted.
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Member Geometry"));
        d->findChild<QLineEdit*>(QStringLiteral("SpanXAxisEdit"))->setText(QStringLiteral("3000 3000"));
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowKelvraMemberGeometryDlg(settings, member, nullptr, nullptr));
    // The dialog changes the member in memory; this call puts it in JOB.NBM, where the second
    // member reads it back further down.
    ASSERT_TRUE(KelvracompDataSaveMark(member, f.c_str(), "JOB", nullptr, nullptr));

    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Facia Details"));
        d->reject();
    });
    const std::string data = LUMORA_SOURCE_DIR "/data/";
    EXPECT_FALSE(ShowCrossingMemberDlg(member, data.c_str(), nullptr, nullptr, true));

    // No script is queued for these three calls: a null handle has to be refused without a dialog
    // waiting for input.
    EXPECT_FALSE(ShowKelvraMemberGeometryDlg(nullptr, member, nullptr, nullptr));
    EXPECT_FALSE(ShowKelvraMemberGeometryDlg(settings, nullptr, nullptr, nullptr));
    EXPECT_FALSE(ShowCrossingMemberDlg(nullptr, data.c_str(), nullptr, nullptr, false));

    // the spans reached the member file
    TKelvracompData* again = KelvracompDataCreate();
    // Loads into a second object, so the spans compared next can only have come through the file
    // and not from the edited member.
    ASSERT_TRUE(KelvracompDataLoadMark(again, f.c_str(), "JOB", "B1", nullptr, nullptr));
    EXPECT_EQ(again->GetBM_lengthXAxis(), QStringLiteral("3000 3000"));
    // the fixture's load table takes a reaction into combination 2
    Prompts prompts;
    EXPECT_FALSE(CheckLoads(true, true, true, again, nullptr, nullptr));
    EXPECT_EQ(prompts.texts, QList<QByteArray>{"When applying a reaction load from another member, the \"LC\" must be "
                                               "set to ALL \"A\".  This is in error in row number 2 about the X-Axis"});
    KelvracompDataFree(again);
    KelvraSystemDataFree(settings);
    KelvracompDataFree(member);
}

TEST(MemberInputExports, ALoadedLibraryChecksLoadsOnAMemberItMade)
{
    // RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here and
    // not in a later call. RTLD_LOCAL keeps its symbols out of the global scope, so they are
    // looked up through the handle.
    void* library = dlopen(KELVRACOMPINPUTDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Create = TKelvracompData* (*)();
    using Free = void (*)(TKelvracompData*);
    using Check = bool (*)(bool, bool, bool, const TKelvracompData*, const KelvraHostApplication*,
                           const KelvraHostScreen*);
    using Geometry = bool (*)(bool, bool, bool, bool, const char*, const char*, const char*, const char*, const char*,
                              const char*, int, int, int, int, double, double, double, double,
                              const KelvraHostApplication*, const KelvraHostScreen*);
    // dlsym returns a bare pointer and the cast checks nothing, so the aliases above must match
    // the exported signatures exactly, down to the order of bool, int and double.
    auto create = reinterpret_cast<Create>(dlsym(library, "KelvracompDataCreate"));
    auto free = reinterpret_cast<Free>(dlsym(library, "KelvracompDataFree"));
    auto check = reinterpret_cast<Check>(dlsym(library, "CheckLoads"));
    auto geometry = reinterpret_cast<Geometry>(dlsym(library, "CheckGeometryData"));
    ASSERT_TRUE(create && free && check && geometry);
    // The remaining exports are only looked up, not called.
    EXPECT_NE(dlsym(library, "ShowCrossingMemberDlg"), nullptr);
    EXPECT_NE(dlsym(library, "ShowKelvraMemberGeometryDlg"), nullptr);
    EXPECT_NE(dlsym(library, "BreakUDLString"), nullptr);
    EXPECT_NE(dlsym(library, "CombineUDLString"), nullptr);
    EXPECT_NE(dlsym(library, "SetLCHeadingLabels"), nullptr);

    TKelvracompData* member = create();
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(check(false, true, true, member, nullptr, nullptr));
    EXPECT_FALSE(check(false, false, true, member, nullptr, nullptr));
    EXPECT_FALSE(check(false, false, true, nullptr, nullptr, nullptr));
    EXPECT_TRUE(geometry(false, false, false, false, "3600", "", "", "", "", "", 61, 61, 61, 61, 0, 0, 0, 0, nullptr,
                         nullptr));
    // Differs from the passing call in the first text alone: "3600" may stand with five empty
    // texts after it, but an empty first text is refused.
    EXPECT_FALSE(geometry(false, false, false, false, "", "", "", "", "", "", 61, 61, 61, 61, 0, 0, 0, 0, nullptr,
                          nullptr));
    // The member goes back to the library that made it, and before dlclose, since the freeing code
    // may be unmapped afterwards.
    free(member);
    dlclose(library);
}
