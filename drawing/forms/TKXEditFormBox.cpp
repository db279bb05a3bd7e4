/*
 * A widget around an edit-form rules object. Mouse events are converted to page coordinates and
 * passed to the rules, which call back when they want a repaint or a property sheet. Screen and
 * print output both walk the item tree with a draw visitor and then call OnBkGndPaint, but only
 * the screen gets the page frame, shadow and selection handles. The widget has a fixed size taken
 * from the rules, so it must be synchronised after a zoom or a load.
 */
#include "drawing/forms/TKXEditFormBox.h"

#include "core/print/KXPainterCanvas.h"
#include "drawing/forms/TKXEditFormPropertyDialog.h"
#include "drawing/kit/KXDc.h"
#include "drawing/kit/KXPdfDc.h"
#include "drawing/kit/KXScene2d.h"

#include <QImage>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

TShiftState shiftOf(const QMouseEvent* e)
{
    TShiftState s = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        s |= ssShift;
    if (e->modifiers() & Qt::ControlModifier)
        s |= ssCtrl;
    if (e->modifiers() & Qt::AltModifier)
        s |= ssAlt;
    // buttons() gives the buttons still held down, so releasing the left button arrives without
    // ssLeft; the button that caused the event comes from buttonOf.
    if (e->buttons() & Qt::LeftButton)
        s |= ssLeft;
    if (e->buttons() & Qt::RightButton)
        s |= ssRight;
    return s;
}

KXMouseButton buttonOf(const QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        return KXMouseButton::Right;
    if (e->button() == Qt::MiddleButton)
        return KXMouseButton::Middle;
    return KXMouseButton::Left;
}

} // namespace

TKXEditFormBox::TKXEditFormBox(QWidget* AOwner) : QWidget(AOwner)
{
    // paintEvent fills its whole clip rectangle, so Qt does not need to erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The rules may have a new control size when they ask for a repaint, so the widget is resized
    // before the update.
    m_rules.OnRepaint = [this] {
        if (size() != m_rules.controlSize())
            syncSize();
        update();
    };
    // A custom handler receives the dialog prepared but not shown and has to run it itself, within
    // the call, since the dialog is destroyed right after. It is not given the flag; the default
    // sheet is.
    m_rules.OnShowPropertySheet = [this](bool vantree) {
        if (OnShowPropertySheet) {
            TKXEditFormPropertyDialog dialog(this);
            dialog.rules().doAutomaticSpellCheck = m_rules.DoAutomaticSpellCheck;
            OnShowPropertySheet(this, &dialog);
        } else {
            ShowDefaultPropertySheet(vantree);
        }
    };
    // The resolution is set before syncSize asks for the control size; 96 stands in when Qt
    // reports none.
    m_rules.SetScreenDpi(logicalDpiX() > 0 ? logicalDpiX() : 96, logicalDpiY() > 0 ? logicalDpiY() : 96);
    syncSize();
}

TKXEditFormBox::~TKXEditFormBox()
{
    // The callback captures this widget, and m_rules is destroyed only after this body, so a
    // repaint asked for during its teardown must not reach the widget.
    m_rules.OnRepaint = nullptr;
}

void TKXEditFormBox::syncSize()
{
    setFixedSize(m_rules.controlSize());
}

void TKXEditFormBox::SetZoom(double Value)
{
    m_rules.SetZoom(Value);
    syncSize();
}

// The resize and repaint follow a failed read too, so the control shows whatever state the rules
// were left in.
bool TKXEditFormBox::Read(TKXReader& AFile, bool& TakeOffVariable, const QString& LumoraSignatureFileName)
{
    const bool ok = m_rules.Read(AFile, TakeOffVariable, LumoraSignatureFileName);
    syncSize();
    update();
    return ok;
}

