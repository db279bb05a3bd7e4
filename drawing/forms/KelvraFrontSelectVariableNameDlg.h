#pragma once

#include "drawing/forms/KelvraFrontSelectVariableNameRules.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class KelvraFrontDataSource;
class TKelvraFrontData;

// "Select Variable To Insert": picks the report data source a report
// table shows.
class TSelectVariableNameDlg : public QDialog {
public:
    TSelectVariableNameDlg(TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
                           QWidget* AParent = nullptr);

    KelvraFrontSelectVariableNameRules& rules() { return m_rules; }

    QListWidget* VariableList;
    QLabel* SelectedLabel;
    QPushButton* SelectBtn;
    QPushButton* CancelBtn;

private:
    void VariableListClick();
    KelvraFrontSelectVariableNameRules m_rules;
};

// The source picked, or none when the picker was cancelled or nothing was
// selected.
KelvraFrontDataSource* ShowSelectVariableNameDlg(TKelvraFrontData& AKelvraFrontData,
                                                 const QString& ADatabaseSystemPath, QWidget* AParent = nullptr);
