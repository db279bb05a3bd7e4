// The design of a joist area's run: JoistPropertiesRules' span patterns,
// their member models, the split of long runs and the size search.
#include "takeoff/dialogs/JoistPropertiesRules.h"

#include "takeoff/dialogs/MemberSupports.h"

#include "dialogs/MemberLoadsRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/ReferenceFileScope.h"
#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffServiceHoles.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace TakeoffUtilities;

namespace {

// Shown from two places: before the run, when the chosen model has no mark for a configuration
// that was drawn, and in DesignSpanPattern, when a pattern or piece has no configuration field.
const QString SpanConditionsMessage = QStringLiteral(
    "The model you have selected does not contain the span conditions that you have drawn in.  Select another "
    "model of contact Vantree Timber for further information.");

// Turns "-600 3000" into {-600, 3000}. The sign is kept because a negative value marks an
// overhang, which the choice of model and the split of long runs both depend on.
QList<int> spanValues(const QString& SpanString)
{
    QList<int> values;
    for (const QString& w : SpanString.simplified().split(u' ', Qt::SkipEmptyParts))
        values << KelvraCompString::Str_to_Int(w);
    return values;
}

// The reverse of spanValues: writes a piece cut from a longer run as a span string again, so that
// it can be designed like a drawn pattern.
QString spanText(const QList<int>& Values)
{
    QStringList words;
    for (int v : Values)
        words << QString::number(v);
    return words.join(u' ');
}

// Total length with overhangs counted as positive lengths: {-600, 3000} gives 3600. Adding the
// signed values would give 2400 and misplace the holes.
int absoluteLength(const QList<int>& Values)
{
    int total = 0;
    for (int v : Values)
        total += std::abs(v);
    return total;
}

// The reactions are kept as text in m_reactions, and this fixes their form at two decimals.
QString twoDecimals(double Value)
{
    return QString::number(Value, 'f', 2);
}

// The member calculation runs the floor-dynamics check when the first word of
// the model's natural frequency factors is 1.
bool modelChecksFloorDynamics(const TKelvracompData& Member)
{
    return Member.GetNaturalFrequencyFactors().simplified().section(u' ', 0, 0) == u"1";
}

} // namespace

// What the patterns of one DesignJoistRun add up to. It lives on that call's stack, and
// DesignSpanPattern reaches it through m_run, which is null outside a run; a pattern designed then
// is calculated but not recorded.
struct JoistPropertiesRules::RunState {
    // Stress ratio as a fraction, 1.0 being full capacity. A pattern must exceed it to govern, so
    // the first of two equal ratios stays and a ratio of 0 does not govern.
    double LargestRatio = 0;
    // Index into m_lists of the governing pattern, -1 while there is none. For a split run it is
    // the index of the whole pattern, while GoverningSpan holds the piece.
    int Governing = -1;
    QString GoverningSpan;
    // Holes of the governing piece, measured from that piece's own start, so they belong with
    // GoverningSpan and not with the whole joist.
    QString GoverningSquare, GoverningRound, GoverningOval;
    // Pattern indexes, each followed by a space: "0 2 " when patterns 0 and 2 need stiffeners.
    QString Stiffeners;
    // Pattern index and number of reinforcements, each pair closed by a comma: "1 2," is pattern 1
    // with 2.
    QString CantReinforcement;
    bool Penetration = false;
    // Whether the last pattern or piece could be calculated, not whether it passed: an
    // overstressed member still leaves this true.
    bool LastResult = true;
};

// The number of values and the signs at the two ends choose the field: "4000" gives 1, "-600 3000
// 3500" gives 4, "-600 3000 -600" gives 7 and "-600 3000 3500 3200 -600" gives 9. Four plain spans
// give 0, which sends the run to designSplit.
int JoistPropertiesRules::ConfigurationField(const QString& SpanString)
{
    const QList<int> a = spanValues(SpanString);
    const int k = int(a.size());
    if (k == 0)
        return 0;
    const bool first = a.first() < 0;
    const bool last = a.last() < 0;
    switch (k) {
    case 1:
        return 1;
    case 2:
        return first ? 2 : 3;
    case 3:
        if (first && last)
            return 7;
        if (!last)
            return first ? 4 : 5;
        return 0;
    case 4:
        if (first && last)
            return 8;
        return first ? 6 : 0;
    case 5:
        return first && last ? 9 : 0;
    default:
        return 0;
    }
}

