#pragma once

#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class TKXIniFile;
class TKXReader;
class TKXWriter;
class TTakeoffData;

// One wall of a floor. The drawn line is the outer face of an external
// wall and the control line of an internal one; the thickness lies on the
// WallOrientation side of it. Skin, cavity and screen lines are derived
// from the drawn line and the thicknesses and never stored.
struct TWallData {
    QPoint StartActualCo_ord;
    QPoint EndActualCo_ord;
    QPoint StartIntActual;
    QPoint EndIntActual;
    QPoint StartScreenCo_ord;
    QPoint EndScreenCo_ord;
    QPoint StartIntScreen;
    QPoint EndIntScreen;
    QPoint StartCavity1Actual;
    QPoint EndCavity1Actual;
    QPoint StartCavity2Actual;
    QPoint EndCavity2Actual;
    QPoint StartCavity1Screen;
    QPoint EndCavity1Screen;
    QPoint StartCavity2Screen;
    QPoint EndCavity2Screen;
    qint32 SearchMark = 0;
    qint32 WallNumber = 0;
    qint32 PrintWallNumber_ = 0;
    QString WallType;
    QString WallPosition;
    QString WallOrientation;
    bool InternalSkin = false;
    bool Hide = false;
    bool LoadBearing = false;
    bool ShowOutLineBelow = false;
    qint32 ExtSkin = 0;   // internal wall: its one thickness
    qint32 Cavity = 0;
    qint32 IntSkin = 0;
    QString TopPlateGrade_;
    friend bool operator==(const TWallData&, const TWallData&) = default;
};
using PWallData = TWallData*;

// The walls of one floor, each kind in creation order.
struct TStartWallData {
    QList<TWallData> StartExternalLBWall;
    QList<TWallData> StartInternalLBWall;
};

// The sub-floor side of a floor copy: a copied external wall becomes a
// boundary segment of a sub-floor plan. Until the sub-floor model is
// installed these are empty and such a copy adds nothing (and says so).
struct WallSubFloorHooks {
    // (mct, start, end, LastMark, NewMark out, floor, override length,
    // use maximum lengths, wall type, paths..., job) -> segment added
    std::function<bool(MaterialCodeTypeSet, const QPoint&, const QPoint&, int&, int&, int, int, bool,
                       const QString&, const QString&, const QString&, const QString&, TTakeoffData*)>
        AddSubExternalData;
    std::function<void(MaterialCodeTypeSet, int, int, bool, const QString&, const QString&, const QString&,
                       TTakeoffData*)>
        PlaceSubExternalIntoOrder;
};
// The installed hooks (empty by default).
WallSubFloorHooks& wallSubFloorHooks();

// The external and internal walls of every floor. Marks come from the
// job's one counter (LastMark, passed in); wall numbers from the object's
// own LastWallNumber. PTOD is the job root: its screen conversion, plan
// minimum and sub-floor flags. Each kind has its own cursor; callers place
// a cursor again after an add, copy, delete, mirror or rotation before
// using the accessors.
// A record pointer stays valid until its floor's list next changes.
class TTakeoffWallData {
public:
    // Whole object and floors.
    void SetArraySizes(int LastNumberOfFloors, int NumberOfFloors);
    void CopyFromClass(const TTakeoffWallData& CopyFromWallData, int NumberOfFloors);
    void CopyWallDataPointers(const QList<TWallData>& CopyStartPointer, QList<TWallData>& StartPtr, int CurrFloor);
    void DisposeWallData(int CurrFloor);

