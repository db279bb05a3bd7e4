/*
 * Prints the chosen page templates to a printer or a PDF document, reads and writes template
 * files, and fills the report variables the pages refer to. The constructor copies job, user and
 * supplier data into the global variable tree, so it has to run before a page is drawn. The print
 * methods walk the template names of the front data; for each one LoadPageLayout replaces the
 * content of the single EditFormBox, its scene is drawn, and DoDrawBorder finishes the page.
 * Printing therefore leaves the last printed template in EditFormBox instead of what was there
 * before. CurrPrinter and CurrPdfDocument, when set, tell DoDrawBorder which kind of job is
 * running.
 */
#include "drawing/forms/KelvraFrontEditBox.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "drawing/forms/KXVar.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/kit/KXPdfDc.h"
#include "drawing/kit/KXScene2d.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QFile>
#include <QObject>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <cmath>

const QString TKelvraFrontEditBox::LoadErrorsMessage = QStringLiteral("There were errors while loading the file (%1).");

namespace {
constexpr int LayoutBufferSize = 1024;
}

// Reaches the pages as the variable "Lumora_Version"; KitVersion below is a separate number, shown
// in the owner notice.
const QString TKelvraFrontEditBox::LumoraVersion = QStringLiteral("14.04");
const QString TKelvraFrontEditBox::PdfTitle = QStringLiteral("KELVRAFront Printout");
const QString TKelvraFrontEditBox::OwnerNotice = QStringLiteral("Printed with the KELVRA front-page kit ");

namespace {
// The kit's version shown after the owner notice.
const QString KitVersion = QStringLiteral("2.50");
}

// With system and client data null, the constructor below makes no _StdBorder, writes no job
// variables and leaves the page margins alone. Extra templates then have no folder either, as
// templateFile takes theirs from the system data.
TKelvraFrontEditBox::TKelvraFrontEditBox(const QString& ADatabaseSystemPath, TKelvraFrontData* AKelvraFrontData)
    : TKelvraFrontEditBox(QString(), ADatabaseSystemPath, nullptr, AKelvraFrontData, nullptr)
{
}

// The record pointers may be null; the steps that need a missing one are skipped.
// _KelvraFrontData, _KelvraSystemData and a passed AEditor are kept by pointer or reference, so
// they have to stay alive as long as the box uses them. Without AEditor the box makes its own
// editor. EditFormBox then refers to *_OwnEditFormBox, which has to be declared before it in the
// class, because members are initialised in order of declaration.
TKelvraFrontEditBox::TKelvraFrontEditBox(const QString& ASystemPath, const QString& ADatabaseSystemPath,
                                         const TKelvraSystemData* AKelvraSystemData,
                                         TKelvraFrontData* AKelvraFrontData, const TClientData* AClientData,
                                         const UserRecords& AUserRecords, bool AddVantreesData,
                                         const TLumoraClientdata* LumoraClientdata,
                                         const TLumoraSystemData* LumoraSystemData,
                                         const TTakeOffdataVariables* TakeOffdataVariables, int TakeOffLevel,
                                         KXEditFormBoxRules* AEditor)
    : _OwnEditFormBox(AEditor ? nullptr : std::make_unique<KXEditFormBoxRules>()),
      EditFormBox(AEditor ? *AEditor : *_OwnEditFormBox), _KelvraFrontData(AKelvraFrontData),
      _SystemPath(ASystemPath), _DatabaseSystemPath(ADatabaseSystemPath), _KelvraSystemData(AKelvraSystemData),
      _VanrBorder(ASystemPath, LumoraClientdata, LumoraSystemData), _VantreesFeatures(AddVantreesData)
{
    if (_KelvraFrontData && AClientData)
        _KelvraFrontData->PutReferenceNumber(AClientData->GetRefNo());
    if (_KelvraFrontData && AKelvraSystemData) {
        _KelvraFrontData->PutPrintDate(AKelvraSystemData->GetPrintDate());
        _KelvraFrontData->PutPageLetter(AKelvraSystemData->GetPageLetter());
    }
    if (AKelvraSystemData && AClientData) {
        // The standard border needs both records. When either is null _StdBorder stays empty, and
        // a template that asks for this border is printed without one.
        _StdBorder = std::make_unique<TKXStdBorder>(ASystemPath, *AKelvraSystemData, *AClientData);
        _StdBorder->SetShowPageRef(false);
        // The certifier's name is read back from the front data here and used to look up the
        // registration number and qualifications, so it has to be set before construction for both
        // to belong to it.
        FillVariables(*AKelvraSystemData, *AClientData, ADatabaseSystemPath,
                      _KelvraFrontData ? _KelvraFrontData->GetCertifiedBy() : QString(), AUserRecords);
    }
    if (_KelvraFrontData)
        _KelvraFrontData->AttachTo(EditFormBox, _DatabaseSystemPath);
    if (AKelvraSystemData) {
        EditFormBox.DoAutomaticSpellCheck = AKelvraSystemData->GetdoSpellCheck();
        // The margins are kept in millimetres and the page in units of NATIVE_DPI per inch: a
        // margin of 25.4 mm becomes exactly NATIVE_DPI units.
        const double k = KXEditFormBoxRules::NATIVE_DPI / 25.4;
        EditFormBox.SetPageMarginLeft(AKelvraSystemData->GetLeftMargin() * k);
        EditFormBox.SetPageMarginRight(AKelvraSystemData->GetRightMargin() * k);
        EditFormBox.SetPageMarginTop(AKelvraSystemData->GetTopMargin() * k);
        EditFormBox.SetPageMarginBottom(AKelvraSystemData->GetBottomMargin() * k);
    }
    if (AddVantreesData)
        FillSupplierVariables(LumoraClientdata, LumoraSystemData, TakeOffdataVariables, TakeOffLevel);
    // Comes last so that the set-up above does not make a newly built box count as edited.
    EditFormBox.SetModified(false);
}

