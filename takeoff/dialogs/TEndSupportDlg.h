/*
 * Keeps the inputs, the rules object and the controls of the end bearing dialog together in one
 * QDialog subclass. The inputs and the rules are held by value and live as long as the dialog,
 * while the controls are reached through public pointers that start out null. Two free functions
 * open it, one taking a ready EndSupportInputs and the other the same values one by one, and both
 * report OK as true.
 */
#pragma once

#include "takeoff/dialogs/EndSupportRules.h"

#include <QDialog>

// The class keeps pointers to these, so naming them is enough here; code that calls a control's
// methods has to include that control's own header.
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TKELVRAWrapButton;

// "End Bearing Setup": how one end of a joist area, beam, lintel or bearer
// sits on its support, with the support drawn beside the controls. The
// member takes the values on OK only.
class TEndSupportDlg : public QDialog {
    Q_OBJECT
public:
    // Explicit, so that an EndSupportInputs is not silently converted to a dialog.
    explicit TEndSupportDlg(const EndSupportInputs& Inputs, QWidget* parent = nullptr);
    ~TEndSupportDlg() override;

    // Class constants, so the picture's size can be read without a dialog at hand, and in constant
    // expressions too.
    static constexpr int PictureWidth = 238;
    static constexpr int PictureHeight = 248;

    // Null until the control is created, so outside code may use these pointers once the dialog is
    // fully constructed and not before.
    QLabel* BearCanvas = nullptr;
    QFrame* Panel1 = nullptr;
    QButtonGroup* BearLengthSelect = nullptr;
    QFrame* SpecificBearingLengthPanel = nullptr;
    QSpinBox* SpecificBearingLengthEdit = nullptr;
    QCheckBox* Overhangedit = nullptr;
    QFrame* OHPanel = nullptr;
    QLabel* OHDistLabel = nullptr;
    QSpinBox* OHDistEdit = nullptr;
    QCheckBox* OutSideFaceEdit = nullptr;
    QCheckBox* RafterCutIJoistSelect = nullptr;
    QFrame* RafterCutPanel = nullptr;
    QCheckBox* WebReinforcementSelect = nullptr;
    QGroupBox* gbWebReinforcementMaterial = nullptr;
    QRadioButton* rbDolvane = nullptr;
    QRadioButton* rbOtherMaterial = nullptr;
    QLineEdit* ebWebReinforcementMaterial = nullptr;
    QCheckBox* ConnectionsByOthersSelect = nullptr;
    QFrame* ConnectionsByOthersPanel = nullptr;
    QRadioButton* EngineeringDetailsSelect = nullptr;
    QRadioButton* ArchitecturaDetialsSelect = nullptr;
    QRadioButton* OtherSelect = nullptr;
    QLineEdit* OtherConnectionsEdit = nullptr;
    QFrame* Panel2 = nullptr;
    QCheckBox* ButtIntoEdit = nullptr;
    QSpinBox* BearLengthEdit = nullptr;
    QFrame* ButtIntoPanel = nullptr;
    QCheckBox* HangingBracketRequiredSelect = nullptr;
    QGroupBox* SupplyBracketBox = nullptr;
    QButtonGroup* SupplyBracketSelect = nullptr;  // "Supply Bracket", "Bracket By Others"
    QFrame* HangingBracketPanel = nullptr;
    QLabel* HangBracketImage = nullptr;
    QLabel* SelectedLabel = nullptr;
    QPushButton* SelectBracketBtn = nullptr;
    QFrame* DoubleJoistBracketPanel = nullptr;
    QLabel* DoubleHangingImage = nullptr;
    QLabel* DoubleSelectedLabel = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* DoubleSelectBracketBtn = nullptr;
    QFrame* BracketsByOtherPanel = nullptr;
    QLineEdit* BracketNameEdit = nullptr;
    QLabel* DoubleBracketOtherLabel = nullptr;
    QLineEdit* DoubleBracketNameEdit = nullptr;
    QFrame* BlockingPanel = nullptr;
    QCheckBox* ApplyBlockingEdit = nullptr;
    QGroupBox* BlockingMaterialBox = nullptr;
    QButtonGroup* BlockingMaterialEdit = nullptr;
    TKELVRAWrapButton* SelectBlockingMaterial1 = nullptr;
    QLabel* NumberOfBlockingLabel = nullptr;
    QSpinBox* NumberOfBlockingEdit = nullptr;
    QGroupBox* ApplyBolckingAt1800Box = nullptr;
    QButtonGroup* ApplyBolckingAt1800Edit = nullptr;
    QFrame* EndOHBlockingPanel = nullptr;
    QCheckBox* EndOHBlockingSelect = nullptr;
    QGroupBox* EndOHBlockingMaterialBox = nullptr;
    QButtonGroup* EndOHBlockingMaterialEdit = nullptr;
    QPushButton* EndOHSelectBlockingMaterial = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Hands out the dialog's own object, not a copy: a change made through it changes the dialog's
    // state, refreshes no control by itself, and the reference ends with the dialog.
    EndSupportRules& rules() { return m_rules; }
    // QDialog::accept is virtual, so a call through a QDialog pointer lands here as well. The
    // dialog closes as accepted once the override goes on to the base version or to done().
    void accept() override;

private:
    void showRules();
    void takeControls();
    void drawPicture();
    // Shown is a non-const reference, so a call can change the caller's string and carry it over
    // to the next call.
    void showPicture(QLabel* Image, const QString& File, QString& Shown);
    void selectBracket(bool Double);
    void selectorFinished(bool Answered);
    void selectBlockingMaterial(bool OverhangEnd);

    // Members are initialised in the order written here, so m_in is ready before m_rules whatever
    // order the constructor's list has.
    EndSupportInputs m_in;
    EndSupportRules m_rules;
    bool m_showing = false;
    QString m_hangShown;
    QString m_doubleShown;
};

// True on OK: the member's end has been updated in the job (which is not
// saved); the caller redraws its supports and lays its joists out again.
bool ShowEndSupportDlg(QWidget* Parent, const EndSupportInputs& Inputs);
// The same with the inputs one by one, in the order the callers hold them.
bool ShowEndSupportDlg(QWidget* Parent, bool Left, bool IJoist, int Floor, int BearingMark, int MemberMark,
                       int MemberDepth, int MemberWidth, double ReactUp, double ReactDown, const QString& SystemPath,
                       const QString& DataBasePath, const QString& SharedDataBasePath, const QString& TimberListName,
                       const QString& LastFilePath, const QString& LastFileName, const QString& Timber,
                       const QString& Grade, const QString& Size, int JoistSpacing, TTakeoffData& TakeoffData,
                       TLumoraClientdata& ClientData, int MaximumBearingLength);
