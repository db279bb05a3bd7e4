/*
 * Checks that the takeoff settings survive the trip between memory and the 1276-byte file
 * Takesys.sys. Each test works in its own temporary folder and calls Load before it reads or
 * changes a setting; several then Save and look at raw bytes at fixed offsets. The two views can
 * differ, as code getters answer in upper case and Load corrects some stored values. A field added
 * or resized in the stored record would move the offsets used here.
 */
#include "model/settings/TakeoffSystemDataClass.h"

#include "SettingsFixtures.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace SettingsFixtures;

TEST(TakeoffSystemData, FirstStartDefaultsThenSaveAndRestartCorrects)
{
    TestFolder dir;
    TTakeoffSystemdata first;
    first.Load(dir.path());
    EXPECT_EQ(first.GetDefaultPostCode(), "P");
    EXPECT_EQ(first.GetDefaultBeamCode(), "FB");
    EXPECT_EQ(first.GetDefaultBeamByOthersCode(), "B");
    EXPECT_EQ(first.GetDefaultRafterCode_(), "RAFT");
    // With no file in the folder the defaults are taken as they are, so the thickness of -1 and
    // the ratio of 0.0 stay visible until the record has been saved and loaded again.
    EXPECT_EQ(first.GetSheetingThick(), -1);
    EXPECT_EQ(first.GetArrowRatio(), 0.0);
    EXPECT_EQ(first.GetJoistDlgWidth(), 580);
    EXPECT_EQ(first.GetSheetingDlgHeight(), 330);
    EXPECT_TRUE(first.GetShowConstructionLines());
    EXPECT_FALSE(first.GetOutLineFloorAbove());
    // the elements start black, so the plan must not: it starts on white
    EXPECT_EQ(first.GetExtWallColor(), 0);
    EXPECT_EQ(first.GetScreenColor(), 0xFFFFFF);
    const TDefaultJoistData joist = first.GetDefaultJoistData_();
    EXPECT_EQ(joist.DefaultSpacing, 450);
    EXPECT_EQ(joist.DefaultBearingDistance, 2);
    EXPECT_TRUE(joist.DefaultJoistOverSupport);
    EXPECT_EQ(joist.DefaultJoistOverSupportNumberOf, 2);
    const TDefaultJoistData rafter = first.GetDefaultRafterData_();
    EXPECT_EQ(rafter.DefaultSpacing, 900);
    EXPECT_FALSE(rafter.DefaultJoistOverSupport);
    EXPECT_FALSE(rafter.DefaultApplyInternalBlocking);

    ASSERT_TRUE(first.Save(dir.path()));
    const QByteArray bytes = dir.read("Takesys.sys");
    ASSERT_EQ(bytes.size(), 1276);
    EXPECT_EQ(stringAt(bytes, 0), "P");
    EXPECT_EQ(stringAt(bytes, 173), "RAFT");
    EXPECT_EQ(intAt(bytes, 508), -1);
    // The joist defaults start at 124 and the rafter defaults at 424 with the same layout, so the
    // spacing, 20 bytes in, lies at 144 and 444.
    EXPECT_EQ(intAt(bytes, 124 + 20), 450);
    EXPECT_EQ(intAt(bytes, 424 + 20), 900);

    // A new object has to load the file just written: the stored -1 then becomes 1 and the ratio
    // of 0.0 becomes 1.0.
    TTakeoffSystemdata second;
    second.Load(dir.path());
    EXPECT_EQ(second.GetSheetingThick(), 1);
    EXPECT_EQ(second.GetArrowRatio(), 1.0);
}