// Gives the full path of template I, or an empty string when its name is refused. Ordinary
// templates come from the database folder, extra ones from the last data path of the system data.
// Needs _KelvraFrontData; the callers check it first.
QString TKelvraFrontEditBox::templateFile(bool ExtraTemplates, int I) const
{
    // a template name read from the front-data file names a file of its
    // folder; one that would lead anywhere else names none
    const QString folder = ExtraTemplates ? (_KelvraSystemData ? _KelvraSystemData->GetLastDataPath() : QString())
                                          : _DatabaseSystemPath;
    const QString name = ExtraTemplates ? _KelvraFrontData->GetExtraTemplatestoPrint(I)
                                        : _KelvraFrontData->GetTemplatestoPrint(I);
    QString path;
    // The empty path matches no file, so LoadPageLayout leaves a blank page for it. The page is
    // still printed, and the numbers of the pages after it do not shift.
    if (!SuitePaths::resolveInside(folder, name + QStringLiteral(".PLF"), &path))
        return {};
    return path;
}

// Reads _KelvraFrontData without a test, so callers have to rule out null before asking.
int TKelvraFrontEditBox::templateCount(bool ExtraTemplates) const
{
    return ExtraTemplates ? _KelvraFrontData->GetNumberOfExtraTemplatesToPrint()
                          : _KelvraFrontData->GetNumberOfTemplatesToPrint();
}

// Draws one template on a painter that is already active, for the TKELVRAPrinter and QPrinter
// routes. The template is loaded first because the page corner, the scene and the border flags all
// come from it. The border is drawn after the scene and so lies on top of it.
void TKelvraFrontEditBox::printOnPainter(QPainter& APainter, double ADpiX, double ADpiY, bool ExtraTemplates, int I,
                                         int APageNumber, const QString& LumoraSignatureFileName)
{
    LoadPageLayout(templateFile(ExtraTemplates, I), LumoraSignatureFileName);
    TKXDC dc(&APainter);
    // From here on coordinates are template units; a device with twice NATIVE_DPI gets a factor of
    // 2. The scale has to come before the translation, as the corner is given in template units
    // too.
    dc.Scale(ADpiX / KXEditFormBoxRules::NATIVE_DPI, ADpiY / KXEditFormBoxRules::NATIVE_DPI);
    const TKXPoint2 corner = EditFormBox.GetPageLeftTopBorder();
    dc.Translate(corner.X, corner.Y);
    if (_StdBorder)
        _StdBorder->SetPageNumber(APageNumber);
    // The field names are an editing aid and must not appear on paper. The setting is remembered
    // and put back, because the same EditFormBox may be open in the editor.
    const bool names = EditFormBox.ShowFieldNames;
    EditFormBox.SetShowFieldNames(false);
    TKXSceneDrawVisitor visitor(dc);
    EditFormBox.RootItem()->GetNode()->Accept(visitor);
    EditFormBox.SetShowFieldNames(names);
    DoDrawBorder(dc);
}

// Prints all chosen templates, one page each, and returns true without touching the printer when
// there are none. With StartNewJob false the caller's running job is used: it is not begun, ended
// or aborted here, and the first template goes on the page that is current.
bool TKelvraFrontEditBox::PrintKelvraFrontSelectedPages(TKELVRAPrinter& APrinter, bool StartNewJob,
                                                        bool ExtraTemplates, int StartPageNumber,
                                                        const QString& LumoraSignatureFileName)
{
    if (!_KelvraFrontData)
        return false;
    const int n = templateCount(ExtraTemplates);
    if (n == 0)
        return true;
    // Makes DoDrawBorder use the printer form of the supplier's border; it is cleared again after
    // the job, also when an EPrinter stopped it.
    CurrPrinter = &APrinter;
    bool ok = true;
    try {
        const QPaintDevice* device = APrinter.GetHandle();
        const double dpiX = device->logicalDpiX();
        const double dpiY = device->logicalDpiY();
        if (StartNewJob)
            APrinter.BeginDoc();
        APrinter.CheckPrinting(true);
        for (int i = 0; i < n; ++i) {
            // The painter is asked for again on each turn, so no pointer is carried over a
            // NewPage.
            QPainter* painter = static_cast<KXPainterCanvas&>(APrinter.GetCanvas()).painter();
            if (!painter)
                throw EPrinter(PrinterMessages::NotPrinting);
            printOnPainter(*painter, dpiX, dpiY, ExtraTemplates, i, StartPageNumber + APrinter.PageNumber(),
                           LumoraSignatureFileName);
            // A new page is started between templates but not after the last, so three templates
            // cause two calls and no blank sheet follows.
            if (i + 1 < n)
                APrinter.NewPage();
        }
        if (StartNewJob)
            APrinter.EndDoc();
    } catch (const EPrinter& e) {
        // a document begun here is not left open
        if (StartNewJob && APrinter.Printing()) {
            // A second failure while aborting is swallowed, so that the message shown is about the
            // error that stopped the job.
            try {
                APrinter.Abort();
            } catch (const EPrinter&) {
            }
        }
        // A job the user cancelled brings no error box, but the result is still false.
        if (!e.cancelled())
            report(e.message());
        ok = false;
    }
    CurrPrinter = nullptr;
    return ok;
}

