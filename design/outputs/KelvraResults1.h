#pragma once

#include "core/load/Kelvraatyp.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

class KXCanvas;
class KXPdfDocument;
class TDynamicLoadData;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSystemData;
class TTimberProp;
struct TBeamDetails;

// The result summary of a designed member and the small texts the
// calculation pages share: combination headings, the printed member size
// and the steel web-stiffener notes.
namespace KelvraResults1 {

// One row of the action kinds' table: name, unit (4 characters) and the
// code letter printed after a column's largest stress ratio.
struct TActionEntry {
    QStringView name;
    QStringView unit;
    QChar code;
};
extern const std::array<TActionEntry, 11> ActionTable;

// The heading of combination LC (outside 1..15: 1) when axis 1 has loads
// in it on X, or axis 2 on Y; otherwise, and for any other axis, empty.
void GetHeading(const TNumKelvraLCBoolArray& LoadsAppliedX, const TNumKelvraLCBoolArray& LoadsAppliedY, int LC,
                QString& Text, const TKelvracompData& Member, int Axis);

// "A 100x10 web stiffeners required for reaction 1,3 ..." for a steel
// member; empty for any other.
void GetBearingWebStiffnerString(TKelvracompData& Member, const QString& Folder, QString& Text);
// One line per entry of the member's internal web stiffeners; steel only.
void GetPointLoadWebStiffnerString(TKelvracompData& Member, QStringList& List);

// The member's size as the pages print it: count, dimensions, grade and
// species of timber (through the species' display template), or the
// section of steel.
void SetSizeString(MaterialCodeTypeSet MaterialCodeType, const TBeamDetails& Details, const QString& Folder,
                   QString& Text);

// The reaction (kN) of support `Support` under combination LC of the axis.
double GetReaction(int Support, int LC, int Axis, const TMemData& MemData, const TDynamicLoadData& Loads,
                   TKelvraCompCalcData& CalcData);

// Evaluates the analysed member about one axis (1 X, 2 Y): finds and stores
// the critical combination, records the member's largest stress ratio,
// deflection and dynamic ratio and, when Display, writes the summary at
// Position. True when the member passes. Whether it passes never depends
// on Display.
bool DisplayResultSummary(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, bool PerActionRatios,
                          bool Ignored, bool WarningsFirst, bool Display, const QString& Folder,
                          const TKelvraSystemData& Settings, TSystemData& SystemData, QChar Device,
                          TTimberProp* TimberProp, TKelvracompData& Member, TKelvraCompCalcData& CalcData, int Axis);

} // namespace KelvraResults1
