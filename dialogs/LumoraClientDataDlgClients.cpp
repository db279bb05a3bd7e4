// The client list, the client profiles, the customer number and delivery
// date pickers and office mode of the client details dialog.
#include "dialogs/LumoraClientDataDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "dialogs/ClientProfiles.h"
#include "dialogs/LumoraSelectClientNumberDlg.h"
#include "dialogs/LumoraSelectDateDlg.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Kept at file level, so one input function serves all dialog instances. While it is empty,
// SaveProfileBtnClick falls back to a QInputDialog.
TVeskClientDataDlg::ProfileNameInput profileNameInput;

// The default loads in the order of the dialog's load rows.
constexpr double TDefaultLoads::*LoadRowFields[] = {
    &TDefaultLoads::RoofDL,     &TDefaultLoads::AltRoofDL, &TDefaultLoads::BalconyDL, &TDefaultLoads::CeilingDL,
    &TDefaultLoads::UppFloorDL, &TDefaultLoads::LowFloorDL, &TDefaultLoads::WallDL,   &TDefaultLoads::FloorLL,
    &TDefaultLoads::FloorPL,    &TDefaultLoads::BalconyLL, &TDefaultLoads::SnowLoad};

// The button belongs to Parent through Qt's ownership, so callers keep plain pointers and delete
// nothing. Name becomes the Qt object name and must be Latin-1 text.
QPushButton* button(QWidget* Parent, const char* Name, const QString& Caption, const QString& Hint = {})
{
    auto* b = new QPushButton(Caption, Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setToolTip(Hint);
    return b;
}

// The first ticked item of a cost profile list; none when nothing is
// ticked, empty for the job's own cost file.
std::optional<QString> firstTicked(const QListWidget* Box)
{
    // The scan runs from the top and stops at the first tick, so with rows two and three ticked,
    // row two is the answer.
    for (int i = 0; i < Box->count(); ++i)
        if (Box->item(i)->checkState() == Qt::Checked) {
            const QString text = Box->item(i)->text();
            // Both branches give a filled optional. An empty string here means the job's own cost
            // file was ticked, which callers can tell apart from nullopt, where nothing was.
            return text == ClientDataRules::CostSavedWithFile ? QString() : text;
        }
    return std::nullopt;
}

// Unticks every item and ticks the one named Profile when listed.
void tickOnly(QListWidget* Box, const QString& Profile)
{
    for (int i = 0; i < Box->count(); ++i) {
        QListWidgetItem* item = Box->item(i);
        // Each item is written, ticked or not, so a Profile that is not in the list leaves the
        // whole list unticked.
        item->setCheckState(item->text().compare(Profile, Qt::CaseInsensitive) == 0 ? Qt::Checked : Qt::Unchecked);
    }
}

// MatchFixedString compares the whole text without regard to case. A text that is not found gives
// -1, which clears the choice rather than leaving an old one standing. Empty text goes straight to
// -1, so a blank row is not picked by accident.
void selectIgnoringCase(QComboBox* Box, const QString& Text)
{
    Box->setCurrentIndex(Text.isEmpty() ? -1 : Box->findText(Text, Qt::MatchFixedString));
}

} // namespace

// Replaces the prompt for dialogs already open as well as later ones. Passing an empty function
// brings the built-in prompt back.
void TVeskClientDataDlg::SetProfileNameInput(ProfileNameInput Input)
{
    profileNameInput = std::move(Input);
}

