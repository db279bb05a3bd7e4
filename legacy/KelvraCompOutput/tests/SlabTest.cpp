/*
 * Exercises the composite slab code from file to printout: reading and upgrading the slab file,
 * designing a span, and printing a mark or a whole job. The file tests write bytes into a
 * temporary folder and load them back. The design tests fill an input record, run one kind of span
 * and compare the results with the same formulas worked out in the test. The printout tests run
 * the full calculation on a recording canvas and search its texts, colours and lines, or print to
 * a PDF and read that back with external programs. A pass flag in the slab object starts true and
 * is cleared when a check fails, so a test that designs twice needs a fresh object or must allow
 * for the earlier result.
 */
#include "FootingFixtures.h"

#include "core/files/KXFont.h"
#include "core/files/TKXReader.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/BondexIIDataClass.h"
#include "legacy/KelvraCompOutput/BondexIIcalc.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QGuiApplication>

#include <cmath>

using namespace BondexIIDataClass;
using namespace BondexIIcalc;
using FootingFixtures::fixture;
using FootingFixtures::readWithFreePascal;

namespace {

constexpr double Pi = 3.14159265358979323846;
const QString Job = QStringLiteral("JOB");
const QString SlabFile = QStringLiteral("JOB.BDX");
// The number of text lines the Free Pascal reader gives for one mark. The offsets into its output
// are counted with it.
constexpr int SlabLines = 27;

// QGuiApplication keeps references to argc and argv for its whole life, so they are static here.
// The application is created once and left alive until the process ends, and later calls find the
// existing instance.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "slab_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Builds a slab file in the current layout: the version number 3, the record count, then the
// records in the order given. The inner block ends the writer before the bytes are returned.
QByteArray slabFile(const QList<TBondexIIInputRecord>& records)
{
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.SetEightBitStrings(true);
        writer.WriteInteger(3);
        writer.WriteInteger(static_cast<qint32>(records.size()));
        for (const TBondexIIInputRecord& r : records)
            TBondexIIData::WriteRecord(writer, r);
    }
    return bytes;
}

// Fields other than the mark keep the record's defaults, and many expected values rest on these: a
// 100 mm slab, a 3000 mm span, f'c 25 and a 0.75 mm tray. A changed default therefore breaks tests
// that never name the field.
TBondexIIInputRecord slab(const QString& mark)
{
    TBondexIIInputRecord r;
    r.Mark = mark;
    return r;
}

// A slab object holding `r` as its current mark.
TBondexIIData holding(const TBondexIIInputRecord& r)
{
    TBondexIIData d;
    d.BondexIIInputRecord = r;
    // The design is expected to clear this flag on failure, so it has to be true beforehand for a
    // later true to mean that the checks passed.
    d.PutCalcOK(true);
    return d;
}

// Designs one span and returns its results, leaving the verdict and the moment coefficients in
// `d`. Kind 1 is a single span, 2 an end span and 3 an interior span. The kind is set before the
// coefficients, which depend on it: kind 2 gives 110 at the left support of a two-span slab.
TSpanResults designSpan(TBondexIIData& d, int kind)
{
    d.PutSpanTyp(kind);
    SetMomentCoefficients(d);
    return DesignSpan(d, Quantities(d));
}

// Keeps the order in which the texts were drawn, so tests can compare positions as well as
// presence.
QStringList texts(const PrintoutRecordingCanvas& c)
{
    QStringList t;
    for (const auto& x : c.texts)
        t << x.text;
    return t;
}

// The mark printed on the recording canvas as a printer page, or on the
// screen (no printing target).
std::unique_ptr<PrintoutRecordingCanvas> printed(TBondexIIData& data, bool colour, bool page = true)
{
    // One folder serves all calls and lasts until the process ends. The system data is built on
    // its path.
    static TestFolder folder;
    ensureApp();
    TKelvraSystemData S(folder.path());
    S.PutPrintColor(colour);
    TClientData client;
    auto canvas = std::make_unique<PrintoutRecordingCanvas>();
    // Refers to the canvas that is returned, so the caller sees what Calculate draws through
    // `out`. The second canvas, `m`, is given the same font but is dropped on return, along with
    // anything recorded on it.
    PrintoutRecordingCanvas& c = *canvas;
    PrintoutRecordingCanvas m;
    QFont f = c.font();
    f.setPointSize(8);
    c.setFont(f);
    m.setFont(f);
    TSlabPrintTarget target;
    target.Canvas = &c;
    target.PrintToCanvas = page;
    KXCanvas* out = &c;
    PrintLocRec loc;
    Calculate(data, out, m, target, loc, S, client, true);
    return canvas;
}

} // namespace

