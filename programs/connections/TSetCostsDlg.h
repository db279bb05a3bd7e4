#pragma once

#include "programs/connections/SetCostsRules.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

// "Set Costs": the costs of the brackets and nail boxes of one cost
// profile in a grid; the supplier's own staff choose or type the profile.
class TSetCostsDlg : public QDialog {
    Q_OBJECT
public:
    TSetCostsDlg(QWidget* parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                 const QString& OrigionalDataBaseSystemPath, int VanrUserID);

    QTableWidget* StringGrid2 = nullptr;
    QWidget* CostProfilePanel = nullptr;
    QComboBox* CostProfileSelect = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    SetCostsRules& rules() { return m_rules; }

    // The rows as the grid shows them now.
    QList<SetCostsRules::Row> shownRows() const;
    // Saves the grid into the current profile and closes with OK.
    void SaveBracketCosts();

private:
    void fillGrid();
    void profileChosen(bool byUser);

    SetCostsRules m_rules;
    bool m_filling = false;
};

// The Set Costs dialog, modal; true when closed with OK (the costs saved).
bool ShowSetCostsDlg(QWidget* parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, int VanrUserID);
