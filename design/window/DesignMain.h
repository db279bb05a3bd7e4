#pragma once

#include "dialogs/WorkProgramCommandFocus.h"
#include "core/load/TKelvraCompCalcData.h"
#include "design/dialogs/LoadMasterMarkRules.h"
#include "design/window/DesignConnectionSelector.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "design/window/DesignMainRules.h"
#include "design/window/DesignPrintCommands.h"
#include "design/window/DesignSystemDataClass.h"
#include "dialogs/InstallationValues.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QToolBar;
class TKELVRAPrinter;
class TKXImageInput;
class TLumoraSystemData;
class TNewLumoraTimberSize;
struct TakeoffDialogContext;

// The design program's one window ("Lumora Design"): the marks of one job,
// picked, loaded, sized and kept. Its state is the view state of the design
// procedures (DesignMainView); it shows that state on the twin controls of
// the layout in use and hands every input to those procedures.
namespace DesignMain {

// The controls that exist once in each layout.
struct LayoutWidgets {
    QWidget* Panel = nullptr;
    QTabWidget* Pages = nullptr;
    QLineEdit* MarkEdit = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QLabel* ModelLabel = nullptr;
    QLabel* ModelNotes = nullptr;
    QListWidget* MarkListBox = nullptr;
    TKXImageInput* Picture = nullptr;
    QListWidget* MemberStatusBox = nullptr;
    std::array<QLabel*, 8> LoadLabel{};
    std::array<QPushButton*, 8> LoadBtn{};
    std::array<QLineEdit*, 8> LoadValue{};
    std::array<QLabel*, 8> LoadUnits{};
    QFrame* TimberPanel = nullptr;
    QComboBox* VanrSelectTimber = nullptr;
    QFrame* SolidPanel = nullptr;
    QComboBox* VanrGradeEdit = nullptr;
    QComboBox* VanrWidthEdit = nullptr;
    QComboBox* VanrDepthEdit = nullptr;
    QSpinBox* VanrNumberOfEdit = nullptr;
    QFrame* FinishGradePanel = nullptr;
    QButtonGroup* FinishGrade = nullptr;
    QFrame* IBeamPanel = nullptr;
    QComboBox* VanrIBeamCodeEdit = nullptr;
    QSpinBox* VanrNumOfIBeamEdit = nullptr;
    QPushButton* VanrHolesBtn = nullptr;
    QSpinBox* StressRatioEdit = nullptr;
    QCheckBox* LOSPTreatedEdit = nullptr;
    QComboBox* TreatmentclassSelect = nullptr;
    QFrame* BearingPanel = nullptr;
    QSpinBox* EndBearingEdit = nullptr;
    QSpinBox* InternalBearingEdit = nullptr;
    QComboBox* StructuralCategorySelect = nullptr;
    QFrame* EMCPanel = nullptr;
    QDoubleSpinBox* EMCEdit = nullptr;
    QCheckBox* TemperatureSelect = nullptr;
    QPushButton* WindBtn = nullptr;
    QPushButton* ApplyReactionBtn = nullptr;
    QCheckBox* AnalyseMemberOnlySelect = nullptr;
    QLabel* UnableToDesignLabel = nullptr;
    QFrame* RibbonPlatePanel = nullptr;
    QCheckBox* AddRibbonPlateSelect = nullptr;
    QPushButton* SelectRibbonPlateSize = nullptr;
    QLabel* RibbonPlateLabel = nullptr;
    QPushButton* SelectBracketBtn = nullptr;
    QPushButton* RLWCalculateBtn = nullptr;
    QPushButton* NotesBtn = nullptr;
    QLabel* XSectionCanvas = nullptr;
    QPushButton* AddMarkBtn = nullptr;
    QPushButton* LoadModelBtn = nullptr;   // small: "Change Model"; wide: "Select/Change Model"
    // the wide layout's own
    QComboBox* IsEndSupportedByBracketsSelect = nullptr;
    QPushButton* btnCrossingdata = nullptr;
    QComboBox* StateSelect = nullptr;
    QPushButton* CopyCurrentMarkBtn = nullptr;
    QPushButton* DeleteCurrentMarkBtn = nullptr;
    QList<QPushButton*> PrintButtons;
    // the outputs and the size search: the small layout's "Print" or the
    // wide layout's "Print Current", "View Results", "Select Printer",
    // "Design Member" and "Design Range of Timber"
    QPushButton* PrintBtn = nullptr;
    QPushButton* ViewResultsBtn = nullptr;
    QPushButton* SelectPrinterBtn = nullptr;
    QPushButton* VanrAutoSelTimb = nullptr;
    QPushButton* DesignRangeTimberBtn = nullptr;
};

// The model page of the wide layout.
struct ModelPageWidgets {
    QButtonGroup* LocationSelect = nullptr;
    QTableWidget* ModelStringGrid = nullptr;
    std::array<QRadioButton*, LoadMasterMarkRules::SpanTypeCount> SpanTypes{};
    QLabel* Picture = nullptr;
    QLabel* SelectedLabel = nullptr;
    QPushButton* AcceptChangeOfModelBtn = nullptr;
};

class TMainForm : public QMainWindow, public DesignMainFunctionUnit::DesignMainView {
    Q_OBJECT
public:
    // ScreenWidth chooses the layout; 0 takes the primary screen's width.
    explicit TMainForm(int ScreenWidth = 0, QWidget* Parent = nullptr);
    ~TMainForm() override;

