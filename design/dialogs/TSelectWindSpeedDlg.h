#pragma once

#include "design/dialogs/WindSpeedRules.h"

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QWidget;

// "Select Wind Speed": the wind class of the Australian or New Zealand
// classification.
class TSelectWindSpeedDlg : public QDialog {
    Q_OBJECT
public:
    TSelectWindSpeedDlg(QWidget* Parent, double UltimateWindSpeed, bool Cyclonic, MaterialCodeTypeSet MaterialCodeType);

    // the choice in view
    WindSpeedRules::WindSelection selection() const;
    // the button of a group's item (region, class or New Zealand condition)
    static QAbstractButton* item(QButtonGroup* Group, const QString& Text);

    QWidget* AustraliaPanel = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* RegionGroup = nullptr;
    QGroupBox* RegionABWindSpeed = nullptr;
    QButtonGroup* RegionABGroup = nullptr;
    QGroupBox* RegionCDWindSpeed = nullptr;
    QButtonGroup* RegionCDGroup = nullptr;
    QWidget* NZPanel = nullptr;
    QButtonGroup* NZWindSpeedSelect = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    double UltimateWindSpeed = 0;
    bool Cyclonic = false;

private:
    void regionRule();
    void OkBtnClick();
};

bool ShowSelectWindSpeedDlg(QWidget* Owner, double& UltimateWindSpeed, bool& Cyclonic,
                            MaterialCodeTypeSet MaterialCodeType);
