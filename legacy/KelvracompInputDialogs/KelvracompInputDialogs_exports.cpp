/*
 * Turns C calls into calls on the C++ model classes and dialog functions: texts come in through in
 * or folderOf, host handles are wrapped in HostObjects, and text results leave through out. Work
 * that needs a model handle runs inside guardedOn and other work inside guarded, whose first
 * argument is the value given back on failure. Dialog routines ask canShowDialogs before anything
 * else. Objects from the create routines belong to the caller until the matching free routine is
 * called. The UDL routines copy a string list into ten boxes, run the rule on them and copy the
 * boxes back.
 */
#include "KelvracompInputDialogs.h"

#include "legacy/KelvracompInputDialogs/kelvranewmarkform.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "KelvraStringListBoxes.h"
#include "legacy/KelvracompInputDialogs/KelvraMemberGeometry.h"
#include "legacy/KelvracompInputDialogs/KelvraSetLoads.h"
#include "legacy/KelvracompInputDialogs/TCrossingMemberDlg.h"
#include "legacy/KelvracompInputDialogs/TKelvraMemberGeometryDlg.h"

#include "core/files/SuitePaths.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using LegacyExports::folderOf;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

// The older family's member files carry no material code; it only reaches
// the timber data base, which these routines do not need.
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;

// A folder handed in, stored separators turned round.
MessageHost messageHost(const HostObjects& host)
{
    // Carries just the two host pointers. CheckDescription and the member file routines take this
    // form, while the dialogs take what dialogHost makes of the same HostObjects.
    return MessageHost{host.app, host.scr};
}

// The dialogs run in the host's Qt application, over its active window.
// false when there is none to run in.
template<typename Object, typename... Args>
Object* created(Args&&... args)
{
    // The result type is spelled out because a bare nullptr would stand for its own type and not
    // for Object*. A constructor that throws leaves nothing behind, as the new expression releases
    // its memory, and the caller gets null.
    return guarded<Object*>(nullptr, [&] { return new Object(std::forward<Args>(args)...); });
}

// The model headers must stay included for this: delete needs the complete type to run the
// destructor, and the forward declaration behind a handle would not do. Deleting a null pointer
// has no effect.
template<typename Object>
void freed(Object* object)
{
    LegacyExports::guardedVoid([&] { delete object; });
}

} // namespace

