#pragma once

#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/outputs/TakeOffPrintUnitJobPrintouts.h"

#include <functional>

struct TJoistData;

// The takeoff outputs the program installs for the job model
// (setTakeoffOutputs): joist areas are laid out and the member schedule
// and its entries built here.
class TakeOffOutputsObject final : public TakeoffOutputs {
public:
    // The joist drawing of one area with drawing off (screen points and
    // blocking totals brought up to date, a pending layout recomputed).
    using JoistDrawing = std::function<void(const TakeoffOutputContext& context, TTakeoffData& TakeoffData,
                                            int CurrFloor, TJoistData& Area, bool FirstAreaOfFloor)>;

    // With a joist drawing, areas go to it whole; without one only a
    // pending layout is recomputed, and an area holding joists from before
    // a mirroring of its floor waits for the drawing, which carries their
    // override lengths across.
    void setJoistDrawing(JoistDrawing drawing) { m_drawing = std::move(drawing); }

    QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext& context,
                                            const QList<TSchedulePointer>& StartSchedule, TTakeoffData& TakeoffData,
                                            bool& HasPenetrations, bool Rebuild) override;
    void SetFloorJoistMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                        TTakeoffData& TakeoffData, int CurrFloor, int SearchMark) override;
    void SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                       TTakeoffData& TakeoffData, int CurrFloor, int SearchMark) override;
    void SetLintelMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                    TTakeoffData& TakeoffData, int CurrFloor, int SearchMark) override;
    void SetPostMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                  TTakeoffData& TakeoffData, int CurrFloor, int SearchMark) override;
    void SetSubFloorInternalBearersMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                                     TTakeoffData& TakeoffData, int CurrFloor, int SearchMark,
                                                     int Span) override;
    bool ScheduleBuildersPresent() const override { return true; }
    void DrawCurrentJoists(const TakeoffOutputContext& context, TTakeoffData& TakeoffData, int CurrFloor,
                           int JoistSearchMark, bool FirstAreaOfFloor) override;

private:
    JoistDrawing m_drawing;
    // The order printout and the order list are joined here while the
    // outputs are installed: the printout builds its lists with the order
    // list build, and a level's cost is the printout's cost-only pass.
    TakeOffPrintUnit::OrderScheduleRoutinesInstalled m_orderRoutines;
};
