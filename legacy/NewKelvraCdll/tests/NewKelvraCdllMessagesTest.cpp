// The message and scrambling exports of the hub library, called as the
// older family's libraries call them.
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A copy of one prompt request. The texts are held as std::string, so a test can still read them
// after the callback has returned and the request's pointers may be gone.
struct Seen {
    int type = -1;
    std::string caption;
    std::string text;
    int buttons = 0;
    int icon = -1;
    int place[4] = {0, 0, 0, 0};
};

// Stands in for the host: it logs the requests and plays back the answers a test has queued, first
// in, first out.
struct Recorder {
    std::vector<Seen> seen;
    std::vector<int> answers;

    // Static, because a C function pointer carries no object; the recorder comes back through
    // context. Caption and Text must not be null here, as std::string cannot be built from a null
    // pointer.
    static int callback(const KelvraPromptRequest* r, void* context)
    {
        auto* self = static_cast<Recorder*>(context);
        self->seen.push_back({r->DlgType, r->Caption, r->Text, r->Buttons, r->Icon,
                              {r->PlaceLeft, r->PlaceTop, r->PlaceWidth, r->PlaceHeight}});
        // With no answer queued the box is closed with OK, which suits notices whose answer nobody
        // reads.
        if (self->answers.empty())
            return 1;
        const int answer = self->answers.front();
        self->answers.erase(self->answers.begin());
        return answer;
    }
};

// The callback is shared by the whole library, so TearDown has to remove it: it points at this
// fixture's recorder, which is destroyed after each test.
class Messages : public testing::Test {
protected:
    void SetUp() override { KelvraSetPromptCallback(&Recorder::callback, &recorder); }
    void TearDown() override { KelvraSetPromptCallback(nullptr, nullptr); }
    Recorder recorder;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(Messages, DesignChecksReachTheHostsCallbackIn8BitText)
{
    // Two answers for three boxes: 5 and 3 go to the warnings, and the error notice falls back on
    // OK.
    recorder.answers = {5, 3};
    EXPECT_EQ(DesignCheckWarn(nullptr, "More than 2 points found while determining G43"), 5);
    EXPECT_EQ(DesignCheckWarn(nullptr, "Span \xb0"), 3);
    DesignCheckErr(nullptr, "While determining the load sharing factor 'G42' the Spacing of the Crossing Members is <= 0");
    ASSERT_EQ(recorder.seen.size(), 3u);
    EXPECT_EQ(recorder.seen[0].caption, "Warning");
    EXPECT_EQ(recorder.seen[0].buttons, 0x10 | 0x20 | 0x40);
    // The degree sign must come back as the same single byte after its trip through Unicode.
    EXPECT_EQ(recorder.seen[1].text, "Span \xb0");
    EXPECT_EQ(recorder.seen[2].caption, "Error/Warning");
    EXPECT_EQ(recorder.seen[2].icon, 3);
    EXPECT_EQ(recorder.seen[2].buttons, 0x4);
}

TEST_F(Messages, HostedDialogsArePlacedOverTheHostMainWindow)
{
    const KelvraHostApplication host{true, 100, 50, 800, 600, "Wind Loads"};
    const KelvraHostScreen screen{0};
    recorder.answers = {7};
    // Type 3 is a confirmation, and 7 is the queued No handed back unchanged.
    EXPECT_EQ(KELVRAMessageDlg("Save the job?", 3, 0x1 | 0x2, 0, &host, &screen), 7);
    KELVRAShowMessage("Saved", &host, nullptr); // one host object only: the plain box
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].caption, "Confirmation");
    EXPECT_EQ(std::vector<int>(recorder.seen[0].place, recorder.seen[0].place + 4), std::vector<int>({100, 50, 800, 600}));
    EXPECT_EQ(recorder.seen[1].caption, "");
    EXPECT_EQ(recorder.seen[1].text, "Saved");
    EXPECT_EQ(std::vector<int>(recorder.seen[1].place, recorder.seen[1].place + 4), std::vector<int>({0, 0, 0, 0}));
}

TEST(Scrambling, ExportsRoundTripInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/NoteFile.Dta";
    {
        // The inner block closes the file, flushing it to disk, before the library opens it by
        // name.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Note1=Fix \xe9\r\nNote2\r\n");
    }
    const QByteArray name = QFile::encodeName(path);
    ASSERT_TRUE(EncryptINIFile(name.constData(), name.constData()));
    // Without this check, two routines that did nothing would pass the round trip as well.
    EXPECT_NE(readFile(path), "Note1=Fix \xe9\r\nNote2\r\n");
    ASSERT_TRUE(DeEncryptINIFile(name.constData(), name.constData()));
    EXPECT_EQ(readFile(path), "Note1=Fix \xe9\r\nNote2\r\n");
    // Hidden files are listed too, so a leftover working file beside the target would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"NoteFile.Dta"}));
    EXPECT_FALSE(EncryptINIFile((dir.path() + "/Missing.Dta").toUtf8().constData(), name.constData()));
    EXPECT_FALSE(EncryptINIFile(nullptr, nullptr));
}

TEST(MessagesWithoutHost, AClearedCallbackGivesEachBoxItsSafestAnswer)
{
    Recorder recorder;
    // Installs a recorder and removes it at once; the empty log at the end then proves that
    // clearing the callback really disconnects it.
    KelvraSetPromptCallback(&Recorder::callback, &recorder);
    KelvraSetPromptCallback(nullptr, nullptr);
    struct Case { int buttons; int expected; };
    const Case cases[] = {
        {0x1 | 0x2, 7},          // Yes No: No
        {0x1 | 0x2 | 0x8, 7},    // Yes No Cancel: No
        {0x4 | 0x8, 2},          // OK Cancel: Cancel
        {0x10 | 0x20 | 0x40, 3}, // Abort Retry Ignore: Abort
        {0x4, 1},                // a plain notice: OK
        {0x1, 0},                // Yes alone: not answered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(KELVRAMessageDlg("Delete the data file?", 3, c.buttons, 0, nullptr, nullptr), c.expected);
    }
    EXPECT_TRUE(recorder.seen.empty());
}
