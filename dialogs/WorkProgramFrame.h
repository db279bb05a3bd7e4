#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/WorkProgramCommandFocus.h"

#include <QString>

#include <array>
#include <functional>

class QAction;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;

// The job flow the main windows of the work programs share: New through
// the client details until a job exists, Open and Save As of ".TCT" job
// headers, the recent jobs of the File menu, the save question, the user
// guide and the program started when the window closes. The window keeps
// its own job files; it hands their loading and saving in as it calls.
class WorkProgramFrame {
public:
    WorkProgramFrame(const QString& SystemPath, TLumoraSystemData& SystemData, TLumoraClientdata& ClientData,
                     TKELVRAPrinter* Printer, int VanrUserID, bool UseInVantreesOffice);

    const QString& SystemPath() const { return m_systemPath; }
    int VanrUserID() const { return m_vanrUserID; }
    bool UseInVantreesOffice() const { return m_inOffice; }
    TakeoffDialogContext DialogContext() const;

    // The client details of a new job; while it is cancelled and there is
    // no last job, JobNeeded is shown and the details open again. False
    // when no new job was made.
    bool NewJob(const QString& JobNeeded);
    // The open dialog from the last job's folder (else "Jobs/" of the
    // program folder); the chosen job becomes the last one. False when
    // cancelled.
    bool ChooseJobToOpen();
    // Recent job N (1..10) becomes the last one; false for an empty entry.
    bool ChooseRecentJob(int N);
    // The save dialog from the last job's folder (else the program folder)
    // proposing its name; the chosen job becomes the last one and the old
    // job's files are copied to the new name. False when cancelled.
    bool ChooseSaveAsJob();

    // The header of the last job into the client data, the user asked
    // whether to take the job over; a header that cannot be read is
    // reported. False then.
    bool LoadJobHeader();
    // The header of the last job written; a failed write is reported.
    bool SaveJobHeader();

    // When Changed: "Do you wish to save changes?" (Yes, No, Cancel); Yes
    // runs Save. False for Cancel and for a save that failed.
    bool QuerySaveChanges(bool Changed, const std::function<bool()>& Save);

    // The user guide opened with the desktop's viewer, or the message that
    // it is missing.
    void OpenHelpGuide();
    // Starts ExeName ("LUMORA.EXE") of the program folder, not waited
    // for; a missing program or a failed start is reported. Nothing for an
    // empty name.
    void StartProgramAtClose(const QString& ExeName);

    void ShowRecentJobs(QAction* Separator, const std::array<QAction*, 10>& Items) const;

    // The pending edit committed and the focus parked around a command.
    WorkProgramCommandFocus Focus;

private:
    QString m_systemPath;
    TLumoraSystemData& m_systemData;
    TLumoraClientdata& m_clientData;
    TKELVRAPrinter* m_printer;
    int m_vanrUserID;
    bool m_inOffice;
};
