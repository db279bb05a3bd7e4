/*
 * Checks how the property dialog shows an item's values, which pages and controls it offers for
 * each kind of item, and what it writes back. Most tests go through runOn, which carries the
 * values from the item to the rules and on to the widgets, lets the test edit them, and returns
 * them the same way. The colour, font and variable dialogs are replaced by callbacks, so no nested
 * window waits for a user. Spelling and the custom page are tested on a dialog without an item.
 */
#include "drawing/forms/TKXEditFormPropertyDialog.h"

#include "GuiTestApp.h"
#include "core/controls/TKXNumEdit.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/TKXImgCombo.h"
#include "drawing/forms/TKXVarEditor.h"
#include "drawing/kit/KXScene2d.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Pages that do not apply are hidden rather than removed, so the titles are filtered by
// visibility, in tab order.
QStringList visiblePages(const TKXEditFormPropertyDialog& d)
{
    QStringList pages;
    for (int i = 0; i < d.Pages->count(); ++i)
        if (d.Pages->isTabVisible(i))
            pages << d.Pages->tabText(i);
    return pages;
}

// Fills the dialog from the item as the editor does, runs `edit`, and
// takes the values back when confirmed.
void runOn(TKXEditFormItem& item, bool vantree, const std::function<void(TKXEditFormPropertyDialog&)>& edit,
           bool ok = true)
{
    // Names are seen from the dialog's side: SetPropertyPageData fills the rules from the item,
    // and GetPropertyPageData writes them back. showRules and takeRules move the values between
    // rules and widgets, so takeRules must come first on the way back or the edits would be lost.
    // Without ok both steps are left out and the item stays as it was.
    TKXEditFormPropertyDialog dialog;
    item.SetPropertyPageData(dialog.rules(), vantree);
    dialog.showRules();
    edit(dialog);
    if (ok) {
        dialog.takeRules();
        item.GetPropertyPageData(dialog.rules());
    }
}

} // namespace

TEST(TKXEditFormPropertyDialog, PagesAndEnablingFollowTheItem)
{
    ensureGuiApp();
    // Without an item no page applies, so all of them are hidden.
    TKXEditFormPropertyDialog empty;
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("Object Properties"));
    EXPECT_TRUE(visiblePages(empty).isEmpty());
    EXPECT_EQ(empty.LineStyle->count(), 5);

    TKXEditFormRect rect;
    runOn(rect, false, [](TKXEditFormPropertyDialog& d) {
        EXPECT_EQ(visiblePages(d), QStringList{QStringLiteral("Colours and Lines")});
        EXPECT_FALSE(d.PanelRectangleProperties->isHidden());
        // The rotation panel is shared and moves to the page in use: here the rectangle's panel,
        // for an image the picture page.
        EXPECT_EQ(d.PanelRotationAngle->parentWidget(), d.PanelRectangleProperties);
        EXPECT_TRUE(d.LineColour->isEnabled());
        EXPECT_FALSE(d.LineStyle->isEnabled());
        EXPECT_FALSE(d.RectRadius->isEnabled());
        // The radius can be edited only while round corners are chosen.
        d.RectRound->click();
        EXPECT_TRUE(d.RectRadius->isEnabled());
        d.RectRadius->setValue(5.5);
        d.LineThickness->setValue(2.25);
        // Stands in for the colour dialog; returning true means that the colour was confirmed.
        d.pickColour = [](QColor& c) { c = QColor(255, 0, 0); return true; };
        d.LineColourClick();
    });
    EXPECT_TRUE(rect.GetRectNode()->RoundRect());
    EXPECT_DOUBLE_EQ(rect.GetRectNode()->Radius(), 5.5);
    EXPECT_DOUBLE_EQ(rect.GetRectNode()->PenWidth(), 2.25);
    // Colours are stored with red in the lowest byte, so QColor(255, 0, 0) becomes 0x0000FF.
    EXPECT_EQ(rect.GetRectNode()->PenColour(), 0x0000FF);

    TKXEditFormField field;
    // The dialog handles whole font sizes: 10.5 is shown as 10, and confirming writes back 10.0
    // even though nothing was edited.
    field.GetTextNode()->setFontSize(10.5);
    field.GetTextNode()->setFontStyle(fontStyleBit(fsBold) | fontStyleBit(fsItalic));
    field.GetTextNode()->setAlignHoriz(KXDc::TKXAlignHoriz_Far);
    runOn(field, false, [](TKXEditFormPropertyDialog& d) {
        EXPECT_EQ(visiblePages(d), QStringList{QStringLiteral("Text")});
        // Each style is followed by a separator, the last one included.
        EXPECT_EQ(d.FontStyleLabel->text(), QStringLiteral("Bold; Italic; "));
        EXPECT_EQ(d.FontSizeLabel->text(), QStringLiteral("10"));
        EXPECT_EQ(d.TextAlignmentCombo->currentText(), QStringLiteral("Right"));
        EXPECT_TRUE(d.TextInsertVariableButton->isEnabled());
    });
    EXPECT_EQ(field.GetTextNode()->FontSize(), 10.0);
    EXPECT_EQ(field.GetTextNode()->AlignHoriz(), KXDc::TKXAlignHoriz_Far);

    TKXEditFormText text;
    // Variables can be inserted into a field, but not into plain text.
    runOn(text, false, [](TKXEditFormPropertyDialog& d) { EXPECT_FALSE(d.TextInsertVariableButton->isEnabled()); });
}

