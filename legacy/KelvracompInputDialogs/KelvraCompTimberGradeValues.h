/*
 * Declares the dialog for editing one grade's strength figures and the function that shows it over
 * a host. Path, species and grade are fixed at construction, so an instance belongs to one grade.
 * The edits are public members, and values() returns the figures as a GradeValues, the struct type
 * of the rules header.
 */
#pragma once

#include "legacy/KelvracompInputDialogs/TimberGradeValuesRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

#include <array>

// Forward declarations are enough here because the widgets appear only as pointers and references
// to them; a source that uses one must include its header.
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class TKXNumEdit;

namespace KelvracompInputDialogs {

// "Timber Grade": the working-stress and limit-state properties of one
// grade, the species' capacity factors, density and moisture.
class TTimberGradeValuesDlg : public QDialog {
    Q_OBJECT
public:
    TTimberGradeValuesDlg(QWidget* Parent, const QString& Path, const QString& Species, const QString& Grade,
                          const LegacyDialogs::DialogHost& Host);

    QLabel* GradeLabel = nullptr;
    QTabBar* TabSet1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    TKXNumEdit *FBEdit = nullptr, *FTEdit = nullptr, *FSEdit = nullptr, *FCEdit = nullptr, *FPEdit = nullptr,
               *FSJEdit = nullptr;
    QComboBox *SGEdit = nullptr, *SGLSEditSW = nullptr;
    TKXNumEdit *FBLSEditSW = nullptr, *FTLSEditSW = nullptr, *FSLSEditSW = nullptr, *FCLSEditSW = nullptr,
               *FPLSEditSW = nullptr, *FSJLSEditSW = nullptr;
    // The HW set has no FP or FSJ edit, so code that walks both sets in step has to stop after FC.
    TKXNumEdit *FBLSEditHW = nullptr, *FTLSEditHW = nullptr, *FSLSEditHW = nullptr, *FCLSEditHW = nullptr;
    QLabel *SoftWoodLabel = nullptr, *HardWoodLabel = nullptr, *ReferLabel = nullptr, *ChiLabel = nullptr;
    // [case][F'b, F't, F's, F'c, F'p, F'sj]
    std::array<std::array<TKXNumEdit*, 6>, 3> PhiEdits{};
    TKXNumEdit *EEdit = nullptr, *GEdit = nullptr;
    QSpinBox *DensityEdit = nullptr, *MoistureEdit = nullptr;
    QPushButton *ModifyBtn = nullptr, *CancelBtn = nullptr;

    void TabSet1Click();
    void SGLSEditSWClick(QComboBox* Box);
    void ModifyBtnClick();
    TimberGradeValuesRules::GradeValues values() const;

private:
    void FormShow();

    QString m_path, m_species, m_grade;
    // Held by value, so the caller's DialogHost object need not outlive the dialog.
    LegacyDialogs::DialogHost m_host;
    bool m_as1720 = false;
};

bool ShowTimberGradeValuesDlg(const QString& Path, const QString& Species, const QString& Grade,
                              const LegacyDialogs::DialogHost& Host);

} // namespace KelvracompInputDialogs
