#pragma once

#include "core/load/KelvraCommonTypes.h"
#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TTakeConstructData.h"
#include "model/takeoff/TTakeOffTextData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeoffDataRecords.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class TLumoraSystemData;
class TLumoraClientdata;
class TakeoffSupportFamilies;
class TakeoffJobSupports;
class TTakeoffSystemdata;
struct TakeoffOutputContext;
struct TakeoffLoadFinish;
struct TakeoffFloorCopyKinds;
class TakeoffElementSearches;

// The takeoff job: a building of one or more floors, numbered from 1. The
// root keeps, per floor, the posts, services, dimension lines, girder
// trusses, toilets and override order lengths, the floor's label and
// flags, and the order-side state; job-wide, the default loads, the nail
// minimums, the member schedule, the plan extents and the one scale that
// maps plan millimetres to screen units. The element families (walls,
// construction lines, beams and lintels, joist areas, sub-floor, sheeting,
// leader texts) are objects of their own that the root owns beside these.
//
// Per-floor arrays hold NumberOfFloors + 1 entries; entry 0 is never used.
// A floor, index or cursor outside the job is ignored by a setter and gives
// an empty value from a getter. A record pointer handed out (Get...Ptr,
// Add...Ptr) stays valid until its floor's list next changes. Every
// element carries a job-wide search
// mark; a negative mark asked for means a new one: LastMark moves on by one
// and becomes the element's mark.
class TTakeoffData {
public:
    // Where a list cursor stands: a floor and a position in its list.
    struct ListCursor {
        qint32 Floor = 0;
        qint32 Index = -1;
    };

    TTakeoffData();
    TTakeoffData(const TTakeoffData&) = delete;
    TTakeoffData& operator=(const TTakeoffData&) = delete;

    // Highest search mark handed out in the job.
    qint32 LastMark = 0;

    // A new, empty job of one floor, with the default loads of section
    // DefaultLoadProfile of the load-profile file ("LoadProfileNZ.dta" for
    // New Zealand, else "LoadProfile.dta") of the working data-base folder,
    // copied there from the shared one when missing. A value is read under
    // its client-profile key where the section has one, else under its
    // load-profile key (DefaultLoadKeys).
    void Init(const QString& DefaultLoadProfile, const QString& SystemPath, const TLumoraSystemData* LumoraSystemData,
              MaterialCodeTypeSet MCT);
    // Sizes every per-floor array from LastNumberOfFloors to NumberOfFloors
    // floors, keeping the floors that remain and giving new ones defaults.
    void SetArraySizes();
    void PutNumberOfFloors_(int S);
    int GetNumberOfFloors() const { return NumberOfFloors; }
    // A deep copy of another job (not its mark list, nail arrays, text
    // extents, last brackets, saw-cut increase, member schedule or load
    // state). This job is fresh or emptied with DisposeAllData.
    void CopyFromClass(const TTakeoffData& CopyFromDataClass);
    // A copy that saves as the source does: CopyFromClass and the rest of
    // what the job's files hold (the nail minimums, the last brackets, the
    // saw-cut increase) with the wall-type folders the save reads. This job
    // is fresh.
    void CopyWholeJob(const TTakeoffData& Source);
    void DisposeAllData();
    // Empties one floor. FPath and FName name the job, for the members
    // designed in its design-mark file.
    void DisposeCurrentFloor(int CurrFloor, const QString& FPath, const QString& FName, bool DeleteFromDesignFile);

    // Per floor.
    // The stored label, or "1st Floor", "2nd Floor", "3rd Floor", "4th
    // Floor" ... with English ordinals (21st, 22nd, 23rd, 11th to 13th).
    QString GetFloorLabel(int FloorNum) const;
    void PutFloorLabel(int FloorNum, const QString& S);
    bool GetFloorPlan(int FloorNum) const;
    void PutFloorPlan(int FloorNum, bool S);
    bool GetSubFloorPlan(int FloorNum) const;
    void PutSubFloorPlan(int FloorNum, bool S);
    QString GetDXFPlans(int FloorNum) const;
    void PutDXFPlans(int FloorNum, const QString& S);
    QPoint GetDXFPlanShift(int FloorNum) const;
    void PutDXFPlanShift(int FloorNum, const QPoint& S);
    bool GetTESSORorOrdanoOrderSent(int Level) const;
    void PutTESSORorOrdanoOrderSent(int Level, bool S);
    bool GetOrderSentToSaw(int Level) const;
    void PutOrderSentToSaw(int Level, bool S);
    QString GetPickingSlipNumber(int Level) const;
    void PutPickingSlipNumber(int Level, const QString& S);
    PTakeOffdataVariables GetTakeOffdataVariables() { return &TakeOffdataVariables; }
    const TStartData* GetStartData(int FloorNum) const;

    QString GetLastJoistBracket() const { return LastJoistBracket; }
    void PutLastJoistBracket(const QString& S) { LastJoistBracket = S; }
    QString GetLastJoistDoubleBracket() const { return LastJoistDoubleBracket; }
    void PutLastJoistDoubleBracket(const QString& S) { LastJoistDoubleBracket = S; }
    QString GetLastBeamBracket() const { return LastBeamBracket; }
    void PutLastBeamBracket(const QString& S) { LastBeamBracket = S; }
    QStringList& GetTakeoffDataMarkList() { return TakeoffDataMarkList; }
    // The floor beams and lintels of the job.
    TTakeoffElementData& GetElementData() { return ElementData; }
    const TTakeoffElementData& GetElementData() const { return ElementData; }
    // The sub-floors of the job.
    TSubFloorDataClass& GetSubFloorData() { return SubFloorData; }
    const TSubFloorDataClass& GetSubFloorData() const { return SubFloorData; }

