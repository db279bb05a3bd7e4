#pragma once

#include "design/dialogs/SetTimberCostsRules.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QFrame;
class QPushButton;
class QTableWidget;

// "Set Timber Costs": the prices of a cost profile, item by item. There
// is no Cancel: the grid is saved before every change and on OK; closing
// by the title bar with unsaved edits asks whether to save them.
class TSetTimberCostsDlg : public QDialog {
    Q_OBJECT
public:
    TSetTimberCostsDlg(QWidget* Parent, const QString& SystemPath, const QString& WorkingDataPath,
                       TLumoraClientdata& ClientData, const QString& SharedDataPath);

    // Folders and lists; false when the profile list could not be made.
    bool FormShow();

    QFrame* CostProfilePanel = nullptr;
    QComboBox* CostProfileList = nullptr;
    QComboBox* TimbList = nullptr;
    QFrame* GradePanel = nullptr;
    QComboBox* GradeSelect = nullptr;
    QTableWidget* CostGrid = nullptr;
    QPushButton* CalculateCostsBtn = nullptr;
    QPushButton* OKBtn = nullptr;

    SetTimberCostsRules& rules() { return m_rules; }

    // the cube rate's input box; tests replace it (nullopt: cancelled)
    using RateAsker = std::function<std::optional<QString>(const QString& Title)>;
    void setRateAsker(RateAsker A) { m_askRate = std::move(A); }

protected:
    void reject() override;

private:
    // a cell chosen in the grid: column 0 (the item names) is refused
    void CostGrid_SelectCell(int ACol, int ARow);
    void CalculateCostsBtnClick();
    void showGrid();
    void showLists();
    void itemOrProfileChosen();
    void sizeGrid();

    SetTimberCostsRules m_rules;
    RateAsker m_askRate;
    bool m_updating = false;
    int m_selectedColumn = -1;
};

bool ShowSetTimberCostsDlg(QWidget* Owner, const QString& SystemPath, const QString& WorkingDataPath,
                           TLumoraClientdata& ClientData, const QString& SharedDataPath);
