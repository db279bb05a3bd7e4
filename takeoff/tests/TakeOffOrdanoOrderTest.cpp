/*
 * Checks that an order list, a job header and the settings become the expected XML order, byte for
 * byte against reference files and by fragments elsewhere. Apart from the escaping test, the tests
 * build an OrderFixture, change the few values they are about, and call the byte builder, the
 * pre-check or the full generation. ScriptedPrompts supplies the answers and records the texts
 * shown, so the dialogue is checked along with files and flags. Calls that take a day get the
 * fixed Today; the full generation takes none, so its tests count the delivery date from the
 * current date.
 */
#include "takeoff/outputs/TakeOffOrdanoOrder.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"
#include "takeoff/tests/OrderTestPrinters.h"
#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace TakeOffOrdanoOrder;

namespace {

// Fixed so that the reference files and the delivery date checks do not depend on the clock. The
// fixture delivers on 5 March 2021, one day later, which is the earliest date the pre-check
// accepts.
const QDate Today(2021, 3, 4);

// A file that cannot be opened gives an empty array, the same as an empty file. The callers
// compare with or search for real content, so a missing file shows up as a failed expectation.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray golden(const char* name)
{
    return fileBytes(QStringLiteral(LUMORA_SOURCE_DIR "/takeoff/tests/golden/") + QLatin1String(name));
}

// Builds a timber item of six pieces in three lines, two of them with the same length. Each line
// cost is pieces x length x unit cost: 2 x 4.80 x 5.00 = 48.00, 3 x 4.80 x 5.00 = 72.00 and 1 x
// 5.40 x 5.00 = 27.00. The total is passed separately and need not be their sum of 147.00.
TOrderList timber(const QString& barCode, double total)
{
    TOrderList o;
    o.MaterialLabel_ = QStringLiteral("190x45");
    o.ISTimber_ = true;
    o.UnitCost = 5.0;
    o.KodrelBarCode_ = barCode;
    o.MaterialTotalCost_ = total;
    TakeOffScheduleUnit::AddOrderScheuleArray(o.AdoptedListArray, "4.80", "4.80", 2, 48.0);
    TakeOffScheduleUnit::AddOrderScheuleArray(o.AdoptedListArray, "4.80", "4.80", 3, 72.0);
    TakeOffScheduleUnit::AddOrderScheuleArray(o.AdoptedListArray, "5.40", "5.40", 1, 27.0);
    return o;
}

// The settings, job header and order of the reference order: job J123,
// purchase order PO9, a plain timber item, the same placed in lineal
// metres, three boxes of 50 brackets and an item without a bar code.
struct OrderFixture {
    // Must stay the first member: members are initialised in the order of declaration, and system
    // takes folder.path() in its initialiser. It is also destroyed last, after the objects that
    // were given its path.
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    QList<TOrderList> orders;