// Prints one template as a job of its own on the printer named in that template, then goes back to
// the printer selected before. An index outside the list returns false before the printer is
// touched.
bool TKelvraFrontEditBox::PrintTemplateToAssignedPrinter(TKELVRAPrinter& APrinter, bool ExtraTemplates, int I,
                                                         int StartPageNumber, const QString& LumoraSignatureFileName)
{
    if (!_KelvraFrontData || I < 0 || I >= templateCount(ExtraTemplates))
        return false;
    CurrPrinter = &APrinter;
    bool ok = true;
    int previous = -1;
    bool selected = false;
    try {
        previous = APrinter.GetPrinterIndex();
        // Loaded ahead of the job just to learn the printer's name, since the printer has to be
        // chosen before BeginDoc. printOnPainter loads the same file again when it draws.
        LoadPageLayout(templateFile(ExtraTemplates, I), LumoraSignatureFileName);
        const QString assigned = EditFormBox.GetPrinterName();
        int index = -1;
        const QStringList& printers = APrinter.GetPrinters();
        for (int p = 0; p < printers.size() && !assigned.isEmpty(); ++p)
            if (printers.at(p).compare(assigned, Qt::CaseInsensitive) == 0) {
                index = p;
                break;
            }
        // The index is still -1 here when the template names no printer or none in the list has
        // that name; upper and lower case do not matter, and the first match wins.
        APrinter.SetPrinterIndex(index);
        selected = true;
        APrinter.BeginDoc();
        QPainter* painter = static_cast<KXPainterCanvas&>(APrinter.GetCanvas()).painter();
        if (!painter)
            throw EPrinter(PrinterMessages::NotPrinting);
        // Read after the printer was switched, so the resolution is that of the assigned printer
        // and not of the previous one.
        const QPaintDevice* device = APrinter.GetHandle();
        printOnPainter(*painter, device->logicalDpiX(), device->logicalDpiY(), ExtraTemplates, I,
                       StartPageNumber + APrinter.PageNumber(), LumoraSignatureFileName);
        APrinter.EndDoc();
    } catch (const EPrinter& e) {
        if (APrinter.Printing()) {
            try {
                APrinter.Abort();
            } catch (const EPrinter&) {
            }
        }
        if (!e.cancelled())
            report(e.message());
        ok = false;
    }
    // The earlier printer is put back only if the switch took place and no job is still open. A
    // failure here is ignored, as the outcome of the page is already settled in ok.
    if (selected && !APrinter.Printing()) {
        try {
            APrinter.SetPrinterIndex(previous);
        } catch (const EPrinter&) {
        }
    }
    CurrPrinter = nullptr;
    return ok;
}

// The same run on a QPrinter, which keeps no page count here, so the count is passed in and out
// through APageNumber. In a new job with StartPageNumber 4 and three templates the pages are
// numbered 5, 6 and 7, and *APageNumber ends as 3. The early returns, including the one for no
// templates, leave *APageNumber as it was.
bool TKelvraFrontEditBox::PrintKelvraFrontSelectedPages(QPrinter& APrinter, bool StartNewJob, bool ExtraTemplates,
                                                        int StartPageNumber, const QString& LumoraSignatureFileName,
                                                        int* APageNumber)
{
    if (!_KelvraFrontData)
        return false;
    const int n = templateCount(ExtraTemplates);
    if (n == 0)
        return true;
    QPainter own;
    QPainter* painter = nullptr;
    if (StartNewJob) {
        if (!own.begin(&APrinter)) {
            report(QObject::tr("The printer %1 could not be started.").arg(APrinter.printerName()));
            return false;
        }
        painter = &own;
    } else {
        // A continued job is drawn with the painter the caller already has active on this printer;
        // a second painter could not be begun on the same device.
        painter = APrinter.paintEngine() ? APrinter.paintEngine()->painter() : nullptr;
        if (!painter || !painter->isActive()) {
            report(QObject::tr("The printer is not printing."));
            return false;
        }
    }
    // A new job counts from 1 whatever *APageNumber holds. A continued one takes the caller's
    // current page, on which the first template is drawn.
    int page = (StartNewJob || !APageNumber) ? 1 : *APageNumber;
    const double dpiX = APrinter.logicalDpiX();
    const double dpiY = APrinter.logicalDpiY();
    bool ok = true;
    // the printer's engine starts each page with a pen of its own: a first
    // pen equal to the painter's would never reach the page
    sendPenAgain(*painter);
    for (int i = 0; i < n && ok; ++i) {
        printOnPainter(*painter, dpiX, dpiY, ExtraTemplates, i, StartPageNumber + page, LumoraSignatureFileName);
        if (i + 1 < n) {
            ok = APrinter.newPage();
            sendPenAgain(*painter);
            ++page;
        }
    }
    // Ending the painter is what completes the job, so a failure there counts as a failed print
    // even when every page was drawn.
    if (StartNewJob && !own.end())
        ok = false;
    if (!ok)
        report(QObject::tr("The pages could not be printed on %1.")
                   .arg(APrinter.outputFileName().isEmpty() ? APrinter.printerName() : APrinter.outputFileName()));
    if (APageNumber)
        *APageNumber = page;
    return ok;
}

