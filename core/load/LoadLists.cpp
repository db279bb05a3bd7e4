#include "core/load/LoadLists.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/SharedText.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ListRoom {

namespace {

// The shelves a thread keeps blocks on, whose blocks a Release frees at
// the thread's end; it is made with the first shelf listed.
struct Listed {
    static constexpr int Most = 8;
    int count = 0;
    std::array<Shelf*, Most> shelves{};
    bool gone = false; // the thread is ending: blocks go back to the heap
};
constinit thread_local Listed t_listed;

struct Release {
    ~Release()
    {
        for (int k = 0; k < t_listed.count; ++k) {
            Shelf& shelf = *t_listed.shelves[static_cast<std::size_t>(k)];
            for (int i = 0; i < shelf.count; ++i)
                ::operator delete(shelf.blocks[static_cast<std::size_t>(i)]);
            shelf.count = 0;
        }
        t_listed.gone = true;
    }
};

// Whether the shelf's blocks are freed at the thread's end, listing it
// when there is room.
bool listed(Shelf& shelf)
{
    Listed& listed = t_listed;
    if (shelf.listed)
        return true;
    if (listed.count == Listed::Most)
        return false;
    if (listed.count == 0) {
        thread_local Release release;
        (void)release;
    }
    listed.shelves[static_cast<std::size_t>(listed.count++)] = &shelf;
    shelf.listed = true;
    return true;
}

} // namespace

Q_NEVER_INLINE void keep(Shelf& shelf, void* block, std::size_t bytes) noexcept
{
    if (block && !t_listed.gone && shelf.count == 0 && listed(shelf)) {
        shelf.size = bytes;
        shelf.blocks[0] = block;
        shelf.count = 1;
        return;
    }
    ::operator delete(block);
}

} // namespace ListRoom

namespace LoadLists {

namespace {

const QString kTaperLoad = QStringLiteral("TAPERLOAD ");

// The text of a fixed field as a QString over the field's own units, for
// the readers that take one; it lives no longer than the record.
QString fieldText(const char16_t* units, int length)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(units), length);
}

// Whether the text holds `c`, and where it first does (-1 when nowhere):
// loops over the few units of a load text, where a library search costs
// more in setting up than in searching.
bool holds(QStringView text, char16_t c)
{
    for (const QChar u : text) {
        if (u.unicode() == c)
            return true;
    }
    return false;
}

qsizetype firstOf(QStringView text, char16_t c)
{
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (units[i] == c)
            return i;
    }
    return -1;
}

// The magnitude and location texts of the base cases a thread last set up
// that hold no "[", by case number: a text met again in the same data holds
// none either, and need not be looked through again.
struct PlainTexts {
    std::array<QString, TDLD::MaxBaseCases + 1> magnitude;
    std::array<QString, TDLD::MaxBaseCases + 1> location;
};

PlainTexts& plainTexts()
{
    thread_local PlainTexts texts;
    return texts;
}

// Whether a text not met before holds no "["; then it is kept in `kept`.
Q_NEVER_INLINE bool keptWithoutBracket(const QString& text, QString& kept)
{
    if (holds(text, u'['))
        return false;
    kept = text;
    return true;
}

// Whether the text holds no "[", `kept` being the last such text of its
// case.
inline bool withoutBracket(const QString& text, QString& kept)
{
    return sharesData(kept, text) || keptWithoutBracket(text, kept);
}

// The creep factor text as Str_to_Real reads it. A text of digits alone
// (the field holds at most six) is its whole number, exactly; any other
// goes through the reader.
double creepFactor(const str6& text)
{
    const QStringView digits = text.view();
    if (!digits.isEmpty() && digits.size() <= 9) {
        int value = 0;
        bool plain = true;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9') {
                plain = false;
                break;
            }
            value = 10 * value + (c.unicode() - u'0');
        }
        if (plain)
            return static_cast<double>(value);
    }
    return KelvraCompString::Str_to_Real(fieldText(text.data(), text.length()));
}

