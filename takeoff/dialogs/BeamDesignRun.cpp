// The beam design run of BeamandLintelRules: the master mark of the span
// pattern, windows of three spans, the applied reaction loads of the
// members carried, the bearing and top plate checks per support.
#include "takeoff/dialogs/BeamandLintelRules.h"

#include "takeoff/dialogs/MemberSupports.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/text/KelvraCompString.h"
#include "engine/mark/VanrCalculateMark.h"
#include "engine/timber/ZAVU1720.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffServiceHoles.h"

#include <QFileInfo>

#include <memory>

#include <algorithm>
#include <cmath>

using namespace TakeoffUtilities;
using namespace ZAVU1720;

namespace {

// Reads "-600 3000 2400" as -600, 3000 and 2400. The sign is kept because a negative first or last
// word marks a cantilever, which the functions below test for.
QList<int> spanValues(const QString& Spans)
{
    QList<int> v;
    for (const QString& w : Spans.simplified().split(u' ', Qt::SkipEmptyParts))
        v << KelvraCompString::Str_to_Int(w);
    return v;
}

// The inverse of spanValues, with single blanks between the words and the signs kept.
QString spanText(const QList<int>& Values)
{
    QStringList w;
    for (int v : Values)
        w << QString::number(v);
    return w.join(u' ');
}

// Cantilevers count with their full length, so "-600 3000" is 3600 long.
int lengthOf(const QList<int>& Values)
{
    int total = 0;
    for (int v : Values)
        total += std::abs(v);
    return total;
}

// Holes of FieldsPerHole fields (location last) from 0 to Length after
// Offset, measured from Offset.
QString holesInside(const QString& Holes, int FieldsPerHole, int Offset, int Length)
{
    const QStringList f = Holes.split(u',', Qt::SkipEmptyParts);
    QString out;
    // Holes of "100,1500,150,4200," with two fields each, Offset 1000 and Length 3000 give
    // "100,500,": the first moves from 1500 to 500, and the second would lie at 3200, beyond the
    // window. An incomplete group at the end is ignored.
    for (int h = 0; h + FieldsPerHole <= f.size(); h += FieldsPerHole) {
        const double p = KelvraCompString::Str_to_Real(f.at(h + FieldsPerHole - 1)) - Offset;
        // Both edges are included, so a hole exactly on the border of two windows appears in both.
        if (p < 0 || p > Length)
            continue;
        for (int k = 0; k < FieldsPerHole - 1; ++k)
            out += f.at(h + k).trimmed() + u',';
        out += QString::number(p) + u',';
    }
    return out;
}

// Changes the location field of each hole to Length minus itself: "100,500," in a length of 3000
// becomes "100,2500,". The order of the holes and their sizes stay, and the closing comma is put
// back so the text keeps the form it has elsewhere.
QString mirrorHoles(const QString& Holes, int FieldsPerHole, int Length)
{
    QStringList f = Holes.split(u',', Qt::SkipEmptyParts);
    for (int h = FieldsPerHole - 1; h < f.size(); h += FieldsPerHole)
        f[h] = QString::number(Length - KelvraCompString::Str_to_Real(f.at(h)));
    return f.isEmpty() ? QString() : f.join(u',') + u',';
}

} // namespace

// The column is used by chooseMasterMark to pick a mark from the model's row. A result of 0 there
// means the pattern has no column of its own and the beam has to be designed in windows.
int BeamandLintelRules::MasterMarkColumn(const QString& Spans)
{
    return JoistPropertiesRules::ConfigurationField(Spans);
}

int BeamandLintelRules::SupportCount(const QString& Spans)
{
    const QList<int> a = spanValues(Spans);
    if (a.isEmpty())
        return 0;
    // A row of n spans has n + 1 supports, and each cantilever end takes one away. "3000 2400"
    // gives 2 + 1 = 3, and "-600 3000 -600" gives 3 + 0 - 1 = 2.
    return int(a.size()) + (a.last() >= 0 ? 1 : 0) - (a.first() < 0 ? 1 : 0);
}

// Each entry ends with '~' and starts with its location, which is the one field changed. With
// Offset 1000 the entry "1500,2.0,~" becomes "500,2.0,~". Empty fields are not skipped within an
// entry, so its closing comma survives the rejoin. Loads on either border of the window are kept.
QString BeamandLintelRules::LoadsInside(const QString& Loads, int Offset, int Length)
{
    QString out;
    for (const QString& entry : Loads.split(u'~', Qt::SkipEmptyParts)) {
        QStringList f = entry.split(u',');
        const double p = KelvraCompString::Str_to_Real(f.value(0)) - Offset;
        if (p < 0 || p > Length)
            continue;
        f[0] = QString::number(p);
        out += f.join(u',') + u'~';
    }
    return out;
}

int BeamandLintelRules::ReactionLocation(int Location, int MemberLength)
{
    // A reaction placed beyond the member is moved to its far end: 6500 on a member of 6000 gives
    // 6000. Other locations pass through unchanged.
    return std::abs(Location) > MemberLength ? MemberLength : Location;
}

// The window number i counts from 1 and takes the words i to i + 2. For "3000 2400 3600 3000" and
// i = 2 the window is "2400 3600 3000", its Offset 3000 and its Length 9000. Loads and holes are
// moved by the same Offset, so everything in the window is measured from the window's own start.
BeamWindow BeamandLintelRules::CutWindow(const QString& Spans, int i, const QString& Loads, const QString& Round,
                                         const QString& Square, const QString& Oval, const QList<int>& Supports)
{
    const QList<int> a = spanValues(Spans);
    BeamWindow W;
    const QList<int> words = a.mid(i - 1, 3);
    W.Spans = spanText(words);
    W.Offset = lengthOf(a.mid(0, i - 1));
    W.Length = lengthOf(words);
    W.Loads = LoadsInside(Loads, W.Offset, W.Length);
    W.Round = holesInside(Round, 2, W.Offset, W.Length);
    W.Square = holesInside(Square, 3, W.Offset, W.Length);
    W.Oval = holesInside(Oval, 3, W.Offset, W.Length);
    // the window's first support: the one before word i (a first
    // cantilever has none)
    const int first = (i == 1 && !a.isEmpty() && a.first() < 0) ? 0 : i - 1 - (a.value(0) < 0 ? 1 : 0);
    W.Supports = Supports.mid(std::max(0, first));
    return W;
}

