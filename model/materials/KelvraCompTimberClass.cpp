/*
 * Works out section properties, strengths and weights for one timber member, and keeps named lists
 * of timbers with their grades, widths and depths in a binary file. For a member,
 * TTimberProp::Load reads the timber database into TimbRec or ManufRec, and SetProperties then
 * fills the areas and stiffnesses that some getters rely on. For the lists, the constructor takes
 * in the names, LoadMark brings one list into NewTimbSizeRecord, the editing methods change that
 * record in memory, and SaveMark writes it back. Saving reads the whole file, replaces or adds one
 * list and writes everything again, so readFile and writeFile must agree field by field. The
 * pickers set the loaded list against the availability held by KelvraComp_LumoraTimberSize.
 */
#include "model/materials/KelvraCompTimberClass.h"

#include "core/files/AtomicSave.h"
#include "core/controls/PromptHandler.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"

#include <QDate>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double SteelDensity = 7850.0; // kg/m3

void showTimberError()
{
    PromptRequest request;
    request.type = mtInformation;
    request.text = QStringLiteral("An error has occured while setting the timber properties.");
    request.buttons = mbOK;
    showPrompt(request);
}

} // namespace

// Fills the member from the timber database and returns false when the timber is not there. The
// two sizes and the number of members are stored before that test, so after false they are new
// while the flags and records are still those of the timber loaded before. Section properties are
// not computed here; SetProperties has to follow for a timber that is not manufactured.
bool TTimberProp::Load(MaterialCodeTypeSet mct, const QString& DataBaseSystemPath, const QString& Timber,
    const QString& Grade, int Dep, int Wid, int Lams, bool UseLS)
{
    using namespace KelvraCompTimber;
    // Each getter below looks the timber file up again by itself; the scope lets them share one
    // reading of it.
    const TimberFileScope oneRead;
    Depth = Dep;
    Width = Wid;
    NumberOf = Lams;
    if (!GetTimberExists(mct, DataBaseSystemPath, Timber))
        return false;
    Manufactured = GetTimberManufactured(mct, DataBaseSystemPath, Timber);
    Composite = GetTimberComposite(mct, DataBaseSystemPath, Timber);
    RoundTimber = GetTimberRoundTimber(mct, DataBaseSystemPath, Timber);
    RadiataPine = GetTimberRadiataPine(mct, DataBaseSystemPath, Timber);
    SoftWood = GetTimberIsSoftWood(mct, DataBaseSystemPath, Timber);
    // The width goes in because the joint group can depend on it; see GetTimberJ2WidthCheckValue.
    J2 = GetTimberJ2(mct, DataBaseSystemPath, Timber, Wid, true, false);
    // A timber without a stored value is given one from its moisture: 16 gives "3", 15 gives "2".
    if (J2.isEmpty())
        J2 = GetTimberMoisture(mct, DataBaseSystemPath, Timber) > 15 ? QStringLiteral("3") : QStringLiteral("2");
    ApplyK11 = GetTimberApplyK11(mct, DataBaseSystemPath, Timber);
    GradeString = Grade;
    TimberStr = Timber;
    if (Manufactured) {
        // For a manufactured beam the grade text is the name of its size, so it is passed where
        // the size is expected, and TimbRec is left as it was.
        LoadISectionProperties(mct, DataBaseSystemPath, TimberStr, GradeString, UseLS, ManufRec);
    } else {
        // A grade that starts with F, in either case, is read as an F grade and anything else as
        // in-grade: "F17" gives false, "MGP10" gives true. The test for empty must come first,
        // since at(0) may not be used on an empty string.
        UseIG = !Grade.isEmpty() && Grade.at(0).toUpper() != QLatin1Char('F');
        // The undersize rules are split up once and then reused. Clearing both marks makes
        // GetDepthUS and GetWidthUS split the rules of this timber instead of answering from those
        // of the last one.
        TimbRec.ExpandDUS_ = false;
        TimbRec.ExpandWUS = false;
        LoadSolidSectionProperties(mct, DataBaseSystemPath, TimberStr, GradeString, Depth, Width, UseIG, UseLS,
            SoftWood, TimbRec);
    }
    return true;
}

// Torsion constant of a solid rectangle, from its shorter side t and longer side c, so the order
// of the arguments does not matter. For 90 by 45: 45^3 * 90 / 3 = 2733750, times (1 - 0.63 * 0.5)
// = 0.685, gives about 1872619 mm4.
double TTimberProp::CalcJ(double a, double b)
{
    const double c = std::max(a, b);
    const double t = std::min(a, b);
    return t * t * t * c / 3.0 * (1.0 - 0.63 * t / c);
}

