#include "printouts/TakeOffPrintUnitPages.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/settings/FontRecords.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TakeOffPrintUnitPages {

PrinterInstalled::PrinterInstalled(TKELVRAPrinter* printer)
    : m_previous(SetKELVRAPrinter(printer)), m_printer(printer)
{
}

PrinterInstalled::~PrinterInstalled()
{
    // the caller keeps owning the printer it handed in; one made on first
    // use during the printout goes with it
    TKELVRAPrinter* replaced = SetKELVRAPrinter(m_previous);
    if (replaced != m_printer)
        delete replaced;
}

TrialCanvas::TrialCanvas(KXCanvas& source) : m_source(source)
{
    setFont(source.font());
    setPen(source.pen());
    setBrushStyle(source.brushStyle());
}

QSize TrialCanvas::textExtent(const QString& text) const
{
    // the source measures in its own font: lend it ours for the call
    const QFont kept = m_source.font();
    m_source.setFont(font());
    const QSize size = m_source.textExtent(text);
    m_source.setFont(kept);
    return size;
}

bool StartNextPage(KXPdfDocument* pdf, const TLumoraSystemData* settings, const QString& failure)
{
    TKELVRAPrinter* printer = KELVRAPrinter();
    bool started = false;
    if (pdf) {
        // a run without settings goes on in the font it has
        KXCanvas& canvas = pdf->canvas();
        const QFont kept = canvas.font();
        const QColor keptColour = canvas.fontColor();
        KXFont font;
        const bool ownFont = settings && settings->GetFontRecord().FR_size > 0;
        if (ownFont)
            FontRecords::toFont(settings->GetFontRecord(), font);
        const int before = pdf->pageCount();
        NewKelvraGraf::SetPDFNewPage(*pdf, true, font);
        if (!ownFont) {
            canvas.setFont(kept);
            canvas.setFontColor(keptColour);
        }
        started = pdf->pageCount() > before;
    } else if (printer && printer->Printing()) {
        started = PrintGuarded([printer] { printer->NewPage(); });
    }
    if (started)
        return true;
    if (printer && printer->Printing())
        PrintGuarded([printer] { printer->Abort(); });
    newkelvrawerr::KELVRAShowMessage(failure);
    return false;
}

QString LevelText(int Floor, const TTakeoffData* TakeoffData, bool AddComma)
{
    if (!TakeoffData)
        return QString();
    return (AddComma ? QStringLiteral(", ") : QStringLiteral(" ")) + TakeoffData->GetFloorLabel(Floor);
}

void SetFontStyle(KXCanvas& canvas, int grow, bool bold, bool underline, bool italic)
{
    // A DXF canvas keeps its font in pixels: growing it by points would
    // make a title of a few units among texts of hundreds. Points grow by
    // 25 drawing units each there, as every other title of the drawing.
    if (grow != 0)
        growFont(canvas, grow, 25 * grow);
    QFont f = canvas.font();
    f.setBold(bold);
    f.setUnderline(underline);
    f.setItalic(italic);
    canvas.setFont(f);
}

QImage boundedPicture(const QImage& picture)
{
    constexpr int MaxPictureSide = 8000;
    if (picture.isNull() || picture.width() > MaxPictureSide || picture.height() > MaxPictureSide)
        return QImage();
    return picture;
}

namespace {

QImage convertedMetafile(const QString& path)
{
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("wmf2gd"));
    if (converter.isEmpty())
        return QImage();
    QTemporaryDir dir;
    if (!dir.isValid())
        return QImage();
    const QString png = dir.filePath(QStringLiteral("picture.png"));
    QProcess process;
    process.start(converter, {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-o"), png, path});
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return QImage();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QImage();
    return boundedPicture(QImage(png));
}

} // namespace

QImage metafilePicture(const QString& path)
{
    // Every page's title block draws the logo: the converter is started
    // once for a file as it stands, not once a page. A file written again
    // (another size or time) is converted again.
    struct Converted {
        qint64 size = -1;
        QDateTime modified;
        QImage picture;
    };
    thread_local QHash<QString, Converted> converted;
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    const auto known = converted.constFind(key);
    if (known != converted.cend() && info.exists() && known->size == info.size() &&
        known->modified == info.lastModified())
        return known->picture;
    const QImage picture = convertedMetafile(path);
    if (converted.size() >= 16)
        converted.clear();
    if (info.exists())
        converted.insert(key, Converted{info.size(), info.lastModified(), picture});
    return picture;
}

} // namespace TakeOffPrintUnitPages
