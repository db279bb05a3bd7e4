#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QComboBox;
class QSpinBox;
class QTableWidget;

namespace KelvracompInputDialogs {

// A cost of c $/m adjusted by Percent per cent, as the table shows it (2
// decimals).
QString adjustedSteelCost(const QString& Cost, int Percent);

// "Set Steel Costs": the $/m of every size of one material at a time; a
// material's costs are stored when another is chosen and on OK.
class TSetSteelCostDlg : public QDialog
{
    Q_OBJECT

public:
    TSetSteelCostDlg(const QString& SteelPath, QWidget* parent = nullptr);
    void accept() override;

    void SteelSectionSelectChange();
    void AdjustBtnClick();
    void SaveData();

    QComboBox* SteelSectionSelect = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QSpinBox* AdjustEdit = nullptr;

private:
    QString m_steelPath;
};

bool ShowSetSteelCostDlg(const LegacyDialogs::DialogHost& Host, const QString& SteelPath);

} // namespace KelvracompInputDialogs
