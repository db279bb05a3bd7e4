/*
 * Edits a job's client record and take-off defaults in a tabbed modal dialog. The constructor
 * builds the pages, then show_ copies the stored values into the controls; accept checks the
 * entries and calls store to write them back. The joist and timber pages keep a state beside their
 * widgets: a change is taken into that state, rules adjust it, and the result is shown again, with
 * a flag that keeps the showing from counting as a new change. Two other suite programs, for snow
 * loads and brackets, give their answers later, through a timer and a signal.
 */
#include "dialogs/LumoraClientDataDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/EConvertError.h"
#include "core/text/TDateTime.h"
#include "model/member/LumoraModelList.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/SuiteProgramHandOver.h"
#include "dialogs/TBlockingMaterialDlg.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TimberSelectionBinder.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/jobs/JobFileNames.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// Shared by all instances of the dialog. It starts as an invalid date, which today() reads as "use
// the real date"; SetToday with an invalid date goes back to that.
QDate injectedToday;

QDate today()
{
    return injectedToday.isValid() ? injectedToday : QDate::currentDate();
}

// The order is part of the data: an entry's index plus one is taken as the state number, and show_
// subtracts one again. "SA" at index 3 therefore stands for state 4, which applyRules compares
// with SA. Inserting or sorting entries would change the state that stored jobs show.
const char* const StateNames[] = {"Vic", "NSW", "Qld", "SA", "WA", "Tas"};
// A job keeps its classification as text, not as an index, so entries may be reordered. Changing a
// wording would leave jobs stored with the old one without a match in selectText.
const char* const Classifications[] = {"Class 1a", "Class 1b", "Class 2",  "Class 3",   "Class 4",   "Class 5",
                                       "Class 6",  "Class 7a", "Class 7b", "Class 8",   "Class 9a",  "Class 9b",
                                       "Class 9c", "Class 10a", "Class 10b", "N/A"};

// Gives the widget its object name and returns it with its own type, so it can be used inside an
// assignment. The names matter at run time: accept finds the field to focus by object name.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void selectText(QComboBox* box, const QString& text)
{
    // the lists ignore letter case
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString));
}

// The number in an edit while it is typed into: 0 for a text that is not
// one yet.
double numberIn(const TKXNumEdit* Edit)
{
    // A blank edit is answered before Value is asked. Value throws for text that is no number, and
    // this runs on each keystroke, so half-typed input must not get out as an exception.
    try {
        return Edit->text().trimmed().isEmpty() ? 0.0 : Edit->Value();
    } catch (const EConvertError&) {
        return 0.0;
    }
}

} // namespace

void TVeskClientDataDlg::SetToday(const QDate& Today)
{
    injectedToday = Today;
}

// m_client and m_takeoff are references to the caller's objects, so both pointers in Args must be
// set and the objects must outlive the dialog. Much of the code writes straight through these
// references.
TVeskClientDataDlg::TVeskClientDataDlg(QWidget* parent, const Arguments& Args)
    : QDialog(parent)
    , m_args(Args)
    , m_client(*Args.ClientData)
    , m_takeoff(*Args.TakeoffData)
{
    setWindowTitle(QStringLiteral("Client Details"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_pages = named(new QTabWidget(this), "Pages");
    layout->addWidget(m_pages);
    // The order of these calls sets the tab numbers. They are used again as plain indexes: accept
    // opens the page number that a failed check reports, and show_ opens ClientJobPage. A page
    // added in between would shift the ones after it.
    buildClientJobPage();
    buildCostProfilesPage();
    buildWallsLoadsPage();
    buildJoistSettingsPage();
    buildTimbersPage();
    buildBuildersNotesPage();
    buildClientProfileControls(layout);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with the action role triggers neither accepted nor rejected, so the dialog stays
    // open and the click needs its own handler.
    auto* spell = named(buttons->addButton(QStringLiteral("Spell Check"), QDialogButtonBox::ActionRole), "SpellCheckBtn");
    connect(spell, &QPushButton::clicked, this, [this] {
        TVeskCommonDataModuleUnit& checker = TVeskCommonDataModuleUnit::current();
        // The checker is shared, and this setting stays on it. The button's run asks for a closing
        // message, and Never is put back afterwards so that a later SpellCheck from OK does not
        // take over the button's setting.
        checker.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::UnlessCanceled);
        SpellCheck();
        checker.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::Never);
    });
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TVeskClientDataDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TVeskClientDataDlg::reject);
    layout->addWidget(buttons);
    // The interval is one second, but the timer is not started here. LoadBtnClick starts it when a
    // snow load is asked for.
    m_snowTimer.setInterval(1000);
    connect(&m_snowTimer, &QTimer::timeout, this, &TVeskClientDataDlg::SnowLoadTimerTimer);
    // This has to come last: show_ fills controls of all the pages, and the signals this sets off
    // run applyRules and updateWindLabel, which use widgets of several pages.
    show_();
}

// Defined here, where the types held through unique pointers, such as the timber rules and the
// program hand-over, are complete and can be deleted.
TVeskClientDataDlg::~TVeskClientDataDlg() = default;

// Builds the first tab with the client on the left and the job on the right. The combo boxes are
// filled before their signals are connected at the end, so filling them does not run applyRules on
// pages that are not built yet. The material code list stays empty here; show_ fills it.
void TVeskClientDataDlg::buildClientJobPage()
{
    auto* page = new QWidget(m_pages);
    auto* columns = new QHBoxLayout(page);
    auto* client = new QGroupBox(QStringLiteral("Client Details"), page);
    auto* clientForm = new QFormLayout(client);
    m_clientName = named(new QComboBox(client), "ClientNameEdit");
    m_clientName->setEditable(true);
    clientForm->addRow(QStringLiteral("Company *"), m_clientName);
    m_clientAddress = named(new QLineEdit(client), "ClientAddressEdit");
    clientForm->addRow(QStringLiteral("Address"), m_clientAddress);
    m_clientNumber = named(new QLineEdit(client), "ClientNumberEdit");
    m_clientNumber->setMaxLength(15);
    clientForm->addRow(QStringLiteral("VANTREE'S Customer Number"), m_clientNumber);
    m_clientContact = named(new QLineEdit(client), "ClientContactNameEdit");
    clientForm->addRow(QStringLiteral("Contact"), m_clientContact);
    m_clientEmail = named(new QLineEdit(client), "ClientEmailEdit");
    clientForm->addRow(QStringLiteral("email"), m_clientEmail);
    m_clientFax = named(new QLineEdit(client), "ClientFaxEdit");
    clientForm->addRow(QStringLiteral("fax"), m_clientFax);
    // The grid has four rows for the four supporting documents a job stores. Its cells hold no
    // items until show_ or the user makes them, so a reader must expect a null item.
    m_documents = named(new QTableWidget(4, 3, client), "DocumentGrid");
    m_documents->setHorizontalHeaderLabels({QStringLiteral("Title"), QStringLiteral("Reference"),
                                            QStringLiteral("Date & Page No.")});
    clientForm->addRow(QStringLiteral("Documents/Drawings  Used To Produce Design"), m_documents);
    m_costIncreaseFor = named(new QComboBox(client), "CostIncreaseSelect");
    m_costIncreaseFor->addItems({QStringLiteral("Timber and Metal Items"), QStringLiteral("All Items")});
    clientForm->addRow(QStringLiteral("Set cost increase for"), m_costIncreaseFor);
    // Makes an edit for a percentage with one decimal and a lower bound of 0. The bound has no
    // effect until it is enabled, hence the two calls.
    const auto percent = [client](const char* name) {
        auto* edit = named(new TKXNumEdit(client), name);
        edit->setFormat(KXNum_Real);
        edit->setDecimalPlaces(1);
        edit->setBoundMin(0);
        edit->setBoundMinEnabled(true);
        return edit;
    };
    m_timberIncrease = percent("CostIncreaseTimberEdit");
    m_metalIncrease = percent("CostIncreaseMetalEdit");
    m_overallIncrease = percent("OverallcostincreaseEdit");
    clientForm->addRow(QStringLiteral("% cost increase Timber"), m_timberIncrease);
    clientForm->addRow(QStringLiteral("% cost increase Metal"), m_metalIncrease);
    clientForm->addRow(QStringLiteral("% overall cost increase"), m_overallIncrease);
    columns->addWidget(client);

    auto* job = new QGroupBox(QStringLiteral("Job Details"), page);
    auto* jobForm = new QFormLayout(job);
    m_jobName = named(new QLineEdit(job), "JobNameEdit");
    jobForm->addRow(QStringLiteral("Job Description"), m_jobName);
    m_reference = named(new QLineEdit(job), "JobReferenceEdit");
    jobForm->addRow(QStringLiteral("Reference *"), m_reference);
    m_jobAddress = named(new QLineEdit(job), "JobAddressEdit");
    jobForm->addRow(QStringLiteral("Address"), m_jobAddress);
    m_notes = named(new QPlainTextEdit(job), "JobNotesEdit");
    jobForm->addRow(QStringLiteral("Notes"), m_notes);
    m_builder = named(new QLineEdit(job), "BuilderNameEdit");
    jobForm->addRow(QStringLiteral("Builder"), m_builder);
    m_state = named(new QComboBox(job), "StateSelect");
    for (const char* state : StateNames)
        m_state->addItem(QString::fromLatin1(state));
    // The label is kept as a member because applyRules has to hide it together with its field;
    // hiding the field alone would leave the caption standing.
    m_stateLabel = new QLabel(QStringLiteral("State"), job);
    jobForm->addRow(m_stateLabel, m_state);
    m_classification = named(new QComboBox(job), "BuildingClassificationSelect");
    for (const char* item : Classifications)
        m_classification->addItem(QString::fromLatin1(item));
    m_classificationLabel = new QLabel(QStringLiteral("Building Classification"), job);
    jobForm->addRow(m_classificationLabel, m_classification);
    m_buildingType = named(new QLineEdit(job), "BuildingType_UseEdit");
    m_buildingTypeLabel = new QLabel(QStringLiteral("Building Type/Use"), job);
    jobForm->addRow(m_buildingTypeLabel, m_buildingType);
    m_propertyTitle = named(new QLineEdit(job), "JobPropertyTitleEdit");
    m_propertyTitleLabel = new QLabel(QStringLiteral("Property Title/Lot Number"), job);
    jobForm->addRow(m_propertyTitleLabel, m_propertyTitle);
    m_categoryGroup = named(new QGroupBox(QStringLiteral("Structural Category"), job), "StructuralCategoryGroup");
    auto* categories = new QHBoxLayout(m_categoryGroup);
    // The buttons share one parent, so Qt lets one at most be checked. Their position in
    // m_categories is the category less one: show_ checks index 1 for category 2, and entries()
    // adds the one back.
    for (int i = 1; i <= 3; ++i) {
        auto* button = new QRadioButton(QStringLiteral("Category %1").arg(i), m_categoryGroup);
        button->setObjectName(QStringLiteral("Category%1Select").arg(i));
        categories->addWidget(button);
        m_categories.append(button);
    }
    jobForm->addRow(m_categoryGroup);
    m_materialCode = named(new QComboBox(job), "cbMaterialCode");
    jobForm->addRow(QStringLiteral("Material code"), m_materialCode);
    m_floorDynamics = named(new QComboBox(job), "FloorDynamicsSelect");
    m_floorDynamics->addItems(
        {QStringLiteral("AS1684 - Standard Floor Dynamic"), QStringLiteral("Spanza - Preferred Floor Dynamic")});
    jobForm->addRow(QStringLiteral("Floor Dynamics"), m_floorDynamics);
    m_copyright = named(new QCheckBox(QStringLiteral("Copyright"), job), "CopyrightSelect");
    m_preliminary = named(new QCheckBox(QStringLiteral("Preliminary Job/Quote"), job), "PreliminaryJobSelect");
    m_amendment = named(new QCheckBox(QStringLiteral("Amendment"), job), "AmendmentSelect");
    m_amendmentNumber = named(new QLineEdit(job), "AmendmentEdit");
    jobForm->addRow(m_copyright);
    jobForm->addRow(m_preliminary);
    jobForm->addRow(m_amendment, m_amendmentNumber);
    m_purchaseOrder = named(new QLineEdit(job), "PurchaseOrderNumberEdit");
    jobForm->addRow(QStringLiteral("Purchase Order Number"), m_purchaseOrder);
    m_deliverToSite = named(new QCheckBox(QStringLiteral("Deliver order to job address"), job), "DeliverToSiteChecked");
    jobForm->addRow(m_deliverToSite);
    m_deliveryDate = named(new QLabel(job), "DeliveryDateLabel");
    jobForm->addRow(QStringLiteral("Delivery Date :"), m_deliveryDate);
    columns->addWidget(job);
    // The double ampersand shows as a single one; a single one would be taken as a shortcut mark.
    m_pages->addTab(page, QStringLiteral("Client && Job Info."));
    buildClientListControls(client, clientForm, jobForm);

    connect(m_state, &QComboBox::currentIndexChanged, this, &TVeskClientDataDlg::applyRules);
    // The wind text is made from the material code as well as from the speed, so it has to be
    // written again when the code changes, not only after the wind dialog.
    connect(m_materialCode, &QComboBox::currentIndexChanged, this, [this] {
        applyRules();
        updateWindLabel();
    });
    connect(m_amendment, &QCheckBox::toggled, this, &TVeskClientDataDlg::applyRules);
    connect(m_costIncreaseFor, &QComboBox::currentIndexChanged, this, &TVeskClientDataDlg::applyRules);
}

