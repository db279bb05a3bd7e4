#pragma once

#include "legacy/KelvracompInputDialogs/KelvraCompSteelDlg.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace KelvracompInputDialogs {

// The sizes of one steel material read from a comma-separated spreadsheet
// file: which column feeds which field (the linkage), multipliers and
// constants, the rows as they will be stored, and the store itself.
namespace SteelImport {

constexpr int FieldCount = 46;
enum class FieldKind { Text, Whole, Real, WholeStored };
struct Field {
    const char* name;
    FieldKind kind;
    int textLength; // text fields
};
// Fields 1 to 46 (index 0 to 45).
const Field& field(int Number);
QString fieldName(int Number, SteelType Type);
bool isTextField(int Number);
// The field numbers a shape does not offer.
QVector<int> hiddenFields(SteelType Type);

struct Link {
    QString source;   // the linked column's name, empty when not linked
    QString mult;
    QString sourceRow; // the linked column's number (1 = first), empty when not linked
    QString add;
};
using Linkage = QVector<Link>; // FieldCount entries
Linkage defaultLinkage();
void unlink(Link& L, int Number);

// The source file's name with its last three characters replaced.
QString besideFile(const QString& SourceFile, const QString& Extension);

// One name per column of the first heading record, each heading word
// followed by a blank ("Depth mm ").
QStringList sourceNames(const QList<QStringList>& Records, int RowsIgnore, int RowHeading);

struct LinkageSettings {
    QString fontName;
    int rowsIgnore = 0;
    int rowHeading = 1;
};
bool writeLinkage(const QString& FileName, const Linkage& Links, const LinkageSettings& Settings,
                  QString* Error = nullptr);
// Links from the file (all unlinked when it is missing); the settings of
// its first line where they are whole numbers.
Linkage readLinkage(const QString& FileName, LinkageSettings& Settings);

// The data rows: one per record after the ignored and heading rows, 46
// cells each, linked items times Mult (depth and width rounded, halves to
// even), unlinked fields their Add.
QVector<QStringList> importRows(const QList<QStringList>& Records, int RowsIgnore, int RowHeading,
                                const Linkage& Links);

// Stores the rows into the material (grade fields into Grade 0..2), each
// over the stored size of its name or a new one; every row is checked
// first, and nothing is stored when a cell of a numeric field is no
// number (Error says which). The size file is written once.
bool storeRows(const QString& Path, const QString& Material, const QVector<QStringList>& Rows, int Grade,
               QString* Error);

} // namespace SteelImport

// "Import Steel Data": the spreadsheet import of one material.
class TFormImportSteelData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormImportSteelData(QWidget* parent = nullptr);

    void FormShow();
    void accept() override;

    void readSourceFile(const QString& FileName);
    void SetStringGridSourceData();
    void SetStringGridOriginalData();
    void link(int DestinationRow, int SourceRow);
    // A source name dropped on a destination row links as a double click
    // does; false when no source row has that name.
    bool dropSourceName(int DestinationRow, const QString& Name);
    void btnClearClick();
    void btnClearAllClick();
    void btnImportDataClick();
    bool SaveLinkageData();
    void ImportLinkageData(const QString& FileName);
    void copySelection();
    void pasteClipboard();

    QString p_DataBaseSystemPath;
    QString p_CurrSectionName;
    TSaveInitialData p_SaveInitialData;
    SteelType p_CurrSteelTypeMark = NotDef;

    QTableWidget* StringGridDest = nullptr;
    QTableWidget* StringGridSource = nullptr;
    QTableWidget* StringGridData = nullptr;
    QTableWidget* StringGridOriginalData = nullptr;
    QTabWidget* Pages = nullptr;
    QRadioButton* rgGrade[3] {};
    QSpinBox* SpinEditRowsIgnore = nullptr;
    QSpinBox* SpinEditRowHeading = nullptr;
    QLineEdit* EditBtnSourceFile = nullptr;
    QLabel* LabelBitmapFileName = nullptr;
    QLabel* CrossSectionImage = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    int dropTarget(const QPoint& Position) const;
    SteelImport::Linkage linkage() const;
    void showLinkage(const SteelImport::Linkage& Links);
    QString sourceFile() const;
    QList<QStringList> m_records;
};

} // namespace KelvracompInputDialogs
