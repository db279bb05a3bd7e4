#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QString>

class TDesignData;
class TUpdatedTimberDataClass;

// Checks of a member against the catalogues it is ordered from: the
// bearing of a rafter-cut I-joist end, the fit and capacity of the hangers
// chosen for its ends, and whether its timber is still supplied as it is.
namespace TakeoffUtilities {

// Capacity of one piece of a rafter-cut I-joist end, kN.
inline constexpr double RafterCutCapacity = 6.5;
inline constexpr double ReinforcedRafterCutCapacity = 12.7;
// The timber may be this much shallower or deeper than a bracket's depth
// range, mm.
inline constexpr int BracketDepthAllowance = 5;

inline const QString RafterCutMessage = QStringLiteral(
    "The bearing capacity of the rafter cut I-Joist is not suitable. Consider using a solid timber section in place "
    "of the I-Joist.");

// Whether NumberOfPieces pieces carry the reaction (kN; 0 takes the
// largest downward reaction at the support from the member's design mark)
// with a plain rafter cut, or else with a reinforced one, which then sets
// ReinforcedRafterCut. False, with a message, when neither does.
bool CheckRafterCutBearingCapacity(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName,
                                   const QString& SystemPath, const QString& Mark, bool Support, int NumberOfPieces,
                                   bool& ReinforcedRafterCut, double Reaction);

// Checks the bracket of each end asked for (a blank name is skipped)
// against the timber (width over all pieces and depth, mm) and the
// reactions (kN; both 0 take the design data's at that end); each fixing
// option becomes the first of options 1 to 4 that carries the reactions,
// -1 when none does. False, after a message for each failure, when any
// check failed.
bool CheckBracketCapacity(bool CheckFirstEnd, bool CheckSecondEnd, const TDesignData& DesignData,
                          double DownReaction, double UpliftReaction, int& SecondEndFixingOption,
                          int& FirstEndFixingOption, int StructuralCategory, int TimberWidth, int TimberDepth,
                          const QString& Mark, const QString& SecondEndBracket, const QString& FirstEndBracket,
                          const QString& SystemPath, const QString& FPath);

// Appends to UpdatedTimbers a record of the member's timber and the timber
// to use now, when the supplier's replacement lists or the availability of
// its grade, treatment or size in the client's state call for a change.
// True when a record was appended. ClientState's low 7 bits give the state.
bool CheckForUpdateTimber(MaterialCodeTypeSet mct, TUpdatedTimberDataClass& UpdatedTimberData,
                          const QString& SystemPath, TUpDatedTimberRecordArray& UpdatedTimbers, int ClientState,
                          int TreatmentClass, bool LOSP, const QString& Width, const QString& Depth,
                          const QString& Grade, const QString& Timber, const QString& OrigionalDataBaseSystemPath,
                          const QString& DataBaseSystemPath);

} // namespace TakeoffUtilities
