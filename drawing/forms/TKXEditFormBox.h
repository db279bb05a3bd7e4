#pragma once

#include "drawing/forms/KXEditFormBoxRules.h"

#include <QWidget>

#include <functional>

class QPrinter;
class TKXDC;
class TKXEditFormPropertyDialog;
class TKXWriter;
class TKXReader;

// The page-template editor on screen: a white page with its margins and
// shadow, the items, and the handles of the selection. Mouse events go to
// the rules in page coordinates; everything else is the rules'.
class TKXEditFormBox : public QWidget {
    Q_OBJECT

public:
    explicit TKXEditFormBox(QWidget* AOwner = nullptr);
    ~TKXEditFormBox() override;

    KXEditFormBoxRules& rules() { return m_rules; }
    const KXEditFormBoxRules& rules() const { return m_rules; }

    // The host's own property sheet; without one the default dialog runs.
    std::function<void(TKXEditFormBox* ASender, TKXEditFormPropertyDialog* ADefaultDialog)> OnShowPropertySheet;
    // Lets the host draw on the page after the items.
    std::function<void(TKXEditFormBox* ASender, TKXDC& ADC)> OnBkGndPaint;
    // Lets tests answer the modal dialog: called with the filled dialog, returns
    // what exec() would.
    std::function<int(TKXEditFormPropertyDialog&)> runDialog;

    void SetZoom(double Value);
    void ShowPropertySheet(bool VantreeFeatures) { m_rules.ShowPropertySheet(VantreeFeatures); }
    void ShowDefaultPropertySheet(bool VantreeFeatures);

    void Write(TKXWriter& AFile) const { m_rules.Write(AFile); }
    bool Read(TKXReader& AFile, bool& TakeOffVariable, const QString& LumoraSignatureFileName);

    // Draws the page's items (values, not names) on a context whose origin
    // is the printable area's corner, in points.
    void PrintTo(TKXDC& ADc);
    // On the printer named PrinterName when there is one, else the default.
    bool Print();
    // One page on a printer the caller set up (a PDF file in tests).
    bool printOn(QPrinter& APrinter);
    void PrintToDefaultPrinter(QPainter& APainter, QPrinter& APrinter);
    // A custom page in millimetres from the printer's list of papers: the
    // stored paper's, or the first one when the printer does not know it.
    void SetCurrentPaperSize(QPrinter& APrinter);
    int PaperSizeIndex(const QPrinter& APrinter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PaintTo(TKXDC& ADc);
    void PaintSelectedHandles(TKXDC& ADc);
    void syncSize();
    TKXPoint2 pagePoint(const QPointF& p) const;

    KXEditFormBoxRules m_rules;
};