TEST(TKXEditFormPropertyDialog, InsertVariableReplacesTheSelection)
{
    ensureGuiApp();
    // Gives the variable a value, so that the reference in the text and its resolved form can be
    // told apart below.
    TKXVar* name = KXVar::GlobalRootVar()->SetValue(QStringLiteral("FrontPageData.Client.Name"), QStringLiteral("Smith"), true);
    TKXEditFormField field;
    field.Text = QStringList{QStringLiteral("Client: NAME here")};
    runOn(field, false, [name](TKXEditFormPropertyDialog& d) {
        QTextCursor cursor = d.TextBox->textCursor();
        // "Client: " takes positions 0 to 7, so 8 to 12 spans NAME. KeepAnchor turns the second
        // move into a selection, which the inserted reference replaces.
        cursor.setPosition(8);
        cursor.setPosition(12, QTextCursor::KeepAnchor);
        d.TextBox->setTextCursor(cursor);
        d.runVarEditor = [name](TKXVarEditor& editor) {
            editor.selectVar(name);
            return int(QDialog::Accepted);
        };
        d.TextInsertVariableButtonClick();
    });
    // The field keeps the reference itself, while its text node holds the current value for
    // display.
    EXPECT_EQ(field.Text, QStringList{QStringLiteral("Client: $(FrontPageData.Client.Name) here")});
    EXPECT_EQ(field.GetTextNode()->Text(), QStringList{QStringLiteral("Client: Smith here")});
}

TEST(TKXEditFormPropertyDialog, PicturesTablesAndCancel)
{
    ensureGuiApp();
    TKXEditFormImage image;
    // This file name marks the signature picture. It blocks browsing for another file even when
    // the signature check box is hidden.
    image.SetFilename(QStringLiteral("Signature File"));
    runOn(image, false, [](TKXEditFormPropertyDialog& d) {
        EXPECT_EQ(visiblePages(d), QStringList{QStringLiteral("Picture")});
        EXPECT_TRUE(d.VanrSignatureFileSelect->isHidden());
        EXPECT_FALSE(d.VanrSignatureFileSelect->isChecked());
        EXPECT_EQ(d.PictureFilename->text(), QStringLiteral("Signature File"));
        EXPECT_FALSE(d.PictureBrowseButton->isEnabled());
        EXPECT_EQ(d.PanelRotationAngle->parentWidget(), d.PictureTab);
    });
    TKXEditFormImage other;
    runOn(other, true, [](TKXEditFormPropertyDialog& d) {
        EXPECT_FALSE(d.VanrSignatureFileSelect->isHidden());
        EXPECT_TRUE(d.PictureBrowseButton->isEnabled());
        // Ticking the box enters the special name and disables browsing, and the name reaches the
        // image on OK.
        d.VanrSignatureFileSelect->click();
        EXPECT_EQ(d.PictureFilename->text(), QStringLiteral("Signature File"));
        EXPECT_FALSE(d.PictureBrowseButton->isEnabled());
    });
    EXPECT_EQ(other.Filename(), QStringLiteral("Signature File"));

    TKXEditFormTable table;
    runOn(table, false, [](TKXEditFormPropertyDialog& d) {
        EXPECT_EQ(visiblePages(d), (QStringList{QStringLiteral("Text"), QStringLiteral("Table")}));
        EXPECT_EQ(d.TableRows->value(), 1);
        d.TableRows->setValue(3);
        d.TableColumns->setValue(0); // below 1: one column
    });
    EXPECT_EQ(table.GetTableNode()->RowCount(), 3);
    EXPECT_EQ(table.GetTableNode()->ColumnCount(), 1);

    TKXEditFormReportTable report;
    // A report table has no page for rows and columns, unlike the plain table above.
    runOn(report, false, [](TKXEditFormPropertyDialog& d) {
        EXPECT_EQ(visiblePages(d), QStringList{QStringLiteral("Text")});
    });

    TKXEditFormLine line;
    line.InitNewObject({0, 0});
    // Cleared after the set-up, so that the flag checked at the end can only come from the dialog.
    line.SetModified(false);
    // Run as cancelled: the width of 4 never leaves the dialog, and the line keeps its width of 1.
    runOn(line, false, [](TKXEditFormPropertyDialog& d) { d.LineThickness->setValue(4); }, false);
    EXPECT_EQ(line.GetLineNode()->PenWidth(), 1.0);
    EXPECT_FALSE(line.GetModified());
}

