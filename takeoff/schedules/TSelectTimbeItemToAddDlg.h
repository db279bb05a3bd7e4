#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;

// What "Select Timber Item To Add" answers.
struct TimberItemChoice {
    QString Timber;
    QString Depth;
    QString Width;
    QString Grade;   // the I-beam code for manufactured timbers
    QString FinishGrade;
    bool ApplyTreatment = false;
    int TreatmentClass = 0;
};

// "Select Timber Item To Add": a timber of the supplier's list with its
// size and grade (or I-beam code) and treatment, as available in the
// job's state.
class TSelectTimbeItemToAddDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSelectTimbeItemToAddDlg(const TakeoffDialogContext& Context, QWidget* Parent = nullptr);

    QComboBox* timbers() const { return m_timber; }
    void VanrSelectTimberClick();
    void LOSPTreatedEditClick();
    void VanrGradeEditChange();
    void VanrWidthEditChange();
    TimberItemChoice choice() const;

private:
    // The treatment list as the take-off model's selection, with the tick in m_lospState.
    TakeoffUtilities::TimberSelection treatmentControls();

    TakeoffDialogContext m_context;
    TakeoffUtilities::TimberSelection m_lospState;
    int m_state = 0;
    QComboBox* m_timber = nullptr;
    QWidget* m_ibeamPanel = nullptr;
    QComboBox* m_ibeamCode = nullptr;
    QWidget* m_sizePanel = nullptr;
    QComboBox* m_depth = nullptr;
    QComboBox* m_width = nullptr;
    QComboBox* m_grade = nullptr;
    QWidget* m_finishPanel = nullptr;
    QRadioButton* m_finish[3] = {nullptr, nullptr, nullptr};
    QCheckBox* m_treated = nullptr;
    QComboBox* m_class = nullptr;
};

// True on OK with a timber chosen; Choice.Timber is empty otherwise.
bool ShowSelectTimbeItemToAddDlg(const TakeoffDialogContext& Context, TimberItemChoice& Choice, QWidget* Parent);
