#pragma once

#include "core/load/TDynamicLoadData.h"

#include <QByteArray>
#include <QString>

#include <vector>

class TKXReader;
class TKXWriter;

// The dynamic load data file of a member-design job (".DLD"): one record
// per mark and load axis. Version 6 is read and written; stream versions
// 1 to 5 and the oldest fixed-record layout (any other first value) are
// read and brought up to version 6.
namespace DLDFile {

constexpr int CurrentVersion = 6;
constexpr int FixedRecordSize = 19060;
// base cases, combinations per set and system factors of a fixed record
constexpr int FixedBaseCases = 25;
constexpr int FixedRows = 8;

struct Contents {
    int version = CurrentVersion; // 0: the fixed-record layout
    std::vector<TDLD> records;
};

// FPath + FName + ".DLD"; a name that holds ".SYS" (the older family's
// system files, such as the default models' "DLDKelvraCompModel.SYS") is
// complete as it stands.
QString fileName(const QString& FPath, const QString& FName);
// True for the files of the older family, whose texts are 8-bit strings
// only (TWriter::SetEightBitStrings): the names that hold ".SYS".
bool eightBitFile(const QString& FName);

// Reads a whole file of any layout. A damaged file, or one whose counts
// exceed the tables of a record, gives false and a message; nothing is
// cut or dropped.
bool readFile(const QString& path, Contents& contents, QString& message);
// The bytes of a file; false and a message when it cannot be read.
bool readFileBytes(const QString& path, QByteArray& bytes, QString& message);
// Writes bytes as the whole file through the atomic save.
bool writeBytes(const QString& path, const QByteArray& bytes, QString& message);
bool readBytes(const QByteArray& bytes, Contents& contents, QString& message);

// The records as a version-6 file holds them: what that layout does not
// store (rows past the counts, the spare flags, the bend axis, which it
// writes as the Y axis) reads back cleared, as every load of an upgraded
// file sees it.
std::vector<TDLD> asStored(const std::vector<TDLD>& records);

// Writes the records in version 6 through the atomic save: the old file
// is replaced only once the new one is written whole.
// eightBit: every text as an 8-bit Windows-1252 string.
bool writeFile(const QString& path, const std::vector<TDLD>& records, QString& message, bool eightBit = false);
QByteArray toBytes(const std::vector<TDLD>& records, bool eightBit = false);

// The layout of a file's bytes: its stream version 1..6, or 0 for the
// fixed-record layout.
int versionOf(const QByteArray& bytes);

// Where one record of a version-6 file lies in the file's bytes.
struct RecordExtent {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString mark;
    LoadAxis axis = LA_Yaxis_;
};

// Walks the records of version-6 bytes once, keeping where each lies and
// whose it is; false and a message when a record cannot be read, so a
// damaged file is never taken for a shorter one (extents then holds the
// records read before the damage).
bool indexRecords(const QByteArray& bytes, std::vector<RecordExtent>& extents, QString& message);
// Reads the record at `extent` into a cleared `record`.
bool readRecord(const QByteArray& bytes, const RecordExtent& extent, TDLD& record, QString& message);
// Version-6 bytes of the records at `extents`, copied as they are, with the
// one at index `replace` replaced by `record`, or `record` appended when
// `replace` is -1; eightBit as for toBytes (for `record`).
QByteArray withRecord(const QByteArray& bytes, const std::vector<RecordExtent>& extents, int replace,
                      const TDLD& record, bool eightBit = false);

// One record in the version-6 layout. ReadMark raises TKXReadError.
void WriteMark(TKXWriter& writer, const TDLD& record);
void ReadMark(TKXReader& reader, TDLD& record);
// One record of stream versions 1 to 5.
void ReadOldMark(TKXReader& reader, TDLD& record, int version);
// One fixed record of 19060 bytes.
bool readFixedRecord(const char* bytes, TDLD& record, QString& message);

} // namespace DLDFile
