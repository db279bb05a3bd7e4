#pragma once

#include "model/jobs/LumoraProgramConstants.h"

// The kinds of element a floor copy takes from the source floor.
struct TakeoffFloorCopyKinds {
    bool CopyExternal = false;
    bool CopyInternal = false;
    bool CopyFloorJoists = false;
    bool CopyFloorBeam = false;
    bool CopyLintels = false;
    bool CopyPosts = false;
    bool CopyServices = false;
    bool CopyConstruction = false;
    bool CopyLeaders = false;
    bool CopySubFloorExtents = false;
    bool CopySubFloorBearers = false;
    bool CopyDimensionLines = false;
    bool CopyToilets = false;
    bool CopyFloorSheets = false;
};
