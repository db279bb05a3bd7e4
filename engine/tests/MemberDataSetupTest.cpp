/*
 * Checks the section, stiffness and setting values that MemberDataSetup derives from a member and
 * its timber properties, and the design values computed afterwards. TimberMember writes the
 * property files, fills the member and loads the properties; setUp then runs SetMemberDataPointer,
 * whose result SetDesignVals takes as input. Expected figures are recomputed here from the
 * dimensions, so an error in the code under test is not copied into the expectation. Steel,
 * laminated veneer and a manufactured I-beam cover the other branches.
 */
#include "engine/driver/MemberDataSetup.h"

#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The tolerance is relative, because the values range from fractions to far above a million. For
// an expected zero it becomes zero too, so the match must then be exact.
void expectRel(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9) << "expected " << expected;
}

// The smaller side is taken as the thickness, so the order of the arguments does not matter. A 45
// x 190 piece gives about 4.91 million; two of them give 9.82 million, but one 90 x 190 section
// gives about 32.4 million.
double torsion(double a, double b) // t^3 c / 3 (1 - 0.63 t / c)
{
    const double c = std::max(a, b);
    const double t = std::min(a, b);
    return t * t * t * c / 3 * (1 - 0.63 * t / c);
}

// The numbers in these entries reappear in the expectations: 14000 and 930 of F17 are the
// constants E and G below, and 9100 of F8 is the stiffness expected for the crossing member.
// Change them together.
const char* const kTimberFile =
    "[Species List]\r\nHardwood=0\r\nPole=0\r\nVeneer=0\r\nJoist=0\r\n\r\n"
    "[AS1720 Properties]\r\nF17=42 25 3.6 36 14000 930 10 4.2 S3\r\nF8=22 13 2.1 20 9100 610 6 3 S5\r\n"
    "[Hardwood]\r\nDensity=1000\r\nJ2=2.5\r\n"
    "[Hardwood UnderSize Limits]\r\nDepth=0\r\nWidth=0\r\n"
    "[Pole]\r\nRound Timber=1\r\nRound Species=1\r\nDensity=900\r\nMoisture=30\r\n"
    "[Veneer]\r\nGlueLam=1\r\nLams Vertical=1\r\nDensity=600\r\n"
    "[Veneer UnderSize Limits]\r\nDepth=0\r\nWidth=0\r\n"
    "[Joist]\r\nManufactured=1\r\nK1 Values LS=0.61 0.72 0.83 0.94 1.05 1.16\r\n"
    "[LS Joist Ingrade Properties]\r\nJ240=240 63 36 9.5 4.3 10.5 12.4 650 0 420 14 15 18 13000 48 0 89 6 30\r\n";

constexpr double E = 14000, G = 930;

// Holds a timber member together with the files and loaded properties it depends on. The files
// must be written before prop.Load reads them, which is why everything happens in the constructor.
struct TimberMember {
    TestFolder folder;
    TKelvracompData comp;
    TTimberProp prop;

    TimberMember(const char* timber, const char* grade, int depth, int width, int pieces, const char* connection)
    {
        folder.write("TimbProp.dta", kTimberFile);
        // A value of 0 stands for a connection without a lamination factor, so nailed pieces are
        // expected to work separately. Glue has 0.9 and joins them.
        folder.write("LamFact.dta", "[Nails]\r\nValue=0\r\n[Glue]\r\nValue=0.9\r\n");
        comp.Putmat(u'T');
        comp.PutPitch(15);
        comp.PutUserDefinedModifyLCombByPitch(2, true);
        // The spacing 450 and the grade F8 in this text are checked later as CMSpace_ 450 and
        // CMYMod_ 9100.
        comp.GetBeamDataRecord().CrossingStr = "0 0 450 0 F8";
        TTimberRecord r;
        r.Timber = QString::fromLatin1(timber);
        r.Grade = QString::fromLatin1(grade);
        r.Depth = depth;
        r.Width = width;
        r.NumberOf = pieces;
        r.ConnectionName = QString::fromLatin1(connection);
        // The moisture 12 and the application 7 are values the setup does not keep: the sawn
        // member comes out with 15 and 3.
        r.EMC = 12;
        r.StructuralApplication = 7;
        r.FaciaDepth = "190";
        r.FaciaGrade = "F17";
        comp.PutTimberRecord(r);
        EXPECT_TRUE(prop.Load(mct_Australia, folder.path(), r.Timber, r.Grade, depth, width, pieces, false));
    }
    TMemData setUp(LoadAxis axis, VariablesArray& values)
    {
        TMemData m;
        // The first flag after the axis selects the design type: false gives "PS1" for both design
        // strings, and true, as in the I-beam test, gives "LS1" and "LS2".
        MemberDataSetup::SetMemberDataPointer(mct_Australia, m, axis, false, false, true, false, comp, nullptr, &prop,
                                              folder.path(), values);
        return m;
    }
};

} // namespace

