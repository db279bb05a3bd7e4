#pragma once

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/load/Kelvraatyp.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/MessageHost.h"

#include <QString>
#include <QStringList>

#include <functional>

// The member file of a job, "<folder><job>.NBM": format version 32, the
// number of mark records, then each mark (TBeamDetails) value by value.
// Deleted marks stay in the file flagged and every search skips them.
// Each routine opens the file, does its work and closes it again.
//
// Rewrites go through a temporary file in the job folder that replaces the
// member file only when complete. A member file that cannot be opened,
// brought to version 32 or read to its end is never rewritten from what
// was read: the save is refused with a message and the file stays as it is.
namespace KelvraCompMemberDataTransfer {

constexpr qint32 MemberFileVersion = 32;

// GetAllMarks order modes; any other value keeps the file order.
constexpr int OrderByName = 1;
constexpr int OrderForCalculation = 2;
constexpr int OrderByLastEdit = 3;

// Values of a load combination of another mark that GetReactFromfile and
// GetAxialFromfile hand back with the reaction, in parameter order.
struct TAppliedCombinationValues {
    double CantDeflectionLimit = 0.0;   // AppliedCantDeflectionLimit[c]
    double DeflectionRatio = 0.0;       // AppliedDeflectionArray[c, 2]
    double DeflectionLimit = 0.0;       // AppliedDeflectionArray[c, 1]
    double K1LimitState = 0.0;          // AppliedK1[c, 1]
    double K1WorkingStress = 0.0;       // AppliedK1[c, 2]
    double Factor3Other = 0.0;          // AppliedLoadModFactors[3, c, 2]
    double Factor3Dead = 0.0;           // AppliedLoadModFactors[3, c, 1]
    double Factor2Other = 0.0;
    double Factor2Dead = 0.0;
    double Factor1Other = 0.0;
    double Factor1Dead = 0.0;
    QString Heading;                    // AppliedLoadCombHeading[c]
};

// Writes the record in the file's value order.
void WriteMark(TKXWriter& writer, const TBeamDetails& mark);
// Resets the record, reads one mark and repairs CrossingStr. Raises
// TKXReadError on damaged data, also for a count larger than its array.
void ReadMark(TKXReader& reader, TBeamDetails& mark);

// The names of the live marks with, when given, their schedule numbers,
// load references, status ("2" to be checked again, "0" passed, "1" not
// passed) and descriptions (with the size text in front when withSizes),
// all kept parallel and ordered by orderMode. False when the file could
// not be opened or a mark could not be read (the marks before it are kept).
bool GetAllMarks(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host,
                 bool& refused, bool reportCircularity, bool withSizes, int orderMode,
                 QStringList* scheduleNumbers, QStringList* references, QStringList* status,
                 QStringList* descriptions, QStringList* marks, const QString& dataBasePath = QString());

// True when a live mark of that name was found; record then holds it. When
// none is found record holds the last record read.
bool LoadMemberData(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host,
                    bool showError, const QString& mark, TBeamDetails& record);

// A live mark of that name searched in the member file; record holds it
// when Found.
enum class FindResult { Found, Missing, Unopened, ReadError };
FindResult FindLiveMark(MaterialCodeTypeSet mct, const QString& path, const QString& fileName,
                        const MessageHost& host, const QString& mark, TBeamDetails& record);
// Every live mark of the member file, in file order, read once. Found when
// the whole file was read; ReadError when a damaged record ended it (the
// marks before it were visited); Unopened when it could not be opened
// (reported).
FindResult ForEachLiveMark(MaterialCodeTypeSet mct, const QString& path, const QString& fileName,
                           const MessageHost& host, const std::function<void(const TBeamDetails&)>& visit);
// The elastic gravity reaction r (axial: the elastic axial load, negated) of
// combination c of a mark already read, with the combination's values; 0
// and an empty heading when the combination is not applied to other members.
double CombinationOfMark(const TBeamDetails& mark, bool axial, int r, int c, TAppliedCombinationValues& values);

// The elastic gravity reaction r of combination c of a mark (0 when the
// combination is not applied to other members, the mark is missing or the
// file unreadable).
double GetReactFromfile(MaterialCodeTypeSet mct, const QString& mark, const QString& requestingMember,
                        TAppliedCombinationValues& values, const MessageHost& host, const QString& fileName,
                        const QString& path, bool warn, int r, int c);
// The elastic axial load of combination c, negated.
double GetAxialFromfile(MaterialCodeTypeSet mct, const QString& mark, const QString& requestingMember,
                        TAppliedCombinationValues& values, const MessageHost& host, const QString& fileName,
                        const QString& path, bool warn, int c);

// Replaces the live record of S's name, or adds S (a dash mark X-n after
// its predecessor). Stamps S's dates. True when the member file was
// rewritten; without a member file a new one holding only S is started and
// the result is false. `written` (when given) tells whether S reached the
// disk either way. With eightBitStrings S's texts are written as the
// older family writes them, every one an 8-bit Windows-1252 string (the
// default models, "KelvraCompModel.SYS", always are); the other records
// keep their bytes.
bool SaveMemberData(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host,
                    TBeamDetails& S, bool* written = nullptr, bool eightBitStrings = false);

QString SetSizeString(MaterialCodeTypeSet mct, const TBeamDetails& mark, const QString& dataBasePath);
QString SetTimberNameStr(const QString& timber, const QString& grade, bool gradeFirst);
// Splits a load magnitude at tag ("R>" or "A>"): the text before it, the
// reference (tag included, up to the first of + - * / @ ' ) ) and the rest.
void GetReactStr(const QString& input, const QString& tag, QString& prefix, QString& reference, QString& rest);
// The names of the marks the first count loads refer to, each followed by
// a blank.
QString CheckCurrentAxis(const TLoadArray& loads, int count);
void MoveItemInList(QStringList* list, int from, int to);
// Follows the pairs "mark referenced" from Y; true when the chain comes
// back to X, with the chain in path.
bool CirculiarReference(const QString& X, const QString& Y, const QStringList& pairs, QString& path);
// Orders the marks so that a mark whose loads come from another stands
// after it. False when a circle was met (reported; the lists stay as far
// as ordered).
bool SetStringListinCalculationOrder(QStringList& marks, QStringList& references, QStringList* p1,
                                     QStringList* p2, QStringList* p3, const MessageHost& host);

} // namespace KelvraCompMemberDataTransfer
