#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <list>
#include <memory>

using TElementList = std::list<TElemenData>;

class TTakeoffData;
class TakeoffElementSearches;
class TTakeoffSystemdata;
class TKXIniFile;
class TKXReader;
class TKXWriter;

// The list heads of one floor.
struct TStartElementData {
    TElementList StartFloorBeam;
    TElementList StartLintels;
};

// The floor beams and lintels of a job, one list of each per floor, with
// one cursor per kind. Records stay where they are while others are added,
// so a record pointer holds until its record is freed.
class TTakeoffElementData {
public:
    TTakeoffElementData();

    void SetArraySizes(int LastNumberOfFloors, int NumberOfFloors);

    bool SetFloorBeamToStart(int CurrFloor);
    bool SetLintelsToStart(int CurrFloor);
    bool SetNextFloorBeam();
    bool SetNextLintels();
    PElementData GetFloorBeamPtr() const { return FloorBeam.record(); }
    PElementData GetLintelsPtr() const { return Lintels.record(); }
    TElementList* GetFloorBeamstartPtr(int CurrFloor);
    TElementList* GetLintelsstartPtr(int CurrFloor);
    bool SetFloorBeam(int LineMark, int CurrFloor);
    bool SetLintels(int LineMark, int CurrFloor);
    // With a list, every mark of the floor's list is appended to it and the
    // cursor ends on none; without, the cursor stays on the first match.
    bool SetFloorBeamMark(const QString& SearchMark, int CurrFloor, QStringList* ExistingMarkList = nullptr);
    bool SetLintelsMark(const QString& SearchMark, int CurrFloor, QStringList* ExistingMarkList = nullptr);
    bool GetElementsOnJoistPlan(int CurrFloor) const;
    // Lintels first, then floor beams.
    void GetAllMarks(QStringList& AllMarkList, int CurrFloor) const;
    int GetMarkSearchMark(const QString& MarkToFind, int CurrFloor, int& Floor) const;
    int GetLastElementMark(int LastMark, int CurrFloor) const;
    // SetFloorBeamMark then SetLintelsMark without moving the cursors.
    bool markInUse(const QString& Mark, int CurrFloor, QStringList* ExistingMarkList) const;

