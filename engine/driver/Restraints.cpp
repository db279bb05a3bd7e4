/*
 * Works out where a member's edges are held and the factors G13 and g45. SetRestraintData drives
 * most of it: it picks the input of the axis, then either builds explicit lists of locations or
 * solves spacings and lays them out over the spans. Formulas are evaluated against the design
 * values, so spn must hold the span beforehand. Lists are handled as ascending whole numbers and
 * stored as blank-separated text. CalculateG45 stands apart and needs member data whose stiffness
 * is already filled in.
 */
#include "engine/driver/Restraints.h"

#include "core/load/newkelvrapars.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using KelvraCompString::Str_to_Real;

namespace Restraints {

namespace {

int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value)); // halves to the even neighbour
}

// Reads back what textOf writes; repeated or trailing blanks add no entries.
QList<int> locationsOf(const QString& text)
{
    QList<int> out;
    for (const QString& w : text.split(u' ', Qt::SkipEmptyParts))
        out.append(KelvraCompString::Str_to_Int(w));
    return out;
}

// Each number is followed by a blank, the last one too, so that another location can simply be
// appended.
QString textOf(const QList<int>& locations)
{
    QString out;
    for (int l : locations)
        out += QString::number(l) + u' ';
    return out;
}

// Expects ascending order: {0, 900, 2400} gives 1500. Fewer than two locations give 0.
int largestGap(const QList<int>& locations)
{
    int gap = 0;
    for (qsizetype i = 1; i < locations.size(); ++i)
        gap = std::max(gap, locations[i] - locations[i - 1]);
    return gap;
}

// An evaluated formula: false when it gives no value.
bool evaluate(const QString& formula, const VariablesArray& values, double& result)
{
    ParseResultRec parsed;
    // On failure result is left as it was, so a caller can preset its default.
    if (newkelvrapars::expand(formula.trimmed(), values, parsed, false) < 1)
        return false;
    // The first character of NumType tells whether the value is in the whole number or the real
    // array; both are read at index 1.
    const QChar type = parsed.NumType.at(0).toUpper();
    if (type == u'I')
        result = parsed.IV[1];
    else if (type == u'R')
        result = parsed.RV[1];
    else
        return false;
    return true;
}

// The span lengths of the member, a cantilever negative.
QList<double> spansOf(const TKelvracompData& comp)
{
    QList<double> spans;
    for (const QString& w : comp.GetBM_lengthXAxis().split(u' ', Qt::SkipEmptyParts))
        spans.append(Str_to_Real(w));
    return spans;
}

// Puts a support location in order unless the text holds it.
void insertSupport(QList<int>& locations, int at)
{
    if (locations.contains(at))
        return;
    // Finds the first larger location, or the end if there is none, which keeps an ascending list
    // ascending: 1500 goes into {0, 3000} between the two.
    const auto pos = std::find_if(locations.begin(), locations.end(), [at](int l) { return l > at; });
    locations.insert(pos, at);
}

} // namespace

// With a span of 3600, a formula giving 4800 returns 3600, one giving -5 returns 0, and one that
// cannot be evaluated returns 3600. A 0 is a valid result, and callers that step by it must check
// for it.
int SolveRestraint(const QString& Formula, const VariablesArray& DesignValues)
{
    const int S = static_cast<int>(std::trunc(DesignValues[spn]));
    ParseResultRec parsed;
    int value = std::max(0, S);
    if (newkelvrapars::expand(Formula.trimmed(), DesignValues, parsed, false) >= 1) {
        const QChar type = parsed.NumType.at(0).toUpper();
        if (type == u'I')
            value = std::max(0, static_cast<int>(parsed.IV[1]));
        else if (type == u'R')
            value = std::max(0, rounded(parsed.RV[1]));
    }
    return std::min(S, value);
}

// Without a tilde the whole text belongs to the second axis and the first gets an empty part.
double GetNewG13Value(const QString& Equations, bool FirstAxis, const VariablesArray& DesignValues)
{
    const qsizetype tilde = Equations.indexOf(u'~');
    const QString part = FirstAxis ? (tilde < 0 ? QString() : Equations.left(tilde))
                                   : (tilde < 0 ? Equations : Equations.mid(tilde + 1));
    // With "0.9,3000,0.8,6000,0.7" a span of 3000 gives 0.9, 4500 gives 0.8 and 7000 gives 0.7; a
    // limit belongs to the value before it. A part without a comma is read as a plain number, not
    // as a formula.
    const QStringList fields = part.split(u',');
    if (fields.size() < 2)
        return Str_to_Real(part);
    // A field that is absent or cannot be evaluated counts as 1.0, which leaves the length
    // unchanged.
    const auto value = [&](int i) {
        double v = 1.0;
        if (i >= fields.size() || !evaluate(fields[i], DesignValues, v))
            return 1.0;
        return v;
    };
    const double span = DesignValues[spn];
    if (span <= Str_to_Real(fields[1]))
        return value(0);
    // With no second limit the third field holds for all longer spans.
    if (fields.size() < 4 || span <= Str_to_Real(fields[3]))
        return value(2);
    return value(4);
}