// With three fields a hole, "100,100,2500," and a piece from 2000 of length 3000 give
// "100,100,500,". If FromEnd is set and TotalLength is 9000, a hole at 8500 is first taken as 500
// from the far end and then compared with the piece.
QString JoistPropertiesRules::HolesInside(const QString& Holes, int FieldsPerHole, int Offset, int Length,
                                          bool FromEnd, int TotalLength)
{
    const QStringList fields = Holes.split(u',', Qt::SkipEmptyParts);
    QString out;
    // Steps by whole holes, so an incomplete group at the end of the text is left out.
    for (int h = 0; h + FieldsPerHole <= fields.size(); h += FieldsPerHole) {
        double P = KelvraCompString::Str_to_Real(fields.at(h + FieldsPerHole - 1));
        if (FromEnd)
            P = TotalLength - P;
        // Both comparisons are strict: a hole exactly on the start or end of the piece is left
        // out.
        if (!(P > Offset && P < Offset + Length))
            continue;
        for (int f = 0; f < FieldsPerHole - 1; ++f)
            out += fields.at(h + f).trimmed() + u',';
        // The closing comma after each hole lets the texts be joined and read back by the same
        // split, which skips the empty part at the end.
        out += QString::number(P - Offset) + u',';
    }
    return out;
}

// Takes the longest pattern, overhangs included, and for a pitched member turns the plan length
// into a slope length. With 6000 at 30 degrees and a depth of 200: 6000 / cos 30 = 6928, plus 200
// * tan 30 = 115, gives 7043.
int JoistPropertiesRules::RunLength(const QStringList& Spans, double Pitch, int Depth)
{
    int L = 0;
    for (const QString& s : Spans)
        L = std::max(L, absoluteLength(spanValues(s)));
    if (Pitch > 0) {
        const double r = qDegreesToRadians(Pitch);
        L = int(std::lround(L / std::cos(r))) + int(std::lround(Depth * std::tan(r)));
    }
    return L;
}

// Fills the lists from the job model for the area under the cursor; they stay empty when the area
// cannot be found. The pitch counts only while its control is visible, that is on a roof plan.
void JoistPropertiesRules::joistSpans(bool DesignSpansOnly, bool AddBearing, JoistSpanLists& Lists)
{
    const TakeoffDialogContext& c = m_in.Context;
    Lists = JoistSpanLists();
    if (!positionOnArea())
        return;
    const double pitch = RafterPitchEdit.visible ? KelvraCompString::Str_to_Real(RafterPitchEdit.text) : 0.0;
    job().GetJoistData().GetJoistSpans(mct(), job(), &Lists.Spans, &Lists.Numbers, &Lists.LeftBearings,
                                       &Lists.RightBearings, &Lists.Coordinates, m_in.Floor, c.SystemPath,
                                       c.DataBaseSystemPath, AddBearing, pitch, true, false, DesignSpansOnly,
                                       nullptr);
    // Puts the cursor back on this area, because the callers go on to read and write the area
    // under it.
    positionOnArea();
}

// Clears the three texts but not TooLarge, so the caller must set that to false before the call.
void JoistPropertiesRules::holeStrings(const QString& Coordinates, bool Manufactured, QString& Square,
                                       QString& Round, QString& Oval, bool& TooLarge)
{
    Square.clear();
    Round.clear();
    Oval.clear();
    SetHoleStr_(Coordinates, QPoint(), QPoint(), job(), Manufactured, m_services, m_in.Floor, Square, Round, Oval,
                TooLarge);
}

// The answer is the reverse of the lookup's: true means the length can be supplied. The size comes
// from the controls, so they must already show the candidate being tried.
bool JoistPropertiesRules::checkOrderLength(int L)
{
    const TLumoraClientdata& client = *m_in.Context.ClientData;
    // the lookup answers whether the member is too long; a size search says
    // its first refusal only, not one for each size it tries
    const bool warn = !(m_busy && m_lengthRefusalSaid);
    const bool tooLong = TakeOffLookups::CheckTimberOrderLength(
        mct(), m_in.Context.SystemPath, VanrSelectTimber.text, VanrGradeEdit.text, L,
        KelvraCompString::Str_to_Int(VanrDepthEdit.text), KelvraCompString::Str_to_Int(VanrWidthEdit.text), warn,
        LOSPTreatedEdit.checked, GetSelectedTreateMentNumber(TreatmentclassSelect),
        !client.GetUseMaximumStockLengths(), client.GetOverrideMaximumStockLength());
    if (tooLong && m_busy)
        m_lengthRefusalSaid = true;
    return !tooLong;
}

// Keeps one entry "mark down up" for each support, holding the largest reactions met so far. "12
// 5.20 -1.10" with a new down of 6.5 and up of -0.8 becomes "12 6.50 -1.10". The two values are
// raised separately, so they may come from different patterns.
void JoistPropertiesRules::AddBearingReactions(const QString& BearingMarks, double Down, double Up)
{
    // One joist end can name several supports; each of them is given the full reaction, not a
    // share.
    for (const QString& mark : BearingMarks.simplified().split(u' ', Qt::SkipEmptyParts)) {
        bool found = false;
        for (QString& entry : m_reactions) {
            QStringList w = entry.simplified().split(u' ');
            if (w.value(0) != mark)
                continue;
            found = true;
            while (w.size() < 3)
                w << QStringLiteral("0.00");
            if (w.at(1).toDouble() < Down)
                w[1] = twoDecimals(Down);
            // Uplift is compared by size, since its sign may be negative; the value stored keeps
            // its sign.
            if (std::abs(w.at(2).toDouble()) < std::abs(Up))
                w[2] = twoDecimals(Up);
            entry = w.join(u' ');
            break;
        }
        if (!found)
            m_reactions << mark + u' ' + twoDecimals(Down) + u' ' + twoDecimals(Up);
    }
}

