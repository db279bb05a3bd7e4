#pragma once

#include "core/files/KXFont.h"
#include "core/load/KelvraCommonTypes.h"

#include <QList>
#include <QPoint>
#include <QString>

class TKXIniFile;
class TKXReader;
class TKXWriter;
class TTakeoffData;

// One leader text: a note standing at EndPoint with an optional leader
// line to StartPoint.
struct TLeaderData {
    QString Text;
    qint32 LeaderSearchMark = 0;
    bool ShowOnJoistPlan = true;
    QPoint StartPoint;
    QPoint EndPoint;
    QPoint StartScreenPoint;      // derived
    QPoint EndScreenPoint;
    TRect TextBoundingScreenRect; // as last drawn, never stored
    bool ShowLeader = false;
    KXFont Font;
};
using PLeaderData = TLeaderData*;

// The leader texts of every floor. Their marks come from this class's own
// counter LastLeader, not from the job's; a mark of 0 or less asked for
// draws a new one. Each record owns its font (held by value).
class TTakeOffTextData {
public:
    qint32 LastLeader = 0;

    void SetArraySizes(int LastNumberOfFloors, int NumberOfFloors);
    void DisposeData(int Floor);
    void ResetLastLeaderCounter() { LastLeader = 0; }
    void CopyFromClass(const TTakeOffTextData& CopyFromTextData, int NumberOfFloors);

    // Replaces the floor's leaders by those of Reader when given, else of
    // S. Stream read errors propagate (TKXReadError) to the job's loader.
    void Load(const TKXIniFile& S, TKXReader* Reader, int CurrFloor, const TTakeoffData* PTOD);
    // Erases the floor's section first.
    void Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor) const;

    // The new leader's font is DefaultFont in black.
    int AddNewLeader(const QPoint& SPoint, const QPoint& EPoint, int CurrFloor, const KXFont& DefaultFont);
    // The copy keeps the source's font colour.
    bool CopyLeader(int CurrFloor, int CopyLeaderNumber, int& NewLeaderNumber);
    void CopyLeaderData(int CurrFloor, int FromFloor);
    void MoveLeader(int CurrFloor, const QPoint& MoveToPoint, const QPoint& MoveToPointScreen, bool PointFromMiddle);
    void DeleteLeader(int SMark, int CurrFloor);

    bool SetLeaderToStart(int CurrFloor);
    // False, cursor empty, after the last leader.
    bool SetNextLeader();
    bool SetLeader(int SMark, int CurrFloor);
    PLeaderData GetLeaderPtr();
    int GetLeaderSearchMark() const;
    QString GetLeaderText_() const;
    void PutLeaderText(const QString& S);
    bool GetLeaderShowOnJoistPlan() const;
    void PutLeaderShowOnJoistPlan(bool S);
    bool GetShowLeader() const;
    void PutShowLeader(bool S);
    QPoint GetLeaderStartPoint() const;
    QPoint GetLeaderEndPoint() const;
    QPoint GetLeaderStartScreenPoint() const;
    QPoint GetLeaderEndScreenPoint() const;
    void PutLeaderStartPoint(const QPoint& S);
    void PutLeaderEndPoint(const QPoint& S);
    void PutLeaderStartScreenPoint(const QPoint& S);
    void PutLeaderEndScreenPoint(const QPoint& S);
    TRect GetLeaderTextBoundingScreenRect() const;
    void PutLeaderTextBoundingScreenRect(const TRect& S);
    // Name, style, colour and size only.
    void GetFont(KXFont& CurrentFont) const;
    void PutFont(const KXFont& CurrentFont);

    void CalculateLeaderScreenPoints(int ScreenOffSetX, int ScreenOffSetY, int CurrFloor, const TTakeoffData* PTOD);
    // A text rectangle hit ends the search; a line within 10 units is taken
    // and the walk goes on, so the last line hit wins.
    bool SearchForPointInLeader(int X, int Y, int CurrentFloor, int& SMark) const;
    void MirrorImage(int CurrFloor, int MirrorLine, bool AboutXXAxis);
    void RotateImage(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint);

    int leaderCount(int CurrFloor) const;

private:
    TLeaderData* AddLeader(int Floor, int Mark, const KXFont* Font);
    QList<TLeaderData>* floor(int f);
    const QList<TLeaderData>* floor(int f) const;
    TLeaderData* cursor();
    const TLeaderData* cursor() const;

    QList<QList<TLeaderData>> StartLeaderData;
    int cursorFloor = 0;
    int cursorIndex = -1;
};
