/*
 * Brings walls, construction lines, beams and posts into the current job from a text job file, or
 * from a BQX file that is converted to one first. The lines are cut into marked sections, and the
 * external walls are grouped into closed outlines that the user confirms in a dialog. Each outline
 * placed gets a floor of its own, and its stored walls then form the region that decides which
 * other elements land on that floor. The floor number travels as a second word in the building
 * list, so outlines must be placed before buildings are filled.
 */
#include "takeoff/editor/BraktonJobImport.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/editor/PlanImportServices.h"
#include "takeoff/editor/WallImportHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>

namespace BraktonJobImport {

const QString ConversionFailedMessage =
    QStringLiteral("An error has occured reading the selected BQX file. Import process has been halted.");
const QString InvalidFileMessage =
    QStringLiteral("The selected file is not a valid BRAKTON job or does not contain any wall information.");
const QString BeamsQuestion = QStringLiteral("Beams have been found in the BRAKTON job. Do you wish to read them in "
                                             "as Beams By Others (Yes) or Design these beams (No)?");
const QString LoadBearingQuestion =
    QStringLiteral("Internal Walls have been found. Do you wish to set them all to load bearing walls?");

QString missingSidesMessage(const QStringList& Numbers)
{
    return QStringLiteral("The wall sides of these elements were not found in the file, so they have not been "
                          "imported: ") +
           Numbers.join(QStringLiteral(", ")) + u'.';
}

namespace {

using namespace WallImportHelpers;

// Base name shared by the copy handed to the converter and the job file expected back from it.
const QString kTransferName = QStringLiteral("BRAKTONTRANSFER");

// Words are counted from 1.
QString word(const QString& line, int n)
{
    return KelvraCompString::ExtractWords(n, 1, line);
}

// Element numbers and the ninth word of wall rows pass through the same limit as coordinates.
int number(const QString& line, int n)
{
    return boundedCoordinate(KelvraCompString::Str_to_Int(word(line, n)));
}

// Takes words n and n + 1. On a wall row, points at 2 and 5 use words 2, 3, 5 and 6 and pass over
// word 4; on a side line the points start at 3 and 5.
QPoint pointAt(const QString& line, int n)
{
    return QPoint(number(line, n), number(line, n + 1));
}

// The lines between a start marker and its end marker (or the end of the
// file); markers are whole lines.
struct Section {
    // The range is half open: with the start marker at index 0 and the end marker at 3, begin is 1
    // and end is 3, which gives two lines.
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Takes the first section of that name. A marker must equal the whole line, so one with extra
// spaces is not found. The section is left untouched when the result is false.
bool findSection(const QStringList& lines, const QString& name, Section& section)
{
    const QString start = u'[' + name + QStringLiteral(" START]");
    const QString stop = u'[' + name + QStringLiteral(" END]");
    const qsizetype at = lines.indexOf(start);
    if (at < 0)
        return false;
    section.begin = at + 1;
    section.end = lines.indexOf(stop, section.begin);
    if (section.end < 0)
        section.end = lines.size();
    return true;
}

// The lines of a section that are not blank, after its first `skip`
// lines; false when the file has no such section.
bool sectionRows(const QStringList& lines, const QString& name, QStringList& rows, qsizetype skip = 0)
{
    Section s;
    if (!findSection(lines, name, s))
        return false;
    rows.clear();
    // The skip counts raw lines, so a blank line uses it up too. A section with nothing left still
    // gives true, with no rows; the rows themselves keep their spaces.
    for (qsizetype i = s.begin + skip; i < s.end; ++i)
        if (!lines.at(i).trimmed().isEmpty())
            rows.append(lines.at(i));
    return true;
}

// One row of the external walls. The number is the key to its side lines; the outline counts from
// 1 and is shared by the walls of one loop.
struct ExternalWall {
    int number = 0;
    QPoint start, end;
    int outline = 0;
};

// Notes an element left out for want of its sides, once per number.
void noteMissing(QStringList& missing, int n)
{
    const QString text = QString::number(n);
    // The rows are gone through again for each building, so the same element can fail its lookup
    // several times.
    if (!missing.contains(text))
        missing.append(text);
}

// Holds one import from start to end. It keeps references to the context, the job and the lines,
// so these must outlive it. walls, wallList and referenceList run in step, one entry per external
// wall, while buildingList is indexed by outline number less one.
class Import {
public:
    Import(WallImportContext& context, const QStringList& lines)
        : c(context), job(*context.TakeoffData), lines(lines), sides(lines)
    {
    }

