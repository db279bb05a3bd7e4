#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"

class TDynamicLoadData;

// One unrestrained stretch of an edge of the member (mm).
struct TSegment {
    locrange Start = 0;
    locrange End = 0;
};

// Combined moments along a segment (kNm).
struct TSegmentMoments {
    double AtStart = 0.0;
    double AtEnd = 0.0;
    double Largest = 0.0;       // largest magnitude in the segment, ends included (signed)
    double AtMiddle = 0.0;
    double AtQuarter = 0.0;
    double AtThreeQuarters = 0.0;
};

namespace RestraintSegments {

constexpr int kMaxContraflexurePoints = 30;

struct BattenInput {
    const PointRec* Point = nullptr;  // the point under check
    ContSpanRec Spans;
    TMemData Member;
    const TDynamicLoadData* Loads = nullptr;
    int BaseCaseCount = 0;
    int Combination = 1;
    bool LimitState = false;
    double Moisture = 0.0;
    PointList* Points = nullptr;
    locrange Position = 0;
    bool TopFirst = true;
    bool TensionFirst = false;
    bool ForceContraflexure = false;
    bool Centred = false;
    TResData Restraints;
    // The combination's moment at every point of Points, when the caller
    // has them already (null: worked out here).
    const std::vector<double>* Moments = nullptr;
    // False when the caller reads only the first segment's moments.
    bool SecondMoments = true;
};

// The two restraint segments around the point and their moments.
void SetBattenLocations(const BattenInput& in, bool& ErrorFlag, TSegmentMoments& SecondMoments,
                        TSegmentMoments& FirstMoments, TSegment& SecondSegment, TSegment& FirstSegment);

// Points of contraflexure of the combination's moment diagram (mm), at
// most 30; more shows the message and sets the error flag.
std::vector<locrange> ContraflexurePoints(const BattenInput& in, const std::vector<double>& moments,
                                          bool& ErrorFlag);

} // namespace RestraintSegments
