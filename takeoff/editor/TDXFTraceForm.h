#pragma once

#include "takeoff/editor/TakeOffImportDXFToolsUnit.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TDXF;

// The DXF trace panel's window part: the paint box showing the drawing and
// the plan over it, the layer list, the trace and zoom buttons, "Show
// Takeof Plan", "Finish", the hint line and the coordinate label. Every
// rule lies in TDXFTracePanel; the form routes mouse, keys and clicks to
// it and shows what it asks for.
//
// The main window places the form over its plan area, hidden, and opens
// it with TraceFile1Click() from File > Import > DXF > Trace File; it
// listens to tracePanelVisibleChanged (swap the plan area and the form),
// mainControlsEnabledChanged (the floor selector, main buttons and menus)
// and planExtentsRequested (zoom the plan view to its extents), and sets
// PlanPainter and WallTypePicker.
class TDXFTraceForm final : public QWidget, public TDXFTraceHost {
    Q_OBJECT
public:
    // The drawing is the window's, kept for its life; the context names the
    // job, its floor and folders.
    TDXFTraceForm(TDXF& Drawing, WallImportContext& Context, QWidget* Parent = nullptr);
    ~TDXFTraceForm() override;

    TDXFTracePanel& panel() { return m_panel; }
    // The paint box (mouse positions are its own).
    QWidget* paintBox() const;
    QListWidget* layersList() const { return m_layers; }
    QLabel* hintLabel() const { return m_hint; }
    QLabel* coordLabel() const { return m_coord; }
    // A button by its caption ("External Walls", "Extents", "Finish"...).
    QPushButton* button(const QString& Caption) const;

    // The current floor's plan drawn onto the panel's image; nothing drawn
    // when unset.
    std::function<void(QPainter&)> PlanPainter;
    // The wall type picker at the mouse cursor: a name of that kind, ""
    // when there is none (the default).
    std::function<QString(bool External)> WallTypePicker;

    void TraceFile1Click();

    // TDXFTraceHost
    void setTracePanelVisible(bool Visible) override;
    void SetMainControlsEnabled(bool Enabled) override;
    void setLayerList(const QStringList& Names) override;
    void refreshPaintBox() override;
    void setCoordLabel(const QString& Text) override;
    void ShowDrawingHint(const QString& Hint) override;
    void drawPlan(QPainter& Painter) override;
    void Extents2Click() override;
    QString ShowSelectWallDlg(bool External) override;

signals:
    void tracePanelVisibleChanged(bool Visible);
    void mainControlsEnabledChanged(bool Enabled);
    void planExtentsRequested();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    class PaintBox;
    void layersChanged();
    void paintBoxResized(const QSize& Size);

    TDXFTracePanel m_panel;
    PaintBox* m_paintBox = nullptr;
    QListWidget* m_layers = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_coord = nullptr;
    QCheckBox* m_showPlan = nullptr;
    QList<QPushButton*> m_buttons;
};
