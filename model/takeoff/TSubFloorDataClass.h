#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <vector>

class TKXIniFile;
class TKXReader;
class TKXWriter;
class TLumoraClientdata;
class TTakeoffData;
class TTakeoffSystemdata;
struct TSupportLines;

// One segment of a sub-floor's outline (the outer face of a boundary wall),
// with the bearer or IG wall beam laid along it and its wall faces. Points
// are plan millimetres unless named screen.
struct TSubExternalBoundary {
    QPoint ActualStartPoint;
    QPoint ActualEndPoint;
    bool IGWallBeam = false;
    bool UseIGPiers = false;
    bool ReverseIGBeam = false;
    bool IGIs2StoreyBuilding = false;
    qint32 SearchMark = 0;
    qint32 MaxPierSpacing = 0;
    bool PlaceBearerAlongBoundary = false;
    bool ShowOnJoistPlan = false;
    bool EquallySpacePiers = false;
    QString ModelMark;
    QString Mark;
    QString Material;
    QString Depth;
    QString Width;
    QString Grade_;
    QString GlueLamFinishGrade;
    qint32 NumberOf = 0;
    bool LOSPTreated = false;
    qint32 TreatmentClass = 0;
    quint8 StructuralCategory = 0;
    QString Description;
    QString Notes;
    QString WallType;
    bool MemberOK = false;
    qint32 ExtSkin = 0;
    qint32 Cavity = 0;
    qint32 IntSkin = 0;
    QPoint BearerStartPoint;
    QPoint BearerEndPoint;
    QPoint BearerLeftStart_;
    QPoint BearerLeftEnd;
    QPoint BearerRightStart;
    QPoint BearerRightEnd;
    QPoint BeamInternalPoint;
    qint32 BearerWidth = 0;
    qint32 ActualPierSpacing = 0;
    qint32 FootingType = 0;
    QPoint StartPlotPoint;
    QPoint EndPlotPoint;
    QPoint StartInt;
    QPoint EndInt;
    QPoint StartControlPoint;
    QPoint EndControlPoint;
    QPoint StartCavity1;
    QPoint EndCavity1;
    QPoint StartCavity2;
    QPoint EndCavity2;
    QPoint StartPointScreen;
    QPoint EndPointScreen;
    QPoint StartIntScreen;
    QPoint EndIntScreen;
    QPoint StartCavity1Screen;
    QPoint EndCavity1Screen;
    QPoint StartCavity2Screen;
    QPoint EndCavity2Screen;
    QString WallOrientation;
    QString SupportingPierString;
    QStringList DesignSpanStr1;
    QStringList BearerLeftStartScreenList;
    QStringList BearerLeftEndScreenList;
    QStringList BearerRightStartScreenList;
    QStringList BearerRightEndScreenList;
    double OverRideOrderLength = 0.0;
    bool UseOverRideOrderLength = false;
    // One label per design piece, entry 0 for piece 1; grows with the pieces.
    QList<TLabelPositionRecord> LabelPositionRecord;
    bool ReverseStumpLayout = false;
    bool LocalMaximumOrderLengthSet = false;
    bool UseMaximumOrderLength_ = false;
};
using PSubExternalBoundary = TSubExternalBoundary*;

