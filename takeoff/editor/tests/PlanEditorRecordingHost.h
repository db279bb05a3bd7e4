/*
 * Replaces the editor's window and its dialogs with fakes, so that the editor state can be tested
 * without a user interface. Tests set fields to choose what the fakes answer, and read other
 * fields to see what the editor asked for. The takeoff model behind them is the real one, so
 * elements are stored, walked and deleted by its own code. Layout, zoom and schedule requests are
 * merely recorded, and repainting does nothing.
 */
#pragma once

#include "core/files/KXFont.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/PlanEditorHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Dialogs that answer from fields the test sets and record what they were
// asked.
struct RecordingDialogs final : PlanEditorDialogs {
    // Left empty, it makes pickWallType() return false, as if the user had cancelled.
    QString wallTypeChoice;
    bool bearingAnswer = true;
    bool beamAnswer = true;
    bool postAnswer = true;
    bool leaderAnswer = true;
    bool joistAnswer = true;
    bool sheetingAnswer = true;
    // One log for all the dialogs, in the order they were opened, so a test can check both which
    // were shown and that no others were.
    QStringList asked;
    QStringList lastBoundary;
    QStringList lastBearings;
    // Empty means that the input was cancelled, so an accepted empty text cannot be played through
    // this field.
    QString inputAnswer;
    int newBeamMark = 77;
    int askReactionOn = 0; // the floor the dialog asks a reaction to be picked on, once
    PlanEditorPostData postData{QString(), QStringLiteral("POST"), QString(), 90, 90};

    bool pickWallType(bool, QString& WallType) override
    {
        asked << "wall type";
        WallType = wallTypeChoice;
        return !wallTypeChoice.isEmpty();
    }
    bool chooseBearing(const QStringList& BearMarks, int& BearingChoice) override
    {
        asked << "bearing";
        lastBearings = BearMarks;
        // The choice is filled in even when bearingAnswer is false, so the editor has to go by the
        // return value.
        BearingChoice = 1;
        return bearingAnswer;
    }
    bool editBeamOrLintel(int& LineMark, int& ReactionFloor, const QPoint&, const QPoint&,
                          const QStringList& BearMarks, int, bool IsLintel, bool IsNew) override
    {
        // Logged before the arguments are overwritten below, so the number is the reaction floor
        // the editor passed in. A new beam passed with floor 0 gives "beam new 0".
        asked << QStringLiteral("%1 %2 %3").arg(IsLintel ? "lintel" : "beam", IsNew ? "new" : "existing").arg(ReactionFloor);
        lastBearings = BearMarks;
        // An existing element keeps the mark it came with; only a new one is given newBeamMark.
        if (IsNew)
            LineMark = newBeamMark;
        ReactionFloor = askReactionOn;
        // Cleared after one use, so that reopening the dialog once the reaction is picked does not
        // ask for another pick.
        askReactionOn = 0;
        return beamAnswer;
    }
    bool askPostData(const QPoint&, bool IsArray, PlanEditorPostData& Data) override
    {
        asked << (IsArray ? "post array" : "post");
        // Overwrites whatever the editor passed in, also when the dialog is then declined through
        // postAnswer.
        Data = postData;
        return postAnswer;
    }
    bool editLeaderText(int) override
    {
        asked << "leader";
        return leaderAnswer;
    }
    bool addJoistArea(const QStringList& BoundaryLines) override
    {
        asked << "joist area";
        lastBoundary = BoundaryLines;
        return joistAnswer;
    }
    bool editFloorSheeting(int) override
    {
        asked << "sheeting";
        return sheetingAnswer;
    }
    bool editProperties(PlanElementKind Kind, const QList<int>& Marks) override
    {
        QStringList m;
        for (int k : Marks)
            m << QString::number(k);
        // The kind is logged as its enum number, followed by the marks in the order given, so
        // reordering PlanElementKind changes the text that tests compare with.
        asked << QStringLiteral("properties %1 %2").arg(int(Kind)).arg(m.join(u' '));
        return true;
    }
    bool inputText(const QString&, const QString&, QString& Value) override
    {
        // Logged before the value is replaced, so the entry shows the text the dialog was opened
        // with, such as "input GT1".
        asked << "input " + Value;
        Value = inputAnswer;
        return !inputAnswer.isEmpty();
    }
    bool addService(const QStringList& points) override
    {
        asked << "service " + points.join(u';');
        return true;
    }
};