TEST(SlabFile, EveryLayoutOfTheFreePascalWriterIsReadAndUpgraded)
{
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        TestFolder folder;
        const QByteArray original = fixture(QStringLiteral("SLAB%1.BDX").arg(version));
        folder.write(SlabFile, original);
        TBondexIIData data;
        data.LoadAllMarks(folder.path(), Job, 0);
        EXPECT_EQ(data.MarkList, (QStringList{"S1", "S2"}));
        data.Load(folder.path(), Job, QStringLiteral("S2"));
        const TBondexIIInputRecord& r = data.BondexIIInputRecord;
        EXPECT_EQ(r.Mark, QStringLiteral("S2"));
        EXPECT_EQ(r.fc, 32);
        EXPECT_EQ(r.f_sy, 500);
        EXPECT_DOUBLE_EQ(r.AdditionalDL, 1.5);
        EXPECT_EQ(r.SlabThick, 180);
        EXPECT_EQ(r.NumSpans, 2);
        EXPECT_DOUBLE_EQ(r.tbm, 1.0);
        EXPECT_EQ(r.NegReoDia, 12);
        EXPECT_EQ(r.Description, QStringLiteral("Slab 2 over the garage"));
        EXPECT_EQ(r.Notes, QString::fromUtf8("Slab note \u00e9"));
        // The two dates came with layout 2, so a file of layout 1 gives 0 for both.
        EXPECT_DOUBLE_EQ(r.DateMarkCreated, version >= 2 ? 44002.5 : 0);
        EXPECT_DOUBLE_EQ(r.DateMarkLastEdited, version >= 2 ? 44102.75 : 0);
        // Exposure class and crack control came with layout 3. Older files get 1 for both, not 0.
        EXPECT_EQ(r.ExposureClassification, version >= 3 ? 3 : 1);
        EXPECT_EQ(r.DegreeofCrackingControl, version >= 3 ? 3 : 1);
        EXPECT_FALSE(data.GetLoadError());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{SlabFile}); // no work file
        // A file already in the current layout must stay the same byte for byte. Layouts 1 and 2
        // are rewritten as 3, which the Free Pascal reader confirms below.
        if (version == 3) {
            EXPECT_EQ(folder.read(SlabFile), original);
        }
        const QStringList lines = readWithFreePascal(folder, QStringLiteral("BDX"), SlabFile);
        if (lines.isEmpty())
            continue; // fpc is not installed
        // Two lines come ahead of the marks, then 27 for each of the two marks, then END: 2 + 54 +
        // 1 = 57.
        ASSERT_EQ(lines.size(), 2 + 2 * SlabLines + 1);
        EXPECT_EQ(lines[0], QStringLiteral("3"));
        // The second mark starts at index 2 + 27 = 29. Its creation date is then at 29 + 23 = 52
        // and its exposure class at 29 + 25 = 54.
        EXPECT_EQ(lines[2 + SlabLines], QStringLiteral("S2"));
        EXPECT_EQ(lines[2 + SlabLines + 23], version >= 2 ? QStringLiteral("44002.500000") : QStringLiteral("0.000000"));
        EXPECT_EQ(lines[2 + SlabLines + 25], version >= 3 ? QStringLiteral("3") : QStringLiteral("1"));
        EXPECT_EQ(lines.last(), QStringLiteral("END"));
    }
}

TEST(SlabFile, MarksMatchExactlyAndSortNaturally)
{
    TestFolder folder;
    folder.write(SlabFile, slabFile({slab("S10"), slab("s1"), slab("S2"), slab("S1")}));
    TBondexIIData data;
    // The file also holds "s1", ahead of "S1", so a match that ignored case would stop at the
    // wrong record.
    data.Load(folder.path(), Job, QStringLiteral("S1"));
    EXPECT_EQ(data.GetMark(), QStringLiteral("S1"));
    // An empty mark loads the first record in the file, here S10, and not the first in sorted
    // order.
    data.Load(folder.path(), Job, QString());
    EXPECT_EQ(data.GetMark(), QStringLiteral("S10"));
    data.Load(folder.path(), Job, QStringLiteral("s10"));
    EXPECT_EQ(data.GetMark(), QString()); // the defaults
    EXPECT_EQ(data.GetSlabThick(), 100);
    // Order 1 compares digits as numbers, so S2 comes before S10, and puts capitals before small
    // letters, so s1 comes last. Order 0 keeps the order of the file.
    data.LoadAllMarks(folder.path(), Job, 1);
    EXPECT_EQ(data.MarkList, (QStringList{"S1", "S2", "S10", "s1"}));
    data.LoadAllMarks(folder.path(), Job, 0);
    EXPECT_EQ(data.MarkList, (QStringList{"S10", "s1", "S2", "S1"}));
}

TEST(SlabFile, AnUnknownVersionOrADamagedFileIsNeverRewritten)
{
    TestFolder folder;
    QByteArray v4 = fixture(QStringLiteral("SLAB3.BDX"));
    // Byte 1 of the file holds the version number. Changing it to 4 leaves the rest a valid layout
    // 3 file, so the refusal can come from the version alone.
    v4[1] = 4;
    folder.write(SlabFile, v4);
    // Must exist before the load, so that the message is recorded. It stays in scope through the
    // loop of mutated files as well.
    ScriptedPrompts prompts;
    TBondexIIData data;
    data.LoadAllMarks(folder.path(), Job, 0);
    EXPECT_TRUE(data.MarkList.isEmpty());
    EXPECT_TRUE(data.GetLoadError());
    EXPECT_EQ(folder.read(SlabFile), v4);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Unable to open the current file.")});

    MutationFuzzer fuzz({fixture(QStringLiteral("SLAB1.BDX")), fixture(QStringLiteral("SLAB2.BDX")),
                         fixture(QStringLiteral("SLAB3.BDX"))});
    for (int i = 0; i < MutationFuzzer::iterations(300); ++i) {
        SCOPED_TRACE(i);
        TestFolder f;
        const QByteArray bytes = fuzz.next();
        f.write(SlabFile, bytes);
        TBondexIIData d;
        d.LoadAllMarks(f.path(), Job, 1);
        d.Load(f.path(), Job, QStringLiteral("S1"));
        const QByteArray after = f.read(SlabFile);
        // A mutated file may still be readable and so be upgraded. What is written then has to be
        // whole: version 3, exactly as many readable records as the count says, and nothing after
        // them. If the bytes are unchanged there is nothing more to check.
        if (after != bytes) {
            TKXReader reader(after);
            ASSERT_EQ(reader.ReadInteger(), 3);
            const qint32 count = reader.ReadInteger();
            TBondexIIData check;
            for (qint32 r = 0; r < count; ++r) {
                TBondexIIInputRecord rec;
                ASSERT_TRUE(check.ReadRecord(reader, rec));
            }
            EXPECT_TRUE(reader.atEnd());
        }
    }
}