// Turns the window end for end so that a model for the opposite pattern can serve it. The length
// does not change, so each location p becomes Length - p: a load at 500 in a window of 9000 moves
// to 8500. Spans, loads, holes and supports must turn together, or the loads would sit on the
// wrong spans. Reversed tells designInWindows to turn the reactions back afterwards.
void BeamandLintelRules::MirrorWindow(BeamWindow& W)
{
    QList<int> a = spanValues(W.Spans);
    std::reverse(a.begin(), a.end());
    W.Spans = spanText(a);
    QString loads;
    for (const QString& entry : W.Loads.split(u'~', Qt::SkipEmptyParts)) {
        QStringList f = entry.split(u',');
        f[0] = QString::number(W.Length - KelvraCompString::Str_to_Real(f.value(0)));
        loads += f.join(u',') + u'~';
    }
    W.Loads = loads;
    W.Round = mirrorHoles(W.Round, 2, W.Length);
    W.Square = mirrorHoles(W.Square, 3, W.Length);
    W.Oval = mirrorHoles(W.Oval, 3, W.Length);
    std::reverse(W.Supports.begin(), W.Supports.end());
    W.Reversed = !W.Reversed;
}

// The text has one word per load case, each with comma-separated values by support. FirstSupport
// is the member's number, from 1, of the window's first support. For a member of four spans
// without cantilevers, window 1 fills supports 1 to 3; window 2 starts at support 2, and its third
// and fourth values go to supports 4 and 5.
void BeamandLintelRules::MergeWindowReactions(QList<QStringList>& PerCase, const QString& WindowReactions,
                                              int FirstSupport, bool FirstWindow, bool LastWindow)
{
    const QStringList cases = WindowReactions.split(u' ', Qt::SkipEmptyParts);
    for (int k = 0; k < cases.size(); ++k) {
        // Cases are matched by position, so the list grows until case k exists.
        while (PerCase.size() <= k)
            PerCase.append(QStringList());
        QStringList& out = PerCase[k];
        const QStringList values = cases.at(k).split(u',', Qt::SkipEmptyParts);
        for (int s = 0; s < values.size(); ++s) {
            // the first window gives its first three supports, every later
            // one its third, the last one also the rest
            const bool take = (FirstWindow && s < 3) || s == 2 || (LastWindow && s >= 2);
            if (!take)
                continue;
            const int position = FirstSupport - 1 + s;
            // Places not reached yet are filled with "0.00", so each value stays at the index of
            // its support.
            while (out.size() <= position)
                out.append(QStringLiteral("0.00"));
            out[position] = values.at(s);
        }
    }
}

QString BeamandLintelRules::ReactionsText(const QList<QStringList>& PerCase)
{
    QStringList words;
    // An empty case is written as a lone comma. Without it the word would vanish when the text is
    // split at blanks, and the later cases would move up by one.
    for (const QStringList& c : PerCase)
        words << (c.isEmpty() ? QStringLiteral(",") : c.join(u',') + u',');
    return words.join(u' ');
}

// Shares the area in proportion to the reactions of the first load case. An area of 12 with
// reactions "1.00,3.00,2.00," on three supports gives "2.00 6.00 4.00 ". The words stand in
// support order, which addReference relies on when it picks one by reaction number.
QString BeamandLintelRules::SplitSupportedArea(double Area, const QString& Reactions, int Supports)
{
    const QStringList first = Reactions.split(u' ', Qt::SkipEmptyParts).value(0).split(u',');
    double sum = 0;
    for (int s = 0; s < Supports; ++s)
        sum += KelvraCompString::Str_to_Real(first.value(s));
    QString out;
    for (int s = 0; s < Supports; ++s) {
        // With reactions that add up to 0 there is no proportion to use, so the area is divided
        // equally instead of dividing by zero.
        const double share = sum == 0 ? Area / Supports : Area * KelvraCompString::Str_to_Real(first.value(s)) / sum;
        out += QString::number(share, 'f', 2) + u' ';
    }
    return out;
}

int BeamandLintelRules::EndBearingForCheck(int BearingKind, int SupportWidth, bool Parallel, int OverhangLength,
                                           int SpecificLength)
{
    // A parallel support is decided first, so the bearing kind has no effect there.
    if (Parallel)
        return OverhangLength;
    switch (BearingKind) {
    case 3:
        return SpecificLength;
    case 2:
        return SupportWidth;
    case 1:
        // Integer division: a support of 90 gives 45. Any kind outside 1 to 3 gives 0, which
        // checkSupportBearing takes as nothing to check.
        return SupportWidth / 2;
    default:
        return 0;
    }
}

bool BeamandLintelRules::BearingWithinCapacity(double Ratio, int Capacity)
{
    return DesignCalc::WithinDesignCapacity(Ratio, Capacity);
}

QString BeamandLintelRules::FrameLabelWithArea(const QString& LoadedLabel, double AreaSupported)
{
    // One decimal is written, so an area of 12.34 on the label "A" gives "A+12.3". It must be
    // given the label as loaded; one that already carries an area would collect a second term.
    return LoadedLabel + u'+' + QString::number(AreaSupported, 'f', 1);
}

