/*
 * Checks how TKodrelCodes fills a product template, finds the resulting code in its table and
 * keeps that table in KODRELCODES.SYS. The lookup tests fill records() directly; the file tests go
 * through the constructor that takes a folder, which loads the table, and Free, which stores it
 * and empties the object. A load that fails sets readFailed and leaves no records, and Free then
 * refuses to write. The damaged-file and failed-write tests also count the prompts raised.
 */
#include "model/takeoff/TKodrelCodes.h"

#include "core/files/AtomicSave.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Class_, Description and Qty get fixed filler, so records made from the same arguments compare
// equal. lm defaults to false, the opposite of what GetWriteInLM answers for an unknown code.
TKodrelRecord record(const char* product, const char* bar, const char* retail = "", bool lm = false)
{
    TKodrelRecord r;
    r.Product = QLatin1String(product);
    r.Barcode = QLatin1String(bar);
    r.TavrennBarCode = QLatin1String(retail);
    r.Class_ = QStringLiteral("LVL");
    r.Description = QStringLiteral("item");
    r.Qty = QStringLiteral("1");
    r.WriteInLM = lm;
    return r;
}

// Accepts exactly 13 digits whose weighted sum is a multiple of ten. Digits at even indexes count
// once, those at odd indexes three times, and the check digit at index 12 is part of the sum. For
// 2001000240609 the even indexes give 2+4+6+9 = 21 and the odd ones 3*(1+2) = 9, so 30 passes.
bool validEan13(const QString& code)
{
    if (code.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        if (!code.at(i).isDigit())
            return false;
        sum += code.at(i).digitValue() * (i % 2 ? 3 : 1);
    }
    return sum % 10 == 0;
}

} // namespace