// One internal bearer of a sub-floor.
struct TInternalBearerRecord {
    QPoint StartControlPoint;
    QPoint EndControlPoint;
    qint32 SearchMark = 0;
    qint32 MaxPierSpacing = 0;
    bool UseIGPiers = false;
    QString ModelMark;
    QString Mark;
    QString Description;
    QString Notes;
    QString Material;
    QString Depth;
    QString Width;
    QString Grade_;
    QString GlueLamFinishGrade;
    qint32 NumberOf = 0;
    bool LOSPTreated = false;
    bool ShowOnJoistPlan = false;
    qint32 TreatmentClass = 0;
    quint8 StructuralCategory = 0;
    // 0 butting into a supporting bearer, 1 half bearing, 2 full bearing,
    // 3 a specific bearing length.
    qint32 FullBearingStart = 0;
    qint32 FullBearingEnd = 0;
    qint32 SpecificBearingLengthStart = 0;
    qint32 SpecificBearingLengthEnd = 0;
    qint32 OHLengthStart = 0;
    qint32 OHLengthEnd = 0;
    bool OHOutSideStart = false;
    bool OHOutSideEnd = false;
    // The drawn line is 0 the centre line, 1 the left face, 2 the right face.
    qint32 DrawnLineReferencePoint = 0;
    bool PlacePierAtStart = false;
    bool PlacePierAtEnd = false;
    bool StartSupportParallel = false;
    bool EndSupportParallel = false;
    bool EquallySpacePiers = false;
    QString StartBracketName;
    QString EndBracketName;
    QString StartBracketByOthers;
    QString EndBracketsByOthers;
    bool StartSupplyBracket = false;
    bool EndSupplyBracket = false;
    qint32 StartBracketFixingDetail = 0;
    qint32 EndBracketFixingDetail = 0;
    bool StartConnectionsByOthers = false;
    bool EndConnectionsByOthers = false;
    TConnectionsByOthers StartConnectionsByOthersType = EngineeringSpecification;
    TConnectionsByOthers EndConnectionsByOthersType = EngineeringSpecification;
    QString StartConnectionsByOthersDescription;
    QString EndConnectionsByOthersDescription;
    bool SpareBool1 = false;
    bool SpareBool2 = false;
    bool MemberOK_ = false;
    QPoint StartPointLeft;
    QPoint StartPointRight;
    QPoint StartPointCenter;
    QPoint EndPointLeft;
    QPoint EndPointRight;
    QPoint EndPointCenter;
    qint32 StartBearMark = 0;
    qint32 EndBearMark = 0;
    qint32 ActualPierSpacing = 0;
    qint32 FootingType = 0;
    bool StartBearOntoBearer = false;
    bool EndBearOntoBearer = false;
    QString BearerSpanStr;
    QString SupportingPierString_;
    QStringList DesignSpanStr;
    QStringList BearerLeftStartScreenList;
    QStringList BearerLeftEndScreenList;
    QStringList BearerRightStartScreenList;
    QStringList BearerRightEndScreenList;
    double OverRideOrderLength = 0.0;
    bool UseOverRideOrderLength = false;
    QList<TLabelPositionRecord> LabelPositionRecord;
    bool ReverseStumpLayout = false;
    bool LocalMaximumOrderLengthSet = false;
    bool UseMaximumOrderLength_ = false;
};
using PInternalBearerRecord = TInternalBearerRecord*;

// One pier (stump). SupportingReactionStr lists the members it carries,
// blank-separated: "E,<mark>" where it is an end support of the member,
// "I,<mark>" where it is an intermediate one.
struct TPierData {
    QPoint Location;
    QPoint ScreenRect1;
    QPoint ScreenRect2;
    bool IGWallPier = false;
    qint32 Depth = 0;
    qint32 Width = 0;
    qint32 PierSearchMark = 0;
    QString SupportingReactionStr;
    qint32 FootingType = 0;
};
using PPierData = TPierData*;

struct TIGBeamData {
    QPoint BeamStart;
    QPoint BeamEnd;
    QPoint BeamStartScreen;
    QPoint BeamEndScreen;
    QPoint BeamInternalPoint;
    QString Mark;
    QString IGBeamWallOrientation;
};
using PIGBeamData = TIGBeamData*;

using TSubExternalBoundaryList = std::list<TSubExternalBoundary>;
using TInternalBearerList = std::list<TInternalBearerRecord>;
using TPierList = std::list<TPierData>;
using TIGBeamList = std::list<TIGBeamData>;

// The four lists of one floor, in insertion order.
struct TStartSubFloorData {
    TSubExternalBoundaryList StartExternalBoundary;
    TInternalBearerList StartInternalBearerRecord;
    TPierList StartPierData;
    TIGBeamList StartIGBeamData;
};

// What the sub-floor asks of the rest of the job beyond its own lists: the
// member found under a bearer end and the line of any member. The defaults
// ask the job's member searches; without a job there is none to find.
class SubFloorServices {
public:
    virtual ~SubFloorServices() = default;
    // The search mark of the member under the end P1 of the line P1-P2
    // (direction Angle, degrees), other than SearchMark; -1 when none.
    virtual int FindClosestElementToPoint(const TTakeoffData* PTOD, int CurrFloor, int SearchMark, const QPoint& P1,
                                          const QPoint& P2, double Angle, bool IgnoreGreater,
                                          bool IgnoreConstructionLines, bool) const;
    // The external line of any member of the job; false when unknown.
    virtual bool GetLineMarkExternalActual(const TTakeoffData* PTOD, int LineMark, int CurrFloor, QPoint& Start,
                                           QPoint& End) const;
};

// The sub-floors of a job: per floor the boundary segments, internal
// bearers, piers and IG beams, with one cursor per list. Records stay where
// they are while others are added, so a record pointer holds until its
// record is freed. PTOD is the job root (screen conversion, marks, floors).
class TSubFloorDataClass {
    template <typename List>
    struct Cursor {
        List* list = nullptr;
        typename List::iterator it;
        typename List::value_type* record() const { return list && it != list->end() ? &*it : nullptr; }
    };

public:
    TSubFloorDataClass();