// The text includes the start and the end of each span as well as the rows. One span of 4000 with
// two rows gives "0 1400 2600 4000 ".
QString SetBridgingRestraints(const TPurlinBridgingRecord& Bridging, const QList<double>& Spans)
{
    using Rows = QList<double>;
    // Fractions are measured from the left of each span. The last span mirrors the first, for
    // example 0.42 against 0.58, as the outer ends correspond.
    struct Table { Rows first, inner, last; };
    const int rows = Bridging.NumberOfBridging;
    QString text = QStringLiteral("0 ");
    if (Spans.size() <= 1) {
        const double span = Spans.isEmpty() ? 0.0 : std::abs(Spans.first());
        const Rows one[] = {{0.5}, {0.35, 0.65}, {0.3, 0.5, 0.7}};
        // Guards the table index; a row count without an entry leaves only the supports in the
        // text.
        if (rows >= 1 && rows <= 3)
            for (double f : one[rows - 1])
                text += QString::number(rounded(f * span)) + u' ';
        return text + QString::number(rounded(span)) + u' ';
    }
    Table t;
    // The make is compared without regard to case or outer blanks. SpansAreLapped matters only for
    // other makes, whose tables stop at two rows.
    if (Bridging.BridgingDetailsTo.trimmed().toUpper() == QLatin1String("STRAMIT")) {
        const Table stramit[] = {{{0.42}, {0.5}, {0.58}},
                                 {{0.3, 0.56}, {0.35, 0.65}, {0.44, 0.7}},
                                 {{0.25, 0.45, 0.65}, {0.3, 0.5, 0.7}, {0.35, 0.55, 0.75}}};
        if (rows >= 1 && rows <= 3)
            t = stramit[rows - 1];
    } else if (Bridging.SpansAreLapped) {
        const Table lapped[] = {{{0.4}, {0.5}, {0.6}}, {{0.34, 0.6}, {0.37, 0.63}, {0.4, 0.66}}};
        if (rows >= 1 && rows <= 2)
            t = lapped[rows - 1];
    } else {
        const Table plain[] = {{{0.45}, {0.5}, {0.55}}, {{0.33, 0.61}, {0.35, 0.65}, {0.39, 0.67}}};
        if (rows >= 1 && rows <= 2)
            t = plain[rows - 1];
    }
    // The offset stays unrounded, so rounding errors do not add up along the member. Spans of 3000
    // and 4000 with one plain row give 0, 1350, 3000, 5200 and 7000.
    double offset = 0.0;
    for (qsizetype k = 0; k < Spans.size(); ++k) {
        const double span = std::abs(Spans[k]);
        const Rows& fractions = k == 0 ? t.first : (k == Spans.size() - 1 ? t.last : t.inner);
        for (double f : fractions)
            text += QString::number(rounded(offset + f * span)) + u' ';
        offset += span;
        text += QString::number(rounded(offset)) + u' ';
    }
    return text;
}

// Compares whole numbers rather than searching the text, so 300 is not taken as present because of
// 1300. The text must be empty or end in a blank.
void AddLocationToStr(QString& Locations, int Location)
{
    if (!locationsOf(Locations).contains(Location))
        Locations += QString::number(Location) + u' ';
}

