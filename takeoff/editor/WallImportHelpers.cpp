/*
 * Gives the plan imports their common steps: picking a floor, matching wall sizes to named types
 * in two ini files, and working on wall lines kept as text. Type lookups read the program file
 * before the user file, and a size found in neither is written to the program file under a free
 * name. The line routines split a text into points and a remainder, change the points and join it
 * again, so orientation and type name travel along unchanged. Coordinate sums are made in 64 bits
 * and clamped before they return to int.
 */
#include "takeoff/editor/WallImportHelpers.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/editor/PlanImportServices.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

const QString WallImportHelpers::WallTypeFile = QStringLiteral("WallType.dta");
const QString WallImportHelpers::UserWallTypeFile = QStringLiteral("UserWallType.dta");
const QString WallImportHelpers::WallTypesSection = QStringLiteral("Wall Types");

PlanImportDialogs& WallImportContext::dialogs() const
{
    static MissingPlanImportDialogs missing;
    return Dialogs ? *Dialogs : missing;
}

WallFileConverter& WallImportContext::converter() const
{
    static MissingWallFileConverter missing;
    return Converter ? *Converter : missing;
}

void WallImportContext::zoomExtents() const
{
    if (ZoomExtents)
        ZoomExtents();
}

namespace WallImportHelpers {

namespace {

// Keys inside a type's own section. Lookup and creation share these constants, so a changed text
// would no longer match the types already on disk.
const QString kExternal = QStringLiteral("External");
const QString kSingleSkin = QStringLiteral("Single Skin");
const QString kSingleThickness = QStringLiteral("Single Thickness");
const QString kDoubleExternal = QStringLiteral("Double External");
const QString kCavity = QStringLiteral("Cavity");
const QString kDoubleInternal = QStringLiteral("Double Internal");
const QString kInternalThickness = QStringLiteral("Internal Thickness");

QString programTypes(const WallImportContext& c)
{
    return SuitePaths::resolve(c.SystemPath, WallTypeFile);
}

QString userTypes(const WallImportContext& c)
{
    return SuitePaths::resolve(c.DataBaseSystemPath, UserWallTypeFile);
}

using TypeTest = std::function<bool(const TKXIniFile&, const QString&)>;

// The first type of "Wall Types" in file order that passes the test.
bool findType(const QString& path, const TypeTest& test, QString& found)
{
    // The list section supplies only the names; the test reads the sizes from the section called
    // after each name. A listed name without such a section is judged by the defaults the test
    // passes. found stays untouched when nothing matches.
    const TKXIniFile ini(path);
    QStringList names;
    ini.ReadSection(WallTypesSection, names);
    for (const QString& name : names) {
        if (test(ini, name)) {
            found = name;
            return true;
        }
    }
    return false;
}

// The program file wins when both files hold a match, and the user file is not read then.
bool findInEither(const WallImportContext& c, const TypeTest& test, QString& found)
{
    return findType(programTypes(c), test, found) || findType(userTypes(c), test, found);
}

// Names in use in either file, upper case: the listed types and every
// section, so that a new type never merges into the keys of another.
QSet<QString> namesInUse(const WallImportContext& c)
{
    // Trimming and upper case make the comparison ignore case and outer blanks, so the lookup in
    // freeTypeName must use upper case too.
    QSet<QString> used;
    for (const QString& path : {programTypes(c), userTypes(c)}) {
        const TKXIniFile ini(path);
        QStringList names;
        ini.ReadSection(WallTypesSection, names);
        for (const QString& n : std::as_const(names))
            used.insert(n.trimmed().toUpper());
        ini.ReadSections(names);
        for (const QString& n : std::as_const(names))
            used.insert(n.trimmed().toUpper());
    }
    return used;
}

// `base`, or base + " (2)", " (3)" ... when that names a type already.
QString freeTypeName(const WallImportContext& c, const QString& base)
{
    const QSet<QString> used = namesInUse(c);
    QString name = base;
    // The bound still guarantees a free name: with k names in use, the suffixes 2 to k + 2 give k
    // + 1 different candidates. If "90 Thick Wall" and "90 Thick Wall (2)" exist, the loop runs
    // twice and stops at "90 Thick Wall (3)".
    for (qsizetype n = 2; used.contains(name.toUpper()) && n <= used.size() + 2; ++n)
        name = base + QStringLiteral(" (%1)").arg(n);
    return name;
}

// Writes a new type into the program folder's file as one save; the name,
// or "" after a message when the file could not be written.
QString createType(const WallImportContext& c, const QString& base,
                   const std::function<void(TKXIniFile&, const QString&)>& keys)
{
    const QString name = freeTypeName(c, base);
    TKXIniFile ini(programTypes(c));
    // The list entry and the type's keys go into one update, so the name is not meant to reach the
    // file without its sizes. When the update cannot begin, nothing is written and the message
    // follows directly. The 0 is only a placeholder, since the lookups here read the entry's name
    // and not its value.
    bool ok = ini.beginUpdate();
    if (ok) {
        ini.WriteInteger(WallTypesSection, name, 0);
        keys(ini, name);
        ok = ini.endUpdate();
    }
    if (!ok) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The wall type ") + name +
                                         QStringLiteral(" could not be saved in ") + ini.FileName() +
                                         QStringLiteral(".\n") + ini.lastError());
        return {};
    }
    return name;
}

