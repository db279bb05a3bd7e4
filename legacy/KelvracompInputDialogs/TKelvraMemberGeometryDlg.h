#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TKelvracompData;
class TKelvraSystemData;

namespace KelvracompInputDialogs {

// "Member Geometry": the spans about the X axis, spacing, pitch, the grid
// factor k9 and up to four dimension variables of the member. OK runs the
// geometry check and only then writes the member's fields.
class TKelvraMemberGeometryDlg : public QDialog
{
    Q_OBJECT

public:
    // "Restraints" opens the library's restraint dialog for Host.
    TKelvraMemberGeometryDlg(TKelvraSystemData& SystemData, TKelvracompData& CompData,
                             const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct VariableControls {
        QComboBox* list = nullptr;
        QLineEdit* description = nullptr;
        QDoubleSpinBox* value = nullptr;
    };

    void FormShow();
    void SpanXAxisEditExit();
    void RestraintBtnClick();
    void VarListClick(int Row);
    void OkBtnClick();

    TKelvraSystemData& m_systemData;
    TKelvracompData& m_compData;
    LegacyDialogs::DialogHost m_host;
    QString m_lastSpanText;
    bool m_shown = false;

    QLineEdit* SpanXAxisEdit = nullptr;
    QSpinBox* SpacingEdit = nullptr;
    QDoubleSpinBox* PitchEdit = nullptr;
    QSpinBox* K9Edit = nullptr;
    QPushButton* RestraintBtn = nullptr;
    QCheckBox* CheckBoxShowDimensionVariables = nullptr;
    QGroupBox* PanelDimensionVariables = nullptr;
    std::array<VariableControls, 4> m_rows;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// Runs "Member Geometry" for the member; true on OK, and only then are the
// member's spans, spacing, pitch, k9 and variable slots 1 to 4 written.
bool ShowKelvraMemberGeometryDlg(TKelvraSystemData& SystemData, TKelvracompData& CompData,
                                 const LegacyDialogs::DialogHost& Host);

} // namespace KelvracompInputDialogs
