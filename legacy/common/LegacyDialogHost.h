#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"

class QWidget;

namespace LegacyDialogs {

// The host program a library's dialog is shown for: its application and
// screen as the message helpers take them (either may be absent) and, for
// an in-process host, the widget that owns the form. Rules take it to pass
// on without knowing any widget.
struct DialogHost {
    QWidget* parent = nullptr;
    TKelvraApplication* application = nullptr;
    const TKelvraScreen* screen = nullptr;
};

} // namespace LegacyDialogs