// One element of one kind is enough to make a floor count as used, and the remaining kinds are
// then not asked.
bool floorHoldsElements(TTakeoffData& job, int floor)
{
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    TTakeoffElementData& elements = job.GetElementData();
    return walls.SetExternalToStart(floor) || walls.SetInternalToStart(floor) ||
           job.GetConstructData().SetConstructToStart(floor) || elements.SetFloorBeamToStart(floor) ||
           elements.SetLintelsToStart(floor) || job.GetJoistData().SetJoistAreaToStart(floor) ||
           job.SetPostsToStart(floor) || job.SetServicedataToStart(floor);
}

QString word(const QString& line, int n)
{
    return KelvraCompString::ExtractWords(n, 1, line);
}

} // namespace

int FirstEmptyFloor(const WallImportContext& Context, const QList<int>& Taken)
{
    TTakeoffData& job = *Context.TakeoffData;
    for (int floor = 1; floor <= job.GetNumberOfFloors(); ++floor) {
        if (!Taken.contains(floor) && !floorHoldsElements(job, floor))
            return floor;
    }
    // Floors count from 1, which leaves 0 free to mean that none is empty.
    return 0;
}

void SelectFirstEmptyFloor(WallImportContext& Context, const QList<int>& Taken)
{
    TTakeoffData& job = *Context.TakeoffData;
    int chosen = FirstEmptyFloor(Context, Taken);
    if (chosen == 0) {
        // The new floor's number is read back from the job, so it follows the count the job holds
        // after the change.
        job.PutNumberOfFloors_(job.GetNumberOfFloors() + 1);
        chosen = job.GetNumberOfFloors();
    }
    Context.CurrFloor = chosen;
    // Runs even when the chosen floor was already current, so the selector is refreshed on each
    // call.
    if (Context.FloorControlsChanged)
        Context.FloorControlsChanged(job.GetNumberOfFloors(), chosen);
}

void GetExternalWallType(const WallImportContext& Context, int OuterSkin, int Cavity, int Frame, QString& WallType)
{
    // A missing External key counts as external here. The Single Skin default is the opposite of
    // what each branch wants, so a type without that key matches neither a single nor a double
    // request. Cavity plays no part when OuterSkin is 0.
    const TypeTest test = [&](const TKXIniFile& ini, const QString& name) {
        if (!ini.ReadBool(name, kExternal, true))
            return false;
        if (OuterSkin == 0)
            return ini.ReadBool(name, kSingleSkin, false) && ini.ReadInteger(name, kSingleThickness, 0) == Frame;
        return !ini.ReadBool(name, kSingleSkin, true) && ini.ReadInteger(name, kDoubleExternal, 0) == OuterSkin &&
               ini.ReadInteger(name, kCavity, 0) == Cavity && ini.ReadInteger(name, kDoubleInternal, 0) == Frame;
    };
    if (findInEither(Context, test, WallType))
        return;
    if (OuterSkin != 0) {
        // The name starts with the total thickness: skin 110, cavity 40 and frame 90 give "240
        // Thick Veneer Wall - 90 mm frame", and the same 240 is stored as Internal Thickness.
        const QString base = QString::number(qint64(Frame) + Cavity + OuterSkin) +
                             QStringLiteral(" Thick Veneer Wall - ") + QString::number(Frame) +
                             QStringLiteral(" mm frame");
        WallType = createType(Context, base, [&](TKXIniFile& ini, const QString& name) {
            ini.WriteBool(name, kExternal, true);
            ini.WriteBool(name, kSingleSkin, false);
            ini.WriteInteger(name, kDoubleExternal, OuterSkin);
            ini.WriteInteger(name, kCavity, Cavity);
            ini.WriteInteger(name, kDoubleInternal, Frame);
            ini.WriteInteger(name, kInternalThickness, Frame + Cavity + OuterSkin);
        });
        return;
    }
    // An internal type of the same thickness uses the same base name, so with both present the
    // later one becomes, for example, "90 Thick Wall (2)".
    WallType = createType(Context, QString::number(Frame) + QStringLiteral(" Thick Wall"),
                          [&](TKXIniFile& ini, const QString& name) {
                              ini.WriteBool(name, kExternal, true);
                              ini.WriteBool(name, kSingleSkin, true);
                              ini.WriteInteger(name, kSingleThickness, Frame);
                          });
}