// The PDF run. Every page takes the size of its own template, so one document can hold pages of
// different sizes. With no templates the document is left untouched, without title or close, and
// the result is true.
bool TKelvraFrontEditBox::PrintKelvraFrontSelectedPages(KXPdfDocument& APdfDocument, bool StartNewJob,
                                                        bool ExtraTemplates, int StartPageNumber,
                                                        const QString& LumoraSignatureFileName)
{
    if (!_KelvraFrontData)
        return false;
    const int n = templateCount(ExtraTemplates);
    CurrPdfDocument = &APdfDocument;
    bool ok = true;
    if (n > 0) {
        if (StartNewJob)
            APdfDocument.setTitle(PdfTitle);
        for (int i = 0; i < n && ok; ++i) {
            // Has to come before newPage, because PageWidth and PageHeight below are those of the
            // template just read.
            LoadPageLayout(templateFile(ExtraTemplates, i), LumoraSignatureFileName);
            // a page continued from the caller's job is drawn on as it is
            const bool onCurrent = !StartNewJob && i == 0 && APdfDocument.pageCount() > 0;
            if (!onCurrent) {
                // Whole points are used for the page, so a width of 595.3 becomes 595. The
                // orientation stays Portrait as width and height are already given the way the
                // template has them.
                const QSizeF points(std::round(EditFormBox.PageWidth), std::round(EditFormBox.PageHeight));
                ok = APdfDocument.newPage(QPageSize(points, QPageSize::Point), QPageLayout::Portrait);
                if (!ok)
                    break;
            }
            // The PDF device context draws in points whatever the document's
            // resolution, so the template's points need no further scale.
            TKXPdfDc dc(APdfDocument);
            EditFormBox.SetScreenDpi(KXEditFormBoxRules::NATIVE_DPI, KXEditFormBoxRules::NATIVE_DPI);
            const TKXPoint2 corner = EditFormBox.GetPageLeftTopBorder();
            dc.Translate(corner.X, corner.Y);
            if (_StdBorder)
                _StdBorder->SetPageNumber(StartPageNumber + APdfDocument.pageCount());
            const bool names = EditFormBox.ShowFieldNames;
            EditFormBox.SetShowFieldNames(false);
            TKXSceneDrawVisitor visitor(dc);
            EditFormBox.RootItem()->GetNode()->Accept(visitor);
            EditFormBox.SetShowFieldNames(names);
            DoDrawBorder(dc);
        }
        // The document is closed here only if the job was started here, and also after a page
        // failed. A continued document stays open for the caller to add to.
        if (StartNewJob && !APdfDocument.close())
            ok = false;
    }
    CurrPdfDocument = nullptr;
    return ok;
}

