/*
 * Checks an order schedule, turns it into an XML order or quote and saves that in the configured
 * folder. GenerateOrdanoPurchaseOrderXMLFile leads the run: the checks come first and may ask the
 * user, then OrderFileBytes builds the whole text in memory and GenerateXMLFile saves it. Once the
 * file is saved, the job is marked as sent and stored. Items without a bar code stay out of the
 * file and can go to a printing function instead. That function is registered beforehand and is
 * the one piece of state kept between calls.
 */
#include "takeoff/outputs/TakeOffOrdanoOrder.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TRoofData.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeOffPrintUnit.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace TakeOffOrdanoOrder {

using KelvraCompString::ExtractCommaWord;
using KelvraCompString::ExtractWords;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

namespace {

const QString CRLF = QStringLiteral("\r\n");
// Null until SetNotInOrderPrintRun registers a function; the run tests for this before calling it.
NotInOrderPrintRun s_notInOrderPrint = nullptr;

// Takes a copy, so the caller's text is unchanged. Only the space character is removed, which
// makes a field holding nothing but spaces count as empty in the checks below.
QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

QString money(double value)
{
    return Real_to_str(value, 0.0, 2, 2);
}

// This one test decides whether an item goes into the file or on to the printed list. The
// counting, the file and the list all use it, so no item can fall into both or neither.
bool hasBarCode(const TOrderList& item)
{
    return !withoutBlanks(item.KodrelBarCode_).isEmpty();
}

// The unit is recognised from the text itself, such as "5.4 lm", and the match is case-sensitive.
// Records without it are counted in pieces.
bool isLinealMetres(const TOrderScheduleRecord& r)
{
    return r.SupplyLength.contains(QStringLiteral("lm"));
}

// Reads the number in front of the unit, so "5.4 lm" gives 5.4.
double firstWordValue(const QString& text)
{
    return Str_to_Real(ExtractWords(1, 1, text.trimmed()));
}

void inform(const QString& text)
{
    newkelvrawerr::KELVRAMessageDlg(text, mtInformation, mbOK, 0);
}

// Attributes written in order: name="value" and what follows each.
struct Attribute {
    QString name;
    QString value;
};

// The list of separators must be at least as long as the attributes, as one is read for each.
// Values go in exactly as given, so free text has to be escaped by the caller.
QString attributes(const QList<Attribute>& list, const QList<QString>& after)
{
    QString text;
    for (qsizetype i = 0; i < list.size(); ++i)
        text += list.at(i).name + QStringLiteral("=\"") + list.at(i).value + u'"' + after.at(i);
    return text;
}

// The records an item is ordered by: its adopted lengths and, for an item
// cut from stock lengths, the stock lines of its cutting.
TOrderScheduleArray orderRecords(const TOrderList& item)
{
    // Works on a copy, so the stock lines are added for this order only and the item's adopted
    // list does not grow.
    TOrderScheduleArray records = item.AdoptedListArray;
    if (item.DisplayCuttingSchedule) {
        for (const QString& line : item.OrderSchedule) {
            // A line such as "5.4,3,120.50" becomes a record with 5.4 as both its lengths, 3
            // pieces and a cost of 120.5. Lines whose first word is not a positive number are left
            // out.
            const QString stock = ExtractCommaWord(line, 1);
            if (Str_to_Real(stock) <= 0.0)
                continue;
            records.append({stock, stock, Str_to_Int(ExtractCommaWord(line, 2)), Str_to_Real(ExtractCommaWord(line, 3))});
        }
    }
    return records;
}

// What one line element needs. The caller supplies the value, while the write step in itemElements
// fills in the unit of measure, quantities, unit price and tallies.
struct LineValues {
    QString uom;
    QString pieces;
    QString quantity;
    double value = 0.0;
    double unit = 0.0;
    QList<std::pair<QString, int>> tallies;
};

QString lineElement(const TOrderList& item, const LineValues& v, int number)
{
    const QString one = QStringLiteral(" ");
    // The bar code is escaped here because it is free text, while the numbers are formatted by the
    // code. GST is a tenth of the line value, so 250.00 carries 25.00.
    QList<Attribute> a{{"CODE-REASON-PRICE-ORIDE", ""},
                       {"DESC-PROD-1", ""},
                       {"DESC-PROD-2", ""},
                       {"DESC-PROD-3", ""},
                       {"DESC-PROD-4", ""},
                       {"ID-DISC-CODE", ""},
                       {"ID-PROD", FormatStringforXML(item.KodrelBarCode_)},
                       {"NUM-CATALOGUE-SUP", ""},
                       {"CODE-CUST-PROD", ""},
                       {"BARCODE-PACKING-UNIT", ""},
                       {"ID-PROMOTION", ""},
                       {"ID-SALES-REP-OPERATOR", ""},
                       {"ID-UOM", v.uom},
                       {"METHOD-PRICING", ""},
                       {"NUM-LINE", Int_to_Str(number)},
                       {"PERC-DISC", ""},
                       {"QTY-PIECES", v.pieces},
                       {"QTY-TRAN", v.quantity},
                       {"IS-GST-FREE", ""},
                       {"SELL-LINE", money(v.value)},
                       {"SELL-UNIT", money(v.unit)},
                       {"SELL-UNIT-RETAIL", ""},
                       {"SELL-UNIT-SURCHARGE", ""},
                       {"SELL-UNIT-TREATMENT", ""},
                       {"TYPE", "QUOTE"},
                       {"VALUE-GST-LINE", money(v.value * 10.0 / 100.0)},
                       {"COMMENT-PROD-1", ""},
                       {"COMMENT-PROD-2", ""},
                       {"COMMENT-PROD-3", ""},
                       {"REPRICE-REQD", "NO"}};
    QList<QString> after(a.size(), one);
    // Index 24 is the TYPE attribute, which is followed by two spaces. The index is tied to the
    // order of the list above, so adding or removing an attribute before TYPE means moving it. The
    // last separator closes the start tag.
    after[24] = QStringLiteral("  ");
    after.last() = QStringLiteral(">");
    QString text = QStringLiteral("<TRANSACTION-LINE ") + attributes(a, after) + CRLF;
    // Tallies are nested in the line, so they are written between its start tag and its end tag. A
    // line without tallies still gets both tags.
    for (const auto& [length, pieces] : v.tallies)
        text += QStringLiteral("<TRANSACTION-TALLY LENGTH-PROD=\"") + length + QStringLiteral("\" QTY-PIECES=\"") +
                Int_to_Str(pieces) + QStringLiteral("\"/>") + CRLF;
    text += QStringLiteral("</TRANSACTION-LINE>") + CRLF;
    return text;
}

// The discount is an ordinary line for a fixed product: a quantity of -1 at a positive unit price,
// so 50 reads as minus one times 50.00. It has no tallies and therefore closes itself with a
// slash.
QString discountElement(double discount, int number)
{
    QList<Attribute> a{{"CODE-REASON-PRICE-ORIDE", ""},
                       {"DESC-PROD-1", ""},
                       {"DESC-PROD-2", ""},
                       {"DESC-PROD-3", ""},
                       {"DESC-PROD-4", ""},
                       {"ID-DISC-CODE", ""},
                       {"ID-PROD", DiscountProductId},
                       {"NUM-CATALOGUE-SUP", ""},
                       {"CODE-CUST-PROD", ""},
                       {"BARCODE-PACKING-UNIT", ""},
                       {"ID-PROMOTION", ""},
                       {"ID-SALES-REP-OPERATOR", ""},
                       {"ID-UOM", "ea"},
                       {"METHOD-PRICING", ""},
                       {"NUM-LINE", Int_to_Str(number)},
                       {"PERC-DISC", ""},
                       {"QTY-PIECES", ""},
                       {"QTY-TRAN", "-1"},
                       {"IS-GST-FREE", ""},
                       {"SELL-LINE", "0.00"},
                       {"SELL-UNIT", money(discount)},
                       {"SELL-UNIT-RETAIL", ""},
                       {"SELL-UNIT-SURCHARGE", ""},
                       {"SELL-UNIT-TREATMENT", ""},
                       {"TYPE", "QUOTE"},
                       {"VALUE-GST-LINE", "0.00"},
                       {"COMMENT-PROD-1", ""},
                       {"COMMENT-PROD-2", ""},
                       {"COMMENT-PROD-3", ""},
                       {"REPRICE-REQD", "NO"}};
    const QList<QString> after(a.size(), QStringLiteral(" "));
    return QStringLiteral("<TRANSACTION-LINE ") + attributes(a, after) + QStringLiteral("/>") + CRLF;
}

// The one or two line elements of an item with a bar code.
QString itemElements(const TOrderList& item, int& number, const QString& SystemPath)
{
    const TOrderScheduleArray records = orderRecords(item);
    // An item with no records is treated like one whose first length is zero, which also keeps
    // first() from being called on an empty list.
    const bool firstLengthZero = records.isEmpty() || Str_to_Real(records.first().SupplyLength) == 0.0;
    // These items are sold by count, whatever their records say. An additional item joins them
    // only if it has no length.
    const bool countItem = item.IsBoxOfNails_ || item.IsBracket || item.IsBoxOfBrackets ||
                           (item.IsAdditional_ && firstLengthZero);
    // Stays 1 when the bracket data cannot be loaded or gives no positive count, so the later
    // division never meets zero. For a box of 100 costing 50.00, the unit price becomes 0.50 and
    // two boxes become 200 pieces.
    int perBox = 1;
    if (item.IsBoxOfBrackets) {
        TConnectionDesignData data;
        if (data.Load(SystemPath, QString(), item.BracketName, -1) && data.GetBracketsPerBox() > 0)
            perBox = data.GetBracketsPerBox();
    }

    QString text;
    // The values are taken by copy and completed here. The branches are tried in order: counted
    // items, lineal metres, pieces, and last a rounded metre figure as the quantity. Only the
    // lineal metre and last branches ask for tallies.
    auto write = [&](LineValues v, bool lmItem, bool second, bool timberTally, double metres, int pieces) {
        // Unit of measure, quantities and tallies.
        bool tallies = false;
        if (countItem) {
            v.uom = QStringLiteral("ea");
            v.quantity = Int_to_Str(pieces);
        } else if ((lmItem && item.TotLength != 0.0) || timberTally) {
            v.uom = QStringLiteral("lm");
            v.pieces = Int_to_Str(pieces);
            v.quantity = Real_to_str(metres, 0.0, 3, 3);
            tallies = true;
        } else if (pieces != 0) {
            v.uom = QStringLiteral("ea");
            v.quantity = Int_to_Str(pieces);
        } else {
            v.uom = QStringLiteral("ea");
            // Halves round to the even number, so 12.5 is written as 12 and 13.5 as 14.
            v.quantity = Int_to_Str(RealToInt::roundHalfEvenToInt(metres));
            tallies = true;
        }
        // Unit price.
        if (item.IsBoxOfBrackets)
            v.unit = item.UnitCost / perBox;
        else if (countItem)
            v.unit = item.UnitCost;
        else if (!item.PlaceInXMLFileAsLM && !item.IsCutToLengthBlocking && !records.isEmpty() &&
                 Str_to_Real(records.first().SupplyLength) > 0.0)
            v.unit = Str_to_Real(records.first().SupplyLength) * item.UnitCost;
        else
            v.unit = item.UnitCost;
        if (tallies) {
            // The second line of an item covers just its lineal metre records, each given as one
            // piece of its own length.
            if (second) {
                for (const TOrderScheduleRecord& r : records)
                    if (isLinealMetres(r))
                        v.tallies.append({FormatStringforXML(ExtractWords(1, 1, r.SupplyLength.trimmed())), 1});
            } else if (timberTally) {
                // Here every record is listed as one piece of its supply length, whether or not it
                // is in lineal metres.
                for (const TOrderScheduleRecord& r : records)
                    v.tallies.append({FormatStringforXML(ExtractWords(1, 1, r.SupplyLength.trimmed())), 1});
            } else {
                // Neighbouring records with the same stock length are merged: 4.2 with 3, 4.2 with
                // 2 and 5.4 with 1 give tallies of 5 and 1. Only direct neighbours merge, so a
                // length that returns after another one, or after a lineal metre record, gets a
                // new tally.
                for (qsizetype i = 0; i < records.size();) {
                    if (isLinealMetres(records.at(i))) {
                        ++i;
                        continue;
                    }
                    const QString stock = records.at(i).StockLength;
                    int sum = 0;
                    while (i < records.size() && !isLinealMetres(records.at(i)) && records.at(i).StockLength == stock)
                        sum += records.at(i++).NumberOf7;
                    // Blocking that is cut to length is tallied without a length, by its count
                    // alone.
                    v.tallies.append({item.IsCutToLengthBlocking ? QString() : FormatStringforXML(stock), sum});
                }
            }
        }
        // The number goes up before it is used and belongs to the caller, so lines run on from
        // item to item even when an item writes two.
        text += lineElement(item, v, ++number);
    };

    if (countItem) {
        LineValues v;
        // The count is the second comma word of the first generated line, so "x,3" means 3, and an
        // empty list means 0. Boxes are then turned into single brackets to match the unit price
        // per bracket.
        int pieces = item.ProgramGeneratedList.isEmpty() ? 0 : Str_to_Int(ExtractCommaWord(item.ProgramGeneratedList.first(), 2));
        if (item.IsBoxOfBrackets)
            pieces *= perBox;
        v.value = item.MaterialTotalCost_;
        write(v, false, false, false, 0.0, pieces);
    } else if (item.PlaceInXMLFileAsLM) {
        double lmCost = 0.0;
        double lmMetres = 0.0;
        int pieces = 0;
        bool metLm = false;
        // Separates the records into lineal metres, summed by cost and length, and pieces, summed
        // by number. The first sum later becomes a line of its own.
        for (const TOrderScheduleRecord& r : records) {
            if (isLinealMetres(r)) {
                metLm = true;
                lmCost += r.Cost;
                lmMetres += firstWordValue(r.SupplyLength);
            } else {
                pieces += r.NumberOf7;
            }
        }
        LineValues first;
        // The lineal metre cost is taken off here and put on the second line, so the two lines
        // together equal the item's total.
        first.value = item.MaterialTotalCost_ - lmCost;
        double metres = lmMetres;
        bool timberTally = false;
        // With a total of 30 and lineal metre records of 5.4, the first line gets 24.6 and the
        // second 5.4. Timber without a positive total length falls back to a tally of its records,
        // and the metres stay at the lineal metre sum.
        if (item.TotLength > 0.0)
            metres = item.TotLength - lmMetres;
        else if (item.ISTimber_)
            timberTally = true;
        write(first, true, false, timberTally, metres, pieces);
        // The second line appears only if a lineal metre record was met, so most of the time an
        // item without them stays a single line.
        if (metLm) {
            LineValues second;
            second.value = lmCost;
            write(second, true, true, false, lmMetres, 0);
        }
    } else {
        // All other items are one line whose quantity is the sum of the record counts. The metres
        // are passed as 0 and come into play only if that sum is 0 as well.
        LineValues v;
        v.value = item.MaterialTotalCost_;
        int pieces = 0;
        for (const TOrderScheduleRecord& r : records)
            pieces += r.NumberOf7;
        write(v, false, false, false, 0.0, pieces);
    }
    return text;
}

QString escaped(const QString& text, bool andForAmpersand)
{
    // Each character is replaced once while a new text is built, so the ampersand of an entity
    // just written is not escaped again.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        // "A & B" becomes "A and B" or "A &amp; B", depending on the caller. This is the only
        // difference between the two public functions.
        case u'&':
            out += andForAmpersand ? QStringLiteral("and") : QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += QStringLiteral("&apos;");
            break;
        // An XML reader turns a raw tab or line break inside an attribute into a space. Written as
        // a character reference, such as &#9; for a tab, it survives.
        case u'\t':
        case u'\n':
        case u'\r':
            out += QStringLiteral("&#%1;").arg(c.unicode());
            break;
        default:
            // Other control characters have no place in an XML document.
            if (c.unicode() >= 0x20)
                out += c;
            break;
        }
    }
    return out;
}

} // namespace

