/*
 * Holds the load data of one member in DLD and gives access to it, turns its factor texts into
 * numbers, and moves it to and from a load data file. Indexes are 1-based; the accessors check
 * them, and one out of range reads as an empty or neutral value and writes nothing. Factors stay
 * as the text that was entered and are converted by ConvertReal when read. Load finds a record by
 * mark and axis and fills DLD; Save puts DLD back among the file's other records. Both leave the
 * reason for a failure in m_lastError, which each clears on entry.
 */
#include "core/load/TDynamicLoadData.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/DLDFile.h"
#include "core/load/newkelvrapars.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The two set names compared by text. Where a method tests for both, other text selects the
// serviceability set, so a misspelt name is not reported.
const QString kPS1 = QStringLiteral("PS1");
const QString kLS1 = QStringLiteral("LS1");

// Both ends count as inside.
bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// For texts whose errors are not reported: unreadable text comes back as 0.0, the same as empty
// text.
double readNumber(const QString& text)
{
    bool unused = false;
    return TDynamicLoadData::ConvertReal(text, unused);
}

// Reads L as "factor,limit,factor,limit,..." and returns the factor of the first pair whose limit
// is at least Span. With "1.2,5000,1.1" a span of 4000 or 5000 gives "1.2" and a span of 6000
// gives "1.1", since a pair without a limit fits any span.
QString selectFactor(QString L, int Span)
{
    struct Pair {
        QString factor;
        QString limit;
    };
    // At most five pairs are read; text after them is ignored. Pairs not reached keep an empty
    // factor and an empty limit.
    std::array<Pair, 5> pairs;
    for (Pair& p : pairs) {
        if (L.isEmpty())
            break;
        qsizetype comma = L.indexOf(u',');
        if (comma < 0) {
            p.factor = L;
            L.clear();
        } else {
            p.factor = L.left(comma);
            L.remove(0, comma + 1);
        }
        // A limit is taken only when a comma follows it. In "1.2,5000" the first pair has no
        // limit, so "1.2" holds for any span.
        comma = L.indexOf(u',');
        if (comma >= 0) {
            p.limit = L.left(comma);
            L.remove(0, comma + 1);
        }
    }
    QString chosen;
    bool found = false;
    for (const Pair& p : pairs) {
        // The empty limit is tested first so that it ends the search. The limits are not sorted
        // here: the first that fits wins, so a list has to run from short spans to long ones.
        if (p.limit.isEmpty() || KelvraCompString::Str_to_Int(p.limit) >= Span) {
            chosen = p.factor;
            found = true;
            break;
        }
    }
    // Two cases end here: all five pairs have limits below Span, or the pair that fits has no
    // factor, as with "1.2,5000," at a span of 6000.
    if (!found || chosen.isEmpty())
        return QStringLiteral("1.0");
    return chosen;
}

} // namespace

QString GetStrengthFact(const QString& list, int Span)
{
    return selectFactor(list, Span);
}

QString GetDeflectionFact(const QString& list, int Span)
{
    return selectFactor(list, Span);
}

