/*
 * Answers the schedule's repeated questions about timber, sizes, costs and order lengths, going to
 * the underlying look-ups only for arguments not met before. Each helper joins its arguments into
 * a text key and hands it, with the real call as a lambda, to one shared routine that searches a
 * table before computing. The tables hang on a pointer private to the thread, which the outermost
 * LookupScope sets and clears; while it is null nothing is stored.
 */
#include "printouts/TakeOffScheduleUnitWork.h"

#include "core/files/ReferenceFileScope.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QHash>

#include <utility>

namespace TakeOffScheduleUnit::Work {

namespace {

// One table per type of answer. Look-ups that share a table start their keys with a letter to stay
// apart: M and G in flags, P and S in texts.
struct Answers {
    QHash<QString, bool> flags;
    QHash<QString, std::pair<int, int>> sizes;
    QHash<QString, QString> texts;
    QHash<QString, double> costs;
    QHash<QString, int> lengths;
};

// Each thread has its own pointer, so a scope serves only look-ups made on its thread and must
// also end there.
thread_local Answers* current = nullptr;

// Every argument in one key; the unit separator never occurs in a name.
QString key(std::initializer_list<QString> parts)
{
    QString k;
    // A separator follows each part, so ("ab", "c") and ("a", "bc") give different keys and an
    // empty part still holds its place.
    for (const QString& p : parts) {
        k += p;
        k += QChar(0x1f);
    }
    return k;
}

template <typename Value, typename Compute>
Value remembered(QHash<QString, Value> Answers::*table, const QString& k, Compute compute)
{
    if (!current)
        return compute();
    QHash<QString, Value>& t = current->*table;
    auto it = t.constFind(k);
    if (it != t.cend())
        return *it;
    // Stored only after compute returns: if it throws, no entry is left and the next call tries
    // again.
    const Value v = compute();
    t.insert(k, v);
    return v;
}

QString n(int value)
{
    return QString::number(value);
}

} // namespace

LookupScope::LookupScope()
{
    // A scope opened inside another finds the pointer set, owns nothing and adds to the same
    // tables. The outer one must therefore outlive it.
    if (!current) {
        // in a reference-file scope (a size search) the answers are kept
        // for the whole of it, as the files they come from are
        m_kept = ReferenceFileScope::keptShared<Answers>();
        current = m_kept ? static_cast<Answers*>(m_kept.get()) : new Answers;
        m_owner = true;
    }
}

LookupScope::~LookupScope()
{
    if (m_owner) {
        // Tables from the reference-file scope are held by the shared pointer, so only those made
        // with new are deleted here. The pointer is cleared either way, or later look-ups would
        // use tables that may be gone.
        if (!m_kept)
            delete current;
        current = nullptr;
    }
}

bool manufactured(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material)
{
    return remembered(&Answers::flags, key({QStringLiteral("M"), n(mct), SystemPath, Material}),
                      [&] { return KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Material); });
}

bool glueLam(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material)
{
    return remembered(&Answers::flags, key({QStringLiteral("G"), n(mct), SystemPath, Material}),
                      [&] { return KelvraCompTimber::GetIsTimberAGlueLam(mct, SystemPath, Material); });
}

void dimensions(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade,
                const QString& DepthText, const QString& WidthText, int& Depth, int& Width)
{
    // Both sides come from one call and are kept as a pair. What Depth and Width held before plays
    // no part; a side the call does not set comes back as 0.
    const std::pair<int, int> size =
        remembered(&Answers::sizes, key({n(mct), SystemPath, Material, Grade, DepthText, WidthText}), [&] {
            int d = 0;
            int w = 0;
            KelvraCompTimber::GetTimberDimensions(mct, SystemPath, Material, Grade, DepthText, WidthText, d, w);
            return std::make_pair(d, w);
        });
    Depth = size.first;
    Width = size.second;
}

QString appliedProductCode(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material,
                           const QString& Grade)
{
    // An empty answer is stored too, so a grade without a code is looked up once per scope.
    return remembered(&Answers::texts, key({QStringLiteral("P"), n(mct), SystemPath, Material, Grade}), [&] {
        return KelvraComp_LumoraTimberSize::GetApplyProductCode(mct, SystemPath, Material, Grade)
                   ? KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, Material, Grade)
                   : QString();
    });
}

double cost(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade,
            const QString& Depth, const QString& Width, const QString& CostProfile, int TreatmentClass,
            bool LOSPTreated)
{
    return remembered(&Answers::costs,
                      key({n(mct), SystemPath, Material, Grade, Depth, Width, CostProfile, n(TreatmentClass),
                           n(LOSPTreated)}),
                      [&] {
                          return TakeOffLookups::VanrGetCost(mct, SystemPath, Material, Grade, Depth, Width,
                                                             CostProfile, TreatmentClass, LOSPTreated);
                      });
}

int orderLength(MaterialCodeTypeSet mct, int L, const QString& SystemPath, const QString& Material,
                const QString& Grade, const QString& Depth, const QString& Width, bool Treated, int TreatmentClass,
                int CutTo, bool Stock, bool ShorterStock)
{
    // An argument added to the call must join the key as well, or calls that differ only in it
    // would share one answer.
    return remembered(&Answers::lengths,
                      key({n(mct), n(L), SystemPath, Material, Grade, Depth, Width, n(Treated), n(TreatmentClass),
                           n(CutTo), n(Stock), n(ShorterStock)}),
                      [&] {
                          return TakeoffUtilities::SetOrderLength(mct, L, SystemPath, Material, Grade, Depth, Width,
                                                                  Treated, TreatmentClass, CutTo, Stock,
                                                                  ShorterStock);
                      });
}

QString sizeStr(MaterialCodeTypeSet mct, const QString& Material, const QString& Depth, const QString& Width,
                const QString& Grade, const QString& SystemPath, int NumberOf)
{
    return remembered(&Answers::texts,
                      key({QStringLiteral("S"), n(mct), Material, Depth, Width, Grade, SystemPath, n(NumberOf)}), [&] {
                          return TakeoffUtilities::SetSizeStr(mct, Material, Depth, Width, Grade, SystemPath,
                                                              NumberOf);
                      });
}

} // namespace TakeOffScheduleUnit::Work