// Expects the origin at the top left corner of the area inside the margins, where the print
// methods have moved it. The standard border goes before the supplier's when both flags are set,
// and the owner notice is drawn only when neither is.
void TKelvraFrontEditBox::DoDrawBorder(TKXDC& ADC)
{
    // The size of the area inside the margins: a page 595 wide with margins of 40 and 30 leaves W
    // = 525.
    const double W = EditFormBox.PageWidth - EditFormBox.PageMarginLeft - EditFormBox.PageMarginRight;
    const double H = EditFormBox.PageHeight - EditFormBox.PageMarginTop - EditFormBox.PageMarginBottom;
    // a total that is not a number counts as none rather than ending the run
    bool isNumber = false;
    // Blanks around the number are dropped, so " 12 " gives 12, while an empty text or "12a" gives
    // 0. Without front data isNumber stays false and the total is 0 as well.
    int total = _KelvraFrontData ? _KelvraFrontData->GetTotalNumberOfPages().trimmed().toInt(&isNumber) : 0;
    if (!isNumber)
        total = 0;
    if (_DrawBorder) {
        if (_StdBorder)
            _StdBorder->Draw(ADC, TKXRect{0, 0, W, H});
    } else if (_DrawVantreesBorder) {
        // The two pointers tell the print routes apart. The QPrinter route sets neither and takes
        // the last branch, which gets the page area in whole units and no total.
        if (CurrPrinter)
            _VanrBorder.Draw(CurrPrinter, ADC.Canvas(), total);
        else if (CurrPdfDocument)
            // the PDF device context paints on the document's own canvas
            _VanrBorder.Draw(CurrPdfDocument, CurrPdfDocument->canvas().painter(), total);
        else
            _VanrBorder.Draw(ADC.Canvas(), int(std::lround(H)), int(std::lround(W)), 0);
    } else {
        TKXFont bold(QStringLiteral("Arial"), 6);
        bold.setStyle(fontStyleBit(fsBold));
        const TKXSolidBrush grey(0x808080);
        TKXStringFormat left;
        left.setWordWrap(false);
        ADC.PushTransform();
        // Moves to the middle of the left margin, level with the bottom of the page area; the
        // negative x is what leads out of that area. The push and pop around it keep the caller's
        // coordinates as they were.
        ADC.Translate(-EditFormBox.PageMarginLeft / 2, H);
        if (!dynamic_cast<TKXPdfDc*>(&ADC))
            ADC.Rotate(double(float(M_PI / 2)));
        ADC.DrawString(OwnerNotice + QStringLiteral("(V") + KitVersion + QLatin1Char(')'), 0, 0, 0, 0, bold, &grey,
                       &left);
        ADC.PopTransform();
    }
}

void TKelvraFrontEditBox::report(const QString& text) const
{
    PromptRequest request;
    request.type = mtError;
    request.text = text;
    showPrompt(request);
}

// Replaces the content of EditFormBox with a template file and returns true only when the file was
// read completely. A missing file gives an empty page without a message; one that cannot be opened
// or read gives an empty page and an error box. Callers can therefore go on drawing after false.
bool TKelvraFrontEditBox::LoadPageLayout(const QString& AFilename, const QString& LumoraSignatureFileName)
{
    bool loaded = false;
    if (!QFile::exists(AFilename)) {
        // the empty page left refers to no take-off value, so a missing
        // template is not printed once per floor
        EditFormBox.Reset();
        _TakeOffVariable = false;
    } else {
        _TakeOffVariable = false;
        QFile file(AFilename);
        if (!file.open(QIODevice::ReadOnly)) {
            report(QObject::tr("Cannot open file \"%1\". %2").arg(AFilename, file.errorString()));
            EditFormBox.Reset();
        } else {
            TKXReader reader(&file, LayoutBufferSize);
            // nothing of the template read before stays behind this one
            EditFormBox.Reset();
            try {
                // The leading integer is read just to get past it; SavePageLayout writes 0 there.
                // The reads below have to stay in the order of the writes there, as the file
                // carries no field names.
                reader.ReadInteger();
                bool flag = false;
                if (!EditFormBox.Read(reader, flag, LumoraSignatureFileName)) {
                    // a newer or damaged template prints as an empty page
                    // rather than ending the run
                    EditFormBox.Reset();
                    report(EditFormBox.lastError() == KXEditFormBoxRules::NewerVersionMessage
                               ? EditFormBox.lastError()
                               : LoadErrorsMessage.arg(EditFormBox.lastError()));
                } else {
                    _TakeOffVariable = _TakeOffVariable || flag;
                    _DrawBorder = reader.ReadBoolean();
                    // files written before the supplier's border end here
                    try {
                        _DrawVantreesBorder = reader.ReadBoolean();
                    } catch (const TKXReadError&) {
                        // Caught here and not by the outer handler, which would empty a page that
                        // has already been read in full.
                        _DrawVantreesBorder = false;
                    }
                    loaded = true;
                }
            } catch (const TKXReadError& e) {
                // a template refused as damaged leaves none of its items
                EditFormBox.Reset();
                report(LoadErrorsMessage.arg(e.message()));
            }
        }
    }
    EditFormBox.repaint();
    return loaded;
}

// Writes the current page and its two border flags in the layout LoadPageLayout reads. A new value
// has to go at the end and be optional on reading, as the supplier's border flag is, or files
// already saved would no longer load. The modified mark is left for the caller to clear.
bool TKelvraFrontEditBox::SavePageLayout(const QString& AFilename)
{
    QString error;
    const bool saved = AtomicSave::saveWith(
        AFilename,
        [&](QIODevice& device) {
            // The writer collects bytes in its buffer, so the flush at the end is needed to get
            // the last of them to the device, and its result decides whether the save counts as
            // done.
            TKXWriter writer(&device, LayoutBufferSize);
            writer.WriteInteger(0);
            EditFormBox.Write(writer);
            writer.WriteBoolean(_DrawBorder);
            writer.WriteBoolean(_DrawVantreesBorder);
            return writer.FlushBuffer();
        },
        &error);
    if (!saved)
        report(error.isEmpty() ? QObject::tr("%1 could not be saved.").arg(AFilename) : error);
    return saved;
}

