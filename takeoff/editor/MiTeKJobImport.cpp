/*
 * Turns the wall records of a text file into walls on a single floor. External walls go through
 * the dialog for their types, are offset by an amount that depends on the type, joined with their
 * neighbours, shifted and added; internal walls skip the dialog, offset and joining but take the
 * same shift. The lists of external walls, dialog texts, reference flags, outline lines and
 * neighbours share one index, so none of them may be filtered or sorted on its own.
 */
#include "takeoff/editor/MiTeKJobImport.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/PlanImportServices.h"
#include "takeoff/editor/WallImportHelpers.h"

#include <QHash>

#include <algorithm>

namespace MiTeKJobImport {

const QString InvalidFileMessage =
    QStringLiteral("The selected file is not a valid MiTeK job or does not contain any wall information.");

namespace {

using namespace WallImportHelpers;

QString word(const QString& line, int n)
{
    return KelvraCompString::ExtractWords(n, 1, line);
}

QPoint pointAt(const QString& line, int n)
{
    return QPoint(MetresToMillimetres(word(line, n)), MetresToMillimetres(word(line, n + 1)));
}

// Packs x into the upper and y into the lower 32 bits, which needs a 64-bit size_t. The cast
// through quint32 keeps a negative y from spreading its sign over x: 1,-1 gives
// 0x00000001FFFFFFFF. Different points thus have different keys.
size_t pointKey(const QPoint& p)
{
    return (size_t(quint32(p.x())) << 32) | quint32(p.y());
}

// The start and end neighbours of every wall: the last other wall in file
// order that has a point (A, B, C or D) equal to the wall's start side
// (A or C), or to its end side (B or D); -1 for none.
void FindWallNeighbours(const QList<TMiTeKWall>& walls, QList<int>& startNeighbour, QList<int>& endNeighbour)
{
    // point -> the two last walls (in file order) holding it, so that the
    // last one other than the wall asking is at hand
    QHash<size_t, QPair<int, int>> holders;
    // Walls must be noted in rising order for first to be the latest holder. A wall that holds a
    // point twice is entered once, so the two entries are never the same wall. If walls 2, 5 and 7
    // share a point the pair is 7, 5: wall 7 is answered with 5, wall 2 with 7.
    const auto note = [&](const QPoint& p, int i) {
        auto it = holders.find(pointKey(p));
        if (it == holders.end()) {
            holders.insert(pointKey(p), {i, -1});
        } else if (it->first != i) {
            it->second = it->first;
            it->first = i;
        }
    };
    for (int i = 0; i < walls.size(); ++i) {
        note(walls.at(i).A, i);
        note(walls.at(i).B, i);
        note(walls.at(i).C, i);
        note(walls.at(i).D, i);
    }
    const auto lastOther = [&](const QPoint& p, int self) {
        const auto it = holders.constFind(pointKey(p));
        if (it == holders.constEnd())
            return -1;
        return it->first != self ? it->first : it->second;
    };
    startNeighbour.clear();
    endNeighbour.clear();
    for (int n = 0; n < walls.size(); ++n) {
        const TMiTeKWall& w = walls.at(n);
        // Both faces are asked, since a neighbour may touch either one. The larger index is the
        // later wall, and -1 loses to any real one.
        startNeighbour.append(std::max(lastOther(w.A, n), lastOther(w.C, n)));
        endNeighbour.append(std::max(lastOther(w.B, n), lastOther(w.D, n)));
    }
}

// Moves the ends of every outline line onto the crossing with its
// neighbours' lines, in order, using lines already moved as they are.
void JoinWallsAtNeighbours(QStringList& outline, const QList<int>& startNeighbour, const QList<int>& endNeighbour)
{
    // Each result is written back before the next line is handled, so later walls meet the moved
    // line. The order of the outline therefore matters.
    for (int i = 0; i < outline.size(); ++i) {
        WallLineText line = splitWallLine(outline.at(i));
        const auto crossing = [&](int other, QPoint& at) {
            if (other < 0 || other == i)
                return false;
            const WallLineText o = splitWallLine(outline.at(other));
            // A line of no length has no direction and cannot be crossed with another.
            if (line.StartP == line.EndP || o.StartP == o.EndP)
                return false;
            return KelvraCompMath::FindLineIntersectPoint(line.StartP, line.EndP, o.StartP, o.EndP, at);
        };
        QPoint at;
        // Without a crossing the end stays where it is. Example: a wall ending at 5000,-110 whose
        // neighbour runs along x = 5110 gets its end at 5110,-110. The end is worked out
        // afterwards from the line with its new start.
        if (crossing(startNeighbour.at(i), at))
            line.StartP = at;
        if (crossing(endNeighbour.at(i), at))
            line.EndP = at;
        outline[i] = joinWallLine(line.StartP, line.EndP, line.Rest);
    }
}

} // namespace

int MetresToMillimetres(const QString& Text)
{
    // Scales before rounding, so that 0.09 gives 90 and not 0.
    return WallImportHelpers::boundedCoordinate(
        KelvraCompMath::RoundReal(KelvraCompString::Str_to_Real(Text) * 1000.0));
}

QList<TMiTeKWall> ReadWallRecords(const QStringList& Lines)
{
    QList<TMiTeKWall> walls;
    int next = 1;
    for (const QString& line : Lines) {
        // The whole first word is compared, so WALL10 is not taken for WALL1. After the first
        // record any other line ends the reading, even a blank one: WALL1, WALL2, WALL4 gives two
        // records.
        const bool record = word(line, 1) == QStringLiteral("WALL") + QString::number(next);
        if (!record) {
            if (next > 1)
                break;
            continue;
        }
        TMiTeKWall w;
        // The four points stand as x y pairs in words 2 to 9.
        w.A = pointAt(line, 2);
        w.B = pointAt(line, 4);
        w.C = pointAt(line, 6);
        w.D = pointAt(line, 8);
        w.FrameThickness = MetresToMillimetres(word(line, 24));
        w.WallKind = KelvraCompString::Str_to_Int(word(line, 25));
        walls.append(w);
        ++next;
    }
    return walls;
}

void MiTeKJob1Click(WallImportContext& Context)
{
    const QString fileName = Context.dialogs().chooseImportFile(
        importStartFolder(Context), QStringLiteral("MiTek Jobs (*.ATM) |*.ATM"), QStringLiteral(".ATM"));
    if (fileName.isEmpty())
        return;
    ImportMiTeKFile(Context, fileName);
}

bool ImportMiTeKFile(WallImportContext& Context, const QString& FileName)
{
    TTakeoffData& job = *Context.TakeoffData;
    QStringList lines;
    QList<TMiTeKWall> records;
    // A file that cannot be read leaves records empty and so ends in the same message as one
    // without external walls.
    if (readImportLines(FileName, lines))
        records = ReadWallRecords(lines);
    lines.clear();

    QList<TMiTeKWall> external;
    QStringList wallList, referenceList;
    for (const TMiTeKWall& w : std::as_const(records)) {
        // A wall whose A and B coincide has no direction to offset or join. Kinds other than 0 and
        // 1 are taken up by neither this loop nor the internal one.
        if (w.WallKind != 0 || w.A == w.B)
            continue;
        external.append(w);
        wallList.append(QStringLiteral("1 %1 %2 %3 %4 %5")
                            .arg(w.A.x())
                            .arg(w.A.y())
                            .arg(w.B.x())
                            .arg(w.B.y())
                            .arg(w.FrameThickness));
        // Every wall starts with the flag "0"; any other text after the dialog makes
        // OffsetWallLine get true for that wall.
        referenceList.append(QStringLiteral("0"));
    }
    if (external.isEmpty()) {
        Context.zoomExtents();
        newkelvrawerr::KELVRAShowMessage(InvalidFileMessage);
        return false;
    }
    QStringList buildingList;
    // Asked before a floor is selected or a wall added, so cancelling leaves the job's walls as
    // they were.
    if (!Context.dialogs().ShowDefineBraktonExtWallDlg(Context.SystemPath, Context.DataBaseSystemPath,
                                                       Context.OrigionalDataBaseSystemPath, wallList,
                                                       &referenceList, buildingList, true)) {
        Context.zoomExtents();
        return true;
    }
    // Taken before the walls of this file are added, so that the target corner cannot depend on
    // them.
    const int minXBefore = job.GetMinX();
    const int minYBefore = job.GetMinY();
    SelectFirstEmptyFloor(Context);
    const int floor = Context.CurrFloor;

    QStringList outline;
    for (int i = 0; i < external.size(); ++i) {
        const TMiTeKWall& w = external.at(i);
        const QString wallType = answeredWallType(wallList.value(i));
        // The offset depends on the chosen type, which is why it can only be worked out after the
        // dialog.
        const int offset = GetExternalWallOffset(Context, wallType);
        QString orientation;
        GetWallOrientation(w.A, w.B, w.C, w.D, orientation);
        QPoint s, e;
        OffsetWallLine(orientation, referenceList.value(i) != QLatin1String("0"), offset, w.A, w.B, s, e);
        outline.append(wallLine(s, e, orientation, wallType));
    }
    QList<int> startNeighbour, endNeighbour;
    // Neighbours are looked up in the records as read, not in the outline: points must be exactly
    // equal, and walls that met at a corner no longer do once each has been offset its own way.
    FindWallNeighbours(external, startNeighbour, endNeighbour);
    JoinWallsAtNeighbours(outline, startNeighbour, endNeighbour);

    // the smallest corner of the building onto the job's smallest plan point
    int minX = splitWallLine(outline.first()).StartP.x();
    int minY = splitWallLine(outline.first()).StartP.y();
    for (const QString& line : std::as_const(outline)) {
        const QPoint end = splitWallLine(line).EndP;
        minX = std::min(minX, end.x());
        minY = std::min(minY, end.y());
    }
    const QPoint shift = shiftBetween(minX, minY, minXBefore, minYBefore);
    for (const QString& line : std::as_const(outline)) {
        const WallLineText w = splitWallLine(line);
        job.AddExternalData(movedBy(w.StartP, shift), movedBy(w.EndP, shift), floor, lineWallType(line), Context.SystemPath,
                            Context.DataBaseSystemPath, Context.OrigionalDataBaseSystemPath, lineOrientation(line),
                            false);
    }
    for (const TMiTeKWall& w : std::as_const(records)) {
        if (w.WallKind != 1 || w.A == w.B)
            continue;
        QString wallType, orientation;
        GetInternalWallType(Context, w.FrameThickness, wallType);
        const QPoint a = movedBy(w.A, shift), b = movedBy(w.B, shift);
        // Both faces get the same shift as the external walls, which keeps internal walls in place
        // relative to them.
        GetWallOrientation(a, b, movedBy(w.C, shift), movedBy(w.D, shift), orientation);
        job.AddInternalData(a, b, floor, wallType, Context.SystemPath, Context.DataBaseSystemPath,
                            Context.OrigionalDataBaseSystemPath, orientation);
    }
    Context.zoomExtents();
    return true;
}

} // namespace MiTeKJobImport