// DataError is set on bad text but never cleared, so one flag can gather the errors of several
// calls; the caller must start it at false. Empty or blank text is 0.0 and no error.
double TDynamicLoadData::ConvertReal(QStringView text, bool& DataError)
{
    // A plain decimal, the usual factor or creep text ("1.10", "0", "2"):
    // its digits, 15 at most, make a whole number below 2^53 and its power
    // of ten is exact, so the one division rounds to the nearest double as
    // from_chars does. Anything else is read in full below.
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    quint64 whole = 0;
    int digits = 0;
    int point = -1; // digits before the decimal point
    bool plain = true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            // A very long run of digits can wrap this unsigned value, which does no harm because
            // the digit count below then turns the result down.
            whole = whole * 10 + (u - u'0');
            ++digits;
        } else if (u == u'.' && point < 0) {
            point = digits;
        } else {
            plain = false;
            break;
        }
    }
    // "1." and ".5" are left to from_chars, as is a 16th digit
    if (plain && digits > 0 && digits <= 15 && point != 0 && point != digits) {
        // "1.10" gives whole = 110, digits = 3 and point = 1, so 110 / 10^2 = 1.1. With no point
        // the whole number is the value.
        const double value = static_cast<double>(whole);
        return point < 0 ? value : value / powersOfTen[digits - point];
    }
    char buffer[64];
    int n = 0;
    for (QChar c : text) {
        // Spaces are dropped wherever they stand, so "1 000.5" reads as 1000.5.
        if (c == u' ')
            continue;
        // The limit counts characters other than spaces: 64 fit and the next is an error, which
        // keeps the write below inside the buffer.
        if (c.unicode() >= 128 || n >= static_cast<int>(sizeof buffer)) {
            DataError = true;
            return 0.0;
        }
        buffer[n++] = static_cast<char>(c.unicode());
    }
    if (n == 0)
        return 0.0;
    const char* first = buffer;
    // from_chars takes a leading minus but no plus, so a plus is stepped over. In "+-5" it is left
    // in place so that the text is refused.
    if (*first == '+' && n > 1 && buffer[1] != '-')
        ++first;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, buffer + n, v, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "12x" and "1,5" are caught by the
    // end test. It also accepts "inf" and "nan", which the isfinite test turns down.
    if (ec != std::errc() || end != buffer + n || !std::isfinite(v)) {
        DataError = true;
        return 0.0;
    }
    return v;
}

void TDynamicLoadData::ClearData()
{
    DLD = TDLD{};
}

// BaseCaseFrom is kept outside DLD, so ClearData leaves it alone and Save does not write it.
void TDynamicLoadData::ClearBaseCaseFrom()
{
    BaseCaseFrom = {};
}

void TDynamicLoadData::ClearBaseLoads()
{
    DLD.BaseLoads = {};
}

void TDynamicLoadData::ClearCombined()
{
    DLD.CombFactors = {};
}

// A stored count outside the range reads as 0 instead of being cut to the limit, so a loop from 1
// to this count stays inside the table.
qint8 TDynamicLoadData::GetNumOfBaseLoadCases() const
{
    return inRange(DLD.NumOfBaseLoadCases, 0, TDLD::MaxBaseCases)
        ? static_cast<qint8>(DLD.NumOfBaseLoadCases)
        : qint8(0);
}

// LSServiceablilty matters only when DesignLS is true; otherwise the permissible stress count is
// returned.
qint8 TDynamicLoadData::GetNumOfCombinations(bool DesignLS, bool LSServiceablilty) const
{
    const qint32 n = !DesignLS ? DLD.NumOfCombinedCases
        : (LSServiceablilty ? DLD.LSServiceNumOfCombinedCases : DLD.LSStrengthNumOfCombinedCases);
    return inRange(n, 0, TDLD::MaxCombinations) ? static_cast<qint8>(n) : qint8(0);
}

// PutNumOfCombinations with its arguments the other way round.
void TDynamicLoadData::PutNumOfCombinedCases(qint8 cnt, const QString& DType)
{
    PutNumOfCombinations(DType, cnt);
}

// S is stored unchecked; GetNumOfCombinations checks the range when the count is read.
void TDynamicLoadData::PutNumOfCombinations(const QString& DType, int S)
{
    if (DType == kPS1)
        DLD.NumOfCombinedCases = S;
    else if (DType == kLS1)
        DLD.LSStrengthNumOfCombinedCases = S;
    else
        DLD.LSServiceNumOfCombinedCases = S;
}

int TDynamicLoadData::GetNumofSystemFactors(int i) const
{
    return inRange(i, 1, 2) ? DLD.NumOfSystemFactors[i] : 0;
}

void TDynamicLoadData::PutNumofSystemFactors(int i, int S)
{
    // The count is stored in 8 bits. Clamping keeps 200 as 127, where a plain cast would turn it
    // into -56.
    if (inRange(i, 1, 2))
        DLD.NumOfSystemFactors[i] = static_cast<qint8>(std::clamp(S, -128, 127));
}

// The one place where a base case number is checked. The base case accessors go through it and
// take null as "no such case": getters then return an empty text or false, and setters do nothing.
WykBaseCaseRec* TDynamicLoadData::baseCase(int Cnt)
{
    return inRange(Cnt, 1, TDLD::MaxBaseCases) ? &DLD.BaseLoads[Cnt] : nullptr;
}

