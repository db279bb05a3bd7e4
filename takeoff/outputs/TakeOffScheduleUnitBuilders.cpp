/*
 * Turns the takeoff of a job into the member schedule: one entry per member, with its size, notes,
 * supply lines and costs. SetScheduleList walks the floors, adds an entry and hands it to the
 * builder for its kind of member, then cleans, sorts and prices the list. The builders for
 * designed timber go through sharedSteps first, because the length steps after it read the depth
 * and cut-to choice it settles. SetLengths and SetJoistLengths then append the supply lines.
 * Several builders read the takeoff's current area, sheet or post, so the cursor must stand on the
 * right record before they are called.
 */
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffScheduleUnitWork.h"

#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"

#include <QHash>
#include <QtMath>

#include <cmath>

namespace TakeOffScheduleUnit {

using KelvraCompString::CompareTwoMarks;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;
using Work::decimals;
using Work::roundHalfEven;

namespace {

// The comma-separated fields of a hole description, blanks trimmed.
QStringList holeFields(const QString& Source)
{
    // Splitting an empty text would give one empty field, and holeTexts would then print a hole
    // with no sizes. The empty list keeps the final text empty, which the builders test to learn
    // whether a member has holes.
    if (Source.trimmed().isEmpty())
        return {};
    QStringList fields = Source.split(QLatin1Char(','));
    for (QString& f : fields)
        f = f.trimmed();
    return fields;
}

// One text per hole of FieldsPerHole fields; missing fields of the last
// hole stay empty.
template <typename Format>
QString holeTexts(const QString& Source, int FieldsPerHole, Format format)
{
    const QStringList fields = holeFields(Source);
    QStringList texts;
    // Steps hole by hole. With three fields per hole, "200,100,1500,150" gives the holes
    // 200/100/1500 and 150/empty/empty. The format callbacks can therefore index their full number
    // of fields without a check.
    for (qsizetype i = 0; i < fields.size(); i += FieldsPerHole) {
        QStringList hole;
        for (int k = 0; k < FieldsPerHole; ++k)
            hole << (i + k < fields.size() ? fields[i + k] : QString());
        texts << format(hole);
    }
    // The texts are joined by a bare comma, so several holes stay in one string for the supply
    // line.
    return texts.join(QLatin1Char(','));
}

// The element values the designed-member builders share.
struct MemberValues {
    // For a bearer with several design spans, bearerEntry has already added the span letter, so
    // the saw-cut lookup in sharedSteps works on the mark with its letter.
    QString Mark;
    QString Material;
    QString Depth;
    QString Width;
    QString Grade;
    QString GlueLamFinishGrade;
    bool LOSPTreated = false;
    int TreatmentClass = 0;
    // Number of members side by side under the mark. It goes into the size text and multiplies the
    // count of the supply lines.
    int NumberOf = 1;
};

// The flags a builder only ever sets: cleared first so that a rebuilt
// entry shows the element as it is now.
void clearSetOnlyFlags(TSchedulePointer& Entry)
{
    // sharedSteps can turn IsIBeam on but has no branch that turns it off, and the builders treat
    // UnableToSpecifySize the same way. Without this reset, an entry rebuilt after a change from
    // I-beam to solid timber would still count as an I-beam.
    Entry.IsIBeam = false;
    Entry.UnableToSpecifySize = false;
    Entry.ShowN1 = Entry.ShowN2 = Entry.ShowN3 = Entry.ShowN4 = false;
}

// Sets the price before any saw-cut increase. The three fields belong together:
// ApplySawCutCostIncrease multiplies BuilderUnitCost_ and uses SawCutApplied_ to tell whether that
// base has been stored, so a new price must reset both.
void setUnitCost(TSchedulePointer& Entry, double Cost)
{
    Entry.UnitCost_ = Cost;
    Entry.SawCutApplied_ = false;
    Entry.BuilderUnitCost_ = Cost;
}

// Mark, saw cut, treatment, dimensions, product code, finish grade, size,
// I-beam settings and unit cost of a designed member.
void sharedSteps(MaterialCodeTypeSet mct, TSchedulePointer& Entry, const TTakeoffData& TakeoffData,
                 const MemberValues& v, int CurrFloor, const QString& SystemPath, const QString& CostProfile,
                 const TLumoraClientdata* ClientData, TCutToType& CutTo, bool SetCost)
{
    Entry.Mark = v.Mark;
    // Stock length is the starting choice. The client's I-beam setting further down can replace
    // it, and the caller passes the result on to the length step.
    CutTo = Stock_Length;
    Entry.ItemToBeCutBySaw = TakeoffData.GetCurrentMarkCutBySaw_(v.Mark, CurrFloor, CutTo);
    Entry.LOSPTreated = v.LOSPTreated;
    Entry.TreatmentClass = v.TreatmentClass;
    Entry.LOSPString = TakeoffUtilities::GetLOSPString(v.LOSPTreated, v.TreatmentClass);
    // The depth and width arrive as text and leave as whole numbers. Entry.Depth is later used for
    // the pitch allowance in SetLengths and JoistLinesOfArea, so this step has to come before any
    // length is worked out.
    int depth = 0;
    int width = 0;
    Work::dimensions(mct, SystemPath, v.Material, v.Grade, v.Depth, v.Width, depth, width);
    Entry.Depth = depth;
    Entry.Width = width;
    Entry.KodrelProductCode = Work::appliedProductCode(mct, SystemPath, v.Material, v.Grade);
    // A finish grade is kept just for glue-lam material. For other timber the field is emptied, so
    // a rebuilt entry doesn't keep the grade of its former material.
    Entry.FinishGrade_ =
        Work::glueLam(mct, SystemPath, v.Material) ? v.GlueLamFinishGrade : QString();
    Entry.ByOthers = false;
    Entry.SizeStr = Work::sizeStr(mct, v.Material, v.Depth, v.Width, v.Grade, SystemPath, v.NumberOf);
    Entry.Material = v.Material;
    Entry.Grade = v.Grade;
    Entry.IsTimber = true;
    // For manufactured members the grade doubles as the I-beam size, so it is stored in both
    // places.
    if (Work::manufactured(mct, SystemPath, v.Material)) {
        Entry.IsIBeam = true;
        Entry.IBeamSize = v.Grade;
        // The client's automatic saw setting is consulted only when the mark isn't already to be
        // sawn, so a choice made for the mark itself is kept. Without client data nothing changes.
        if (!Entry.ItemToBeCutBySaw && ClientData) {
            Entry.ItemToBeCutBySaw = ClientData->GetAutoSelectIBeamsToSaw_();
            CutTo = ClientData->GetCutIBeamsTo();
        }
    }
    // The flag is false in one case: a floor beam that isn't designed here and is supplied by
    // others. The entry's unit cost fields then stay as they were.
    if (SetCost)
        setUnitCost(Entry, Work::cost(mct, SystemPath, v.Material, v.Grade, v.Depth, v.Width,
                                                       CostProfile, v.TreatmentClass, v.LOSPTreated));
}

MemberValues elementValues(const TElemenData& e)
{
    // Floor beams and lintels are the same record type, so both builders get their values here.
    // The span, supports and pitch are not copied; elementLengths reads them from the element
    // itself.
    MemberValues v;
    v.Mark = e.Mark;
    v.Material = e.Material;
    v.Depth = e.Depth;
    v.Width = e.Width;
    v.Grade = e.Grade;
    v.GlueLamFinishGrade = e.GlueLamFinishGrade;
    v.LOSPTreated = e.LOSPTreaded;
    v.TreatmentClass = e.TreatmentClass;
    v.NumberOf = e.NumberOf_;
    return v;
}

void appendNote(QString& Notes, const QString& note)
{
    // The line break goes between notes, so a first note doesn't start with an empty line.
    if (!Notes.isEmpty())
        Notes += QLatin1Char('\n');
    Notes += note;
}

// The two support texts of a beam or lintel.
void elementSupports(const TElemenData& e, QString& LH, QString& RH)
{
    // The two calls mirror each other field by field. The arguments include a long row of flags
    // that are told apart by position alone, so a change to one end has to be made in the same
    // place at the other.
    LH = TakeoffUtilities::GetBearingStr(e.FullBearingLeft, e.OHLengthLeft, e.HangLeft,
                                         e.ConnectionsByOthersDescriptionLeft, e.ConnectionsByOthersTypeLeft,
                                         e.ConnectionsByOthersLeft, e.StiffenRafterCutLeft, e.AddRafterCutLeft,
                                         e.OHToOutSideFaceLeft, e.AddOverHangLeft, e.LeftParallel,
                                         e.SupplyBracketLeft, e.BracketByOthersLeft);
    RH = TakeoffUtilities::GetBearingStr(e.FullBearingRight, e.OHLengthRight, e.HangRight,
                                         e.ConnectionsByOthersDescriptionRight, e.ConnectionsByOthersTypeRight,
                                         e.ConnectionsByOthersRight, e.StiffenRafterCutRight, e.AddRafterCutRight,
                                         e.OHToOutSideFaceRight, e.AddOverHangRight, e.RightParallel,
                                         e.SupplyBracketRight, e.BracketByOthersRight);
}

// Appends the single supply line of a beam or lintel. It needs Entry.Depth and CutTo from
// sharedSteps, and supply lists that the builder has already cleared.
void elementLengths(MaterialCodeTypeSet mct, TSchedulePointer& Entry, const TElemenData& e, const QString& Span,
                    TCutToType CutTo, const QString& SystemPath, const QString& CostProfile)
{
    QString LH;
    QString RH;
    elementSupports(e, LH, RH);
    // An end counts as hung on a bracket when it has no bearing and a hanger is named; a name of
    // blanks doesn't count. Of the four plain flags, the third switches the pitch allowance on, so
    // a sloping beam is ordered at its sloping length.
    SetLengths(mct, Entry.NewSupplyList, Entry.ProgramGeneratedSupplyList_, Span, e.Material, e.Depth, e.Width,
               e.Grade, LH, RH, e.NumberOf_, e.TreatmentClass, e.HangLeftConnectionDetail_,
               e.HangRightConnectionDetail, e.LOSPTreaded, e.UseOverRideOrderLength,
               e.FullBearingLeft == 0 && !e.HangLeft.trimmed().isEmpty(),
               e.FullBearingRight == 0 && !e.HangRight.trimmed().isEmpty(), false, false, true, false,
               e.OverRideOrderLength_, e.MemberPitch, CutTo, Entry.Depth, SystemPath, CostProfile);
}

} // namespace

QString SetSquareHoleStr(const QString& Source)
{
    // Field order is depth, width, distance: "200,100,1500" becomes "200mm deep x 100mm wide
    // rectangle located at 1500mm from end."
    return holeTexts(Source, 3, [](const QStringList& h) {
        return h[0] + QStringLiteral("mm deep x ") + h[1] + QStringLiteral("mm wide rectangle located at ") + h[2]
               + QStringLiteral("mm from end.");
    });
}

QString SetRoundHoleStr(const QString& Source)
{
    // A round hole has two fields, diameter and distance: "90,1200.4" becomes "90mm dia. hole
    // located at 1200mm from end."
    return holeTexts(Source, 2, [](const QStringList& h) {
        // The distance is rounded to whole millimetres. An empty one is kept empty and not run
        // through the number conversion, so the gap stays visible in the text.
        const QString distance = h[1].isEmpty() ? QString() : QString::number(roundHalfEven(Str_to_Real(h[1])));
        return h[0] + QStringLiteral("mm dia. hole located at ") + distance + QStringLiteral("mm from end.");
    });
}

QString SetOvalHoleStr(const QString& Source)
{
    // Uses the same field order as the rectangular holes: depth, width, distance from the end.
    return holeTexts(Source, 3, [](const QStringList& h) {
        return h[0] + QStringLiteral("mm deep x ") + h[1] + QStringLiteral("mm wide oval located at ") + h[2]
               + QStringLiteral("mm from end.");
    });
}

// Shortens a list of joist numbers by writing runs as first..last: "1 2 3 7 9 10" becomes "1..3 7
// 9..10". The numbers are taken in the order given and not sorted, so "3 2 1" forms no run.
QString SetJoistNum(const QString& Numbers)
{
    const QStringList words = Numbers.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // One or two numbers are returned exactly as written, so "4 5" doesn't become "4..5". In a
    // longer list a run of two is shortened.
    if (words.size() <= 2)
        return Numbers;
    QStringList runs;
    qsizetype i = 0;
    while (i < words.size()) {
        const int first = Str_to_Int(words[i]);
        qsizetype j = i;
        // The comparison is done in 64 bits, because adding 1 to the largest int would overflow.
        while (j + 1 < words.size() && static_cast<qint64>(Str_to_Int(words[j + 1])) == Str_to_Int(words[j]) + 1LL)
            ++j;
        runs << (j == i ? QString::number(first) : QString::number(first) + QStringLiteral("..")
                                                        + QString::number(Str_to_Int(words[j])));
        // Continues after the run just written. Since j is at least i, the loop moves on by one
        // word or more and must end.
        i = j + 1;
    }
    return runs.join(QLatin1Char(' '));
}

void CopySchedulePointer(TSchedulePointer& Dest, const TSchedulePointer* Source)
{
    // A missing source leaves Dest as it is, and copying an entry onto itself does nothing.
    if (!Source || Source == &Dest)
        return;
    Dest = *Source;
}

// Works out one supply line for a beam, lintel or bearer and appends it to Supply, together with
// one text to ProgramGenerated. Nothing is cleared here, so the caller empties both lists first
// when it rebuilds an entry. Spans and depth are in millimetres; the lengths written to the line
// are in metres.
void SetLengths(MaterialCodeTypeSet mct, SupplyListArray& Supply, QStringList& ProgramGenerated, const QString& Span,
                const QString& Material, const QString& Depth, const QString& Width, const QString& Grade,
                const QString& LHSupport, const QString& RHSupport, int NumberOf, int TreatmentClass,
                int LHFixingDetail, int RHFixingDetail, bool LOSPTreated, bool UseOverRideOrderLength, bool LHHangs,
                bool RHHangs, bool, bool, bool ApplyPitch, bool ShorterStockCheck, double OverRideOrderLength,
                double Pitch, TCutToType CutTo, int DepthMM, const QString& SystemPath, const QString& CostProfile)
{
    AddNewSupplyList(Supply);
    // The reference stays valid because nothing more is appended to Supply in this function.
    TSupplyListRecord& line = Supply.last();
    double L = 0;
    // The span text holds one number per span, and their sizes are added up whatever their sign:
    // "2400 -1200" gives 3600. Adding as double avoids integer overflow on long lists.
    for (const QString& word : Span.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        L += std::abs(static_cast<double>(Str_to_Int(word)));
    // A sloping member is longer than its plan length, and its square depth needs extra at the
    // cut. For a pitch of 30 degrees, depth 300 and L 3600, the depth part is 173 and the sloping
    // part 4157, together 4330. A pitch of zero or less leaves L alone.
    if (ApplyPitch && Pitch > 0)
        L = roundHalfEven(std::tan(qDegreesToRadians(Pitch)) * DepthMM)
            + roundHalfEven(L / std::cos(qDegreesToRadians(Pitch)));
    // Used below as a price per metre, since it is multiplied by a length in metres.
    const double U = Work::cost(mct, SystemPath, Material, Grade, Depth, Width, CostProfile,
                                                 TreatmentClass, LOSPTreated);
    line.ActualLength1 = decimals(L / 1000.0, 3);
    // The cap keeps the value within the range of int; converting a larger double would be
    // undefined. The limit only affects the order length lookup, not the printed actual length.
    const int whole = static_cast<int>(std::min(L, 2.0e9));
    // Asks for the order length of this timber in metres. The stock flag chooses between the stock
    // length and the length under the given cut, and the cut is a parameter because the last step
    // needs it for Stock_Length whatever the member uses.
    auto order = [&](bool stock, int cut) {
        return Work::orderLength(mct, whole, SystemPath, Material, Grade, Depth, Width, LOSPTreated,
                                                TreatmentClass, cut, stock, ShorterStockCheck)
               / 1000.0;
    };
    // An override is already in metres and is taken as it stands. It replaces both the supply and
    // the stock length, so it also decides the cost.
    const double supply = UseOverRideOrderLength ? OverRideOrderLength : order(false, CutTo);
    line.SupplyLength = decimals(supply, 3);
    line.StockLength_ = decimals(UseOverRideOrderLength ? OverRideOrderLength : order(true, CutTo), 2);
    line.Count = NumberOf;
    // The cost is worked from the stock length as printed, with its two decimals, so the line can
    // be checked by hand: 4.80 m at 12.50 for 2 members gives 120.00. ApplySawCutCostIncrease
    // repeats the same formula with the raised price.
    line.Cost = Str_to_Real(line.StockLength_) * U * NumberOf;
    line.LHSupportStr_ = LHSupport.trimmed();
    line.RHSupportStr = RHSupport.trimmed();
    line.LHIsBracket = LHHangs;
    line.RHIsBracket = RHHangs;
    line.LHFixingDetail_ = LHFixingDetail;
    line.RHFixingDetail = RHFixingDetail;
    line.UseOverRideOrderLength_ = UseOverRideOrderLength;
    // Records the length the program itself would choose. Under an override that is the computed
    // stock length and not the length entered, so the program's own answer stays known beside the
    // manual one.
    if (!UseOverRideOrderLength)
        ProgramGenerated << decimals(supply, CutTo == Cut_To_Length ? 3 : 2);
    else
        ProgramGenerated << decimals(order(true, Stock_Length), 2);
}

// Turns the joist lines of an area into supply lines, merging neighbouring joists that would read
// the same. New lines go after those already in Supply, and each written group adds one text to
// ProgramGenerated.
void SetJoistLengths(MaterialCodeTypeSet mct, SupplyListArray& Supply, const QList<TJoistSupplyListRecord>& JoistLines,
                     QStringList& ProgramGenerated, const QString& Material, const QString& Depth,
                     const QString& Width, const QString& Grade, const QString& SystemPath,
                     const QString& CostProfile, int NumberOf, int TreatmentClass, bool LOSPTreated,
                     const TTakeoffData* Job, TCutToType CutTo)
{
    const double U = Work::cost(mct, SystemPath, Material, Grade, Depth, Width, CostProfile,
                                                 TreatmentClass, LOSPTreated);
    struct Line {
        // Points into JoistLines, which the caller keeps alive and unchanged during the call. The
        // texts and fixing details of a group are read through it when the group is written.
        const TJoistSupplyListRecord* rec = nullptr;
        // A is the actual length in whole millimetres. O, S and supply are metres: the order
        // length under the chosen cut, the stock length, and the length finally printed as
        // supplied.
        int A = 0;
        double O = 0;
        double S = 0;
        double supply = 0;
        bool overridden = false;
        QString LH;
        QString RH;
    };
    QHash<qint64, double> orderLengths;
    auto makeLine = [&](const TJoistSupplyListRecord& r) {
        Line l;
        l.rec = &r;
        l.A = Str_to_Int(r.ActualLength);
        // The joists of an area share few lengths: each is looked up once.
        auto order = [&](bool stock) {
            // The key holds the length and the stock flag in one number, with the flag in the
            // lowest bit: 3600 gives 7200 for the order length and 7201 for the stock length. The
            // other inputs are the same for the whole call, so they needn't be in the key.
            const qint64 key = (qint64(l.A) << 1) | (stock ? 1 : 0);
            auto it = orderLengths.constFind(key);
            if (it == orderLengths.cend())
                it = orderLengths.insert(key, Work::orderLength(mct, l.A, SystemPath, Material, Grade,
                                                                               Depth, Width, LOSPTreated,
                                                                               TreatmentClass, CutTo, stock, false)
                                                  / 1000.0);
            return *it;
        };
        l.O = order(false);
        l.S = order(true);
        // Overrides are stored by printed joist number. Zero means there is none, which is also
        // the result when no job is passed.
        const double V = Job ? Job->GetJoistData().GetOverRideOrderLength(r.PrintoutJoistNumber) : 0.0;
        if (V != 0) {
            l.overridden = true;
            l.supply = V;
            // The stock length takes the override too, because the cost is worked from it.
            l.S = V;
        } else {
            // A joist cut to length is supplied at its actual length, so 3600 gives 3.6 m;
            // otherwise the order length applies.
            l.supply = CutTo == Cut_To_Length ? l.A / 1000.0 : l.O;
        }
        l.LH = r.LHSupportStr_.trimmed();
        l.RH = r.RHSupportStr.trimmed();
        return l;
    };
    // Decides whether two joists can share a line: supply length, supports, fixings, holes and
    // printed number must agree. The exact comparison of doubles works because equal lengths take
    // their value from the same stored lookup. The actual length isn't compared, and a merged line
    // shows that of its first joist.
    auto sameGroup = [](const Line& a, const Line& b) {
        return a.supply == b.supply && a.overridden == b.overridden && a.LH == b.LH && a.RH == b.RH
               && a.rec->LHFixingDetail_ == b.rec->LHFixingDetail_ && a.rec->RHFixingDetail == b.rec->RHFixingDetail
               && a.rec->SquareHoleStr_ == b.rec->SquareHoleStr_ && a.rec->RoundHoleStrT == b.rec->RoundHoleStrT
               && a.rec->OvalHoleStr == b.rec->OvalHoleStr && a.rec->PrintoutJoistNumber == b.rec->PrintoutJoistNumber;
    };
    // Remembers where the new lines start, so the last loop doesn't rewrite the numbers of lines
    // that were there before.
    const qsizetype first = Supply.size();
    auto writeGroup = [&](const Line& g, qint64 count) {
        TSupplyListRecord s;
        s.ActualLength1 = decimals(g.A / 1000.0, 3);
        s.SupplyLength = decimals(g.supply, 3);
        s.StockLength_ = decimals(g.S, 2);
        // The count of the group times the number of members side by side: 4 joists of an area
        // with NumberOf 2 give 8. The product is formed in 64 bits and then limited, so a huge or
        // negative value can't wrap round when it is stored.
        s.Count = static_cast<qint32>(std::clamp<qint64>(NumberOf * count, 0, INT32_MAX));
        s.Cost = U * g.S * s.Count;
        s.LHSupportStr_ = g.LH;
        s.RHSupportStr = g.RH;
        s.LHFixingDetail_ = g.rec->LHFixingDetail_;
        s.RHFixingDetail = g.rec->RHFixingDetail;
        s.LHIsBracket = g.rec->LHIsBracket;
        s.RHIsBracket = g.rec->RHIsBracket;
        s.SquareHoleStr_ = g.rec->SquareHoleStr_;
        s.RoundHoleStr_ = g.rec->RoundHoleStrT;
        s.OvalHoleStr = g.rec->OvalHoleStr;
        s.JoistNumbers = g.rec->PrintoutJoistNumber;
        s.UseOverRideOrderLength_ = g.overridden;
        Supply.append(s);
        // The text is printed number, count and order length, for example "12 3 4.80". The count
        // is the one before multiplying by NumberOf, and the length is the program's own even when
        // an override is in force.
        ProgramGenerated << g.rec->PrintoutJoistNumber + QLatin1Char(' ') + QString::number(count)
                                + QLatin1Char(' ') + decimals(g.O, 2);
    };
    bool open = false;
    Line group;
    qint64 count = 0;
    // Only neighbouring joists are merged, so the order of the area is kept: equal joists with a
    // different one between them give two lines.
    for (const TJoistSupplyListRecord& r : JoistLines) {
        Line l = makeLine(r);
        if (open && sameGroup(group, l)) {
            count += r.NumberOf;
            continue;
        }
        if (open)
            writeGroup(group, count);
        group = l;
        count = r.NumberOf;
        open = true;
    }
    // The last group has no following joist to trigger its writing. With no joists at all, open is
    // still false and nothing is added.
    if (open)
        writeGroup(group, count);
    for (qsizetype i = first; i < Supply.size(); ++i)
        Supply[i].JoistNumbers = SetJoistNum(Supply[i].JoistNumbers);
}

// Fills the entry of one floor beam. A beam that is designed here or has a size given by others
// gets a size and a supply line; any other beam is listed as by others, without either.
// SetScheduleList passes the beam its cursor stands on.
void SetFloorBeamMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                   TElemenData& Element, int CurrFloor, const QString& SystemPath,
                                   const QString&, const QString&, const QString& CostProfile,
                                   bool SpecifyIBeamHoles, const TLumoraClientdata* ClientData)
{
    const TElemenData& e = Element;
    clearSetOnlyFlags(Entry);
    Entry.ProgramGeneratedSupplyList_.clear();
    Entry.NewSupplyList.clear();
    TCutToType CutTo = Stock_Length;
    // Taken before the branches because both use it. It is assigned after sharedSteps and before
    // the reinforcement notes, which are added to its end.
    const QString notes = TTakeoffElementData::GetElementNotes(e, true, SystemPath);
    if (e.DesignBeam || e.SpecifyByOthersSize) {
        sharedSteps(mct, Entry, TakeoffData, elementValues(e), CurrFloor, SystemPath, CostProfile, ClientData, CutTo,
                    e.DesignBeam || !e.BeamSuppliedByOthers);
        Entry.Notes = notes;
        if (e.DesignBeam) {
            Entry.AnalyseLoadsOnly = e.AnalyseLoadsOnly;
            // A result that is waiting for a new calculation doesn't count as good, even if the
            // last check passed.
            Entry.SizeOK = e.MemberOK && !e.NeedsReCalculate_;
            Entry.SteelToTimberDesign = e.SteelToTimberDesign;
            Entry.Description = e.Description;
            if (e.CantileverReinforcement)
                appendNote(Entry.Notes, QString::number(e.NumCantileverReinforcements)
                                            + QStringLiteral("/15mm F11 Ply reinforcement is required along cant. "
                                                             "Refer to SPANZA Installation Guide regarding fixing "
                                                             "requirements. 15mm F11 Plywood not supplied."));
            if (e.WebStiffeners)
                appendNote(Entry.Notes, QStringLiteral("Web stiffeners required at support points. Refer to SPANZA "
                                                       "Installation Guide regarding fixing requirements. Web "
                                                       "stiffener not supplied."));
            // When reactions supplied by others are entered for the beam, the entry is marked as
            // one whose size can't be specified.
            if (!e.AppliedReactionsByOthers.trimmed().isEmpty())
                Entry.UnableToSpecifySize = true;
        } else {
            Entry.AnalyseLoadsOnly = false;
            Entry.ByOthers = e.BeamSuppliedByOthers;
            // Exactly one of the first three notes is shown, and the first match wins: a beam
            // designed by the Vantree engineer gets N1 even if it is also flagged as designed by
            // others. N4 is separate and can accompany any of them.
            if (e.BeamDesignedByVantreeEngineer)
                Entry.ShowN1 = true;
            else if (e.BeamByOthersDesigned)
                Entry.ShowN2 = true;
            else
                Entry.ShowN3 = true;
            Entry.ShowN4 = e.BeamSuppliedByOthers;
        }
        int minBearing = 0;
        // The span call receives the floor but not the element. SetScheduleList makes it while the
        // floor beam cursor stands on Element, and that pairing has to be kept. minBearing is an
        // output the call requires; it isn't used here.
        const QString span =
            TakeoffData.GetElementData().GetFloorBeamSpan(mct, CurrFloor, SystemPath, &TakeoffData, true, false,
                                                          minBearing);
        elementLengths(mct, Entry, e, span, CutTo, SystemPath, CostProfile);
    } else {
        // No timber was chosen, so sharedSteps is skipped. The size, material, treatment and code
        // fields are emptied one by one, or a rebuilt entry would still show the timber it had
        // before.
        Entry.Mark = e.Mark;
        Entry.ItemToBeCutBySaw = TakeoffData.GetCurrentMarkCutBySaw_(e.Mark, CurrFloor, CutTo);
        Entry.Notes = notes;
        Entry.AnalyseLoadsOnly = false;
        Entry.ByOthers = true;
        Entry.SizeStr.clear();
        Entry.Description = QStringLiteral("BEAM BY OTHERS");
        // The beam's own text follows after a colon, as in "BEAM BY OTHERS : Ridge beam". Without
        // one the colon is left out too.
        if (!e.Description.isEmpty())
            Entry.Description += QStringLiteral(" : ") + e.Description;
        Entry.LOSPTreated = false;
        Entry.TreatmentClass = 0;
        Entry.LOSPString.clear();
        Entry.Material.clear();
        Entry.Grade.clear();
        Entry.KodrelProductCode.clear();
        Entry.FinishGrade_.clear();
    }
    // The list is empty for a beam listed purely as by others, and last() on an empty list is not
    // allowed.
    if (SpecifyIBeamHoles && !Entry.NewSupplyList.isEmpty()) {
        TSupplyListRecord& last = Entry.NewSupplyList.last();
        last.SquareHoleStr_ = SetSquareHoleStr(e.SquareHoleStr);
        last.RoundHoleStr_ = SetRoundHoleStr(e.RoundHoleStr);
        last.OvalHoleStr = SetOvalHoleStr(e.OvalHoleStr);
        const bool holes =
            !last.SquareHoleStr_.isEmpty() || !last.RoundHoleStr_.isEmpty() || !last.OvalHoleStr.isEmpty();
        // Holes send an I-beam to the saw even when its mark wasn't chosen for it, which later
        // brings the saw-cut price increase. Holes in solid timber don't change the flag, and a
        // flag already set stays set.
        Entry.ItemToBeCutBySaw = Entry.ItemToBeCutBySaw || (Entry.IsIBeam && holes);
    }
}

// Follows the designed case of a floor beam with two differences: the unit cost is set in every
// case, and no hole texts are written. It likewise expects the lintel cursor to stand on Element.
void SetLintelMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                TElemenData& Element, int CurrFloor, const QString& SystemPath, const QString&,
                                const QString&, const QString& CostProfile, bool,
                                const TLumoraClientdata* ClientData)
{
    const TElemenData& e = Element;
    clearSetOnlyFlags(Entry);
    Entry.ProgramGeneratedSupplyList_.clear();
    Entry.NewSupplyList.clear();
    TCutToType CutTo = Stock_Length;
    sharedSteps(mct, Entry, TakeoffData, elementValues(e), CurrFloor, SystemPath, CostProfile, ClientData, CutTo,
                true);
    Entry.AnalyseLoadsOnly = e.AnalyseLoadsOnly;
    // A lintel carries its design result as a floor beam does.
    Entry.SizeOK = e.MemberOK && !e.NeedsReCalculate_;
    Entry.ByOthers = false;
    Entry.Description = e.Description;
    Entry.Notes = TTakeoffElementData::GetElementNotes(e, true, SystemPath);
    if (e.CantileverReinforcement)
        appendNote(Entry.Notes, QString::number(e.NumCantileverReinforcements)
                                    + QStringLiteral("/15mm F11 Ply reinforcement is required along cant. Refer to "
                                                     "SPANZA Installation Guide regarding fixing requirements. 15mm "
                                                     "F11 Plywood not supplied."));
    if (e.WebStiffeners)
        appendNote(Entry.Notes, QStringLiteral("Web stiffeners required at support points. Refer to SPANZA "
                                               "Installation Guide regarding fixing requirements. Web stiffener not "
                                               "supplied."));
    if (!e.AppliedReactionsByOthers.trimmed().isEmpty())
        Entry.UnableToSpecifySize = true;
    int minBearing = 0;
    const QString span =
        TakeoffData.GetElementData().GetLintelsSpan(mct, CurrFloor, SystemPath, &TakeoffData, true, false, minBearing);
    // Runs after sharedSteps because it uses the entry's depth and the cut-to choice made there.
    elementLengths(mct, Entry, e, span, CutTo, SystemPath, CostProfile);
}

