#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDesignData;
class TKelvraCompCalcData;
class TKelvracompData;
class TNewLumoraTimberSize;
struct TJoistData;

// One result line of the joist properties dialog.
struct JoistResultLine {
    enum class LineColour { Black, Teal, Red };
    QString Text;
    LineColour Colour = LineColour::Black;
    bool Shown = true;
};

// The five span lists of a joist area: one entry per distinct span pattern.
struct JoistSpanLists {
    QStringList Spans;         // "s1 s2 ..." (mm, an overhang negative)
    QStringList Numbers;       // the first joist of the pattern
    QStringList LeftBearings;  // support marks at the joists' starts
    QStringList RightBearings; // and at their ends
    QStringList Coordinates;   // "sx sy ex ey" of the first joist (mm)
};

// What the joist properties dialog opens with.
struct JoistPropertiesInputs {
    TakeoffDialogContext Context;  // job, settings, folders, model lists
    bool NewArea = false;
    int PictureMargin = 25;
    int Floor = 1;
    int AreaMark = 0;               // the area's search mark; 0 for a new one
    int PlanHeight = 0;             // the plan editor's drawing at zoom 1
    int PlanWidth = 0;
    double PlanZoom = 1.0;
    QStringList BoundaryList;       // a new area's boundary as drawn
    bool RecalculateOnly = false;
};

// The joist properties dialog without its window: the joist area of a plan,
// its size and member model controls, the design of its run of joists
// through the design program's mark calculation, and the checks of its
// supports on OK. The controls are plain states the window shows and takes
// back; every message goes through the message helpers.
class JoistPropertiesRules {
public:
    using TimberSelection = TakeoffUtilities::TimberSelection;

    explicit JoistPropertiesRules(JoistPropertiesInputs Inputs);
    virtual ~JoistPropertiesRules();
    JoistPropertiesRules(const JoistPropertiesRules&) = delete;
    JoistPropertiesRules& operator=(const JoistPropertiesRules&) = delete;

    // Opening: creates a new area, fills the controls from the area, takes
    // the backups and designs the run. False when the area is not there.
    bool FormShow();
    // OK: true when the dialog may close with OK (the area written back
    // and its design saved).
    bool OKBtnClick();
    // Cancel: true when the user confirmed; the area and its design mark
    // are put back (a new area deleted).
    bool CancelBtnClick();
    // Always when the dialog closes: the plan editor's scale put back.
    void FormClose();

    // Handlers of the dialog's own controls. "Sender" false: the program
    // ran the handler, not the user.
    void SpacingExit();
    void MarkExit();
    void VanrSelectTimberClick(bool Sender = true);
    void SizeChange();          // depth, number, I-beam code and number
    void WidthChange();
    void GradeChange();
    void TreatmentChange();
    void ApplyTreatmentClick();
    void DesignJoistsClick(bool Sender = true);
    void MemberTypeClick();
    void LoadsClick();
    void GeometryClick(bool FromMemberType = false);
    void DesignRangeOfTimberClick();
    // designs, opens the member results view on the design mark, designs again
    void ViewDetailedCalcsClick();
    void DesignCapacityChange();
    void DesignCapacityExit();
    void StructuralCategoryChange();
    void RafterPitchExit();
    void IgnorePenetrationClick();
    // "Design Member": the automatic size search; true when a size passed.
    bool VanrAutoSelTimbClick();

    // Joist run design.
    bool DesignJoistRun(JoistSpanLists* Lists = nullptr, bool FreshSpans = true);
    bool LoadModelForSpans(const QString& SpanString);
    bool DesignSpanPattern(const QString& SpanString, int PatternIndex);
    int MinimumEndBearing(int PatternIndex);
    int SupportBearingWidth(int SupportMark);
    void AddBearingReactions(const QString& BearingMarks, double Down, double Up);
    int JoistDepthForPitch();

