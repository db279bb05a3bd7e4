/*
 * Checks the printed steel calculations block by block, together with the section drawing, the
 * property notes and the finished PDF. A member is either calculated by the engine and its
 * expected lines rebuilt from the engine's records and the code formulas, or small records are
 * filled by hand to reach the edge cases. Blocks print on a recording canvas, whose text fragments
 * are joined into lines and compared without their formatting marks. A member's records may be
 * read only after it has been calculated, and pointers into them last no longer than the member.
 * The drawing tests read back DXF blocks, and two tests hand their output to external programs.
 */
#include "design/outputs/KelvraCompSteelResults.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/load/CombinationTotals.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/tests/CalcsPrinting.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "engine/steel/KELVRAsdes.h"
#include "core/load/NewKelvraApld.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include "core/maths/RealToInt.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace KelvraCompSteelResults;

namespace {

// A steel member of the shipped sections calculated by the real engine
// with the settings a user starts with.
struct SteelMember {
    // Declared first so that the folder is the last member destroyed and outlives the settings
    // built on its path.
    TestFolder folder;
    TKelvracompData comp;
    TKelvraCompCalcData calc;
    TSteelProp prop;
    std::unique_ptr<TKelvraSystemData> settings;
    TSystemData system;
    QString data = shippedData();
    bool x = false, y = false, halted = false;

    // Sets up the member but calculates nothing, so a test can still add loads about Y, switch to
    // its own data or change the record before calling calculate(). Loads are stored from index 1
    // in the order given, and the count is written after the last one. The number of loads about Y
    // is put to 0 here, so loads about Y have to be added after construction.
    SteelMember(const char* section, const char* size, const char* grade, bool limitState, const char* spans,
                std::initializer_list<TBeamLoads> loads, int number = 1)
    {
        settings = std::make_unique<TKelvraSystemData>(folder.path());
        comp.PutBM_Mark("S1");
        comp.Putmat(u'S');
        comp.PutBM_lengthXAxis(QString::fromLatin1(spans));
        comp.PutSpacing(600);
        comp.PutUserDefinedLoadCombHeading(1, QStringLiteral("Dead"));
        comp.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
        int n = 0;
        for (const TBeamLoads& l : loads)
            comp.PutXLoadArray(++n, l);
        comp.PutNumberOfLoadsX(n, false);
        comp.PutNumberOfLoadsY(0, false);
        TSteelRecord& s = comp.GetSteelRecord();
        s.SectionName = QString::fromLatin1(section);
        s.SectSize = QString::fromLatin1(size);
        s.SectGrade = QString::fromLatin1(grade);
        s.NumberOf = number;
        // Default member values are applied before the constructor body runs, so this assignment
        // replaces the true given to ls at its declaration further down.
        ls = limitState;
    }
    bool ls = true;

    // A copy of the shipped data to add sizes to.
    void ownData()
    {
        // From here on the member reads its sections from the copy. Call this before calculate(),
        // which loads the section from this folder, and before storing a new size, so that the
        // shipped files stay as they are. Just the files directly in the shipped folder are
        // copied, and QFile::copy does not overwrite one that already exists.
        data = folder.path() + QStringLiteral("data/");
        QDir().mkpath(data);
        QDirIterator it(shippedData(), QDir::Files);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile::copy(f, data + QFileInfo(f).fileName());
        }
    }

    void calculate()
    {
        // Collects the messages the engine raises, which are joined into the failure text below.
        // The assertions here end only this function, so each test has to look at
        // HasFatalFailure() after the call and return before touching records that may not be
        // there.
        ScriptedPrompts prompts;
        const TSteelRecord& s = comp.GetSteelRecord();
        // The section is loaded first because the calculation is handed the loaded properties.
        // Size, grade and number come from the member's record, so changes to the record must be
        // made before this point.
        ASSERT_TRUE(prop.Load(data, s.SectionName, s.SectSize, s.SectGrade, s.NumberOf, false));
        MemberCalculation::CalculateMember(mct_Australia, true, ls, true, false, true, true, false, 0, 0, x, y, halted,
                                           comp, &prop, nullptr, calc, data, folder.path(), "JOB", QString(), nullptr,
                                           nullptr, &system);
        ASSERT_TRUE(x) << prompts.texts().join("|").toStdString();
        ASSERT_FALSE(halted) << prompts.texts().join("|").toStdString();
    }

    // These accessors dereference the engine's records about X without a check and are meant for
    // use after calculate(). The ones about Y are fetched from calc directly in the tests that
    // need them.
    TMemData& md() { return *calc.GetXPMDta(); }
    TSteelData& sd() { return *calc.GetXPSDta(); }
    TDynamicLoadData& loads() { return *calc.GetXDynamicLoadData(); }
    PointList& points(int LC) { return *calc.GetXPNstartLoc_(LC); }
    // Finds a calculated point by its distance in mm from the left end. The sign of the stored
    // distance is ignored, so callers pass the absolute value of a critical location. The first
    // match wins if two points share a distance, and the result is null when the engine kept no
    // point there, which makes the distances used in the tests part of their setup.
    PointRec* at(int LC, int dist)
    {
        for (PointRec& p : points(LC))
            if (std::abs(p.dist) == dist)
                return &p;
        return nullptr;
    }
};

// The lines of a block in the order printed, sub- and superscripts and
// symbol pieces joined to their line.
struct Printed {
    // Colour and weight are those of the first fragment of the line; later fragments add just
    // their text.
    QString text;
    QColor colour;
    bool bold = false;
};

// Rebuilds lines from fragments. A new line starts when a fragment does not lie further right than
// the one before, or when it is 30 or more away in height from the first fragment of the line. For
// example, after a text at x 100, y 400, a subscript at x 140, y 408 joins it, while a text at x
// 100, y 435 opens the next line. The reference height stays that of the first fragment, so raised
// and lowered pieces do not shift it. Empty fragments are skipped.
QList<Printed> printedLines(const PrintoutRecordingCanvas& c)
{
    QList<Printed> lines;
    int lastX = -1;
    int lineY = 0;
    for (const auto& t : c.texts) {
        if (t.text.isEmpty())
            continue;
        if (lines.isEmpty() || t.x <= lastX || std::abs(t.y - lineY) >= 30) {
            lines.append(Printed{QString(), t.colour, t.bold});
            lineY = t.y;
        }
        lines.last().text += t.text;
        lastX = t.x;
    }
    return lines;
}

QFont arial8()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
}

} // namespace


namespace {

using namespace Kelvracompsystemdatadlg;

// A printed line without its sub-, superscript and symbol marks, blanks
// run together (aligned lines lose their leading blanks).
QString plain(QString s)
{
    // The marks come in pairs around the piece they format: "NÈsÈ" becomes "Ns", "ÞfÞ" becomes "f"
    // and "mm^3^" becomes "mm3". Both the printed and the expected text pass through here, so the
    // comparisons cover the characters and their order but not whether a piece was really lowered,
    // raised or set in the symbol font.
    s.remove(u'^');
    s.remove(QChar(0x00C8));
    s.remove(QChar(0x00DE));
    return s.simplified();
}

// Expected numbers go through the program's own formatter. The tests therefore check which value
// is printed and with how many decimals, and share its rounding.
QString dp(double v, int n) { return KelvraCompString::Real_to_str(v, 0.0, n, n); }

// The expected lines follow each other in the printed ones, from the first.
void expectLines(const QList<Printed>& printed, const QStringList& expected)
{
    // The first expected line is looked up by equality and the rest must follow it without a gap;
    // whatever is printed before or after is ignored. If the first line occurs twice, the first
    // occurrence is taken, so begin a list with a line that is unique in its block. The assertions
    // end only this function, and the calling test carries on.
    ASSERT_FALSE(expected.isEmpty());
    int at = -1;
    for (int i = 0; i < printed.size(); ++i)
        if (plain(printed[i].text) == plain(expected.first())) {
            at = i;
            break;
        }
    // Gathered for the failure message, so that a missing first line shows everything that was
    // printed.
    QStringList all;
    for (const Printed& p : printed)
        all << p.text;
    ASSERT_GE(at, 0) << "missing: " << expected.first().toStdString() << "\nin:\n" << all.join(u'\n').toStdString();
    for (int k = 0; k < expected.size(); ++k) {
        ASSERT_LT(at + k, printed.size()) << expected[k].toStdString();
        EXPECT_EQ(plain(printed[at + k].text).toStdString(), plain(expected[k]).toStdString()) << "line " << k;
    }
}

// Looks for a part of a line, unlike expectLines, which wants the whole one. The pointer leads
// into the list passed in, so keep that list in a variable while the result is used. Null means
// that no line matched, and several tests rely on it to show that a line is absent.
const Printed* lineWith(const QList<Printed>& printed, const QString& part)
{
    for (const Printed& p : printed)
        if (plain(p.text).contains(plain(part)))
            return &p;
    return nullptr;
}

// Counts lines, so a part that occurs twice within one line counts once.
int countWith(const QList<Printed>& printed, const QString& part)
{
    int n = 0;
    for (const Printed& p : printed)
        n += plain(p.text).contains(plain(part)) ? 1 : 0;
    return n;
}

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// One block of the page entry for a combination at a location (the
// critical one unless given), on a recording canvas.
struct Block {
    PrintoutRecordingCanvas canvas;
    PrintLocRec at;
    QList<Printed> lines;

    // Does all its work on construction: it prints the block and splits the canvas into lines.
    // Without a location the request is marked as being for the critical location, and the tests
    // then look up the same point from the engine's critical results. For bearing the support
    // number is needed as well. The starting position is 100, 100, and afterwards `at` holds the
    // position the block ended on.
    Block(SteelMember& m, ActType kind, int LC = 1, const PointRec* location = nullptr, int support = 0,
          PrintoutRecordingCanvas::Target target = PrintoutRecordingCanvas::Target::Device)
        : canvas(target)
    {
        canvas.setFont(arial8());
        KelvraResults2::TMemberPages pages;
        FillMemberPages(pages);
        KelvraResults2::TDetailedCalcsInput in;
        in.Settings = m.settings.get();
        in.SystemData = &m.system;
        in.SteelProp = &m.prop;
        in.CalcData = &m.calc;
        in.Member = &m.comp;
        in.DataFolder = m.data;
        in.LC = LC;
        // The combination about Y has the same number when the member is loaded about Y, and 0
        // stands for none.
        in.OtherLC = m.y ? LC : 0;
        in.AtCriticalLocation = location == nullptr;
        in.Pages = &pages;
        KelvraResults2::TPageContext ctx{in, &canvas, nullptr, location, nullptr};
        at.TopX = 100;
        at.TopY = 100;
        DrawSteelActionDetails(ctx, canvas, nullptr, kind, support, at);
        lines = printedLines(canvas);
    }
};

// Where a block is called directly.
struct Direct {
    // Members are initialised in the order they are declared, and the output record is built from
    // the canvas, the position, the settings and the system data, so it has to stay last. The
    // settings and system data are references and must outlive this object.
    PrintoutRecordingCanvas canvas;
    PrintLocRec at;
    TKelvraSystemData& settings;
    TSystemData& system;
    TSteelOut out{canvas, nullptr, at, settings, system, true};

    Direct(TKelvraSystemData& s, TSystemData& sys) : settings(s), system(sys)
    {
        canvas.setFont(arial8());
        at.TopX = 100;
        at.TopY = 100;
    }
    QList<Printed> lines() const { return printedLines(canvas); }
};

} // namespace

