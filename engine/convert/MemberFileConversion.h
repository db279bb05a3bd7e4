#pragma once

#include "core/files/TKXReader.h"
#include "model/member/KELVRAcompconstants.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

// What every converter of an old member file shares: the member file and
// work file names, the two frames that rewrite the file as version 32 (one
// for the fixed-size record files of the oldest form and versions 1 to 6,
// one for the value streams of versions 7 on), the defaults of the load
// combinations and variables that old versions did not have, and the load
// list reader of the stream versions.
//
// Every frame writes the members to the work file "Temp.duv" in the job's
// folder first; the member file is replaced from it (through the atomic
// save) only when every member was converted, so a conversion that fails
// at any point leaves the member file as it was.
namespace MemberFileConversion {

inline constexpr int CurrentVersion = 32;

// Path + JobName, ".NBM" appended unless the name holds ".SYS".
QString memberFileName(const QString& path, const QString& jobName);
// Path + "Temp.duv".
QString workFileName(const QString& path);
// Path + JobName + extension (".NTS" and the like).
QString jobFileName(const QString& path, const QString& jobName, const QString& extension);

// Fills the load combinations NumCombinations + 1 to 15 with the defaults
// of a new combination, the reaction multipliers of the load cases
// NumCases + 1 to 15 in those combinations, and empties the variable slots
// NumVariables + 1 to 18 and the load-variable slots NumLoadVariables + 1
// to 8 (their code becomes Zspare11). The two variable counts are apart:
// a version with four variables may well have five load variables.
void InitData(int NumCombinations, int NumCases, int NumVariables, int NumLoadVariables, TBeamDetails& details);

// The old heading of combination c, or "DL" (c = 1) / "LC " + c when it
// is empty after removing every blank.
QString combinationHeading(const QString& old, int c);

// The variable code of a record file or the oldest form: kept only for the
// load widths and spacings lw0..ls3 and lw4..ls8, Zspare11 otherwise.
Variables keptVariableCode(qint64 code);
// Any code of the enumeration; Zspare11 for a number outside it.
Variables variableCode(qint64 code);

// The magnitude of a point or axial load (type "P" or "A", either case) of
// the stream versions: the text examined is the magnitude up to its first
// "'" (without its first bracketed part when dropFirstBracket, as
// GetSquareBracketString takes it out); when that
// has more than one word and its first word is not "AF", "AU", "SF" or
// "SU" (capitals), "AU " goes in front of the whole magnitude. Other loads
// keep their magnitude.
QString magnitudeWithPrefix(const QString& type, const QString& magnitude, bool dropFirstBracket);

// A load as the stream versions store its common values.
struct TOldStreamLoad {
    QString LR_LCase;
    QString LR_LType;
    QString LR_UDLVarible;
    QString LR_UserUDL;
    QString LR_Magnitude;
    QString LR_Locs;
};

// How a version stores its load lists.
struct TReadLoadsRules {
    int capacity = 15;            // loads the version's list holds
    int caseLength = 1;           // characters of LR_LCase kept
    int udlLength = 10;           // characters of LR_UDLVarible kept
    bool prefixMagnitude = true;  // magnitudeWithPrefix on each load
    bool dropFirstBracket = false;
    // Reads the version's further values of load `index` (0-based; also
    // called, to be read and dropped, for loads beyond the capacity).
    std::function<void(TKXReader& reader, int index)> readFurther;
};

// Reads one load list: Integer n, then n loads of six texts and the
// version's further values. Count is n cut to 0..capacity, Loads holds the
// first Count loads. Raises the reader's error on a damaged stream (a
// count that promises more loads than the stream holds included).
void ReadLoads(TKXReader& reader, const TReadLoadsRules& rules, int& Count, QList<TOldStreamLoad>& Loads);

// The format of a record file: record size, the record where the members
// start, and the mapping of one record into a member (which has been
// cleared by InitBeamDetails). A mapping raises an error it cannot go on
// from.
struct TRecordFormat {
    int recordSize = 0;
    int firstMember = 0;
    std::function<void(QByteArrayView record, TBeamDetails& details)> map;
};

enum class RecordFileResult { Converted, CountFailed, Failed };

// Counts the records of the member file, writes "Temp.duv" with every
// member mapped and replaces the member file from it. CountFailed when the
// member file could not be read as records, its length no whole number of
// them included (nothing written); Failed when the member file could not be
// opened or a member could not be converted or written (the member file
// stays as it was, "Temp.duv" holds the members converted before).
RecordFileResult convertRecordFile(const QString& path, const QString& jobName, const TRecordFormat& format);

// Reads the member stream's header (version, count), writes "Temp.duv"
// with each member read and mapped by `readMember` (into a member cleared
// by InitBeamDetails) and replaces the member file from it. False when the
// file cannot be opened, its count is negative or larger than its bytes
// could hold, a member cannot be read or the work file or the member file
// cannot be written; the member file then stays as it was.
using TStreamMemberReader = std::function<void(TKXReader& reader, TBeamDetails& details)>;
bool convertValueStream(const QString& path, const QString& jobName, const TStreamMemberReader& readMember);

// Replaces the member file with the work file through the atomic save. A
// failure is reported (by the copy's own message) and keeps the old file.
bool replaceMemberFile(const QString& path, const QString& jobName);

// Test seam: called before each record of a record file is read, in the
// counting pass (counting true) and in the converting pass; a hook that
// throws stands for a read error at that record. nullptr removes it.
using TRecordReadHook = std::function<void(bool counting, qint64 record)>;
void setRecordReadHook(TRecordReadHook hook);

} // namespace MemberFileConversion
