#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/TakeOffUpdatedTimberClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

// The reference data shipped in data/ read through the real readers: every
// file is found, and the species, grades, sizes and sections it names are
// there with their published values.
namespace {

QString shippedDataFolder()
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/data/");
}

// A copy of the shipped data as the program folder of the test.
struct ShippedData {
    TestFolder folder;
    ScriptedPrompts prompts;
    ShippedData()
    {
        const QDir source(shippedDataFolder());
        const QStringList files = source.entryList(QDir::Files);
        EXPECT_FALSE(files.isEmpty());
        for (const QString& f : files)
            EXPECT_TRUE(QFile::copy(source.absoluteFilePath(f), folder.file(f))) << f.toStdString();
    }
    QString path() const { return folder.path(); }
};

} // namespace

TEST(ShippedReferenceData, TimberDatabaseHoldsTheSpeciesAndGrades)
{
    ShippedData data;
    QStringList species;
    KelvraCompTimber::GetAllTimberSpecies(mct_Australia, data.path(), species);
    for (const char* s : {"Radiata Pine", "Seasoned Hardwood", "Glulam", "LVL", "I-Joist", "Hardwood Pole", "NZ Radiata Pine"})
        EXPECT_TRUE(species.contains(QLatin1String(s))) << s;

    struct Grade { const char* species; const char* grade; double fb; double e; };
    const Grade grades[] = {
        {"Radiata Pine", "MGP10", 17, 10000}, {"Radiata Pine", "MGP12", 28, 12700}, {"Radiata Pine", "MGP15", 41, 15200},
        {"Radiata Pine", "F7", 18, 7900}, {"Seasoned Hardwood", "F17", 42, 14000}, {"Seasoned Hardwood", "F27", 67, 18500},
        {"Glulam", "GL8", 19, 8000}, {"Glulam", "GL13", 33, 13300}, {"Glulam", "GL18", 45, 18500},
        {"LVL", "LVL13", 42, 13200}, {"NZ Radiata Pine", "SG8", 14, 8000},
    };
    for (const Grade& g : grades) {
        SCOPED_TRACE(g.grade);
        QStringList list;
        KelvraCompTimber::GetTimberGradeList(mct_Australia, data.path(), QLatin1String(g.species), list);
        EXPECT_TRUE(list.contains(QLatin1String(g.grade)));
        TTimberProp t;
        ASSERT_TRUE(t.Load(mct_Australia, data.path(), QLatin1String(g.species), QLatin1String(g.grade), 240, 45, 1, true));
        EXPECT_EQ(t.GetFb(), g.fb);
        EXPECT_EQ(t.GetE(), g.e);
        ASSERT_TRUE(t.SetProperties(240, 45, 1, false));
        EXPECT_GT(t.GetIxx(), 0.0);
    }

    TTimberProp joist;
    ASSERT_TRUE(joist.Load(mct_Australia, data.path(), QStringLiteral("I-Joist"), QStringLiteral("240x45"), 240, 45, 1, true));
    EXPECT_TRUE(joist.GetManufactured());
    EXPECT_EQ(joist.GetManDepth(), 240);
    EXPECT_EQ(joist.GetManFlangeWidth(), 45);
    // the stiffness of the two flanges about the joist's axis, in 10^9 N mm2
    // (stored to the nearest 10; the web adds about 1 %)
    const double flangeArea = 45.0 * joist.GetFlangeDepth();
    const double lever = (240.0 - joist.GetFlangeDepth()) / 2;
    const double flanges = 2 * (flangeArea * joist.GetFlangeDepth() * joist.GetFlangeDepth() / 12 + flangeArea * lever * lever);
    EXPECT_NEAR(static_cast<double>(joist.GetManEI(1)), joist.GetManY_Mod() * flanges / 1e9,
        joist.GetManY_Mod() * flanges / 1e9 * 0.02);
    EXPECT_GT(joist.GetManG(), 0.0);

    // the scrambled copy unscrambles to the working file
    KelvraCompTimber::DeencryptTimberDataFile(data.path());
    EXPECT_EQ(data.folder.read(QStringLiteral("ZavuData.dta")), data.folder.read(QStringLiteral("TimbProp.dta")));

    using KelvraCompTimber::GetDeflectionProfileDeflectionLimit;
    using KelvraCompTimber::GetDeflectionProfileDeflectionRatio;
    EXPECT_EQ(GetDeflectionProfileDeflectionRatio(data.path(), QStringLiteral("Standard"), 1.0), 300.0);
    EXPECT_EQ(GetDeflectionProfileDeflectionLimit(data.path(), QStringLiteral("Floor Framing"), 0.57), 12.0);
    EXPECT_EQ(GetDeflectionProfileDeflectionLimit(data.path(), QStringLiteral("Floor Framing"), 0.94), 9.0);
    EXPECT_EQ(GetDeflectionProfileDeflectionRatio(data.path(), QStringLiteral("Missing"), 1.0), 0.0);
}