    OrderFixture()
    {
        // Runs after system has been constructed, since the constructor body follows the member
        // initialisers. The file is therefore there for later reads, not for the construction of
        // system.
        folder.write(QStringLiteral("CONNECT DATA.SYS"),
                     fileBytes(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/connect_two.sys")));
        // Only the orders folder is created. The quotes folder is set below but does not exist, so
        // a test that writes a quote file would have to make it first.
        QDir(folder.path()).mkdir(QStringLiteral("orders"));
        system.PutOrdano_Branch_ID(QStringLiteral("BR7"));
        // The ampersands here, in the user name and in the client address make the reference files
        // cover the treatment of special characters.
        system.PutVantreeCustomerNumber(QStringLiteral("A&B"));
        system.PutUserDetailsUserStr(QStringLiteral("Jo & Co"));
        // The folder path is joined without a separator, here and in orderFile, so it has to end
        // in a slash.
        system.PutOrdanoOrderFileLocation(folder.path() + QStringLiteral("orders/"));
        system.PutOrdanoQuoteFileLocation(folder.path() + QStringLiteral("quotes/"));
        // The saved job takes this name: the test of a written order looks for JOB1 in the folder
        // afterwards.
        system.PutLastFileName(folder.path(), QStringLiteral("JOB1"));
        client.PutReference(QStringLiteral("J123"));
        client.PutPurchaseOrderNumber(QStringLiteral("PO9"));
        client.PutClientName(QStringLiteral("Smith"));
        client.PutClientAddress(QStringLiteral("Smith & Sons"));
        client.PutJobAddress(QStringLiteral("1 Main St"));
        client.PutJobDataBaseNumber(QStringLiteral("DB42"));
        client.PutDeliveryDate(DateTimeValue::fromDate(QDate(2021, 3, 5)));

        orders << timber(QStringLiteral("9300000000017"), 100.0);
        // Same pieces as the first item, but sold by length: 30.0 metres at 5.00 give the total of
        // 150.00. TotLength is set by hand and is not the 29.4 metres that the three lines add up
        // to.
        TOrderList lm = timber(QStringLiteral("9300000000024"), 150.0);
        lm.PlaceInXMLFileAsLM = true;
        lm.TotLength = 30.0;
        orders << lm;
        // Boxes have no length, so the length texts are empty and only the count and cost remain:
        // 3 boxes x 40.00 = 120.00. The generated list holds the same line as text, with nothing
        // before its first comma.
        TOrderList box;
        box.MaterialLabel_ = QStringLiteral("Box of JH 45 (50 per box)");
        box.BracketName = QStringLiteral("JH 45");
        box.IsBoxOfBrackets = true;
        box.UnitCost = 40.0;
        box.MaterialTotalCost_ = 120.0;
        box.KodrelBarCode_ = QStringLiteral("9300000000031");
        box.ProgramGeneratedList = {QStringLiteral(",3,120.00")};
        TakeOffScheduleUnit::AddOrderScheuleArray(box.AdoptedListArray, QString(), QString(), 3, 120.0);
        orders << box;
        // A bar code of blanks counts as none. This item has to stay last, because tests that want
        // no question about missing bar codes drop it with removeLast().
        orders << timber(QStringLiteral("  "), 10.0);
    }
    // Repeats the naming rule of OrderFileName for the reference J123, so level 1 is J123-1.XML. A
    // test that changes the reference cannot use it.
    QString orderFile(int level) const { return folder.path() + QStringLiteral("orders/J123-%1.XML").arg(level); }
};

// Does nothing where xmllint is not installed, so the test passes there without this check. The
// ASSERT leaves only this helper; the calling test carries on, though it is marked as failed.
void expectWellFormed(const QString& path)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return;
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), path});
    // Also false when the program could not be started, so the exit code below is read only after
    // a real run.
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace

// Compares whole files, so attribute order, spacing and line ends count as well as the values. The
// changes made to the client further down add up: the last call still has the client number and
// job address set for the quote.
TEST(OrdanoOrder, TheFileIsByteForByteTheReferenceOrder)
{
    OrderFixture f;
    // The 15.5 is the discount, which gives the level 1 file a line that the level 2 file, built
    // with 0.0, does not have.
    const QByteArray level1 = OrderFileBytes(false, false, 1, f.orders, f.system, f.client, 15.5, f.folder.path(), Today);
    EXPECT_EQ(level1, golden("order_level1.XML"));
    // Level 2 carries the level in the purchase order; no discount, no line.
    const QByteArray level2 = OrderFileBytes(false, false, 2, f.orders, f.system, f.client, 0.0, f.folder.path(), Today);
    EXPECT_EQ(level2, golden("order_level2.XML"));
    // Written to disk because xmllint is given a path, not the bytes.
    f.folder.write(QStringLiteral("written.XML"), level1);
    expectWellFormed(f.folder.file(QStringLiteral("written.XML")));

    // A quote, the client number in the supplier's office, the job address.
    f.client.PutClientNumber(QStringLiteral("C<1>"));
    f.client.PutDeliverToJobAddress(true);
    // Latin-1 maps each byte to one character, so no byte is lost or merged before the text is
    // searched.
    const QString quote = QString::fromLatin1(
        OrderFileBytes(true, true, 1, f.orders, f.system, f.client, 0.0, f.folder.path(), Today));
    EXPECT_TRUE(quote.contains(QStringLiteral("ID-CUST=\"C&lt;1&gt;\" ")));
    EXPECT_TRUE(quote.contains(QStringLiteral("ADDRESS-SHIP-LINE-1=\"1 Main St\" ")));
    EXPECT_TRUE(quote.contains(QStringLiteral(" TYPE=\"QUOTE\" REPRICE-REQD=\"\" WEB-REF=\"\">\r\n")));

    // Eight-bit text of the Windows code page.
    f.client.PutClientAddress(QStringLiteral("Caf\u00e9 \u20ac"));
    // Searched as raw bytes, because the euro sign is the single byte 0x80 in Windows-1252, while
    // Latin-1 has no euro sign at all. The e with acute is 0xE9 in both.
    const QByteArray bytes = OrderFileBytes(false, false, 1, f.orders, f.system, f.client, 0.0, f.folder.path(), Today);
    EXPECT_TRUE(bytes.contains("ADDRESS-CUST-1=\"Caf\xe9 \x80\" "));
}

