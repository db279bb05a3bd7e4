/*
 * Exposes C++ routines for timber, steel, order-size, note, member-file and deflection data as
 * plain C functions. An export typically turns its C strings into QStrings with in and folderOf,
 * calls the C++ routine of the same name through guarded or guardedVoid, and hands text back
 * through out. Lists cross the boundary in handles that the host creates, reads and frees here,
 * while timber records go through the fromC and toC pairs and steel records through SectData
 * bytes. A static initialiser sets up the shared routines before an export can run. The host
 * releases returned strings with KelvraDbFreeString.
 */
#include "KelvraCompDataBase.h"

#include "model/member/KelvraCompShortcutnotes.h"
#include "legacy/common/LegacyExports.h"
#include "core/controls/PromptHandler.h"
#include "core/files/SuitePaths.h"
#include "core/text/WinAnsi.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
// the member-file exports (own block at the end of this file)
#include "KelvraCompDataBase_member.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompConvertDataFile.h"
#include "engine/convert/MemberFileConverters.h"
#include "model/member/KelvraCompDeflectionProfiles.h"
#include "model/member/MemberFileMaintenance.h"

#include <QList>
#include <QStringList>

#include <cstdlib>
#include <cstring>

// Wraps a QStringList so that C code can hold a list of strings without handling a Qt type. The
// host owns the handle: KelvraDbListCreate makes it, KelvraDbListFree ends it, and the exports in
// between borrow the pointer for the length of a call.
struct KelvraDbList
{
    // Replaced as a whole by fill, so strings put in with KelvraDbListAdd are lost once the handle
    // is passed to an export that fills it. An index taken before such a call may then name
    // another string.
    QStringList items;
};

// The same handle pattern for strings that carry a tick. The calls below can append and read an
// entry but not change one, so a host that wants other ticks builds a fresh handle with
// KelvraDbCheckListAdd and passes that to the write exports.
struct KelvraDbCheckList
{
    KelvraComp_LumoraTimberSize::CheckList items;
};

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedVoid;
using LegacyExports::in;
using LegacyExports::out;
using LegacyExports::folderOf;


// The older family's routines run with its own defaults (glued-laminated
// species by default, the missing work file rebuilt at start, 100 mm order
// allowance). This copy of the routines is the library's own.
const bool olderFamily = [] {
    // The initialiser runs before the first use of a function defined in this source file, which
    // is why no export has to check that the set-up was done. The order against static objects in
    // other source files is not fixed, so the routines called here must not depend on such objects
    // being constructed already.
    KelvraCompTimber::setOlderFamilyBuild(true);
    MemberFileConverters::InstallMemberFileConverters();
    // The value itself carries no information. It gives olderFamily something to be initialised
    // with, and that initialisation is what makes the lambda run.
    return true;
}();

// The older family has no material code argument: its files are the
// Australian ones.
constexpr MaterialCodeTypeSet mct = mct_Australia;

// A folder handed in, with stored "\" separators turned round.
// The text cut to the fixed field's size less its terminator.
void copyTo(char* target, size_t size, const QString& text)
{
    // The cut is made after the conversion, so the limit counts bytes in the target encoding and
    // not QString characters. With a field of 10 bytes and 12 bytes of text, left(9) keeps the
    // first nine. The size must be at least 1, or size - 1 would wrap round.
    const QByteArray bytes = WinAnsi::fromUnicode(text).left(static_cast<qsizetype>(size - 1));
    std::memcpy(target, bytes.constData(), static_cast<size_t>(bytes.size()));
    // The terminator goes right behind the copied bytes, at index 9 in a full field of 10 and at
    // index 0 for empty text. Bytes after it keep their old content, so readers of the field must
    // stop at the terminator.
    target[bytes.size()] = '\0';
}

// Reads a fixed field whose size N is deduced from the array, so it works on true arrays and not
// on pointers. strnlen stops at N, so a char[4] filled with four letters and no terminator gives
// four characters and the read stays inside the field.
template<size_t N>
QString fromField(const char (&field)[N])
{
    return WinAnsi::toUnicode(QByteArray(field, static_cast<qsizetype>(strnlen(field, N))));
}

// Hands a finished result to the host's handle. It replaces the former content instead of
// appending to it, and a null handle is accepted, in which case the result is dropped. Callers
// build the result in a local list first, so a lookup that fails leaves the host's list as it was.
void fill(KelvraDbList* list, const QStringList& items)
{
    if (list)
        list->items = items;
}

// The [6] in the parameter is documentation for the reader: the compiler treats it as a plain
// pointer, so the null test is meaningful and the host must really supply room for six bools. The
// order of the flags is that of StateFlags.
void toFlags(const KelvraComp_LumoraTimberSize::StateFlags& from, bool flags[6])
{
    if (!flags)
        return;
    for (size_t i = 0; i < 6; ++i)
        flags[i] = from[i];
}

// The inverse of toFlags. The result starts value-initialised, so a null pointer gives six false
// flags, and the Put exports that use it then store "not available" for the six entries instead of
// skipping the write.
KelvraComp_LumoraTimberSize::StateFlags fromFlags(const bool flags[6])
{
    KelvraComp_LumoraTimberSize::StateFlags result {};
    if (flags)
        for (size_t i = 0; i < 6; ++i)
            result[i] = flags[i];
    return result;
}

// Turns the host's plain int into the enumeration. The range test comes before the cast, so a
// number outside ALL to TAS, such as -1 when ALL is 0 or one above TAS, is treated as ALL and is
// not reported as an error.
TState stateOf(int state)
{
    return state >= ALL && state <= TAS ? static_cast<TState>(state) : ALL;
}

// Builds the C++ record from the C one field by field. It has to stay in step with toC below: a
// field left out here but kept there would overwrite the host's value with whatever a new
// TTimberDetails holds.
TTimberDetails fromC(const KelvraTimberDetails& c)
{
    TTimberDetails r;
    r.DepthNF = fromField(c.DepthNF);
    r.WidthNF = fromField(c.WidthNF);
    r.DepthUSLimit = fromField(c.DepthUSLimit);
    r.WidthUSLimit = fromField(c.WidthUSLimit);
    r.ExpandDUS_ = c.ExpandDUS_;
    r.ExpandWUS = c.ExpandWUS;
    // std::copy takes its length from the C array and does not check the target, so the C++ arrays
    // must have at least as many elements as the C ones. The copy back in toC runs over the C++
    // length and needs the opposite, so in effect the two lengths must match.
    std::copy(std::begin(c.DepthArray), std::end(c.DepthArray), r.DepthArray.begin());
    std::copy(std::begin(c.WidthArray), std::end(c.WidthArray), r.WidthArray.begin());
    r.Fb = fromField(c.Fb);
    r.Ft = fromField(c.Ft);
    r.Fs_ = fromField(c.Fs_);
    r.Fc = fromField(c.Fc);
    r.E = fromField(c.E);
    r.G = fromField(c.G);
    r.SG = fromField(c.SG);
    r.Fp = fromField(c.Fp);
    r.Fsj = fromField(c.Fsj);
    r.Density = c.Density;
    r.Moisture = c.Moisture;
    r.PreCamber = c.PreCamber;
    r.CSA = c.CSA;
    r.CSAV = c.CSAV;
    r.Ixx = c.Ixx;
    r.Iyy = c.Iyy;
    r.Zxx = c.Zxx;
    r.Zyy = c.Zyy;
    r.EIyy = c.EIyy;
    r.GJxx = c.GJxx;
    r.GJyy = c.GJyy;
    r.EIxx = c.EIxx;
    r.Thi = c.Thi;
    r.ESteel = c.ESteel;
    r.LamThickness = c.LamThickness;
    r.SteelDiameter = c.SteelDiameter;
    r.CSAS = c.CSAS;
    r.ns = c.ns;
    r.d1 = c.d1;
    r.I_steel = c.I_steel;
    r.Qxx = c.Qxx;
    return r;
}

// Writes the C++ record back over the host's. Text goes through copyTo and is cut if it no longer
// fits its field, so a string that grew during a load can come back shortened; numbers and flags
// are assigned unchanged.
void toC(const TTimberDetails& r, KelvraTimberDetails& c)
{
    copyTo(c.DepthNF, sizeof c.DepthNF, r.DepthNF);
    copyTo(c.WidthNF, sizeof c.WidthNF, r.WidthNF);
    copyTo(c.DepthUSLimit, sizeof c.DepthUSLimit, r.DepthUSLimit);
    copyTo(c.WidthUSLimit, sizeof c.WidthUSLimit, r.WidthUSLimit);
    c.ExpandDUS_ = r.ExpandDUS_;
    c.ExpandWUS = r.ExpandWUS;
    std::copy(r.DepthArray.begin(), r.DepthArray.end(), c.DepthArray);
    std::copy(r.WidthArray.begin(), r.WidthArray.end(), c.WidthArray);
    copyTo(c.Fb, sizeof c.Fb, r.Fb);
    copyTo(c.Ft, sizeof c.Ft, r.Ft);
    copyTo(c.Fs_, sizeof c.Fs_, r.Fs_);
    copyTo(c.Fc, sizeof c.Fc, r.Fc);
    copyTo(c.E, sizeof c.E, r.E);
    copyTo(c.G, sizeof c.G, r.G);
    copyTo(c.SG, sizeof c.SG, r.SG);
    copyTo(c.Fp, sizeof c.Fp, r.Fp);
    copyTo(c.Fsj, sizeof c.Fsj, r.Fsj);
    c.Density = r.Density;
    c.Moisture = r.Moisture;
    c.PreCamber = r.PreCamber;
    c.CSA = r.CSA;
    c.CSAV = r.CSAV;
    c.Ixx = r.Ixx;
    c.Iyy = r.Iyy;
    c.Zxx = r.Zxx;
    c.Zyy = r.Zyy;
    c.EIyy = r.EIyy;
    c.GJxx = r.GJxx;
    c.GJyy = r.GJyy;
    c.EIxx = r.EIxx;
    c.Thi = r.Thi;
    c.ESteel = r.ESteel;
    c.LamThickness = r.LamThickness;
    c.SteelDiameter = r.SteelDiameter;
    c.CSAS = r.CSAS;
    c.ns = r.ns;
    c.d1 = r.d1;
    c.I_steel = r.I_steel;
    c.Qxx = r.Qxx;
}

