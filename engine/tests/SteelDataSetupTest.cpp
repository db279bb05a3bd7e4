/*
 * Writes a small steel section data base to a test folder, loads a section from it and checks what
 * MemberDataSetup derives. One test follows two beams about both axes through member totals,
 * single section values and design variables. The other strips the section of values and checks
 * the return value, the halt flag and the messages shown. A section has to be added before
 * TSteelProp loads it, and ScriptedPrompts has to exist before the call whose messages it gathers.
 */
#include "engine/driver/MemberDataSetup.h"

#include "testsupport/QStringPrint.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/SectData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance scales with the expected value, so an expected 0 demands an exact match.
void expectRel(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9) << "expected " << expected;
}

// A data base of one section per type.
struct SteelBase {
    TestFolder folder;
    QByteArray index = "[Steel Sections]\r\n";
    QByteArray types;

    // index and types keep growing and SteelSec.Dta is rewritten from both on each call, so a
    // second type joins the first instead of replacing it. The section record goes into a file of
    // its own, named after the type.
    void add(const char* type, int shape, const SECT_DATA& record)
    {
        index += QByteArray(type) + "=" + type + "\r\n";
        types += QByteArray("[") + type + "]\r\nType=" + QByteArray::number(shape) + "\r\n";
        folder.write(QStringLiteral("SteelSec.Dta"), index + "\r\n" + types);
        QByteArray bytes;
        EXPECT_TRUE(SectData::encode(record, bytes));
        folder.write(QLatin1String(type) + QStringLiteral("_Prop.Dta"), bytes);
    }
};

SECT_DATA universalBeam()
{
    SECT_DATA r;
    r.SD_name = QStringLiteral("250UB31.4");
    r.SD_depth = 252;
    r.SD_width = 146;
    r.SD_Flange_thk = 8.6;
    r.SD_Web_thk = 6.1;
    r.SD_Mass = 31.4;
    r.sd_ymod = 200000;
    r.SD_csa = 4010;
    // Stored in millions, and the Z and S moduli in thousands: 44.5 is expected back as 44.5e6 and
    // 354 as 354e3.
    r.SD_Ixx = 44.5;
    r.SD_Zxx = 354;
    r.SD_Rxx = 105;
    r.SD_Iyy = 4.47;
    r.SD_Zyy = 61.2;
    r.SD_ryy = 33.4;
    r.SD_Sxx = 397;
    r.SD_Syy = 94.2;
    r.SD_Cx = 126;
    r.SD_cy = 73;
    r.SD_Rmin = 33.4;
    r.SD_d1 = 234.8;
    // Labels and values pair up by position, so 300PLUS yields 320, and a grade that is not among
    // the labels has no value.
    r.GradeLabels = {QStringLiteral("300PLUS"), QString(), QString()};
    r.GradeValues = {320, 0, 0};
    r.SD_Zex = {397, 0, 0};
    r.SD_Zey = {91.8, 0, 0};
    return r;
}

} // namespace

