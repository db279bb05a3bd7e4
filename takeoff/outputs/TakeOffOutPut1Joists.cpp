// The joist helpers of the plan symbols that the layout uses as well; this
// file stays free of QtGui so that the layout can link it without drawing.
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QStringList>

#include <cmath>

namespace TakeOffOutPut1 {

// Supplies two joist calculations that need no canvas: where the two faces of a joist run, and
// whether the blocking in a gap can be cut from a listed size. Both take their product data from
// the timber tables, chosen by mct and SystemPath. The faces come from SetSkinCo_ordinates,
// treating the joist as a single skin of its total ply width with no cavity, while the blocking
// test goes through the tables step by step and leaves at the first condition that fails.
void SetJoistsLeftAndRight(MaterialCodeTypeSet mct, QPoint& LeftStart, QPoint& LeftEnd, QPoint& RightStart,
                           QPoint& RightEnd, QPoint Start, QPoint Finish, const QString& SystemPath,
                           const QString& Material, const QString& Grade, QString& Depth, QString& Width,
                           const QString& Position, int NumberOf, int JoistWidth)
{
    if (JoistWidth == 0) {
        int depth = 0;
        KelvraCompTimber::GetTimberDimensions(mct, SystemPath, Material, Grade, Depth, Width, depth, JoistWidth);
    }
    const int totalWidth = NumberOf * JoistWidth;
    LeftStart = Start;
    LeftEnd = Finish;
    QPoint cav1Start, cav1End, cav2Start, cav2End;
    TakeoffUtilities::SetSkinCo_ordinates(LeftStart, LeftEnd, RightStart, RightEnd, cav1Start, cav1End, cav2Start,
                                          cav2End, Position, totalWidth, 0, 0);
}

bool CanApplyCutToLengthBlocking(MaterialCodeTypeSet mct, const QString& SystemPath, const TJoistData& JoistData,
                                 const TLumoraClientdata& ClientData, double GapSpacing, QString& Material,
                                 QString& Grade, QString& Depth, QString& Width, bool& FirstMatch)
{
    using namespace KelvraComp_LumoraTimberSize;
    const TState state = ClientData.GetState(false);
    // Manufactured timber is keyed by its grade alone, so the table lookups get an empty grade and
    // the grade as key. Other timber passes its grade and a key of depth and width, such as
    // "240x45".
    const bool manufactured = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, JoistData.Material);
    const QString grade = manufactured ? QString() : JoistData.Grade;
    if (!GetApplyCutToLengthBlocking(mct, SystemPath, JoistData.Material, grade, state))
        return false;
    // A gap that is no whole number (a NaN from a damaged layout) never
    // matches a spacing.
    if (!std::isfinite(GapSpacing) || std::nearbyint(GapSpacing) != double(JoistData.Spacing))
        return false;
    const QString sizeText = JoistData.Depth + QLatin1Char('x') + JoistData.Width;
    const QString key = manufactured ? JoistData.Grade : sizeText;
    const QStringList spacings = GetApplyCutToLengthBlockingSpacings(mct, SystemPath, JoistData.Material, grade, key,
                                                                     state)
                                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool listed = false;
    // Entries that are not whole numbers are passed over, as ok stays false for them.
    for (const QString& s : spacings) {
        bool ok = false;
        if (s.toInt(&ok) == JoistData.Spacing && ok) {
            listed = true;
            break;
        }
    }
    if (!listed)
        return false;
    // Later matches still return true but leave the first size standing.
    if (FirstMatch) {
        Material = JoistData.Material;
        const QString sizeToUse = GetApplyCutToLengthBlockingSizeToUse(mct, SystemPath, JoistData.Material, grade,
                                                                       key, state);
        // For manufactured timber the listed size is itself a grade name, so depth and width are
        // emptied.
        if (manufactured) {
            Depth.clear();
            Width.clear();
            Grade = sizeToUse;
        } else {
            Grade = JoistData.Grade;
            // "240x45" gives depth "240" and width "45"; without an "x" the whole text becomes the
            // depth and the width is empty.
            const int x = sizeToUse.indexOf(QLatin1Char('x'));
            Depth = x < 0 ? sizeToUse : sizeToUse.left(x);
            Width = x < 0 ? QString() : sizeToUse.mid(x + 1);
        }
        FirstMatch = false;
    }
    return true;
}

} // namespace TakeOffOutPut1
