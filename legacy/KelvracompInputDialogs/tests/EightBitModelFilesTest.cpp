// The files the default models and the line set-ups write hold 8-bit texts
// only: every text a Windows-1252 short string (tag 6, length byte; the
// empty text 06 00) or a long one (tag 12) beyond 255 bytes. Each file is
// walked value by value by a reader of its own (a Python script) and
// compared with the values the records hold.
#include "KelvracompInputDialogs.h"

#include "legacy/KelvracompInputDialogs/KelvraCompDefaultModels.h"
#include "legacy/KelvracompInputDialogs/KelvraCompLineSetupDlg.h"

#include "core/load/DLDFile.h"
#include "core/load/TDynamicLoadData.h"
#include "core/text/WinAnsi.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/TestFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

// The walk of the value stream in `file`: one line per value, END last.
QStringList walk(const QString& file)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(LUMORA_SOURCE_DIR
                                 "/legacy/KelvracompInputDialogs/tests/scripts/value_stream_walk.py"),
                  file});
    if (!python.waitForFinished(30000)) {
        ADD_FAILURE() << "the walk did not finish";
        return {};
    }
    QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed(); // an empty text: "S6"
    EXPECT_EQ(python.exitCode(), 0) << lines.value(lines.size() - 1).toStdString();
    return lines;
}

// The walk with every text decoded (8-bit ones as Windows-1252), so that
// an 8-bit file and a file of the newer text tags can be compared value
// by value.
QStringList decoded(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        if (!line.startsWith(u'S')) {
            out.append(line);
            continue;
        }
        const QString tag = line.section(u' ', 0, 0);
        const QByteArray bytes = QByteArray::fromHex(line.section(u' ', 1).toLatin1());
        const bool eightBit = tag == u"S6" || tag == u"S12";
        out.append(QStringLiteral("T ") + (eightBit ? WinAnsi::toUnicode(bytes) : QString::fromUtf8(bytes)));
    }
    return out;
}

qsizetype countOf(const QStringList& lines, const QString& line)
{
    return std::count(lines.begin(), lines.end(), line);
}

bool onlyEightBitTexts(const QStringList& lines)
{
    for (const QString& line : lines)
        if (line.startsWith(u'S') && !line.startsWith(QLatin1String("S6 ")) && !line.startsWith(QLatin1String("S12 "))
            && line != QLatin1String("S6"))
            return false;
    return true;
}

QString shortText(const QByteArray& windows1252)
{
    return windows1252.isEmpty() ? QStringLiteral("S6") : QStringLiteral("S6 ") + QString::fromLatin1(windows1252.toHex());
}

} // namespace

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
