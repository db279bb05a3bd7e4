#pragma once

#include "model/takeoff/ConnectionsDataClass.h"

#include <QChar>
#include <QList>
#include <QString>

class KXCanvas;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;

// The connection schedule of the older build: the catalogue "CONNECT.SYS"
// (1292-byte records), the costs of "ConnCost.Dat" and the older title
// block, drawn on a canvas only.
namespace OlderBrivane {

inline const QString CostFile = QStringLiteral("ConnCost.Dat");
inline const QString PictureFolder = QStringLiteral("CONNECT/");
inline const QString NoConnectionsSelected = QStringLiteral("No Connections Selected");
// Printed in place of the company details when no settings are given.
inline const QStringList NeutralContactBlock{QStringLiteral("Lumora timber framing suite"),
                                             QStringLiteral("Connection schedule")};

// The records of SystemPath + "CONNECT.SYS" in file order; a trailing
// part of a record is not read, a missing file gives none.
QList<ConnectionsDataClass::TConnectRec> ReadCatalogue(const QString& SystemPath);
// The first record whose connection name or whose file name equals Name;
// a cleared record when there is none.
ConnectionsDataClass::TConnectRec FindConnection(const QList<ConnectionsDataClass::TConnectRec>& Catalogue,
                                                 const QString& Name);

// The unit cost ("Cost") and the cost per box ("Cost Per Box") of a
// connection in CostFolder + "ConnCost.Dat"; 0 without.
double UnitCost(const QString& CostFolder, const QString& ConnectName);
double CostPerBox(const QString& CostFolder, const QString& ConnectName);

// The fixing line of a record: "Use " + nails + the nail text; "" with no
// nails.
QString FixingLine(const ConnectionsDataClass::TConnectRec& Rec);

// Mode 'P' prints page by page on Canvas (Printer's), with the title
// block on each page; 'S' lays the schedule out on a screen canvas and
// gives the size it needs in Width and Height.
void PrintConnectionSchedule(KXCanvas& Canvas, int& Height, int PageOffset, const TLumoraSystemData* Settings,
                             const TLumoraClientdata* Job, TKELVRAPrinter* Printer, const QString& CostFolder,
                             const QString& DataFolder, const TSelectedDetails& Selected, QChar Mode, int& Width);

} // namespace OlderBrivane