    // Default loads by the load engine's variable; other variables read 0
    // and are not written.
    double GetDefaultLoad_(Variables I) const;
    void PutDefaultLoad(Variables I, double S);
    double GetWindSpeedUltimate() const { return DefaultLoads.WindSpeedUltimate; }
    void PutWindSpeedUltimate(double S) { DefaultLoads.WindSpeedUltimate = S; }
    bool GetCyclonic() const { return DefaultLoads.Cyclonic; }
    void PutCyclonic(bool S) { DefaultLoads.Cyclonic = S; }
    bool GetTemperature() const { return DefaultLoads.Temperature; }
    void PutTemperature(bool S) { DefaultLoads.Temperature = S; }
    double GetEMC() const { return DefaultLoads.EMC; }
    void PutEMC(double S) { DefaultLoads.EMC = S; }
    const TDefaultLoads& GetDefaultLoads() const { return DefaultLoads; }

    // Nails: the catalogue's descriptions with the minimums the suite
    // settings give them; none without settings.
    void CopyMinNumNailsFromSystemData(const QString& SystemPath, const TLumoraSystemData* LumoraSystemData);
    // Exact, case-sensitive; 0 for a nail not listed.
    int GetMinNumNails(const QString& Nail) const;
    const QStringList& GetNailDescriptions() const { return NailDescription; }

    // Marks of the floors' members in floor order; the search mark of the
    // first member found with that mark (Floor set to its floor), else -1.
    void GetAllMarks(QStringList& AllMarkList) const;
    int GetMarkSearchMark(const QString& MarkToFind, int& Floor) const;
    // The next free member mark of a line type (3 joist run, 4 beam, 5
    // lintel, 6 post): the settings' code for it and the lowest number from
    // 1 that no member of the job nor the design file uses (letter case
    // ignored). Any other type gives an empty text.
    QString SetMark(int LineType, int CurrFloor, const TTakeoffSystemdata& TakeoffSystemdata, const QString& FPath,
                    const QString& FName, bool BeamByOthers) const;
    // Whether the mark is in use: in the design file (with CheckVanrFile,
    // letter case ignored) or on a member of the job (exact). With a list,
    // every mark in use is appended to it.
    bool TakeOffMarkExists(const QString& Mark, const QString& FPath, const QString& FName, bool CheckVanrFile,
                           QStringList* ExistingMarkList) const;
    // The mark rule: a negative mark gives LastMark + 1 (and moves
    // LastMark on), any other is kept.
    qint32 takeSearchMark(qint32 LM);

    // Member schedule.
    const QList<TSchedulePointer>& GetStartMemberSchedule() const { return StartMemberSchedule; }
    QList<TSchedulePointer>& GetStartMemberSchedule() { return StartMemberSchedule; }
    void PutStartMemberSchedule(const QList<TSchedulePointer>& S) { StartMemberSchedule = S; }
    bool GetPenetrationFound() const { return PenetrationFound; }
    void PutPenetrationFound(bool S) { PenetrationFound = S; }
    // Removes every entry of that search mark (when not 0) and every entry
    // of search mark 0 and that sheeting mark.
    void DeleteMemberSchedulePointer(qint32 SearchMark, qint32 FloorSheetSearchMark);
    // The bearing width of the support with that search mark, mm: all 0
    // unless an owner holds the mark (a post gives its Width in FBWidth_).
    void GetElementWidth(MaterialCodeTypeSet mct, int BearingMark, int CurrFloor, int& ExtSkin_, int& Cavity_,
                         int& FBWidth_, const QString& SystemPath) const;

    // Through the installed takeoff outputs; false (nothing done) without
    // them, without their schedule builders or without takeoff settings in
    // the context.
    bool RebuildMemberSchedule(const TakeoffOutputContext& context);
    bool LayoutJoistArea(const TakeoffOutputContext& context, int CurrFloor, int JoistSearchMark,
                         bool FirstAreaOfFloor);

    bool GetLoadError() const { return LoadError; }
    // A file of the job beside the model (its header) did not read whole:
    // as after a failed load, no save writes over the job until the next
    // load or Init.
    void MarkLoadError(const QString& why)
    {
        LoadError = true;
        LoadErrorText = why;
    }

    // Job files (TakeoffJobFiles.cpp). FName is the job folder and base
    // name without extension. Every file of the set (".TOF", ".TOFN",
    // ".TVF", ".TAM" and, of a job save, the previous pair as ".TO_" and
    // ".TO_N") is written whole beside its place before any is renamed
    // over. False, every file as it was, after a message: a failed write,
    // or a job that did not load. Alongside names further files (path and
    // whole contents, the job header) written and put in place with them,
    // so that the save writes all of the job's files or none.
    bool Save(const QString& FName, const QString& SystemPath, bool AutoSaveFile,
              const QList<std::pair<QString, QByteArray>>& Alongside = {});
    // Reads FPath + FName (".TOFN" stream when present, else ".TOF"); may
    // ask whether to open the autosave pair. False on a read error that
    // ended the load (LoadError set, lastLoadError() says why).
    // Then finishes the job as Finish asks (the default: the end-blocking
    // upgrade question and the removal of the autosave files only). The
    // readers take Finish's database folders, Showerror and LoadDataOnly.
    bool Load(const QString& FPath, const QString& FName, const QString& SystemPath,
              const TLumoraSystemData* LumoraSystemData, int Hid, int Wid, int ScreenOffsetDist,
              bool AskForAutoSave, const TakeoffLoadFinish* Finish = nullptr);
    QString lastLoadError() const { return LoadErrorText; }
    // Reads the model of FPath + FName into this object as Load reads it,
    // for a program that only tells whether it reads whole: no question,
    // no finishing step, the autosave files left as they are. Each fault
    // is told as Load tells it; false, LoadError set, when one was met.
    bool ReadToCheck(const QString& FPath, const QString& FName, const QString& SystemPath);
    // The neither-file-existed mark of the last load, and the ini's
    // "Init Cut To Length" then.
    bool GetUpgradeJob() const { return UpgradeJob; }

