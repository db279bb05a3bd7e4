#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "takeoff/schedules/ScheduleViewerRules.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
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
    const QList<TOrderList>& orderList() const { return m_orderList; }
    ScheduleViewerRules::ScheduleView view() const;

    // Drawing the view onto the surface (painting only draws).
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

protected:
    void done(int Result) override;

private:
    void loadFloorCosts();
    void updateFloorButtons();
    void repaintView();
    bool writeCSV(const QString& FileName);

    TakeoffDialogContext m_context;
    bool m_showActualLength = false;
    ScheduleViewerRules::FloorState m_floors;
    QList<TOrderList> m_orderList;
    QList<TOrderList> m_cuttingList;
    TNewNumNails m_nailSchedule;
    bool m_closed = false;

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
    QPushButton* m_okBtn = nullptr;
    QScrollArea* m_scroll = nullptr;
    ScheduleViewerSurface* m_surface = nullptr;
};