// Needs the client name, client number and delivery date fields to exist already, with the number
// field placed in ClientForm and the name box editable, since its line edit is used below. JobForm
// is kept because showClientListAndProfiles later shows or hides whole rows of it.
void TVeskClientDataDlg::buildClientListControls(QWidget* Client, QFormLayout* ClientForm, QFormLayout* JobForm)
{
    m_jobForm = JobForm;
    // labelForField may give null when the row has no label, so showClientListAndProfiles tests
    // this pointer before using it.
    m_clientNumberLabel = qobject_cast<QLabel*>(ClientForm->labelForField(m_clientNumber));
    m_getCustomerNumber = button(Client, "GetCustomerNumberBtn", QStringLiteral("Get Customer Number"));
    ClientForm->addRow(QString(), m_getCustomerNumber);
    auto* clientButtons = new QHBoxLayout;
    m_addClient = button(Client, "AddClientBtn", QStringLiteral("Add Client"), QStringLiteral("Add Client Details to list"));
    m_deleteClient = button(Client, "btnDeleteClient", QStringLiteral("Delete Client"),
                            QStringLiteral("Delete Client Details from list"));
    clientButtons->addWidget(m_addClient);
    clientButtons->addWidget(m_deleteClient);
    ClientForm->addRow(clientButtons);
    m_selectDeliveryDate = button(m_deliveryDate->parentWidget(), "SelectDeliveryDateBtn", QStringLiteral("Select"));
    JobForm->addRow(QString(), m_selectDeliveryDate);

    // activated comes only from a choice by the user. Code that refills the box or sets its index
    // therefore does not run ClientNameChanged and overwrite the contact fields.
    connect(m_clientName, &QComboBox::activated, this, &TVeskClientDataDlg::ClientNameChanged);
    // a typed name is no client of the list
    connect(m_clientName->lineEdit(), &QLineEdit::textEdited, this, &TVeskClientDataDlg::ClientNameChanged);
    connect(m_addClient, &QPushButton::clicked, this, &TVeskClientDataDlg::AddClientBtnClick);
    connect(m_deleteClient, &QPushButton::clicked, this, &TVeskClientDataDlg::DeleteClientBtnClick);
    connect(m_getCustomerNumber, &QPushButton::clicked, this, &TVeskClientDataDlg::GetCustomerNumberBtnClick);
    connect(m_selectDeliveryDate, &QPushButton::clicked, this, &TVeskClientDataDlg::SelectDeliveryDateBtnClick);
}

// Makes the profile row and wires it. The box starts empty; reloadProfileList fills it for the
// material code in use.
void TVeskClientDataDlg::buildClientProfileControls(QVBoxLayout* Layout)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Client Profiles"), this));
    m_clientProfiles = new QComboBox(this);
    m_clientProfiles->setObjectName(QStringLiteral("ClientProfilesSelect"));
    m_clientProfiles->setMinimumContentsLength(20);
    row->addWidget(m_clientProfiles, 1);
    m_saveProfile = button(this, "SaveProfileBtn", QStringLiteral("Save current settings as a profile"));
    m_updateProfile = button(this, "UpdateProfileBtn", QStringLiteral("Update current profile"));
    m_deleteProfile = button(this, "DeleteProfileBtn", QStringLiteral("Delete current profile"));
    row->addWidget(m_saveProfile);
    row->addWidget(m_updateProfile);
    row->addWidget(m_deleteProfile);
    Layout->addLayout(row);
    // As activated ignores changes made in code, showing a profile's name and loading its values
    // stay two separate acts. Both showClientListAndProfiles and SaveProfileBtnClick depend on
    // this.
    connect(m_clientProfiles, &QComboBox::activated, this, &TVeskClientDataDlg::ClientProfilesSelectChange);
    connect(m_saveProfile, &QPushButton::clicked, this, &TVeskClientDataDlg::SaveProfileBtnClick);
    connect(m_updateProfile, &QPushButton::clicked, this, &TVeskClientDataDlg::UpdateProfileBtnClick);
    connect(m_deleteProfile, &QPushButton::clicked, this, &TVeskClientDataDlg::DeleteProfileBtnClick);
    // the profiles of the material code chosen
    connect(m_materialCode, &QComboBox::currentIndexChanged, this, &TVeskClientDataDlg::reloadProfileList);
}