void GetInternalWallType(const WallImportContext& Context, int Thickness, QString& WallType)
{
    // A type must say outright that it is not external: the default of true rejects one without
    // the key. This also keeps out veneer types, which carry an Internal Thickness as well.
    const TypeTest test = [&](const TKXIniFile& ini, const QString& name) {
        return !ini.ReadBool(name, kExternal, true) && ini.ReadInteger(name, kInternalThickness, 0) == Thickness;
    };
    if (findInEither(Context, test, WallType))
        return;
    WallType = createType(Context, QString::number(Thickness) + QStringLiteral(" Thick Wall"),
                          [&](TKXIniFile& ini, const QString& name) {
                              ini.WriteBool(name, kExternal, false);
                              ini.WriteInteger(name, kInternalThickness, Thickness);
                          });
}

// The answer does not depend on the direction in which the line is drawn. A point exactly on the
// line gives "L" for a vertical line and "R" for a level one. A line without length takes the
// vertical branch.
void GetWallOrientation(const QPoint& StartP, const QPoint& EndP, const QPoint& OtherP, const QPoint&,
                        QString& Orientation)
{
    if (StartP.x() == EndP.x()) {
        Orientation = StartP.x() < OtherP.x() ? QStringLiteral("R") : QStringLiteral("L");
        return;
    }
    if (StartP.y() == EndP.y()) {
        Orientation = StartP.y() < OtherP.y() ? QStringLiteral("L") : QStringLiteral("R");
        return;
    }
    // The side of the line the point lies on, not its height against the
    // start: any point of the opposite face, its far end included, then
    // gives the same answer. n is the normal pointing to the upper side.
    const qint64 dx = qint64(EndP.x()) - StartP.x();
    const qint64 dy = qint64(EndP.y()) - StartP.y();
    qint64 nx = -dy, ny = dx;
    // Flipping the normal upwards makes a positive dot product mean "above". ny cannot be 0, as
    // vertical lines have already returned.
    if (ny < 0) {
        nx = -nx;
        ny = -ny;
    }
    // From (0,0) to (1000,1000) with the point (0,500), n is (-1000,1000) and the sum is 500000,
    // so the point is above a rising line: "L". With the end at (1000,-1000) the point is still
    // above, but the line falls: "R". For coordinates within MaxPlanCoordinate the sum stays below
    // 8e18 in size and fits qint64.
    const bool above = (qint64(OtherP.x()) - StartP.x()) * nx + (qint64(OtherP.y()) - StartP.y()) * ny > 0;
    const bool rising = (dx > 0) == (dy > 0);
    Orientation = (above == rising) ? QStringLiteral("L") : QStringLiteral("R");
}

int GetExternalWallOffset(const WallImportContext& Context, const QString& WallType)
{
    // The external flag separates an external type whose offset is 0 from a name that has no
    // external type in this file. Only the latter sends the search on to the user file. A skin of
    // 110 and a cavity of 40 give 150.
    const auto offsetIn = [&](const QString& path, bool& external) {
        const TKXIniFile ini(path);
        external = ini.ReadBool(WallType, kExternal, false);
        if (!external || ini.ReadBool(WallType, kSingleSkin, false))
            return 0;
        return ini.ReadInteger(WallType, kDoubleExternal, 0) + ini.ReadInteger(WallType, kCavity, 0);
    };
    bool external = false;
    const int offset = offsetIn(programTypes(Context), external);
    if (external)
        return offset;
    // Must stay ahead of the read below, which takes its sizes from this same file.
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(Context.DataBaseSystemPath,
                                                          Context.OrigionalDataBaseSystemPath, UserWallTypeFile);
    return offsetIn(userTypes(Context), external);
}

WallLineText splitWallLine(const QString& Line)
{
    WallLineText w;
    w.StartP = QPoint(KelvraCompString::Str_to_Int(word(Line, 1)), KelvraCompString::Str_to_Int(word(Line, 2)));
    w.EndP = QPoint(KelvraCompString::Str_to_Int(word(Line, 3)), KelvraCompString::Str_to_Int(word(Line, 4)));
    // The huge count asks for all remaining words, because type names contain blanks. "0 0 5000 0
    // L 90 Thick Wall" gives (0,0), (5000,0) and the rest "L 90 Thick Wall".
    w.Rest = KelvraCompString::ExtractWords(5, std::numeric_limits<int>::max() / 2, Line);
    return w;
}

// An empty rest adds no trailing blank, so a line of four bare coordinates survives a split and
// join in the same form.
QString joinWallLine(const QPoint& StartP, const QPoint& EndP, const QString& Rest)
{
    QString line = QStringLiteral("%1 %2 %3 %4").arg(StartP.x()).arg(StartP.y()).arg(EndP.x()).arg(EndP.y());
    if (!Rest.isEmpty())
        line += u' ' + Rest;
    return line;
}

