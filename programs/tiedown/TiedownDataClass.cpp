/*
 * Keeps the tie-down marks of a job in an ini file: a section for each mark, one that lists the
 * marks with their descriptions, and one with the job's default loads. In memory there are the
 * list, the default loads and a single current mark. LoadAllMArks fills the list and the defaults,
 * LoadMark makes one section the current mark, and Save and DeleteMark act on that mark. Init
 * starts an empty mark and can first take the defaults from a takeoff job. A mark that did not
 * load whole sets m_loadError, and Save refuses it until Init or LoadMark clears the flag.
 */
#include "programs/tiedown/TiedownDataClass.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/JobFileNames.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffLoadFinish.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace TiedownConstants;

namespace {

// The keys of a mark's section, in the order they are read and written.
namespace Key {
// These texts are the file format: after a change of a key, files already written give the default
// instead of their value. The roof and dead load keys serve both a mark's section and the default
// loads, kept apart by the section name alone.
const QString Description = QStringLiteral("Description");
const QString TieDownLoc = QStringLiteral("TieDownLoc");
const QString LowerLevel = QStringLiteral("LowerLevel");
const QString TieDownForce = QStringLiteral("TieDownForce");
const QString CalculatedOk = QStringLiteral("CalculatedOk");
const QString ErrorString = QStringLiteral("ErrorString");
const QString ReducedInternalPressure = QStringLiteral("ReducedInternalPressure");
const QString BattenAtEdgeOfBuilding = QStringLiteral("BattenAtEdgeOfBuilding");
const QString RafterTrussSpacing = QStringLiteral("RafterTrussSpacing");
const QString BattenSpacing = QStringLiteral("BattenSpacing");
const QString WindLoadWidth = QStringLiteral("WindLoadWidth");
const QString FloorLoadWidth = QStringLiteral("FloorLoadWidth");
const QString FixingSpacing = QStringLiteral("FixingSpacing");
const QString IsSheetRoof = QStringLiteral("IsSheetRoof");
const QString BattenDL = QStringLiteral("BattenDL");
const QString RoofDL = QStringLiteral("RoofDL");
const QString WallDL = QStringLiteral("WallDL");
const QString UpperFloorDL = QStringLiteral("UpperFloorDL");
const QString LowerFloorDL = QStringLiteral("LowerFloorDL");
const QString JointGroup = QStringLiteral("JointGroup");
const QString SelectedTieDownLocation = QStringLiteral("SelectedTieDownLocation");
const QString SelectedTieDownCode = QStringLiteral("SelectedTieDownCode");
const QString SelectedFixingDetails = QStringLiteral("SelectedFixingDetails");
// Written with the default loads only. A mark stores no wind of its own, so a changed wind speed
// applies to the job's other marks too when they are next calculated.
const QString WindSpeed = QStringLiteral("WindSpeed");
const QString Cyclonic = QStringLiteral("Cyclonic");
} // namespace Key

// A roof dead load above this (kg/m²) is a tiled or other heavy roof.
constexpr double SheetRoofDeadLoadLimit = 40.0;

// A mark name the ini file reads back as the same section and key: not
// blank, no line break, "=" or bracket, no comment start, and not one of
// the file's own sections.
bool storableMarkName(const QString& mark)
{
    const QString trimmed = mark.trimmed();
    // The empty test stands first because front() needs a character. A name with a blank at either
    // end is refused, not trimmed, so " T1" is not quietly stored as "T1".
    if (trimmed.isEmpty() || trimmed != mark || trimmed.front() == u';')
        return false;
    for (const QChar c : mark)
        if (c == u'=' || c == u'[' || c == u']' || c == u'\r' || c == u'\n')
            return false;
    // Compared without regard to case. A mark with one of these names would write its keys among
    // the default loads or into the list of marks.
    return mark.compare(TiedownDataClass::DefaultLoadsSection, Qt::CaseInsensitive) != 0
           && mark.compare(TiedownDataClass::AllMarksSection, Qt::CaseInsensitive) != 0;
}

// Save calls this whether or not the current mark has a name, so the defaults can be stored before
// there is any mark. The keys must match those in readDefaultLoads.
void writeDefaultLoads(TKXIniFile& ini, const TiedownDataClass::TDefaultLoads& d)
{
    const QString& s = TiedownDataClass::DefaultLoadsSection;
    ini.WriteReal(s, Key::WindSpeed, d.WindSpeed);
    ini.WriteBool(s, Key::Cyclonic, d.Cyclonic);
    ini.WriteBool(s, Key::IsSheetRoof, d.IsSheetRoof);
    ini.WriteReal(s, Key::BattenDL, d.BattenDL);
    ini.WriteReal(s, Key::RoofDL, d.RoofDL);
    ini.WriteReal(s, Key::WallDL, d.WallDL);
    ini.WriteReal(s, Key::UpperFloorDL, d.UpperFloorDL);
    ini.WriteReal(s, Key::LowerFloorDL, d.LowerFloorDL);
}

// The mark's name is the section name, so storableMarkName has to accept it first. The
// enumerations go out as their ordinals, and LoadMark checks them on the way back.
void writeMark(TKXIniFile& ini, const TiedownDataClass::TTieDownRecord& r)
{
    const QString& s = r.Mark;
    ini.WriteString(s, Key::Description, r.Description);
    ini.WriteInteger(s, Key::TieDownLoc, r.TieDownLoc);
    ini.WriteBool(s, Key::LowerLevel, r.LowerLevel);
    // The result is stored beside its inputs, so LoadMark can show it again without a new
    // calculation.
    ini.WriteFloat(s, Key::TieDownForce, r.TieDownForce);
    ini.WriteBool(s, Key::CalculatedOk, r.CalculatedOk);
    // the ini class writes the line feeds between the messages as blanks
    ini.WriteString(s, Key::ErrorString, r.ErrorString);
    ini.WriteBool(s, Key::ReducedInternalPressure, r.ReducedInternalPressure);
    ini.WriteBool(s, Key::BattenAtEdgeOfBuilding, r.BattenAtEdgeOfBuilding);
    ini.WriteInteger(s, Key::RafterTrussSpacing, r.RafterTrussSpacing);
    ini.WriteInteger(s, Key::BattenSpacing, r.BattenSpacing);
    ini.WriteInteger(s, Key::WindLoadWidth, r.WindLoadWidth);
    ini.WriteInteger(s, Key::FloorLoadWidth, r.FloorLoadWidth);
    ini.WriteInteger(s, Key::FixingSpacing, r.FixingSpacing);
    // Each mark carries its own copy of the loads; a later change of the job's defaults leaves it
    // as it is.
    ini.WriteBool(s, Key::IsSheetRoof, r.Loads.IsSheetRoof);
    ini.WriteFloat(s, Key::BattenDL, r.Loads.BattenDL);
    ini.WriteFloat(s, Key::RoofDL, r.Loads.RoofDL);
    ini.WriteFloat(s, Key::WallDL, r.Loads.WallDL);
    ini.WriteFloat(s, Key::UpperFloorDL, r.Loads.UpperFloorDL);
    ini.WriteFloat(s, Key::LowerFloorDL, r.Loads.LowerFloorDL);
    ini.WriteInteger(s, Key::JointGroup, r.JointGroup);
    ini.WriteInteger(s, Key::SelectedTieDownLocation, r.SelectedTieDownLocation);
    ini.WriteString(s, Key::SelectedTieDownCode, r.SelectedTieDownCode);
    ini.WriteString(s, Key::SelectedFixingDetails, r.SelectedFixingDetails);
}

// The autosave pair of a takeoff job: reading the job's values must not
// cost the takeoff its unsaved work, which the job reader removes when it
// finishes a load.
struct KeptFiles {
    // Path and whole content of each file that could be opened at construction.
    QList<std::pair<QString, QByteArray>> files;

