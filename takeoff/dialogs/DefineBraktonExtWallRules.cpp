/*
 * Gives each imported external wall line a wall type, and replaces the caller's line texts with
 * those types at the end. The constructor parses and mirrors the lines, Draw() turns one building
 * into picture lines and keeps them as m_segments, and Click() searches those segments, so Draw()
 * has to come before a click. SetAllWalls() fills the lines still open and Accept() hands over the
 * result. m_lines, m_types, m_refs and the caller's WallList share one index, so none of them may
 * be sorted or shortened alone.
 */
#include "takeoff/dialogs/DefineBraktonExtWallRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "model/takeoff/TakeoffWallTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr int ClickTolerance = 10;   // pixels
constexpr int Margin = 300;          // plan units around a building

// Counts up from the smaller coordinate, so the order of the two points does not matter: 3 and 8
// give 3 + 5 / 2 = 5 either way.
QPoint midpoint(const QPoint& a, const QPoint& b)
{
    return QPoint(std::min(a.x(), b.x()) + std::abs(a.x() - b.x()) / 2,
                  std::min(a.y(), b.y()) + std::abs(a.y() - b.y()) / 2);
}

// The second comma word of a stored type: "L" or "R", or empty while Draw() has not yet settled
// the side.
QString sideOf(const QString& type)
{
    return KelvraCompString::ExtractCommaWord(type, 2);
}

} // namespace

DefineBraktonExtWallRules::DefineBraktonExtWallRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                                                     const QString& OrigionalDataBaseSystemPath,
                                                     QStringList& WallList, bool AskReference, QSize Picture)
    : m_systemPath(SystemPath)
    , m_dataBase(DataBaseSystemPath)
    , m_shared(OrigionalDataBaseSystemPath)
    , m_askReference(AskReference)
    , m_picture(Picture)
{
    // Starts at the lowest int so that the first line opens a new building. Comparing with the
    // previous line alone gives each building once only because the lines of a building are
    // consecutive.
    int previous = std::numeric_limits<int>::min();
    for (const QString& text : std::as_const(WallList)) {
        const QStringList w = text.simplified().split(u' ');
        WallLine line;
        line.Building = w.value(0).toInt();
        line.Start = QPoint(w.value(1).toInt(), w.value(2).toInt());
        line.End = QPoint(w.value(3).toInt(), w.value(4).toInt());
        // A text of five words has no frame width and gives 0 here, which Click() and
        // SetAllWalls() accept without a question.
        line.FrameWidth = w.value(5).toInt();
        m_lines.append(line);
        if (line.Building != previous)
            m_buildings.append(line.Building);
        previous = line.Building;
        m_types.append(QString());
        m_refs.append(QStringLiteral("0"));
    }
    const int last = m_buildings.isEmpty() ? 0 : *std::max_element(m_buildings.begin(), m_buildings.end());
    for (int b = 1; b <= last; ++b) {
        int minX = 9999999, minY = 9999999, maxX = -9999999, maxY = -9999999;
        bool any = false;
        for (const WallLine& l : std::as_const(m_lines)) {
            if (l.Building != b)
                continue;
            any = true;
            for (const QPoint& p : {l.Start, l.End}) {
                minX = std::min(minX, p.x());
                maxX = std::max(maxX, p.x());
                minY = std::min(minY, p.y());
                maxY = std::max(maxY, p.y());
            }
        }
        // A number without lines is skipped, so the building numbers may have gaps.
        if (!any)
            continue;
        // The smaller ratio fits both directions. For a building of 10000 by 5000 in the default
        // picture, 403 / 10300 is about 0.039 and 321 / 5300 about 0.061, so 0.039 is kept. The
        // margin also keeps the divisor above zero when all points share one coordinate.
        m_scales[b] = std::min(double(m_picture.width()) / (maxX - minX + Margin),
                               double(m_picture.height()) / (maxY - minY + Margin));
        // Y from 100 to 400 gives 250, so 100 and 400 change places. An odd sum drops the half:
        // 100 to 401 also gives 250, and 401 becomes 99.
        const int mid = (maxY + minY) / 2;   // toward zero
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            WallLine& l = m_lines[i];
            if (l.Building != b)
                continue;
            l.Start.setY(2 * mid - l.Start.y());
            l.End.setY(2 * mid - l.End.y());
            QString text = QStringLiteral("%1 %2 %3 %4 %5").arg(l.Building).arg(l.Start.x()).arg(l.Start.y())
                               .arg(l.End.x()).arg(l.End.y());
            // The frame width is carried over from the old text as written; a line that had none
            // stays at five words.
            const QStringList w = WallList.at(i).simplified().split(u' ');
            if (w.size() > 5)
                text += u' ' + w.at(5);
            WallList[i] = text;
        }
    }
    TakeoffWallTypes::GetAllWalls(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, true, m_wallTypes);
}

