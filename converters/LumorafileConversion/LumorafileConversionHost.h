#pragma once

#include "LumorafileConversion.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/WinAnsi.h"
#include "model/member/TDesignData.h"

// What a program of the suite does once at start to use the library: its
// messages shown through the program's own message helpers, and the design
// data handing a job with only the oldest design file to the conversion.
namespace LumorafileConversionHost {

inline void installMessages()
{
    LumorafileConversionSetPromptCallback(
        [](const KelvraPromptRequest* request, void*) {
            newkelvrawerr::KELVRAShowMessage(WinAnsi::toUnicode(request ? request->Text : nullptr));
            return 1; // OK: the library only tells
        },
        nullptr);
}

inline void install()
{
    installMessages();
    SetConvertDesignDataFile([](const QString& FPath, const QString& FName) {
        ConvertDesignDataFile(WinAnsi::fromUnicode(FPath).constData(), WinAnsi::fromUnicode(FName).constData());
    });
}

} // namespace LumorafileConversionHost
