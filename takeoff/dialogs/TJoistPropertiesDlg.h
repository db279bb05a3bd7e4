#pragma once

#include "takeoff/dialogs/JoistPropertiesRules.h"

#include <QDialog>

#include <memory>

class JoistAreaPictureRules;
class TJoistAreaPictureBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Joist Properties" (or "Rafter Properties"): the mark, spacing, size and
// member model of a joist area, designed while the user edits. The rules
// do the work; the window shows their states and passes the user's edits.
class TJoistPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TJoistPropertiesDlg(const JoistPropertiesInputs& Inputs, QWidget* parent = nullptr);
    ~TJoistPropertiesDlg() override;

    JoistPropertiesRules& rules() { return m_rules; }
    // Opening: false when the area is not there.
    bool FormShow();

    QLineEdit* MarkEdit = nullptr;
    QLineEdit* SpacingEdit = nullptr;
    QLabel* SpacingLabel = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QPlainTextEdit* NotesMemo = nullptr;
    QCheckBox* DesignJoists = nullptr;
    QPushButton* MemberTypeBtn = nullptr;
    QPushButton* LoadsBtn = nullptr;
    QPushButton* GeometryBtn = nullptr;
    QPushButton* DesignMemberBtn = nullptr;
    QPushButton* DesignRangeBtn = nullptr;
    QPushButton* ViewDetailedCalcsBtn = nullptr;
    QComboBox* VanrSelectTimber = nullptr;
    QFrame* VanrLVLPanel = nullptr;
    QComboBox* VanrDepthEdit = nullptr;
    QComboBox* VanrWidthEdit = nullptr;
    QComboBox* VanrGradeEdit = nullptr;
    QSpinBox* VanrNumberOfEdit = nullptr;
    QFrame* FinishGradePanel = nullptr;
    QRadioButton* FinishGradeA = nullptr;
    QRadioButton* FinishGradeB = nullptr;
    QRadioButton* FinishGradeC = nullptr;
    QFrame* VanrIBeamPanel = nullptr;
    QComboBox* VanrIBeamCodeEdit = nullptr;
    QSpinBox* VanrNumOfIBeamEdit = nullptr;
    QCheckBox* LOSPTreatedEdit = nullptr;
    QComboBox* TreatmentclassSelect = nullptr;
    QSpinBox* StressRatioEdit = nullptr;
    QComboBox* StructuralCategoryEdit = nullptr;
    QLabel* RafterPitchLabel = nullptr;
    QDoubleSpinBox* RafterPitchEdit = nullptr;
    QCheckBox* IgnorePenetrationCheck = nullptr;
    QLabel* PreliminarySizeOnly = nullptr;
    QLabel* CalcLabel[5] = {};
    QLabel* CostLabel = nullptr;
    QFrame* PictureBox = nullptr;
    // The area's picture in PictureBox, from opening on.
    TJoistAreaPictureBox* PictureArea = nullptr;
    JoistAreaPictureRules* pictureRules() { return m_picture.get(); }
    QComboBox* SetoutPointList = nullptr;
    QCheckBox* ShowAllWallsFromAbove = nullptr;
    QCheckBox* ShowPosts = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void accept() override;
    void reject() override;
    // Closing puts the plan's scale back and keeps the window's size and
    // place in the takeoff settings.
    void done(int Result) override;

protected:
    // A double click on the notes adds a short cut note; leaving them
    // checks their spelling.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The rules' states into the widgets, the user's edits back.
    void showState();
    void takeState();
    // Runs a handler of the rules between taking and showing the states.
    void handle(const std::function<void()>& Handler);
    // The picture of the area in PictureBox, its edits run as handlers.
    void createPicture();

    JoistPropertiesRules m_rules;
    std::unique_ptr<JoistAreaPictureRules> m_picture;
    bool m_showing = false;
    bool m_closed = false;
};

// Opens the dialog for the inputs' joist area (a new one from the boundary
// list, or recalculated without being shown); true when it closed with OK.
// AreaMark, when given, takes the area's search mark.
bool ShowJoistPropertiesDlg(QWidget* Parent, const JoistPropertiesInputs& Inputs, int* AreaMark = nullptr);
