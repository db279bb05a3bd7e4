#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadLists.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Load application: the member's span list becomes spans and calculation
// points, every load of the working load list is applied span by span with
// the span-element formulas, continuity moments make the spans act as one
// continuous member, and the support reactions are kept per axis.
//
// Units: positions in mm (integers), point loads kN, distributed loads
// kN/m, moments kNm, deflections mm; E in MPa and I in mm^4. Values of the
// action blocks: 1..80 per base load case; 81..160 of Shear and Moment the
// right-hand value at a step.
namespace NewKelvraApld {

// Up to 400 signed positions (mm); negative = end of a span until the
// calculation points are built.
struct LocationArray {
    std::array<locrange, LoadEngineContext::MaxLocations> Pos{};
    int Count = 0;
};

SpanElements::SpanKind spanKind(const ContSpanRec& spans, int spanNo);

void disect_spans(LoadEngineContext& ctx, const QString& SpanText, ContSpanRec& Spans,
                  VariablesArray& Variables, bool& ErrorFlag, double Pitch, int Axis,
                  bool MakeReactions);

void get_start_end_location(int SpanNo, locrange& Start, locrange& End, bool& ErrorFlag,
                            const ContSpanRec& Spans);

// The reaction list of an axis (1 = X, 2 = Y); nullptr and a message for
// any other axis.
std::vector<TReactionRec>* GetSartReaction(LoadEngineContext& ctx, int Axis);
void PutSartReaction(LoadEngineContext& ctx, std::vector<TReactionRec> Head, int Axis);
void DisposeReactionData(LoadEngineContext& ctx, int Axis);
TReactionRec* GetReactionPtr(LoadEngineContext& ctx, int SupportNo, bool Create, bool PairSecond,
                             bool& ErrorFlag, int Axis);

// The reaction of a support under one combination: the base cases with a
// factor, each multiplied by it when Factored; with a pitch (degrees) each
// term is divided or multiplied by its cosine.
double Reaction(LoadEngineContext& ctx, int SupportNo, int LoadCase, int BaseCaseCount,
                bool& ErrorFlag, double Pitch, bool DivideWhenFactorDiffers, bool DivideOtherwise,
                bool Factored, int Axis, const BLC_array& BaseFactors, const BLC_array& CombFactors);

// Appends the positions of one location text (mm); Parsed tells whether the
// text evaluated; true when it gave a position.
bool AddLoadLocations(LocationArray& Locations, int PLLSpacing, std::vector<locrange>* MarkList,
                      bool& ErrorFlag, bool AddMomentPoints, bool PullBackAtEnd,
                      const QString& LoadType, const ContSpanRec& Spans,
                      const VariablesArray& Variables, bool& Parsed, QString& LocationText);

// A location text as read: its values before they become positions, so
// that a text met again need not be read again.
struct ParsedLocations {
    bool given = false;    // the text is not blank
    bool centred = false;  // written with a leading "C"
    bool stepped = false;  // a start and a step ("9@")
    bool plain = false;    // names no variable: the same whatever their values
    int count = 0;         // values read; 0 when the text does not evaluate
    ParseResultRec result;
};

// AddLoadLocations with the text read beforehand; Distributed for a load
// of type "U" (a span number then also gives the span's start).
bool PlaceLoadLocations(const ParsedLocations& Text, LocationArray& Locations, int PLLSpacing,
                        std::vector<locrange>* MarkList, bool& ErrorFlag, bool AddMomentPoints,
                        bool PullBackAtEnd, bool Distributed, const ContSpanRec& Spans, bool& Parsed,
                        QString& LocationText);

// The roof live load (kPa) from a loaded area (m^2).
double RoofLiveLoad(double area);

struct ApplyAllLoadsInput {
    int Axis = 1;
    QStringList BaseCaseList;          // numbers of the base cases to apply
    TCurLoadList* FirstLoads = nullptr;  // the loads applied
    TCurLoadList* SecondLoads = nullptr; // their locations become points too
    TResData Restraints;
    std::vector<locrange> ExtraLocations;
    bool BearingPoints = false;
    const NotchList* Notches = nullptr;
    TCalcLoadReduct* Table = nullptr;
    ContSpanRec Spans;
    VariablesArray Variables;
    double CantileverDivisor = 1.0;
    double I = 0.0;   // mm^4
    double E = 0.0;   // MPa
    double AreaFactor = 1.0;  // cosine of the member's pitch
    bool WithComplex = false;
    int Divisions = 4;
    // the caller's two values per load (index = load number - 1), cleared
    // for each load that uses the roof live load
    std::vector<std::array<double, 2>>* LoadRecords = nullptr;
};

// The point, axial and moment loads ("P", "A", "M") of one working load at
// their positions, and the loaded stretches of a distributed one ("S",
// "U"), as the application makes them for load number LoadNumber (1..80)
// with the member's design values. A load of the other kind gives none; a
// load that does not evaluate gives none and sets ErrorFlag.
std::vector<PtLrec> SetPTLoads(TCurLoadRec& Load, bool& ErrorFlag, const ContSpanRec& Spans,
                               TCalcLoadReduct* ReductFactors, int LoadNumber, const VariablesArray& DesignValues);
std::vector<TUDLSegment> SetUDLoads(TCurLoadRec& Load, bool& ErrorFlag, const ContSpanRec& Spans,
                                    TCalcLoadReduct* ReductFactors, int LoadNumber, const VariablesArray& DesignValues);

// The roof live load (kPa) of each load of `Loads` as ApplyAllLoads sets
// it up over the member's running loaded area (AreaFactor the cosine of
// the member's pitch): entry n - 1 holds RLL and RLS for load n, the design
// values' own for a load that names neither. A drawing of the loads takes
// these so that it shows what the analysis applied.
struct RoofLiveLoadValues {
    double RLL = 0.0;
    double RLS = 0.0;
};
std::vector<RoofLiveLoadValues> RoofLiveLoadsOf(TCurLoadList& Loads, const ContSpanRec& Spans,
                                                TCalcLoadReduct* ReductFactors, const VariablesArray& DesignValues,
                                                double AreaFactor);

// The base case list naming cases 1 .. count (at most 80), each number
// as QString::number writes it: the list a member calculation applies.
// The lists are made once and shared, so handing one to every analysis
// allocates nothing.
QStringList BaseCaseListOf(int count);

// Builds the calculation points into `Points` and applies the loads.
PointList& ApplyAllLoads(LoadEngineContext& ctx, const ApplyAllLoadsInput& in, PointList& Points,
                         bool& ErrorFlag);

} // namespace NewKelvraApld