bool BeamandLintelRules::chooseMasterMark(const QString& Spans)
{
    // The old mark is cleared first, so an empty master mark afterwards shows that no model was
    // found. True alone does not mean a model is loaded: a pattern that needs windows also returns
    // true, with the mark still empty and m_windows set.
    m_design->PutMasterMark(QString());
    const QList<int> a = spanValues(Spans);
    const int column = MasterMarkColumn(Spans);
    if (column == 0) {
        m_windows = true;
        return true;
    }
    const QString master =
        KelvraCompString::ExtractCommaWord(m_in.Context.ModelMarks.value(modelIndex()), column).trimmed();
    m_design->PutMasterMark(master);
    // The pattern has a column but the model has no mark in it. m_windows is left as it was, so
    // the caller sees neither a model nor a need for windows.
    if (master.isEmpty())
        return false;
    const bool loaded =
        TakeoffDialogServices::designServices().LoadMasterMark(m_in.Context, *m_design, master, *m_member, false);
    // the label as the model gives it; a load that kept the label this run
    // wrote keeps the one it was written from
    const QString label = m_member->GetFrameLabel();
    if (!m_frameLabelKnown || label != m_writtenFrameLabel)
        m_loadedFrameLabel = label;
    m_frameLabelKnown = true;
    return loaded;
}

// Returns false so that a caller can show the message and report failure in one statement. The
// other labels are hidden so that none from an earlier run stays beside it.
bool BeamandLintelRules::notCalculated()
{
    CalcLabel[0] = {QStringLiteral("NOT CALCULATED"), JoistResultLine::LineColour::Black, true};
    for (int i = 1; i < 5; ++i)
        CalcLabel[i].Shown = false;
    UnableToCalcLabel.Shown = false;
    UnableToDesignLabel.Shown = false;
    ReactionsConsideredLabel.Shown = false;
    return false;
}

void BeamandLintelRules::addReference(BeamAppliedLoads& A, const QString& Mark, int Number, int Location, int Floor,
                                      int Length)
{
    TTakeoffElementData& E = job().GetElementData();
    const TElemenData* other = nullptr;
    // A floor beam is looked for before a lintel, so it wins if both carry the mark. Either search
    // moves the element cursor away from the member being designed, and buildAppliedLoads puts it
    // back when it has finished.
    if (E.SetFloorBeamMark(Mark, Floor))
        other = E.GetFloorBeamPtr();
    else if (E.SetLintelsMark(Mark, Floor))
        other = E.GetLintelsPtr();
    if (!other || Number < 1)
        return;
    const QStringList cases = other->Reactions.split(u' ', Qt::SkipEmptyParts);
    // Numbers count from 1. A number beyond the supports of the first case adds nothing to any of
    // the strings, so loads, headings and factors keep the same number of '~' entries.
    if (cases.isEmpty() || cases.first().split(u',', Qt::SkipEmptyParts).size() < Number)
        return;
    const QStringList headings = other->LCStr.split(u',');
    const QStringList factors = other->LoadFactorStr.split(u',');
    // The entry is the location followed by one value per load case. With Reactions "1.20,3.40,
    // 0.80,2.10,", Number 2 and Location 1500, the entry is "1500,3.40,2.10,~".
    A.Loads += QString::number(ReactionLocation(Location, Length)) + u',';
    for (int j = 0; j < cases.size(); ++j) {
        A.Loads += cases.at(j).split(u',').value(Number - 1) + u',';
        A.Headings += headings.value(j) + u',';
        A.Factors += factors.value(j) + u',';
    }
    A.Loads += u'~';
    A.Headings += u'~';
    A.Factors += u'~';
    // The carried member's area at this support is added to the total, which calculateSpanSet
    // later puts on the frame label.
    A.AreaSupported +=
        KelvraCompString::Str_to_Real(other->ReactionAreaSupported.split(u' ', Qt::SkipEmptyParts).value(Number - 1));
}

// Collects the reactions of the carried members into three parallel texts: first those on the same
// floor, then those from other levels or member files. Each '~' entry of the loads has its partner
// at the same place in the headings and factors, so the three must be extended together.
BeamAppliedLoads BeamandLintelRules::buildAppliedLoads()
{
    BeamAppliedLoads A;
    const TElemenData* P = element();
    if (!P)
        return A;
    // A copy, because addReference moves the cursor that element() follows while these lists are
    // still being read.
    const TElemenData e = *P;
    const int length = lengthOf(spanValues(m_spans));
    // The blank between the two lists keeps the last reference of one from running into the first
    // of the other. A reference reads mark, number, location.
    const QStringList refs = (e.AppliedReactions + u' ' + e.AppliedReactionsAtSupport_).split(u' ', Qt::SkipEmptyParts);
    for (const QString& ref : refs) {
        const QStringList f = ref.split(u',');
        addReference(A, f.value(0), f.value(1).toInt(), f.value(2).toInt(), m_in.Floor, length);
    }
    const TakeoffDialogContext& c = m_in.Context;
    QList<TApplyReactionFromOtherLevelRecord> levels = e.ApplyReactionFromOtherLevel_;
    bool pathChanged = false;
    for (TApplyReactionFromOtherLevelRecord& r : levels) {
        // A level that is a floor of this job is read from the job itself. Any other level, such
        // as 0, needs a member file, and an entry without one is passed over.
        if (r.Level >= 1 && r.Level <= job().GetNumberOfFloors()) {
            addReference(A, r.MemberMark, r.ReactionNumber, r.Location, r.Level, length);
            continue;
        }
        if (r.KelvraCompFile.isEmpty())
            continue;
        QString file = r.KelvraCompFile;
        if (!QFileInfo::exists(file)) {
            // A stored path that no longer exists is tried again under the same file name in the
            // job's folder. If it is found there, the new path is noted so it can be kept for the
            // next run.
            const QString inJob = c.FPath + QFileInfo(file).fileName();
            if (QFileInfo::exists(inJob)) {
                file = inJob;
                r.KelvraCompFile = inJob;
                pathChanged = true;
            }
        }
        if (!QFileInfo::exists(file)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Unable to find file \"") + r.KelvraCompFile
                                             + QStringLiteral("\" to apply reaction from mark \"") + r.MemberMark
                                             + QStringLiteral("\"."));
            // Only this reaction is left out after the message; the others are still applied.
            continue;
        }
        TKelvracompData other;
        const QFileInfo info(file);
        if (!other.LoadAMark(mct(), info.absolutePath() + u'/', info.completeBaseName(), r.MemberMark, nullptr,
                             nullptr))
            continue;
        QString loads = QString::number(ReactionLocation(r.Location, length)) + u',';
        QString headings, factors;
        // the factors of the design method the reactions were worked in
        const int strengthSet = other.GetDesignInLimitState(true) ? 2 : 1;
        for (int k = 1; k <= 15; ++k) {
            const double v = other.GetActualReacts(r.ReactionNumber, k, LA_Xaxis_);
            // A zero reaction is left out of all three texts at once, so the nth load value still
            // matches the nth heading and the nth factor.
            if (v == 0)
                continue;
            loads += QString::number(v, 'f', 2) + u',';
            headings += other.GetAppliedLoadCombHeading(k, false) + u',';
            // The two factors of a case share one comma field, with a blank between them.
            factors += QString::number(other.GetAppliedLoadModFactors(strengthSet, k, 1), 'f', 2) + u' '
                       + QString::number(other.GetAppliedLoadModFactors(strengthSet, k, 2), 'f', 2) + u',';
        }
        A.Loads += loads + u'~';
        A.Headings += headings + u'~';
        A.Factors += factors + u'~';
    }
    // The corrected paths are written to the element itself, because levels is a copy. The cursor
    // must be back on the member first, or another member would receive them.
    if (pathChanged && position())
        element()->ApplyReactionFromOtherLevel_ = levels;
    position();
    return A;
}

