#pragma once

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/driver/LoadApplication.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

inline QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// A seasoned hardwood F17 member of the shipped timber file with hand-made
// X-axis load records, applied about X as the driver does.
struct AppliedMember {
    TKelvracompData comp;
    TTimberProp timber;
    TDynamicLoadData loads;
    std::unique_ptr<TMemData> mem;
    std::unique_ptr<TResData> res;
    std::unique_ptr<ContSpanRec> spans;
    std::unique_ptr<TCalcLoadReduct> reduct;
    VariablesArray vars{};
    TCurLoadList list;
    NotchList notches;
    PointList points;
    WorkStressRec basic{};
    KelvraCompTimbIBeamModule::THoleTable holes;
    LoadEngineContext engine;
    int count = 0;

    AppliedMember(const QString& spanText, int depth = 300, int width = 50, double pitch = 0.0)
    {
        comp.Putmat(u'T');
        TTimberRecord t;
        t.Timber = QStringLiteral("Seasoned Hardwood");
        t.Grade = QStringLiteral("F17");
        t.Depth = depth;
        t.Width = width;
        t.NumberOf = 1;
        comp.PutTimberRecord(t);
        comp.PutBM_lengthXAxis(spanText);
        comp.PutPitch(pitch);
        comp.PutSpacing(600);
        timber.Load(mct_Australia, shippedData(), t.Timber, t.Grade, depth, width, 1, false);
    }

    AppliedMember& load(const QString& typ, const QString& mag, const QString& loc)
    {
        ++count;
        loads.PutBaseLoads(count, typ, mag, loc, QStringLiteral("T"), "1", "1", QString(), true);
        loads.PutNumOfBaseLoadCases(count);
        return *this;
    }

    AppliedMember& combination(int k, const QStringList& factors)
    {
        for (int n = 1; n <= factors.size(); ++n)
            loads.PutCFstr(k, n, factors.at(n - 1), QStringLiteral("PS1"));
        loads.PutK1str(k, "1", QStringLiteral("PS1"));
        loads.PutNumOfCombinations(QStringLiteral("PS1"), std::max<int>(k, loads.GetNumOfCombinations(false, false)));
        return *this;
    }

    bool apply(bool& halted)
    {
        LoadApplication::ApplyInput in;
        in.CompData = &comp;
        in.TimberProp = &timber;
        in.DataBaseSystemPath = shippedData();
        in.SpanText = comp.GetBM_lengthXAxis();
        LoadApplication::AxisRecords rec;
        rec.MemData = &mem;
        rec.ResData = &res;
        rec.ContSpans = &spans;
        rec.LoadReduct = &reduct;
        rec.DesignValues = &vars;
        rec.Loads = &list;
        rec.Notches = &notches;
        rec.Points = &points;
        rec.BasicWS = &basic;
        rec.ThisAxisLoadData = &loads;
        rec.HolePositions = &holes;
        rec.Engine = &engine;
        bool set = false;
        bool report = false;
        return LoadApplication::ApplyTheLoads(in, rec, set, halted, report);
    }

    double actual(int support, int LC) const { return comp.GetActualReacts(support, LC, LA_Xaxis_); }
    double elastic(int support, int LC) const { return comp.GetElasticReacts(support, LC, LA_Xaxis_); }
};

inline void expectRelative(double actual, double expected, double rel = 1e-6)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-9));
}