// The two manufactured records hold the same fields in the same order.
#define MANUFACTURED_FIELDS(X)                                                                                     \
    X(Depth) X(FlangeWidth) X(FlangeDepth) X(EI) X(GJ_) X(EndBearLengthMin) X(InterBearLengthMin)                 \
    X(EndBearLengthMax) X(InterBearLengthMax) X(WebThick) X(Weight) X(MomentMax) X(ShearMax) X(K) X(EndReactMax)  \
    X(InterReactMaxNoStiff) X(InterReactMaxStiff) X(Y_Mod) X(F_B) X(F_BLS) X(K12Neg) X(Rho) X(AreaWeb) X(G)        \
    X(CHIShear1) X(CHIBending1) X(CHIShear2) X(CHIBending2) X(CHIShear3) X(CHIBending3) X(GAW) X(F_t_web)          \
    X(MinInternalReaction) X(MaxInternalReaction) X(UseK1)

// MANUFACTURED_FIELDS lists the plain fields once, and this function and its toC partner both
// expand that list. A field added to the list is therefore copied in both directions, provided
// both records have a member of that name.
TManufacturedDetails fromC(const KelvraManufacturedDetails& c)
{
    TManufacturedDetails r;
// With this definition the entry X(Depth) expands to r.Depth = c.Depth; and so on through the
// list. The macro is undefined straight after use because toC defines the same name with the two
// sides swapped.
#define COPY_FIELD(f) r.f = c.f;
    MANUFACTURED_FIELDS(COPY_FIELD)
#undef COPY_FIELD
    std::copy(std::begin(c.K12), std::end(c.K12), r.K12.begin());
    // K12 and K1 stand outside the field list because a C array cannot be assigned with =. They
    // need an element copy, and the target must be at least as long as the source.
    std::copy(std::begin(c.K1), std::end(c.K1), r.K1.begin());
    return r;
}

// Same expansion in the other direction, so X(Depth) now gives c.Depth = r.Depth;. The two array
// copies again follow by hand, which means a new array member has to be added in both functions.
void toC(const TManufacturedDetails& r, KelvraManufacturedDetails& c)
{
#define COPY_FIELD(f) c.f = r.f;
    MANUFACTURED_FIELDS(COPY_FIELD)
#undef COPY_FIELD
    std::copy(r.K12.begin(), r.K12.end(), c.K12);
    std::copy(r.K1.begin(), r.K1.end(), c.K1);
}

// Encodes a steel section into the host's byte buffer. A null buffer is ignored. Otherwise the
// buffer must hold SectData::RecordSize bytes, since that many are written whatever the section
// contains.
void toBytes(const SECT_DATA& r, unsigned char* record)
{
    if (!record)
        return;
    QByteArray bytes;
    SectData::encode(r, bytes);
    // The length is the constant and not bytes.size(), so encode has to leave at least RecordSize
    // bytes in the array. A change to the encoded layout must keep the two in agreement.
    std::memcpy(record, bytes.constData(), SectData::RecordSize);
}

} // namespace

extern "C" {

// Releases with std::free, so the pointer has to come from the malloc family and not from new.
// Strings from these exports should come back here and not go to the host's own free, which may
// belong to another C runtime with its own heap. Null does nothing.
void KelvraDbFreeString(char* text)
{
    std::free(text);
}

// Gives an empty list that the host must pass to KelvraDbListFree. The type is written out in
// guarded<KelvraDbList*> because nullptr alone has its own type, not the pointer type. A null
// result means that the handle could not be created.
KelvraDbList* KelvraDbListCreate(void)
{
    return guarded<KelvraDbList*>(nullptr, [] { return new KelvraDbList; });
}

// Matches the new in KelvraDbListCreate. Null is harmless, but freeing a handle twice or using it
// afterwards is undefined behaviour. Strings fetched earlier with KelvraDbListGet are separate and
// still have to be released.
void KelvraDbListFree(KelvraDbList* list)
{
    delete list;
}

// A null handle counts as empty, so a host loop from 0 to the count simply does not run after a
// failed create.
int KelvraDbListCount(const KelvraDbList* list)
{
    return list ? static_cast<int>(list->items.size()) : 0;
}

// Returns a newly made string on each successful call, so reading the same index twice leaves the
// host with two strings to free.
char* KelvraDbListGet(const KelvraDbList* list, int index)
{
    // The index is tested first because QList::at requires a valid one. In a list of three, 0 to 2
    // are accepted while -1 and 3 give null. Null is also the result when the conversion fails, so
    // the count is the proper loop limit and not a null string.
    if (!list || index < 0 || index >= list->items.size())
        return nullptr;
    return guarded<char*>(nullptr, [&] { return out(list->items.at(index)); });
}

// Returns the position of the new string: the first string added to an empty list gives 0, the
// second 1. A null list and a failed call both give -1, which cannot be a real position.
int KelvraDbListAdd(KelvraDbList* list, const char* text)
{
    if (!list)
        return -1;
    return guarded(-1, [&] {
        list->items.append(in(text));
        return static_cast<int>(list->items.size()) - 1;
    });
}

// Ownership works as for KelvraDbListCreate, but the two handle types have separate free
// functions. Passing one to the free function of the other would delete an object through the
// wrong type.
KelvraDbCheckList* KelvraDbCheckListCreate(void)
{
    return guarded<KelvraDbCheckList*>(nullptr, [] { return new KelvraDbCheckList; });
}

void KelvraDbCheckListFree(KelvraDbCheckList* box)
{
    delete box;
}

int KelvraDbCheckListCount(const KelvraDbCheckList* box)
{
    return box ? static_cast<int>(box->items.size()) : 0;
}

// Shares its index range with KelvraDbCheckListChecked, so a host reads the text and the tick of
// one entry with the same index. The string is the host's to free.
char* KelvraDbCheckListText(const KelvraDbCheckList* box, int index)
{
    if (!box || index < 0 || index >= box->items.size())
        return nullptr;
    return guarded<char*>(nullptr, [&] { return out(box->items.at(index).text); });
}

// The tests run from left to right and stop at the first that fails, so at is not reached with a
// null box or a bad index. False therefore means unticked or no such entry, and a host that must
// tell these apart checks the count first.
bool KelvraDbCheckListChecked(const KelvraDbCheckList* box, int index)
{
    return box && index >= 0 && index < box->items.size() && box->items.at(index).checked;
}

// Appends at the end and returns the index, or -1 on a null box or a failure. A text that is
// already present is added again, since nothing here looks for duplicates.
int KelvraDbCheckListAdd(KelvraDbCheckList* box, const char* text, bool checked)
{
    if (!box)
        return -1;
    return guarded(-1, [&] {
        box->items.append({in(text), checked});
        return static_cast<int>(box->items.size()) - 1;
    });
}

// The context pointer is passed on together with the callback and is not read here. The host
// should keep whatever it points to alive for as long as the callback can be called.
void KelvraDbSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::installPromptCallback(callback, context);
}

// Timber database.

void SetUserTimberFile(void)
{
    // Takes no folder and returns nothing, so its whole effect lies in state kept by
    // KelvraCompTimber. Calls that follow can depend on it, which makes the order of this call,
    // ClearUserTimberFile and the lookups matter.
    KelvraCompTimber::SetUserTimberFile();
}

void ClearUserTimberFile(void)
{
    KelvraCompTimber::ClearUserTimberFile();
}

void DeencryptTimberDataFile(const char* folder)
{
    // Only the folder is passed; which file in it is meant is decided in KelvraCompTimber. The
    // signature has no result, so a host cannot learn from this call whether the work was done.
    guardedVoid([&] { KelvraCompTimber::DeencryptTimberDataFile(folderOf(folder)); });
}

void EncryptTimberDataFile(const char* folder)
{
    guardedVoid([&] { KelvraCompTimber::EncryptTimberDataFile(folderOf(folder)); });
}

// Generates an export and its forwarding call from one name, so the exported function and the
// KelvraCompTimber routine must be spelled alike. The KelvraCompTimber:: prefix keeps the call
// from finding the export itself. The local list is handed over after the lookup has returned, and
// the lookup runs even when list is null.
#define TIMBER_LIST(name)                                                                                          \
    void name(const char* folder, const char* timber, KelvraDbList* list)                                          \
    {                                                                                                              \
        guardedVoid([&] {                                                                                          \
            QStringList items;                                                                                     \
            KelvraCompTimber::name(mct, folderOf(folder), in(timber), items);                                     \
            fill(list, items);                                                                                     \
        });                                                                                                        \
    }
// Each line below defines one exported function. Searching for a definition by its full signature
// finds nothing, because the signature exists in the macro alone.
TIMBER_LIST(GetTimberDepthList)
TIMBER_LIST(GetTimberWidthList)
TIMBER_LIST(GetTimberGradeList)
TIMBER_LIST(GetTimberIBeamSizeList)
#undef TIMBER_LIST

void GetAllTimberSpecies(const char* folder, KelvraDbList* list)
{
    // Written out because the routine takes no timber argument and so does not fit TIMBER_LIST.
    // The steps are the same: a local list, the lookup, then fill.
    guardedVoid([&] {
        QStringList items;
        KelvraCompTimber::GetAllTimberSpecies(mct, folderOf(folder), items);
        fill(list, items);
    });
}

void GetAS1720TimberGradeList(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        KelvraCompTimber::GetAS1720TimberGradeList(mct, folderOf(folder), items);
        fill(list, items);
    });
}