int BeamandLintelRules::supportWidth(int SupportMark) const
{
    // the supports of one opening do not change while it designs
    const auto known = m_supportWidths.constFind(SupportMark);
    // The width is kept by support mark, so a support asked for again costs no second lookup. The
    // lookup is followed by position(), since it works on the job's shared data.
    if (known != m_supportWidths.cend())
        return *known;
    const int width = MemberSupports::BearingWidth(mct(), m_in.Context, job(), m_in.Floor, SupportMark);
    position();
    m_supportWidths.insert(SupportMark, width);
    return width;
}

int BeamandLintelRules::endBearing(bool Right) const
{
    if (!position())
        return 0;
    // Copied before supportWidth is called, because a lookup there can move the cursor the element
    // is read through.
    const TElemenData e = *element();
    const int width = supportWidth(Right ? e.RightBearMark : e.LeftBearMark);
    return Right ? EndBearingForCheck(e.FullBearingRight, width, e.RightParallel, e.OHLengthRight,
                                      e.SpecificBearingLengthRight)
                 : EndBearingForCheck(e.FullBearingLeft, width, e.LeftParallel, e.OHLengthLeft,
                                      e.SpecificBearingLengthLeft);
}

// Checks one support for the member and, if it has a top plate, for the plate as well, and returns
// the highest ratio of each with its load case. Whatever cannot be checked keeps a ratio of 0,
// which bearingChecks never picks, as it looks for a greater value. It must run after a
// calculation, because it reads that calculation's data and the reactions on m_design.
BeamandLintelRules::SupportBearing BeamandLintelRules::checkSupportBearing(int, int SupportNumber, bool EndSupport,
                                                                           int Pieces, int PieceWidth,
                                                                           int BearingWidth, const QString& PlateGrade,
                                                                           const QString& PlateMaterial)
{
    SupportBearing out;
    if (BearingWidth <= 0)
        return out;
    const TakeoffDialogContext& c = m_in.Context;
    // This is the length passed to the strength check for its factor; the real BearingWidth is
    // passed separately.
    const int factorLength = EndSupport ? 150 : BearingWidth;
    const int category = m_design->GetStructuralCategory();
    // the member's own factors, load data and strengths of the calculation
    // just made, in the design method it was made in; without them there
    // is nothing to check against
    const TMemData* own = m_calc ? m_calc->GetXPMDta() : nullptr;
    TDynamicLoadData* loads = m_calc && m_calc->GetXDynamicLoadData() ? m_calc->GetXDynamicLoadData().get() : nullptr;
    if (!own || !loads)
        return out;
    const bool limitState = own->UseLS_;
    const QString strength = limitState ? QStringLiteral("LS1") : QStringLiteral("PS1");
    // Runs through the 15 load cases and raises Ratio and Case when a case is worse than those
    // before. Equal ratios keep the earlier case.
    auto check = [&](const WorkStressRec& Basic, const WorkStressRec& Capacity, int Members, int MemberWidth,
                     double& Ratio, int& Case) {
        for (int k = 1; k <= 15; ++k) {
            const double R = m_design->GetReaction(SupportNumber, k);
            // A case without a positive reaction does not press on the support, so there is no
            // bearing to check.
            if (R <= 0)
                continue;
            // Each case starts from a fresh copy, as K_[1] depends on the case and the check gets
            // pointers to these values. The calculation's own data stays as it was.
            TMemData mem = *own;
            bool error = false;
            mem.K_[1] = loads->GetK1(k, strength, error);
            WorkStressRec basic = Basic;
            WorkStressRec capacity = Capacity;
            TimberAxis A;
            A.Mct = mct();
            A.DataPath = c.SystemPath;
            A.Mem = &mem;
            A.Loads = loads;
            A.Basic = &basic;
            A.Capacity = &capacity;
            bool halt = false;
            const BearingResult b = CheckBearingStrength(A, k, R, factorLength, Members, BearingWidth, MemberWidth, halt);
            // Stops the remaining cases but keeps the highest ratio found so far.
            if (halt)
                return;
            if (b.Ratio > Ratio) {
                Ratio = b.Ratio;
                Case = k;
            }
        }
    };
    check(m_calc->GetBasicWS(), m_calc->GetCapacityFactors(), Pieces, PieceWidth, out.MemberRatio, out.MemberCase);
    // Without a plate grade the member result is the whole answer.
    if (PlateGrade.isEmpty())
        return out;
    // the top plate: its grade's strengths of the same design method, read
    // once an opening for a section of 45 x 90
    const QString key = PlateGrade + u'|' + PlateMaterial + u'|' + QString::number(category) + u'|'
                        + QString::number(limitState);
    // The key holds everything the strengths vary with here: grade, material, category and design
    // method. A change of category or method therefore reads new strengths instead of reusing the
    // old ones.
    auto known = m_basicStresses.find(key);
    if (known == m_basicStresses.end()) {
        auto P = std::make_shared<BasicStressParams>();
        P->DataPath = c.SystemPath;
        P->Species = PlateMaterial;
        P->Width = 45;
        P->Depth = 90;
        P->LimitState = limitState;
        SetBasicWorkingStresses(mct(), category, PlateGrade, *P);
        known = m_basicStresses.insert(key, P);
    }
    const BasicStressParams& P = **known;
    // A failed read is stored too, so it is not tried again for the same key; the plate is then
    // left unchecked.
    if (!P.Halted)
        check(P.Basic, P.Capacity, 1, 45, out.PlateRatio, out.PlateCase);
    return out;
}