    // Job files: one floor's walls. Stream read errors propagate
    // (TKXReadError) to the job's loader.
    void Load(const TKXIniFile& S, TKXReader* Reader, int& LastMark, int CurrFloor, const QString& SystemPath,
              const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD,
              bool Showerror, bool LoadDataOnly);
    void Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor, bool SubFloorPlan) const;
    // The record text of one wall (twelve "~" fields).
    static QString WallRecordText(const TWallData& w);

    // Adding and copying.
    // Appends a zero-filled wall. LMark < 0 draws a new mark from LastMark;
    // LastWall < 0 the next wall number, else LastWallNumber rises to it.
    PWallData AddWallPtr(QList<TWallData>& StartPtr, int LMark, int LastWall, int& LastMark, bool ExternalWall);
    int AddExternalData(const QPoint& StartP, const QPoint& EndP, int& LastMark, int CurrFloor,
                        const QString& CurrWallType, const QString& SystemPath, const QString& DataBaseSystemPath,
                        const QString& OrigionalDataBaseSystemPath, const QString& WallOrientation_,
                        const TTakeoffData* PTOD, bool CheckIfClose);
    int AddInternalData(const QPoint& StartP, const QPoint& EndP, int& LastMark, int CurrFloor, const QString& Wall,
                        const QString& SystemPath, const QString& DataBaseSystemPath,
                        const QString& OrigionalDataBaseSystemPath, const QString& WallOrientation_,
                        const TTakeoffData* PTOD);
    int CopyWallData(int CurrFloor, int& LastMark, const TWallData& CurrWall, bool ExtWalls);
    // False (nothing of the sub-floor done) when the target is a sub-floor
    // plan and the sub-floor model is not installed.
    bool CopyAllWallData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor,
                         int ClientDataOverrideMaximumStockLength, int& LastMark, const QString& SystemPath,
                         const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                         TTakeoffData* PTOD, bool CopyExternal, bool CopyInternal,
                         bool ClientDataUseMaximumStockLengths, QStringList& CopySearchMarkList);

    bool DeleteWallLine(int LineMark, int CurrFloor, QPoint& DeletedMarkStartCoord, QPoint& DeletedMarkEndCoord);

    // Cursors. SetNext... after the last wall gives false and empties the cursor.
    bool SetExternalToStart(int CurrFloor);
    bool SetInternalToStart(int CurrFloor);
    bool SetNextExternal();
    bool SetNextInternal();
    bool SetExternalLBWall(int LineMark, int CurrFloor);
    bool SetInternalLBWall(int LineMark, int CurrFloor);
    PWallData GetExternalWallPtr();
    PWallData GetInternalWallPtr();
    const QList<TWallData>& GetStartExternalWall(int CurrFloor) const;
    const QList<TWallData>& GetStartInternalWall(int CurrFloor) const;
    // The floor's lists for code that adds records itself; null for a
    // floor outside the object.
    QList<TWallData>* ExternalList(int CurrFloor);
    QList<TWallData>* InternalList(int CurrFloor);

    // Accessors of the external cursor wall.
    void GetExternalActual(QPoint& StartP, QPoint& EndP) const;
    void PutExternalActual(const QPoint& StartP, const QPoint& EndP);
    void GetExternalScreen(QPoint& StartP, QPoint& EndP) const;
    void GetExternalIntSkinActual(QPoint& StartP, QPoint& EndP) const;
    void PutExternalIntSkinActual(const QPoint& StartP, const QPoint& EndP);
    void GetExternalInternalSkin(QPoint& StartP, QPoint& EndP) const;
    void GetExternalCavity1Actual(QPoint& StartP, QPoint& EndP) const;
    void PutExternalCavity1Actual(const QPoint& StartP, const QPoint& EndP);
    void GetExternalCavity1Screen(QPoint& StartP, QPoint& EndP) const;
    void GetExternalCavity2Actual(QPoint& StartP, QPoint& EndP) const;
    void PutExternalCavity2Actual(const QPoint& StartP, const QPoint& EndP);
    void GetExternalCavity2Screen(QPoint& StartP, QPoint& EndP) const;
    QString GetExternalWallType() const;
    void PutExternalWallType(const QString& S);   // thicknesses to 0: looked up again
    QString GetExternalWallPosition() const;
    void PutExternalWallPosition(const QString& S);
    QString GetExternalWallOrientation() const;
    // A new value is stored and the floor's external skins recomputed; the
    // present value changes nothing.
    void PutExternalWallOrientation(const QString& S, const QString& SystemPath, const QString& DataBaseSystemPath,
                                    const QString& OrigionalDataBaseSystemPath, int CurrFloor,
                                    const TTakeoffData* PTOD);
    bool GetExternalWallLoadBearing() const;
    void PutExternalWallLoadBearing(bool S);
    bool GetExternalShowOutLineBelow() const;
    void PutExternalShowOutLineBelow(bool S);
    QString GetExternalWallTopPlateGrade() const;
    void PutExternalWallTopPlateGrade(const QString& S);
    int GetExternalSearchMark() const;
    int GetExternalWallnumber() const;
    QString GetExternalWallnumberStr() const;   // "W" + print number
    void PutExternalPrintWallNumber(int S);

    // Accessors of the internal cursor wall.
    void GetInternalActual(QPoint& StartP, QPoint& EndP) const;
    void PutInternalActual(const QPoint& StartP, const QPoint& EndP);
    void GetInternalScreen(QPoint& StartP, QPoint& EndP) const;
    void GetInternalIntSkinActual(QPoint& StartP, QPoint& EndP) const;
    void PutInternalIntSkinActual(const QPoint& StartP, const QPoint& EndP);
    void GetInternalIntSkinScreen(QPoint& StartP, QPoint& EndP) const;
    QString GetInternalWallType() const;
    void PutInternalWallType(const QString& S);   // thickness to 0: looked up again
    QString GetInternalWallPosition() const;
    void PutInternalWallPosition(const QString& S);
    QString GetInternalWallOrientation() const;
    // Always stores the value and recomputes the floor's internal skins.
    void PutInternalWallOrientation(const QString& S, const QString& SystemPath, const QString& DataBaseSystemPath,
                                    const QString& OrigionalDataBaseSystemPath, int CurrFloor,
                                    const TTakeoffData* PTOD);
    bool GetInternalWallLoadBearing() const;
    void PutInternalWallLoadBearing(bool S);
    bool GetInternalWallShowOutLineBelow() const;
    void PutInternalWallShowOutLineBelow(bool S);
    QString GetInternalWallTopPlateGrade() const;
    void PutInternalWallTopPlateGrade(const QString& S);
    int GetInternalSearchMark() const;
    int GetInternalWallnumber() const;
    QString GetInternalWallnumberStr() const;   // "W" + print number
    void PutInternalPrintWallNumber(int S);

    // Lists and queries. The number lists run from the cursor wall to the
    // end of its list: "mark,type,grade" per wall (internal: load-bearing only).
    void GetExternalWallNumbers(QStringList& S);
    void GetInternalWallNumbers(QStringList& S);
    bool GetNonLoadBearingWallsExist(int CurrFloor) const;
    int GetLastSearchMark(int S, int CurrFloor) const;
    int GetLastWallNumber() const { return LastWallNumber; }

    // Skins, screen points, search, renumbering and geometry. Thicknesses
    // of 0 are looked up from the wall type first. A centred wall ("C")
    // has its drawn line moved to its "L" face once and is an "R" wall
    // from then on.
    void SetExternalWallIntSkin(int CurrFloor, const QString& SystemPath, const QString& DataBaseSystemPath,
                                const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD, bool Showerror,
                                bool DefaultTopPlateGrade);
    void SetInternalWallIntSkin(int CurrFloor, const QString& SystemPath, const QString& DataBaseSystemPath,
                                const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD, bool Showerror,
                                bool DefaultTopPlateGrade);
    void CalcWallScreenCoordinates(int OffSetX, int OffSetY, int CurrFloor, const TTakeoffData* PTOD);
    // Wall ends (cavity, skin and drawn lines by the flags) within
    // OffsetDist of (X, Y) on the screen. Without List the nearest is kept
    // (Dist lowered); with List each actual point of a kind is listed once
    // as "<kind>-<line>,mark,ax,ay,sx,sy".
    bool SearchWallForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, bool SnapInternalLines,
                                 bool SearchCavityLines, double& Dist, QPoint& CurrActualPoint,
                                 QPoint& CurrScreenPoint, QStringList* List);
    bool SearchWallForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1, QPoint& StartP2,
                                QPoint& EndP1, QPoint& EndP2, int& LineMark, bool& IntSkin);
    // Marks below NewLineMark stay; CurrentLineMark becomes NewLineMark;
    // every other moves up one. "old new" listed for each changed mark.
    void ChangeWallCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor, QStringList& NewMarks);
    void MirrorWallImage(int CurrFloor, int MirrorLine, bool AboutXXAxis, const QString& SystemPath,
                         const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                         const TTakeoffData* PTOD);
    void RotateImage(int CurrFloor, int RotateAngle, const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD,
                     const QPoint& RotateByPoint);

    int externalCount(int CurrFloor) const { return int(GetStartExternalWall(CurrFloor).size()); }
    int internalCount(int CurrFloor) const { return int(GetStartInternalWall(CurrFloor).size()); }

private:
    struct Cursor {
        int Floor = 0;
        int Index = -1;
    };
    TWallData* at(bool external, const Cursor& c);
    const TWallData* at(bool external, const Cursor& c) const;
    TWallData* ext() { return at(true, ExternalLBWall); }
    const TWallData* ext() const { return at(true, ExternalLBWall); }
    TWallData* intl() { return at(false, InternalLBWall); }
    const TWallData* intl() const { return at(false, InternalLBWall); }
    bool toStart(bool external, Cursor& c, int floor);
    bool toNext(bool external, Cursor& c);
    bool toMark(bool external, Cursor& c, int mark, int floor);
    void readWallData(const TKXIniFile& S, TKXReader* Reader, QList<TWallData>& list, const QString& prefix,
                      bool external, int CurrFloor, int& LastMark, const TTakeoffData* PTOD);
    void writeWallData(TKXIniFile& S, TKXWriter& Writer, const QList<TWallData>& list, const QString& prefix) const;
    void closeOutline(int CurrFloor, const QString& SystemPath, const QString& DataBaseSystemPath,
                      const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD);

    QList<TStartWallData> StartWallData;
    Cursor ExternalLBWall;
    Cursor InternalLBWall;
    qint32 LastWallNumber = 0;
};
