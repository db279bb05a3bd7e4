#pragma once

#include "core/print/NewKelvraGraf.h"
#include "dialogs/TakeoffDialogServices.h"
#include "takeoff/a3/A3PageLayout.h"
#include "takeoff/a3/A3Sheet.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KXCanvas;

// The wording of the disclaimer's definition (a) as the installation gives
// it: keys "DefinitionA1" and "DefinitionA2" of section "Installation" in
// the program folder's "Installation.ini"; the title block's neutral
// wording where the first is missing or empty.
QStringList A3DefinitionA(const QString& programFolder);

// What the composer reads of the job once per opening.
struct A3ComposerLists {
    QList<TSchedulePointer> MemberSchedule;
    QList<TOrderList> OrderSchedule;   // of the floor shown
    QStringList CuttingLines;          // of the floor shown
    bool PenetrationFound = false;
    bool HasBrackets = false;          // of the floor shown
};

// The lists of a floor's blocks read from the context's takeoff job: with
// `first` the member schedule too (rebuilt from the elements), then the
// floor's order schedule, cutting lines and whether it has brackets.
void MakeA3ComposerLists(const TakeoffDialogContext& context, int floor, bool first, A3ComposerLists& lists);
// The takeoff's own blocks of `floor`, drawn from the lists.
std::unique_ptr<A3BlockSource> MakeA3TakeoffSource(const TakeoffDialogContext& context, int floor,
                                                   const TA3PageLayoutRecord& layout, A3ComposerLists& lists);
// The blocks a floor cannot show are turned off in its layout: the cutting
// schedule without cutting lines, the bracket and penetration schedules
// without brackets or penetrations (or without the member schedule).
void A3OptionsOfLists(const A3ComposerLists& lists, TA3PageLayoutRecord& layout);

// A floor's Site Issue Plan printed as the composer prints it, without a
// window: the floor's layout read from the job's ".TA3" (context.FPath and
// FName; the suite's last job without them), its sheets built with the
// takeoff's blocks at `dpi` and printed by PrintA3Sheet on `mode` (with
// continueJob into the printer's running job). False when the printout
// failed (PrintA3Sheet has said so); the job's files are not written.
bool PrintA3FloorSheets(const TakeoffDialogContext& context, int floor, TKELVRAPrinter& printer, TDeviceMode* mode,
                        bool continueJob, int dpi = 300);

// The rules of the Site Issue Plan composer: the state of one open
// composer (floor, sheet, zoom, selection, drag), the built sheet, the
// floor's layout, and every command of the window, without the window.
// Coordinates given to the mouse routines are those of the painted sheet
// (the paint box): sheet units times screen scale times zoom.
class A3ComposerRules {
public:
    // The blocks of `floor`; the layout is the composer's own (it lives as
    // long as the composer).
    using SourceMaker = std::function<std::unique_ptr<A3BlockSource>(int floor, const TA3PageLayoutRecord& layout,
                                                                     A3ComposerLists& lists)>;
    // Fills the lists for `floor` (the member schedule only when first).
    using ListMaker = std::function<void(int floor, bool first, A3ComposerLists& lists)>;

    enum class Option {
        TitleAlongRight, PrintInColor, PlanToScale, SupportDetails, Notes, SupplyLengthCount, MemberSchedule,
        BracketSchedule, PenetrationSchedule, CuttingSchedule, JoistSpacing, LoadTable, WallLegend
    };
    enum class Cursor { Default, Move, SizeNWSE, SizeNESW };

    // Creation: the lists, the layout of `floor` from the job's ".TA3". With
    // no makers the real takeoff blocks and lists of the context's job are
    // used. The screen colour is white while the composer is open.
    A3ComposerRules(const TakeoffDialogContext& context, int floor, SourceMaker sourceMaker = {},
                    ListMaker listMaker = {}, int dpi = 300);
    ~A3ComposerRules();
    A3ComposerRules(const A3ComposerRules&) = delete;
    A3ComposerRules& operator=(const A3ComposerRules&) = delete;

    // Coordinate conversion with screen scale s and zoom z.
    static TRect SheetToScreen(const TRect& r, double s, int z);
    static TRect ScreenToSheet(const TRect& r, double s, int z);
    static QPoint ScreenPointToSheet(QPoint p, double s, int z);

