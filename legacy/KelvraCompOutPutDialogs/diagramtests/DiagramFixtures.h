#pragma once

// A two-span member of the shipped data for the diagram views' tests,
// calculated by the real engine.

#include "core/load/TKelvraCompCalcData.h"
#include "engine/driver/tests/DriverMembers.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompStressDiagramsRules.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/TestFolder.h"

#include <QProcess>

// Seasoned hardwood F17 300 x 50 over two spans of 3 m: dead load in
// every combination, live load in the second and wind load in the third.
struct DiagramsMember : DriverMember {
    TestFolder folder;
    TKelvraSystemData settings;
    TSystemData design;
    TClientData client;
    TSteelProp steel;

    DiagramsMember()
        : DiagramsMember("3000 3000", {beamLoad("A", "U", "1.5"), beamLoad("2", "U", "2.0"), beamLoad("3", "U", "1.0")},
                         300, 50, {QStringLiteral("Dead"), QStringLiteral("Live"), QStringLiteral("Wind")})
    {
    }

    // Another member, in a job folder of its own.
    DiagramsMember(const char* spans, std::initializer_list<TBeamLoads> loads, int depth, int width,
                   const QStringList& headings)
        : DriverMember(spans, loads, depth, width, headings), settings(folder.path() + u'/')
    {
        jobFolder = folder.path() + u'/';
        settings.PutLastFileDetails(jobFolder, QStringLiteral("JOB"));
    }

    KelvraCompOutPutDialogs::StressDiagramsObjects objects()
    {
        KelvraCompOutPutDialogs::StressDiagramsObjects o;
        o.Member = &comp;
        o.Steel = &steel;
        o.Timber = &timber;
        o.System = &design;
        o.Settings = &settings;
        o.Client = &client;
        o.SystemPath = jobFolder;
        o.DataBasePath = shippedData();
        return o;
    }
};

inline QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}