TEST(TakeoffSystemData, FullRecordLoadsAtItsOffsetsAndSavesByteForByte)
{
    TestFolder dir;
    const QByteArray original = fixture("Takesys.sys");
    ASSERT_EQ(original.size(), 1276);
    dir.write("Takesys.sys", original);

    TTakeoffSystemdata s;
    s.Load(dir.path());
    EXPECT_EQ(s.GetDefaultPostCode(), "P");          // stored "p"
    // The field itself keeps the lower-case letter, so the upper case is made by the getter;
    // changing it on load would break the byte comparison at the end.
    EXPECT_EQ(s.Data.DefaultPostCode.toQString(), "p");
    EXPECT_EQ(s.GetJoistColor(), 0x123456);
    EXPECT_EQ(s.GetConstructThick(), 1);
    EXPECT_EQ(s.GetToolBarPosX(4), 40);
    EXPECT_EQ(s.GetToolBarPosY(1), 11);
    EXPECT_EQ(s.GetToolBarPosY(4), 41);
    EXPECT_FALSE(s.GetInternalBuildingDimensions());
    EXPECT_TRUE(s.GetPointLoadsfromUpperFloor());
    EXPECT_EQ(s.GetDefaultSubFloorData_().DefaultExternalModel.toQString(), QString::fromUtf8("Ext model é"));
    EXPECT_EQ(s.GetDefaultSubFloorData_().DefaultMaximumSupplyLength_, 6000);
    EXPECT_EQ(s.GetCompanyLogo(), "C:\\Logos\\Company.bmp");
    EXPECT_EQ(s.GetCompanyLogoRect(), (TRect{5, 6, 205, 106}));
    EXPECT_EQ(s.GetArrowRatio(), 1.5);
    EXPECT_EQ(s.GetSolidEndJoistColor(), 0xCC);
    const TDefaultJoistData joist = s.GetDefaultJoistData_();
    EXPECT_EQ(joist.DefaultBearingDistance, 35);
    EXPECT_EQ(joist.NewDefaultBlockingMaterialSelection, 3);
    EXPECT_EQ(joist.DefaultSpacing, 600);
    EXPECT_EQ(joist.DefaultAlignJoistFromOutSide, 1);
    EXPECT_EQ(joist.DefaultFirstJoistOffSetDistance, 150);
    EXPECT_EQ(joist.DefaultSpecificBlockingMaterial, "90x45 MGP10");
    EXPECT_TRUE(joist.DefaultBlockingEvery2ndJoist);
    EXPECT_TRUE(joist.DefaultJoisthangerName.isEmpty());

    ASSERT_TRUE(s.Save(dir.path()));
    EXPECT_EQ(dir.read("Takesys.sys"), original);
}

TEST(TakeoffSystemData, ShortOlderFileReadsWhatItHasAndCorrectsTheRest)
{
    TestFolder dir;
    dir.write("Takesys.sys", fixture("Takesys_short.sys"));
    TTakeoffSystemdata s;
    s.Load(dir.path());
    EXPECT_EQ(s.GetDefaultLintelCode(), "L");
    EXPECT_EQ(s.GetExtWallColor(), 0xFF);
    EXPECT_EQ(s.GetToolBarPosY(4), 41);
    // beyond the file: zero, then the load corrections
    EXPECT_EQ(s.GetDefaultRoofBeamCode_(), "RB");
    EXPECT_EQ(s.GetDefaultRafterCode_(), "RAFT");
    EXPECT_EQ(s.GetDefaultSheetingCode(), "FS");
    EXPECT_EQ(s.GetDefaultJoistData_().DefaultSpacing, 450);
    EXPECT_EQ(s.GetDefaultRafterData_().DefaultSpacing, 900);
    EXPECT_EQ(s.GetJoistDlgWidth(), 580);
    EXPECT_EQ(s.GetJoistDlgHeight(), 540);
    EXPECT_EQ(s.GetSheetingDlgWidth(), 540);
    EXPECT_EQ(s.GetSheetingDlgHeight(), 330);
    EXPECT_EQ(s.GetSheetingThick(), 1);
    EXPECT_EQ(s.GetArrowRatio(), 1.0);
}

TEST(TakeoffSystemData, SolidEndJoistColourEqualToAWallColourBecomesTheJoistColour)
{
    for (int wallOffset : {20, 24}) {
        SCOPED_TRACE(wallOffset);
        TestFolder dir;
        QByteArray bytes = fixture("Takesys.sys");
        // Copies the wall colour stored at 20 or 24 over the solid end joist colour at 1260, so
        // the two are equal when the file is loaded. Left alone, the fixture gives 0xCC there. The
        // conversion writes little-endian order on any host.
        qToLittleEndian<qint32>(intAt(bytes, wallOffset), bytes.data() + 1260);
        dir.write("Takesys.sys", bytes);
        TTakeoffSystemdata s;
        s.Load(dir.path());
        EXPECT_EQ(s.GetSolidEndJoistColor(), s.GetJoistColor());
    }
}

