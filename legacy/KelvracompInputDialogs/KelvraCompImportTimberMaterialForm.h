#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

namespace KelvracompInputDialogs {

// "Import timber material": the species of the database being edited and
// of another timber database side by side; a chosen species is copied to
// a new species or into an existing one.
class TFormImportTimberMaterialData : public QDialog {
    Q_OBJECT
public:
    TFormImportTimberMaterialData(QWidget* Parent, const QString& DataBaseSystemPath,
                                  const LegacyDialogs::DialogHost& Host);

    QString p_DataBaseSystemPath, p_SourceFile, p_SourcePath;
    QStringList p_SourList;
    QTableWidget *StringGridDestination = nullptr, *StringGridSource = nullptr;
    QPushButton *ButtonOpenFile = nullptr, *btnCopyToNew = nullptr, *btnCopyToExisting = nullptr, *OKBtn = nullptr,
                *CancelBtn = nullptr;

    const QStringList& DestinationList() const { return m_destination; }
    // The file chosen with "Open file": its folder is the source database.
    void SetSourceFile(const QString& File);
    void ButtonOpenFileClick();
    void ActionCopyToNewUpdate();
    void ActionCopyToExistingUpdate();
    void CopyData(bool SaveToNew);
    void SetStringGridDestData();
    void SetStringGridSourData();

private:
    void updateActions();
    QString selected(const QTableWidget* Grid) const;

    LegacyDialogs::DialogHost m_host;
    QStringList m_destination;
};

// The species form over the host; true when closed with OK.
bool ShowImportTimberMaterialForm(const QString& DataBaseSystemPath, const LegacyDialogs::DialogHost& Host);

} // namespace KelvracompInputDialogs