const WykBaseCaseRec* TDynamicLoadData::baseCase(int Cnt) const
{
    return inRange(Cnt, 1, TDLD::MaxBaseCases) ? &DLD.BaseLoads[Cnt] : nullptr;
}

QString TDynamicLoadData::GetBaseTyp(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b ? b->_typ.toQString() : QString();
}

void TDynamicLoadData::PutBaseTyp(int Cnt, const QString& S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->_typ = S;
}

QString TDynamicLoadData::GetBaseMag(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b ? b->_mag : QString();
}

void TDynamicLoadData::PutBaseMag(int Cnt, const QString& S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->_mag = S;
}

QString TDynamicLoadData::GetBaseLoc(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b ? b->_Loc : QString();
}

void TDynamicLoadData::PutBaseLoc(int Cnt, const QString& S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->_Loc = S;
}

QString TDynamicLoadData::GetBasePos(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b ? b->_Pos.toQString() : QString();
}

void TDynamicLoadData::PutBasePos(int Cnt, const QString& S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->_Pos = S;
}

QString TDynamicLoadData::GetBaseJ2S(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b ? b->_j2S.toQString() : QString();
}

// The text GetJ2 uses at a moisture of 15 or less.
void TDynamicLoadData::PutBasej2S(int Cnt, const QString& S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->_j2S = S;
}

// The text GetJ2 uses at a moisture of 25 or more; between 15 and 25 it blends this one with _j2S.
void TDynamicLoadData::PutBasej2US(int Cnt, const QString& S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->_j2US = S;
}

bool TDynamicLoadData::GetApplyJ2(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b && b->ApplyJ2;
}

void TDynamicLoadData::PutBaseApplyJ2(int Cnt, bool S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->ApplyJ2 = S;
}

QString TDynamicLoadData::GetBaseMagnitude(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b ? b->_magnitude : QString();
}

bool TDynamicLoadData::GetBaseCalculate(int Cnt) const
{
    const WykBaseCaseRec* b = baseCase(Cnt);
    return b && b->_calculate;
}

void TDynamicLoadData::PutBaseCalculate(int Cnt, bool S)
{
    if (WykBaseCaseRec* b = baseCase(Cnt))
        b->_calculate = S;
}

// Sets the fields of one base case together, except ApplyJ2, which keeps its value and has its own
// setter.
void TDynamicLoadData::PutBaseLoads(int Cnt, const QString& typ, const QString& Mag,
                                    const QString& Loc, const QString& Position,
                                    const QString& J2S, const QString& J2US,
                                    const QString& Magnitude, bool calculate)
{
    WykBaseCaseRec* b = baseCase(Cnt);
    if (!b)
        return;
    b->_typ = typ;
    b->_mag = Mag;
    b->_Loc = Loc;
    b->_Pos = Position;
    b->_j2S = J2S;
    b->_j2US = J2US;
    b->_magnitude = Magnitude;
    b->_calculate = calculate;
}

QString TDynamicLoadData::GetBaseCaseFrom(int S, int BC) const
{
    if (!inRange(S, 1, 2) || !inRange(BC, 1, 80))
        return {};
    return BaseCaseFrom[S][BC];
}

// Here S is the text and i the first index, which GetBaseCaseFrom calls S.
void TDynamicLoadData::PutBaseCaseFrom(const QString& S, int i, int BC)
{
    if (inRange(i, 1, 2) && inRange(BC, 1, 80))
        BaseCaseFrom[i][BC] = S;
}

// Picks the record of combination Kase in the set DType names, or null when Kase is out of range.
// The pointer leads into DLD, so a later Load or ClearData changes what it shows.
CombFactorRec* TDynamicLoadData::combination(int Kase, const QString& DType)
{
    if (!inRange(Kase, 1, TDLD::MaxCombinations))
        return nullptr;
    if (DType == kPS1)
        return &DLD.CombFactors[Kase];
    if (DType == kLS1)
        return &DLD.LSStrengthCombFactors[Kase];
    return &DLD.LSServiceCombFactors[Kase];
}