// Finds the width and plate of each support, checks them all, and keeps the worst member ratio and
// the worst plate ratio. The design's result is changed at the end, and only if one of these is
// higher than the stress ratio already there.
void BeamandLintelRules::bearingChecks(const QList<int>& Supports, bool Windows)
{
    const TakeoffDialogContext& c = m_in.Context;
    TTakeoffData& J = job();
    const int n = pieces();
    const int width = GetMaterialWidth(mct(), c.SystemPath, m_design->GetTimber(),
                                       QString::number(m_design->GetWidth()), m_design->GetGrade(), 1);
    double memberRatio = 0, plateRatio = 0;
    int memberCase = 0, plateCase = 0, memberSupport = 0, plateSupport = 0;
    QString plateGradeOfMax;
    const int count = int(Supports.size());
    for (int s = 0; s < count; ++s) {
        const int mark = Supports.at(s);
        int bearing = 0;
        QString grade, material;
        // What is kept is the support's own width, before the end rule below replaces it. The same
        // support can then be reused where it is not an end.
        const auto known = m_supportBearings.constFind(mark);
        if (known != m_supportBearings.cend()) {
            bearing = known->Width;
            grade = known->Grade;
            material = known->Material;
        } else {
            // A blank grade or "NONE" in any letter case means no plate, and the empty result
            // makes checkSupportBearing skip the plate check.
            auto plateOf = [](const QString& g) {
                return g.trimmed().isEmpty() || g.trimmed().compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0
                           ? QString()
                           : g.trimmed();
            };
            // The mark is tried as external wall, internal wall, floor beam or lintel, then post,
            // and the first match decides. An external wall bears on its internal part alone. If
            // nothing matches, the width stays 0 and an inner support is not checked.
            if (J.GetTakeoffWallData().SetExternalLBWall(mark, m_in.Floor)) {
                int ext = 0, cavity = 0, internal = 0;
                QString plate;
                GetExtWallDimensions_(ext, cavity, internal, c.SystemPath, c.DataBaseSystemPath,
                                      c.OrigionalDataBaseSystemPath, J.GetTakeoffWallData().GetExternalWallType(), false,
                                      plate);
                bearing = internal;
                grade = plateOf(plate);
            } else if (J.GetTakeoffWallData().SetInternalLBWall(mark, m_in.Floor)) {
                QString plate;
                GetIntWallDimensions_(bearing, c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath,
                                      J.GetTakeoffWallData().GetInternalWallType(), false, plate);
                grade = plateOf(plate);
            } else if (J.GetElementData().SetFloorBeam(mark, m_in.Floor) || J.GetElementData().SetLintels(mark, m_in.Floor)) {
                TTakeoffElementData& E = J.GetElementData();
                // The condition above may have stopped at either search, so the floor beam is
                // tried again to learn which pointer is the right one.
                const TElemenData* P = E.SetFloorBeam(mark, m_in.Floor) ? E.GetFloorBeamPtr() : E.GetLintelsPtr();
                bearing = KelvraCompString::Str_to_Int(P->Width);
                grade = P->Grade;
                material = P->Material;
            } else if (J.SetPosts(mark, m_in.Floor)) {
                // The smaller side of the post is taken. No grade is set, so there is no plate
                // check.
                bearing = std::min(J.GetPostsDepth(), J.GetPostsWidth());
            }
            // These grades come without a material when they are read from a wall, and the
            // strength lookup needs one.
            if (material.isEmpty()
                && (grade == QLatin1String("MGP10") || grade == QLatin1String("MGP12") || grade == QLatin1String("MGP15")))
                material = QStringLiteral("MGP");
            m_supportBearings.insert(mark, {bearing, grade, material});
        }
        const bool end = s == 0 || s == count - 1;
        // At the ends the width comes from the member's own bearing settings. A single support
        // counts as the left end.
        if (s == 0)
            bearing = endBearing(false);
        else if (s == count - 1)
            bearing = endBearing(true);
        position();
        const SupportBearing b = checkSupportBearing(mark, s + 1, end, n, width, bearing, grade, material);
        // Only a greater ratio replaces the one held, so the lowest support number is reported
        // when two are equal.
        if (b.MemberRatio > memberRatio) {
            memberRatio = b.MemberRatio;
            memberCase = b.MemberCase;
            memberSupport = s + 1;
        }
        if (b.PlateRatio > plateRatio) {
            plateRatio = b.PlateRatio;
            plateCase = b.PlateCase;
            plateSupport = s + 1;
            plateGradeOfMax = grade;
        }
    }
    const int capacity = m_design->GetDesignCapacity();
    // With three supports the texts are "at LH support", "at support number 2 (internal)" and "at
    // RH support".
    auto where = [&](int support, bool windowsInternal) {
        if (support == 1)
            return QStringLiteral("at LH support");
        if (support != count || windowsInternal)
            return QStringLiteral("at support number ") + QString::number(support) + QStringLiteral(" (internal)");
        return QStringLiteral("at RH support");
    };
    // Makes the bearing result the governing one on the design. It also runs when the ratio is
    // still within capacity: the member then stays OK and only the ratio, case and action change.
    // The red location line appears only when the capacity is exceeded.
    auto fail = [&](double ratio, int lc, int support, bool bearingFailure, const QString& plate, bool windows) {
        TDesignRecord r = m_design->GetDesignDataRecord();
        r.StressRatio_ = ratio;
        m_design->PutDesignDataRecord(r);
        const bool ok = BearingWithinCapacity(ratio, capacity);
        m_design->PutMemberOK(ok);
        m_design->PutFailCaseNum(lc);
        m_design->PutFailActionType(bearingFailure ? LatBearing : SupportCrushing);
        m_design->PutSupportCrushingFailure(!ok);
        m_design->PutBearingFailure(bearingFailure);
        m_design->PutTopPlateGrade(plate);
        DesignStatusLabels labels;
        TakeoffDialogServices::designServices().SetDesignStatusLabels(*m_design, labels);
        if (!labels.Status.isEmpty())
            CalcLabel[0].Text = labels.Status;
        if (!ok)
            CalcLabel[2] = {where(support, windows), JoistResultLine::LineColour::Red, true};
    };
    // The member comes first and fail may raise the ratio, so the plate is compared with the new
    // value. With 0.80 on the design, 0.95 for the member and 0.90 for the plate, the member
    // result stands.
    if (m_design->GetStressRatio() < memberRatio)
        fail(memberRatio, memberCase, memberSupport, true, QString(), Windows);
    if (m_design->GetStressRatio() < plateRatio)
        fail(plateRatio, plateCase, plateSupport, false, plateGradeOfMax, false);
}

