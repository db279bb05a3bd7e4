/*
 * Runs the data source picker in its real modal loop and checks what comes back from it. pickWith
 * queues the user's actions first and then opens the picker, which blocks until it is closed;
 * clickRow supplies the mouse events. The last checks work on the selection rules alone, without a
 * window.
 */
#include "drawing/forms/KelvraFrontSelectVariableNameDlg.h"

#include "GuiTestApp.h"
#include "drawing/forms/KelvraFrontDataClass.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the picker once its modal loop is up.
KelvraFrontDataSource* pickWith(TKelvraFrontData& data, const std::function<void(TSelectVariableNameDlg&)>& act)
{
    // The action is copied into the timer's function, which runs inside the modal loop started by
    // the return statement below.
    QTimer::singleShot(0, [act] {
        auto* dlg = dynamic_cast<TSelectVariableNameDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        act(*dlg);
        // An action that leaves the picker open would block the test forever, so it is cancelled
        // here.
        if (dlg->isVisible())
            dlg->reject();
    });
    return ShowSelectVariableNameDlg(data, QString());
}

// Item rectangles are in viewport coordinates, so the events go to the viewport and not to the
// list itself.
void clickRow(TSelectVariableNameDlg& dlg, int row, bool twice)
{
    QListWidget* list = dlg.VariableList;
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

TEST(TSelectVariableNameDlg, ListsSourcesSortedAndReturnsThePickedOne)
{
    ensureGuiApp();
    TKelvraFrontData data;
    QStringList shown;
    QString label;
    KelvraFrontDataSource* picked = pickWith(data, [&](TSelectVariableNameDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Select Variable To Insert"));
        for (int i = 0; i < dlg.VariableList->count(); ++i)
            shown << dlg.VariableList->item(i)->text();
        clickRow(dlg, 3, true);
        // The double click has closed the picker, but its modal call has not returned yet, so the
        // label can still be read.
        label = dlg.SelectedLabel->text();
    });
    EXPECT_EQ(shown, (QStringList{"List of Codes Used", "List of Documents to Certify", "List of Documents Used",
                                  "List of Notes"}));
    EXPECT_EQ(label, QStringLiteral("NOTES, List of Notes"));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Name, QStringLiteral("NOTES"));
    // The same object as in the front data, not a copy, and its index matches the row in the
    // sorted list.
    EXPECT_EQ(picked, data.GetDataSource(3, QString()));
}

TEST(TSelectVariableNameDlg, CancelOrNoSelectionReturnsNone)
{
    ensureGuiApp();
    TKelvraFrontData data;
    struct Case { const char* name; std::function<void(TSelectVariableNameDlg&)> act; };
    const Case cases[] = {
        {"cancel after a click", [](TSelectVariableNameDlg& d) { clickRow(d, 0, false); d.CancelBtn->click(); }},
        {"select without a click",
         [](TSelectVariableNameDlg& d) {
             // The label is empty until the first click; the text for no selection appears only
             // after a click beside the items.
             EXPECT_EQ(d.SelectedLabel->text(), QString());
             d.SelectBtn->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pickWith(data, c.act), nullptr);
    }
    // the rules alone: a click beside the items clears the choice
    KelvraFrontSelectVariableNameRules rules;
    rules.Fill(data, QString());
    rules.Click(0);
    EXPECT_EQ(rules.Label(), QStringLiteral("CODES, List of Codes Used"));
    // Row -1 stands for a click that hits no item.
    rules.Click(-1);
    EXPECT_EQ(rules.Label(), QStringLiteral("No variable selected"));
    EXPECT_EQ(rules.SelectedDataSource(), nullptr);
}
