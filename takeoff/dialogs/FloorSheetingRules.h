#pragma once

#include "model/takeoff/TakeoffSheetingDataClass.h"
#include "dialogs/TakeoffDialogServices.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class KXCanvas;
class TTakeoffSystemdata;

// One line of the drawing of a sheeting area, in pixels of the paint box.
struct SheetingStroke {
    QPoint From;
    QPoint To;
    QColor Colour;
    int Width = 1;
    friend bool operator==(const SheetingStroke&, const SheetingStroke&) = default;
};

// What the floor sheeting dialog's controls hold.
struct FloorSheetingFields {
    QString Material;
    bool UseOffCuts = true;
    int MinimumSheetWidth = 400;
    bool ManualSetNumberOfSheets = false;
    int ManualNumberOfSheets = 0;
};

// The rules of the floor sheeting dialog over one sheeting area of the
// current floor: every edit goes into the area at once and lays the sheets
// out again; Cancel puts back the copy taken at opening. The job's plan
// extents and scale, which the dialog's own view changes, are put back by
// Close().
class FloorSheetingRules {
public:
    FloorSheetingRules(const TakeoffDialogContext& Context, int Floor, int SheetingMark, QSize PlanSize,
                       double ZoomFactor);
    ~FloorSheetingRules();

    // The area was found (else OK closes without storing).
    bool Found() const { return m_backup != nullptr; }
    QString Title() const;
    const QStringList& Materials() const { return m_materials; }
    FloorSheetingFields Fields() const;

    // Edits of the controls; each lays the sheets out again.
    void SetMaterial(const QString& Material);
    void SetUseOffCuts(bool On);
    void SetMinimumSheetWidth(int Width);

    // Lays the sheets out when the set-out point is defined, and costs
    // the job's order.
    void Relayout();
    bool SetoutDefined() const;
    // "Number of sheets required = n", empty without a set-out point.
    QString NumberText() const;
    // "Total Cost $" and the job's order cost; empty while the order is
    // not costed.
    QString CostText() const { return m_costText; }
    int NumberOfSheets() const;

    // The area fitted into a paint box of that size: the plan extents
    // around its joist areas and the floor's screen points follow.
    void FitView(QSize PaintBox);
    double Scale() const;
    // The lines drawn under the sheets: every wall of the floor, then the
    // boundary and then the internal elements of each joist area of the
    // sheeting area, each in the take-off colour of its kind; the selected
    // support black and wide.
    QList<SheetingStroke> Strokes();
    // The drawing: white ground, the strokes, then the laid sheets.
    void Paint(KXCanvas& Canvas, QSize PaintBox, bool Transparent);

    // Where the window opens: the size kept in the take-off settings, at
    // least 540 x 330, at the kept place; a left or top below 0 or beyond
    // the screen becomes 0.
    static QRect WindowPlacement(const TTakeoffSystemdata& Settings, QSize Screen);
    // The window's size and place kept in the take-off settings.
    static void StoreWindowPlacement(TTakeoffSystemdata& Settings, const QRect& Window);

    // A click with the set-out pick on: the support point nearest Pixel
    // becomes the set-out point. False when the area has no supports.
    bool PickSetout(const QPoint& Pixel);
    // A left click: the includable support nearest Pixel is selected
    // (-1 for none).
    int SelectSupport(const QPoint& Pixel);
    int SelectedSupport() const { return m_selected; }
    bool PlaceSheetingOn() const;
    bool CoverFullWidth() const;
    void SetPlaceSheetingOn(bool On);
    void SetCoverFullWidth(bool Full);

    // OK: false keeps the dialog open.
    bool Accept(const FloorSheetingFields& Fields);
    void Cancel();
    // The job's plan extents and scale as they were at opening.
    void Close();

private:
    PSheetingData area();
    void elementStrokes(int Mark, const TTakeoffSystemdata& S, QList<SheetingStroke>& Out);
    void updateCost();

    TakeoffDialogContext m_context;
    int m_floor;
    int m_mark;
    QSize m_planSize;
    double m_zoom;
    std::unique_ptr<TSheetingData> m_backup;
    int m_extentX = 0, m_extentY = 0, m_minX = 0, m_minY = 0;
    double m_planScale = 1.0;
    QStringList m_materials;
    QString m_costText;
    int m_selected = -1;
    bool m_rebuild = true;
};
