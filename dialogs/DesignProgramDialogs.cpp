#include "dialogs/DesignProgramDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "dialogs/TakeoffDialogServices.h"

namespace {

bool missing(const char* Operation)
{
    newkelvrawerr::KELVRAShowMessage(DesignProgramDialogServices::NotAvailableMessage(QLatin1String(Operation)));
    return false;
}

DesignProgramDialogs* installed = nullptr;

} // namespace

bool DesignProgramDialogs::ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList&, QString&,
                                                  bool, int)
{
    return missing("Select Master Mark");
}

bool DesignProgramDialogs::ShowLoadMagnitudeSelectDlg(const QString&, const QString&, double&, Variables)
{
    return missing("Load Magnitudes");
}

bool DesignProgramDialogs::ShowSelectWindSpeedDlg(double&, bool&, MaterialCodeTypeSet)
{
    return missing("Select Wind Speed");
}

bool DesignProgramDialogs::ShowRLWCalculateDlg(TDesignData&, const QStringList&, QStringList& Results)
{
    Results.clear();
    return missing("Roof Load Width Calculator");
}

bool DesignProgramDialogs::ShowDesignRangeOfTimberDlg(const DesignRangeOfTimberArgs&, TDesignData&, TKelvracompData&)
{
    return missing("Design Range of Timber");
}

DesignRangeOfTimberArgs RangeOfTimberArgsOf(const TakeoffDialogContext& Context, TNewLumoraTimberSize* TimberSizes)
{
    DesignRangeOfTimberArgs args;
    args.SystemPath = Context.SystemPath;
    args.SystemData = Context.SystemData;
    args.ClientData = Context.ClientData;
    args.TimberSizes = TimberSizes;
    args.OrigionalDataBaseSystemPath = Context.OrigionalDataBaseSystemPath;
    args.DataBaseSystemPath = Context.DataBaseSystemPath;
    args.FPath = Context.FPath;
    args.FName = Context.FName;
    return args;
}

namespace DesignProgramDialogServices {

DesignProgramDialogs& current()
{
    static DesignProgramDialogs fallback;
    return installed ? *installed : fallback;
}

DesignProgramDialogs* install(DesignProgramDialogs* Service)
{
    DesignProgramDialogs* previous = installed;
    installed = Service;
    return previous;
}

QString NotAvailableMessage(const QString& Operation)
{
    return Operation + QStringLiteral(" is not available yet.");
}

} // namespace DesignProgramDialogServices
