#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QString>

struct TakeoffDialogContext;
class TTakeoffData;

// The supports of a member as the member dialogs read them.
namespace MemberSupports {

// The width (mm) a member bears on over the support with search mark
// SupportMark on the floor: the smaller side of a post, the thickness of an
// internal wall, the inner skin of an external wall (its outer skin when it
// has no inner one), all plies of a floor beam or lintel; 0 for anything
// else. The job's cursors are left on the support.
int BearingWidth(MaterialCodeTypeSet mct, const TakeoffDialogContext& Context, TTakeoffData& Job, int Floor,
                 int SupportMark);

} // namespace MemberSupports
