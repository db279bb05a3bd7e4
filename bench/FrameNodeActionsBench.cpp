// The member actions at the nodes of an imported frame: 200 nodes and 20
// load cases, every kind of action shown.

#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <benchmark/benchmark.h>

#include <QFont>

namespace {

// Writes a frame file as text, has the member import it once, and then times the table of node
// actions alone.
void BM_ShowNodeActions200Nodes20Cases(benchmark::State& state)
{
    const int nodes = 200;
    const int cases = 20;
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    TKelvracompData member;
    member.PutShowNodeActions(true);
    member.PutShowAxialAtNode(true);
    member.PutShowShearAtNode(true);
    member.PutShowMomentAtNode(true);
    // a frame file of a chain of members, every second one a post
    // (orientation 90), with the results of every load case
    QString text = QStringLiteral("MULTI FRAME TEXT\nJOINTS\n%1\n").arg(nodes);
    // The empty first entry makes the index equal the node number, so node 1 is at index 1. The
    // member and case lists have no such entry and count from 0.
    QStringList nodeList{QString()}, planeMembers, loadCases;
    for (int j = 1; j <= nodes; ++j) {
        // The joints zigzag: joint 3 becomes "3 3 0 0" and joint 4 becomes "4 4 1 0".
        text += QStringLiteral("%1 %2 %3 0\n").arg(j).arg(j).arg(j % 2 ? 0 : 1);
        nodeList.append(QString::number(j));
    }
    // A chain has one member fewer than it has joints, here 199, and member m joins joints m and m
    // + 1.
    text += QStringLiteral("MEMBERS\n%1\n").arg(nodes - 1);
    for (int m = 1; m < nodes; ++m) {
        text += QStringLiteral("%1 %2 %3 x x %4 90x45 F7 end\n").arg(m).arg(m).arg(m + 1).arg(m % 2 ? "90.0" : "0.0");
        planeMembers.append(QString::number(m));
    }
    text += QStringLiteral("RESTRAINTS\n0\nLOADS\n%1\n").arg(cases);
    for (int c = 1; c <= cases; ++c) {
        loadCases.append(QStringLiteral("Case %1").arg(c));
        text += QStringLiteral("LOAD CASE\nCase %1\nJOINT LOAD\n0\nMEMBER LOAD\n0\n").arg(c);
    }
    text += QStringLiteral("RESULTS\n");
    for (int c = 1; c <= cases; ++c) {
        text += QStringLiteral("Case %1\nDISPLACEMENTS AND REACTIONS\n").arg(c);
        for (int j = 1; j <= nodes; ++j)
            text += QStringLiteral("%1 0 0 0 0 0 0 0 0\n").arg(j);
        text += QStringLiteral("MEMBER ACTIONS\n");
        // Both places marked %2 take the same number, so the two ends get opposite actions. Case
        // 2, member 5 gives "5 -7 1 2 0 3 4 7 -1 -2 0 -3 -4".
        for (int m = 1; m < nodes; ++m)
            text += QStringLiteral("%1 -%2 1 2 0 3 4 %2 -1 -2 0 -3 -4\n").arg(m).arg(c + m);
    }
    folder.write("frame.txt", text.toUtf8());
    // The import flag and the source file are set before the load call, and the file is already on
    // disk by then.
    member.PutImportFrame(true);
    member.PutFrameSourceFile(folder.file("frame.txt"));
    member.LoadFrameDetails(mct_Australia, folder.path() + u'/', QStringLiteral("JOB"), false);
    // One entry is expected per member and case, 20 x 199 = 3980. A partial import would time a
    // smaller table, so the run ends with an error instead.
    if (member.GetMultiFrameActionsList().size() != cases * (nodes - 1)) {
        state.SkipWithError("the frame file was not read whole");
        return;
    }
    for (auto _ : state) {
        // A new canvas and a new location for each pass keep one pass's recorded output and
        // position out of the next.
        PrintoutRecordingCanvas canvas;
        QFont f = canvas.font();
        f.setPointSize(6);
        canvas.setFont(f);
        PrintLocRec loc{100, 100, 0, 0, 0};
        KelvraCompPrintUnit::TFrameSummaryTables tables(member, settings, nodeList, planeMembers, loadCases, loc,
                                                        true);
        // Nodes are given as 1 to 200 and cases as 0 to 19, matching how the lists above are
        // filled.
        benchmark::DoNotOptimize(tables.ShowNodeActions(canvas, nullptr, 1, nodes, 0, cases - 1));
    }
}
BENCHMARK(BM_ShowNodeActions200Nodes20Cases)->Unit(benchmark::kMillisecond);

} // namespace
