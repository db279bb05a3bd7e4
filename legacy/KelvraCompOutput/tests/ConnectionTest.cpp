/*
 * Checks portal knee and apex joints from file loading through design to printout, DXF and PDF.
 * Test data goes as JSON to a Python script that writes JOB.CON, the collection class loads it,
 * and CalcUBEndPlateClick stores its answers in the UBResultsRecord inside the same connection.
 * The tests that draw or print a single joint run that calculation first, because the output is
 * made from the stored results. byHand repeats the design formulas separately and expectDesigned
 * compares the two, so a changed rule has to be changed in both places. Output is checked as
 * recorded canvas text or by outside programs, so python3 with ezdxf, qpdf and pdftotext must be
 * installed.
 */
#include "FootingFixtures.h"

#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXF.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "legacy/KelvraCompOutput/KELVRAConnectCalculationUnit.h"
#include "legacy/KelvraCompOutput/KELVRAConnectDataClass.h"
#include "legacy/KelvraCompOutput/KELVRAConnectionOutput.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace KELVRAConnectDataClass;
using namespace KELVRAConnectCalculationUnit;
using namespace KELVRAConnectionOutput;
using FootingFixtures::sourceFile;

namespace {

// The macro has to be a plain string literal from the build, since it is joined to "/data/" by
// literal concatenation. The calculation and drawing calls receive this folder to look up section
// sizes.
const QString Steel = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
constexpr double Pi = 3.14159265358979323846;

// Creates the Qt application on first use and keeps it for the rest of the process, so tests can
// run alone or in any order. Tests that use canvases and fonts call it before making them.
void ensureApp()
{
    // QGuiApplication keeps references to argc and argv for its whole life, so both must be
    // static; locals would dangle once this function returns.
    static int argc = 1;
    static char name[] = "connection_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Replaces JOB.CON in the folder with the given sections, each a map from key to value. The ASSERT
// macros need a void function and leave only this helper, so the calling test carries on after a
// failure here.
void writeCon(const TestFolder& folder, const QJsonObject& sections)
{
    QProcess python;
    // The script takes the target folder and one JSON argument of the form files, then file name,
    // then sections. Compact form keeps that argument on one line.
    python.start(QStringLiteral("python3"),
                 {sourceFile("write_ini_files.py"), folder.path(),
                  QString::fromUtf8(QJsonDocument(QJsonObject{{"files", QJsonObject{{"JOB.CON", sections}}}})
                                        .toJson(QJsonDocument::Compact))});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

struct Props {
    // Lengths are in mm and yield stresses in MPa. Z is in thousands of mm³, which is why fy * Z /
    // 1000 comes out in kNm.
    double D, b, tf, tw, Z, fy, fyw;
};

Props props(const QString& size)
{
    const SECT_DATA p = KelvraCompSteel::GetSteelSizeProperties(Steel, QStringLiteral("Universal Beams"), size);
    // A web grade value of zero means the table gives none, and the web then takes the yield
    // stress of the flange.
    return Props{p.SD_depth, p.SD_width, p.SD_Flange_thk, p.SD_Web_thk, p.SD_Zxx, double(p.GradeValues[0]),
                 double(p.GradeValuesWeb[0] ? p.GradeValuesWeb[0] : p.GradeValues[0])};
}

// The joint worked by hand from the design rules (tables of the bolts and
// welds as published: 8.8 bolts threads excluded, 4.6 bolts 0.8 x 0.62 x
// 400 MPa on the core area).
struct HandJoint {
    // NTF, Nfc and Vvc are forces in kN and weldSize is in mm. The remaining numbers are ratios of
    // load to capacity, where 1 is the limit.
    double NTF, Nfc, Vvc, flangeWeld, webWeld, weldSize, boltShear, boltTension, flexure, plateShear, colTension,
        webComp, overlap, stiffenedFlange;
    // When one of these is true, the matching ratio (webComp or stiffenedFlange) has already been
    // worked out again with the added plates, so it may be below 1 although the flag is set.
    bool compRequired, doublerRequired;
};

// Recomputes the whole joint from its input fields and the steel table, without reading
// UBResultsRecord, so an error in the stored results cannot leak into the expected values. The
// later checks build on NTF and Nfc, so those forces have to be settled first.
HandJoint byHand(const TUBEndPlateData& d)
{
    const Props raf = props(d.RafterSize), col = props(d.ColumnSize);
    HandJoint h{};
    double D = raf.D;
    if (d.HaunchRecord.EndDepth > 0) {
        // The haunch deepens the rafter only if its section can supply the end depth after losing
        // one flange and 8 mm. A 180UB16.1 gives 173 - 7 - 8 = 158, so 150 makes D = 403 + 150 =
        // 553, while 170 leaves D at 403.
        const Props hau = props(d.HaunchRecord.Size);
        if (hau.D - hau.tf - 8 >= d.HaunchRecord.EndDepth)
            D += d.HaunchRecord.EndDepth;
    }
    const double M = d.AppliedMoment, V = d.AppliedShear, N = d.AppliedAxial;
    // Small actions are raised to a minimum: 45 % of the rafter's yield moment and 40 kN. A shear
    // of 30 kN therefore enters the flange forces as 40. The moment loses its sign here.
    const double Ms = std::max(std::abs(M), 0.45 * raf.fy * raf.Z / 1000), Vs = std::max(V, 40.0);
    // For an angle of 10 degrees the three joint types give 10, 80 and 165 degrees. The last has a
    // negative cosine, so the moment part of the flange force changes sign.
    const double th = (d.JointType == 0 ? d.RafterAngle : d.JointType == 1 ? 90 - d.RafterAngle : 180 - 1.5 * d.RafterAngle) * Pi / 180;
    // The moment acts as a couple between the flange centres. With the defaults this is 210 * 1000
    // / (403 - 10.9), about 535.6 kN.
    const double F = std::cos(th) * Ms * 1000 / (D - raf.tf);
    const double sg = d.JointType == 0 ? 1 : -1;
    // Half the axial force and half the shear, turned to the joint angle, go to each flange. What
    // is added to the tension side is taken from the compression side, so NTF + Nfc stays 2 * F,
    // which the overlap check further down relies on.
    h.NTF = F + std::cos(th) * N / 2 + sg * std::sin(th) * Vs / 2;
    h.Nfc = F - std::cos(th) * N / 2 - sg * std::sin(th) * Vs / 2;
    h.Vvc = std::cos(th) * Vs - sg * std::sin(th) * N;
    // the web's share of the section's second moment, both flanges whole
    const double dw = D - 2 * raf.tf, r = raf.tf;
    // The web's rectangle plus an area of 0.8584 r² placed near its ends, with r taken as the
    // flange thickness instead of a tabulated radius. The web and flange parts are only needed for
    // their ratio.
    const double Iweb = std::pow(dw, 3) * raf.tw / 12 + 0.8584 * r * r * std::pow(dw / 2 - 0.223 * r, 2);
    const double Iflanges = 2 * (raf.b * std::pow(raf.tf, 3) / 12 + raf.b * raf.tf * std::pow((D - raf.tf) / 2, 2));
    const double web = Iweb / (Iweb + Iflanges);
    // The flange weld takes what the web does not, measured against the full yield strength of one
    // flange.
    h.flangeWeld = (1 - web) * h.NTF / (0.9 * raf.fy * raf.b * raf.tf / 1000);
    // Load on the web weld in kN per mm of run. Two runs of length dw share the shear, and their
    // combined section modulus dw² / 3 gives the factor 3 on the web's part of the moment. The
    // applied V is used here, not the raised Vs.
    const double R = std::hypot(V / 2 / dw, 3 * Ms * web * 1000 / (dw * dw));
    const double w = d.StiffenerRecord.WeldGrade.startsWith("E48") ? 480.0 / 410 : 1.0;
    const double caps[] = {0.417, 0.557, 0.696, 0.835, 1.11, 1.39, 1.67};
    const int sizes[] = {3, 4, 5, 6, 8, 10, 12};
    int k = 0;
    // Takes the smallest weld whose capacity covers R. For R = 1.0 and a factor of 1 it passes
    // 0.835 and stops at 1.11, giving 8 mm and a ratio of 0.90. The search ends at 12 mm even if
    // that is too weak, and the ratio then rises above 1.
    while (k < 6 && w * caps[k] < R)
        ++k;
    h.weldSize = sizes[k];
    h.webWeld = R / (w * caps[k]);
    // Capacity of one bolt in kN, by diameter and grade. A grade that does not begin with "4.6" is
    // read from the 8.8 table.
    auto shearCap = [](const TBoltRecord& b) {
        const int dia[] = {8, 10, 12, 16, 20, 24, 30, 36};
        const double core[] = {0, 0, 76.2, 144, 225, 324, 519, 759};
        const double full88[] = {0, 0, 0, 82.7, 129, 186, 291, 0};
        // A diameter outside the list is found at position 8, and the modulo turns that into index
        // 0, where the capacity is zero. An unknown bolt thus gets no strength instead of reading
        // past the table.
        const int i = int(std::find(std::begin(dia), std::end(dia), b.BoltDiameter) - std::begin(dia)) % 8;
        return b.BoltGrade.startsWith("4.6") ? 0.8 * 0.62 * 400 * core[i] / 1000 : full88[i];
    };
    // Same lookup as for shear, including index 0 for unknown diameters, but both grades are read
    // from tables.
    auto tensionCap = [](const TBoltRecord& b) {
        const int dia[] = {8, 10, 12, 16, 20, 24, 30, 36};
        const double t46[] = {0, 0, 27, 50.2, 78.4, 113, 180, 261}, t88[] = {0, 0, 0, 104, 163, 234, 373, 0};
        const int i = int(std::find(std::begin(dia), std::end(dia), b.BoltDiameter) - std::begin(dia)) % 8;
        return b.BoltGrade.startsWith("4.6") ? t46[i] : t88[i];
    };
    // Ms was made positive, so the sign of the moment now only decides which bolts do what. A
    // positive moment puts shear on the bottom bolts and tension on the top ones, a negative one
    // swaps them, and zero would use the top bolts for both.
    const TBoltRecord& sb = M > 0 ? d.BottomBoltRecord : d.TopBoltRecord;
    const TBoltRecord& tb = M < 0 ? d.BottomBoltRecord : d.TopBoltRecord;
    // Load per bolt over its capacity. The default joint gives 150 / 2 / 186 = 0.40 in shear, and
    // 1.3 * 535.6 / 4 / 234 = 0.74 in tension on the next line.
    h.boltShear = V / sb.NumberOf / shearCap(sb);
    h.boltTension = 1.3 * h.NTF / tb.NumberOf / tensionCap(tb);
    const double tp = d.EndPlateRecord.Thickness, bp = d.EndPlateRecord.Width, fyp = d.EndPlateRecord.YieldStress;
    // Distance from the rafter flange to the near edge of the bolt shank, the lever arm for
    // bending of the plate. The top bolt record supplies it whichever way the moment acts.
    const double a = d.TopBoltRecord.BoltOffSet - d.TopBoltRecord.BoltDiameter / 2.0;
    // Thickness counts squared in bending but only once in shear. Going from a 16 to a 20 mm plate
    // cuts this ratio to 0.64 of its value and the shear ratio to 0.80.
    h.flexure = h.NTF * a * 1000 / (0.9 * fyp * bp * tp * tp);
    h.plateShear = h.NTF * 1000 / (0.9 * fyp * bp * tp);
    // p is the vertical distance between the bolt rows on either side of the flange: one offset
    // above, one below and the flange itself.
    const double g = d.TopBoltRecord.BoltGauge, e = (col.b - g) / 2, p = 2.0 * d.TopBoltRecord.BoltOffSet + raf.tf;
    // Holes are 2 mm larger than the bolt. m runs from the bolt line towards the column web and
    // stops short of it by one flange thickness, which stands in for the root radius; n is the
    // plate's overhang beyond the bolts.
    const double dh = tb.BoltDiameter + 2.0, m = (g - col.tw - 2 * col.tf) / 2, n = (bp - g) / 2;
    const double T = 0.9 * col.fy * col.tf * col.tf / 1000;
    const double P1 = T * (Pi + (2 * e + p - dh) / m);
    // Unlike P1, this capacity contains the load itself, so the ratio does not grow in step with
    // NTF. A strongly negative NTF can pull it below zero, and the division that follows is
    // guarded for that.
    const double P2 = T * (Pi * (m + e) + 0.5 * p) / (m + n) + 4 * n * h.NTF / ((m + n) * tb.NumberOf);
    // a flange force against the assumed direction leaves no capacity
    h.colTension = std::min(P1, P2) > 0 ? h.NTF / std::min(P1, P2) : NoCapacity;
    // Clear depth of the column web. The flange thickness is deducted twice at each end, the
    // second time in place of the root radius.
    const double d1 = col.D - 2 * (col.tf + col.tf);
    // Web yielding spreads over a length made of the rafter flange, two end plate thicknesses and
    // five times twice the column flange. Rsb on the next line grows with the cube of the web
    // thickness and falls with its clear depth; the weaker of the two governs.
    const double Rby = 0.9 * col.fyw * col.tw * (5 * 2 * col.tf + raf.tf + 2 * tp) / 1000;
    const double Rsb = 9.72 * std::pow(col.tw, 3) * std::sqrt(col.fyw) / d1;
    h.webComp = h.Nfc / std::min(Rsb, Rby);
    h.compRequired = h.webComp >= 1;
    // Once the bare web is used up, its ratio is replaced by one that adds two stiffener plates to
    // the capacity. The flag keeps the earlier finding, so order matters: it must be set before
    // webComp is overwritten.
    if (h.compRequired)
        h.webComp = h.Nfc / (1.47 * col.fyw * col.tf * std::sqrt(col.b * col.tw) / 1000 +
                             2 * d.StiffenerRecord.PlateDepth * d.StiffenerRecord.PlateThickness * 0.9 *
                                 d.StiffenerRecord.PlateYieldStress / 1000);
    // both flange forces in kN against the web between the flanges, N
    h.overlap = (h.NTF + h.Nfc) * 1000 / (0.9 * col.fyw * col.tw * (D - raf.tf));
    const double a1 = std::sqrt(m * (m + e - dh / 2));
    // Room left between the bolt row and the stiffener, after taking off the stiffener plate and a
    // weld on each side of it. It is capped at a1, so a wide bolt spacing adds no further
    // strength.
    const double b1 = std::min((p - d.StiffenerRecord.PlateThickness - 2 * d.StiffenerRecord.WeldSize) / 2, a1);
    h.stiffenedFlange = h.NTF / (T * ((2 * a1 + 2 * b1 - dh) / m + (1 / a1 + 1 / b1) * (2 * m + 2 * e - dh)));
    h.doublerRequired = h.stiffenedFlange >= 1;
    // As with the web, the ratio is replaced after the flag is set. The top doubler's thickness
    // squared times its yield stress is added to the column flange's at half weight.
    if (h.doublerRequired)
        h.stiffenedFlange = h.NTF / (0.9 *
                                     (col.tf * col.tf * col.fy / 1000 +
                                      std::pow(d.DoublePlateRecord.TopThickness, 2) * d.DoublePlateRecord.YiedStress / 2000) *
                                     (4 * m + p + 1.25 * e) / m);
    return h;
}

// Compares a joint that CalcUBEndPlateClick has already designed with byHand, field by field. The
// design flag is asserted first, because the numbers mean nothing if the joint could not be
// designed.
void expectDesigned(const TUBEndPlateData& d)
{
    const HandJoint h = byHand(d);
    const TUBResultsRecord& r = d.UBResultsRecord;
    ASSERT_TRUE(r.Designed) << r.Problem.toStdString();
    // Equality is tried first so that two identical NoCapacity values match without being
    // subtracted; for infinities the difference would be NaN and the comparison would fail.
    // Otherwise the tolerance is relative above 1 and absolute below it.
    auto near = [](double a, double b) { return a == b || std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
    EXPECT_TRUE(near(r.ColumnFlangeTensionLoad_NTF, h.NTF)) << r.ColumnFlangeTensionLoad_NTF << " " << h.NTF;
    EXPECT_TRUE(near(r.ColumnFlangeCompLoad_Nfc, h.Nfc));
    EXPECT_TRUE(near(r.ColumnFlangeShearLoad_Vvc, h.Vvc));
    EXPECT_TRUE(near(r.FlangeWeld, h.flangeWeld)) << r.FlangeWeld << " " << h.flangeWeld;
    EXPECT_TRUE(near(r.WebWeld, h.webWeld));
    EXPECT_EQ(r.MinWebWeldsize, h.weldSize);
    EXPECT_TRUE(near(r.BoltShear, h.boltShear)) << r.BoltShear << " " << h.boltShear;
    EXPECT_TRUE(near(r.BoltTension, h.boltTension));
    EXPECT_TRUE(near(r.EndPlateFlexure, h.flexure));
    EXPECT_TRUE(near(r.EndPlateShear, h.plateShear));
    EXPECT_TRUE(near(r.ColumnWebTensionStiffener, h.colTension)) << r.ColumnWebTensionStiffener << " " << h.colTension;
    EXPECT_EQ(r.ColumnWebCompStiffenerRequired, h.compRequired);
    EXPECT_TRUE(near(r.ColumnWebCompStiffener, h.webComp));
    EXPECT_TRUE(near(r.Webtension, h.overlap)) << r.Webtension << " " << h.overlap;
    EXPECT_EQ(r.DoublePlatesRequired, h.doublerRequired);
    EXPECT_TRUE(near(r.StiffenedColTensionFlange, h.stiffenedFlange));
}

} // namespace

// Loads the same JOB.CON several times with different contents, each time into a new collection so
// that nothing carries over from the previous load.
TEST(ConnectionFile, DefaultsVersionsCutsAndCounts)
{
    // a missing file: no connection (no default joint designed for no one)
    TestFolder folder;
    ConnectionDataCollectionClass none;
    // The caller passes the job's .KJX name while the data sits in JOB.CON, so the loader has to
    // find the neighbouring file by itself.
    none.LoadFromFile(folder.file(QStringLiteral("JOB.KJX")));
    EXPECT_EQ(none.GetNumberOfConnectionData(), 0);
    // the defaults of a connection
    TConnectionDataClass def;
    const TUBEndPlateData& u = def.GetUBEndPlateData();
    EXPECT_EQ(def.GetName(), QStringLiteral("JNT"));
    EXPECT_EQ(u.RafterSize, QStringLiteral("410UB53.7"));
    EXPECT_EQ(u.ColumnSize, QStringLiteral("250UB25.7"));
    EXPECT_EQ(u.HaunchRecord.Size, QStringLiteral("180UB16.1"));
    EXPECT_EQ(u.TopBoltRecord.NumberOf, 4);
    EXPECT_EQ(u.TopBoltRecord.BoltGauge, 140);
    EXPECT_EQ(u.BottomBoltRecord.BoltGauge, 70);
    EXPECT_EQ(u.StiffenerRecord.WeldGrade, QStringLiteral("E41XX/W40X"));
    EXPECT_DOUBLE_EQ(u.AppliedMoment, 210);
    EXPECT_DOUBLE_EQ(def.SHSEndPlateData.DesignMomentService, 21.5);

    // version 0: every connection reads the unnumbered sections
    writeCon(folder, QJsonObject{{"ConnectionDataCollectionClass", QJsonObject{{"NumberOfConnectionData", 3}}},
                                 {"UBEndPlateData", QJsonObject{{"AppliedMoment", "150.5"}, {"RafterSize", "360UB50.7"}}},
                                 {"1UBEndPlateData", QJsonObject{{"AppliedMoment", "99"}}}});
    // The file carries no VersionNumber and therefore counts as version 0. The 99 in the numbered
    // section is a decoy: a loader that read it would give connection 1 a moment of 99 instead of
    // 150.5.
    ConnectionDataCollectionClass three;
    three.LoadFromFile(folder.file(QStringLiteral("JOB.KJX")));
    ASSERT_EQ(three.GetNumberOfConnectionData(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(three.GetConnectionData(i)->GetNumber(), i);
        EXPECT_DOUBLE_EQ(three.GetConnectionData(i)->GetUBEndPlateData().AppliedMoment, 150.5);
        EXPECT_EQ(three.GetConnectionData(i)->GetUBEndPlateData().RafterSize, QStringLiteral("360UB50.7"));
    }
    // Connections are numbered from 1, and asking for one beyond the count gives a null pointer
    // that callers must expect.
    EXPECT_EQ(three.GetConnectionData(4), nullptr);

    // version 1: numbered sections, texts cut, names kept in their case
    const QString longName = QStringLiteral("KneeJointNumberTwelve");
    const QString longNotes = QString(140, u'n');
    writeCon(folder, QJsonObject{
                         {"ConnectionDataCollectionClass", QJsonObject{{"NumberOfConnectionData", 2}}},
                         {"TConnectionDataClass", QJsonObject{{"VersionNumber", 1}}},
                         {"1SHSEndPlateData", QJsonObject{{"Name", longName}, {"Notes", longNotes}}},
                         {"1UBEndPlateData", QJsonObject{{"JointType", 1}, {"RafterAngle", "5.5"},
                                                         {"StiffenerRecord.WeldGrade", "E48XX/W50X-long"},
                                                         {"TopBoltRecord.BoltGrade", "4.6/S"}}},
                         {"2UBEndPlateData", QJsonObject{{"AppliedMoment", "-80"}, {"HaunchRecord.EndDepth", 150}}}});
    ConnectionDataCollectionClass two;
    two.LoadFromFile(folder.file(QStringLiteral("JOB.KJX")));
    ASSERT_EQ(two.GetNumberOfConnectionData(), 2);
    const TConnectionDataClass& a = *two.GetConnectionData(1);
    // The 21 letters are cut to 15, leaving "KneeJointNumber"; the notes go from 140 to 128.
    EXPECT_EQ(a.GetName(), longName.left(15));
    EXPECT_EQ(a.GetNotes(), longNotes.left(128));
    EXPECT_EQ(a.GetUBEndPlateData().JointType, 1);
    EXPECT_DOUBLE_EQ(a.GetUBEndPlateData().RafterAngle, 5.5);
    // Ten characters are kept, so "-long" is dropped and the grade still starts with "E48", which
    // selects the stronger weld.
    EXPECT_EQ(a.GetUBEndPlateData().StiffenerRecord.WeldGrade, QStringLiteral("E48XX/W50X"));
    EXPECT_EQ(a.GetUBEndPlateData().TopBoltRecord.BoltGrade, QStringLiteral("4.6/S"));
    EXPECT_DOUBLE_EQ(two.GetConnectionData(2)->GetUBEndPlateData().AppliedMoment, -80);
    EXPECT_EQ(two.GetConnectionData(2)->GetUBEndPlateData().HaunchRecord.EndDepth, 150);
    // The file has no 2SHSEndPlateData section, so the second connection keeps its default name
    // instead of inheriting the first one's.
    EXPECT_EQ(two.GetConnectionData(2)->GetName(), QStringLiteral("JNT"));

    // An explicit zero means no connections at all. A file that omits the count is different and
    // yields one connection.
    writeCon(folder, QJsonObject{{"ConnectionDataCollectionClass", QJsonObject{{"NumberOfConnectionData", 0}}}});
    ConnectionDataCollectionClass empty;
    empty.LoadFromFile(folder.file(QStringLiteral("JOB.KJX")));
    EXPECT_EQ(empty.GetNumberOfConnectionData(), 0);
}

// Runs each case through CalcUBEndPlateClick and byHand, then pins the default joint to plain
// arithmetic, so that a mistake shared by both formulas would still show for that joint.
TEST(ConnectionDesign, JointTypesAHaunchAndBothMomentSignsAgainstTheHandComputation)
{
    struct Case {
        const char* name;
        int jointType;
        double angle, M, V, N;
        int endDepth;
        const char* topGrade;
        const char* bottomGrade;
        const char* weldGrade;
    };
    // Between them the rows reach all three angle rules, both weld grades, both bolt grades in
    // shear, a raised moment and a raised shear. The haunch of 150 stays below the 158 its section
    // allows, so no message is expected.
    const Case cases[] = {
        {"the defaults", 0, 0, 210, 150, 0, 0, "8.8/S", "8.8/S", "E41XX/W40X"},
        {"joint type 0 sloping with axial", 0, 10, 180, 90, 25, 0, "8.8/S", "8.8/S", "E41XX/W40X"},
        {"joint type 1 (apex)", 1, 10, 180, 90, 25, 0, "8.8/S", "8.8/S", "E48XX/W50X"},
        {"joint type 2", 2, 10, 180, 30, -20, 0, "8.8/S", "8.8/S", "E41XX/W40X"},
        {"a haunch", 0, 5, 260, 120, 0, 150, "8.8/S", "8.8/S", "E41XX/W40X"},
        {"negative moment, 4.6 bolts shear at the top", 0, 0, -120, 80, 0, 0, "4.6/S", "8.8/S", "E41XX/W40X"},
        {"small moment raised to the minimum", 0, 0, 20, 10, 0, 0, "8.8/S", "4.6/S", "E41XX/W40X"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TConnectionDataClass con;
        TUBEndPlateData& d = con.GetUBEndPlateData();
        d.JointType = k.jointType;
        d.RafterAngle = k.angle;
        d.AppliedMoment = k.M;
        d.AppliedShear = k.V;
        d.AppliedAxial = k.N;
        d.HaunchRecord.EndDepth = k.endDepth;
        d.TopBoltRecord.BoltGrade = k.topGrade;
        d.BottomBoltRecord.BoltGrade = k.bottomGrade;
        d.StiffenerRecord.WeldGrade = k.weldGrade;
        // Has to exist before the calculation, since it collects the messages raised while it is
        // alive.
        ScriptedPrompts prompts;
        CalcUBEndPlateClick(con, Steel);
        EXPECT_TRUE(prompts.texts().isEmpty());
        expectDesigned(d);
        EXPECT_EQ(d.UBResultsRecord.ShearBoltLoc, k.M > 0 ? QStringLiteral("Bottom") : QStringLiteral("Top"));
        EXPECT_EQ(d.UBResultsRecord.TensionBoltLoc, k.M < 0 ? QStringLiteral("Bottom") : QStringLiteral("Top"));
    }
    // the default joint at θ = 0: both flange forces M / (D - tf), Vvc = V
    TConnectionDataClass con;
    CalcUBEndPlateClick(con, Steel);
    const TUBResultsRecord& r = con.GetUBEndPlateData().UBResultsRecord;
    // Holds because 210 kNm lies above the minimum moment; a default below it would be raised and
    // give a larger force.
    EXPECT_NEAR(r.ColumnFlangeTensionLoad_NTF, 210 * 1000 / (403 - 10.9), 1e-9);
    EXPECT_NEAR(r.ColumnFlangeCompLoad_Nfc, 210 * 1000 / (403 - 10.9), 1e-9);
    EXPECT_NEAR(r.ColumnFlangeShearLoad_Vvc, 150, 1e-9);
    // 150 kN on two M24 8.8 bolts threads excluded
    EXPECT_NEAR(r.BoltShear, 75 / 186.0, 1e-12);
    // the overlap of the flange forces is a ratio of the web's capacity
    EXPECT_NEAR(r.Webtension, 2 * 210e3 / (403 - 10.9) * 1000 / (0.9 * 320 * 5.0 * (403 - 10.9)), 1e-9);
    // The two flange forces add up to about 1071 kN against 565 kN for the web, a ratio near 1.90,
    // so this default joint needs stiffeners.
    EXPECT_GT(r.Webtension, 1);
}

TEST(ConnectionDesign, TablesFactorsAndTheFaultsOfTheOldRules)
{
    // 4.6 shear on the core area: 0.8 x 0.62 x 400 x 144 for M16
    EXPECT_NEAR(BoltShearCapacity(0, BoltDiameterIndex(16)), 0.8 * 0.62 * 400 * 144 / 1000, 1e-12);
    EXPECT_NEAR(BoltShearCapacity(0, BoltDiameterIndex(12)), 0.8 * 0.62 * 400 * 76.2 / 1000, 1e-12);
    EXPECT_NEAR(BoltShearCapacity(0, BoltDiameterIndex(36)), 0.8 * 0.62 * 400 * 759 / 1000, 1e-12);
    EXPECT_DOUBLE_EQ(BoltShearCapacity(1, BoltDiameterIndex(24)), 186.0);
    // A 22 mm bolt is not listed and falls back to index 0, where the hand tables hold zero
    // capacity for both grades.
    EXPECT_EQ(BoltDiameterIndex(22), 0);
    EXPECT_DOUBLE_EQ(WeldGradeFactor(QStringLiteral("E41XX/W40X")), 1.0);
    // A blank weld grade is accepted and treated like the weaker E41 weld.
    EXPECT_DOUBLE_EQ(WeldGradeFactor(QStringLiteral(" ")), 1.0);
    EXPECT_DOUBLE_EQ(WeldGradeFactor(QStringLiteral("E48XX/W50X")), 480.0 / 410.0);
    // the verdict: OK up to 1 only
    EXPECT_EQ(VerdictText(1.0), QStringLiteral("  OK"));
    // The two leading blanks belong to the text, because it is appended directly to the line it
    // judges.
    EXPECT_EQ(VerdictText(1.01), QStringLiteral("  FAIL"));
    EXPECT_EQ(VerdictText(1.2), QStringLiteral("  FAIL"));
    EXPECT_EQ(VerdictText(NoCapacity), QStringLiteral("  FAIL"));
    // Rounds to the next multiple of 5 strictly above the value, so an exact 60 still moves up to
    // 65.
    EXPECT_EQ(IncValue(60), 65);
    EXPECT_EQ(IncValue(62.5), 65);
    EXPECT_EQ(IncValue(64.9), 65);

    // a bolt without table capacity (M12 8.8) fails without a ratio
    TConnectionDataClass con;
    // The default moment is positive, which makes the bottom bolts the ones in shear; changing the
    // top bolts would not reach this check.
    con.GetUBEndPlateData().BottomBoltRecord.BoltDiameter = 12;
    CalcUBEndPlateClick(con, Steel);
    EXPECT_EQ(con.GetUBEndPlateData().UBResultsRecord.BoltShear, NoCapacity);
    // a steel size not in the database: not designed, and said so
    TConnectionDataClass missing;
    missing.GetUBEndPlateData().ColumnSize = QStringLiteral("999UB1");
    CalcUBEndPlateClick(missing, Steel);
    EXPECT_FALSE(missing.GetUBEndPlateData().UBResultsRecord.Designed);
    EXPECT_EQ(missing.GetUBEndPlateData().UBResultsRecord.Problem,
              QStringLiteral("Steel section not found: Universal Beams 999UB1"));
    // a haunch deeper than its section allows is ignored, with the message
    TConnectionDataClass deep;
    deep.GetUBEndPlateData().HaunchRecord.EndDepth = 170; // 173 - 7 - 8 = 158 at most
    ScriptedPrompts prompts;
    CalcUBEndPlateClick(deep, Steel);
    EXPECT_EQ(prompts.texts(), QStringList{"Haunch depth greater then Nominated Hauch beam Depth"});
    // The force shows that the haunch was left out: with 170 mm added to the depth it would be
    // about 373.6 kN instead of 535.6.
    EXPECT_NEAR(deep.GetUBEndPlateData().UBResultsRecord.ColumnFlangeTensionLoad_NTF, 210e3 / (403 - 10.9), 1e-9);
}

namespace {

// Puts pieces of text drawn one after another back into lines, so tests can compare whole
// sentences. It relies on the order of drawing and does not sort.
QStringList joinedLines(const PrintoutRecordingCanvas& c)
{
    QStringList lines;
    int lineY = 0, lastX = 0;
    for (const auto& t : c.texts) {
        // A new line starts when a piece lies more than 20 units above or below the first piece of
        // the line, or when x runs backwards. Pieces at (0, 100) and (300, 105) join, while a
        // following one at (0, 105) begins a new line.
        if (lines.isEmpty() || std::abs(t.y - lineY) > 20 || t.x < lastX) {
            lines << t.text;
            lineY = t.y;
        } else {
            lines.last() += t.text;
        }
        lastX = t.x;
    }
    return lines;
}

} // namespace

TEST(ConnectionPrintout, TheResultsAndTheirVerdicts)
{
    ensureApp();
    NewKelvraGraf::ResetUnitState();
    TConnectionDataClass con;
    con.GetUBEndPlateData().BottomBoltRecord.BoltDiameter = 12; // no 8.8 shear capacity
    CalcUBEndPlateClick(con, Steel);
    PrintoutRecordingCanvas c;
    QFont f = c.font();
    f.setPointSize(8);
    c.setFont(f);
    PrintLocRec R;
    R.BotX = 2300;
    PrintLocRec loc;
    EXPECT_TRUE(ShowUBEndPlateResults(c, nullptr, R, loc, false, con));
    const QStringList t = joinedLines(c);
    SCOPED_TRACE(t.join(u'\n').toStdString());
    const TUBResultsRecord& r = con.GetUBEndPlateData().UBResultsRecord;
    EXPECT_TRUE(t.contains(QStringLiteral("Applied Moment      = 210.0 kNm")));
    // Both spellings are accepted, with and without a blank after the equals sign.
    EXPECT_TRUE(t.contains(QStringLiteral("Column Flange Tension Load  =") + RatioText(r.ColumnFlangeTensionLoad_NTF) + " kN") ||
                t.contains(QStringLiteral("Column Flange Tension Load  = ") + RatioText(r.ColumnFlangeTensionLoad_NTF) + " kN"));
    EXPECT_TRUE(t.contains(QStringLiteral("Flange Full penetration Butt Weld(f/F = ") + RatioText(r.FlangeWeld) + ")" +
                           VerdictText(r.FlangeWeld)));
    // Without a capacity there is no ratio to show, so the verdict follows the grade directly. The
    // next check has a capacity and prints f/F. Spacing is compared exactly, including "2off" here
    // and "4 off" there.
    EXPECT_TRUE(t.contains(QStringLiteral("Bolts in Shear at Bottom => 2off 12 Dia 8.8/S  FAIL")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bolts in Tension at Top  => 4 off 24 Dia 8.8/S(f/F = ") +
                           RatioText(r.BoltTension) + ")" + VerdictText(r.BoltTension)));
    EXPECT_TRUE(t.contains(QStringLiteral("End Plate Flexure (16 thk x 200 width)(f/F = ") + RatioText(r.EndPlateFlexure) +
                           ")  FAIL"));
    EXPECT_TRUE(t.contains(QStringLiteral("Web tension Stress Regions overlap - apply stiffeners(f/F = ") +
                           RatioText(r.Webtension) + ")  FAIL"));
    // Which text appears depends on the computed ratio, so the test follows the stored result
    // instead of fixing one outcome.
    if (r.ColumnWebTensionStiffener > 1)
        EXPECT_TRUE(t.contains(QStringLiteral("Web stiffeners required")));
    else
        EXPECT_FALSE(c.textsWith(QStringLiteral("Column flange in tension")).isEmpty());
    // The joined lines keep only text, so the colour has to be read from the recorded piece.
    const auto* fail = c.firstText(QStringLiteral("  FAIL"));
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->colour, QColor(Qt::red));
    // a missing size prints its reason and no checks
    TConnectionDataClass missing;
    missing.GetUBEndPlateData().RafterSize = QStringLiteral("999UB1");
    CalcUBEndPlateClick(missing, Steel);
    // Without this the lines of the first printout would still be there and the comparison with a
    // single line would fail.
    c.clear();
    PrintLocRec R2;
    ShowUBEndPlateResults(c, nullptr, R2, loc, true, missing);
    EXPECT_EQ(joinedLines(c), QStringList{"Steel section not found: Universal Beams 999UB1"});
}

TEST(ConnectionPrintout, TheDetailDrawingAndItsDxf)
{
    ensureApp();
    TConnectionDataClass con;
    TUBEndPlateData& d = con.GetUBEndPlateData();
    d.TopBoltRecord.NumberOf = 5; // a bolt on the centre line
    d.HaunchRecord.EndDepth = 150;
    d.DoublePlateRecord.BottomThickness = 0;
    con.p_Notes = QStringLiteral("Knee joint K1");
    CalcUBEndPlateClick(con, Steel);
    PrintoutRecordingCanvas c;
    QFont f = c.font();
    f.setPointSize(8);
    c.setFont(f);
    PrintLocRec rect;
    rect.BotX = 2000;
    rect.BotY = 700;
    PrintLocRec loc;
    DrawUBEndPlateDetail(c, nullptr, rect, con, Steel, true, loc);
    // the plate depth: the next 5 mm above both parts, pitch 65 for M24
    const double upper = 403 / 2.0 + 60 + 65, lower = 403 / 2.0 + 60 + 65 + 150;
    // Here the two parts are 326.5 and 476.5, together 803; 803 / 5 + 1 = 161.6 is cut to 161,
    // giving a plate 805 mm deep.
    EXPECT_EQ(d.EndPlateRecord.Depth, 5 * int(std::trunc((upper + lower) / 5 + 1)));
    const QStringList t = joinedLines(c);
    SCOPED_TRACE(t.join(u'\n').toStdString());
    EXPECT_TRUE(t.contains(QStringLiteral("Knee joint K1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Haunch - Ex. 180UB16.1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Length = 2000")));
    EXPECT_TRUE(t.contains(QStringLiteral("Weld ") + QString::number(d.EndPlateRecord.Depth) +
                           QStringLiteral("x200 MSF 16 thk end plate ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Holes drilled (Top 5off x 24 Dia; Bot 2off x 24 Dia)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Web Stiffeners = 50x10 mm thk")));
    // The bottom doubler has zero thickness, so its part of the note is left empty after the
    // semicolon.
    EXPECT_TRUE(t.contains(QStringLiteral("Doubler (Top = 10 mm thk; )")));
    // 5 + 2 bolt holes, blue
    int holes = 0;
    // Only the number of holes matters here, five top and two bottom; their size is checked in the
    // DXF below.
    for (const auto& e : c.ellipses) {
        Q_UNUSED(e);
        ++holes;
    }
    EXPECT_EQ(holes, 7);
    // no doublers: no doubler note; no haunch: no haunch note
    TConnectionDataClass plain;
    // Both thicknesses have to be zero, because a single remaining doubler still prints the note,
    // as the first joint showed.
    plain.GetUBEndPlateData().DoublePlateRecord.TopThickness = 0;
    plain.GetUBEndPlateData().DoublePlateRecord.BottomThickness = 0;
    CalcUBEndPlateClick(plain, Steel);
    c.clear();
    DrawUBEndPlateDetail(c, nullptr, rect, plain, Steel, true, loc);
    EXPECT_TRUE(c.textsWith(QStringLiteral("Doubler (")).isEmpty());
    EXPECT_TRUE(c.textsWith(QStringLiteral("Haunch")).isEmpty());
    // Without a haunch both parts are equal: 653 / 5 + 1 = 131.6 is cut to 131, which gives 655
    // mm.
    EXPECT_EQ(plain.GetUBEndPlateData().EndPlateRecord.Depth,
              5 * int(std::trunc((403 + 2 * (60 + 65)) / 5.0 + 1)));

    // into a DXF drawing at full size, read back by ezdxf
    TestFolder folder;
    TDXFCanvas dxf(4000, 4000);
    QFont df = dxf.font();
    df.setPixelSize(20);
    dxf.setFont(df);
    PrintLocRec none;
    DrawUBEndPlateDetail(dxf, &dxf, none, con, Steel, true, loc);
    const QString file = folder.file(QStringLiteral("detail.dxf"));
    ASSERT_EQ(dxf.DXF().save(file), 0) << dxf.DXF().lastError().toStdString();
    // Prints one "key value" row for each fact, so the checks below can match whole rows without
    // parsing the DXF themselves.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
ents = list(doc.modelspace())
print("lines", len([e for e in ents if e.dxftype() in ("LINE", "POLYLINE", "LWPOLYLINE")]))
print("circles", len([e for e in ents if e.dxftype() == "CIRCLE"]))
for e in ents:
    if e.dxftype() == "TEXT":
        print("text", e.dxf.text)
    if e.dxftype() == "CIRCLE":
        print("radius", round(e.dxf.radius, 3))
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), file});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Both output streams are collected before the exit code is asserted, so a Python error
    // message appears with the failure.
    SCOPED_TRACE(out.toStdString() + p.readAllStandardError().toStdString());
    ASSERT_EQ(p.exitCode(), 0);
    const QStringList rows = out.split(u'\n', Qt::SkipEmptyParts);
    // The list compares complete rows, so "errors 0" cannot be satisfied by part of a longer row.
    EXPECT_TRUE(rows.contains(QStringLiteral("errors 0")));
    EXPECT_TRUE(rows.contains(QStringLiteral("circles 7")));
    EXPECT_EQ(rows.count(QStringLiteral("radius 13.0")), 7); // (24 + 2) / 2 at 1 unit a mm
    int lines = 0;
    // The number follows the six characters of "lines ". If the row is missing the count stays 0
    // and the check fails.
    for (const QString& r : rows)
        if (r.startsWith(QLatin1String("lines ")))
            lines = r.mid(6).toInt();
    EXPECT_GT(lines, 40);
    EXPECT_TRUE(rows.contains(QStringLiteral("text  140 "))); // the top gauge, a blank each side
    EXPECT_TRUE(rows.contains(QStringLiteral("text  200 "))); // the plate width
    EXPECT_TRUE(rows.contains(QStringLiteral("text ") + QString::number(d.EndPlateRecord.Depth)));
    EXPECT_TRUE(rows.contains(QStringLiteral("text 150"))); // the haunch end depth
    EXPECT_TRUE(rows.contains(QStringLiteral("text Knee joint K1")));
}

// Takes four joints from file to finished PDF, then reads the PDF back with outside tools to see
// that none was lost.
TEST(ConnectionPrintout, AJobOfConnectionsToPdf)
{
    ensureApp();
    TestFolder folder;
    QJsonObject sections{{"ConnectionDataCollectionClass", QJsonObject{{"NumberOfConnectionData", 4}}},
                         {"TConnectionDataClass", QJsonObject{{"VersionNumber", 1}}}};
    for (int i = 1; i <= 4; ++i) {
        sections[QStringLiteral("%1SHSEndPlateData").arg(i)] =
            QJsonObject{{"Name", QStringLiteral("K%1").arg(i)}, {"Notes", QStringLiteral("Portal knee K%1").arg(i)}};
        // The moments rise from 60 to 240 kNm, and only joints 2 and 4 have a haunch. Its 120 mm
        // fits the default section, so printing should raise no message.
        sections[QStringLiteral("%1UBEndPlateData").arg(i)] =
            QJsonObject{{"AppliedMoment", QString::number(60 * i)}, {"HaunchRecord.EndDepth", i % 2 ? 0 : 120}};
    }
    writeCon(folder, sections);
    ConnectionDataCollectionClass joints;
    joints.LoadFromFile(folder.file(QStringLiteral("JOB.KJX")));
    ASSERT_EQ(joints.GetNumberOfConnectionData(), 4);
    TKelvraSystemData S(folder.path());
    TClientData client;
    client.PutJob(QStringLiteral("Hillside Pavilion"));
    const QString file = folder.file(QStringLiteral("joints.pdf"));
    {
        KXPdfDocument pdf(file);
        KXFont font;
        S.GetFontRec(font);
        KXCanvas* c = &NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        PrintoutRecordingCanvas m(KXCanvas::Target::Pdf);
        ScriptedPrompts prompts;
        // The joints come straight from the file and no calculation is called here, so the
        // printing call has to design each one itself for the result lines counted below to
        // appear.
        PrintKELVRAConnectionData(c, m, &pdf, nullptr, S, client, joints, 0, folder.path(), Steel);
        EXPECT_TRUE(prompts.texts().isEmpty());
        // The document must be closed before other programs open it; the enclosing block also ends
        // its life before they start.
        ASSERT_TRUE(pdf.close());
        EXPECT_GE(pdf.pageCount(), 2);
    }
    QProcess check;
    // qpdf returns a nonzero code for warnings as well as errors, so zero means the file structure
    // passed without remarks.
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    check.waitForFinished(60000);
    EXPECT_EQ(check.exitCode(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    SCOPED_TRACE(out.toStdString());
    // Setting CON_PDF to a path keeps a copy of the PDF for viewing. An older copy is removed
    // first because QFile::copy does not overwrite.
    const QByteArray keep = qgetenv("CON_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(out.contains(QStringLiteral("Portal knee K%1").arg(i))) << i;
    EXPECT_EQ(out.count(QStringLiteral("Flange Full penetration Butt Weld")), 4);
    EXPECT_TRUE(out.contains(QStringLiteral("Haunch - Ex. 180UB16.1")));
    EXPECT_TRUE(out.contains(QStringLiteral("Hillside Pavilion")));
}

// Feeds in an oversized count, random-looking bytes and zero dimensions. Some parts only have to
// finish without crashing, others must end in a definite failing result.
TEST(ConnectionFile, HostileFilesAreBoundedAndDoNotCrash)
{
    TestFolder folder;
    writeCon(folder, QJsonObject{{"ConnectionDataCollectionClass", QJsonObject{{"NumberOfConnectionData", 2000000000}}}});
    ConnectionDataCollectionClass many;
    many.LoadFromFile(folder.file(QStringLiteral("JOB.CON")));
    // Two billion still fits in an int, so the 10000 comes from a limit in the loader and not from
    // overflow.
    EXPECT_EQ(many.GetNumberOfConnectionData(), 10000);
    // bytes that are no ini file, and values that are no numbers
    QByteArray junk;
    // A fixed formula keeps the junk the same on every run. Since 7919 is odd, each of the 256
    // byte values occurs exactly 16 times, zero bytes included.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919 + 13) % 256));
    folder.write(QStringLiteral("JOB.CON"), junk);
    ConnectionDataCollectionClass odd;
    odd.LoadFromFile(folder.file(QStringLiteral("JOB.CON")));
    // No particular count is expected. Whatever the loader made of the junk must survive the
    // calculation, and with no connections the loop does nothing.
    for (int i = 1; i <= odd.GetNumberOfConnectionData(); ++i)
        CalcUBEndPlateClick(*odd.GetConnectionData(i), Steel);
    // With 24 mm bolts an offset of 12 makes the plate's lever arm zero, and the thickness is zero
    // too, so the flexure ratio would be 0 / 0. The result has to be NoCapacity and not NaN.
    writeCon(folder, QJsonObject{{"UBEndPlateData", QJsonObject{{"TopBoltRecord.NumberOf", 0},
                                                                {"BottomBoltRecord.NumberOf", 0},
                                                                {"EndPlateRecord.Thickness", 0},
                                                                {"TopBoltRecord.BoltOffSet", 12},
                                                                {"TopBoltRecord.BoltGauge", 0}}}});
    ConnectionDataCollectionClass zero;
    zero.LoadFromFile(folder.file(QStringLiteral("JOB.CON")));
    // No count is given, so one connection is made from the unnumbered section.
    ASSERT_EQ(zero.GetNumberOfConnectionData(), 1);
    CalcUBEndPlateClick(*zero.GetConnectionData(1), Steel);
    const TUBResultsRecord& r = zero.GetConnectionData(1)->GetUBEndPlateData().UBResultsRecord;
    // no bolts, no plate: those checks have no capacity and fail
    EXPECT_EQ(r.BoltShear, NoCapacity);
    EXPECT_EQ(r.BoltTension, NoCapacity);
    EXPECT_EQ(r.EndPlateFlexure, NoCapacity);
    EXPECT_EQ(r.EndPlateShear, NoCapacity);
    // The zero gauge makes m negative, so the column flange formulas have no usable geometry.
    EXPECT_EQ(r.ColumnWebTensionStiffener, NoCapacity);
    ensureApp();
    PrintoutRecordingCanvas c;
    TDXFCanvas dxf(1000, 1000);
    PrintLocRec rect, loc;
    rect.BotX = 1000;
    rect.BotY = 300;
    // Drawing must also cope with these zeros, first on the recording canvas alone and then with a
    // DXF canvas passed along.
    DrawUBEndPlateDetail(c, nullptr, rect, *zero.GetConnectionData(1), Steel, true, loc);
    DrawUBEndPlateDetail(c, &dxf, rect, *zero.GetConnectionData(1), Steel, true, loc);
    ShowUBEndPlateResults(c, nullptr, rect, loc, true, *zero.GetConnectionData(1));
    EXPECT_FALSE(c.textsWith(QStringLiteral("  FAIL")).isEmpty());
}
