/*
 * Moves a wall's properties between the job and the dialog and draws its section to scale. The job
 * keeps a current external and a current internal wall, and m_external decides which of them is
 * read and written, so the caller must make the right wall current before constructing this
 * object. The constructor takes the initial values, Accept writes the edited ones back, and
 * CopyToOthers then spreads them to further walls. Changes that affect thickness or position end
 * in recomputeSkins.
 */
#include "takeoff/dialogs/WallPropertiesRules.h"

#include "core/maths/KelvraCompMath.h"
#include "core/print/KXCanvas.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffBearingSketch.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/dialogs/SetWallTypesRules.h"
#include "model/takeoff/TakeoffWallTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SectionHeight = 300;   // mm of wall drawn

} // namespace

// Without a current wall the type list is still loaded, but the initial fields keep their
// defaults.
WallPropertiesRules::WallPropertiesRules(TTakeoffData& Job, int Floor, bool External, bool SeveralWalls,
                                         const QString& SystemPath, const QString& DataBaseSystemPath,
                                         const QString& OrigionalDataBaseSystemPath)
    : m_job(Job)
    , m_floor(Floor)
    , m_external(External)
    , m_several(SeveralWalls)
    , m_systemPath(SystemPath)
    , m_dataBase(DataBaseSystemPath)
    , m_shared(OrigionalDataBaseSystemPath)
{
    TakeoffWallTypes::GetAllWalls(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, External, m_types);
    TTakeoffWallData& walls = m_job.GetTakeoffWallData();
    const PWallData wall = External ? walls.GetExternalWallPtr() : walls.GetInternalWallPtr();
    if (!wall)
        return;
    WallPropertiesFields& f = m_initial;
    // Any stored value other than "L" counts as "R", an empty one included.
    f.Orientation = wall->WallOrientation == QStringLiteral("L") ? QStringLiteral("L") : QStringLiteral("R");
    // Rounded to whole millimetres, so 3599.6 reads as 3600. Accept measures a change of length
    // against this figure.
    f.Length = int(std::lround(KelvraCompMath::FindDistanceBetweenPoints(wall->StartActualCo_ord,
                                                                        wall->EndActualCo_ord)));
    f.LoadBearing = wall->LoadBearing;
    f.ShowOutLineBelow = OutlineBelowShown() && wall->ShowOutLineBelow;
    // The dialog can select only listed grades, so an unlisted one gives way to the first. The
    // list must therefore never be empty.
    f.TopPlateGrade = Grades().contains(wall->TopPlateGrade_) ? wall->TopPlateGrade_ : Grades().first();
    // a type no longer listed gives the first listed one
    f.WallType = m_types.contains(wall->WallType) ? wall->WallType : m_types.value(0);
}

const QStringList& WallPropertiesRules::Grades()
{
    return SetWallTypesRules::Grades();
}

// Floor 1 never offers the outline. Accept applies the same test, so the flag cannot be stored as
// true where the box is hidden.
bool WallPropertiesRules::OutlineBelowShown() const
{
    return m_floor >= 2 && !m_job.GetSubFloorPlan(m_floor);
}

void WallPropertiesRules::DrawSection(KXCanvas& Canvas, int Width, int Height, const QString& WallType,
                                      const QString& Orientation) const
{
    if (WallType.isEmpty())
        return;
    const int direction = Orientation == QStringLiteral("R") ? 1 : -1;
    QString grade;
    int ext = 0, cavity = 0, frame = 0;
    if (m_external)
        TakeoffUtilities::GetExtWallDimensions_(ext, cavity, frame, m_systemPath, m_dataBase, m_shared, WallType,
                                                false, grade);
    else
        TakeoffUtilities::GetIntWallDimensions_(frame, m_systemPath, m_dataBase, m_shared, WallType, false, grade);
    const int total = m_external ? ext + cavity + frame : frame;
    if (total <= 0)
        return;   // a type without thickness has no section to scale
    // The smaller ratio makes both directions fit. For skins of 110, 50 and 90 mm on a 200 by 150
    // picture, total is 250 and the ratios are 0.8 and 0.5, so 0.5 is used; the height decides
    // until a wall is thicker than 400 mm.
    const double scale = std::min(double(Width) / total, double(Height) / SectionHeight);
    // Starts half the wall's thickness from the middle, on the side opposite to the drawing
    // direction, so the section is centred. In the same example that is 100 - 62.5, rounded to 38,
    // for "R" and 100 + 62.5, rounded to 163, for "L".
    const int left = int(std::lround(Width / 2.0 - direction * scale * (total / 2)));
    if (m_external && cavity != 0) {
        TakeOffBearingSketch::DrawSingleSkin(Canvas, left, 0, 0, direction, 0, ext, SectionHeight, scale, false);
        // The frame starts beyond the outer skin and the cavity, at 160 mm in the example; the gap
        // left between the two skins is the cavity.
        TakeOffBearingSketch::DrawSingleSkin(Canvas, left, 0, 0, direction, ext + cavity, frame, SectionHeight, scale,
                                             true);
    } else {
        TakeOffBearingSketch::DrawSingleSkin(Canvas, left, 0, 0, direction, 0, frame, SectionHeight, scale, true);
    }
}

