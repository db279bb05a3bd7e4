#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/KelvraCommonTypes.h"
#include "core/load/Kelvraatyp.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

class KXCanvas;
class PointList;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
class TTimberProp;

// The member report pages of the older family: the calculation notes of a
// member, the calculation summary (two members to a portrait page), the
// critical calculation pages of one axis and the drawings of an imported
// frame with its support-and-reaction sheet. Everything draws on a
// KXCanvas (a printer page, a PDF page or a measuring canvas).
namespace KelvraCompPrintUnit {

// The status window of a printout. The default shows nothing; the shared
// library hands the calls on to the status window of the dialogs.
class TPrintStatus {
public:
    virtual ~TPrintStatus() = default;
    virtual void Create(bool /*ShowGauge*/, bool /*ShowCancel*/) {}
    virtual void Show() {}
    virtual void WriteLabel(const QString& /*Text*/, int /*Line*/) {}
    virtual void SetGaugeMax(int /*Max*/) {}
    virtual void SetGauge(int /*Position*/) {}
    virtual void Close() {}
};

// The objects every printout of a member reads; owned by the caller.
struct TPrintObjects {
    TKelvracompData* MemberData = nullptr;
    TKelvraCompCalcData* CalcData = nullptr;
    TTimberProp* TimberProp = nullptr;
    TSteelProp* SteelProp = nullptr;
    TSystemData* DesignSettings = nullptr;
    const TKelvraSystemData* SystemData = nullptr;
    const TClientData* ClientData = nullptr;
    QString ProgramPath;
    QString DataPath;
    TKelvraApplication* Application = nullptr;
    const TKelvraScreen* Screen = nullptr;
    // none: no status window
    TPrintStatus* Status = nullptr;
};

// Layout values DisplayPrinterNotes hands back to its caller and the side
// placement the caller asks of it (lengths in device units).
struct TNotesLayout {
    int LoadsRight = 0;     // in/out: raised to the right of the loads
    int ResultsRight = 0;   // out: right of the result summary
    int LoadTableTop = 0;   // out: y of the load table
    int ActionsTop = 0;     // out: y of the actions heading
    int ResultsBottom = 0;  // out: y below the result summary
    bool LoadsAtSide = false;
    bool ActionsAtSide = false;
    bool SummaryOption = false;
    int SideTop = 0;
    int SideLeft = 0;
};

// Loc := the rectangle's corners, tab 0.
void SetPrintLocRec(const TRect& Rect, PrintLocRec& Loc);

// Whether joint Joint (1..) of the frame lies within 10 mm of the Z plane
// ZValue. A joint the frame does not have is in no plane.
bool NodeWithInZValue(int Joint, int ZValue, TKelvracompData& MemberData);

// Draws the members of one Z plane of the member's imported frame into
// Bounds (the display co-ordinates must have been computed for Bounds).
// The lists may be none. Frame numbers that name no entry of their list
// draw nothing.
void DrawTruss(KXCanvas& Canvas, KXPdfDocument* PDF, TKelvracompData& MemberData,
               const QStringList* HighlightMembers, const QStringList* AnalysedMembers, const TRect& Bounds,
               bool ShowNotes, bool ShowNumbers, bool CriticalNote, bool ColourByStress, const QString& DataPath,
               int ZValue);

// The support-and-reaction sheets of the frames imported by Marks. With
// neither printer nor PDF the sheet is drawn once on OutCanvas.
void DrawTrussSupportPointsandReactions(KXCanvas& OutCanvas, KXCanvas& MeasureCanvas, TKELVRAPrinter* Printer,
                                        KXPdfDocument* PDF, const TKelvraSystemData& SystemData,
                                        const TClientData* ClientData, bool TodayDate, const QStringList& Marks,
                                        TKelvraApplication* Application, const TKelvraScreen* Screen,
                                        int PageNumberOffset, const QString& ProgramPath, PrintLocRec& Loc);

// The calculation notes of one axis of the member from Area; gives the
// print location after the last line.
PrintLocRec DisplayPrinterNotes(KXCanvas& Canvas, KXPdfDocument* PDF, const PrintLocRec& Area, LoadAxis Axis,
                                bool PrintHeader, bool PrintAdopt, bool TwoColumns, bool& AllPassed,
                                const TPrintObjects& Objects, TNotesLayout& Layout);

// Turns a position among the combinations applied to the axis of MemData
// into that combination's number.
void GetCorrectCritCaseNumber(int& Number, const TMemData& MemData, const TKelvraCompCalcData& CalcData);

// The calculation summary of the current member or of every mark of the
// job. OutCanvas is the printer's canvas or the current PDF page's;
// MeasureCanvas one of the same resolution. False when stopped by an
// error; FailedMark then names a mark whose section was not found.
bool PrintOutResults_(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas* OutCanvas, KXCanvas& MeasureCanvas,
                      bool AllMarks, bool ShowStatus, bool StatusMessages, bool SelectedOnly, bool UseHalfLayEqn,
                      int LoadType, const TPrintObjects& Objects, int PageNumberOffset,
                      const QStringList& Marks, QString& FailedMark, bool TodayDate);

// The same into the PDF file "<job> KELVRAcomp calc summary.PDF" of the
// job's folder. False when no file was written.
bool PrintOutResultsToPDF(bool AllMarks, bool ShowStatus, bool StatusMessages, bool SelectedOnly,
                          bool UseHalfLayEqn, int LoadType, const TPrintObjects& Objects,
                          int PageNumberOffset, const QStringList& Marks, QString& FailedMark, bool TodayDate);

// The detailed calculation of one axis for the combinations First..Last,
// one page each. Location (mm) details the calculation at that point;
// negative for none. False on a calculation error.
bool PrintCalcs(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas* OutCanvas, KXCanvas& MeasureCanvas,
                int FirstCombination, int LastCombination, bool ShowStatus, bool StatusMessages, bool UseHalfLayEqn,
                LoadAxis Axis, const TPrintObjects& Objects, int PageNumberOffset, int Location, bool DetailOption,
                bool TodayDate);

// The first point of the chain whose distance, without its sign, is
// Location (mm); none for a negative Location or no such point.
const PointRec* PointAtLocation(const PointList* Points, int Location);

// The same into "<job> KELVRAcomp critical calculation.PDF"; a printout
// that fails leaves no file.
bool PrintCalcsToPDF(int FirstCombination, int LastCombination, bool ShowStatus, bool StatusMessages,
                     bool UseHalfLayEqn, LoadAxis Axis, const TPrintObjects& Objects, int PageNumberOffset,
                     int Location, bool DetailOption, bool TodayDate);

// Where the PDF exports write their files; tests read them there.
QString CalcSummaryPDFName(const TKelvraSystemData& SystemData);
QString CriticalCalcPDFName(const TKelvraSystemData& SystemData);

// The frame summary of every frame the marks import from a frame-analysis
// text file: per Z plane (all of them, or only ZValue in mm) the heading,
// the drawing, node co-ordinates, member sizes, applied member and joint
// loads and the result tables, then the calculation summaries of the
// frame's marks unless FrameOnly. With a printer or a PDF document the
// pages are bordered and paginated (only the designed members shown);
// with neither, everything is drawn once on OutCanvas with every member
// of the plane. Loc is left after the last frame printed, unchanged when
// no mark imports a frame. Status: the status window (none: none).
void PrintTrussSummary(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas& OutCanvas, KXCanvas& MeasureCanvas,
                       const QString& ProgramPath, const QString& DataPath, const TClientData* ClientData,
                       int PageNumberOffset, const TKelvraSystemData& SystemData, TKelvraApplication* Application,
                       const TKelvraScreen* Screen, const QStringList& Marks, bool FrameOnly, bool AllZPlanes,
                       int ZValue, bool TodayDate, PrintLocRec& Loc, TPrintStatus* Status = nullptr);

// The result tables that end each Z plane of the frame summary: member
// actions at the nodes, node deflections and frame reactions, read from the
// member's imported frame. Each prints at Loc and leaves Loc below it; a
// layout pass gives the measuring canvas and no PDF.
class TFrameSummaryTables {
public:
    // Nodes: the plane's sorted joint numbers after one empty entry;
    // PlaneMembers: the plane's member numbers; LoadCases: the frame's
    // load case names. Printing selects the print font sizes.
    TFrameSummaryTables(TKelvracompData& MemberData, const TKelvraSystemData& SystemData, QStringList Nodes,
                        QStringList PlaneMembers, QStringList LoadCases, PrintLocRec& Loc, bool Printing);

