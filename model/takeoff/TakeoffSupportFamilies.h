#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>

// Widths times plies and lengths plus allowances, as the member searches
// add them up: held within the integer range whatever a job file holds.
inline int clampedInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A wall, sub-floor boundary or internal bearer as the member searches of
// the job read it: its lines (plan millimetres and screen units), its
// layers and, for bearers, its timber. Which line is which:
//   wall:              Start-End the wall (external) line, Int the internal
//                      skin, Cav1/Cav2 the cavity lines;
//   sub-floor boundary: Start-End the plot line, Int the internal line,
//                      Cav1/Cav2 the cavity lines, Control the control line;
//   internal bearer:   Start-End the left line, Int the right line.
struct TSupportLines {
    qint32 SearchMark = 0;
    bool LoadBearing = true;
    QPoint Start, End;
    QPoint IntStart, IntEnd;
    QPoint Cav1Start, Cav1End;
    QPoint Cav2Start, Cav2End;
    QPoint ControlStart, ControlEnd;
    QPoint ScreenStart, ScreenEnd;
    QPoint IntScreenStart, IntScreenEnd;
    QPoint Cav1ScreenStart, Cav1ScreenEnd;
    QPoint Cav2ScreenStart, Cav2ScreenEnd;
    qint32 ExtSkin = 0;
    qint32 Cavity = 0;
    qint32 IntSkin = 0;
    QString Orientation;   // walls: "L", "R" or "C"
    // bearers, and boundaries that carry a bearer along them
    bool PlaceBearerAlongBoundary = false;
    QString Material, Depth, Width, Grade;
    qint32 NumberOf = 1;
    friend bool operator==(const TSupportLines&, const TSupportLines&) = default;
};

// The joist runs of one joist area: the search marks of the supports of
// each joist, as the span search wrote them.
struct TJoistAreaSupports {
    qint32 SearchMark = 0;
    QString Mark;
    QStringList SupportingMemberSearchMarks;
};

// The families of a floor that the member searches walk besides the job
// root's own posts, construction lines, girder trusses, floor beams and
// lintels. Each family's owner answers for its records; the default
// answers that the family is not there (no records), so a job without it
// finds no walls, boundaries, bearers or joist areas to bear on.
class TakeoffSupportFamilies {
public:
    virtual ~TakeoffSupportFamilies() = default;
    virtual QList<TSupportLines> ExternalWalls(int CurrFloor) const;
    virtual QList<TSupportLines> InternalWalls(int CurrFloor) const;
    virtual QList<TSupportLines> SubFloorBoundaries(int CurrFloor) const;
    virtual QList<TSupportLines> InternalBearers(int CurrFloor) const;
    virtual QList<TJoistAreaSupports> JoistAreas(int CurrFloor) const;
    // False for the default: the walls, sub-floor and joist families are
    // missing from the job.
    virtual bool Present() const;
};

class TTakeoffData;

// What the member searches of a job see: the job's own walls and joist areas, and the
// walls, sub-floor and joist areas of the families installed in the job.
class TakeoffJobSupports {
public:
    TakeoffJobSupports(const TTakeoffData& Job, const TakeoffSupportFamilies* Installed)
        : m_job(Job), m_installed(Installed)
    {
    }
    QList<TSupportLines> ExternalWalls(int CurrFloor) const;
    QList<TSupportLines> InternalWalls(int CurrFloor) const;
    // The walls of the installed families alone (those of the job come
    // first in the two lists above).
    QList<TSupportLines> InstalledExternalWalls(int CurrFloor) const;
    QList<TSupportLines> InstalledInternalWalls(int CurrFloor) const;
    QList<TSupportLines> SubFloorBoundaries(int CurrFloor) const;
    QList<TSupportLines> InternalBearers(int CurrFloor) const;
    QList<TJoistAreaSupports> JoistAreas(int CurrFloor) const;
    // Whether the families beyond the walls are installed.
    bool Present() const { return m_installed && m_installed->Present(); }

private:
    const TTakeoffData& m_job;
    const TakeoffSupportFamilies* m_installed;
};
