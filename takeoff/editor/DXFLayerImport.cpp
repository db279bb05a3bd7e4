/*
 * Builds one floor per storey from the numbered layers of a drawing, and stops at the first storey
 * without external lines. Each pass shows the storey's external lines in the wall dialog, works
 * out one shift from them, picks a floor and then adds external walls, internal walls,
 * construction lines and beams, all moved by that shift. The external layer has to come first,
 * since both the shift and the floor depend on it. Lines travel as texts that are split and joined
 * where their points are needed; internal walls are first put in order as closed outlines of four.
 */
#include "takeoff/editor/DXFLayerImport.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "drawing/dxf/TDXF.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/PlanImportServices.h"
#include "takeoff/editor/WallImportHelpers.h"

#include <algorithm>
#include <cmath>

namespace DXFLayerImport {

const QString ImportedBeamDescription = QStringLiteral("Imported From DXF File");

QString unreadableDrawingMessage(const QString& FileName, const QString& Reason)
{
    return QStringLiteral("The drawing ") + FileName + QStringLiteral(" could not be read. Nothing has been imported.") +
           (Reason.isEmpty() ? QString() : QStringLiteral("\n") + Reason);
}

namespace {

using namespace WallImportHelpers;

QPoint startOf(const QString& segment)
{
    return splitWallLine(segment).StartP;
}

QPoint endOf(const QString& segment)
{
    return splitWallLine(segment).EndP;
}

// Widens the coordinates to double before subtracting, so that points far apart cannot overflow
// int.
double lengthOf(const QString& segment)
{
    const WallLineText s = splitWallLine(segment);
    return std::hypot(double(s.EndP.x()) - s.StartP.x(), double(s.EndP.y()) - s.StartP.y());
}

// Walks the list with a window of four. A window that closes is one wall and is used up whole;
// otherwise the window moves on by one, so a stray line does not spoil the outlines after it. The
// four lines of a wall must therefore stand together in the list. Segments is reordered in place,
// and c.CurrFloor must already be the storey's floor.
void importInternalWalls(WallImportContext& c, QStringList& segments, const QPoint& shift)
{
    TTakeoffData& job = *c.TakeoffData;
    qsizetype k = 0;
    while (k + 4 <= segments.size()) {
        if (!OrderWallOutline(segments, k)) {
            ++k;
            continue;
        }
        // In an ordered outline the lines k and k + 2 lie opposite each other, as do k + 1 and k +
        // 3, so two adjacent lengths describe the wall. For 0,0 3000,0 3000,90 0,90 the lengths
        // are 3000 and 90: the thickness is 90, the wall runs along line k and its other face is k
        // + 2. Equal lengths also take line k.
        const double s0 = lengthOf(segments.at(k));
        const double s1 = lengthOf(segments.at(k + 1));
        // the short sides are the wall's ends, the long ones its faces
        QString wallLineText, otherFace;
        double thickness = 0.0;
        if (s1 > s0) {
            thickness = s0;
            wallLineText = segments.at(k + 3);
            otherFace = segments.at(k + 1);
        } else {
            thickness = s1;
            wallLineText = segments.at(k);
            otherFace = segments.at(k + 2);
        }
        const WallLineText wall = splitWallLine(wallLineText);
        // Four identical points pass as a closed outline, so thickness and length are checked
        // here; such a group is still used up.
        if (thickness != 0.0 && wall.StartP != wall.EndP) {
            QString wallType, orientation;
            GetInternalWallType(c, KelvraCompMath::RoundReal(thickness), wallType);
            GetWallOrientation(wall.StartP, wall.EndP, startOf(otherFace), endOf(otherFace), orientation);
            job.AddInternalData(movedBy(wall.StartP, shift), movedBy(wall.EndP, shift), c.CurrFloor, wallType,
                                c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, orientation);
        }
        k += 4;
    }
}

} // namespace

void SwapTexts(QString& A, QString& B)
{
    A.swap(B);
}

bool MatchWallSegment(const QPoint& Point, QString& Segment)
{
    const WallLineText s = splitWallLine(Segment);
    // The start is tested first, so a segment with both ends at Point stays as it is.
    if (s.StartP == Point)
        return true;
    if (s.EndP != Point)
        return false;
    Segment = joinWallLine(s.EndP, s.StartP, s.Rest);
    return true;
}

// The first segment is never reversed and so sets the direction round the outline. All work is
// done on copies, because a successful match may already have reversed a text before a later step
// fails.
bool OrderWallOutline(QStringList& Segments, qsizetype First)
{
    if (First < 0 || First + 4 > Segments.size())
        return false;
    QString e[4] = {Segments.at(First), Segments.at(First + 1), Segments.at(First + 2), Segments.at(First + 3)};
    QPoint p = endOf(e[0]);
    // Example: after 0,0 100,0 come 100,50 0,50, then 100,0 100,50, then 0,50 0,0. The second does
    // not touch 100,0 but the third does, so they change places; the remaining two then follow on
    // and end at 0,0.
    if (!MatchWallSegment(p, e[1])) {
        if (MatchWallSegment(p, e[2]))
            SwapTexts(e[1], e[2]);
        else if (MatchWallSegment(p, e[3]))
            SwapTexts(e[1], e[3]);
        else
            return false;
    }
    p = endOf(e[1]);
    if (!MatchWallSegment(p, e[2])) {
        if (MatchWallSegment(p, e[3]))
            SwapTexts(e[2], e[3]);
        else
            return false;
    }
    p = endOf(e[2]);
    if (!MatchWallSegment(p, e[3]))
        return false;
    // A chain of four that does not return to its start is no outline.
    if (endOf(e[3]) != startOf(e[0]))
        return false;
    for (int i = 0; i < 4; ++i)
        Segments[First + i] = e[i];
    return true;
}

void ImportLayers1Click(WallImportContext& Context)
{
    const QString fileName =
        Context.dialogs().chooseImportFile(importStartFolder(Context), QStringLiteral("*.DXF|*.DXF"),
                                           QStringLiteral(".DXF"));
    if (fileName.isEmpty()) {
        Context.zoomExtents();
        return;
    }
    ImportDXFLayers(Context, fileName);
}

bool ImportDXFLayers(WallImportContext& Context, const QString& FileName)
{
    TTakeoffData& job = *Context.TakeoffData;
    TDXF drawing;
    if (!drawing.load(FileName)) {
        newkelvrawerr::KELVRAShowMessage(unreadableDrawingMessage(FileName, drawing.lastError()));
        Context.zoomExtents();
        return false;
    }
    // Context may hold no settings; SetMark needs a reference, so a default object takes their
    // place.
    static const TTakeoffSystemdata noSettings;
    const TTakeoffSystemdata& settings = Context.TakeoffSystemdata ? *Context.TakeoffSystemdata : noSettings;
    QList<int> taken;
    for (int n = 1; n <= MaxImportFloors; ++n) {
        const QString storey = QString::number(n);
        QStringList external;
        // A gap in the numbering ends the import: with LMEXT1 and LMEXT3 but nothing on LMEXT2,
        // only the first storey is read.
        drawing.GetAllPointsFromLayer(QStringLiteral("LMEXT") + storey, external);
        if (external.isEmpty())
            break;

        QStringList wallList;
        // The dialog's answers are read back from this same list by position, so it must keep the
        // order and length of external.
        for (const QString& segment : std::as_const(external))
            wallList.append(QStringLiteral("1 ") + segment);
        QStringList buildingList;
        // Cancelling ends the whole import, but storeys added in earlier passes stay in the job.
        // The result is still true, as the drawing itself was readable.
        if (!Context.dialogs().ShowDefineBraktonExtWallDlg(Context.SystemPath, Context.DataBaseSystemPath,
                                                           Context.OrigionalDataBaseSystemPath, wallList, nullptr,
                                                           buildingList, false))
            return true;

        int minX = startOf(external.first()).x(), minY = startOf(external.first()).y();
        for (const QString& segment : std::as_const(external)) {
            const WallLineText s = splitWallLine(segment);
            minX = std::min({minX, s.StartP.x(), s.EndP.x()});
            minY = std::min({minY, s.StartP.y(), s.EndP.y()});
        }
        // Read before this storey's walls are added. With the smallest corner at 5000,2000 and the
        // job's smallest point at 1000,1000, everything moves by -4000,-1000.
        const QPoint shift = shiftBetween(minX, minY, job.GetMinX(), job.GetMinY());
        SelectFirstEmptyFloor(Context, taken);
        taken.append(Context.CurrFloor);
        const int floor = Context.CurrFloor;

        for (qsizetype i = 0; i < external.size(); ++i) {
            const WallLineText s = splitWallLine(external.at(i));
            // value() gives an empty text for a missing entry where at() would fail. The answer
            // carries the wall type and, as its second comma word, the orientation.
            const QString answer = wallList.value(i);
            job.AddExternalData(movedBy(s.StartP, shift), movedBy(s.EndP, shift), floor, answeredWallType(answer),
                                Context.SystemPath, Context.DataBaseSystemPath, Context.OrigionalDataBaseSystemPath,
                                KelvraCompString::ExtractCommaWord(answer, 2), false);
        }

        QStringList internal;
        drawing.GetAllPointsFromLayer(QStringLiteral("LMINT") + storey, internal);
        importInternalWalls(Context, internal, shift);

        QStringList construction;
        drawing.GetAllPointsFromLayer(QStringLiteral("LMCON") + storey, construction);
        for (const QString& segment : std::as_const(construction)) {
            const WallLineText s = splitWallLine(segment);
            job.GetConstructData().AddConstructData(movedBy(s.StartP, shift), movedBy(s.EndP, shift), job.LastMark,
                                                    floor, &job);
        }

        QStringList beams;
        drawing.GetAllPointsFromLayer(QStringLiteral("LMBEAM") + storey, beams);
        for (const QString& segment : std::as_const(beams)) {
            const WallLineText s = splitWallLine(segment);
            // Every beam asks for a mark of its own, unlike the construction lines, which are
            // added under the job's LastMark.
            const QString mark = job.SetMark(4, floor, settings, Context.LastFilePath, Context.LastFileName, true);
            job.AddFloorBeamData(Context.mct, mark, movedBy(s.StartP, shift), movedBy(s.EndP, shift),
                                 ImportedBeamDescription, QString(), QString(), QStringLiteral("90"),
                                 QStringLiteral("45"), QString(), QString(), QStringLiteral("L"), Context.SystemPath,
                                 floor, -1, false, true, Context.DefaultFloorBeamData);
        }
    }
    // Also reached when the first storey has no external lines: nothing is added, yet the result
    // is true.
    Context.zoomExtents();
    return true;
}

} // namespace DXFLayerImport
