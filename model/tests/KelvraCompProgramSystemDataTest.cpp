/*
 * Pins down how the program settings load from and save to Kelvraprogram.sys, which comes in two
 * forms: a text form with ini sections, which Save writes, and an older fixed-size binary record,
 * which is only read. Most tests put a file or nothing in a fresh TestFolder, construct
 * TKelvraSystemData on that folder so that its constructor does the loading, and check the
 * getters. Save tests then read the bytes back or construct a second object on the same folder, so
 * a value must survive the disk and not just memory. Expected values depend on the fixture files,
 * so the two must change together.
 */
#include "model/settings/KelvraCompProgramSystemData.h"

#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/IniFileSave.h"

#include "SettingsFixtures.h"
#include "testsupport/TestFolder.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

using namespace SettingsFixtures;
using KelvraCompProgramSystemData::TRoundingRecord;

namespace {

// Today's date goes through KelvraDateToStr so that the expected text has the same format as the
// print date the settings return.
QString today()
{
    return KelvraCompString::KelvraDateToStr(DateTimeValue::fromDate(QDate::currentDate()));
}

} // namespace

// An empty folder leaves the constructor nothing to load, so these are the values a new
// installation starts with. The print date stays empty here, whereas loading a raw record with an
// empty date fills in today's.
TEST(KelvraProgramSettings, WithoutTheFileTheReadDefaultsApply)
{
    TestFolder dir;
    const TKelvraSystemData s(dir.path());
    const auto& r = s.SysData;
    EXPECT_EQ(r.SD.FontRec.FR_name.toQString(), "Arial");
    EXPECT_EQ(r.SD.FontRec.FR_size, 8);
    EXPECT_EQ(r.SD.FontRec.FR_style, 0);
    EXPECT_EQ(s.GetLeftMargin(), 20);
    EXPECT_EQ(s.GetRightMargin(), 5);
    EXPECT_EQ(s.GetTopMargin(), 10);
    EXPECT_EQ(s.GetBottomMargin(), 10);
    EXPECT_EQ(s.GetPageLetter(), "C");
    EXPECT_TRUE(s.GetRoundBorders());
    EXPECT_TRUE(s.GetPageNumbers());
    EXPECT_TRUE(s.GetPrintBorderAroundSinglePage());
    EXPECT_TRUE(s.GetPrintBothSideOfPage());
    EXPECT_TRUE(s.GetShowIntroductionScreen());
    EXPECT_TRUE(s.GetdoSpellCheck());
    EXPECT_TRUE(s.GetsaveMarkNameInUC());
    EXPECT_FALSE(s.GetShowDateOnPrintOuts());
    EXPECT_FALSE(s.GetShowTimeOnPrintOuts());
    EXPECT_TRUE(s.GetPrintDate().isEmpty());
    EXPECT_EQ(s.MaterialCodeType, mct_Australia);

    // One row per kind of rounding, with its two digit counts and its rounding step. The stress
    // ratio differs from the rest: its step is 0, not 10.
    struct Case { const char* kind; TRoundingRecord actual; int d1; int d2; double t; };
    const Case cases[] = {
        {"force", s.GetForceRound(), 2, 1, 10}, {"moment", s.GetMomentRound(), 2, 1, 10},
        {"pressure", s.GetPressureRound(), 2, 1, 10}, {"distance", s.GetDistanceRound(), 1, 0, 10},
        {"area", s.GetAreaRound(), 1, 0, 10}, {"inertia", s.GetInertiaRound(), 2, 1, 10},
        {"stress ratio", s.GetStress_ratoiRound(), 2, 0, 0}, {"stress", s.GetStressRound(), 1, 0, 10},
        {"volume", s.GetvolumeRound(), 1, 0, 10},
    };
    for (const Case& c : cases) {
        // Adds the kind to a failure message, since the failing line is the same for every row.
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.actual.SignficantDigits1, c.d1);
        EXPECT_EQ(c.actual.SignficantDigits2, c.d2);
        EXPECT_EQ(c.actual.RoundUpTo, c.t);
    }
}

