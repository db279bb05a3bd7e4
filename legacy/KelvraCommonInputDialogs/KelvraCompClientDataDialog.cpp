/*
 * Runs the Job Details dialog on the caller's job record and settings, and reports failures of the
 * job file copy. FormShow fills the fields from the record; OkBtnClick sends them back through
 * StoreJobDetails and then updates the job table with writeJobTable. A new job also gets its file
 * name, has old files of that name deleted and is saved here, while an existing job is changed in
 * memory. JobDetailsChangedFlag is shared by the whole library and tells the caller whether the
 * record differs from what was loaded. The five client frames work on the same record as the
 * dialog.
 */
#include "legacy/KelvraCommonInputDialogs/KelvraCompClientDataDialog.h"

#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"
#include "legacy/KelvraCommonInputDialogs/JobTable.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompSetClientDataDialog.h"
#include "legacy/KelvraCommonInputDialogs/f_KelvraCompClientDetails.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "core/text/SafeFileName.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace KelvraCommonInputDialogs {

using KelvraCompString::KelvraDateToStr;
using KelvraCompString::Kelvrastrtodate;

namespace {

// Stands in a date field for a date that is not set. pickDate and StoreJobDetails compare against
// exactly this text before they parse a date, so it must never look like a date.
const QString Unknown = QStringLiteral("Unknown");

// The lines are joined with nothing between them: "Two" and "storeys" on separate lines become
// "Twostoreys". StoreJobDetails uses the result both for the comparison and for the record, so the
// two agree.
QString joinedLines(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(u'\n').join(QString());
}

// Day and month are not padded, the year has at least four digits: 5 March 2024 gives "5/3/2024".
// StoreJobDetails parses this text again with Kelvrastrtodate, so the order day, month, year
// matters.
QString shortDate(TDateTime date)
{
    const QDate d = DateTimeValue::toDate(date);
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString projectTypeFile(const QString& DataFolder)
{
    return FrontDataBaseFile(DataFolder);
}

} // namespace

// The record and the settings are the caller's objects and must outlive the dialog. Widgets are
// built first, then the lists are filled and the signals connected, and FormShow comes last
// because it needs all of these.
TClientDataDlg::TClientDataDlg(TClientData& ClientData, TKelvraSystemData& Settings, bool NewJob,
                               const QString& DataFolder, const LegacyDialogs::DialogHost& Host, QWidget* parent)
    : QDialog(parent), m_clientData(ClientData), m_settings(Settings), m_newJob(NewJob), m_dataFolder(DataFolder),
      m_host(Host)
{
    setObjectName(QStringLiteral("ClientDataDlg"));
    setWindowTitle(QStringLiteral("Job Details"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(797, 561);
    auto* grid = new QGridLayout(this);

    auto* top = new QFormLayout;
    RefEdit = new QLineEdit(this);
    RefEdit->setToolTip(QStringLiteral("Key in a Project reference number here"));
    top->addRow(QStringLiteral("Reference no."), RefEdit);
    cbProjectType = new QComboBox(this);
    cbProjectType->setEditable(true);
    cbProjectType->setToolTip(QStringLiteral("Use Set > Project Type from min menu to add/Amend Project types"));
    top->addRow(QStringLiteral("Project type"), cbProjectType);
    grid->addLayout(top, 0, 0);

    PageControlDetails = new QTabWidget(this);
    PageControlDetails->setToolTip(QStringLiteral("Select the client & practitioner details here"));
    // The member pointer is passed by reference so that the lambda can set it. The order of the
    // calls below fixes the tab indexes 0 to 4, on which PageControlDetailsChange relies.
    const auto frame = [&](TFrameKelvraCompClientDetails*& f, const char* name, const QString& tab) {
        f = new TFrameKelvraCompClientDetails(PageControlDetails);
        f->setObjectName(QString::fromLatin1(name));
        PageControlDetails->addTab(f, tab);
    };
    frame(FrameClientDetails, "FrameClientDetails", QStringLiteral("Client"));
    frame(FrameArchitectDetails, "FrameArchitectDetails", QStringLiteral("Architect"));
    frame(FrameBuilderDetails, "FrameBuilderDetails", QStringLiteral("Builder"));
    frame(FrameBuildingSurveyorDetails, "FrameBuildingSurveyorDetails", QStringLiteral("Building Surveyor"));
    frame(FrameGeologistDetails, "FrameGeologistDetails", QStringLiteral("Geologist"));
    grid->addWidget(PageControlDetails, 1, 0, 3, 1);

    auto* job = new QGroupBox(QStringLiteral(" Job "), this);
    auto* jobLayout = new QVBoxLayout(job);
    auto* jobForm = new QFormLayout;
    JobEdit = new QLineEdit(job);
    JobEdit->setToolTip(QStringLiteral("These details will appear on each page of the computaions"));
    jobForm->addRow(QStringLiteral("Job title"), JobEdit);
    jobLayout->addLayout(jobForm);
    // The address fields sit on a panel of their own so that ClientJobAddressSameClick can hide
    // them in one step.
    PanelJobAddress = new QWidget(job);
    auto* address = new QFormLayout(PanelJobAddress);
    JobAddEdit = new QLineEdit(PanelJobAddress);
    address->addRow(QStringLiteral("Address line 1"), JobAddEdit);
    JobAdd2Edit = new QLineEdit(PanelJobAddress);
    address->addRow(QStringLiteral("Address line 2"), JobAdd2Edit);
    JobSuburbEdit = new QLineEdit(PanelJobAddress);
    address->addRow(QStringLiteral("Town / suburb"), JobSuburbEdit);
    JobStateComboBox = new QComboBox(PanelJobAddress);
    JobStateComboBox->setEditable(true);
    address->addRow(QStringLiteral("State"), JobStateComboBox);
    JobPostCodeEdit = new QLineEdit(PanelJobAddress);
    address->addRow(QStringLiteral("Post code"), JobPostCodeEdit);
    JobMapEdit = new QLineEdit(PanelJobAddress);
    address->addRow(QStringLiteral("Map"), JobMapEdit);
    jobLayout->addWidget(PanelJobAddress);
    grid->addWidget(job, 0, 1, 2, 1);

    auto* status = new QFormLayout;
    cbJobStatus = new QComboBox(this);
    cbJobStatus->setEditable(true);
    // Filling an empty combo box selects its first entry, and unlike the state and project type
    // lists this one is not reset, so a new job starts as "Not Started".
    cbJobStatus->addItems({QStringLiteral("Not Started"), QStringLiteral("In Progress"), QStringLiteral("Completed"),
                           QStringLiteral("On Hold"), QStringLiteral("Deferred"), QStringLiteral("Canceled")});
    status->addRow(QStringLiteral("Job status"), cbJobStatus);
    JobInvoiceNumberEdit = new QLineEdit(this);
    status->addRow(QStringLiteral("Job invoice number"), JobInvoiceNumberEdit);
    // The field is read-only, so its text comes from FormShow or pickDate and not from the
    // keyboard. That keeps unparsable text away from StoreJobDetails.
    const auto dateRow = [&](QLineEdit*& edit, QToolButton*& button, const QString& label) {
        auto* row = new QHBoxLayout;
        edit = new QLineEdit(this);
        edit->setReadOnly(true);
        row->addWidget(edit);
        button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        row->addWidget(button);
        status->addRow(label, row);
    };
    dateRow(JobDueDateEdit, btnJobDueDate, QStringLiteral("Job due date"));
    dateRow(JobCompletionDateEdit, btnJobCompletionDate, QStringLiteral("Job completion date"));
    JobFirstCreatedEdit = new QLineEdit(this);
    JobFirstCreatedEdit->setReadOnly(true);
    status->addRow(QStringLiteral("Job First Created"), JobFirstCreatedEdit);
    ClientJobAddressSame = new QCheckBox(QStringLiteral("Job Address and Client Address are the Same"), this);
    status->addRow(ClientJobAddressSame);
    auto* photo = new QHBoxLayout;
    JobPhotoPathEdit = new QLineEdit(this);
    JobPhotoPathEdit->setToolTip(QStringLiteral("Add the path to a relevant photo"));
    photo->addWidget(JobPhotoPathEdit);
    sbSelectPhoto = new QToolButton(this);
    sbSelectPhoto->setText(QStringLiteral("..."));
    photo->addWidget(sbSelectPhoto);
    status->addRow(QStringLiteral("Photo path"), photo);
    grid->addLayout(status, 2, 1);

    auto* briefs = new QFormLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setToolTip(
        QStringLiteral("Type in a project brief - This information can then be included on the documents."));
    briefs->addRow(QStringLiteral("Brief"), Memo1);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setToolTip(QStringLiteral("This decription can be included on project documents"));
    briefs->addRow(QStringLiteral("Brief 2"), Memo2);
    grid->addLayout(briefs, 3, 1);
    TVeskCommonDataModuleUnit::current().attachLiveSpelling(Memo1->document());
    TVeskCommonDataModuleUnit::current().attachLiveSpelling(Memo2->document());

    auto* buttons = new QHBoxLayout;
    AddClientDetailsBtn = new QPushButton(QStringLiteral("Add Client Detail to List"), this);
    EditClientDetailsBtn = new QPushButton(QStringLiteral("Edit List Of Client Details"), this);
    btnSpellCheck = new QPushButton(QStringLiteral("ABC"), this);
    btnSpellCheck->setToolTip(QStringLiteral("Click to check the spelling of data entered."));
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setToolTip(QStringLiteral("|Do not accept changes to this window"));
    for (QPushButton* b : {AddClientDetailsBtn, EditClientDetailsBtn, btnSpellCheck})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // form creation
    JobStateComboBox->addItems(StateNames());
    // Adding the items selected the first state; -1 clears this, so that a job without a state
    // does not seem to have one.
    JobStateComboBox->setCurrentIndex(-1);
    QStringList types = SectionKeys(projectTypeFile(m_dataFolder), QStringLiteral("Project Type"));
    // Without regard to case "beam" comes before "Column"; a plain sort would put the capital
    // letter first.
    types.sort(Qt::CaseInsensitive);
    cbProjectType->addItems(types);
    cbProjectType->setCurrentIndex(-1);

    // The tabs were added before this connection, so the slot does not run for the first tab and
    // the two list buttons keep their general captions until the user changes tabs.
    connect(PageControlDetails, &QTabWidget::currentChanged, this, &TClientDataDlg::PageControlDetailsChange);
    connect(AddClientDetailsBtn, &QPushButton::clicked, this, &TClientDataDlg::AddClientDetailsBtnClick);
    connect(EditClientDetailsBtn, &QPushButton::clicked, this, &TClientDataDlg::EditClientDetailsBtnClick);
    connect(ClientJobAddressSame, &QCheckBox::toggled, this, &TClientDataDlg::ClientJobAddressSameClick);
    connect(btnJobDueDate, &QToolButton::clicked, this, &TClientDataDlg::btnJobDueDateClick);
    connect(btnJobCompletionDate, &QToolButton::clicked, this, &TClientDataDlg::btnJobCompletionDateClick);
    connect(sbSelectPhoto, &QToolButton::clicked, this, &TClientDataDlg::sbSelectPhotoClick);
    connect(btnSpellCheck, &QPushButton::clicked, this, &TClientDataDlg::btnSpellCheckClick);
    connect(OkBtn, &QPushButton::clicked, this, &TClientDataDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

// Hands the record to the frames and fills the dialog's own fields. It runs once, from the
// constructor, after the combo boxes have their lists.
void TClientDataDlg::FormShow()
{
    // These texts are keys of the kept name lists, not captions: EditClientDetailsBtnClick passes
    // them on as the role. The blank at the end of "Architect " belongs to the key, so it must not
    // be trimmed.
    const std::pair<TFrameKelvraCompClientDetails*, QString> frames[] = {
        {FrameClientDetails, QStringLiteral("Client")},
        {FrameArchitectDetails, QStringLiteral("Architect ")},
        {FrameBuilderDetails, QStringLiteral("Builder")},
        {FrameBuildingSurveyorDetails, QStringLiteral("BuildingSurveyor")},
        {FrameGeologistDetails, QStringLiteral("Geologist")}};
    for (const auto& [frame, role] : frames) {
        frame->RoleText = role;
        frame->DataFolder = m_dataFolder;
        frame->ClientData = &m_clientData;
        frame->NewJob = m_newJob;
        frame->Host = m_host;
        // LoadDetails comes after the assignments because the frame has its role, folder, record
        // and host only from then on.
        frame->LoadDetails();
    }
    // The fields of a new job stay as the constructor left them; whatever the record already holds
    // is not shown in them.
    if (m_newJob) {
        JobFirstCreatedEdit->setText(Unknown);
        JobDueDateEdit->setText(Unknown);
        JobCompletionDateEdit->setText(Unknown);
        return;
    }
    const TClientRecord& r = m_clientData.ClientRec;
    JobEdit->setText(r.Job);
    JobAddEdit->setText(r.JobAddress);
    JobAdd2Edit->setText(r.JobAddress2);
    JobSuburbEdit->setText(r.JobSuburb);
    JobStateComboBox->setEditText(r.JobState);
    JobPostCodeEdit->setText(r.JobPostCode);
    ClientJobAddressSame->setChecked(r.ClientJobSameAddress);
    // Called directly because toggled is sent only when the state changes: for a record with the
    // box unticked, setChecked(false) sends nothing.
    ClientJobAddressSameClick();
    RefEdit->setText(r.RefNo);
    Memo1->setPlainText(r.Brief);
    Memo2->setPlainText(r.Brief2);
    // A stored date of 0.0 means no date and is shown as Unknown.
    const auto date = [](TDateTime d) { return d != 0.0 ? KelvraDateToStr(d) : Unknown; };
    JobFirstCreatedEdit->setText(date(r.JobCreated));
    JobDueDateEdit->setText(date(r.JobDueDate));
    JobCompletionDateEdit->setText(date(r.JobCompletionDate));
    cbJobStatus->setEditText(r.JobStatus);
    JobInvoiceNumberEdit->setText(r.JobInvoiceNumber);
    JobMapEdit->setText(r.JobAddressMap);
    JobPhotoPathEdit->setText(r.JobPhotoPath);
    cbProjectType->setEditText(r.ProjectType);
}

// Null when no tab is current or the page is of another type, so callers check the result.
TFrameKelvraCompClientDetails* TClientDataDlg::activeFrame() const
{
    return qobject_cast<TFrameKelvraCompClientDetails*>(PageControlDetails->currentWidget());
}

void TClientDataDlg::PageControlDetailsChange()
{
    // Indexed by tab number, so the order must follow the tabs built in the constructor. The words
    // differ from the tab titles: tab 3 gives "Add Surveyor Details to List".
    static const QString words[] = {QStringLiteral("Client"), QStringLiteral("Architect"),
                                    QStringLiteral("Builder"), QStringLiteral("Surveyor"),
                                    QStringLiteral("Geologist")};
    const int tab = PageControlDetails->currentIndex();
    // The index is -1 when no tab is current, and it must not reach the array.
    if (tab < 0 || tab > 4)
        return;
    AddClientDetailsBtn->setText(QStringLiteral("Add ") + words[tab] + QStringLiteral(" Details to List"));
    EditClientDetailsBtn->setText(QStringLiteral("Edit List Of ") + words[tab] + QStringLiteral(" Details"));
}

void TClientDataDlg::AddClientDetailsBtnClick()
{
    if (TFrameKelvraCompClientDetails* frame = activeFrame())
        frame->AddDetailsToList();
}

void TClientDataDlg::EditClientDetailsBtnClick()
{
    TFrameKelvraCompClientDetails* frame = activeFrame();
    if (!frame)
        return;
    // A copy is changed so that the list dialog opens above this one while m_host keeps its own
    // parent.
    LegacyDialogs::DialogHost host = m_host;
    host.parent = this;
    // The names are read again only when the list dialog was closed with its Close button.
    if (ShowSetClientDataDlg(host, m_settings, m_dataFolder, frame->cbName->currentText(), frame->RoleText))
        frame->ReloadNameList();
}

void TClientDataDlg::ClientJobAddressSameClick()
{
    PanelJobAddress->setVisible(!ClientJobAddressSame->isChecked());
}

// Shared by both date buttons. An unset date goes to the picker as 0.0; when the picker is
// cancelled the text stays as it was. The record itself is not touched until OK.
void TClientDataDlg::pickDate(QLineEdit* Edit)
{
    TDateTime date = Edit->text() == Unknown ? 0.0 : Kelvrastrtodate(Edit->text());
    LegacyDialogs::DialogHost host = m_host;
    host.parent = this;
    // The namespace is needed because inside the class the plain name finds this method.
    if (KelvraCommonInputDialogs::pickDate(host, date))
        Edit->setText(shortDate(date));
}

void TClientDataDlg::btnJobDueDateClick()
{
    pickDate(JobDueDateEdit);
}

void TClientDataDlg::btnJobCompletionDateClick()
{
    pickDate(JobCompletionDateEdit);
}

void TClientDataDlg::sbSelectPhotoClick()
{
    static const QString filter = QStringLiteral(
        "Bitmap Files(*.bmp)|*.bmp|JPEG(*.JPG;*.JPEG;*JPE;*.JFIF)|*.JPG;*.JPEG;*JPE;*.JFIF|GIF(*.GIF)|*.GIF|"
        "TIFF(*.TIF;*.TIFF)|*.TIF;*.TIFF|PNG(*.PNG)|*.PNG|ICO(*.ICO)|*.ICO|Metafiles (*.wmf)|*.wmf|"
        "All Picture Files|*.bmp;*.JPG;*.JPEG;*JPE;*.JFIF;*.GIF;*.TIF;*.TIFF;*.PNG;*.ICO;*.wmf");
    const QString file = promptOpenFile(this, m_dataFolder, JobPhotoPathEdit->text(), filter);
    // An empty result means that no file was chosen, and the path already entered is kept.
    if (!file.isEmpty())
        JobPhotoPathEdit->setText(file);
}

// Checks the title, address, briefs and all five frames as one sequence, so Start and Stop must
// enclose them all. The button asks for an end message; OkBtnClick does not, since it carries on
// by itself.
void TClientDataDlg::SpellCheckFields(bool EndMessage)
{
    TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
    spelling.setEndMessage(EndMessage ? TVeskCommonDataModuleUnit::EndMessage::UnlessCanceled
                                      : TVeskCommonDataModuleUnit::EndMessage::Never);
    spelling.StartSequenceCheck();
    for (QLineEdit* edit : {JobEdit, JobAddEdit, JobAdd2Edit, JobSuburbEdit})
        spelling.CheckWinControl(edit);
    spelling.CheckWinControl(Memo1);
    spelling.CheckWinControl(Memo2);
    for (TFrameKelvraCompClientDetails* frame : {FrameClientDetails, FrameArchitectDetails, FrameBuilderDetails,
                                                 FrameBuildingSurveyorDetails, FrameGeologistDetails})
        frame->SpellCheck(spelling);
    spelling.StopSequenceCheck();
    // The spelling module is shared with other dialogs, so the end message is put back to Never.
    spelling.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::Never);
}

void TClientDataDlg::btnSpellCheckClick()
{
    SpellCheckFields(true);
}

// Works in two steps whose order matters: first the fields are compared with the record, then they
// are written into it. Comparing after the writing would find no difference. The job is changed in
// memory only; saving is up to the caller.
void TClientDataDlg::StoreJobDetails()
{
    TClientRecord& r = m_clientData.ClientRec;
    const QString brief = joinedLines(Memo1);
    const QString brief2 = joinedLines(Memo2);
    // A field showing Unknown never counts as a change and is not parsed; otherwise the parsed
    // text is compared with the stored date.
    const bool dueChange =
        JobDueDateEdit->text() != Unknown && r.JobDueDate != Kelvrastrtodate(JobDueDateEdit->text());
    const bool completionChange = JobCompletionDateEdit->text() != Unknown &&
                                  r.JobCompletionDate != Kelvrastrtodate(JobCompletionDateEdit->text());
    bool changed = false;
    // The frames compare themselves with the record, and the loop stops asking once one of them
    // reports a change.
    for (TFrameKelvraCompClientDetails* frame : {FrameClientDetails, FrameBuilderDetails, FrameArchitectDetails,
                                                 FrameBuildingSurveyorDetails, FrameGeologistDetails})
        changed = changed || frame->DetailsChanged();
    changed = changed || r.Job != JobEdit->text() || r.JobAddress != JobAddEdit->text() ||
              r.JobAddress2 != JobAdd2Edit->text() || r.JobSuburb != JobSuburbEdit->text() ||
              r.JobState != JobStateComboBox->currentText() || r.JobPostCode != JobPostCodeEdit->text() ||
              r.ClientJobSameAddress != ClientJobAddressSame->isChecked() || r.RefNo != RefEdit->text() ||
              r.Brief != brief || r.Brief2 != brief2 || r.JobAddressMap != JobMapEdit->text() ||
              r.JobPhotoPath != JobPhotoPathEdit->text() || r.ProjectType != cbProjectType->currentText() ||
              r.JobStatus != cbJobStatus->currentText() || dueChange || completionChange ||
              r.JobInvoiceNumber != JobInvoiceNumberEdit->text();
    // The flag is only raised here, never lowered, so an earlier change that is still unsaved is
    // not forgotten when this pass finds nothing.
    if (changed)
        JobDetailsChangedFlag() = true;
    // The frames store first because the branch below copies the client's address out of the
    // record. In the other order the job would get the client address from before this edit.
    for (TFrameKelvraCompClientDetails* frame : {FrameClientDetails, FrameArchitectDetails, FrameBuilderDetails,
                                                 FrameBuildingSurveyorDetails, FrameGeologistDetails})
        frame->StoreDetails();
    // With the box ticked the hidden job address fields are ignored, and the job receives a copy
    // of the client's address, map reference included.
    if (ClientJobAddressSame->isChecked()) {
        r.JobAddress = r.ClientAddress;
        r.JobAddress2 = r.ClientAddress2;
        r.JobSuburb = r.ClientSuburb;
        r.JobState = r.ClientState;
        r.JobPostCode = r.ClientPostCode;
        r.JobAddressMap = r.ClientAddressMap;
    } else {
        r.JobAddress = JobAddEdit->text();
        r.JobAddress2 = JobAdd2Edit->text();
        r.JobSuburb = JobSuburbEdit->text();
        r.JobState = JobStateComboBox->currentText();
        r.JobPostCode = JobPostCodeEdit->text();
        r.JobAddressMap = JobMapEdit->text();
    }
    r.Job = JobEdit->text();
    r.RefNo = RefEdit->text();
    r.ClientJobSameAddress = ClientJobAddressSame->isChecked();
    r.Brief = brief;
    r.Brief2 = brief2;
    r.JobStatus = cbJobStatus->currentText();
    r.JobInvoiceNumber = JobInvoiceNumberEdit->text();
    // Unknown leaves the record's date as it is and does not set it to zero.
    if (JobDueDateEdit->text() != Unknown)
        r.JobDueDate = Kelvrastrtodate(JobDueDateEdit->text());
    if (JobCompletionDateEdit->text() != Unknown)
        r.JobCompletionDate = Kelvrastrtodate(JobCompletionDateEdit->text());
    r.ProjectType = cbProjectType->currentText();
    r.JobPhotoPath = JobPhotoPathEdit->text();
}

// The table finds a job by the settings' last file name, which serves as JobTitle. For a new job
// PutLastFileDetails must therefore have run before this. Without a table in the data folder there
// is nothing to do.
void TClientDataDlg::writeJobTable()
{
    if (!JobTable::Exists(m_dataFolder))
        return;
    QString error;
    bool ok = true;
    if (m_newJob) {
        ok = JobTable::AppendJob(m_dataFolder, m_settings.GetLastFileName(), m_settings.GetLastDataPath(),
                                 m_clientData, &error);
    } else {
        // A job that has no record in the table is no error: EditJob then returns true with found
        // false, and no message appears.
        bool found = false;
        ok = JobTable::EditJob(m_dataFolder, m_settings.GetLastFileName(), m_clientData, found, &error);
    }
    // A failure is reported but not passed back, so OkBtnClick closes the dialog all the same; the
    // job record does not depend on the table.
    if (!ok)
        newkelvrawerr::KELVRAShowMessage(error, m_host.application, m_host.screen);
}

// An early return keeps the dialog open with its entries, so the user can correct them or try
// again. Only the end of the method accepts.
void TClientDataDlg::OkBtnClick()
{
    using namespace newkelvrawerr;
    const QString reference = RefEdit->text();
    if (reference.isEmpty()) {
        KELVRAShowMessage(QStringLiteral("No reference has been entered.\nEnter a reference before continuing."),
                          m_host.application, m_host.screen);
        return;
    }
    // Spelling comes before storing, so that the corrected text is what reaches the record.
    if (m_settings.GetdoSpellCheck())
        SpellCheckFields(false);
    if (!m_newJob) {
        StoreJobDetails();
    } else {
        // The reference only suggests the file name, and may hold characters a file name cannot;
        // the name chosen in the prompt is the one that counts.
        const QString file = promptSaveFile(this, m_settings.GetLastDataPath(),
                                            SafeFileName::MakeSafeFileName(reference), QStringLiteral("*.KJX|*.KJX"));
        if (file.isEmpty())
            return;
        const QFileInfo chosen(file);
        // absolutePath ends without a separator, while folders in this library are expected to end
        // with one: "C:/Jobs" becomes "C:/Jobs/".
        const QString path = chosen.absolutePath() + QLatin1Char('/');
        QString name = chosen.fileName();
        const qsizetype dot = name.lastIndexOf(u'.');
        // Only the last extension is cut: "House.2.KJX" gives "House.2". A name whose only dot
        // comes first, such as ".KJX", is kept whole so that it does not become empty.
        if (dot > 0)
            name.truncate(dot);
        const QString question = NewJobOverwriteQuestion(path, name);
        // An empty question means there is nothing to confirm. Any answer other than Yes returns
        // before a file is deleted.
        if (!question.isEmpty() &&
            KELVRAMessageDlg(question, mtWarning, mbYes | mbNo, 0, m_host.application, m_host.screen) != mrYes)
            return;
        QString error;
        // Old files of that name go before the new job is saved, so that none of them ends up in
        // the new job's file set. If this fails, settings and record are still unchanged.
        if (!DeleteJobFiles(path, name, &error)) {
            KELVRAShowMessage(error, m_host.application, m_host.screen);
            return;
        }
        // Must come before Save and writeJobTable, which take folder and name from the settings.
        m_settings.PutLastFileDetails(path, name);
        m_clientData.PutJobCreated(DateTimeValue::fromDate(QDate::currentDate()));
        StoreJobDetails();
        // When saving fails the dialog stays open and the job table is not written, but the
        // settings and the record already hold the new values.
        if (!m_clientData.Save(m_settings.GetLastDataPath(), m_settings.GetLastFileName())) {
            KELVRAShowMessage(m_clientData.lastError(), m_host.application, m_host.screen);
            return;
        }
        // StoreJobDetails will normally have raised the flag; the job has just been saved, so
        // there is no unsaved change left.
        JobDetailsChangedFlag() = false;
    }
    writeJobTable();
    accept();
}

bool ShowClientDataDlg(const LegacyDialogs::DialogHost& Host, TClientData& ClientData, TKelvraSystemData& Settings,
                       bool NewJob, bool& Changed, const QString& DataFolder)
{
    bool ok = false;
    try {
        ok = LegacyDialogs::ShowHostedDialog<TClientDataDlg>(
            Host, QStringLiteral("Job Details"),
            [&](QWidget* owner) {
                return std::make_unique<TClientDataDlg>(ClientData, Settings, NewJob, DataFolder, Host, owner);
            },
            [](TClientDataDlg&) {});
    } catch (...) {
        // Changed is filled before the exception goes on, so the caller learns of details already
        // stored even when the dialog fails.
        Changed = JobDetailsChangedFlag();
        throw;
    }
    Changed = JobDetailsChangedFlag();
    return ok;
}

// Gives the result to C++ callers and also shows the reason for a failure, so they need no message
// of their own.
bool SaveKelvraFilesAs(const LegacyDialogs::DialogHost& Host, const QString& SourceFolder,
                       const QString& SourceName, const QString& TargetFolder, const QString& TargetName)
{
    QString error;
    if (CopyJobFileSet(SourceFolder, SourceName, TargetFolder, TargetName, &error))
        return true;
    newkelvrawerr::KELVRAShowMessage(error, Host.application, Host.screen);
    return false;
}

// The export of the same name calls this, so the definition is needed although it does nothing.
void MergeJobs(const QString&) {}

} // namespace KelvraCommonInputDialogs
