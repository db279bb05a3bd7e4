#pragma once

#include <QList>
#include <QString>

#include <functional>

class TTakeoffData;

// The hanger ends of a floor's sub-floor internal bearers, as the bracket
// schedule needs them. The sub-floor family installs the function that
// lists them when the program starts; without one a floor has none to give.
namespace TakeoffBracketEnds {

struct TBearerBracketEnd {
    QString BracketName;
    int FixingDetail = 0;
    bool ConnectionsByOthers = false;
    int FullBearing = 0;
};

// Fills Ends with the start and then the end of each internal bearer of
// the floor, in list order; false when no sub-floor family is installed.
using InternalBearerEnds = std::function<bool(const TTakeoffData&, int CurrFloor, QList<TBearerBracketEnd>& Ends)>;

// Installs a function (nullptr: none, so no ends) and hands back the one
// installed before, for a caller that puts it back.
InternalBearerEnds setInternalBearerEnds(InternalBearerEnds function);
bool internalBearerEnds(const TTakeoffData& TakeoffData, int CurrFloor, QList<TBearerBracketEnd>& Ends);

} // namespace TakeoffBracketEnds
