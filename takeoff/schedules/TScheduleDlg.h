#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "takeoff/schedules/ScheduleViewerRules.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class ScheduleViewerSurface;

// The "Member Schedule" window: the schedules of one floor at a time,
// drawn as they print, with the floor steps, the freight and cost
// adjustment of the floor and the order's CSV file. Its rules are those of
// ScheduleViewerRules; it only shows and asks.
class TScheduleDlg : public QDialog {
    Q_OBJECT
public:
    TScheduleDlg(const TakeoffDialogContext& Context, bool ShowActualLength, QWidget* Parent = nullptr);
    ~TScheduleDlg() override;

    int currentFloor() const { return m_floors.CurrentFloor; }
    bool showActualLength() const { return m_showActualLength; }
    const QList<TOrderList>& orderList() const { return m_orderList; }
    ScheduleViewerRules::ScheduleView view() const;

    // Lays the view out onto Painter: the schedule drawn, the controls it
    // shows set and Drawn its extent. The surface only plays it back.
    void paintSchedule(class QPainter& Painter, QSize& Drawn);

    void FormShow();
    void RefreshScheduleLists(int FloorToStore);
    void RebuildMemberSchedule();
    void NextFloorBtnClick();
    void LastFloorBtnClick();
    void ShippingCostExit();
    void DiscountEditExit();
    void CreateCSVFileBtnClick();
    void OKBtnClick();
    // A click on the surface: the member or order row under it.
    void PaintBox1MouseDown(QPoint Position);
    // Member row N (from 1, by position in the whole member schedule): its
    // order length override asked and stored; true when it changed.
    bool MemberRowClicked(int N);
    // Order row N (from 1, in drawing order under the filter): the order
    // length editor of its item; true when it closed with OK.
    bool OrderRowClicked(int N);
    void AdjustCostsBtnClick();
    void SelectItemsforSawBtnClick();
    void ChangeTreatmentClassBtnClick();
    void IncludeNailsSelectClick();
    void PrintCurrentBtnClick();
    void PrintAllBtnClick();

    // The places of the top panel's controls now.
    const ScheduleViewerRules::TopPanel& topPanel() const { return m_panel; }

protected:
    void done(int Result) override;
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void designTopPanel();
    void layOutTopPanel();
    void applyTopPanel();
    void keepTopPanelOnScreen();
    void placeRightControls();
    void keepOnScreen();
    void loadFloorCosts();
    void updateFloorButtons();
    void repaintView();
    bool writeCSV(const QString& FileName);
    // One print job under the status window: ended when the pages printed
    // whole, aborted (and told) when one failed. Never left open.
    void runPrint(const std::function<bool(class TKELVRAPrinter&)>& Pages);
    bool PrintMemberSchedulePage(TKELVRAPrinter& Printer, int Floor);
    bool PrintOrderSchedulePage(TKELVRAPrinter& Printer, int Floor, QList<TOrderList>* List, bool AsCuttingSchedule);
    bool PrintItemsByOthersPage(TKELVRAPrinter& Printer, int Floor, bool& HadItems);
    bool hasItemsByOthers(int Floor);

    TakeoffDialogContext m_context;
    bool m_showActualLength = false;
    ScheduleViewerRules::FloorState m_floors;
    QList<TOrderList> m_orderList;
    QList<TOrderList> m_cuttingList;
    TNewNumNails m_nailSchedule;
    QList<TBracketSchedulePointer> m_bracketList;
    bool m_closed = false;
    bool m_painting = false;
    // the rows drawn last, numbered from 1
    QList<QPair<QRect, int>> m_memberRects;
    QList<QPair<QRect, int>> m_orderRects;

    QWidget* m_top = nullptr;
    ScheduleViewerRules::TopPanel m_design;
    int m_designHeight = 0;   // of the top panel in one band
    ScheduleViewerRules::TopPanel m_panel;
    QButtonGroup* m_views = nullptr;
    QList<QRadioButton*> m_viewButtons;
    QButtonGroup* m_filter = nullptr;
    QWidget* m_filterBox = nullptr;
    QToolButton* m_lastFloorBtn = nullptr;
    QToolButton* m_nextFloorBtn = nullptr;
    QCheckBox* m_showCosts = nullptr;
    QCheckBox* m_showUnitCosts = nullptr;
    QCheckBox* m_showCodes = nullptr;
    QLabel* m_overRideLabel = nullptr;
    QLabel* m_sizeNotSuitableLabel = nullptr;
    QWidget* m_shippingPanel = nullptr;
    QLineEdit* m_shippingCost = nullptr;
    QLineEdit* m_discount = nullptr;
    QPushButton* m_createCSV = nullptr;
    QPushButton* m_adjustCosts = nullptr;
    QPushButton* m_selectForSaw = nullptr;
    QPushButton* m_changeTreatment = nullptr;
    QLabel* m_includeNailsLabel = nullptr;
    QListWidget* m_includeNails = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_printCurrent = nullptr;
    QPushButton* m_printAll = nullptr;
    QScrollArea* m_scroll = nullptr;
    ScheduleViewerSurface* m_surface = nullptr;
};
