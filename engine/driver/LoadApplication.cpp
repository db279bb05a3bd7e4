/*
 * Solves the loads of one axis and writes the outcome back to the member. ApplyTheLoads rebuilds
 * the axis records, then reads material, spans and loads, adds notches and hole positions, runs
 * the load engine and has StoreReactionsAndAxials copy the results out. The design values array
 * ties the steps together: it is filled early, read and extended by later steps, and handed to the
 * engine near the end, so the order of the calls matters. A false return stops the axis at that
 * step, and the records may then be partly filled.
 */
#include "engine/driver/LoadApplication.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "engine/driver/MemberDataSetup.h"
#include "engine/driver/Restraints.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/timber/ZAVU1720.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"

#include <algorithm>
#include <cmath>

namespace LoadApplication {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Pitch and rotation are held in degrees, while the library functions take radians.
double sinDeg(double a) { return std::sin(a * kPi / 180.0); }
double cosDeg(double a) { return std::cos(a * kPi / 180.0); }

// halves to even
double roundEven(double v) { return std::nearbyint(v); }

// The value text of the first "NAME value" line for Name, else Name.
QString pitchValue(const QString& Name, const QStringList& PitchVariables)
{
    // The first word must equal Name exactly, and the first such line wins. A line with the name
    // alone gives empty text, so the name vanishes from the magnitude; a name without a line is
    // put back unchanged.
    for (const QString& line : PitchVariables) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty() && words.first() == Name)
            return words.size() > 1 ? words.at(1) : QString();
    }
    return Name;
}

// Takes one variable's name off the front of Rest and appends its value to Out. On false neither
// text has changed, so the caller can try the next variable at the same place. The name is
// upper-cased and IsFunc minds case, so a lower-case spelling does not match.
bool CheckForCurrentVariable(Variables Variable, QString& Rest, QString& Out, const QStringList& PitchVariables)
{
    const QString name = LoadVariables::variableName(Variable).toUpper();
    if (name.isEmpty() || !IsFunc(name, Rest))
        return false;
    Out += pitchValue(name, PitchVariables);
    return true;
}

} // namespace

bool IsFunc(const QString& Name, QString& Text)
{
    // An empty name is refused because every text starts with it: the match would succeed and
    // remove nothing.
    if (Name.isEmpty() || !Text.startsWith(Name, Qt::CaseSensitive))
        return false;
    Text.remove(0, Name.size());
    return true;
}

// Each turn of the loop removes a name or one character from rest, or breaks off, so it must end.
// Values go straight to out and are not scanned again, so a variable name inside a value is not
// replaced in its turn.
QString ReplacePitchVariablesInText(const QString& Text, const QStringList& PitchVariables)
{
    // The result is built from the first 200 characters; text beyond them does not reach it.
    QString rest = Text.left(200);
    QString out;
    while (!rest.isEmpty()) {
        const QChar c = rest.front();
        // An apostrophe ends the substitution: it and everything after it are copied as they
        // stand.
        if (c == u'\'') {
            out += rest;
            break;
        }
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!letter) {
            out += c;
            rest.remove(0, 1);
            continue;
        }
        bool matched = false;
        // Names are tried in enumeration order and the first that fits is taken, so the order
        // decides where one name is the beginning of another. The second range is tried when the
        // first gave no match.
        for (int v = lw0; v <= ls3 && !matched; ++v)
            matched = CheckForCurrentVariable(static_cast<Variables>(v), rest, out, PitchVariables);
        for (int v = lw4; v <= ls8 && !matched; ++v)
            matched = CheckForCurrentVariable(static_cast<Variables>(v), rest, out, PitchVariables);
        // A letter that begins no known name is copied alone, so a name starting at the next
        // character can still be found.
        if (!matched) {
            out += c;
            rest.remove(0, 1);
        }
    }
    return out;
}

void ReplacePitchVariables(TCurLoadList& Loads, const QStringList& PitchVariables)
{
    for (TCurLoadRec& load : Loads) {
        if (!load.Mag.isEmpty())
            load.Mag = ReplacePitchVariablesInText(load.Mag, PitchVariables);
    }
}

