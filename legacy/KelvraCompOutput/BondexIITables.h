#pragma once

#include <array>

// The section properties of the Bondek II composite slab by slab thickness
// (keys 90 to 200 mm in steps of 10, then 220 to 540 in steps of 20): per
// tray (0.75 mm and the thicker one) the positive moment capacity phi Muo
// (kNm/m), the shear-bond length lb (mm), the cracking moment Mcr+ (kNm/m)
// and the cracked second moment Icr+ (10^6 mm4/m), each for f'c 20, 25,
// 32 and 40 MPa, and the gross second moment Ig+ (10^6 mm4/m).
namespace BondexIITables {

using LbTable = std::array<std::array<double, 5>, 29>;
using IgTable = std::array<std::array<double, 2>, 29>;

extern const LbTable MuoTray075;
extern const LbTable MuoTrayOther;
extern const LbTable LbTray075;
extern const LbTable LbTrayOther;
extern const LbTable McrPosTray075;
extern const LbTable McrPosTrayOther;
extern const LbTable IcrPosTray075;
extern const LbTable IcrPosTrayOther;
extern const IgTable IgPosTray075;
extern const IgTable IgPosTrayOther;

} // namespace BondexIITables
