// The print line set-up rules over a "LineData.sys" of a test folder.
#include "legacy/KelvracompInputDialogs/KelvraCompLineSetupDlg.h"
#include "core/guitests/GuiTestApp.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::KelvraCompLineSetupDlg;
using KelvraCompLineSetupDataClass::TPrinterSetupRecord;

namespace {

TPrinterSetupRecord stored(const TestFolder& folder, const QString& name)
{
    TLineSetupDataClass setups(folder.path(), name);
    return setups.GetPrinterSetupRecord();
}

} // namespace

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
