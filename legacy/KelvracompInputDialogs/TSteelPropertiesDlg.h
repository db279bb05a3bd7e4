/*
 * Declares a Qt dialog whose numeric editors, captions and unit labels are held in three arrays of
 * equal length, SteelEditorCount. A SteelEditor enumerator is turned into an array index, so
 * callers ask for an editor by meaning rather than by widget name. The widget pointers are public
 * and begin as null.
 */
#pragma once

#include "legacy/KelvracompInputDialogs/KelvraCompSteelDlg.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TKXNumEdit;

namespace KelvracompInputDialogs {

// "Steel Properties": the editor of the steel section data base. Each
// shown size is saved (after a question) when the user moves to another
// size or material, starts a new one or presses OK.
class TSteelPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TSteelPropertiesDlg(QWidget* parent = nullptr);

    // Overrides the virtual QDialog::accept, so a button connected to that slot arrives here
    // first.
    void accept() override;

    void FormShow();
    void MembSelectEditClick();
    void SectionEditClick(bool ByUser);
    void SetDisplayLabels();
    void SetDisplay();
    bool StoreData();
    bool ValidateInputData(bool ShowMessages);
    bool CalcSectionProperties(const QString& Name);
    void DrawCrossSection();
    void btnCalculateClick();
    void NewTypeBtnClick();
    void NewSizeBtnClick();
    void EraseSizeBtnClick();
    void EraseTypeBtnClick();
    void btnImportMaterialClick();
    void btnImportClick();
    void btnPrintClick();
    void btnSotyByClick();

    // The enumerator's numeric value is the index, so SteelEditor must keep running from 0 to
    // SteelEditorCount - 1. The result is null until that slot has been filled.
    TKXNumEdit* editor(SteelEditor Editor) const { return m_editors[static_cast<std::size_t>(Editor)]; }
    bool editorShown(SteelEditor Editor) const;

    QComboBox* MembSelectEdit = nullptr;
    QComboBox* SectionEdit = nullptr;
    QLineEdit* SectEdit = nullptr;
    QLineEdit* EditSectionType = nullptr;
    QTableWidget* GradeGridEdit = nullptr;
    QLabel* CrossSectionImage = nullptr;
    QPushButton* btnCalculate = nullptr;
    QPushButton* OKBtn = nullptr;

    TSaveInitialData p_SaveInitialData;

private:
    QPushButton* button(const char* name, const QString& caption, const QString& hint);
    SteelSizeInput shownInput() const;
    void gradeCell(int Row, int Column, const QString& Text);
    QString gradeText(int Row, int Column) const;
    void reloadSizes();

    // The empty braces set every slot to null.
    std::array<TKXNumEdit*, SteelEditorCount> m_editors {};
    std::array<QLabel*, SteelEditorCount> m_labels {};
    std::array<QLabel*, SteelEditorCount> m_units {};
    SteelEditorLayout m_layout;
};

} // namespace KelvracompInputDialogs