extern "C" {

// For strings handed out by this library only. Model objects are made with new and have to go
// through their own free routine, never through this one. Null is accepted, since std::free
// ignores it.
void KelvraInputFreeString(char* text)
{
    std::free(text);
}

void KelvraInputSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    // There is no return value, so a caller is not told when installing the callback fails.
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

TKelvracompData* KelvracompDataCreate(void)
{
    // KelvracompDataLoadMark or ShowNewMarkDlg can fill the new member. KelvracompDataSaveMark
    // refuses it for as long as its mark is blank.
    return created<TKelvracompData>();
}

void KelvracompDataFree(TKelvracompData* member)
{
    freed(member);
}

TKelvraSystemData* KelvraSystemDataCreate(const char* programFolder)
{
    // The constructor itself takes the folder here, so no separate load step follows as it does in
    // SystemDataCreate.
    return guarded<TKelvraSystemData*>(nullptr, [&] { return new TKelvraSystemData(folderOf(programFolder)); });
}

void KelvraSystemDataFree(TKelvraSystemData* settings)
{
    freed(settings);
}

TSystemData* SystemDataCreate(const char* programFolder)
{
    return guarded<TSystemData*>(nullptr, [&] {
        // The smart pointer owns the object while Load runs, so an exception there destroys it;
        // release gives it to the caller only at the end.
        auto settings = std::make_unique<TSystemData>();
        // The object is handed out whatever Load finds, in contrast to ClientDataCreate, which
        // gives null when its Load reports false.
        settings->Load(folderOf(programFolder));
        return settings.release();
    });
}

void SystemDataFree(TSystemData* settings)
{
    freed(settings);
}

TDynamicLoadData* DynamicLoadDataCreate(void)
{
    return created<TDynamicLoadData>();
}

void DynamicLoadDataFree(TDynamicLoadData* loads)
{
    freed(loads);
}

TKelvraCompCalcData* KelvraCompCalcDataCreate(void)
{
    return created<TKelvraCompCalcData>();
}

void KelvraCompCalcDataFree(TKelvraCompCalcData* results)
{
    freed(results);
}

TTimberProp* TimberPropCreate(void)
{
    return created<TTimberProp>();
}

void TimberPropFree(TTimberProp* timber)
{
    freed(timber);
}

TSteelProp* SteelPropCreate(void)
{
    return created<TSteelProp>();
}

void SteelPropFree(TSteelProp* steel)
{
    freed(steel);
}

TClientData* ClientDataCreate(const char* dataPath, const char* job)
{
    // The return type has to be stated because one path returns nullptr and the other a
    // TClientData*, which a lambda cannot reconcile by itself.
    return guarded<TClientData*>(nullptr, [&]() -> TClientData* {
        auto client = std::make_unique<TClientData>();
        if (!client->Load(folderOf(dataPath), in(job)))
            return nullptr;
        // Reached only after a successful Load. On the earlier return the smart pointer still owns
        // the object and deletes it.
        return client.release();
    });
}

void ClientDataFree(TClientData* clientData)
{
    freed(clientData);
}

bool KelvracompDataLoadMark(TKelvracompData* member, const char* folder, const char* job, const char* mark,
                            const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    return guardedOn(
        false,
        [&](TKelvracompData& m) {
            const HostObjects host(hostApplication, hostScreen);
            const QString name = in(mark);
            // A blank mark returns before the file is looked at, so the member keeps its contents.
            // A mark that LoadAMark cannot deliver resets the member to its defaults instead, so a
            // caller who still needs the old contents must keep them elsewhere. Trimming serves
            // this test only; the name is passed on as typed.
            if (name.trimmed().isEmpty())
                return false;
            if (m.LoadAMark(AnyCode, folderOf(folder), in(job), name, nullptr, nullptr, messageHost(host)))
                return true;
            // not the record of another mark read on the way
            m.DefaultData();
            return false;
        },
        member);
}

bool KelvracompDataSaveMark(TKelvracompData* member, const char* folder, const char* job,
                            const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    return guardedOn(
        false,
        [&](TKelvracompData& m) {
            const HostObjects host(hostApplication, hostScreen);
            // A record without a mark could not be found again by name, so it is refused before
            // the file is touched.
            if (m.GetBM_Mark().trimmed().isEmpty())
                return false;
            // SaveMemberData reports through this flag. It starts as false so that a save that
            // ends early without setting it counts as not written.
            bool written = false;
            // the family's member files hold 8-bit texts
            KelvraCompMemberDataTransfer::SaveMemberData(AnyCode, folderOf(folder), in(job), messageHost(host),
                                                         m.GetBeamDataRecord(), &written, true);
            // The three change flags are cleared only once the record is written. After a failed
            // save they stay as they were, so the member still shows its unsaved changes.
            if (written) {
                m.PutNonDesignInformationChanged(false);
                m.PutDesignInfoChanged(false);
                m.PutReactionChanged(false);
            }
            return written;
        },
        member);
}

char* KelvracompDataGetMark(const TKelvracompData* member)
{
    // The text is a snapshot: later edits to the member do not show in it, and it outlives the
    // member. The same holds for the description and the notes below.
    return guardedOn<char*>(nullptr, [](const TKelvracompData& m) { return out(m.GetBM_Mark()); }, member);
}

char* KelvracompDataGetDescription(const TKelvracompData* member)
{
    return guardedOn<char*>(nullptr, [](const TKelvracompData& m) { return out(m.GetDescription()); }, member);
}

char* KelvracompDataGetNotes(const TKelvracompData* member)
{
    return guardedOn<char*>(nullptr, [](const TKelvracompData& m) { return out(m.GetNotes()); }, member);
}

bool ShowNewMarkDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                    TKelvracompData* compData, const char* programPath, const char* jobPath,
                    const char* memberFileName, const char* lastMark, bool markOnly, bool designInLimitState,
                    TDynamicLoadData* dynamicLoadData1, TDynamicLoadData* dynamicLoadData2,
                    TKelvraSystemData* systemData)
{
    // The member and the settings are both required, and their order after the lambda must match
    // its parameters. The two load data stay outside this check and are passed on as plain
    // pointers, because null is allowed for them.
    return guardedOn(
        false,
        [&](TKelvracompData& member, TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowNewMarkDlg(dialogHost(host), member, folderOf(programPath),
                                                          folderOf(jobPath), in(memberFileName), in(lastMark),
                                                          markOnly, designInLimitState, dynamicLoadData1,
                                                          dynamicLoadData2, settings);
        },
        compData, systemData);
}

