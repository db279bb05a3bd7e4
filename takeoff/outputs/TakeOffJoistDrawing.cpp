// The joist drawing of a joist area: joists, texts, hangers, blocking with
// its totals and schedule numbers, mid-span blocking and the labels.
#include "takeoff/outputs/TakeOffJoistDrawing.h"

#include "core/files/KXFont.h"
#include "core/maths/KelvraCompMath.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "takeoff/outputs/TakeOffOutPut1.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"

#include <QPolygon>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace TakeOffJoistDrawing {

namespace {

// The layout routine DrawCurrentJoists runs for an area whose CalculateLayout_ flag is up. It is
// one variable for the whole program, so replacing it affects every later drawing. While it is
// null no layout is run and the flag stays up.
TJoistLayoutFunction g_layout = &CalculateJoistLayOut;

// Blocking gaps are measured along an element in these steps (mm).
constexpr int BlockingRun = 1800;

// Under the default rounding mode halves go to the even number: 405.5 gives 406 and 404.5 gives
// 404. Anything that does not fit an int, NaN included, becomes 0, so a failed distance adds
// nothing to a total.
int roundHalfEven(double value)
{
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r >= 2147483647.0 || r <= -2147483648.0)
        return 0;
    return int(r);
}

QColor colourOf(TColor colour)
{
    return KXFontMap::toQColor(colour);
}

// Everything one drawing of an area works with.
struct JoistPainter {
    // DrawCurrentJoists fills this struct by position, so the order of the fields, the two cache
    // members further down included, must match that list. The reference members let totals,
    // legend flags and schedule entries reach the caller's objects directly, and the painter must
    // not outlive the call.
    MaterialCodeTypeSet mct;
    KXCanvas& canvas;
    int floor;
    const TTakeoffSystemdata& settings;
    const QString& SystemPath;
    const QString& TimberCostProfile;
    TTakeoffData& job;
    TJoistLegendFlags& legend;
    double scale;
    TJoistData& area;
    const TLumoraClientdata& client;
    TBlockingScheduleArray& schedule;
    QColor lineColour;
    int lineWidth = 1;
    bool onScreen = false;