    // The job's links for services beyond the sub-floor; null restores the
    // defaults. The object must outlive this one.
    void setServices(const SubFloorServices* services);
    const SubFloorServices& services() const { return *Services; }

    void SetArraySizes(int LastNumberOfFloors, int NumberOfFloors);
    int floors() const { return static_cast<int>(StartSubFloorData.size()) - 1; }
    void DisposeCurrentFloor(int CurrFloor, const QString& FPath, const QString& FName, bool DeleteFromDesignFile,
                             bool DisposeExternal, bool DisposeInternal);
    void CopyFromClass(const TSubFloorDataClass& CopyFromSubFloorData, int NumberOfFloors);

    // Cursors.
    bool SetSubExternalBoundaryToStart(int CurrFloor);
    bool SetNextSubExternalBoundary();
    PSubExternalBoundary GetSubExternalBoundaryPtr() const { return ExternalBoundary.record(); }
    bool SetSubExternalBoundary(int LineMark, int CurrFloor);
    bool SetSubExternalBoundarySearchMark(int SearchMark, int CurrFloor);
    bool SetSubExternalBoundaryMark(const QString& SearchMark, int CurrFloor);
    void PutSubExternalBoundaryRecord(const TSubExternalBoundary& S);
    bool SetInternalBearerRecordToStart(int CurrFloor);
    bool SetNextInternalBearerRecord();
    PInternalBearerRecord GetInternalBearerRecordPtr() const { return InternalBearerRecord.record(); }
    bool SetInternalBearerRecord(int LineMark, int CurrFloor);
    bool SetInternalBearerRecordSearchMark(int SearchMark, int CurrFloor);
    bool SetInternalBearerRecordMark(const QString& SearchMark, int CurrFloor);
    void PutInternalBearerRecord(const TInternalBearerRecord& S);
    bool SetPierDataToStart(int CurrFloor);
    bool SetNextPierData();
    PPierData GetPierDataPtr() const { return PierData.record(); }
    bool SetPierData(int SMArk, int CurrFloor);
    bool SetIGBeamDataToStart(int CurrFloor);
    bool SetNextIGBeamData();
    PIGBeamData GetIGBeamDataPtr() const { return IGBeamData.record(); }

    const TStartSubFloorData* floorLists(int CurrFloor) const;
    TStartSubFloorData* floorLists(int CurrFloor);

    // Boundary segments.
    bool AddSubExternalData(MaterialCodeTypeSet mct, const QPoint& StartP, const QPoint& EndP, int& LastMark,
                            int& NewMark, int CurrFloor, int ClientDataOverrideMaximumStockLength,
                            bool ClientDataUseMaximumStockLengths, const QString& CurrWallType,
                            const QString& SystemPath, const QString& DataBaseSystemPath,
                            const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD, bool DefaultData,
                            const TLumoraClientdata* LumoraClientData);
    bool SubExternalBoundaryCloses(int CurrFloor);
    void PlaceSubExternalIntoOrder(MaterialCodeTypeSet mct, int CurrFloor, int ClientDataOverrideMaximumStockLength,
                                   bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                                   const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                   TTakeoffData* PTOD);
    bool SetSubExternalBoundaryLastInList(int LineMark, int CurrFloor, int& LastLineMark);
    QPoint GetSubExternalBoundaryLastPoint(int CurrFloor, QPoint& LastPointScreen) const;
    void SubExternalBoundaryModifyPoint(int CurrFloor, int LineMark, bool ModifyStartPoint, const QPoint& OffSet);
    QString GetSubFloorPointLineMarks(int CurrFloor, const QPoint& Point) const;
    bool DeleteExternalBoundary(int LineMark, int CurrFloor, QString& DeleteMark);

    // Internal bearers.
    bool AddInternalBearerRecord(const QPoint& StartP, const QPoint& EndP, int& LastMark, int& LineMark,
                                 int CurrFloor);
    bool DeleteInternalBearerRecord(int LineMark, int CurrFloor, QString& DeleteMark);

    // Marks.
    void GetAllMarks(QStringList& AllMarkList, int CurrFloor) const;
    int GetMarkSearchMark(const QString& MarkToFind, int CurrFloor, int& Floor) const;
    // Whether a member of the floor has that mark (exact): an internal
    // bearer, or a boundary segment with a bearer along it; with a list,
    // every boundary and bearer mark of the floor is appended to it.
    bool markInUse(const QString& Mark, int CurrFloor, QStringList* ExistingMarkList) const;
    // The boundary segments and internal bearers of a floor as the job's
    // member searches read supports.
    QList<TSupportLines> boundaryLines(int CurrFloor) const;
    QList<TSupportLines> bearerLines(int CurrFloor) const;