    // The actions for the nodes FirstNode..LastNode of the node list and
    // the load cases FirstLoadCase..LastLoadCase (from 0); the table's
    // right edge, 0 with nothing printed when LastNode < 1.
    int ShowNodeActions(KXCanvas& Canvas, KXPdfDocument* PDF, int FirstNode, int LastNode, int FirstLoadCase,
                        int LastLoadCase);
    // The plane's members starting ("n S") or else ending ("n E") at Joint.
    QStringList GetMembersAtNode(int Joint) const;
    // The member's angle folded into 0 to below 180, 0 to 2 decimals.
    QString GetMemberAngle(int Member) const;
    // The orientation of the member's size entry, 0 when it has none.
    int GetOrientation(int Member) const;
    void ShowNodeDeflections(KXCanvas& Canvas, KXPdfDocument* PDF, bool Vertical, int Word);
    void ShowTrussReactions(KXCanvas& Canvas, KXPdfDocument* PDF);

private:
    void setFont(KXCanvas& c, bool bold, int printSize) const;
    void measure(KXCanvas& c);
    void closeTable(KXCanvas& c, int X0, int Y0, int Y1, int rows);
    // The frame's member action lines of one load case and member (none:
    // empty), indexed on first use so that a cell is no search.
    const QStringList& actionLines(const QString& LoadCase, int Member);
    QString actionAt(const QString& LoadCase, int Member, const QString& Action, bool FromStart);

    TKelvracompData& m_member;
    const TKelvraSystemData& m_settings;
    QStringList m_nodes;
    QStringList m_planeMembers;
    QStringList m_loadCases;
    PrintLocRec& Loc;
    bool m_printing;
    int W = 0;
    int U = 0;
    QHash<QString, QHash<int, QStringList>> m_actions;
    bool m_actionsIndexed = false;
};

} // namespace KelvraCompPrintUnit
