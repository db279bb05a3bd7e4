#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TTakeoffElementData.h"

#include <QString>

class TKXIniFile;
class TKXReader;
class TKXWriter;

// The job-file form of the floor beams and lintels: the texts of one
// record, one list written to both job files, and one record read back
// from either, older forms included. Text fields go through the takeoff
// text fields (a "~" inside a text is escaped); numbers are decimal,
// Booleans "1"/"0", reals with two decimals.
namespace TakeOffElementDataReadandWrite {

// Entered ends, mark and label of a design element:
// "x1 y1 x2 y2 Mark labelX labelY".
QString GetPointsStr(const TElemenData& P);
// The 49-field design data text.
QString GetElementStr(const TElemenData& P);
// Reactions, load cases, load factors, applied reactions, recalculation
// flag, reactions by others and at the supports.
QString GetReactionsStr(const TElemenData& P);
// "count,level,reaction,location,mark,file,..."; empty without entries.
QString GetOtherLevelsStr(const TElemenData& P);
// The 55-field data text of a beam by others.
QString GetByOthersStr(const TElemenData& P);

// The design reader and the by-others reader: fill P from the texts.
void SetDesignElementDataPtr(MaterialCodeTypeSet mct, TElemenData& P, const QString& Points, const QString& Data,
                             const QString& Notes, const QString& Reactions, const QString& OtherLevels,
                             const QString& SystemPath, const QString& FPath, const QString& FName);
void SetbyOthersElementdataPtr(TElemenData& P, const QString& Data, const QString& Notes);

// One list: its ini sections (Prefix + 1, 2, ...) and all-marks keys, then
// its value-stream block.
void WriteElementData(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, const QString& Prefix,
                      const TElementList& List);
// Record N of a list into P (cleared first); false at the end of an ini
// list. From the stream it always reads one record.
bool ReadCurrElementData(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, const QString& SystemPath,
                         const QString& FName, const QString& FPath, int CurrFloor, int N, bool FloorBeamList,
                         const QString& Prefix, TElemenData& P);

} // namespace TakeOffElementDataReadandWrite