// Brings the dialog's lists and visible controls in line with m_args. It needs both build methods
// to have run, as it uses the form, buttons and boxes they set up.
void TVeskClientDataDlg::showClientListAndProfiles()
{
    // The same two paths, DataBaseSystemPath first, go to each ClientProfiles call in this order,
    // also where they are written as a bare brace list.
    const ClientProfiles::TDataFolders folders{m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath};
    // The check comes before ReadClientList and reloadProfileList below read their data.
    for (const QString& file : {LumoraClientDataClass::LoadProfileFile, LumoraClientDataClass::LoadProfileFileNZ,
                                ClientProfiles::ClientListFile})
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(folders.Working, folders.Shared, file);
    {
        // filling the list leaves the name shown as it is
        const QSignalBlocker quiet(m_clientName);
        // The name is read before clear, which would empty the edit text. Adding items to an empty
        // box makes Qt select the first one, and resetting the index to -1 blanks the text, so
        // setEditText has to come last.
        const QString name = m_clientName->currentText();
        m_clientName->clear();
        m_clientName->addItems(ClientProfiles::ReadClientList(folders));
        m_clientName->setCurrentIndex(-1);
        m_clientName->setEditText(name);
    }
    // Office mode swaps two groups of controls: the customer number and delivery fields appear,
    // while the buttons that add, delete or update clients and profiles go away. Clients and
    // profiles can still be picked.
    const bool office = m_args.UseInVantreeOffice;
    for (QWidget* w : {static_cast<QWidget*>(m_clientNumber), static_cast<QWidget*>(m_getCustomerNumber)})
        w->setVisible(office);
    // Hiding a field on its own does not hide its form label, so the label is switched separately.
    // The job form rows below use setRowVisible, which covers the label too.
    if (m_clientNumberLabel)
        m_clientNumberLabel->setVisible(office);
    for (QWidget* w : {static_cast<QWidget*>(m_purchaseOrder), static_cast<QWidget*>(m_deliverToSite),
                       static_cast<QWidget*>(m_deliveryDate), static_cast<QWidget*>(m_selectDeliveryDate)})
        m_jobForm->setRowVisible(w, office);
    for (QWidget* w : {m_addClient, m_deleteClient, m_saveProfile, m_updateProfile, m_deleteProfile})
        w->setVisible(!office);
    // Only a new job gets this tick as its starting value; an existing job keeps what the dialog
    // already shows.
    if (m_args.NewJob)
        m_useMaximumSupplyLength->setChecked(true);
    // The reload ends with no profile chosen, so it must come before the job's profile is
    // selected.
    reloadProfileList();
    // This shows only the profile's name. No activated signal follows, so the existing job's own
    // values are not replaced by the profile's. A name no longer listed leaves the box without a
    // choice.
    if (!m_args.NewJob)
        selectIgnoringCase(m_clientProfiles, m_client.GetDefaultLoadProfile());
}

void TVeskClientDataDlg::reloadProfileList()
{
    // Allows a call before buildClientProfileControls has made the box.
    if (!m_clientProfiles)
        return;
    QStringList names = ClientProfiles::ReadProfileList(
        {m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath}, materialCode());
    // SaveProfileBtnClick sorts by the same rule when it adds a name, so the order does not jump
    // at the next reload.
    names.sort(Qt::CaseInsensitive);
    const QSignalBlocker quiet(m_clientProfiles);
    m_clientProfiles->clear();
    m_clientProfiles->addItems(names);
    // Without this Qt would show the first profile as chosen although its values were never
    // loaded, and the update and delete buttons would act on it. A change of material code drops
    // the choice in the same way.
    m_clientProfiles->setCurrentIndex(-1);
}

// Runs both for a picked and for a typed name. A client of the list fills the contact fields from
// its entry; other names empty them, so one client's details do not stay beside another's name.
void TVeskClientDataDlg::ClientNameChanged()
{
    const ClientProfiles::TDataFolders folders{m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath};
    // findText ignores case, and the next test then asks for the exact spelling in the current
    // row. With "North Yard" listed at row 0, typing "north yard" finds row 0 but fails the exact
    // comparison, so it counts as not listed.
    const int index = m_clientName->findText(m_clientName->currentText(), Qt::MatchFixedString);
    const bool listed = index >= 0 && m_clientName->currentIndex() == index
                        && m_clientName->itemText(index) == m_clientName->currentText();
    if (!listed) {
        // The ticks in the two cost profile lists are left as they are here.
        for (QLineEdit* e : {m_clientAddress, m_clientNumber, m_clientContact, m_clientEmail, m_clientFax})
            e->clear();
        return;
    }
    const ClientProfiles::TClientEntry entry = ClientProfiles::ReadClient(folders, m_clientName->itemText(index));
    m_clientAddress->setText(entry.Address);
    m_clientNumber->setText(entry.Number);
    m_clientContact->setText(entry.Contact);
    m_clientEmail->setText(entry.Email);
    m_clientFax->setText(entry.Fax);
    // An entry with no timber cost profile, or an empty one, leaves the present ticks and label
    // alone. The bracket profile below is treated the same way.
    if (entry.TimberCostProfile && !entry.TimberCostProfile->isEmpty()) {
        tickOnly(m_timberProfiles, *entry.TimberCostProfile);
        m_timberProfileLabel->clear();
    }
    if (entry.BracketCostProfile && !entry.BracketCostProfile->isEmpty()) {
        tickOnly(m_bracketProfiles, *entry.BracketCostProfile);
        m_bracketProfileLabel->clear();
    }
}

