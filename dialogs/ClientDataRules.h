#pragma once

#include "core/load/Kelvraatyp.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TDesignData;
class TTakeoffData;

// The rules of the client details dialog and of the default loads dialog
// that need no window: the wind classification texts, the defaults of a new
// job, the checks of OK, the job file name and the stored forms of the
// page values. The windows walk their controls into these records.
namespace ClientDataRules {

// The wind class number of an ultimate wind speed (m/s): non-cyclonic
// 34, 40, 50, 61, 74, 86 give 1 to 6, cyclonic 50, 61, 74, 86 give 1 to 4;
// the speed must be one of them exactly, any other (0 included) gives 0.
double GetWindClassFromSpeed(bool Cyclonic, double WindSpeed);

// The label text of a wind speed: "No Wind Condition Defined" for 0;
// otherwise "Wind Classification " and the class ("N3", "C1"; New Zealand
// "Low" .. "Extra High" for the rounded speeds 32, 37, 44, 50, 55, any
// other New Zealand speed "Error determining wind speed").
void GetWindClassificationString(bool Cyclonic, MaterialCodeTypeSet MaterialCode, QString& Text, double WindSpeed);
QString GetWindClassificationString(bool Cyclonic, MaterialCodeTypeSet MaterialCode, double WindSpeed);

// The delivery date a new job starts with: the first day from Today + 2 on
// that is Monday to Friday.
QDate NewJobDeliveryDate(const QDate& Today);

// The job file name proposed for a reference: its illegal characters made
// blanks, followed by ".TCT".
QString ProposedJobFileName(const QString& Reference);

// Whether any file of the job Name (any of the job's file suffixes) is in
// Folder, letter case ignored; and the message that refuses the name.
bool JobNameTaken(const QString& Folder, const QString& Name);
QString JobNameTakenMessage(const QString& Name);

// The pages of the dialog, in their order.
enum ClientDataPage { NoPage = -1, ClientJobPage = 0, CostProfilesPage, WallsLoadsPage, JoistSettingsPage,
                      TimbersPage, BuildersNotesPage };

// What the checks of OK look at, read from the controls.
struct TClientDataEntries {
    QString Reference;
    bool StateListShown = true;
    int StateIndex = -1;              // -1: none selected
    QString ClientName;
    bool DeliverToJobAddress = false;
    QString JobAddress;
    bool Amendment = false;
    bool Preliminary = false;
    QString AmendmentNumber;
    bool ClassificationShown = false;
    int ClassificationIndex = -1;
    bool CategoryShown = true;
    int Category = 0;                 // 1 to 3, 0: none ticked
    bool BlockingAtSpecificLengths = false;
    double BlockingLength = 0.0;
    bool JoistEndBlocking = false;
    bool JoistBlockingIsOtherMaterial = false;
    QString JoistBlockingMaterial;    // the job header's joist BlockingMaterial
    QString ClientAddress;
};

// A failed check: its number (1 to 12), message, the page to show (NoPage
// leaves the page), the sub-page of the fourth page ("Joists") and the
// control to focus.
struct TClientDataCheckFailure {
    int Number = 0;
    QString Message;
    ClientDataPage Page = NoPage;
    QString SubPage;
    QString Focus;
};

// The first check of OK that fails, or none.
std::optional<TClientDataCheckFailure> CheckClientDataEntries(const TClientDataEntries& Entries);

// The three cost increases as stored: "All Items" keeps the overall increase
// and clears the other two, otherwise the overall increase is cleared.
struct TCostIncreases {
    double OverAll = 0.0;
    double Timber = 0.0;
    double Metal = 0.0;
};
TCostIncreases StoredCostIncreases(bool AllItems, const TCostIncreases& Edits);
// "All Items" shows when neither the timber nor the metal increase is set.
bool ShowsAllItems(const TCostIncreases& Stored);

// A supporting document row of the grid.
struct TSupportingDocument {
    QString Title;
    QString Reference;
    QString Date;
    bool operator==(const TSupportingDocument&) const = default;
};
// The four documents stored from the grid rows: the rows whose title is not
// blank, in order, then empty documents up to four.
QList<TSupportingDocument> CompactSupportingDocuments(const QList<TSupportingDocument>& Rows);

// The first-joist distance as stored: the nearest whole number, a half to
// the even neighbour.
int StoredFirstJoistDistance(double Distance);

// The state stored (TState number): VIC when the state list is hidden,
// otherwise the list index + 1.
int StoredState(bool StateListShown, int StateIndex);
// The structural category stored: the ticked one when the group shows,
// else 1.
int StoredStructureType(bool CategoryShown, int Category);

// Builders notes: stored with "~" after each line; shown split at "~".
QString BuildersNotesToStored(const QStringList& Lines);
QStringList BuildersNotesFromStored(const QString& Stored);

// The cost profile the first ticked item of a cost profile list chooses
// (none when nothing is ticked), with the saved-with-file flag. Timber:
// "Default" is "ZIDUZAZU.DTA", "Cost saved with file" the job's own
// LastFileName + "Cost.DTA", any other item + "Cost.DTA". Brackets: "Cost
// saved with file" is LastFileName + "Bracket Cost.DTA", any other item +
// ".DTA".
struct TCostProfileChoice {
    QString Profile;
    bool SavedWithFile = false;
};
inline const QString CostSavedWithFile = QStringLiteral("Cost saved with file");
std::optional<TCostProfileChoice> TimberCostProfileChoice(const QStringList& Ticked, const QString& LastFileName);
std::optional<TCostProfileChoice> BracketCostProfileChoice(const QStringList& Ticked, const QString& LastFileName);
// The label of a profile file: its file name part, "Default" for
// "ZIDUZAZU.DTA" in any letter case.
QString CostProfileLabel(const QString& Profile);

// The wall types of the kind (external or internal) for the default wall
// choices: the program's and the user's, in the order of "WallOrder.dta".
// List is cleared first.
void GetWallTypeList(const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, QStringList& List, bool External);

// The entries of the default external (or internal) wall list: "None",
// standing for no default wall, then the wall types of that kind in their
// display order.
inline const QString NoDefaultWall = QStringLiteral("None");
QStringList DefaultWallChoices(const QString& SystemPath, const QString& DataBaseSystemPath,
                               const QString& OrigionalDataBaseSystemPath, bool External);

// The eleven default load rows of both dialogs, in row order: the
// description, the job default it shows and stores, its unit and the load
// variable whose magnitudes its button offers (sl1: the snow-load
// calculator). Row 11 reads "Snow Load" in the loads dialog and "Ground
// Snow Load" in the client details.
struct TDefaultLoadRow {
    QString Description;
    Variables Variable;
    TLoadUnits Unit;
    Variables Picker;
};
QList<TDefaultLoadRow> DefaultLoadRows(bool ClientDetails);
QString LoadUnitText(TLoadUnits Unit);

// The region code of "Countrycode.txt": "21" for New Zealand, else by the
// state number 2 .. 6 "12" .. "16", any other "11".
QString SnowRegionCode(MaterialCodeTypeSet MaterialCode, int StateNumber);

// The question that offers a changed member load as the job default:
// values with one decimal below 10 and none from 10 up, the unit directly
// after.
QString UpdateDefaultLoadQuestion(const QString& Description, double OldValue, double NewValue, const QString& Unit);

// A changed structural category applied to the members already there:
// every floor beam, lintel, joist area, sub-floor external boundary and
// internal bearer of
// every floor takes Category and needs a new design; every design mark of
// the job FPath + FName takes it and needs a new calculation (each mark
// saved). The number of marks that could not be saved. The marks go
// through the caller's design data when it gives one, which ends on the
// mark it had open, holding the new category.
int ApplyStructuralCategory(TTakeoffData& TakeoffData, int Category, MaterialCodeTypeSet MaterialCode,
                            const QString& FPath, const QString& FName, const QString& SystemPath,
                            TDesignData* DesignData = nullptr);

} // namespace ClientDataRules
