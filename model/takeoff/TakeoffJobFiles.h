#pragma once

#include "model/takeoff/TakeoffDataRecords.h"

#include <QString>

// The record texts of the takeoff job files that the job root writes for
// its own lists (each text is both the ini value and the stream string),
// and the messages of saving and loading. TTakeoffData::Save and Load are
// defined beside these.
namespace TakeoffJobFiles {

QString DefaultLoadsText(const TDefaultLoads& d);
void ReadDefaultLoadsText(const QString& text, TDefaultLoads& d);
QString PostText(const TPosts& p);
QString ServiceText(const TServiceData& s);
QString DimensionLineText(const TDimensionLine& d);
QString OverrideText(const TOverRideOrderLengthData& o);
QString GirderTrussText(const TGirderTrussData& g);
QString ToiletText(const TToilet& t);
QString CostIncreaseText(const TOrderScheduleCostIncrease& c);

extern const char* const LoadErrorSaveMessage;
extern const char* const AutoSaveQuestion;
extern const char* const PostsReadMessage;
extern const char* const ServicesReadMessage;
extern const char* const DimensionLinesReadMessage;
extern const char* const OverrideReadMessage;
// Follows the reason of any other read error that ended or cut a load.
extern const char* const JobReadAdvice;

} // namespace TakeoffJobFiles
