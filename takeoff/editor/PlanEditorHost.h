#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class TTakeoffData;

// The menus the plan editor asks the window to pop up at the pointer.
enum class PlanEditorMenu {
    Draw,          // the draw popup (items from TPlanEditorState::drawPopupItems)
    Area,          // "Remove last point", "Finish"
    Post,          // "Single Post", "Array Of Posts", "Array Of Posts Bounded By Area"
    DimensionLine, // "Show on Beam Plan", "Show On Joist Plan"
    Element,       // the element menu of the selection
    SubFloorTools,
    Tools,
};

// What a sub-floor layout lays out again: the outline (its wall faces and
// the bearers along it), the internal bearers, or both.
enum class SubFloorLayout {
    Outline,
    InternalBearers,
    Whole,
};

// The kinds of plan element the editor tells apart by their marks.
enum class PlanElementKind {
    None,
    ExternalWall,
    InternalWall,
    FloorBeam,
    Lintel,
    ConstructionLine,
    GirderTruss,
    Post,
    WasteOutlet,
    Service,
    OutlineSegment,
    SubFloorBearer,
    JoistArea,
    Leader,
    SheetingArea,
};

// Tool availability on a sub-floor plan.
struct SubFloorTools {
    bool BuildingOutline = false;
    bool InternalWalls = false;
    bool StumpBearers = false;
    bool JoistBoundaries = false;
    bool MovePoints = false;
    friend bool operator==(const SubFloorTools&, const SubFloorTools&) = default;
};

// What the job model needs besides the job itself when the editor adds
// elements: the folders, the job's own name and the job header's choices.
struct PlanEditorJobContext {
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    int OverrideMaximumStockLength = 0;
    bool UseMaximumStockLengths = false;
    QString SystemPath;
    QString DataBaseSystemPath;
    QString OrigionalDataBaseSystemPath;
    QString JobPath;
    QString JobName;
};

// The post data asked once for a single post or for every post of an array.
struct PlanEditorPostData {
    QString Mark;
    QString Description;
    QString Notes;
    int Width = 0;
    int Depth = 0;
};

// The element dialogs and job-header services the editor calls. Every
// default reports the service as missing: nothing confirmed, nothing chosen.
class PlanEditorDialogs {
public:
    virtual ~PlanEditorDialogs() = default;
    // The wall type picker; false when nothing was chosen.
    virtual bool pickWallType(bool External, QString& WallType)
    {
        Q_UNUSED(External);
        Q_UNUSED(WallType);
        return false;
    }
    // The bearing dialog of a member across the supports BearMarks; false
    // when cancelled.
    virtual bool chooseBearing(const QStringList& BearMarks, int& BearingChoice)
    {
        Q_UNUSED(BearMarks);
        Q_UNUSED(BearingChoice);
        return false;
    }
    // The beam and lintel dialog for a new member from Start to End (LineMark
    // comes back as its mark) or for the existing member LineMark.
    // ReactionFloor goes in as the floor a reaction was picked on (0 none)
    // and comes out as the floor the user asked to pick a reaction on.
    virtual bool editBeamOrLintel(int& LineMark, int& ReactionFloor, const QPoint& Start, const QPoint& End,
                                  const QStringList& BearMarks, int BearingChoice, bool IsLintel, bool IsNew)
    {
        Q_UNUSED(LineMark);
        Q_UNUSED(ReactionFloor);
        Q_UNUSED(Start);
        Q_UNUSED(End);
        Q_UNUSED(BearMarks);
        Q_UNUSED(BearingChoice);
        Q_UNUSED(IsLintel);
        Q_UNUSED(IsNew);
        return false;
    }
    // The beam-by-others dialog for a new beam by others.
    virtual bool addBeamByOthers(const QPoint& Start, const QPoint& End, const QStringList& BearMarks,
                                 int BearingChoice)
    {
        Q_UNUSED(Start);
        Q_UNUSED(End);
        Q_UNUSED(BearMarks);
        Q_UNUSED(BearingChoice);
        return false;
    }
    // The beam-by-others dialog in its post form: a single post at Point is
    // added by the dialog; for an array it only gives the data of every post.
    virtual bool askPostData(const QPoint& Point, bool IsArray, PlanEditorPostData& Data)
    {
        Q_UNUSED(Point);
        Q_UNUSED(IsArray);
        Q_UNUSED(Data);
        return false;
    }
    virtual bool editSubFloorBearer(int LineMark)
    {
        Q_UNUSED(LineMark);
        return false;
    }
    virtual bool addService(const QStringList& ServicePoints)
    {
        Q_UNUSED(ServicePoints);
        return false;
    }
    virtual bool editLeaderText(int LeaderNumber)
    {
        Q_UNUSED(LeaderNumber);
        return false;
    }
    virtual bool addJoistArea(const QStringList& BoundaryLines)
    {
        Q_UNUSED(BoundaryLines);
        return false;
    }
    virtual bool editFloorSheeting(int SheetingMark)
    {
        Q_UNUSED(SheetingMark);
        return false;
    }
    // The properties dialog of an element, or of several walls of one kind.
    virtual bool editProperties(PlanElementKind Kind, const QList<int>& Marks)
    {
        Q_UNUSED(Kind);
        Q_UNUSED(Marks);
        return false;
    }
    // A one-line input box holding Value; false when cancelled.
    virtual bool inputText(const QString& Caption, const QString& Prompt, QString& Value)
    {
        Q_UNUSED(Caption);
        Q_UNUSED(Prompt);
        Q_UNUSED(Value);
        return false;
    }
};

