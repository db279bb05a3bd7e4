#pragma once

#include "takeoff/dialogs/LineSetupRules.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TTakeoffSystemdata;

// "Line Setup": the colour and line thickness of each kind of plan
// element, the plan's screen colour and the default codes of new members.
// OK stores them into the takeoff settings; Cancel leaves them as they were.
class TLineSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit TLineSetupDlg(TTakeoffSystemdata& Settings, QWidget* parent = nullptr);

    QComboBox* ExtWallColor = nullptr;
    QComboBox* InWallColor = nullptr;
    QComboBox* FJColor = nullptr;
    QComboBox* SolidEndJoistColorSelect = nullptr;
    QComboBox* FBColor = nullptr;
    QComboBox* FBOthersColor = nullptr;
    QComboBox* LColor = nullptr;
    QComboBox* PColor = nullptr;
    QComboBox* DWColor = nullptr;
    QComboBox* PWColor = nullptr;
    QComboBox* ConstructColor = nullptr;
    QComboBox* FSColorSelect = nullptr;
    QComboBox* ScreenColor = nullptr;

    QSpinBox* ExtLineThickEdit = nullptr;
    QSpinBox* intLineThickEdit = nullptr;
    QSpinBox* FJLineThickEdit = nullptr;
    QSpinBox* FBLineThickEdit = nullptr;
    QSpinBox* FBOthersLineThickEdit = nullptr;
    QSpinBox* LintelLineThickEdit = nullptr;
    QSpinBox* PostLineThickEdit = nullptr;
    QSpinBox* DWLineThickEdit = nullptr;
    QSpinBox* PWLineThickEdit = nullptr;
    QSpinBox* ConstructThickEdit = nullptr;
    QSpinBox* FloorSheetLineThickEdit = nullptr;

    QLineEdit* FJCodeEdit = nullptr;
    QLineEdit* RRCodeEdit = nullptr;
    QLineEdit* FBCodeEdit = nullptr;
    QLineEdit* RBCodeEdit = nullptr;
    QLineEdit* FBOtherCodeEdit = nullptr;
    QLineEdit* LintelCodeEdit = nullptr;
    QLineEdit* PostCodeEdit = nullptr;
    QLineEdit* FloorSheetCodeEdit = nullptr;

    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void accept() override;

private:
    TTakeoffSystemdata& m_settings;
    LineSetupRules m_rules;
    std::array<QComboBox*, LineSetupRules::ColourCount> m_colours{};
    std::array<QSpinBox*, LineSetupRules::ThicknessCount> m_thicknesses{};
    std::array<QLineEdit*, LineSetupRules::CodeCount> m_codes{};
};

// True when closed with OK; the plan is then to be repainted.
bool ShowLineSetupDlg(QWidget* Parent, TTakeoffSystemdata& Settings);
