/*
 * Creates a PDF document once any older file of that name is out of the way, and after closing it
 * hands the file to a replaceable opener, which all callers share.
 */
#include "design/outputs/KelvraCompPDFUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/print/KXPdfDocument.h"
#include "dialogs/SuiteProgramStarter.h"

#include <QFile>

namespace KelvraCompPDFUnit {

namespace {

ViewerOpener& opener()
{
    // Built on first use, so an opener can be set at any time, even during static initialisation.
    static ViewerOpener o = [](const QString& FileName) { SuiteProgramStarter::OpenDocument(FileName); };
    return o;
}

} // namespace

void SetViewerOpener(ViewerOpener o)
{
    opener() = std::move(o);
}

std::unique_ptr<KXPdfDocument> CreatePDFClass(const TKelvraSystemData&, const QString& FileName, const QString& Title,
                                              TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    if (QFile::exists(FileName)) {
        const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
            QStringLiteral("The file \"") + FileName +
                QStringLiteral("\" already exists. Do you wish to overwrite this file?"),
            mtConfirmation, TMsgDlgButtons(mbYes | mbNo), 0, Application, Screen);
        // Any answer but Yes counts as No. Callers must be ready for a null document.
        if (answer != mrYes || !QFile::remove(FileName)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("PDF not created."), Application, Screen);
            return nullptr;
        }
    }
    auto pdf = std::make_unique<KXPdfDocument>(FileName);
    pdf->setTitle(Title);
    return pdf;
}

bool EndPDFDocument(KXPdfDocument& PDF)
{
    if (!PDF.close())
        return false;
    // Calling an empty std::function would throw, hence the test. The file is closed first so that
    // the viewer finds it complete.
    if (opener())
        opener()(PDF.fileName());
    return true;
}

} // namespace KelvraCompPDFUnit