const CombFactorRec* TDynamicLoadData::combination(int Kase, const QString& DType) const
{
    // The cast is only there to share the selection: the other overload works out an address and
    // writes nothing.
    return const_cast<TDynamicLoadData*>(this)->combination(Kase, DType);
}

const CombFactorRec* TDynamicLoadData::combination(int Kase, DesignSet Set) const
{
    if (!inRange(Kase, 1, TDLD::MaxCombinations))
        return nullptr;
    switch (Set) {
    // Picks the same records as the text overload, without comparing strings.
    case DesignSet::PermissibleStress:
        return &DLD.CombFactors[Kase];
    case DesignSet::Strength:
        return &DLD.LSStrengthCombFactors[Kase];
    case DesignSet::Serviceability:
        break;
    }
    return &DLD.LSServiceCombFactors[Kase];
}

QString TDynamicLoadData::GetCFstr(int Kase, int cnt, const QString& DType) const
{
    const CombFactorRec* c = combination(Kase, DType);
    if (!c || !inRange(cnt, 1, TDLD::MaxBaseCases))
        return {};
    return c->Factor[cnt];
}

void TDynamicLoadData::PutCFstr(int Kase, int Cnt, const QString& Fact, const QString& DType)
{
    CombFactorRec* c = combination(Kase, DType);
    if (c && inRange(Cnt, 1, TDLD::MaxBaseCases))
        c->Factor[Cnt] = Fact;
}

// A combination or base case out of range gives 0.0 and leaves DataError as it was, so it cannot
// be told from a factor of zero.
double TDynamicLoadData::GetCF(int Kase, int Cnt, const QString& DType, bool& DataError) const
{
    const CombFactorRec* c = combination(Kase, DType);
    if (!c || !inRange(Cnt, 1, TDLD::MaxBaseCases))
        return 0.0;
    return ConvertReal(c->Factor[Cnt].view(), DataError);
}

void TDynamicLoadData::PutCF(int Kase, int Cnt, const QString& DType, double S)
{
    // The factor is kept as text, so GetCF later returns only the digits that Real_to_str wrote.
    PutCFstr(Kase, Cnt, KelvraCompString::Real_to_str(S, 0.0, 2, 2), DType);
}

QString TDynamicLoadData::GetK1str(int kase, const QString& DType) const
{
    const CombFactorRec* c = combination(kase, DType);
    return c ? c->K1.toQString() : QString();
}

void TDynamicLoadData::PutK1str(int Kase, const QString& K1, const QString& DType)
{
    if (CombFactorRec* c = combination(Kase, DType))
        c->K1 = K1;
}

double TDynamicLoadData::GetK1(int Kase, const QString& DType, bool& DataError) const
{
    // every text but "PS1" reads the strength set
    return ConvertReal(GetK1str(Kase, DType == kPS1 ? kPS1 : kLS1), DataError);
}

QString TDynamicLoadData::GetSFstr(int z, const QString& DType) const
{
    const CombFactorRec* c = combination(z, DType);
    return c ? c->SF.toQString() : QString();
}

// DType comes before the text here, but after it in PutK1str and PutCFstr. Both are QStrings, so
// swapped arguments would still compile.
void TDynamicLoadData::PutSFstr(int z, const QString& DType, const QString& S)
{
    if (CombFactorRec* c = combination(z, DType))
        c->SF = S;
}

QString TDynamicLoadData::GetDFstr(int z, const QString& DType) const
{
    // every text but "PS1" reads the serviceability set
    const CombFactorRec* c = combination(z, DType == kPS1 ? kPS1 : QStringLiteral("LS2"));
    return c ? c->DF.toQString() : QString();
}

void TDynamicLoadData::PutDFstr(int z, const QString& DType, const QString& S)
{
    // The same choice of set as in GetDFstr, so a text written under "LS1" is read back under
    // "LS1", though it is held in the serviceability set.
    if (CombFactorRec* c = combination(z, DType == kPS1 ? kPS1 : QStringLiteral("LS2")))
        c->DF = S;
}