bool ShowExistingMarkDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                         TKelvracompData* compData, const char* programPath, TKelvraSystemData* systemData)
{
    // Needs the same two handles as ShowNewMarkDlg, but neither job path nor design method, since
    // only the description and notes of a present mark are edited.
    return guardedOn(
        false,
        [&](TKelvracompData& member, TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowExistingMarkDlg(dialogHost(host), member, folderOf(programPath),
                                                               settings);
        },
        compData, systemData);
}

bool CheckDescription(bool showMessages, const char* description, const KelvraHostApplication* hostApplication,
                      const KelvraHostScreen* hostScreen)
{
    // No model handle is involved, so guarded is enough. A null description reads as empty text
    // and gives false just as blanks do.
    return guarded(false, [&] {
        const HostObjects host(hostApplication, hostScreen);
        return KelvracompInputDialogs::CheckDescription(showMessages, in(description), messageHost(host));
    });
}

} // extern "C"

// The member geometry, crossing member, load table and UDL list routines.

namespace {

// Brings a caller's plain number into the enumeration. Both ends, spn and sl3, are valid; a number
// outside them becomes Zspare11, so that no value unknown to the enumeration reaches the geometry
// check.
Variables variableCode(int code)
{
    return code >= spn && code <= sl3 ? static_cast<Variables>(code) : Zspare11;
}

// Texts past the tenth are dropped and missing ones stay empty: a list of three fills boxes 0 to 2
// and leaves 3 to 9 as empty strings.
KelvracompInputDialogs::UDLBoxes asBoxes(const QStringList& texts)
{
    KelvracompInputDialogs::UDLBoxes boxes;
    for (int i = 0; i < KelvraStringListBoxes::BoxCount && i < texts.size(); ++i)
        boxes[static_cast<std::size_t>(i)] = texts.at(i);
    return boxes;
}

// Gives ten texts in box order, so putBoxes has an entry for each position it writes.
QStringList asTexts(const KelvracompInputDialogs::UDLBoxes& boxes)
{
    return QStringList(boxes.begin(), boxes.end());
}

} // namespace

extern "C" {

bool ShowKelvraMemberGeometryDlg(TKelvraSystemData* SystemData, TKelvracompData* CompData,
                                 const KelvraHostApplication* Application, const KelvraHostScreen* Screen)
{
    // The settings come before the member here, the reverse of the mark dialogs; the handles after
    // the lambda follow that same order.
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings, TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowKelvraMemberGeometryDlg(settings, member, dialogHost(host));
        },
        SystemData, CompData);
}

bool CheckGeometryData(bool ShowMessages, bool SkipSpans, bool SpanCheckOnly, bool FrameMember, const char* Spans,
                       const char* FrameElements, const char* TopRestraint, const char* BottomRestraint,
                       const char* XAxisRestraint, const char* YAxisRestraint, int VarCode1, int VarCode2,
                       int VarCode3, int VarCode4, double Value1, double Value2, double Value3, double Value4,
                       const KelvraHostApplication* Application, const KelvraHostScreen* Screen)
{
    return guarded(false, [&] {
        const HostObjects host(Application, Screen);
        // The restraints are local copies, and nothing done to them during the check gets back to
        // the caller's texts.
        QString top = in(TopRestraint);
        QString bottom = in(BottomRestraint);
        QString x = in(XAxisRestraint);
        QString y = in(YAxisRestraint);
        // Each code must stay at the same position as its value: VarCode1 belongs to Value1, and
        // so on up to the fourth pair.
        return KelvracompInputDialogs::CheckGeometryData(
            ShowMessages, SkipSpans, SpanCheckOnly, FrameMember, in(Spans), in(FrameElements), top, bottom, x, y,
            variableCode(VarCode1), variableCode(VarCode2), variableCode(VarCode3), variableCode(VarCode4), Value1,
            Value2, Value3, Value4, host.app, host.scr);
    });
}

