#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class TKXIniFile;
class TKXReader;
class TKXWriter;
class TTakeoffData;

// Floor sheeting: the sheets (particleboard, plywood ...) laid over the
// joists of one or more joist areas of a floor. Plan points in mm, screen
// points in pixels, sheet sizes in mm, angles in degrees.

// An edge condition over a beam or lintel on which joists of the area bear.
struct TBoundaryConditions {
    qint32 ElementSearchMark = 0;
    bool PlaceSheetingOn = true;      // the sheets are laid over it
    bool SheetCoverFullWidth = true;  // else they stop at half its width

    friend bool operator==(const TBoundaryConditions&, const TBoundaryConditions&) = default;
};

// One support under an area: a joist, or a boundary beam or lintel.
struct TSheetingSupportList {
    QPoint LeftStartActual;
    QPoint LeftEndActual;
    QPoint RightStartActual;
    QPoint RightEndActual;
    QPoint CentreStartActual;
    QPoint CentreEndActual;
    QPoint LeftStartScreen;
    QPoint LeftEndScreen;
    QPoint RightStartScreen;
    QPoint RightEndScreen;
    QPoint CentreStartScreen;
    QPoint CentreEndScreen;
    bool IsBoundary = false;
    bool IsParallelToJoists = false;
    bool IsPerpendiculiar = false;
    bool CanInclude = false;
    bool Include = false;
    bool HalfBear = false;
    qint32 ElementSearchMark = -1;    // -1 for a joist
    bool ElementSupportingSheet = false;

    friend bool operator==(const TSheetingSupportList&, const TSheetingSupportList&) = default;
};
using PSheetingSupportList = TSheetingSupportList*;
using TSheetingSupportChain = QList<TSheetingSupportList>;

struct TSheetCo_Ordinates {
    QPoint BotLeft;
    QPoint BotRight;
    QPoint TopLeft;
    QPoint TopRight;
    QPoint SheetCenterPoint;

    friend bool operator==(const TSheetCo_Ordinates&, const TSheetCo_Ordinates&) = default;
};

// One laid sheet.
struct TLocatedSheetingMaterial {
    TSheetCo_Ordinates ActualRect;
    TSheetCo_Ordinates ScreenRect;
    QString Material;
    bool IsFullSheet = false;
    qint32 SheetCutNumber = 0;        // pieces with one number come from one sheet

    friend bool operator==(const TLocatedSheetingMaterial&, const TLocatedSheetingMaterial&) = default;
};
using TSheetingArray = QList<TLocatedSheetingMaterial>;

// One sheeting area.
struct TSheetingData {
    qint32 SearchMark = 0;
    QString JoistAreaMarks;           // "12 15 ": marks of the covered joist areas
    QString SheetingMaterial;
    bool UseOffCutsAlongNextRow = true;
    qint32 MinimumSheetWidth = 400;
    QPoint SetoutPoint;
    bool SetoutPointDefined = false;
    bool CalculateLayout = true;
    QList<TBoundaryConditions> BoundaryConditions;
    bool ManualSetNumberOfSheets = false;
    qint32 ManualNumberOfSheets = 0;
    TSheetingArray SheetingList;
    TSheetingSupportChain StartSheetingSupportList;

    friend bool operator==(const TSheetingData&, const TSheetingData&) = default;
};
using PSheetingData = TSheetingData*;

// The sheeting areas of every floor, one list per floor (index 1 ..
// number of floors; entry 0 stays empty), and one cursor. Accessors
// without a floor work on the cursor's area and do nothing (or give an
// empty value) when the cursor is empty. A record pointer handed out stays
// valid until its floor's list next changes.
class TTakeoffSheetingData {
public:
    void SetArraySizes(int LastNumberOfFloors, int NumberOfFloors);
    void Free();
    void CopyFromClass(const TTakeoffSheetingData& CopyFromTakeoffSheetingData, int NumberOfFloors);
    static void CopyPointer(const TSheetingData& FromPointer, TSheetingData& ToPointer);
    void CopyFloorSheetsToFloor(int FromFloor, int ToFloor, int& LastMark, const QStringList& CopySearchMarkList);
    bool DisposeSheetingData_(int CurrentFloor, int SMark);
    int GetLastSheetingMark(int LastMark, int CurrFloor) const;

