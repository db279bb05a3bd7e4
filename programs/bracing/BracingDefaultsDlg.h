/*
 * Declares the dialog for the defaults of new buildings and the function that runs it modally. The
 * dialog works on its controls and a few copied values, and touches the caller's defaults only in
 * accept().
 */
#pragma once

#include "programs/bracing/BracingSystemData.h"

#include "core/load/Kelvraatyp.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;
class TKXNumEdit;

// "Default Data": the defaults of new buildings, edited in place on OK.
class TDefaultDataDlg : public QDialog {
    Q_OBJECT

public:
    TDefaultDataDlg(TBracingDefaults& Defaults, MaterialCodeTypeSet MaterialCodeType, QWidget* Parent = nullptr);

    void accept() override;

private:
    // ByUser is false while the dialog is being filled, when only visibility may change, and true
    // after a choice, when pitches are proposed as well.
    void showRoofType(bool ByUser);
    void showEndType(QComboBox* Type, QLabel* PitchLabel, TKXNumEdit* Pitch, bool ByUser);
    void showSkillion(double PitchA, double PitchC);
    void selectWindSpeed();
    double smallerSidePitch() const;

    // The caller's object, not a copy; it must live as long as the dialog.
    TBracingDefaults& m_defaults;
    MaterialCodeTypeSet m_mct;
    // Working copies of the wind choice, written back on OK.
    double m_windSpeed;
    bool m_cyclonic;
    QLabel* m_windLabel = nullptr;
    TKXNumEdit* m_width = nullptr;
    TKXNumEdit* m_length = nullptr;
    QComboBox* m_roofType = nullptr;
    QWidget* m_hipFields = nullptr;
    QWidget* m_skillionFields = nullptr;
    TKXNumEdit* m_pitchA = nullptr;
    TKXNumEdit* m_pitchC = nullptr;
    TKXNumEdit* m_skillionPitch = nullptr;
    QRadioButton* m_fromA = nullptr;
    QRadioButton* m_fromC = nullptr;
    QComboBox* m_endTypeB = nullptr;
    QComboBox* m_endTypeD = nullptr;
    QLabel* m_endPitchLabelB = nullptr;
    QLabel* m_endPitchLabelD = nullptr;
    TKXNumEdit* m_endPitchB = nullptr;
    TKXNumEdit* m_endPitchD = nullptr;
    QSpinBox* m_levels = nullptr;
    TKXNumEdit* m_floorHeight = nullptr;
    TKXNumEdit* m_floorDepth = nullptr;
};

// Shows "Default Data" over Parent; true when closed with OK (Defaults changed).
bool ShowBracingDefaultsDlg(QWidget* Parent, TBracingDefaults& Defaults, MaterialCodeTypeSet MaterialCodeType);