void TDynamicLoadData::PutDefNum(int cnt, const QString& Sys, const QString& DType)
{
    if (!inRange(cnt, 1, TDLD::MaxCombinations))
        return;
    if (DType == kPS1)
        DLD.DeflectionNumber[cnt] = Sys;
    else if (DType == kLS1)
        DLD.LSStrengthDeflectionNumber[cnt] = Sys;
    else
        DLD.LSServiceDeflectionNumber[cnt] = Sys;
}

int TDynamicLoadData::GetDefNumInt(int cnt, const QString& Dtype) const
{
    if (!inRange(cnt, 1, TDLD::MaxCombinations))
        return 0;
    const QString text = Dtype == kPS1 ? DLD.DeflectionNumber[cnt].toQString()
                                       : DLD.LSServiceDeflectionNumber[cnt].toQString();
    // With no number entered a combination refers to itself: combination 3 gives 3. This differs
    // from the 0 returned for a combination out of range.
    if (text.isEmpty())
        return cnt;
    return KelvraCompString::Str_to_Int(text);
}

QString TDynamicLoadData::GetSysFactEQN(int Num, int I) const
{
    if (!inRange(Num, 1, TDLD::MaxSystemFactors) || !inRange(I, 1, 2))
        return {};
    return DLD.SystemFactor[Num][I];
}

void TDynamicLoadData::PutSysFactEQN(int Num, int I, const QString& S)
{
    if (inRange(Num, 1, TDLD::MaxSystemFactors) && inRange(I, 1, 2))
        DLD.SystemFactor[Num][I] = S;
}

// Kase is the number of a system factor here: GetSysFactor reads this row when a combination
// refers to that factor.
bool TDynamicLoadData::GetSFcheck(int Kase, StressType S) const
{
    return inRange(Kase, 1, 15) && DLD.ApplySysFactor[Kase][S];
}

void TDynamicLoadData::PutSFcheck(int Kase, StressType S, bool V)
{
    if (inRange(Kase, 1, 15))
        DLD.ApplySysFactor[Kase][S] = V;
}

// Kase is the number of a load combination here. GetSysFactor also writes these flags, so they can
// change without PutSFcheckLC being called.
bool TDynamicLoadData::GetSFcheckLC_(int Kase, StressType S) const
{
    return inRange(Kase, 1, 15) && DLD.ApplySysFactorLC[Kase][S];
}

void TDynamicLoadData::PutSFcheckLC(int Kase, StressType S, bool V)
{
    if (inRange(Kase, 1, 15))
        DLD.ApplySysFactorLC[Kase][S] = V;
}

// Works out the system factor of combination Lcomb, for strength when Opt is 1 and for deflection
// otherwise. The entry is either a single digit 1 to 9 naming a system factor, or the factor
// itself. It is not const: it can overwrite the combination's stress flags in DLD, and lc is set
// only when the entry names a system factor.
double TDynamicLoadData::GetSysFactor(int Lcomb, quint8 Opt, int& lc, const QString& Dtype,
                                      int Span, const VariablesArray& DesignVals, bool& DataError)
{
    Q_UNUSED(DataError);
    // Outside "PS1" the set follows Opt and not Dtype, because the strength set is read for SF and
    // the serviceability set for DF.
    const CombFactorRec* c = combination(Lcomb, Dtype == kPS1 ? kPS1 : (Opt == 1 ? kLS1 : QStringLiteral("LS2")));
    if (!c)
        return 1.0;
    const QString R = Opt == 1 ? c->SF.toQString() : c->DF.toQString();
    if (R.isEmpty())
        return 1.0;
    const double v = readNumber(R);
    double factor = 1.0;
    // The length decides: "2" names system factor 2, while "2.0" and "1.15" are factors in their
    // own right. "0" or a single letter reads as 0 and is not a reference.
    const bool reference = R.size() == 1 && v != 0.0;
    if (reference && inRange(static_cast<int>(v), 1, 9)) {
        const int n = static_cast<int>(v);
        lc = n;
        if (Opt == 1) {
            // The combination takes over the flags of the system factor it names, so they state
            // which stress types this factor applies to.
            for (int s = Fbend; s <= FjntShr; ++s)
                DLD.ApplySysFactorLC[Lcomb][s] = DLD.ApplySysFactor[n][s];
        }
        const QString list = inRange(Opt, 1, 2) ? DLD.SystemFactor[n][Opt].toQString() : QString();
        const QString selected = Opt == 1 ? GetStrengthFact(list, Span) : GetDeflectionFact(list, Span);
        // The parser is handed a copy, so the caller's design values stay as they are.
        VariablesArray copy = DesignVals;
        ParseResultRec result;
        newkelvrapars::expand(selected.left(40), copy, result, true);
        // An expression that cannot be parsed counts as a factor of 1, but lc and the flags have
        // already been set by then.
        if (!result.ParsErrMsg.isEmpty())
            return 1.0;
        factor = newkelvrapars::GetRealResult(1, result);
    } else if (!reference) {
        factor = v == 0.0 ? 1.0 : v;
        // A factor entered directly names no system factor whose flags could be copied, so it is
        // applied to each stress type from Fbend to FjntShr.
        if (factor != 1.0) {
            for (int s = Fbend; s <= FjntShr; ++s)
                DLD.ApplySysFactorLC[Lcomb][s] = true;
        }
    }
    // A negative deflection factor stands for the inverse cube of its size: -2 gives 1 / 2^3 =
    // 0.125. This must come before the zero test, which then sees the final value.
    if (Opt == 2 && factor < 0.0)
        factor = 1.0 / std::pow(-factor, 3);
    if (factor == 0.0)
        factor = 1.0;
    return factor;
}