    // The size as the controls give it.
    int CurrentJoistDepth();
    int CurrentJoistWidth();
    int CurrentJoistCount() const;
    void SelectDesignTimber();
    void ShowModelButtons();
    bool MarkAlreadyUsed();
    // Whether the run's result lets the area count as OK.
    bool RunAccepted() const;
    void UpdateScheduleAndCost(bool Copy);

    // Rules of their own, shared with the tests.
    // The field (1..9) of a member model's master marks that a span
    // string's configuration loads; 0 when none covers it.
    static int ConfigurationField(const QString& SpanString);
    // The holes of a hole text (FieldsPerHole fields each, the position
    // last) lying strictly inside Offset .. Offset + Length, positioned
    // from Offset; with FromEnd the positions are first measured from
    // TotalLength back.
    static QString HolesInside(const QString& Holes, int FieldsPerHole, int Offset, int Length, bool FromEnd = false,
                               int TotalLength = 0);
    // The length to be ordered for the longest span string: along the
    // slope of a pitched member, plus the depth's plumb cut.
    static int RunLength(const QStringList& Spans, double Pitch, int Depth);
    // "VIC", ... by state code; "" outside 0..6.
    static QString StateName(int State);

    // The controls.
    QString Caption;
    QString SpacingLabel;
    QString MarkEdit;
    QString SpacingEdit;
    QString DescriptionEdit;
    QStringList NotesMemo;
    TimberSelection VanrSelectTimber;
    TimberSelection VanrLVLPanel;
    TimberSelection VanrDepthEdit;
    TimberSelection VanrWidthEdit;
    TimberSelection VanrGradeEdit;
    TimberSelection VanrNumberOfEdit;   // value 1..4
    TimberSelection FinishGradePanel;
    TimberSelection FinishGradeA;
    TimberSelection FinishGradeB;
    TimberSelection FinishGradeC;
    TimberSelection VanrIBeamPanel;
    TimberSelection VanrIBeamCodeEdit;
    TimberSelection VanrNumOfIBeamEdit; // value 1..4
    TimberSelection LOSPTreatedEdit;    // "Apply Treatment"
    TimberSelection TreatmentclassSelect;
    TimberSelection StructuralCategoryEdit;
    TimberSelection DesignJoists;        // "Design Joists"
    TimberSelection DesignControls;      // capacity, category and the design buttons
    TimberSelection MemberTypeBtn;
    TimberSelection LoadsBtn;
    TimberSelection GeometryBtn;
    TimberSelection DesignMemberBtn;
    TimberSelection StressRatioEdit;     // value: design capacity (%)
    TimberSelection RafterPitchEdit;     // visible on a roof plan; text the pitch
    bool IgnorePenetrationCheck = false;
    TimberSelection PreliminarySizeOnly;
    // the picture's controls: set-out points "1" .. "5" of the floor that
    // are set, then "None"; the walls of the floor above; posts
    TimberSelection SetoutPointList;
    TimberSelection DeleteSetoutPointBtn;
    TimberSelection ShowAllWallsFromAbove;
    TimberSelection ShowPosts;
    TColor LineColor = 0;
    int LineThickness = 1;
    double ZoomFactor = 1.0;
    JoistResultLine CalcLabel[5];        // result lines 1 to 5
    QString CostLabel;
    bool ModalResultOK = false;
    int GoverningJoistNumber = 0;

    // The size search's status window: a line to show, whether Cancel was
    // pressed, and the rest of the window's messages processed.
    struct SearchWindow {
        std::function<void(bool Open)> Show;
        std::function<void(const QString&)> Line;
        std::function<bool()> Cancelled;
    };
    SearchWindow Search;
    // Opens the window's own dialogs (member loads, geometry); the rules
    // cannot open windows.
    struct Windows {
        std::function<bool(TKelvracompData&, TDesignData&)> Geometry;
        std::function<bool(TKelvracompData&, TDesignData&)> Loads;
        // the spell check of the notes on OK (they may change)
        std::function<void(QStringList& Notes)> SpellCheckNotes;
        // the member results view of the designed member
        // (with what each combination it calculates adds to the member's
        // loads: the reactions the design took from carried members)
        std::function<void(TKelvracompData&, TKelvraCompCalcData&, const MemberCalculation::CalculateOptions&)>
            Results;
    };
    Windows Dialogs;

