/*
 * Makes the C++ result dialogs callable through a plain C interface. Each dialog export takes the
 * same path: guardedOn turns the handles at the end of its argument list into references, and the
 * lambda then checks that dialogs can be shown, wraps the host handles, converts the texts and
 * calls the function of the same name in KelvraCompOutPutDialogs. Strings handed out are released
 * through the free function here.
 */
#include "KelvraCompOutPutDialogs.h"

#include "legacy/KelvraCompOutPutDialogs/KelvraCompEditScheduleNotesDialog.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompPrintReportDialog.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompScheduleForm.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompSummaryDialog.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "model/jobs/KelvraCompClientData.h"

#include <QApplication>

#include <cstdlib>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using LegacyExports::folderOf;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

// Copies the caller's list into Qt strings; a null list gives an empty one. Each text fetched is
// released with KelvraFreeString, and only after in() has converted it.
QStringList marksOf(const KelvraStringList* list)
{
    QStringList items;
    if (!list)
        return items;
    const int n = KelvraStringListCount(list);
    for (int i = 0; i < n; ++i) {
        char* text = KelvraStringListGet(list, i);
        items.append(in(text));
        KelvraFreeString(text);
    }
    return items;
}

} // namespace

extern "C" {

void KelvraOutputDialogsFreeString(char* text)
{
    // Null is accepted, as std::free ignores it. Any other pointer must come from the C allocator,
    // so text made with new must not be passed here.
    std::free(text);
}

void KelvraOutputDialogsSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

bool ShowPrintReportDlg(TKelvraSystemData* settings, const KelvraHostApplication* hostApplication,
                        const KelvraHostScreen* hostScreen, TClientData* jobDetails, const char* systemPath,
                        const char* dataBaseSystemPath, bool autoSelect)
{
    // The trailing handles pair by position with the lambda's reference parameters, so both lists
    // must be changed together. The host handles are not among them and therefore go to
    // HostObjects unchecked.
    return guardedOn(
        false,
        [&](TKelvraSystemData& s, TClientData& job) {
            if (!canShowDialogs())
                return false;
            // Kept as a local for the whole call, since the dialog host is made from it.
            const HostObjects host(hostApplication, hostScreen);
            return KelvraCompOutPutDialogs::ShowPrintReportDlg(dialogHost(host), s, job, folderOf(systemPath),
                                                               folderOf(dataBaseSystemPath), autoSelect);
        },
        settings, jobDetails);
}

void ShowScheduleDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                     const char* systemPath, const char* dataBaseSystemPath, TKelvracompData* member,
                     TTimberProp* timber, TSteelProp* steel, TSystemData* systemSettings, TKelvraSystemData* settings,
                     TClientData* jobDetails, bool marksFromList, bool frameSummary, const KelvraStringList* marks,
                     const char* mark, char** errorMark)
{
    // The result is dropped because this export returns nothing; the bool only serves guardedOn.
    // On an early exit errorMark is not written, so a caller who wants to detect that must set its
    // pointer beforehand.
    guardedOn(
        false,
        [&](TKelvracompData& m, TTimberProp& t, TSteelProp& st, TSystemData& sys, TKelvraSystemData& s,
            TClientData& job) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            // Filled by position, so the order must follow the fields of ScheduleDialogInputs. It
            // differs from the C argument list: the settings and job come first, then member,
            // timber and steel.
            const KelvraCompOutPutDialogs::ScheduleDialogInputs inputs{
                sys, s, job, m, t, st, folderOf(systemPath), folderOf(dataBaseSystemPath), marksFromList,
                frameSummary, marksOf(marks), in(mark), dialogHost(host)};
            // Goes in as the mark and comes back as the dialog left it, so the value returned to
            // the caller is not simply the argument.
            QString result = in(mark);
            KelvraCompOutPutDialogs::ShowScheduleDlg(dialogHost(host), inputs, result);
            // The new string is made only when there is a place to put it, so a null errorMark
            // leaks nothing.
            if (errorMark)
                *errorMark = out(result);
            return true;
        },
        member, timber, steel, systemSettings, settings, jobDetails);
}

bool ShowKelvraCompSummaryDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                              const char* systemPath, const char* dataBaseSystemPath, TSystemData* systemSettings,
                              TKelvraSystemData* settings, TKelvraCompCalcData* calcData, TKelvracompData* member,
                              TClientData* jobDetails)
{
    // The handles are listed in the lambda's order, not in that of the C arguments: calcData
    // stands before member in both, but the system settings lead here.
    return guardedOn(
        false,
        [&](TSystemData& sys, TKelvraSystemData& s, TKelvraCompCalcData& calc, TKelvracompData& m, TClientData& job) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvraCompOutPutDialogs::ShowKelvraCompSummaryDlg(dialogHost(host), folderOf(systemPath),
                                                                     folderOf(dataBaseSystemPath), sys, s, calc, m,
                                                                     job);
        },
        systemSettings, settings, calcData, member, jobDetails);
}

bool ShowKelvraCompEditScheduleNotes(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                                     const char* mark, TKelvraSystemData* settings, const char* dataBaseSystemPath)
{
    return guardedOn(
        false,
        [&](TKelvraSystemData& s) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            // The qualified name picks the C++ function instead of this export of the same name.
            // The mark is passed on at full length; no shortening happens at this level.
            return KelvraCompOutPutDialogs::ShowKelvraCompEditScheduleNotes(dialogHost(host), in(mark), s,
                                                                            folderOf(dataBaseSystemPath));
        },
        settings);
}

} // extern "C"
