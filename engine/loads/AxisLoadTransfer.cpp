/*
 * Turns the loads entered for one axis of a member into numbered base load cases and two factor
 * tables, strength and service, indexed by combination and base case, and stores both in a load
 * record. TransferCurrentAxis drives the work: loads are planned, their factors placed,
 * combinations renumbered, loads that refer to other members added, and the tables written last.
 * Row 1 is the combination the others are measured against. Axis 1 rebuilds the applied headings
 * in the component data, while the other axis merges into those it finds, so running axis 1 later
 * wipes that numbering. m_combCount and m_nextCase carry state between the steps, which makes
 * their order binding.
 */
#include "engine/loads/AxisLoadTransfer.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/load/LoadVariables.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/loads/ReferencedMembers.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QList>

#include <algorithm>
#include <cmath>

using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Real;

namespace {

// Exact zero, negative zero included, gives the fixed text "0.00" without calling the formatter. A
// small value such as 0.004 is not zero and still goes through Real_to_str.
QString twoDecimals(double value)
{
    static const QString zero = QStringLiteral("0.00");
    return value == 0.0 ? zero : Real_to_str(value, 0, 2, 2);
}

// Maps a 1-based position to the enum, so 1 gives DL and 3 gives DL + 2. This relies on the labels
// having consecutive values.
LoadLabels labelOf(int i)
{
    return static_cast<LoadLabels>(DL + i - 1);
}

// A load takes part only if it is switched on and has both a type and a combination after
// trimming, so a field of blanks counts as empty. Combination M is turned away here in either
// case; referenceLoads applies its own test and does accept it.
bool eligible(const TBeamLoads& load)
{
    const QString comb = load.LR_LCase.toQString().trimmed();
    return load.LR_Calculate && comb.compare(QLatin1String("M"), Qt::CaseInsensitive) != 0 && !comb.isEmpty()
        && !load.LR_LType.toQString().trimmed().isEmpty();
}

// K1 text and deflection limits of a combination, as the record holds them
struct RecordCombination {
    QString K1;
    double Max = 0, Ratio = 0, Cant = 0;
};

// The limits come back from the record as text and are parsed, because PutDeflectionLim takes
// numbers. DType selects the K1 entry only; the limits are read the same way for either type.
RecordCombination readCombination(const TDynamicLoadData& d, int LC, const QString& DType)
{
    return {d.GetK1str(LC, DType), Str_to_Real(d.GetDeflectMaxStr(1, LC)), Str_to_Real(d.GetDeflectRatioStr(1, LC)),
            Str_to_Real(d.GetAllowDeflectCantStr(1, LC))};
}

void writeCombination(TDynamicLoadData& d, int LC, const QString& DType, const RecordCombination& c)
{
    d.PutK1str(LC, c.K1, DType);
    d.PutDeflectionLim(1, LC, c.Max, c.Ratio, c.Cant);
}

// the marks reported while the outermost MissingMarkReports lives
thread_local QStringList* t_reportedMarks = nullptr;

} // namespace

// Only the first instance on a thread publishes its list. A nested one finds the pointer set and
// leaves it alone, so a mark missing in two transfers under one outer instance is reported once.
MissingMarkReports::MissingMarkReports()
{
    if (!t_reportedMarks) {
        t_reportedMarks = &m_marks;
        m_owner = true;
    }
}

// The owner has to reset the pointer, or it would point at a destroyed list. A nested instance
// must not, since that would cut the outer one off from its reports.
MissingMarkReports::~MissingMarkReports()
{
    if (m_owner)
        t_reportedMarks = nullptr;
}

// Returns true the first time a mark is seen and records it. With no MissingMarkReports alive, the
// caller's own list takes over, so repeats are suppressed only as far as that list lives. Marks
// are compared case-sensitively.
bool MissingMarkReports::FirstReport(QStringList& local, const QString& Mark)
{
    QStringList& reported = t_reportedMarks ? *t_reportedMarks : local;
    if (reported.contains(Mark))
        return false;
    reported.append(Mark);
    return true;
}

AxisLoadTransfer::AxisLoadTransfer(LoadTransferContext& context) : m_context(context) { }

// Drops the sign of the stored factor. The sign is not lost to the transfer: writeCombinations
// reads the raw value again to see whether the second factor was entered negative. Kind 1 feeds
// the dead places, kind 2 the live and wind ones.
double AxisLoadTransfer::factor(int design, int LC, int kind) const
{
    return std::abs(m_context.CompData->GetUserDefinedLoadModFactors(design, LC, kind));
}

// LC counts user-defined combinations. Once rows have been dropped or swapped, this number need
// not equal the row in the factor tables.
QString AxisLoadTransfer::userHeading(int LC) const
{
    return m_context.CompData->GetUserDefinedLoadCombHeading(LC, false);
}

QString AxisLoadTransfer::appliedHeading(int LC) const
{
    return m_context.CompData->GetAppliedLoadCombHeading(LC, false);
}

void AxisLoadTransfer::copyUserToApplied(int to, int from)
{
    CopyUserDefinedToApplied(m_context, to, from);
}

