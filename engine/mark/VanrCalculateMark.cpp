/*
 * Calculates a design mark: its record is taken from TDesignData, written into the member data,
 * run through the engine, and the ratios, deflections and reactions are stored back in the record.
 * VanrCalculateMark leads the work and calls itself again for a ribbon plate or for a reinforced
 * cantilever, with flags in its inputs that keep those passes from starting over. The record is a
 * working copy, so a pass has to store it before the next one reads it. TKelvracompData and
 * TKelvraCompCalcData are shared by the steps: loads go in before the engine runs, and results are
 * read from them afterwards. The headings read from the model library are kept between calls
 * behind a mutex.
 */
#include "engine/mark/VanrCalculateMark.h"

#include "engine/mark/AppliedReactions.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/FileStamp.h"
#include "core/load/CombinationTotals.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/load/newkelvrapars.h"
#include "core/maths/RealToInt.h"
#include "engine/driver/MemberCalculation.h"
#include "engine/driver/MemberDataSetup.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace DesignCalc {

namespace {

QStringList words(const QString& text) { return text.simplified().split(u' ', Qt::SkipEmptyParts); }

QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

// Comma-separated items; every `step`-th item (from `step`) is the position
// of a hole's centre, which mirrors to L - position.
QString mirrorHoles(const QString& text, int step, double L)
{
    if (text.trimmed().isEmpty())
        return text;
    const QStringList items = text.split(u',', Qt::SkipEmptyParts);
    QString out;
    for (int i = 0; i < items.size(); ++i) {
        const int n = i + 1;
        QString item = items.at(i).trimmed();
        // Counting starts at 1, so with step 2 the items 2, 4, 6 are positions and the others are
        // copied. With L = 7000, "50,1000" becomes "50,6000,"; the result ends in a comma, which
        // the SkipEmptyParts split accepts when the text is read again.
        if (n % step == 0) {
            item = QString::number(L - item.toDouble());
        }
        out += item + u',';
    }
    return out;
}

} // namespace

WindSpeeds WindSpeedsFor(MaterialCodeTypeSet mct, double Ultimate)
{
    WindSpeeds w;
    // The New Zealand branch looks the serviceability speed up from the rounded ultimate speed, 44
    // giving 37, and any speed outside the table gets 38. It leaves Permissible unset, which is
    // why VanrCalculateMark does not pass it on for that code. The other branch scales both
    // speeds: 43 gives 35 permissible and 27.5 serviceability.
    if (mct == mct_NewZealand) {
        switch (RealToInt::roundToInt(Ultimate)) {
        case 32: w.Serviceability = 27; break;
        case 37: w.Serviceability = 31; break;
        case 44: w.Serviceability = 37; break;
        case 50: w.Serviceability = 42; break;
        case 55: w.Serviceability = 46; break;
        default: w.Serviceability = 38; break;
        }
    } else {
        w.Permissible = Ultimate * 70.0 / 86.0;
        w.Serviceability = Ultimate * 55.0 / 86.0;
    }
    return w;
}

// The ratio is compared as a whole percentage, so a slight excess still passes: with a capacity of
// 100, a ratio of 1.004 rounds to 100 and is within it, while 1.006 rounds to 101 and is not.
bool WithinDesignCapacity(double StressRatio, qint32 DesignCapacity)
{
    // halves to even, as the stored percentage is rounded
    return std::nearbyint(StressRatio * 100.0) <= DesignCapacity;
}

qint32 StructuralCategoryFor(double AreaSupported, qint32 Current)
{
    // The category can rise but not fall. An area of exactly 25 asks for 1 and an area of 30 for
    // 2, while a mark already at 3 stays at 3 whatever its area.
    return std::max<qint32>(Current, AreaSupported > 25.0 ? 2 : 1);
}

// Turns the member end for end. It works on the first two words of the span text: "3000 4000"
// becomes "4000 3000" and the holes mirror about the total of 7000. With one span the second word
// is empty and counts as 0, so the text stays the same and the holes mirror about that span.
ReversedMember ReverseMember(const QString& SpanText, const QString& RoundHole, const QString& SquareHole)
{
    const QStringList w = words(SpanText);
    ReversedMember r;
    const QString first = w.value(0);
    const QString second = w.value(1);
    r.SpanText = (second + u' ' + first).trimmed();
    const double L = first.toDouble() + second.toDouble();
    r.RoundHole = mirrorHoles(RoundHole, 2, L);
    r.SquareHole = mirrorHoles(SquareHole, 3, L);
    return r;
}

