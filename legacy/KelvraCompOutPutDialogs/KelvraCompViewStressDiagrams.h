#pragma once

#include "legacy/KelvraCompOutPutDialogs/KelvraCompStressDiagramsRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QImage>
#include <QList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QGroupBox;
class TKELVRAPrinter;

namespace KelvraCompOutPutDialogs {

class TDiagramPaintBox;
struct ZoomDiagram;

// The load and stress diagrams of the current member, every load
// combination side by side, for the X or the Y axis.
class TViewStressDiagramsdlg : public QDialog {
public:
    TViewStressDiagramsdlg(QWidget* Parent, const StressDiagramsObjects& Objects, TKelvraCompCalcData& Calc);
    ~TViewStressDiagramsdlg() override;

    QWidget* Panel1 = nullptr;
    QPushButton* ExitButton = nullptr;
    QPushButton* PrintBtn = nullptr;
    QGroupBox* AxisSelect = nullptr;
    QRadioButton* XAxisButton = nullptr;
    QRadioButton* YAxisButton = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    TDiagramPaintBox* StressCanvas = nullptr;
    QLabel* DummyCanvas = nullptr;
    QMenu* PrintPopupMenu1 = nullptr;
    QList<QAction*> PrintItems; // DL1, DLLL1, DLWL1, LC41 .. LC81

    TStressDiagrams& diagrams() { return m_diagrams; }
    const DiagramsLayout& layout() const { return m_layout; }
    const QImage& screenBitmap() const { return ScreenBitMap; }
    int axis() const;
    // The height the columns are drawn for: the monitor's height less the
    // top panel and 20 pixels.
    int AvailableHeight() const;

    // Draws every column of the chosen axis into the bitmap.
    void DrawDiagrams();
    // The double click at the last mouse-down position.
    void StressCanvasDblClick();
    // Print-menu item k (0..7).
    void PrintItemClick(int Item);

    // The zoomed view a double click opens; the default shows the zoom
    // dialog over this form.
    std::function<void(ZoomDiagram&)> showZoom;
    // The printer the calculations go to (the program's by default).
    TKELVRAPrinter* printer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void formClose();

    StressDiagramsObjects m_objects;
    TStressDiagrams m_diagrams;
    DiagramsLayout m_layout;
    QImage ScreenBitMap;
    QImage m_reference;
    bool m_shown = false;
};

// Creates the calculation container and the form over the host, shows it
// modally, frees the form and then the container. The dialog has no OK
// button: the result is false.
bool ShowViewStressDiagramsdlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& Member, TSteelProp& Steel,
                               TTimberProp& Timber, TSystemData& System, TKelvraSystemData& Settings,
                               const QString& SystemPath, const QString& DataBasePath, TClientData& Client,
                               bool UseHalfLayEqn);

} // namespace KelvraCompOutPutDialogs
