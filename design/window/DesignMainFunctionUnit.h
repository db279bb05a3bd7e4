#pragma once

#include "core/controls/NumEditRules.h"
#include "dialogs/PictureItemState.h"
#include "core/load/Kelvraatyp.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TDesignData;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;
class TKelvraCompCalcData;
class TNewLumoraTimberSize;
class TTakeoffData;

// The design program's procedures that keep its main window in step with
// the current design mark. They work on DesignMainView, the QtCore state of
// one view of the window: the window has a normal and a wide-screen layout
// with twin controls, and every procedure reads and writes the twins of the
// layout in use. Both layouts of the window show this state; the handlers
// the procedures run are the window's, written once.
namespace DesignMainFunctionUnit {

// The font of the member status box; it applies to the whole box.
struct StatusFont {
    int Size = 8;
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool Bold = false;
    bool Italic = false;

    friend bool operator==(const StatusFont&, const StatusFont&) = default;
};

inline constexpr StatusFont DefaultStatusFont{8, 0, 0, 0, false, false};
inline constexpr StatusFont OkStatusFont{9, 0, 128, 128, true, false};
inline constexpr StatusFont NotSuitableStatusFont{10, 255, 0, 0, true, true};

struct StatusBoxState {
    QStringList Lines;
    StatusFont Font;
};

// One row of the loads page: label, unit label, value edit and load button.
struct LoadRowState {
    QString LabelCaption;
    int LabelLeft = 0;
    int LabelWidth = 0;
    QString UnitCaption;
    double Value = 0;
    int ValueLeft = 0;
    int ValueTop = 0;
    int ValueHeight = 21;
    bool Visible = false;
    bool ValueEnabled = false;
    bool ButtonVisible = false;
};

// The controls that exist twice, once in each layout.
struct LayoutState {
    StatusBoxState MemberStatusBox;
    bool VanrIBeamPanelVisible = false;
    int VanrNumberOfEdit = 1;
    QString PictureFile;              // the model picture shown; empty: none
    QList<PictureItemState> Picture;  // the picture panel's items
    bool WindBtnVisible = false;
    int WindBtnTop = 0;
    int WindBtnHeight = 25;
    int EMCPanelTop = 0;
    int EMCPanelHeight = 25;
    int ApplyReactionBtnTop = 0;
    std::array<LoadRowState, 8> LoadRows{};
    QString MarkEdit;
    bool MarkEditEnabled = true;
    QString DescriptionEdit;
    QString ModelLabel;
    QString ModelNotes;
    bool RLWCalculateBtnVisible = false;
    QStringList MarkListBox;
    int MarkListIndex = -1;
};

// The four lists of the member-model library.
struct ModelListsState {
    QStringList Marks;
    QStringList Descriptions;
    QStringList Locations;
    QStringList Pictures;
};

// Where the Tab key sends the focus.
enum class FocusTarget { None, TimberSelect, FirstLoadButton, AutoTimberSelectButton, WindButton, MarkEdit };

// The main window's state as the procedures see it. The window derives
// from it (or keeps one) and overrides the handlers it has; the defaults
// do nothing.
class DesignMainView {
public:
    virtual ~DesignMainView() = default;

    bool WideScreenPanelVisible = false;
    LayoutState Normal;
    LayoutState Wide;
    LayoutState& Current() { return WideScreenPanelVisible ? Wide : Normal; }
    const LayoutState& Current() const { return WideScreenPanelVisible ? Wide : Normal; }

    // True while a mark is being shown: the input handlers then do not
    // write back into the mark.
    bool SettingUpDisplay = false;
    // True while the timber of a shown mark is being selected: the
    // treatment procedures then do nothing.
    bool SettingUpTimber = false;
    // A mark new from its model, whose spans are still the model's sample:
    // its length is checked against the stock lengths only once the user
    // has given a span.
    bool SampleSpans = false;
    // The stock-length warning last shown, so that one edit does not show
    // it again for the same length and size.
    QString LastOrderLengthWarning;
    bool ExitTimber = false;
    bool DescriptionLeft = false;
    bool MenuItemIgnoreIBeamPenetrationLocationCheck = false;
    bool BusyCursor = false;
    // The window takes input; false while the connection selector runs.
    bool WindowEnabled = true;
    // The connection selector runs for a bracket of the current mark.
    bool RunningConnection = false;