    // Copies and transforms.
    int CopySubFloorExternalData(MaterialCodeTypeSet mct, int CurrFloor, int ClientDataOverrideMaximumStockLength,
                                 bool ClientDataUseMaximumStockLengths, int& LastMark, const QString& SystemPath,
                                 const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                 const QString& FPath, const QString& FName, TTakeoffData* PTOD,
                                 const TTakeoffSystemdata& TakeoffSystemdata,
                                 const TSubExternalBoundary& FromExternalBoundary);
    int CopySubFloorBearerData(MaterialCodeTypeSet mct, int CurrFloor, int& LastMark, const QString& SystemPath,
                               const QString& FPath, const QString& FName, TTakeoffData* PTOD,
                               const TTakeoffSystemdata& TakeoffSystemdata,
                               const TInternalBearerRecord& FromInternalBearerRecord);
    void CopyAllSubFloorData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor,
                             int ClientDataOverrideMaximumStockLength, int& LastMark, const QString& SystemPath,
                             const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                             const QString& FPath, const QString& FName, TTakeoffData* PTOD, bool CopyBoundary,
                             bool CopyBearers, bool ClientDataUseMaximumStockLengths, QStringList& CopySearchMarkList,
                             const TTakeoffSystemdata& TakeoffSystemdata);
    void MirrorSubFloorImage(MaterialCodeTypeSet mct, int CurrFloor, int MirrorLine,
                             int ClientDataOverrideMaximumStockLength, bool AboutXXAxis,
                             bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                             const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                             TTakeoffData* PTOD);
    void RotateImage(MaterialCodeTypeSet mct, int CurrFloor, int RotateAngle, int ClientDataOverrideMaximumStockLength,
                     bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                     const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                     TTakeoffData* PTOD, const QPoint& RotateByPoint);
    // The length in metres cut down to a tenth, one decimal: 4850 "4.8".
    static QString SetIGBeamLengthStr(int Length);

    // Piers: a pier at P, or the entry added to the one already standing
    // there; the pier's search mark.
    int addPier(int CurrFloor, const QPoint& P, bool IGWallPier, const QString& Entry);
    bool DisposePierDataNumber(int CurrFloor, int PierSearchMark);
    void DisposePierData(int CurrFloor);
    void DisposeIGBeamData(int CurrFloor);

    // Layout of a floor (TSubFloorDataClassLayout.cpp). MarkToCalculate -1
    // lays out every member, else the one member of that search mark.
    void DetermineSubFloorLayOut(MaterialCodeTypeSet mct, int CurrentFloor, int MarkToCalculate,
                                 int ClientDataOverRideOrderLength, bool SetWallCavities, bool SetExternalBearers,
                                 bool SetInternalBearers, bool ClientDataUseMaximumStockLengths,
                                 const QString& SystemPath, const QString& DataBaseSystemPath,
                                 const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD,
                                 bool ShowError);
    // Footing types of the piers (all, or those of one member) from the
    // design reactions of the members they carry.
    void DetermineFootingType(MaterialCodeTypeSet mct, int CurrentFloor, int SearchMark, const QString& FPath,
                              const QString& FName);
    // 0 -> 6; up to 4.5, 9, 12, 18, 22 kN -> 1..5; above -> 6.
    static int SetFootType(double R);
    // Splits a member's spans into pieces that each fit a stock length. The
    // stock and order lengths come through the two functions (millimetres).
    struct PieceTimber {
        bool LocalMaximumOrderLengthSet = false;
        bool UseMaximumOrderLength_ = false;
    };
    static void DetermineDesignSpanStrings(QStringList& Pieces, const QString& SpanList, const PieceTimber& Timber,
                                           int ClientDataOverRideOrderLength, bool ClientDataUseMaximumStockLengths,
                                           int MaximumStockLength, const std::function<int(int)>& OrderLength);

    // What the job root loads the sub-floor with: the job's material code,
    // stock-length settings and folders, set by whoever opens the job.
    struct JobSettings {
        MaterialCodeTypeSet mct = mct_Australia;
        int ClientDataOverrideMaximumStockLength = 0;
        bool ClientDataUseMaximumStockLengths = false;
        QString SystemPath;
        QString DataBaseSystemPath;
        QString OrigionalDataBaseSystemPath;
        QString FPath;
        QString FName;
        bool ShowError = false;
        bool LoadDataOnly = false;
    };
    JobSettings& jobSettings() { return Settings; }
    const JobSettings& jobSettings() const { return Settings; }

    // Job files (TSubFloorDataClassFiles.cpp). Stream read errors propagate
    // (TKXReadError) to the job's loader.
    void Save(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, int CurrFloor, bool SubFloorPlan) const;
    void Load(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, int& LastMark, int CurrFloor,
              int ClientDataOverrideMaximumStockLength, const QString& SystemPath, const QString& DataBaseSystemPath,
              const QString& OrigionalDataBaseSystemPath, const QString& FPath, const QString& FName,
              const TTakeoffData* PTOD, bool SubFloorPlan, bool ClientDataUseMaximumStockLengths, bool ShowError,
              bool LoadDataOnly, QStringList& TakeoffDataMarkList);
    static QString externalDataText(const TSubExternalBoundary& s);
    static QString internalDataText(const TInternalBearerRecord& b);
    void SetExternalData(MaterialCodeTypeSet mct, const QString& Data, const QString& Notes, bool TwoStorey,
                         int& LastMark, int CurrFloor, const QString& SystemPath, const QString& FPath,
                         const QString& FName, QStringList& TakeoffDataMarkList);
    void SetInternaldata(MaterialCodeTypeSet mct, const QString& Data, const QString& Notes, int& LastMark,
                         int CurrFloor, const QString& SystemPath, const QString& FPath, const QString& FName,
                         QStringList& TakeoffDataMarkList);

    // Screen points and picks (TSubFloorDataClassScreen.cpp).
    void CalcScreenCoordinates(MaterialCodeTypeSet mct, int OffSetX, int OffSetY, int CurrFloor,
                               const TTakeoffData* PTOD, const QString& SystemPath);
    bool SearchSubWallForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, bool SnapInternalLines,
                                    bool SearchCavityLines, double& Dist, QPoint& CurrActualPoint,
                                    QPoint& CurrScreenPoint, QStringList* List) const;
    bool SearchPierForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, double& Dist, QPoint& CurrActualPoint,
                                 QPoint& CurrScreenPoint, QStringList* List) const;
    bool SearchSubWallForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1, QPoint& StartP2,
                                   QPoint& EndP1, QPoint& EndP2, int& LineMark, bool& IntSkin) const;
    bool SearchInternalBearerForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, double& Dist,
                                           QPoint& CurrActualPoint, QPoint& CurrScreenPoint) const;
    bool SearchInternalBearerForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1,
                                          QPoint& StartP2, QPoint& EndP1, QPoint& EndP2, int& LineMark,
                                          bool& IntSkin) const;

    // New records with the creation defaults.
    static TSubExternalBoundary newExternalBoundary();
    static TInternalBearerRecord newInternalBearer();

