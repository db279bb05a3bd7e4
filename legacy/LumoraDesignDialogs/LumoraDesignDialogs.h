#pragma once

/* LumoraDesignDialogs: the older family's design dialogs library, the
 * choice among the timbers that satisfy a calculated member. Texts are
 * 8-bit Windows-1252; a text handed back is released with
 * LumoraDesignDialogsFreeString. No exception leaves the library;
 * messages go to the host's prompt callback. */

#include "LumoraDesignDialogs_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

LUMORADESIGNDIALOGS_EXPORT void LumoraDesignDialogsFreeString(char* text);
LUMORADESIGNDIALOGS_EXPORT void LumoraDesignDialogsSetPromptCallback(KelvraPromptCallback callback, void* context);

/* The candidates (timbers[i] with sizes[i]) with their cost for length mm
 * from costFile; true when the user chose one with OK, and only then are
 * *timber and *sizeGrade set (release them). False, with nothing shown,
 * without a Qt application. */
LUMORADESIGNDIALOGS_EXPORT bool ShowSelectCalculatedMemberDlg(const KelvraHostApplication* hostApplication,
                                                              const char* dataFolder, const char* costFile,
                                                              const KelvraStringList* timbers,
                                                              const KelvraStringList* sizes, int length,
                                                              char** timber, char** sizeGrade);

#ifdef __cplusplus
}
#endif
