#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class KXCanvas;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;
struct TJoistData;

// The floor plan drawing and the small plan symbols the plan, the legend,
// the joist drawing and the plan view share. This header needs QtCore only:
// the joist layout includes it for the face lines and the blocking test.
namespace TakeOffOutPut1 {

// The two face lines of a joist laid along Start-Finish. JoistWidth is the
// width of one ply in mm (0: looked up from the timber tables with Depth and
// Width); the face lines lie NumberOf x JoistWidth apart, placed about the
// joist line as Position says ("C": the line is the centre).
void SetJoistsLeftAndRight(MaterialCodeTypeSet mct, QPoint& LeftStart, QPoint& LeftEnd, QPoint& RightStart,
                           QPoint& RightEnd, QPoint Start, QPoint Finish, const QString& SystemPath,
                           const QString& Material, const QString& Grade, QString& Depth, QString& Width,
                           const QString& Position, int NumberOf, int JoistWidth);

// Whether the blocking in a gap of GapSpacing mm between two joists of the
// area is cut to length from a listed size. On the first success with
// FirstMatch set, the size to cut from is given back in Material, Grade,
// Depth and Width and FirstMatch is cleared; otherwise they are untouched.
bool CanApplyCutToLengthBlocking(MaterialCodeTypeSet mct, const QString& SystemPath, const TJoistData& JoistData,
                                 const TLumoraClientdata& ClientData, double GapSpacing, QString& Material,
                                 QString& Grade, QString& Depth, QString& Width, bool& FirstMatch);

// The cross-hatch of a load-bearing wall: the band between P1-P2 and P3-P4
// (P3 at P1's end, P4 at P2's end) filled with lines at +45 and -45 degrees
// to the wall, one each per 90 mm of wall. HatchSpacing is the wall's real
// thickness in mm, so that the band's width in drawing units gives the
// scale. A band no longer than twice its width is left plain.
void DrawWallXHHatch(KXCanvas& Canvas, QPoint P1, QPoint P2, QPoint P3, QPoint P4, int HatchSpacing);

// The hanger symbol at a member end: a white circle beside EndPoint on the
// member, with one diagonal for a face-mount hanger and a cross for a
// top-mount one; a plain circle for a bracket by others or a hanger the
// catalogue does not know (which set the schedule-reference legend flag).
void DrawBracket(KXCanvas& Canvas, QPoint EndPoint, QPoint OtherEnd, const QString& HangerName,
                 const QString& BracketByOthers, bool& TopMountLegend, bool& FaceMountLegend,
                 bool& ScheduleRefLegend, const QString& SystemPath, const TTakeoffSystemdata& TOSysData);

// The filled dot at a joist's mid-point that marks a joist like the next:
// radius Size div 4, white on a dark plan, black on a white one.
void DrawJoistReferenceCircle(QPoint Point, KXCanvas& Canvas, const TTakeoffSystemdata& TOSysData, int Size);

// Small squares round the posts of the floor on the screen plan. The pen
// keeps the post colour and width afterwards.
void DrawLoadPoints(KXCanvas& Canvas, int CurrFloor, const TTakeoffSystemdata& TOSysData, TTakeoffData& TakeoffData);

// The legend of a printed plan at PrintLoc (TopX, TopY of its first line;
// moved down line by line): a bold title and one line per symbol the page
// uses, each a small sample and its explanation.
void DisplayLegend(KXCanvas& Canvas, bool TopMount, bool FaceMount, bool ScheduleRef, bool MidSpanBlocking,
                   bool LoadBearingWalls, bool JoistPlan, bool NonLoadBearingWalls, PrintLocRec& PrintLoc,
                   const TBlockingScheduleArray& BlockingScheduleList, const TTakeoffSystemdata& TakeoffSystemdata,
                   const TTakeoffData& TakeoffData, int CurrFloor);


// One label of a plan, collected while the lines are drawn and written
// after them.
struct TTextRec {
    QString Text;
    int XPos = 0;
    int YPos = 0;
    TColor Color = 0;
    int Angle = 0;              // degrees, counter-clockwise
    bool PointTopLeft = true;   // false: the anchor is the bottom-left corner
    bool DrawBoxAround = false; // a box, and a leader when far from its member
    bool ShowLeader = false;
    QPoint BeamMidPoint;
    QPoint LeaderEP;
};

// The arrow of a leader from TailPoint to ArrowPoint, its head scaled with
// the canvas font times ArrowRatio (the takeoff setting). Nothing when
// ShowLeader is false.
void DrawLeaderAndArrow(KXCanvas& Canvas, double ArrowRatio, QPoint ArrowPoint, QPoint TailPoint, bool ShowLeader);

// The reaction pick points of a designed beam or lintel along its screen
// line Start-End, one after each support of SpanText (blank-separated span
// lengths in mm; a negative length is a cantilever, and no support follows
// it), appended to ReactionList.
void SetReactionSelections(QList<TSelectReactionPtr>& ReactionList, int SearchMark, const QString& Mark,
                           QPoint Start, QPoint End, const QString& SpanText);

// What the plan drawing's label, dimension and leader routines share for
// one drawing: the output, its text height H, the line width factor, the
// takeoff settings, the plan kind, the extents drawn so far and the labels
// collected.
class PlanLabels {
public:
    PlanLabels(KXCanvas& Canvas, const TTakeoffSystemdata& TakeoffSystemdata, int LineWidthFactor, bool OnScreen,
               bool PrintInColour);

