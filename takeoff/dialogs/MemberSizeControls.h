#pragma once

#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QString>

// The member size that the size controls of a member dialog show: the
// depth, width and plies of the sized-timber panel, the section of the
// I-beam code chosen, or 200 x 45, one ply, when neither panel shows.
// Controls are any rules class with the dialogs' size selections.
namespace MemberSizeControls {

template <typename Controls>
int Depth(const Controls& C, MaterialCodeTypeSet mct, const QString& SystemPath)
{
    if (C.VanrLVLPanel.visible)
        return KelvraCompString::Str_to_Int(C.VanrDepthEdit.text);
    if (C.VanrIBeamPanel.visible) {
        int depth = 0, width = 0;
        TakeoffUtilities::GetIBeamDimensions(mct, depth, width, SystemPath, C.VanrSelectTimber.text,
                                             C.VanrIBeamCodeEdit.text);
        return depth;
    }
    return 200;
}

template <typename Controls>
int Width(const Controls& C, MaterialCodeTypeSet mct, const QString& SystemPath)
{
    if (C.VanrLVLPanel.visible)
        return KelvraCompString::Str_to_Int(C.VanrWidthEdit.text);
    if (C.VanrIBeamPanel.visible) {
        int depth = 0, width = 0;
        TakeoffUtilities::GetIBeamDimensions(mct, depth, width, SystemPath, C.VanrSelectTimber.text,
                                             C.VanrIBeamCodeEdit.text);
        return width;
    }
    return 45;
}

template <typename Controls>
int Count(const Controls& C)
{
    if (C.VanrLVLPanel.visible)
        return C.VanrNumberOfEdit.value;
    if (C.VanrIBeamPanel.visible)
        return C.VanrNumOfIBeamEdit.value;
    return 1;
}

} // namespace MemberSizeControls