// Each span and overhang is laid out separately, so the spacing starts afresh at every support.
void SolveConstantRestraintLocations(const TRestraintData& Input, const VariablesArray& DesignValues,
                                     QString& TopLocations, QString& BottomLocations)
{
    TopLocations = QStringLiteral("0 ");
    BottomLocations = QStringLiteral("0 ");
    QList<double> segments;
    // The order of the codes is the order along the member. Lengths that truncate to 1 or less
    // count as absent.
    for (Variables v : {ohl, span1, span2, span3, span4, span5, span6, span7, span8, span9, ohr})
        if (std::trunc(DesignValues[v]) > 1)
            segments.append(DesignValues[v]);
    double offset = 0.0;
    for (double G : segments) {
        // Works on a copy: spn becomes the length of this segment, which caps the spacing, while
        // the caller's span stays as it was.
        VariablesArray values = DesignValues;
        values[spn] = std::abs(rounded(G));
        const int O = rounded(offset);
        for (auto [formula, text] : {std::pair{&Input.Top, &TopLocations}, std::pair{&Input.Bottom, &BottomLocations}}) {
            const int t = SolveRestraint(*formula, values);
            // A zero spacing adds no locations for the segment; it would also keep the loop below
            // from ending.
            if (t <= 0)
                continue;
            // A length of 3600 at spacing 1000 gives 0, 1000, 2000 and 3000; the call after the
            // loop adds the end, 3600. Shared segment ends are not repeated.
            for (double at = O; at <= O + G; at += t)
                AddLocationToStr(*text, rounded(at));
            AddLocationToStr(*text, O + rounded(G));
        }
        offset += G;
    }
}

// Besides filling the record this changes lrtop and lrBot in DesignValues, and G13 is evaluated
// after that.
void SetRestraintData(VariablesArray& DesignValues, TResData& ResData, LoadAxis Axis, TKelvracompData& CompData,
                      bool ReverseRestraints)
{
    ResData = TResData();
    const TRestraintData& in = Axis == LA_Xaxis_ ? CompData.GetRestraintsXAxis() : CompData.GetRestraintsYAxis();
    ResData.Material = QString(CompData.Getmat());
    ResData.PlaceBattensAtCFPoint = in.RetraintsAtPointsofCFSelect;
    const auto solve = [&](const QString& f) { return SolveRestraint(f, DesignValues); };

    if (in.SetRestraintatdescretelocations) {
        ResData.DiscreteLocations = true;
        ResData.XAxisRest_ = solve(in.XRestAxis);
        ResData.YaxisRest_ = solve(in.YRestAxis);
        const QList<double> spans = spansOf(CompData);
        // Lengths are measured along the slope: with a cosine of 0.8 a span of 4000 counts as
        // 5000. Cantilevers add their absolute length, and a zero cosine leaves the span as it is.
        const double cosPitch = KelvraCompMath::DCos(CompData.GetPitch());
        int L = 0;
        for (double s : spans)
            L += std::abs(rounded(cosPitch != 0.0 ? s / cosPitch : s));
        QList<int> top, bottom;
        // Bridging takes precedence over a list of formulas, and that over the offsets and
        // spacings.
        if (in.TopUsingPurlinBridging) {
            top = locationsOf(SetBridgingRestraints(in.TopPurlinBridgingRecord, spans));
        } else if (!in.TopAdditional.trimmed().isEmpty()) {
            for (const QString& w : in.TopAdditional.split(u' ', Qt::SkipEmptyParts))
                top.append(solve(w));
            DesignValues[lrtop] = largestGap(top);
        } else {
            DesignValues[lrtop] = in.TopInternalSpacing;
            int P = in.TopLeftOffSet + in.TopLeftEndSpacing;
            top = {in.TopLeftOffSet, P};
            // C is what remains between the end spacings. With L 6000, offsets of 100, end
            // spacings of 900 and internal spacing 1500, C is 4000 and N is 3, giving 100, 1000,
            // 2333, 3666, 4999 and 5899.
            const int C = L - (in.TopLeftOffSet + in.TopLeftEndSpacing + in.TopRightOffSet + in.TopRightEndSpacing);
            // Rounding up keeps the steps within the internal spacing, apart from rounding to
            // whole numbers; a zero spacing or a negative C gives one step.
            const int N = in.TopInternalSpacing == 0
                ? 1
                : std::max(1, static_cast<int>(std::ceil(static_cast<double>(C) / in.TopInternalSpacing)));
            for (int i = 0; i < N; ++i) {
                P += rounded(static_cast<double>(C) / N);
                top.append(std::min(P, L));
            }
            top.append(std::min(P + in.TopRightEndSpacing, L));
        }
        // The bottom has no layout by offsets: without bridging or a list it starts empty and gets
        // only the supports below.
        if (in.BottomUsingPurlinBridging) {
            bottom = locationsOf(SetBridgingRestraints(in.BottomPurlinBridgingRecord, spans));
        } else if (!in.BottomAdditional.trimmed().isEmpty()) {
            for (const QString& w : in.BottomAdditional.split(u' ', Qt::SkipEmptyParts))
                bottom.append(std::min(solve(w), L));
            DesignValues[lrBot] = largestGap(bottom);
        }
        // Mirroring alone would leave the list descending, so it is reversed too: {0, 1000, 6000}
        // with L 6000 becomes {0, 5000, 6000}. It is done before the supports go in, as those are
        // placed from the unmirrored spans.
        if (ReverseRestraints) {
            for (QList<int>* list : {&top, &bottom}) {
                std::reverse(list->begin(), list->end());
                for (int& l : *list)
                    l = L - l;
            }
        }
        // the supports hold the bottom edge
        int S = 0;
        for (qsizetype k = 0; k < spans.size(); ++k) {
            if (k == 0 && spans[k] > 0) {
                if (bottom.isEmpty() || bottom.first() != 0)
                    bottom.prepend(0);
            } else {
                insertSupport(bottom, S);
            }
            S += std::abs(rounded(spans[k]));
        }
        // The far end is a support only when the last span is not a cantilever.
        if (!spans.isEmpty() && spans.last() > 0)
            insertSupport(bottom, S);
        ResData.DiscreteLocationsTop = textOf(top);
        ResData.DiscreteLocationsBottom = textOf(bottom);
    } else {
        // Here the edges have one spacing each, and the locations that follow from it go into the
        // constant location texts.
        ResData.DiscreteLocations = false;
        ResData.TopRest_ = solve(in.Top);
        ResData.BotRest_ = solve(in.Bottom);
        ResData.XAxisRest_ = solve(in.XRestAxis);
        ResData.YaxisRest_ = solve(in.YRestAxis);
        DesignValues[lrtop] = ResData.TopRest_;
        DesignValues[lrBot] = ResData.BotRest_;
        SolveConstantRestraintLocations(in, DesignValues, ResData.ConstantLocationsTop, ResData.ConstantLocationsBottom);
    }
    ResData.TopRestCent_ = ResData.BotRestCent_ = ResData.YCentered_ = ResData.XCenterd_ = false;
    ResData.CentreSupportRestraint_ = true;
    ResData.SupportTorsion_ = false;
    ResData.NumberofElements_ = CompData.GetNumElementstoformGrid();
    ResData.BearLength_[1] = KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(1, 1, CompData.GetBearing()));
    ResData.BearLength_[2] = KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(2, 1, CompData.GetBearing()));
    ResData.G13_[1] = 1.0;
    const QString equations = CompData.GetG13EquationsStr();
    // Equations take the place of the fixed G13 values of the axis input; entry 1 stays 1.0 either
    // way.
    if (!equations.trimmed().isEmpty()) {
        ResData.G13_[2] = GetNewG13Value(equations, true, DesignValues);
        ResData.G13_[3] = GetNewG13Value(equations, false, DesignValues);
    } else {
        ResData.G13_[2] = in.G13X;
        ResData.G13_[3] = in.G13Y;
    }
}

