#pragma once

#include "legacy/common/LegacyDialogs.h"
#include "legacy/KelvracompInputDialogs/KelvraCompCrossingMember.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Crossing Members" (the members or sheeting over a timber member, for
// the floor vibration check) or "Facia Details" (the facia fixed to it).
// OK stores the values in the member's timber record.
class TCrossingMemberDlg : public QDialog
{
    Q_OBJECT

public:
    // Grades: the AS1720 grades of the timber data base, for the list.
    TCrossingMemberDlg(TKelvracompData& CompData, const QStringList& Grades, bool Facia,
                       QWidget* parent = nullptr);

    void accept() override;

private:
    void FormShow();
    void DefaultsClick();
    void showValues(const CrossingMemberValues& Values);

    TKelvracompData& m_compData;
    QStringList m_grades;
    bool m_facia;

    QSpinBox* DepthEdit = nullptr;
    QSpinBox* WidthEdit = nullptr;
    QComboBox* GradeEdit = nullptr;
    QSpinBox* SpacingEdit = nullptr;
    QLabel* SpacingLabel = nullptr;
    QSpinBox* LocationEdit = nullptr;
    QLabel* LocationLabel = nullptr;
    QPushButton* Defaults = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// The AS1720 grades of the timber data base in DataBasePath.
QStringList as1720TimberGrades(const QString& DataBasePath);

// Runs "Crossing Members" (Facia false, as the material dialog opens it)
// or "Facia Details" for the member; true on OK.
bool ShowCrossingMemberDlg(TKelvracompData& CompData, const QString& DataBasePath,
                           const LegacyDialogs::DialogHost& Host, bool Facia);

} // namespace KelvracompInputDialogs