// Computes the section values in TimbRec for NumOf members of the given nominal size. FullSect
// treats the members as one solid block, otherwise they act side by side and their values add up.
// Load must have run, since the material values, the undersize rules and the Composite and
// RoundTimber flags come from it. False means that a size was not positive or that a step had no
// finite result.
bool TTimberProp::SetProperties(double SDepth, double SWidth, int NumOf, bool FullSect)
{
    TTimberDetails& r = TimbRec;
    if (SDepth <= 0 || SWidth <= 0) {
        // A size of zero or less clears the area and the stiffnesses, so results of an earlier
        // call are not taken for this one, and no message is shown.
        r.CSA = r.Zxx = r.Zyy = r.Ixx = r.Iyy = r.EIyy = r.GJxx = r.GJyy = r.EIxx = 0;
        return false;
    }
    // TimbRec holds E and G as text, so they are converted once here.
    const double E = KelvraCompString::Str_to_Int(r.E);
    const double G = KelvraCompString::Str_to_Int(r.G);
    // The count is taken as a real number so that the products and divisions below are not done in
    // integers.
    const double N = NumOf;

    if (RoundTimber) {
        // One diameter stands for both directions: the mean of the two sizes, so 200 and 210 are
        // treated as 205. The undersize is not taken off in this branch.
        const double dia = (SDepth + SWidth) / 2.0;
        r.CSA = dia * dia * Pi / 4.0 * N;
        r.Zxx = r.Zyy = dia * dia * dia * Pi / 32.0;
        r.Ixx = r.Iyy = dia * dia * dia * dia * Pi / 64.0;
        r.EIxx = r.EIyy = E * r.Ixx;
        r.GJxx = r.GJyy = G * Pi * std::pow(dia, 4) / 32.0; // J of a solid round: pi d^4 / 32
        return true;
    }

    // From here d and b are the actual sizes, the nominal ones less their undersize. The undersize
    // is looked up by the nominal size as a whole number, with halves going to the even one: 90.5
    // looks up 90 and 91.5 looks up 92.
    const double d = SDepth - GetDepthUS(RealToInt::roundHalfEvenToInt(SDepth));
    const double b = SWidth - GetWidthUS(RealToInt::roundHalfEvenToInt(SWidth));
    r.CSA = b * d * N;
    // Copied before the rods are taken out below, so for a composite section CSAV keeps the area
    // with the holes filled.
    r.CSAV = r.CSA;
    // A step without a finite result (a division by zero) stops the
    // calculation: the properties computed before it stay, that one and the
    // ones after it keep their former values.
    bool failed = false;
    auto put = [&failed](double& field, double value) {
        // Once a step has failed, later values are dropped even if they are finite, because they
        // may have been worked out from a field that still holds its former value.
        if (failed)
            return;
        if (!std::isfinite(value)) {
            failed = true;
            return;
        }
        field = value;
    };
    // Each member of a composite section holds two rods, at +-d1/2 on its
    // centre line; the rods count (ns - 1) times their own area and second
    // moment, once per rod.
    const double rodArea = Composite ? r.SteelDiameter * r.SteelDiameter * Pi / 4.0 : 0.0;
    if (Composite) {
        const double ds = r.SteelDiameter;
        const double t = r.LamThickness;
        r.CSAS = rodArea * N;
        // CSAS counts one rod per member, hence the factor 2 to take out both holes.
        r.CSA -= 2.0 * r.CSAS;
        // With E at zero this quotient is not finite, so the failure is caught at this first step
        // and ns and what follows keep their former values.
        put(r.ns, r.ESteel / KelvraCompString::Str_to_Real(r.E)); // modular ratio Es/E
        // The rods sit one lamination thickness in from each face, so the distance between them is
        // the depth less two thicknesses: 300 deep with 40 mm laminations gives 220.
        put(r.d1, d - 2.0 * t);
        put(r.I_steel, ds * ds * ds * ds * Pi / 64.0);
        // The three terms are the rods' offset from the axis, the timber rectangle, and the rods'
        // own second moment. Two rods at d1 / 2 give 2 A (d1 / 2)^2 = A d1^2 / 2; for d1 = 200
        // both sides are 20000 A. The factor is ns - 1 because the rectangle already counts the
        // timber in the rods' place once.
        put(r.Ixx, (r.d1 * r.d1 * (r.ns - 1.0) * rodArea / 2.0 + d * d * d * b / 12.0
                       + 2.0 * (r.ns - 1.0) * r.I_steel)
                * N);
        // Second moment over half the depth, so it needs the Ixx stored just above.
        put(r.Zxx, 2.0 * r.Ixx / d);
        put(r.Qxx, ((r.ns - 1.0) * rodArea * r.d1 / 4.0 + t * b * (d - t) / 2.0) * NumberOf);
    } else {
        // Cleared so that rods of an earlier composite timber do not remain: with I_steel at zero,
        // rodsOwn below is zero too and the formulas about y serve both kinds of section.
        r.CSAS = r.ns = r.d1 = r.I_steel = r.Qxx = 0;
        r.Zxx = d * d * b / 6.0 * N;
        r.Ixx = d * d * d * b / 12.0 * N;
    }
    // the rods' own second moment about y, (ns - 1) 2 I_steel per member
    const double rodsOwn = 2.0 * (r.ns - 1.0) * r.I_steel;
    if (FullSect) {
        // one block N b wide: the rods of member k lie (k - (N - 1)/2) b off
        // its centre, which adds 2 A (ns - 1) b^2 N (N^2 - 1) / 12
        const double rodsOffset = 2.0 * (r.ns - 1.0) * rodArea * b * b * N * (N * N - 1.0) / 12.0;
        double J = 0;
        put(J, CalcJ(NumberOf * b, d));
        // The width of the whole block is cubed, so joined members are much stiffer sideways than
        // loose ones: for two plain members of 45 mm, 90^3 against 2 * 45^3 is four times as much.
        const double iyy = (N * b) * (N * b) * (N * b) * d / 12.0 + rodsOwn * N + rodsOffset;
        // The divisor is half the width of the block, the distance from its centre to the outer
        // face.
        put(r.Zyy, iyy / (N * b / 2.0));
        put(r.Iyy, iyy);
        put(r.GJxx, G * J);
        put(r.GJyy, G * J);
    } else {
        double J = 0;
        put(J, CalcJ(b, d));
        // Each member bends about its own centre line here, so the value of one member is simply
        // multiplied by the count.
        put(r.Zyy, (rodsOwn + b * b * b * d / 12.0) / (b / 2.0) * N);
        put(r.Iyy, (rodsOwn + b * b * b * d / 12.0) * N);
        put(r.GJxx, G * N * J);
        put(r.GJyy, G * N * J);
    }
    // Both stiffnesses are taken from the second moments just stored, so they must come after the
    // two branches.
    put(r.EIyy, E * r.Iyy);
    put(r.EIxx, E * r.Ixx);
    // The message waits until here, so one failed calculation shows it once however many steps
    // were dropped.
    if (failed) {
        showTimberError();
        return false;
    }
    return true;
}

// Splits an undersize rule into up to five pairs. Word 2k + 1 is the undersize and word 2k + 2 the
// size from which it holds, so for k = 1 words 3 and 4 go to slots 2 and 3.
void TTimberProp::Expand(const QString& rule, USArray& pairs)
{
    pairs.fill(0.0);
    for (int k = 0; k < 5; ++k) {
        pairs[static_cast<size_t>(2 * k)] = KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(2 * k + 1, 1, rule));
        pairs[static_cast<size_t>(2 * k + 1)] = KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(2 * k + 2, 1, rule));
    }
}

// Returns the undersize of the first pair whose size is not above the one asked for, so a rule has
// to list its sizes from large to small. With the pairs 5 from 200 and 3 from 0, a size of 240
// gives 5 and 190 gives 3. When no pair fits, nothing is taken off.
double TTimberProp::lookUp(const USArray& pairs, int size)
{
    for (int k = 0; k < 5; ++k)
        if (pairs[static_cast<size_t>(2 * k + 1)] <= size)
            return pairs[static_cast<size_t>(2 * k)];
    return 0.0;
}

double TTimberProp::GetDepthUS(int DepthValue)
{
    // The rule text is split on the first call after Load and the pairs are kept. Code that
    // changes DepthUSLimit later must clear ExpandDUS_, or the old pairs go on being used.
    if (!TimbRec.ExpandDUS_) {
        TimbRec.ExpandDUS_ = true;
        Expand(TimbRec.DepthUSLimit, TimbRec.DepthArray);
    }
    return lookUp(TimbRec.DepthArray, DepthValue);
}

double TTimberProp::GetWidthUS(int WidthValue)
{
    // Kept in the same way as the depth rule, with its own mark, so either rule can be split
    // without the other.
    if (!TimbRec.ExpandWUS) {
        TimbRec.ExpandWUS = true;
        Expand(TimbRec.WidthUSLimit, TimbRec.WidthArray);
    }
    return lookUp(TimbRec.WidthArray, WidthValue);
}

// The bending strength, which for a composite section is capped by a limit worked out from the
// steel. The limit uses d1 and ns, so SetProperties must have run before this is asked for a
// composite timber.
double TTimberProp::GetFb() const
{
    const double fb = KelvraCompString::Str_to_Real(TimbRec.Fb);
    if (!Composite)
        return fb;
    // The test keeps a d1 of zero from being divided by.
    const double limit = TimbRec.d1 == 0.0 ? 0.0 : TimbRec.ESteel * TimbRec.ns * Depth / TimbRec.d1;
    const double m = std::min(fb, limit);
    // A zero here can come from a limit that could not be worked out; the timber's own strength is
    // then returned instead of none at all.
    return m == 0.0 ? fb : m;
}

double TTimberProp::GetFt() const { return KelvraCompString::Str_to_Real(TimbRec.Ft); }
double TTimberProp::GetFs_() const { return KelvraCompString::Str_to_Real(TimbRec.Fs_); }
double TTimberProp::GetFc() const { return KelvraCompString::Str_to_Real(TimbRec.Fc); }
double TTimberProp::GetE() const { return KelvraCompString::Str_to_Real(TimbRec.E); }
double TTimberProp::GetG() const { return KelvraCompString::Str_to_Real(TimbRec.G); }
double TTimberProp::GetFp() const { return KelvraCompString::Str_to_Real(TimbRec.Fp); }
double TTimberProp::GetFsj() const { return KelvraCompString::Str_to_Real(TimbRec.Fsj); }

