/*
 * Works the edit box as a user does: placing, selecting, dragging and grouping items with the
 * mouse, printing to a PDF, and changing an item through the property dialog. Mouse positions are
 * given in page points and turned into control pixels by at(), then sent by dragMouse, while
 * results are read from the box's rules and items. Two tests set the screen to 72 dpi first, so
 * that a point is a pixel and distances can be compared directly.
 */
#include "drawing/forms/TKXEditFormBox.h"

#include "GuiTestApp.h"
#include "drawing/forms/TKXEditFormPropertyDialog.h"
#include "drawing/kit/KXScene2d.h"

#include <QFile>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The control point of a page point.
QPoint at(const TKXEditFormBox& box, TKXPoint2 p)
{
    // Works on copies, because the transform writes its result back into its arguments. Rounding
    // to pixels can shift a point by up to half a pixel.
    double x = p.X, y = p.Y;
    box.rules().PageToScreenTransform().TransformPoint(x, y);
    return QPoint(qRound(x), qRound(y));
}

// The move event is built by hand to report the left button as held with no button newly pressed,
// as in a real drag. sendEvent delivers it at once, so it arrives between press and release.
void dragMouse(TKXEditFormBox& box, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
{
    QTest::mousePress(&box, Qt::LeftButton, mods, from);
    QMouseEvent move(QEvent::MouseMove, to, box.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, mods);
    QApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, mods, to);
}

} // namespace

TEST(TKXEditFormBox, PlacesSelectsDragsAndGroupsByMouse)
{
    ensureGuiApp();
    TKXEditFormBox box;
    box.rules().SetScreenDpi(72, 72); // one pixel a point
    box.show();
    KXEditFormBoxRules& rules = box.rules();

    rules.SetMode(TKXEditFormBoxMode_Rect);
    dragMouse(box, at(box, {50, 50}), at(box, {150, 100}));
    // The mode has to be set for each new item, since placing one returns the box to select mode.
    rules.SetMode(TKXEditFormBoxMode_Line);
    dragMouse(box, at(box, {50, 200}), at(box, {150, 210}), Qt::ShiftModifier);
    ASSERT_EQ(rules.ActiveLayer()->GetChildCount(), 2);
    // The casts rely on the layer keeping its children in the order they were placed: rectangle
    // first, line second.
    auto* rect = static_cast<TKXEditFormRect*>(rules.ActiveLayer()->GetChild(0));
    auto* line = static_cast<TKXEditFormLine*>(rules.ActiveLayer()->GetChild(1));
    // One point of tolerance covers the rounding of the mouse positions.
    EXPECT_NEAR(rect->rect().Width, 100, 1.0);
    EXPECT_NEAR(rect->rect().Height, 50, 1.0);
    EXPECT_DOUBLE_EQ(line->HandleEnd->WorldPos.Y, line->HandleBegin->WorldPos.Y); // Shift: horizontal
    EXPECT_EQ(rules.GetMode(), TKXEditFormBoxMode_Select);
    EXPECT_EQ(rules.GetSelectedItemCount(), 0);

    // select the rectangle by its top edge and drag it 20 right, 30 down
    const TKXPoint2 before = rect->originOnPage();
    // The press at y 51 is one point below the top edge at 50, close enough to hit the outline.
    // The drag from (80, 51) to (100, 81) gives the move by 20 and 30.
    dragMouse(box, at(box, {80, 51}), at(box, {100, 81}));
    EXPECT_TRUE(rules.IsItemSelected(rect));
    EXPECT_NEAR(rect->originOnPage().X, before.X + 20, 1.0);
    EXPECT_NEAR(rect->originOnPage().Y, before.Y + 30, 1.0);

    // add the line with Shift and group both
    QTest::mouseClick(&box, Qt::LeftButton, Qt::ShiftModifier, at(box, {100, line->HandleBegin->WorldPos.Y + 1}));
    ASSERT_EQ(rules.GetSelectedItemCount(), 2);
    rules.GroupSelected();
    // Grouping replaces the two items by one group in the layer, and ungrouping puts both back.
    EXPECT_EQ(rules.ActiveLayer()->GetChildCount(), 1);
    rules.UngroupSelected();
    EXPECT_EQ(rules.ActiveLayer()->GetChildCount(), 2);

    // a look at the page: the control grabbed to a PNG
    const QImage shot = box.grab().toImage();
    EXPECT_EQ(shot.size(), rules.controlSize());
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white));
    if (qEnvironmentVariableIsSet("LUMORA_EDITOR_PNG"))
        shot.save(qEnvironmentVariable("LUMORA_EDITOR_PNG"));
}

TEST(TKXEditFormBox, PrintsItsItemsWithValuesToPdf)
{
    ensureGuiApp();
    TKXEditFormBox box;
    box.rules().ShowFieldNames = true;
    auto* field = new TKXEditFormField;
    field->Text = QStringList{QStringLiteral("Printed page")};
    field->SetRect(20, 20, 200, 30);
    box.rules().ActiveLayer()->AddChild(field);
    auto* rect = new TKXEditFormRect;
    rect->SetRect(10, 10, 300, 100);
    box.rules().ActiveLayer()->AddChild(rect);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    printer.setOutputFileName(file);
    box.rules().PaperSize = QStringLiteral("A4");
    // The paper size and output file are set before this call, which does the printing.
    ASSERT_TRUE(box.printOn(printer));
    EXPECT_TRUE(box.rules().ShowFieldNames); // the view comes back after printing
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The signature shows that a PDF was written, and the size that it is more than an empty
    // shell.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 1000);
}

TEST(TKXEditFormBox, DoubleClickRunsThePropertyDialogAndAppliesOnlyOk)
{
    ensureGuiApp();
    TKXEditFormBox box;
    box.rules().SetScreenDpi(72, 72);
    box.show();
    auto* rect = new TKXEditFormRect;
    rect->SetRect(50, 50, 100, 50);
    rect->SetRotationAngle(30);
    // Brings the handles in line with the rectangle and angle set above.
    rect->UpdateHandles();
    box.rules().ActiveLayer()->AddChild(rect);
    box.rules().SetModified(false);
    // The cases build on each other: the angle must still be 30 when each dialog opens, so the one
    // that really changes it comes last. The second case shows that OK marks the page as modified
    // even when no value differs.
    struct Case { int result; int rotation; double expected; bool modified; };
    const Case cases[] = {
        {QDialog::Rejected, 45, 30, false},
        {QDialog::Accepted, 30, 30, true},  // shown as 30 and taken back unchanged
        {QDialog::Accepted, 45, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        box.rules().SetModified(false);
        // No angle shown by the dialog, so a callback that never ran fails the check for 30.
        int shown = -1;
        // Takes the place of the modal loop: it reads the angle offered, enters the case's own and
        // returns the case's result as the button pressed.
        box.runDialog = [&](TKXEditFormPropertyDialog& dialog) {
            shown = dialog.TextRotationAngleEdit->value();
            dialog.TextRotationAngleEdit->setValue(c.rotation);
            return c.result;
        };
        box.rules().ClearSelectedItems();
        box.rules().AddSelectedItem(rect);
        box.ShowPropertySheet(false);
        EXPECT_EQ(shown, 30);
        EXPECT_DOUBLE_EQ(rect->RotationAngle(), c.expected);
        EXPECT_EQ(box.rules().GetModified(), c.modified);
    }
}