// A load followed by a save with no change must give back the same bytes, so key order, line ends,
// number format and text encoding all count. The getters are checked first, to show that the
// values were really parsed.
TEST(KelvraProgramSettings, IniFormLoadsAndSavesByteForByte)
{
    TestFolder dir;
    const QByteArray original = fixture("Kelvraprogram_ini.sys");
    // Stops here if the fixture gave no bytes, instead of reporting a long list of wrong values.
    ASSERT_FALSE(original.isEmpty());
    dir.write("Kelvraprogram.sys", original);

    TKelvraSystemData s(dir.path());
    EXPECT_EQ(s.GetLastFileName(), "Roof beams");
    EXPECT_EQ(s.GetLastDataPath(), "/design/jobs/");
    KXFont font;
    s.GetFontRec(font);
    EXPECT_EQ(font.name, "Times New Roman");
    EXPECT_EQ(font.size(), 10);
    EXPECT_TRUE(font.hasStyle(fsBold));
    EXPECT_FALSE(font.hasStyle(fsItalic));
    EXPECT_TRUE(font.hasStyle(fsUnderline));
    EXPECT_FALSE(font.hasStyle(fsStrikeOut));
    EXPECT_EQ(font.color, 255);
    // The accented letter has to be decoded on loading and encoded the same way on saving for the
    // byte comparison below to hold.
    EXPECT_EQ(s.GetCompany(), QString::fromUtf8("Café Frames"));
    EXPECT_EQ(s.GetAddress2(), "Level 2");
    EXPECT_EQ(s.GetPageLetter(), "E");
    EXPECT_EQ(s.GetForceRound().SignficantDigits1, 3);
    EXPECT_EQ(s.GetForceRound().RoundUpTo, 25.5);
    EXPECT_EQ(s.GetDisplaySetInOrder(), 3);
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path()), "/shared/db/");
    EXPECT_EQ(s.SysData.VersionNumber, 4);
    EXPECT_EQ(s.GetLeftMargin(), 22);
    EXPECT_EQ(s.GetBottomMargin(), 13);
    EXPECT_EQ(s.GetPrintDate(), "01/02/2025");
    EXPECT_FALSE(s.GetdoSpellCheck());
    QString name;
    QString path;
    s.GetLastFileDetails(name, path, 4);
    EXPECT_EQ(name, "Job 4");
    EXPECT_EQ(path, "/jobs/4/");

    // An empty database path keeps the one already loaded, /shared/db/; otherwise the bytes would
    // differ.
    ASSERT_TRUE(s.Save(dir.path(), QString()));
    EXPECT_EQ(dir.read("Kelvraprogram.sys"), original);
}

// The practitioner number is set but saved as an empty value, so a reload loses it; the key itself
// stays in the file.
TEST(KelvraProgramSettings, SaveWritesVersionFourWithoutThePractitionerNumber)
{
    TestFolder dir;
    TKelvraSystemData s(dir.path());
    s.PutPractNumber("PN-1");
    // The user name is cut to 20 characters on its way to the file: "A very long engineer" is
    // exactly 20.
    s.PutUser("A very long engineer name over twenty");
    KXFont font;
    font.name = "Verdana";
    font.setSize(11);
    font.setStyle(fsItalic, true);
    font.setStyle(fsStrikeOut, true);
    s.PutFontRec(font);
    TRoundingRecord volume{3, 255, 1234.567};
    s.SetvolumeRound(volume);
    ASSERT_TRUE(s.Save(dir.path(), "/new/db/"));

    const QString text = QString::fromLatin1(dir.read("Kelvraprogram.sys"));
    EXPECT_TRUE(text.contains("[SysData_VersionNumber]\r\nVersionNumber=4\r\n"));
    EXPECT_TRUE(text.contains("PractNumber=\r\n"));
    EXPECT_TRUE(text.contains("User=A very long engineer\r\n"));
    // Each style that is set gets its own key, numbered by its place in the style set: italic is 1
    // and strikeout is 3. A style that is not set writes no key, so bold, number 0, must be
    // absent.
    EXPECT_TRUE(text.contains("FR_style1=1\r\nFR_style3=3\r\n"));
    EXPECT_FALSE(text.contains("FR_style0"));
    EXPECT_TRUE(text.contains("[SysData_VolumeRound]\r\nSignficantDigits1=3\r\nSignficantDigits2=255\r\nRoundUpTo=1234.57\r\n"));
    EXPECT_TRUE(text.contains("[SysData_DataBaseSystemPath1]\r\nDataBaseSystemPath1=/new/db/\r\n"));

    const TKelvraSystemData again(dir.path());
    EXPECT_TRUE(again.GetPractNumber().isEmpty());
    EXPECT_EQ(again.GetvolumeRound().RoundUpTo, 1234.57);   // kept to two decimals
    EXPECT_EQ(again.GetvolumeRound().SignficantDigits2, 255);
    KXFont back;
    again.GetFontRec(back);
    EXPECT_EQ(back.name, "Verdana");
    EXPECT_EQ(back.style, font.style);
}

