/*
 * Declares the reading and writing interface to a timber catalogue held in an ini-style file, the
 * rule that turns a required length into an order length, and the user's own selection of timbers.
 * No object or handle passes between the functions: a call names the file through mct and Path and
 * the entry through keys that narrow from timber to grade to size, so what one call leaves for
 * another lives on disk. Get and Put functions for a setting take matching keys, and a value is
 * found again by using the same ones. The user-list readers take the catalogue folder as well as
 * the user's folders, the writers take only the user's, and a copy afterwards carries the changes
 * back to the source folder.
 */
#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/KelvraProgramConstants.h"
#include "core/text/TDateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The takeoff timber-size database: the supplier's catalogue of timbers,
// grades and sizes with order lengths, treatments, availability by state,
// product codes, blocking and I-beam options. One ini-style file in the data
// folder, "ZODURUDIV.IVA" ("VANRSIZESNZ.SYS" for mct_NewZealand), opened per
// call. Also the order-length rule and the user's timber list
// "UserTimberList.DTA". `Path` ends with a path separator.
namespace KelvraComp_LumoraTimberSize {

// These are declared extern so that the including sources share one definition; a const object at
// namespace scope would otherwise have internal linkage and need its value here.
extern const char* const AustralianSizeFile;   // "ZODURUDIV.IVA"
extern const char* const NewZealandSizeFile;   // "VANRSIZESNZ.SYS"
extern const char* const UserTimberListFile;   // "UserTimberList.DTA"

// Availability flags in the file's order: VIC, NSW, QLD, SA, TAS, WA.
using StateFlags = std::array<bool, 6>;
// The flag of `state` (ALL counts as available).
bool availableIn(const StateFlags& flags, TState state);

// One entry of a check-list box: the pickers' and editors' form of a list.
struct CheckListItem {
    QString text;
    // An item built from its text alone starts unticked, so code filling a box has to set this for
    // entries that are already selected.
    bool checked = false;
    // Compares both fields, so {"A", true} and {"A", false} differ. A QList search such as
    // contains or indexOf therefore misses an entry whose tick has changed; to find an entry by
    // name, compare text alone.
    bool operator==(const CheckListItem&) const = default;
};
using CheckList = QList<CheckListItem>;

// The file depends on mct as well as on the folder, so a read and a write meant for the same
// catalogue must agree on both.
QString sizeFilePath(MaterialCodeTypeSet mct, const QString& Path);
// Expects this database's numbering. A member record's class 0 means "H2S" but would come out here
// as "H2", so convert it with MemberTreatmentToSizeClass first.
QString GetTreatmentStr(int TreatmentClass);               // 0 "H2", 1 "H3", 2 "H2S"
// A member record (TTimberRecord::TreatementClass) numbers the classes in the
// order of its picker, 0 "H2S", 1 "H2", 2 "H3"; this database and the takeoff
// records number them 0 "H2", 1 "H3", 2 "H2S". Every crossing between the two
// goes through these; any other number (-1 untreated) passes unchanged.
int MemberTreatmentToSizeClass(int MemberClass);
// Maps 0 to 1, 1 to 2 and 2 to 0; the opposite direction maps 0 to 2, 1 to 0 and 2 to 1. Neither
// mapping is its own inverse, so converting twice or in the wrong direction yields another valid
// class and no error: member class 0 (H2S) correctly becomes 2, but a second pass turns that into
// 1 (H3).
int SizeClassToMemberTreatment(int SizeClass);
QString GetTimberAndGradeHeader(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade);
// Takes timber before grade just like the function above, although its name puts grade first. Both
// are plain strings, so the compiler will not notice a swap.
QString GetGradeAndTimberHeader(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade);
// Both results come back through the references, depth before width. There is no return value to
// signal a Size that could not be split.
void GetDepthAndWidth(const QString& Size, int& Depth, int& Width);

bool CheckLumoraTimberSizeFileExists(MaterialCodeTypeSet mct, const QString& Path);
// Acts on the whole catalogue file for this mct, so the timbers, grades, sizes and settings stored
// in it go together.
void DeleteLumoraTimberSizeFile(MaterialCodeTypeSet mct, const QString& Path);
void GetLumoraTimberList(MaterialCodeTypeSet mct, const QString& Path, QStringList& List);
// Takes a single name per call, whereas GetLumoraTimberList delivers the whole list, so storing a
// list means a series of calls. The grade and size writers below work the same way, one level
// further down.
void PutLumoraTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, bool First);
void GetLumoraTimberGradeList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, QStringList& List);
void PutLumoraTimberGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool First);
// Sizes belong to a timber and grade together, so both must be chosen before this list can be
// read.
void GetLumoraTimberDepthAndWidthList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, QStringList& List, bool ByDepth);
void PutLumoraTimberDepthAndWidth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool First);

