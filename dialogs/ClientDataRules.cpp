/*
 * Holds the decisions behind the client data pages as free functions: checking the entries,
 * turning them into stored values and back, and naming wind classes, loads, cost profiles and
 * walls. Most work on their arguments alone. JobNameTaken looks into a folder, the wall lists are
 * read through TakeoffWallTypes, and ApplyStructuralCategory changes both the takeoff data in
 * memory and the marks saved with the job. Several functions come in pairs, such as the builder's
 * notes and the cost increases, and have to be changed together.
 */
#include "dialogs/ClientDataRules.h"

#include "core/load/KelvraProgramConstants.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/JobFileOperations.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffWallTypes.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace ClientDataRules {

// The class is the place in the table counted from 1, so the same speed differs by region: 50 is
// class 3 normally and class 1 when cyclonic. The comparison is exact, and a speed not in the
// table, such as 45, gives 0.
double GetWindClassFromSpeed(bool Cyclonic, double WindSpeed)
{
    static const double normal[] = {34, 40, 50, 61, 74, 86};
    static const double cyclonic[] = {50, 61, 74, 86};
    if (Cyclonic) {
        for (int i = 0; i < 4; ++i)
            if (WindSpeed == cyclonic[i])
                return i + 1;
    } else {
        for (int i = 0; i < 6; ++i)
            if (WindSpeed == normal[i])
                return i + 1;
    }
    return 0;
}

void GetWindClassificationString(bool Cyclonic, MaterialCodeTypeSet MaterialCode, QString& Text, double WindSpeed)
{
    // Zero stands for a speed not yet set and is answered before any table is consulted.
    if (WindSpeed == 0) {
        Text = QStringLiteral("No Wind Condition Defined");
        return;
    }
    Text = QStringLiteral("Wind Classification ");
    if (MaterialCode == mct_NewZealand) {
        // New Zealand has named zones in place of numbers, chosen by the rounded speed. An unknown
        // speed replaces the whole text, including the prefix already put there. Cyclonic plays no
        // part here.
        switch (RealToInt::roundToInt(WindSpeed, -1)) {
        case 32: Text += QStringLiteral("Low"); break;
        case 37: Text += QStringLiteral("Medium"); break;
        case 44: Text += QStringLiteral("High"); break;
        case 50: Text += QStringLiteral("Very High"); break;
        case 55: Text += QStringLiteral("Extra High"); break;
        default: Text = QStringLiteral("Error determining wind speed"); break;
        }
        return;
    }
    Text += Cyclonic ? QStringLiteral("C") : QStringLiteral("N");
    // For example 61 gives "Wind Classification N4", or "Wind Classification C2" when cyclonic.
    Text += QString::number(RealToInt::truncToInt(GetWindClassFromSpeed(Cyclonic, WindSpeed)));
}

QString GetWindClassificationString(bool Cyclonic, MaterialCodeTypeSet MaterialCode, double WindSpeed)
{
    QString text;
    GetWindClassificationString(Cyclonic, MaterialCode, text, WindSpeed);
    return text;
}

QDate NewJobDeliveryDate(const QDate& Today)
{
    // Two days ahead, then on to Monday if that is a weekend; Qt counts Saturday as 6 and Sunday
    // as 7. From a Thursday the date passes Saturday and Sunday and ends on Monday, from a
    // Wednesday it stays on Friday. Public holidays are not considered.
    QDate date = Today.addDays(2);
    while (date.dayOfWeek() > 5)
        date = date.addDays(1);
    return date;
}

QString ProposedJobFileName(const QString& Reference)
{
    // The extension is added after the check for illegal characters, so it does not pass through
    // it.
    return JobFileOperations::CheckFileNameForIllegalCharacters(Reference) + QStringLiteral(".TCT");
}

