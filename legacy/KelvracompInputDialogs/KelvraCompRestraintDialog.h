/*
 * Gathers restraint input for one member in a modal-style Qt form whose widgets are public
 * members, so code outside the class can read and set them. ApplyRules keeps the widgets' state in
 * step with the choices, TopSpacingExit refreshes the bottom candidates, and Entries hands the
 * form's content over as one value for the rules code. The member and settings are held by
 * reference, so an accepted edit lands in the caller's objects.
 */
#pragma once

#include "legacy/KelvracompInputDialogs/RestraintRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

// Forward declarations are enough for types used here only through pointers and references. The
// two included headers are needed in full because DialogHost and TopSpacings are stored by value.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TKelvraSystemData;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Restraints": the lateral restraints of the current member, its G13
// values and the marks or models that restrain it; writes both restraint
// records on OK only after every check passed.
class TKelvraCompRestraintDlg : public QDialog {
    Q_OBJECT
public:
    // MemberData and ProgramData are kept as references, so both must outlive the dialog; Host and
    // ModelPath are copied.
    TKelvraCompRestraintDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, const QString& ModelPath,
                            TKelvracompData& MemberData, TKelvraSystemData& ProgramData);

    QComboBox* TopRestraintEdit = nullptr;
    QComboBox* BottomRestraintEdit = nullptr;
    QComboBox* XAxisRestraintEdit = nullptr;
    QComboBox* YAxisRestraintEdit = nullptr;
    QRadioButton* ConstantCenters = nullptr;
    QRadioButton* DiscreteLocations = nullptr;
    QWidget* ConstantCentersPanel = nullptr;
    QWidget* DiscreteLocationsPanel = nullptr;
    QRadioButton* TopDefineLocations = nullptr;
    QRadioButton* TopPurlinBridging = nullptr;
    QWidget* TopRestLocationPanel = nullptr;
    QWidget* TopPurlinPanel = nullptr;
    QRadioButton* TopRestraintSpacingSelect = nullptr;
    QRadioButton* TopRestraintLocationsSelect = nullptr;
    // The spacing fields are spin boxes, so they yield a number within their range whatever is
    // typed, while the unique locations are free text.
    QDoubleSpinBox* TopLeftOffSetEdit = nullptr;
    QDoubleSpinBox* TopLeftEndSpacingEdit = nullptr;
    QDoubleSpinBox* TopInternalSpacingEdit = nullptr;
    QDoubleSpinBox* TopRightEndSpacingEdit = nullptr;
    QDoubleSpinBox* TopRightOffSetEdit = nullptr;
    QLineEdit* TopUniqueLocationsEdit = nullptr;
    QComboBox* TopLocationProfileSelect = nullptr;
    QSpinBox* TopNumberBridgingSelect = nullptr;
    QCheckBox* TopSpanslappedSelect = nullptr;
    QRadioButton* BottomDefineLocations = nullptr;
    QRadioButton* BottomPurlinBridging = nullptr;
    QWidget* BottomRestLocationPanel = nullptr;
    QWidget* BottomPurlinPanel = nullptr;
    QRadioButton* AtTopRestraintLocationsSelect = nullptr;
    QRadioButton* BottomLocationsSelect = nullptr;
    QListWidget* BottomRestraintLocationsSelect = nullptr;
    QLineEdit* BottomUniqueLocationsEdit = nullptr;
    QComboBox* BottomLocationProfileSelect = nullptr;
    QSpinBox* BottomNumberBridgingSelect = nullptr;
    QCheckBox* BottomSpanslappedSelect = nullptr;
    // Line edits hold plain text, so a G13 value has to be converted before it can be used as a
    // number.
    QLineEdit* G13XAxisEdit = nullptr;
    QLineEdit* G13YAxisEdit = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* G13XEqnStr = nullptr;
    QLineEdit* G13YEqnStr = nullptr;
    QRadioButton* rbTopFromMark = nullptr;
    QRadioButton* rbTopFromModel = nullptr;
    QComboBox* cbTopRestraintMark = nullptr;
    QComboBox* cbModelTypeT = nullptr;
    QComboBox* cbModelMarksT = nullptr;
    QRadioButton* rbBottomFromMark = nullptr;
    QRadioButton* rbBottomFromModel = nullptr;
    QComboBox* cbBottomRestraintMark = nullptr;
    QComboBox* cbModelTypeB = nullptr;
    QComboBox* cbModelMarksB = nullptr;
    QCheckBox* RetraintsAtPointsofCFSelect = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void OkBtnClick();
    // The enable and visibility rules.
    void ApplyRules();
    // Rebuilds the bottom candidates when a spacing or the top unique text
    // changed since the last time.
    void TopSpacingExit();
    // Takes both combos as arguments, so one routine can serve the top pair and the bottom pair.
    void SetModelMarks(QComboBox* TypeCombo, QComboBox* ModelCombo);
    // Const and returned by value: the result is a snapshot that does not follow later edits.
    RestraintRules::RestraintEntries Entries() const;

private:
    void FormShow();
    void SetBottomRestraintLocationsDIsplay();

    LegacyDialogs::DialogHost m_host;
    QString m_modelPath;
    TKelvracompData& m_member;
    TKelvraSystemData& m_settings;
    // State from the previous rebuild, which TopSpacingExit needs to tell a real change from
    // merely leaving a field.
    RestraintRules::TopSpacings m_lastSpacings;
    QString m_lastUnique;
    QString m_storedBottom;
    bool m_guard = false;
};

bool ShowKelvraCompRestraintDlg(const LegacyDialogs::DialogHost& Host, const QString& ModelPath,
                                TKelvracompData& MemberData, TKelvraSystemData& ProgramData);

} // namespace KelvracompInputDialogs
