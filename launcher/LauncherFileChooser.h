#pragma once

#include "dialogs/TakeoffDialogServices.h"

class QWidget;

// The launcher's open and save dialogs for job headers ("*.TCT"): an open
// needs a file that exists, a save adds ".TCT" to a name without it and
// asks before a file is overwritten. The report's PDF is saved through
// the same chooser.
class LauncherFileChooser final : public TakeoffFileChooser {
public:
    explicit LauncherFileChooser(QWidget* Parent = nullptr) : m_parent(Parent) {}
    void setParent(QWidget* Parent) { m_parent = Parent; }
    QString OpenJobFile(const QString& InitialFolder) override;
    QString SaveJobFile(const QString& InitialFolder, const QString& InitialName) override;
    QString SaveDrawingFile(const QString& InitialFolder, const QString& InitialName, const QString& Filter) override;

private:
    QWidget* m_parent = nullptr;
};
