// The print line set-up rules over a "LineData.sys" of a test folder.
#include "legacy/KelvracompInputDialogs/KelvraCompLineSetupDlg.h"
#include "core/guitests/GuiTestApp.h"
#include "engine/driver/tests/DriverMembers.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QSpinBox>

#include <memory>

#include <QFile>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::KelvraCompLineSetupDlg;
using KelvraCompLineSetupDataClass::TPrinterSetupRecord;

namespace {

TPrinterSetupRecord stored(const TestFolder& folder, const QString& name)
{
    TLineSetupDataClass setups(folder.path(), name);
    return setups.GetPrinterSetupRecord();
}

// How many pixels of the image have exactly the Windows colour value.
int pixelsOf(const QImage& image, TColor color)
{
    const QRgb wanted = qRgb(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                ++n;
    return n;
}

// A designed two-load member (no axial force) and the settings of a user
// who prints in colour, with the line set-ups in the test folder.
struct PreviewMember {
    TestFolder folder;
    DriverMember member{"4000", {beamLoad("A", "U", "2"), beamLoad("2", "U", "1.5")}};
    std::unique_ptr<TKelvraSystemData> settings;

    PreviewMember()
    {
        member.jobFolder = folder.path();
        member.calculate();
        settings = std::make_unique<TKelvraSystemData>(folder.path());
        settings->PutPrintColor(true);
    }
    QString systemFolder() const { return folder.path(); }
    PreviewObjects objects()
    {
        return PreviewObjects{settings.get(), &member.calc, &member.comp, &member.timber, nullptr};
    }
};

} // namespace

TEST(LineSetupPreviews, TheLoadPreviewDrawsInTheColoursStoredUnderTheSetupName)
{
    ensureGuiApp();
    PreviewMember m;
    {
        TLineSetupDataClass setups(m.systemFolder(), QStringLiteral("Default"));
        setups.GetPrinterSetupRecord().PrinterName = QStringLiteral("Plotter");
        setups.GetPrinterSetupRecord().Beam.Color = GetColor(15);  // Fuchsia
        setups.GetPrinterSetupRecord().Loads.Color = GetColor(13); // Lime
        ASSERT_TRUE(setups.WriteData(m.systemFolder()));
    }
    QImage image;
    ASSERT_TRUE(ShowLoad(image, m.systemFolder(), QStringLiteral("Plotter"), m.objects()));
    EXPECT_EQ(image.size(), QSize(PreviewWidth, PreviewHeight));
    EXPECT_GT(pixelsOf(image, GetColor(15)), 0);
    EXPECT_GT(pixelsOf(image, GetColor(13)), 0);
    // the default set-up has none of them
    ASSERT_TRUE(ShowLoad(image, m.systemFolder(), QStringLiteral("Default"), m.objects()));
    EXPECT_EQ(pixelsOf(image, GetColor(15)), 0);
    EXPECT_EQ(pixelsOf(image, GetColor(13)), 0);
    EXPECT_GT(pixelsOf(image, 0xC0C0C0), PreviewWidth * PreviewHeight / 2); // on silver

    // without a member nothing is drawn
    EXPECT_FALSE(ShowLoad(image, m.systemFolder(), QStringLiteral("Plotter"), PreviewObjects{}));
    EXPECT_EQ(pixelsOf(image, 0xC0C0C0), PreviewWidth * PreviewHeight);
}

TEST(LineSetupPreviews, TheStressPreviewTriesTheDiagramsInOrderUntilOneDraws)
{
    ensureGuiApp();
    PreviewMember m;
    // the member carries no axial force: the shear diagram is the first
    QImage image;
    EXPECT_EQ(ShowStress(image, m.systemFolder(), QStringLiteral("Default"), m.objects()), int(Shear));
    EXPECT_LT(pixelsOf(image, 0xC0C0C0), PreviewWidth * PreviewHeight);

    struct Case {
        int drawsFrom; // the first kind that draws; 4: none
        int expected;
        QList<int> tried;
    };
    const Case cases[] = {
        {0, 0, {0}},
        {2, 2, {0, 1, 2}},
        {3, 3, {0, 1, 2, 3}},
        {4, -1, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        QList<int> tried;
        QString name;
        const DiagramDrawer fake = [&](KelvraDrawMemberandLoads::TDrawMemberState&, KXCanvas&, ActType Kind,
                                       const TRect& Slot, const KelvraResults2::TDetailedCalcsInput& In) {
            tried.append(Kind);
            name = In.SystemData->GetLineStyleName();
            EXPECT_EQ(Slot.width(), PreviewWidth);
            EXPECT_EQ(In.ProgramFolder, m.systemFolder());
            return Kind >= c.drawsFrom;
        };
        EXPECT_EQ(ShowStress(image, m.systemFolder(), QStringLiteral("Plotter"), m.objects(), fake), c.expected);
        EXPECT_EQ(tried, c.tried) << c.drawsFrom;
        EXPECT_EQ(name, QStringLiteral("Plotter"));
    }
}

TEST(LineSetupPreviews, AColourChangeRedrawsItsPreviewAndAThicknessNone)
{
    ensureGuiApp();
    PreviewMember m;
    KelvracompInputDialogs::TLineSetupDialog dlg(m.systemFolder(), nullptr, m.objects());
    ASSERT_FALSE(dlg.loadPicture.isNull());
    ASSERT_FALSE(dlg.stressPicture.isNull());
    const QImage stressBefore = dlg.stressPicture;
    // the load colour: the load preview only, drawn from the saved set-up
    dlg.Colors[int(LineKind::Loads)]->setCurrentIndex(13); // Lime
    EXPECT_GT(pixelsOf(dlg.loadPicture, GetColor(13)), 0);
    EXPECT_EQ(dlg.stressPicture, stressBefore);
    // the stress colour: the stress preview
    const QImage loadBefore = dlg.loadPicture;
    dlg.Colors[int(LineKind::Stress)]->setCurrentIndex(6); // Blue
    EXPECT_GT(pixelsOf(dlg.stressPicture, GetColor(6)), 0);
    EXPECT_EQ(dlg.loadPicture, loadBefore);
    // a thickness: neither
    const QImage stressNow = dlg.stressPicture;
    dlg.Thicknesses[int(LineKind::Stress)]->setValue(6);
    EXPECT_EQ(dlg.loadPicture, loadBefore);
    EXPECT_EQ(dlg.stressPicture, stressNow);
    // the member colour: both
    dlg.Colors[int(LineKind::Member)]->setCurrentIndex(15); // Fuchsia
    EXPECT_GT(pixelsOf(dlg.loadPicture, GetColor(15)), 0);
    EXPECT_GT(pixelsOf(dlg.stressPicture, GetColor(15)), 0);
}

TEST(LineSetupColors, TheTableByPositionValueAndName)
{
    EXPECT_EQ(GetColor(12), TColor(0x0000FF)); // red in the low byte
    EXPECT_EQ(GetColor(6), TColor(0xFF0000));
    EXPECT_EQ(GetColor(18), TColor(0));
    EXPECT_EQ(GetColorNumber(GetColor(9)), 1);  // Gray shows as Dark Gray
    EXPECT_EQ(GetColorNumber(GetColor(11)), 10); // Light Gray as Silver
    EXPECT_EQ(GetColorNumber(0x123456), 0);
    for (int i = 0; i < ColorCount; ++i)
        EXPECT_EQ(GetColor(GetColorNumber(GetColor(i))), GetColor(i)) << i;
    EXPECT_EQ(GetColorName(16), QStringLiteral("Aqua"));
    EXPECT_EQ(GetColorName(-1), QStringLiteral("Black"));
}

TEST(LineSetupEditor, EditsAreStoredUnderTheSetupShownBeforeEverySwitch)
{
    TestFolder folder;
    {
        TLineSetupDataClass setups(folder.path(), QStringLiteral("Default")); // the new file
        setups.GetPrinterSetupRecord().PrinterName = QStringLiteral("Plotter");
        setups.GetPrinterSetupRecord().Beam.Color = GetColor(11); // Light Gray
        setups.WriteData(folder.path());
    }
    LineSetupEditor editor(folder.path());
    editor.FormShow();
    EXPECT_EQ(editor.names(), QStringList({"Default", "Plotter"}));
    editor.ComboBox1Click(QStringLiteral("Plotter"));
    EXPECT_EQ(editor.controls.color[0], 10); // shown as Silver

    // a thickness changed, then another set-up chosen
    editor.controls.thickness[static_cast<int>(LineKind::Stress)] = 5;
    editor.ComboBox1Click(QStringLiteral("Default"));
    EXPECT_EQ(stored(folder, "Plotter").StressLine.Thickness, 5);
    EXPECT_EQ(stored(folder, "Plotter").Beam.Color, GetColor(10));

    // a new name: the edits of Default stored, the default values shown,
    // the name listed, written at the next save
    editor.controls.thickness[0] = 4;
    editor.ComboBox1Exit(QStringLiteral("Colour laser"));
    EXPECT_EQ(stored(folder, "Default").Beam.Thickness, 4);
    EXPECT_EQ(editor.currentName(), QStringLiteral("Colour laser"));
    EXPECT_EQ(editor.names(), QStringList({"Colour laser", "Default", "Plotter"}));
    EXPECT_NE(editor.controls.thickness[0], 4);
    QStringList inFile;
    TLineSetupDataClass(folder.path(), QString()).GetAllPrinterNames(folder.path(), inFile);
    EXPECT_FALSE(inFile.contains("Colour laser"));
    editor.ColorChange(LineKind::Loads, 12);
    EXPECT_EQ(stored(folder, "Colour laser").Loads.Color, TColor(0x0000FF));

    EXPECT_TRUE(LineSetupEditor::RedrawsLoads(LineKind::Member));
    EXPECT_TRUE(LineSetupEditor::RedrawsStress(LineKind::Member));
    EXPECT_FALSE(LineSetupEditor::RedrawsStress(LineKind::Loads));
    EXPECT_FALSE(LineSetupEditor::RedrawsLoads(LineKind::OverallCritical));
}

TEST(LineSetupDialog, AColourChosenInTheFormIsStoredAtOnceAndOkStoresTheThickness)
{
    ensureGuiApp();
    TestFolder folder;
    KelvracompInputDialogs::TLineSetupDialog dlg(folder.path());
    EXPECT_EQ(dlg.ComboBox1->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(dlg.Colors[0]->count(), ColorCount);
    dlg.Thicknesses[2]->setValue(6);
    dlg.Colors[3]->setCurrentIndex(14); // Yellow for the stress diagrams
    EXPECT_EQ(stored(folder, "Default").StressLine.Color, TColor(0x00FFFF));
    dlg.Thicknesses[4]->setValue(3);
    dlg.OkBtnClick();
    EXPECT_EQ(stored(folder, "Default").Loads.Thickness, 6);
    EXPECT_EQ(stored(folder, "Default").ActionCriticalLine.Thickness, 3);
}

// A file changed inside the second of its three set-ups: the set-up read
// before the damage is offered, the user told once, and the file saved over
// only on Yes to losing its unreadable rest.
TEST(LineSetupEditor, ADamagedFileOffersWhatWasReadAndIsSavedOverOnlyOnYes)
{
    QFile fixture(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/LineData_damaged.sys"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray damaged = fixture.readAll();
    TestFolder folder;
    folder.write("LineData.sys", damaged);
    ScriptedPrompts prompts({mrOk, mrNo});
    LineSetupEditor editor(folder.path());
    editor.FormShow();
    EXPECT_EQ(editor.names(), QStringList{"Default"});
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(" is damaged: only the first 1 set-ups of it could be read."));
    editor.controls.thickness[0] = 3;
    EXPECT_FALSE(editor.SaveData());
    EXPECT_EQ(folder.read("LineData.sys"), damaged);
    prompts.script(mrYes);
    EXPECT_TRUE(editor.SaveData());
    EXPECT_EQ(stored(folder, "Default").Beam.Thickness, 3);
    QStringList inFile;
    TLineSetupDataClass(folder.path(), QString()).GetAllPrinterNames(folder.path(), inFile);
    EXPECT_EQ(inFile, QStringList{"Default"});
    EXPECT_EQ(prompts.unscripted(), 0);
}
