#pragma once

#include "takeoff/dialogs/BeamandLintelRules.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Floor Beam Setup", "Roof Beam Setup" or "Lintel Setup": the mark, texts,
// member type, size and capacity of a floor beam or lintel, designed while
// the user edits. The rules do the work; the window shows their states.
class TBeamandLintelDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBeamandLintelDlg(const BeamandLintelInputs& Inputs, QWidget* parent = nullptr);
    ~TBeamandLintelDlg() override;

    BeamandLintelRules& rules() { return m_rules; }
    bool FormShow();

    QLabel* ElementLabel = nullptr;
    QLineEdit* MarkEdit = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QLabel* SpanLabel = nullptr;
    QComboBox* WallPositionEdit = nullptr;
    QComboBox* ShowOnJoistPlanSelect = nullptr;
    QPushButton* MemberTypeBtn = nullptr;
    QFrame* TimberPanel = nullptr;
    QFrame* EndSupportPanel = nullptr;
    QComboBox* VanrSelectTimber = nullptr;
    QFrame* VanrLVLPanel = nullptr;
    QComboBox* VanrDepthEdit = nullptr;
    QComboBox* VanrWidthEdit = nullptr;
    QComboBox* VanrGradeEdit = nullptr;
    QSpinBox* VanrNumberOfEdit = nullptr;
    QFrame* VanrIBeamPanel = nullptr;
    QComboBox* VanrIBeamCodeEdit = nullptr;
    QSpinBox* VanrNumOfIBeamEdit = nullptr;
    QCheckBox* LOSPTreatedEdit = nullptr;
    QComboBox* TreatmentclassSelect = nullptr;
    QComboBox* StructuralCategorySelect = nullptr;
    QSpinBox* StressRatioEdit = nullptr;
    QCheckBox* AnalyseLoadsOnlySelect = nullptr;
    QCheckBox* chbSteelToTimberDesign = nullptr;
    QCheckBox* chbIgnoreIBeamPenetration = nullptr;
    QPushButton* VanrAutoSelTimb = nullptr;
    QLabel* CalcLabel[5] = {};
    QLabel* UnableToCalcLabel = nullptr;
    QLabel* UnableToDesignLabel = nullptr;
    QLabel* ReactionsConsideredLabel = nullptr;
    QLabel* CostLabel = nullptr;
    QLabel* LeftBearCanvas = nullptr;
    QLabel* RightBearCanvas = nullptr;
    QLabel* LeftBracketNameLabel = nullptr;
    QLabel* RightBracketNameLabel = nullptr;
    QFrame* FinishGradePanel = nullptr;
    QRadioButton* FinishGradeA = nullptr;
    QRadioButton* FinishGradeB = nullptr;
    QRadioButton* FinishGradeC = nullptr;
    QPushButton* GeomBtn = nullptr;
    QPushButton* LoadsBtn = nullptr;
    QPushButton* DesignTimberBtn = nullptr;
    QPushButton* ApplyReactionsBtn = nullptr;
    QPushButton* BeamByOthersBtn = nullptr;
    QPushButton* ViewDetailedCalcsBtn = nullptr;   // hidden until Ctrl+Shift+Alt+F
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void accept() override;
    void reject() override;

protected:
    // A double click on a support opens its end support dialog; one on the
    // notes inserts a short-cut note; leaving the notes spell-checks them.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The first showing places a reaction just picked on another level.
    void showEvent(QShowEvent* Event) override;
    // Ctrl+Shift+Alt+F shows "View Detailed Calcs".
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void showState();
    void takeState();
    void handle(const std::function<void()>& Handler);

    BeamandLintelRules m_rules;
    bool m_showing = false;
    bool m_firstShow = false;
};

// Opens the dialog (a new member made from the inputs' points, or run in
// recalculate mode without being shown); true when it closed with OK.
// LineMark and ReactionLevel take the rules' values back. A member the
// user converted to a beam by others goes on to the beam by others dialog,
// and the result is then false.
bool ShowBeamandLintelDlg(QWidget* Parent, const BeamandLintelInputs& Inputs, int* LineMark = nullptr,
                          int* ReactionLevel = nullptr);

// "Beam support conditions": whether a beam drawn across others lies on
// them (false) or carries them (true).
class TBeamBearingDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBeamBearingDlg(QWidget* parent = nullptr);

    QRadioButton* Overlays = nullptr;   // item 0
    QRadioButton* Supports = nullptr;   // item 1
    QLabel* Image1 = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    // The sketch of the choice selected (also at opening).
    void RadioGroup1Click();
    int selectedItem() const;
};

// True when closed with Continue; SupportsOtherBeams then takes the choice.
bool ShowBeamBearingDlg(QWidget* Parent, bool& SupportsOtherBeams);
