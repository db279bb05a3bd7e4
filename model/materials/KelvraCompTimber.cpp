#include "model/materials/KelvraCompTimber.h"

#include "core/files/FileStamp.h"
#include "core/files/IniFileCache.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/member/KelvraCompDeflectionProfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace KelvraCompTimber {

const char* const StandardTimberFile = "TimbProp.dta";
const char* const UserTimberFile = "Timber.dta";
const char* const ScrambledTimberFile = "Timbprop.sys";
const char* const TimberCopyFile = "ZavuData.dta";

namespace {

const QString SpeciesList = QStringLiteral("Species List");
const QString AS1720Properties = QStringLiteral("AS1720 Properties");
const QString SoftwoodSuffix = QStringLiteral(" Softwood");
const QString LSPrefix = QStringLiteral("LS ");
const QString IngradeSuffix = QStringLiteral(" Ingrade Properties");
const QString DepthSuffix = QStringLiteral(" Depth");
const QString WidthSuffix = QStringLiteral(" Width");
const QString UnderSizeSuffix = QStringLiteral(" UnderSize Limits");
const QString CostSuffix = QStringLiteral(" Cost");
const QString ZeroProperties = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0");
const QString UnitFactors = QStringLiteral("1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0");
const QString DefaultThi = QStringLiteral("0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8");

bool& standardFileInUse()
{
    static bool inUse = true;
    return inUse;
}

bool& olderBuild()
{
    static bool older = false;
    return older;
}

QString resolvedTimberFilePath(const QString& Path)
{
    return SuitePaths::resolve(Path, QLatin1String(standardFileInUse() ? StandardTimberFile : UserTimberFile));
}

// The timber file found and read in the open scopes, per folder.
struct ScopedFile {
    QString folder;
    bool standard = true;
    QString path;                               // absolute, as TKXIniFile keeps it
    std::shared_ptr<const IniDocument> document;
};

struct Scope {
    int depth = 0;
    std::vector<ScopedFile> files;
};

Scope& scope()
{
    static Scope s;
    return s;
}

void forgetScopedFiles()
{
    scope().files.clear();
}

// Where the timber file of a folder was found (or would be made), kept
// while the folder that holds it keeps its entries: finding it again walks
// the path on disk. The folder's stamp tells a change, once the folder had
// been left alone when the file was looked for; a folder changed just
// before the look may change again within the same step of its clock and
// keep its stamp, so until it has settled its entries are compared.
struct KnownFile {
    QString folder;
    bool standard = true;
    QString path;
    bool existed = false;
    QString fileFolder;      // the folder that holds `path`
    FileStamp stamp;
    bool settled = false;
    QStringList entries;     // of `fileFolder` while not settled
};

bool stillKnown(KnownFile& k)
{
    if (QFileInfo::exists(k.path) != k.existed)
        return false;
    const FileStamp now = FileStamp::ofFolder(k.fileFolder);
    if (now != k.stamp)
        return false;
    if (k.settled)
        return true;
    // settled before the entries are read: a change after this gives
    // another stamp, one before it shows in the entries
    const bool settled = now.settled();
    if (FileStamp::entries(k.fileFolder) != k.entries)
        return false;
    if (settled) {
        k.settled = true;
        k.entries.clear();
    }
    return true;
}

QString knownTimberFile(const QString& Path)
{
    static std::vector<KnownFile> known;
    const bool standard = standardFileInUse();
    // a relative folder is found from the working and program folders
    const QString folder = QDir::isRelativePath(Path)
                               ? Path + u'|' + QDir::currentPath() + u'|' + SuitePaths::programFolder()
                               : Path;
    for (KnownFile& k : known) {
        if (k.folder == folder && k.standard == standard && stillKnown(k))
            return k.path;
    }
    std::erase_if(known, [&](const KnownFile& k) { return k.folder == folder && k.standard == standard; });
    KnownFile k;
    k.folder = folder;
    k.standard = standard;
    k.path = TKXIniFile(resolvedTimberFilePath(Path)).FileName();
    k.fileFolder = QFileInfo(k.path).absolutePath();
    // a folder that settled before the stamp was taken did not change
    // since the path was found; one that did not is looked into first and
    // the path found again, so that a change in between shows next time
    k.stamp = FileStamp::ofFolder(k.fileFolder);
    k.settled = k.stamp.settled();
    if (!k.settled) {
        k.entries = FileStamp::entries(k.fileFolder);
        k.path = TKXIniFile(resolvedTimberFilePath(Path)).FileName();
    }
    k.existed = QFileInfo::exists(k.path);
    known.push_back(k);
    return k.path;
}

const ScopedFile* scopedFile(const QString& Path)
{
    Scope& s = scope();
    if (s.depth == 0)
        return nullptr;
    for (const ScopedFile& f : s.files)
        if (f.folder == Path && f.standard == standardFileInUse())
            return &f;
    ScopedFile f;
    f.folder = Path;
    f.standard = standardFileInUse();
    f.path = knownTimberFile(Path);
    f.document = IniFileCache::document(f.path);
    s.files.push_back(std::move(f));
    return &s.files.back();
}

TKXIniFile OpenTimberFile(const QString& Path)
{
    if (const ScopedFile* f = scopedFile(Path))
        return TKXIniFile(f->path, f->document);
    return TKXIniFile(timberFilePath(Path));
}

// Writers see the file itself, and the scope reads it again afterwards.
TKXIniFile OpenTimberFileForWriting(const QString& Path)
{
    forgetScopedFiles();
    return TKXIniFile(resolvedTimberFilePath(Path));
}

QString GetDepthSectionHeader(const QString& Timber) { return Timber + DepthSuffix; }
QString GetWidthSectionHeader(const QString& Timber) { return Timber + WidthSuffix; }
QString GetInGradeSectionHeader(const QString& Timber) { return Timber + IngradeSuffix; }

QString padToEleven(QString properties)
{
    while (KelvraCompString::WordCnt(properties) < 11)
        properties += QStringLiteral(" 0");
    return properties;
}

QString capacityKey(const QString& prefix, int category)
{
    return category < 2 ? prefix : prefix + QString::number(category);
}

QString nineNewZealandFactors()
{
    QString text;
    for (int i = 0; i < 9; ++i)
        text += QStringLiteral("0.80 ");
    return text;
}

} // namespace