    // Pages and focus the Tab key moves to.
    QString ActivePage;   // "MaterialPage", "LoadPage", "TabSheet2"
    FocusTarget Focus = FocusTarget::None;
    bool LoadPageVisible = false;

    // The controls of a shown mark that are the same in both layouts.
    QString StressRatioEdit;
    int StructuralCategoryIndex = 0;
    bool BearingPanelVisible = true;
    int EndBearingEdit = 0;
    int IntBearingEdit = 0;
    int EndBearingMin = 0;
    int IntBearingMin = 0;
    bool ApplyReactionBtnVisible = false;
    bool ApplyAxialBtnVisible = false;
    bool BracketBtnVisible = false;
    int IsEndSupportedByBracketsSelect = 1;   // 0 on brackets, 1 not
    double EMCEdit = 0;
    bool TemperatureCheck = false;
    bool AnalyseOnlyVisible = true;
    bool AnalyseOnlyChecked = false;
    bool TimberPanelVisible = true;
    bool UnableToDesignPanelVisible = false;
    bool ViewResultsEnabled = true;
    // The timber controls (the window shows them on the layout in use).
    TakeoffUtilities::TimberSelection VanrSelectTimber;
    TakeoffUtilities::TimberSelection VanrIBeamCodeEdit;
    TakeoffUtilities::TimberSelection VanrGradeEdit;
    TakeoffUtilities::TimberSelection VanrWidthEdit;
    TakeoffUtilities::TimberSelection VanrDepthEdit;
    TakeoffUtilities::TimberSelection LOSPTreatedEdit;
    TakeoffUtilities::TimberSelection TreatmentclassSelect;
    int VanrNumOfIBeamEdit = 1;
    bool VanrSolidPanelVisible = true;
    bool FinishGradePanelVisible = false;
    int FinishGradeIndex = 0;   // A, B, C
    bool CrossingBtnVisible = false;
    bool TimberControlsEnabled = true;
    bool StateSelectVisible = true;
    QString RibbonPlateLabel;
    bool RibbonPlateLabelVisible = false;
    bool SelectRibbonPlateSizeEnabled = false;
    bool RibbonPlatePanelVisible = false;
    bool RibbonPlateCheck = false;
    bool AutoTimberSelectBtnVisible = true;
    int FloorDynamicsIndex = 0;
    // The inputs that follow the mark edit's enabled state.
    bool MarkInputsEnabled = true;
    bool BearingEditsEnabled = true;

