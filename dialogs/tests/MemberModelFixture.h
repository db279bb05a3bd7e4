#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/member/TKelvracompData.h"

#include <QString>

// Two floor joist member models in the Australian model library
// ("ZODODORE") of a program folder: "FJW" carries a wind load, "FJ" none.
// Their load variables: 1 floor live load (kPa, default 1.5), 2 roof dead
// load (kg/m^2, default 40), 3 a point load typed in, 4 the snow load,
// 5 to 8 no load codes.
inline void writeFloorJoistModels(const QString& SystemPath)
{
    const auto load = [](const char* comb, const char* text) {
        TBeamLoads l;
        l.LR_LCase = QString::fromLatin1(comb);
        l.LR_LType = QStringLiteral("U");
        l.LR_UDLVarible = QStringLiteral("NONE");
        l.LR_Magnitude = QString::fromLatin1(text);
        l.LR_Locs = QStringLiteral("0 SPN");
        l.LR_Calculate = true;
        return l;
    };
    for (const bool windy : {true, false}) {
        TKelvracompData model;
        model.PutBM_Mark(windy ? QStringLiteral("FJW") : QStringLiteral("FJ"));
        model.Putmat(u'T');
        model.PutUserDefinedLoadCombHeading(1, QStringLiteral("Dead"));
        model.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
        model.PutUserDefinedLoadCombHeading(3, QStringLiteral("Wind"));
        model.PutXLoadArray(1, load("1", "2"));
        model.PutXLoadArray(2, load("2", "1.5"));
        if (windy)
            model.PutXLoadArray(3, load("3", "0.6*WIND"));
        model.PutNumberOfLoadsX(windy ? 3 : 2, false);
        struct Variable { Variables code; const char* description; TLoadUnits unit; double value; };
        const Variable variables[] = {{fll, "Floor Live Load", kPa, 1.5},     {rdl, "Roof Dead Load", kg_per_m2, 40},
                                      {PL1, "Point Load", kN, 1.1},           {sl1, "Snow Load", kPa, 0},
                                      {spn, "Span", kPa, 0},                  {pch, "Pitch", kPa, 0},
                                      {Zspare11, "", kPa, 0},                 {wind, "Wind", kPa, 0}};
        for (int i = 1; i <= 8; ++i) {
            const Variable& v = variables[i - 1];
            model.PutLoadVariableArrayCode(i, v.code);
            model.PutLoadVariableArrayDescription(i, QString::fromLatin1(v.description));
            model.PutLoadVariableArrayUnits(i, v.unit);
            model.PutLoadVariableArrayvalue(i, v.value);
        }
        model.SaveCurrentMark(mct_Australia, SystemPath, QStringLiteral("ZODODORE"), nullptr, nullptr);
    }
}
