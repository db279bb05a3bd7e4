/*
 * Turns the job's own walls and joist areas into the plain records that support searches work on.
 * The two wall calls differ only in the list they fetch, and both go through wallLines. JoistAreas
 * flattens the joist points of each area into one list of supporting marks. Each call reads m_job
 * again and returns a new list, so the job must outlive this object.
 */
#include "model/takeoff/TakeoffJobSupportFamilies.h"

#include "model/takeoff/TTakeoffData.h"

namespace {

QList<TSupportLines> wallLines(const QList<TWallData>& walls)
{
    // Output order follows the wall list, one line per wall, and no wall is filtered out:
    // LoadBearing is passed on for the caller to judge.
    QList<TSupportLines> out;
    out.reserve(walls.size());
    for (const TWallData& w : walls) {
        TSupportLines l;
        l.SearchMark = w.SearchMark;
        l.LoadBearing = w.LoadBearing;
        l.Start = w.StartActualCo_ord;
        l.End = w.EndActualCo_ord;
        l.IntStart = w.StartIntActual;
        l.IntEnd = w.EndIntActual;
        l.Cav1Start = w.StartCavity1Actual;
        l.Cav1End = w.EndCavity1Actual;
        l.Cav2Start = w.StartCavity2Actual;
        l.Cav2End = w.EndCavity2Actual;
        l.ScreenStart = w.StartScreenCo_ord;
        l.ScreenEnd = w.EndScreenCo_ord;
        l.IntScreenStart = w.StartIntScreen;
        l.IntScreenEnd = w.EndIntScreen;
        l.Cav1ScreenStart = w.StartCavity1Screen;
        l.Cav1ScreenEnd = w.EndCavity1Screen;
        l.Cav2ScreenStart = w.StartCavity2Screen;
        l.Cav2ScreenEnd = w.EndCavity2Screen;
        l.ExtSkin = w.ExtSkin;
        l.Cavity = w.Cavity;
        l.IntSkin = w.IntSkin;
        l.Orientation = w.WallOrientation;
        out.append(l);
    }
    return out;
}

} // namespace

QList<TSupportLines> TakeoffJobSupportFamilies::ExternalWalls(int CurrFloor) const
{
    return wallLines(m_job.GetTakeoffWallData().GetStartExternalWall(CurrFloor));
}

QList<TSupportLines> TakeoffJobSupportFamilies::InternalWalls(int CurrFloor) const
{
    return wallLines(m_job.GetTakeoffWallData().GetStartInternalWall(CurrFloor));
}

QList<TJoistAreaSupports> TakeoffJobSupportFamilies::JoistAreas(int CurrFloor) const
{
    QList<TJoistAreaSupports> out;
    // A floor without a joist area list gives an empty result.
    if (const TJoistAreaList* areas = m_job.GetJoistData().GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *areas) {
            TJoistAreaSupports s;
            s.SearchMark = a.SearchMark;
            s.Mark = a.Mark;
            // One entry per joist point, in point order, with repeats kept.
            for (const TJoistPointData& p : a.StartJoistPointData)
                s.SupportingMemberSearchMarks.append(p.SupportingMemberSearchMarks);
            out.append(s);
        }
    return out;
}