// Weight per metre of NumOf members, by one of three routes: the stored weight of a manufactured
// beam, timber and steel added up for a composite section, or density times area for plain timber.
double TTimberProp::GetTimberWeight(int NumOf) const
{
    if (Manufactured)
        return NumOf * ManufRec.Weight;
    if (Composite) {
        // each member: its nominal timber less the two rods' holes, and the rods
        const double rods = 2.0 * TimbRec.SteelDiameter * TimbRec.SteelDiameter * Pi / 4.0;
        // Areas are in mm2 and densities in kg/m3, so dividing by a million gives kg per metre.
        // The sizes are the nominal ones given to Load, without undersize.
        return NumOf * ((static_cast<double>(Depth) * Width - rods) * TimbRec.Density + rods * SteelDensity)
            / 1000000.0;
    }
    // CSA already counts the members given to SetProperties, so NumOf is not applied again and
    // SetProperties must have run. An area of 4050 mm2 at 550 kg/m3 gives about 2.23 kg per metre.
    return TimbRec.Density * TimbRec.CSA * 1e-6;
}

// Second moment of an I-beam about its vertical axis: two flanges, each tf high and bf wide, and
// the web between them. For flanges of 40 by 60 and a web of 8 in a depth of 240, the flanges give
// 1440000 and the web about 6827, so the flange width decides the result.
double TTimberProp::GetManIyy(int NumOf) const
{
    const double tf = ManufRec.FlangeDepth;
    const double bf = ManufRec.FlangeWidth;
    const double tw = ManufRec.WebThick;
    return (2.0 * tf * bf * bf * bf / 12.0 + tw * tw * tw * (ManufRec.Depth - 2.0 * tf) / 12.0) * NumOf;
}

double TTimberProp::GetManK12(int i) const
{
    // Only 2 selects the second factor; any other number gets the first.
    return i == 2 ? ManufRec.K12[1] : ManufRec.K12[0];
}

double TTimberProp::GetManChiShear(int CaseNumber) const
{
    switch (CaseNumber) {
    case 2: return ManufRec.CHIShear2;
    case 3: return ManufRec.CHIShear3;
    // A case number outside 2 and 3 falls back to the first case instead of failing.
    default: return ManufRec.CHIShear1;
    }
}

double TTimberProp::GetManChiBending(int CaseNumber) const
{
    switch (CaseNumber) {
    case 2: return ManufRec.CHIBending2;
    case 3: return ManufRec.CHIBending3;
    default: return ManufRec.CHIBending1;
    }
}

// Picks the beam's K1 factor for a duration factor, by finding its place among six steps and
// reading the same place in ManufRec.K1. The two tables must therefore keep the order of that
// array.
double TTimberProp::GetManK1(double CurK1, bool UseLS) const
{
    static const double limitState[6] = {0.57, 0.8, 0.94, 0.97, 1.0, 1.15};
    static const double workingStress[6] = {1.0, 1.4, 1.65, 1.7, 1.75, 1.75};
    const double* steps = UseLS ? limitState : workingStress;
    int index = 0;
    for (int i = 1; i <= 6; ++i)
        if (steps[i - 1] == CurK1)
            index = i;
    // No exact match: the first step above the value is found and the one before it used. In the
    // limit state table 0.9 stops at 0.94, the third step, so index 2 is taken, the place of 0.8.
    if (index == 0) {
        // the step below the first one above CurK1: the longer duration
        for (int i = 1; i <= 6; ++i) {
            if (CurK1 < steps[i - 1]) {
                index = i - 1;
                break;
            }
        }
    }
    // A value below the first step ends up with index 0, so it is raised to 1 to stay inside the
    // array.
    if (index < 1)
        index = 1;
    return ManufRec.K1[static_cast<size_t>(index - 1)];
}

namespace {

const char* const AustralianListFile = "VANR TIMBER LIST.SYS";
const char* const NewZealandListFile = "VANR TIMBER NZ LIST.SYS";
const char* const OldListFile = "VanrList.SYS";

void showListMessage(const QString& text)
{
    PromptRequest request;
    request.type = mtInformation;
    request.text = text;
    request.buttons = mbOK;
    showPrompt(request);
}

// The depths of a depth text, in order, up to the first empty field.
QStringList depthsOf(const QString& text)
{
    QStringList depths;
    for (int n = 1;; ++n) {
        const QString d = KelvraCompString::ExtractCommaWord(text, n);
        // An empty field ends the list, so "90,140,,190" gives 90 and 140. A comma at the end does
        // no harm, and CleanUpLists leaves one when it rebuilds a text.
        if (d.isEmpty())
            break;
        depths.append(d);
    }
    return depths;
}

// Takes one entry out of a fixed array by moving the later ones up and blanking the last: A, B, C
// without entry 1 becomes A, C, blank. This keeps used slots together at the front, which loops
// that stop at the first empty slot depend on.
template <typename Array, typename Used>
void removeSlot(Array& array, int index, Used)
{
    for (int i = index; i + 1 < static_cast<int>(array.size()); ++i)
        array[static_cast<size_t>(i)] = array[static_cast<size_t>(i + 1)];
    array[array.size() - 1] = typename Array::value_type {};
}

void removeTimberSlot(TNewLumoraTimbSizeRecord& r, int i)
{
    // The three arrays share one index, so they have to be shifted together; otherwise a timber
    // would take over the grades of its neighbour.
    removeSlot(r.Timbers, i, 0);
    removeSlot(r.UsesSizesForAllGrades, i, 0);
    removeSlot(r.Grades, i, 0);
}

void removeWidthSlot(TGradeRecord& g, int w)
{
    // A width and its depth text share a slot and must move together.
    removeSlot(g.Widths, w, 0);
    removeSlot(g.Depths, w, 0);
}

// Reads one list in the order writeList puts it out. The record has room for 30 timbers, 10 grades
// per timber and 10 widths per grade; anything beyond is read and dropped, because the next value,
// and the next list, can only be found by reading past it.
TNewLumoraTimbSizeRecord readList(TKXReader& reader)
{
    TNewLumoraTimbSizeRecord r;
    r.Mark = reader.ReadString();
    const int timbers = reader.ReadInteger();
    for (int t = 0; t < timbers; ++t) {
        const QString timber = reader.ReadString();
        const bool allGrades = reader.ReadBoolean();
        const int grades = reader.ReadInteger();
        if (t < 30) {
            r.Timbers[static_cast<size_t>(t)] = timber;
            r.UsesSizesForAllGrades[static_cast<size_t>(t)] = allGrades;
        }
        for (int g = 0; g < grades; ++g) {
            const QString grade = reader.ReadString();
            const int widths = reader.ReadInteger();
            const bool keepGrade = t < 30 && g < 10;
            if (keepGrade)
                r.Grades[static_cast<size_t>(t)][static_cast<size_t>(g)].Grade = grade;
            for (int w = 0; w < widths; ++w) {
                const int width = reader.ReadInteger();
                const QString depths = reader.ReadString();
                if (keepGrade && w < 10) {
                    TGradeRecord& gr = r.Grades[static_cast<size_t>(t)][static_cast<size_t>(g)];
                    gr.Widths[static_cast<size_t>(w)] = width;
                    gr.Depths[static_cast<size_t>(w)] = depths;
                }
            }
        }
    }
    return r;
}

void writeList(TKXWriter& writer, const TNewLumoraTimbSizeRecord& r)
{
    writer.WriteString(r.Mark);
    // Each level writes its count before its entries, and the count must leave out the same empty
    // slots as the loop after it, or readList would lose its place. Gaps in the slots close up on
    // the way to the file.
    int timbers = 0;
    for (const QString& t : r.Timbers)
        if (!t.isEmpty())
            ++timbers;
    writer.WriteInteger(timbers);
    for (size_t t = 0; t < r.Timbers.size(); ++t) {
        if (r.Timbers[t].isEmpty())
            continue;
        writer.WriteString(r.Timbers[t]);
        writer.WriteBoolean(r.UsesSizesForAllGrades[t]);
        int grades = 0;
        for (const TGradeRecord& g : r.Grades[t])
            if (!g.Grade.isEmpty())
                ++grades;
        writer.WriteInteger(grades);
        for (const TGradeRecord& g : r.Grades[t]) {
            if (g.Grade.isEmpty())
                continue;
            writer.WriteString(g.Grade);
            int widths = 0;
            for (const int w : g.Widths)
                if (w != 0)
                    ++widths;
            writer.WriteInteger(widths);
            for (size_t w = 0; w < g.Widths.size(); ++w) {
                // A width of zero marks a free slot, so a depth text stored beside it is not
                // written.
                if (g.Widths[w] == 0)
                    continue;
                writer.WriteInteger(g.Widths[w]);
                writer.WriteString(g.Depths[w]);
            }
        }
    }
}

// Tells whether a timber or grade can be offered for this State today: its availability must cover
// the State and its start date must have been reached. A missing or invalid date sets no limit.
bool availableNow(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber, const QString& Grade,
    TState State)
{
    using namespace KelvraComp_LumoraTimberSize;
    if (!availableIn(GetTimberAvaliable(mct, SystemPath, Timber, Grade), State))
        return false;
    const QDate from = DateTimeValue::toDate(GetTimberAvaliableFrom(mct, SystemPath, Timber, Grade));
    return !from.isValid() || QDate::currentDate() >= from;
}

void sortNumerically(QStringList& list)
{
    // Compares by value, since sorting as text would put "120" before "90". Entries of equal value
    // keep their order.
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        return KelvraCompString::Str_to_Real(a) < KelvraCompString::Str_to_Real(b);
    });
}

} // namespace

