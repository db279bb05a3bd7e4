/*
 * Drives a KelvraFrontEditBoxView inside a running Qt application, once through its property
 * sheets and once through what it paints. makeView builds the view over settings, front data and
 * client data that the tests own, and the view is reached through editor() for the items and
 * host() for the border switches. The first test answers the dialogs from a callback instead of a
 * user, the second swaps the border drawing for a recorder and then compares grabbed images.
 * Settings are written before the view is built in both tests.
 */
#include "drawing/forms/KelvraFrontEditBoxView.h"

#include "GuiTestApp.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontSelectVariableNameDlg.h"
#include "drawing/forms/TKXEditFormBox.h"
#include "drawing/forms/TKXEditFormPropertyDialog.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Hands over the addresses of the settings, the front data and the client data, so the caller
// declares them before the view and keeps them alive as long as it. The caller owns the returned
// view.
KelvraFrontEditBoxView* makeView(const TestFolder& folder, const TKelvraSystemData& settings, TKelvraFrontData& data,
                                 const TClientData& client, QWidget* parent)
{
    return new KelvraFrontEditBoxView(folder.path(), folder.path(), &settings, &data, &client, {}, false, nullptr,
                                      nullptr, nullptr, 0, parent);
}

} // namespace

// Every property sheet the view opens spell checks its texts when the
// settings ask for it, and a report table's sheet carries the source button.
TEST(KelvraFrontEditBoxView, PropertySheetsSpellCheckAsTheSettingsAskAndTablesPickASource)
{
    // Qt needs the application object before the first widget, and the dialog in the next
    // statement is already one.
    ensureGuiApp();
    // A throwaway dialog tells whether the dictionary loads. Without it the test is skipped, as no
    // misspelt word could be reported.
    if (!TKXEditFormPropertyDialog().spelling().isValid())
        GTEST_SKIP() << "hunspell-en-us is not installed";
    TestFolder folder;
    TKelvraSystemData settings(folder.path());
    TKelvraFrontData data;
    TClientData client;
    for (const bool spell : {false, true}) {
        SCOPED_TRACE(spell);
        // Set before makeView, so each round builds a new view with the value under test.
        settings.SetdoSpellCheck(spell);
        QWidget window;
        // Declared after the window and so destroyed before it. The editor is a child of the
        // window, which would otherwise delete it while the view still exists.
        std::unique_ptr<KelvraFrontEditBoxView> view(makeView(folder, settings, data, client, &window));
        TKXEditFormBox* editor = view->editor();
        ASSERT_EQ(editor->parentWidget(), &window);
        auto* text = new TKXEditFormText;
        text->Text = QStringList{QStringLiteral("Floor framing by teh supplier")};
        text->UpdateTextNode();
        auto* table = new TKXEditFormReportTable;
        editor->rules().ActiveLayer()->AddChild(text);
        editor->rules().ActiveLayer()->AddChild(table);

        // Collects what the callback saw, because the dialog is only at hand while the callback
        // runs.
        struct Seen { bool automatic = false; QStringList misspelt; bool button = false; };
        // Opens the sheet for one item alone, hence the cleared selection. The callback refers to
        // locals of this call, which works because ShowPropertySheet runs it before returning;
        // each call installs its own.
        auto open = [&](TKXEditFormItem* item, bool pick) {
            Seen seen;
            editor->rules().ClearSelectedItems();
            editor->rules().AddSelectedItem(item);
            editor->runDialog = [&](TKXEditFormPropertyDialog& dialog) {
                seen.automatic = dialog.rules().doAutomaticSpellCheck;
                // Checks the text on request, whatever the automatic flag says, so the same word
                // is expected in both rounds.
                seen.misspelt = dialog.SpellCheck();
                for (QPushButton* b : dialog.CustomTab->findChildren<QPushButton*>()) {
                    if (b->text() != QStringLiteral("Select Data Souce"))
                        continue;
                    seen.button = true;
                    if (pick) {
                        // Queued before the click below: the click opens the picker modally and
                        // returns only after it closes, so this has to run from the picker's own
                        // event loop.
                        QTimer::singleShot(0, [] {
                            auto* picker = dynamic_cast<TSelectVariableNameDlg*>(QApplication::activeModalWidget());
                            ASSERT_NE(picker, nullptr);
                            QListWidget* list = picker->VariableList;
                            const QPoint at = list->visualItemRect(list->item(0)).center();
                            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                        });
                        b->click();
                    }
                }
                // The picked source reaches the table only when the sheet is confirmed.
                return int(QDialog::Accepted);
            };
            editor->rules().ShowPropertySheet(view->host().VantreesFeatures());
            return seen;
        };
        const Seen onText = open(text, false);
        EXPECT_EQ(onText.automatic, spell);
        EXPECT_EQ(onText.misspelt, QStringList{QStringLiteral("teh")});
        EXPECT_FALSE(onText.button);
        const Seen onTable = open(table, true);
        EXPECT_EQ(onTable.automatic, spell);
        EXPECT_TRUE(onTable.button);
        // the first source of the sorted list
        EXPECT_EQ(table->GetDataSourceName(), QStringLiteral("CODES"));
    }
}