    // Element families owned by the job.
    TTakeConstructData& GetConstructData() { return ConstructData; }
    TTakeOffTextData& GetTextData() { return TextData; }
    // The joist and rafter areas of the job.
    TTakeJoistData& GetJoistData() { return JoistData; }
    const TTakeJoistData& GetJoistData() const { return JoistData; }
    TTakeoffSheetingData& GetTakeoffSheetingData() { return TakeoffSheetingData; }
    const TTakeoffSheetingData& GetTakeoffSheetingData() const { return TakeoffSheetingData; }
    // The same families under the names the element dialogs use.
    TTakeConstructData& GetTakeConstructData() { return ConstructData; }
    TTakeoffElementData& GetTakeoffElementData() { return ElementData; }
    const TTakeoffElementData& GetTakeoffElementData() const { return ElementData; }
    TTakeOffTextData& GetTakeOffTextData() { return TextData; }
    TSubFloorDataClass& GetSubFloorDataClass() { return SubFloorData; }
    const TSubFloorDataClass& GetSubFloorDataClass() const { return SubFloorData; }
    TTakeJoistData& GetTakeJoistData() { return JoistData; }
    const TTakeJoistData& GetTakeJoistData() const { return JoistData; }

    // Walls of the job.
    TTakeoffWallData& GetTakeoffWallData() { return TakeoffWallData; }
    const TTakeoffWallData& GetTakeoffWallData() const { return TakeoffWallData; }
    // The wall-type tables the wall skins are read from when a job is
    // loaded: the working and the shared database folders (the program's
    // own table is in Load's SystemPath), and whether an unknown type is
    // reported then.
    void PutWallTypeFolders(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                            bool Showerror);
    // A new external or internal wall; its search mark.
    int AddExternalData(const QPoint& StartP, const QPoint& EndP, int CurrFloor, const QString& WallType,
                        const QString& SystemPath, const QString& DataBaseSystemPath,
                        const QString& OrigionalDataBaseSystemPath, const QString& WallOrientation,
                        bool CheckIfClose);
    int AddInternalData(const QPoint& StartP, const QPoint& EndP, int CurrFloor, const QString& WallType,
                        const QString& SystemPath, const QString& DataBaseSystemPath,
                        const QString& OrigionalDataBaseSystemPath, const QString& WallOrientation);
    // A construction line, a floor-sheeting area (its search mark) and a
    // joist area (its search mark) added with the job's mark counter. The
    // joist area takes copies of the two default records and whether the
    // floor is a sub-floor plan.
    void AddConstructionData(const QPoint& StartP, const QPoint& EndP, int CurrFloor);
    int AddSheetingData(const QStringList& List, int CurrFloor);
    int AddNewJoistArea(int CurrFloor, const QStringList& JoistExtents, const TDefaultJoistData& DefaultJoistData,
                        const TTimberPropertiesRecord& DefaultMaterial);
    // A segment of the floor's sub-floor building outline, the job's last
    // mark giving its search mark; with DefaultData and client data it
    // takes the client's default external sub-floor data. True when the
    // outline now closes.
    bool AddSubFloorExternalData(MaterialCodeTypeSet mct, const QPoint& StartP, const QPoint& EndP, int CurrFloor,
                                 int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                                 const QString& WallType, const QString& SystemPath,
                                 const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                 bool DefaultData, const TLumoraClientdata* LumoraClientData);
    // A new sub-floor internal bearer from StartP to EndP: its search mark in
    // LineMark, and it becomes the current internal-bearer record. The
    // stock-length values are not used. False when it could not be made.
    bool AddSubFloorInternalBearerData(const QPoint& StartP, const QPoint& EndP, int CurrFloor,
                                       int ClientDataOverrideMaximumStockLength,
                                       bool ClientDataUseMaximumStockLengths, int& LineMark);

    // Plan extents, scale and screen conversion. Screen Y runs down and is
    // mirrored about 2 x YCentre; OffsetDist is the margin round the plan.
    void PutExtentXY_(int X, int Y, int MinX_, int MinY_);
    int GetExtentX() const { return ExtentX; }
    int GetExtentY() const { return ExtentY; }
    int GetMinX() const { return MinX; }
    int GetMinY() const { return MinY; }
    // The text offsets the screen-coordinate recalculation widens the view's
    // screen offsets by.
    int GetOffSetFromTextX() const { return OffSetFromTextX; }
    int GetOffSetFromTextY() const { return OffSetFromTextY; }
    // The box (mm) of the leader texts as last drawn, from RecalcExtents_
    // with IncludeText; all 0 when no text was drawn.
    int GetTextMinX() const { return TextMinX; }
    int GetTextMinY() const { return TextMinY; }
    int GetTextMaxX() const { return TextMaxX; }
    int GetTextMaxY() const { return TextMaxY; }
    // Scale, centre line and margin for a view Hid high and Wid wide; a
    // Wid of 0 sets the scale to Hid directly.
    void CacScale(double Hid, double Wid, double OfDist);
    void SetDXFScale(const TRect& CurrentViewRect, const TRect& DisplayRect, double DXFScale);
    double GetPlanScale() const { return PlanScale; }
    double GetScale() const { return PlanScale; }
    void PutPlanScale(double S) { PlanScale = S; }
    int GetYCentre() const { return YCentre; }
    int GetOffSetDist() const { return OffsetDist; }
    QPoint ConverttoScreen(const QPoint& Co_Ord, bool AddOffSet) const;
    QPoint ConverttoActual(const QPoint& Co_ord, bool AddOffSet, bool FlipY) const;
    int ConvertPointtoScreen(int Point) const;

