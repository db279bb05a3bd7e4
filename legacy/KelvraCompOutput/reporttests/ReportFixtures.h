#pragma once

// A member-design job for the report tests: the job and program folder, a
// copy of the shipped reference data (the report unscrambles and scrambles
// back its files), the printer object with its PDF target, a scripted
// file chooser and a status window that records what it was asked.

#include "core/guitests/GuiTestApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/tests/ScriptedDrawingChooser.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintReport.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <memory>

namespace ReportFixtures {

using namespace KelvraCompPrintUnit;

inline QString run(const QString& program, const QStringList& args, int* code = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    if (code)
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

inline bool qpdfClean(const QString& file)
{
    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    return code == 0;
}

inline int pdfPages(const QString& file)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

inline QString pdfText(const QString& file, int page = 0)
{
    QStringList args = {QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

// The page numbers the borders print, page by page ("Page : 7"; 0 for a
// page without one).
inline QList<int> borderPageNumbers(const QString& file)
{
    QList<int> numbers;
    const int pages = pdfPages(file);
    for (int p = 1; p <= pages; ++p) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page : [A-Z]*(\\d+)")).match(pdfText(file, p));
        numbers << (m.hasMatch() ? m.captured(1).toInt() : 0);
    }
    return numbers;
}

// The status window: what it was asked, line 1's texts in order.
class RecordingStatus final : public TPrintStatus {
public:
    void Create(bool, bool) override { ++created; }
    void Show() override { ++shown; }
    void WriteLabel(const QString& Text, int Line) override
    {
        if (Line == 1 && !Text.isEmpty())
            line1 << Text;
    }
    void Close() override { ++closed; }
    int created = 0;
    int shown = 0;
    int closed = 0;
    QStringList line1;
};

inline void copyFiles(const QString& from, const QString& to)
{
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), to + name);
}

struct ReportJob {
    TestFolder folder; // the job's folder, also the program folder
    TestFolder data;   // the reference data
    TKelvraSystemData settings{folder.path()};
    TSystemData design;
    TClientData client;
    TKELVRAPrinter printer;
    RecordingStatus status;
    std::unique_ptr<ScriptedDrawingChooser> chooser;

    ReportJob()
    {
        ensureGuiApp();
        copyFiles(QStringLiteral(LUMORA_SOURCE_DIR "/data/"), data.path());
        settings.PutLastFileDetails(folder.path(), QStringLiteral("JOB"));
        settings.PutPrintSetInOrder(1);
        settings.PutCompany(QStringLiteral("Lumora Test Timber"));
        client.PutJob(QStringLiteral("Hillside Pavilion"));
        client.PutRefNo(QStringLiteral("R-17"));
        chooser = std::make_unique<ScriptedDrawingChooser>(pdfFile());
    }

    QString pdfFile() const { return folder.file(QStringLiteral("JOB Report.pdf")); }

    TReportRequest request()
    {
        TReportRequest r;
        r.DesignSettings = &design;
        r.SystemData = &settings;
        r.ClientData = &client;
        r.ProgramPath = folder.path();
        r.DataPath = data.path();
        r.ToPrinter = false;
        return r;
    }

    TReportServices services(TReportModulesService* modules = nullptr, TMemberReportModules* member = nullptr)
    {
        TReportServices s;
        s.Printer = &printer;
        s.Modules = modules;
        s.MemberModules = member;
        s.Status = &status;
        return s;
    }

    // The page total the report saved into the job's front data; empty
    // when none was saved.
    QString savedTotal() const
    {
        if (!folder.exists(QStringLiteral("JOB.FNT")))
            return QString();
        TKelvraFrontData front;
        front.Load(folder.path(), QStringLiteral("JOB"));
        return front.GetTotalNumberOfPages();
    }
};

} // namespace ReportFixtures
