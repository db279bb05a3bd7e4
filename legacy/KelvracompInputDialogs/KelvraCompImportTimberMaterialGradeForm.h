/*
 * Declares the form that picks which sizes or codes of a species to import, working from the names
 * and paths given to its constructor.
 */
#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace KelvracompInputDialogs {

// "Import timber material grade data" / "... manufactured code data".
class TFormImportTimberMaterialGradeData : public QDialog {
    Q_OBJECT
public:
    TFormImportTimberMaterialGradeData(QWidget* Parent, const QString& DataBaseSystemPath, const QString& SourceFile,
                                       const QString& SectionName, const QString& DesSectionName, bool SaveToNew);
    ~TFormImportTimberMaterialGradeData() override;

    QTableWidget *StringGridDestination = nullptr, *StringGridSource = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;
    void OKBtnClick();

private:
    // Defined in the source file; the form owns the object and deletes it in its destructor.
    struct Import;
    Import* m_import = nullptr;
};

} // namespace KelvracompInputDialogs
