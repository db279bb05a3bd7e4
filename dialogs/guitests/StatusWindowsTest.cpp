/*
 * Exercises two progress windows through their free functions, which act on one current window for
 * each kind. A window must be created before lines or gauge values are written, and the current
 * pointer is null again once it is freed or closed.
 */
#include "dialogs/TKelvraCompStatusDlg.h"
#include "dialogs/TVantreeStatusDlg.h"

#include "core/guitests/GuiTestApp.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(VantreeStatusDlg, LinesCancelFlagAndOneWindowAtATime)
{
    ensureGuiApp();
    ShowVantreeStatusDlg(nullptr, QStringLiteral("Calculating"), true);
    TVantreeStatusDlg* first = currentVantreeStatusDlg();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Calculating"));
    EXPECT_EQ(first->lineText(2), QStringLiteral(" "));
    WriteVantreeStatusDlgLabel(2, QStringLiteral("Joist J1"));
    WriteVantreeStatusDlgLabel(5, QStringLiteral("no such line"));
    EXPECT_EQ(first->lineText(2), QStringLiteral("Joist J1"));
    EXPECT_FALSE(GetVantreeCancelHit());
    first->cancelButton()->click();
    EXPECT_TRUE(GetVantreeCancelHit());
    EXPECT_TRUE(first->isVisible()) << "Cancel only sets the flag";

    // Opening a second window replaces the first, so the pointer in first is not used from here on
    // and the current window is asked for again.
    ShowVantreeStatusDlg(nullptr, QStringLiteral("Printing"), false);
    EXPECT_FALSE(GetVantreeCancelHit()) << "a new window starts without a cancel";
    EXPECT_FALSE(currentVantreeStatusDlg()->cancelButton()->isVisibleTo(currentVantreeStatusDlg()));
    FreeVantreeStatusDlg();
    EXPECT_EQ(currentVantreeStatusDlg(), nullptr);
    // Freeing with no window open must do nothing.
    FreeVantreeStatusDlg();
}

TEST(KelvraCompStatusDlg, SevenLinesGaugeAndClose)
{
    ensureGuiApp();
    CreateKelvraCompStatusDlg(nullptr, true, false);
    TKelvraCompStatusDlg* dlg = currentKelvraCompStatusDlg();
    ASSERT_TRUE(dlg);
    ShowKelvraCompStatusDlg();
    WriteKelvraCompStatusDlgLabel(QStringLiteral("Analysing B1"), 7);
    EXPECT_EQ(dlg->lineText(7), QStringLiteral("Analysing B1"));
    SetKelvraCompStatusDlgGaugeProgressMaxValue(40);
    SetKelvraCompStatusDlgGaugeProgress(10);
    EXPECT_EQ(dlg->gauge()->maximum(), 40);
    EXPECT_EQ(dlg->gauge()->value(), 10);
    ClearKelvraCompStatusDlgLabels();
    // A cleared line holds one space, not an empty string.
    EXPECT_EQ(dlg->lineText(7), QStringLiteral(" "));
    CloseKelvraCompStatusDlg();
    EXPECT_EQ(currentKelvraCompStatusDlg(), nullptr);
}