void TVeskClientDataDlg::buildCostProfilesPage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QHBoxLayout(page);
    // The list and the two labels are output parameters: the lambda makes them and sets the member
    // pointers passed in. Both columns are thus built alike, and the members are valid once both
    // calls are done.
    const auto column = [page, layout](const QString& title, const char* list, QListWidget*& box, QLabel*& label,
                                       QLabel*& label2) {
        auto* group = new QGroupBox(title, page);
        auto* v = new QVBoxLayout(group);
        label = new QLabel(group);
        label2 = new QLabel(group);
        box = named(new QListWidget(group), list);
        v->addWidget(label);
        v->addWidget(label2);
        v->addWidget(box);
        layout->addWidget(group);
    };
    column(QStringLiteral("Timber Cost Profile"), "TimberCostProfileList", m_timberProfiles, m_timberProfileLabel,
           m_timberProfileLabel2);
    column(QStringLiteral("Bracket Cost Profile"), "BracketCostProfileList", m_bracketProfiles, m_bracketProfileLabel,
           m_bracketProfileLabel2);
    m_timberProfileLabel->setObjectName(QStringLiteral("TimberCostProfileLabel"));
    m_bracketProfileLabel->setObjectName(QStringLiteral("BracketCostProfileLabel"));
    m_pages->addTab(page, QStringLiteral("Cost Profiles"));
}

// Fills both profile lists and shows above them which profile the job uses now. The ticks do not
// show the current choice: each entry starts unticked, and a tick made here asks storeCostProfiles
// for a change.
void TVeskClientDataDlg::showCostProfiles()
{
    const QString profiles = QStringLiteral("COST PROFILES\\ZIDUZAZUPROFILE.DTA");
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(m_args.DataBaseSystemPath,
                                                           m_args.OrigionalDataBaseSystemPath, profiles);
    QStringList timber;
    const QString file = SuitePaths::resolve(m_args.DataBaseSystemPath, profiles);
    // Without the profile file the timber list just starts empty. ReadSection gives the key names
    // of the section, and these are the names shown.
    if (QFileInfo::exists(file))
        TKXIniFile(file).ReadSection(QStringLiteral("Profiles"), timber);
    // A job can carry its own costs in a file beside it, named after the job: for a job "Smith"
    // that is "SmithCost.DTA". The extra entry is offered only for an existing job whose file is
    // there. The empty-name test keeps a bare "Cost.DTA" from being taken for one.
    const QString lastPath = SuitePaths::fromStored(m_args.SystemData->GetLastFilePath());
    const QString lastName = m_args.SystemData->GetLastFileName();
    if (!m_args.NewJob && !lastName.isEmpty()
        && QFileInfo::exists(SuitePaths::resolve(lastPath, lastName + QStringLiteral("Cost.DTA"))))
        timber.append(ClientDataRules::CostSavedWithFile);
    // Sorting comes after the extra entry is added, so that entry takes its alphabetical place and
    // has no fixed position. Code that looks for it must go by its text.
    timber.sort();
    QStringList brackets;
    LoadBracketCostProfileList(m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath, brackets);
    for (auto [box, items] : {std::pair{m_timberProfiles, timber}, std::pair{m_bracketProfiles, brackets}}) {
        box->clear();
        for (const QString& item : items) {
            auto* entry = new QListWidgetItem(item, box);
            // A list item has a usable check box only with this flag and a check state set, which
            // is why both are given for each entry.
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Unchecked);
        }
    }
    // The second labels are filled only for costs saved with the job, so they are emptied first. A
    // new job has no profile yet and stops after the lists.
    m_timberProfileLabel2->clear();
    m_bracketProfileLabel2->clear();
    if (m_args.NewJob)
        return;
    // Reads the profile name kept inside a job's cost file and adds the word after it: a file that
    // names "Standard" gives "Standard Profile". A missing entry leaves only the added word.
    const auto savedProfileName = [](const QString& costFile) {
        return TKXIniFile(costFile).ReadString(QStringLiteral("Profile"), QStringLiteral("Profile"), QString())
               + QStringLiteral(" Profile");
    };
    // The two kinds of cost are independent. Timber may come from the job's own file while
    // brackets use a named profile, so each has its own test and its own pair of labels.
    if (m_client.GetUseTimberCostProfileSavedWithFile()) {
        m_timberProfileLabel->setText(ClientDataRules::CostSavedWithFile);
        m_timberProfileLabel2->setText(savedProfileName(m_client.GetTimberCostProfileToUse(
            m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath, lastPath, lastName)));
    } else {
        m_timberProfileLabel->setText(ClientDataRules::CostProfileLabel(m_client.GetTimberCostProfile_()));
    }
    if (m_client.GetUseBracketCostProfileSavedWithFile()) {
        m_bracketProfileLabel->setText(ClientDataRules::CostSavedWithFile);
        m_bracketProfileLabel2->setText(savedProfileName(m_client.GetBracketCostProfileToUse(
            m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath, lastPath, lastName)));
    } else {
        m_bracketProfileLabel->setText(ClientDataRules::CostProfileLabel(m_client.GetBracketCostProfile_()));
    }
}

// Turns the ticks into the job's cost profiles. The choice functions may return nothing, and then
// the profile and its flag stay as they were, so that an untouched page need not change the job.
void TVeskClientDataDlg::storeCostProfiles()
{
    const auto ticked = [](const QListWidget* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->checkState() == Qt::Checked)
                items.append(box->item(i)->text());
        return items;
    };
    const QString lastName = m_args.SystemData->GetLastFileName();
    // The names have to be read before the Put calls below, which overwrite them. The comparison
    // at the end decides with them whether the take-off's worked-out increases are still good.
    const QString timberBefore = m_client.GetTimberCostProfile_();
    const QString bracketBefore = m_client.GetBracketCostProfile_();
    // Profile and flag belong together and are put as a pair from the same choice. Setting one
    // without the other would leave the record pointing at a different cost source than the one
    // chosen.
    if (const auto choice = ClientDataRules::TimberCostProfileChoice(ticked(m_timberProfiles), lastName)) {
        m_client.PutTimberCostProfile_(choice->Profile);
        m_client.PutUseTimberCostProfileSavedWithFile(choice->SavedWithFile);
    }
    if (const auto choice = ClientDataRules::BracketCostProfileChoice(ticked(m_bracketProfiles), lastName)) {
        m_client.PutBracketCostProfile_(choice->Profile);
        m_client.PutUseBracketCostProfileSavedWithFile(choice->SavedWithFile);
    }
    // the order schedule's cost increases were worked out with the old costs
    if (!m_args.NewJob
        && (m_client.GetTimberCostProfile_() != timberBefore || m_client.GetBracketCostProfile_() != bracketBefore))
        for (int level = 1; level <= m_takeoff.GetNumberOfFloors(); ++level)
            m_takeoff.ClearOrderScheduleCostIncreaseComponentOnly(level);
}

// Builds the page of default walls and loads. The load rows come from a table, so their number is
// not fixed here; wind speed and EMC take the two grid rows after the last load, whatever the
// table holds.
void TVeskClientDataDlg::buildWallsLoadsPage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    auto* walls = new QGroupBox(QStringLiteral("Takeoff Default Walls"), page);
    auto* wallForm = new QFormLayout(walls);
    m_externalWall = named(new QComboBox(walls), "ExternalWallSelect");
    m_internalWall = named(new QComboBox(walls), "InternalWallSelect");
    wallForm->addRow(QStringLiteral("External Walls"), m_externalWall);
    wallForm->addRow(QStringLiteral("Internal Walls"), m_internalWall);
    layout->addWidget(walls);
    auto* loads = new QGroupBox(QStringLiteral("Default Loads"), page);
    auto* grid = new QGridLayout(loads);
    // The table is kept in a member because its rows are used again by index: the same index leads
    // to the edit in m_loadEdits, the picker in LoadBtnClick and the variable in show_ and store.
    // The two lists must stay the same length and in the same order.
    m_loadRows = ClientDataRules::DefaultLoadRows(true);
    for (int i = 0; i < m_loadRows.size(); ++i) {
        const ClientDataRules::TDefaultLoadRow& row = m_loadRows.at(i);
        auto* edit = new TKXNumEdit(loads);
        edit->setObjectName(QStringLiteral("LoadEdit%1").arg(i + 1));
        edit->setFormat(KXNum_Real);
        edit->setDecimalPlaces(2);
        // Loads are not typed. The value comes in through the row's button, which opens the right
        // picker or starts the snow calculator.
        edit->setReadOnly(true);
        auto* button = new QPushButton(QStringLiteral("..."), loads);
        button->setObjectName(QStringLiteral("LoadBtn%1").arg(i + 1));
        grid->addWidget(new QLabel(row.Description, loads), i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(new QLabel(ClientDataRules::LoadUnitText(row.Unit), loads), i, 2);
        grid->addWidget(button, i, 3);
        // The index is captured by value, since i changes with the loop. Row numbers given to
        // LoadBtnClick start at 1, as in the object names: the first row is LoadEdit1, LoadBtn1
        // and row 1.
        connect(button, &QPushButton::clicked, this, [this, i] { LoadBtnClick(i + 1); });
        m_loadEdits.append(edit);
    }
    auto* windBtn = named(new QPushButton(QStringLiteral(" Wind Speed"), loads), "WindBtn");
    m_windLabel = named(new QLabel(loads), "WindSpeedLabel");
    grid->addWidget(windBtn, m_loadRows.size(), 0);
    grid->addWidget(m_windLabel, m_loadRows.size(), 1, 1, 3);
    connect(windBtn, &QPushButton::clicked, this, [this] {
        // The dialog works on copies, and the members change only when it returns true, so a
        // cancelled choice leaves speed and cyclonic flag as they were. The members reach the
        // take-off later, in store.
        double speed = m_windSpeed;
        bool cyclonic = m_cyclonic;
        if (DesignProgramDialogServices::current().ShowSelectWindSpeedDlg(speed, cyclonic, materialCode())) {
            m_windSpeed = speed;
            m_cyclonic = cyclonic;
            updateWindLabel();
        }
    });
    m_emc = named(new TKXNumEdit(loads), "EMCEdit");
    m_emc->setFormat(KXNum_Real);
    m_emc->setDecimalPlaces(2);
    m_temperature = named(new QCheckBox(QStringLiteral("Building North of latitude 25 (Queensland) "), loads),
                          "TemperatureSelect");
    auto* emcLabel = new QLabel(QStringLiteral("EMC"), loads);
    emcLabel->setBuddy(m_emc); // which its refusals name it by
    grid->addWidget(emcLabel, m_loadRows.size() + 1, 0);
    grid->addWidget(m_emc, m_loadRows.size() + 1, 1);
    grid->addWidget(m_temperature, m_loadRows.size() + 1, 2, 1, 2);
    layout->addWidget(loads);
    m_pages->addTab(page, QStringLiteral("Default Walls && Loads"));
}

void TVeskClientDataDlg::buildBuildersNotesPage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    m_buildersNotes = named(new QPlainTextEdit(page), "BuildersNoteEdit");
    layout->addWidget(m_buildersNotes);
    m_pages->addTab(page, QStringLiteral("Builders Notes"));
}

// Reads the code from the data behind the chosen entry, not from its position or text. Whatever is
// not New Zealand counts as Australia, so an unfilled list also gives a usable answer. While the
// dialog is open this is the current code; the one in m_client follows in store.
MaterialCodeTypeSet TVeskClientDataDlg::materialCode() const
{
    return m_materialCode->currentData().toInt() == mct_NewZealand ? mct_NewZealand : mct_Australia;
}

// Writes the label from the dialog's own speed, cyclonic flag and material code, so it shows a
// pending choice before OK. It must be called after a change to any of the three.
void TVeskClientDataDlg::updateWindLabel()
{
    m_windLabel->setText(ClientDataRules::GetWindClassificationString(m_cyclonic, materialCode(), m_windSpeed));
}

