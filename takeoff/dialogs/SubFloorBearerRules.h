#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/dialogs/SupportPictures.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KXCanvas;
class TDesignData;
class TKelvraCompCalcData;
class TKelvracompData;
class TNewLumoraTimberSize;

// What a sub-floor bearer dialog opens with. The caller has positioned the
// sub-floor cursor on the bearer (internal) or names the boundary segment.
struct SubFloorBearerInputs {
    TakeoffDialogContext Context;   // job, settings, folders, model lists
    int Floor = 1;
    int SearchMark = 0;             // the bearer's or segment's search mark
    bool Outline = false;           // a boundary segment of the outline
    bool AutoCalc = false;          // design and close without input
};

// One result line of a bearer dialog.
struct BearerResultLine {
    QString Text;
    bool Shown = true;
    bool Red = false;
};

// The internal bearers and the building outline dialogs without their
// windows: a sub-floor bearer laid out on piers, designed piece by piece
// through the design program's mark calculation, with its footing type and
// the job's cost. The controls are plain states the window shows and takes
// back; every message goes through the message helpers.
class SubFloorBearerRules {
public:
    using TimberSelection = TakeoffUtilities::TimberSelection;

    explicit SubFloorBearerRules(SubFloorBearerInputs Inputs);
    virtual ~SubFloorBearerRules();
    SubFloorBearerRules(const SubFloorBearerRules&) = delete;
    SubFloorBearerRules& operator=(const SubFloorBearerRules&) = delete;

    // The master-mark field (1..5) a design piece is designed with: one
    // span 1; two spans 2 with the first a cantilever, else 3; three or
    // more 4 with the first a cantilever, else 5. 0 for an empty piece.
    static int PieceField(const QString& Piece);
    // The piece that governs: the greatest ratio, the earlier among equal
    // ones, the first when none is above 0; -1 for none.
    static int GoverningPiece(const QList<double>& Ratios);
    // "Footing Type n" for 1..5, else the engineering advice (Red).
    static BearerResultLine FootingTypeText(int FootingType);

    // Opening: fills the controls, lays the bearer out and designs it.
    // False when the bearer is not there.
    bool FormShow();
    // The OK routine: with Validate (the OK button) true when the dialog
    // may close with OK; without it the recalculation of an edit.
    bool OKRoutine(bool Validate);
    bool OKBtnClick() { return OKRoutine(true); }
    // Cancel: the record and its design mark put back.
    void CancelBtnClick();
    // Closing (any way): the outline's whole floor laid out again.
    void FormClose();

    // Handlers. "Sender" false: the program ran the handler.
    void MarkExit();
    // True when the mark in MarkEdit may be taken.
    bool CheckNewMark();
    void PierSpacingChange() { OKRoutine(false); }
    void EquallySpacePiersClick() { OKRoutine(false); }
    void ReverseStumpLayoutClick();
    void PlaceBearerAlongBoundaryClick();
    void MemberTypeClick();
    void VanrSelectTimberClick(bool Sender = true);
    void SizeChange();
    void WidthChange();
    void GradeChange();
    void TreatmentChange();
    void ApplyTreatmentClick();
    void StructuralCategoryChange();
    void FinishGradeClick() { UpdateScheduleAndCost(); }
    void StressRatioExit();
    void LoadsClick();
    void GeometryClick(bool Redesign = true);
    void DesignRangeOfTimberClick();
    // "View Detailed Calcs": the member's results view under its design mark.
    void ViewDetailedCalcsClick();
    // "Design Member": the size search; true when a size passed.
    bool VanrAutoSelTimbClick();
    // The pier boxes and the support pictures (Left: the bearer's end).
    void PierSelectClick(bool Left);
    void SupportDoubleClick(bool Left);

    // The design and its display.
    bool DesignBearer();
    void UpdateScheduleAndCost();
    void ClearDesignDisplay();
    void ShowModelButtons();
    // The pass flag of the last design.
    bool Passed() const { return m_passed; }
    // The two support pictures (105 x 105; left the bearer's end, right its
    // start) on the canvases given, their support widths, then the
    // pier-forced ends.
    static constexpr int SupportPictureSize = SupportPictures::PictureSize;
    void DrawSupport(KXCanvas* LeftCanvas = nullptr, KXCanvas* RightCanvas = nullptr);
    void ShowBracketNames();

    int CurrentBearerDepth();
    int CurrentBearerWidth();
    int CurrentBearerCount() const;

