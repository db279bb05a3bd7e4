#include "core/load/NewKelvraApld.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/QuadLanes.h"
#include "core/load/VectorPaths.h"
#include "core/load/SharedText.h"
#include "core/load/newkelvrapars.h"
#include "core/maths/RealToInt.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <variant>

namespace NewKelvraApld {

using SpanElements::Actions;
using SpanElements::SpanKind;

namespace {

constexpr double kPi = 3.1415926535897932385;

void error(bool& ErrorFlag, const QString& text)
{
    newkelvrawerr::DesignCheckErr(nullptr, text);
    ErrorFlag = true;
}

locrange spanLength(const ContSpanRec& spans, int s)
{
    return std::abs(spans.Cont_span[s]);
}

bool isUpperInt(QChar t)
{
    return t == u'I' || t == u'i';
}

// Reports a position past the last the array holds.
Q_NEVER_INLINE void tooManyLocations(bool& ErrorFlag)
{
    if (!ErrorFlag)
        error(ErrorFlag, QStringLiteral("Too many calculation points defined"));
    ErrorFlag = true;
}

// Adds a position; the 401st shows the error and is dropped.
inline bool addLocation(LocationArray& locs, locrange pos, bool& ErrorFlag)
{
    if (locs.Count >= LoadEngineContext::MaxLocations) [[unlikely]] {
        tooManyLocations(ErrorFlag);
        return false;
    }
    locs.Pos[static_cast<std::size_t>(locs.Count++)] = pos;
    return true;
}

// Reports a location result outside the positions a member can have.
Q_NEVER_INLINE void outsideMembers(double value, const QString& text, bool& ErrorFlag)
{
    error(ErrorFlag, QStringLiteral("The location %1 gives a position of %2 mm, outside the %3 to %4 mm "
                                    "a member can have.\nPlease check the locations of the loads")
                         .arg(text)
                         .arg(value, 0, 'f', 0)
                         .arg(locrangeMin)
                         .arg(locrangeMax));
}

// A location result as a position (mm): outside the positions a member
// can have it is none, reported rather than wrapped or cut.
inline bool withinMembers(double value, const QString& text, bool& ErrorFlag)
{
    if (value >= locrangeMin && value <= locrangeMax) [[likely]]
        return true;
    outsideMembers(value, text, ErrorFlag);
    return false;
}

// The largest load a magnitude may give (kN, kN/m or kNm): far beyond any
// member, and small enough that no action, deflection or reaction worked
// from it overflows.
constexpr double kMaxMagnitude = 1.0e6;

// A load's value that is no finite number or beyond kMaxMagnitude:
// reported with the load's text, the calculation halted.
Q_NEVER_INLINE void unusableMagnitude(double value, int n, const TCurLoadRec& load, bool& ErrorFlag)
{
    const QString shown = std::isfinite(value) ? QString::number(value, 'g', 6) : QStringLiteral("no number");
    const QString text = load.MagnitudeText.trimmed().isEmpty() ? load.Mag : load.MagnitudeText;
    error(ErrorFlag, QStringLiteral("The magnitude %1 of load %2 gives %3, outside the -%4 to %4 a load can have.\n"
                                    "Calculation Process Halted")
                         .arg(text)
                         .arg(n)
                         .arg(shown)
                         .arg(kMaxMagnitude, 0, 'g', 6));
}

inline bool usableMagnitude(double value, int n, const TCurLoadRec& load, bool& ErrorFlag)
{
    if (std::abs(value) <= kMaxMagnitude) [[likely]]
        return true;
    unusableMagnitude(value, n, load, ErrorFlag);
    return false;
}

// Span n counting only spans longer than 1 mm: its start and length.
bool realSpan(const ContSpanRec& spans, int n, locrange& start, locrange& length)
{
    int counted = 0;
    locrange s = 0;
    for (int k = 1; k <= spans.NumSpans; ++k) {
        const locrange L = spanLength(spans, k);
        if (L > 1 && ++counted == n) {
            start = s;
            length = L;
            return true;
        }
        s += L;
    }
    return false;
}

bool readLocations(const QString& LocationText, const ContSpanRec& Spans, const VariablesArray& Variables,
                   ParsedLocations& out)
{
    out = ParsedLocations{};
    const QString trimmed = LocationText.trimmed();
    if (trimmed.isEmpty())
        return false;
    QString text = trimmed;
    if (text.startsWith(u'C') || text.startsWith(u'c')) {
        out.centred = true;
        text.remove(0, 1);
        if (!text.contains(QLatin1String("9@")))
            text.prepend(QString::number(Spans.TotLength / 2) + u',');
    }
    out.stepped = text.contains(QLatin1String("9@"));
    out.count = newkelvrapars::expand(text, Variables, out.result, false);
    // what no variable can change: digits, points, signs and separators
    // (after a leading "C"), so that other values of the variables read
    // the same
    out.plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u' ' || c == u','
            || c == u';' || c == u'@';
    });
    out.given = true;
    return out.count > 0;
}

// Location texts a thread has read, with the member length they were read
// for: a text naming no variable reads the same for the same length
// whatever the variables (the length counts only for a leading "C"), so a
// size search, which reads the same loads for every size it tries, reads
// each text once. Two places for each hash.
class ReadLocationTexts
{
public:
    const ParsedLocations* find(const QString& text, std::size_t hash, locrange total) const
    {
        for (std::size_t k : {hash % kSlots, (hash % kSlots) ^ 1}) {
            const Slot& slot = m_slots[k];
            if (slot.used && slot.total == total && slot.text == text)
                return &slot.parsed;
        }
        return nullptr;
    }
    void keep(const QString& text, std::size_t hash, locrange total, const ParsedLocations& parsed)
    {
        const std::size_t first = hash % kSlots;
        // the place not taken, else the one not kept last
        std::size_t k = first;
        if (m_slots[first].used)
            k = !m_slots[first ^ 1].used || m_slots[first].newer ? first ^ 1 : first;
        Slot& slot = m_slots[k];
        slot.text = text;
        slot.total = total;
        slot.parsed = parsed;
        slot.used = true;
        slot.newer = true;
        m_slots[k ^ 1].newer = false;
    }

private:
    static constexpr std::size_t kSlots = 256;
    struct Slot {
        QString text;
        locrange total = 0;
        bool used = false;
        bool newer = false;
        ParsedLocations parsed;
    };
    std::array<Slot, kSlots> m_slots{};
};

bool parseLocations(const QString& LocationText, const ContSpanRec& Spans, const VariablesArray& Variables,
                    ParsedLocations& out)
{
    // no text: read as readLocations reads a blank one
    if (LocationText.isEmpty()) {
        out = ParsedLocations{};
        return false;
    }
    // texts of up to 64 characters are kept; any reads the same afresh
    constexpr qsizetype kMaxKept = 64;
    if (LocationText.size() > kMaxKept)
        return readLocations(LocationText, Spans, Variables, out);
    thread_local std::unique_ptr<ReadLocationTexts> texts;
    if (!texts)
        texts = std::make_unique<ReadLocationTexts>();
    const std::size_t hash = qHash(LocationText);
    if (const ParsedLocations* kept = texts->find(LocationText, hash, Spans.TotLength)) {
        out = *kept;
        return out.count > 0;
    }
    const bool read = readLocations(LocationText, Spans, Variables, out);
    if (out.plain)
        texts->keep(LocationText, hash, Spans.TotLength, out);
    return read;
}

// PlaceLoadLocations with the text only read: the positions of a load's
// PLL spacing are written to *Placed when given.
bool placeLocations(const ParsedLocations& Text, LocationArray& Locations, int PLLSpacing,
                    std::vector<locrange>* MarkList, bool& ErrorFlag, bool AddMomentPoints, bool PullBackAtEnd,
                    bool Distributed, const ContSpanRec& Spans, bool& Parsed, const QString& LocationText,
                    QString* Placed);

// Whether a load's text holds `word` (plain ASCII, in the case given): the
// texts are a few characters long, too short for a library search to pay.
bool holds(QStringView text, std::string_view word)
{
    const qsizetype n = static_cast<qsizetype>(word.size());
    for (qsizetype i = 0; i + n <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < n && text[i + k].unicode() == static_cast<char16_t>(word[static_cast<std::size_t>(k)]))
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

// Whether a kept text is the one met again. A kept text mostly shares its
// data with the one it is met again as, and then is the same at once; one
// the same in another's data takes that data, for the next meeting.
bool keptTextIs(QString& kept, const QString& text)
{
    if (kept.size() != text.size())
        return false;
    if (sharesData(kept, text))
        return true;
    if (kept != text)
        return false;
    kept = text;
    return true;
}

// Whether a load's text holds the letter c in either case.
bool holdsEitherCase(QStringView text, char16_t c)
{
    const char16_t upper = c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
    const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    for (QChar t : text) {
        if (t.unicode() == upper || t.unicode() == lower)
            return true;
    }
    return false;
}

// The capital of a type letter past ASCII, 0 for one without a capital of
// one unit.
Q_NEVER_INLINE char16_t upperTypeLetter(char16_t c)
{
    const QString upper = QString(QChar(c)).toUpper();
    return upper.size() == 1 ? upper.at(0).unicode() : 0;
}

// The type letter of a load in capitals; 0 for a type of any other length.
inline char16_t typeLetter(const TCurLoadRec& load)
{
    // one unit long: the second unit ends the text, the first does not
    const char16_t* units = load.Typ.data();
    if (units[0] == 0 || units[1] != 0)
        return 0;
    const char16_t c = units[0];
    if (c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - u'a' + u'A');
    if (c < 0x80)
        return c;
    return upperTypeLetter(c);
}

// A base case number as QString::number writes it ("7", "80"; not "07",
// " 7" or "+7"), 0 for any other text.
int baseCaseNumber(const QString& entry)
{
    const qsizetype size = entry.size();
    if (size < 1 || size > 2)
        return 0;
    int n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = entry.at(i).unicode();
        if (c < u'0' || c > u'9' || (i == 0 && c == u'0'))
            return 0;
        n = 10 * n + (c - u'0');
    }
    return n;
}


// The moment and deflection at a section x of a simple span of length L
// under the end moments Cs at its start and Ce at its end (K: the shapes
// of the deflection under each, den: 6 E I L), as an applied moment at
// either end gives them and they are added up. An end moment of 0 (of
// either sign) adds +0 to a term that is never -0, which leaves it as it
// is: its half is left out.
template <bool WithStart, bool WithEnd, typename T>
Q_ALWAYS_INLINE void endMomentActions(const T& x, const T& Ks, const T& Ke, const T& Cs, const T& Ce, const T& C6s,
                                      const T& C6e, const T& L, const T& den, T& M, T& D)
{
    const T zero = T{};
    if constexpr (WithStart && WithEnd) {
        M = ((zero - Cs * x / L) + Cs) + (zero - Ce * x / L);
        D = (zero - C6s * Ks / den) + (zero - C6e * Ke / den);
    } else if constexpr (WithStart) {
        M = (zero - Cs * x / L) + Cs;
        D = zero - C6s * Ks / den;
    } else {
        M = zero - Ce * x / L;
        D = zero - C6e * Ke / den;
    }
}

// endMomentActions over vectors of points, each quotient worked from the
// reciprocal of its divisor, rL = 1 / L and rden = 1 / den (see
// zeroMinusQuotient): the same values, without a division.
template <bool WithStart, bool WithEnd, typename V>
Q_ALWAYS_INLINE void endMomentActionsByReciprocals(const V& x, const V& Ks, const V& Ke, const V& Cs, const V& Ce,
                                                   const V& C6s, const V& C6e, const V& L, const V& den,
                                                   const V& rL, const V& rden, V& M, V& D)
{
    V ms, me, ds, de;
    if constexpr (WithStart) {
        zeroMinusQuotient(ms, Cs * x, L, rL);
        zeroMinusQuotient(ds, C6s * Ks, den, rden);
    }
    if constexpr (WithEnd) {
        zeroMinusQuotient(me, Ce * x, L, rL);
        zeroMinusQuotient(de, C6e * Ke, den, rden);
    }
    if constexpr (WithStart && WithEnd) {
        M = (ms + Cs) + me;
        D = ds + de;
    } else if constexpr (WithStart) {
        M = ms + Cs;
        D = ds;
    } else {
        M = me;
        D = de;
    }
}

