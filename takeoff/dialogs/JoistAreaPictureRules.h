#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

struct ParallelSupportInputs;

// What the end support dialog is opened with from the picture: the start
// end of the selected support of the area's joists.
struct JoistEndSupportRequest {
    TakeoffDialogContext Context;
    bool Left = true;
    bool IJoist = false;
    int Floor = 1;
    int BearingMark = -1;    // the selected support
    int MemberMark = -1;     // the area
    int Depth = 0;           // mm
    int Width = 0;           // mm, the joist's width times its plies
    double ReactionUp = 0;   // kN
    double ReactionDown = 0;
    QString TimberListName;
    QString Timber;
    QString Grade;           // solid timber only
    QString Size;            // I-beam code, or depth + "x" + width
    int Spacing = 0;
    int MaximumBearing = 0;  // mm, the supporting element's width
};

// The picture of a joist area in the joist properties dialog without its
// window: the plan frame (scale, centring, zoom), what a click picks, the
// picking modes, the pop-up menus' states and their edits of the area.
// The painting is JoistAreaPicture's; the window shows the states.
class JoistAreaPictureRules {
public:
    using TimberSelection = TakeoffUtilities::TimberSelection;

    JoistAreaPictureRules(TakeoffDialogContext Context, int Floor, int AreaMark, int PictureMargin = 25);
    virtual ~JoistAreaPictureRules() = default;
    JoistAreaPictureRules(const JoistAreaPictureRules&) = delete;
    JoistAreaPictureRules& operator=(const JoistAreaPictureRules&) = delete;

    // The frame of the area in a picture: pixels per mm and the centring
    // offsets, from the area's minima and size (mm).
    struct Frame {
        double Scale = 0;
        int Dx = 0;
        int Dy = 0;
        int MinX = 0;
        int MinY = 0;
        int Width = 0;
        int Height = 0;
    };
    // Plan room round the area, mm.
    static constexpr int AreaRoom = 500;
    // Sets the job's extents and scale to the area for a picture of that
    // size and recomputes the floor's screen points; the job's extents are
    // the caller's to put back. False when the area is not there.
    bool PositionPicture(QSize Picture);
    const Frame& frame() const { return m_frame; }
    int border() const { return m_margin / 3; }

    // Zoom: 1, 2 or 4. Both clear the selection and scale the picture.
    int ZoomFactor = 1;
    QSize ZoomInClick(QSize Picture);
    QSize ZoomOutClick(QSize Picture);
    bool ZoomInEnabled() const { return ZoomFactor < 4; }
    bool ZoomOutEnabled() const { return ZoomFactor > 1; }
    // The scroll box scrolls (and shows its bars) only while zoomed.
    bool Scrolling() const { return ZoomOutEnabled(); }
    // The smallest size of the dialog, and the picture in a scroll box.
    static constexpr int MinimumHeight = 580;
    static constexpr int MinimumWidth = 540;
    static QSize PictureForScrollBox(QSize ScrollBox) { return ScrollBox - QSize(2, 2); }

    // The selection (-1 none) the picture draws and the menus act on.
    int SelectedLine = -1;
    int SelectedJoist = -1;
    QPoint JoistStart, JoistEnd;
    int SelectedBlocking = -1;
    QPoint BlockingStart, BlockingEnd;
    void ClearSelection();

    // A search result: the item (-1 none) and its distance in pixels.
    struct Candidate {
        int Item = -1;
        double Dist = 9999999;
    };
    // Of the three found, the nearest wins; equal distances keep both.
    // The result is the line when one is left, else the joist, else the
    // blocking; -1 when none.
    static int NearestOf(Candidate& Line, Candidate& Joist, Candidate& Blocking, bool& LineNearest);
    int FindNearestItem(bool Joists, bool Lines, bool Blocking, bool Services, QPoint Point, bool& LineNearest);
    // The span (from 1) of a span string at Distance mm from its start:
    // the spans' lengths added, an overhang by its length.
    static int SpanNumberAt(const QString& Spans, double Distance);
    // The five values of a blocking row.
    static QString BlockingString(int StartJoist, int Span, int From, int To, bool ThirdPoints);

    // The picking modes and the row in progress.
    bool BlockingMode = false;
    bool SymbolMode = false;
    bool DefineMode = false;
    bool DeleteMode = false;
    int BlockingStartJoist = 0;
    int BlockingSpan = 0;
    int BlockingFrom = 0;
    int BlockingTo = 0;
    bool BlockingThirdPoints = false;
    bool anyMode() const { return BlockingMode || SymbolMode || DefineMode || DeleteMode; }
    // The hint line under the picture.
    QString ModeHint;
    bool ModeHintVisible = false;
    void UpdateModeHint();
    // The caption of the set-out symbol button: delete while the area shows
    // its set-out label, else add.
    QString SetoutSymbolCaption;
    void UpdateSetoutSymbolCaption();