namespace {

// Adds Number (followed by a blank) to List unless it holds it already.
void addOnce(QString& List, const QString& Number)
{
    // Whole words are compared, so 1 is still added to a list that holds just 11. The blank
    // written after the number keeps it apart from the next one.
    if (!List.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(Number))
        List += Number + QLatin1Char(' ');
}

// Support text, bracket flag and fixing detail of one joist end.
void joistEnd(const TJoistData& Area, int BearMark, bool Doubled, QString& Support, bool& IsBracket, int& Fixing)
{
    // The first boundary with the wanted mark decides and the search stops there. The texts after
    // the loop serve an end for which no boundary is found.
    for (const TJoistBoundaryRecord& b : Area.StartJoistBoundaryRecord) {
        if (b.SearchMark != BearMark)
            continue;
        // The end hangs on a bracket when it has no bearing distance and a hanger is named. The
        // double hanger, with its own name, fixing and by-others flag, is taken only when the
        // joist is doubled as well.
        IsBracket = b.BearingDistance == 0 && !b.JoisthangerName.trimmed().isEmpty();
        const bool doubleHanger = IsBracket && Doubled;
        Support = TakeoffUtilities::GetBearingStr(
            b.BearingDistance, b.OHDistance, doubleHanger ? b.DoubleJoistHangerName : b.JoisthangerName,
            b.ConnectionsByOthersDescription, b.ConnectionsByOthersType, b.ConnectionsByOthers, b.StiffenRafterCut,
            b.AddRafterCut, b.OHToOutSideFace_, b.AddOH, false, b.SupplyBracket,
            doubleHanger ? b.DoubleBracketByOther : b.BracketByOther);
        Fixing = doubleHanger ? b.DoubleJoistHangerFixingNumber : b.JoistHangerFixingNumber;
        Support = TakeoffUtilities::AddSpaceCharacters(Support);
        return;
    }
    // An end without a matching boundary is described as bearing fully, with no bracket and no
    // fixing detail.
    Support = TakeoffUtilities::AddSpaceCharacters(QStringLiteral("Full bear onto"));
    IsBracket = false;
    Fixing = 0;
}

const TAdditionalJoistInfo* additionalInfo(const TJoistData& Area, int JoistNumber)
{
    // Returns the first record for the joist, or null when it has none. The pointer leads into the
    // area's own list, so it holds only as long as that list isn't changed.
    for (const TAdditionalJoistInfo& a : Area.StartAdditionalJoistInfo)
        if (a.JoistNumber == JoistNumber)
            return &a;
    return nullptr;
}

} // namespace

