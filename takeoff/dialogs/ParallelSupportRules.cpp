/*
 * Edits how joists or rafters are placed over a support that runs parallel to them, and draws a
 * section of the result. Open loads the fields and keeps the values that Cancel writes back; the
 * click and change handlers then write to the job at once through Store, and the layout handlers
 * redraw through RecalculateLayout. All of them share the job's cursors, so each method positions
 * the joist area or boundary itself before it reads or writes. For the picture, findSupport
 * identifies the support, PictureLayout derives scale and origin from it, and DrawPicture uses
 * both.
 */
#include "takeoff/dialogs/ParallelSupportRules.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TakeOffBearingSketch.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "model/takeoff/TTakeoffData.h"

#include <algorithm>
#include <cmath>

namespace {

using TakeOffBearingSketch::DrawSingleSkin;
using TakeOffBearingSketch::DrawXSection;

// How deep a wall or construction line is drawn below the joists, and how
// much a wall or post adds to the height fitted into the picture.
constexpr int WallDepth = 300;
constexpr int WallAllowance = 400;
constexpr int LineAllowance = 300;

// lround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundInt(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

ParallelSupportRules::ParallelSupportRules(ParallelSupportInputs Inputs)
    : m_in(std::move(Inputs))
{
}

// The captions depend on m_rafters, which Open sets from the floor, so they are to be read after
// Open.
QString ParallelSupportRules::PlaceJoistCaption() const
{
    return m_rafters ? QStringLiteral("Place Rafter Over Support   ") : QStringLiteral("Place Joist Over Support   ");
}

QString ParallelSupportRules::NumberCaption() const
{
    return m_rafters ? QStringLiteral("Number Of Rafters") : QStringLiteral("Number Of Joists");
}

QString ParallelSupportRules::FirstJoistCaption() const
{
    return m_rafters ? QStringLiteral("Center Line of First Rafter") : QStringLiteral("Center Line of First Joist");
}

QString ParallelSupportRules::HalfJoistCaption() const
{
    return m_rafters ? QStringLiteral("Rafter Spacing   ") : QStringLiteral("Joist Spacing   ");
}

// Moves the job's joist cursor to the edited area. False without a job or when the area is not
// found; callers then leave the joist data alone.
bool ParallelSupportRules::positionArea()
{
    return m_in.Job && m_in.Job->GetJoistData().SetJoistData(m_in.JoistMark, m_in.Floor);
}

bool ParallelSupportRules::positionBoundary()
{
    // the first boundary along the support: one found from wherever the
    // cursor was left could be a later one, and the boundaries before it
    // would miss the choice
    if (!positionArea())
        return false;
    TTakeJoistData& joists = m_in.Job->GetJoistData();
    joists.SetJoistBoundaryToStart();
    return joists.SetJoistBoundary(m_in.BearingMark);
}

// The first joist's spacing can be entered only when joists are set out from this support and the
// first one is not already placed at the joist spacing.
void ParallelSupportRules::updateEnabled()
{
    NumJoistsEnabled = PlaceJoist;
    SelectMaterialVisible = !CurrentMaterial;
    FirstJoistDetailsEnabled = SetJoistsOutFromWall;
    FirstJoistSpacingEnabled = SetJoistsOutFromWall && !HalfJoist;
}

// Needs a job. It reads the area first and the boundary second, and either may be missing: the
// fields that belong to the missing one then keep the values they had.
void ParallelSupportRules::Open()
{
    // While this is set, the handlers only refresh enabled states. Storing at this point would
    // write half-loaded fields back over the job.
    m_opening = true;
    TTakeoffData& job = *m_in.Job;
    Panel1Visible = !job.GetSubFloorPlan(m_in.Floor);
    // A floor without a floor plan is treated as a roof, which switches the captions to rafters.
    m_rafters = !job.GetFloorPlan(m_in.Floor);
    TTakeJoistData& joists = job.GetJoistData();
    if (positionArea()) {
        m_savedSetoutMark = joists.GetJoistSetoutfromElementMark();
        m_savedAtSpacing = joists.GetFirstJoistAtJoistSpacing();
        m_savedOffset = joists.GetFirstJoistOffSetDistance();
        m_savedAlignment = joists.GetFirstJoistAlignment();
        SetJoistsOutFromWall = m_savedSetoutMark == m_in.BearingMark;
        const bool alongConstructionLine = job.GetConstructData().SetConstructData(m_in.BearingMark, m_in.Floor);
        // The first joist panel is hidden when the area has a set-out point of either kind, or
        // when the support is a construction line.
        FirstJoistPanelVisible = joists.GetSelectedSetoutPoint() <= 0 && !alongConstructionLine
            && joists.GetSetJoistFromSetoutPoint() <= 0;
        HalfJoist = m_savedAtSpacing;
        FirstJoistSpacing = m_savedOffset;
        // The field is kept within the choices offered, while m_savedAlignment holds the value as
        // read, so Cancel can write back even one outside that range.
        FirstJoistAlignment = std::clamp(m_savedAlignment, int(Inside), int(Outside));
    }
    m_boundaryExists = positionBoundary();
    if (m_boundaryExists) {
        m_savedOverSupport = joists.GetJoistBoundaryJoistOverSupport_();
        m_savedNumberOf = joists.GetJoistBoundaryNumberOf_();
        m_savedAlignFrom = joists.GetJoistBoundaryAlignJoistFromOutSide();
        PlaceJoist = m_savedOverSupport;
        CurrentMaterial = joists.GetJoistBoundaryUseCurrentMaterial();
        // A stored 0 shows as 1 and a stored 5 as 2; Cancel still writes back the number that was
        // read.
        NumJoists = std::clamp(m_savedNumberOf, 1, 2);
        JoistAlignment = std::clamp(m_savedAlignFrom, int(Internal), int(NextTo));
    }
    updateEnabled();
    // the number and alignment are enabled by the user's click only
    NumJoistsEnabled = true;
    m_opening = false;
}

// Stores the choice without recalculating the layout, unlike the two handlers that follow.
void ParallelSupportRules::PlaceJoistClick()
{
    NumJoistsEnabled = PlaceJoist;
    if (m_opening)
        return;
    Store();
}

void ParallelSupportRules::JoistLayoutChange()
{
    FirstJoistSpacingEnabled = SetJoistsOutFromWall && !HalfJoist;
    if (m_opening)
        return;
    // Store must come first, because the recalculation works from the job and not from these
    // fields.
    Store();
    RecalculateLayout();
}

void ParallelSupportRules::SetJoistsOutFromWallClick()
{
    FirstJoistDetailsEnabled = SetJoistsOutFromWall;
    FirstJoistSpacingEnabled = SetJoistsOutFromWall && !HalfJoist;
    if (m_opening)
        return;
    Store();
    RecalculateLayout();
}

// Only the visibility changes here; the choice itself reaches the job with the next Store.
void ParallelSupportRules::MaterialToUseClick()
{
    SelectMaterialVisible = !CurrentMaterial;
}

// Reads from the first boundary along the support and leaves the cursor there. Without such a
// boundary the result is a default BlockingMaterialValues.
BlockingMaterialValues ParallelSupportRules::BoundaryMaterial()
{
    BlockingMaterialValues v;
    if (!positionBoundary())
        return v;
    const TTakeJoistData& joists = m_in.Job->GetJoistData();
    v.material = joists.GetJoistBoundaryMaterial();
    v.grade = joists.GetJoistBoundaryGrade_();
    v.width = joists.GetJoistBoundaryWidth();
    v.depth = joists.GetJoistBoundaryDepth();
    v.treated = joists.GetJoistBoundaryLOSPTreated();
    v.treatmentClass = joists.GetJoistBoundaryTreatmentClass();
    return v;
}

// Writes to the first boundary only; the other boundaries along the support receive the material
// when Store next copies it to them. Does nothing when there is no boundary.
void ParallelSupportRules::PutBoundaryMaterial(const BlockingMaterialValues& v)
{
    if (!positionBoundary())
        return;
    TTakeJoistData& joists = m_in.Job->GetJoistData();
    joists.PutJoistBoundaryMaterial(v.material);
    joists.PutJoistBoundaryGrade(v.grade);
    joists.PutJoistBoundaryWidth(v.width);
    joists.PutJoistBoundaryDepth(v.depth);
    joists.PutJoistBoundaryLOSPTreated(v.treated);
    joists.PutJoistBoundaryTreatmentClass(v.treatmentClass);
}

// Writes the fields in three steps: the first boundary along the support, the set-out values of
// the area, then the remaining boundaries along the same support. Without a boundary only the
// set-out values are written.
void ParallelSupportRules::Store()
{
    if (!positionArea())
        return;
    TTakeJoistData& joists = m_in.Job->GetJoistData();
    const bool boundary = positionBoundary();
    if (boundary) {
        joists.PutJoistBoundaryJoistOverSupport(PlaceJoist);
        joists.PutJoistBoundaryNumberOf(NumJoists);
        joists.PutJoistBoundaryAlignJoistFromOutSide(JoistAlignment);
        joists.PutJoistBoundaryUseCurrentMaterial(CurrentMaterial);
    }
    if (SetJoistsOutFromWall) {
        // These four values belong to the area and not to a boundary, so they are stored even when
        // no boundary was found.
        joists.PutJoistSetoutfromElementMark(m_in.BearingMark);
        joists.PutFirstJoistAtJoistSpacing(HalfJoist);
        joists.PutFirstJoistOffSetDistance(RealToInt::roundHalfEvenToInt(FirstJoistSpacing));
        joists.PutFirstJoistAlignment(FirstJoistAlignment);
    } else if (m_savedSetoutMark == m_in.BearingMark) {
        joists.PutJoistSetoutfromElementMark(-1);
    }
    if (!boundary)
        return;
    // the other boundaries of the area along the same support take this
    // one's choice and material
    const BlockingMaterialValues material = BoundaryMaterial();
    // The walk below goes on from the cursor, so it has to start at the first boundary, the one
    // already written.
    positionBoundary();
    while (joists.SetAnotherJoistBoundary(m_in.BearingMark)) {
        joists.PutJoistBoundaryJoistOverSupport(PlaceJoist);
        joists.PutJoistBoundaryNumberOf(NumJoists);
        joists.PutJoistBoundaryAlignJoistFromOutSide(JoistAlignment);
        joists.PutJoistBoundaryUseCurrentMaterial(CurrentMaterial);
        joists.PutJoistBoundaryMaterial(material.material);
        joists.PutJoistBoundaryGrade(material.grade);
        joists.PutJoistBoundaryWidth(material.width);
        joists.PutJoistBoundaryDepth(material.depth);
        joists.PutJoistBoundaryLOSPTreated(material.treated);
        joists.PutJoistBoundaryTreatmentClass(material.treatmentClass);
    }
}

void ParallelSupportRules::RecalculateLayout()
{
    if (!positionArea())
        return;
    // The area is marked before the outputs are looked up, so the mark stays on it even when there
    // is nothing to draw with.
    m_in.Job->GetJoistData().PutCalculateLayout(true);
    TakeoffOutputs* outputs = takeoffOutputs();
    if (!outputs)
        return;
    TakeoffOutputContext context = TakeoffOutputContext::forEdit(m_in.mct, m_in.SystemPath, m_in.DataBasePath,
                                                                 m_in.SharedDataBasePath, m_in.Client, nullptr);
    context.TakeoffSystemData = m_in.Settings;
    outputs->DrawCurrentJoists(context, *m_in.Job, m_in.Floor, m_in.JoistMark, false);
}

// The handlers have already changed the job by the time the user cancels, so the values kept by
// Open are written over them: four for the area and three for the first boundary.
void ParallelSupportRules::Cancel()
{
    if (!positionArea())
        return;
    TTakeJoistData& joists = m_in.Job->GetJoistData();
    joists.PutJoistSetoutfromElementMark(m_savedSetoutMark);
    joists.PutFirstJoistAtJoistSpacing(m_savedAtSpacing);
    joists.PutFirstJoistOffSetDistance(m_savedOffset);
    joists.PutFirstJoistAlignment(m_savedAlignment);
    // m_boundaryExists guards the saved boundary values: they were read only if Open found a
    // boundary.
    if (m_boundaryExists && positionBoundary()) {
        joists.PutJoistBoundaryJoistOverSupport(m_savedOverSupport);
        joists.PutJoistBoundaryNumberOf(m_savedNumberOf);
        joists.PutJoistBoundaryAlignJoistFromOutSide(m_savedAlignFrom);
    }
}

// Looks the mark up in one kind of support after another and returns at the first match, so the
// order decides if a mark is found under two kinds. The searches move the job's cursors. For a
// sub-floor boundary the skins and cavity are also written into the job, so merely drawing the
// picture can change that record.
ParallelSupportRules::Support ParallelSupportRules::findSupport()
{
    Support s;
    TTakeoffData& job = *m_in.Job;
    const int mark = m_in.BearingMark;
    const int floor = m_in.Floor;
    QString grade;
    TSubFloorDataClass& sub = job.GetSubFloorData();
    if (sub.SetSubExternalBoundary(mark, floor) && sub.GetSubExternalBoundaryPtr()) {
        TSubExternalBoundary& b = *sub.GetSubExternalBoundaryPtr();
        s.kind = Kind::SubFloorBoundary;
        TakeoffUtilities::GetExtWallDimensions_(s.ES, s.CV, s.IS, m_in.SystemPath, m_in.DataBasePath,
                                                m_in.SharedDataBasePath, b.WallType, false, grade);
        // the boundary keeps its wall type's skins and cavity
        b.ExtSkin = s.ES;
        b.Cavity = s.CV;
        b.IntSkin = s.IS;
        s.orientation = b.WallOrientation;
        s.depth = WallDepth;
        return s;
    }
    if (sub.SetInternalBearerRecord(mark, floor) && sub.GetInternalBearerRecordPtr()) {
        const TInternalBearerRecord& b = *sub.GetInternalBearerRecordPtr();
        s.kind = Kind::InternalBearer;
        KelvraCompTimber::GetTimberDimensions(m_in.mct, m_in.SystemPath, b.Material, b.Grade_, b.Depth, b.Width,
                                              s.depth, s.width);
        // A ply count of 0 is taken as one, so the support always has a width to draw.
        s.plies = std::max(1, int(b.NumberOf));
        return s;
    }
    TTakeoffElementData& elements = job.GetElementData();
    // Floor beams are tried before lintels; the pointer is checked as well as the search result
    // before it is used.
    for (const bool lintel : {false, true}) {
        const bool found = lintel ? elements.SetLintels(mark, floor) : elements.SetFloorBeam(mark, floor);
        const TElemenData* e = lintel ? elements.GetLintelsPtr() : elements.GetFloorBeamPtr();
        if (found && e) {
            s.kind = lintel ? Kind::Lintel : Kind::FloorBeam;
            TTakeoffElementData::GetElementDimensions(m_in.mct, *e, s.depth, s.width, s.plies, m_in.SystemPath);
            s.plies = std::max(1, s.plies);
            s.orientation = TTakeoffElementData::GetElementWallOrientation(*e);
            return s;
        }
    }
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    if (walls.SetExternalLBWall(mark, floor)) {
        s.kind = Kind::ExternalWall;
        TakeoffUtilities::GetExtWallDimensions_(s.ES, s.CV, s.IS, m_in.SystemPath, m_in.DataBasePath,
                                                m_in.SharedDataBasePath, walls.GetExternalWallType(), false, grade);
        s.orientation = walls.GetExternalWallOrientation();
        // Walls get a fixed drawn depth, since only their top below the joists is shown.
        s.depth = WallDepth;
        return s;
    }
    if (walls.SetInternalLBWall(mark, floor)) {
        s.kind = Kind::InternalWall;
        TakeoffUtilities::GetIntWallDimensions_(s.width, m_in.SystemPath, m_in.DataBasePath, m_in.SharedDataBasePath,
                                                walls.GetInternalWallType(), false, grade);
        s.orientation = walls.GetInternalWallOrientation();
        s.depth = WallDepth;
        return s;
    }
    if (job.GetConstructData().SetConstructData(mark, floor)) {
        s.kind = Kind::ConstructionLine;
        s.depth = WallDepth;
        return s;
    }
    // For a post only the kind is set; its size is not read, and DrawPicture draws no section for
    // it.
    if (job.SetPosts(mark, floor))
        s.kind = Kind::Post;
    return s;
}

// Works out the size in millimetres to be fitted (g across, f down), the scale, and the pixel
// position of the support's top. The width allows for two joist spacings plus the plies of a
// joist, and for external walls the wall thickness too. Needs a job, as findSupport does.
ParallelSupportRules::Picture ParallelSupportRules::PictureLayout(int W, int H)
{
    Picture p;
    const Support s = findSupport();
    const double spacing = positionArea() ? m_in.Job->GetJoistData().GetJoistSpacing() : 0;
    const double depth = m_in.JoistDepth;
    double g = 2.0 * spacing + double(m_in.Plies) * m_in.JoistWidth;
    double f = 0.0;
    switch (s.kind) {
    case Kind::SubFloorBoundary:
    case Kind::ExternalWall:
        f = depth + WallAllowance;
        // A wall without a cavity counts as one skin; skins of 110 and 90 with a cavity of 50 add
        // 250.
        g += s.CV == 0 ? s.IS : s.ES + s.CV + s.IS;
        break;
    case Kind::InternalWall:
    case Kind::Post:
        f = depth + WallAllowance;
        break;
    case Kind::InternalBearer:
    case Kind::FloorBeam:
    case Kind::Lintel:
        f = depth + s.depth;
        break;
    case Kind::ConstructionLine:
        f = depth + LineAllowance;
        break;
    case Kind::None:
        // With no support the size is taken from the picture itself, which brings the scale out at
        // about 1.
        f = roundInt(0.65 * H);
        g = roundInt(0.75 * W);
        break;
    }
    p.Across = g;
    p.Down = f;
    // The section may fill three quarters of the width and 0.65 of the height, and the tighter
    // limit wins. For an internal wall with spacing 450, one 240 x 45 ply and a 400 x 300 picture,
    // g is 945 and f is 640; the ratios are 0.317 and 0.305, so the scale is 0.305.
    const double a = g > 0 ? 0.75 * W / g : 0.0, b = f > 0 ? 0.65 * H / f : 0.0;
    p.Scale = std::min(a, b);
    // a size that cannot be fitted draws at one pixel a millimetre
    if (!(p.Scale > 0) || !std::isfinite(p.Scale))
        p.Scale = 1.0;
    // One joist spacing is left free to the left and one joist depth above, plus a margin of an
    // eighth. In the example above X0 is 137 + 50 = 187 and Y0 is 73 + 37 = 110; W / 8 and H / 8
    // are whole-number divisions.
    p.X0 = roundInt(spacing * p.Scale) + W / 8;
    p.Y0 = roundInt(depth * p.Scale) + H / 8;
    p.Direction = 1;
    switch (s.kind) {
    case Kind::SubFloorBoundary:
    case Kind::ExternalWall:
        p.Outer = s.ES;
        p.Middle = s.CV;
        p.SupportWidth = s.IS;
        p.SupportDepth = WallDepth;
        if (s.orientation == u"L") {
            p.Direction = -1;
            // With the direction reversed the origin moves right by the full wall thickness, so
            // the wall takes up the same stretch of the picture.
            p.X0 += roundInt((s.ES + s.CV + s.IS) * p.Scale);
        }
        break;
    case Kind::InternalWall:
        p.SupportWidth = s.width;
        p.SupportDepth = WallDepth;
        if (s.orientation == u"L")
            p.Direction = -1;
        break;
    case Kind::InternalBearer:
        p.SupportWidth = s.width;
        p.SupportDepth = s.depth;
        break;
    case Kind::FloorBeam:
    case Kind::Lintel:
        p.SupportWidth = s.width;
        p.SupportDepth = s.depth;
        if (s.kind == Kind::FloorBeam && s.orientation == u"L")
            p.Direction = -1;
        break;
    case Kind::ConstructionLine:
        p.SupportDepth = WallDepth;
        break;
    case Kind::Post:
    case Kind::None:
        break;
    }
    return p;
}

// Draws the support first, then the adjacent joists, then the joists placed over the support. All
// of them use the scale and origin of one PictureLayout call, which keeps them in register.
void ParallelSupportRules::DrawPicture(KXCanvas& Canvas, int W, int H)
{
    // cleared to the dialogs' button face, then drawn in black
    const QColor face(0xF0, 0xF0, 0xF0);
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(face);
    Canvas.setPen(QPen(face, 1));
    Canvas.rectangle(0, 0, W, H);
    Canvas.setBrushStyle(Qt::NoBrush);
    Canvas.setPen(QPen(Qt::black, 2));
    // The search for the support needs a job, so without one the picture stays a cleared
    // background.
    if (!m_in.Job)
        return;

    const Support s = findSupport();
    const Picture p = PictureLayout(W, H);
    const double scale = p.Scale;
    int y0 = p.Y0;
    switch (s.kind) {
    case Kind::SubFloorBoundary:
    case Kind::ExternalWall:
        if (s.CV == 0) {
            DrawSingleSkin(Canvas, p.X0, y0, 0, p.Direction, 0, s.IS, WallDepth, scale, true);
        } else {
            DrawSingleSkin(Canvas, p.X0, y0, 0, p.Direction, 0, s.ES, WallDepth, scale, false);
            // The inner skin starts beyond the outer skin and the cavity: with 110 and 50 it
            // begins at 160.
            DrawSingleSkin(Canvas, p.X0, y0, 0, p.Direction, s.ES + s.CV, s.IS, WallDepth, scale, true);
        }
        break;
    case Kind::InternalWall:
        DrawSingleSkin(Canvas, p.X0, y0, 0, p.Direction, 0, s.width, WallDepth, scale, true);
        break;
    case Kind::InternalBearer:
    case Kind::FloorBeam:
    case Kind::Lintel:
        DrawXSection(Canvas, 0, double(s.plies) * s.width, p.X0, y0, p.Direction, 0, s.depth, scale);
        break;
    case Kind::ConstructionLine:
        Canvas.moveTo(p.X0, y0);
        Canvas.lineTo(p.X0, y0 + roundInt(WallDepth * scale));
        break;
    case Kind::Post:
    case Kind::None:
        break;
    }
    const int depthPixels = Canvas.textExtent(QStringLiteral("H")).height() + roundInt(p.SupportDepth * scale);
    // Until here y0 is the top of the support; raised by the joist depth it becomes the top of the
    // joists, which therefore rest on the support.
    y0 -= roundInt(m_in.JoistDepth * scale);
    if (positionArea())
        m_in.Job->GetJoistData().DrawAdjacentJoistsTosupport(
            m_in.mct, Canvas, *m_in.Job, m_in.BearingMark, p.X0, y0, m_in.JoistWidth, m_in.JoistDepth, m_in.Plies,
            depthPixels, p.Direction, m_in.Floor, scale, m_in.SystemPath, m_in.DataBasePath);
    if (!PlaceJoist)
        return;
    // the joists over the support, side by side from the face chosen
    const double face0 = p.Outer + p.Middle;
    // With an outer skin of 110, a cavity of 50, an inner skin of 90 and joists 45 wide, face0 is
    // 160. Two joists then start at 205 and 160 for Internal, at 160 and 205 for External, and at
    // 250 and 295 for the remaining choice, beside the support.
    for (int l = 0; l < NumJoists; ++l) {
        double from = 0.0;
        switch (JoistAlignment) {
        case Internal:
            // Counts back from the inner face, so the first joist is flush with it and the second
            // lies further out.
            from = face0 + p.SupportWidth - double(m_in.JoistWidth) * (l + 1);
            break;
        case External:
            from = face0 + double(m_in.JoistWidth) * l;
            break;
        default:
            from = face0 + p.SupportWidth + double(m_in.JoistWidth) * l;
            break;
        }
        DrawXSection(Canvas, from, m_in.JoistWidth, p.X0, y0, p.Direction, 0, m_in.JoistDepth, scale);
    }
}
