#pragma once

#include <QDialog>
#include <QSize>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class TKXNumEdit;
class TLumoraSystemData;

// "System Data": the suite settings every program shares (printing,
// autosave, the update check, the minimum nails of order schedules, the
// shared database folder and the order-file folder).
class TLumoraSystemDataDlg : public QDialog {
    Q_OBJECT
public:
    TLumoraSystemDataDlg(QWidget* Parent, TLumoraSystemData& SystemData, const QString& SystemPath,
                         bool ShowOrderLocation);

    QTableWidget* MinNumNailsSelect() const { return m_nails; }
    QString DataBasePath() const { return m_dataBasePath; }

    void accept() override;
    void SelectDataBasePathBtnClick();
    void SetAsSystemPathBtnClick();
    void SelectOrdanoLocationBtnClick();

private:
    void FormShow();
    void updateLabels();

    TLumoraSystemData& m_data;
    QString m_systemPath;
    QString m_dataBasePath;
    QString m_orderLocation;
    QCheckBox* m_printColor = nullptr;
    QCheckBox* m_spellCheck = nullptr;
    QCheckBox* m_showCost = nullptr;
    QSpinBox* m_numCols = nullptr;
    QCheckBox* m_postByOthers = nullptr;
    QCheckBox* m_printToScale = nullptr;
    QSpinBox* m_printScale = nullptr;
    QCheckBox* m_bracketsAsBoxes = nullptr;
    QCheckBox* m_showElevations = nullptr;
    QCheckBox* m_autoSave = nullptr;
    QSpinBox* m_autoSaveDelay = nullptr;
    QCheckBox* m_checkForUpdates = nullptr;
    QSpinBox* m_updateDays = nullptr;
    QCheckBox* m_cuttingLength = nullptr;
    TKXNumEdit* m_costIncrease = nullptr;
    QTableWidget* m_nails = nullptr;
    QLabel* m_dataBaseLabel = nullptr;
    QGroupBox* m_orderPanel = nullptr;
    QLabel* m_orderLabel = nullptr;
};

namespace SystemDataRules {

// The nail grid's size for Rows descriptions: 193 x 176 with more than 9
// (room for the scroll bar), else 175 wide and Rows x 19 + 5 high.
QSize NailGridSize(int Rows);

// The database files copied into a new database folder.
QStringList DataBaseCopyFiles();

inline const QString CopyDataBaseQuestion = QStringLiteral(
    "The selected database path does not exist. Do you wish for the program to copy the database information from "
    "the program directory to the database path now?");

// Whether choosing Folder asks to copy the database: it holds no
// "WallOrder.DTA" and is not the program folder.
bool AsksToCopyDataBase(const QString& Folder, const QString& SystemPath);

// Copies the database files and "COST PROFILES/" of the program folder
// into Folder (created), never over a file already there; files missing in
// the program folder are skipped. A failed copy or folder creation is
// reported; false then.
bool CopyDataBase(const QString& SystemPath, const QString& Folder);

} // namespace SystemDataRules

// True on OK, the settings then holding the new values.
bool ShowSystemDataDlg(QWidget* Parent, TLumoraSystemData& SystemData, const QString& SystemPath,
                       bool ShowOrderLocation);
