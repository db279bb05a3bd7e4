#include "engine/driver/tests/DriverFixture.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

// Mutated members and load texts through the whole load application: each
// applies, with its points on the member and finite actions everywhere, or
// halts with a message. Run under the sanitizers, nothing is read or
// written out of bounds. LUMORA_FUZZ_ITERATIONS runs it longer.

namespace {

// "spans\ntype|magnitude|location\n..." as a member applied about X, one
// base case per load, all in combination 1.
struct FuzzedMember {
    std::unique_ptr<AppliedMember> member;
    int loads = 0;

    explicit FuzzedMember(const QByteArray& input)
    {
        const QList<QByteArray> lines = input.split('\n');
        member = std::make_unique<AppliedMember>(QString::fromLatin1(lines.value(0)));
        QStringList factors;
        for (qsizetype i = 1; i < lines.size() && loads < 20; ++i) {
            const QList<QByteArray> f = lines.at(i).split('|');
            if (f.size() < 3)
                continue;
            member->load(QString::fromLatin1(f.at(0)).left(2), QString::fromLatin1(f.at(1)).left(200),
                         QString::fromLatin1(f.at(2)).left(200));
            factors << QStringLiteral("1");
            ++loads;
        }
        if (loads > 0)
            member->combination(1, factors);
    }
};

bool finiteActions(const PointRec& p, int loads)
{
    for (ActType a : {Shear, Moment, Deflect, Axial}) {
        for (int n = 1; n <= loads; ++n) {
            if (!std::isfinite(p.IntAct[a].Values[n]))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(LoadApplicationFuzz, MutatedLoadsApplyOrHaltWithAMessage)
{
    const QList<QByteArray> seeds = {
        "3000\nU|2|0 SPN\nP|5|1200",
        "3600 4200\nU|0.5*SPC|0 3600\nP|2.5|5000\nM|1.5|2000",
        "-900 3600 -600\nU|1 3|0 5100\nP|4|100\nA|3@50|0",
        "4.2 R 3.0 3.6\nU|5|0 10801\nP|8|9000\nU|2 4 6|1000 2000 3000",
        "3000 3000 3000\nU|2|C 9@600\nP|1|0.5\nU|3|1.5 2.25",
    };
    MutationFuzzer fuzzer(seeds);
    const int runs = MutationFuzzer::iterations(400);
    int applied = 0;
    int halted = 0;
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        SCOPED_TRACE(testing::Message() << "input " << i << ": " << input.toPercentEncoding(" |").constData());
        FuzzedMember m(input);
        ScriptedPrompts prompts;
        bool stopped = false;
        if (m.member->apply(stopped)) {
            ++applied;
            // a real position past the member's end is a point of its own
            // (of the first span), as the location rules read it
            ASSERT_LE(m.member->points.size(), 1200u);
            for (const PointRec& p : m.member->points) {
                ASSERT_LE(std::abs(p.dist), locrangeMax);
                ASSERT_GE(p.SN, 1);
                ASSERT_LE(p.SN, m.member->spans->NumSpans);
                ASSERT_TRUE(finiteActions(p, m.loads)) << "point at " << p.dist;
            }
        } else if (stopped) {
            ++halted;
            EXPECT_FALSE(prompts.texts().isEmpty());
        }
    }
    // the seeds and most of their mutations are members that apply
    EXPECT_GT(applied, runs / 10);
    EXPECT_GT(halted, 0);
}
