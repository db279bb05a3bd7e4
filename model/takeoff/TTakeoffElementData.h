#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <list>

using TElementList = std::list<TElemenData>;

class TTakeoffData;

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

    // Accessors with more to them than the field.
    static bool GetElementShowOnJoistPlan(const TElemenData& P) { return P.ShowOnJoistPlan && P.DesignBeam; }
    static bool GetElementSpansSwaped(const TElemenData&) { return false; }
    static void PutElementSpansSwaped(TElemenData& P, bool S) { P.SpansSwaped = S; }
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
    // The width of the member across its plies, at least 1.
    static int totalWidth(MaterialCodeTypeSet mct, const TElemenData& P, const QString& SystemPath);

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

    void setActualCoOrds(MaterialCodeTypeSet mct, TElemenData& P, const QString& SystemPath, int CurrFloor,
                         const TTakeoffData& PTOD, bool UseEnteredPoints);
    void setScreenCoOrds(TElemenData& P, const TTakeoffData& PTOD, int ox, int oy) const;
    void checkSupportedBeams(MaterialCodeTypeSet mct, const TElemenData& R, const QString& SystemPath,
                             int CurrFloor, const TTakeoffData& PTOD);
    QPoint endAtSupport(MaterialCodeTypeSet mct, const QPoint& E, const QPoint& O, int M, bool Parallel,
                        bool Overhang, bool OutsideFace, int OverhangLength, int BearingType,
                        const QString& SystemPath, int CurrFloor, const TTakeoffData& PTOD) const;

    QList<TStartElementData> StartElementData;
    Cursor FloorBeam;
    Cursor Lintels;
};
