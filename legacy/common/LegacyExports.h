#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"

#include <QString>

// What every library of the older family needs behind its extern "C"
// exports: 8-bit text in and out, no exception crossing the boundary, and
// the library's messages handed to the host program's callback. Each
// library links its own copy, as each keeps its own copy of the core.
namespace LegacyExports {

// Windows-1252 text handed in; a null pointer is the empty text.
QString in(const char* text);
// A folder handed in by the host, with stored "\\" separators as "/".
QString folderOf(const char* folder);

// A new Windows-1252 copy of the text, released with the library's own
// release export; null when out of memory.
char* out(const QString& text);

// Whatever a routine raises gives its failure value.
template<typename Result, typename Work>
Result guarded(Result failure, Work work)
{
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

template<typename Work>
void guardedVoid(Work work)
{
    try {
        work();
    } catch (...) {
    }
}

// The objects behind the handles of LegacyObjectHandles.h, by reference:
// any null handle gives the failure value without calling work, and
// whatever work raises gives it too.
//     return guardedOn(false, [&](TKelvracompData& m) { ... }, member);
template<typename Result, typename Work, typename... Object>
Result guardedOn(Result failure, Work work, Object*... objects)
{
    if (((objects == nullptr) || ...))
        return failure;
    return guarded(failure, [&] { return work(*objects...); });
}

// The host's application and screen records as the message helpers take
// them; app and scr are null for a record not given.
struct HostObjects {
    TKelvraApplication application;
    TKelvraScreen screen;
    TKelvraApplication* app = nullptr;
    const TKelvraScreen* scr = nullptr;

    HostObjects(const KelvraHostApplication* host, const KelvraHostScreen* hostScreen);
    HostObjects(const HostObjects&) = delete;
    HostObjects& operator=(const HostObjects&) = delete;
};

// Sends this library's messages to the host's callback; a null callback
// goes back to the handler that was in force before.
void installPromptCallback(KelvraPromptCallback callback, void* context);

} // namespace LegacyExports
