#include "model/takeoff/TakeoffSupportFamilies.h"

QList<TSupportLines> TakeoffSupportFamilies::ExternalWalls(int) const
{
    return {};
}

QList<TSupportLines> TakeoffSupportFamilies::InternalWalls(int) const
{
    return {};
}

QList<TSupportLines> TakeoffSupportFamilies::SubFloorBoundaries(int) const
{
    return {};
}

QList<TSupportLines> TakeoffSupportFamilies::InternalBearers(int) const
{
    return {};
}

QList<TJoistAreaSupports> TakeoffSupportFamilies::JoistAreas(int) const
{
    return {};
}

bool TakeoffSupportFamilies::Present() const
{
    return false;
}
