#pragma once

#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TakeoffDataRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

// The client list ("Client Data.DTA") and the client profiles
// ("LoadProfile.dta", New Zealand "LoadProfileNZ.dta") of the client
// details dialog. Both are ini files of the data folder that every user of
// it shares: they are read from the working data folder and written to the
// shared one, and each written file is copied back over the working
// folder's when the two folders differ. Section and key names ignore letter
// case; a section is never cleared before it is written, so keys a save
// does not write keep their values.
namespace ClientProfiles {

inline const QString ClientListFile = QStringLiteral("Client Data.DTA");
inline const QString ClientListSection = QStringLiteral("Company Profiles");
inline const QString OldClientListSection = QStringLiteral("client");
inline const QString AllProfilesSection = QStringLiteral("ALL CLIENT PROFILES");

// The two data folders of the dialog.
struct TDataFolders {
    QString Working;   // DataBaseSystemPath
    QString Shared;    // OrigionalDataBaseSystemPath
};

// The profile file of a material code.
QString ProfileFileName(MaterialCodeTypeSet MaterialCode);

// One client of the list.
struct TClientEntry {
    QString Address;
    QString Number;
    QString Contact;
    QString Email;
    QString Fax;
    // The cost profiles of the client; none: the key is not written (or
    // was not there), empty: "Cost saved with file".
    std::optional<QString> TimberCostProfile;
    std::optional<QString> BracketCostProfile;
};

// The client names of the working folder's list: the keys of "Company
// Profiles", or of an older file the names of section "client", each
// taken unless it contains the name taken last.
QStringList ReadClientList(const TDataFolders& Folders);

// The client's section of the working list (copied from the shared folder
// first when only that one has the file).
TClientEntry ReadClient(const TDataFolders& Folders, const QString& Name);

// Whether the shared list already holds the name.
bool ClientListed(const TDataFolders& Folders, const QString& Name);

// Writes the client into the shared list and copies the list to the
// working folder. False when a write or the copy failed (the message has
// been given).
bool AddClient(const TDataFolders& Folders, const QString& Name, const TClientEntry& Entry);

// Removes the client's key and section from the shared list.
bool DeleteClient(const TDataFolders& Folders, const QString& Name);

// What a profile holds besides the job header and the default loads: the
// dialog's choices that the header does not keep.
struct TProfileChoices {
    int StateIndex = -1;           // the state list's index, -1 for none
    bool AllItems = false;         // "Set cost increase for" is "All Items"
    bool CategoryTicked = false;   // a structural category is ticked
    bool SawPanelShown = true;     // the I-beam saw panel shows
    // The first ticked cost profiles; none when nothing is ticked, empty
    // for "Cost saved with file".
    std::optional<QString> TimberCostProfile;
    std::optional<QString> BracketCostProfile;
};

// The profile names of the working folder's file of the material code.
QStringList ReadProfileList(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode);

// A client or profile name is a key of its list file, read back as the
// text before the first "="; a line that begins with ";" or "[" is a
// comment or a section. A name the list could not give back as written
// gets the message that says why (What names it: "client", "profile");
// a name it keeps gets an empty text.
QString NameTheListCannotKeep(const QString& What, const QString& Name);

// The listed name equal to Name ignoring letter case; none when unlisted.
std::optional<QString> FindProfileName(const QStringList& Profiles, const QString& Name);

// Writes the profile Name into the shared file and copies it to the
// working folder. False when a write or the copy failed.
bool SaveClientProfile(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode, const QString& Name,
                       const TClientdataRecord& Record, const TDefaultLoads& Loads, const TProfileChoices& Choices);

// Removes the profile's section and key from the shared file.
bool DeleteClientProfile(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode, const QString& Name);

// Reads the profile Name of the working file into the header fields and
// loads that a profile keeps (other fields are left as they are); missing
// keys give their defaults. TimberCostProfile and BracketCostProfile of
// the record take the profile's ("" when it has none).
void LoadClientProfile(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode, const QString& Name,
                       TClientdataRecord& Record, TDefaultLoads& Loads);

} // namespace ClientProfiles
