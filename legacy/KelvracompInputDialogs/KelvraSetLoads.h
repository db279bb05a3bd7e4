#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"

#include <QString>

#include <array>

class TKelvracompData;

// The checks of a member's load table and the two default UDL lists with
// the load-combination headings above their boxes. The rules work on texts
// only; the forms and the library's exports hand their boxes and labels in
// as ten texts each, in load-combination order.
namespace KelvracompInputDialogs {

// The ten boxes of one default UDL list, or the ten heading labels.
using UDLBoxes = std::array<QString, 10>;

// True when the member's loads may go to the calculation. Each problem is
// one message (only with ShowMessages, except the two roof-live-load
// notices, which are always shown); the rows of an axis are all looked at
// before the axis fails. Nothing is changed.
bool CheckLoads(bool ShowMessages, bool SkipCompleteness, const TVeroziZadiData& LoadData, bool DesignInLimitState,
                const TKelvracompData& CompData, TKelvraApplication* Application = nullptr,
                const TKelvraScreen* Screen = nullptr);

// Spreads a stored UDL list over the ten boxes: field i into box i, "0"
// into every box left blank; fields past the tenth are ignored.
void BreakUDLString(const QString& UDLList, UDLBoxes& Boxes);

// Checks the boxes in order (each is put into capitals, a blank box becomes
// "0") and joins them with ","; at the first box that fails Err is set, the
// result is empty and the boxes after it are left as typed.
QString CombineUDLString(UDLBoxes& Boxes, bool& Err, bool ShowMessages);

// Label i receives the heading of load combination i.
void SetLCHeadingLabels(const TKelvracompData& CompData, UDLBoxes& Labels);

} // namespace KelvracompInputDialogs