// The border is drawn behind the page on screen: the supplier's gets the
// canvas and the printable area with page number 0.
TEST(KelvraFrontEditBoxView, ScreenShowsTheBorderBehindThePage)
{
    ensureGuiApp();
    TestFolder folder;
    TKelvraSystemData settings(folder.path());
    settings.SetLeftMargin(10);
    settings.SetTopMargin(10);
    TKelvraFrontData data;
    TClientData client;
    std::unique_ptr<KelvraFrontEditBoxView> view(makeView(folder, settings, data, client, nullptr));
    TKelvraFrontEditBox& host = view->host();
    QList<PrintOutBorderCall> calls;
    // Installing a recorder returns the previous drawing function. It is put back right after the
    // grab, since the recorder refers to the local list.
    const auto before = KXStdBorder::setPrintOutBorder([&](const PrintOutBorderCall& c) { calls.append(c); });
    host.SetDrawVantreesBorder(true);
    // Grabbing paints the widget at once without showing it, so the calls are complete on return.
    view->editor()->grab();
    KXStdBorder::setPrintOutBorder(before);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(calls.isEmpty());
    const KXEditFormBoxRules& r = view->editor()->rules();
    // The margin is set in millimetres and kept in points: 10 * 72 / 25.4 is about 28.35.
    EXPECT_NEAR(r.PageMarginLeft, 10 * 72 / 25.4, 1e-9);
    for (const PrintOutBorderCall& c : calls) {
        // Of the three possible targets only the canvas is set when drawing to the screen.
        EXPECT_NE(c.Canvas, nullptr);
        EXPECT_EQ(c.Printer, nullptr);
        EXPECT_EQ(c.PdfDocument, nullptr);
        EXPECT_EQ(c.Width, int(std::lround(r.PageWidth - r.PageMarginLeft - r.PageMarginRight)));
        EXPECT_EQ(c.Height, int(std::lround(r.PageHeight - r.PageMarginTop - r.PageMarginBottom)));
        EXPECT_EQ(c.PageNumber, 0);
    }

    // the standard border's frame: a black line along the printable area's left edge
    host.SetDrawVantreesBorder(false);
    host.SetDrawBorder(true);
    // The two grabs differ only in the border switch, so a dark line found in the first alone must
    // come from the border.
    const QImage withBorder = view->editor()->grab().toImage();
    host.SetDrawBorder(false);
    const QImage without = view->editor()->grab().toImage();
    // Takes the left edge at half height, away from the corners. The transform overwrites x and y
    // with control pixels.
    double x = 0, y = r.workingHeight() / 2;
    r.PageToScreenTransform().TransformPoint(x, y);
    // Looks at five pixels, from x - 2 to x + 2, to allow for rounding and the line's width. A
    // grey value below 100 of 255 counts as dark.
    auto darkNear = [&](const QImage& image) {
        for (int dx = -2; dx <= 2; ++dx)
            if (qGray(image.pixel(int(std::lround(x)) + dx, int(std::lround(y)))) < 100)
                return true;
        return false;
    };
    EXPECT_TRUE(darkNear(withBorder));
    EXPECT_FALSE(darkNear(without));
}
