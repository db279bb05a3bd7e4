#pragma once

#include "core/text/TDateTime.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// What the common input dialogs ask of the desktop: the file and text
// prompts, the e-mail program, the date picker and the printers. Programs
// use the platform's; tests install answers from a script. Each setter
// gives back the one in force before (an empty function restores the
// platform's).
namespace KelvraCommonInputDialogs {

// A file name to save under, starting in Folder with File proposed; empty
// when cancelled. Filter as "*.KJX|*.KJX".
using SaveFilePrompt =
    std::function<QString(QWidget* Parent, const QString& Folder, const QString& File, const QString& Filter)>;
SaveFilePrompt setSaveFilePrompt(SaveFilePrompt Prompt);
QString promptSaveFile(QWidget* Parent, const QString& Folder, const QString& File, const QString& Filter);

// A picture to open, starting in Folder with File filled in; empty when
// cancelled.
using OpenFilePrompt =
    std::function<QString(QWidget* Parent, const QString& Folder, const QString& File, const QString& Filter)>;
OpenFilePrompt setOpenFilePrompt(OpenFilePrompt Prompt);
QString promptOpenFile(QWidget* Parent, const QString& Folder, const QString& File, const QString& Filter);

// One line of text with a caption and a prompt; false when cancelled.
using TextPrompt =
    std::function<bool(QWidget* Parent, const QString& Caption, const QString& Prompt, QString& Text)>;
TextPrompt setTextPrompt(TextPrompt Prompt);
bool promptText(QWidget* Parent, const QString& Caption, const QString& Prompt, QString& Text);

// Opens a link with the desktop's program for it (mailto: the e-mail
// program); false when none took it.
using LinkOpener = std::function<bool(const QUrl& Link)>;
LinkOpener setLinkOpener(LinkOpener Opener);
bool openLink(const QUrl& Link);

// The date picker of the result dialogs library: Date in (0 unknown), the
// chosen date out; false when cancelled.
using DatePicker = std::function<bool(const LegacyDialogs::DialogHost& Host, TDateTime& Date)>;
DatePicker setDatePicker(DatePicker Picker);
bool pickDate(const LegacyDialogs::DialogHost& Host, TDateTime& Date);

// A printer the system knows: its name, its papers (names of at most 64
// characters) with their sizes in tenths of a millimetre, in the printer's
// order, and its default paper.
struct PrinterPaper {
    QString name;
    int widthTenthsMm = 0;
    int heightTenthsMm = 0;
};
struct PrinterDescription {
    QString name;
    std::vector<PrinterPaper> papers;
    QString defaultPaper;
};

// The printers and their papers; the platform's goes through QPrinterInfo.
class PrinterInfoService {
public:
    virtual ~PrinterInfoService() = default;
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinterName() const = 0;
    // The named printer, or the default one when the name is unknown (an
    // empty description without a default).
    virtual PrinterDescription printer(const QString& Name) const = 0;
};
// The service in force; installing (not owned, nullptr for the
// platform's) gives back the previous one.
const PrinterInfoService& printerInfo();
const PrinterInfoService* setPrinterInfo(const PrinterInfoService* Service);

// Lists of printers given as they are: for tests and for a program that
// knows its printers otherwise.
class FixedPrinterInfo final : public PrinterInfoService {
public:
    FixedPrinterInfo(std::vector<PrinterDescription> Printers, QString DefaultName)
        : m_printers(std::move(Printers)), m_default(std::move(DefaultName))
    {
    }
    QStringList printerNames() const override;
    QString defaultPrinterName() const override { return m_default; }
    PrinterDescription printer(const QString& Name) const override;

private:
    std::vector<PrinterDescription> m_printers;
    QString m_default;
};

// The changed flag of the job details dialog: false when the library is
// loaded, set when an existing job's details changed, cleared when a new
// job is saved.
bool& JobDetailsChangedFlag();

} // namespace KelvraCommonInputDialogs
