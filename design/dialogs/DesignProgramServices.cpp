#include "design/dialogs/DesignProgramServices.h"

#include "design/dialogs/DesignSetTimberCostsDlg.h"
#include "design/dialogs/TUserDefinedTimberListDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"

#include <QApplication>

bool DesignProgramServices::ShowUserDefinedTimberListDlg(const TakeoffDialogContext& Context)
{
    if (!Context.ClientData)
        return false;
    // the timber size lists of the header's material code type, for this
    // dialog only
    const auto mct = MaterialCodeTypeSet(Context.ClientData->GetMaterialCodeType());
    TNewLumoraTimberSize sizes(mct, Context.SystemPath);
    // the sizes a job is offered are those of a stocked list: the first
    QStringList lists;
    sizes.GetAllMarks(lists);
    if (!lists.isEmpty())
        sizes.LoadMark(mct, lists.first(), Context.SystemPath);
    return ::ShowUserDefinedTimberListDlg(QApplication::activeWindow(), Context.SystemPath,
                                          Context.DataBaseSystemPath, *Context.ClientData,
                                          Context.UseInVantreesOffice, Context.ClientData->GetState(false), sizes,
                                          Context.OrigionalDataBaseSystemPath);
}

bool DesignProgramServices::ShowSetTimberCostsDlg(const TakeoffDialogContext& Context)
{
    // without a job the costs are those of a new job's header
    TLumoraClientdata fresh;
    TLumoraClientdata& client = Context.ClientData ? *Context.ClientData : fresh;
    return ::ShowSetTimberCostsDlg(QApplication::activeWindow(), Context.SystemPath, Context.DataBaseSystemPath, client,
                                   Context.OrigionalDataBaseSystemPath);
}

void DesignProgramServices::InstallDesignServices()
{
    static DesignProgramServices services;
    static const bool installed = [] {
        TakeoffDialogServices::install(&services);
        return true;
    }();
    (void)installed;
}