namespace {

// A formula of the design values; 0 when empty or not a value.
double formulaValue(const QString& Formula, VariablesArray vars)
{
    if (Formula.trimmed().isEmpty())
        return 0.0;
    ParseResultRec parsed;
    // A result count below 1 from expand means that nothing could be read, so the first result is
    // fetched after this test has passed.
    return newkelvrapars::expand(Formula.trimmed(), vars, parsed, true) >= 1 ? newkelvrapars::GetRealResult(1, parsed)
                                                                             : 0.0;
}

using CombinationHeadings = std::array<QString, 15>;

// The load-combination headings of the library's models, by model mark.
// A size search calculates one mark many times over, and each calculation
// would read the model library again up to its model, only for these
// headings: the library is read once for all its models and read again
// once the file changed (a state younger than the file system's clock step
// is never trusted).
bool libraryModelHeadings(const VanrCalculateInputs& In, const QString& Mark, CombinationHeadings& Headings)
{
    const QString library = ModelLibraryName(In.mct, In.RunFromRoofProgram);
    const QString file = MemberFileImage::fileName(In.SystemPath, library);
    // The material code is part of the key because the records are read with it; the same file
    // read under another code gets its own entry.
    const QString key = file + QChar(0) + QString::number(int(In.mct));
    struct Known {
        FileStamp stamp;
        QHash<QString, CombinationHeadings> models;
    };
    static QMutex guard;
    static QHash<QString, Known> known;
    // Copies the headings out instead of returning a reference, so the caller holds nothing of the
    // shared table once the lock is released. A mark that is not in the library returns false and
    // leaves Headings as they were.
    auto lookUp = [&](const QHash<QString, CombinationHeadings>& models) {
        const auto m = models.constFind(Mark);
        if (m == models.cend())
            return false;
        Headings = *m;
        return true;
    };
    // The stamp is taken before the read and again after it. If they differ, the file changed
    // meanwhile, and what was read serves this call without being kept.
    const FileStamp before = FileStamp::ofFile(file);
    {
        // The lock covers the look-up and, further down, the insert, but not the reading of the
        // file. Two threads may therefore read the same library at once; the later insert replaces
        // the earlier one.
        const QMutexLocker lock(&guard);
        const auto k = known.constFind(key);
        if (k != known.cend() && before.exists && k->stamp == before)
            return lookUp(k->models);
    }
    // Filled for the whole library in one pass, whichever mark was asked for, so that the next
    // mark of the same library is found without reading the file.
    QHash<QString, CombinationHeadings> models;
    TKelvracompData model;
    const KelvraCompMemberDataTransfer::FindResult read = KelvraCompMemberDataTransfer::ForEachLiveMark(
        In.mct, In.SystemPath, library, MessageHost{}, [&](const TBeamDetails& Record) {
            // the first live record of a mark is its model, as a search
            // for the mark finds it
            const QString mark = Record.BM_Mark.toQString();
            if (models.contains(mark))
                return;
            model.PutBeamDataRecord(Record);
            CombinationHeadings& h = models[mark];
            for (int LC = 1; LC <= 15; ++LC)
                h[size_t(LC - 1)] = model.GetUserDefinedLoadCombHeading(LC, false).trimmed();
        });
    if (read == KelvraCompMemberDataTransfer::FindResult::Unopened)
        return false;
    // The fallback result is not put into the table, since the models gathered before the read
    // broke off may be incomplete.
    if (read != KelvraCompMemberDataTransfer::FindResult::Found) {
        // a damaged library: the model is read on its own, which reports it
        if (!model.LoadAMark(In.mct, In.SystemPath, library, Mark, nullptr, nullptr))
            return false;
        for (int LC = 1; LC <= 15; ++LC)
            Headings[size_t(LC - 1)] = model.GetUserDefinedLoadCombHeading(LC, false).trimmed();
        return true;
    }
    const FileStamp after = FileStamp::ofFile(file);
    if (after.exists && after == before && after.settled()) {
        const QMutexLocker lock(&guard);
        // Keeps the table small: an insert that finds more than 16 libraries held empties it
        // first, and the dropped ones are read again when they are next needed.
        if (known.size() > 16)
            known.clear();
        known.insert(key, Known{after, models});
    }
    return lookUp(models);
}

} // namespace

double SupportedArea(const QString& Formula, const VariablesArray& DesignValues, double TotalLength)
{
    // The total length is set in a copy, so the caller's design values keep their own span value
    // for the formulas worked out later.
    VariablesArray vars = DesignValues;
    vars[spn] = TotalLength;
    return formulaValue(Formula, vars);
}

void SetModelHeadingsAndBearing(const VanrCalculateInputs& In, TKelvracompData& K)
{
    // Returns before the headings are touched: without bearing, the headings already in K stay in
    // force.
    if (In.NoBearing) {
        K.PutBearing(QStringLiteral("0 0"));
        return;
    }
    CombinationHeadings headings;
    if (!K.GetBM_Mark().isEmpty() && libraryModelHeadings(In, K.GetBM_Mark(), headings))
        for (int LC = 1; LC <= 15; ++LC)
            K.PutUserDefinedLoadCombHeading(LC, headings[size_t(LC - 1)]);
    // Each given length replaces one word and keeps the other: "35 45" with an end bearing of 50
    // becomes "50 45". The second replacement reads the bearing back from K, so when both lengths
    // are given both take effect. A length of 0 leaves the model's word alone.
    if (In.EndBearing != 0)
        K.PutBearing(QString::number(In.EndBearing) + u' ' + words(K.GetBearing()).value(1));
    if (In.InternalBearing != 0)
        K.PutBearing(words(K.GetBearing()).value(0) + u' ' + QString::number(In.InternalBearing));
}

