#pragma once

#include "takeoff/editor/PlanEditorHost.h"

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QStringList>

#include <optional>

enum TDrawingMode {
    dmNone,
    dmExternalWalls,
    dmInternalWalls,
    dmFloorBeams,
    dmStumpBearers,
    dmBeamByOthers,
    dmLintels,
    dmSinglePost,
    dmWasteOutlet,
    dmPostArray,
    dmPostArea,
    dmServices,
    dmConstructionLine,
    dmGirderTruss,
    dmLeader,
    dmDimHorizontal,
    dmDimVertical,
    dmDimAligned,
    dmContDimHorizontal,
    dmContDimVertical,
    dmContDimAligned,
    dmFloorSheeting,
    dmJoistBoundary,
    dmMeasure,
    dmArea,
    dmZoomWindow,
    dmMove,
    dmMoveLabel,
    dmMovePoints,
    dmCopyLeader,
    dmCopyPost,
    dmCopyOutlet,
    dmCopyPostsMany,
    dmOffset,
    dmExtend,
    dmTrim,
    dmFillet,
    dmReactionPick,
};

enum TPointModifier {
    pmNone,
    pmTrackToStart,
    pmTrackToEnd,
    pmTrackAlongLine,
    pmSnapPerpendicular,
    pmSnapToLine,
    pmParallel,
};

enum class TParallelStep { Element, Start, End };
enum class TArrayPrompt { ReferencePoint, Columns, Rows, ColumnSpacing, RowSpacing };

// The draw popup as it is prepared on a right click.
struct DrawPopupItems {
    bool StartHere = false;
    QString StartHereCaption;
    bool EndHere = false;
    bool DrawParallel = false;
    bool TrackToStart = false;
    bool TrackAlongLine = false;
    bool TrackToEnd = false;
    bool SnapPerpendicular = false;
    bool SnapToLine = false;
    bool PenUp = true;
    QString PenUpCaption;
    bool SnapAssistant = true;
    bool SnapAssistantChecked = false;
};

// The element menu as it is prepared for the selection.
struct ElementMenuItems {
    bool Properties = false;
    QString PropertiesCaption;
    bool PrintOnJoistPlan = false;
    bool PrintOnJoistPlanChecked = false;
    bool Move = false;
    bool Offset = false;
    bool MoveLabel = false;
    bool Copy = false;
    QString CopyCaption;
    bool CopyMany = false;
    bool LeftRight = false;
    bool ExtendTrim = false;
    QString ExtendCaption;
    QString TrimCaption;
    bool Fillet = false;
    bool Orientation = false;
    QString OrientationChecked; // "L", "C" or "R"
    bool Delete = true;
};

// The dimension-line popup: the selected dimension line's print switches.
struct DimensionMenuItems {
    bool ShowOnBeamPlan = false;
    bool ShowOnJoistPlan = false;
};

// What the window paints over the plan picture while a tool runs.
struct PlanRubberBand {
    int PenWidth = 1;
    QList<QPolygon> Lines; // screen points, each an open polyline
    bool isEmpty() const { return Lines.isEmpty(); }
};

// The prompt when a co-ordinate is typed on the plan with no command to take
// it.
inline constexpr const char* NoCommandTakesTypingHint =
    "No command takes what is typed: choose a drawing command first, such as Draw > External Walls for the "
    "outline of a new job.";

// The plan editor's drawing state: the current drawing mode and point
// modifier, the points and lists of the running operation, and the routines
// that route mouse clicks, keys and typed input to the mode until it adds or
// changes elements of the job. It talks to the window only through the host.
class TPlanEditorState {
public:
    explicit TPlanEditorState(PlanEditorHost& Host);

    // State.
    TDrawingMode Mode = dmNone;
    TPointModifier Modifier = pmNone;
    bool AwaitingFirstPoint = false;
    bool StartMayBeTracked = false;
    QPoint StartPoint;
    // The last accepted point, in model coordinates: the view may scroll,
    // zoom or rescale before it is used, so its screen point is worked out
    // when needed (lastScreenPoint).
    QPoint LastModelPoint;
    QPoint lastScreenPoint() const { return host.toScreen(LastModelPoint); }
    bool PendingPerpendicular = false;
    QPoint PerpLineStart;
    QPoint PerpLineEnd;
    QPoint TrackStartPoint;
    QPoint TrackEndPoint;
    int TrackStep = 0;
    TParallelStep ParallelStep = TParallelStep::Element;
    double ParallelAngle = 0.0;
    int SelectedLine = -1;
    int SelectedLeader = -1;
    int SelectedDimension = -1;
    int SelectedSheetArea = -1;
    std::optional<QStringList> MultiSelection;
    bool ShiftHeld = false;
    QString WallType;
    QStringList ServicePoints;
    QStringList AreaPoints;
    QStringList SheetingJoistAreas;
    QStringList BoundaryLines;
    QStringList BoundaryInnerLines;
    QStringList ContinuousDimPoints;
    QStringList SnapCandidates;
    TArrayPrompt ArrayPrompt = TArrayPrompt::ReferencePoint;
    int ArrayColumns = 0;
    int ArrayRows = 0;
    int ColumnSpacing = 0;
    int RowSpacing = 0;
    int OffsetDistance = 0;
    bool SwallowMouseDown = false;
    std::optional<int> DirectionAngle;
    QString TypedInput;
    std::optional<QPoint> PlacingPoint;
    bool ShowFloorSheets = false;
    // Sub-steps: the positioning click of a dimension line is awaited; the
    // post boundary closed and the array input runs; the zoom window's first
    // corner; the snap assistant is shown.
    bool DimensionPositioning = false;
    bool PostAreaClosed = false;
    QPoint ZoomCorner;
    bool SnapAssistantShown = false;
    // The element a trim, extension or fillet changes.
    int EditElement = -1;
    int ReactionFloor = 0;
    int ReactionMember = -1;
    int ReturnFloor = 0;
    QList<TSelectReactionPtr> ReactionSpots;
    // The reaction under the pointer while the reaction panels are shown.
    std::optional<TSelectReactionPtr> ReactionUnderPointer;
    bool BlankTyped = false;
    bool Drawing = false;
    bool KeyPreview = false;

