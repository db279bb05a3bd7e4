/*
 * Builds one modal window that serves two callers, told apart by whether m_design is set: without
 * it the rows edit the defaults of a takeoff job, with it they edit the loads of one member. Both
 * constructors run build() first and then fill the widgets with showDefaults() or showMember(),
 * which depend on the rows build() made. Until OK, picked loads live in the row edits and the wind
 * choice in m_windSpeed and m_cyclonic; accept() checks the fields and then stores everything in
 * one go. A snow row is filled later by a timer that polls for the calculator's answer, and both
 * ways of closing stop that timer.
 */
#include "dialogs/TakeOffLoadsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/SuiteProgramHandOver.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Leaves m_design and m_member null, which is how the other methods recognise the job defaults
// mode. The takeoff and client data are held by reference, so both must outlive the dialog.
TLoadsDlg::TLoadsDlg(QWidget* parent, const QString& SystemPath, TTakeoffData& TakeoffData,
                     const TLumoraClientdata& ClientData)
    : QDialog(parent)
    , m_systemPath(SystemPath)
    , m_takeoff(TakeoffData)
    , m_client(ClientData)
{
    build();
    showDefaults();
}

// Takes the design and member data by reference, so they can't be null here; ShowLoadsDlg() tests
// its pointers before it gets this far. Setting m_design switches LoadBtnClick(), accept() and
// reject() to their member branches.
TLoadsDlg::TLoadsDlg(QWidget* parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                     TTakeoffData& TakeoffData, const TLumoraClientdata& ClientData, TDesignData& DesignData,
                     TKelvracompData& MemberData)
    : QDialog(parent)
    , m_systemPath(SystemPath)
    , m_dataBaseSystemPath(DataBaseSystemPath)
    , m_takeoff(TakeoffData)
    , m_design(&DesignData)
    , m_member(&MemberData)
    , m_client(ClientData)
{
    build();
    showMember();
}

// Creates the widgets for both modes without any values. The rows come from the default load list
// even in member mode, where showMember() then relabels the ones it needs and hides the rest.
void TLoadsDlg::build()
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
        // Object names and row numbers count from 1 while m_rows counts from 0, so "ValueEdit1" is
        // m_rows[0]. ValueEdit(), LoadBtn() and LoadBtnClick() take the number from 1.
        row.Description->setObjectName(QStringLiteral("DescriptionLabel%1").arg(i + 1));
        row.Description->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.Edit = new TKXNumEdit(this);
        row.Edit->setObjectName(QStringLiteral("ValueEdit%1").arg(i + 1));
        row.Edit->setFormat(KXNum_Real);
        row.Edit->setDecimalPlaces(2);
        // its refusals name it by its description
        row.Description->setBuddy(row.Edit);
        // filled through the row's button only
        row.Edit->setReadOnly(true);
        row.Unit = new QLabel(ClientDataRules::LoadUnitText(row.Load.Unit), this);
        row.Unit->setObjectName(QStringLiteral("UnitLabel%1").arg(i + 1));
        row.Button = new QPushButton(QStringLiteral("..."), this);
        row.Button->setObjectName(QStringLiteral("LoadBtn%1").arg(i + 1));
        grid->addWidget(row.Description, i, 0);
        grid->addWidget(row.Edit, i, 1);
        grid->addWidget(row.Unit, i, 2);
        grid->addWidget(row.Button, i, 3);
        // The lambda keeps the index and not the row, because the local row is gone after this
        // pass and showMember() may later change what the stored row holds.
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
    // checked when it is left and on OK, which a text that is no number stops
    m_emcEdit->setCheckOnExit(true);
    emcLabel->setBuddy(m_emcEdit);
    m_temperature = new QCheckBox(QStringLiteral("Building North of latitude 25 (Queensland) "), this);
    m_temperature->setObjectName(QStringLiteral("TemperatureSelect"));
    auto* elsewhere = new QLabel(QStringLiteral("or 16 (Elsewhere)"), this);
    temperature->addWidget(emcLabel);
    temperature->addWidget(m_emcEdit);
    temperature->addWidget(m_temperature);
    temperature->addWidget(elsewhere);
    layout->addLayout(temperature);
    // Kept together so that both show methods can hide the EMC and temperature line for New
    // Zealand. Hidden widgets still hold their values, and accept() still checks and stores them.
    m_newZealandHidden = {emcLabel, m_emcEdit, m_temperature, elsewhere};

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    // accept() and reject() are virtual in QDialog, so these connections reach the overrides of
    // this class and with them the storing and the cancelling.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Sets the polling pace to once a second. The timer stays idle until LoadBtnClick() starts it
    // for a snow row.
    m_snowTimer.setInterval(1000);
    connect(&m_snowTimer, &QTimer::timeout, this, &TLoadsDlg::SnowLoadTimerTimer);
}

