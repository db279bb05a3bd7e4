#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TClientData;
class TKelvraSystemData;

namespace KelvraCommonInputDialogs {

class TFrameKelvraCompClientDetails;

// "Job Details": the client and four practitioners, the job title,
// address, reference, briefs, status, dates, project type and photo of a
// member-design job. For a new job OK also chooses the job's file name,
// clears the old files of that name and writes the job details file; for
// every job the details go into the data folder's job table when it exists.
class TClientDataDlg : public QDialog
{
    Q_OBJECT

public:
    TClientDataDlg(TClientData& ClientData, TKelvraSystemData& Settings, bool NewJob, const QString& DataFolder,
                   const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    QLineEdit* RefEdit = nullptr;
    QComboBox* cbProjectType = nullptr;
    QTabWidget* PageControlDetails = nullptr;
    TFrameKelvraCompClientDetails* FrameClientDetails = nullptr;
    TFrameKelvraCompClientDetails* FrameArchitectDetails = nullptr;
    TFrameKelvraCompClientDetails* FrameBuilderDetails = nullptr;
    TFrameKelvraCompClientDetails* FrameBuildingSurveyorDetails = nullptr;
    TFrameKelvraCompClientDetails* FrameGeologistDetails = nullptr;
    QLineEdit* JobEdit = nullptr;
    QWidget* PanelJobAddress = nullptr;
    QLineEdit* JobAddEdit = nullptr;
    QLineEdit* JobAdd2Edit = nullptr;
    QLineEdit* JobSuburbEdit = nullptr;
    QComboBox* JobStateComboBox = nullptr;
    QLineEdit* JobPostCodeEdit = nullptr;
    QLineEdit* JobMapEdit = nullptr;
    QComboBox* cbJobStatus = nullptr;
    QLineEdit* JobInvoiceNumberEdit = nullptr;
    QLineEdit* JobDueDateEdit = nullptr;
    QLineEdit* JobCompletionDateEdit = nullptr;
    QToolButton* btnJobDueDate = nullptr;
    QToolButton* btnJobCompletionDate = nullptr;
    QLineEdit* JobFirstCreatedEdit = nullptr;
    QCheckBox* ClientJobAddressSame = nullptr;
    QLineEdit* JobPhotoPathEdit = nullptr;
    QToolButton* sbSelectPhoto = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* AddClientDetailsBtn = nullptr;
    QPushButton* EditClientDetailsBtn = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormShow();
    void PageControlDetailsChange();
    void AddClientDetailsBtnClick();
    void EditClientDetailsBtnClick();
    void ClientJobAddressSameClick();
    void btnJobDueDateClick();
    void btnJobCompletionDateClick();
    void sbSelectPhotoClick();
    void btnSpellCheckClick();
    void OkBtnClick();
    // Compares the fields with the job's details (setting the changed flag
    // when they differ) and stores them.
    void StoreJobDetails();

    TFrameKelvraCompClientDetails* activeFrame() const;

private:
    void SpellCheckFields(bool EndMessage);
    void pickDate(QLineEdit* Edit);
    void writeJobTable();

    TClientData& m_clientData;
    TKelvraSystemData& m_settings;
    bool m_newJob = false;
    QString m_dataFolder;
    LegacyDialogs::DialogHost m_host;
};

// True when closed with OK; Changed receives the library's changed flag
// whatever the outcome.
bool ShowClientDataDlg(const LegacyDialogs::DialogHost& Host, TClientData& ClientData, TKelvraSystemData& Settings,
                       bool NewJob, bool& Changed, const QString& DataFolder);

// The job file set of the source copied to the target (see
// CopyJobFileSet); a failure is shown through the message helpers.
bool SaveKelvraFilesAs(const LegacyDialogs::DialogHost& Host, const QString& SourceFolder,
                       const QString& SourceName, const QString& TargetFolder, const QString& TargetName);

// Kept for the hosts that call it; it changes nothing.
void MergeJobs(const QString& Path);

} // namespace KelvraCommonInputDialogs