TEST(MemberDataSetup, TwoSawnPiecesAboutBothAxes)
{
    const double d = 190, b = 45, n = 2;
    // Expected geometry for two 45 x 190 pieces. About X, Zxx is 2 * 190 * 190 * 45 / 6 = 541500
    // with either connection, because the pieces stand side by side. Glue changes EIyy, where one
    // width of 90 is four times as stiff as two separate widths of 45.
    struct Case {
        const char* connection;
        LoadAxis axis;
        double depth, width, effectiveWidth, lamFactor;
        bool noLam;
        int lams;
        double Zxx, Ixx, EIyy, GJxx;
    };
    const Case cases[] = {
        // nails without a factor: the pieces act one by one
        {"Nails", LA_Xaxis_, d, b, b, 1.0, true, 2, n * d * d * b / 6, n * d * d * d * b / 12,
         E * n * b * b * b * d / 12, G * n * torsion(b, d)},
        // a glued connection makes one section of them
        {"Glue", LA_Xaxis_, d, b, n * b, 0.9, false, 2, n * d * d * b / 6, n * d * d * d * b / 12,
         E * (n * b) * (n * b) * (n * b) * d / 12, G * torsion(n * b, d)},
        // about Y the section is turned: the pieces side by side make the depth
        {"Nails", LA_Yaxis_, n * b, d, d, 1.0, false, 1, n * b * b * d / 6, n * b * b * b * d / 12,
         E * n * d * d * d * b / 12, G * n * torsion(b, d)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.connection) + (c.axis == LA_Xaxis_ ? " X" : " Y"));
        TimberMember member("Hardwood", "F17", 190, 45, 2, c.connection);
        VariablesArray values{};
        const TMemData m = member.setUp(c.axis, values);
        EXPECT_EQ(m.Depth_, c.depth);
        EXPECT_EQ(m.Width_, c.width);
        EXPECT_EQ(m.EffectiveWidth_, c.effectiveWidth);
        EXPECT_EQ(m.LamFactor_, c.lamFactor);
        EXPECT_EQ(m.NoLam_, c.noLam);
        EXPECT_EQ(m.NumVertLams_, c.lams);
        // The number of laminations is handed over twice, in the member data and in the variables
        // array, and the two must agree.
        EXPECT_EQ(values[lams], c.lams);
        expectRel(m.Zxx_, c.Zxx);
        // Turned about Y, the nailed depth is 90, yet the inertia is that of two separate pieces:
        // 2 * 45^3 * 190 / 12 = 2885625.
        expectRel(m.Ixx_, c.Ixx);
        expectRel(m.EIxx_, E * c.Ixx);
        expectRel(m.EIyy_, c.EIyy);
        expectRel(m.GJxx_, c.GJxx);
        expectRel(m.CSA_, n * b * d);
        EXPECT_EQ(m.YMod_, E);
        EXPECT_EQ(m.Grade_, "F17");
        EXPECT_EQ(m.Mat_, "T");
        EXPECT_EQ(m.Axis, c.axis);
        EXPECT_EQ(m.Pitch_, 15);
        EXPECT_TRUE(m.CalcBearing);
        EXPECT_FALSE(m.ModifyByPitch[1]);
        // Pitch modification was switched on for combination 2 alone in TimberMember, so the flag
        // for combination 1 must stay off.
        EXPECT_TRUE(m.ModifyByPitch[2]);
        EXPECT_EQ(m.EMC, 15);
        EXPECT_EQ(m.Moisture_, 15);
        EXPECT_FALSE(m.IsTimberUnseasoned);
        EXPECT_EQ(m.StructuralApplication, 3);
        EXPECT_EQ(m.DesStr1.toQString(), "PS1");
        EXPECT_EQ(m.DesStr2.toQString(), "PS1");
        EXPECT_EQ(m.j6, 1.0);
        EXPECT_EQ(m.K_[1], 1.0);
        EXPECT_EQ(m.K_[33], 1.0);
        EXPECT_EQ(m.FaciaDepth_, 190);
        // The fascia grade is given as the name F17 and comes out as that grade's stiffness,
        // 14000.
        EXPECT_EQ(m.FaciaGrade_, 14000);
        EXPECT_EQ(m.CMYMod_, 9100);
        EXPECT_EQ(m.CMSpace_, 450);
        EXPECT_EQ(m.OHFactors[3], 18.0);
        EXPECT_EQ(m.OHFactors[9], 1.0);
        EXPECT_EQ(m.CompFact_[2], 0.95);
        EXPECT_EQ(m.CompFact_[10], 1.0);
        EXPECT_EQ(m.CompFact_[11], 0.0);
        EXPECT_TRUE(m.Complex_);
        EXPECT_TRUE(m.SysFact_);
        EXPECT_TRUE(m.LoadShare_);
        EXPECT_FALSE(m.RoundTimber);
    }
}

