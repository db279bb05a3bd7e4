/*
 * Checks the information form on floor dynamics, first by itself and then as the settings dialogs
 * service opens it. The first test turns the pages with ShowPage and compares their labels, in
 * order and character for character, with a table, so blanks at the end of a text count. The
 * second reaches the form from a timer while it blocks the caller, presses OK and checks that
 * nothing of it is left under the parent window.
 */
#include "takeoff/editor/TakeoffWindowSettingsDialogs.h"

#include "core/guitests/GuiTestApp.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The label texts of a page, top to bottom, and whether the first is bold.
QStringList pageTexts(QWidget* page, bool& headingBold)
{
    QStringList texts;
    // Children come in the order they were added to the page, so the page has to add its labels
    // from top to bottom.
    const QList<QLabel*> labels = page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : labels)
        texts.append(label->text());
    // A page without labels gives false, and first() is not called on an empty list.
    headingBold = !labels.isEmpty() && labels.first()->font().bold();
    return texts;
}

} // namespace

TEST(TFormLumoraFloorDynamicInfo, EachItemShowsItsCriteriaWithTheTabsHidden)
{
    ensureGuiApp();
    TFormLumoraFloorDynamicInfo form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumora Floor Dynamic Informations"));
    EXPECT_EQ(form.okButton()->text(), QStringLiteral("OK"));
    ASSERT_EQ(form.pages()->count(), 2);
    struct Case {
        int item;
        QStringList texts;
    };
    const QList<Case> cases{
        {0,
         {QStringLiteral("AS 1684.1 - 1999 Floor dynamics criteria"),
          QStringLiteral("1. Minimum floor Natural Frequency - 8 Hertz"),
          QStringLiteral("2. Maximum differential deflection between joists of 2 mm under concentrated load of 1.0 kN "
                         "mid-span to "),
          QStringLiteral("simulate the foot force effect on the design of floor joists. ")}},
        {1,
         {QStringLiteral("Spanza preferred Floor dynamic criteria (modified Eurocode)"),
          QStringLiteral("1. Minimum floor Natural Frequency - 8 Hertz"),
          QStringLiteral("2. Maximum differential deflection between joists of :"),
          QStringLiteral("- 1.8 mm for spans <= 4200 mm"), QStringLiteral("- 1700/L for spans >= 4200 mm"),
          QStringLiteral("under concentrated load of 1.0 kN mid-span to simulate the foot force effect on the design "
                         "of floor joists. ")}},
    };
    // Shown before the loop, because isVisible() is false for every child of a hidden form and the
    // check of the tab bar would prove nothing.
    form.show();
    for (const Case& c : cases) {
        form.ShowPage(c.item);
        EXPECT_EQ(form.pages()->currentIndex(), c.item);
        bool bold = false;
        EXPECT_EQ(pageTexts(form.pages()->currentWidget(), bold), c.texts) << c.item;
        EXPECT_TRUE(bold) << c.item;
        EXPECT_FALSE(form.pages()->tabBar()->isVisible());
        QCoreApplication::processEvents();
        const QString shot = QDir::temp().filePath(QStringLiteral("FloorDynamicInfo%1.png").arg(c.item));
        // The picture goes to the system's temporary folder under a fixed name, so each run writes
        // over the last.
        EXPECT_TRUE(form.grab().save(shot));
    }
}

TEST(TFormLumoraFloorDynamicInfo, TheProgramsServiceShowsTheChosenPageModallyUntilOK)
{
    ensureGuiApp();
    QMainWindow window;
    window.resize(900, 700);
    window.show();
    TakeoffWindowSettingsDialogs dialogs(&window);
    // Page 1 comes first, so a form that just opens on its first page fails.
    for (int item : {1, 0}) {
        int shownPage = -1;
        bool modal = false;
        // Must be queued before the call below, which returns only after OK. For the same reason
        // the captured locals are still alive when it runs.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TFormLumoraFloorDynamicInfo*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            modal = form->isModal();
            shownPage = form->pages()->currentIndex();
            form->okButton()->click();
        });
        dialogs.ShowFloorDynamicInfo(item);
        EXPECT_TRUE(modal);
        EXPECT_EQ(shownPage, item);
        // No events are processed in between, so a form merely marked with deleteLater would still
        // be counted.
        EXPECT_EQ(window.findChildren<TFormLumoraFloorDynamicInfo*>().size(), 0) << "the form is released";
    }
}
