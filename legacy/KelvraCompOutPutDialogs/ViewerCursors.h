#pragma once

#include <QCursor>

namespace KelvraCompOutPutDialogs::ViewerCursors {

// The viewer's cursors by screen slot, drawn here: 15 pan hand, 16 rotate,
// 17 move, 18 in/out, 19 fly, 20 zoom; another slot gives the arrow.
QCursor cursor(int slot);

} // namespace KelvraCompOutPutDialogs::ViewerCursors