// The verdict line: at or below the allowable ratio green and "OK", above
// it red and failed; with the print colour off both are black.
TEST(ShowStressRatio, PassAndFailLines)
{
    // A ratio of exactly 1.00 still passes, so the limit is inclusive. The lead is put before the
    // number: with a blank the line reads "=  1.20", with two blanks. Without colour the failed
    // line keeps its wording and turns black.
    TestFolder folder;
    TKelvraSystemData settings(folder.path());
    TSystemData system;
    struct Case { double ratio; const char* lead; const char* text; QColor colour; bool colourOn; };
    const Case cases[] = {
        {0.5, "", "Applied/Allowable = 0.50 <= 1.00  OK", Green, true},
        {1.0, "", "Applied/Allowable = 1.00 <= 1.00  OK", Green, true},
        {1.2, " ", "Applied/Allowable =  1.20 > 1.00 Failed Section Capacity", Red, true},
        {1.2, "", "Applied/Allowable = 1.20 > 1.00 Failed Section Capacity", Qt::black, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Direct d(settings, system);
        d.out.Colour = c.colourOn;
        ShowStressRatio(d.out, c.ratio, QString::fromLatin1(c.lead));
        ASSERT_EQ(d.canvas.texts.size(), 1);
        EXPECT_EQ(d.canvas.texts[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(d.canvas.texts[0].colour, c.colour);
        // The font colour has to be black again after a coloured verdict, otherwise the lines
        // printed next would inherit it.
        EXPECT_EQ(d.canvas.fontColor(), QColor(Qt::black));
    }
}

// A 310UB40.4 lintel over 4 m in AS 4100 with a compressive axial force:
// the compression block line by line from the point's records, the section
// and member capacities recomputed (Ncx = alpha_c Ns, phi Nc), and its ratio
// that of the engine.
TEST(SteelLimitStateBlocks, UniversalBeamInCompression)
{
    // The axial load of 10 comes out as a negative force, asserted below, which is how these tests
    // recognise compression; a tensile force would print a different block.
    SteelMember m("Universal Beams", "310UB40.4", "300PLUS", true, "4000",
                  {beamLoad("A", "U", "2"), beamLoad("A", "A", "10", "0"), beamLoad("2", "P", "5", "1500")});
    m.calculate();
    // calculate() may have stopped at an assertion, and the pointers read next could then be null.
    if (HasFatalFailure())
        return;
    Block b(m, Axial);
    const CritRec& crit = *m.calc.GetXTDes_CritResults();
    const PointRec& P = *m.at(1, std::abs(crit.SV[Axial].location_));
    const TSteelProperties4100& S = *P.SteelData4100;
    const TResData& R = *m.calc.GetXPRestraintData();
    const TMemData& M = m.md();
    const TKelvraSystemData& St = *m.settings;
    bool error = false;
    // The total is taken through a non-const reference. Removing the const is legal because the
    // point itself lives in the engine's non-const list.
    PointRec& Pw = const_cast<PointRec&>(P);
    const double N = CombinationTotals::GetTotalAtPt(Axial, 1, false, error, M, M.Moisture_, true, Pw, m.loads(),
                                                     m.loads().GetNumOfBaseLoadCases(), 1);
    ASSERT_LT(N, 0.0);
    // AS 4100 6.2: Ns = kf An fy of the whole section (kf = 1 for a compact UB
    // is not assumed: the record's own kf)
    EXPECT_NEAR(S.Ns, S.Kf * m.sd().SD_csa * m.sd().SD_fyld / 1000, 1e-6 * S.Ns);
    // Each number comes from the record the block should print from, so a line that took its value
    // from the other axis would show up unless the two values happened to be equal.
    expectLines(b.lines, {
        QStringLiteral("Critical Location at ") + QString::number(std::abs(P.dist)) + QStringLiteral("mm from the LHE"),
        QStringLiteral("With a form factor kÈfÈ = ") + dp(S.Kf, 3),
        QStringLiteral("Gives a section capacity NÈsÈ = ") + GetForceString(St, S.Ns) + QStringLiteral(" kN (Cl. 6.2.1)"),
        QStringLiteral("Member Section Constant ÞaÞÈbÈ = ") + dp(S.Bb, 2)
            + (S.Kf == 1.0 ? QStringLiteral(" (Table 6.3.3(1))") : QStringLiteral(" (Table 6.3.3(2))")),
        QStringLiteral("Calculations about the X-X Axis"),
        // the factor about X is the restraint record's second (the first is that of bending)
        QStringLiteral("Effective length LÈexÈ = ") + dp(R.G13_[2], 2) + u'x' + QString::number(R.XAxisRest_) + QStringLiteral(" = ")
            + GetDistanceString(St, R.XAxisRest_ * R.G13_[2]),
        QStringLiteral("ÞlÞÈnÈ = ") + dp(S.lamnx, 3) + QStringLiteral(", ÞaÞÈaÈ = ") + dp(S.Bax, 3) + QStringLiteral(" gives ÞlÞ = ")
            + dp(S.lamx, 3),
        QStringLiteral("Þ\\Þ ÞhÞ = ") + dp(S.etax, 3) + QStringLiteral(" and ÞxÞ = ") + dp(S.Xix, 3),
        QStringLiteral("now gives a member slenderness reduction factor ÞaÞÈcÈ = ") + dp(S.Bcx, 3),
        QStringLiteral("Þ\\Þ NÈcxÈ = ") + GetForceString(St, S.Bcx * S.Ns) + QStringLiteral(" kN (Cl. 6.3.3)"),
    });
    ASSERT_NE(lineWith(b.lines, QStringLiteral("Calculations about the Y-Y Axis")), nullptr);
    // The smaller of the two axis capacities governs, and the verdict compares the force with 0.9
    // of it or whatever factor the member data holds. The recomputed ratio must also match the one
    // the engine stored, which ties the printed lines to the design result.
    const double phiNc = M.Phicomp * S.Nc;
    EXPECT_NEAR(S.Nc, std::min(S.Ncx, S.Ncy), 1e-9 * S.Nc);
    expectLines(b.lines, {
        QStringLiteral("With ÞfÞ = ") + dp(M.Phicomp, 1) + QStringLiteral(" Gives an Allowable Force = ") + GetForceString(St, phiNc)
            + QStringLiteral(" kN"),
        QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, std::abs(N) / phiNc) + QStringLiteral(" <= 1.00  OK"),
    });
    EXPECT_EQ(lineWith(b.lines, QStringLiteral("Applied/Allowable"))->colour, Green);
    EXPECT_NEAR(std::abs(N) / phiNc, StressRatio(P, Axial, 1), 1e-6);
    // the cap line only where the capacity was capped, once per axis
    EXPECT_EQ(countWith(b.lines, QStringLiteral("but NÈcxÈ > NÈsÈ")), S.Ncx == S.Ns ? 1 : 0);
    // The same rule about Y. Each count is 0 or 1 depending on whether that axis's capacity equals
    // the section capacity, so the test holds for either outcome.
    EXPECT_EQ(countWith(b.lines, QStringLiteral("but NÈcyÈ > NÈsÈ")), S.Ncy == S.Ns ? 1 : 0);
}

// The AS 4100 shear block of each hot-rolled and hollow section: the web
// line by section type (0.36 and the area for a CHS, two webs for hollow
// sections), the product on it equal to the capacity printed after it,
// and phi Vv.
TEST(SteelLimitStateBlocks, ShearWebLineBySectionType)
{
    // The sections are chosen to reach the three forms of the web line: by area, with two webs and
    // with one web.
    struct Case { const char* section; const char* size; const char* grade; };
    const Case cases[] = {
        {"Universal Beams", "310UB40.4", "300PLUS"},
        {"Parallel Flange Channels", "200PFC", "300PLUS"},
        {"Square Hollow Sections", "100x100x4.0SHS", "C350L0"},
        {"Circular Hollow Sections", "101.6x3.2CHS", "C350L0"},
        {"Equal Angles", "75x75x6EA", "300PLUS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SteelMember m(c.section, c.size, c.grade, true, "4000", {beamLoad("A", "U", "2")});
        m.calculate();
        if (HasFatalFailure())
            return;
        Block b(m, Shear);
        const CritRec& crit = *m.calc.GetXTDes_CritResults();
        const PointRec& P = *m.at(1, std::abs(crit.SV[Shear].location_));
        const TSteelProperties4100& S = *P.SteelData4100;
        const TSteelData& T = m.sd();
        const TKelvraSystemData& St = *m.settings;
        const QString fy = GetStressString(St, T.SD_fyld);
        QString web;
        // Stays 0 for the circular section, whose line is built on the area, and the product check
        // further down is then skipped.
        double product = 0.0;
        if (T.SteelTypeMark == CHS) {
            web = QStringLiteral("VÈwÈ = 0.36xfÈyÈxAÈwÈ = 0.36x") + fy + u'x' + GetAreaString(St, T.SD_csa) + QStringLiteral("/1000");
        } else if (T.SteelTypeMark == SHS) {
            web = QStringLiteral("VÈwÈ = 0.6xfÈyÈxAÈwÈ = 0.6x") + fy + QStringLiteral("x1(2x") + GetAreaString(St, T.SD_d) + u'x'
                + GetDistanceString(St, T.SD_Web_thk) + QStringLiteral(")/1000");
            // Two webs share the shear. With fy 300, d 200 and a thickness of 5, one web gives 0.6
            // x 300 x 200 x 5 / 1000 = 180 kN and two give 360 kN.
            product = 0.6 * T.SD_fyld * 2 * T.SD_d * T.SD_Web_thk / 1000;
        } else {
            web = QStringLiteral("VÈwÈ = 0.6xfÈyÈxAÈwÈ = 0.6x") + fy + QStringLiteral("x1x") + GetAreaString(St, T.SD_d) + u'x'
                + GetDistanceString(St, T.SD_Web_thk) + QStringLiteral("/1000");
            product = 0.6 * T.SD_fyld * T.SD_d * T.SD_Web_thk / 1000;
        }
        // The "<= 82" is fixed text, so each section in the table must have a web stocky enough
        // for that branch. Keep this in mind when adding sizes.
        expectLines(b.lines, {
            QStringLiteral("Critical Shear Location is at ") + QString::number(std::abs(P.dist)) + QStringLiteral("mm from the LHE"),
            QStringLiteral("dÈpÈ/tÈwÈ*sqrt(fÈyÈ/250) = ") + GetStress_ratioString(St, S.d_t_t_ratio) + QStringLiteral(" <= 82"),
            QStringLiteral("Therefore according to Cl. 5.11.4 AS4100"),
            web + QStringLiteral(" = ") + GetForceString(St, S.Vv) + QStringLiteral(" kN"),
            QStringLiteral("Þ\\Þ Calculated shear Capacity, VÈvÈ = ") + GetForceString(St, S.Vv) + QStringLiteral(" kN"),
            QStringLiteral("With ÞfÞ = 0.9 Gives an Allowable Shear = ") + GetForceString(St, 0.9 * S.Vv) + QStringLiteral(" kN"),
            QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, StressRatio(P, Shear, 1)) + QStringLiteral(" <= 1.00  OK"),
        });
        // The engine's capacity must equal the product written on the line, so that a reader who
        // multiplies the printed figures arrives at the printed result.
        if (product != 0.0) {
            EXPECT_NEAR(product, S.Vv, 1e-9 * S.Vv);
        }
        EXPECT_EQ(lineWith(b.lines, QStringLiteral("Applied/Allowable"))->colour, Green);
    }
}

// AS 4100 tension: Nt = Ag fy with kt = 1, phi Nt, and no verdict line.
TEST(SteelLimitStateBlocks, TensionAs4100HasNoVerdict)
{
    // The axial load of -20 puts the angle in tension, and the uniform load is kept small beside
    // it.
    SteelMember m("Equal Angles", "75x75x6EA", "300PLUS", true, "3000", {beamLoad("A", "U", "0.1"), beamLoad("A", "A", "-20", "0")});
    m.calculate();
    if (HasFatalFailure())
        return;
    Block b(m, Axial);
    const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Axial].location_));
    const TSteelProperties4100& S = *P.SteelData4100;
    const TKelvraSystemData& St = *m.settings;
    EXPECT_NEAR(S.Nt, m.sd().SD_csa * m.sd().SD_fyld / 1000, 1e-9 * S.Nt);
    expectLines(b.lines, {
        QStringLiteral("Assuming kÈtÈ = 1 and AÈnÈ = AÈgÈ"),
        QStringLiteral("Þ\\Þ according to Cl. 7.2, NÈtÈ = ") + GetForceString(St, S.Nt) + QStringLiteral(" kN"),
        QStringLiteral("With ÞfÞ = 0.9 Gives an Allowable Force = ") + GetForceString(St, 0.9 * S.Nt) + QStringLiteral(" kN"),
    });
    // The lines end with the allowable force. The LiteSteel tension block in a later test does
    // carry a verdict, so the two must not be merged without care.
    EXPECT_EQ(lineWith(b.lines, QStringLiteral("Applied/Allowable")), nullptr);
}

// A 310UB40.4 in bending: the tabulated modulus about X labelled "X-Axis"
// (it said "Y-Axis"), the member capacity and restraint lines from the
// point's records; about Y the modulus is worked out instead.
TEST(SteelLimitStateBlocks, UniversalBeamBending)
{
    SteelMember m("Universal Beams", "310UB40.4", "300PLUS", true, "4000", {beamLoad("A", "U", "2"), beamLoad("2", "U", "3")});
    m.calculate();
    if (HasFatalFailure())
        return;
    Block b(m, Moment);
    const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Moment].location_));
    const TSteelProperties4100& S = *P.SteelData4100;
    const TSteelData& T = m.sd();
    const TKelvraSystemData& St = *m.settings;
    // These two assertions fix the branch: a tabulated modulus gives the "X-Axis" line, and a
    // segment without full lateral restraint gives the lines about effective length. If the
    // shipped data changed, the test would stop here and not fail on missing text.
    ASSERT_NE(T.SD_Zexx, 0.0);
    ASSERT_FALSE(S.FLR);
    const QString code = S.RestraintStr.toQString();
    expectLines(b.lines, {
        QStringLiteral("X-Axis ZÈeÈ = ") + GetInertiaString(St, T.SD_Zexx) + QStringLiteral(" mm^3^"),
        QStringLiteral("Member section capacity, MÈsÈ = ") + GetMomentString(St, S.Ms) + QStringLiteral(" kN.m (Cl. 5.2.1)"),
        QStringLiteral("Segment effective length modification Factors [") + code + u']',
        QStringLiteral("Twist Restraint kÈtÈ := ") + dp(S.Kt, 2) + QStringLiteral(" ( from AS4100,Table 5.6.3(1))"),
        QStringLiteral("Load Height kÈlÈ := ") + dp(S.Kl, 2) + QStringLiteral(" ( from AS4100,Table 5.6.3(2))"),
        QStringLiteral("Lateral Rotation Restraint kÈrÈ := ") + dp(S.Kr, 2) + QStringLiteral(" ( from AS4100,Table 5.6.3(3))"),
        QStringLiteral("Segment effective length LÈeÈ :=  ") + GetDistanceString(St, S.Le) + QStringLiteral(" mm (Cl. 5.6.3)"),
        QStringLiteral(" "),
        QStringLiteral("Now according to Cl. 5.3.2.4, using ÞbÞÈmÈ = ") + dp(S.Betam, 1)
            + QStringLiteral(", the section is not Fully Lateral Restrained"),
        QStringLiteral("With left restraint location = ") + QString::number(S.LBatLoc) + QStringLiteral(", right restraint location = ")
            + QString::number(S.RBatLoc),
        QStringLiteral("gives Maximium Moment in segment, MÈmÈ = ") + GetMomentString(St, P.Mm) + QStringLiteral(", midpoint moment, MÈ3È = ")
            + GetMomentString(St, S.M3),
    });
    // AS 4100 5.6.1.1: Mb = alpha_m alpha_s Ms, capped at Ms
    const double Mb = std::min(S.Om * S.Os * S.Ms, S.Ms);
    // With moment factor 1.25, slenderness factor 0.6 and Ms 100 the product is 75 and stands;
    // with 1.25 and 0.9 it would be 112.5 and be capped at 100. The cap line is expected when the
    // two factors multiply to more than 1, with a margin of 1e-7 so that rounding alone does not
    // print it.
    EXPECT_NEAR(P.Mb, Mb, 1e-9 * Mb);
    EXPECT_EQ(countWith(b.lines, QStringLiteral("but MÈbÈ > MÈsÈ")), S.Om * S.Os > 1.0000001 ? 1 : 0);
    expectLines(b.lines, {
        QStringLiteral("With ÞfÞ = 0.9 Gives an Factored Allowable Moment = ") + GetMomentString(St, 0.9 * P.Mb) + QStringLiteral(" kN.m"),
        QStringLiteral(" "),
        QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, StressRatio(P, Moment, 1)) + QStringLiteral(" <= 1.00  OK"),
    });
    EXPECT_EQ(lineWith(b.lines, QStringLiteral("Y-Axis")), nullptr);

    // about Y: the modulus calculation, never the tabulated X value
    Direct d(*m.settings, m.system);
    // Axis 2 is asked for with the point and records of the X axis. That is enough here, since the
    // check is about which lines are chosen and not about a design about Y.
    ShowLSMomentDetails(d.out, 2, m.calc.RazadoDozOesignVals, m.loads(), false, m.md(), 1, T, P);
    const QList<Printed> y = d.lines();
    EXPECT_EQ(lineWith(y, QStringLiteral("X-Axis")), nullptr);
    EXPECT_EQ(lineWith(y, QStringLiteral("Y-Axis")), nullptr);
    expectLines(y, {
        QStringLiteral("Calculation of effective section modulas, ZÈeÈ :"),
        QStringLiteral("Flange Slenderness, ÞlÞÈefÈ = ") + dp(S.lamef, 2),
        QStringLiteral("Web Slenderness, LamdaÈewÈ = ") + dp(S.lamew, 2),
        QStringLiteral("and from Table 5.2 AS4100 ,"),
    });
}

