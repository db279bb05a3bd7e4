#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

// "Change Treatment": the treatment the members of a floor take.
class TChangeTreatmentDlg : public QDialog {
    Q_OBJECT
public:
    explicit TChangeTreatmentDlg(QWidget* Parent = nullptr);

    bool lospTreated() const;
    // "H2" 0, "H3" 1, "H2S" 2.
    int treatmentClass() const;

private:
    QCheckBox* m_treated = nullptr;
    QComboBox* m_class = nullptr;
};

// True on OK with the tick of "Apply Treatment" and the class chosen.
bool ShowChangeTreatmentDlg(QWidget* Parent, bool& LOSPTreated, int& TreatmentClass);