    // The program's objects, created in this order and freed by the window.
    QString SystemPath;
    TKELVRAPrinter* Printer = nullptr;
    std::unique_ptr<TLumoraSystemData> SystemData;
    TLumoraClientdata ClientData;
    TKelvracompData Model;
    TKelvraCompCalcData CalcData;
    TDesignData DesignData;
    TTakeoffData TakeoffData;
    std::unique_ptr<TNewLumoraTimberSize> TimberSizes;
    DesignSystemDataClass::TDesignSystemData DesignSettings;
    DesignMainFunctionUnit::ModelListsState ModelLists;
    QStringList RoofLoadWidthList;
    TInstallationValues Installation;

    bool StartUpPending = true;
    DesignMainRules::TDesignProgramLink Link;
    DesignMainRules::SnowLoadWait SnowWait;
    DesignMainFunctionUnit::ConnectionSelectorWait SelectorWait;
    int SelectedModelRow = 0;
    bool ModelPageSettingUp = false;

    // File, Client Details, Set Default Loads, System and Help.
    void New1Click();
    void Open1Click();
    bool Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void OpenLastFile(int N);
    void ClientDetails1Click();
    void SetDefaultLoads1Click();
    void SystemValues1Click();
    void Fonts1Click();
    void UserDetails1Click();
    void ChangeCostProfile1Click();
    void SetTimberCosts1Click();
    void SetAvailableTimbers1Click();
    void EmailJob1Click();
    void HelpGuide1Click();
    void About1Click();

    void SaveFocusForCommand();
    void RestoreSavedFocus();
    bool AskToSaveChanges();
    // A command that leaves the mark shown begins: the focus kept for after
    // it and, with Ask, the mark's changes saved as the user answers; false,
    // the focus put back, when the user cancels.
    bool BeginCommandSaving(bool Ask = true);
    void UpdateJobLabels();
    void UpdateFileDisplay();

    // Marks and models.
    void AddNewMemberClick(bool ByControl);
    void NewMarkBtnClick(bool ByControl);
    void CopyCurrentMarkClick();
    void DeleteCurrentMarkClick();
    void DeleteMembersClick();
    void MarkListDblClick(int Row);
    void MarkEditExit();
    void DescriptionEditExit();
    void ChangeModelClick();
    void SelectChangeModelClick();
    void AcceptChangeOfModelClick();
    bool ShowModelPage();
    // The model page's picture of the checked span type (or the first of the
    // row's pictures that exists) in the image viewer; its file name.
    QString ModelPictureFile() const;
    void ShowModelPictureViewer();

    // Member inputs.
    void EditLoadValue(int N);
    void WindBtnClick();
    void HolesBtnClick();
    void SelectBracketBtnClick();
    void CrossingDataClick();
    void ApplyReactionClick();
    void SelectRibbonPlateClick();
    void AddRibbonPlateClick();
    void RLWCalculateClick();
    void NotesClick();
    void StateSelectChange(int Item);
    void FloorDynamicsChange(int Item);
    void IgnorePenetrationCheckClick();

    // Size search.
    void VanrAutoSelTimbClick();
    void DesignRangeTimberClick();

    // Print and view commands.
    void PrintCurrentClick();
    void PrintCalculationsClick();
    void PrintMemberScheduleClick();
    void PrintAllClick();
    void PrintReactionSummaryClick();
    void ViewResultsClick();
    // "View Schedule": the job's member schedule in its window
    void ViewScheduleClick();
    void SelectPrinterClick();
    void EndSupportedByBracketsClick(int Item);
    void DrawTimberXSection();
    void SnowLoadTimerTick();
    void Timer1Timer();

    // The layout in use.
    LayoutWidgets& Layout() { return WideScreenPanelVisible ? m_wide : m_small; }
    LayoutWidgets& SmallLayout() { return m_small; }
    LayoutWidgets& WideLayout() { return m_wide; }
    ModelPageWidgets& ModelPage() { return m_modelPage; }
    QScrollArea* ScrollBox() const { return m_scrollBox; }
    QTimer& Timer1() { return m_timer1; }
    QTimer& SnowLoadTimer() { return m_snowTimer; }
    QLabel* FileLabel() const { return m_fileLabel; }
    QLabel* JobLabel() const { return m_jobLabel; }
    QLabel* ReferenceLabel() const { return m_referenceLabel; }
    QLabel* HintLabel() const { return m_hintLabel; }
    QAction* Action(const QString& Caption) const;
    QMenu* PrintMenu() const { return m_printMenu; }
    QComboBox* FloorDynamicsSelect() const { return m_floorDynamics; }
    // Shows the view state on the controls of the layout in use.
    void Refresh();

