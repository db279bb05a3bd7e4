/*
 * Decides what a job can print and hands the choice to a report pipeline. FormShow loads the job's
 * front data if Create has not, then sets the item states from the files found beside the job and
 * fills the marks grid from the member file. Clicks change three shared states: the items, the
 * grid rows and the template lists, the last being written through to the front data at once.
 * Print saves the front data, checks the selection, copies everything into one request and passes
 * it on. Close puts the standard templates back as Create found them. Create or FormShow must run
 * before the template, check and print methods, since these use the front data without testing for
 * it.
 */
#include "legacy/KelvraCompOutPutDialogs/PrintReportRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileMaintenance.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace KelvraCompOutPutDialogs {

namespace {

// The older family's member files carry no material code.
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;
// Put before an ancillary mark in the grid. ClickCell and SelectAllComps know such a row only by
// this prefix and leave its comps switch alone.
const QString Ancillary = QStringLiteral("~");

// What the grid needs from one member record. readMarks fills it by position, so the order of the
// fields matters: swapping the two print flags here would still compile but exchange the columns.
struct MarkFlags {
    bool sched = false;
    bool comps = false;
    bool importFrame = false;
    TDateTime lastEdited = 0;
};

// Every live mark of the member file read once; none without a file.
QHash<QString, MarkFlags> readMarks(const QString& path, const QString& name, const MessageHost& host)
{
    // Keyed by the mark's text. If two live records gave the same text, the later one would
    // replace the earlier.
    QHash<QString, MarkFlags> marks;
    if (!QFileInfo::exists(path + name + QStringLiteral(".NBM")))
        return marks;
    KelvraCompMemberDataTransfer::ForEachLiveMark(AnyCode, path, name, host, [&](const TBeamDetails& record) {
        marks.insert(record.BM_Mark.toQString(),
                     MarkFlags{record.PrintToSched, record.PrintToComps, record.ImportFrame,
                               record.DateMarkLastEdited});
    });
    return marks;
}

// Pairs each template found in the folder with whether its name is in toPrint. Names are sorted
// without regard to case, but the match with toPrint is exact, case included. A name in toPrint
// that the folder does not give gets no item.
QList<PrintReportRules::TemplateItem> templatesOf(const QString& folder, const QStringList& toPrint)
{
    QStringList names;
    TKELVRAPageLayout::GetAllTemplates(folder, names);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<PrintReportRules::TemplateItem> items;
    for (const QString& n : names)
        items.append({n, toPrint.contains(n)});
    return items;
}

// Copies the names out of the front data, the extra list when extra is true and the standard list
// otherwise. Being a copy, it stays valid when the front data's own list is cleared later.
QStringList frontList(const TKelvraFrontData& front, bool extra)
{
    QStringList list;
    const int count = extra ? front.GetNumberOfExtraTemplatesToPrint() : front.GetNumberOfTemplatesToPrint();
    for (int i = 0; i < count; ++i)
        list.append(extra ? front.GetExtraTemplatestoPrint(i) : front.GetTemplatestoPrint(i));
    return list;
}

// The pipeline used when no other has been set. It prints nothing: it shows a message over the
// host given in the request and returns false, which Print passes on to its caller.
class MissingPipeline final : public ReportPipeline
{
public:
    bool PrintReport(const PrintReportRequest& Request) override
    {
        newkelvrawerr::KELVRAShowMessage(PrintReportMessages::PipelineMissing, Request.Host.application,
                                         Request.Host.screen);
        return false;
    }
};

} // namespace

// An invalid date gives an empty text.
QString ShownDate(const QDate& Date)
{
    return Date.isValid() ? Date.toString(QStringLiteral("d/M/yyyy")) : QString();
}

