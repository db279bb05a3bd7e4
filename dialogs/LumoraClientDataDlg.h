#pragma once

#include "dialogs/ClientDataRules.h"
#include "dialogs/DefaultTimberRules.h"
#include "dialogs/JoistSettingsRules.h"
#include "model/jobs/LumoraClientDataClass.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class SuiteProgramHandOver;
class TDesignData;
class TKXNumEdit;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;

// "Client Details": the job header of one job and the takeoff defaults that
// every member starts from, edited in place. For a new job OK also picks the
// job file and writes the job header. Cancel, and the close box, put back
// the job header's state as it was at show.
class TVeskClientDataDlg : public QDialog {
    Q_OBJECT
public:
    struct Arguments {
        bool NewJob = false;
        TLumoraClientdata* ClientData = nullptr;
        TLumoraSystemData* SystemData = nullptr;
        QString SystemPath;
        QString DataBaseSystemPath;
        QString OrigionalDataBaseSystemPath;
        int VanrUserID = 0;
        bool UseInVantreeOffice = false;
        TTakeoffData* TakeoffData = nullptr;
        // the caller's design marks, or none
        TDesignData* DesignData = nullptr;
    };

    TVeskClientDataDlg(QWidget* parent, const Arguments& Args);
    ~TVeskClientDataDlg() override;

    // The day a new job counts its delivery date from (tests inject it);
    // empty for the real today.
    static void SetToday(const QDate& Today);
    // Asks for the name of a client profile (caption, prompt); none when
    // cancelled. Tests script it; the default is an input box.
    using ProfileNameInput = std::function<std::optional<QString>(QWidget*, const QString&, const QString&)>;
    static void SetProfileNameInput(ProfileNameInput Input);

    // The client list and the client profiles (first page and below the
    // pages).
    void ClientNameChanged();
    void AddClientBtnClick();
    void DeleteClientBtnClick();
    void ClientProfilesSelectChange();
    void SaveProfileBtnClick();
    void UpdateProfileBtnClick();
    void DeleteProfileBtnClick();
    void GetCustomerNumberBtnClick();
    void SelectDeliveryDateBtnClick();

    QTabWidget* Pages() const { return m_pages; }
    // The sub-pages of the fourth page.
    QTabWidget* JoistSettingsPages() const { return m_joistSettingsPages; }

    void accept() override;
    void reject() override;

protected:
    // the connection selector's answer is looked for on every paint
    void paintEvent(QPaintEvent* Event) override;

public:
    // The spell check of the dialog's eight text controls, in one sequence.
    void SpellCheck();

private:
    // the client list, the profiles, the pickers and office mode
    void buildClientListControls(QWidget* Client, QFormLayout* ClientForm, QFormLayout* JobForm);
    void buildClientProfileControls(QVBoxLayout* Layout);
    void showClientListAndProfiles();
    void reloadProfileList();
    TClientdataRecord profileRecord();
    void loadProfile(const QString& Name);
    void storeProfileMemberDefaults();
    bool saveProfile(const QString& Name);
    void buildClientJobPage();
    void buildWallsLoadsPage();
    void buildBuildersNotesPage();
    void buildTimbersPage();
    void buildJoistSettingsPage();
    // the sub-pages of the fourth page (kind 0 joists, 1 rafters)
    QWidget* buildJoistSubPage(int Kind);
    QWidget* buildFloorBeamSubPage();
    QWidget* buildSubFloorSubPage();
    QWidget* buildHangingBracketPanel(QWidget* Parent, const QString& Prefix, QLabel*& Label);
    void showJoistSettings();
    void takeJoistSettings();
    void refreshJoistSettings();
    void joistSettingsChanged();
    void storeJoistSettings();
    QStringList blockingTimbers(MaterialCodeTypeSet MaterialCode) const;
    void SelectBlockingMaterialClick(int Kind);
    void MemberTypeClick(bool External);
    void SelectHangingBracketClick();
    void connectionAnswer();
    void takeTimbers();
    void showTimbers();
    void timberEvent(DefaultTimberRules::Group G, const std::function<void()>& Event);
    void buildCostProfilesPage();
    void showCostProfiles();
    void storeCostProfiles();
    void show_();
    void applyRules();
    void updateWindLabel();
    MaterialCodeTypeSet materialCode() const;
    ClientDataRules::TClientDataEntries entries() const;
    bool chooseNewJobFile(QString& Path, QString& Name);
    void store();
    void LoadBtnClick(int Row);
    void SnowLoadTimerTimer();

