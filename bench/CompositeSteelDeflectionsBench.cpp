// CalcDeflections of the built-up steel section dialog runs after every
// edit: a three-span UB with two added sections and two plates, analysed
// and its largest deflection per combination taken.

#include "legacy/KelvracompInputDialogs/CompositeSteelSectionRules.h"

#include "core/load/TKelvraCompCalcData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/member/TKelvracompData.h"

#include <benchmark/benchmark.h>

using namespace KelvracompInputDialogs::CompositeSteelSectionRules;

// The member is turned into section rows, the rows are edited, and WriteBack stores them in the
// member again. CalcDeflections receives both, so WriteBack has to follow the last edit to keep
// them in step. Only CalcDeflections is timed.
static void BM_CalcDeflectionsBuiltUpThreeSpans(benchmark::State& state)
{
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    TKelvracompData member;
    member.PutBM_Mark("S1");
    member.Putmat(u'S');
    member.PutBM_lengthXAxis(QStringLiteral("5000 6000 5000"));
    member.PutSpacing(600);
    member.PutUserDefinedLoadCombHeading(1, QStringLiteral("Dead"));
    member.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
    int n = 0;
    for (const char* comb : {"A", "B"}) {
        TBeamLoads l;
        l.LR_LCase = QString::fromLatin1(comb);
        l.LR_LType = QStringLiteral("U");
        l.LR_UDLVarible = QStringLiteral("NONE");
        l.LR_Magnitude = QStringLiteral("2.5");
        l.LR_Locs = QStringLiteral("0 SPN");
        l.LR_Calculate = true;
        // Incremented before use, so the loads take rows 1 and 2 and n is left as the count of
        // rows for PutNumberOfLoadsX.
        member.PutXLoadArray(++n, l);
    }
    member.PutNumberOfLoadsX(n, false);
    member.PutNumberOfLoadsY(0, false);
    // A reference, so the assignments change the member itself; they must precede FromMember,
    // which makes the rows from it.
    TSteelRecord& s = member.GetSteelRecord();
    s.SectionName = QStringLiteral("Universal Beams");
    s.SectSize = QStringLiteral("310UB40.4");
    s.SectGrade = QStringLiteral("300PLUS");
    s.NumberOf = 1;
    SectionRows rows = FromMember(member);
    ChooseSection(rows.Steel[0], QStringLiteral("Equal Angles"), data);
    ChooseSection(rows.Steel[1], QStringLiteral("Equal Angles"), data);
    // Set after ChooseSection, so that the choice cannot overwrite it.
    rows.Steel[1][3] = QStringLiteral("100");
    rows.Plates[0] = {"0", "304", "150", "12", "0", "", ""};
    rows.Plates[1] = {"0", "-10", "150", "10", "0", "", ""};
    WriteBack(rows, member);
    // Made once and handed to each pass, as are the rows and the member, so their construction is
    // not timed.
    TKelvraCompCalcData calc;
    TSteelProp prop;
    double largest = 0;
    for (auto _ : state) {
        DeflectionResults r = CalcDeflections(rows, member, calc, prop, data);
        // The list counts from 0, so entry 0 is combination 1. A text that is no number converts
        // to 0, which then shows in the counter.
        largest = r.Deflections[0].toDouble();
        benchmark::DoNotOptimize(r);
    }
    // the deflection of combination 1 (mm), to see the member was analysed
    state.counters["deflection1_mm"] = largest;
}
BENCHMARK(BM_CalcDeflectionsBuiltUpThreeSpans)->Unit(benchmark::kMillisecond);