    // Has to be constructed before the takeoff is loaded. A path that does not open, an empty one
    // included, is passed over, so restore creates no file that was not there before.
    explicit KeptFiles(const QStringList& paths)
    {
        for (const QString& path : paths) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                files.append({path, f.readAll()});
        }
    }
    // No destructor does this; the caller has to call it after the load. Only a file that has gone
    // is written back, and one that still exists keeps its present content.
    void restore() const
    {
        for (const auto& [path, bytes] : files)
            if (!QFileInfo::exists(path))
                AtomicSave::saveFile(path, bytes);
    }
};

} // namespace

// Loading, saving and deleting all get their path here, so they agree on the folder and the
// extension. On false the callers touch no file.
bool TTieDowndata::TieDownFileName(const QString& FPath, const QString& FName, QString* Path, QString* Error)
{
    const QString name = JobFileNames::LumoraChangeFileExt(FName, TiedownDataClass::TieDownFileExtension);
    return SuitePaths::resolveInside(SuitePaths::fromStored(FPath), name, Path, Error);
}

// With InitDefaultLoads the list of marks is emptied and the defaults are built anew, from the
// last job's takeoff where there is one; without it both stay and only the current mark starts
// again. Either way the new mark has no name, and a Save before it gets one writes the default
// loads alone.
void TTieDowndata::Init(bool InitDefaultLoads, TLumoraClientdata* LumoraClientdata, const QString& SystemPath,
                        const TLumoraSystemData* LumoraSystemData)
{
    if (InitDefaultLoads) {
        AllMArks.clear();
        DefaultLoads = TDefaultLoads{};
        TTakeoffData takeoff;
        const QString folder =
            LumoraSystemData ? SuitePaths::fromStored(LumoraSystemData->GetLastFilePath()) : QString();
        // Without LumoraSystemData the name stays empty, which makes hasJob false; that is why the
        // branch below can use the pointer without a test.
        const QString name = LumoraSystemData ? LumoraSystemData->GetLastFileName() : QString();
        QString stream, ini;
        // One of the two job files is enough, but both paths must resolve.
        const bool hasJob = !name.isEmpty()
                            && SuitePaths::resolveInside(folder, name + QStringLiteral(".TOFN"), &stream)
                            && SuitePaths::resolveInside(folder, name + QStringLiteral(".TOF"), &ini)
                            && (QFileInfo(stream).isFile() || QFileInfo(ini).isFile());
        if (hasJob) {
            TakeoffLoadFinish finish;
            finish.Context.SystemPath = SystemPath;
            finish.Context.LumoraClientData = LumoraClientdata;
            finish.Context.DataBaseSystemPath = LumoraSystemData->GetDataBaseSystemPath(SystemPath, false);
            finish.Context.OrigionalDataBaseSystemPath = LumoraSystemData->GetDataBaseSystemPath(SystemPath, true);
            finish.LoadDataOnly = true;
            finish.Showerror = false;
            finish.CheckSizesAreOK = false;
            finish.CheckUpdatedTimbers = false;
            QString asv, asvn;
            SuitePaths::resolveInside(folder, name + QStringLiteral(".ASV"), &asv);
            SuitePaths::resolveInside(folder, name + QStringLiteral(".ASVN"), &asvn);
            const KeptFiles autosave(QStringList{asv, asvn});
            // a job that does not read whole still gives what it read
            takeoff.Load(folder, name, SystemPath, nullptr, 0, 0, 0, false, &finish);
            autosave.restore();
            DefaultLoads.WindSpeed = takeoff.GetWindSpeedUltimate();
            DefaultLoads.Cyclonic = takeoff.GetCyclonic();
            // The takeoff supplies no batten dead load here; BattenDL keeps the value
            // TDefaultLoads starts with.
            DefaultLoads.RoofDL = takeoff.GetDefaultLoad_(rdl);
            // The limit itself still counts as a sheet roof: 40 gives true, 40.5 false. The flag
            // picks the roof column of the uplift tables.
            DefaultLoads.IsSheetRoof = !(DefaultLoads.RoofDL > SheetRoofDeadLoadLimit);
            DefaultLoads.WallDL = takeoff.GetDefaultLoad_(wdl);
            DefaultLoads.UpperFloorDL = takeoff.GetDefaultLoad_(ufdl);
            DefaultLoads.LowerFloorDL = takeoff.GetDefaultLoad_(lfdl);
        } else {
            DefaultLoads.IsSheetRoof = !(DefaultLoads.RoofDL > SheetRoofDeadLoadLimit);
        }
    }
    // The joint group outlives the reset, so the next mark starts with the group of the one
    // before.
    const TJointGroup jointGroup = TieDownRecord.JointGroup;
    TieDownRecord = TTieDownRecord{};
    TieDownRecord.JointGroup = jointGroup;
    TieDownRecord.Loads.IsSheetRoof = DefaultLoads.IsSheetRoof;
    TieDownRecord.Loads.BattenDL = DefaultLoads.BattenDL;
    TieDownRecord.Loads.RoofDL = DefaultLoads.RoofDL;
    TieDownRecord.Loads.WallDL = DefaultLoads.WallDL;
    TieDownRecord.Loads.UpperFloorDL = DefaultLoads.UpperFloorDL;
    TieDownRecord.Loads.LowerFloorDL = DefaultLoads.LowerFloorDL;
    // A fresh mark counts as unchanged, and clearing m_loadError lets it be saved even when the
    // mark before it did not load whole.
    DataChanged = false;
    m_loadError = false;
}

