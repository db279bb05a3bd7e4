#pragma once

#include "dialogs/TakeoffDialogServices.h"

#include <QString>
#include <QStringList>

#include <utility>

// The save dialog of a drawing or PDF printout, installed while it lives:
// it answers `File` and records each name and filter it was opened with,
// as "<name> <filter>".
class ScriptedDrawingChooser final : public TakeoffFileChooser {
public:
    explicit ScriptedDrawingChooser(QString File) : m_file(std::move(File))
    {
        m_previous = TakeoffDialogServices::install(this);
    }
    ~ScriptedDrawingChooser() override { TakeoffDialogServices::install(m_previous); }
    ScriptedDrawingChooser(const ScriptedDrawingChooser&) = delete;
    ScriptedDrawingChooser& operator=(const ScriptedDrawingChooser&) = delete;
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString&, const QString& InitialName, const QString& Filter) override
    {
        asked << InitialName + u' ' + Filter;
        return m_file;
    }
    QStringList asked;

private:
    QString m_file;
    TakeoffFileChooser* m_previous = nullptr;
};
