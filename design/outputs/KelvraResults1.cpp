/*
 * Builds the results summary of a member for one axis: a table with a column for each loaded
 * combination, warnings, and a pass or fail result. The axis decides which analysis points, load
 * data and critical values are read from the calculation data. An evaluation step first combines
 * the base load cases into forces, ratios and deflections, and raises the failure flags and the
 * maxima stored in the member. Drawing comes after that and works from those columns: row headings
 * fix the heights, then the columns are placed from left to right, then notes follow below.
 * Separate functions give the combination headings, the stiffener texts, the size text and a
 * single support reaction, and the summary uses some of them itself.
 */
#include "design/outputs/KelvraResults1.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "engine/loads/CombinationLabels.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace KelvraResults1 {

// Indexed by the numeric value of the action kind, so the order of the rows must follow the
// ActType enumeration. A row moved or inserted here would put the wrong name and code letter
// beside a ratio.
const std::array<TActionEntry, 11> ActionTable = {{
    {u"Axial (-ve = Comp)", u"kN  ", u'a'},
    {u"Shear", u"kN  ", u's'},
    {u"Moment", u"kN.m", u'm'},
    {u"Deflection", u"mm  ", u'd'},
    {u"Axial & Bending", u"    ", u'c'},
    {u"Shear & Bending", u"    ", u'v'},
    {u"Point Load Crushing", u"kN  ", u'p'},
    {u"Support Member Crushing", u"kN  ", u'g'},
    {u"BiAxial", u"    ", u'x'},
    {u"Bearing", u"    ", u'b'},
    {u"Static Deflection Load", u"mm  ", u'y'},
}};

namespace {

constexpr double Pi = 3.14159265358979323846;
const QColor Maroon(128, 0, 0);
const QColor Blue(0, 0, 255);

// Runs of spaces count as one separator, so the word numbers used by the callers do not shift when
// a stored text is padded.
QStringList words(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// Word n (1-based) read as an integer; 0 when missing.
int wordInt(const QStringList& list, int n)
{
    // The range test makes a short or empty settings text read as zeros, so a flag that is missing
    // counts as switched off.
    return n >= 1 && n <= list.size() ? KelvraCompString::Str_to_Int(list.at(n - 1)) : 0;
}

double wordReal(const QStringList& list, int n)
{
    return n >= 1 && n <= list.size() ? KelvraCompString::Str_to_Real(list.at(n - 1)) : 0.0;
}

// The font is read, altered and set again, so family and size are kept. Underline falls back to
// off when it is not passed, which is how a plain setStyle(c, true) ends an underlined heading.
void setStyle(KXCanvas& canvas, bool bold, bool underline = false)
{
    QFont f = canvas.font();
    f.setBold(bold);
    f.setUnderline(underline);
    canvas.setFont(f);
}

// Replaces the first occurrence and leaves the text alone when there is none.
void ReplaceVariable(QString& text, const QString& variable, const QString& value)
{
    const qsizetype at = text.indexOf(variable);
    if (at < 0)
        return;
    text = text.left(at) + value + text.mid(at + variable.size());
}

// Every occurrence, the value not searched again.
void ReplaceAll(QString& text, const QString& variable, const QString& value)
{
    // The search position moves past each inserted value, so a value that contains its own
    // placeholder cannot make the loop run for ever. The placeholder must not be empty, since an
    // empty text is found at every position.
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(variable, from);
        if (at < 0)
            return;
        QString tail = text.mid(at);
        ReplaceVariable(tail, variable, value);
        text = text.left(at) + tail;
        from = at + value.size();
    }
}

// A species that is equal to its grade is written once. Otherwise the flag picks the order, for
// example "F7 Pine" with the grade first and "Pine F7" without.
void SetTimberNameStr_(const QString& species, const QString& grade, bool gradeFirst, QString& text)
{
    if (species == grade)
        text = grade;
    else if (gradeFirst)
        text = grade + u' ' + species;
    else
        text = species + u' ' + grade;
}

// The combination factors of combination LC for the base cases of `loads`.
BLC_array factorsOf(const TDynamicLoadData& loads, int LC, const QString& design)
{
    // Starts as zeros, so the unused index 0 and the cases above the count add nothing to a sum.
    // The limit of 80 matches the action arrays, where case e is at e and its second value at 80 +
    // e.
    BLC_array f{};
    bool error = false;
    for (int e = 1; e <= std::min<int>(loads.GetNumOfBaseLoadCases(), 80); ++e)
        f[e] = loads.GetCF(LC, e, design, error);
    return f;
}

// The results of one combination, as numbers for the comparisons and as texts for the table. The
// extremes start at 0, so a combination with sagging moments alone still reports 0 for the
// negative moment. minRatio starts at 9999, and span ratios at or above that leave the text at
// "0".
struct Column {
    int LC = 0;
    QString axial = QStringLiteral("0");
    QString shear = QStringLiteral("0");
    QString negMoment = QStringLiteral("0");
    QString posMoment = QStringLiteral("0");
    QString maxRatio = QStringLiteral("0");
    QString deflection = QStringLiteral("0");
    QString deflectionRatio = QStringLiteral("0");
    QString cantilever;
    QChar code;
    std::array<double, 17> ratios{};
    double maxRatioValue = 0.0;
    double axialPos = 0.0, axialNeg = 0.0, shearPos = 0.0, shearNeg = 0.0;
    double negM = 0.0, posM = 0.0;
    double maxDeflection = 0.0, maxCantilever = 0.0, minRatio = 9999.0;
    bool deflectionFlag = false, ratioFlag = false, cantileverFlag = false;
    bool hasCantilever = false;
    double shearMaxRatio = 0.0, momentMaxRatio = 0.0; // manufactured timber
};

// Holds the state of one summary run. Columns, flags and row positions add up and are not reset,
// so an object serves for a single call of run(). It keeps references and plain pointers to the
// caller's data and owns none of it, so that data must outlive the object.
class Summary {
public:
    Summary(KXCanvas& canvas, PrintLocRec& pos, const TKelvraSystemData& settings, TSystemData& system, QChar device,
            TTimberProp* timber, TKelvracompData& member, TKelvraCompCalcData& calc, int axis, const QString& folder)
        : c(canvas), p(pos), S(settings), sys(system), dev(device), timberProp(timber), K(member), calc(calc),
          axis(axis), folder(folder)
    {
    }