void setOlderFamilyBuild(bool older)
{
    olderBuild() = older;
}

bool olderFamilyBuild()
{
    return olderBuild();
}

void SetUserTimberFile()
{
    standardFileInUse() = false;
}

void ClearUserTimberFile()
{
    standardFileInUse() = true;
}

QString timberFilePath(const QString& Path)
{
    if (const ScopedFile* f = scopedFile(Path))
        return f->path;
    return resolvedTimberFilePath(Path);
}

TimberFileScope::TimberFileScope()
{
    ++scope().depth;
}

TimberFileScope::~TimberFileScope()
{
    if (--scope().depth == 0)
        forgetScopedFiles();
}

void DeencryptTimberDataFile(const QString& Path)
{
    forgetScopedFiles();
    const QString scrambled = SuitePaths::resolve(Path, QLatin1String(ScrambledTimberFile));
    const QString standard = SuitePaths::resolve(Path, QLatin1String(StandardTimberFile));
    if (olderBuild() && !QFile::exists(standard))
        KelvraFileCopy::DeEncryptINIFile(scrambled, standard);
    if (QFile::exists(scrambled))
        KelvraFileCopy::DeEncryptINIFile(scrambled, SuitePaths::resolve(Path, QLatin1String(TimberCopyFile)));
}

void EncryptTimberDataFile(const QString& Path)
{
    forgetScopedFiles();
    const QString standard = SuitePaths::resolve(Path, QLatin1String(StandardTimberFile));
    if (!QFile::exists(standard))
        return;
    KelvraFileCopy::EncryptINIFile(standard, SuitePaths::resolve(Path, QLatin1String(ScrambledTimberFile)));
    QFile::remove(SuitePaths::resolve(Path, QLatin1String(TimberCopyFile)));
}

void GetAllTimberSpecies(MaterialCodeTypeSet, const QString& Path, QStringList& List)
{
    OpenTimberFile(Path).ReadSection(SpeciesList, List);
}

void GetTimberDepthList(MaterialCodeTypeSet, const QString& Path, const QString& Timber, QStringList& List)
{
    OpenTimberFile(Path).ReadSection(GetDepthSectionHeader(Timber), List);
    KelvraCompString::SetStringListInOrder(List);
}

void GetTimberWidthList(MaterialCodeTypeSet, const QString& Path, const QString& Timber, QStringList& List)
{
    OpenTimberFile(Path).ReadSection(GetWidthSectionHeader(Timber), List);
    KelvraCompString::SetStringListInOrder(List);
}

void GetTimberGradeList(MaterialCodeTypeSet, const QString& Path, const QString& Timber, QStringList& List)
{
    const TKXIniFile ini = OpenTimberFile(Path);
    List.clear();
    if (ini.ReadBool(Timber, QStringLiteral("Use AS1720"), true))
        {
            QStringList keys;
            ini.ReadSection(AS1720Properties, keys);
            List += keys;
        }
    if (ini.ReadBool(Timber, QStringLiteral("Use Ingrade"), true))
        {
            QStringList keys;
            ini.ReadSection(GetInGradeSectionHeader(Timber), keys);
            List += keys;
        }
    KelvraCompString::SetStringListInOrder(List);
}

