#include "drawing/forms/KelvraFrontEditBox.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/print/KXPdfDocument.h"
#include "drawing/forms/KXVar.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/kit/KXPdfDc.h"
#include "drawing/kit/KXScene2d.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <cmath>

#include <QFile>
#include <QObject>

const QString TKelvraFrontEditBox::LoadErrorsMessage = QStringLiteral("There were errors while loading the file (%1).");

namespace {
constexpr int LayoutBufferSize = 1024;
}

const QString TKelvraFrontEditBox::PdfTitle = QStringLiteral("KELVRAFront Printout");
const QString TKelvraFrontEditBox::OwnerNotice = QStringLiteral("Printed with the KELVRA front-page kit ");

namespace {
// The kit's version shown after the owner notice.
const QString KitVersion = QStringLiteral("2.50");
}

TKelvraFrontEditBox::TKelvraFrontEditBox(const QString& ADatabaseSystemPath, TKelvraFrontData* AKelvraFrontData)
    : TKelvraFrontEditBox(QString(), ADatabaseSystemPath, nullptr, AKelvraFrontData, nullptr)
{
}

TKelvraFrontEditBox::TKelvraFrontEditBox(const QString& ASystemPath, const QString& ADatabaseSystemPath,
                                         const TKelvraSystemData* AKelvraSystemData,
                                         TKelvraFrontData* AKelvraFrontData, const TClientData* AClientData,
                                         const TLumoraClientdata* LumoraClientdata,
                                         const TLumoraSystemData* LumoraSystemData)
    : _KelvraFrontData(AKelvraFrontData), _SystemPath(ASystemPath), _DatabaseSystemPath(ADatabaseSystemPath),
      _KelvraSystemData(AKelvraSystemData), _VanrBorder(ASystemPath, LumoraClientdata, LumoraSystemData)
{
    if (_KelvraFrontData && AClientData)
        _KelvraFrontData->PutReferenceNumber(AClientData->GetRefNo());
    if (_KelvraFrontData && AKelvraSystemData) {
        _KelvraFrontData->PutPrintDate(AKelvraSystemData->GetPrintDate());
        _KelvraFrontData->PutPageLetter(AKelvraSystemData->GetPageLetter());
    }
    if (AKelvraSystemData && AClientData) {
        _StdBorder = std::make_unique<TKXStdBorder>(ASystemPath, *AKelvraSystemData, *AClientData);
        _StdBorder->SetShowPageRef(false);
        FillVariables(*AKelvraSystemData, *AClientData, ADatabaseSystemPath,
                      _KelvraFrontData ? _KelvraFrontData->GetCertifiedBy() : QString(), {});
    }
    if (_KelvraFrontData)
        _KelvraFrontData->AttachTo(EditFormBox, _DatabaseSystemPath);
    if (AKelvraSystemData) {
        const double k = KXEditFormBoxRules::NATIVE_DPI / 25.4;
        EditFormBox.SetPageMarginLeft(AKelvraSystemData->GetLeftMargin() * k);
        EditFormBox.SetPageMarginRight(AKelvraSystemData->GetRightMargin() * k);
        EditFormBox.SetPageMarginTop(AKelvraSystemData->GetTopMargin() * k);
        EditFormBox.SetPageMarginBottom(AKelvraSystemData->GetBottomMargin() * k);
    }
    EditFormBox.SetModified(false);
}

QString TKelvraFrontEditBox::templateFile(bool ExtraTemplates, int I) const
{
    if (ExtraTemplates)
        return (_KelvraSystemData ? _KelvraSystemData->GetLastDataPath() : QString())
            + _KelvraFrontData->GetExtraTemplatestoPrint(I) + QStringLiteral(".PLF");
    return _DatabaseSystemPath + _KelvraFrontData->GetTemplatestoPrint(I) + QStringLiteral(".PLF");
}