    bool run(bool perAction, bool warningsFirst, bool display);

private:
    void DisplayActionHeadings();
    void DisplayResults(Column& col, bool critical);
    void DisplayWarningMessages(bool notes);
    void evaluate();
    void line(const QString& text, const QString& align = QString()) { GotoTxy(c, p, text, align); }
    // Device 'S' uses colour whatever the settings say; other devices follow the print colour
    // setting. Without colour, red text turns black, so a warning has to be clear from its words
    // alone.
    bool colour() const { return dev == u'S' || S.GetPrintColor(); }
    void red() { c.setFontColor(colour() ? QColor(Qt::red) : QColor(Qt::black)); }
    void black() { c.setFontColor(Qt::black); }

    KXCanvas& c;
    PrintLocRec& p;
    const TKelvraSystemData& S;
    TSystemData& sys;
    QChar dev;
    TTimberProp* timberProp;
    TKelvracompData& K;
    TKelvraCompCalcData& calc;
    int axis;
    QString folder;

    // This is the list of combination 1 and serves as the test that an analysis exists; evaluate()
    // fetches the list of every combination it handles.
    PointList* points = nullptr;
    PointList* otherPoints = nullptr;
    TMemData* md = nullptr;
    TDynamicLoadData* loads = nullptr;
    TDynamicLoadData* otherLoads = nullptr;
    CritRec* crit = nullptr;
    bool loadsOnly = false;
    bool manufactured = false;
    bool perActionRatios = false;
    bool stopped = false;
    double allow = 1.0;
    // Combinations without a heading get no column, so an index here is not a combination number.
    // With combinations 1 and 3 loaded, cols[1].LC is 3.
    std::vector<Column> cols;
    int criticalLC = 1;
    // Overwritten for every combination evaluated, so after evaluate() it holds the spans of the
    // last one. The reaction rows and the bearing note take their span count from it.
    ContSpanRec spans;
    // failures
    bool overStressed = false, deflectionFail = false, shearFail = false, momentFail = false;
    bool externalFail = false, internalFail = false, bearingFail = false, holeFail = false, dynamicFail = false;
    bool naturalRatioFail = false, naturalTooLow = false;
    double dynamicRatio = 0.0, naturalRatio = 0.0, naturalFrequency = 0.0;
    bool dynamicCheck = false, naturalCheck = false;
    double naturalMin = 0.0;
    // row positions of the table
    int yK1 = -1, yAxial = 0, yShear = 0, yNegM = 0, yPosM = 0, yRule = 0;
    // A 0 marks an action without a row, unlike the single positions that use -1.
    std::array<int, 10> yRatio{};
    int yMaxRatio = 0, yShearRatio = 0, yMomentRatio = 0, yDefl = 0, yDeflRatio = 0, yCant = -1;
    int yDyn = -1, yNatRatio = -1, yNat = -1;
    std::vector<std::pair<int, int>> reactionRows; // support, y
    int tableTop = 0, tableBottom = 0, nextX = 0;
};

// Fills one column for each loaded combination from the points along the member. Each point's base
// case values are multiplied by the combination factors and the extremes kept. It writes the
// largest ratio and deflection into the member as it goes, so run() has to clear those first.
void Summary::evaluate()
{
    const bool ls = md->UseLS_;
    const double k1Threshold = ls ? 0.57 : 1.0;
    const int combinations = loads->GetNumOfCombinations(ls, false);
    // DesStr1 selects the combination factors and K1, while DesStr2 is used for the deflection
    // limits.
    const QString des1 = md->DesStr1.toQString();
    const QString des2 = md->DesStr2.toQString();
    const int cases = std::min<int>(loads->GetNumOfBaseLoadCases(), 80);
    double largestDeflectionFactor = 0.0;
    for (int d = 1; d <= std::min(combinations, 15); ++d) {
        QString heading;
        GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, d, heading, K, axis);
        // An empty heading means that the combination has no loads about this axis.
        if (heading.isEmpty())
            continue;
        // Without the span record a point cannot be matched to its span length, so the whole
        // evaluation ends here and run() returns false before it draws anything.
        const ContSpanRec* sp = calc.GetPcontSpans_(d);
        if (!sp) {
            stopped = true;
            return;
        }
        spans = *sp;
        cols.emplace_back();
        Column& col = cols.back();
        col.LC = d;
        PointList* pts = axis == 1 ? calc.GetXPNstartLoc_(d) : calc.GetYPNStartLoc_(d);
        PointList* other = axis == 1 ? calc.GetYPNStartLoc_(d) : calc.GetXPNstartLoc_(d);
        // The column has already been added, so a combination without points still appears in the
        // table, with its texts built from zeros.
        if (!pts)
            continue;
        const BLC_array cf = factorsOf(*loads, d, des1);
        const THeadLabelArray& labels = axis == 1 ? calc.XHeadingLabel : calc.YHeadingLabel;
        const THeadLabelArray& otherLabels = axis == 1 ? calc.YHeadingLabel : calc.XHeadingLabel;
        // The two axes number their combinations separately, so d has to be translated. A 0 means
        // the other axis has no counterpart, and its factors then stay zero.
        const int otherLC = CombinationLabels::GetYLCombNumber(labels, otherLabels, d);
        BLC_array ocf{};
        if (otherLoads && otherLC != 0)
            ocf = factorsOf(*otherLoads, otherLC, des1);
        const int otherCases = otherLoads ? std::min<int>(otherLoads->GetNumOfBaseLoadCases(), 80) : 0;
        double cantLimit = 0.0, ratioLimit = 0.0, deflectionLimit = 0.0;
        CombinationTotals::SetDefLimits(d, 1, des2, *loads, cantLimit, ratioLimit, deflectionLimit);
        // Not reset between points: the other axis's list is walked once alongside this one, which
        // needs both lists in order of distance. The distances are compared without their sign.
        std::size_t o = 0;
        for (PointRec& pt : *pts) {
            const int at = std::abs(pt.dist);
            const PointRec* op = nullptr;
            if (other) {
                // Stops at the first point of the other axis that is not nearer the start. With
                // points at 0, 1000 and 1500 there and 1200 here, it stops at 1500, and the exact
                // comparison further down then rejects it.
                while (o < other->size() && std::abs((*other)[o].dist) < at)
                    ++o;
                if (o < other->size())
                    op = &(*other)[o];
            }
            double ax = 0.0, m = 0.0, v1 = 0.0, v2 = 0.0;
            for (int e = 1; e <= cases; ++e) {
                const double f = cf[e];
                if (f == 0.0)
                    continue;
                ax += f * pt.IntAct[Axial].Values[e];
                // The moment at a point is the sum of the two stored halves, values 1 to 80 and 81
                // to 160.
                m += f * (pt.IntAct[Moment].Values[e] + pt.IntAct[Moment].Values[80 + e]);
                // Shear can jump at a point, so two values are formed. With 10 in the first half
                // and -4 in the second, a factor of 1 gives v1 = 10 and v2 = 10 - 4 = 6. At a
                // point with a negative distance the second half is taken by itself, so v2 = -4.
                // Both go into the extremes.
                v1 += f * pt.IntAct[Shear].Values[e];
                v2 += f * (pt.dist < 0 ? pt.IntAct[Shear].Values[80 + e]
                                       : pt.IntAct[Shear].Values[e] + pt.IntAct[Shear].Values[80 + e]);
            }
            // Axial force acts on the whole section, so the other axis's share is added. This is
            // done where both lists have a point at the same distance with the same sign.
            if (op && op->dist == pt.dist && otherLC != 0)
                for (int e = 1; e <= otherCases; ++e)
                    ax += ocf[e] * op->IntAct[Axial].Values[e];
            col.axialPos = std::max(col.axialPos, ax);
            col.axialNeg = std::min(col.axialNeg, ax);
            col.shearPos = std::max({col.shearPos, v1, v2});
            col.shearNeg = std::min({col.shearNeg, v1, v2});
            col.negM = std::min(col.negM, m);
            col.posM = std::max(col.posM, m);
            // The ratios and deflection factors belong to a design, so an analysis of loads alone
            // stops after the forces.
            if (loadsOnly)
                continue;
            for (int kind = Axial; kind <= LatBearing; ++kind) {
                // Deflection is not held as a strength ratio at this index and is dealt with
                // separately below.
                if (kind == Deflect)
                    continue;
                const double r = pt.IntAct[kind].Values[160 + d];
                // The stored maximum runs over all the points, actions and combinations of this
                // axis. Because the test is strict, the first place to reach the largest ratio is
                // the one named as its source.
                if (r > K.GetMaxf_F()) {
                    K.PutMaxf_F(r);
                    K.PutMaxf_FFrom(ActionTable[static_cast<std::size_t>(kind)].name.toString() + QStringLiteral(", ")
                                    + K.GetAppliedLoadCombHeading(d, true));
                }
                // With a row for each action the largest ratio of every kind is kept. Otherwise
                // one ratio is kept together with the letter of the action that gave it.
                if (perActionRatios)
                    col.ratios[static_cast<std::size_t>(kind)] = std::max(col.ratios[static_cast<std::size_t>(kind)], r);
                else if (r > col.maxRatioValue) {
                    col.maxRatioValue = r;
                    col.code = ActionTable[static_cast<std::size_t>(kind)].code;
                }
                if (r > allow)
                    overStressed = true;
            }
            // Manufactured timber is judged by its shear and moment ratios alone, so these are
            // kept apart from the general maximum.
            if (manufactured) {
                col.shearMaxRatio = std::max(col.shearMaxRatio, pt.IntAct[Shear].Values[160 + d]);
                col.momentMaxRatio = std::max(col.momentMaxRatio, pt.IntAct[Moment].Values[160 + d]);
            }
            // deflection of the span holding the point
            const int sn = std::clamp<int>(pt.SN, 1, 9);
            // The stored value is the deflection as a share of its limit, so multiplying by the
            // limit gives the distance: 0.8 with a limit of 20 mm is 16 mm. A size above 1 means
            // the limit is exceeded.
            const double factor = pt.IntAct[Deflect].Values[80 + d];
            const double spanLength = spans.Cont_span[sn];
            const QString spanTag = spans.NumSpans > 1 ? QStringLiteral(" [") + Int_to_Str(sn) + u']' : QString();
            // Kept so that the code at the end of the loop can tell whether this point changed the
            // texts.
            const QString previousDeflection = col.deflection;
            const QString previousCantilever = col.cantilever;
            // A negative span length marks a cantilever, which has a limit and a table row of its
            // own.
            if (spanLength < 0) {
                const double deflection = factor * cantLimit;
                if (std::abs(deflection) > col.maxCantilever) {
                    col.maxCantilever = std::abs(deflection);
                    col.hasCantilever = true;
                    col.cantilever = Kelvracompsystemdatadlg::GetDistanceString(S, deflection) + QStringLiteral(" [")
                        + Int_to_Str(sn) + u']';
                    col.cantileverFlag = std::abs(factor) > 1.0;
                    if (col.cantileverFlag)
                        deflectionFail = true;
                }
            } else {
                const double deflection = factor * deflectionLimit;
                // The member keeps the deflection closest to its limit, not the longest one: 12 mm
                // at a factor of 0.9 replaces 16 mm at 0.8. The comparison runs across
                // combinations, whose limits can differ, and leaves cantilevers out.
                if (std::abs(factor) > largestDeflectionFactor) {
                    largestDeflectionFactor = std::abs(factor);
                    K.PutMaxDeflection(std::abs(deflection));
                    K.PutMaxDeflectionFrom(heading);
                }
                // Within one combination the limit is the same for these spans, so the largest
                // distance also has the largest factor and its flag stands for the column.
                if (std::abs(deflection) > col.maxDeflection) {
                    col.maxDeflection = std::abs(deflection);
                    col.deflection = Kelvracompsystemdatadlg::GetDistanceString(S, deflection) + spanTag;
                    col.deflectionFlag = std::abs(factor) > 1.0;
                    if (col.deflectionFlag)
                        deflectionFail = true;
                }
                // Zero deflection is left out because the ratio would divide by it. A span of 4000
                // mm that moves 16 mm gives 250, and a smaller number is worse. The worst ratio
                // can come from another span than the largest deflection: 6000/20 is 300, but
                // 3000/12 is 250.
                if (deflection != 0.0) {
                    const double ratio = std::abs(spanLength) / std::abs(deflection);
                    if (ratio < col.minRatio) {
                        col.minRatio = ratio;
                        col.deflectionRatio = Kelvracompsystemdatadlg::GetDistanceString(S, ratio) + spanTag;
                        col.ratioFlag = ratio < ratioLimit;
                        if (col.ratioFlag)
                            deflectionFail = true;
                    }
                }
            }
            // a deflection of later combinations that holds only the short-term part
            if (sys.GetLL_def() && d > 1 && !cols.empty()) {
                // The star is added when a load factor of the combination was changed from 1 and,
                // for timber, when K1 is also above the threshold. Other materials pass the K1
                // test without a lookup.
                bool k1Ok = true;
                if (K.Getmat() == u'T') {
                    bool err = false;
                    k1Ok = loads->GetK1(d, des1, err) > k1Threshold;
                }
                bool userFactors = false;
                const int design = ls ? 3 : 1;
                // the dead and the live load's factor of the combination
                for (int kind = 1; kind <= 2 && !userFactors; ++kind)
                    userFactors = K.GetAppliedLoadModFactors(design, d, kind) != 1.0;
                if (k1Ok && userFactors) {
                    // A star goes on a text that this point has just changed and that differs from
                    // the first column's. The first column is compared with itself and so gets
                    // none. The test on the ending prevents a second star.
                    const Column& first = cols.front();
                    if (col.deflection != previousDeflection && col.deflection != first.deflection
                        && !col.deflection.endsWith(u'*'))
                        col.deflection += u'*';
                    if (col.cantilever != previousCantilever && col.cantilever != first.cantilever
                        && !col.cantilever.endsWith(u'*'))
                        col.cantilever += u'*';
                }
            }
        }
    }
}