    // Uses the same conversion and offset as CalculateJoistScreenPoints. Corners and crossings
    // converted here therefore meet the joist ends, whose screen points were stored earlier.
    QPoint toScreen(QPoint p) const
    {
        const TTakeJoistData& joists = job.GetJoistData();
        return job.ConverttoScreen(p, true) + QPoint(joists.GetJoistXOffSet(), joists.GetJoistYOffSet());
    }
    // Measured in the font set on the canvas at that moment, so a caller that wants the bold size
    // must set the bold font first.
    int textHeight() const { return NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H")); }
    int textWidth(const QString& t) const { return NewKelvraGraf::GetMyTextWidth(canvas, t); }
    bool dxf() const { return canvas.target() == KXCanvas::Target::Dxf; }

    void line(QPoint a, QPoint b, const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine) const
    {
        NewKelvraGraf::DrawLine(canvas, a, b, colour, width, style);
    }

    // Text centred on `centre`, turned to `angle` (degrees, kept within
    // -90..90 so that it reads from the left).
    void centredText(const QString& text, QPointF centre, double angle) const
    {
        // Half turns bring the angle into the range above -90 up to and including 90: 135 becomes
        // -45 and -90 becomes 90. The text keeps its line but is not upside down.
        while (angle > 90)
            angle -= 180;
        while (angle <= -90)
            angle += 180;
        const int w = textWidth(text), h = textHeight();
        const double c = KelvraCompMath::DCos(angle), s = KelvraCompMath::DSin(angle);
        // back along the text by half its width, up across it by half its height
        const QPoint start(roundHalfEven(centre.x() - c * w / 2 - s * h / 2),
                           roundHalfEven(centre.y() + s * w / 2 - c * h / 2));
        // Level text needs no rotation, and on a DXF target the text is written level from the
        // start point worked out for the turned text.
        if (angle != 0 && !dxf())
            NewKelvraGraf::PrintRotatedText(canvas, text, angle, start.x(), start.y());
        else
            NewKelvraGraf::ShowText(canvas, start.x(), start.y(), text);
    }

    const TJoistBoundaryRecord* boundaryOf(int mark) const
    {
        for (const TJoistBoundaryRecord& b : area.StartJoistBoundaryRecord) {
            if (b.SearchMark == mark)
                return &b;
        }
        return nullptr;
    }
    // Gives an index and not a pointer because callers step from it to the previous and next
    // element of the boundary. The first record with the mark wins, and -1 means that the mark is
    // not part of this boundary.
    int boundaryIndex(int mark) const
    {
        for (qsizetype i = 0; i < area.StartJoistBoundaryRecord.size(); ++i) {
            if (area.StartJoistBoundaryRecord.at(i).SearchMark == mark)
                return int(i);
        }
        return -1;
    }
    // Null means that nothing extra is recorded for the joist, which the drawing loop takes as
    // neither removed nor multiple.
    const TAdditionalJoistInfo* infoOf(const TJoistPointData& j) const
    {
        for (const TAdditionalJoistInfo& a : area.StartAdditionalJoistInfo) {
            if (a.JoistNumber == j.JoistNumber)
                return &a;
        }
        return nullptr;
    }

    // The size text of the area's own timber, looked up once a drawing.
    QString areaSizeText()
    {
        // The text is kept for the rest of the drawing, so the area's timber must not change while
        // the painter lives. The painter is created after the layout has run, so a layout that
        // alters the timber is already reflected here.
        if (!m_sizeTextSet) {
            m_sizeText = TakeoffUtilities::SetSizeStr(mct, area.Material, area.Depth, area.Width, area.Grade,
                                                      SystemPath, 1);
            m_sizeTextSet = true;
        }
        return m_sizeText;
    }
    QString m_sizeText;
    bool m_sizeTextSet = false;

    void addOtherBlockingLength(const QString& material, const QString& depth, const QString& width,
                                const QString& grade, bool treated, int treatmentClass, double quantity,
                                const QString& sizeText)
    {
        // Lengths are merged on size text, treated flag and treatment class together. Blocks of
        // 400 and 450 that agree in all three give one record of 850, while the same size with
        // another treatment class gets its own record.
        for (TBlockingLegthsOtherRecord& r : area.NewBlockingLengthOther) {
            if (r.SizeStr_ == sizeText && r.LOSPTreated == treated && r.TreatmentClass == treatmentClass) {
                r.BlockingLength += quantity;
                return;
            }
        }
        TBlockingLegthsOtherRecord r;
        r.SizeStr_ = sizeText;
        r.Material = material;
        r.Grade_ = grade;
        r.BlockingLength = quantity;
        // The cost is looked up when the record is created, so later blocks that join it add
        // length without another lookup.
        r.Cost_ = TakeOffLookups::VanrGetCost(mct, SystemPath, material, grade, depth, width, TimberCostProfile,
                                              treatmentClass, treated);
        KelvraCompTimber::GetTimberDimensions(mct, SystemPath, material, grade, depth, width, r.Depth_, r.Width);
        r.LOSPTreated = treated;
        r.TreatmentClass = treatmentClass;
        area.NewBlockingLengthOther.append(r);
    }

    // Cut-to-length blocking when the size allows it: counts `pieces` and
    // gives the schedule number; 0 when it does not apply.
    int cutToLength(double gap, int pieces)
    {
        // DrawCurrentJoists empties the cut-to-length material before it draws, so this is true
        // until a cut-to-length size has been stored in the area. It must be read before the call
        // below, which is handed the same fields.
        bool first = area.CutToLengthBlockingMaterial_.isEmpty();
        if (!TakeOffOutPut1::CanApplyCutToLengthBlocking(mct, SystemPath, area, client, gap,
                                                        area.CutToLengthBlockingMaterial_,
                                                        area.CutToLengthBlockingGrade, area.CutToLengthBlockingDepth,
                                                        area.CutToLengthBlockingWidth, first))
            return 0;
        area.NumCutToLengthBlockingLengths_ += pieces;
        const QString size = TakeoffUtilities::SetSizeStr(mct, area.CutToLengthBlockingMaterial_,
                                                          area.CutToLengthBlockingDepth,
                                                          area.CutToLengthBlockingWidth,
                                                          area.CutToLengthBlockingGrade, SystemPath, 1);
        // The scheduled length is the clear space at the nominal spacing and not the measured gap:
        // spacing 450 with a member 45 wide gives 405. Blocks with small differences in their gaps
        // therefore share one schedule number.
        const int memberWidth = TakeoffUtilities::GetMaterialWidth(mct, SystemPath, area.Material, area.Width,
                                                                   area.Grade, std::max(1, int(area.NumberOf)));
        // Schedule numbers start at 1, which leaves 0 free to tell the caller that cut-to-length
        // blocking does not apply.
        return AddBlockingToBlockingSchedule(schedule, size, area.Spacing - memberWidth);
    }

    // Totals a placed end block of length `gap` along element B and gives
    // its schedule number.
    int addBlockingMaterial(const TJoistBoundaryRecord& B, double gap, bool overhangEnd)
    {
        const int count = std::max(0, int(B.NumberofBlockingMaterial));
        // A gap of 405.4 with two blocks counts 2 x 405 = 810, because the gap is rounded before
        // it is multiplied. An overhang end counts a single run whatever the number of blocks. A
        // negative number of blocks has been raised to 0 above, so it cannot reduce a total.
        const double quantity = overhangEnd ? roundHalfEven(gap) : double(roundHalfEven(gap)) * count;
        const int selection = overhangEnd ? B.NewOHEndBlockingMaterialSelection : B.NewBlockingMaterialSelection;
        // The selection decides both where the length is added up and which text is scheduled: 0
        // is the area's own timber, 1 a material given by name, 3 cut-to-length pieces, and other
        // values a size of its own for this element. The overhang end has a separate set of fields
        // for the same choice.
        switch (selection) {
        case 0:
            area.BlockingLength += quantity;
            return AddBlockingToBlockingSchedule(schedule, areaSizeText(), 0);
        case 1: {
            const QString material = overhangEnd ? B.OHEndSpecificBlocingMaterial : B.SpecificBlocingMaterial;
            // One record per material name is kept, so the same name used on several elements adds
            // up in one place.
            auto it = std::find_if(area.SpecificBlockingMaterialsLengths.begin(),
                                   area.SpecificBlockingMaterialsLengths.end(),
                                   [&](const TBlockingMaterialRecord& r) { return r.Material == material; });
            if (it == area.SpecificBlockingMaterialsLengths.end())
                area.SpecificBlockingMaterialsLengths.append({material, quantity});
            else
                it->BlockingLength += quantity;
            return AddBlockingToBlockingSchedule(schedule, material, 0);
        }
        case 3:
            // Where cut-to-length blocking does not apply, the block is counted by length in the
            // area's own timber, just as for selection 0.
            if (const int number = cutToLength(gap, count + (overhangEnd ? 1 : 0)))
                return number;
            area.BlockingLength += quantity;
            return AddBlockingToBlockingSchedule(schedule, areaSizeText(), 0);
        default: {
            const QString material = overhangEnd ? B.OHEndJBMaterial : B.JBMaterial_;
            const QString depth = overhangEnd ? B.OHEndJBDepth : B.JBDepth;
            const QString width = overhangEnd ? B.OHEndJBWidth : B.JBWidth;
            const QString grade = overhangEnd ? B.OHEndJBGrade_ : B.JBGrade_;
            const bool treated = overhangEnd ? B.OHEndJBLOSPTreated : B.JBLOSPTreated;
            const int treatment = overhangEnd ? B.OHEndJBTreatmentClass : B.JBTreatmentClass;
            // This text serves as merge key in addOtherBlockingLength and as the material in the
            // schedule, so two materials with the same size text share a number.
            const QString size = TakeoffUtilities::SetSizeStr(mct, material, depth, width, grade, SystemPath, 1);
            addOtherBlockingLength(material, depth, width, grade, treated, treatment, quantity, size);
            return AddBlockingToBlockingSchedule(schedule, size, 0);
        }
        }
    }

    // Blocking symbols between a joist's point and another point; `along`
    // is the unit vector (screen) towards the joist's other end.
    void drawBlocking(QPoint from, QPoint to, int number, int ohDistance, bool addOH, int count, QPointF along) const
    {
        const QPointF a(from), b(to);
        // Two points in the same place give no direction to draw in, so no symbol appears. The
        // material has been counted before this call and stays counted.
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (len <= 0)
            return;
        const QPointF u((b.x() - a.x()) / len, (b.y() - a.y()) / len);
        // The symbol stops 40 plan units short of the joist line at either end, so it reads as a
        // piece between the joists.
        const double cut = 40 * scale;
        const QPointF s0 = a + u * cut, e0 = b - u * cut;
        const double segLen = std::max(0.0, len - 2 * cut);
        const int h = textHeight();
        // Half the length of a cross stroke: at most half the text height, and less where the
        // block is short. A block 20 pixels long gets strokes reaching at most 5 pixels from the
        // middle.
        const double w = std::min(h / 2.0, segLen / 4);
        const QString text = QString::number(number);
        // The Y difference is negated because screen Y grows downwards while the angle counts
        // anticlockwise.
        const double angle = std::atan2(-(e0.y() - s0.y()), e0.x() - s0.x()) * 180 / M_PI;
        // At least one symbol is drawn, even where the element asks for 0 blocks.
        for (int k = 1; k <= std::max(1, count); ++k) {
            // Symbols are stacked along the joist, away from its end. Without an overhang they sit
            // at 130, 260 and so on in plan units. With one, the overhang distance is added per
            // step and 150 stands in for a distance of 0, so the first two sit at 280 and 560.
            double shift = k * 130 * scale;
            if (addOH)
                shift += k * (ohDistance != 0 ? ohDistance : 150) * scale;
            const QPointF s = s0 + along * shift, e = e0 + along * shift;
            line(s.toPoint(), e.toPoint(), lineColour, lineWidth);
            const QPointF m = (s + e) / 2;
            // strokes at +45 and -45 degrees to the block through its middle
            for (double turn : {45.0, -45.0}) {
                const double r = (angle + turn) * M_PI / 180;
                const QPointF d(std::cos(r) * w, -std::sin(r) * w);
                line((m - d).toPoint(), (m + d).toPoint(), lineColour, 1);
            }
            // The canvas is shared with the rest of the drawing, so the white brush used for the
            // number is taken back straight after it.
            const Qt::BrushStyle oldStyle = canvas.brushStyle();
            const QColor oldBrush = canvas.brushColor();
            canvas.setBrushStyle(Qt::SolidPattern);
            canvas.setBrushColor(Qt::white);
            centredText(text, m, angle);
            canvas.setBrushStyle(oldStyle);
            canvas.setBrushColor(oldBrush);
        }
    }
};

// Where a joist end lies: its plan point at that end and its other end.
struct JoistEnd {
    QPoint point;   // display point at this end
    QPoint other;   // display point at the other end
    QPoint screen;
    QPoint otherScreen;
    // Search marks of the boundary elements under the two ends. boundaryIndex turns them into a
    // record.
    int mark;
    int otherMark;
};

// Swaps the two ends when start is false, so the neighbour search and the end conditions are
// written once and work from either end. In the result, point and mark belong to the end asked for
// and other and otherMark to the opposite one.
JoistEnd endOf(const TJoistPointData& j, bool start)
{
    if (start)
        return {j.StartActualDisplayPoint, j.EndActualDisplayPoint, j.StartActualScreenPoint, j.EndActualScreenPoint,
                j.StartBearMark, j.EndBearMark};
    return {j.EndActualDisplayPoint, j.StartActualDisplayPoint, j.EndActualScreenPoint, j.StartActualScreenPoint,
            j.EndBearMark, j.StartBearMark};
}

} // namespace

