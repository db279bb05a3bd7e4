#pragma once

#include "model/takeoff/TakeoffSupportFamilies.h"

class TTakeoffData;

// The families a job holds itself, as the member searches read them: its
// external and internal walls and its joist areas. The sub-floor is not
// part of the job model yet, so its boundaries and bearers stay missing.
class TakeoffJobSupportFamilies final : public TakeoffSupportFamilies {
public:
    explicit TakeoffJobSupportFamilies(const TTakeoffData& job) : m_job(job) {}
    QList<TSupportLines> ExternalWalls(int CurrFloor) const override;
    QList<TSupportLines> InternalWalls(int CurrFloor) const override;
    QList<TJoistAreaSupports> JoistAreas(int CurrFloor) const override;

private:
    const TTakeoffData& m_job;
};
