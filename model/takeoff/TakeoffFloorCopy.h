#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QString>
#include <QStringList>

class TTakeoffData;
class TTakeoffSystemdata;

// The kinds of element a floor copy takes from the source floor.
struct TakeoffFloorCopyKinds {
    bool CopyExternal = false;
    bool CopyInternal = false;
    bool CopyFloorJoists = false;
    bool CopyFloorBeam = false;
    bool CopyLintels = false;
    bool CopyPosts = false;
    bool CopyServices = false;
    bool CopyConstruction = false;
    bool CopyLeaders = false;
    bool CopySubFloorExtents = false;
    bool CopySubFloorBearers = false;
    bool CopyDimensionLines = false;
    bool CopyToilets = false;
    bool CopyFloorSheets = false;
};

// The copiers of the element families the job reaches through this seam:
// the floor beams and lintels, and the floor sheets. Each appends its
// copies to the target floor, draws new search marks from LastMark and
// records "old new" search marks in CopySearchMarkList.
class TakeoffFloorCopiers {
public:
    virtual ~TakeoffFloorCopiers() = default;
    virtual void CopyAllElementData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor, int& LastMark,
                                    const TTakeoffSystemdata& TakeoffSystemdata, const QString& SystemPath,
                                    const QString& FPath, const QString& FName, TTakeoffData& PTOD,
                                    bool CopyFloorBeam, bool CopyLintels, QStringList& CopySearchMarkList) = 0;
    virtual void CopyFloorSheetsToFloor(TTakeoffData& PTOD, int FromFloor, int ToFloor, int& LastMark,
                                        const QStringList& CopySearchMarkList) = 0;
    // Lays out the floor sheets of a floor after its joists.
    virtual void LayoutFloorSheets(TTakeoffData& PTOD, int CurrFloor, const QString& SystemPath,
                                   const QString& DataBaseSystemPath,
                                   const QString& OrigionalDataBaseSystemPath) = 0;
};

// The installed copiers (not owned), or nullptr: then floor beams, lintels
// and floor sheets are missing and a copy that asks for them says so.
TakeoffFloorCopiers* takeoffFloorCopiers();
TakeoffFloorCopiers* setTakeoffFloorCopiers(TakeoffFloorCopiers* copiers);