void TKXEditFormBox::ShowDefaultPropertySheet(bool VantreeFeatures)
{
    if (m_rules.GetSelectedItemCount() == 0)
        return;
    // With several items selected, only the first one is shown and changed.
    TKXEditFormItem* item = m_rules.GetSelectedItem(0);
    TKXEditFormPropertyDialog dialog(this);
    dialog.rules().doAutomaticSpellCheck = m_rules.DoAutomaticSpellCheck;
    item->SetPropertyPageData(dialog.rules(), VantreeFeatures);
    dialog.showRules();
    const int result = runDialog ? runDialog(dialog) : dialog.exec();
    if (result == QDialog::Accepted) {
        dialog.takeRules();
        item->GetPropertyPageData(dialog.rules());
    }
    update();
}

TKXPoint2 TKXEditFormBox::pagePoint(const QPointF& p) const
{
    TKXPoint2 page{p.x(), p.y()};
    m_rules.TransformScreenToPage(page);
    return page;
}

void TKXEditFormBox::mousePressEvent(QMouseEvent* event)
{
    m_rules.DoMouseDown(buttonOf(event), shiftOf(event), pagePoint(event->position()));
}

void TKXEditFormBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so it is passed on as a press marked with
    // ssDouble.
    m_rules.DoMouseDown(buttonOf(event), shiftOf(event) | ssDouble, pagePoint(event->position()));
}

void TKXEditFormBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_rules.DoMouseUp(buttonOf(event), shiftOf(event), pagePoint(event->position()));
}

void TKXEditFormBox::mouseMoveEvent(QMouseEvent* event)
{
    m_rules.DoMouseMove(shiftOf(event), pagePoint(event->position()));
}

void TKXEditFormBox::paintEvent(QPaintEvent* event)
{
    // drawn whole into an image first, so that the screen never shows half a page
    const QRect clip = event->rect();
    QImage buffer(clip.size(), QImage::Format_RGB32);
    buffer.fill(Qt::white);
    {
        // The block ends this painter before the finished buffer is drawn on the widget.
        QPainter painter(&buffer);
        painter.setRenderHint(QPainter::Antialiasing);
        TKXDC dc(&painter);
        // The buffer covers only the clip rectangle: with a clip starting at (100, 50), widget
        // pixel (100, 50) lands on buffer pixel (0, 0).
        dc.Translate(-clip.left(), -clip.top());
        dc.MultiplyTransform(m_rules.PageToScreenTransform());
        const double ml = m_rules.PageMarginLeft, mt = m_rules.PageMarginTop;
        const double pw = m_rules.PageWidth, ph = m_rules.PageHeight, sw = m_rules.PageShadowWidth;
        TKXPen borderPen(0x808080, 1.0);
        TKXPen marginPen(0x808080, 1.0);
        marginPen.setDashStyle(KXDc::TKXDashStyle_Dash);
        TKXSolidBrush shadow(0x808080);
        // The page origin is the corner of the margins, not of the sheet: with margins of 40 the
        // sheet starts at (-40, -40) and the working area at (0, 0).
        dc.DrawRectangle(-ml, -mt, pw, ph, borderPen);
        dc.DrawRectangle(0, 0, m_rules.workingWidth(), m_rules.workingHeight(), marginPen);
        // The shadow is two strips shifted by its width. For a 600 by 800 sheet with margins of 40
        // and a shadow of 5, the right strip starts at (560, -35) and the bottom one at (-35,
        // 760).
        dc.FillRectangle(pw - ml, sw - mt, sw, ph, &shadow);
        dc.FillRectangle(sw - ml, ph - mt, pw, sw, &shadow);
        PaintTo(dc);
        PaintSelectedHandles(dc);
    }
    QPainter(this).drawImage(clip.topLeft(), buffer);
}

void TKXEditFormBox::PaintTo(TKXDC& ADc)
{
    TKXSceneDrawVisitor visitor(ADc);
    m_rules.RootItem()->GetNode()->Accept(visitor);
    // Called after the items, so whatever the callback draws lies over them.
    if (OnBkGndPaint)
        OnBkGndPaint(this, ADc);
}

