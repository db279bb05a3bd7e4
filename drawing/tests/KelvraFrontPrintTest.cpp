// Front pages printed into one PDF in the order the whole-job report uses.
#include "drawing/forms/KelvraFrontEditBox.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/files/TKXWriter.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

void writeLayout(const TestFolder& folder, const QString& name, double width, double height, bool border)
{
    TKelvraFrontData data;
    TKelvraFrontEditBox host(folder.path(), &data);
    host.EditFormBox.SetPageWidth(width);
    host.EditFormBox.SetPageHeight(height);
    host.SetDrawBorder(border);
    ASSERT_TRUE(host.SavePageLayout(folder.file(name + QStringLiteral(".PLF"))));
}

} // namespace

TEST(KelvraFrontPrint, TemplatesListedAndPrintedIntoOnePdfWithRunningPageNumbers)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    writeLayout(folder, QStringLiteral("A1Cover"), 595, 842, true);
    writeLayout(folder, QStringLiteral("C3Cert"), 842, 595, true);
    {
        QByteArray newer;
        TKXWriter w(&newer);
        w.WriteInteger(0);
        w.WriteInteger(1000);  // far beyond any version written so far
        w.FlushBuffer();
        folder.write(QStringLiteral("B2Newer.PLF"), newer);
    }

    // the launcher lists the templates and tells take-off ones apart
    QStringList names;
    TKELVRAPageLayout::GetAllTemplates(folder.path(), names);
    names.sort();
    EXPECT_EQ(names, (QStringList{"A1Cover", "B2Newer", "C3Cert"}));
    TKelvraFrontData data;
    {
        TKelvraFrontEditBox probe(folder.path(), &data);
        for (const QString& n : names) {
            probe.LoadPageLayout(folder.file(n + QStringLiteral(".PLF")), QString());
            if (!probe.GetTakeOffVariableExists())
                data.PutTemplatesToPrint(n);
        }
    }
    EXPECT_EQ(data.GetNumberOfTemplatesToPrint(), 3);
    // a missing template in the middle too
    data.ClearTemplatesToPrint();
    for (const char* n : {"A1Cover", "Missing", "B2Newer", "C3Cert"})
        data.PutTemplatesToPrint(QString::fromLatin1(n));
    data.PutTotalNumberOfPages(QStringLiteral("not a number"));

    TKelvraSystemData settings(folder.path());
    settings.PutPageNumbers(true);
    settings.PutPageLetter(QStringLiteral("C"));
    settings.PutCompany(QStringLiteral("Acme Framing"));
    settings.PutUser(QStringLiteral("Sam"));
    TClientData client;
    client.PutRefNo(QStringLiteral("J123"));
    TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client);
    host.SetShowPageRef(true);
    const QString pdf = folder.file(QStringLiteral("front.pdf"));
    {
        KXPdfDocument doc(pdf, 72);
        ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, true, false, 4, QString()));
    }
    // the newer template was reported when listed and when printed, and
    // the run went on
    ASSERT_EQ(prompts.asked().size(), 2);
    for (const PromptRequest& r : prompts.asked())
        EXPECT_EQ(r.text, KXEditFormBoxRules::NewerVersionMessage);

    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
    EXPECT_EQ(code, 0);
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("4"), pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+KELVRAFront Printout"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595 x 842"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+4 size:\\s+842 x 595"))));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (int page = 5; page <= 8; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(text.contains(QStringLiteral("Page : C%1").arg(page))) << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Reference : J123")));
}

TEST(KelvraFrontPrint, SupplierBorderGetsTheDocumentAndTheTotalOfPages)
{
    ensureGuiApp();
    TestFolder folder;
    TKelvraFrontData data;
    {
        TKelvraFrontEditBox author(folder.path(), &data);
        author.SetDrawVantreesBorder(true);
        ASSERT_TRUE(author.SavePageLayout(folder.file(QStringLiteral("Supplier.PLF"))));
    }
    data.PutTemplatesToPrint(QStringLiteral("Supplier"));
    data.PutTemplatesToPrint(QStringLiteral("Supplier"));
    QList<PrintOutBorderCall> calls;
    const auto before = KXStdBorder::setPrintOutBorder([&](const PrintOutBorderCall& c) { calls.append(c); });
    struct Case { const char* total; int page; };
    for (const Case& c : {Case{"12", 12}, Case{"twelve", 0}}) {
        SCOPED_TRACE(c.total);
        calls.clear();
        data.PutTotalNumberOfPages(QString::fromLatin1(c.total));
        TKelvraFrontEditBox host(QStringLiteral("/prog/"), folder.path(), nullptr, &data, nullptr);
        KXPdfDocument doc(folder.file(QStringLiteral("supplier.pdf")), 72);
        ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, true, false, 0, QString()));
        ASSERT_EQ(calls.size(), 2);
        for (const PrintOutBorderCall& call : calls) {
            EXPECT_EQ(call.PdfDocument, &doc);
            EXPECT_EQ(call.Printer, nullptr);
            EXPECT_EQ(call.Height, 0);
            EXPECT_EQ(call.Width, 0);
            EXPECT_EQ(call.PageNumber, c.page);
            EXPECT_EQ(call.SystemPath, QStringLiteral("/prog/"));
        }
    }
    KXStdBorder::setPrintOutBorder(before);
}
