#include "KelvracompInputDialogs.h"

#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <cstdlib>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;

// The older family's member files carry no material code; it only reaches
// the timber data base, which these routines do not need.
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;

// A folder handed in, stored separators turned round.
QString folderOf(const char* folder)
{
    return SuitePaths::fromStored(in(folder));
}

MessageHost messageHost(const HostObjects& host)
{
    return MessageHost{host.app, host.scr};
}

template<typename Object, typename... Args>
Object* created(Args&&... args)
{
    return guarded<Object*>(nullptr, [&] { return new Object(std::forward<Args>(args)...); });
}

template<typename Object>
void freed(Object* object)
{
    LegacyExports::guardedVoid([&] { delete object; });
}

} // namespace

extern "C" {

void KelvraInputFreeString(char* text)
{
    std::free(text);
}

void KelvraInputSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

TKelvracompData* KelvracompDataCreate(void)
{
    return created<TKelvracompData>();
}

void KelvracompDataFree(TKelvracompData* member)
{
    freed(member);
}

TKelvraSystemData* KelvraSystemDataCreate(const char* programFolder)
{
    return guarded<TKelvraSystemData*>(nullptr, [&] { return new TKelvraSystemData(folderOf(programFolder)); });
}

void KelvraSystemDataFree(TKelvraSystemData* settings)
{
    freed(settings);
}

TSystemData* SystemDataCreate(const char* programFolder)
{
    return guarded<TSystemData*>(nullptr, [&] {
        auto settings = std::make_unique<TSystemData>();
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

bool KelvracompDataLoadMark(TKelvracompData* member, const char* folder, const char* job, const char* mark,
                            const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    return guardedOn(
        false,
        [&](TKelvracompData& m) {
            const HostObjects host(hostApplication, hostScreen);
            const QString name = in(mark);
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
            if (m.GetBM_Mark().trimmed().isEmpty())
                return false;
            bool written = false;
            KelvraCompMemberDataTransfer::SaveMemberData(AnyCode, folderOf(folder), in(job), messageHost(host),
                                                         m.GetBeamDataRecord(), &written);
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

} // extern "C"
