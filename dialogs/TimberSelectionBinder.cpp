/*
 * Copies timber selection states to and from combo boxes, check boxes and panels, and builds the
 * picker those states are shown in. A dialog calls addTimberPicker once and keeps the returned
 * pointers. After that, show writes a state to its control without raising the control's signals,
 * and take reads back only the value, since the rules alone decide items, visibility and enabling.
 */
#include "dialogs/TimberSelectionBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace TimberSelectionBinder {

void show(const TimberSelection& State, QComboBox* Box)
{
    // Refilling and selecting would otherwise emit change signals as if the user had chosen
    // something.
    const QSignalBlocker quiet(Box);
    QStringList current;
    for (int i = 0; i < Box->count(); ++i)
        current.append(Box->itemText(i));
    // The list is rebuilt only when it differs from the state's items, so repeated shows of the
    // same state leave it alone.
    if (current != State.items) {
        Box->clear();
        Box->addItems(State.items);
    }
    const int index = Box->findText(State.text);
    // With items "90" and "140" and the text "120", findText gives -1: an editable box shows
    // "120", a fixed one shows no selection.
    if (index >= 0)
        Box->setCurrentIndex(index);
    else if (Box->isEditable())
        Box->setEditText(State.text);
    else
        Box->setCurrentIndex(-1);
    Box->setEnabled(State.enabled);
    Box->setVisible(State.visible);
}

void take(const QComboBox* Box, TimberSelection& State)
{
    // For an editable box this is the typed text, listed or not.
    State.text = Box->currentText();
}

void show(const TimberSelection& State, QCheckBox* Box)
{
    const QSignalBlocker quiet(Box);
    Box->setChecked(State.checked);
    Box->setEnabled(State.enabled);
    Box->setVisible(State.visible);
}

void take(const QCheckBox* Box, TimberSelection& State)
{
    State.checked = Box->isChecked();
}

void show(const TimberSelection& State, QWidget* Widget)
{
    Widget->setEnabled(State.enabled);
    Widget->setVisible(State.visible);
}

TimberPickerControls addTimberPicker(QWidget* Owner, QBoxLayout* Layout)
{
    TimberPickerControls c;
    auto* timberRow = new QHBoxLayout;
    timberRow->addWidget(new QLabel(QStringLiteral("Timber :"), Owner));
    c.VanrSelectTimber = new QComboBox(Owner);
    timberRow->addWidget(c.VanrSelectTimber, 1);
    Layout->addLayout(timberRow);

    // Label and box are children of the panel, so hiding the panel hides both.
    c.VanrIBeamPanel = new QFrame(Owner);
    auto* ibeam = new QHBoxLayout(c.VanrIBeamPanel);
    ibeam->addWidget(new QLabel(QStringLiteral("Code"), c.VanrIBeamPanel));
    c.VanrIBeamCodeEdit = new QComboBox(c.VanrIBeamPanel);
    ibeam->addWidget(c.VanrIBeamCodeEdit, 1);
    Layout->addWidget(c.VanrIBeamPanel);

    // Captions are in row 0 and their boxes in row 1, all inside one panel that is shown or hidden
    // whole.
    c.SizePanel = new QFrame(Owner);
    auto* size = new QGridLayout(c.SizePanel);
    c.VanrDepthEdit = new QComboBox(c.SizePanel);
    c.VanrWidthEdit = new QComboBox(c.SizePanel);
    c.VanrGradeEdit = new QComboBox(c.SizePanel);
    size->addWidget(new QLabel(QStringLiteral("Depth"), c.SizePanel), 0, 0);
    size->addWidget(new QLabel(QStringLiteral(" Width"), c.SizePanel), 0, 1);
    size->addWidget(new QLabel(QStringLiteral("Grade"), c.SizePanel), 0, 2);
    size->addWidget(c.VanrDepthEdit, 1, 0);
    size->addWidget(c.VanrWidthEdit, 1, 1);
    size->addWidget(c.VanrGradeEdit, 1, 2);
    Layout->addWidget(c.SizePanel);

    auto* treatmentRow = new QHBoxLayout;
    c.LOSPTreatedEdit = new QCheckBox(QStringLiteral("Apply Treatment"), Owner);
    c.TreatmentclassSelect = new QComboBox(Owner);
    treatmentRow->addWidget(c.LOSPTreatedEdit);
    treatmentRow->addWidget(c.TreatmentclassSelect, 1);
    Layout->addLayout(treatmentRow);
    return c;
}

} // namespace TimberSelectionBinder
