#pragma once

#include "takeoff/editor/PlanEditorHost.h"

#include <QCursor>
#include <QPointer>

class QFrame;
class QLabel;
class TMainform;

// The element dialogs of the plan editor as the window offers them: the
// wall type picker goes to the element dialog service; a dialog no service
// offers yet says so and counts as cancelled.
class TakeoffPlanEditorDialogs : public PlanEditorDialogs {
public:
    explicit TakeoffPlanEditorDialogs(TMainform& Window) : m_window(Window) {}
    bool pickWallType(bool External, QString& WallType) override;
    bool chooseBearing(const QStringList& BearMarks, int& BearingChoice) override;
    bool editBeamOrLintel(int& LineMark, int& ReactionFloor, const QPoint& Start, const QPoint& End,
                          const QStringList& BearMarks, int BearingChoice, bool IsLintel, bool IsNew) override;
    bool addBeamByOthers(const QPoint& Start, const QPoint& End, const QStringList& BearMarks,
                         int BearingChoice) override;
    bool askPostData(const QPoint& Point, bool IsArray, PlanEditorPostData& Data) override;
    // the beam and lintel dialog on a beam by others turned into a designed beam
    bool designThisBeam(int LineMark, const QPoint& Start, const QPoint& End);
    bool editSubFloorBearer(int LineMark) override;
    bool addService(const QStringList& ServicePoints) override;
    bool editLeaderText(int LeaderNumber) override;
    bool addJoistArea(const QStringList& BoundaryLines) override;
    bool editFloorSheeting(int SheetingMark) override;
    bool editProperties(PlanElementKind Kind, const QList<int>& Marks) override;
    bool inputText(const QString& Caption, const QString& Prompt, QString& Value) override;

private:
    bool editJoistArea(bool NewArea, int AreaMark, const QStringList& BoundaryLines);
    // The internal bearers or building outline dialog on that member.
    bool openSubFloorDialog(PlanElementKind Kind, int LineMark);

    TMainform& m_window;
};

// The takeoff window as the plan editor's drawing state sees it: the job
// and settings of the window's session, its plan view, footer labels,
// menus, undo store and snap assistant.
class TakeoffPlanEditorHost final : public PlanEditorHost {
public:
    explicit TakeoffPlanEditorHost(TMainform& Window);

    // The dialogs the editor calls; nullptr puts back the window's own.
    // Not owned.
    void setDialogs(PlanEditorDialogs* Dialogs) { m_dialogs = Dialogs; }

    TTakeoffData& job() override;
    int currentFloor() const override;
    void setCurrentFloor(int Floor) override;
    bool isSubFloorPlan() const override;
    PlanEditorJobContext jobContext() const override;
    QString defaultWallType(bool External) const override;

    void repaint() override;
    QPoint toScreen(const QPoint& Model) const override;
    QPoint toModel(const QPoint& Screen) const override;
    QPoint pointerPosition() const override;
    void movePointer(const QPoint& Screen) override;
    double zoomFactor() const override;
    QSize viewSize() const override;
    void applyZoom(double ZoomFactor, const QPoint& ScrollTo) override;
    void rescale() override;
    void recomputeFloor() override;
    void CapturePlanPicture() override;
    void freePlanPicture() override;
    void setDrawingCursor(bool Drawing) override;
    // The plan's cursor while drawing, told apart from the screen colour.
    QCursor DrawingCursor() const;
    void setKeyPreview(bool On) override;
    void showMenu(PlanEditorMenu Menu) override;
    void highlight(const QList<int>& Marks) override;

    void setHint(const QString& First, const QString& Second) override;
    bool hintFits(const QString& First) const override;
    void setInputLabel(const QString& Text) override;
    void setDirectionLabel(const QString& Text) override;
    void setCoordLabel(const QString& Text) override;

    bool showSnapAssistant() const override;
    void setShowSnapAssistant(bool On) override;
    bool snapInternalLines() const override;
    bool showOutlineBelow() const override;
    bool showOutlineAbove() const override;
    void openSnapAssistant(const QStringList& Items, const QPoint& At) override;
    void closeSnapAssistant() override;

    void recordUndo() override;
    void updateUndoMenu() override;
    void refreshMarks() override;
    void setSubFloorTools(const SubFloorTools& Tools) override;

    bool addSubFloorOutline(const QPoint& Start, const QPoint& End, const QString& WallType) override;
    void layoutSubFloor(SubFloorLayout Parts) override;
    int addSubFloorBearer(const QPoint& Start, const QPoint& End) override;
    bool deleteElement(int LineMark, bool& ChangeExtents, bool& ServiceDeleted) override;
    void rebuildMemberSchedule() override;
    void offsetElement(int LineMark, int Distance, int XFactor, int YFactor) override;
    void putMemberLine(int LineMark, const QPoint& Start, const QPoint& End, bool Extended) override;
    void putMemberPosition(int LineMark, const QString& Orientation) override;
    void showJoistSizes() override;
    QString beamsAffectedByServices() override;
    QStringList memberBearings(const QPoint& Start, const QPoint& End) override;
    void copySelectedPost(const QPoint& Target) override;
    QString newPostMark() override;
    int addLeader(const QPoint& Start, const QPoint& End) override;

    QList<TSelectReactionPtr> reactionSpots() override;
    void setReactionPickControls(bool Enabled) override;
    void showReactionPanels(bool Show, const QString& Mark, const QString& Number, const QPoint& At) override;
    void updateFloorControls() override;

    PlanEditorDialogs& dialogs() override;

private:
    TMainform& w;
    TakeoffPlanEditorDialogs m_ownDialogs;
    PlanEditorDialogs* m_dialogs = nullptr;
    // the reaction-pick panels over the plan: the member mark and, above
    // and to the right of it, the reaction number
    QPointer<QFrame> m_reactionPanel;
    QPointer<QFrame> m_reactionPanel2;
    QLabel* m_markLabel = nullptr;
    QLabel* m_reactionNumberLabel = nullptr;
};