// Three checks come before anything is written: a name that is not blank, a name the list can
// keep, and consent when the client is already listed. Trimming serves only the blank test; the
// name is passed on as typed.
void TVeskClientDataDlg::AddClientBtnClick()
{
    const QString name = m_clientName->currentText();
    if (name.trimmed().isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No client name has been entered."));
        return;
    }
    // The returned text is the reason for refusal, and an empty one means the name can be used.
    if (const QString why = ClientProfiles::NameTheListCannotKeep(QStringLiteral("client"), name); !why.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(why);
        return;
    }
    const ClientProfiles::TDataFolders folders{m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath};
    // The second operand runs only when the client is listed, so a new client is added without a
    // question.
    if (ClientProfiles::ClientListed(folders, name)
        && newkelvrawerr::KELVRAMessageDlg(
               name + QStringLiteral(" already exists in the list. Do you wish to update this to the current client "
                                     "details?"),
               mtInformation, mbYes | mbNo, 0)
               != mrYes)
        return;
    ClientProfiles::TClientEntry entry;
    entry.Address = m_clientAddress->text();
    entry.Number = m_clientNumber->text();
    entry.Contact = m_clientContact->text();
    entry.Email = m_clientEmail->text();
    entry.Fax = m_clientFax->text();
    // The cost profiles travel as optionals, so nothing ticked stays distinct from the job's own
    // cost file.
    entry.TimberCostProfile = firstTicked(m_timberProfiles);
    entry.BracketCostProfile = firstTicked(m_bracketProfiles);
    // When the list is not updated, the name box stays unchanged too.
    if (!ClientProfiles::AddClient(folders, name, entry))
        return;
    // An update of a listed client needs no new row, even when the case of the name differs. A new
    // name goes to the end, so with three names present it becomes index 3, which is count - 1
    // after the insert.
    if (m_clientName->findText(name, Qt::MatchFixedString) < 0) {
        const QSignalBlocker quiet(m_clientName);
        m_clientName->addItem(name);
        m_clientName->setCurrentIndex(m_clientName->count() - 1);
    }
}

void TVeskClientDataDlg::DeleteClientBtnClick()
{
    const QString name = m_clientName->currentText();
    // A blank name ends quietly, before the question is asked.
    if (name.trimmed().isEmpty())
        return;
    // the shared list serves every user: nothing goes from it unasked
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to delete the client ") + name + QLatin1Char('?'),
                                        mtConfirmation, mbYes | mbNo, 0)
        != mrYes)
        return;
    ClientProfiles::DeleteClient({m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath}, name);
}

