#include "dialogs/TimberSelectionBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace TimberSelectionBinder {

void show(const TimberSelection& State, QComboBox* Box)
{
    const QSignalBlocker quiet(Box);
    QStringList current;
    for (int i = 0; i < Box->count(); ++i)
        current.append(Box->itemText(i));
    if (current != State.items) {
        Box->clear();
        Box->addItems(State.items);
    }
    const int index = Box->findText(State.text);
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

} // namespace TimberSelectionBinder
