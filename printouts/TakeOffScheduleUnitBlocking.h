#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/KelvraProgramConstants.h"

#include <QString>

// The cut-to-length blocking of the takeoff's schedules, named as the
// design program's timber costs name it too.
namespace TakeOffScheduleUnit {

// The size text of cut-to-length blocks of Length mm, the key of their cost.
QString SetCutToLengthBlockingSizeStr(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material,
                                      const QString& Grade, const QString& Depth, const QString& Length,
                                      TState State);

} // namespace TakeOffScheduleUnit