void TKXEditFormBox::PaintSelectedHandles(TKXDC& ADc)
{
    if (!m_rules.ActiveLayer())
        return;
    const double s = m_rules.HandleSize;
    TKXSolidBrush brush(clWhite);
    TKXPen pen(clBlack, 1.0);
    const bool pdf = dynamic_cast<TKXPdfDc*>(&ADc) != nullptr;
    for (const TKXEditFormItem* item : m_rules.SelectedItemList)
        for (int h = 0; h < item->GetHandleCount(); ++h) {
            // Each handle is drawn around its own origin, so a size of 6 reaches 3 units to each
            // side. The pushed transform is popped per handle, or the offsets would add up.
            const TKXPoint2 p = item->GetHandle(h)->WorldPos;
            ADc.PushTransform();
            ADc.Translate(p.X, p.Y);
            if (!pdf)
                ADc.Rotate(item->RotationAngle() * M_PI / 180.0);
            ADc.FillRectangle(-s / 2, -s / 2, s, s, &brush);
            ADc.DrawRectangle(-s / 2, -s / 2, s, s, pen);
            ADc.PopTransform();
        }
}

void TKXEditFormBox::PrintTo(TKXDC& ADc)
{
    // Field names are switched off only while the items are drawn, and the earlier setting is put
    // back so that printing does not change the view.
    const bool names = m_rules.ShowFieldNames;
    m_rules.SetShowFieldNames(false);
    TKXSceneDrawVisitor visitor(ADc);
    m_rules.RootItem()->GetNode()->Accept(visitor);
    m_rules.SetShowFieldNames(names);
    if (OnBkGndPaint)
        OnBkGndPaint(this, ADc);
}

int TKXEditFormBox::PaperSizeIndex(const QPrinter& APrinter) const
{
    QStringList names;
    for (const QPageSize& size : QPrinterInfo(APrinter).supportedPageSizes())
        names << size.name();
    return KXEditFormBoxRules::PaperSizeIndex(names, m_rules.PaperSize);
}

void TKXEditFormBox::SetCurrentPaperSize(QPrinter& APrinter)
{
    const QList<QPageSize> sizes = QPrinterInfo(APrinter).supportedPageSizes();
    if (sizes.isEmpty())
        return; // the driver offers no choice: its paper stays
    // The index counts from 1, and 0 or less means no match, which falls back to the first size;
    // index 3 reads sizes.at(2).
    int index = PaperSizeIndex(APrinter);
    if (index <= 0)
        index = 1;
    const QSizeF mm = sizes.at(index - 1).size(QPageSize::Millimeter);
    APrinter.setPageSize(QPageSize(mm, QPageSize::Millimeter, m_rules.PaperSize));
}

void TKXEditFormBox::PrintToDefaultPrinter(QPainter& APainter, QPrinter& APrinter)
{
    SetCurrentPaperSize(APrinter);
    TKXDC dc(&APainter);
    // Page lengths are in points: at 600 dpi the factor is about 8.33, so 72 units become 600
    // dots. The corner offset comes after the scaling and is therefore in points as well.
    dc.Scale(APrinter.logicalDpiX() / 72.0, APrinter.logicalDpiY() / 72.0);
    const TKXPoint2 corner = m_rules.GetPageLeftTopBorder();
    dc.Translate(corner.X, corner.Y);
    PrintTo(dc);
}

bool TKXEditFormBox::printOn(QPrinter& APrinter)
{
    QPainter painter;
    if (!painter.begin(&APrinter))
        return false;
    sendPenAgain(painter);
    {
        // The block destroys the drawing context before the painter it draws through is ended.
        TKXDC dc(&painter);
        dc.Scale(APrinter.logicalDpiX() / 72.0, APrinter.logicalDpiY() / 72.0);
        const TKXPoint2 corner = m_rules.GetPageLeftTopBorder();
        dc.Translate(corner.X, corner.Y);
        PrintTo(dc);
    }
    return painter.end();
}

bool TKXEditFormBox::Print()
{
    QPrinterInfo info = QPrinterInfo::printerInfo(m_rules.PrinterName);
    // An empty info means no installed printer has the template's printer name, so the default
    // printer is used.
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    // Set before printOn begins painting, because the first page takes the paper in force at that
    // moment.
    SetCurrentPaperSize(printer);
    return printOn(printer);
}
