/*
 * Lets a mark through unless it holds a comma, when the user is asked to re-label it; an empty
 * mark passes.
 */
#include "dialogs/MarkCharacterCheck.h"

#include "core/controls/newkelvrawerr.h"

bool CheckMarkForCharacters(const QString& Mark)
{
    if (!Mark.contains(u','))
        return true;
    newkelvrawerr::KELVRAShowMessage(
        QStringLiteral("A comma has been found in the mark. This character is not allowed to form part of the mark. "
                       "Please re-label the current mark"));
    return false;
}
