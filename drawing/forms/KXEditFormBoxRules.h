#pragma once

#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KXEditFormVisitor.h"
#include "drawing/kit/KXMath.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KXEditFormBoxRules;

enum TKXEditFormBoxMode {
    TKXEditFormBoxMode_None = 0,
    TKXEditFormBoxMode_Select = 1,
    TKXEditFormBoxMode_Line = 2,
    TKXEditFormBoxMode_Text = 3,
    TKXEditFormBoxMode_Rect = 4,
    TKXEditFormBoxMode_Image = 5,
    TKXEditFormBoxMode_Table = 6,
};

enum class KXMouseButton { Left, Right, Middle };

// A mode of the editor: what presses, drags and releases (in page
// coordinates) do.
class TKXEditFormMode {
public:
    explicit TKXEditFormMode(KXEditFormBoxRules& EFB) : m_editFormBox(EFB) {}
    virtual ~TKXEditFormMode() = default;
    KXEditFormBoxRules& EditFormBox() const { return m_editFormBox; }
    virtual void DoMouseDown(KXMouseButton, TShiftState, const TKXPoint2&) {}
    virtual void DoMouseUp(KXMouseButton, TShiftState, const TKXPoint2&) {}
    virtual void DoMouseMove(TShiftState, const TKXPoint2&) {}
    virtual void DoMouseDrag(TShiftState, const TKXPoint2&) {}
    void ResetMouseDown();

private:
    KXEditFormBoxRules& m_editFormBox;
};

class TKXEditFormSelectMode : public TKXEditFormMode {
public:
    using TKXEditFormMode::TKXEditFormMode;
    void DoMouseDown(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& APos) override;
    void DoMouseDrag(TShiftState AShift, const TKXPoint2& APos) override;
    // Refuses a step that takes an item out of the working area, unless the
    // offending side comes strictly closer.
    static bool ValidateCurrentMove1(const TKXRect& ABefore, const TKXRect& AAfter, double W, double H);
    // Smallest and largest x and y of the item's handles, as a rectangle.
    static TKXRect GetErrorPoints(const TKXEditFormItem& AItem);

    std::vector<TKXPoint2> ClickOffset;
    TKXEditFormHandle* SelectedHandle = nullptr;
    double MaxSelectDistSq = 5.0;
    bool VantreesFeatures = false;

private:
    void CalcClickOffset(const TKXPoint2& APos);
    void ToggleItemSelected(TKXEditFormItem* AItem);
};

class TKXEditFormPlaceMode : public TKXEditFormMode {
public:
    using TKXEditFormMode::TKXEditFormMode;
    virtual TKXEditFormItem* CreateObject(const TKXPoint2& APos);
    void DoMouseDown(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& APos) override;
    void DoMouseDrag(TShiftState AShift, const TKXPoint2& APos) override;
    void DoMouseUp(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& APos) override;
    bool placing() const { return Item != nullptr; }

    QString PlaceClass; // the registered class name placed
    TKXEditFormItem* Item = nullptr;
    TKXEditFormHandle* Handle = nullptr;
};

// Everything the page-template editor does without a window: the page and
// its view transform, the item tree with its active layer, the selection,
// the two modes, picking, snapping, grouping, report sources and the
// stored template. The editor control draws and feeds it mouse events.
class KXEditFormBoxRules : public KXReportSourceLookup {
public:
    static constexpr double NATIVE_DPI = 72.0;
    static const QString NewerVersionMessage;

    KXEditFormBoxRules();
    ~KXEditFormBoxRules() override;
    KXEditFormBoxRules(const KXEditFormBoxRules&) = delete;
    KXEditFormBoxRules& operator=(const KXEditFormBoxRules&) = delete;

    // Hooks of the control: repaint, the property sheet, mode changes.
    std::function<void()> OnRepaint;
    std::function<void(bool VantreeFeatures)> OnShowPropertySheet;
    std::function<void()> OnModeChange;

    // Page and view.
    void SetZoom(double Value);
    void SetScreenDpi(double AX, double AY);
    void SetPageWidth(double Value);
    void SetPageHeight(double Value);
    void SetPageMarginLeft(double Value);
    void SetPageMarginRight(double Value);
    void SetPageMarginTop(double Value);
    void SetPageMarginBottom(double Value);
    void SetPaperSize(const QString& Value);
    void SetPrinterName(const QString& Value);
    // The printer the layout is assigned to; empty for none.
    const QString& GetPrinterName() const { return PrinterName; }
    TKXPoint2 GetPageLeftTopBorder() const;
    const TKXMatrix32& PageToScreenTransform() const { return m_pageToScreen; }
    // The control's size in pixels: page plus twice the canvas border.
    QSize controlSize() const { return m_controlSize; }
    void TransformScreenToPage(TKXPoint2& APos) const;
    bool IsPointInsideWorkingArea(const TKXPoint2& P) const;
    double workingWidth() const { return PageWidth - PageMarginLeft - PageMarginRight; }
    double workingHeight() const { return PageHeight - PageMarginTop - PageMarginBottom; }

