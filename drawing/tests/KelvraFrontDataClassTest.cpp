/*
 * Round-trips front data through an .FNT ini file in a temporary folder, then checks the failing,
 * missing and damaged cases, the four data sources built from the same object, and the listing of
 * page layout templates. The lists belong to each TKelvraFrontData, but the certification values
 * sit in one global variable tree under FrontPageData. Building another TKelvraFrontData resets
 * those values for the earlier ones too, so the tests finish with one object before they make the
 * next, except where the reset is itself the point. A file read back within the same process also
 * needs the ini cache cleared first.
 */
#include "drawing/forms/KelvraFrontDataClass.h"

#include "core/files/TKXIniFile.h"
#include "drawing/forms/KXVar.h"
#include "testsupport/FullDiskWriters.h"
#include "testsupport/TestFolder.h"

#include <QDate>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Flattens a source into one string per row with '|' between cells, so a whole table compares in
// one step. A row of three empty cells reads "||", which differs from a row that is not there.
QStringList rows(KelvraFrontDataSource& s)
{
    QStringList out;
    for (int y = 0; y < s.GetRowCount(); ++y) {
        QStringList cells;
        for (int x = 0; x < s.GetColumnCount(); ++x)
            cells.append(s.GetData(y, x));
        out.append(cells.join(QLatin1Char('|')));
    }
    return out;
}

// Section and key order as an independent ini reader sees them.
QString configParserListing(const QString& file)
{
    // The parser's defaults would hide differences: it also splits keys at ':', lower-cases them
    // and expands '%'. The three settings turn that off, so what is printed is what the file
    // holds.
    const QString script = QStringLiteral(
        "import sys, configparser\n"
        "c = configparser.ConfigParser(delimiters=('=',), interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1])\n"
        "for s in c.sections():\n"
        "    print('[' + s + ']')\n"
        "    for k, v in c.items(s):\n"
        "        print(k + '=' + v)\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    // The result of the wait is not tested. If python does not start or prints nothing, the
    // listing is empty and the comparison in the caller fails.
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

TEST(KelvraFrontData, FntFileHoldsTheListsThenTheCertificationInOrder)
{
    TestFolder folder;
    TKelvraFrontData d;
    // The codes go in as 4100 then 1720 and are expected sorted, while the templates go in as
    // Cover then Certificate and must keep that order. Putting either list in already sorted would
    // no longer tell the two behaviours apart.
    d.PutSelectedCodes(QStringLiteral("AS4100"));
    d.PutSelectedCodes(QStringLiteral("AS1720"));
    d.PutSelectedNotes(QStringLiteral("Timber"));
    d.PutDocumentsForCertification(QStringLiteral("Plans~P12~1/2/2021"));
    d.PutDocumentsUsed(QStringLiteral("Soil~S3~4/5/2020"));
    d.PutTemplatesToPrint(QStringLiteral("Cover"));
    d.PutTemplatesToPrint(QStringLiteral("Certificate"));
    d.PutExtraTemplatesToPrint(QStringLiteral("Site"));
    d.PutCompType(QStringLiteral("Roof framing"));
    d.PutCertifiedBy(QStringLiteral("J Smith"));
    d.PutTotalNumberOfPages(QStringLiteral("12"));
    d.PutCertificationDate(QStringLiteral("3/4/2021"));
    d.PutPDFPrinterName(QStringLiteral("PDF"));
    d.PutDataChanged(true);
    ASSERT_TRUE(d.Save(folder.path(), QStringLiteral("Job1"))) << d.lastError().toStdString();
    // The flag was raised just before the save, so a successful save is what cleared it.
    EXPECT_FALSE(d.GetDataChanged());

    // A list item is stored as a key with the value 0, so its text, tildes and slashes included,
    // stands before the '='. Only LastSelected holds real values.
    const QString expected = QStringLiteral(
        "[SelectedCodes]\nAS1720=0\nAS4100=0\n"
        "[SelectedNotes]\nTimber=0\n"
        "[DocumentsForCertification]\nPlans~P12~1/2/2021=0\n"
        "[DocumentsUsed]\nSoil~S3~4/5/2020=0\n"
        "[TemplatestoPrint]\nCover=0\nCertificate=0\n"
        "[ExtraTemplatesToPrint]\nSite=0\n"
        "[LastSelected]\nCompType=Roof framing\nCertifiedBy.Name=J Smith\nTotalNumberOfPages=12\n"
        "CertificationDate=3/4/2021\nPDFPrinterName=PDF\n");
    // Splitting at CRLF also checks the line ends: two lines joined by a bare LF would stay one
    // entry and not match. Empty strings are dropped, so blank lines between sections do not
    // count.
    QStringList lines = QString::fromLatin1(folder.read(QStringLiteral("Job1.FNT"))).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    EXPECT_EQ(lines, expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    EXPECT_EQ(configParserListing(folder.file(QStringLiteral("Job1.FNT"))), expected);

    // Read back by another front data object: lists in file order.
    TKXIniFile::clearCache();
    TKelvraFrontData back;
    // The first object left "Roof framing" in the shared tree. Building this one emptied it, so
    // the certification values below can only have come from the file.
    EXPECT_EQ(back.GetCompType(), QString());
    ASSERT_TRUE(back.Load(folder.path(), QStringLiteral("Job1")));
    EXPECT_EQ(back.GetNumberOfSelectedCodes(), 2);
    EXPECT_EQ(back.GetSelectedCodes(0), QStringLiteral("AS1720"));
    EXPECT_EQ(back.GetTemplatestoPrint(1), QStringLiteral("Certificate"));
    EXPECT_EQ(back.GetExtraTemplatestoPrint(0), QStringLiteral("Site"));
    EXPECT_EQ(back.GetDocumentsUsedReference(0), QStringLiteral("S3"));
    EXPECT_EQ(back.GetCertifiedBy(), QStringLiteral("J Smith"));
    EXPECT_EQ(back.GetCertificationDate(), QStringLiteral("3/4/2021"));
    EXPECT_EQ(back.GetTotalNumberOfPages(), QStringLiteral("12"));
    EXPECT_EQ(back.GetPDFPrinterName(), QStringLiteral("PDF"));
}

TEST(KelvraFrontData, EmptyFrontDataSavesTodayAndNoPagesAndMissingFileLoadsEmpty)
{
    TestFolder folder;
    // As at the start of a run: no printer chosen yet.
    delete KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.PDFPrinterName"));
    TKelvraFrontData d;
    ASSERT_TRUE(d.Save(folder.path(), QStringLiteral("Empty")));
    const QDate today = QDate::currentDate();
    // Day, month and year are written without leading zeros: 3 April 2021 gives 3/4/2021.
    const QString date = QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year());
    // Empty lists leave no section heading behind, and the whole text is compared so that a stray
    // one would show. The page count falls back to 0 and the certification date to today.
    EXPECT_EQ(QString::fromLatin1(folder.read(QStringLiteral("Empty.FNT"))),
              QStringLiteral("[LastSelected]\r\nCompType=\r\nCertifiedBy.Name=\r\nTotalNumberOfPages=0\r\n"
                             "CertificationDate=%1\r\nPDFPrinterName=\r\n")
                  .arg(date));

    // This item is there to be removed: loading a missing file succeeds and must empty the lists
    // instead of keeping the old ones.
    d.PutSelectedCodes(QStringLiteral("X"));
    ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("Missing")));
    EXPECT_EQ(d.GetNumberOfSelectedCodes(), 0);
    EXPECT_EQ(d.GetTotalNumberOfPages(), QStringLiteral("0"));
}

