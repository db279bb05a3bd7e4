#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

class TDesignData;
class TKelvracompData;

namespace DesignCalc {

// Loads the member model `Mark` from the job's model library in SystemPath
// into KelvracompData; with DefaultData the current mark of DesignData
// takes the model's defaults (spans when it has none, load values, wind).
// False, changing nothing, for an empty Mark or a model not found.
bool LoadMasterMark(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Mark,
                    TKelvracompData& KelvracompData, bool DefaultData, TDesignData& DesignData,
                    bool RunFromRoofProgram = false);

// LoadMasterMark of the current mark's model; a mark without bearings
// takes the model's, and the model's minimum end and internal bearings
// are kept in DesignData.
bool LoadModelOfMark(MaterialCodeTypeSet mct, const QString& SystemPath, TDesignData& DesignData,
                     TKelvracompData& KelvracompData, bool RunFromRoofProgram = false);

// The bearings of the model loaded in KelvracompData for the current mark of
// DesignData: a mark without bearings takes the model's, and the model's
// minimum end and internal bearings are kept in DesignData.
void TakeModelBearings(const TKelvracompData& KelvracompData, TDesignData& DesignData);

} // namespace DesignCalc
