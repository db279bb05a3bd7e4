/*
 * Checks the line style combo box from outside: the five entries of its set-up, then entries added
 * by hand, and which index a lookup gives when several entries share a number.
 */
#include "drawing/forms/TKXImgCombo.h"

#include "GuiTestApp.h"

#include <gtest/gtest.h>

TEST(TKXImgCombo, LineStylesAndNumbers)
{
    ensureGuiApp();
    TKXImgCombo combo;
    combo.setupLineStyleComboBox();
    ASSERT_EQ(combo.count(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(combo.itemText(i), QString::number(i + 1));
        EXPECT_EQ(combo.getIdentNum(i), i);
        EXPECT_FALSE(combo.getBitmap(i).isNull());
    }
    combo.setCurrentIndex(2);
    EXPECT_EQ(combo.getLineStyle(), 2);
    combo.AddItem(QStringLiteral("again"), QPixmap(), 3);
    EXPECT_EQ(combo.count(), 6);
    // Entries 3 and 5 both carry the number 3 now; the lookup gives the lower index.
    EXPECT_EQ(combo.getIndexFromIdent(3), 3);
    EXPECT_TRUE(combo.getBitmap(5).isNull());
    combo.AddItem(QStringLiteral("none"), QPixmap(), -1);
    combo.AddItem(QStringLiteral("none"), QPixmap(), -1);
    EXPECT_EQ(combo.getIndexFromIdent(-1), 6);
    EXPECT_FALSE(combo.identNumExists(9));
    combo.setIdentNum(6, 9);
    EXPECT_EQ(combo.getIndexFromIdent(9), 6);
}
