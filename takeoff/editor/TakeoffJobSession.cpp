/*
 * Holds the one takeoff job that is open: its header, model, undo list and settings, and the
 * loading, saving and costing around them. The current job is whatever folder and name SystemData
 * holds as last file, so LastPath, LastName and HasJob read from there and MakeFileCurrent
 * switches jobs by writing there. LoadJob and StartNewModel fill the shared ClientData and
 * TakeoffData, and Save and AutoSave write them back. Two pieces of state tie the rest together:
 * m_modified decides whether closing a job asks about saving, and m_revision tells OverAllCost
 * when its stored figure is stale.
 */
#include "takeoff/editor/TakeoffJobSession.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "model/member/LumoraModelList.h"
#include "model/jobs/JobFileCheck.h"
#include "model/jobs/JobFileNames.h"
#include "model/jobs/JobFileOperations.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeoffJobFiles.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "model/takeoff/TakeoffOutputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString SaveQuestion = QStringLiteral("Do you wish to save the current work file?");

} // namespace

TakeoffJobSession::TakeoffJobSession(const QString& SystemPath_)
    : SystemPath(SystemPath_)
    , SystemData(std::make_unique<TLumoraSystemData>(SystemPath_, nullptr))
    , Installation(ReadInstallationValues(SystemPath_))
{
    TakeoffSettings.Load(SystemPath);
}

// Defined here, where the header of TLumoraSystemData is included, because the owning pointer
// needs the full type to delete it.
TakeoffJobSession::~TakeoffJobSession() = default;

// Goes along with each undo action, so that the plan and the design file on disk are treated
// together. Without a job it is empty and names no file.
TUndoDataClass::DesignFile TakeoffJobSession::UndoDesignFile() const
{
    if (!HasJob())
        return {};
    // the folder and name the plan's deletions take marks out of
    return {LastPath(), LastName(), SystemPath};
}

// The folder in its stored form. JobFile, Save and AutoSave pass it through SuitePaths::fromStored
// before they use it on disk.
QString TakeoffJobSession::LastPath() const
{
    return SystemData->GetLastFilePath();
}

QString TakeoffJobSession::LastName() const
{
    return SystemData->GetLastFileName();
}

// The name alone decides. One made only of spaces counts as no job, whatever the folder says.
bool TakeoffJobSession::HasJob() const
{
    return !LastName().trimmed().isEmpty();
}

// The suffix is appended to the name as it is, so it must bring its own dot: job "House" with
// ".ASV" gives "House.ASV" in the job's folder. Without a job the result is an empty string.
QString TakeoffJobSession::JobFile(const QString& Suffix) const
{
    if (!HasJob())
        return {};
    return SuitePaths::resolve(SuitePaths::fromStored(LastPath()), LastName() + Suffix);
}

QString TakeoffJobSession::DataBaseSystemPath() const
{
    return SystemData->GetDataBaseSystemPath(SystemPath, false);
}

QString TakeoffJobSession::OrigionalDataBaseSystemPath() const
{
    return SystemData->GetDataBaseSystemPath(SystemPath, true);
}

// The context borrows: SystemData, ClientData, TakeoffData and TakeoffSettings are raw pointers
// into this session, so it must not outlive the session, and what a dialog changes through them
// changes the open job. CurrentFloor counts from 1, as OverAllCost passes it.
TakeoffDialogContext TakeoffJobSession::DialogContext(int CurrentFloor)
{
    TakeoffDialogContext c;
    c.SystemPath = SystemPath;
    c.DataBaseSystemPath = DataBaseSystemPath();
    c.OrigionalDataBaseSystemPath = OrigionalDataBaseSystemPath();
    c.FPath = LastPath();
    c.FName = LastName();
    c.SystemData = SystemData.get();
    c.ClientData = &ClientData;
    c.TakeoffData = &TakeoffData;
    c.TakeoffSettings = &TakeoffSettings;
    c.CurrentFloor = CurrentFloor;
    c.ModelMarks = ModelMarks;
    c.ModelDescriptions = ModelDescriptions;
    c.ModelPictures = ModelPictures;
    c.ModelLocations = ModelLocations;
    c.VanrUserID = Installation.VanrUserID;
    c.UseInVantreesOffice = Installation.UseInVantreesOffice;
    return c;
}

