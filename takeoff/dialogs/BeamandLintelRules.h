#pragma once

#include "takeoff/dialogs/EndSupportRules.h"
#include "takeoff/dialogs/JoistPropertiesRules.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class KXCanvas;
class TDesignData;
class TKelvraCompCalcData;
class TKelvracompData;
class TNewLumoraTimberSize;
struct TElemenData;
namespace ZAVU1720 {
struct BasicStressParams;
}

// What the beam and lintel dialog opens with.
struct BeamandLintelInputs {
    TakeoffDialogContext Context;   // job, settings, folders, model lists
    bool NewMember = false;
    bool Lintel = false;
    bool SupplierOffice = false;
    int LineMark = 0;               // in: the member's search mark; out: a new member's
    int Floor = 1;
    QPoint Start, End;              // a new member as drawn
    bool SupportsOtherBeams = false;
    QStringList CrossedMembers;     // search marks of the beams a new floor beam crosses
    int ReactionLevel = 0;          // in: a reaction just picked there; out: pick one there
    bool Recalculate = false;       // design, store and close without the user
};

// One applied reaction load of the beam run: where it acts and the three
// texts the calculation takes ("location,r1,r2,...,~" and so on).
struct BeamAppliedLoads {
    QString Loads;
    QString Headings;
    QString Factors;
    double AreaSupported = 0;
};

// A window of three spans of a member designed in windows.
struct BeamWindow {
    QString Spans;
    int Offset = 0;         // mm from the member's start
    int Length = 0;
    QString Loads;          // entries "location,values...,~" inside the window
    QString Round, Square, Oval;
    QList<int> Supports;    // line marks, member order unless Reversed
    bool Reversed = false;
};

// The beam and lintel dialog without its window: a floor beam or lintel,
// its controls as plain states, the beam design run through the design
// program's mark calculation (windows of three spans when no member model
// covers the spans) with its bearing and top plate checks, and OK and
// Cancel writing the member back into the job.
class BeamandLintelRules {
public:
    using TimberSelection = TakeoffUtilities::TimberSelection;

    explicit BeamandLintelRules(BeamandLintelInputs Inputs);
    virtual ~BeamandLintelRules();
    BeamandLintelRules(const BeamandLintelRules&) = delete;
    BeamandLintelRules& operator=(const BeamandLintelRules&) = delete;

    // Opening (a new member made first); false when the member is not there.
    bool FormShow();
    // Leaving the mark field: false on a duplicate (the mark put back).
    bool MarkExit();
    // OK; true when the dialog may close. Sender false: run by the program.
    bool OKBtnClick(bool Sender = true);
    // Cancel: the member and its design mark put back, a new member deleted.
    void CancelBtnClick();
    // The capacity field left: true when it warned.
    bool StressRatioExit();
    // The size, timber and option controls changed.
    void SizeChange();
    void VanrSelectTimberClick(bool Sender = true);
    // "Member Type" with the model chosen; false when it is not listed.
    bool MemberTypeChosen(const QString& ModelDescription);
    // "Design Member": the size search; true when a size passed.
    bool VanrAutoSelTimbClick();
    // "Analyse Loads Only": the timber and the end supports only for a
    // design; designs.
    void AnalyseLoadsOnlySelectClick();
    // The width and grade lists and the treatment controls changed.
    void VanrWidthEditClick();
    void VanrGradeEditClick();
    void LOSPTreatedEditClick();
    void TreatmentclassSelectChange();
    // Finish grade A: the size stored at once (B and C wait for a design).
    void FinishGradeAClick();
    // "Geometry" and "Loads" on the member record; Sender false: no design.
    void GeomBtnClick(bool Sender = true);
    void LoadsBtnClick();
    // Which of the geometry and loads buttons the member type has.
    void ShowModelButtons();
    // "Design Range of Timber".
    void DesignTimberBtnClick();
    // "Apply Reactions": true when the dialog closes with OK so that the
    // plan editor picks a reaction on reactionLevel().
    bool ApplyReactionsBtnClick();
    // The first paint after opening with a reaction just picked: Apply
    // Reactions again to place it; true when the dialog closes.
    bool FormPaint();
    // "Convert To Beam By Others": a lintel made a floor beam, no longer
    // designed; the dialog closes as cancelled.
    void BeamByOthersBtnClick();
    bool convertToBeamByOthers() const { return m_convert; }
    // "View Detailed Calcs": the member's results view under its design mark.
    void ViewDetailedCalcsBtnClick();
    // The two support pictures drawn (through Dialogs.SupportPictures), the
    // end bearing length set and, with Design, the member designed.
    static constexpr int SupportPictureSize = 121;
    void DrawSupports(bool Design);
    // The texts under the support pictures.
    void ShowBracketNames();
    // After a change of the member's size: each end's supplied bracket is
    // judged again against the new size, and the user is told of one that
    // no longer fits (once per size).
    void CheckBracketsFit();

