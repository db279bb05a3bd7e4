/*
 * Reads and writes the timber-size database, one INI file for New Zealand and one for the other
 * material codes, and a second INI file holding the user's ticked timbers, grades and sizes. No
 * state is kept between calls: functions open the file again and find entries by section and key
 * names joined from timber, grade, size, state and treatment, so a getter and its putter must
 * build the same names. Availability is held as six state flags in one text value. Order lengths
 * go from GetOrderLengthStr as a comma-separated string to orderLengthFor, which rounds a length.
 * The user list is first copied from a source folder when absent.
 */
#include "model/materials/KelvraComp_LumoraTimberSize.h"

#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/ReferenceFileScope.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>

namespace KelvraComp_LumoraTimberSize {

const char* const AustralianSizeFile = "ZODURUDIV.IVA";
const char* const NewZealandSizeFile = "VANRSIZESNZ.SYS";
const char* const UserTimberListFile = "UserTimberList.DTA";

namespace {

const QString TimberSection = QStringLiteral("Timber");
const QString DefaultGradeSection = QStringLiteral("Default Grade");
// This section lists the blocking timbers as keys. The same words with a trailing blank and a
// timber name appended name that timber's own section, which holds its depths, width and order
// lengths.
const QString BlockingList = QStringLiteral("Blocking Timber");
const QString BlockingPrefix = QStringLiteral("Blocking Timber ");
const QString CutToLength = QStringLiteral("Apply Cut To Length Blocking");
// The spelling is part of the section names on disk; changing it here would leave existing
// availability entries unread.
const QString AvailableTimbers = QStringLiteral("Avaliable Timbers");
const QString AvailableSizes = QStringLiteral("Avaliable Sizes ");

// Builds a new file object on each call, so a function that needs several reads or writes in a row
// keeps the object in a local variable instead of calling this repeatedly.
TKXIniFile OpenLumoraTimberSizeFile(MaterialCodeTypeSet mct, const QString& Path)
{
    return TKXIniFile(sizeFilePath(mct, Path));
}

TKXIniFile openUserList(const QString& UserFolder)
{
    return TKXIniFile(SuitePaths::resolve(UserFolder, QLatin1String(UserTimberListFile)));
}

// Gives the state's text for use as a key or section suffix. A state with no code gives an empty
// string, and the entry is then named by timber and grade alone.
QString stateName(TState State)
{
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // upper-bound test rejects both ends.
    const auto i = static_cast<size_t>(State);
    return i < StateFilterCodes.size() ? StateFilterCodes[i].toString() : QString();
}

bool manufactured(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return KelvraCompTimber::GetTimberManufactured(mct, Path, Timber);
}

// The key of a size in its timber-and-grade section: for a manufactured
// timber a given grade is the size designation.
QString sizeKey(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size)
{
    // With an empty grade a manufactured timber is still keyed by Size, so callers may pass the
    // designation through either argument.
    return (manufactured(mct, Path, Timber) && !Grade.isEmpty()) ? Grade : Size;
}

// A manufactured timber has one product entry shared by all its sizes. For other timbers the name
// and grade or size are joined without a separator, and stored entries depend on that exact form.
QString productKey(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize)
{
    return manufactured(mct, Path, Timber) ? Timber : Timber + GradeOrSize;
}

// Reads six blank-separated words in the order VIC, NSW, QLD, SA, TAS, WA, the index order that
// availableIn uses. A word other than "1" leaves its flag false, so "1 0 1 0 0 0" means VIC and
// QLD.
StateFlags flagsOf(const QString& value)
{
    StateFlags flags {};
    for (int i = 0; i < 6; ++i)
        flags[static_cast<size_t>(i)] = KelvraCompString::ExtractWords(i + 1, 1, value).trimmed() == QLatin1String("1");
    return flags;
}

// The inverse of flagsOf: the words must stay in index order and separated by blanks, or the flags
// would be read back against other states.
QString textOf(const StateFlags& flags)
{
    QStringList words;
    for (const bool f : flags)
        words.append(f ? QStringLiteral("1") : QStringLiteral("0"));
    return words.join(QLatin1Char(' '));
}

// Names the section holding the state flags of the sizes. A treatment gets its own section only
// when the user list in Path says that this timber and grade do not share sizes between
// treatments: class 1 with timber "Pine" and grade "F5" gives "H3Avaliable Sizes PineF5",
// otherwise "Avaliable Sizes PineF5".
QString availableSizesSection(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool ApplyTreatment, int TreatmentClass)
{
    QString prefix = AvailableSizes;
    // Path is passed as both user and source folder, so the choice is read from the list kept
    // beside the size database and there is no other folder to copy it from.
    if (ApplyTreatment && !GetLumoraUseSameSizesforAllTreatments(Path, Path, Timber, Grade))
        prefix.prepend(GetTreatmentStr(TreatmentClass));
    Q_UNUSED(mct);
    return prefix + Timber + Grade;
}

// Takes the n-th comma-separated field as a number, counting from 1. In an order-length string the
// fields are in metres.
double field(const QString& s, int n)
{
    return KelvraCompString::Str_to_Real(KelvraCompString::ExtractCommaWord(s, n));
}

int roundMm(double value)
{
    return RealToInt::roundHalfEvenToInt(value);
}

// Fills either or both outputs from the same items; a null pointer skips that output. The items
// must not be the list behind List, because that list is cleared before the items are walked.
void fill(const QStringList& items, const std::function<bool(const QString&)>& flag, QStringList* List,
    CheckList* Box, bool OnlyAvailable)
{
    if (List) {
        List->clear();
        for (const QString& item : items)
            if (!OnlyAvailable || flag(item))
                List->append(item);
    }
    // OnlyAvailable does not apply to the check list: it has to show unticked items too, so that
    // the user can tick them again.
    if (Box) {
        Box->clear();
        for (const QString& item : items)
            Box->append(CheckListItem {item, flag(item)});
    }
}

// Replaces the whole section, so entries for items no longer in the box disappear. Unticked items
// are written as false rather than left out, because the readers of this list take a missing entry
// as ticked.
void writeBox(const QString& UserFolder, const QString& section, const CheckList& Box)
{
    TKXIniFile ini = openUserList(UserFolder);
    ini.EraseSection(section);
    for (const CheckListItem& item : Box)
        ini.WriteBool(section, item.text, item.checked);
}

} // namespace

// Maps a state to its position in the flags, which is also the word order in the file. A value
// that is none of the six states applies no filter and counts as available.
bool availableIn(const StateFlags& flags, TState state)
{
    switch (state) {
    case VIC: return flags[0];
    case NSW: return flags[1];
    case QLD: return flags[2];
    case SA: return flags[3];
    case TAS: return flags[4];
    case WA: return flags[5];
    default: return true;
    }
}

// Only mct_NewZealand selects the New Zealand file; every other material code falls to the
// Australian one.
QString sizeFilePath(MaterialCodeTypeSet mct, const QString& Path)
{
    return SuitePaths::resolve(Path,
        QLatin1String(mct == mct_NewZealand ? NewZealandSizeFile : AustralianSizeFile));
}

// The text is used as a section prefix for sizes and a section suffix for order lengths. An
// unknown class gives an empty string, which leads to the untreated section.
QString GetTreatmentStr(int TreatmentClass)
{
    switch (TreatmentClass) {
    case 0: return QStringLiteral("H2");
    case 1: return QStringLiteral("H3");
    case 2: return QStringLiteral("H2S");
    default: return {};
    }
}

// Members and the size database number the treatments differently, so a member's class must pass
// through here before it is used as a TreatmentClass. For example, member class 0 (H2S) becomes 2,
// for which GetTreatmentStr returns "H2S".
int MemberTreatmentToSizeClass(int MemberClass)
{
    switch (MemberClass) {
    case 0: return 2; // H2S
    case 1: return 0; // H2
    case 2: return 1; // H3
    default: return MemberClass;
    }
}

// The exact inverse of MemberTreatmentToSizeClass: 0 to 1, 1 to 2 and 2 to 0. Other values pass
// unchanged in both directions, so a round trip gives back the starting value.
int SizeClassToMemberTreatment(int SizeClass)
{
    switch (SizeClass) {
    case 0: return 1; // H2
    case 1: return 2; // H3
    case 2: return 0; // H2S
    default: return SizeClass;
    }
}

// Names the section whose keys are the sizes and whose values are their order-length strings. A
// manufactured timber has a single section for all its sizes, so its grade is ignored.
QString GetTimberAndGradeHeader(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade)
{
    return manufactured(mct, Path, Timber) ? Timber : Timber + QLatin1Char(' ') + Grade;
}

// The same parts in the opposite order, used for the treatment flags and the older length entries.
// The two headers are not interchangeable: "Pine F5" and "F5 Pine" are different names in the
// file.
QString GetGradeAndTimberHeader(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade)
{
    return manufactured(mct, Path, Timber) ? Timber : Grade + QLatin1Char(' ') + Timber;
}

// Splits at the first lower-case x, depth first: "90x45" gives depth 90 and width 45. Text without
// an x is taken as a depth alone, with width 0.
void GetDepthAndWidth(const QString& Size, int& Depth, int& Width)
{
    const int x = Size.indexOf(QLatin1Char('x'));
    if (x < 0) {
        Depth = KelvraCompString::Str_to_Int(Size);
        Width = 0;
        return;
    }
    Depth = KelvraCompString::Str_to_Int(Size.left(x));
    Width = KelvraCompString::Str_to_Int(Size.mid(x + 1));
}

bool CheckLumoraTimberSizeFileExists(MaterialCodeTypeSet mct, const QString& Path)
{
    return QFile::exists(sizeFilePath(mct, Path));
}

void DeleteLumoraTimberSizeFile(MaterialCodeTypeSet mct, const QString& Path)
{
    QFile::remove(sizeFilePath(mct, Path));
}

void GetLumoraTimberList(MaterialCodeTypeSet mct, const QString& Path, QStringList& List)
{
    OpenLumoraTimberSizeFile(mct, Path).ReadSection(TimberSection, List);
}

// When a whole list is rewritten, First belongs to the first timber only; setting it again would
// erase the timbers written just before. The timber is the key, and its value "0" is only a
// filler.
void PutLumoraTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, bool First)
{
    TKXIniFile ini = OpenLumoraTimberSizeFile(mct, Path);
    if (First)
        ini.EraseSection(TimberSection);
    ini.WriteString(TimberSection, Timber, QStringLiteral("0"));
}