// The border flags belong to this box and not to EditFormBox, so a change is recorded in
// _Modified. Setting the value it already has does not mark the page as edited.
void TKelvraFrontEditBox::SetDrawBorder(bool Value)
{
    if (Value == _DrawBorder)
        return;
    _DrawBorder = Value;
    _Modified = true;
}

// May be set while _DrawBorder is on, but shows only once that is off, because DoDrawBorder tests
// _DrawBorder first.
void TKelvraFrontEditBox::SetDrawVantreesBorder(bool Value)
{
    if (Value == _DrawVantreesBorder)
        return;
    _DrawVantreesBorder = Value;
    _Modified = true;
}

// Passes the mark on to EditFormBox as well, so that clearing it after a save clears both; the
// border setters above touch only the box's own.
void TKelvraFrontEditBox::SetModified(bool Value)
{
    if (Value == Modified())
        return;
    _Modified = Value;
    EditFormBox.SetModified(Value);
}

QString TKelvraFrontEditBox::JobDateText(double ADate)
{
    if (!(ADate > 0))
        return QStringLiteral("Unknown");
    // day 0 of the stored dates is 30/12/1899
    const QDate d = QDate(1899, 12, 30).addDays(qint64(std::floor(ADate)));
    return TKXStdBorder::DateText(d);
}

// Writes the people, user and job values below "FrontPageData" in the global variable tree. As
// that tree is shared, filling it for another report replaces these values for every box.
// ACertifier may be empty, and without a lookup function the registration number becomes empty.
void TKelvraFrontEditBox::FillVariables(const TKelvraSystemData& S, const TClientData& AClientData,
                                        const QString& ADatabaseSystemPath, const QString& ACertifier,
                                        const std::function<QString(const QString&)>& ARegistrationNumber)
{
    TKXVar* root = KXVar::GlobalRootVar();
    auto set = [root](const QString& path, const QString& value) {
        root->SetValue(QStringLiteral("FrontPageData.") + path, value, true);
    };
    const TClientRecord& r = AClientData.ClientRec;
    using Field = QString TClientRecord::*;
    struct Person {
        const char* branch;
        Field fields[12];  // name, company, address, address 2, town, state, post code, map, phone, fax, mobile, e-mail
    };
    // Pairs each branch with its record fields by position: fields[6] of "Client" is
    // ClientPostCode and names[6] is "Postcode", giving "FrontPageData.Client.Postcode". A row
    // needs all twelve fields, since one left out would be a null member pointer that the loop
    // below dereferences.
    const Person people[] = {
        {"Client", {&TClientRecord::ClientName, &TClientRecord::ClientCompanyName, &TClientRecord::ClientAddress,
                    &TClientRecord::ClientAddress2, &TClientRecord::ClientSuburb, &TClientRecord::ClientState,
                    &TClientRecord::ClientPostCode, &TClientRecord::ClientAddressMap, &TClientRecord::ClientPhone,
                    &TClientRecord::ClientFax, &TClientRecord::ClientMobile, &TClientRecord::ClientEmailAddress}},
        {"Architect", {&TClientRecord::ArchitectName, &TClientRecord::ArchitectCompanyName,
                       &TClientRecord::ArchitectAddress, &TClientRecord::ArchitectAddress2,
                       &TClientRecord::ArchitectSuburb, &TClientRecord::ArchitectState,
                       &TClientRecord::ArchitectPostCode, &TClientRecord::ArchitectAddressMap,
                       &TClientRecord::ArchitectPhone, &TClientRecord::ArchitectFax, &TClientRecord::ArchitectMobile,
                       &TClientRecord::ArchitectEmailAddress}},
        {"Builder", {&TClientRecord::BuilderName, &TClientRecord::BuilderCompanyName, &TClientRecord::BuilderAddress,
                     &TClientRecord::BuilderAddress2, &TClientRecord::BuilderSuburb, &TClientRecord::BuilderState,
                     &TClientRecord::BuilderPostCode, &TClientRecord::BuilderAddressMap, &TClientRecord::BuilderPhone,
                     &TClientRecord::BuilderFax, &TClientRecord::BuilderMobile, &TClientRecord::BuilderEmailAddress}},
        {"BuildingSurveyor",
         {&TClientRecord::BuildingSurveyorName, &TClientRecord::BuildingSurveyorCompanyName,
          &TClientRecord::BuildingSurveyorAddress, &TClientRecord::BuildingSurveyorAddress2,
          &TClientRecord::BuildingSurveyorSuburb, &TClientRecord::BuildingSurveyorState,
          &TClientRecord::BuildingSurveyorPostCode, &TClientRecord::BuildingSurveyorAddressMap,
          &TClientRecord::BuildingSurveyorPhone, &TClientRecord::BuildingSurveyorFax,
          &TClientRecord::BuildingSurveyorMobile, &TClientRecord::BuildingSurveyorEmailAddress}},
        {"Geologist", {&TClientRecord::GeologistName, &TClientRecord::GeologistCompanyName,
                       &TClientRecord::GeologistAddress, &TClientRecord::GeologistAddress2,
                       &TClientRecord::GeologistSuburb, &TClientRecord::GeologistState,
                       &TClientRecord::GeologistPostCode, &TClientRecord::GeologistAddressMap,
                       &TClientRecord::GeologistPhone, &TClientRecord::GeologistFax, &TClientRecord::GeologistMobile,
                       &TClientRecord::GeologistEmailAddress}},
    };
    // The order has to match Person::fields. The texts are the variable names themselves, so a
    // changed spelling or blank creates a different variable.
    static const QStringList names{QStringLiteral("Name"),     QStringLiteral("Company Name"), QStringLiteral("Address1"),
                                   QStringLiteral("Address2"), QStringLiteral("Town"),         QStringLiteral("State"),
                                   QStringLiteral("Postcode"), QStringLiteral("Map"),          QStringLiteral("Phone"),
                                   QStringLiteral("Fax"),      QStringLiteral("Mobile"),       QStringLiteral("Email")};
    for (const Person& p : people) {
        const QString branch = QString::fromLatin1(p.branch);
        for (int i = 0; i < 12; ++i) {
            // the surveyor's company variable has always been spelled without a blank
            const QString name = (branch == QStringLiteral("BuildingSurveyor") && i == 1) ? QStringLiteral("CompanyName")
                                                                                          : names[i];
            set(branch + QLatin1Char('.') + name, r.*(p.fields[i]));
        }
    }
    const QList<std::pair<const char*, QString>> user{
        {"Company", S.GetCompany()}, {"Address1", S.GetAddress()}, {"Address2", S.GetAddress2()},
        {"SubHeading", S.GetSubHeading()}, {"State", S.GetState()}, {"Postcode", S.GetPostCode()},
        {"Phone", S.GetPhone()}, {"Fax", S.GetFax()}, {"Mobile", S.GetMobile()}, {"Email", S.Getemail()}};
    for (const auto& [name, value] : user)
        set(QStringLiteral("User.") + QString::fromLatin1(name), value);
    const QList<std::pair<const char*, QString>> job{
        {"Name", r.Job}, {"Address1", r.JobAddress}, {"Address2", r.JobAddress2}, {"Town", r.JobSuburb},
        {"State", r.JobState}, {"Postcode", r.JobPostCode}, {"Map", r.JobAddressMap}, {"Job Status", r.JobStatus},
        {"Invoice Number", r.JobInvoiceNumber}, {"Date Created", JobDateText(r.JobCreated)},
        {"Completion Date", JobDateText(r.JobCompletionDate)}, {"Due Date", JobDateText(r.JobDueDate)}};
    for (const auto& [name, value] : job)
        set(QStringLiteral("Job.") + QString::fromLatin1(name), value);
    set(QStringLiteral("ReferenceNumber"), r.RefNo);
    set(QStringLiteral("Brief"), r.Brief);
    set(QStringLiteral("Brief2"), r.Brief2);
    set(QStringLiteral("CurrentDate"), TKXStdBorder::DateText(TKXStdBorder::Clock()().date()));
    set(QStringLiteral("Project Type"), r.ProjectType);
    set(QStringLiteral("CertifiedBy.RegistrationNumber"), ARegistrationNumber ? ARegistrationNumber(ACertifier) : QString());
    // The path is joined without a separator, so ADatabaseSystemPath has to end with one.
    const TKXIniFile db(ADatabaseSystemPath + QStringLiteral("KelvraFrontDataBase.dta"));
    const QString entry = db.ReadString(QStringLiteral("Certified By"), ACertifier, QString());
    // The qualifications are the part of the entry before its first "~": "BEng~77" gives "BEng".
    // An entry without "~", or no entry at all, gives an empty text.
    const int tilde = entry.indexOf(QLatin1Char('~'));
    set(QStringLiteral("CertifiedBy.Qualifications"), tilde < 0 ? QString() : entry.left(tilde));
}

