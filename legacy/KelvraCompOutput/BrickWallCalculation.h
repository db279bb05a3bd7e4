#pragma once

#include "legacy/KelvraCompOutput/BrickWallDataClass.h"

#include <QString>

// The allowable lateral pressure of an unreinforced masonry wall panel in
// two-way bending (AS3700), one step a routine. Each step reads the
// results of the steps before it from Results; a step that meets a zero
// divisor says so, records a calculation error and gives its fallback.
namespace BrickWallCalculation {

using BrickWallDataClass::TBrickCalculatedData;
using BrickWallDataClass::TBrickTypeData;
using BrickWallDataClass::TBrickWallData;

inline constexpr double DesignCompressiveForce = 8.4; // kN per metre of wall
inline constexpr double CapacityReduction = 0.6;      // φ

double CalculateAg(const TBrickTypeData& Brick);
double CalculateAd(const TBrickTypeData& Brick);
double CalculateBigFd();
double CalculatelittleFd(const TBrickWallData& Wall, TBrickCalculatedData& Results);
double CalculateKsz();
double CalculateZd(const TBrickTypeData& Brick, TBrickCalculatedData& Results);
double CalculateZu(const TBrickTypeData& Brick, TBrickCalculatedData& Results);
double CalculateZp(const TBrickTypeData& Brick, TBrickCalculatedData& Results);
double CalculateKp(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results);
double CalculateMch(const TBrickTypeData& Brick, TBrickCalculatedData& Results);
double CalculateMcv(const TBrickTypeData& Brick, const TBrickCalculatedData& Results);
double CalculateLd(const TBrickWallData& Wall);
double CalulateHd(const TBrickWallData& Wall);
double CalculateG(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results);
double CalculateSlopeFactor(TBrickCalculatedData& Results);
double CalculateRF1(const TBrickWallData& Wall);
double CalculateRF2(const TBrickWallData& Wall);
void CalculateK1_K2_AF(const TBrickWallData& Wall, TBrickCalculatedData& Results);
double CalculateB(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results);
double CalculateZt(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results);
double CalculateMcd(const TBrickTypeData& Brick, const TBrickCalculatedData& Results);
double CalculateWd(const TBrickWallData& Wall, TBrickCalculatedData& Results);

// Loads the wall's brick type from DataPath, runs every step and sets the
// wall's verdict: true only when no fallback was used and the skins carry
// the applied pressure.
void CalculateBrickWall(TBrickCalculatedData& Results, TBrickWallData& Wall, const QString& DataPath);

} // namespace BrickWallCalculation