void GetLumoraTimberGradeList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, QStringList& List)
{
    OpenLumoraTimberSizeFile(mct, Path).ReadSection(Timber, List);
}

// Grades are keys with empty values in a section named after the timber. First erases that entire
// section, including the I-beam permission flags that are stored under the same section name.
void PutLumoraTimberGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool First)
{
    TKXIniFile ini = OpenLumoraTimberSizeFile(mct, Path);
    if (First)
        ini.EraseSection(Timber);
    ini.WriteString(Timber, Grade, QString());
}

// Lists the sizes of a timber and grade in ascending order, by depth then width when ByDepth is
// set and by width then depth otherwise. A manufactured timber's entries are returned in the order
// the file gives, since they are designations rather than depth-by-width sizes.
void GetLumoraTimberDepthAndWidthList(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, QStringList& List, bool ByDepth)
{
    const bool isManufactured = manufactured(mct, Path, Timber);
    const QString section = isManufactured ? Timber : Timber + QLatin1Char(' ') + Grade;
    OpenLumoraTimberSizeFile(mct, Path).ReadSection(section, List);
    if (isManufactured)
        return;
    // move-to-front selection, as the suite's list ordering
    auto before = [ByDepth](const QString& a, const QString& b) {
        int da = 0, wa = 0, db = 0, wb = 0;
        GetDepthAndWidth(a, da, wa);
        GetDepthAndWidth(b, db, wb);
        if (ByDepth)
            return db < da || (db == da && wb < wa);
        return wb < wa || (wb == wa && db < da);
    };
    // Position i receives the smallest size still to its right. By depth, 140x45, 90x45, 90x35
    // first becomes 90x45, 140x45, 90x35, and then 90x35, 90x45, 140x45.
    for (int i = 0; i < List.size(); ++i) {
        int j = i + 1;
        while (j < List.size()) {
            if (before(List.at(i), List.at(j))) {
                List.move(j, i);
                // A new item now stands at i, so the scan starts again behind it to compare the
                // rest with that item.
                j = i + 1;
            } else {
                ++j;
            }
        }
    }
}