    // The size of the view the sheet is fitted into at zoom 1.
    void SetViewSize(int width, int height);
    // The full rebuild: scale, deselect, build the sheet shown, the minimum
    // number of sheets.
    void Rebuild();

    // State.
    int Floor() const { return m_floor; }
    int NumberOfFloors() const;
    int Sheet() const { return m_sheet; }
    int Zoom() const { return m_zoom; }
    double ScreenScale() const { return m_build.ScreenScale; }
    // The sheet's size on screen at the zoom in force.
    QSize PaintSize() const;
    int Selected() const { return m_selected; }
    bool Dragging() const { return m_dragging; }
    bool LeaderMode() const { return m_leaderMode; }
    Cursor CurrentCursor() const { return m_cursor; }
    TA3PageLayoutRecord& Layout() { return m_layout; }
    const TA3GraphicList& Graphics() const { return m_graphics; }
    TA3GraphicList& Graphics() { return m_graphics; }
    const TA3LeaderList& Leaders() const { return m_leaders; }
    const A3SheetBuild& Build() const { return m_build; }
    const A3ComposerLists& Lists() const { return m_lists; }
    int MinimumNumberOfSheets() const { return m_minSheets; }
    int MinimumSheetNumber(int sheet) const { return sheet == 1 ? 1 : sheet == 2 ? m_min2 : m_min3; }
    TA3ScreenGraphic* Graphic(int id);
    TA3ScreenGraphic* SelectedGraphic() { return Graphic(m_selected); }
    // "The following marks do not have suitable sizes : " + marks; empty
    // when every size is suitable.
    QString SizeNotSuitableText() const;
    // The job header's preliminary flag.
    bool Preliminary() const;
    const QStringList& DefinitionA() const { return m_definitionA; }

    // Zoom 1 to 16; each step deselects.
    bool CanZoomIn() const { return m_zoom < 16; }
    bool CanZoomOut() const { return m_zoom > 1; }
    void ZoomIn();
    void ZoomOut();

    // Painting: the sheet (background, the graphics of the sheet shown but
    // the selected one, the leaders) onto a canvas of PaintSize(); the
    // select rectangles are made again. The overlay: the selected graphic
    // with its dashed outline and, when resizable, its corner circles.
    static bool ShownOnSheet(const TA3ScreenGraphic& g, int sheet);
    void PaintSheet(KXCanvas& canvas);
    void PaintOverlay(KXCanvas& canvas);
    // The half-size of the corner handles and the circles' radius source:
    // the height of "H" at 8 points.
    void SetHandleSize(int h) { m_handle = std::max(1, h); }
    const TselectRectList& SelectRects() const { return m_selectRects; }

    // The graphic whose select rectangle holds the point, preferring a
    // narrower or lower one among those that hold it; 0 for none.
    int HitTest(QPoint p) const;
    // Mouse on the overlay. Left button down gives true when a leader was
    // added (the sheet was rebuilt).
    bool LeftButtonDown(QPoint p);
    void MouseMove(QPoint p);
    void LeftButtonUp(QPoint p);
    // The pop-up for the selected graphic's kind: 1 detail, 2 label, 3
    // member schedule, 4 penetration schedule; 0 none.
    int PopupKind() const;

    // StoreA3DialogLayout: the graphics' places, the text lists (and the
    // company logo's place as the default) into the layout.
    void StoreA3DialogLayout();

    // Options (menu checks) and their rebuilds.
    bool OptionChecked(Option o) const;
    bool OptionVisible(Option o) const;
    void SetOption(Option o, bool checked);
    void SetPlanScale(int scale);
    void SetPreliminary(bool checked);
    void SetLandscape(int sheet, bool checked);
    void SetPaperSize(int index);

    // Sheet numbering.
    void SetSheetNumber(int sheet, int value);
    void SetNumberOfSheets(int value);
    void ResetNumbering();
    void UpdateMinimumSheets();