// Shows or hides the fields that depend on other entries. It can run again at any time, as it
// works out each state afresh from the controls. Other methods depend on the result: they ask
// isHidden to learn whether a field applies to this job.
void TVeskClientDataDlg::applyRules()
{
    // New Zealand jobs have no state, building classification, type, title
    // or structural category; in Australia classification, type and title
    // belong to South Australian jobs
    const bool australia = materialCode() == mct_Australia;
    // The index plus one is the state number, so "SA" at index 3 gives 4. With no state chosen the
    // index is -1, which gives 0 and hides the South Australian fields.
    const bool southAustralia = australia && m_state->currentIndex() + 1 == SA;
    m_state->setVisible(australia);
    m_stateLabel->setVisible(australia);
    for (QWidget* w : {static_cast<QWidget*>(m_classification), static_cast<QWidget*>(m_classificationLabel),
                       static_cast<QWidget*>(m_buildingType), static_cast<QWidget*>(m_buildingTypeLabel),
                       static_cast<QWidget*>(m_propertyTitle), static_cast<QWidget*>(m_propertyTitleLabel)})
        w->setVisible(southAustralia);
    m_categoryGroup->setVisible(australia);
    m_amendmentNumber->setVisible(m_amendment->isChecked());
    // These controls sit on pages built after the first one, so the pointers are tested before
    // use. The check box is made before its panel, so a panel that exists means the box does too.
    if (m_overrideSupplyLengthPanel)
        m_overrideSupplyLengthPanel->setVisible(!m_useMaximumSupplyLength->isChecked());
    // The list is made near the end of the I-Beam group, after the blocking panel and the check
    // box used here, so this one test stands for all of them. Blocking lengths show for "At
    // specific lengths", the entry at index 1.
    if (m_cutIBeamsTo) {
        m_blockingLengthPanel->setVisible(m_supplyRandomBlockingLengths->currentIndex() == 1);
        m_cutIBeamsTo->setVisible(m_autoSelectIBeamsToSaw->isChecked());
        m_cutIBeamsToLabel->setVisible(m_autoSelectIBeamsToSaw->isChecked());
    }
    // Either the overall percentage is shown or the pair for timber and metal. The choice is also
    // given to StoredCostIncreases, so it decides what is stored and not only what is seen.
    const bool allItems = m_costIncreaseFor->currentIndex() == 1;
    m_overallIncrease->setVisible(allItems);
    m_timberIncrease->setVisible(!allItems);
    m_metalIncrease->setVisible(!allItems);
}

// Loads the job into the controls. The order matters in places: lists are filled before an entry
// is selected, the stored values come before applyRules, and applyRules comes before the timber
// rules are told whether the state list is shown.
void TVeskClientDataDlg::show_()
{
    // Kept for reject, which puts it back. It must be read before Init below, which works on the
    // same record.
    m_stateAtShow = m_client.GetState(false);
    // Adding the first entry to the empty list selects it, and that already runs applyRules and
    // updateWindLabel through the connected signal. The entries must stay in this order, as the
    // index is set further down: 0 for Australia and 1 for New Zealand.
    m_materialCode->addItem(QStringLiteral("Australian AS1720:2010"), int(mct_Australia));
    m_materialCode->addItem(QStringLiteral("New Zealand NZS3603:1993"), int(mct_NewZealand));
    m_materialCode->setCurrentIndex(0);
    // The wall lists are filled for new and existing jobs alike. A new job keeps the first entry,
    // because the stored names are looked up only in the branch for existing jobs.
    for (auto [box, external] : {std::pair{m_externalWall, true}, std::pair{m_internalWall, false}})
        box->addItems(ClientDataRules::DefaultWallChoices(m_args.SystemPath, m_args.DataBaseSystemPath,
                                                          m_args.OrigionalDataBaseSystemPath, external));
    // The material code can be chosen only while the job is new. Blocking lists, member models and
    // timbers are all picked by it, and an existing job already has its own.
    m_materialCode->setEnabled(m_args.NewJob);
    m_clientNumber->setVisible(m_args.UseInVantreeOffice);
    m_purchaseOrder->setVisible(m_args.UseInVantreeOffice);
    if (m_args.NewJob) {
        m_client.Init(m_args.UseInVantreeOffice);
        // Index -1 leaves state and classification unchosen instead of quietly offering the first
        // entry, "Vic" or "Class 1a", as the answer.
        m_state->setCurrentIndex(-1);
        m_classification->setCurrentIndex(-1);
        m_floorDynamics->setCurrentIndex(1);
        m_deliveryDate->setText(ClientDataRules::NewJobDeliveryDate(today()).toString(QStringLiteral("dd/MM/yyyy")));
        m_preliminary->setChecked(true);
        m_copyright->setChecked(false);
    } else {
        m_clientName->setEditText(m_client.GetClientName());
        m_clientAddress->setText(m_client.GetClientAddress());
        m_clientNumber->setText(m_client.GetClientNumber());
        m_clientContact->setText(m_client.GetClientContact());
        m_clientEmail->setText(m_client.GetClientEmail());
        m_clientFax->setText(m_client.GetClientFax());
        m_jobName->setText(m_client.GetJobName());
        m_reference->setText(m_client.GetReference());
        m_jobAddress->setText(m_client.GetJobAddress());
        m_notes->setPlainText(m_client.GetNotes());
        m_builder->setText(m_client.GetBuilderName());
        // The reverse of the list order: stored state 4 selects index 3, "SA", and a stored 0
        // gives -1, which means no choice.
        m_state->setCurrentIndex(m_client.GetState(false) - 1);
        m_materialCode->setCurrentIndex(m_client.GetMaterialCodeType() == mct_NewZealand ? 1 : 0);
        selectText(m_classification, m_client.GetBuildingClassification());
        m_buildingType->setText(m_client.GetBuildingType());
        m_propertyTitle->setText(m_client.GetJobPropertyTitle());
        // Only 1 to 3 have a button. Another stored value leaves the group without a check, and
        // the range test keeps it from indexing outside the list.
        const int category = m_client.GetStructureType();
        if (category >= 1 && category <= 3)
            m_categories.at(category - 1)->setChecked(true);
        m_floorDynamics->setCurrentIndex(m_client.GetUseEuroCodeDynamicCheckEquations() ? 1 : 0);
        m_copyright->setChecked(m_client.GetCopyright());
        m_preliminary->setChecked(m_client.GetPreliminary());
        m_amendment->setChecked(m_client.GetAmmendment());
        m_amendmentNumber->setText(m_client.GetAmmendmentNumber());
        m_purchaseOrder->setText(m_client.GetPurchaseOrderNumber());
        m_deliverToSite->setChecked(m_client.GetDeliverToJobAddress());
        // The label is also where the date is kept while the dialog is open: store parses this
        // text again. The format here and the one in store must therefore stay the same.
        m_deliveryDate->setText(
            DateTimeValue::toDate(m_client.GetDeliveryDate()).toString(QStringLiteral("dd/MM/yyyy")));
        // Documents count from 1 in the record and rows from 0 in the grid, so document 4 goes to
        // row 3. setItem hands each new item over to the table, which deletes it.
        for (int i = 1; i <= 4; ++i) {
            m_documents->setItem(i - 1, 0, new QTableWidgetItem(m_client.GetSupportingDocumentsTitle(i)));
            m_documents->setItem(i - 1, 1, new QTableWidgetItem(m_client.GetSupportingDocumentsReference(i)));
            m_documents->setItem(i - 1, 2, new QTableWidgetItem(m_client.GetSupportingDocumentsDate(i)));
        }
        // The values are listed in the order overall, timber, metal. store fills the same struct
        // by position, so a change in the order of its fields needs a change in both places.
        const ClientDataRules::TCostIncreases stored{m_client.GetOverAllCostIncrease(),
                                                     m_client.GetTimberCostIncrease(),
                                                     m_client.GetMetalCostIncrease()};
        m_costIncreaseFor->setCurrentIndex(ClientDataRules::ShowsAllItems(stored) ? 1 : 0);
        m_overallIncrease->setValue(stored.OverAll);
        m_timberIncrease->setValue(stored.Timber);
        m_metalIncrease->setValue(stored.Metal);
        for (auto [box, name] : {std::pair{m_externalWall, m_client.GetDefaultExternalWall()},
                                 std::pair{m_internalWall, m_client.GetDefaultInternalWall()}}) {
            // A stored wall may be missing from the current choices. It is added to the list
            // first, since selectText would otherwise select nothing and OK would then replace the
            // job's wall with an empty name.
            if (!name.isEmpty() && box->findText(name, Qt::MatchFixedString) < 0)
                box->addItem(name);
            selectText(box, name.isEmpty() ? ClientDataRules::NoDefaultWall : name);
        }
        m_buildersNotes->setPlainText(ClientDataRules::BuildersNotesFromStored(m_client.GetBuildersNotes())
                                          .join(QLatin1Char('\n')));
    }
    // Loads, wind, EMC and temperature come from the take-off and not from the client record, so
    // they are read for a new job as well.
    for (int i = 0; i < m_loadRows.size(); ++i)
        m_loadEdits.at(i)->setValue(m_takeoff.GetDefaultLoad_(m_loadRows.at(i).Variable));
    m_windSpeed = m_takeoff.GetWindSpeedUltimate();
    m_cyclonic = m_takeoff.GetCyclonic();
    m_emc->setValue(m_takeoff.GetEMC());
    m_temperature->setChecked(m_takeoff.GetTemperature());
    m_specifyIBeamHoles->setChecked(m_client.GetSpecifyIBeamHoles());
    m_autoSelectIBeamsToSaw->setChecked(m_client.GetAutoSelectIBeamsToSaw_());
    LumoraProgramConstants::SetCutToTypeComboIndex(*m_cutIBeamsTo, int(m_client.GetCutIBeamsTo()));
    m_supplyRandomBlockingLengths->setCurrentIndex(m_client.GetSupplyRandomBlockingLengths() == 1 ? 1 : 0);
    m_blockingLengthValue->setValue(m_client.GetSupplyRandomBlockingLengthValue());
    m_useMaximumSupplyLength->setChecked(m_client.GetUseMaximumStockLengths());
    m_overrideSupplyLength->setValue(m_client.GetOverrideMaximumStockLength());
    showJoistSettings();
    showClientListAndProfiles();
    showCostProfiles();
    // Must run before the timber rules are set up below. It settles whether the state list is
    // hidden, and SetStateList is given that answer.
    applyRules();
    updateWindLabel();
    // isHidden is asked and not isVisible: a control on a tab that is not in front, or in a dialog
    // not yet shown, is not visible even though it applies to the job.
    m_timbers->SetStateList(materialCode(), !m_state->isHidden(), m_state->currentIndex());
    m_timbers->ShowGroups();
    showTimbers();
    m_pages->setCurrentIndex(ClientDataRules::ClientJobPage);
}

// Builds the tab with four sub-pages and the I-Beam group below them. The lists are filled before
// their signals are connected, so filling them does not run the rules.
void TVeskClientDataDlg::buildJoistSettingsPage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    m_joistSettingsPages = named(new QTabWidget(page), "JoistSettingsPages");
    // The order of the sub-pages is fixed by connectionAnswer, which picks a hanger by tab index:
    // 0 joists, 2 rafters, 3 floor beams. The captions matter too, since accept finds a sub-page
    // by its tab text.
    m_joistSettingsPages->addTab(buildJoistSubPage(0), QStringLiteral("Joists"));
    m_joistSettingsPages->addTab(buildSubFloorSubPage(), QStringLiteral("Sub Floor Bearers"));
    m_joistSettingsPages->addTab(buildJoistSubPage(1), QStringLiteral("Rafters"));
    m_joistSettingsPages->addTab(buildFloorBeamSubPage(), QStringLiteral("Floor Beams/Roof Beams/Beams by Others"));
    layout->addWidget(m_joistSettingsPages);
    auto* ibeam = named(new QGroupBox(QStringLiteral("I-Beam"), page), "IBeamPanel");
    auto* form = new QFormLayout(ibeam);
    m_specifyIBeamHoles = named(new QCheckBox(QStringLiteral("Specify I-Beam holes"), ibeam), "SpecifyIBeamHolesSelect");
    form->addRow(m_specifyIBeamHoles);
    m_supplyRandomBlockingLengths = named(new QComboBox(ibeam), "SupplyRandomBlockingLengthsSelect");
    // The index is the meaning: 0 supplies random lengths and 1 specific ones. show_, applyRules,
    // entries() and store all test for 1, so the entries must not change places.
    m_supplyRandomBlockingLengths->addItems({QStringLiteral("As random lengths"), QStringLiteral("At specific lengths")});
    form->addRow(QStringLiteral("Supply Random I-Beam Blocking Length"), m_supplyRandomBlockingLengths);
    m_blockingLengthPanel = named(new QWidget(ibeam), "SupplyRandomBlockingLengthPanel");
    auto* length = new QHBoxLayout(m_blockingLengthPanel);
    length->addWidget(new QLabel(QStringLiteral("Supply blocking in lengths of "), m_blockingLengthPanel));
    m_blockingLengthValue = named(new TKXNumEdit(m_blockingLengthPanel), "SupplyRandomBlockingLengthValueEdit");
    m_blockingLengthValue->setFormat(KXNum_Integer);
    m_blockingLengthValue->FieldName = QStringLiteral("I-Beam blocking length");
    length->addWidget(m_blockingLengthValue);
    length->addWidget(new QLabel(QStringLiteral("mm"), m_blockingLengthPanel));
    form->addRow(m_blockingLengthPanel);
    m_autoSelectIBeamsToSaw = named(new QCheckBox(QStringLiteral("Automatically select I-Beams to be cut by saw"), ibeam),
                                    "AutoSelectIBeamsToSawSelect");
    form->addRow(m_autoSelectIBeamsToSaw);
    m_cutIBeamsTo = named(new QComboBox(ibeam), "CutIBeamsToSelect");
    LumoraProgramConstants::FillCutToTypeComboBox(*m_cutIBeamsTo);
    m_cutIBeamsToLabel = new QLabel(QStringLiteral("Cut To"), ibeam);
    form->addRow(m_cutIBeamsToLabel, m_cutIBeamsTo);
    layout->addWidget(ibeam);
    layout->addStretch();
    connect(m_supplyRandomBlockingLengths, &QComboBox::currentIndexChanged, this, &TVeskClientDataDlg::applyRules);
    connect(m_autoSelectIBeamsToSaw, &QCheckBox::toggled, this, &TVeskClientDataDlg::applyRules);
    m_pages->addTab(page, QStringLiteral("Default Joist, Bearer && Rafters Settings"));
}