double TDynamicLoadData::GetSFreal(int cnt, int& lc, const QString& Dtype, int Length,
                                   const VariablesArray& DesignVals, bool& DataError)
{
    return GetSysFactor(cnt, 1, lc, Dtype, Length, DesignVals, DataError);
}

double TDynamicLoadData::GetDFreal_(int cnt, int& lc, const QString& Dtype, int Length,
                                    const VariablesArray& DesignVals, bool& DataError)
{
    return GetSysFactor(cnt, 2, lc, Dtype, Length, DesignVals, DataError);
}

void TDynamicLoadData::PutDeflectionLim(int Typ, int Kase, double MaxStr, double RatStr,
                                        double CantMaxStr)
{
    if (!inRange(Typ, 1, 2) || !inRange(Kase, 1, 15))
        return;
    DeflectionLimRec& r = DLD.DeflectionLim[Typ][Kase];
    r.Max = MaxStr;
    // range-checked: a ratio beyond the 32-bit range reads as 0 (no limit)
    r.Ratio = RealToInt::truncToInt(RatStr);
    r.CantMax = CantMaxStr;
}

double TDynamicLoadData::GetAllowDeflect(int Typ, int Kase) const
{
    return inRange(Typ, 1, 2) && inRange(Kase, 1, 15) ? DLD.DeflectionLim[Typ][Kase].Max : 0.0;
}

double TDynamicLoadData::GetAllowDeflectRatio(int Typ, int Kase) const
{
    return inRange(Typ, 1, 2) && inRange(Kase, 1, 15) ? DLD.DeflectionLim[Typ][Kase].Ratio : 0.0;
}

double TDynamicLoadData::GetAllowDeflectCant(int Typ, int Kase) const
{
    return inRange(Typ, 1, 2) && inRange(Kase, 1, 15) ? DLD.DeflectionLim[Typ][Kase].CantMax : 0.0;
}

// A limit of 0 is shown as blank, and so is an index out of range, since GetAllowDeflect returns 0
// for it.
QString TDynamicLoadData::GetDeflectMaxStr(int Typ, int Kase) const
{
    const double v = GetAllowDeflect(Typ, Kase);
    return v == 0.0 ? QString() : KelvraCompString::Real_to_str(v, 0.0, 2, 2);
}

QString TDynamicLoadData::GetAllowDeflectCantStr(int Typ, int Kase) const
{
    const double v = GetAllowDeflectCant(Typ, Kase);
    return v == 0.0 ? QString() : KelvraCompString::Real_to_str(v, 0.0, 2, 2);
}