// Passes one set of spans with its loads and holes to the design service, shows the status, then
// runs the bearing checks. It serves the whole member as well as one window. On false the three
// output texts are left untouched, while the labels already show the new status.
bool BeamandLintelRules::calculateSpanSet(const QString& Spans, const QString& Round, const QString& Square,
                                          const QString& Oval, const QList<int>& Supports,
                                          const BeamAppliedLoads& Applied, QString& Reactions, QString& Headings,
                                          QString& Factors, bool Windows, bool ResultsView)
{
    Q_UNUSED(ResultsView);
    const TakeoffDialogContext& c = m_in.Context;
    // 1
    m_design->PutRoundHole(Round);
    m_design->PutSquareHole(Square);
    m_design->PutOvalHole(Oval);
    // Categories count from 1; a text that is not in the list gives 0.
    m_design->PutStructuralCategory(int(StructuralCategorySelect.items.indexOf(StructuralCategorySelect.text)) + 1);
    // 2: the area term goes on the label as the model gave it, once
    if (!m_frameLabelKnown) {
        m_loadedFrameLabel = m_member->GetFrameLabel();
        m_frameLabelKnown = true;
    }
    if (Applied.AreaSupported != 0) {
        // Built from the loaded label, so repeated runs and windows replace the area term instead
        // of adding another. The written label is remembered so that chooseMasterMark can
        // recognise it.
        m_writtenFrameLabel = FrameLabelWithArea(m_loadedFrameLabel, Applied.AreaSupported);
        m_member->PutFrameLabel(m_writtenFrameLabel);
    }
    if (TElemenData* e = element())
        e->MemberPitch = m_design->GetPitch();
    // 3
    QString spans = Spans;
    // Applies to two spans flagged as swapped: "3000 2400" goes to the design as "2400 3000".
    if (m_design && element() && element()->SpansSwaped && spanValues(Spans).size() == 2) {
        QList<int> a = spanValues(Spans);
        std::reverse(a.begin(), a.end());
        spans = spanText(a);
    }
    m_design->PutSpanString(spans);
    // Cleared because bearingChecks sets a plate grade only when a bearing result governs, and one
    // from an earlier run would otherwise remain.
    m_design->PutTopPlateGrade(QString());
    // 4: mark, size and capacity from the controls
    QString depth, width, grade, finish;
    int number = 1;
    readSize(depth, width, grade, finish, number);
    m_design->PutMark(MarkEdit);
    m_design->PutTimber(VanrSelectTimber.text);
    m_design->PutGrade(grade);
    int d = KelvraCompString::Str_to_Int(depth), w = KelvraCompString::Str_to_Int(width);
    // A manufactured timber is chosen by code, so its depth and width are looked up from that
    // code.
    if (VanrIBeamPanel.visible && !VanrLVLPanel.visible)
        GetIBeamDimensions(mct(), d, w, c.SystemPath, VanrSelectTimber.text, VanrIBeamCodeEdit.text);
    m_design->PutDepth(d);
    m_design->PutWidth(w);
    m_design->PutNumberOf(number);
    m_design->PutDesignCapacity(StressRatioEdit.value);
    // A tick in a hidden box does not count as treated.
    m_design->PutLOSPTreated(LOSPTreatedEdit.visible && LOSPTreatedEdit.checked);
    m_design->PutTreatmentclass(GetSelectedTreateMentNumber(TreatmentclassSelect));
    BeamSpanSetInputs in;
    in.AppliedLoads = Applied.Loads;
    in.AppliedHeadings = Applied.Headings;
    in.AppliedFactors = Applied.Factors;
    in.EndBearing = element() ? element()->EndBearingLength : 0;
    in.InternalBearing = m_minInternal;
    in.UseEuroCode = c.ClientData && c.ClientData->GetUseEuroCodeDynamicCheckEquations();
    // Kept before CalcData is set, so the stored copy does not receive the pointer to this run's
    // calculation data.
    m_lastSpanSet = in;
    in.CalcData = m_calc.get();
    DesignStatusLabels labels;
    BeamSpanSetResults out;
    const bool calculated =
        TakeoffDialogServices::designServices().CalculateBeamSpanSet(c, *m_design, *m_member, in, labels, out);
    // Stays set once any window has too many combinations; CalculateBeam resets it at the start of
    // a pass.
    m_unableToCalculate = m_unableToCalculate || out.TooManyCombinations;
    CalcLabel[0] = {labels.Status.isEmpty() ? QStringLiteral("NOT CALCULATED") : labels.Status,
                    labels.StatusOK ? JoistResultLine::LineColour::Teal : JoistResultLine::LineColour::Red, true};
    CalcLabel[1] = {labels.Load, CalcLabel[0].Colour, !labels.Load.isEmpty()};
    CalcLabel[2].Shown = false;
    CalcLabel[3] = {labels.Extra, CalcLabel[0].Colour, !labels.Extra.isEmpty()};
    if (!calculated)
        return false;
    Reactions = out.Reactions;
    Headings = out.Headings;
    Factors = out.Factors;
    position();
    // 5 to 8
    bearingChecks(Supports, Windows);
    position();
    return true;
}