// Evaluates the combinations, sets the critical one and, if asked, draws the table at the given
// position. The evaluation does not depend on the display flag, so the stored maxima and the
// critical combination are updated even when nothing is drawn.
bool Summary::run(bool perAction, bool warningsFirst, bool display)
{
    perActionRatios = perAction;
    const PrintLocRec entry = p;
    const double savedRatio = K.GetMaxf_F();
    const double savedDynamic = K.GetMaxDynamics();
    const double savedDeflection = K.GetMaxDeflection();
    // evaluate() replaces the stored ratio only by a larger one, so without this reset a higher
    // value from an earlier run would survive.
    K.PutMaxf_F(0.0);
    K.PutMaxDynamics(0.0);
    K.PutMaxDeflection(0.0);

    if (axis == 1) {
        points = calc.GetXPNstartLoc_(1);
        otherPoints = calc.GetYPNStartLoc_(1);
        md = calc.GetXPMDta();
        loads = calc.GetXDynamicLoadData().get();
        otherLoads = calc.GetYDynamicLoadData().get();
        crit = calc.GetXTDes_CritResults();
    } else {
        points = calc.GetYPNStartLoc_(1);
        otherPoints = calc.GetXPNstartLoc_(1);
        md = calc.GetYPMDta();
        loads = calc.GetYDynamicLoadData().get();
        otherLoads = calc.GetXDynamicLoadData().get();
        crit = calc.GetYTDes_CritResults();
    }
    int headingRight = p.TopX;
    // Without analysis data the maxima stay at zero, and the result tells whether any of the 15
    // combinations has loads about either axis.
    if (!points || points->empty() || !md || !loads) {
        if (display) {
            setStyle(c, true);
            const QString text = QStringLiteral("Beam not yet analysed ")
                + (axis == 1 ? QStringLiteral("about the X-X P_axis") : QStringLiteral("about the Y-Y P_axis"));
            headingRight = p.TopX + GetMyTextWidth(c, text);
            line(text);
            setStyle(c, false);
        }
        bool active = false;
        for (int LC = 1; LC <= 15; ++LC)
            active = active || calc.LoadsAppliedXAxis[LC] || calc.LoadsAppliedYAxis[LC];
        p.BotX = std::max({p.BotX, entry.BotX, headingRight});
        return active;
    }
    loadsOnly = K.GetAnalyseLoadsOnly();
    manufactured = K.Getmat() == u'T' && timberProp && timberProp->GetManufactured();
    allow = sys.GetAllow_stress();
    evaluate();
    if (stopped)
        return false;

    if (K.GetMaxf_F() != savedRatio || K.GetMaxDynamics() != savedDynamic || K.GetMaxDeflection() != savedDeflection)
        K.PutNonDesignInformationChanged(true);

    auto text = [&](double v, auto f) { return f(S, v); };
    for (Column& col : cols) {
        // The value of larger size is shown with its sign. On a tie the axial force takes the
        // negative one, so -12 and 12 show compression, while shear takes the positive one.
        col.axial = text(std::abs(col.axialNeg) >= std::abs(col.axialPos) ? col.axialNeg : col.axialPos,
                         Kelvracompsystemdatadlg::GetForceString);
        col.shear = text(std::abs(col.shearNeg) > std::abs(col.shearPos) ? col.shearNeg : col.shearPos,
                         Kelvracompsystemdatadlg::GetForceString);
        col.negMoment = text(col.negM, Kelvracompsystemdatadlg::GetMomentString);
        col.posMoment = text(col.posM, Kelvracompsystemdatadlg::GetMomentString);
        col.maxRatio = text(col.maxRatioValue, Kelvracompsystemdatadlg::GetStress_ratioString);
    }

    // the critical combination
    if (!cols.empty())
        criticalLC = cols.front().LC;
    if (manufactured) {
        double largest = -1.0;
        for (const Column& col : cols) {
            const double r = std::max(std::abs(col.shearMaxRatio), std::abs(col.momentMaxRatio));
            if (r > largest) {
                largest = r;
                criticalLC = col.LC;
            }
            if (col.shearMaxRatio > 1.0)
                shearFail = true;
            if (col.momentMaxRatio > 1.0)
                momentFail = true;
        }
    } else {
        double largest = -1.0;
        for (const Column& col : cols) {
            const double r = perActionRatios ? *std::max_element(col.ratios.begin(), col.ratios.end())
                                             : col.maxRatioValue;
            if (r > largest) {
                largest = r;
                criticalLC = col.LC;
            }
        }
    }

    // The settings text is read by word position: word 13 switches the dynamic check on, word 1
    // the natural frequency check, and word 5 gives the lowest frequency allowed.
    const QStringList factors = words(K.GetNaturalFrequencyFactors());
    dynamicCheck = wordInt(factors, 13) == 1;
    naturalCheck = wordInt(factors, 1) == 1;
    naturalMin = wordReal(factors, 5);
    if (crit && dynamicCheck) {
        dynamicRatio = crit->SV[Dynamic].StressFactor_;
        dynamicFail = dynamicRatio > allow;
        K.PutMaxDynamics(dynamicRatio);
    }
    if (crit && naturalCheck) {
        naturalFrequency = crit->SV[Dynamic].DesignValue;
        // the lowest frequency asked for over the one the floor has
        naturalRatio = naturalFrequency > 0.0 ? naturalMin / naturalFrequency : 0.0;
        naturalRatioFail = naturalRatio > 1.0;
        naturalTooLow = naturalFrequency < naturalMin;
    }
    // bearing is part of the evaluation, whether or not anything is shown
    if (crit && !loadsOnly && !manufactured && crit->BearingStress > allow)
        bearingFail = true;

    // The critical combination is stored for each axis separately, so a run for one axis leaves
    // the other's number alone.
    if (axis == 1)
        calc.PutXCritCaseNumber(criticalLC);
    else if (axis == 2)
        calc.PutYCritCaseNumber(criticalLC);
    else
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("P_axis not set in KELVRAresults1.875"));

    if (display) {
        // These warnings are printed ahead of the table, so they can use just the flags raised
        // during the evaluation. The blank line separates them from the heading.
        if (warningsFirst && !loadsOnly) {
            DisplayWarningMessages(false);
            line(QString());
        }
        setStyle(c, true, true);
        black();
        const QString heading = (md->UseLS_ ? QStringLiteral("LIMIT STATE ") : QStringLiteral("PERMISSIBLE STRESS "))
            + (loadsOnly ? QStringLiteral("ANALYSIS") : QStringLiteral("DESIGN"));
        headingRight = p.TopX + GetMyTextWidth(c, heading);
        line(heading);
        setStyle(c, false);
        tableTop = p.TopY;
        const int left = p.TopX;
        // Must come before the columns: it records the height of each row, the support of each
        // reaction row and the x where the first column starts.
        DisplayActionHeadings();
        for (Column& col : cols)
            DisplayResults(col, col.LC == criticalLC);
        if (!loadsOnly) {
            // The rule is drawn after the columns because nextX only then holds the right edge of
            // the table. Its width on a printer follows the resolution, so it does not become a
            // hairline.
            const int width = dev == u'P' ? NewKelvraGraf::SetPixelValue(2, c.logicalDpiY()) : 1;
            NewKelvraGraf::DrawLine(c, QPoint(nextX, yRule), QPoint(left, yRule), c.pen().color(), width,
                                    Qt::SolidLine);
        }
        setStyle(c, false);
        // The columns are printed through positions of their own, so the shared position still
        // stands under the row headings. It is moved back to the left margin and below the lowest
        // cell before the notes are printed.
        p.TopX = left;
        p.TopY = std::max(p.TopY, tableBottom);
        p.BotY = p.TopY;
        p.tab = 0;
        if (!loadsOnly) {
            if (sys.GetLL_def())
                line(QStringLiteral("* = Short term deflection only"));
            DisplayWarningMessages(true);
        }
        black();
        setStyle(c, false);
        QPen pen = c.pen();
        pen.setColor(colour() ? QColor(Qt::red) : QColor(Qt::black));
        c.setPen(pen);
    }
    // The right edge only grows, so a caller that draws beside this block gets the widest extent
    // of the earlier content, the heading and the table.
    p.BotX = std::max({p.BotX, entry.BotX, headingRight, nextX});
    return !(overStressed || deflectionFail || shearFail || momentFail || externalFail || internalFail || bearingFail
             || holeFail || dynamicFail);
}

