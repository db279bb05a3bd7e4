#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class KXCanvas;
class TDynamicLoadData;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TTimberProp;
class ViewOptionsClass;
struct ViewOptionsSaveDataType;

// The rules of the zoomed diagram and 3-D view: what is drawn on its 2-D
// page, the label and symbol switches of its 3-D page's menu, and the
// saved picture.
namespace KelvraCompOutPutDialogs {

class KelvraComp3DModelClass;

// The diagram the zoom view enlarges and the objects it is drawn from. The
// location and load lists of the combination are read from the
// calculation container, where the caller has put them for the time the
// view is open; the lists named here are the same ones, for reference.
struct ZoomDiagram {
    bool AppliedLoads = false;
    int Combination = 1;
    int OtherCombination = 0;
    int DiagramType = 0;  // 0 axial force, 1 shear force, 2 moment, 3 deflection
    const PointList* ThisLocations = nullptr;
    const PointList* OtherLocations = nullptr;
    const TMemData* MemData = nullptr;  // this axis's; it carries the axis
    TDynamicLoadData* ThisLoads = nullptr;
    TDynamicLoadData* OtherLoads = nullptr;
    const CritRec* Crit = nullptr;
    QString Title;
    QString SystemPath;
    QString LineStyleName;
    TKelvraSystemData* Settings = nullptr;
    TKelvraCompCalcData* Calc = nullptr;
    TKelvracompData* Member = nullptr;
    TTimberProp* Timber = nullptr;
    TSteelProp* Steel = nullptr;
    // the 3-D page: only with a model (the options come with it)
    ViewOptionsClass* ViewOptions = nullptr;
    KelvraComp3DModelClass* Model = nullptr;
    bool Show3DFirst = false;
};

// The axis of the diagram (1 X, 2 Y), from the member data.
int ZoomAxis(const ZoomDiagram& Diagram);

// Draws the diagram over the whole of a canvas of the given size (filled
// with silver by the caller). False when nothing could be drawn.
bool DrawZoomDiagram(KXCanvas& Canvas, QSize Size, const ZoomDiagram& Diagram);

// The seven label and symbol switches of the 3-D view's menu, in menu
// order (a separator stands before the fifth).
struct ViewMenuItem {
    const char* Caption;
    bool ViewOptionsSaveDataType::*Flag;
};
extern const std::array<ViewMenuItem, 7> ViewMenuItems;

// The caption of an item for the state of its flag: "Show" becomes "Hide"
// when the flag is on, "Hide" becomes "Show" when it is off (any case).
QString ShowHideCaption(const QString& Caption, bool On);
// Flips item k's flag (0..6) and gives its new state.
bool ToggleViewOption(ViewOptionsClass& Options, int Item);
bool ViewOption(const ViewOptionsClass& Options, int Item);

// Writes the picture whole or not at all (format from the file's suffix,
// a bitmap without one); false with the reason in Error.
bool SavePicture(const QImage& Picture, const QString& FileName, QString* Error);

} // namespace KelvraCompOutPutDialogs
