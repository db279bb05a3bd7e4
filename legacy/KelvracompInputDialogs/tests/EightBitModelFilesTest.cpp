// The files the default models and the line set-ups write hold 8-bit texts
// only: every text a Windows-1252 short string (tag 6, length byte; the
// empty text 06 00) or a long one (tag 12) beyond 255 bytes. Each file is
// walked value by value by a reader of its own (a Python script) and
// compared with the values the records hold.
#include "KelvracompInputDialogs.h"
#include "ValueStreamWalk.h"

#include "legacy/KelvracompInputDialogs/KelvraCompDefaultModels.h"
#include "legacy/KelvracompInputDialogs/KelvraCompLineSetupDlg.h"

#include "core/load/DLDFile.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using namespace ValueStreamWalk;

TEST(EightBitModelFiles, TheDefaultModelAndItsLoadDataHoldWindows1252TextsOnly)
{
    TestFolder folder;
    TKelvracompData member;
    TBeamDetails& r = member.GetBeamDataRecord();
    KELVRAcompconstants::InitBeamDetails(r);
    r.BM_Mark = QStringLiteral("B1");
    r.LD_Mark = r.BM_Mark;
    r.UseKelvraDLDLoadStructure = true;
    const QString description = QString::fromUtf8("Rafter 22.5\u00b0 caf\u00e9"); // ° and é: one byte each
    const QString longMagnitude = QStringLiteral("1.5*SPC+") + QString(300, u'0');
    TDynamicLoadData x;
    TDynamicLoadData y;
    x.PutNumOfBaseLoadCases(2);
    x.PutBaseTyp(1, QStringLiteral("U"));
    x.PutBaseMag(1, QString::fromUtf8("0.5\u00b0"));
    x.PutBaseTyp(2, QStringLiteral("U"));
    x.PutBaseMag(2, longMagnitude);
    ASSERT_TRUE(KelvraCompDefaultModels::SaveDefaultModel(folder.path(), member, x, y, description, 0, {}));

    // the load data keep the name the family gives them
    EXPECT_TRUE(folder.exists(KelvraCompDefaultModels::LoadDataFile));
    EXPECT_FALSE(folder.exists(KelvraCompDefaultModels::LoadDataFile + QStringLiteral(".DLD")));
    const QByteArray bytes = folder.read(KelvraCompDefaultModels::LoadDataFile);
    // version 6, two records (X and Y), the first mark "DM1"
    EXPECT_EQ(bytes.left(9).toHex(' '), QByteArray("\x02\x06\x02\x02\x06\x03" "DM1", 9).toHex(' '));

    const QStringList lines = walk(folder.file(KelvraCompDefaultModels::LoadDataFile));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("END"));
    EXPECT_TRUE(onlyEightBitTexts(lines)) << lines.join(u'\n').toStdString();
    EXPECT_EQ(countOf(lines, shortText("0.5\xb0")), 1);
    EXPECT_EQ(countOf(lines, QStringLiteral("S12 ") + QString::fromLatin1(longMagnitude.toLatin1().toHex())), 1);
    EXPECT_GT(countOf(lines, QStringLiteral("S6")), 0); // empty texts as 06 00

    // value for value what the records hold, as the newer text tags carry them
    DLDFile::Contents contents;
    QString why;
    ASSERT_TRUE(DLDFile::readBytes(bytes, contents, why)) << why.toStdString();
    ASSERT_EQ(contents.records.size(), 2u);
    folder.write(QStringLiteral("wide.DLD"), DLDFile::toBytes(contents.records, false));
    const QStringList wide = walk(folder.file(QStringLiteral("wide.DLD")));
    EXPECT_FALSE(onlyEightBitTexts(wide)); // the comparison means something
    EXPECT_EQ(decoded(lines), decoded(wide));

    // read back through the load data
    TDynamicLoadData back;
    ASSERT_TRUE(back.Load(folder.path(), KelvraCompDefaultModels::LoadDataFile, QStringLiteral("DM1"), LA_Xaxis_));
    EXPECT_EQ(back.GetBaseMag(1), QString::fromUtf8("0.5\u00b0"));
    EXPECT_EQ(back.GetBaseMag(2), longMagnitude);

    // the model record
    const QStringList model = walk(folder.file(KelvraCompDefaultModels::ModelFile));
    ASSERT_FALSE(model.isEmpty());
    EXPECT_EQ(model.last(), QStringLiteral("END"));
    EXPECT_TRUE(onlyEightBitTexts(model));
    EXPECT_EQ(countOf(model, shortText("Rafter 22.5\xb0 caf\xe9")), 1);
    EXPECT_GT(countOf(model, QStringLiteral("S6")), 0);

    // a second save rewrites the file with the record replaced, still 8-bit
    x.PutBaseMag(1, QString::fromUtf8("0.75\u00b0"));
    ASSERT_TRUE(KelvraCompDefaultModels::SaveDefaultModel(folder.path(), member, x, y, QStringLiteral("Hip"), 0, {}));
    const QStringList again = walk(folder.file(KelvraCompDefaultModels::LoadDataFile));
    EXPECT_TRUE(onlyEightBitTexts(again));
    EXPECT_EQ(countOf(again, shortText("0.75\xb0")), 1);
    EXPECT_EQ(countOf(again, shortText("0.5\xb0")), 1); // DM1 kept
}

TEST(EightBitModelFiles, TheLineSetupsTheDialogSavesHoldWindows1252TextsOnly)
{
    TestFolder folder;
    KelvraCompLineSetupDlg::LineSetupEditor editor(folder.path());
    editor.FormShow();
    editor.ComboBox1Exit(QString::fromUtf8("Plotter \u00e9"));
    editor.controls.color[0] = 12;
    ASSERT_TRUE(editor.SaveData());
    const QStringList lines = walk(folder.file(QStringLiteral("LineData.sys")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("END"));
    EXPECT_TRUE(onlyEightBitTexts(lines));
    EXPECT_EQ(countOf(lines, shortText("Plotter \xe9")), 1);
    EXPECT_EQ(countOf(lines, shortText("Default")), 1);
}

TEST(EightBitModelFiles, TheLoadDataTheLibrarySavesForAJobHoldWindows1252TextsOnly)
{
    TestFolder folder;
    TDynamicLoadData loads;
    loads.PutNumOfBaseLoadCases(1);
    loads.PutBaseTyp(1, QStringLiteral("U"));
    loads.PutBaseMag(1, QString::fromUtf8("2.5 'caf\u00e9 roof"));
    const std::string path = folder.path().toStdString();
    ASSERT_TRUE(DynamicLoadDataSave(&loads, path.c_str(), "JOB", "B1", 1));
    const QStringList lines = walk(folder.file(QStringLiteral("JOB.DLD")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("END"));
    EXPECT_TRUE(onlyEightBitTexts(lines));
    EXPECT_EQ(countOf(lines, shortText("2.5 'caf\xe9 roof")), 1);
    EXPECT_EQ(countOf(lines, shortText("B1")), 1);

    // the job's file keeps its name; the suite's own writer keeps its tags
    TDynamicLoadData wide = loads;
    ASSERT_TRUE(wide.Save(folder.path(), QStringLiteral("NEW"), QStringLiteral("B1"), LA_Xaxis_));
    EXPECT_FALSE(onlyEightBitTexts(walk(folder.file(QStringLiteral("NEW.DLD")))));
}