// The swap leaves the former routine in the parameter, which is returned so that the caller can
// put it back later. Passing null switches the layout step off.
TJoistLayoutFunction setJoistLayout(TJoistLayoutFunction layout)
{
    std::swap(g_layout, layout);
    return layout;
}

// Gives the 1-based place of the entry, adding it at the end when it is new. Starting from an
// empty schedule, material A with length 0 gets 1, A with length 405 gets 2, and A with length 0
// again gets 1. Entries are not removed or sorted here, so numbers already drawn on the plan stay
// valid.
int AddBlockingToBlockingSchedule(TBlockingScheduleArray& BlockingSchedule, const QString& Material, int Length)
{
    for (qsizetype i = 0; i < BlockingSchedule.size(); ++i) {
        if (BlockingSchedule.at(i).Material == Material && BlockingSchedule.at(i).Length == Length)
            return int(i) + 1;
    }
    BlockingSchedule.append({Material, Length});
    return int(BlockingSchedule.size());
}

// Derives the stored screen points from the plan points, which remain the source. The drawing uses
// the stored ones, so this has to run again after a change of layout, plan scale or joist offset.
void CalculateJoistScreenPoints(TJoistData& JoistData, TTakeoffData& TakeoffData)
{
    const TTakeJoistData& joists = TakeoffData.GetJoistData();
    const QPoint offset(joists.GetJoistXOffSet(), joists.GetJoistYOffSet());
    const auto screen = [&](QPoint p) { return TakeoffData.ConverttoScreen(p, true) + offset; };
    JoistData.SizeLabelScrenPoint = screen(JoistData.SizeLabelActualPoint);
    for (TJoistPointData& j : JoistData.StartJoistPointData) {
        j.StartScreenPoint = j.StartActualScreenPoint = screen(j.StartActualDisplayPoint);
        j.EndScreenPoint = j.EndActualScreenPoint = screen(j.EndActualDisplayPoint);
        j.StartActualLeftScreenPoint = screen(j.StartActualLeftDisplayPoint);
        j.EndActualLeftScreenPoint = screen(j.EndActualLeftDisplayPoint);
        j.StartActualRightScreenPoint = screen(j.StartActualRightDisplayPoint);
        j.EndActualRightScreenPoint = screen(j.EndActualRightDisplayPoint);
    }
}

namespace {

// Override order lines of joists from before a mirroring of the floor go to
// the new joist that bears on the same elements, renumbered.
void carryOverPreMirroredOverrides(TJoistData& area)
{
    // Without joists from before a mirroring, the order lines are left as they are. Past this
    // point the list is rebuilt from the matches alone.
    if (area.StartPreMirroredJoists.isEmpty())
        return;
    // A working copy, from which matched joists are taken out so that one old joist passes its
    // order line to at most one new joist.
    QList<TJoistPointData> old = area.StartPreMirroredJoists;
    QStringList kept;
    for (const TJoistPointData& j : std::as_const(area.StartJoistPointData)) {
        // One shared bearing mark is enough, and it may be at the opposite end, since mirroring
        // can turn a joist round. The first old joist that fits is taken.
        const auto match = std::find_if(old.begin(), old.end(), [&](const TJoistPointData& o) {
            return o.StartBearMark == j.StartBearMark || o.EndBearMark == j.EndBearMark
                || o.EndBearMark == j.StartBearMark || o.StartBearMark == j.EndBearMark;
        });
        if (match == old.end())
            continue;
        const QString number = QString::number(match->PrintoutJoistNumber);
        for (const QString& lineText : std::as_const(area.OverRideOrderLengths)) {
            // The first word of an order line is the printed joist number. If old joist 7 matches
            // new joist 3, the leading 7 is replaced by 3 and the other words are kept, joined by
            // single spaces.
            QStringList words = lineText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!words.isEmpty() && words.first() == number) {
                words.first() = QString::number(j.PrintoutJoistNumber);
                kept.append(words.join(QLatin1Char(' ')));
                break;
            }
        }
        old.erase(match);
    }
    // Lines without a matching joist are dropped here. Clearing the old joists keeps a later
    // layout from renumbering the same lines again.
    area.OverRideOrderLengths = kept;
    area.StartPreMirroredJoists.clear();
}

} // namespace