    // False when the file holds no external walls (the invalid file).
    bool run();
    // Public so that the caller can report it once run() has finished.
    QStringList missing;

private:
    bool readOutlines();
    void askBeams();
    void placeOutlines();
    void importBuilding(int floor);
    void internalWalls(int floor, const QList<QPoint>& region);
    void constructionLines(int floor, const QList<QPoint>& region);
    void beams(int floor, const QList<QPoint>& region, const QString& name, bool ownLine);
    void posts(int floor, const QList<QPoint>& region);
    bool sidesOf(int n, QString& side0, QString& side2);

    WallImportContext& c;
    TTakeoffData& job;
    const QStringList& lines;
    TWallSides sides;
    QList<ExternalWall> walls;
    QStringList wallList, referenceList, buildingList;
    // Stands when the file counts no beams and the question is not asked.
    bool beamsByOthers = true;
    // Lets the first building with an internal walls section ask, and later ones reuse the answer.
    bool loadBearingAsked = false;
    bool loadBearing = false;
};

// On false the number is already noted, so a caller only has to leave the element out.
bool Import::sidesOf(int n, QString& side0, QString& side2)
{
    if (sides.FindWallSides(n, side0, side2))
        return true;
    noteMissing(missing, n);
    return false;
}

// Splits the wall rows into outlines, relying on their order in the file. An outline ends with the
// wall whose end equals the first wall's start: for a square from (0, 0), the fourth wall returns
// to (0, 0) and the next row opens outline 2. The points must match exactly.
bool Import::readOutlines()
{
    QStringList rows;
    // the first line is a header
    if (!sectionRows(lines, QStringLiteral("EXTERNAL WALLS"), rows, 1))
        return false;
    int outline = 0;
    bool newOutline = true;
    QPoint first;
    for (const QString& line : std::as_const(rows)) {
        ExternalWall w;
        w.number = number(line, 1);
        w.start = pointAt(line, 2);
        w.end = pointAt(line, 5);
        if (newOutline) {
            ++outline;
            first = w.start;
            newOutline = false;
        }
        w.outline = outline;
        walls.append(w);
        // Carries the outline number, both end points and the row's ninth word. placeOutlines()
        // reads the wall type back from the entry at the same index, so the order must not change.
        wallList.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(outline)
                            .arg(w.start.x())
                            .arg(w.start.y())
                            .arg(w.end.x())
                            .arg(w.end.y())
                            .arg(number(line, 9)));
        referenceList.append(QStringLiteral("0"));
        // Compared with the start of the whole outline, not of this wall.
        if (w.end == first)
            newOutline = true;
    }
    return outline > 0;
}

// The first line containing BEAMS after the objects marker decides, by the number behind its
// equals sign: 3 asks the question, 0 leaves the default in place.
void Import::askBeams()
{
    const qsizetype objects = lines.indexOf(QStringLiteral("[OBJECTS START]"));
    if (objects < 0)
        return;
    for (qsizetype i = objects; i < lines.size(); ++i) {
        if (!lines.at(i).contains(QStringLiteral("BEAMS")))
            continue;
        if (KelvraCompString::Str_to_Int(lines.at(i).section(u'=', 1)) >= 1)
            beamsByOthers =
                newkelvrawerr::KELVRAMessageDlg(BeamsQuestion, mtInformation, mbYes | mbNo, 0) == mrYes;
        return;
    }
}

// Walks the walls in file order and gathers each outline's offset lines until the loop closes,
// then adds them to an empty floor if the building was chosen. An outline that never closes is not
// placed.
void Import::placeOutlines()
{
    QStringList outline;
    QList<int> taken;
    QPoint first;
    bool newOutline = true;
    for (qsizetype i = 0; i < walls.size(); ++i) {
        const ExternalWall& w = walls.at(i);
        if (newOutline) {
            first = w.start;
            newOutline = false;
        }
        QString side0, side2;
        // A wall without sides is left out of the outline, but its end point is still tested
        // below, so it can close the loop.
        if (sidesOf(w.number, side0, side2)) {
            const QString wallType = answeredWallType(wallList.value(i));
            const int offset = GetExternalWallOffset(c, wallType);
            QString orientation;
            // Side 2 is passed with its ends swapped, last point first; the other elements do the
            // same.
            GetWallOrientation(w.start, w.end, pointAt(side2, 5), pointAt(side2, 3), orientation);
            QPoint s, e;
            // Any reference entry other than 0 sets the flag; readOutlines() starts them all at 0.
            OffsetWallLine(orientation, referenceList.value(i) != QLatin1String("0"), offset, w.start, w.end, s, e);
            outline.append(wallLine(s, e, orientation, wallType));
        }
        if (w.end != first)
            continue;
        newOutline = true;
        const qsizetype entry = w.outline - 1;
        // The entry must be exactly 1 here, before a floor is added to it. An outline whose walls
        // all lacked sides has nothing to place.
        if (entry < buildingList.size() && buildingList.at(entry) == QLatin1String("1") && !outline.isEmpty()) {
            // Refuses only when no floor is empty and the job is also at its limit; below the
            // limit the import goes on.
            if (FirstEmptyFloor(c, taken) == 0 && job.GetNumberOfFloors() >= MaxImportFloors) {
                newkelvrawerr::KELVRAShowMessage(QStringLiteral("Building ") + QString::number(w.outline) +
                                                 QStringLiteral(" has not been imported: a job has at most ") +
                                                 QString::number(MaxImportFloors) + QStringLiteral(" floors."));
                // Makes run() pass over this building, so its inner elements are not imported
                // either.
                buildingList[entry] = QStringLiteral("0");
            } else {
                // Needs the whole loop, since a corner depends on the two walls that meet there.
                CloseWallLoopCorners(outline);
                SelectFirstEmptyFloor(c, taken);
                // Keeps the next building off this floor.
                taken.append(c.CurrFloor);
                // For floor 3 the entry 1 becomes "1 3"; run() takes the two words apart again.
                buildingList[entry] += u' ' + QString::number(c.CurrFloor);
                for (const QString& line : std::as_const(outline)) {
                    const WallLineText t = splitWallLine(line);
                    job.AddExternalData(t.StartP, t.EndP, c.CurrFloor, lineWallType(line), c.SystemPath,
                                        c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, lineOrientation(line),
                                        false);
                }
            }
        }
        // Done for declined buildings too, or their walls would run into the next outline.
        outline.clear();
    }
}

// Adds the internal walls that lie within this building. The same rows are read for each building,
// and the region test sorts out which belong here.
void Import::internalWalls(int floor, const QList<QPoint>& region)
{
    QStringList rows;
    if (!sectionRows(lines, QStringLiteral("INTERNAL WALLS"), rows))
        return;
    if (!loadBearingAsked) {
        loadBearingAsked = true;
        loadBearing = newkelvrawerr::KELVRAMessageDlg(LoadBearingQuestion, mtInformation, mbYes | mbNo, 0) == mrYes;
    }
    for (const QString& line : std::as_const(rows)) {
        QString side0, side2;
        if (!sidesOf(number(line, 1), side0, side2))
            continue;
        // The wall is placed along its side 0, not along the points of its own row.
        const QPoint start = pointAt(side0, 3), end = pointAt(side0, 5);
        if (!LineInsideRegion(start, end, region))
            continue;
        QString wallType, orientation;
        GetInternalWallType(c, number(line, 9), wallType);
        GetWallOrientation(start, end, pointAt(side2, 5), pointAt(side2, 3), orientation);
        const int mark = job.AddInternalData(start, end, floor, wallType, c.SystemPath, c.DataBaseSystemPath,
                                             c.OrigionalDataBaseSystemPath, orientation);
        TTakeoffWallData& w = job.GetTakeoffWallData();
        // The load bearing flag goes to the current wall, so the new one is selected by its mark
        // first.
        if (w.SetInternalLBWall(mark, floor))
            w.PutInternalWallLoadBearing(loadBearing);
    }
}

// These rows need no side lines: both ends come from the row itself, so nothing is noted as
// missing here.
void Import::constructionLines(int floor, const QList<QPoint>& region)
{
    QStringList rows;
    if (!sectionRows(lines, QStringLiteral("CONSTRUCTION LINES"), rows))
        return;
    for (const QString& line : std::as_const(rows)) {
        const QPoint start = pointAt(line, 2), end = pointAt(line, 5);
        if (LineInsideRegion(start, end, region))
            job.GetConstructData().AddConstructData(start, end, job.LastMark, floor, &job);
    }
}

// Serves both beam sections, which differ only in where the line is taken from. Side lines are
// needed in both cases, because the orientation comes from side 2.
void Import::beams(int floor, const QList<QPoint>& region, const QString& name, bool ownLine)
{
    QStringList rows;
    if (!sectionRows(lines, name, rows))
        return;
    // Stands in when the context has no settings, as SetMark() takes a reference.
    static const TTakeoffSystemdata noSettings;
    const TTakeoffSystemdata& settings = c.TakeoffSystemdata ? *c.TakeoffSystemdata : noSettings;
    for (const QString& line : std::as_const(rows)) {
        QString side0, side2;
        if (!sidesOf(number(line, 1), side0, side2))
            continue;
        // an external beam lies on its own line, a beam on its face 0
        const QPoint start = ownLine ? pointAt(line, 2) : pointAt(side0, 3);
        const QPoint end = ownLine ? pointAt(line, 5) : pointAt(side0, 5);
        if (!LineInsideRegion(start, end, region))
            continue;
        QString orientation;
        GetWallOrientation(start, end, pointAt(side2, 5), pointAt(side2, 3), orientation);
        const QString mark = job.SetMark(4, floor, settings, c.LastFilePath, c.LastFileName, false);
        // The answer is passed inverted: Yes to beams by others gives false here.
        job.AddFloorBeamData(c.mct, mark, start, end, QString(), QString(), QString(), QStringLiteral(" "),
                             QString(), QString(), QString(), orientation, c.SystemPath, floor, -1, !beamsByOthers,
                             true, c.DefaultFloorBeamData);
    }
}

// Adds the posts within this building, sized from their side lines and positioned from their own
// rows.
void Import::posts(int floor, const QList<QPoint>& region)
{
    QStringList rows;
    if (!sectionRows(lines, QStringLiteral("POSTS"), rows))
        return;
    static const TTakeoffSystemdata noSettings;
    const TTakeoffSystemdata& settings = c.TakeoffSystemdata ? *c.TakeoffSystemdata : noSettings;
    for (const QString& line : std::as_const(rows)) {
        QString side0, side2;
        if (!sidesOf(number(line, 1), side0, side2))
            continue;
        const QPoint start = pointAt(side0, 3), end = pointAt(side0, 5);
        if (!LineInsideRegion(start, end, region))
            continue;
        // The size is the box around all four corners, whatever their order. Corners at x 100 and
        // 190 and y 200 and 290 give 90 by 90; a turned post gets the larger box that encloses it.
        const QPoint corners[] = {start, end, pointAt(side2, 3), pointAt(side2, 5)};
        int minX = start.x(), maxX = start.x(), minY = start.y(), maxY = start.y();
        for (const QPoint& p : corners) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        const QString mark = job.SetMark(6, floor, settings, c.LastFilePath, c.LastFileName, false);
        // The position is the point at words 2 and 3 of the row, not a corner of the box.
        job.AddPostsData(pointAt(line, 2), mark, -1, floor, QString(), QString(), maxX - minX, maxY - minY);
    }
}

// Fills one placed building. The floor must already hold its external walls, since the region is
// built from them.
void Import::importBuilding(int floor)
{
    // Set before the callback, so a listener that reads the context finds the new floor.
    c.CurrFloor = floor;
    if (c.FloorControlsChanged)
        c.FloorControlsChanged(job.GetNumberOfFloors(), floor);
    // Both ends of each wall are added, so four walls give eight points, with shared corners
    // appearing twice.
    QList<QPoint> region;
    TTakeoffWallData& w = job.GetTakeoffWallData();
    for (bool more = w.SetExternalToStart(floor); more; more = w.SetNextExternal()) {
        QPoint s, e;
        w.GetExternalActual(s, e);
        region << s << e;
    }
    // Fewer than three points enclose no area, so nothing could lie inside.
    if (region.size() < 3)
        return;
    internalWalls(floor, region);
    constructionLines(floor, region);
    beams(floor, region, QStringLiteral("BEAMS"), false);
    beams(floor, region, QStringLiteral("EXTERNAL BEAMS"), true);
    posts(floor, region);
}

bool Import::run()
{
    if (!readOutlines())
        return false;
    // Leaving the dialog is not an invalid file: true keeps the caller from showing that message,
    // and nothing has been added yet.
    if (!c.dialogs().ShowDefineBraktonExtWallDlg(c.SystemPath, c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath,
                                                 wallList, &referenceList, buildingList, true))
        return true;
    // Asked once for the whole file, after the dialog, so that a cancelled import raises no
    // further question.
    askBeams();
    placeOutlines();
    for (const QString& entry : std::as_const(buildingList)) {
        if (word(entry, 1) != QLatin1String("1"))
            continue;
        const int floor = KelvraCompString::Str_to_Int(word(entry, 2));
        // Keeps out an entry whose floor is not one the job has, such as a chosen building that
        // could not be placed.
        if (floor >= 1 && floor <= job.GetNumberOfFloors())
            importBuilding(floor);
    }
    return true;
}

} // namespace

// Indexes the side lines by element number, so that later lookups need not search the file.
TWallSides::TWallSides(const QStringList& Lines)
{
    Section s;
    if (!findSection(Lines, QStringLiteral("WALL SIDES"), s))
        return;
    // pairs of lines, side 0 then side 2; the first pair of a number counts
    for (qsizetype i = s.begin; i + 1 < s.end; i += 2) {
        // The number is read from the first line of a pair. Pairs go by position, blank lines
        // included, and a single line left at the end is ignored.
        const int n = KelvraCompString::Str_to_Int(word(Lines.at(i), 1));
        if (!m_sides.contains(n))
            m_sides.insert(n, {Lines.at(i), Lines.at(i + 1)});
    }
}

// Both results are emptied when the number is unknown, so no text from an earlier lookup remains.
bool TWallSides::FindWallSides(int Number, QString& Side0, QString& Side2) const
{
    const auto it = m_sides.constFind(Number);
    if (it == m_sides.constEnd()) {
        Side0.clear();
        Side2.clear();
        return false;
    }
    Side0 = it->first;
    Side2 = it->second;
    return true;
}

// Tests the two ends only. In an L-shaped outline a line can have both ends inside and still cross
// the notch, and it counts as inside.
bool LineInsideRegion(const QPoint& StartP, const QPoint& EndP, const QList<QPoint>& Region)
{
    return TakeoffUtilities::PointInPolygon(Region, StartP) && TakeoffUtilities::PointInPolygon(Region, EndP);
}

void BraktonJob1Click(WallImportContext& Context)
{
    const QString fileName = Context.dialogs().chooseImportFile(
        importStartFolder(Context), QStringLiteral("Brakton Jobs (*.JOB,*.BQX) |*.JOB;*.BQX"), QStringLiteral(".JOB"));
    // An empty name means no file was chosen, and the job stays as it is.
    if (fileName.isEmpty())
        return;
    ImportBraktonFile(Context, fileName);
}

// Reads the lines, converting first if needed, runs the import, then refreshes the marks and the
// view before any closing message. A failed conversion returns early and skips all of that.
void ImportBraktonFile(WallImportContext& Context, const QString& FileName)
{
    QStringList lines;
    bool read = false;
    if (QFileInfo(FileName).suffix().toUpper() == QLatin1String("BQX")) {
        // the converter writes its ".job" beside the copy, in a folder of
        // this import's own that goes with everything in it
        QTemporaryDir transfer;
        const QString copy = transfer.filePath(kTransferName + QStringLiteral(".BQX"));
        // The order matters: the converter runs only once the folder exists and the copy has
        // succeeded. A result of 0 counts as success.
        const bool converted = transfer.isValid() && QFile::copy(FileName, copy) &&
                               Context.converter().IMPORTBQXFILE(QFile::encodeName(copy)) == 0;
        const QString convertedJob = SuitePaths::resolve(transfer.path(), kTransferName + QStringLiteral(".JOB"));
        // A good result code is not enough; the job file must also be there.
        if (!converted || !QFile::exists(convertedJob)) {
            newkelvrawerr::KELVRAShowMessage(ConversionFailedMessage);
            return;
        }
        // Must be read inside this block, because the folder is deleted when transfer goes out of
        // scope.
        read = readImportLines(convertedJob, lines);
    } else {
        read = readImportLines(FileName, lines);
    }

    Import import(Context, lines);
    // When reading failed, run() is not called, and the file is reported as invalid below.
    const bool valid = read && import.run();
    QStringList marks;
    Context.TakeoffData->GetAllMarks(marks);
    if (Context.FindMarksChanged)
        Context.FindMarksChanged(marks);
    Context.zoomExtents();
    if (!valid)
        newkelvrawerr::KELVRAShowMessage(InvalidFileMessage);
    // Shown last and on its own, since the other elements have been imported all the same.
    if (!import.missing.isEmpty())
        newkelvrawerr::KELVRAShowMessage(missingSidesMessage(import.missing));
}

} // namespace BraktonJobImport