// Fills the rows from the job defaults, each looked up by its load variable, the same key accept()
// writes back with. Wind speed and cyclonic have no edit of their own, so they are copied into
// members and shown through the label.
void TLoadsDlg::showDefaults()
{
    for (const Row& row : std::as_const(m_rows))
        row.Edit->setValue(m_takeoff.GetDefaultLoad_(row.Load.Variable));
    m_windSpeed = m_takeoff.GetWindSpeedUltimate();
    m_cyclonic = m_takeoff.GetCyclonic();
    m_emcEdit->setValue(m_takeoff.GetEMC());
    m_temperature->setChecked(m_takeoff.GetTemperature());
    updateWindLabel();
    if (m_client.GetMaterialCodeType() == mct_NewZealand)
        for (QWidget* w : std::as_const(m_newZealandHidden))
            w->hide();
    m_rows.first().Button->setFocus();
}

// Turns the default rows into the member's rows: row i shows entry i of m_memberRows, and rows
// beyond that list are hidden. accept() relies on the two lists keeping this order.
void TLoadsDlg::showMember()
{
    // Taken before the member model is loaded, so that reject() and StoreMemberLoads() work from
    // the design as it was when the dialog opened.
    m_atShow = MemberLoadsRules::MemberLoadsAtShow(*m_design);
    m_windSpeed = m_atShow.WindSpeed;
    m_cyclonic = m_atShow.Cyclonic;
    // The result decides only whether the wind button and label are shown. The speed and cyclonic
    // setting taken above are kept either way and go into the store on OK.
    const bool wind = MemberLoadsRules::LoadMemberModel(m_client.GetMaterialCodeType(), m_systemPath,
                                                        m_dataBaseSystemPath, *m_design, *m_member);
    m_windBtn->setVisible(wind);
    m_windLabel->setVisible(wind);
    m_memberRows = MemberLoadsRules::MemberLoadRows(*m_member, *m_design);
    for (int i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        if (i >= m_memberRows.size()) {
            // rows 9 to 11 belong to the job defaults
            for (QWidget* w : {static_cast<QWidget*>(row.Description), static_cast<QWidget*>(row.Edit),
                               static_cast<QWidget*>(row.Unit), static_cast<QWidget*>(row.Button)})
                w->hide();
            continue;
        }
        const MemberLoadsRules::TMemberLoadRow& load = m_memberRows.at(i);
        // Replaces the default load built at this position, so that LoadBtnClick() chooses between
        // the snow calculator and the magnitude picker by the member's own load code.
        row.Load = {load.Description, load.Code, load.Unit, load.Code};
        row.Description->setText(load.Description);
        row.Unit->setText(ClientDataRules::LoadUnitText(load.Unit));
        row.Edit->setValue(load.Value);
        row.Edit->setReadOnly(!load.Typed);
        // a point load typed in is checked when it is left and again on OK
        row.Edit->setCheckOnExit(load.Typed);
        for (QWidget* w : {static_cast<QWidget*>(row.Description), static_cast<QWidget*>(row.Edit),
                           static_cast<QWidget*>(row.Unit)})
            w->setVisible(load.Shown);
        // A typed row has no button, since its value is entered in the edit itself. A row that
        // isn't shown loses its button along with its other widgets.
        row.Button->setVisible(load.Shown && !load.Typed);
    }
    m_emcEdit->setValue(m_design->GetEMC());
    m_temperature->setChecked(m_design->GetTemperature());
    updateWindLabel();
    if (m_client.GetMaterialCodeType() == mct_NewZealand)
        for (QWidget* w : std::as_const(m_newZealandHidden))
            w->hide();
    m_rows.first().Button->setFocus();
}

// Must be called after each change of m_windSpeed or m_cyclonic, as the label doesn't follow them
// by itself.
void TLoadsDlg::updateWindLabel()
{
    m_windLabel->setText(ClientDataRules::GetWindClassificationString(m_cyclonic, m_client.GetMaterialCodeType(),
                                                                      m_windSpeed));
}