QString TDynamicLoadData::GetDeflectRatioStr(int Typ, int Kase) const
{
    if (!inRange(Typ, 1, 2) || !inRange(Kase, 1, 15))
        return {};
    const qint32 r = DLD.DeflectionLim[Typ][Kase].Ratio;
    return r == 0 ? QString() : KelvraCompString::Int_to_Str(r);
}

// j2 is the first text up to a moisture of 15, the second from 25, and a straight line between
// them: with 2 and 3 at a moisture of 20 it is 2 + (3 - 2) / 10 * 5 = 2.5.
double TDynamicLoadData::GetJ2(int BCase, int LComb, double Moisture, bool& DataError) const
{
    Q_UNUSED(LComb);
    const WykBaseCaseRec* b = baseCase(BCase);
    if (!b)
        return 1.0;
    double j2 = 0.0;
    if (Moisture <= 15.0) {
        j2 = ConvertReal(b->_j2S.view(), DataError);
    } else if (Moisture >= 25.0) {
        j2 = ConvertReal(b->_j2US.view(), DataError);
    } else {
        const double s = ConvertReal(b->_j2S.view(), DataError);
        const double u = ConvertReal(b->_j2US.view(), DataError);
        j2 = s + (u - s) / 10.0 * (Moisture - 15.0);
    }
    // The clamp also covers empty or unreadable text, which converts to 0 and so becomes 1.0.
    return std::clamp(j2, 1.0, 3.0);
}

namespace {

// Marks are held cut to 15 characters, so the mark asked for is cut too. Two marks that agree in
// their first 15 characters are the same record.
bool sameRecord(const TDLD& d, const QString& mark, LoadAxis axis)
{
    return d.Mark.toQString() == mark.left(15) && d.Axis == axis;
}

} // namespace

// False alone does not mean a failure: with m_lastError empty, the file does not exist or holds no
// such record. True can come with a text in m_lastError, when the record was found but the file
// could not be upgraded.
bool TDynamicLoadData::Load(const QString& FPath, const QString& FName, const QString& Mark, LoadAxis Axis)
{
    m_lastError.clear();
    const QString path = DLDFile::fileName(FPath, FName);
    if (!QFile::exists(path))
        return false;
    QByteArray bytes;
    QString why;
    // Captures by reference, so the message holds what `why` says at the moment of the call.
    const auto unreadable = [&] {
        m_lastError = QStringLiteral("The load data file %1 could not be read: %2").arg(path, why);
        ClearData();
        return false;
    };
    if (!DLDFile::readFileBytes(path, bytes, why))
        return unreadable();
    if (DLDFile::versionOf(bytes) == DLDFile::CurrentVersion) {
        // the file is read once; only the record asked for is kept
        std::vector<DLDFile::RecordExtent> extents;
        if (!DLDFile::indexRecords(bytes, extents, why))
            return unreadable();
        for (const DLDFile::RecordExtent& e : extents) {
            if (e.mark == Mark.left(15) && e.axis == Axis) {
                if (!DLDFile::readRecord(bytes, e, DLD, why))
                    return unreadable();
                return true;
            }
        }
        // The file was read but has no such record; clearing keeps the loads of an earlier mark
        // from passing as this one's.
        ClearData();
        return false;
    }
    DLDFile::Contents contents;
    if (!DLDFile::readBytes(bytes, contents, why))
        return unreadable();
    // this load sees what every later load of the upgraded file sees
    contents.records = DLDFile::asStored(contents.records);
    // Loading an older layout rewrites the file in the current one. A failure here is reported but
    // does not end the load, since the records are already in memory.
    if (!DLDFile::writeFile(path, contents.records, why, DLDFile::eightBitFile(FName))) {
        m_lastError = QStringLiteral("The load data file %1 could not be brought up to date: %2\n"
                                     "The file was left as it was.")
                          .arg(path, why);
        newkelvrawerr::DesignCheckErr(nullptr, m_lastError);
    }
    for (const TDLD& d : contents.records) {
        if (sameRecord(d, Mark, Axis)) {
            DLD = d;
            return true;
        }
    }
    ClearData();
    return false;
}