// Two 250x60x2.0 LiteSteel beams to AS/NZS 4600: the tension capacities
// phi_t Ag fy and phi_t kt An fu recomputed, the bending block with its
// distortional buckling lines and " x 2 off", and the support's web
// bearing with the bearing load of both sections.
TEST(SteelLimitStateBlocks, LiteSteelBeamsAs4600)
{
    // The last argument makes it two beams, which is what brings the " x 2 off" into the lines
    // below. The axial load of -10 gives tension.
    SteelMember m("LiteSteel Beams", "250x60x2.0LSB", "LSB", true, "4000",
                  {beamLoad("A", "U", "2"), beamLoad("A", "A", "-10", "0")}, 2);
    m.calculate();
    if (HasFatalFailure())
        return;
    const TKelvraSystemData& St = *m.settings;
    const TMemData& M = m.md();
    {
        Block b(m, Axial);
        const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Axial].location_));
        const TLSBaxialResultsRecord& A = *P.LSBAxialResultsRecord;
        const TSteelProperties4100& S = *P.SteelData4100;
        // AS/NZS 4600 3.2: Nt = min(Ag fy, kt An fu); the printed products are
        // those of the records
        EXPECT_NEAR(A.nt1, A.Aeff * A.Fy, 1e-9 * A.nt1);
        // The two limits are kept in newtons and the adopted capacity in kN, so the smaller one is
        // divided by 1000 when they are compared below.
        EXPECT_NEAR(A.nt2, A.kt * A.Anet * A.fu, 1e-9 * A.nt2);
        expectLines(b.lines, {
            QStringLiteral("With AÈgÈ =") + dp(A.Aeff, 0) + QStringLiteral(" mm^2^,  AÈnÈ = ") + dp(A.Anet, 0)
                + QStringLiteral(" mm^2^, fÈyÈ = ") + dp(A.Fy, 0) + QStringLiteral(" MPa & FÈuÈ = ") + dp(A.fu, 0) + QStringLiteral("MPa"),
            QStringLiteral("ÞfÞÈtÈ NÈtÈ = 0.90 x ") + dp(A.Aeff, 0) + QStringLiteral(" x ") + dp(A.Fy, 0) + QStringLiteral(" = ")
                + dp(0.9 * A.nt1 / 1000, 1) + QStringLiteral(" kN"),
            QStringLiteral(" OR ÞfÞÈtÈ NÈtÈ = 0.90 x ") + dp(A.kt, 2) + QStringLiteral(" x ") + dp(A.Anet, 0) + QStringLiteral(" x ")
                + dp(A.fu, 0) + QStringLiteral(" = ") + dp(0.9 * A.nt2 / 1000, 1) + QStringLiteral(" kN"),
            QStringLiteral("Section Tension Capacity = ÞfÞÈtÈ*NÈtÈ = ") + GetForceString(St, 0.9 * S.Nt) + QStringLiteral(" kN"),
        });
        EXPECT_NEAR(S.Nt, std::min(A.nt1, A.nt2) / 1000, 1e-9 * S.Nt);
        ASSERT_NE(lineWith(b.lines, QStringLiteral("Applied/Allowable")), nullptr) << "AS/NZS 4600 tension has a verdict";
    }
    {
        Block b(m, Moment);
        const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Moment].location_));
        const TSteelProperties4100& S = *P.SteelData4100;
        // The lines below start from an effective length. Bent about Y, the same kind of beam
        // prints a shorter text for full restraint, checked in a later test.
        ASSERT_GT(S.Le, 0.0);
        expectLines(b.lines, {
            QStringLiteral("with an effective length of Compressive Flange = ") + dp(S.LSB_L, 0) + QStringLiteral(" mm"),
            QStringLiteral("and using Clauses 3.3.1 & 3.3.3.3 of AS/NZS 4600"),
            QStringLiteral("with an effective torsional Rigidity GJÈeÈ = ") + dp(S.LSB_GJe / 1e6, 2) + QStringLiteral("x10^6^ Nmm^2^"),
            QStringLiteral("gives a Distortional Buckling Moment MÈodÈ = ") + dp(S.LSB_Mod, 2) + QStringLiteral(" kNm"),
            QStringLiteral(" Now, with an initial yield moment of MÈyÈ = ") + dp(S.LSB_My, 2) + QStringLiteral(" kNm gives ÞlÞÈdÈ = ")
                + dp(S.LSB_Lamba_d, 3),
            QStringLiteral("Therefore,  critical moment MÈcÈ x 2 off = ") + dp(S.LSB_Mc, 2) + QStringLiteral(" kNm"),
            QStringLiteral("Design Moment Capacity Mb = ") + dp(0.9 * P.Mb, 2) + QStringLiteral(" kNm"),
            QStringLiteral("Applied/Allowable =  ") + GetStress_ratioString(St, StressRatio(P, Moment, 1)) + QStringLiteral(" <= 1.00  OK"),
        });
    }
    {
        // The first point of the combination is taken as support 1. The location is passed
        // explicitly because the bearing check belongs to a support and not to the critical point.
        const PointRec& end = m.points(1).front();
        Block b(m, LatBearing, 1, &end, 1);
        bool error = false;
        const TReactionRec* r = NewKelvraApld::GetReactionPtr(m.calc.Engine, 1, false, false, error, M.Axis);
        // The reaction is looked up separately from the block, and the printed action must be its
        // value for combination 1.
        ASSERT_NE(r, nullptr);
        const TWebStiffnerRecord& W = end.SteelData4100->WebStiffnerRecord;
        const TLSBBearingResultRecord& B = W.LSBBearingResultrecord;
        expectLines(b.lines, {
            QStringLiteral("Support Bearing Check"),
            QStringLiteral("Support Number 1, Load Comb.Case (1)  Action = ") + dp(r->Reaction[1], 2) + QStringLiteral(" kN"),
            QStringLiteral("With a Bearing Length    = ") + QString::number(end.LengthBearing) + QStringLiteral(" mm Gives LÈbwfÈ = ")
                + GetDistanceString(St, B.Lbw) + QStringLiteral("mm"),
            QStringLiteral("with fÈyÈ = ") + dp(B.fyw, 0) + QStringLiteral(" MPa and t =") + dp(B.t, 2) + QStringLiteral("mm gives k = ")
                + dp(B.k, 2) + QStringLiteral(" & m = ") + dp(B.m, 2),
            QStringLiteral("giving CÈ1È = ") + dp(B.C1, 2) + QStringLiteral(", CÈ2È = ") + dp(B.c2, 2) + QStringLiteral(", CÈ3È = ")
                + dp(B.c3, 2) + QStringLiteral(", CÈ4È = ") + dp(B.c4, 2),
            QStringLiteral("and    CÈ5È = ") + dp(B.c5, 2) + QStringLiteral(", CÈ6È = ") + dp(B.c6, 2) + QStringLiteral(", CÈ7È = ")
                + dp(B.c7, 2),
            QStringLiteral(" Using equations from Tables 3.3.6(1) & (2) of AS/NZS 4600:1996 with the above co-efficients"),
            QStringLiteral("Adopt Min of Rbweb =") + dp(B.Rbw / 1000, 2) + QStringLiteral(" kN and RbFlange = ") + dp(B.Rbf / 1000, 2)
                + QStringLiteral(" kN"),
            QStringLiteral("Using ÞfÞÈwÈ = ") + dp(M.PhiBear, 2) + QStringLiteral(", Allowable Section Bearing Load  ÞfÞ RÈbÈ x 2 off := ")
                + dp(W.Rb, 2) + QStringLiteral("kN"),
            QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, B.Rb_oRb) + QStringLiteral(" <= 1.00  OK"),
        });
        // Headings are blue, which keeps them apart from the green and red of a verdict.
        EXPECT_EQ(lineWith(b.lines, QStringLiteral("Support Bearing Check"))->colour, QColor(0, 0, 255));
    }
}

// C and Z purlins to AS/NZS 4600 (a Z size added to a copy of the data):
// the section-block records tell them apart, and the shear block is the
// AS/NZS 4600 one with phi Vv.
TEST(SteelLimitStateBlocks, CAndZPurlins)
{
    for (const char* size : {"C20024", "Z20024"}) {
        SCOPED_TRACE(size);
        SteelMember m("Cold-formed C Purlins", size, "G450", true, "4000", {beamLoad("A", "U", "1")});
        // Has to come before the size is stored and before the calculation, since both use the
        // folder it sets.
        m.ownData();
        if (size[0] == 'Z') {
            // The Z size is the C size under another name. Whatever differs between the two passes
            // therefore comes from the name, and Dim7 below is the value that tells them apart.
            SECT_DATA z = KelvraCompSteel::GetSteelSizeProperties(m.data, QStringLiteral("Cold-formed C Purlins"), QStringLiteral("C20024"));
            ASSERT_NE(z.SD_csa, 0.0);
            z.SD_name = QStringLiteral("Z20024");
            KelvraCompSteel::StoreSteelSizeProperties(m.data, QStringLiteral("Cold-formed C Purlins"), z);
        }
        m.calculate();
        if (HasFatalFailure())
            return;
        SectBlockRec rec;
        double w = 0;
        SetBI(m.prop.GetSectProps(), m.prop.GetCurrentSteelTypeMark(), w, rec);
        EXPECT_EQ(rec.Type, PR);
        EXPECT_EQ(rec.Dim7, size[0] == 'Z' ? 1.0 : 0.0);
        Block b(m, Shear);
        const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Shear].location_));
        const TSteelProperties4100& S = *P.SteelData4100;
        const TKelvraSystemData& St = *m.settings;
        // The number printed as the allowable shear already includes the 0.9, while the line
        // before it shows the value without it.
        EXPECT_NEAR(S.LSB_PhiVv, 0.9 * S.Vw, 1e-9 * S.Vw);
        expectLines(b.lines, {
            QStringLiteral("Using Cl. 3.3.4 of AS/NZS 4600"),
            QStringLiteral("with dÈ1È/tÈwÈ = ") + dp(S.LSB_D1_tw, 1) + QStringLiteral(" & and with Sqrt(EkÈvÈ/fÈyÈ) = ") + dp(S.LSB_Ekv_fy, 2),
            QStringLiteral("VÈvÈ * Number off = ") + dp(S.Vw, 2) + QStringLiteral(" kN"),
            QStringLiteral("Therefore, allowable shear force, VÈvÈ = ") + GetForceString(St, S.LSB_PhiVv) + QStringLiteral(" kN"),
            QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, StressRatio(P, Shear, 1)) + QStringLiteral(" <= 1.00  OK"),
        });
    }
}

namespace {

// A steel member loaded about both axes.
void loadAboutY(SteelMember& m, std::initializer_list<TBeamLoads> loads)
{
    // Call it between construction and calculate(): the constructor sets the number of loads about
    // Y to 0, and the engine reads it during the calculation. As with the X loads, indices start
    // at 1 and the count is written last.
    int n = 0;
    for (const TBeamLoads& l : loads)
        m.comp.PutYLoadArray(++n, l);
    m.comp.PutNumberOfLoadsY(n, false);
}

// Gives the signed total of an action at a point, negative for compression. The point must come
// from the list of the axis asked for, because the flag switches just the loads and does not look
// up the point.
double totalAt(SteelMember& m, ActType kind, int LC, PointRec& P, bool yAxis)
{
    bool error = false;
    TDynamicLoadData& loads = yAxis ? *m.calc.GetYDynamicLoadData() : m.loads();
    return CombinationTotals::GetTotalAtPt(kind, LC, false, error, m.md(), m.md().Moisture_, m.md().UseLS_, P, loads,
                                           loads.GetNumOfBaseLoadCases(), 1);
}

} // namespace

// Biaxial bending of a 310UB40.4 to AS 4100, with and without a
// compressive force: the section check sums |Mx*|/(phi Msx) + |My*|/(phi Msy)
// (and N*/(phi Ns) when the member is in compression: it once printed a
// bending-only check for it), recomputed here from the actions of both
// axes at the location.
TEST(SteelLimitStateBlocks, BiaxialAs4100WithTheAxialForce)
{
    for (const char* axial : {"", "10"}) {
        SCOPED_TRACE(axial);
        // The two lists are named because a braced list cannot be an operand of the conditional
        // operator. Their arrays live until the end of the loop body, so the list chosen below
        // stays valid for the constructor.
        std::initializer_list<TBeamLoads> x = {beamLoad("A", "U", "2"), beamLoad("A", "A", "10", "0")};
        std::initializer_list<TBeamLoads> xNoAxial = {beamLoad("A", "U", "2")};
        SteelMember m("Universal Beams", "310UB40.4", "300PLUS", true, "4000", *axial ? x : xNoAxial);
        loadAboutY(m, {beamLoad("A", "U", "0.3")});
        m.calculate();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m.y);
        PointRec* P = m.at(1, 2000);
        // The point about Y is found by its distance, as each axis has its own list. The X point
        // supplies Mx and its capacity, this one My and its capacity.
        PointRec* Q = nullptr;
        for (PointRec& q : *m.calc.GetYPNStartLoc_(1))
            if (q.dist == P->dist)
                Q = &q;
        ASSERT_NE(Q, nullptr);
        ASSERT_NE(StressRatio(*P, BiAxial, 1), 0.0);
        const double N = totalAt(m, Axial, 1, *P, false);
        const double Mx = totalAt(m, Moment, 1, *P, false);
        const double My = totalAt(m, Moment, 1, *Q, true);
        const double phi = m.md().PhiMoment;
        // Each moment is set against the section capacity about its own axis. Ratios of 0.3 and
        // 0.2 add to 0.5 here, and an axial ratio of 0.1 would raise the sum to 0.6.
        const double sx = std::abs(Mx) / (phi * P->SteelData4100->Ms);
        const double sy = std::abs(My) / (phi * Q->SteelData4100->Ms);
        const TKelvraSystemData& St = *m.settings;
        Direct d(*m.settings, m.system);
        ShowLSBiaxialDetails(d.out, false, N, m.calc, 1, m.md(), m.sd(), 1, Q, P);
        const QList<Printed> lines = d.lines();
        if (!*axial) {
            EXPECT_EQ(N, 0.0);
            // The member check raises the ratios to the power 1.4 before adding: 0.3 and 0.2
            // become 0.185 and 0.105, together 0.29. About X it uses the engine's member ratio,
            // which allows for buckling, and about Y the section ratio again.
            expectLines(lines, {
                QStringLiteral("Check Bi-axial bending"),
                QStringLiteral("Check section capacity to Cl 8.3.4"),
                QStringLiteral("M^*^ÈxÈ/(ÞfÞ x MÈsxÈ) + M^*^ÈyÈ/(ÞfÞ x MÈsyÈ) <= 1"),
                QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, sx + sy) + QStringLiteral(" <= 1.00  OK"),
                QStringLiteral("Now check member capacity to Cl. 8.4.5"),
                QStringLiteral("(M^*^ÈxÈ/(ÞfÞ x MÈbxÈ)^1.4^ + (M^*^ÈyÈ/(ÞfÞ x MÈsyÈ)^1.4^) <=1"),
                QStringLiteral("Applied/Allowable = ")
                    + GetStress_ratioString(St, std::pow(std::abs(StressRatio(*P, Moment, 1)), 1.4) + std::pow(sy, 1.4))
                    + QStringLiteral(" <= 1.00  OK"),
            });
        } else {
            ASSERT_LT(N, 0.0);
            // In compression the force is set against the section capacity Ns and not the buckling
            // capacity Nc, because this is the section check; the member check follows under its
            // own clause.
            const double c = std::abs(N) / (m.md().Phicomp * P->SteelData4100->Ns) + sx + sy;
            expectLines(lines, {
                QStringLiteral("Check Bi-axial bending and axial"),
                QStringLiteral("Check section capacity to Cl 8.3.4"),
                QStringLiteral("N^*^/(ÞfÞ x NÈsÈ) + M^*^ÈxÈ/(ÞfÞ x MÈsxÈ) + M^*^ÈyÈ/(ÞfÞ x MÈsyÈ) <= 1"),
                QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, c) + QStringLiteral(" <= 1.00  OK"),
                QStringLiteral("Now check member capacity to Cl. 8.4.5.1"),
            });
            // the page entry passes the axial force at the location
            Block b(m, BiAxial, 1);
            EXPECT_NE(lineWith(b.lines, QStringLiteral("Check Bi-axial bending and axial")), nullptr);
        }
    }
}

