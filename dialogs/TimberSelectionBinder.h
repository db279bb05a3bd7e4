#pragma once

#include "model/takeoff/TakeoffUtilities.h"

#include <QFrame>

class QBoxLayout;
class QCheckBox;
class QComboBox;

// Ties the plain timber selection states of the rules to the widgets of a
// dialog: show copies a state into its widget, take copies what the user
// chose back.
namespace TimberSelectionBinder {

using TakeoffUtilities::TimberSelection;

// Items, the text shown (an unlisted text is shown as typed only in an
// editable box, else nothing is selected), visibility and enabling.
void show(const TimberSelection& State, QComboBox* Box);
void take(const QComboBox* Box, TimberSelection& State);
void show(const TimberSelection& State, QCheckBox* Box);
void take(const QCheckBox* Box, TimberSelection& State);
// Visibility and enabling only (panels).
void show(const TimberSelection& State, QWidget* Widget);

// The controls of a timber picker, in a column: the timber, the panel of a
// manufactured timber's code, the panel of depth, width and grade, and the
// treatment.
struct TimberPickerControls {
    QComboBox* VanrSelectTimber = nullptr;
    QFrame* VanrIBeamPanel = nullptr;
    QComboBox* VanrIBeamCodeEdit = nullptr;
    QFrame* SizePanel = nullptr;
    QComboBox* VanrDepthEdit = nullptr;
    QComboBox* VanrWidthEdit = nullptr;
    QComboBox* VanrGradeEdit = nullptr;
    QCheckBox* LOSPTreatedEdit = nullptr;
    QComboBox* TreatmentclassSelect = nullptr;
};

// Adds the picker's controls to Layout, owned by Owner.
TimberPickerControls addTimberPicker(QWidget* Owner, QBoxLayout* Layout);

// What the user chose into the rules' selection states, and the states into
// the controls; SizePanel is the rules' state of the size panel.
template <typename Rules>
void take(const TimberPickerControls& C, Rules& R)
{
    take(C.VanrSelectTimber, R.VanrSelectTimber);
    take(C.VanrIBeamCodeEdit, R.VanrIBeamCodeEdit);
    take(C.VanrDepthEdit, R.VanrDepthEdit);
    take(C.VanrWidthEdit, R.VanrWidthEdit);
    take(C.VanrGradeEdit, R.VanrGradeEdit);
    take(C.LOSPTreatedEdit, R.LOSPTreatedEdit);
    take(C.TreatmentclassSelect, R.TreatmentclassSelect);
}

template <typename Rules>
void show(const Rules& R, const TimberSelection& SizePanel, const TimberPickerControls& C)
{
    show(R.VanrSelectTimber, C.VanrSelectTimber);
    show(R.VanrIBeamPanel, static_cast<QWidget*>(C.VanrIBeamPanel));
    show(R.VanrIBeamCodeEdit, C.VanrIBeamCodeEdit);
    show(SizePanel, static_cast<QWidget*>(C.SizePanel));
    show(R.VanrDepthEdit, C.VanrDepthEdit);
    show(R.VanrWidthEdit, C.VanrWidthEdit);
    show(R.VanrGradeEdit, C.VanrGradeEdit);
    show(R.LOSPTreatedEdit, C.LOSPTreatedEdit);
    show(R.TreatmentclassSelect, C.TreatmentclassSelect);
}

} // namespace TimberSelectionBinder
