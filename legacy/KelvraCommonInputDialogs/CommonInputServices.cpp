#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QPageSize>
#include <QPrinterInfo>

namespace KelvraCommonInputDialogs {

namespace {

// "*.KJX|*.KJX" and the picture filter's pairs as Qt name filters.
QString qtFilter(const QString& Filter)
{
    const QStringList parts = Filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    if (filters.isEmpty())
        filters << Filter;
    return filters.join(QStringLiteral(";;"));
}

SaveFilePrompt& savePrompt()
{
    static SaveFilePrompt prompt;
    return prompt;
}
OpenFilePrompt& openPrompt()
{
    static OpenFilePrompt prompt;
    return prompt;
}
TextPrompt& textPrompt()
{
    static TextPrompt prompt;
    return prompt;
}
LinkOpener& linkOpener()
{
    static LinkOpener opener;
    return opener;
}
DatePicker& datePicker()
{
    static DatePicker picker;
    return picker;
}

template<typename F>
F exchange(F& slot, F with)
{
    F previous = std::move(slot);
    slot = std::move(with);
    return previous;
}

class QtPrinterInfo final : public PrinterInfoService {
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }
    PrinterDescription printer(const QString& Name) const override
    {
        QPrinterInfo info = QPrinterInfo::printerInfo(Name);
        if (info.isNull())
            info = QPrinterInfo::defaultPrinter();
        PrinterDescription d;
        if (info.isNull())
            return d;
        d.name = info.printerName();
        for (const QPageSize& size : info.supportedPageSizes()) {
            const QSizeF mm = size.size(QPageSize::Millimeter);
            d.papers.push_back({size.name().left(64), static_cast<int>(std::lround(mm.width() * 10.0)),
                                static_cast<int>(std::lround(mm.height() * 10.0))});
        }
        d.defaultPaper = info.defaultPageSize().name().left(64);
        return d;
    }
};

const PrinterInfoService*& installedPrinterInfo()
{
    static const PrinterInfoService* service = nullptr;
    return service;
}

} // namespace

SaveFilePrompt setSaveFilePrompt(SaveFilePrompt Prompt) { return exchange(savePrompt(), std::move(Prompt)); }

QString promptSaveFile(QWidget* Parent, const QString& Folder, const QString& File, const QString& Filter)
{
    if (savePrompt())
        return savePrompt()(Parent, Folder, File, Filter);
    return QFileDialog::getSaveFileName(Parent, QString(), Folder + File, qtFilter(Filter));
}

OpenFilePrompt setOpenFilePrompt(OpenFilePrompt Prompt) { return exchange(openPrompt(), std::move(Prompt)); }

QString promptOpenFile(QWidget* Parent, const QString& Folder, const QString& File, const QString& Filter)
{
    if (openPrompt())
        return openPrompt()(Parent, Folder, File, Filter);
    return QFileDialog::getOpenFileName(Parent, QString(), Folder + File, qtFilter(Filter));
}

TextPrompt setTextPrompt(TextPrompt Prompt) { return exchange(textPrompt(), std::move(Prompt)); }

bool promptText(QWidget* Parent, const QString& Caption, const QString& Prompt, QString& Text)
{
    if (textPrompt())
        return textPrompt()(Parent, Caption, Prompt, Text);
    bool ok = false;
    const QString typed = QInputDialog::getText(Parent, Caption, Prompt, QLineEdit::Normal, Text, &ok);
    if (ok)
        Text = typed;
    return ok;
}

LinkOpener setLinkOpener(LinkOpener Opener) { return exchange(linkOpener(), std::move(Opener)); }

bool openLink(const QUrl& Link)
{
    if (linkOpener())
        return linkOpener()(Link);
    return QDesktopServices::openUrl(Link);
}

DatePicker setDatePicker(DatePicker Picker) { return exchange(datePicker(), std::move(Picker)); }

const PrinterInfoService& printerInfo()
{
    static const QtPrinterInfo platform;
    const PrinterInfoService* installed = installedPrinterInfo();
    return installed ? *installed : platform;
}

const PrinterInfoService* setPrinterInfo(const PrinterInfoService* Service)
{
    const PrinterInfoService* previous = installedPrinterInfo();
    installedPrinterInfo() = Service;
    return previous;
}

QStringList FixedPrinterInfo::printerNames() const
{
    QStringList names;
    for (const PrinterDescription& p : m_printers)
        names << p.name;
    return names;
}

PrinterDescription FixedPrinterInfo::printer(const QString& Name) const
{
    for (const PrinterDescription& p : m_printers) {
        if (p.name == Name)
            return p;
    }
    for (const PrinterDescription& p : m_printers) {
        if (p.name == m_default)
            return p;
    }
    return {};
}

bool& JobDetailsChangedFlag()
{
    static bool changed = false;
    return changed;
}

} // namespace KelvraCommonInputDialogs

#include "legacy/KelvraCompOutPutDialogs/KelvraCompSelectDateDlg.h"

namespace KelvraCommonInputDialogs {

bool pickDate(const LegacyDialogs::DialogHost& Host, TDateTime& Date)
{
    if (datePicker())
        return datePicker()(Host, Date);
    TDateTime chosen = Date;
    if (!KelvraCompOutPutDialogs::ShowSelectDateDlg(Host, chosen, Date))
        return false;
    Date = chosen;
    return true;
}

} // namespace KelvraCommonInputDialogs