int JoistPropertiesRules::SupportBearingWidth(int SupportMark)
{
    const int width = MemberSupports::BearingWidth(mct(), m_in.Context, job(), m_in.Floor, SupportMark);
    // The width lookup works on the same job, so the cursor is set on this area again before the
    // caller reads on.
    positionOnArea();
    return width;
}

// The smaller of the bearings at the two ends of the pattern, which DesignSpanPattern hands to the
// calculation. It reads m_lists, so the run's lists must be in place first. With half of a 90 wide
// support on the left and several supports on the right, it gives min(45, 90) = 45.
int JoistPropertiesRules::MinimumEndBearing(int PatternIndex)
{
    auto endBearing = [&](const QString& Entry) {
        // Only an end on exactly one support has a bearing of its own to look up; otherwise 90 is
        // taken.
        if (KelvraCompString::WordCnt(Entry) != 1 || !positionOnArea())
            return 90;
        const int mark = Entry.trimmed().toInt();
        const TJoistBoundaryRecord* boundary = nullptr;
        for (const TJoistBoundaryRecord& b : job().GetJoistData().GetJoistDataPtr()->StartJoistBoundaryRecord)
            if (b.SearchMark == mark)
                boundary = &b;
        if (!boundary)
            return 90;
        // Case 1 takes half the support's width in whole numbers (45 gives 22), case 2 the full
        // width, and case 3 the length stored with the boundary.
        switch (boundary->BearingDistance) {
        case 1:
            return SupportBearingWidth(mark) / 2;
        case 2:
            return SupportBearingWidth(mark);
        case 3:
            return int(boundary->SpecificBearingLength);
        default:
            return 90;
        }
    };
    return std::min(endBearing(m_lists.LeftBearings.value(PatternIndex)),
                    endBearing(m_lists.RightBearings.value(PatternIndex)));
}

// Loads the member model that the area's model entry names for this span configuration. A
// configuration without a field returns true and loads nothing, so that a long run can go on to be
// split; true alone does not mean that a fitting model is loaded.
bool JoistPropertiesRules::LoadModelForSpans(const QString& SpanString)
{
    const int field = ConfigurationField(SpanString);
    if (m_run)
        m_notCovered = field == 0;
    if (field == 0)
        return true;
    const QString master = KelvraCompString::ExtractCommaWord(modelEntry(), field);
    m_design->PutMasterMark(master);
    return TakeoffDialogServices::designServices().LoadMasterMark(m_in.Context, *m_design, master, *m_member, false);
}

// Designs one pattern or piece: loads its model, calculates it, books its end reactions on the
// supports and records it in the current run. The hole texts must already be on m_design. The
// result says whether the member was calculated, not whether it is strong enough; strength is
// judged on the governing pattern at the end of the run.
bool JoistPropertiesRules::DesignSpanPattern(const QString& SpanString, int PatternIndex)
{
    const TakeoffDialogContext& c = m_in.Context;
    m_design->PutSpanString(SpanString);
    if (!LoadModelForSpans(SpanString)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Unable to load a model for the spans \"") + SpanString
                                         + QStringLiteral("\". Contact Vantree Timber for further information."));
        return false;
    }
    // a piece no field covers is not calculated with another piece's model
    if (ConfigurationField(SpanString) == 0) {
        newkelvrawerr::KELVRAShowMessage(SpanConditionsMessage);
        return false;
    }
    // Default loads go in only where the mark has no first load value, so loads already entered
    // are kept. This comes after the model is loaded and before the calculation, which needs them.
    if (m_design->GetLoadValues(1) == 0)
        MemberLoadsRules::SetDefaultLoads(*m_member, *m_design, job());
    const bool euro = c.ClientData && c.ClientData->GetUseEuroCodeDynamicCheckEquations();
    TakeoffDialogServices::designServices().VanrCalculateMark(c, *m_design, *m_member, euro,
                                                              MinimumEndBearing(PatternIndex));
    // The reactions stay in members so that DesignJoistRun can book them again for a following
    // identical pattern without calculating it.
    GetReactions(m_leftUp, m_leftDown, false, *m_design);
    AddBearingReactions(m_lists.LeftBearings.value(PatternIndex), m_leftDown, m_leftUp);
    GetReactions(m_rightUp, m_rightDown, true, *m_design);
    AddBearingReactions(m_lists.RightBearings.value(PatternIndex), m_rightDown, m_rightUp);

    const bool calculated = m_design->GetMemberCalculated();
    if (calculated && m_run) {
        RunState& R = *m_run;
        // Holes are copied together with the span because the next piece overwrites them on
        // m_design, and the final calculation needs the pair that belong together.
        if (m_design->GetStressRatio() > R.LargestRatio) {
            R.LargestRatio = m_design->GetStressRatio();
            R.Governing = PatternIndex;
            R.GoverningSpan = SpanString;
            R.GoverningSquare = m_design->GetSquareHole();
            R.GoverningRound = m_design->GetRoundHole();
            R.GoverningOval = m_design->GetOvalHole();
        }
        if (m_design->GetWebStiffner())
            R.Stiffeners += QString::number(PatternIndex) + u' ';
        if (m_design->GetCantileverReinForcement())
            R.CantReinforcement +=
                QString::number(PatternIndex) + u' ' + QString::number(m_design->GetNumCantReinforcement()) + u',';
    }
    return calculated;
}