    // The picture's mouse buttons.
    void LeftClick(QPoint Point);
    enum class Menu { None, MoveService, Joist, Main, Blocking };
    struct MenuState {
        Menu Shown = Menu::None;
        // the main menu
        bool Perpendicular = false;
        bool Parallel = false;
        bool BlockingOverSupport = false;
        bool EveryJoistChecked = false;
        bool At1800Checked = false;
        bool Every2ndChecked = false;
        bool AlongWall = false;
        bool BearingConditions = false;
        // the joist menu
        bool DeleteBlocking = false;
        bool DoubleShown = false;
        bool RemoveShown = false;
        bool DoubleChecked = false;
        bool DoubleEnabled = false;
        bool RemoveChecked = false;
    };
    MenuState RightClick();
    // Captions with the floor's member word.
    QString Word = QStringLiteral("Joist");
    QString PerpendicularCaption() const;
    QString ParallelCaption() const;
    QString AlongWallCaption() const;
    QString BearingConditionsCaption() const;
    QString DoubleCaption() const { return QStringLiteral("Double ") + Word; }
    QString RemoveCaption() const { return QStringLiteral("Remove ") + Word; }

    // The items and buttons.
    enum class SupportBlocking { EveryJoist, Every2ndJoist, At1800, None };
    void BearingConditionsClick();
    void AlongWallClick();
    void BlockingOverSupportClick(SupportBlocking Kind);
    void RunParallelClick();
    void RunPerpendicularClick();
    void DoubleJoistClick();
    void RemoveJoistClick();
    void DeleteMidSpanBlockingClick();
    void MidspanClick(bool ThirdPoints);
    void MidSpanBlockingMaterialClick();
    void MoveServiceClick();
    void DefineSetoutPointClick();
    void DeleteSetoutPointClick();
    void SetoutSymbolClick();
    void SetoutPointListClick(const QString& Item);
    void LineColorChange(int Index);
    void LineThickChange(int Thickness);

    // While a support dialog is open the picture draws nothing.
    bool PaintingSuspended = false;

    // What the picture shows besides the area.
    QStringList Services;     // line marks of the services in the area
    bool ShowPosts = true;
    bool ShowWallsAbove = false;
    int GoverningJoist = 0;
    // The dialog's set-out point list and its delete button.
    TimberSelection* SetoutPointList = nullptr;
    TimberSelection* DeleteSetoutPointBtn = nullptr;

    // The dialog's work after an edit.
    struct Owner {
        std::function<void()> Design;
        std::function<void(bool Copy)> UpdateScheduleAndCost;
        std::function<int()> JoistDepth;
        std::function<int()> JoistWidth;
        std::function<int()> JoistCount;
        std::function<bool()> IBeam;
        std::function<QString()> Timber;
        std::function<QString()> Grade;
        std::function<QString()> Size;
        QString TimberListName;
    };
    Owner Host;
    // The dialogs the items open; the end support dialog says it is
    // missing until one is bound.
    struct Windows {
        std::function<bool(const JoistEndSupportRequest&)> EndSupport;
        std::function<bool(const ParallelSupportInputs&)> ParallelSupport;
        std::function<bool(QString& Material, QString& Grade, QString& Depth, QString& Width, bool& Treated,
                           int& TreatmentClass, int& Selection)>
            MidSpanBlockingMaterial;
        std::function<bool(QPoint& Offset)> MoveLine;
    };
    Windows Dialogs;

    const TakeoffDialogContext& context() const { return m_context; }
    int floor() const { return m_floor; }
    int areaMark() const { return m_area; }
    bool positionOnArea() const;
    MaterialCodeTypeSet mct() const;
    void RecalculateLayout();

protected:
    // The plan searches at a picture point (the job's by default).
    virtual Candidate searchJoist(QPoint Point, QPoint& Start, QPoint& End);
    virtual Candidate searchLine(QPoint Point);
    virtual int searchService(QPoint Point);
    virtual Candidate searchBlocking(QPoint Point, QPoint& Start, QPoint& End);
    // The span string of joist J of the area and the distance (mm) of the
    // picture point from its start; false when the joist has no record.
    virtual bool joistSpans(int J, QPoint Point, QString& Spans, double& Distance);
    virtual bool isService(int LineMark);

private:
    void design();
    void update(bool Copy);
    void selectedLineAngle(double& Angle);
    bool snapPoint(QPoint Point, QPoint& Actual);

    TakeoffDialogContext m_context;
    int m_floor = 1;
    int m_area = 0;
    int m_margin = 25;
    Frame m_frame;
};
