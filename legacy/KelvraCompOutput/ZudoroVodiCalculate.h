#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/ZudoroVodiDataClass.h"

#include <QHash>
#include <QString>

#include <array>

struct TBeamDetails;

namespace ZudoroVodiSystemDataClass {
class TFootingSystemDataClass;
}

// The design of one footing mark for working loads: the pad is enlarged in
// the steps of the settings until the soil bearing pressure holds the
// gravity loads (concentric, then with the bending of the eccentric loads),
// and, when asked, until the concrete and the soil above it hold the uplift.
// Lengths in mm, areas in m2, loads in kN, pressures in kPa.
namespace ZudoroVodiCalculate {

using ZudoroVodiDataClass::TFootingData;
using ZudoroVodiSystemDataClass::TFootingSystemDataClass;

// Every search stops after this many rounds; the mark is then not designed.
inline constexpr int MaxEnlargements = 1000;
inline constexpr const char* NoSizeText = "No footing size satisfies the design within 1000 steps.";
inline constexpr const char* SoilTypeFileName = "SoilType.dta";

// The loads one member gives a footing, never negative: per support
// reaction (1..10) and for its axial load, the largest over the 15 load
// combinations.
struct TMemberLoads {
    std::array<double, 11> ReactionGravity{};
    std::array<double, 11> ReactionUplift{};
    double AxialGravity = 0;
    double AxialUplift = 0;
};

// The loads of the members a footing names, read from the member file in
// one pass (the first live record of each mark). A mark not in the file, or
// an unreadable file, gives 0.
class TFootingLoads {
public:
    void Read(const QString& dataPath, const QString& fileName, const QStringList& marks,
              MaterialCodeTypeSet mct = mct_Australia);
    // reaction 0: the axial load; outside 0..10: 0
    double Gravity(const QString& mark, int reaction) const;
    double Uplift(const QString& mark, int reaction) const;

private:
    QHash<QString, TMemberLoads> m_loads;
};

TMemberLoads MemberLoadsOf(const TBeamDetails& member);

// Each reads the member afresh from the member file.
double GetReactionGravityLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark,
                                      int Reaction);
double GetReactionUpLiftLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark,
                                     int Reaction);
double GetAxialGravityLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark);
double GetAxialUpLiftLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark);

// Shape code 1 round (A the diameter), any other A x B; mm in, m2 out.
double GetPadArea(int ShapeCode, double A, double B);
// Offset (mm) x Load / 1000 / Z (m3), kPa; 0 when Z is 0.
double EccentricityBearingPressure(int Offset, double Area, double Load, double Z);
// From 0 the left or bottom edge, 2 the right or top edge, any other value
// the centre. FromCentre: the offset from the centre (right and up
// positive); else the distance from the left or bottom edge.
int DetermineOffSetDistance(int Offset, int From, int Size, bool FromCentre);
// The bending pressures (kPa, both positive) of the counting eccentric
// entries on a pad of sizes S1 (length) and S2 (width).
void AddEccentricityLoads(double& Sigma1, double& Sigma2, const TFootingData& Data, int ShapeCode, int S1, int S2,
                          const TFootingLoads& Loads);

// Designs the current record of Data. DataPath and FileName name the job's
// member file; SoilFolder holds "SoilType.dta".
void CalculateFootings(TFootingData& Data, const TFootingSystemDataClass& Settings, const QString& DataPath,
                       const QString& FileName, const QString& SoilFolder);
// The same with the member loads read before (for several footings of a
// job at once: the results are those of reading them for each footing).
void CalculateFootings(TFootingData& Data, const TFootingSystemDataClass& Settings, const TFootingLoads& Loads,
                       const QString& SoilFolder);
// The member marks whose loads the footing takes.
QStringList FootingMemberMarks(const ZudoroVodiDataClass::TFootingInputRecord& Input);
void DetermineBearingPressure(int ShapeCode, TFootingData& Data, const TFootingSystemDataClass& Settings,
                              const TFootingLoads& Loads);

} // namespace ZudoroVodiCalculate