// Adds a size while keeping its order lengths. As with timbers and grades, First empties the
// section and is meant for the first size of a rewritten list.
void PutLumoraTimberDepthAndWidth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool First)
{
    const QString section = GetTimberAndGradeHeader(mct, Path, Timber, Grade);
    TKXIniFile ini = OpenLumoraTimberSizeFile(mct, Path);
    // Read before the section may be erased, because the order-length string of this size would be
    // lost with it. A size not yet in the file gets "0", which GetOrderLengthStr treats as no
    // lengths set.
    const QString value = ini.ReadString(section, Size, QStringLiteral("0"));
    if (First)
        ini.EraseSection(section);
    ini.WriteString(section, Size, value);
}

// Defines a getter and putter pair for one flag, so that both use the same section and the same
// grade-then-timber key. The section name must be a string literal because QStringLiteral needs
// one. A flag not yet stored reads as false.
#define TREATMENT_FLAG(getter, putter, sectionName)                                                          \
    bool getter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade)   \
    {                                                                                                        \
        return OpenLumoraTimberSizeFile(mct, Path)                                                           \
            .ReadBool(QStringLiteral(sectionName), GetGradeAndTimberHeader(mct, Path, Timber, Grade), false); \
    }                                                                                                        \
    void putter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,   \
        bool Value)                                                                                          \
    {                                                                                                        \
        OpenLumoraTimberSizeFile(mct, Path)                                                                  \
            .WriteBool(QStringLiteral(sectionName), GetGradeAndTimberHeader(mct, Path, Timber, Grade), Value); \
    }

// The fourth flag is not a treatment itself: it makes GetOrderLengthStr look in the separate
// section of a treatment instead of using the untreated lengths.
TREATMENT_FLAG(GetH2Treatment_, PutH2Treatment, "H2")
TREATMENT_FLAG(GetH2STreatment, PutH2STreatment, "H2S")
TREATMENT_FLAG(GetH3Treatment, PutH3Treatment, "H3")
TREATMENT_FLAG(GetUseDifferentOrderLengthsForTreatment, PutUseDifferentOrderLengthsForTreatment,
    "UseDifferentOrderLengthsForTreatment")
#undef TREATMENT_FLAG

void GetLumoraDefaultGradeList(MaterialCodeTypeSet mct, const QString& Path, QStringList& List)
{
    OpenLumoraTimberSizeFile(mct, Path).ReadSection(DefaultGradeSection, List);
}

QString GetLumoraDefaultGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadString(DefaultGradeSection, Timber, QString());
}

void PutLumoraDefaultGrade(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteString(DefaultGradeSection, Timber, Grade);
}

QString GetProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadString(QStringLiteral("PRODUCT CODES"), productKey(mct, Path, Timber, GradeOrSize), QString());
}

void PutProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize,
    const QString& Code)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteString(QStringLiteral("PRODUCT CODES"), productKey(mct, Path, Timber, GradeOrSize), Code);
}

bool GetApplyProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadBool(QStringLiteral("APPLY PRODUCT CODES"), productKey(mct, Path, Timber, GradeOrSize), false);
}

void PutApplyProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize,
    bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteBool(QStringLiteral("APPLY PRODUCT CODES"), productKey(mct, Path, Timber, GradeOrSize), Value);
}

