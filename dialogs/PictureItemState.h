#pragma once

#include "core/controls/NumEditRules.h"

#include <QString>

class TKelvracompData;

// The picture panel's items as the design program's main window and the
// takeoff's geometry dialog both edit them.
namespace DesignMainFunctionUnit {

// One item of the picture panel as the procedures see it.
struct PictureItemState {
    QString varName;
    double Value = 0;
    bool MaxCheck = false;
    QString MaxEquation;
    bool IsCaption = false;
    int Decimals = 0;   // 2 for a field of metres or square metres
    // the bounds the layout gives the field
    int MinValue = 0;
    int UpperBound = 0;
};

// The rules of the edit of a picture field: real numbers for the pitch and
// the fields of metres (shown with their Decimals), whole numbers for all
// others, within the layout's bounds, checked when the field is left.
NumEditRules PictureFieldRules(const PictureItemState& Item);

// The name a field's messages give it: "member spacing" and "pitch" for the
// mark's own values, the description of the member variable the field is
// named after for the others; empty for a field of no variable (a span).
QString PictureFieldName(const QString& VarName, const TKelvracompData& Member);

} // namespace DesignMainFunctionUnit
