/*
 * Moves restraint settings between a member and the dialog's entries, in both directions.
 * FromMember reads the X-axis record, the G13 equation text and the restraint sources into a
 * RestraintEntries; Accept checks such entries and writes them back, giving the Y-axis record the
 * same locations with the axis values exchanged. SetBottomRestraintLocationsDIsplay works out
 * where bottom restraints may sit, and TickedCandidates finds which of those are already stored.
 * Accept makes its checks before its first write, so a refused entry leaves the member untouched.
 */
#include "legacy/KelvracompInputDialogs/RestraintRules.h"

#include "legacy/KelvracompInputDialogs/KelvraMemberGeometry.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

#include <cmath>
#include <numbers>

namespace KelvracompInputDialogs::RestraintRules {

using namespace KelvraCompString;

namespace {

void say(const QString& Text, const MessageHost& Host)
{
    newkelvrawerr::KELVRAShowMessage(Text, Host.application, Host.screen);
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Ordinary rounding would give 3
// for the first and shift the locations built on it.
int rnd(double v) { return RealToInt::roundHalfEvenToInt(v); }

QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

// Runs of blanks, tabs and line breaks count as one separator, and blank text gives an empty list,
// not one empty word.
QStringList words(const QString& Text) { return Text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace

int MaximumBridging(const QString& Maker) { return LappedShown(Maker) ? 2 : 3; }

bool LappedShown(const QString& Maker) { return Maker == QLatin1String("LYSAGHT"); }

void ApplyMakerRule(const QString& Maker, int& Bridging, bool& LappedVisible)
{
    LappedVisible = LappedShown(Maker);
    // Lowers the count but never raises it: 3 under LYSAGHT becomes 2, while 1 stays 1. FromMember
    // lifts a count below 1 before calling this.
    Bridging = std::min(Bridging, MaximumBridging(Maker));
}

int LengthAlongSlope(const QString& SpanText, double PitchDegrees)
{
    const double c = std::cos(PitchDegrees * std::numbers::pi / 180.0);
    int length = 0;
    // Each span is rounded before it is added, so the sum may differ slightly from a rounded
    // total. "3000 3000" at 60 degrees has a cosine of 0.5 and gives 6000 + 6000 = 12000. The
    // pitch has to stay clear of 90 degrees, where the divisor nears zero.
    for (const QString& w : words(SpanText))
        length += std::abs(rnd(Str_to_Real(w) / c));
    return length;
}

// With defined spacings the locations are running distances from the left end. A length of 10000
// with offsets of 100, end spacings of 500 and an internal spacing of 1200 leaves E = 8800, split
// into eight bays of 1100: 100, 600, 1700 and on to 9400, then 9900.
QStringList SetBottomRestraintLocationsDIsplay(bool DefinedSpacings, const TopSpacings& S, const QString& TopUnique,
                                               const QString& SpanText, double PitchDegrees)
{
    QStringList candidates;
    if (!DefinedSpacings) {
        // The words of the unique text are passed on as typed, neither rounded nor sorted.
        if (!TopUnique.trimmed().isEmpty())
            candidates = words(TopUnique);
        return candidates;
    }
    const int L = LengthAlongSlope(SpanText, PitchDegrees);
    const int E = L - rnd(S.LeftOffSet) - rnd(S.LeftEndSpacing) - rnd(S.RightOffSet) - rnd(S.RightEndSpacing);
    int x = rnd(S.LeftOffSet);
    // The offset and the first end spacing are listed even when zero, so a zero left end spacing
    // gives the same location twice.
    candidates.append(QString::number(x));
    x += rnd(S.LeftEndSpacing);
    candidates.append(QString::number(x));
    const int spacing = rnd(S.InternalSpacing);
    // A zero spacing cannot be divided by, and without a positive E there is no room for internal
    // bays.
    if (spacing != 0 && E > 0) {
        // Rounded up so that bays come out no longer than the spacing asked for: 8800 / 1200 =
        // 7.33 gives 8. The 1e-9 stops a quotient a hair above a whole number from adding a bay.
        const int n = static_cast<int>(std::ceil(static_cast<double>(E) / spacing - 1e-9));
        // Rounding the step can leave the last bay slightly off: E = 1000 in 3 bays gives steps of
        // 333, ending at 999.
        const int step = rnd(static_cast<double>(E) / n);
        for (int i = 0; i < n; ++i) {
            x += step;
            candidates.append(QString::number(x));
        }
    }
    if (rnd(S.RightEndSpacing) != 0) {
        x += rnd(S.RightEndSpacing);
        candidates.append(QString::number(x));
    }
    return candidates;
}

QList<bool> TickedCandidates(const QStringList& Candidates, const QString& BottomAdditional)
{
    const QStringList stored = words(BottomAdditional);
    QList<bool> ticked;
    // Text is compared, not numbers: a stored "600.0" does not tick "600". The result has one flag
    // per candidate in the same order, and Accept pairs the two lists by index.
    for (const QString& c : Candidates)
        ticked.append(stored.contains(c));
    return ticked;
}

bool CheckG13(const QString& Text, const QString& Name, const MessageHost& Host)
{
    // An empty second item means a single value is expected. "0.85" passes; "0" and "abc" are
    // refused.
    if (ExtractCommaWord(Text, 2).trimmed().isEmpty()) {
        bool ok = false;
        const double v = Text.trimmed().toDouble(&ok);
        if (ok && v != 0.0)
            return true;
        say(QStringLiteral("The G13 for ") + Name + QStringLiteral(" is invalid."), Host);
        return false;
    }
    // Items 3 to 5 only have to be present; their content is not tested as numbers here.
    // "1,3000,0.9" is refused at item 4.
    for (int n = 3; n <= 5; ++n) {
        if (ExtractCommaWord(Text, n).trimmed().isEmpty()) {
            say(QStringLiteral("The equation string for ") + Name + QStringLiteral(" must be ")
                    + QStringLiteral("\"aa,bb,cc,dd,ee\"")
                    + QStringLiteral(" where aa = start value of G13, bb = up to span for start G13 to ")
                    + QStringLiteral("apply, cc = next value of G13, dd = span for next G13 to apply to, ee = final "
                                     "value for G13."),
                Host);
            return false;
        }
    }
    return true;
}

RestraintEntries FromMember(TKelvracompData& Member)
{
    const TRestraintData& r = Member.GetRestraintsXAxis();
    RestraintEntries e;
    e.Top = r.Top;
    e.Bottom = r.Bottom;
    e.XAxis = r.XRestAxis;
    e.YAxis = r.YRestAxis;
    e.Discrete = r.SetRestraintatdescretelocations;
    e.Contraflexure = r.RetraintsAtPointsofCFSelect;
    auto purlin = [](bool Using, const TPurlinBridgingRecord& P, bool& Flag, int& Count, QString& Maker,
                     bool& Lapped) {
        Flag = Using;
        // Without purlin bridging the entries keep their defaults: one bridging, the first maker,
        // not lapped.
        if (!Using)
            return;
        // Stored values that the dialog does not offer are brought into range: a count of 0
        // becomes 1, an unknown maker becomes the first in the list. Accept compares with the
        // stored record, so such a correction counts as a change.
        Count = std::max(1, static_cast<int>(P.NumberOfBridging));
        Maker = BridgingMakers.contains(P.BridgingDetailsTo) ? P.BridgingDetailsTo : BridgingMakers.first();
        bool shown = false;
        ApplyMakerRule(Maker, Count, shown);
        Lapped = P.SpansAreLapped;
    };
    purlin(r.TopUsingPurlinBridging, r.TopPurlinBridgingRecord, e.TopPurlin, e.TopBridging, e.TopMaker,
           e.TopLapped);
    purlin(r.BottomUsingPurlinBridging, r.BottomPurlinBridgingRecord, e.BottomPurlin, e.BottomBridging,
           e.BottomMaker, e.BottomLapped);
    e.BottomAtTop = r.BottomResLocatetAtTopResOnly;
    // BottomAdditional holds either ticked candidates or free text, depending on this flag. Ticked
    // ones are left for TickedCandidates.
    e.BottomUnique = e.BottomAtTop ? QString() : r.BottomAdditional;
    // An empty TopAdditional means that the five spacings apply. The word PURLIN stands for
    // neither spacings nor a unique text, so TopUnique stays empty.
    e.DefinedSpacings = r.TopAdditional.isEmpty();
    if (!e.DefinedSpacings && r.TopAdditional != QLatin1String("PURLIN"))
        e.TopUnique = r.TopAdditional;
    e.Spacings = {double(r.TopLeftOffSet), double(r.TopLeftEndSpacing), double(r.TopInternalSpacing),
                  double(r.TopRightEndSpacing), double(r.TopRightOffSet)};
    const QString eqn = Member.GetG13EquationsStr();
    e.G13AsEquation = !eqn.isEmpty();
    e.G13X = twoDecimals(r.G13X);
    e.G13Y = twoDecimals(r.G13Y);
    // Both equations are stored in one text, X before the tilde and Y after it, as Accept joins
    // them.
    const int tilde = eqn.indexOf(QLatin1Char('~'));
    if (tilde >= 0) {
        e.G13XEqn = eqn.left(tilde);
        e.G13YEqn = eqn.mid(tilde + 1);
    }
    if (e.Discrete) {
        // Has to follow the lines that fill DefinedSpacings, Spacings and TopUnique, because it
        // reads them from the entries.
        e.Candidates = SetBottomRestraintLocationsDIsplay(e.DefinedSpacings, e.Spacings, e.TopUnique,
                                                          Member.GetBM_lengthXAxis(), Member.GetPitch());
        e.Ticked = TickedCandidates(e.Candidates, r.BottomAdditional);
    }
    auto source = [](QChar Letter, const QString& Mark, bool& FromMark, QString& MarkText, int& Type,
                     QString& Model) {
        // A letter's position is also its index in ModelTypes: 'R' gives 2, "Roof". A letter
        // outside the list, such as the 'M' that Accept stores, means the name is a mark.
        const int index = ModelLetters.indexOf(Letter);
        FromMark = Letter.isNull() || index < 0;
        if (FromMark) {
            MarkText = Mark;
        } else {
            Type = index;
            Model = Mark;
        }
    };
    source(Member.GettopRestraintSource(), Member.GettopRestraintMark(), e.TopFromMark, e.TopMark,
           e.TopModelType, e.TopModel);
    source(Member.GetbottomRestraintSource(), Member.GetbottomRestraintMark(), e.BottomFromMark, e.BottomMark,
           e.BottomModelType, e.BottomModel);
    return e;
}

bool Accept(const RestraintEntries& e, TKelvracompData& Member, const MessageHost& Host)
{
    // 1. the four restraint texts
    QString top = e.Top, bottom = e.Bottom, xAxis = e.XAxis, yAxis = e.YAxis;
    // The call gets local copies; the later steps store the texts of the entries, not what the
    // copies hold afterwards.
    if (!CheckGeometryData(true, true, false, false, QString(), QString(), top, bottom, xAxis, yAxis, Zspare11,
                           Zspare11, Zspare11, Zspare11, 0, 0, 0, 0, Host.application, Host.screen))
        return false;

    // 2. the discrete locations
    QString topText, bottomText;
    // With top purlin bridging, or without the discrete method, both texts stay empty and the
    // write-back clears the stored additional locations.
    if (!e.TopPurlin && e.Discrete) {
        if (e.DefinedSpacings) {
            bool ok = true;
            // Notes the failure without returning, so each bad distance gets its own message
            // before the refusal.
            auto test = [&](bool Pass, const QString& What) {
                if (!Pass) {
                    say(QStringLiteral("The top ") + What
                            + QStringLiteral(" distance is invalid or returns a zero or negative result."),
                        Host);
                    ok = false;
                }
            };
            test(e.Spacings.LeftOffSet >= 0, QStringLiteral("left offset"));
            test(e.Spacings.RightOffSet >= 0, QStringLiteral("right offset"));
            test(e.Spacings.LeftEndSpacing >= 0, QStringLiteral("left end spacing"));
            test(e.Spacings.RightEndSpacing >= 0, QStringLiteral("right end spacing"));
            test(e.Spacings.InternalSpacing > 0, QStringLiteral("internal spacing"));
            if (!ok)
                return false;
        } else {
            topText = e.TopUnique.trimmed();
        }
        if (e.BottomAtTop) {
            // Ticks on the first and third of 100, 600, 1700 give "100 1700 "; the closing blank
            // does no harm because words drops it on reading. Candidates beyond the end of Ticked
            // count as not ticked.
            for (int i = 0; i < e.Candidates.size(); ++i)
                if (i < e.Ticked.size() && e.Ticked[i])
                    bottomText += e.Candidates[i] + QLatin1Char(' ');
        } else {
            bottomText = e.BottomUnique.trimmed();
        }
    }

    // 3. G13
    QString equation;
    if (e.G13AsEquation) {
        if (!CheckG13(e.G13XEqn, QStringLiteral("G13 X Axis"), Host))
            return false;
        if (!CheckG13(e.G13YEqn, QStringLiteral("G13 Y Axis"), Host))
            return false;
        // In value mode this text stays empty, and storing it makes FromMember show the value
        // edits next time.
        equation = e.G13XEqn + QLatin1Char('~') + e.G13YEqn;
    }

    // 4. the change test
    TRestraintData x = Member.GetRestraintsXAxis();
    // The left offset loses its fraction, 99.7 becoming 99, while the other four are rounded. The
    // same whole numbers serve the comparison and both records.
    const int leftOffSet = static_cast<int>(std::trunc(e.Spacings.LeftOffSet));
    const int leftEnd = rnd(e.Spacings.LeftEndSpacing), internal = rnd(e.Spacings.InternalSpacing),
              rightEnd = rnd(e.Spacings.RightEndSpacing), rightOffSet = rnd(e.Spacings.RightOffSet);
    // Has to run before x is altered, while it still holds the stored values. G13 is compared as
    // two-decimal text, so typing "0.850" over 0.85 counts as a change. The records are written
    // either way; the result only decides whether the flag is raised.
    const bool changed =
        x.Top != e.Top || x.Bottom != e.Bottom || x.XRestAxis != e.XAxis || x.YRestAxis != e.YAxis
        || twoDecimals(x.G13X) != e.G13X.trimmed() || twoDecimals(x.G13Y) != e.G13Y.trimmed()
        || Member.GetG13EquationsStr() != equation || x.SetRestraintatdescretelocations != e.Discrete
        || x.BottomResLocatetAtTopResOnly != e.BottomAtTop || x.TopLeftOffSet != leftOffSet
        || x.TopLeftEndSpacing != leftEnd || x.TopInternalSpacing != internal || x.TopRightEndSpacing != rightEnd
        || x.TopRightOffSet != rightOffSet || x.TopAdditional != topText || x.BottomAdditional != bottomText
        || x.TopUsingPurlinBridging != e.TopPurlin || x.BottomUsingPurlinBridging != e.BottomPurlin
        || x.TopPurlinBridgingRecord.NumberOfBridging != e.TopBridging
        || x.BottomPurlinBridgingRecord.NumberOfBridging != e.BottomBridging
        || x.TopPurlinBridgingRecord.BridgingDetailsTo != e.TopMaker
        || x.BottomPurlinBridgingRecord.BridgingDetailsTo != e.BottomMaker
        || x.TopPurlinBridgingRecord.SpansAreLapped != e.TopLapped
        || x.BottomPurlinBridgingRecord.SpansAreLapped != e.BottomLapped
        || x.RetraintsAtPointsofCFSelect != e.Contraflexure;
    if (changed)
        Member.PutDesignInfoChanged(true);

    // 5. the X-axis record
    const double g13x = Str_to_Real(e.G13X), g13y = Str_to_Real(e.G13Y);
    // Sets the fields that are alike in both records. The axis texts and G13 values differ between
    // them and are set separately.
    auto common = [&](TRestraintData& r) {
        r.Top = e.Top;
        r.Bottom = e.Bottom;
        r.SetRestraintatdescretelocations = e.Discrete;
        r.BottomResLocatetAtTopResOnly = e.BottomAtTop;
        r.TopLeftOffSet = leftOffSet;
        r.TopLeftEndSpacing = leftEnd;
        r.TopInternalSpacing = internal;
        r.TopRightEndSpacing = rightEnd;
        r.TopRightOffSet = rightOffSet;
        r.BottomAdditional = bottomText;
        r.TopAdditional = topText;
    };
    common(x);
    x.XRestAxis = e.XAxis;
    x.YRestAxis = e.YAxis;
    x.G13X = g13x;
    x.G13Y = g13y;
    // 6. the equations
    Member.PutG13Equations(equation);
    // 7. the Y-axis record, the column's axes exchanged
    TRestraintData y = Member.GetRestraintsYAxis();
    common(y);
    y.XRestAxis = e.YAxis;
    y.YRestAxis = e.XAxis;
    // G13 values of 0.85 for X and 1.00 for Y are held here as 1.00 and 0.85.
    y.G13X = g13y;
    y.G13Y = g13x;
    Member.PutRestraintsYAxis(y);
    // 8. the bridging, kept in the X-axis record only
    x.TopUsingPurlinBridging = e.TopPurlin;
    x.BottomUsingPurlinBridging = e.BottomPurlin;
    // The braces fill the record by position: count, lapped, maker. The order has to match the
    // record's members.
    x.TopPurlinBridgingRecord = {e.TopBridging, e.TopLapped, e.TopMaker};
    x.BottomPurlinBridgingRecord = {e.BottomBridging, e.BottomLapped, e.BottomMaker};
    x.RetraintsAtPointsofCFSelect = e.Contraflexure;
    // x is a local copy, so the values set in it since the change test reach the member only with
    // this call.
    Member.PutRestraintsXAxis(x);

    // 9. the restraint sources
    auto storeSource = [&](bool FromMark, const QString& Mark, int Type, const QString& Model, QChar Stored,
                           const QString& StoredMark, auto setSource, auto setMark) {
        if (FromMark) {
            // Written only when something differs, so an unchanged source does not raise the
            // design flag.
            if (Stored != QLatin1Char('M') || StoredMark != Mark) {
                Member.PutDesignInfoChanged(true);
                setSource(QLatin1Char('M'));
                setMark(Mark);
            }
        } else if (Type >= 0 && Type < ModelLetters.size() && !Model.isEmpty()) {
            // Reached only with a valid type and a model name; without them the member keeps its
            // earlier source.
            const QChar letter = ModelLetters.at(Type);
            if (letter != Stored || Model != StoredMark) {
                Member.PutDesignInfoChanged(true);
                setSource(letter);
                setMark(Model);
            }
        }
    };
    // The setters are passed in as lambdas so that one body serves both the top and the bottom
    // source.
    storeSource(e.TopFromMark, e.TopMark, e.TopModelType, e.TopModel, Member.GettopRestraintSource(),
                Member.GettopRestraintMark(), [&](QChar c) { Member.SettopRestraintSource(c); },
                [&](const QString& s) { Member.SettopRestraintMark(s); });
    storeSource(e.BottomFromMark, e.BottomMark, e.BottomModelType, e.BottomModel, Member.GetbottomRestraintSource(),
                Member.GetbottomRestraintMark(), [&](QChar c) { Member.SetbottomRestraintSource(c); },
                [&](const QString& s) { Member.SetbottomRestraintMark(s); });
    return true;
}

} // namespace KelvracompInputDialogs::RestraintRules