// Working-stress design reads the sections without the "LS " prefix. They once
// held the limit-state characteristic values, so a working-stress design took
// F17 at 42 MPa in bending instead of 17: about 2.5 times unconservative.
TEST(ShippedReferenceData, WorkingStressDesignReadsBasicWorkingStresses)
{
    ShippedData data;
    struct Grade {
        const char* species;
        const char* grade;
        double fb, ft, fs, fc, e; // working stress, MPa
        double lsFb, lsE;         // characteristic bending, MPa
    };
    const Grade grades[] = {
        {"Seasoned Hardwood", "F17", 17.0, 10.2, 1.45, 13.0, 14000, 42, 14000},
        {"Seasoned Hardwood", "F27", 27.5, 16.5, 2.05, 20.5, 18500, 67, 18500},
        {"Hardwood Pole", "F22", 22.0, 13.2, 1.70, 16.5, 16000, 55, 16000},
        // a softwood F-grade takes its tension from the softwood table
        {"Radiata Pine", "F7", 6.9, 3.3, 0.70, 5.2, 7900, 18, 7900},
        {"Radiata Pine", "F17", 17.0, 10.2, 1.45, 13.0, 14000, 42, 14000},
        {"Radiata Pine", "MGP10", 5.5, 3.0, 0.8, 8.0, 10000, 17, 10000},
        {"Radiata Pine", "MGP12", 9.5, 5.1, 1.1, 9.8, 12700, 28, 12700},
        {"Radiata Pine", "MGP15", 14.0, 6.4, 1.4, 12.0, 15200, 41, 15200},
        // no published working stresses: listed, but nothing to design on
        {"Glulam", "GL13", 0, 0, 0, 0, 0, 33, 13300},
        {"LVL", "LVL13", 0, 0, 0, 0, 0, 42, 13200},
        {"NZ Radiata Pine", "SG8", 0, 0, 0, 0, 0, 14, 8000},
    };
    for (const Grade& g : grades) {
        SCOPED_TRACE(std::string(g.species) + " " + g.grade);
        TTimberProp ws;
        ASSERT_TRUE(ws.Load(mct_Australia, data.path(), QLatin1String(g.species), QLatin1String(g.grade), 90, 45, 1, false));
        EXPECT_DOUBLE_EQ(ws.GetFb(), g.fb);
        EXPECT_DOUBLE_EQ(ws.GetFt(), g.ft);
        EXPECT_DOUBLE_EQ(ws.GetFs_(), g.fs);
        EXPECT_DOUBLE_EQ(ws.GetFc(), g.fc);
        EXPECT_DOUBLE_EQ(ws.GetE(), g.e);
        TTimberProp ls;
        ASSERT_TRUE(ls.Load(mct_Australia, data.path(), QLatin1String(g.species), QLatin1String(g.grade), 90, 45, 1, true));
        EXPECT_DOUBLE_EQ(ls.GetFb(), g.lsFb);
        EXPECT_DOUBLE_EQ(ls.GetE(), g.lsE);
    }

    // The I-joist keeps its sizes and stiffness for working-stress design but
    // has no capacities there; limit-state design keeps them.
    TTimberProp wsJoist;
    ASSERT_TRUE(wsJoist.Load(mct_Australia, data.path(), QStringLiteral("I-Joist"), QStringLiteral("240x45"), 240, 45, 1, false));
    TTimberProp lsJoist;
    ASSERT_TRUE(lsJoist.Load(mct_Australia, data.path(), QStringLiteral("I-Joist"), QStringLiteral("240x45"), 240, 45, 1, true));
    EXPECT_EQ(wsJoist.GetManDepth(), 240);
    EXPECT_EQ(wsJoist.GetManEI(1), lsJoist.GetManEI(1));
    EXPECT_EQ(wsJoist.GetManY_Mod(), lsJoist.GetManY_Mod());
    for (double capacity : {wsJoist.GetManMomentMax(1), wsJoist.GetManShearMax(1), wsJoist.GetManEndReactMax(1),
             wsJoist.GetManInterReactMaxNoStiff(1), wsJoist.GetManInterReactMaxStiff(1), wsJoist.GetManF_B(false),
             wsJoist.GetManF_T_Web()})
        EXPECT_EQ(capacity, 0.0);
    EXPECT_EQ(lsJoist.GetManF_B(true), 48.0);
    EXPECT_GT(lsJoist.GetManMomentMax(1), 0.0);
    EXPECT_GT(lsJoist.GetManShearMax(1), 0.0);
}