// The letters that start a position on the beam ("L(1200)", "B2400").
bool isBeamPositionLetter(QChar c)
{
    switch (c.unicode()) {
    case u'A':
    case u'B':
    case u'L':
    case u'R':
    case u'V':
        return true;
    default:
        return false;
    }
}

void setUpDirection(const TDynamicLoadData& loads, TCurLoadList& head, bool importFrame,
                    TCalcLoadReduct* table, const VariablesArray& variables)
{
    DisposeLoadData(head);
    const int n = loads.GetNumOfBaseLoadCases();
    // the n fresh records made at once, as AddLoadData would make them one by one
    head.resize(static_cast<std::size_t>(std::max(n, 0)));
    PlainTexts& plain = plainTexts();
    auto next = head.begin();
    for (int c = 1; c <= n; ++c, ++next) {
        // the base case's fields read in place: n never passes the table's last case
        const WykBaseCaseRec& base = loads.DLD.BaseLoads[c];
        TCurLoadRec& rec = *next;
        // a fixed text holds nothing after its end, so the copy is the text
        rec.Typ = base._typ;
        // a magnitude without "[" has no choice and no bracket group to take off
        const bool bracketed = !withoutBracket(base._mag, plain.magnitude[static_cast<std::size_t>(c)]);
        QString mag = bracketed ? QString() : base._mag;
        if (bracketed)
            newkelvrapars::CheckForMinorMaxVariables(base._mag, variables, true, mag);

        if (mag.size() >= kTaperLoad.size() && mag.contains(kTaperLoad)) {
            rec.NotTaper = false;
            mag.remove(0, kTaperLoad.size());
        } else {
            rec.NotTaper = true;
        }
        QString bracket;
        if (bracketed)
            newkelvrapars::GetSquareBracketString(mag, bracket);
        rec.Mag = std::move(mag);
        rec.BearLength = 0;
        rec.BearWidth = 0;
        if (!bracket.isEmpty()) {
            const QString inside = bracket.mid(1, bracket.size() - 2);
            if (!inside.trimmed().isEmpty() && rec.Typ.toQString().toUpper() == u"P") {
                auto valueOf = [&](const QString& text) {
                    ParseResultRec r;
                    if (newkelvrapars::expand(text, variables, r, true) < 1)
                        return 0;
                    const QChar t = r.NumType.at(0);
                    if (t == u'R' || t == u'r')
                        return RealToInt::roundHalfEvenToInt(r.RV[1]);
                    return r.IV[1];
                };
                const QStringList words = inside.split(u' ', Qt::SkipEmptyParts);
                if (words.size() == 1) {
                    rec.BearLength = valueOf(words.at(0));
                } else {
                    rec.BearLength = valueOf(words.at(0));
                    rec.BearWidth = valueOf(words.at(1));
                }
            }
            if (rec.BearLength == 0)
                rec.BearLength = -999;
        }
        // the fresh record's texts are empty: a shared copy moved in takes
        // no call
        if (withoutBracket(base._Loc, plain.location[static_cast<std::size_t>(c)]))
            rec.Loc = QString(base._Loc);
        else
            newkelvrapars::CheckForMinorMaxVariables(base._Loc, variables, false, rec.Loc);
        rec.ImportFrame = importFrame;
        rec.Pos.assign(base._Pos.view());
        rec.MagnitudeText = QString(base._magnitude);
        rec.Calculate = base._calculate;
        rec.J2 = creepFactor(base._j2S);
        if (table) {
            table->CurLoadPtr[c] = nullptr;
            table->Apply = false;
            if ((rec.Calculate && rec.Mag.contains(QLatin1String("G42")))
                || rec.Mag.contains(QLatin1String("G43"))) {
                table->Apply = true;
                table->CurLoadPtr[c] = &rec;
            }
        }
    }
}

} // namespace

TCurLoadRec& AddLoadData(TCurLoadList& head)
{
    head.emplace_back();
    return head.back();
}