    Arguments m_args;
    TLumoraClientdata& m_client;
    TTakeoffData& m_takeoff;
    int m_stateAtShow = 0;

    QTabWidget* m_pages = nullptr;
    // first page
    QComboBox* m_clientName = nullptr;
    QLineEdit* m_clientAddress = nullptr;
    QLineEdit* m_clientNumber = nullptr;
    QLineEdit* m_clientContact = nullptr;
    QLineEdit* m_clientEmail = nullptr;
    QLineEdit* m_clientFax = nullptr;
    QLineEdit* m_jobName = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_jobAddress = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QLineEdit* m_builder = nullptr;
    QComboBox* m_state = nullptr;
    QLabel* m_stateLabel = nullptr;
    QComboBox* m_classification = nullptr;
    QLabel* m_classificationLabel = nullptr;
    QLineEdit* m_buildingType = nullptr;
    QLabel* m_buildingTypeLabel = nullptr;
    QLineEdit* m_propertyTitle = nullptr;
    QLabel* m_propertyTitleLabel = nullptr;
    QWidget* m_categoryGroup = nullptr;
    QList<QRadioButton*> m_categories;
    QComboBox* m_materialCode = nullptr;
    QComboBox* m_floorDynamics = nullptr;
    QCheckBox* m_copyright = nullptr;
    QCheckBox* m_preliminary = nullptr;
    QCheckBox* m_amendment = nullptr;
    QLineEdit* m_amendmentNumber = nullptr;
    QLineEdit* m_purchaseOrder = nullptr;
    QCheckBox* m_deliverToSite = nullptr;
    QLabel* m_deliveryDate = nullptr;
    QTableWidget* m_documents = nullptr;
    QComboBox* m_costIncreaseFor = nullptr;
    TKXNumEdit* m_timberIncrease = nullptr;
    TKXNumEdit* m_metalIncrease = nullptr;
    TKXNumEdit* m_overallIncrease = nullptr;
    // cost profiles
    QListWidget* m_timberProfiles = nullptr;
    QListWidget* m_bracketProfiles = nullptr;
    QLabel* m_timberProfileLabel = nullptr;
    QLabel* m_timberProfileLabel2 = nullptr;
    QLabel* m_bracketProfileLabel = nullptr;
    QLabel* m_bracketProfileLabel2 = nullptr;
    // default walls and loads
    QComboBox* m_externalWall = nullptr;
    QComboBox* m_internalWall = nullptr;
    QList<ClientDataRules::TDefaultLoadRow> m_loadRows;
    QList<TKXNumEdit*> m_loadEdits;
    QLabel* m_windLabel = nullptr;
    TKXNumEdit* m_emc = nullptr;
    QCheckBox* m_temperature = nullptr;
    double m_windSpeed = 0.0;
    bool m_cyclonic = false;
    QTimer m_snowTimer;
    TKXNumEdit* m_snowTarget = nullptr;
    // builders notes
    QPlainTextEdit* m_buildersNotes = nullptr;
    // default timbers: the widgets of each material group
    struct TimberGroupWidgets {
        QComboBox* Timber = nullptr;
        QWidget* IBeamPanel = nullptr;
        QComboBox* IBeamCode = nullptr;
        QSpinBox* IBeamNumber = nullptr;
        QWidget* LVLPanel = nullptr;
        QComboBox* Grade = nullptr;
        QComboBox* Depth = nullptr;
        QComboBox* Width = nullptr;
        QSpinBox* Number = nullptr;
        QWidget* FinishPanel = nullptr;
        QRadioButton* FinishA = nullptr;
        QRadioButton* FinishB = nullptr;
        QRadioButton* FinishC = nullptr;
        QCheckBox* Treated = nullptr;
        QComboBox* Treatment = nullptr;
    };
    std::array<TimberGroupWidgets, DefaultTimberRules::GroupCount> m_timberGroups;
    std::unique_ptr<DefaultTimberRules> m_timbers;
    // I-beam settings of the fourth page
    QCheckBox* m_specifyIBeamHoles = nullptr;
    QComboBox* m_supplyRandomBlockingLengths = nullptr;
    QWidget* m_blockingLengthPanel = nullptr;
    TKXNumEdit* m_blockingLengthValue = nullptr;
    QCheckBox* m_autoSelectIBeamsToSaw = nullptr;
    QLabel* m_cutIBeamsToLabel = nullptr;
    QComboBox* m_cutIBeamsTo = nullptr;
    QCheckBox* m_useMaximumSupplyLength = nullptr;
    QWidget* m_overrideSupplyLengthPanel = nullptr;
    TKXNumEdit* m_overrideSupplyLength = nullptr;
    bool m_showingTimbers = false;
    // the joist, rafter, floor-beam and bearer sub-pages
    QTabWidget* m_joistSettingsPages = nullptr;
    struct JoistSubPageWidgets {
        TKXNumEdit* Spacing = nullptr;
        QComboBox* BearLength = nullptr;
        QWidget* BlockingPanel = nullptr;
        QCheckBox* ApplyBlocking = nullptr;
        QComboBox* BlockingMaterial = nullptr;
        QPushButton* SelectBlockingMaterial = nullptr;
        QCheckBox* PlaceOverSupports = nullptr;
        QSpinBox* Number = nullptr;
        QComboBox* Alignment = nullptr;
        QCheckBox* InternalBlocking = nullptr;
        QComboBox* InternalBlockingAt = nullptr;
        QCheckBox* FirstAtSpacing = nullptr;
        TKXNumEdit* FirstDistance = nullptr;
        QComboBox* FirstAlign = nullptr;
        QWidget* HangingBracketPanel = nullptr;
        QLabel* Hanger = nullptr;
    };
    std::array<JoistSubPageWidgets, 2> m_joistPages;
    std::array<JoistSettingsRules::TJoistSettingsControls, 2> m_joistSettings;
    QComboBox* m_floorBeamBearing = nullptr;
    QWidget* m_floorBeamHangingBracketPanel = nullptr;
    QLabel* m_floorBeamHanger = nullptr;
    JoistSettingsRules::TFloorBeamSettingsControls m_floorBeamSettings;
    QCheckBox* m_externalIGWallBeam = nullptr;
    QCheckBox* m_externalAlongBoundary = nullptr;
    QWidget* m_stumpPanel = nullptr;
    QSpinBox* m_externalPierSpacing = nullptr;
    QCheckBox* m_externalUseIGPiers = nullptr;
    QLabel* m_externalModelLabel = nullptr;
    QSpinBox* m_internalPierSpacing = nullptr;
    QCheckBox* m_internalUseIGPiers = nullptr;
    QLabel* m_internalModelLabel = nullptr;
    JoistSettingsRules::TSubFloorSettingsControls m_subFloorSettings;
    bool m_showingJoistSettings = false;
    // the four member model lists for the model picker
    QStringList m_modelMarks;
    QStringList m_modelDescriptions;
    QStringList m_modelLocations;
    QStringList m_modelPictures;
    // the connection selector started from a hanging-bracket panel
    std::unique_ptr<SuiteProgramHandOver> m_connections;
    // client list, profiles and office mode (first page)
    QLabel* m_clientNumberLabel = nullptr;
    QPushButton* m_getCustomerNumber = nullptr;
    QPushButton* m_addClient = nullptr;
    QPushButton* m_deleteClient = nullptr;
    QPushButton* m_selectDeliveryDate = nullptr;
    QFormLayout* m_jobForm = nullptr;
    QComboBox* m_clientProfiles = nullptr;
    QPushButton* m_saveProfile = nullptr;
    QPushButton* m_updateProfile = nullptr;
    QPushButton* m_deleteProfile = nullptr;
    // the member defaults of a chosen profile whose controls are not on
    // the pages: stored with the rest on OK
    struct TProfileMemberDefaults {
        TDefaultJoistData Joist;
        TDefaultJoistData Rafter;
        TDefaultFloorBeamData FloorBeam;
        TDefaultSubFloorData SubFloor;
    };
    std::optional<TProfileMemberDefaults> m_profileMembers;
};

// Shows the client details of a new job (NewJob) or of the job in
// ClientData; true on OK. A new job's header has then been written to the
// job file chosen, and SystemData holds it as the last file. The caller's
// takeoff job takes the default loads; without one the dialog makes one
// (loaded from the last file for an existing job) and saves it on OK.
bool ShowClientDataDlg(QWidget* Parent, bool NewJob, TLumoraClientdata& ClientData, TLumoraSystemData& SystemData,
                       const QString& SystemPath, int VanrUserID, bool UseInVantreeOffice, TTakeoffData* TakeoffData,
                       TDesignData* DesignData);