// A missing entry gives false, so the program counts as outside the supplier's office unless the
// setting says otherwise.
bool InSupplierOffice()
{
    const TKXIniFile ini(SuitePaths::programFile(TakeOffPrintUnit::SupplierDetailsFileName));
    return ini.ReadBool(TakeOffPrintUnit::SupplierDetailsSection, InSupplierOfficeKey, false);
}

// Day and month carry no leading zeros, so the third month is written as 3. An invalid date comes
// out as 0/0/0, since Qt returns zero for its parts.
QString ConvertDateToString(const QDate& Date)
{
    return Int_to_Str(Date.day()) + u'/' + Int_to_Str(Date.month()) + u'/' + Int_to_Str(Date.year());
}

// Keeps the text's meaning exactly, which suits codes and numbers such as bar codes and order
// references.
QString FormatStringforXML(const QString& Text)
{
    return escaped(Text, false);
}

// Used for addresses and user details, where the word "and" may stand in for an ampersand.
QString ReplaceCharactersforXML(const QString& Text)
{
    return escaped(Text, true);
}

// Hands back the function that was set before, so a caller can put it back later. Passing null
// switches the printing off.
NotInOrderPrintRun SetNotInOrderPrintRun(NotInOrderPrintRun Run)
{
    return std::exchange(s_notInOrderPrint, Run);
}