// The actions of the moments Cs and Ce at the ends of a simple span at
// `count` points (see endMomentActions), added to D and, with MomentsToo,
// to ML, EM (with WithEM) and VL, as many points at a time as V holds;
// with ByReciprocals, without a division (see zeroMinusQuotient).
template <bool WithStart, bool WithEnd, bool MomentsToo, bool WithEM, bool ByReciprocals, typename V = Quad>
Q_ALWAYS_INLINE void addEndMoments(const double* __restrict x, const double* __restrict Ks,
                                   const double* __restrict Ke, std::size_t count, double Cs, double Ce, double L,
                                   double den, double V0, double* __restrict D, double* __restrict ML,
                                   double* __restrict EM, double* __restrict VL)
{
    constexpr std::size_t W = sizeof(V) / sizeof(double);
    const double C6s = 1.0e6 * Cs;
    const double C6e = 1.0e6 * Ce;
    V Css, Ces, Ls, C6ss, C6es, dens, Vs, rLs, rdens;
    splat(Css, Cs);
    splat(Ces, Ce);
    splat(Ls, L);
    splat(C6ss, C6s);
    splat(C6es, C6e);
    splat(dens, den);
    splat(Vs, V0);
    splat(rLs, ByReciprocals ? 1.0 / L : 0.0);
    splat(rdens, ByReciprocals ? 1.0 / den : 0.0);
    // the moment M and deflection Dv at the points from i on
    const auto actions = [&](std::size_t i, V& M, V& Dv) __attribute__((always_inline)) {
        V xs, Kss, Kes;
        loadLanes(xs, x + i);
        loadLanes(Kss, Ks + i);
        loadLanes(Kes, Ke + i);
        if constexpr (ByReciprocals)
            endMomentActionsByReciprocals<WithStart, WithEnd>(xs, Kss, Kes, Css, Ces, C6ss, C6es, Ls, dens, rLs,
                                                              rdens, M, Dv);
        else
            endMomentActions<WithStart, WithEnd>(xs, Kss, Kes, Css, Ces, C6ss, C6es, Ls, dens, M, Dv);
    };
    // with W points or more, the last few are worked as the last W points,
    // from the values they hold before the others are added to, and
    // written last: the points they share with the vectors before them get
    // again what those gave them
    const bool overlap = count >= W && count % W != 0;
    V lastD{}, lastML{}, lastEM{}, lastVL{};
    if (overlap) {
        const std::size_t at = count - W;
        V M, Dv;
        actions(at, M, Dv);
        loadLanes(lastD, D + at);
        lastD += Dv;
        if constexpr (MomentsToo) {
            loadLanes(lastML, ML + at);
            lastML += M;
            if constexpr (WithEM) {
                loadLanes(lastEM, EM + at);
                lastEM += M;
            }
            loadLanes(lastVL, VL + at);
            lastVL += Vs;
        }
    }
    std::size_t i = 0;
    for (; i + W <= count; i += W) {
        V M, Dv;
        actions(i, M, Dv);
        addLanes(D + i, Dv);
        if constexpr (MomentsToo) {
            addLanes(ML + i, M);
            if constexpr (WithEM)
                addLanes(EM + i, M);
            addLanes(VL + i, Vs);
        }
    }
    if (overlap) {
        const std::size_t at = count - W;
        storeLanes(D + at, lastD);
        if constexpr (MomentsToo) {
            storeLanes(ML + at, lastML);
            if constexpr (WithEM)
                storeLanes(EM + at, lastEM);
            storeLanes(VL + at, lastVL);
        }
        return;
    }
    for (; i < count; ++i) {
        double M, Dv;
        endMomentActions<WithStart, WithEnd>(x[i], Ks[i], Ke[i], Cs, Ce, C6s, C6e, L, den, M, Dv);
        D[i] += Dv;
        if constexpr (MomentsToo) {
            ML[i] += M;
            if constexpr (WithEM)
                EM[i] += M;
            VL[i] += V0;
        }
    }
}

// Whether a value lies where quotients from reciprocals hold (see
// zeroMinusQuotient): 0, or a magnitude within [1 / bound, bound].
bool withinReciprocalRange(double v, double bound)
{
    return v == 0.0 || (std::abs(v) >= 1.0 / bound && std::abs(v) <= bound);
}

// What the support moments of one element do on one simple span: the
// moments Cs at its start and Ce at its end, the shear V they give, the
// points first .. first + count - 1 with their sections and the shapes of
// the deflection under each moment, and the span's length L and 6 E I L.
// A point at the span start (startPoint) and the span's last point at its
// end, when that is another (endPoint), are stored as a point is: the
// shear steps at the start, the end stores no moment, nor the start when
// not momentAtStart (a cantilever's root).
struct SpanMoments {
    int span; // its number
    const double* x;
    const double* Ks;
    const double* Ke;
    std::size_t first, count;
    // the column of the first point right of a step (with startPoint)
    std::size_t rightAt;
    double Cs, Ce, L, den, V;
    bool startPoint, endPoint, momentAtStart;
    // the sections, shapes, length and denominator lie where quotients
    // from reciprocals are exact (see zeroMinusQuotient), and so do the
    // moments
    bool valuesByReciprocals, byReciprocals;
};

// The actions of the support moments at the points of one span: added to
// the deflections D and, with MomentsToo, to the moments ML and EM (with
// WithEM) and the shears VL, as the actions of an applied moment at each
// end are added point by point. A span with neither moment adds nothing
// between its ends (every term +0), but its end points take the sums, as
// a point stored on its own does.
template <bool MomentsToo, bool WithEM, bool ByReciprocals, bool Wide>
Q_ALWAYS_INLINE void addSpanMoments(const SpanMoments& sp, double* D, double* ML, double* EM, double* VL,
                                    double* VR)
{
    const std::size_t first = sp.first;
    const std::size_t last = first + sp.count - 1;
    // the moments at the points that store none, put back after
    const double firstML = MomentsToo ? ML[first] : 0.0, lastML = MomentsToo ? ML[last] : 0.0;
    const double firstEM = WithEM ? EM[first] : 0.0, lastEM = WithEM ? EM[last] : 0.0;
    double* const spanEM = WithEM ? EM + first : nullptr;
    const bool start = sp.Cs != 0.0;
    const bool end = sp.Ce != 0.0;
    // eight points at a time with Wide, where the span has as many
    const auto ends = [&](auto withStart, auto withEnd) __attribute__((always_inline)) {
        if (Wide && sp.count >= 8)
            addEndMoments<withStart, withEnd, MomentsToo, WithEM, ByReciprocals, Oct>(
                sp.x, sp.Ks, sp.Ke, sp.count, sp.Cs, sp.Ce, sp.L, sp.den, sp.V, D + first, ML + first, spanEM,
                VL + first);
        else
            addEndMoments<withStart, withEnd, MomentsToo, WithEM, ByReciprocals, Quad>(
                sp.x, sp.Ks, sp.Ke, sp.count, sp.Cs, sp.Ce, sp.L, sp.den, sp.V, D + first, ML + first, spanEM,
                VL + first);
    };
    if (start && end) {
        ends(std::true_type{}, std::true_type{});
    } else if (start) {
        ends(std::true_type{}, std::false_type{});
    } else if (end) {
        ends(std::false_type{}, std::true_type{});
    } else {
        auto alone = [&](std::size_t k) {
            double M, Dv;
            endMomentActions<true, true>(sp.x[k], sp.Ks[k], sp.Ke[k], sp.Cs, sp.Ce, 1.0e6 * sp.Cs, 1.0e6 * sp.Ce,
                                         sp.L, sp.den, M, Dv);
            D[first + k] += Dv;
            if constexpr (MomentsToo) {
                ML[first + k] += M;
                if constexpr (WithEM)
                    EM[first + k] += M;
                VL[first + k] += sp.V;
            }
        };
        if (sp.startPoint)
            alone(0);
        if (sp.endPoint)
            alone(sp.count - 1);
    }
    if constexpr (!MomentsToo)
        return;
    if (sp.startPoint && !sp.momentAtStart) {
        ML[first] = firstML;
        if constexpr (WithEM)
            EM[first] = firstEM;
    }
    if (sp.endPoint) {
        ML[last] = lastML;
        if constexpr (WithEM)
            EM[last] = lastEM;
    }
    if (sp.startPoint) {
        VR[sp.rightAt] += sp.V;
        VL[first] -= sp.V;
    }
}

// addSpanMoments for each span in turn, the moments (with momentsToo)
// added to EM too unless it is null; with Fused, the quotients of a span
// whose values allow it from reciprocals.
template <bool ByReciprocals, bool Wide>
Q_ALWAYS_INLINE void addSpanMomentsTo(const SpanMoments& sp, bool momentsToo, double* D, double* ML, double* EM,
                                      double* VL, double* VR)
{
    if (!momentsToo)
        addSpanMoments<false, false, ByReciprocals, Wide>(sp, D, ML, EM, VL, VR);
    else if (EM)
        addSpanMoments<true, true, ByReciprocals, Wide>(sp, D, ML, EM, VL, VR);
    else
        addSpanMoments<true, false, ByReciprocals, Wide>(sp, D, ML, EM, VL, VR);
}

template <bool Fused, bool Wide>
Q_ALWAYS_INLINE void addSupportMomentsOf(const SpanMoments* spans, std::size_t spanCount, bool momentsToo,
                                         double* D, double* ML, double* EM, double* VL, double* VR)
{
    for (const SpanMoments* sp = spans; sp != spans + spanCount; ++sp) {
        if (Fused && sp->byReciprocals)
            addSpanMomentsTo<Fused, Wide>(*sp, momentsToo, D, ML, EM, VL, VR);
        else
            addSpanMomentsTo<false, Wide>(*sp, momentsToo, D, ML, EM, VL, VR);
    }
}

__attribute__((target_clones("avx2", "default"))) void
addSupportMomentsDividing(const SpanMoments* spans, std::size_t spanCount, bool momentsToo, double* D, double* ML,
                          double* EM, double* VL, double* VR)
{
    addSupportMomentsOf<false, false>(spans, spanCount, momentsToo, D, ML, EM, VL, VR);
}

LUMORA_FUSED_PATH void
addSupportMomentsFused(const SpanMoments* spans, std::size_t spanCount, bool momentsToo, double* D, double* ML,
                       double* EM, double* VL, double* VR)
{
    addSupportMomentsOf<true, false>(spans, spanCount, momentsToo, D, ML, EM, VL, VR);
}

LUMORA_WIDE_PATH void
addSupportMomentsWide(const SpanMoments* spans, std::size_t spanCount, bool momentsToo, double* D, double* ML,
                      double* EM, double* VL, double* VR)
{
    addSupportMomentsOf<true, true>(spans, spanCount, momentsToo, D, ML, EM, VL, VR);
}

// The support moments' actions, on a processor with fused multiply-adds
// without dividing (the same values), and with 512-bit vectors eight
// points at a time.
void addSupportMoments(const SpanMoments* spans, std::size_t spanCount, bool momentsToo, double* D, double* ML,
                       double* EM, double* VL, double* VR)
{
    const VectorPaths::Path path = VectorPaths::current();
    if (path == VectorPaths::Wide)
        addSupportMomentsWide(spans, spanCount, momentsToo, D, ML, EM, VL, VR);
    else if (path == VectorPaths::Fused)
        addSupportMomentsFused(spans, spanCount, momentsToo, D, ML, EM, VL, VR);
    else
        addSupportMomentsDividing(spans, spanCount, momentsToo, D, ML, EM, VL, VR);
}

// Adds an element's actions (the lists aM, aV, aD) at points that are
// neither a span's end nor the element's own point, as a point's actions
// are stored: its deflection to D (or, held for a cantilever's turn, to
// held), its moment to ML and EM (unless null) and its shear to VL; four
// points at a time, each point's sums as one at a time gives them.
template <bool Hold, bool WithEM>
Q_ALWAYS_INLINE void addActionsTo(const double* __restrict aM, const double* __restrict aV,
                                  const double* __restrict aD, std::size_t count, double* __restrict D,
                                  double* __restrict held, double* __restrict ML, double* __restrict EM,
                                  double* __restrict VL)
{
    double* __restrict toD = Hold ? held : D;
    if (count < 4) {
        for (std::size_t i = 0; i < count; ++i) {
            toD[i] += aD[i];
            ML[i] += aM[i];
            if constexpr (WithEM)
                EM[i] += aM[i];
            VL[i] += aV[i];
        }
        return;
    }
    // the last one to three points as the last four, as addEndMoments
    // works them
    const std::size_t last = count - 4;
    const auto sum = [](Quad& q, const double* a, const double* b) {
        Quad v;
        loadQuad(q, a);
        loadQuad(v, b);
        q += v;
    };
    Quad lastD, lastML, lastEM{}, lastVL;
    sum(lastD, toD + last, aD + last);
    sum(lastML, ML + last, aM + last);
    if constexpr (WithEM)
        sum(lastEM, EM + last, aM + last);
    sum(lastVL, VL + last, aV + last);
    for (std::size_t i = 0; i + 4 <= count; i += 4) {
        addQuads(toD + i, aD + i);
        addQuads(ML + i, aM + i);
        if constexpr (WithEM)
            addQuads(EM + i, aM + i);
        addQuads(VL + i, aV + i);
    }
    storeQuad(toD + last, lastD);
    storeQuad(ML + last, lastML);
    if constexpr (WithEM)
        storeQuad(EM + last, lastEM);
    storeQuad(VL + last, lastVL);
}

__attribute__((target_clones("avx2", "default"))) void
addActions(const SpanElements::ActionLists& a, std::size_t from, std::size_t count, bool hold, double* D,
           double* held, double* ML, double* EM, double* VL)
{
    const double* aM = a.M + from;
    const double* aV = a.V + from;
    const double* aD = a.D + from;
    if (hold)
        EM ? addActionsTo<true, true>(aM, aV, aD, count, D, held, ML, EM, VL)
           : addActionsTo<true, false>(aM, aV, aD, count, D, held, ML, EM, VL);
    else
        EM ? addActionsTo<false, true>(aM, aV, aD, count, D, held, ML, EM, VL)
           : addActionsTo<false, false>(aM, aV, aD, count, D, held, ML, EM, VL);
}

// Room for the three lists of actions at up to `count` points.
SpanElements::ActionLists listsIn(std::vector<double>& room, std::size_t count)
{
    if (room.size() < 3 * count)
        room.resize(3 * count);
    double* p = room.data();
    return {p, p + count, p + 2 * count};
}

