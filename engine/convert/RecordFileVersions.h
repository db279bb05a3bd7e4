#pragma once

#include "engine/convert/OldRecord.h"
#include "model/member/KELVRAcompconstants.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <span>

// The member files of format versions 1 to 6: one fixed-size record per
// member. The layouts are the tables below, one row per field with its
// offset in each version; one mapping serves all six versions.
namespace RecordFileVersions {

// Bytes of a record in versions 1 to 6.
inline constexpr std::array<int, 6> RecordSize = {6752, 6840, 7864, 11584, 11848, 11936};

// Load combinations of a member (and loads per axis) in that version.
constexpr int combinations(int version) { return version <= 3 ? 5 : 8; }
constexpr int loadsPerAxis(int version) { return version <= 3 ? 10 : 15; }

// An old load, a variable and a load variable as read, before mapping.
struct TOldBeamLoads {
    QString LR_LCase, LR_LType, LR_UDLVarible, LR_UserUDL, LR_Magnitude, LR_Locs;
};
struct OldVariableRecord {
    qint64 Code = 0;
    QString Description;
    double value = 0.0;
    qint64 Units = 0;
};
// A load variable holds the fields of a variable, laid out apart.
using TOldLoadVariableRecord = OldVariableRecord;

// The layout tables (offsets from the start of the record or of the part).
// The restraint, timber, steel and steel-section records are read straight
// into the member's own fields: their tables carry the old records' names.
extern const std::span<const OldRecord::Field<TBeamDetails>> MemberFields;
extern const std::span<const OldRecord::Field<TRestraintData>> TOldRestraintData;
inline constexpr int RestraintSize = 72;
// variable records: 40 bytes in versions 1-4, 36 in 5, 48 in 6
inline constexpr std::array<int, 6> VariableSize = {40, 40, 40, 40, 36, 48};
extern const std::span<const OldRecord::Field<OldVariableRecord>> VariableFields;
inline constexpr int LoadVariableSize = 56;
extern const std::span<const OldRecord::Field<TOldLoadVariableRecord>> LoadVariableFields;
// load records: 158 bytes in versions 1-3, 198 in 4-6
inline constexpr std::array<int, 6> LoadSize = {158, 158, 158, 198, 198, 198};
extern const std::span<const OldRecord::Field<TOldBeamLoads>> LoadFields;
extern const std::span<const OldRecord::Field<TBeamDetails>> TOldTimberRecord;
inline constexpr int SteelSize = 520;
extern const std::span<const OldRecord::Field<TSteelRecord>> TOldSteelRecord;
inline constexpr int SteelSectSize = 76;
extern const std::span<const OldRecord::Field<SteelSect>> OldSteelSect;

// Maps one whole record of `version` into `details` (cleared by
// InitBeamDetails before), the calculation flags and InitData included.
void mapRecord(int version, QByteArrayView record, TBeamDetails& details);

// The old load as the current member keeps it: case "H" (either case)
// becomes "A" and is not calculated; texts cut to their new capacities.
TBeamLoads mapLoad(const TOldBeamLoads& old);

// The converter of each version (the record-file frame); a member file
// that cannot be counted as records of the version is converted as the
// oldest form instead, and that result is given. A file that is no whole
// number of records of either raises KelvraCompConvertDataFile::
// DamagedMemberFile and is left as it is.
bool UpDateVersion1(const QString& Path, const QString& JobName);
bool UpDateVersion2(const QString& Path, const QString& JobName);
bool UpDateVersion3(const QString& Path, const QString& JobName);
bool UpDateVersion4(const QString& Path, const QString& JobName);
bool UpDateVersion5(const QString& Path, const QString& JobName);
bool UpDateVersion6(const QString& Path, const QString& JobName);

bool updateRecordVersion(int version, const QString& Path, const QString& JobName);

} // namespace RecordFileVersions
