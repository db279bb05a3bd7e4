/*
 * Sets up F17 hardwood members on the shipped data and runs them by two routes. DriverMember takes
 * beam load records and goes through the whole member calculation, while AppliedMember takes
 * numbered base loads and combination factors and goes through the load application alone. In
 * both, the constructor fills the inputs, a test may then adjust the fields, and one call writes
 * the results back into the same object. Pointers taken from those results therefore depend on the
 * object staying alive.
 */
#pragma once

// Members the driver's tests and benchmarks calculate, built on the
// shipped data. No test framework here, so the benchmarks build the same
// members as the tests.

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/driver/LoadApplication.h"
#include "engine/driver/MemberCalculation.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <memory>

// The macro is joined to the literal at compile time, so the build must define it as a quoted
// string without a trailing slash.
inline QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

inline TBeamLoads beamLoad(const char* comb, const char* type, const char* text, const char* locs = "0 SPN")
{
    TBeamLoads l;
    l.LR_LCase = QString::fromLatin1(comb);
    l.LR_LType = QString::fromLatin1(type);
    l.LR_UDLVarible = QStringLiteral("NONE");
    l.LR_Magnitude = QString::fromLatin1(text);
    l.LR_Locs = QString::fromLatin1(locs);
    l.LR_Calculate = true;
    return l;
}

// A seasoned hardwood F17 member of a job in `jobFolder` (set before the
// first calculation), designed against the shipped data with the design
// program's switches.
struct DriverMember {
    // Loads such as R>1S1 take their value from members saved in this folder.
    QString jobFolder;
    TKelvracompData comp;
    TKelvraCompCalcData calc;
    TTimberProp timber;
    bool x = false;
    bool y = false;
    bool halted = false;
    bool limitState = false;
    MemberCalculation::CalculateOptions options;

    DriverMember(const char* spans, std::initializer_list<TBeamLoads> loads, int depth = 300, int width = 50,
                 const QStringList& headings = {QStringLiteral("Dead"), QStringLiteral("Live")})
    {
        comp.PutBM_Mark("B1");
        comp.Putmat(u'T');
        TTimberRecord t;
        t.Timber = QStringLiteral("Seasoned Hardwood");
        t.Grade = QStringLiteral("F17");
        t.Depth = depth;
        t.Width = width;
        t.NumberOf = 1;
        comp.PutTimberRecord(t);
        comp.PutBM_lengthXAxis(QString::fromLatin1(spans));
        comp.PutSpacing(600);
        // Combinations count from 1 and the list from 0, so the default headings make Dead 1 and
        // Live 2.
        for (int LC = 1; LC <= headings.size(); ++LC)
            comp.PutUserDefinedLoadCombHeading(LC, headings.at(LC - 1));
        int n = 0;
        // Records are numbered from 1, which leaves n as the count as well; an empty list gives 0.
        for (const TBeamLoads& l : loads)
            comp.PutXLoadArray(++n, l);
        comp.PutNumberOfLoadsX(n, false);
        comp.PutNumberOfLoadsY(0, false);
    }

    // Can be called again on the same object, which then starts from what the last run left in
    // comp, for instance a notch depth that was cut. An LC the member does not have drops the
    // axis.
    void calculate(bool design = true, int LC = 0, int criticalStud = 0, const QString& frameCritical = QString(),
                   TSystemData* system = nullptr)
    {
        MemberCalculation::CalculateMember(mct_Australia, design, limitState, true, false, true, true, false, LC,
                                           criticalStud, x, y, halted, comp, nullptr, &timber, calc, shippedData(),
                                           jobFolder, "JOB", frameCritical, nullptr, nullptr, system, options);
    }
};

// A seasoned hardwood F17 member of the shipped timber file with hand-made
// X-axis load records, applied about X as the driver does.
struct AppliedMember {
    TKelvracompData comp;
    TTimberProp timber;
    TDynamicLoadData loads;
    // These owners start null and are handed over by address, so that the load application can put
    // its objects here. Read them after apply has returned true.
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

    // The order of the calls numbers the base loads, and that number is the place of the load's
    // factor in combination().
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
        // The maximum keeps the count from shrinking when a lower combination is set after a
        // higher one.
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

    // Factored reaction: 1.25 and 1.5 on two loads give 1.25 R1 + 1.5 R2, where elastic() gives R1
    // + R2. A load with a blank factor is in neither.
    double actual(int support, int LC) const { return comp.GetActualReacts(support, LC, LA_Xaxis_); }
    double elastic(int support, int LC) const { return comp.GetElasticReacts(support, LC, LA_Xaxis_); }
};