void GetAS1720TimberGradeList(MaterialCodeTypeSet, const QString& Path, QStringList& List)
{
    OpenTimberFile(Path).ReadSection(AS1720Properties, List);
    KelvraCompString::SetStringListInOrder(List);
}

void GetTimberIBeamSizeList(MaterialCodeTypeSet, const QString& Path, const QString& Timber, QStringList& List)
{
    OpenTimberFile(Path).ReadSection(GetInGradeSectionHeader(Timber), List);
    KelvraCompString::SetStringListInOrder(List);
}

bool GetTimberExists(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    const QString error = QStringLiteral("ERROR");
    return OpenTimberFile(Path).ReadString(SpeciesList, Timber, error) != error;
}

QString GetDefaultTimberGrade(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadString(Timber, QStringLiteral("Default Grade"), QString());
}

bool GetTimberManufactured(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    if (Timber.isEmpty())
        return false;
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Manufactured"), false);
}

bool GetTimberComposite(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("CompositeSteelTimber"), false);
}

bool GetTimberRoundTimber(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Round Timber"), false);
}

bool GetTimberRadiataPine(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Round Species"), false);
}

bool GetTimberIsSoftWood(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Softwood"), false);
}

bool GetTimberGlueLam(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("GlueLam"), olderBuild());
}

bool GetTimberLamsVertical(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Lams Vertical"), false);
}

bool GetTimberApplyK11(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Apply K11"), true);
}

bool GetUseAS1720(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Use AS1720"), true);
}

bool GetUseInGrade(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadBool(Timber, QStringLiteral("Use Ingrade"), true);
}

int GetTimberJ2WidthCheckValue(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadInteger(Timber, QStringLiteral("J2WidthCheck"), 0);
}

int GetTimberMoisture(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadInteger(Timber, QStringLiteral("Moisture"), 15);
}

int GetTimberDensity(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadInteger(Timber, QStringLiteral("Density"), 0);
}

QString GetTimberPreCamber(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadString(Timber, QStringLiteral("PreCamber"), QStringLiteral("0"));
}

int GetTimberLaminationThickness(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadInteger(Timber, QStringLiteral("LaminationThickness"), 10);
}

int GetTimberSteelDiameter(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadInteger(Timber, QStringLiteral("SteelDiameter"), 18);
}

int GetTimberESteel(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadInteger(Timber, QStringLiteral("ESteel"), 200000);
}

QString GetTimberDepthUnderSize(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadString(Timber + UnderSizeSuffix, QStringLiteral("Depth"), QStringLiteral("0"));
}

QString GetTimberWidthUnderSize(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadString(Timber + UnderSizeSuffix, QStringLiteral("Width"), QStringLiteral("0"));
}

QString GetTimberNote(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadString(Timber, QStringLiteral("Notes"), QString());
}

QString GetTimberDisplayFormat(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadString(Timber, QStringLiteral("TimberDisplayFormat"), QString());
}

QString GetTimberDeflectionProfile(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    return OpenTimberFile(Path).ReadString(Timber, QStringLiteral("Deflection Profile"), QStringLiteral("Standard"));
}

bool GetIsTimberAGlueLam(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    if (GetTimberComposite(mct, Path, Timber))
        return true;
    return GetUseInGrade(mct, Path, Timber) && GetTimberGlueLam(mct, Path, Timber)
        && !GetTimberLamsVertical(mct, Path, Timber);
}

QString GetTimberJ2(MaterialCodeTypeSet, const QString& Path, const QString& Timber, int Width,
    bool WidthCheck, bool UseSecond)
{
    const TKXIniFile ini = OpenTimberFile(Path);
    const QString j2 = ini.ReadString(Timber, QStringLiteral("J2"), QString());
    const int limit = ini.ReadInteger(Timber, QStringLiteral("J2WidthCheck"), 0);
    const QString j2Second = ini.ReadString(Timber, QStringLiteral("J2_2"), j2);
    if (WidthCheck)
        return (limit < Width && !j2Second.isEmpty()) ? j2Second : j2;
    return UseSecond ? j2Second : j2;
}