bool CheckAllSizesAreOk(const TTakeoffData* TakeoffData, int Level)
{
    // A job with no takeoff has no member sizes to check, so the order may go on.
    if (!TakeoffData)
        return true;
    for (const TSchedulePointer& e : TakeoffData->GetStartMemberSchedule()) {
        // Only members of this level that are not supplied by others matter. The first unsuitable
        // one raises the question and its answer settles the result, so the user is asked at most
        // once.
        if (e.Floor == Level && !e.ByOthers && !e.SizeOK) {
            return newkelvrawerr::KELVRAMessageDlg(
                       QStringLiteral("Not all of the members for the current level have been calculated, or selected "
                                      "sizes are not suitable.\nThese will not be included as part of this order. Do "
                                      "you wish to proceed with the order?"),
                       mtInformation, mbYes | mbNo, 0) == mrYes;
        }
    }
    return true;
}

bool CheckItemsforTessor_Ordano(bool InSupplierOffice, bool IsQuote, int Level, const QList<TOrderList>& OrderList,
                                const TLumoraSystemData& SystemData, const TTakeoffData* TakeoffData,
                                const TRoofData* RoofData, const TLumoraClientdata& ClientData,
                                bool& NeedsSettings, bool& NeedsDetails, bool& PrintMissing, const QDate& Today)
{
    // Only this flag is cleared here. The two Needs flags are only ever raised in this function,
    // so the caller must clear them beforehand.
    PrintMissing = false;
    // Either the takeoff for this level or the roof can show that an order was sent. Both pointers
    // may be null and are tested before use.
    if ((TakeoffData && TakeoffData->GetTESSORorOrdanoOrderSent(Level)) ||
        (RoofData && RoofData->GetTESSORorOrdanoOrderSent())) {
        if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("An order for this job has already been placed.  Do you "
                                                           "wish to continue and place the order again?"),
                                            mtInformation, mbYes | mbNo, 0) != mrYes)
            return false;
    }
    int withCode = 0;
    int NotInXMLCount = 0;
    for (const TOrderList& item : OrderList)
        (hasBarCode(item) ? withCode : NotInXMLCount) += 1;
    if (withCode == 0) {
        inform(QStringLiteral("There are no items in the schedule which have a barcode.  An order can not be "
                              "generated with out these barcodes."));
        return false;
    }
    // A settings problem does not end the checks at once. The missing details are still gathered,
    // so the user hears of both in one run before the order is refused.
    bool result = true;
    QString missing;
    auto add = [&missing](const char* words) {
        if (!missing.isEmpty())
            missing += u'\n';
        missing += QLatin1String(words);
    };
    // In the supplier's office the client must be identified and the target folder must exist.
    // Elsewhere the user's own customer number is what matters, and the folder is only tested for
    // being set, later in the run.
    if (InSupplierOffice) {
        if (withoutBlanks(ClientData.GetClientName()).isEmpty())
            add("Client Name.");
        if (withoutBlanks(ClientData.GetClientAddress()).isEmpty())
            add("Client Address.");
        if (withoutBlanks(ClientData.GetClientNumber()).isEmpty())
            add("Vantree's Customer Number.");
        const QString folder = SuitePaths::fromStored(IsQuote ? SystemData.GetOrdanoQuoteFileLocation()
                                                              : SystemData.GetOrdanoOrderFileLocation());
        if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
            inform(IsQuote ? QStringLiteral("The location to send the Ordano quote file does not exist or can not be "
                                            "accessed.  Please check this setting from the System Values window.")
                           : QStringLiteral("The location to send the Ordano order file does not exist or can not be "
                                            "accessed.  Please check this setting from the System Values window."));
            result = false;
            NeedsSettings = true;
        }
    } else if (withoutBlanks(SystemData.GetVantreeCustomerNumber()).isEmpty()) {
        inform(QStringLiteral("Your VANTREE'S customer code has not been entered. Enter this number from the user "
                              "details window."));
        result = false;
        NeedsSettings = true;
    }
    if (withoutBlanks(ClientData.GetPurchaseOrderNumber()).isEmpty())
        add("Purchase Order Number.");
    if (ClientData.GetDeliverToJobAddress()) {
        if (withoutBlanks(ClientData.GetJobAddress()).isEmpty())
            add("Job Address.");
        // The date is checked only for deliveries to the job address, and today itself is refused.
        const QDate delivery = DateTimeValue::toDate(ClientData.GetDeliveryDate());
        if (!delivery.isValid() || delivery <= Today)
            add("Delivery date must be set to a date after today.");
    }
    if (!missing.isEmpty()) {
        inform(QStringLiteral("The following information needs to be entered before proceeding;\n\n") + missing);
        NeedsDetails = true;
        return false;
    }
    if (!result)
        return false;
    if (NotInXMLCount == 0)
        return true;
    const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
        QStringLiteral("There are items in the schedule that can not be included in the order because there is no "
                       "bar code.  Do you wish for these to be printed out (Yes), ignore these items (No) or cancel "
                       "the order (Cancel)?"),
        mtInformation, mbYes | mbNo | mbCancel, 0);
    if (answer == mrCancel)
        return false;
    // Yes and No both let the order go ahead; they differ only in whether the left-out items are
    // printed afterwards.
    PrintMissing = answer == mrYes;
    return true;
}