// Round holes have two fields and square and oval ones three, the position last in each. The
// result is also left in R.LastResult, which is what DesignJoistRun reads after a split.
bool JoistPropertiesRules::designPiece(const QString& Span, int PatternIndex, RunState& R, const QString& Square,
                                       const QString& Round, const QString& Oval, int Offset, int Length,
                                       bool FromEnd, int Total)
{
    // each piece takes the holes inside it, measured from its own start
    m_design->PutSquareHole(HolesInside(Square, 3, Offset, Length, FromEnd, Total));
    m_design->PutOvalHole(HolesInside(Oval, 3, Offset, Length, FromEnd, Total));
    m_design->PutRoundHole(HolesInside(Round, 2, Offset, Length, FromEnd, Total));
    R.LastResult = DesignSpanPattern(Span, PatternIndex);
    return R.LastResult;
}

// Designs a run that has no model of its own as overlapping pieces that can have one. Four spans
// "3000 3500 3200 3000" become "3000 3500 3200" from 0 and "3500 3200 3000" from 3000. It stops at
// the first piece that cannot be calculated.
bool JoistPropertiesRules::designSplit(const QString& Pattern, int PatternIndex, RunState& R)
{
    // Read before the first piece, since designPiece replaces the hole texts on m_design with
    // those of the piece.
    const QString square = m_design->GetSquareHole();
    const QString round = m_design->GetRoundHole();
    const QString oval = m_design->GetOvalHole();
    QList<int> a = spanValues(Pattern);
    const int total = absoluteLength(a);
    int offset = 0;
    // With overhangs at both ends, each overhang is designed with the span next to it. "-600 3000
    // 3200 3100 3300 -500" first gives "-600 3000" and "-500 3300".
    if (a.size() >= 2 && a.first() < 0 && a.last() < 0) {
        const int k = int(a.size());
        if (!designPiece(spanText({a[0], a[1]}), PatternIndex, R, square, round, oval, 0,
                         std::abs(a[0]) + std::abs(a[1]), false, total))
            return false;
        // The right end is written back to front so that its overhang comes first, as the model's
        // configuration has it; its holes are therefore measured from the far end of the run.
        if (!designPiece(spanText({a[k - 1], a[k - 2]}), PatternIndex, R, square, round, oval, 0,
                         std::abs(a[k - 1]) + std::abs(a[k - 2]), true, total))
            return false;
        // The overhangs are done, so the remaining spans start one overhang length into the run.
        offset = std::abs(a[0]);
        a = a.mid(1, k - 2);
        // A single span between two overhangs has already been part of both end pieces.
        if (a.size() <= 1)
            return true;
    }
    // Fewer than four values are passed on whole. If they have no configuration field either,
    // DesignSpanPattern refuses them with the span conditions message.
    if (a.size() < 4)
        return designPiece(spanText(a), PatternIndex, R, square, round, oval, offset, absoluteLength(a), false,
                           total);
    // A window of three spans moves along by one span, so each inner span is designed with its
    // neighbours on both sides. The offset grows by the span just left behind, to keep the holes
    // in place.
    for (int j = 0; j + 2 < a.size(); ++j) {
        const QList<int> window = a.mid(j, 3);
        if (!designPiece(spanText(window), PatternIndex, R, square, round, oval, offset, absoluteLength(window),
                         false, total))
            return false;
        offset += std::abs(a[j]);
    }
    return true;
}

