#include "design/dialogs/DesignProgramServices.h"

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