// The second argument is the value that the host gets when the call fails. The type is passed to
// guarded explicitly, so the result has the export's type and does not depend on how the fallback
// literal is written.
#define TIMBER_VALUE(type, failure, name)                                                                          \
    type name(const char* folder, const char* timber)                                                              \
    {                                                                                                              \
        return guarded<type>(failure, [&] { return KelvraCompTimber::name(mct, folderOf(folder), in(timber)); }); \
    }
// The text twin of TIMBER_VALUE. The conversion by out happens inside the guard, so a failure in
// the lookup or in the conversion gives null. A string that is not null must be freed by the host.
#define TIMBER_TEXT(name)                                                                                          \
    char* name(const char* folder, const char* timber)                                                             \
    {                                                                                                              \
        return guarded<char*>(nullptr,                                                                             \
            [&] { return out(KelvraCompTimber::name(mct, folderOf(folder), in(timber))); });                      \
    }
// The fallbacks are not uniformly false or zero: a failing GetTimberMoisture gives 15,
// GetTimberESteel gives 200000 and GetTimberGlueLam gives true. A host cannot tell such a value
// from one that was read, so changing a fallback changes results without an error showing up
// anywhere.
TIMBER_VALUE(bool, false, GetTimberExists)
TIMBER_VALUE(bool, false, GetTimberManufactured)
TIMBER_VALUE(bool, false, GetTimberComposite)
TIMBER_VALUE(bool, false, GetTimberRoundTimber)
TIMBER_VALUE(bool, false, GetTimberRadiataPine)
TIMBER_VALUE(bool, false, GetTimberIsSoftWood)
TIMBER_VALUE(bool, true, GetTimberGlueLam)
TIMBER_VALUE(bool, false, GetTimberLamsVertical)
TIMBER_VALUE(bool, true, GetTimberApplyK11)
TIMBER_VALUE(bool, true, GetUseAS1720)
TIMBER_VALUE(bool, true, GetUseInGrade)
TIMBER_VALUE(bool, false, GetIsTimberAGlueLam)
TIMBER_VALUE(int, 0, GetTimberJ2WidthCheckValue)
TIMBER_VALUE(int, 15, GetTimberMoisture)
TIMBER_VALUE(int, 0, GetTimberDensity)
TIMBER_VALUE(int, 10, GetTimberLaminationThickness)
TIMBER_VALUE(int, 18, GetTimberSteelDiameter)
TIMBER_VALUE(int, 200000, GetTimberESteel)
TIMBER_TEXT(GetDefaultTimberGrade)
TIMBER_TEXT(GetTimberPreCamber)
TIMBER_TEXT(GetTimberDepthUnderSize)
TIMBER_TEXT(GetTimberWidthUnderSize)
TIMBER_TEXT(GetTimberNote)
TIMBER_TEXT(GetTimberDisplayFormat)
TIMBER_TEXT(GetTimberDeflectionProfile)
#undef TIMBER_VALUE
#undef TIMBER_TEXT

char* GetTimberJ2(const char* folder, const char* timber, int width, bool checkWidth, bool useSecond)
{
    // The width and the two flags go down unchanged, so the rule that picks the returned text lies
    // in KelvraCompTimber and not here.
    return guarded<char*>(nullptr, [&] {
        return out(KelvraCompTimber::GetTimberJ2(mct, folderOf(folder), in(timber), width, checkWidth, useSecond));
    });
}

// Stores the settings of one timber in a single call. Long runs of bool, text and int parameters
// stand side by side, so the compiler will not notice two swapped arguments. The order here, in
// the header and in the call below has to be compared by eye after a change.
void StoreTimber(const char* folder, const char* timber, bool useAS1720, bool useInGrade, bool manufactured,
    bool composite, bool roundTimber, bool glueLam, bool softWood, const char* j2, const char* j2Second,
    const char* depthUnderSize, const char* widthUnderSize, const char* preCamber, const char* defaultGrade,
    const char* depthList, const char* widthList, int roundSpecies, int lamOrientation, int lamThickness,
    int steelDiameter, int eSteel, int j2WidthCheck)
{
    guardedVoid([&] {
        // Numbers and flags are forwarded as they come, without a range check. depthList and
        // widthList are single strings here, not list handles, whereas the matching Get exports
        // return their result in a KelvraDbList.
        KelvraCompTimber::StoreTimber(mct, folderOf(folder), in(timber), useAS1720, useInGrade, manufactured,
            composite, roundTimber, glueLam, softWood, in(j2), in(j2Second), in(depthUnderSize),
            in(widthUnderSize), in(preCamber), in(defaultGrade), in(depthList), in(widthList), roundSpecies,
            lamOrientation, lamThickness, steelDiameter, eSteel, j2WidthCheck);
    });
}

void DeleteTimber(const char* folder, const char* timber)
{
    guardedVoid([&] { KelvraCompTimber::DeleteTimber(mct, folderOf(folder), in(timber)); });
}

void WriteTimberMoisture(const char* folder, const char* timber, int value)
{
    // The counterpart of GetTimberMoisture, which reports 15 when it fails. Reading the value back
    // is therefore no proof that a write of 15 succeeded.
    guardedVoid([&] { KelvraCompTimber::WriteTimberMoisture(mct, folderOf(folder), in(timber), value); });
}

void WriteTimberDensity(const char* folder, const char* timber, int value)
{
    guardedVoid([&] { KelvraCompTimber::WriteTimberDensity(mct, folderOf(folder), in(timber), value); });
}

// Generates the setters that store one text for a timber. They pair with the TIMBER_TEXT getters,
// so a note written by PutTimberNote is read with GetTimberNote under the same folder and timber
// name.
#define TIMBER_PUT_TEXT(name)                                                                                      \
    void name(const char* folder, const char* timber, const char* value)                                           \
    {                                                                                                              \
        guardedVoid([&] { KelvraCompTimber::name(mct, folderOf(folder), in(timber), in(value)); });               \
    }
TIMBER_PUT_TEXT(PutTimberNote)
TIMBER_PUT_TEXT(PutTimberDisplayFormat)
TIMBER_PUT_TEXT(PutTimberDeflectionProfile)
#undef TIMBER_PUT_TEXT

// Grade properties.

char* ReadFGradeProperties(const char* folder, const char* grade, bool limitStates, bool softWood)
{
    // The grade's properties travel as one string, which this layer neither splits nor checks. The
    // writer takes the same grade, limitStates and softWood arguments, so a host that edits the
    // properties should pass identical values to both calls.
    return guarded<char*>(nullptr, [&] {
        return out(KelvraCompTimber::ReadFGradeProperties(mct, folderOf(folder), in(grade), limitStates, softWood));
    });
}

char* ReadInGradeGradeProperties(const char* folder, const char* timber, const char* grade, bool limitStates)
{
    // Unlike the F-grade version, this one needs the timber as well as the grade and has no
    // softWood flag. A null result means failure, so the host has to test for it before parsing
    // the text.
    return guarded<char*>(nullptr, [&] {
        return out(KelvraCompTimber::ReadInGradeGradeProperties(mct, folderOf(folder), in(timber), in(grade),
            limitStates));
    });
}

void WriteFGradeProperties(const char* folder, const char* grade, bool limitStates, bool softWood,
    const char* properties)
{
    // properties replaces nothing piecemeal at this level: the whole string is forwarded as given.
    // A host that wants to change one value reads the full text first, edits it and writes the
    // full text back.
    guardedVoid([&] {
        KelvraCompTimber::WriteFGradeProperties(mct, folderOf(folder), in(grade), limitStates, softWood,
            in(properties));
    });
}

void WriteInGradeGradeProperties(const char* folder, const char* timber, const char* grade, bool limitStates,
    const char* properties)
{
    guardedVoid([&] {
        KelvraCompTimber::WriteInGradeGradeProperties(mct, folderOf(folder), in(timber), in(grade), limitStates,
            in(properties));
    });
}

char* ReadFGradeCapacityFactors(const char* folder, const char* timber, int category)
{
    // category goes to the routine as a plain int without a check, so its valid range is whatever
    // KelvraCompTimber accepts.
    return guarded<char*>(nullptr, [&] {
        return out(KelvraCompTimber::ReadFGradeCapacityFactors(mct, folderOf(folder), in(timber), category));
    });
}

char* ReadInGradeCapacityFactors(const char* folder, const char* timber, int category)
{
    return guarded<char*>(nullptr, [&] {
        return out(KelvraCompTimber::ReadInGradeCapacityFactors(mct, folderOf(folder), in(timber), category));
    });
}

void WriteFGradeCapacityFactors(const char* folder, const char* timber, const char* factors, int category)
{
    // In the capacity-factor writers the factors come before category, while the grade-property
    // writers have their text last. Copying a call from one pair to the other needs care with the
    // order.
    guardedVoid([&] {
        KelvraCompTimber::WriteFGradeCapacityFactors(mct, folderOf(folder), in(timber), in(factors), category);
    });
}

void WriteInGradeCapacityFactors(const char* folder, const char* timber, const char* factors, int category)
{
    guardedVoid([&] {
        KelvraCompTimber::WriteInGradeCapacityFactors(mct, folderOf(folder), in(timber), in(factors), category);
    });
}

// Generates the normalisation getters, which are addressed by timber, grade and size together.
// Null is returned on failure; whether factors have been set is a separate question, answered by
// the functions made with NORMALISATION_SET.
#define NORMALISATION_TEXT(name)                                                                                   \
    char* name(const char* folder, const char* timber, const char* grade, const char* size)                        \
    {                                                                                                              \
        return guarded<char*>(nullptr, [&] {                                                                       \
            return out(KelvraCompTimber::name(mct, folderOf(folder), in(timber), in(grade), in(size)));            \
        });                                                                                                        \
    }
// Here guarded deduces bool from the false fallback, so no template argument is needed. False is
// returned both for "not set" and for a failed call.
#define NORMALISATION_SET(name)                                                                                    \
    bool name(const char* folder, const char* timber, const char* grade, const char* size)                         \
    {                                                                                                              \
        return guarded(false,                                                                                      \
            [&] { return KelvraCompTimber::name(mct, folderOf(folder), in(timber), in(grade), in(size)); });       \
    }
