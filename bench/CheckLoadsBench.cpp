/*
 * Times CheckLoads over a table of thirty rows, the same fifteen on each axis. The member is first
 * given the spans, spacing and variables for the row formulas, then the rows are filled into the
 * load record that it holds itself. One check has to pass before the timing starts, since a
 * refused table would not stand for the normal work.
 */
#include "legacy/KelvracompInputDialogs/KelvraSetLoads.h"
#include "model/member/TKelvracompData.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// The braces of kRows fill these fields by position, so their order must match the table.
struct RowText {
    const char* lc;
    const char* type;
    const char* magnitude;
    const char* locations;
    const char* source;
};

// Fifteen rows of each axis as the load grid writes them: plain and
// formula magnitudes, trapezoidal and several point loads, a remark, a
// bracketed note, loads of other marks and the UDL lists.
const RowText kRows[15] = {
    {"A", "U", "SW 'Self Weight", "", "NONE"},
    {"A", "U", "0.4*SPC", "", "NONE"},
    {"2", "U", "1.5*SPC", "", "NONE"},
    {"3", "U", "RLL*SPC", "", "NONE"},
    {"4", "U", "WIND*SPC", "", "NONE"},
    {"A", "U", "[roof] 0.25*LW0", "", "UDL1"},
    {"2", "U", "1.2 2.4", "", "UDL2"},
    {"A", "U", "1 2 1.5", "1200 3000", "NONE"},
    {"A", "P", "4.5", "1800", "NONE"},
    {"A", "P", "AU 2.5 3.5", "1200 2400", "NONE"},
    {"2", "P", "SF 1.1 1.2 1.3", "600 1200 1800", "NONE"},
    {"A", "P", "R>B12", "2100", "NONE"},
    {"A", "A", "A>C3", "0", "NONE"},
    {"5", "M", "(SPN-OHL)/1000+0.5*DEP", "2100", "NONE"},
    {"H", "U", "0.9*LS1*SPC/1000", "", "NONE"},
};

void fill(TLoadArray& rows)
{
    for (int r = 1; r <= 15; ++r) {
        // Load rows are numbered from 1 and kRows from 0: row 15 takes kRows[14].
        const RowText& t = kRows[r - 1];
        rows[r].LR_LCase = QString::fromUtf8(t.lc);
        rows[r].LR_LType = QString::fromUtf8(t.type);
        rows[r].LR_Magnitude = QString::fromUtf8(t.magnitude);
        rows[r].LR_Locs = QString::fromUtf8(t.locations);
        rows[r].LR_UDLVarible = QString::fromUtf8(t.source);
    }
}

void BM_CheckLoadsTwoAxesOfFifteenRows(benchmark::State& state)
{
    TKelvracompData member;
    member.PutBM_lengthXAxis(QStringLiteral("-600 4200 3600"));
    member.PutSpacing(600);
    // Code and value belong together through their index. Entry 1 makes LW0 2.4, so 0.25*LW0 comes
    // to 0.6; entry 2 makes LS1 450.
    member.PutVariableArrayCode(1, lw0);
    member.PutVariableArrayvalue(1, 2.4);
    member.PutVariableArrayCode(2, ls1);
    member.PutVariableArrayvalue(2, 450);
    // A reference into the member, so the loads and the member passed to CheckLoads hold the same
    // table.
    TVeroziZadiData& loads = member.GetBeamDataRecord().LoadData;
    // Rows whose source is UDL1 or UDL2 name these lists; each holds ten entries separated by
    // commas, and an entry may be a variable such as RLL.
    loads.DefaultUdl1 = QStringLiteral("0.5,1.5,RLL,0,0,0,0,0,0,0");
    loads.DefaultUdl2 = QStringLiteral("0.2,0.3,0,0,0,0,0,0,0,0");
    fill(loads.XLoadArray);
    fill(loads.YLoadArray);
    loads.NumberOfLoadsX = 15;
    loads.NumberOfLoadsY = 15;
    if (!KelvracompInputDialogs::CheckLoads(false, false, loads, true, member)) {
        state.SkipWithError("the load table does not pass");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(KelvracompInputDialogs::CheckLoads(false, false, loads, true, member));
}
BENCHMARK(BM_CheckLoadsTwoAxesOfFifteenRows)->Unit(benchmark::kMicrosecond);

} // namespace