void StoreTimber(MaterialCodeTypeSet, const QString& Path, const QString& Timber, bool UseAS1720,
    bool UseInGrade, bool Manufactured, bool Composite, bool RoundTimber, bool GlueLam, bool SoftWood,
    const QString& J2, const QString& J2_2, const QString& DepthUS, const QString& WidthUS,
    const QString& PreCamber, const QString& DefaultGrade, const QString& DepthList,
    const QString& WidthList, int RoundSpecies, int LamOrientation, int LamThickness,
    int SteelDiameter, int ESteel, int J2WidthCheck)
{
    if (KelvraCompString::Strip(QLatin1Char('A'), QLatin1Char(' '), Timber).isEmpty())
        return;
    TKXIniFile ini = OpenTimberFileForWriting(Path);
    ini.beginUpdate(); // saved once, when the file is let go
    ini.WriteInteger(SpeciesList, Timber, 0);
    ini.WriteBool(Timber, QStringLiteral("Use AS1720"), UseAS1720);
    ini.WriteBool(Timber, QStringLiteral("Use Ingrade"), UseInGrade);
    ini.WriteBool(Timber, QStringLiteral("Manufactured"), Manufactured);
    ini.WriteBool(Timber, QStringLiteral("CompositeSteelTimber"), Composite);
    ini.WriteString(Timber, QStringLiteral("J2"), J2);
    ini.WriteInteger(Timber, QStringLiteral("J2WidthCheck"), J2WidthCheck);
    ini.WriteString(Timber, QStringLiteral("J2_2"), J2_2);
    ini.WriteString(Timber + UnderSizeSuffix, QStringLiteral("Depth"), DepthUS);
    ini.WriteString(Timber + UnderSizeSuffix, QStringLiteral("Width"), WidthUS);
    ini.WriteBool(Timber, QStringLiteral("Round Timber"), RoundTimber);
    ini.WriteBool(Timber, QStringLiteral("Softwood"), SoftWood);
    if (RoundTimber)
        ini.WriteBool(Timber, QStringLiteral("Round Species"), RoundSpecies == 0);
    if (Manufactured)
        return;
    ini.WriteBool(Timber, QStringLiteral("GlueLam"), GlueLam);
    ini.WriteBool(Timber, QStringLiteral("Lams Vertical"), LamOrientation == 0);
    ini.WriteString(Timber, QStringLiteral("PreCamber"), PreCamber);
    ini.WriteString(Timber, QStringLiteral("Default Grade"), DefaultGrade);
    if (Composite) {
        ini.WriteInteger(Timber, QStringLiteral("LaminationThickness"), LamThickness);
        ini.WriteInteger(Timber, QStringLiteral("SteelDiameter"), SteelDiameter);
        ini.WriteInteger(Timber, QStringLiteral("ESteel"), ESteel);
    }
    ini.EraseSection(GetDepthSectionHeader(Timber));
    for (int i = 1; i <= KelvraCompString::WordCnt(DepthList); ++i)
        ini.WriteInteger(GetDepthSectionHeader(Timber), KelvraCompString::ExtractWords(i, 1, DepthList), 0);
    ini.EraseSection(GetWidthSectionHeader(Timber));
    for (int i = 1; i <= KelvraCompString::WordCnt(WidthList); ++i)
        ini.WriteInteger(GetWidthSectionHeader(Timber), KelvraCompString::ExtractWords(i, 1, WidthList), 0);
}