// Gets a new value for one row, counted from 1. A snow load returns at once and is filled in later
// by SnowLoadTimerTimer(); the other loads are answered by the picker before this method ends.
void TLoadsDlg::LoadBtnClick(int RowNumber)
{
    const Row& row = m_rows.at(RowNumber - 1);
    // In member mode the rows past the member's list are hidden and still carry a default load, so
    // they are turned away here.
    if (m_design && RowNumber > m_memberRows.size())
        return;
    if (row.Load.Picker == sl1 || row.Load.Picker == sl2 || row.Load.Picker == sl3) {
        // The timer has to know which edit to fill once the answer arrives. Pressing another snow
        // row before then moves the target to that row. Polling starts ahead of the calculator and
        // is stopped again if the calculator can't be started.
        m_snowTarget = row.Edit;
        m_snowTimer.start();
        if (!SuiteProgramHandOverRoutines::StartSnowCalculator(m_systemPath, m_client.GetMaterialCodeType(),
                                                               m_client.GetState(false)))
            m_snowTimer.stop();
        return;
    }
    // The picker changes this copy. The edit is set only when the picker was accepted with a
    // different value, so picking 1.5 over 1.5 leaves the edit untouched.
    double value = row.Edit->Value();
    // the defaults mode gives the picker no description
    if (DesignProgramDialogServices::current().ShowLoadMagnitudeSelectDlg(
            m_systemPath, m_design ? row.Load.Description : QString(), value, row.Load.Picker)
        && value != row.Edit->Value())
        row.Edit->setValue(value);
}

// Runs on each tick until an answer is there; with none, the timer simply goes on. The test is for
// the presence of an answer, so an answer of 0 is also taken and ends the polling.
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
    // The picker works on copies, so leaving it without accepting keeps the current wind choice.
    // An accepted choice stays in the dialog until OK stores it.
    double speed = m_windSpeed;
    bool cyclonic = m_cyclonic;
    if (DesignProgramDialogServices::current().ShowSelectWindSpeedDlg(speed, cyclonic,
                                                                       m_client.GetMaterialCodeType())) {
        m_windSpeed = speed;
        m_cyclonic = cyclonic;
        updateWindLabel();
    }
}

// Does all checking before any storing: a field that fails its check returns early, which leaves
// the dialog open and the data unchanged.
void TLoadsDlg::accept()
{
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    if (!m_emcEdit->Check())
        return;
    m_snowTimer.stop();
    if (m_design) {
        // Only point loads that are both shown and typed are checked here. The other rows get
        // their values from the model, the picker or the snow calculator.
        for (int i = 0; i < m_memberRows.size() && i < m_rows.size(); ++i)
            if (m_memberRows.at(i).Shown && m_memberRows.at(i).Typed && !m_rows.at(i).Edit->Check())
                return;
        MemberLoadsRules::TMemberLoadsEdit edit;
        // Hidden rows are included, so that Values[i] still belongs to m_memberRows[i]. Skipping
        // one would shift the loads after it onto the wrong entries.
        for (int i = 0; i < m_memberRows.size() && i < m_rows.size(); ++i)
            edit.Values.append(m_rows.at(i).Edit->Value());
        edit.EMC = m_emcEdit->Value();
        edit.Temperature = m_temperature->isChecked();
        edit.WindSpeed = m_windSpeed;
        edit.Cyclonic = m_cyclonic;
        MemberLoadsRules::StoreMemberLoads(m_memberRows, edit, m_atShow, *m_design, m_takeoff);
        QDialog::accept();
        return;
    }
    // Reached in the job defaults mode only, as the member branch has returned. Every row is
    // written back, changed or not.
    for (const Row& row : std::as_const(m_rows))
        m_takeoff.PutDefaultLoad(row.Load.Variable, row.Edit->Value());
    m_takeoff.PutCyclonic(m_cyclonic);
    m_takeoff.PutWindSpeedUltimate(m_windSpeed);
    m_takeoff.PutEMC(m_emcEdit->Value());
    m_takeoff.PutTemperature(m_temperature->isChecked());
    QDialog::accept();
}

// Cancel, Escape and the close box all end up here. Member mode hands the state taken at opening
// to CancelMemberLoads(); the job defaults need no undoing, because they are written on OK only.
void TLoadsDlg::reject()
{
    m_snowTimer.stop();
    if (m_design)
        MemberLoadsRules::CancelMemberLoads(m_atShow, *m_design);
    QDialog::reject();
}

// The dialog lives only for this call. On OK its accept() has already stored the values in the
// caller's objects, so the result just reports whether that happened.
bool ShowLoadsDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                  TKelvracompData* MemberData, TDesignData* DesignData, TTakeoffData& TakeoffData, bool DefaultsMode,
                  const TLumoraClientdata& ClientData)
{
    if (DefaultsMode) {
        TLoadsDlg dialog(Parent, SystemPath, TakeoffData, ClientData);
        return dialog.exec() == QDialog::Accepted;
    }
    if (!MemberData || !DesignData)
        return false;
    TLoadsDlg dialog(Parent, SystemPath, DataBaseSystemPath, TakeoffData, ClientData, *DesignData, *MemberData);
    return dialog.exec() == QDialog::Accepted;
}