// A pole's two dimensions are treated as diameters and averaged: 200 and 210 give 205. Section
// modulus and area then follow the circle formulas, about 845800 and 33000, not the rectangular
// ones used for sawn timber.
TEST(MemberDataSetup, RoundTimberIsOneSolidPole)
{
    TimberMember member("Pole", "F8", 200, 210, 1, "");
    VariablesArray values{};
    const TMemData m = member.setUp(LA_Xaxis_, values);
    const double dia = 205;
    EXPECT_TRUE(m.RoundTimber);
    EXPECT_TRUE(m.RadiataPine_);
    EXPECT_EQ(m.AvgDiameter_, 205);
    EXPECT_EQ(m.NumVertLams_, 1);
    EXPECT_EQ(m.J9_, 1.0);
    EXPECT_EQ(m.K21Moment, 1.0);
    expectRel(m.Zxx_, dia * dia * dia * std::numbers::pi / 32);
    expectRel(m.CSA_, dia * dia * std::numbers::pi / 4);
    // a pole that is not in-grade is not checked for complex stability
    EXPECT_FALSE(m.Complex_);
    // 30 % moisture: unseasoned and, with a moisture content given, green
    EXPECT_TRUE(m.IsTimberUnseasoned);
    EXPECT_TRUE(m.TimberRemainsGreen);
}