bool DefineBraktonExtWallRules::ReferenceShown(const QString& WallType) const
{
    // The choice is also shown while no type is selected, in which case the cavity test is not
    // made.
    return m_askReference &&
           (WallType.isEmpty() ||
            TakeoffWallTypes::IsWallACavityWall(m_systemPath, m_dataBase, m_shared, WallType));
}

int DefineBraktonExtWallRules::frameWidth(const QString& WallType, int* ExtSkin, int* Cavity) const
{
    int ext = 0, cavity = 0, frame = 0;
    QString grade;
    TakeoffUtilities::GetExtWallDimensions_(ext, cavity, frame, m_systemPath, m_dataBase, m_shared, WallType, false,
                                            grade);
    if (ExtSkin)
        *ExtSkin = ext;
    if (Cavity)
        *Cavity = cavity;
    return frame;
}

QList<DefineBraktonExtWallRules::DrawnLine> DefineBraktonExtWallRules::Draw(int Building)
{
    m_onShow = Building;
    // Click() searches these segments, so they must belong to the building drawn last.
    m_segments.clear();
    QList<DrawnLine> drawn;
    int minX = 999999999, minY = 999999999;
    QList<QPoint> outline;   // as many points as the building has lines
    for (const WallLine& l : std::as_const(m_lines)) {
        if (l.Building != Building)
            continue;
        minX = std::min({minX, l.Start.x(), l.End.x()});
        minY = std::min({minY, l.Start.y(), l.End.y()});
        outline.append(l.Start);
    }
    const double scale = Scale(Building);
    // Moves the smallest X and Y of the building to 0 before scaling. With minX 2000 and a scale
    // of 0.039, x = 12000 lands on pixel 390.
    const auto toPicture = [&](const QPoint& p) {
        return QPoint(int(std::lround((p.x() - minX) * scale)), int(std::lround((p.y() - minY) * scale)));
    };
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const WallLine& l = m_lines.at(i);
        if (l.Building != Building)
            continue;
        bool red = true;
        if (!m_types.at(i).isEmpty()) {
            red = false;
            const QString type = KelvraCompString::ExtractCommaWord(m_types.at(i), 1);
            int ext = 0, cavity = 0;
            const int frame = frameWidth(type, &ext, &cavity);
            QPoint s, e, is, ie, c1s, c1e, c2s, c2e;
            // Starts from the line's own end points on each call, so the second call does not
            // build on the first.
            auto skins = [&](const QString& side) {
                s = l.Start;
                e = l.End;
                TakeoffUtilities::SetSkinCo_ordinates(s, e, is, ie, c1s, c1e, c2s, c2e, side, frame, cavity, ext);
            };
            // The side is found by trial: the skins are set out for "L", and if the middle of the
            // line is-ie falls inside the outline the wall is a left one, otherwise a right one.
            // The answer is stored with the type, so later drawings skip the trial.
            if (sideOf(m_types.at(i)).isEmpty()) {
                skins(QStringLiteral("L"));
                const bool left = TakeoffUtilities::PointInPolygon(outline, midpoint(is, ie));
                m_types[i] = type + (left ? QStringLiteral(",L") : QStringLiteral(",R"));
            }
            skins(sideOf(m_types.at(i)));
            drawn.append({QLine(toPicture(is), toPicture(ie)), false});
            if (cavity != 0) {
                drawn.append({QLine(toPicture(c1s), toPicture(c1e)), false});
                drawn.append({QLine(toPicture(c2s), toPicture(c2e)), false});
            }
        }
        const QPoint a = toPicture(l.Start);
        const QPoint b = toPicture(l.End);
        drawn.append({QLine(a, b), red});
        // Keeps the index into m_lines, which differs from the position in m_segments when lines
        // of other buildings come first.
        m_segments.append({a, b, int(i)});
    }
    return drawn;
}