// The pieces come from OrderSchedule when the cutting schedule is displayed. AdoptedListArray
// stays empty here, so quantities taken from it could not give the expected 3.
TEST(OrdanoOrder, ItemsCutFromStockLengthsAreOrderedByTheirStockLines)
{
    OrderFixture f;
    TOrderList cut;
    cut.MaterialLabel_ = QStringLiteral("190x45");
    cut.ISTimber_ = true;
    cut.UnitCost = 5.0;
    cut.MaterialTotalCost_ = 66.0;
    cut.KodrelBarCode_ = QStringLiteral("BC1");
    cut.DisplayCuttingSchedule = true;
    // Each entry is length, pieces and cost. One of 3.60 and two of 4.80 make 3 pieces and 13.2
    // metres, and 18.00 + 48.00 is the total of 66.00 set above.
    cut.OrderSchedule = {QStringLiteral("3.60,1,18.00"), QStringLiteral("4.80,2,48.00")};
    const QString plain = QString::fromLatin1(
        OrderFileBytes(false, false, 1, {cut}, f.system, f.client, 0.0, f.folder.path(), Today));
    // Sold by the piece, the count goes into QTY-TRAN and QTY-PIECES stays empty.
    EXPECT_TRUE(plain.contains(QStringLiteral("ID-UOM=\"ea\" METHOD-PRICING=\"\" NUM-LINE=\"1\" PERC-DISC=\"\" "
                                              "QTY-PIECES=\"\" QTY-TRAN=\"3\" ")))
        << plain.toStdString();
    // Sold by length, the two swap roles: QTY-TRAN now holds the metres with three decimals and
    // the 3 pieces move to QTY-PIECES, with a tally line for each stock length.
    cut.PlaceInXMLFileAsLM = true;
    cut.TotLength = 13.2;
    const QString lm = QString::fromLatin1(
        OrderFileBytes(false, false, 1, {cut}, f.system, f.client, 0.0, f.folder.path(), Today));
    EXPECT_TRUE(lm.contains(QStringLiteral("QTY-PIECES=\"3\" QTY-TRAN=\"13.200\" "))) << lm.toStdString();
    EXPECT_TRUE(lm.contains(QStringLiteral("<TRANSACTION-TALLY LENGTH-PROD=\"3.60\" QTY-PIECES=\"1\"/>\r\n"
                                           "<TRANSACTION-TALLY LENGTH-PROD=\"4.80\" QTY-PIECES=\"2\"/>\r\n")));
}

// Covers the two text conversions, the file name and the date format. FormatStringforXML keeps an
// ampersand as an entity, while ReplaceCharactersforXML turns it into the word "and".
TEST(OrdanoOrder, TextsAreEscapedAndTheReferenceMakesASafeFileName)
{
    const struct {
        const char* in;
        const char* formatted;
        // An ampersand has to be replaced before the other characters are escaped. The other way
        // round, the "&lt;" made from "<" would itself become "andlt;". Line breaks become
        // character references in both forms, and the control character 0x01 is dropped.
        const char* replaced;
    } texts[] = {{"A&B", "A&amp;B", "AandB"},
                 {"Smith & Sons", "Smith &amp; Sons", "Smith and Sons"},
                 {"<a href=\"x\">'y'</a>", "&lt;a href=&quot;x&quot;&gt;&apos;y&apos;&lt;/a&gt;",
                  "&lt;a href=&quot;x&quot;&gt;&apos;y&apos;&lt;/a&gt;"},
                 {"1 Main St\r\nTown\x01", "1 Main St&#13;&#10;Town", "1 Main St&#13;&#10;Town"}};
    for (const auto& t : texts) {
        EXPECT_EQ(FormatStringforXML(QString::fromLatin1(t.in)), QString::fromLatin1(t.formatted)) << t.in;
        EXPECT_EQ(ReplaceCharactersforXML(QString::fromLatin1(t.in)), QString::fromLatin1(t.replaced)) << t.in;
    }
    // Slashes, backslashes and control characters each become one underscore, so the reference
    // cannot name another folder. Dots stay inside a longer name, as in ".._etc_x", but a
    // reference of just ".." becomes "__".
    const struct {
        const char* reference;
        int level;
        const char* name;
    } names[] = {{"J123", 1, "J123-1.XML"},   {"J123", 2, "J123-2.XML"}, {"../etc/x", 1, ".._etc_x-1.XML"},
                 {"a\\b", 3, "a_b-3.XML"},    {"..", 1, "__-1.XML"},     {"J\n1\t2", 1, "J_1_2-1.XML"}};
    for (const auto& n : names) {
        TLumoraClientdata client;
        client.PutReference(QString::fromLatin1(n.reference));
        EXPECT_EQ(OrderFileName(client, n.level), QString::fromLatin1(n.name)) << n.reference;
    }
    // Day first and without leading zeros. Day 5 of month 3 shows the order, which equal numbers
    // would hide.
    EXPECT_EQ(ConvertDateToString(QDate(2021, 3, 5)), "5/3/2021");
    EXPECT_EQ(ConvertDateToString(QDate(2024, 12, 25)), "25/12/2024");
}