// The biaxial AS 4100 check prints nothing when the other axis has no
// combination of the same heading, and no member check when the section
// check fails.
TEST(SteelLimitStateBlocks, BiaxialAs4100EdgeCases)
{
    // A light section under heavy loads about both axes, so that the section check fails and the
    // verdict is red.
    SteelMember m("Universal Beams", "150UB14.0", "300PLUS", true, "4000", {beamLoad("A", "U", "3")});
    loadAboutY(m, {beamLoad("A", "U", "4")});
    m.calculate();
    if (HasFatalFailure())
        return;
    PointRec* P = m.at(1, 2000);
    PointRec* Q = nullptr;
    for (PointRec& q : *m.calc.GetYPNStartLoc_(1))
        if (q.dist == P->dist)
            Q = &q;
    ASSERT_NE(Q, nullptr);
    {
        Direct d(*m.settings, m.system);
        ShowLSBiaxialDetails(d.out, false, 0.0, m.calc, 1, m.md(), m.sd(), 1, Q, P);
        const QList<Printed> lines = d.lines();
        const Printed* verdict = lineWith(lines, QStringLiteral("Applied/Allowable"));
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->colour, Red);
        // Once the section fails, the member check is pointless and must not be printed, not even
        // as a heading.
        EXPECT_EQ(lineWith(lines, QStringLiteral("Now check member capacity")), nullptr);
    }
    // The labels about Y are changed so that none matches the X combination: all are cleared and
    // the first gets a label the member does not use about X. The block finds its partner by
    // heading, so a point about Y passed in directly does not help and nothing is printed. The
    // labels are put back afterwards.
    const THeadLabelArray keep = m.calc.YHeadingLabel;
    for (int k = intlcFirst; k <= intlcLast; ++k)
        m.calc.YHeadingLabel[k] = NONE;
    m.calc.YHeadingLabel[1] = LC10;
    Direct d(*m.settings, m.system);
    ShowLSBiaxialDetails(d.out, false, 0.0, m.calc, 1, m.md(), m.sd(), 1, Q, P);
    EXPECT_TRUE(d.canvas.texts.isEmpty());
    m.calc.YHeadingLabel = keep;
}

// The AS/NZS 4600 combined check: N*/phi Nc of 0.15 exactly takes
// equation 3.5.1(3), above it 3.5.1(1) and (2); an AS 4100 compression
// member without out-of-plane capacity prints nothing.
TEST(SteelLimitStateBlocks, CombinedEquationChoice)
{
    // No engine runs here. The records are filled by hand so that the force ratio can be put
    // exactly on the limit and just above it.
    TestFolder folder;
    TKelvraSystemData settings(folder.path());
    TSystemData system;
    TMemData M;
    M.Axis = LA_Xaxis_;
    M.Phicomp = M.PhiTens = M.PhiMoment = 0.9;
    TSteelData T;
    T.SteelTypeMark = LSB;
    PointRec P;
    P.dist = 1500;
    // The record is optional and has to be created before it is filled; the reference stays good
    // as long as it is not created again.
    TSteelProperties4100& S = P.SteelData4100.emplace();
    S.Ncx = 40;
    S.Ncy = 25;
    TLSBaxialResultsRecord& A = *P.LSBAxialResultsRecord;
    // The ratio used is the larger of the two axes, 0.15 about Y and not 0.1 about X, which is why
    // raising the Y value below switches the equations.
    A.N_PhiN[LA_Xaxis_] = 0.1;
    A.N_PhiN[LA_Yaxis_] = 0.15;
    A.N_PhiNs = 0.05;
    A.Cm_M = 0.4;
    // The results are deliberately not the sums of their parts: 0.15 + 0.45 is 0.60, yet 0.55 is
    // expected. This shows that the total is printed from the stored record and not added up again
    // while printing.
    A.CombinedRec[1] = 0.55;
    A.CombinedRec[2] = 0.5;
    // The stored ratio for combination 1 sits at index 161, and the permissible-stress test below
    // uses 162 for combination 2.
    P.IntAct[Moment].Values[161] = 0.45;
    {
        Direct d(settings, system);
        ShowLSCombinedDetails(d.out, true, -5.0, M, T, 1, P);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Critical Location at 1500mm from the LHE"),
            QStringLiteral("Combined Results"),
            QStringLiteral("For combined Bending and Axial Compression, In Plane Capacity,  AS/NZS 4600 Cl. 3.5"),
            QStringLiteral("With NÈcxÈ = 40.00 and NÈcyÈ = 25.00"),
            QStringLiteral("Gives NÈcÈ = 25.00 (Min of NÈcxÈ and NÈcyÈ)"),
            QStringLiteral("With N*/ÞfÞNÈcÈ <= 0.15, check following"),
            QStringLiteral("N*/ÞfÞNÈcÈ + MÈxÈ/ÞfÞMÈbxÈ  <= 1.0                          - AS/NZS4600 Cl 3.5.1(3)"),
            QStringLiteral("0.15 + 0.45 = 0.55"),
            QStringLiteral("Applied/Allowable = 0.55 <= 1.00  OK"),
        });
        EXPECT_EQ(lineWith(lines, QStringLiteral("Combined Results"))->colour, QColor(0, 0, 255));
    }
    // Just above 0.15 two equations apply and each gets its own sum and verdict, 0.55 from the
    // first stored result and 0.50 from the second. The exact limit belongs to the single
    // equation.
    A.N_PhiN[LA_Yaxis_] = 0.16;
    {
        Direct d(settings, system);
        ShowLSCombinedDetails(d.out, false, -5.0, M, T, 1, P);
        expectLines(d.lines(), {
            QStringLiteral("With N*/ÞfÞNÈcÈ > 0.15, check following"),
            QStringLiteral("N*/ÞfÞNÈcÈ + CÈmxÈMÈxÈ/ÞfÞMÈbxÈAÈbxÈ <= 1.0      - AS/NZS4600 Cl 3.5.1(1)"),
            QStringLiteral("0.16 + 0.40 = 0.55"),
            QStringLiteral("Applied/Allowable = 0.55 <= 1.00  OK"),
            QStringLiteral("N*/ÞfÞNÈsÈ + MÈxÈ/ÞfÞMÈbxÈ  <= 1.0                          - AS/NZS4600 Cl 3.5.1(2)"),
            QStringLiteral("0.05 + 0.45 = 0.50"),
            QStringLiteral("Applied/Allowable = 0.50 <= 1.00  OK"),
        });
    }
    // With an AS 4100 section type and no out-of-plane capacity there is nothing to compare with,
    // and not even a heading may appear.
    T.SteelTypeMark = UB;
    S.Mox = 0;
    Direct d(settings, system);
    ShowLSCombinedDetails(d.out, false, -5.0, M, T, 1, P);
    EXPECT_TRUE(d.canvas.texts.isEmpty());
}

// A 310UB40.4 strut to AS 1250: the compression lines from the point's
// allowable stresses, the buckling stress about y worked out for the line
// (pi^2 E / (ly/ry)^2, the stored one being about x), " (at support)" at a
// support, and the "Max. Stress Ratio" verdict.
TEST(SteelPermissibleBlocks, UniversalBeamInCompression)
{
    // The fourth argument selects permissible stresses, and the assertion further down confirms
    // that the engine really designed that way before the records of that method are read.
    SteelMember m("Universal Beams", "310UB40.4", "300PLUS", false, "4000",
                  {beamLoad("A", "U", "1"), beamLoad("A", "A", "20", "0")});
    m.calculate();
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(m.md().UseLS_);
    const TKelvraSystemData& St = *m.settings;
    const QString eq2 = KELVRAsdes::SteelEqnText[2].toString();
    // Two points along the span are checked, each against its own stresses. Both lie away from the
    // supports, so the lines carry no note about one.
    for (int dist : {1000, 2000}) {
        SCOPED_TRACE(dist);
        PointRec& P = *m.at(1, dist);
        const double N = totalAt(m, Axial, 1, P, false);
        ASSERT_LT(N, 0.0);
        const WorkStressRec& W = P.AllowWS[1];
        Direct d(*m.settings, m.system);
        ShowAxialDetails(d.out, false, m.sd(), N, 1, P);
        const QString support;
        // fco = pi^2 E / (l/r)^2, pi taken as 22/7 as the permissible-stress rules do
        const double focY = (22.0 / 7) * (22.0 / 7) * m.sd().sd_ymod / (P.s3 * P.s3);
        // The stored buckling stress belongs to the slenderness about x. Multiplying by the
        // squares of both slendernesses moves it to y: with 30 about x and 60 about y the stress
        // about y is a quarter of the stored one. The check confirms that the printed figure can
        // be derived either way.
        EXPECT_NEAR(W.F_c * P.s2 * P.s2 / (P.s3 * P.s3), focY, 1e-6 * focY);
        expectLines(d.lines(), {
            QStringLiteral("Applied Axial Stress = ") + GetStressString(St, W.F_s) + QStringLiteral(" MPa"),
            QStringLiteral("With lÈxÈ/rÈxÈ = ") + GetInertiaString(St, P.s2) + support + QStringLiteral(" and FÈocÈ = ")
                + GetStressString(St, W.F_c),
            QStringLiteral("Gives FÈcxÈ = ") + GetStressString(St, W.F_p) + QStringLiteral(" MPa, ") + eq2,
            QStringLiteral("lÈyÈ/rÈyÈ = ") + GetInertiaString(St, P.s3) + support + QStringLiteral(" and FÈocÈ = ")
                + GetStressString(St, focY),
            QStringLiteral("Gives FÈcyÈ = ") + GetStressString(St, W.F_sj) + QStringLiteral(" MPa, ") + eq2,
            QStringLiteral("Max. Stress Ratio = ") + GetStress_ratioString(St, StressRatio(P, Axial, 1)) + QStringLiteral(" < 1.00 ... OK"),
        });
    }
}

// Edge cases of the permissible-stress blocks on small records: tension,
// a ratio equal to the allowable, an angle governed by its least radius,
// no slenderness about y (it once divided by it), a bending equation
// without an allowable-stress line, and the combined block's heading.
TEST(SteelPermissibleBlocks, EdgeCases)
{
    // The numbers in the records are made up so that each can be recognised in the output. They do
    // not depend on each other, and a ratio printed below need not follow from the stresses beside
    // it.
    TestFolder folder;
    TKelvraSystemData St(folder.path());
    TSystemData system;
    TSteelData T;
    T.SteelTypeMark = EA;
    T.SD_Rxx = 23;
    T.SD_ryy = 23;
    // The least radius is smaller than the radii about x and y, as for an angle whose weakest axis
    // is inclined. The compression lines must name this one.
    T.SD_Rmin = 14.6;
    PointRec P;
    P.dist = 1000;
    // Results are kept per combination, and these blocks are asked for combination 2 throughout.
    WorkStressRec& W = P.AllowWS[2];
    W.F_s = 12;
    W.F_b = 150;
    W.F_c = 120;
    W.F_p = 90;
    W.F_sj = 70;
    W.F_t = 160;
    TSteelProperties& E = P.SteelData.emplace();
    // Entries are numbers of equation texts, with a fixed place for each check: entry 1 is for
    // bending and entry 9 for the combined check. Entries 4 and 5 are both 2, which prints as Eqn.
    // 6.1.1 on the x and the y line. Bending equation 5 has no allowable-stress line.
    E.EqnArray[0] = 4;
    E.EqnArray[1] = 5;
    E.EqnArray[4] = 2;
    E.EqnArray[5] = 2;
    E.EqnArray[9] = 13;
    // A slenderness of 1 about x prints " (at support)". A slenderness of 0 about y leaves the
    // buckling stress off that line, since working it out would divide by zero.
    P.s2 = 1;
    P.s3 = 0;
    P.IntAct[Axial].Values[162] = 1.0;
    P.IntAct[Moment].Values[162] = 1.2;
    P.IntAct[Combined].Values[162] = 0.3;
    {
        Direct d(St, system);
        // A positive force takes the tension lines. The stored ratio of exactly 1 has a wording of
        // its own, "= 1.00 .. OK", and still counts as a pass in green.
        ShowAxialDetails(d.out, false, T, 5.0, 2, P);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Applied Axial Stress = 12 MPa"),
            QStringLiteral("Allowable Axial Stress, FÈtÈ = 150 MPa, Cl. 7.1 AS1250"),
            QStringLiteral("Stress Ratio = 1.00 = 1.00 .. OK"),
        });
        EXPECT_EQ(lines.last().colour, Green);
    }
    {
        Direct d(St, system);
        // The same records with a negative force take the compression lines, and the radius note
        // appears before the line of each axis.
        ShowAxialDetails(d.out, false, T, -5.0, 2, P);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Applied Axial Stress = 12 MPa"),
            QStringLiteral("For angles use rÈxÈ = ") + GetInertiaString(St, 14.6) + QStringLiteral(" (r min)"),
            QStringLiteral("With lÈxÈ/rÈxÈ = ") + GetInertiaString(St, 1) + QStringLiteral(" (at support) and FÈocÈ = 120"),
            QStringLiteral("Gives FÈcxÈ = 90 MPa, Eqn. 6.1.1 AS1250"),
            QStringLiteral("For angles use rÈyÈ = ") + GetInertiaString(St, 14.6) + QStringLiteral(" (r min)"),
            QStringLiteral("lÈyÈ/rÈyÈ = ") + GetInertiaString(St, 0),
            QStringLiteral("Gives FÈcyÈ = 70 MPa, Eqn. 6.1.1 AS1250"),
            QStringLiteral("Max. Stress Ratio = 1.00 = 1.00 .. OK"),
        });
    }
    {
        TestFolder data;
        TSteelProp prop;
        ASSERT_TRUE(prop.Load(shippedData(), QStringLiteral("Equal Angles"), QStringLiteral("75x75x6EA"), QStringLiteral("300PLUS"), 1,
                              false));
        Direct d(St, system);
        // The moment is given in kN.m and the modulus in mm^3, so 0.5 becomes 0.5e6 N.mm before
        // the division. Axis 2 uses the modulus about y.
        ShowBendingDetails(d.out, 2, false, prop, 0.5, 2, P);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Applied Bending Stress (Y-axis) =") + GetStressString(St, 0.5e6 / prop.GetSD_Zyy()) + QStringLiteral("MPa"),
            QStringLiteral("Stress Ratio = 1.20 > 1.00 .. BENDING FAILURE"),
        });
        EXPECT_EQ(lines.last().colour, Red);
        EXPECT_EQ(lineWith(lines, QStringLiteral("Allowable Bending stress")), nullptr);
    }
    {
        Direct d(St, system);
        ShowCombinedDetails(d.out, true, 2, P);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Combined Action Details"),
            QStringLiteral("Critical Location at 1000mm from the LHE"),
            QStringLiteral("Since fÈacÈ/FÈacÈ < 0.15 then Check combined stresses to Eqn 8.3.1(a)(2) AS1250"),
            QStringLiteral("Stress Ratio = 0.30 < 1.00 ... OK"),
        });
        // The heading is recognised by its underline, taken from the first recorded fragment,
        // because printedLines does not keep that property.
        EXPECT_TRUE(d.canvas.texts.first().underline);
    }
}

