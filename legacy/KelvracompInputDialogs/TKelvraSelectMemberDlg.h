#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TKelvracompData;
class TSteelProp;
class TTimberProp;

namespace KelvracompInputDialogs {

class KelvraMemberSnapshot;

// "Select Material To Design": the timber species with its size and
// grade, or the steel section with its size and grade, the bearing lengths
// and the few settings that go with the material. OK writes the member's
// records, then checks them; Cancel and the close box put the member back
// as it was when the dialog opened.
class TKelvraSelectMemberDlg : public QDialog
{
    Q_OBJECT

public:
    TKelvraSelectMemberDlg(TKelvracompData& CompData, const QString& DataBasePath, TTimberProp& TimberProp,
                           TSteelProp& SteelProp, bool DesignInLimitState, const LegacyDialogs::DialogHost& Host,
                           QWidget* parent = nullptr);
    ~TKelvraSelectMemberDlg() override;

    void accept() override;
    void reject() override;
    bool designInLimitState() const { return m_designInLimitState; }
    // The cross section last drawn (for looking at it).
    const QImage& crossSection() const { return m_crossSection; }

private:
    enum class Panel { Sawn, Manufactured, Round, Steel };
    void FormShow();
    void MaterialSelectClick();
    void MaterialListSelectChange();
    void SteelSizesSelectClick();
    void sizeChange();
    void DrawCrossSection();
    void SetCostLabel();
    Panel panel() const;
    bool steelChosen() const;

    TKelvracompData& m_compData;
    QString m_dataBasePath;
    TTimberProp& m_timberProp;
    TSteelProp& m_steelProp;
    bool m_designInLimitState;
    LegacyDialogs::DialogHost m_host;
    bool m_initialising = false;
    std::unique_ptr<KelvraMemberSnapshot> m_opening;
    QImage m_crossSection;

    QRadioButton* TimberItem = nullptr;
    QRadioButton* SteelItem = nullptr;
    QComboBox* MaterialListSelect = nullptr;
    QPushButton* LoadXSectFile = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* CrossSectionImage = nullptr;

    QWidget* TimberPanel = nullptr;
    QComboBox* TimberDepthSelect = nullptr;
    QComboBox* TimberWidthSelect = nullptr;
    QComboBox* TimberGradeSelect = nullptr;
    QSpinBox* TimberNumberOfEdit = nullptr;
    QSpinBox* ExternalBearLengthEdit = nullptr;
    QSpinBox* InternalBearLengthEdit = nullptr;
    QSpinBox* EMCEdit = nullptr;
    QSpinBox* StructuralApplicationEdit = nullptr;
    QComboBox* SupportGradeSelect = nullptr;
    QPushButton* CrossingMemberBtn = nullptr;
    QPushButton* ConnectionBtn = nullptr;

    QWidget* TimberIBeamPanel = nullptr;
    QComboBox* CodeEdit = nullptr;
    QSpinBox* NumOfIBeamEdit = nullptr;
    QCheckBox* CantReinForcementEdit = nullptr;
    QSpinBox* NumCantEdit = nullptr;
    QPushButton* HoleBtn = nullptr;
    QPushButton* CrossingMemberBtn2 = nullptr;

    QWidget* RoundTimberPanel = nullptr;
    QComboBox* RoundMinDiaEdit = nullptr;
    QComboBox* RoundMaxDiaEdit = nullptr;
    QComboBox* RoundGradeEdit = nullptr;
    QCheckBox* ShavedEdit = nullptr;
    QSpinBox* EMCEdit2 = nullptr;
    QSpinBox* StructuralApplicationEdit2 = nullptr;

    QWidget* SteelPanel = nullptr;
    QComboBox* SteelSizesSelect = nullptr;
    QComboBox* SteelGradeSelect = nullptr;
    QSpinBox* NumOfSteelEdit = nullptr;
    QSpinBox* SteelExternalBearingLengthEdit = nullptr;
    QSpinBox* SteelInternalBearingLengthEdit = nullptr;
    QCheckBox* UseWebStiffners = nullptr;
    QComboBox* WebDepthSelect = nullptr;
    QComboBox* WebThicknessSelect = nullptr;
    QPushButton* UserDefinedFactorsBtn = nullptr;
    QLabel* SteelCostLabel = nullptr;

    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// Runs the dialog on the member; true on OK. DesignInLimitState is the
// dialog's own copy: the check may switch it, the caller's stays.
bool ShowKelvraSelectMemberDlg(TKelvracompData& CompData, const QString& DataBasePath,
                               const LegacyDialogs::DialogHost& Host, TTimberProp& TimberProp, TSteelProp& SteelProp,
                               bool DesignInLimitState);

} // namespace KelvracompInputDialogs