// Copies a whole user-defined combination onto applied number "to", leaving the source as it was.
// The heading goes along with the values because later steps find an applied combination by
// comparing headings. K1 is held twice, selected by the boolean, and both have to be copied.
void AxisLoadTransfer::CopyUserDefinedToApplied(const LoadTransferContext& m_context, int to, int from)
{
    TKelvracompData& c = *m_context.CompData;
    c.PutAppliedLoadCombHeading(to, c.GetUserDefinedLoadCombHeading(from, false));
    for (int d = 1; d <= 3; ++d)
        for (int k = 1; k <= 2; ++k)
            c.PutAppliedLoadModFactors(d, to, k, c.GetUserDefinedLoadModFactors(d, from, k));
    c.PutAppliedK1Val(to, true, c.GetUserDefinedK1Val(from, true));
    c.PutAppliedK1Val(to, false, c.GetUserDefinedK1Val(from, false));
    c.PutAppliedApplyLoadsToOtherMembers(to, c.GetUserDefinedApplyLoadsToOtherMembers(from));
    c.PutAppliedDeflectionLimit(
        to, c.GetUserDefinedDeflectionLimit(from, m_context.DeflectionProfile, m_context.DataBaseSystemPath));
    c.PutAppliedDeflectionRatio(
        to, c.GetUserDefinedDeflectionRatio(from, m_context.DeflectionProfile, m_context.DataBaseSystemPath));
    c.PutAppliedCantDeflectionLimit(to, c.GetUserDefinedCantDeflectionLimit(from));
}

// The counterpart of CopyUserDefinedToApplied for a combination kept in the reactions records;
// "record" is the place there, "to" the applied number. The pitch flag is not copied, and
// referenceLoads reads it straight from the reactions record.
void AxisLoadTransfer::copyReactionToApplied(int to, int record)
{
    TKelvracompData& c = *m_context.CompData;
    c.PutAppliedLoadCombHeading(to, c.GetReactionsLoadCombHeading(record, false));
    for (int d = 1; d <= 3; ++d)
        for (int k = 1; k <= 2; ++k)
            c.PutAppliedLoadModFactors(d, to, k, c.GetReactionsLoadModFactors(d, record, k));
    c.PutAppliedK1Val(to, true, c.GetReactionsK1Val(record, true));
    c.PutAppliedK1Val(to, false, c.GetReactionsK1Val(record, false));
    c.PutAppliedApplyLoadsToOtherMembers(to, c.GetReactionsApplyLoadsToOtherMembers(record));
    c.PutAppliedDeflectionLimit(
        to, c.GetReactionsDeflectionLimit(record, m_context.DeflectionProfile, m_context.DataBaseSystemPath));
    c.PutAppliedDeflectionRatio(
        to, c.GetReactionsDeflectionRatio(record, m_context.DeflectionProfile, m_context.DataBaseSystemPath));
    c.PutAppliedCantDeflectionLimit(to, c.GetReactionsCantDeflectionLimit(record));
}

// Copies both table rows together with the K1 text and limits in the record. The source row keeps
// its contents, so the caller has to clear it if it is no longer used. Applied headings are not
// touched.
void AxisLoadTransfer::moveRow(int from, int to)
{
    m_strength[to] = m_strength[from];
    m_service[to] = m_service[from];
    writeCombination(*m_record, to, m_context.DType1, readCombination(*m_record, from, m_context.DType1));
}

// Swaps only the tables and the record. The applied data has its own swap, and a caller that
// exchanges two applied numbers needs both calls.
void AxisLoadTransfer::swapRows(int a, int b)
{
    std::swap(m_strength[a], m_strength[b]);
    std::swap(m_service[a], m_service[b]);
    // Row a has to be read before the next line overwrites it.
    const RecordCombination ca = readCombination(*m_record, a, m_context.DType1);
    writeCombination(*m_record, a, m_context.DType1, readCombination(*m_record, b, m_context.DType1));
    writeCombination(*m_record, b, m_context.DType1, ca);
}

// Exchanges two applied combinations value by value, since the component data is reached through
// getters and putters. Used alone it would leave each heading pointing at the other one's factors;
// orderCombinations therefore pairs it with swapRows.
void AxisLoadTransfer::swapApplied(int a, int b)
{
    TKelvracompData& c = *m_context.CompData;
    const QString& profile = m_context.DeflectionProfile;
    const QString& path = m_context.DataBaseSystemPath;
    const QString heading = c.GetAppliedLoadCombHeading(a, false);
    c.PutAppliedLoadCombHeading(a, c.GetAppliedLoadCombHeading(b, false));
    c.PutAppliedLoadCombHeading(b, heading);
    const double cant = c.GetAppliedCantDeflectionLimit(a);
    c.PutAppliedCantDeflectionLimit(a, c.GetAppliedCantDeflectionLimit(b));
    c.PutAppliedCantDeflectionLimit(b, cant);
    const double limit = c.GetAppliedDeflectionLimit(a, profile, path);
    c.PutAppliedDeflectionLimit(a, c.GetAppliedDeflectionLimit(b, profile, path));
    c.PutAppliedDeflectionLimit(b, limit);
    const double ratio = c.GetAppliedDeflectionRatio(a, profile, path);
    c.PutAppliedDeflectionRatio(a, c.GetAppliedDeflectionRatio(b, profile, path));
    c.PutAppliedDeflectionRatio(b, ratio);
    const bool apply = c.GetAppliedApplyLoadsToOtherMembers(a);
    c.PutAppliedApplyLoadsToOtherMembers(a, c.GetAppliedApplyLoadsToOtherMembers(b));
    c.PutAppliedApplyLoadsToOtherMembers(b, apply);
    for (bool ls : {true, false}) {
        const double k1 = c.GetAppliedK1Val(a, ls);
        c.PutAppliedK1Val(a, ls, c.GetAppliedK1Val(b, ls));
        c.PutAppliedK1Val(b, ls, k1);
    }
    for (int d = 1; d <= 3; ++d)
        for (int k = 1; k <= 2; ++k) {
            const double f = c.GetAppliedLoadModFactors(d, a, k);
            c.PutAppliedLoadModFactors(d, a, k, c.GetAppliedLoadModFactors(d, b, k));
            c.PutAppliedLoadModFactors(d, b, k, f);
        }
}