// A purlin designed by permissible stresses prints only its moment
// coefficient for every kind.
TEST(SteelPermissibleBlocks, PurlinPrintsOnlyItsMomentCoefficient)
{
    SteelMember m("Cold-formed C Purlins", "C20024", "G450", false, "4000", {beamLoad("A", "U", "1"), beamLoad("A", "A", "5", "0")});
    m.calculate();
    if (HasFatalFailure())
        return;
    // Each kind is requested in turn, including bearing without a support. The counts of zero show
    // that neither a verdict nor a location line slips in.
    for (ActType kind : {Axial, Shear, Moment, Combined, LatBearing}) {
        SCOPED_TRACE(int(kind));
        Block b(m, kind);
        EXPECT_EQ(countWith(b.lines, QStringLiteral("Moment Co-efficient, CÈmÈ = ")), 1);
        EXPECT_EQ(countWith(b.lines, QStringLiteral("Ratio")), 0);
        EXPECT_EQ(countWith(b.lines, QStringLiteral("Critical Location")), 0);
    }
}

// The support blocks on small reaction records: uplift prints the tie-down
// warning and no bearing check; no reaction for the combination prints the
// line with "No reaction at " and still checks the bearing; no bearing
// length; a cleat-borne point load prints only the cleat line; the
// permissible-stress block with no bearing length and a bearing check
// prints both groups.
TEST(SteelSupportBlocks, EdgeCases)
{
    // The web and reaction records are filled by hand and changed step by step from case to case.
    // The order of the cases matters, because each starts from what the one before left behind.
    TestFolder folder;
    TKelvraSystemData St(folder.path());
    TSystemData system;
    TMemData M;
    M.Axis = LA_Xaxis_;
    M.PhiShear = 0.9;
    TSteelData T;
    T.SteelTypeMark = UB;
    T.NumberOf = 1;
    PointRec P;
    P.LengthBearing = 100;
    TWebStiffnerRecord& W = P.SteelData4100.emplace().WebStiffnerRecord;
    W.IsReactionPt = true;
    // The adopted bearing capacity is the smaller of yielding at 200 and buckling at 180. Times
    // 0.9 it gives the 162 expected below.
    W.Bbf = 150;
    W.Rby = 200;
    W.Rbb = 180;
    W.Rb = 180;
    TReactionRec r;
    r.BearLength = 100;
    // Reactions and bearing ratios are held per combination, here the third. A negative reaction
    // is an uplift.
    r.Reaction[3] = -4;
    r.BearingRatio[3] = 0.2;
    {
        Direct d(St, system);
        ShowLSSupportDetails(d.out, T, M, 2, 3, P, &r);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Support Bearing Check"),
            QStringLiteral("Support Number 2, Load Comb.Case (3)  Action = -4.00 kN"),
            QStringLiteral("Warning: Adequate Tie down required to achieve structural assumptions"),
        });
        EXPECT_EQ(lines.last().colour, Red);
        // Under uplift the beam does not press on its support, so the warning takes the place of
        // the bearing lines although a bearing length and a ratio are set.
        EXPECT_EQ(lineWith(lines, QStringLiteral("Bearing Length")), nullptr);
    }
    // With no reaction the action line is replaced, but the bearing check still prints with the
    // stored ratio of 0.20.
    r.Reaction[3] = 0;
    {
        Direct d(St, system);
        ShowLSSupportDetails(d.out, T, M, 2, 3, P, &r);
        expectLines(d.lines(), {
            QStringLiteral("No reaction at Support Number 2, Load Comb.Case (3)"),
            QStringLiteral("With a Bearing Length    = 100 mm Gives bÈbfÈ = ") + GetDistanceString(St, 150) + QStringLiteral("mm"),
            QStringLiteral("According to Cl. 5.13.3, RÈbyÈ = ") + GetForceString(St, 200) + QStringLiteral(" kN"),
            QStringLiteral("and according to Cl. 5.13.4, RÈbbÈ = ") + GetForceString(St, 180) + QStringLiteral(" kN"),
            QStringLiteral("Therefore with ÞfÞ = 0.9 gives RÈbÈ = ") + GetForceString(St, 162) + QStringLiteral(" kN"),
            QStringLiteral("Applied/Allowable = 0.20 <= 1.00  OK"),
        });
    }
    // The bearing length of the reaction record decides here; the point still has its 100 mm.
    r.BearLength = 0;
    {
        Direct d(St, system);
        ShowLSSupportDetails(d.out, T, M, 2, 3, P, &r);
        expectLines(d.lines(), {
            QStringLiteral("No reaction at Support Number 2, Load Comb.Case (3)"),
            QStringLiteral("No bearing check carried out at this point (bearing length set to 0)."),
        });
    }
    {
        // Without a reaction record there is nothing to report, and the block must cope with null.
        Direct d(St, system);
        ShowLSSupportDetails(d.out, T, M, 2, 3, P, nullptr);
        EXPECT_TRUE(d.canvas.texts.isEmpty());
    }
    // a point load taken by a web cleat
    W.IsReactionPt = false;
    W.PointLoadAtPoint = 12.5;
    // The value -999 marks a load brought in by a web cleat. The web then needs no bearing check,
    // so just the heading, the load and the cleat line are printed and the ratio passed in is not
    // shown.
    P.PtLoadBearingLength = -999;
    {
        Direct d(St, system);
        ShowWebBearingCalcs(d.out, 3, T, 0.1, P, M);
        const QList<Printed> lines = d.lines();
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(plain(lines[0].text), QStringLiteral("Concentrated Point Load Check_________________________________________"));
        EXPECT_EQ(plain(lines[1].text), QStringLiteral("Total point load at current location = ") + GetForceString(St, 12.5) + QStringLiteral(" kN"));
        EXPECT_EQ(plain(lines[2].text), QStringLiteral("To be transferred via a bolted or welded web cleat"));
    }
    // a stiffened web under a point load
    P.PtLoadBearingLength = 0;
    // The stiffened web has its own pair of limits. The smaller, 250, is adopted and 0.9 of it
    // gives 225. The text "2/75x10" is made of number, depth and thickness.
    W.WebStiffnerNeeded = true;
    W.NumWebStiff = 2;
    W.WebStiffDepth = 75;
    W.WebStifThick = 10;
    W.Rsy = 300;
    W.Rsb = 250;
    W.Rs = 250;
    {
        Direct d(St, system);
        ShowWebBearingCalcs(d.out, 3, T, 0.4, P, M);
        expectLines(d.lines(), {
            QStringLiteral("Web buckles under applied load, Web Stiffener Required."),
            QStringLiteral("Using a Web Stiffener of 2/75x10"),
            QStringLiteral("and according to Cl 5.14.1, RÈsyÈ = ") + GetForceString(St, 300) + QStringLiteral(" kN"),
            QStringLiteral("and according to Cl. 5.14.2, RÈdbÈ = ") + GetForceString(St, 250) + QStringLiteral(" kN"),
            QStringLiteral("Therefore with ÞfÞ = 0.9 gives RÈsÈ = ") + GetForceString(St, 225) + QStringLiteral(" kN"),
            QStringLiteral("Applied/Allowable = 0.40 <= 1.00  OK"),
        });
    }
    // permissible stress: no bearing length, but a bearing check was made
    r.BearLength = 0;
    // A zero length brings the note that no check was made, and the nonzero ratio brings the check
    // as well. The heading and support line therefore appear twice.
    r.BearingRatio[3] = 0.6;
    r.AllowBearingStress = 240;
    r.AdoptedBearingStress = 240;
    {
        Direct d(St, system);
        ShowSupportDetails(d.out, M, 2, 3, &r);
        expectLines(d.lines(), {
            QStringLiteral("Bearing Analysis ---"),
            QStringLiteral("Support Number 2, Load Comb.Case (3)"),
            QStringLiteral("No bearing check carried out at this point (bearing length set to 0)"),
            QStringLiteral("Bearing Analysis ---"),
            QStringLiteral("Support Number 2, Load Comb.Case (3)"),
            QStringLiteral("With a Bearing Length    = 0 mm"),
            QStringLiteral("According to Cl. 5.11.1, FÈpÈ = 0.75FÈyÈ =240 MPa"),
            QStringLiteral("Applied/Allowable = 0.60 <= 1.00  OK"),
        });
    }
}

// The section-block record of every section type from one property record
// (the constants halved by a thinner flange), the drawn width, and a zero
// record for a plate section or an unknown type.
TEST(SetBI, EverySectionType)
{
    // The dimensions have fractions on purpose, to show where they are kept and where they are
    // cut. Most drawn widths drop them, 200.7 to 200 and 90.4 to 90, while the purlin keeps 90.4.
    // The name begins with a small z, and Dim7 is still 1 for the purlin, so the case of the
    // letter does not matter.
    SECT_DATA d;
    d.SD_name = QStringLiteral("z200");
    d.SD_depth = 200.7;
    d.SD_width = 90.4;
    d.SD_d = 180;
    d.SD_Flange_thk = 4;
    d.SD_Web_thk = 3;
    d.sp1 = 11;
    struct Case { SteelType type; std::array<double, 7> dims; double width; };
    const Case cases[] = {
        {EA, {200.7, 4, 2, 3, 0, 0, 0}, 200},
        {UB, {200.7, 90.4, 4, 3, 5, 0, 90}, 90},
        {UC, {200.7, 90.4, 4, 3, 5, 0, 90}, 90},
        {TFB, {200.7, 90.4, 4, 3, 5, 0, 85}, 90},
        {CH, {200.7, 90.4, 3, 4, 0, 0, 0}, 90},
        {CHS, {200.7, 3, 0, 0, 0, 0, 0}, 200},
        {PR, {4, 200.7, 90.4, 90.4, 0, 15, 1}, 90.4},
        {RHS, {4, 90.4, 200.7, 0, 0, 0, 0}, 90},
        {SHS, {4, 200.7, 0, 0, 0, 0, 0}, 200},
        {IT, {200.7, 90.4, 4, 3, 7, 3, 90}, 90},
        {UA, {90.4, 200.7, 4, 2, 2, 0, 0}, 90},
        {MSF, {200.7, 90.4, 0, 0, 0, 0, 0}, -1},
        {LSB, {4, 3, 90.4, 200.7, 0, 0, 0}, 90},
        {TH, {4, 200.7, 90.4, 180, 11, 200.7 / 20, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        SectBlockRec r;
        r.Dim3 = 99; // every fill starts from a zero record
        // Starts at a value no section has. For the types that set no width it must still be there
        // afterwards, which the table writes as -1.
        double w = -1;
        SetBI(d, c.type, w, r);
        EXPECT_EQ(r.Type, c.type);
        EXPECT_EQ(r.Rotation, 0.0);
        const std::array<double, 7> got = {r.Dim1, r.Dim2, r.Dim3, r.Dim4, r.Dim5, r.Dim6, r.Dim7};
        for (int k = 0; k < 7; ++k)
            EXPECT_DOUBLE_EQ(got[std::size_t(k)], c.dims[std::size_t(k)]) << "Dim" << k + 1;
        EXPECT_DOUBLE_EQ(w, c.width);
    }
    // a flange thicker than the constants keeps them
    d.SD_Flange_thk = 12;
    // With the flange of 4 the angle had 2 and 3 in these places, and with 12 it has 5 and 3. A
    // flange of 4 is thinner than the 5, which gives way to half the flange, but not thinner than
    // the 3.
    SectBlockRec thick;
    double w = 0;
    SetBI(d, EA, w, thick);
    EXPECT_EQ(thick.Dim3, 5.0);
    EXPECT_EQ(thick.Dim4, 3.0);
    // For these types the whole record is cleared, so the 7 put in beforehand is gone, but the
    // width of the caller is left alone.
    for (SteelType t : {SP, NotDef}) {
        SectBlockRec r;
        r.Dim1 = 7;
        double width = 33;
        SetBI(d, t, width, r);
        EXPECT_EQ(r.Type, NotDef);
        EXPECT_EQ(r.Dim1, 0.0);
        EXPECT_EQ(r.Dim7, 0.0);
        EXPECT_EQ(width, 33);
    }
}

namespace {

// The position is that of the insert in the outer block, whereas the extents are in the
// coordinates of the inserted block itself. Add the two to find where a section really lies. The
// extents stay 0 if the named block does not exist.
struct DrawnSection {
    QString name;
    XYZRec at;
    double minX = 0, maxX = 0;
};

// The inserts of the outer block a drawing left in a DXF canvas, with the
// extents of the blocks they show.
QList<DrawnSection> drawnSections(TDXFCanvas& canvas, const QString& outer)
{
    // The list keeps the order in which the drawing added its inserts, and the tests index it by
    // that order. A missing outer block gives an empty list. Other entities in the block are
    // passed over.
    QList<DrawnSection> list;
    TDXFBlockObj* block = canvas.DXF().getBlock(outer);
    if (!block)
        return list;
    for (const auto& e : block->entities()) {
        auto* insert = dynamic_cast<TDXFInsertObj*>(e.get());
        if (!insert)
            continue;
        DrawnSection s;
        s.name = insert->BlockName;
        s.at = insert->InsertPos;
        if (TDXFBlockObj* shown = canvas.DXF().getBlock(insert->BlockName)) {
            // The extents are not valid until they have been worked out, so this call has to come
            // before they are read.
            shown->calcBoundingBox();
            s.minX = shown->MinExt.x;
            s.maxX = shown->MaxExt.x;
        }
        list << s;
    }
    return list;
}

} // namespace

// The member's sections: two back to back at x 0, the first mirrored;
// three side by side one width apart; plates of width 500 or of no width
// left out; an added section of a size the data does not hold skipped
// without widening the neutral axis.
TEST(DrawSteelCrossSection, SectionsPlatesAndAddedSections)
{
    const QString data = shippedData();
    TKelvracompData member;
    member.Putmat(u'S');
    TSteelRecord& s = member.GetSteelRecord();
    s.SectionName = QStringLiteral("Parallel Flange Channels");
    s.SectSize = QStringLiteral("200PFC");
    s.SectGrade = QStringLiteral("300PLUS");
    {
        TSteelProp two;
        ASSERT_TRUE(two.Load(data, s.SectionName, s.SectSize, s.SectGrade, 2, false));
        // A pair of these channels is flagged for mirroring, and the positions checked below
        // follow from that. Without the flag the sections would stand side by side, as the three
        // further down do.
        ASSERT_TRUE(two.GetFlip());
        TDXFCanvas canvas(800, 800);
        EXPECT_TRUE(DrawSteelCrossSection(&canvas, &canvas, nullptr, 0, false, QStringLiteral("B1"), data, member, two,
                                          QRect(0, 0, 400, 400)));
        const QList<DrawnSection> sections = drawnSections(canvas, QStringLiteral("_B1"));
        ASSERT_EQ(sections.size(), 2);
        EXPECT_EQ(sections[0].name, QStringLiteral("_B1_1"));
        EXPECT_EQ(sections[1].name, QStringLiteral("_B1_2"));
        for (const DrawnSection& d : sections)
            EXPECT_EQ(d.at.x, 0.0);
        // mirrored: the first lies left of the origin, the second right of it
        EXPECT_LT(sections[0].minX, -1.0);
        EXPECT_LE(sections[0].maxX, 0.001);
        EXPECT_GE(sections[1].minX, -0.001);
        EXPECT_GT(sections[1].maxX, 1.0);
    }
    TSteelProp three;
    ASSERT_TRUE(three.Load(data, s.SectionName, s.SectSize, s.SectGrade, 3, false));
    // Side by side sections are placed at multiples of the width in whole millimetres, so the
    // expected positions 0, w and 2w are taken from the truncated width and can be compared
    // exactly.
    const double w = RealToInt::truncToInt(three.GetSectProps().SD_width);
    // plates: one drawn, one of width 500, one of no width, one 500 deep
    const int plates[4][4] = {{-20, 200, 120, 10}, {0, 0, 500, 10}, {0, 0, 0, 10}, {0, 0, 100, 500}};
    // Each row holds x, y, width and depth, and the member stores them with the property first and
    // the plate second, both counted from 1. Of the four just the first is drawn: the others have
    // a width of 500, no width, or a depth of 500.
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 4; ++k)
            s.AdditionalSect[k][i] = plates[i - 1][k - 1];
    s.AdditionalSteelSect[1].SectionName = QStringLiteral("Universal Beams");
    s.AdditionalSteelSect[1].SectSize = QStringLiteral("999UB999");
    // A size that the data does not hold must be skipped altogether. Its distant position would
    // stretch the neutral axis beyond 5000 if it were still counted in the extents.
    s.AdditionalSteelSect[1].X = 5000;
    TDXFCanvas canvas(800, 800);
    DrawSteelCrossSection(&canvas, &canvas, nullptr, 0, true, QStringLiteral("B2"), data, member, three, QRect(0, 0, 400, 400));
    const QList<DrawnSection> sections = drawnSections(canvas, QStringLiteral("_B2"));
    QStringList names;
    for (const DrawnSection& d : sections)
        names << d.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("_B2_1"), QStringLiteral("_B2_2"), QStringLiteral("_B2_3"),
                                  QStringLiteral("B2MSF1"), QStringLiteral("NeutralAxis")}));
    ASSERT_EQ(sections.size(), 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sections[i].at.x, i * w);
    EXPECT_EQ(sections[3].at.x, -20);
    EXPECT_EQ(sections[3].at.y, 200);
    // the neutral axis spans the plate and the first section's width, 10 past each
    const double left = -20, right = std::max(three.GetSD_width(), 100.0);
    // The line starts 10 before the left edge, at -30. The plate ends at -20 + 120 = 100; if
    // nothing reaches further, the line ends at 110 and is 140 long.
    EXPECT_EQ(sections[4].at.x, left - 10);
    EXPECT_NEAR(sections[4].maxX - sections[4].minX, std::abs(right - left) + 20, 1e-9);
}