// Unlike the other product switches this one is on unless the file says otherwise, so a false
// value has to be written explicitly.
bool GetWriteProductasLM(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadBool(QStringLiteral("WriteProductasLM"), productKey(mct, Path, Timber, GradeOrSize), true);
}

void PutWriteProductasLM(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& GradeOrSize,
    bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteBool(QStringLiteral("WriteProductasLM"), productKey(mct, Path, Timber, GradeOrSize), Value);
}

void GetAllSpecificBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, QStringList& List)
{
    OpenLumoraTimberSizeFile(mct, Path).ReadSection(BlockingList, List);
}

void PutSpecificBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    // written with a trailing blank, which names the same section
    OpenLumoraTimberSizeFile(mct, Path).WriteString(BlockingPrefix, Timber, QString());
}

// Blocking timbers are stored with empty values, so an empty result cannot show whether the key
// exists. The default "Error" marks a missing key; it must stay a text that is never stored as a
// value in this section.
bool IsTimberBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    const QString error = QStringLiteral("Error");
    return OpenLumoraTimberSizeFile(mct, Path).ReadString(BlockingList, Timber, error) != error;
}

// Removes both traces of a blocking timber: its own section with depths, width and lengths, and
// its key in the list section.
void DeleteSpecificBlockingMaterialTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    TKXIniFile ini = OpenLumoraTimberSizeFile(mct, Path);
    ini.EraseSection(BlockingPrefix + Timber);
    QStringList keys;
    // The keys must be read before the erase, as the list is then written back without the deleted
    // timber. Names are compared with case, so the caller has to pass the name as listed.
    ini.ReadSection(BlockingList, keys);
    ini.EraseSection(BlockingList);
    for (const QString& k : keys)
        if (k != Timber)
            ini.WriteString(BlockingList, k, QString());
}

QString GetSpecificBlockingMaterialDepths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadString(BlockingPrefix + Timber, QStringLiteral("Depths"), QString());
}

QString GetSpecificBlockingMaterialOrderLengths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadString(BlockingPrefix + Timber, QStringLiteral("Order Lengths"), QString());
}

int GetSpecificBlockingMaterialWidth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadInteger(BlockingPrefix + Timber, QStringLiteral("Width"), 0);
}

bool GetSpecificBlockingMaterialBrickLedgeTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadBool(BlockingPrefix + Timber, QStringLiteral("BrickLedgeTimber"), false);
}

void PutSpecificBlockingMaterialDepths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteString(BlockingPrefix + Timber, QStringLiteral("Depths"), Value);
}

void PutSpecificBlockingMaterialOrderLengths(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteString(BlockingPrefix + Timber, QStringLiteral("Order Lengths"), Value);
}

void PutSpecificBlockingMaterialWidth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, int Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteInteger(BlockingPrefix + Timber, QStringLiteral("Width"), Value);
}

void PutSpecificBlockingMaterialBrickLedgeTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteBool(BlockingPrefix + Timber, QStringLiteral("BrickLedgeTimber"), Value);
}

// The switch is kept per timber, grade and state, all in one section. The spacings, sizes and pack
// counts are kept in sections of their own, one per timber, grade and state, with the member as
// key.
bool GetApplyCutToLengthBlocking(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, TState State)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadBool(CutToLength, Timber + Grade + stateName(State), false);
}

void PutApplyCutToLengthBlocking(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, TState State, bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteBool(CutToLength, Timber + Grade + stateName(State), Value);
}

// No state goes into this section name, so the choice holds for the timber and grade in every
// state.
bool GetUseAnyWidthForSameDepth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadBool(CutToLength + Timber + Grade, QStringLiteral("UseAnyWidthForSameDepth"), false);
}

void PutUseAnyWidthForSameDepth(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteBool(CutToLength + Timber + Grade, QStringLiteral("UseAnyWidthForSameDepth"), Value);
}

QString GetApplyCutToLengthBlockingSpacings(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, TState State)
{
    // If stateName gives an empty string, this is the same section that holds
    // UseAnyWidthForSameDepth, so a member key must not have that name.
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadString(CutToLength + Timber + Grade + stateName(State), MemberKey, QString());
}

void PutApplyCutToLengthBlockingSpacings(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, const QString& Value, TState State)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteString(CutToLength + Timber + Grade + stateName(State), MemberKey, Value);
}

// Without an entry the member's own key is returned, meaning that the blocking is cut from the
// same size as the member.
QString GetApplyCutToLengthBlockingSizeToUse(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, TState State)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadString(QStringLiteral("Apply Cut To Length Size ") + Timber + Grade + stateName(State), MemberKey,
            MemberKey);
}

void PutApplyCutToLengthBlockingSizeToUse(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, const QString& Value, TState State)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteString(QStringLiteral("Apply Cut To Length Size ") + Timber + Grade + stateName(State), MemberKey, Value);
}

// Zero means that no pack count is stored, so a caller must test for it before dividing by the
// result.
int GetApplyCutToLengthBlockingNumPerPack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, TState State)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadInteger(QStringLiteral("Apply Cut To Length Num Per Pack ") + Timber + Grade + stateName(State),
            MemberKey, 0);
}

void PutApplyCutToLengthBlockingNumPerPack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& MemberKey, int Value, TState State)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteInteger(QStringLiteral("Apply Cut To Length Num Per Pack ") + Timber + Grade + stateName(State),
            MemberKey, Value);
}

QString GetApplyCutToLengthBlockingProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadString(QStringLiteral("Apply Cut To Length Product Code "), Timber + Grade, QString());
}

void PutApplyCutToLengthBlockingProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Code)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteString(QStringLiteral("Apply Cut To Length Product Code "), Timber + Grade, Code);
}

// Falls back to the size itself, so the result is a size designation even when no blocking
// material was chosen. The product code getter below has the same fallback.
QString GetIBeamEndBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Size)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadString(QStringLiteral("IBeamEndBlockingMaterial"), Timber + Size, Size);
}

QString GetIBeamEndBlockingMaterialProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size)
{
    return OpenLumoraTimberSizeFile(mct, Path)
        .ReadString(QStringLiteral("IBeamEndBlockingMaterialProductCode"), Timber + Size, Size);
}

void PutIBeamEndBlockingMaterial(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, const QString& Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteString(QStringLiteral("IBeamEndBlockingMaterial"), Timber + Size, Value);
}

void PutIBeamEndBlockingMaterialProductCode(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, const QString& Value)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteString(QStringLiteral("IBeamEndBlockingMaterialProductCode"), Timber + Size, Value);
}

// With no entry the flags come from an empty string, whereas GetTreatmentClassAvaliable starts
// from all six states set. A new timber and grade therefore has to be marked available, but its
// treatments do not.
StateFlags GetTimberAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade)
{
    return flagsOf(OpenLumoraTimberSizeFile(mct, Path).ReadString(AvailableTimbers, Timber + Grade, QString()));
}

void PutTimberAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const StateFlags& Flags)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteString(AvailableTimbers, Timber + Grade, textOf(Flags));
}

// Looks first in the section of the treatment, then in the one shared by all treatments, so sizes
// without their own entry for a treatment keep the general flags.
StateFlags GetSizeAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, bool ApplyTreatment, int TreatmentClass)
{
    const TKXIniFile ini = OpenLumoraTimberSizeFile(mct, Path);
    const QString section = availableSizesSection(mct, Path, Timber, Grade, ApplyTreatment, TreatmentClass);
    QString value = ini.ReadString(section, Size, QString());
    // Only an empty value leads to the shared section. Flags stored as "0 0 0 0 0 0" are an answer
    // and stop the search, which lets a size be withdrawn for one treatment only.
    if (value.isEmpty())
        value = ini.ReadString(AvailableSizes + Timber + Grade, Size, QString());
    return flagsOf(value);
}

// Writes to the section GetSizeAvaliable reads first. Where treatments have their own sizes, the
// shared flags stay unchanged and still serve the other treatments.
void PutSizeAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, bool ApplyTreatment, int TreatmentClass, const StateFlags& Flags)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteString(availableSizesSection(mct, Path, Timber, Grade, ApplyTreatment, TreatmentClass), Size,
            textOf(Flags));
}

StateFlags GetTreatmentClassAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, int TreatmentClass)
{
    return flagsOf(OpenLumoraTimberSizeFile(mct, Path)
                       .ReadString(Timber + Grade, QStringLiteral("TreatmentAvaliable") + QString::number(TreatmentClass),
                           QStringLiteral("1 1 1 1 1 1")));
}

void PutTreatmentClassAvaliable(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, int TreatmentClass, const StateFlags& Flags)
{
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteString(Timber + Grade, QStringLiteral("TreatmentAvaliable") + QString::number(TreatmentClass),
            textOf(Flags));
}

// A timber without a stored date counts as available from today, so the result for such a timber
// changes from day to day.
TDateTime GetTimberAvaliableFrom(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade)
{
    const QString text = OpenLumoraTimberSizeFile(mct, Path)
                             .ReadString(Timber + Grade, QStringLiteral("Avaliable From"), QString());
    if (text.isEmpty())
        return DateTimeValue::fromDate(QDate::currentDate());
    return KelvraCompString::Kelvrastrtodate(text);
}

void PutTimberAvaliableFrom(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, TDateTime Date)
{
    // The text keeps the day, month and two digits of the year; any time of day in Date is
    // dropped.
    const QDate date = DateTimeValue::toDate(Date);
    OpenLumoraTimberSizeFile(mct, Path)
        .WriteString(Timber + Grade, QStringLiteral("Avaliable From"), date.toString(QStringLiteral("dd/MM/yy")));
}

// The I-beam permissions are keys in the section named after the timber, beside its grades. When
// the grades are rewritten with First set, the permissions have to be written afterwards.
bool GetIBeamAllowStrongBack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadBool(Timber, QStringLiteral("Allow Strongback"), false);
}

bool GetIBeamAllowPenetrations(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadBool(Timber, QStringLiteral("Allow Penetration"), false);
}

bool GetIBeamSpecifyMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadBool(Timber, QStringLiteral("Specify Penetration Diameter"), false);
}

void PutIBeamAllowStrongBack(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteBool(Timber, QStringLiteral("Allow Strongback"), Value);
}

void PutIBeamAllowPenetrations(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteBool(Timber, QStringLiteral("Allow Penetration"), Value);
}

void PutIBeamSpecifyMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    bool Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteBool(Timber, QStringLiteral("Specify Penetration Diameter"), Value);
}