    // The end support dialog of the left (else right) end: what it opens
    // with, and the member brought up to date after it (Changed: OK).
    EndSupportInputs EndSupportInputsFor(bool Right);
    void EndSupportClosed(bool Changed);
    // The element's end bearing length: the smaller of the two ends'.
    void SetEndBearingLength();

    // The beam design run; true when the member was calculated.
    bool CalculateBeam(bool SecondPass = false, bool ResultsView = true);

    // Rules of their own, shared with the tests.
    // The master mark column (1..9) of a span string; 0: windows.
    static int MasterMarkColumn(const QString& Spans);
    // The number of supports of a span string.
    static int SupportCount(const QString& Spans);
    // Words i .. i + 2 (from 1) with their offset and length, the loads and
    // holes inside the window measured from its start.
    static BeamWindow CutWindow(const QString& Spans, int i, const QString& Loads, const QString& Round,
                                const QString& Square, const QString& Oval, const QList<int>& Supports);
    // The window turned end for end: spans reversed, every location L - x,
    // the supports reversed.
    static void MirrorWindow(BeamWindow& W);
    // Locations of applied reaction entries (first field of each "~" entry)
    // inside Offset .. Offset + Length, measured from Offset.
    static QString LoadsInside(const QString& Loads, int Offset, int Length);
    // A reference's location limited to the member length.
    static int ReactionLocation(int Location, int MemberLength);
    // A window's reactions (one word per load case, one value per window
    // support, member order) merged into the member's per case values from
    // support FirstSupport (1 = the member's first).
    static void MergeWindowReactions(QList<QStringList>& PerCase, const QString& WindowReactions, int FirstSupport,
                                     bool FirstWindow, bool LastWindow);
    // The member's Reactions text of the merged values: one word per load
    // case, each "r1,r2,...,".
    static QString ReactionsText(const QList<QStringList>& PerCase);
    // The share of Area per support by the load case 1 reactions; equal
    // shares when they sum to 0.
    static QString SplitSupportedArea(double Area, const QString& Reactions, int Supports);
    // The end bearing length of the check for an end's bearing kind.
    static int EndBearingForCheck(int BearingKind, int SupportWidth, bool Parallel, int OverhangLength,
                                  int SpecificLength);
    // Whether a ratio is within the design capacity (percent, halves to even).
    static bool BearingWithinCapacity(double Ratio, int Capacity);
    // The frame label with the supported area's "+" term.
    static QString FrameLabelWithArea(const QString& LoadedLabel, double AreaSupported);

    // The controls.
    QString Caption;
    QString ElementLabel;
    QString MarkEdit;
    QString DescriptionEdit;
    QStringList NotesEdit;
    QString SpanLabel;
    int WallPositionEdit = 0;       // 0 "Left/Top", 1 "Right/Bottom", 2 "Center Line"
    QStringList ShowOnJoistPlanItems;
    int ShowOnJoistPlanSelect = 0;
    TimberSelection VanrSelectTimber;
    TimberSelection VanrLVLPanel;
    TimberSelection VanrDepthEdit;
    TimberSelection VanrWidthEdit;
    TimberSelection VanrGradeEdit;
    TimberSelection VanrNumberOfEdit;
    TimberSelection FinishGradePanel;
    TimberSelection FinishGradeA;
    TimberSelection FinishGradeB;
    TimberSelection FinishGradeC;
    TimberSelection VanrIBeamPanel;
    TimberSelection VanrIBeamCodeEdit;
    TimberSelection VanrNumOfIBeamEdit;
    TimberSelection LOSPTreatedEdit;
    TimberSelection TreatmentclassSelect;
    TimberSelection StructuralCategorySelect;
    TimberSelection StressRatioEdit;     // value: the design capacity (%)
    TimberSelection VanrAutoSelTimb;
    TimberSelection LoadsBtn;
    TimberSelection GeomBtn;
    TimberSelection ApplyReactionsBtn;
    TimberSelection ViewDetailedCalcsBtn;
    TimberSelection TimberPanel;
    TimberSelection EndSupportPanel;   // shown by Ctrl+Shift+Alt+F
    QString LeftBracketNameLabel;
    QString RightBracketNameLabel;
    bool AnalyseLoadsOnlySelect = false;
    bool chbSteelToTimberDesign = false;
    bool chbIgnoreIBeamPenetration = false;
    JoistResultLine CalcLabel[5];        // CalcLabel to CalcLabel5
    JoistResultLine UnableToCalcLabel;
    JoistResultLine UnableToDesignLabel;
    JoistResultLine ReactionsConsideredLabel;
    QString CostLabel;
    bool ModalResultOK = false;

    // The size search's status window.
    JoistPropertiesRules::SearchWindow Search;
    // The dialog is disabled while the size search runs, but for the
    // status window's Cancel.
    std::function<void(bool Enabled)> EnableDialog;
    // The windows the rules open through the window: those of the joist
    // dialog (geometry, loads, the notes' spell check, the results view),
    // the add reactions dialog on the member (Level: the floor to pick a
    // reaction on, 0 none) and the two support pictures, drawn by Draw.
    struct Windows : JoistPropertiesRules::Windows {
        std::function<bool(TElemenData& Element, const QString& SpanText, int& Level)> AddReactions;
        std::function<void(const std::function<void(KXCanvas& Left, KXCanvas& Right)>& Draw)> SupportPictures;
    };
    Windows Dialogs;