void CalculateG45(MaterialCodeTypeSet MaterialCodeType, VariablesArray& DesignValues, const PtNrec* FirstNotch,
                  TKelvracompData& CompData, const TMemData& MemData, const QString& DataBaseSystemPath, int Spacing,
                  int CantileverLength)
{
    // Without a cantilever g45 is left untouched, not set to 1.
    if (CantileverLength == 0)
        return;
    double factor = 1.0;
    const TTimberRecord& rec = CompData.GetTimberRecord();
    const double Ef = KelvraCompTimber::SolveCrossingGrade(MaterialCodeType, DataBaseSystemPath, rec.FaciaGrade,
                                                           MemData.UseLS_);
    const double width = KelvraCompString::Str_to_Int(rec.FaciaWidth);
    const double depth = KelvraCompString::Str_to_Int(rec.FaciaDepth);
    const double If = width * depth * depth * depth / 12.0; // mm4
    const double c = CantileverLength;
    // Using a double for the length matters: 1500 cubed is already beyond a 32-bit int.
    double x = MemData.EIxx_ / (c * c * c);
    if (FirstNotch)
        x *= FirstNotch->g47;
    // Without a facia grade, facia size or spacing the factor stays 1.0.
    if (Ef != 0.0 && If != 0.0 && Spacing != 0) {
        const double s = Spacing;
        const double y = Ef * If / (s * s * s);
        // a ratio that is not positive has no logarithm: the rule's floor
        if (y != 0.0)
            factor = x / y > 0.0 ? std::max(0.2 * std::log10(x / y) + 0.69, 0.3) : 0.3;
    }
    // The ratio compares member with facia stiffness: 1 gives 0.69, 10 gives 0.89, and 100 gives
    // 1.09, which is cut to 1.0 here. Ratios so small that the formula drops below 0.3 give 0.3.
    DesignValues[Variables::g45] = std::min(1.0, factor);
}

} // namespace Restraints
