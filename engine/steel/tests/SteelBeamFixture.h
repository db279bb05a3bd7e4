/*
 * Sets up a steel member, sends its loads through the load engine and gives a test the resulting
 * points. The constructor reads the span text and sets the design data, load() and combination()
 * fill one load record, run() turns that record into points, and at() finds one of them by
 * position. Each step leaves its result in the public fields for the next, so loads come first,
 * then combinations, then run(), then at().
 */
#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadLists.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

// A steel member analysed by the real load engine: spans, one or more
// base load cases with factor 1 in every design set, points and reactions.
struct SteelBeam {
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    TDynamicLoadData loads;
    TCurLoadList first, second;
    PointList points;
    TMemData md;
    TSteelData sd;
    TResData rest;
    QString spanText;
    int count = 0;
    bool error = false;

    explicit SteelBeam(const QString& text, TSteelData section) : sd(section), spanText(text)
    {
        NewKelvraApld::disect_spans(ctx, spanText, spans, vars, error, 0, 1, true);
        md.Mat_ = QStringLiteral("S");
        md.Axis = LA_Xaxis_;
        md.UseLS_ = true;
        md.PhiMoment = md.PhiShear = md.Phicomp = md.PhiTens = 0.9;
        md.PhiBear = 0.9;
        md.DesStr1 = QStringLiteral("LS1");
        md.DesStr2 = QStringLiteral("LS2");
        rest.G13_[1] = rest.G13_[2] = rest.G13_[3] = 1.0;
        rest.BearLength_[1] = 100;
        rest.BearLength_[2] = 100;
    }

    // A load of type U (kN/m, location text empty = whole member), P (kN at
    // a location) or A (axial, kN).
    SteelBeam& load(const QString& typ, const QString& mag, const QString& loc = QString())
    {
        ++count;
        loads.PutBaseLoads(count, typ, mag, loc, QString(), QString(), QString(), QString(), true);
        loads.PutNumOfBaseLoadCases(count);
        return *this;
    }

    // Combination c takes every base case with the given factor.
    SteelBeam& combination(int c, double factor = 1.0)
    {
        // Only the cases added so far get a factor, as the loop stops at count; a load() after
        // this call has none in combination c until this is called again.
        for (const char* d : {"LS1", "LS2", "PS1"}) {
            for (int n = 1; n <= count; ++n)
                loads.PutCF(c, n, QString::fromLatin1(d), factor);
            // The count can rise to c but not fall: combination(3) followed by combination(1)
            // leaves three.
            loads.PutNumOfCombinations(QString::fromLatin1(d), std::max<int>(c, loads.GetNumOfCombinations(
                QString::fromLatin1(d) != u"PS1", QString::fromLatin1(d) == u"LS2")));
        }
        return *this;
    }

    SteelBeam& run(int divisions = 8)
    {
        // The lists are passed as second, then first; only first goes on to the analysis.
        LoadLists::SetUpDynamicLoads(&loads, nullptr, error, second, first, false, nullptr, vars);
        NewKelvraApld::ApplyAllLoadsInput in;
        for (int n = 1; n <= count; ++n)
            in.BaseCaseList << QString::number(n);
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 200000;
        in.I = sd.SD_Ixx;
        in.Divisions = divisions;
        NewKelvraApld::ApplyAllLoads(ctx, in, points, error);
        EXPECT_FALSE(error);
        return *this;
    }

    // The match is exact, so pos must be a position that the spans and divisions produce. A miss
    // fails the test without stopping it.
    PointRec& at(int pos)
    {
        for (PointRec& p : points) {
            if (p.dist == pos)
                return p;
        }
        ADD_FAILURE() << "no point at " << pos;
        return points.front();
    }
};

// 310UB40.4 in 300PLUS, as the hot-rolled catalogue gives it.
inline TSteelData ub310()
{
    TSteelData s;
    s.SteelTypeMark = UB;
    s.SD_name = QStringLiteral("310UB40.4");
    s.SD_depth = 304; s.SD_width = 165; s.SD_Flange_thk = 10.2; s.SD_Web_thk = 6.1;
    s.SD_d = 304 - 2 * 10.2; s.sd_d1 = s.SD_d;
    s.SD_csa = 5210; s.SD_Ixx = 86.4e6; s.SD_Zxx = 569e3; s.SD_Sxx = 633e3; s.SD_Rxx = 129;
    s.SD_Iyy = 7.65e6; s.SD_Zyy = 92.7e3; s.SD_ryy = 38.3; s.SD_Jxy = 157e3; s.SD_Iw = 165e9;
    s.SD_Cx = 152; s.sd_ymod = 200000; s.SD_fyld = 320; s.SD_fyldweb = 320; s.GradeValues = 320;
    s.NumberOf = 1; s.SD_Ve = 92.7e3; s.SD_Rmin = 38.3;
    return s;
}

// The tolerance follows the size of the expected value, 2e-7 for 200 by default. The floor of
// 1e-12 keeps an expected 0 from demanding an exact match.
inline void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}
