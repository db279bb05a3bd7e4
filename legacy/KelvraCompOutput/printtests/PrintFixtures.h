#pragma once

// A designed member of the shipped data for the report pages' tests, and
// the lines a recording canvas received.

#include "core/print/NewKelvraGraf.h"
#include "design/outputs/DesignOutputsService.h"
#include "engine/driver/tests/DriverMembers.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <map>

// The texts of the canvas as lines: texts drawn at the same y (within a
// third of a line, superscripts included) joined in order of x.
inline QStringList linesOf(const PrintoutRecordingCanvas& c)
{
    std::map<int, std::vector<const PrintoutRecordingCanvas::Text*>> rows;
    for (const auto& t : c.texts) {
        int key = t.y;
        for (const auto& [y, row] : rows)
            if (std::abs(y - t.y) <= 16) {
                key = y;
                break;
            }
        rows[key].push_back(&t);
    }
    QStringList lines;
    for (auto& [y, row] : rows) {
        std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
        // pieces of one line follow each other; a column further right is
        // set off by " | "
        QString l;
        int end = 0;
        for (auto* t : row) {
            PrintoutRecordingCanvas m;
            QFont f = m.font();
            f.setPointSize(t->pointSize);
            m.setFont(f);
            if (!l.isEmpty() && t->x > end + 10)
                l += QStringLiteral(" | ");
            l += t->text;
            end = t->x + NewKelvraGraf::GetMyTextWidth(m, t->text);
        }
        lines.append(l);
    }
    return lines;
}

inline bool hasLine(const QStringList& lines, const QString& line)
{
    return lines.contains(line);
}

inline QFont arial(int points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    return f;
}

// A seasoned hardwood F17 300 x 50 member B1 of a job in a test folder,
// designed as the report prints it.
struct PrintMember : DriverMember {
    TestFolder folder;
    TKelvraSystemData settings;
    TSystemData design;
    TClientData client;

    explicit PrintMember(const char* spans = "3000",
                         std::initializer_list<TBeamLoads> loads = {beamLoad("A", "U", "1.5"),
                                                                    beamLoad("2", "U", "2.0")})
        : DriverMember(spans, loads), settings(folder.path() + u'/')
    {
        jobFolder = folder.path() + u'/';
        settings.PutLastFileDetails(jobFolder, QStringLiteral("JOB"));
    }

    // calculated, with the critical combinations found as the summary
    // printout finds them before it prints
    void prepare(bool design = true)
    {
        calculate(design);
        PrintoutRecordingCanvas measure;
        for (int axis : {1, 2}) {
            PrintLocRec zero;
            memberDesignOutputs().DisplayResultSummary(measure, nullptr, zero, false, false, false, false,
                                                       shippedData(), settings, this->design, u'S', &timber, comp,
                                                       calc, axis);
        }
    }

    KelvraCompPrintUnit::TPrintObjects objects()
    {
        KelvraCompPrintUnit::TPrintObjects o;
        o.MemberData = &comp;
        o.CalcData = &calc;
        o.TimberProp = &timber;
        o.DesignSettings = &design;
        o.SystemData = &settings;
        o.ClientData = &client;
        o.DataPath = shippedData();
        // the line set-up file is written into the program folder
        o.ProgramPath = jobFolder;
        return o;
    }

    QStringList notes(LoadAxis axis = LA_Xaxis_, bool header = true, bool adopt = true, bool* passed = nullptr,
                      PrintoutRecordingCanvas* canvas = nullptr)
    {
        PrintoutRecordingCanvas own;
        PrintoutRecordingCanvas& c = canvas ? *canvas : own;
        c.setFont(arial(8));
        KelvraCompPrintUnit::TNotesLayout layout;
        bool all = true;
        const PrintLocRec area{100, 100, 2400, 3400, 0};
        KelvraCompPrintUnit::DisplayPrinterNotes(c, nullptr, area, axis, header, adopt, false, all, objects(), layout);
        if (passed)
            *passed = all;
        return linesOf(c);
    }
};
