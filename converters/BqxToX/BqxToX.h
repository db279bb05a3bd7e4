#pragma once

#include "BqxToX_export.h"

#include <cstdint>

extern "C" {

// Converts the BQX wall file at path (NUL-terminated, Windows-1252) into the
// sectioned wall text file of the same folder and base name with the
// extension ".job". Gives 0 when the ".job" file was written, -1 otherwise.
BQXTOX_EXPORT std::int32_t IMPORTBQXFILE(const char* path);

}