// What the application of every element reads of a span, once its points
// are built: where it lies, its points (indexes first .. last, when it has
// any), whether a point lies at its start and at its end, the sections of
// its points from its start and, for a simple span, the deflection shapes
// of moments at its ends there and the denominator 6 E I L they share.
struct SpanSetUp {
    SpanKind kind = SpanKind::Simple;
    double start = 0.0, end = 0.0, L = 0.0, den = 0.0;
    std::size_t first = 0, last = 0, count = 0;
    bool hasPoints = false, pointAtStart = false, pointAtEnd = false;
    const double* sections = nullptr;
    const double* shapeAtStart = nullptr;
    const double* shapeAtEnd = nullptr;
};

struct Element {
    bool isStretch = false;
    PtLrec point;
    TUDLSegment stretch;
};

// How a location text is placed: placeLocations' choices, and whether the
// marks of the moment points are listed.
struct Placement {
    int pllSpacing = 0;
    bool withMarks = false;
    bool momentPoints = false;
    bool pullBack = false;
    bool distributed = false;

    friend bool operator==(const Placement&, const Placement&) = default;
};

// The positions a read location text placed, with how and on which member
// of the working room (0 for none): the same text placed the same way on
// the same member places the same positions.
struct PlacedLocations {
    quint64 member = 0;
    Placement how;
    bool placed = false; // what placeLocations gave
    bool parsed = true;
    std::vector<locrange> positions;
    std::vector<locrange> marks;
};

// A load's location text as read, with the text and the member length it
// was read for: a text naming no variable, read again for a member of the
// same length, reads the same. With it, its placements as the points are
// built and as the load is applied.
struct ReadLocation {
    ParsedLocations parsed;
    QString text;
    locrange total = 0;
    PlacedLocations forPoints;
    PlacedLocations forLoad;
};

// What the application reads of a load's magnitude text besides its
// values, with the text read: holding its data, the text met again is
// known at once.
struct MagnitudeWords {
    QString text;
    bool read = false;
    bool roofLoad = false;  // names "RLL" or "RLS", in any case
    bool pll = false;       // names "PLL"
    int words = 0;          // words between blanks
};

// Working room of the load application for the points and the spans of
// one member and for the load being applied. A thread keeps one between
// analyses, so that applying loads again, to this member or the next,
// reuses it rather than asking the heap anew; an analysis begun on a
// thread while the room is lent out makes one of its own.
struct ApplicationRoom {
    std::vector<PointRec*> points;        // the points in order
    std::vector<locrange> positions;      // their absolute positions (mm)
    std::vector<double> cantileverDeflections;
    // per simple span, at its points: the section from the span start and
    // the deflection shapes of moments at the span's start and end
    std::array<std::vector<double>, SpanElements::kMaxSpans + 1> section;
    std::array<std::vector<double>, SpanElements::kMaxSpans + 1> shapeAtStart;
    std::array<std::vector<double>, SpanElements::kMaxSpans + 1> shapeAtEnd;
    // the moment of the current element alone, one entry per point
    std::vector<double> endMoment;
    // the actions of one stretch or applied moment, and of one point load,
    // at the points of one span: the moments, the shears, the deflections
    std::vector<double> stretchActions;
    std::vector<double> pointActions;
    // the location texts of the loads as read, and which have been in
    // this analysis
    std::vector<ReadLocation> locationTexts;
    std::vector<bool> locationTextRead;
    // the magnitude texts of the loads applied, by load number, and the
    // values of the one being applied
    std::array<MagnitudeWords, 81> magnitudeWords;
    ParseResultRec magnitudeValues;
    ParsedLocations scratchText;
    // the positions the points are made from, by distance, and the moment
    // plot points
    std::vector<quint32> distances;
    std::vector<locrange> merged;
    std::vector<quint8> plotPointAt;
    std::vector<locrange> marks;
    std::vector<locrange> plotPoints;
    // the member the points are built on, and its number among the
    // members the room has seen with other spans before it
    ContSpanRec member;
    quint64 memberNumber = 0;
    // the sections and shapes are those of the member and positions merged
    // (cleared as either changes)
    bool sectionsMade = false;
    // the positions and marks merged and plot points last worked out from,
    // when that work was done to the end
    std::vector<locrange> mergedFrom;
    std::vector<locrange> mergedMarks;
    bool mergeMade = false;
    LocationArray locs;
    std::vector<Element> elements;
    std::vector<double> magnitudes;
    std::vector<locrange> stretchPositions;
    std::vector<TUDLSegment> stretches;
};

// The positions the points are made from, by distance, and which are
// moment plot points, from the positions placed and the marks of the 2 mm
// points of applied moments: worked out again only when those differ from
// the ones they were last worked out from, as the analyses of a member
// place the same positions again and again.
void mergePositions(ApplicationRoom& room, const LocationArray& locs)
{
    const locrange* placed = locs.Pos.data();
    const auto count = static_cast<std::size_t>(locs.Count);
    if (room.mergeMade && room.mergedFrom.size() == count
        && std::equal(placed, placed + count, room.mergedFrom.begin()) && room.mergedMarks == room.marks)
        return;
    room.sectionsMade = false;
    room.mergeMade = false; // until it is all there
    // by distance, each as twice the distance, and 1 more at the end of a
    // span (negative): of positions at one distance the point takes the
    // end of a span when any of them is one
    std::vector<quint32>& distances = room.distances;
    distances.resize(static_cast<std::size_t>(locs.Count));
    for (std::size_t k = 0; k < distances.size(); ++k) {
        const locrange p = locs.Pos[k];
        distances[k] = static_cast<quint32>(std::abs(p)) << 1 | (p < 0 ? 1u : 0u);
    }
    std::sort(distances.begin(), distances.end());
    // the 2 mm points of applied moments in order; one that also comes
    // from elsewhere, its distance having more positions than marks, is
    // not a moment plot point
    std::vector<locrange>& plotPoints = room.plotPoints;
    plotPoints.assign(room.marks.begin(), room.marks.end());
    std::sort(plotPoints.begin(), plotPoints.end());
    std::vector<locrange>& merged = room.merged;
    std::vector<quint8>& plotPointAt = room.plotPointAt;
    const std::size_t positions = distances.size();
    merged.resize(positions);
    plotPointAt.resize(positions);
    const quint32* key = distances.data();
    const locrange* marked = plotPoints.data();
    const std::size_t markCount = plotPoints.size();
    std::size_t points = 0;
    for (std::size_t k = 0, mark = 0; k < positions;) {
        const quint32 at = key[k] >> 1;
        std::size_t next = k + 1;
        while (next < positions && key[next] >> 1 == at)
            ++next;
        const auto a = static_cast<locrange>(at);
        merged[points] = key[next - 1] & 1u ? -a : a;
        while (mark < markCount && marked[mark] < a)
            ++mark;
        std::size_t marksHere = 0;
        for (; mark < markCount && marked[mark] == a; ++mark)
            ++marksHere;
        plotPointAt[points] = marksHere > 0 && next - k <= marksHere;
        ++points;
        k = next;
    }
    merged.resize(points);
    room.mergedFrom.assign(placed, placed + count);
    room.mergedMarks = room.marks;
    room.mergeMade = true;
}

std::unique_ptr<ApplicationRoom>& keptRoom()
{
    thread_local std::unique_ptr<ApplicationRoom> room;
    return room;
}

std::unique_ptr<ApplicationRoom> borrowRoom()
{
    std::unique_ptr<ApplicationRoom>& kept = keptRoom();
    return kept ? std::move(kept) : std::make_unique<ApplicationRoom>();
}

void giveBackRoom(std::unique_ptr<ApplicationRoom> room)
{
    std::unique_ptr<ApplicationRoom>& kept = keptRoom();
    if (!kept)
        kept = std::move(room);
}

class Applier {
public:
    Applier(LoadEngineContext& ctx, const ApplyAllLoadsInput& in, PointList& points, bool& ErrorFlag)
        : m_room(borrowRoom()), m_ctx(ctx), m_in(in), m_spans(in.Spans), m_points(points), m_error(ErrorFlag),
          m_pts(m_room->points), m_abs(m_room->positions), m_cantD(m_room->cantileverDeflections),
          m_shapeAtStart(m_room->shapeAtStart), m_shapeAtEnd(m_room->shapeAtEnd),
          m_section(m_room->section),
          m_EM(m_room->endMoment),
          m_stretchActions(m_room->stretchActions), m_pointActions(m_room->pointActions),
          m_locationTexts(m_room->locationTexts), m_locationTextRead(m_room->locationTextRead),
          m_elements(m_room->elements), m_locs(m_room->locs), m_magnitudes(m_room->magnitudes),
          m_stretchPositions(m_room->stretchPositions), m_stretches(m_room->stretches)
    {
        // the base cases the list names, each entry being the number as
        // QString::number writes it
        for (const QString& entry : in.BaseCaseList) {
            const int n = baseCaseNumber(entry);
            if (n >= 1 && n <= 80)
                m_listed[n] = true;
        }
    }

    // the values of the cases not applied are 0 also when the application
    // stops early
    ~Applier()
    {
        m_points.values.clearCasesLeft();
        // the room keeps none of the load elements
        m_elements.clear();
        giveBackRoom(std::move(m_room));
    }

    void buildPoints();
    void applyLoads();
    // The elements of one load as its application makes them, on a member
    // whose points are not built: its location text is read afresh.
    bool elementsOf(TCurLoadRec& load, int n, VariablesArray& vars, std::vector<Element>& out)
    {
        m_locationTextRead.assign(m_locationTextRead.size(), false);
        const char16_t typ = typeLetter(load);
        if (typ == u'S' || typ == u'U')
            return setUDLoads(load, n, vars, out);
        return setPTLoads(load, n, vars, out);
    }
    // The roof live load variables each load of the list is set up with as
    // the loads are applied in order, the running area starting at 0.
    void roofLiveLoads(std::vector<RoofLiveLoadValues>& out)
    {
        out.clear();
        if (!m_in.FirstLoads)
            return;
        m_locationTextRead.assign(m_locationTextRead.size(), false);
        m_ctx.roofArea = 0.0;
        VariablesArray vars = m_in.Variables;
        int n = 0;
        for (TCurLoadRec& load : *m_in.FirstLoads) {
            if (++n > 80)
                break;
            if (load.Calculate && m_listed[n] && magnitudeWordsOf(load, n).roofLoad)
                roofLiveLoad(load, n, vars);
            out.push_back({vars[rll], vars[rls]});
        }
    }

private:
    void applyEach();
    void applyLoad(TCurLoadRec& load, int n, VariablesArray& vars);
    bool setPTLoads(TCurLoadRec& load, int n, VariablesArray& vars, std::vector<Element>& out);
    bool setUDLoads(TCurLoadRec& load, int n, VariablesArray& vars, std::vector<Element>& out);
    // the loaded stretches of a distributed load with magnitudes `mags`
    const std::vector<TUDLSegment>& stretchesOf(const TCurLoadRec& load, int n, const std::vector<double>& mags,
                                         const VariablesArray& vars);
    void roofLiveLoad(TCurLoadRec& load, int n, VariablesArray& vars);
    void applyElement(const Element& e, int n, bool importFrame, bool firstOfCase);
    void continuity(int n, bool importFrame, std::vector<double>& cantD);
    void setUpSpanMoments(bool leftCant);
    void store(std::size_t idx, int n, int s, const Actions& a, bool atStart, bool atEnd);
    void beginCase(int n);
    void writeEndMoments();
    void addReaction(int support, int n, double value);
    // where a value right of a step at point idx is written through m_VR
    // or m_MR
    std::size_t rightAt(PointValueTable::Part part, std::size_t idx)
    {
        return static_cast<std::size_t>(m_points.values.rightColumnFor(part, static_cast<int>(idx)));
    }
    void combineMomentSupports();
    bool locationsOf(const TCurLoadRec& load, int n, int pllSpacing, bool pullBack,
                     const VariablesArray& vars, LocationArray& locs, bool& parsed);
    const MagnitudeWords& magnitudeWordsOf(const TCurLoadRec& load, int n);
    bool place(PlacedLocations* keep, const ParsedLocations& text, const Placement& how, LocationArray& locs,
               std::vector<locrange>* marks, bool& parsed, const QString& locationText);
    Q_NEVER_INLINE bool placeAndKeep(PlacedLocations* keep, const ParsedLocations& text, const Placement& how,
                                     LocationArray& locs, std::vector<locrange>* marks, bool& parsed,
                                     const QString& locationText);