// Each refusal has to show exactly one message and raise exactly one of two flags: needsSettings
// for a system setting, needsDetails for a job detail. Details missing together are listed in one
// message, one per line, with no line break after the last.
TEST(OrdanoOrder, MissingDetailsAndSettingsStopTheOrder)
{
    OrderFixture f;
    const QString details = QStringLiteral("The following information needs to be entered before proceeding;\n\n");
    struct Case {
        const char* name;
        // Applied to a new fixture for each case, so the cases do not affect one another and can
        // stand in any order.
        std::function<void(OrderFixture&)> change;
        bool inOffice;
        QString message;
        bool needsSettings;
        bool needsDetails;
    };
    const QString today = QStringLiteral("Delivery date must be set to a date after today.");
    // Outside the office the customer code comes from the settings; in the office the client's own
    // number is asked for instead. The last case fills in that number so that the details are
    // complete and the check gets as far as the order folder, which is never created.
    const Case cases[] = {
        {"delivery today", [](OrderFixture& o) {
             o.client.PutDeliverToJobAddress(true);
             o.client.PutDeliveryDate(DateTimeValue::fromDate(Today));
         }, false, details + today, false, true},
        {"no job address nor purchase order", [](OrderFixture& o) {
             o.client.PutDeliverToJobAddress(true);
             o.client.PutJobAddress(QStringLiteral("  "));
             o.client.PutPurchaseOrderNumber(QString());
         }, false, details + "Purchase Order Number.\nJob Address.", false, true},
        {"no customer code", [](OrderFixture& o) { o.system.PutVantreeCustomerNumber(QStringLiteral(" ")); }, false,
         "Your VANTREE'S customer code has not been entered. Enter this number from the user details window.", true,
         false},
        {"office without client details", [](OrderFixture& o) {
             o.client.PutClientName(QString());
             o.client.PutClientAddress(QString());
         }, true, details + "Client Name.\nClient Address.\nVantree's Customer Number.", false, true},
        {"office without order folder", [](OrderFixture& o) {
             o.client.PutClientNumber(QStringLiteral("C1"));
             o.system.PutOrdanoOrderFileLocation(o.folder.path() + "none/");
         }, true, "The location to send the Ordano order file does not exist or can not be accessed.  Please check "
                  "this setting from the System Values window.", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderFixture o;
        c.change(o);
        ScriptedPrompts prompts;
        bool settings = false, needsDetails = false, print = false;
        EXPECT_FALSE(CheckItemsforTessor_Ordano(c.inOffice, false, 1, o.orders, o.system, nullptr, nullptr, o.client,
                                                settings, needsDetails, print, Today));
        // Comparing the whole list also proves that no second message or question followed.
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        EXPECT_EQ(settings, c.needsSettings);
        EXPECT_EQ(needsDetails, c.needsDetails);
    }

    // The day after today is accepted; the items without a bar code are
    // then asked about.
    f.client.PutDeliverToJobAddress(true);
    f.client.PutDeliveryDate(DateTimeValue::fromDate(Today.addDays(1)));
    // Yes and No both let the order go on and differ only in whether the left-out items are to be
    // printed. Cancel stops it, and print must then stay false.
    for (TModalResult answer : {mrYes, mrNo, mrCancel}) {
        ScriptedPrompts prompts({answer});
        bool settings = false, needsDetails = false, print = false;
        EXPECT_EQ(CheckItemsforTessor_Ordano(false, false, 1, f.orders, f.system, nullptr, nullptr, f.client, settings,
                                             needsDetails, print, Today),
                  answer != mrCancel);
        EXPECT_EQ(print, answer == mrYes);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo | mbCancel);
        EXPECT_TRUE(prompts.texts().first().startsWith("There are items in the schedule that can not be included"));
    }
}