// Makes the bracket box used on the joist, rafter and floor beam sub-pages and hands its label
// back through the reference parameter. The label's text is the setting itself: takeJoistSettings
// reads the chosen bracket from it, so there is no other copy to update.
QWidget* TVeskClientDataDlg::buildHangingBracketPanel(QWidget* Parent, const QString& Prefix, QLabel*& Label)
{
    auto* panel = new QGroupBox(QStringLiteral("Hanging Bracket"), Parent);
    panel->setObjectName(Prefix + QStringLiteral("HangingBracketPanel"));
    auto* row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(QStringLiteral("Selected :"), panel));
    Label = new QLabel(panel);
    // The floor beam label follows a different naming pattern, so it is treated as a case of its
    // own: "Joist" gives "JoistSelectedLabel", while "FloorBeam" gives
    // "FloorBeamHangingBracketLabel".
    Label->setObjectName(Prefix == QLatin1String("FloorBeam") ? QStringLiteral("FloorBeamHangingBracketLabel")
                                                              : Prefix + QStringLiteral("SelectedLabel"));
    row->addWidget(Label, 1);
    auto* select = new QPushButton(QStringLiteral("Select Hanging Bracket"), panel);
    select->setObjectName(Prefix + QStringLiteral("SelectHangingBracketBtn"));
    auto* clear = new QPushButton(QStringLiteral("Clear Bracket"), panel);
    clear->setObjectName(Prefix + QStringLiteral("ClearBracketBtn"));
    row->addWidget(select);
    row->addWidget(clear);
    connect(select, &QPushButton::clicked, this, &TVeskClientDataDlg::SelectHangingBracketClick);
    QLabel* label = Label;
    // Clearing writes the text for "not defined" into the label, not an empty text. Changing a
    // label sends no signal the rules listen to, so they are run by hand.
    connect(clear, &QPushButton::clicked, this, [this, label] {
        label->setText(JoistSettingsRules::NotDefined);
        joistSettingsChanged();
    });
    return panel;
}

// Builds the joist page for Kind 0 and the rafter page for Kind 1. The same number indexes
// m_joistPages and m_joistSettings, so the widgets and the state of a page belong together by it.
QWidget* TVeskClientDataDlg::buildJoistSubPage(int Kind)
{
    // the rafter page has the joist page's controls with "Rafter" for "Joist"
    const bool rafters = Kind == 1;
    const QString member = rafters ? QStringLiteral("Rafter") : QStringLiteral("Joist");
    // Object names are written once, for joists, and changed for rafters: "NumJoistsEdit" becomes
    // "NumRaftersEdit". The function returns a plain QWidget pointer, which is why the assignments
    // below cast back to the type just created.
    const auto name = [&member](QWidget* w, const char* joistName) {
        w->setObjectName(QString::fromLatin1(joistName).replace(QLatin1String("Joist"), member));
        return w;
    };
    const auto combo = [](QWidget* parent, const QStringList& items) {
        auto* box = new QComboBox(parent);
        box->addItems(items);
        return box;
    };
    // A reference into the member array, so that the widgets set here are the ones
    // refreshJoistSettings and takeJoistSettings use later. A copy would leave the members unset.
    JoistSubPageWidgets& w = m_joistPages.at(Kind);
    // The page has no parent yet. It gets one when buildJoistSettingsPage adds it as a tab, and
    // from then on it is deleted with the dialog.
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    w.Spacing = static_cast<TKXNumEdit*>(name(new TKXNumEdit(page), "DefaultJoistSpacingEdit"));
    w.Spacing->setFormat(KXNum_Integer);
    form->addRow(QStringLiteral("Default %1 Spacing").arg(member), w.Spacing);
    w.BearLength = static_cast<QComboBox*>(
        name(combo(page, {QStringLiteral("Butt's into"), QStringLiteral("Half Bear onto"), QStringLiteral("Full Bearing")}),
             "JoistBearLengthSelect"));
    form->addRow(QStringLiteral("Bearing Length"), w.BearLength);
    w.BlockingPanel = name(new QWidget(page), "JoistBlockingPanel");
    auto* blocking = new QFormLayout(w.BlockingPanel);
    w.ApplyBlocking = static_cast<QCheckBox*>(
        name(new QCheckBox(QStringLiteral("Apply End Blocking"), w.BlockingPanel), "JoistApplyBlockingEdit"));
    blocking->addRow(w.ApplyBlocking);
    w.BlockingMaterial = static_cast<QComboBox*>(name(new QComboBox(w.BlockingPanel), "JoistBlockingMaterialEdit"));
    blocking->addRow(QStringLiteral("Blocking Material"), w.BlockingMaterial);
    w.SelectBlockingMaterial = static_cast<QPushButton*>(
        name(new QPushButton(QStringLiteral("Select Blocking Material"), w.BlockingPanel), "SelectJoistBlockingMaterial1"));
    blocking->addRow(w.SelectBlockingMaterial);
    form->addRow(w.BlockingPanel);
    w.PlaceOverSupports = static_cast<QCheckBox*>(
        name(new QCheckBox(QStringLiteral("Place %1 Over Parallel Supports").arg(member), page), "PlaceJoist"));
    form->addRow(w.PlaceOverSupports);
    w.Number = static_cast<QSpinBox*>(name(new QSpinBox(page), "NumJoistsEdit"));
    // The range is set before the signal is connected below, so it does not start the rules. It
    // also limits what refreshJoistSettings can show: a state of 0 would appear as 1.
    w.Number->setRange(1, 2);
    form->addRow(QStringLiteral("Number Of %1s").arg(member), w.Number);
    w.Alignment = static_cast<QComboBox*>(
        name(combo(page, {QStringLiteral("Internal"), QStringLiteral("External"), QStringLiteral("Next to")}),
             "JoistAlignmentEdit"));
    form->addRow(QStringLiteral("Align from"), w.Alignment);
    w.InternalBlocking = static_cast<QCheckBox*>(name(
        new QCheckBox(QStringLiteral("Apply blocking over internal supports"), page), "JoistBlockingoverInternalsupportsEdit"));
    form->addRow(w.InternalBlocking);
    const QString each = member.toLower();
    w.InternalBlockingAt = static_cast<QComboBox*>(
        name(combo(page, {QStringLiteral("Every %1").arg(each), QStringLiteral("Every 2nd %1").arg(each),
                          QStringLiteral("At 1800 c/c")}),
             "JoistInternalBlockingAt"));
    form->addRow(QStringLiteral("Between"), w.InternalBlockingAt);
    form->addRow(new QLabel(QStringLiteral("Centre Line of First %1 ").arg(member), page));
    w.FirstAtSpacing = static_cast<QCheckBox*>(
        name(new QCheckBox(QStringLiteral("%1 Spacing").arg(member), page), "HalfJoistEdit"));
    form->addRow(QStringLiteral("located at"), w.FirstAtSpacing);
    w.FirstDistance = static_cast<TKXNumEdit*>(name(new TKXNumEdit(page), "FirstJoistSpacingEdit"));
    w.FirstDistance->setFormat(KXNum_Real);
    form->addRow(QStringLiteral("or other distance"), w.FirstDistance);
    w.FirstAlign = static_cast<QComboBox*>(
        name(combo(page, {QStringLiteral("Inside"), QStringLiteral("Centre"), QStringLiteral("Outside")}),
             "FirstJoistAlignEdit"));
    form->addRow(QStringLiteral("Aligned From"), w.FirstAlign);
    w.HangingBracketPanel = buildHangingBracketPanel(page, member, w.Hanger);
    form->addRow(w.HangingBracketPanel);

    // The controls of the page all lead to the same handler, which reads everything again. No
    // handler has to know which control changed, and a new control needs only to be added to these
    // loops and to the show and take methods.
    const auto changed = [this] { joistSettingsChanged(); };
    for (QComboBox* box : {w.BearLength, w.BlockingMaterial, w.Alignment, w.InternalBlockingAt, w.FirstAlign})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    for (QCheckBox* box : {w.ApplyBlocking, w.PlaceOverSupports, w.InternalBlocking, w.FirstAtSpacing})
        connect(box, &QCheckBox::toggled, this, changed);
    connect(w.Number, &QSpinBox::valueChanged, this, changed);
    // textChanged comes with each keystroke, so the rules also run on half-typed numbers. That is
    // why numberIn accepts unfinished text and why the refresh leaves matching text alone.
    for (TKXNumEdit* edit : {w.Spacing, w.FirstDistance})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(w.SelectBlockingMaterial, &QPushButton::clicked, this, [this, Kind] { SelectBlockingMaterialClick(Kind); });
    return page;
}

// The floor beam page has only a bearing choice and a bracket. Its hanger label is the last
// pointer that joistSettingsChanged waits for, as this sub-page is built last.
QWidget* TVeskClientDataDlg::buildFloorBeamSubPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_floorBeamBearing = named(new QComboBox(page), "FloorBeamBearingSelect");
    m_floorBeamBearing->addItems(
        {QStringLiteral("Butt's into"), QStringLiteral("Half Bear onto"), QStringLiteral("Full Bearing")});
    form->addRow(QStringLiteral("Bearing Length"), m_floorBeamBearing);
    m_floorBeamHangingBracketPanel = buildHangingBracketPanel(page, QStringLiteral("FloorBeam"), m_floorBeamHanger);
    form->addRow(m_floorBeamHangingBracketPanel);
    connect(m_floorBeamBearing, &QComboBox::currentIndexChanged, this, &TVeskClientDataDlg::joistSettingsChanged);
    return page;
}

// Builds the bearer page with an external and an internal group. The stump controls sit in a panel
// of their own, because the rules show or hide them together.
QWidget* TVeskClientDataDlg::buildSubFloorSubPage()
{
    // Makes a spacing box in steps of 100 mm. The wide range keeps the box from cutting a stored
    // spacing down to a small maximum when it is shown.
    const auto pierSpacing = [](QWidget* parent, const char* objectName) {
        auto* box = named(new QSpinBox(parent), objectName);
        box->setRange(0, 9999999);
        box->setSingleStep(100);
        box->setSuffix(QStringLiteral(" mm"));
        return box;
    };
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* external = new QGroupBox(QStringLiteral("External Bearers"), page);
    auto* ext = new QFormLayout(external);
    m_externalIGWallBeam = named(new QCheckBox(QStringLiteral("IG Wall Beam System"), external), "ExternalIGWallBeamEdit");
    ext->addRow(m_externalIGWallBeam);
    m_externalAlongBoundary = named(new QCheckBox(QStringLiteral("Place bearer along boundary"), external),
                                    "ExternalPlaceBearerAlongBoundaryEdit");
    ext->addRow(m_externalAlongBoundary);
    m_stumpPanel = named(new QWidget(external), "ExternalStumpPanel");
    auto* stump = new QFormLayout(m_stumpPanel);
    m_externalPierSpacing = pierSpacing(m_stumpPanel, "ExternalPierSpacingEdit");
    stump->addRow(QStringLiteral("Maximum pier/stump spacing"), m_externalPierSpacing);
    m_externalUseIGPiers = named(new QCheckBox(QStringLiteral("Use IG Piers"), m_stumpPanel), "ExternalUseIGPiersEdit");
    stump->addRow(m_externalUseIGPiers);
    auto* extModel = named(new QPushButton(QStringLiteral("Member Type"), m_stumpPanel), "ExternalMemberTypeBtn");
    m_externalModelLabel = named(new QLabel(m_stumpPanel), "ExtMemberTypeLabel");
    stump->addRow(extModel, m_externalModelLabel);
    ext->addRow(m_stumpPanel);
    layout->addWidget(external);
    auto* internal = new QGroupBox(QStringLiteral("Internal Bearers"), page);
    auto* in = new QFormLayout(internal);
    m_internalPierSpacing = pierSpacing(internal, "InternalPierSpacingEdit");
    in->addRow(QStringLiteral("Maximum pier/stump spacing"), m_internalPierSpacing);
    m_internalUseIGPiers = named(new QCheckBox(QStringLiteral("Use IG Piers"), internal), "InternalUseIGPiersSelect");
    in->addRow(m_internalUseIGPiers);
    auto* intModel = named(new QPushButton(QStringLiteral("Member Type"), internal), "InternalMemberTypeBtn");
    m_internalModelLabel = named(new QLabel(internal), "IntMemberTypeLabel");
    in->addRow(intModel, m_internalModelLabel);
    layout->addWidget(internal);
    layout->addStretch();
    for (QCheckBox* box : {m_externalIGWallBeam, m_externalAlongBoundary, m_externalUseIGPiers, m_internalUseIGPiers})
        connect(box, &QCheckBox::toggled, this, &TVeskClientDataDlg::joistSettingsChanged);
    for (QSpinBox* box : {m_externalPierSpacing, m_internalPierSpacing})
        connect(box, &QSpinBox::valueChanged, this, &TVeskClientDataDlg::joistSettingsChanged);
    // Both buttons open the same picker; the flag says whether the external or the internal
    // bearer's model is replaced.
    connect(extModel, &QPushButton::clicked, this, [this] { MemberTypeClick(true); });
    connect(intModel, &QPushButton::clicked, this, [this] { MemberTypeClick(false); });
    return page;
}

