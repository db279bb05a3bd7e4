#include "engine/driver/MemberCalculation.h"

#include "core/load/TKelvraCompCalcData.h"
#include "engine/driver/tests/DriverFixture.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(StudStressEntry, DeflectionBeyondTheAllowedRatioIsCodedNegative)
{
    struct Row {
        ActType governing;
        double factor;
        double maxDeflection;
        double allow;
        double entry;
    };
    const Row rows[] = {
        {Deflect, 1.25, 56.7, 1.0, -(1250 + 0.0567)},
        {Deflect, 1.25, 5670, 1.0, -(1250 + 0.567)},
        {Deflect, 1.25, 56.7, 1.3, 0.7},   // within: the largest other factor
        {Moment, 0.8, 56.7, 1.0, 0.8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.factor << " " << r.maxDeflection << " " << r.allow);
        CritRec c;
        c.CriticalActionType = r.governing;
        c.CriticalValues.StressFactor_ = r.factor;
        c.CriticalValues.MaxDeflection = r.maxDeflection;
        c.SV[Deflect].StressFactor_ = 9;
        c.SV[Shear].StressFactor_ = 0.7;
        c.SV[Axial].StressFactor_ = 0.2;
        expectRelative(MemberCalculation::StudStressEntry(c, r.allow), r.entry, 1e-12);
    }
}

TEST(SetCritLocPtr, FindsTheFirstPointAtTheCriticalDistance)
{
    PointList points;
    for (int d : {0, 1000, -2000, 2000})
        LoadLists::AddLocData(points, false).dist = d;
    CritRec c;
    c.CriticalValues.location_ = 2000;
    EXPECT_EQ(MemberCalculation::SetCritLocPtr(&points, c), &points[2]);
    c.CriticalValues.location_ = 1500;
    EXPECT_EQ(MemberCalculation::SetCritLocPtr(&points, c), nullptr);
    PointList empty;
    EXPECT_EQ(MemberCalculation::SetCritLocPtr(&empty, c), nullptr);
}

TEST(CountNumberOfMultipleLoads, CountsTheLoadsOfCaseM)
{
    TKelvracompData comp;
    const char* cases[] = {"M", "A", "m", "2", "M"};
    int n = 0;
    for (const char* c : cases) {
        TBeamLoads l;
        l.LR_LCase = QString::fromLatin1(c);
        comp.PutXLoadArray(++n, l);
    }
    comp.PutNumberOfLoadsX(n, false);
    EXPECT_EQ(MemberCalculation::CountNumberOfMultipleLoads(comp), 3);
    comp.PutNumberOfLoadsX(2, false);
    EXPECT_EQ(MemberCalculation::CountNumberOfMultipleLoads(comp), 1);
}

} // namespace