// The diameter is stored per size, in a section of timber and size joined without a blank. Zero
// stands for no stored value.
int GetIBeamMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size)
{
    return OpenLumoraTimberSizeFile(mct, Path).ReadInteger(Timber + Size, QStringLiteral("Penetration Diameter"), 0);
}

void PutIBeamMaximumPenetrationDiameter(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Size, int Value)
{
    OpenLumoraTimberSizeFile(mct, Path).WriteInteger(Timber + Size, QStringLiteral("Penetration Diameter"), Value);
}

// Returns six comma-separated fields in metres: minimum, first rounding step, limit of the first
// step, second step, limit of the second step, and the length used beyond the limits. The result
// is "0" when nothing is set, and an empty string passes through unchanged; orderLengthFor handles
// both.
QString GetOrderLengthStr(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, bool ApplyTreatment, int TreatmentClass)
{
    const QString section = GetTimberAndGradeHeader(mct, Path, Timber, Grade);
    const QString key = sizeKey(mct, Path, Timber, Grade, Size);
    if (ApplyTreatment && GetUseDifferentOrderLengthsForTreatment(mct, Path, Timber, Grade)) {
        // The untreated string serves as the default for a treatment without its own entry.
        // ApplyTreatment is false in this inner call, so it goes no deeper than one level.
        const QString untreated = GetOrderLengthStr(mct, Path, Timber, Grade, Size, false, TreatmentClass);
        return OpenLumoraTimberSizeFile(mct, Path)
            .ReadString(section + GetTreatmentStr(TreatmentClass), key, untreated);
    }
    const TKXIniFile ini = OpenLumoraTimberSizeFile(mct, Path);
    const QString value = ini.ReadString(section, key, QStringLiteral("0"));
    if (value != QLatin1String("0"))
        return value;
    // The older layout keeps the length, minimum and rounding in three sections. They are joined
    // into the six-field form here, so callers see only one format.
    const QString gradeAndTimber = GetGradeAndTimberHeader(mct, Path, Timber, Grade);
    const QString length = ini.ReadString(QStringLiteral("Length"), gradeAndTimber, QString());
    if (!length.isEmpty()) {
        const QString minimum = ini.ReadString(QStringLiteral("Minimum Length"), gradeAndTimber, QStringLiteral("0"));
        const QString rounding = ini.ReadString(QStringLiteral("Rounding Length"), gradeAndTimber, QStringLiteral("0.3"));
        // The second step and its limit are zero, so lengths above the first limit take the final
        // field. A stored length of 6 with no other entries gives "0,0.3,6,0,0,6".
        return QStringList {minimum, rounding, length, QStringLiteral("0"), QStringLiteral("0"), length}.join(
            QLatin1Char(','));
    }
    return QStringLiteral("0");
}

// With ApplyTreatment the string goes to the treatment's section whatever the flag says, but
// GetOrderLengthStr reads that section only while GetUseDifferentOrderLengthsForTreatment is true.
void WriteOrderLengthStr(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, const QString& S, bool ApplyTreatment, int TreatmentClass)
{
    QString section = GetTimberAndGradeHeader(mct, Path, Timber, Grade);
    if (ApplyTreatment)
        section += GetTreatmentStr(TreatmentClass);
    OpenLumoraTimberSizeFile(mct, Path).WriteString(section, sizeKey(mct, Path, Timber, Grade, Size), S);
}

// Turns a needed length L in mm into an order length in mm and returns the step used, in metres,
// through Rounding. Up to field 1 the result is the minimum; up to field 3 it is rounded up by the
// step in field 2, and up to field 5 by the one in field 4. Beyond that it is field 6, even if
// shorter than L. With "2.4,0.3,6,0,0,6" an L of 2000 gives 2400, and 7000 gives 6000.
int orderLengthFor(const QString& S, int L, double& Rounding, int allowance)
{
    const double metres = L / 1000.0;
    double step = 0;     // R, mm
    double fixed = 0;    // a fixed result, mm
    if (S.isEmpty()) {
        step = 300;
    } else if (metres <= field(S, 1)) {
        fixed = roundMm(field(S, 1) * 1000.0);
    } else if (metres <= field(S, 3)) {
        // Steps are rounded to whole millimetres, which keeps the test for an exact multiple below
        // free of fractions.
        step = roundMm(field(S, 2) * 1000.0);
    } else if (metres > field(S, 5) || field(S, 5) == 0.0) {
        // A zero in field 5 means that there is no second range, so the final length applies as
        // soon as field 3 is passed.
        fixed = roundMm(field(S, 6) * 1000.0);
    } else {
        step = roundMm(field(S, 4) * 1000.0);
    }
    double result = fixed;
    // With a step of 300 and an L of 3700, the quotient 12.33 is cut to 12; as 3600 is not 3700,
    // the count becomes 13 and the result 3900.
    if (step != 0) {
        // the smallest whole multiple of the step not less than L
        double count = std::trunc(L / step);
        if (count * step != L)
            count += 1;
        result = roundMm(count * step);
        // Leaves more than the allowance spare for trimming. With a step of 300 and an allowance
        // of 100, an L of 3850 first gives 3900, only 50 over, and becomes 4200; with an allowance
        // of 10 it stays 3900. An exact multiple is also raised by one step.
        if (result - L <= allowance)
            result += step;
    } else if (result == 0) {
        // Neither a step nor a fixed length is set, as with fields that are all zero, so the
        // needed length is ordered as it is.
        result = L;
    }
    // A fixed result reports a rounding of 0, so callers must not divide by it. An empty string
    // reports the default step of 0.3 m that was used above.
    Rounding = S.isEmpty() ? 0.3 : step / 1000.0;
    return RealToInt::roundHalfEvenToInt(result);
}