    // Girder trusses.
    PGirderTrussData AddGirderTrussDataPtr(const QPoint& SPoint, const QPoint& EPoint, int CurrFloor, int LM,
                                           const QString& TL);
    bool SetGirderTrussdataToStart(int CurrFloor);
    bool SetNextGirderTrussData();
    bool SetGirderTrussData(int LineMark, int CurrFloor);
    PGirderTrussData GetGirderTrussDataPtr();
    QString GetGirderTrussTrussLabel() const;
    QPoint GetGirderTrussActualStartPoint() const;
    QPoint GetGirderTrussActualEndPoint() const;
    QPoint GetGirderTrussScreenStartPoint() const;
    QPoint GetGirderTrussScreenEndPoint() const;
    void PutGirderTrussTrussLabel(const QString& S);
    void PutGirderTrussActualStartPoint(const QPoint& S);
    void PutGirderTrussActualEndPoint(const QPoint& S);
    int CopyCurrentGirderTrussData(int CurrFloor, const TGirderTrussData& OldGirderTrussData);
    bool SearchForGirderTrussData(int X, int Y, int CurrFloor, int& LineMark, double& Dist);
    // True when a truss of that mark was removed.
    bool DeleteGirderTrussData(int LineMark, int CurrFloor);
    void DeleteAllGirderTrussData(int CurrFloor);
    void CopyGirderTrussPointers(const QList<TGirderTrussData>& StartPointer, int CurrentFloor);
    int AddGirderTruss(const QPoint& SPoint, const QPoint& EPoint, int CurrFloor, const QString& TL);

    // Dimension lines.
    void AddDimensionLinePtr(int LM, int CurrFloor);
    int AddDimensionLineData(const QPoint& SPoint, const QPoint& EPoint, const QPoint& LinePoint, int LMark,
                             int CurrFloor, TDimensionAlignment Align, const QStringList* Points);
    void CopyDimensionLinePointers(const QList<TDimensionLine>& StartPointer, int CurrentFloor);
    bool SetDimensionLineToStart(int CurrFloor);
    bool SetNextDimensionLine();
    bool SetDimensionLine(int LineMark, int CurrFloor);
    QPoint GetDimensionLineStartActual() const;
    QPoint GetDimensionLineEndActual() const;
    QPoint GetDimensionLineTextLineActual() const;
    QPoint GetDimensionLineStartScreen() const;
    QPoint GetDimensionLineEndScreen() const;
    QPoint GetDimensionLineTextLineScreen() const;
    TDimensionAlignment GetDimensionLineAlignment() const;
    bool GetDimensionLineShowOnJoistPlan() const;
    bool GetDimensionLineShowOnBeamPlan() const;
    QStringList* GetDimensionLinePointsActual();
    QStringList* GetDimensionLinePointsScreen();
    void GetDimensionLinePlotPoints(QPoint& P1, QPoint& P2, QPoint& P3, QPoint& P4) const;
    void PutDimensionLineShowOnJoistPlan(bool S);
    void PutDimensionLineShowOnBeamPlan(bool S);
    void PutDimensionLinePlotPoints(const QPoint& P1, const QPoint& P2, const QPoint& P3, const QPoint& P4);
    bool SearchForDimensionLineMatch(int X, int Y, int CurrFloor, int& LineMark);
    void DeleteDimensionLine(int LineMark, int CurrFloor);

    // Toilets.
    void AddToiletsPtr(int LM, int CurrFloor);
    int AddToiletsData(const QPoint& Point, int LMark, int CurrFloor);
    int CopyCurrentToiletToNew(int CurrFloor, const QPoint& NewPoint);
    bool SetToiletsToStart(int CurrFloor);
    bool SetNextToilets();
    bool SetToilets(int LineMark, int CurrFloor);
    void GetToiletsActual(QPoint& Point) const;
    void GetToiletsScreen(QPoint& Point) const;
    int GetToiletsDepth() const { return ToiletSize; }
    int GetToiletsWidth() const { return ToiletSize; }
    int GetToiletsSearchMark() const;
    PToilet GetToiletPtr();
    void PutToiletsActual(const QPoint& Point);
    bool SearchForToilet(int X, int Y, int CurrFloor, QPoint& StartP, int& LineMark, double& Dist);
    void CopyToiletPointers(const QList<TToilet>& StartPointer, int CurrentFloor);

    // Override order lengths, one record per material and floor.
    void AddOverRideOrderLengthPtr(int CurrFloor, const QString& Material);
    bool SetOverRideOrderLengthPtr(int CurrFloor, const QString& Material, bool CreateNew);
    bool SetOverRideOrderLengthtoStart(int CurrFloor);
    bool SetNextOverRideOrderLength();
    POverRideOrderLengthData GetOverRideOrderLengthPtr();
    QString GetOverRideMaterial() const;
    QStringList* GetGroupedOrderLength();
    void PutGroupedOrderLength(const QStringList& S);
    void DeleteOverRideOrderLengthPtr(int CurrFloor, const QString& Material);
    void CopyOverRideOrderLengthPointers(const QList<TOverRideOrderLengthData>& StartPointer, int CurrentFloor);

