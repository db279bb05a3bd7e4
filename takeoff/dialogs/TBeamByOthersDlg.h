#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TimberSelectionBinder.h"
#include "takeoff/dialogs/BeamByOthersRules.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TakeoffDataRecords.h"

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

struct BeamByOthersInputs {
    bool New = false;
    bool Post = false;
    bool Detached = false;       // only the data: nothing in the job changes
    int LineMark = 0;            // the member (existing)
    QPoint Start, End;           // where a new member goes
    QStringList LineMarks;       // for renumbering a new beam
    bool Renumber = false;
};

struct BeamByOthersOutputs {
    int LineMark = 0;
    QString Mark, Description, Notes;
    int Depth = 0, Width = 0;
    bool DesignThisBeam = false; // the beam became a designed beam
};

// "Beam By Others" / "Post By Others": a member of the plan the supplier
// does not design.
class TBeamByOthersDlg final : public QDialog {
    Q_OBJECT
public:
    TBeamByOthersDlg(QWidget* Parent, const TakeoffDialogContext& Context, const BeamByOthersInputs& Inputs);

    QLineEdit* MarkEdit = nullptr;
    QLabel* BeamLengthLabel = nullptr;
    QComboBox* WallPositionEdit = nullptr;
    QComboBox* DescriptionEdit = nullptr;
    QSpinBox* DepthEdit = nullptr;
    QSpinBox* WidthEdit = nullptr;
    QCheckBox* SpecifySizeSelect = nullptr;
    QFrame* TimberPanel = nullptr;
    TimberSelectionBinder::TimberPickerControls Timber;
    QSpinBox* VanrNumberOfEdit = nullptr;
    QSpinBox* VanrNumOfIBeamEdit = nullptr;
    QFrame* FinishGradePanel = nullptr;
    QRadioButton* FinishGradeAEdit = nullptr;
    QRadioButton* FinishGradeBEdit = nullptr;
    QRadioButton* FinishGradeCEdit = nullptr;
    QRadioButton* SupplyItemSelect = nullptr;
    QRadioButton* ItemSuppliedByOthersSelect = nullptr;
    QCheckBox* BEamByOtherIsDesignedSelect = nullptr;
    QCheckBox* DesignedByVantreeEngineerEdit = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QFrame* EndSupportPanel = nullptr;
    QLabel* LeftBearCanvas = nullptr;
    QLabel* RightBearCanvas = nullptr;
    QLabel* LeftBracketNameLabel = nullptr;
    QLabel* RightBracketNameLabel = nullptr;
    QLabel* PenetrationToBigLabel = nullptr;
    QComboBox* ShowOnJoistPlanSelect = nullptr;
    QPushButton* DesignBeamBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* LongBeamLabel = nullptr;
    QLabel* CostLabel = nullptr;

    const BeamByOthersOutputs& outputs() const { return m_out; }
    int lineMark() const { return m_lineMark; }

    void OKBtnClick();
    void CancelBtnClick();
    void DesignBeamBtnClick();
    void MarkEditExit();
    void DescriptionEditExit();
    // the end support dialog of the beam's left or right end
    void BearCanvasDblClick(bool Left);

protected:
    void reject() override; // the close box acts as Cancel
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TElemenData* beam();
    MaterialCodeTypeSet mct() const;
    // the pictures of both supports, and the bracket names under them
    void DrawSupports();
    void ShowBracketNames();
    // the member's depth and its width over all pieces as the size shows them
    int memberDepth() const;
    int memberWidth() const;
    // the holes of the floor's services through an I-beam, and whether they fit
    void PenetrationCheck();
    void showLength(int Length);
    int m_leftSupportWidth = 0;
    int m_rightSupportWidth = 0;
    QString m_squareHoles, m_roundHoles, m_ovalHoles;
    // a specified size longer than stock is switched to supplied by others
    void StockLengthCheck();
    int m_openLength = 0;
    bool m_loading = true;
    bool selectPost();
    QString ownMark();
    void apply();
    void collect();
    // the member's schedule entry rebuilt (applied first when asked) and the
    // job's cost shown
    void applyAndCost(bool Apply);
    // the size chain: the controls into the rules, a step, the rules back
    void chainStep(void (BeamByOthersRules::TimberChain::*Step)(), bool CheckPenetrations = false);
    void showChain();
    void SpecifySizeSelectClick();
    void fillSpecifiedSize(const TElemenData& B);
    BeamByOthersRules::TimberChain m_chain;
    bool m_chaining = false;
    bool m_opening = true;

    TakeoffDialogContext m_context;
    BeamByOthersInputs m_in;
    BeamByOthersOutputs m_out;
    int m_lineMark = 0;
    int m_floor = 1;
    TElemenData m_beamBackup;
    TPosts m_postBackup;
    QList<TSchedulePointer> m_scheduleBackup;
    QStringList m_descriptions;
    bool m_done = false;
};

// True on OK with the outputs; Cancel and the close box remove a new member
// or put the record back.
bool ShowBeamByOthersDlg(QWidget* Parent, const TakeoffDialogContext& Context, const BeamByOthersInputs& Inputs,
                         BeamByOthersOutputs& Outputs);