// The three settings objects are held by reference and must outlive this object. The job's path
// and name are copied here, so a later change of the last file in the settings does not move this
// object to another job. The front data stays null until Create.
PrintReportRules::PrintReportRules(TKelvraSystemData& Settings, TClientData& JobDetails, TSystemData& SystemSettings,
                                   const QString& SystemPath, const QString& DataBaseSystemPath, bool AutoSelect,
                                   const LegacyDialogs::DialogHost& Host) :
    m_settings(Settings),
    m_job(JobDetails),
    m_system(SystemSettings),
    m_systemPath(SystemPath),
    m_dataBasePath(DataBaseSystemPath),
    m_jobPath(Settings.GetLastDataPath()),
    m_jobName(Settings.GetLastFileName()),
    m_autoSelect(AutoSelect),
    m_host(Host),
    m_pipeline(DefaultReportPipeline())
{
}

// Defined here and not in the header because the unique_ptr to the front data needs the complete
// class to delete it, and the header only declares that class.
PrintReportRules::~PrintReportRules() = default;

// Takes ownership. A null pipeline is accepted, as Print then falls back to the default one.
void PrintReportRules::SetPipeline(std::unique_ptr<ReportPipeline> Pipeline)
{
    m_pipeline = std::move(Pipeline);
}

// Call it before FormShow: the flag set here stops FormShow from asking the printer object, and
// the PDF printer list is built there from the names given.
void PrintReportRules::SetPrinters(const QStringList& Installed, const QString& Current, bool Landscape)
{
    m_installed = Installed;
    m_currentPrinter = Current;
    m_landscape = Landscape;
    m_printersSet = true;
}

// Path, name and extension are joined as they are, so the path must end with its separator and the
// extension must bring its dot.
bool PrintReportRules::JobFileExists(const QString& Extension) const
{
    return QFileInfo::exists(m_jobPath + m_jobName + Extension);
}

void PrintReportRules::Create()
{
    m_front = std::make_unique<TKelvraFrontData>();
    m_front->Load(m_jobPath, m_jobName);
    // Kept for Close, which restores this list whatever was ticked in between.
    m_saveTemplatesToPrint = frontList(*m_front, false);
}