// What readFile gathers. It is kept apart from the object's own members, so a reading that fails
// leaves the object as it was, and callers take over only what they need. The defaults are in file
// order: joists, beams, rafters, roof beams.
struct TNewLumoraTimberSize::ListFile {
    QList<TNewLumoraTimbSizeRecord> lists;
    QStringList demo;
    QStringList beamByOthers;
    std::array<QString, 4> defaults;
};

QString TNewLumoraTimberSize::listFileName(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    return SuitePaths::resolve(SystemPath,
        QLatin1String(mct == mct_NewZealand ? NewZealandListFile : AustralianListFile));
}

// Takes in the names of the lists, the demo and by-others timbers and the default timbers; the
// lists themselves are dropped and read again by LoadMark. When the file is missing or unreadable,
// the members stay as they were initialised.
TNewLumoraTimberSize::TNewLumoraTimberSize(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    ListFile file;
    if (!QFile::exists(listFileName(mct, SystemPath)) || !readFile(mct, SystemPath, file, true))
        return;
    for (const TNewLumoraTimbSizeRecord& r : file.lists)
        MarkList.append(r.Mark);
    NumMarks = file.lists.size();
    DemoTimberList = file.demo;
    BeamByOthersTimberList = file.beamByOthers;
    DefaultJoist = file.defaults[0];
    DefaultBeams = file.defaults[1];
    DefaultRafters = file.defaults[2];
    DefaultRoofBeams = file.defaults[3];
}

// Reads the whole file into the given record. False means the file could not be opened or broke
// off within the lists or the demo timbers; the reason is then in m_lastError and shown, except
// for a missing file when quietWhenMissing is set. The parts after the demo timbers may be absent
// without that counting as an error.
bool TNewLumoraTimberSize::readFile(MaterialCodeTypeSet mct, const QString& SystemPath, ListFile& file,
    bool quietWhenMissing)
{
    const QString name = listFileName(mct, SystemPath);
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) {
        if (!(quietWhenMissing && !f.exists())) {
            m_lastError = f.errorString();
            showListMessage(m_lastError);
        }
        return false;
    }
    const QByteArray data = f.readAll();
    f.close();
    TKXReader reader(data);
    int count = 0;
    try {
        reader.ReadInteger(); // format number, always 1
        count = reader.ReadInteger();
    } catch (const TKXReadError&) {
        return true; // no header: no lists, silently
    }
    try {
        for (int i = 0; i < count; ++i)
            file.lists.append(readList(reader));
        const int demo = reader.ReadInteger();
        for (int i = 0; i < demo; ++i)
            file.demo.append(reader.ReadString());
    } catch (const TKXReadError& e) {
        m_lastError = QStringLiteral("The timber size lists %1 could not be read: %2").arg(name, e.message());
        showListMessage(m_lastError);
        return false;
    }
    // files of older versions end before the beam-by-others timbers or the defaults
    try {
        QStringList byOthers;
        const int n = reader.ReadInteger();
        for (int i = 0; i < n; ++i)
            byOthers.append(reader.ReadString());
        // Stored only when complete; a list that breaks off is thrown away and the demo timbers
        // take its place.
        file.beamByOthers = byOthers;
    } catch (const TKXReadError&) {
        file.beamByOthers = file.demo;
        return true;
    }
    try {
        std::array<QString, 4> defaults;
        for (QString& d : defaults)
            d = reader.ReadString();
        // The four defaults are taken together or not at all, so a file that ends among them
        // leaves all of them empty.
        file.defaults = defaults;
    } catch (const TKXReadError&) {
    }
    return true;
}

// Writes the given lists followed by this object's demo timbers, by-others timbers and defaults.
// Those come from the constructor, so the material code given here should be the one the object
// was built with, or the timbers of one list file would go into the other.
bool TNewLumoraTimberSize::writeFile(MaterialCodeTypeSet mct, const QString& SystemPath,
    const QList<TNewLumoraTimbSizeRecord>& lists)
{
    QByteArray data;
    {
        TKXWriter writer(&data);
        writer.WriteInteger(1);
        writer.WriteInteger(static_cast<qint32>(lists.size()));
        for (const TNewLumoraTimbSizeRecord& r : lists)
            writeList(writer, r);
        writer.WriteInteger(static_cast<qint32>(DemoTimberList.size()));
        for (const QString& t : DemoTimberList)
            writer.WriteString(t);
        writer.WriteInteger(static_cast<qint32>(BeamByOthersTimberList.size()));
        for (const QString& t : BeamByOthersTimberList)
            writer.WriteString(t);
        writer.WriteString(DefaultJoist);
        writer.WriteString(DefaultBeams);
        writer.WriteString(DefaultRafters);
        writer.WriteString(DefaultRoofBeams);
        // Flushed, and the writer's block ended, before the bytes are used, so nothing is left in
        // its buffer when the file is saved.
        writer.FlushBuffer();
    }
    if (!AtomicSave::saveFile(listFileName(mct, SystemPath), data, &m_lastError)) {
        showListMessage(m_lastError);
        return false;
    }
    return true;
}

// Makes the named list the current one. A name that is unknown, or whose file cannot be read,
// gives an empty list with that name, so the caller can fill it and save it as a new one.
void TNewLumoraTimberSize::LoadMark(MaterialCodeTypeSet mct, const QString& CurrMark, const QString& SystemPath)
{
    ListFile file;
    if (MarkList.contains(CurrMark) && readFile(mct, SystemPath, file, false)) {
        for (const TNewLumoraTimbSizeRecord& r : file.lists) {
            if (r.Mark == CurrMark) {
                NewTimbSizeRecord = r;
                return;
            }
        }
    }
    NewTimbSizeRecord = TNewLumoraTimbSizeRecord();
    NewTimbSizeRecord.Mark = CurrMark;
}

