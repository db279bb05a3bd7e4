#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace KelvracompInputDialogs {

// The 45 headings of the export (columns 2 to 46 of the table: the size's
// name, its dimensions and properties and its first grade).
QStringList steelExportHeadings();

// "Print Steel Data": every size of one material in a table, saved as a
// comma-separated file.
class TFormPrintSteelData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPrintSteelData(QWidget* parent = nullptr);

    void FormShow();
    void cbSectionTypeChange();
    void btnSaveClick();
    // Writes the heading row and every table row (ticked or not) to
    // FileName; false (after a message) when it cannot be written.
    bool saveTo(const QString& FileName);

    QString p_DataBaseSystemPath;
    QComboBox* cbSectionType = nullptr;
    QLineEdit* ebStellType = nullptr;
    QTableWidget* StringGridData = nullptr;
};

} // namespace KelvracompInputDialogs
