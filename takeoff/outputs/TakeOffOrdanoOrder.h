#pragma once

#include "core/text/TDateTime.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

class KXCanvas;
class TLumoraClientdata;
class TLumoraSystemData;
class TRoofData;
class TTakeoffData;

// The purchase order of one level for the supplier's ordering system: a
// text file of XML elements (Windows-1252, CR LF, no declaration) written
// into the configured order or quote folder, named by the job reference,
// a hyphen, the level number and ".XML".
namespace TakeOffOrdanoOrder {

// Whether the suite runs in the supplier's own office: the key
// "InSupplierOffice" of the supplier file of the program folder; off when
// the file or the key is missing.
inline const QString InSupplierOfficeKey = QStringLiteral("InSupplierOffice");
bool InSupplierOffice();

// The bar code of the discount line.
inline const QString DiscountProductId = QStringLiteral("9316381470099");

// Checks the job and the settings, writes the file, marks the level's
// order as sent and saves the job (and the roof data), then on request
// prints the items that have no bar code. True when the file was written.
// NeedsDetails asks the caller to open the client data dialog,
// NeedsSettings the system values dialog. Canvas is the measuring canvas
// of the printout (may be null).
bool GenerateOrdanoPurchaseOrderXMLFile(const QString& SystemPath, bool InSupplierOffice, bool IsQuote, int Level,
                                        QList<TOrderList>& OrderList, TLumoraSystemData& SystemData,
                                        TTakeoffData* TakeoffData, TRoofData* RoofData, KXCanvas* Canvas,
                                        TLumoraClientdata& ClientData, bool& NeedsSettings, bool& NeedsDetails);

// Steps of the above.
bool CheckAllSizesAreOk(const TTakeoffData* TakeoffData, int Level);
// PrintMissing: the user asked for the items without bar codes on paper.
bool CheckItemsforTessor_Ordano(bool InSupplierOffice, bool IsQuote, int Level, const QList<TOrderList>& OrderList,
                                const TLumoraSystemData& SystemData, const TTakeoffData* TakeoffData,
                                const TRoofData* RoofData, const TLumoraClientdata& ClientData,
                                bool& NeedsSettings, bool& NeedsDetails, bool& PrintMissing, const QDate& Today);
// The file's name (the reference made safe for a file name) and its bytes.
QString OrderFileName(const TLumoraClientdata& ClientData, int Level);
QByteArray OrderFileBytes(bool InSupplierOffice, bool IsQuote, int Level, const QList<TOrderList>& OrderList,
                          const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                          double Discount, const QString& SystemPath, const QDate& Today);
// Writes the file through the atomic save; false with Error on failure.
bool GenerateXMLFile(const QString& Path, const QByteArray& Bytes, QString& Error);

// Day, month and year as plain integers joined by "/" (5/3/2021).
QString ConvertDateToString(const QDate& Date);
// A value for an attribute: "&" as "&amp;", and "<", ">", '"' and "'"
// escaped as well.
QString FormatStringforXML(const QString& Text);
// As FormatStringforXML, but "&" becomes "and".
QString ReplaceCharactersforXML(const QString& Text);

// The printout of the items left out of the order (no bar code), on the
// suite's printer. The order schedule printout installs it.
using NotInOrderPrintRun = bool (*)(QList<TOrderList>& OrderList, const QString& SystemPath,
                                    TLumoraSystemData& SystemData, TTakeoffData* TakeoffData,
                                    TLumoraClientdata& ClientData, KXCanvas* Canvas, int Level);
NotInOrderPrintRun SetNotInOrderPrintRun(NotInOrderPrintRun Run);

} // namespace TakeOffOrdanoOrder