// Replaces every default, also those Init took from the takeoff: a key absent from the file
// becomes 0, false or, for the roof type, sheet, and does not keep the takeoff's value.
void TTieDowndata::readDefaultLoads(const TKXIniFile& ini)
{
    const QString& s = TiedownDataClass::DefaultLoadsSection;
    DefaultLoads.WindSpeed = ini.ReadReal(s, Key::WindSpeed, 0.0);
    DefaultLoads.Cyclonic = ini.ReadBool(s, Key::Cyclonic, false);
    DefaultLoads.IsSheetRoof = ini.ReadBool(s, Key::IsSheetRoof, true);
    DefaultLoads.BattenDL = ini.ReadReal(s, Key::BattenDL, 0.0);
    DefaultLoads.RoofDL = ini.ReadReal(s, Key::RoofDL, 0.0);
    DefaultLoads.WallDL = ini.ReadReal(s, Key::WallDL, 0.0);
    DefaultLoads.UpperFloorDL = ini.ReadReal(s, Key::UpperFloorDL, 0.0);
    DefaultLoads.LowerFloorDL = ini.ReadReal(s, Key::LowerFloorDL, 0.0);
}

// False means that the path did not resolve or that there is no file yet; the defaults from Init
// then stand. With InitAllData false, a missing file leaves the list and the defaults as they
// were, and the current mark is not touched in either case.
bool TTieDowndata::LoadAllMArks(const QString& FPath, const QString& FName, const QString& SystemPath,
                                const TLumoraSystemData* LumoraSystemData, TLumoraClientdata* LumoraClientdata,
                                bool InitAllData)
{
    QString path;
    const bool named = TieDownFileName(FPath, FName, &path, &m_lastError);
    const bool exists = named && QFileInfo(path).isFile();
    // Runs before the test for the file, so that a job without a tie-down file still starts with
    // its takeoff's loads.
    if (InitAllData)
        Init(true, LumoraClientdata, SystemPath, LumoraSystemData);
    if (!exists)
        return false;
    const TKXIniFile ini(path);
    QStringList marks;
    ini.ReadSection(TiedownDataClass::AllMarksSection, marks);
    // Sorted on the bare names, before the descriptions are added, so a description has no say in
    // the order. Names that differ only in case keep the order they were read in.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (QString& entry : marks) {
        // The entry is still the bare name here and so serves as the key. "T1" with the
        // description "Ridge strap" becomes "T1 - Ridge strap"; without a description it stays
        // "T1".
        const QString description = ini.ReadString(TiedownDataClass::AllMarksSection, entry, QString());
        if (!description.isEmpty())
            entry += QStringLiteral(" - ") + description;
    }
    AllMArks = marks;
    readDefaultLoads(ini);
    return true;
}

