/*
 * Declares the notch dialog, whose controls are public members, and the function that shows it for
 * a member.
 */
#pragma once

#include "legacy/KelvracompInputDialogs/DesignInputRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Birdsmouth Notch": the notch at a rafter's seat and the fascia it carries.
class TBirdsmouthNotchDlg : public QDialog {
    Q_OBJECT
public:
    TBirdsmouthNotchDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData,
                        const QString& DataBasePath);

    // Entry i is the button with group id i and stands for NotchKind(i).
    QRadioButton* NotchKinds[3] = {};
    QLabel* NotchLabel = nullptr;
    QDoubleSpinBox* NotchDepthEdit = nullptr;
    QSpinBox* DepthEdit = nullptr;
    QSpinBox* ThicknessEdit = nullptr;
    QComboBox* FaciaGradeCombo = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    NotchRules::NotchEntries Entries() const;
    void OKBtnClick();

private:
    // Shows the caption that belongs to the checked kind beside the value box.
    void SetLabel();

    LegacyDialogs::DialogHost m_host;
    // Held by reference, so the member must outlive the dialog.
    TKelvracompData& m_member;
    // While true, a change of kind leaves the entered value as it is.
    bool m_guard = false;
};

bool ShowBirdsmouthNotchDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData,
                            const QString& DataBasePath);

} // namespace KelvracompInputDialogs
