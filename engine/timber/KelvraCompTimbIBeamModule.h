#pragma once

#include "engine/timber/ZAVU1720.h"

#include <QString>

#include <array>

class TTimberProp;

// Manufactured I-beams (I-joists): checks against the maker's capacities
// (moment, shear, reactions with their bearing lengths, EI and the web's
// GA), the web's shear deflection, plywood reinforcement of a cantilever,
// and holes through the web with the section values they leave.
//
// Units: mm, kN, kNm, MPa. Section inertias of a hole (I_t, I_n) are in
// 10^6 mm^4.
namespace KelvraCompTimbIBeamModule {

constexpr int MaxHoles = 20;

// One opening: start and end (centre -/+ width / 2), centre, width (the
// diameter of a round hole), depth, kind (1 round, 2 rectangular, 3 third
// list).
struct THoleEntry {
    int Start = 0;
    int End = 0;
    int Centre = 0;
    int Width = 0;
    int Depth = 0;
    int Kind = 0;
};

struct THoleTable {
    std::array<THoleEntry, MaxHoles> Entries{};
    int Count = 0;
};

// A location text: whole mm, or S.P for P per cent along span S (S = 0:
// the whole member).
int SetLength(const QString& Text, const ContSpanRec& Spans);

// Reads the three opening lists ("number," each) into a sorted table and
// checks them against the beam's ends, each other and the web depth; true
// when every check passed. More than MaxHoles openings are refused.
bool SetHolePosition(bool CheckEnds, bool CheckSpacing, double Pitch, const TTimberProp& Prop,
                     const QString& ThirdList, const QString& RectangleList, const QString& RoundList,
                     const QString& SpanText, int& Count, THoleTable& Table);

void SetHoleData(PointList& Points, bool& Halt, const TTimberProp& Prop, const THoleTable& Table);

// Adds the web's shear deflection to every base-case deflection.
void CalcShearDeflection(PointList& Points, bool& Halt, const TTimberProp& Prop, int BaseCases, int Pieces);

double WebStiffShear(int SpanNo, double Dist, const ContSpanRec& Spans, bool& Halt, const TTimberProp& Prop,
                     TMemData& Mem, double K1);
double WebStiffMoment(const PointRec& P, const ContSpanRec& Spans, TMemData& Mem, const TTimberProp& Prop, double K1);
double GetModiffyCantDeflection(const PointRec& P, const ContSpanRec& Spans, TMemData& Mem, bool& Halt,
                                const TTimberProp& Prop, double K1);
void CheckManufacturedDeflection(const ZAVU1720::TimberAxis& A, int K, std::size_t PointIndex, bool& Halt,
                                 const TTimberProp& Prop, double SpanRatioLimit, double AbsoluteLimit);
// Every combination (Combination <= 0) or one; bearing lengths go into the
// support records of the context. Headings: the member's combination
// headings; one naming "FPL" or "PLL" takes no Vierendeel stress.
void CheckAgainstChart(const ZAVU1720::TimberAxis& A, bool& Halt, TTimberProp& Prop, CritRec& Crit,
                       const THoleTable& Holes, int Combination, const TLoadCombHeadArray* Headings = nullptr);
void CalcBearing(const ZAVU1720::TimberAxis& A, int K, bool& Halt, const TTimberProp& Prop, CritRec& Crit);

} // namespace KelvraCompTimbIBeamModule