// Prints the row headings and notes the height of each row before its text moves the position
// down. The conditions that choose a row here must agree with those in DisplayResults(), which
// places its values by the heights stored here.
void Summary::DisplayActionHeadings()
{
    setStyle(c, true);
    const int left = p.TopX;
    // Leaves a free line at the top of the table, where DisplayResults() puts the combination
    // headings.
    line(QString());
    if (!loadsOnly && K.Getmat() == u'T' && !manufactured) {
        yK1 = p.TopY;
        line(QStringLiteral("K1"));
    }
    setStyle(c, true, true);
    line(QStringLiteral("Max Internal Actions"));
    setStyle(c, true);
    yAxial = p.TopY;
    line(QStringLiteral("Axial (kN) (-ve = comp)"));
    yShear = p.TopY;
    line(QStringLiteral("Shear (kN)"));
    yNegM = p.TopY;
    line(QStringLiteral("-Moment (kN.m)"));
    yPosM = p.TopY;
    line(QStringLiteral("+Moment (kN.m)"));
    // The line between the forces and the design rows is drawn at this height later, once the
    // table's width is known.
    yRule = p.TopY;
    if (!loadsOnly) {
        if (manufactured) {
            yShearRatio = p.TopY;
            line(QStringLiteral("S/Max Shear"));
            yMomentRatio = p.TopY;
            line(QStringLiteral("M/Max Moment"));
        } else if (perActionRatios) {
            for (int kind = Axial; kind <= LatBearing; ++kind) {
                if (kind == Deflect)
                    continue;
                // An action whose ratio is zero in every column gets no row, which keeps the table
                // short. Its height then stays 0, and the columns skip it.
                bool any = false;
                for (const Column& col : cols)
                    any = any || col.ratios[static_cast<std::size_t>(kind)] != 0.0;
                if (!any)
                    continue;
                yRatio[static_cast<std::size_t>(kind)] = p.TopY;
                line(QStringLiteral("f/F ") + ActionTable[static_cast<std::size_t>(kind)].name.toString());
            }
        } else {
            yMaxRatio = p.TopY;
            line(QStringLiteral("f/F max"));
        }
        yDefl = p.TopY;
        line(QStringLiteral("Deflection (mm)"));
        yDeflRatio = p.TopY;
        line(QStringLiteral("Deflection Ratio L/d"));
        // The cantilever row appears when at least one combination has a cantilever deflection;
        // columns without one leave their cell empty.
        bool cant = false;
        for (const Column& col : cols)
            cant = cant || col.hasCantilever;
        if (cant) {
            yCant = p.TopY;
            line(QStringLiteral("Cant. Deflection (mm)"));
        }
        if (dynamicCheck) {
            yDyn = p.TopY;
            line(QStringLiteral("Dynamic Response Ratio"));
        }
        if (naturalCheck) {
            yNatRatio = p.TopY;
            line(QStringLiteral("Natural Frequency Ratio"));
            yNat = p.TopY;
            line(QStringLiteral("Natural Frequency (Hz)"));
        }
    }
    p.TopY += GetMyTextHeight(c, QStringLiteral("i")) / 2;
    setStyle(c, true, true);
    line(QStringLiteral("Reactions"));
    setStyle(c, true);
    bool error = false;
    std::vector<int> active;
    // There is one more support than spans. A support without a reaction record, such as the free
    // end of a cantilever, gets no row.
    for (int s = 1; s <= spans.NumSpans + 1; ++s)
        if (NewKelvraApld::GetReactionPtr(calc.Engine, s, false, false, error, axis))
            active.push_back(s);
    for (std::size_t k = 0; k < active.size(); ++k) {
        // Reactions are numbered by their order among the supports found. If support 1 has no
        // record, support 2 is printed as R1, and the real support number is kept with the row for
        // the lookup. A single reaction is labelled as the left one.
        QString text = QStringLiteral("R") + Int_to_Str(static_cast<int>(k) + 1) + QStringLiteral(" (kN)");
        if (k == 0)
            text += QStringLiteral("  (LH Reaction)");
        else if (k + 1 == active.size())
            text += QStringLiteral("  (RH Reaction)");
        reactionRows.emplace_back(active[k], p.TopY);
        line(text);
    }
    tableBottom = p.TopY;
    // The first column starts to the right of the widest text so far.
    nextX = std::max(p.BotX, left);
    setStyle(c, false);
}