// Looks up the order-length string and picks the trimming allowance. An older family build uses
// 100 mm throughout; otherwise only manufactured timber under rule 0 keeps 100 mm and the rest
// gets 10 mm.
int GetOrderLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber, const QString& Grade,
    const QString& Size, int L, double& Rounding, bool ApplyTreatment, int TreatmentClass, int OrderLengthRule)
{
    const QString S = GetOrderLengthStr(mct, Path, Timber, Grade, Size, ApplyTreatment, TreatmentClass);
    int allowance = 100;
    if (!KelvraCompTimber::olderFamilyBuild())
        allowance = (manufactured(mct, Path, Timber) && OrderLengthRule == 0) ? 100 : 10;
    return orderLengthFor(S, L, Rounding, allowance);
}

double GetTimberMinimumOrderLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool ApplyTreatment, int TreatmentClass)
{
    const QString S = GetOrderLengthStr(mct, Path, Timber, Grade, Size, ApplyTreatment, TreatmentClass);
    return S.isEmpty() ? 0.0 : field(S, 1);
}

// Takes the last field, the length used beyond the rounding ranges, in metres. Zero means no
// maximum is known, not that nothing may be ordered.
double GetTimberMaximumOrderLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool ApplyTreatment, int TreatmentClass)
{
    const QString S = GetOrderLengthStr(mct, Path, Timber, Grade, Size, ApplyTreatment, TreatmentClass);
    return S.isEmpty() ? 0.0 : field(S, 6);
}

// Looks only at the step of the first range. A missing, zero or negative step becomes 0.3 m, so
// the result is greater than zero and can be used as a divisor.
double GetMinTimberRoundingLength(MaterialCodeTypeSet mct, const QString& Path, const QString& Timber,
    const QString& Grade, const QString& Size, bool ApplyTreatment, int TreatmentClass)
{
    const QString S = GetOrderLengthStr(mct, Path, Timber, Grade, Size, ApplyTreatment, TreatmentClass);
    if (S.isEmpty())
        return 0.3;
    const double step = field(S, 2);
    return step > 0 ? step : 0.3;
}

// The older section is read only when the newer one has no keys at all; the two lists are not
// merged.
void GetOrderLengthTimber_and_GradeList(MaterialCodeTypeSet mct, const QString& Path, QStringList& List)
{
    const TKXIniFile ini = OpenLumoraTimberSizeFile(mct, Path);
    ini.ReadSection(QStringLiteral("New Order Length"), List);
    if (List.isEmpty())
        ini.ReadSection(QStringLiteral("Length"), List);
}

// Makes sure the working folder exists and holds FileName, copying it from the original folder
// when absent. An existing file is never overwritten, so the user's changes survive. If the source
// is missing too, nothing is copied and callers work with their defaults.
void CheckIfDataBaseFileExists(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
    const QString& FileName)
{
    const QString target = SuitePaths::resolve(DataBaseSystemPath, FileName);
    // in a reference-file scope a file once there (and so its folder) is
    // not looked at again
    if (ReferenceFileScope::active() && ReferenceFileScope::exists(target))
        return;
    QDir().mkpath(QFileInfo(target).path());
    if (QFile::exists(target))
        return;
    const QString source = SuitePaths::resolve(OrigionalDataBaseSystemPath, FileName);
    if (QFile::exists(source))
        KelvraFileCopy::CopyFile(source, target);
}

// The timbers come from the size database and only the ticks from the user list. A timber added to
// the database later has no tick stored and counts as available.
void GetLumoraUserTimber(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, QStringList* List, CheckList* Box, bool OnlyAvailable)
{
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    QStringList timbers;
    GetLumoraTimberList(mct, Path, timbers);
    const TKXIniFile user = openUserList(UserFolder);
    fill(timbers, [&](const QString& t) { return user.ReadBool(TimberSection, t, true); }, List, Box, OnlyAvailable);
}

// The two outputs can differ for a manufactured timber: List receives its I-beam sizes, as these
// take the place of grades, while Box receives the grade keys of the size database.
void GetLumoraUserTimberGrades(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, QStringList* List, CheckList* Box, bool OnlyAvailable)
{
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    const TKXIniFile user = openUserList(UserFolder);
    auto flag = [&](const QString& g) { return user.ReadBool(Timber, g, true); };
    QStringList grades;
    if (List) {
        if (manufactured(mct, Path, Timber))
            KelvraCompTimber::GetTimberIBeamSizeList(mct, Path, Timber, grades);
        else
            GetLumoraTimberGradeList(mct, Path, Timber, grades);
        fill(grades, flag, List, nullptr, OnlyAvailable);
    }
    if (Box) {
        GetLumoraTimberGradeList(mct, Path, Timber, grades);
        fill(grades, flag, nullptr, Box, OnlyAvailable);
    }
}

