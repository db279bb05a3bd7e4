#pragma once

#include "model/materials/MaterialRecords.h"
#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

// The timber database: ini-style files in the data folder ("TimbProp.dta",
// or the user's own "Timber.dta" while the user-file switch is set), with
// the species flags, stocked depths and widths, grade properties, capacity
// and normalisation factors, and the sizes and design values of
// manufactured I-beams. Every routine opens the file, reads or writes, and
// lets it go; `Path` ends with a path separator. `mct` is the job's
// material code; the files are the same for both codes.
namespace KelvraCompTimber {

// File names, as stored.
extern const char* const StandardTimberFile;   // "TimbProp.dta"
extern const char* const UserTimberFile;       // "Timber.dta"
extern const char* const ScrambledTimberFile;  // "Timbprop.sys"
extern const char* const TimberCopyFile;       // "ZavuData.dta"

// The older family's library differs in a few defaults (see the routines);
// it sets this once when it is loaded.
void setOlderFamilyBuild(bool older);
bool olderFamilyBuild();

// The user-file switch (process-wide).
void SetUserTimberFile();
void ClearUserTimberFile();
QString timberFilePath(const QString& Path);

// While one lives, the timber file of each folder is found and read once:
// every read of the scope uses that document, and a write through these
// routines (or the user-file switch) makes the next read look again.
// A member calculation reads the file a few dozen times; scopes nest.
class TimberFileScope {
public:
    TimberFileScope();
    ~TimberFileScope();
    TimberFileScope(const TimberFileScope&) = delete;
    TimberFileScope& operator=(const TimberFileScope&) = delete;
};

// Scrambled standard file: unscrambled into "ZavuData.dta" at start (and,
// in the older family, into a missing "TimbProp.dta"), scrambled back from
// "TimbProp.dta" at close.
void DeencryptTimberDataFile(const QString& Path);
void EncryptTimberDataFile(const QString& Path);

// Lists (cleared first).
void GetAllTimberSpecies(MaterialCodeTypeSet mct, const QString& Path, QStringList& List);
void GetTimberDepthList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, QStringList& List);
void GetTimberWidthList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, QStringList& List);
void GetTimberGradeList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, QStringList& List);
void GetAS1720TimberGradeList(MaterialCodeTypeSet mct, const QString& Path, QStringList& List);
void GetTimberIBeamSizeList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, QStringList& List);

// Species flags and values.
bool GetTimberExists(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetDefaultTimberGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberManufactured(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberComposite(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberRoundTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberRadiataPine(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberIsSoftWood(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberGlueLam(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberLamsVertical(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetTimberApplyK11(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetUseAS1720(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetUseInGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
int GetTimberJ2WidthCheckValue(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
int GetTimberMoisture(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
int GetTimberDensity(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetTimberPreCamber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
int GetTimberLaminationThickness(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
int GetTimberSteelDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
int GetTimberESteel(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetTimberDepthUnderSize(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetTimberWidthUnderSize(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetTimberNote(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetTimberDisplayFormat(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetTimberDeflectionProfile(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
bool GetIsTimberAGlueLam(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
QString GetTimberJ2(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Width,
    bool WidthCheck, bool UseSecond);

// Writes.
void StoreTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, bool UseAS1720,
    bool UseInGrade, bool Manufactured, bool Composite, bool RoundTimber, bool GlueLam, bool SoftWood,
    const QString& J2, const QString& J2_2, const QString& DepthUS, const QString& WidthUS,
    const QString& PreCamber, const QString& DefaultGrade, const QString& DepthList,
    const QString& WidthList, int RoundSpecies, int LamOrientation, int LamThickness,
    int SteelDiameter, int ESteel, int J2WidthCheck);
void DeleteTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
void WriteTimberMoisture(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Value);
void WriteTimberDensity(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Value);
void PutTimberNote(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Value);
void PutTimberDisplayFormat(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Value);
void PutTimberDeflectionProfile(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Value);

// Grade properties, capacity and normalisation factors.
QString ReadFGradeProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Grade, bool UseLS, bool SoftWood);
QString ReadInGradeGradeProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool UseLS);
void WriteFGradeProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Grade, bool UseLS,
    bool SoftWood, const QString& Properties);
void WriteInGradeGradeProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool UseLS, const QString& Properties);
QString ReadFGradeCapacityFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Category);
QString ReadInGradeCapacityFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Category);
void WriteFGradeCapacityFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Factors, int Category);
void WriteInGradeCapacityFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Factors, int Category);
QString GetNormHeader(const QString& Timber, const QString& Kind, const QString& Grade);
QString GetDepthNormalisation(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size);
QString GetWidthNormalisation(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size);
bool IsDepthNormalisationSet(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size);
bool IsWidthNormalisationSet(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size);
void WriteDepthNormisationFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, const QString& Factors);
void WriteWidthNormisationFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, const QString& Factors);
void LoadSolidSectionProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, int Depth, int Width, bool UseIG, bool UseLS, bool SoftWood, TTimberDetails& Rec);
int SolveCrossingGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Grade, bool UseLS);

// Manufactured I-beams.
void LoadISectionProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, bool UseLS, TManufacturedDetails& Rec);
void WriteIBeamSizeProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, bool UseLS, const TManufacturedDetails& Rec);
void WriteIBeamDesignProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, const TManufacturedDetails& Rec, bool UseLS);
void ClearIBeamSizeProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber);
void GetTimberDimensions(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, const QString& DepthText, const QString& WidthText, int& Depth, int& Width);

// Deflection-limit profiles ("Deflection Limit Profiles.DTA" in the data
// folder, not affected by the user-file switch): the limit (mm) and the
// span-to-deflection ratio of a profile for a load-duration factor K1,
// keyed by K1 with two decimals + "Limit" / "Ratio"; 0 when missing.
double GetDeflectionProfileDeflectionLimit(const QString& DataBaseSystemPath, const QString& Profile, double K1);
double GetDeflectionProfileDeflectionRatio(const QString& DataBaseSystemPath, const QString& Profile, double K1);

} // namespace KelvraCompTimber