// Prints one combination as a column at the stored row heights and then moves nextX to its right
// edge, so the calls must follow the order of the columns. The critical combination is printed in
// bold throughout.
void Summary::DisplayResults(Column& col, bool critical)
{
    // The width of one "W" is the gap between columns, so it grows with the font.
    const int x = nextX + GetMyTextWidth(c, QStringLiteral("W"));
    int right = x;
    auto put = [&](int y, const QString& text, bool redText = false, bool bold = false) {
        // A negative height means that the row does not exist, which lets most callers pass it
        // without a test.
        if (y < 0)
            return;
        setStyle(c, critical || bold);
        if (redText)
            red();
        // A fresh position for each cell keeps the shared one unchanged; the cell's extent is then
        // used to widen the column and lower the table's end.
        PrintLocRec at;
        at.TopX = x;
        at.TopY = y;
        GotoTxy(c, at, text);
        right = std::max(right, at.BotX);
        tableBottom = std::max(tableBottom, at.BotY);
        black();
    };
    QString heading;
    GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, col.LC, heading, K, axis);
    put(tableTop, heading, false, true);
    if (yK1 >= 0)
        put(yK1, Real_to_str(K.GetAppliedK1Val(col.LC, md->UseLS_), 0.0, 2, 2));
    put(yAxial, col.axial);
    put(yShear, col.shear);
    put(yNegM, col.negMoment);
    put(yPosM, col.posMoment);
    if (!loadsOnly) {
        if (manufactured) {
            // Manufactured timber is compared with 1.0 rather than with the allowed stress ratio,
            // the same test that raises shearFail and momentFail.
            put(yShearRatio, Kelvracompsystemdatadlg::GetStress_ratioString(S, col.shearMaxRatio),
                col.shearMaxRatio > 1.0);
            put(yMomentRatio, Kelvracompsystemdatadlg::GetStress_ratioString(S, col.momentMaxRatio),
                col.momentMaxRatio > 1.0);
        } else if (perActionRatios) {
            for (int kind = Axial; kind <= LatBearing; ++kind) {
                const auto k = static_cast<std::size_t>(kind);
                if (kind == Deflect || yRatio[k] == 0)
                    continue;
                const bool over = col.ratios[k] > allow;
                put(yRatio[k], Kelvracompsystemdatadlg::GetStress_ratioString(S, col.ratios[k]), over);
            }
        } else {
            const bool over = col.maxRatioValue > allow;
            // a column without a ratio above 0 names no action
            const QString code = col.maxRatioValue > 0.0 && !col.code.isNull()
                ? QStringLiteral(" [") + col.code + u']' : QString();
            put(yMaxRatio, col.maxRatio + code, over);
        }
        put(yDefl, col.deflection, col.deflectionFlag, col.deflectionFlag);
        put(yDeflRatio, col.deflectionRatio, col.ratioFlag, col.ratioFlag);
        if (yCant >= 0 && col.hasCantilever)
            put(yCant, col.cantilever, col.cantileverFlag, col.cantileverFlag);
        if (yDyn >= 0)
            put(yDyn, Kelvracompsystemdatadlg::GetStress_ratioString(S, dynamicRatio), dynamicRatio > allow);
        if (yNatRatio >= 0) {
            put(yNatRatio, Kelvracompsystemdatadlg::GetStress_ratioString(S, naturalRatio), naturalRatio > allow);
            put(yNat, Real_to_str(naturalFrequency, 0.0, 1, 1), naturalFrequency < naturalMin);
        }
    }
    for (const auto& [support, y] : reactionRows) {
        const double r = GetReaction(support, col.LC, axis, *md, *loads, calc);
        bool over = false;
        if (manufactured && timberProp) {
            // A count of 0 is treated as one member, so that the limit is asked for a real number
            // of pieces.
            const int n = std::max(1, K.GetTimberRecord().NumberOf);
            // The first and last rows are end supports and have a different limit from those
            // between. The size of the reaction is compared, so uplift counts like bearing, and a
            // limit of 0 or less means no check.
            const bool end = support == reactionRows.front().first || support == reactionRows.back().first;
            const double limit = end ? timberProp->GetManEndReactMax(n) : timberProp->GetManInterReactMaxNoStiff(n);
            over = limit > 0.0 && std::abs(r) > limit;
            if (over)
                (end ? externalFail : internalFail) = true;
        }
        put(y, Kelvracompsystemdatadlg::GetForceString(S, r), over);
    }
    nextX = right;
}