// Writes the current list into the file under its name, replacing the list of that name or adding
// one at the end. The other lists are read afresh from the file first, so changes to them made
// since this object was built are kept. With WriteGradeAndSizes the sizes are also entered in the
// database.
void TNewLumoraTimberSize::SaveMark(MaterialCodeTypeSet mct, const QString& SystemPath, bool WriteGradeAndSizes)
{
    QList<TNewLumoraTimbSizeRecord> lists;
    if (QFile::exists(listFileName(mct, SystemPath))) {
        ListFile file;
        // a file that cannot be read is never written over
        if (!readFile(mct, SystemPath, file, false))
            return;
        lists = file.lists;
    }
    bool replaced = false;
    for (TNewLumoraTimbSizeRecord& r : lists) {
        if (r.Mark == NewTimbSizeRecord.Mark) {
            r = NewTimbSizeRecord;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        lists.append(NewTimbSizeRecord);
    if (!writeFile(mct, SystemPath, lists))
        return;
    // The names in memory follow only after the write succeeded, so they do not announce a list
    // that is not in the file.
    if (!replaced && !MarkList.contains(NewTimbSizeRecord.Mark))
        MarkList.append(NewTimbSizeRecord.Mark);
    NumMarks = lists.size();
    if (WriteGradeAndSizes)
        registerSizes(mct, SystemPath);
}

// Enters the timbers, grades and sizes of the current list in the database, from the outside in. A
// size is named depth by width, so depths "90,140" at width 45 give 90x45 and 140x45.
void TNewLumoraTimberSize::registerSizes(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    using namespace KelvraComp_LumoraTimberSize;
    const TNewLumoraTimbSizeRecord& r = NewTimbSizeRecord;
    for (size_t t = 0; t < r.Timbers.size(); ++t) {
        if (r.Timbers[t].isEmpty())
            continue;
        PutLumoraTimber(mct, SystemPath, r.Timbers[t], false);
        for (const TGradeRecord& g : r.Grades[t]) {
            if (g.Grade.isEmpty())
                continue;
            PutLumoraTimberGrade(mct, SystemPath, r.Timbers[t], g.Grade, false);
            for (size_t w = 0; w < g.Widths.size(); ++w) {
                if (g.Widths[w] == 0)
                    continue;
                for (const QString& d : depthsOf(g.Depths[w]))
                    PutLumoraTimberDepthAndWidth(mct, SystemPath, r.Timbers[t], g.Grade,
                        d + QLatin1Char('x') + QString::number(g.Widths[w]), false);
            }
        }
    }
}

// Rewrites the file without the named list. The current record is not touched, so saving it
// afterwards would bring the list back.
void TNewLumoraTimberSize::DeleteMark(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& CurrMark)
{
    if (!QFile::exists(listFileName(mct, SystemPath)))
        return;
    ListFile file;
    if (!readFile(mct, SystemPath, file, false))
        return;
    QList<TNewLumoraTimbSizeRecord> kept;
    for (const TNewLumoraTimbSizeRecord& r : file.lists)
        if (r.Mark != CurrMark)
            kept.append(r);
    if (!writeFile(mct, SystemPath, kept))
        return;
    MarkList.removeAll(CurrMark);
    NumMarks = kept.size();
}

// Takes out of all lists what the timber database no longer has: species, then grades, then
// widths, then depths, and saves each list. The current record is used for the saving, so
// afterwards it holds the last list of the file, and a caller who still needs another must load it
// again.
void TNewLumoraTimberSize::CleanUpLists(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    using namespace KelvraCompTimber;
    ListFile file;
    if (!QFile::exists(listFileName(mct, SystemPath)) || !readFile(mct, SystemPath, file, false))
        return;
    QStringList species;
    GetAllTimberSpecies(mct, SystemPath, species);
    // Each list is copied because SaveMark replaces the current record and the stored list from
    // it, and the slots are edited before that.
    for (TNewLumoraTimbSizeRecord list : file.lists) {
        int t = 0;
        while (t < 30 && !list.Timbers[static_cast<size_t>(t)].isEmpty()) {
            const QString timber = list.Timbers[static_cast<size_t>(t)];
            // Manufactured timbers are passed over before the species test, as their grades are
            // product names and not grades of the database.
            if (GetTimberManufactured(mct, SystemPath, timber)) {
                ++t;
                continue;
            }
            if (!species.contains(timber)) {
                removeTimberSlot(list, t);
                // After a removal the next timber has moved into this slot, so t stays where it
                // is. The grade and width loops below step in the same way.
                continue;
            }
            QStringList grades, depths, widths;
            GetTimberGradeList(mct, SystemPath, timber, grades);
            GetTimberDepthList(mct, SystemPath, timber, depths);
            GetTimberWidthList(mct, SystemPath, timber, widths);
            auto& gradeSlots = list.Grades[static_cast<size_t>(t)];
            int g = 0;
            while (g < 10 && !gradeSlots[static_cast<size_t>(g)].Grade.isEmpty()) {
                TGradeRecord& grade = gradeSlots[static_cast<size_t>(g)];
                if (!grades.contains(grade.Grade)) {
                    removeSlot(gradeSlots, g, 0);
                    continue;
                }
                int w = 0;
                while (w < 10 && grade.Widths[static_cast<size_t>(w)] != 0) {
                    const QString width = QString::number(grade.Widths[static_cast<size_t>(w)]);
                    QString& depthText = grade.Depths[static_cast<size_t>(w)];
                    if (!widths.contains(width) || depthText.isEmpty()) {
                        removeWidthSlot(grade, w);
                        continue;
                    }
                    QString rebuilt;
                    for (const QString& d : depthsOf(depthText))
                        if (depths.contains(d))
                            rebuilt += d + QLatin1Char(',');
                    depthText = rebuilt;
                    // The rebuilt text starts with a comma word only if some depth survived. If
                    // none did, or the first one reads as zero, the whole width goes: "90,140"
                    // with only 140 still stocked becomes "140," and stays.
                    if (KelvraCompString::Str_to_Real(KelvraCompString::ExtractCommaWord(rebuilt, 1)) == 0.0) {
                        removeWidthSlot(grade, w);
                        continue;
                    }
                    ++w;
                }
                ++g;
            }
            ++t;
        }
        NewTimbSizeRecord = list;
        SaveMark(mct, SystemPath, true);
    }
}

// Lists the timbers of the current list that can be offered for this State; unless AllTimber is
// set, they must also be demo timbers. RemoveTimbersNotFound takes unknown timbers out of the
// record in memory as well, and that reaches the file at the next SaveMark.
void TNewLumoraTimberSize::GetTimbers(MaterialCodeTypeSet mct, QStringList& List, bool AllTimber,
    bool RemoveTimbersNotFound, const QString& SystemPath, const QString& DataBaseSystemPath,
    const QString& OrigionalDataBaseSystemPath, TState State)
{
    List.clear();
    QStringList userTimbers;
    KelvraComp_LumoraTimberSize::GetLumoraUserTimber(mct, SystemPath, DataBaseSystemPath,
        OrigionalDataBaseSystemPath, &userTimbers, nullptr, RemoveTimbersNotFound);
    if (RemoveTimbersNotFound) {
        for (int t = 0; t < 30;) {
            const QString& timber = NewTimbSizeRecord.Timbers[static_cast<size_t>(t)];
            // Empty slots are stepped over and not removed. Removing one would only move another
            // empty slot in, and the loop would not end.
            if (!timber.isEmpty() && !userTimbers.contains(timber))
                removeTimberSlot(NewTimbSizeRecord, t);
            else
                ++t;
        }
    }
    for (size_t t = 0; t < NewTimbSizeRecord.Timbers.size(); ++t) {
        const QString timber = NewTimbSizeRecord.Timbers[t];
        if (timber.trimmed().isEmpty())
            continue;
        bool available = false;
        if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, timber)) {
            available = availableNow(mct, SystemPath, timber, QString(), State);
        } else {
            // One available grade is enough. The first empty slot is still asked about, with an
            // empty grade, before the loop stops, so a timber without grades is judged by its own
            // entry.
            for (const TGradeRecord& g : NewTimbSizeRecord.Grades[t]) {
                if (availableNow(mct, SystemPath, timber, g.Grade, State)) {
                    available = true;
                    break;
                }
                if (g.Grade.isEmpty())
                    break;
            }
        }
        if (available && (AllTimber || DemoTimberList.contains(timber)))
            List.append(timber);
    }
}