    // The state a test or the window looks at.
    const JoistPropertiesInputs& inputs() const { return m_in; }
    TDesignData& designData() { return *m_design; }
    TKelvracompData& member() { return *m_member; }
    const QStringList& bearingReactions() const { return m_reactions; }
    QString memberWord() const { return m_word; }
    bool floorPlan() const { return m_floorPlan; }
    int areaMark() const { return m_in.AreaMark; }
    bool busy() const { return m_busy; }
    // The services whose centre line enters the area (line marks).
    const QStringList& areaServices() const { return m_services; }
    // The timber list the size controls offer.
    QString timberListName() const;

protected:
    // The job model's spans of the area (a test scripts them).
    virtual void joistSpans(bool DesignSpansOnly, bool AddBearing, JoistSpanLists& Lists);
    // The hole texts of the joist "sx sy ex ey".
    virtual void holeStrings(const QString& Coordinates, bool Manufactured, QString& Square, QString& Round,
                             QString& Oval, bool& TooLarge);
    // Whether the run length L can be supplied (warns when not).
    virtual bool checkOrderLength(int L);
    // Refills the depth and grade lists for the width shown.
    virtual void setDepthList();
    // Fills the size controls for the timber shown.
    virtual void setTimberDisplay();

    TTakeoffData& job() const { return *m_in.Context.TakeoffData; }
    MaterialCodeTypeSet mct() const;
    int state() const;
    bool positionOnArea() const;

private:
    struct RunState;
    int modelIndex() const;
    QString modelEntry() const;
    void readSizeIntoArea(QString& Depth, QString& Width, QString& Grade, QString& Finish, int& Number);
    bool designPiece(const QString& Span, int PatternIndex, RunState& R, const QString& Square, const QString& Round,
                     const QString& Oval, int Offset, int Length, bool FromEnd, int Total);
    bool designSplit(const QString& Pattern, int PatternIndex, RunState& R);
    void fillTimberList(bool AllTimbers);
    void selectTimberOf(const QString& Timber);
    void design() { DesignJoistRun(nullptr, true); }
    // The treatment list is enabled and shows a class exactly while
    // "Apply Treatment" is ticked.
    void treatmentFollowsApplyBox();
    // The controls the design reads, from the area under the cursor and
    // from the design mark.
    void showAreaDesignFields();
    void showDesignOptions();
    bool endBlockingCheck();
    bool supportChecks();
    void bearingReminder();
    bool refuse(const QString& Message);
    QString nextMark() const;
    void restoreCursor();
    bool timberChosen() const;

    JoistPropertiesInputs m_in;
    QString m_word = QStringLiteral("Joist");
    bool m_floorPlan = true;
    std::unique_ptr<TNewLumoraTimberSize> m_sizes;
    std::unique_ptr<TDesignData> m_design;
    std::unique_ptr<TKelvracompData> m_member;
    std::unique_ptr<TKelvraCompCalcData> m_calc;
    std::unique_ptr<TJoistData> m_backup;
    std::unique_ptr<TDesignData> m_designBackup;
    QString m_backupMark;
    QString m_currentMark;
    QStringList m_reactions;
    QStringList m_services;
    // the switches that keep handlers quiet
    bool m_opening = false;
    bool m_loading = false;
    bool m_busy = false;
    // within a size search: whether a size has been refused for its length
    // (the refusal is said once a search, not once a size tried)
    bool m_lengthRefusalSaid = false;
    bool m_filling = false;
    // the last designed piece's reactions, kN
    double m_leftDown = 0, m_leftUp = 0, m_rightDown = 0, m_rightUp = 0;
    RunState* m_run = nullptr;
    bool m_notCovered = false;
    JoistSpanLists m_lists;
    // the spans with their bearings, for the length to order; kept while
    // a size search reuses its span lists
    JoistSpanLists m_lengthLists;
    bool m_lengthsKnown = false;
};
