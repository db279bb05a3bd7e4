#pragma once

#include "takeoff/dialogs/SubFloorBearerRules.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The window the two sub-floor bearer dialogs share: the bearer's piers,
// mark and member panel, and for an internal bearer its description,
// notes and support pictures; for a boundary segment its wall type and
// whether a bearer runs along it. The rules do the work; the window shows
// their states and passes the user's edits.
class SubFloorBearerDlg : public QDialog {
    Q_OBJECT
public:
    explicit SubFloorBearerDlg(const SubFloorBearerInputs& Inputs, QWidget* parent = nullptr);
    ~SubFloorBearerDlg() override;

    SubFloorBearerRules& rules() { return m_rules; }
    // Opening: false when the bearer is not there.
    bool FormShow();
    // Shows the dialog modally, or with AutoCalc designs and closes it
    // unseen; true when it closed with OK.
    bool run();

    QLabel* WallLengthLabel = nullptr;
    QComboBox* WallTypeSelect = nullptr;
    QCheckBox* PlaceBearerAlongBoundaryEdit = nullptr;
    QFrame* BearerPanel = nullptr;
    QFrame* BearerDesignPanel = nullptr;
    QFrame* StumpPanel = nullptr;
    QSpinBox* PierSpacingEdit = nullptr;
    QLabel* CalculatedPierSpacingLabel = nullptr;
    QCheckBox* EquallySpacePiersSelect = nullptr;
    QCheckBox* ReverseStumpLayoutSelect = nullptr;
    QComboBox* ReferenceLineSelect = nullptr;
    QComboBox* ShowOnJoistPlanSelect = nullptr;
    QLineEdit* MarkEdit = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QPushButton* MemberTypeBtn = nullptr;
    QComboBox* VanrSelectTimber = nullptr;
    QFrame* VanrLVLPanel = nullptr;
    QComboBox* VanrDepthEdit = nullptr;
    QComboBox* VanrWidthEdit = nullptr;
    QComboBox* VanrGradeEdit = nullptr;
    QSpinBox* VanrNumberOfEdit = nullptr;
    QFrame* FinishGradePanel = nullptr;
    QRadioButton* FinishGradeAEdit = nullptr;
    QRadioButton* FinishGradeBEdit = nullptr;
    QRadioButton* FinishGradeCEdit = nullptr;
    QFrame* VanrIBeamPanel = nullptr;
    QComboBox* VanrIBeamCodeEdit = nullptr;
    QSpinBox* VanrNumOfIBeamEdit = nullptr;
    QCheckBox* LOSPTreatedEdit = nullptr;
    QComboBox* TreatmentclassSelect = nullptr;
    QComboBox* StructuralCategorySelect = nullptr;
    QSpinBox* StressRatioEdit = nullptr;
    QPushButton* VanrAutoSelTimb = nullptr;
    QPushButton* DesignTimberBtn = nullptr;
    QPushButton* LoadsBtn = nullptr;
    QPushButton* GeomBtn = nullptr;
    QPushButton* ViewDetailedCalcsBtn = nullptr;
    QLabel* CalcLabel = nullptr;
    QLabel* CalcLabel2 = nullptr;
    QLabel* CalcLabel3 = nullptr;
    QLabel* FootingTypeLabel = nullptr;
    QLabel* CostLabel = nullptr;
    QLabel* LeftBearCanvas = nullptr;
    QLabel* RightBearCanvas = nullptr;
    QLabel* LeftBracketNameLabel = nullptr;
    QLabel* RightBracketNameLabel = nullptr;
    QCheckBox* LeftPierSelect = nullptr;
    QCheckBox* RIghtPierSelect = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void accept() override;
    void reject() override;
    void done(int Result) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void showState();
    void takeState();
    void handle(const std::function<void()>& Handler);
    void drawSupports();

    SubFloorBearerRules m_rules;
    bool m_showing = false;
    bool m_closed = false;
};