void DeleteTimber(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    TKXIniFile ini = OpenTimberFileForWriting(Path);
    ini.beginUpdate(); // saved once, when the file is let go
    QStringList species;
    ini.ReadSection(SpeciesList, species);
    int found = -1;
    for (int i = 0; i < species.size(); ++i) {
        if (species.at(i).compare(Timber, Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return;
    species.removeAt(found);
    ini.EraseSection(SpeciesList);
    for (const QString& s : species)
        ini.WriteInteger(SpeciesList, s, 0);
    for (const QString& suffix : {QString(), DepthSuffix, WidthSuffix, UnderSizeSuffix, CostSuffix})
        ini.EraseSection(Timber + suffix);
    QStringList grades;
    ini.ReadSection(GetInGradeSectionHeader(Timber), grades);
    for (const QString& k : grades) {
        ini.EraseSection(GetNormHeader(Timber, QStringLiteral("Depth"), k));
        ini.EraseSection(GetNormHeader(Timber, QStringLiteral("Width"), k));
    }
    ini.EraseSection(GetInGradeSectionHeader(Timber));
    ini.EraseSection(LSPrefix + GetInGradeSectionHeader(Timber));
}

void WriteTimberMoisture(MaterialCodeTypeSet, const QString& Path, const QString& Timber, int Value)
{
    OpenTimberFileForWriting(Path).WriteInteger(Timber, QStringLiteral("Moisture"), Value);
}

void WriteTimberDensity(MaterialCodeTypeSet, const QString& Path, const QString& Timber, int Value)
{
    OpenTimberFileForWriting(Path).WriteInteger(Timber, QStringLiteral("Density"), Value);
}

void PutTimberNote(MaterialCodeTypeSet, const QString& Path, const QString& Timber, const QString& Value)
{
    OpenTimberFileForWriting(Path).WriteString(Timber, QStringLiteral("Notes"), Value);
}

void PutTimberDisplayFormat(MaterialCodeTypeSet, const QString& Path, const QString& Timber, const QString& Value)
{
    OpenTimberFileForWriting(Path).WriteString(Timber, QStringLiteral("TimberDisplayFormat"), Value);
}

void PutTimberDeflectionProfile(MaterialCodeTypeSet, const QString& Path, const QString& Timber, const QString& Value)
{
    OpenTimberFileForWriting(Path).WriteString(Timber, QStringLiteral("Deflection Profile"), Value);
}

QString ReadFGradeProperties(MaterialCodeTypeSet, const QString& Path, const QString& Grade, bool UseLS, bool SoftWood)
{
    const TKXIniFile ini = OpenTimberFile(Path);
    QString section = AS1720Properties;
    if (UseLS)
        section = SoftWood ? LSPrefix + AS1720Properties + SoftwoodSuffix : LSPrefix + AS1720Properties;
    QString properties = padToEleven(ini.ReadString(section, Grade, ZeroProperties));
    if (SoftWood && KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(1, 1, properties)) == 0.0) {
        const QString plain = UseLS ? LSPrefix + AS1720Properties : AS1720Properties;
        properties = padToEleven(ini.ReadString(plain, Grade, ZeroProperties));
    }
    return properties;
}

QString ReadInGradeGradeProperties(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, bool UseLS)
{
    const QString section = (UseLS ? LSPrefix : QString()) + GetInGradeSectionHeader(Timber);
    return OpenTimberFile(Path).ReadString(section, Grade, ZeroProperties);
}

void WriteFGradeProperties(MaterialCodeTypeSet, const QString& Path, const QString& Grade, bool UseLS,
    bool SoftWood, const QString& Properties)
{
    QString section = AS1720Properties;
    if (UseLS)
        section = SoftWood ? LSPrefix + AS1720Properties + SoftwoodSuffix : LSPrefix + AS1720Properties;
    OpenTimberFileForWriting(Path).WriteString(section, Grade, Properties);
}

void WriteInGradeGradeProperties(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, bool UseLS, const QString& Properties)
{
    const QString section = (UseLS ? LSPrefix : QString()) + GetInGradeSectionHeader(Timber);
    OpenTimberFileForWriting(Path).WriteString(section, Grade, Properties);
}

QString ReadFGradeCapacityFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Category)
{
    if (mct == mct_NewZealand)
        return nineNewZealandFactors();
    return OpenTimberFile(Path).ReadString(Timber, capacityKey(QStringLiteral("FG Thi"), Category), DefaultThi);
}

QString ReadInGradeCapacityFactors(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Category)
{
    if (mct == mct_NewZealand)
        return nineNewZealandFactors();
    return OpenTimberFile(Path).ReadString(Timber, capacityKey(QStringLiteral("IG Thi"), Category), DefaultThi);
}

void WriteFGradeCapacityFactors(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Factors, int Category)
{
    OpenTimberFileForWriting(Path).WriteString(Timber, capacityKey(QStringLiteral("FG Thi"), Category), Factors);
}

void WriteInGradeCapacityFactors(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Factors, int Category)
{
    OpenTimberFileForWriting(Path).WriteString(Timber, capacityKey(QStringLiteral("IG Thi"), Category), Factors);
}

QString GetNormHeader(const QString& Timber, const QString& Kind, const QString& Grade)
{
    return Timber + QLatin1Char(' ') + Kind + QStringLiteral(" Normalisation ") + Grade;
}

QString GetDepthNormalisation(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size)
{
    return OpenTimberFile(Path).ReadString(GetNormHeader(Timber, QStringLiteral("Depth"), Grade), Size,
        QStringLiteral("1 1 1 1 1 1 1 1"));
}

QString GetWidthNormalisation(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size)
{
    return OpenTimberFile(Path).ReadString(GetNormHeader(Timber, QStringLiteral("Width"), Grade), Size,
        QStringLiteral("1 1 1 1 1 1 1 1"));
}

bool IsDepthNormalisationSet(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size)
{
    const QString notFound = QStringLiteral("Not Found");
    return OpenTimberFile(Path).ReadString(GetNormHeader(Timber, QStringLiteral("Depth"), Grade), Size, notFound)
        != notFound;
}

bool IsWidthNormalisationSet(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size)
{
    const QString notFound = QStringLiteral("Not Found");
    return OpenTimberFile(Path).ReadString(GetNormHeader(Timber, QStringLiteral("Width"), Grade), Size, notFound)
        != notFound;
}

void WriteDepthNormisationFactors(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, const QString& Factors)
{
    OpenTimberFileForWriting(Path).WriteString(GetNormHeader(Timber, QStringLiteral("Depth"), Grade), Size, Factors);
}

void WriteWidthNormisationFactors(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, const QString& Factors)
{
    OpenTimberFileForWriting(Path).WriteString(GetNormHeader(Timber, QStringLiteral("Width"), Grade), Size, Factors);
}

void LoadSolidSectionProperties(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, int Depth, int Width, bool UseIG, bool UseLS, bool SoftWood, TTimberDetails& Rec)
{
    const TKXIniFile ini = OpenTimberFile(Path);
    QString section = UseIG ? GetInGradeSectionHeader(Timber)
                            : (SoftWood ? AS1720Properties + SoftwoodSuffix : AS1720Properties);
    if (UseLS)
        section.prepend(LSPrefix);
    QString properties = padToEleven(ini.ReadString(section, Grade, ZeroProperties));
    if (SoftWood && KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(1, 1, properties)) == 0.0) {
        const QString plain = UseLS ? LSPrefix + AS1720Properties : AS1720Properties;
        properties = padToEleven(ini.ReadString(plain, Grade, ZeroProperties));
    }
    QString* const fields[9] = {&Rec.Fb, &Rec.Ft, &Rec.Fs_, &Rec.Fc, &Rec.E, &Rec.G, &Rec.Fp, &Rec.Fsj, &Rec.SG};
    for (int i = 0; i < 9; ++i)
        *fields[i] = KelvraCompString::ExtractWords(i + 1, 1, properties).left(6);
    Rec.Density = ini.ReadInteger(Timber, QStringLiteral("Density"), 0);
    Rec.Moisture = ini.ReadInteger(Timber, QStringLiteral("Moisture"), 15);
    Rec.PreCamber = KelvraCompString::Str_to_Int(ini.ReadString(Timber, QStringLiteral("PreCamber"), QStringLiteral("0")));
    Rec.DepthUSLimit = ini.ReadString(Timber + UnderSizeSuffix, QStringLiteral("Depth"), QStringLiteral("0")).left(20);
    Rec.WidthUSLimit = ini.ReadString(Timber + UnderSizeSuffix, QStringLiteral("Width"), QStringLiteral("0")).left(20);
    Rec.Thi = mct == mct_NewZealand ? 0.8 : ini.ReadReal(Timber, QStringLiteral("Thi"), 1.0);
    if (UseIG) {
        Rec.DepthNF = ini.ReadString(GetDepthSectionHeader(Timber), QString::number(Depth), UnitFactors).left(40);
        Rec.WidthNF = ini.ReadString(GetWidthSectionHeader(Timber), QString::number(Width), UnitFactors).left(40);
    } else {
        Rec.DepthNF = UnitFactors;
        Rec.WidthNF = UnitFactors;
    }
    Rec.ESteel = ini.ReadInteger(Timber, QStringLiteral("ESteel"), 200000);
    Rec.LamThickness = ini.ReadInteger(Timber, QStringLiteral("LaminationThickness"), 10);
    Rec.SteelDiameter = ini.ReadInteger(Timber, QStringLiteral("SteelDiameter"), 18);
}