bool ReactionDifferent(double Old, double New)
{
    // New = 0.5 gives the floor of 0.05, New = 2 gives 0.1 and New = 10 is capped at 0.2. A
    // negative New takes the floor whatever its size.
    const double tolerance = std::max(0.05, std::min(0.05 * New, 0.2));
    return std::abs(New - Old) > tolerance;
}

// Works out the notch depth first, then adds one record with its net section and factors. The
// record is added after the question, so a No leaves Notches as it was.
bool SetUpNotchData(NotchList& Notches, const TMemData& MemData, TKelvracompData& CompData, int Spacing,
                    int CantileverLength, int Location, TKelvraApplication* Application,
                    const TKelvraScreen* Screen)
{
    TTimberRecord& timber = CompData.GetTimberRecord();
    const double D = MemData.Depth_;
    double d = 0.0;
    // A NotchLength below 1 means the depth is given: above 1.0 it is in mm with the fraction cut
    // off, otherwise it is a share of the member depth. With D = 200, 45.7 gives 45 and 0.25 gives
    // 50. A given length is projected through the pitch instead: 100 at 30 degrees gives 50.
    if (timber.NotchLength < 1)
        d = timber.NotchDepth > 1.0 ? std::trunc(timber.NotchDepth) : roundEven(timber.NotchDepth * D);
    else
        d = roundEven(sinDeg(MemData.Pitch_) * timber.NotchLength);
    if (d > D / 3.0) {
        const QString text = QStringLiteral("The birdsmouth notch of %1 mm is deeper than one third of the member "
                                            "depth.\nSet the notch to the largest allowed depth of %2 mm?\n"
                                            "(Answer No to change the notch by hand.)")
                                 .arg(d, 0, 'f', 0)
                                 .arg(std::trunc(D / 3.0), 0, 'f', 0);
        if (newkelvrawerr::KELVRAMessageDlg(text, mtConfirmation, mbYes | mbNo, 0, Application, Screen) != mrYes)
            return false;
        d = std::trunc(D / 3.0);
        // The length is zeroed so that the next call takes the depth branch. With D = 190 the
        // stored 63 reads back as 63 mm, which is within the limit, so a notch at the other end
        // does not ask again.
        timber.NotchDepth = d;
        timber.NotchLength = 0;
    }
    const double s = sinDeg(MemData.Pitch_);
    // A lamination count of zero counts as one piece, so the area below still loses the notch.
    const double n = std::max(1, MemData.NumVertLams_);
    PtNrec& notch = LoadLists::AddNotchData(Notches);
    notch.Ndep = d;
    notch.Nloc = Location;
    notch.Nlen = s != 0.0 ? d / s : 0.0;
    // The net section of a notch cut into one face: depth D - d; a
    // rectangular modulus goes with the square of the depth.
    notch.NZxx = D > 0.0 ? MemData.Zxx_ * ((D - d) / D) * ((D - d) / D) : 0.0;
    notch.Narea_ = MemData.CSA_ - d * MemData.Width_ * n;
    notch.NotchInMiddleThird = false;
    const double L = CantileverLength;
    // Held between 0.25 and 1.0. A 50 mm notch gives 1 - 285 / 600 = 0.525 on a 600 mm cantilever;
    // on 300 mm the formula gives 0.05 and the lower bound applies.
    notch.g47 = L > 0.0 ? std::min(1.0, std::max(1.0 - 5.7 * d / L, 0.25)) : 1.0;
    // A zero D or L would divide by zero below, and a zero spacing would give k9_notch its full
    // 1.24, so all three factors are set to the neutral 1.0.
    if (Spacing < 1 || D <= 0.0 || L <= 0.0) {
        notch.k9_notch = notch.g50 = notch.g40 = 1.0;
        return true;
    }
    // Spacing 450 on a 600 mm cantilever gives 1.24 - 0.18 = 1.06; once the spacing reaches the
    // cantilever length the result stays at 1.0.
    notch.k9_notch = std::max(1.24 - 0.24 * Spacing / L, 1.0);
    notch.g50 = 18.0 / std::cbrt(D);
    // Nlen was set to d / sin(pitch), so r is 1 / sin(pitch): 2 at 30 degrees, and above 4 for
    // pitches below about 14.5 degrees.
    const double r = notch.Ndep > 0.0 ? notch.Nlen / notch.Ndep : 0.0;
    const double e = r < 2.0 ? 0.45 : (r <= 4.0 ? 0.33 : 0.24);
    double c = 9.0;
    // A notch shallower than a tenth of the depth takes its constant from r; a deeper one keeps
    // 9.0. With D = 200, d = 50 and r = 3, g40 is 9 / 200^0.33, about 1.57.
    if (d < 0.1 * D)
        c = r < 2.0 ? 3.2 : (r <= 4.0 ? 4.2 : 5.2);
    notch.g40 = c / std::pow(D, e);
    return true;
}