    const BeamandLintelInputs& inputs() const { return m_in; }
    int lineMark() const { return m_in.LineMark; }
    int reactionLevel() const { return m_in.ReactionLevel; }
    TDesignData& designData() { return *m_design; }
    TKelvracompData& member() { return *m_member; }
    QString designSpans() const { return m_spans; }
    QStringList supportList() const { return m_supports; }
    bool windowsUsed() const { return m_windows; }
    bool busy() const { return m_updating; }
    // The element under the cursor (null when it is gone).
    TElemenData* element() const;

protected:
    // The member's spans: design spans without bearing (filling Supports
    // and the minimum internal bearing) or the span text with bearings.
    virtual QString memberSpans(bool DesignSpansOnly, QStringList* Supports, int& MinInternal);
    // Fills the size controls for the timber shown.
    virtual void setTimberDisplay();
    virtual void setDepthList();
    // The bearing check of one support; the largest member and top plate
    // ratios over the load cases (a test scripts it).
    struct SupportBearing {
        double MemberRatio = 0;
        int MemberCase = 0;
        double PlateRatio = 0;
        int PlateCase = 0;
    };
    virtual SupportBearing checkSupportBearing(int SupportMark, int SupportNumber, bool EndSupport, int Pieces,
                                               int PieceWidth, int BearingWidth, const QString& PlateGrade,
                                               const QString& PlateMaterial);

    TTakeoffData& job() const { return *m_in.Context.TakeoffData; }
    MaterialCodeTypeSet mct() const;
    bool position() const;

private:
    int lineType() const { return m_in.Lintel ? 5 : 4; }
    QString nextMark() const;
    int modelIndex() const;
    bool chooseMasterMark(const QString& Spans);
    bool calculateSpanSet(const QString& Spans, const QString& Round, const QString& Square, const QString& Oval,
                          const QList<int>& Supports, const BeamAppliedLoads& Applied, QString& Reactions,
                          QString& Headings, QString& Factors, bool Windows, bool ResultsView);
    bool designInWindows(const BeamAppliedLoads& Applied, bool ResultsView);
    bool setUpWindow(int i, const BeamAppliedLoads& Applied, BeamWindow& W);
    BeamAppliedLoads buildAppliedLoads();
    void addReference(BeamAppliedLoads& A, const QString& Mark, int Number, int Location, int Floor, int Length);
    bool notCalculated();
    void bearingChecks(const QList<int>& Supports, bool Windows);
    int supportWidth(int SupportMark) const;
    int memberDepth() const;
    void modifyElement();
    void selectDesignTimber();
    int endBearing(bool Right) const;
    void storeMemberSize(bool Store);
    void showReactionsConsidered();
    void readSize(QString& Depth, QString& Width, QString& Grade, QString& Finish, int& Number) const;
    int pieces() const;
    int pieceWidth() const;
    bool refuse(const QString& Message);
    void fillTimberList();
    // The capacity edit and the three option boxes from the design mark.
    void showDesignCapacity();
    void showDesignOptions();

    BeamandLintelInputs m_in;
    std::unique_ptr<TNewLumoraTimberSize> m_sizes;
    std::unique_ptr<TDesignData> m_design;
    std::unique_ptr<TKelvracompData> m_member;
    std::unique_ptr<TKelvraCompCalcData> m_calc;
    std::unique_ptr<TElemenData> m_savedElement;
    std::unique_ptr<TDesignData> m_savedDesign;
    QString m_spans;
    QStringList m_supports;
    int m_minInternal = 0;
    // the inputs of the span set calculated last: those the results view
    // calculates it again with
    BeamSpanSetInputs m_lastSpanSet;
    bool m_windows = false;
    bool m_updating = false;
    bool m_shown = false;
    bool m_convert = false;
    int m_leftSupportWidth = 0;
    int m_rightSupportWidth = 0;
    QString m_markAtOpening;
    double m_ratioAtOpening = 0;
    // the member size (depth, width of all plies) the ends' brackets were
    // last judged for
    std::pair<int, int> m_bracketsJudgedFor{0, 0};
    QString m_loadedFrameLabel;
    QString m_writtenFrameLabel;
    bool m_frameLabelKnown = false;
    bool m_unableToCalculate = false;
    // per opening: the supports' widths and their bearing data
    struct SupportData {
        int Width = 0;
        QString Grade;
        QString Material;
    };
    mutable QHash<int, int> m_supportWidths;
    QHash<int, SupportData> m_supportBearings;
    QHash<QString, bool> m_camberOf;   // a pre-cambered glulam by timber
    // the basic working stresses by grade, section and category
    QHash<QString, std::shared_ptr<ZAVU1720::BasicStressParams>> m_basicStresses;
};