    PSheetingData AddSheetingDataPtr(int CurrFloor, int Mark, int& LastMark);
    int AddSheetingArea(const QStringList& List, int& LastMark, int CurrFloor);

    bool SetSheetingAreaToStart(int CurrFloor);
    bool SetNextSheetingArea();
    bool SetSheetingArea(int SearchMark, int CurrFloor);
    PSheetingData GetSheetingData();
    int GetSheetingAreaNumber(int CurrFloor) const;
    int GetSheetingSearchMark() const;
    bool PointInSheetingArea(TTakeoffData& PTOD, int X, int Y, int CurrFloor, int& LineMark);
    QString ElementPartOfSheetingSupport(int LineMark, int CurrFloor) const;

    QString GetSheetingJoistAreaMarks() const;
    void PutSheetingJoistAreaMarks(const QString& S);
    QString GetSheetingSheetingMaterial() const;
    void PutSheetingSheetingMaterial(const QString& S);
    bool GetSheetingUseOffCutsAlongNextRow() const;
    void PutSheetingUseOffCutsAlongNextRow(bool S);
    int GetSheetingMinimumSheetWidth() const;
    void PutSheetingMinimumSheetWidth(int S);
    QPoint GetSheetingSetoutPoint() const;
    void PutSheetingSetoutPoint(const QPoint& S);
    bool GetSetoutPointDefined() const;
    void PutSetoutPointDefined(bool S);
    bool GetSheetingCalculateLayout() const;
    void PutSheetingCalculateLayout(bool S);
    bool GetManualSetNumberOfSheets() const;
    void PutManualSetNumberOfSheets(bool S);
    int GetManualNumberOfSheets() const;
    void PutManualNumberOfSheets(int S);
    const TSheetingSupportChain* GetStartSheetingSupportList() const;
    TSheetingArray GetSheetingList() const;
    void PutSheetingList(const TSheetingArray& S);
    bool GetResetSupportList(int CurrFloor) const;
    void PutResetSupportList(int CurrFloor, bool S);

    // Edge conditions of the cursor's area; a Get for an element without
    // one leaves a new condition (True, True) and answers True.
    bool GetBoundaryConditionsPlaceSheetingOn(int SM);
    bool GetBoundaryConditionsSheetCoverFullWidth(int SM);
    void PutBoundaryConditionsPlaceSheetingOn(int SM, bool S);
    void PutBoundaryConditionsSheetCoverFullWidth(int SM, bool S);

    // Appends a support to Start and returns it; with CheckIfElementExists
    // none when one with the same four face points is there already.
    static PSheetingSupportList AddSheetingSupportList(
        TSheetingSupportChain& Start, const QPoint& LStart, const QPoint& LEnd, const QPoint& RStart,
        const QPoint& REnd, const QPoint& LStartScreen, const QPoint& LEndScreen, const QPoint& RStartScreen,
        const QPoint& REndScreen, bool BoundaryElement, bool Include_, bool HalfBear_, bool IsParallelToJoists_,
        bool IsPerpendiculiar_, bool CanInclude_, int ElementSearchMark_, bool CheckIfElementExists);
    static void DisposeSheetingSupportList(TSheetingSupportChain& Start);
    void GenerateSheetingSupportList(TTakeoffData& PTOD, int CurrFloor, bool SetPointers);
    void LayoutFloorSheets(const QString& SystemPath, const QString& DataBaseSystemPath,
                           const QString& OrigionalDataBaseSystemPath, TTakeoffData& PTOD, int CurrFloor);
    void CalculateFloorSheetScreenCo_Ordinates(int OffSetX, int OffSetY, int CurrFloor, const TTakeoffData& PTOD);
    int CountNumberOfSheets() const;
    void MirrorFloorSheets(int CurrFloor, int MirrorLine, bool AboutXXAxis);
    void RotateFloorSheets(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint);