// Handles one axis per call, X before Y: the X call starts the axial totals from zero and the Y
// call adds to what it finds stored.
void StoreReactionsAndAxials(LoadEngineContext& Engine, TKelvracompData& CompData, const TMemData& MemData,
                             const TDynamicLoadData& LoadData, const PointList& Points, int Axis,
                             bool DesignInLimitState)
{
    const LoadAxis axis = Axis == 2 ? LA_Yaxis_ : LA_Xaxis_;
    // A design text on the member wins; the limit state flag decides only when that text is empty.
    const QString dtype = MemData.DesStr1.toQString().isEmpty()
                              ? (DesignInLimitState ? QStringLiteral("LS1") : QStringLiteral("PS1"))
                              : MemData.DesStr1.toQString();
    // The counts are clamped to the 80 base cases and 15 combinations that the 1-based loops below
    // work with.
    const int baseCases = std::clamp<int>(LoadData.GetNumOfBaseLoadCases(), 0, 80);
    const int combinations = std::clamp<int>(LoadData.GetNumOfCombinations(DesignInLimitState, false), 0, 15);
    bool err = false;
    auto factorsOf = [&](int LC) {
        BLC_array f;
        for (int n = 1; n <= baseCases; ++n)
            f[n] = LoadData.GetCF(LC, n, dtype, err);
        return f;
    };
    // The factors of combination 1 go to each Reaction call beside those of the combination in
    // hand, so they are worked out once.
    const BLC_array first = factorsOf(1);
    const double rot = CompData.GetMemberRotation();
    const bool rotated = sinDeg(rot) != 0.0;
    for (int LC = 1; LC <= 15; ++LC) {
        int number = 0;
        if (LC <= combinations) {
            const BLC_array f = factorsOf(LC);
            for (int support = 1; support <= 10; ++support) {
                const TReactionRec* r = NewKelvraApld::GetReactionPtr(Engine, support, false, false, err, Axis);
                if (!r || r->PairSecond)
                    continue;
                // Supports are numbered afresh: missing ones and second halves of a pair are
                // passed over, so the slot on the member can be lower than the engine's support
                // number.
                ++number;
                auto reaction = [&](int component, bool factored) {
                    return NewKelvraApld::Reaction(Engine, support, LC, baseCases, err, MemData.Pitch_,
                                                   MemData.ModifyByPitch[LC], MemData.ModifyByPitch[1], factored,
                                                   component, first, f);
                };
                double actual = 0.0;
                double elastic = 0.0;
                if (rotated) {
                    const double ySign = axis == LA_Yaxis_ ? -1.0 : 1.0;
                    actual = cosDeg(rot) * reaction(1, true) + sinDeg(rot) * ySign * reaction(2, true);
                    elastic = cosDeg(rot) * reaction(1, false) + sinDeg(rot) * ySign * reaction(2, false);
                } else {
                    actual = reaction(Axis, true);
                    elastic = reaction(Axis, false);
                }
                // The comparison must come before the store, which replaces the old value it
                // reads. The value is stored even within the tolerance; only the flag depends on
                // the size of the move.
                if (ReactionDifferent(CompData.GetActualReacts(number, LC, axis), actual))
                    CompData.PutReactionChanged(true);
                CompData.PutActualReacts(number, LC, axis, actual);
                CompData.PutElasticReacts(number, LC, axis, elastic);
            }
        }
        // Clears the slots after the last counted support, so a removed support leaves no old
        // reaction behind. For a combination past the last one number is still 0 and all ten slots
        // are cleared.
        for (int k = number + 1; k <= 10; ++k) {
            CompData.PutActualReacts(k, LC, axis, 0.0);
            CompData.PutElasticReacts(k, LC, axis, 0.0);
        }
    }
    // The axial loads are read from the last point, so without points the stored ones stay as they
    // are.
    if (Points.empty())
        return;
    const PointRec& last = Points.back();
    for (int LC = 1; LC <= combinations; ++LC) {
        const BLC_array f = factorsOf(LC);
        double actual = axis == LA_Yaxis_ ? CompData.GetActualAxialLoad(LC) : 0.0;
        double elastic = axis == LA_Yaxis_ ? CompData.GetElasticAxialLoad(LC) : 0.0;
        for (int k = 1; k <= baseCases; ++k) {
            const double v = last.IntAct[Axial].Values[k];
            actual += v * f[k];
            // The elastic total takes a base case unfactored, but only if the combination uses it:
            // loads 10 and 4 with factors 1.25 and 0 give 12.5 actual and 10 elastic.
            if (f[k] != 0.0)
                elastic += v;
        }
        const double stored = CompData.GetActualAxialLoad(LC);
        const bool changed = axis == LA_Yaxis_ ? ReactionDifferent(std::abs(stored), std::abs(actual))
                                               : ReactionDifferent(stored, actual);
        // Unlike the reactions, an axial total within the tolerance leaves the stored pair
        // untouched.
        if (changed) {
            CompData.PutActualAxialLoad(LC, actual);
            CompData.PutElasticAxialLoad(LC, elastic);
            CompData.PutReactionChanged(true);
        }
    }
    // Clearing unused combinations belongs to the X call, which comes first.
    if (axis == LA_Xaxis_) {
        for (int LC = combinations + 1; LC <= 15; ++LC) {
            if (CompData.GetActualAxialLoad(LC) != 0.0)
                CompData.PutReactionChanged(true);
            CompData.PutActualAxialLoad(LC, 0.0);
            CompData.PutElasticAxialLoad(LC, 0.0);
        }
    }
}

