/*
 * Derives the edit rules of a picture field from its layout item, and the name its messages use
 * from the member's variables.
 */
#include "dialogs/PictureItemState.h"

#include "core/load/LoadVariables.h"
#include "model/member/TKelvracompData.h"

namespace DesignMainFunctionUnit {

NumEditRules PictureFieldRules(const PictureItemState& Item)
{
    NumEditRules rules;
    // the mark keeps its pitch in degrees as a real number, and the values
    // of metres with their decimals
    const bool pitch = !Item.IsCaption && Item.varName.compare(QStringLiteral("PITCH"), Qt::CaseInsensitive) == 0;
    // Decimals of 2 give a real number with 2 places; the pitch with Decimals of 0 is still real,
    // but with decPlace -1; other fields with 0 are whole numbers.
    rules.format = pitch || Item.Decimals > 0 ? KXNum_Real : KXNum_Integer;
    rules.decPlace = Item.Decimals > 0 ? Item.Decimals : -1;
    rules.setBoundMin(Item.MinValue);
    rules.setBoundMax(Item.UpperBound);
    rules.boundMinEnabled = true;
    rules.boundMaxEnabled = true;
    rules.checkOnExit = true;
    return rules;
}

QString PictureFieldName(const QString& VarName, const TKelvracompData& Member)
{
    if (VarName.compare(QStringLiteral("SPC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("member spacing");
    if (VarName.compare(QStringLiteral("PITCH"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("pitch");
    // Names are compared without regard to case, and the first of the 18 variables that matches
    // gives the description.
    for (int i = 1; i <= 18; ++i)
        if (LoadVariables::variableName(Member.GetVariableArrayCode(i)).compare(VarName, Qt::CaseInsensitive) == 0)
            return Member.GetVariableArrayDescription(i).trimmed();
    return QString();
}

} // namespace DesignMainFunctionUnit
