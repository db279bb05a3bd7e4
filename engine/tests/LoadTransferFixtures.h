#pragma once

#include "core/load/Kelvraatyp.h"
#include "engine/loads/BaseLoadCases.h"
#include "engine/loads/LoadModelMarks.h"
#include "engine/loads/LoadTransferContext.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

// A load as the member's list holds it.
inline TBeamLoads givenLoad(const char* comb, const char* type, const char* variable, const char* text,
                            const char* locs = "0 SPN", const char* userList = "")
{
    TBeamLoads l;
    l.LR_LCase = QString::fromLatin1(comb);
    l.LR_LType = QString::fromLatin1(type);
    l.LR_UDLVarible = QString::fromLatin1(variable);
    l.LR_Magnitude = QString::fromLatin1(text);
    l.LR_Locs = QString::fromLatin1(locs);
    l.LR_UserUDL = QString::fromLatin1(userList);
    l.LR_Calculate = true;
    return l;
}

// A roof load mark: dead 0.5, area live 0.25, cases 1.2 / 0 / "0.8 0.4".
inline LoadMarkData givenRoofMark()
{
    LoadMarkData m;
    m.Mark = QStringLiteral("ROOF");
    m.DeadLoadMagnitudeSum = 0.5;
    m.LiveLoad = QStringLiteral("0.25");
    m.LiveLoadCases = {{QStringLiteral("1.2"), QStringLiteral("600"), true},
                       {QStringLiteral("0"), QString(), false},
                       {QStringLiteral("0.8 0.4"), QStringLiteral("  "), true}};
    return m;
}

// "type|magnitude|location|j2|source|places", places as D, L, W (strength
// wind), S (serviceability wind) or O (one) followed by the combination,
// R for the load's range and A for every combination.
inline QStringList rendered(const LoadPlan& plan)
{
    QStringList out;
    for (const PlannedBaseCase& c : plan.Cases) {
        QStringList places;
        for (const FactorPlace& f : c.Factors) {
            static const char kinds[] = {'D', 'L', 'W', 'S', 'O'};
            const QString lc = f.LC == FactorPlace::LoadRange ? QStringLiteral("R")
                : f.LC == FactorPlace::AllCombinations      ? QStringLiteral("A")
                                                            : QString::number(f.LC);
            places.append(QChar::fromLatin1(kinds[static_cast<int>(f.Kind)]) + lc);
        }
        out.append(QStringList{c.Typ, c.Mag, c.Loc, c.J2, c.Source, places.join(u',')}.join(u'|'));
    }
    return out;
}
