#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

class TDesignData;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;
class TNewLumoraTimberSize;

// What "Design A Range Of Timbers" works with beside the mark and its
// member.
struct DesignRangeOfTimberArgs {
    QString SystemPath;
    // the timber cost file; empty: the one the job header names for the job
    QString TimberCostFile;
    const TLumoraSystemData* SystemData = nullptr;
    TLumoraClientdata* ClientData = nullptr;      // none: a new job's header
    TNewLumoraTimberSize* TimberSizes = nullptr;  // none: the first stocked list
    QString OrigionalDataBaseSystemPath;
    QString DataBaseSystemPath;
    // the current job
    QString FPath;
    QString FName;
};
struct TakeoffDialogContext;
// The arguments of a takeoff dialog's "Design Range of Timber": the job,
// settings and folders of its context and the dialog's timber sizes.
DesignRangeOfTimberArgs RangeOfTimberArgsOf(const TakeoffDialogContext& Context, TNewLumoraTimberSize* TimberSizes);

// The design program's dialogs that the shared and element dialogs open,
// reached through one replaceable service. Each default says the dialog is
// missing, changes nothing and gives false, as a cancelled dialog does.
class DesignProgramDialogs {
public:
    virtual ~DesignProgramDialogs() = default;
    // "Select Model": the member model of a mark; ModelName on OK.
    virtual bool ShowLoadMasterMarkDlg2(const QString& SystemPath, const QStringList& MasterMarks,
                                        const QStringList& Names, QString& ModelName, bool AskBracketEnds,
                                        int FloorPlanKind);
    // A standard magnitude of the load variable; its number on OK.
    virtual bool ShowLoadMagnitudeSelectDlg(const QString& SystemPath, const QString& Title, double& Value,
                                            Variables Code);
    virtual bool ShowSelectWindSpeedDlg(double& WindSpeed, bool& Cyclonic, MaterialCodeTypeSet MaterialCodeType);
    // The roof load width calculator: one result per entry of the list.
    virtual bool ShowRLWCalculateDlg(TDesignData& DesignData, const QStringList& RLWList, QStringList& Results);
    // "Design A Range Of Timbers" on the mark; true when a size was adopted.
    virtual bool ShowDesignRangeOfTimberDlg(const DesignRangeOfTimberArgs& Args, TDesignData& DesignData,
                                            TKelvracompData& KelvracompData);
};

namespace DesignProgramDialogServices {

DesignProgramDialogs& current();
// Installs a service (not owned; nullptr for the default); gives back the
// previous one.
DesignProgramDialogs* install(DesignProgramDialogs* Service);
QString NotAvailableMessage(const QString& Operation);

} // namespace DesignProgramDialogServices
