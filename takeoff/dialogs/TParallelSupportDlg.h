#pragma once

#include "takeoff/dialogs/ParallelSupportRules.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class TKELVRAWrapButton;

// "Parallel Support Conditions": how a joist area meets a support along
// its joists. Each change is stored in the area at once and the picture
// shows the joists as laid out again.
class TParallelSupportDlg : public QDialog {
    Q_OBJECT
public:
    explicit TParallelSupportDlg(const ParallelSupportInputs& Inputs, QWidget* parent = nullptr);

    static constexpr int PictureWidth = 318;
    static constexpr int PictureHeight = 209;

    QFrame* Panel1 = nullptr;
    QCheckBox* PlaceJoist = nullptr;
    QLabel* Label4 = nullptr;
    QSpinBox* NumJoistsEdit = nullptr;
    QButtonGroup* JoistAlignmentEdit = nullptr;   // "Internal", "External", "Next to"
    QButtonGroup* MaterialToUseEdit = nullptr;    // "Current", "Other"
    TKELVRAWrapButton* SelectMaterial1 = nullptr;
    QFrame* FirstJoistPanel = nullptr;
    QCheckBox* SetJoistsOutFromWallEdit = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* HalfJoistEdit = nullptr;
    QDoubleSpinBox* FirstJoistSpacingEdit = nullptr;
    QButtonGroup* FirstJoistAlignEdit = nullptr;  // "Inside", "Centre", "Outside"
    QLabel* Image1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    ParallelSupportRules& rules() { return m_rules; }
    void accept() override;
    void reject() override;

private:
    void showRules();
    void takeControls();
    void drawPicture();
    void SelectMaterial1Click();

    ParallelSupportInputs m_in;
    ParallelSupportRules m_rules;
    bool m_showing = false;
};

// True on OK; the caller then lays the area's joists out again and redraws.
bool ShowParallelSupportDlg(QWidget* Parent, const ParallelSupportInputs& Inputs);
