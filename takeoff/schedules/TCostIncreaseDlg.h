#pragma once

#include "takeoff/schedules/ScheduleViewerRules.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QRadioButton;

// "Cost Increase": the job's cost increases, overall or for timber and
// metal items.
class TCostIncreaseDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCostIncreaseDlg(const ScheduleViewerRules::CostIncreases& Start, QWidget* Parent = nullptr);

    // What the window holds (the panel on view decides what OK stores).
    ScheduleViewerRules::CostIncreases entered() const;
    void RadioGroup1Click();
    // Accepts when the fields on view read whole as numbers of 0 or more.
    void OkBtnClick();

private:
    QRadioButton* m_timberAndMetal = nullptr;
    QRadioButton* m_allItems = nullptr;
    QGroupBox* m_overallPanel = nullptr;
    QGroupBox* m_timberAndMetalPanel = nullptr;
    QLineEdit* m_overall = nullptr;
    QLineEdit* m_timber = nullptr;
    QLineEdit* m_metal = nullptr;
};