    // Tool selection.
    void selectTool(TDrawingMode NewMode);
    void selectPostButton();
    void startBoundaries(bool Posts);
    void startSubFloorJoistBoundaries();
    void startBuildingOutline();
    void startStumpBearers();
    void selectButton();
    void startMeasure();
    void startArea();
    void startZoomWindow();
    void startCopy(TDrawingMode CopyMode, int LineMark);

    // Mouse and keys.
    enum class Button { Left, Right };
    void mouseDown(Button B, const QPoint& Screen);
    PlanRubberBand mouseMove(const QPoint& Screen);
    void mouseUp(const QPoint& Screen);
    void keyPress(QChar Key);
    // Qt key codes of the direction keys, Escape, Shift and Delete.
    void keyDown(int Key);
    void keyUp(int Key);
    // Enter (the hidden input button). A typed blank also presses that
    // button when it has the focus: the press that follows a blank is
    // taken as that one and ignored.
    void enterPressed();
    void escape();

    // The draw popup.
    DrawPopupItems drawPopupItems() const;
    void penUp();
    void trackToStart();
    void startHere();
    void trackToEnd();
    void endHere();
    void trackAlongLine();
    void snapPerpendicular();
    void snapToALine();
    void drawParallel();
    void toggleSnapAssistant();

    void EndDrawingOperation();
    void ShowDrawingHint();
    void UpdateSubFloorTools();
    void closeSnapAssistant(bool End);

    // Snapping and points.
    bool FindSnapPoint(int ScreenX, int ScreenY, bool SearchOtherFloors, QPoint& ScreenPoint, QPoint& ModelPoint,
                       int& Floor);
    // The pointer over, and a click on, an entry of the snap assistant.
    void snapAssistantHover(int Index);
    void snapAssistantClicked(int Index);
    bool ProcessPlanPoint(int LineMark, int PointFloor, int ScreenX, int ScreenY, const QPoint& ModelPoint);
    void AcceptPoint(const QPoint& ModelPoint, int ScreenX, int ScreenY, bool Absolute);
    static QPoint PerpendicularFoot(const QPoint& LineStart, const QPoint& LineEnd, const QPoint& Point);
    void SnapPerpendicularToLine(int LineMark, bool InnerFace);
    void SnapToLine(int LineMark, int ScreenX, int ScreenY, bool InnerFace);

    // Beams, lintels and their reactions from other floors.
    bool EditBeamOrLintel(int& LineMark, int& ReactionFloorInOut, const QPoint& Start, const QPoint& End,
                          const QStringList& BearingMarks, int BearingChoice, bool IsLintel, bool IsNew);
    void reactionClick();

    // Segments and typed input.
    void CommitSegment(QPoint& Start, const QPoint& End);
    static int EvaluateTypedNumber(const QString& Text);
    // The largest length, offset or count that can be typed (a kilometre);
    // the first field of a typed text beyond it, or empty when all fit.
    static constexpr int MaxTypedValue = 1000000;
    static QString TooLargeField(const QString& Text);
    // The first field of a typed text that is no number or formula the
    // parser reads whole ("1++2"), or empty when every field reads.
    static QString UnreadableField(const QString& Text);
    // The prompt's note of what Enter with nothing typed does where it ends
    // the command (and drops what was picked); empty where it does not.
    QString emptyEnterNote() const;
    // What the typed input stands for at the current prompt, as its
    // messages name it ("co-ordinate", "number of columns" ...).
    QString TypedFieldName() const;
    void AcceptRelativePoint(const QPoint& Offset);

    // Posts and arrays.
    void NextArrayPrompt();
    void CreatePostArray();

    // Boundaries and sheeting.
    void AddBoundaryLine(int LineMark);
    void CloseBoundaryCorners();
    void ToggleSheetingJoistArea(int LineMark);
    bool SheetingAreasConnected();

