#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/SpanElements.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

// The support reaction of one support and axis, per base load case
// (kN, upward positive).
struct TReactionRec {
    // Every field starts as 0 (false), so the record is cleared as one
    // block: the library's clearing of a few kilobytes beats a store for
    // each field, and a member calculation makes a record for every support.
    TReactionRec() noexcept { std::memset(static_cast<void*>(this), 0, sizeof(TReactionRec)); }

    bool PairSecond = false;   // second support of a moment-support pair
    quint8 SupportNo = 0;      // 1-based
    BoundedArray<double, 1, 80> Values;

    // Filled by the design checks, not by the load engine.
    qint32 BearLength = 0;                          // mm
    BoundedArray<double, 1, 15> Reaction;           // kN per combination
    BoundedArray<double, 1, 15> BearingRatio;
    BoundedArray<double, 1, 15> BearingFurther;
    BoundedArray<double, 1, 15> SavedBearingRatio;
    TWebStiffnerRecord WebStiffner;
    double AllowBearingStress = 0.0;                // MPa, permissible-stress steel
    double AdoptedBearingStress = 0.0;
    double WebStrutFac = 0.0;
    double StiffnerStrutFac = 0.0;
    // timber bearing
    qint32 BearWidth = 0;                           // mm
    qint32 NumberOfMembers = 0;
    qint32 BearDepth = 0;                           // mm
    qint32 K7Length = 0;                            // mm
    BoundedArray<double, 1, 15> EndAxialLoad;       // kN, compression at the member ends
    double K7 = 0.0;
    BoundedArray<double, 1, 15> KProduct;
    BoundedArray<double, 1, 15> BearingResult;
    double SupportingFp = 0.0;                      // MPa, F'p of the supporting member
    double SupportingPhi = 0.0;
    bool CheckSupportCrushing = false;
    // kept from the timber checks per combination: the applied and
    // allowable bearing stress (MPa) and k7 of the member's bearing, the
    // applied and allowable pressure on the supporting member under the
    // end axial load and under the reaction, and for manufactured beams
    // the bearing length the chart asks for and whether the reaction
    // exceeds the largest capacity
    BoundedArray<double, 1, 15> BearingStress;
    BoundedArray<double, 1, 15> AllowBearing;
    BoundedArray<double, 1, 15> K7Comb;
    BoundedArray<double, 1, 15> SupportAxialStress;
    BoundedArray<double, 1, 15> SupportAxialAllow;
    BoundedArray<double, 1, 15> SupportReactStress;
    BoundedArray<double, 1, 15> SupportReactAllow;
    BoundedArray<qint32, 1, 15> RequiredLength;
    BoundedArray<bool, 1, 15> ExceedsMax;
};

static_assert(std::is_trivially_copyable_v<TReactionRec>, "a reaction record is cleared as its bytes");

// One loaded stretch of a distributed load: kN/m at StartLoc and EndLoc (mm).
struct TUDLSegment {
    double StartMag = 0.0;
    double EndMag = 0.0;
    locrange StartLoc = 0;
    locrange EndLoc = 0;
};

// The working state of the load engine for one member calculation: the
// reaction lists of both axes, the elements of the load being applied, the
// member's stiffness, the end rotations and support moments of the current
// element and the running roof-live-load area. The caller owns it, so two
// members can be analysed one after the other or side by side.
class LoadEngineContext {
public:
    static constexpr int MaxLocations = 400;

    // axis 1 = X, 2 = Y; records in support order
    std::array<std::vector<TReactionRec>, 3> reactions;

    std::vector<PtLrec> pointElements;
    std::vector<TUDLSegment> udlSegments;

    SpanElements::Stiffness stiffness;
    SpanElements::RotationTable rotations{};
    std::array<double, SpanElements::kMaxSpans + 2> supportMoments{};

    double roofArea = 0.0; // m^2, cumulative over the loads of one ApplyAllLoads
};