// The window as a recording fake. The plan is 10 000 mm square on a view of
// 1000 pixels: one pixel is 10 mm, screen Y runs down from 1000 at Y = 0.
class FakeHost final : public PlanEditorHost {
public:
    // Each host has a folder of its own, removed with its contents when the host is destroyed.
    // Being declared first, it outlives the model and the other members.
    QTemporaryDir dir;
    TTakeoffData model;
    RecordingDialogs dialogBox;
    int floor = 1;
    bool subFloor = false;
    QString externalWall = QStringLiteral("FR");
    QString internalWall = QStringLiteral("IW");
    QPoint pointer;
    QString hint1, hint2, input, direction, coord;
    int hintWidth = 200; // characters that fit left of the input label
    bool assistant = false;
    bool internalLines = false;
    bool outlineBelow = false;
    bool outlineAbove = false;
    QStringList assistantItems;
    bool assistantOpen = false;
    // Counts the requests only; no state is saved, so undoing cannot be tested through this host.
    int undoSnapshots = 0;
    QList<PlanEditorMenu> menus;
    bool keyPreview = false;
    double zoom = 1.0;
    QPoint scrolledTo;
    QList<double> zooms;
    SubFloorTools tools;
    bool subFloorCloses = false;
    QList<std::pair<QPoint, QPoint>> outline;
    QList<SubFloorLayout> layouts;
    QStringList bearings;
    QList<int> deleted;
    int scheduleRebuilds = 0;
    // Holds the latest list alone, unlike the logs that grow. Empty therefore means that the
    // highlight was cleared or not yet set.
    QList<int> highlighted;
    QStringList offsets;
    bool joistSizesShown = false;
    // Takes entries of two shapes: a mark with an orientation from putMemberPosition(), and a mark
    // with two points and a word from putMemberLine().
    QStringList memberLines;
    QList<TSelectReactionPtr> spots;
    bool controlsEnabled = true;
    QString panels;

    // Writes a small wall type database and then prepares the model with two floors and its
    // extents. The section names FR and IW match the default external and internal wall types
    // above, so a change to one needs the other.
    FakeHost()
    {
        const QString sys = dir.filePath("sys/");
        // The folders have to exist before the files are opened, since QFile does not create
        // missing folders.
        QDir().mkpath(sys);
        QDir().mkpath(dir.filePath("db/"));
        QDir().mkpath(dir.filePath("orig/"));
        QFile f(sys + "WallType.dta");
        if (f.open(QIODevice::WriteOnly))
            f.write("[Wall Types]\nFR=1\nIW=1\n[FR]\nSingle Skin=1\nSingle Thickness=90\n"
                    "[IW]\nInternal Thickness=70\n");
        f.close();
        QFile u(dir.filePath("orig/UserWallType.dta"));
        if (u.open(QIODevice::WriteOnly))
            u.write("[Wall Types]\n");
        model.PutNumberOfFloors_(2);
        model.PutFloorPlan(1, true);
        model.PutFloorPlan(2, true);
        model.PutExtentXY_(10000, 10000, 0, 0);
        // The last argument is the margin around the plan, none here. The Selection fixture calls
        // this again with 10.
        model.CacScale(1000, 1000, 0);
    }