    std::unique_ptr<ApplicationRoom> m_room;
    LoadEngineContext& m_ctx;
    const ApplyAllLoadsInput& m_in;
    BoundedArray<bool, 1, 80> m_listed; // base cases to apply
    const ContSpanRec& m_spans;
    PointList& m_points;
    bool& m_error;
    std::array<locrange, SpanElements::kMaxSpans + 1> m_start{};
    std::array<locrange, SpanElements::kMaxSpans + 1> m_end{};
    std::array<SpanKind, SpanElements::kMaxSpans + 1> m_kind{};
    // the points in order, reached without walking the list, and their
    // absolute positions
    std::vector<PointRec*>& m_pts;
    std::vector<locrange>& m_abs;
    // the reaction record of each support (1..spans + 1), nullptr for none
    std::array<TReactionRec*, SpanElements::kMaxSpans + 2> m_reaction{};
    // deflections on cantilevers held back while an element is applied
    std::vector<double>& m_cantD;
    // the deflection shapes of the end moments of each simple span at its
    // points (from its first point on), the same for every element, and the
    // sections of those points from the span start
    std::array<std::vector<double>, SpanElements::kMaxSpans + 1>& m_shapeAtStart;
    std::array<std::vector<double>, SpanElements::kMaxSpans + 1>& m_shapeAtEnd;
    std::array<std::vector<double>, SpanElements::kMaxSpans + 1>& m_section;
    // the actions of the base case being applied, per point (indexes as
    // m_pts): its rows of the point list's value table, added up in the
    // order the elements give them
    double* m_VL = nullptr;
    double* m_VR = nullptr;
    double* m_ML = nullptr;
    double* m_MR = nullptr;
    double* m_D = nullptr;
    bool m_endMomentsDue = false; // a case has been applied since they were written
    // the moments of the current element alone, per point: m_elementMoments
    // points to them in m_EM, or is null while they are those of the
    // current case's row, m_endMomentCase (0 for m_EM) the case whose row
    // holds those of the last element
    std::vector<double>& m_EM;
    double* m_elementMoments = nullptr;
    int m_endMomentCase = 0;
    // the actions of one stretch or applied moment, and of one point load,
    // at the points of one span
    std::vector<double>& m_stretchActions;
    std::vector<double>& m_pointActions;
    // the lists of those actions at the span being applied, with room for
    // the points of any span
    SpanElements::ActionLists m_stretchLists;
    SpanElements::ActionLists m_pointLists;
    // the turns of a span without a point at its start, never read
    SpanElements::RotationTable m_unturned{};
    // the continuity equations of the member's supports
    SpanElements::ContinuitySystem m_system;
    // what the support moments of an element do on each simple span with
    // points: where the span and its points lie is set up with the first
    // element, which m_spanMomentsCount (-1 before) tells
    std::array<SpanMoments, SpanElements::kMaxSpans> m_spanMoments;
    int m_spanMomentsCount = -1;
    std::array<SpanSetUp, SpanElements::kMaxSpans + 1> m_spanSetUp{};
    // the location texts of the loads (by load number) as the points
    // were built from them, with the member's variables
    std::vector<ReadLocation>& m_locationTexts;
    std::vector<bool>& m_locationTextRead;
    // working lists of the load being applied: its elements, magnitudes,
    // stretch positions and stretches
    std::vector<Element>& m_elements;
    // the positions of the load being applied
    LocationArray& m_locs;
    std::vector<double>& m_magnitudes;
    std::vector<locrange>& m_stretchPositions;
    std::vector<TUDLSegment>& m_stretches;
};

// The words of load n's magnitude text, read again only for another text.
const MagnitudeWords& Applier::magnitudeWordsOf(const TCurLoadRec& load, int n)
{
    MagnitudeWords& w = m_room->magnitudeWords[static_cast<std::size_t>(n)];
    const QString& mag = load.Mag;
    if (w.read && sharesData(w.text, mag))
        return w;
    w.read = false; // until it is all read
    w.text = mag;
    // only an "r" of either case starts "RLL" or "RLS" in any case
    w.roofLoad = holdsEitherCase(mag, u'r')
        && (mag.contains(QLatin1String("RLL"), Qt::CaseInsensitive)
            || mag.contains(QLatin1String("RLS"), Qt::CaseInsensitive));
    w.pll = holds(mag, "PLL");
    w.words = 0;
    for (qsizetype i = 0; i < mag.size(); ++i) {
        if (mag.at(i) != u' ' && (i == 0 || mag.at(i - 1) == u' '))
            ++w.words;
    }
    w.read = true;
    return w;
}

bool Applier::locationsOf(const TCurLoadRec& load, int n, int pllSpacing, bool pullBack,
                          const VariablesArray& vars, LocationArray& locs, bool& parsed)
{
    const auto k = static_cast<std::size_t>(n);
    // read once: a blank text or one naming no variable reads the same
    // whatever their values, any other the same with the same values
    const ParsedLocations* text = nullptr;
    if (k < m_locationTextRead.size() && m_locationTextRead[k]) {
        const ParsedLocations& read = m_locationTexts[k].parsed;
        if (read.plain || !read.given || vars == m_in.Variables)
            text = &read;
    }
    PlacedLocations* placed = nullptr;
    if (text) {
        placed = &m_locationTexts[k].forLoad;
    } else {
        parseLocations(load.Loc, m_spans, vars, m_room->scratchText);
        text = &m_room->scratchText;
    }
    Placement how;
    how.pllSpacing = pllSpacing;
    how.pullBack = pullBack;
    how.distributed = typeLetter(load) == u'U';
    return place(placed, *text, how, locs, nullptr, parsed, load.Loc);
}

// placeLocations for a text read beforehand, its placement kept in `keep`
// when given: by the positions it placed last when placed the same way on
// the same member (and room is left for them); any other placement
// without error is kept for the next.
inline bool Applier::place(PlacedLocations* keep, const ParsedLocations& text, const Placement& how,
                           LocationArray& locs, std::vector<locrange>* marks, bool& parsed,
                           const QString& locationText)
{
    Q_ASSERT(how.withMarks == (marks != nullptr));
    const int first = locs.Count;
    if (keep && keep->member == m_room->memberNumber && keep->how == how
        && first + keep->positions.size() <= locs.Pos.size()) {
        for (const locrange p : keep->positions)
            locs.Pos[static_cast<std::size_t>(locs.Count++)] = p;
        if (marks) {
            for (const locrange p : keep->marks)
                marks->push_back(p);
        }
        parsed = keep->parsed;
        return keep->placed;
    }
    return placeAndKeep(keep, text, how, locs, marks, parsed, locationText);
}

bool Applier::placeAndKeep(PlacedLocations* keep, const ParsedLocations& text, const Placement& how,
                           LocationArray& locs, std::vector<locrange>* marks, bool& parsed,
                           const QString& locationText)
{
    const int first = locs.Count;
    const std::size_t firstMark = marks ? marks->size() : 0;
    const bool placed = placeLocations(text, locs, how.pllSpacing, marks, m_error, how.momentPoints, how.pullBack,
                                       how.distributed, m_spans, parsed, locationText, nullptr);
    if (keep && !m_error) {
        keep->member = 0; // until it is all there
        keep->how = how;
        keep->placed = placed;
        keep->parsed = parsed;
        keep->positions.assign(locs.Pos.begin() + first, locs.Pos.begin() + locs.Count);
        if (marks)
            keep->marks.assign(marks->begin() + static_cast<std::ptrdiff_t>(firstMark), marks->end());
        keep->member = m_room->memberNumber;
    }
    return placed;
}

void Applier::buildPoints()
{
    const int ns = m_spans.NumSpans;
    const locrange total = m_spans.TotLength;
    for (int s = 1, pos = 0; s <= ns; ++s) {
        m_kind[s] = spanKind(m_spans, s);
        m_start[s] = pos;
        pos += spanLength(m_spans, s);
        m_end[s] = pos;
    }
    const bool newMember = m_room->memberNumber == 0 || !(m_room->member == m_spans);
    if (newMember) {
        m_room->member = m_spans;
        ++m_room->memberNumber;
        m_room->sectionsMade = false;
    }
    LocationArray& locs = m_locs;
    locs.Count = 0;
    std::vector<locrange>& marks = m_room->marks;
    marks.clear();
    for (locrange p : m_in.ExtraLocations) {
        if (p >= 0 && p <= total && !addLocation(locs, p, m_error))
            return;
    }
    const bool sharedNotch = m_in.Notches && !m_in.Notches->empty() && m_in.Notches->front().Nloc == -1.0;
    if (m_in.Notches && !sharedNotch) {
        for (const PtNrec& notch : *m_in.Notches) {
            const locrange p = RealToInt::roundHalfEvenToInt(notch.Nloc);
            if (p >= 0 && p <= total && !addLocation(locs, p, m_error))
                return;
        }
    }
    const int divisions = std::max(1, m_in.Divisions);
    for (int s = 1; s <= ns; ++s) {
        const SpanKind kind = m_kind[s];
        const locrange L = spanLength(m_spans, s);
        int parts = kind == SpanKind::Simple ? divisions : std::max(1, (divisions + 1) / 2);
        if (L == 1)
            parts = 1;
        for (int k = 0; k <= parts; ++k) {
            const locrange p = m_start[s] + RealToInt::roundHalfEvenToInt(static_cast<double>(L) * k / parts);
            if (!addLocation(locs, k == parts ? -p : p, m_error))
                return;
        }
    }
    if (m_in.BearingPoints) {
        const double offset = m_in.Restraints.Material == u"S" ? 1.0 : 1.5 * m_in.Variables[dep];
        for (int s = 1; s <= ns; ++s) {
            const locrange L = spanLength(m_spans, s);
            if (L <= 2.0 * offset)
                continue;
            const int startBearing = s == 1 ? m_in.Restraints.BearLength_[1] : m_in.Restraints.BearLength_[2];
            const int endBearing = s == ns ? m_in.Restraints.BearLength_[1] : m_in.Restraints.BearLength_[2];
            if (m_kind[s] == SpanKind::Simple
                && !addLocation(locs, m_start[s] + RealToInt::roundHalfEvenToInt(offset + startBearing / 2.0), m_error))
                return;
            if (!addLocation(locs, m_end[s] - RealToInt::roundHalfEvenToInt(offset + endBearing / 2.0), m_error))
                return;
        }
    }
    // each load read below is marked read; a text an analysis before read
    // for the load of the same number stays as read when it names no
    // variable and the member is as long
    const std::size_t texts = m_in.FirstLoads ? m_in.FirstLoads->size() + 1 : 0;
    if (m_locationTexts.size() < texts)
        m_locationTexts.resize(texts);
    m_locationTextRead.assign(texts, false);
    for (TCurLoadList* list : {m_in.FirstLoads, m_in.SecondLoads}) {
        if (!list)
            continue;
        std::size_t n = 0;
        for (TCurLoadRec& load : *list) {
            ++n;
            if (!load.Calculate)
                continue;
            const char16_t typ = typeLetter(load);
            ParsedLocations* read = &m_room->scratchText;
            PlacedLocations* placed = nullptr;
            if (list == m_in.FirstLoads) {
                ReadLocation& kept = m_locationTexts[n];
                read = &kept.parsed;
                placed = &kept.forPoints;
                if (!kept.parsed.plain || kept.total != total || !keptTextIs(kept.text, load.Loc)) {
                    kept.parsed.plain = false; // until read
                    parseLocations(load.Loc, m_spans, m_in.Variables, kept.parsed);
                    kept.text = load.Loc;
                    kept.total = total;
                    kept.forPoints.member = 0;
                    kept.forLoad.member = 0;
                }
                m_locationTextRead[n] = true;
            } else {
                parseLocations(load.Loc, m_spans, m_in.Variables, *read);
            }
            Placement how;
            how.withMarks = true;
            how.momentPoints = typ == u'M';
            how.pullBack = typ == u'M' || typ == u'P';
            how.distributed = typ == u'U';
            bool parsed = true;
            place(placed, *read, how, locs, &marks, parsed, load.Loc);
            if (!parsed)
                load.Calculate = false;
            if (m_error)
                return;
        }
    }

    mergePositions(*m_room, locs);
    const std::vector<locrange>& merged = m_room->merged;
    const std::vector<quint8>& plotPointAt = m_room->plotPointAt;

    // the highest base case applied: the points hold values up to it
    int lastCase = 0;
    if (m_in.FirstLoads) {
        int n = 0;
        for (const TCurLoadRec& load : *m_in.FirstLoads) {
            if (++n > 80)
                break;
            if (load.Calculate && m_listed[n])
                lastCase = n;
        }
    }
    LoadLists::DisposeLocData(m_points);
    // the points made at once, as AddLocData makes them; the points in
    // order, reached without walking the list, and their absolute positions
    m_points.resize(merged.size());
    m_pts.resize(merged.size());
    m_abs.resize(merged.size());
    int span = 1;
    std::size_t i = 0;
    const bool withComplex = m_in.WithComplex;
    const NotchList* const notches = m_in.Notches;
    for (PointRec& p : m_points) {
        if (withComplex)
            LoadLists::AddComplexData(p);
        const locrange d = merged[i];
        const locrange a = std::abs(d);
        p.dist = d;
        p.MomentPlotPoint = plotPointAt[i];
        const bool endOrStart = d < 0 || d == 0;
        if (endOrStart && i + 1 < merged.size() && merged[i + 1] < 0 && std::abs(merged[i + 1]) == a + 1)
            p.IsMomentSupport = true;
        if (d < 0 && i > 0 && (merged[i - 1] < 0 || merged[i - 1] == 0) && std::abs(merged[i - 1]) == a - 1)
            p._2ndMomentSupportPoint = true;
        if (notches) {
            if (sharedNotch) {
                p.PNotchData.push_back(notches->front());
            } else {
                for (const PtNrec& notch : *notches) {
                    if (RealToInt::roundHalfEvenToInt(notch.Nloc) == a) {
                        p.PNotchData.push_back(notch);
                        break;
                    }
                }
            }
        }
        // the first span reaching the point, 1 past the last; the points
        // come by distance and the span ends in order
        while (span <= ns && m_end[span] < a)
            ++span;
        p.SN = static_cast<quint8>(span <= ns ? span : 1);
        m_pts[i] = &p;
        m_abs[i] = a;
        ++i;
    }
    // the base-case values of shear, moment and deflection: left and right
    // values of the cases applied, a row per value, a column per point
    PointValueTable& table = m_points.values;
    // and the points' non-creeping shares of every combination, which the
    // combination totals write one after the other
    const int count = lastCase > 0 ? static_cast<int>(m_pts.size()) : 0;
    // each case's values are cleared as it is begun, those of the rest
    // once all are applied
    table.layOut(count, lastCase, lastCase > 0 ? ActArray<double>::Count : 0);
    if (lastCase > 0) {
        // point c's columns are c on from the first point's
        quint64* departures = table.departureCount();
        double* const shares = table.shares();
        const std::ptrdiff_t shareStride = table.shareStride();
        quint32* const sharesCleared = table.sharesCleared();
        const int stride = table.stride();
        double* const shear = table.column(PointValueTable::ShearPart, 0);
        double* const moment = table.column(PointValueTable::MomentPart, 0);
        double* const deflection = table.column(PointValueTable::DeflectPart, 0);
        for (int c = 0; c < count; ++c) {
            PointRec& p = *m_pts[static_cast<std::size_t>(c)];
            p.LoadRat.bind(shares, shareStride, stride, c, sharesCleared);
            p.IntAct[Shear].Values.bind(shear + c, stride, lastCase, lastCase, departures,
                                        table.rightSlots(PointValueTable::ShearPart), c);
            p.IntAct[Moment].Values.bind(moment + c, stride, lastCase, lastCase, departures,
                                         table.rightSlots(PointValueTable::MomentPart), c);
            p.IntAct[Deflect].Values.bind(deflection + c, stride, lastCase, 0, departures);
        }
    }
    m_EM.assign(m_pts.size(), 0.0);
    // the points' sections from their span starts and the shapes there stay
    // as they were worked out for the same member and positions
    const bool sameSections = m_room->sectionsMade;
    for (int s = 1; s <= ns; ++s) {
        SpanSetUp& sp = m_spanSetUp[s];
        // the points lie in order of distance
        const auto from = std::lower_bound(m_abs.begin(), m_abs.end(), m_start[s]);
        const auto to = std::upper_bound(from, m_abs.end(), m_end[s]);
        sp.hasPoints = from != to;
        std::vector<double>& section = m_section[s];
        std::vector<double>& shapeAtStart = m_shapeAtStart[s];
        std::vector<double>& shapeAtEnd = m_shapeAtEnd[s];
        if (!sp.hasPoints) {
            section.clear();
            shapeAtStart.clear();
            shapeAtEnd.clear();
            continue;
        }
        sp.first = static_cast<std::size_t>(from - m_abs.begin());
        sp.last = static_cast<std::size_t>(to - m_abs.begin()) - 1;
        sp.count = sp.last - sp.first + 1;
        sp.pointAtStart = m_abs[sp.first] == m_start[s];
        sp.pointAtEnd = m_abs[sp.last] == m_end[s];
        const double start = m_start[s];
        const double L = m_end[s] - start;
        const locrange* at = m_abs.data() + sp.first;
        if (!sameSections) {
            section.resize(sp.count);
            for (std::size_t j = 0; j < sp.count; ++j)
                section[j] = at[j] - start;
        }
        sp.sections = section.data();
        if (m_kind[s] != SpanKind::Simple) {
            shapeAtStart.clear();
            shapeAtEnd.clear();
            continue;
        }
        if (!sameSections) {
            shapeAtStart.resize(sp.count);
            shapeAtEnd.resize(sp.count);
            for (std::size_t j = 0; j < sp.count; ++j) {
                shapeAtStart[j] = SpanElements::appliedMomentShape(L, 0.0, section[j]);
                shapeAtEnd[j] = SpanElements::appliedMomentShape(L, L, section[j]);
            }
        }
        sp.shapeAtStart = shapeAtStart.data();
        sp.shapeAtEnd = shapeAtEnd.data();
    }
    m_room->sectionsMade = true;
}

