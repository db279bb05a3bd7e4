// Save As DXF through the real window: the drawing holds the plans of
// every floor as well as the schedule, as its message says.
#include "takeoff/editor/TMainform.h"

#include "core/print/TKELVRAPrinter.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "testsupport/ScheduleFixture.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class DxfChooser final : public TakeoffFileChooser {
public:
    explicit DxfChooser(QString file) : m_file(std::move(file)) { m_previous = TakeoffDialogServices::install(this); }
    ~DxfChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString&, const QString&, const QString&) override { return m_file; }

private:
    QString m_file;
    TakeoffFileChooser* m_previous = nullptr;
};

// What ezdxf reads of the drawing: its audit's error count, and per layout
// or block the number of entities of each type ("name type count" lines).
QString dxfContents(const QString& file, int* exitCode)
{
    const char* script = R"(
import sys, ezdxf, collections
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
def count(name, entities):
    c = collections.Counter(e.dxftype() for e in entities)
    for t, n in sorted(c.items()):
        print(name, t, n)
count("model", doc.modelspace())
for b in doc.blocks:
    if not b.name.startswith("*"):
        count("block:" + b.name, b)
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), file});
    p.waitForFinished(60000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

} // namespace

namespace {

// The job's drawing saved through the window's command; what ezdxf reads
// of it, or empty when ezdxf is not installed.
QString savedDrawing(TakeoffProgramFolder& program)
{
    TakeOffOutputsObject outputs;
    std::unique_ptr<TMainform> window;
    {
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    const QString file = program.folder.file(QStringLiteral("plans.DXF"));
    DxfChooser chooser(file);
    ScriptedPrompts prompts;
    for (QAction* a : window->menuBar()->actions())
        if (a->text() == QStringLiteral("&File"))
            for (QAction* b : a->menu()->actions())
                if (b->text() == QStringLiteral("Save As DXF"))
                    b->trigger();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Plan and Schedule saved as ") + file});
    EXPECT_TRUE(QFileInfo::exists(file));
    int exitCode = -1;
    const QString contents = dxfContents(file, &exitCode);
    if (exitCode != 0 && contents.contains(QStringLiteral("No module named")))
        return {};
    EXPECT_EQ(exitCode, 0) << contents.toStdString();
    return contents;
}

int entities(const QString& contents, const QString& type)
{
    const QRegularExpression line(QStringLiteral("block:SCHEDULE %1 (\\d+)").arg(type));
    const QRegularExpressionMatch m = line.match(contents);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

// A job of walls alone: the drawing holds the outline, on the floor's beam
// and lintel plan.
TEST(TMainformSaveAsDXF, AJobOfWallsAloneGivesItsOutline)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "", 0, false, false);
    const QString contents = savedDrawing(program);
    if (contents.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_TRUE(contents.contains(QStringLiteral("errors 0"))) << contents.toStdString();
    // the four walls, each with its skins
    EXPECT_GE(entities(contents, QStringLiteral("LINE")) + entities(contents, QStringLiteral("POLYLINE"))
                  + entities(contents, QStringLiteral("LWPOLYLINE")),
              4)
        << contents.toStdString();
}

TEST(TMainformSaveAsDXF, TheDrawingHoldsThePlansOfEveryFloorAndTheSchedule)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(2);
    TakeOffOutputsObject outputs;
    std::unique_ptr<TMainform> window;
    {
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    const QString file = program.folder.file(QStringLiteral("plans.DXF"));
    {
        DxfChooser chooser(file);
        ScriptedPrompts prompts;
        QAction* save = nullptr;
        for (QAction* a : window->menuBar()->actions())
            if (a->text() == QStringLiteral("&File"))
                for (QAction* b : a->menu()->actions())
                    if (b->text() == QStringLiteral("Save As DXF"))
                        save = b;
        ASSERT_NE(save, nullptr);
        save->trigger();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Plan and Schedule saved as ") + file});
    }
    ASSERT_TRUE(QFileInfo::exists(file));
    int exitCode = -1;
    const QString contents = dxfContents(file, &exitCode);
    if (exitCode != 0 && contents.contains(QStringLiteral("No module named")))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(exitCode, 0) << contents.toStdString();
    EXPECT_TRUE(contents.contains(QStringLiteral("errors 0"))) << contents.toStdString();
    // everything is recorded in the one block, inserted once
    EXPECT_TRUE(contents.contains(QStringLiteral("model INSERT 1\n"))) << contents.toStdString();
    auto count = [&](const QString& type) {
        const QRegularExpression line(QStringLiteral("block:SCHEDULE %1 (\\d+)").arg(type));
        const QRegularExpressionMatch m = line.match(contents);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    // the four walls of each of the two floors' beam plans, with their
    // skins and the page lines, and the plans' texts
    EXPECT_GE(count(QStringLiteral("POLYLINE")) + count(QStringLiteral("LINE")) +
                  count(QStringLiteral("LWPOLYLINE")), 16) << contents.toStdString();
    EXPECT_GE(count(QStringLiteral("TEXT")), 2) << contents.toStdString();
}
