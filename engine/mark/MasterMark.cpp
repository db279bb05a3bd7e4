/*
 * Copies a member model from the library into the member data and hands its defaults and bearings
 * on to the current mark. LoadMasterMark does the reading; LoadModelOfMark calls it without
 * defaults and then lets TakeModelBearings settle the bearings, so that step runs on a model that
 * is already in place.
 */
#include "engine/mark/MasterMark.h"

#include "engine/mark/VanrCalculateMark.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

#include <algorithm>

namespace DesignCalc {

bool LoadMasterMark(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Mark,
                    TKelvracompData& KelvracompData, bool DefaultData, TDesignData& DesignData,
                    bool RunFromRoofProgram)
{
    if (Mark.isEmpty())
        return false;
    // loaded into a copy first: a model not found leaves the member as it was
    TKelvracompData model;
    if (!model.LoadAMark(mct, SystemPath, ModelLibraryName(mct, RunFromRoofProgram), Mark, nullptr, nullptr))
        return false;
    KelvracompData.PutBeamDataRecord(model.GetBeamDataRecord());
    // The record is taken, changed and put back as a whole. Spans already entered are kept, while
    // pitch, spacing and dimension values are zeroed because they belonged to the previous model.
    if (DefaultData) {
        TDesignRecord R = DesignData.GetDesignDataRecord();
        if (R.SpanString.isEmpty())
            R.SpanString = KelvracompData.GetBM_lengthXAxis();
        R.Pitch = 0;
        R.Spacing = 0;
        std::fill(std::begin(R.DimensionValues), std::end(R.DimensionValues), 0.0);
        for (int i = 1; i <= 8; ++i)
            R.LoadValues[i - 1] = KelvracompData.GetLoadVariableArrayvalue(i);
        R.Cyclonic = KelvracompData.GetCyclonic();
        R.WindSpeedUltimate = KelvracompData.GetWSU();
        DesignData.PutDesignDataRecord(R);
        DesignData.PutDataChanged(true);
    }
    return true;
}

bool LoadModelOfMark(MaterialCodeTypeSet mct, const QString& SystemPath, TDesignData& DesignData,
                     TKelvracompData& KelvracompData, bool RunFromRoofProgram)
{
    if (!LoadMasterMark(mct, SystemPath, DesignData.GetMasterMark(), KelvracompData, false, DesignData,
                        RunFromRoofProgram))
        return false;
    TakeModelBearings(KelvracompData, DesignData);
    return true;
}

void TakeModelBearings(const TKelvracompData& KelvracompData, TDesignData& DesignData)
{
    TDesignRecord R = DesignData.GetDesignDataRecord();
    const QString bearing = KelvracompData.GetBearing();
    // Blank text and "0 0" both count as no bearings, so a bearing entered by the user is kept.
    if (R.BearingString.trimmed().isEmpty() || R.BearingString.simplified() == QLatin1String("0 0")) {
        R.BearingString = bearing;
        DesignData.PutDesignDataRecord(R);
    }
    // The minimums come from the model even when the mark keeps its own bearings: "35 45" gives 35
    // and 45, and a missing word gives 0.
    const QStringList w = bearing.simplified().split(u' ', Qt::SkipEmptyParts);
    DesignData.MinEndBearingLength = w.value(0).toInt();
    DesignData.MinIntBearingLength = w.value(1).toInt();
}

} // namespace DesignCalc
