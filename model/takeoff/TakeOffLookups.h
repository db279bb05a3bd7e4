#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

// Cost and stock-length lookups of timber items that the takeoff outputs
// and the job model share.
namespace TakeOffLookups {

inline const QString OrderLengthsFile = QStringLiteral("ORDER LENGTHS.DTA");
inline const QString FloorSheetsMaterial = QStringLiteral("Floor Sheets");
inline const QString CutToLengthBlockingMaterial = QStringLiteral("Cut to Length Blocking");

// The treatment text of a treated item: "H2", "H3", "H2S" for classes 0, 1
// and 2; empty for any other class or an untreated item.
QString treatmentText(int TreatmentClass, bool LOSPTreated);

// Unit cost of a timber, floor sheet or cut-to-length blocking item from
// the cost profile file (full path; money per metre of stock length for
// timber). A missing file, section or key, or a negative cost, gives 0.
double VanrGetCost(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath, const QString& Material,
                   const QString& Grade, const QString& Depth, const QString& Width, const QString& CostProfileFile,
                   int TreatmentClass, bool LOSPTreated);

// The longest stock length of a timber size in metres: the largest length
// "ORDER LENGTHS.DTA" lists for it, else the maximum order length of the
// timber-size data; 0 when neither knows the size.
double GetTimberMaxiumumStockLength(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath,
                                    const QString& Material, const QString& Grade, int Depth, int Width,
                                    bool LOSPTreated, int TreatmentClass);

} // namespace TakeOffLookups