// The factors are one string passed on unparsed, as the last argument. The same timber, grade and
// size have to be given as in the getter in order to reach the same entry.
#define NORMALISATION_WRITE(name)                                                                                  \
    void name(const char* folder, const char* timber, const char* grade, const char* size, const char* factors)    \
    {                                                                                                              \
        guardedVoid([&] {                                                                                          \
            KelvraCompTimber::name(mct, folderOf(folder), in(timber), in(grade), in(size), in(factors));          \
        });                                                                                                        \
    }
// The spelling Normisation in the two writers is part of the exported names and also of the
// KelvraCompTimber routines that the macro calls. Changing it in one place alone breaks the build
// or the hosts that look the name up.
NORMALISATION_TEXT(GetDepthNormalisation)
NORMALISATION_TEXT(GetWidthNormalisation)
NORMALISATION_SET(IsDepthNormalisationSet)
NORMALISATION_SET(IsWidthNormalisationSet)
NORMALISATION_WRITE(WriteDepthNormisationFactors)
NORMALISATION_WRITE(WriteWidthNormisationFactors)
#undef NORMALISATION_TEXT
#undef NORMALISATION_SET
#undef NORMALISATION_WRITE

void LoadSolidSectionProperties(const char* folder, const char* timber, const char* grade, int depth, int width,
    bool inGrade, bool limitStates, bool softWood, KelvraTimberDetails* record)
{
    // The record is both input and output, so without it there is nothing to load into and the
    // call returns before touching the data.
    if (!record)
        return;
    guardedVoid([&] {
        // The host's values are read in first so that a field which the load does not set comes
        // back as it was. Starting from an empty TTimberDetails would make toC overwrite such
        // fields with defaults.
        TTimberDetails r = fromC(*record);
        KelvraCompTimber::LoadSolidSectionProperties(mct, folderOf(folder), in(timber), in(grade), depth, width,
            inGrade, limitStates, softWood, r);
        // Reached only when the load has returned normally. If it fails, the host's record keeps
        // its former content, and since the export returns nothing, the host cannot tell this from
        // a load that changed nothing.
        toC(r, *record);
    });
}

// Returns 0 when the call fails, so a host should not take 0 as a sure sign of a solved grade.
int SolveCrossingGrade(const char* folder, const char* grade, bool limitStates)
{
    return guarded(0, [&] { return KelvraCompTimber::SolveCrossingGrade(mct, folderOf(folder), in(grade), limitStates); });
}

// Manufactured I-beams.

void LoadISectionProperties(const char* folder, const char* timber, const char* size, bool limitStates,
    KelvraManufacturedDetails* record)
{
    if (!record)
        return;
    guardedVoid([&] {
        // Same round trip as for solid sections: host record in, load over the copy, copy back on
        // success. The record therefore has to be initialised by the host before the call, since
        // its fields are read here.
        TManufacturedDetails r = fromC(*record);
        KelvraCompTimber::LoadISectionProperties(mct, folderOf(folder), in(timber), in(size), limitStates, r);
        toC(r, *record);
    });
}

// The record is read and not written, so nothing is copied back. A null record makes the call do
// nothing at all and does not clear the stored size.
void WriteIBeamSizeProperties(const char* folder, const char* timber, const char* size, bool limitStates,
    const KelvraManufacturedDetails* record)
{
    if (!record)
        return;
    guardedVoid([&] {
        KelvraCompTimber::WriteIBeamSizeProperties(mct, folderOf(folder), in(timber), in(size), limitStates,
            fromC(*record));
    });
}

// Takes the record before limitStates, the reverse of WriteIBeamSizeProperties. The
// KelvraCompTimber routine has the same order, so the difference has to be kept in both places.
void WriteIBeamDesignProperties(const char* folder, const char* timber, const char* size,
    const KelvraManufacturedDetails* record, bool limitStates)
{
    if (!record)
        return;
    guardedVoid([&] {
        KelvraCompTimber::WriteIBeamDesignProperties(mct, folderOf(folder), in(timber), in(size), fromC(*record),
            limitStates);
    });
}

void ClearIBeamSizeProperties(const char* folder, const char* timber)
{
    // Takes no size, so it applies to the timber as a whole. Deleting a single size is not
    // possible through this call.
    guardedVoid([&] { KelvraCompTimber::ClearIBeamSizeProperties(mct, folderOf(folder), in(timber)); });
}

// Combines a size text and separate depth and width texts into two numbers. The rule for which
// text counts is in KelvraCompTimber; this function supplies zeros to start from and copies the
// outcome to the host.
void GetTimberDimensions(const char* folder, const char* timber, const char* size, const char* depthText,
    const char* widthText, int* depth, int* width)
{
    guardedVoid([&] {
        int d = 0;
        int w = 0;
        KelvraCompTimber::GetTimberDimensions(mct, folderOf(folder), in(timber), in(size), in(depthText),
            in(widthText), d, w);
        // Each output is optional and tested by itself, so a host may ask for the depth alone. The
        // writes come after the lookup, so a failure leaves both of the host's variables
        // untouched, and they should be set beforehand.
        if (depth)
            *depth = d;
        if (width)
            *width = w;
    });
}

// Takeoff timber-size database.

namespace Size = KelvraComp_LumoraTimberSize;

// False means that the file was not found or that the check itself failed. A host that creates the
// file on false should expect the second case too.
bool CheckLumoraTimberSizeFileExists(const char* folder)
{
    return guarded(false, [&] { return Size::CheckLumoraTimberSizeFileExists(mct, folderOf(folder)); });
}

void DeleteLumoraTimberSizeFile(const char* folder)
{
    guardedVoid([&] { Size::DeleteLumoraTimberSizeFile(mct, folderOf(folder)); });
}

void GetLumoraTimberList(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        Size::GetLumoraTimberList(mct, folderOf(folder), items);
        fill(list, items);
    });
}

void PutLumoraTimber(const char* folder, const char* timber, bool first)
{
    // The first flag is passed through uninterpreted, as it is in the grade and size setters
    // below, so its meaning has to be looked up in the Size routines.
    guardedVoid([&] { Size::PutLumoraTimber(mct, folderOf(folder), in(timber), first); });
}

void GetLumoraTimberGradeList(const char* folder, const char* timber, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        Size::GetLumoraTimberGradeList(mct, folderOf(folder), in(timber), items);
        fill(list, items);
    });
}

void PutLumoraTimberGrade(const char* folder, const char* timber, const char* grade, bool first)
{
    guardedVoid([&] { Size::PutLumoraTimberGrade(mct, folderOf(folder), in(timber), in(grade), first); });
}

// byDepth comes after the list handle and is forwarded in that same position. The result is
// delivered in one list of strings, and an earlier content of the handle is replaced.
void GetLumoraTimberDepthAndWidthList(const char* folder, const char* timber, const char* grade, KelvraDbList* list,
    bool byDepth)
{
    guardedVoid([&] {
        QStringList items;
        Size::GetLumoraTimberDepthAndWidthList(mct, folderOf(folder), in(timber), in(grade), items, byDepth);
        fill(list, items);
    });
}

void PutLumoraTimberDepthAndWidth(const char* folder, const char* timber, const char* grade, const char* size,
    bool first)
{
    guardedVoid([&] { Size::PutLumoraTimberDepthAndWidth(mct, folderOf(folder), in(timber), in(grade), in(size), first); });
}

// Generates a getter and a setter for one yes-or-no setting of a timber and grade. Both names are
// passed in because they do not follow one pattern, and both must exist under the same spelling in
// Size.
#define GRADE_FLAG(getter, putter)                                                                                 \
    bool getter(const char* folder, const char* timber, const char* grade)                                         \
    {                                                                                                              \
        return guarded(false, [&] { return Size::getter(mct, folderOf(folder), in(timber), in(grade)); });         \
    }                                                                                                              \
    void putter(const char* folder, const char* timber, const char* grade, bool value)                             \
    {                                                                                                              \
        guardedVoid([&] { Size::putter(mct, folderOf(folder), in(timber), in(grade), value); });                   \
    }
// The trailing underscore in GetH2Treatment_ belongs to the exported name and to the Size routine,
// while its setter has none. The getters below report false on failure, the same as a setting that
// is switched off.
GRADE_FLAG(GetH2Treatment_, PutH2Treatment)
GRADE_FLAG(GetH2STreatment, PutH2STreatment)
GRADE_FLAG(GetH3Treatment, PutH3Treatment)
GRADE_FLAG(GetUseDifferentOrderLengthsForTreatment, PutUseDifferentOrderLengthsForTreatment)
GRADE_FLAG(GetUseAnyWidthForSameDepth, PutUseAnyWidthForSameDepth)
#undef GRADE_FLAG

void GetLumoraDefaultGradeList(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        Size::GetLumoraDefaultGradeList(mct, folderOf(folder), items);
        fill(list, items);
    });
}

// Gives the text for one timber, whereas GetLumoraDefaultGradeList above fills a handle for the
// whole folder. The string has to be freed; a string inside a handle goes with the handle.
char* GetLumoraDefaultGrade(const char* folder, const char* timber)
{
    return guarded<char*>(nullptr, [&] { return out(Size::GetLumoraDefaultGrade(mct, folderOf(folder), in(timber))); });
}

void PutLumoraDefaultGrade(const char* folder, const char* timber, const char* grade)
{
    guardedVoid([&] { Size::PutLumoraDefaultGrade(mct, folderOf(folder), in(timber), in(grade)); });
}