// Fills the table columns for one plan, giving its cases consecutive numbers from "first".
// AddBaseLoadsRecord must be called with the same starting number, or factors and loads would
// belong to different cases. The caller checks beforehand that the columns are available.
void AxisLoadTransfer::placeFactors(const LoadPlan& plan, int first)
{
    const int st = m_context.StrengthType;
    const int sv = m_context.ServiceType;
    int B = first;
    for (const PlannedBaseCase& c : plan.Cases) {
        for (const FactorPlace& place : c.Factors) {
            int from = place.LC, to = place.LC;
            // A last combination of 0 means up to the current count. With FirstLC 2, LastLC 0 and
            // m_combCount 4 the factor goes into rows 2 to 4, which is why the count must be
            // settled before this is called.
            if (place.LC == FactorPlace::LoadRange) {
                from = plan.FirstLC;
                to = plan.LastLC == 0 ? m_combCount : plan.LastLC;
            } else if (place.LC == FactorPlace::AllCombinations) {
                from = 1;
                to = m_combCount;
            }
            // Rows outside 1 to 15 are cut off, so a place that lies wholly outside writes
            // nothing.
            for (int LC = std::max(from, 1); LC <= std::min(to, 15); ++LC) {
                switch (place.Kind) {
                case FactorKind::Dead:
                    m_strength[LC][B] = factor(st, LC, 1);
                    m_service[LC][B] = factor(sv, LC, 1);
                    break;
                case FactorKind::Live:
                    m_strength[LC][B] = factor(st, LC, 2);
                    m_service[LC][B] = factor(sv, LC, 2);
                    break;
                // Wind has separate places for strength and service, so a case can count in one
                // table and stay zero in the other.
                case FactorKind::WindStrength:
                    m_strength[LC][B] = factor(st, LC, 2);
                    break;
                case FactorKind::WindService:
                    m_service[LC][B] = factor(sv, LC, 2);
                    break;
                case FactorKind::One:
                    m_strength[LC][B] = 1.0;
                    m_service[LC][B] = 1.0;
                    break;
                }
            }
        }
        ++B;
    }
}

// Removes combinations that add nothing to the first one and closes the gaps. Here "a" is the
// table row and "p" the user-defined number. With three combinations of which 2 is idle, row 3
// slides into row 2 at p = 2, and at p = 3 user combination 3 becomes applied number 2.
void AxisLoadTransfer::dropIdleCombinations(TNumKelvraLCBoolArray& LoadsApplied)
{
    LoadsApplied[1] = true;
    int a = 2;
    for (int p = 2; a <= m_combCount && p <= 15; ++p) {
        bool idle = true;
        // A row counts as idle unless it has a strength factor on a base case that row 1 does not
        // use. The service table is not consulted.
        for (int B = 1; B <= 80 && idle; ++B)
            if (m_strength[a][B] != 0.0 && m_strength[1][B] == 0.0)
                idle = false;
        if (idle) {
            for (int r = a; r < m_combCount; ++r)
                moveRow(r + 1, r);
            // The shift leaves a copy of the last row behind, so that row is cleared before the
            // count drops. If the idle row is itself the last, the loop above moves nothing and
            // this clears it.
            m_strength[m_combCount].fill(0.0);
            m_service[m_combCount].fill(0.0);
            --m_combCount;
        } else {
            LoadsApplied[a] = true;
            copyUserToApplied(a, p);
            // The row advances only when one is kept. After a removal the next combination already
            // sits in row a, while p moves on in either case.
            ++a;
        }
    }
}

// Gives each contributing combination the applied number that already carries its heading, or the
// first one without a heading. Number 1 is reserved for the first combination, so both searches
// start at 2.
void AxisLoadTransfer::mergeIntoAppliedNumbering(TNumKelvraLCBoolArray& LoadsApplied)
{
    std::array<bool, 16> flags{};
    for (int B = 1; B <= 80; ++B)
        if (m_strength[1][B] != 0.0)
            LoadsApplied[1] = true;
    flags[1] = true;
    // The same test as in dropIdleCombinations, here collected for all rows before the loop that
    // swaps them.
    for (int c = 2; c <= m_combCount; ++c)
        for (int B = 1; B <= 80 && !flags[c]; ++B)
            flags[c] = m_strength[c][B] != 0.0 && m_strength[1][B] == 0.0;
    for (int p = 2; p <= m_combCount; ++p) {
        if (!flags[p])
            continue;
        int x = 0;
        for (int i = 2; i <= 15 && x == 0; ++i)
            if (appliedHeading(i) == userHeading(p))
                x = i;
        if (x == 0) {
            for (int i = 2; i <= 15 && x == 0; ++i)
                if (appliedHeading(i).isEmpty())
                    x = i;
            if (x == 0) {
                // every applied place is taken by another heading
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("The lateral load combination ") + userHeading(p)
                        + QStringLiteral(" has no free place among the applied combinations and is left out."),
                    m_context.Host.application, m_context.Host.screen);
                // The factors are cleared so that the rejected combination does not reach the
                // record. Its base cases keep their numbers.
                m_strength[p].fill(0.0);
                m_service[p].fill(0.0);
                continue;
            }
            copyUserToApplied(x, p);
        }
        if (x != p)
            swapRows(p, x);
        // The target may lie beyond the current count, for example x = 5 with two combinations.
        // The larger count does not make the loop handle extra rows, as flags is false for those
        // it did not start with.
        m_combCount = std::max(m_combCount, x);
        LoadsApplied[x] = true;
    }
}