// Slot of the timber in the current list, or -1, which callers must test before using it as an
// index.
int TNewLumoraTimberSize::timberSlot(const QString& Timber) const
{
    for (size_t t = 0; t < NewTimbSizeRecord.Timbers.size(); ++t)
        if (NewTimbSizeRecord.Timbers[t] == Timber)
            return static_cast<int>(t);
    return -1;
}

void TNewLumoraTimberSize::GetGrades(MaterialCodeTypeSet mct, const QString& Timber, const QString& SystemPath,
    const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, QStringList& List,
    bool DeleteGradesNotFound, TState State) const
{
    List.clear();
    QStringList userGrades;
    KelvraComp_LumoraTimberSize::GetLumoraUserTimberGrades(mct, SystemPath, DataBaseSystemPath,
        OrigionalDataBaseSystemPath, Timber, &userGrades, nullptr, DeleteGradesNotFound);
    const int t = timberSlot(Timber);
    if (t < 0)
        return;
    // a manufactured timber's grades are its products, available as the timber is
    const bool manufactured = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Timber);
    for (const TGradeRecord& g : NewTimbSizeRecord.Grades[static_cast<size_t>(t)]) {
        // A grade must be in the list and also be known to the user's database.
        if (g.Grade.isEmpty() || !userGrades.contains(g.Grade))
            continue;
        const QString grade = manufactured ? QString() : g.Grade;
        if (KelvraComp_LumoraTimberSize::availableIn(
                KelvraComp_LumoraTimberSize::GetTimberAvaliable(mct, SystemPath, Timber, grade), State))
            List.append(g.Grade);
    }
}

bool TNewLumoraTimberSize::GetUsesSizesForAllGrades(const QString& Timber) const
{
    const int t = timberSlot(Timber);
    // A timber that is not in the list counts as sharing its sizes among all grades.
    return t < 0 || NewTimbSizeRecord.UsesSizesForAllGrades[static_cast<size_t>(t)];
}

void TNewLumoraTimberSize::GetWidths(MaterialCodeTypeSet mct, const QString& Timber, const QString& Grade,
    const QString& SystemPath, const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
    QStringList& List, bool DeleteWidthsNotFound, TState State, bool ApplyTreatment, int TreatmentClass) const
{
    List.clear();
    QStringList userWidths;
    KelvraComp_LumoraTimberSize::GetLumoraUserTimberWidths(mct, SystemPath, DataBaseSystemPath,
        OrigionalDataBaseSystemPath, Timber, Grade, userWidths, DeleteWidthsNotFound);
    const int t = timberSlot(Timber);
    if (t < 0)
        return;
    for (const TGradeRecord& g : NewTimbSizeRecord.Grades[static_cast<size_t>(t)]) {
        if (g.Grade != Grade)
            continue;
        for (size_t w = 0; w < g.Widths.size(); ++w) {
            if (g.Widths[w] == 0)
                continue;
            const QString width = QString::number(g.Widths[w]);
            if (!userWidths.contains(width))
                continue;
            for (const QString& d : depthsOf(g.Depths[w])) {
                const auto flags = KelvraComp_LumoraTimberSize::GetSizeAvaliable(mct, SystemPath, Timber, Grade,
                    d + QLatin1Char('x') + width, ApplyTreatment, TreatmentClass);
                if (KelvraComp_LumoraTimberSize::availableIn(flags, State)) {
                    // A width is worth offering as soon as one of its depths is available, and the
                    // break keeps it from being listed once per depth.
                    List.append(width);
                    break;
                }
            }
        }
        break;
    }
    sortNumerically(List);
}

// Depths of one width that can be offered, in the order they are stored; GetDepths keeps that
// order and GetDepthsTStrings sorts it. A timber, grade or width not in the list gives an empty
// result.
QStringList TNewLumoraTimberSize::availableDepths(MaterialCodeTypeSet mct, const QString& SystemPath,
    const QString& Timber, const QString& Grade, int Width, TState State, bool ApplyTreatment,
    int TreatmentClass) const
{
    QStringList depths;
    const int t = timberSlot(Timber);
    if (t < 0)
        return depths;
    for (const TGradeRecord& g : NewTimbSizeRecord.Grades[static_cast<size_t>(t)]) {
        if (g.Grade != Grade)
            continue;
        for (size_t w = 0; w < g.Widths.size(); ++w) {
            if (g.Widths[w] != Width)
                continue;
            for (const QString& d : depthsOf(g.Depths[w])) {
                const auto flags = KelvraComp_LumoraTimberSize::GetSizeAvaliable(mct, SystemPath, Timber, Grade,
                    d + QLatin1Char('x') + QString::number(Width), ApplyTreatment, TreatmentClass);
                if (KelvraComp_LumoraTimberSize::availableIn(flags, State))
                    depths.append(d);
            }
            break;
        }
        break;
    }
    return depths;
}

void TNewLumoraTimberSize::GetDepths(MaterialCodeTypeSet mct, const QString& Timber, const QString& Grade,
    const QString& SystemPath, const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
    int Width, QStringList& List, bool DeleteDepthsNotFound, TState State, bool ApplyTreatment,
    int TreatmentClass) const
{
    List.clear();
    QStringList userDepths;
    KelvraComp_LumoraTimberSize::GetLumoraUserTimberDepths(mct, SystemPath, DataBaseSystemPath,
        OrigionalDataBaseSystemPath, Timber, Grade, QString::number(Width), userDepths, DeleteDepthsNotFound);
    List = availableDepths(mct, SystemPath, Timber, Grade, Width, State, ApplyTreatment, TreatmentClass);
    // The user's own depths restrict the result only when asked for; otherwise what the list and
    // the availability allow is returned.
    if (DeleteDepthsNotFound)
        List.removeIf([&](const QString& d) { return !userDepths.contains(d); });
}

void TNewLumoraTimberSize::GetDepthsTStrings(MaterialCodeTypeSet mct, const QString& SystemPath,
    const QString& Timber, const QString& Grade, int Width, QStringList& List, TState State, bool ApplyTreatment,
    int TreatmentClass) const
{
    List.clear();
    List = availableDepths(mct, SystemPath, Timber, Grade, Width, State, ApplyTreatment, TreatmentClass);
    sortNumerically(List);
}

// Goes by the by-others timbers and the timber database, not by the current list, so no LoadMark
// is needed. A manufactured timber is judged as a whole, any other by its grades, of which one has
// to be available.
void TNewLumoraTimberSize::GetBeamByOthersTimbers(MaterialCodeTypeSet mct, QStringList& List,
    const QString& SystemPath, TState State) const
{
    List.clear();
    for (const QString& timber : BeamByOthersTimberList) {
        if (timber.trimmed().isEmpty() || !KelvraCompTimber::GetTimberExists(mct, SystemPath, timber))
            continue;
        if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, timber)) {
            if (availableNow(mct, SystemPath, timber, QString(), State))
                List.append(timber);
            continue;
        }
        QStringList grades;
        KelvraCompTimber::GetTimberGradeList(mct, SystemPath, timber, grades);
        for (const QString& g : grades) {
            if (availableNow(mct, SystemPath, timber, g, State)) {
                List.append(timber);
                break;
            }
        }
    }
}

