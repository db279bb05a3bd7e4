/*
 * Declares the dialog that edits one bracket's catalogue record: it loads on construction, and
 * values() feeds the check and save done in OkBtnClick.
 */
#pragma once

#include "programs/connections/NewConnectionRules.h"

#include <QDialog>

class ConnectionPictureBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QButtonGroup;
class QSpinBox;
class QTableWidget;
class TKXNumEdit;

// "Set A New Connection": the catalogue record of one bracket picture.
class TNewConnectionDlg : public QDialog {
    Q_OBJECT
public:
    TNewConnectionDlg(QWidget* Parent, const QString& SystemPath, const QString& FName);

    // The widgets are owned by Qt's parent chain, so none of these pointers is to be deleted.
    ConnectionPictureBox* Image1 = nullptr;
    QLineEdit* NameEdit = nullptr;
    QSpinBox* Bracketsperboxedit = nullptr;
    QSpinBox* BracketDepthMinEdit = nullptr;
    QSpinBox* BracketDepthMaxEdit = nullptr;
    QSpinBox* BracketWidthMinEdit = nullptr;
    QSpinBox* BracketWidthMaxEdit = nullptr;
    TKXNumEdit* CapacityFactor1Edit = nullptr;
    TKXNumEdit* CapacityFactor2Edit = nullptr;
    TKXNumEdit* CapacityFactor3Edit = nullptr;
    QLineEdit* KodrelProductNumberEdit = nullptr;
    // The button ids equal the record's mounting type, 0 to 2.
    QButtonGroup* BracketMountingSelect = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    // Floats over the current type cell of StringGrid1; hidden otherwise.
    QComboBox* NailAndScrewLabels = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QPushButton* DefineNailAndScrewBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    NewConnectionRules::TBracketValues values() const;
    // Closes the dialog only when the check and the save both succeed, or when the picture is
    // gone.
    void OkBtnClick();

private:
    void fillKinds();
    void cellSelected(int Row, int Column);
    // Raises the maximum depth to the minimum when it is lower.
    void depthLeft();

    QString m_systemPath;
    // The picture's file name, which is also the key for loading the record.
    QString m_fname;
};

// The bracket editor for picture FName; true when closed with OK.
bool ShowNewConnectionDlg(QWidget* Handle, const QString& SystemPath, const QString& FName);