// Follows a full run: the file is written, the level is marked as sent, the job is saved and the
// user is told. The same job is then ordered again to reach the question about a repeated order.
TEST(OrdanoOrder, AWrittenOrderIsMarkedSentAndTheJobSaved)
{
    OrderFixture f;
    TTakeoffData job;
    // Two floors, so that the flag of level 2 can be seen to stay unset when level 1 is sent.
    job.PutNumberOfFloors_(2);
    job.PutOrderScheduleDiscountCost(1, 15.5);
    f.client.PutDeliveryDate(DateTimeValue::fromDate(QDate::currentDate().addDays(3)));
    f.orders.removeLast();   // every item has a bar code: nothing more to ask
    ScriptedPrompts prompts;
    // Both start as true to show that the call clears them itself and does not rely on the caller.
    bool settings = true, details = true;
    EXPECT_TRUE(GenerateOrdanoPurchaseOrderXMLFile(f.folder.path(), false, false, 1, f.orders, f.system, &job, nullptr,
                                                   nullptr, f.client, settings, details));
    EXPECT_FALSE(settings);
    EXPECT_FALSE(details);
    EXPECT_EQ(prompts.texts(), QStringList{"Order has been generated and sent."});
    const QByteArray written = fileBytes(f.orderFile(1));
    EXPECT_TRUE(written.startsWith("<ORDER>\r\n<TRANSACTION-HEADER ADDRESS-CUST-1=\"Smith and Sons\""));
    // No item of the fixture has this bar code, so the line is added by the order writer and does
    // not come from the list.
    EXPECT_TRUE(written.contains("ID-PROD=\"9316381470099\""));
    EXPECT_TRUE(job.GetTESSORorOrdanoOrderSent(1));
    EXPECT_FALSE(job.GetTESSORorOrdanoOrderSent(2));
    // Either file extension will do; what matters is that the job was saved under its name.
    EXPECT_TRUE(QFile::exists(f.folder.file(QStringLiteral("JOB1.TOFN"))) ||
                QFile::exists(f.folder.file(QStringLiteral("JOB1.TOF"))));

    // Sent once: the question comes, and No leaves everything alone.
    ScriptedPrompts again({mrNo});
    EXPECT_FALSE(GenerateOrdanoPurchaseOrderXMLFile(f.folder.path(), false, false, 1, f.orders, f.system, &job,
                                                    nullptr, nullptr, f.client, settings, details));
    EXPECT_EQ(again.texts(), QStringList{"An order for this job has already been placed.  Do you wish to continue "
                                         "and place the order again?"});
}

// Three ways to fail with one job: a full disk, no order folder and no branch id. The sent flag
// must stay unset, as a set flag would bring up the repeat question for an order that never went
// out.
TEST(OrdanoOrder, AFailedWriteLeavesNoFileAndNoSentFlag)
{
    OrderFixture f;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    f.client.PutDeliveryDate(DateTimeValue::fromDate(QDate::currentDate().addDays(3)));
    f.orders.removeLast();
    ScriptedPrompts prompts;
    bool settings = false, details = false;
    {
        // In a block of its own, so that the disk is back to normal before the checks and the
        // later calls.
        FullDisk disk(100);
        EXPECT_FALSE(GenerateOrdanoPurchaseOrderXMLFile(f.folder.path(), false, false, 1, f.orders, f.system, &job,
                                                        nullptr, nullptr, f.client, settings, details));
    }
    EXPECT_FALSE(QFile::exists(f.orderFile(1)));
    // The half-written data must not stay behind under a temporary name either.
    EXPECT_TRUE(saveTemporaries(f.folder.path() + QStringLiteral("orders")).isEmpty());
    EXPECT_FALSE(job.GetTESSORorOrdanoOrderSent(1));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith(
        "There was an error createing the XML order.  Order has not been generated and sent."));

    // Without an order folder nothing is written anywhere.
    f.system.PutOrdanoOrderFileLocation(QString());
    ScriptedPrompts noFolder;
    EXPECT_FALSE(GenerateOrdanoPurchaseOrderXMLFile(f.folder.path(), false, false, 1, f.orders, f.system, &job,
                                                    nullptr, nullptr, f.client, settings, details));
    EXPECT_EQ(noFolder.texts().size(), 1);
    EXPECT_FALSE(job.GetTESSORorOrdanoOrderSent(1));
    // Put back so that the branch id is the only thing missing in the next call.
    f.system.PutOrdanoOrderFileLocation(f.folder.path() + QStringLiteral("orders/"));

    // Without a branch id nothing is written either.
    f.system.PutOrdano_Branch_ID(QStringLiteral("  "));
    ScriptedPrompts branch;
    EXPECT_FALSE(GenerateOrdanoPurchaseOrderXMLFile(f.folder.path(), false, false, 1, f.orders, f.system, &job, nullptr,
                                                    nullptr, f.client, settings, details));
    EXPECT_EQ(branch.texts(), QStringList{"The Branch Id has not been set. This can be set in the \"System Settings\"."});
    EXPECT_FALSE(QFile::exists(f.orderFile(1)));
}

