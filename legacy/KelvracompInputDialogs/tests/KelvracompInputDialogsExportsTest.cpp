#include "KelvracompInputDialogs.h"
#include "KelvraStringListBoxes.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"
#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {

QByteArray taken(char* text)
{
    QByteArray result(text ? text : "");
    KelvraInputFreeString(text);
    return result;
}

// Every message of the library, answered with OK.
struct Prompts {
    QList<QByteArray> texts;
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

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
    const QByteArray description = taken(KelvracompDataGetDescription(member));
    EXPECT_FALSE(description.isEmpty());
    ASSERT_TRUE(KelvracompDataSaveMark(member, f.c_str(), "COPY", nullptr, nullptr));
    TKelvracompData* again = KelvracompDataCreate();
    ASSERT_TRUE(KelvracompDataLoadMark(again, f.c_str(), "COPY", "B1", nullptr, nullptr));
    EXPECT_EQ(taken(KelvracompDataGetDescription(again)), description);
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
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "B1", nullptr, nullptr));
    prompts.texts.clear();
    EXPECT_FALSE(KelvracompDataSaveMark(member, f.c_str(), "CUT", nullptr, nullptr));
    EXPECT_FALSE(prompts.texts.isEmpty());
    EXPECT_EQ(folder.read(QStringLiteral("CUT.NBM")), whole.left(whole.size() / 2));
    KelvracompDataFree(member);
}

