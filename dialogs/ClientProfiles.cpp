/*
 * Keeps client details and client default profiles in INI files, one section per name beside a
 * list section whose keys are the names. Changes go to the shared folder's file: it is opened for
 * a batch, written, saved, and then copied over the working folder's file. Lists and records are
 * read from the working copy, which is fetched from the shared folder when only that one has it.
 * Saving and loading a profile are mirror images that meet only in the key names, so a key changed
 * on one side must change on the other, and stored profiles keep the old one.
 */
#include "dialogs/ClientProfiles.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"

#include <QDir>

namespace ClientProfiles {

namespace {

// Joins a folder and a file name through SuitePaths, so that reading, writing and copying all
// build their paths the same way.
QString filePath(const QString& Folder, const QString& Name)
{
    return SuitePaths::resolve(Folder, Name);
}

// Compares the two folders as text after cleaning, so a doubled separator or a "." or ".." step
// does not make one folder look like two. Links are not followed: two different paths to one place
// count as different folders.
bool sameFolder(const TDataFolders& Folders)
{
    return QDir::cleanPath(SuitePaths::fromStored(Folders.Working))
           == QDir::cleanPath(SuitePaths::fromStored(Folders.Shared));
}

// Saves the batch of writes gathered in Ini, then copies the shared file
// over the working folder's when the folders differ.
bool finish(TKXIniFile& Ini, const TDataFolders& Folders, const QString& Name)
{
    // The save must succeed before the copy, otherwise the shared file without the new values
    // would be copied over the working one. On failure the message is shown and the working copy
    // stays as it was.
    if (!Ini.endUpdate()) {
        newkelvrawerr::KELVRAShowMessage(Ini.lastError());
        return false;
    }
    // With one folder for both roles the file just saved is already the working file, and copying
    // would mean copying it onto itself.
    if (sameFolder(Folders))
        return true;
    // The result is that of the copy alone. When it is false the shared file already holds the
    // change and only the working copy is behind.
    return KelvraFileCopy::CopyFile(Ini.FileName(), filePath(Folders.Working, Name));
}

// Opens the shared file for a batch of writes; false (with the message
// given) when it exists and cannot be read, as it is then never written.
bool open(TKXIniFile& Ini)
{
    // Success leaves the batch open, and the caller has to end it through finish, which saves it.
    if (Ini.beginUpdate())
        return true;
    newkelvrawerr::KELVRAShowMessage(Ini.lastError());
    return false;
}

// The working folder's copy of a file, fetched from the shared folder
// when only that one has it.
QString workingFile(const TDataFolders& Folders, const QString& Name)
{
    // This has to run before the file is read, as it may put the file into the working folder. Its
    // outcome is not looked at here: if neither folder has the file, the reads that follow give
    // their default values.
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(Folders.Working, Folders.Shared, Name);
    return filePath(Folders.Working, Name);
}

// Writes the key only when a profile was chosen. Without a choice the key is left alone, so a
// profile stored earlier under the same name stays in force; an empty text, in contrast, is a
// value and is written.
void writeCostProfile(TKXIniFile& Ini, const QString& Section, const QString& Key,
                      const std::optional<QString>& Profile)
{
    if (Profile)
        Ini.WriteString(Section, Key, *Profile);
}

// The prefixes of the four default timber groups, in the order written.
struct TimberGroupKey {
    // The trailing space in the prefix is part of the key: "Floor Beam " and "Depth" make "Floor
    // Beam Depth". Field points to the member of the record that the group fills.
    const char* Prefix;
    TTimberPropertiesRecord TClientdataRecord::*Field;
};
// Both SaveClientProfile and LoadClientProfile walk this table, so a group added here is stored
// and read back without further code.
constexpr TimberGroupKey TimberGroups[] = {
    {"Joist ", &TClientdataRecord::JoistDefaultMaterial},
    {"Floor Beam ", &TClientdataRecord::FloorBeamDefaultMaterial},
    {"Rafter ", &TClientdataRecord::RafterDefaultMaterial},
    {"Roof Beam ", &TClientdataRecord::RoofBeamDefaultMaterial},
};

// The key names of the joist (Member "Joist") or rafter settings.
struct MemberKeys {
    // The initializer in memberKeys fills these by position, so the order here and the order there
    // must stay the same; as all are strings, a swap would compile and mix up the settings.
    QString SelectedLabel, BearLength, ApplyBlocking, BlockingMaterial, Spacing, Place, Alignment, Number,
        InternalBlocking, InternalBlockingAt, Half, FirstSpacing, FirstAlign;
};
// Builds the keys with the member name at the front, in the middle or at the end. For "Rafter"
// they include "RafterSelectedLabel", "DefaultRafterSpacingEdit", "PlaceRafter" and
// "NumRaftersEdit", where the plural "s" comes from the fixed part.
MemberKeys memberKeys(const QString& Member)
{
    return {Member + QStringLiteral("SelectedLabel"),
            Member + QStringLiteral("BearLengthSelect"),
            Member + QStringLiteral("ApplyBlockingEdit"),
            Member + QStringLiteral("BlockingMaterialEdit"),
            QStringLiteral("Default") + Member + QStringLiteral("SpacingEdit"),
            QStringLiteral("Place") + Member,
            Member + QStringLiteral("AlignmentEdit"),
            QStringLiteral("Num") + Member + QStringLiteral("sEdit"),
            Member + QStringLiteral("BlockingoverInternalsupportsEdit"),
            Member + QStringLiteral("InternalBlockingAt"),
            QStringLiteral("Half") + Member + QStringLiteral("Edit"),
            QStringLiteral("First") + Member + QStringLiteral("SpacingEdit"),
            QStringLiteral("First") + Member + QStringLiteral("AlignEdit")};
}

// Stores one set of joist defaults in section S. The same code serves joists and rafters, as
// Member keeps their keys apart within the one section.
void writeMember(TKXIniFile& Ini, const QString& S, const QString& Member, const TDefaultJoistData& D)
{
    const MemberKeys k = memberKeys(Member);
    Ini.WriteString(S, k.SelectedLabel, D.DefaultJoisthangerName);
    Ini.WriteInteger(S, k.BearLength, D.DefaultBearingDistance);
    Ini.WriteBool(S, k.ApplyBlocking, D.DefaultApplyEndBlocking);
    Ini.WriteInteger(S, k.BlockingMaterial, D.NewDefaultBlockingMaterialSelection);
    Ini.WriteInteger(S, k.Spacing, D.DefaultSpacing);
    Ini.WriteBool(S, k.Place, D.DefaultJoistOverSupport);
    Ini.WriteInteger(S, k.Alignment, D.DefaultAlignJoistFromOutSide);
    Ini.WriteInteger(S, k.Number, D.DefaultJoistOverSupportNumberOf);
    Ini.WriteBool(S, k.InternalBlocking, D.DefaultApplyInternalBlocking);
    // Two flags share one number: 2 for blocking at 1800, 1 for every second joist, 0 for neither.
    // The 1800 flag is tested first, so if both are set 2 is stored and only that flag comes back.
    Ini.WriteInteger(S, k.InternalBlockingAt, D.DefaultBlockingAt1800 ? 2 : D.DefaultBlockingEvery2ndJoist ? 1 : 0);
    Ini.WriteBool(S, k.Half, D.DefaultFirstJoistAtJoistSpacing);
    Ini.WriteInteger(S, k.FirstSpacing, D.DefaultFirstJoistOffSetDistance);
    Ini.WriteInteger(S, k.FirstAlign, D.DefaultFirstJoistAlignment);
}

// The counterpart of writeMember. Each field is assigned even when its key is missing, so nothing
// of the previous settings in D's fields read here survives; a missing spacing becomes 450 and a
// missing number of joists 1.
void readMember(const TKXIniFile& Ini, const QString& S, const QString& Member, TDefaultJoistData& D)
{
    const MemberKeys k = memberKeys(Member);
    D.DefaultJoisthangerName = Ini.ReadString(S, k.SelectedLabel, QString());
    D.DefaultBearingDistance = Ini.ReadInteger(S, k.BearLength, 0);
    D.DefaultApplyEndBlocking = Ini.ReadBool(S, k.ApplyBlocking, false);
    D.NewDefaultBlockingMaterialSelection = Ini.ReadInteger(S, k.BlockingMaterial, 0);
    D.DefaultSpacing = Ini.ReadInteger(S, k.Spacing, 450);
    D.DefaultJoistOverSupport = Ini.ReadBool(S, k.Place, false);
    // The value is limited while it is still an int, because the cast to quint8 would wrap: a
    // stored 300 becomes 255 here, but would become 44 by the cast alone, and -1 becomes 0 instead
    // of 255.
    D.DefaultAlignJoistFromOutSide = quint8(qBound(0, Ini.ReadInteger(S, k.Alignment, 0), 255));
    D.DefaultJoistOverSupportNumberOf = Ini.ReadInteger(S, k.Number, 1);
    D.DefaultApplyInternalBlocking = Ini.ReadBool(S, k.InternalBlocking, false);
    const int at = Ini.ReadInteger(S, k.InternalBlockingAt, 0);
    // Unpacks the number written by writeMember. At most one of the two flags is set, and any
    // number other than 1 or 2 clears both.
    D.DefaultBlockingAt1800 = at == 2;
    D.DefaultBlockingEvery2ndJoist = at == 1;
    D.DefaultFirstJoistAtJoistSpacing = Ini.ReadBool(S, k.Half, false);
    D.DefaultFirstJoistOffSetDistance = Ini.ReadInteger(S, k.FirstSpacing, 0);
    D.DefaultFirstJoistAlignment = Ini.ReadInteger(S, k.FirstAlign, 0);
}

} // namespace

// New Zealand has a profile file of its own and the other material codes share one. The same
// profile name can therefore stand in both files with different contents, and list, save, load and
// delete must be given the same code.
QString ProfileFileName(MaterialCodeTypeSet MaterialCode)
{
    return MaterialCode == mct_NewZealand ? LumoraClientDataClass::LoadProfileFileNZ
                                          : LumoraClientDataClass::LoadProfileFile;
}

// The names are the keys of the list section. The old section is consulted only while the current
// one is empty, so the first client added to the current section hides the old list.
QStringList ReadClientList(const TDataFolders& Folders)
{
    const TKXIniFile ini(workingFile(Folders, ClientListFile));
    QStringList names;
    ini.ReadSection(ClientListSection, names);
    if (!names.isEmpty())
        return names;
    QStringList old;
    ini.ReadSection(OldClientListSection, old);
    // The old list is thinned by comparing each key with the last name kept: a key containing that
    // name is skipped. From "Alpha", "Alpha Fax", "Beta" the result is "Alpha", "Beta". This
    // depends on the order of the keys, so they must not be sorted first.
    for (const QString& name : old) {
        if (names.isEmpty() || !name.contains(names.constLast()))
            names.append(name);
    }
    return names;
}

// The client's name is itself the section name. An unknown client is no error: its texts come back
// empty.
TClientEntry ReadClient(const TDataFolders& Folders, const QString& Name)
{
    const TKXIniFile ini(workingFile(Folders, ClientListFile));
    TClientEntry e;
    e.Address = ini.ReadString(Name, QStringLiteral("Address"), QString());
    e.Number = ini.ReadString(Name, QStringLiteral("Number"), QString());
    e.Contact = ini.ReadString(Name, QStringLiteral("Contact"), QString());
    e.Email = ini.ReadString(Name, QStringLiteral("Email"), QString());
    e.Fax = ini.ReadString(Name, QStringLiteral("Fax"), QString());
    // The key is tested first so that a missing profile leaves the field at its initial value,
    // while a profile stored as empty text is still assigned.
    if (ini.ValueExists(Name, QStringLiteral("TimberCostProfile")))
        e.TimberCostProfile = ini.ReadString(Name, QStringLiteral("TimberCostProfile"), QString());
    if (ini.ValueExists(Name, QStringLiteral("BracketCostProfile")))
        e.BracketCostProfile = ini.ReadString(Name, QStringLiteral("BracketCostProfile"), QString());
    return e;
}

// Asks the shared file, the one AddClient and DeleteClient write, and not the working copy, which
// can be behind it. Only the current list section counts, not the old one.
bool ClientListed(const TDataFolders& Folders, const QString& Name)
{
    const TKXIniFile ini(filePath(Folders.Shared, ClientListFile));
    return ini.ValueExists(ClientListSection, Name);
}

// Adds a client or overwrites one of the same name. The five texts are replaced in any case, the
// two cost profiles only when the entry has them.
bool AddClient(const TDataFolders& Folders, const QString& Name, const TClientEntry& Entry)
{
    TKXIniFile ini(filePath(Folders.Shared, ClientListFile));
    if (!open(ini))
        return false;
    // The key alone puts the client on the list, as ReadClientList takes the key names and not
    // their values.
    ini.WriteString(ClientListSection, Name, QString());
    ini.WriteString(Name, QStringLiteral("Address"), Entry.Address);
    ini.WriteString(Name, QStringLiteral("Number"), Entry.Number);
    ini.WriteString(Name, QStringLiteral("Contact"), Entry.Contact);
    ini.WriteString(Name, QStringLiteral("Email"), Entry.Email);
    ini.WriteString(Name, QStringLiteral("Fax"), Entry.Fax);
    writeCostProfile(ini, Name, QStringLiteral("TimberCostProfile"), Entry.TimberCostProfile);
    writeCostProfile(ini, Name, QStringLiteral("BracketCostProfile"), Entry.BracketCostProfile);
    return finish(ini, Folders, ClientListFile);
}

// Both the list key and the details section have to go. A section left behind would hand its old
// cost profiles to a client added later under the same name without any, since AddClient does not
// write unset profiles.
bool DeleteClient(const TDataFolders& Folders, const QString& Name)
{
    TKXIniFile ini(filePath(Folders.Shared, ClientListFile));
    if (!open(ini))
        return false;
    ini.DeleteKey(ClientListSection, Name);
    ini.EraseSection(Name);
    return finish(ini, Folders, ClientListFile);
}

QStringList ReadProfileList(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode)
{
    const TKXIniFile ini(workingFile(Folders, ProfileFileName(MaterialCode)));
    QStringList names;
    ini.ReadSection(AllProfilesSection, names);
    return names;
}

// Returns an empty text when the name can be kept, otherwise the message to show. Names serve as
// INI keys, where "=" ends the key and a leading ";" or "[" starts a comment or a section: "A=B"
// would be read back as "A". The name is trimmed first, so blanks in front of ";" do not hide it.
// An empty name gets no message.
QString NameTheListCannotKeep(const QString& What, const QString& Name)
{
    const QString name = Name.trimmed();
    if (!name.contains(u'=') && !name.startsWith(u';') && !name.startsWith(u'['))
        return {};
    return QStringLiteral("The ") + What + QStringLiteral(" name \"") + name
        + QStringLiteral("\" cannot be kept: a name may not contain \"=\" or begin with \";\" or \"[\".");
}

// Returns the name as the list spells it and not as it was typed: "standard" finds "Standard".
// This lets the caller go on with the stored spelling. Surrounding blanks are not trimmed and
// count as a difference.
std::optional<QString> FindProfileName(const QStringList& Profiles, const QString& Name)
{
    for (const QString& p : Profiles) {
        if (p.compare(Name, Qt::CaseInsensitive) == 0)
            return p;
    }
    return std::nullopt;
}

// Writes a whole profile in one batch, so nothing reaches the file before finish. An existing
// section is not erased first, and therefore the keys written only under a condition keep their
// earlier value when the condition fails.
bool SaveClientProfile(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode, const QString& Name,
                       const TClientdataRecord& R, const TDefaultLoads& Loads, const TProfileChoices& C)
{
    const QString fileName = ProfileFileName(MaterialCode);
    TKXIniFile ini(filePath(Folders.Shared, fileName));
    if (!open(ini))
        return false;
    const QString& S = Name;
    // Puts the profile on the list that ReadProfileList reads. That function uses only the key, so
    // the "0" carries no information there.
    ini.WriteString(AllProfilesSection, Name, QStringLiteral("0"));
    ini.WriteString(S, QStringLiteral("ClientName"), R.ClientName);
    ini.WriteString(S, QStringLiteral("ClientContact"), R.ClientContact);
    ini.WriteString(S, QStringLiteral("ClientEmail"), R.ClientEmail);
    ini.WriteString(S, QStringLiteral("ClientFax"), R.ClientFax);
    ini.WriteString(S, QStringLiteral("ClientAddress"), R.ClientAddress);
    ini.WriteString(S, QStringLiteral("ClientNumber"), R.ClientNumber);
    ini.WriteString(S, QStringLiteral("JobName"), R.JobName);
    ini.WriteString(S, QStringLiteral("BuilderName"), R.BuilderName);
    ini.WriteString(S, QStringLiteral("BuildingClassification"), R.BuildingClassification);
    ini.WriteString(S, QStringLiteral("Notes"), R.Notes);
    // Stores the index of the state list, which is one less than the state number;
    // LoadClientProfile adds the one again.
    ini.WriteInteger(S, QStringLiteral("BracketPriceList"), C.StateIndex);
    ini.WriteString(S, QStringLiteral("DefaultExternalWall"), R.DefaultExternalWall);
    ini.WriteString(S, QStringLiteral("DefaultInternalWall"), R.DefaultInternalWall);
    ini.WriteBool(S, QStringLiteral("UseMaximumStockLengths"), R.UseMaximumStockLengths);
    ini.WriteInteger(S, QStringLiteral("OverrideMaximumStockLength"), R.OverrideMaximumStockLength);
    // Either the overall increase or the separate two are stored, the rest as 0. With "All Items"
    // on and an overall increase of 5 the file gets 0, 0 and 5, whatever the record still holds
    // for timber and metal.
    ini.WriteReal(S, QStringLiteral("Timber Cost Increase"), C.AllItems ? 0.0 : R.TimberCostIncrease);
    ini.WriteReal(S, QStringLiteral("Metal Cost Increase"), C.AllItems ? 0.0 : R.MetalCostIncrease);
    ini.WriteReal(S, QStringLiteral("Cost Increase"), C.AllItems ? R.OverAllCostIncrease : 0.0);
    ini.WriteBool(S, QStringLiteral("CopyRight"), R.Copyright);
    ini.WriteBool(S, QStringLiteral("EUROCODE Dynamics"), R.UseEuroCodeDynamicCheckEquations);
    // With no category ticked the key is left alone: an existing profile keeps its category, and a
    // new one has none and loads as 1.
    if (C.CategoryTicked)
        ini.WriteInteger(S, QStringLiteral("Structural Category"), R.StructureType);
    for (const TimberGroupKey& g : TimberGroups) {
        const QString p = QString::fromLatin1(g.Prefix);
        const TTimberPropertiesRecord& t = R.*g.Field;
        ini.WriteString(S, p + QStringLiteral("Timber"), t.Material);
        ini.WriteString(S, p + QStringLiteral("Depth"), t.Depth);
        ini.WriteString(S, p + QStringLiteral("Width"), t.Width);
        ini.WriteString(S, p + QStringLiteral("Grade"), t.Grade);
        ini.WriteInteger(S, p + QStringLiteral("NumberOf"), t.NumberOf);
        ini.WriteString(S, p + QStringLiteral("GlueLamFinishGrade"), t.GlueLamFinishGrade);
        ini.WriteBool(S, p + QStringLiteral("LOSPTreaded"), t.LOSPTreaded);
        ini.WriteInteger(S, p + QStringLiteral("TreatmentClass"), t.TreatmentClass);
    }
    ini.WriteBool(S, QStringLiteral("SupplyJoistsCutToLengthEdit"), R.SpecifyIBeamHoles);
    // While the saw panel is hidden the automatic selection is stored as off, whatever the record
    // says. The cut setting below is treated differently: it is not written at all then, and an
    // earlier value remains.
    ini.WriteBool(S, QStringLiteral("AutoSelectIBeamsToSawSelect"), C.SawPanelShown && R.AutoSelectIBeamsToSaw);
    if (C.SawPanelShown)
        ini.WriteInteger(S, QStringLiteral("CutIBeamsToSelect"), int(R.CutIBeamsTo));
    ini.WriteInteger(S, QStringLiteral("SupplyRandomBlockingLengths"), R.SupplyRandomBlockingLengths);
    ini.WriteInteger(S, QStringLiteral("SupplyRandomBlockingLengthValue"), R.SupplyRandomBlockingLengthValue);
    writeMember(ini, S, QStringLiteral("Joist"), R.DefaultJoistData);
    writeMember(ini, S, QStringLiteral("Rafter"), R.DefaultRafterData);
    ini.WriteInteger(S, QStringLiteral("FloorBeamBearLengthSelect"), R.DefaultFloorBeamData.DefaultBearingDistance);
    ini.WriteString(S, QStringLiteral("FloorBeamSelectedLabel"), R.DefaultFloorBeamData.DefaultJoisthangerName);
    const TDefaultSubFloorData& sub = R.DefaultSubFloorData;
    ini.WriteBool(S, QStringLiteral("ExternalIGWallBeamEdit"), sub.DefaultExternalIGWallSystem);
    ini.WriteBool(S, QStringLiteral("ExternalPlaceBearerAlongBoundaryEdit"), sub.DefaultExternalPlaceBearerAlongBoundary);
    ini.WriteInteger(S, QStringLiteral("ExternalPierSpacingEdit"), sub.DefaultExternalPierSpacing);
    ini.WriteBool(S, QStringLiteral("ExternalUseIGPiersEdit"), sub.DefaultExternalUseIGPier);
    ini.WriteInteger(S, QStringLiteral("InternalPierSpacingEdit"), sub.DefaultInternalPierSpacing);
    ini.WriteBool(S, QStringLiteral("InternalUseIGPiersSelect"), sub.DefaultInternalUseIGPier);
    ini.WriteString(S, QStringLiteral("InternalMemberModel"), sub.DefaultInternalModel.toQString());
    ini.WriteString(S, QStringLiteral("ExternalMemberModel"), sub.DefaultExternalModel.toQString());
    // The loads are written from the table of keys that LoadClientProfile also walks, so a load
    // added to the table is both saved and read. The wind, EMC and temperature values below have
    // keys outside it and need their own line on each side.
    for (const TDefaultLoadKey& l : DefaultLoadKeys)
        ini.WriteReal(S, QString::fromLatin1(l.Key.ClientProfile), Loads.*l.Field);
    ini.WriteBool(S, QString::fromLatin1(CyclonicKey.ClientProfile), Loads.Cyclonic);
    ini.WriteReal(S, QString::fromLatin1(WindSpeedKey.ClientProfile), Loads.WindSpeedUltimate);
    ini.WriteReal(S, QString::fromLatin1(EMCKey.ClientProfile), Loads.EMC);
    ini.WriteBool(S, QString::fromLatin1(TemperatureKey.ClientProfile), Loads.Temperature);
    ini.WriteString(S, QStringLiteral("Builders Notes"), R.BuildersNotes);
    writeCostProfile(ini, S, QStringLiteral("Timber Cost Profile"), C.TimberCostProfile);
    writeCostProfile(ini, S, QStringLiteral("Bracket Cost Profile"), C.BracketCostProfile);
    return finish(ini, Folders, fileName);
}

// Erases the section together with the list key, as a later profile of that name would otherwise
// take over old values for the keys that SaveClientProfile writes only under a condition.
bool DeleteClientProfile(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode, const QString& Name)
{
    const QString fileName = ProfileFileName(MaterialCode);
    TKXIniFile ini(filePath(Folders.Shared, fileName));
    if (!open(ini))
        return false;
    ini.EraseSection(Name);
    ini.DeleteKey(AllProfilesSection, Name);
    return finish(ini, Folders, fileName);
}

// Reads the profile from the working copy into R and Loads. It reports no failure: for a missing
// section the fields read here are overwritten with defaults. Fields of R that are not named here
// keep their values, so the caller can pass the record of an open job.
void LoadClientProfile(const TDataFolders& Folders, MaterialCodeTypeSet MaterialCode, const QString& Name,
                       TClientdataRecord& R, TDefaultLoads& Loads)
{
    const TKXIniFile ini(workingFile(Folders, ProfileFileName(MaterialCode)));
    const QString& S = Name;
    // These shorten the reads with fixed keys and hold ini and S by reference. Keys put together
    // from a prefix are QStrings already and go to ini directly.
    const auto text = [&](const char* key) { return ini.ReadString(S, QString::fromLatin1(key), QString()); };
    const auto integer = [&](const char* key, int d) { return ini.ReadInteger(S, QString::fromLatin1(key), d); };
    const auto boolean = [&](const char* key, bool d) { return ini.ReadBool(S, QString::fromLatin1(key), d); };
    const auto real = [&](const char* key) { return ini.ReadReal(S, QString::fromLatin1(key), 0.0); };
    R.ClientName = text("ClientName");
    R.ClientContact = text("ClientContact");
    R.ClientEmail = text("ClientEmail");
    R.ClientFax = text("ClientFax");
    R.ClientAddress = text("ClientAddress");
    R.ClientNumber = text("ClientNumber");
    R.JobName = text("JobName");
    R.BuilderName = text("BuilderName");
    R.BuildingClassification = text("BuildingClassification");
    R.Notes = text("Notes");
    // a state outside the list reads as none
    const int state = integer("BracketPriceList", 0) + 1;
    // The number is checked before the cast, since a cast alone would accept any integer and give
    // a TState that names no state.
    R.State = state >= int(ALL) && state <= int(TAS) ? TState(state) : ALL;
    R.DefaultExternalWall = text("DefaultExternalWall");
    R.DefaultInternalWall = text("DefaultInternalWall");
    // Missing keys do not all read as off: this one and "EUROCODE Dynamics" default to true, so a
    // profile without them turns both settings on.
    R.UseMaximumStockLengths = boolean("UseMaximumStockLengths", true);
    R.OverrideMaximumStockLength = integer("OverrideMaximumStockLength", 0);
    R.TimberCostIncrease = real("Timber Cost Increase");
    R.MetalCostIncrease = real("Metal Cost Increase");
    R.OverAllCostIncrease = real("Cost Increase");
    R.Copyright = boolean("CopyRight", false);
    R.UseEuroCodeDynamicCheckEquations = boolean("EUROCODE Dynamics", true);
    const int category = integer("Structural Category", 1);
    // The range is tested before narrowing to quint8. A stored 258 gives 1 here; narrowed first,
    // it would turn into 2 and pass as a valid category.
    R.StructureType = quint8(category >= 1 && category <= 3 ? category : 1);
    for (const TimberGroupKey& g : TimberGroups) {
        const QString p = QString::fromLatin1(g.Prefix);
        TTimberPropertiesRecord& t = R.*g.Field;
        t.Material = ini.ReadString(S, p + QStringLiteral("Timber"), QString());
        t.Depth = ini.ReadString(S, p + QStringLiteral("Depth"), QString());
        t.Width = ini.ReadString(S, p + QStringLiteral("Width"), QString());
        t.Grade = ini.ReadString(S, p + QStringLiteral("Grade"), QString());
        t.NumberOf = ini.ReadInteger(S, p + QStringLiteral("NumberOf"), 0);
        t.GlueLamFinishGrade = ini.ReadString(S, p + QStringLiteral("GlueLamFinishGrade"), QString());
        t.LOSPTreaded = ini.ReadBool(S, p + QStringLiteral("LOSPTreaded"), false);
        // Limited to what a quint8 holds, so a number out of range becomes the nearest end, 0 or
        // 255, rather than wrapping round.
        t.TreatmentClass = quint8(qBound(0, ini.ReadInteger(S, p + QStringLiteral("TreatmentClass"), 0), 255));
    }
    R.SpecifyIBeamHoles = boolean("SupplyJoistsCutToLengthEdit", false);
    R.AutoSelectIBeamsToSaw = boolean("AutoSelectIBeamsToSawSelect", false);
    const int cutTo = integer("CutIBeamsToSelect", 0);
    // A number outside the enum's range falls back to Stock_Length, which is also checked before
    // the cast.
    R.CutIBeamsTo = cutTo >= int(Stock_Length) && cutTo <= int(Cut_To_Length) ? TCutToType(cutTo) : Stock_Length;
    R.SupplyRandomBlockingLengths = integer("SupplyRandomBlockingLengths", 0);
    R.SupplyRandomBlockingLengthValue = integer("SupplyRandomBlockingLengthValue", 0);
    readMember(ini, S, QStringLiteral("Joist"), R.DefaultJoistData);
    readMember(ini, S, QStringLiteral("Rafter"), R.DefaultRafterData);
    R.DefaultFloorBeamData.DefaultBearingDistance = integer("FloorBeamBearLengthSelect", 0);
    R.DefaultFloorBeamData.DefaultJoisthangerName = text("FloorBeamSelectedLabel");
    TDefaultSubFloorData& sub = R.DefaultSubFloorData;
    sub.DefaultExternalIGWallSystem = boolean("ExternalIGWallBeamEdit", false);
    sub.DefaultExternalPlaceBearerAlongBoundary = boolean("ExternalPlaceBearerAlongBoundaryEdit", false);
    sub.DefaultExternalPierSpacing = integer("ExternalPierSpacingEdit", 0);
    sub.DefaultExternalUseIGPier = boolean("ExternalUseIGPiersEdit", false);
    sub.DefaultInternalPierSpacing = integer("InternalPierSpacingEdit", 0);
    sub.DefaultInternalUseIGPier = boolean("InternalUseIGPiersSelect", false);
    // The model text is cut to ModelNameLength characters before it is assigned; a shorter one
    // passes unchanged.
    sub.DefaultInternalModel = text("InternalMemberModel").left(LumoraClientDataClass::ModelNameLength);
    sub.DefaultExternalModel = text("ExternalMemberModel").left(LumoraClientDataClass::ModelNameLength);
    for (const TDefaultLoadKey& l : DefaultLoadKeys)
        Loads.*l.Field = ini.ReadReal(S, QString::fromLatin1(l.Key.ClientProfile), 0.0);
    Loads.Cyclonic = boolean(CyclonicKey.ClientProfile, false);
    Loads.WindSpeedUltimate = real(WindSpeedKey.ClientProfile);
    Loads.EMC = real(EMCKey.ClientProfile);
    Loads.Temperature = boolean(TemperatureKey.ClientProfile, false);
    R.BuildersNotes = text("Builders Notes");
    // Unlike in ReadClient, a missing cost profile is not told apart from an empty one: both read
    // as empty text and replace what the record held.
    R.TimberCostProfile = text("Timber Cost Profile");
    R.BracketCostProfile = text("Bracket Cost Profile");
}

} // namespace ClientProfiles