TEST(TKXEditFormPropertyDialog, SpellingUsesTheAmericanDictionary)
{
    ensureGuiApp();
    TKXEditFormPropertyDialog d;
    if (!d.spelling().isValid())
        GTEST_SKIP() << "hunspell-en-us is not installed";
    // Variable references are left out of the check: only teh is reported, not the parts of
    // $(Jb.Nme).
    d.TextBox->setPlainText(QStringLiteral("The color of teh timber $(Jb.Nme)"));
    EXPECT_EQ(d.SpellCheck(), QStringList{QStringLiteral("teh")});
    EXPECT_FALSE(d.spelling().spell(QStringLiteral("colour"))); // American spelling
    EXPECT_TRUE(d.spelling().suggest(QStringLiteral("teh")).contains(QStringLiteral("the")));
}

TEST(TKXEditFormPropertyDialog, FontDialogAndCustomPage)
{
    ensureGuiApp();
    TKXEditFormText text;
    runOn(text, false, [](TKXEditFormPropertyDialog& d) {
        // Returning false means cancelled, so whatever the callback did to the font is ignored.
        d.pickFont = [](QFont&) { return false; }; // cancelled: the labels stay
        d.FontButtonClick();
        EXPECT_EQ(d.FontNameLabel->text(), QStringLiteral("Arial"));
        d.pickFont = [](QFont& f) {
            f.setFamily(QStringLiteral("Liberation Serif"));
            f.setPointSizeF(14.5);
            f.setBold(true);
            f.setStrikeOut(true);
            return true;
        };
        d.FontButtonClick();
        EXPECT_EQ(d.FontNameLabel->text(), QStringLiteral("Liberation Serif"));
        // 14.5 is shown as 14, and 14.0 is what the text receives.
        EXPECT_EQ(d.FontSizeLabel->text(), QStringLiteral("14"));
        EXPECT_EQ(d.FontStyleLabel->text(), QStringLiteral("Bold; StrikeOut; "));
        d.TextBox->setPlainText(QStringLiteral("one\ntwo"));
    });
    EXPECT_EQ(text.GetTextNode()->FontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(text.GetTextNode()->FontSize(), 14.0);
    EXPECT_EQ(text.GetTextNode()->FontStyle(), fontStyleBit(fsBold) | fontStyleBit(fsStrikeOut));
    // Each line of the text box becomes one entry of the list.
    EXPECT_EQ(text.Text, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(text.GetTextNode()->Text(), text.Text);

    TKXEditFormPropertyDialog d;
    auto* own = new QLabel(QStringLiteral("Source"));
    // Shows the custom page under the given title and makes the element a child of it, so the
    // element is deleted together with the dialog.
    d.AttachCustomElement(QStringLiteral("Data"), own);
    EXPECT_EQ(visiblePages(d), QStringList{QStringLiteral("Data")});
    EXPECT_EQ(own->parentWidget(), d.CustomTab);
}