// A name is taken if a file with any of the job suffixes exists, not just the main job file. A
// folder that does not exist has no entries and gives false.
bool JobNameTaken(const QString& Folder, const QString& Name)
{
    if (Name.isEmpty())
        return false;
    // The entries are listed and compared without regard to case, because asking for the file
    // directly would miss "house.TCT" for "House" on a file system that distinguishes case. Hidden
    // and system files count too.
    const QStringList entries = QDir(Folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& suffix : JobFileOperations::JobFileSuffixes()) {
        const QString file = Name + suffix;
        for (const QString& entry : entries)
            if (entry.compare(file, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

QString JobNameTakenMessage(const QString& Name)
{
    return QStringLiteral("The job ") + Name
           + QStringLiteral(" already exists in this folder. Choose another name for the new job.");
}

namespace {

// The sub page comes last here so that it can be left out, but it stands before the focus field in
// the record.
TClientDataCheckFailure failure(int number, const QString& message, ClientDataPage page, const QString& focus,
                                const QString& subPage = {})
{
    return {number, message, page, subPage, focus};
}

QString ampersandMessage(const QString& where)
{
    return QStringLiteral("the character \"&\" was found in the ") + where
           + QStringLiteral(". This character can not be used. Please remove this character and replace it.");
}

} // namespace

// Returns the first failure only, so the order of the checks decides what the user sees first; the
// numbers 1 to 12 follow that order. Fields that depend on a list or tick box are checked only
// while that one is shown or ticked. No value means that every check passed.
std::optional<TClientDataCheckFailure> CheckClientDataEntries(const TClientDataEntries& E)
{
    // "all blanks removed": only the blank character counts here
    const auto noBlanks = [](QString text) { return text.remove(QLatin1Char(' ')); };
    if (noBlanks(E.Reference).isEmpty())
        return failure(1, QStringLiteral("No reference has been entered."), ClientJobPage,
                       QStringLiteral("JobReferenceEdit"));
    // An index below 0 means that nothing is selected in the list. Passing this check is what
    // keeps StoredState from returning 0 when the list is shown.
    if (E.StateListShown && E.StateIndex < 0)
        return failure(2, QStringLiteral("Select the state that this job is located."), NoPage,
                       QStringLiteral("StateSelect"));
    if (noBlanks(E.ClientName).isEmpty())
        return failure(3, QStringLiteral("No company name has been entered."), ClientJobPage,
                       QStringLiteral("ClientNameEdit"));
    if (E.DeliverToJobAddress && E.JobAddress.isEmpty())
        return failure(4,
                       QStringLiteral("No job address has been entered.  This is required when Deliver order to job "
                                      "address has been selected."),
                       ClientJobPage, QStringLiteral("JobAddressEdit"));
    if (E.Amendment && E.Preliminary)
        return failure(5,
                       QStringLiteral("Preliminary Job and Amendment can not be selected at the same time.  Please "
                                      "select one or the other."),
                       ClientJobPage, QStringLiteral("PreliminaryJobSelect"));
    if (E.Amendment && E.AmendmentNumber.trimmed().isEmpty())
        return failure(6,
                       QStringLiteral("No amendment number/letter has been entered.  This is required if you have "
                                      "ticked the amendment box."),
                       ClientJobPage, QStringLiteral("AmendmentEdit"));
    if (E.ClassificationShown && E.ClassificationIndex < 0)
        return failure(7, QStringLiteral("You have not set the building classification"), NoPage,
                       QStringLiteral("BuildingClassificationSelect"));
    if (E.CategoryShown && (E.Category < 1 || E.Category > 3))
        return failure(8, QStringLiteral("Please select the Structural Category"), ClientJobPage,
                       QStringLiteral("Category1Select"));
    if (E.BlockingAtSpecificLengths && E.BlockingLength < 1)
        return failure(9, QStringLiteral("The length to supply blocking lengths to is set to zero"),
                       JoistSettingsPage, QStringLiteral("SupplyRandomBlockingLengthValueEdit"));
    // The material matters only if end blocking is wanted and is not made of the joist's own
    // material. This is the one failure that also names a sub page.
    if (E.JoistEndBlocking && E.JoistBlockingIsOtherMaterial && E.JoistBlockingMaterial.isEmpty())
        return failure(10,
                       QStringLiteral("You have not selected the material to use for the joist end blocking. Please "
                                      "select this material."),
                       JoistSettingsPage, QStringLiteral("SelectJoistBlockingMaterial1"), QStringLiteral("Joists"));
    if (E.ClientAddress.contains(QLatin1Char('&')))
        return failure(11, ampersandMessage(QStringLiteral("client address")), ClientJobPage,
                       QStringLiteral("ClientAddressEdit"));
    // Checked even when the order is not delivered to the job address.
    if (E.JobAddress.contains(QLatin1Char('&')))
        return failure(12, ampersandMessage(QStringLiteral("job address")), ClientJobPage,
                       QStringLiteral("JobAddressEdit"));
    return std::nullopt;
}

// Stores either the overall increase or the two separate ones and sets the rest to 0. With edits
// of 5, 3 and 2 this gives 5, 0, 0 for all items and 0, 3, 2 otherwise. ShowsAllItems depends on
// these zeros.
TCostIncreases StoredCostIncreases(bool AllItems, const TCostIncreases& Edits)
{
    if (AllItems)
        return {Edits.OverAll, 0.0, 0.0};
    return {0.0, Edits.Timber, Edits.Metal};
}

// No flag is stored, so the choice is read from the values. Three zeros therefore show as all
// items, even if separate increases of 0 were entered.
bool ShowsAllItems(const TCostIncreases& Stored)
{
    return Stored.Timber == 0 && Stored.Metal == 0;
}

// The result has exactly four entries. Rows whose title is empty or blank are dropped and later
// ones move up: titles A, blank, B become A, B and two empty entries. Titled rows after the fourth
// are left out.
QList<TSupportingDocument> CompactSupportingDocuments(const QList<TSupportingDocument>& Rows)
{
    QList<TSupportingDocument> documents;
    for (const TSupportingDocument& row : Rows)
        if (!QString(row.Title).remove(QLatin1Char(' ')).isEmpty() && documents.size() < 4)
            documents.append(row);
    while (documents.size() < 4)
        documents.append(TSupportingDocument{});
    return documents;
}

int StoredFirstJoistDistance(double Distance)
{
    // Halves go to the even neighbour: 2.5 is stored as 2 and 3.5 as 4.
    return RealToInt::roundHalfEvenToInt(Distance);
}

// List positions count from 0 and stored states from 1. Without the list the job is stored under
// VIC.
int StoredState(bool StateListShown, int StateIndex)
{
    if (!StateListShown)
        return VIC;
    return StateIndex + 1;
}

int StoredStructureType(bool CategoryShown, int Category)
{
    return CategoryShown ? Category : 1;
}

// Every line gets a "~" after it, also the last one, so "a" and "b" are stored as "a~b~".
QString BuildersNotesToStored(const QStringList& Lines)
{
    QString stored;
    for (const QString& line : Lines)
        stored += line + QLatin1Char('~');
    return stored;
}

QStringList BuildersNotesFromStored(const QString& Stored)
{
    QStringList lines = Stored.split(QLatin1Char('~'));
    // The closing "~" makes split return one empty part too many. Only that one is removed, so a
    // blank last line survives: "a~~" gives "a" and an empty line. An empty text gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Only the first ticked item counts, and with none ticked there is no choice at all. The second
// value is true just for the profile saved with the job, whose file name is built from the job's:
// House gives HouseCost.DTA. An item named North gives NorthCost.DTA.
std::optional<TCostProfileChoice> TimberCostProfileChoice(const QStringList& Ticked, const QString& LastFileName)
{
    if (Ticked.isEmpty())
        return std::nullopt;
    const QString& item = Ticked.first();
    if (item == QStringLiteral("Default"))
        return TCostProfileChoice{QStringLiteral("ZIDUZAZU.DTA"), false};
    if (item == CostSavedWithFile)
        return TCostProfileChoice{LastFileName + QStringLiteral("Cost.DTA"), true};
    return TCostProfileChoice{item + QStringLiteral("Cost.DTA"), false};
}

// Differs from the timber profiles in two ways: there is no special "Default" item, and a ticked
// name gets only ".DTA" added. For the job House the saved file is "HouseBracket Cost.DTA".
std::optional<TCostProfileChoice> BracketCostProfileChoice(const QStringList& Ticked, const QString& LastFileName)
{
    if (Ticked.isEmpty())
        return std::nullopt;
    const QString& item = Ticked.first();
    if (item == CostSavedWithFile)
        return TCostProfileChoice{LastFileName + QStringLiteral("Bracket Cost.DTA"), true};
    return TCostProfileChoice{item + QStringLiteral(".DTA"), false};
}

QString CostProfileLabel(const QString& Profile)
{
    // Both kinds of slash are accepted, as a stored path may use either. With neither, the
    // position is -1 and mid(0) returns the whole text.
    const qsizetype slash = std::max(Profile.lastIndexOf(QLatin1Char('/')), Profile.lastIndexOf(QLatin1Char('\\')));
    const QString name = Profile.mid(slash + 1);
    return name.toUpper() == QStringLiteral("ZIDUZAZU.DTA") ? QStringLiteral("Default") : name;
}

// The last value of a row repeats its own load, except for the alternative roof load, which is
// shown and stored as r2dl but names rdl there. ClientDetails changes nothing but the label of the
// snow row.
QList<TDefaultLoadRow> DefaultLoadRows(bool ClientDetails)
{
    return {
        {QStringLiteral("Roof Dead Load"), rdl, kg_per_m2, rdl},
        {QStringLiteral("Alternative Roof Dead Load"), r2dl, kg_per_m2, rdl},
        {QStringLiteral("Balcony Dead Load"), bdl, kg_per_m2, bdl},
        {QStringLiteral("Ceiling Dead Load"), cdl, kg_per_m2, cdl},
        {QStringLiteral("Upper Floor Dead Load"), ufdl, kg_per_m2, ufdl},
        {QStringLiteral("Lower Floor Dead Load"), lfdl, kg_per_m2, lfdl},
        {QStringLiteral("Wall Dead Load"), wdl, kg_per_m2, wdl},
        {QStringLiteral("Floor Live Load"), fll, kPa, fll},
        {QStringLiteral("Floor Point Live Load"), FPL, kN, FPL},
        {QStringLiteral("Balcony Live Load"), bll, kPa, bll},
        {ClientDetails ? QStringLiteral("Ground Snow Load") : QStringLiteral("Snow Load"), sl1, kPa, sl1},
    };
}

QString LoadUnitText(TLoadUnits Unit)
{
    switch (Unit) {
    case kPa: return QStringLiteral("kPa");
    case kN: return QStringLiteral("kN");
    case kg_per_m2: return QStringLiteral("kg/m^2");
    }
    // Reached only by a value outside the three units.
    return {};
}

// The first digit is the country, the second the region. States 2 to 6 give "12" to "16", any
// other state falls back to "11", and New Zealand has the one code "21" whatever the state.
QString SnowRegionCode(MaterialCodeTypeSet MaterialCode, int StateNumber)
{
    if (MaterialCode == mct_NewZealand)
        return QStringLiteral("21");
    if (StateNumber >= 2 && StateNumber <= 6)
        return QStringLiteral("1") + QString::number(StateNumber);
    return QStringLiteral("11");
}

QString UpdateDefaultLoadQuestion(const QString& Description, double OldValue, double NewValue, const QString& Unit)
{
    const auto value = [](double v) { return KelvraCompString::Real_to_str(v, 10, 1, 0); };
    return QStringLiteral("Do you wish to update the default ") + Description + QStringLiteral(" from ")
           + value(OldValue) + Unit + QStringLiteral(" to ") + value(NewValue) + Unit + QStringLiteral("?");
}

// Sets the category in two places: first in the takeoff elements of every floor, then in each mark
// saved with the job. Whatever was calculated before no longer holds under the new category, so
// each element and mark also loses its calculated state. The result is the number of marks that
// could not be saved, 0 if all were.
int ApplyStructuralCategory(TTakeoffData& TakeoffData, int Category, MaterialCodeTypeSet MaterialCode,
                            const QString& FPath, const QString& FName, const QString& SystemPath,
                            TDesignData* DesignData)
{
    // The element records keep the category in one byte, while the joists and marks take the int.
    const quint8 category = static_cast<quint8>(Category);
    for (int floor = 1; floor <= TakeoffData.GetNumberOfFloors(); ++floor) {
        TTakeoffElementData& elements = TakeoffData.GetElementData();
        const auto element = [category](PElementData P) {
            if (P) {
                P->StructuralCategory = category;
                P->MemberOK = false;
            }
        };
        // The call returns false for a floor without such elements. Otherwise it already stands on
        // the first one, hence do-while: a plain while on the Next call would skip that first
        // element. The loops below work the same way.
        if (elements.SetFloorBeamToStart(floor))
            do
                element(elements.GetFloorBeamPtr());
            while (elements.SetNextFloorBeam());
        if (elements.SetLintelsToStart(floor))
            do
                element(elements.GetLintelsPtr());
            while (elements.SetNextLintels());
        TTakeJoistData& joists = TakeoffData.GetJoistData();
        if (joists.SetJoistAreaToStart(floor))
            do {
                // Joists are changed through the list's current position, not through a pointer,
                // so both calls have to come before SetNextJoist.
                joists.PutJoistStructuralCategory(Category);
                joists.PutJoistOk(false);
            } while (joists.SetNextJoist());
        TSubFloorDataClass& subFloor = TakeoffData.GetSubFloorData();
        if (subFloor.SetSubExternalBoundaryToStart(floor))
            do {
                if (PSubExternalBoundary boundary = subFloor.GetSubExternalBoundaryPtr()) {
                    boundary->StructuralCategory = category;
                    boundary->MemberOK = false;
                }
            } while (subFloor.SetNextSubExternalBoundary());
        if (subFloor.SetInternalBearerRecordToStart(floor))
            do {
                if (PInternalBearerRecord bearer = subFloor.GetInternalBearerRecordPtr()) {
                    bearer->StructuralCategory = category;
                    bearer->MemberOK_ = false;
                }
            } while (subFloor.SetNextInternalBearerRecord());
    }
    TDesignData own;
    TDesignData& design = DesignData ? *DesignData : own;
    // Noted before the loop, because each LoadMark replaces the mark held in the caller's object.
    // Without a caller's object there is nothing to return to and the name stays empty.
    const QString open = DesignData ? DesignData->GetMark() : QString();
    QStringList marks;
    design.LoadAllMarks(FPath, FName, &marks, true);
    int failed = 0;
    for (const QString& mark : std::as_const(marks)) {
        // A mark that cannot be loaded is passed over and not counted as failed. Saving regardless
        // would write the data of the mark loaded before it.
        if (!design.LoadMark(MaterialCode, FPath, FName, SystemPath, mark))
            continue;
        design.PutStructuralCategory(Category);
        design.PutMemberCalculated(false);
        if (!design.SaveMark(FPath, FName, SystemPath))
            ++failed;
    }
    // the caller's design data ends on the mark it had open, not on the last
    if (!open.isEmpty() && marks.contains(open, Qt::CaseInsensitive))
        design.LoadMark(MaterialCode, FPath, FName, SystemPath, open);
    return failed;
}

void GetWallTypeList(const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, QStringList& List, bool External)
{
    TakeoffWallTypes::GetAllWalls(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, External, List);
}

QStringList DefaultWallChoices(const QString& SystemPath, const QString& DataBaseSystemPath,
                               const QString& OrigionalDataBaseSystemPath, bool External)
{
    QStringList walls;
    GetWallTypeList(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, walls, External);
    // Put in front after the walls are listed, so the choice of no default stands at index 0 and
    // is there even if no wall was found.
    walls.prepend(NoDefaultWall);
    return walls;
}

} // namespace ClientDataRules