// Cuts window i and loads a model for it, mirroring the window if its own pattern has none. True
// means that m_design holds the master mark for W as it is returned.
bool BeamandLintelRules::setUpWindow(int i, const BeamAppliedLoads& Applied, BeamWindow& W)
{
    const TElemenData e = *element();
    QList<int> supports;
    for (const QString& s : m_supports)
        supports << s.toInt();
    W = CutWindow(m_spans, i, Applied.Loads, e.RoundHoleStr, e.SquareHoleStr, e.OvalHoleStr, supports);
    bool windows = m_windows;
    // chooseMasterMark sets m_windows when a pattern has no column. Here that concerns the window
    // alone, so the whole member's flag is saved and put back on each way out.
    m_windows = false;
    if (!chooseMasterMark(W.Spans)) {
        m_windows = windows;
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Unable to load a model for the spans \"") + W.Spans
                                         + QStringLiteral("\". Contact Vantree Timber for further information."));
        return false;
    }
    const QList<int> a = spanValues(W.Spans);
    // Reached with an empty mark when the window's pattern has no column. If it ends in a
    // cantilever, the mirrored pattern, which starts with one, is tried. W is replaced only when
    // that finds a mark, so a failed attempt leaves the window as cut.
    if (m_design->GetMasterMark().isEmpty() && !a.isEmpty() && a.last() < 0) {
        BeamWindow reversed = W;
        MirrorWindow(reversed);
        m_windows = false;
        if (chooseMasterMark(reversed.Spans) && !m_design->GetMasterMark().isEmpty())
            W = reversed;
    }
    m_windows = windows;
    return !m_design->GetMasterMark().isEmpty();
}

// Designs each run of three neighbouring spans as its own beam and puts the reactions together for
// the whole member. Five spans give the windows 1 to 3. The window with the highest stress ratio
// governs and is calculated once more at the end, so that m_design and the labels show it and not
// merely the last window.
bool BeamandLintelRules::designInWindows(const BeamAppliedLoads& Applied, bool ResultsView)
{
    TElemenData* e = element();
    // The old results go first, so a run that stops early does not leave them looking current.
    e->Reactions.clear();
    e->LCStr.clear();
    e->LoadFactorStr.clear();
    const QList<int> a = spanValues(m_spans);
    const int w = int(a.size());
    if (w < 3)
        return notCalculated();
    double largest = 0;
    int governing = 0;
    bool all = true;
    QList<QStringList> perCase;
    for (int i = 1; i <= w - 2; ++i) {
        BeamWindow W;
        if (!setUpWindow(i, Applied, W)) {
            all = false;
            notCalculated();
            // One window without a model makes the whole beam not calculated, so the rest are not
            // tried.
            break;
        }
        QString reactions, headings, factors;
        BeamAppliedLoads windowLoads = Applied;
        windowLoads.Loads = W.Loads;
        if (!calculateSpanSet(W.Spans, W.Round, W.Square, W.Oval, W.Supports, windowLoads, reactions, headings,
                              factors, true, ResultsView))
            return false;
        // The ratio is read after the bearing checks, so a bearing failure can make a window
        // govern. On a tie the earlier window stays.
        if (m_design->GetStressRatio() > largest) {
            largest = m_design->GetStressRatio();
            governing = i;
        }
        // a reversed window's supports back into member order
        if (W.Reversed) {
            // Turns the values within each case, "1.0,2.0,3.0," becoming "3.0,2.0,1.0,", and
            // leaves the order of the cases alone. This has to happen before the merge, which
            // places values by position.
            QStringList cases = reactions.split(u' ', Qt::SkipEmptyParts);
            for (QString& c : cases) {
                QStringList v = c.split(u',', Qt::SkipEmptyParts);
                std::reverse(v.begin(), v.end());
                c = v.join(u',') + u',';
            }
            reactions = cases.join(u' ');
        }
        // Without a leading cantilever, window i starts at support i. With one, there is no
        // support at the free end, so window 1 and window 2 both start at support 1 and window 3
        // at support 2.
        const int first = (i == 1 && a.first() < 0) ? 1 : i - (a.first() < 0 ? 1 : 0);
        MergeWindowReactions(perCase, reactions, first, i == 1, i == w - 2);
        e = element();
        // Headings and factors are taken from the first window for the whole member.
        if (i == 1) {
            e->LCStr = headings;
            e->LoadFactorStr = factors;
        }
    }
    e = element();
    e->Reactions = ReactionsText(perCase);
    // A governing number of 0 means no window gave a ratio above 0, so there is none to show.
    if (!all || governing == 0)
        return notCalculated();
    BeamWindow W;
    if (!setUpWindow(governing, Applied, W))
        return notCalculated();
    QString reactions, headings, factors;
    BeamAppliedLoads windowLoads = Applied;
    windowLoads.Loads = W.Loads;
    return calculateSpanSet(W.Spans, W.Round, W.Square, W.Oval, W.Supports, windowLoads, reactions, headings,
                            factors, true, ResultsView);
}