    // Stream read errors propagate (TKXReadError) to the job's loader.
    void Load(const TKXIniFile& S, TKXReader* Reader, int& LastMark, int CurrFloor);
    void Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor) const;
    // The two lines of an area as the job files hold them.
    static QString dataLine(const TSheetingData& P);
    static QString boundaryLine(const TSheetingData& P);

    // The first area of the floor that covers that joist area.
    const TSheetingData* joistAreaOwner(int CurrFloor, int Mark) const;
    // The joist area with that mark on the floor of the job; none when missing.
    static const TJoistData* joistArea(const TTakeoffData& PTOD, int CurrFloor, int Mark);

private:
    bool validFloor(int floor) const { return floor >= 1 && floor < StartSheetingData.size(); }
    TSheetingData* cursor();
    const TSheetingData* cursor() const;
    TBoundaryConditions& condition(TSheetingData& P, int SM);

    QList<QList<TSheetingData>> StartSheetingData{QList<TSheetingData>()};
    QList<bool> ResetSupportList{false};
    int cursorFloor = 0;
    int cursorIndex = -1;
    qint32 CurrOffSetX = 0;
    qint32 CurrOffSetY = 0;
};

// One row of the sheet material table.
struct TSheetingMaterialRecord {
    QString Name;
    qint32 Length = 0;   // mm
    qint32 Width = 0;    // mm
    qint32 Depth = 0;    // mm, the thickness
    QString ProductCode;

    friend bool operator==(const TSheetingMaterialRecord&, const TSheetingMaterialRecord&) = default;
};

// The sheet materials: the supplier's ("Sheeting Material Data.DTA" of the
// program folder) and the user's ("User Sheeting Material Data.DTA" of the
// data-base folder). Names are matched without regard to case.
class TDefaultSheetingData {
public:
    TDefaultSheetingData(const QString& SystemPath, const QString& DataBaseSystemPath,
                         const QString& OrigionalDataBaseSystemPath);
    // With Save, writes both files back first; false (after a message) when
    // a file could not be written.
    bool Free(const QString& SystemPath, const QString& DataBaseSystemPath,
              const QString& OrigionalDataBaseSystemPath, bool Save);

    void GetAllSheetingMaterial(QStringList& List, bool GetUserList) const;
    bool GetSheetingMaterialData(const QString& Material, int& Length, int& Width, int& Depth,
                                 QString& ProductCode_, bool& FromUserList) const;
    void PutSheetingMaterialData(const QString& Material, int Length_, int Width, int Depth,
                                 const QString& ProductCode_, bool AddToUserList);
    void RemoveMaterialFromList(const QString& Material);

    const QList<TSheetingMaterialRecord>& programMaterials() const { return ProgramSheetingMaterial; }
    const QList<TSheetingMaterialRecord>& userMaterials() const { return UserSheetingMaterial; }

private:
    QList<TSheetingMaterialRecord> ProgramSheetingMaterial;
    QList<TSheetingMaterialRecord> UserSheetingMaterial;
};

namespace TakeoffSheetingDataClass {
// Direction of a boundary element (degrees, folded into 0 .. 180) against
// the joists: parallel within 5 degrees either way of the joist line,
// perpendicular at exactly 90 or 270 degrees.
void supportDirection(double ElementAngle, double JoistAngle, bool& Parallel, bool& Perpendicular);
inline const QString ProgramFile = QStringLiteral("Sheeting Material Data.DTA");
inline const QString UserFile = QStringLiteral("User Sheeting Material Data.DTA");
}