// Generates a text getter and setter that are addressed by timber and a free key. In the setter,
// key and value are neighbouring strings, so swapping them compiles and would store the text under
// the wrong key.
#define KEYED_TEXT(getter, putter)                                                                                 \
    char* getter(const char* folder, const char* timber, const char* key)                                          \
    {                                                                                                              \
        return guarded<char*>(nullptr,                                                                             \
            [&] { return out(Size::getter(mct, folderOf(folder), in(timber), in(key))); });                        \
    }                                                                                                              \
    void putter(const char* folder, const char* timber, const char* key, const char* value)                        \
    {                                                                                                              \
        guardedVoid([&] { Size::putter(mct, folderOf(folder), in(timber), in(key), in(value)); });                 \
    }
// These pairs share the parameter name key, but what it has to contain is decided by the Size
// routine in question. A key valid for one pair need not be valid for the next.
KEYED_TEXT(GetProductCode, PutProductCode)
KEYED_TEXT(GetApplyCutToLengthBlockingProductCode, PutApplyCutToLengthBlockingProductCode)
KEYED_TEXT(GetIBeamEndBlockingMaterial, PutIBeamEndBlockingMaterial)
KEYED_TEXT(GetIBeamEndBlockingMaterialProductCode, PutIBeamEndBlockingMaterialProductCode)
#undef KEYED_TEXT

#define KEYED_FLAG(getter, putter)                                                                                 \
    bool getter(const char* folder, const char* timber, const char* key)                                           \
    {                                                                                                              \
        return guarded(false, [&] { return Size::getter(mct, folderOf(folder), in(timber), in(key)); });           \
    }                                                                                                              \
    void putter(const char* folder, const char* timber, const char* key, bool value)                               \
    {                                                                                                              \
        guardedVoid([&] { Size::putter(mct, folderOf(folder), in(timber), in(key), value); });                     \
    }
KEYED_FLAG(GetApplyProductCode, PutApplyProductCode)
KEYED_FLAG(GetWriteProductasLM, PutWriteProductasLM)
#undef KEYED_FLAG

void GetAllSpecificBlockingMaterial(const char* folder, KelvraDbList* list)
{
    // Lists the timbers for the folder. A name from this list is what the per-timber calls below
    // take, such as the depth, width and order-length getters.
    guardedVoid([&] {
        QStringList items;
        Size::GetAllSpecificBlockingMaterial(mct, folderOf(folder), items);
        fill(list, items);
    });
}

void PutSpecificBlockingMaterial(const char* folder, const char* timber)
{
    guardedVoid([&] { Size::PutSpecificBlockingMaterial(mct, folderOf(folder), in(timber)); });
}

bool IsTimberBlockingMaterial(const char* folder, const char* timber)
{
    return guarded(false, [&] { return Size::IsTimberBlockingMaterial(mct, folderOf(folder), in(timber)); });
}

void DeleteSpecificBlockingMaterialTimber(const char* folder, const char* timber)
{
    guardedVoid([&] { Size::DeleteSpecificBlockingMaterialTimber(mct, folderOf(folder), in(timber)); });
}

// The text pair without a key: a timber has one value per setting. Depths and order lengths are
// each handled as a single string, so a host that wants separate numbers has to split it itself.
#define TIMBER_TEXT_PAIR(getter, putter)                                                                           \
    char* getter(const char* folder, const char* timber)                                                           \
    {                                                                                                              \
        return guarded<char*>(nullptr, [&] { return out(Size::getter(mct, folderOf(folder), in(timber))); });      \
    }                                                                                                              \
    void putter(const char* folder, const char* timber, const char* value)                                         \
    {                                                                                                              \
        guardedVoid([&] { Size::putter(mct, folderOf(folder), in(timber), in(value)); });                          \
    }
TIMBER_TEXT_PAIR(GetSpecificBlockingMaterialDepths, PutSpecificBlockingMaterialDepths)
TIMBER_TEXT_PAIR(GetSpecificBlockingMaterialOrderLengths, PutSpecificBlockingMaterialOrderLengths)
#undef TIMBER_TEXT_PAIR

int GetSpecificBlockingMaterialWidth(const char* folder, const char* timber)
{
    // The width is a single int, unlike the depths, which travel as text. It comes back as 0 when
    // the call fails.
    return guarded(0, [&] { return Size::GetSpecificBlockingMaterialWidth(mct, folderOf(folder), in(timber)); });
}

void PutSpecificBlockingMaterialWidth(const char* folder, const char* timber, int value)
{
    guardedVoid([&] { Size::PutSpecificBlockingMaterialWidth(mct, folderOf(folder), in(timber), value); });
}

// The flag pair per timber. It differs from GRADE_FLAG in having no grade argument, so the setting
// holds for the timber whichever grade is used.
#define TIMBER_FLAG_PAIR(getter, putter)                                                                           \
    bool getter(const char* folder, const char* timber)                                                            \
    {                                                                                                              \
        return guarded(false, [&] { return Size::getter(mct, folderOf(folder), in(timber)); });                    \
    }                                                                                                              \
    void putter(const char* folder, const char* timber, bool value)                                                \
    {                                                                                                              \
        guardedVoid([&] { Size::putter(mct, folderOf(folder), in(timber), value); });                              \
    }
TIMBER_FLAG_PAIR(GetSpecificBlockingMaterialBrickLedgeTimber, PutSpecificBlockingMaterialBrickLedgeTimber)
TIMBER_FLAG_PAIR(GetIBeamAllowStrongBack, PutIBeamAllowStrongBack)
TIMBER_FLAG_PAIR(GetIBeamAllowPenetrations, PutIBeamAllowPenetrations)
TIMBER_FLAG_PAIR(GetIBeamSpecifyMaximumPenetrationDiameter, PutIBeamSpecifyMaximumPenetrationDiameter)
#undef TIMBER_FLAG_PAIR

bool GetApplyCutToLengthBlocking(const char* folder, const char* timber, const char* grade, int state)
{
    // stateOf is applied before the lookup, so an unknown state number reads the setting for ALL
    // and does not fail.
    return guarded(false, [&] {
        return Size::GetApplyCutToLengthBlocking(mct, folderOf(folder), in(timber), in(grade), stateOf(state));
    });
}

void PutApplyCutToLengthBlocking(const char* folder, const char* timber, const char* grade, int state, bool value)
{
    // The same fallback applies to writing: a state outside the known range changes the entry for
    // ALL. A host should check its state number before calling, since the call gives no sign of
    // the replacement.
    guardedVoid([&] {
        Size::PutApplyCutToLengthBlocking(mct, folderOf(folder), in(timber), in(grade), stateOf(state), value);
    });
}

// Generates text settings addressed by timber, grade, member key and state. In the setter the
// value stands before the state, so the state is the last argument in both functions.
#define MEMBER_TEXT(getter, putter)                                                                                \
    char* getter(const char* folder, const char* timber, const char* grade, const char* memberKey, int state)      \
    {                                                                                                              \
        return guarded<char*>(nullptr, [&] {                                                                       \
            return out(Size::getter(mct, folderOf(folder), in(timber), in(grade), in(memberKey), stateOf(state))); \
        });                                                                                                        \
    }                                                                                                              \
    void putter(const char* folder, const char* timber, const char* grade, const char* memberKey,                  \
        const char* value, int state)                                                                              \
    {                                                                                                              \
        guardedVoid([&] {                                                                                          \
            Size::putter(mct, folderOf(folder), in(timber), in(grade), in(memberKey), in(value), stateOf(state));  \
        });                                                                                                        \
    }
MEMBER_TEXT(GetApplyCutToLengthBlockingSpacings, PutApplyCutToLengthBlockingSpacings)
MEMBER_TEXT(GetApplyCutToLengthBlockingSizeToUse, PutApplyCutToLengthBlockingSizeToUse)
#undef MEMBER_TEXT

int GetApplyCutToLengthBlockingNumPerPack(const char* folder, const char* timber, const char* grade,
    const char* memberKey, int state)
{
    // Written out by hand because it returns an int and MEMBER_TEXT returns strings. The arguments
    // and the treatment of state are the same, and 0 is the result on failure.
    return guarded(0, [&] {
        return Size::GetApplyCutToLengthBlockingNumPerPack(mct, folderOf(folder), in(timber), in(grade),
            in(memberKey), stateOf(state));
    });
}

// value and state are both plain ints next to each other, so exchanged arguments compile without
// complaint. A large value landing in state would then be turned into ALL by stateOf.
void PutApplyCutToLengthBlockingNumPerPack(const char* folder, const char* timber, const char* grade,
    const char* memberKey, int value, int state)
{
    guardedVoid([&] {
        Size::PutApplyCutToLengthBlockingNumPerPack(mct, folderOf(folder), in(timber), in(grade), in(memberKey),
            value, stateOf(state));
    });
}

// The six flags are written after the lookup has returned. On failure the host's array keeps what
// it held, and the call reports nothing, so the array should be cleared first.
void GetTimberAvaliable(const char* folder, const char* timber, const char* grade, bool flags[6])
{
    guardedVoid([&] { toFlags(Size::GetTimberAvaliable(mct, folderOf(folder), in(timber), in(grade)), flags); });
}

// A host that wants to change one flag must fetch the six, alter that one and send them back,
// since the whole set is written in one call.
void PutTimberAvaliable(const char* folder, const char* timber, const char* grade, const bool flags[6])
{
    guardedVoid([&] { Size::PutTimberAvaliable(mct, folderOf(folder), in(timber), in(grade), fromFlags(flags)); });
}

// Narrows the question to one size and, through useTreatment, to one treatment. Both values go
// down together, and this layer does not drop treatment when useTreatment is false.
void GetSizeAvaliable(const char* folder, const char* timber, const char* grade, const char* size, bool useTreatment,
    int treatment, bool flags[6])
{
    guardedVoid([&] {
        toFlags(Size::GetSizeAvaliable(mct, folderOf(folder), in(timber), in(grade), in(size), useTreatment, treatment),
            flags);
    });
}

