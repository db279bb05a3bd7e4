/*
 * Calculates a member for each load combination, keeps the results per axis, and draws them as one
 * column per combination: applied loads on top, stress diagrams below. CalculateAll moves the
 * result lists out of the shared calculation data into the view's own slots, and Draw lends them
 * back through an Attached object while the drawing code reads them. Draw also records the click
 * rectangles that TargetAt looks up and the axis that ZoomTitle uses, so it has to run before
 * either. Print goes through the calculation printout on its own and reports how it ended.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompStressDiagramsRules.h"

#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "design/outputs/KelvraDrawMemberandLoads.h"
#include "design/outputs/KelvraResults1.h"
#include "design/outputs/KelvraResults2.h"
#include "engine/driver/MemberCalculation.h"
#include "engine/loads/CombinationLabels.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <algorithm>
#include <cmath>

namespace KelvraCompOutPutDialogs {

namespace {

// Rounded as the drawing's pixel arithmetic rounds: halves to even.
int roundEven(double v)
{
    // Relies on the default floating-point rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

int otherAxis(int Axis)
{
    return Axis == 2 ? 1 : 2;
}

// Returns the owning pointer itself by reference, so callers can move the list out or swap another
// one in. Axis 2 pairs the lateral load data with the YPN list, and any other value pairs the
// gravity load data with the XPN list; array number and list must come from the same axis.
std::unique_ptr<PointList>& locationSlot(TKelvraCompCalcData& c, int Axis, int LC)
{
    if (Axis == 2)
        return c.ResultPointers[static_cast<std::size_t>(
                                    TKelvraCompCalcData::GetArrayNumber(LC, c.LateralDynamicLoadData.get()))]
            .YPNStartLoc;
    return c.ResultPointers[static_cast<std::size_t>(
                                TKelvraCompCalcData::GetArrayNumber(LC, c.GravityDynamicLoadData.get()))]
        .XPNstartLoc;
}

std::unique_ptr<TCurLoadList>& loadSlot(TKelvraCompCalcData& c, int Axis, int LC)
{
    if (Axis == 2)
        return c.ResultPointers[static_cast<std::size_t>(
                                    TKelvraCompCalcData::GetArrayNumber(LC, c.LateralDynamicLoadData.get()))]
            .YPstartLoad;
    return c.ResultPointers[static_cast<std::size_t>(
                                TKelvraCompCalcData::GetArrayNumber(LC, c.GravityDynamicLoadData.get()))]
        .XPstartLoad;
}

std::unique_ptr<CritRec>& critSlot(TKelvraCompCalcData& c, int Axis)
{
    // There is one record per axis and none per combination, unlike the two slots above, so a
    // combination's record has to be saved before the next one is calculated.
    return Axis == 2 ? c.YTDes_CritResults : c.XTDes_CritResults;
}

TDynamicLoadData* axisLoads(TKelvraCompCalcData& c, int Axis)
{
    return Axis == 2 ? c.GetYDynamicLoadData().get() : c.GetXDynamicLoadData().get();
}

TMemData* axisMemData(const TKelvraCompCalcData& c, int Axis)
{
    return Axis == 2 ? c.GetYPMDta() : c.GetXPMDta();
}

} // namespace

int LoadDiagramHeight(int H)
{
    // The loads take two fifths of the height: H = 600 gives 240 pixels.
    return roundEven(0.4 * H);
}

int StressSlotHeight(int H, int v)
{
    // No diagrams means no slot, and the test also keeps the division below from dividing by zero.
    if (v <= 0)
        return 0;
    // The diagrams share the remaining three fifths: H = 600 with three diagrams gives 120 pixels
    // each, unless MaxSlotHeight is smaller.
    return std::min(roundEven(0.6 * H / v), MaxSlotHeight);
}

QString DiagramName(int DiagramType)
{
    switch (DiagramType) {
    case 0:
        return QStringLiteral("Axial Force");
    case 1:
        return QStringLiteral("Shear Force");
    case 2:
        return QStringLiteral("Moment");
    case 3:
        return QStringLiteral("Deflection");
    default:
        return QString();
    }
}

TStressDiagrams::TStressDiagrams(const StressDiagramsObjects& Objects, TKelvraCompCalcData& Calc)
    : m_objects(Objects), m_calc(Calc)
{
}

TStressDiagrams::~TStressDiagrams() = default;

void TStressDiagrams::Release()
{
    for (auto& axis : m_kept)
        for (Kept& k : axis)
            k = Kept{};
    // Rectangles and targets are dropped together, because a rectangle's number is a position in
    // m_targets and means nothing without it.
    NewKelvraGraf::DisposeRectData(m_rects);
    m_targets.clear();
}

void TStressDiagrams::keep(int Axis, int c)
{
    Kept& k = kept(Axis, c);
    const std::unique_ptr<CritRec>& crit = critSlot(m_calc, Axis);
    // The critical record is copied, so the calculation data keeps its own. The two lists below
    // are moved, which leaves their slots in the calculation data empty.
    k.Crit = crit ? std::make_unique<CritRec>(*crit) : nullptr;
    k.Locations = std::move(locationSlot(m_calc, Axis, c));
    k.Loads = std::move(loadSlot(m_calc, Axis, c));
}

void TStressDiagrams::CalculateAll()
{
    // Old results go first, so a view without a member ends up empty and does not show the
    // previous calculation.
    Release();
    if (!m_objects.Member)
        return;
    TKelvracompData& member = *m_objects.Member;
    TSystemData* system = m_objects.System;
    // System and settings may be null: without a system the limit state default is false, and
    // without settings the Australian code and empty paths are used.
    const bool defaultLS = system && system->GetDefaultDesignLimitState();
    const MaterialCodeTypeSet mct = m_objects.Settings ? m_objects.Settings->MaterialCodeType : mct_Australia;
    const QString lastPath = m_objects.Settings ? m_objects.Settings->GetLastDataPath() : QString();
    const QString lastName = m_objects.Settings ? m_objects.Settings->GetLastFileName() : QString();
    for (int c = 1; c <= NumCombinations; ++c) {
        bool xOn = false, yOn = false, halted = false;
        MemberCalculation::CalculateMember(mct, true, member.GetDesignInLimitState(defaultLS),
                                           system && system->GetLL_def(), false, m_objects.UseHalfLayEqn, true,
                                           false, c, member.GetCriticalStud(), xOn, yOn, halted, member,
                                           m_objects.Steel, m_objects.Timber, m_calc, m_objects.DataBasePath,
                                           lastPath, lastName, member.GetFrameCriticalElements(),
                                           m_objects.Application, m_objects.Screen, system);
        // both axes counted before either gives up its lists
        std::array<int, 2> v{};
        // Counting for one axis also reads the other axis's location list. If keep ran inside this
        // loop, axis 1 would already have moved its list away when axis 2 came to count.
        for (int axis : {1, 2}) {
            const int other = otherAxis(axis);
            const int u = OtherCombination(axis, c);
            KelvraResults2::TStressFlags flags{};
            // A partner number of 0 means that there is no combination on the other axis, so no
            // list is looked up.
            const PointList* otherPoints = u != 0 ? locationSlot(m_calc, other, u).get() : nullptr;
            v[static_cast<std::size_t>(axis - 1)] = KelvraResults2::GetNumstresses(
                c, u, flags, false, axisLoads(m_calc, other), axisLoads(m_calc, axis), axisMemData(m_calc, axis),
                otherPoints, locationSlot(m_calc, axis, c).get());
        }
        // An axis without stresses keeps nothing, and HasResults then answers false for that
        // combination.
        for (int axis : {1, 2})
            if (v[static_cast<std::size_t>(axis - 1)] != 0)
                keep(axis, c);
    }
}

bool TStressDiagrams::HasResults(int Axis, int c) const
{
    // The range test comes first, so a combination of 0 or one above NumCombinations gives false
    // and does not index the kept results.
    return c >= 1 && c <= NumCombinations && kept(Axis, c).Locations != nullptr;
}

const PointList* TStressDiagrams::Locations(int Axis, int c) const
{
    // The pointer does not own the list. It is good until Release or CalculateAll, and a
    // combination that is out of range or was not kept gives null.
    return c >= 1 && c <= NumCombinations ? kept(Axis, c).Locations.get() : nullptr;
}

const TCurLoadList* TStressDiagrams::Loads(int Axis, int c) const
{
    return c >= 1 && c <= NumCombinations ? kept(Axis, c).Loads.get() : nullptr;
}

const CritRec* TStressDiagrams::CriticalResults(int Axis, int c) const
{
    return c >= 1 && c <= NumCombinations ? kept(Axis, c).Crit.get() : nullptr;
}

int TStressDiagrams::OtherCombination(int Axis, int c) const
{
    // The heading labels swap places with the axis, so the result is the combination on the other
    // axis that goes with c. Callers treat 0 as no partner.
    return Axis == 2 ? CombinationLabels::GetYLCombNumber(m_calc.YHeadingLabel, m_calc.XHeadingLabel, c)
                     : CombinationLabels::GetYLCombNumber(m_calc.XHeadingLabel, m_calc.YHeadingLabel, c);
}

QString TStressDiagrams::Heading(int Axis, int c) const
{
    QString text;
    if (m_objects.Member)
        KelvraResults1::GetHeading(m_calc.LoadsAppliedXAxis, m_calc.LoadsAppliedYAxis, c, text, *m_objects.Member,
                                   Axis == 2 ? 2 : 1);
    return text;
}

// Lends kept results to the calculation data for as long as the object lives. It covers the loads
// of both axes for c, the locations of this axis for c and of the other axis for its partner, and
// this axis's critical record.
TStressDiagrams::Attached::Attached(TStressDiagrams& View, int Axis, int c)
{
    TKelvraCompCalcData& calc = View.m_calc;
    const int other = otherAxis(Axis);
    m_u = View.OtherCombination(Axis, c);
    m_loads.append(std::make_pair(&loadSlot(calc, 1, c), &View.kept(1, c).Loads));
    m_loads.append(std::make_pair(&loadSlot(calc, 2, c), &View.kept(2, c).Loads));
    m_locations.append(std::make_pair(&locationSlot(calc, Axis, c), &View.kept(Axis, c).Locations));
    if (m_u != 0)
        m_locations.append(std::make_pair(&locationSlot(calc, other, m_u), &View.kept(other, m_u).Locations));
    m_crit.append(std::make_pair(&critSlot(calc, Axis), &View.kept(Axis, c).Crit));
    // what the container held meanwhile is parked in the view's slot and
    // comes back on the way out
    for (auto& s : m_loads)
        std::swap(*s.first, *s.second);
    for (auto& s : m_locations)
        std::swap(*s.first, *s.second);
    for (auto& s : m_crit)
        std::swap(*s.first, *s.second);
}

TStressDiagrams::Attached::~Attached()
{
    // A swap undoes itself, so repeating the swaps in reverse order puts both sides back as they
    // were. Being in the destructor, this also happens when drawing throws.
    for (auto it = m_crit.rbegin(); it != m_crit.rend(); ++it)
        std::swap(*it->first, *it->second);
    for (auto it = m_locations.rbegin(); it != m_locations.rend(); ++it)
        std::swap(*it->first, *it->second);
    for (auto it = m_loads.rbegin(); it != m_loads.rend(); ++it)
        std::swap(*it->first, *it->second);
}

DiagramsLayout TStressDiagrams::Draw(KXCanvas& Canvas, int Axis, int H)
{
    // Anything but 2 counts as axis 1. The value is stored because ZoomTitle later needs the axis
    // that was drawn.
    m_axis = Axis == 2 ? 2 : 1;
    // Cleared before the early return, so a draw without a member or settings leaves no clickable
    // areas from the previous one.
    NewKelvraGraf::DisposeRectData(m_rects);
    m_targets.clear();
    DiagramsLayout layout;
    if (!m_objects.Member || !m_objects.Settings)
        return layout;
    TKelvracompData& member = *m_objects.Member;
    const int other = otherAxis(m_axis);
    // A zero or negative height is raised to 1 before the slot heights are worked out from it.
    H = std::max(H, 1);
    const int loadHeight = LoadDiagramHeight(H);
    int x = 0;
    int bottom = 0;
    auto addTarget = [&](const TRect& r, const DiagramTarget& t) {
        // Past MaxTargets a diagram is still drawn but cannot be clicked.
        if (m_targets.size() >= MaxTargets)
            return;
        // Appending first makes the new size the rectangle's number: the first target gets 1, and
        // TargetAt takes that 1 off again.
        m_targets.append(t);
        NewKelvraGraf::AddSelectRectData(r, static_cast<int>(m_targets.size()), QString(), m_rects);
    };
    for (int c = 1; c <= NumCombinations; ++c) {
        const int u = OtherCombination(m_axis, c);
        const PointList* points = Locations(m_axis, c);
        const PointList* otherPoints = u != 0 ? Locations(other, u) : nullptr;
        KelvraResults2::TStressFlags flags{};
        // Counted from the view's own lists, so it has to come before the Attached below, which
        // swaps them into the calculation data. A combination without kept results counts as 0 and
        // gets no column.
        const int v = points ? KelvraResults2::GetNumstresses(c, u, flags, false, axisLoads(m_calc, other),
                                                              axisLoads(m_calc, m_axis),
                                                              axisMemData(m_calc, m_axis), otherPoints, points)
                             : 0;
        if (v > 0) {
            // Until this block ends, the view's slots hold whatever the calculation data held
            // before, so Locations, Loads and CriticalResults must not be asked for these results
            // here.
            const Attached attached(*this, m_axis, c);
            DiagramColumn column;
            column.Combination = c;
            column.OtherCombination = u;
            column.Left = x;
            column.Stresses = v;
            // One state for the whole column: PlotLoads gets it first and DrawMemberDetails then
            // gets the same object for each diagram, while the next column starts afresh.
            KelvraDrawMemberandLoads::TDrawMemberState state;
            column.LoadRect = TRect{x, 0, x + ColumnWidth, loadHeight};
            KelvraDrawMemberandLoads::TPlotLoadsInput pl;
            pl.LC = c;
            pl.OtherLC = u;
            pl.Axis = m_axis;
            pl.UseColours = true;
            pl.Printing = false;
            pl.EndSpanFromEdge = m_objects.System && m_objects.System->GetEndSpanFromEdgeOfSupport();
            pl.CalcData = &m_calc;
            pl.CompData = &member;
            pl.TimberProp = m_objects.Timber;
            pl.SteelProp = m_objects.Steel;
            pl.SystemPath = m_objects.SystemPath;
            pl.PrinterName = m_objects.System ? m_objects.System->GetLineStyleName() : QString();
            pl.SystemData = m_objects.Settings;
            KelvraDrawMemberandLoads::PlotLoads(state, Canvas, nullptr, column.LoadRect, pl);
            addTarget(column.LoadRect, DiagramTarget{TargetKind::AppliedLoads, 0, c});
            bottom = std::max(bottom, column.LoadRect.Bottom);

            const int D = StressSlotHeight(H, v);
            column.SlotHeight = D;
            KelvraResults2::TDetailedCalcsInput in;
            in.MaterialCodeType = m_objects.Settings->MaterialCodeType;
            in.Axis = m_axis;
            in.Settings = m_objects.Settings;
            in.SteelProp = m_objects.Steel;
            in.TimberProp = m_objects.Timber;
            in.SystemData = m_objects.System;
            in.DataFolder = m_objects.DataBasePath;
            in.ProgramFolder = m_objects.SystemPath;
            in.CalcData = &m_calc;
            in.Member = &member;
            in.Printing = false;
            in.PrintColour = true;
            in.Device = u'S';
            in.LC = c;
            in.OtherLC = u;
            in.CriticalLC = c;
            // The first diagram starts right below the loads. With H = 600 and three diagrams of
            // 120 pixels, the slots start at 240, 360 and 480 and end at 600.
            TRect slot{x, loadHeight, x + ColumnWidth, loadHeight + D};
            for (int t = Axial; t <= Deflect; ++t) {
                double largest = 0.0;
                // A type that is not drawn leaves the slot where it is, so the next diagram takes
                // its place and no gap appears.
                if (!KelvraResults2::DrawMemberDetails(state, Canvas, static_cast<ActType>(t), slot, in, largest))
                    continue;
                addTarget(slot, DiagramTarget{TargetKind::StressDiagram, t, c});
                column.DiagramTypes.append(t);
                column.DiagramRects.append(slot);
                column.DiagramLargest.append(largest);
                bottom = std::max(bottom, slot.Bottom);
                if (t != Deflect) {
                    slot.Top += D;
                    slot.Bottom += D;
                }
            }
            // Moves on only after a drawn column, so if just combinations 1 and 3 have results,
            // they stand side by side at 0 and ColumnWidth.
            x += ColumnWidth;
            layout.Columns.append(column);
        }
        const QString heading = Heading(m_axis, c);
        // The print list depends on the heading and not on a drawn column, so a combination
        // without diagrams can still be listed. Caption and number are added together and share an
        // index.
        if (!heading.isEmpty() && layout.PrintCaptions.size() < NumPrintItems) {
            layout.PrintCaptions.append(heading);
            layout.PrintCombinations.append(c);
        }
    }
    // Keeps the size at 10 by 10 or more when no column was drawn, so a caller can still create an
    // image from it.
    layout.Size = QSize(std::max(10, x), std::max(10, bottom));
    return layout;
}

const DiagramTarget* TStressDiagrams::TargetAt(QPoint Point)
{
    const int k = NewKelvraGraf::FindRec(nullptr, Point, m_rects, false, QColor(), QColor());
    // Rectangle numbers start at 1, so anything lower means that nothing was hit, and the upper
    // test keeps the index inside the list. The returned pointer is good until the next Draw or
    // Release.
    if (k < 1 || k > m_targets.size())
        return nullptr;
    return &m_targets[k - 1];
}

QString TStressDiagrams::ZoomTitle(const DiagramTarget& Target) const
{
    const QString heading = Heading(m_axis, Target.Combination);
    if (Target.Kind == TargetKind::AppliedLoads)
        return QStringLiteral("Applied Loads for ") + heading;
    return DiagramName(Target.DiagramType) + QStringLiteral(" diagram for ") + heading;
}

PrintResult TStressDiagrams::Print(TKELVRAPrinter& Printer, KXCanvas& Reference, int Axis, int c)
{
    // Tested before anything else, so a job already running on this printer is neither retitled
    // nor aborted by the code below.
    if (Printer.Printing())
        return PrintResult::AlreadyPrinting;
    KelvraCompPrintUnit::TPrintObjects o;
    o.MemberData = m_objects.Member;
    o.CalcData = &m_calc;
    o.TimberProp = m_objects.Timber;
    o.SteelProp = m_objects.Steel;
    o.DesignSettings = m_objects.System;
    o.SystemData = m_objects.Settings;
    o.ClientData = m_objects.Client;
    o.ProgramPath = m_objects.SystemPath;
    o.DataPath = m_objects.DataBasePath;
    o.Application = m_objects.Application;
    o.Screen = m_objects.Screen;
    // Two separate answers are needed: ok is what PrintCalcs returned, and ran is whether the
    // guarded block got through. Only both together count as printed.
    bool ok = false;
    bool ran = false;
    try {
        ran = PrintGuarded([&] {
            Printer.SetTitle(QStringLiteral("Member Calculations"));
            Printer.BeginDoc();
            ok = KelvraCompPrintUnit::PrintCalcs(&Printer, nullptr, &Printer.GetCanvas(), Reference, c, c, false,
                                                 false, m_objects.UseHalfLayEqn,
                                                 Axis == 2 ? LA_Yaxis_ : LA_Xaxis_, o, 0, -1, false, true);
            // The document is ended only after a successful printout; otherwise the job is
            // aborted, so that a partial one is not finished as if complete.
            if (ok)
                Printer.EndDoc();
            else
                Printer.Abort();
        });
    } catch (...) {
        ran = false;
    }
    // whatever stopped the printout, the job is not left open
    if (Printer.Printing()) {
        // Abort may throw as well. That is swallowed, so the caller still gets Failed and not an
        // exception.
        try {
            Printer.Abort();
        } catch (...) {
        }
    }
    return ran && ok ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace KelvraCompOutPutDialogs
