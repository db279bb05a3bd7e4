/*
 * Commits the focused edit before a command and remembers the focused widget until the focus is
 * restored.
 */
#include "dialogs/WorkProgramCommandFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>

void WorkProgramCommandFocus::SaveFocusForCommand(QWidget* Parking)
{
    // Remembered even when it is no edit or there is no Parking.
    SavedFocus = QApplication::focusWidget();
    QWidget* editor = SavedFocus;
    if (!editor)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        emit edit->editingFinished();
    else if (auto* box = qobject_cast<QAbstractSpinBox*>(editor))
        emit box->editingFinished();
    if (Parking) {
        // the edit has stored its value: leaving it now tells nobody again
        const QSignalBlocker block(editor);
        Parking->setFocus(Qt::OtherFocusReason);
    }
}

void WorkProgramCommandFocus::RestoreSavedFocus()
{
    // The guarded pointer is null if the widget was destroyed meanwhile; the focus then stays put.
    if (SavedFocus)
        SavedFocus->setFocus(Qt::OtherFocusReason);
    SavedFocus.clear();
}