// The binary form still supplies the practitioner number, which the text form leaves empty.
TEST(KelvraProgramSettings, OlderRawRecordLoadsEveryField)
{
    TestFolder dir;
    dir.write("Kelvraprogram.sys", fixture("Kelvraprogram_raw.sys"));
    const TKelvraSystemData s(dir.path());
    EXPECT_EQ(s.GetLastFileName(), "Beam job");
    EXPECT_EQ(s.GetLastDataPath(), "/design/jobs/");
    EXPECT_EQ(s.GetFontRecord().FR_name.toQString(), "Times New Roman");
    // Compares the whole style mask, so a further style bit set by mistake would fail too.
    EXPECT_EQ(s.GetFontRecord().FR_style, fontStyleBit(fsItalic));
    EXPECT_TRUE(s.GetPrintColor());
    EXPECT_FALSE(s.GetPageNumbers());
    EXPECT_EQ(s.GetCompany(), "Design Co");
    EXPECT_EQ(s.GetUser(), "J. Smith");
    EXPECT_EQ(s.GetPractNumber(), "PN-5");
    EXPECT_EQ(s.GetAddress2(), "Suite 3");
    QString name;
    QString path;
    s.GetLastFileDetails(name, path, 3);
    EXPECT_EQ(name, "Mark job 3");
    EXPECT_EQ(path, "/design/3/");
    EXPECT_EQ(s.GetPageLetter(), "D");
    EXPECT_FALSE(s.GetRoundBorders());
    EXPECT_EQ(s.Getemail(), "design@example.com");
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas would split the record into several macro arguments.
    EXPECT_EQ(s.GetForceRound(), (TRoundingRecord{3, 2, 100.0}));
    EXPECT_EQ(s.GetDistanceRound(), (TRoundingRecord{2, 1, 1000.0}));
    EXPECT_EQ(s.GetvolumeRound(), (TRoundingRecord{2, 1, 40.0}));
    EXPECT_EQ(s.GetStress_ratoiRound().SignficantDigits1, 2);   // 1 raised to 2
    EXPECT_EQ(s.GetPrintSetInOrder(), 2);
    EXPECT_EQ(s.SysData.DataBaseSystemPath1.toQString(), "/shared/db/");
    EXPECT_EQ(s.GetLeftMargin(), 25);
    EXPECT_EQ(s.GetRightMargin(), 6);
    EXPECT_EQ(s.GetTopMargin(), 12);
    EXPECT_EQ(s.GetBottomMargin(), 14);
    EXPECT_TRUE(s.GetShowDateOnPrintOuts());
    EXPECT_EQ(s.GetPrintDate(), today());   // empty in the file
    EXPECT_EQ(s.GetNSISPath(), "/nsis/");
}

// A raw file that stops early is still accepted: fields before the cut are loaded, and those after
// it keep the values used when there is no file. The print date is the exception, becoming
// today's.
TEST(KelvraProgramSettings, ShortRawRecordKeepsTheReadDefaultsForTheRest)
{
    TestFolder dir;
    dir.write("Kelvraprogram.sys", fixture("Kelvraprogram_rawshort.sys"));
    const TKelvraSystemData s(dir.path());
    EXPECT_EQ(s.GetCompany(), "Design Co");
    EXPECT_EQ(s.Getemail(), "design@example.com");
    EXPECT_EQ(s.GetForceRound(), (TRoundingRecord{2, 1, 10.0}));   // past the file's end
    EXPECT_EQ(s.GetLeftMargin(), 20);
    EXPECT_TRUE(s.GetdoSpellCheck());
    EXPECT_EQ(s.GetPrintDate(), today());
}

