#pragma once

#include "takeoff/dialogs/AddSheetingMaterialRules.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

// "Add/Edit Sheeting Material": the sheet materials, added by typing a
// new name, edited and deleted; the lists are saved when it closes.
class TAddSheetingMaterialDlg : public QDialog {
    Q_OBJECT
public:
    TAddSheetingMaterialDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                            const QString& OrigionalDataBaseSystemPath, bool UserList, QWidget* parent = nullptr);
    ~TAddSheetingMaterialDlg() override;

    QComboBox* SheetingMaterial = nullptr;
    QSpinBox* LengthEdit = nullptr;
    QSpinBox* WidthEdit = nullptr;
    QSpinBox* ThicknessEdit = nullptr;
    QWidget* ProductCodePanel = nullptr;
    QLineEdit* ProductCodeEdit = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* OkBtn = nullptr;

    SheetingMaterialFields fields() const;
    // Typing in the material box finished.
    void SheetingMaterialExit();
    void accept() override;

private:
    void showLoaded();

    AddSheetingMaterialRules m_rules;
    bool m_showing = false;
};

// True when closed with "Finished".
bool ShowAddSheetingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                                const QString& OrigionalDataBaseSystemPath, bool UserList);