void DisposeLoadData(TCurLoadList& head)
{
    head.clear();
}

PointRec& AddLocData(PointList& head, bool withComplex)
{
    head.emplace_back();
    PointRec& p = head.back();
    if (withComplex)
        p.Pcomplex.emplace();
    return p;
}

void DisposeLocData(PointList& head)
{
    head.clear();
}

void AddComplexData(PointRec& point)
{
    point.Pcomplex.emplace();
}

PtNrec& AddNotchData(NotchList& head)
{
    head.emplace_back();
    return head.back();
}

void DisposeNotchData(NotchList& head)
{
    head.clear();
}

std::unique_ptr<TCalcLoadReduct> AddLoadReductFactors()
{
    return std::make_unique<TCalcLoadReduct>();
}

void SetUpDynamicLoads(const TDynamicLoadData* firstLoads, const TDynamicLoadData* secondLoads,
                       bool& ErrorFlag, TCurLoadList& secondHead, TCurLoadList& firstHead,
                       bool importFrame, TCalcLoadReduct* table, const VariablesArray& variables)
{
    for (const TDynamicLoadData* loads : {firstLoads, secondLoads}) {
        if (loads && loads->DLD.NumOfBaseLoadCases > TDLD::MaxBaseCases) {
            newkelvrawerr::DesignCheckErr(
                nullptr, QStringLiteral("The load data of mark %1 holds %2 base load cases; at most %3 can "
                                        "be calculated.\nCalculation Process Halted")
                             .arg(loads->DLD.Mark.toQString())
                             .arg(loads->DLD.NumOfBaseLoadCases)
                             .arg(TDLD::MaxBaseCases));
            ErrorFlag = true;
            return;
        }
    }
    if (firstLoads)
        setUpDirection(*firstLoads, firstHead, importFrame, table, variables);
    if (secondLoads)
        setUpDirection(*secondLoads, secondHead, importFrame, table, variables);
}

void GetPointLoad(double& magnitude, const TCurLoadRec& load, const VariablesArray& variables,
                  double& position, QString* error)
{
    position = 0.0;
    const QString& mag = load.Mag;
    if (mag.size() >= 2 && isBeamPositionLetter(mag.at(0))
        && (mag.at(1) == u'(' || mag.at(1).isDigit())) {
        if (mag.at(0) == u'A')
            return;
        const QString text = mag.mid(2).toUpper().trimmed();
        qsizetype last = -1;
        for (QChar sep : {QChar(u' '), QChar(u','), QChar(u':'), QChar(u';'), QChar(u'@')})
            last = std::max(last, text.lastIndexOf(sep));
        const QString digits = text.mid(last + 1, 4);
        bool ok = false;
        double v = digits.toDouble(&ok);
        // "NAN" and "INF" are no position either
        if (!ok || !std::isfinite(v))
            v = 0.0;
        if (v > 1000.0)
            v /= 1000.0;
        position = v;
        return;
    }
    const qsizetype at = firstOf(mag, u'@');
    ParseResultRec r;
    // without "@" the whole text is the magnitude, read as it is (and
    // found kept without its units read); with one, the part before it
    const int n = at >= 0 ? newkelvrapars::expand(QStringView(mag).left(at), variables, r, true)
                          : newkelvrapars::expand(mag, variables, r, true);
    if (n > 0)
        magnitude = newkelvrapars::GetRealResult(n, r);
    else if (error && !r.ParsErrMsg.isEmpty())
        *error = r.ParsErrMsg;
    if (at < 0)
        return;
    const QString posText = mag.mid(at + 1);
    if (load.Typ.view() == u"A" && !posText.isEmpty()) {
        ParseResultRec p;
        const int m = newkelvrapars::expand(posText, variables, p, false);
        if (m > 0)
            position = newkelvrapars::GetRealResult(m, p) / 1000.0;
    }
}

} // namespace LoadLists