// Brings the applied combinations into the user-defined order by repeated selection. If the user
// order is A, B, C and the applied order A, C, B, then p = 2 finds B at 3 and swaps it with 2,
// after which C is already in place. Headings that are not found are skipped and end up behind.
void AxisLoadTransfer::orderCombinations(TNumKelvraLCBoolArray& LoadsApplied)
{
    int a = 2;
    for (int p = 2; p <= m_combCount; ++p) {
        int x = 0;
        for (int i = a; i <= m_combCount && x == 0; ++i)
            if (appliedHeading(i) == userHeading(p))
                x = i;
        if (x == 0)
            continue;
        if (x != a) {
            // Flag, applied data and table row describe the same combination and have to move
            // together.
            std::swap(LoadsApplied[a], LoadsApplied[x]);
            swapApplied(a, x);
            swapRows(a, x);
        }
        ++a;
    }
}

// Looks for variable names in the magnitudes first and then in the locations, ignoring case. Each
// load in the range is read, including those switched off. The search goes on after a hit, so the
// user gets a message for each load text that names an undefined variable.
bool AxisLoadTransfer::checkVariables(const TLoadArray& Loads, int FirstLoad, int NumLoads) const
{
    const TKelvracompData& comp = *m_context.CompData;
    QList<int> codes;
    // Two separate runs of the enum are collected; both depend on the order in which the codes are
    // declared.
    for (int code = spc; code <= larea; ++code)
        codes.append(code);
    for (int code = lw4; code <= ls8; ++code)
        codes.append(code);
    // Spacing counts as defined when it is nonzero, even without an entry among the 18 variables.
    const auto defined = [&](int code) {
        if (code == spc && comp.GetSpacing() != 0)
            return true;
        for (int i = 1; i <= 18; ++i)
            if (comp.GetVariableArrayCode(i) == code)
                return true;
        return false;
    };
    QStringList names;
    for (int code : codes)
        names.append(LoadVariables::variableName(static_cast<Variables>(code)).toUpper());
    bool ok = true;
    for (int pass = 1; pass <= 2; ++pass) {
        QStringList texts;
        for (int i = FirstLoad; i <= NumLoads; ++i)
            texts.append((pass == 1 ? BaseLoadCases::MagnitudePart(Loads[i].LR_Magnitude) : Loads[i].LR_Locs).toUpper());
        for (qsizetype v = 0; v < codes.size(); ++v) {
            for (const QString& text : texts) {
                if (!text.contains(names[v]) || defined(codes[v]))
                    continue;
                newkelvrawerr::KELVRAShowMessage(QStringLiteral("The variable ") + names[v]
                                                     + QStringLiteral(" has not been defined\n"
                                                                      "Define and set this variable before continuing"),
                                                 m_context.Host.application, m_context.Host.screen);
                ok = false;
            }
        }
    }
    return ok;
}

// Writes the finished tables as text. It has to run after the last renumbering, because it takes
// each row number as the final combination number.
void AxisLoadTransfer::writeCombinations(TDynamicLoadData& LoadData, const THeadLabelNumArray& HeadingLabelNums,
                                         const QString& J2Text) const
{
    // m_nextCase is the next free number, so the number in use is one less.
    LoadData.PutNumOfBaseLoadCases(m_nextCase - 1);
    LoadData.PutNumOfCombinedCases(static_cast<qint8>(m_combCount), m_context.DType1);
    if (m_context.LimitState)
        LoadData.PutNumOfCombinedCases(static_cast<qint8>(m_combCount), m_context.DType2);
    LoadData.PutNumofSystemFactors(1, 0);
    LoadData.PutNumofSystemFactors(2, 0);
    const TKelvracompData& comp = *m_context.CompData;
    for (int X = 1; X <= m_combCount; ++X) {
        const double dead = std::abs(comp.GetUserDefinedLoadModFactors(1, X, 1));
        const bool negativeLive = comp.GetUserDefinedLoadModFactors(1, X, 2) < 0;
        for (int B = 1; B <= 80; ++B) {
            const double s = m_strength[X][B];
            LoadData.PutCFstr(X, B, twoDecimals(s), m_context.DType1);
            // A case with a factor in row 1 is labelled with the first combination, and later rows
            // leave that label alone.
            if (s != 0.0) {
                if (X == 1)
                    LoadData.PutBaseCaseFrom(userHeading(1), 1, B);
                else if (m_strength[1][B] == 0.0)
                    LoadData.PutBaseCaseFrom(userHeading(HeadingLabelNums[X]), 1, B);
            }
            // Under limit state the service factors are stored as the second design type.
            // Otherwise a negative second factor marks cases for J2Text: with StrengthType 1, dead
            // 1.0 and live -0.75, the cases with 0.75 get the text and those with 1.0 do not.
            if (m_context.LimitState) {
                LoadData.PutCFstr(X, B, twoDecimals(m_service[X][B]), m_context.DType2);
            } else if (s != 0.0 && s != dead && negativeLive) {
                LoadData.PutBasej2S(B, J2Text);
                LoadData.PutBasej2US(B, J2Text);
            }
        }
    }
}

