#pragma once

#include "legacy/KelvracompInputDialogs/TimberPropertiesRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TKXNumEdit;

namespace KelvracompInputDialogs {

// "Timber Properties": the species of the timber database with their
// grading, sizes, creep factors, lamination and round-timber settings and
// display template. Its rules are TimberPropertiesRules'; the form mirrors
// their state and hands the user's actions in.
class TSetTimberPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    TSetTimberPropertiesDlg(QWidget* Parent, const QString& DataBasePath, const LegacyDialogs::DialogHost& Host,
                            TimberPropertiesRules::TimberEditorDialogs& Dialogs, bool ShowDeflectionProfile);
    ~TSetTimberPropertiesDlg() override;

    TimberPropertiesRules::TimberPropertiesEditor& rules() { return m_rules; }

    QComboBox* SpeciesEdit = nullptr;
    QCheckBox *ApplyAs1720 = nullptr, *ApplyIngrade = nullptr, *Manufactured = nullptr,
              *CompositeSteelTimber = nullptr, *GlueLamEdit = nullptr, *SoftWoodEdit = nullptr,
              *RoundTimberEdit = nullptr;
    QComboBox *GradeEdit = nullptr, *DefaultGradeEdit = nullptr, *DeflectionProfileSelect = nullptr;
    QLabel* DeflectionProfileLabel = nullptr;
    QPushButton* PropertiesBtn = nullptr;
    QWidget *GlueLamPanel = nullptr, *CompositeTimberSteelPanel = nullptr;
    QWidget *LamDirEdit = nullptr, *RoundTimberSpeciesEdit = nullptr;
    TKXNumEdit *PreCamEdit = nullptr, *DepthUnderSizeEdit = nullptr, *WidthUnderSizeEdit = nullptr,
               *J2Edit1 = nullptr, *J2Edit2 = nullptr;
    QSpinBox *LamThickEdit = nullptr, *SteelBarDiameterEdit = nullptr, *ESteelEdit = nullptr, *J2WidthEdit = nullptr;
    QLabel *DepthLabel = nullptr, *WidthLabel = nullptr;
    QLineEdit *DepthEdit = nullptr, *WidthEdit = nullptr, *TimberDisplayEdit = nullptr;
    QPushButton *DepthNFBtn = nullptr, *WidthNFBtn = nullptr, *SizeBtn = nullptr, *DepthBtn = nullptr,
                *WidthBtn = nullptr, *GradeBtn = nullptr, *SpeciesBtn = nullptr, *OkBtn = nullptr,
                *CancelBtn = nullptr, *RemoveTimberBtn = nullptr, *btnImportMaterial = nullptr;

    // Runs Action on the rules with the controls read in before and shown
    // again after.
    void act(const std::function<void()>& Action);

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct Binding;
    void pull();
    void push();
    void bind(TimberPropertiesRules::Control& C, QWidget* W);

    LegacyDialogs::DialogHost m_host;
    TimberPropertiesRules::TimberPropertiesEditor m_rules;
    QButtonGroup *m_lamDir = nullptr, *m_roundSpecies = nullptr;
    QList<Binding*> m_bindings;
    bool m_pushing = false;
    bool m_shown = false;
};

// The dialog's neighbours as this library opens them over the host.
class HostedTimberEditorDialogs final : public TimberPropertiesRules::TimberEditorDialogs {
public:
    explicit HostedTimberEditorDialogs(const LegacyDialogs::DialogHost& Host) : m_host(Host) {}
    bool ShowTimberGradeValuesDlg(const QString& Path, const QString& Species, const QString& Grade) override;
    bool ShowNormilasitionFactordlg(const QString& Path, const QString& Species, const QString& Grade,
                                    const QString& Sizes, bool IsDepth) override;
    bool ShowManufacturedIBeamDlg(const QString& Species, const QString& Path) override;
    bool ShowImportTimberMaterial(const QString& Path) override;

private:
    LegacyDialogs::DialogHost m_host;
};

// The entry routine: the editor over the database folder, shown over the
// host's main window.
void ShowSetTimberPropertiesDlg(const QString& DataBasePath, const LegacyDialogs::DialogHost& Host,
                                bool ShowDeflectionProfile);

} // namespace KelvracompInputDialogs