TEST(SlabDesign, TableLookupsAtTheGivenRowsAndBetween)
{
    EXPECT_EQ(FindFcNum(20), 2);
    EXPECT_EQ(FindFcNum(40), 5);
    EXPECT_EQ(FindFcNum(30), 2); // f'c 30 reads the f'c-20 column
    // Expected table values at one slab depth. The arrays of four run over f'c 20, 25, 32 and 40.
    // The "75" fields belong to the 0.75 mm tray and the "Other" fields to the thicker trays.
    struct Row {
        double D;
        double muo75[4], muoOther[4], mcr75[4], icrOther[4], ig75, igOther;
    };
    const Row rows[] = {
        {90, {21.5, 26.9, 33.5, 35.6}, {21.5, 26.9, 33.5, 39.4}, {4.5, 4.9, 5.4, 5.9}, {43.4, 40.2, 36.8, 34.0}, 69.8, 73.4},
        {150, {63.0, 65.3, 67.3, 68.7}, {69.7, 83.0, 86.5, 89.1}, {11.4, 12.5, 13.9, 15.3}, {153.6, 141.5, 129.1, 118.6},
         304.9, 316.8},
        {200, {90.6, 92.8, 94.8, 96.3}, {115.7, 119.7, 123.3, 125.8}, {19.7, 21.7, 24.1, 26.4}, {308.0, 282.8, 257.0, 235.3},
         708.1, 731.4},
        {300, {145.7, 148.0, 149.9, 151.4}, {189.2, 193.2, 196.8, 199.3}, {43.0, 47.5, 53.0, 58.7},
         {797.1, 728.6, 658.9, 601.0}, 2341.5, 2400.6},
    };
    const double fcs[] = {20, 25, 32, 40};
    for (const Row& r : rows) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << r.D << " " << fcs[k]);
            EXPECT_DOUBLE_EQ(CalculateMuo(r.D, fcs[k], 0.75), r.muo75[k]);
            // A 0.8 mm tray reads the same table as the 1.0 mm one: the choice is between 0.75 and
            // the rest, with no interpolation on tray thickness.
            EXPECT_DOUBLE_EQ(CalculateMuo(r.D, fcs[k], 0.8), r.muoOther[k]);
            EXPECT_DOUBLE_EQ(CalculateMcrPos(r.D, fcs[k], 0.75), r.mcr75[k]);
            EXPECT_DOUBLE_EQ(CalculateIcrPos(r.D, fcs[k], 1.0), r.icrOther[k]);
        }
        EXPECT_DOUBLE_EQ(CalculateIgPos(r.D, 0.75), r.ig75);
        EXPECT_DOUBLE_EQ(CalculateIgPos(r.D, 1.0), r.igOther);
    }
    EXPECT_DOUBLE_EQ(CalculateLb(150, 25, 0.75), 103.2);
    EXPECT_DOUBLE_EQ(CalculateLb(300, 40, 1.0), 245.0);
    // between rows: on the line through the row below and the row above
    const auto& t = BondexIITables::MuoTray075;
    // t[6] is the 150 mm row and t[7] the row 10 mm above it. A depth of 150.75 therefore adds
    // 0.075 of the difference between the two rows.
    EXPECT_DOUBLE_EQ(CalculateMuo(150.75, 25, 0.75), t[6][2] + (t[7][2] - t[6][2]) / 10 * 0.75);
    // Depths outside the rows give 0 and are not extrapolated. A capacity of 0 then fails a
    // strength check.
    EXPECT_EQ(CalculateMuo(540, 25, 0.75), 0);
    EXPECT_EQ(CalculateMuo(89, 25, 0.75), 0);
}

