#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>

class TKXIniFile;
class TKXReader;
class TKXWriter;
class TTakeoffData;

// One construction line of a floor.
struct TConstructData {
    QPoint StartActualCo_ord;
    QPoint EndActualCo_ord;
    QPoint StartScreenCo_ord;   // derived, never stored
    QPoint EndScreenCo_ord;
    qint32 SearchMark = 0;
    bool PrintOnJoistPlan = false;
    friend bool operator==(const TConstructData&, const TConstructData&) = default;
};
using PConstructData = TConstructData*;

// The user's reference lines of every floor: kept in creation order per
// floor, snapped to, renumbered, mirrored, rotated and stored in both job
// files. Marks come from the job's one counter (LastMark), passed in.
// PTOD is the job root, used only for its screen conversion. A record
// pointer stays valid until its floor's list next changes.
class TTakeConstructData {
public:
    void SetArraySizes(int LastNumberOfFloors, int NumberOfFloors);
    void CopyFromClass(const TTakeConstructData& CopyFromConstructData, int NumberOfFloors);
    void DisposeConstructData(int CurrFloor);

    // Reads the floor's lines from Reader when given, else from S. Stream
    // read errors propagate (TKXReadError) to the job's loader.
    void Load(const TKXIniFile& S, TKXReader* Reader, int& LastMark, int CurrFloor, const TTakeoffData* PTOD);
    void Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor) const;

    PConstructData AddConstructPtr(int CurrFloor, int LMark, int& LastMark);
    void AddConstructData(const QPoint& StartP, const QPoint& EndP, int& LastMark, int CurrFloor,
                          const TTakeoffData* PTOD);
    int CopyCurrentConstructdata(int CurrFloor, int& LastMark, const TTakeoffData* PTOD,
                                 const TConstructData& OldConstructData);
    void CopyAllConstructdata(int CurrFloor, int FromFloor, int& LastMark, const TTakeoffData* PTOD,
                              QStringList& CopySearchMarkList);
    bool DeleteConstructLine(int LineMark, int CurrFloor, QPoint& DeletedMarkStartCoord,
                             QPoint& DeletedMarkEndCoord);

    bool SetConstructToStart(int CurrFloor);
    // False at the end, the cursor staying on the last line.
    bool SetNextConstruct();
    bool SetConstructData(int LineMark, int CurrFloor);
    PConstructData GetConstructDataPtr();
    void GetConstructActual(QPoint& StartP, QPoint& EndP) const;
    void PutConstructActual(const QPoint& StartP, const QPoint& EndP);
    void GetConstructScreen(QPoint& StartP, QPoint& EndP) const;
    int GetConstructSearchMark() const;
    bool GetPrintOnJoistPlan() const;
    void PutPrintOnJoistPlan(bool S);
    double GetConstructLineAngle() const;

    int GetLastSearchMark(int S, int CurrFloor) const;
    // Marks below NewLineMark stay; CurrentLineMark becomes NewLineMark;
    // every other moves up one. "old new" listed for each changed mark.
    void ChangeConstructCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor, QStringList& NewMarks);
    void CalcConstructScreenCoordinates(int OffSetX, int OffSetY, int CurrFloor, const TTakeoffData* PTOD);
    // Ends and crossings of the floor's lines within OffsetDist of (X, Y) on
    // the screen. Without List the nearest is kept (Dist lowered); with
    // List each actual point is listed once as
    // "Construction Line,mark,ax,ay,sx,sy".
    bool SearchConstructForScreenPointMatch(int X, int Y, int OffsetDist, int CurrFloor, bool SnapInternalLines,
                                            double& Dist, QPoint& CurrActualPoint, QPoint& CurrScreenPoint,
                                            QStringList* List);
    bool SearchConstructForPointMatch(int CurrFloor, const QPoint& CurrActualPoint) const;
    void MirrorConstructImage(int CurrFloor, int MirrorLine, bool AboutXXAxis);
    void RotateImage(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint);

    int lineCount(int CurrFloor) const;
    // The floor's lines, or nullptr outside the job.
    const QList<TConstructData>* lines(int CurrFloor) const { return floor(CurrFloor); }

private:
    QList<TConstructData>* floor(int f);
    const QList<TConstructData>* floor(int f) const;
    TConstructData* cursor();
    const TConstructData* cursor() const;

    QList<QList<TConstructData>> StartConstructData;
    int cursorFloor = 0;
    int cursorIndex = -1;
};
