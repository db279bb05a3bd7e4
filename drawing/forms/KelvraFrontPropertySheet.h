#pragma once

#include <QString>

class TKXEditFormBox;
class TKelvraFrontData;

// The host's property sheet on an editor control: a report table gets a
// "Data Source" button that picks one of the front data's sources; any
// other item gets the editor's own sheet.
namespace KelvraFrontPropertySheet {
void install(TKXEditFormBox& AEditFormBox, TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
             bool VantreesFeatures);
inline const QString ButtonCaption = QStringLiteral("Select Data Souce");
inline const QString ButtonLabel = QStringLiteral("Data Source");
} // namespace KelvraFrontPropertySheet
