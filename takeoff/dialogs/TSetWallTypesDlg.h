#pragma once

#include "takeoff/dialogs/SetWallTypesRules.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Set User Defined Wall Types": the wall types of one wall type file,
// each saved as soon as the user moves to another, deletes one or presses
// OK. There is no Cancel; the close box leaves the type being edited
// unsaved.
class TSetWallTypesDlg : public QDialog {
    Q_OBJECT
public:
    TSetWallTypesDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, bool DefaultList, QWidget* parent = nullptr);

    QComboBox* WallNameEdit = nullptr;
    QRadioButton* ExternalSelect = nullptr;
    QRadioButton* InternalSelect = nullptr;
    QGroupBox* ExternalPanel = nullptr;
    QRadioButton* SingleSkinSelect = nullptr;
    QRadioButton* DoubleSkinSelect = nullptr;
    QWidget* DoubleSkinPanel = nullptr;
    QWidget* SingleSkinPanel = nullptr;
    QGroupBox* InternalPanel = nullptr;
    QSpinBox* DoubleExternalThickEdit = nullptr;
    QSpinBox* CavityEdit = nullptr;
    QSpinBox* DoubleInternalThickEdit = nullptr;
    QSpinBox* SingleThickEdit = nullptr;
    QSpinBox* InternalThickEdit = nullptr;
    QComboBox* TopPlateGradeSelect = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* OkBtn = nullptr;

    const SetWallTypesRules& rules() const { return m_rules; }
    // What the controls hold.
    WallTypeValues fields() const;
    // Leaving the name box: the typed or chosen name is loaded.
    void WallNameEditExit();

    void accept() override;

private:
    void fill();
    void showLoaded();
    void showPanels();

    SetWallTypesRules m_rules;
    bool m_showing = false;
};

// True when the editor was closed with OK.
bool ShowSetWallTypesDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                         const QString& OrigionalDataBaseSystemPath, bool DefaultList);