QString wallLine(const QPoint& StartP, const QPoint& EndP, const QString& Orientation, const QString& WallType)
{
    return joinWallLine(StartP, EndP, Orientation + u' ' + WallType);
}

QString lineOrientation(const QString& Line)
{
    return word(Line, 5);
}

QString lineWallType(const QString& Line)
{
    return KelvraCompString::ExtractWords(6, std::numeric_limits<int>::max() / 2, Line);
}

void CloseWallLoopCorners(QStringList& Lines)
{
    const qsizetype count = Lines.size();
    if (count < 2)
        return;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = i + 1 < count ? i + 1 : 0;
        const WallLineText a = splitWallLine(Lines.at(i));
        const WallLineText b = splitWallLine(Lines.at(next));
        // A line without length has no direction to extend, so both corners next to it stay as
        // they are.
        if (a.StartP == a.EndP || b.StartP == b.EndP)
            continue;
        // parallel lines (and a line with itself) keep their ends
        const qint64 cross = (qint64(a.EndP.x()) - a.StartP.x()) * (qint64(b.EndP.y()) - b.StartP.y()) -
                             (qint64(a.EndP.y()) - a.StartP.y()) * (qint64(b.EndP.x()) - b.StartP.x());
        if (cross == 0)
            continue;
        QPoint x;
        if (!KelvraCompMath::FindLineIntersectPoint(a.StartP, a.EndP, b.StartP, b.EndP, x))
            continue;
        Lines[i] = joinWallLine(a.StartP, x, a.Rest);
        Lines[next] = joinWallLine(x, b.EndP, b.Rest);
    }
}

void OffsetWallLine(const QString& Orientation, bool LineIsBuildingOutside, int Offset, const QPoint& StartP,
                    const QPoint& EndP, QPoint& NewStartP, QPoint& NewEndP)
{
    // Set before the early return, so the results are valid when nothing moves.
    NewStartP = StartP;
    NewEndP = EndP;
    if (Offset == 0 || LineIsBuildingOutside)
        return;
    // Orientation names the side the thickness lies on, so the reversed side leads outwards.
    // Everything other than "L" is treated as "R". The corner points c1 to c4 are not used
    // afterwards.
    const QString reversed = Orientation == QLatin1String("L") ? QStringLiteral("R") : QStringLiteral("L");
    QPoint start = StartP, end = EndP, c1, c2, c3, c4;
    TakeoffUtilities::SetSkinCo_ordinates(start, end, NewStartP, NewEndP, c1, c2, c3, c4, reversed, Offset, 0, 0);
}

QString importStartFolder(const WallImportContext& Context)
{
    // the job's folder; with no job the jobs of the program folder
    return Context.LastFilePath.isEmpty() ? Context.SystemPath + QStringLiteral("Jobs/") : Context.LastFilePath;
}

bool readImportLines(const QString& FileName, QStringList& Lines)
{
    // Cleared first, so a failed read leaves an empty list and not the lines of an earlier file.
    Lines.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    qsizetype from = 0;
    // Lines are cut at '\n', and one '\r' before it is dropped. "a\r\n\r\nb" gives "a", "" and
    // "b"; a newline at the very end adds no empty line.
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        qsizetype stop = end;
        if (stop > from && bytes.at(stop - 1) == '\r')
            --stop;
        // Latin-1 maps each byte to one character, so no byte sequence can fail to decode.
        Lines.append(QString::fromLatin1(bytes.constData() + from, stop - from));
        from = end + 1;
    }
    return true;
}

namespace {
int clampToInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

int boundedCoordinate(qint64 value)
{
    return int(std::clamp<qint64>(value, -MaxPlanCoordinate, MaxPlanCoordinate));
}

// The sum is made in 64 bits and then clamped: 999999000 moved by 5000 would be 1000004000 and
// becomes 1000000000. A point held at the bound has lost part of its move, so moving it back does
// not restore it.
QPoint movedBy(const QPoint& p, const QPoint& d)
{
    return QPoint(boundedCoordinate(qint64(p.x()) + d.x()), boundedCoordinate(qint64(p.y()) + d.y()));
}

// Uses the int range and not the plan bound, because two valid points can lie up to 2000000000
// apart. That is more than MaxPlanCoordinate but still fits an int, so movedBy can carry a point
// from one edge of the plan to the other.
QPoint shiftBetween(int fromX, int fromY, int toX, int toY)
{
    return QPoint(clampToInt(qint64(toX) - fromX), clampToInt(qint64(toY) - fromY));
}

QString answeredWallType(const QString& Answer)
{
    return KelvraCompString::ExtractCommaWord(Answer, 1);
}

} // namespace WallImportHelpers