bool TDynamicLoadData::Save(const QString& FPath, const QString& FName, const QString& Mark, LoadAxis Axis,
                            bool EightBit)
{
    m_lastError.clear();
    // The record is filed under the mark and axis passed in, whatever DLD held before. DLD keeps
    // them even when the save then fails.
    DLD.Mark = Mark.left(15);
    DLD.Axis = Axis;
    const QString path = DLDFile::fileName(FPath, FName);
    const bool eightBit = EightBit || DLDFile::eightBitFile(FName);
    QString why;
    const auto unreadable = [&] {
        // never replace a file we could not read with this one record
        m_lastError = QStringLiteral("The load data file %1 could not be read: %2\n"
                                     "The load data of mark %3 was not saved and the file was left as it is.")
                          .arg(path, why, Mark);
        newkelvrawerr::DesignCheckErr(nullptr, m_lastError);
        return false;
    };
    QByteArray out;
    if (QFile::exists(path)) {
        QByteArray bytes;
        if (!DLDFile::readFileBytes(path, bytes, why))
            return unreadable();
        if (DLDFile::versionOf(bytes) == DLDFile::CurrentVersion) {
            // read once, rewrite once: the other records go over as they are
            std::vector<DLDFile::RecordExtent> extents;
            if (!DLDFile::indexRecords(bytes, extents, why))
                return unreadable();
            // Stays -1 when no record in the file has this mark and axis.
            int replace = -1;
            for (std::size_t i = 0; i < extents.size(); ++i) {
                if (extents[i].mark == Mark.left(15) && extents[i].axis == Axis) {
                    replace = static_cast<int>(i);
                    break;
                }
            }
            out = DLDFile::withRecord(bytes, extents, replace, DLD, eightBit);
        } else {
            // an older layout is matched as the upgraded file will hold it
            DLDFile::Contents contents;
            if (!DLDFile::readBytes(bytes, contents, why))
                return unreadable();
            std::vector<TDLD> records = DLDFile::asStored(contents.records);
            bool replaced = false;
            for (TDLD& d : records) {
                if (sameRecord(d, Mark, Axis)) {
                    d = DLD;
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                records.push_back(DLD);
            out = DLDFile::toBytes(records, eightBit);
        }
    } else {
        // There is no file yet, so the new one holds this record alone.
        out = DLDFile::toBytes({DLD}, eightBit);
    }
    if (!DLDFile::writeBytes(path, out, why)) {
        m_lastError = QStringLiteral("The load data file %1 could not be written: %2\n"
                                     "The file was left as it was.")
                          .arg(path, why);
        newkelvrawerr::DesignCheckErr(nullptr, m_lastError);
        return false;
    }
    return true;
}

// Works on the file only; DLD is not changed. A file that does not exist counts as success, since
// there is nothing to delete.
bool TDynamicLoadData::DeleteMark(const QString& FPath, const QString& FName, const QString& Mark)
{
    m_lastError.clear();
    const QString path = DLDFile::fileName(FPath, FName);
    if (!QFile::exists(path))
        return true;
    DLDFile::Contents contents;
    QString why;
    if (!DLDFile::readFile(path, contents, why)) {
        m_lastError = QStringLiteral("The load data file %1 could not be read: %2").arg(path, why);
        return false;
    }
    std::vector<TDLD> kept;
    for (const TDLD& d : contents.records) {
        // Only the mark is compared, not the axis as in sameRecord, so the mark's records for each
        // axis go together.
        if (d.Mark.toQString() != Mark.left(15))
            kept.push_back(d);
    }
    // When no record is left the file itself is removed, and a later Load then finds no file
    // instead of an empty one.
    if (kept.empty()) {
        if (!QFile::remove(path)) {
            m_lastError = QStringLiteral("The load data file %1 could not be deleted").arg(path);
            return false;
        }
        return true;
    }
    if (!DLDFile::writeFile(path, kept, why, DLDFile::eightBitFile(FName))) {
        m_lastError = QStringLiteral("The load data file %1 could not be written: %2\n"
                                     "The file was left as it was.")
                          .arg(path, why);
        newkelvrawerr::DesignCheckErr(nullptr, m_lastError);
        return false;
    }
    return true;
}