// Makes one line per scheduled joist of the area. Entry.Depth must be set beforehand because the
// pitch allowance uses it. HasPenetrations and the entry's saw and hole flags are raised here but
// not cleared, and numbers are added to the three text lists, so the caller has to start them
// clean.
QList<TJoistSupplyListRecord> JoistLinesOfArea(MaterialCodeTypeSet mct, TTakeoffData& TakeoffData, TJoistData& Area,
                                               int CurrFloor, const QString& SystemPath,
                                               const QString& DataBaseSystemPath, bool SpecifyIBeamHoles,
                                               TSchedulePointer& Entry, bool& HasPenetrations,
                                               QString& WebStiffeners, QString& OnePly, QString& TwoPly)
{
    QList<TJoistSupplyListRecord> lines;
    const QStringList stiffened = Area.WebStiffenerStr.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Items are parted by commas, and each holds a joist number and a ply count parted by a blank,
    // as in "5 1,8 2".
    const QStringList reinforced = Area.CantReinforcementStr.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const double pitch = Area.MemberPitch_;
    const int depth = Entry.Depth;
    Q_UNUSED(DataBaseSystemPath);
    TTakeJoistData& joists = TakeoffData.GetJoistData();
    // the joists scheduled, and their spans worked out together
    QList<TJoistPointData*> scheduled;
    // Runs parallel to scheduled: entry k belongs to joist k and is null when the joist has no
    // additional record. Both lists must be filled in the same step.
    QList<const TAdditionalJoistInfo*> infos;
    for (TJoistPointData& j : Area.StartJoistPointData) {
        // Additional joists and joists marked as removed get no line. They are left out before the
        // spans are asked for, so the span texts match the scheduled list.
        if (j.AdditionalJoist)
            continue;
        const TAdditionalJoistInfo* info = additionalInfo(Area, j.JoistNumber);
        if (info && info->Remove)
            continue;
        scheduled << &j;
        infos << info;
    }
    const QStringList eachSpans =
        joists.GetEachJoistSpans(mct, TakeoffData, scheduled, CurrFloor, SystemPath, true, 0.0, false, false, false);
    // the two ends' texts of the area's few supports, worked once each
    struct EndText {
        QString Support;
        bool IsBracket = false;
        int Fixing = 0;
    };
    // The texts depend on the support mark and on whether the joist is doubled, since a doubled
    // joist may take another hanger. Both are therefore part of the key.
    QHash<std::pair<int, bool>, EndText> ends;
    auto endOf = [&](int BearMark, bool Doubled, QString& Support, bool& IsBracket, int& Fixing) {
        auto it = ends.constFind({BearMark, Doubled});
        if (it == ends.cend()) {
            EndText e;
            joistEnd(Area, BearMark, Doubled, e.Support, e.IsBracket, e.Fixing);
            it = ends.insert({BearMark, Doubled}, e);
        }
        Support = it->Support;
        IsBracket = it->IsBracket;
        Fixing = it->Fixing;
    };
    QHash<QString, QString> lengths;
    for (qsizetype k = 0; k < scheduled.size(); ++k) {
        TJoistPointData& j = *scheduled.at(k);
        const TAdditionalJoistInfo* info = infos.at(k);
        TJoistSupplyListRecord line;
        // Matched by position with the joists handed to GetEachJoistSpans, so scheduled must not
        // be reordered or shortened between that call and this loop.
        const QString& spans = eachSpans.at(k);
        // the area's joists share a few span texts: each one's length is
        // worked once
        auto length = lengths.constFind(spans);
        if (length == lengths.cend()) {
            double sum = 0;
            for (const QString& w : spans.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                sum += std::abs(Str_to_Real(w));
            // Uses the same allowance as SetLengths: the sloping length plus the depth part, each
            // rounded by itself. A sum of 3600 at 30 degrees with depth 300 gives 4157 + 173 =
            // 4330.
            if (pitch > 0)
                sum = roundHalfEven(sum / std::cos(qDegreesToRadians(pitch)))
                      + roundHalfEven(std::tan(qDegreesToRadians(pitch)) * depth);
            // Stored as plain whole millimetres, because SetJoistLengths reads the text back as an
            // integer.
            length = lengths.insert(spans, QString::number(static_cast<qint64>(std::llround(sum))));
        }
        line.ActualLength = *length;
        // When holes aren't to be specified the texts stay empty, so the test below finds no holes
        // and neither the saw flag nor HasPenetrations is raised.
        if (SpecifyIBeamHoles) {
            line.SquareHoleStr_ = SetSquareHoleStr(j.SquareHoleStr);
            line.RoundHoleStrT = SetRoundHoleStr(j.RoundHoleStrJ);
            line.OvalHoleStr = SetOvalHoleStr(j.OvalHoleStr);
        }
        const bool holes =
            !line.SquareHoleStr_.isEmpty() || !line.RoundHoleStrT.isEmpty() || !line.OvalHoleStr.isEmpty();
        if (holes) {
            // One joist with holes marks the whole entry for the saw. HasPenetrations reports the
            // same to the caller for the schedule as a whole.
            Entry.ItemToBeCutBySaw = true;
            HasPenetrations = true;
        }
        if (j.HoleTooBig)
            Entry.HoleTooBig = true;
        line.PrintoutJoistNumber = QString::number(j.PrintoutJoistNumber);
        // The stiffener and reinforcement lists use the internal joist number, while the notes
        // print the printed one. The number text is made only when one of the lists has something
        // to match, which saves work in large areas.
        const QString number =
            stiffened.isEmpty() && reinforced.isEmpty() ? QString() : QString::number(j.JoistNumber);
        if (stiffened.contains(number))
            addOnce(WebStiffeners, line.PrintoutJoistNumber);
        for (const QString& r : reinforced) {
            const QStringList words = r.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A second word of 1 puts the joist in the one-ply list. Any other value, or no second
            // word, puts it in the two-ply list: "5 1" goes to OnePly, "5 2" and "5" to TwoPly.
            if (words.size() >= 1 && words[0] == number)
                addOnce(words.size() >= 2 && Str_to_Int(words[1]) == 1 ? OnePly : TwoPly, line.PrintoutJoistNumber);
        }
        // An additional record asking for more than one makes the joist doubled. That picks the
        // double hanger at its hung ends and takes the count from the record instead of the joist.
        const bool doubled = info && info->NumberOf > 1;
        endOf(j.StartBearMark, doubled, line.LHSupportStr_, line.LHIsBracket, line.LHFixingDetail_);
        endOf(j.EndBearMark, doubled, line.RHSupportStr, line.RHIsBracket, line.RHFixingDetail);
        line.NumberOf = doubled ? info->NumberOf : j.NumberOf;
        lines << line;
    }
    return lines;
}

// Fills the entry of the joist area on which the joist cursor stands. With no current area it
// returns before touching the entry. HasPenetrations can be raised here but not lowered, so it
// gathers the answer over several areas.
void SetFloorJoistMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                    int CurrFloor, const QString& SystemPath, const QString& DataBaseSystemPath,
                                    const QString&, const QString& CostProfile, bool SpecifyIBeamHoles,
                                    bool& HasPenetrations, const TLumoraClientdata* ClientData)
{
    TTakeJoistData& joists = TakeoffData.GetJoistData();
    TJoistData* area = joists.GetJoistDataPtr();
    if (!area)
        return;
    // every joist of the area looks its timber up: the timber file is found
    // and read once for the area (a size search rebuilds it for each size),
    // and the area's few sizes are looked up once each
    const KelvraCompTimber::TimberFileScope timberFile;
    const Work::LookupScope lookups;
    const SuitePaths::ResolveScope names;
    clearSetOnlyFlags(Entry);
    // clearSetOnlyFlags doesn't cover this flag, and JoistLinesOfArea can only raise it. It is
    // reset here, before the joists are examined.
    Entry.HoleTooBig = false;
    MemberValues v;
    v.Mark = area->Mark;
    v.Material = area->Material;
    v.Depth = area->Depth;
    v.Width = area->Width;
    v.Grade = area->Grade;
    v.GlueLamFinishGrade = area->GlueLamFinishGrade;
    v.LOSPTreated = area->LOSPTreaded;
    v.TreatmentClass = area->TreatmentClass;
    v.NumberOf = area->NumberOf;
    TCutToType CutTo = Stock_Length;
    sharedSteps(mct, Entry, TakeoffData, v, CurrFloor, SystemPath, CostProfile, ClientData, CutTo, true);
    Entry.ShowN2 = area->SizeSpecifiedByOthers;
    // A size given by others is accepted as it is; otherwise the area's own check decides.
    Entry.SizeOK = Entry.ShowN2 || area->MemberOK;

    // Boundary joists are described by the walls they lie over: the walls
    // get their printed numbers first when the floor has none yet.
    const TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    const QList<TWallData>& external = walls.GetStartExternalWall(CurrFloor);
    const QList<TWallData>& internal = walls.GetStartInternalWall(CurrFloor);
    // The first wall of a list stands for the rest: a printed number of 0 there means the floor
    // hasn't been numbered yet.
    if ((!external.isEmpty() && external.first().PrintWallNumber_ == 0)
        || (!internal.isEmpty() && internal.first().PrintWallNumber_ == 0)) {
        PrintLocRec legendArea;
        PrintLocRec legendLoc;
        // Called without anything to draw on, for the numbering it does; the two legend areas are
        // thrown away. It has to come before DetermineJoistSetoutString, which describes joists by
        // those walls.
        TakeOffPrintUnit::ShowWallLegend(nullptr, nullptr, legendArea, TakeoffData, CurrFloor, legendLoc);
    }

    const int point = area->SelectedSetoutPoint;
    Entry.Description2.clear();
    // A setout point gives the spacing from that point in one sentence. Without one, the setout of
    // the boundary joists goes in the first text and the spacing of the others in the second,
    // which is why Description2 is cleared first.
    if (point > 0 && joists.GetSetoutPointSet(CurrFloor, point)) {
        Entry.Description = QStringLiteral("Joists are spaced at ") + QString::number(area->Spacing)
                            + QStringLiteral("mm c/c. from setout point ") + QString::number(point);
    } else {
        Entry.Description = joists.DetermineJoistSetoutString(TakeoffData, CurrFloor);
        Entry.Description2 =
            QStringLiteral("All other joists are spaced at ") + QString::number(area->Spacing) + QStringLiteral("mm c/c.");
    }
    if (!area->Description.isEmpty())
        Entry.Description2 += QStringLiteral("\r\n") + area->Description;
    Entry.Notes = area->Notes;
    // Shortcut notes are put in while Notes holds just the area's own text. The reinforcement and
    // stiffener notes are added later and don't pass through this step.
    TakeoffShortCutNoteUnit::InsertShortCutNotes(SystemPath, Entry.Notes);

    QString webStiffeners;
    QString onePly;
    QString twoPly;
    // Must follow sharedSteps, which sets the depth, and come before the notes below, which print
    // the joist numbers gathered here.
    const QList<TJoistSupplyListRecord> lines =
        JoistLinesOfArea(mct, TakeoffData, *area, CurrFloor, SystemPath, DataBaseSystemPath, SpecifyIBeamHoles, Entry,
                         HasPenetrations, webStiffeners, onePly, twoPly);
    const QString ending = QStringLiteral(". Refer to SPANZA Installation Guide regarding fixing requirements. "
                                          "15mm F11 Plywood not supplied.");
    if (!onePly.isEmpty())
        appendNote(Entry.Notes,
                   QStringLiteral("1/15mm F11 Ply reinforcement is required along cant. for joists ") + onePly + ending);
    if (!twoPly.isEmpty())
        appendNote(Entry.Notes,
                   QStringLiteral("2/15mm F11 Ply reinforcement is required along cant. for joists ") + twoPly + ending);
    if (!webStiffeners.isEmpty())
        appendNote(Entry.Notes, QStringLiteral("Web stiffeners required at support points for joists ") + webStiffeners
                                    + QStringLiteral(". Refer to SPANZA Installation Guide regarding fixing "
                                                     "requirements. Web stiffener not supplied."));

    // The length steps append, so the lists are emptied first; otherwise a rebuilt entry would
    // keep its old lines beside the new ones.
    Entry.ProgramGeneratedSupplyList_.clear();
    Entry.NewSupplyList.clear();
    Entry.NewAdditionalList.clear();
    SetJoistLengths(mct, Entry.NewSupplyList, lines, Entry.ProgramGeneratedSupplyList_, area->Material, area->Depth,
                    area->Width, area->Grade, SystemPath, CostProfile, area->NumberOf, area->TreatmentClass,
                    area->LOSPTreaded, &TakeoffData, CutTo);
    // Adds the additional joists of the area after the ordinary ones. It shares
    // ProgramGeneratedSupplyList_ with the call above, so swapping the two calls would change the
    // order of its texts.
    GetJoistAllAdditionalSpan(mct, Entry.NewAdditionalList, Entry.ProgramGeneratedSupplyList_, CurrFloor, Entry.Depth,
                              Entry.Width, CostProfile, true, area->LOSPTreaded, area->TreatmentClass, TakeoffData,
                              SystemPath, Entry, ClientData, SpecifyIBeamHoles, Entry.ItemToBeCutBySaw,
                              Entry.HoleTooBig, HasPenetrations);
}

