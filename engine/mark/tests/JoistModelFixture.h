#pragma once

#include "model/member/TKelvracompData.h"

#include <QString>

// A joist model as the member library holds one: a timber member carrying a
// uniform load of Magnitude kN/m over its whole length in its one
// combination, "Dead". Spans are set only when given.
inline void PutUniformJoistModel(TKelvracompData& K, const QString& Mark, const QString& Magnitude,
                                 const QString& Spans = QString())
{
    K.PutBM_Mark(Mark);
    K.Putmat(u'T');
    if (!Spans.isEmpty())
        K.PutBM_lengthXAxis(Spans);
    TBeamLoads l;
    l.LR_LCase = QStringLiteral("A");
    l.LR_LType = QStringLiteral("U");
    l.LR_UDLVarible = QStringLiteral("NONE");
    l.LR_Magnitude = Magnitude;
    l.LR_Locs = QStringLiteral("0 SPN");
    l.LR_Calculate = true;
    K.PutXLoadArray(1, l);
    K.PutNumberOfLoadsX(1, false);
    K.PutNumberOfLoadsY(0, false);
    K.PutUserDefinedLoadCombHeading(1, QStringLiteral("Dead"));
}
