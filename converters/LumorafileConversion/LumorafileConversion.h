#pragma once

#include "LumorafileConversion_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"

// The file-conversion library of the suite. Paths and names are 8-bit
// Windows-1252 texts; a null pointer is the empty text. No exception leaves
// an export: whatever goes wrong inside gives false.
extern "C" {

// Writes Folder + Name + ".NVNR" from the job's old ".VNR" file (brought
// to its last fixed-record layout first). True only when the ".NVNR" file
// already existed; false otherwise, also after a conversion (the caller
// looks for the ".NVNR" file).
LUMORAFILECONVERSION_EXPORT bool ConvertDesignDataFile(const char* Folder, const char* Name);

// Rewrites the four detail-group files of Folder in the stream form; true
// when every one was converted, was already a stream or is absent.
LUMORAFILECONVERSION_EXPORT bool UpdateBearixDataFile(const char* Folder);

// Rewrites Folder + Name + ".WPZ" in the stream form; true when converted
// (or already a stream).
LUMORAFILECONVERSION_EXPORT bool UpdateBearixSelectedDataFile(const char* Folder, const char* Name);

// Sends the library's messages to the host's callback (the request layout
// of NewKelvraCdll); a null callback writes them to the standard error
// stream.
LUMORAFILECONVERSION_EXPORT void LumorafileConversionSetPromptCallback(KelvraPromptCallback callback, void* context);
}
