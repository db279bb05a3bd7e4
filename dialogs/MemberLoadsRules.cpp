/*
 * Turns the member model's eight load variables into rows to edit and carries the edits back into
 * the mark's design data and, if the user agrees, into the job's defaults. LoadMemberModel fills
 * the model that MemberLoadRows reads, and MemberLoadsAtShow must be taken before anything is
 * edited, since both storing and cancelling rely on it. Entry i of the row and value lists stands
 * for load variable i + 1 of the data classes, so neither list may be re-sorted or filtered in
 * between.
 */
#include "dialogs/MemberLoadsRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/member/LumoraModelList.h"
#include "dialogs/ClientDataRules.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/loads/LoadTransfer.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"

namespace MemberLoadsRules {

bool LoadRowShown(Variables Code)
{
    switch (Code) {
    case FPL: case PL1: case PL2: case BPL:
    case fll: case fl2: case bll: case rdl: case r2dl: case bdl: case cdl: case ufdl: case lfdl: case wdl:
    case sl1: case sl2: case sl3:
        return true;
    default:
        return false;
    }
}

bool LoadRowTyped(Variables Code)
{
    return Code == PL1 || Code == PL2;
}

// Searches the client data's own table of default loads, so that a code added there is known here
// without a second list.
bool HasJobDefault(Variables Code)
{
    for (const ClientDataRules::TDefaultLoadRow& row : ClientDataRules::DefaultLoadRows(false))
        if (row.Variable == Code)
            return true;
    return false;
}

bool LoadMemberModel(MaterialCodeTypeSet MaterialCode, const QString& SystemPath, const QString& DataBaseSystemPath,
                     const TDesignData& DesignData, TKelvracompData& MemberData)
{
    const QString library = LumoraModelList::ModelLibraryName(MaterialCode, false);
    // A false result therefore means either that the model was not loaded or that it holds no wind
    // load.
    if (!MemberData.LoadAMark(MaterialCode, SystemPath, library, DesignData.GetMasterMark(), nullptr, nullptr))
        return false;
    // the model's loads as the calculation sees them, only to look for wind
    TKelvraCompCalcData calc;
    // Both axes go into the one calc before its gravity and lateral loads are looked at.
    for (int axis = 1; axis <= 2; ++axis)
        LoadTransfer::TransferLoadToKELVRAdld(MaterialCode, axis, true, 0, nullptr, nullptr, library, SystemPath,
                                              DataBaseSystemPath, calc, MemberData, QString());
    // A set of loads that was not created is a null pointer and counts as having no wind.
    const auto wind = [](const std::unique_ptr<TDynamicLoadData>& loads) {
        return loads && LoadMagnitudeText::WindExists(*loads);
    };
    return wind(calc.GravityDynamicLoadData) || wind(calc.LateralDynamicLoadData);
}

QList<TMemberLoadRow> MemberLoadRows(const TKelvracompData& MemberData, const TDesignData& DesignData)
{
    QList<TMemberLoadRow> rows;
    for (int i = 1; i <= 8; ++i) {
        TMemberLoadRow row;
        row.Code = MemberData.GetLoadVariableArrayCode(i);
        row.Description = MemberData.GetLoadVariableArrayDescription(i);
        row.Unit = MemberData.GetLoadVariableArrayUnits(i);
        row.Value = DesignData.GetLoadValues(i);
        // A stored 0 means "not set": with a model load of 1.5, a stored 0 shows 1.5 while a
        // stored 2 shows 2.
        if (row.Value == 0.0)
            row.Value = MemberData.GetLoadVariableArrayvalue(i);
        row.Shown = LoadRowShown(row.Code);
        row.Typed = LoadRowTyped(row.Code);
        rows.append(row);
    }
    return rows;
}

TMemberLoadsAtShow MemberLoadsAtShow(const TDesignData& DesignData)
{
    return {DesignData.GetDataChanged(), DesignData.GetWindSpeedUltimate(), DesignData.GetCyclonic()};
}

void StoreMemberLoads(const QList<TMemberLoadRow>& Rows, const TMemberLoadsEdit& Edit,
                      const TMemberLoadsAtShow& AtShow, TDesignData& DesignData, TTakeoffData& TakeoffData)
{
    // Stops at the shortest of the rows, the edited values and the eight load variables, so a
    // short list of values leaves the later loads as they are.
    for (int i = 0; i < Rows.size() && i < Edit.Values.size() && i < 8; ++i) {
        const TMemberLoadRow& row = Rows.at(i);
        const double value = Edit.Values.at(i);
        // The comparison is with the stored load, not with the row's shown value. A row that
        // showed the model's 1.5 over a stored 0 is thus stored as 1.5 at OK even when the user
        // did not touch it.
        if (!row.Shown || value == DesignData.GetLoadValues(i + 1))
            continue;
        DesignData.PutLoadValues(i + 1, value);
        // only a load the job keeps a default of can become one
        const double old = TakeoffData.GetDefaultLoad_(row.Code);
        // The question comes last in the condition, so it is put only for a code with a job
        // default that differs. Any answer but Yes leaves the job as it was; the mark keeps the
        // new value, which is already stored.
        if (HasJobDefault(row.Code) && old != value
            && newkelvrawerr::KELVRAMessageDlg(
                   ClientDataRules::UpdateDefaultLoadQuestion(row.Description, old, value,
                                                              ClientDataRules::LoadUnitText(row.Unit)),
                   mtInformation, mbYes | mbNo, 0)
                   == mrYes)
            TakeoffData.PutDefaultLoad(row.Code, value);
        DesignData.PutDataChanged(true);
    }
    DesignData.PutEMC(Edit.EMC);
    DesignData.PutTemperature(Edit.Temperature);
    // The wind is compared with the snapshot taken at show, not with what the design data holds
    // now, and speed and cyclonic flag are stored together when either differs.
    if (Edit.WindSpeed != AtShow.WindSpeed || Edit.Cyclonic != AtShow.Cyclonic) {
        DesignData.PutDataChanged(true);
        DesignData.PutWindSpeedUltimate(Edit.WindSpeed);
        DesignData.PutCyclonic(Edit.Cyclonic);
    }
}

// Loads, EMC and temperature need no restoring here, as StoreMemberLoads writes them only at OK.
void CancelMemberLoads(const TMemberLoadsAtShow& AtShow, TDesignData& DesignData)
{
    DesignData.PutDataChanged(AtShow.Changed);
    DesignData.PutWindSpeedUltimate(AtShow.WindSpeed);
    DesignData.PutCyclonic(AtShow.Cyclonic);
}

void SetDefaultLoads(TKelvracompData& KelvracompData, TDesignData& DesignData, const TTakeoffData& TakeoffData)
{
    // A job default of 0 is one the user never set: the mark keeps the
    // model's own load, so a new job's member is designed under a load.
    // The default is taken in the unit the model keeps that load in.
    for (int i = 1; i <= 8; ++i) {
        const double value = TakeoffData.GetDefaultLoad_(KelvracompData.GetLoadVariableArrayCode(i));
        if (value != 0)
            DesignData.PutLoadValues(i, value);
    }
    // Unlike the loads, these four are copied whatever their value, so a 0 in the job replaces the
    // mark's own.
    DesignData.PutCyclonic(TakeoffData.GetCyclonic());
    DesignData.PutWindSpeedUltimate(TakeoffData.GetWindSpeedUltimate());
    DesignData.PutEMC(TakeoffData.GetEMC());
    DesignData.PutTemperature(TakeoffData.GetTemperature());
}

} // namespace MemberLoadsRules
