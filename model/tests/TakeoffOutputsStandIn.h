#pragma once

#include "model/takeoff/TakeoffOutputs.h"

#include <QList>

// Takeoff outputs for tests, installed for the object's life unless told
// not to (the previous ones come back after): the member schedule comes
// back as given, the one-member fill-ins do nothing and the joist layouts
// asked for are written down. A test overrides what it needs.
class TakeoffOutputsStandIn : public TakeoffOutputs {
public:
    explicit TakeoffOutputsStandIn(bool install = true)
        : m_installed(install), m_previous(install ? setTakeoffOutputs(this) : nullptr)
    {
    }
    ~TakeoffOutputsStandIn() override
    {
        if (m_installed)
            setTakeoffOutputs(m_previous);
    }
    TakeoffOutputsStandIn(const TakeoffOutputsStandIn&) = delete;
    TakeoffOutputsStandIn& operator=(const TakeoffOutputsStandIn&) = delete;

    QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext&, const QList<TSchedulePointer>& StartSchedule,
                                            TTakeoffData&, bool&, bool) override
    {
        return StartSchedule;
    }
    void SetFloorJoistMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&, int,
                                        int) override {}
    void SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&, int,
                                       int) override {}
    void SetLintelMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&, int,
                                    int) override {}
    void SetSubFloorInternalBearersMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&,
                                                     int, int, int) override {}
    void DrawCurrentJoists(const TakeoffOutputContext&, TTakeoffData&, int CurrFloor, int JoistSearchMark,
                           bool FirstAreaOfFloor) override
    {
        layouts.append({CurrFloor, JoistSearchMark, FirstAreaOfFloor});
    }

    // A joist layout asked for: floor, joist area mark, first of its floor.
    struct Layout {
        int floor, mark;
        bool first;
        bool operator==(const Layout&) const = default;
    };
    QList<Layout> layouts;

private:
    bool m_installed;
    TakeoffOutputs* m_previous;
};