// Collects the blocking timbers offered for a material code. The joist and rafter settings hold
// their blocking choice as a list index, so showing and storing each pass such a list along to
// give the index its meaning.
QStringList TVeskClientDataDlg::blockingTimbers(MaterialCodeTypeSet MaterialCode) const
{
    QStringList timbers;
    KelvraComp_LumoraTimberSize::GetAllSpecificBlockingMaterial(MaterialCode, m_args.SystemPath, timbers);
    return timbers;
}

// Reads the joist, rafter, floor beam and bearer defaults of the client record into the dialog's
// states and shows them. The record is not touched again until storeJoistSettings, except by the
// blocking material dialog.
void TVeskClientDataDlg::showJoistSettings()
{
    // the member models of the job's material code, for the bearers' model
    // picker; a missing model library leaves the lists empty
    LumoraModelList::LoadAllLumoraModels(m_args.SystemPath, m_modelMarks, m_modelDescriptions,
                                         m_client.GetMaterialCodeType(), m_modelLocations, m_modelPictures);
    const QStringList timbers = blockingTimbers(m_client.GetMaterialCodeType());
    // Index 0 is for joists and 1 for rafters, the same as the Kind of the sub-pages. Both go
    // through the same functions with a different record.
    m_joistSettings.at(0) = JoistSettingsRules::ShowJoistSettings(*m_client.GetDefaultJoistData(), timbers);
    m_joistSettings.at(1) = JoistSettingsRules::ShowJoistSettings(*m_client.GetDefaultRafterData(), timbers);
    m_floorBeamSettings = JoistSettingsRules::ShowFloorBeamSettings(*m_client.GetDefaultFloorBeamData());
    m_subFloorSettings = JoistSettingsRules::ShowSubFloorSettings(*m_client.GetDefaultSubFloorData());
    refreshJoistSettings();
}

// Writes the states into the controls, including what is shown and enabled. It takes no decisions
// itself: the rules have put these into the state before.
void TVeskClientDataDlg::refreshJoistSettings()
{
    // The setters below send change signals. Without this flag the first one would lead to
    // takeJoistSettings, which would read controls that still hold old values and overwrite the
    // state being shown. The flag has to be cleared on the way out, so do not return early from
    // here.
    m_showingJoistSettings = true;
    for (int kind = 0; kind < 2; ++kind) {
        const JoistSubPageWidgets& w = m_joistPages.at(kind);
        const JoistSettingsRules::TJoistSettingsControls& c = m_joistSettings.at(kind);
        // an edit being typed into keeps its text
        if (w.Spacing->text().isEmpty() || numberIn(w.Spacing) != c.DefaultJoistSpacingEdit)
            w.Spacing->setValue(c.DefaultJoistSpacingEdit);
        w.BearLength->setCurrentIndex(c.JoistBearLengthSelect);
        // Collects the texts now in the list and compares them with the wanted ones. The list is
        // rebuilt only when they differ, which spares it a clear and refill on each keystroke
        // elsewhere on the page.
        if (QStringList items; [&] {
                for (int i = 0; i < w.BlockingMaterial->count(); ++i)
                    items.append(w.BlockingMaterial->itemText(i));
                return items != c.BlockingMaterialItems;
            }()) {
            w.BlockingMaterial->clear();
            w.BlockingMaterial->addItems(c.BlockingMaterialItems);
        }
        // Must follow the refill, since clearing a list loses its selection. When the items were
        // left alone, setting the same index changes nothing.
        w.BlockingMaterial->setCurrentIndex(c.JoistBlockingMaterialEdit);
        w.ApplyBlocking->setChecked(c.JoistApplyBlockingEdit);
        w.PlaceOverSupports->setChecked(c.PlaceJoist);
        w.Number->setValue(c.NumJoistsEdit);
        w.Alignment->setCurrentIndex(c.JoistAlignmentEdit);
        w.InternalBlocking->setChecked(c.JoistBlockingoverInternalsupportsEdit);
        w.InternalBlockingAt->setCurrentIndex(c.JoistInternalBlockingAt);
        w.FirstAtSpacing->setChecked(c.HalfJoistEdit);
        // The same rule as for the spacing: text that already means the state's number is left as
        // typed. If the state holds 450 and the edit reads 450, nothing is written and the cursor
        // stays; if a rule has made it 225, the edit is rewritten. A blank edit gets the number
        // too.
        if (w.FirstDistance->text().isEmpty() || numberIn(w.FirstDistance) != c.FirstJoistSpacingEdit)
            w.FirstDistance->setValue(c.FirstJoistSpacingEdit);
        w.FirstAlign->setCurrentIndex(c.FirstJoistAlignEdit);
        w.Hanger->setText(c.JoistSelectedLabel);
        w.BlockingPanel->setVisible(c.BlockingPanelShown);
        w.SelectBlockingMaterial->setVisible(c.SelectBlockingMaterialShown);
        w.HangingBracketPanel->setVisible(c.HangingBracketPanelShown);
        w.Number->setEnabled(c.PlaceJoistControlsEnabled);
        w.Alignment->setEnabled(c.PlaceJoistControlsEnabled);
        w.InternalBlockingAt->setEnabled(c.InternalBlockingAtEnabled);
        w.FirstDistance->setEnabled(c.FirstJoistSpacingEnabled);
    }
    m_floorBeamBearing->setCurrentIndex(m_floorBeamSettings.FloorBeamBearingSelect);
    m_floorBeamHanger->setText(m_floorBeamSettings.FloorBeamHangingBracketLabel);
    m_floorBeamHangingBracketPanel->setVisible(m_floorBeamSettings.HangingBracketPanelShown);
    const JoistSettingsRules::TSubFloorSettingsControls& s = m_subFloorSettings;
    m_externalIGWallBeam->setChecked(s.ExternalIGWallBeamEdit);
    m_externalAlongBoundary->setChecked(s.ExternalPlaceBearerAlongBoundaryEdit);
    m_externalPierSpacing->setValue(s.ExternalPierSpacingEdit);
    m_externalUseIGPiers->setChecked(s.ExternalUseIGPiersEdit);
    // The label is only a display of the model. The model itself lives in m_subFloorSettings, so
    // the text may be worded freely.
    m_externalModelLabel->setText(JoistSettingsRules::ModelLabel(s.ExternalModel));
    m_internalPierSpacing->setValue(s.InternalPierSpacingEdit);
    m_internalUseIGPiers->setChecked(s.InternalUseIGPiersSelect);
    m_internalModelLabel->setText(JoistSettingsRules::ModelLabel(s.InternalModel));
    m_stumpPanel->setVisible(s.StumpPanelShown);
    m_showingJoistSettings = false;
}

// Reads the controls into the states, the reverse of refreshJoistSettings. The fields for what is
// shown or enabled are left as they are, since these come from the rules and not from the user.
void TVeskClientDataDlg::takeJoistSettings()
{
    for (int kind = 0; kind < 2; ++kind) {
        const JoistSubPageWidgets& w = m_joistPages.at(kind);
        JoistSettingsRules::TJoistSettingsControls& c = m_joistSettings.at(kind);
        // The state holds a whole number, so the entry is rounded to the nearest one: 450.4 gives
        // 450 and 450.5 gives 451. A blank or unfinished entry counts as 0 here instead of
        // stopping the update.
        c.DefaultJoistSpacingEdit = static_cast<int>(std::lround(numberIn(w.Spacing)));
        c.JoistBearLengthSelect = w.BearLength->currentIndex();
        c.JoistApplyBlockingEdit = w.ApplyBlocking->isChecked();
        c.JoistBlockingMaterialEdit = w.BlockingMaterial->currentIndex();
        c.PlaceJoist = w.PlaceOverSupports->isChecked();
        c.NumJoistsEdit = w.Number->value();
        c.JoistAlignmentEdit = w.Alignment->currentIndex();
        c.JoistBlockingoverInternalsupportsEdit = w.InternalBlocking->isChecked();
        c.JoistInternalBlockingAt = w.InternalBlockingAt->currentIndex();
        c.HalfJoistEdit = w.FirstAtSpacing->isChecked();
        c.FirstJoistSpacingEdit = numberIn(w.FirstDistance);
        c.FirstJoistAlignEdit = w.FirstAlign->currentIndex();
        // The label is read back as the setting, so whatever was last written there, a bracket
        // name or the text for none, becomes the choice.
        c.JoistSelectedLabel = w.Hanger->text();
    }
    m_floorBeamSettings.FloorBeamBearingSelect = m_floorBeamBearing->currentIndex();
    m_floorBeamSettings.FloorBeamHangingBracketLabel = m_floorBeamHanger->text();
    JoistSettingsRules::TSubFloorSettingsControls& s = m_subFloorSettings;
    s.ExternalIGWallBeamEdit = m_externalIGWallBeam->isChecked();
    s.ExternalPlaceBearerAlongBoundaryEdit = m_externalAlongBoundary->isChecked();
    s.ExternalPierSpacingEdit = m_externalPierSpacing->value();
    s.ExternalUseIGPiersEdit = m_externalUseIGPiers->isChecked();
    s.InternalPierSpacingEdit = m_internalPierSpacing->value();
    s.InternalUseIGPiersSelect = m_internalUseIGPiers->isChecked();
    // the two models are kept by the sub-page's state, not by their labels
}

// The one path for a change on these sub-pages: controls into state, rules over the state, state
// back into the controls. Joists, rafters, beams and bearers are all handled at once, so a change
// on one page also refreshes the others, with the same values.
void TVeskClientDataDlg::joistSettingsChanged()
{
    // nothing to take before the last sub-page is built
    if (m_showingJoistSettings || !m_floorBeamHanger || !m_stumpPanel)
        return;
    // The controls must be read first. The rules work on the states only, and the refresh at the
    // end would otherwise put the old values back over what the user just entered.
    takeJoistSettings();
    for (JoistSettingsRules::TJoistSettingsControls& c : m_joistSettings)
        JoistSettingsRules::ApplyJoistSettingsRules(c);
    JoistSettingsRules::ApplyFloorBeamSettingsRules(m_floorBeamSettings);
    JoistSettingsRules::ApplySubFloorSettingsRules(m_subFloorSettings);
    refreshJoistSettings();
}

// Writes the states to the client record. The controls are read once more first, so the result
// does not depend on a change signal having run before. The material code is read from m_client,
// into which store has already put the chosen one.
void TVeskClientDataDlg::storeJoistSettings()
{
    takeJoistSettings();
    const QStringList timbers = blockingTimbers(m_client.GetMaterialCodeType());
    JoistSettingsRules::StoreJoistSettings(m_joistSettings.at(0), timbers, *m_client.GetDefaultJoistData());
    JoistSettingsRules::StoreJoistSettings(m_joistSettings.at(1), timbers, *m_client.GetDefaultRafterData());
    JoistSettingsRules::StoreFloorBeamSettings(m_floorBeamSettings, *m_client.GetDefaultFloorBeamData());
    JoistSettingsRules::StoreSubFloorSettings(m_subFloorSettings, *m_client.GetDefaultSubFloorData());
}