// Checks the conversion of user variables into the units the design uses: lengths in mm, areas in
// square metres, angles in degrees and area loads in kPa.
TEST(MemberDataSetup, DesignValuesInTheirUnits)
{
    TimberMember member("Hardwood", "F17", 190, 45, 2, "Nails");
    TKelvracompData& comp = member.comp;
    comp.PutSpacing(600);
    comp.PutMemberTypeMark("r");
    comp.PutDefaultUdl1("1.0,0.25");
    struct Var { Variables code; double value; TDimensionUnits units; };
    // 2.4 m becomes 2400 and 2000000 square millimetres become 2, while 600 mm, 22.5 degrees and 3
    // square metres pass unchanged. The entry for g42 is not taken over and stays 0.
    const Var vars[] = {{lw0, 2.4, m}, {ls1, 600, mm_}, {lw2, 22.5, degrees_}, {area, 2000000, mm_2},
                        {larea, 3, m_2}, {lw5, 1.2, m}, {g42, 99, mm_}};
    int i = 0;
    for (const Var& v : vars) {
        ++i;
        comp.PutVariableArrayCode(i, v.code);
        comp.PutVariableArrayvalue(i, v.value);
        comp.PutVariableArrayUnits(i, v.units);
    }
    comp.PutLoadVariableArrayCode(1, FPL);
    comp.PutLoadVariableArrayvalue(1, 50);
    comp.PutLoadVariableArrayUnits(1, kg_per_m2);
    comp.PutLoadVariableArrayCode(2, sl1);
    comp.PutLoadVariableArrayvalue(2, 1.5);
    comp.PutLoadVariableArrayUnits(2, kPa);
    // This load variable gets no unit, and its code lw1 keeps the value 0.
    comp.PutLoadVariableArrayCode(3, lw1);
    comp.PutLoadVariableArrayvalue(3, 7);

    VariablesArray values{};
    const TMemData m = member.setUp(LA_Xaxis_, values);
    // The list starts with an old entry to show that it is rebuilt and not appended to. Only lw2,
    // the variable given in degrees, is listed afterwards.
    QStringList pitchVariables{"stale"};
    MemberDataSetup::SetDesignVals(values, comp, nullptr, pitchVariables, &m, &member.prop);
    EXPECT_EQ(values[lw0], 2400);
    EXPECT_EQ(values[ls1], 600);
    EXPECT_EQ(values[lw2], 22.5);
    EXPECT_EQ(values[area], 2);
    EXPECT_EQ(values[larea], 3);
    EXPECT_EQ(values[lw5], 1200);
    EXPECT_EQ(values[g42], 0);
    EXPECT_EQ(values[lw1], 0);
    // 50 kg per square metre becomes 50 / 1000 * 9.8 = 0.49 kPa.
    EXPECT_NEAR(values[FPL], 50 / 1000.0 * 9.8, 1e-12);
    EXPECT_EQ(values[sl1], 1.5);
    EXPECT_EQ(values[spc], 600);
    EXPECT_EQ(values[pch], 15);
    // The second number of "1.0,0.25" is used for the member type "r"; the type JOIST below gives
    // 0.
    EXPECT_EQ(values[rll], 0.25);
    EXPECT_EQ(values[dep], 190);
    EXPECT_EQ(values[wid], 45);
    EXPECT_EQ(values[lams], 2);
    // Density 1000 times the area 2 * 190 * 45 = 17100 square millimetres, with the scaling shown,
    // gives about 0.1745.
    expectRel(values[sw], 1000 * (2 * 190 * 45) * 1e-6 / 98);
    EXPECT_EQ(pitchVariables, QStringList{"LW2 22.50"});

    comp.PutMemberTypeMark("JOIST");
    // The same array is used again without member data or properties. Depth and self weight must
    // return to 0 instead of keeping the results of the first call.
    MemberDataSetup::SetDesignVals(values, comp, nullptr, pitchVariables, nullptr, nullptr);
    EXPECT_EQ(values[rll], 0);
    EXPECT_EQ(values[dep], 0);
    EXPECT_EQ(values[sw], 0);
}

// Without a steel section the steel setup returns false but does not set the halt flag. The
// general setup accepts the missing timber properties for a steel member and leaves the timber
// values at 0, including K_[1], which is 1 for timber.
TEST(MemberDataSetup, SteelDataNeedsASection)
{
    TKelvracompData comp;
    comp.Putmat(u'S');
    TSteelData data;
    data.SD_depth = 5;
    bool halted = false;
    EXPECT_FALSE(MemberDataSetup::SetSteelDataPointer(data, LA_Xaxis_, true, comp, nullptr, halted, nullptr, nullptr));
    EXPECT_FALSE(halted);
    TMemData m;
    VariablesArray values{};
    MemberDataSetup::SetMemberDataPointer(mct_Australia, m, LA_Xaxis_, true, false, false, false, comp, nullptr,
                                          nullptr, QString(), values);
    EXPECT_EQ(m.Mat_, "S");
    EXPECT_EQ(m.EMC, 0);
    EXPECT_EQ(m.CSA_, 0);
    EXPECT_EQ(m.K_[1], 0);
    EXPECT_EQ(values[lams], 0);
}