    // The direction arrow of a direction key: the Unicode arrow pointing
    // that way (any label font shows it) and the angle; false for any
    // other key.
    static bool directionKey(int Key, QChar& Arrow, int& Angle);

private:
    PlanEditorHost& host;

    bool isBoundaryMode() const { return Mode == dmJoistBoundary || (Mode == dmPostArea && !PostAreaClosed); }
    bool isTracking() const
    {
        return Modifier == pmTrackToStart || Modifier == pmTrackToEnd || Modifier == pmTrackAlongLine;
    }
    bool isElementMode() const;
    bool isPostMode() const;
    bool isSingleDimMode() const { return Mode == dmDimHorizontal || Mode == dmDimVertical || Mode == dmDimAligned; }
    bool isContDimMode() const
    {
        return Mode == dmContDimHorizontal || Mode == dmContDimVertical || Mode == dmContDimAligned;
    }
    int outlineFloor() const;
    QString hintText() const;
    void setInput(const QString& Text);
    // The message for a typed text holding a character the current prompt
    // cannot read; empty when it holds none.
    QString refusedCharacterMessage(const QString& Text) const;
    void message(const QString& Text, bool Warning = false);
    void recordUndo();
    void movePointerTo(const QPoint& Model);
    void beginElementMode(TDrawingMode NewMode);

    // Left-click work of the modes.
    bool snapPick(const QPoint& Screen);
    void freePoint(const QPoint& Screen);
    bool searchLine(const QPoint& Screen, int& LineMark, bool& InnerFace);
    void measurePoint(const QPoint& P);
    void areaPoint(const QPoint& P);
    void dimensionClick(const QPoint& Screen);
    void boundaryClick(const QPoint& Screen);
    void sheetingClick(const QPoint& Screen);
    void parallelEndClick(const QPoint& Screen);
    void finishBoundary();
    void finishSheeting();
    void finishService();
    void postPoint(const QPoint& ModelPoint, const QPoint& Screen, bool Absolute);
    void alongLineDistance(int Distance);
    void typedPair(const QString& Text);
    void typedSingle(const QString& Text);
    void addPostsAt(const QList<QPoint>& Positions, const PlanEditorPostData& Data);
    void copyLeaderClick(const QPoint& Screen);
    void movePointsClick(const QPoint& Screen);
    void moveLabelClick(const QPoint& Screen);
    TLabelPositionRecord* labelRecord() const;
    void offsetClick(const QPoint& Screen);
    void trimExtendFilletClick(const QPoint& Screen);
    QString editKindWords() const;
    void editedLine(QPoint& Start, QPoint& End) const;
    QList<QPoint> areaArrayPositions() const;

public:
    // Selection, deletion and properties.
    PlanElementKind elementKind(int LineMark) const;
    void selectAt(const QPoint& Screen);
    // The floor-sheeting area under the point becomes the selection.
    bool SelectSheetingArea(const QPoint& Screen);
    // The leader, dimension line or element under the point, in that order,
    // becomes the selection; Clicked takes its multi-selection entry.
    bool SelectPlanItem(const QPoint& Screen, QString& Clicked);
    bool AllSelectedWallsOfOneKind(bool& AllExternal, bool& AllInternal) const;
    ElementMenuItems elementMenuItems() const;
    DimensionMenuItems dimensionMenuItems() const;
    // The selected dimension line shown on the beam plan (BeamPlan) or on
    // the joist plan, or not; the dimension selection ends.
    void setDimensionShown(bool BeamPlan, bool Shown);
    // The selected construction line printed on the joist plan or not.
    void setConstructionLinePrinted(bool Printed);
    void deleteSelection();
    void properties();
    void doubleClick();
    void deleteAllSetoutPoints();
    void deleteAllGirderLines();

    // Edit commands of the element menu.
    void startMove();
    void MoveSelection(const QPoint& Offset);
    void startCopyLeader();
    void startOffset();
    void startTrimExtendFillet(TDrawingMode EditMode);
    void ApplyTrimOrExtend(const QPoint& P);
    void flipWallOrientation();
    enum class TLeaderHandle { None, Start, Middle, End };
    TLeaderHandle LeaderHandle = TLeaderHandle::None;
    bool leaderHandleClick(const QPoint& Screen);
    // Moving corner points of the sub-floor outline: each entry the screen
    // X and Y and the model X and Y of a picked point, then one word per
    // outline segment ending there (its mark and "S" or "E").
    QStringList MovePointList;
    // The size label being placed: its span (1-based) and shape in pixels.
    int LabelIndex = 0;
    int LabelAngle = 0;
    int LabelWidth = 0;
    int LabelHeight = 0;
    void startMoveLabel(const QPoint& Pointer);
    void setMemberPosition(const QString& Orientation);
    bool MovePointsPicking = false;
    void startMovePoints();
    // The markers of the command: every end of the floor's outline segments
    // (screen points) and the picked points.
    void movePointMarkers(QList<QPoint>& Ends, QList<QPoint>& Picked) const;
    void endMovePointsPicking();
    void movePoints(const QPoint& Offset);

    // Area popup.
    void removeLastAreaPoint();
    void finishArea();
};
