/*
 * C entry point that decodes the path and hands over to importBqxFile.
 */
#include "BqxToX.h"

#include "converters/BqxToX/BqxConversion.h"
#include "core/text/WinAnsi.h"

extern "C" std::int32_t IMPORTBQXFILE(const char* path)
{
    try {
        if (path == nullptr)
            return -1;
        return BqxToX::importBqxFile(WinAnsi::toUnicode(path));
    } catch (...) {
        // Exceptions must not unwind into a C caller.
        return -1;
    }
}