private:
    bool validFloor(int floor) const { return floor >= 1 && floor < static_cast<int>(StartSubFloorData.size()); }
    template <typename List>
    bool toStart(List TStartSubFloorData::*kind, Cursor<List>& cursor, int floor);
    template <typename List>
    static bool toNext(Cursor<List>& cursor);
    void resetCursors();
    PSubExternalBoundary appendExternal(int CurrFloor, int SearchMark, int& LastMark);
    PInternalBearerRecord appendInternal(int CurrFloor, int SearchMark, int& LastMark);
    void layoutWholeFloor(MaterialCodeTypeSet mct, int CurrFloor, int ClientDataOverrideMaximumStockLength,
                          bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                          const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                          const TTakeoffData* PTOD);
    void transformFloor(int CurrFloor, const std::function<void(QPoint&)>& move);
    void layoutInternalBearer(MaterialCodeTypeSet mct, int CurrFloor, TInternalBearerRecord& b,
                              const QString& SystemPath, const TTakeoffData* PTOD);
    bool supportLine(const TTakeoffData* PTOD, int CurrFloor, int Mark, QPoint& Start, QPoint& End) const;
    void ModifyBearerEndSpan(int CurrFloor, int Mark, int Mode, const QPoint& O, QPoint& P) const;
    void StretchBearer(int CurrFloor, int Mark, QPoint& P, const QPoint& O) const;

    Cursor<TSubExternalBoundaryList> ExternalBoundary;
    Cursor<TInternalBearerList> InternalBearerRecord;
    Cursor<TPierList> PierData;
    Cursor<TIGBeamList> IGBeamData;
    std::vector<TStartSubFloorData> StartSubFloorData;
    const SubFloorServices* Services = nullptr;
    JobSettings Settings;
};