// Fills three branches of their own at the root of the tree, beside "FrontPageData". Each variable
// is written even when its record is missing, so nothing from an earlier report stays behind in
// the shared tree.
void TKelvraFrontEditBox::FillSupplierVariables(const TLumoraClientdata* LumoraClientdata,
                                                const TLumoraSystemData* LumoraSystemData,
                                                const TTakeOffdataVariables* TakeOffdataVariables, int TakeOffLevel)
{
    TKXVar* root = KXVar::GlobalRootVar();
    auto fill = [root](const QString& branch, const QList<std::pair<const char*, QString>>& values) {
        for (const auto& [name, value] : values)
            root->SetValue(branch + QLatin1Char('.') + QString::fromLatin1(name), value, true);
    };
    // Stands in for a missing client record, so that one list of values serves both cases; it has
    // to live until the fill below, because c may refer to it.
    const TLumoraClientdata none;
    const TLumoraClientdata& c = LumoraClientdata ? *LumoraClientdata : none;
    fill(QStringLiteral("LUMORA Client Data"),
         {{"ClientName", c.GetClientName()},
          {"ClientAddress", c.GetClientAddress()},
          {"ClientContact", c.GetClientContact()},
          {"ClientEmail", c.GetClientEmail()},
          {"ClientFax", c.GetClientFax()},
          {"JobName", c.GetJobName()},
          {"JobAddress", c.GetJobAddress()},
          {"BuilderName", c.GetBuilderName()},
          {"Reference", c.GetReference()},
          {"Notes", c.GetNotes()},
          {"StructureType", c.GetStructureTypeString_()},
          {"ClientNumber", c.GetClientNumber()},
          {"PurchaseOrderNumber", c.GetPurchaseOrderNumber()},
          {"AmmendmentNumber", c.GetAmmendmentNumber()},
          {"DetailerName", c.GetDetailerName()},
          {"PrintDate", JobDateText(c.GetPrintDate())},
          {"Number_Of_Pages", QStringLiteral("0")},
          {"Lumora_Version", LumoraVersion}});
    // Both branches below have to list the same names. One added only to the first would keep its
    // old value when no system data is given.
    QList<std::pair<const char*, QString>> settings;
    if (const TLumoraSystemData* S = LumoraSystemData)
        settings = {{"Company", S->GetUserDetailsCompany()},
                    {"SubHeading", S->GetUserDetailsSubHeading()},
                    {"Address", S->GetUserDetailsAddress()},
                    {"State", S->GetUserDetailsState()},
                    {"PostCode", S->GetUserDetailsPostCode()},
                    {"Phone", S->GetUserDetailsPhone()},
                    {"Fax", S->GetUserDetailsFax()},
                    {"RegNo", S->GetUserDetailsRegNo()},
                    {"emailstr", S->GetEmailaddress_()},
                    {"suburbstr", S->GetSuburb()},
                    {"mobilestr", S->GetMobile()},
                    {"NPERNo", S->GetUserDetailsVantreeLoadPathDocNumber()},
                    {"LoadPathTrainingNo", S->GetUserDetailsEngineerRegNo()}};
    else
        for (const char* name : {"Company", "SubHeading", "Address", "State", "PostCode", "Phone", "Fax", "RegNo",
                                 "emailstr", "suburbstr", "mobilestr", "NPERNo", "LoadPathTrainingNo"})
            settings.append({name, QString()});
    fill(QStringLiteral("LumoraSystemData"), settings);

    // the floor must be one the record holds in every list
    const TTakeOffdataVariables* T = TakeOffdataVariables;
    const int i = TakeOffLevel;
    // The null test has to come first, since the comparisons after it read through T. When a test
    // fails, the placeholder values below are written instead.
    const bool valid = T && i >= 0 && i < T->OrderScheduleCost.size() && i < T->OrderScheduleShippingCost.size()
        && i < T->FloorLabel_.size() && i < T->JoistSpacings.size() && i < T->JoistSizes.size();
    QList<std::pair<const char*, QString>> takeoff{{"Joist_Spacing", QStringLiteral("0")},
                                                   {"Joist_Size", QStringLiteral("Size")},
                                                   {"Cost", QStringLiteral("0")},
                                                   {"GST", QStringLiteral("0")},
                                                   {"Total_Cost", QStringLiteral("0")},
                                                   {"Floor_Level_String", QStringLiteral("Floor Label")}};
    if (valid) {
        // Shipping is part of the cost before tax. An order of 1000 with 50 shipping gives 1050, a
        // tax of 105 at ten per cent and a total of 1155; tax and total are both worked out from
        // the unformatted cost.
        const double cost = T->OrderScheduleCost[i] + T->OrderScheduleShippingCost[i];
        auto money = [](double v) { return KelvraCompString::Real_to_str(v, 0.0, 2, 2); };
        takeoff = {{"Joist_Spacing", T->JoistSpacings[i]},
                   {"Joist_Size", T->JoistSizes[i]},
                   {"Cost", money(cost)},
                   {"GST", money(cost * 10 / 100)},
                   {"Total_Cost", money(cost * 1.1)},
                   {"Floor_Level_String", T->FloorLabel_[i]}};
    }
    fill(QStringLiteral("Lumora Takeoff Data"), takeoff);
}

// Builds the lookup from certifier to registration number that FillVariables takes. The user list
// is numbered from 1 to 10, and entries with a blank name are passed over, so an empty certifier
// matches nobody.
TKelvraFrontEditBox::UserRecords TKelvraFrontEditBox::UserRecordsOf(const TLumoraSystemData& ALumoraSystemData)
{
    QList<std::pair<QString, QString>> users;
    for (int pos = 1; pos <= 10; ++pos) {
        const QString name = ALumoraSystemData.GetUserFromList(pos).trimmed();
        if (!name.isEmpty())
            users.append({name, ALumoraSystemData.GetUserRegNoInList(pos)});
    }
    // The list is captured by value, so the function can outlive ALumoraSystemData but does not
    // see later changes to it. Names are compared without outer blanks but with upper and lower
    // case distinct. The first of two equal names wins, and an unknown one gives an empty text.
    return [users](const QString& ACertifier) {
        const QString name = ACertifier.trimmed();
        for (const auto& [user, regNo] : users)
            if (user == name)
                return regNo;
        return QString();
    };
}