TEST(TKodrelCodes, FillsTemplatesAndLooksThemUp)
{
    TKodrelCodes codes;
    codes.records() = {record("LVL45X240-4", "B-SWAP", "R-SWAP"), record("lvl90x45-6", "B-LOWER"),
                       record("PH3", "B-H3"), record("P", "B-PLAIN"), record("B45X240-3", "B-TWICE"),
                       record("GL18-SN", "B-FIN"), record("PINE-MGP10", "B-CODE")};
    // One call and its expected results. In retail, "kept" means the lookup missed and left the
    // caller's string alone, while an empty value means a record was found that has no retailer
    // code.
    struct Case {
        const char* name;
        const char* tmpl;
        const char* finish;
        const char* code;
        int depth, width, treatment;
        bool treated, swap;
        const char* length;
        const char* final_;
        const char* bar;
        const char* retail;
    };
    // In the first row the length 5.4 is cut to what follows the point, 4, giving LVL240X45-4,
    // which no record holds; with swap set, depth and width change places and LVL45X240-4 is
    // found. If the swapped code misses too, final_ holds the unswapped one. In the 1.2.3 row the
    // first fill cuts to 2.3 and the swapped fill cuts again to 3, hence B45X240-3.
    const Case cases[] = {
        {"length after the point, swap found", "LVL~DEPTH~X~WIDTH~-~LENGTH~", "", "", 240, 45, 0, false, true, "5.4",
         "LVL45X240-4", "B-SWAP", "R-SWAP"},
        {"no swap asked", "LVL~DEPTH~X~WIDTH~-~LENGTH~", "", "", 240, 45, 0, false, false, "5.4", "LVL240X45-4", "",
         "kept"},
        {"no match either way", "LVL~DEPTH~X~WIDTH~-~LENGTH~", "", "", 240, 63, 0, false, true, "5.4",
         "LVL240X63-4", "", "kept"},
        {"swap needs both sizes", "LVL~DEPTH~X240-~LENGTH~", "", "", 45, 240, 0, false, true, "5.4", "LVL45X240-4",
         "B-SWAP", "R-SWAP"},
        {"template upper-cased, records compared upper-cased", "lvl~depth~x~width~-~length~", "", "", 90, 45, 0,
         false, false, "6", "LVL90X45-6", "B-LOWER", ""},
        {"untreated loses the placeholder", "P~TREATMENT~", "", "", 0, 0, 1, false, false, "", "P", "B-PLAIN", ""},
        {"class 1 is H3", "P~TREATMENT~", "", "", 0, 0, 1, true, false, "", "PH3", "B-H3", ""},
        {"class 3 keeps the placeholder", "P~TREATMENT~", "", "", 0, 0, 3, true, false, "", "P~TREATMENT~", "",
         "kept"},
        {"first occurrence only", "~DEPTH~X~DEPTH~", "", "", 240, 45, 0, false, false, "", "240X~DEPTH~", "",
         "kept"},
        {"swap cuts the length again", "B~DEPTH~X~WIDTH~-~LENGTH~", "", "", 240, 45, 0, false, true, "1.2.3",
         "B45X240-3", "B-TWICE", ""},
        {"finish filled", "GL18-~FINISH~", "SN", "", 0, 0, 0, false, false, "", "GL18-SN", "B-FIN", ""},
        {"values are not upper-cased", "PINE-~CODE~", "", "mgp10", 0, 0, 0, false, false, "", "PINE-mgp10", "",
         "kept"},
        {"code filled", "PINE-~CODE~", "", "MGP10", 0, 0, 0, false, false, "", "PINE-MGP10", "B-CODE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString final_;
        QString retail = QStringLiteral("kept");
        const QString bar = codes.GetProductBarCode(QLatin1String(c.tmpl), QLatin1String(c.finish),
                                                    QLatin1String(c.code), c.depth, c.width, c.treatment, c.treated,
                                                    c.swap, QLatin1String(c.length), final_, retail);
        EXPECT_EQ(final_, QLatin1String(c.final_));
        EXPECT_EQ(bar, QLatin1String(c.bar));
        EXPECT_EQ(retail, QLatin1String(c.retail));
    }
}

TEST(TKodrelCodes, TreatmentClassesGiveTheirCodes)
{
    TKodrelCodes codes;
    // Classes 0, 1 and 2 have a code; 5 has none and leaves the placeholder in place. The table is
    // empty, so this also shows that final_ is filled when no record matches.
    const std::pair<int, const char*> classes[] = {{0, "XH2"}, {1, "XH3"}, {2, "XH2S"}, {5, "X~TREATMENT~"}};
    for (const auto& [cls, expected] : classes) {
        QString final_, retail;
        codes.GetProductBarCode("X~TREATMENT~", "", "", 0, 0, cls, true, false, "", final_, retail);
        EXPECT_EQ(final_, QLatin1String(expected)) << cls;
    }
}

TEST(TKodrelCodes, WriteInLMAndRetailerCodesGoByTheExactCode)
{
    TKodrelCodes codes;
    EXPECT_TRUE(codes.GetWriteInLM("LVL45X240-6"));   // empty table
    // Two records share one code and differ in WriteInLM, so the answer shows which is used.
    // Unlike GetProductBarCode, this lookup compares the code as it stands and falls back to true
    // when nothing matches, so the lower-case query gives true.
    codes.records() = {record("LVL45X240-6", "1", "", false), record("LVL45X240-6", "2", "", true)};
    EXPECT_FALSE(codes.GetWriteInLM("LVL45X240-6"));  // the first record
    EXPECT_TRUE(codes.GetWriteInLM("lvl45x240-6"));   // letter case counts
    // Both setters change the first match: R1 lands in record 0 and record 1 keeps its empty
    // retailer code. NONE matches nothing, and neither record picks up its values.
    codes.PutWriteInLM("LVL45X240-6", true);
    codes.PutTavrennProductBarCode("LVL45X240-6", "R1");
    codes.PutWriteInLM("NONE", false);
    codes.PutTavrennProductBarCode("NONE", "R2");
    EXPECT_TRUE(codes.records().at(0).WriteInLM);
    EXPECT_EQ(codes.records().at(0).TavrennBarCode, "R1");
    EXPECT_TRUE(codes.records().at(1).WriteInLM);
    EXPECT_EQ(codes.records().at(1).TavrennBarCode, "");
}

TEST(TKodrelCodes, FileHoldsTheDocumentedStreamAndReadsBack)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    {
        TKodrelCodes codes(folder.path());
        EXPECT_TRUE(codes.records().isEmpty());
        TKodrelRecord r = record("P", "", "123", true);
        r.Class_ = "C";
        r.Description = "D";
        r.Qty = "1";
        codes.records() = {r};
        ASSERT_TRUE(codes.Free(folder.path()));
        EXPECT_TRUE(codes.records().isEmpty());
    }
    // count 1; "P"; blank + retailer code; "C"; "D"; "1"; True
    const QByteArray expected = QByteArray::fromHex("0201"
                                                    "060150"
                                                    "060420313233"
                                                    "060143"
                                                    "060144"
                                                    "060131"
                                                    "09");
    EXPECT_EQ(folder.read("KODRELCODES.SYS").toHex(), expected.toHex());

    TKodrelCodes back(folder.path());
    ASSERT_EQ(back.records().size(), 1);
    // an empty bar code keeps its place: the retailer code stays the retailer's
    EXPECT_EQ(back.records().at(0).Barcode, "");
    EXPECT_EQ(back.records().at(0).TavrennBarCode, "123");
    EXPECT_TRUE(back.records().at(0).WriteInLM);

    back.records().append(record("Q", "9", "8"));
    ASSERT_TRUE(back.Free(folder.path()));
    TKodrelCodes again(folder.path());
    ASSERT_EQ(again.records().size(), 2);
    EXPECT_EQ(again.records().at(1), record("Q", "9", "8"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TKodrelCodes, DamagedFileIsNeverWrittenOver)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    {
        TKodrelCodes codes;
        codes.records() = {record("A", "1", "2"), record("B", "3", "4")};
        ASSERT_TRUE(codes.WriteFile(folder.file("KODRELCODES.SYS")));
    }
    const QByteArray whole = folder.read("KODRELCODES.SYS");
    // In the second input mid(2) drops the original two-byte count, so the records behind the
    // oversized count are intact and the count alone is wrong. fromHex skips the blanks in its
    // text.
    const QByteArray damaged[] = {
        whole.left(whole.size() - 3),                         // cut short
        QByteArray::fromHex("047f ffff 7f") + whole.mid(2),   // a count no file holds
        QByteArray::fromHex("02ff"),                          // a negative count
        QByteArray("not a stream"),
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toHex().left(16).toStdString());
        folder.write("KODRELCODES.SYS", bytes);
        TKodrelCodes codes(folder.path());
        // After a refused load the object answers as an empty table would: no bar code, and true
        // for WriteInLM. Free has to return false, because a write here would replace the file
        // with that empty table.
        EXPECT_TRUE(codes.readFailed());
        EXPECT_TRUE(codes.records().isEmpty());
        QString final_, retail;
        EXPECT_EQ(codes.GetProductBarCode("A", "", "", 0, 0, 0, false, false, "", final_, retail), "");
        EXPECT_TRUE(codes.GetWriteInLM("A"));
        EXPECT_FALSE(codes.Free(folder.path()));
        EXPECT_EQ(folder.read("KODRELCODES.SYS"), bytes);
    }
    // One prompt for each damaged file, although each is both loaded and passed to Free.
    EXPECT_EQ(prompts.asked().size(), 4);
}