int SolveCrossingGrade(MaterialCodeTypeSet, const QString& Path, const QString& Grade, bool UseLS)
{
    if (Grade.isEmpty())
        return 0;
    if (Grade.at(0) == QLatin1Char('F')) {
        const QString section = UseLS ? LSPrefix + AS1720Properties : AS1720Properties;
        const QString properties = OpenTimberFile(Path).ReadString(section, Grade, QStringLiteral("0 0 0 0 0"));
        return KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(5, 1, properties));
    }
    return KelvraCompString::Str_to_Int(Grade);
}

void LoadISectionProperties(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Size, bool UseLS, TManufacturedDetails& Rec)
{
    const TKXIniFile ini = OpenTimberFile(Path);
    QString section = GetInGradeSectionHeader(Timber);
    if (UseLS) {
        section.prepend(LSPrefix);
        Rec.CHIShear1 = ini.ReadReal(Timber, QStringLiteral("CHI"), 0.8);
        Rec.CHIBending1 = ini.ReadReal(Timber, QStringLiteral("CHI Bending"), 0.8);
        Rec.CHIShear2 = ini.ReadReal(Timber, QStringLiteral("CHI2"), 0.8);
        Rec.CHIBending2 = ini.ReadReal(Timber, QStringLiteral("CHI Bending2"), 0.8);
        Rec.CHIShear3 = ini.ReadReal(Timber, QStringLiteral("CHI3"), 0.8);
        Rec.CHIBending3 = ini.ReadReal(Timber, QStringLiteral("CHI Bending3"), 0.8);
        Rec.F_t_web = ini.ReadReal(Timber, QStringLiteral("F_t_web LS"), 10.4);
    } else {
        Rec.CHIShear1 = Rec.CHIBending1 = Rec.CHIShear2 = Rec.CHIBending2 = Rec.CHIShear3 = Rec.CHIBending3 = 1.0;
        Rec.F_t_web = ini.ReadReal(Timber, QStringLiteral("F_t_web"), 10.4);
    }
    const QString s = ini.ReadString(section, Size, QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0 0"));
    auto realWord = [&s](int n) { return KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(n, 1, s)); };
    auto intWord = [&s](int n) { return KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(n, 1, s)); };
    Rec.Depth = intWord(1);
    Rec.FlangeWidth = intWord(2);
    Rec.FlangeDepth = intWord(3);
    Rec.WebThick = realWord(4);
    Rec.Weight = realWord(5);
    Rec.MomentMax = realWord(6);
    Rec.ShearMax = realWord(7);
    Rec.EI = intWord(8);
    Rec.K = realWord(9);
    Rec.GJ_ = intWord(10);
    Rec.EndReactMax = realWord(11);
    Rec.InterReactMaxNoStiff = realWord(12);
    Rec.InterReactMaxStiff = realWord(13);
    Rec.Y_Mod = realWord(14);
    if (UseLS)
        Rec.F_BLS = realWord(15);
    else
        Rec.F_B = realWord(15);
    Rec.GAW = realWord(16);
    Rec.InterBearLengthMax = intWord(17);
    Rec.MinInternalReaction = realWord(18);
    Rec.MaxInternalReaction = realWord(19);
    if (Rec.Y_Mod == 0.0)
        Rec.Y_Mod = ini.ReadReal(Timber, QStringLiteral("E Flange"), 15200);
    if (UseLS && Rec.F_BLS == 0.0)
        Rec.F_BLS = ini.ReadReal(Timber, QStringLiteral("Fb Flange LS"), 53);
    if (!UseLS && Rec.F_B == 0.0)
        Rec.F_B = ini.ReadReal(Timber, QStringLiteral("Fb Flange"), 18);
    Rec.EndBearLengthMin = ini.ReadInteger(Timber, QStringLiteral("End Bearing"), 35);
    Rec.InterBearLengthMin = ini.ReadInteger(Timber, QStringLiteral("Internal Bearing"), 70);
    Rec.EndBearLengthMax = ini.ReadInteger(Timber, QStringLiteral("End Bearing Max"), 35);
    const QString k12 = ini.ReadString(Timber, QStringLiteral("K12"), QStringLiteral("1 1"));
    for (int i = 0; i < 2; ++i)
        Rec.K12[static_cast<size_t>(i)] = KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(i + 1, 1, k12));
    Rec.UseK1 = ini.ReadBool(Timber, QStringLiteral("Use K1"), false);
    const QString k1 = ini.ReadString(Timber, UseLS ? QStringLiteral("K1 Values LS") : QStringLiteral("K1 Values"),
        QStringLiteral("0.53 0.88 1.14 1.40 1.75 1.75"));
    for (int i = 0; i < 6; ++i)
        Rec.K1[static_cast<size_t>(i)] = KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(i + 1, 1, k1));
    Rec.K12Neg = 0;
    Rec.AreaWeb = Rec.Depth * Rec.WebThick;
    // torsion constant of the two flanges (each bf tf^3 / 3 less the free
    // ends' 0.63 tf / bf) and the web between them
    const double tf = Rec.FlangeDepth;
    const double tw = Rec.WebThick;
    const double j = (2.0 * (Rec.FlangeWidth - 0.63 * tf) * tf * tf * tf + (Rec.Depth - 2.0 * tf) * tw * tw * tw) / 3.0;
    Rec.G = j == 0.0 ? 0.0 : Rec.GJ_ / j * 1000000.0;
}