void TakeoffJobSession::LoadModelLists()
{
    LumoraModelList::LoadAllLumoraModels(SystemPath, ModelMarks, ModelDescriptions, ClientData.GetMaterialCodeType(),
                                         ModelLocations, ModelPictures);
}

// Faults are gathered along the way rather than ending the load at the first one. A job with a
// damaged header and a sound model therefore still has its model loaded, yet it returns Failed and
// the model carries the error mark.
TakeoffJobSession::JobLoad TakeoffJobSession::LoadJob(const QString& FPath, const QString& FName, QSize BaseSize,
                                                      int ScreenOffsetDist)
{
    const QString folder = SuitePaths::fromStored(FPath);
    // A header that did not read whole is shown empty, and neither it nor
    // the model is saved over until the next job is opened or made.
    const bool headerRead = ClientData.Load(folder, FName, SystemPath, *SystemData, 0, false, true);
    if (!headerRead) {
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError() + QStringLiteral("\n\n") +
                                         QString::fromLatin1(TakeoffJobFiles::JobReadAdvice));
        ClientData.ClientdataRecord = TClientdataRecord{};
    }
    LoadModelLists();
    MarkChanged();

    // Either file is enough to count as a model. With neither, the job is a header alone and
    // starts on an empty model.
    const bool hasModel = QFileInfo(SuitePaths::resolve(folder, FName + QStringLiteral(".TOF"))).isFile()
        || QFileInfo(SuitePaths::resolve(folder, FName + QStringLiteral(".TOFN"))).isFile();
    // The job's other files (its design marks, its ini files) are read by
    // the commands that need them; each that is damaged is told now, and
    // the job is then not saved over, as after a model that did not load.
    const auto tellDamagedFiles = [&](QStringList& faults) {
        for (const JobFileCheck::TJobFileDamage& d : JobFileCheck::DamagedFiles(folder, FName)) {
            newkelvrawerr::KELVRAShowMessage(d.Message + QStringLiteral("\n\n") +
                                             QString::fromLatin1(TakeoffJobFiles::JobReadAdvice));
            faults.append(d.Message);
        }
    };
    // Begins with the header's fault, which was already shown above, so that it still counts in
    // the result.
    QStringList faults;
    if (!headerRead)
        faults.append(ClientData.lastError());
    if (!hasModel) {
        FindMarks.clear();
        TakeoffData.DisposeAllData();
        TakeoffData.Init(ClientData.GetDefaultLoadProfile(), SystemPath, SystemData.get(),
                         ClientData.GetMaterialCodeType());
        // The empty model is the first undo state, the one that later changes are taken back to.
        UndoData.AddToUnDoList(TakeoffData, UndoDesignFile());
        m_modified = false;
        tellDamagedFiles(faults);
        if (!faults.isEmpty()) {
            TakeoffData.MarkLoadError(faults.join(QLatin1Char('\n')));
            return JobLoad::Failed;
        }
        return JobLoad::NewModel;
    }

    // Collects the work to be done as part of the load. It is handed over by pointer, so it has to
    // be filled in completely before Load is called.
    TakeoffLoadFinish finish;
    finish.Context = TakeoffOutputContext::forEdit(ClientData.GetMaterialCodeType(), SystemPath,
                                                   DataBaseSystemPath(), OrigionalDataBaseSystemPath(), &ClientData,
                                                   SystemData.get());
    finish.Context.TakeoffSystemData = &TakeoffSettings;
    finish.Context.CostProfile = ClientData.GetTimberCostProfileToUse(DataBaseSystemPath(),
                                                                      OrigionalDataBaseSystemPath(), folder, FName);
    finish.Layouts = true;
    finish.AllMarkList = &FindMarks;
    finish.CheckUpdatedTimbers = true;
    finish.CheckSizesAreOK = true;
    // Emptied first because the load collects marks into this same list through AllMarkList; marks
    // of the previous job would otherwise stay in it.
    FindMarks.clear();
    TakeoffData.PutWallTypeFolders(DataBaseSystemPath(), OrigionalDataBaseSystemPath(), false);
    const bool loaded = TakeoffData.Load(folder, FName, SystemPath, SystemData.get(), BaseSize.height(),
                                         BaseSize.width(), ScreenOffsetDist, true, &finish);
    FindMarks.removeDuplicates();
    FindMarks.sort();
    UndoData.AddToUnDoList(TakeoffData, UndoDesignFile());
    // A job just read matches its files, so AskSaveCurrentJob has nothing to ask about until
    // something changes it.
    m_modified = false;
    if (!loaded)
        faults.append(TakeoffData.lastLoadError());
    tellDamagedFiles(faults);
    if (!faults.isEmpty())
        TakeoffData.MarkLoadError(faults.join(QLatin1Char('\n')));
    return faults.isEmpty() ? JobLoad::Loaded : JobLoad::Failed;
}