// Runs in a fixed order: length to order, size into the area and design mark, each span pattern,
// then the governing pattern once more for the result lines. True only when that last calculation
// passes. With Lists given and FreshSpans false, the caller's span lists are used as they stand,
// which is how a size search saves work.
bool JoistPropertiesRules::DesignJoistRun(JoistSpanLists* Lists, bool FreshSpans)
{
    const TakeoffDialogContext& c = m_in.Context;
    if (!c.TakeoffData)
        return false;
    TTakeJoistData& joists = job().GetJoistData();
    // 1
    for (int i = 1; i < 5; ++i)
        CalcLabel[i].Shown = false;

    // 2: the length to order
    if (FreshSpans || !Lists || !m_lengthsKnown) {
        // These spans include the bearings and decide only the length to order and the overhang
        // check; the design takes its own spans, without bearings, further down.
        joistSpans(false, true, m_lengthLists);
        m_lengthsKnown = true;
    }
    const JoistSpanLists& lengths = m_lengthLists;
    bool overhang = false;
    for (const QString& s : lengths.Spans) {
        const QList<int> a = spanValues(s);
        if (!a.isEmpty() && (a.first() < 0 || a.last() < 0))
            overhang = true;
    }
    const int spacing = KelvraCompString::Str_to_Int(SpacingEdit);
    // a model the list does not hold is reported below, once the run is
    // designed
    const bool hasModel = positionOnArea() && !joists.GetJoistModelMark().isEmpty();
    // Without a model or a spacing no pattern will be designed, so the mark is given the pattern
    // with the longest single span instead. The first pattern wins a tie.
    if (!hasModel || spacing == 0) {
        QString longest;
        int largest = -1;
        for (const QString& s : lengths.Spans)
            for (int v : spanValues(s))
                if (std::abs(v) > largest) {
                    largest = std::abs(v);
                    longest = s;
                }
        m_design->PutSpanString(longest);
    }
    // 3
    const double pitch = RafterPitchEdit.visible ? KelvraCompString::Str_to_Real(RafterPitchEdit.text) : 0.0;
    // The depth matters only for the plumb cut of a pitched member, so a flat run passes 0.
    const int L = RunLength(lengths.Spans, pitch, pitch > 0 ? JoistDepthForPitch() : 0);
    // 4
    if (timberChosen() && !checkOrderLength(L)) {
        // Refused before m_run is set and before finish exists, so this exit does not update the
        // schedule and cost.
        CalcLabel[0] = {QStringLiteral("NOT SUITABLE"), JoistResultLine::LineColour::Red, true};
        m_design->PutMemberOK(false);
        if (positionOnArea())
            joists.PutJoistOk(false);
        return false;
    }
    // 5
    if (m_opening)
        return false;
    // 6
    GoverningJoistNumber = 0;
    bool result = false;
    RunState R;
    // R is a local, so from here on the function must leave through finish, which clears the
    // pointer; otherwise m_run would point to a RunState that no longer exists.
    m_run = &R;
    // The common way out of the run: it updates the schedule and cost even for a failed run, and
    // may still turn a passing result into a refusal.
    auto finish = [&](bool Result) {
        m_run = nullptr;
        // 23
        UpdateScheduleAndCost(true);
        // 24: a pre-cambered glulam cannot carry a cantilever
        const QString timber = m_design->GetTimber();
        if (overhang && !timber.isEmpty() && KelvraCompTimber::GetTimberGlueLam(mct(), c.SystemPath, timber)) {
            const QString camber = KelvraCompTimber::GetTimberPreCamber(mct(), c.SystemPath, timber).trimmed();
            bool whole = false;
            // Only a whole number above 0 counts as a camber; empty or other text leaves the
            // result as it is.
            const int value = camber.toInt(&whole);
            if (whole && value > 0) {
                newkelvrawerr::KELVRAShowMessage(QStringLiteral(
                    "Camber glulam beam shall not be used for member with cantilever, please use straight beam."));
                CalcLabel[0] = {QStringLiteral("NOT SUITABLE"), JoistResultLine::LineColour::Red, true};
                // The other lines may still describe a passing member, so they are hidden along
                // with the changed verdict.
                for (int i = 1; i < 5; ++i)
                    CalcLabel[i].Shown = false;
                m_design->PutMemberOK(false);
                if (positionOnArea())
                    joists.PutJoistOk(false);
                return false;
            }
        }
        return Result;
    };

    // 7
    if (!DesignJoists.checked) {
        // With design switched off the size is the user's own, so the design mark is deleted and
        // the run counts as not designed.
        CalcLabel[0] = {QStringLiteral("SIZE SPECIFIED BY USER"), JoistResultLine::LineColour::Black, true};
        PreliminarySizeOnly.text.clear();
        m_design->DeleteMark(c.FPath, c.FName, MarkEdit);
        return finish(false);
    }
    // 8
    if (!positionOnArea())
        return finish(false);
    // 9
    m_design->PutAllowSpacingToBeEdited(false);
    // Stands for the exits below that reach no verdict, such as a missing model or no joists;
    // later steps overwrite it.
    CalcLabel[0] = {QStringLiteral("NOT CALCULATED"), JoistResultLine::LineColour::Black, true};

    // 10: the size into the area and the design mark
    QString depth, width, grade, finishGrade;
    int number = 1;
    readSizeIntoArea(depth, width, grade, finishGrade, number);
    // An I-beam is identified by its code, so the area stores 0 for depth and width. The design
    // mark is given the beam's real dimensions further down.
    if (!VanrLVLPanel.visible)
        depth = width = QStringLiteral("0");
    // Counts from 1; a text that is not in the list gives -1 + 1 = 0.
    const int category = int(StructuralCategoryEdit.items.indexOf(StructuralCategoryEdit.text)) + 1;
    joists.PutJoistMaterial(VanrSelectTimber.text);
    joists.PutJoistDepth(QString::number(KelvraCompString::Str_to_Int(depth)));
    joists.PutJoistWidth(QString::number(KelvraCompString::Str_to_Int(width)));
    joists.PutJoistGrade(grade);
    joists.PutJoistNumberOf(number);
    joists.PutJoistGlueLamFinishGrade(finishGrade);
    joists.PutJoistStructuralCategory(category);
    m_design->PutMark(MarkEdit);
    m_design->PutSpacing(spacing);
    if (RafterPitchEdit.visible)
        m_design->PutPitch(pitch);
    m_design->PutDesignCapacity(StressRatioEdit.value);
    {
        // The record is changed as a local copy, so it has to be put back for the description and
        // notes to reach the mark.
        TDesignRecord r = m_design->GetDesignDataRecord();
        r.Description = DescriptionEdit;
        r.Notes = NotesMemo.join(QString());
        m_design->PutDesignDataRecord(r);
    }
    m_design->PutIgnoreIBeamPenetration(IgnorePenetrationCheck);
    const bool manufactured =
        timberChosen() && KelvraCompTimber::GetTimberManufactured(mct(), c.SystemPath, VanrSelectTimber.text);
    if (timberChosen()) {
        m_design->PutTimber(VanrSelectTimber.text);
        m_design->PutGrade(grade);
        m_design->PutGlueLamFinishGrade(finishGrade);
        int d = KelvraCompString::Str_to_Int(depth), w = KelvraCompString::Str_to_Int(width);
        // Replaces the zeros set above for an I-beam by the dimensions looked up from its code, as
        // the calculation needs a real section.
        if (manufactured)
            GetIBeamDimensions(mct(), d, w, c.SystemPath, VanrSelectTimber.text, VanrIBeamCodeEdit.text);
        m_design->PutDepth(d);
        m_design->PutWidth(w);
        m_design->PutLOSPTreated(LOSPTreatedEdit.visible && LOSPTreatedEdit.checked);
        m_design->PutTreatmentclass(GetSelectedTreateMentNumber(TreatmentclassSelect));
        m_design->PutNumberOf(number);
        m_design->PutStructuralCategory(category);
    }
    // 11
    if (!hasModel || spacing == 0)
        return finish(false);
    // 12
    JoistSpanLists own;
    JoistSpanLists& lists = Lists ? *Lists : own;
    if (FreshSpans || !Lists)
        joistSpans(true, false, lists);
    // DesignSpanPattern and MinimumEndBearing look up the bearings by pattern index in m_lists, so
    // it must match the lists this loop walks.
    m_lists = lists;
    // 13
    if (m_lists.Spans.isEmpty()) {
        CalcLabel[1] = {QStringLiteral("No joists to calculate"), JoistResultLine::LineColour::Black, true};
        return finish(false);
    }
    // 14 to 16: the model covers every configuration drawn
    const QString entry = modelEntry();
    if (modelIndex() < 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The selected model has not been found.  Reselect the model "
                                                        "or contact Vantree Timber if problem persists."));
        return finish(false);
    }
    // Checked for the whole run before the first calculation, so that a gap in the model is
    // reported without half a run designed. Patterns with field 0 pass here, as they are split
    // later.
    for (const QString& s : m_lists.Spans) {
        const int field = ConfigurationField(s);
        if (field != 0 && KelvraCompString::ExtractCommaWord(entry, field).isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(SpanConditionsMessage);
            return finish(false);
        }
    }
    // 17
    m_run = &R;
    // Reactions are maxima over one run; those of an earlier size must not remain among them.
    m_reactions.clear();
    positionOnArea();
    // Cleared first and written again only when the member passes, so a failed run leaves no
    // stiffeners from an earlier design on the area.
    joists.PutJoistWebStiffenerStr(QString());
    joists.PutJoistCantReinforcementStr(QString());
    m_design->PutStructuralCategory(category);

    // 18
    const int runDepth = CurrentJoistDepth();
    QString previousSpan, previousSquare, previousRound, previousOval;
    bool first = true;
    for (int i = 0; i < m_lists.Spans.size(); ++i) {
        const QString span = m_lists.Spans.at(i).trimmed();
        QString square, round, oval;
        bool tooLarge = false;
        holeStrings(m_lists.Coordinates.value(i), manufactured, square, round, oval, tooLarge);
        R.Penetration = R.Penetration || tooLarge;
        // A pattern with the same spans and holes as the one before is not calculated again; only
        // its own supports receive the reactions of the last design. The comparison is with the
        // previous pattern alone, so equal patterns further apart are both designed.
        if (!first && span == previousSpan && square == previousSquare && round == previousRound
            && oval == previousOval) {
            AddBearingReactions(m_lists.LeftBearings.value(i), m_leftDown, m_leftUp);
            AddBearingReactions(m_lists.RightBearings.value(i), m_rightDown, m_rightUp);
            continue;
        }
        first = false;
        previousSpan = span;
        previousSquare = square;
        previousRound = round;
        previousOval = oval;
        m_design->PutSpanString(span);
        // The run's holes must be on the mark before either branch below: the direct design uses
        // them as they are, and designSplit reads them from there.
        m_design->PutRoundHole(round);
        m_design->PutSquareHole(square);
        m_design->PutOvalHole(oval);
        LoadModelForSpans(span);
        m_design->PutSpacing(spacing);
        const QList<int> a = spanValues(span);
        if (ConfigurationField(span) != 0) {
            // A lone span shorter than twice the depth is passed over once another pattern
            // governs: at a depth of 300, a span of 550 is skipped and one of 600 is designed.
            // With nothing governing yet it is designed, so that the run has a result.
            if (a.size() == 1 && std::abs(a.first()) < 2 * runDepth && R.Governing >= 0)
                continue;
            R.LastResult = DesignSpanPattern(span, i);
        } else {
            designSplit(span, i, R);
        }
        // Stops at the first pattern that cannot be calculated; one that is merely overloaded does
        // not stop the run, as a later pattern may be worse.
        if (!R.LastResult)
            break;
    }
    // 19
    if (R.Penetration) {
        // The flag's visibility doubles as a note that the warning has been given, so it is not
        // repeated until a run without oversized holes has hidden the flag.
        if (!PreliminarySizeOnly.visible)
            newkelvrawerr::KELVRAMessageDlg(
                QStringLiteral("One or more penetrations through the I-Beams were found to exceed the maximum width "
                               "of ")
                    + QString::number(MaximumManufacturedHole) + u'.' + u'\n'
                    + QStringLiteral("These penetrations have not been designed. Seek further engineering advise "
                                     "about suitability of current selection."),
                mtWarning, mbOK, 0);
        PreliminarySizeOnly.visible = true;
    } else {
        PreliminarySizeOnly.visible = false;
    }
    // 20
    if (!R.LastResult) {
        CalcLabel[0] = {QStringLiteral("NOT SUITABLE"), JoistResultLine::LineColour::Red, true};
        return finish(false);
    }
    // 21: the governing pattern once more
    if (R.Governing >= 0) {
        // m_design still holds the last pattern designed. The governing span and its holes are put
        // back so that the result lines and the mark describe the worst case.
        m_design->PutSpanString(R.GoverningSpan);
        m_design->PutSquareHole(R.GoverningSquare);
        m_design->PutRoundHole(R.GoverningRound);
        m_design->PutOvalHole(R.GoverningOval);
        LoadModelForSpans(R.GoverningSpan);
        // Set after the model is loaded, so that the final calculation uses the spacing from the
        // dialog.
        m_design->PutSpacing(spacing);
    }
    m_run = nullptr;
    DesignStatusLabels labels;
    TakeoffDialogServices::designServices().CalculateCurrentMember(c, *m_design, *m_member, labels);
    if (m_design->GetMemberCalculated()) {
        // with no governing pattern no joist is marked
        if (R.Governing >= 0)
            GoverningJoistNumber = m_lists.Numbers.value(R.Governing).toInt();
        if (m_design->GetMemberOK()) {
            CalcLabel[0] = {QStringLiteral("OK TO USE"), JoistResultLine::LineColour::Teal, true};
            // The ratio is rounded to a whole percentage: 0.874 is shown as 87%.
            CalcLabel[1] = {QStringLiteral("Member loaded to ")
                                + QString::number(std::lround(m_design->GetStressRatio() * 100))
                                + QStringLiteral("% of capacity"),
                            JoistResultLine::LineColour::Teal, true};
            CalcLabel[2] = {TakeoffDialogServices::designServices().GetMaxDeflectionString(*m_design, *m_member),
                            JoistResultLine::LineColour::Teal, true};
            // the ratio is 0 both for a floor that passes with room to spare and
            // for a model that never asks for the check (first word of its natural
            // frequency factors): the line is only shown where the check ran
            if (!RafterPitchEdit.visible && modelChecksFloorDynamics(*m_member))
                CalcLabel[3] = {QStringLiteral("Dynamic Response ")
                                    + QString::number(std::lround(
                                        m_design->GetDesignDataRecord().DynamicResponceRatio * 100))
                                    + u'%',
                                JoistResultLine::LineColour::Teal, true};
            result = true;
            positionOnArea();
            joists.PutJoistWebStiffenerStr(R.Stiffeners);
            joists.PutJoistCantReinforcementStr(R.CantReinforcement);
            if (!R.Stiffeners.isEmpty() || !R.CantReinforcement.isEmpty()) {
                QString text;
                if (!R.CantReinforcement.isEmpty())
                    text += QStringLiteral("Cant reinforement");
                if (!R.CantReinforcement.isEmpty() && !R.Stiffeners.isEmpty())
                    text += QStringLiteral(" and ");
                if (!R.Stiffeners.isEmpty())
                    text += QStringLiteral("Web stiffeners at supports");
                CalcLabel[4] = {text + QStringLiteral(" required."), JoistResultLine::LineColour::Teal, true};
            }
        } else {
            CalcLabel[0] = {QStringLiteral("NOT SUITABLE"), JoistResultLine::LineColour::Red, true};
            // the failure the calculation names (a bearing failure, say)
            if (!labels.Load.isEmpty())
                CalcLabel[1] = {labels.Load, JoistResultLine::LineColour::Red, true};
        }
        if (R.Governing >= 0) {
            positionOnArea();
            // Added to a pass and a failure alike, so the user can find the joist that decides the
            // size.
            CalcLabel[0].Text += (RafterPitchEdit.visible ? QStringLiteral(" (Rafter ") : QStringLiteral(" (Joist "))
                                 + joists.CheckJoistNumber(GoverningJoistNumber) + u')';
        }
    } else if (!labels.Status.isEmpty()) {
        // Replaces "NOT CALCULATED" with the reason the calculation gives, when it gives one.
        CalcLabel[0].Text = labels.Status;
    }
    return finish(result);
}