// Does nothing without a current wall. The Put calls carry no mark and write to whichever wall is
// current.
void WallPropertiesRules::Accept(const WallPropertiesFields& Fields)
{
    TTakeoffWallData& walls = m_job.GetTakeoffWallData();
    const PWallData wall = m_external ? walls.GetExternalWallPtr() : walls.GetInternalWallPtr();
    if (!wall)
        return;
    const int mark = wall->SearchMark;
    // Must be compared before the type is written below, as wall points at the stored data.
    const bool typeChanged = wall->WallType != Fields.WallType;
    bool lengthChanged = false;
    if (m_external) {
        walls.PutExternalWallType(Fields.WallType);
        walls.PutExternalWallLoadBearing(Fields.LoadBearing);
        walls.PutExternalShowOutLineBelow(OutlineBelowShown() && Fields.ShowOutLineBelow);
        walls.PutExternalWallTopPlateGrade(Fields.TopPlateGrade);
    } else {
        walls.PutInternalWallType(Fields.WallType);
        walls.PutInternalWallLoadBearing(Fields.LoadBearing);
        walls.PutInternalWallShowOutLineBelow(OutlineBelowShown() && Fields.ShowOutLineBelow);
        walls.PutInternalWallTopPlateGrade(Fields.TopPlateGrade);
        if (LengthEditShown() && Fields.Length != m_initial.Length) {
            QPoint start, end;
            walls.GetInternalActual(start, end);
            const int length = std::max(MinimumLength, Fields.Length);
            // The start stays fixed and the end moves by the difference: from 3600 to 4000 passes
            // 400, from 3600 to 3000 passes -600. The new length is first raised to MinimumLength
            // if it is shorter.
            walls.PutInternalActual(start, KelvraCompMath::StretchPoint(end, start, length - m_initial.Length));
            lengthChanged = true;
        }
    }
    // Where the alignment is not offered, the stored orientation is left alone.
    if (AlignmentShown()) {
        const QString orientation = Fields.Orientation == QStringLiteral("R") ? QStringLiteral("R") : QStringLiteral("L");
        if (m_external)
            walls.PutExternalWallOrientation(orientation, m_systemPath, m_dataBase, m_shared, m_floor, &m_job);
        else
            walls.PutInternalWallOrientation(orientation, m_systemPath, m_dataBase, m_shared, m_floor, &m_job);
    }
    // the orientation recomputes the skins only when it changed; a new
    // thickness or length must move them as well
    if (typeChanged || lengthChanged)
        recomputeSkins();
    // The steps above may have made another wall current. The edited one is selected again because
    // CopyToOthers takes the current wall as its source.
    if (m_external)
        walls.SetExternalLBWall(mark, m_floor);
    else
        walls.SetInternalLBWall(mark, m_floor);
}

// Copies type, load bearing, outline and plate grade; length and orientation stay each wall's own.
// Unlike Accept, it does not make the first wall current again at the end.
void WallPropertiesRules::CopyToOthers(const QList<int>& Others)
{
    TTakeoffWallData& walls = m_job.GetTakeoffWallData();
    const PWallData first = m_external ? walls.GetExternalWallPtr() : walls.GetInternalWallPtr();
    if (!first)
        return;
    // A copy by value, because the loop makes other walls current and writes to them while these
    // values are still needed.
    const TWallData from = *first;
    for (int mark : Others) {
        // A mark not found on this floor is skipped and the rest still get the values.
        if (m_external && walls.SetExternalLBWall(mark, m_floor)) {
            walls.PutExternalWallType(from.WallType);
            walls.PutExternalWallLoadBearing(from.LoadBearing);
            walls.PutExternalShowOutLineBelow(from.ShowOutLineBelow);
            walls.PutExternalWallTopPlateGrade(from.TopPlateGrade_);
        } else if (!m_external && walls.SetInternalLBWall(mark, m_floor)) {
            walls.PutInternalWallType(from.WallType);
            walls.PutInternalWallLoadBearing(from.LoadBearing);
            walls.PutInternalWallShowOutLineBelow(from.ShowOutLineBelow);
            walls.PutInternalWallTopPlateGrade(from.TopPlateGrade_);
        }
    }
    // Takes the floor and not a mark, so it runs once after the loop, when the new types are in
    // place.
    recomputeSkins();
}

// Reads wall types and end points from the job, so these must be stored before the call.
void WallPropertiesRules::recomputeSkins()
{
    TTakeoffWallData& walls = m_job.GetTakeoffWallData();
    if (m_external)
        walls.SetExternalWallIntSkin(m_floor, m_systemPath, m_dataBase, m_shared, &m_job, false, false);
    else
        walls.SetInternalWallIntSkin(m_floor, m_systemPath, m_dataBase, m_shared, &m_job, false, false);
}
