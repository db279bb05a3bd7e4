/*
 * Runs the print dialog on a temporary QPrinter and reads the choice back from it; an empty
 * Current leaves the dialog on the default printer.
 */
#include "dialogs/PlatformPrinterDialog.h"

#include "core/print/TKELVRAPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

std::optional<QString> ChoosePlatformPrinter(QWidget* Parent, const QString& Current)
{
    QPrinter printer;
    if (!Current.isEmpty())
        printer.setPrinterName(Current);
    QPrintDialog dialog(&printer, Parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        return PrintToPDFPrinter;
    return printer.printerName();
}
