/*
 * Runs the load dialogs of the library, loaded at run time, without a user. LoadsLibrary opens it,
 * looks up the exports and records the messages; each test checks complete() before using them. A
 * script is handed to whenModal first, then the blocking show call opens the dialog, and the
 * script fills cells, clicks buttons and copies out what it saw. Afterwards the test compares the
 * result, the data object or the saved file, and the recorded messages. Objects are freed through
 * the library before LoadsLibrary closes it.
 */
#include "KelvracompInputDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

// Function must be a pointer type. A name the library does not export gives null, which is left
// for complete() to find.
template<typename Function>
Function exported(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

// The load dialogs' exports of the loaded library, with its messages
// answered OK and recorded.
struct LoadsLibrary {
    void* library = nullptr;
    QList<QByteArray> texts;

    // The types are taken from the header's declarations, so a changed signature carries over by
    // itself. decltype does not evaluate its operand, so naming the functions here does not call
    // for linking them.
    decltype(&::DynamicLoadDataCreate) createLoads = nullptr;
    decltype(&::DynamicLoadDataFree) freeLoads = nullptr;
    decltype(&::DynamicLoadDataSave) saveLoads = nullptr;
    decltype(&::KelvracompDataCreate) createMember = nullptr;
    decltype(&::KelvracompDataFree) freeMember = nullptr;
    decltype(&::SystemDataCreate) createSystem = nullptr;
    decltype(&::SystemDataFree) freeSystem = nullptr;
    decltype(&::KelvraInputFreeString) release = nullptr;
    decltype(&::KelvraInputSetPromptCallback) callback = nullptr;
    decltype(&::ShowKelvraCompDlddlg) showDld = nullptr;
    decltype(&::ShowLoadMagintudeDlg) showMagnitude = nullptr;
    decltype(&::ShowSelectImportActionsDlg) showActions = nullptr;

    LoadsLibrary()
    {
        // Comes first because Qt needs an application object before a widget can be made.
        ensureGuiApp();
        library = dlopen(KELVRACOMPINPUTDIALOGS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        // A constructor has no result to return, so a failed open simply leaves the pointers null
        // and complete() false.
        if (!library)
            return;
        createLoads = exported<decltype(createLoads)>(library, "DynamicLoadDataCreate");
        freeLoads = exported<decltype(freeLoads)>(library, "DynamicLoadDataFree");
        saveLoads = exported<decltype(saveLoads)>(library, "DynamicLoadDataSave");
        createMember = exported<decltype(createMember)>(library, "KelvracompDataCreate");
        freeMember = exported<decltype(freeMember)>(library, "KelvracompDataFree");
        createSystem = exported<decltype(createSystem)>(library, "SystemDataCreate");
        freeSystem = exported<decltype(freeSystem)>(library, "SystemDataFree");
        release = exported<decltype(release)>(library, "KelvraInputFreeString");
        callback = exported<decltype(callback)>(library, "KelvraInputSetPromptCallback");
        showDld = exported<decltype(showDld)>(library, "ShowKelvraCompDlddlg");
        showMagnitude = exported<decltype(showMagnitude)>(library, "ShowLoadMagintudeDlg");
        showActions = exported<decltype(showActions)>(library, "ShowSelectImportActionsDlg");
        // Registers the address of this object, which must therefore not be moved or copied while
        // the library is open.
        if (callback)
            callback(&LoadsLibrary::answer, this);
    }
    ~LoadsLibrary()
    {
        // The callback is withdrawn while the library is still loaded; after dlclose the pointer
        // could not be called.
        if (callback)
            callback(nullptr, nullptr);
        if (library)
            dlclose(library);
    }
    bool complete() const
    {
        // One missing export is enough for false. Tests must stop then, because the pointers,
        // release among them, are called without a further check.
        return library && createLoads && freeLoads && saveLoads && createMember && freeMember && createSystem
            && freeSystem && release && callback && showDld && showMagnitude && showActions;
    }
    QByteArray taken(char* text) const
    {
        // Null reads as empty here, so tests for "nothing returned" look at the pointer instead.
        QByteArray result(text ? text : "");
        release(text);
        return result;
    }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<LoadsLibrary*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

// Rows and columns count from 0. A failed ASSERT leaves just this helper, not the script that
// called it, so the remaining steps of the script still run.
void setCell(QDialog* d, const char* grid, int row, int column, const QString& text)
{
    auto* g = d->findChild<QTableWidget*>(QLatin1String(grid));
    ASSERT_NE(g, nullptr) << grid;
    ASSERT_NE(g->item(row, column), nullptr) << grid << " " << row << " " << column;
    g->item(row, column)->setText(text);
}

QString cellText(QDialog* d, const char* grid, int row, int column)
{
    auto* g = d->findChild<QTableWidget*>(QLatin1String(grid));
    return g && g->item(row, column) ? g->item(row, column)->text() : QStringLiteral("<none>");
}

// click() runs the connected handlers before it returns, so the next step of a script already sees
// their effect. A disabled button ignores it.
void click(QDialog* d, const char* button)
{
    auto* b = d->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// A record on file: two base cases, the second with a magnitude longer
// than a hundred characters, in one strength combination.
void fillRecord(TDynamicLoadData& loads, const QString& longMagnitude)
{
    // Base cases count from 1, while their rows in the dialog grid count from 0: case 2 is row 1.
    loads.PutBaseTyp(1, QStringLiteral("D"));
    loads.PutBaseMag(1, QStringLiteral("0.5*SPC"));
    loads.PutBaseLoc(1, QStringLiteral("nil"));
    loads.PutBaseTyp(2, QStringLiteral("L"));
    loads.PutBaseMag(2, longMagnitude);
    loads.PutBaseLoc(2, QStringLiteral("nil"));
    loads.PutNumOfBaseLoadCases(2);
    loads.PutNumOfCombinations(QStringLiteral("LS1"), 1);
    // The arguments are combination, base case, limit state and factor, so combination 1 is 1.2
    // times case 1 plus 1.5 times case 2.
    loads.PutCF(1, 1, QStringLiteral("LS1"), 1.2);
    loads.PutCF(1, 2, QStringLiteral("LS1"), 1.5);
}

} // namespace

TEST(KelvracompInputDialogsLoadsExports, OkWritesTheLoadDataAsTyped)
{
    ModalWatchdog watchdog(5000);
    LoadsLibrary lib;
    ASSERT_TRUE(lib.complete()) << dlerror();
    TestFolder folder;
    const std::string f = folder.path().toStdString();
    TDynamicLoadData* loads = lib.createLoads();
    TKelvracompData* member = lib.createMember();
    TSystemData* system = lib.createSystem(f.c_str());
    ASSERT_TRUE(loads && member && system);
    // 8 characters plus 110 digits make 118, past the hundred that fillRecord's comment speaks of,
    // and still a valid formula.
    const QString longMagnitude = QStringLiteral("1.2*SPC+") + QString(110, u'1');
    // The members are called directly on an object the library made, so test and library must
    // agree on the class layout.
    fillRecord(*loads, longMagnitude);

    QString shownMagnitude, shownLocation, caption;
    // Set up before the show call, which does not return until the dialog has closed. The texts
    // are copied into locals because the dialog's widgets are not there to ask afterwards.
    whenModal<QDialog>([&](QDialog* d) {
        caption = d->windowTitle();
        shownMagnitude = cellText(d, "BaseCaseData", 1, 2);
        shownLocation = cellText(d, "BaseCaseData", 0, 3);
        // Row 2 is the first free row and becomes base case 3. It is typed in lower case on
        // purpose: the record is expected to hold "W" and "SU 0.8 0".
        setCell(d, "BaseCaseData", 2, 1, QStringLiteral("w"));
        setCell(d, "BaseCaseData", 2, 2, QStringLiteral("su 0.8 0"));
        // In the combination grids the cell numbers match the record: row 3, column 3 here is read
        // back below as GetCF(3, 3) of LS1, and row 1, column 1 of the other grid as GetCF(1, 1)
        // of PS1.
        setCell(d, "LSStrengthCData", 3, 3, QStringLiteral("1"));
        setCell(d, "WSCData", 1, 1, QStringLiteral("1"));
        click(d, "OKBtn");
    });
    EXPECT_TRUE(lib.showDld(loads, nullptr, nullptr, member, system, false));
    EXPECT_EQ(caption, QStringLiteral("Load Magintudes and Combinations"));
    EXPECT_EQ(shownMagnitude, longMagnitude);   // shown whole
    // The stored location "nil" is shown as a blank cell.
    EXPECT_EQ(shownLocation, QString());
    EXPECT_TRUE(lib.texts.isEmpty()) << lib.texts.join('|').toStdString();

    ASSERT_EQ(loads->GetNumOfBaseLoadCases(), 3);
    EXPECT_EQ(loads->GetBaseMag(2), longMagnitude);   // written back whole
    EXPECT_EQ(loads->GetBaseTyp(3), QStringLiteral("W"));
    EXPECT_EQ(loads->GetBaseMag(3), QStringLiteral("SU 0.8 0"));
    // The count follows the highest combination used: 1 and 3 have factors, 2 has none, and the
    // answer is still 3.
    EXPECT_EQ(loads->GetNumOfCombinations(true, false), 3);
    EXPECT_EQ(loads->GetNumOfCombinations(false, false), 1);
    bool error = false;
    EXPECT_DOUBLE_EQ(loads->GetCF(1, 2, QStringLiteral("LS1"), error), 1.5);
    EXPECT_DOUBLE_EQ(loads->GetCF(3, 3, QStringLiteral("LS1"), error), 1.0);
    EXPECT_DOUBLE_EQ(loads->GetCF(1, 1, QStringLiteral("PS1"), error), 1.0);
    lib.freeSystem(system);
    lib.freeMember(member);
    lib.freeLoads(loads);
}

TEST(KelvracompInputDialogsLoadsExports, CancelAfterARefusedOkLeavesTheSavedRecordAsItWas)
{
    ModalWatchdog watchdog(5000);
    LoadsLibrary lib;
    ASSERT_TRUE(lib.complete()) << dlerror();
    TestFolder folder;
    const std::string f = folder.path().toStdString();
    TDynamicLoadData* loads = lib.createLoads();
    TKelvracompData* member = lib.createMember();
    TSystemData* system = lib.createSystem(f.c_str());
    ASSERT_TRUE(loads && member && system);
    fillRecord(*loads, QStringLiteral("2*SPN"));
    ASSERT_TRUE(lib.saveLoads(loads, f.c_str(), "JOB", "B1", 1));
    // Must not be empty, or the comparisons in the loop could pass with nothing on file.
    const QByteArray before = folder.read(QStringLiteral("JOB.DLD"));
    ASSERT_FALSE(before.isEmpty());

    // Both passes use the same loads object, so the second also starts from whatever the first
    // left behind.
    for (bool refuseFirst : {true, false}) {
        SCOPED_TRACE(refuseFirst);
        lib.texts.clear();
        whenModal<QDialog>([&](QDialog* d) {
            setCell(d, "BaseCaseData", 0, 2, QStringLiteral("xyz"));
            // A second change, to base case 2, so that a partly written record would show in the
            // saved bytes too.
            setCell(d, "BaseCaseData", 1, 1, QString());
            if (refuseFirst)
                click(d, "OKBtn");
            // After a refused OK the dialog is still open, which is why Cancel can follow in the
            // same script.
            click(d, "CancelBtn");
        });
        EXPECT_FALSE(lib.showDld(loads, nullptr, nullptr, member, system, true));
        // Exactly one message is expected: row 0 is named as basecase 1, the text appears in
        // capitals, and the blanked type of case 2 is not reported beside it.
        if (refuseFirst)
            EXPECT_EQ(lib.texts, QList<QByteArray>{"The equation entered for basecase 1, XYZ, is invalid."});
        else
            EXPECT_TRUE(lib.texts.isEmpty());
        // Cancel must leave the object in memory alone, and saving it again proves that: any
        // changed field would alter the bytes of the file.
        ASSERT_TRUE(lib.saveLoads(loads, f.c_str(), "JOB", "B1", 1));
        EXPECT_EQ(folder.read(QStringLiteral("JOB.DLD")), before);
    }
    lib.freeSystem(system);
    lib.freeMember(member);
    lib.freeLoads(loads);
}

TEST(KelvracompInputDialogsLoadsExports, TheKeypadEditsAndChecksTheFormula)
{
    ModalWatchdog watchdog(5000);
    LoadsLibrary lib;
    ASSERT_TRUE(lib.complete()) << dlerror();
    TKelvracompData* member = lib.createMember();
    ASSERT_NE(member, nullptr);
    QString caption;
    whenModal<QDialog>([&](QDialog* d) {
        caption = d->windowTitle();
        auto* equation = d->findChild<QLineEdit*>(QStringLiteral("Equation"));
        ASSERT_NE(equation, nullptr);
        // The field starts as "2". With the caret in front, the two keys give "02" and then "0*2".
        equation->setCursorPosition(0);
        click(d, "Key_0");
        click(d, "Key_*");   // "0*2": zero, refused
        click(d, "OKBtn");
        equation->setCursorPosition(0);
        click(d, "BackspaceBtn");   // nothing before the caret
        click(d, "Key_1");
        // The text is now "10*2" and position 3 lies just before the 2. The key inserts "SQRT("
        // with its bracket, which is left open for the refusal.
        equation->setCursorPosition(3);
        click(d, "Key_SQRT");       // "10*SQRT(2" refused too
        click(d, "OKBtn");
        // The caret was left inside the formula, so it is moved to the end before the bracket is
        // closed to give "10*SQRT(2)".
        equation->setCursorPosition(static_cast<int>(equation->text().size()));
        click(d, "Key_)");
        click(d, "OKBtn");
    });
    char* edited = nullptr;
    EXPECT_TRUE(lib.showMagnitude(nullptr, nullptr, member, "2", &edited, nullptr, "u", false, 0, 3));
    EXPECT_EQ(lib.taken(edited), "10*SQRT(2)");
    EXPECT_EQ(caption, QStringLiteral("Load Magnitude"));
    // A zero result and an open bracket bring the same message, once for each refused OK.
    EXPECT_EQ(lib.texts, (QList<QByteArray>{"The equation entered is invalid or returns a zero result.",
                                            "The equation entered is invalid or returns a zero result."}));

    // Cancel returns nothing
    whenModal<QDialog>([&](QDialog* d) { click(d, "CancelBtn"); });
    // Reset because the old pointer was already given back; a null afterwards shows that Cancel
    // stored nothing.
    edited = nullptr;
    EXPECT_FALSE(lib.showMagnitude(nullptr, nullptr, member, "2", &edited, nullptr, "u", false, 0, 3));
    EXPECT_EQ(edited, nullptr);
    lib.freeMember(member);
}

TEST(KelvracompInputDialogsLoadsExports, FrameActionsAreImportedFromTheCheckedEntries)
{
    ModalWatchdog watchdog(5000);
    LoadsLibrary lib;
    ASSERT_TRUE(lib.complete()) << dlerror();
    TestFolder folder;
    // A frame with one member, number 4, and one load case, DL. The first of its actions, -2.5, is
    // the axial one and is expected back with four decimals.
    folder.write(QStringLiteral("FRAME.TXT"), "MEMBERS\n1\n4 1 2 0 0 0 0 0 TIE 90x45 X\nLOADS\n1\n1\nLOAD CASE\n"
                                              "DL\nRESULTS\nDL\nMEMBER ACTIONS\n4 -2.5 0 0 0 0 0 2.5 0 0 0 0 0\n");
    // Begins with the same heading as the good file, so the refusal has to come from what follows
    // it.
    folder.write(QStringLiteral("NOT.TXT"), "MEMBERS\n1 2\n");
    const std::string frame = folder.file(QStringLiteral("FRAME.TXT")).toStdString();
    const std::string bad = folder.file(QStringLiteral("NOT.TXT")).toStdString();

    QString label;
    whenModal<QDialog>([&](QDialog* d) {
        // A failed ASSERT in here ends only this lambda; the script then goes on to its next step.
        auto check = [d](const char* list, int row) {
            auto* l = d->findChild<QListWidget*>(QLatin1String(list));
            ASSERT_NE(l, nullptr);
            ASSERT_LT(row, l->count());
            l->item(row)->setCheckState(Qt::Checked);
        };
        // No list has a checked entry yet, but just the missing member is reported, and the dialog
        // stays open for the second try.
        click(d, "OkBtn");   // nothing chosen yet
        check("SelectMemberList", 0);
        check("SelectLoadCombinationList", 0);
        check("ImportActionSelect", 0);
        // Read after the three entries are checked, so it shows the value that OK is about to
        // import.
        label = d->findChild<QLabel*>(QStringLiteral("ImportedLoadLabel"))->text();
        click(d, "OkBtn");
    });
    char* actions = nullptr;
    EXPECT_TRUE(lib.showActions(nullptr, nullptr, frame.c_str(), "P", 0, &actions));
    EXPECT_EQ(lib.taken(actions), "SU -2.5000'Axial from memb. 4, M.Frame");
    EXPECT_EQ(label, QStringLiteral("-2.5000"));
    EXPECT_EQ(lib.texts, QList<QByteArray>{"You have not selected a member to get the actions from."});

    // not a frame file: told, and the dialog closes by itself as cancelled
    lib.texts.clear();
    actions = nullptr;
    // No script is set for this call: if the dialog did not close by itself, nothing here would
    // click it away.
    EXPECT_FALSE(lib.showActions(nullptr, nullptr, bad.c_str(), "P", 0, &actions));
    EXPECT_EQ(actions, nullptr);
    EXPECT_EQ(lib.texts,
              QList<QByteArray>{"The selected file does not appear to be a valid Multi Frame Fortran Text File."});
}
