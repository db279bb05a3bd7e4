/*
 * Carries the job handling around a work program's window: choosing, loading and saving the
 * current job, asking about changes, and opening help or other programs. The system data's last
 * file path and name act as the current job. The choosing methods record it there, and
 * LoadJobHeader, SaveJobHeader and the dialog context read it from there, so a job has to be
 * chosen before its header is loaded. Dialogs and file choosers come from TakeoffDialogServices.
 */
#include "dialogs/WorkProgramFrame.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "dialogs/RecentFileActions.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/WorkProgramFrameRules.h"
#include "model/jobs/JobFileOperations.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QFileInfo>

WorkProgramFrame::WorkProgramFrame(const QString& SystemPath, TLumoraSystemData& SystemData,
                                   TLumoraClientdata& ClientData, TKELVRAPrinter* Printer, int VanrUserID,
                                   bool UseInVantreesOffice)
    : m_systemPath(SystemPath), m_systemData(SystemData), m_clientData(ClientData), m_printer(Printer),
      m_vanrUserID(VanrUserID), m_inOffice(UseInVantreesOffice)
{
}

TakeoffDialogContext WorkProgramFrame::DialogContext() const
{
    // Built afresh on each call, so it carries the job recorded at that moment. System and client
    // data are passed as pointers to the frame's own data, not as copies.
    TakeoffDialogContext c;
    c.SystemPath = m_systemPath;
    c.DataBaseSystemPath = m_systemData.GetDataBaseSystemPath(m_systemPath, false);
    c.OrigionalDataBaseSystemPath = m_systemData.GetDataBaseSystemPath(m_systemPath, true);
    c.FPath = m_systemData.GetLastFilePath();
    c.FName = m_systemData.GetLastFileName();
    c.SystemData = &m_systemData;
    c.ClientData = &m_clientData;
    c.Printer = m_printer;
    c.VanrUserID = m_vanrUserID;
    c.UseInVantreesOffice = m_inOffice;
    return c;
}

bool WorkProgramFrame::NewJob(const QString& JobNeeded)
{
    TakeoffJobDialogs& dialogs = TakeoffDialogServices::jobDialogs();
    // Cancelling is accepted when a job is already recorded; with no job, the user gets the
    // JobNeeded message and the dialog again. The context is rebuilt for each round.
    while (!dialogs.ShowClientDataDlg(DialogContext(), true)) {
        // without the dialog the loop could never end: it says it is missing
        if (!m_systemData.GetLastFileName().isEmpty() || !dialogs.Available())
            return false;
        newkelvrawerr::KELVRAShowMessage(JobNeeded);
    }
    return true;
}

bool WorkProgramFrame::ChooseJobToOpen()
{
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return false;
    QString folder = SuitePaths::fromStored(m_systemData.GetLastFilePath());
    // Without a recorded job the chooser starts in the "Jobs/" folder of the system path.
    if (folder.isEmpty() || m_systemData.GetLastFileName().isEmpty())
        folder = SuitePaths::resolve(m_systemPath, QStringLiteral("Jobs/"));
    const QString file = chooser->OpenJobFile(folder);
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    // The path is stored with a trailing slash and the name without its last suffix:
    // "house.v2.job" is recorded as "house.v2".
    m_systemData.PutLastFileName(info.absolutePath() + u'/', info.completeBaseName());
    return true;
}

bool WorkProgramFrame::ChooseRecentJob(int N)
{
    QString path, name;
    m_systemData.GetLastFile(N, path, name);
    // An empty name means there is no recent job at N; the current one stays recorded.
    if (name.isEmpty())
        return false;
    m_systemData.PutLastFileName(path, name);
    return true;
}

bool WorkProgramFrame::ChooseSaveAsJob()
{
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return false;
    // The old path and name are read before PutLastFileName replaces them, because SaveFileAs
    // below needs both pairs.
    const QString oldPath = SuitePaths::fromStored(m_systemData.GetLastFilePath());
    const QString oldName = m_systemData.GetLastFileName();
    const QString file = chooser->SaveJobFile(oldPath.isEmpty() ? m_systemPath : oldPath, oldName);
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    const QString newPath = info.absolutePath() + u'/';
    const QString newName = info.completeBaseName();
    m_systemData.PutLastFileName(newPath, newName);
    // Without an earlier job there is nothing to copy from, and only the new name is recorded.
    if (!oldName.isEmpty())
        JobFileOperations::SaveFileAs(oldPath, oldName, newPath, newName);
    return true;
}

bool WorkProgramFrame::LoadJobHeader()
{
    const bool ok = m_clientData.Load(m_systemData.GetLastFilePath(), m_systemData.GetLastFileName(), m_systemPath,
                                      m_systemData, m_vanrUserID, m_inOffice, true);
    // The client data keeps the reason of the failure; the user sees it here and the caller just
    // gets false.
    if (!ok)
        newkelvrawerr::KELVRAShowMessage(m_clientData.lastError());
    return ok;
}

bool WorkProgramFrame::SaveJobHeader()
{
    // The stored form of the path is converted before it is used for saving.
    const QString path = SuitePaths::fromStored(m_systemData.GetLastFilePath());
    if (!m_clientData.Save(path, m_systemData.GetLastFileName(), m_systemData.GetDataBaseSystemPath(m_systemPath, false),
                           m_systemData.GetDataBaseSystemPath(m_systemPath, true), m_systemPath, m_vanrUserID)) {
        newkelvrawerr::KELVRAShowMessage(m_clientData.lastError());
        return false;
    }
    return true;
}

// True means the caller may go on, either because nothing is unsaved or because the user settled
// it.
bool WorkProgramFrame::QuerySaveChanges(bool Changed, const std::function<bool()>& Save)
{
    if (!Changed)
        return true;
    switch (newkelvrawerr::KELVRAMessageDlg(WorkProgramFrameRules::SaveQuestion, mtInformation,
                                            mbYes | mbNo | mbCancel, 0)) {
    case mrYes:
        // a job that could not be saved is not given up
        return Save();
    case mrNo:
        return true;
    // Cancel, or any other way out of the question, stops what the caller was about to do.
    default:
        return false;
    }
}

void WorkProgramFrame::OpenHelpGuide()
{
    const QString guide = WorkProgramFrameRules::FindHelpGuide(m_systemPath);
    if (guide.isEmpty())
        newkelvrawerr::KELVRAShowMessage(WorkProgramFrameRules::HelpGuideMissing);
    else
        SuiteProgramStarter::OpenDocument(guide);
}

void WorkProgramFrame::StartProgramAtClose(const QString& ExeName)
{
    // An empty name means no program is to follow this one.
    if (!ExeName.isEmpty())
        SuiteProgramStarter::StartSuiteProgram(m_systemPath, ExeName);
}

void WorkProgramFrame::ShowRecentJobs(QAction* Separator, const std::array<QAction*, 10>& Items) const
{
    ShowRecentFileActions(m_systemData, Separator, Items);
}