// A drawn section written as a DXF file is read by ezdxf with its blocks.
TEST(DrawSteelCrossSection, WrittenAsDxfAndReadByEzdxf)
{
    // The interpreter is looked for in /usr/bin alone, so one found elsewhere on the search path
    // is not used. Without it, or without the ezdxf module, the test is skipped and does not fail.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    probe.waitForFinished(30000);
    if (probe.exitCode() != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    TestFolder folder;
    TKelvracompData member;
    member.Putmat(u'S');
    TSteelProp prop;
    ASSERT_TRUE(prop.Load(shippedData(), QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"), QStringLiteral("300PLUS"), 2,
                          false));
    const QString file = folder.path() + QStringLiteral("section.dxf");
    {
        // The file is complete once save returns 0, and the reader starts after this scope has
        // closed.
        TDXFCanvas canvas(800, 800);
        DrawSteelCrossSection(&canvas, &canvas, nullptr, 0, true, QStringLiteral("L1"), shippedData(), member, prop,
                              QRect(0, 0, 300, 300));
        ASSERT_EQ(canvas.DXF().save(file), 0);
    }
    // The script prints one fact per line so that each can be checked by itself: the audit errors,
    // the inserts in the outer block with their x, the number of entities in both section blocks
    // and the inserts of the outer block in model space.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
outer = doc.blocks.get("_L1")
print("outer", outer is not None)
for e in outer:
    if e.dxftype() == "INSERT":
        print("insert", e.dxf.name, round(e.dxf.insert.x, 3))
for name in ("_L1_1", "_L1_2"):
    b = doc.blocks.get(name)
    print(name, sum(1 for e in b))
print("top", sum(1 for e in doc.modelspace() if e.dxftype() == "INSERT" and e.dxf.name == "_L1"))
)";
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), file});
    // The exit code means something only after the process has ended, so waiting is asserted
    // first.
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("errors 0"))) << out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("outer True")));
    EXPECT_TRUE(lines.contains(QStringLiteral("insert _L1_1 0.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("insert _L1_2 0.0")));
    // The neutral axis starts 10 left of the sections, which begin at 0. The name is compared
    // without regard to case.
    EXPECT_EQ(lines.filter(QStringLiteral("insert NeutralAxis -10.0"), Qt::CaseInsensitive).size(), 1) << out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("top 1"))) << out.toStdString();
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("_L1_"))) {
            // The text after the first blank is the number of entities. More than four shows that
            // an outline was written and not an empty block.
            EXPECT_GT(l.section(u' ', 1).toInt(), 4) << l.toStdString();
        }
    }
}

// The property columns of a UB and a LiteSteel beam: the values of all the
// sections, J in mm^4 and Iw in mm^6, and for a cold-formed section a blank
// line for Sxx and the two moduli about y.
TEST(DisplaySteelSectionNotes, PropertyColumns)
{
    TestFolder folder;
    TKelvraSystemData St(folder.path());
    struct Case { const char* section; const char* size; const char* grade; int n; };
    // The first case has two sections, so a property that should be multiplied by the number and
    // is not would differ from the expected text. The second takes the wording for cold-formed
    // sections.
    for (const Case& c : {Case{"Universal Beams", "310UB40.4", "300PLUS", 2}, Case{"LiteSteel Beams", "250x60x2.0LSB", "LSB", 1}}) {
        SCOPED_TRACE(c.size);
        TKelvracompData member;
        member.Putmat(u'S');
        TSteelRecord& s = member.GetSteelRecord();
        s.SectionName = QString::fromLatin1(c.section);
        s.SectSize = QString::fromLatin1(c.size);
        s.SectGrade = QString::fromLatin1(c.grade);
        s.NumberOf = c.n;
        TSteelProp p;
        ASSERT_TRUE(p.Load(shippedData(), s.SectionName, s.SectSize, s.SectGrade, c.n, false));
        PrintoutRecordingCanvas canvas;
        canvas.setFont(arial8());
        PrintLocRec at;
        at.TopX = 100;
        at.TopY = 100;
        KelvraResults2::TMemberPages pages;
        DisplaySteelSectionNotes(mct_Australia, canvas, nullptr, St, shippedData(), p, member, at, &pages);
        const QList<Printed> lines = printedLines(canvas);
        const bool cold = p.GetCurrentSteelTypeMark() == LSB;
        const int n = c.n;
        // Area, inertias and moduli are given for all sections together. The radii, J, Iw, E and
        // Fy in the list below are those of one section.
        QStringList first = {
            QStringLiteral("CSA = ") + GetAreaString(St, n * p.GetSD_csa()) + QStringLiteral(" mm^2^"),
            QStringLiteral("Ixx = ") + GetInertiaString(St, n * p.GetSD_Ixx() / 1e6) + QStringLiteral("x10^6^ mm^4^"),
            QStringLiteral("Zxx = ") + GetInertiaString(St, n * p.GetSD_Zxx() / 1000) + QStringLiteral("x10^3^ mm^3^"),
        };
        // The blank line keeps the rows in place where a cold-formed section has no plastic
        // modulus to show.
        if (cold)
            first << QStringLiteral(" ");
        else
            first << QStringLiteral("Sxx = ") + GetInertiaString(St, n * p.GetSD_Sxx() / 1000) + QStringLiteral("x10^3^ mm^3^");
        first << QStringLiteral("Rxx = ") + GetDistanceString(St, p.GetSD_Rxx()) + QStringLiteral(" mm")
              << QStringLiteral("J = ") + GetInertiaString(St, p.GetSD_Jxy() / 1000) + QStringLiteral("x10^3^ mm^4^")
              << QStringLiteral("Iw = ") + GetInertiaString(St, p.GetSD_Iw() / 1e9) + QStringLiteral("x10^9^ mm^6^")
              << QStringLiteral("E = ") + GetStressString(St, p.Getsd_ymod()) + QStringLiteral(" MPa")
              << QStringLiteral("Iyy = ") + GetInertiaString(St, n * p.GetSD_Iyy() / 1e6) + QStringLiteral("x10^6^ mm^4^")
              << (cold ? QStringLiteral("ZyyL = ") + GetInertiaString(St, n * p.GetSD_ZyyL() / 1000)
                       : QStringLiteral("Zyy = ") + GetInertiaString(St, n * p.GetSD_Zyy() / 1000))
                    + QStringLiteral("x10^3^ mm^3^")
              << (cold ? QStringLiteral("ZyyR = ") + GetInertiaString(St, n * p.GetSD_ZyyR() / 1000)
                       : QStringLiteral("Syy = ") + GetInertiaString(St, n * p.GetSD_Syy() / 1000))
                    + QStringLiteral("x10^3^ mm^3^")
              << QStringLiteral("Ryy = ") + GetDistanceString(St, p.GetSD_ryy()) + QStringLiteral(" mm")
              << QStringLiteral("Fy = ") + GetStressString(St, p.GetGradeValues()) + QStringLiteral(" MPa");
        // The whole column is compared in order, so a property moved to another row fails here.
        expectLines(lines, first);
        EXPECT_EQ(countWith(lines, QStringLiteral("Section Properties")), 2);
        // the caller's position goes below the drawing box and the columns
        EXPECT_GE(at.TopY, 100 + NewKelvraGraf::SetPixelValue(350, 300));
        // the superscripts of the units are closed: "mm" is not raised with the exponent
        for (const auto& t : canvas.texts) {
            if (t.text.contains(QStringLiteral("mm"))) {
                EXPECT_FALSE(t.text.startsWith(u'3') || t.text.startsWith(u'4') || t.text.startsWith(u'6')) << t.text.toStdString();
            }
        }
    }
}

// The restraint lines on small records: a segment unrestrained at one end
// cites Table 5.6.2 and checks the cantilever capacity, adopting it when it
// is the smaller; an adopted capacity equal to the formula within the
// tolerance prints no "but Mb > Ms" line, one beyond it does; full lateral
// restraint prints the capacity alone; a CHS without a tabulated modulus
// prints only the modulus heading.
TEST(SteelLimitStateBlocks, RestraintCases)
{
    // One set of records is changed from case to case: first a segment unrestrained at one end,
    // then a user-defined factor, then full restraint, then a tube without a modulus. Changes stay
    // in force for the cases that follow.
    TestFolder folder;
    TKelvraSystemData St(folder.path());
    TSystemData system;
    TMemData M;
    M.Axis = LA_Xaxis_;
    M.PhiMoment = 0.9;
    TSteelData T;
    T.SteelTypeMark = UB;
    PointRec P;
    TSteelProperties4100& S = P.SteelData4100.emplace();
    // The letters stand for the two ends of the segment, and the U takes the branch for an end
    // without restraint.
    S.RestraintStr = QStringLiteral("FU");
    S.Kt = 1.1;
    S.Kl = 1.4;
    S.Kr = 1;
    S.Le = 3000;
    S.Om = 1.25;
    S.Os = 0.6;
    S.Ms = 100;
    // The values fit each other: 1.25 x 0.6 x 100 = 75 from the first formula and 0.5 x 100 = 50
    // from the cantilever check. As 50 is less than 75, the line ends with "ADOPT".
    S.Mb_oh1 = 75;
    S.Mob = 40;
    S.Osoh = 0.5;
    S.Mb_oh2 = 50;
    S.LBatLoc = 0;
    // A relative excess of 1e-8 over the 75 is rounding and must not be taken for a capped
    // capacity, so the "but" line is expected to be absent. The factored moment is printed from
    // this value.
    P.Mb = 1.25 * 0.6 * 100 * (1 + 1e-8);
    {
        Direct d(St, system);
        ShowRestraintCalcs(d.out, S, T, M, P);
        const QList<Printed> lines = d.lines();
        EXPECT_NE(lineWith(lines, QStringLiteral("With left restraint location = 0 and no restraint at the RHE")), nullptr);
        EXPECT_NE(lineWith(lines, QStringLiteral("Moment Modification factor ÞaÞÈmÈ = 1.25 (Table 5.6.2)")), nullptr);
        EXPECT_EQ(countWith(lines, QStringLiteral("but MÈbÈ > MÈsÈ")), 0);
        expectLines(lines, {
            QStringLiteral("Since segment is unrestrainted at one end, check MÈbÈ according to cl. 5.6.2 (ii)"),
            QStringLiteral("With MÈobÈ = ") + GetMomentString(St, 40) + QStringLiteral(" kN.m gives ÞaÞÈsÈ = 0.50"),
            QStringLiteral("Þ\\Þ MÈbÈ' = ") + GetMomentString(St, 50) + QStringLiteral(" kN.m  <  MÈbÈ Þ\\Þ ADOPT"),
            QStringLiteral("With ÞfÞ = 0.9 Gives an Factored Allowable Moment = ") + GetMomentString(St, 0.9 * P.Mb) + QStringLiteral(" kN.m"),
        });
        EXPECT_NE(lineWith(lines, QStringLiteral("( from AS4100,Table 5.6.3(1))")), nullptr);
    }
    // Now the adopted capacity of 100 differs clearly from the 75 of the formula, and the line
    // with the replaced value has to appear once.
    P.Mb = 100;
    // A twist factor set by the user takes the place of the 1.1 in the record, and the line then
    // says so instead of naming the table.
    T.OverRideKt = 1.2;
    {
        Direct d(St, system);
        ShowRestraintCalcs(d.out, S, T, M, P);
        const QList<Printed> lines = d.lines();
        EXPECT_EQ(countWith(lines, QStringLiteral("but MÈbÈ > MÈsÈ, Þ\\Þ MÈbÈ = ") + GetMomentString(St, 100)), 1);
        EXPECT_NE(lineWith(lines, QStringLiteral("Twist Restraint kÈtÈ := 1.20 (user defined)")), nullptr);
    }
    // Full restraint needs no segment data. The location and moment factor lines disappear, and
    // 0.9 x 100 gives the 90 printed as the factored moment.
    S.FLR = true;
    S.RestraintStr = QStringLiteral("FF");
    {
        Direct d(St, system);
        ShowRestraintCalcs(d.out, S, T, M, P);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Now according to Cl. 5.3.2.4, using ÞbÞÈmÈ = 0.0, the section has Full Lateral Restraints"),
            QStringLiteral("Allowable Capacity, MÈbÈ = ") + GetMomentString(St, 100) + QStringLiteral(" kN.m"),
            QStringLiteral("With ÞfÞ = 0.9 Gives an Factored Allowable Moment = ") + GetMomentString(St, 90) + QStringLiteral(" kN.m"),
        });
        EXPECT_EQ(lineWith(lines, QStringLiteral("restraint location")), nullptr);
        EXPECT_EQ(lineWith(lines, QStringLiteral("Moment Modification")), nullptr);
    }
    T.SteelTypeMark = CHS;
    // Without a tabulated modulus the heading of the calculation is printed, directly followed by
    // the section capacity. The segment is still marked as fully restrained from the case before.
    T.SD_Zexx = 0;
    {
        TDynamicLoadData loads;
        VariablesArray design{};
        Direct d(St, system);
        ShowLSMomentDetails(d.out, 1, design, loads, false, M, 1, T, P);
        const QList<Printed> lines = d.lines();
        expectLines(lines, {
            QStringLiteral("Calculation of effective section modulas, ZÈeÈ :"),
            QStringLiteral("Member section capacity, MÈsÈ = ") + GetMomentString(St, 100) + QStringLiteral(" kN.m (Cl. 5.2.1)"),
        });
    }
}