void PutSizeAvaliable(const char* folder, const char* timber, const char* grade, const char* size, bool useTreatment,
    int treatment, const bool flags[6])
{
    // Uses the same address as GetSizeAvaliable: timber, grade, size, useTreatment and treatment.
    // A flag set written with useTreatment on should be read back with it on as well.
    guardedVoid([&] {
        Size::PutSizeAvaliable(mct, folderOf(folder), in(timber), in(grade), in(size), useTreatment, treatment,
            fromFlags(flags));
    });
}

void GetTreatmentClassAvaliable(const char* folder, const char* timber, const char* grade, int treatment,
    bool flags[6])
{
    // Here treatment is a required part of the address and has no useTreatment switch beside it,
    // in contrast to the size calls above.
    guardedVoid([&] {
        toFlags(Size::GetTreatmentClassAvaliable(mct, folderOf(folder), in(timber), in(grade), treatment), flags);
    });
}

void PutTreatmentClassAvaliable(const char* folder, const char* timber, const char* grade, int treatment,
    const bool flags[6])
{
    guardedVoid([&] {
        Size::PutTreatmentClassAvaliable(mct, folderOf(folder), in(timber), in(grade), treatment, fromFlags(flags));
    });
}

// The date is a bare double and is neither converted nor checked here, so reader and writer must
// agree on its meaning. A failed call gives 0.0, which a host should not take for a stored date
// without further thought.
double GetTimberAvaliableFrom(const char* folder, const char* timber, const char* grade)
{
    return guarded(0.0, [&] { return Size::GetTimberAvaliableFrom(mct, folderOf(folder), in(timber), in(grade)); });
}

void PutTimberAvaliableFrom(const char* folder, const char* timber, const char* grade, double date)
{
    guardedVoid([&] { Size::PutTimberAvaliableFrom(mct, folderOf(folder), in(timber), in(grade), date); });
}

int GetIBeamMaximumPenetrationDiameter(const char* folder, const char* timber, const char* size)
{
    // Addressed by timber and size, without a grade. Zero is returned on failure, so it should not
    // be read as proof that no diameter was stored.
    return guarded(0, [&] { return Size::GetIBeamMaximumPenetrationDiameter(mct, folderOf(folder), in(timber), in(size)); });
}

void PutIBeamMaximumPenetrationDiameter(const char* folder, const char* timber, const char* size, int value)
{
    guardedVoid([&] { Size::PutIBeamMaximumPenetrationDiameter(mct, folderOf(folder), in(timber), in(size), value); });
}

// Order lengths.

char* GetOrderLengthStr(const char* folder, const char* timber, const char* grade, const char* size,
    bool useTreatment, int treatment)
{
    // Order lengths are stored as one text per timber, grade, size and treatment choice.
    // GetOrderLength below works from the same address, so its answer belongs to the entry that
    // this call shows.
    return guarded<char*>(nullptr, [&] {
        return out(Size::GetOrderLengthStr(mct, folderOf(folder), in(timber), in(grade), in(size), useTreatment,
            treatment));
    });
}

void WriteOrderLengthStr(const char* folder, const char* timber, const char* grade, const char* size,
    const char* orderLength, bool useTreatment, int treatment)
{
    guardedVoid([&] {
        Size::WriteOrderLengthStr(mct, folderOf(folder), in(timber), in(grade), in(size), in(orderLength),
            useTreatment, treatment);
    });
}

// Maps a required length to the length to be ordered and reports the rounding step beside it. On
// failure the required length itself is returned: a request for 4750 gives 4750 back, so the host
// always has a usable number but cannot see from it that the lookup failed.
int GetOrderLength(const char* folder, const char* timber, const char* grade, const char* size, int requiredLength,
    double* rounding, bool useTreatment, int treatment)
{
    return guarded(requiredLength, [&] {
        double step = 0;
        const int length = Size::GetOrderLength(mct, folderOf(folder), in(timber), in(grade), in(size),
            requiredLength, step, useTreatment, treatment);
        // rounding is optional. It is set after the lookup, so it stays as it was when the call
        // fails, and it is 0 when the routine leaves the step alone.
        if (rounding)
            *rounding = step;
        return length;
    });
}

// Generates the three length queries that return a double, with 0.0 on failure. A host that
// divides by the rounding length or compares against the maximum has to deal with zero first.
#define ORDER_VALUE(name)                                                                                          \
    double name(const char* folder, const char* timber, const char* grade, const char* size, bool useTreatment,    \
        int treatment)                                                                                             \
    {                                                                                                              \
        return guarded(0.0, [&] {                                                                                  \
            return Size::name(mct, folderOf(folder), in(timber), in(grade), in(size), useTreatment, treatment);    \
        });                                                                                                        \
    }
ORDER_VALUE(GetTimberMinimumOrderLength)
ORDER_VALUE(GetTimberMaximumOrderLength)
ORDER_VALUE(GetMinTimberRoundingLength)
#undef ORDER_VALUE

void GetOrderLengthTimber_and_GradeList(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        Size::GetOrderLengthTimber_and_GradeList(mct, folderOf(folder), items);
        fill(list, items);
    });
}

// User timber list.

void CheckIfDataBaseFileExists(const char* targetFolder, const char* sourceFolder, const char* fileName)
{
    // The two folders go through folderOf, but fileName goes through SuitePaths::fromStored
    // because it names a file and not a folder. The target comes first and the source second;
    // swapping them compiles.
    guardedVoid([&] {
        Size::CheckIfDataBaseFileExists(folderOf(targetFolder), folderOf(sourceFolder), SuitePaths::fromStored(in(fileName)));
    });
}

// Offers the result in two forms, a plain list and a list with ticks. The host may pass either
// handle, both or neither, and a missing one reaches the routine as a null pointer.
void GetLumoraUserTimber(const char* folder, const char* userFolder, const char* sourceFolder, KelvraDbList* list,
    KelvraDbCheckList* box, bool onlyAvailable)
{
    guardedVoid([&] {
        // The routine works directly on the contents of the handles and not on a local copy as
        // with fill. Whether older entries are kept is up to the routine, and a failure halfway
        // can leave a handle partly changed.
        Size::GetLumoraUserTimber(mct, folderOf(folder), folderOf(userFolder), folderOf(sourceFolder),
            list ? &list->items : nullptr, box ? &box->items : nullptr, onlyAvailable);
    });
}

void GetLumoraUserTimberGrades(const char* folder, const char* userFolder, const char* sourceFolder,
    const char* timber, KelvraDbList* list, KelvraDbCheckList* box, bool onlyAvailable)
{
    guardedVoid([&] {
        Size::GetLumoraUserTimberGrades(mct, folderOf(folder), folderOf(userFolder), folderOf(sourceFolder),
            in(timber), list ? &list->items : nullptr, box ? &box->items : nullptr, onlyAvailable);
    });
}

void GetLumoraUserTimberSizes(const char* folder, const char* userFolder, const char* sourceFolder,
    const char* timber, const char* grade, KelvraDbList* list, KelvraDbCheckList* box, bool onlyAvailable)
{
    guardedVoid([&] {
        Size::GetLumoraUserTimberSizes(mct, folderOf(folder), folderOf(userFolder), folderOf(sourceFolder),
            in(timber), in(grade), list ? &list->items : nullptr, box ? &box->items : nullptr, onlyAvailable);
    });
}

void GetLumoraUserTimberWidths(const char* folder, const char* userFolder, const char* sourceFolder,
    const char* timber, const char* grade, KelvraDbList* list, bool onlyAvailable)
{
    // Widths and depths are delivered as a plain list alone, so these two exports go back to the
    // local list and fill. A failure leaves the host's handle unchanged.
    guardedVoid([&] {
        QStringList items;
        Size::GetLumoraUserTimberWidths(mct, folderOf(folder), folderOf(userFolder), folderOf(sourceFolder),
            in(timber), in(grade), items, onlyAvailable);
        fill(list, items);
    });
}

void GetLumoraUserTimberDepths(const char* folder, const char* userFolder, const char* sourceFolder,
    const char* timber, const char* grade, const char* width, KelvraDbList* list, bool onlyAvailable)
{
    guardedVoid([&] {
        // The width is passed as text, so a string taken from the GetLumoraUserTimberWidths list
        // can be handed in without converting it to a number.
        QStringList items;
        Size::GetLumoraUserTimberDepths(mct, folderOf(folder), folderOf(userFolder), folderOf(sourceFolder),
            in(timber), in(grade), in(width), items, onlyAvailable);
        fill(list, items);
    });
}

// Takes the whole selection at once. A null box is not a request to do nothing: it is replaced by
// an empty check list and the write still goes ahead.
void WriteLumoraUserTimber_(const char* userFolder, const char* sourceFolder, const KelvraDbCheckList* box)
{
    guardedVoid([&] {
        Size::WriteLumoraUserTimber_(folderOf(userFolder), folderOf(sourceFolder), box ? box->items : Size::CheckList());
    });
}

// Same rule for a null box as above, here limited to one timber. The material code is not passed
// to the write routines of the user list, although the matching readers do pass it.
void WriteLumoraUserTimberGrades(const char* userFolder, const char* sourceFolder, const char* timber,
    const KelvraDbCheckList* box)
{
    guardedVoid([&] {
        Size::WriteLumoraUserTimberGrades(folderOf(userFolder), folderOf(sourceFolder), in(timber),
            box ? box->items : Size::CheckList());
    });
}

void WriteLumoraUserTimberSizes(const char* userFolder, const char* sourceFolder, const char* timber,
    const char* grade, const KelvraDbCheckList* box)
{
    guardedVoid([&] {
        Size::WriteLumoraUserTimberSizes(folderOf(userFolder), folderOf(sourceFolder), in(timber), in(grade),
            box ? box->items : Size::CheckList());
    });
}

bool GetLumoraUseSameSizesforAllTreatments(const char* userFolder, const char* sourceFolder, const char* timber,
    const char* grade)
{
    // The fallback is true, unlike the flag getters above that fall back to false. When the
    // setting cannot be read, a host therefore treats the sizes as shared by the treatments.
    return guarded(true, [&] {
        return Size::GetLumoraUseSameSizesforAllTreatments(folderOf(userFolder), folderOf(sourceFolder), in(timber),
            in(grade));
    });
}

