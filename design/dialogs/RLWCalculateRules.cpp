/*
 * Roof inputs kept on a design mark become two or three wall widths, which are then handed to the
 * variables chosen for those walls. Recalculate derives the panels first, because the width
 * formulas pick their branch from the panels as well as from the roof type. Settings travel as
 * plain copies and reach the mark again only through StoreRLWSettings. The widths leave as texts
 * in the order of the variables list.
 */
#include "design/dialogs/RLWCalculateRules.h"

#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TDesignData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace RLWCalculateRules {

// The position of each text is its RoofType value, so the list and the enum must keep the same
// order. The static list keeps the returned reference valid.
const QStringList& RoofTypeItems()
{
    static const QStringList items = {QStringLiteral("Truss Roof"), QStringLiteral("Non Coupled Roofs"),
                                      QStringLiteral("Coupled Roofs"), QStringLiteral("Roof Combinations")};
    return items;
}

const QStringList& NonCoupleItems()
{
    static const QStringList items = {QStringLiteral("Cathedral"), QStringLiteral("Skillion")};
    return items;
}

const QStringList& CombinationItems()
{
    static const QStringList items = {QStringLiteral("Cathedral/Conventional"), QStringLiteral("Cathedral/Truss"),
                                      QStringLiteral("Verandah")};
    return items;
}

RLWSettings LoadRLWSettings(const TDesignData& DesignData)
{
    const TDesignRecord r = DesignData.GetDesignDataRecord();
    RLWSettings s;
    s.RLWSelRoofType = r.RLWSelRoofType;
    s.RLWSpan = r.RLWSpan;
    s.RLWPitch = r.RLWPitch;
    s.RLWLHEave = r.RLWLHEave;
    s.RLWRHEave = r.RLWRHEave;
    s.RLWNonCouple = r.RLWNonCouple;
    s.RLWCombination = r.RLWCombination;
    s.RLWNoUnderPurlin = r.RLWNoUnderPurlin;
    s.RLWRidgeStruted = r.RLWRidgeStruted;
    return s;
}

void StoreRLWSettings(TDesignData& DesignData, const RLWSettings& Settings)
{
    TDesignRecord r = DesignData.GetDesignDataRecord();
    // The untouched copy lets settings that change nothing leave without writing the record or
    // raising the changed flag.
    const TDesignRecord before = r;
    r.RLWSelRoofType = Settings.RLWSelRoofType;
    r.RLWSpan = Settings.RLWSpan;
    r.RLWPitch = Settings.RLWPitch;
    r.RLWLHEave = Settings.RLWLHEave;
    r.RLWRHEave = Settings.RLWRHEave;
    r.RLWNonCouple = Settings.RLWNonCouple;
    r.RLWCombination = Settings.RLWCombination;
    r.RLWNoUnderPurlin = Settings.RLWNoUnderPurlin;
    r.RLWRidgeStruted = Settings.RLWRidgeStruted;
    if (r == before)
        return;
    DesignData.PutDesignDataRecord(r);
    DesignData.PutDataChanged(true);
}

RLWPanels PanelRules(const RLWSettings& Settings)
{
    RLWPanels p;
    const int type = Settings.RLWSelRoofType;
    p.NonCouplePanel = type == NonCoupledRoof;
    p.CombinationPanel = type == RoofCombination;
    p.CoupleRoofPanel = type == CoupledRoof || type == RoofCombination;
    p.IsRidgeStructedSelect = type == CoupledRoof;
    p.CoupleBelowCombination = type == RoofCombination;
    p.RHEaveCaption = QStringLiteral("RH Eave (mm)");
    // A verandah takes back the couple panel granted above. This also steers CalcTwoWallRLW into
    // its last branch, where under purlins have no effect.
    if (type == RoofCombination && Settings.RLWCombination == Verandah) {
        p.CoupleRoofPanel = false;
        p.RHEaveCaption = QStringLiteral("Main RLW (mm)");
        p.RHEaveLabelShift = VerandahCaptionShift;
    }
    return p;
}

// Only a cathedral roof and the two cathedral combinations have the middle wall. Truss, coupled,
// skillion and verandah roofs bear on A and B alone.
bool IsThreeWall(const RLWSettings& Settings)
{
    switch (Settings.RLWSelRoofType) {
    case NonCoupledRoof:
        return Settings.RLWNonCouple == Cathedral;
    case RoofCombination:
        return Settings.RLWCombination != Verandah;
    default:
        return false;
    }
}

int RoundWidth(double Width)
{
    return RealToInt::roundHalfEvenToInt(Width);
}

namespace {

// the calculator's own ranges: a stored value outside them (a damaged
// mark) would divide by nothing
double cosPitch(const RLWSettings& s)
{
    // With the pitch held to 0..35 degrees the cosine stays between 1 and about 0.82, so the
    // widths can be divided by it.
    return std::cos(std::clamp(s.RLWPitch, MinPitch, MaxPitch) * std::numbers::pi / 180.0);
}

int underPurlinDivisor(const RLWSettings& s)
{
    // The number of rafter parts between wall and ridge: 0, 1 or 2 purlins give 1, 2 or 3, never
    // zero.
    return std::clamp(s.RLWNoUnderPurlin, 0, MaxUnderPurlins) + 1;
}

} // namespace