void Applier::addReaction(int support, int n, double value)
{
    if (TReactionRec* r = m_reaction[static_cast<std::size_t>(support)])
        r->Values[n] += value;
}

Q_ALWAYS_INLINE void Applier::store(std::size_t idx, int n, int s, const Actions& a, bool atStart, bool atEnd)
{
    m_D[idx] += a.D;
    m_ML[idx] += a.M;
    if (m_elementMoments)
        m_elementMoments[idx] += a.M;
    m_VL[idx] += a.V;
    if (atStart) {
        if (!(s == 1 && m_kind[1] == SpanKind::LeftCantilever))
            addReaction(s, n, a.V);
        m_VR[rightAt(PointValueTable::ShearPart, idx)] += a.V;
        m_VL[idx] -= a.V;
    }
    if (atEnd && m_kind[s] != SpanKind::RightCantilever)
        addReaction(s + 1, n, -a.V);
}

// A case's values are added up where the points' list keeps them, from
// the 0 they hold until the case is applied, in the order the elements
// give them.
void Applier::beginCase(int n)
{
    PointValueTable& table = m_points.values;
    table.clearCase(n);
    m_endMomentsDue = true;
    const PointValueTable::CaseRows rows = table.caseRows(n);
    m_VL = rows.shearLeft;
    m_VR = rows.shearRight;
    m_ML = rows.momentLeft;
    m_MR = rows.momentRight;
    m_D = rows.deflection;
}

// Only the moments of the last element applied stay in the points, so
// they are written once all loads are applied.
void Applier::writeEndMoments()
{
    if (!m_endMomentsDue)
        return;
    m_endMomentsDue = false;
    const std::size_t count = m_pts.size();
    const double* EM = m_endMomentCase > 0 ? m_points.values.row(PointValueTable::MomentPart, m_endMomentCase)
                                           : m_EM.data();
    for (std::size_t idx = 0; idx < count; ++idx)
        m_pts[idx]->EndMoment = EM[idx];
}

void Applier::applyElement(const Element& e, int n, bool importFrame, bool firstOfCase)
{
    const int ns = m_spans.NumSpans;
    const locrange total = m_spans.TotLength;
    // The moments of the element alone: those of a case's first element are
    // its moments in the case's row, which starts at 0 and takes the same
    // sums, but for an applied moment over the root of a right cantilever,
    // whose point takes the moment off the element's moments alone.
    const bool ownMoments = !firstOfCase
        || (ns > 1 && m_kind[static_cast<std::size_t>(ns)] == SpanKind::RightCantilever && !e.isStretch
            && e.point.PtM != 0.0);
    if (ownMoments) {
        std::fill(m_EM.begin(), m_EM.end(), 0.0);
        m_elementMoments = m_EM.data();
        m_endMomentCase = 0;
    } else {
        m_elementMoments = nullptr;
        m_endMomentCase = n;
    }
    m_ctx.rotations = {};
    // deflections on the cantilevers of a multi-span member wait for the
    // rotation of the supporting span
    const bool holdCantilevers = ns > 1;
    std::vector<double>& cantD = m_cantD;
    if (holdCantilevers && (m_kind[1] != SpanKind::Simple || m_kind[static_cast<std::size_t>(ns)] != SpanKind::Simple))
        cantD.assign(m_pts.size(), 0.0);

    if (!e.isStretch && e.point.PtA != 0.0) {
        for (std::size_t idx = 0; idx < m_pts.size(); ++idx) {
            if (m_abs[idx] >= e.point.Ptloc)
                m_pts[idx]->IntAct[Axial].Values[n] += e.point.PtA;
        }
    }

    for (int s = 1; s <= ns; ++s) {
        const SpanSetUp& sp = m_spanSetUp[s];
        const SpanKind kind = sp.kind;
        const double start = sp.start;
        const double end = sp.end;
        const double L = sp.L;
        if (!sp.hasPoints) {
            error(m_error, QStringLiteral("Calculation points not defined\nor are erroneous in APLD.1562"));
            return;
        }
        const bool acts = e.isStretch
            ? !(std::min<double>(e.stretch.EndLoc, end) <= std::max<double>(e.stretch.StartLoc, start))
            : (e.point.Ptloc >= start && e.point.Ptloc < end) || (e.point.Ptloc == total && s == ns);
        if (!acts)
            continue;
        // the element turns the span's ends at a point at the span's start,
        // which every span has; without one they are left alone
        SpanElements::RotationTable& turns = sp.pointAtStart ? m_ctx.rotations : m_unturned;
        if (!e.isStretch) {
            const PtLrec& el = e.point;
            // the element at every point of the span at once
            const double at = el.Ptloc - start;
            const std::size_t count = sp.count;
            if (el.PtL != 0.0) {
                SpanElements::POINTLDSAt(kind, L, at, sp.sections, count, el.PtL, m_ctx.stiffness,
                                         m_pointLists, turns, s);
            }
            if (el.PtM != 0.0) {
                SpanElements::POINTLDSMOMAt(kind, L, at, sp.sections, count, el.PtM, m_ctx.stiffness,
                                            m_stretchLists, turns, s);
            }
        } else {
            // the stretch at every point of the span at once
            const TUDLSegment& st = e.stretch;
            const double x1 = std::max<double>(st.StartLoc, start);
            const double x2 = std::min<double>(st.EndLoc, end);
            const double len = st.EndLoc - st.StartLoc;
            auto magAt = [&](double pos) {
                return len > 0 ? st.StartMag + (st.EndMag - st.StartMag) * (pos - st.StartLoc) / len : st.StartMag;
            };
            SpanElements::varLDSAt(kind, L, x1 - start, x2 - start, magAt(x1), magAt(x2), sp.sections,
                                   sp.count, m_ctx.stiffness, m_stretchLists, turns, s);
        }
        auto onePoint = [&](std::size_t idx) __attribute__((always_inline)) {
            PointRec& p = *m_pts[idx];
            const locrange d = m_abs[idx];
            const bool atStart = d == start;
            const bool atEnd = d == end;
            Actions a;
            if (!e.isStretch) {
                const PtLrec& el = e.point;
                const std::size_t k = idx - sp.first;
                if (el.PtL != 0.0)
                    a = {m_pointLists.M[k], m_pointLists.V[k], m_pointLists.D[k]};
                if (el.PtM != 0.0) {
                    a.M += m_stretchLists.M[k];
                    a.V += m_stretchLists.V[k];
                    a.D += m_stretchLists.D[k];
                }
                if (d == el.Ptloc) {
                    // the element's load type, one letter
                    const QStringView typ = el.LTyp.view();
                    const char16_t letter = typ.size() == 1 ? typ.front().unicode() : u'\0';
                    if (letter == u'P' && p.dist > 0) {
                        if (p.PtLoadBearingLength == 0 && p.PtLoadBearingWidth == 0) {
                            p.PtLoadBearingLength = el.PtLoadBearLength;
                            p.PtLoadBearingWidth = el.PtLoadBearWidth;
                        } else {
                            p.PtLoadBearingLength = std::max(p.PtLoadBearingLength, el.PtLoadBearLength);
                            p.PtLoadBearingWidth = std::min(p.PtLoadBearingWidth, el.PtLoadBearWidth);
                        }
                    }
                    if ((letter == u'A' || letter == u'M') && !atEnd) {
                        const double m = kind == SpanKind::RightCantilever ? -el.PtM : el.PtM;
                        m_MR[rightAt(PointValueTable::MomentPart, idx)] += m;
                        ActionBlock& axial = p.IntAct[Axial];
                        if (!axial.PlotStepSet) {
                            axial.PlotStepSet = true;
                            axial.PlotStep = false;
                        }
                        axial.PlotStep = axial.PlotStep || el.PlotStep;
                    }
                    if (letter == u'P' && !atEnd) {
                        m_VR[rightAt(PointValueTable::ShearPart, idx)] -= el.PtL;
                    }
                    // a moment right over the root of a right cantilever: the
                    // cantilever's value there is the one on its free side,
                    // but the back span has to take the moment on the support
                    // side, M0 less
                    if (el.PtM != 0.0 && kind == SpanKind::RightCantilever && atStart && ns > 1) {
                        Q_ASSERT(m_elementMoments);
                        m_elementMoments[idx] -= el.PtM;
                    }
                }
            } else {
                const std::size_t k = idx - sp.first;
                a = {m_stretchLists.M[k], m_stretchLists.V[k], m_stretchLists.D[k]};
            }
            if (holdCantilevers && kind != SpanKind::Simple) {
                cantD[idx] += a.D;
                a.D = 0.0;
            }
            store(idx, n, s, a, atStart, atEnd);
        };
        // the span's ends and the load's own point one by one, the points
        // between them in runs, which only add the element's actions
        const std::size_t first = sp.first;
        const std::size_t last = sp.last;
        const SpanElements::ActionLists* actions = nullptr;
        bool oneByOne = false;
        if (e.isStretch)
            actions = &m_stretchLists;
        else if (e.point.PtL != 0.0 && e.point.PtM != 0.0)
            oneByOne = true;
        else if (e.point.PtL != 0.0)
            actions = &m_pointLists;
        else if (e.point.PtM != 0.0)
            actions = &m_stretchLists;
        std::array<std::size_t, 3> singles{};
        std::size_t singleCount = 0;
        if (sp.pointAtStart)
            singles[singleCount++] = first;
        if (!e.isStretch) {
            const auto* from = m_abs.data() + first;
            const auto* to = m_abs.data() + last + 1;
            const auto* at = std::lower_bound(from, to, e.point.Ptloc);
            if (at != to && *at == e.point.Ptloc) {
                const std::size_t idx = static_cast<std::size_t>(at - m_abs.data());
                if (singleCount == 0 || singles[singleCount - 1] != idx)
                    singles[singleCount++] = idx;
            }
        }
        if (last > first && sp.pointAtEnd && (singleCount == 0 || singles[singleCount - 1] != last))
            singles[singleCount++] = last;
        const bool hold = holdCantilevers && kind != SpanKind::Simple;
        std::size_t idx = first;
        for (std::size_t j = 0; j <= singleCount; ++j) {
            const std::size_t runEnd = j < singleCount ? singles[j] : last + 1;
            if (runEnd > idx) {
                if (oneByOne) {
                    for (; idx < runEnd; ++idx)
                        onePoint(idx);
                } else if (actions) {
                    addActions(*actions, idx - first, runEnd - idx, hold, m_D + idx,
                               hold ? cantD.data() + idx : nullptr, m_ML + idx,
                               m_elementMoments ? m_elementMoments + idx : nullptr, m_VL + idx);
                }
            }
            if (j < singleCount) {
                onePoint(singles[j]);
                idx = singles[j] + 1;
            }
        }
    }
    if (ns > 1)
        continuity(n, importFrame, cantD);
}