void PutLumoraUseSameSizesforAllTreatments(const char* userFolder, const char* sourceFolder, const char* timber,
    const char* grade, bool value)
{
    guardedVoid([&] {
        Size::PutLumoraUseSameSizesforAllTreatments(folderOf(userFolder), folderOf(sourceFolder), in(timber),
            in(grade), value);
    });
}

// Short-cut notes.

void GetAllNotes(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        KelvraCompShortcutnotes::GetAllNotes(folderOf(folder), items);
        fill(list, items);
    });
}

char* GetNote(const char* folder, const char* name)
{
    // The text starts empty and the routine fills it in. What the host gets is the content of that
    // local afterwards, with null reserved for a failed call.
    return guarded<char*>(nullptr, [&] {
        QString text;
        KelvraCompShortcutnotes::GetNote(folderOf(folder), in(name), text);
        return out(text);
    });
}

void PutNote(const char* folder, const char* name, const char* text)
{
    guardedVoid([&] { KelvraCompShortcutnotes::PutNote(folderOf(folder), in(name), in(text)); });
}

void DeleteNote(const char* folder, const char* name)
{
    guardedVoid([&] { KelvraCompShortcutnotes::DeleteNote(folderOf(folder), in(name)); });
}

void GetAllDescriptions(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        KelvraCompShortcutnotes::GetAllDescriptions(folderOf(folder), items);
        fill(list, items);
    });
}

void PutDescription(const char* folder, const char* description)
{
    guardedVoid([&] { KelvraCompShortcutnotes::PutDescription(folderOf(folder), in(description)); });
}

// Saves the complete set, in contrast to PutDescription, which passes one description. A null list
// is turned into an empty one and is still saved, so a host must not pass null to mean "no
// change".
void SaveDescriptions(const char* folder, const KelvraDbList* list)
{
    guardedVoid([&] { KelvraCompShortcutnotes::SaveDescriptions(folderOf(folder), list ? list->items : QStringList()); });
}

void DeencryptNoteFile(const char* folder)
{
    // Works on the note file of the given folder, separately from the timber export of similar
    // name. Neither call touches the other's data file through this layer.
    guardedVoid([&] { KelvraCompShortcutnotes::DeencryptNoteFile(folderOf(folder)); });
}

void EncryptNoteFile(const char* folder)
{
    guardedVoid([&] { KelvraCompShortcutnotes::EncryptNoteFile(folderOf(folder)); });
}

// Steel section data base.

void GetAllSteelSizes(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        KelvraCompSteel::GetAllSteelSizes(folderOf(folder), items);
        fill(list, items);
    });
}

void GetAllSteelSizesFromFile(const char* indexFile, KelvraDbList* list)
{
    // Takes the path of the index file itself, hence fromStored and not folderOf. Passing a folder
    // here, or a file path to GetAllSteelSizes, would be converted without complaint and fail to
    // find the data.
    guardedVoid([&] {
        QStringList items;
        KelvraCompSteel::GetAllSteelSizesFromFile(SuitePaths::fromStored(in(indexFile)), items);
        fill(list, items);
    });
}

void GetSteelSectionSizes(const char* folder, const char* material, KelvraDbList* list)
{
    // material picks the section family and the result lists its sizes. The FromFile variant below
    // has no material argument because the size file it is given already settles that.
    guardedVoid([&] {
        QStringList items;
        KelvraCompSteel::GetSteelSectionSizes(folderOf(folder), in(material), items);
        fill(list, items);
    });
}

void GetSteelSectionSizesFromFile(const char* sizeFile, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        KelvraCompSteel::GetSteelSectionSizesFromFile(SuitePaths::fromStored(in(sizeFile)), items);
        fill(list, items);
    });
}

void GetSteelSizeGrades(const char* folder, const char* material, const char* size, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList items;
        KelvraCompSteel::GetSteelSizeGrades(folderOf(folder), in(material), in(size), items);
        fill(list, items);
    });
}

int GetSteelTypeMark(const char* folder, const char* material)
{
    // The enumeration is cast to int on both paths, so that the fallback and the result have one
    // type for guarded. NotDef is what the host gets on failure, and it can also be a regular
    // answer.
    return guarded(static_cast<int>(NotDef),
        [&] { return static_cast<int>(KelvraCompSteel::GetSteelTypeMark(folderOf(folder), in(material))); });
}

int GetSteelTypeMarkFromFile(const char* indexFile, const char* material)
{
    return guarded(static_cast<int>(NotDef), [&] {
        return static_cast<int>(
            KelvraCompSteel::GetSteelTypeMarkFromFile(SuitePaths::fromStored(in(indexFile)), in(material)));
    });
}

char* GetSteelSectionLetterFromFile(const char* indexFile, const char* material)
{
    // Reads the letter from an index file by material name. StoreNewSteelSection later takes
    // letters in the same role, as text and not as a single char.
    return guarded<char*>(nullptr, [&] {
        return out(KelvraCompSteel::GetSteelSectionLetterFromFile(SuitePaths::fromStored(in(indexFile)), in(material)));
    });
}

// Delivers a section as an encoded byte record. The 676 in the parameter is not enforced by the
// compiler, so the host must supply a buffer of SectData::RecordSize bytes. If the lookup fails,
// the buffer is not written, and no return value tells the host so.
void GetSteelSizeProperties(const char* folder, const char* material, const char* size, unsigned char record[676])
{
    guardedVoid([&] { toBytes(KelvraCompSteel::GetSteelSizeProperties(folderOf(folder), in(material), in(size)), record); });
}

void GetSteelSizePropertiesFromFile(const char* sizeFile, const char* size, unsigned char record[676])
{
    guardedVoid([&] {
        toBytes(KelvraCompSteel::GetSteelSizePropertiesFromFile(SuitePaths::fromStored(in(sizeFile)), in(size)), record);
    });
}

// Decodes a byte record and stores it under the material. No size argument is passed, so the
// record itself has to identify the size. A null record gives false without a store being tried.
bool StoreSteelSizeProperties(const char* folder, const char* material, const unsigned char record[676])
{
    if (!record)
        return false;
    return guarded(false, [&] {
        // The length is given explicitly, so zero bytes inside the record do not end the copy
        // early. Exactly RecordSize bytes are read from the host's buffer, which must be at least
        // that long.
        const QByteArray bytes(reinterpret_cast<const char*>(record), SectData::RecordSize);
        const SECT_DATA r = SectData::decode(bytes);
        KelvraCompSteel::StoreSteelSizeProperties(folderOf(folder), in(material), r);
        // True says that decoding and storing ran to the end without the guard stepping in. It
        // carries no further verdict from the store routine.
        return true;
    });
}

bool StoreNewSteelSection(const char* folder, const char* name, const char* letters, const char* typeName)
{
    // Here the result is the routine's own answer, so false can mean that it declined the new
    // section as well as that the call failed.
    return guarded(false, [&] {
        return KelvraCompSteel::StoreNewSteelSection(folderOf(folder), in(name), in(letters), in(typeName));
    });
}

// Removes one size of a material, while DeleteSteelSection below takes no size and concerns the
// material as a whole. Leaving out the size is not possible by calling this one with fewer
// arguments in C.
void DeleteSteelSectionSize(const char* folder, const char* material, const char* size)
{
    guardedVoid([&] { KelvraCompSteel::DeleteSteelSectionSize(folderOf(folder), in(material), in(size)); });
}

void DeleteSteelSection(const char* folder, const char* material)
{
    guardedVoid([&] { KelvraCompSteel::DeleteSteelSection(folderOf(folder), in(material)); });
}

void SetSteelFileInOrder(const char* folder, const char* material, int key)
{
    guardedVoid([&] { KelvraCompSteel::SetSteelFileInOrder(folderOf(folder), in(material), key); });
}

} // extern "C"

// Member-file exports: the version dispatcher, the member file maintenance,
// the deflection-limit profiles and the ancillary member file.

namespace {

namespace MemberFile = KelvraCompMemberDataTransfer;
namespace Ancil = KelvraCompAncillaryMemberTransfer;
namespace Profiles = KelvraCompDeflectionProfiles;

// Reads a list handle that the host passes in, with null standing for an empty list. The returned
// QStringList shares its data with the handle until one of them changes, so the copy is cheap and
// later edits do not reach the handle.
QStringList itemsOf(const KelvraDbList* list)
{
    return list ? list->items : QStringList();
}

} // namespace