// Brings an area up to date and then draws it. Pending layout comes first, then screen points, and
// a call with Draw off or without a canvas ends there. Otherwise the blocking totals are rebuilt
// while the blocks are drawn, so the totals in JoistData describe the latest real drawing. Joists
// come first together with their texts, hangers and end blocking, followed by blocking over
// supports, mid-span rows and labels. JoistData, Legend and BlockingSchedule are changed by the
// call. Legend flags and schedule entries are added to what the caller passes in.
void DrawCurrentJoists(MaterialCodeTypeSet mct, bool Draw, KXCanvas* Canvas, int CurrFloor, int SelectedJoist,
                       const TTakeoffSystemdata& TOSysData, const QString& SystemPath,
                       const QString& DataBaseSystemPath, const QString& TimberCostProfile,
                       TTakeoffData& TakeoffData, TJoistLegendFlags& Legend, bool ShowJoistTexts, bool ShowSizeLabel,
                       bool ShowInternalSupports, bool OnScreen, bool ShowSetoutPoints, bool ShowMemberSides,
                       double Scale, TJoistData& JoistData, const TLumoraClientdata& ClientData,
                       TBlockingScheduleArray& BlockingSchedule)
{
    const bool floorPlan = TakeoffData.GetFloorPlan(CurrFloor);
    const TDefaultJoistData& defaults = floorPlan ? ClientData.ClientdataRecord.DefaultJoistData
                                                  : ClientData.ClientdataRecord.DefaultRafterData;
    // The order lines are carried over after the layout because they are matched against the new
    // joists and take their printed numbers.
    if (JoistData.CalculateLayout_ && g_layout) {
        g_layout(mct, TakeoffData, CurrFloor, SystemPath, DataBaseSystemPath, TimberCostProfile, defaults,
                 &JoistData);
        JoistData.CalculateLayout_ = false;
        carryOverPreMirroredOverrides(JoistData);
    }
    // This code only takes the flag down. Whatever changes plan points, scale or offsets has to
    // raise it, or the joists are drawn at their old screen positions.
    if (JoistData.CalculateScreenPoints_) {
        CalculateJoistScreenPoints(JoistData, TakeoffData);
        JoistData.CalculateScreenPoints_ = false;
    }
    if (!Draw || !Canvas)
        return;
    KXCanvas& canvas = *Canvas;

    // The blocks drawn below add to these totals, so without the reset each redraw would count the
    // material again. The reset comes after the early return, so a call that draws nothing keeps
    // the earlier totals.
    JoistData.BlockingLength = 0;
    JoistData.SpecificBlockingMaterialsLengths.clear();
    JoistData.NewBlockingLengthOther.clear();
    JoistData.NewNumStandardBlockingLengthsOther.clear();
    JoistData.NumCutToLengthBlockingLengths_ = 0;
    JoistData.CutToLengthBlockingMaterial_.clear();
    JoistData.CutToLengthBlockingGrade.clear();
    JoistData.CutToLengthBlockingDepth.clear();
    JoistData.CutToLengthBlockingWidth.clear();
    // decide keeps its running length and gap count in the records, and both have to start from 0
    // for the spacing rule to give the same blocks on each drawing.
    for (TJoistBoundaryRecord& b : JoistData.StartJoistBoundaryRecord) {
        b.DistAlongBoundary_ = 0;
        b.JoistCnt_ = 0;
    }

    const QPen startPen = canvas.pen();
    const TColor screenColour = TOSysData.Data.ScreenColor;
    JoistPainter p{mct, canvas, CurrFloor, TOSysData, SystemPath, TimberCostProfile, TakeoffData, Legend, Scale,
                   JoistData, ClientData, BlockingSchedule, colourOf(TakeoffUtilities::SetColor(JoistData.LineColor,
                                                                                                 screenColour)),
                   std::max(1, int(JoistData.LineThickness)), OnScreen, QString(), false};
    // The fallback of 20 keeps arrowheads and label gaps from shrinking to nothing when the font
    // reports no height.
    const int h = p.textHeight() > 0 ? p.textHeight() : 20;
    const QList<TJoistPointData>& joists = JoistData.StartJoistPointData;
    const double angle = JoistData.JoistAngle;
    int drawn = 0;
    // First joist of a run of equal joists whose common text is still to be written. It points
    // into the joist list, which must therefore not change size during the drawing.
    const TJoistPointData* runStart = nullptr;

    // The joist ends of each side in their order across the joists (along
    // the normal FindPerpDistance counts positive), so that a neighbour is
    // sought among the joists close by only.
    QPointF across(-KelvraCompMath::DSin(angle), KelvraCompMath::DCos(angle));
    if (across.y() < 0 || (across.y() == 0 && across.x() < 0))
        across = -across;
    struct Ordered {
        QList<std::pair<double, qsizetype>> keys;   // (place across the joists, joist)
        QList<qsizetype> position;                  // of each joist in keys
    };
    // Projects the chosen end of each joist on the normal and sorts by the result, with equal
    // places falling back to list order. The position list is the reverse lookup, so a search can
    // begin at a joist's own place. Starts and ends are sorted separately because the two ends may
    // lie in a different order.
    const auto order = [&](bool start) {
        Ordered o;
        o.position.resize(joists.size());
        for (qsizetype k = 0; k < joists.size(); ++k) {
            const QPoint q = endOf(joists.at(k), start).point;
            o.keys.append({q.x() * across.x() + q.y() * across.y(), k});
        }
        std::sort(o.keys.begin(), o.keys.end());
        for (qsizetype n = 0; n < o.keys.size(); ++n)
            o.position[o.keys.at(n).second] = n;
        return o;
    };
    const Ordered startOrder = order(true), endOrder = order(false);
    // A neighbour further than this is none; the margin covers joists not
    // quite parallel.
    const double reach = 2.0 * JoistData.Spacing + 100.0;

    // The joist of the same side whose end is nearest on the element, going
    // forwards (positive side) or backwards.
    const auto FindNextJoist = [&](qsizetype index, bool start, bool forwards) -> qsizetype {
        const TJoistPointData& j = joists.at(index);
        const JoistEnd end = endOf(j, start);
        const int bi = p.boundaryIndex(end.mark);
        if (bi < 0)
            return -1;
        // Joists on the previous or next element count as neighbours too when that element meets
        // this one, so blocking can continue past a joint in the boundary. The records are treated
        // as a ring: with 4 records, stepping back from index 0 gives 3. The mark comparison keeps
        // a lone record from being its own neighbour.
        QList<int> marks{end.mark};
        const auto& bounds = JoistData.StartJoistBoundaryRecord;
        const TJoistBoundaryRecord& B = bounds.at(bi);
        for (int step : {-1, 1}) {
            const TJoistBoundaryRecord& n = bounds.at((bi + step + bounds.size()) % bounds.size());
            QPoint x;
            if (n.SearchMark != B.SearchMark
                && KelvraCompMath::FindLineCommonPoint(B.StartExtent, B.EndExtent, n.StartExtent, n.EndExtent, 1, x))
                marks.append(n.SearchMark);
        }
        const Ordered& o = start ? startOrder : endOrder;
        const qsizetype here = o.position.at(index);
        const double key = o.keys.at(here).first;
        qsizetype best = -1;
        int bestDistance = 0;
        for (int dirn : {-1, 1}) {
            // Walks outwards from the joist's own place. The places are sorted, so the first one
            // out of reach ends that direction.
            for (qsizetype n = here + dirn; n >= 0 && n < o.keys.size(); n += dirn) {
                if (std::abs(o.keys.at(n).first - key) > reach)
                    break;
                const qsizetype k = o.keys.at(n).second;
                const JoistEnd other = endOf(joists.at(k), start);
                // A joist whose end on this side bears on the element under this joist's other end
                // is not a neighbour for this end.
                if (!marks.contains(other.mark) || other.mark == end.otherMark)
                    continue;
                const int d = TakeoffUtilities::FindPerpDistance(end.point, end.other, other.point, other.other);
                // -9999 is treated as no usable distance, and 0 is a joist on the same line, which
                // leaves no gap to block.
                if (d == -9999 || d == 0)
                    continue;
                // Forwards the smallest positive distance wins, backwards the negative one nearest
                // 0, so -450 is preferred to -900.
                if (forwards ? (d > 0 && (best < 0 || d < bestDistance))
                             : (d < 0 && (best < 0 || d > bestDistance))) {
                    best = k;
                    bestDistance = d;
                }
            }
        }
        // A gap of more than two spacings is taken as a break in the joists: at 450 a joist 900
        // away still counts and one 901 away does not. Two additional joists side by side are not
        // paired either.
        if (best < 0 || std::abs(bestDistance) > 2 * JoistData.Spacing)
            return -1;
        if (j.AdditionalJoist && joists.at(best).AdditionalJoist)
            return -1;
        return best;
    };

    // Whether a candidate gap of `gap` mm along B is blocked; moves B's
    // running sums either way.
    const auto decide = [&](TJoistBoundaryRecord& B, double gap) {
        bool place = true;
        const long long D = B.DistAlongBoundary_;
        if (B.BlockingAt1800_) {
            const long long before = D / BlockingRun;
            const long long after = (long long)std::trunc((D + gap) / BlockingRun);
            place = before < after && after > 0;
        } else if (B.BlockingEvery2ndJoist) {
            // The count is tested before it is raised, so the gaps counted 0 and 1 stay open, 2 is
            // blocked, 3 is open and 4 is blocked. This rule is looked at only when blocking at
            // 1800 is off.
            place = B.JoistCnt_ >= 2 && B.JoistCnt_ % 2 == 0;
        }
        // Unblocked gaps move the sums as well. The call must therefore be made exactly once for a
        // candidate gap, and the caller must not skip it when it has already settled on a block.
        B.DistAlongBoundary_ += roundHalfEven(gap);
        B.JoistCnt_ += 1;
        return place;
    };

    // The material is counted first because the count yields the schedule number written on the
    // symbol. An overhang end gets one symbol, otherwise the element's number of blocks decides.
    const auto placeBlock = [&](TJoistBoundaryRecord& B, double gap, QPoint from, QPoint to, QPointF along,
                                bool overhangEnd) {
        const int number = p.addBlockingMaterial(B, gap, overhangEnd);
        Legend.Blocking = true;
        p.drawBlocking(from, to, number, B.OHDistance, B.AddOH, overhangEnd ? 1 : B.NumberofBlockingMaterial, along);
    };

    // Coincident points give a zero vector instead of a division by zero, so symbols shifted along
    // it stay where they are.
    const auto unitAlong = [](QPoint from, QPoint to) {
        const double len = std::hypot(double(to.x() - from.x()), double(to.y() - from.y()));
        return len > 0 ? QPointF((to.x() - from.x()) / len, (to.y() - from.y()) / len) : QPointF();
    };

    // An end with no neighbour on a side: a block to the corner of its
    // element on that side when the corner is close. Each side looks only
    // at its own corner, so a joist alone on an element is not blocked
    // twice into the same corner.
    const auto DrawEndBlocking = [&](TJoistBoundaryRecord& B, const JoistEnd& end, bool forwards) {
        const auto& bounds = JoistData.StartJoistBoundaryRecord;
        const int bi = p.boundaryIndex(B.SearchMark);
        const qsizetype n = bounds.size();
        // the side FindPerpDistance counts positive: larger Y, or when level larger X
        QPointF normal(-(end.other.y() - end.point.y()), end.other.x() - end.point.x());
        if (normal.y() < 0 || (normal.y() == 0 && normal.x() < 0))
            normal = -normal;
        struct Corner { const TJoistBoundaryRecord* record; QPoint point; double distance; };
        QList<Corner> corners;
        // The two corners are the crossings with the previous and next boundary record. An element
        // that does not cross this one gives no corner.
        for (qsizetype step : {qsizetype(-1), qsizetype(1)}) {
            const TJoistBoundaryRecord& other = bounds.at((bi + step + n) % n);
            QPoint c;
            if (!KelvraCompMath::FindLineIntersectPoint(B.StartExtent, B.EndExtent, other.StartExtent,
                                                         other.EndExtent, c))
                continue;
            // The sign of this projection tells on which side of the joist the corner lies. A
            // corner exactly on the joist line gives 0 and is taken for neither side.
            const double side = (c.x() - end.point.x()) * normal.x() + (c.y() - end.point.y()) * normal.y();
            if (forwards ? side > 0 : side < 0)
                corners.append({&other, c, KelvraCompMath::FindDistanceBetweenPoints(end.point, c)});
        }
        if (corners.isEmpty())
            return;
        // the nearer corner; the next record's on a tie
        const Corner& corner = corners.size() == 2 && corners.at(0).distance < corners.at(1).distance
                                   ? corners.at(0)
                                   : corners.last();
        TTakeoffElementData& elements = TakeoffData.GetElementData();
        // No block is placed where the element at the corner is a floor beam or a lintel. These
        // checks come before decide, so a corner turned down here leaves the running sums alone.
        if (elements.SetFloorBeam(corner.record->SearchMark, CurrFloor)
            || elements.SetLintels(corner.record->SearchMark, CurrFloor))
            return;
        if (TakeoffData.GetSubFloorPlan(CurrFloor)
            && TakeoffData.GetSubFloorData().SetSubExternalBoundary(corner.record->SearchMark, CurrFloor))
            return;
        // With a spacing of 450 the limit is 675: a corner 600 away can be blocked, one 675 away
        // cannot.
        if (corner.distance >= 1.5 * JoistData.Spacing)
            return;
        if (decide(B, corner.distance))
            placeBlock(B, corner.distance, end.screen, p.toScreen(corner.point),
                       unitAlong(end.screen, end.otherScreen), false);
    };

    // The neighbour may bear on the adjoining element, so its own record is needed to know whether
    // that end is blocked. Null means that its mark is not in the boundary.
    const auto neighbourRecord = [&](qsizetype k, bool start) -> TJoistBoundaryRecord* {
        const int mark = endOf(joists.at(k), start).mark;
        const int bi = p.boundaryIndex(mark);
        return bi < 0 ? nullptr : &JoistData.StartJoistBoundaryRecord[bi];
    };

    // Treats one end of one joist: a hanger where the end has no bearing, otherwise blocking
    // towards the neighbours on both sides. Ends on an unknown element or on one parallel to the
    // joists get neither.
    const auto drawEndConditions = [&](qsizetype index, bool start, bool removed, bool multiple) {
        const TJoistPointData& j = joists.at(index);
        const JoistEnd end = endOf(j, start);
        const int bi = p.boundaryIndex(end.mark);
        if (bi < 0)
            return;
        TJoistBoundaryRecord& B = JoistData.StartJoistBoundaryRecord[bi];
        if (B.ElementParallel)
            return;
        const QPointF along = unitAlong(end.screen, end.otherScreen);
        // A bearing distance of 0 means that the joist is hung from the element. The return at the
        // end of this branch keeps hung ends out of the blocking below.
        if (B.BearingDistance == 0) {
            if (removed || B.ConnectionsByOthers)
                return;
            // A multiple joist takes the double hanger only if one is named, by either field.
            // Otherwise the single hanger is drawn for it.
            const bool dbl = multiple && !(B.DoubleJoistHangerName.isEmpty() && B.DoubleBracketByOther.isEmpty());
            const QString hanger = dbl ? B.DoubleJoistHangerName : B.JoisthangerName;
            const QString byOthers = dbl ? B.DoubleBracketByOther : B.BracketByOther;
            if ((!hanger.isEmpty() || !byOthers.isEmpty()) && (!j.AdditionalJoist || j.DrawAdditionalHanger))
                TakeOffOutPut1::DrawBracket(canvas, end.screen, end.otherScreen, hanger, byOthers, Legend.TopMount,
                                            Legend.FaceMount, Legend.ScheduleRef, SystemPath, TOSysData);
            return;
        }
        if (B.ApplyEndBlocking) {
            // Backwards, a gap is handled here only if the neighbour's element has no end
            // blocking. If it has, the gap was or will be taken in that neighbour's own forward
            // step, so it is not counted twice.
            const qsizetype back = FindNextJoist(index, start, false);
            if (back >= 0) {
                const TJoistBoundaryRecord* r = neighbourRecord(back, start);
                if (r && r->BearingDistance != 0 && !r->ApplyEndBlocking) {
                    const JoistEnd o = endOf(joists.at(back), start);
                    const double gap = KelvraCompMath::FindDistanceBetweenPoints(end.point, o.point);
                    if (decide(B, gap))
                        placeBlock(B, gap, end.screen, o.screen, along, false);
                }
            } else {
                DrawEndBlocking(B, end, false);
            }
            const qsizetype fwd = FindNextJoist(index, start, true);
            if (fwd >= 0) {
                const TJoistBoundaryRecord* r = neighbourRecord(fwd, start);
                if (r && r->BearingDistance != 0 && r->ApplyEndBlocking) {
                    const JoistEnd o = endOf(joists.at(fwd), start);
                    const double gap = KelvraCompMath::FindDistanceBetweenPoints(end.point, o.point);
                    const bool spaced = B.BlockingAt1800_ || B.BlockingEvery2ndJoist;
                    // With spaced blocking the last gap of a row is closed whatever the running
                    // sums say, and it is the last when the next joist has no further neighbour.
                    // decide stands first in the condition below so that the sums still move.
                    const bool last = spaced && FindNextJoist(fwd, start, true) < 0;
                    if (decide(B, gap) || last)
                        placeBlock(B, gap, end.screen, o.screen, along, false);
                }
            } else {
                DrawEndBlocking(B, end, true);
            }
        }
        // Overhang blocking fills the gaps without asking decide. Forwards the neighbour must have
        // overhang blocking too, backwards it must not, so a gap between two such joists is placed
        // from one of them.
        if (B.ApplyOHEndEndBlocking) {
            for (bool forwards : {false, true}) {
                const qsizetype k = FindNextJoist(index, start, forwards);
                if (k < 0)
                    continue;
                const TJoistBoundaryRecord* r = neighbourRecord(k, start);
                if (!r || r->ApplyOHEndEndBlocking != forwards)
                    continue;
                const JoistEnd o = endOf(joists.at(k), start);
                placeBlock(B, KelvraCompMath::FindDistanceBetweenPoints(end.point, o.point), end.screen, o.screen,
                           along, true);
            }
        }
    };

    // The size label's place, known before the joists are drawn: it stands
    // at the middle of the joists, where their numbers and the run text
    // would be written too, and those move along their joists clear of it.
    struct {
        QString text;
        QRect box;
    } sizeLabel;
    if (ShowSizeLabel) {
        sizeLabel.text = TakeoffUtilities::SetSizeStr(mct, JoistData.Material, JoistData.Depth, JoistData.Width,
                                                      JoistData.Grade, SystemPath, std::max(1, int(JoistData.NumberOf)));
        // The label is written in bold at the end, so its box has to be measured in bold. The
        // normal font is put back for the joist texts that come first.
        const QFont kept = canvas.font();
        QFont bold = kept;
        bold.setBold(true);
        canvas.setFont(bold);
        const int w = p.textWidth(sizeLabel.text), th = p.textHeight();
        canvas.setFont(kept);
        QPoint at;
        // A stored label position counts only if both coordinates differ from 0. Its screen point
        // was set by CalculateJoistScreenPoints.
        if (JoistData.SizeLabelActualPoint.x() != 0 && JoistData.SizeLabelActualPoint.y() != 0) {
            at = JoistData.SizeLabelScrenPoint;
        } else {
            QRect joistExtents;
            // Joist ends may run in any direction, so the rectangles are normalized before they
            // are united. Additional joists that are not shown do not pull the label towards them.
            for (const TJoistPointData& j : joists)
                if (!j.AdditionalJoist || j.AdditionalJoistVisible)
                    joistExtents |= QRect(j.StartActualScreenPoint, j.EndActualScreenPoint).normalized();
            // an area with no joists (nothing laid out yet) is labelled in
            // the middle of its boundary, not round the empty extents at
            // the plan's corner
            if (joistExtents.isNull())
                for (const TJoistBoundaryRecord& b : JoistData.StartJoistBoundaryRecord)
                    joistExtents |= QRect(p.toScreen(b.StartExtent), p.toScreen(b.EndExtent)).normalized();
            // The label point is the top left corner of the text: centre (400, 300) with a text of
            // 80 by 16 gives (360, 292). It is written back to the area with its size, and worked
            // out afresh on each drawing while no position is stored.
            at = joistExtents.center() - QPoint(w / 2, th / 2);
            JoistData.SizeLabelScrenPoint = at;
            JoistData.SizeLabelTWidth = w;
            JoistData.SizeLabelTHeight = th;
        }
        sizeLabel.box = QRect(at, QSize(w, th));
    }
    // The centre of a text written at the joist angle, moved along the
    // joists until the text clears the size label.
    const QPointF along(KelvraCompMath::DCos(angle), -KelvraCompMath::DSin(angle));
    const auto clearOfSizeLabel = [&](const QString& text, QPointF centre) {
        // The box is empty when no size label was asked for, and the text then stays at its place.
        if (sizeLabel.box.isEmpty())
            return centre;
        const double w = p.textWidth(text);
        const double gap = h / 4.0;
        // Half the upright box around the turned text, widened by a quarter of the text height. If
        // this box misses the label, nothing has to move.
        const double halfX = 0.5 * (std::abs(along.x()) * w + std::abs(along.y()) * h) + gap;
        const double halfY = 0.5 * (std::abs(along.y()) * w + std::abs(along.x()) * h) + gap;
        const QRectF label(sizeLabel.box);
        if (centre.x() + halfX <= label.left() || centre.x() - halfX >= label.right() + 1
            || centre.y() + halfY <= label.top() || centre.y() - halfY >= label.bottom() + 1)
            return centre;
        const QPointF c = label.center();
        // Signed distance of the text from the label's centre, measured along the joists. For
        // level joists, a label 80 wide, a text 40 wide and height 16, the distance needed is 40 +
        // 20 + 8 = 68. A text at 10 moves to 68 and one at -10 to -68, so it leaves on the side
        // where it already stood.
        const double t = QPointF::dotProduct(centre - c, along);
        const double needed = 0.5 * (std::abs(along.x()) * label.width() + std::abs(along.y()) * label.height())
                            + 0.5 * w + 2 * gap;
        if (std::abs(t) >= needed)
            return centre;
        return centre + along * ((t < 0 ? -needed : needed) - t);
    };

    const auto midpoint = [](QPoint a, QPoint b) { return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2); };
    // A run of equal joists shares one text: a dotted line joins the middles of its first and last
    // joist, and the last joist's number stands halfway between them.
    const auto printCommonJoistText = [&](const TJoistPointData& first, const TJoistPointData& last) {
        const QPoint a = midpoint(first.StartActualScreenPoint, first.EndActualScreenPoint);
        const QPoint b = midpoint(last.StartActualScreenPoint, last.EndActualScreenPoint);
        p.line(a, b, p.lineColour, 1, Qt::DotLine);
        const QString text = JoistData.Mark + QLatin1Char('.') + QString::number(last.PrintoutJoistNumber);
        p.centredText(text, clearOfSizeLabel(text, QPointF(midpoint(a, b))), angle);
    };

    for (qsizetype index = 0; index < joists.size(); ++index) {
        const TJoistPointData& j = joists.at(index);
        const int i = int(index) + 1;
        const TAdditionalJoistInfo* info = p.infoOf(j);
        const bool removed = info && info->Remove;
        const bool multiple = info && info->NumberOf > 1;
        // Skipping here leaves out the end conditions as well, so a hidden additional joist adds
        // no hanger or blocking of its own.
        if (j.AdditionalJoist && !j.AdditionalJoistVisible)
            continue;

        QColor colour = p.lineColour;
        int width = p.lineWidth;
        Qt::PenStyle style = Qt::SolidLine;
        // SelectedJoist may be a joist number or the 1-based place in the list, and 0 means no
        // selection. The highlight is blue, or red when the canvas pen was blue on entry.
        if (SelectedJoist != 0 && (SelectedJoist == j.JoistNumber || SelectedJoist == i)) {
            colour = startPen.color() == QColor(Qt::blue) ? QColor(Qt::red) : QColor(Qt::blue);
        } else if (j.AdditionalJoist && j.AdditionalMaterial != JoistData.Material) {
            colour = colourOf(TakeoffUtilities::SetColor(TOSysData.Data.SolidEndJoistColor, screenColour));
        }
        if (removed) {
            style = Qt::DashDotLine;
            width = 1;
        }
        const QPoint s = j.StartActualScreenPoint, e = j.EndActualScreenPoint;
        // Removed joists are shown on screen as thin dash-dot lines so that they can still be
        // picked out. On other output their lines are left out.
        if (!removed || OnScreen) {
            if (ShowMemberSides) {
                p.line(j.StartActualLeftScreenPoint, j.EndActualLeftScreenPoint, colour, width, style);
                p.line(j.StartActualRightScreenPoint, j.EndActualRightScreenPoint, colour, width, style);
            } else if (multiple) {
                const double len = std::hypot(double(e.x() - s.x()), double(e.y() - s.y()));
                // A multiple joist is drawn as two lines, each 1.5 line widths from the axis: with
                // width 2 they lie 3 pixels to either side.
                const double off = 1.5 * width;
                const QPoint n = len > 0 ? QPoint(roundHalfEven(-(e.y() - s.y()) / len * off),
                                                  roundHalfEven((e.x() - s.x()) / len * off))
                                         : QPoint();
                p.line(s + n, e + n, colour, width, style);
                p.line(s - n, e - n, colour, width, style);
            } else {
                p.line(s, e, colour, width, style);
            }
            // an arrowhead on every second joist, 3 text heights in from the start
            if (drawn++ % 2 == 0) {
                const QPointF u = unitAlong(s, e);
                const QPointF tip = QPointF(s) + u * (3.0 * h);
                const QPointF back = tip - u * (0.75 * h);
                const QPointF side(-u.y() * h / 3.0, u.x() * h / 3.0);
                p.line(tip.toPoint(), (back + side).toPoint(), colour, width);
                p.line(tip.toPoint(), (back - side).toPoint(), colour, width);
            }
        }

        if (ShowJoistTexts) {
            const QPoint mid = midpoint(s, e);
            if (j.AdditionalJoist) {
                const QString text = JoistData.Mark + j.JoistLetter;
                p.centredText(text, clearOfSizeLabel(text, QPointF(mid)), angle);
            } else if (j.JoistSameAsNext_) {
                if (!removed)
                    TakeOffOutPut1::DrawJoistReferenceCircle(mid, canvas, TOSysData,
                                                             p.textWidth(QStringLiteral("W")));
                if (!runStart)
                    runStart = &j;
            } else {
                if (runStart) {
                    printCommonJoistText(*runStart, j);
                    runStart = nullptr;
                } else {
                    const QString text = JoistData.Mark + QLatin1Char('.') + QString::number(j.PrintoutJoistNumber);
                    p.centredText(text, clearOfSizeLabel(text, QPointF(mid)), angle);
                }
            }
            // The set-out joist is named on the joist itself when no set-out point has been
            // chosen. It is written a quarter along, away from the joist number at the middle.
            if (j.SetoutJoist_ && JoistData.SelectedSetoutPoint < 1) {
                const QPoint quarter(s.x() + (e.x() - s.x()) / 4, s.y() + (e.y() - s.y()) / 4);
                p.centredText(QStringLiteral("Setout ") + TakeoffJoistDataClass::GetJoistStr(floorPlan, true),
                              QPointF(quarter), angle);
            }
            // A double joist is marked one text height beside the axis, clear of the text on it.
            if (info && info->NumberOf == 2) {
                const QPointF u = unitAlong(s, e);
                const QPointF beside = QPointF(mid) + QPointF(u.y(), -u.x()) * h;
                p.centredText(JoistData.Mark + QStringLiteral("-DJ"), beside, angle);
            }
        }
        // The ends are treated in list order, start before end, and the running sums in decide
        // follow that order. Changing it would move the spaced blocks.
        drawEndConditions(index, true, removed, multiple);
        drawEndConditions(index, false, removed, multiple);
    }
    // A run still open after the loop had its last joist flagged as equal to a next one that does
    // not exist. It is closed with the last joist of the list.
    if (runStart && ShowJoistTexts && !joists.isEmpty())
        printCommonJoistText(*runStart, joists.last());

    // Blocking over internal supports.
    const auto DrawInternalBlocking = [&]() {
        for (const TInternalSupportRecord& support : JoistData.StartInternalSupportRecord) {
            QPoint f1, f2;
            TakeoffData.GetLineMarkExternalActual(support.SearchMark, CurrFloor, f1, f2);
            // Equal end points give no support line for the joists to cross, so the support is
            // passed over.
            if (f1 == f2)
                continue;
            const auto crossing = [&](const TJoistPointData& j, QPoint& x) {
                return KelvraCompMath::FindLineCommonPoint(j.StartActualDisplayPoint, j.EndActualDisplayPoint, f1, f2, 0,
                                                           x);
            };
            // A support without blocking is not drawn here. It switches on its legend entry if
            // supports are shown and at least one joist crosses it.
            if (!support.ApplyBlocking_) {
                if (ShowInternalSupports) {
                    QPoint x;
                    for (const TJoistPointData& j : joists) {
                        if (crossing(j, x)) {
                            Legend.InternalSupport = true;
                            break;
                        }
                    }
                }
                continue;
            }
            // S is the running length along the support and A the number of the current gap,
            // counted from 1. Both start afresh for every blocked support.
            long long S = 0;
            int A = 1;
            for (qsizetype k = 0; k < joists.size(); ++k) {
                QPoint x1;
                if (!crossing(joists.at(k), x1))
                    continue;
                const TJoistPointData& j = joists.at(k);
                qsizetype partner = -1;
                int best = 0;
                QPoint x2;
                // Looks for the nearest joist that crosses the support on the positive side.
                // Taking one side only means that a gap is met once, from the joist before it, and
                // the outermost joist has no partner.
                for (qsizetype m = 0; m < joists.size(); ++m) {
                    QPoint x;
                    if (m == k || !crossing(joists.at(m), x))
                        continue;
                    const int d = TakeoffUtilities::FindPerpDistance(j.StartActualDisplayPoint, j.EndActualDisplayPoint,
                                                                     joists.at(m).StartActualDisplayPoint,
                                                                     joists.at(m).EndActualDisplayPoint);
                    if (d > 0 && d != -9999 && (partner < 0 || d < best)) {
                        partner = m;
                        best = d;
                        x2 = x;
                    }
                }
                if (partner < 0)
                    continue;
                // Measured between the crossings along the support, so on a skewed support it is
                // longer than the distance across the joists.
                const double gap = KelvraCompMath::FindDistanceBetweenPoints(x1, x2);
                const int H = roundHalfEven(gap);
                // With no spacing rule set, every gap is blocked.
                bool place = !support.BlockingAt1800_ && !support.BlockingEvery2ndJoist;
                // Blocked where the running length passes 1800, 3600 ..., as
                // along a bearing element (the gap itself counted once).
                if (support.BlockingAt1800_)
                    place = S / BlockingRun < (S + H) / BlockingRun;
                // The even gaps, 2, 4 and so on, are blocked. Unlike in decide, this rule adds to
                // the 1800 rule when both are set.
                if (!place && support.BlockingEvery2ndJoist)
                    place = A % 2 == 0;
                if (place) {
                    // Cut-to-length is tried first with one piece. On 0 the rounded gap goes to
                    // the area's own timber, so a block is counted in one of the two totals and
                    // not in both.
                    int number = p.cutToLength(gap, 1);
                    if (number == 0) {
                        JoistData.BlockingLength += H;
                        number = AddBlockingToBlockingSchedule(BlockingSchedule, p.areaSizeText(), 0);
                    }
                    Legend.Blocking = true;
                    // away from the joist end nearer to the crossing
                    const bool nearStart = KelvraCompMath::FindDistanceBetweenPoints(x1, j.StartActualDisplayPoint)
                                        <= KelvraCompMath::FindDistanceBetweenPoints(x1, j.EndActualDisplayPoint);
                    const QPointF along = nearStart ? unitAlong(j.StartActualScreenPoint, j.EndActualScreenPoint)
                                                    : unitAlong(j.EndActualScreenPoint, j.StartActualScreenPoint);
                    p.drawBlocking(p.toScreen(x1), p.toScreen(x2), number, 0, false, 1, along);
                }
                // Open gaps count too, otherwise the next block would come too late.
                S += H;
                A += 1;
            }
        }
    };
    DrawInternalBlocking();

    // Mid-span blocking rows, found on the area under the joist cursor.
    TTakeJoistData& joistAreas = TakeoffData.GetJoistData();
    // The mid-span query takes no area but works on the selected one. If another area is selected,
    // its rows would be drawn here, so the step is left out.
    if (joistAreas.GetJoistDataPtr() == &JoistData) {
        // Rows are asked for by number until the first one that does not exist, with 100 as the
        // upper bound.
        for (int n = 1; n <= 100; ++n) {
            QPoint a, b, a2, b2;
            bool third = false;
            if (!joistAreas.GetMidSpanBlockingStartAndEndPoints_(mct, n, CurrFloor, SystemPath, TakeoffData, a, b, a2,
                                                                 b2, third))
                break;
            p.line(p.toScreen(a), p.toScreen(b), p.lineColour, 1, Qt::DotLine);
            if (third)
                p.line(p.toScreen(a2), p.toScreen(b2), p.lineColour, 1, Qt::DotLine);
            Legend.MidSpanBlocking = true;
        }
    }

    const QFont oldFont = canvas.font();
    if (ShowSizeLabel) {
        QFont bold = oldFont;
        bold.setBold(true);
        canvas.setFont(bold);
        // Written after the joists and at the box measured before them, so it lands in the space
        // the joist texts were moved away from.
        NewKelvraGraf::ShowText(canvas, sizeLabel.box.left(), sizeLabel.box.top(), sizeLabel.text);
        canvas.setFont(oldFont);
    }

    if (ShowSetoutPoints) {
        const QColor colour = p.dxf() ? QColor(Qt::black) : p.lineColour;
        QFont bold = oldFont;
        bold.setBold(true);
        // A font sized in pixels reports a point size of -1 and is left as it is.
        if (bold.pointSize() > 0 && bold.pointSize() < 12)
            bold.setPointSize(12);
        constexpr int half = 318;   // 450 mm along each diagonal from the point
        for (int n = 1; n <= 5; ++n) {
            // Set-out points may have gaps in their numbering, so a missing one does not end the
            // loop.
            if (!joistAreas.GetSetoutPointSet(CurrFloor, n))
                continue;
            const QPoint sp = joistAreas.GetSetoutPoint(CurrFloor, n);
            p.line(p.toScreen(sp + QPoint(-half, -half)), p.toScreen(sp + QPoint(half, half)), colour, 4);
            p.line(p.toScreen(sp + QPoint(-half, half)), p.toScreen(sp + QPoint(half, -half)), colour, 4);
            canvas.setFont(bold);
            const QString number = QString::number(n);
            const QPoint at = p.toScreen(sp + QPoint(-half, 0));
            // The bold font is set before the number is measured. The number ends 2 pixels left of
            // the cross and is centred on it in height.
            NewKelvraGraf::ShowText(canvas, at.x() - p.textWidth(number) - 2, at.y() - p.textHeight() / 2, number);
            canvas.setFont(oldFont);
        }
    }

    if (JoistData.ShowSetoutLabel) {
        const QString text = QString::number(JoistData.Spacing) + QStringLiteral(" CRS");
        // The elements' end points in record order form the polygon, so the records have to follow
        // the boundary round. Shared corners appear twice.
        QList<QPoint> outline;
        for (const TJoistBoundaryRecord& b : JoistData.StartJoistBoundaryRecord)
            outline << b.StartExtent << b.EndExtent;
        const auto inside = [&](QPoint q) { return TakeoffUtilities::PointInPolygon(outline, q); };
        // The joist direction in plan coordinates, so Y is not negated as it is for the screen.
        const QPointF dir(KelvraCompMath::DCos(angle), KelvraCompMath::DSin(angle));
        const auto moved = [&](QPoint q, double mm) {
            return QPoint(q.x() + roundHalfEven(dir.x() * mm), q.y() + roundHalfEven(dir.y() * mm));
        };
        // The arrow should look 8 text heights long on the drawing, so the length is divided by
        // the scale: height 16 at scale 0.1 gives 1280 plan units.
        const double lengthMm = Scale > 0 ? 8.0 * h / Scale : 8.0 * h;
        QPoint start = JoistData.SetoutLabelPoint;
        // A label point inside the area is moved so that the arrow's tail lies just outside the
        // boundary. For an edge 250 behind the point, three steps forward lead to 550 and steps
        // back of 100 then end at -50. The limit of 1000 steps ends the search if no outside point
        // is found. A point already outside stays.
        if (inside(start)) {
            for (int n = 0; n < 3 && inside(start); ++n)
                start = moved(start, 100);
            for (int n = 0; n < 1000 && inside(start); ++n)
                start = moved(start, -100);
        }
        QPoint end = moved(start, lengthMm);
        // The head is pushed on in the same way until it is outside, so the arrow can become
        // longer than the 8 text heights.
        for (int n = 0; n < 1000 && inside(end); ++n)
            end = moved(end, 100);
        const QPoint a = p.toScreen(start), b = p.toScreen(end);
        p.line(a, b, p.lineColour, 2);
        const QPointF u = unitAlong(a, b);
        const QPointF back = QPointF(b) - u * (0.75 * h);
        const QPointF side(-u.y() * h / 3.0, u.x() * h / 3.0);
        p.line(b, (back + side).toPoint(), p.lineColour, 2);
        p.line(b, (back - side).toPoint(), p.lineColour, 2);
        // beside the arrow, across the joists
        const QPointF beside = (QPointF(a) + QPointF(b)) / 2 + QPointF(u.y(), -u.x()) * h;
        // The text stands across the joists, and centredText turns the angle back into its
        // readable range.
        p.centredText(text, beside, angle + 90);
    }

    // Lines drawn here change the canvas pen, so its colour and width from entry are restored for
    // whatever the caller draws next.
    QPen pen = canvas.pen();
    pen.setColor(startPen.color());
    pen.setWidth(startPen.width());
    canvas.setPen(pen);
}