    TTakeoffData& job() override { return model; }
    int currentFloor() const override { return floor; }
    void setCurrentFloor(int Floor) override { floor = Floor; }
    bool isSubFloorPlan() const override { return subFloor; }
    PlanEditorJobContext jobContext() const override
    {
        // The paths end in a slash because file names are appended to them directly, as the
        // constructor does with WallType.dta.
        return PlanEditorJobContext{mct_Australia, 0, false, dir.filePath("sys/"), dir.filePath("db/"), dir.filePath("orig/"),
                                    dir.filePath("job/"), QStringLiteral("JOB")};
    }
    QString defaultWallType(bool External) const override { return External ? externalWall : internalWall; }
    void repaint() override {}
    // Uses the model's own scale. With the set-up above, model point 3000,1000 is at screen
    // 300,900.
    QPoint toScreen(const QPoint& Model) const override { return model.ConverttoScreen(Model, true); }
    QPoint toModel(const QPoint& Screen) const override { return model.ConverttoActual(Screen, true, true); }
    QPoint pointerPosition() const override { return pointer; }
    void movePointer(const QPoint& Screen) override { pointer = Screen; }
    double zoomFactor() const override { return zoom; }
    QSize viewSize() const override { return QSize(1000, 800); }
    // Only recorded: the model's scale stays as it was, so toScreen() gives the same pixels after
    // a zoom.
    void applyZoom(double ZoomFactor, const QPoint& ScrollTo) override
    {
        zoom = ZoomFactor;
        zooms << ZoomFactor;
        scrolledTo = ScrollTo;
    }
    void rescale() override {}
    void recomputeFloor() override {}
    void CapturePlanPicture() override {}
    void freePlanPicture() override {}
    void setDrawingCursor(bool) override {}
    void setKeyPreview(bool On) override { keyPreview = On; }
    void showMenu(PlanEditorMenu Menu) override { menus << Menu; }
    void highlight(const QList<int>& Marks) override { highlighted = Marks; }
    void setHint(const QString& First, const QString& Second) override
    {
        hint1 = First;
        hint2 = Second;
    }
    // Measures characters and not pixels, so that the result does not depend on a font. A test
    // lowers hintWidth to make a hint too long.
    bool hintFits(const QString& First) const override { return First.size() <= hintWidth; }
    void setInputLabel(const QString& Text) override { input = Text; }
    void setDirectionLabel(const QString& Text) override { direction = Text; }
    void setCoordLabel(const QString& Text) override { coord = Text; }
    bool showSnapAssistant() const override { return assistant; }
    void setShowSnapAssistant(bool On) override { assistant = On; }
    bool snapInternalLines() const override { return internalLines; }
    bool showOutlineBelow() const override { return outlineBelow; }
    bool showOutlineAbove() const override { return outlineAbove; }
    void openSnapAssistant(const QStringList& Items, const QPoint&) override
    {
        assistantItems = Items;
        assistantOpen = true;
    }
    // The items are kept, so a test can still read what was offered after the list has closed.
    void closeSnapAssistant() override { assistantOpen = false; }
    void recordUndo() override { ++undoSnapshots; }
    void updateUndoMenu() override {}
    void refreshMarks() override {}
    void setSubFloorTools(const SubFloorTools& Tools) override { tools = Tools; }
    // Whether the outline closes is decided by subFloorCloses and not by the points, which are
    // only noted.
    bool addSubFloorOutline(const QPoint& Start, const QPoint& End, const QString&) override
    {
        outline.append({Start, End});
        return subFloorCloses;
    }
    void layoutSubFloor(SubFloorLayout Parts) override { layouts.append(Parts); }
    int addSubFloorBearer(const QPoint&, const QPoint&) override { return -1; }
    bool deleteElement(int LineMark, bool& ChangeExtents, bool& ServiceDeleted) override
    {
        // Noted before the model is asked, so the list shows the attempts that reached the host,
        // whatever the model then answers.
        deleted << LineMark;
        const PlanEditorJobContext c = jobContext();
        return model.DeleteLine(LineMark, floor, c.JobPath, c.JobName, true, true, ChangeExtents, c.SystemPath,
                                c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, nullptr, nullptr, ServiceDeleted);
    }
    void rebuildMemberSchedule() override { ++scheduleRebuilds; }
    void putMemberPosition(int LineMark, const QString& Orientation) override
    {
        memberLines << QString::number(LineMark) + u' ' + Orientation;
    }
    void showJoistSizes() override { joistSizesShown = true; }
    void offsetElement(int LineMark, int Distance, int XFactor, int YFactor) override
    {
        offsets << QStringLiteral("%1 %2 %3 %4").arg(LineMark).arg(Distance).arg(XFactor).arg(YFactor);
    }
    void putMemberLine(int LineMark, const QPoint& Start, const QPoint& End, bool Extended) override
    {
        memberLines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(LineMark)
                           .arg(Start.x())
                           .arg(Start.y())
                           .arg(End.x())
                           .arg(End.y())
                           .arg(Extended ? "extended" : "trimmed");
    }
    QString beamsAffectedByServices() override { return QString(); }
    QStringList memberBearings(const QPoint&, const QPoint&) override { return bearings; }
    void copySelectedPost(const QPoint& Target) override
    {
        // Adds a post with fixed data at the target whatever the source post looks like, so tests
        // of copying can check positions but not copied properties. The undo snapshot is left to
        // the caller.
        model.AddPostsData(Target, QStringLiteral("P2"), -1, floor, QString(), QString(), 90, 90);
    }
    // Built from the mark that follows the last one used, so P8 after mark 7. Nothing is reserved:
    // a second call gives the same text until the model's last mark changes.
    QString newPostMark() override { return QStringLiteral("P") + QString::number(model.LastMark + 1); }
    int addLeader(const QPoint& Start, const QPoint& End) override
    {
        return model.GetTextData().AddNewLeader(Start, End, floor, KXFont());
    }
    QList<TSelectReactionPtr> reactionSpots() override { return spots; }
    void setReactionPickControls(bool Enabled) override { controlsEnabled = Enabled; }
    void showReactionPanels(bool Show, const QString& Mark, const QString& Number, const QPoint&) override
    {
        // Hiding the panels empties the text; showing them gives the mark and number joined by a
        // slash.
        panels = Show ? Mark + u'/' + Number : QString();
    }
    void updateFloorControls() override {}
    PlanEditorDialogs& dialogs() override { return dialogBox; }

