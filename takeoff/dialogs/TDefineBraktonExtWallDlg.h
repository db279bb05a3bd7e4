#pragma once

#include "takeoff/dialogs/DefineBraktonExtWallRules.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Define External Walls": the buildings of an import drawn one at a time,
// each wall line given an external wall type by a click or all at once.
class TDefineBraktonExtWallDlg : public QDialog {
    Q_OBJECT
public:
    TDefineBraktonExtWallDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                             const QString& OrigionalDataBaseSystemPath, QStringList& BuildingList,
                             QStringList* ReferenceList, QStringList& WallList, bool AskReference,
                             QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    QWidget* Image1 = nullptr;
    QComboBox* WallTypeSelect = nullptr;
    QGroupBox* ReferenceLineSelect = nullptr;
    QRadioButton* OutsideOfFrameSelect = nullptr;
    QRadioButton* OutsideOfBuildingSelect = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    DefineBraktonExtWallRules& rules() { return m_rules; }
    const QList<DefineBraktonExtWallRules::DrawnLine>& drawn() const { return m_drawn; }
    // A click on the picture at Pixel.
    void Image1Click(const QPoint& Pixel);
    void accept() override;
    void reject() override;

private:
    void drawSelected();
    int reference() const;

    QStringList& m_buildingList;
    QStringList* m_referenceList;
    QStringList& m_wallList;
    DefineBraktonExtWallRules m_rules;
    QList<DefineBraktonExtWallRules::DrawnLine> m_drawn;
};

// True when closed with OK; WallList then holds each line's type and side.
bool ShowDefineBraktonExtWallDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                                 const QString& OrigionalDataBaseSystemPath, QStringList& BuildingList,
                                 QStringList* ReferenceList, QStringList& WallList, bool AskReference);
