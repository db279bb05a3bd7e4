/*
 * Declares a dialog that picks one source floor from a list and, through two groups of check
 * boxes, the kinds of floor and sub-floor data to take from it. The target floor and the job
 * context are fixed when the dialog is built. The two groups are read through separate functions
 * returning separate value types, so a kind present in both, such as leaders or toilets, has its
 * own box in each. Because source() reports a missing selection as 0, callers have to treat 0 as
 * no floor.
 */
#pragma once

#include "takeoff/dialogs/CopyFloorDataRules.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// "Copy Data From": chosen kinds of another floor's data copied onto the
// current floor, replacing what it holds.
class TCopyFloorDataDlg : public QDialog {
    Q_OBJECT
public:
    TCopyFloorDataDlg(const TakeoffDialogContext& Context, int TargetFloor, QWidget* parent = nullptr);
    ~TCopyFloorDataDlg() override;

    QListWidget* SelectLevelEdit = nullptr;
    QGroupBox* CopyFloorDataBox = nullptr;
    QGroupBox* CopySubFloorDataBox = nullptr;
    QCheckBox* CopyExternalSelect = nullptr;
    QCheckBox* CopyInternalSelect = nullptr;
    QCheckBox* CopyFloorJoistsSelect = nullptr;
    QCheckBox* CopyFloorBeamSelect = nullptr;
    QCheckBox* CopyLintelsSelect = nullptr;
    QCheckBox* CopyPostsSelect = nullptr;
    QCheckBox* CopyServicesSelect = nullptr;
    QCheckBox* CopyConstructionSelect = nullptr;
    QCheckBox* CopyLeadersSelect = nullptr;
    QCheckBox* CopyDimensionLinesSelect = nullptr;
    QCheckBox* CopyToilets = nullptr;
    QCheckBox* CopyFloorSheets = nullptr;
    QCheckBox* CopyAdditionalItems = nullptr;
    QCheckBox* CopySubFloorBuildingExtents1 = nullptr;
    QCheckBox* CopySubFloorIntWalls = nullptr;
    QCheckBox* CopySubFloorBearers1 = nullptr;
    QCheckBox* CopySubFloorJoists1 = nullptr;
    QCheckBox* CopySubFloorPosts1 = nullptr;
    QCheckBox* CopySubFloorLeaders1 = nullptr;
    QCheckBox* CopyDimensionLinesSelect1 = nullptr;
    QCheckBox* CopySubFloorConstructionLines1 = nullptr;
    QCheckBox* CopySubFloorToilets = nullptr;
    QCheckBox* CopySubFloorFloorSheets = nullptr;
    QCheckBox* CopySubFloorAdditionalItems = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The floor of the selected entry; 0 when none.
    int source() const;
    // Virtual in QDialog, so a call through a base pointer also lands here. The dialog stays open
    // until the base class closes it.
    void accept() override;

private:
    void sourceChosen();
    CopyFloorBox floorChecks() const;
    CopySubFloorBox subFloorChecks() const;

    CopyFloorDataRules m_rules;
    QList<int> m_floors;
};

// True when closed with OK.
bool ShowCopyFloorDataDlg(QWidget* Parent, const TakeoffDialogContext& Context, int TargetFloor);