QString OrderFileName(const TLumoraClientdata& ClientData, int Level)
{
    // A copy is cleaned, so the client's stored reference keeps its slashes. A reference of
    // "AB/12" at level 1 gives "AB_12-1.XML".
    QString reference = ClientData.GetReference();
    // The reference names a file in the order folder and nothing else.
    for (QChar& c : reference)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    if (reference == QStringLiteral("..") || reference == QStringLiteral("."))
        reference.fill(u'_');
    // The level keeps the orders of one job apart. Ordering the same level again leads to the same
    // name, and so to the same file in the folder.
    return reference + u'-' + Int_to_Str(Level) + QStringLiteral(".XML");
}

// Today's date and the discount are handed in rather than looked up, so the date in the header is
// the same one the delivery date was checked against.
QByteArray OrderFileBytes(bool InSupplierOffice, bool IsQuote, int Level, const QList<TOrderList>& OrderList,
                          const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData, double Discount,
                          const QString& SystemPath, const QDate& Today)
{
    QString refCustOrd = FormatStringforXML(ClientData.GetPurchaseOrderNumber());
    // Orders from level 2 upwards carry the level in the customer's reference: "PO7" becomes
    // "PO7-2", while level 1 keeps "PO7".
    if (Level >= 2)
        refCustOrd += u'-' + Int_to_Str(Level);
    const QString shipTo = ClientData.GetDeliverToJobAddress() ? ClientData.GetJobAddress() : ClientData.GetClientAddress();
    // The order of this list is the order in the file. A preliminary job is written as a quote
    // even when an order was asked for, and the customer number comes from the client or from the
    // user's settings depending on the office.
    const QList<Attribute> header{
        {"ADDRESS-CUST-1", ReplaceCharactersforXML(ClientData.GetClientAddress())},
        {"ADDRESS-CUST-2", ""},
        {"ADDRESS-CUST-3", " "},
        {"ADDRESS-SHIP-LINE-1", ReplaceCharactersforXML(shipTo)},
        {"ADDRESS-SHIP-LINE-2", ""},
        {"ADDRESS-SHIP-LINE-3", ""},
        {"CODE-REASON-CREDIT", ""},
        {"COMMENT1", ""},
        {"COMMENT2", ""},
        {"COMMENT3", ""},
        {"COMMENT-QUOTE", ""},
        {"DATE-DELIV-REQUIRED", ConvertDateToString(DateTimeValue::toDate(ClientData.GetDeliveryDate()))},
        {"DATE-INVOICED", ""},
        {"DATE-ORD", ConvertDateToString(Today)},
        {"DATE-QUOTE", ""},
        {"DATE-QUOTE-EXPIRY", ""},
        {"ID-BRANCH", FormatStringforXML(SystemData.GetOrdano_Branch_ID())},
        {"ID-CONTRACT", ""},
        {"ID-CUST", FormatStringforXML(InSupplierOffice ? ClientData.GetClientNumber()
                                                        : SystemData.GetVantreeCustomerNumber())},
        {"ID-DESP-METHOD", "FIS"},
        {"ID-DISC-CODE", ""},
        {"ID-GRP-CUST", ""},
        {"ID-SALES-REP-OPERATOR", ""},
        {"ID-USER", ReplaceCharactersforXML(SystemData.GetUserDetailsUserStr_())},
        {"ID-USER-APPROVED", ""},
        {"IS-FROM-QUOTE", ""},
        {"IS-TAX-EXEMPT", ""},
        {"NAME-CUST", ""},
        {"NAME-SHIP", ""},
        {"NUM-TAX-EXEMPTION", ""},
        {"NUM-TRAN", ""},
        {"REF-ORDER", FormatStringforXML(ClientData.GetJobDataBaseNumber())},
        {"REF-CUST-ORD", refCustOrd},
        {"TXT-INSTRUCTION-SHIP", ""},
        {"TYPE", ClientData.GetPreliminary() || IsQuote ? "QUOTE" : "ORDER"},
        {"REPRICE-REQD", ""},
        {"WEB-REF", ""},
    };
    QList<QString> after(header.size(), QStringLiteral(" "));
    // Closes the start tag only. The transaction lines are nested inside the header element, whose
    // end tag follows after the last of them.
    after.last() = QStringLiteral(">");
    QString text = QStringLiteral("<ORDER>") + CRLF + QStringLiteral("<TRANSACTION-HEADER ") +
                   attributes(header, after) + CRLF;
    // Starts at 0 because each line raises it before use. The discount, if there is one, takes the
    // next number after the items.
    int number = 0;
    for (const TOrderList& item : OrderList)
        if (hasBarCode(item))
            text += itemElements(item, number, SystemPath);
    if (Discount > 0.0)
        text += discountElement(Discount, ++number);
    text += QStringLiteral("</TRANSACTION-HEADER>") + CRLF + QStringLiteral("</ORDER>") + CRLF;
    return WinAnsi::fromUnicode(text);
}