TEST(SlabDesign, ASingleSpanByHand)
{
    TBondexIIInputRecord in = slab("S1");
    in.SlabThick = 150;
    TBondexIIData d = holding(in);
    const TSlabQuantities q = Quantities(d);
    // In kPa: 1.0 of additional dead load plus the slab's own weight, 2400 x 0.0098 x 0.150 =
    // 3.528, so G = 4.528. With Q = 5 the factored load is 1.25 x 4.528 + 1.5 x 5 = 13.16.
    const double G = 1.0 + 2400 * 0.0098 * 0.150, Q = 5;
    EXPECT_NEAR(q.G, G, 1e-12);
    EXPECT_NEAR(q.wStar, 1.25 * G + 1.5 * Q, 1e-12);
    EXPECT_NEAR(q.wls, G + Q, 1e-12);
    EXPECT_NEAR(q.service.ws, G + 0.7 * Q, 1e-12);
    // The long-term part counts twice on top of the immediate load. Total is 3 x 4.528 + 7.5 =
    // 21.084 and incremental is 16.556, smaller by one G.
    EXPECT_NEAR(q.service.wtot, 3 * G + (0.7 + 2 * 0.4) * Q, 1e-12);
    EXPECT_NEAR(q.service.winc, 2 * G + (0.7 + 2 * 0.4) * Q, 1e-12);
    const double Ec = std::pow(2400, 1.5) * 0.043 * std::sqrt(25.0);
    EXPECT_NEAR(q.Ec, Ec, 1e-9);
    EXPECT_DOUBLE_EQ(q.gamma, 0.85);
    EXPECT_DOUBLE_EQ(CalcGamma(40), 0.85 - 0.007 * 12);
    // The straight line would give 0.85 - 0.007 x 32 = 0.626 here, so the lower limit of 0.65
    // decides. At f'c 25 the upper limit of 0.85 decides.
    EXPECT_DOUBLE_EQ(CalcGamma(60), 0.65);

    const TSpanResults r = designSpan(d, 1);
    // The clear span: 3000 less half a bearing of 50 mm at each end.
    EXPECT_EQ(r.Ln, 2900);
    // simply supported: w L^2 / 8 on the clear span, the slip force w L / 2
    EXPECT_NEAR(r.MStarPos, q.wStar * 2.9 * 2.9 / 8, 1e-12);
    EXPECT_NEAR(r.VStarLs, q.wls * 2.9 / 2, 1e-12);
    // The lookup uses the overall depth with the tray included, 150 + 0.75 mm. The same depth
    // returns in the effective span and in crack control.
    EXPECT_NEAR(r.Vls, 0.6 * 700 * CalculateLb(150.75, 25, 0.75) / 1000, 1e-12);
    // The effective span is the smaller of the centre distance and the clear span plus the depth.
    // Here 3050.75 exceeds 3000, so 3000 is used.
    const double Lef = std::min(3000.0, 2900 + 150.75);
    // The load in kN/m times mm squared needs the division by 1e6 to give kNm: 8.028 x 3000 x 3000
    // / 8 / 1e6 = 9.03. That is under the tabulated cracking moment of 12.5, which is why the
    // gross section applies below.
    EXPECT_NEAR(r.Ms.Ms, q.service.ws * Lef * Lef / 8 / 1e6, 1e-12);
    EXPECT_EQ(r.Ms.Msa, 0);
    // Ief: the gross section while the slab is not cracked
    EXPECT_DOUBLE_EQ(r.IefPos, 304.9);
    // deflection of a simple span, 5 w L^4 / (384 E I), to the rounding of k3
    const double I = 304.9e6;
    EXPECT_NEAR(r.defl.tot, 0.013 * q.service.wtot * std::pow(Lef, 4) / (Ec * I), 1e-9);
    // The code's factor is 0.013, while 5 / 384 is 0.01302. The ratio is about 0.9984, so a
    // tolerance of 0.002 is needed here.
    EXPECT_NEAR(r.defl.tot / (5 * q.service.wtot * std::pow(Lef, 4) / (384 * Ec * I)), 1, 0.002);
    EXPECT_NEAR(r.defl.inc, 0.013 * q.service.winc * std::pow(Lef, 4) / (Ec * I), 1e-9);
    // the tray, partly effective
    const double Ast = 1678 * 0.75, ef = (0.7 * 3000 / (6000 * 0.75) + 0.3) * Ast;
    EXPECT_NEAR(r.pos.AstEf, ef, 1e-9);
    EXPECT_FALSE(r.pos.FullyEffective);
    EXPECT_DOUBLE_EQ(r.pos.d, 135);
    // About 0.218, well under the limit of 0.4, so this mark passes the neutral axis check.
    EXPECT_NEAR(r.pos.ku, ef * 550 / (0.85 * 0.85 * 25 * 1000 * 135), 1e-12);
    EXPECT_NEAR(r.pos.Mup, 550 * ef * 135 * (1 - 0.6 * ef / 135000 * 550 / 25) / 1e6, 1e-9);
    // crack control: row ceil((150.75 - 80) / 10) = 8, the 160 mm row
    EXPECT_NEAR(r.crack.Astcr, (150.75 - 54) * 700 / 450, 1e-12);
    EXPECT_EQ(r.crack.MeshBottom, 72);
    EXPECT_EQ(r.crack.MeshTop, 0);
    EXPECT_TRUE(d.GetCalcOK());
}