extern "C" {

bool UpdateDataFile(const char* folder, const char* job, bool* rejected)
{
    bool refused = true;
    // The outcome is kept in a variable and not returned at once, because the out parameter still
    // has to be set afterwards on the failure path too.
    const bool ok = guarded(false, [&] {
        return KelvraCompConvertDataFile::UpdateDataFile(folderOf(folder), in(job), mct, refused);
    });
    // The out flag is the exact opposite of the return value, so a call that fails inside the
    // guard also reports true here. The pointer may be null if the host needs the result alone.
    if (rejected)
        *rejected = !ok;
    return ok;
}

bool GetAllDeletedMarks(const char* folder, const char* job, KelvraDbList* list)
{
    // The list is filled before the result is returned and regardless of it, so a false answer can
    // still replace the host's list, possibly with an empty one. A failed call leaves the list
    // alone.
    return guarded(false, [&] {
        QStringList marks;
        const bool ok = MemberFile::GetAllDeletedMarks(folderOf(folder), in(job), marks);
        fill(list, marks);
        return ok;
    });
}

bool MarkExists(const char* folder, const char* job, const char* mark, bool* deleted, bool alsoAncillary)
{
    // deleted is written whether or not the mark was found, and it is false unless the routine
    // sets it. The host should look at the return value first and at deleted second.
    return guarded(false, [&] {
        bool isDeleted = false;
        const bool found = MemberFile::MarkExists(folderOf(folder), in(job), in(mark), isDeleted, alsoAncillary);
        if (deleted)
            *deleted = isDeleted;
        return found;
    });
}

// The mark comes first here and the folder later, unlike most exports in this section. All of them
// are strings, so a wrong order is not caught by the compiler.
int GetNumReactFromfile(const char* mark, int reaction, const char* folder, const char* job)
{
    // The {} fills a parameter of the C++ routine that the C signature does not offer, with a
    // default-constructed value.
    return guarded(0, [&] { return MemberFile::GetNumReactFromfile(in(mark), reaction, folderOf(folder), {}, in(job)); });
}

int GetNumAxialFromfile(const char* mark, const char* folder, const char* job)
{
    return guarded(0, [&] { return MemberFile::GetNumAxialFromfile(in(mark), folderOf(folder), in(job)); });
}

// Fills two handles from one search: the descriptions and the marks. The routine receives the
// member and size folders separately, and a {} takes the place of a parameter the host cannot set.
bool GetAllMarksOfType(const char* folder, const char* job, const char* sizeFolder, const char* memberType,
                       KelvraDbList* descriptions, KelvraDbList* names)
{
    return guarded(false, [&] {
        QStringList texts, marks;
        const bool ok = MemberFile::GetAllMarksOfType(folderOf(folder), in(job), folderOf(sizeFolder), {},
                                                      in(memberType), texts, marks);
        // Both handles are filled whatever the result is. If a host passes the same handle twice,
        // the second fill replaces the first and the marks are what remains.
        fill(descriptions, texts);
        fill(names, marks);
        return ok;
    });
}

void MoveMarkPosInFile(const char* folder, const char* job, const char* mark, int position)
{
    guardedVoid([&] { MemberFile::MoveMarkPosInFile(folderOf(folder), in(job), in(mark), position); });
}

// The last two flags have no names because their values are not read. The routine receives {} and
// true whatever the host passes, so the flags are there for the call signature alone.
bool EraseAMark(const char* folder, const char* job, const char* mark, bool, bool)
{
    return guarded(false, [&] { return MemberFile::EraseAMark(folderOf(folder), in(job), in(mark), {}, true); });
}

// In contrast to EraseAMark, the two flags given by the host do reach the routine. The two
// arguments after them are fixed here and cannot be chosen from outside.
bool DeleteAMark(const char* folder, const char* job, const char* mark, bool deleteMark, bool askForAlternatives)
{
    return guarded(false, [&] {
        return MemberFile::DeleteAMark(folderOf(folder), in(job), in(mark), deleteMark, askForAlternatives, {}, true);
    });
}

char* CheckHeadingForLabel(const char* heading)
{
    // The guard yields a QString and out converts it afterwards, so a failure goes through out as
    // an empty string. The getters further up use nullptr as their fallback instead.
    return out(guarded(QString(), [&] { return MemberFile::CheckHeadingForLabel(in(heading)); }));
}

char* GetMultiFrameActions(const char* resultsFile, const char* kind, const char* action, const char* text,
                           const KelvraDbList* headings, int member, bool appendSource, bool firstAxis)
{
    return out(guarded(QString(), [&] {
        // The host's text is the starting value and the routine changes it in place, so the result
        // can contain the text that was passed in. After a failure, though, an empty text is
        // converted and the starting text does not come back. The host's own string is not
        // altered.
        QString result = in(text);
        MemberFile::GetMultiFrameActions(SuitePaths::fromStored(in(resultsFile)), in(kind), in(action), result,
                                         itemsOf(headings), member, appendSource, firstAxis);
        return result;
    }));
}

char* GetMultiReaction(const char* resultsFile, const char* heading, int joint)
{
    // Same pattern as above, but the text begins empty, so the returned string holds only what the
    // routine wrote for this heading and joint.
    return out(guarded(QString(), [&] {
        QString result;
        MemberFile::GetMultiReaction(SuitePaths::fromStored(in(resultsFile)), in(heading), joint, result);
        return result;
    }));
}

void GetAllMultiFrameDL(const char* folder, const char* job, const char* frameFile, KelvraDbList* list)
{
    // frameFile is passed by in as plain text, without the fromStored conversion that the results
    // files above receive. The folder and job are given as well.
    guardedVoid([&] {
        QStringList loads;
        MemberFile::GetAllMultiFrameDL(folderOf(folder), in(job), in(frameFile), loads);
        fill(list, loads);
    });
}

bool GetFrameExistsInFile(const char* folder, const char* job)
{
    return guarded(false, [&] { return MemberFile::GetFrameExistsInFile(folderOf(folder), in(job)); });
}

void GetAllTimberProfile(const char* folder, KelvraDbList* list)
{
    // Timber profiles and deflection profiles are two separate sets of names, each with its own
    // list and its own call to add one.
    guardedVoid([&] {
        QStringList names;
        Profiles::GetAllTimberProfile(folderOf(folder), names);
        fill(list, names);
    });
}

void GetAllDeflectionProfile(const char* folder, KelvraDbList* list)
{
    guardedVoid([&] {
        QStringList names;
        Profiles::GetAllDeflectionProfile(folderOf(folder), names);
        fill(list, names);
    });
}

void PutNewTimberProfile(const char* folder, const char* name)
{
    guardedVoid([&] { Profiles::PutNewTimberProfile(folderOf(folder), in(name)); });
}

void PutNewDeflectionProfile(const char* folder, const char* name)
{
    guardedVoid([&] { Profiles::PutNewDeflectionProfile(folderOf(folder), in(name)); });
}

double GetDeflectionProfileDeflectionLimit(const char* folder, const char* profile, double k1)
{
    // Zero is returned on failure, so a host that divides by the limit or the ratio has to test
    // for it first. The limit and the ratio of one profile are fetched by separate calls with the
    // same k1.
    return guarded(0.0, [&] { return Profiles::GetDeflectionProfileDeflectionLimit(folderOf(folder), in(profile), k1); });
}

double GetDeflectionProfileDeflectionRatio(const char* folder, const char* profile, double k1)
{
    return guarded(0.0, [&] { return Profiles::GetDeflectionProfileDeflectionRatio(folderOf(folder), in(profile), k1); });
}

void PutDeflectionProfileDeflectionLimit(const char* folder, const char* profile, double k1, double limit)
{
    // The limit is stored by itself and the ratio by the next export. A host that changes both
    // makes two calls, and one can succeed while the other fails.
    guardedVoid([&] { Profiles::PutDeflectionProfileDeflectionLimit(folderOf(folder), in(profile), k1, limit); });
}

void PutDeflectionProfileDeflectionRatio(const char* folder, const char* profile, double k1, double ratio)
{
    guardedVoid([&] { Profiles::PutDeflectionProfileDeflectionRatio(folderOf(folder), in(profile), k1, ratio); });
}

char* GetDeflectionProfileNotes(const char* folder, const char* profile)
{
    // A failed read comes back as a converted empty string, just like a profile whose notes are
    // empty.
    return out(guarded(QString(), [&] { return Profiles::GetDeflectionProfileNotes(folderOf(folder), in(profile)); }));
}

void PutDeflectionProfileNotes(const char* folder, const char* profile, const char* notes)
{
    guardedVoid([&] { Profiles::PutDeflectionProfileNotes(folderOf(folder), in(profile), in(notes)); });
}

// The list handle is the first parameter here, while the other list exports take it after the
// folder. The local list protects the handle from a load that fails partway.
void LoadAncilList(KelvraDbList* list, const char* folder, const char* job)
{
    guardedVoid([&] {
        QStringList marks;
        Ancil::LoadAncilList(marks, folderOf(folder), in(job));
        fill(list, marks);
    });
}

// Looks up one ancillary mark and returns its texts and schedule heading through pointers, any of
// which may be null. The texts are cleared to null before the guard, so they are defined even
// after a failure, and the host may pass them to KelvraDbFreeString without a test.
bool LoadAncilMark(const char* folder, const char* job, const char* mark, char** memberSize, char** description,
                   char** drawingFile, int* scheduleHeading)
{
    // nothing is handed back unless the mark is found
    for (char** text : {memberSize, description, drawingFile})
        if (text)
            *text = nullptr;
    return guarded(false, [&] {
        QString size, text, drawing;
        // The heading starts from the host's value, since it is passed to the routine by name like
        // the three texts. A null pointer gives 0 as the start.
        int heading = scheduleHeading ? *scheduleHeading : 0;
        const bool found = Ancil::LoadAncilMark(folderOf(folder), in(job), in(mark), size, text, drawing, heading);
        if (found) {
            // Each text is a string of its own made by out, so a host that asks for three has
            // three to free. A text is converted only when there is a pointer to receive it, which
            // avoids making a string that nobody could release.
            if (memberSize)
                *memberSize = out(size);
            if (description)
                *description = out(text);
            if (drawingFile)
                *drawingFile = out(drawing);
            // Unlike the texts, the heading is not reset at the top. When the mark is not found,
            // the host's variable still holds the number it had before the call.
            if (scheduleHeading)
                *scheduleHeading = heading;
        }
        return found;
    });
}

bool SaveAncilMark(const char* folder, const char* job, const char* mark, const char* memberSize,
                   const char* description, const char* drawingFile, int scheduleHeading)
{
    // The heading is passed by value, whereas LoadAncilMark uses a pointer. False covers both a
    // refusal by the routine and a failed call.
    return guarded(false, [&] {
        return Ancil::SaveAncilMark(folderOf(folder), in(job), in(mark), in(memberSize), in(description),
                                    in(drawingFile), scheduleHeading);
    });
}

void DeleteAncilFile(const char* folder, const char* job)
{
    // Takes the job and no mark, so it concerns the ancillary file as a whole. It returns nothing,
    // and a host that needs certainty can load the list again afterwards.
    guardedVoid([&] { Ancil::DeleteAncilFile(folderOf(folder), in(job)); });
}

} // extern "C"