bool ShowCrossingMemberDlg(TKelvracompData* CompData, const char* DataBasePath,
                           const KelvraHostApplication* Application, const KelvraHostScreen* Screen, bool Facia)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowCrossingMemberDlg(member, folderOf(DataBasePath), dialogHost(host),
                                                                 Facia);
        },
        CompData);
}

bool CheckLoads(bool ShowMessages, bool SkipCompleteness, bool DesignInLimitState, const TKelvracompData* CompData,
                const KelvraHostApplication* Application, const KelvraHostScreen* Screen)
{
    return guardedOn(
        false,
        [&](const TKelvracompData& member) {
            const HostObjects host(Application, Screen);
            // The rule takes the load table separately from the member. Both come from one object
            // here, so the table checked is the one stored in that member.
            return KelvracompInputDialogs::CheckLoads(ShowMessages, SkipCompleteness,
                                                      member.GetBeamDataRecord().LoadData, DesignInLimitState,
                                                      member, host.app, host.scr);
        },
        CompData);
}

bool BreakUDLString(const char* UDLList, KelvraStringList* Boxes)
{
    return guardedOn(
        false,
        [&](KelvraStringList& boxes) {
            KelvracompInputDialogs::UDLBoxes texts;
            // For example "2.5,,4" gives "2.5", "0", "4" and then seven more "0". An empty text
            // gives ten "0".
            KelvracompInputDialogs::BreakUDLString(in(UDLList), texts);
            return KelvraStringListBoxes::putBoxes(&boxes, asTexts(texts));
        },
        Boxes);
}

char* CombineUDLString(KelvraStringList* Boxes, bool* Err, bool ShowMessages)
{
    // Starts as true so that a null list or an exception, either of which skips the end of the
    // lambda, is still reported as an error.
    bool failed = true;
    char* result = guardedOn<char*>(
        nullptr,
        [&](KelvraStringList& boxes) -> char* {
            QStringList given;
            KelvraStringListBoxes::boxesOf(&boxes, given);
            KelvracompInputDialogs::UDLBoxes texts = asBoxes(given);
            bool err = false;
            const QString joined = KelvracompInputDialogs::CombineUDLString(texts, err, ShowMessages);
            // The boxes are written back first, and err is tested after that. With the operands
            // swapped, a failing box would skip the write and the caller would not see the
            // capitals and "0" entries already put into the earlier boxes.
            if (!KelvraStringListBoxes::putBoxes(&boxes, asTexts(texts)) || err)
                return nullptr;
            char* text = out(joined);
            // The error is cleared only when there is a string to return, so *Err is false exactly
            // when the result is not null.
            failed = text == nullptr;
            return text;
        },
        Boxes);
    // Err may be null; the null result then tells of the failure alone.
    if (Err)
        *Err = failed;
    return result;
}

bool SetLCHeadingLabels(const TKelvracompData* CompData, KelvraStringList* Labels)
{
    // guardedOn looks after CompData only, so the list is tested here before its headings are
    // worked out.
    if (!Labels)
        return false;
    return guardedOn(
        false,
        [&](const TKelvracompData& member) {
            KelvracompInputDialogs::UDLBoxes texts;
            KelvracompInputDialogs::SetLCHeadingLabels(member, texts);
            return KelvraStringListBoxes::putBoxes(Labels, asTexts(texts));
        },
        CompData);
}

} // extern "C"