TEST(KelvraFrontData, AFntThatCannotBeWrittenKeepsTheOldOne)
{
    using namespace FullDiskWriters;
    // Each call uses its own front data object, so the error text returned belongs to that one
    // save.
    auto save = [](const TestFolder& f, const char* code) {
        TKelvraFrontData d;
        d.PutSelectedCodes(QString::fromLatin1(code));
        const bool ok = d.Save(f.path(), QStringLiteral("Job"));
        return Outcome{ok, d.lastError()};
    };
    // The first function writes a good file with one code and names it, and the second tries to
    // replace it with another code. Because the codes differ, a replaced file can be told from a
    // kept one.
    expectEachKeepsItsFile({{"front data",
                             [&](const TestFolder& f) {
                                 EXPECT_TRUE(*save(f, "AS1720").saved);
                                 return QStringLiteral("Job.FNT");
                             },
                             [&](const TestFolder& f) { return save(f, "AS4100"); },
                             QStringLiteral("Job.FNT")}});
}

TEST(KelvraFrontData, DocumentEntriesSplitAtTheTildes)
{
    struct Case { const char* entry; const char* title; const char* ref; const char* date; };
    // The last part is the date, whatever it holds. One part is a date alone, two are title and
    // date, three are title, reference and date. Only the first two tildes split, so
    // "Plans~P12~1~2" keeps "1~2" as its date.
    const Case cases[] = {
        {"1/2/2021", "", "", "1/2/2021"},
        {"Plans~1/2/2021", "Plans", "", "1/2/2021"},
        {"Plans~P12~1/2/2021", "Plans", "P12", "1/2/2021"},
        {"Plans~P12~1~2", "Plans", "P12", "1~2"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new object for each case keeps the entry under test at index 0 of both lists.
        TKelvraFrontData d;
        d.PutDocumentsForCertification(QString::fromLatin1(c.entry));
        d.PutDocumentsUsed(QString::fromLatin1(c.entry));
        EXPECT_EQ(d.GetDocumentsForCertificationTitle(0), QString::fromLatin1(c.title));
        EXPECT_EQ(d.GetDocumentsForCertificationReference(0), QString::fromLatin1(c.ref));
        EXPECT_EQ(d.GetDocumentsForCertificationDate(0), QString::fromLatin1(c.date));
        EXPECT_EQ(d.GetDocumentsUsedTitle(0), QString::fromLatin1(c.title));
        EXPECT_EQ(d.GetDocumentsUsedReference(0), QString::fromLatin1(c.ref));
        EXPECT_EQ(d.GetDocumentsUsedDate(0), QString::fromLatin1(c.date));
    }
}

TEST(KelvraFrontData, DataSourcesGiveTheirRowsAndCells)
{
    TestFolder folder;
    // The sections are named after the notes chosen below. Entry 2 of Timber is blank and entry 3
    // has spaces round it, to show skipping and trimming.
    folder.write(QStringLiteral("KelvraFrontDataBase.dta"),
                 "[Timber]\r\n1=Seasoned F17\r\n2= \r\n3=  Treated H2 \r\n"
                 "[Steel]\r\n1=a\r\n2=b\r\n3=c\r\n4=d\r\n5=e\r\n");
    TKelvraFrontData d;
    d.PutSelectedCodes(QStringLiteral("AS4100"));
    d.PutSelectedCodes(QStringLiteral("AS1720"));
    d.PutSelectedNotes(QStringLiteral("Timber"));
    d.PutSelectedNotes(QStringLiteral("Steel"));
    d.PutDocumentsForCertification(QStringLiteral("Plans~P12~1/2/2021"));
    d.PutDocumentsForCertification(QStringLiteral("Soil~S3~4/5/2020"));
    d.PutDocumentsUsed(QStringLiteral("Wind~W1~6/7/2019"));
    d.PutCompType(QStringLiteral("Roof framing"));
    d.PutReferenceNumber(QStringLiteral("J123"));
    d.PutPageLetter(QStringLiteral("C"));
    d.PutPrintDate(QStringLiteral("1/2/2021"));

    ASSERT_EQ(d.GetDataSourceCount(), 4);
    const QString path = folder.path();
    struct Case { int index; const char* name; const char* description; int columns; QStringList rows; };
    // A note's cell is its name followed by its database lines, each between ~CRS~ and ~CRE~. The
    // number printed is the key from the file, not a running count: with entry 2 blank, Timber
    // shows 1 and then 3. Source 1 depends on the page count and is checked separately below.
    const Case cases[] = {
        {0, "CODES", "List of Codes Used", 1, {"AS1720", "AS4100"}},
        {2, "DOCUSED", "List of Documents Used", 3, {"Wind|Ref : W1|Date : 6/7/2019"}},
        {3, "NOTES", "List of Notes", 1,
         {"Timber~CRS~1.Seasoned F17~CRE~~CRS~3.Treated H2~CRE~",
          "Steel~CRS~1.a~CRE~~CRS~2.b~CRE~~CRS~3.c~CRE~~CRS~4.d~CRE~~CRS~5.e~CRE~"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each source is read before the next is asked for, so nothing here relies on an earlier
        // pointer staying valid.
        KelvraFrontDataSource* s = d.GetDataSource(c.index, path);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Name, QString::fromLatin1(c.name));
        EXPECT_EQ(s->Description, QString::fromLatin1(c.description));
        EXPECT_EQ(s->GetColumnCount(), c.columns);
        EXPECT_EQ(rows(*s), c.rows);
    }

    // The certification row leads when there is a number of pages; without
    // one, or with one that is not a number, the last row stays empty.
    struct Total { const char* pages; QStringList rows; };
    // The source has three rows in each case, one more than its two documents. With 12 pages the
    // extra row comes first and its reference joins J123, the page letter C and the range 1..12. "
    // 0 " counts as no pages in spite of its spaces.
    const Total totals[] = {
        {"12", {"Roof framing|Ref : J123, pages C1..12|Date : 1/2/2021", "Plans|Ref : P12|Date : 1/2/2021",
                "Soil|Ref : S3|Date : 4/5/2020"}},
        {" 0 ", {"Plans|Ref : P12|Date : 1/2/2021", "Soil|Ref : S3|Date : 4/5/2020", "||"}},
        {"twelve", {"Plans|Ref : P12|Date : 1/2/2021", "Soil|Ref : S3|Date : 4/5/2020", "||"}},
    };
    for (const Total& t : totals) {
        SCOPED_TRACE(t.pages);
        d.PutTotalNumberOfPages(QString::fromLatin1(t.pages));
        // The source is fetched again after the page count changes.
        KelvraFrontDataSource* s = d.GetDataSource(1, path);
        EXPECT_EQ(s->Name, QStringLiteral("DOCCERT"));
        EXPECT_EQ(rows(*s), t.rows);
    }

    // Without the database file each note is its name alone.
    KelvraFrontDataSource* bare = d.GetDataSource(3, path + QStringLiteral("nowhere/"));
    EXPECT_EQ(rows(*bare), (QStringList{"Timber", "Steel"}));
}

TEST(KelvraFrontData, CertificationValuesLiveInTheVariableTree)
{
    TKelvraFrontData d;
    d.PutCertifiedBy(QStringLiteral("A Jones"));
    d.PutPageLetter(QString());
    const TKXVar* name = KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.CertifiedBy.Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Value().toString(), QStringLiteral("A Jones"));
    // An empty page letter is held as a single space, so a caller must not test for an empty
    // string here.
    EXPECT_EQ(d.GetPageLetter(), QStringLiteral(" "));
    const TKXVar* comp = KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.CompType"));
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->Description(), QStringLiteral("Type of Computations"));
    // A new front data object starts the certification afresh.
    TKelvraFrontData fresh;
    // The older object sees the reset because it reads the shared tree and keeps no copy of the
    // name.
    EXPECT_EQ(d.GetCertifiedBy(), QString());
}