RLWWalls CalcTwoWallRLW(const RLWSettings& Settings, const RLWPanels& Panels)
{
    const double c = cosPitch(Settings);
    const double s = Settings.RLWSpan, L = Settings.RLWLHEave, R = Settings.RLWRHEave;
    const int n = underPurlinDivisor(Settings);
    RLWWalls w;
    w.Calculated = true;
    // A strutted ridge counts only where its choice is offered, while under purlins count whenever
    // the couple panel is shown. At pitch 0 with a span of 8000 and eaves of 600, a strutted ridge
    // gives 600 + 8000 / 4 = 2600, and one purlin gives 600 + 8000 / 8 = 1600.
    if (Panels.CoupleRoofPanel
        && ((Panels.IsRidgeStructedSelect && Settings.RLWRidgeStruted) || n > 1)) {
        w.A = RoundWidth((L + s / (4.0 * n)) / c);
        w.B = RoundWidth((R + s / (4.0 * n)) / c);
    } else if (Panels.CoupleRoofPanel) {
        // Without struts or purlins each wall takes half the span: the same roof gives 600 + 4000
        // = 4600.
        w.A = RoundWidth((L + s / 2.0) / c);
        w.B = RoundWidth((R + s / 2.0) / c);
    } else {
        w.A = RoundWidth((s / 2.0 + L) / c);
        w.B = RoundWidth((s / 2.0 + R) / c);
    }
    return w;
}

RLWWalls CalcThreeWallRLW(const RLWSettings& Settings, const RLWPanels& Panels)
{
    const double c = cosPitch(Settings);
    const double s = Settings.RLWSpan, L = Settings.RLWLHEave, R = Settings.RLWRHEave;
    const int n = underPurlinDivisor(Settings);
    RLWWalls w;
    w.Calculated = true;
    w.ThreeWalls = true;
    if (Panels.CoupleRoofPanel) {
        w.A = RoundWidth((L + s / (4.0 * n)) / c);
        // The truss half has no under purlins, so B takes a quarter of the span whatever n is.
        // Span 8000, eaves 600, pitch 0 and one purlin give A = 1600, B = 2600 and C = 4200. C is
        // summed from the rounded widths, so the three shown figures agree.
        if (Settings.RLWSelRoofType == RoofCombination && Settings.RLWCombination == CathedralTruss) {
            w.B = RoundWidth((s / 4.0 + R) / c);
            w.C = w.A + w.B;
        } else {
            w.B = RoundWidth((R + s / (4.0 * n)) / c);
            // The middle wall takes no eave: with the same inputs A and B are 1600 each and C is
            // 8000 / 4 = 2000.
            w.C = RoundWidth((s / (2.0 * n)) / c);
        }
    } else {
        w.A = RoundWidth((s / 4.0 + L) / c);
        w.C = RoundWidth((s / 2.0) / c);
        w.B = RoundWidth((s / 4.0 + R) / c);
    }
    return w;
}

RLWWalls Recalculate(const RLWSettings& Settings)
{
    // the sketch takes whole millimetres; without a span or a section
    // there is nothing to draw and nothing to accept
    const int span = RealToInt::truncToInt(Settings.RLWSpan);
    const int total = span + RealToInt::truncToInt(Settings.RLWLHEave) + RealToInt::truncToInt(Settings.RLWRHEave);
    // The test is on truncated values, so a span of 0.9 counts as none. The total can be zero
    // beside a real span only when an eave is negative. The empty result has Calculated false.
    if (span == 0 || total == 0)
        return {};
    const RLWPanels panels = PanelRules(Settings);
    return IsThreeWall(Settings) ? CalcThreeWallRLW(Settings, panels) : CalcTwoWallRLW(Settings, panels);
}

QString WallText(int Width)
{
    return KelvraCompString::Real_to_str(Width, 0, 0, 0) + QStringLiteral(" mm");
}

int WallNumber(const QString& Text)
{
    // A text without " mm" is parsed whole; otherwise only the part in front of it is.
    const qsizetype at = Text.indexOf(QStringLiteral(" mm"));
    return KelvraCompString::Str_to_Int(at < 0 ? Text : Text.left(at));
}

QString VariableDescription(const QString& Entry)
{
    // The first two words are skipped: an entry of five words gives its last three.
    const int words = KelvraCompString::WordCnt(Entry);
    return KelvraCompString::ExtractWords(3, words - 2, Entry);
}

QStringList VariableChoices(const QStringList& Variables)
{
    // "Not Used" comes first, so variable i of the list is choice i + 1.
    QStringList items{NotUsed};
    for (const QString& v : Variables)
        items.append(VariableDescription(v));
    return items;
}

QString CheckVariableClash(const WallChoice& A, const WallChoice& B, const WallChoice& C)
{
    // Several walls may be "Not Used" at once without a clash. Pairs are tested in the order A-B,
    // A-C, B-C and only the first clash is reported.
    if (A.Enabled && A.Text != NotUsed) {
        if (B.Enabled && A.Text == B.Text)
            return QStringLiteral("You have assigned wall A and wall B to the same variable. Fix this before continuing.");
        if (C.Enabled && A.Text == C.Text)
            return QStringLiteral("You have assigned wall A and wall C to the same variable. Fix this before continuing.");
    }
    if (B.Enabled && B.Text != NotUsed && C.Enabled && B.Text == C.Text)
        return QStringLiteral("You have assigned wall B and wall C to the same variable. Fix this before continuing.");
    return {};
}

QStringList AssignVariables(const QStringList& Variables, const WallChoice& A, const WallChoice& B,
                            const WallChoice& C, const RLWWalls& Walls)
{
    QStringList results;
    // Each variable gets an entry, "0" included, so the results keep the positions of the list.
    // Variables sharing one description all receive the same width.
    for (const QString& v : Variables) {
        const QString description = VariableDescription(v);
        int width = 0;
        if (A.Enabled && A.Text == description)
            width = Walls.A;
        else if (B.Enabled && B.Text == description)
            width = Walls.B;
        else if (C.Enabled && C.Text == description)
            width = Walls.C;
        results.append(QString::number(width));
    }
    return results;
}

} // namespace RLWCalculateRules
