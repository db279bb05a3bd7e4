#pragma once

#include "core/load/KelvraCommonTypes.h"
#include "core/load/Kelvraatyp.h"
#include "core/print/NewKelvraGraf.h"
#include "design/outputs/KelvraDrawMemberandLoads.h"

#include <QChar>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
class TTimberProp;

// The detailed calculation pages of one member and load combination: the
// member and load drawing with up to four action diagrams on the left, the
// section notes, the critical combination and the blocks of every action
// on the right, continued on further pages when a timber block does not
// fit.
namespace KelvraResults2 {

// The stress flags, indexed by action kind.
using TStressFlags = std::array<bool, 16>;

struct TDetailedCalcsInput;

// Where a page writes: the output canvas (the current PDF page's), the PDF
// and the text position.
struct TPageContext {
    const TDetailedCalcsInput& In;
    KXCanvas* Canvas;
    KXPdfDocument* PDF;
    const PointRec* Location;
    const PointRec* OtherLocation;
    // set and read by the action pages: a heading of theirs was printed
    bool HeadingPrinted = false;
};

// A cross-section to draw into Rect.
struct TSectionDrawing {
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    KXCanvas* Canvas = nullptr;
    const TKelvracompData* Member = nullptr;
    const TTimberProp* TimberProp = nullptr;
    const TSteelProp* SteelProp = nullptr;
    QString DataFolder;
    QRect Rect;
    QChar Device = u'P';
    KXPdfDocument* PDF = nullptr;
};

// The pages of the timber and steel units. A page left empty prints
// nothing; the units that own them fill them in.
struct TMemberPages {
    using Notes = std::function<void(TPageContext&, PrintLocRec&)>;
    // one action block (kind, support number 1.. for LatBearing, else 0)
    // written at the position on the given canvas; the PDF is none on a
    // trial run
    using Action = std::function<void(TPageContext&, KXCanvas&, KXPdfDocument*, ActType, int, PrintLocRec&)>;
    using Section = std::function<void(const TSectionDrawing&)>;

    Notes DisplayTimberSectionNotes;
    Notes DisplayChartSectionNotes;
    Notes DisplaySteelSectionNotes;
    Action DrawTimberActionDetails;
    Notes DrawTimberChartDetails;
    Action DrawSteelActionDetails;
    Section DrawTimCrossSection;
    Section DrawSteelCrossSection;
};

// The program's table; empty until the page units register theirs.
TMemberPages& MemberPages();

struct TDetailedCalcsInput {
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    KXCanvas* Measure = nullptr;           // the trial canvas, same font
    int Axis = 1;                          // 1 X, otherwise Y
    int PageOffset = 0;
    const TClientData* JobDetails = nullptr;
    bool AtCriticalLocation = true;
    const TKelvraSystemData* Settings = nullptr;
    TSteelProp* SteelProp = nullptr;
    TTimberProp* TimberProp = nullptr;
    TSystemData* SystemData = nullptr;
    QString DataFolder;
    QString ProgramFolder;
    TselectRectList* SelectList = nullptr;
    TKelvraCompCalcData* CalcData = nullptr;
    TKelvracompData* Member = nullptr;
    bool Printing = false;
    bool PrintColour = true;
    bool AddSelectRects = false;
    const PointRec* LocationPoint = nullptr;
    const PointRec* OtherLocationPoint = nullptr;
    QChar Device = u'S';
    int OtherLC = 0;
    int CriticalLC = 1;
    int LC = 1;
    KXPdfDocument* PDF = nullptr;
    TKELVRAPrinter* Printer = nullptr;
    // the page the load texts are scaled from; empty: the screen's
    QSize Page;
    // none: the program's table
    const TMemberPages* Pages = nullptr;
};

// What a call leaves for its caller and its tests.
struct TDetailedCalcsResult {
    double LargestValue = 0.0;    // of the last diagram drawn
    PrintLocRec Text;             // the text position at the end
    int Pages = 1;                // pages written, continuation pages included
    int DiagramBottom = 0;        // bottom of the diagram column
    int SlotHeight = 0;
    TRect DrawingArea;
    double DiagramScale = 0.0;    // pixels per mm along the member in the diagrams
};

// Prints the page(s) of one combination on Canvas (replaced by each new PDF
// page's canvas). PageRect comes from PrintOutBorder and is widened to the
// extents written.
TDetailedCalcsResult PrintDetailedCalcs(KXCanvas*& Canvas, const TDetailedCalcsInput& In, PrintLocRec& PageRect);

// Fills the flags of kinds 0..3 (from the combination's largest actions)
// and 11 (dynamics), clears the others, and gives how many of kinds 0..3
// act. Nothing is touched when the axis has no base cases, no points or
// no member data.
int GetNumstresses(int LC, int OtherLC, TStressFlags& Flags, bool Dynamics, const TDynamicLoadData* OtherLoads,
                   const TDynamicLoadData* ThisLoads, const TMemData* MemData, const PointList* OtherPoints,
                   const PointList* ThisPoints);

// The diagram of one action kind in Slot; false when nothing was drawn.
bool DrawMemberDetails(KelvraDrawMemberandLoads::TDrawMemberState& St, KXCanvas& Canvas, ActType Kind,
                       const TRect& Slot, const TDetailedCalcsInput& In, double& LargestValue);

// The member's cross-section in Rect: a DXF drawing when CrossSectionFile
// names one that exists, otherwise the timber or steel section page's.
void DrawMemberXSection(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, const TKelvracompData& Member,
                        const TSteelProp* SteelProp, const TTimberProp* TimberProp, const QString& CrossSectionFile,
                        const QString& DataFolder, const QRect& Rect, QChar Device, QChar Material,
                        KXPdfDocument* PDF, const TMemberPages* Pages = nullptr);

// A small x/y axis symbol in the lower-left corner of a Width x Height area.
void DrawMemberXSectionCoordinateSystem(KXCanvas& Canvas, int Height, int Width);

} // namespace KelvraResults2