// Reads into a local record that replaces the current mark as a whole. A mark with no section in
// the file is no error: its fields take the defaults given here, and the result is true.
bool TTieDowndata::LoadMark(const QString& FPath, const QString& FName, const QString& MarkToLoad)
{
    QString path;
    TTieDownRecord r;
    r.Mark = MarkToLoad;
    m_loadError = false;
    m_lastError.clear();
    if (!TieDownFileName(FPath, FName, &path, &m_lastError)) {
        // Only the name asked for is kept, so no values of the previous mark remain under it.
        TieDownRecord = r;
        DataChanged = false;
        return false;
    }
    const TKXIniFile ini(path);
    const QString& s = MarkToLoad;
    r.Description = ini.ReadString(s, Key::Description, QString());
    // Kept as a plain number until the checks below, so that the message can name the value found.
    const int location = ini.ReadInteger(s, Key::TieDownLoc, 0);
    r.LowerLevel = ini.ReadBool(s, Key::LowerLevel, false);
    r.TieDownForce = ini.ReadFloat(s, Key::TieDownForce, 0.0);
    r.CalculatedOk = ini.ReadBool(s, Key::CalculatedOk, false);
    r.ErrorString = ini.ReadString(s, Key::ErrorString, QString());
    r.ReducedInternalPressure = ini.ReadBool(s, Key::ReducedInternalPressure, false);
    r.BattenAtEdgeOfBuilding = ini.ReadBool(s, Key::BattenAtEdgeOfBuilding, false);
    r.RafterTrussSpacing = ini.ReadInteger(s, Key::RafterTrussSpacing, 0);
    r.BattenSpacing = ini.ReadInteger(s, Key::BattenSpacing, 0);
    r.WindLoadWidth = ini.ReadInteger(s, Key::WindLoadWidth, 0);
    r.FloorLoadWidth = ini.ReadInteger(s, Key::FloorLoadWidth, 0);
    r.FixingSpacing = ini.ReadInteger(s, Key::FixingSpacing, 0);
    r.Loads.IsSheetRoof = ini.ReadBool(s, Key::IsSheetRoof, false);
    r.Loads.BattenDL = ini.ReadFloat(s, Key::BattenDL, 0.0);
    r.Loads.RoofDL = ini.ReadFloat(s, Key::RoofDL, 0.0);
    r.Loads.WallDL = ini.ReadFloat(s, Key::WallDL, 0.0);
    r.Loads.UpperFloorDL = ini.ReadFloat(s, Key::UpperFloorDL, 0.0);
    r.Loads.LowerFloorDL = ini.ReadFloat(s, Key::LowerFloorDL, 0.0);
    const int jointGroup = ini.ReadInteger(s, Key::JointGroup, 0);
    const int selected = ini.ReadInteger(s, Key::SelectedTieDownLocation, 0);
    r.SelectedTieDownCode = ini.ReadString(s, Key::SelectedTieDownCode, QString());
    r.SelectedFixingDetails = ini.ReadString(s, Key::SelectedFixingDetails, QString());

    // numbers that name no location or joint group index no table: the
    // first one instead, and no connection chosen against them
    QStringList bad;
    // The findings are collected, not reported one at a time: location 12 with joint group 7 gives
    // "location 12, joint group 7".
    if (!IsTiedownLocation(location))
        bad << QStringLiteral("location %1").arg(location);
    if (!IsJointGroup(jointGroup))
        bad << QStringLiteral("joint group %1").arg(jointGroup);
    if (!IsTiedownLocation(selected))
        bad << QStringLiteral("connection location %1").arg(selected);
    r.TieDownLoc = ToTiedownLocation(location);
    r.JointGroup = ToJointGroup(jointGroup);
    r.SelectedTieDownLocation = ToTiedownLocation(selected);
    if (!bad.isEmpty()) {
        r.SelectedTieDownCode.clear();
        r.SelectedFixingDetails.clear();
        // Keeps Save from writing the substitutes over the numbers that are still in the file.
        m_loadError = true;
        // The three texts go into one arg call, so that a "%2" within a mark name is not taken for
        // a place marker.
        m_lastError = QStringLiteral("The tie-down mark %1 in %2 holds a %3 the program does not know; it is "
                                     "shown with the first of each and no connection, and it is not saved over.")
                          .arg(MarkToLoad, path, bad.join(QStringLiteral(", ")));
    }
    TieDownRecord = r;
    DataChanged = false;
    return bad.isEmpty();
}