    // The controls.
    QString Caption;
    QString WallLengthLabel;
    QString MarkEdit;
    QString DescriptionEdit;
    QStringList NotesEdit;
    QString PierSpacingEdit;
    bool EquallySpacePiersSelect = false;
    bool ReverseStumpLayoutSelect = false;
    int ReferenceLineSelect = 0;      // centre, left/top, right/bottom
    int ShowOnJoistPlanSelect = 0;    // 0 "Joist", 1 "Floor Beam/Lintel"
    TimberSelection WallTypeSelect;
    bool PlaceBearerAlongBoundaryEdit = false;
    bool BearerPanel = true;          // mark, plan, member type
    bool BearerDesignPanel = true;    // the rest of the member panel
    bool StumpPanel = true;           // the piers
    TimberSelection VanrSelectTimber;
    TimberSelection VanrLVLPanel;
    TimberSelection VanrDepthEdit;
    TimberSelection VanrWidthEdit;
    TimberSelection VanrGradeEdit;
    TimberSelection VanrNumberOfEdit;
    TimberSelection FinishGradePanel;
    TimberSelection FinishGradeAEdit;
    TimberSelection FinishGradeBEdit;
    TimberSelection FinishGradeCEdit;
    TimberSelection VanrIBeamPanel;
    TimberSelection VanrIBeamCodeEdit;
    TimberSelection VanrNumOfIBeamEdit;
    TimberSelection LOSPTreatedEdit;
    TimberSelection TreatmentclassSelect;
    TimberSelection StructuralCategorySelect;
    TimberSelection StressRatioEdit;     // value: design capacity (%)
    TimberSelection VanrAutoSelTimb;
    TimberSelection DesignTimberBtn;
    TimberSelection LoadsBtn;
    TimberSelection GeomBtn;
    BearerResultLine CalcLabel{QStringLiteral("NOT CALCULATED")};
    BearerResultLine CalcLabel2;
    BearerResultLine CalcLabel3;
    BearerResultLine CalculatedPierSpacingLabel;
    BearerResultLine FootingTypeLabel;
    QString CostLabel;
    bool LeftPierSelect = false;
    bool RIghtPierSelect = false;
    QString LeftBracketNameLabel;
    QString RightBracketNameLabel;
    bool ModalResultOK = false;
    // what the handler that refused wants focused ("MarkEdit", ...)
    QString FocusControl;

    // The windows the rules open through the window: the size search's
    // status window, the model picker, the member's loads and geometry,
    // the end support dialog, the short cut notes.
    struct SearchWindow {
        std::function<void(bool Open)> Show;
        std::function<void(const QString&)> Line;
        std::function<bool()> Cancelled;
    };
    SearchWindow Search;
    struct Windows {
        std::function<bool(TKelvracompData&, TDesignData&)> Geometry;
        std::function<bool(TKelvracompData&, TDesignData&)> Loads;
        // the end support dialog of the bearer's end (Left) or start
        std::function<bool(bool Left, double ReactUp, double ReactDown, int MaximumBearingLength)> EndSupport;
        std::function<void(QStringList& Notes)> SpellCheckNotes;
        // (with what each combination it calculates adds to the member's
        // loads: the reactions the design took from carried members)
        std::function<void(TKelvracompData&, TKelvraCompCalcData&, const MemberCalculation::CalculateOptions&)>
            Results;
    };
    Windows Dialogs;

    // The state a test or the window looks at.
    const SubFloorBearerInputs& inputs() const { return m_in; }
    TDesignData& designData() { return *m_design; }
    TKelvracompData& member() { return *m_member; }
    bool pierForced(bool Left) const { return Left ? m_leftForced : m_rightForced; }
    bool busy() const { return m_updating; }
    // the record as the dialog holds it
    const TInternalBearerRecord& workingBearer() const { return m_bearer; }
    // the pieces designed by the last DesignBearer, in order
    const QStringList& designedPieces() const { return m_designed; }

protected:
    // Lays the bearer (or segment) out again; MarkToCalculate -1 the floor.
    virtual void layout(int MarkToCalculate, bool SetWallCavities);
    virtual void setDepthList();
    virtual void setTimberDisplay();

    TTakeoffData& job() const { return *m_in.Context.TakeoffData; }
    TSubFloorDataClass& subFloor() const;
    MaterialCodeTypeSet mct() const;
    int state() const;

private:
    static void selectIn(TimberSelection& Box, const QString& Text);
    bool position() const;
    TInternalBearerRecord* bearer() const;
    TSubExternalBoundary* boundary() const;
    QString modelMark() const;
    void putModelMark(const QString& Model);
    QStringList pieces() const;
    int modelIndex() const;
    QString modelEntry() const;
    bool placed() const { return !m_in.Outline || PlaceBearerAlongBoundaryEdit; }
    QString nextMark() const;
    QString finishGrade() const;
    bool calculatePiece(const QString& Piece, const QString& Entry, bool LastRun);
    void fillTimberList();
    void fillMemberPanel();
    void loadDesignMark();
    // The capacity edit from the design mark.
    void showDesignCapacity();
    void storeMemberFields(QString& Mark, QString& Material, QString& Depth, QString& Width, QString& Grade,
                           QString& Finish, qint32& NumberOf, bool& Treated, qint32& TreatmentClass);
    void refuse(const QString& Message, const QString& Focus = QString());
    void applyPanels();

    SubFloorBearerInputs m_in;
    std::unique_ptr<TNewLumoraTimberSize> m_sizes;
    std::unique_ptr<TDesignData> m_design;
    std::unique_ptr<TKelvracompData> m_member;
    std::unique_ptr<TKelvraCompCalcData> m_calc;
    TInternalBearerRecord m_bearer;          // the working copy (internal)
    TInternalBearerRecord m_bearerShown;     // the show-time copy
    TSubExternalBoundary m_boundaryShown;
    std::unique_ptr<TDesignData> m_designShown;
    QString m_lastMark;
    bool m_updating = false;
    bool m_fillingStumps = false;
    bool m_passed = false;
    bool m_searching = false;
    bool m_leftForced = false;
    bool m_rightForced = false;
    int m_leftSupportWidth = 0;
    int m_rightSupportWidth = 0;
    QStringList m_designed;
};
