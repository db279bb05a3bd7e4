#include "model/takeoff/TakeoffOutputs.h"

namespace {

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