    // The view's handlers.
    void NewMarkCommand() override;
    void StressRatioExit() override;
    void TimberSelectChange() override;
    void TreatmentCheckBoxClick() override;
    void AnalyseOnlyCheckBoxClick() override;
    void DrawTimberCrossSection() override;
    void TimberWidthChange(int Sender) override;
    void TreatmentClassClick() override;
    bool ShowLoadMasterMarkDlg2(const QString& SystemPath, const DesignMainFunctionUnit::ModelListsState& ModelLists,
                                QString& MasterMark, QString& DefaultMarkPrefix, bool BracketsUnanswered,
                                bool& EndsSupported) override;
    void SetDefaultLoads(TKelvracompData& Model, TDesignData& Mark, const TTakeoffData& TakeoffData) override;
    bool ShowUserDefinedTimberListDlg(const QString& SystemPath, const TLumoraSystemData& SystemData,
                                      const TLumoraClientdata& ClientData,
                                      const TNewLumoraTimberSize& TimberSizes) override;
    void FocusPicture() override;
    void SetImageInputFromDesignData(TDesignData& Mark, TKelvracompData& Model, bool SpacingEditable) override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The hint of the control under the mouse, in the footer's HintLabel.
    void ShowApplicationHint(const QString& Hint);

private:
    void LoadTimberSizeList();
    void buildMenus();
    void buildToolBars();
    void buildLayout(LayoutWidgets& W, bool Wide);
    void buildModelPage(QWidget* Page);
    void buildFooter();
    void connectLayout(LayoutWidgets& W);
    void FormShow();
    void StartUp();
    bool LoadJob(bool ShowMark);
    // false, after its message, when the header did not read whole
    bool LoadJobHeader();
    // false when the take-off model did not read whole (its reader told why)
    bool LoadTakeoffJob();
    // Whether the last job loaded read whole, every file of it; a job that
    // did not is taken off the recent files when it was opened.
    bool LastJobReadWhole = true;
    QString FPath() const;
    QString FName() const;
    TakeoffDialogContext DialogContext();
    QStringList TakeoffMarks();
    void FillMarkList(bool CheckUpdatedTimbers, bool ReloadModels);
    bool LoadAndShow(bool LoadAnyMark, const QString& MarkName);
    void Design();
    bool RefuseTakeoffMark(const QString& Message);
    // whether Save and Save As write the current mark into the job: a named
    // mark with a model
    bool savesMark() const;
    void TakeTimberControls();
    void ShowModelPicker();
    void ShowLoadRows();
    void ApplyPicture();
    void SetupModelPage();
    QWidget* FocusTargetWidget();
    DesignPrintCommands::PrintJob PrintJobOfWindow();
    // The mark current before a run that loaded every mark, shown again.
    void ShowMarkAgain(const QString& Mark);
    // A print run over every mark after the save question, the former mark
    // current again afterwards.
    void PrintEveryMark(bool (*Print)(DesignPrintCommands::PrintJob&));

    LayoutWidgets m_small;
    LayoutWidgets m_wide;
    ModelPageWidgets m_modelPage;
    LoadMasterMarkRules::PickerState m_picker;
    QScrollArea* m_scrollBox = nullptr;
    QWidget* m_scrollContents = nullptr;
    QToolBar* m_exitBar = nullptr;
    QToolBar* m_fileBar = nullptr;
    QToolBar* m_markBar = nullptr;
    QToolBar* m_viewScheduleBar = nullptr;
    QToolBar* m_floorDynamicsBar = nullptr;
    QComboBox* m_floorDynamics = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_printMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, 10> m_recentFiles{};
    QAction* m_changeCostProfile = nullptr;
    QAction* m_setTimberCosts = nullptr;
    QAction* m_ignorePenetration = nullptr;
    ::DummyCanvas m_dummyCanvas;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_jobLabel = nullptr;
    QLabel* m_referenceLabel = nullptr;
    QTimer m_timer1;
    QTimer m_snowTimer;
    // the control that had the focus when a command began
    // the focus around a command (SaveFocusForCommand, RestoreSavedFocus)
    WorkProgramCommandFocus m_commandFocus;
    QString m_shownPicture;
    bool m_refreshing = false;
    bool m_startUpFailed = false;
    bool m_closing = false;
    bool m_pictureMissingSaid = false;
};

} // namespace DesignMain