// Prints the warnings for the flags raised so far. With notes set it goes on to the remarks on
// bearing checks, steel factors, sections and stiffeners. The colour and style are reset before
// the notes, so these do not appear as warnings.
void Summary::DisplayWarningMessages(bool notes)
{
    setStyle(c, true);
    red();
    auto warn = [&](const QString& text, const QString& align = QString()) { line(text, align); };
    if (manufactured) {
        if (shearFail)
            warn(QStringLiteral("WARNING : Maximium shear exceeds limit"));
        if (momentFail)
            warn(QStringLiteral("WARNING : Maximium moment exceeds limit"));
        if (externalFail)
            warn(QStringLiteral("WARNING : External reaction exceeds limit"));
        if (internalFail)
            warn(QStringLiteral("WARNING : Internal reaction exceeds limit"));
    } else {
        if (overStressed)
            warn(QStringLiteral("WARNING : Beam over stressed"));
        if (bearingFail && crit) {
            QString heading;
            // The bearing failure names the combination stored with the critical values, which
            // need not be the critical one of the table.
            GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, crit->CriticalValues.ldcase, heading, K, axis);
            warn(QStringLiteral("WARNING : Bearing failure for ") + heading + QStringLiteral(" (f/F = ")
                     + Kelvracompsystemdatadlg::GetStress_ratioString(S, crit->BearingStress) + u')',
                 QStringLiteral("|:"));
            if (K.Getmat() == u'S') {
                warn(QStringLiteral(": Consider using web connection at support."), QStringLiteral(":"));
                warn(QStringLiteral(": (set bearing length to 0 to disable check)"), QStringLiteral(":"));
            }
        }
    }
    if (dynamicFail)
        warn(QStringLiteral("WARNING : Dynamic Limits Exceeded (f/F = ")
             + Kelvracompsystemdatadlg::GetStress_ratioString(S, dynamicRatio) + u')');
    if (naturalRatioFail)
        warn(QStringLiteral("WARNING : Natural Frequency Ratio Exceeded (f/F = ")
             + Kelvracompsystemdatadlg::GetStress_ratioString(S, naturalRatio) + u')');
    if (naturalTooLow)
        warn(QStringLiteral("WARNING : Natural Frequency Too Low (") + Real_to_str(naturalFrequency, 0.0, 1, 1)
             + QStringLiteral(" Hz)"));
    if (deflectionFail)
        warn(QStringLiteral("WARNING : Deflection Limits exceeded"));
    black();
    setStyle(c, false);
    if (!notes)
        return;
    const QStringList bearing = words(K.GetBearing());
    const bool external = wordInt(bearing, 1) == 1;
    const bool internal = wordInt(bearing, 2) == 1;
    // Nothing is printed when the external checks are on and the internal ones are on too or there
    // is just one span, which has no internal support. With two spans and external checks alone
    // the note names "Internal"; with both off it names "External and Internal".
    if (!(external && (internal || spans.NumSpans <= 1))) {
        const QString text = (external ? QStringLiteral("Internal")
                                       : QStringLiteral("External") + (internal ? QString() : QStringLiteral(" and Internal")))
            + QStringLiteral(" support bearing checks not part of this design");
        c.setFontColor(colour() ? Blue : QColor(Qt::black));
        line(text);
        if (K.Getmat() == u'S')
            line(QStringLiteral("Consider using web connections at these support points"));
        black();
    }
    if (K.Getmat() == u'S') {
        const TSteelRecord& steel = K.GetSteelRecord();
        // A factor of 0 means that the user has not set it. The note is printed for limit state
        // design if at least one of the four is set, and add() then lists just those.
        if (md->UseLS_ && (steel.OverRideKt != 0.0 || steel.OverRideKl != 0.0 || steel.OverRideKr != 0.0
                           || steel.OverRideBM != 0.0)) {
            line(QStringLiteral("The above results have been calculated using"));
            line(QStringLiteral("the following user defined factors:"));
            QStringList set;
            const QChar sub = NewKelvraGraf::SubscriptMark;
            auto add = [&](double v, const QString& name) {
                if (v != 0.0)
                    set << name + QStringLiteral(" = ") + Real_to_str(v, 0.0, 2, 2);
            };
            add(steel.OverRideKt, QStringLiteral("K") + sub + u't' + sub);
            add(steel.OverRideKl, QStringLiteral("K") + sub + u'l' + sub);
            add(steel.OverRideKr, QStringLiteral("K") + sub + u'r' + sub);
            add(steel.OverRideBM, QStringLiteral("B") + sub + u'm' + sub);
            // The names carry marks for subscripts, so they need this printing function instead of
            // the plain line().
            NewKelvraGraf::PrintSpecialCharacter(c, p, set.join(QStringLiteral(", ")), QStringLiteral("Symbol"));
        }
        const bool cz = KelvraCompSteel::GetSteelTypeMark(folder, steel.SectionName) == PR;
        if (cz) {
            line(QString());
            line(QStringLiteral("NOTE : C and Z section design is approximate."));
            line(QStringLiteral("              Refer to supplier's technical literature to confirm results."));
        }
        if (steel.NumberOf > 1) {
            line(QString());
            // After the note on C and Z sections the text is indented to continue it; otherwise it
            // starts a note of its own.
            line((cz ? QString(14, u' ') : QStringLiteral("NOTE : "))
                 + QStringLiteral("Multiple Steel Sections are designed assuming no composite action."));
        }
        QString stiffeners;
        GetBearingWebStiffnerString(K, folder, stiffeners);
        if (!stiffeners.isEmpty())
            line(stiffeners);
        QStringList pointStiffeners;
        GetPointLoadWebStiffnerString(K, pointStiffeners);
        for (const QString& l : pointStiffeners)
            line(l);
    }
}

} // namespace