void WriteIBeamSizeProperties(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString& Size, bool UseLS, const TManufacturedDetails& Rec)
{
    using KelvraCompString::Int_to_Str;
    auto realToStr = [](double v, int decimals) { return KelvraCompString::Real_to_str(v, 0, decimals, 0); };
    const QStringList words = {
        Int_to_Str(Rec.Depth), Int_to_Str(Rec.FlangeWidth), Int_to_Str(Rec.FlangeDepth),
        realToStr(Rec.WebThick, 1), realToStr(Rec.Weight, 2), realToStr(Rec.MomentMax, 2),
        realToStr(Rec.ShearMax, 2), Int_to_Str(Rec.EI), realToStr(Rec.K, 2), Int_to_Str(Rec.GJ_),
        realToStr(Rec.EndReactMax, 2), realToStr(Rec.InterReactMaxNoStiff, 2),
        realToStr(Rec.InterReactMaxStiff, 2), realToStr(Rec.Y_Mod, 2),
        realToStr(UseLS ? Rec.F_BLS : Rec.F_B, 2), realToStr(Rec.GAW, 2), Int_to_Str(Rec.InterBearLengthMax),
        realToStr(Rec.MinInternalReaction, 2), realToStr(Rec.MaxInternalReaction, 2),
    };
    const QString section = (UseLS ? LSPrefix : QString()) + GetInGradeSectionHeader(Timber);
    OpenTimberFileForWriting(Path).WriteString(section, Size, words.join(QLatin1Char(' ')));
}

