#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

#include <memory>

class QPushButton;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSystemData;
class VeroziZadiModelClass;

namespace KelvracompInputDialogs {

class KelvraMemberSnapshot;
class TFrameVeroziZadiEditor;

// "Set Loads": the load editor of a member in a dialog of its own. The
// dialog owns the job's load model while it is open. OK keeps what the
// user changed; Cancel and the close box put the member and its two
// dynamic load data back as they were when it opened.
class TKelvraSetLoadsDlg : public QDialog
{
    Q_OBJECT

public:
    TKelvraSetLoadsDlg(TKelvracompData& CompData, TSystemData& SettingsData, TKelvraCompCalcData& CalcData,
                       TKelvraSystemData& SystemData, const LegacyDialogs::DialogHost& Host,
                       QWidget* parent = nullptr);
    ~TKelvraSetLoadsDlg() override;

    void reject() override;
    TFrameVeroziZadiEditor* editor() { return FrameVeroziZadiEditor; }
    VeroziZadiModelClass* veroziZadiModel() { return p_VeroziZadiModel.get(); }

private:
    void FormShow();

    TKelvracompData& m_compData;
    TSystemData& m_settings;
    TKelvraCompCalcData& m_calcData;
    TKelvraSystemData& m_systemData;
    LegacyDialogs::DialogHost m_host;
    std::unique_ptr<VeroziZadiModelClass> p_VeroziZadiModel;
    std::unique_ptr<KelvraMemberSnapshot> m_opening;
    TFrameVeroziZadiEditor* FrameVeroziZadiEditor = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// Runs "Set Loads" over the member; true when closed with OK. The flag and
// the text are kept for the hosts that pass them and read by nothing.
bool ShowKelvraSetLoadsDlg(TKelvracompData& CompData, const LegacyDialogs::DialogHost& Host, bool IgnoredFlag,
                           TSystemData& SettingsData, TKelvraCompCalcData& CalcData, TKelvraSystemData& SystemData,
                           const QString& IgnoredText);

} // namespace KelvracompInputDialogs
