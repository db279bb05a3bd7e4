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
// Sawn timber is looked up under section timber + grade (+ class), key
// depth "x" width first, then under section size, key timber + grade
// (+ class).
double VanrGetCost(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath, const QString& Material,
                   const QString& Grade, const QString& Depth, const QString& Width, const QString& CostProfileFile,
                   int TreatmentClass, bool LOSPTreated);

// The longest stock length of a timber size in metres: the largest length
// "ORDER LENGTHS.DTA" lists for it, else the maximum order length of the
// timber-size data; 0 when neither knows the size.
double GetTimberMaxiumumStockLength(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath,
                                    const QString& Material, const QString& Grade, int Depth, int Width,
                                    bool LOSPTreated, int TreatmentClass);

// The wind class of an ultimate wind speed (m/s), rounded to a whole
// number with halves to even: "Wind Speed N1" .. "N6", "C1" .. "C4" in
// Australia (cyclonic or not), "Wind Speed Low" .. "Extra High" in New
// Zealand whatever the cyclonic flag; any other speed gives
// "Error determining wind speed".
QString GetWindSpeedString(bool Cyclonic, MaterialCodeTypeSet MaterialCodeType, double Speed);

// True when a member of Length mm is longer than its timber can be
// ordered: the longest stock length, or with UseOverride an override
// maximum (mm) that is shorter than the stock length (or the only one
// known). An override of 0 or less is no override. With ShowMessage a
// member too long is reported in a warning box.
bool CheckTimberOrderLength(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath, const QString& Material,
                            const QString& Grade, int Length, int Depth, int Width, bool ShowMessage,
                            bool LOSPTreated, int TreatmentClass, bool UseOverride, int OverrideOrderLength);

} // namespace TakeOffLookups