// Whatever the grade, a basic working stress is well below the characteristic
// value of the same property (about 2.5 times in the codes' tables), and the
// moduli do not depend on the design method.
TEST(ShippedReferenceData, EveryWorkingStressIsFarBelowItsCharacteristicValue)
{
    ShippedData data;
    QStringList species;
    KelvraCompTimber::GetAllTimberSpecies(mct_Australia, data.path(), species);
    ASSERT_FALSE(species.isEmpty());
    int checked = 0;
    for (const QString& timber : species) {
        QStringList grades;
        KelvraCompTimber::GetTimberGradeList(mct_Australia, data.path(), timber, grades);
        for (const QString& grade : grades) {
            SCOPED_TRACE((timber + QLatin1Char(' ') + grade).toStdString());
            TTimberProp ws;
            TTimberProp ls;
            ASSERT_TRUE(ws.Load(mct_Australia, data.path(), timber, grade, 90, 45, 1, false));
            ASSERT_TRUE(ls.Load(mct_Australia, data.path(), timber, grade, 90, 45, 1, true));
            if (ws.GetManufactured())
                continue;
            const std::pair<double, double> strengths[] = {{ws.GetFb(), ls.GetFb()}, {ws.GetFt(), ls.GetFt()},
                {ws.GetFs_(), ls.GetFs_()}, {ws.GetFc(), ls.GetFc()}, {ws.GetFp(), ls.GetFp()}};
            for (const auto& [working, characteristic] : strengths) {
                EXPECT_GT(characteristic, 0.0);
                EXPECT_GE(working, 0.0);
                EXPECT_LE(working, 0.5 * characteristic);
            }
            if (ws.GetFb() == 0)
                continue; // a grade without working stresses
            EXPECT_EQ(ws.GetE(), ls.GetE());
            EXPECT_NEAR(ws.GetG(), ls.GetG(), 0.01 * ls.GetG());
            EXPECT_EQ(ws.GetSG(), ls.GetSG());
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(ShippedReferenceData, SizeDatabaseAndSizeListsServeThePickers)
{
    ShippedData data;
    using namespace KelvraComp_LumoraTimberSize;
    QStringList timbers;
    GetLumoraTimberList(mct_Australia, data.path(), timbers);
    EXPECT_EQ(timbers, (QStringList {QStringLiteral("Radiata Pine"), QStringLiteral("Seasoned Hardwood"),
                           QStringLiteral("Glulam"), QStringLiteral("LVL"), QStringLiteral("I-Joist")}));
    double step = 0;
    EXPECT_EQ(GetOrderLength(mct_Australia, data.path(), QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"),
                  QStringLiteral("90x45"), 4150, step, false, 0),
        4200);
    EXPECT_FALSE(availableIn(GetTimberAvaliable(mct_Australia, data.path(), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17")), WA));

    TNewLumoraTimberSize lists(mct_Australia, data.path());
    QStringList marks;
    lists.GetAllMarks(marks);
    EXPECT_EQ(marks, (QStringList {QStringLiteral("Standard"), QStringLiteral("Framing Only")}));
    lists.LoadMark(mct_Australia, QStringLiteral("Standard"), data.path());
    QStringList list;
    lists.GetTimbers(mct_Australia, list, true, true, data.path(), data.path(), data.path(), NSW);
    EXPECT_EQ(list, (QStringList {QStringLiteral("Radiata Pine"), QStringLiteral("Seasoned Hardwood"),
                        QStringLiteral("Glulam"), QStringLiteral("LVL"), QStringLiteral("I-Joist")}));
    lists.GetTimbers(mct_Australia, list, true, true, data.path(), data.path(), data.path(), WA);
    EXPECT_FALSE(list.contains(QStringLiteral("Seasoned Hardwood")));
    lists.GetGrades(mct_Australia, QStringLiteral("Radiata Pine"), data.path(), data.path(), data.path(), list, true, VIC);
    EXPECT_EQ(list, (QStringList {QStringLiteral("MGP10"), QStringLiteral("MGP12"), QStringLiteral("MGP15")}));
    // the products of a manufactured timber are offered where the timber is
    lists.GetGrades(mct_Australia, QStringLiteral("I-Joist"), data.path(), data.path(), data.path(), list, true, WA);
    EXPECT_EQ(list, (QStringList {QStringLiteral("200x45"), QStringLiteral("240x45"), QStringLiteral("300x63"),
                        QStringLiteral("360x63")}));
    lists.GetWidths(mct_Australia, QStringLiteral("Radiata Pine"), QStringLiteral("MGP12"), data.path(), data.path(),
        data.path(), list, true, VIC, false, 0);
    EXPECT_EQ(list, (QStringList {QStringLiteral("35"), QStringLiteral("45")}));
    lists.GetDepths(mct_Australia, QStringLiteral("Radiata Pine"), QStringLiteral("MGP12"), data.path(), data.path(),
        data.path(), 45, list, true, VIC, false, 0);
    EXPECT_EQ(list, (QStringList {QStringLiteral("70"), QStringLiteral("90"), QStringLiteral("120"), QStringLiteral("140"),
                        QStringLiteral("190"), QStringLiteral("240"), QStringLiteral("290")}));
    // the defaults name lists of the file, which the element groups load
    EXPECT_EQ(lists.GetDefaultJoist(), QStringLiteral("Standard"));
    EXPECT_EQ(lists.GetDefaultBeams(), QStringLiteral("Standard"));
    EXPECT_EQ(lists.GetDefaultRafters(), QStringLiteral("Framing Only"));
    for (const QString& mark : {lists.GetDefaultJoist(), lists.GetDefaultBeams(), lists.GetDefaultRafters()})
        EXPECT_TRUE(marks.contains(mark)) << mark.toStdString();
    lists.GetBeamByOthersTimbers(mct_Australia, list, data.path(), QLD);
    EXPECT_EQ(list, (QStringList {QStringLiteral("Glulam"), QStringLiteral("LVL"), QStringLiteral("Seasoned Hardwood"),
                         QStringLiteral("I-Joist")}));

    TNewLumoraTimberSize nz(mct_NewZealand, data.path());
    nz.LoadMark(mct_NewZealand, QStringLiteral("Standard"), data.path());
    nz.GetTimbers(mct_NewZealand, list, true, false, data.path(), data.path(), data.path(), ALL);
    EXPECT_EQ(list, QStringList {QStringLiteral("NZ Radiata Pine")});
    nz.GetGrades(mct_NewZealand, QStringLiteral("NZ Radiata Pine"), data.path(), data.path(), data.path(), list, false, ALL);
    EXPECT_EQ(list, (QStringList {QStringLiteral("SG8"), QStringLiteral("SG10")}));

    TUpdatedTimberDataClass updates(data.path(), mct_Australia);
    EXPECT_EQ(updates.GetTimberList().value(0), QStringLiteral("Radiata Pine~F5"));
    EXPECT_EQ(updates.GetTimberListData().value(0), QStringLiteral("Radiata Pine~MGP10"));
    TUpdatedTimberDataClass nzUpdates(data.path(), mct_NewZealand);
    EXPECT_EQ(nzUpdates.GetTimberListData().value(0), QStringLiteral("NZ Radiata Pine~SG8"));
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(ShippedReferenceData, SteelDataBaseHoldsThePublishedSections)
{
    ShippedData data;
    QStringList types;
    KelvraCompSteel::GetAllSteelSizes(data.path(), types);
    EXPECT_EQ(types, (QStringList {QStringLiteral("Universal Beams"), QStringLiteral("Parallel Flange Channels"),
                         QStringLiteral("Square Hollow Sections"), QStringLiteral("Rectangular Hollow Sections"),
                         QStringLiteral("Circular Hollow Sections"), QStringLiteral("Equal Angles"),
                         QStringLiteral("Cold-formed C Purlins"), QStringLiteral("LiteSteel Beams")}));
    struct Section { const char* type; const char* size; SteelType shape; double area; double ix; double zx; const char* grade; int fy; };
    const Section sections[] = {
        {"Universal Beams", "310UB40.4", UB, 5210, 86.4e6, 569e3, "300PLUS", 320},
        {"Universal Beams", "150UB14.0", UB, 1780, 6.66e6, 88.8e3, "300PLUS", 320},
        {"Parallel Flange Channels", "200PFC", CH, 2920, 19.1e6, 191e3, "300PLUS", 300},
        {"Square Hollow Sections", "100x100x4.0SHS", SHS, 1480, 2.22e6, 44.5e3, "C450L0", 450},
        {"Rectangular Hollow Sections", "150x50x4.0RHS", RHS, 1480, 3.73e6, 49.8e3, "C350L0", 350},
        {"Circular Hollow Sections", "101.6x3.2CHS", CHS, 989, 1.2e6, 23.6e3, "C350L0", 350},
        {"Equal Angles", "75x75x6EA", EA, 878, 0.472e6, 8.7e3, "300PLUS", 320},
        {"Cold-formed C Purlins", "C15019", PR, 573, 2.11e6, 27.7e3, "G450", 450},
        {"LiteSteel Beams", "200x45x1.6LSB", LSB, 638, 3.80e6, 38.0e3, "LSB", 450},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.size);
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(data.path(), QLatin1String(s.type), sizes);
        EXPECT_TRUE(sizes.contains(QLatin1String(s.size)));
        TSteelProp p;
        ASSERT_TRUE(p.Load(data.path(), QLatin1String(s.type), QLatin1String(s.size), QLatin1String(s.grade), 1, false));
        EXPECT_EQ(p.GetCurrentSteelTypeMark(), s.shape);
        EXPECT_NEAR(p.GetSD_csa(), s.area, s.area * 1e-9);
        EXPECT_NEAR(p.GetSD_Ixx(), s.ix, s.ix * 1e-9);
        EXPECT_NEAR(p.GetSD_Zxx(), s.zx, s.zx * 1e-9);
        EXPECT_EQ(p.GetGradeValues(), s.fy);
        EXPECT_GT(p.GetSD_Ze(LA_Xaxis_, s.shape), 0.0);
    }
    for (const char* letters : {"UB", "PFC", "SHS", "RHS", "CHS", "EA", "PR", "LSB"})
        EXPECT_EQ(KelvraCompSteel::detectSizeFileFormat(data.folder.file(QLatin1String(letters) + QStringLiteral("_Prop.Dta"))),
            KelvraCompSteel::SizeFileFormat::Current);
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

namespace {

// Area, second moments and elastic moduli of a section worked out from its
// dimensions, mm units.
struct Geometry {
    double area = 0;
    double ix = 0;
    double iy = 0;
    double zx = 0;
    double zy = 0;
};

// The fillet between a square r x r corner and a quarter circle of radius r:
// area, centroid distance from either straight edge, second moment about its
// own centroid.
struct Spandrel {
    double a, c, ic;
    explicit Spandrel(double r)
        : a((1 - std::numbers::pi / 4) * r * r)
        , c(r * (10 - 3 * std::numbers::pi) / (12 - 3 * std::numbers::pi))
        , ic(std::pow(r, 4) * (1.0 / 3 - std::numbers::pi / 16) - a * c * c)
    {
    }
};

// Universal beam: flanges b x tf, web tw, four root fillets r1.
Geometry universalBeam(double d, double b, double tf, double tw, double r1)
{
    const Spandrel f(r1);
    const double hw = d - 2 * tf;
    Geometry g;
    g.area = 2 * b * tf + hw * tw + 4 * f.a;
    g.ix = b * d * d * d / 12 - (b - tw) * hw * hw * hw / 12 + 4 * (f.ic + f.a * std::pow(hw / 2 - f.c, 2));
    g.iy = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12 + 4 * (f.ic + f.a * std::pow(tw / 2 + f.c, 2));
    g.zx = g.ix / (d / 2);
    g.zy = g.iy / (b / 2);
    return g;
}

// Parallel flange channel: two root fillets; Zy at the toes of the flanges.
Geometry channel(double d, double b, double tf, double tw, double r1)
{
    const Spandrel f(r1);
    const double hw = d - 2 * tf;
    Geometry g;
    g.area = 2 * b * tf + hw * tw + 2 * f.a;
    g.ix = b * d * d * d / 12 - (b - tw) * hw * hw * hw / 12 + 2 * (f.ic + f.a * std::pow(hw / 2 - f.c, 2));
    const double xl = (b * tf * b + hw * tw * tw / 2 + 2 * f.a * (tw + f.c)) / g.area; // from the back of the web
    g.iy = 2 * tf * b * b * b / 3 + hw * tw * tw * tw / 3 + 2 * (f.ic + f.a * std::pow(tw + f.c, 2)) - g.area * xl * xl;
    g.zx = g.ix / (d / 2);
    g.zy = g.iy / (b - xl);
    return g;
}

// Hollow section d deep, b wide, wall t, outside corner radius 2t up to 3 mm
// walls and 2.5t above, inside radius that less t.
Geometry hollowSection(double d, double b, double t)
{
    const double ro = t <= 3.0 ? 2.0 * t : 2.5 * t;
    const double ri = ro - t;
    auto area = [](double w, double h, double r) { return w * h - 4 * Spandrel(r).a; };
    auto inertia = [](double w, double h, double r) {
        const Spandrel f(r);
        return w * h * h * h / 12 - 4 * (f.ic + f.a * std::pow(h / 2 - f.c, 2));
    };
    Geometry g;
    g.area = area(b, d, ro) - area(b - 2 * t, d - 2 * t, ri);
    g.ix = inertia(b, d, ro) - inertia(b - 2 * t, d - 2 * t, ri);
    g.iy = inertia(d, b, ro) - inertia(d - 2 * t, b - 2 * t, ri);
    g.zx = g.ix / (d / 2);
    g.zy = g.iy / (b / 2);
    return g;
}

} // namespace

// The catalogue prints three significant figures, so every shipped size must
// agree with its own dimensions within half a percent; a value typed wrongly
// (the 150x100x5.0 RHS once held the area of a thinner wall) shows here.
TEST(ShippedReferenceData, SteelSectionPropertiesAgreeWithTheirDimensions)
{
    ShippedData data;
    const char* types[] = {"Universal Beams", "Parallel Flange Channels", "Square Hollow Sections",
        "Rectangular Hollow Sections"};
    for (const char* type : types) {
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(data.path(), QLatin1String(type), sizes);
        EXPECT_FALSE(sizes.isEmpty()) << type;
        for (const QString& size : sizes) {
            SCOPED_TRACE(size.toStdString());
            TSteelProp p;
            ASSERT_TRUE(p.Load(data.path(), QLatin1String(type), size, QString(), 1, false));
            const double d = p.GetSD_depth();
            const double b = p.GetSD_width();
            const double tf = p.GetSD_Flange_thk();
            const double tw = p.GetSD_Web_thk();
            Geometry g;
            switch (p.GetCurrentSteelTypeMark()) {
            case UB: g = universalBeam(d, b, tf, tw, p.Getsp1()); break;
            case CH: g = channel(d, b, tf, tw, p.Getsp1()); break;
            case SHS:
            case RHS: g = hollowSection(d, b, tw); break;
            default: ADD_FAILURE() << "unexpected shape"; continue;
            }
            const double tolerance = 0.005;
            EXPECT_NEAR(p.GetSD_csa(), g.area, g.area * tolerance);
            EXPECT_NEAR(p.GetSD_Ixx(), g.ix, g.ix * tolerance);
            EXPECT_NEAR(p.GetSD_Iyy(), g.iy, g.iy * tolerance);
            EXPECT_NEAR(p.GetSD_Zxx(), g.zx, g.zx * tolerance);
            EXPECT_NEAR(p.GetSD_Zyy(), g.zy, g.zy * tolerance);
            const double rx = std::sqrt(p.GetSD_Ixx() / p.GetSD_csa());
            EXPECT_NEAR(p.GetSD_Rxx(), rx, rx * tolerance);
            // the mass of a hot-rolled size is its designation, up to 1.2 % off
            // the area at 7850 kg/m3
            EXPECT_NEAR(p.GetSD_Mass(), g.area * 7850e-6, g.area * 7850e-6 * 0.015);
        }
    }
}

// The plastic moduli worked out from the dimensions (root fillets, rounded
// corners) agree with the catalogue's within 1 % for every shipped size.
TEST(ShippedReferenceData, PlasticModuliFromDimensionsAgreeWithTheCatalogue)
{
    ShippedData data;
    QStringList types;
    KelvraCompSteel::GetAllSteelSizes(data.path(), types);
    EXPECT_FALSE(types.isEmpty());
    for (const QString& type : types) {
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(data.path(), type, sizes);
        EXPECT_FALSE(sizes.isEmpty()) << type.toStdString();
        for (const QString& size : sizes) {
            SCOPED_TRACE(size.toStdString());
            TSteelProp p;
            ASSERT_TRUE(p.Load(data.path(), type, size, QString(), 1, false));
            const double sxx = p.GetSD_Sxx();
            const double syy = p.GetSD_Syy();
            ASSERT_GT(sxx, 0.0);
            ASSERT_GT(syy, 0.0);
            p.RecalculateProperties();
            EXPECT_NEAR(p.GetSD_Sxx(), sxx, sxx * 0.01);
            EXPECT_NEAR(p.GetSD_Syy(), syy, syy * 0.01);
        }
    }
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

namespace {

// Everything the takeoff pickers and order lists read from the timber-size
// database for every list, state and treatment, one line per answer.
QStringList whatThePickersOffer(MaterialCodeTypeSet mct, const QString& path)
{
    using namespace KelvraComp_LumoraTimberSize;
    QStringList out;
    auto flags = [](const StateFlags& f) {
        QString s;
        for (const bool b : f)
            s += b ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    TNewLumoraTimberSize lists(mct, path);
    QStringList marks;
    lists.GetAllMarks(marks);
    QStringList timbersSeen;
    QStringList sizesOffered; // timber~grade~size
    for (const QString& mark : marks) {
        lists.LoadMark(mct, mark, path);
        for (const TState state : {ALL, VIC, NSW, QLD, SA, WA, TAS}) {
            const QString where = mark + QLatin1Char('/') + QString::number(state);
            QStringList timbers;
            lists.GetTimbers(mct, timbers, true, true, path, path, path, state);
            out.append(where + QStringLiteral(" timbers ") + timbers.join(QLatin1Char(',')));
            QStringList others;
            lists.GetBeamByOthersTimbers(mct, others, path, state);
            out.append(where + QStringLiteral(" by others ") + others.join(QLatin1Char(',')));
            for (const QString& timber : timbers) {
                if (!timbersSeen.contains(timber))
                    timbersSeen.append(timber);
                QStringList grades;
                lists.GetGrades(mct, timber, path, path, path, grades, true, state);
                out.append(where + QLatin1Char(' ') + timber + QStringLiteral(" grades ") + grades.join(QLatin1Char(',')));
                for (const QString& grade : grades) {
                    const QString g = where + QLatin1Char(' ') + timber + QLatin1Char(' ') + grade;
                    for (const bool treated : {false, true}) {
                        for (int treatment = 0; treatment < (treated ? 3 : 1); ++treatment) {
                            QStringList widths;
                            lists.GetWidths(mct, timber, grade, path, path, path, widths, true, state, treated, treatment);
                            for (const QString& w : widths) {
                                QStringList depths;
                                lists.GetDepths(mct, timber, grade, path, path, path, w.toInt(), depths, true, state,
                                    treated, treatment);
                                out.append(g + QLatin1Char(' ') + QString::number(treated) + QString::number(treatment)
                                    + QStringLiteral(" sizes ") + w + QLatin1Char(':') + depths.join(QLatin1Char(',')));
                                for (const QString& d : depths) {
                                    const QString size = timber + QLatin1Char('~') + grade + QLatin1Char('~') + d
                                        + QLatin1Char('x') + w;
                                    if (!sizesOffered.contains(size))
                                        sizesOffered.append(size);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // what does not depend on the state
    for (const QString& timber : timbersSeen) {
        out.append(timber + QStringLiteral(" code ") + GetProductCode(mct, path, timber, QString())
            + QStringLiteral(" strongback ") + QString::number(GetIBeamAllowStrongBack(mct, path, timber))
            + QStringLiteral(" penetrations ") + QString::number(GetIBeamAllowPenetrations(mct, path, timber)));
        QStringList grades;
        KelvraCompTimber::GetTimberGradeList(mct, path, timber, grades);
        for (const QString& grade : grades) {
            const QString g = timber + QLatin1Char(' ') + grade;
            out.append(g + QStringLiteral(" treatments ") + QString::number(GetH2Treatment_(mct, path, timber, grade))
                + QString::number(GetH3Treatment(mct, path, timber, grade))
                + QString::number(GetH2STreatment(mct, path, timber, grade)) + QStringLiteral(" code ")
                + GetProductCode(mct, path, timber, grade) + QString::number(GetApplyProductCode(mct, path, timber, grade))
                + QStringLiteral(" available ") + flags(GetTimberAvaliable(mct, path, timber, grade)));
            for (int treatment = 0; treatment < 3; ++treatment)
                out.append(g + QStringLiteral(" class ") + QString::number(treatment) + QLatin1Char(' ')
                    + flags(GetTreatmentClassAvaliable(mct, path, timber, grade, treatment)));
        }
    }
    for (const QString& entry : sizesOffered) {
        const QStringList f = entry.split(QLatin1Char('~'));
        out.append(f.join(QLatin1Char(' ')) + QStringLiteral(" order ")
            + GetOrderLengthStr(mct, path, f[0], f[1], f[2], false, 0));
    }
    QStringList blocking;
    GetAllSpecificBlockingMaterial(mct, path, blocking);
    for (const QString& b : blocking)
        out.append(QStringLiteral("blocking ") + b + QLatin1Char(' ') + GetSpecificBlockingMaterialDepths(mct, path, b)
            + QLatin1Char(' ') + QString::number(GetSpecificBlockingMaterialWidth(mct, path, b)) + QLatin1Char(' ')
            + GetSpecificBlockingMaterialOrderLengths(mct, path, b));
    QStringList defaults;
    GetLumoraDefaultGradeList(mct, path, defaults);
    for (const QString& t : defaults)
        out.append(QStringLiteral("default ") + t + QLatin1Char(' ') + GetLumoraDefaultGrade(mct, path, t));
    return out;
}

} // namespace

// Rebuilding the timber-size database from the size lists keeps what the
// lists do not hold: afterwards every species, grade, size, treatment and
// product code is offered in each state exactly as before.
TEST(ShippedReferenceData, RebuildingTheSizeDatabaseKeepsWhatThePickersOffer)
{
    ShippedData data;
    for (const MaterialCodeTypeSet mct : {mct_Australia, mct_NewZealand}) {
        SCOPED_TRACE(mct == mct_Australia ? "Australia" : "New Zealand");
        const QStringList before = whatThePickersOffer(mct, data.path());
        TNewLumoraTimberSize lists(mct, data.path());
        lists.UpDateTimberCostFile(mct, data.path());
        const QStringList after = whatThePickersOffer(mct, data.path());
        EXPECT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < std::min(after.size(), before.size()); ++i)
            if (after.at(i) != before.at(i)) {
                ADD_FAILURE() << "was " << before.at(i).toStdString() << "\nnow " << after.at(i).toStdString();
                break;
            }
        // the shipped data offers sizes in every state
        for (const TState state : {ALL, VIC, NSW, QLD, SA, WA, TAS}) {
            const QString tag = QStringLiteral("/") + QString::number(state) + QLatin1Char(' ');
            EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const QString& line) {
                return line.contains(tag) && line.contains(QStringLiteral(" sizes ")) && !line.endsWith(QLatin1Char(':'));
            })) << state;
        }
    }
    const QStringList offered = whatThePickersOffer(mct_Australia, data.path());
    for (const char* expected : {"Radiata Pine MGP10 treatments 110 code RPMGP101", "I-Joist code IJ strongback 1 penetrations 1",
             "Radiata Pine MGP10 90x45 order 1.8,0.3,6.0,0.6,7.2,7.2", "Standard/0 Radiata Pine MGP10 10 sizes 45:70,90",
             "blocking Radiata Pine 90 140 190 240 45 4.8 6.0"})
        EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [&](const QString& line) {
            return line.contains(QLatin1String(expected));
        })) << expected;
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}