    // Appends P (or a new record when P is null, designed or not as asked)
    // to the list; a negative LMark takes LastMark + 1 and raises LastMark.
    PElementData AddElementPtr(TElementList& StartPtr, const TElemenData* P, int LMark, qint32& LastMark,
                               bool Design, int CurrFloor);
    static void SwapStartandEndPoints(TElemenData& CurrPtr);
    // A new record: all clear, then "L" orientation, the member in order,
    // brackets supplied, label from its top left, treatment class 2.
    static TElemenData newElementRecord(bool Design);
    // Frees both lists of the floor; with DeleteFromDesignFile each record's
    // mark leaves the job's design-mark file first.
    void DisposeElementdata(int CurrFloor, const QString& FPath, const QString& FName, bool DeleteFromDesignFile);
    void CopyFromClass(const TTakeoffElementData& CopyFromElementData, int NumberOfFloors);
    // Copying (TTakeoffElementCopy.cpp). A copy of CurrElement appended to
    // the floor-beam (else lintel) list of CurrFloor with a new search mark
    // and member mark; a design stored under the source's mark is saved
    // again under the new one. Returns the new search mark.
    int CopyCurrentElementData(MaterialCodeTypeSet mct, int CurrFloor, qint32& LastMark,
                               const TTakeoffSystemdata& TakeoffSystemdata, const QString& SystemPath,
                               const QString& FPath, const QString& FName, TTakeoffData& PTOD, bool CopyFloorBeam,
                               bool SetSupportMarks, const TElemenData& CurrElement);
    // The floor beams and lintels of FromFloor onto another floor, each
    // recorded as "old new" search marks; then the supports and skins of
    // every record of the copied kinds on CurrFloor.
    void CopyAllElementData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor, qint32& LastMark,
                            const TTakeoffSystemdata& TakeoffSystemdata, const QString& SystemPath,
                            const QString& FPath, const QString& FName, TTakeoffData& PTOD, bool CopyFloorBeam,
                            bool CopyLintels, QStringList& CopySearchMarkList);

    // Editing, renumbering and searches (TTakeoffElementEdits.cpp).
    // A floor beam drawn from StartP to EndP, appended to the floor's list
    // under LineMark_ (a negative one takes the next from LastMark). With
    // DefaultData it takes the default bearing and hanger before its ends
    // are worked out; its ends are put in order (start at the smaller X,
    // or at the same X the smaller Y), every per-end value going with its
    // end, and every floor beam of the floor is placed again. Returns the
    // search mark.
    int AddNewFloorBeamData(MaterialCodeTypeSet mct, const QString& MK, const QPoint& StartP, const QPoint& EndP,
                            const QString& D, const QString& Nt, const QString& Mat, const QString& DepthStr,
                            const QString& WidthStr, const QString& GradeStr, const QString& GlueLamFinishGradeStr,
                            const QString& WO, const QString& SystemPath, qint32& LastMark, int CurrFloor,
                            int LineMark_, const TTakeoffData* PTOD, bool Design, bool DefaultData,
                            const TDefaultFloorBeamData& DefaultFloorBeamData);
    // The same for a lintel: always a new search mark, always designed.
    int AddNewLintelsData(MaterialCodeTypeSet mct, const QString& MK, const QPoint& StartP, const QPoint& EndP,
                          const QString& D, const QString& Nt, const QString& Mat, const QString& DepthStr,
                          const QString& WidthStr, const QString& GradeStr, const QString& GlueLamFinishGradeStr,
                          const QString& WO, const QString& SystemPath, qint32& LastMark, int CurrFloor,
                          const TTakeoffData* PTOD, bool DefaultData, const TDefaultFloorBeamData& DefaultFloorBeamData);
    // Mark, texts and size of EP; a changed mark is renamed in the applied
    // reactions of the floor.
    void ModifyElementPtr(TElemenData& EP, const QString& Mk, const QString& D, const QString& Nt, const QString& Mat,
                          const QString& FBD, const QString& FBW, const QString& FBG,
                          const QString& GlueLamFinishGrade_, int NumOf, int CurrFloor);
    // ModifyElementPtr on the record under that cursor (nothing without
    // one), then every record of that list of the floor placed again.
    void ModifyFloorBeamPtr(MaterialCodeTypeSet mct, const QString& Mk, const QString& D, const QString& Nt,
                            const QString& Mat, const QString& FBD, const QString& FBW, const QString& FBG,
                            const QString& GlueLamFinishGradeStr, const QString& SystemPath, int NumOf, int CurrFloor,
                            const TTakeoffData* PTOD);
    void ModifyLintelPtr(MaterialCodeTypeSet mct, const QString& Mk, const QString& D, const QString& Nt,
                         const QString& Mat, const QString& FBD, const QString& FBW, const QString& FBG,
                         const QString& GlueLamFinishGradeStr, const QString& SystemPath, int NumOf, int CurrFloor,
                         const TTakeoffData* PTOD);
    // The lintel of that search mark becomes a floor beam, placed before
    // the first floor beam of a greater search mark. The record stays
    // where it is in memory; both cursors end on none.
    void MoveLintelToFloorBeam(int LMark, int CurrFloor);
    // Frees the floor beam (else lintel) of that search mark, giving back
    // its mark and actual ends; its mark leaves the applied reactions of
    // the floor. False, changing nothing, when there is none. Both cursors
    // end on none.
    bool DeleteElementLine(int LineMark, int CurrFloor, QString& DeleteMark, const TTakeoffData* PTOD,
                           QPoint& DeletedMarkStartCoord, QPoint& DeletedMarkEndCoord, bool CheckForSupport);
    // Search marks below NewLineMark stay, CurrentLineMark takes
    // NewLineMark and every other one of NewLineMark or more goes up by
    // one; each of those is recorded in NewMarks as "old new".
    void ChangeElementCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor, QStringList& NewMarks);
    // Bear marks follow the "old new" pairs (the first pair of each).
    void CheckElementSupportsForNewSearchNumber(int CurrentFloor, const QStringList& NewMarkList);
    // Snap search at the element ends: skin ends (with SnapInternalLines)
    // and reference ends within OffsetDist; the nearest kept, or with List
    // each listed once per kind and actual point.
    bool SearchElementForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, bool SnapInternalLines,
                                    double& Dist, QPoint& CurrActualPoint, QPoint& CurrScreenPoint,
                                    QStringList* List, bool IsFloorPlan) const;
    // Pick search of the nearest skin or reference line within 10.
    bool SearchElementForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1, QPoint& StartP2,
                                   QPoint& EndP1, QPoint& EndP2, int& LineMark, bool& IntSkin) const;
    // The searches above as the job root's plan searches reach them.
    static const TakeoffElementSearches& ElementSearches();

    // Accessors with more to them than the field.
    static bool GetElementShowOnJoistPlan(const TElemenData& P) { return P.ShowOnJoistPlan && P.DesignBeam; }
    static bool GetElementSpansSwaped(const TElemenData&) { return false; }
    static void PutElementSpansSwaped(TElemenData& P, bool S) { P.SpansSwaped = S; }
    // The line as the user entered it, and the member's position in its
    // wall ("L", "C" or "R").
    static void GetElementEnteredActual(const TElemenData& P, QPoint& StartPoint, QPoint& EndPoint)
    {
        StartPoint = P.EnteredStartPoint;
        EndPoint = P.EnteredEndPoint;
    }
    static void PutElementEnteredActual(TElemenData& P, const QPoint& StartPoint, const QPoint& EndPoint)
    {
        P.EnteredStartPoint = StartPoint;
        P.EnteredEndPoint = EndPoint;
    }
    static QString GetElementWallOrientation(const TElemenData& P) { return P.WallOrientation_; }
    static void PutElementWallOrientation(TElemenData& P, const QString& S) { P.WallOrientation_ = S; }
    // The per-end values of a member: bearing type (0 butts into, 1 half,
    // 2 full, 3 a specific length), overhang, rafter cut, hanger and
    // connection, the left end first.
    static int GetElementFullBearingLeft(const TElemenData& P) { return P.FullBearingLeft; }
    static void PutElementFullBearingLeft(TElemenData& P, int S) { P.FullBearingLeft = S; }
    static int GetElementFullBearingRight(const TElemenData& P) { return P.FullBearingRight; }
    static void PutElementFullBearingRight(TElemenData& P, int S) { P.FullBearingRight = S; }
    static int GetSpecificBearingLengthLeft(const TElemenData& P) { return P.SpecificBearingLengthLeft; }
    static void PutSpecificBearingLengthLeft(TElemenData& P, int S) { P.SpecificBearingLengthLeft = S; }
    static int GetSpecificBearingLengthRight(const TElemenData& P) { return P.SpecificBearingLengthRight; }
    static void PutSpecificBearingLengthRight(TElemenData& P, int S) { P.SpecificBearingLengthRight = S; }
    static bool GetElementAddOverHangLeft(const TElemenData& P) { return P.AddOverHangLeft; }
    static void PutElementAddOverHangLeft(TElemenData& P, bool S) { P.AddOverHangLeft = S; }
    static bool GetElementAddOverHangRight(const TElemenData& P) { return P.AddOverHangRight; }
    static void PutElementAddOverHangRight(TElemenData& P, bool S) { P.AddOverHangRight = S; }
    static int GetElementOHLengthLeft(const TElemenData& P) { return P.OHLengthLeft; }
    static void PutElementOHLengthLeft(TElemenData& P, int S) { P.OHLengthLeft = S; }
    static int GetElementOHLengthRight(const TElemenData& P) { return P.OHLengthRight; }
    static void PutElementOHLengthRight(TElemenData& P, int S) { P.OHLengthRight = S; }
    static bool GetElementOHToOutSideFaceLeft(const TElemenData& P) { return P.OHToOutSideFaceLeft; }
    static void PutElementOHToOutSideFaceLeft(TElemenData& P, bool S) { P.OHToOutSideFaceLeft = S; }
    static bool GetElementOHToOutSideFaceRight(const TElemenData& P) { return P.OHToOutSideFaceRight; }
    static void PutElementOHToOutSideFaceRight(TElemenData& P, bool S) { P.OHToOutSideFaceRight = S; }
    static bool GetElementLeftParallel(const TElemenData& P) { return P.LeftParallel; }
    static bool GetElementRightParallel(const TElemenData& P) { return P.RightParallel; }
    static bool GetElementAddRafterCutLeft(const TElemenData& P) { return P.AddRafterCutLeft; }
    static void PutElementAddRafterCutLeft(TElemenData& P, bool S) { P.AddRafterCutLeft = S; }
    static bool GetElementStiffenRafterCutLeft(const TElemenData& P) { return P.StiffenRafterCutLeft; }
    static void PutElementStiffenRafterCutLeft(TElemenData& P, bool S) { P.StiffenRafterCutLeft = S; }
    static bool GetElementAddRafterCutRight(const TElemenData& P) { return P.AddRafterCutRight; }
    static void PutElementAddRafterCutRight(TElemenData& P, bool S) { P.AddRafterCutRight = S; }
    static bool GetElementStiffenRafterCutRight(const TElemenData& P) { return P.StiffenRafterCutRight; }
    static void PutElementStiffenRafterCutRight(TElemenData& P, bool S) { P.StiffenRafterCutRight = S; }
    static QString GetElementHangLeft(const TElemenData& P) { return P.HangLeft; }
    static void PutElementHangLeft_(TElemenData& P, const QString& S) { P.HangLeft = S; }
    static QString GetElementHangRight(const TElemenData& P) { return P.HangRight; }
    static void PutElementHangRight_(TElemenData& P, const QString& S) { P.HangRight = S; }
    static int GetElementHangLeftConnectionDetail_(const TElemenData& P) { return P.HangLeftConnectionDetail_; }
    static void PutElementHangLeftConnectionDetail(TElemenData& P, int S) { P.HangLeftConnectionDetail_ = S; }
    static int GetElementHangRightConnectionDetail(const TElemenData& P) { return P.HangRightConnectionDetail; }
    static void PutElementHangRightConnectionDetail(TElemenData& P, int S) { P.HangRightConnectionDetail = S; }
    static QString GetBracketByOthersLeft(const TElemenData& P) { return P.BracketByOthersLeft; }
    static void PutBracketByOthersLeft(TElemenData& P, const QString& S) { P.BracketByOthersLeft = S; }
    static QString GetBracketByOthersRight(const TElemenData& P) { return P.BracketByOthersRight; }
    static void PutBracketsByOthersRight(TElemenData& P, const QString& S) { P.BracketByOthersRight = S; }
    static bool GetSupplyBracketLeft(const TElemenData& P) { return P.SupplyBracketLeft; }
    static void PutSupplyBracketLeft(TElemenData& P, bool S) { P.SupplyBracketLeft = S; }
    static bool GetSupplyBracketRight(const TElemenData& P) { return P.SupplyBracketRight; }
    static void PutSupplyBracketRight(TElemenData& P, bool S) { P.SupplyBracketRight = S; }
    static bool GetElementConnectionsByOthersLeft(const TElemenData& P) { return P.ConnectionsByOthersLeft; }
    static void PutElementConnectionsByOthersLeft(TElemenData& P, bool S) { P.ConnectionsByOthersLeft = S; }
    static bool GetElementConnectionsByOthersRight(const TElemenData& P) { return P.ConnectionsByOthersRight; }
    static void PutElementConnectionsByOthersRight(TElemenData& P, bool S) { P.ConnectionsByOthersRight = S; }
    static TConnectionsByOthers GetElementConnectionsByOthersTypeLeft(const TElemenData& P)
    {
        return P.ConnectionsByOthersTypeLeft;
    }
    static void PutElementConnectionsByOthersTypeLeft(TElemenData& P, TConnectionsByOthers S)
    {
        P.ConnectionsByOthersTypeLeft = S;
    }
    static TConnectionsByOthers GetElementConnectionsByOthersTypeRight(const TElemenData& P)
    {
        return P.ConnectionsByOthersTypeRight;
    }
    static void PutElementConnectionsByOthersTypeRight(TElemenData& P, TConnectionsByOthers S)
    {
        P.ConnectionsByOthersTypeRight = S;
    }
    static QString GetElementConnectionsByOthersDescriptionLeft(const TElemenData& P)
    {
        return P.ConnectionsByOthersDescriptionLeft;
    }
    static void PutElementConnectionsByOthersDescriptionLeft(TElemenData& P, const QString& S)
    {
        P.ConnectionsByOthersDescriptionLeft = S;
    }
    static QString GetElementConnectionsByOthersDescriptionRight(const TElemenData& P)
    {
        return P.ConnectionsByOthersDescriptionRight;
    }
    static void PutElementConnectionsByOthersDescriptionRight(TElemenData& P, const QString& S)
    {
        P.ConnectionsByOthersDescriptionRight = S;
    }
    static QString GetElementNotes(const TElemenData& P, bool ConvertShortCutNotes, const QString& SystemPath);
    static void GetElementDimensions(MaterialCodeTypeSet mct, const TElemenData& P, int& FBDepth, int& FBWidth,
                                     int& NumOf, const QString& SystemPath);

    // The floor's lists without moving a cursor; nullptr outside the job.
    const TElementList* floorBeams(int CurrFloor) const
    {
        return validFloor(CurrFloor) ? &StartElementData.at(CurrFloor).StartFloorBeam : nullptr;
    }
    const TElementList* lintels(int CurrFloor) const
    {
        return validFloor(CurrFloor) ? &StartElementData.at(CurrFloor).StartLintels : nullptr;
    }

    // Element ends, bearing marks and skin lines (TTakeoffElementGeometry.cpp).
    // The supports under P's entered start (left) and end (right), created
    // before P; then the ends are put in order: start at the smaller X, or
    // at the same X the smaller Y, every per-end value going with its end.
    void FindElementBearingMarks(TElemenData& P, const QString& SystemPath, int CurrFloor, const TTakeoffData* PTOD);
    // With Start: actual ends and skins of every record of that list, then
    // the members they carry pulled back onto them and the screen points;
    // else the same for CurrPointer alone (no pulling back).
    void SetElementSkinValues(MaterialCodeTypeSet mct, TElementList* Start, TElemenData* CurrPointer,
                              const QString& SystemPath, int CurrFloor, const TTakeoffData* PTOD,
                              bool UseEnteredPoints);
    void CalcElementScreenCoordinates(int OffSetX, int OffSetY, int CurrFloor, const QString& SystemPath,
                                      const TTakeoffData* PTOD);
    void MirrorElementImage(MaterialCodeTypeSet mct, int CurrFloor, int MirrorLine, bool AboutXXAxis,
                            const QString& SystemPath, const TTakeoffData* PTOD);
    void RotateImage(MaterialCodeTypeSet mct, int CurrFloor, int RotateAngle, const QString& SystemPath,
                     const TTakeoffData* PTOD, const QPoint& RotateByPoint);
    // Job files (TakeOffElementDataReadandWrite.cpp): the floor's floor
    // beams, then its lintels, into the ini file, the all-marks file and
    // the value stream; Load reads them back (the stream when Reader is
    // given), older forms included, and then, unless LoadDataOnly, works
    // out every element's ends: all at their entered points first, then
    // each at its supports, floor beams before lintels. A stream that ends
    // early throws TKXReadError.
    void Save(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, int CurrFloor) const;
    void Load(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, qint32& LastMark, int CurrFloor,
              const QString& SystemPath, const QString& FPath, const QString& FName, const TTakeoffData* PTOD,
              bool LoadDataOnly, QStringList& TakeoffDataMarkList);
    // A design element's timber from its mark in the job's design file.
    static void SetDataFromDesignFile(MaterialCodeTypeSet mct, TElemenData& P, const QString& SystemPath,
                                      const QString& FPath, const QString& FName);

    // Spans and applied reactions (TTakeoffElementReactions.cpp).
    // The span text of the record under the floor-beam (lintel) cursor;
    // its applied reactions are rebuilt from the members that bear on it.
    // A floor beam whose span comes back reversed has its ends exchanged
    // and is worked again; the cursor is left on the record.
    QString GetFloorBeamSpan(MaterialCodeTypeSet mct, int CurrFloor, const QString& SystemPath,
                             const TTakeoffData* PTOD, bool AddBearing, bool DesignSpansOnly,
                             int& MinInternalBearingLength, QStringList* BearMarkList = nullptr);
    QString GetLintelsSpan(MaterialCodeTypeSet mct, int CurrFloor, const QString& SystemPath,
                           const TTakeoffData* PTOD, bool AddBearing, bool DesignSpansOnly,
                           int& MinInternalBearingLength, QStringList* BearMarkList = nullptr);
    // Flags for a new design every design element of the floor that the
    // member of that mark bears on.
    void SetRecalcFlag(const QString& CurrMark, int CurrFloor);
    void RemoveMarkFromAppliedReactionsReactions(const QString& MarkToDelete, int CurrFloor);
    void RenameMarkInAppliedReactions(const QString& OldMark, const QString& NewMark, int CurrFloor);
    static void ElementAddSelectReactionFromOtherLevel_(TElemenData& P, int Level_, int ReactionNumber_,
                                                        int Location_, const QString& MemberMark_,
                                                        const QString& KelvraCompFile_);
    static void ElementClearSelectReactionFromOtherLevel(TElemenData& P);
    static int ElementGetNumberOfSelectReactionFromOtherLevel(const TElemenData& P);
    static void ElementGetSelectReactionFromOtherLevel(const TElemenData& P, int Position, int& Level_,
                                                       int& ReactionNumber_, int& Location_, QString& MemberMark_,
                                                       QString& KelvraCompFile_);

    // The width of the member across its plies, at least 1.
    static int totalWidth(MaterialCodeTypeSet mct, const TElemenData& P, const QString& SystemPath);

    // The current element: the one the cursor moved last (floor beam or
    // lintel) stands on. Empty texts, false and 0 when it stands on none.
    PElementData GetCurrentElementPtr() const;
    QString GetElementMaterial() const;
    QString GetElementGrade() const;
    QString GetElementDepth() const;
    QString GetElementWidth() const;
    bool GetElementLOSPTreaded() const;
    int GetElementTreatmentClass() const;

    int floors() const { return static_cast<int>(StartElementData.size()) - 1; }

