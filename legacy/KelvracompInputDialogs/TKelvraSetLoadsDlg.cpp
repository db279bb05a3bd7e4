/*
 * Shows the load editor frame for one member in a dialog with OK and Cancel. The constructor
 * builds the widgets and ends in FormShow, which takes a snapshot, loads the load model from the
 * job's last file and hands the data to the frame. The frame gets pointers to the caller's own
 * objects, so OK has nothing to copy back. Cancelling runs through reject, which puts the snapshot
 * back before the dialog closes.
 */
#include "legacy/KelvracompInputDialogs/TKelvraSetLoadsDlg.h"

#include "legacy/KelvracompInputDialogs/KelvraMemberSnapshot.h"
#include "legacy/KelvracompInputDialogs/f_VeroziZadiEditorFrame.h"

#include "core/load/TKelvraCompCalcData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace KelvracompInputDialogs {

TKelvraSetLoadsDlg::TKelvraSetLoadsDlg(TKelvracompData& CompData, TSystemData& SettingsData,
                                       TKelvraCompCalcData& CalcData, TKelvraSystemData& SystemData,
                                       const LegacyDialogs::DialogHost& Host, QWidget* parent)
    : QDialog(parent),
      m_compData(CompData),
      m_settings(SettingsData),
      m_calcData(CalcData),
      m_systemData(SystemData),
      m_host(Host)
{
    setObjectName(QStringLiteral("KelvraSetLoadsDlg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    auto* PanelMain1 = new QWidget(this);
    PanelMain1->setObjectName(QStringLiteral("PanelMain1"));
    FrameVeroziZadiEditor = new TFrameVeroziZadiEditor(PanelMain1);
    auto* panel = new QVBoxLayout(PanelMain1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(FrameVeroziZadiEditor);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    // QDialog also calls the virtual reject for Escape and for the close box, so these take the
    // same restoring path as the button.
    connect(CancelBtn, &QPushButton::clicked, this, &TKelvraSetLoadsDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PanelMain1, 1);
    main->addLayout(buttons);
    resize(717, 391);
    // Comes last because it fills the frame created above.
    FormShow();
}

// Defined here because the header only forward declares the types held by the two unique_ptr
// members, and deleting them needs the full definitions.
TKelvraSetLoadsDlg::~TKelvraSetLoadsDlg() = default;

void TKelvraSetLoadsDlg::FormShow()
{
    // Taken before the frame receives the data, so that it holds the values from before any edit.
    m_opening = std::make_unique<KelvraMemberSnapshot>(m_compData, m_calcData.GetGravityDynamicLoadData_().get(),
                                                       m_calcData.GetLateralDynamicLoadData_().get());
    // Path and name are joined as they are, so one of them has to bring the separator.
    p_VeroziZadiModel =
        VeroziZadiModel::LoadVeroziZadiModelFromFile(m_systemData.GetLastDataPath() + m_systemData.GetLastFileName(), QString(), false);
    TFrameVeroziZadiEditor* frame = FrameVeroziZadiEditor;
    frame->setHost(LegacyDialogs::DialogHost{this, m_host.application, m_host.screen});
    frame->setKelvraSystemData(&m_systemData);
    frame->setKelvracompData(&m_compData);
    frame->setSystemData(&m_settings);
    frame->setKelvraCompCalcData(&m_calcData);
    frame->setShowLumora(false);
    frame->SetXAxis(true);
    frame->SetShowReactionsLF(false);
    // The frame gets a bare pointer; ownership stays with p_VeroziZadiModel.
    frame->setVeroziZadiModel(p_VeroziZadiModel.get());
    // Runs after the setters so that the frame has its data and options when it fills itself.
    frame->DoShow();
}

void TKelvraSetLoadsDlg::reject()
{
    // Restoring first means the caller sees the opening values as soon as the dialog returns.
    if (m_opening)
        m_opening->Restore();
    QDialog::reject();
}

bool ShowKelvraSetLoadsDlg(TKelvracompData& CompData, const LegacyDialogs::DialogHost& Host, bool /*IgnoredFlag*/,
                           TSystemData& SettingsData, TKelvraCompCalcData& CalcData, TKelvraSystemData& SystemData,
                           const QString& /*IgnoredText*/)
{
    return LegacyDialogs::ShowHostedDialog<TKelvraSetLoadsDlg>(
        Host, QStringLiteral("Set Loads"),
        [&](QWidget* owner) {
            return std::make_unique<TKelvraSetLoadsDlg>(CompData, SettingsData, CalcData, SystemData, Host, owner);
        },
        [](TKelvraSetLoadsDlg&) {});
}

} // namespace KelvracompInputDialogs