TEST(KelvracompInputDialogsExports, ALoadedLibraryWorksOnTheHandlesItMade)
{
    void* library = dlopen(KELVRACOMPINPUTDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Create = TKelvracompData* (*)();
    using Free = void (*)(TKelvracompData*);
    using Load = bool (*)(TKelvracompData*, const char*, const char*, const char*, const KelvraHostApplication*,
                          const KelvraHostScreen*);
    using Mark = char* (*)(const TKelvracompData*);
    using Release = void (*)(char*);
    auto create = reinterpret_cast<Create>(dlsym(library, "KelvracompDataCreate"));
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
    free(member);
    dlclose(library);
}

namespace {

// An export looked up in the library by name.
template<typename Function>
Function exported(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

TEST(KelvracompInputDialogsExports, TheMarkDialogRunsThroughTheLoadedLibraryOnItsOwnHandles)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    void* library = dlopen(KELVRACOMPINPUTDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto createMember = exported<TKelvracompData* (*)()>(library, "KelvracompDataCreate");
    auto freeMember = exported<void (*)(TKelvracompData*)>(library, "KelvracompDataFree");
    auto createSettings = exported<TKelvraSystemData* (*)(const char*)>(library, "KelvraSystemDataCreate");
    auto freeSettings = exported<void (*)(TKelvraSystemData*)>(library, "KelvraSystemDataFree");
    auto callback = exported<void (*)(KelvraPromptCallback, void*)>(library, "KelvraInputSetPromptCallback");
    auto mark = exported<char* (*)(const TKelvracompData*)>(library, "KelvracompDataGetMark");
    auto release = exported<void (*)(char*)>(library, "KelvraInputFreeString");
    using ShowNew = bool (*)(const KelvraHostApplication*, const KelvraHostScreen*, TKelvracompData*, const char*,
                             const char*, const char*, const char*, bool, bool, TDynamicLoadData*,
                             TDynamicLoadData*, TKelvraSystemData*);
    using ShowExisting = bool (*)(const KelvraHostApplication*, const KelvraHostScreen*, TKelvracompData*,
                                  const char*, TKelvraSystemData*);
    auto showNew = exported<ShowNew>(library, "ShowNewMarkDlg");
    auto showExisting = exported<ShowExisting>(library, "ShowExistingMarkDlg");
    ASSERT_TRUE(createMember && freeMember && createSettings && freeSettings && callback && mark && release
                && showNew && showExisting);

    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), memberFixture());
    const std::string f = folder.path().toStdString();
    QList<QByteArray> texts;
    callback(
        [](const KelvraPromptRequest* request, void* context) {
            static_cast<QList<QByteArray>*>(context)->append(QByteArray(request->Text));
            return 1;
        },
        &texts);
    TKelvracompData* member = createMember();
    TKelvraSystemData* settings = createSettings(f.c_str());
    ASSERT_TRUE(member && settings);

    const KelvraHostApplication host{true, 200, 150, 640, 480, "Host"};
    const KelvraHostScreen screen{0};
    QPoint centre;
    whenModal<QDialog>([&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Enter A New Mark");
        centre = dialog->frameGeometry().center();
        auto* markEdit = dialog->findChild<QLineEdit*>(QStringLiteral("MarkEdit"));
        auto* description = dialog->findChild<QComboBox*>(QStringLiteral("DescriptionEdit"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"));
        ASSERT_TRUE(markEdit && description && ok);
        markEdit->setText(QStringLiteral("F1"));
        description->setEditText(QStringLiteral("Floor joist"));
        ok->click();
        EXPECT_TRUE(dialog->isVisible());
        markEdit->setText(QStringLiteral("F2"));
        ok->click();
    });
    EXPECT_TRUE(showNew(&host, &screen, member, f.c_str(), f.c_str(), "JOB", "", false, true, nullptr, nullptr,
                        settings));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], "The mark 'F1' already exists.\nEnter a new mark before contuing.");
    EXPECT_LE((centre - QRect(200, 150, 640, 480).center()).manhattanLength(), 12) << "over the host's window";
    char* text = mark(member);
    EXPECT_STREQ(text, "F2");
    release(text);

    // a handle it needs missing: false, and no dialog
    EXPECT_FALSE(showNew(&host, &screen, nullptr, f.c_str(), f.c_str(), "JOB", "", false, true, nullptr, nullptr,
                         settings));
    EXPECT_FALSE(showExisting(&host, &screen, member, f.c_str(), nullptr));

    callback(nullptr, nullptr);
    freeSettings(settings);
    freeMember(member);
    dlclose(library);
}

TEST(KelvracompInputDialogsExports, AFailureInsideGivesFalse)
{
    Prompts prompts;
    EXPECT_TRUE(CheckDescription(true, "Lintel", nullptr, nullptr));
    EXPECT_FALSE(CheckDescription(true, "  ", nullptr, nullptr));
    ASSERT_EQ(prompts.texts, QList<QByteArray>{"No Description has been entered."});
    // a host callback that raises does not take the library down
    KelvraInputSetPromptCallback([](const KelvraPromptRequest*, void*) -> int { throw std::runtime_error("host"); },
                                 nullptr);
    EXPECT_FALSE(CheckDescription(true, "", nullptr, nullptr));
    EXPECT_TRUE(CheckDescription(true, "x", nullptr, nullptr));
    KelvraInputSetPromptCallback(nullptr, nullptr);
}

TEST(KelvracompInputDialogsExports, TheTenBoxesOfARowCrossAsAListOfTenTexts)
{
    KelvraStringList* list = KelvraStringListCreate();
    for (const char* text : {"1.5", "rll", "caf\xE9"})
        KelvraStringListAdd(list, text);
    QStringList boxes;
    ASSERT_TRUE(KelvraStringListBoxes::boxesOf(list, boxes));
    EXPECT_EQ(boxes, (QStringList{"1.5", "rll", QString::fromUtf8("caf\u00e9"), "", "", "", "", "", "", ""}));

    boxes[1] = QStringLiteral("RLL");
    boxes[9] = QStringLiteral("0");
    ASSERT_TRUE(KelvraStringListBoxes::putBoxes(list, boxes));
    ASSERT_EQ(KelvraStringListCount(list), 10);
    QStringList back;
    ASSERT_TRUE(KelvraStringListBoxes::boxesOf(list, back));
    EXPECT_EQ(back, boxes);

    // a longer list gives its first ten and keeps the rest
    KelvraStringListAdd(list, "eleventh");
    ASSERT_TRUE(KelvraStringListBoxes::putBoxes(list, QStringList(10, QStringLiteral("0"))));
    EXPECT_EQ(KelvraStringListCount(list), 11);
    char* eleventh = KelvraStringListGet(list, 10);
    EXPECT_STREQ(eleventh, "eleventh");
    KelvraFreeString(eleventh);
    KelvraStringListFree(list);

    EXPECT_FALSE(KelvraStringListBoxes::boxesOf(nullptr, back));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_FALSE(KelvraStringListBoxes::putBoxes(nullptr, boxes));
}