// Fixes the byte layout that old files rely on; moving or resizing a field would shift everything
// after it. The fields are packed: the rounding record at 4948 holds two four-byte integers, then
// its real number at 4956, which is not a multiple of eight.
TEST(KelvraProgramSettings, RawRecordFieldsAtTheirOffsets)
{
    KelvraCompProgramSystemData::TSystemRecord r;
    r.UD.Address2 = "A2";
    r.Stress_ratoiRound = {5, 6, 7.5};
    r.VersionNumber = 4;
    r.NSISPath = "n";
    const QByteArray bytes = KelvraCompProgramSystemData::rawRecord(r);
    ASSERT_EQ(bytes.size(), 5824);
    EXPECT_EQ(stringAt(bytes, 1040 + 309), "A2");
    EXPECT_EQ(intAt(bytes, 4948), 5);
    EXPECT_EQ(intAt(bytes, 4952), 6);
    EXPECT_EQ(realAt(bytes, 4956), 7.5);
    EXPECT_EQ(intAt(bytes, 5520), 4);
    EXPECT_EQ(stringAt(bytes, 5566), "n");
}

// The list holds four jobs, newest first, counted from 1. PutLastFileDetails takes the path first
// and GetLastFileDetails the name first; both are strings, so swapped arguments would still
// compile.
TEST(KelvraProgramSettings, LastFileListAndDataBasePath)
{
    TestFolder dir;
    TKelvraSystemData s(dir.path());
    for (int i = 1; i <= 4; ++i)
        s.PutLastFileDetails(QStringLiteral("/j%1/").arg(i), QStringLiteral("Job%1").arg(i));
    // list now Job4, Job3, Job2, Job1; Job2 is third
    s.PutLastFileDetails("/J2/", "JOB2");
    // /J2/ JOB2 matches /j2/ Job2 despite the letter case, so the old entry is removed and the new
    // spelling goes to the front. The other three keep their order and nothing drops off.
    const char* expected[] = {"JOB2", "Job4", "Job3", "Job1"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        QString name;
        QString path;
        s.GetLastFileDetails(name, path, i);
        EXPECT_EQ(name, expected[i - 1]);
    }
    s.PutLastFileDetails("/j5/", "Job5");
    QString name;
    QString path;
    s.GetLastFileDetails(name, path, 4);
    EXPECT_EQ(name, "Job3");   // Job1 dropped

    // With no database path stored, the folder passed in is the answer, and a save with an empty
    // path then records that folder.
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path()), dir.path());
    ASSERT_TRUE(s.Save(dir.path(), QString()));
    const TKelvraSystemData again(dir.path());
    EXPECT_EQ(again.SysData.DataBaseSystemPath1.toQString(), dir.path());

    // A path longer than one field is split: the first 255 characters go in DataBaseSystemPath1
    // and the other 45 are held elsewhere, yet the getter returns all 300.
    const QString longPath = QString(300, QLatin1Char('d'));
    s.PutDataBaseSystemPath(longPath);
    EXPECT_EQ(s.SysData.DataBaseSystemPath1.length(), 255);
    EXPECT_EQ(s.GetDataBaseSystemPath(dir.path()), longPath);
}

// No job was ever stored here, so the sample stands in. The name comes back without its extension.
TEST(KelvraProgramSettings, SampleJobBecomesTheLastJobWhenTheLastIsMissing)
{
    TestFolder dir;
    dir.write("JobSamples/Job Sample.KJX", "x");
    const TKelvraSystemData s(dir.path());
    EXPECT_EQ(s.GetLastFileName(), "Job Sample");
    EXPECT_EQ(s.GetLastDataPath(), dir.path() + "JobSamples\\");
}

