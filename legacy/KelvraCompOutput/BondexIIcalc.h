#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/BondexIITables.h"

#include <QString>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;

namespace BondexIIDataClass {
class TBondexIIData;
}

// The design of a composite slab on the Bondek II tray by the method of its
// design manual, span by span, printed as it goes: longitudinal slip,
// positive and negative bending, minimum strength, vertical shear, top
// reinforcement, deflections and crack-control mesh. Per metre width: mm,
// kPa (= N/mm), kNm/m, kN/m, MPa, 10^6 mm4/m, mm2/m.
namespace BondexIIcalc {

using BondexIIDataClass::TBondexIIData;
using BondexIITables::IgTable;
using BondexIITables::LbTable;

inline constexpr const char* OutsideTablesText =
    "Slab outside the design tables (90 to 540 mm thick, 1 to 10 spans).";
inline constexpr double TrayYield = 550; // MPa

struct TServiceLoads {
    double wtot = 0;
    double winc = 0;
    double ws = 0;
};

struct TServiceMoments {
    double Ms = 0;  // midspan
    double Msa = 0; // left support
    double Msb = 0; // right support
};

struct TPositiveCapacity {
    double AstBII = 0;
    double AstEf = 0;
    bool FullyEffective = false;
    double d = 0;
    double ku = 0;
    double Mup = 0;
};

struct TNegativeCapacity {
    double d = 0;
    double ku = 0;
    double phiMuo = 0;
    double beta1 = 0;
    double phiVuc = 0;
};

struct TNegativeStiffness {
    double n = 0;
    double dn = 0;
    double Icr = 0;
    double Ig = 0;
    double Mcr = 0;
    double Iefa = 0;
    double Iefb = 0;
};

struct TDeflections {
    double Ief = 0;
    double tot = 0;
    double inc = 0;
};

struct TCrackControl {
    double Astcr = 0;
    int MeshTop = 0;
    int MeshBottom = 0;
    bool Found = true;
};

// The quantities of a mark, computed once.
struct TSlabQuantities {
    double Dx = 0;
    double Ec = 0;
    double SelfWeight = 0;
    double G = 0;
    double Q = 0;
    double wStar = 0;
    double wls = 0;
    TServiceLoads service;
    double gamma = 0;
    double McrPos = 0;
    double IcrPos = 0;
    double IgPos = 0;
};

// The results of one span.
struct TSpanResults {
    int SpanTyp = 0;
    int Ln = 0;
    TServiceMoments Ms;
    double MStarPos = 0;
    double VStarLs = 0;
    double Vls = 0;
    double lb = 0;
    double Muo = 0;
    double IefPos = 0;
    TDeflections defl;
    TPositiveCapacity pos;
    TCrackControl crack;
    // end and interior spans
    double MStarNeg = 0;
    double VStarNeg = 0;
    double AstNeg = 0;
    TNegativeCapacity neg;
    TNegativeStiffness negStiff;
    int MStarNegDivisor = 0;
};

double Rule1(double G, double Q);
double Rule2(double G, double Q);
TServiceLoads Rule3(double G, double Q, double kcs, double psiS, double psiL);
double ClacLef(double L, double Ln, double D);
double CalcGamma(double fc);
TServiceMoments Rule8(double w, double Ln, double L, int Kla, int Klb, int K2, double D, int SpanKind, int NumSpans);
double Rule4(int Kind, int EndFlag, double w, double Ln);
double Rule6(int Kind, int EndFlag, double w, double Ln);
double Rule5(int NumSpans, int SpanTyp, double w, double Ln);
double Rule7(int SpanTyp, double w, double Ln);
double Rule9(double fc, double tbm, double x);
// lb (mm) and Vls = 420 lb / 1000 (kN/m)
void Rule11(double fc, double tbm, double x, double& lb, double& Vls);
double Rule15_positive(double Ig, double Icr, double Mcr, double Ms);
TPositiveCapacity Rule10(double Muo, double tbm, double fc, double gamma, double D, double L, int SpanKind,
                         int EndFlag);
TNegativeCapacity Rule13(double gamma, double fsy, double fc, double D, double Dct, double Ast);
TNegativeStiffness Rule15_negative(double Msa, double Msb, double Ast, double Ec, double D, double Dct, double fc);
TDeflections Rule15_Deflections(double IefPos, double Iefa, double Iefb, double k3, double wtot, double winc, double L,
                                double Ln, double D, double Ec);
TCrackControl Rule21(double D, double fsy, int Exposure, int Control);
// Clears CalcOK unless Action <= Capacity (a value that is not a number fails).
void DesignCheck(TBondexIIData& Data, double Action, double Capacity);
int FindFcNum(double fc);
double FindLbTableAnswer(const LbTable& Table, int Column, double x);
double FindIgTableAnswer(const IgTable& Table, double x);
double CalculateMuo(double x, double fc, double tbm);
double CalculateLb(double x, double fc, double tbm);
double CalculateMcrPos(double x, double fc, double tbm);
double CalculateIcrPos(double x, double fc, double tbm);
double CalculateIgPos(double x, double tbm);
// The coefficients of the span kind in Data's results record.
void SetMomentCoefficients(TBondexIIData& Data);
// The area (mm2/m) of a mesh code; 0 for none.
double MeshArea(int code);
void FindMeshProperties(int code, int& pitch, int& mainWire, int& crossWire);
QString GetTrayCoatingClassStr(int Exposure);
void Test(const TBondexIIData& Data, double Action, double Capacity, QString& Sign, QString& Result);

// False when the mark lies outside the design tables (thickness or spans).
bool WithinTables(const TBondexIIData& Data);
TSlabQuantities Quantities(const TBondexIIData& Data);
// Designs the span of the kind set in Data (SetMomentCoefficients first),
// running its checks against CalcOK.
TSpanResults DesignSpan(TBondexIIData& Data, const TSlabQuantities& q);

// Where the printout goes: the printer (printing when its document is
// open), the PDF document, or a canvas of the caller's that is printed to
// as a page (PrintToCanvas). None of them: the screen.
struct TSlabPrintTarget {
    TKELVRAPrinter* Printer = nullptr;
    KXPdfDocument* Pdf = nullptr;
    KXCanvas* Canvas = nullptr;
    bool PrintToCanvas = false;
    QString StartupPath;
    int BorderValue1 = 0;
    int BorderValue2 = 0;
    bool BorderFlag = false;
};

// Designs and prints the current mark of Data at Loc on Canvas.
void Calculate(TBondexIIData& Data, KXCanvas*& Canvas, KXCanvas& MeasureCanvas, const TSlabPrintTarget& Target,
               PrintLocRec& Loc, const TKelvraSystemData& SystemData, const TClientData& ClientData, bool FirstMark);
// Every mark of Data's mark list, each on its own page. Gives the pages.
int PrintAll(TBondexIIData& Data, KXCanvas& MeasureCanvas, const TSlabPrintTarget& Target,
             const TKelvraSystemData& SystemData, const TClientData& ClientData);
void PrintResultLine(KXCanvas& Canvas, PrintLocRec& Loc, bool Screen, bool ColourFlag, const QString& Text,
                     const QString& Result, bool Special = false);
void DrawSlabSection(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument* PDFDocument,
                     const TKelvraSystemData& SystemData, int MeshBottom, int MeshTop, const TBondexIIData& Data,
                     int Width, PrintLocRec& Loc);

} // namespace BondexIIcalc
