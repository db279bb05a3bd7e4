/*
 * Finds how wide a member bears on the support with a given mark, and chooses the bracket text for
 * a member end. BearingWidth tries posts, internal walls, external walls, floor beams and lintels
 * in that order, and the first search that finds the mark decides the width. BracketName works
 * only from its arguments, a bearing width among them, and touches no job data.
 */
#include "takeoff/dialogs/MemberSupports.h"

#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>

namespace MemberSupports {

int BearingWidth(MaterialCodeTypeSet mct, const TakeoffDialogContext& c, TTakeoffData& J, int Floor, int SupportMark)
{
    if (J.SetPosts(SupportMark, Floor))
        return std::min(J.GetPostsDepth(), J.GetPostsWidth());
    TTakeoffWallData& walls = J.GetTakeoffWallData();
    QString topPlate;
    if (walls.SetInternalLBWall(SupportMark, Floor)) {
        int width = 0;
        TakeoffUtilities::GetIntWallDimensions_(width, c.SystemPath, c.DataBaseSystemPath,
                                                c.OrigionalDataBaseSystemPath, walls.GetInternalWallType(), false,
                                                topPlate);
        return width;
    }
    if (walls.SetExternalLBWall(SupportMark, Floor)) {
        int ext = 0, cavity = 0, internal = 0;
        TakeoffUtilities::GetExtWallDimensions_(ext, cavity, internal, c.SystemPath, c.DataBaseSystemPath,
                                                c.OrigionalDataBaseSystemPath, walls.GetExternalWallType(), false,
                                                topPlate);
        // Skins of 110 and 90 with a cavity of 50 give 90; with no inner skin the result is 110.
        return internal != 0 ? internal : ext;
    }
    TTakeoffElementData& elements = J.GetElementData();
    const TElemenData* P = nullptr;
    if (elements.SetFloorBeam(SupportMark, Floor))
        P = elements.GetFloorBeamPtr();
    else if (elements.SetLintels(SupportMark, Floor))
        P = elements.GetLintelsPtr();
    if (!P)
        return 0;
    int depth = 0, width = 0, numOf = 0;
    TTakeoffElementData::GetElementDimensions(mct, *P, depth, width, numOf, c.SystemPath);
    // Two plies of 45 give 90; a ply count of 0 counts as one ply.
    return width * std::max(1, numOf);
}

// Connections by others are settled first, whatever the bearing is. Otherwise a member that bears
// on something (Bearing not 0) gets an empty name, and only a bearing of 0 leads to one of the two
// bracket texts.
QString BracketName(bool ConnectionsByOthers, TConnectionsByOthers Type, int Bearing, bool Supplied,
                    const QString& Bracket, const QString& BracketByOthers)
{
    if (ConnectionsByOthers) {
        switch (Type) {
        case EngineeringSpecification:
            return QStringLiteral("as per engineering details");
        case ArchitecturalDetails:
            return QStringLiteral("as per architectural details");
        default:
            return QString();
        }
    }
    if (Bearing != 0)
        return QString();
    return Supplied ? Bracket : BracketByOthers;
}

} // namespace MemberSupports
