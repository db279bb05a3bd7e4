#pragma once

#include "takeoff/dialogs/NumberOfFloorsRules.h"

#include <QDialog>

class QPushButton;
class QSpinBox;
class QTableWidget;
class TTakeoffData;

// "Number Of Floors": how many floors the job has, and each floor's label,
// floor plan and sub-floor flags in a grid.
class TNumberOfFloorsDlg : public QDialog {
    Q_OBJECT
public:
    TNumberOfFloorsDlg(TTakeoffData& Job, const QString& FPath, const QString& FName, QWidget* parent = nullptr);

    QSpinBox* NumFloorsEdit = nullptr;
    QTableWidget* FloorNameGrid = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void accept() override;

private:
    void showRows();

    TTakeoffData& m_job;
    QString m_path;
    QString m_name;
    NumberOfFloorsRules m_rules;
    bool m_filling = false;
};

// True when closed with OK (the job then holds the new floors).
bool ShowNumberOfFloorsDlg(QWidget* Parent, TTakeoffData& Job, const QString& FPath, const QString& FName);