TEST(SlabDesign, TheNegativeRegionOfAnEndSpanByHand)
{
    TBondexIIInputRecord in = slab("S2");
    in.SlabThick = 200;
    in.tbm = 1.0;
    in.NumSpans = 2;
    in.BeamSpan = 4000;
    in.InternalBearLength = 75; // halved to 37
    in.fc = 32;
    TBondexIIData d = holding(in);
    const TSlabQuantities q = Quantities(d);
    const TSpanResults r = designSpan(d, 2);
    EXPECT_EQ(d.GetKla(), 110);
    // An end span loses 50 mm at the outer support and 37 mm, a whole-number half of 75, at the
    // inner one: 3913.
    EXPECT_EQ(r.Ln, 4000 - 50 - 37);
    const double Ln = r.Ln / 1000.0;
    EXPECT_NEAR(r.MStarPos, q.wStar * Ln * Ln / 11, 1e-12);
    // The shear where the moment is zero, from V = sqrt(2 w M) with M = w L^2 / 11. With a divisor
    // of 8 the same rule gives the w L / 2 of the single span.
    EXPECT_NEAR(r.VStarLs, q.wls * Ln * std::sqrt(2.0 / 11), 1e-12);
    EXPECT_NEAR(r.MStarNeg, q.wStar * Ln * Ln / 9, 1e-12);
    EXPECT_EQ(r.MStarNegDivisor, 9);
    EXPECT_NEAR(r.VStarNeg, 1.15 * q.wStar * Ln / 2, 1e-12);
    // Five 16 mm bars to the metre, that is 200 mm spacing, give about 1005. The depth 201 is the
    // 200 mm slab plus the 1.0 mm tray, less 30 for cover.
    const double A = 16.0 * 16 * 5 * Pi / 4, dneg = 201 - 30;
    EXPECT_NEAR(r.AstNeg, A, 1e-9);
    const double gamma = 0.85 - 0.007 * 4;
    EXPECT_NEAR(r.neg.ku, A / (1000 * dneg) * 450 / 32 / (0.85 * gamma), 1e-12);
    EXPECT_NEAR(r.neg.phiMuo, 0.8 * 450 * A * dneg * (1 - 0.6 * A / (1000 * dneg) * 450 / 32) / 1e6, 1e-9);
    EXPECT_NEAR(r.neg.beta1, 1.4 - dneg / 2000, 1e-12);
    EXPECT_NEAR(r.neg.phiVuc, 0.7 * r.neg.beta1 * 1000 * dneg * std::cbrt(32 * A / (1000 * dneg)) / 1000, 1e-9);
    // dn: the cracked section's neutral axis, b dn^2 = 2 n A (d - dn)
    const double n = 200000 / q.Ec;
    // The positive root of 1000 dn^2 + 2 n A dn - 2 n A d = 0. The result may lie up to 0.1 above
    // this root but not below it.
    const double root = (-2 * n * A + std::sqrt(4 * n * n * A * A + 8000 * n * A * dneg)) / 2000;
    EXPECT_NEAR(r.negStiff.n, n, 1e-12);
    EXPECT_GE(r.negStiff.dn, root - 1e-9);
    EXPECT_LT(r.negStiff.dn - root, 0.1);
    // The inertia is worked out from the dn the code returned, not from the exact root. Otherwise
    // the allowed 0.1 would show up as an error against the tolerance of 1e-9.
    const double dn = r.negStiff.dn;
    EXPECT_NEAR(r.negStiff.Icr, (1000 * dn * dn * dn / 3 + n * A * (dneg - dn) * (dneg - dn)) / 1e6, 1e-9);
    EXPECT_NEAR(r.negStiff.Ig, 1000 * std::pow(201.0, 3) / 12 / 1e6, 1e-9);
    EXPECT_NEAR(r.negStiff.Mcr, 0.6 * std::sqrt(32.0) * 1000 * 201.0 * 201 / 6 / 1e6, 1e-9);
    const double Lef = std::min(4000.0, r.Ln + 201.0) / 1000;
    EXPECT_NEAR(r.Ms.Msa, 0.110 * q.service.ws * Lef * Lef, 1e-12);
    const double ratio = r.negStiff.Mcr / r.Ms.Msa;
    // The effective inertia may not exceed the gross one. Here Mcr is about 22.9 and Msa about
    // 16.2, so the cube of the ratio is near 2.8 and the limit Ig, about 676.7, decides.
    EXPECT_NEAR(r.negStiff.Iefa,
                std::min(r.negStiff.Ig, r.negStiff.Icr + (r.negStiff.Ig - r.negStiff.Icr) * ratio * ratio * ratio),
                1e-9);
    EXPECT_NEAR(r.defl.Ief, (r.IefPos + r.negStiff.Iefa) / 2, 1e-12);
    // the end span of more spans takes w L^2 / 10 over its first support
    in.NumSpans = 4;
    // The object holds its own copy of the record, so a changed `in` needs a new one. The loads in
    // `q` still apply, since the number of spans does not enter them.
    TBondexIIData four = holding(in);
    EXPECT_EQ(designSpan(four, 2).MStarNegDivisor, 10);
    const TSpanResults inner = designSpan(four, 3);
    // An interior span loses half a bearing at both ends, taken together as the full 75, so no
    // half millimetre is dropped: 3925.
    EXPECT_EQ(inner.Ln, 4000 - 75);
    EXPECT_EQ(four.GetKlb(), 65);
    EXPECT_NEAR(inner.MStarPos, q.wStar * 3.925 * 3.925 / 16, 1e-12);
    EXPECT_NEAR(inner.VStarNeg, q.wStar * 3.925 / 2, 1e-12);
    // The two supports are averaged first, and that mean is then averaged with midspan. Midspan
    // weighs one half and each support one quarter.
    EXPECT_NEAR(inner.defl.Ief, ((inner.negStiff.Iefa + inner.negStiff.Iefb) / 2 + inner.IefPos) / 2, 1e-12);
}

