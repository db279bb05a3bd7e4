#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// One steel size as the steel size files hold it (676 bytes on disk, see
// SectData::encode). In memory the texts are plain strings and the numbers
// doubles; the three grade columns are indexed 0..2 here (grades 1..3 of
// the file). Units are the data base's: second moments 10^6 mm4, moduli
// 10^3 mm3, torsion constant 10^3 mm4, warping constant 10^9 mm6; the
// getters of TSteelProp scale them.
struct SECT_DATA {
    QString SD_name;             // at most 20 characters
    double SD_depth = 0;         // D, mm
    double SD_width = 0;         // b, mm
    double SD_d = 0;             // depth between flanges, mm
    double sp1 = 0;              // root radius of a hot-rolled section, outside corner radius of a hollow one, mm
    double SD_Mass = 0;          // kg/m
    double SD_Flange_thk = 0;    // mm
    double SD_Web_thk = 0;       // web or wall, mm
    double SD_Cost = 0;
    double sd_ymod = 0;          // MPa
    double SD_csa = 0;           // mm2
    double SD_Jxy = 0;           // 10^3 mm4
    double SD_Iw = 0;            // 10^9 mm6
    double SD_Ixx = 0;           // 10^6 mm4
    double SD_Zxx = 0;           // 10^3 mm3
    double SD_Rxx = 0;           // mm
    double SD_Cx = 0;            // mm
    double SD_Iyy = 0;           // 10^6 mm4
    double SD_Zyy = 0;           // 10^3 mm3
    double SD_ryy = 0;           // mm
    double SD_cy = 0;            // mm
    double SD_Sxx = 0;           // 10^3 mm3
    double SD_Syy = 0;           // 10^3 mm3
    double SD_Fu = 0;            // MPa
    double SD_Zmax = 0;          // 10^3 mm3
    double SD_Zmin = 0;          // 10^3 mm3
    double SD_Rmax = 0;          // mm
    double SD_Rmin = 0;          // mm
    double SD_Ve = 0;
    std::array<QString, 3> GradeLabels;    // at most 10 characters each
    std::array<QString, 3> CompactX;       // one letter each
    std::array<QString, 3> CompactY;
    std::array<double, 3> SD_Kf {};
    std::array<double, 3> SD_Zex {};       // 10^3 mm3
    std::array<double, 3> SD_Zey {};       // 10^3 mm3
    std::array<std::int16_t, 3> GradeValues {};    // yield stress, MPa
    std::array<std::int16_t, 3> GradeValuesWeb {}; // web yield stress, MPa (0 = as GradeValues)
    double SD_Ro = 0;
    double SD_Rw = 0;
    double SD_d1 = 0;            // clear web depth, mm
    double SD_Xs = 0;
    double SD_Aesa = 0;
    double SD_GJf = 0;
    double SD_Ae = 0;
    double SD_Iefx = 0;
    double SD_Zefx = 0;
    double SD_IeyL = 0;
    double SD_ZeyL = 0;          // 10^3 mm3
    double SD_IeyR = 0;
    double SD_ZeyR = 0;          // 10^3 mm3
    double SD_sp1 = 0;
    double SD_sp2 = 0;
    double SD_sp3 = 0;
    double SD_sp4 = 0;
    double SD_sp5 = 0;
    QString spare;               // at most 100 characters

    bool operator==(const SECT_DATA&) const = default;
};

// The byte layouts of a steel size record: the current 676-byte record
// (16-bit texts, 6-byte reals) and the two older ones with 8-bit
// length-prefixed texts, 303 and 509 bytes.
namespace SectData {

constexpr int RecordSize = 676;
constexpr int Format1Size = 303;
constexpr int Format2Size = 509;

// The numeric fields held as 6-byte reals, in record order: SD_depth to
// SD_Ve (28) and SD_Ro to SD_sp5 (18).
constexpr int LeadingRealCount = 28;
constexpr int TrailingRealCount = 18;
double& leadingReal(SECT_DATA& r, int index);
double leadingReal(const SECT_DATA& r, int index);
double& trailingReal(SECT_DATA& r, int index);
double trailingReal(const SECT_DATA& r, int index);

// Writes the 676 bytes of `record`. False (with the bytes still written,
// out-of-range values as 0) when a number does not fit the 6-byte real.
bool encode(const SECT_DATA& record, QByteArray& bytes);

// Reads the record from `bytes` (at least RecordSize bytes from `offset`).
SECT_DATA decode(const QByteArray& bytes, int offset = 0);

// Reads a record of an older layout (1: 303 bytes, 2: 509 bytes).
SECT_DATA decodeOld(const QByteArray& bytes, int offset, int format);

// Whether the bytes at `offset` look like a record of that layout (0: the
// current one, its name terminated within its 21 characters; 1 or 2: the
// older ones, every length-prefixed text within its size), with no control
// characters inside the texts looked at.
bool plausible(const QByteArray& bytes, int offset, int format);

// Whether the current record's name holds only characters up to U+00FF, as
// every steel size name does; the name of an older record read as a current
// one does not (its length byte and first character make one character).
bool latinName(const QByteArray& bytes, int offset);

// The older layouts written back, for tests and data conversion tools. The
// first layout's 16-bit depth, width, d and sp1 take the whole part of the
// value, 0 when it does not fit.
QByteArray encodeOld(const SECT_DATA& record, int format);

} // namespace SectData