bool TKelvraFrontEditBox::PrintKelvraFrontSelectedPages(KXPdfDocument& APdfDocument, bool StartNewJob,
                                                        bool ExtraTemplates, int StartPageNumber,
                                                        const QString& LumoraSignatureFileName)
{
    if (!_KelvraFrontData)
        return false;
    const int n = ExtraTemplates ? _KelvraFrontData->GetNumberOfExtraTemplatesToPrint()
                                 : _KelvraFrontData->GetNumberOfTemplatesToPrint();
    CurrPdfDocument = &APdfDocument;
    bool ok = true;
    if (n > 0) {
        if (StartNewJob)
            APdfDocument.setTitle(PdfTitle);
        for (int i = 0; i < n && ok; ++i) {
            LoadPageLayout(templateFile(ExtraTemplates, i), LumoraSignatureFileName);
            // a page continued from the caller's job is drawn on as it is
            const bool onCurrent = !StartNewJob && i == 0 && APdfDocument.pageCount() > 0;
            if (!onCurrent) {
                const QSizeF points(std::round(EditFormBox.PageWidth), std::round(EditFormBox.PageHeight));
                ok = APdfDocument.newPage(QPageSize(points, QPageSize::Point), QPageLayout::Portrait);
                if (!ok)
                    break;
            }
            const double res = APdfDocument.pageSizePixels().width() / std::max(1.0, std::round(EditFormBox.PageWidth))
                * KXEditFormBoxRules::NATIVE_DPI;
            TKXPdfDc dc(APdfDocument);
            dc.Scale(res / KXEditFormBoxRules::NATIVE_DPI, res / KXEditFormBoxRules::NATIVE_DPI);
            EditFormBox.SetScreenDpi(res, res);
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
        if (StartNewJob && !APdfDocument.close())
            ok = false;
    }
    CurrPdfDocument = nullptr;
    return ok;
}

void TKelvraFrontEditBox::DoDrawBorder(TKXDC& ADC)
{
    const double W = EditFormBox.PageWidth - EditFormBox.PageMarginLeft - EditFormBox.PageMarginRight;
    const double H = EditFormBox.PageHeight - EditFormBox.PageMarginTop - EditFormBox.PageMarginBottom;
    // a total that is not a number counts as none rather than ending the run
    bool isNumber = false;
    int total = _KelvraFrontData ? _KelvraFrontData->GetTotalNumberOfPages().trimmed().toInt(&isNumber) : 0;
    if (!isNumber)
        total = 0;
    if (_DrawBorder) {
        if (_StdBorder)
            _StdBorder->Draw(ADC, TKXRect{0, 0, W, H});
    } else if (_DrawVantreesBorder) {
        if (CurrPdfDocument)
            _VanrBorder.Draw(CurrPdfDocument, ADC.Canvas(), total);
        else
            _VanrBorder.Draw(ADC.Canvas(), int(std::lround(H)), int(std::lround(W)), total);
    } else {
        TKXFont bold(QStringLiteral("Arial"), 6);
        bold.setStyle(fontStyleBit(fsBold));
        const TKXSolidBrush grey(0x808080);
        TKXStringFormat left;
        left.setWordWrap(false);
        ADC.PushTransform();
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

bool TKelvraFrontEditBox::LoadPageLayout(const QString& AFilename, const QString& LumoraSignatureFileName)
{
    bool loaded = false;
    if (!QFile::exists(AFilename)) {
        EditFormBox.Reset();
    } else {
        _TakeOffVariable = false;
        QFile file(AFilename);
        if (!file.open(QIODevice::ReadOnly)) {
            report(QObject::tr("Cannot open file \"%1\". %2").arg(AFilename, file.errorString()));
            EditFormBox.Reset();
        } else {
            TKXReader reader(&file, LayoutBufferSize);
            try {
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
                        _DrawVantreesBorder = false;
                    }
                    loaded = true;
                }
            } catch (const TKXReadError& e) {
                report(LoadErrorsMessage.arg(e.message()));
            }
        }
    }
    EditFormBox.repaint();
    return loaded;
}

bool TKelvraFrontEditBox::SavePageLayout(const QString& AFilename)
{
    QString error;
    const bool saved = AtomicSave::saveWith(
        AFilename,
        [&](QIODevice& device) {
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

void TKelvraFrontEditBox::SetDrawBorder(bool Value)
{
    if (Value == _DrawBorder)
        return;
    _DrawBorder = Value;
    _Modified = true;
}

void TKelvraFrontEditBox::SetDrawVantreesBorder(bool Value)
{
    if (Value == _DrawVantreesBorder)
        return;
    _DrawVantreesBorder = Value;
    _Modified = true;
}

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
    const TKXIniFile db(ADatabaseSystemPath + QStringLiteral("KelvraFrontDataBase.dta"));
    const QString entry = db.ReadString(QStringLiteral("Certified By"), ACertifier, QString());
    const int tilde = entry.indexOf(QLatin1Char('~'));
    set(QStringLiteral("CertifiedBy.Qualifications"), tilde < 0 ? QString() : entry.left(tilde));
}