// Builds the record that saveProfile writes. It starts as a copy of the job's record, so fields
// without a control here keep their values, and m_client's record is not assigned. State and the
// cost profiles are not set here; saveProfile passes those separately in its choices.
TClientdataRecord TVeskClientDataDlg::profileRecord()
{
    TClientdataRecord r = m_client.ClientdataRecord;
    r.ClientName = m_clientName->currentText();
    r.ClientContact = m_clientContact->text();
    r.ClientEmail = m_clientEmail->text();
    r.ClientFax = m_clientFax->text();
    r.ClientAddress = m_clientAddress->text();
    r.ClientNumber = m_clientNumber->text();
    r.JobName = m_jobName->text();
    r.BuilderName = m_builder->text();
    r.BuildingClassification = m_classification->currentText();
    r.Notes = m_notes->toPlainText().remove(QLatin1Char('\n'));
    // The entry for no default wall is display text only, so it is stored as an empty string.
    const auto wall = [](const QComboBox* box) {
        return box->currentText() == ClientDataRules::NoDefaultWall ? QString() : box->currentText();
    };
    r.DefaultExternalWall = wall(m_externalWall);
    r.DefaultInternalWall = wall(m_internalWall);
    r.UseMaximumStockLengths = m_useMaximumSupplyLength->isChecked();
    // lround goes to the nearest whole number where a bare cast would cut off the fraction: 5999.6
    // becomes 6000, not 5999.
    r.OverrideMaximumStockLength = static_cast<qint32>(std::lround(m_overrideSupplyLength->Value()));
    r.TimberCostIncrease = m_timberIncrease->Value();
    r.MetalCostIncrease = m_metalIncrease->Value();
    r.OverAllCostIncrease = m_overallIncrease->Value();
    r.Copyright = m_copyright->isChecked();
    r.UseEuroCodeDynamicCheckEquations = m_floorDynamics->currentIndex() == 1;
    // Counted from 1, with loadProfile ticking button StructureType - 1. Zero stands for no
    // category, which is what saveProfile tests for CategoryTicked.
    r.StructureType = quint8(entries().Category);
    takeTimbers();
    r.JoistDefaultMaterial = m_timbers->GetTimberPropertiesFromControls(DefaultTimberRules::Joist);
    r.FloorBeamDefaultMaterial = m_timbers->GetTimberPropertiesFromControls(DefaultTimberRules::FloorBeam);
    r.RafterDefaultMaterial = m_timbers->GetTimberPropertiesFromControls(DefaultTimberRules::Rafter);
    r.RoofBeamDefaultMaterial = m_timbers->GetTimberPropertiesFromControls(DefaultTimberRules::RoofBeam);
    r.SpecifyIBeamHoles = m_specifyIBeamHoles->isChecked();
    r.AutoSelectIBeamsToSaw = m_autoSelectIBeamsToSaw->isChecked();
    r.CutIBeamsTo = LumoraProgramConstants::GetCutToTypeFromString(m_cutIBeamsTo->currentText());
    // Index 1 gives 1; the other row, or no choice at all, gives 0.
    r.SupplyRandomBlockingLengths = m_supplyRandomBlockingLengths->currentIndex() == 1 ? 1 : 0;
    r.SupplyRandomBlockingLengthValue = static_cast<qint32>(std::lround(m_blockingLengthValue->Value()));
    // A loaded profile's member records form the base, and the Store calls below put the sub-page
    // values over them. In the reverse order the profile would wipe out what the user changed on
    // those pages.
    if (m_profileMembers) {
        r.DefaultJoistData = m_profileMembers->Joist;
        r.DefaultRafterData = m_profileMembers->Rafter;
        r.DefaultFloorBeamData = m_profileMembers->FloorBeam;
        r.DefaultSubFloorData = m_profileMembers->SubFloor;
    }
    // the member defaults as the fourth page's sub-pages show them
    takeJoistSettings();
    const QStringList timbers = blockingTimbers(materialCode());
    // Entry 0 of m_joistSettings holds the joist values and entry 1 the rafter values, the same
    // order loadProfile uses to fill them.
    JoistSettingsRules::StoreJoistSettings(m_joistSettings.at(0), timbers, r.DefaultJoistData);
    JoistSettingsRules::StoreJoistSettings(m_joistSettings.at(1), timbers, r.DefaultRafterData);
    JoistSettingsRules::StoreFloorBeamSettings(m_floorBeamSettings, r.DefaultFloorBeamData);
    JoistSettingsRules::StoreSubFloorSettings(m_subFloorSettings, r.DefaultSubFloorData);
    // SkipEmptyParts drops blank lines, so three lines with the middle one empty are stored as two
    // notes.
    r.BuildersNotes = ClientDataRules::BuildersNotesToStored(
        m_buildersNotes->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    return r;
}

// Copies the loaded profile's member records into the job's record, and does nothing when no
// profile was loaded. It replaces whole records, so it must run before the sub-page values are
// stored, or they would be lost.
void TVeskClientDataDlg::storeProfileMemberDefaults()
{
    if (!m_profileMembers)
        return;
    m_client.ClientdataRecord.DefaultJoistData = m_profileMembers->Joist;
    m_client.ClientdataRecord.DefaultRafterData = m_profileMembers->Rafter;
    m_client.ClientdataRecord.DefaultFloorBeamData = m_profileMembers->FloorBeam;
    m_client.ClientdataRecord.DefaultSubFloorData = m_profileMembers->SubFloor;
}

// Shows the named profile of the current material code in the dialog. The profile is read into
// local copies of the job's record and loads, so this changes the controls and the dialog's own
// working members, while m_client's record stays as it was.
void TVeskClientDataDlg::loadProfile(const QString& Name)
{
    TClientdataRecord r = m_client.ClientdataRecord;
    TDefaultLoads loads = m_takeoff.GetDefaultLoads();
    ClientProfiles::LoadClientProfile({m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath}, materialCode(),
                                      Name, r, loads);
    {
        // The name is set as free text, with the index cleared first because clearing it also
        // blanks the text. ClientNameChanged does not run, so the contact details below come from
        // the profile and not from the client list.
        const QSignalBlocker quiet(m_clientName);
        m_clientName->setCurrentIndex(-1);
        m_clientName->setEditText(r.ClientName);
    }
    m_clientContact->setText(r.ClientContact);
    m_clientEmail->setText(r.ClientEmail);
    m_clientFax->setText(r.ClientFax);
    m_clientAddress->setText(r.ClientAddress);
    m_clientNumber->setText(r.ClientNumber);
    m_jobName->setText(r.JobName);
    m_builder->setText(r.BuilderName);
    m_notes->setPlainText(r.Notes);
    // The record counts states from 1 and the box from 0, so State 3 selects index 2. State 0
    // gives -1, no choice, and max keeps anything lower at -1 as well.
    m_state->setCurrentIndex(std::max(-1, int(r.State) - 1));
    selectIgnoringCase(m_classification, r.BuildingClassification);
    selectIgnoringCase(m_externalWall, r.DefaultExternalWall);
    selectIgnoringCase(m_internalWall, r.DefaultInternalWall);
    m_useMaximumSupplyLength->setChecked(r.UseMaximumStockLengths);
    m_overrideSupplyLength->setValue(r.OverrideMaximumStockLength);
    const ClientDataRules::TCostIncreases increases{r.OverAllCostIncrease, r.TimberCostIncrease, r.MetalCostIncrease};
    // Index 1 is the all-items view, the same meaning saveProfile gives it when it sets AllItems.
    m_costIncreaseFor->setCurrentIndex(ClientDataRules::ShowsAllItems(increases) ? 1 : 0);
    m_overallIncrease->setValue(increases.OverAll);
    m_timberIncrease->setValue(increases.Timber);
    m_metalIncrease->setValue(increases.Metal);
    m_copyright->setChecked(r.Copyright);
    m_floorDynamics->setCurrentIndex(r.UseEuroCodeDynamicCheckEquations ? 1 : 0);
    // StructureType 2 ticks the second button. A value that matches no button leaves the present
    // choice as it is.
    for (int i = 0; i < m_categories.size(); ++i)
        if (i + 1 == r.StructureType)
            m_categories.at(i)->setChecked(true);
    // Uses the state index set above, so the state box must be filled in first. isHidden tells
    // whether the box itself was hidden, whereas isVisible would also be false while its page is
    // not on show.
    m_timbers->SetStateList(materialCode(), !m_state->isHidden(), m_state->currentIndex());
    m_timbers->SetTimberControls(DefaultTimberRules::Joist, false, false, r.JoistDefaultMaterial);
    m_timbers->SetTimberControls(DefaultTimberRules::FloorBeam, false, false, r.FloorBeamDefaultMaterial);
    m_timbers->SetTimberControls(DefaultTimberRules::Rafter, false, false, r.RafterDefaultMaterial);
    m_timbers->SetTimberControls(DefaultTimberRules::RoofBeam, false, false, r.RoofBeamDefaultMaterial);
    showTimbers();
    m_specifyIBeamHoles->setChecked(r.SpecifyIBeamHoles);
    m_autoSelectIBeamsToSaw->setChecked(r.AutoSelectIBeamsToSaw);
    LumoraProgramConstants::SetCutToTypeComboIndex(*m_cutIBeamsTo, int(r.CutIBeamsTo));
    m_supplyRandomBlockingLengths->setCurrentIndex(r.SupplyRandomBlockingLengths == 1 ? 1 : 0);
    m_blockingLengthValue->setValue(r.SupplyRandomBlockingLengthValue);
    // The full member records are kept because profileRecord and storeProfileMemberDefaults later
    // use them as the base under the sub-page values.
    m_profileMembers = TProfileMemberDefaults{r.DefaultJoistData, r.DefaultRafterData, r.DefaultFloorBeamData,
                                              r.DefaultSubFloorData};
    // the sub-pages show the profile's member defaults; on OK the profile's
    // records are stored first and what the sub-pages show over them
    {
        const QStringList timbers = blockingTimbers(materialCode());
        m_joistSettings.at(0) = JoistSettingsRules::ShowJoistSettings(r.DefaultJoistData, timbers);
        m_joistSettings.at(1) = JoistSettingsRules::ShowJoistSettings(r.DefaultRafterData, timbers);
        m_floorBeamSettings = JoistSettingsRules::ShowFloorBeamSettings(r.DefaultFloorBeamData);
        m_subFloorSettings = JoistSettingsRules::ShowSubFloorSettings(r.DefaultSubFloorData);
        refreshJoistSettings();
    }
    m_buildersNotes->setPlainText(ClientDataRules::BuildersNotesFromStored(r.BuildersNotes).join(QLatin1Char('\n')));
    tickOnly(m_timberProfiles, r.TimberCostProfile);
    m_timberProfileLabel->clear();
    tickOnly(m_bracketProfiles, r.BracketCostProfile);
    m_bracketProfileLabel->clear();
    // Load row i pairs with entry i of LoadRowFields, so row 7 takes FloorLL and row 10 SnowLoad.
    // Reordering the rows means reordering that table. The loop stops at the shorter of the two,
    // and saveProfile uses the same pairing.
    for (int i = 0; i < m_loadEdits.size() && i < int(std::size(LoadRowFields)); ++i)
        m_loadEdits.at(i)->setValue(loads.*LoadRowFields[i]);
    // Cyclonic and wind speed are held in members rather than read from an edit, so the label is
    // refreshed only after both are set.
    m_cyclonic = loads.Cyclonic;
    m_windSpeed = loads.WindSpeedUltimate;
    updateWindLabel();
    m_emc->setValue(loads.EMC);
    m_temperature->setChecked(loads.Temperature);
    // Comes last, when all the controls above already hold the profile's values.
    applyRules();
}

void TVeskClientDataDlg::ClientProfilesSelectChange()
{
    // Without a chosen row there is no profile name to load.
    if (m_clientProfiles->currentIndex() >= 0)
        loadProfile(m_clientProfiles->currentText());
}

// Saves the current settings under a name the user gives, either as a new profile or, after a
// question, over a listed one. The box changes only after the save has succeeded, apart from
// losing its choice when the overwrite is declined.
void TVeskClientDataDlg::SaveProfileBtnClick()
{
    const auto ask = profileNameInput ? profileNameInput : [](QWidget* parent, const QString& caption,
                                                              const QString& prompt) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, QString(), &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    };
    const std::optional<QString> typed =
        ask(this, QStringLiteral("Client Profile Name"), QStringLiteral("Enter a profile name for the current data."));
    // A cancelled prompt and a blank name both end up as an empty string, and the method then
    // stops without a message.
    const QString name = typed ? typed->trimmed() : QString();
    if (name.isEmpty())
        return;
    if (const QString why = ClientProfiles::NameTheListCannotKeep(QStringLiteral("profile"), name); !why.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(why);
        return;
    }
    QStringList listed;
    for (int i = 0; i < m_clientProfiles->count(); ++i)
        listed << m_clientProfiles->itemText(i);
    // The search covers the names now in the box, which are those of the current material code.
    const std::optional<QString> existing = ClientProfiles::FindProfileName(listed, name);
    if (existing
        && newkelvrawerr::KELVRAMessageDlg(QStringLiteral("A client profile \"") + name
                                               + QStringLiteral("\" already exists. Do you wish to update this to the "
                                                                "current settings."),
                                           mtInformation, mbYes | mbNo, 0)
               != mrYes) {
        m_clientProfiles->setCurrentIndex(-1);
        return;
    }
    // An existing profile keeps its listed spelling, so the update goes to that entry and findText
    // below can find it exactly.
    const QString profile = existing ? *existing : name;
    if (!saveProfile(profile))
        return;
    // A new name is sorted in with the others and the box refilled, so its row is not known
    // beforehand and is looked up by text afterwards.
    if (!existing) {
        listed << profile;
        listed.sort(Qt::CaseInsensitive);
        const QSignalBlocker quiet(m_clientProfiles);
        m_clientProfiles->clear();
        m_clientProfiles->addItems(listed);
    }
    // Shows the saved profile as the current one without loading it; the dialog already holds its
    // values.
    const QSignalBlocker quiet(m_clientProfiles);
    m_clientProfiles->setCurrentIndex(m_clientProfiles->findText(profile));
}