// A zero design action prints the actions list and moves one line down;
// the blocks of other kinds print anyway.
TEST(DrawSteelActionDetails, ZeroActionMovesOneLineDown)
{
    SteelMember m("Universal Beams", "310UB40.4", "300PLUS", true, "4000", {beamLoad("A", "U", "2")});
    m.calculate();
    if (HasFatalFailure())
        return;
    const PointRec& P = *m.at(1, 2000);
    // The member has no axial load, so the axial action at mid-span is zero.
    Block b(m, Axial, 1, &P);
    PrintoutRecordingCanvas list;
    list.setFont(arial8());
    PrintLocRec at;
    at.TopX = 100;
    at.TopY = 100;
    bool heading = false;
    // The list of actions is printed once more by itself on a second canvas from the same starting
    // position. Its end serves as the yardstick: the block must stop one text height below it and
    // have written no further text.
    const double v = KelvraCompTimberResults::DrawActionsList(list, nullptr, at, *m.settings, heading, nullptr, m.loads(), false, true,
                                                              *m.calc.GetPcontSpans_(1), m.md(), u'S', 1.0, nullptr, &P, 0, 1,
                                                              Axial, 1);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(b.at.TopY, at.TopY + NewKelvraGraf::GetMyTextHeight(list, QStringLiteral("H")));
    EXPECT_EQ(b.canvas.texts.size(), list.texts.size());
    // Bearing is not tied to an action list, so a zero action must not suppress it.
    Block c(m, LatBearing, 1, &m.points(1).front(), 1);
    EXPECT_NE(lineWith(c.lines, QStringLiteral("Support Bearing Check")), nullptr) << "printed without an action list";
}

namespace {

// Returns just what the program wrote to its standard output. A program that cannot be started
// gives an empty text, so the checks on the text fail.
QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// A UB lintel and a LiteSteel beam printed through the page driver to a
// PDF: pdftotext finds the section properties, the verdict line and the
// clause of each block; and each block ends at the same line on the
// measuring canvas as on the PDF page.
TEST(PrintDetailedCalcs, SteelMembersToPdf)
{
    // Laying out text with Qt fonts needs a running application object, so this comes before any
    // document is made.
    ensureGuiApp();
    struct Case { const char* section; const char* size; const char* grade; bool ls; QStringList clauses; };
    const Case cases[] = {
        {"Universal Beams", "310UB40.4", "300PLUS", true,
         {QStringLiteral("Therefore according to Cl. 5.11.4 AS4100"), QStringLiteral("(Cl. 5.2.1)"),
          QStringLiteral("Cl. 5.3.2.4"), QStringLiteral("Deflection Limit")}},
        {"LiteSteel Beams", "250x60x2.0LSB", "LSB", true,
         {QStringLiteral("Using Cl. 3.3.4 of AS/NZS 4600"), QStringLiteral("and using Clauses 3.3.1 & 3.3.3.3 of AS/NZS 4600"),
          QStringLiteral("Deflection Limit")}},
        {"Universal Beams", "310UB40.4", "300PLUS", false,
         {QStringLiteral("Eqn. 5.10.2(1) AS1250"), QStringLiteral("From Cl. 5.5 AS1250 :"), QStringLiteral("Deflection Limit")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SCOPED_TRACE(c.ls);
        SteelMember m(c.section, c.size, c.grade, c.ls, "3000",
                      {beamLoad("A", "U", "1.5"), beamLoad("2", "U", "2"), beamLoad("2", "P", "3", "1200")});
        m.comp.PutDescription(QStringLiteral("Lintel over garage"));
        m.calculate();
        if (HasFatalFailure())
            return;
        KelvraResults2::TMemberPages pages;
        FillMemberPages(pages);
        CalcsPrinting printing;
        printing.member = &m.comp;
        printing.calc = &m.calc;
        printing.settings = m.settings.get();
        printing.system = &m.system;
        printing.steel = &m.prop;
        printing.dataFolder = m.data;
        printing.programFolder = m.folder.path();
        printing.pages = &pages;
        // Just the combinations that carry loads are printed, and an empty list would make the
        // text checks below meaningless.
        const QList<int> combinations = printing.loadedCombinations();
        ASSERT_FALSE(combinations.isEmpty());
        const QString file = m.folder.path() + QStringLiteral("steel.pdf");
        {
            // The document lives in a scope of its own so that it is closed and complete on disk
            // before pdftotext opens it.
            KXPdfDocument pdf(file);
            printing.print(pdf, combinations);
            ASSERT_TRUE(pdf.close());
        }
        const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Mark : S1"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Section Properties")));
        if (c.ls) {
            EXPECT_TRUE(text.contains(QStringLiteral("LIMIT STATE DESIGN")));
            // The number is matched by a pattern because it depends on the design. Several blanks
            // are allowed before "OK", since the layout mode of pdftotext spaces words by their
            // position on the page.
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Applied/Allowable = [0-9.]+ <= 1.00 +OK"))))
                << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("PERMISSABLE STRESS DESIGN")));
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Stress Ratio = [0-9.]+ < 1.00 +\\.\\.\\. OK"))))
                << text.toStdString();
        }
        for (const QString& clause : c.clauses)
            EXPECT_TRUE(text.contains(clause)) << clause.toStdString() << "\n" << text.toStdString();

        // the measuring pass and the real one of every block end alike
        KXFont fontRec;
        m.settings->GetFontRec(fontRec);
        QFont font = KXFontMap::toQFont(fontRec);
        font.setPointSize(7);
        // The measuring canvas paints on a tiny image that just has to have the resolution of the
        // PDF. Dots per metre are dots per inch divided by 0.0254, so 300 dpi would be 11811. With
        // another resolution the same point size would give other text heights, and the comparison
        // below would be lost.
        QImage device(8, 8, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(KXPdfDocument::DefaultResolution / 0.0254));
        device.setDotsPerMeterY(qRound(KXPdfDocument::DefaultResolution / 0.0254));
        KXPainterCanvas measure(&device);
        measure.setFont(font);
        KXPdfDocument pdf(m.folder.path() + QStringLiteral("blocks.pdf"));
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, fontRec);
        page.setFont(font);
        KelvraResults2::TDetailedCalcsInput in;
        in.Settings = m.settings.get();
        in.SystemData = &m.system;
        in.SteelProp = &m.prop;
        in.CalcData = &m.calc;
        in.Member = &m.comp;
        in.DataFolder = m.data;
        in.LC = combinations.last();
        in.Pages = &pages;
        in.Device = u'P';
        in.PDF = &pdf;
        const PointRec* first = &m.points(in.LC).front();
        for (ActType kind : {Axial, Shear, Moment, Deflect, Combined, LatBearing}) {
            SCOPED_TRACE(int(kind));
            // The two contexts differ in the canvas and in the document: the measuring one has no
            // PDF. Everything else is shared, including the point and the starting position.
            KelvraResults2::TPageContext trialCtx{in, &measure, nullptr, first, nullptr};
            KelvraResults2::TPageContext realCtx{in, &page, &pdf, first, nullptr};
            PrintLocRec trial, real;
            trial.TopX = real.TopX = 1300;
            trial.TopY = real.TopY = 400;
            // Bearing needs a support, and the first point belongs to support 1.
            const int support = kind == LatBearing ? 1 : 0;
            DrawSteelActionDetails(trialCtx, measure, nullptr, kind, support, trial);
            DrawSteelActionDetails(realCtx, page, &pdf, kind, support, real);
            // If the two ended apart, a height taken on the measuring canvas would be wrong for
            // the page. The second check makes sure that the block has moved down at all, so that
            // two blocks printing nothing cannot pass.
            EXPECT_EQ(trial.TopY, real.TopY);
            EXPECT_GT(real.TopY, 400);
        }
        ASSERT_TRUE(pdf.close());
    }
}


// The AS 1250 shear, bending and combined blocks of a UB and an equal angle
// from the engine: the stored stresses and equation texts, and the applied
// bending stress M/Z worked out again with M = wL^2/8 at mid-span.
TEST(SteelPermissibleBlocks, ShearBendingAndCombinedFromTheEngine)
{
    struct Case { const char* section; const char* size; };
    for (const Case& c : {Case{"Universal Beams", "310UB40.4"}, Case{"Equal Angles", "75x75x6EA"}}) {
        SCOPED_TRACE(c.size);
        SteelMember m(c.section, c.size, "300PLUS", false, "4000", {beamLoad("A", "U", "0.5")});
        m.calculate();
        if (HasFatalFailure())
            return;
        const TKelvraSystemData& St = *m.settings;
        bool error = false;
        // The factor of the dead load in combination 1 is asked from the engine, because the
        // printed stress belongs to the factored load.
        const double f = m.loads().GetCF(1, 1, m.md().DesStr1.toQString(), error);
        PointRec& mid = *m.at(1, 2000);
        {
            Block b(m, Moment, 1, &mid);
            // For w = 0.5 kN/m and L = 4 m the moment is 0.5 x 16 / 8 = 1 kN.m, times the factor.
            // Multiplied by 1e6 it is in N.mm and gives MPa when divided by the modulus in mm^3.
            const double M = f * 0.5 * 4 * 4 / 8;
            const TSteelProperties& E = *mid.SteelData;
            QStringList lines = {
                QStringLiteral("Applied Bending Stress (X-Axis) =") + GetStressString(St, M * 1e6 / m.prop.GetSD_Zxx()) + QStringLiteral("MPa"),
            };
            // The number of the bending equation decides which lines appear. Equations 8 and 9
            // bring the coefficients and the buckling stress, 11 the flange ratio, and 3 and 8 to
            // 11 the allowable stress. The expected list follows the same choice, so the test
            // works for whichever equation the engine picked.
            const int e = E.EqnArray[1];
            if (e == 8 || e == 9)
                lines << QStringLiteral("From Cl. 5.5 AS1250 :")
                      << QStringLiteral("KÈ1È = ") + dp(E.K1, 1) + QStringLiteral(", KÈ2È = ") + dp(E.K2, 1) + QStringLiteral(", A = ")
                             + dp(E.A, 2) + QStringLiteral(", B = ") + dp(E.B, 2) + QStringLiteral(", cÈ1È = ") + dp(E.C1, 2)
                             + QStringLiteral(" and cÈ2È = ") + dp(E.C2, 2)
                      << QStringLiteral("Gives FÈobÈ = ") + GetStressString(St, E.Fob_) + QStringLiteral(" MPa, Eqn. 5.5 AS1250");
            if (e == 11)
                lines << QStringLiteral("With bÈ1È/TÈ1È = ") + dp(E.B1, 2);
            if (e == 3 || (e >= 8 && e <= 11))
                lines << QStringLiteral("Allowable Bending stress = ") + GetStressString(St, mid.AllowWS[1].F_t) + QStringLiteral(" MPa, ")
                             + KELVRAsdes::SteelEqnText[std::size_t(e)].toString();
            const double v = StressRatio(mid, Moment, 1);
            lines << QStringLiteral("Stress Ratio = ") + GetStress_ratioString(St, v)
                    + (v < 1 ? QStringLiteral(" < 1.00 ... OK") : QStringLiteral(" > 1.00 .. BENDING FAILURE"));
            expectLines(b.lines, lines);
        }
        {
            // Shear is critical at another place than bending, so its point is looked up
            // separately while the block finds it by itself.
            const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Shear].location_));
            Block b(m, Shear);
            expectLines(b.lines, {
                QStringLiteral("Shear Area = ") + GetAreaString(St, P.SteelData->Shear_area) + QStringLiteral(" mm^2^"),
                QStringLiteral("Applied Shear = ") + GetStressString(St, P.AllowWS[1].G_mod) + QStringLiteral(" MPa"),
                QStringLiteral("Allowable Shear stress = ") + GetStressString(St, P.AllowWS[1].Y_mod) + QStringLiteral(" MPa, ")
                    + KELVRAsdes::SteelEqnText[P.SteelData->EqnArray[6]].toString(),
                QStringLiteral("Stress Ratio = ") + GetStress_ratioString(St, StressRatio(P, Shear, 1)) + QStringLiteral(" < 1.00 ... OK"),
            });
        }
        {
            Block b(m, Combined, 1, &mid);
            ASSERT_FALSE(b.lines.isEmpty());
            // The heading must come first here, and the equation named must be the one stored for
            // the combined check.
            EXPECT_EQ(plain(b.lines.first().text), QStringLiteral("Combined Action Details"));
            EXPECT_NE(lineWith(b.lines, QStringLiteral("Check combined stresses to ")
                                            + KELVRAsdes::SteelEqnText[mid.SteelData->EqnArray[9]].toString()),
                      nullptr);
        }
    }
}