// Gives an empty text when the combination has no loads about the axis, or for an axis other than
// 1 and 2. evaluate() relies on this to leave combinations out.
void GetHeading(const TNumKelvraLCBoolArray& LoadsAppliedX, const TNumKelvraLCBoolArray& LoadsAppliedY, int LC,
                QString& Text, const TKelvracompData& Member, int Axis)
{
    // Keeps the index inside the load arrays; a number out of range is treated as combination 1.
    if (LC < 1 || LC > 15)
        LC = 1;
    Text.clear();
    if ((Axis == 1 && LoadsAppliedX[LC]) || (Axis == 2 && LoadsAppliedY[LC]))
        Text = Member.GetAppliedLoadCombHeading(LC, true);
}

// Groups the supports that need the same stiffener into one phrase, so 100x10 at supports 1 and 3
// reads "A 100x10 web stiffeners required for reaction 1,3". Materials other than steel give an
// empty text.
void GetBearingWebStiffnerString(TKelvracompData& Member, const QString& Folder, QString& Text)
{
    Text.clear();
    if (Member.Getmat() != u'S')
        return;
    const TSteelRecord& steel = Member.GetSteelRecord();
    const SteelType type = KelvraCompSteel::GetSteelTypeMark(Folder, steel.SectionName);
    const QStringList lengths = words(Member.GetBM_lengthXAxis());
    // A negative first length is a cantilever on the left, whose free end has no reaction. The
    // printed numbers are then one lower: for lengths "-1000 4000 4000", support 2 is printed as
    // reaction 1.
    const bool leftCantilever = !lengths.isEmpty() && KelvraCompString::Str_to_Real(lengths.front()) < 0;
    // One more support than lengths, limited to 10 because named has 11 places and index 0 is not
    // used.
    const int supports = std::min(10, static_cast<int>(lengths.size()) + 1);
    auto shown = [&](int i) { return leftCantilever ? i - 1 : i; };
    std::array<bool, 11> named{};
    for (int i = 1; i <= supports; ++i) {
        const int a = steel.WebStiffners[1][i];
        const int b = steel.WebStiffners[2][i];
        // Skips a support that an earlier phrase has listed, and one where either dimension is 0,
        // which means no stiffener.
        if (named[static_cast<std::size_t>(i)] || a == 0 || b == 0)
            continue;
        Text += (Text.isEmpty() ? QStringLiteral("A ") : QStringLiteral(", a ")) + Int_to_Str(a) + u'x' + Int_to_Str(b)
            + QStringLiteral(" web stiffeners required for reaction ") + Int_to_Str(shown(i));
        for (int j = i + 1; j <= supports; ++j) {
            if (!named[static_cast<std::size_t>(j)] && steel.WebStiffners[1][j] == a && steel.WebStiffners[2][j] == b) {
                Text += u',' + Int_to_Str(shown(j));
                named[static_cast<std::size_t>(j)] = true;
            }
        }
        if (type == UB || type == UC)
            Text += QStringLiteral(" both sides of the web.");
    }
}

