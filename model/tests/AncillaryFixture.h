#pragma once

#include "testsupport/MutationFuzzer.h"

#include <QByteArray>
#include <QFile>
#include <QList>

// The ancillary member file of three members written by
// scripts/fixtures/make_ancillary_fixtures.py, and the damaged files made
// from it: cut at every length short of its end, and mutated.
namespace AncillaryFixture {

inline QByteArray threeMembers()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/ancillary/THREE.ANC"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every cut, then `mutations` seeded mutations (MutationFuzzer::iterations).
inline QList<QByteArray> cutsAndMutations(int mutations = 100)
{
    const QByteArray whole = threeMembers();
    QList<QByteArray> inputs;
    for (qsizetype cut = 0; cut < whole.size(); ++cut)
        inputs.append(whole.left(cut));
    MutationFuzzer fuzzer({whole}, 0xA7C);
    for (int i = 0, n = MutationFuzzer::iterations(mutations); i < n; ++i)
        inputs.append(fuzzer.next());
    return inputs;
}

} // namespace AncillaryFixture
