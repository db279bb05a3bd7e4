#include "dialogs/TakeOffLoadsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/SuiteProgramHandOver.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLoadsDlg::TLoadsDlg(QWidget* parent, const QString& SystemPath, TTakeoffData& TakeoffData,
                     const TLumoraClientdata& ClientData)
    : QDialog(parent)
    , m_systemPath(SystemPath)
    , m_takeoff(TakeoffData)
    , m_client(ClientData)
{
    setWindowTitle(QStringLiteral("Set Loads"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const QList<ClientDataRules::TDefaultLoadRow> loads = ClientDataRules::DefaultLoadRows(false);
    for (int i = 0; i < loads.size(); ++i) {
        Row row;
        row.Load = loads.at(i);
        row.Description = new QLabel(row.Load.Description, this);
        row.Description->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.Edit = new TKXNumEdit(this);
        row.Edit->setObjectName(QStringLiteral("ValueEdit%1").arg(i + 1));
        row.Edit->setFormat(KXNum_Real);
        row.Edit->setDecimalPlaces(2);
        // filled through the row's button only
        row.Edit->setReadOnly(true);
        row.Edit->setValue(m_takeoff.GetDefaultLoad_(row.Load.Variable));
        row.Unit = new QLabel(ClientDataRules::LoadUnitText(row.Load.Unit), this);
        row.Button = new QPushButton(QStringLiteral("..."), this);
        row.Button->setObjectName(QStringLiteral("LoadBtn%1").arg(i + 1));
        grid->addWidget(row.Description, i, 0);
        grid->addWidget(row.Edit, i, 1);
        grid->addWidget(row.Unit, i, 2);
        grid->addWidget(row.Button, i, 3);
        connect(row.Button, &QPushButton::clicked, this, [this, i] { LoadBtnClick(i + 1); });
        m_rows.append(row);
    }
    auto* wind = new QHBoxLayout;
    m_windBtn = new QPushButton(QStringLiteral(" Wind Speed"), this);
    m_windBtn->setObjectName(QStringLiteral("WindBtn"));
    m_windLabel = new QLabel(this);
    m_windLabel->setObjectName(QStringLiteral("WindSpeedLabel"));
    wind->addWidget(m_windBtn);
    wind->addWidget(m_windLabel, 1);
    layout->addLayout(wind);
    connect(m_windBtn, &QPushButton::clicked, this, &TLoadsDlg::WindBtnClick);

    auto* temperature = new QHBoxLayout;
    auto* emcLabel = new QLabel(QStringLiteral("EMC"), this);
    m_emcEdit = new TKXNumEdit(this);
    m_emcEdit->setObjectName(QStringLiteral("EMCEdit"));
    m_emcEdit->setFormat(KXNum_Real);
    m_emcEdit->setDecimalPlaces(2);
    m_temperature = new QCheckBox(QStringLiteral("Building North of latitude 25 (Queensland) "), this);
    m_temperature->setObjectName(QStringLiteral("TemperatureSelect"));
    auto* elsewhere = new QLabel(QStringLiteral("or 16 (Elsewhere)"), this);
    temperature->addWidget(emcLabel);
    temperature->addWidget(m_emcEdit);
    temperature->addWidget(m_temperature);
    temperature->addWidget(elsewhere);
    layout->addLayout(temperature);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_windSpeed = m_takeoff.GetWindSpeedUltimate();
    m_cyclonic = m_takeoff.GetCyclonic();
    m_emcEdit->setValue(m_takeoff.GetEMC());
    m_temperature->setChecked(m_takeoff.GetTemperature());
    updateWindLabel();
    if (m_client.GetMaterialCodeType() == mct_NewZealand) {
        emcLabel->hide();
        m_emcEdit->hide();
        m_temperature->hide();
        elsewhere->hide();
    }
    m_snowTimer.setInterval(1000);
    connect(&m_snowTimer, &QTimer::timeout, this, &TLoadsDlg::SnowLoadTimerTimer);
    m_rows.first().Button->setFocus();
}

void TLoadsDlg::updateWindLabel()
{
    m_windLabel->setText(ClientDataRules::GetWindClassificationString(m_cyclonic, m_client.GetMaterialCodeType(),
                                                                      m_windSpeed));
}

void TLoadsDlg::LoadBtnClick(int RowNumber)
{
    const Row& row = m_rows.at(RowNumber - 1);
    if (row.Load.Picker == sl1) {
        m_snowTarget = row.Edit;
        m_snowTimer.start();
        if (!SuiteProgramHandOverRoutines::StartSnowCalculator(m_systemPath, m_client.GetMaterialCodeType(),
                                                               m_client.GetState(false)))
            m_snowTimer.stop();
        return;
    }
    double value = row.Edit->Value();
    if (DesignProgramDialogServices::current().ShowLoadMagnitudeSelectDlg(m_systemPath, QString(), value,
                                                                           row.Load.Picker)
        && value != row.Edit->Value())
        row.Edit->setValue(value);
}

void TLoadsDlg::SnowLoadTimerTimer()
{
    if (const std::optional<double> answer = SuiteProgramHandOverRoutines::TakeSnowAnswer(m_systemPath)) {
        if (m_snowTarget)
            m_snowTarget->setValue(*answer);
        m_snowTimer.stop();
    }
}

void TLoadsDlg::WindBtnClick()
{
    double speed = m_windSpeed;
    bool cyclonic = m_cyclonic;
    if (DesignProgramDialogServices::current().ShowSelectWindSpeedDlg(speed, cyclonic,
                                                                       m_client.GetMaterialCodeType())) {
        m_windSpeed = speed;
        m_cyclonic = cyclonic;
        updateWindLabel();
    }
}

void TLoadsDlg::accept()
{
    m_snowTimer.stop();
    for (const Row& row : std::as_const(m_rows))
        m_takeoff.PutDefaultLoad(row.Load.Variable, row.Edit->Value());
    m_takeoff.PutCyclonic(m_cyclonic);
    m_takeoff.PutWindSpeedUltimate(m_windSpeed);
    m_takeoff.PutEMC(m_emcEdit->Value());
    m_takeoff.PutTemperature(m_temperature->isChecked());
    QDialog::accept();
}

bool ShowLoadsDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                  TKelvracompData* MemberData, TDesignData* DesignData, TTakeoffData& TakeoffData, bool DefaultsMode,
                  const TLumoraClientdata& ClientData)
{
    Q_UNUSED(DataBaseSystemPath);
    Q_UNUSED(MemberData);
    Q_UNUSED(DesignData);
    if (!DefaultsMode) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Member loads is not available yet."));
        return false;
    }
    TLoadsDlg dialog(Parent, SystemPath, TakeoffData, ClientData);
    return dialog.exec() == QDialog::Accepted;
}