    // The window's handlers that the procedures run.
    virtual void NewMarkCommand() {}
    virtual void StressRatioExit() {}
    virtual void TimberSelectChange() {}
    virtual void TreatmentCheckBoxClick() {}
    virtual void AnalyseOnlyCheckBoxClick() {}
    virtual void DrawTimberCrossSection() {}
    virtual void TimberWidthChange(int /*TimberSender*/) {}
    virtual void TreatmentClassClick() {}
    // "Select Model" for a mark: MasterMark in is the mark's model (empty
    // for a new mark); on OK the chosen model, the prefix of new marks and
    // the brackets answer. The default says the dialog is missing.
    virtual bool ShowLoadMasterMarkDlg2(const QString& SystemPath, const ModelListsState& ModelLists,
                                        QString& MasterMark, QString& DefaultMarkPrefix, bool BracketsUnanswered,
                                        bool& EndsSupported);
    // The takeoff job's default loads of the model's load variables into
    // the mark; the default says it is missing.
    virtual void SetDefaultLoads(TKelvracompData& Model, TDesignData& Mark, const TTakeoffData& TakeoffData);
    // The available-timbers dialog for the job's state; true on OK. The
    // default says it is missing.
    virtual bool ShowUserDefinedTimberListDlg(const QString& SystemPath, const TLumoraSystemData& SystemData,
                                              const TLumoraClientdata& ClientData,
                                              const TNewLumoraTimberSize& TimberSizes);
    virtual void FocusPicture() {}
    // Fills the picture fields from the mark; the default is the design
    // mark printouts' service.
    virtual void SetImageInputFromDesignData(TDesignData& Mark, TKelvracompData& Model, bool SpacingEditable);
};

// The design mark printouts' services used here; each default says it is
// missing.
struct DesignPrintoutHooks {
    std::function<QString(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber, int NumberOf,
                          int Width, int Depth, const QString& Grade)>
        GetDesignSizeString;
    std::function<void(QList<PictureItemState>& Picture, TDesignData& Mark, TKelvracompData& Model,
                       bool SpacingEditable)>
        SetImageInputFromDesignData;
};
DesignPrintoutHooks& printoutHooks();
// The size text of a mark through the hook; without one, a text saying
// the service is missing.
QString GetDesignSizeString(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber, int NumberOf,
                            int Width, int Depth, const QString& Grade);

// The span words accepted in place of a number.
bool IsAcceptedLoadWidthName(const QString& Word);
// lw0..lw3, ls0..ls3, area, larea, lw4..lw8, ls4..ls8.
bool IsDimensionVariable(Variables Code);

// Validates the current mark, lists every missing or invalid input in the
// status box and, when nothing is missing, designs it once with its timber
// and writes the verdict into the box.
void DesignCurrentMark(const QString& SystemPath, TDesignData& Mark, TKelvracompData& Model,
                       const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData, DesignMainView& View);

// True when the mark has no ribbon plate or its ribbon-plate width equals
// its timber width; a mark of several members is set to one on the way.
bool CheckRibbonPlateWidth(TDesignData& Mark, DesignMainView& View);

// A row of the loads page shown or hidden; a shown row takes the
// description as its caption, 10 pixels left of its edit.
void SetLoadInputRow(LoadRowState& Row, const QString& Units, const QString& Description, bool TypedValue,
                     bool Visible);
// Whether a load code is shown on a row, and whether it is typed in.
bool IsLoadRowVariable(Variables Code);
bool IsTypedLoadVariable(Variables Code);
QString LoadUnitsText(TLoadUnits Units);

// The first free name Prefix1, Prefix2 ... (upper case) among the marks
// of the design file and of the takeoff job, both read once.
QString GetNextFreeMarkName(const QString& Prefix, const TLumoraSystemData& SystemData, TDesignData& Mark);

void UpdateMarkDescription(TDesignData& Mark, DesignMainView& View);
// Takes the label typed into the mark edit; false when it was refused.
bool CheckMarkLabel(TDesignData& Mark, const TLumoraSystemData& SystemData, DesignMainView& View);
// Key-up of the main window (Key: Qt::Key_Tab for the Tab key).
void HandleTabKey(int Key, DesignMainView& View);

// Shows the model of the mark: model label and notes, load rows, wind
// button and the panels below it, the timbers, the picture with its
// roof-load-width list and the two-decimal fields. Always true.
bool SetUpMarkModelDisplay(const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                           QStringList& RoofLoadWidthList, const QString& SystemPath, TKelvraCompCalcData& CalcData,
                           TKelvracompData& Model, TDesignData& Mark, TNewLumoraTimberSize& TimberSizes,
                           DesignMainView& View);

// Shows the current mark and designs it; false when its model could not be
// shown.
bool ShowCurrentMark(bool SetUpModel, TDesignData& Mark, const TLumoraClientdata& ClientData,
                     QStringList& RoofLoadWidthList, const QString& SystemPath, TKelvraCompCalcData& CalcData,
                     TKelvracompData& Model, TNewLumoraTimberSize& TimberSizes, const TLumoraSystemData& SystemData,
                     DesignMainView& View);

// Loads the named mark (with LoadAnyMark the file's first when it is
// missing) with its model and shows it; false for a mark without a model.
// TakeoffMarks: the marks of the takeoff job.
bool LoadAndShowMark(TDesignData& Mark, TKelvracompData& Model, TNewLumoraTimberSize& TimberSizes,
                     const QStringList& TakeoffMarks, QStringList& RoofLoadWidthList,
                     const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData, bool LoadAnyMark,
                     const QString& MarkName, const QString& FileName, const QString& FilePath,
                     const QString& SystemPath, TKelvraCompCalcData& CalcData, DesignMainView& View);

// Refills the mark list of the job (the design file read once); with
// ReloadModels also the model lists, with CheckUpdatedTimbers the marks'
// timbers checked for replacements, which are applied when accepted.
void LoadMarkList(const TLumoraSystemData& SystemData, const QString& SystemPath, bool CheckUpdatedTimbers,
                  TDesignData& Mark, ModelListsState& ModelLists, bool ReloadModels,
                  const TLumoraClientdata& ClientData, DesignMainView& View);

// Timber selection and picture inputs. Sender true: the user changed the
// control (false: the program, for a shown mark).
enum class TimberSender { None, TimberSelect, WidthEdit, GradeEdit, Other };
void TimberSelectionChanged(TimberSender Sender, TDesignData& Mark, TKelvracompData& Model,
                            const QString& SystemPath, TNewLumoraTimberSize& TimberSizes,
                            const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                            DesignMainView& View);
void TimberWidthChanged(TimberSender Sender, TDesignData& Mark, TKelvracompData& Model, const QString& SystemPath,
                        const TLumoraSystemData& SystemData, TNewLumoraTimberSize& TimberSizes,
                        const TLumoraClientdata& ClientData, DesignMainView& View);
void ApplyTreatmentChanged(TDesignData& Mark, const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                           const QString& SystemPath, DesignMainView& View);
void TreatmentClassChanged(TDesignData& Mark, const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                           const QString& SystemPath, DesignMainView& View);
void SetMarkTreatmentDisplay(const QString& SystemPath, const TLumoraClientdata& ClientData, TDesignData& Mark,
                             DesignMainView& View);
// "Set Available List Of Timbers": the available-timbers dialog; on OK the
// timber list filled again (timbers not in the database left out), the
// timber shown kept or, when it is gone, the first, and the timber handler
// run with Sender.
void SetAvailableTimbers(const QString& SystemPath, const TLumoraSystemData& SystemData,
                         TNewLumoraTimberSize& TimberSizes, TimberSender Sender, const TLumoraClientdata& ClientData,
                         TDesignData& Mark, TKelvracompData& Model, DesignMainView& View);
void AnalyseMemberOnlyChanged(bool Sender, TDesignData& Mark, const QString& SystemPath,
                              const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                              TKelvracompData& Model, DesignMainView& View);
void UpdateRibbonPlateControls(TDesignData& Mark, DesignMainView& View);
void SetRibbonPlateLabel(const TDesignData& Mark, DesignMainView& View);

// The span (from 1) a picture field stands for: "SPN1" to "SPN5", and the
// names the shipped pictures give their span fields, "SPN" and "SPAN" (the
// first span) and "SPAN1" to "SPAN9"; 0 for any other field. Any case.
int PictureSpanNumber(const QString& FieldName);
// Span N (from 1) of a span string replaced by Value (a whole number); a
// left overhang is skipped. An empty last part leaves a trailing blank.
QString ReplaceSpan(const QString& Spans, int N, int Value);
// The sum of the absolute span words (mm), over the cosine of the pitch
// (degrees) and rounded when there is a pitch.
int MemberLengthOf(const QString& Spans, double Pitch);
// A value typed into the picture field FieldName stored in the mark; the
// mark is designed again when it changed. True when it changed.
bool ApplyPictureInputValue(const QString& FieldName, TDesignData& Mark, const QString& SystemPath,
                            const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                            TKelvracompData& Model, double Value, DesignMainView& View);
// The roof load width calculator's results put into their picture fields.
void ApplyRoofLoadWidths(TDesignData& Mark, const QStringList& RoofLoadWidthList, const QString& SystemPath,
                         const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                         TKelvracompData& Model, DesignMainView& View);

// A new mark of the model chosen in "Select Model": the first free name
// of the model's prefix, the model's defaults and the job's default loads;
// false when the dialog was cancelled.
bool AddNewMark(TDesignData& Mark, TTakeoffData& TakeoffData, const TLumoraSystemData& SystemData,
                QStringList& RoofLoadWidthList, const ModelListsState& ModelLists, const QString& SystemPath,
                const TLumoraClientdata& ClientData, TKelvraCompCalcData& CalcData, TNewLumoraTimberSize& TimberSizes,
                TKelvracompData& Model, const QStringList& TakeoffMarks, DesignMainView& View);
// Another model for the current mark: it keeps its name when that is in
// the design file. A new model resets the spans, holes and applied
// reactions, as the dialog warned.
bool ChangeMarkModel(TDesignData& Mark, TTakeoffData& TakeoffData, const TLumoraSystemData& SystemData,
                     QStringList& RoofLoadWidthList, const ModelListsState& ModelLists, const QString& SystemPath,
                     const TLumoraClientdata& ClientData, TKelvraCompCalcData& CalcData,
                     TNewLumoraTimberSize& TimberSizes, TKelvracompData& Model, const QStringList& TakeoffMarks,
                     DesignMainView& View);

// Mark list entry: mark, model description and mark description.
QString MarkListEntry(const QString& Mark, const QString& ModelDescription, const QString& Description);

} // namespace DesignMainFunctionUnit