void TakeoffJobSession::StartNewModel()
{
    TakeoffData.DisposeAllData();
    TakeoffData.Init(ClientData.GetDefaultLoadProfile(), SystemPath, SystemData.get(),
                     ClientData.GetMaterialCodeType());
    FindMarks.clear();
    // Earlier undo states belong to the previous job and must go before the empty model is stored
    // as the new first state.
    UndoData.DisposeAll();
    UndoData.AddToUnDoList(TakeoffData, UndoDesignFile());
    ++m_revision;
    // a new job is empty as its header was just saved
    m_modified = false;
}

// Reads only the header again from disk. The model, the undo list and m_modified stay as they are.
void TakeoffJobSession::ReloadHeader()
{
    if (HasJob())
        ClientData.Load(SuitePaths::fromStored(LastPath()), LastName(), SystemPath, *SystemData, 0, false, true);
}

// Returns false when the caller must stay with the current job: on Cancel, on a closed dialog, or
// when the save failed.
bool TakeoffJobSession::AskSaveCurrentJob()
{
    if (m_modified) {
        const TModalResult answer =
            newkelvrawerr::KELVRAMessageDlg(SaveQuestion, mtInformation, mbYes | mbNo | mbCancel, 0);
        // a save that failed (reported) keeps the job and its autosave
        if (answer == mrYes && !Save() && HasJob())
            return false;
        if (answer != mrYes && answer != mrNo)
            return false;
    }
    // Reached only when the job was unchanged, saved or given up, so its autosave files have no
    // more use. Removing one that does not exist does no harm.
    if (HasJob()) {
        QFile::remove(JobFile(QStringLiteral(".ASV")));
        QFile::remove(JobFile(QStringLiteral(".ASVN")));
    }
    return true;
}

bool TakeoffJobSession::Save()
{
    if (!HasJob())
        return false;
    return SaveJobFiles(SuitePaths::fromStored(LastPath()), LastName());
}

bool TakeoffJobSession::SaveJobFiles(const QString& Folder, const QString& Name)
{
    QByteArray header;
    if (!ClientData.PrepareSave(Folder, Name, DataBaseSystemPath(), OrigionalDataBaseSystemPath(), 0, header)) {
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
        return false;
    }
    // The header is written with the model's files, so that a save that
    // fails part way (a full disk) leaves every file of the job as it was;
    // the model reports its own failures.
    const bool ok = TakeoffData.Save(SuitePaths::resolve(Folder, Name), SystemPath, false,
                                     {{SuitePaths::resolve(Folder, Name + QStringLiteral(".TCT")), header}});
    if (ok)
        m_modified = false;
    return ok;
}