// Returns the result of the save and leaves the reason for a failure in Error, which the caller
// shows to the user.
bool GenerateXMLFile(const QString& Path, const QByteArray& Bytes, QString& Error)
{
    return AtomicSave::saveFile(Path, Bytes, &Error);
}

bool GenerateOrdanoPurchaseOrderXMLFile(const QString& SystemPath, bool InSupplierOffice, bool IsQuote, int Level,
                                        QList<TOrderList>& OrderList, TLumoraSystemData& SystemData,
                                        TTakeoffData* TakeoffData, TRoofData* RoofData, KXCanvas* Canvas,
                                        TLumoraClientdata& ClientData, bool& NeedsSettings, bool& NeedsDetails)
{
    // Cleared before the first check, so every early return leaves the caller with flags that
    // belong to this run.
    NeedsSettings = false;
    NeedsDetails = false;
    if (!CheckAllSizesAreOk(TakeoffData, Level))
        return false;
    if (withoutBlanks(SystemData.GetOrdano_Branch_ID()).isEmpty()) {
        inform(QStringLiteral("The Branch Id has not been set. This can be set in the \"System Settings\"."));
        return false;
    }
    // Read once and passed to both the checks and the file, so a run across midnight cannot use
    // two different dates.
    const QDate today = QDate::currentDate();
    bool printMissing = false;
    if (!CheckItemsforTessor_Ordano(InSupplierOffice, IsQuote, Level, OrderList, SystemData, TakeoffData, RoofData,
                                    ClientData, NeedsSettings, NeedsDetails, printMissing, today))
        return false;
    const QString failed =
        QStringLiteral("There was an error createing the XML order.  Order has not been generated and sent.");
    if (OrderList.isEmpty()) {
        inform(failed);
        return false;
    }
    const QString folder = SuitePaths::fromStored(IsQuote ? SystemData.GetOrdanoQuoteFileLocation()
                                                          : SystemData.GetOrdanoOrderFileLocation());
    // Without a folder the order would land wherever the program runs.
    if (folder.trimmed().isEmpty()) {
        inform(failed + QStringLiteral("\n\nNo folder is set for the order file."));
        return false;
    }
    const QString path = SuitePaths::resolve(folder, OrderFileName(ClientData, Level));
    // Without a takeoff there is no discount, and 0 writes no discount line.
    const double discount = TakeoffData ? TakeoffData->GetOrderScheduleDiscountCost(Level) : 0.0;
    QString error;
    if (!GenerateXMLFile(path,
                         OrderFileBytes(InSupplierOffice, IsQuote, Level, OrderList, SystemData, ClientData, discount,
                                        SystemPath, today),
                         error)) {
        inform(failed + QStringLiteral("\n\n") + error);
        return false;
    }
    inform(QStringLiteral("Order has been generated and sent."));
    const QString jobPath = SystemData.GetLastFilePath();
    const QString jobName = SystemData.GetLastFileName();
    // The flags are set only after the file has been saved. A failed save returns earlier, so the
    // next attempt does not warn that an order was already placed.
    if (TakeoffData) {
        TakeoffData->PutTESSORorOrdanoOrderSent(Level, true);
        TakeoffData->Save(jobPath + jobName, SystemPath, false);
    }
    if (RoofData) {
        RoofData->PutTESSORorOrdanoOrderSent(true);
        RoofData->Save(jobPath, jobName);
    }
    if (printMissing) {
        QList<TOrderList> missing;
        // Going through a const view keeps the loop from detaching the list, which Qt would
        // otherwise do for a shared non-const one.
        for (const TOrderList& item : std::as_const(OrderList))
            if (!hasBarCode(item))
                missing.append(item);
        // A missing function and one that reports failure both lead to the same message. Neither
        // changes the result, because the order file has been written by then.
        if (s_notInOrderPrint &&
            s_notInOrderPrint(missing, SystemPath, SystemData, TakeoffData, ClientData, Canvas, Level))
            inform(QStringLiteral("Items not part of the XML order have now been printed."));
        else
            inform(QStringLiteral("Items not part of the XML order could not be printed: no order schedule "
                                  "printout is available."));
    }
    return true;
}

} // namespace TakeOffOrdanoOrder
