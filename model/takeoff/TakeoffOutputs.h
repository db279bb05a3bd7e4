#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>

class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// The folders, settings and cost profile the takeoff outputs work with.
struct TakeoffOutputContext {
    MaterialCodeTypeSet mct = mct_Australia;
    QString SystemPath;
    QString DataBaseSystemPath;
    QString OrigionalDataBaseSystemPath;
    QString CostProfile;   // the timber cost profile in use
    TLumoraSystemData* LumoraSystemData = nullptr;
    TLumoraClientdata* LumoraClientData = nullptr;
    TTakeoffSystemdata* TakeoffSystemData = nullptr;
    bool ShowPostByOthers = false;
    bool SpecifyIBeamHoles = false;

    // The context of a job's edit: its folders and settings, no cost
    // profile yet.
    static TakeoffOutputContext forEdit(MaterialCodeTypeSet mct, const QString& SystemPath,
                                        const QString& DataBaseSystemPath,
                                        const QString& OrigionalDataBaseSystemPath,
                                        TLumoraClientdata* LumoraClientData, TLumoraSystemData* LumoraSystemData);
    // The timber cost profile the client settings give the job in
    // FPath/FName; empty without client settings.
    QString timberCostProfile(const QString& FPath, const QString& FName) const;
};

// What the job model asks of the takeoff outputs above it: the member
// schedule builders and the joist layout. The outputs install one object
// for the life of the program; without one the job model skips schedule
// rebuilds and joist layouts, as it does without takeoff settings.
class TakeoffOutputs {
public:
    virtual ~TakeoffOutputs() = default;

    // The member schedule of the whole job (Rebuild), or StartSchedule
    // cleaned, sorted and costed; HasPenetrations is set when a service
    // passes through a member.
    virtual QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext& context,
                                                    const QList<TSchedulePointer>& StartSchedule,
                                                    TTakeoffData& TakeoffData, bool& HasPenetrations,
                                                    bool Rebuild) = 0;
    // Fill one entry from the member with that search mark on the floor.
    virtual void SetFloorJoistMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                                TTakeoffData& TakeoffData, int CurrFloor, int SearchMark) = 0;
    virtual void SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                               TTakeoffData& TakeoffData, int CurrFloor, int SearchMark) = 0;
    virtual void SetLintelMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                            TTakeoffData& TakeoffData, int CurrFloor, int SearchMark) = 0;
    // A post by others; without the builders its entry stays as it is.
    virtual void SetPostMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                          TTakeoffData& TakeoffData, int CurrFloor, int SearchMark)
    {
        Q_UNUSED(context);
        Q_UNUSED(Entry);
        Q_UNUSED(TakeoffData);
        Q_UNUSED(CurrFloor);
        Q_UNUSED(SearchMark);
    }
    virtual void SetSubFloorInternalBearersMemberSchedulePtr(const TakeoffOutputContext& context,
                                                             TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                                             int CurrFloor, int SearchMark, int Span) = 0;
    // Whether the member schedule builders above are there. Without them
    // the job keeps the schedule it has and reports that nothing was built.
    virtual bool ScheduleBuildersPresent() const { return true; }
    // Lays out the joists of one joist area (drawn on no visible canvas);
    // afterwards the area holds its joist records.
    virtual void DrawCurrentJoists(const TakeoffOutputContext& context, TTakeoffData& TakeoffData, int CurrFloor,
                                   int JoistSearchMark, bool FirstAreaOfFloor) = 0;
};

// The installed outputs (not owned), or nullptr; installing gives back the
// previous one.
TakeoffOutputs* takeoffOutputs();
TakeoffOutputs* setTakeoffOutputs(TakeoffOutputs* outputs);
