#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/VectorPaths.h"

#include "testsupport/FortyLoads.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

// Every value an analysis gives, fingerprinted bit for bit: the base-case
// actions at every point, the support reactions, the totals and
// non-creeping shares of every combination of three design sets. The
// fingerprints were taken from the engine as it stood before its storage
// was reorganised; any change to the way values are held or summed must
// leave every bit of them as it was.

namespace {

using namespace NewKelvraApld;

// FNV-1a over 64-bit words.
struct Fingerprint {
    std::uint64_t h = 14695981039346656037ull;
    void add(std::uint64_t w)
    {
        for (int k = 0; k < 8; ++k) {
            h ^= (w >> (8 * k)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
};

struct Member {
    QString spans;
    // the loads: type, magnitude, location
    std::vector<std::array<QString, 3>> loads;
    int combinations = 5;
};

// The benchmark's forty loads over five spans.
Member fortyLoads()
{
    Member m;
    m.spans = QStringLiteral("3600 4200 3000 4800 3900");
    m.loads = fortyLoadTexts();
    return m;
}

struct Analysis {
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    TDynamicLoadData loads;
    TCurLoadList first, second;
    PointList points;
    bool error = false;
    int count = 0;

    explicit Analysis(const Member& m)
    {
        count = static_cast<int>(m.loads.size());
        for (int n = 1; n <= count; ++n) {
            const auto& l = m.loads[static_cast<std::size_t>(n - 1)];
            loads.PutBaseLoads(n, l[0], l[1], l[2],
                               QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("3"), QString(), true);
        }
        loads.PutNumOfBaseLoadCases(count);
        for (const QString& type : {QStringLiteral("PS1"), QStringLiteral("LS1"), QStringLiteral("LS2")}) {
            loads.PutNumOfCombinations(type, m.combinations);
            for (int k = 1; k <= m.combinations; ++k) {
                for (int n = 1; n <= count; ++n)
                    loads.PutCF(k, n, type, (n + k) % 3 == 0 ? 0.0 : 1.0 + 0.1 * k);
            }
        }
        vars[spc] = 600;
        disect_spans(ctx, m.spans, spans, vars, error, 0.0, 1, true);
        LoadLists::SetUpDynamicLoads(&loads, nullptr, error, second, first, false, nullptr, vars);
        ApplyAllLoadsInput in;
        for (int n = 1; n <= count; ++n)
            in.BaseCaseList << QString::number(n);
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 12000;
        in.I = 2.5e8;
        in.Divisions = 4;
        ApplyAllLoads(ctx, in, points, error);
    }

    // the point values and the reactions
    std::uint64_t baseCases()
    {
        Fingerprint f;
        f.add(static_cast<int>(points.size()));
        for (const PointRec& p : points) {
            f.add(p.dist);
            f.add(static_cast<int>(p.SN));
            f.add(int(p.MomentPlotPoint) + 2 * int(p.IsMomentSupport) + 4 * int(p._2ndMomentSupportPoint));
            f.add(p.EndMoment);
            for (ActType a : {Axial, Shear, Moment, Deflect}) {
                for (int n = 1; n <= 160; ++n)
                    f.add(p.IntAct[a].Values[n]);
            }
        }
        for (const TReactionRec& r : *GetSartReaction(ctx, 1)) {
            f.add(static_cast<int>(r.SupportNo));
            for (int n = 1; n <= 80; ++n)
                f.add(r.Values[n]);
        }
        return f.h;
    }

    // the totals of every combination and action of three design sets,
    // point by point and over the whole list, with the shares they leave
    std::uint64_t totals(int combinations)
    {
        Fingerprint f;
        TMemData member;
        member.Mat_ = QStringLiteral("T");
        std::vector<double> all;
        for (int set = 0; set < 3; ++set) {
            for (int k = 1; k <= combinations; ++k) {
                for (ActType a : {Axial, Shear, Moment, Deflect}) {
                    bool err = false;
                    const auto factors =
                        CombinationTotals::CombinationFactors(a, k, err, member, 12, set > 0, loads, count, 1);
                    EXPECT_FALSE(err);
                    for (bool rightOnly : {false, true}) {
                        CombinationTotals::GetTotalsAtPoints(a, k, rightOnly, factors, points, all);
                        std::size_t i = 0;
                        for (PointRec& p : points) {
                            const double one = CombinationTotals::GetTotalAtPt(a, k, rightOnly, factors, p);
                            EXPECT_EQ(std::bit_cast<std::uint64_t>(one), std::bit_cast<std::uint64_t>(all[i]));
                            f.add(all[i]);
                            f.add(p.LoadRat[k][a]);
                            ++i;
                        }
                    }
                }
            }
        }
        return f.h;
    }

    double reaction(int support, int combination)
    {
        BLC_array factors;
        for (int n = 1; n <= count; ++n)
            factors[n] = (n + combination) % 3 == 0 ? 0.0 : 1.0 + 0.1 * combination;
        bool err = false;
        return Reaction(ctx, support, combination, count, err, 0.0, false, false, true, 1, factors, factors);
    }
};

struct Expected {
    const char* name;
    Member member;
    std::uint64_t baseCases;
    std::uint64_t totals;
};

std::vector<Expected> members()
{
    std::vector<Expected> list;
    list.push_back({"forty loads over five spans", fortyLoads(), 0, 0});
    // cantilevers at both ends, loads on them and at their tips
    list.push_back({"cantilevers both sides",
                    {QStringLiteral("-900 3600 4200 -1200"),
                     {{"P", "6", "0"},
                      {"U", "2.5", ""},
                      {"P", "4", "9900"},
                      {"M", "3", "2000"},
                      {"U", "1.5 3", "500 4100"},
                      {"P", "8", "2@1800"}},
                     3},
                    0,
                    0});
    // a moment support between the second and third spans
    list.push_back({"a moment support",
                    {QStringLiteral("3000 4000 R 3500 2500"),
                     {{"U", "2", ""},
                      {"P", "12", "5000"},
                      {"M", "-4", "7500"},
                      {"U", "3", "2.5 3.5"},
                      {"P", "5", "7001"}},
                     4},
                    0,
                    0});
    // partial and tapered stretches, loads by span numbers and fractions
    list.push_back({"partial loads",
                    {QStringLiteral("2400 5100 3300"),
                     {{"U", "4", "1000 3000"},
                      {"U", "1 5", "2500 6000"},
                      {"U", "2 3 1.5", "0 2400 7500"},
                      {"P", "7.5", "1.5"},
                      {"P", "3", "0.25"},
                      {"M", "2", "C"},
                      {"U", "0.8*SPC", "2"}},
                     2},
                    0,
                    0});
    return list;
}

// Each vector path the processor can run, from the plain one up, and the
// best one again after.
template <typename F>
void onEveryVectorPath(F f)
{
    for (int p = VectorPaths::Plain; p <= VectorPaths::best(); ++p) {
        VectorPaths::narrowTo(static_cast<VectorPaths::Path>(p));
        SCOPED_TRACE(testing::Message() << "vector path " << p);
        f();
    }
    VectorPaths::narrowTo(VectorPaths::best());
}

TEST(LoadEngineResults, EveryValueIsAsItWasBitForBit)
{
    ScriptedPrompts prompts;
    const std::uint64_t baseCases[] = {18260430243545814228ull, 12962483121986861892ull, 7087234641199655878ull,
                                       9313112454274782657ull};
    const std::uint64_t totals[] = {8262074507725038907ull, 7579599429776480070ull, 11406741764829226141ull,
                                    18292875296769927469ull};
    const double reactions[][2] = {{43.434365246033138, 38.195375134059823},
                                   {15.614049501424503, 28.524487066431512},
                                   {9.7252397684134575, 15.330003188904447},
                                   {26.741267930565336, 14.165664326162746}};
    onEveryVectorPath([&] {
        int i = 0;
        for (const Expected& e : members()) {
            SCOPED_TRACE(e.name);
            Analysis a(e.member);
            ASSERT_FALSE(a.error);
            EXPECT_GT(a.points.size(), 10u);
            const std::uint64_t b = a.baseCases();
            const std::uint64_t t = a.totals(e.member.combinations);
            EXPECT_EQ(b, baseCases[i]);
            EXPECT_EQ(t, totals[i]);
            EXPECT_EQ(a.reaction(2, 1), reactions[i][0]);
            EXPECT_EQ(a.reaction(3, 2), reactions[i][1]);
            ++i;
        }
    });
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(LoadEngineResults, LoadsFarOutOfTheUsualRangeGiveTheSameBitsOnEveryPath)
{
    // Loads of 1E-80 and 1E-300 times the usual lie outside the range in
    // which the support moments' quotients are worked from reciprocals
    // (some of the last underflow), 300 and 1E-4 times inside it: each path
    // gives the plain path's bits.
    ScriptedPrompts prompts;
    for (const char* scale : {"1E-80", "1E-300", "300", "1E-4"}) {
        SCOPED_TRACE(scale);
        Member m;
        m.spans = QStringLiteral("3600 4200 3000 4800 3900");
        for (const auto& [typ, mag, loc] : fortyLoadTexts())
            m.loads.push_back({typ, QStringLiteral("(%1)*%2").arg(mag, QString::fromLatin1(scale)), loc});
        std::vector<std::uint64_t> prints;
        onEveryVectorPath([&] {
            Analysis a(m);
            ASSERT_FALSE(a.error);
            prints.push_back(a.baseCases() ^ (a.totals(m.combinations) << 1));
        });
        ASSERT_FALSE(prints.empty());
        for (std::uint64_t p : prints)
            EXPECT_EQ(p, prints.front());
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

} // namespace