// Tries sizes by writing them into the controls and running the full design for each, stopping at
// the first that passes. The controls then already hold the chosen size, so nothing has to be
// copied back.
bool JoistPropertiesRules::VanrAutoSelTimbClick()
{
    // 1
    if (KelvraCompString::Str_to_Int(SpacingEdit) == 0) {
        // Spacing and model do not change during the search, so a fault in either would fail each
        // candidate; both are settled before the first one.
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("An invalid joist spacing has been entered."));
        return false;
    }
    if (modelIndex() < 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No member type has been selected."));
        return false;
    }
    // 2
    if (Search.Show)
        Search.Show(true);
    // every candidate costs the area's schedule and the job's order, which
    // look up the same reference, cost and product-code files again: their
    // names are found on disk, and the files checked and read, once for the
    // whole search
    const ReferenceFileScope files;
    const KelvraCompTimber::TimberFileScope timberFile;
    // and the joists' spans, which only the candidate's depth and width
    // change, are worked out once for each
    const TTakeJoistData::SpanScope spans;
    // While this is set, checkOrderLength reports only its first refusal; the flag below is reset
    // so that each search can report one.
    m_busy = true;
    m_lengthRefusalSaid = false;
    // Kept outside tryOne so that a candidate with Fresh false works on the lists filled by the
    // last fresh one.
    JoistSpanLists lists;
    bool found = false;
    bool cancelled = false;
    // Returns true to stop the search, for a size found or for a cancel. Cancel is asked about
    // only after a failed candidate, so a size that has just passed is kept.
    auto tryOne = [&](const QString& Status, bool Fresh) {
        if (Search.Line)
            Search.Line(Status);
        found = DesignJoistRun(&lists, Fresh);
        if (!found && Search.Cancelled && Search.Cancelled())
            cancelled = true;
        return found || cancelled;
    };
    const QString timber = VanrSelectTimber.text;
    if (VanrLVLPanel.visible) {
        // 3: smallest count first, then widths, then depths in list order
        for (int count = 1; count <= 4 && !found && !cancelled; ++count) {
            VanrNumberOfEdit.value = count;
            // The list is copied because the controls are refilled while the search runs.
            const QStringList widths = VanrWidthEdit.items;
            for (int w = 0; w < widths.size() && !found && !cancelled; ++w) {
                VanrWidthEdit.text = widths.at(w);
                // The depths on offer depend on the width, so the list is refilled after the width
                // is set and before the depths are read.
                setDepthList();
                const QStringList depths = VanrDepthEdit.items;
                for (const QString& d : depths) {
                    VanrDepthEdit.text = d;
                    const QString status = timber + u' ' + QString::number(count) + u'/' + d + u'x' + widths.at(w)
                                           + u' ' + VanrGradeEdit.text;
                    // The break leaves only the depth loop; the conditions on found and cancelled
                    // end the two loops around it.
                    if (tryOne(status, count == 1 && w == 0))
                        break;
                }
            }
        }
    } else {
        // 4
        for (int count = 1; count <= 4 && !found && !cancelled; ++count) {
            // I-beams have no separate width and depth to step through: each code is one section,
            // tried first singly and then in twos, threes and fours.
            VanrNumOfIBeamEdit.value = count;
            const QStringList codes = VanrIBeamCodeEdit.items;
            for (int i = 0; i < codes.size(); ++i) {
                VanrIBeamCodeEdit.text = codes.at(i);
                if (tryOne(timber + u' ' + QString::number(count) + u'/' + codes.at(i), count == 1 && i == 0))
                    break;
            }
        }
    }
    // 5
    if (!found)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No combination for ") + timber
                                         + QStringLiteral(" will work.  Select another timber."));
    // From here each order length refusal is shown again, since m_lengthRefusalSaid counts only
    // while m_busy is set.
    m_busy = false;
    if (Search.Show)
        Search.Show(false);
    return found;
}