// Gathers the settings in three parts, the choices, the loads and the record from profileRecord,
// and returns whether the profile was written. Callers rely on the result before they touch the
// list.
bool TVeskClientDataDlg::saveProfile(const QString& Name)
{
    ClientProfiles::TProfileChoices choices;
    // A hidden state box counts as no state, whatever index it still holds.
    choices.StateIndex = m_state->isHidden() ? -1 : m_state->currentIndex();
    choices.AllItems = m_costIncreaseFor->currentIndex() == 1;
    choices.CategoryTicked = entries().Category != 0;
    choices.SawPanelShown = true;   // the I-beam saw panel always shows
    choices.TimberCostProfile = firstTicked(m_timberProfiles);
    choices.BracketCostProfile = firstTicked(m_bracketProfiles);
    // Starts from a copy of the takeoff's loads, so load fields with no control in the dialog keep
    // their values and the takeoff itself is not changed.
    TDefaultLoads loads = m_takeoff.GetDefaultLoads();
    for (int i = 0; i < m_loadEdits.size() && i < int(std::size(LoadRowFields)); ++i)
        loads.*LoadRowFields[i] = m_loadEdits.at(i)->Value();
    loads.Cyclonic = m_cyclonic;
    loads.WindSpeedUltimate = m_windSpeed;
    loads.EMC = m_emc->Value();
    loads.Temperature = m_temperature->isChecked();
    return ClientProfiles::SaveClientProfile({m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath},
                                             materialCode(), Name, profileRecord(), loads, choices);
}