// The AS 1250 biaxial block of a UB loaded about both axes: the X point's
// ratio for the paired combination against the allowable.
TEST(SteelPermissibleBlocks, Biaxial)
{
    SteelMember m("Universal Beams", "310UB40.4", "300PLUS", false, "4000", {beamLoad("A", "U", "2")});
    loadAboutY(m, {beamLoad("A", "U", "0.5")});
    m.calculate();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(m.y);
    PointRec& P = *m.at(1, 2000);
    // The pair of axes has one common ratio, stored with the point about X. It has to be above
    // zero, or the comparison would not show that the two axes were combined.
    const double v = StressRatio(P, BiAxial, 1);
    ASSERT_GT(v, 0.0);
    Direct d(*m.settings, m.system);
    ShowBiaxialDetails(d.out, true, m.calc, m.md(), 1, P);
    const QList<Printed> lines = d.lines();
    expectLines(lines, {
        QStringLiteral("Critical Location at 2000mm from the LHE"),
        QStringLiteral("Check Bi-axial bending to AS1250 eqn. 8.3.3"),
        QStringLiteral("fÈbcxÈ/FÈbcxÈ + fÈbcyÈ/FÈbcyÈ <= 1"),
        GetStress_ratioString(*m.settings, v) + QStringLiteral(" <= 1.00  OK"),
    });
    EXPECT_EQ(lines.last().colour, Green);
}

// A combination with a system factor on shear prints the modified
// capacity SF x phi Vv after the capacity line.
TEST(SteelLimitStateBlocks, SystemFactorLine)
{
    SteelMember m("Universal Beams", "310UB40.4", "300PLUS", true, "4000", {beamLoad("A", "U", "2")});
    m.calculate();
    if (HasFatalFailure())
        return;
    // The factor is added after the calculation, so the engine's capacities are unchanged and just
    // the printing reacts to it. With 0.85 the allowable shear becomes 0.85 x 0.9 Vv.
    m.loads().PutSFstr(1, QStringLiteral("LS1"), QStringLiteral("0.85"));
    m.loads().PutSFcheck(1, Fshear, true);
    Block b(m, Shear);
    const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Shear].location_));
    const double phiVv = 0.9 * P.SteelData4100->Vv;
    expectLines(b.lines, {
        QStringLiteral("With ÞfÞ = 0.9 Gives an Allowable Shear = ") + GetForceString(*m.settings, phiVv) + QStringLiteral(" kN"),
        QStringLiteral("Modify allowable by sys fact of 0.85, gives an Allowable Force = ")
            + GetForceString(*m.settings, 0.85 * phiVv) + QStringLiteral(" kN"),
    });
    // With the check for shear switched off the factor is still stored, but its line must
    // disappear.
    m.loads().PutSFcheck(1, Fshear, false);
    Block none(m, Shear);
    EXPECT_EQ(lineWith(none.lines, QStringLiteral("Modify allowable")), nullptr);
}

// A LiteSteel beam bent about both axes to AS/NZS 4600: the biaxial lines
// from the X point's records and the moment ratios of both axes; bent
// about Y it is taken as fully restrained.
TEST(SteelLimitStateBlocks, LiteSteelBiaxialAs4600)
{
    SteelMember m("LiteSteel Beams", "250x60x2.0LSB", "LSB", true, "3000", {beamLoad("A", "U", "1")});
    loadAboutY(m, {beamLoad("A", "U", "0.1")});
    m.calculate();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(m.y);
    PointRec* P = m.at(1, 1500);
    PointRec* Q = nullptr;
    for (PointRec& q : *m.calc.GetYPNStartLoc_(1))
        if (q.dist == P->dist)
            Q = &q;
    ASSERT_NE(Q, nullptr);
    const TLSBaxialResultsRecord& A = *P->LSBAxialResultsRecord;
    // As in compression alone, the larger ratio of the two axes chooses the equation. The
    // assertion keeps the test on the single equation for ratios up to 0.15; a larger force would
    // print two equations and the list below would not fit.
    const double r = std::max(A.N_PhiN[LA_Xaxis_], A.N_PhiN[LA_Yaxis_]);
    ASSERT_LE(r, 0.15);
    Direct d(*m.settings, m.system);
    ShowLSBiaxialDetails(d.out, false, totalAt(m, Axial, 1, *P, false), m.calc, 1, m.md(), m.sd(), 1, Q, P);
    const TSteelProperties4100& S = *P->SteelData4100;
    // The terms of the sum come from three places: the force ratio, the moment ratio of the X
    // point and that of the Y point. The total is read from the stored result of the X point,
    // which also gives the verdict.
    expectLines(d.lines(), {
        QStringLiteral("BiAxial Results"),
        QStringLiteral("For combined BiAxial Bending and Axial Compression, In Plane Capacity,  AS/NZS 4600 Cl. 3.5"),
        QStringLiteral("With NÈcxÈ = ") + dp(S.Ncx, 2) + QStringLiteral(" and NÈcyÈ = ") + dp(S.Ncy, 2),
        QStringLiteral("Gives NÈcÈ = ") + dp(std::min(S.Ncx, S.Ncy), 2) + QStringLiteral(" (Min of NÈcxÈ and NÈcyÈ)"),
        QStringLiteral("With N*/ÞfÞNÈcÈ <= 0.15, check following"),
        QStringLiteral("N*/ÞfÞNÈcÈ + MÈxÈ/ÞfÞMÈbxÈ + MÈyÈ/ÞfÞMÈbyÈ <= 1.0                          - AS/NZS4600 Cl 3.5.1(3)"),
        dp(r, 2) + QStringLiteral(" + ") + dp(StressRatio(*P, Moment, 1), 2) + QStringLiteral(" + ") + dp(StressRatio(*Q, Moment, 1), 2)
            + QStringLiteral(" = ") + dp(A.BiAxialRec[1], 2),
        QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(*m.settings, A.BiAxialRec[1])
            + (A.BiAxialRec[1] <= 1 ? QStringLiteral(" <= 1.00  OK") : QStringLiteral(" > 1.00 Failed Section Capacity")),
    });
    // The printing is repeated with the loads, member data, section data and point of the Y axis.
    // A mixture of the two axes would give figures that belong to neither.
    TMemData aboutY = *m.calc.GetYPMDta();
    Direct y(*m.settings, m.system);
    ShowLSMomentDetails(y.out, 2, m.calc.RazadoDozOesignVals, *m.calc.GetYDynamicLoadData(), false, aboutY, 1, *m.calc.GetYPSDta(), *Q);
    expectLines(y.lines(), {
        QStringLiteral("with Full Lateral Restraint deemed to exist, use effective section capacity"),
        QStringLiteral("Therefore,  critical moment MÈcÈ = ") + dp(Q->SteelData4100->LSB_Mc, 2) + QStringLiteral(" kNm"),
    });
}

// An added section flipped about its insertion point widens the extents to
// its left; every insert takes minus the member's rotation.
TEST(DrawSteelCrossSection, FlippedAddedSectionAndRotation)
{
    const QString data = shippedData();
    TKelvracompData member;
    member.Putmat(u'S');
    TSteelRecord& s = member.GetSteelRecord();
    // The second of the additional places is used and the first left empty, and the block name
    // carries the number of the place, not a running count.
    s.AdditionalSteelSect[2].SectionName = QStringLiteral("Parallel Flange Channels");
    s.AdditionalSteelSect[2].SectSize = QStringLiteral("150PFC");
    s.AdditionalSteelSect[2].X = -40;
    s.AdditionalSteelSect[2].Y = 310;
    s.AdditionalSteelSect[2].Flip = 1;
    // The properties are read separately to get the width for the expected extents, and the
    // assertion makes sure that the size exists in the data.
    const SECT_DATA added = KelvraCompSteel::GetSteelSizeProperties(data, QStringLiteral("Parallel Flange Channels"), QStringLiteral("150PFC"));
    ASSERT_GT(added.SD_csa, 0.0);
    TSteelProp prop;
    ASSERT_TRUE(prop.Load(data, QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"), QStringLiteral("300PLUS"), 1, false));
    TDXFCanvas canvas(800, 800);
    DrawSteelCrossSection(&canvas, &canvas, nullptr, 90, true, QStringLiteral("R"), data, member, prop, QRect(0, 0, 400, 400));
    const QList<DrawnSection> sections = drawnSections(canvas, QStringLiteral("_R"));
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[1].name, QStringLiteral("RAdd_Sect2"));
    EXPECT_EQ(sections[1].at.x, -40);
    EXPECT_EQ(sections[1].at.y, 310);
    // Flipped about its insertion point at -40, the section reaches to the left by its full width.
    // Unflipped it would start at -40, and the neutral axis would be shorter by that width.
    const double left = -40 - added.SD_width;
    const double right = prop.GetSD_width();
    EXPECT_EQ(sections[2].at.x, left - 10);
    EXPECT_NEAR(sections[2].maxX - sections[2].minX, right - left + 20, 1e-9);
    const TDXFBlockObj* outer = canvas.DXF().getBlock(QStringLiteral("_R"));
    // The cast to a reference throws if an entity is anything but an insert, so the loop also
    // proves that the outer block holds nothing else. A rotation of 90 has to arrive as -90 on
    // each insert, the neutral axis included.
    for (const auto& e : outer->entities())
        EXPECT_EQ(dynamic_cast<const TDXFInsertObj&>(*e).angle, -90.0);
}

// The preview of one section: one block "_test_1" at the origin in the
// outer block "_test"; a plate section draws nothing and leaves no outer
// block behind.
TEST(DrawSingleSteelCrossSection, OneSectionOrNone)
{
    const SECT_DATA d = KelvraCompSteel::GetSteelSizeProperties(shippedData(), QStringLiteral("Square Hollow Sections"),
                                                                QStringLiteral("100x100x4.0SHS"));
    ASSERT_GT(d.SD_csa, 0.0);
    {
        TDXFCanvas canvas(400, 400);
        // No member and no loaded section are needed; the type and one property record are enough,
        // which lets a size be shown before it is chosen.
        EXPECT_TRUE(DrawSingleSteelCrossSection(&canvas, &canvas, SHS, d, QRect(0, 0, 200, 200), nullptr));
        const QList<DrawnSection> sections = drawnSections(canvas, QStringLiteral("_test"));
        ASSERT_EQ(sections.size(), 1);
        EXPECT_EQ(sections[0].name, QStringLiteral("_test_1"));
        EXPECT_EQ(sections[0].at.x, 0.0);
        EXPECT_NEAR(sections[0].maxX - sections[0].minX, d.SD_depth, 1e-9);
    }
    TDXFCanvas canvas(400, 400);
    // The call reports success although nothing was drawn, so the return value does not tell
    // whether there is a picture. The missing outer block does.
    EXPECT_TRUE(DrawSingleSteelCrossSection(&canvas, &canvas, SP, d, QRect(0, 0, 200, 200), nullptr));
    EXPECT_EQ(canvas.DXF().getBlock(QStringLiteral("_test")), nullptr);
}

// The AS 4100 bending block of a channel, a square and a circular hollow
// section and an angle under the same load: the modulus and capacity
// lines, full lateral restraint where the engine found it (the capacity
// line alone), and the verdict in green or red as the ratio is within the
// allowable or beyond it.
TEST(SteelLimitStateBlocks, BendingBySectionType)
{
    // These sections differ in how easily they twist, so that under the same load the engine may
    // find full lateral restraint for one and not for another. The test follows the engine's
    // finding and asserts neither outcome.
    struct Case { const char* section; const char* size; const char* grade; };
    const Case cases[] = {
        {"Parallel Flange Channels", "200PFC", "300PLUS"},
        {"Square Hollow Sections", "100x100x4.0SHS", "C350L0"},
        {"Circular Hollow Sections", "101.6x3.2CHS", "C350L0"},
        {"Equal Angles", "75x75x6EA", "300PLUS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SteelMember m(c.section, c.size, c.grade, true, "4000", {beamLoad("A", "U", "1.5")});
        m.calculate();
        if (HasFatalFailure())
            return;
        Block b(m, Moment);
        const PointRec& P = *m.at(1, std::abs(m.calc.GetXTDes_CritResults()->SV[Moment].location_));
        const TSteelProperties4100& S = *P.SteelData4100;
        const TKelvraSystemData& St = *m.settings;
        // A tabulated modulus is required because the expected lines begin with it; a section
        // without one prints a calculation heading instead.
        ASSERT_NE(m.sd().SD_Zexx, 0.0);
        expectLines(b.lines, {
            QStringLiteral("X-Axis ZÈeÈ = ") + GetInertiaString(St, m.sd().SD_Zexx) + QStringLiteral(" mm^3^"),
            QStringLiteral("Member section capacity, MÈsÈ = ") + GetMomentString(St, S.Ms) + QStringLiteral(" kN.m (Cl. 5.2.1)"),
        });
        // AS 4100 5.2.1: Ms = fy Ze
        EXPECT_NEAR(S.Ms, m.sd().SD_fyld * m.sd().SD_Zexx / 1e6, 1e-9 * S.Ms);
        if (S.FLR) {
            expectLines(b.lines, {
                QStringLiteral("Now according to Cl. 5.3.2.4, using ÞbÞÈmÈ = ") + dp(S.Betam, 1)
                    + QStringLiteral(", the section has Full Lateral Restraints"),
                QStringLiteral("Allowable Capacity, MÈbÈ = ") + GetMomentString(St, P.Mb) + QStringLiteral(" kN.m"),
                QStringLiteral("With ÞfÞ = 0.9 Gives an Factored Allowable Moment = ") + GetMomentString(St, 0.9 * P.Mb) + QStringLiteral(" kN.m"),
            });
            EXPECT_EQ(lineWith(b.lines, QStringLiteral("Moment Modification")), nullptr);
        } else {
            // Without full restraint the capacity comes from the buckling formula, and the line
            // shows its uncapped value and not the adopted one.
            EXPECT_NE(lineWith(b.lines, QStringLiteral("Now solving eqn. 5.6.1.1(1), MÈbÈ = ") + GetMomentString(St, S.Mb_oh1)), nullptr);
        }
        // The verdict may fall either way for these sizes, so both wording and colour are derived
        // from the ratio, with exactly 1 counted as a pass.
        const double ratio = StressRatio(P, Moment, 1);
        const QString verdict = QStringLiteral("Applied/Allowable = ") + GetStress_ratioString(St, ratio)
            + (ratio <= 1 ? QStringLiteral(" <= 1.00  OK") : QStringLiteral(" > 1.00 Failed Section Capacity"));
        const Printed* v = lineWith(b.lines, verdict);
        ASSERT_NE(v, nullptr) << verdict.toStdString();
        EXPECT_EQ(v->colour, ratio <= 1 ? Green : Red);
    }
}
