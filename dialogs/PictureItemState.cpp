#include "dialogs/PictureItemState.h"

namespace DesignMainFunctionUnit {

NumEditRules PictureFieldRules(const PictureItemState& Item)
{
    NumEditRules rules;
    // the mark keeps its pitch in degrees as a real number, and the values
    // of metres with their decimals
    const bool pitch = !Item.IsCaption && Item.varName.compare(QStringLiteral("PITCH"), Qt::CaseInsensitive) == 0;
    rules.format = pitch || Item.Decimals > 0 ? KXNum_Real : KXNum_Integer;
    rules.decPlace = Item.Decimals > 0 ? Item.Decimals : -1;
    rules.setBoundMin(Item.MinValue);
    rules.setBoundMax(Item.UpperBound);
    rules.boundMinEnabled = true;
    rules.boundMaxEnabled = true;
    rules.checkOnExit = true;
    return rules;
}

} // namespace DesignMainFunctionUnit