void TVeskClientDataDlg::SelectBlockingMaterialClick(int Kind)
{
    // the blocking material dialog writes its choice into the job header at
    // once: it stays also when the client details are cancelled
    TDefaultJoistData& data = Kind == 0 ? *m_client.GetDefaultJoistData() : *m_client.GetDefaultRafterData();
    // The offered list depends on the material code chosen in the dialog and on the member:
    // default joist timbers for Kind 0 and default rafter timbers otherwise.
    const TNewLumoraTimberSize sizes(materialCode(), m_args.SystemPath);
    const QString list = Kind == 0 ? sizes.GetDefaultJoist() : sizes.GetDefaultRafters();
    // The treatment class goes through a local number and is written back only when the dialog
    // returns true, while the other fields are handed over directly from the record.
    int treatment = data.BlockingTreatmentClass;
    if (ShowBlockingMaterialDlg(this, m_args.SystemPath, list, m_args.DataBaseSystemPath,
                                m_args.OrigionalDataBaseSystemPath, m_client, true, data.BlockingMaterial,
                                data.BlockingGrade_, data.BlockingDepth, data.BlockingWidth, data.BlockingLOSPTreated,
                                treatment)) {
        data.BlockingTreatmentClass = treatment;
        // a profile chosen meanwhile keeps the new blocking too, as its
        // records are stored first on OK
        if (m_profileMembers) {
            TDefaultJoistData& pending = Kind == 0 ? m_profileMembers->Joist : m_profileMembers->Rafter;
            pending.BlockingMaterial = data.BlockingMaterial;
            pending.BlockingGrade_ = data.BlockingGrade_;
            pending.BlockingDepth = data.BlockingDepth;
            pending.BlockingWidth = data.BlockingWidth;
            pending.BlockingLOSPTreated = data.BlockingLOSPTreated;
            pending.BlockingTreatmentClass = data.BlockingTreatmentClass;
        }
    }
}

void TVeskClientDataDlg::MemberTypeClick(bool External)
{
    // A reference into the state, so the picker's choice lands there without a further step. The
    // label is written afterwards in either case, which does no harm when the model is unchanged.
    // The rules need not run, as takeJoistSettings does not read models from the labels.
    QString& model = External ? m_subFloorSettings.ExternalModel : m_subFloorSettings.InternalModel;
    // the picker leaves the model as it was when it is cancelled
    DesignProgramDialogServices::current().ShowLoadMasterMarkDlg2(m_args.SystemPath, m_modelMarks,
                                                                   m_modelDescriptions, model, false, 0);
    (External ? m_externalModelLabel : m_internalModelLabel)->setText(JoistSettingsRules::ModelLabel(model));
}

// Starts the separate connection selector and returns at once. The answer arrives later in
// connectionAnswer, through the Finished signal.
void TVeskClientDataDlg::SelectHangingBracketClick()
{
    // The hand-over object is made on first use and kept for later ones. Connecting inside this
    // branch keeps it to a single connection; outside it, a second use would deliver the answer
    // twice.
    if (!m_connections) {
        m_connections = std::make_unique<SuiteProgramHandOver>();
        connect(m_connections.get(), &SuiteProgramHandOver::Finished, this, &TVeskClientDataDlg::connectionAnswer);
    }
    // The dialog is disabled only when the program really started. Disabling it after a failed
    // start would lock the user out, as connectionAnswer is what enables it again.
    if (SuiteProgramHandOverRoutines::StartConnectionSelector(*m_connections, m_args.SystemPath,
                                                              QStringLiteral("LUMORACONNECTIONS.EXE")))
        setEnabled(false);
}

// Takes the bracket chosen in the connection selector. The dialog is enabled before the answer is
// looked at, so it can be used again also when no bracket was chosen.
void TVeskClientDataDlg::connectionAnswer()
{
    setEnabled(true);
    const std::optional<QString> bracket = SuiteProgramHandOverRoutines::TakeConnectionAnswer(*m_connections);
    if (!bracket)
        return;
    // the hanger of the sub-page in front takes it
    QLabel* label = nullptr;
    // The dialog was disabled while the selector ran, so the sub-page in front is still the one
    // whose button was pressed. Index 1, the bearers, has no bracket and falls to the default,
    // which drops the answer.
    switch (m_joistSettingsPages->currentIndex()) {
    case 0: label = m_joistPages.at(0).Hanger; break;
    case 2: label = m_joistPages.at(1).Hanger; break;
    case 3: label = m_floorBeamHanger; break;
    default: break;
    }
    if (label) {
        // As with the clear button, a label's text sends no signal, so the rules have to be
        // started by hand for the new bracket to reach the state.
        label->setText(*bracket);
        joistSettingsChanged();
    }
}

// A repaint is used as an extra occasion to ask whether the selector has finished, for example
// when its window uncovers this one. Nothing is asked while no program is running.
void TVeskClientDataDlg::paintEvent(QPaintEvent* Event)
{
    if (m_connections && m_connections->Running())
        m_connections->Check();
    QDialog::paintEvent(Event);
}

// Builds the four timber groups from a small table with the same set of controls in each, then the
// stock length controls below them. The rules object holds the groups' state; the widgets show it
// and pass events on.
void TVeskClientDataDlg::buildTimbersPage()
{
    using G = DefaultTimberRules;
    // The rules must exist before the loop, as the handlers below capture a plain pointer to them.
    // The object is not replaced afterwards in this code, so the pointer stays good while the
    // dialog lives.
    m_timbers = std::make_unique<DefaultTimberRules>(m_client, m_args.SystemPath, m_args.DataBaseSystemPath,
                                                     m_args.OrigionalDataBaseSystemPath);
    auto* page = new QWidget(m_pages);
    auto* layout = new QGridLayout(page);
    struct Kind { G::Group group; const char* prefix; const char* caption; int row; int column; };
    const Kind kinds[] = {{G::Joist, "Joist", "Joist Material", 0, 0},
                          {G::FloorBeam, "FloorBeam", "Floor Beam/ Beam by Others Material", 0, 1},
                          {G::RoofBeam, "RoofBeam", "Roof Beam Material", 1, 0},
                          {G::Rafter, "Rafter", "Rafter Material", 1, 1}};
    for (const Kind& k : kinds) {
        const QString prefix = QString::fromLatin1(k.prefix);
        const auto name = [&prefix](QWidget* w, const char* rest) {
            w->setObjectName(prefix + QLatin1String(rest));
            return w;
        };
        // The group's enum value is the index into the widget array. takeTimbers and showTimbers
        // walk the same numbers from 0 to GroupCount, so the table above has to cover each group,
        // or its widget pointers would stay unset.
        TimberGroupWidgets& w = m_timberGroups.at(k.group);
        auto* box = new QGroupBox(QString::fromLatin1(k.caption), page);
        auto* form = new QVBoxLayout(box);
        w.Timber = static_cast<QComboBox*>(name(new QComboBox(box), "VanrSelectTimber"));
        w.Timber->setToolTip(QStringLiteral("Select a timber to be used"));
        form->addWidget(w.Timber);
        w.IBeamPanel = name(new QWidget(box), "VanrIBeamPanel");
        auto* ibeam = new QFormLayout(w.IBeamPanel);
        w.IBeamCode = static_cast<QComboBox*>(name(new QComboBox(w.IBeamPanel), "VanrIBeamCodeEdit"));
        w.IBeamNumber = static_cast<QSpinBox*>(name(new QSpinBox(w.IBeamPanel), "VanrNumOfIBeamEdit"));
        ibeam->addRow(QStringLiteral("Code"), w.IBeamCode);
        ibeam->addRow(QStringLiteral("Number Of"), w.IBeamNumber);
        form->addWidget(w.IBeamPanel);
        w.LVLPanel = name(new QWidget(box), "VanrLVLPanel");
        auto* lvl = new QFormLayout(w.LVLPanel);
        w.Grade = static_cast<QComboBox*>(name(new QComboBox(w.LVLPanel), "VanrGradeEdit"));
        w.Depth = static_cast<QComboBox*>(name(new QComboBox(w.LVLPanel), "VanrDepthEdit"));
        w.Width = static_cast<QComboBox*>(name(new QComboBox(w.LVLPanel), "VanrWidthEdit"));
        w.Number = static_cast<QSpinBox*>(name(new QSpinBox(w.LVLPanel), "VanrNumberOfEdit"));
        lvl->addRow(QStringLiteral("Grade"), w.Grade);
        lvl->addRow(QStringLiteral("Depth"), w.Depth);
        lvl->addRow(QStringLiteral(" Width"), w.Width);
        lvl->addRow(QStringLiteral("Number Of"), w.Number);
        w.FinishPanel = name(new QGroupBox(QStringLiteral("Finish Grade"), w.LVLPanel), "FinishGradePanel");
        auto* finish = new QHBoxLayout(w.FinishPanel);
        w.FinishA = static_cast<QRadioButton*>(name(new QRadioButton(QStringLiteral("A"), w.FinishPanel), "FinishGradeAEdit"));
        w.FinishB = static_cast<QRadioButton*>(name(new QRadioButton(QStringLiteral("B"), w.FinishPanel), "FinishGradeBEdit"));
        w.FinishC = static_cast<QRadioButton*>(name(new QRadioButton(QStringLiteral("C"), w.FinishPanel), "FinishGradeCEdit"));
        // The finish buttons have no handler of their own. Their state is picked up by takeTimbers
        // at the next timber event or on OK.
        for (QRadioButton* r : {w.FinishA, w.FinishB, w.FinishC})
            finish->addWidget(r);
        lvl->addRow(w.FinishPanel);
        form->addWidget(w.LVLPanel);
        w.Treated = static_cast<QCheckBox*>(name(new QCheckBox(QStringLiteral("Apply Treatment"), box), "LOSPTreatedEdit"));
        w.Treatment = static_cast<QComboBox*>(name(new QComboBox(box), "TreatmentclassSelect"));
        form->addWidget(w.Treated);
        form->addWidget(w.Treatment);
        layout->addWidget(box, k.row, k.column);

        const G::Group g = k.group;
        DefaultTimberRules* rules = m_timbers.get();
        // activated comes only from a choice by the user, not from setting an index in code, so
        // showing a group does not start its events again. A false return from TimberClick brings
        // up the client and job page, where the state is chosen.
        connect(w.Timber, &QComboBox::activated, this, [this, g, rules](int) {
            timberEvent(g, [this, g, rules] {
                if (!rules->TimberClick(g))
                    m_pages->setCurrentIndex(ClientDataRules::ClientJobPage);
            });
        });
        connect(w.Grade, &QComboBox::activated, this, [this, g, rules](int) { timberEvent(g, [g, rules] { rules->GradeClick(g); }); });
        connect(w.Depth, &QComboBox::activated, this, [this, g, rules](int) { timberEvent(g, [g, rules] { rules->DepthClick(g); }); });
        connect(w.Width, &QComboBox::activated, this, [this, g, rules](int) { timberEvent(g, [g, rules] { rules->WidthClick(g); }); });
        connect(w.IBeamCode, &QComboBox::activated, this, [this, g, rules](int) { timberEvent(g, [g, rules] { rules->IBeamCodeChosen(g); }); });
        // A spin box has no signal for user input alone: valueChanged also comes when code sets
        // the value. showTimbers therefore blocks these signals, and m_showingTimbers is a second
        // guard.
        connect(w.Number, &QSpinBox::valueChanged, this, [this, g, rules](int) { timberEvent(g, [g, rules] { rules->NumberChanged(g); }); });
        connect(w.IBeamNumber, &QSpinBox::valueChanged, this, [this, g, rules](int) { timberEvent(g, [g, rules] { rules->IBeamNumberChanged(g); }); });
        // clicked is sent for a click by the user, unlike toggled, which would also answer to
        // setChecked in showTimbers.
        connect(w.Treated, &QCheckBox::clicked, this, [this, g, rules](bool) { timberEvent(g, [g, rules] { rules->ApplyTreatmentClick(g); }); });
        connect(w.Treatment, &QComboBox::activated, this, [this, g, rules](int) { timberEvent(g, [g, rules] { rules->TreatmentChanged(g); }); });
    }
    m_useMaximumSupplyLength =
        named(new QCheckBox(QStringLiteral("Use maximum timber stock length"), page), "UseMaximumSupplyLengthEdit");
    layout->addWidget(m_useMaximumSupplyLength, 2, 0, 1, 2);
    m_overrideSupplyLengthPanel = named(new QWidget(page), "OverRideSupplyLengthPanel");
    auto* supply = new QHBoxLayout(m_overrideSupplyLengthPanel);
    auto* supplyLabel = new QLabel(QStringLiteral("Maximum supply length"), m_overrideSupplyLengthPanel);
    supply->addWidget(supplyLabel);
    m_overrideSupplyLength = named(new TKXNumEdit(m_overrideSupplyLengthPanel), "OverRideSupplyLengthEdit");
    supplyLabel->setBuddy(m_overrideSupplyLength);
    m_overrideSupplyLength->setFormat(KXNum_Integer);
    supply->addWidget(m_overrideSupplyLength);
    supply->addWidget(new QLabel(QStringLiteral("mm"), m_overrideSupplyLengthPanel));
    layout->addWidget(m_overrideSupplyLengthPanel, 3, 0, 1, 2);
    // The check box decides whether the length panel is shown, and applyRules does that, so the
    // panel follows the box without code of its own.
    connect(m_useMaximumSupplyLength, &QCheckBox::toggled, this, &TVeskClientDataDlg::applyRules);
    m_pages->addTab(page, QStringLiteral("Default Timbers"));
}