// The three treatments are separate yes/no settings for a timber and grade, so more than one can
// be on; they are not a single chosen class. The matching writer is PutH2Treatment, without the
// trailing underscore.
bool GetH2Treatment_(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade);
bool GetH2STreatment(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade);
bool GetH3Treatment(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade);
void PutH2Treatment(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade, bool Value);
void PutH2STreatment(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade, bool Value);
void PutH3Treatment(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade, bool Value);
// Held for the timber and grade as a whole, not per size or per treatment class. The order-length
// functions still take ApplyTreatment and TreatmentClass from their caller.
bool GetUseDifferentOrderLengthsForTreatment(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade);
void PutUseDifferentOrderLengthsForTreatment(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool Value);

void GetLumoraDefaultGradeList(MaterialCodeTypeSet mct, const QString& Path, QStringList& List);
// Returns one grade for a timber, while GetLumoraDefaultGradeList above reads across the catalogue
// without a timber key.
QString GetLumoraDefaultGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
void PutLumoraDefaultGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade);

// The last key holds either a grade or a size in the same string type, so reader and writer must
// agree on which kind they pass. The code, its apply flag and its LM flag are written by three
// separate calls, and a caller that wants all of them set has to make each one.
QString GetProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize);
void PutProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize,
    const QString& Code);
bool GetApplyProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize);
void PutApplyProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize,
    bool Value);
bool GetWriteProductasLM(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize);
void PutWriteProductasLM(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize,
    bool Value);

// Blocking materials are keyed by timber name alone, with no grade or size, so the settings in
// this group hold for the timber as a whole.
void GetAllSpecificBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, QStringList& List);
void PutSpecificBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool IsTimberBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
void DeleteSpecificBlockingMaterialTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
// Depths and order lengths travel as strings, but the width below is a single whole number, so a
// blocking timber has one width here.
QString GetSpecificBlockingMaterialDepths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetSpecificBlockingMaterialOrderLengths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
int GetSpecificBlockingMaterialWidth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetSpecificBlockingMaterialBrickLedgeTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
void PutSpecificBlockingMaterialDepths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Value);
void PutSpecificBlockingMaterialOrderLengths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Value);
void PutSpecificBlockingMaterialWidth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Value);
void PutSpecificBlockingMaterialBrickLedgeTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    bool Value);

// Answers for the one state given, unlike the availability functions further down, which move all
// six states at once. A caller that wants the setting in several states has to write it for each
// of them.
bool GetApplyCutToLengthBlocking(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, TState State);
void PutApplyCutToLengthBlocking(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, TState State, bool Value);
// Takes no state, so the answer for a timber and grade is the same wherever the job is.
bool GetUseAnyWidthForSameDepth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade);
void PutUseAnyWidthForSameDepth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool Value);
// Spacings, the size to use and the number per pack are further split by MemberKey and state.
// Reading one back needs the same five keys, file included, that it was written with.
QString GetApplyCutToLengthBlockingSpacings(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, TState State);
void PutApplyCutToLengthBlockingSpacings(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, const QString& Value, TState State);
QString GetApplyCutToLengthBlockingSizeToUse(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, TState State);
void PutApplyCutToLengthBlockingSizeToUse(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, const QString& Value, TState State);
int GetApplyCutToLengthBlockingNumPerPack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, TState State);
void PutApplyCutToLengthBlockingNumPerPack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, int Value, TState State);
// Has neither MemberKey nor state, unlike the three settings above, so one product code serves the
// timber and grade across members and states.
QString GetApplyCutToLengthBlockingProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade);
void PutApplyCutToLengthBlockingProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Code);
// Keyed by timber and size with no grade, so grades of the same I-beam share the material and its
// product code.
QString GetIBeamEndBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Size);
QString GetIBeamEndBlockingMaterialProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size);
void PutIBeamEndBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, const QString& Value);
void PutIBeamEndBlockingMaterialProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, const QString& Value);

StateFlags GetTimberAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade);
// Replaces all six flags together. To change one state, read the flags, alter its element and
// write the array back: TAS is index 4 in the file's order. A locally declared StateFlags without
// braces starts with indeterminate values, so write StateFlags flags{} before filling it.
void PutTimberAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const StateFlags& Flags);
// TreatmentClass uses this database's numbering (0 "H2"), so a class taken from a member record
// must be converted first.
StateFlags GetSizeAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, bool ApplyTreatment, int TreatmentClass);
void PutSizeAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, bool ApplyTreatment, int TreatmentClass, const StateFlags& Flags);
StateFlags GetTreatmentClassAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, int TreatmentClass);
void PutTreatmentClassAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, int TreatmentClass, const StateFlags& Flags);
// A stored date that does not read as a date counts as no date (0), so the
// timber is available.
TDateTime GetTimberAvaliableFrom(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade);
// The reader returns 0 for an unreadable date too, so code that reads the date and writes it back
// cannot tell that case from a timber with no date.
void PutTimberAvaliableFrom(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, TDateTime Date);

