#pragma once

#include "takeoff/dialogs/WallPropertiesRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Wall Properties": type, side of the other face, load bearing, outline
// below, plate grade and (one internal wall) the length of the current
// wall, with a section of the chosen type.
class TShowWallPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    TShowWallPropertiesDlg(bool External, bool SeveralWalls, const QString& SystemPath,
                           const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, int Floor,
                           TTakeoffData& Job, QWidget* parent = nullptr);

    QComboBox* WallTypeSelect = nullptr;
    QGroupBox* WallPositionEdit = nullptr;
    QRadioButton* LeftTopSelect = nullptr;
    QRadioButton* RightBottomSelect = nullptr;
    QCheckBox* LoadBearingEdit = nullptr;
    QCheckBox* ShowOutLineBelow = nullptr;
    QLabel* WallLengthLabel = nullptr;
    QSpinBox* WallLengthEdit = nullptr;
    QComboBox* TopPlateGradeSelect = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    WallPropertiesRules& rules() { return m_rules; }
    WallPropertiesFields fields() const;
    void accept() override;

private:
    void drawSection();

    WallPropertiesRules m_rules;
};

// True when closed with OK; the current wall then holds the fields.
bool ShowShowWallPropertiesDlg(QWidget* Parent, bool External, bool SeveralWalls, const QString& SystemPath,
                               const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                               int Floor, TTakeoffData& Job);
