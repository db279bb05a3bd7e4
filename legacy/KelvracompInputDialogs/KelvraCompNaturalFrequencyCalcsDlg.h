#pragma once

#include "legacy/KelvracompInputDialogs/DesignInputRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Dynamics": the floor-dynamics inputs of the member, its thirteen
// natural-frequency factors.
class TNaturalFrequencyCalcsDlg : public QDialog {
    Q_OBJECT
public:
    TNaturalFrequencyCalcsDlg(QWidget* Parent, TKelvracompData& MemberData);

    QCheckBox* CheckNaturalFrequencySelect = nullptr;
    QCheckBox* UsetocheckImpactVelocity = nullptr;
    QCheckBox* ChackStaticPointLoadSelect = nullptr;
    // Dyna07, Dyna08, Dyna09, dyna10 .. dyna16 in the order of the text
    QLineEdit* Values[10] = {};
    QPushButton* ResetBtn = nullptr;
    QPushButton* OKbutton = nullptr;
    QPushButton* CancelBtn = nullptr;

    NaturalFrequencyRules::DynamicsEntries Entries() const;
    void Reset();
    void OKbuttonClick();

private:
    TKelvracompData& m_member;
};

bool ShowNaturalFrequencyCalcsDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData);

} // namespace KelvracompInputDialogs
