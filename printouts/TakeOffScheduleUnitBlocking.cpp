/*
 * Builds the text that names a cut-to-length block. It first learns whether the material is
 * manufactured, since that decides which arguments key the blocking tables, then puts an optional
 * pack prefix before one of three wordings of the size. Size texts and dimensions come through the
 * Work helpers, so repeated calls inside a LookupScope reuse earlier answers, while the blocking
 * tables are asked directly on each call.
 */
#include "printouts/TakeOffScheduleUnitBlocking.h"

#include "printouts/TakeOffScheduleUnitWork.h"

#include "model/materials/KelvraComp_LumoraTimberSize.h"

namespace TakeOffScheduleUnit {

QString SetCutToLengthBlockingSizeStr(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material,
                                      const QString& Grade, const QString& Depth, const QString& Length,
                                      TState State)
{
    using namespace KelvraComp_LumoraTimberSize;
    const bool manufactured = Work::manufactured(mct, SystemPath, Material);
    // The cut-to-length tables key a manufactured material by its size,
    // sawn timber by its grade and depth.
    const int perPack = manufactured
                            ? GetApplyCutToLengthBlockingNumPerPack(mct, SystemPath, Material, QString(), Grade, State)
                            : GetApplyCutToLengthBlockingNumPerPack(mct, SystemPath, Material, Grade, Depth, State);
    // Only packs of two or more get a prefix: 4 gives "Pack of 4 of " ahead of the size, 1 or 0
    // leaves the text empty.
    QString text = perPack >= 2 ? QStringLiteral("Pack of ") + QString::number(perPack) + QStringLiteral(" of ")
                                : QString();
    const QString tableGrade = manufactured ? QString() : Grade;
    if (GetUseAnyWidthForSameDepth(mct, SystemPath, Material, tableGrade)) {
        QString depth = Depth;
        if (manufactured) {
            // Without a given depth the material's own is looked up; the width found with it is
            // dropped, as the size may have any width here.
            if (depth.isEmpty()) {
                int d = 0;
                int w = 0;
                Work::dimensions(mct, SystemPath, Material, Grade, QString(), QString(), d, w);
                depth = QString::number(d);
            }
            return text + depth + QStringLiteral(" Deep ") + Material + QStringLiteral(" Blocking, Length ") + Length
                   + QStringLiteral("mm");
        }
        return text + depth + QStringLiteral(" Deep ")
               + Work::sizeStr(mct, Material, QString(), QString(), Grade, SystemPath, 1)
               + QStringLiteral(" Blocking, Length ") + Length + QStringLiteral("mm");
    }
    const QString key = manufactured ? Grade : Depth;
    const QString size = GetApplyCutToLengthBlockingSizeToUse(mct, SystemPath, Material, tableGrade, key, State);
    QString sizeText;
    if (manufactured) {
        sizeText = Work::sizeStr(mct, Material, QString(), QString(), size, SystemPath, 1);
    } else {
        // "90x45" is split at the first x into depth 90 and width 45; without an x the whole text
        // becomes the depth and the width stays empty.
        const qsizetype x = size.indexOf(QLatin1Char('x'));
        sizeText = Work::sizeStr(mct, Material, x < 0 ? size : size.left(x),
                                                x < 0 ? QString() : size.mid(x + 1), Grade, SystemPath, 1);
    }
    // This wording has a colon after Length and the any-width ones have none. The text serves as a
    // cost key, so a change of spacing or punctuation makes a different key.
    return text + sizeText + QStringLiteral(" Blocking, Length : ") + Length + QStringLiteral("mm");
}

} // namespace TakeOffScheduleUnit