// Frames each timber event: the widgets are taken into the rules' state, the event changes that
// state, and the result is shown. An event can change several lists of its group at once, which is
// why the whole state is shown again and not a single control.
void TVeskClientDataDlg::timberEvent(DefaultTimberRules::Group G, const std::function<void()>& Event)
{
    // Changes made while showTimbers writes the widgets are not events. Taking them would read a
    // half-written group back into the state.
    if (m_showingTimbers)
        return;
    Q_UNUSED(G);
    takeTimbers();
    // State and material code live on the first page and may have changed since the last event, so
    // the rules are given the present ones before they run.
    m_timbers->SetStateList(materialCode(), !m_state->isHidden(), m_state->currentIndex());
    Event();
    showTimbers();
}

// Copies the widgets of all groups into the rules' state. It must run before the rules use that
// state, both in timberEvent and before StoreMaterials, where it also brings in the finish grade
// chosen since the last event.
void TVeskClientDataDlg::takeTimbers()
{
    for (int i = 0; i < DefaultTimberRules::GroupCount; ++i) {
        const TimberGroupWidgets& w = m_timberGroups.at(i);
        DefaultTimberRules::TMaterialGroup& g = m_timbers->group(static_cast<DefaultTimberRules::Group>(i));
        TimberSelectionBinder::take(w.Timber, g.VanrSelectTimber);
        TimberSelectionBinder::take(w.IBeamCode, g.VanrIBeamCodeEdit);
        TimberSelectionBinder::take(w.Grade, g.VanrGradeEdit);
        TimberSelectionBinder::take(w.Depth, g.VanrDepthEdit);
        TimberSelectionBinder::take(w.Width, g.VanrWidthEdit);
        TimberSelectionBinder::take(w.Treated, g.LOSPTreatedEdit);
        TimberSelectionBinder::take(w.Treatment, g.TreatmentclassSelect);
        g.VanrNumberOfEdit.value = w.Number->value();
        g.VanrNumOfIBeamEdit.value = w.IBeamNumber->value();
        g.FinishGradeAEdit.checked = w.FinishA->isChecked();
        g.FinishGradeBEdit.checked = w.FinishB->isChecked();
        g.FinishGradeCEdit.checked = w.FinishC->isChecked();
    }
}

// Writes the rules' state into the widgets, with panels and lists as the rules left them. The flag
// is cleared at the end, so an early return would switch off timber events for good.
void TVeskClientDataDlg::showTimbers()
{
    m_showingTimbers = true;
    // Sets a count box without sending its signal. With no maximum in the state the range is 1 to
    // 6, and a value below 1 is shown as 1: a state of 0 with maximum 0 gives 1 out of 6. A value
    // of 9 with maximum 4 is cut to 4 by the box.
    const auto spin = [](const DefaultTimberRules::TimberSelection& State, QSpinBox* Box) {
        const QSignalBlocker quiet(Box);
        // The range has to be set before the value. The other way round, a value above the old
        // maximum would be cut down first and stay too small.
        Box->setRange(1, State.maxValue > 0 ? State.maxValue : 6);
        Box->setValue(std::max(1, State.value));
    };
    for (int i = 0; i < DefaultTimberRules::GroupCount; ++i) {
        const TimberGroupWidgets& w = m_timberGroups.at(i);
        const DefaultTimberRules::TMaterialGroup& g = m_timbers->group(static_cast<DefaultTimberRules::Group>(i));
        TimberSelectionBinder::show(g.VanrSelectTimber, w.Timber);
        TimberSelectionBinder::show(g.VanrIBeamPanel, w.IBeamPanel);
        TimberSelectionBinder::show(g.VanrIBeamCodeEdit, w.IBeamCode);
        TimberSelectionBinder::show(g.VanrLVLPanel, w.LVLPanel);
        TimberSelectionBinder::show(g.VanrGradeEdit, w.Grade);
        TimberSelectionBinder::show(g.VanrDepthEdit, w.Depth);
        TimberSelectionBinder::show(g.VanrWidthEdit, w.Width);
        TimberSelectionBinder::show(g.FinishGradePanel, w.FinishPanel);
        TimberSelectionBinder::show(g.LOSPTreatedEdit, w.Treated);
        TimberSelectionBinder::show(g.TreatmentclassSelect, w.Treatment);
        spin(g.VanrNumberOfEdit, w.Number);
        spin(g.VanrNumOfIBeamEdit, w.IBeamNumber);
        for (auto [state, radio] : {std::pair{&g.FinishGradeAEdit, w.FinishA}, std::pair{&g.FinishGradeBEdit, w.FinishB},
                                    std::pair{&g.FinishGradeCEdit, w.FinishC}}) {
            const QSignalBlocker quiet(radio);
            // Qt does not let the checked button of an exclusive group be unchecked in code.
            // Exclusivity is lifted for the moment, so that the state can also be "no finish
            // grade", and then restored for the user's clicks.
            radio->setAutoExclusive(false);
            radio->setChecked(state->checked);
            radio->setAutoExclusive(true);
        }
    }
    m_showingTimbers = false;
}

// Gets a new value for one default load; Row counts from 1. A snow load is answered later by
// another program, the others at once by a modal picker.
void TVeskClientDataDlg::LoadBtnClick(int Row)
{
    TKXNumEdit* edit = m_loadEdits.at(Row - 1);
    const ClientDataRules::TDefaultLoadRow& row = m_loadRows.at(Row - 1);
    if (row.Picker == sl1) {
        // The edit is remembered because the answer comes after this method has returned. A second
        // snow request before the answer moves the target to the newer row.
        m_snowTarget = edit;
        // The timer starts before the calculator and is stopped again if that cannot be started,
        // so there is no polling for an answer that will not come.
        m_snowTimer.start();
        const int state = m_state->currentIndex() + 1;
        if (!SuiteProgramHandOverRoutines::StartSnowCalculator(m_args.SystemPath, materialCode(), state))
            m_snowTimer.stop();
        return;
    }
    // The picker works on a copy. The edit is written only when the picker is confirmed and the
    // value differs, so a cancel or an unchanged value leaves it as it was.
    double value = edit->Value();
    if (DesignProgramDialogServices::current().ShowLoadMagnitudeSelectDlg(m_args.SystemPath, QString(), value,
                                                                           row.Picker)
        && value != edit->Value())
        edit->setValue(value);
}

// Runs once a second while a snow answer is awaited. No answer yet means another tick; the first
// answer goes to the remembered edit and ends the polling. The value reaches the take-off only
// through store.
void TVeskClientDataDlg::SnowLoadTimerTimer()
{
    if (const std::optional<double> answer = SuiteProgramHandOverRoutines::TakeSnowAnswer(m_args.SystemPath)) {
        if (m_snowTarget)
            m_snowTarget->setValue(*answer);
        m_snowTimer.stop();
    }
}

// Gathers what the entry checks need into a plain struct, so the checks work without widgets. The
// joist state is used as it is, not read from the controls, so takeJoistSettings must have run
// before, as it has in accept.
ClientDataRules::TClientDataEntries TVeskClientDataDlg::entries() const
{
    ClientDataRules::TClientDataEntries e;
    e.Reference = m_reference->text();
    // Asks whether the field was hidden by applyRules. isVisible would be false for a field on a
    // tab that is not in front, and the checks would then take it for one that does not apply.
    e.StateListShown = !m_state->isHidden();
    e.StateIndex = m_state->currentIndex();
    e.ClientName = m_clientName->currentText();
    e.DeliverToJobAddress = m_deliverToSite->isChecked();
    e.JobAddress = m_jobAddress->text();
    e.Amendment = m_amendment->isChecked();
    e.Preliminary = m_preliminary->isChecked();
    e.AmendmentNumber = m_amendmentNumber->text();
    e.ClassificationShown = !m_classification->isHidden();
    e.ClassificationIndex = m_classification->currentIndex();
    e.CategoryShown = !m_categoryGroup->isHidden();
    // The second button, index 1, gives category 2. With none checked, Category keeps the struct's
    // initial value.
    for (int i = 0; i < m_categories.size(); ++i)
        if (m_categories.at(i)->isChecked())
            e.Category = i + 1;
    e.ClientAddress = m_clientAddress->text();
    e.BlockingAtSpecificLengths = m_supplyRandomBlockingLengths->currentIndex() == 1;
    e.BlockingLength = m_blockingLengthValue->Value();
    // The end blocking check gets the settings of the joists, index 0; the rafter page does not go
    // into it.
    JoistSettingsRules::FillEndBlockingCheck(m_joistSettings.at(0), *m_client.GetDefaultJoistData(), e);
    return e;
}

// Runs the checker over the text fields in a fixed order, from the contact to the builder's notes.
// The calls are joined with &&, so the first one that returns false keeps the rest from being
// opened, and the sequence is still closed at the end.
void TVeskClientDataDlg::SpellCheck()
{
    TVeskCommonDataModuleUnit& checker = TVeskCommonDataModuleUnit::current();
    checker.StartSequenceCheck();
    // a cancel ends the sequence
    (void)(checker.CheckWinControl(m_clientContact) && checker.CheckWinControl(m_clientName->lineEdit())
           && checker.CheckWinControl(m_clientAddress) && checker.CheckWinControl(m_jobName)
           && checker.CheckWinControl(m_builder) && checker.CheckWinControl(m_jobAddress)
           && checker.CheckWinControl(m_notes) && checker.CheckWinControl(m_buildersNotes));
    checker.StopSequenceCheck();
}

// Asks where to save a new job and returns folder and name apart, the folder with a closing slash.
// False means no usable choice, and accept then closes the dialog without storing. The proposed
// file name is made from the job's reference.
bool TVeskClientDataDlg::chooseNewJobFile(QString& Path, QString& Name)
{
    QString folder = m_args.SystemData->GetLastFilePath();
    // With no last folder the jobs folder under the system path is proposed. The path is joined as
    // text, so SystemPath has to end with a slash.
    folder = folder.isEmpty() ? m_args.SystemPath + QStringLiteral("Jobs/") : SuitePaths::fromStored(folder);
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    const QString proposed = ClientDataRules::ProposedJobFileName(m_reference->text());
    while (true) {
        // Without a chooser the file is empty, the same as a cancel, so the loop ends instead of
        // asking for ever.
        const QString file = chooser ? chooser->SaveJobFile(folder, proposed) : QString();
        if (file.isEmpty())
            return false;
        const QFileInfo info(file);
        // The extension is dropped, as the name stands for the job and not for one file:
        // "/Jobs/Smith.dat" gives the name "Smith" and the folder "/Jobs/".
        Name = JobFileNames::LumoraChangeFileExt(info.fileName(), QString());
        Path = info.fileName().isEmpty() ? QString() : info.absolutePath();
        if (Path.isEmpty() || Name.isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("There appears to be a problem using the reference as the file name. Try re-entering "
                               "the reference using alpha and numberic characters only."));
            return false;
        }
        // absolutePath ends without a slash except for the root folder, hence the test. Path and
        // name can then be joined directly.
        if (!Path.endsWith(QLatin1Char('/')))
            Path += QLatin1Char('/');
        // a new job never takes over the files of another
        if (!ClientDataRules::JobNameTaken(Path, Name))
            return true;
        newkelvrawerr::KELVRAShowMessage(ClientDataRules::JobNameTakenMessage(Name));
        // The next round opens in the folder just chosen, so the user has only to enter another
        // name. The proposed name stays the same.
        folder = Path;
    }
}