bool GetIBeamAllowStrongBack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetIBeamAllowPenetrations(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
// A yes/no setting for the timber; the diameter itself is kept per size and read by
// GetIBeamMaximumPenetrationDiameter.
bool GetIBeamSpecifyMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
void PutIBeamAllowStrongBack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, bool Value);
void PutIBeamAllowPenetrations(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, bool Value);
void PutIBeamSpecifyMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    bool Value);
int GetIBeamMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size);
void PutIBeamMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, int Value);

// Order lengths: six comma-separated numbers in metres (minimum length,
// first step, first range end, second step, second range end, length above
// the ranges).
QString GetOrderLengthStr(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, bool ApplyTreatment, int TreatmentClass);
// S holds metres although GetOrderLength works in millimetres, so 2.4 here corresponds to 2400
// there. For example "1.8,0.3,6.0,0.6,12.0,13.2" means a minimum of 1.8, steps of 0.3 up to 6.0,
// steps of 0.6 up to 12.0, and 13.2 above that. The position of a number gives its meaning, so
// none can be left out or reordered.
void WriteOrderLengthStr(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, const QString& S, bool ApplyTreatment, int TreatmentClass);
// The length to order (mm) for a required length L (mm); Rounding receives
// the step in metres. OrderLengthRule 0 is the default rule.
int GetOrderLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, int L, double& Rounding, bool ApplyTreatment, int TreatmentClass, int OrderLengthRule = 0);
// The rule itself on an order-length string, with the allowance in mm.
int orderLengthFor(const QString& S, int L, double& Rounding, int allowance);
// This and the two functions below take the same keys as GetOrderLengthStr, treatment included, so
// pass the same treatment arguments to all of them when the figures are to be used together.
double GetTimberMinimumOrderLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool ApplyTreatment, int TreatmentClass);
double GetTimberMaximumOrderLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool ApplyTreatment, int TreatmentClass);
double GetMinTimberRoundingLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool ApplyTreatment, int TreatmentClass);
void GetOrderLengthTimber_and_GradeList(MaterialCodeTypeSet mct, const QString& Path, QStringList& List);

// The user's timber list, kept in UserFolder and seeded from SourceFolder.
// Readers fill either `List` (list mode) or `Box` (box mode).
void CheckIfDataBaseFileExists(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
    const QString& FileName);
// Path, UserFolder and SourceFolder are three strings in a row and easy to swap unnoticed: the
// first locates the supplier's catalogue, the other two the user's list.
void GetLumoraUserTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, QStringList* List, CheckList* Box, bool OnlyAvailable);
void GetLumoraUserTimberGrades(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, QStringList* List, CheckList* Box, bool OnlyAvailable);
void GetLumoraUserTimberSizes(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, const QString& Grade, QStringList* List, CheckList* Box,
    bool OnlyAvailable);
// Takes a list by reference, so widths and depths exist in list mode only, without ticks.
void GetLumoraUserTimberWidths(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, const QString& Grade, QStringList& List, bool OnlyAvailable);
// Width narrows the result, so the width is picked first and the depth second, the reverse of the
// order GetDepthAndWidth reports them in.
void GetLumoraUserTimberDepths(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, const QString& Grade, const QString& Width,
    QStringList& List, bool OnlyAvailable);
// The writers need the box form because only it carries ticks: fill a CheckList with the matching
// reader, change the checked fields and pass it back. They take no mct, so the user's list is not
// divided by material code type.
void WriteLumoraUserTimber_(const QString& UserFolder, const QString& SourceFolder, const CheckList& Box);
void WriteLumoraUserTimberGrades(const QString& UserFolder, const QString& SourceFolder, const QString& Timber,
    const CheckList& Box);
void WriteLumoraUserTimberSizes(const QString& UserFolder, const QString& SourceFolder, const QString& Timber,
    const QString& Grade, const CheckList& Box);
// Belongs to the user's list and not to the supplier's catalogue, which is why it takes the user
// folders instead of mct and Path.
bool GetLumoraUseSameSizesforAllTreatments(const QString& UserFolder, const QString& SourceFolder,
    const QString& Timber, const QString& Grade);
// Make this and the other user-list writes before CopyUserTimberListToSource; a change made after
// that copy is absent from the source folder until the next one.
void PutLumoraUseSameSizesforAllTreatments(const QString& UserFolder, const QString& SourceFolder,
    const QString& Timber, const QString& Grade, bool Value);
// Newer programs: after the dialog wrote the list, the user's copy goes
// back to the source folder.
void CopyUserTimberListToSource(const QString& UserFolder, const QString& SourceFolder);
// The same for a material code type: "UserTimberList.DTA" of the working
// data-base folder copied to the configured one (both lists are one file).
void CopyLumoraUserTimberList(MaterialCodeTypeSet mct, const QString& DataBaseSystemPath,
    const QString& OrigionalDataBaseSystemPath);

} // namespace KelvraComp_LumoraTimberSize