// Registers a callback that runs DrawCurrentJoists with drawing off. It brings layout and screen
// points up to date where the area's flags ask for it, while the legend and schedule are throwaway
// objects. The blocking totals are not touched by this route.
void installJoistDrawing(TakeOffOutputsObject& outputs)
{
    outputs.setJoistDrawing([](const TakeoffOutputContext& context, TTakeoffData& TakeoffData, int CurrFloor,
                               TJoistData& Area, bool FirstAreaOfFloor) {
        // With drawing off only the client's joist defaults are read.
        static const TLumoraClientdata noClient;
        // Static, so the references taken below stay valid when the context carries no client or
        // settings.
        static const TTakeoffSystemdata noSettings;
        const TLumoraClientdata& client = context.LumoraClientData ? *context.LumoraClientData : noClient;
        const TTakeoffSystemdata& settings = context.TakeoffSystemData ? *context.TakeoffSystemData : noSettings;
        TJoistLegendFlags legend;
        TBlockingScheduleArray schedule;
        DrawCurrentJoists(context.mct, false, nullptr, CurrFloor, 0, settings, context.SystemPath,
                          context.DataBaseSystemPath, context.CostProfile, TakeoffData, legend, false, false, false,
                          false, FirstAreaOfFloor, false, TakeoffData.GetPlanScale(), Area, client, schedule);
    });
}

} // namespace TakeOffJoistDrawing
