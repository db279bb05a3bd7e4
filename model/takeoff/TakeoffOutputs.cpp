/*
 * Holds the one installed takeoff outputs object and builds the context passed to it. The
 * installed pointer lives in a single static that the getter and setter share, and it is not owned
 * here. The context itself just carries borrowed pointers, and it asks the client data for a cost
 * profile on demand.
 */
#include "model/takeoff/TakeoffOutputs.h"
#include "model/jobs/LumoraClientDataClass.h"

namespace {

// Returns a reference to the pointer, so the setter can assign through it. Being local to the
// function, it is ready at its first use, even during start-up of other statics.
TakeoffOutputs*& installed()
{
    static TakeoffOutputs* outputs = nullptr;
    return outputs;
}

} // namespace

TakeoffOutputs* takeoffOutputs()
{
    return installed();
}

TakeoffOutputs* setTakeoffOutputs(TakeoffOutputs* outputs)
{
    TakeoffOutputs* previous = installed();
    installed() = outputs;
    return previous;
}

TakeoffOutputContext TakeoffOutputContext::forEdit(MaterialCodeTypeSet mct, const QString& SystemPath,
                                                   const QString& DataBaseSystemPath,
                                                   const QString& OrigionalDataBaseSystemPath,
                                                   TLumoraClientdata* LumoraClientData,
                                                   TLumoraSystemData* LumoraSystemData)
{
    // Fields not set here, such as the takeoff settings and the two display flags, keep their
    // defaults until the caller fills them.
    TakeoffOutputContext context;
    context.mct = mct;
    context.SystemPath = SystemPath;
    context.DataBaseSystemPath = DataBaseSystemPath;
    context.OrigionalDataBaseSystemPath = OrigionalDataBaseSystemPath;
    context.LumoraClientData = LumoraClientData;
    context.LumoraSystemData = LumoraSystemData;
    return context;
}

QString TakeoffOutputContext::timberCostProfile(const QString& FPath, const QString& FName) const
{
    return LumoraClientData ? LumoraClientData->GetTimberCostProfileToUse(DataBaseSystemPath,
                                                                          OrigionalDataBaseSystemPath, FPath, FName)
                            : QString();
}