void TakeoffJobSession::MakeFileCurrent(const QString& FileName)
{
    const QFileInfo info(FileName);
    const QString name = JobFileNames::LumoraChangeFileExt(info.fileName(), QString());
    // Qt gives the folder without a closing slash, except for the root, so one is added only where
    // it is missing: "/jobs/a/House.TOF" is stored with folder "/jobs/a/".
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    SystemData->PutLastFileName(folder, name);
}

bool TakeoffJobSession::SaveAs(const QString& FileName)
{
    // Both must be read before MakeFileCurrent, which overwrites them; afterwards LastPath and
    // LastName name the new job.
    const QString oldPath = LastPath();
    const QString oldName = LastName();
    MakeFileCurrent(FileName);
    if (!oldName.trimmed().isEmpty())
        JobFileOperations::SaveFileAs(SuitePaths::fromStored(oldPath), oldName, LastPath(), LastName());
    return SaveJobFiles(LastPath(), LastName());
}

// Only switches the current name; nothing is loaded. A blank entry returns false and leaves the
// current job in place.
bool TakeoffJobSession::MakeRecentFileCurrent(int I)
{
    QString path;
    QString name;
    SystemData->GetLastFile(I, path, name);
    if (name.trimmed().isEmpty())
        return false;
    SystemData->PutLastFileName(path, name);
    return true;
}

// Saves the model into a scratch folder and joins the files into one byte string, so two states of
// the job can be compared exactly as they would be written. An empty Model means that no
// comparison is possible. The scratch folder is deleted on return.
TakeoffJobSession::SavedForm TakeoffJobSession::CurrentForm(const FormNotes& Notes)
{
    SavedForm form;
    form.Header = ClientData.ClientdataRecord;
    QTemporaryDir scratch;
    // a job that did not load is never written, not even here
    if (TakeoffData.GetLoadError() || !scratch.isValid())
        return form;
    // A fixed name, so the file names within the form do not vary with the job's own name.
    const QString job = scratch.filePath(QStringLiteral("Job"));
    if (Notes) {
        // Notes works on a copy, so what it writes into the data never reaches the open job.
        TTakeoffData copy;
        copy.CopyWholeJob(TakeoffData);
        Notes(copy);
        if (!copy.Save(job, SystemPath, false))
            return form;
    } else if (!TakeoffData.Save(job, SystemPath, false)) {
        return form;
    }
    const QDir folder(scratch.path());
    // Sorted by name, since the order of the files is part of what is compared.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return SavedForm{form.Header, QByteArray()};
        // Name and size go before the contents, so bytes cannot pass from one file to the next
        // unnoticed: a 5-byte file adds its name, a zero byte, "5", a zero byte and the 5 bytes.
        form.Model += name.toUtf8() + '\0' + QByteArray::number(file.size()) + '\0' + file.readAll();
    }
    return form;
}

// When in doubt the job counts as changed: an empty Before.Model, from a save that was not
// possible, marks it without comparing.
void TakeoffJobSession::MarkChangedSince(const SavedForm& Before, const FormNotes& Notes)
{
    if (Before.Model.isEmpty() || !(CurrentForm(Notes) == Before))
        MarkChanged();
}

void TakeoffJobSession::TakeSnapshot()
{
    UndoData.AddToUnDoList(TakeoffData, UndoDesignFile());
    MarkChanged();
}

bool TakeoffJobSession::Undo()
{
    // Asked before the restore, which may use up the last state.
    const bool any = UndoData.GetAnyUndoLeft();
    UndoData.RestoreLastUndo(TakeoffData, UndoDesignFile());
    RebuildMemberSchedule(false);
    MarkChanged();
    return any;
}