private:
    struct Cursor {
        TElementList* list = nullptr;
        TElementList::iterator it;
        PElementData record() const { return list && it != list->end() ? &*it : nullptr; }
    };
    bool validFloor(int floor) const { return floor >= 1 && floor < static_cast<int>(StartElementData.size()); }
    bool toStart(TElementList TStartElementData::*kind, Cursor& cursor, int floor);
    static bool toNext(Cursor& cursor);
    bool toSearchMark(TElementList TStartElementData::*kind, Cursor& cursor, int mark, int floor);
    bool toMark(TElementList TStartElementData::*kind, Cursor& cursor, const QString& mark, int floor,
                QStringList* existing);

    QString elementSpan(MaterialCodeTypeSet mct, TElemenData& R, bool floorBeam, int CurrFloor,
                        const QString& SystemPath, const TTakeoffData& PTOD, bool AddBearing, bool DesignSpansOnly,
                        int& MinInternalBearingLength, QStringList* BearMarkList);
    void rebuildAppliedReactions(MaterialCodeTypeSet mct, TElemenData& R, bool floorBeam, int totalSpan, bool flip,
                                 int CurrFloor, const QString& SystemPath, const TTakeoffData& PTOD);
    void setActualCoOrds(MaterialCodeTypeSet mct, TElemenData& P, const QString& SystemPath, int CurrFloor,
                         const TTakeoffData& PTOD, bool UseEnteredPoints);
    void setScreenCoOrds(TElemenData& P, const TTakeoffData& PTOD, int ox, int oy) const;
    void checkSupportedBeams(MaterialCodeTypeSet mct, const TElemenData& R, const QString& SystemPath,
                             int CurrFloor, const TTakeoffData& PTOD);
    QPoint endAtSupport(MaterialCodeTypeSet mct, const QPoint& E, const QPoint& O, int M, bool Parallel,
                        bool Overhang, bool OutsideFace, int OverhangLength, int BearingType,
                        const QString& SystemPath, int CurrFloor, const TTakeoffData& PTOD) const;

    // The shared steps of adding a floor beam or lintel: ends, defaults,
    // supports, end order, then the whole list placed again.
    int placeNewElement(MaterialCodeTypeSet mct, TElementList& list, TElemenData& P, const QPoint& StartP,
                        const QPoint& EndP, const QString& SystemPath, int CurrFloor, const TTakeoffData* PTOD,
                        bool DefaultData, const TDefaultFloorBeamData& DefaultFloorBeamData);

    QList<TStartElementData> StartElementData;
    Cursor FloorBeam;
    Cursor Lintels;

    // The supports the span search found for each member of a floor,
    // kept while the floor's supports and members stay as they were
    // (TTakeoffElementReactions.cpp). A copy of the class starts empty.
    struct ReactionSpanCache;
    struct ReactionSpanCacheHolder {
        ReactionSpanCacheHolder();
        ReactionSpanCacheHolder(const ReactionSpanCacheHolder&);
        ReactionSpanCacheHolder& operator=(const ReactionSpanCacheHolder&);
        ~ReactionSpanCacheHolder();
        std::unique_ptr<ReactionSpanCache> cache;
    };
    ReactionSpanCacheHolder SpanCache;

    // which cursor moved last
    enum class CurrentCursor { None, FloorBeam, Lintels };
    CurrentCursor LastMoved = CurrentCursor::None;
};