// Ticks are read from a section named grade, blank, timber, with the size as key. This form is
// used for manufactured timber too, so it must match WriteLumoraUserTimberSizes and not the header
// functions, which drop the grade.
void GetLumoraUserTimberSizes(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, const QString& Grade, QStringList* List, CheckList* Box,
    bool OnlyAvailable)
{
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    QStringList sizes;
    GetLumoraTimberDepthAndWidthList(mct, Path, Timber, Grade, sizes, true);
    const TKXIniFile user = openUserList(UserFolder);
    const QString section = Grade + QLatin1Char(' ') + Timber;
    fill(sizes, [&](const QString& s) { return user.ReadBool(section, s, true); }, List, Box, OnlyAvailable);
}

// Collects each width once from the sizes. These come ordered by depth, so widths appear in order
// of first use: 90x45 and 140x35 give 45, then 35. Entries without an x have no width and are left
// out.
void GetLumoraUserTimberWidths(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, const QString& Grade, QStringList& List, bool OnlyAvailable)
{
    QStringList sizes;
    GetLumoraUserTimberSizes(mct, Path, UserFolder, SourceFolder, Timber, Grade, &sizes, nullptr, OnlyAvailable);
    List.clear();
    for (const QString& size : sizes) {
        const int x = size.indexOf(QLatin1Char('x'));
        if (x < 0)
            continue;
        const QString width = size.mid(x + 1).trimmed();
        if (!List.contains(width, Qt::CaseInsensitive))
            List.append(width);
    }
}

// Width is compared as text after trimming the stored side only, so it must be passed without
// blanks, as GetLumoraUserTimberWidths returns it. The depths come out in ascending order because
// the sizes are already sorted by depth.
void GetLumoraUserTimberDepths(MaterialCodeTypeSet mct, const QString& Path, const QString& UserFolder,
    const QString& SourceFolder, const QString& Timber, const QString& Grade, const QString& Width,
    QStringList& List, bool OnlyAvailable)
{
    QStringList sizes;
    GetLumoraUserTimberSizes(mct, Path, UserFolder, SourceFolder, Timber, Grade, &sizes, nullptr, OnlyAvailable);
    List.clear();
    for (const QString& size : sizes) {
        const int x = size.indexOf(QLatin1Char('x'));
        if (x < 0 || size.mid(x + 1).trimmed() != Width)
            continue;
        const QString depth = size.left(x).trimmed();
        if (!List.contains(depth, Qt::CaseInsensitive))
            List.append(depth);
    }
}

// The copy from the source must come before the write. Otherwise the write would start a new file,
// and the grade and size choices held in the source list would no longer be brought over.
void WriteLumoraUserTimber_(const QString& UserFolder, const QString& SourceFolder, const CheckList& Box)
{
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    writeBox(UserFolder, TimberSection, Box);
}

void WriteLumoraUserTimberGrades(const QString& UserFolder, const QString& SourceFolder, const QString& Timber,
    const CheckList& Box)
{
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    writeBox(UserFolder, Timber, Box);
}

void WriteLumoraUserTimberSizes(const QString& UserFolder, const QString& SourceFolder, const QString& Timber,
    const QString& Grade, const CheckList& Box)
{
    // the user's copy holds the timber and grade choices written before; it
    // takes the sizes and then replaces the source copy, so both agree
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    writeBox(UserFolder, Grade + QLatin1Char(' ') + Timber, Box);
    CopyUserTimberListToSource(UserFolder, SourceFolder);
}

// Without an entry the treatments share their sizes. The flag lies in the same section as the size
// ticks, which WriteLumoraUserTimberSizes erases, so the flag has to be written after the sizes.
bool GetLumoraUseSameSizesforAllTreatments(const QString& UserFolder, const QString& SourceFolder,
    const QString& Timber, const QString& Grade)
{
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    return openUserList(UserFolder)
        .ReadBool(Grade + QLatin1Char(' ') + Timber, QStringLiteral("UseSameSizesforAllTreatments"), true);
}

// Changes the user's copy alone; CopyUserTimberListToSource has to be called for the source folder
// to get the new value.
void PutLumoraUseSameSizesforAllTreatments(const QString& UserFolder, const QString& SourceFolder,
    const QString& Timber, const QString& Grade, bool Value)
{
    CheckIfDataBaseFileExists(UserFolder, SourceFolder, QLatin1String(UserTimberListFile));
    openUserList(UserFolder)
        .WriteBool(Grade + QLatin1Char(' ') + Timber, QStringLiteral("UseSameSizesforAllTreatments"), Value);
}

// Replaces the source list with the user's. The absolute paths are compared first because both
// folders may be the same, and the file would then be copied onto itself.
void CopyUserTimberListToSource(const QString& UserFolder, const QString& SourceFolder)
{
    const QString from = SuitePaths::resolve(UserFolder, QLatin1String(UserTimberListFile));
    const QString to = SuitePaths::resolve(SourceFolder, QLatin1String(UserTimberListFile));
    if (QFileInfo(from).absoluteFilePath() != QFileInfo(to).absoluteFilePath())
        KelvraFileCopy::CopyFile(from, to);
}

void CopyLumoraUserTimberList(MaterialCodeTypeSet, const QString& DataBaseSystemPath,
    const QString& OrigionalDataBaseSystemPath)
{
    CopyUserTimberListToSource(DataBaseSystemPath, OrigionalDataBaseSystemPath);
}

} // namespace KelvraComp_LumoraTimberSize
