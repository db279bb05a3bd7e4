#pragma once

#include <QByteArray>
#include <QList>

#include <random>

// A small mutational fuzzer for the readers' tests: each input is one of
// the seeds changed by one to four mutations (bits flipped, bytes set to
// values that break parsers, ranges cut, doubled or spliced from another
// seed, numbers made huge or negative, the end cut off). The random
// sequence is fixed, so a run is repeatable; a failing input can be
// written out with its iteration number.
class MutationFuzzer {
public:
    explicit MutationFuzzer(QList<QByteArray> seeds, quint64 randomSeed = 0x5EED);

    QByteArray next();

    // How many inputs a test tries: `normal` in the everyday run, or the
    // number in LUMORA_FUZZ_ITERATIONS for a longer run.
    static int iterations(int normal);

private:
    void mutate(QByteArray& bytes);
    qsizetype below(qsizetype n);

    QList<QByteArray> m_seeds;
    std::mt19937_64 m_random;
};