// The caller must set CompData, Engine and the record pointers. ThisAxisLoadData, HolePositions
// and TimberProp may be null here and are tested before this function uses them itself.
bool ApplyTheLoads(const ApplyInput& in, AxisRecords& rec, bool& HolePositionsSet, bool& Halted,
                   bool& ReportHolePositions)
{
    const int Axis = (in.Axis == 1 || in.Axis == 2) ? in.Axis : 1;
    const LoadAxis axis = Axis == 2 ? LA_Yaxis_ : LA_Xaxis_;
    TKelvracompData& comp = *in.CompData;
    // The old records go first, so the return on an empty span text leaves null pointers rather
    // than the data of an earlier run.
    rec.MemData->reset();
    rec.ResData->reset();
    rec.ContSpans->reset();
    rec.LoadReduct->reset();
    QString spanCheck = in.SpanText;
    spanCheck.remove(u' ');
    if (spanCheck.isEmpty())
        return false;

    *rec.MemData = std::make_unique<TMemData>();
    *rec.ResData = std::make_unique<TResData>();
    *rec.ContSpans = std::make_unique<ContSpanRec>();
    *rec.LoadReduct = LoadLists::AddLoadReductFactors();
    TMemData& mem = **rec.MemData;
    TResData& res = **rec.ResData;
    ContSpanRec& spans = **rec.ContSpans;
    VariablesArray& vars = *rec.DesignValues;
    LoadEngineContext& engine = *rec.Engine;

    MemberDataSetup::SetMemberDataPointer(in.MaterialCodeType, mem, axis, in.DesignInLimitState, in.LLDefOnly,
                                          in.CalcBearing, in.UseHalfLay, comp, in.SteelProp, in.TimberProp,
                                          in.DataBaseSystemPath, vars);
    if (mem.YMod_ == 0.0 || mem.Ixx_ == 0.0)
        return false;
    // the calculation points of each span: eighths when designing,
    // quarters when only analysing, the ends alone for an imported frame's
    // tapered loads (the frame's own points); the grid count of the member
    // is the load-sharing grid and has no part in it
    const int divisions = in.ImportFrame && in.FrameLoadsTapered ? 1 : (in.Design ? 8 : 4);
    const double dcosPitch = cosDeg(mem.Pitch_);

    QStringList pitchVariables;
    // The span reader and the load set-up below both take vars, so the design values have to be in
    // it first.
    MemberDataSetup::SetDesignVals(vars, comp, in.SteelProp, pitchVariables, &mem, in.TimberProp);
    NewKelvraApld::disect_spans(engine, in.SpanText, spans, vars, Halted, mem.Pitch_, Axis, true);

    TCurLoadList working;
    LoadLists::DisposeLoadData(*rec.Loads);
    LoadLists::SetUpDynamicLoads(rec.ThisAxisLoadData, rec.OtherAxisLoadData, Halted, working, *rec.Loads,
                                 comp.GetImportFrame(), rec.LoadReduct->get(), vars);
    if (!rec.Loads->empty() && !pitchVariables.isEmpty())
        ReplacePitchVariables(*rec.Loads, pitchVariables);

    if (spans.TotLength == 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No span has been entered."), in.Application, in.Screen);
        return false;
    }

    const bool cyclonic = comp.GetCyclonic();
    // Limit state design takes the wind speed WSU and permissible stress design WSP; WPS comes
    // from WSS in both.
    vars[WPU] = TKelvracompData::GetWindPressure(in.DesignInLimitState ? comp.GetWSU() : comp.GetWSP());
    vars[WPS] = TKelvracompData::GetWindPressure(comp.GetWSS());
    vars[cpt1] = cyclonic ? comp.GetCPT1Cyc() : comp.GetCPT1NonCyc();
    vars[cpt2] = cyclonic ? comp.GetCPT2Cyc() : comp.GetCPT2NonCyc();
    vars[cpt3] = cyclonic ? comp.GetCPT3Cyc() : comp.GetCPT3NonCyc();
    vars[cpt4] = cyclonic ? comp.GetCPT4Cyc() : comp.GetCPT4NonCyc();
    // The missing wind speed matters only if some load is a wind load; other members go on with a
    // zero pressure.
    if (rec.ThisAxisLoadData && LoadMagnitudeText::WindExists(*rec.ThisAxisLoadData) && vars[WPU] == 0.0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No wind speed has been set."), in.Application, in.Screen);
        return false;
    }

    Restraints::SetRestraintData(vars, res, axis, comp, in.ReverseRestraints);
    if (rec.Loads->empty())
        return false;

    // vars arrives with values from earlier work, so these factors start from a neutral 1.0 before
    // the timber steps below are given the array.
    vars[g42] = vars[g43] = vars[g45] = 1.0;
    const bool timber = mem.Mat_ == u"T";
    if (timber && mem.Complex_) {
        rec.BasicWS->Y_mod = mem.YMod_;
        // The axis record only borrows: it points at tctx and the other records, so it must not be
        // kept beyond this block.
        ZAVU1720::TimberCalcContext tctx;
        ZAVU1720::TimberAxis A;
        A.Mct = in.MaterialCodeType;
        A.DataPath = in.DataBaseSystemPath;
        A.Mem = &mem;
        A.Res = &res;
        A.Spans = &spans;
        A.Vars = &vars;
        A.Loads = rec.ThisAxisLoadData;
        A.Basic = rec.BasicWS;
        A.Points = rec.Points;
        A.Ctx = &tctx;
        A.Engine = &engine;
        A.EngineAxis = Axis;
        A.BaseCases = rec.ThisAxisLoadData ? rec.ThisAxisLoadData->GetNumOfBaseLoadCases() : 0;
        ZAVU1720::SetLoadReductionFactors(A, **rec.LoadReduct, Halted);
    }

    LoadLists::DisposeNotchData(*rec.Notches);
    const int ns = std::clamp<int>(spans.NumSpans, 0, 9);
    const double firstSpan = ns >= 1 ? spans.Cont_span[1] : 0.0;
    const double lastSpan = ns >= 1 ? spans.Cont_span[ns] : 0.0;
    // A negative end span is a cantilever and its size is the length. With a TotLength of 4050 and
    // end spans of -600 and -450, the notches stand at 600 and 3600.
    if ((firstSpan < 0.0 || lastSpan < 0.0) && timber) {
        int c = 0;
        const TTimberRecord& tr = comp.GetTimberRecord();
        const int spacing = static_cast<int>(vars[spc]);
        if (mem.Pitch_ > 0.0 && (tr.NotchDepth > 0.0 || tr.NotchLength > 0)) {
            if (firstSpan < 0.0) {
                const int L = static_cast<int>(std::abs(firstSpan));
                if (!SetUpNotchData(*rec.Notches, mem, comp, spacing, L, L, in.Application, in.Screen))
                    return false;
                c = L;
            }
            if (lastSpan < 0.0 && ns >= 1) {
                const int L = static_cast<int>(std::abs(lastSpan));
                if (!SetUpNotchData(*rec.Notches, mem, comp, spacing, L, spans.TotLength - L, in.Application,
                                    in.Screen))
                    return false;
                c = std::max(c, L);
            }
        }
        // c is the longer notched cantilever, or 0 when the member is level or has no notch
        // entered; in that case the notch pointer is null too.
        Restraints::CalculateG45(in.MaterialCodeType, vars, rec.Notches->empty() ? nullptr : &rec.Notches->front(),
                                 comp, mem, in.DataBaseSystemPath, spacing, c);
    }
    // This value becomes the engine's cantilever divisor below, so an unset 0 has to turn into 1.
    if (rec.BasicWS->_G47_ == 0.0)
        rec.BasicWS->_G47_ = 1.0;

    std::vector<locrange> holeLocations;
    HolePositionsSet = true;
    // The table is emptied for either axis and any material, so holes of an earlier calculation do
    // not linger when the block below is skipped.
    if (rec.HolePositions)
        *rec.HolePositions = KelvraCompTimbIBeamModule::THoleTable();
    if (Axis == 1 && timber && in.TimberProp && in.TimberProp->GetManufactured() && !mem.IgnoreIBeamPenetration &&
        rec.HolePositions) {
        const TTimberRecord& tr = comp.GetTimberRecord();
        int count = 0;
        if (!KelvraCompTimbIBeamModule::SetHolePosition(true, ReportHolePositions, mem.Pitch_, *in.TimberProp,
                                                        QString(), tr.SquareHole, tr.RoundHole, in.SpanText, count,
                                                        *rec.HolePositions))
            return false;
        // Start, centre and end of each hole become extra calculation points. The count is limited
        // to what the table can hold.
        for (int h = 0; h < std::min(count, KelvraCompTimbIBeamModule::MaxHoles); ++h) {
            const auto& e = rec.HolePositions->Entries[static_cast<std::size_t>(h)];
            holeLocations.insert(holeLocations.end(), {e.Start, e.Centre, e.End});
        }
    }

    Halted = false;
    NewKelvraApld::ApplyAllLoadsInput apply;
    apply.Axis = Axis;
    const int baseCases = rec.ThisAxisLoadData ? rec.ThisAxisLoadData->GetNumOfBaseLoadCases() : 0;
    apply.BaseCaseList = NewKelvraApld::BaseCaseListOf(baseCases);
    apply.FirstLoads = rec.Loads;
    apply.SecondLoads = &working;
    apply.Restraints = res;
    apply.ExtraLocations = std::move(holeLocations);
    apply.BearingPoints = true;
    apply.Notches = rec.Notches;
    apply.Table = rec.LoadReduct->get();
    apply.Spans = spans;
    apply.Variables = vars;
    apply.CantileverDivisor = rec.BasicWS->_G47_;
    apply.I = mem.Ixx_;
    apply.E = mem.YMod_;
    apply.AreaFactor = dcosPitch;
    apply.WithComplex = mem.UseInGrade_ || mem.Complex_;
    apply.Divisions = divisions;
    NewKelvraApld::ApplyAllLoads(engine, apply, *rec.Points, Halted);
    // The engine reads this list through apply.SecondLoads, so it can be emptied only after the
    // run.
    LoadLists::DisposeLoadData(working);
    if (Halted)
        return false;

    if (rec.ThisAxisLoadData)
        StoreReactionsAndAxials(engine, comp, mem, *rec.ThisAxisLoadData, *rec.Points, Axis, in.DesignInLimitState);
    return true;
}

} // namespace LoadApplication