// The simple spans with points, where they and their points lie.
void Applier::setUpSpanMoments(bool leftCant)
{
    m_spanMomentsCount = 0;
    for (int s = 1; s <= m_spans.NumSpans; ++s) {
        const SpanSetUp& sp = m_spanSetUp[s];
        if (sp.kind != SpanKind::Simple || !sp.hasPoints)
            continue;
        SpanMoments& on = m_spanMoments[static_cast<std::size_t>(m_spanMomentsCount++)];
        on.span = s;
        on.x = sp.sections;
        on.Ks = sp.shapeAtStart;
        on.Ke = sp.shapeAtEnd;
        on.first = sp.first;
        on.count = sp.count;
        on.rightAt = 0; // handed out as the step is first written
        on.L = sp.L;
        on.den = sp.den;
        // a span's start is not its end; the root of a left cantilever
        // takes the cantilever's moment
        on.startPoint = sp.pointAtStart;
        on.momentAtStart = !(s == 2 && leftCant);
        on.endPoint = sp.pointAtEnd && sp.count > (sp.pointAtStart ? 1u : 0u);
        bool values = on.L != 0.0 && on.den != 0.0 && withinReciprocalRange(on.L, 0x1p100)
            && withinReciprocalRange(on.den, 0x1p100);
        for (std::size_t i = 0; values && i < on.count; ++i)
            values = withinReciprocalRange(on.x[i], 0x1p250) && withinReciprocalRange(on.Ks[i], 0x1p250)
                && withinReciprocalRange(on.Ke[i], 0x1p250);
        on.valuesByReciprocals = values;
    }
}

void Applier::continuity(int n, bool importFrame, std::vector<double>& cantD)
{
    const int ns = m_spans.NumSpans;
    const bool leftCant = m_kind[1] == SpanKind::LeftCantilever;
    const bool rightCant = m_kind[static_cast<std::size_t>(ns)] == SpanKind::RightCantilever;
    auto& M = m_ctx.supportMoments;
    M = {};
    // the first point at a position, the points being in order
    auto endMomentAt = [&](locrange pos) {
        const auto at = std::lower_bound(m_abs.begin(), m_abs.end(), pos);
        if (at == m_abs.end() || *at != pos)
            return 0.0;
        const std::size_t idx = static_cast<std::size_t>(at - m_abs.begin());
        return m_elementMoments ? m_elementMoments[idx] : m_ML[idx];
    };
    if (leftCant)
        M[2] = -endMomentAt(m_end[1]);
    if (rightCant)
        M[ns] = -endMomentAt(m_start[ns]);
    if (!(ns == 2 && (leftCant || rightCant))) {
        if (!m_system.solve(m_ctx.rotations, M)) {
            error(m_error, QStringLiteral("The continuity moments over the supports could not be found.\n"
                                          "Calculation Process Halted"));
            return;
        }
    }
    if (m_spanMomentsCount < 0)
        setUpSpanMoments(leftCant);
    const std::size_t spanCount = static_cast<std::size_t>(m_spanMomentsCount);
    for (std::size_t k = 0; k < spanCount; ++k) {
        SpanMoments& on = m_spanMoments[k];
        const int s = on.span;
        on.Cs = -M[s];
        on.Ce = M[s + 1];
        // products within 2^-500 .. 2^520 or 0 (see zeroMinusQuotient)
        on.byReciprocals = on.valuesByReciprocals && withinReciprocalRange(on.Cs, 0x1p250)
            && withinReciprocalRange(on.Ce, 0x1p250);
        // the shears of the moments at either end, as POINTLDS works them
        const double Vs = 0.0 - 1000.0 * on.Cs / on.L;
        const double Ve = 0.0 - 1000.0 * on.Ce / on.L;
        on.V = Vs + Ve;
        // the ends turn only for the cantilevers' deflections
        if (on.startPoint && (leftCant || rightCant)) {
            SpanElements::POINTLDS(SpanKind::Simple, on.L, 0.0, 0.0, 0.0, on.Cs, m_ctx.stiffness, m_ctx.rotations, s,
                                   true);
            SpanElements::POINTLDS(SpanKind::Simple, on.L, on.L, 0.0, 0.0, on.Ce, m_ctx.stiffness, m_ctx.rotations,
                                   s, true);
        }
        // the reactions of the supports at the span's end points, and the
        // shear step at its start (see addSpanMoments)
        if (importFrame)
            continue;
        if (on.startPoint) {
            addReaction(s, n, on.V);
            on.rightAt = rightAt(PointValueTable::ShearPart, on.first);
        }
        if (on.endPoint)
            addReaction(s + 1, n, -on.V);
    }
    addSupportMoments(m_spanMoments.data(), spanCount, !importFrame, m_D, m_ML, m_elementMoments, m_VL, m_VR);
    // cantilever deflections: the element's own, plus the turn of the
    // supporting span carried out to the point
    const double divisor = m_in.CantileverDivisor != 0.0 ? m_in.CantileverDivisor : 1.0;
    for (std::size_t idx = 0; (leftCant || rightCant) && idx < m_pts.size(); ++idx) {
        const locrange d = m_abs[idx];
        if (leftCant && d <= m_end[1]) {
            const double D = cantD[idx] / divisor + (m_end[1] - d) * m_ctx.rotations[2];
            m_D[idx] += D;
        } else if (rightCant && d >= m_start[ns]) {
            const double D = cantD[idx] - (d - m_start[ns]) * m_ctx.rotations[ns - 1 + 10];
            m_D[idx] += D;
        }
    }
}

bool Applier::setPTLoads(TCurLoadRec& load, int n, VariablesArray& vars, std::vector<Element>& out)
{
    const char16_t typ = typeLetter(load);
    LocationArray& locs = m_locs;
    locs.Count = 0;
    bool parsed = true;
    locationsOf(load, n, 0, load.AtEnd, m_in.Variables, locs, parsed);
    if (m_error)
        return false;
    if (locs.Count == 0)
        locs.Pos[static_cast<std::size_t>(locs.Count++)] = 0;
    if (typ == u'P' && m_in.Table && holds(load.Mag, "G42"))
        vars[g42] = m_in.Table->G4_val[2][n];
    double magnitude = 0.0;
    double eccentricity = 0.0;
    QString why;
    LoadLists::GetPointLoad(magnitude, load, vars, eccentricity, &why);
    if (!why.isEmpty()) {
        error(m_error, why + QStringLiteral(" in Point Load Formula"));
        return false;
    }
    if (!usableMagnitude(magnitude, n, load, m_error) || !usableMagnitude(magnitude * eccentricity, n, load, m_error))
        return false;
    for (int k = 0; k < locs.Count; ++k) {
        locrange pos = std::abs(locs.Pos[static_cast<std::size_t>(k)]);
        if ((typ == u'P' || typ == u'M') && pos == m_spans.TotLength)
            pos = m_spans.TotLength - 1;
        Element& e = out.emplace_back();
        PtLrec& el = e.point;
        el.LTyp.assign(QStringView(&typ, 1));
        el.Ptloc = pos;
        el.PtLoadBearLength = load.BearLength;
        el.PtLoadBearWidth = load.BearWidth;
        el.magnitude = load.MagnitudeText;
        el.LCN = n;
        el.PlotStep = load.NotTaper;
        el.G42 = vars[g42];
        if (typ == u'P')
            el.PtL = magnitude;
        else if (typ == u'M')
            el.PtM = magnitude;
        else if (typ == u'A') {
            el.PtA = magnitude;
            el.PtM = -(eccentricity * magnitude);
        }
    }
    return true;
}

const std::vector<TUDLSegment>& Applier::stretchesOf(const TCurLoadRec& load, int n, const std::vector<double>& mags,
                                              const VariablesArray& vars)
{
    LocationArray& locs = m_locs;
    locs.Count = 0;
    bool parsed = true;
    const MagnitudeWords& magnitude = magnitudeWordsOf(load, n);
    const int pllSpacing = magnitude.pll ? RealToInt::roundHalfEvenToInt(vars[spc]) : 0;
    std::vector<TUDLSegment>& stretches = m_stretches;
    stretches.clear();
    locationsOf(load, n, pllSpacing, load.AtEnd, vars, locs, parsed);
    if (m_error)
        return stretches;
    std::vector<locrange>& pos = m_stretchPositions;
    pos.clear();
    for (int k = 0; k < locs.Count; ++k)
        pos.push_back(std::abs(locs.Pos[static_cast<std::size_t>(k)]));
    const locrange total = m_spans.TotLength;
    const int words = magnitude.words;
    if (pos.empty()) {
        stretches.push_back({mags[0], mags.size() > 1 ? mags[1] : mags[0], 0, total});
    } else if (words <= 2) {
        const double w1 = mags[0];
        const double w2 = mags.size() > 1 ? mags[1] : mags[0];
        if (pos.size() % 2 == 1)
            pos.push_back(total);
        for (std::size_t k = 0; k + 1 < pos.size(); k += 2) {
            if (pos[k] <= pos[k + 1])
                stretches.push_back({w1, w2, pos[k], pos[k + 1]});
            else
                stretches.push_back({w2, w1, pos[k + 1], pos[k]});
        }
    } else {
        for (std::size_t k = 0; k + 1 < pos.size(); ++k) {
            if (pos[k] == pos[k + 1])
                continue;
            const double a = k < mags.size() ? mags[k] : mags.back();
            const double b = k + 1 < mags.size() ? mags[k + 1] : mags.back();
            if (pos[k] < pos[k + 1])
                stretches.push_back({a, b, pos[k], pos[k + 1]});
            else
                stretches.push_back({b, a, pos[k + 1], pos[k]});
        }
    }
    return stretches;
}

bool Applier::setUDLoads(TCurLoadRec& load, int n, VariablesArray& vars, std::vector<Element>& out)
{
    const char16_t typ = typeLetter(load);
    double g43v = 1.0;
    if (typ == u'U' && m_in.Table) {
        vars[pll] = m_in.Table->_PLL[n];
        g43v = m_in.Table->G4_val[3][n];
    } else {
        vars[pll] = 0.0;
    }
    vars[g43] = g43v <= 0.0 ? 1.0 : g43v;
    // every value of the record is written by the reading
    ParseResultRec& r = m_room->magnitudeValues;
    const int count = newkelvrapars::expand(load.Mag, vars, r, true);
    if (count == 0) {
        error(m_error, r.ParsErrMsg + QStringLiteral(" in Uniform Load Formula"));
        return false;
    }
    std::vector<double>& mags = m_magnitudes;
    mags.clear();
    for (int k = 1; k <= count; ++k) {
        mags.push_back(newkelvrapars::GetRealResult(k, r));
        if (!usableMagnitude(mags.back(), n, load, m_error))
            return false;
    }
    const std::vector<TUDLSegment>& stretches = stretchesOf(load, n, mags, vars);
    if (m_error)
        return false;
    if (stretches.empty() || stretches.front().StartLoc == stretches.front().EndLoc) {
        error(m_error, QStringLiteral("The start and end locations for a UDL are set to the same location.\n"
                                      "Please check the locations of all UDL's"));
        return false;
    }
    for (const TUDLSegment& st : stretches) {
        Element& e = out.emplace_back();
        e.isStretch = true;
        e.stretch = st;
    }
    return true;
}

