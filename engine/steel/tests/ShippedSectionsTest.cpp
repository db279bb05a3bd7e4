#include "engine/steel/KELVRA4100.h"
#include "engine/steel/KELVRAsdes.h"

#include "engine/steel/tests/SteelBeamFixture.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// The steel data of a shipped section about X, as the member set-up fills it.
TSteelData fromSection(TSteelProp& p)
{
    TSteelData s;
    s.SteelTypeMark = p.GetCurrentSteelTypeMark();
    s.SD_name = p.GetSD_name();
    s.SD_depth = p.GetSD_depth(); s.SD_width = p.GetSD_width(); s.SD_d = p.GetSD_d(); s.sp1 = p.Getsp1();
    s.SD_Flange_thk = p.GetSD_Flange_thk(); s.SD_Web_thk = p.GetSD_Web_thk();
    s.SD_fyld = p.GetGradeValues(); s.GradeValues = p.GetGradeValues();
    s.SD_fyldweb = p.GetSD_fyldweb() != 0 ? p.GetSD_fyldweb() : p.GetGradeValues();
    s.sd_ymod = p.Getsd_ymod(); s.SD_csa = p.GetSD_csa(); s.SD_Jxy = p.GetSD_Jxy(); s.SD_Iw = p.GetSD_Iw();
    s.SD_Ixx = p.GetSD_Ixx(); s.SD_Zxx = p.GetSD_Zxx(); s.SD_Rxx = p.GetSD_Rxx(); s.SD_Cx = p.GetSD_Cx();
    s.SD_Iyy = p.GetSD_Iyy(); s.SD_Zyy = p.GetSD_Zyy(); s.SD_ryy = p.GetSD_ryy(); s.SD_cy = p.GetSD_cy();
    s.SD_Zmax = p.GetSD_Zmax(); s.SD_Zmin = p.GetSD_Zmin(); s.SD_Rmin = p.GetSD_Rmin(); s.SD_Ve = p.GetSD_Ve();
    s.SD_Sxx = p.GetSD_Sxx(); s.SD_Syy = p.GetSD_Syy(); s.SD_Zexx = p.GetSD_Zex(); s.SD_kf = p.GetSD_Kf();
    s.SD_Ro = p.GetSD_Ro(); s.SD_WebDepth = int(p.GetSD_WebDepth()); s.sd_d1 = p.GetSD_D1();
    s.SD_GJf = p.GetSD_GJf(); s.SD_Ae = p.GetSD_Ae(); s.SD_ZeyL = p.GetSD_ZeyL(); s.SD_ZeyR = p.GetSD_ZeyR();
    s.NumberOf = 1;
    s.ColdFormed = s.SteelTypeMark == PR || s.SteelTypeMark == LSB;
    return s;
}

} // namespace

// Every shipped section type, a simply supported 3 m member under a light
// load with an axial force, through both designs: no message, no halt, and
// ratios that match the actions over the capacities kept at the points.
TEST(ShippedSteelSections, EveryTypeRunsThroughBothDesigns)
{
    ScriptedPrompts prompts;
    const QString path = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    QStringList types;
    KelvraCompSteel::GetAllSteelSizes(path, types);
    ASSERT_GE(types.size(), 8);
    const QHash<QString, QString> grades = {
        {QStringLiteral("Universal Beams"), QStringLiteral("300PLUS")},
        {QStringLiteral("Parallel Flange Channels"), QStringLiteral("300PLUS")},
        {QStringLiteral("Square Hollow Sections"), QStringLiteral("C350L0")},
        {QStringLiteral("Rectangular Hollow Sections"), QStringLiteral("C350L0")},
        {QStringLiteral("Circular Hollow Sections"), QStringLiteral("C350L0")},
        {QStringLiteral("Equal Angles"), QStringLiteral("300PLUS")},
        {QStringLiteral("Cold-formed C Purlins"), QStringLiteral("G450")},
        {QStringLiteral("LiteSteel Beams"), QStringLiteral("LSB")}};
    for (const QString& type : types) {
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(path, type, sizes);
        ASSERT_FALSE(sizes.isEmpty());
        SCOPED_TRACE(sizes.front().toStdString());
        TSteelProp prop;
        ASSERT_TRUE(prop.Load(path, type, sizes.front(), grades.value(type), 1, false));
        for (bool limitState : {true, false}) {
            SCOPED_TRACE(limitState);
            SteelBeam b(QStringLiteral("3000"), fromSection(prop));
            b.md.UseLS_ = limitState;
            if (!limitState)
                b.md.DesStr1 = b.md.DesStr2 = QStringLiteral("PS1");
            b.rest.TopRest_ = b.rest.BotRest_ = 1000;
            b.rest.XAxisRest_ = b.rest.YaxisRest_ = 3000;
            b.load(QStringLiteral("U"), QStringLiteral("0.5")).combination(1).run();
            for (PointRec& p : b.points)
                p.IntAct[Axial].Values[1] = -2; // 2 kN of compression
            VariablesArray dv;
            dv[lrtop] = dv[lrBot] = 1000;
            THeadLabelArray labels;
            CritRec crit;
            bool halted = false;
            if (limitState)
                KELVRA4100::Check4100Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd,
                                           QStringLiteral("100 100"), b.spanText, b.loads, nullptr, labels, labels, dv,
                                           halted, b.ctx);
            else
                KELVRAsdes::Check_Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd, b.loads, nullptr,
                                        labels, labels, b.spanText, QStringLiteral("100 100"), halted, b.ctx);
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
            if (!limitState && b.sd.SteelTypeMark == LSB) {
                // the permissible-stress rules have no shear area for it: the check stops
                EXPECT_TRUE(halted);
                continue;
            }
            EXPECT_FALSE(halted);
            PointRec& mid = b.at(1500);
            const double M = 0.5 * 3 * 3 / 8;
            if (limitState) {
                ASSERT_TRUE(mid.SteelData4100.has_value());
                expectRel(mid.IntAct[Moment].Values[161], M / (0.9 * mid.AllowWS[1].F_t), 1e-6);
                EXPECT_GT(mid.IntAct[Axial].Values[161], 0.0);
            } else {
                expectRel(mid.IntAct[Moment].Values[161], M * 1e6 / b.sd.SD_Zxx / mid.AllowWS[1].F_t, 1e-6);
            }
            EXPECT_GT(crit.CriticalValues.StressFactor_, 0.0);
            EXPECT_LT(crit.CriticalValues.StressFactor_, 10.0);
        }
    }
}
