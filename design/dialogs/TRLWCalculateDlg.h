/*
 * Declares a dialog that keeps its working state between events: the caller's design data, a list
 * of variable names, the calculated walls and the last drawn sketch. The design data and the
 * results list are held by reference, so both must outlive the dialog. The controls are public
 * pointers that start null.
 */
#pragma once

#include "design/dialogs/RLWCalculateRules.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TDesignData;

// "RLW Calculator": the roof load widths of the supporting walls, with a
// sketch of the roof section. The widths go back into picture fields of
// the caller (the variables list).
class TRLWCalculateDlg : public QDialog {
    Q_OBJECT
public:
    TRLWCalculateDlg(QWidget* Parent, TDesignData& DesignData, const QStringList& Variables, QStringList& Results);

    QComboBox* SelRoofTypeEdit = nullptr;
    QFrame* NonCouplePanel = nullptr;
    QComboBox* NonCoupleSelect = nullptr;
    QFrame* CombinationPanel = nullptr;
    QComboBox* CombinationSelect = nullptr;
    QFrame* CoupleRoofPanel = nullptr;
    QSpinBox* NoUnderPurlinEdit = nullptr;
    QCheckBox* IsRidgeStructedSelect = nullptr;
    QSpinBox* SpanEdit = nullptr;
    QDoubleSpinBox* PitchEdit = nullptr;
    QSpinBox* LHEaveEdit = nullptr;
    QSpinBox* RHEaveEdit = nullptr;
    QLabel* RHEaveLabel = nullptr;
    QLabel* BuildingImage = nullptr;
    QLabel* WallALabel = nullptr;
    QLabel* WallBLabel = nullptr;
    QLabel* WallCLabel = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* AcceptWallABtn = nullptr;
    QPushButton* AcceptWallBBtn = nullptr;
    QPushButton* AcceptWallCBtn = nullptr;
    QPushButton* AcceptBtn = nullptr;
    QComboBox* WallAVariableSelect = nullptr;
    QComboBox* WallBVariableSelect = nullptr;
    QComboBox* WallCVariableSelect = nullptr;
    QPushButton* CanvelBtn = nullptr;

    // the sketch as last drawn
    const QImage& sketch() const { return m_sketch; }

private:
    // Const, so reading the settings cannot alter the dialog's own members, such as the stored
    // walls or sketch.
    RLWSettings currentSettings() const;
    void applyPanels();
    void recalculate();
    void acceptWall(int Width);
    void AcceptBtnClick();

    TDesignData& m_design;
    // A copy, unlike m_results below: a later change to the caller's list does not show here.
    QStringList m_variables;
    // The caller's own list. Whatever is written through it is in the caller's hands at once, even
    // if the dialog is cancelled afterwards.
    QStringList& m_results;
    RLWWalls m_walls;
    QImage m_sketch;
    // Starts true, so the object already counts as being set up before the constructor's body
    // runs.
    bool m_settingUp = true;
};

bool ShowRLWCalculateDlg(QWidget* Owner, TDesignData& DesignData, const QStringList& Variables,
                         QStringList& Results);