void TVeskClientDataDlg::UpdateProfileBtnClick()
{
    // with no profile chosen there is nothing to update (the empty name
    // would reset every field)
    if (m_clientProfiles->currentIndex() < 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Select a profile to update first."));
        return;
    }
    // The name comes from the chosen row, so an update goes to a listed profile and the box needs
    // no refill.
    const QString name = m_clientProfiles->currentText();
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to update the profile \"") + name
                                            + QStringLiteral("\"?"),
                                        mtInformation, mbYes | mbNo, 0)
        == mrYes)
        saveProfile(name);
}

void TVeskClientDataDlg::DeleteProfileBtnClick()
{
    if (m_clientProfiles->currentIndex() < 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Select a profile to delete first."));
        return;
    }
    const QString name = m_clientProfiles->currentText();
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to delete the profile \"") + name
                                            + QStringLiteral("\"?"),
                                        mtInformation, mbYes | mbNo, 0)
        != mrYes)
        return;
    // The row leaves the box only when the profile was really deleted, so a failure keeps it on
    // show.
    if (!ClientProfiles::DeleteClientProfile({m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath},
                                             materialCode(), name))
        return;
    const QSignalBlocker quiet(m_clientProfiles);
    m_clientProfiles->removeItem(m_clientProfiles->currentIndex());
    // Removing the current row makes Qt move the choice to a neighbour. Clearing it stops a second
    // click from offering to delete a profile the user did not pick.
    m_clientProfiles->setCurrentIndex(-1);
}