// With no item left to order there is nothing to choose, so a message is shown and not the
// question with three buttons. The bar code is a null string here, where the fixture's last item
// has blanks; both count as none.
TEST(OrdanoOrder, NoItemWithABarCodeGivesNoOrderAndTheOfficeSettingIsOffByDefault)
{
    OrderFixture f;
    QList<TOrderList> none{timber(QString(), 1.0)};
    ScriptedPrompts prompts;
    bool settings = false, details = false, print = false;
    EXPECT_FALSE(CheckItemsforTessor_Ordano(false, false, 1, none, f.system, nullptr, nullptr, f.client, settings,
                                            details, print, Today));
    EXPECT_EQ(prompts.texts(), QStringList{"There are no items in the schedule which have a barcode.  An order can not "
                                           "be generated with out these barcodes."});
    EXPECT_FALSE(InSupplierOffice());
}

namespace {
// A plain function has no object to keep results in, so recordPrint leaves them here for the test
// to read.
QList<TOrderList> s_printed;
int s_printedLevel = 0;
// Stands in for the printout. Returning true reports success, which leads to the message that the
// items have been printed.
bool recordPrint(QList<TOrderList>& OrderList, const QString&, TLumoraSystemData&, TTakeoffData*, TLumoraClientdata&,
                 KXCanvas*, int Level)
{
    s_printed = OrderList;
    s_printedLevel = Level;
    return true;
}
} // namespace

// The job pointer is null in both runs: the order is still written, but no sent flag can be kept.
// That is why the second run is not asked about a repeated order, although the file of level 2
// exists by then.
TEST(OrdanoOrder, ItemsWithoutABarCodeArePrintedOnRequest)
{
    OrderFixture f;
    f.client.PutDeliveryDate(DateTimeValue::fromDate(QDate::currentDate().addDays(3)));
    bool settings = false, details = false;
    // No printout installed: the user is told, nothing is claimed printed.
    {
        ScriptedPrompts prompts({mrYes});
        EXPECT_TRUE(GenerateOrdanoPurchaseOrderXMLFile(f.folder.path(), false, false, 2, f.orders, f.system, nullptr,
                                                       nullptr, nullptr, f.client, settings, details));
        // The question about the missing bar codes, the report of the order, and then the word
        // about the printout.
        ASSERT_EQ(prompts.texts().size(), 3);
        EXPECT_EQ(prompts.texts().at(1), "Order has been generated and sent.");
        EXPECT_FALSE(prompts.texts().at(2).contains("have now been printed"));
    }
    // The setter returns the function that was installed before. It is put back ahead of the
    // ASSERT below, because a failed ASSERT leaves the test and the recorder would stay installed
    // for later tests.
    const NotInOrderPrintRun previous = SetNotInOrderPrintRun(&recordPrint);
    ScriptedPrompts prompts({mrYes});
    EXPECT_TRUE(GenerateOrdanoPurchaseOrderXMLFile(f.folder.path(), false, false, 2, f.orders, f.system, nullptr,
                                                   nullptr, nullptr, f.client, settings, details));
    SetNotInOrderPrintRun(previous);
    EXPECT_EQ(prompts.texts().last(), "Items not part of the XML order have now been printed.");
    // Only the item with the blank bar code is handed to the printout, not the whole list.
    ASSERT_EQ(s_printed.size(), 1);
    EXPECT_EQ(s_printed.first().KodrelBarCode_, "  ");
    EXPECT_EQ(s_printedLevel, 2);
    EXPECT_TRUE(fileBytes(f.orderFile(2)).contains("REF-CUST-ORD=\"PO9-2\""));
}