QString TNewLumoraTimberSize::GetDefaultGrade(MaterialCodeTypeSet mct, const QString& SystemPath,
    const QString& Timber) const
{
    return KelvraComp_LumoraTimberSize::GetLumoraDefaultGrade(mct, SystemPath, Timber);
}

// Puts the timber in the first free slot. When all are taken nothing happens, and a timber already
// present is not looked for, so the caller has to check both.
void TNewLumoraTimberSize::AddTimber(const QString& Timber)
{
    for (QString& t : NewTimbSizeRecord.Timbers) {
        if (t.isEmpty()) {
            t = Timber;
            return;
        }
    }
}

void TNewLumoraTimberSize::DeleteTimber(const QString& Timber)
{
    for (int t = 0; t < 30;) {
        // The test for an empty name is needed for the loop to end: an empty name would match the
        // free slots, and removing one puts another in its place.
        if (!Timber.isEmpty() && NewTimbSizeRecord.Timbers[static_cast<size_t>(t)] == Timber)
            removeTimberSlot(NewTimbSizeRecord, t);
        else
            ++t;
    }
}

// Makes the timber's grades match the given list, of which the first ten are used. Grades no
// longer in it are dropped together with their sizes. With A and B stored and B, C wanted, B moves
// to the front with its sizes and C starts without any.
void TNewLumoraTimberSize::PutGrades(const QString& Timber, const QStringList& List)
{
    const QStringList wanted = List.mid(0, 10);
    for (size_t t = 0; t < NewTimbSizeRecord.Timbers.size(); ++t) {
        if (NewTimbSizeRecord.Timbers[t] != Timber || Timber.isEmpty())
            continue;
        auto& gradeSlots = NewTimbSizeRecord.Grades[t];
        std::array<TGradeRecord, 10> ordered {};
        size_t next = 0;
        // grades in the order of the list; a grade already present keeps its sizes
        for (const QString& g : wanted) {
            if (next >= ordered.size())
                break;
            auto it = std::find_if(gradeSlots.begin(), gradeSlots.end(), [&g](const TGradeRecord& r) { return r.Grade == g; });
            if (it != gradeSlots.end()) {
                ordered[next++] = *it;
            } else {
                TGradeRecord fresh;
                fresh.Grade = g;
                ordered[next++] = fresh;
            }
        }
        // The new order is built in a separate array and copied over at the end, because the
        // search above still needs the old slots.
        gradeSlots = ordered;
    }
}

void TNewLumoraTimberSize::PutUsesSizesForAllGrades(const QString& Timber, bool S)
{
    for (size_t t = 0; t < NewTimbSizeRecord.Timbers.size(); ++t)
        if (NewTimbSizeRecord.Timbers[t] == Timber)
            NewTimbSizeRecord.UsesSizesForAllGrades[t] = S;
}

// Applies a change to the grades that hold a size: to all used grades when the timber shares its
// sizes, otherwise to the named grade alone. This keeps shared sizes equal across the grades; an
// unknown grade changes nothing.
void TNewLumoraTimberSize::forSizeGrades(int t, const QString& Grade, const std::function<void(TGradeRecord&)>& change)
{
    // a timber whose sizes serve all its grades keeps them in every grade
    auto& gradeSlots = NewTimbSizeRecord.Grades[static_cast<size_t>(t)];
    if (NewTimbSizeRecord.UsesSizesForAllGrades[static_cast<size_t>(t)]) {
        for (TGradeRecord& g : gradeSlots)
            if (!g.Grade.isEmpty())
                change(g);
        return;
    }
    for (TGradeRecord& g : gradeSlots) {
        if (g.Grade == Grade) {
            change(g);
            return;
        }
    }
}

// Adds a width to the grade, or to all grades if they share sizes. The new width has no depths
// until PutDepths is called, and clean-up treats a width without depths as unused. A width already
// there, or a grade with ten widths, is left as it is.
void TNewLumoraTimberSize::AddWidths(const QString& Timber, const QString& Grade, int Width)
{
    const int t = timberSlot(Timber);
    if (t < 0)
        return;
    auto addTo = [Width](TGradeRecord& g) {
        if (std::find(g.Widths.begin(), g.Widths.end(), Width) != g.Widths.end())
            return;
        for (int& w : g.Widths) {
            if (w == 0) {
                w = Width;
                return;
            }
        }
    };
    forSizeGrades(t, Grade, addTo);
}

// Stores the depth text of a width that AddWidths has put in. An empty text removes the width with
// its slot, and a width that is not there is ignored.
void TNewLumoraTimberSize::PutDepths(const QString& Timber, const QString& Grade, int Width, const QString& DepthStr)
{
    const int t = timberSlot(Timber);
    if (t < 0)
        return;
    auto putIn = [&](TGradeRecord& g) {
        for (int w = 0; w < 10; ++w) {
            if (g.Widths[static_cast<size_t>(w)] != Width)
                continue;
            if (DepthStr.isEmpty())
                removeWidthSlot(g, w);
            else
                g.Depths[static_cast<size_t>(w)] = DepthStr;
            return;
        }
    };
    forSizeGrades(t, Grade, putIn);
}

void TNewLumoraTimberSize::RemoveUnNecessaryWidths(const QStringList& List, const QString& Timber)
{
    const int t = timberSlot(Timber);
    if (t < 0)
        return;
    TGradeRecord& g = NewTimbSizeRecord.Grades[static_cast<size_t>(t)][0];
    int w = 0;
    while (w < 10) {
        const int width = g.Widths[static_cast<size_t>(w)];
        // Free slots have width zero and must be passed over; removing them would leave another
        // free slot in place and the loop would never end.
        if (width != 0 && (!List.contains(QString::number(width)) || g.Depths[static_cast<size_t>(w)].isEmpty()))
            removeWidthSlot(g, w); // the width moving up is examined next
        else
            ++w;
    }
}

// Fills the current list with the contents of another one and saves it under its own name. The
// database entries are not written, since the sizes are only copied.
void TNewLumoraTimberSize::CopyTimberList(MaterialCodeTypeSet mct, const QString& CopyMark, const QString& SystemPath)
{
    ListFile file;
    if (!QFile::exists(listFileName(mct, SystemPath)) || !readFile(mct, SystemPath, file, false))
        return;
    for (const TNewLumoraTimbSizeRecord& r : file.lists) {
        if (r.Mark != CopyMark)
            continue;
        // The name is kept aside because the assignment below replaces the whole record, name
        // included.
        const QString ownName = NewTimbSizeRecord.Mark;
        NewTimbSizeRecord = r;
        NewTimbSizeRecord.Mark = ownName;
        SaveMark(mct, SystemPath, false);
        return;
    }
}