// Fills the client fields from a customer picked in the selection dialog. Cancelling changes
// nothing, and an empty result leaves the matching field as it was.
void TVeskClientDataDlg::GetCustomerNumberBtnClick()
{
    QString number, company, address1, address2;
    // The stored workbook path goes into the selection dialog as its start value, and the value
    // held after acceptance is put back into SystemData at the end.
    QString workbook = m_args.SystemData->GetVantreeCustomerNumberSourceFile();
    if (!ShowSelectClientNumberDlg(this, m_args.OrigionalDataBaseSystemPath, number, company, address1, address2,
                                   workbook))
        return;
    if (!number.isEmpty())
        m_clientNumber->setText(number);
    if (!company.isEmpty()) {
        // The company is entered as free text, since it need not be in the client list.
        // ClientNameChanged must not run here: for an unlisted name it would clear the number just
        // set.
        const QSignalBlocker quiet(m_clientName);
        m_clientName->setCurrentIndex(-1);
        m_clientName->setEditText(company);
    }
    if (!(address1 + address2).isEmpty())
        m_clientAddress->setText(address1 + address2);
    m_args.SystemData->PutVantreeCustomerNumberSourceFile(workbook);
}

void TVeskClientDataDlg::SelectDeliveryDateBtnClick()
{
    // Text that does not fit the day-first format gives an invalid QDate, which is what the picker
    // then starts from. Reading and writing share one format, so a chosen date can be read back at
    // the next click; cancelling leaves the text alone.
    QDate date = QDate::fromString(m_deliveryDate->text(), QStringLiteral("dd/MM/yyyy"));
    if (ShowSelectDateDlg(this, date))
        m_deliveryDate->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
}
