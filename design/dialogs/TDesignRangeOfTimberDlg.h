#pragma once

#include "design/dialogs/DesignRangeOfTimberRules.h"
#include "dialogs/DesignProgramDialogs.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TDesignData;
class TKelvracompData;
class TLumoraClientdata;
class TNewLumoraTimberSize;

// "Design A Range Of Timbers": the current mark designed with every size of
// the ticked timbers within the depth, width and number-of-members limits;
// the sizes that pass are listed with their cost, can be sorted, and one
// of them adopted into the mark.
class TDesignRangeOfTimberDlg : public QDialog {
    Q_OBJECT
public:
    // Args' ClientData and TimberSizes are set (the show procedure sees to it).
    TDesignRangeOfTimberDlg(QWidget* Parent, const DesignRangeOfTimberArgs& Args, TDesignData& DesignData,
                            TKelvracompData& CompData);
    ~TDesignRangeOfTimberDlg() override;

    // The range design with the limits and timbers shown.
    void Calculate();
    void SortRangeOfTimberResults();
    // A click on entry Row of the results.
    void SelectedTimberSizeClick(int Row);
    const DesignRangeOfTimberRules::RangeResults& results() const { return m_results; }

    QListWidget* TimbersToDesign = nullptr;
    QLineEdit* MinDepthEdit = nullptr;
    QLineEdit* MaxDepthEdit = nullptr;
    QLineEdit* MinWidthEdit = nullptr;
    QLineEdit* MaxWidthEdit = nullptr;
    QLineEdit* MinNumberOfEdit = nullptr;
    QLineEdit* MaxNumberOfEdit = nullptr;
    // each edit's spin button: [0] up, [1] down
    QToolButton* MinDepthChange[2] = {};
    QToolButton* MaxDepthChange[2] = {};
    QToolButton* MinWidthChange[2] = {};
    QToolButton* MaxWidthChange[2] = {};
    QToolButton* MinNumberOfChange[2] = {};
    QToolButton* MaxNumberOfChange[2] = {};
    QSpinBox* NumberOfOptionsSelect = nullptr;
    QListWidget* SelectedTimberSize = nullptr;
    QGroupBox* SortResultBySelect = nullptr;
    QRadioButton* SortRadio[4] = {};   // Depth, Width, Cost, Any
    QPushButton* CalculateBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The calculation of a candidate; the mark calculation of the job
    // unless set otherwise.
    CandidateCalculation Calculation;

private:
    void FormShow();
    void OkBtnClick();
    void showResults();
    void addLimit(class QGridLayout* Grid, int Row, const QString& Caption, QLineEdit*& MinEdit,
                  QToolButton* (&MinSpin)[2], QLineEdit*& MaxEdit, QToolButton* (&MaxSpin)[2],
                  const DesignRangeOfTimberRules::LimitBounds& Bounds);
    DesignRangeOfTimberRules::SortBy sortChoice() const;
    DesignRangeOfTimberRules::RangeInputs inputs() const;

    DesignRangeOfTimberArgs m_args;
    TDesignData& m_design;
    TKelvracompData& m_member;
    DesignRangeOfTimberRules::RangeResults m_results;
};

// Opens the dialog on the current mark; true when a size was adopted. Any
// other close puts the mark back as it was before (its size and the
// results of its calculation).
bool ShowDesignRangeOfTimberDlg(QWidget* Owner, const DesignRangeOfTimberArgs& Args, TDesignData& DesignData,
                                TKelvracompData& CompData);
