/*
 * Answers, floor by floor, which walls, sub-floor lines, bearers and joist areas the member
 * searches can bear on. The base class returns empty lists, so an installed family overrides just
 * what it has. TakeoffJobSupports reads the job's records through m_job, turns them into the
 * common support types and then appends whatever m_installed returns, so the job's records come
 * first. The lists are built anew on each call and hold copies of the fields.
 */
#include "model/takeoff/TakeoffSupportFamilies.h"

#include "model/takeoff/TTakeoffData.h"

QList<TSupportLines> TakeoffSupportFamilies::ExternalWalls(int) const
{
    return {};
}

QList<TSupportLines> TakeoffSupportFamilies::InternalWalls(int) const
{
    return {};
}

QList<TSupportLines> TakeoffSupportFamilies::SubFloorBoundaries(int) const
{
    return {};
}

QList<TSupportLines> TakeoffSupportFamilies::InternalBearers(int) const
{
    return {};
}

QList<TJoistAreaSupports> TakeoffSupportFamilies::JoistAreas(int) const
{
    return {};
}

bool TakeoffSupportFamilies::Present() const
{
    return false;
}

namespace {

// Control lines and the bearer fields keep their defaults here, so a wall leaves with NumberOf 1
// and empty timber texts.
TSupportLines wallLines(const TWallData& w)
{
    TSupportLines s;
    s.SearchMark = w.SearchMark;
    s.LoadBearing = w.LoadBearing;
    s.Start = w.StartActualCo_ord;
    s.End = w.EndActualCo_ord;
    s.IntStart = w.StartIntActual;
    s.IntEnd = w.EndIntActual;
    s.Cav1Start = w.StartCavity1Actual;
    s.Cav1End = w.EndCavity1Actual;
    s.Cav2Start = w.StartCavity2Actual;
    s.Cav2End = w.EndCavity2Actual;
    s.ScreenStart = w.StartScreenCo_ord;
    s.ScreenEnd = w.EndScreenCo_ord;
    s.IntScreenStart = w.StartIntScreen;
    s.IntScreenEnd = w.EndIntScreen;
    s.Cav1ScreenStart = w.StartCavity1Screen;
    s.Cav1ScreenEnd = w.EndCavity1Screen;
    s.Cav2ScreenStart = w.StartCavity2Screen;
    s.Cav2ScreenEnd = w.EndCavity2Screen;
    s.ExtSkin = w.ExtSkin;
    s.Cavity = w.Cavity;
    s.IntSkin = w.IntSkin;
    s.Orientation = w.WallOrientation;
    return s;
}

QList<TSupportLines> walls(const QList<TWallData>& own, QList<TSupportLines> installed)
{
    QList<TSupportLines> all;
    all.reserve(own.size() + installed.size());
    for (const TWallData& w : own)
        all.append(wallLines(w));
    // installed is a by-value parameter, so its records can be moved. Appending them after the
    // loop keeps the job's walls in front.
    all.append(std::move(installed));
    return all;
}

} // namespace

QList<TSupportLines> TakeoffJobSupports::ExternalWalls(int CurrFloor) const
{
    // Floors count from 1. With two floors, 0 and 3 both give an empty list before the wall data
    // or the installed family is asked.
    if (CurrFloor < 1 || CurrFloor > m_job.GetNumberOfFloors())
        return {};
    return walls(m_job.GetTakeoffWallData().GetStartExternalWall(CurrFloor),
                 m_installed ? m_installed->ExternalWalls(CurrFloor) : QList<TSupportLines>());
}

QList<TSupportLines> TakeoffJobSupports::InternalWalls(int CurrFloor) const
{
    if (CurrFloor < 1 || CurrFloor > m_job.GetNumberOfFloors())
        return {};
    return walls(m_job.GetTakeoffWallData().GetStartInternalWall(CurrFloor),
                 m_installed ? m_installed->InternalWalls(CurrFloor) : QList<TSupportLines>());
}

QList<TSupportLines> TakeoffJobSupports::InstalledExternalWalls(int CurrFloor) const
{
    // A null m_installed means that no family is installed. The range test matches the one in
    // ExternalWalls, so both lists are empty for the same floor numbers.
    if (CurrFloor < 1 || CurrFloor > m_job.GetNumberOfFloors() || !m_installed)
        return {};
    return m_installed->ExternalWalls(CurrFloor);
}

QList<TSupportLines> TakeoffJobSupports::InstalledInternalWalls(int CurrFloor) const
{
    if (CurrFloor < 1 || CurrFloor > m_job.GetNumberOfFloors() || !m_installed)
        return {};
    return m_installed->InternalWalls(CurrFloor);
}

QList<TSupportLines> TakeoffJobSupports::SubFloorBoundaries(int CurrFloor) const
{
    // The floor number is passed on as given; boundaryLines and the installed family decide what
    // an unknown floor yields.
    QList<TSupportLines> all = m_job.GetSubFloorData().boundaryLines(CurrFloor);
    if (m_installed)
        all.append(m_installed->SubFloorBoundaries(CurrFloor));
    return all;
}

QList<TSupportLines> TakeoffJobSupports::InternalBearers(int CurrFloor) const
{
    QList<TSupportLines> all = m_job.GetSubFloorData().bearerLines(CurrFloor);
    if (m_installed)
        all.append(m_installed->InternalBearers(CurrFloor));
    return all;
}

QList<TJoistAreaSupports> TakeoffJobSupports::JoistAreas(int CurrFloor) const
{
    QList<TJoistAreaSupports> out;
    // A floor without a joist area list yields a null pointer. The loop is then skipped, but the
    // installed areas are still added below.
    if (const TJoistAreaList* areas = m_job.GetJoistData().GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *areas) {
            TJoistAreaSupports s;
            s.SearchMark = a.SearchMark;
            s.Mark = a.Mark;
            // The marks of all start points go into one flat list in point order. Repeats stay, so
            // a support shared by two joists appears twice.
            for (const TJoistPointData& p : a.StartJoistPointData)
                s.SupportingMemberSearchMarks.append(p.SupportingMemberSearchMarks);
            out.append(s);
        }
    if (m_installed)
        out.append(m_installed->JoistAreas(CurrFloor));
    return out;
}