// Turns the engine's results into the stored fields of the mark. It runs after a plain calculation
// and again on the merged points of a ribbon plate, so it relies on the critical results and
// points held in Calc at that moment. K must still hold the applied combinations, from which the
// headings and factors are taken.
void StoreCalculationResults(TDesignRecord& R, TKelvracompData& K, TKelvraCompCalcData& Calc, bool LimitState,
                             bool Manufactured, bool YCalculated, const QString& SpanText)
{
    R.FailYYAxis = false;
    const CritRec* crit = Calc.GetXTDes_CritResults();
    const double ratio = crit ? crit->CriticalValues.StressFactor_ : 0.0;
    if (!R.AnalyseMemberOnly && crit)
        R.FailActionType = crit->CriticalActionType;
    // A member that is analysed only has no design check to fail and counts as OK. The failure
    // type, case and ratio are not written for it.
    R.MemberOK = R.AnalyseMemberOnly || WithinDesignCapacity(ratio, R.DesignCapacity);
    if (R.MemberOK) {
        R.BearingFailure = false;
        R.SupportCrushingFailure = false;
    } else {
        R.BearingFailure = crit && crit->CriticalActionType == LatBearing;
        R.SupportCrushingFailure = crit && crit->CriticalActionType == SupportCrushing;
    }
    if (!R.AnalyseMemberOnly && crit) {
        R.FailCaseNum = crit->CriticalValues.ldcase;
        R.StressRatio_ = ratio;
    }
    R.MemberCalculated = true;

    // The record has room for 15 combinations, so a larger count is cut to that. Without load data
    // the count is 0 and the heading and factor texts end up empty.
    TDynamicLoadData* loads = Calc.GetXDynamicLoadData().get();
    const int combinations = loads ? std::min<int>(15, loads->GetNumOfCombinations(LimitState, false)) : 0;
    R.LCHeadingStr.clear();
    R.LCFactStr.clear();
    // the factors of the job's design method: permissible or limit-state strength
    const int strengthSet = LimitState ? 2 : 1;
    for (int n = 1; n <= combinations; ++n) {
        R.LCHeadingStr += K.GetAppliedLoadCombHeading(n, false) + u',';
        // One item per combination with its two factors, for example "1.20 1.50,". The items stand
        // in the same order as the headings, so the two texts are matched by position.
        R.LCFactStr += twoDecimals(K.GetAppliedLoadModFactors(strengthSet, n, 1)) + u' ' +
                       twoDecimals(K.GetAppliedLoadModFactors(strengthSet, n, 2)) + u',';
    }
    if (R.AnalyseMemberOnly)
        return;

    // deflection per combination: the point's ratio to the allowed deflection
    // times that allowed deflection (the cantilever's within the start
    // cantilever)
    const PointList* points = Calc.GetXPNstartLoc_(0);
    const double first = words(SpanText).value(0).toDouble();
    // A negative first span marks a start cantilever. For "-1000 4000" C is -1000, and points up
    // to 1000 from the start use the cantilever's limit.
    const double C = first < 0 ? first : 0.0;
    const QString service = LimitState ? QStringLiteral("LS2") : QStringLiteral("PS1");
    // Runs over all 15 places and not just the combinations in use, so that places beyond them are
    // set to 0 and keep no figure from an earlier calculation.
    for (int n = 1; n <= 15; ++n) {
        double largest = 0.0;
        double cant = 0, spanRatio = 0, allowed = 0;
        if (n <= combinations && points && loads &&
            CombinationTotals::SetDefLimits(n, 1, service, *loads, cant, spanRatio, allowed)) {
            for (const PointRec& p : *points) {
                const double at = std::abs(static_cast<double>(p.dist));
                // The test on C keeps the point at distance 0 of a member without a cantilever on
                // the span limit. The stored value is a ratio: 0.8 with an allowed deflection of
                // 15 gives 12.
                const double limit = at <= std::abs(C) && C != 0.0 ? cant : allowed;
                largest = std::max(largest, std::abs(p.IntAct[Deflect].Values[80 + n] * limit));
            }
        }
        R.Deflection_[n - 1] = largest;
    }
    R.MaxDeflection = 0;
    R.DynamicResponceRatio = crit && crit->SV[Dynamic].StressFactor_ > 0 ? crit->SV[Dynamic].StressFactor_ : 0.0;

    // The other axis takes over the ratio, type and case if it is the worse one. MemberOK has to
    // be worked out again here, because it was set from the smaller ratio.
    if (!Manufactured && YCalculated) {
        const CritRec* y = Calc.GetYTDes_CritResults();
        if (y && y->CriticalValues.StressFactor_ > R.StressRatio_) {
            R.FailYYAxis = true;
            R.StressRatio_ = y->CriticalValues.StressFactor_;
            R.FailActionType = y->CriticalActionType;
            R.FailCaseNum = y->CriticalValues.ldcase;
            R.MemberOK = WithinDesignCapacity(R.StressRatio_, R.DesignCapacity);
        }
    }
}