void Applier::roofLiveLoad(TCurLoadRec& load, int n, VariablesArray& vars)
{
    const char16_t typ = typeLetter(load);
    vars[rll] = 1.0;
    vars[rls] = 1.0;
    const double factor = m_in.AreaFactor;
    double added = 0.0;
    LocationArray& locs = m_locs;
    locs.Count = 0;
    bool parsed = true;
    if (typ == u'A' || typ == u'P') {
        locationsOf(load, n, 0, load.AtEnd, m_in.Variables, locs, parsed);
        VariablesArray v = vars;
        v[g42] = 1.0;
        QString mag = load.Mag;
        if (mag.startsWith(u'A'))
            mag.remove(0, 1);
        const qsizetype at = mag.indexOf(u'@');
        if (at >= 0)
            mag.truncate(at);
        ParseResultRec r;
        const int c = newkelvrapars::expand(mag, v, r, true);
        const double m = c > 0 ? newkelvrapars::GetRealResult(c, r) : 0.0;
        added = std::max(1, locs.Count) * m * factor;
    } else if (typ == u'U') {
        // the roof over every stretch the load is applied over
        ParseResultRec r;
        const int c = newkelvrapars::expand(load.Mag, vars, r, true);
        std::vector<double>& mags = m_magnitudes;
        mags.clear();
        for (int k = 1; k <= c; ++k)
            mags.push_back(newkelvrapars::GetRealResult(k, r));
        if (!mags.empty()) {
            for (const TUDLSegment& st : stretchesOf(load, n, mags, vars))
                added += (st.EndLoc - st.StartLoc) / 1000.0 * (st.StartMag + st.EndMag) / 2.0 * factor;
        }
    }
    m_ctx.roofArea += added;
    double area = m_ctx.roofArea;
    if ((typ == u'A' || typ == u'P') && load.Mag.contains(QLatin1String("RLS"), Qt::CaseInsensitive)) {
        area = std::max(area, m_in.Variables[spn] * m_in.Variables[spc] / 1.0e6 * factor);
        vars[rls] = RoofLiveLoad(area);
    } else {
        vars[rll] = RoofLiveLoad(area);
        vars[rls] = 0.0;
    }
}

void Applier::applyLoad(TCurLoadRec& load, int n, VariablesArray& vars)
{
    const char16_t typ = typeLetter(load);
    if (magnitudeWordsOf(load, n).roofLoad) {
        if (m_in.LoadRecords && n - 1 < static_cast<int>(m_in.LoadRecords->size()))
            (*m_in.LoadRecords)[static_cast<std::size_t>(n - 1)] = {0.0, 0.0};
        roofLiveLoad(load, n, vars);
    }
    std::vector<Element>& elements = m_elements;
    elements.clear();
    if (typ == u'P' || typ == u'M' || typ == u'A') {
        if (!setPTLoads(load, n, vars, elements))
            return;
    } else if (typ == u'U' || typ == u'S') {
        if (!setUDLoads(load, n, vars, elements))
            return;
    } else {
        return;
    }
    beginCase(n);
    for (const Element& e : elements) {
        applyElement(e, n, load.ImportFrame, &e == &elements.front());
        // what was applied reaches the points, also when a load failed
        if (m_error)
            break;
    }
}

void Applier::combineMomentSupports()
{
    // the points in order, reached without walking the list
    for (std::size_t i = 0; i + 1 < m_pts.size(); ++i) {
        PointRec& first = *m_pts[i];
        if (!first.IsMomentSupport)
            continue;
        PointRec& second = *m_pts[i + 1];
        int k = 0;
        for (int s = 1; s <= m_spans.NumSpans + 1; ++s) {
            const locrange at = s == 1 ? 0 : m_end[s - 1];
            if (at == std::abs(first.dist)) {
                k = s;
                break;
            }
        }
        bool unused = false;
        TReactionRec* a = k ? GetReactionPtr(m_ctx, k, false, false, unused, m_in.Axis) : nullptr;
        TReactionRec* b = k ? GetReactionPtr(m_ctx, k + 1, false, false, unused, m_in.Axis) : nullptr;
        for (int n = 1; n <= 80; ++n) {
            if (a && b) {
                const double sum = a->Values[n] + b->Values[n];
                a->Values[n] = sum;
                b->Values[n] = sum;
            }
            // the shear inside the 1 mm gap is the shear right of the pair
            const double right = second.IntAct[Shear].Values[80 + n];
            first.IntAct[Shear].Values[80 + n] = right;
            second.IntAct[Shear].Values[n] = right;
        }
    }
}

void Applier::applyLoads()
{
    m_ctx.stiffness = {m_in.E, m_in.I};
    m_ctx.roofArea = 0.0;
    if (!(m_in.E > 0.0) || !(m_in.I > 0.0)) {
        error(m_error, QStringLiteral("The modulus of elasticity and the moment of inertia of the member "
                                      "must be greater than 0.\nCalculation Process Halted"));
        return;
    }
    for (int s = 1; s <= m_spans.NumSpans; ++s) {
        if (m_spans.Cont_span[s] == 0) {
            error(m_error, QStringLiteral("Span %1 of the member has a length of 0 mm.\nCalculation Process Halted").arg(s));
            return;
        }
    }
    if (!m_in.FirstLoads)
        return;
    // the continuity equations, the same for every element; the
    // cantilevers' roots take the moments of the cantilevers
    SpanElements::ContinuityInput continuity;
    continuity.numSpans = m_spans.NumSpans;
    for (int s = 1; s <= m_spans.NumSpans; ++s)
        continuity.lengths[s] = spanLength(m_spans, s);
    if (m_spans.NumSpans > 1) {
        continuity.fixed[2] = m_kind[1] == SpanKind::LeftCantilever;
        continuity.fixed[m_spans.NumSpans] = continuity.fixed[m_spans.NumSpans]
            || m_kind[static_cast<std::size_t>(m_spans.NumSpans)] == SpanKind::RightCantilever;
    }
    m_system = SpanElements::ContinuitySystem(continuity, m_ctx.stiffness);
    std::size_t mostPoints = 0;
    for (int s = 1; s <= m_spans.NumSpans; ++s) {
        SpanSetUp& sp = m_spanSetUp[s];
        sp.kind = m_kind[s];
        sp.start = m_start[s];
        sp.end = m_end[s];
        sp.L = sp.end - sp.start;
        sp.den = m_ctx.stiffness.EI6() * sp.L;
        if (sp.hasPoints)
            mostPoints = std::max(mostPoints, sp.count);
    }
    m_stretchLists = listsIn(m_stretchActions, mostPoints);
    m_pointLists = listsIn(m_pointActions, mostPoints);
    // the records stay where they are while the loads are applied; an axis
    // with no list is reported once here
    if (std::vector<TReactionRec>* list = GetSartReaction(m_ctx, m_in.Axis)) {
        for (TReactionRec& r : *list) {
            if (r.SupportNo >= 1 && r.SupportNo <= m_spans.NumSpans + 1 && !m_reaction[r.SupportNo])
                m_reaction[r.SupportNo] = &r;
        }
    }
    applyEach();
    m_points.values.clearCasesLeft();
    writeEndMoments();
    if (!m_error)
        combineMomentSupports();
}

void Applier::applyEach()
{
    VariablesArray vars = m_in.Variables;
    int n = 0;
    for (TCurLoadRec& load : *m_in.FirstLoads) {
        ++n;
        if (n > 80) {
            error(m_error, QStringLiteral("More than 80 base load cases cannot be calculated.\n"
                                          "Calculation Process Halted"));
            return;
        }
        if (!load.Calculate || !m_listed[n])
            continue;
        applyLoad(load, n, vars);
        if (m_error)
            return;
    }
}

} // namespace

SpanKind spanKind(const ContSpanRec& spans, int s)
{
    if (s < 1 || s > spans.NumSpans || spans.Cont_span[s] >= 0)
        return SpanKind::Simple;
    if (s == 1)
        return SpanKind::LeftCantilever;
    if (s == spans.NumSpans)
        return SpanKind::RightCantilever;
    return SpanKind::Simple;
}

double RoofLiveLoad(double area)
{
    if (area <= 0.0)
        return 0.25;
    return std::max(1.8 / area + 0.12, 0.25);
}

void disect_spans(LoadEngineContext& ctx, const QString& SpanText, ContSpanRec& Spans,
                  VariablesArray& Variables, bool& ErrorFlag, double Pitch, int Axis,
                  bool MakeReactions)
{
    static const QRegularExpression momentSupport(QStringLiteral("(^|[ ,;])[Rr](?=$|[ ,;])"));
    QString text = SpanText;
    if (text.contains(u'R') || text.contains(u'r'))
        text.replace(momentSupport, QStringLiteral("\\1 1 "));
    ParseResultRec r;
    std::vector<newkelvrapars::ResultUnit> units;
    const int count = newkelvrapars::expand(text, Variables, r, true, units);
    if (count == 0)
        return;
    if (count > SpanElements::kMaxSpans) {
        error(ErrorFlag, QStringLiteral("The span list %1 holds %2 spans; a member has at most %3 spans.")
                             .arg(SpanText)
                             .arg(count)
                             .arg(SpanElements::kMaxSpans));
        return;
    }
    const double cosPitch = std::cos(Pitch * kPi / 180.0);
    ContSpanRec fresh;
    qint64 total = 0;
    for (int k = 1; k <= count; ++k) {
        const QChar t = r.NumType.at(k - 1);
        double v = 0.0;
        // A length variable read in metres is metres whatever its size (the
        // rules for typed numbers would take a 12 m span, the integer 12, as
        // 12 mm and a 1 m one as the gap of a moment support); one scaled to
        // millimetres ("SPAN1*1000") is millimetres. Numbers follow the rules.
        const newkelvrapars::ResultUnit unit = units[static_cast<std::size_t>(k - 1)];
        if (unit == newkelvrapars::ResultUnit::Metres) {
            v = newkelvrapars::GetRealResult(k, r) * 1000.0;
        } else if (unit == newkelvrapars::ResultUnit::Millimetres) {
            v = newkelvrapars::GetRealResult(k, r);
        } else if (isUpperInt(t)) {
            const int i = r.IV[k];
            v = (i > 9 || i <= 0 || i == 1) ? i : i * 1000.0;
        } else {
            const double x = r.RV[k];
            v = std::abs(x) >= 10.0 ? x : x * 1000.0;
        }
        if (cosPitch != 0.0)
            v /= cosPitch;
        // a span no member can have is not cut down to one
        if (!(std::abs(v) <= locrangeMax)) {
            total = std::numeric_limits<qint64>::max();
            break;
        }
        const int len = RealToInt::roundHalfEvenToInt(v);
        fresh.Cont_span[k] = len;
        total += std::abs(static_cast<qint64>(len));
    }
    if (total > locrangeMax) {
        error(ErrorFlag, QStringLiteral("The span list %1 gives a member longer than the %2 mm a member can have.")
                             .arg(SpanText)
                             .arg(locrangeMax));
        return;
    }
    fresh.NumSpans = static_cast<quint8>(count);
    fresh.TotLength = static_cast<locrange>(total);
    Spans = fresh;
    Variables[spn] = Spans.TotLength;
    int positive = 0;
    for (int k = 1; k <= count; ++k) {
        const locrange L = Spans.Cont_span[k];
        if (L < 0) {
            Variables[k == 1 ? ohl : ohr] = -L;
        } else if (positive < 9) {
            Variables[span1 + positive] = L;
            ++positive;
        }
    }
    if (!MakeReactions)
        return;
    DisposeReactionData(ctx, Axis);
    if (Axis == 1 || Axis == 2)
        ctx.reactions[static_cast<std::size_t>(Axis)].reserve(static_cast<std::size_t>(count) + 1);
    for (int s = 1; s <= count + 1; ++s) {
        if (s == 1 && Spans.Cont_span[1] < 0)
            continue;
        if (s == count + 1 && count > 1 && Spans.Cont_span[count] < 0)
            continue;
        const bool pairSecond = s > 1 && Spans.Cont_span[s - 1] == 1;
        GetReactionPtr(ctx, s, true, pairSecond, ErrorFlag, Axis);
    }
}

void get_start_end_location(int SpanNo, locrange& Start, locrange& End, bool& ErrorFlag,
                            const ContSpanRec& Spans)
{
    if (SpanNo < 1 || SpanNo > 9) {
        error(ErrorFlag, QStringLiteral("While determinining the Start & end locations of the current span, the "
                                        "SPAN_N was found to be out of range"));
        return;
    }
    Start = 0;
    for (int s = 1; s < SpanNo; ++s)
        Start += std::abs(Spans.Cont_span[s]);
    End = Start + std::abs(Spans.Cont_span[SpanNo]);
}

std::vector<TReactionRec>* GetSartReaction(LoadEngineContext& ctx, int Axis)
{
    if (Axis != 1 && Axis != 2) {
        newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("No Axis Set in NewKelvraApld.GetSartReaction"));
        return nullptr;
    }
    return &ctx.reactions[static_cast<std::size_t>(Axis)];
}

void PutSartReaction(LoadEngineContext& ctx, std::vector<TReactionRec> Head, int Axis)
{
    if (Axis != 1 && Axis != 2) {
        newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("No Axis Set in NewKelvraApld.PutSartReaction"));
        return;
    }
    ctx.reactions[static_cast<std::size_t>(Axis)] = std::move(Head);
}

void DisposeReactionData(LoadEngineContext& ctx, int Axis)
{
    if (Axis == 1 || Axis == 2)
        ctx.reactions[static_cast<std::size_t>(Axis)].clear();
}

