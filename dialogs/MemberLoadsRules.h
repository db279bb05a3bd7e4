#pragma once

#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QString>

class TDesignData;
class TKelvracompData;
class TTakeoffData;

// The member loads mode of the "Set Loads" dialog without its window: the
// member model of the mark being designed, the eight load rows it lays
// out, and what OK and Cancel store in the member's design data.
namespace MemberLoadsRules {

// The load codes that have a row: the point loads (PL1 and PL2 typed in,
// the others through their button), the distributed loads and the snow
// loads. Any other code hides its row.
bool LoadRowShown(Variables Code);
bool LoadRowTyped(Variables Code);
// The load codes of which the takeoff job keeps a default.
bool HasJobDefault(Variables Code);

// One of the eight rows of the member model.
struct TMemberLoadRow {
    Variables Code = Zspare11;
    QString Description;
    TLoadUnits Unit = kPa;
    double Value = 0.0;
    bool Shown = false;
    bool Typed = false;
};

// Loads the member model of the design data's master mark ("ZODODORE", or
// "ZODODORENZ" for New Zealand, in the program folder) into MemberData and
// says whether its gravity or lateral loads hold a wind load.
bool LoadMemberModel(MaterialCodeTypeSet MaterialCode, const QString& SystemPath, const QString& DataBaseSystemPath,
                     const TDesignData& DesignData, TKelvracompData& MemberData);

// Rows 1 to 8 from the model's load variables 1 to 8; a load value of 0 in
// the design data shows the variable's default.
QList<TMemberLoadRow> MemberLoadRows(const TKelvracompData& MemberData, const TDesignData& DesignData);

// What the design data held when the dialog was shown.
struct TMemberLoadsAtShow {
    bool Changed = false;
    double WindSpeed = 0.0;
    bool Cyclonic = false;
};
TMemberLoadsAtShow MemberLoadsAtShow(const TDesignData& DesignData);

// What the dialog holds at OK: the values of rows 1 to 8 (as Rows), EMC,
// temperature and the working wind.
struct TMemberLoadsEdit {
    QList<double> Values;
    double EMC = 0.0;
    bool Temperature = false;
    double WindSpeed = 0.0;
    bool Cyclonic = false;
};

// OK: each shown row whose value differs from the design data's takes it
// and marks the design data changed; where the job keeps a default of that
// code and it differs, the user is asked (through the message helpers)
// whether it becomes the job default. Then EMC and temperature, and a
// changed wind, which also marks the design data changed.
void StoreMemberLoads(const QList<TMemberLoadRow>& Rows, const TMemberLoadsEdit& Edit,
                      const TMemberLoadsAtShow& AtShow, TDesignData& DesignData, TTakeoffData& TakeoffData);
// Cancel: the changed flag and the wind put back.
void CancelMemberLoads(const TMemberLoadsAtShow& AtShow, TDesignData& DesignData);

// The job's default loads (those set, not 0) of the model's load
// variables, its wind, EMC and temperature into the mark.
void SetDefaultLoads(TKelvracompData& KelvracompData, TDesignData& DesignData, const TTakeoffData& TakeoffData);

} // namespace MemberLoadsRules
