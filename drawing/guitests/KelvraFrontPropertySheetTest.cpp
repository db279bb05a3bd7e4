/*
 * Installs the front page's property sheet on an edit box and checks that a report table gets a
 * page with a data source button while a rectangle does not. The cases share one table and run in
 * order, each selecting its item, opening the sheet through a callback that stands in for the
 * user, and returning OK or Cancel. The button's picker is modal, so pickSoon must be queued
 * before the button is clicked.
 */
#include "drawing/forms/KelvraFrontPropertySheet.h"

#include "GuiTestApp.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontSelectVariableNameDlg.h"
#include "drawing/forms/TKXEditFormBox.h"
#include "drawing/forms/TKXEditFormPropertyDialog.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Picks row `row` in the picker once it is up, by a double click.
void pickSoon(int row)
{
    // A zero timer fires once an event loop runs, here the picker's own, which the blocked click
    // has started.
    QTimer::singleShot(0, [row] {
        auto* picker = dynamic_cast<TSelectVariableNameDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        QListWidget* list = picker->VariableList;
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
}

} // namespace

TEST(KelvraFrontPropertySheet, ReportTableGetsADataSourceButtonOthersTheDefaultSheet)
{
    ensureGuiApp();
    TKelvraFrontData data;
    TKXEditFormBox box;
    KelvraFrontPropertySheet::install(box, data, QString(), false);
    auto* table = new TKXEditFormReportTable;
    auto* rect = new TKXEditFormRect;
    box.rules().ActiveLayer()->AddChild(table);
    box.rules().ActiveLayer()->AddChild(rect);

    // The order matters: the cancelled case comes first, while the table has no source yet, so a
    // null source proves that nothing was taken over.
    struct Case { const char* name; TKXEditFormItem* item; bool accept; bool button; };
    const Case cases[] = {
        {"table, cancelled", table, false, true},
        {"table, confirmed", table, true, true},
        {"rectangle", rect, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.rules().ClearSelectedItems();
        box.rules().AddSelectedItem(c.item);
        bool sawButton = false;
        box.runDialog = [&](TKXEditFormPropertyDialog& dialog) {
            const int custom = dialog.Pages->indexOf(dialog.CustomTab);
            QPushButton* button = nullptr;
            for (QPushButton* b : dialog.CustomTab->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Select Data Souce"))
                    button = b;
            // A rectangle has no such button, so the null pointer ends the test before the width
            // is read.
            sawButton = button && dialog.Pages->isTabVisible(custom)
                && dialog.Pages->tabText(custom) == QStringLiteral("Data Source") && button->width() == 150;
            if (button) {
                // Row 3 is the fourth entry, counted from 0, which is NOTES.
                pickSoon(3);
                button->click();
            }
            return c.accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        box.rules().ShowPropertySheet(false);
        EXPECT_EQ(sawButton, c.button);
        if (c.item == table) {
            // Compares addresses: the table must refer to the very object that the front data
            // hands out.
            EXPECT_EQ(table->DataSource(), c.accept ? data.GetDataSource(3, QString()) : nullptr);
        }
    }
    // The rectangle's confirmed sheet ran last and left the table's source alone.
    EXPECT_EQ(table->GetDataSourceName(), QStringLiteral("NOTES"));
}