    // Posts.
    void AddPostsPtr(int LM, int CurrFloor);
    int AddPostsData(const QPoint& Point, const QString& M, int LMark, int CurrFloor, const QString& D,
                     const QString& NT, int Dep, int Wid);
    // A new post at NewPoint with the next free post mark and the
    // description, size and notes of the post under the cursor.
    void CopyCurrentPostToNew(int CurrFloor, const QPoint& NewPoint, const TTakeoffSystemdata& TakeoffSystemdata,
                              const QString& FPath, const QString& FName);
    bool SetPostsToStart(int CurrFloor);
    bool SetNextPosts();
    bool SetPosts(int LineMark, int CurrFloor);
    void GetPostsScreen(QPoint& Point) const;
    void GetPostsActual(QPoint& Point) const;
    QString GetPostsDescription() const;
    int GetPostsDepth() const;
    int GetPostsWidth() const;
    int GetPostsSearchMark() const;
    QString GetPostMark() const;
    PPosts GetPostPtr();
    void PutPostsActual(const QPoint& Point);
    QString GetPostsNotes(bool ConvertShortCutNotes, const QString& SystemPath) const;
    void ModifyPostsPtr(const QString& Mk, const QString& D, const QString& NT, int DepthStr, int WidthStr);
    void CopyPostPointers(const QList<TPosts>& StartPointer, int CurrentFloor);

    // Services.
    PServiceData AddServiceDataPtr(int CurrFloor, int LM);
    void AddNewServiceData(const QStringList& S, int CurrFloor);
    int CopyCurrentServiceData(int CurrFloor, const TServiceData& OldServiceData);
    bool SetServicedataToStart(int CurrFloor);
    bool SetNextServiceData();
    bool SetServiceData(int LineMark, int CurrFloor);
    QString GetServicedataServiceName() const;
    void PutServicedataServiceName(const QString& S);
    int GetServiceDepth() const;
    void PutServiceDepth(int S);
    int GetServiceType() const;
    void PutServiceType(int S);
    int GetServicePenetrationShape() const;
    void PutServicePenetrationShape(int S);
    bool GetServiceFlexible() const;
    void PutServiceFlexible(bool S);
    QString GetServicedataNotes() const;
    void PutServicedataNotes(const QString& S);
    int GetServiceServiceWidth() const;
    // Sets the width and rebuilds both pairs of outlines: on the plan at
    // half the width, on the screen at half the width times the scale.
    void PutServiceServiceWidth(int S);
    PServiceData GetServiceDataPtr();
    QStringList* GetServiceActualCo_Ord_CL();
    QStringList* GetServiceActualCo_ord_Left();
    QStringList* GetServiceActualCo_ord_Right();
    QStringList* GetServiceScreenCo_Ord();
    QStringList* GetServiceScreenLeft();
    QStringList* GetServiceScreenRight();
    void CopyServicePointers(const QList<TServiceData>& StartPointer, int CurrentFloor);

    // Order, saw-cut and cost data (TTakeoffDataOrder.cpp). Levels are
    // floors; I and Pos count from 0. A level or position outside the job
    // is ignored by a setter and gives an empty value from a getter.
    int GetNumberofItemsTOBeCutBySaw(int Level) const;
    // The level's saw list becomes I blank entries.
    void PutNumberOfItemsTOBeCutBySaw(int Level, int I);
    QString GetItemsTOBeCutBySawMark(int Level, int I) const;
    void PutItemsTOBeCutBySawMark(int Level, int I, const QString& S);
    TCutToType GetItemsTOBeCutBySawCutTo(int Level, int I) const;
    void PutItemsTOBeCutBySawCutTo(int Level, int I, TCutToType S);
    // The first entry of exactly that mark: true and its rule, else false
    // and Stock_Length.
    bool GetCurrentMarkCutBySaw_(const QString& Mark, int Level, TCutToType& CutTo) const;
    int GetNumberofBlockingItemsToBeCutBySaw() const { return int(BlockingItemsToBeCutBySaw.size()); }
    void PutNumberofBlockingItemsToBeCutBySaw(int S);
    QString GetBlockingItemsToBeCutBySawMaterial(int I) const;
    void PutBlockingItemsToBeCutBySawMaterial(int I, const QString& S);
    int GetBlockingItemsToBeCutBySawFloorLevel(int I) const;
    void PutBlockingItemsToBeCutBySawFloorLevel(int I, int S);
    QString GetBlockingItemsToBeCutBySawCutIntoLengthsOf(int I) const;
    void PutBlockingItemsToBeCutBySawCutIntoLengthsOf(int I, const QString& S);
    // Looks for Material, or Material + " " + LOSPString when that is not
    // empty: true and the first such entry's lengths, else false and "".
    bool GetCurrentMaterielBlockingItemsToBeCutBySaw(const QString& Material, const QString& LOSPString,
                                                     QString& CutIntoLengthsOfStr) const;
    int GetNumOrderScheduleCostIncrease(int Level) const;
    // Entry Pos; outside the list an empty label and zeros, the flags left
    // as they were.
    void GetOrderScheduleCostIncrease(int Pos, int Level, QString& Material_Label_, double& PercentageIncrease_,
                                      double& OverRideCost_, double& OverRideUnitCost_, bool& SuppliedByYard,
                                      bool& ItemCutBySaw_, bool& CutBySawSet_) const;
    // Updates the first entry labelled Material_Label_ + TreatmentLabel
    // (run together) with the same saw flag, or appends one; CutBySawSet
    // becomes true.
    void PutOrderScheduleCostIncrease(const QString& Material_Label_, const QString& TreatmentLabel, int Level_,
                                      double PercentageIncrease_, double OverRideCost_, double OverRideUnitCost_,
                                      bool SuppliedByYard, bool ItemCutBySaw_);
    void ClearOrderScheduleCostIncrease(int Level);
    // Zeroes the three values of every entry; labels and flags stay.
    void ClearOrderScheduleCostIncreaseComponentOnly(int Level);
    double GetOrderScheduleCost(int Level) const;
    double GetOrderScheduleShippingCost_(int Level) const;
    double GetOrderScheduleDiscountCost(int Level) const;
    void PutOrderScheduleCost(int Level, double S);
    void PutOrderScheduleShippingCost(int Level, double S);
    void PutOrderScheduleDiscountCost(int Level, double S);
    QString GetJoistSpacings(int Level) const;
    QString GetJoistSizes(int Level) const;
    void PutJoistSpacings(int Level, const QString& S);
    void PutJoistSizes(int Level, const QString& S);
    // The spacings and size texts of each floor's joist areas, each once
    // (compared without regard to case), kept with the job as its files
    // note them: the spacings in ascending order, the sizes in the order of
    // the areas. They follow from the joists alone, so refreshing them is
    // no change to the job.
    void StoreJoistSpacingsAndSizes(MaterialCodeTypeSet mct, const QString& SystemPath);
    // Spacings (whole-number texts) sorted ascending by value and joined by
    // ",", no blanks.
    static QString JoinSpacings(QStringList Spacings);
    double GetSawCutPercentageCostIncrease() const { return SawCutPercentageCostIncrease; }
    void PutSawCutPercentageCostIncrease(double S) { SawCutPercentageCostIncrease = S; }

