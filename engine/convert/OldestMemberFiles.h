#pragma once

#include "engine/convert/OldRecord.h"
#include "model/member/KELVRAcompconstants.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <span>

// The oldest member files, of the 16-bit program: records of 4452 bytes
// (members from record 5 on) and up to four side files of the same job
// name: ".NTS" notes, ".NLX" and ".NLY" loads about the X and Y axes and
// ".VAR" the variables (an ini file, a section per member mark).
namespace OldestMemberFiles {

inline constexpr int RecordSize = 4452;
inline constexpr int FirstMember = 5;
inline constexpr int LoadRecordSize = 454;
inline constexpr int NotesRecordSize = 257;
// Loads of one axis a member takes from a load file.
inline constexpr int MaxLoads = 10;

// A load record of ".NLX" / ".NLY" as read.
struct OldSideLoad {
    QString Mark, DefaultUdl1, DefaultUdl2, LCase, LType, Magnitude, Locs;
};
// The side records of one member.
struct OldSideRecords {
    QList<OldSideLoad> XLoads;
    QList<OldSideLoad> YLoads;
    QString Notes;                // the six lines joined; empty without a record
    // the four ".VAR" lines of the member ("" for a missing key)
    QString Variables[4];
};

// The layout of the member record (one column: every version column holds
// the same offset) and of the side records.
extern const std::span<const OldRecord::Field<TBeamDetails>> MemberFields;
extern const std::span<const OldRecord::Field<TBeamDetails>> TimberFields;
extern const std::span<const OldRecord::Field<TBeamDetails>> SteelFields;
extern const std::span<const OldRecord::Field<OldSideLoad>> LoadFields;

OldSideLoad readSideLoad(QByteArrayView record);

// Maps one member record with its side records into `details` (cleared by
// InitBeamDetails before), the calculation flags and InitData included.
void mapRecord(QByteArrayView record, const OldSideRecords& side, TBeamDetails& details);

// Converts the oldest file set of the job to a version-32 member file and
// removes the side files once the member file has been replaced. False
// when the member file cannot be read as records or a member cannot be
// converted: every file of the set then stays as it was. A member file or
// a side file whose length is no whole number of its records raises
// KelvraCompConvertDataFile::DamagedMemberFile, every file left as it was.
bool UpdateWin311(const QString& Path, const QString& JobName);

} // namespace OldestMemberFiles
