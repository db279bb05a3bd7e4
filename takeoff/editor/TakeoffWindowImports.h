#pragma once

#include "takeoff/editor/PlanImportServices.h"
#include "takeoff/editor/WallImportHelpers.h"

#include <memory>

class QWidget;
class TakeoffJobSession;

// The plan imports as the main window runs them: the open-file dialog of
// the program and the Define External Walls dialog.
class TakeoffWindowImportDialogs final : public PlanImportDialogs {
public:
    explicit TakeoffWindowImportDialogs(QWidget* Parent) : m_parent(Parent) {}
    QString chooseImportFile(const QString& InitialDir, const QString& Filter, const QString& DefaultExt) override;
    bool ShowDefineBraktonExtWallDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                                     const QString& OrigionalDataBaseSystemPath, QStringList& WallList,
                                     QStringList* ReferenceList, QStringList& BuildingList,
                                     bool FromBraktonFile) override;

private:
    QWidget* m_parent;
};

namespace TakeoffWindowImports {

// "description|patterns" as a file dialog filter ("description (patterns)").
QString dialogFilter(const QString& Filter);

// The import context of the window's session on floor CurrFloor, with the
// given dialogs and no converter; the window adds its control updates.
void fillContext(WallImportContext& Context, TakeoffJobSession& Session, int CurrFloor, PlanImportDialogs* Dialogs);

} // namespace TakeoffWindowImports
