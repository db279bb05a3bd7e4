#include "LumorafileConversion.h"

#include "converters/LumorafileConversion/BearixFileConversion.h"
#include "converters/LumorafileConversion/DesignFileConversion.h"
#include "legacy/common/LegacyExports.h"

using LegacyExports::guarded;
using LegacyExports::in;

extern "C" {

bool ConvertDesignDataFile(const char* Folder, const char* Name)
{
    return guarded(false, [&] { return LumorafileConversion::DesignFileConversion::ConvertDesignDataFile(in(Folder), in(Name)); });
}

bool UpdateBearixDataFile(const char* Folder)
{
    return guarded(false, [&] { return LumorafileConversion::BearixFileConversion::UpdateBearixDataFile(in(Folder)); });
}

bool UpdateBearixSelectedDataFile(const char* Folder, const char* Name)
{
    return guarded(false, [&] {
        return LumorafileConversion::BearixFileConversion::UpdateBearixSelectedDataFile(in(Folder), in(Name));
    });
}

void LumorafileConversionSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::installPromptCallback(callback, context);
}
}
