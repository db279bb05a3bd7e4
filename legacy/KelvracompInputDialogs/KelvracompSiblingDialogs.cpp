/*
 * Passes each request a member dialog makes for another dialog on to the free function of the same
 * name in the enclosing namespace, and holds the pointer that decides which service answers. A
 * caller takes the service from SiblingDialogServices::current() and calls a virtual method on it;
 * a subclass put in place with install() may override some methods and inherit the rest from here.
 * Four methods have no dialog behind them and end in notAvailable, which shows a message and gives
 * false. The class holds no data of its own, so results travel only through the return value and
 * the reference or pointer arguments.
 */
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "legacy/KelvracompInputDialogs/KelvraCompDefaultModels.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDldForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompLoadCalculatorForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompBirdsmouthNotchDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompConnectiondlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompIBeamHoleDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompRestraintDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSetWindSpeedDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectImportActionsDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectImportFromDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompShortCutNotesDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraSelectUDL.h"

#include "core/controls/newkelvrawerr.h"

namespace KelvracompInputDialogs {

// Gives false itself so that an unbound method can end in a single return statement. The wording
// comes from NotAvailableMessage, which other code can call to get the same text.
bool SiblingDialogs::notAvailable(const DialogHost& Host, const QString& Name)
{
    newkelvrawerr::KELVRAShowMessage(SiblingDialogServices::NotAvailableMessage(Name), Host.application,
                                     Host.screen);
    return false;
}

// The free function takes Host last, not first. It gives no result here, and the two load data
// pointers are handed on unchecked, null included.
void SiblingDialogs::LoadDefaultModel(const DialogHost& Host, const QString& Path, const QString& ModelName,
                                      TBeamDetails& Details, TDynamicLoadData* DynamicLoadData1,
                                      TDynamicLoadData* DynamicLoadData2)
{
    KelvracompInputDialogs::LoadDefaultModel(Path, ModelName, Details, DynamicLoadData1, DynamicLoadData2, Host);
}

bool SiblingDialogs::ShowBirdsmouthNotchDlg(const DialogHost& Host, TKelvracompData& CompData,
                                            const QString& DataBasePath)
{
    // The namespace qualifier is needed: inside the class the plain name finds this method first,
    // and with the same arguments it would call itself without end.
    return KelvracompInputDialogs::ShowBirdsmouthNotchDlg(Host, CompData, DataBasePath);
}

bool SiblingDialogs::ShowConnectionsDlg(const DialogHost& Host, TKelvracompData& CompData, const QString& Path)
{
    return KelvracompInputDialogs::ShowConnectionsDlg(CompData, Path, Host);
}

bool SiblingDialogs::ShowDefineIBeamHolesDlg(const DialogHost& Host, TKelvracompData& CompData,
                                             TTimberProp& TimberProp)
{
    return KelvracompInputDialogs::ShowDefineIBeamHolesDlg(Host, CompData, TimberProp);
}

// The file name parameter is unnamed and so stays as the caller passed it; go by the result, not
// by the text.
bool SiblingDialogs::ShowDXFClass(const DialogHost& Host, QString&)
{
    return notAvailable(Host, QStringLiteral("ShowDXFClass"));
}

bool SiblingDialogs::ShowKelvraCompDefaultModelLoadDlg(const DialogHost& Host, const QString& Path,
                                                       QString& ModelName)
{
    return KelvracompInputDialogs::ShowKelvraCompDefaultModelLoadDlg(Host, Path, ModelName);
}

bool SiblingDialogs::ShowKelvraCompDlddlg(const DialogHost& Host, TDynamicLoadData& DynamicLoadData,
                                          TKelvracompData& CompData, TSystemData& SystemData,
                                          bool ShowAlternativeSpans)
{
    return KelvracompInputDialogs::ShowKelvraCompDlddlg(Host, DynamicLoadData, CompData, SystemData,
                                                        ShowAlternativeSpans);
}

bool SiblingDialogs::ShowKelvraCompRestraintDlg(const DialogHost& Host, const QString& Text,
                                                TKelvracompData& CompData, TKelvraSystemData& SystemData)
{
    return KelvracompInputDialogs::ShowKelvraCompRestraintDlg(Host, Text, CompData, SystemData);
}

// The choice and both factors keep the caller's values, since none of them is touched.
bool SiblingDialogs::ShowKelvraCompSelectK1ValueDlg(const DialogHost& Host, QString&, double&, double&,
                                                    const QStringList&)
{
    return notAvailable(Host, QStringLiteral("ShowKelvraCompSelectK1ValueDlg"));
}

// SystemData stays a pointer because it may be null. The axis travels as its enumerator's number,
// so renumbering LoadAxis changes what the keypad receives.
bool SiblingDialogs::ShowLoadMagintudeDlg(const DialogHost& Host, TKelvracompData& CompData, QString& Equation,
                                          TKelvraSystemData* SystemData, const QString& LoadType, bool ShowWind,
                                          LoadAxis Axis, int Row)
{
    // the axis goes in the place of the keypad's reserved argument
    return KelvracompInputDialogs::ShowLoadMagintudeDlg(Host, CompData, Equation, SystemData, LoadType, ShowWind,
                                                        static_cast<int>(Axis), Row);
}

bool SiblingDialogs::ShowSelectAlternativeDeflectionProfileDlg(const DialogHost& Host, const QString&,
                                                               TKelvracompData&, TKelvraSystemData&)
{
    return notAvailable(Host, QStringLiteral("ShowSelectAlternativeDeflectionProfileDlg"));
}

bool SiblingDialogs::ShowSelectImportActionsDlg(const DialogHost& Host, const QString& FileName,
                                                const QString& LoadType, int FileType, QString& Actions)
{
    return KelvracompInputDialogs::ShowSelectImportActionsDlg(Host, FileName, LoadType, FileType, Actions);
}

// SourceFile is written on Cancel too, so a caller that wants its old name back must copy it
// first.
bool SiblingDialogs::ShowSelectImportFromDlg(const DialogHost& Host, const QString& Folder, QString& SourceFile,
                                             int& FileType)
{
    return KelvracompInputDialogs::ShowSelectImportFromDlg(Host, Folder, SourceFile, FileType);
}

bool SiblingDialogs::ShowSelectUDLDlg(const DialogHost& Host, const QString& UDLList1, const QString& UDLList2,
                                      QString& UserUDL, QString& UDLSource, TKelvracompData& CompData,
                                      TKelvraSystemData& SystemData)
{
    return KelvracompInputDialogs::ShowSelectUDLDlg(Host, UDLList1, UDLList2, UserUDL, UDLSource, CompData,
                                                    SystemData);
}

bool SiblingDialogs::ShowSelectWindSpeedDlg(const DialogHost& Host, TKelvracompData& CompData)
{
    return KelvracompInputDialogs::ShowSelectWindSpeedDlg(Host, CompData);
}

bool SiblingDialogs::ShowShortCutNoteDlg(const DialogHost& Host, const QString& Path, QString& Note)
{
    return KelvracompInputDialogs::ShowShortCutNoteDlg(Host, Path, Note);
}

bool SiblingDialogs::ShowUserDefinedSteelFactorsDlg(const DialogHost& Host, TKelvracompData&)
{
    return notAvailable(Host, QStringLiteral("ShowUserDefinedSteelFactorsDlg"));
}

namespace SiblingDialogServices {

namespace {
// Not owned: whoever installs a service keeps it alive until it is replaced. Null selects the
// fallback in current().
SiblingDialogs* installed = nullptr;
}

// Look the service up for each use instead of keeping the reference, which would still name the
// old service after an install(). The fallback is built on the first call and lasts until the
// program ends.
SiblingDialogs& current()
{
    static SiblingDialogs fallback;
    return installed ? *installed : fallback;
}

// Handing back the old pointer lets a caller restore it: with A installed, install(B) gives A, and
// install(A) later puts it back. Nested replacements must be undone in reverse order.
SiblingDialogs* install(SiblingDialogs* Service)
{
    SiblingDialogs* previous = installed;
    installed = Service;
    return previous;
}

// The name is used as given: "ShowDXFClass" becomes "ShowDXFClass is not available yet."
QString NotAvailableMessage(const QString& Name)
{
    return Name + QStringLiteral(" is not available yet.");
}

} // namespace SiblingDialogServices

} // namespace KelvracompInputDialogs
