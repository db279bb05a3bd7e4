#pragma once

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TUndoDataClass.h"
#include "dialogs/InstallationValues.h"
#include "dialogs/TakeoffDialogServices.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TLumoraSystemData;

// The program-wide objects of the takeoff window and the rules of its job
// commands, without any widget: the suite settings, the job header, the
// job model, the undo store, the takeoff settings and the model library
// lists; opening, creating, saving and undoing jobs, the save question,
// the autosave and the close. The window calls these and keeps its
// controls in step.
class TakeoffJobSession {
public:
    explicit TakeoffJobSession(const QString& SystemPath);
    ~TakeoffJobSession();
    TakeoffJobSession(const TakeoffJobSession&) = delete;
    TakeoffJobSession& operator=(const TakeoffJobSession&) = delete;

    QString SystemPath;
    std::unique_ptr<TLumoraSystemData> SystemData;
    TLumoraClientdata ClientData;
    TTakeoffData TakeoffData;
    TUndoDataClass UndoData;
    TTakeoffSystemdata TakeoffSettings;
    // what the installation says of where it runs (read once at start)
    TInstallationValues Installation;
    // the member model library of the job's country
    QStringList ModelMarks;
    QStringList ModelDescriptions;
    QStringList ModelLocations;
    QStringList ModelPictures;
    // every mark of the job, sorted, for Find Mark
    QStringList FindMarks;

    QString LastPath() const;
    QString LastName() const;
    bool HasJob() const;
    // The current job's file with that suffix ("" when there is no job).
    QString JobFile(const QString& Suffix) const;
    QString DataBaseSystemPath() const;
    QString OrigionalDataBaseSystemPath() const;
    TakeoffDialogContext DialogContext(int CurrentFloor = 1);

    // Fills the model lists for the header's material code type; a library
    // that cannot be read leaves them empty (the start-up check reports it).
    void LoadModelLists();

    // The job-opening steps without the window: header, model lists, and
    // the model read (or, with no model files, a new model for the header);
    // then a first undo snapshot. The view's base size and margin go to the
    // reader. Gives what became of the model.
    enum class JobLoad { Loaded, NewModel, Failed };
    JobLoad LoadJob(const QString& FPath, const QString& FName, QSize BaseSize, int ScreenOffsetDist);

    // A fresh model for the header: emptied, initialised, undo store
    // emptied and one snapshot taken.
    void StartNewModel();
    // The current job's header again, dropping what a cancelled dialog
    // changed.
    void ReloadHeader();

    // "Do you wish to save the current work file?", asked only when the job
    // changed since it was opened or saved: Yes saves, Yes or No (or no
    // change) delete the autosave files; false only on Cancel or when the
    // save asked for failed.
    bool AskSaveCurrentJob();
    // Saves header and model of the current job; false without a job name
    // (the caller runs Save As) or when a save failed.
    bool Save();
    // Makes FileName (a ".TCT" picked by the user) the current job, copies
    // the old job's files to it and saves header and model under it.
    bool SaveAs(const QString& FileName);
    // Makes recent file I current; false for an empty entry.
    bool MakeRecentFileCurrent(int I);
    // Makes the ".TCT" FileName current.
    void MakeFileCurrent(const QString& FileName);

    // An undo snapshot of the job after a change.
    void TakeSnapshot();
    // Puts back the job before the last change and rebuilds its member
    // schedule; false when there was nothing to undo.
    bool Undo();
    // The member schedule built again from the model, the old one released
    // first; with StorePenetrationFlag the builders' penetration result is
    // kept. False when the schedule builders are not there.
    bool RebuildMemberSchedule(bool StorePenetrationFlag);

    // Autosave: the timer's interval in milliseconds (0: off).
    int AutoSaveInterval();
    // A command or dialog is running: the autosave waits for its end.
    void BeginCommand() { ++m_commandDepth; }
    // Ends it; a waiting autosave runs now.
    void EndCommand();
    bool CommandRunning() const { return m_commandDepth > 0; }
    // The timer fired: saves the model as the autosave pair, or marks it to
    // be saved when the running command ends. True when saved now.
    bool AutoSave();
    bool AutoSavePending() const { return m_autoSavePending; }

    // The job's total order cost, of all its floors, worked out again only
    // after a change.
    std::optional<double> OverAllCost();
    // Counts changes of the job, for what is kept until the job changes.
    quint64 Revision() const { return m_revision; }
    // The job was changed: the cost is worked out again and the save
    // question will be asked.
    void MarkChanged()
    {
        ++m_revision;
        m_modified = true;
    }
    // A change of the job that leaves what is worked out from it as it was
    // (the header's names): only the save question follows.
    void MarkModified() { m_modified = true; }
    // Whether the job changed since it was opened, created or saved.
    bool Modified() const { return m_modified; }

    // The job as its files would hold it (the header record and the model's
    // files), for a window that works on the job itself: what it showed
    // and left as it was is no change. Empty when the model cannot be
    // written, which counts as a change.
    struct SavedForm {
        TClientdataRecord Header;
        QByteArray Model;
        bool operator==(const SavedForm&) const = default;
    };
    // What a window notes of any job it shows, put into a copy of the job
    // (records that follow from the job itself): the forms of a job before
    // and after the window, each with the notes, differ only by what the
    // user changed there.
    using FormNotes = std::function<void(TTakeoffData& Copy)>;
    SavedForm CurrentForm(const FormNotes& Notes = {});
    // MarkChanged unless the job still has the form Before (taken with the
    // same Notes).
    void MarkChangedSince(const SavedForm& Before, const FormNotes& Notes = {});

    // The end of the program: settings saved, the timber file scrambled
    // back. False when a settings file could not be written (reported).
    bool CloseDown();

private:
    // The header and the model of the job Folder + Name, all or none.
    bool SaveJobFiles(const QString& Folder, const QString& Name);
    // The design file of the job open, whose records the undo snapshots
    // keep beside the plan.
    TUndoDataClass::DesignFile UndoDesignFile() const;
    int m_commandDepth = 0;
    bool m_autoSavePending = false;
    quint64 m_revision = 1;
    bool m_modified = false;
    quint64 m_costRevision = 0;
    std::optional<double> m_cost;
};

// Runs a command as one unit for the autosave: begun on creation, ended on
// destruction.
class TakeoffCommandScope {
public:
    explicit TakeoffCommandScope(TakeoffJobSession& Session) : m_session(Session) { m_session.BeginCommand(); }
    ~TakeoffCommandScope() { m_session.EndCommand(); }
    TakeoffCommandScope(const TakeoffCommandScope&) = delete;
    TakeoffCommandScope& operator=(const TakeoffCommandScope&) = delete;

private:
    TakeoffJobSession& m_session;
};