// Writes the default loads and, when the current mark has a name, its list entry and its section.
// The mark is checked before the file is opened, so a refused mark also leaves the stored defaults
// as they were. On failure m_lastError holds the reason and DataChanged is not reset.
bool TTieDowndata::Save(const QString& FPath, const QString& FName, const QString& SystemPath,
                        const TLumoraSystemData* LumoraSystemData, TLumoraClientdata* LumoraClientdata)
{
    QString path;
    if (!TieDownFileName(FPath, FName, &path, &m_lastError))
        return false;
    const QString& mark = TieDownRecord.Mark;
    if (!mark.isEmpty() && m_loadError) {
        m_lastError = QStringLiteral("The tie-down mark %1 did not load whole and is not saved over.").arg(mark);
        return false;
    }
    if (!mark.isEmpty() && !storableMarkName(mark)) {
        m_lastError = QStringLiteral("The mark name \"%1\" cannot be stored in the tie-down file.").arg(mark);
        return false;
    }
    {
        // The block ends the life of this ini object before LoadAllMArks opens the same file
        // again.
        TKXIniFile ini(path);
        if (!ini.beginUpdate()) {
            m_lastError = ini.lastError();
            return false;
        }
        writeDefaultLoads(ini, DefaultLoads);
        if (!mark.isEmpty()) {
            // The same call serves new and edited marks. Saving under another name adds a mark and
            // leaves the section of the former name in the file.
            ini.WriteString(TiedownDataClass::AllMarksSection, mark, TieDownRecord.Description);
            writeMark(ini, TieDownRecord);
        }
        if (!ini.endUpdate()) {
            m_lastError = ini.lastError();
            return false;
        }
    }
    // Brings a new mark or a changed description into the list. InitAllData has to be false, as
    // Init would clear the mark just saved.
    LoadAllMArks(FPath, FName, SystemPath, LumoraSystemData, LumoraClientdata, false);
    DataChanged = false;
    return true;
}