    // Hanging brackets and web stiffening (TTakeoffDataBrackets.cpp).
    // Adds to Start2, the floor's bracket list, a bracket for every hung
    // member end (internal bearers, floor beams, lintels, joists) and
    // 1.2 lm of web stiffening for every stiffened rafter-cut I-joist end;
    // brackets of one name and fixing detail are merged into one record.
    // When Start2 was empty on entry and Start, the floor's member
    // schedule, has records, the brackets are appended to Start as well.
    void AddHangingBrackets(MaterialCodeTypeSet mct, QList<TSchedulePointer>& Start,
                            QList<TSchedulePointer>& Start2, int CurrFloor, int VanrUserID,
                            const QString& SystemPath, const QString& DataBaseSystemPath,
                            const QString& OrigionalDataBaseSystemPath, const QString& TimberCostProfile,
                            const QString& BracketCostProfile, const QString& FPath, const QString& FName,
                            bool ShowFileNotFoundError);
    // Whether the floor has an I-joist end with a rafter cut resting on a
    // bearing (a floor beam, lintel or joist end).
    bool RafterCutsToIJoistPresent(MaterialCodeTypeSet mct, const QString& SystemPath, int CurrFloor) const;

private:
    static constexpr int ToiletSize = 120;   // mm, both ways

    bool validFloor(int floor) const { return floor >= 1 && floor <= NumberOfFloors; }
    template <typename T>
    T* at(QList<T> TStartData::*list, const ListCursor& cursor);
    template <typename T>
    const T* at(QList<T> TStartData::*list, const ListCursor& cursor) const;
    template <typename T>
    bool cursorToStart(QList<T> TStartData::*list, ListCursor& cursor, int floor);
    template <typename T>
    bool cursorToNext(QList<T> TStartData::*list, ListCursor& cursor);
    template <typename T>
    bool cursorToMark(QList<T> TStartData::*list, ListCursor& cursor, int mark, int floor);
    void resetCursors();
    void defaultFloor(int floor);

    QStringList TakeoffDataMarkList;
    TTakeoffElementData ElementData;
    TDefaultLoads DefaultLoads;
    qint32 ExtentX = 1;
    qint32 ExtentY = 1;
    qint32 MinX = 0;
    qint32 MinY = 0;
    qint32 OffSetFromTextX = 0;
    qint32 OffSetFromTextY = 0;
    qint32 TextMinX = 0;
    qint32 TextMinY = 0;
    qint32 TextMaxX = 0;
    qint32 TextMaxY = 0;
    qint32 LastNumberOfFloors = 0;
    qint32 NumberOfFloors = 1;
    QList<qint32> MinNumNails;
    QStringList NailDescription;
    QStringList FloorLabel;
    QList<bool> FloorPlan;
    QList<bool> SubFloorPlan;
    QList<bool> TESSOROrderSent;
    double PlanScale = 0.0;
    qint32 YCentre = 0;
    qint32 OffsetDist = 0;
    QList<TStartData> StartData;
    ListCursor Posts;
    ListCursor Toilets;
    ListCursor ServiceData;
    ListCursor DimensionLine;
    ListCursor GirderTrussData;
    ListCursor OverRideOrderLengthData;
    QString LastJoistBracket;
    QString LastJoistDoubleBracket;
    QString LastBeamBracket;
    QList<bool> OrderSentToSaw;
    QStringList PickingSlipNumber;
    QList<TLevelItemsToBeCutBySaw> LevelItemsToBeCutBySaw;
    QList<TBlockingItemsToBeCutBySaw> BlockingItemsToBeCutBySaw;
    double SawCutPercentageCostIncrease = 0.0;
    QList<TEachLevelOrderScheduleCostIncrease> EachLevelOrderScheduleCostIncrease;
    TTakeOffdataVariables TakeOffdataVariables;
    QStringList DXFPlans;
    QList<QPoint> DXFPlanShift;
    QList<TSchedulePointer> StartMemberSchedule;
    bool PenetrationFound = false;
    bool LoadError = false;
    QString LoadErrorText;
    bool UpgradeJob = false;
    bool InitCutToLength = false;

    // Element families; walls, elements, sub-floor, joist areas and
    // sheeting join beside these.
    TTakeConstructData ConstructData;
    TTakeOffTextData TextData;
    TTakeJoistData JoistData;
    TSubFloorDataClass SubFloorData;
    TTakeoffSheetingData TakeoffSheetingData;
    TTakeoffWallData TakeoffWallData;
    QString WallSystemPath;
    QString WallDataBaseSystemPath;
    QString WallOrigionalDataBaseSystemPath;
    bool WallTypeShowerror = false;
    // The load in progress reads the values only: no skins, design data
    // or layouts are derived from them.
    bool ReadDataOnly = false;