void PrintReportRules::FormShow()
{
    if (!m_front)
        Create();
    fillTemplates();

    const bool members = JobFileExists(QStringLiteral(".NBM"));
    // Each opening starts afresh: all items unchecked, disabled and visible, so nothing is left
    // over from an earlier FormShow.
    for (ItemState& s : m_items)
        s = ItemState{};
    m_items[Wind].enabled = JobFileExists(QStringLiteral(".WND"));
    m_items[Load].enabled = JobFileExists(QStringLiteral(".LDS")) || JobFileExists(QStringLiteral(".3LDS"));
    m_items[Schedule].enabled = members;
    // The member file is searched for frames only when it exists.
    m_items[ImportedFrame].enabled =
        members && KelvraCompMemberDataTransfer::GetFrameExistsInFile(m_jobPath, m_jobName);
    applyFrameRule();
    // Fills both columns from the print flags stored in the member file, with no date limit.
    FillGrid(true, true, 0);
    // Must come after FillGrid, because the list is taken from the grid rows. A job whose ticked
    // comps marks are all imported frames gives an empty list, so the summary stays disabled.
    m_items[Summary].enabled = !CalculatedCompsList().isEmpty();
    m_items[DetailCalc].enabled = members;
    m_items[AllCalcs].enabled = members;
    m_items[MemberSummary].enabled = members;
    m_items[FootingCalculation].enabled = JobFileExists(QStringLiteral(".FOT"));
    m_items[FootingSchedule].enabled = JobFileExists(QStringLiteral(".FOT"));
    m_items[Slab].enabled = JobFileExists(QStringLiteral(".BDX"));
    m_items[RammedEarth].enabled = JobFileExists(QStringLiteral(".RAM"));
    m_items[Brick].enabled = JobFileExists(QStringLiteral(".BRK"));
    // The one item that is hidden, not just greyed, when its file is absent.
    m_items[Connection].visible = JobFileExists(QStringLiteral(".CON"));
    m_items[Connection].enabled = m_items[Connection].visible;

    m_handCalcEnabled = m_front->GetNumberOfTemplatesToPrint() > 0 || m_front->GetNumberOfExtraTemplatesToPrint() > 0;
    PageLetter = m_settings.GetPageLetter();
    BothSides = m_settings.GetPrintBothSideOfPage();

    if (m_autoSelect) {
        // SetItemChecked passes over disabled items, so only those whose data was found above
        // become ticked.
        for (Item i : {Wind, Load, Schedule, ImportedFrame, Summary, FootingCalculation, Slab, RammedEarth, Brick})
            SetItemChecked(i, true);
        if (m_items[ImportedFrame].checked) {
            m_items[FrameReaction].enabled = true;
            // Ticking the imported frame enables the reaction report but does not tick it, hence
            // the separate step.
            m_items[FrameReaction].checked = true;
        }
        ImportedFrameSummaryClick();
    }

    m_marksGroupVisible = members;
    m_printDate = m_settings.GetPrintDate();
    // A print date stored in the settings wins; today is only used when there is none.
    if (m_printDate.isEmpty())
        m_printDate = ShownDate(today());

    if (!m_printersSet) {
        // The printer object lists the PDF file printer as well, so a
        // machine without a PDF queue still offers one.
        try {
            TKELVRAPrinter* printer = KELVRAPrinter();
            m_installed = printer->GetPrinters();
            const int index = printer->GetPrinterIndex();
            // An index outside the list, such as -1 for no printer, gives an empty name, and the
            // orientation is then not asked for when the index is negative.
            m_currentPrinter = m_installed.value(index);
            m_landscape = index >= 0 && printer->GetOrientation() == poLandscape;
        } catch (const EPrinter&) {
            // If the printer names were already read when the exception came, they are kept and
            // still serve the PDF list below.
            m_currentPrinter.clear();
        }
    }
    m_pdfPrinters.clear();
    for (const QString& p : m_installed) {
        // A PDF printer is recognised by its name alone, in any case: one called "My pdf writer"
        // is listed.
        const QString upper = p.toUpper();
        if (upper.contains(QStringLiteral("PDF")) || upper.contains(QStringLiteral("ACROBAT")))
            m_pdfPrinters.append(p);
    }
    std::sort(m_pdfPrinters.begin(), m_pdfPrinters.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const QString stored = m_front->GetPDFPrinterName();
    // A stored printer that is no longer listed leaves the choice empty. Print then does not
    // overwrite the stored name.
    PDFPrinter = m_pdfPrinters.contains(stored) ? stored : QString();
}

void PrintReportRules::Close()
{
    if (!m_front)
        return;
    // Only the standard templates are put back. Changes to the extra templates and the
    // certification date are saved as they stand.
    m_front->ClearTemplatesToPrint();
    for (const QString& t : m_saveTemplatesToPrint)
        m_front->PutTemplatesToPrint(t);
    if (!m_front->Save(m_jobPath, m_jobName))
        showMessage(QStringLiteral("The report details of the job could not be saved.\n") + m_front->lastError());
}

// A day fixed through SetToday wins over the system clock.
QDate PrintReportRules::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

void PrintReportRules::showMessage(const QString& Text) const
{
    newkelvrawerr::KELVRAShowMessage(Text, m_host.application, m_host.screen);
}

// items

void PrintReportRules::SetItemChecked(Item I, bool Checked)
{
    // A disabled or hidden item keeps its state, so callers can loop over items without testing
    // them first. A change to the imported frame is carried on to the reaction report.
    ItemState& s = m_items[I];
    if (!s.enabled || !s.visible)
        return;
    s.checked = Checked;
    if (I == ImportedFrame)
        applyFrameRule();
}

// The reaction report can only be chosen together with the imported frame. Losing the frame clears
// its tick; gaining the frame only enables it.
void PrintReportRules::applyFrameRule()
{
    ItemState& frame = m_items[FrameReaction];
    frame.enabled = m_items[ImportedFrame].checked;
    if (!frame.enabled)
        frame.checked = false;
}

void PrintReportRules::ImportedFrameSummaryClick()
{
    applyFrameRule();
}

void PrintReportRules::ItemsSelectAll(bool Checked)
{
    for (int i = 0; i < ItemCount; ++i) {
        // Left out of the loop because its state follows the imported frame. Unticking the frame
        // clears it through applyFrameRule; ticking is done after the loop, once the frame's own
        // state is known.
        if (i == FrameReaction)
            continue;
        SetItemChecked(Item(i), Checked);
    }
    if (Checked && m_items[ImportedFrame].checked)
        m_items[FrameReaction].checked = true;
}

// The reaction report does not count, since it is never ticked without the imported frame.
bool PrintReportRules::anyItemChecked() const
{
    for (int i = 0; i < ItemCount; ++i)
        if (i != FrameReaction && m_items[i].checked)
            return true;
    return false;
}

// templates

void PrintReportRules::fillTemplates()
{
    // Standard templates come from the database folder and extra ones from the job's folder; the
    // ticks of both come from the front data.
    m_std = templatesOf(m_dataBasePath, frontList(*m_front, false));
    m_extra = templatesOf(m_jobPath, frontList(*m_front, true));
}

void PrintReportRules::rebuildStd()
{
    // The list is cleared and written again from the ticked items, so it takes their sorted order,
    // and names without an item drop out.
    m_front->ClearTemplatesToPrint();
    for (const TemplateItem& t : m_std)
        if (t.checked)
            m_front->PutTemplatesToPrint(t.name);
    m_front->PutDataChanged(true);
}

void PrintReportRules::rebuildExtra()
{
    m_front->ClearExtraTemplatesToPrint();
    for (const TemplateItem& t : m_extra)
        if (t.checked)
            m_front->PutExtraTemplatesToPrint(t.name);
    m_front->PutDataChanged(true);
}

void PrintReportRules::SetStdTemplateChecked(int Index, bool Checked)
{
    if (Index < 0 || Index >= m_std.size())
        return;
    m_std[Index].checked = Checked;
    rebuildStd();
    // Worked out after the rebuild, because it counts the names now in the front data and not the
    // ticks.
    m_handCalcEnabled = m_front->GetNumberOfTemplatesToPrint() > 0 || m_front->GetNumberOfExtraTemplatesToPrint() > 0;
}

void PrintReportRules::SetExtraTemplateChecked(int Index, bool Checked)
{
    if (Index < 0 || Index >= m_extra.size())
        return;
    m_extra[Index].checked = Checked;
    rebuildExtra();
    m_handCalcEnabled = m_front->GetNumberOfTemplatesToPrint() > 0 || m_front->GetNumberOfExtraTemplatesToPrint() > 0;
}

void PrintReportRules::TemplatesSelectAll(bool Checked)
{
    for (TemplateItem& t : m_std)
        t.checked = Checked;
    for (TemplateItem& t : m_extra)
        t.checked = Checked;
    rebuildStd();
    rebuildExtra();
}

// options

bool PrintReportRules::PageNumberVisible() const
{
    return m_settings.GetPageNumbers();
}

QString PrintReportRules::CertificationDate() const
{
    return m_front ? m_front->GetCertificationDate() : QString();
}

void PrintReportRules::PickCertificationDate()
{
    // The callback receives today as its starting value and changes it in place. Without a
    // callback, or on cancel, nothing is altered.
    TDateTime date = DateTimeValue::fromDate(today());
    if (!m_askDate || !m_askDate(date))
        return;
    // Held in the front data, so it reaches the job file with the next save, in Print or Close.
    m_front->PutCertificationDate(ShownDate(DateTimeValue::toDate(date)));
    m_front->PutDataChanged(true);
}

void PrintReportRules::PickPrintDate()
{
    TDateTime date = DateTimeValue::fromDate(today());
    if (!m_askDate || !m_askDate(date))
        return;
    // Kept only in this object until Print puts it into the settings.
    m_printDate = ShownDate(DateTimeValue::toDate(date));
}

bool PrintReportRules::PrintBorderAroundSched() const
{
    return m_system.GetPrintBorderAroundSched();
}

void PrintReportRules::SetPrintBorderAroundSched(bool S)
{
    // Goes straight to the system settings, without waiting for Print.
    m_system.PutPrintBorderAroundSched(S);
}

bool PrintReportRules::ViewPictOnSched() const
{
    return m_system.GetViewPictOnSched();
}

void PrintReportRules::SetViewPictOnSched(bool S)
{
    m_system.PutViewPictOnSched(S);
}

// grid

void PrintReportRules::FillGrid(bool Sched, bool Comps, TDateTime CutOff)
{
    // The old rows are copied first, because a column that is not being refilled takes its ticks
    // from them. They are matched by row position, not by mark.
    const QList<Row> before = m_rows;
    const MessageHost host{m_host.application, m_host.screen};
    QStringList marks;
    if (JobFileExists(QStringLiteral(".NBM"))) {
        bool refused = false;
        KelvraCompMemberDataTransfer::GetAllMarks(AnyCode, m_jobPath, m_jobName, host, refused, false, false,
                                                  m_settings.GetPrintSetInOrder(), nullptr, nullptr, nullptr,
                                                  nullptr, &marks, m_dataBasePath);
    }
    const QHash<QString, MarkFlags> flags = readMarks(m_jobPath, m_jobName, host);
    // A cut-off of 0 means no limit. Otherwise a mark edited exactly at the cut-off still counts.
    const auto inRange = [&](const MarkFlags& f) { return CutOff == 0 || f.lastEdited >= CutOff; };
    m_rows.clear();
    for (int r = 0; r < marks.size(); ++r) {
        Row row;
        row.mark = marks[r];
        const Row kept = before.value(r);
        const auto found = flags.constFind(row.mark);
        const bool read = found != flags.constEnd();
        // A refilled column needs three things: the mark was read from the file, its print flag is
        // set and it passes the cut-off. A column not asked for keeps the tick it had.
        row.sched = Sched ? read && found->sched && inRange(*found) : kept.sched;
        row.comps = Comps ? read && found->comps && inRange(*found) : kept.comps;
        m_rows.append(row);
    }
    QStringList ancillary;
    KelvraCompAncillaryMemberTransfer::LoadAncilList(ancillary, m_jobPath, m_jobName);
    for (const QString& a : ancillary) {
        Row row;
        row.mark = Ancillary + a;
        // Ancillary members have no flags to read here, so they are put on the schedule whatever
        // Sched and CutOff say.
        row.sched = true;
        // The row is not yet appended, so the present size is the index it will get, and so the
        // index of its old counterpart.
        row.comps = Comps ? false : before.value(int(m_rows.size())).comps;
        m_rows.append(row);
    }
}

QSize PrintReportRules::GridSize(int RowCount, int DefaultRowHeight)
{
    // Each row takes its height plus one for the line, with 3 for the border, up to 191. With
    // height 18, 9 rows give 19 * 9 + 3 = 174 and width 142; 10 rows give 193, cut to 191, and the
    // width grows to 158. RowCount includes the heading row.
    const int height = std::min(191, (DefaultRowHeight + 1) * RowCount + 3);
    return QSize(height >= 191 ? 158 : 142, height);
}

void PrintReportRules::ClickCell(int Column, int RowIndex)
{
    // RowIndex counts from the first mark, without the heading row. An index outside the rows is
    // ignored.
    if (RowIndex < 0 || RowIndex >= m_rows.size())
        return;
    Row& row = m_rows[RowIndex];
    if (Column == 1)
        row.sched = !row.sched;
    else if (Column == 2 && !row.mark.startsWith(Ancillary))
        row.comps = !row.comps;
}

// Ancillary rows are included, unlike in SelectAllComps.
void PrintReportRules::SelectAllSched(bool Checked)
{
    for (Row& row : m_rows)
        row.sched = Checked;
}

void PrintReportRules::SelectAllComps(bool Checked)
{
    for (Row& row : m_rows)
        if (!row.mark.startsWith(Ancillary))
            row.comps = Checked;
}

void PrintReportRules::SelectSchedModifiedAfterDate()
{
    TDateTime date = DateTimeValue::fromDate(today());
    // Refills the schedule column only, replacing ticks made by hand on member marks; the comps
    // column is kept.
    if (m_askDate && m_askDate(date))
        FillGrid(true, false, date);
}

void PrintReportRules::SelectCompsModifiedAfterDate()
{
    TDateTime date = DateTimeValue::fromDate(today());
    if (m_askDate && m_askDate(date))
        FillGrid(false, true, date);
}

void PrintReportRules::ConfigureSchedule()
{
    const QStringList marks = ScheduleList();
    if (marks.isEmpty()) {
        showMessage(PrintReportMessages::NoMarksToConfigure);
        return;
    }
    if (m_showSchedule)
        m_showSchedule(marks);
}

// Marks come in grid order, and ancillary ones keep their leading "~".
QStringList PrintReportRules::ScheduleList() const
{
    QStringList list;
    for (const Row& row : m_rows)
        if (row.sched)
            list.append(row.mark);
    return list;
}

QStringList PrintReportRules::AllCompsList() const
{
    QStringList list;
    for (const Row& row : m_rows)
        if (row.comps)
            list.append(row.mark);
    return list;
}

// The ticked comps marks less the imported frames, so always a subset of AllCompsList. The member
// file is read again on each call, unless no mark is ticked. A mark not found in it is left out
// too.
QStringList PrintReportRules::CalculatedCompsList() const
{
    const QStringList all = AllCompsList();
    if (all.isEmpty())
        return all;
    const QHash<QString, MarkFlags> flags = readMarks(m_jobPath, m_jobName, {m_host.application, m_host.screen});
    QStringList list;
    for (const QString& mark : all) {
        const auto found = flags.constFind(mark);
        if (found != flags.constEnd() && !found->importFrame)
            list.append(mark);
    }
    return list;
}

// check and print

QString PrintReportRules::SelectionCheckMessage() const
{
    // The tests run in order and the first failure gives the message. Needs the front data, as
    // chosen templates alone are enough to pass the first test.
    const auto on = [&](Item i) { return m_items[i].checked; };
    const bool templates =
        m_front->GetNumberOfTemplatesToPrint() > 0 || m_front->GetNumberOfExtraTemplatesToPrint() > 0;
    if (!templates && !anyItemChecked())
        return PrintReportMessages::NoOptions;
    // Marks only matter for these four items. With just the wind item ticked, for example, an
    // empty grid is no obstacle.
    if (m_marksGroupVisible && (on(Schedule) || on(Summary) || on(DetailCalc) || on(AllCalcs))) {
        const QStringList all = AllCompsList();
        const QStringList calculated = CalculatedCompsList();
        if (ScheduleList().isEmpty() && on(Schedule))
            return PrintReportMessages::NoScheduleMarks;
        // Uses the calculated list: if the only ticked comps marks are imported frames, the
        // summary is refused although AllCompsList is not empty.
        if (calculated.isEmpty() && on(Summary))
            return PrintReportMessages::NoCompsMarks;
        if (all.isEmpty() && on(ImportedFrame))
            return PrintReportMessages::NoFrameMarks;
        if ((on(DetailCalc) || on(AllCalcs)) && !(on(Summary) && on(ImportedFrame)) && all.isEmpty()
            && calculated.isEmpty())
            return PrintReportMessages::NoDetailedCalcsMarks;
    }
    if (on(DetailCalc) && on(AllCalcs))
        return PrintReportMessages::BothDetailedCalcs;
    return {};
}

bool PrintReportRules::SelectionCheck() const
{
    const QString message = SelectionCheckMessage();
    if (message.isEmpty())
        return true;
    showMessage(message);
    return false;
}

bool PrintReportRules::Print(bool ToPrinter, const DLL_Canvas& ReferenceCanvas)
{
    // The PDF choice is remembered only when printing to PDF, and only if that printer is
    // installed. It must be set before the save below to reach the job file.
    if (!ToPrinter && !PDFPrinter.isEmpty() && m_installed.contains(PDFPrinter))
        m_front->PutPDFPrinterName(PDFPrinter);
    // Front data and settings are stored before the check, so they are kept even when the
    // selection is refused. A failed save is reported but does not stop the printing.
    if (!m_front->Save(m_jobPath, m_jobName))
        showMessage(QStringLiteral("The report details of the job could not be saved.\n") + m_front->lastError());
    m_settings.PutPageLetter(PageLetter);
    m_settings.PutPrintBothSideOfPage(BothSides);
    m_settings.PutPrintDate(m_printDate);
    if (!SelectionCheck())
        return false;

    PrintReportRequest request;
    request.ReferenceCanvas = ReferenceCanvas;
    request.ScheduleMarks = ScheduleList();
    request.AllCompsMarks = AllCompsList();
    request.CalculatedCompsMarks = CalculatedCompsList();
    // The request carries plain pointers to the caller's objects, while the mark lists are its own
    // copies.
    request.SystemSettings = &m_system;
    request.Settings = &m_settings;
    request.JobDetails = &m_job;
    request.SystemPath = m_systemPath;
    request.DataBaseSystemPath = m_dataBasePath;
    // Entered page 1 goes out as 0.
    request.StartPageNumber = StartPageNumber - 1;
    request.HandCalcPages = HandCalcPages;
    request.ToPrinter = ToPrinter;
    request.PrintSTDFormsToAssignedPrinter = PrintSTDFormsToAssignedPrinter;
    const auto on = [&](Item i) { return m_items[i].checked; };
    request.Wind = on(Wind);
    request.Load = on(Load);
    request.Schedule = on(Schedule);
    request.ImportedFrameSummary = on(ImportedFrame);
    request.FrameReactionReport = on(FrameReaction);
    request.CalculationSummary = on(Summary);
    request.CriticalDetailCalcs = on(DetailCalc);
    request.AllDetailedCalcs = on(AllCalcs);
    request.MemberSummary = on(MemberSummary);
    request.FootingSchedule = on(FootingSchedule);
    request.FootingCalculation = on(FootingCalculation);
    request.Brick = on(Brick);
    request.Slab = on(Slab);
    request.RammedEarth = on(RammedEarth);
    request.Connections = on(Connection);
    request.PrintBorderAroundSchedule = m_system.GetPrintBorderAroundSched();
    request.Host = m_host;
    // Covers a null pipeline given to SetPipeline.
    if (!m_pipeline)
        m_pipeline = DefaultReportPipeline();
    // The result is held back until the front data has been read again from the job file, which
    // was written above before the pipeline ran.
    const bool printed = m_pipeline->PrintReport(request);
    // the pipeline may have changed the front data in memory
    m_front->Load(m_jobPath, m_jobName);
    return printed;
}

} // namespace KelvraCompOutPutDialogs

namespace KelvraCompOutPutDialogs {

// Each call makes a new pipeline, owned by the caller.
std::unique_ptr<ReportPipeline> DefaultReportPipeline()
{
    return std::make_unique<MissingPipeline>();
}

} // namespace KelvraCompOutPutDialogs
