// The ancillary member and print line set-up dialogs through the library's
// exports, offscreen, with the messages answered through the library's
// prompt callback.
#include "KelvracompInputDialogs_marks.h"

// ModalScript.h uses the widget class without including it
#include <QWidget>

#include "core/guitests/GuiTestApp.h"
#include "engine/driver/tests/DriverMembers.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/settings/KelvraCompLineSetupDataClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString Job = QStringLiteral("JOB");

// Registers itself as the library's prompt callback for as long as it lives. The callback is a
// plain function, so the object travels along as the context pointer; the destructor clears both,
// so that no later prompt reaches a dead object.
struct Prompts {
    QList<QByteArray> texts;
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        // The text is copied, so the list does not depend on the request's memory after the
        // callback returns.
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1; // OK
    }
};

// The cell must already hold an item, since item() gives null for a cell without one. A cell that
// holds a widget, such as the combo box in column 6, is set through that widget instead.
void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->item(row, column)->setText(text);
}

// Counts exact matches, alpha included: qRgb gives an opaque colour, so a blended or see-through
// pixel does not count. A null image gives 0.
int pixelsOf(const QImage& image, QRgb wanted)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                ++n;
    return n;
}

} // namespace

// The script types a mark that the member file already has, finds the dialog still open, corrects
// the row and accepts. The saved list is then read back from the file, and a second run is
// cancelled.
TEST(AncillaryExports, AMarkOfTheMemberFileIsRefusedAndTheCorrectedListIsWritten)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder folder;
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = QStringLiteral("B");
    m.LD_Mark = m.BM_Mark;
    m.CrossingStr = QStringLiteral("0");
    // Puts mark B into the job, the one the first OK collides with.
    KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), Job, {}, m);
    TKelvraSystemData settings(folder.path());
    // The dialog call takes neither a folder nor a job name, so both can reach it only through the
    // settings and the client handle.
    settings.SysData.SD.LastFileName = Job;
    settings.SysData.SD.LastDataPath1 = folder.path();
    const std::string path = folder.path().toStdString();
    TClientData* client = ClientDataCreate(path.c_str(), "JOB"); // no job details yet: the defaults
    ASSERT_NE(client, nullptr);

    Prompts prompts;
    bool refusedFirst = false;
    whenModal<QDialog>([&](QDialog* d) {
        auto* grid = d->findChild<QTableWidget*>(QStringLiteral("StringGrid"));
        ASSERT_TRUE(grid);
        // No ancillary list has been saved for this job yet, and the grid still offers one row to
        // fill in.
        ASSERT_EQ(grid->rowCount(), 1);
        setCell(grid, 0, 1, QStringLiteral("B"));
        setCell(grid, 0, 2, QStringLiteral("190x45"));
        d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        // Read straight after the click: a dialog that had accepted would be hidden by now. The
        // value is kept in a local and checked once the call has returned.
        refusedFirst = d->isVisible();
        setCell(grid, 0, 1, QStringLiteral("A1"));
        setCell(grid, 0, 3, QStringLiteral("Verandah beam"));
        // Column 6 is a combo box and not an item. The index chosen here, 1, is the
        // scheduleHeading read back from the file below.
        auto* heading = qobject_cast<QComboBox*>(grid->cellWidget(0, 6));
        ASSERT_TRUE(heading);
        ASSERT_EQ(heading->count(), 2);
        heading->setCurrentIndex(1);
        d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    EXPECT_TRUE(ShowAncilliaryMemberDlg(&settings, client, nullptr, nullptr));
    EXPECT_TRUE(refusedFirst);
    // One message in all, so the second OK, with mark A1, went through without a prompt.
    EXPECT_EQ(prompts.texts, QList<QByteArray>{"The mark B already exists.\nPlease change this mark before contuing."});
    QList<KelvraCompAncillaryMemberTransfer::AncillaryMember> members;
    ASSERT_TRUE(KelvraCompAncillaryMemberTransfer::ReadAncillaryMembers(folder.path(), Job, members));
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members[0].mark, QStringLiteral("A1"));
    EXPECT_EQ(members[0].memberSize, QStringLiteral("190x45"));
    EXPECT_EQ(members[0].description, QStringLiteral("Verandah beam"));
    EXPECT_EQ(members[0].scheduleHeading, 1);

    // Cancel leaves the file as it is
    const QByteArray before = folder.read(Job + QStringLiteral(".ANC"));
    whenModal<QDialog>([](QDialog* d) {
        auto* grid = d->findChild<QTableWidget*>(QStringLiteral("StringGrid"));
        ASSERT_TRUE(grid);
        // The dialog opens on the list saved by the first run.
        EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("A1"));
        setCell(grid, 0, 1, QStringLiteral("A2"));
        d->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(ShowAncilliaryMemberDlg(&settings, client, nullptr, nullptr));
    EXPECT_EQ(folder.read(Job + QStringLiteral(".ANC")), before);

    // No script is set for these two calls: without a client or settings the answer is false and
    // no dialog is expected.
    EXPECT_FALSE(ShowAncilliaryMemberDlg(&settings, nullptr, nullptr, nullptr));
    EXPECT_FALSE(ShowAncilliaryMemberDlg(nullptr, client, nullptr, nullptr));
    ClientDataFree(client);
    ClientDataFree(nullptr);
    // job details that cannot be read give no handle
    folder.write(QStringLiteral("BAD.KJX"), QByteArray("\x01\x02\x03", 3));
    // Here a job details file exists but cannot be read. That differs from JOB above, which had no
    // such file and got a handle with the defaults.
    TClientData* bad = ClientDataCreate(path.c_str(), "BAD");
    EXPECT_EQ(bad, nullptr);
    ClientDataFree(bad);
}

// Picks a load colour in the dialog, counts its pixels in the preview while the dialog is open,
// and reads the stored set-up back after OK.
TEST(LineSetupExports, TheLoadColourChosenIsStoredAndDrawnInThePreview)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(20000);
    TestFolder folder;
    DriverMember member("4000", {beamLoad("A", "U", "2"), beamLoad("2", "U", "1.5")});
    member.jobFolder = folder.path();
    // The dialog is handed the calc and comp objects of this member, so the calculation comes
    // before it is opened.
    member.calculate();
    TKelvraSystemData settings(folder.path());
    settings.PutPrintColor(true);
    TSteelProp steel;
    const std::string path = folder.path().toStdString();

    Prompts prompts;
    // Stays at -1 if the script never gets to the preview, while a preview without the colour
    // gives 0. The check for more than 0 fails in both cases.
    int limePixels = -1;
    whenModal<QDialog>([&](QDialog* d) {
        auto* loads = d->findChild<QComboBox*>(QStringLiteral("LoadsColor"));
        ASSERT_TRUE(loads);
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentText(), QStringLiteral("Default"));
        loads->setCurrentIndex(13); // Lime
        const QLabel* preview = d->findChild<QLabel*>(QStringLiteral("LoadImage"));
        ASSERT_TRUE(preview);
        // Counted before OK is clicked, so the preview has to be redrawn by the change of the
        // combo box itself.
        limePixels = pixelsOf(preview->pixmap().toImage(), qRgb(0, 0xFF, 0));
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowLineSetupDialog(nullptr, nullptr, path.c_str(), &settings, &member.calc, &member.comp,
                                    &member.timber, &steel));
    EXPECT_GT(limePixels, 0);
    EXPECT_TRUE(prompts.texts.isEmpty());
    // A fresh object reads the set-up from the folder, under the name the dialog showed in
    // ComboBox1, so the colour must have been saved and not only kept in memory.
    TLineSetupDataClass stored(folder.path(), QStringLiteral("Default"));
    // Green is the middle byte whether red or blue comes first, so this number and the qRgb value
    // above mean the same colour.
    EXPECT_EQ(stored.GetPrinterSetupRecord().Loads.Color, TColor(0x00FF00));

    // every object is needed
    EXPECT_FALSE(ShowLineSetupDialog(nullptr, nullptr, path.c_str(), &settings, &member.calc, nullptr,
                                     &member.timber, &steel));
    EXPECT_FALSE(ShowLineSetupDialog(nullptr, nullptr, path.c_str(), nullptr, &member.calc, &member.comp,
                                     &member.timber, &steel));
}