TEST(SteelDataSetup, TwoBeamsAboutBothAxes)
{
    SteelBase base;
    base.add("UB", 2, universalBeam());
    TSteelProp s;
    ASSERT_TRUE(s.Load(base.folder.path(), "UB", "250UB31.4", "300PLUS", 2, false));
    TKelvracompData comp;
    comp.Putmat(u'S');
    comp.GetSteelRecord().OverRideKt = 1.1;
    const double E = 200000, n = 2, Ixx = 44.5e6, Iyy = 4.47e6, Zxx = 354e3, Zyy = 61.2e3;
    struct Case { LoadAxis axis; double depth, width; int lams; double EIxx, EIyy, Zxx_, Ixx_; double sdIxx, sdZxx, sdSxx, sdCx, d1; };
    // About Y the two beams count side by side: the depth becomes 2 x 146 = 292, the width 252 and
    // the laminations 1, and the x and y properties change places. EIxx, Zxx_ and Ixx_ are totals
    // for both beams, while the sd columns hold one section.
    const Case cases[] = {
        {LA_Xaxis_, 252, 146, 2, n * Ixx * E, n * Iyy * E, n * Zxx, n * Ixx, Ixx, Zxx, 397e3, 126, 234.8},
        {LA_Yaxis_, n * 146, 252, 1, n * Iyy * E, n * Ixx * E, n * Zyy, n * Iyy, Iyy, Zyy, 94.2e3, 73, 146},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        TMemData m;
        VariablesArray values{};
        MemberDataSetup::SetMemberDataPointer(mct_Australia, m, c.axis, true, false, false, false, comp, &s, nullptr,
                                              base.folder.path(), values);
        EXPECT_EQ(m.Depth_, c.depth);
        EXPECT_EQ(m.Width_, c.width);
        EXPECT_EQ(m.NumVertLams_, c.lams);
        expectRel(m.EIxx_, c.EIxx);
        expectRel(m.EIyy_, c.EIyy);
        expectRel(m.Zxx_, c.Zxx_);
        expectRel(m.Ixx_, c.Ixx_);
        expectRel(m.CSA_, n * 4010);
        EXPECT_EQ(m.YMod_, E);
        EXPECT_EQ(m.PhiMoment, 0.9);
        EXPECT_EQ(m.Phicomp, 0.9);
        EXPECT_EQ(m.PhiBear, 0.9);
        EXPECT_EQ(m.DesStr1.toQString(), "LS1");
        EXPECT_EQ(m.K_[1], 0.0);

        TSteelData d;
        bool halted = false;
        ScriptedPrompts prompts;
        EXPECT_TRUE(MemberDataSetup::SetSteelDataPointer(d, c.axis, true, comp, &s, halted, nullptr, nullptr));
        EXPECT_TRUE(prompts.texts().isEmpty());
        EXPECT_FALSE(halted);
        expectRel(d.SD_Ixx, c.sdIxx);
        expectRel(d.SD_Zxx, c.sdZxx);
        expectRel(d.SD_Sxx, c.sdSxx);
        EXPECT_EQ(d.SD_Cx, c.sdCx);
        EXPECT_NEAR(d.sd_d1, c.d1, 1e-4);
        // The radii keep their places about Y, unlike Ixx and Zxx above.
        EXPECT_NEAR(d.SD_Rxx, 105, 1e-4);
        EXPECT_NEAR(d.SD_ryy, 33.4, 1e-4);
        EXPECT_EQ(d.SD_fyld, 320);
        EXPECT_EQ(d.NumberOf, 2);
        EXPECT_NEAR(d.SD_Flange_thk, 8.6, 1e-4);
        EXPECT_EQ(d.OverRideKt, 1.1);
        EXPECT_FALSE(d.ColdFormed);
        EXPECT_EQ(d.SteelTypeMark, UB);

        QStringList pitch;
        MemberDataSetup::SetDesignVals(values, comp, &s, pitch, &m, nullptr);
        // These stay at the section's own 252 and 146 about Y, where the member has 292 and 252.
        // sw covers both beams: 31.4 / 98 x 2 is about 0.64.
        EXPECT_EQ(values[dep], 252);
        EXPECT_EQ(values[wid], 146);
        EXPECT_EQ(values[lams], 2);
        expectRel(values[sw], 31.4 / 98 * 2);
    }
}

TEST(SteelDataSetup, SectionsLackingValuesAreReported)
{
    struct Case { const char* type; int shape; const char* grade; bool limitState; bool result; bool halted; const char* message; };
    // The missing grade is the one row that halts; a missing radius or plastic modulus returns
    // false without halting. Shape 6 has the same gaps but passes and shows nothing.
    const Case cases[] = {
        {"UB", 2, "G450", true, false, true, "No grade value found for the current steel section."},
        {"EA", 1, "300PLUS", false, false, false, "R min has not been set.\nSet this value before continuing."},
        {"RHS", 7, "300PLUS", true, false, false, "Sxx has not been set.\nSet this value before continuing."},
        {"C", 6, "300PLUS", true, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SteelBase base;
        SECT_DATA r = universalBeam();
        // nothing to fall back on: no radius of gyration, no web for a plastic modulus
        r.SD_Rmin = r.SD_Rxx = r.SD_ryy = 0;
        r.SD_Sxx = 0;
        r.SD_Web_thk = 0;
        base.add(c.type, c.shape, r);
        TSteelProp s;
        ASSERT_TRUE(s.Load(base.folder.path(), c.type, "250UB31.4", c.grade, 1, false));
        TKelvracompData comp;
        comp.Putmat(u'S');
        TSteelData d;
        bool halted = false;
        ScriptedPrompts prompts;
        EXPECT_EQ(MemberDataSetup::SetSteelDataPointer(d, LA_Xaxis_, c.limitState, comp, &s, halted, nullptr, nullptr),
                  c.result);
        EXPECT_EQ(halted, c.halted);
        EXPECT_EQ(prompts.texts(), QString(c.message).isEmpty() ? QStringList() : QStringList{c.message});
        if (c.shape == 6) {
            EXPECT_TRUE(d.ColdFormed);
            TMemData m;
            VariablesArray values{};
            MemberDataSetup::SetMemberDataPointer(mct_Australia, m, LA_Xaxis_, true, false, false, false, comp, &s,
                                                  nullptr, base.folder.path(), values);
            // Cold formed sections get lower factors than the 0.9 expected for the UB section in
            // the test above.
            EXPECT_EQ(m.Phicomp, 0.85);
            EXPECT_EQ(m.PhiBear, 0.75);
        }
    }
}