    // Editing state.
    void SetEdittingEnabled(bool Value);
    void SetShowFieldNames(bool Value);
    TKXEditFormBoxMode GetMode() const;
    void SetMode(TKXEditFormBoxMode Value);
    void Reset();
    bool GetModified() const;
    void SetModified(bool Value);

    // Picking and snapping.
    double FindClosestHandle(TKXEditFormItem*& AClosestItem, TKXEditFormHandle*& AClosestHandle,
                             const TKXPoint2& APos) const;
    double FindClosestItem(TKXEditFormItem*& AClosestItem, const TKXPoint2& APos) const;
    // Halves to even; an axis with a spacing of 0 is not snapped.
    void SnapToGrid(TKXPoint2& AOut, const TKXPoint2& AIn) const;
    void Snap(TKXPoint2& AOut, const TKXPoint2& AIn) const;
    TKXPoint2 snapped(const TKXPoint2& AIn) const
    {
        TKXPoint2 out;
        Snap(out, AIn);
        return out;
    }

    // Selection.
    void AddSelectedItem(TKXEditFormItem* AItem) { SelectedItemList.append(AItem); }
    void RemoveSelectedItem(TKXEditFormItem* AItem) { SelectedItemList.removeOne(AItem); }
    bool IsItemSelected(TKXEditFormItem* AItem) const { return SelectedItemList.contains(AItem); }
    int GetSelectedItemCount() const { return static_cast<int>(SelectedItemList.size()); }
    TKXEditFormItem* GetSelectedItem(int AIdx) const { return SelectedItemList.at(AIdx); }
    void ClearSelectedItems();
    void DeleteSelectedItems();
    void GroupSelected();
    void UngroupSelected();

    void ShowPropertySheet(bool VantreeFeatures);

    // Report sources.
    void AddReportSource(TKXEditFormReportTableSource* ADataSource);
    void RemoveReportSource(TKXEditFormReportTableSource* ADataSource);
    TKXEditFormReportTableSource* GetReportSource(const QString& AName) const override;

    // The stored template. Read leaves everything as it was and gives false
    // with lastError() for a newer or damaged template.
    void Write(TKXWriter& AFile) const;
    bool Read(TKXReader& AFile, bool& TakeOffVariable, const QString& LumoraSignatureFileName);
    QString lastError() const { return m_lastError; }

    // Mouse events in page coordinates, as the control converts them.
    void DoMouseDown(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& P);
    void DoMouseUp(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& P);
    void DoMouseMove(TShiftState AShift, const TKXPoint2& P);

    // The first registered paper name equal to PaperSize, 1-based; -1 for none.
    static int PaperSizeIndex(const QStringList& APaperNames, const QString& APaperSize);

    void repaint() const
    {
        if (OnRepaint)
            OnRepaint();
    }
    TKXEditFormGroup* RootItem() const { return m_root.get(); }
    TKXEditFormLayer* ActiveLayer() const { return m_activeLayer; }
    TKXEditFormMode* CurrMode() const { return m_currMode; }
    TKXEditFormSelectMode& SelectMode() { return *m_selectMode; }
    TKXEditFormPlaceMode& PlaceMode() { return *m_placeMode; }
    void SetCurrentMode(TKXEditFormMode* AMode);
    void UpdateReportSources();

    bool ShowFieldNames = false;
    TKXPoint2 GridSize{10.0, 10.0};
    bool SnapToGridEnabled = false;
    QList<TKXEditFormItem*> SelectedItemList;
    bool LeftButtonDown = false;
    double HandleSize = 6.0;
    TKXPoint2 ScreenDpi{96.0, 96.0};
    double Zoom = 1.0;
    double PageWidth = 72.0 * 210.0 / 25.4;
    double PageHeight = 72.0 * 297.0 / 25.4;
    double PageMarginLeft = 72.0 * 0.2;
    double PageMarginRight = 72.0 * 0.2;
    double PageMarginTop = 72.0 * 0.75;
    double PageMarginBottom = 72.0 * 0.75;
    TKXPoint2 CanvasBorder{72.0 / 2.54, 72.0 / 2.54};
    double PageShadowWidth = 72.0 * 0.5 / 2.54;
    bool EdittingEnabled = true;
    QList<TKXEditFormReportTableSource*> DataSourceList;
    QString PrinterName;
    QString PaperSize;
    bool Modified = false;
    bool StartNewItem = false;
    bool DoAutomaticSpellCheck = false;
    bool VantreesFeatures = false;
    TKXPoint2 LastValidPos{0.0, 0.0};

private:
    void UpdatePageToScreenTransform();
    void UpdateControlSize();
    void setMargin(double& field, double Value);

    std::unique_ptr<TKXEditFormGroup> m_root;
    TKXEditFormLayer* m_activeLayer = nullptr;
    std::unique_ptr<TKXEditFormSelectMode> m_selectMode;
    std::unique_ptr<TKXEditFormPlaceMode> m_placeMode;
    TKXEditFormMode* m_currMode = nullptr;
    TKXMatrix32 m_pageToScreen;
    QSize m_controlSize;
    QString m_lastError;
};