TEST(KelvraPageLayout, ListsTemplateNamesBeforeTheFirstFullStop)
{
    TestFolder folder;
    // The extension matches in either case, and the name ends at the first full stop, so "A.B.PLF"
    // is listed as "A". A file called just "PLF" has no extension and is left out.
    for (const char* n : {"Cover.PLF", "A.B.PLF", "low.plf", "Notes.txt", "PLF"})
        folder.write(QString::fromLatin1(n), "x");
    // The stale entry shows that the list is replaced, not added to. A missing folder empties it
    // as well.
    QStringList list{QStringLiteral("stale")};
    TKELVRAPageLayout::GetAllTemplates(folder.path(), list);
    // Sorted because the order in which a folder lists its files is not part of the check.
    list.sort();
    EXPECT_EQ(list, (QStringList{"A", "Cover", "low"}));
    TKELVRAPageLayout::GetAllTemplates(folder.path() + QStringLiteral("missing/"), list);
    EXPECT_TRUE(list.isEmpty());
}

// A list line without a key ("=0", " =0") names no item: it is skipped, so
// the lists hold only real names and the next save still works.
TEST(KelvraFrontData, ListLinesWithoutAKeyAreSkippedAndTheNextSaveWorks)
{
    TestFolder folder;
    folder.write(QStringLiteral("Job.FNT"), "[SelectedCodes]\r\n=0\r\nB1=0\r\n =0\r\n[TemplatestoPrint]\r\n=0\r\n"
                                            "Cover=0\r\n[LastSelected]\r\nCompType=X\r\n");
    TKelvraFrontData d;
    ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("Job")));
    ASSERT_EQ(d.GetNumberOfSelectedCodes(), 1);
    EXPECT_EQ(d.GetSelectedCodes(0), QStringLiteral("B1"));
    EXPECT_EQ(d.GetCompType(), QStringLiteral("X"));
    ASSERT_TRUE(d.Save(folder.path(), QStringLiteral("Job"))) << d.lastError().toStdString();
    const QByteArray saved = folder.read(QStringLiteral("Job.FNT"));
    EXPECT_TRUE(saved.contains("[SelectedCodes]\r\nB1=0\r\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("Cover=0")) << saved.constData();
    // The leading newline in the search text matters: "=0" alone would also match inside "B1=0".
    EXPECT_FALSE(saved.contains("\n=0")) << saved.constData();
}
