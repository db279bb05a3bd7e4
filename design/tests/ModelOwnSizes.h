#pragma once

#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

// A mark's record with its member model's own timber, size, spacing, pitch
// and dimension values, as a new mark of the design program starts.
inline TDesignRecord withModelsOwnSizes(TDesignRecord R, TKelvracompData& K)
{
    const TTimberRecord& t = K.GetTimberRecord();
    R.Timber = t.Timber;
    R.Grade = t.Grade;
    R.Depth = t.Depth;
    R.Width = t.Width;
    R.NumberOf = t.NumberOf;
    R.Spacing = K.GetSpacing();
    R.Pitch = K.GetPitch();
    for (int i = 1; i <= 18; ++i)
        R.DimensionValues[i - 1] = K.GetVariableArrayvalue(i);
    return R;
}