// Reads entries separated by commas, each with two dimensions, a number of sides and then the
// distances. "100 10 2 1500 3000" becomes "A 100x10 web stiffener is required at 1500, 3000 mm
// from the LHE either side of the web."
void GetPointLoadWebStiffnerString(TKelvracompData& Member, QStringList& List)
{
    List.clear();
    if (Member.Getmat() != u'S')
        return;
    const QString text = Member.GetSteelRecord().InternalWebStiffners;
    if (text.trimmed().isEmpty())
        return;
    for (const QString& entry : text.split(u',')) {
        const QStringList w = words(entry);
        // An empty entry ends the list, so entries after it are not read.
        if (w.isEmpty())
            break;
        const QStringList distances = w.mid(3);
        // A missing third word counts as one side.
        const bool bothSides = w.size() > 2 && KelvraCompString::Str_to_Int(w.at(2)) >= 2;
        List << QStringLiteral("A ") + w.value(0) + u'x' + w.value(1) + QStringLiteral(" web stiffener is required at ")
                + distances.join(QStringLiteral(", ")) + QStringLiteral(" mm from the LHE")
                + (bothSides ? QStringLiteral(" either side of the web.") : QStringLiteral("."));
    }
}

// Builds the text that names the member's size. For timber, the species' own display format comes
// first, then the round, manufactured and sawn forms; steel is written from its section record.
// Each form returns as soon as it is complete.
void SetSizeString(MaterialCodeTypeSet MaterialCodeType, const TBeamDetails& Details, const QString& Folder,
                   QString& Text)
{
    int count = 0;
    QString depth, width, grade, fallback, species, section, size;
    if (Details.mat == u'T') {
        const TTimberRecord& t = Details.TimberRecord;
        depth = Int_to_Str(t.Depth);
        width = Int_to_Str(t.Width);
        count = t.NumberOf;
        grade = t.Grade;
        fallback = t.Grade;
        species = t.Timber;
    } else {
        const TSteelRecord& s = Details.SteelRecord;
        section = s.SectionName;
        grade = s.SectGrade;
        size = s.SectSize;
    }
    if (!species.isEmpty()) {
        const QString format = KelvraCompTimber::GetTimberDisplayFormat(MaterialCodeType, Folder, species);
        // A format that is blank or just spaces counts as none, and the standard forms below are
        // used.
        if (!format.trimmed().isEmpty()) {
            Text = format;
            ReplaceAll(Text, QStringLiteral("<SIZE>"), grade);
            ReplaceAll(Text, QStringLiteral("<GRADE>"), grade);
            ReplaceAll(Text, QStringLiteral("<WIDTH>"), width);
            ReplaceAll(Text, QStringLiteral("<DEPTH>"), depth);
            // The species goes in last, so nothing in its name is taken for another placeholder.
            ReplaceAll(Text, QStringLiteral("<SPECIES>"), species);
            if (count > 1)
                Text = Int_to_Str(count) + u'/' + Text;
            return;
        }
        QString name;
        if (KelvraCompTimber::GetTimberRoundTimber(MaterialCodeType, Folder, species)) {
            // Round timber gives its two dimensions as a range: 150 and 175 become "150-175"
            // followed by grade and species.
            SetTimberNameStr_(species, grade, true, name);
            Text = depth + u'-' + width + u' ' + name;
            return;
        }
        Text = count > 1 ? Int_to_Str(count) + u'/' : QString();
        // Manufactured timber is named by species and grade without dimensions, while other timber
        // gets depth x width in front, such as "2/240x45" for two pieces.
        if (KelvraCompTimber::GetTimberManufactured(MaterialCodeType, Folder, species)) {
            SetTimberNameStr_(species, grade, false, name);
            Text += name;
        } else {
            SetTimberNameStr_(species, grade, true, name);
            Text += depth + u'x' + width + u' ' + name;
        }
        return;
    }
    if (!section.isEmpty()) {
        if (KelvraCompSteel::GetSteelTypeMark(Folder, section) == CHS) {
            Text = size;
            // A size that already holds an 'x' is taken as it stands; otherwise it is read as
            // diameter and wall thickness.
            if (!size.contains(u'x')) {
                const QStringList w = words(size);
                const double first = wordReal(w, 1);
                const double second = wordReal(w, 2);
                // The section is a tube while the wall is thinner than the radius: "114 5.4" has
                // 57 > 5.4 and gives "114 x 5.4 CHS". For "20 10" the radius of 10 is not larger
                // than the wall, so it is solid and gives "20 dia ROD".
                if (first / 2.0 > second)
                    Text = w.value(0) + QStringLiteral(" x ") + w.value(1) + QStringLiteral(" CHS");
                else
                    Text = w.value(0) + QStringLiteral(" dia ROD");
            }
        } else {
            Text = size + u' ' + grade + u' ' + section;
        }
        return;
    }
    // Reached when neither a species nor a section is set: timber then shows its grade, and steel
    // an empty text.
    Text = fallback;
}

// Gives one support's reaction for combination LC, from the calculation engine's records and the
// factors of the given load data. Loads and MemData must belong to the same axis as Axis.
double GetReaction(int Support, int LC, int Axis, const TMemData& MemData, const TDynamicLoadData& Loads,
                   TKelvraCompCalcData& CalcData)
{
    const QString design = MemData.DesStr1.toQString();
    // The factors of combination 1 go along with those of LC, as does its pitch setting, so both
    // are fetched even when LC is 1.
    const BLC_array base = factorsOf(Loads, 1, design);
    const BLC_array comb = factorsOf(Loads, LC, design);
    bool error = false;
    // The range test comes first so that the pitch array is not read outside its bounds; a number
    // out of range counts as not modified.
    const bool modifyLC = LCArray<bool>::contains(LC) ? MemData.ModifyByPitch[LC] : false;
    return NewKelvraApld::Reaction(CalcData.Engine, Support, LC, Loads.GetNumOfBaseLoadCases(), error,
                                   MemData.Pitch_, modifyLC, MemData.ModifyByPitch[1], true, Axis, base, comb);
}

// Makes a new Summary for every call, so no columns or failure flags carry over from one axis to
// the next. What does last is written to the member, the calculation data and Position. PDF and
// Ignored have no effect on the result.
bool DisplayResultSummary(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, bool PerActionRatios,
                          bool Ignored, bool WarningsFirst, bool Display, const QString& Folder,
                          const TKelvraSystemData& Settings, TSystemData& SystemData, QChar Device,
                          TTimberProp* TimberProp, TKelvracompData& Member, TKelvraCompCalcData& CalcData, int Axis)
{
    Q_UNUSED(PDF);
    Q_UNUSED(Ignored);
    Summary summary(Canvas, Position, Settings, SystemData, Device, TimberProp, Member, CalcData, Axis, Folder);
    return summary.run(PerActionRatios, WarningsFirst, Display);
}

} // namespace KelvraResults1
