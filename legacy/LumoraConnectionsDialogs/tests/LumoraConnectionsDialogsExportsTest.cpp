/*
 * Tests the exported C functions in two ways: called directly, and looked up by name in the
 * library loaded at run time. The first test takes the data objects through create, save, load and
 * free, and checks what null handles and bad indexes give. The second drives two real dialogs by
 * queuing a click before each blocking call. Both work on a copy of the shipped data in a test
 * folder.
 */
#include "LumoraConnectionsDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

// Copies the text before releasing it. Null becomes an empty array, so a test that must tell null
// from an empty text has to check the pointer itself.
QByteArray taken(char* text)
{
    QByteArray result(text ? text : "");
    LumoraConnectionsFreeString(text);
    return result;
}

// Collects the message texts the library sends while it is alive. Its own address is registered as
// the context, so it must not be copied or moved, and the destructor unregisters it before texts
// is destroyed.
struct Prompts {
    QList<QByteArray> texts;
    Prompts() { LumoraConnectionsSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { LumoraConnectionsSetPromptCallback(nullptr, nullptr); }
    // Static because a C callback has no this; the object comes back through context.
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

// Gives null when the library has no such name. dlsym knows no types, so Function has to match the
// real signature exactly.
template<typename Function>
Function exported(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

TEST(LumoraConnectionsDialogsExports, TheObjectsAreMadeLoadedSavedAndFreedAndNullIsRefused)
{
    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    const std::string program = folder.path().toStdString();
    const std::string jobs = (folder.path() + "Jobs/").toStdString();
    Prompts prompts;

    TLumoraSystemData* settings = LumoraSystemDataCreate(program.c_str());
    TLumoraClientdata* client = LumoraClientdataCreate();
    TSelectedDetails* selections = SelectedDetailsCreate();
    ASSERT_TRUE(settings && client && selections);
    // Saved first, so that the load below finds a job under the same folder and name.
    EXPECT_TRUE(LumoraClientdataSave(client, jobs.c_str(), "JOB", program.c_str(), settings, 0));
    EXPECT_TRUE(LumoraClientdataLoad(client, jobs.c_str(), "JOB", program.c_str(), settings, 0, false));
    // This test has saved no selections for the job, yet the load is expected to succeed and leave
    // the count at 0.
    EXPECT_TRUE(SelectedDetailsLoad(selections, jobs.c_str(), "JOB"));
    EXPECT_EQ(SelectedDetailsCount(selections), 0);
    EXPECT_TRUE(LumoraSystemDataSave(settings, program.c_str()));
    EXPECT_TRUE(folder.exists("Jobs/JOB.TCT"));

    // null handles do nothing and give false
    EXPECT_FALSE(LumoraClientdataLoad(nullptr, jobs.c_str(), "JOB", program.c_str(), settings, 0, false));
    EXPECT_FALSE(LumoraClientdataSave(client, jobs.c_str(), "JOB", program.c_str(), nullptr, 0));
    EXPECT_FALSE(SelectedDetailsSave(nullptr, jobs.c_str(), "JOB"));
    // The selections are empty, so index 0 is already past the end.
    EXPECT_EQ(SelectedDetailsMarks(selections, 0), nullptr);
    EXPECT_EQ(SelectedDetailsOption(selections, -1), -1);
    EXPECT_FALSE(LoadList(program.c_str(), nullptr));
    // A marker that is never dereferenced. Starting from a non-null name and an option of 7 proves
    // that the refused call clears both.
    char* name = reinterpret_cast<char*>(1);
    int option = 7;
    EXPECT_FALSE(ShowSelectedConnectionDlg(nullptr, nullptr, program.c_str(), "JH140-45.jpg", true, settings, nullptr,
                                           selections, 0, 0, &name, &option, 0, nullptr));
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(option, 0);

    LumoraConnectDataList* list = nullptr;
    ASSERT_TRUE(LoadList(program.c_str(), &list));
    ASSERT_EQ(ConnectDataCount(list), 7);
    EXPECT_EQ(taken(ConnectDataName(list, 0)), "JH140-45.jpg");
    EXPECT_EQ(ConnectDataNumber(list, 0), 1);
    // The list has 7 entries, so 6 is the last valid index and 7 the first one refused.
    EXPECT_EQ(ConnectDataName(list, 7), nullptr);
    DisposeConnectData(list);
    SelectedDetailsFree(selections);
    LumoraClientdataFree(client);
    LumoraSystemDataFree(settings);
    // Covers the refused calls too: null handles give their failure value without a message.
    EXPECT_TRUE(prompts.texts.isEmpty());
}

TEST(LumoraConnectionsDialogsExports, TheLoadedLibraryHandsTheBracketForTheReactionsBack)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    // RTLD_NOW makes an unresolved function fail here and not at a later call; RTLD_LOCAL keeps
    // the library's symbols out of the lookup for libraries loaded afterwards.
    void* library = dlopen(LUMORACONNECTIONSDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using CreateSettings = TLumoraSystemData* (*)(const char*);
    using CreateClient = TLumoraClientdata* (*)();
    using CreateSelections = TSelectedDetails* (*)();
    using Show = bool (*)(const KelvraHostApplication*, const KelvraHostScreen*, const char*, const char*, bool,
                          TLumoraSystemData*, TLumoraClientdata*, TSelectedDetails*, double, double, char**, int*,
                          int, TKELVRAPrinter*);
    using ShowAll = bool (*)(const KelvraHostApplication*, const KelvraHostScreen*, const char*);
    using Release = void (*)(char*);
    auto createSettings = exported<CreateSettings>(library, "LumoraSystemDataCreate");
    auto createClient = exported<CreateClient>(library, "LumoraClientdataCreate");
    auto createSelections = exported<CreateSelections>(library, "SelectedDetailsCreate");
    auto show = exported<Show>(library, "ShowSelectedConnectionDlg");
    auto showAll = exported<ShowAll>(library, "ShowViewAllConnectionsDlg");
    auto release = exported<Release>(library, "LumoraConnectionsFreeString");
    auto freeSettings = exported<void (*)(TLumoraSystemData*)>(library, "LumoraSystemDataFree");
    auto freeClient = exported<void (*)(TLumoraClientdata*)>(library, "LumoraClientdataFree");
    auto freeSelections = exported<void (*)(TSelectedDetails*)>(library, "SelectedDetailsFree");
    ASSERT_TRUE(createSettings && createClient && createSelections && show && showAll && release && freeSettings
                && freeClient && freeSelections);

    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    const std::string program = folder.path().toStdString();
    TLumoraSystemData* settings = createSettings(program.c_str());
    TLumoraClientdata* client = createClient();
    TSelectedDetails* selections = createSelections();

    // 3 kN down: the first option of the catalogue's JH 190/45 carries it
    // the library's own forms: found by their names, not by the host's classes
    whenModal<QDialog>([](QDialog* d) {
        // This runs while show is blocked in the modal dialog, which is why it has to be set up
        // before the call.
        EXPECT_EQ(d->windowTitle(), "Selected Connection");
        d->findChild<QPushButton*>("OkBtn")->click();
    });
    char* name = nullptr;
    int option = 0;
    const KelvraHostApplication host{false, 0, 0, 0, 0, "Host"};
    EXPECT_TRUE(show(&host, nullptr, program.c_str(), "JH190-45.jpg", true, settings, client, selections, 0, 3.0,
                     &name, &option, 0, nullptr));
    EXPECT_STREQ(name, "JH 190/45");
    EXPECT_EQ(option, 1);
    // The text was allocated inside the library, so it goes back through the library's own release
    // function.
    release(name);

    // Starts false, so the test also fails if the dialog never appears and the lambda never runs.
    bool listed = false;
    whenModal<QDialog>([&](QDialog* d) {
        listed = d->findChild<QLabel*>("TotalLabel")->text() == "Total connections of file = 7";
        d->findChild<QPushButton*>("FinishedBtn")->click();
    });
    EXPECT_TRUE(showAll(&host, nullptr, program.c_str()));
    EXPECT_TRUE(listed);

    // The objects must go before dlclose, because the code that frees them is unloaded with the
    // library.
    freeSelections(selections);
    freeClient(client);
    freeSettings(settings);
    dlclose(library);
}
