#pragma once

#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QPdfWriter>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Member-schedule entries and the tools to read a printout back.
namespace ScheduleFixture {

// A printer whose pages go to a PDF file, so that it prints without a
// printer installed; landscape unless told otherwise.
class PdfPrinters final : public TPrinterSystem {
public:
    explicit PdfPrinters(QString file, qint16 orientation = TDeviceMode::DMORIENT_LANDSCAPE)
        : m_file(std::move(file)), m_orientation(orientation)
    {
    }
    std::vector<Entry> enumeratePrinters() override { return {{QStringLiteral("Office"), QString()}}; }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override
    {
        auto mode = std::make_unique<TDeviceMode>();
        mode->dmOrientation = m_orientation;
        return mode;
    }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override
    {
        auto writer = std::make_unique<QPdfWriter>(m_file);
        writer->setResolution(300);
        return writer;
    }

private:
    QString m_file;
    qint16 m_orientation;
};

// The office printer of PdfPrinters, selected and idle.
inline std::unique_ptr<TKELVRAPrinter> officePrinter(const QString& file)
{
    auto printer = std::make_unique<TKELVRAPrinter>(std::make_unique<PdfPrinters>(file));
    printer->SetPrinterIndex(0);
    return printer;
}

inline TSupplyListRecord supply(const QString& length, int count, const QString& left = QString(),
                                const QString& right = QString(), const QString& joists = QString())
{
    TSupplyListRecord s;
    s.ActualLength1 = length;
    s.SupplyLength = length;
    s.Count = count;
    s.LHSupportStr_ = left;
    s.RHSupportStr = right;
    s.JoistNumbers = joists;
    return s;
}

inline TAdditionalSupplyListRecord additional(const QString& mark, const QString& size, const QString& length,
                                              int count)
{
    TAdditionalSupplyListRecord a;
    a.Add_Mark = mark;
    a.Add_SizeStr = size;
    a.Add_ActualLength = length;
    a.Add_SupplyLength_ = length;
    a.Add_Count = count;
    return a;
}

inline TSchedulePointer entry(const QString& mark, const QString& size, int floor = 1)
{
    TSchedulePointer e;
    e.Mark = mark;
    e.SizeStr = size;
    e.Floor = floor;
    e.SizeOK = true;
    e.ShowOnSchedule = true;
    return e;
}

// The output of a program on the path, empty when it is not installed.
inline QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    const QString path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/bin")}).isEmpty()
                             ? QStandardPaths::findExecutable(program)
                             : QStandardPaths::findExecutable(program, {QStringLiteral("/usr/bin")});
    if (path.isEmpty())
        return QString();
    QProcess p;
    p.start(path, arguments);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF file (pdftotext, raw order); empty when
// pdftotext is not installed.
inline QStringList pdfPages(const QString& file)
{
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A DXF file read back with ezdxf: "errors N" (its audit), then "text ..."
// for each TEXT entity of the model space, a line each; empty when
// python3-ezdxf is not installed.
inline QString dxfTexts(const QString& file)
{
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    if e.dxftype() == "TEXT":
        print("text", e.dxf.text)
)";
    int exitCode = -1;
    // the system's interpreter, where the Debian package python3-ezdxf
    // lives, before any other on the path
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
    const QString out = run(python, {QStringLiteral("-c"), QString::fromLatin1(script), file},
                            &exitCode);
    return exitCode == 0 ? out : QString();
}

// The text of each page of a written PDF, whitespace runs made single
// blanks; the file is kept as `name` for a look when LUMORA_KEEP_DRAWINGS
// names a folder.
inline QStringList keptPdfPages(const QString& file, const QString& name)
{
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        QFile::copy(file, qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + u'/' + name);
    QStringList pages = pdfPages(file);
    for (QString& p : pages)
        p = p.simplified();
    return pages;
}

} // namespace ScheduleFixture