    // Floors and sheets. Leaving a floor saves its layout; false (with the
    // message shown) when that failed, the floor then stays.
    bool CanNextFloor() const { return m_floor < NumberOfFloors(); }
    bool CanPreviousFloor() const { return m_floor > 1; }
    bool NextFloor();
    bool PreviousFloor();
    bool CanNextSheet() const { return m_sheet < 3; }
    bool CanPreviousSheet() const { return m_sheet > 1; }
    void NextSheet();
    void PreviousSheet();
    bool CanMoveToSheet(int sheet) const;
    void MoveSelectedToSheet(int sheet);
    bool CanSplit() const { return !m_layout.SplitSchedule; }
    bool CanMerge() const { return m_layout.SplitSchedule; }
    void SplitSchedule();
    void MergeSchedule();

    // "Font size for schedule...": false with the message for a size
    // below 6.
    static inline const QString FontTooSmall = QStringLiteral("Font size should be equal to or greater than 6.");
    bool SetScheduleFont(const QString& name, int size, qint32 colour);
    // "Company Logo": the folder and file the picture dialog starts with.
    QString LogoDialogStart() const;
    static inline const QString DefaultLogoQuestion =
        QStringLiteral("Do you wish to make this logo the default logo for all A3 sheets?");
    void SetCompanyLogo(const QString& file);
    // "Reset Layout": asked first; the floor shown only.
    static inline const QString ResetQuestion = QStringLiteral("Are you sure you wish to re-set the layout?");
    bool ResetLayout();
    // "Print" / "To Printer".
    // What Print says: the printer queue took the sheet, or it was written
    // to the PDF file named.
    static inline const QString PrintedMessage = QStringLiteral("Plan has been sent to the printer");
    static inline const QString WrittenMessage = QStringLiteral("Plan has been written to the PDF file %1");
    bool Print(TKELVRAPrinter& printer);
    // "Select Printer": the A3 printer of the suite becomes `name`.
    void SelectA3Printer(const QString& name);

    // Connection details, labels, leaders and deleting.
    // The answer of the I-joist details program: each plain file name is
    // added as a detail of sheet 1 (a name with a path is skipped with a
    // message). Gives the number added.
    static inline const QString NotPlainName = QStringLiteral("The connection detail \"%1\" is not a file name of the "
                                                              "\"DXF\" folder and was not added.");
    int AddConnectionDetails(const QStringList& names);
    void CreateLabelForDiagram();
    void StartLeaderMode();
    static inline const QString DeleteLogoQuestion =
        QStringLiteral("Do you also whish to delete this logo as your default logo?");
    // Delete or Backspace; true when something was deleted.
    bool DeleteSelected();

    // Closing: store, save the floor's layout, the screen colour back. False
    // when the layout could not be saved (the message is shown).
    bool Close();

private:
    void makeLists(int floor, bool first);
    void makeSource();
    void rebuildSheet();
    A3PrinterMetrics metrics() const;
    void deselect();
    void rebuildBlock(Option o);
    bool saveFloor();
    void removeOrphanLeaders();
    TRect screenRect(const TA3ScreenGraphic& g) const;
    QSize aspectOf(const TA3ScreenGraphic& g) const;
    bool insideFrame(const TRect& sheetRect) const;
    void dragTo(QPoint p);
    void sheetNumberRules(int sheet);

    TakeoffDialogContext m_context;
    SourceMaker m_sourceMaker;
    ListMaker m_listMaker;
    int m_dpi;
    int m_floor;
    int m_sheet = 1;
    int m_zoom = 1;
    int m_viewWidth = 1000;
    int m_viewHeight = 800;
    int m_handle = 8;
    TA3PageLayoutRecord m_layout;
    A3ComposerLists m_lists;
    std::unique_ptr<A3BlockSource> m_source;
    TA3GraphicList m_graphics;
    TA3LeaderList m_leaders;
    A3SheetBuild m_build;
    TselectRectList m_selectRects;
    int m_selected = 0;
    bool m_dragging = false;
    bool m_leaderMode = false;
    Cursor m_cursor = Cursor::Default;
    QPoint m_last;
    int m_min2 = 2;
    int m_min3 = 3;
    int m_minSheets = 1;
    TColor m_savedScreenColor = 0;
    QStringList m_definitionA;
    bool m_closed = false;
    // The selected graphic drawn once at its screen size, so that a drag
    // repaints it by copying; drawn again when the selection, the zoom or
    // (after a resize) the size changes.
    struct OverlayPicture {
        int Id = 0;
        int Zoom = 0;
        QImage Image;
    } m_overlayPicture;
};