// The plan editor's window as the drawing state sees it. The main window
// implements it; tests implement it with a recording fake. Screen points are
// pixels of the plan view, Y downwards; model points whole millimetres.
class PlanEditorHost {
public:
    virtual ~PlanEditorHost() = default;

    // The job and the floor shown.
    virtual TTakeoffData& job() = 0;
    virtual int currentFloor() const = 0;
    virtual void setCurrentFloor(int Floor) = 0;
    virtual bool isSubFloorPlan() const = 0;
    virtual PlanEditorJobContext jobContext() const = 0;
    // The job header's default external or internal wall type.
    virtual QString defaultWallType(bool External) const = 0;

    // The plan view.
    virtual void repaint() = 0;
    virtual QPoint toScreen(const QPoint& Model) const = 0;
    virtual QPoint toModel(const QPoint& Screen) const = 0;
    virtual QPoint pointerPosition() const = 0;
    // Best effort: some platforms ignore it, and nothing depends on it.
    virtual void movePointer(const QPoint& Screen) = 0;
    virtual double zoomFactor() const = 0;
    virtual QSize viewSize() const = 0;
    // Sizes the view for the zoom factor and scrolls so that the given point
    // (plan-view pixels at the new zoom) comes into view.
    virtual void applyZoom(double ZoomFactor, const QPoint& ScrollTo) = 0;
    // The extents changed: the scale and the screen points of every floor.
    virtual void rescale() = 0;
    // The screen points of the current floor.
    virtual void recomputeFloor() = 0;
    virtual void CapturePlanPicture() = 0;
    virtual void freePlanPicture() = 0;
    virtual void setDrawingCursor(bool Drawing) = 0;
    virtual void setKeyPreview(bool On) = 0;
    virtual void showMenu(PlanEditorMenu Menu) = 0;
    virtual void highlight(const QList<int>& Marks) = 0;

    // Footer labels. An empty second hint hides the second label.
    virtual void setHint(const QString& First, const QString& Second) = 0;
    // Whether the first hint label's text ends left of the input label.
    virtual bool hintFits(const QString& First) const = 0;
    virtual void setInputLabel(const QString& Text) = 0;
    virtual void setDirectionLabel(const QString& Text) = 0;
    virtual void setCoordLabel(const QString& Text) = 0;

    // Options of the suite settings.
    virtual bool showSnapAssistant() const = 0;
    virtual void setShowSnapAssistant(bool On) = 0;
    virtual bool snapInternalLines() const = 0;
    virtual bool showOutlineBelow() const = 0;
    virtual bool showOutlineAbove() const = 0;

    // The snap assistant: borderless, not modal, at the given screen point.
    virtual void openSnapAssistant(const QStringList& Items, const QPoint& At) = 0;
    virtual void closeSnapAssistant() = 0;

    // Undo store and menus.
    virtual void recordUndo() = 0;
    virtual void updateUndoMenu() = 0;
    virtual void refreshMarks() = 0;
    virtual void setSubFloorTools(const SubFloorTools& Tools) = 0;

    // Job-model work that takes the window's settings objects: a building
    // outline segment of a sub-floor (true when the outline now closes) with
    // the sub-floor layout, a sub-floor internal bearer (its mark), the
    // supports a member from Start to End bears on, a copy of the selected
    // post, a new post mark, a leader in the suite's default font.
    virtual bool addSubFloorOutline(const QPoint& Start, const QPoint& End, const QString& WallType) = 0;
    virtual void layoutSubFloor(SubFloorLayout Parts) = 0;
    virtual int addSubFloorBearer(const QPoint& Start, const QPoint& End) = 0;
    // The job model's deletion of an element with its support and boundary
    // checks; true when it was deleted.
    virtual bool deleteElement(int LineMark, bool& ChangeExtents, bool& ServiceDeleted) = 0;
    virtual void rebuildMemberSchedule() = 0;
    // A copy of the element moved Distance square to its line to the side
    // XFactor, YFactor (+1 or -1); a floor beam or lintel given new ends by
    // a trim or an extension, with its bearings, skins and schedule entry.
    virtual void offsetElement(int LineMark, int Distance, int XFactor, int YFactor) = 0;
    virtual void putMemberLine(int LineMark, const QPoint& Start, const QPoint& End, bool Extended) = 0;
    // A floor beam's or lintel's position in its wall ("L", "C" or "R")
    // with its skin values; the joist sizes shown on the plan.
    virtual void putMemberPosition(int LineMark, const QString& Orientation) = 0;
    virtual void showJoistSizes() = 0;
    // The marks of the floor beams whose holes a deleted or moved service
    // touched.
    virtual QString beamsAffectedByServices() = 0;
    virtual QStringList memberBearings(const QPoint& Start, const QPoint& End) = 0;
    virtual void copySelectedPost(const QPoint& Target) = 0;
    virtual QString newPostMark() = 0;
    virtual int addLeader(const QPoint& Start, const QPoint& End) = 0;

    // Reaction picking: the spots the plan drawing made for the floor shown,
    // the controls disabled meanwhile (toolbar buttons, menus, floor
    // selector), the two reaction panels and the floor controls.
    virtual QList<TSelectReactionPtr> reactionSpots() = 0;
    virtual void setReactionPickControls(bool Enabled) = 0;
    virtual void showReactionPanels(bool Show, const QString& Mark, const QString& Number, const QPoint& At) = 0;
    virtual void updateFloorControls() = 0;

    virtual PlanEditorDialogs& dialogs() = 0;
};