namespace {

// The member and its ribbon plate, each calculated as a two-ply member,
// their results merged point by point: the larger deflection, the mean of
// the strength ratios.
bool calculateWithRibbonPlate(const VanrCalculateInputs& In, TDesignData& DesignData, TKelvracompData& K,
                              TTimberProp* TimberProp, TKelvraCompCalcData* CalcData, bool& TooManyCombinations)
{
    // Both passes change the record and may set the changed flag. The state from before is kept so
    // that restore can set the flag by comparing the final record with the original one.
    const bool wasChanged = DesignData.GetDataChanged();
    const TDesignRecord original = DesignData.GetDesignDataRecord();
    TDesignRecord R = original;
    R.StressRatio_ = 0;
    R.UseEuroCodeForDynamicsCheck = In.UseEuroCodeDynamicCheck;
    const QString timber = R.Timber;
    const QString grade = R.Grade;
    const qint32 depth = R.Depth;
    const qint32 width = R.Width;
    const bool differs = R.RibbonPlateTimber != timber || R.RibbonPlateGrade != grade;
    VanrCalculateInputs pass = In;
    // Marks the inner calls as passes of this function; without it VanrCalculateMark would see
    // AddRibbonPlate in the record and come back here without end.
    pass.RibbonPlatePass = true;
    pass.ResetCantileverReinforcement = false;
    // Every way out after this point goes through restore, also a failed pass; otherwise the mark
    // would be left with the plate's timber and size and with two plies. The flag is put last and
    // overrides what the passes set.
    auto restore = [&](bool result) {
        TDesignRecord out = DesignData.GetDesignDataRecord();
        out.Timber = timber;
        out.Grade = grade;
        out.Depth = depth;
        out.Width = width;
        out.NumberOf = 1;
        DesignData.PutDesignDataRecord(out);
        DesignData.PutDataChanged(wasChanged || !(out == original));
        return result;
    };

    // the member
    TKelvraCompCalcData first;
    TTimberProp firstTimber;
    // With different timber or grade both passes use the smaller depth: a member of 240 with a
    // plate of 190 is calculated at 190 twice. With the same timber and grade each keeps its own
    // depth.
    R.Depth = differs ? std::min(depth, R.RibbonPlateDepth) : depth;
    R.NumberOf = 2;
    DesignData.PutDesignDataRecord(R);
    if (!VanrCalculateMark(pass, DesignData, K, &firstTimber, &first, TooManyCombinations))
        return restore(false);
    const PointList kept = first.GetXPNstartLoc_(0) ? *first.GetXPNstartLoc_(0) : PointList();

    // the plate, into the caller's calculation data
    std::unique_ptr<TKelvraCompCalcData> ownCalc;
    if (!CalcData) {
        ownCalc = std::make_unique<TKelvraCompCalcData>();
        CalcData = ownCalc.get();
    }
    std::unique_ptr<TTimberProp> ownTimber;
    if (!TimberProp) {
        ownTimber = std::make_unique<TTimberProp>();
        TimberProp = ownTimber.get();
    }
    // Read back from DesignData because the first pass stored its results there. The plate's
    // timber, grade and size then go over the member's for the second pass.
    R = DesignData.GetDesignDataRecord();
    R.Timber = R.RibbonPlateTimber;
    R.Grade = R.RibbonPlateGrade;
    R.Width = R.RibbonPlateWidth;
    R.Depth = differs ? std::min(depth, R.RibbonPlateDepth) : R.RibbonPlateDepth;
    R.NumberOf = 2;
    DesignData.PutDesignDataRecord(R);
    if (!VanrCalculateMark(pass, DesignData, K, TimberProp, CalcData, TooManyCombinations))
        return restore(false);

    PointList* points = CalcData->GetXPNstartLoc_(0);
    TDynamicLoadData* loads = CalcData->GetXDynamicLoadData().get();
    const bool limitState = K.GetDesignInLimitState(true);
    if (points && loads) {
        const int combinations = std::min<int>(15, loads->GetNumOfCombinations(limitState, false));
        auto crit = std::make_unique<CritRec>();
        // Points are paired by their index, so the merge goes as far as the shorter of the two
        // lists.
        const std::size_t n = std::min(points->size(), kept.size());
        for (std::size_t i = 0; i < n; ++i) {
            PointRec& p = (*points)[i];
            const PointRec& q = kept[i];
            for (int c = 1; c <= combinations; ++c) {
                // The value of larger magnitude is kept with its sign: -3 and 2 give -3. The
                // strength ratios below are averaged instead, so 0.9 and 0.7 give 0.8.
                for (int at : {80 + c, 160 + c}) {
                    const double a = p.IntAct[Deflect].Values[at];
                    const double b = q.IntAct[Deflect].Values[at];
                    p.IntAct[Deflect].Values[at] = std::abs(b) > std::abs(a) ? b : a;
                }
                for (ActType a : {Axial, Shear, Moment, Combined, ShearandBending, ShearPointLoad, BiAxial, AxialT})
                    p.IntAct[a].Values[160 + c] = (p.IntAct[a].Values[160 + c] + q.IntAct[a].Values[160 + c]) / 2.0;
                CombinationTotals::critsave(c, ActArray<double>{}, *crit, p);
            }
        }
        // Replaces the critical results of the plate's pass with those gathered from the merged
        // points. StoreCalculationResults reads them next and would otherwise judge the plate
        // alone.
        CalcData->PutXTDes_CritResults(std::move(crit));
    }
    R = DesignData.GetDesignDataRecord();
    // The points lie in the order the member was calculated in, so a reversed member needs its
    // reversed spans here for the start cantilever to be recognised. The holes play no part in
    // this and are passed empty.
    const QString spanText = In.Reversed ? ReverseMember(R.SpanString.simplified(), QString(), QString()).SpanText
                                         : R.SpanString.simplified();
    StoreCalculationResults(R, K, *CalcData, limitState, TimberProp->GetManufactured(),
                            CalcData->GetYTDes_CritResults() != nullptr, spanText);
    DesignData.PutDesignDataRecord(R);
    return restore(true);
}

} // namespace

