#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

class TKelvracompData;
class TSystemData;
struct TBeamDetails;

// The note lines printed under a member's adopted size in the calculation
// notes: its span sentence, treatment, cantilever reinforcement, weight
// and cost, the restraint of a column and the member's own notes with
// their short-cut notes expanded. Each is empty when there is nothing to
// say.
namespace KelvraCompMemberNotes {

// "Span of 3600 mm with an overhang of 600 mm at a spacing of 450 mm c/c.
// max." (the schedule's span sentence without its treatment line).
QString GetStandardNotes(const QString& Spans, int Spacing, const TKelvracompData& MemberData,
                         const QString& DataPath);
// "Timber is LOSP Treated (H2S)." and so on for a treated member.
QString GetTreatmentStr(const TBeamDetails& BeamDetails);
// The ply bracing lines of a manufactured beam whose cantilever the
// calculation reinforced.
QString GetReinForcementNote(const TKelvracompData& MemberData, const QString& DataPath);
// "Total weight = 54 kg" (whole kg of the spans' absolute lengths in m
// times kg/m) when the settings show weights above their minimum, with
// ", cost = $12.34" when they show the steel cost.
QString GetWeightNotes(const QString& Spans, double WeightPerMetre, double CostPerMetre,
                       const TSystemData& DesignSettings, const TKelvracompData& MemberData);
// "Column Restraint X-Axis at SPN mm c/c, Y-Axis at 600 mm c/c" from the
// restraint record of the axis.
QString SetColumnRestraintString(const VariablesArray& DesignValues, LoadAxis Axis, TKelvracompData& MemberData);
// Notes with every name written between two "~" replaced by that note of
// the notes file of DataPath; lines are joined by CR LF.
void SetArrayNotes(const QString& DataPath, const QString& Notes, QString& Expanded);

} // namespace KelvraCompMemberNotes
