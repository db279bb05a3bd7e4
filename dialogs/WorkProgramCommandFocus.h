#pragma once

#include <QPointer>
#include <QWidget>

// The focus around a command of a work program's window: the edit being
// left commits its pending value (its editingFinished) before the command
// works, the focus parks on a neutral control meanwhile and goes back after.
// A menu or tool button leaves the focus in the edit, so the edit is told
// here, once.
class WorkProgramCommandFocus {
public:
    // Parking: the control that holds the focus while the command works.
    void SaveFocusForCommand(QWidget* Parking);
    void RestoreSavedFocus();
    // The command put the focus where it wants it: nothing is given back.
    void Forget() { SavedFocus.clear(); }
    QWidget* saved() const { return SavedFocus; }

private:
    QPointer<QWidget> SavedFocus;
};