void SetPostMemberSchedulePtr(TSchedulePointer& Entry, TTakeoffData& TakeoffData, const QString& SystemPath,
                              const QString&, const QString&)
{
    // Describes the post on which the takeoff's post cursor stands. The entry gets no supply line
    // and no cost, since the post is by others.
    Entry.Mark = TakeoffData.GetPostMark();
    Entry.ByOthers = true;
    Entry.SizeStr.clear();
    Entry.Description = QStringLiteral("POST BY OTHERS");
    const QString description = TakeoffData.GetPostsDescription();
    if (!description.isEmpty())
        Entry.Description += QStringLiteral(" : ") + description;
    Entry.Notes = TakeoffData.GetPostsNotes(true, SystemPath);
}

namespace {

// What the two bearer builders take from their record.
struct BearerValues {
    MemberValues member;
    QString Description;
    QString Notes;
    bool MemberOK = false;
    int ActualPierSpacing = 0;
    // One text of span lengths for each stretch of the bearer. SetScheduleList makes one entry per
    // text, and more than one text leads to lettered marks.
    QStringList DesignSpans;
    // True unless the builder says otherwise; the external builder turns it off for an IG wall
    // beam.
    bool NotesWithPierSpacing = true;
    double OverRideOrderLength = 0.0;
    bool UseOverRideOrderLength = false;
    // Internal bearers only: the two ends.
    QString LHSupport;
    QString RHSupport;
    int LHFixingDetail = 0;
    int RHFixingDetail = 0;
    bool LHHangs = false;
    bool RHHangs = false;
};

// The values both bearer records keep under the same names.
template <class Record>
BearerValues namedAlike(const Record& r)
{
    // A template, because the two records are unrelated types that happen to share these field
    // names. MemberOK and the design spans are named differently in the two records, so each
    // builder sets them itself after this call.
    BearerValues b;
    b.member.Mark = r.Mark;
    b.member.Material = r.Material;
    b.member.Depth = r.Depth;
    b.member.Width = r.Width;
    b.member.Grade = r.Grade_;
    b.member.GlueLamFinishGrade = r.GlueLamFinishGrade;
    b.member.LOSPTreated = r.LOSPTreated;
    b.member.TreatmentClass = r.TreatmentClass;
    b.member.NumberOf = r.NumberOf;
    b.Description = r.Description;
    b.Notes = r.Notes;
    b.ActualPierSpacing = r.ActualPierSpacing;
    b.OverRideOrderLength = r.OverRideOrderLength;
    b.UseOverRideOrderLength = r.UseOverRideOrderLength;
    return b;
}

// Builds the entry of one stretch of a bearer. The values are taken by copy because the mark is
// extended here, and the caller's record must keep its plain mark for the next span.
void bearerEntry(MaterialCodeTypeSet mct, TSchedulePointer& Entry, const TTakeoffData& TakeoffData,
                 BearerValues b, const QString& SystemPath, const QString& CostProfile, int CurrFloor,
                 int SpanIndex, const TLumoraClientdata* ClientData)
{
    clearSetOnlyFlags(Entry);
    // With several spans, B1 becomes "B1-" followed by the letter of this span; a single span
    // keeps the plain mark. This comes before sharedSteps so that the entry and the saw-cut lookup
    // both use the extended mark.
    if (b.DesignSpans.size() > 1)
        b.member.Mark += QLatin1Char('-') + Work::spanLetter(SpanIndex);
    Entry.SubFloorBearerNumber = SpanIndex;
    TCutToType CutTo = Stock_Length;
    sharedSteps(mct, Entry, TakeoffData, b.member, CurrFloor, SystemPath, CostProfile, ClientData, CutTo, true);
    Entry.Description = b.Description;
    Entry.SizeOK = b.MemberOK;
    Entry.Notes = b.Notes;
    // The pier sentence comes first and the bearer's own notes follow on a new line. With a
    // spacing of 1800 it reads "Bearer supported on piers/stumps at 1800 c/c. max."
    if (b.NotesWithPierSpacing) {
        Entry.Notes = QStringLiteral("Bearer supported on piers/stumps at ") + QString::number(b.ActualPierSpacing)
                      + QStringLiteral(" c/c. max.");
        if (!b.Notes.isEmpty())
            Entry.Notes += QStringLiteral("\r\n") + b.Notes;
    }
    TakeoffShortCutNoteUnit::InsertShortCutNotes(SystemPath, Entry.Notes);
    Entry.ProgramGeneratedSupplyList_.clear();
    Entry.NewSupplyList.clear();
    Entry.NewAdditionalList.clear();
    // An index outside the list gives an empty span and so a length of 0, instead of reading past
    // the end.
    const QString span = SpanIndex >= 0 && SpanIndex < b.DesignSpans.size() ? b.DesignSpans.at(SpanIndex) : QString();
    // The pitch is switched off and passed as 0, so a bearer is measured along its plan length.
    SetLengths(mct, Entry.NewSupplyList, Entry.ProgramGeneratedSupplyList_, span, b.member.Material, b.member.Depth,
               b.member.Width, b.member.Grade, b.LHSupport, b.RHSupport, b.member.NumberOf, b.member.TreatmentClass,
               b.LHFixingDetail, b.RHFixingDetail, b.member.LOSPTreated, b.UseOverRideOrderLength, b.LHHangs,
               b.RHHangs, false, false, false, false, b.OverRideOrderLength, 0.0, CutTo, Entry.Depth, SystemPath,
               CostProfile);
}

} // namespace

void SetSubFloorInternalBearersMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry,
                                                 TTakeoffData& TakeoffData, const TInternalBearerRecord& Bearer,
                                                 const QString& SystemPath, const QString&, const QString&,
                                                 const QString& CostProfile, int CurrFloor, int SpanIndex,
                                                 const TLumoraClientdata* ClientData)
{
    const TInternalBearerRecord& r = Bearer;
    BearerValues b = namedAlike(r);
    b.MemberOK = r.MemberOK_;
    b.DesignSpans = r.DesignSpanStr;
    // The rafter cut flags don't exist for bearers and are passed as false. The overhang flag is
    // derived instead: it is set when the bearing type is 2 and an overhang length is given.
    b.LHSupport = TakeoffUtilities::GetBearingStr(
        r.FullBearingStart, r.OHLengthStart, r.StartBracketName, r.StartConnectionsByOthersDescription,
        r.StartConnectionsByOthersType, r.StartConnectionsByOthers, false, false, r.OHOutSideStart,
        r.FullBearingStart == 2 && r.OHLengthStart != 0, r.StartSupportParallel, r.StartSupplyBracket,
        r.StartBracketByOthers);
    b.RHSupport = TakeoffUtilities::GetBearingStr(
        r.FullBearingEnd, r.OHLengthEnd, r.EndBracketName, r.EndConnectionsByOthersDescription,
        r.EndConnectionsByOthersType, r.EndConnectionsByOthers, false, false, r.OHOutSideEnd,
        r.FullBearingEnd == 2 && r.OHLengthEnd != 0, r.EndSupportParallel, r.EndSupplyBracket,
        r.EndBracketsByOthers);
    b.LHFixingDetail = r.StartBracketFixingDetail;
    b.RHFixingDetail = r.EndBracketFixingDetail;
    // The same rule as for beams: no bearing and a named bracket make a hung end.
    b.LHHangs = r.FullBearingStart == 0 && !r.StartBracketName.trimmed().isEmpty();
    b.RHHangs = r.FullBearingEnd == 0 && !r.EndBracketName.trimmed().isEmpty();
    bearerEntry(mct, Entry, TakeoffData, b, SystemPath, CostProfile, CurrFloor, SpanIndex, ClientData);
}