void WriteIBeamDesignProperties(MaterialCodeTypeSet, const QString& Path, const QString& Timber,
    const QString&, const TManufacturedDetails& Rec, bool UseLS)
{
    TKXIniFile ini = OpenTimberFileForWriting(Path);
    ini.beginUpdate(); // saved once, when the file is let go
    ini.WriteInteger(Timber, QStringLiteral("End Bearing"), Rec.EndBearLengthMin);
    ini.WriteInteger(Timber, QStringLiteral("Internal Bearing"), Rec.InterBearLengthMin);
    ini.WriteInteger(Timber, QStringLiteral("End Bearing Max"), Rec.EndBearLengthMax);
    ini.WriteString(Timber, QStringLiteral("K12"),
        KelvraCompString::Real_to_str(Rec.K12[0], 0, 2, 0) + QLatin1Char(' ') + KelvraCompString::Real_to_str(Rec.K12[1], 0, 2, 0));
    ini.WriteBool(Timber, QStringLiteral("Use K1"), Rec.UseK1);
    QString k1;
    for (const double v : Rec.K1)
        k1 += KelvraCompString::Real_to_str(v, 0, 2, 0) + QLatin1Char(' ');
    ini.WriteString(Timber, UseLS ? QStringLiteral("K1 Values LS") : QStringLiteral("K1 Values"), k1);
    ini.WriteReal(Timber, UseLS ? QStringLiteral("F_t_web LS") : QStringLiteral("F_t_web"), Rec.F_t_web);
    ini.WriteReal(Timber, QStringLiteral("CHI"), Rec.CHIShear1);
    ini.WriteReal(Timber, QStringLiteral("CHI Bending"), Rec.CHIBending1);
    ini.WriteReal(Timber, QStringLiteral("CHI2"), Rec.CHIShear2);
    ini.WriteReal(Timber, QStringLiteral("CHI Bending2"), Rec.CHIBending2);
    ini.WriteReal(Timber, QStringLiteral("CHI3"), Rec.CHIShear3);
    ini.WriteReal(Timber, QStringLiteral("CHI Bending3"), Rec.CHIBending3);
}

void ClearIBeamSizeProperties(MaterialCodeTypeSet, const QString& Path, const QString& Timber)
{
    TKXIniFile ini = OpenTimberFileForWriting(Path);
    ini.EraseSection(GetInGradeSectionHeader(Timber));
    ini.EraseSection(LSPrefix + GetInGradeSectionHeader(Timber));
}

void GetTimberDimensions(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, const QString& DepthText, const QString& WidthText, int& Depth, int& Width)
{
    if (GetTimberManufactured(mct, Path, Timber)) {
        TManufacturedDetails rec;
        LoadISectionProperties(mct, Path, Timber, Size, true, rec);
        Depth = rec.Depth;
        Width = rec.FlangeWidth;
        return;
    }
    Depth = KelvraCompString::Str_to_Int(DepthText);
    Width = KelvraCompString::Str_to_Int(WidthText);
}

// The profiles are kept by KelvraCompDeflectionProfiles; these are its readers.
double GetDeflectionProfileDeflectionLimit(const QString& DataBaseSystemPath, const QString& Profile, double K1)
{
    return KelvraCompDeflectionProfiles::GetDeflectionProfileDeflectionLimit(DataBaseSystemPath, Profile, K1);
}

double GetDeflectionProfileDeflectionRatio(const QString& DataBaseSystemPath, const QString& Profile, double K1)
{
    return KelvraCompDeflectionProfiles::GetDeflectionProfileDeflectionRatio(DataBaseSystemPath, Profile, K1);
}

} // namespace KelvraCompTimber
