#include "testsupport/MutationFuzzer.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// inputs stay small enough for the everyday run
constexpr qsizetype MaxInput = 1 << 20;

const char* const Numbers[] = {"0", "-1", "2147483647", "2147483648", "-2147483648", "4294967296",
                               "99999999999999999999", "1E20", "1E308", "-1E308", "NaN", "INF", "1e-320"};
const char Bytes[] = {'\0', '\xFF', '\x7F', '\x80', '\n', '\r', ' ', '0', '9', '-', '<', '>', '&', '"', '\\'};

} // namespace

MutationFuzzer::MutationFuzzer(QList<QByteArray> seeds, quint64 randomSeed)
    : m_seeds(std::move(seeds)), m_random(randomSeed)
{
    if (m_seeds.isEmpty())
        m_seeds.append(QByteArray());
}

int MutationFuzzer::iterations(int normal)
{
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("LUMORA_FUZZ_ITERATIONS", &ok);
    return ok && wanted > 0 ? wanted : normal;
}

qsizetype MutationFuzzer::below(qsizetype n)
{
    return n <= 0 ? 0 : static_cast<qsizetype>(m_random() % static_cast<quint64>(n));
}

QByteArray MutationFuzzer::next()
{
    QByteArray bytes = m_seeds.at(below(m_seeds.size()));
    const qsizetype count = 1 + below(4);
    for (qsizetype i = 0; i < count; ++i)
        mutate(bytes);
    if (bytes.size() > MaxInput)
        bytes.truncate(MaxInput);
    return bytes;
}

void MutationFuzzer::mutate(QByteArray& bytes)
{
    const qsizetype at = below(bytes.size() + 1);
    switch (below(8)) {
    case 0:
        if (!bytes.isEmpty()) {
            const qsizetype i = below(bytes.size());
            bytes[i] = static_cast<char>(bytes[i] ^ (1 << below(8)));
        }
        break;
    case 1:
        if (!bytes.isEmpty())
            bytes[below(bytes.size())] = Bytes[below(sizeof Bytes)];
        break;
    case 2:
        bytes.remove(at, 1 + below(16));
        break;
    case 3: {
        const qsizetype from = below(bytes.size());
        const QByteArray chunk = bytes.mid(from, 1 + below(64));
        const qsizetype times = 1 + below(8);
        for (qsizetype t = 0; t < times; ++t)
            bytes.insert(at, chunk);
        break;
    }
    case 4: {
        // the next run of digits becomes an awkward number
        qsizetype i = at;
        while (i < bytes.size() && !(bytes[i] >= '0' && bytes[i] <= '9'))
            ++i;
        qsizetype end = i;
        while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9')
            ++end;
        if (i < bytes.size())
            bytes.replace(i, end - i, Numbers[below(std::size(Numbers))]);
        break;
    }
    case 5:
        bytes.truncate(at);
        break;
    case 6: {
        const QByteArray& other = m_seeds.at(below(m_seeds.size()));
        bytes = bytes.left(at) + other.mid(below(other.size() + 1));
        break;
    }
    default:
        bytes.insert(at, Bytes[below(sizeof Bytes)]);
        break;
    }
}