void SetSubFloorExternalBearersMemberSchedule(MaterialCodeTypeSet mct, TSchedulePointer& Entry,
                                              TTakeoffData& TakeoffData, const TSubExternalBoundary& Boundary,
                                              const QString& SystemPath, const QString&, const QString&,
                                              const QString& CostProfile, int CurrFloor, int SpanIndex,
                                              const TLumoraClientdata* ClientData)
{
    const TSubExternalBoundary& r = Boundary;
    BearerValues b = namedAlike(r);
    b.MemberOK = r.MemberOK;
    b.DesignSpans = r.DesignSpanStr1;
    // The pier sentence is left out for an IG wall beam. The support texts and fixing details are
    // not set for external bearers, so their supply lines show none.
    b.NotesWithPierSpacing = !r.IGWallBeam;
    bearerEntry(mct, Entry, TakeoffData, b, SystemPath, CostProfile, CurrFloor, SpanIndex, ClientData);
}

void SetFloorSheetMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                    const TTakeoffSystemdata* TakeoffSystemData, int CurrFloor,
                                    const QString& SystemPath, const QString& CostProfile,
                                    const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath)
{
    TTakeoffSheetingData& sheeting = TakeoffData.GetTakeoffSheetingData();
    const TSheetingData* area = sheeting.GetSheetingData();
    // Without a current sheeting area the entry is left as it came.
    if (!area)
        return;
    // Besides naming the kind of entry, this flag keeps it through CleanUpScheduleList whatever
    // its mark is.
    Entry.IsFloorSheet = true;
    // The mark is the default sheeting code followed by the area number. Without system data it is
    // the number alone.
    Entry.Mark = (TakeoffSystemData ? TakeoffSystemData->GetDefaultSheetingCode() : QString())
                 + QString::number(sheeting.GetSheetingAreaNumber(CurrFloor));
    Entry.Material = area->SheetingMaterial;
    Entry.SizeStr = area->SheetingMaterial;
    QStringList covered;
    // The numbers in the text are looked up as joist areas of this floor. One that no longer
    // matches an area is skipped and doesn't leave a gap in the description.
    for (const QString& word : area->JoistAreaMarks.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (const TJoistData* joists = TTakeoffSheetingData::joistArea(TakeoffData, CurrFloor, Str_to_Int(word)))
            covered << joists->Mark;
    Entry.Description = QStringLiteral("Floor Sheets over joist areas ") + covered.join(QStringLiteral(", "));
    TDefaultSheetingData table(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath);
    int length = 0;
    int width = 0;
    int depth = 0;
    QString code;
    bool user = false;
    // For a material missing from the table, the size and code are set to zero and empty, so
    // values from an earlier material don't remain.
    if (table.GetSheetingMaterialData(area->SheetingMaterial, length, width, depth, code, user)) {
        Entry.Width = width;
        Entry.Depth = depth;
        Entry.KodrelProductCode = code;
    } else {
        Entry.Width = 0;
        Entry.Depth = 0;
        Entry.KodrelProductCode.clear();
    }
    table.Free(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, false);
    Entry.ProgramGeneratedSupplyList_.clear();
    Entry.NewSupplyList.clear();
    Entry.NewAdditionalList.clear();
    AddNewSupplyList(Entry.NewSupplyList);
    TSupplyListRecord& line = Entry.NewSupplyList.last();
    // A manual number of sheets counts only when it is switched on and above zero; otherwise the
    // sheets are counted from the area.
    line.Count = area->ManualSetNumberOfSheets && area->ManualNumberOfSheets > 0 ? area->ManualNumberOfSheets
                                                                                 : sheeting.CountNumberOfSheets();
    setUnitCost(Entry, Work::cost(mct, SystemPath, TakeOffLookups::FloorSheetsMaterial,
                                                   area->SheetingMaterial, QString(), QString(), CostProfile, 0,
                                                   false));
    // The unit cost is per sheet, so no length enters the cost: 40 sheets at 30.00 come to
    // 1200.00.
    line.Cost = line.Count * Entry.UnitCost_;
}

namespace {

// An order length in metres as the item list writes it: its own decimals.
QString orderLengthText(double Length)
{
    const int places = TakeoffAdditionalItemsDataClass::CountDecimalPlaces(Length);
    return decimals(Length, places);
}

// One supply line of an additional item by its order length: per metre
// when it has one, else per piece.
void additionalLine(TSchedulePointer& Entry, double OrderLength, const QString& OrderLengthText, int Quantity,
                    double UnitCost)
{
    // Five pieces of 2.4 m at 10.00 per metre cost 120.00; five pieces without a length at 10.00
    // each cost 50.00.
    AddNewSupplyList(Entry.NewSupplyList);
    TSupplyListRecord& line = Entry.NewSupplyList.last();
    line.Count = Quantity;
    if (OrderLength != 0) {
        line.SupplyLength = OrderLengthText;
        line.Cost = Quantity * UnitCost * OrderLength;
    } else {
        line.Cost = Quantity * UnitCost;
    }
    // Items added by hand have just one length, so it serves as actual, supply and stock length.
    // For an item sold by the piece the three stay as empty as the supply length is.
    line.ActualLength1 = line.SupplyLength;
    line.StockLength_ = line.SupplyLength;
}

// The entry of an item added by hand that is shown on the schedule.
TSchedulePointer& handItem(QList<TSchedulePointer>& List, int Floor, const TAditionalData& item)
{
    // The reference, which is also the return value, points into List and is valid until the next
    // entry is added. The callers set their flag on it at once.
    TSchedulePointer& e = AddSchedulePointer_(List, Floor, 0, 0);
    e.ShowOnSchedule = item.ShowOnMemberschedule;
    e.SizeStr = item.Description;
    setUnitCost(e, item.UnitCost);
    e.KodrelProductCode = item.ProductCode;
    additionalLine(e, item.OrderLength, orderLengthText(item.OrderLength),
                   item.Quantity, item.UnitCost);
    return e;
}

// The items added by hand to one floor, in the order of their four kinds.
void additionalItemEntries(MaterialCodeTypeSet mct, QList<TSchedulePointer>& List, const TVantreeAdditionalData& items,
                           int Floor, const QString& SystemPath, const QString& CostProfile)
{
    // The flag set on the returned entry matters later: handItem gives no mark, and
    // CleanUpScheduleList removes entries without one unless such a flag is present. The same
    // holds for the packing and flooring items below.
    for (const TAditionalData& item : items.aditionalData())
        if (item.Floor == Floor && item.ShowOnMemberschedule)
            handItem(List, Floor, item).IsAdditionalItem = true;
    // Timber items are chosen by floor alone, and their show setting is copied to the entry. The
    // clean-up has no exception for IsAdditionalTimberItem, so these entries stay on the strength
    // of their label.
    for (const TAdditionalTimberItems& item : items.additionalTimberItems()) {
        if (item.Floor != Floor)
            continue;
        TSchedulePointer& e = AddSchedulePointer_(List, Floor, 0, 0);
        e.Mark = item.Label_;
        e.IsAdditionalTimberItem = true;
        e.CostType = item.CostType;
        e.ShowOnSchedule = item.ShowOnSchedule;
        e.LOSPTreated = item.ApplyTreatement;
        e.TreatmentClass = item.Treatmentclass;
        e.LOSPString = TakeoffUtilities::GetLOSPString(item.ApplyTreatement, item.Treatmentclass);
        e.Material = item.Timber;
        e.Description = item.Description;
        e.Grade = item.Grade;
        e.IsTimber = true;
        if (Work::manufactured(mct, SystemPath, item.Timber)) {
            e.IsIBeam = true;
            e.IBeamSize = item.Grade;
        }
        // The timber functions take sizes as text, as they come from the elements, so the numbers
        // of the item are converted first.
        const QString depth = QString::number(item.Depth);
        const QString width = QString::number(item.Width);
        int d = 0;
        int w = 0;
        Work::dimensions(mct, SystemPath, item.Timber, item.Grade, depth, width, d, w);
        e.Depth = d;
        e.Width = w;
        e.KodrelProductCode =
            KelvraComp_LumoraTimberSize::GetApplyProductCode(mct, SystemPath, item.Timber, item.Grade)
                ? KelvraComp_LumoraTimberSize::GetProductCode(mct, SystemPath, item.Timber, item.Grade)
                : QString();
        e.FinishGrade_ =
            Work::glueLam(mct, SystemPath, item.Timber) ? item.FinishGrade : QString();
        e.SizeOK = true;
        setUnitCost(e, Work::cost(mct, SystemPath, item.Timber, item.Grade, depth, width,
                                                   CostProfile, item.Treatmentclass, item.ApplyTreatement));
        e.ByOthers = false;
        e.SizeStr = Work::sizeStr(mct, item.Timber, depth, width, item.Grade, SystemPath, 1);
        AddNewSupplyList(e.NewSupplyList);
        TSupplyListRecord& line = e.NewSupplyList.last();
        line.SupplyLength = orderLengthText(item.OrderLength);
        line.Count = item.NumberOf;
        // Priced per metre on the order length as printed: 3 pieces of 3.6 m at 10.00 give 108.00.
        line.Cost = item.NumberOf * e.UnitCost_ * Str_to_Real(line.SupplyLength);
        line.ActualLength1 = line.SupplyLength;
        line.StockLength_ = line.SupplyLength;
    }
    for (const TAditionalData& item : items.steelBeamPackingTimberItems())
        if (item.Floor == Floor && item.ShowOnMemberschedule)
            handItem(List, Floor, item).SteelPackinItem = true;
    for (const TAditionalData& item : items.flooringItems())
        if (item.Floor == Floor && item.ShowOnMemberschedule)
            handItem(List, Floor, item).IsFloorSheet = true;
}

// The IG lintels of a floor's sub-floor grouped by mark: one entry per
// mark with the count of its beams and the length of the first.
void igLintelEntries(QList<TSchedulePointer>& List, const TTakeoffData& TakeoffData, int Floor)
{
    // A floor without sub-floor data has no such beams and adds nothing.
    const TStartSubFloorData* sub = TakeoffData.GetSubFloorData().floorLists(Floor);
    if (!sub)
        return;
    struct Group {
        QString mark;
        int count = 0;
        QString length;
    };
    QList<Group> groups;
    for (const TIGBeamData& beam : sub->StartIGBeamData) {
        // Groups are searched in the order they were first met, and the entries come out in that
        // order. A later beam with a known mark raises the count; its own length isn't looked at.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.mark == beam.Mark; });
        if (it != groups.end()) {
            ++it->count;
            continue;
        }
        // The coordinates become double before subtracting, so far apart points can't overflow. A
        // beam from (0,0) to (3000,4000) has the length 5000.
        const double dx = double(beam.BeamEnd.x()) - beam.BeamStart.x();
        const double dy = double(beam.BeamEnd.y()) - beam.BeamStart.y();
        groups.append({beam.Mark, 1, TSubFloorDataClass::SetIGBeamLengthStr(roundHalfEven(std::hypot(dx, dy)))});
    }
    for (const Group& g : groups) {
        TSchedulePointer& e = AddSchedulePointer_(List, Floor, 0, 0);
        e.Mark = g.mark;
        e.SizeStr = QStringLiteral("INGAL Lintel");
        e.KodrelProductCode.clear();
        // These lintels are listed without a price; the line cost is zero as well.
        setUnitCost(e, 0.0);
        AddNewSupplyList(e.NewSupplyList);
        TSupplyListRecord& line = e.NewSupplyList.last();
        line.ActualLength1 = g.length;
        line.SupplyLength = g.length;
        line.Count = g.count;
        line.Cost = 0;
    }
}

} // namespace

void CleanUpScheduleList(QList<TSchedulePointer>& List)
{
    // Removes entries whose mark is empty or begins with "IG", unless they are additional items,
    // steel packing or floor sheets. An entry marked IG1 therefore goes, while a floor sheet with
    // no mark stays.
    List.removeIf([](const TSchedulePointer& e) {
        const bool dropMark = e.Mark.isEmpty() || e.Mark.startsWith(QStringLiteral("IG"));
        return dropMark && !e.IsAdditionalItem && !e.SteelPackinItem && !e.IsFloorSheet;
    });
}

void SortScheduleList(QList<TSchedulePointer>& List)
{
    // True when b belongs before a: b has a mark and a has none, or both
    // have marks and b sorts first. A stable sort keeps equal marks in
    // their order, as the moving pass does.
    auto before = [](const TSchedulePointer& b, const TSchedulePointer& a) {
        // Entries without a mark end up last. Two of them compare as equal, as std::stable_sort
        // requires, so they keep the order in which they were added.
        if (b.Mark.isEmpty())
            return false;
        if (a.Mark.isEmpty())
            return true;
        // The arguments are given in reverse on purpose: the answer is true when a has to move
        // behind b. It has to be false for equal marks, or the sort would have no valid order to
        // work with.
        return CompareTwoMarks(a.Mark, b.Mark);
    };
    std::stable_sort(List.begin(), List.end(), before);
}

// Raises the prices of entries and additional lines that go to the saw. It can run again on a list
// it has already treated, because it starts from the stored base price and not from the raised
// one.
void ApplySawCutCostIncrease(QList<TSchedulePointer>& List, double Percent)
{
    // A percentage of 10 gives the factor 1.1; zero leaves the price as it is apart from rounding.
    const double factor = 1.0 + Percent / 100.0;
    for (TSchedulePointer& e : List) {
        if (e.ItemToBeCutBySaw) {
            // The base is stored the first time only. A base of 12.50 with 10 percent gives 13.75,
            // and a second run gives 13.75 again instead of raising the raised price.
            if (!e.SawCutApplied_) {
                e.BuilderUnitCost_ = e.UnitCost_;
                e.SawCutApplied_ = true;
            }
            // The new unit price is rounded to two decimals before the lines are worked out, so
            // the line costs agree with the price shown.
            e.UnitCost_ = Str_to_Real(decimals(e.BuilderUnitCost_ * factor, 2));
            for (TSupplyListRecord& s : e.NewSupplyList)
                s.Cost = Str_to_Real(s.StockLength_) * s.Count * e.UnitCost_;
        }
        // Additional lines carry their own saw flag, base price and marker, so they can be raised
        // even when the entry itself isn't sawn.
        for (TAdditionalSupplyListRecord& a : e.NewAdditionalList) {
            if (!a.Add_ItemToBeCutBySaw)
                continue;
            if (!a.Add_SawCutApplied) {
                a.Add_BuilderUnitCost = a.Add_UnitCost;
                a.Add_SawCutApplied = true;
            }
            // The line cost is worked again from this price in one of two ways. For "3.00 lm" the
            // last three characters are cut off and 3.00 is multiplied by the price; other lines
            // use stock length times price times count.
            a.Add_UnitCost = Str_to_Real(decimals(a.Add_BuilderUnitCost * factor, 2));
            // A random-length line is priced per lineal metre: its count
            // is 0 and its supply length reads "3.00 lm".
            if (a.Add_Count == 0 && a.Add_SupplyLength_.endsWith(QStringLiteral(" lm")))
                a.Add_Cost = Str_to_Real(a.Add_SupplyLength_.chopped(3)) * a.Add_UnitCost;
            else
                a.Add_Cost = Str_to_Real(a.Add_StockLength) * a.Add_UnitCost * a.Add_Count;
        }
    }
}

// Returns the finished schedule. With Rebuild it is made afresh from the takeoff; without it, the
// stored entries are copied and only cleaned, sorted and priced again. HasPenetrations is an
// answer of the rebuild and stays false otherwise.
QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext& context,
                                        const QList<TSchedulePointer>& StartSchedule, TTakeoffData& TakeoffData,
                                        bool& HasPenetrations, bool Rebuild)
{
    // every member looks its timber up several times: the timber file is
    // found and read once for the whole schedule
    const KelvraCompTimber::TimberFileScope timberFile;
    // and the few sizes of a job are looked up once each
    const Work::LookupScope lookups;
    // The joist builder can only raise this flag, so it is lowered once here, before the first
    // floor.
    HasPenetrations = false;
    QList<TSchedulePointer> list;
    if (Rebuild) {
        const MaterialCodeTypeSet mct = context.mct;
        TTakeoffElementData& elements = TakeoffData.GetElementData();
        TSubFloorDataClass& subFloor = TakeoffData.GetSubFloorData();
        TTakeoffSheetingData& sheeting = TakeoffData.GetTakeoffSheetingData();
        // The items added by hand are read once for all floors.
        TVantreeAdditionalData additional;
        // Without system data there is no path to load from, and the schedule simply has no items
        // added by hand.
        if (context.LumoraSystemData)
            additional.Load(context.LumoraSystemData->GetLastFilePath(), context.LumoraSystemData->GetLastFileName(),
                            TakeoffData.GetNumberOfFloors());
        // The entries of the members, so that the list grows once.
        qsizetype members = 0;
        // Floors are numbered from 1. The sum is an estimate that leaves out bearers, sheets,
        // posts and hand items; a low figure costs some time and nothing else.
        for (int floor = 1; floor <= TakeoffData.GetNumberOfFloors(); ++floor) {
            if (const TJoistAreaList* areas = TakeoffData.GetJoistData().GetJoistAreaList(floor))
                members += areas->size();
            if (const TElementList* beams = elements.GetFloorBeamstartPtr(floor))
                members += beams->size();
            if (const TElementList* lintels = elements.GetLintelsstartPtr(floor))
                members += lintels->size();
        }
        list.reserve(members + 16);
        for (int floor = 1; floor <= TakeoffData.GetNumberOfFloors(); ++floor) {
            if (TStartSubFloorData* sub = subFloor.floorLists(floor)) {
                for (const TSubExternalBoundary& b : sub->StartExternalBoundary) {
                    // Boundaries without a bearer along them, or without a mark, are passed over.
                    if (!b.PlaceBearerAlongBoundary || b.Mark.isEmpty())
                        continue;
                    // One entry per design span, so a bearer whose spans haven't been worked out
                    // yet doesn't appear. The entry reference is used up before the next one is
                    // added, since adding may move the list.
                    for (int span = 0; span < b.DesignSpanStr1.size(); ++span) {
                        TSchedulePointer& entry = AddSchedulePointer_(list, floor, b.SearchMark, 0);
                        SetSubFloorExternalBearersMemberSchedule(
                            mct, entry, TakeoffData, b, context.SystemPath, context.DataBaseSystemPath,
                            context.OrigionalDataBaseSystemPath, context.CostProfile, floor, span,
                            context.LumoraClientData);
                    }
                }
                for (const TInternalBearerRecord& b : sub->StartInternalBearerRecord) {
                    if (b.Mark.isEmpty())
                        continue;
                    for (int span = 0; span < b.DesignSpanStr.size(); ++span) {
                        TSchedulePointer& entry = AddSchedulePointer_(list, floor, b.SearchMark, 0);
                        SetSubFloorInternalBearersMemberSchedulePtr(
                            mct, entry, TakeoffData, b, context.SystemPath, context.DataBaseSystemPath,
                            context.OrigionalDataBaseSystemPath, context.CostProfile, floor, span,
                            context.LumoraClientData);
                    }
                }
            }
            TTakeJoistData& joists = TakeoffData.GetJoistData();
            // Areas by search mark: the builder's look-ups may move the cursor.
            QList<qint32> areaMarks;
            if (const TJoistAreaList* areas = joists.GetJoistAreaList(floor))
                for (const TJoistData& a : *areas)
                    areaMarks << a.SearchMark;
            // Makes each area current before its builder runs, because the builder takes the area
            // from the cursor. A mark that can't be found is skipped before an entry is made for
            // it.
            for (qint32 mark : areaMarks) {
                if (!joists.SetJoistData(mark, floor))
                    continue;
                TSchedulePointer& entry = AddSchedulePointer_(list, floor, mark, 0);
                SetFloorJoistMemberSchedulePtr(mct, entry, TakeoffData, floor, context.SystemPath,
                                               context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath,
                                               context.CostProfile, context.SpecifyIBeamHoles, HasPenetrations,
                                               context.LumoraClientData);
            }
            // Going to the start already places the cursor on the first beam, hence the loop that
            // tests at its end. Lintels, sheets and posts are walked the same way.
            if (elements.SetFloorBeamToStart(floor))
                do {
                    TElemenData* e = elements.GetFloorBeamPtr();
                    if (!e)
                        break;
                    TSchedulePointer& entry = AddSchedulePointer_(list, floor, e->SearchMark, 0);
                    SetFloorBeamMemberSchedulePtr(mct, entry, TakeoffData, *e, floor, context.SystemPath,
                                                  context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath,
                                                  context.CostProfile, context.SpecifyIBeamHoles,
                                                  context.LumoraClientData);
                } while (elements.SetNextFloorBeam());
            if (elements.SetLintelsToStart(floor))
                do {
                    TElemenData* e = elements.GetLintelsPtr();
                    if (!e)
                        break;
                    TSchedulePointer& entry = AddSchedulePointer_(list, floor, e->SearchMark, 0);
                    SetLintelMemberSchedulePtr(mct, entry, TakeoffData, *e, floor, context.SystemPath,
                                               context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath,
                                               context.CostProfile, context.SpecifyIBeamHoles,
                                               context.LumoraClientData);
                } while (elements.SetNextLintels());
            if (sheeting.SetSheetingAreaToStart(floor))
                do {
                    // A sheeting area is identified by the last argument, with 0 in the place
                    // where the other members pass their search mark.
                    TSchedulePointer& entry = AddSchedulePointer_(list, floor, 0, sheeting.GetSheetingSearchMark());
                    SetFloorSheetMemberSchedulePtr(mct, entry, TakeoffData, context.TakeoffSystemData, floor,
                                                   context.SystemPath, context.CostProfile,
                                                   context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath);
                } while (sheeting.SetNextSheetingArea());
            if (context.ShowPostByOthers && TakeoffData.SetPostsToStart(floor))
                do {
                    TSchedulePointer& entry =
                        AddSchedulePointer_(list, floor, TakeoffData.GetPostsSearchMark(), 0);
                    SetPostMemberSchedulePtr(entry, TakeoffData, context.SystemPath, context.DataBaseSystemPath,
                                             context.OrigionalDataBaseSystemPath);
                } while (TakeoffData.SetNextPosts());
            // Hand items and IG lintels come last on the floor. This order matters only among
            // entries that compare as equal, since the stable sort below leaves those as they were
            // added.
            additionalItemEntries(mct, list, additional, floor, context.SystemPath, context.CostProfile);
            igLintelEntries(list, TakeoffData, floor);
        }
    } else {
        list = StartSchedule;
    }
    // These steps run for rebuilt and stored lists alike. Removing comes first so that unwanted
    // entries are neither sorted nor priced; the price step has to follow the builders, which set
    // the base prices.
    CleanUpScheduleList(list);
    SortScheduleList(list);
    ApplySawCutCostIncrease(list, TakeoffData.GetSawCutPercentageCostIncrease());
    return list;
}

} // namespace TakeOffScheduleUnit