TEST(SlabDesign, CrackControlMeshes)
{
    struct Case {
        double Dx, fsy;
        int exposure, control, top, bottom;
        bool found;
    };
    const Case cases[] = {
        {100.75, 450, 1, 1, 0, 62, true},  {100.75, 450, 2, 2, 0, 72, true},  {100.75, 450, 1, 3, 0, 92, true},
        {100.75, 450, 3, 1, 0, 92, true},  {90.75, 450, 4, 1, 0, 82, true},   {250, 450, 1, 2, 0, 918, true},
        {300.75, 500, 1, 1, 72, 62, true}, {500.75, 450, 3, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Dx << " " << c.exposure << " " << c.control);
        const TCrackControl m = Rule21(c.Dx, c.fsy, c.exposure, c.control);
        // Control degrees 1 and 2 lower the factor only in exposure classes 1 and 2. From class 3
        // on it is 2500 whatever the degree. For 300.75 mm at 500 MPa in class 1, the steel needed
        // is 246.75 x 700 / 500 = 345.45.
        const double k = (c.exposure <= 2 && c.control == 1) ? 700 : (c.exposure <= 2 && c.control == 2) ? 1400 : 2500;
        EXPECT_NEAR(m.Astcr, (c.Dx - 54) * k / c.fsy, 1e-12);
        EXPECT_EQ(m.MeshTop, c.top);
        EXPECT_EQ(m.MeshBottom, c.bottom);
        EXPECT_EQ(m.Found, c.found);
        // With two layers the top one has to supply at least half of the steel, while both
        // together may fall short of the requirement by up to 2 percent.
        if (c.top != 0) {
            EXPECT_GE(MeshArea(c.top), m.Astcr / 2);
            EXPECT_GE(MeshArea(c.top) + MeshArea(c.bottom), 0.98 * m.Astcr);
        }
    }
    int pitch, main, cross;
    FindMeshProperties(818, pitch, main, cross);
    EXPECT_EQ(pitch, 100);
    EXPECT_EQ(main, 8);
    FindMeshProperties(62, pitch, main, cross);
    EXPECT_EQ(pitch, 200);
    EXPECT_EQ(cross, 6);
    // A mesh number that is not in the table is reported by a pitch of 0.
    FindMeshProperties(63, pitch, main, cross);
    EXPECT_EQ(pitch, 0);
}

TEST(SlabDesign, AFailedNeutralAxisRatioFailsTheMark)
{
    // a thin slab on the thicker tray over a long span: only k_u fails
    TBondexIIInputRecord in = slab("S9");
    in.tbm = 1.0;
    in.fc = 20;
    in.BeamSpan = 5900;
    in.LL = 0.1;
    in.D_total = 1;
    in.D_inc = 1;
    TBondexIIData d = holding(in);
    const TSlabQuantities q = Quantities(d);
    const TSpanResults r = designSpan(d, 1);
    // The checks from here show that the slab passes slip, bending and minimum strength, while k_u
    // is above 0.4. Deflection divisors of 1 keep the deflection limits out of the way. The
    // cleared flag can then only come from k_u.
    ASSERT_FALSE(r.pos.FullyEffective);
    EXPECT_GT(r.pos.ku, 0.4);
    EXPECT_LE(r.VStarLs, r.Vls);
    EXPECT_LE(r.MStarPos, r.Muo);
    EXPECT_LE(1.2 * q.McrPos, r.pos.Mup);
    EXPECT_FALSE(d.GetCalcOK());

    // Starts again from a fresh object, because the design above has already cleared the flag in
    // `d`.
    TBondexIIData printedData = holding(in);
    const auto printedCanvas = printed(printedData, false);
    const PrintoutRecordingCanvas& c = *printedCanvas;
    const QStringList t = texts(c);
    EXPECT_TRUE(t.contains(QStringLiteral("FAIL")));
    // `contains` on the list matches a whole text, while this message is part of a longer one.
    // Joining the texts first turns the search into a substring search.
    EXPECT_TRUE(t.join(u'|').contains(QStringLiteral("exceeds requirements set in c.l. 8.1.3 AS3600")));
    EXPECT_TRUE(t.join(u'|').contains(QStringLiteral("SLAB NOT ADOPTED")));
    EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("ADOPT : ")));
}

TEST(SlabDesign, InputThatGivesNoNumberFailsRatherThanPasses)
{
    // a deflection divisor of 0, a tray of no thickness, no concrete
    // strength: each fails the mark, none passes by infinity or NaN
    auto failsWith = [](auto change) {
        TBondexIIInputRecord in = slab("S");
        in.SlabThick = 150;
        change(in);
        TBondexIIData d = holding(in);
        designSpan(d, 1);
        return !d.GetCalcOK();
    };
    // The same slab without a change has to pass. Otherwise the failures below would not show that
    // the changed field caused them.
    TBondexIIInputRecord base = slab("S");
    base.SlabThick = 150;
    TBondexIIData ok = holding(base);
    designSpan(ok, 1);
    EXPECT_TRUE(ok.GetCalcOK());
    EXPECT_TRUE(failsWith([](TBondexIIInputRecord& r) { r.D_total = 0; }));
    EXPECT_TRUE(failsWith([](TBondexIIInputRecord& r) { r.D_inc = -5; }));
    EXPECT_TRUE(failsWith([](TBondexIIInputRecord& r) { r.tbm = 0; }));
    EXPECT_TRUE(failsWith([](TBondexIIInputRecord& r) { r.fc = 0; }));
    EXPECT_TRUE(failsWith([](TBondexIIInputRecord& r) { r.Density = 0; }));
}