TEST(MemberDataSetup, LaminatedVeneerAndManufacturedBeams)
{
    {
        SCOPED_TRACE("laminated veneer");
        TimberMember member("Veneer", "F17", 300, 45, 1, "");
        VariablesArray values{};
        const TMemData m = member.setUp(LA_Xaxis_, values);
        // The veneer entry has both GlueLam and Lams Vertical set, and the result must be marked
        // as glued laminated and as LVL. Its single 45 x 300 section gives Zxx = 675000.
        EXPECT_TRUE(m.IsGLUELAM);
        EXPECT_TRUE(m.IsLVL);
        expectRel(m.Zxx_, 45.0 * 300 * 300 / 6);
        EXPECT_EQ(m.LamFactor_, 1.0);
    }
    {
        SCOPED_TRACE("I-beam with a reinforced cantilever");
        // This block builds the member itself because it needs the limit-state properties: both
        // Load and the setup get true where TimberMember passes false.
        TestFolder folder;
        folder.write("TimbProp.dta", kTimberFile);
        TKelvracompData comp;
        comp.Putmat(u'T');
        TTimberRecord r;
        r.Timber = "Joist";
        r.Grade = "J240";
        r.Depth = 240;
        r.Width = 63;
        r.NumberOf = 2;
        // PoleShaved and numCant describe the reinforcement of the cantilever here; the 3 comes
        // back as noofPly.
        r.PoleShaved = true;
        r.numCant = 3;
        comp.PutTimberRecord(r);
        TTimberProp t;
        ASSERT_TRUE(t.Load(mct_Australia, folder.path(), "Joist", "J240", 240, 63, 2, true));
        ASSERT_TRUE(t.GetManufactured());
        TMemData m;
        VariablesArray values{};
        MemberDataSetup::SetMemberDataPointer(mct_Australia, m, LA_Xaxis_, true, false, false, false, comp, nullptr,
                                              &t, folder.path(), values);
        EXPECT_TRUE(m.IsIBeam_);
        EXPECT_EQ(m.Grade_, "J240");
        EXPECT_EQ(m.Depth_, t.GetManDepth());
        EXPECT_EQ(m.Width_, t.GetManFlangeWidth());
        EXPECT_EQ(m.EffectiveWidth_, t.GetManFlangeWidth());
        // The stiffness is a divisor a few lines below, so a zero must end the test here.
        ASSERT_NE(m.YMod_, 0.0);
        EXPECT_EQ(m.YMod_, t.GetManY_Mod());
        expectRel(m.EIxx_, static_cast<double>(t.GetManEI(2)) * 1e9);
        // For a manufactured beam the inertia is not computed from the dimensions: the tabulated
        // bending stiffness comes first and Ixx is that value divided by the modulus.
        expectRel(m.Ixx_, m.EIxx_ / m.YMod_);
        expectRel(m.GJxx_, static_cast<double>(t.GetManGJ_(2)) * 1e6);
        EXPECT_EQ(m.Moisture_, 12.0);
        EXPECT_EQ(m.LamFactor_, 1.0);
        EXPECT_TRUE(m.ReinForceCant);
        EXPECT_EQ(m.BasicFsply, 5.3);
        EXPECT_EQ(m.FbPly, 35);
        EXPECT_EQ(m.Eply, 10500);
        EXPECT_EQ(m.ZxPly, 127690);
        EXPECT_EQ(m.K16Ply, 1.1);
        EXPECT_EQ(m.G61, 1.3);
        EXPECT_EQ(m.noofPly, 3);
        EXPECT_EQ(m.thickply, 15);
        EXPECT_EQ(m.PhiNail, 0.85);
        EXPECT_EQ(m.DesStr1.toQString(), "LS1");
        EXPECT_EQ(m.DesStr2.toQString(), "LS2");
        QStringList pitch;
        MemberDataSetup::SetDesignVals(values, comp, nullptr, pitch, &m, &t);
        // The design values take depth and laminations from the manufactured section's own data.
        EXPECT_EQ(values[dep], t.GetManDepth());
        EXPECT_EQ(values[lams], t.GetNumberOf());
    }
}
