#pragma once

#include <QDialog>
#include <QStringList>

class QTableWidget;

namespace KelvracompInputDialogs {

// "Import steel section size data": the ticked sizes of one source size
// file copied into the destination.
class TFormImportSteelSectionSizeData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormImportSteelSectionSizeData(QWidget* parent = nullptr);

    void FormShow();
    void accept() override;

    QString p_DataBaseSystemPath;
    QString p_SourceFile;
    QString p_SectionName;
    QString p_SectionSourceFile;
    QString p_DesSectionName;
    bool p_SaveToNew = false;
    QString p_FileLetters;
    QStringList p_DestList;
    QStringList p_SourList;
    QTableWidget* StringGridDestination = nullptr;
    QTableWidget* StringGridSource = nullptr;
};

} // namespace KelvracompInputDialogs