TEST(TKodrelCodes, FailedWriteKeepsTheOldFile)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TKodrelCodes codes;
    codes.records() = {record("A", "1")};
    ASSERT_TRUE(codes.Free(folder.path()));
    const QByteArray before = folder.read("KODRELCODES.SYS");

    TKodrelCodes changed(folder.path());
    changed.records().append(record("B", "2"));
    // Fails as on a full disk: -1 with errno set. The function is set on AtomicSave itself, not on
    // an object, so it stays in force until nullptr puts the normal one back. Free's result is
    // therefore kept in written and checked after the reset.
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    const bool written = changed.Free(folder.path());
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(folder.read("KODRELCODES.SYS"), before);
}

TEST(TKodrelCodes, ShippedTableHoldsValidBarCodes)
{
    TKodrelCodes codes(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
    ASSERT_FALSE(codes.readFailed()) << codes.lastError().toStdString();
    ASSERT_GE(codes.records().size(), 5);
    for (const TKodrelRecord& r : codes.records()) {
        SCOPED_TRACE(r.Product.toStdString());
        EXPECT_FALSE(r.Barcode.isEmpty() && r.TavrennBarCode.isEmpty());
        if (!r.Barcode.isEmpty()) {
            EXPECT_TRUE(validEan13(r.Barcode)) << r.Barcode.toStdString();
        }
        if (!r.TavrennBarCode.isEmpty()) {
            EXPECT_TRUE(validEan13(r.TavrennBarCode)) << r.TavrennBarCode.toStdString();
        }
    }
    QString final_, retail;
    // Depth 240, width 45 and length 1.6 fill the template as LVL240X45-6. The expected code is
    // the swapped one, so the shipped table has to hold the product as LVL45X240-6.
    const QString bar = codes.GetProductBarCode("LVL~DEPTH~X~WIDTH~-~LENGTH~", "", "", 240, 45, 0, false, true,
                                                "1.6", final_, retail);
    EXPECT_EQ(final_, "LVL45X240-6");
    EXPECT_TRUE(validEan13(bar));
    EXPECT_TRUE(codes.GetWriteInLM(final_));
    // the retailer-only record reads back with an empty supplier code
    codes.GetProductBarCode("JH300-63", "", "", 0, 0, 0, false, false, "", final_, retail);
    EXPECT_TRUE(validEan13(retail));
}

TEST(TKodrelCodes, MutatedFilesAreReadOrRefused)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TKodrelCodes seed;
    // The seed records cover both bar codes, the retailer's alone and the supplier's alone, so
    // mutations start from each form of the shared string.
    seed.records() = {record("LVL45X240-6", "2001000240609", "2901000240602", true), record("P", "", "123"),
                      record("Q", "9", "")};
    ASSERT_TRUE(seed.WriteFile(folder.file("seed.SYS")));
    MutationFuzzer fuzzer({folder.read("seed.SYS")});
    const int runs = MutationFuzzer::iterations(300);
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        folder.write("KODRELCODES.SYS", input);
        TKodrelCodes codes(folder.path());
        if (codes.readFailed()) {
            EXPECT_TRUE(codes.records().isEmpty()) << i;
            continue;
        }
        // what was read is written and read back the same
        ASSERT_TRUE(codes.WriteFile(folder.file("again.SYS"))) << i;
        TKodrelCodes again;
        ASSERT_TRUE(again.LoadFile(folder.file("again.SYS"))) << i;
        EXPECT_EQ(again.records(), codes.records()) << i;
    }
}
