#pragma once

// A member calculated by the real engine on the shipped data, with the
// program settings a user starts with, for the printout tests.

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "design/outputs/tests/CalcsPrinting.h"
#include "engine/driver/tests/DriverMembers.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/TestFolder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

// The PDF writer and the fonts need an application object.
inline void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "design_outputs_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
}

struct CalculatedMember : DriverMember {
    TestFolder folder;
    std::unique_ptr<TKelvraSystemData> settings;
    TSystemData system;

    CalculatedMember(const char* spans, std::initializer_list<TBeamLoads> loads, int depth = 300, int width = 50,
                     const QStringList& headings = {QStringLiteral("Dead"), QStringLiteral("Live")})
        : DriverMember(spans, loads, depth, width, headings)
    {
        jobFolder = folder.path();
        settings = std::make_unique<TKelvraSystemData>(folder.path() + u'/');
        timber.Load(mct_Australia, shippedData(), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), depth,
                    width, 1, false);
        calculate(true, 0, 0, QString(), &system);
    }

    TDynamicLoadData& loadsX() { return *calc.GetXDynamicLoadData(); }
    TMemData& memX() { return *calc.GetXPMDta(); }

    // The combination factor of base case e in combination LC.
    double factor(int LC, int e)
    {
        bool error = false;
        return loadsX().GetCF(LC, e, memX().DesStr1.toQString(), error);
    }
};

// The detailed calculation pages of a designed member to print, with the
// shipped data and the member's own folder.
inline CalcsPrinting printingOf(TKelvracompData& member, TKelvraCompCalcData& calc, TKelvraSystemData* settings,
                                TSystemData& system, TTimberProp& timber, const QString& folder,
                                const KelvraResults2::TMemberPages* pages)
{
    CalcsPrinting p;
    p.member = &member;
    p.calc = &calc;
    p.settings = settings;
    p.system = &system;
    p.timber = &timber;
    p.dataFolder = shippedData();
    p.programFolder = folder + u'/';
    p.pages = pages;
    return p;
}

// The detailed calculation pages of a calculated member to print.
inline CalcsPrinting printingOf(CalculatedMember& m, const KelvraResults2::TMemberPages* pages = nullptr)
{
    return printingOf(m.comp, m.calc, m.settings.get(), m.system, m.timber, m.folder.path(), pages);
}