TEST(SlabDesign, SlabsOutsideTheTablesAreNotAdopted)
{
    // Thicknesses just under and above the table rows, and span counts of 11 and 0 with a
    // thickness that is in range.
    for (const auto& [thick, tbm, spans] : {std::tuple{80, 0.75, 1}, std::tuple{89, 0.75, 1}, std::tuple{540, 0.75, 1},
                                            std::tuple{150, 0.75, 11}, std::tuple{150, 0.75, 0}}) {
        SCOPED_TRACE(testing::Message() << thick << " " << spans);
        TBondexIIInputRecord in = slab("S");
        in.SlabThick = thick;
        in.tbm = tbm;
        in.NumSpans = spans;
        TBondexIIData d = holding(in);
        EXPECT_FALSE(WithinTables(d));
        // The printout still runs for such a slab, but it carries the message and the rejection,
        // and clears the flag that `holding` set to true.
        const QStringList t = texts(*printed(d, false));
        EXPECT_TRUE(t.contains(QLatin1String(OutsideTablesText)));
        EXPECT_TRUE(t.join(u'|').contains(QStringLiteral("SLAB NOT ADOPTED")));
        EXPECT_FALSE(d.GetCalcOK());
    }
}

TEST(SlabPrintout, ASingleSpanWithItsRecommendationsAndDrawing)
{
    TBondexIIInputRecord in = slab("S1");
    in.SlabThick = 150;
    in.Description = QStringLiteral("Deck over the garage");
    TBondexIIData d = holding(in);
    const auto printedCanvas = printed(d, false);
    const PrintoutRecordingCanvas& c = *printedCanvas;
    const QStringList t = texts(c);
    // Each string has to equal a drawn text letter for letter, so a change in the printout's
    // wording must be made here too.
    for (const char* line :
         {"Calculation of Bondek slab based on:", "Bondek II Composite Slabs.", "MARK : S1", "Deck over the garage",
          "Input Criteria", "Material Properties", "Deflection Limits", "Applied Loads", "Loading Parameters",
          "Slab Details", "Duribility", "Positive Moment - Single Span", "Check Longitudonal Slip",
          "Check Flexure Strength", "Check Minimium Strength in Bending", "Deflections", "Total", "Incremental",
          "RECOMMENDATIONS", "ADOPT : 150 mm thick slab supported by a 0.75mm Bondek II tray",
          "with f'c of 25 MPa for a span of 3000 mm.", "Place a layer F72 mesh to control cracking.",
          "Tray to have a zinc coating class of Z200",
          "NOTE: Proping has not been considered as part of this design.  Refer to Bondek manuals for proping "
          "information.",
          "150 mm thick slab supported by a 0.75 mm Bondek II tray."}) {
        EXPECT_TRUE(t.contains(QLatin1String(line))) << line;
    }
    EXPECT_FALSE(t.contains(QStringLiteral("For Continous Spans")));
    EXPECT_TRUE(c.firstText(QStringLiteral("MARK : S1"))->bold);
    EXPECT_TRUE(c.firstText(QStringLiteral("MARK : S1"))->underline);
    // printed to a printer without colour: OK plain black
    const auto* ok = c.firstText(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->bold);
    EXPECT_EQ(ok->colour, QColor(Qt::black));
    // the drawing, with its caption under the span dimension
    EXPECT_GE(c.lines.size(), 30);
    EXPECT_TRUE(d.GetCalcOK());
    // The chosen mesh is stored back in the slab object, so it can be read after printing.
    EXPECT_EQ(d.GetMeshBottom(), 72);
}

TEST(SlabPrintout, ResultColoursOnTheScreenAndOnAPrinter)
{
    TBondexIIInputRecord in = slab("S1");
    in.SlabThick = 100;
    in.BeamSpan = 4500; // fails in deflection
    // The screen shows colours even with colour printing off, while a printer follows the setting.
    // In black, bold type still sets FAIL apart from OK.
    for (const auto& [page, colour, failColour, okColour] :
         {std::tuple{false, false, QColor(Qt::red), QColor(Qt::blue)}, std::tuple{true, true, QColor(Qt::red), QColor(Qt::blue)},
          std::tuple{true, false, QColor(Qt::black), QColor(Qt::black)}}) {
        SCOPED_TRACE(testing::Message() << page << colour);
        TBondexIIData d = holding(in);
        const auto printedCanvas = printed(d, colour, page);
    const PrintoutRecordingCanvas& c = *printedCanvas;
        const auto* fail = c.firstText(QStringLiteral("FAIL"));
        const auto* ok = c.firstText(QStringLiteral("OK"));
        ASSERT_NE(fail, nullptr);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(fail->bold);
        EXPECT_EQ(fail->colour, failColour);
        EXPECT_EQ(ok->colour, okColour);
        EXPECT_FALSE(ok->bold);
        // a slab that fails has no drawing
        EXPECT_EQ(c.firstText(QStringLiteral("100 mm thick slab supported by a 0.75 mm Bondek II tray.")), nullptr);
        if (!page) { // the screen shows no page heading
            EXPECT_EQ(c.firstText(QStringLiteral("MARK : S1")), nullptr);
        }
    }
}