bool TakeoffJobSession::RebuildMemberSchedule(bool StorePenetrationFlag)
{
    // Read before the rebuild, which can change the flag; unless the caller wants the new value,
    // the old one is put back below.
    const bool penetrations = TakeoffData.GetPenetrationFound();
    // the schedule of the job as it was goes first, so that no entry of a
    // member that is gone outlives it
    TakeoffData.PutStartMemberSchedule({});
    TakeoffOutputContext context = TakeoffOutputContext::forEdit(
        ClientData.GetMaterialCodeType(), SystemPath, DataBaseSystemPath(), OrigionalDataBaseSystemPath(), &ClientData,
        SystemData.get());
    context.TakeoffSystemData = &TakeoffSettings;
    context.CostProfile = HasJob() ? ClientData.GetTimberCostProfileToUse(DataBaseSystemPath(),
                                                                          OrigionalDataBaseSystemPath(),
                                                                          SuitePaths::fromStored(LastPath()), LastName())
                                   : QString();
    context.ShowPostByOthers = SystemData->GetShowPostByOthers();
    context.SpecifyIBeamHoles = ClientData.GetSpecifyIBeamHoles();
    const bool built = TakeoffData.RebuildMemberSchedule(context);
    if (!StorePenetrationFlag)
        TakeoffData.PutPenetrationFound(penetrations);
    // worked out from the job: the cost follows, the job is what it was
    ++m_revision;
    return built;
}

// Gives the timer interval in milliseconds, 0 for no autosave. The product is worked out in 64
// bits, so it cannot overflow before the check: 35791 minutes still fit an int, 35792 do not. The
// fallback of 60 is also stored in the settings.
int TakeoffJobSession::AutoSaveInterval()
{
    if (!SystemData->GetAutoSaveTakeoffData())
        return 0;
    const qint64 minutes = SystemData->GetAutoSaveDelay();
    // a delay the timer cannot take falls back to an hour
    if (minutes <= 0 || minutes * 60 * 1000 > std::numeric_limits<int>::max()) {
        SystemData->PutAutoSaveDelay(60);
        return 60 * 60 * 1000;
    }
    return int(minutes * 60 * 1000);
}

// Commands can nest, and only the end of the outermost one runs a waiting autosave: going from
// depth 2 to 1 does nothing, from 1 to 0 saves. The flag is cleared first, so one request gives
// one save.
void TakeoffJobSession::EndCommand()
{
    if (m_commandDepth > 0)
        --m_commandDepth;
    if (m_commandDepth == 0 && m_autoSavePending) {
        m_autoSavePending = false;
        AutoSave();
    }
}

bool TakeoffJobSession::AutoSave()
{
    if (!HasJob())
        return false;
    if (CommandRunning()) {
        // a half-made change is never saved: the save waits for the command's end
        m_autoSavePending = true;
        return false;
    }
    return TakeoffData.Save(SuitePaths::resolve(SuitePaths::fromStored(LastPath()), LastName()), SystemPath, true);
}

// Recomputed only when m_revision has moved on; a missing cost is remembered too. Floors costing
// 1000 and 250 give 1250, but if either has no cost the total is empty, not a partial sum. With no
// floors it is empty as well.
std::optional<double> TakeoffJobSession::OverAllCost()
{
    if (m_costRevision != m_revision) {
        // the job's cost is that of every floor's order together
        std::optional<double> total;
        for (int floor = 1; floor <= TakeoffData.GetNumberOfFloors(); ++floor) {
            const std::optional<double> cost = TakeoffDialogServices::orderDialogs().GetOverAllCost(DialogContext(floor));
            if (!cost) {
                total.reset();
                break;
            }
            total = total.value_or(0.0) + *cost;
        }
        m_cost = total;
        m_costRevision = m_revision;
    }
    return m_cost;
}

// Each step runs even if an earlier one failed, so a fault in the system data does not cost the
// takeoff settings. True means that both saves succeeded.
bool TakeoffJobSession::CloseDown()
{
    bool ok = SystemData->Save(SystemPath, nullptr);
    if (!ok)
        newkelvrawerr::KELVRAShowMessage(SystemData->lastError());
    if (!TakeoffSettings.Save(SystemPath))
        ok = false;
    KelvraCompTimber::EncryptTimberDataFile(SystemPath);
    return ok;
}