// Returns true only if no step failed and at least one base case has a type and is to be
// calculated. A plan failure or too many base cases throws, leaving the record cleared or partly
// filled. LoadsApplied is not reset here, so flags the caller passes in remain.
bool AxisLoadTransfer::TransferCurrentAxis(TDynamicLoadData& LoadData, const TLoadArray& Loads, int FirstLoad,
                                           int NumLoads, THeadLabelArray& HeadingLabels,
                                           THeadLabelNumArray& HeadingLabelNums, TNumKelvraLCBoolArray& LoadsApplied,
                                           const QString& J2Text, int Axis)
{
    // The row helpers reach the record through this pointer, so it is set before anything can move
    // a row.
    m_record = &LoadData;
    LoadData.ClearData();
    // NumLoads serves as the last index, not as a count: FirstLoad 3 and NumLoads 5 mean loads 3,
    // 4 and 5. The limits keep the index within the array.
    NumLoads = std::clamp(NumLoads, 0, TLoadArray::High);
    FirstLoad = std::max(FirstLoad, 1);
    // A single load with a blank combination or type is treated like no loads at all.
    if (NumLoads == 0 || NumLoads < FirstLoad
        || (NumLoads == FirstLoad && (Loads[FirstLoad].LR_LCase.toQString().trimmed().isEmpty()
                                      || Loads[FirstLoad].LR_LType.toQString().trimmed().isEmpty()))) {
        for (int i = 1; i <= 15; ++i) {
            HeadingLabels[i] = NONE;
            HeadingLabelNums[i] = 0;
        }
        return false;
    }
    for (int i = 1; i <= 8; ++i)
        HeadingLabels[i] = labelOf(i);
    for (int i = 1; i <= 15; ++i)
        HeadingLabelNums[i] = i;
    for (auto& row : m_strength)
        row.fill(0.0);
    for (auto& row : m_service)
        row.fill(0.0);
    m_combCount = 1;
    m_nextCase = 1;

    // every load's base cases are planned once: the combinations they ask
    // for fix the count, then the same cases are placed and written
    const BaseLoadCases writer(m_context, Axis == 1 ? LA_Xaxis_ : LA_Yaxis_, J2Text);
    QList<LoadPlan> plans;
    for (int i = FirstLoad; i <= NumLoads; ++i) {
        // Loads that refer to other members wait for referenceLoads, which needs the applied
        // headings to be settled.
        if (!eligible(Loads[i]) || BaseLoadCases::IsReferenceLoad(Loads[i]))
            continue;
        plans.append(writer.PlanLoad(Loads[i], i));
        // The highest combination asked for by any load fixes the count, even by a plan that is
        // skipped below.
        m_combCount = std::max(m_combCount, plans.last().HighestCombination());
    }
    bool ok = true;
    QStringList missingMarks;
    for (const LoadPlan& plan : plans) {
        if (!plan.Failure.isEmpty())
            throw LoadTransferError(plan.Failure.toStdString());
        // The test is for a null string, so an empty mark that was set still counts as missing.
        // Such a load is left out without making the transfer fail.
        if (!plan.MissingMark.isNull()) {
            if (MissingMarkReports::FirstReport(missingMarks, plan.MissingMark)) {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("The load mark ") + plan.MissingMark
                        + QStringLiteral(" is not in the load model of this job.\n"
                                         "The loads that name it are left out of the calculation."),
                    m_context.Host.application, m_context.Host.screen);
            }
            continue;
        }
        // A plan that is not usable makes the result false, but the remaining loads are still
        // placed and written.
        if (!plan.Ok) {
            ok = false;
            continue;
        }
        // Three cases starting at 10 occupy 10 to 12, hence the minus one. The check comes before
        // placeFactors, which writes to those columns unchecked.
        if (m_nextCase + plan.Cases.size() - 1 > TDLD::MaxBaseCases)
            throw TooManyBaseCases("base cases");
        placeFactors(plan, m_nextCase);
        BaseLoadCases::AddBaseLoadsRecord(LoadData, m_nextCase, plan);
        m_nextCase += static_cast<int>(plan.Cases.size());
    }

    TKelvracompData& comp = *m_context.CompData;
    // All 15 places are filled by user-defined number before any renumbering, because moveRow and
    // swapRows carry these values along with the factors.
    for (int LC = 1; LC <= 15; ++LC) {
        LoadData.PutK1str(LC, twoDecimals(comp.GetUserDefinedK1Val(LC, m_context.LimitState)), m_context.DType1);
        LoadData.PutDefNum(LC, QString::number(LC), m_context.DType2);
        LoadData.PutDeflectionLim(
            1, LC, comp.GetUserDefinedDeflectionLimit(LC, m_context.DeflectionProfile, m_context.DataBaseSystemPath),
            comp.GetUserDefinedDeflectionRatio(LC, m_context.DeflectionProfile, m_context.DataBaseSystemPath),
            comp.GetUserDefinedCantDeflectionLimit(LC));
    }
    copyUserToApplied(1, 1);
    // Axis 1 starts the applied numbering afresh. The other axis keeps the headings it finds so
    // that equal headings share one number.
    if (Axis == 1) {
        for (int LC = 2; LC <= 15; ++LC)
            comp.PutAppliedLoadCombHeading(LC, QString());
        dropIdleCombinations(LoadsApplied);
    } else {
        mergeIntoAppliedNumbering(LoadsApplied);
    }
    referenceLoads(LoadData, Loads, FirstLoad, NumLoads, LoadsApplied, J2Text, Axis);
    // Sorting comes after the reference loads because they can append combinations that also need
    // their place in the user order.
    if (Axis == 1 && m_combCount > 1)
        orderCombinations(LoadsApplied);
    for (int i = m_combCount + 1; i <= 15; ++i) {
        HeadingLabels[i] = NONE;
        HeadingLabelNums[i] = 0;
    }
    // Undefined variables make the result false, yet the record is still written in full.
    if (!checkVariables(Loads, FirstLoad, NumLoads))
        ok = false;
    writeCombinations(LoadData, HeadingLabelNums, J2Text);
    if (!ok)
        return false;
    for (int B = 1; B <= 80; ++B)
        if (!LoadData.GetBaseTyp(B).isEmpty() && LoadData.GetBaseCalculate(B))
            return true;
    return false;
}