TEST(SlabPrintout, ContinuousSlabsPrintTheirSpans)
{
    TBondexIIInputRecord in = slab("S2");
    in.SlabThick = 150;
    in.BeamSpan = 2800;
    in.NumSpans = 2;
    TBondexIIData two = holding(in);
    QStringList t = texts(*printed(two, false));
    EXPECT_TRUE(t.contains(QStringLiteral("End Span of Multi-Span slab (Mpos)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Negative Region Over Internal Supports")));
    // With two spans there is no interior span, so the end span carries the one deflection
    // section. With four spans it moves to the interior span.
    EXPECT_EQ(t.count(QStringLiteral("Deflections")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("with f'c of 25 MPa for a continous span of 2800 mm (2 spans only).")));
    EXPECT_TRUE(t.contains(QStringLiteral("Place Y16 bars at 200 mm c/c, 30 mm cover over center supports.")));
    EXPECT_TRUE(t.contains(QStringLiteral("For Continous Spans")));
    // the drawing's top bars over the internal support
    EXPECT_TRUE(t.join(u'|').contains(QStringLiteral("Y16 bars at 200 c/c")));

    in.NumSpans = 4;
    TBondexIIData four = holding(in);
    const auto printedCanvas = printed(four, false);
    const PrintoutRecordingCanvas& c = *printedCanvas;
    t = texts(c);
    EXPECT_TRUE(t.contains(QStringLiteral("End Span of Multi-Span slab (Mpos)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Interior Span of 4 Span slab")));
    EXPECT_EQ(t.count(QStringLiteral("Deflections")), 1); // the interior span's only
    EXPECT_GT(t.indexOf(QStringLiteral("Deflections")), t.indexOf(QStringLiteral("Interior Span of 4 Span slab")));
    // the second support of the interior span shows its own coefficient
    EXPECT_FALSE(c.textsWith(QStringLiteral(" = 65)")).isEmpty());
    // the negative moments name the divisor they use: 10 over the first
    // internal support of four spans, 11 over the others; the interior
    // support's shear has no factor 1.15
    EXPECT_FALSE(c.textsWith(QStringLiteral("/10 = ")).isEmpty());
    EXPECT_FALSE(c.textsWith(QStringLiteral("/11 = ")).isEmpty());
    EXPECT_TRUE(c.textsWith(QStringLiteral("/9 = ")).isEmpty());
    EXPECT_EQ(c.textsWith(QStringLiteral("1.15(F")).size(), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("with f'c of 25 MPa for a continous span of 2800 mm.")));
}

TEST(SlabPrintout, AJobOfThreeMarksToPdfOnePageEach)
{
    ensureApp();
    TestFolder folder;
    TBondexIIInputRecord a = slab("S10"), b = slab("S2"), c = slab("S1");
    a.SlabThick = b.SlabThick = c.SlabThick = 150;
    b.NumSpans = 2;
    folder.write(SlabFile, slabFile({a, b, c}));
    TKelvraSystemData S(folder.path());
    // PrintAll takes no job argument; the settings carry the folder and the job name.
    S.PutLastFileDetails(folder.path(), Job);
    TClientData client;
    client.PutJob(QStringLiteral("Hillside Pavilion"));
    TBondexIIData data;
    // The file holds S10, S2, S1. Order 1 lists them as S1, S2, S10, and the pages are expected in
    // that order.
    data.LoadAllMarks(folder.path(), Job, 1);
    const QString file = folder.file(QStringLiteral("slabs.pdf"));
    {
        KXPdfDocument pdf(file);
        KXFont font;
        S.GetFontRec(font);
        NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        PrintoutRecordingCanvas m(KXCanvas::Target::Pdf);
        TSlabPrintTarget target;
        target.Pdf = &pdf;
        target.StartupPath = folder.path();
        ScriptedPrompts prompts;
        // The return value is the number of marks printed. The empty prompt list shows that the
        // run asked and reported nothing.
        EXPECT_EQ(PrintAll(data, m, target, S, client), 3);
        EXPECT_TRUE(prompts.texts().isEmpty());
        // The document has to be closed before the programs below open the file.
        ASSERT_TRUE(pdf.close());
        EXPECT_GE(pdf.pageCount(), 3);
    }
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    check.waitForFinished(60000);
    EXPECT_EQ(check.exitCode(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    SCOPED_TRACE(out.toStdString());
    EXPECT_EQ(out.count(QStringLiteral("Calculation of Bondek slab based on:")), 1);
    // The line break after S1 keeps the search from stopping at "MARK : S10". A mark that is not
    // found gives -1, which the chain of comparisons below also rejects.
    const qsizetype s1 = out.indexOf(QStringLiteral("MARK : S1\n")), s2 = out.indexOf(QStringLiteral("MARK : S2")),
                    s10 = out.indexOf(QStringLiteral("MARK : S10"));
    EXPECT_TRUE(s1 >= 0 && s1 < s2 && s2 < s10) << s1 << " " << s2 << " " << s10;
    // each mark begins a page of its own
    auto pageOf = [&](qsizetype at) { return out.left(at).count(u'\f'); };
    EXPECT_LT(pageOf(s1), pageOf(s2));
    EXPECT_LT(pageOf(s2), pageOf(s10));
    // Setting SLAB_PDF to a path keeps a copy of the PDF to look at, since the original is in the
    // test folder. The old copy is removed first because QFile::copy does not overwrite.
    const QByteArray keep = qgetenv("SLAB_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }
    EXPECT_TRUE(out.contains(QStringLiteral("RECOMMENDATIONS")));
    EXPECT_TRUE(out.contains(QStringLiteral("(2 spans only)")));
}
