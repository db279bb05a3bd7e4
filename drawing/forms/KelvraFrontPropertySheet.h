#pragma once

#include <QString>

class QWidget;
class KelvraFrontDataSource;
class TKXEditFormBox;
class TKXEditFormPropertyDialog;
class TKelvraFrontData;

// The host's property sheet on an editor control: a report table gets a
// "Data Source" button that picks one of the front data's sources; any
// other item gets the editor's own sheet.
namespace KelvraFrontPropertySheet {
void install(TKXEditFormBox& AEditFormBox, TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
             bool VantreesFeatures);

// The editor's property sheet handler: the selected report table's sheet
// with the data-source button, or the editor's own sheet for any other
// selection.
void KXEditFormBoxShowPropertySheet(TKXEditFormBox* ASender, TKXEditFormPropertyDialog* ADefaultDialog,
                                    TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
                                    bool VantreesFeatures);
// The data-source button's handler: the source picked, or none when the
// picker was cancelled.
KelvraFrontDataSource* ShowSelectDataBlockVarDialog(TKelvraFrontData& AKelvraFrontData,
                                                    const QString& ADatabaseSystemPath, QWidget* AParent);

inline const QString ButtonCaption = QStringLiteral("Select Data Souce");
inline const QString ButtonLabel = QStringLiteral("Data Source");
} // namespace KelvraFrontPropertySheet
