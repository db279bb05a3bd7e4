#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"

#include <QChar>
#include <QString>

class TKelvracompData;

// What a member is made of: the check the host runs before a design, and
// the rules of the material dialog that the form delegates to.
namespace KelvracompInputDialogs {

// True when the member's material data are complete and valid. Each
// failure is said (only with ShowMessages) and the first one decides,
// except a manufactured section without allowable moments or shears, after
// which the remaining checks still run. Such a section switches
// DesignInLimitState once and tries again; the switch itself is always
// said. AnalyseLoadsOnly does not change the checks.
bool CheckMaterialData(bool ShowMessages, bool AnalyseLoadsOnly, QChar Material, const TKelvracompData& CompData,
                       const QString& Bearing, const QString& DataBasePath, bool& DesignInLimitState,
                       TKelvraApplication* Application = nullptr, const TKelvraScreen* Screen = nullptr);

// True when word 1 or word 13 of the member's natural frequency factors
// asks for the dynamics check.
bool DynamicsToBeChecked(const TKelvracompData& CompData);

// The two bearing lengths of a bearing text; either 0 puts 35 and 70 in
// (Repaired tells whether it did).
struct BearingLengths {
    int external = 0;
    int internal = 0;
};
BearingLengths bearingLengthsOf(const QString& Bearing, bool& Repaired);
QString bearingText(int External, int Internal);

// The cost label of a steel member: empty unless the section has a cost
// and the member's spans add up to more than nothing.
QString steelCostLabel(double CostPerMetre, int NumberOf, const QString& Spans);

// Steel section-type marks that take web stiffeners (UB, UC, PFC).
bool takesWebStiffeners(int SteelTypeMark);

} // namespace KelvracompInputDialogs