// Runs the whole design: model, options, applied loads, holes, calculation, then storing the
// results on the element. A beam that carries others calls itself once more with SecondPass set,
// and that flag stops any further repeat. Size and supported area are stored after that second
// pass, so they come from the latest results.
bool BeamandLintelRules::CalculateBeam(bool SecondPass, bool ResultsView)
{
    const TakeoffDialogContext& c = m_in.Context;
    // 1
    const QString spans = m_spans;
    if (!position())
        return false;
    // Both flags are set along the way by chooseMasterMark and calculateSpanSet, so each pass has
    // to start with them off.
    m_windows = false;
    m_unableToCalculate = false;
    // 2
    if (!element()->ModelMark.isEmpty() && modelIndex() >= 0)
        chooseMasterMark(m_spans);
    bool result = false;
    // 3
    if (m_design->GetMasterMark().isEmpty() && !m_windows) {
        // There is neither a model for the pattern nor a reason to cut it into windows, so nothing
        // is designed and the stored results stay.
        notCalculated();
    } else {
        TElemenData* e = element();
        // 4
        e->AnalyseLoadsOnly = AnalyseLoadsOnlySelect;
        e->SteelToTimberDesign = chbSteelToTimberDesign;
        m_design->PutAnalyseMemberOnly(AnalyseLoadsOnlySelect);
        m_design->PutSteelToTimberDesign(chbSteelToTimberDesign);
        m_design->PutIgnoreIBeamPenetration(chbIgnoreIBeamPenetration);
        // 5
        const bool carries = !e->AppliedReactions.trimmed().isEmpty()
                             || !e->AppliedReactionsAtSupport_.trimmed().isEmpty()
                             || !e->ApplyReactionFromOtherLevel_.isEmpty();
        const BeamAppliedLoads applied = carries ? buildAppliedLoads() : BeamAppliedLoads();
        // Collecting the loads visits other members, so the cursor is put back and the pointer
        // read again. The same pair follows the other steps below that move through the job's
        // data.
        position();
        e = element();
        // 6
        const QString before = e->Reactions;
        m_design->PutAllowSpacingToBeEdited(true);
        // 7: the holes of the services crossing the member
        {
            QStringList services;
            TTakeoffData& J = job();
            if (J.SetServicedataToStart(m_in.Floor))
                do
                    services << QString::number(J.GetServiceDataPtr()->SearchMark);
                while (J.SetNextServiceData());
            position();
            e = element();
            QString square, round, oval;
            bool tooLarge = false;
            // The holes are worked out from the services of this floor and the member's end
            // points, then stored on the element, where both the single run and the windows read
            // them.
            SetHoleStr_(QString(), e->StartActualCo_ord, e->EndActualCo_ord, J, false, services, m_in.Floor, square,
                        round, oval, tooLarge);
            position();
            e = element();
            e->SquareHoleStr = square;
            e->RoundHoleStr = round;
            e->OvalHoleStr = oval;
        }
        // 8
        if (m_windows) {
            result = designInWindows(applied, ResultsView);
        } else {
            QList<int> supports;
            for (const QString& s : m_supports)
                supports << s.toInt();
            QString reactions, headings, factors;
            result = calculateSpanSet(m_spans, e->RoundHoleStr, e->SquareHoleStr, e->OvalHoleStr, supports, applied,
                                      reactions, headings, factors, false, ResultsView);
            // Results are stored only after a successful calculation with the cursor on this
            // member. designInWindows stores its own as it goes.
            if (result && position()) {
                element()->Reactions = reactions;
                element()->LCStr = headings;
                element()->LoadFactorStr = factors;
            }
        }
        position();
        e = element();
        // 9
        m_design->PutMarkFromTakeoff(true);
        if (UnableToDesignLabel.Shown) {
            m_design->PutBeamSupportsBeamByOthers(true);
            m_design->PutUnableToDesign(true);
        } else if (!ReactionsConsideredLabel.Shown) {
            // While the label about considered reactions is shown, both flags keep the value they
            // had.
            m_design->PutBeamSupportsBeamByOthers(false);
            m_design->PutUnableToDesign(false);
        }
        // 10
        e->WebStiffeners = m_design->GetWebStiffner();
        e->CantileverReinforcement = m_design->GetCantileverReinForcement();
        e->NumCantileverReinforcements = m_design->GetNumCantReinforcement();
        // The flag is raised only when the reactions text differs from the one held before this
        // pass, so a repeat with the same outcome does not ask for new calculations.
        if (e->Reactions != before) {
            job().GetElementData().SetRecalcFlag(e->Mark, m_in.Floor);
            position();
            e = element();
        }
        // 11
        if (m_unableToCalculate) {
            // the words take the place of the size controls it hides
            UnableToCalcLabel = {QStringLiteral("This beam is supporting other beams. There are too many load "
                                                "combinations applied to this beam for LUMORA to calculate. Seek "
                                                "engineering advice on determining a suitable size for this beam."),
                                 JoistResultLine::LineColour::Black, true};
            UnableToDesignLabel.Shown = false;
            ReactionsConsideredLabel.Shown = false;
            for (int i = 0; i < 4; ++i)
                CalcLabel[i].Shown = false;
            VanrLVLPanel.visible = VanrIBeamPanel.visible = false;
            VanrAutoSelTimb.visible = VanrSelectTimber.visible = GeomBtn.visible = LoadsBtn.visible = false;
        }
        // 12
        if (!SecondPass && carries)
            CalculateBeam(true, ResultsView);
        // 13
        storeMemberSize(true);
        if (position()) {
            e = element();
            // Split by the reactions just stored. The count comes from the member's spans, so a
            // cantilever's free end gets no share.
            e->ReactionAreaSupported = SplitSupportedArea(m_design->GetAreaSupported(), e->Reactions,
                                                          SupportCount(m_spans));
            e->NeedsReCalculate_ = false;
        }
    }
    // 14
    const QList<int> a = spanValues(spans);
    const QString timber = m_design->GetTimber();
    // Checked last, so it overrides a design that passed. A negative first or last span is a
    // cantilever.
    if (!a.isEmpty() && (a.first() < 0 || a.last() < 0) && !timber.isEmpty()) {
        if (!m_camberOf.contains(timber)) {
            bool whole = false;
            // Only a glulam with a whole number above 0 as its camber counts as cambered; "0", a
            // blank or other text does not. The answer is kept by timber, so later runs need no
            // new lookup.
            const int camber =
                KelvraCompTimber::GetTimberGlueLam(mct(), c.SystemPath, timber)
                    ? KelvraCompTimber::GetTimberPreCamber(mct(), c.SystemPath, timber).trimmed().toInt(&whole)
                    : 0;
            m_camberOf.insert(timber, whole && camber > 0);
        }
        if (m_camberOf.value(timber)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral(
                "Camber glulam beam shall not be used for member with cantilever, please use straight beam."));
            return notCalculated();
        }
    }
    return result;
}
