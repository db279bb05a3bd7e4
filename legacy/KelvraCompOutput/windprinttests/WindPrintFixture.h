#pragma once

#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/RazadoDozoCalculateDataClass.h"
#include "legacy/KelvraCompOutput/RazadoDozoResults.h"
#include "legacy/KelvraCompOutput/RazadodozoDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <QCoreApplication>
#include <QFont>
#include <QApplication>

#include <memory>

// Marks, settings and a block run of the wind printout tests.
namespace WindPrintFixture {

using namespace RazadoDozoResults;
using namespace Razadodozoconstants;
using RazadodozoDataClass::TWindInputData;

// The PDF writer, the fonts and the status window need an application object.
inline void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "windprint_tests";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
}

// A 2002 hip house with its defaults: 10 m deep, 8 m wide, walls 2.4 m,
// pitches 22.5 degrees, overhangs 0.6 m, wall A permeable.
inline void hip2002(TWindProcess& wp, const QString& mark = QStringLiteral("M1"))
{
    wp.DefaultSetup(true, true);
    wp.windInputData().Mark = mark;
}

// A 1989 gable building: depth x width x wall height, both pitches 15.
inline void enclosed1989(TWindProcess& wp, bool detailed, double depth = 12, double width = 8, double wall = 3)
{
    wp.DefaultSetup(false, true);
    TWindInputData& d = wp.windInputData();
    d.Mark = QStringLiteral("S1");
    d.depth = depth;
    d.bredth = width;
    d.wall_height = wall;
    auto& r = d.InputRecord1989;
    r.DetailMthd = detailed;
    r.Roof_type = QStringLiteral("Gable");
    r.PitchSideA = 15;
    r.PitchSideC = 15;
    r.AnalysWindDir = {true, true, true, true};
}

// The font the printouts start from.
inline void startFont(KXCanvas& c)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    c.setFont(f);
}

// Fresh settings in a folder of their own (the defaults).
struct Settings {
    TestFolder folder;
    std::unique_ptr<TKelvraSystemData> data = std::make_unique<TKelvraSystemData>(folder.path());
};

// The 1989 calculation of direction d as the run does it.
inline void calculate1989(TWindProcess& wp, TRazadoDozoCalcData& calc, int d)
{
    wp.PutDirection(d == 0 || d == 2, d);
    calc.DisposeOutPutRecData();
    const double L = wp.WindPerpen() ? wp.GetWidth() : wp.GetDepth();
    DetermineCpiCondition(wp, calc);
    SetWWandLWPitches(wp, calc);
    calc.DetermineHeights(wp);
    const double h = WindwardWallHeight(wp, calc, d);
    calc.PutWW_Height(d, h);
    switch (wp.GetNewBuildingType()) {
    case _Enclosed:
        calc.Calc_WW_Wall_press_(wp, h);
        calc.Calc_LW_wall_press(wp);
        calc.Calc_side_wall_press(wp, L);
        calc.Calc_roof_press(wp, L);
        calc.Calc_Int_press(wp);
        calc.Calc_Local_press(u'P', wp, L);
        calc.Calc_Local_press(u'G', wp, L);
        break;
    case _Canopy:
        calc.Calc_Canopy_Press(wp);
        break;
    case _Free_Roof:
        calc.Calc_free_roof(wp);
        break;
    case _Free_Wall:
        calc.Calc_Free_Wall(wp);
        break;
    }
    if (wp.DetailMethod())
        calc.Calc_net_pressures(wp, h);
    else
        calc.Calc_simple_Bs(u' ', wp);
}

// One block on a recording canvas from (100, 100) across 2000 units.
inline PrintLocRec runBlock(PrintoutRecordingCanvas& c, TWindProcess& wp, TRazadoDozoCalcData& calc,
                            const TKelvraSystemData& settings, int i, bool first = true)
{
    NewKelvraGraf::ResetUnitState();
    startFont(c);
    PrintLocRec loc{100, 100, 2100, 0, 0};
    TElev view = (i == 0 || i == 2) ? EElev : SElev;
    if (!wp.GetDesignTo2002Code() && wp.GetNewBuildingType() != _Enclosed)
        view = SElev;
    DisplayCurrentResults(c, nullptr, loc, view, u'P', i, wp, calc, first, settings);
    return loc;
}

} // namespace WindPrintFixture