// Takes a list from the old file into the current one. There a timber has a single comma text of
// grades and one set of widths, so each grade gets the same widths and depths: grades "F5,F8" with
// widths 35 and 45 become two grades with both widths. A missing file or list changes nothing.
void TNewLumoraTimberSize::CopyTimberListFromOldList(MaterialCodeTypeSet mct, const QString& CopyMark,
    const QString& SystemPath)
{
    QFile f(SuitePaths::resolve(SystemPath, QLatin1String(OldListFile)));
    if (!f.open(QIODevice::ReadOnly))
        return;
    TKXReader reader(f.readAll());
    try {
        reader.ReadInteger();
        const int lists = reader.ReadInteger();
        for (int l = 0; l < lists; ++l) {
            const QString mark = reader.ReadString();
            const int timbers = reader.ReadInteger();
            TNewLumoraTimbSizeRecord r;
            r.Mark = NewTimbSizeRecord.Mark;
            for (int t = 0; t < timbers; ++t) {
                const QString timber = reader.ReadString();
                const QString grades = reader.ReadString();
                const int widths = reader.ReadInteger();
                std::array<int, 10> w {};
                std::array<QString, 10> d;
                for (int i = 0; i < widths; ++i) {
                    const int width = reader.ReadInteger();
                    const QString depths = reader.ReadString();
                    if (i < 10) {
                        w[static_cast<size_t>(i)] = width;
                        d[static_cast<size_t>(i)] = depths;
                    }
                }
                // Tested only after the widths have been read, so that the reader stands at the
                // next timber even when this one has no slot.
                if (t >= 30)
                    continue;
                const auto ts = static_cast<size_t>(t);
                r.Timbers[ts] = timber;
                r.UsesSizesForAllGrades[ts] = true;
                for (int g = 0; g < 10; ++g) {
                    const QString grade = KelvraCompString::ExtractCommaWord(grades, g + 1);
                    if (grade.isEmpty())
                        continue;
                    TGradeRecord& gr = r.Grades[ts][static_cast<size_t>(g)];
                    gr.Grade = grade;
                    gr.Widths = w;
                    gr.Depths = d;
                }
            }
            // The name is compared after the whole list has been read, since the lists before it
            // must be read through anyway to reach it.
            if (mark == CopyMark) {
                NewTimbSizeRecord = r;
                SaveMark(mct, SystemPath, false);
                return;
            }
        }
    } catch (const TKXReadError& e) {
        // The current record is replaced only once the wanted list is complete, so a file that
        // breaks off earlier leaves it unchanged.
        m_lastError = e.message();
    }
}

// Rebuilds the timbers, grades and sizes of the database from all lists. It runs in three stages
// that must stay in this order: order lengths and default grades are gathered, the entries are
// rebuilt, and the gathered values are written back to what is still there.
void TNewLumoraTimberSize::UpDateTimberCostFile(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    using namespace KelvraComp_LumoraTimberSize;
    ListFile file;
    if (!QFile::exists(listFileName(mct, SystemPath)) || !readFile(mct, SystemPath, file, false))
        return;
    // order lengths now in the database: timber~grade~size~length (manufactured: timber~size~length)
    QStringList saved;
    QStringList timbers;
    GetLumoraTimberList(mct, SystemPath, timbers);
    const QString sep = QStringLiteral("~");
    for (const QString& timber : timbers) {
        if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, timber)) {
            QStringList sizes;
            KelvraCompTimber::GetTimberIBeamSizeList(mct, SystemPath, timber, sizes);
            for (const QString& size : sizes)
                saved.append(timber + sep + size + sep
                    + GetOrderLengthStr(mct, SystemPath, timber, size, size, false, 0));
            continue;
        }
        QStringList grades;
        GetLumoraTimberGradeList(mct, SystemPath, timber, grades);
        for (const QString& grade : grades) {
            QStringList sizes;
            GetLumoraTimberDepthAndWidthList(mct, SystemPath, timber, grade, sizes, true);
            for (const QString& size : sizes)
                saved.append(timber + sep + grade + sep + size + sep
                    + GetOrderLengthStr(mct, SystemPath, timber, grade, size, false, 0));
        }
    }
    QStringList defaults;
    QStringList defaultTimbers;
    GetLumoraDefaultGradeList(mct, SystemPath, defaultTimbers);
    for (const QString& timber : defaultTimbers)
        defaults.append(timber + QLatin1Char(',') + GetLumoraDefaultGrade(mct, SystemPath, timber));

    // Finds the order length gathered for a size. The prefix has to end with the separator, so
    // that 90x4 does not match an entry for 90x45. What follows the prefix is the length.
    auto savedLength = [&](const QString& prefix, QString& length) {
        for (const QString& entry : saved) {
            if (entry.startsWith(prefix)) {
                length = entry.mid(prefix.size());
                return true;
            }
        }
        return false;
    };

    // Only the timber list, the grades of each timber and the sizes of each
    // grade are rebuilt from the lists. Everything else the database holds
    // (availability, treatments, product codes, blocking, I-beam options,
    // treated order lengths) stays as it is: the pickers read it. A timber
    // or grade in several lists is rebuilt once and gathers them all.
    QSet<QString> rebuiltTimbers;
    QSet<QString> rebuiltGrades;
    bool firstTimber = true;
    for (const TNewLumoraTimbSizeRecord& list : file.lists) {
        for (size_t t = 0; t < list.Timbers.size(); ++t) {
            const QString timber = list.Timbers[t];
            if (timber.isEmpty())
                continue;
            // The last argument is true on the first call of the run and false afterwards, so the
            // timbers of later entries join the list that the first one began.
            PutLumoraTimber(mct, SystemPath, timber, firstTimber);
            firstTimber = false;
            const bool newTimber = !rebuiltTimbers.contains(timber);
            rebuiltTimbers.insert(timber);
            if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, timber)) {
                // A manufactured timber has no grades or sizes to rebuild, so writing its order
                // lengths once is enough, even if several lists name it.
                if (!newTimber)
                    continue;
                for (const QString& entry : saved) {
                    if (!entry.startsWith(timber + sep))
                        continue;
                    // Takes the entry apart again: for timber~size~length, the part after the
                    // timber and its separator is cut at the next separator into size and length.
                    const QString rest = entry.mid(timber.size() + 1);
                    const int at = rest.indexOf(sep);
                    if (at < 0)
                        continue;
                    const QString size = rest.left(at);
                    WriteOrderLengthStr(mct, SystemPath, timber, size, size, rest.mid(at + 1), false, 0);
                }
                continue;
            }
            // False when an earlier list already held this timber, so its grades are added to
            // those entered then instead of starting over.
            bool firstGrade = newTimber;
            for (const TGradeRecord& g : list.Grades[t]) {
                if (g.Grade.isEmpty())
                    continue;
                PutLumoraTimberGrade(mct, SystemPath, timber, g.Grade, firstGrade);
                firstGrade = false;
                const QString gradeKey = timber + sep + g.Grade;
                // Sizes are tracked by timber and grade together, because two timbers can have a
                // grade of the same name and each needs its own fresh start.
                bool firstSize = !rebuiltGrades.contains(gradeKey);
                rebuiltGrades.insert(gradeKey);
                for (size_t w = 0; w < g.Widths.size(); ++w) {
                    if (g.Widths[w] == 0)
                        continue;
                    for (const QString& d : depthsOf(g.Depths[w])) {
                        const QString size = d + QLatin1Char('x') + QString::number(g.Widths[w]);
                        PutLumoraTimberDepthAndWidth(mct, SystemPath, timber, g.Grade, size, firstSize);
                        firstSize = false;
                        QString length;
                        // A size that had no entry before the rebuild gets no order length
                        // written.
                        if (savedLength(timber + sep + g.Grade + sep + size + sep, length))
                            WriteOrderLengthStr(mct, SystemPath, timber, g.Grade, size, length, false, 0);
                    }
                }
            }
        }
    }
    for (const QString& entry : defaults) {
        // Cut at the first comma, so the part before it is the timber and the rest, further commas
        // included, is the grade.
        const int comma = entry.indexOf(QLatin1Char(','));
        PutLumoraDefaultGrade(mct, SystemPath, entry.left(comma), entry.mid(comma + 1));
    }
}