// Stored names leading out of their folders: the last job is not taken as
// the last job, the logo names no file.
TEST(KelvraProgramSettings, StoredNamesLeadingOutOfTheirFoldersNameNoFile)
{
    TestFolder dir;
    dir.write("jobs/inside.KJX", "x");
    dir.write("outside.KJX", "x");
    dir.write("logo.bmp", "bmp");
    QDir().mkpath(dir.path() + "prog");
    // The order matters: the first pass runs without a sample job and expects an empty name; the
    // second creates the sample and expects it as the fallback. The file outside.KJX exists in
    // both, so the stored name is refused for where it leads, not because the file is missing.
    for (const bool sample : {false, true}) {
        SCOPED_TRACE(sample);
        if (sample)
            dir.write("prog/JobSamples/Job Sample.KJX", "x");
        {
            TKelvraSystemData s(dir.path() + "prog/");
            s.PutLastFileDetails(dir.path() + "jobs/", "../outside");
            ASSERT_TRUE(s.Save(dir.path() + "prog/", QString()));
        }
        const TKelvraSystemData s(dir.path() + "prog/");
        EXPECT_EQ(s.GetLastFileName(), sample ? "Job Sample" : "");
    }
    TKelvraSystemData s(dir.path() + "prog/");
    // From prog/ both spellings lead to a logo.bmp that exists, so an empty result shows that the
    // name was refused. The backslash form must be treated as a path separator on every platform.
    for (const char* logo : {"../logo.bmp", "..\\logo.bmp"}) {
        s.PutCompanyBMP(logo);
        EXPECT_TRUE(s.GetCompanyBMP(dir.path() + "prog/").isEmpty()) << logo;
    }
    s.PutCompanyBMP(dir.file("logo.bmp"));
    EXPECT_TRUE(s.GetCompanyBMP(dir.path() + "prog/").isEmpty()) << "an absolute name";
}

// The stored name keeps its backslash, while the returned path uses forward slashes. The same
// object is asked before and after the file appears, so existence is checked at each call.
TEST(KelvraProgramSettings, CompanyLogoOnlyWhenTheFileExists)
{
    TestFolder dir;
    TKelvraSystemData s(dir.path());
    s.PutCompanyBMP("BMP\\logo.bmp");
    EXPECT_TRUE(s.GetCompanyBMP(dir.path()).isEmpty());
    dir.write("BMP/logo.bmp", "bmp");
    EXPECT_EQ(s.GetCompanyBMP(dir.path()), dir.path() + "BMP/logo.bmp");
}

TEST(KelvraProgramSettings, AFailedSaveLeavesTheOldFileWhole)
{
    TestFolder dir;
    const QByteArray original = fixture("Kelvraprogram_ini.sys");
    dir.write("Kelvraprogram.sys", original);
    TKelvraSystemData s(dir.path());
    s.PutCompany("Changed");
    // A save that fails half way, as a full disk would make it.
    QString error;
    // Save1 fills the ini first and only then does the callback return false, so changed content
    // was already produced when the save is given up.
    const bool saved = IniFileSave::saveFresh(dir.file("Kelvraprogram.sys"), [&](TKXIniFile& ini) {
        s.Save1(ini);
        return false;
    }, &error);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read("Kelvraprogram.sys"), original);
    // Hidden files are listed as well, so that a leftover temporary file would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kelvraprogram.sys"});
}

TEST(KelvraProgramSettings, FileNamedInAnotherLetterCaseIsReadAndSavedOver)
{
    // Settings copied from an installation on a file system that ignores
    // letter case may be spelt otherwise; the raw form must still be found.
    TestFolder dir;
    dir.write("KELVRAPROGRAM.SYS", fixture("Kelvraprogram_raw.sys"));
    TKelvraSystemData s(dir.path());
    EXPECT_EQ(s.GetCompany(), "Design Co");
    EXPECT_EQ(s.GetLeftMargin(), 25);

    ASSERT_TRUE(s.Save(dir.path(), QString()));
    // A single entry in the old spelling shows that the save reused the file found, instead of
    // adding a second one beside it where letter case counts.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"KELVRAPROGRAM.SYS"});
    const TKelvraSystemData again(dir.path());
    EXPECT_EQ(again.GetCompany(), "Design Co");
    // The file began as a raw record, and the save turned it into the version 4 text form under
    // the same name.
    EXPECT_EQ(again.SysData.VersionNumber, 4);
}