QString DefineBraktonExtWallRules::conflictQuestion(int FileWidth, int TypeWidth, bool All) const
{
    return QStringLiteral("The wall you have just clicked onto has a frame width of ") + QString::number(FileWidth) +
           QStringLiteral(", as defined in the file being imported, but you have selected a wall with a frame width "
                          "of ") +
           QString::number(TypeWidth) +
           (All ? QStringLiteral(". Do you still wish to apply the selected wall type to all walls?")
                : QStringLiteral(". Do you still wish to apply the selected wall type to this wall?"));
}

bool DefineBraktonExtWallRules::Click(const QPoint& Pixel, const QString& WallType, int Reference)
{
    double best = 100000;
    int index = -1;
    for (const Segment& s : std::as_const(m_segments)) {
        double d = 0;
        // The nearest line within the tolerance wins; on equal distances the earlier line stays.
        if (TakeoffUtilities::SearchCurrLine(Pixel.x(), Pixel.y(), s.Start, s.End, d, ClickTolerance) && d < best) {
            best = d;
            index = s.Index;
        }
    }
    if (index < 0 || WallType.isEmpty())
        return false;
    const int typeWidth = frameWidth(WallType);
    const int fileWidth = m_lines.at(index).FrameWidth;
    if (fileWidth >= 1 && fileWidth != typeWidth &&
        newkelvrawerr::KELVRAMessageDlg(conflictQuestion(fileWidth, typeWidth, false), mtWarning, mbYes | mbNo, 0) !=
            mrYes)
        return false;
    // Replaces the whole text and so drops a side found for the former type. The next Draw() finds
    // it again with the dimensions of the new type.
    m_types[index] = WallType;
    m_refs[index] = QString::number(Reference);
    return true;
}

void DefineBraktonExtWallRules::SetAllWalls(const QString& WallType, int Reference)
{
    if (WallType.isEmpty())
        return;
    const int typeWidth = frameWidth(WallType);
    // Becomes 1 for Yes or 0 for No at the first conflict. With a type of width 90 and file widths
    // 90, 70, 0, 70 the question comes once, at the second line; after No, the first and third
    // lines have the type and the two of width 70 stay open.
    int answer = -1;   // not asked yet
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!m_types.at(i).isEmpty())
            continue;
        const int fileWidth = m_lines.at(i).FrameWidth;
        if (fileWidth >= 1 && fileWidth != typeWidth) {
            if (answer < 0)
                answer = newkelvrawerr::KELVRAMessageDlg(conflictQuestion(fileWidth, typeWidth, true), mtWarning,
                                                         mbYes | mbNo, 0) == mrYes;
            if (answer == 0)
                continue;
        }
        m_types[i] = WallType;
        m_refs[i] = QString::number(Reference);
    }
}

QString DefineBraktonExtWallRules::OpenBuildings() const
{
    // The set sorts and removes repeats: open lines of buildings 4, 2, 4 give "2 4 ".
    std::set<int> open;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_types.at(i).isEmpty())
            open.insert(m_lines.at(i).Building);
    QString text;
    for (int b : open)
        text += QString::number(b) + u' ';
    return text;
}

bool DefineBraktonExtWallRules::Accept(const QList<bool>& Import, QStringList& WallList, QStringList* ReferenceList,
                                       QStringList& BuildingList)
{
    BuildingList.clear();
    // A building without a mark in Import counts as ticked.
    for (qsizetype b = 0; b < m_buildings.size(); ++b)
        BuildingList.append(Import.value(b, true) ? QStringLiteral("1") : QStringLiteral("0"));
    // Looks at the lines of all buildings, whether or not they are marked for import.
    const QString open = OpenBuildings();
    if (!open.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("You have not defined all the walls for the following buildings: ") + open);
        return false;
    }
    // From here on WallList holds types in place of coordinates. A refusal returns earlier and
    // leaves the texts as they were. A type carries its side only if its building was drawn after
    // the type was set.
    for (qsizetype i = 0; i < m_lines.size() && i < WallList.size(); ++i)
        WallList[i] = m_types.at(i);
    if (ReferenceList) {
        ReferenceList->clear();
        ReferenceList->append(m_refs);
    }
    return true;
}

bool DefineBraktonExtWallRules::ConfirmCancel()
{
    return newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Are you sure you wish to cancel the import of the job?"),
                                           mtInformation, mbYes | mbNo, 0) == mrYes;
}