MemberCalculation::CalculateOptions AppliedReactionsOptions(const VanrCalculateInputs& In, const TDesignRecord& R,
                                                           std::shared_ptr<AppliedReactionsOutcome> Outcome)
{
    // the reactions of other marks, added to the gravity loads once the
    // engine has made them: first those given, then those of the marks
    // the mark names
    struct Applied {
        QString LoadType, ReactType;
        ReactionGroups Groups;
    };
    // Shared with the callback below, which runs inside the engine after this function has
    // returned; references to local variables would no longer be valid by then.
    auto applied = std::make_shared<QList<Applied>>();
    if (!In.AdditionalReacts.isEmpty())
        applied->append({QStringLiteral("P"), QStringLiteral("R"),
                         {In.AdditionalReacts, In.AddLCHeadings, In.AddLCFactors}});
    for (const QString& item : R.MarkToApplyString.split(u',')) {
        const QStringList w = words(item);
        // The first blank item ends the list, such as the one after a closing comma.
        if (w.isEmpty())
            break;
        applied->append({w.value(0), w.value(1),
                         GatherMarkReactions(In.mct, item, In.FPath, In.FName, In.SystemPath)});
    }
    MemberCalculation::CalculateOptions options;
    // Without reactions to apply the options go back without a callback, and Outcome keeps its
    // initial state.
    if (applied->isEmpty())
        return options;
    if (!Outcome)
        Outcome = std::make_shared<AppliedReactionsOutcome>();
    const QString mark = R.Mark;
    // Results are gathered over all the groups: one group that cannot be designed is enough to set
    // UnableToDesign, and refusals add up. Once a group brings too many combinations, the groups
    // after it are not applied. The caller reads the outcome through its own pointer when the
    // engine has finished.
    options.AddGravityLoads = [applied, Outcome, mark](TDynamicLoadData& gravity, TKelvracompData& member) {
        for (const Applied& a : *applied) {
            if (a.Groups.Reacts.isEmpty())
                continue;
            const AppliedReactionsResult r = ApplyAdditionalReactions(
                a.LoadType, a.ReactType, a.Groups.Reacts, a.Groups.Headings, a.Groups.Factors, gravity, member, mark);
            Outcome->UnableToDesign = Outcome->UnableToDesign || r.UnableToDesign;
            Outcome->Refused += r.Refused;
            if (r.TooManyCombinations) {
                Outcome->TooManyCombinations = true;
                break;
            }
        }
    };
    return options;
}

