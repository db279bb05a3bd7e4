#pragma once

#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelSectionSizeForm.h"

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

namespace KelvracompInputDialogs {

// The source materials in the order offered: those missing from the
// destination (names compared without regard to case) first, each group
// alphabetical without regard to case.
QStringList orderSourceMaterials(const QStringList& Source, const QStringList& Destination);

// "Import steel sections": materials of another steel data base copied to
// a new material or into an existing one of the same shape.
class TFormImportSteelSectionData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormImportSteelSectionData(QWidget* parent = nullptr);

    void FormShow();
    void openSourceFile(const QString& FileName);
    void SetStringGridDestData();
    void SetStringGridSourData();
    bool canCopyToExisting() const;
    bool canCopyToNew() const;
    // Copies from the size file chosen; true when the size form closed with OK.
    bool CopyData(bool ToNew, const QString& SizeFile);

    QString p_DataBaseSystemPath;
    QString p_SourceFile;
    QStringList p_SourList;
    QTableWidget* StringGridDestination = nullptr;
    QTableWidget* StringGridSource = nullptr;
    QPushButton* btnCopyToExisting = nullptr;
    QPushButton* btnCopyToNew = nullptr;

private:
    void updateActions();
    QStringList m_destinationNames;
};

} // namespace KelvracompInputDialogs