// Removes the current mark from the file first and then from the list. The section of all marks is
// erased and written again from AllMArks, which must therefore hold this file's marks: one that it
// lacks loses its entry. TieDownRecord keeps its values, so a Save straight afterwards would store
// the mark again.
bool TTieDowndata::DeleteMark(const QString& FPath, const QString& FName)
{
    QString path;
    if (!TieDownFileName(FPath, FName, &path, &m_lastError))
        return false;
    const QString& mark = TieDownRecord.Mark;
    TKXIniFile ini(path);
    if (!ini.beginUpdate()) {
        m_lastError = ini.lastError();
        return false;
    }
    if (!mark.isEmpty())
        ini.EraseSection(mark);
    ini.EraseSection(TiedownDataClass::AllMarksSection);
    // Only noted in the loop: the entry leaves AllMArks once endUpdate has succeeded, so a failed
    // write keeps the list as it was.
    qsizetype removed = -1;
    for (qsizetype i = 0; i < AllMArks.size(); ++i) {
        const QString& entry = AllMArks.at(i);
        const QString name = KelvraCompString::ExtractWords(1, 1, entry);
        if (name != mark) {
            const QString description =
                KelvraCompString::ExtractWords(3, std::max(1, KelvraCompString::WordCnt(entry)), entry);
            ini.WriteString(TiedownDataClass::AllMarksSection, name, description);
        } else {
            removed = i;
        }
    }
    if (!ini.endUpdate()) {
        m_lastError = ini.lastError();
        return false;
    }
    if (removed >= 0)
        AllMArks.removeAt(removed);
    return true;
}

// Replaces what List held with a copy. An entry may carry its description after the name, so it is
// not always a name that LoadMark can take as it stands.
void TTieDowndata::GetAllMarks(QStringList& List) const
{
    List.clear();
    List.append(AllMArks);
}