bool VanrCalculateMark(const VanrCalculateInputs& In, TDesignData& DesignData, TKelvracompData& K,
                       TTimberProp* TimberProp, TKelvraCompCalcData* CalcData, bool& TooManyCombinations)
{
    TooManyCombinations = false;
    // Decided before anything in the record changes, since the ribbon plate function needs the
    // untouched record for its comparison at the end.
    if (!In.RibbonPlatePass && DesignData.GetDesignDataRecord().AddRibbonPlate)
        return calculateWithRibbonPlate(In, DesignData, K, TimberProp, CalcData, TooManyCombinations);
    const TDesignRecord before = DesignData.GetDesignDataRecord();
    TDesignRecord R = before;
    // Cleared at the start so that a calculation that ends early does not leave the ratio of the
    // previous one in the mark.
    R.StressRatio_ = 0;
    R.UseEuroCodeForDynamicsCheck = In.UseEuroCodeDynamicCheck;
    R.MarkFromTakeoff = In.MarkFromTakeoff;
    if (In.ResetCantileverReinforcement) {
        R.CantileverReinForcement = false;
        R.NumCantReinforcement = 1;
    }
    // Stores the working copy on success and on failure alike, so changes to R count once finish
    // has run. The changed flag is raised when the record differs from the one at the start, and
    // is never lowered here.
    auto finish = [&](bool result) {
        DesignData.PutDesignDataRecord(R);
        if (!(R == before))
            DesignData.PutDataChanged(true);
        return result;
    };
    if (R.SpanString.trimmed().isEmpty())
        return finish(false);

    // the member
    K.PutAnalyseLoadsOnly(R.AnalyseMemberOnly);
    K.PutSpacing(R.Spacing);
    // a mark without bearings takes the model's (set over it, the model's
    // would be lost before it could be taken)
    if (R.BearingString.trimmed().isEmpty() || R.BearingString.simplified() == QLatin1String("0 0"))
        R.BearingString = K.GetBearing();
    else
        K.PutBearing(R.BearingString);
    // The mark's pitch is passed on if the model has one itself; a model without pitch stays
    // without.
    if (K.GetPitch() > 0)
        K.PutPitch(R.Pitch);
    K.Putmat(u'T');
    TTimberRecord t = K.GetTimberRecord();
    t.Timber = R.Timber;
    t.Grade = R.Grade;
    t.NumberOf = R.NumberOf;
    t.Depth = R.Depth;
    t.Width = R.Width;
    t.RoundHole = R.RoundHole;
    t.SquareHole = R.SquareHole;
    t.SupportingMemberGrade = R.TopPlateGrade;
    // Oval holes travel in the square hole text, joined by a comma. This happens before any
    // reversal, so they are mirrored together with the square holes, three items to a hole.
    if (!R.OvalHole.isEmpty()) {
        if (!t.SquareHole.isEmpty() && !t.SquareHole.endsWith(u','))
            t.SquareHole += u',';
        t.SquareHole += R.OvalHole;
    }
    t.EMC = RealToInt::roundToInt(R.EMC);
    t.TemperatureFactor = R.Temperature;

    std::unique_ptr<TKelvraCompCalcData> ownCalc;
    if (!CalcData) {
        ownCalc = std::make_unique<TKelvraCompCalcData>();
        CalcData = ownCalc.get();
    }
    std::unique_ptr<TTimberProp> ownTimber;
    if (!TimberProp) {
        ownTimber = std::make_unique<TTimberProp>();
        TimberProp = ownTimber.get();
    }
    // wind speeds: the ultimate one of the mark, the others go with it
    K.PutWSU(R.WindSpeedUltimate);
    const WindSpeeds wind = WindSpeedsFor(In.mct, R.WindSpeedUltimate);
    if (In.mct != mct_NewZealand)
        K.PutWSP(wind.Permissible);
    K.PutWSS(wind.Serviceability);
    for (int i = 1; i <= 18; ++i)
        K.PutVariableArrayvalue(i, R.DimensionValues[i - 1]);
    for (int i = 1; i <= 8; ++i)
        K.PutLoadVariableArrayvalue(i, R.LoadValues[i - 1]);

    QString spanText = R.SpanString.simplified();
    if (In.Reversed) {
        const ReversedMember rev = ReverseMember(spanText, t.RoundHole, t.SquareHole);
        spanText = rev.SpanText;
        t.RoundHole = rev.RoundHole;
        t.SquareHole = rev.SquareHole;
    }
    // Put after the reversal because the mirrored holes are written into t. The reinforcement code
    // further down takes this record out again and adds to it.
    K.PutTimberRecord(t);
    K.PutBM_lengthXAxis(spanText);

    const bool limitState = K.GetDesignInLimitState(true);
    // Loaded before the flags below are set, because whether the timber is manufactured decides on
    // the dynamic equations, the penetration check and the cantilever reinforcement.
    TimberProp->Load(In.mct, In.SystemPath, R.Timber, R.Grade, R.Depth, R.Width, R.NumberOf, limitState);
    const bool manufactured = TimberProp->GetManufactured();
    K.PutUseEuroCodeDynamicEquations(manufactured && R.UseEuroCodeForDynamicsCheck);
    K.PutIgnoreIBeamPenetration(manufactured && R.IgnoreIBeamPenetration);
    // cantilever reinforcement: ply layers over the start cantilever of a
    // manufactured beam (the engine reads them from the timber record)
    const bool startCantilever = words(spanText).value(0).toDouble() < 0;
    if (startCantilever && manufactured) {
        // Reinforcement has one or two layers, so a stored count outside that range falls back to
        // 1.
        if (R.NumCantReinforcement < 1 || R.NumCantReinforcement >= 3)
            R.NumCantReinforcement = 1;
        TTimberRecord reinforced = K.GetTimberRecord();
        reinforced.PoleShaved = R.CantileverReinForcement;
        reinforced.numCant = static_cast<qint16>(R.NumCantReinforcement);
        K.PutTimberRecord(reinforced);
    } else {
        // A manufactured beam may still carry the reinforcement flag from an earlier run in its
        // timber record, so it is taken off. For other timber the record's own PoleShaved is left
        // alone.
        if (manufactured) {
            TTimberRecord plain = K.GetTimberRecord();
            plain.PoleShaved = false;
            K.PutTimberRecord(plain);
        }
        R.CantileverReinForcement = false;
    }

    // a model with stored load cases brings them from the library, afresh
    // for every calculation (applied reactions are added to them)
    const QString library = ModelLibraryName(In.mct, In.RunFromRoofProgram);
    if (K.GetUseKelvraDLDLoadStructure()) {
        auto& gravity = CalcData->GetGravityDynamicLoadData_();
        auto& lateral = CalcData->GetLateralDynamicLoadData_();
        if (!gravity)
            gravity = std::make_unique<TDynamicLoadData>();
        if (!lateral)
            lateral = std::make_unique<TDynamicLoadData>();
        gravity->ClearData();
        lateral->ClearData();
        // The load cases are stored under the load mark, or under the model's own mark when no
        // load mark is set.
        const QString loadMark = K.GetLD_Mark().isEmpty() ? K.GetBM_Mark() : K.GetLD_Mark();
        if (!gravity->Load(In.SystemPath, library, loadMark, LA_Xaxis_) && !gravity->lastError().isEmpty()) {
            R.MemberCalculated = false;
            newkelvrawerr::KELVRAShowMessage(gravity->lastError());
            return finish(false);
        }
        lateral->Load(In.SystemPath, library, loadMark, LA_Yaxis_);
    }

    SetModelHeadingsAndBearing(In, K);
    // With additional reactions given, the flag stays as the mark has it and the outcome is added
    // to it after the run. Without them a new calculation starts with a clear flag.
    if (In.AdditionalReacts.isEmpty())
        R.UnableToDesign = false;

    auto outcome = std::make_shared<AppliedReactionsOutcome>();
    const MemberCalculation::CalculateOptions options = AppliedReactionsOptions(In, R, outcome);
    R.UpLiftSpacing = 0;

    // supported area from the model's formula of the total length
    double total = 0;
    // Lengths are summed by magnitude so that a cantilever adds to the total: "-1000 4000" gives
    // 5000.
    for (const QString& w : words(In.LengthText.isEmpty() ? R.SpanString : In.LengthText))
        total += std::abs(w.toDouble());
    // Filled from K once the member, loads and bearings are in place. The same values serve the
    // supported area here and the span loop's spacing after the run.
    VariablesArray vars{};
    QStringList pitchVariables;
    MemberDataSetup::SetDesignVals(vars, K, nullptr, pitchVariables, nullptr, TimberProp);
    R.AreaSupported = SupportedArea(K.GetFrameLabel(), vars, total);
    R.StructuralCategory = StructuralCategoryFor(R.AreaSupported, R.StructuralCategory);

    // Results are written for the supports and combinations in use, so figures of an earlier,
    // longer member would stay in the other places if they were not cleared.
    for (auto& row : R.Reaction1)
        std::fill(std::begin(row), std::end(row), 0.0);
    bool x = false;
    bool y = false;
    bool halted = false;
    // the locations of I-beam web openings are checked and told unless the
    // user switched the check off
    MemberCalculation::CalculateMember(In.mct, true, limitState, true, false, true, true, In.CheckPenetrationLocation,
                                       0, 0, x, y, halted,
                                       K, nullptr, TimberProp, *CalcData, In.SystemPath, In.FPath, In.FName,
                                       QString(), nullptr, nullptr, nullptr, options);
    R.UnableToDesign = R.UnableToDesign || outcome->UnableToDesign;
    if (outcome->TooManyCombinations)
        TooManyCombinations = true;
    for (const QString& why : outcome->Refused)
        newkelvrawerr::KELVRAShowMessage(why);
    if (halted) {
        R.MemberCalculated = false;
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("An error has occured while calculating the current mark.\n"
                                         "Check all inputs and try to calculate again.\n"
                                         "If problem persists conatct VANTREE TIMBER."));
        return finish(false);
    }
    // x tells whether the member was calculated along its main axis. If it was not, there are no
    // results to store, and the mark is set to neither calculated nor OK.
    if (!x) {
        R.MemberCalculated = false;
        R.MemberOK = false;
        return finish(false);
    }

    // reactions per support and combination, and what loads other members
    TDynamicLoadData* loads = CalcData->GetXDynamicLoadData().get();
    const int combinations = loads ? std::min<int>(15, loads->GetNumOfCombinations(limitState, false)) : 0;
    // Two more than the number of spans, limited to the 10 rows of the loop: "3000 4000" gives
    // four rows, and the rows no support uses appear as zeros in the reaction text.
    const int supports = std::min<int>(10, static_cast<int>(words(spanText).size()) + 2);
    // uplift: the combinations of the span loop, over the loop's spacing
    TDynamicLoadData* gravity = CalcData->GetGravityDynamicLoadData_().get();
    const bool spanLoop = gravity && gravity->GetUseLoopAsSpan();
    QList<int> upliftCombinations;
    if (spanLoop) {
        R.UpLiftSpacing = RealToInt::roundToInt(formulaValue(gravity->GetSpanLoopValue(), vars));
        for (const QString& w : words(gravity->GetSpanLCCases()))
            upliftCombinations << w.toInt();
    }
    // Starts at 0, so reactions that only press down leave the uplift at 0. Reactions of 2.5, -1.2
    // and -3.4 in the uplift combinations give -3.4.
    double lowest = 0.0;
    QString reacts, headings, factors, axial;
    const int strengthSet = limitState ? 2 : 1;
    for (int S = 1; S <= combinations; ++S) {
        // The member was calculated end for end, so its outer reactions are exchanged back while
        // support 2 stays in the middle. The exchange is made in K itself and before the copy
        // below, so the record and later readers of K see the same order.
        if (In.Reversed) {
            const double a = K.GetActualReacts(1, S, LA_Xaxis_);
            K.PutActualReacts(1, S, LA_Xaxis_, K.GetActualReacts(3, S, LA_Xaxis_));
            K.PutActualReacts(3, S, LA_Xaxis_, a);
            const double e = K.GetElasticReacts(1, S, LA_Xaxis_);
            K.PutElasticReacts(1, S, LA_Xaxis_, K.GetElasticReacts(3, S, LA_Xaxis_));
            K.PutElasticReacts(3, S, LA_Xaxis_, e);
        }
        const bool applies = K.GetAppliedApplyLoadsToOtherMembers(S);
        for (int r = 1; r <= supports; ++r) {
            R.Reaction1[r - 1][S - 1] = K.GetActualReacts(r, S, LA_Xaxis_);
            R.ElasticReaction[r - 1][S - 1] = K.GetElasticReacts(r, S, LA_Xaxis_);
            if (upliftCombinations.contains(S))
                lowest = std::min(lowest, R.Reaction1[r - 1][S - 1]);
            if (applies)
                reacts += twoDecimals(R.Reaction1[r - 1][S - 1]) + u' ';
        }
        // Each text gets one item per combination that loads other members, closed by a comma, so
        // reactions, headings, factors and axial loads match by position. Within the reactions the
        // supports are separated by spaces, as in "5.00 12.50 5.00 0.00 ,".
        if (applies) {
            reacts += u',';
            headings += K.GetAppliedLoadCombHeading(S, false) + u',';
            factors += twoDecimals(K.GetAppliedLoadModFactors(strengthSet, S, 1)) + u' ' +
                       twoDecimals(K.GetAppliedLoadModFactors(strengthSet, S, 2)) + u',';
            axial += twoDecimals(K.GetActualAxialLoad(S)) + u',';
        }
    }
    R.AdditionalAxialStr = axial;
    R.AdditionalReactStr = reacts;
    R.AddStrengthLCFactStr = factors;
    R.AddLCHeadingStr = headings;
    R.MaxUplift = lowest;

    StoreCalculationResults(R, K, *CalcData, limitState, manufactured, y, spanText);

    // a manufactured beam failing within its start cantilever is
    // reinforced there, one ply layer then two, and calculated again
    if (manufactured && !R.MemberOK && !R.AnalyseMemberOnly && startCantilever &&
        !(R.CantileverReinForcement && R.NumCantReinforcement >= 2)) {
        const CritRec* crit = CalcData->GetXTDes_CritResults();
        const double C = std::abs(words(spanText).value(0).toDouble());
        // The critical point has to lie on the cantilever itself; a failure further along the beam
        // is not helped by layers there and is stored as it is.
        if (crit && std::abs(static_cast<double>(crit->CriticalValues.location_)) <= C) {
            if (!R.CantileverReinForcement) {
                R.CantileverReinForcement = true;
                R.NumCantReinforcement = 1;
            } else {
                R.NumCantReinforcement = 2;
            }
            // The next pass reads its record from DesignData, so the new layer count has to be
            // stored first. The reset must be off as well, or that pass would go back to no
            // reinforcement and repeat without end.
            finish(true);
            VanrCalculateInputs again = In;
            again.ResetCantileverReinforcement = false;
            return VanrCalculateMark(again, DesignData, K, TimberProp, CalcData, TooManyCombinations);
        }
    }
    return finish(true);
}

} // namespace DesignCalc