namespace {

// One combination of the referenced member gathered for a reference load.
struct ReactionSlot {
    // The magnitude expression built up piece by piece. An empty text marks the slot as free.
    QString text;
    KelvraCompMemberDataTransfer::TAppliedCombinationValues values;
};

} // namespace

// Replaces each R> or A> reference in a magnitude with the referenced member's value. The first
// combination gives one base case; each further one gives a case holding only its difference from
// the first. Combinations are matched by heading, and unknown ones are added to the applied and
// reactions data.
void AxisLoadTransfer::referenceLoads(TDynamicLoadData& LoadData, const TLoadArray& Loads, int FirstLoad,
                                      int NumLoads, TNumKelvraLCBoolArray& LoadsApplied, const QString& J2Text,
                                      int Axis)
{
    using KelvraCompMemberDataTransfer::TAppliedCombinationValues;
    TKelvracompData& comp = *m_context.CompData;
    const LoadAxis direction = Axis == 1 ? LA_Xaxis_ : LA_Yaxis_;
    const int st = m_context.StrengthType;
    const int sv = m_context.ServiceType;
    const QString& profile = m_context.DeflectionProfile;
    const QString& path = m_context.DataBaseSystemPath;
    std::unique_ptr<ReferencedMembers> ownReader;
    ReferencedMembers* reader = m_context.References;
    int group = 0;
    QList<int> reactionList;

    for (int i = FirstLoad; i <= NumLoads; ++i) {
        const TBeamLoads& load = Loads[i];
        const QString comb = load.LR_LCase.toQString().trimmed().toUpper();
        const QString type = load.LR_LType.toQString().trimmed().toUpper();
        if (!load.LR_Calculate || comb.isEmpty() || type.isEmpty() || !BaseLoadCases::IsReferenceLoad(load))
            continue;
        // Each load with combination M that gets this far raises the counter, so with
        // CurrentElement 2 only the second one is used.
        if (Axis == 1 && comp.GetDesignGroupOfStuds() && comb == QLatin1String("M")) {
            // a stud-group load acts on its own stud only
            if (++group != m_context.CurrentElement)
                continue;
        }
        // A reader is created at the first load that needs one, if the context brings none, and is
        // kept for the remaining loads. It is released on return.
        if (!reader) {
            ownReader = std::make_unique<ReferencedMembers>(m_context);
            reader = ownReader.get();
        }
        const bool axialLoad = type == QLatin1String("A");
        QString work = BaseLoadCases::MagnitudePart(load.LR_Magnitude);
        QString bracket;
        newkelvrapars::GetSquareBracketString(work, bracket);
        std::array<ReactionSlot, 15> gathered;
        // The setting is read only when an axial load needs it, and then kept in the context so
        // that later loads skip the file.
        if (axialLoad && !m_context.AxialReactsPosDown) {
            // the settings live for this transfer only
            TSystemData settings;
            settings.Load(SuitePaths::programFolder());
            m_context.AxialReactsPosDown = settings.GetaxialReactsPosDown();
        }
        const double sign = axialLoad && *m_context.AxialReactsPosDown ? -1.0 : 1.0;

        // Each pass takes one reference and continues with the text after it, so a magnitude can
        // combine several members.
        while (work.contains(QLatin1String("R>")) || work.contains(QLatin1String("A>"))) {
            const qsizetype r = work.indexOf(QLatin1String("R>"));
            const qsizetype a = work.indexOf(QLatin1String("A>"));
            // Picks whichever marker comes first. With R> at 5 and A> at 1 the axial one is taken;
            // with no R> left it is axial as well.
            const bool axial = r < 0 || (a >= 0 && a < r);
            QString prefix, reference, rest;
            KelvraCompMemberDataTransfer::GetReactStr(work, axial ? QStringLiteral("A>") : QStringLiteral("R>"),
                                                      prefix, reference, rest);
            work = rest;
            // A reaction reference has a one-digit number after the marker: "R>2B5" gives number 2
            // and mark B5. An axial one has none, so "A>B5" gives B5 directly.
            const int number = axial ? 0 : KelvraCompString::Str_to_Int(reference.mid(2, 1));
            const QString mark = (axial ? reference.mid(2) : reference.mid(3)).trimmed();
            TAppliedCombinationValues first;
            const double V1 = sign * reader->Value(mark, axial, number, 1, true, first);
            // Slot 0 gets its text even when the value is zero, so the first combination always
            // has a case to write.
            gathered[0].text += prefix + twoDecimals(V1) + u'*' + twoDecimals(comp.GetReactionMultiplier(i, 1, direction));
            gathered[0].values = first;
            for (int N = 2; N <= 15; ++N) {
                const double m = comp.GetReactionMultiplier(i, N, direction);
                if (m == 0.0)
                    continue;
                TAppliedCombinationValues values;
                const double VN = sign * reader->Value(mark, axial, number, N, false, values);
                if (VN == 0.0)
                    continue;
                // References with the same heading are joined in one slot, so that one combination
                // of the load becomes one base case. Only if none matches is the first free slot
                // taken.
                int k = 0;
                for (int s = 1; s <= 14 && k == 0; ++s)
                    if (!gathered[s].text.isEmpty() && gathered[s].values.Heading == values.Heading)
                        k = s;
                for (int s = 1; s <= 14 && k == 0; ++s)
                    if (gathered[s].text.isEmpty())
                        k = s;
                if (k == 0)
                    continue;
                // With 5.00 here, 3.00 in the first combination and multiplier 1.00 the text is
                // "(5.00-3.00)*1.00". The first case stays in effect next to this one, so the full
                // value here would count the 3.00 twice.
                gathered[k].text += prefix + u'(' + twoDecimals(VN) + u'-' + twoDecimals(V1) + QStringLiteral(")*")
                    + twoDecimals(m);
                gathered[k].values = values;
            }
        }
        // What follows the last reference belongs to the expression of each combination, not just
        // to the first.
        if (!work.isEmpty())
            for (ReactionSlot& s : gathered)
                if (!s.text.isEmpty())
                    s.text += work;
        // One case for slot 0 plus one for each filled slot, checked together before any of them
        // is written.
        int used = 1;
        for (int k = 1; k <= 14; ++k)
            used += gathered[k].text.isEmpty() ? 0 : 1;
        if (m_nextCase + used - 1 > TDLD::MaxBaseCases)
            throw TooManyBaseCases("base cases");

        // an axial load is never pitched
        const QString pitch = axialLoad ? QString() : m_context.PitchText;
        // m_nextCase is captured by reference, so it has to be raised before each further call or
        // the previous case would be overwritten. The text is taken by value because pitching and
        // the decimal check edit it.
        const auto writeCase = [&](QString text, bool pitchFlag, const QString& j2) {
            LoadMagnitudeText::PitchWhole(text, pitch, pitchFlag);
            newkelvrapars::CheckDecimalPoints(text);
            LoadData.PutBaseLoads(m_nextCase, type, text + bracket, load.LR_Locs, QStringLiteral("T"), j2, j2,
                                  load.LR_Magnitude, load.LR_Calculate);
            LoadData.PutBaseCaseFrom(load.LR_Magnitude, 2, m_nextCase);
        };
        writeCase(gathered[0].text, comp.GetUserDefinedModifyLCombByPitch(1), J2Text);
        LoadsApplied[1] = true;
        int I = m_combCount;
        // On axis 2 the rows are filled as far as the last used slot even if the count is lower.
        // Slot N - 1 stands for position N.
        if (Axis == 2)
            for (int N = 2; N <= 15; ++N)
                if (!gathered[N - 1].text.isEmpty())
                    I = std::max(I, N);
        // The case of the first combination acts in each of these rows with the kind 1 factor; the
        // difference cases below use kind 2.
        for (int LC = 1; LC <= I; ++LC) {
            m_strength[LC][m_nextCase] = std::abs(comp.GetAppliedLoadModFactors(st, LC, 1));
            m_service[LC][m_nextCase] = std::abs(comp.GetAppliedLoadModFactors(sv, LC, 1));
        }
        for (int k = 1; k <= 14; ++k) {
            const ReactionSlot& slot = gathered[k];
            if (slot.text.isEmpty())
                continue;
            // The number follows from the slot's position, not from the combination number in the
            // referenced member, since slots are filled in order of arrival.
            const int N = k + 1;
            const QString& heading = slot.values.Heading;
            int a = 0;
            for (int x = 2; x <= 15 && a == 0; ++x)
                if (appliedHeading(x) == heading)
                    a = x;
            int user = 0;
            for (int x = 1; x <= 15 && user == 0; ++x)
                if (userHeading(x) == heading)
                    user = x;
            // The combination already has an applied number, so only a case and its factors are
            // added. K1 and limits of that row stay as they are.
            if (a != 0) {
                ++m_nextCase;
                writeCase(slot.text, user != 0 && comp.GetUserDefinedModifyLCombByPitch(user), QStringLiteral("1"));
                m_strength[a][m_nextCase] = std::abs(comp.GetAppliedLoadModFactors(st, a, 2));
                m_service[a][m_nextCase] = std::abs(comp.GetAppliedLoadModFactors(sv, a, 2));
                LoadsApplied[a] = true;
                m_combCount = std::max(m_combCount, a);
                continue;
            }
            // The new row is the next after the count, but at least N and at most 15. With a count
            // of 2 and N = 4 it becomes 4. On axis 2 a user-defined heading moves on past numbers
            // that already have a heading.
            m_combCount = std::min(m_combCount + 1, 15);
            const int C = [&] {
                int c = std::max(m_combCount, N);
                if (user != 0 && Axis == 2)
                    while (c < 15 && !appliedHeading(c).isEmpty())
                        ++c;
                return c;
            }();
            m_combCount = C;
            if (user != 0) {
                // The cases of the first combination stay part of the new one, so its row takes
                // them over with the kind 1 factor. The new difference case follows with kind 2.
                for (int B = 1; B <= m_nextCase; ++B)
                    if (m_strength[1][B] != 0.0) {
                        m_strength[C][B] = factor(st, user, 1);
                        m_service[C][B] = factor(sv, user, 1);
                    }
                ++m_nextCase;
                writeCase(slot.text, comp.GetUserDefinedModifyLCombByPitch(user), QStringLiteral("1"));
                LoadData.PutK1str(C, twoDecimals(comp.GetUserDefinedK1Val(user, m_context.LimitState)),
                                  m_context.DType1);
                LoadData.PutDefNum(C, QString::number(C), m_context.DType2);
                LoadData.PutDeflectionLim(1, C, comp.GetUserDefinedDeflectionLimit(user, profile, path),
                                          comp.GetUserDefinedDeflectionRatio(user, profile, path),
                                          comp.GetUserDefinedCantDeflectionLimit(user));
                m_strength[C][m_nextCase] = factor(st, user, 2);
                m_service[C][m_nextCase] = factor(sv, user, 2);
                copyUserToApplied(C, user);
                comp.PutAppliedLoadCombHeading(C, heading);
                LoadsApplied[C] = true;
                continue;
            }
            // The heading is unknown to applied and user-defined data, so its values are kept in
            // the reactions records: first a record with the same heading is sought, then the
            // first one without a heading is filled from the referenced member.
            int R = 0;
            for (int x = 1; x <= 15 && R == 0; ++x)
                if (comp.GetReactionsLoadCombHeading(x, false) == heading)
                    R = x;
            for (int x = 1; x <= 15 && R == 0; ++x)
                if (comp.GetReactionsLoadCombHeading(x, false).isEmpty()) {
                    R = x;
                    const TAppliedCombinationValues& v = slot.values;
                    comp.PutReactionsLoadCombHeading(R, heading);
                    comp.PutReactionsLoadModFactors(1, R, 1, v.Factor1Dead);
                    comp.PutReactionsLoadModFactors(1, R, 2, v.Factor1Other);
                    comp.PutReactionsLoadModFactors(2, R, 1, v.Factor2Dead);
                    comp.PutReactionsLoadModFactors(2, R, 2, v.Factor2Other);
                    comp.PutReactionsLoadModFactors(3, R, 1, v.Factor3Dead);
                    comp.PutReactionsLoadModFactors(3, R, 2, v.Factor3Other);
                    comp.PutReactionsK1Val(R, true, v.K1LimitState);
                    comp.PutReactionsK1Val(R, false, v.K1WorkingStress);
                    comp.PutReactionsApplyLoadsToOtherMembers(R, true);
                    comp.PutReactionsDeflectionLimit(R, v.DeflectionLimit);
                    comp.PutReactionsDeflectionRatio(R, v.DeflectionRatio);
                    comp.PutReactionsCantDeflectionLimit(R, v.CantDeflectionLimit);
                }
            if (R == 0)
                R = 8;
            for (int B = 1; B <= m_nextCase; ++B)
                if (m_strength[1][B] != 0.0) {
                    m_strength[C][B] = std::abs(comp.GetReactionsLoadModFactors(st, R, 1));
                    m_service[C][B] = std::abs(comp.GetReactionsLoadModFactors(sv, R, 1));
                }
            ++m_nextCase;
            LoadsApplied[N] = true;
            writeCase(slot.text, comp.GetReactionsModifyLCombByPitch(R), QStringLiteral("1"));
            LoadData.PutK1str(C, twoDecimals(comp.GetReactionsK1Val(R, m_context.LimitState)), m_context.DType1);
            LoadData.PutDefNum(C, QString::number(C), m_context.DType2);
            LoadData.PutDeflectionLim(1, C, comp.GetReactionsDeflectionLimit(R, profile, path),
                                      comp.GetReactionsDeflectionRatio(R, profile, path),
                                      comp.GetReactionsCantDeflectionLimit(R));
            m_strength[C][m_nextCase] = std::abs(comp.GetReactionsLoadModFactors(st, R, 2));
            m_service[C][m_nextCase] = std::abs(comp.GetReactionsLoadModFactors(sv, R, 2));
            copyReactionToApplied(C, R);
            comp.PutAppliedLoadCombHeading(C, heading);
            LoadsApplied[C] = true;
            // Each record is listed once, because the move at the end takes one step forward per
            // entry.
            if (!reactionList.contains(R))
                reactionList.append(R);
        }
        // Moves past the last case written, so that m_nextCase again means the next free number
        // for the following load and for writeCombinations.
        ++m_nextCase;
    }

    // The records are closed up on axis 1 only; for the other axis they stay where they are.
    if (Axis != 1)
        return;
    // the records used move to the front, in their order
    std::sort(reactionList.begin(), reactionList.end());
    // In ascending order the target is never behind the source, so a record still to be read is
    // not overwritten. With 2 and 5 in use, 2 moves to 1 and 5 then moves to 2, which has already
    // been copied.
    int pos = 1;
    for (int N : reactionList) {
        if (N != pos) {
            comp.PutReactionsLoadCombHeading(pos, comp.GetReactionsLoadCombHeading(N, false));
            for (int d = 1; d <= 3; ++d)
                for (int k = 1; k <= 2; ++k)
                    comp.PutReactionsLoadModFactors(d, pos, k, comp.GetReactionsLoadModFactors(d, N, k));
            comp.PutReactionsModifyLCombByPitch(pos, comp.GetReactionsModifyLCombByPitch(N));
            comp.PutReactionsK1Val(pos, true, comp.GetReactionsK1Val(N, true));
            comp.PutReactionsK1Val(pos, false, comp.GetReactionsK1Val(N, false));
            comp.PutReactionsApplyLoadsToOtherMembers(pos, comp.GetReactionsApplyLoadsToOtherMembers(N));
            comp.PutReactionsDeflectionLimit(pos, comp.GetReactionsDeflectionLimit(N, profile, path));
            comp.PutReactionsDeflectionRatio(pos, comp.GetReactionsDeflectionRatio(N, profile, path));
            comp.PutReactionsCantDeflectionLimit(pos, comp.GetReactionsCantDeflectionLimit(N));
        }
        ++pos;
    }
    // Clearing the heading is enough to free a record, since the search above takes an empty
    // heading as unused.
    for (int x = pos; x <= 15; ++x)
        comp.PutReactionsLoadCombHeading(x, QString());
}
