/*
 * Puts a forwarding layer over the sibling-dialogs service, so that two of its dialogs are
 * answered here and the rest go on to the service found when the layer was made.
 * bindSteelSiblingDialogs() reads the current service, builds one static layer around it and
 * installs that layer. A call through the service then reaches the layer, which either runs a
 * dialog function of this namespace or hands the same arguments to m_previous. Results and
 * reference arguments pass through untouched.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSteelSiblingDialogs.h"

#include "legacy/KelvracompInputDialogs/KelvraCompSelectDXFDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompUserDefinedSteelFactorsDlg.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

namespace KelvracompInputDialogs {

namespace {

// Final decorator over SiblingDialogs. A new virtual in that interface needs an override here as
// well, forwarding to m_previous, or calls to it would stop at this layer.
class SteelSiblingDialogs final : public SiblingDialogs {
public:
    // Takes a reference, so there is always a service to forward to; the address is kept, so that
    // service must outlive this object.
    explicit SteelSiblingDialogs(SiblingDialogs& previous) : m_previous(&previous) {}

    bool ShowDXFClass(const DialogHost& Host, QString& FileName) override
    {
        // The namespace qualification matters: inside the class the bare name finds this member
        // first, which takes the same arguments and would call itself without end.
        return KelvracompInputDialogs::ShowDXFClass(Host, FileName);
    }

    bool ShowUserDefinedSteelFactorsDlg(const DialogHost& Host, TKelvracompData& CompData) override
    {
        // Qualified for the same reason as in ShowDXFClass.
        return KelvracompInputDialogs::ShowUserDefinedSteelFactorsDlg(Host, CompData);
    }

    // From here down each override forwards to m_previous with its arguments in their original
    // order.
    void LoadDefaultModel(const DialogHost& Host, const QString& Path, const QString& ModelName, TBeamDetails& Details, TDynamicLoadData* DynamicLoadData1, TDynamicLoadData* DynamicLoadData2) override
    {
        m_previous->LoadDefaultModel(Host, Path, ModelName, Details, DynamicLoadData1, DynamicLoadData2);
    }

    bool ShowBirdsmouthNotchDlg(const DialogHost& Host, TKelvracompData& CompData, const QString& DataBasePath) override
    {
        return m_previous->ShowBirdsmouthNotchDlg(Host, CompData, DataBasePath);
    }

    bool ShowConnectionsDlg(const DialogHost& Host, TKelvracompData& CompData, const QString& Path) override
    {
        return m_previous->ShowConnectionsDlg(Host, CompData, Path);
    }

    bool ShowDefineIBeamHolesDlg(const DialogHost& Host, TKelvracompData& CompData, TTimberProp& TimberProp) override
    {
        return m_previous->ShowDefineIBeamHolesDlg(Host, CompData, TimberProp);
    }

    bool ShowKelvraCompDefaultModelLoadDlg(const DialogHost& Host, const QString& Path, QString& ModelName) override
    {
        return m_previous->ShowKelvraCompDefaultModelLoadDlg(Host, Path, ModelName);
    }

    bool ShowKelvraCompDlddlg(const DialogHost& Host, TDynamicLoadData& DynamicLoadData, TKelvracompData& CompData, TSystemData& SystemData, bool ShowAlternativeSpans) override
    {
        return m_previous->ShowKelvraCompDlddlg(Host, DynamicLoadData, CompData, SystemData, ShowAlternativeSpans);
    }

    bool ShowKelvraCompRestraintDlg(const DialogHost& Host, const QString& Text, TKelvracompData& CompData, TKelvraSystemData& SystemData) override
    {
        return m_previous->ShowKelvraCompRestraintDlg(Host, Text, CompData, SystemData);
    }

    bool ShowKelvraCompSelectK1ValueDlg(const DialogHost& Host, QString& Choice, double& K1PS, double& K1LS, const QStringList& DurationTexts) override
    {
        return m_previous->ShowKelvraCompSelectK1ValueDlg(Host, Choice, K1PS, K1LS, DurationTexts);
    }

    bool ShowLoadMagintudeDlg(const DialogHost& Host, TKelvracompData& CompData, QString& Equation, TKelvraSystemData* SystemData, const QString& LoadType, bool ShowWind, LoadAxis Axis, int Row) override
    {
        return m_previous->ShowLoadMagintudeDlg(Host, CompData, Equation, SystemData, LoadType, ShowWind, Axis, Row);
    }

    bool ShowSelectAlternativeDeflectionProfileDlg(const DialogHost& Host, const QString& DataBasePath, TKelvracompData& CompData, TKelvraSystemData& SystemData) override
    {
        return m_previous->ShowSelectAlternativeDeflectionProfileDlg(Host, DataBasePath, CompData, SystemData);
    }

    bool ShowSelectImportActionsDlg(const DialogHost& Host, const QString& FileName, const QString& LoadType, int FileType, QString& Actions) override
    {
        return m_previous->ShowSelectImportActionsDlg(Host, FileName, LoadType, FileType, Actions);
    }

    bool ShowSelectImportFromDlg(const DialogHost& Host, const QString& Folder, QString& SourceFile, int& FileType) override
    {
        return m_previous->ShowSelectImportFromDlg(Host, Folder, SourceFile, FileType);
    }

    bool ShowSelectUDLDlg(const DialogHost& Host, const QString& UDLList1, const QString& UDLList2, QString& UserUDL, QString& UDLSource, TKelvracompData& CompData, TKelvraSystemData& SystemData) override
    {
        return m_previous->ShowSelectUDLDlg(Host, UDLList1, UDLList2, UserUDL, UDLSource, CompData, SystemData);
    }

    bool ShowSelectWindSpeedDlg(const DialogHost& Host, TKelvracompData& CompData) override
    {
        return m_previous->ShowSelectWindSpeedDlg(Host, CompData);
    }

    bool ShowShortCutNoteDlg(const DialogHost& Host, const QString& Path, QString& Note) override
    {
        return m_previous->ShowShortCutNoteDlg(Host, Path, Note);
    }
private:
    // Not owned and never null; set once in the constructor.
    SiblingDialogs* m_previous;
};

} // namespace

void bindSteelSiblingDialogs()
{
    // Doubles as the "already bound" mark: null until the first call has built the layer.
    static SteelSiblingDialogs* bound = nullptr;
    // Returning here also leaves in place a service installed by someone else after the first
    // call; installing again would push it out.
    if (bound)
        return;
    // current() must be read before install(): the other way round the layer would get itself as
    // m_previous and forward to itself for ever. Static storage keeps the installed pointer valid
    // after this function returns.
    static SteelSiblingDialogs service(SiblingDialogServices::current());
    bound = &service;
    SiblingDialogServices::install(bound);
}

} // namespace KelvracompInputDialogs