// Writes all pages to the client record and the take-off in memory; files are written elsewhere.
// It expects checked entries, as the numeric edits are read with Value. Some steps depend on the
// order: the profile's member defaults come first and the material code comes before the joist
// settings.
void TVeskClientDataDlg::store()
{
    m_client.PutDefaultLoadProfile(m_clientProfiles->currentText());
    // Comes before the timbers and joist settings are stored below, so that what the pages show
    // wins over the defaults of a chosen profile.
    storeProfileMemberDefaults();
    // The detailer is filled in from the user's details only when the job has none. A name that is
    // already there stays, whoever edits the job later.
    if (m_client.GetDetailerName().isEmpty())
        m_client.PutDetailerName(m_args.SystemData->GetUserDetailsUserStr_());
    m_client.PutClientName(m_clientName->currentText());
    m_client.PutClientAddress(m_clientAddress->text());
    m_client.PutClientNumber(m_clientNumber->text());
    m_client.PutClientContact(m_clientContact->text());
    m_client.PutClientEmail(m_clientEmail->text());
    m_client.PutClientFax(m_clientFax->text());
    m_client.PutJobName(m_jobName->text());
    m_client.PutReference(m_reference->text());
    m_client.PutJobAddress(m_jobAddress->text());
    // the notes are kept as one line
    m_client.PutNotes(m_notes->toPlainText().remove(QLatin1Char('\n')));
    m_client.PutBuilderName(m_builder->text());
    // Whether the list applies is passed along with the index, so a job without a state, as in New
    // Zealand, is not stored with an index left over in the hidden list.
    const bool stateShown = !m_state->isHidden();
    m_client.PutState(static_cast<TState>(ClientDataRules::StoredState(stateShown, m_state->currentIndex())));
    m_client.PutMaterialCodeType(materialCode());
    // A hidden classification is stored as empty, so a choice made for South Australia does not
    // stay with a job that was then moved to another state.
    m_client.PutBuildingClassification(m_classification->isHidden() ? QString() : m_classification->currentText());
    m_client.PutBuildingType(m_buildingType->text());
    m_client.PutJobPropertyTitle(m_propertyTitle->text());
    m_client.PutStructureType(ClientDataRules::StoredStructureType(!m_categoryGroup->isHidden(), entries().Category));
    m_client.PutUseEuroCodeDynamicCheckEquations(m_floorDynamics->currentIndex() == 1);
    m_client.PutCopyright(m_copyright->isChecked());
    m_client.PutPreliminary(m_preliminary->isChecked());
    m_client.PutAmmendment(m_amendment->isChecked());
    m_client.PutAmmendmentNumber(m_amendmentNumber->text().trimmed());
    m_client.PutPurchaseOrderNumber(m_purchaseOrder->text());
    m_client.PutDeliverToJobAddress(m_deliverToSite->isChecked());
    // Reads back the text that show_ wrote, in the same format. A label that holds no valid date
    // is stored as 0.
    const QDate delivery = QDate::fromString(m_deliveryDate->text(), QStringLiteral("dd/MM/yyyy"));
    m_client.PutDeliveryDate(delivery.isValid() ? DateTimeValue::fromDate(delivery) : 0.0);
    QList<ClientDataRules::TSupportingDocument> rows;
    // A cell that was never filled has no item, so the null case gives an empty text. All four
    // rows can thus be read for a new job too.
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = m_documents->item(row, column);
        return item ? item->text() : QString();
    };
    for (int row = 0; row < 4; ++row)
        rows.append({cell(row, 0), cell(row, 1), cell(row, 2)});
    // The loop below reads four documents from the result, so the compacting function has to
    // return four rows, empty ones included; a shorter list would be indexed past its end.
    const QList<ClientDataRules::TSupportingDocument> documents = ClientDataRules::CompactSupportingDocuments(rows);
    for (int i = 1; i <= 4; ++i) {
        m_client.PutSupportingDocumentsTitle(i, documents.at(i - 1).Title);
        m_client.PutSupportingDocumentsReference(i, documents.at(i - 1).Reference);
        m_client.PutSupportingDocumentsDate(i, documents.at(i - 1).Date);
    }
    // Given by position: overall, timber, metal. The first argument tells which of them were on
    // show, so that a figure typed into a field hidden later can be left out.
    const ClientDataRules::TCostIncreases increases = ClientDataRules::StoredCostIncreases(
        m_costIncreaseFor->currentIndex() == 1,
        {m_overallIncrease->Value(), m_timberIncrease->Value(), m_metalIncrease->Value()});
    m_client.PutOverAllCostIncrease(increases.OverAll);
    m_client.PutTimberCostIncrease(increases.Timber);
    m_client.PutMetalCostIncrease(increases.Metal);
    // The entry for "no wall" is a caption, not a wall name, and is stored as an empty text. show_
    // turns the empty text back into that entry.
    const auto wall = [](const QComboBox* box) {
        return box->currentText() == ClientDataRules::NoDefaultWall ? QString() : box->currentText();
    };
    m_client.PutDefaultExternalWall(wall(m_externalWall));
    m_client.PutDefaultInternalWall(wall(m_internalWall));
    // The finish grade buttons send no event, so the widgets are read once more before the rules
    // write their materials to the record.
    takeTimbers();
    m_timbers->StoreMaterials();
    m_client.PutSpecifyIBeamHoles(m_specifyIBeamHoles->isChecked());
    m_client.PutAutoSelectIBeamsToSaw(m_autoSelectIBeamsToSaw->isChecked());
    m_client.PutCutIBeamsTo(LumoraProgramConstants::GetCutToTypeFromString(m_cutIBeamsTo->currentText()));
    m_client.PutSupplyRandomBlockingLengths(m_supplyRandomBlockingLengths->currentIndex() == 1 ? 1 : 0);
    m_client.PutSupplyRandomBlockingLengthValue(static_cast<qint32>(std::lround(m_blockingLengthValue->Value())));
    // Reads the blocking timbers by the material code in m_client, so it has to stay after
    // PutMaterialCodeType above.
    storeJoistSettings();
    m_client.PutUseMaximumStockLengths(m_useMaximumSupplyLength->isChecked());
    m_client.PutOverrideMaximumStockLength(static_cast<qint32>(std::lround(m_overrideSupplyLength->Value())));
    // Row, edit and variable belong together by index, as built in buildWallsLoadsPage. From here
    // on values go to the take-off, which ShowClientDataDlg saves itself only when it made the
    // object.
    for (int i = 0; i < m_loadRows.size(); ++i)
        m_takeoff.PutDefaultLoad(m_loadRows.at(i).Variable, m_loadEdits.at(i)->Value());
    m_takeoff.PutCyclonic(m_cyclonic);
    m_takeoff.PutWindSpeedUltimate(m_windSpeed);
    m_takeoff.PutEMC(m_emc->Value());
    m_takeoff.PutTemperature(m_temperature->isChecked());
    storeCostProfiles();
    // Empty lines are dropped on the way: "a", a blank line and "b" are stored as the two lines
    // "a" and "b".
    m_client.PutBuildersNotes(ClientDataRules::BuildersNotesToStored(
        m_buildersNotes->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)));
}

// Handles OK in stages: check the typed numbers, check the entries, spelling, file name of a new
// job, store, follow-up questions, save. The record is written by store only after the checks and
// the file choice, so a refusal before that point leaves the dialog open with the entries as
// typed.
void TVeskClientDataDlg::accept()
{
    // Has to come first, as entries() and store() read the edits with Value, which throws on text
    // that is no number.
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // entries() takes the end blocking from the joist state, so the state is brought up to date
    // before it is checked.
    takeJoistSettings();
    if (const auto failure = ClientDataRules::CheckClientDataEntries(entries())) {
        newkelvrawerr::KELVRAShowMessage(failure->Message);
        // A failure can name a page, a sub-page and a field. Page numbers are tab indexes; NoPage
        // leaves the page in front where it is.
        if (failure->Page != ClientDataRules::NoPage)
            m_pages->setCurrentIndex(failure->Page);
        // The sub-page is matched by its caption, so the tab texts in buildJoistSettingsPage and
        // the names used by the checks must agree. An empty name skips the loop.
        for (int i = 0; i < m_joistSettingsPages->count() && !failure->SubPage.isEmpty(); ++i)
            if (m_joistSettingsPages->tabText(i) == failure->SubPage)
                m_joistSettingsPages->setCurrentIndex(i);
        // The field is found by object name. A name without a widget is passed over, and only the
        // message and the page are shown.
        if (QWidget* focus = findChild<QWidget*>(failure->Focus))
            focus->setFocus();
        return;
    }
    // the check corrects the controls in place and never stops OK
    if (m_args.SystemData->GetDoSpellCheck())
        SpellCheck();
    QString path;
    QString name;
    // For a new job, giving up the file choice is treated as Cancel for the whole dialog. Nothing
    // has been stored at this point.
    if (m_args.NewJob && !chooseNewJobFile(path, name)) {
        reject();
        return;
    }
    m_snowTimer.stop();
    // The old category and the old "Cut To" have to be read before store() overwrites them.
    // Afterwards old and new could not be told apart and neither question would be asked.
    const int categoryBefore = m_client.GetStructureType();
    const TCutToType cutTo = LumoraProgramConstants::GetCutToTypeFromString(m_cutIBeamsTo->currentText());
    const bool cutToChanged = !m_args.NewJob && cutTo != m_client.GetCutIBeamsTo();
    store();
    if (cutToChanged
        && newkelvrawerr::KELVRAMessageDlg(
               QStringLiteral("You have changed the \"Cut To\" default setting. Do you wish to apply this setting to "
                              "any I-Beams that have already had their \"Cut To\" value already set?"),
               mtInformation, mbYes | mbNo, 0)
               == mrYes) {
        // Floors count from 1 and the items on a floor from 0. Only existing jobs come here, as a
        // new one cannot have a changed setting.
        for (int floor = 1; floor <= m_takeoff.GetNumberOfFloors(); ++floor)
            for (int i = 0; i < m_takeoff.GetNumberofItemsTOBeCutBySaw(floor); ++i)
                m_takeoff.PutItemsTOBeCutBySawCutTo(floor, i, cutTo);
    }
    if (m_args.NewJob) {
        // Saves the new job under the chosen path and name. Only a successful save makes it the
        // last file, so the suite does not go on to point at a job that was not written.
        if (!m_client.Save(path, name, m_args.DataBaseSystemPath, m_args.OrigionalDataBaseSystemPath,
                           m_args.SystemPath, m_args.VanrUserID)) {
            // nothing was made: the dialog stays open
            newkelvrawerr::KELVRAShowMessage(m_client.lastError());
            return;
        }
        // ShowClientDataDlg reads this path and name again after the dialog closes, to save a
        // take-off of its own beside the new job.
        m_args.SystemData->PutLastFileName(path, name);
    } else if (m_client.GetStructureType() != categoryBefore
               && newkelvrawerr::KELVRAMessageDlg(
                      QStringLiteral("You have changed the Structural Category. Do you wish for this change to be "
                                     "applied to all existing members?"),
                      mtInformation, mbYes | mbNo, 0)
                      == mrYes) {
        // each mark that cannot be saved says so itself
        ClientDataRules::ApplyStructuralCategory(
            m_takeoff, m_client.GetStructureType(), m_client.GetMaterialCodeType(),
            SuitePaths::fromStored(m_args.SystemData->GetLastFilePath()), m_args.SystemData->GetLastFileName(),
            m_args.SystemPath, m_args.DesignData);
    }
    QDialog::accept();
}

void TVeskClientDataDlg::reject()
{
    // Cancel and the close box put back the state of the job at show
    m_snowTimer.stop();
    // The state is put back because the record is shared with the caller and may have been given
    // another state while the dialog was open.
    m_client.PutState(static_cast<TState>(m_stateAtShow));
    QDialog::reject();
}

// Runs the dialog for a new or existing job and returns true on OK. The caller may pass its own
// take-off, which is then changed in memory and left for the caller to save, or null, in which
// case one is made, loaded and saved here.
bool ShowClientDataDlg(QWidget* Parent, bool NewJob, TLumoraClientdata& ClientData, TLumoraSystemData& SystemData,
                       const QString& SystemPath, int VanrUserID, bool UseInVantreeOffice, TTakeoffData* TakeoffData,
                       TDesignData* DesignData)
{
    TVeskClientDataDlg::Arguments args;
    args.NewJob = NewJob;
    args.ClientData = &ClientData;
    args.SystemData = &SystemData;
    args.SystemPath = SystemPath;
    args.DataBaseSystemPath = SystemData.GetDataBaseSystemPath(SystemPath, false);
    args.OrigionalDataBaseSystemPath = SystemData.GetDataBaseSystemPath(SystemPath, true);
    args.VanrUserID = VanrUserID;
    args.UseInVantreeOffice = UseInVantreeOffice;
    // Declared before the dialog so that it is destroyed after it. The dialog holds a reference to
    // the take-off for its whole life.
    std::unique_ptr<TTakeoffData> own;
    if (!TakeoffData) {
        // A new job has no file to read and starts from an empty take-off. An existing one is
        // loaded from the last file path and name.
        own = std::make_unique<TTakeoffData>();
        if (!NewJob)
            own->Load(SuitePaths::fromStored(SystemData.GetLastFilePath()), SystemData.GetLastFileName(), SystemPath,
                      &SystemData, 0, 0, 0, false);
        TakeoffData = own.get();
    }
    args.TakeoffData = TakeoffData;
    args.DesignData = DesignData;
    TVeskClientDataDlg dialog(Parent, args);
    // Path and name are asked again after exec, not kept from before: for a new job accept has
    // just set them. A cancelled dialog writes no take-off file.
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && own)
        own->Save(SuitePaths::resolve(SuitePaths::fromStored(SystemData.GetLastFilePath()), SystemData.GetLastFileName()),
                  SystemPath, false);
    return ok;
}