TEST(TakeoffSystemData, CodesAreCutToFourAndComeBackInUpperCase)
{
    TestFolder dir;
    TTakeoffSystemdata s;
    s.Load(dir.path());
    // Six letters go in, the first four are kept, and the file still has them in lower case at
    // offset 10.
    s.PutDefaultJoistCode("joists");
    EXPECT_EQ(s.GetDefaultJoistCode(), "JOIS");
    ASSERT_TRUE(s.Save(dir.path()));
    EXPECT_EQ(stringAt(dir.read("Takesys.sys"), 10), "jois");
}

TEST(TakeoffSystemData, OneBufferServesJoistAndRafterDefaults)
{
    TestFolder dir;
    TTakeoffSystemdata s;
    s.Load(dir.path());
    // Held as a reference to show the sharing: code that needs joist and rafter values side by
    // side must copy the first before asking for the second.
    TDefaultJoistData& joist = s.GetDefaultJoistData_();
    EXPECT_EQ(joist.DefaultSpacing, 450);
    s.GetDefaultRafterData_();
    EXPECT_EQ(joist.DefaultSpacing, 900);   // the first caller's reference sees the rafter
}

TEST(TakeoffSystemData, JoistHangerNamesLiveForTheRunOnly)
{
    TestFolder dir;
    TTakeoffSystemdata s;
    s.Load(dir.path());
    TDefaultJoistData d = s.GetDefaultJoistData_();
    d.DefaultJoisthangerName = "JH-90";
    d.DefaultSpecificBlockingMaterial = QString(120, QLatin1Char('m'));
    d.DefaultBlockingEvery2ndJoist = true;
    s.PutDefaultJoistData(d);
    EXPECT_EQ(s.GetDefaultJoistData_().DefaultJoisthangerName, "JH-90");
    EXPECT_EQ(s.GetDefaultJoistData_().DefaultSpecificBlockingMaterial.size(), 100);
    ASSERT_TRUE(s.Save(dir.path()));
    const QByteArray bytes = dir.read("Takesys.sys");
    // The slot 16 bytes into the joist defaults is written as 0 although a hanger name is set. The
    // blocking flag does persist, as one byte at 468, away from the block that starts at 124.
    EXPECT_EQ(intAt(bytes, 124 + 16), 0);
    EXPECT_EQ(bytes[468], 1);

    TTakeoffSystemdata again;
    again.Load(dir.path());
    EXPECT_TRUE(again.GetDefaultJoistData_().DefaultJoisthangerName.isEmpty());
    EXPECT_TRUE(again.GetDefaultJoistData_().DefaultBlockingEvery2ndJoist);
}

TEST(TakeoffSystemData, SavingOverALongerFileKeepsItsTail)
{
    TestFolder dir;
    // Ten bytes follow the record, giving 1286. Save must write over the first 1276 and leave the
    // rest, otherwise whatever comes after the record would be lost.
    QByteArray longer = fixture("Takesys.sys") + QByteArray("TAIL-BYTES");
    dir.write("Takesys.sys", longer);
    TTakeoffSystemdata s;
    s.Load(dir.path());
    s.PutBeamThick(9);
    ASSERT_TRUE(s.Save(dir.path()));
    const QByteArray saved = dir.read("Takesys.sys");
    ASSERT_EQ(saved.size(), longer.size());
    EXPECT_EQ(intAt(saved, 64), 9);
    EXPECT_EQ(saved.mid(1276), "TAIL-BYTES");
    // Changing the low byte is enough for an int of 9, as the three bytes above it are already
    // zero in the fixture.
    longer.data()[64] = 9;
    EXPECT_EQ(saved, longer);
}

TEST(TakeoffSystemData, FileNamedInAnotherLetterCaseIsReadAndSavedOver)
{
    TestFolder dir;
    const QByteArray original = fixture("Takesys.sys");
    dir.write("TAKESYS.SYS", original);
    TTakeoffSystemdata s;
    s.Load(dir.path());
    EXPECT_EQ(s.GetArrowRatio(), 1.5);   // not the first-start defaults
    ASSERT_TRUE(s.Save(dir.path()));
    // On a file system that tells letter cases apart, saving under the usual spelling would leave
    // two files here; the one entry shows the existing name was reused.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"TAKESYS.SYS"});
    EXPECT_EQ(dir.read("TAKESYS.SYS"), original);
}