    KXCanvas& canvas() { return m_canvas; }
    int H() const { return m_H; }
    TRect PlanExtents;
    QList<TTextRec> TextList;

    // Widens PlanExtents by both points.
    void UpDateResult(QPoint P, QPoint Q);
    // A line in the canvas's pen that widens the extents when Widen.
    void Line(QPoint P, QPoint Q, bool Widen = true);

    void AddOutTextRec(const QString& Text, int XPos, int YPos, TColor Color, int Angle, bool PointTopLeft,
                       bool DrawBoxAround, QPoint BeamMidPoint);
    // Anchor (X, Y) and angle of a label along the screen line A-B; with
    // Outside the label keeps to the side away from Inside.
    int DetermineTextAngle(QPoint A, QPoint B, QPoint Inside, QPoint AngleFrom, QPoint AngleTo, int& X, int& Y,
                           const QString& Text, bool Outside);
    // A label of a member with a stored position: a stored label keeps its
    // screen point while its angle follows the member; otherwise the
    // computed anchor is stored. Boxed labels store their text size.
    void AddStoredLabel(TLabelPositionRecord& Label, const QString& Text, QPoint A, QPoint B, QPoint Inside,
                        QPoint AngleFrom, QPoint AngleTo, bool Outside, bool Boxed, QPoint BeamMidPoint);

    // One dimension segment of the running dimension line, its text
    // DimensionText; the plot points go to the job's current dimension line
    // when a job is given.
    void DrawHorizontialDimensionLine(QPoint Start, QPoint Finish, QPoint TextLine, TTakeoffData* TakeoffData = nullptr);
    void DrawVerticalDimensionLine(QPoint Start, QPoint Finish, QPoint TextLine, TTakeoffData* TakeoffData = nullptr);
    QString DimensionText;
    bool Stagger = false;

    // The floor's dimension lines, when the plan shows them.
    void DrawDimensionLines(TTakeoffData& TakeoffData, int CurrFloor, bool JoistPlan, bool SubFloorPlan);
    // Writes every label collected, boxes and leaders included, and empties
    // the list.
    void DrawTextList();
    // The floor's leader texts with their arrows.
    void DrawLeaderTexts(TTakeoffData& TakeoffData, int CurrFloor, const QString& SystemPath);

private:
    TColor contrast() const;
    TColor onPaper(TColor colour) const;

    KXCanvas& m_canvas;
    const TTakeoffSystemdata& m_settings;
    int m_factor;
    bool m_onScreen;
    bool m_printInColour;
    int m_H = 0;
};


// The plan of floor CurrFloor on any output (screen, image, printer, PDF
// page or DXF drawing, by the canvas's target), of the kind the flags ask
// for; gives the rectangle that holds what was drawn (the start values
// 999999, 9999999, -9999999, -999999 when nothing was). ReactionList is
// emptied and, with SelectReactions, refilled with the pick points of the
// designed beams and lintels. The four legend flags come back set when the
// plan drew such a symbol.
TRect DrawLines(KXCanvas& Canvas, const QStringList* WallNumberMarks, bool JoistPlan, bool SubFloorPlan,
                bool ServicePlan, bool OnScreen, bool OutlineOnly, bool JoistSizesOnScreen,
                bool ExternalBuildingDimensions, bool InternalBuildingDimensions, bool InternalSupports,
                bool MemberMarks, bool ShowLegend, bool FloorSheetPlan, bool SelectReactions, int CurrFloor,
                PrintLocRec PrintLoc, const TTakeoffSystemdata& TakeoffSystemdata,
                const TLumoraSystemData* SystemData, const QString& SystemPath, TTakeoffData& TakeoffData,
                TLumoraClientdata* ClientData, QList<TSelectReactionPtr>& ReactionList, int LineWidthFactor,
                bool& LoadBearingWallLegend, bool& ScheduleRefLegend, bool& FaceMountLegend, bool& TopMountLegend);

} // namespace TakeOffOutPut1
