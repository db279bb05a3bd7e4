#pragma once

#include "dialogs/TakeoffDialogServices.h"

class QWidget;

// The program's file dialogs for opening and saving jobs and saving
// drawings: the desktop's own open and save dialogs over the window.
class TakeoffWindowFileChooser final : public TakeoffFileChooser {
public:
    explicit TakeoffWindowFileChooser(QWidget* Parent = nullptr) : m_parent(Parent) {}
    void setParent(QWidget* Parent) { m_parent = Parent; }
    QString OpenJobFile(const QString& InitialFolder) override;
    QString SaveJobFile(const QString& InitialFolder, const QString& InitialName) override;
    QString SaveDrawingFile(const QString& InitialFolder, const QString& InitialName, const QString& Filter) override;

private:
    QWidget* m_parent = nullptr;
};