TReactionRec* GetReactionPtr(LoadEngineContext& ctx, int SupportNo, bool Create, bool PairSecond,
                             bool& ErrorFlag, int Axis)
{
    Q_UNUSED(ErrorFlag);
    std::vector<TReactionRec>* list = GetSartReaction(ctx, Axis);
    if (!list)
        return nullptr;
    for (TReactionRec& r : *list) {
        if (r.SupportNo == SupportNo)
            return &r;
    }
    if (Create && static_cast<int>(list->size()) < SupportNo && SupportNo >= 1 && SupportNo <= 255) {
        // made in its place: the record is large
        TReactionRec& r = list->emplace_back();
        r.SupportNo = static_cast<quint8>(SupportNo);
        r.PairSecond = PairSecond;
        return &r;
    }
    return nullptr;
}

double Reaction(LoadEngineContext& ctx, int SupportNo, int LoadCase, int BaseCaseCount,
                bool& ErrorFlag, double Pitch, bool DivideWhenFactorDiffers, bool DivideOtherwise,
                bool Factored, int Axis, const BLC_array& BaseFactors, const BLC_array& CombFactors)
{
    Q_UNUSED(LoadCase);
    TReactionRec* r = GetReactionPtr(ctx, SupportNo, false, false, ErrorFlag, Axis);
    if (!r)
        return 0.0;
    const double c = std::cos(Pitch * kPi / 180.0);
    double sum = 0.0;
    for (int n = 1; n <= std::min(BaseCaseCount, 80); ++n) {
        const double f = CombFactors[n];
        if (f == 0.0)
            continue;
        double term = r->Values[n] * (Factored ? f : 1.0);
        if (Pitch != 0.0 && c != 0.0) {
            const bool differs = f != BaseFactors[n];
            if ((DivideWhenFactorDiffers && differs) || (DivideOtherwise && !differs))
                term /= c;
            else
                term *= c;
        }
        sum += term;
    }
    return sum;
}

bool AddLoadLocations(LocationArray& Locations, int PLLSpacing, std::vector<locrange>* MarkList,
                      bool& ErrorFlag, bool AddMomentPoints, bool PullBackAtEnd,
                      const QString& LoadType, const ContSpanRec& Spans,
                      const VariablesArray& Variables, bool& Parsed, QString& LocationText)
{
    ParsedLocations parsed;
    parseLocations(LocationText, Spans, Variables, parsed);
    return PlaceLoadLocations(parsed, Locations, PLLSpacing, MarkList, ErrorFlag, AddMomentPoints, PullBackAtEnd,
                              LoadType.toUpper() == u"U", Spans, Parsed, LocationText);
}

bool PlaceLoadLocations(const ParsedLocations& Text, LocationArray& Locations, int PLLSpacing,
                        std::vector<locrange>* MarkList, bool& ErrorFlag, bool AddMomentPoints,
                        bool PullBackAtEnd, bool Distributed, const ContSpanRec& Spans, bool& Parsed,
                        QString& LocationText)
{
    return placeLocations(Text, Locations, PLLSpacing, MarkList, ErrorFlag, AddMomentPoints, PullBackAtEnd,
                          Distributed, Spans, Parsed, LocationText, &LocationText);
}

namespace {

bool placeLocations(const ParsedLocations& Text, LocationArray& Locations, int PLLSpacing,
                    std::vector<locrange>* MarkList, bool& ErrorFlag, bool AddMomentPoints, bool PullBackAtEnd,
                    bool Distributed, const ContSpanRec& Spans, bool& Parsed, const QString& LocationText,
                    QString* Placed)
{
    Parsed = true;
    const locrange total = Spans.TotLength;
    if (!Text.given)
        return false;
    const ParseResultRec& r = Text.result;
    const int count = Text.count;
    const bool centred = Text.centred;
    if (count == 0) {
        Parsed = false;
        // a text that reads but whose value overflows is refused rather
        // than left out unseen
        if (r.ParsErrMsg.startsWith(QLatin1String("Maths Error")) && r.ParsErrMsg.contains(QLatin1String(" range ")))
            error(ErrorFlag, QStringLiteral("The location %1 gives no position a member can have:\n%2\n"
                                            "Please check the locations of the loads")
                                 .arg(LocationText, r.ParsErrMsg.trimmed()));
        return false;
    }
    const int first = Locations.Count;
    auto add = [&](locrange p) {
        if (p < 0)
            p = total + p;
        return addLocation(Locations, p, ErrorFlag);
    };
    const bool isU = Distributed;
    if (Text.stepped) {
        const double start = centred ? total / 2 : newkelvrapars::GetRealResult(1, r);
        const double step = count > 1 ? newkelvrapars::GetRealResult(2, r) : 0.0;
        if (!withinMembers(start, LocationText, ErrorFlag) || !withinMembers(step, LocationText, ErrorFlag))
            return false;
        const int s0 = RealToInt::roundHalfEvenToInt(start);
        const int st = RealToInt::roundHalfEvenToInt(step);
        if (st <= 0) {
            if (!add(s0))
                return false;
        } else {
            for (qint64 p = s0; p <= total; p += st) {
                if (!add(static_cast<locrange>(p)))
                    return false;
            }
            if (centred) {
                for (qint64 p = s0 - st; p >= 0; p -= st) {
                    if (!add(static_cast<locrange>(p)))
                        return false;
                }
            }
        }
    } else if (PLLSpacing > 0 && count == 1 && (r.NumType.at(0) == u'R' || r.NumType.at(0) == u'r')) {
        const double v = r.RV[1];
        double centre = 0.0;
        if (std::abs(v) < 1.0) {
            centre = v * total;
        } else {
            locrange s0 = 0, L = 0;
            const int span = RealToInt::truncToInt(v);
            if (realSpan(Spans, span, s0, L))
                centre = s0 + (v - span) * L;
            else
                centre = total;
        }
        double a = centre - 500.0;
        double b = centre + 500.0;
        if (a < 0) {
            a = 0;
            b = std::min<double>(1000.0, total);
        }
        if (b > total) {
            b = total;
            a = std::max(0.0, total - 1000.0);
        }
        const int ia = RealToInt::roundHalfEvenToInt(a);
        const int ib = RealToInt::roundHalfEvenToInt(b);
        if (!add(ia) || !add(ib))
            return false;
        if (Placed)
            *Placed = QStringLiteral("%1 %2").arg(ia).arg(ib);
    } else {
        locrange previous = 0;
        for (int k = 1; k <= count; ++k) {
            const QChar t = r.NumType.at(k - 1);
            if (isUpperInt(t)) {
                const qint32 v = r.IV[k];
                if (v <= 0 || v > 9) {
                    // a value after a repeat count counts on from the one before
                    const qint64 at = t == u'i' ? qint64(previous) + v : qint64(v);
                    if (!withinMembers(static_cast<double>(at), LocationText, ErrorFlag))
                        return false;
                    if (at > 0 && at <= total) {
                        if (!add(static_cast<locrange>(at)))
                            return false;
                    } else if (at == 0) {
                        if (!add(0))
                            return false;
                    }
                    previous = static_cast<locrange>(at);
                } else if (v <= Spans.NumSpans) {
                    locrange s0 = 0, e0 = 0;
                    bool unused = false;
                    get_start_end_location(v, s0, e0, unused, Spans);
                    if (isU && !add(s0))
                        return false;
                    if (!add(e0))
                        return false;
                    previous = e0;
                }
            } else {
                // a relative value after this one counts on from its position
                const double v = r.RV[k];
                if (std::abs(v) < 1.0) {
                    previous = RealToInt::truncToInt(v * total);
                    if (!add(previous))
                        return false;
                    continue;
                }
                const int span = RealToInt::truncToInt(v);
                locrange s0 = 0, L = 0;
                if (span >= 1 && span <= 9 && realSpan(Spans, span, s0, L)) {
                    previous = RealToInt::truncToInt(s0 + (v - span) * L);
                    if (!add(previous))
                        return false;
                } else if (v > 9.0 || v < 0.0) {
                    // no span number: a position in mm
                    if (!withinMembers(v, LocationText, ErrorFlag))
                        return false;
                    previous = RealToInt::truncToInt(v);
                    if (!add(previous))
                        return false;
                } else {
                    if (k == 1)
                        break;
                    previous = total;
                    if (!add(total))
                        return false;
                }
            }
        }
    }
    if (Locations.Count == first)
        return false;
    const int last = Locations.Count;
    for (int k = first; k < last; ++k) {
        locrange& p = Locations.Pos[static_cast<std::size_t>(k)];
        if (PullBackAtEnd && p == total)
            p = total - 1;
        if (AddMomentPoints) {
            const locrange at = p;
            if (at - 2 > 0 || at > 0) {
                if (at - 2 >= 0) {
                    if (!addLocation(Locations, at - 2, ErrorFlag))
                        return true;
                    if (MarkList)
                        MarkList->push_back(at - 2);
                }
            }
            if (at + 2 <= total) {
                if (!addLocation(Locations, at + 2, ErrorFlag))
                    return true;
                if (MarkList)
                    MarkList->push_back(at + 2);
            }
        }
    }
    return true;
}

} // namespace

namespace {

std::vector<Element> loadElements(TCurLoadRec& Load, bool& ErrorFlag, const ContSpanRec& Spans,
                                  TCalcLoadReduct* ReductFactors, int LoadNumber, const VariablesArray& DesignValues)
{
    ApplyAllLoadsInput in;
    in.Spans = Spans;
    in.Variables = DesignValues;
    in.Table = ReductFactors;
    LoadEngineContext ctx;
    PointList points;
    std::vector<Element> out;
    VariablesArray vars = DesignValues;
    Applier applier(ctx, in, points, ErrorFlag);
    if (!applier.elementsOf(Load, std::clamp(LoadNumber, 1, 80), vars, out))
        out.clear();
    return out;
}

} // namespace

std::vector<PtLrec> SetPTLoads(TCurLoadRec& Load, bool& ErrorFlag, const ContSpanRec& Spans,
                               TCalcLoadReduct* ReductFactors, int LoadNumber, const VariablesArray& DesignValues)
{
    std::vector<PtLrec> points;
    const char16_t typ = typeLetter(Load);
    if (typ != u'A' && typ != u'P' && typ != u'M')
        return points;
    for (const Element& e : loadElements(Load, ErrorFlag, Spans, ReductFactors, LoadNumber, DesignValues))
        if (!e.isStretch)
            points.push_back(e.point);
    return points;
}

std::vector<TUDLSegment> SetUDLoads(TCurLoadRec& Load, bool& ErrorFlag, const ContSpanRec& Spans,
                                    TCalcLoadReduct* ReductFactors, int LoadNumber, const VariablesArray& DesignValues)
{
    std::vector<TUDLSegment> stretches;
    const char16_t typ = typeLetter(Load);
    if (typ != u'S' && typ != u'U')
        return stretches;
    for (const Element& e : loadElements(Load, ErrorFlag, Spans, ReductFactors, LoadNumber, DesignValues))
        if (e.isStretch)
            stretches.push_back(e.stretch);
    return stretches;
}

std::vector<RoofLiveLoadValues> RoofLiveLoadsOf(TCurLoadList& Loads, const ContSpanRec& Spans,
                                                TCalcLoadReduct* ReductFactors, const VariablesArray& DesignValues,
                                                double AreaFactor)
{
    ApplyAllLoadsInput in;
    in.FirstLoads = &Loads;
    in.Spans = Spans;
    in.Variables = DesignValues;
    in.Table = ReductFactors;
    in.AreaFactor = AreaFactor;
    in.BaseCaseList = BaseCaseListOf(static_cast<int>(std::min<std::size_t>(Loads.size(), 80)));
    LoadEngineContext ctx;
    PointList points;
    bool error = false;
    std::vector<RoofLiveLoadValues> out;
    Applier applier(ctx, in, points, error);
    applier.roofLiveLoads(out);
    return out;
}

namespace {

// the digits of the base case numbers 1 .. 80, number n at [n - 1]: made
// when the program is built, so texts over them stay good to its end
constexpr std::array<std::array<char16_t, 2>, 80> kCaseDigits = [] {
    std::array<std::array<char16_t, 2>, 80> digits{};
    for (int n = 1; n <= 80; ++n) {
        auto& d = digits[static_cast<std::size_t>(n - 1)];
        d = n < 10 ? std::array<char16_t, 2>{char16_t(u'0' + n), 0}
                   : std::array<char16_t, 2>{char16_t(u'0' + n / 10), char16_t(u'0' + n % 10)};
    }
    return digits;
}();

} // namespace

QStringList BaseCaseListOf(int count)
{
    // every list made once: a list handed out is shared, and its holder's
    // changes go to a copy of its own
    struct Lists {
        std::array<QStringList, 81> lists; // cases 1 .. c at [c]
        Lists()
        {
            QStringList texts;
            for (int n = 1; n <= 80; ++n) {
                const auto& d = kCaseDigits[static_cast<std::size_t>(n - 1)];
                texts << QString::fromRawData(reinterpret_cast<const QChar*>(d.data()), n < 10 ? 1 : 2);
                lists[static_cast<std::size_t>(n)] = texts;
                lists[static_cast<std::size_t>(n)].detach();
            }
        }
    };
    static const Lists made;
    return made.lists[static_cast<std::size_t>(std::clamp(count, 0, 80))];
}

PointList& ApplyAllLoads(LoadEngineContext& ctx, const ApplyAllLoadsInput& in, PointList& Points,
                         bool& ErrorFlag)
{
    Applier applier(ctx, in, Points, ErrorFlag);
    applier.buildPoints();
    if (ErrorFlag)
        return Points;
    applier.applyLoads();
    return Points;
}

} // namespace NewKelvraApld