    // Element helpers.
    int post(QPoint at, int onFloor = 1)
    {
        // Goes straight to the model, without dialog or undo snapshot, so a test can prepare posts
        // and still count the editor's own snapshots from zero. The mark returned can serve as the
        // source of a copy.
        return model.AddPostsData(at, QStringLiteral("P"), -1, onFloor, QString(), QString(), 90, 90);
    }
    int constructionLine(QPoint s, QPoint e, int onFloor = 1)
    {
        model.GetConstructData().AddConstructData(s, e, model.LastMark, onFloor, &model);
        // Read after the line is added, when the last mark is the new line's own.
        return model.LastMark;
    }
    QList<std::pair<QPoint, QPoint>> constructionLines(int onFloor = 1)
    {
        QList<std::pair<QPoint, QPoint>> out;
        TTakeConstructData& c = model.GetConstructData();
        // The model keeps the position of the walk itself, so this moves its current construction
        // line. Do not call it in the middle of another walk over the same data.
        for (bool more = c.SetConstructToStart(onFloor); more; more = c.SetNextConstruct()) {
            QPoint s, e;
            c.GetConstructActual(s, e);
            out.append({s, e});
        }
        return out;
    }
    QList<QPoint> posts(int onFloor = 1)
    {
        QList<QPoint> out;
        // Walks in the model's own order and leaves the list unsorted, since tests compare it
        // entry by entry. An empty floor gives an empty list.
        for (bool more = model.SetPostsToStart(onFloor); more; more = model.SetNextPosts()) {
            QPoint p;
            model.GetPostsActual(p);
            out.append(p);
        }
        return out;
    }
    QPoint screenOf(QPoint p) const { return toScreen(p); }
};
