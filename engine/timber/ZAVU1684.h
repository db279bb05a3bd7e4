#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

// Floor formulae acting on a member together with the members crossing it
// (flooring, battens, bridging): member stiffness, the distribution of a
// concentrated or partial-area load over several members, the static
// deflection under a 1 kN point load and the footfall (dynamic) response.
//
// Units: lengths mm unless said, E MPa, I mm^4, stiffness E I / L^3 in
// N/mm. A function that would divide by zero shows its message, sets the
// halt flag and returns 0.
namespace ZAVU1684 {

// V: 1-based coefficients, V[1] = A, V[2] = B, V[3] = number of crossing
// members (0: work it out), V[4] lower, V[5] upper bound.
using DistCoefficients = BLC_array;

double GetKstiff(bool& Halt, double L, double I, double E);
int CalcNumCrossingMembers(double Span, double CrossSpacing);
int GetCrossingMemSpacing(const QString& SpacingText, const VariablesArray& DesignVals);
double GetLoadDistKs(const DistCoefficients& V, double CrossSpacing, const VariablesArray& DesignVals,
                     bool& Halt, double kc, double kb);
double GetConcLoadDistFactor(TCalcLoadReduct& Record, bool UseZavu, double Span, bool& Halt,
                             const VariablesArray& DesignVals, DistCoefficients& V, const QString& Formula,
                             double CrossSpacing, double kc, double kb, int MemberSpacing);
double GetPartialLoadDistFactor(TCalcLoadReduct& Record, bool UseZavu, double Span, bool& Halt,
                                const VariablesArray& DesignVals, DistCoefficients& V, const QString& Formula,
                                double CrossSpacing, double kc, double kb, int MemberSpacing);

// Static response.
double GetSR_Kc(bool& Halt, double CrossWidth, double MemberSpacing, double CrossThickness, double CrossE);
double GetSR_Kb(bool& Halt, double Span, double I, double E);
double GetSR_Kd(int n, bool& Halt, double Upper, double Lower, double a, double b, double c, double kb, double kc);
double GetSR_PtLoadDef(bool SingleSpan, bool& Halt, double I, double E, double Span, double Kd);
double GetSR_PtLoadAllowDef(double FormulaValue, double FixedValue, double SpanLimit, double Span);

struct StaticResponseInput {
    double Span = 0.0;
    bool SingleSpan = true;
    double CrossSpacing = 0.0;
    double CrossWidth = 0.0;
    double CrossThickness = 0.0;
    double CrossE = 0.0;
    double KdUpper = 1.0;
    double KdLower = 0.2;
    double FormulaValue = 0.0;   // allowable deflection by formula (mm)
    double FixedValue = 0.0;     // fixed allowable deflection (mm)
    double SpanLimit = 0.0;
    double a = 0.44;
    double b = 0.34;
    double c = 0.88;
    double MemberSpacing = 0.0;
    double I = 0.0;
    double E = 0.0;
};
// The ratio of the deflection under 1 kN to the allowable; Deflection gets
// the deflection (mm).
double GetStaticLoadResponse(const StaticResponseInput& in, bool& Halt, double& Deflection);

// Dynamic response.
double GetDR_Ky(double CrossThickness, double CrossE);
double GetDR_Kx(bool& Halt, double MemberSpacing, double I, double E);
double GetDampingMass(double m);
double GetDR_F1(bool& Halt, double SpanMm, double Mass, double FloorWidthM, double Kx, double Ky);
double GetDR_ImpactVelocity(bool& Halt, double f1, double Ky, double Kx, double SpanM, double Mass,
                            double FloorWidthM, const QStringList& Words, double& t, double& N);
double GetDynamicRatio(bool& Halt, double v, double f1, const QStringList& Words);
// The footfall ratio of a member; v, t, N and f1 are outputs.
double GetBeamDynamicsRatio(int SpanMm, const QString& NaturalFrequencyFactors, double& v, bool& Halt,
                            double& t, double& N, double& f1, double CrossThickness, double CrossE,
                            double MemberSpacing, double I, double E);

} // namespace ZAVU1684