    void writeFloorBlocks(TKXIniFile& ini, TKXWriter& w, TKXIniFile& tam, int f) const;
    void readFloorBlocks(const TKXIniFile& ini, TKXReader* r, int f);
    // The job being read, for the readers that look up its design-mark file.
    QString LoadFPath;
    QString LoadFName;

    // Member spans and bearing marks (TTakeoffMemberSpans.cpp).
public:
    // The families the member searches walk besides the root's own lists
    // (not owned); none installed means walls, sub-floor and joist areas
    // are missing and give no supports.
    void SetSupportFamilies(const TakeoffSupportFamilies* Families) { SupportFamilies = Families; }
    // The job's walls with the installed families.
    TakeoffJobSupports GetSupportFamilies() const;
    const TTakeConstructData& GetConstructData() const { return ConstructData; }

    // Support lines by search mark: the first owner of the floor that holds
    // the mark answers; both points are (0, 0) when none does.
    void GetLineMarkExternalScreen(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    void GetLineMarkInternalScreen(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    bool GetLineMarkExternalCavity1Screen(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    bool GetLineMarkExternalCavity2Screen(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    void GetLineMarkExternalActual(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    bool GetLineMarkInternalActual(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    bool GetLineMarkExternalCavity1Actual(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    bool GetLineMarkExternalCavity2Actual(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const;
    // "L", "R" or "C" of a wall, floor beam or lintel; "L" for anything else.
    QString GetLineMarkWallOrientation(int LineMark, int CurrentFloor) const;

    // The support under the member end EndPoint of the member from
    // CurrPoint, or -1; IntSkin and Parallel tell how the member meets it.
    int FindElementBearMark(const QPoint& CurrPoint, const QPoint& EndPoint, bool& IntSkin, bool& Parallel,
                            bool IgnoreSearchMarksGreaterThanCurrent, bool IgnoreConstructionLinesIfPossible,
                            int CurrMark, int CurrFloor, const QString& SystemPath) const;
    // The wall, floor beam or lintel along the joist-area edges from corner
    // StartCnt towards EndCnt; 0 when none.
    int FindJoistBearMark(const QStringList& CornerX, const QStringList& CornerY, int StartCnt, int EndCnt,
                          int CurrFloor, bool ReverseXY, bool& InternalSkin, const QString& SystemPath) const;
    // The span text of a member: its spans between the supports that cross
    // it, each followed by a blank, a cantilever negative. Every support
    // counts, however many there are.
    QString DetermineMemberSpan(MaterialCodeTypeSet mct, const QPoint& StartCo_ord, const QPoint& EndCo_ord,
                                bool SearchAll, bool SearchBeamByOthers, bool AddOHL, bool AddOHR, bool OSFL,
                                bool OSFR, bool LInSkin, bool RInSkin, bool LSP, bool RSP, bool SetJoistSpan,
                                bool AddBearing, bool CheckBeamsOnly, bool SetJoistSpans, bool AddAllSupportsToList,
                                bool DesignSpansOnly, int LBMark, int RBMark, int FBL, int FBR, int OHLL, int OHLR,
                                int ElementWidth, int CurrFloor, int CurrMark, int ElementDepth,
                                const QString& SystemPath, const QStringList* JoistBoundaryCornerX,
                                const QStringList* JoistBoundaryCornerY, QStringList* BearMarkList, double Pitch,
                                bool& FlipSpan, bool ModifyLengthByPitch, int& MinInternalBearingLength,
                                QString& SupportingMemberSearchMarks, int SpecBearLengthLeft,
                                int SpecBearLengthRight) const;
    // True when a designed floor beam, a lintel or a joist area of the
    // floor names the line among its supports; their search marks and
    // marks, each followed by a blank, go to the two texts.
    bool LineSupportsaStructuralelement(int CurrLineMark, int CurrFloor, QString& MembersSupportedList,
                                        QString& MembersSuportedMarkList) const;

    // The timber tables the element readers use (set by Init).
    void PutMaterialCodeType(MaterialCodeTypeSet mct) { ElementMct = mct; }

    // Plan search and screen coordinates (TTakeoffPlanSearch.cpp).
    // Screen points of every object of one floor (and the walls of the
    // floor above) at the given scroll offsets.
    void CalcScreenCoordinate_(MaterialCodeTypeSet mct, int ScreenOffSetX, int ScreenOffSetY, int CurrFloor,
                               const QString& SystemPath);
    // The nearest point within 20 screen units, or with List every
    // candidate listed; AltFloorSerachNum > 0 also offers that floor.
    bool SearchForPoint(int X, int Y, int CurrFloor, int AltFloorSerachNum, bool SnapInternalLines,
                        bool SearchCavityLines, QPoint& CurrActualPoint, QPoint& CurrScreenPoint,
                        QStringList* List);
    bool SearchForLine(int X, int Y, int CurrFloor, int AltFloorSerachNum, QPoint& StartP1, QPoint& EndP1,
                       QPoint& StartP2, QPoint& EndP2, int& LineMark, bool& IntSkin, double& Dist);
    // Any object of the floor under (X, Y); LineMark -1 when none.
    bool SearchForLineMatch(int X, int Y, int CurrFloor, int& LineMark);
    bool SearchForPost(int X, int Y, int CurrFloor, QPoint& StartP, int& LineMark, double& Dist);
    bool SearchForServiceData(int X, int Y, int CurrFloor, int& LineMark);
    void SetElementSearches(const TakeoffElementSearches* Searches) { ElementSearches = Searches; }

    // Plan edits (TTakeoffPlanEdits.cpp).
    // The plan box of one floor, or of every floor for 0, with the leader
    // texts' box when IncludeText.
    void RecalcExtents_(int FloorNo, bool IncludeText);
    bool DeleteFloorSheetArea(int CurrentFloor, int SMark);
    // About the middle of the extents, across Y (AboutXXAxis) or across X.
    void MirrorImage(MaterialCodeTypeSet mct, int CurrFloor, int ClientDataOverrideMaximumStockLength,
                     bool AboutXXAxis, bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                     const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath);
    // About (MinX, MinY) by whole degrees.
    void RotateImage(MaterialCodeTypeSet mct, int CurrFloor, int RotateAngle, int ClientDataOverrideMaximumStockLength,
                     bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                     const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath);
    // Deletes the object of that search mark from the floor; true when one
    // was deleted. A line bounding a joist area, or a joist area under
    // floor sheets, is refused with a message; with CheckForSupport a line
    // carrying members is deleted only when the user agrees, and those
    // members are marked for a new design. The member marks of deleted
    // members leave the design-mark file FPath + FName. ChangeExtents is
    // set when the extents were recomputed, ServiceDeleted when a service
    // went. The client and suite settings (either may be none) give the
    // cost profile of the schedule entries rebuilt.
    bool DeleteLine(int LineMark, int CurrFloor, const QString& FPath, const QString& FName, bool CheckForSupport,
                    bool CheckIfFormsPartOfJoistBoundary, bool& ChangeExtents, const QString& SystemPath,
                    const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                    TLumoraClientdata* LumoraClientdata, TLumoraSystemData* LumoraSystemData,
                    bool& ServiceDeleted);
    // Gives the object CurrentLineMark the creation number NewLineMark:
    // over every floor, marks below NewLineMark stay, CurrentLineMark
    // becomes NewLineMark and every other mark rises by one. Every object
    // that carries a search mark is renumbered and every reference to one
    // (supports, boundaries, bear marks, setout and blocking lines, sheeting
    // areas, schedule entries) follows; LastMark rises to the highest mark.
    // Nothing changes when a mark would pass the largest value a mark holds.
    void ChangeCreationNumber(int CurrentLineMark, int NewLineMark);

private:
    // The members DeleteLine found on a line: not OK, schedule entries rebuilt.
    void markSupportedMembers(const QString& Supported, int CurrFloor, const QString& FPath, const QString& FName,
                              const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                              const QString& SystemPath, TLumoraClientdata* LumoraClientdata,
                              TLumoraSystemData* LumoraSystemData);
    const TakeoffSupportFamilies* SupportFamilies = nullptr;
    const TakeoffElementSearches* ElementSearches = nullptr;
    MaterialCodeTypeSet ElementMct = mct_Australia;

    // Finishing a job that was read (TTakeoffDataFinish.cpp).
public:
    // The work done once the job's files are read: the end-blocking
    // upgrade, the autosave files removed, layouts, the mark list, the
    // updated-timber check, the schedule rebuild and the size warning.
    void FinishLoad(const QString& FPath, const QString& FName, const QString& SystemPath,
                    const TakeoffLoadFinish& Finish);
    // Replaces floor CurrFloor by copies of the chosen kinds of FromFloor.
    // False, changing nothing, unless both are floors of the job and differ.
    bool CopyFloorData(int CurrFloor, int FromFloor, int ClientDataOverrideMaximumStockLength,
                       const QString& SystemPath, const QString& DataBaseSystemPath,
                       const QString& OrigionalDataBaseSystemPath, const QString& FPath, const QString& FName,
                       const TTakeoffSystemdata& TakeoffSystemdata, const TakeoffFloorCopyKinds& Kinds,
                       bool ClientDataUseMaximumStockLengths, const TakeoffOutputContext& Context);

    // Adding a floor beam or lintel drawn on the plan with the job's mark
    // counter (TTakeoffElementEdits.cpp); returns its search mark.
    int AddFloorBeamData(MaterialCodeTypeSet mct, const QString& Mark, const QPoint& StartP, const QPoint& EndP,
                         const QString& Description, const QString& Notes, const QString& Material,
                         const QString& Depth, const QString& Width, const QString& Grade,
                         const QString& GlueLamFinishGrade, const QString& WO, const QString& SystemPath,
                         int CurrFloor, int LineMark_, bool Design, bool DefaultData,
                         const TDefaultFloorBeamData& DefaultFloorBeamData);
    int AddLintelsData(MaterialCodeTypeSet mct, const QString& Mark, const QPoint& StartP, const QPoint& EndP,
                       const QString& Description, const QString& Notes, const QString& Material,
                       const QString& Depth, const QString& Width, const QString& Grade,
                       const QString& GlueLamFinishGrade, const QString& WO, const QString& SystemPath,
                       int CurrFloor, bool DefaultData, const TDefaultFloorBeamData& DefaultFloorBeamData);

private:
    bool ReadJobFiles(const QString& FPath, const QString& FName, const QString& SystemPath,
                      const TLumoraSystemData* LumoraSystemData, int Hid, int Wid, int ScreenOffsetDist,
                      bool AskForAutoSave);
};

// The point and line searches of the floor beams and lintels, reached
// through this seam; none installed means they are missing and the plan
// searches meet no beam or lintel.
class TakeoffElementSearches {
public:
    virtual ~TakeoffElementSearches() = default;
    virtual bool SearchElementForPointMatch(const TTakeoffElementData& Elements, int X, int Y, int OffsetDist,
                                            int CurrFloor, bool SnapInternalLines, double& Dist,
                                            QPoint& CurrActualPoint, QPoint& CurrScreenPoint, QStringList* List,
                                            bool IsFloorPlan) const = 0;
    virtual bool SearchElementForLineMatch(const TTakeoffElementData& Elements, int X, int Y, int CurrFloor,
                                           double& Dist, QPoint& StartP1, QPoint& StartP2, QPoint& EndP1,
                                           QPoint& EndP2, int& LineMark, bool& IntSkin) const = 0;
};
